#include "app/screencentre.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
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

const QScreen* screenOf(const QWidget* w) {
  const QScreen* s = w->screen();
  return s ? s : QGuiApplication::primaryScreen();
}

// A window of fixed size and of no layout (its controls placed by hand), larger than the room: its
// controls go, where they stand, into a scroll area that fills the window at the room's size. Once
// is enough: a window that scrolls already only takes the room's size.
void scrollWhenTooLarge(QWidget* w, const QSize& room) {
  auto* area =
      w->findChild<QScrollArea*>(QStringLiteral("ScreenFitArea"), Qt::FindDirectChildrenOnly);
  if (!area) {
    const QSize full = w->minimumSize();
    if (full.width() <= room.width() && full.height() <= room.height()) return;
    // A fixed size over a layout that can give way (a picture that stretches): smaller.
    if (const QLayout* layout = w->layout()) {
      if (w->minimumSize() == w->maximumSize())
        w->setFixedSize(full.boundedTo(room).expandedTo(layout->totalMinimumSize()));
      return;
    }
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScreenFitContent"));
    content->setFixedSize(w->size());
    const QList<QWidget*> controls = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* c : controls) {
      if (c->isWindow()) continue;
      const QRect at = c->geometry();
      const bool shown = !c->isHidden();
      c->setParent(content);
      c->setGeometry(at);
      c->setVisible(shown);
    }
    area = new QScrollArea(w);
    area->setObjectName(QStringLiteral("ScreenFitArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    area->show();
  }
  const QSize content = area->widget()->size();
  w->setFixedSize(content.boundedTo(room));
  area->setGeometry(w->rect());
}

// The client size of the window shrunk, where it must be, so that its frame fits the available
// area; never below the window's minimum size.
QSize fittingSize(QWidget* w, const QRect& available, const QMargins& margins) {
  const QSize room = available.size().shrunkBy(margins);
  scrollWhenTooLarge(w, room);
  return w->size().boundedTo(room).expandedTo(w->minimumSize());
}

// The frame moved as little as it takes to lie in the available area; where it is larger, its
// top-left corner (the title bar) stays in it.
QRect keptInside(QRect frame, const QRect& available) {
  if (frame.right() > available.right()) frame.moveRight(available.right());
  if (frame.bottom() > available.bottom()) frame.moveBottom(available.bottom());
  if (frame.left() < available.left()) frame.moveLeft(available.left());
  if (frame.top() < available.top()) frame.moveTop(available.top());
  return frame;
}

void setClient(QWidget* w, const QRect& frame, const QMargins& margins, const QSize& size) {
  // The client area's place, so that the result does not hang on whether the window system
  // has told the frame yet.
  const QRect client(frame.topLeft() + QPoint(margins.left(), margins.top()), size);
  if (w->geometry() != client) w->setGeometry(client);
}

void place(QWidget* w, const QMargins& margins) {
  const QScreen* s = screenOf(w);
  if (!s || w->isMaximized() || w->isFullScreen()) return;
  const QRect available = s->availableGeometry();
  const QSize size = fittingSize(w, available, margins);
  QRect frame(QPoint(), size.grownBy(margins));
  frame.moveCenter(available.center());
  setClient(w, keptInside(frame, available), margins, size);
}

void keep(QWidget* w, const QMargins& margins) {
  const QScreen* s = screenOf(w);
  if (!s || w->isMaximized() || w->isFullScreen()) return;
  const QRect available = s->availableGeometry();
  const QSize size = fittingSize(w, available, margins);
  const QRect frame(w->geometry().topLeft() - QPoint(margins.left(), margins.top()),
                    size.grownBy(margins));
  setClient(w, keptInside(frame, available), margins, size);
}

using Placing = void (*)(QWidget*, const QMargins&);

class PlaceWhenShown : public QObject {
 public:
  PlaceWhenShown(QWidget* window, void (*placing)(QWidget*)) : QObject(window), placing_(placing) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !event->spontaneous() && watched == parent())
      placing_(static_cast<QWidget*>(watched));
    return false;
  }

 private:
  void (*placing_)(QWidget*);
};

void placeNowAndFramed(QWidget* window, Placing placing) {
  QMargins used = frameMargins(window);
  if (used.isNull()) used = guessedMargins(window);
  placing(window, used);
  // Once the window manager has framed the window (on a busy machine that can take a while),
  // its own frame tells exactly; a window manager that placed the window by its own rule is
  // overruled. Without a frame after two seconds there is none to know.
  auto* poll = new QTimer(window);
  poll->setInterval(50);
  QObject::connect(poll, &QTimer::timeout, window,
                   [w = QPointer<QWidget>(window), poll, placing, ticks = 0]() mutable {
                     const bool framed = w && w->isVisible() && !frameMargins(w).isNull();
                     if (framed) placing(w, frameMargins(w));
                     if (framed || !w || !w->isVisible() || ++ticks >= 40) poll->deleteLater();
                   });
  poll->start();
}

}  // namespace

void centre(QWidget* window) {
  placeNowAndFramed(window, place);
}

void centreWhenShown(QWidget* window) {
  window->installEventFilter(new PlaceWhenShown(window, centre));
}

void keepOnScreen(QWidget* window) {
  placeNowAndFramed(window, keep);
}

void keepOnScreenWhenShown(QWidget* window) {
  window->installEventFilter(new PlaceWhenShown(window, keepOnScreen));
}

}  // namespace screencentre
