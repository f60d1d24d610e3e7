#include "base/execclock.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace execclock {
namespace {

double nowMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Field 22 of /proc/self/stat, the start in clock ticks after the boot. The command name (field
// 2) is in parentheses and may hold blanks, so the fields are counted from its closing one.
double startFromProcMs() {
  std::FILE* f = std::fopen("/proc/self/stat", "r");
  if (!f) return -1;
  char line[1024] = {};
  const std::size_t n = std::fread(line, 1, sizeof line - 1, f);
  std::fclose(f);
  line[n] = '\0';
  const char* p = std::strrchr(line, ')');
  if (!p) return -1;
  for (int field = 2; field < 22 && p; ++field) p = std::strchr(p + 1, ' ');
  if (!p) return -1;
  const double ticks = std::strtod(p + 1, nullptr);
  return ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

double millisecondsSinceExec() {
  if (const char* given = std::getenv(kVariable); given && *given) {
    char* end = nullptr;
    const unsigned long long ns = std::strtoull(given, &end, 10);
    if (end && *end == '\0') return nowMs(CLOCK_MONOTONIC) - static_cast<double>(ns) / 1e6;
  }
  const double start = startFromProcMs();
  return start < 0 ? -1 : nowMs(CLOCK_BOOTTIME) - start;
}

}  // namespace execclock
