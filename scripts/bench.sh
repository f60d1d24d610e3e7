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
#                                        memory-x calc store data cli cli-station)
#   BENCH_CPUS=0,1 scripts/bench.sh      the benchmarks (not the build) on those cores alone, as
#                                        on a small machine: the decoding pool sizes itself to them
#   BENCH_ARTICLES=1000 scripts/bench.sh the large catalogue with that many articles beyond the
#                                        sample (5,000 unless told)
# A firm's large catalogue, the sample's folder and 5,000 articles with pictures more
# (data/bench/large_catalogue.sh), is built with tavrix-catalogue (its time reported), and the
# start from exec, the open and the peak memory are measured with it against the sample (log
# names large-build, memory-large; the start in start-x, the open in store).
# Exits with 1 when a target is missed or a benchmark's work did not happen.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-release"
jobs=${JOBS:-6}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 2
ninja -C "$build" -j "$jobs" picture_bench app_startup_bench app_peak_memory calc_bench store_bench \
  data_bench make-catalogue tavrix-cli app_railband_bench Tavrix_conf app_start_exec_bench \
  app_start_reference tavrix-catalogue sample_catalogue \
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

# The large catalogue: its folder, its build (timed), the same station in it.
large=
if [ -z "${BENCH_ONLY:-}" ] || [[ " $BENCH_ONLY " == *" start-x "* ]] ||
  [[ " $BENCH_ONLY " == *" memory-large "* ]] || [[ " $BENCH_ONLY " == *" large-build "* ]] ||
  [[ " $BENCH_ONLY " == *" store "* ]]; then
  echo "building the large catalogue ..." >&2
  bash "$top/data/bench/large_catalogue.sh" "$build/data/sample-catalogue" "$logs/large-folder" \
    "${BENCH_ARTICLES:-5000}" >/dev/null || exit 2
  printf '72908\n' >"$logs/password"
  mkdir -p "$logs/large"
  start_ns=$(date +%s%N)
  "${pin[@]}" "$build/tools/catalogue/tavrix-catalogue" build "$logs/large-folder" \
    "$logs/large/Tavrix.dat" --password-file "$logs/password" >"$logs/large-build.txt" 2>&1 || {
    cat "$logs/large-build.txt" >&2
    exit 2
  }
  end_ns=$(date +%s%N)
  sqlcipher "$logs/large/Tavrix.dat" <"$logs/station.sql" >/dev/null || exit 2
  large="$logs/large"
  rows=$(($(wc -l <"$logs/large-folder/catalogue.tsv") - 1))
  printf 'RESULT | tavrix-catalogue build of the sample + %d articles (%d rows, %d MB), s | %.2f | - | INFO\n' \
    "${BENCH_ARTICLES:-5000}" "$rows" "$(($(stat -c %s "$large/Tavrix.dat") / 1000000))" \
    "$(awk -v a="$start_ns" -v b="$end_ns" 'BEGIN {print (b - a) / 1e9}')" >"$logs/large-build.log"
  rm -rf "$logs/large-folder"
  # With the large catalogue the target is the difference to the sample's peak (below), not the
  # program's own 90 MiB: its exit for a missed peak counts for nothing, one for work not done
  # (2) does.
  if wanted memory-large; then
    echo "running memory-large ..." >&2
    "${pin[@]}" "$build/app/bench/app_peak_memory" "$large" >"$logs/memory-large.log" 2>&1
    [ $? -le 1 ] || missed=1
  fi
  if [ -f "$logs/memory-large.log" ]; then
    sed -i -e 's/ with a full station (/ with a full station and the large catalogue (/' \
      -e '/^RESULT | peak memory/s/| [^|]* | [A-Z]*$/| - | INFO/' "$logs/memory-large.log"
    if [ -f "$logs/memory.log" ]; then
      peak() { sed -n 's/^RESULT | peak memory.* | \([0-9.]*\) | .*/\1/p' "$1" | head -1; }
      small_peak=$(peak "$logs/memory.log")
      large_peak=$(peak "$logs/memory-large.log")
      if [ -n "$small_peak" ] && [ -n "$large_peak" ]; then
        awk -v s="$small_peak" -v l="$large_peak" 'BEGIN {
          d = l - s; printf "RESULT | peak memory with the large catalogue - with the sample, MiB | %.1f | <= 10.0 | %s\n", d, (d <= 10 ? "PASS" : "MISS") }' >>"$logs/memory-large.log"
        awk -v s="$small_peak" -v l="$large_peak" 'BEGIN { exit !(l - s <= 10) }' || missed=1
      else
        missed=1
      fi
    fi
  fi
fi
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
    "$build/app/Tavrix_conf" "$build/app/bench/app_start_reference" "$logs/start" 21 $large
else
  echo "no X display for the start from exec (Xvfb did not start)" >&2
  missed=1
fi
run calc "$build/calc/bench/calc_bench"
run store "$build/store/bench/store_bench" ${large:+"--large=$large"}
run data "$build/data/data_bench"
mkdir -p "$logs/cli" && "$build/data/make-catalogue" "$logs/cli/Tavrix.dat" >/dev/null || exit 2
run cli bash "$top/cli/bench/batch_bench.sh" "$build/cli/tavrix-cli" "$logs/cli/Tavrix.dat"
run cli-station bash "$top/cli/bench/station_bench.sh" "$build/cli/tavrix-cli" "$logs/cli/Tavrix.dat"

{
  echo "measure|figure|target|"
  echo "---|---|---|---"
  for name in picture startup start-x railband memory memory-x memory-large large-build calc store \
    data cli cli-station; do
    [ -f "$logs/$name.log" ] && cat "$logs/$name.log"
  done | sed 's/\x1b\[[0-9;]*m//g' |
    sed -n 's/^RESULT | \(.*\) | \(.*\) | \(.*\) | \(.*\)$/\1|\2|\3|\4/p'
} | column -t -s '|'
echo "(cores: $("${pin[@]}" nproc) of $(nproc --all), load average: $(cut -d' ' -f1-3 /proc/loadavg))"
exit $missed
