// The full redraw of a bus node and 64 modules on the sample catalogue, against the two
// references measured in the same run: decoding the same 66 pictures alone (the floor, since
// every drawing decodes anew) and the naive route (QImage::fromData for each picture, drawn onto
// a fresh ARGB32 canvas). Then the parts of the redraw (composition, the durable store, the
// calculation) and the zoom steps. At the end the targets are checked on the medians:
//   full redraw <= 1.6 x bare decoding, full redraw < naive route, zoom step <= redraw / 10.
// The process exits with 1 when a target is missed.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bereken.h"
#include "compose.h"
#include "datafile.h"
#include "decode.h"
#include "infopanel.h"
#include "reimage.h"
#include "sample.h"
#include "sample_station.h"
#include "schema.h"
#include "station.h"
#include "store.h"
#include "sysinfo.h"

namespace {

struct Fixture {
  QTemporaryDir dir;  // on the disk of the temp directory, so the store's fsync is real
  Store store;
  SysInfo sysInfo;
  StationView view;
  InfoPanel panel;
  std::vector<QByteArray> pictures;  // the tile and the 65 entries' Afb_0, in drawing order

  Fixture() {
    const datafile::Spec& spec = sample::spec();
    datafile::write(dir.filePath(Store::dataFileName()), spec);
    if (store.Open(dir.path(), spec.password) != Store::OpenResult::Opened) std::abort();
    sysInfo = sampleFullStation(spec);

    store.LookupType(QStringLiteral("WIS"));
    pictures.push_back(store.bytes(schema::Field::Afb_0));
    for (const QString& t : sysInfo.entries()) {
      store.LookupType(t);
      pictures.push_back(store.bytes(schema::Field::Afb_0));
    }
    FileNew1Execute(store, view);
    ReImage(store, sysInfo, view, panel);
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// The naive composition: Qt's reader for each picture, drawn onto a fresh ARGB32 canvas.
void naiveCompose(Store& store, const SysInfo& sysInfo, QImage& picture) {
  QImage canvas(7010, 850, QImage::Format_ARGB32);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  if (store.LookupType(QStringLiteral("WIS"))) {
    const QImage tile = QImage::fromData(store.bytes(schema::Field::Afb_0));
    for (int x = 0;; x += 102) {
      painter.drawImage(x, 0, tile);
      if (x >= canvas.width() - 205) break;
    }
  }
  int x = 0;
  int w = 0;
  for (const QString& t : sysInfo.entries()) {
    w = 0;
    if (store.LookupType(t)) {
      w = static_cast<int>(store.integer(schema::Field::Mw));
      painter.drawImage(x, 0, QImage::fromData(store.bytes(schema::Field::Afb_0)));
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
    naiveCompose(f.store, f.sysInfo, picture);
    benchmark::DoNotOptimize(picture);
  }
}

void BM_QtDecoding(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state)
    for (const QByteArray& bytes : f.pictures) benchmark::DoNotOptimize(QImage::fromData(bytes));
}

void BM_Composition(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) composeStation(f.store, f.sysInfo, f.view);
}

void BM_DurableStore(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) station::storeFull(f.store, f.sysInfo);
}

void BM_Bereken(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) Bereken(f.store, f.sysInfo, f.panel);
}

void BM_ZoomStep(benchmark::State& state) {
  Fixture& f = fixture();
  const int percent = static_cast<int>(state.range(0));
  for (auto _ : state) MsliderChange(f.store, f.view, percent);
  MsliderChange(f.store, f.view, 100);
}

void configure(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_FullRedraw)->Apply(configure);
BENCHMARK(BM_BareDecoding)->Apply(configure);
BENCHMARK(BM_NaiveRoute)->Apply(configure);
BENCHMARK(BM_QtDecoding)->Apply(configure);
BENCHMARK(BM_Composition)->Apply(configure);
BENCHMARK(BM_DurableStore)->Apply(configure);
BENCHMARK(BM_Bereken)->Apply(configure);
BENCHMARK(BM_ZoomStep)->Arg(10)->Arg(50)->Arg(90)->Arg(99)->Arg(100)->Apply(configure);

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
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const auto& m = reporter.medians;
  auto get = [&](const char* name) {
    const auto it = m.find(name);
    return it == m.end() ? -1.0 : it->second;
  };
  const double redraw = get("BM_FullRedraw");
  const double decoding = get("BM_BareDecoding");
  const double naive = get("BM_NaiveRoute");
  const double store = get("BM_DurableStore");
  if (redraw < 0 || decoding < 0 || naive < 0) return 0;  // a filtered run: nothing to check
  bool ok = true;
  auto check = [&](bool pass, const char* what, double a, double b) {
    std::printf("%s  %s: %.3f ms vs %.3f ms (ratio %.3f)\n", pass ? "PASS" : "MISS", what, a, b,
                a / b);
    ok = ok && pass;
  };
  std::printf("\nTargets, on the medians:\n");
  check(redraw <= 1.6 * decoding, "full redraw <= 1.6 x bare decoding", redraw, decoding);
  if (store >= 0)
    std::printf("      (without the durable store: %.3f ms, ratio %.3f; the store is %.1f %%)\n",
                redraw - store, (redraw - store) / decoding, 100.0 * store / redraw);
  check(redraw < naive, "full redraw < naive route", redraw, naive);
  for (const char* zoom : {"BM_ZoomStep/10", "BM_ZoomStep/50", "BM_ZoomStep/90", "BM_ZoomStep/99",
                           "BM_ZoomStep/100"}) {
    const double z = get(zoom);
    if (z >= 0) check(z <= redraw / 10, zoom, z, redraw);
  }
  return ok ? 0 : 1;
}
