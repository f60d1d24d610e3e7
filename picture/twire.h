#pragma once

#include <QDialog>
#include <QImage>

class Store;
class SysInfo;

// The wiring diagram window: caption "Wiring diagram", client area 480 x 420, a fixed border and
// a close button only, centred on the desktop. Its one image control Wimage fills it and
// stretches its bitmap to it; the bitmap is made at the first use and kept for the rest of the
// run, so every use paints over what the previous one left.
class TWire : public QDialog {
  Q_OBJECT

 public:
  explicit TWire(QWidget* parent = nullptr);

  // The bitmap of Wimage: null until the first use, then 480 x 420.
  const QImage& bitmap() const { return bitmap_; }
  QWidget* Wimage() const { return wimage_; }

  // Wiringdiagramoffthemodule1Click: paints the diagram of the entry under infoClickX over the
  // bitmap (drawWiringDiagram) and shows the window modally. A failure throws its CommandError
  // before the window opens.
  void showDiagram(Store& store, const SysInfo& sysInfo, int infoClickX);
  // The painting alone, without showing the window.
  void paintDiagram(Store& store, const SysInfo& sysInfo, int infoClickX);

 private:
  void centreOnDesktop();

  QImage bitmap_;
  QWidget* wimage_;
};
