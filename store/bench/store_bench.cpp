// LookupType over the sample catalogue, and one full store of the station (65 fields,
// committed and synced). Neither has a target of its own (both are parts of the redraw, whose
// target the picture benchmark checks); their medians are printed for the table of
// scripts/bench.sh. Given a work directory with the data file of a large catalogue
// (--large=DIR; scripts/bench.sh builds one), the open of that file against the open of the
// sample, in paired rounds, for information. Exits with 2 when a data file does not open.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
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
    if (store.Open(dir.path(), contents.password) != Store::OpenResult::Opened) {
      std::fprintf(stderr, "the sample data file did not open\n");
      std::exit(2);
    }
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
  QString large;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg.startsWith("--large="))
      large = QString::fromLocal8Bit(arg.mid(8));
    else
      args.push_back(argv[i]);
  }
  argc = static_cast<int>(args.size());
  argv = args.data();
  if (!benchreport::initializeWithRepetitions(argc, argv, 9)) return 1;
  benchreport::MedianReporter reporter(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (reporter.medians.count("BM_LookupType"))
    benchreport::info("LookupType on the sample catalogue, us", reporter.medians["BM_LookupType"]);
  if (reporter.medians.count("BM_StoreFullStation"))
    benchreport::info("durable store of 65 fields, ms",
                      reporter.medians["BM_StoreFullStation"] / 1000.0);
  if (!large.isEmpty()) {
    Fixture& f = fixture();
    const QString password = catalogue().password;
    benchreport::PairedRounds rounds;
    for (const auto& [name, dir] :
         {std::pair<std::string, QString>{"sample", f.dir.path()}, {"large", large}}) {
      auto store = std::make_shared<Store>();
      rounds.side(
          name,
          [store, dir, password] {
            if (store->Open(dir, password) != Store::OpenResult::Opened) {
              std::fprintf(stderr, "no data file in %s\n", qPrintable(dir));
              std::exit(2);
            }
          },
          [store] { store->Close(); });
    }
    rounds.run(21);
    benchreport::info("open of the sample data file, ms", rounds.median("sample"));
    benchreport::info("open of the large catalogue's data file, ms", rounds.median("large"));
    benchreport::info("open of the large catalogue / of the sample",
                      rounds.ratio("large", "sample"));
  }
  return 0;
}
