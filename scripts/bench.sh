#!/usr/bin/env bash
# Builds Release (in build-release) and runs every benchmark program, then prints one table of
# their figures against their targets (the RESULT lines each program prints), and the peak
# memory of the start benchmark, which starts the whole window on a full station.
#   scripts/bench.sh            all benchmarks
#   JOBS=4 scripts/bench.sh     fewer build jobs
# Exits with 1 when a target is missed.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-release"
jobs=${JOBS:-6}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 2
ninja -C "$build" -j "$jobs" picture_bench app_startup_bench calc_bench store_bench data_bench \
  >/dev/null || { ninja -C "$build" -j "$jobs"; exit 2; }

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
missed=0
run() {
  local name=$1
  shift
  echo "running $name ..." >&2
  "$@" >"$logs/$name.log" 2>&1 || missed=1
}
run picture "$build/picture/bench/picture_bench"
# The start benchmark under /usr/bin/time, for the peak memory (maximum resident set size) of a
# process that has started the window on the full station 31 times and drawn it each time.
run startup /usr/bin/time -v "$build/app/bench/app_startup_bench"
run calc "$build/calc/bench/calc_bench"
run store "$build/store/bench/store_bench"
run data "$build/data/data_bench"

peak_kb=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$logs/startup.log")
peak_row=""
if [ -n "$peak_kb" ]; then
  peak_mb=$(awk -v k="$peak_kb" 'BEGIN { printf "%.1f", k / 1024 }')
  verdict=$(awk -v k="$peak_kb" 'BEGIN { print (k / 1024 <= 100) ? "PASS" : "MISS" }')
  [ "$verdict" = PASS ] || missed=1
  peak_row="peak memory of the program with a full station (start benchmark), MB|$peak_mb|<= 100|$verdict"
fi
{
  echo "measure|figure|target|"
  echo "---|---|---|---"
  cat "$logs"/*.log | sed 's/\x1b\[[0-9;]*m//g' |
    sed -n 's/^RESULT | \(.*\) | \(.*\) | \(.*\) | \(.*\)$/\1|\2|\3|\4/p'
  [ -z "$peak_row" ] || echo "$peak_row"
} | column -t -s '|'
echo "(cores: $(nproc), load average: $(cut -d' ' -f1-3 /proc/loadavg))"
exit $missed
