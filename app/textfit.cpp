#include "app/textfit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace textfit {

namespace {

// The controls that show a text of their own at a size set by hand.
bool showsText(const QWidget* w) {
  if (w->isWindow() || w->isHidden()) return false;
  if (const auto* l = qobject_cast<const QLabel*>(w))
    return !l->text().isEmpty() && l->pixmap().isNull();
  if (qobject_cast<const QToolButton*>(w)) return false;  // sized by their tool bar
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return !b->text().isEmpty();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return !g->title().isEmpty();
  return false;
}

// The size the control's text needs: the width of its text (a wrapped label: the height at its
// width); the style's least sizes of controls (a push button's least width) are no text of theirs.
QSize needed(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->wordWrap()) return {w->width(), l->heightForWidth(w->width())};
    return {l->sizeHint().width(), w->height()};
  }
  if (const auto* p = qobject_cast<const QPushButton*>(w)) {
    const QStyle* style = p->style();
    const int text = p->fontMetrics().horizontalAdvance(QString(p->text()).remove(u'&'));
    const int icon = p->icon().isNull() ? 0 : p->iconSize().width() + 4;
    return {text + icon + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, p) +
                2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, p),
            w->height()};
  }
  if (const auto* g = qobject_cast<const QGroupBox*>(w))
    return {g->fontMetrics().horizontalAdvance(QString(g->title()).remove(u'&')) + 24, w->height()};
  return {w->sizeHint().width(), w->height()};  // check boxes and radio buttons
}

bool cut(const QWidget* w) {
  if (!showsText(w)) return false;
  const QSize need = needed(w);
  return w->width() < need.width() || w->height() < need.height();
}

bool sameRow(const QRect& a, const QRect& b) {
  return a.top() < b.bottom() && b.top() < a.bottom();
}

// Grows the control to its text; the siblings on its row in the way move on.
void grow(QWidget* w) {
  QWidget* parent = w->parentWidget();
  const QRect was = w->geometry();
  const QSize need = needed(w);
  const int extra = std::max(0, need.width() - was.width());
  QRect now(was.topLeft(), QSize(was.width() + extra, std::max(was.height(), need.height())));
  const bool rightHalf = parent && was.center().x() > parent->width() / 2;
  if (rightHalf) now.moveLeft(std::max(0, was.left() - extra));
  w->setGeometry(now);
  if (!parent || extra == 0) return;
  for (QWidget* s : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (s == w || s->isWindow() || s->isHidden() || !sameRow(s->geometry(), was)) continue;
    if (!rightHalf && s->x() >= was.right() && s->x() <= now.right())
      s->move(s->x() + (now.right() - s->x()) + 6, s->y());
    if (rightHalf && s->geometry().right() <= was.left() && s->geometry().right() >= now.left())
      s->move(std::max(0, s->x() - (s->geometry().right() - now.left()) - 6), s->y());
  }
}

// Grows the container around its children (a window of fixed size keeps a fixed size).
void enclose(QWidget* c) {
  QRect held;
  for (const QWidget* s : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!s->isWindow() && !s->isHidden()) held |= s->geometry();
  const QSize size(std::max(c->width(), held.right() + 8),
                   std::max(c->height(), held.bottom() + 8));
  if (size == c->size()) return;
  if (c->isWindow() && c->minimumSize() == c->maximumSize())
    c->setFixedSize(size);
  else
    c->resize(size);
}

// Fits the container's controls; true when something in it grew or moved.
bool fitWithin(QWidget* c) {
  bool changed = false;
  for (QWidget* child : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    if (fitWithin(child)) changed = true;
    if (cut(child)) {
      grow(child);
      changed = true;
    }
  }
  if (changed && !c->layout()) enclose(c);
  return changed;
}

}  // namespace

void fitTexts(QWidget* window) {
  (void)fitWithin(window);
}

QStringList clippedControls(const QWidget* window) {
  QStringList out;
  for (const QWidget* w : window->findChildren<QWidget*>())
    if (w->window() == window && w->isVisibleTo(window) && cut(w))
      out << QStringLiteral("%1 (%2)").arg(w->objectName(),
                                           QLatin1String(w->metaObject()->className()));
  return out;
}

}  // namespace textfit
