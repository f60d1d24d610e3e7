// The peak memory of the program with a full station: every window of the program (the main window
// and all its dialogs, which the program makes at their first use), offscreen unless -platform says
// otherwise, started in the work directory given (its Tavrix.dat holds a bus node and 64 modules in
// the working configuration; scripts/bench.sh makes it with make-catalogue and the sqlcipher shell,
// so this process holds nothing of the sample catalogue beyond what the program reads), then zoomed
// through the slider's range and back, a module removed and the station redrawn, as a user
// would. At the end the process's peak resident set (VmHWM) is printed against its target of
// 90 MiB.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "app/appwindows.h"
#include "app/tavrixmain.h"
#include "base/mallocarenas.h"
#include "document/stationdocument.h"
#include "store/workdir.h"
#include "testsupport/benchreport.h"
#include "testsupport/scripteduserinterface.h"

namespace {

double statusMegabytes(const QByteArray& field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024;
  return -1;
}

double peakMegabytes() {
  return statusMegabytes("VmHWM:");
}

// The resident set and the peak so far after each step, for finding where the peak is made.
void step(const char* what) {
  std::printf(
      "after %-20s resident %6.1f MiB (anonymous %6.1f, files %6.1f, shared %5.1f), peak %6.1f "
      "MiB\n",
      what, statusMegabytes("VmRSS:"), statusMegabytes("RssAnon:"), statusMegabytes("RssFile:"),
      statusMegabytes("RssShmem:"), peakMegabytes());
}

}  // namespace

int main(int argc, char** argv) {
  setUpMalloc();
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
  QDir::setCurrent(QFile::decodeName(argv[1]));
  step("the application");
  {
    ScriptedUserInterface ui;
    Project project(currentWorkDir());
    StationDocument document(project, ui);
    AppWindows windows(document, ui);
    TTavrix* window = &windows.main();
    StationDocument& doc = window->document();
    // Every window, the dialogs too, which the program makes at their first use.
    windows.aboutBox();
    windows.wizNew();
    windows.bomOpt();
    windows.prjInfo();
    windows.wire();
    windows.openBckUp();
    windows.saveBckUp();
    windows.toAddNew();
    windows.compare();
    windows.channels();
    step("the windows");
    window->show();
    doc.FormActivate();
    QCoreApplication::processEvents();
    if (std::as_const(doc).sysInfo().count() != 65 || !ui.errors().isEmpty()) {
      std::fprintf(stderr, "the start did not draw the full station (%d, %s)\n",
                   static_cast<int>(std::as_const(doc).sysInfo().count()),
                   ui.errors().join(QLatin1Char('\n')).toUtf8().constData());
      return 2;
    }
    step("the start");
    for (int percent = 100; percent >= 10; percent -= 5) {
      doc.MsliderChange(percent);
      QCoreApplication::processEvents();
    }
    doc.MsliderChange(100);
    step("the zoom");
    window->Image1MouseDown(Qt::LeftButton, 400);
    QCoreApplication::processEvents();
    step("the module chosen");
    window->Removemodulefromsystem1Click();
    QCoreApplication::processEvents();
    step("the module removed");
    window->close();
    step("the close");
  }
  QDir::setCurrent(savedCurrent);
  const std::string label = "peak memory of the program with a full station (" +
                            QGuiApplication::platformName().toStdString() + "), MiB";
  return benchreport::result(label, peakMegabytes(), 90.0, "%.1f") ? 0 : 1;
}
