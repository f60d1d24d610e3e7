#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build-fuzz, warnings not errors
# there (the gcc builds hold that line), and runs each for a bounded time, starting from its kept
# inputs (fuzz/corpus/NAME). New inputs go to
# build-fuzz/corpus/NAME, crashing ones to build-fuzz/crashes/NAME; a crash worth keeping goes
# into fuzz/corpus/NAME once it is mended, where the test suite runs it. Not part of the suite.
# Each runs in libFuzzer's fork mode with FUZZ_JOBS processes (1 unless set), going on past a
# crash, an out-of-memory or a timeout, so that one known fault does not end the run.
#   scripts/fuzz.sh [SECONDS_EACH] [TARGET...]     targets: png jpeg datafile
# Besides the project's packages it needs clang and libclang-rt-14-dev (libFuzzer and the
# sanitizers' runtime), which it installs first (scripts/install-deps.sh fuzz).
set -eu
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh fuzz
seconds="${1:-300}"
[ $# -gt 0 ] && shift
targets="${*:-png jpeg datafile}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVRIX_FUZZ=ON -DTAVRIX_SANITIZE=ON -DTAVRIX_TESTS=OFF -DTAVRIX_WERROR=OFF >/dev/null
for t in $targets; do ninja -C build-fuzz -j6 "fuzz/fuzz_$t"; done
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
for t in $targets; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/crashes/$t"
  echo "== $t: $seconds s"
  # A picture whose size claim takes more than 256 MB in one allocation shows as out-of-memory.
  "./build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=256 -timeout=20 \
    -fork="${FUZZ_JOBS:-1}" -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 \
    -artifact_prefix="build-fuzz/crashes/$t/" -print_final_stats=1 \
    "build-fuzz/corpus/$t" "fuzz/corpus/$t" || echo "== $t: stopped at a finding (above)"
done
