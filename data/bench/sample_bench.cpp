// What building the sample data file costs: reading the embedded source and pictures (the work
// of the first sample::contents() call) and writing a data file from them. No targets: the
// medians are printed for the table of scripts/bench.sh.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "data/cataloguetsv.h"
#include "data/picturebundle.h"
#include "data/sample.h"
#include "store/datafile.h"
#include "testsupport/benchmedians.h"
#include "testsupport/benchreport.h"

namespace {

// The resource's bytes; a resource the program lacks or that is empty ends the benchmark, whose
// work would then not happen.
QByteArray resource(const char* path) {
  QFile f(QString::fromLatin1(path));
  const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  if (bytes.isEmpty()) {
    std::fprintf(stderr, "no resource %s\n", path);
    std::exit(2);
  }
  return bytes;
}

void BM_ParseCatalogue(benchmark::State& state) {
  // The resource is read before the timed loop, so only the parsing counts.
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
  // Fetching the contents here keeps the cost of building them out of the timing. Each round
  // writes to the same path, so from the second round on the file already exists.
  const datafile::Contents& contents = sample::contents();
  for (auto _ : state) datafile::write(dir.filePath(QStringLiteral("Tavrix.dat")), contents);
}
BENCHMARK(BM_WriteSampleFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Five repetitions are asked for because the report below uses medians; when this setup fails,
  // the program ends with 1 before running anything.
  if (!benchreport::initializeWithRepetitions(argc, argv, 5)) return 1;
  benchreport::MedianReporter reporter(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The keys must equal the benchmark function names. A benchmark that did not run has no median
  // and is passed over; testing with count first also keeps operator[] from adding a zero entry
  // for it.
  for (const auto& [name, what] :
       std::map<std::string, std::string>{{"BM_ParseCatalogue", "parsing the sample catalogue"},
                                          {"BM_UnpackPictures", "unpacking the sample pictures"},
                                          {"BM_WriteSampleFile", "writing the sample data file"}})
    if (reporter.medians.count(name)) benchreport::info(what + ", ms", reporter.medians[name]);
  return 0;
}
