#pragma once

// What every benchmark program shares: paired rounds and one line per figure.
//
// A ratio of two timings is only honest when both sides meet the same state of the machine, so
// it is measured in paired rounds: every round runs each side once, in turn, and the figure is
// the median of the per-round ratios (and of the per-round times), over at least 21 rounds.
//
// Every figure is printed as one line
//   RESULT | measure | figure | target | PASS, MISS or INFO
// which scripts/bench.sh gathers from all benchmark programs into one table.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace benchreport {

inline constexpr int kMinRounds = 21;

inline double medianOf(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <typename F>
double milliseconds(F&& work) {
  const auto t0 = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Sides timed in paired rounds, in the order they were added, then the medians.
class PairedRounds {
 public:
  // work is timed; after, when given, runs untimed right after it (to undo what work did).
  void side(std::string name, std::function<void()> work, std::function<void()> after = {}) {
    sides_.push_back({std::move(name), std::move(work), std::move(after)});
  }
  void run(int rounds) {
    rounds = std::max(rounds, kMinRounds);
    for (int r = 0; r < rounds; ++r)
      for (Side& s : sides_) {
        times_[s.name].push_back(milliseconds(s.work));
        if (s.after) s.after();
      }
  }
  // The time the side's work took in the round that ran last.
  double last(const std::string& name) const { return times_.at(name).back(); }
  // A time measured within a side's work (a part of it), kept under a name of its own, one for
  // every round, as the sides' times are: for its median and its ratios.
  void note(const std::string& name, double ms) { times_[name].push_back(ms); }
  int rounds() const {
    return times_.empty() ? 0 : static_cast<int>(times_.begin()->second.size());
  }
  // The median time of a side, in milliseconds.
  double median(const std::string& name) const { return medianOf(times_.at(name)); }
  // The time of a side below which the fraction q of its rounds fall (0 the fastest, 1 the
  // slowest), in milliseconds: for the spread of a time.
  double quantile(const std::string& name, double q) const {
    std::vector<double> v = times_.at(name);
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(at, v.size() - 1)];
  }
  // The median over the rounds of (sum of the numerator sides) / (sum of the denominator sides).
  double ratioOfSums(const std::vector<std::string>& numerator,
                     const std::vector<std::string>& denominator) const {
    std::vector<double> per;
    for (int r = 0; r < rounds(); ++r) {
      double a = 0, b = 0;
      for (const std::string& n : numerator) a += times_.at(n)[static_cast<std::size_t>(r)];
      for (const std::string& d : denominator) b += times_.at(d)[static_cast<std::size_t>(r)];
      per.push_back(b > 0 ? a / b : 0);
    }
    return medianOf(per);
  }
  double ratio(const std::string& numerator, const std::string& denominator) const {
    return ratioOfSums({numerator}, {denominator});
  }

 private:
  struct Side {
    std::string name;
    std::function<void()> work;
    std::function<void()> after;
  };
  std::vector<Side> sides_;
  std::map<std::string, std::vector<double>> times_;
};

// One figure against its target (at most target); answers whether it holds.
inline bool result(const std::string& measure, double figure, double target,
                   const char* format = "%.3f") {
  char f[64], t[64];
  std::snprintf(f, sizeof f, format, figure);
  std::snprintf(t, sizeof t, format, target);
  const bool pass = figure <= target;
  std::printf("RESULT | %s | %s | <= %s | %s\n", measure.c_str(), f, t, pass ? "PASS" : "MISS");
  std::fflush(stdout);
  return pass;
}

// A figure with its spread, for information: the median and the range of the middle half of the
// rounds, and the slowest.
inline void spread(const std::string& measure, const PairedRounds& rounds,
                   const std::string& side) {
  std::printf("RESULT | %s | %.2f (%.2f-%.2f, max %.2f) | - | INFO\n", measure.c_str(),
              rounds.median(side), rounds.quantile(side, 0.25), rounds.quantile(side, 0.75),
              rounds.quantile(side, 1.0));
  std::fflush(stdout);
}

// A figure shown for information, without a target.
inline void info(const std::string& measure, double figure, const char* format = "%.3f") {
  char f[64];
  std::snprintf(f, sizeof f, format, figure);
  std::printf("RESULT | %s | %s | - | INFO\n", measure.c_str(), f);
  std::fflush(stdout);
}

}  // namespace benchreport
