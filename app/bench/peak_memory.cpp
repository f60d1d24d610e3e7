// The peak memory of the program with a full station: one main window, offscreen, started in
// the work directory given (its Tavrix.dat holds a bus node and 64 modules in the working
// configuration; scripts/bench.sh makes it with make-catalogue and the sqlcipher shell, so this
// process holds nothing of the sample catalogue beyond what the program reads), then zoomed
// through the slider's range and back, a module removed and the station redrawn, as a user
// would. At the end the process's peak resident set (VmHWM) is printed against its target of
// 100 MB.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdio>
#include <memory>

#include "app/tavrixmain.h"
#include "testsupport/benchreport.h"
#include "testsupport/scripteduserinterface.h"

namespace {

double peakMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  char platform[] = "-platform";
  char offscreen[] = "offscreen";
  args.insert(args.begin() + 1, {platform, offscreen});
  int qtArgc = static_cast<int>(args.size());
  QApplication app(qtArgc, args.data());
  QStandardPaths::setTestModeEnabled(true);
  const QString savedCurrent = QDir::currentPath();

  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: app_peak_memory WORKDIR (holding Tavrix.dat with a full station)\n");
    return 2;
  }
  QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
  {
    ScriptedUserInterface ui;
    auto window = std::make_unique<TTavrix>(&ui);
    window->show();
    window->document().FormActivate();
    QCoreApplication::processEvents();
    if (window->sysInfo().count() != 65 || !ui.errors().isEmpty()) {
      std::fprintf(stderr, "the start did not draw the full station\n");
      return 2;
    }
    for (int percent = 100; percent >= 10; percent -= 5) {
      window->document().MsliderChange(percent);
      QCoreApplication::processEvents();
    }
    window->document().MsliderChange(100);
    window->document().Image1MouseDown(Qt::LeftButton, 400);
    window->document().Removemodulefromsystem1Click();
    QCoreApplication::processEvents();
    window->close();
  }
  QDir::setCurrent(savedCurrent);
  return benchreport::result("peak memory of the program with a full station (offscreen), MB",
                             peakMegabytes(), 100.0, "%.1f")
             ? 0
             : 1;
}
