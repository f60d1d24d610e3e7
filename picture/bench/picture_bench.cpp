// The full redraw of a bus node and 64 modules on the sample catalogue, against the two
// references measured in the same run: decoding the same 66 pictures alone (the floor, since
// every drawing decodes anew) and the naive route (QImage::fromData for each picture, drawn onto
// a fresh ARGB32 canvas). Then the parts of the redraw (composition, the durable store, the
// calculation) and the zoom steps. Then rounds that run the references, the redraw and the zoom
// steps in turn, and the targets checked on the medians of their per-round ratios:
//   full redraw <= 1.6 x bare decoding, full redraw < naive route, zoom step <= redraw / 10.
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

#include "calc/bereken.h"
#include "calc/infopanel.h"
#include "data/datafile.h"
#include "data/sample.h"
#include "document/reimage.h"
#include "picture/bench/sample_station.h"
#include "picture/compose.h"
#include "picture/decode.h"
#include "store/schema.h"
#include "store/station.h"
#include "store/store.h"
#include "store/sysinfo.h"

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

    store.LookupType(QStringLiteral("WIS"));
    pictures.push_back(store.bytes(schema::Field::Afb_0));
    for (const QString& t : sysInfo.entries()) {
      store.LookupType(t);
      pictures.push_back(store.bytes(schema::Field::Afb_0));
    }
    drawEmptyBackground(store, view);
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
  for (auto _ : state) zoomPicture(f.store, f.view, percent);
  zoomPicture(f.store, f.view, 100);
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

// The references and the redraw in turn, round after round, so that all of them meet the same
// state of the machine (a shared machine drifts between benchmarks that run a minute apart).
// Answers the median of each figure and of each ratio over the rounds.
struct Paired {
  std::map<std::string, double> median;
};

double medianOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty()      ? 0
         : v.size() % 2 ? v[v.size() / 2]
                        : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

Paired pairedRounds(int rounds) {
  Fixture& f = fixture();
  using Clock = std::chrono::steady_clock;
  auto time = [](auto&& work) {
    const auto t0 = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  };
  std::map<std::string, std::vector<double>> samples;
  QImage naive;
  for (int r = 0; r < rounds; ++r) {
    const double decoding = time([&] {
      for (const QByteArray& bytes : f.pictures) benchmark::DoNotOptimize(decodePng(bytes));
    });
    const double redraw = time([&] { ReImage(f.store, f.sysInfo, f.view, f.panel); });
    const double store = time([&] { station::storeFull(f.store, f.sysInfo); });
    const double route = time([&] { naiveCompose(f.store, f.sysInfo, naive); });
    samples["decoding"].push_back(decoding);
    samples["redraw"].push_back(redraw);
    samples["store"].push_back(store);
    samples["naive"].push_back(route);
    samples["redraw / decoding"].push_back(redraw / decoding);
    samples["(redraw - store) / decoding"].push_back((redraw - store) / decoding);
    samples["redraw / naive"].push_back(redraw / route);
    for (int percent : {10, 50, 90, 99, 100}) {
      const double zoom = time([&] { zoomPicture(f.store, f.view, percent); });
      const std::string name = "zoom " + std::to_string(percent);
      samples[name].push_back(zoom);
      samples[name + " / redraw"].push_back(zoom / redraw);
    }
  }
  Paired p;
  for (const auto& [name, values] : samples) p.median[name] = medianOf(values);
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.medians.find("BM_FullRedraw") == reporter.medians.end()) return 0;  // filtered

  const Paired p = pairedRounds(31);
  const auto& m = p.median;
  std::printf("\nPaired rounds (31), medians:\n");
  for (const char* name : {"decoding", "redraw", "store", "naive", "zoom 10", "zoom 50", "zoom 90",
                           "zoom 99", "zoom 100"})
    std::printf("  %-10s %8.3f ms\n", name, m.at(name));
  std::printf("  the durable store is %.1f %% of the redraw\n",
              100.0 * m.at("store") / m.at("redraw"));
  bool ok = true;
  auto check = [&](const std::string& ratio, double limit) {
    const double v = m.at(ratio);
    const bool pass = v <= limit;
    std::printf("%s  %-28s %.3f (target <= %.2f)\n", pass ? "PASS" : "MISS", ratio.c_str(), v,
                limit);
    ok = ok && pass;
  };
  std::printf("\nTargets, on the medians of the per-round ratios:\n");
  check("redraw / decoding", 1.6);
  std::printf("      %-28s %.3f\n", "(redraw - store) / decoding",
              m.at("(redraw - store) / decoding"));
  check("redraw / naive", 0.999);
  for (int percent : {10, 50, 90, 99, 100})
    check("zoom " + std::to_string(percent) + " / redraw", 0.1);
  return ok ? 0 : 1;
}
