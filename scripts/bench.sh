#!/usr/bin/env bash
# Builds Release (in build-release) and runs every benchmark program, then prints one table of
# their figures against their targets (the RESULT lines each program prints), the peak memory of
# the program with a full station among them (app_peak_memory).
#   scripts/bench.sh            all benchmarks
#   JOBS=4 scripts/bench.sh     fewer build jobs
#   BENCH_DISPLAY=:57 scripts/bench.sh   the start from exec and the peak memory on that X display
#                                        (Xvfb with a window manager); without it the start from
#                                        exec runs on an Xvfb with openbox of its own, started only
#                                        when that benchmark runs, on a free display from :50 up
#   BENCH_ONLY="start-x memory" scripts/bench.sh   only the benchmarks named (as in the table's
#                                        log names: picture startup start-x railband memory
#                                        memory-x calc store data cli)
#   BENCH_CPUS=0,1 scripts/bench.sh      the benchmarks (not the build) on those cores alone, as
#                                        on a small machine: the decoding pool sizes itself to them
# Exits with 1 when a target is missed.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-release"
jobs=${JOBS:-6}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 2
ninja -C "$build" -j "$jobs" picture_bench app_startup_bench app_peak_memory calc_bench store_bench \
  data_bench make-catalogue tavrix-cli app_railband_bench Tavrix_conf app_start_exec_bench \
  app_start_reference \
  >/dev/null || { ninja -C "$build" -j "$jobs"; exit 2; }

logs=$(mktemp -d)
own_x=()
cleanup() {
  for pid in "${own_x[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$logs"
}
trap cleanup EXIT
missed=0
pin=()
[ -n "${BENCH_CPUS:-}" ] && pin=(taskset -c "$BENCH_CPUS")
# Whether the benchmark of that name is to run (BENCH_ONLY).
wanted() {
  [ -z "${BENCH_ONLY:-}" ] || [[ " $BENCH_ONLY " == *" $1 "* ]]
}
run() {
  local name=$1
  shift
  wanted "$name" || return 0
  echo "running $name ..." >&2
  "${pin[@]}" "$@" >"$logs/$name.log" 2>&1 || missed=1
}
run picture "$build/picture/bench/picture_bench"
run startup "$build/app/bench/app_startup_bench"
run railband "$build/app/bench/app_railband_bench"
# The sample data file with a bus node and 64 modules in the working configuration, for the
# peak memory of the program.
"$build/data/make-catalogue" "$logs/Tavrix.dat" >/dev/null || exit 2
{
  echo "PRAGMA key='72908'; PRAGMA cipher_compatibility = 3;"
  printf "UPDATE SysSetup SET BN = 'BN-PN'"
  types=(DI8 DO8 AI4_U AO4_U DI4 DO4 AI2_TC DO2_REL230)
  for i in $(seq 1 64); do printf ", pos%d = '%s'" "$i" "${types[$(((i - 1) % 8))]}"; done
  echo ";"
} >"$logs/station.sql"
sqlcipher "$logs/Tavrix.dat" <"$logs/station.sql" >/dev/null || exit 2
run memory "$build/app/bench/app_peak_memory" "$logs"
# With BENCH_DISPLAY set to an X display (Xvfb with a window manager), the peak once more on the
# window system itself, from a fresh data file: the program's own platform, as users run it.
if [ -n "${BENCH_DISPLAY:-}" ]; then
  mkdir -p "$logs/x" && "$build/data/make-catalogue" "$logs/x/Tavrix.dat" >/dev/null || exit 2
  sqlcipher "$logs/x/Tavrix.dat" <"$logs/station.sql" >/dev/null || exit 2
  DISPLAY=$BENCH_DISPLAY run memory-x "$build/app/bench/app_peak_memory" "$logs/x" -platform xcb
fi
# An Xvfb of our own on the first free display from :50 to :99 (no socket and no lock file
# there, and Xvfb itself taking it: two runs at once take two displays); prints the display.
own_display() {
  local n pid
  for n in $(seq 50 99); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    "${pin[@]}" Xvfb ":$n" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
      own_x+=("$pid")
      echo ":$n"
      return 0
    fi
    kill "$pid" 2>/dev/null
  done
  return 1
}
# The start from exec to the first drawn full station, on the X display given, else on an Xvfb
# with openbox of its own (on the cores of the benchmarks, as on a small machine); no display
# at all when that benchmark does not run.
start_display=${BENCH_DISPLAY:-}
if wanted start-x && [ -z "$start_display" ]; then
  own_display >"$logs/display" && start_display=$(cat "$logs/display")
  if [ -n "$start_display" ]; then
    echo "Xvfb on $start_display for start-x" >&2
    DISPLAY=$start_display "${pin[@]}" openbox >/dev/null 2>&1 &
    own_x+=($!)
    sleep 1
  fi
fi
if ! wanted start-x; then
  :
elif [ -n "$start_display" ]; then
  mkdir -p "$logs/start" && "$build/data/make-catalogue" "$logs/start/Tavrix.dat" >/dev/null || exit 2
  sqlcipher "$logs/start/Tavrix.dat" <"$logs/station.sql" >/dev/null || exit 2
  DISPLAY=$start_display run start-x "$build/app/bench/app_start_exec_bench" \
    "$build/app/Tavrix_conf" "$build/app/bench/app_start_reference" "$logs/start"
else
  echo "no X display for the start from exec (Xvfb did not start)" >&2
  missed=1
fi
run calc "$build/calc/bench/calc_bench"
run store "$build/store/bench/store_bench"
run data "$build/data/data_bench"
mkdir -p "$logs/cli" && "$build/data/make-catalogue" "$logs/cli/Tavrix.dat" >/dev/null || exit 2
run cli bash "$top/cli/bench/batch_bench.sh" "$build/cli/tavrix-cli" "$logs/cli/Tavrix.dat"

{
  echo "measure|figure|target|"
  echo "---|---|---|---"
  for name in picture startup start-x railband memory memory-x calc store data cli; do
    [ -f "$logs/$name.log" ] && cat "$logs/$name.log"
  done | sed 's/\x1b\[[0-9;]*m//g' |
    sed -n 's/^RESULT | \(.*\) | \(.*\) | \(.*\) | \(.*\)$/\1|\2|\3|\4/p'
} | column -t -s '|'
echo "(cores: $("${pin[@]}" nproc) of $(nproc --all), load average: $(cut -d' ' -f1-3 /proc/loadavg))"
exit $missed
