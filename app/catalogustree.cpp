/*
 * Fills a read-only two-level tree with catalogue groups and their nodes, and keeps selection,
 * filter and open groups in step. The constructor loads the groups through setGroups, which can
 * replace them later and then applies a filter in force to the new items. setFilter notes which
 * groups are open before the first filter takes hold; applyFilter hides items instead of removing
 * them, so the empty filter can bring the earlier tree back. Enter only emits addRequested: the
 * adding itself is left to whoever listens.
 */
#include "app/catalogustree.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "editing/catalogus.h"

CatalogusTree::CatalogusTree(QWidget* parent) : QTreeWidget(parent) {
  setObjectName(QStringLiteral("Catalogus"));
  setAccessibleName(tr("Catalogue"));
  setColumnCount(1);
  setHeaderHidden(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setContextMenuPolicy(Qt::CustomContextMenu);
  setUniformRowHeights(true);
  setAnimated(false);
  header()->setStretchLastSection(false);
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
  // Deletes the old items, so no item pointer may be kept across this call.
  clear();
  for (const catalogus::Group& group : groups) {
    auto* groupItem = new QTreeWidgetItem(this, QStringList(group.text));
    for (const QString& node : group.nodes) new QTreeWidgetItem(groupItem, QStringList(node));
  }
  collapseAll();
  if (!filter_.isEmpty()) applyFilter();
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
  // The popup menu acts on the selected node: the right click that opens it selects the node
  // under the pointer first (and leaves the selection alone elsewhere), without the left
  // click's description.
  if (event->button() == Qt::RightButton) {
    if (QTreeWidgetItem* under = itemAt(event->position().toPoint())) {
      setCurrentItem(under);
      under->setSelected(true);
    }
    event->accept();
    return;
  }
  QTreeWidget::mousePressEvent(event);
}

QStringList CatalogusTree::expandedGroups() const {
  // While a filter is in force applyFilter opens and closes groups itself, so the remembered list
  // is the answer.
  if (!filter_.isEmpty()) return openBeforeFilter_;
  QStringList open;
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (topLevelItem(i)->isExpanded()) open << topLevelItem(i)->text(0);
  return open;
}

void CatalogusTree::expandGroups(const QStringList& texts) {
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (texts.contains(topLevelItem(i)->text(0))) topLevelItem(i)->setExpanded(true);
}

void CatalogusTree::setFilter(const QString& filter) {
  const QString wanted = filter.trimmed();
  if (wanted == filter_) return;
  // Must come before filter_ changes, as expandedGroups reads the items only while filter_ is
  // empty. Going from one filter to another keeps the first list.
  if (filter_.isEmpty()) openBeforeFilter_ = expandedGroups();
  filter_ = wanted;
  applyFilter();
}

void CatalogusTree::applyFilter() {
  const bool all = filter_.isEmpty();
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem* group = topLevelItem(i);
    const bool groupMatches = all || group->text(0).contains(filter_, Qt::CaseInsensitive);
    bool anyNode = false;
    for (int j = 0; j < group->childCount(); ++j) {
      QTreeWidgetItem* node = group->child(j);
      const bool shown = groupMatches || node->text(0).contains(filter_, Qt::CaseInsensitive);
      node->setHidden(!shown);
      // Hiding alone would leave the node selected, and it would show up selected again under a
      // later filter.
      if (!shown) node->setSelected(false);
      // Counts only nodes that match by their own text. With the filter "bus" a group "Bus Nodes"
      // matches itself: all its nodes are shown, anyNode stays false and the group is left closed.
      anyNode = anyNode || (shown && !groupMatches);
    }
    group->setHidden(!groupMatches && !anyNode);
    if (group->isHidden()) group->setSelected(false);
    if (!all) group->setExpanded(anyNode);
  }
  if (all) {
    collapseAll();
    expandGroups(openBeforeFilter_);
    openBeforeFilter_.clear();
  }
}

void CatalogusTree::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  QTreeWidgetItem* item = currentItem();
  // Enter on the numeric keypad carries KeypadModifier, so that one is masked out; with Ctrl,
  // Shift or Alt the key goes to the base class.
  if (!enter || !item || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QTreeWidget::keyPressEvent(event);
    return;
  }
  if (item->childCount() > 0) item->setExpanded(!item->isExpanded());
  if (!item->isSelected()) setCurrentItem(item);
  Q_EMIT addRequested();
}
