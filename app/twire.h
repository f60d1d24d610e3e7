#pragma once

#include <QDialog>
#include <QImage>

// The wiring diagram window: caption "Wiring diagram", client area 480 x 420, a fixed border and
// a close button only, centred on the desktop. Its one image control Wimage fills it and
// stretches the document's wiring bitmap to it.
class TWire : public QDialog {
  Q_OBJECT

 public:
  explicit TWire(QWidget* parent = nullptr);

  // What Wimage shows: a copy of the bitmap last given to showBitmap (null before).
  const QImage& bitmap() const { return bitmap_; }
  QWidget* Wimage() const { return wimage_; }

  // Shows the bitmap modally, centred on the desktop.
  void showBitmap(const QImage& bitmap);

 private:
  QImage bitmap_;
  QWidget* wimage_;
};
