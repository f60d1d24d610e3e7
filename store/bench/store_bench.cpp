// LookupType over the sample catalogue, and one full store of the station (65 fields,
// committed and synced). Neither has a target of its own (both are parts of the redraw, whose
// target the picture benchmark checks); their medians are printed for the table of
// scripts/bench.sh.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "data/sample.h"
#include "store/datafile.h"
#include "store/schema.h"
#include "store/station.h"
#include "store/store.h"
#include "store/sysinfo.h"
#include "testsupport/benchmedians.h"
#include "testsupport/benchreport.h"

namespace {

datafile::Contents catalogue() {
  return sample::contents();
}

struct Fixture {
  QTemporaryDir dir;
  Store store;
  QStringList types;
  Fixture() {
    const datafile::Contents contents = catalogue();
    for (const auto& r : contents.catalogue) types << r.type;
    datafile::write(dir.filePath(Store::dataFileName()), contents);
    store.Open(dir.path(), contents.password);
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_LookupType(benchmark::State& state) {
  Fixture& f = fixture();
  qsizetype i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.store.catalogue().LookupType(f.types[i]));
    i = (i + 1) % f.types.size();
  }
}
BENCHMARK(BM_LookupType);

void BM_StoreFullStation(benchmark::State& state) {
  Fixture& f = fixture();
  SysInfo s;
  for (int i = 0; i < schema::kConfigFieldCount; ++i) s.append(f.types[i % f.types.size()]);
  for (auto _ : state) station::storeFull(f.store, s);
}
BENCHMARK(BM_StoreFullStation)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!benchreport::initializeWithRepetitions(argc, argv, 9)) return 1;
  benchreport::MedianReporter reporter(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (reporter.medians.count("BM_LookupType"))
    benchreport::info("LookupType on the sample catalogue, us", reporter.medians["BM_LookupType"]);
  if (reporter.medians.count("BM_StoreFullStation"))
    benchreport::info("durable store of 65 fields, ms",
                      reporter.medians["BM_StoreFullStation"] / 1000.0);
  return 0;
}
