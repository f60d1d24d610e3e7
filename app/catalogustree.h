#pragma once

#include <QTreeWidget>

#include "store/cataloguelists.h"

// The catalogue tree: the fixed groups and node texts, all groups collapsed, read only. A
// right click opens the tree's popup menu without changing the selection; the selection stays
// visible when the tree loses the focus.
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

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};
