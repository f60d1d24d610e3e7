/*
 * Shows catalogue groups and their nodes as a two-level tree and answers which one is selected.
 * The constructor sets up the view and fills it through setGroups(), which can be called again
 * later to replace the whole content.
 */
#include "app/catalogustree.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "editing/catalogus.h"

CatalogusTree::CatalogusTree(QWidget* parent) : QTreeWidget(parent) {
  setObjectName(QStringLiteral("Catalogus"));
  setAccessibleName(tr("Catalogue"));
  setColumnCount(1);
  setHeaderHidden(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Makes the view emit customContextMenuRequested, so whoever owns the tree can open the menu.
  setContextMenuPolicy(Qt::CustomContextMenu);
  setUniformRowHeights(true);
  setAnimated(false);
  header()->setStretchLastSection(false);
  // The column grows with its widest visible text, so a narrow tree scrolls sideways instead of
  // cutting texts short.
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

  // The selection keeps its colours when the focus goes elsewhere.
  QPalette p = palette();
  p.setColor(QPalette::Inactive, QPalette::Highlight,
             p.color(QPalette::Active, QPalette::Highlight));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText,
             p.color(QPalette::Active, QPalette::HighlightedText));
  setPalette(p);

  setGroups(catalogus::groups());
}

void CatalogusTree::setGroups(const cataloguelists::Tree& groups) {
  // Deletes the old items, so item pointers taken earlier must not be used afterwards.
  clear();
  for (const catalogus::Group& group : groups) {
    auto* groupItem = new QTreeWidgetItem(this, QStringList(group.text));
    for (const QString& node : group.nodes) new QTreeWidgetItem(groupItem, QStringList(node));
  }
  collapseAll();
}

QString CatalogusTree::selectedText() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text(0);
}

void CatalogusTree::expandSelected() {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  if (!selected.isEmpty()) expandRecursively(indexFromItem(selected.first()));
}

void CatalogusTree::expandFirstGroup() {
  if (topLevelItemCount() > 0) expandRecursively(indexFromItem(topLevelItem(0)));
}

void CatalogusTree::mousePressEvent(QMouseEvent* event) {
  // The popup menu acts on the selected node; the right click that opens it leaves the
  // selection alone.
  if (event->button() == Qt::RightButton) {
    // Returns before the base class can move the selection. The context menu request arrives as a
    // separate event and is not stopped here.
    event->accept();
    return;
  }
  QTreeWidget::mousePressEvent(event);
}
