// What building the sample data file costs: reading the embedded source and pictures (the work
// of the first sample::contents() call) and writing a data file from them.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "data/cataloguetsv.h"
#include "data/datafile.h"
#include "data/picturebundle.h"
#include "data/sample.h"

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

BENCHMARK_MAIN();
