// The redraw of a bus node and modules on the sample catalogue, at every station size of a table
// (1, 8, 16, 32, 48, 50 and 64 modules), against the references measured in the same rounds:
// decoding the same pictures (the tile and the station's) alone on one thread with libpng (a
// fixed yardstick outside our own code) and, on the full station, the naive route
// (QImage::fromData for each picture, drawn onto a fresh ARGB32 canvas). First the parts on
// their own (Google Benchmark: composition, the durable store, the calculation, the zoom steps),
// then paired rounds of the references, our own decoding, the redraw at every size, its store
// and the zoom steps, and the targets checked on the medians of their per-round ratios, for the
// cores this process may use (taskset narrows them):
//   the redraw's work before the store (the composition and the calculation) <= 0.20 x libpng's
//   serial decoding of the same pictures (0.35 on two cores or fewer), at every size from 8
//   modules on; at 1 module the figure is shown without a target: of its 3 pictures each is
//   decoded by one thread, so the pool has little to share;
//   the durable store of the station apart, its median with its spread, without a target (it
//   is the disk's, not the program's);
//   every zoom step that draws <= 0.05 x libpng's serial decoding of the full station (0.10 on
//   two cores or fewer); the step back to 100 % only hands the zoom source back, so it is done
//   between the rounds and is no figure;
//   our decoding of the full station's 66 pictures on one thread <= 0.40 x libpng's.
// The process exits with 1 when a target is missed, and with 2 when the work did not happen (no
// data file, a station not drawn).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/mallocarenas.h"
#include "calc/bereken.h"
#include "calc/infopanel.h"
#include "data/sample.h"
#include "document/reimage.h"
#include "picture/bench/sample_station.h"
#include "picture/compose.h"
#include "picture/decode.h"
#include "picture/decodepool.h"
#include "picture/pngdecoders.h"
#include "picture/zoom.h"
#include "store/datafile.h"
#include "store/schema.h"
#include "store/station.h"
#include "store/store.h"
#include "store/sysinfo.h"
#include "testsupport/benchreport.h"

namespace {

struct Fixture {
  QTemporaryDir dir;  // on the disk of the temp directory, so the store's fsync is real
  Store store;
  SysInfo sysInfo;
  StationView view;
  InfoPanel panel;
  std::vector<QByteArray> pictures;  // the tile and the 65 entries' Afb_0, in drawing order

  Fixture() {
    const datafile::Contents& contents = sample::contents();
    datafile::write(dir.filePath(Store::dataFileName()), contents);
    if (store.Open(dir.path(), contents.password) != Store::OpenResult::Opened) std::abort();
    sysInfo = sampleFullStation(contents);

    pictures.push_back(
        store.catalogue().LookupType(QStringLiteral("WIS"))->bytes(schema::Field::Afb_0));
    for (const QString& t : sysInfo.entries()) {
      pictures.push_back(store.catalogue().LookupType(t)->bytes(schema::Field::Afb_0));
    }
    drawEmptyBackground(store.catalogue(), view);
    ReImage(store, sysInfo, view, panel);
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// The station sizes of the table, in modules after the bus node.
constexpr int kSizes[] = {1, 8, 16, 32, 48, 50, 64};

[[noreturn]] void notDone(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::exit(2);
}

// One size of the table: the bus node and the first modules of the full station, its own view
// and panel (drawn once before the rounds), and the pictures the yardstick decodes for it.
struct Size {
  int modules;
  SysInfo station;
  StationView view;
  InfoPanel panel;
  std::vector<QByteArray> pictures;  // the tile and the entries' Afb_0, in drawing order
  int width = 0;                     // the station picture's width, as the entries give it

  Size(Fixture& f, int n) : modules(n) {
    const Catalogue& catalogue = f.store.catalogue();
    pictures.push_back(f.pictures.front());
    int x = 0;
    int w = 0;
    for (int i = 0; i <= n; ++i) {
      const QString& type = f.sysInfo.get(i);
      station.append(type);
      const Catalogue::Row* row = catalogue.LookupType(type);
      if (!row) notDone("no catalogue row for " + type.toStdString());
      pictures.push_back(row->bytes(schema::Field::Afb_0));
      w = static_cast<int>(row->integer(schema::Field::Mw));
      x += w;
    }
    width = x + w + 5;
    drawEmptyBackground(catalogue, view);
    drawStation(catalogue, station, view, panel);
    check();
  }
  std::string name(const char* side) const {
    return std::string(side) + " " + std::to_string(modules);
  }
  // The redraw happened: the station's picture, as wide as its entries make it.
  void check() const {
    if (view.picture.isNull() || view.picture.width() != width || view.zoomSource.isNull())
      notDone("the redraw of " + std::to_string(modules) + " modules drew no station picture");
  }
};

// The naive composition: Qt's reader for each picture, drawn onto a fresh ARGB32 canvas.
void naiveCompose(const Catalogue& catalogue, const SysInfo& sysInfo, QImage& picture) {
  QImage canvas(7010, 850, QImage::Format_ARGB32);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  if (const Catalogue::Row* row = catalogue.LookupType(QStringLiteral("WIS"))) {
    const QImage tile = QImage::fromData(row->bytes(schema::Field::Afb_0));
    for (int x = 0;; x += 102) {
      painter.drawImage(x, 0, tile);
      if (x >= canvas.width() - 205) break;
    }
  }
  int x = 0;
  int w = 0;
  for (const QString& t : sysInfo.entries()) {
    w = 0;
    if (const Catalogue::Row* row = catalogue.LookupType(t)) {
      w = static_cast<int>(row->integer(schema::Field::Mw));
      painter.drawImage(x, 0, QImage::fromData(row->bytes(schema::Field::Afb_0)));
    }
    x += w;
  }
  painter.end();
  picture = canvas.copy(0, 0, x + w + 5, 850);
}

void BM_FullRedraw(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) ReImage(f.store, f.sysInfo, f.view, f.panel);
}

void BM_BareDecoding(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state)
    for (const QByteArray& bytes : f.pictures) benchmark::DoNotOptimize(decodePng(bytes));
}

void BM_NaiveRoute(benchmark::State& state) {
  Fixture& f = fixture();
  QImage picture;
  for (auto _ : state) {
    naiveCompose(f.store.catalogue(), f.sysInfo, picture);
    benchmark::DoNotOptimize(picture);
  }
}

void BM_LibpngDecoding(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state)
    for (const QByteArray& bytes : f.pictures)
      benchmark::DoNotOptimize(pngdecoders::decodeWithLibpng(bytes));
}

void BM_QtDecoding(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state)
    for (const QByteArray& bytes : f.pictures) benchmark::DoNotOptimize(QImage::fromData(bytes));
}

void BM_Composition(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) composeStation(f.store.catalogue(), f.sysInfo, f.view);
}

void BM_DurableStore(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) station::storeFull(f.store, f.sysInfo);
}

void BM_Bereken(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) Bereken(f.store.catalogue(), f.sysInfo, f.panel);
}

void BM_ZoomStep(benchmark::State& state) {
  Fixture& f = fixture();
  const int percent = static_cast<int>(state.range(0));
  for (auto _ : state) zoomPicture(f.store.catalogue(), f.view, percent);
  zoomPicture(f.store.catalogue(), f.view, 100);
}

// A zoom step from full size, as a slider moved from 100 meets it: the picture then shares the
// zoom source's pixels and gets a buffer of its own (the full-size step is counted in).
void BM_ZoomFromFull(benchmark::State& state) {
  Fixture& f = fixture();
  const int percent = static_cast<int>(state.range(0));
  for (auto _ : state) {
    zoomPicture(f.store.catalogue(), f.view, 100);
    zoomPicture(f.store.catalogue(), f.view, percent);
  }
  zoomPicture(f.store.catalogue(), f.view, 100);
}

void configure(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_FullRedraw)->Apply(configure);
BENCHMARK(BM_BareDecoding)->Apply(configure);
BENCHMARK(BM_LibpngDecoding)->Apply(configure);
BENCHMARK(BM_NaiveRoute)->Apply(configure);
BENCHMARK(BM_QtDecoding)->Apply(configure);
BENCHMARK(BM_Composition)->Apply(configure);
BENCHMARK(BM_DurableStore)->Apply(configure);
BENCHMARK(BM_Bereken)->Apply(configure);
BENCHMARK(BM_ZoomStep)->Arg(10)->Arg(50)->Arg(90)->Arg(99)->Arg(100)->Apply(configure);
BENCHMARK(BM_ZoomFromFull)->Arg(10)->Arg(90)->Apply(configure);

// Keeps the medians, in milliseconds, by benchmark name.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> medians;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.aggregate_name == "median")
        medians[run.run_name.function_name +
                (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] =
            run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
            benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  setUpMalloc();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.medians.find("BM_FullRedraw") == reporter.medians.end()) return 0;  // filtered

  // The references, the redraw at every size and the zoom steps in turn, round after round, so
  // that all of them meet the same state of the machine (a shared machine drifts between
  // benchmarks that run a minute apart).
  Fixture& f = fixture();
  std::vector<std::unique_ptr<Size>> sizes;
  for (int modules : kSizes) sizes.push_back(std::make_unique<Size>(f, modules));
  benchreport::PairedRounds rounds;
  QImage naive;
  rounds.side("ours", [&] {
    for (const QByteArray& bytes : f.pictures) benchmark::DoNotOptimize(decodePng(bytes));
  });
  for (auto& size : sizes) {
    Size& z = *size;
    rounds.side(z.name("decoding"), [&z] {
      for (const QByteArray& bytes : z.pictures)
        benchmark::DoNotOptimize(pngdecoders::decodeWithLibpng(bytes));
    });
    rounds.side(
        z.name("redraw"),
        [&f, &z] { drawStation(f.store.catalogue(), z.station, z.view, z.panel); },
        [&z] { z.check(); });
    rounds.side(z.name("store"), [&f, &z] { station::storeFull(f.store, z.station); });
  }
  rounds.side("naive", [&] { naiveCompose(f.store.catalogue(), f.sysInfo, naive); });
  const int percents[] = {10, 50, 90, 99};
  for (int percent : percents)
    rounds.side(
        "zoom " + std::to_string(percent),
        [&f, percent] { zoomPicture(f.store.catalogue(), f.view, percent); },
        [&f, percent] {
          // The step back to full size, as the redraw finds the view, is no figure: it only
          // hands the zoom source back.
          if (percent == 99) zoomPicture(f.store.catalogue(), f.view, 100);
        });
  rounds.run(31);

  const Size& full = *sizes.back();
  std::printf("\nPaired rounds (%d), median times:\n", rounds.rounds());
  std::printf("  %-14s %8.3f ms\n", "ours", rounds.median("ours"));
  for (const auto& z : sizes)
    std::printf("  %2d modules: decoding %8.3f ms, redraw %8.3f ms, store %8.3f ms\n", z->modules,
                rounds.median(z->name("decoding")), rounds.median(z->name("redraw")),
                rounds.median(z->name("store")));
  for (const char* name : {"naive", "zoom 10", "zoom 50", "zoom 90", "zoom 99"})
    std::printf("  %-14s %8.3f ms\n", name, rounds.median(name));
  const int cores = DecodePool::usableCores();
  const bool small = cores <= 2;
  std::printf(
      "\nFigures, medians of the per-round ratios (%d cores, %d decoding threads and this one):\n",
      cores, DecodePool::shared().threadCount());
  bool ok = true;
  for (const auto& z : sizes) {
    const std::string measure = "redraw before the store at " + std::to_string(z->modules) +
                                " modules / libpng serial decoding of its " +
                                std::to_string(z->pictures.size()) + " pictures";
    const double ratio = rounds.ratio(z->name("redraw"), z->name("decoding"));
    if (z->modules < 8)
      benchreport::info(measure + " (3 pictures, each decoded by one thread: no target)", ratio);
    else
      ok = benchreport::result(measure, ratio, small ? 0.35 : 0.20) && ok;
  }
  for (int percent : percents)
    ok = benchreport::result("zoom " + std::to_string(percent) + " % / libpng serial decoding",
                             rounds.ratio("zoom " + std::to_string(percent), full.name("decoding")),
                             small ? 0.10 : 0.05) &&
         ok;
  ok = benchreport::result("our PNG decoding of the 66 pictures / libpng, one core",
                           rounds.ratio("ours", full.name("decoding")), 0.40) &&
       ok;
  benchreport::info("full redraw before the store / naive route (QImage::fromData, fresh canvas)",
                    rounds.ratio(full.name("redraw"), "naive"));
  benchreport::spread("durable store of the full station, ms (median, middle half, max)", rounds,
                      full.name("store"));
  benchreport::spread("durable store of the 8-module station, ms (median, middle half, max)",
                      rounds, sizes[1]->name("store"));
  benchreport::info("libpng serial decoding of the 66 pictures, ms",
                    rounds.median(full.name("decoding")));
  benchreport::info("full redraw before the store, ms", rounds.median(full.name("redraw")));
  return ok ? 0 : 1;
}
