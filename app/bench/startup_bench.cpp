// The window's own cost on the two paths users feel: from program start to the first drawn
// station, against opening the store and one redraw; and a double click that appends a module
// to a 63-module station, against one redraw of the station it gives. The window may add at
// most half of the first and 30 % of the second; the summary at the end says how it went.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <map>
#include <memory>

#include "app/tavrixmain.h"
#include "calc/berekenvoeding.h"
#include "calc/infopanel.h"
#include "data/datafile.h"
#include "data/sample.h"
#include "document/reimage.h"
#include "editing/catalogus.h"
#include "picture/compose.h"
#include "store/station.h"
#include "store/store.h"
#include "store/sysinfo.h"
#include "testsupport/scripteduserinterface.h"

namespace {

const QString kPassword = QStringLiteral("72908");

datafile::Contents catalogue() {
  return sample::contents();
}

QStringList entriesOf(const SysInfo& s) {
  return QStringList(s.entries().begin(), s.entries().end());
}

// A station as the placement leaves it: the bus node and modules up to `modules` slices.
QStringList placedStation(Store& store, int modules) {
  SysInfo s;
  for (int k = 1; k < 200; ++k) {
    s.clear();
    s.append(QStringLiteral("BN-PN"));
    for (int i = 0; i < k; ++i) s.append(i % 2 ? QStringLiteral("DI8") : QStringLiteral("DO8"));
    BerekenVoeding(store, s);
    if (s.count() - 1 >= modules) break;
  }
  QStringList out = entriesOf(s).mid(0, modules + 1);
  return out;
}

struct Work {
  QTemporaryDir dir;
  QStringList full;    // 65 entries
  QStringList almost;  // 64 entries: 63 modules
  Work() {
    datafile::Contents data = catalogue();
    const QString path = dir.filePath(Store::dataFileName());
    datafile::write(path, data);
    Store store;
    store.Open(dir.path(), kPassword);
    full = placedStation(store, 64);
    almost = placedStation(store, 63);
    store.Close();
    data.working = {full};
    datafile::write(path, data);
    QDir::setCurrent(dir.path());
  }
};

Work& work() {
  static Work w;
  return w;
}

void setWorking(const QStringList& entries) {
  Store store;
  store.Open(work().dir.path(), kPassword);
  SysInfo s;
  for (const QString& e : entries) s.append(e);
  station::storeFull(store, s);
}

void BM_StartToFirstDrawnStation(benchmark::State& state) {
  setWorking(work().full);
  ScriptedUserInterface ui;
  ui.setDefaultAnswer(true);
  for (auto _ : state) {
    auto window = std::make_unique<TTavrix>(&ui);
    window->show();
    window->document().FormActivate();
    QCoreApplication::processEvents();
    state.PauseTiming();
    if (window->sysInfo().count() != 65 || !ui.errors().isEmpty())
      state.SkipWithError("the start did not draw the full station");
    window->close();
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstDrawnStation)->Unit(benchmark::kMillisecond);

void BM_OpenStoreAndRedraw(benchmark::State& state) {
  setWorking(work().full);
  for (auto _ : state) {
    Store store;
    SysInfo s;
    StationView view;
    InfoPanel panel;
    store.Open(work().dir.path(), kPassword);
    drawEmptyBackground(store, view);
    station::load(store, s);
    ReImage(store, s, view, panel);
    benchmark::DoNotOptimize(view.picture.constBits());
    state.PauseTiming();
    store.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenStoreAndRedraw)->Unit(benchmark::kMillisecond);

struct StartedWindow {
  ScriptedUserInterface ui;
  std::unique_ptr<TTavrix> window;
  StartedWindow() {
    setWorking(work().almost);
    window = std::make_unique<TTavrix>(&ui);
    window->show();
    window->document().FormActivate();
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("Catalogus"));
    const auto di2 =
        tree->findItems(QStringLiteral("DI2 "), Qt::MatchStartsWith | Qt::MatchRecursive);
    tree->setCurrentItem(di2.first());
    ui.clear();
  }
  void reset() {
    window->sysInfo().clear();
    for (const QString& e : work().almost) window->sysInfo().append(e);
  }
};

void BM_DoubleClickAppend(benchmark::State& state) {
  StartedWindow w;
  for (auto _ : state) {
    w.window->CatalogusDblClick();
    state.PauseTiming();
    if (w.window->sysInfo().count() != 65 || !w.ui.entries().empty())
      state.SkipWithError("the double click did not append the module");
    w.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DoubleClickAppend)->Unit(benchmark::kMillisecond);

void BM_Redraw(benchmark::State& state) {
  StartedWindow w;
  w.window->CatalogusDblClick();
  Store& store = w.window->store();
  const SysInfo station = w.window->sysInfo();
  StationView view = w.window->view();
  InfoPanel panel;
  for (auto _ : state) {
    ReImage(store, station, view, panel);
    benchmark::DoNotOptimize(view.picture.constBits());
  }
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond);

// Prints what it is given and keeps the median real time of each benchmark.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      medians_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
  }
  int summary() const {
    int over = 0;
    auto ratio = [&](const char* what, const char* a, const char* b, double limit) {
      if (!medians_.count(a) || !medians_.count(b)) return;
      const double q = medians_.at(a) / medians_.at(b);
      std::printf("%s: %.2f ms against %.2f ms, ratio %.2f (at most %.2f) %s\n", what,
                  medians_.at(a), medians_.at(b), q, limit, q <= limit ? "ok" : "TOO SLOW");
      if (q > limit) ++over;
    };
    ratio("start-up", "BM_StartToFirstDrawnStation", "BM_OpenStoreAndRedraw", 1.5);
    ratio("double click", "BM_DoubleClickAppend", "BM_Redraw", 1.3);
    return over;
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  // The window runs on the offscreen platform, with the test locations for the settings.
  std::vector<char*> args(argv, argv + argc);
  char platform[] = "-platform";
  char offscreen[] = "offscreen";
  args.insert(args.begin() + 1, {platform, offscreen});
  int qtArgc = static_cast<int>(args.size());
  QApplication app(qtArgc, args.data());
  QStandardPaths::setTestModeEnabled(true);
  const QString savedCurrent = QDir::currentPath();

  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  QDir::setCurrent(savedCurrent);
  return reporter.summary() == 0 ? 0 : 1;
}
