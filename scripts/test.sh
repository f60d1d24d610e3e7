#!/usr/bin/env bash
# Installs what is missing (once), checks the formatting, then builds and runs every test: once
# in a plain build, once under AddressSanitizer and UndefinedBehaviorSanitizer. Compiler warnings
# are errors in both. Benchmarks are built, not run. The plain build is also packaged and the
# package and its installed program checked (scripts/check-package.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$top/scripts/install-deps.sh"
bash "$top/scripts/check-format.sh"

bash "$top/scripts/build.sh" "$top/build-test" -DCMAKE_BUILD_TYPE=Debug -DTAVRIX_WERROR=ON
(cd "$top/build-test" && ctest --output-on-failure --timeout 600 -j "$jobs")
# The Debian package, made from the plain build, and the installed program.
deb=$(bash "$top/scripts/package.sh" "$top/build-test" | tail -1)
bash "$top/scripts/check-package.sh" "$deb" "$top/build-test"

bash "$top/scripts/build.sh" "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DTAVRIX_WERROR=ON \
  -DTAVRIX_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$top/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$top/build-sanitize" && ctest --output-on-failure --timeout 900 -j "$jobs")
