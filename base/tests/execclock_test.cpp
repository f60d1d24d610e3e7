// The time since the process started: from the starter's clock where it gave one, else from
// the kernel's start time of the process.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdlib>
#include <ctime>

#include "base/execclock.h"

namespace {

qint64 monotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return qint64{t.tv_sec} * 1000000000 + t.tv_nsec;
}

}  // namespace

TEST(ExecClock, ReadsTheStartersClockElseTheKernels) {
  const double kernel = [] {
    unsetenv(execclock::kVariable);
    return execclock::millisecondsSinceExec();
  }();
  // This process has run for a moment, not for a day.
  EXPECT_GE(kernel, 0);
  EXPECT_LT(kernel, 24 * 3600 * 1000.0);

  const struct {
    const char* name;
    QByteArray value;
    double atLeast, below;
  } cases[] = {
      {"five seconds ago", QByteArray::number(monotonicNs() - 5000000000), 5000, 5000 + 60000},
      {"just now", QByteArray::number(monotonicNs()), 0, 60000},
      {"not a number: the kernel's", "12x4", kernel, kernel + 60000},
      {"empty: the kernel's", "", kernel, kernel + 60000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setenv(execclock::kVariable, c.value.constData(), 1);
    const double ms = execclock::millisecondsSinceExec();
    EXPECT_GE(ms, c.atLeast);
    EXPECT_LT(ms, c.below);
  }
  unsetenv(execclock::kVariable);
}
