// LookupType over the sample catalogue, and one full store of the station (65 fields,
// committed and synced). Neither has a target of its own (both are parts of the redraw, whose
// target the picture benchmark checks); their medians are printed for the table of
// scripts/bench.sh.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "data/datafile.h"
#include "data/sample.h"
#include "store/schema.h"
#include "store/station.h"
#include "store/store.h"
#include "store/sysinfo.h"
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
    benchmark::DoNotOptimize(f.store.LookupType(f.types[i]));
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

// Keeps the median real time of each benchmark, in microseconds.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> medians;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians[run.run_name.function_name] =
            run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
            benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
};

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string reps = "--benchmark_repetitions=9";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {reps.data(), aggregates.data()});
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (reporter.medians.count("BM_LookupType"))
    benchreport::info("LookupType on the sample catalogue, us", reporter.medians["BM_LookupType"]);
  if (reporter.medians.count("BM_StoreFullStation"))
    benchreport::info("durable store of 65 fields, ms",
                      reporter.medians["BM_StoreFullStation"] / 1000.0);
  return 0;
}
