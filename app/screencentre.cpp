#include "app/screencentre.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace screencentre {

namespace {

QMargins frameMargins(const QWidget* w) {
  // The window system's own answer; the widget's copy is renewed only as the window moves.
  if (const QWindow* handle = w->windowHandle(); handle && w->isVisible())
    return handle->frameMargins();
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
  // The client area's place, so that the result does not hang on whether the window system
  // has told the frame yet.
  const QRect client(frame.topLeft() + QPoint(margins.left(), margins.top()), w->size());
  if (w->geometry() != client) w->setGeometry(client);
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
  // Once the window manager has framed the window (on a busy machine that can take a while),
  // its own frame tells exactly; a window manager that placed the window by its own rule is
  // overruled. Without a frame after two seconds there is none to know.
  auto* poll = new QTimer(window);
  poll->setInterval(50);
  QObject::connect(poll, &QTimer::timeout, window,
                   [w = QPointer<QWidget>(window), poll, ticks = 0]() mutable {
                     const bool framed = w && w->isVisible() && !frameMargins(w).isNull();
                     if (framed) place(w, frameMargins(w));
                     if (framed || !w || !w->isVisible() || ++ticks >= 40) poll->deleteLater();
                   });
  poll->start();
}

void centreWhenShown(QWidget* window) {
  window->installEventFilter(new CentreWhenShown(window));
}

}  // namespace screencentre
