#include "app/screencentre.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace screencentre {

namespace {

QMargins frameMargins(const QWidget* w) {
  const QRect f = w->frameGeometry();
  const QRect g = w->geometry();
  return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                  f.bottom() - g.bottom());
}

// The frame of a window that is framed already: the parent's window, else any shown window's.
QMargins guessedMargins(const QWidget* w) {
  if (const QWidget* p = w->parentWidget()) {
    const QMargins m = frameMargins(p->window());
    if (!m.isNull()) return m;
  }
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == w || !other->isVisible()) continue;
    const QMargins m = frameMargins(other);
    if (!m.isNull()) return m;
  }
  return {};
}

void place(QWidget* w, const QMargins& margins) {
  const QScreen* s = w->screen();
  if (!s) s = QGuiApplication::primaryScreen();
  if (!s) return;
  QRect frame(QPoint(), w->size().grownBy(margins));
  frame.moveCenter(s->availableGeometry().center());
  w->move(frame.topLeft());  // a window's position is its frame's
}

class CentreWhenShown : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !event->spontaneous() && watched == parent())
      centre(static_cast<QWidget*>(watched));
    return false;
  }
};

}  // namespace

void centre(QWidget* window) {
  QMargins used = frameMargins(window);
  if (used.isNull()) used = guessedMargins(window);
  place(window, used);
  // Once the window manager has framed the window, its own frame tells exactly.
  QTimer::singleShot(150, window, [w = QPointer<QWidget>(window), used] {
    if (!w || !w->isVisible()) return;
    const QMargins real = frameMargins(w);
    if (real != used) place(w, real);
  });
}

void centreWhenShown(QWidget* window) {
  window->installEventFilter(new CentreWhenShown(window));
}

}  // namespace screencentre
