#pragma once

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/appwindows.h"
#include "app/tavrixmain.h"
#include "app/windowstate.h"
#include "store/sysinfo.h"
#include "testsupport/scripteduserinterface.h"

// The windows of one run in a work directory of their own, which is the process's current
// directory while a test runs; the user is a script.
class WindowFixture {
 public:
  ScriptedUserInterface ui;
  // How long the window's store waits for another program's lock; the default when negative.
  int busyTimeoutMs = -1;

  // A fresh work directory as the current directory.
  bool enter() {
    savedCurrent_ = QDir::currentPath();
    work_ = std::make_unique<QTemporaryDir>();
    ui = ScriptedUserInterface();
    forgetWindowState();
    return work_->isValid() && QDir::setCurrent(work_->path());
  }
  void leave() {
    if (windows_) window().close();
    windows_.reset();
    QDir::setCurrent(savedCurrent_);
    work_.reset();
  }
  QString dir() const { return work_->path(); }
  // The window as a first start shows it: nothing kept of an earlier test's window.
  static void forgetWindowState() { QFile::remove(windowstate::filePath()); }

  // Creates the windows, answering the disclaimer, shows the main window and waits until the
  // start sequence has run.
  TTavrix& start(bool answerYes = true) {
    ui.answer({answerYes});
    windows_ = std::make_unique<AppWindows>(ui);
    if (busyTimeoutMs >= 0) window().document().setBusyTimeout(busyTimeoutMs);
    window().show();
    if (!QTest::qWaitFor([this] { return !window().workDir().isEmpty(); }, 5000))
      qFatal("the start sequence did not run");
    return window();
  }
  // Closes the windows and starts anew in the same work directory.
  TTavrix& restart() {
    window().close();
    windows_.reset();
    ui.clear();
    return start();
  }

  TTavrix& window() { return windows_->main(); }
  AppWindows& windows() { return *windows_; }
  template <typename T = QWidget>
  T* control(const char* name) {
    return window().findChild<T*>(QLatin1String(name));
  }
  QAction* action(const char* name) { return control<QAction>(name); }

 private:
  std::unique_ptr<QTemporaryDir> work_;
  QString savedCurrent_;
  std::unique_ptr<AppWindows> windows_;
};

inline QStringList entriesOf(const SysInfo& s) {
  return QStringList(s.entries().begin(), s.entries().end());
}
