/*
 * Shows a wiring bitmap in a modal window of fixed size. The dialog owns the image and its child
 * widget just points at it, so showBitmap replaces the content in place, asks for a repaint and
 * blocks in exec() until the window is closed.
 */
#include "app/twire.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/screencentre.h"
#include "picture/wiring.h"  // the bitmap size

namespace {

// An image control that stretches its bitmap to its own size (smoothly when the sizes differ).
class StretchedImage : public QWidget {
 public:
  StretchedImage(const QImage* image, QWidget* parent) : QWidget(parent), image_(image) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    // Null until the first showBitmap; the widget's background is then all that shows.
    if (image_->isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), *image_);
  }

 private:
  // Not owned: it points at the dialog's bitmap_, whose address stays the same when a new image is
  // assigned.
  const QImage* image_;
};

}  // namespace

TWire::TWire(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("Wire"));
  setWindowTitle(tr("Wiring diagram"));
  setFixedSize(wiring::kBitmapSize);
  setSizeGripEnabled(false);
  wimage_ = new StretchedImage(&bitmap_, this);
  screencentre::centreWhenShown(this);
  wimage_->setObjectName(QStringLiteral("Wimage"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(wimage_);
}

void TWire::showBitmap(const QImage& bitmap) {
  // QImage shares its pixels until one side is changed, so this copy is cheap and later changes to
  // the caller's image do not reach it.
  bitmap_ = bitmap;
  wimage_->update();
  exec();
}
