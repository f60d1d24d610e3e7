#pragma once

#include <QString>

class QWidget;

// Everything that waits for a person goes through here: the main window's message, error and
// confirmation boxes and the shell's "open". The program uses QtUserInterface; the tests put in
// one that records the texts and answers from a script.
class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // A modal message box with an OK button.
  virtual void message(const QString& text) = 0;
  // A modal error box with an OK button.
  virtual void error(const QString& text) = 0;
  // A modal confirmation box with Yes and No, Yes the default; true for Yes.
  virtual bool confirm(const QString& text) = 0;
  // Opens a document or a web address with the desktop's handler; the outcome is ignored. A
  // bare file name is taken relative to the process's current directory.
  virtual void openWithShell(const QString& documentOrUrl) = 0;
};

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
