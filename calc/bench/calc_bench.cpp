// Bereken and BerekenVoeding on a full station (a bus node and 64 modules, its power modules
// included), on what the wizard makes with 350 in every field, and on a 3,000-entry sequence.
// Each case reports the median of several repetitions; at the end the program checks that the
// full station takes under 1 ms for both together and that the 3,000-entry sequence costs at
// most 60 times the full station, and fails when it does not.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bereken.h"
#include "berekenvoeding.h"
#include "datafile.h"
#include "infopanel.h"
#include "schema.h"
#include "store.h"
#include "sysinfo.h"
#ifdef TAVRIX_HAVE_SAMPLE
#include "sample.h"
#endif

namespace {

using schema::Field;

#ifdef TAVRIX_HAVE_SAMPLE
datafile::Contents catalogue() {
  return sample::contents();
}
#else
datafile::CatalogueRow row(const char* type, int mw, const char* levnr, const char* verbSys,
                           const char* verbIO, const char* loss, Field channel = Field::Count,
                           int channels = 0) {
  datafile::CatalogueRow r;
  r.type = QString::fromLatin1(type);
  r.mw = mw;
  r.levnr = QString::fromLatin1(levnr);
  r.velnr = QStringLiteral("VT-") + r.levnr;
  r.omsch = QStringLiteral("Tavrix ") + r.type;
  r.prijs = QStringLiteral("48.50");
  r.verbSys = QString::fromLatin1(verbSys);
  r.verbIO = QString::fromLatin1(verbIO);
  r.powerLoss = QString::fromLatin1(loss);
  for (std::size_t i = 0; i < schema::kChannelFields.size(); ++i)
    if (schema::kChannelFields[i] == channel) r.channels[i] = channels;
  if (mw == 375) {
    r.piiBits = 8192;
    r.pioBits = 8192;
    r.voedSys = 3;
    r.voedIO = 10;
  }
  return r;
}

// A catalogue of the size and kind the program ships: bus nodes, the modules the wizard uses
// with their currents, the power modules, and accessory rows.
datafile::Contents catalogue() {
  datafile::Contents contents;
  auto& c = contents.catalogue;
  for (const char* bn : {"BN-MB", "BN-PN", "BN-DP", "BN-CN", "BN-DN", "BN-EC"})
    c.push_back(row(bn, 375, "63729", "0", "0", "2.5"));
  c.push_back(row("DI2", 102, "63847", "0.05", "0.01", "0.3", Field::DI, 2));
  c.push_back(row("DI4", 102, "63867", "0.055", "0.012", "0.4", Field::DI, 4));
  c.push_back(row("DI8", 102, "63907", "0.06", "0.025", "0.6", Field::DI, 8));
  c.push_back(row("DO2", 102, "63947", "0.055", "0.3", "0.4", Field::DO, 2));
  c.push_back(row("DO4", 102, "63967", "0.06", "0.6", "0.5", Field::DO, 4));
  c.push_back(row("DO8", 102, "64007", "0.07", "1.2", "0.8", Field::DO, 8));
  c.push_back(row("DO2_2A", 102, "63952", "0.055", "1.25", "0.9", Field::DO_2A, 2));
  c.push_back(row("DO2_REL230", 102, "63954", "0.065", "0.04", "0.7", Field::DO_REL230, 2));
  c.push_back(row("AI2_U", 102, "63858", "0.08", "0.015", "0.7", Field::AI_U, 2));
  c.push_back(row("AI4_U", 102, "63888", "0.095", "0.02", "0.8", Field::AI_U, 4));
  c.push_back(row("AI2_I", 102, "63859", "0.08", "0.04", "0.7", Field::AI_I, 2));
  c.push_back(row("AI4_I", 102, "63889", "0.095", "0.08", "0.8", Field::AI_I, 4));
  c.push_back(row("AI2_UPN", 102, "63860", "0.085", "0.015", "0.7", Field::AI_UPN, 2));
  c.push_back(row("AI4_UPN", 102, "63890", "0.1", "0.02", "0.8", Field::AI_UPN, 4));
  c.push_back(row("AO2_U", 102, "63958", "0.085", "0.055", "0.9", Field::AO_U, 2));
  c.push_back(row("AO4_U", 102, "63988", "0.115", "0.1", "1.1", Field::AO_U, 4));
  c.push_back(row("AO2_UPN", 102, "63960", "0.09", "0.06", "0.9", Field::AO_UPN, 2));
  c.push_back(row("AO4_UPN", 102, "63990", "0.12", "0.115", "1.1", Field::AO_UPN, 4));
  c.push_back(row("PM", 102, "63757", "0.012", "0", "1"));
  c.push_back(row("PM2", 102, "63758", "0.015", "0", "1.5"));
  c.push_back(row("PD24", 102, "63800", "0", "0", "0.1"));
  c.push_back(row("63817", 102, "63817", "0", "0", "0"));
  c.push_back(row("WIS", 102, "", "0", "0", "0"));
  for (int i = 0; i < 120; ++i) {
    const QByteArray type =
        QStringLiteral("ACC-%1").arg(i * 37 % 997, 3, 10, QLatin1Char('0')).toLatin1();
    c.push_back(row(type.constData(), 0, "K-1", "0", "0", "0"));
  }
  return contents;
}
#endif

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
    store.Open(dir.path(), contents.password);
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
      BerekenVoeding(store, s);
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
    BerekenVoeding(data().store, s);
    benchmark::DoNotOptimize(s);
  }
  state.counters["entries"] = station.count();
}

void BM_Bereken(benchmark::State& state) {
  SysInfo station = stationArg(state);
  BerekenVoeding(data().store, station);
  InfoPanel panel;
  for (auto _ : state) {
    Bereken(data().store, station, panel);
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
    BerekenVoeding(data().store, s);
    Bereken(data().store, s, panel);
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

// Keeps the medians in microseconds, by benchmark name.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> medians;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians[run.run_name.str()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string reps = "--benchmark_repetitions=9";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {reps.data(), aggregates.data()});
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  int powerModules = 0;
  for (const QString& e : data().full.entries())
    powerModules += e == QStringLiteral("PM") || e == QStringLiteral("PM2");
  std::printf(
      "stations: full %d entries (%d power modules), wizard with 350 %d entries, long %d "
      "entries\n",
      data().full.count(), powerModules, data().wizard350.count(), data().long3000.count());
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto full = reporter.medians.find("BM_Both/station:0");
  const auto long3000 = reporter.medians.find("BM_Both/station:2");
  if (full == reporter.medians.end() || long3000 == reporter.medians.end()) return 0;  // filtered
  const double ratio = long3000->second / full->second;
  const bool fast = full->second < 1000.0;
  const bool linear = ratio <= 60.0;
  std::printf("full station, placement and calculation: %.1f us (target under 1000 us) %s\n",
              full->second, fast ? "ok" : "FAILED");
  std::printf("3,000 entries: %.1f us, %.1f times the full station (target at most 60) %s\n",
              long3000->second, ratio, linear ? "ok" : "FAILED");
  return fast && linear ? 0 : 1;
}
