// What building the sample data file costs: reading the embedded source and pictures (the work
// of the first sample::contents() call) and writing a data file from them. No targets: the
// medians are printed for the table of scripts/bench.sh.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "data/cataloguetsv.h"
#include "data/datafile.h"
#include "data/picturebundle.h"
#include "data/sample.h"
#include "testsupport/benchreport.h"

namespace {

QByteArray resource(const char* path) {
  QFile f(QString::fromLatin1(path));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void BM_ParseCatalogue(benchmark::State& state) {
  const QByteArray tsv = resource(":/tavrix/catalogue.tsv");
  for (auto _ : state) benchmark::DoNotOptimize(sample::parseCatalogue(tsv));
}
BENCHMARK(BM_ParseCatalogue)->Unit(benchmark::kMillisecond);

void BM_UnpackPictures(benchmark::State& state) {
  const QByteArray bundle = resource(":/tavrix/pictures.bin");
  for (auto _ : state) benchmark::DoNotOptimize(sample::unpackPictures(bundle));
}
BENCHMARK(BM_UnpackPictures)->Unit(benchmark::kMillisecond);

void BM_WriteSampleFile(benchmark::State& state) {
  QTemporaryDir dir;
  const datafile::Contents& contents = sample::contents();
  for (auto _ : state) datafile::write(dir.filePath(QStringLiteral("Tavrix.dat")), contents);
}
BENCHMARK(BM_WriteSampleFile)->Unit(benchmark::kMillisecond);

}  // namespace

// Keeps the median real time of each benchmark, in milliseconds.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> medians;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians[run.run_name.function_name] =
            run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
            benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
};

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string reps = "--benchmark_repetitions=5";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {reps.data(), aggregates.data()});
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const auto& [name, what] :
       std::map<std::string, std::string>{{"BM_ParseCatalogue", "parsing the sample catalogue"},
                                          {"BM_UnpackPictures", "unpacking the sample pictures"},
                                          {"BM_WriteSampleFile", "writing the sample data file"}})
    if (reporter.medians.count(name)) benchreport::info(what + ", ms", reporter.medians[name]);
  return 0;
}
