#pragma once

#include <QTreeWidget>

#include "store/cataloguelists.h"

// The catalogue tree: the fixed groups and node texts, all groups collapsed, read only. A
// right click makes the node under the pointer the current one before the tree's popup menu
// opens; the selection stays visible when the tree loses the focus. A filter narrows the tree
// to the nodes whose text (and so whose type) holds it. Enter on a node asks for it to be
// added, as a double click does.
class CatalogusTree : public QTreeWidget {
  Q_OBJECT

 public:
  explicit CatalogusTree(QWidget* parent = nullptr);

  // Shows these groups instead, all collapsed, nothing selected.
  void setGroups(const cataloguelists::Tree& groups);

  // The selected node's text, or the empty text when no node is selected.
  QString selectedText() const;
  // Expands the selected node and every node below it.
  void expandSelected();
  // Expands the first group ("Bus Nodes") and every node below it.
  void expandFirstGroup();

  // Shows only the nodes whose text holds the filter, regardless of case, each in its group,
  // the groups that hold them expanded; a group whose own text holds it shows all its nodes.
  // A selected node that the filter hides is no longer selected. The empty filter shows the
  // whole tree again, its groups open as they were before filtering.
  void setFilter(const QString& filter);
  const QString& filter() const { return filter_; }
  // The texts of the groups that are open (while filtered, those open before the filter).
  QStringList expandedGroups() const;
  void expandGroups(const QStringList& texts);

 Q_SIGNALS:
  // Enter or Return on the current node; a group node also opens or closes.
  void addRequested();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void applyFilter();

  QString filter_;
  QStringList openBeforeFilter_;
};
