// What the budget band below the station picture costs the redraw: two windows on the same
// 40-module station with power modules placed, one with the band and one without, each redraw
// the document's ReImage (drawn, stored, calculated, and for the one window the band's figures
// computed afresh) followed by painting the visible part of the picture area, scrolled to its
// foot so that the band is in view. Paired rounds, the figure the median of the per-round
// ratios; the two windows take turns at going first, since the second redraw of a round runs
// a few per cent slower whichever it is. Target at most 1.05. For information, the band's own work
// alone in the same rounds (its figures computed, its columns placed and the band painted whole)
// against the redraw without it. The process exits with 1 when the target is missed.
#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "app/appwindows.h"
#include "app/railband.h"
#include "app/tavrixmain.h"
#include "base/mallocarenas.h"
#include "calc/berekenvoeding.h"
#include "calc/railbudget.h"
#include "data/sample.h"
#include "store/datafile.h"
#include "store/store.h"
#include "store/sysinfo.h"
#include "testsupport/benchreport.h"
#include "testsupport/scripteduserinterface.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::exit(2);
}

// Forty modules of the sample catalogue that need power modules along the rail.
QStringList station(const QString& dir) {
  Store store;
  if (store.Open(dir, QStringLiteral("72908")) != Store::OpenResult::Opened) fail("no data file");
  const char* kinds[] = {"DI8", "DO8", "DO2_2A", "AI4_U", "DO4_2A", "DI4", "AO4_U", "DO8"};
  SysInfo s;
  s.append(QStringLiteral("BN-PN"));
  for (int i = 0; i < 40; ++i) s.append(QLatin1String(kinds[i % 8]));
  BerekenVoeding(store.catalogue(), s);
  return QStringList(s.entries().begin(), s.entries().end());
}

// The windows of a run, as the program makes them: a document on the user interface, the main
// window first, then the dialogs.
std::unique_ptr<AppWindows> windows(ScriptedUserInterface& ui, bool band) {
  RailBand::setShownSetting(band);
  auto run = std::make_unique<AppWindows>(ui);
  TTavrix& w = run->main();
  w.resize(1200, 800);
  w.show();
  w.document().FormActivate();
  QCoreApplication::processEvents();
  if (w.findChild<RailBand*>(QStringLiteral("RailBand"))->isVisible() != band)
    fail("the band is not as asked");
  return run;
}

QWidget* pictureArea(TTavrix& w) {
  auto* area = w.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  return area->viewport();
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

  QTemporaryDir dir;
  datafile::Contents data = sample::contents();
  const QString path = dir.filePath(Store::dataFileName());
  datafile::write(path, data);
  data.working = {station(dir.path())};
  datafile::write(path, data);
  QDir::setCurrent(dir.path());

  ScriptedUserInterface uiOff, uiOn;
  uiOff.setDefaultAnswer(true);
  uiOn.setDefaultAnswer(true);
  std::unique_ptr<AppWindows> offRun = windows(uiOff, false);
  std::unique_ptr<AppWindows> onRun = windows(uiOn, true);
  TTavrix* off = &offRun->main();
  TTavrix* on = &onRun->main();
  if (on->findChild<RailBand*>(QStringLiteral("RailBand"))->budget().positions.size() !=
      static_cast<std::size_t>(data.working.front().size()))
    fail("the band does not show the station");
  QWidget* offArea = pictureArea(*off);
  QWidget* onArea = pictureArea(*on);

  auto redraw = [](TTavrix& w, QWidget* area) {
    return benchreport::milliseconds([&] {
      w.document().ReImage();
      area->repaint();
    });
  };
  RailBand* band = on->findChild<RailBand*>(QStringLiteral("RailBand"));
  constexpr int kRounds = 101;
  std::vector<double> without, with, alone, ratios, aloneRatios;
  for (int r = 0; r < kRounds; ++r) {
    double a = 0, b = 0;
    if (r % 2 == 0) {
      a = redraw(*off, offArea);
      b = redraw(*on, onArea);
    } else {
      b = redraw(*on, onArea);
      a = redraw(*off, offArea);
    }
    const double c = benchreport::milliseconds([&] {
      band->showBudget(railBudget(on->document().catalogue(), on->sysInfo()), 100);
      band->repaint();
    });
    without.push_back(a);
    with.push_back(b);
    alone.push_back(c);
    ratios.push_back(b / a);
    aloneRatios.push_back(c / a);
  }
  if (!uiOff.errors().isEmpty() || !uiOn.errors().isEmpty()) fail("a redraw failed");

  std::printf(
      "Paired rounds (%d), median redraw: without the band %.2f ms, with it %.2f ms; the band's "
      "own work %.3f ms\n",
      kRounds, benchreport::medianOf(without), benchreport::medianOf(with),
      benchreport::medianOf(alone));
  benchreport::info("the band's own work / redraw without it", benchreport::medianOf(aloneRatios));
  const bool ok = benchreport::result("redraw with the budget band / without it",
                                      benchreport::medianOf(ratios), 1.05);
  offRun.reset();
  onRun.reset();
  RailBand::setShownSetting(false);
  QDir::setCurrent(savedCurrent);
  return ok ? 0 : 1;
}
