#pragma once

#include "document/userinterface.h"

class QWidget;

// The real boxes: QMessageBox, modal over the main window (centred on the screen while the
// window is not shown yet), titled with the application's title; QDesktopServices for "open".
class QtUserInterface : public UserInterface {
 public:
  explicit QtUserInterface(QWidget* window = nullptr) : window_(window) {}
  void setWindow(QWidget* window) { window_ = window; }

  void message(const QString& text) override;
  void error(const QString& text) override;
  bool confirm(const QString& text) override;
  void openWithShell(const QString& documentOrUrl) override;

 private:
  QWidget* parentForBox() const;
  QWidget* window_;
};
