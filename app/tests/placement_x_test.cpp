// Where the dialogs land on a real window system: an X server of its own (Xvfb) with a window
// manager (openbox) that frames every window with a title bar, so that a frame's top and bottom
// differ, as on a user's desktop. Every dialog is centred by its frame, at its first showing as
// at the next. Without Xvfb, openbox or xprop on the PATH the test is skipped.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/aboutbox.h"
#include "app/bomopt.h"
#include "app/openbckup.h"
#include "app/prjinfo.h"
#include "app/savebckup.h"
#include "app/toaddnew.h"
#include "app/twire.h"
#include "app/wiznew.h"
#include "testsupport/scripteduserinterface.h"

extern char** environ;

namespace {

pid_t spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : 0;
}

// What the program writes to its standard output.
std::string output(const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string out;
  char buffer[256];
  for (ssize_t n; started && (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    out.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  if (started) waitpid(pid, nullptr, 0);
  return out;
}

void stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// Xvfb on a display it chooses itself, told through a pipe; the display's name, or nothing.
std::string startXvfb(pid_t* pid) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  *pid = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x900x24",
                "-nolisten", "tcp"});
  close(fds[1]);
  std::string number;
  char c = 0;
  while (*pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  return number.empty() ? std::string() : ":" + number;
}

bool onPath(const char* program) {
  return !QStandardPaths::findExecutable(QLatin1String(program)).isEmpty();
}

}  // namespace

class PlacementTest : public QObject {
  Q_OBJECT

  static QPoint centre() { return QGuiApplication::primaryScreen()->availableGeometry().center(); }
  // The frame as the window system has it now.
  static QMargins marginsOf(const QWidget& w) {
    return w.windowHandle() ? w.windowHandle()->frameMargins() : QMargins();
  }
  static QRect frameOf(const QWidget& w) { return w.geometry().marginsAdded(marginsOf(w)); }
  static bool centred(const QWidget& w) {
    return w.isVisible() && !marginsOf(w).isNull() &&
           (frameOf(w).center() - centre()).manhattanLength() <= 1;
  }

  // Shows the dialog twice and answers where its frame stood each time, once it was framed and
  // had been placed (or three seconds had passed).
  static std::pair<QRect, QRect> twoShowings(QDialog& d) {
    QRect frames[2];
    for (QRect& frame : frames) {
      d.show();
      (void)QTest::qWaitFor([&] { return centred(d); }, 3000);  // checked below
      QTest::qWait(200);                                        // a late move would show here
      frame = frameOf(d);
      d.hide();
      QTest::qWait(50);
    }
    return {frames[0], frames[1]};
  }

 private Q_SLOTS:
  void initTestCase() {
    // The main window is up and framed, as when the user opens a dialog.
    main_.resize(984, 714);
    main_.show();
    QVERIFY2(QTest::qWaitFor([this] { return !marginsOf(main_).isNull(); }, 10000),
             "the window manager framed no window");
    const QMargins frame = marginsOf(main_);
    QVERIFY2(frame.top() != frame.bottom(), "a frame without a title bar shows nothing here");
  }

  void everyDialogCentredByItsFrameAtEveryShowing() {
    ScriptedUserInterface ui;
    std::vector<std::pair<const char*, std::unique_ptr<QDialog>>> dialogs;
    dialogs.emplace_back("SaveBckUp", std::make_unique<TSaveBckUp>());
    dialogs.emplace_back("OpenBckUp", std::make_unique<TOpenBckUp>());
    dialogs.emplace_back("AddToBom", std::make_unique<TBomOpt>(ui));
    dialogs.emplace_back("PrjMain", std::make_unique<TPrjInfo>());
    dialogs.emplace_back("WizNew", std::make_unique<TWizNew>());
    dialogs.emplace_back("ToAddNew", std::make_unique<TToAddNew>());
    dialogs.emplace_back("Wire", std::make_unique<TWire>());
    dialogs.emplace_back("AboutBox", std::make_unique<TAboutBox>());
    for (auto& [name, dialog] : dialogs) {
      const auto [first, second] = twoShowings(*dialog);
      const QPoint off = first.center() - centre();
      QVERIFY2(off.manhattanLength() <= 1,
               qPrintable(QStringLiteral("%1 first shown %2,%3 off the centre")
                              .arg(QLatin1String(name))
                              .arg(off.x())
                              .arg(off.y())));
      QVERIFY2(second == first, qPrintable(QStringLiteral("%1 moved from %2,%3 to %4,%5")
                                               .arg(QLatin1String(name))
                                               .arg(first.x())
                                               .arg(first.y())
                                               .arg(second.x())
                                               .arg(second.y())));
    }
  }

 private:
  QMainWindow main_;
};

int main(int argc, char** argv) {
  if (!onPath("Xvfb") || !onPath("openbox") || !onPath("xprop")) {
    std::puts("SKIP: Xvfb, openbox and xprop are needed (scripts/install-deps.sh installs them)");
    return 0;
  }
  pid_t xvfb = 0;
  const std::string display = startXvfb(&xvfb);
  if (display.empty()) {
    stop(xvfb);
    std::fputs("Xvfb did not start\n", stderr);
    return 1;
  }
  setenv("DISPLAY", display.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  const pid_t openbox = spawn({"openbox"});
  // A program that connects while the window manager is still starting may never be managed.
  bool managed = false;
  for (int i = 0; i < 100 && !managed; ++i) {
    managed = output({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") !=
              std::string::npos;
    if (!managed) usleep(100'000);
  }
  if (!managed) {
    stop(openbox);
    stop(xvfb);
    std::fputs("openbox did not start\n", stderr);
    return 1;
  }
  usleep(300'000);  // it manages windows once it has named itself
  int result = 1;
  {
    QApplication app(argc, argv);
    PlacementTest test;
    result = QTest::qExec(&test, argc, argv);
  }
  stop(openbox);
  stop(xvfb);
  return result;
}

#include "placement_x_test.moc"
