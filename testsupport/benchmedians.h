#pragma once

// Running a benchmark program's registered benchmarks in repetitions and keeping the median real
// time of each, for the RESULT lines of benchreport.h.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace benchreport {

// Prints what it is given and keeps the medians by benchmark name ("BM_Both/station:0"), in the
// unit it was made with.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  explicit MedianReporter(benchmark::TimeUnit unit) : unit_(unit) {}

  std::map<std::string, double> medians;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians[run.run_name.str()] = run.GetAdjustedRealTime() *
                                      benchmark::GetTimeUnitMultiplier(unit_) /
                                      benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }

 private:
  benchmark::TimeUnit unit_;
};

// Initialises the library with the given number of repetitions, reported as aggregates only,
// ahead of the program's own arguments. False when an argument is not the library's.
inline bool initializeWithRepetitions(int argc, char** argv, int repetitions) {
  std::vector<char*> args(argv, argv + argc);
  std::string reps = "--benchmark_repetitions=" + std::to_string(repetitions);
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {reps.data(), aggregates.data()});
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  return !benchmark::ReportUnrecognizedArguments(n, args.data());
}

}  // namespace benchreport
