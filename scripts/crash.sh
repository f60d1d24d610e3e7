#!/bin/sh
# The long run of the kill test: the program's windows killed with SIGKILL at random moments,
# 200 times by default, each kill checked (see app/crashtest/crash_test.cpp). Not part of the
# test suite's run; the suite runs a few kills.
#   scripts/crash.sh [KILLS] [SEED]
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
ninja -C build -j6 app_crash_test tavrix-crash-driver
TAVRIX_CRASH_KILLS="${1:-200}" TAVRIX_CRASH_SEED="${2:-$(date +%s)}" \
  ./build/app/crashtest/app_crash_test
