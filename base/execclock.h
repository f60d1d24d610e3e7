#pragma once

// The time since this process was started, for the start figures: from the moment the program
// that started it recorded in TAVRIX_EXEC_CLOCK_NS (its CLOCK_MONOTONIC in nanoseconds, taken
// right before the exec), else from the process's start time as the kernel keeps it
// (/proc/self/stat, in clock ticks). Negative when neither can be read.
namespace execclock {

inline constexpr const char* kVariable = "TAVRIX_EXEC_CLOCK_NS";

double millisecondsSinceExec();

}  // namespace execclock
