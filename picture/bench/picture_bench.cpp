// The full redraw of a bus node and 64 modules on the sample catalogue, against the references
// measured in the same rounds: decoding the same 66 pictures alone on one thread with libpng
// (a fixed yardstick outside our own code) and the naive route (QImage::fromData for each
// picture, drawn onto a fresh ARGB32 canvas). First the parts on their own (Google Benchmark:
// composition, the durable store, the calculation, the zoom steps), then paired rounds of the
// references, our own decoding, the redraw and the zoom steps, and the targets checked on the
// medians of their per-round ratios, for the cores this process may use (taskset narrows them):
//   full redraw <= 0.20 x libpng's serial decoding (0.50 on two cores or fewer),
//   every zoom step <= 0.05 x the same (0.10 on two cores or fewer),
//   our decoding of the 66 pictures on one thread <= 0.40 x libpng's.
// The process exits with 1 when a target is missed.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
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

  // The references, the redraw and the zoom steps in turn, round after round, so that all of
  // them meet the same state of the machine (a shared machine drifts between benchmarks that run
  // a minute apart).
  Fixture& f = fixture();
  benchreport::PairedRounds rounds;
  QImage naive;
  rounds.side("decoding", [&] {
    for (const QByteArray& bytes : f.pictures)
      benchmark::DoNotOptimize(pngdecoders::decodeWithLibpng(bytes));
  });
  rounds.side("ours", [&] {
    for (const QByteArray& bytes : f.pictures) benchmark::DoNotOptimize(decodePng(bytes));
  });
  rounds.side("redraw", [&] { ReImage(f.store, f.sysInfo, f.view, f.panel); });
  rounds.side("store", [&] { station::storeFull(f.store, f.sysInfo); });
  rounds.side("naive", [&] { naiveCompose(f.store.catalogue(), f.sysInfo, naive); });
  const int percents[] = {10, 50, 90, 99, 100};
  for (int percent : percents)
    rounds.side("zoom " + std::to_string(percent),
                [&f, percent] { zoomPicture(f.store.catalogue(), f.view, percent); });
  rounds.run(31);

  std::printf("\nPaired rounds (%d), median times:\n", rounds.rounds());
  for (const char* name : {"decoding", "ours", "redraw", "store", "naive", "zoom 10", "zoom 50",
                           "zoom 90", "zoom 99", "zoom 100"})
    std::printf("  %-10s %8.3f ms\n", name, rounds.median(name));
  const int cores = DecodePool::usableCores();
  const bool small = cores <= 2;
  std::printf(
      "\nFigures, medians of the per-round ratios (%d cores, %d decoding threads and this one):\n",
      cores, DecodePool::shared().threadCount());
  bool ok = benchreport::result("full redraw / libpng serial decoding of its 66 pictures",
                                rounds.ratio("redraw", "decoding"), small ? 0.50 : 0.20);
  for (int percent : percents)
    ok = benchreport::result("zoom " + std::to_string(percent) + " % / libpng serial decoding",
                             rounds.ratio("zoom " + std::to_string(percent), "decoding"),
                             small ? 0.10 : 0.05) &&
         ok;
  ok = benchreport::result("our PNG decoding of the 66 pictures / libpng, one core",
                           rounds.ratio("ours", "decoding"), 0.40) &&
       ok;
  benchreport::info("full redraw / naive route (QImage::fromData, fresh canvas)",
                    rounds.ratio("redraw", "naive"));
  benchreport::info("durable store of the full station, ms", rounds.median("store"));
  benchreport::info("libpng serial decoding of the 66 pictures, ms", rounds.median("decoding"));
  benchreport::info("full redraw, ms", rounds.median("redraw"));
  return ok ? 0 : 1;
}
