// Bereken and BerekenVoeding on a full station (a bus node and 64 modules, its power modules
// included), on what the wizard makes with 350 in every field, and on a 3,000-entry sequence.
// Each case reports the median of several repetitions; at the end the program checks that the
// full station takes under 1 ms for both together, and fails when it does not.
//
// What the 3,000-entry case measures: a station holds at most 65 entries, and the calculation
// walks 65 entries at most (Bereken walks a sequence of 1 to 65 entries and none of a longer
// one), while the placement BerekenVoeding walks and rewrites the whole sequence. The case
// therefore measures the placement on a sequence no station can hold, as a guard that it stays
// linear in the length (at most 60 times the full station); it says nothing about a larger station,
// which cannot exist.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/bereken.h"
#include "calc/berekenvoeding.h"
#include "calc/infopanel.h"
#include "data/sample.h"
#include "store/datafile.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/sysinfo.h"
#include "testsupport/benchmedians.h"
#include "testsupport/benchreport.h"

namespace {

using schema::Field;

datafile::Contents catalogue() {
  return sample::contents();
}

// The wizard's rule for one count: the large modules first, the remainder module last.
// Eight-channel kinds take 8, 4 and 2; four-channel kinds 4 and 2; two-channel kinds only 2.
void addCount(QStringList& out, int n, const char* big, const char* mid, const char* small,
              int bigSize) {
  if (bigSize == 2) {
    for (int i = 0; i < (n + 1) / 2; ++i) out << QString::fromLatin1(small);
    return;
  }
  for (int i = 0; i < n / bigSize; ++i) out << QString::fromLatin1(big);
  const int r = n % bigSize;
  if (r == 1 || r == 2) out << QString::fromLatin1(small);
  if (bigSize == 8 && (r == 3 || r == 4)) out << QString::fromLatin1(mid);
  if ((bigSize == 8 && r >= 5) || (bigSize == 4 && r == 3)) out << QString::fromLatin1(big);
}

// The modules the wizard appends for the same count in every field.
QStringList wizardModules(int n) {
  QStringList m;
  addCount(m, n, "DI8", "DI4", "DI2", 8);
  addCount(m, n, "DO8", "DO4", "DO2", 8);
  addCount(m, n, "", "", "DO2_2A", 2);
  addCount(m, n, "", "", "DO2_REL230", 2);
  addCount(m, n, "AI4_U", "", "AI2_U", 4);
  addCount(m, n, "AI4_I", "", "AI2_I", 4);
  addCount(m, n, "AI4_UPN", "", "AI2_UPN", 4);
  addCount(m, n, "AO4_UPN", "", "AO2_UPN", 4);
  addCount(m, n, "AO4_U", "", "AO2_U", 4);
  return m;
}

SysInfo stationOf(const QStringList& modules, int count) {
  SysInfo s;
  s.append(QStringLiteral("BN-PN"));
  for (int i = 0; s.count() < count; ++i) s.append(modules.at(i % modules.size()));
  return s;
}

struct Data {
  QTemporaryDir dir;
  Store store;
  SysInfo full;       // 65 entries, power modules included
  SysInfo wizard350;  // the wizard with 350 in every field, before the placement
  SysInfo long3000;   // 3,000 entries, before the placement

  Data() {
    const datafile::Contents contents = catalogue();
    datafile::write(dir.filePath(Store::dataFileName()), contents);
    if (store.Open(dir.path(), contents.password) != Store::OpenResult::Opened) {
      std::fprintf(stderr, "the sample data file did not open\n");
      std::exit(2);
    }
    const QStringList wizard = wizardModules(350);
    wizard350 = stationOf(wizard, static_cast<int>(wizard.size()) + 1);
    long3000 = stationOf(wizard, 3000);
    // A mix of every kind, one after another, as long as it stays 65 entries once placed.
    QStringList mix;
    for (const char* t :
         {"DI8", "DO8", "DO2_2A", "DO2_REL230", "AI4_U", "AI4_I", "AI4_UPN", "AO4_UPN", "AO4_U"})
      mix << QString::fromLatin1(t);
    for (int n = 2;; ++n) {
      SysInfo s = stationOf(mix, n);
      BerekenVoeding(store.catalogue(), s);
      if (s.count() > 65) break;
      full = s;
    }
    if (full.count() < 65) full.append(QStringLiteral("PD24"));
  }
};

Data& data() {
  static Data d;
  return d;
}

const SysInfo& stationArg(const benchmark::State& state) {
  switch (state.range(0)) {
    case 0:
      return data().full;
    case 1:
      return data().wizard350;
    default:
      return data().long3000;
  }
}

void BM_BerekenVoeding(benchmark::State& state) {
  const SysInfo& station = stationArg(state);
  for (auto _ : state) {
    SysInfo s = station;
    BerekenVoeding(data().store.catalogue(), s);
    benchmark::DoNotOptimize(s);
  }
  state.counters["entries"] = station.count();
}

void BM_Bereken(benchmark::State& state) {
  SysInfo station = stationArg(state);
  BerekenVoeding(data().store.catalogue(), station);
  InfoPanel panel;
  for (auto _ : state) {
    Bereken(data().store.catalogue(), station, panel);
    benchmark::DoNotOptimize(panel);
  }
  state.counters["entries"] = station.count();
}

// What a command does: the placement on the changed sequence, then the calculation.
void BM_Both(benchmark::State& state) {
  const SysInfo& station = stationArg(state);
  InfoPanel panel;
  for (auto _ : state) {
    SysInfo s = station;
    BerekenVoeding(data().store.catalogue(), s);
    Bereken(data().store.catalogue(), s, panel);
    benchmark::DoNotOptimize(panel);
  }
  state.counters["entries"] = station.count();
}

void cases(benchmark::internal::Benchmark* b) {
  b->ArgName("station")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_BerekenVoeding)->Apply(cases);
BENCHMARK(BM_Bereken)->Apply(cases);
BENCHMARK(BM_Both)->Apply(cases);

}  // namespace

int main(int argc, char** argv) {
  if (!benchreport::initializeWithRepetitions(argc, argv, 9)) return 1;
  int powerModules = 0;
  for (const QString& e : data().full.entries())
    powerModules += e == QStringLiteral("PM") || e == QStringLiteral("PM2");
  std::printf(
      "stations: full %d entries (%d power modules), wizard with 350 %d entries, long %d "
      "entries\n",
      data().full.count(), powerModules, data().wizard350.count(), data().long3000.count());
  benchreport::MedianReporter reporter(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto full = reporter.medians.find("BM_Both/station:0");
  const auto long3000 = reporter.medians.find("BM_Both/station:2");
  if (full == reporter.medians.end() || long3000 == reporter.medians.end()) return 0;  // filtered
  const double ratio = long3000->second / full->second;
  const bool fast = full->second < 1000.0;
  const bool linear = ratio <= 60.0;
  benchreport::result("placement and calculation of the full station, us", full->second, 1000.0,
                      "%.1f");
  benchreport::result(
      "3,000 entries, in effect the placement alone (the calculation walks 65 entries at "
      "most) / full station",
      ratio, 60.0, "%.1f");
  return fast && linear ? 0 : 1;
}
