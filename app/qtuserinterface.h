#pragma once

#include <QString>
#include <functional>

#include "document/userinterface.h"

class QWidget;

// The real boxes: QMessageBox, modal over the main window and titled with the application's
// title; the messages and errors over the window (on the screen while it is not shown yet), the
// confirmations always centred on the screen; QDesktopServices for "open", with a message
// when it fails. Without a window of its own the boxes stand over the program's main window
// once it is shown.
class QtUserInterface : public UserInterface {
 public:
  explicit QtUserInterface(QWidget* window = nullptr) : window_(window) {}

  void message(const QString& text) override;
  void error(const QString& text) override;
  bool confirm(const QString& text) override;
  void openWithShell(const QString& documentOrUrl) override;

  // The print dialog, then the report with the firm's and the maker's logos
  // (app/qtbomdialogs.cpp).
  bool printReport(const ReportJob& layout) override;

  // Where the user interface says in a line what it did or could not do: where the report
  // went, and a document or address the desktop could not open (said on stderr as well).
  using StatusLine = std::function<void(const QString&)>;
  void setStatusLine(StatusLine line) { statusLine_ = std::move(line); }

 private:
  void showStatus(const QString& text) const {
    if (statusLine_) statusLine_(text);
  }
  StatusLine statusLine_;
  QWidget* parentForBox() const;
  QWidget* window_;
};
