#pragma once

#include "document/userinterface.h"

class QWidget;

// The real boxes: QMessageBox, modal over the main window and titled with the application's
// title; the messages and errors over the window (on the screen while it is not shown yet), the
// confirmations always centred on the screen; QDesktopServices for "open".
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
