#!/usr/bin/env bash
# The bill of material of a station given by types, from exec: a bus node with 60 modules
# against a bus node with one, in paired rounds (each round both, in turn), the median of each
# and of the per-round ratios. A command that computes the station draws nothing and stores
# each step nowhere, so the 60 modules cost little more than the one. Prints RESULT lines as the
# other benchmarks do; exits with 1 when the target is missed, and when a command fails or
# writes no bill of material (a time of no work is no figure).
#   cli/bench/station_bench.sh TAVRIX_CLI DATA_FILE [ROUNDS]
set -euo pipefail
cli=$1
data=$2
rounds=${3:-21}
if [ ! -f "$data" ]; then
  echo "no data file: $data" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 60 modules of the sample catalogue that need no power module beyond the 64.
sixty=BN-PN
for _ in $(seq 1 20); do sixty+=,DI8,DI4,AI2_U; done
one=BN-PN,DI8

# The milliseconds of one bill of material, from exec to its file written.
milliseconds() {
  local station=$1 start end
  rm -f "$work/bom.csv"
  start=$(date +%s%N)
  if ! "$cli" bom --station "$station" --out "$work/bom.csv" --data "$data" >"$work/bom.log" 2>&1
  then
    echo "the bill of material of $station failed:" >&2
    cat "$work/bom.log" >&2
    return 1
  fi
  end=$(date +%s%N)
  if [ ! -s "$work/bom.csv" ]; then
    echo "the bill of material of $station wrote no file" >&2
    return 1
  fi
  awk -v a="$start" -v b="$end" 'BEGIN {print (b - a) / 1e6}'
}
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# One of each first, unmeasured: the files and the program in the page cache.
milliseconds "$one" >/dev/null || exit 1
milliseconds "$sixty" >/dev/null || exit 1
: >"$work/one" && : >"$work/sixty" && : >"$work/ratio"
for _ in $(seq 1 "$rounds"); do
  a=$(milliseconds "$one") || exit 1
  b=$(milliseconds "$sixty") || exit 1
  echo "$a" >>"$work/one"
  echo "$b" >>"$work/sixty"
  awk -v a="$a" -v b="$b" 'BEGIN {print b / a}' >>"$work/ratio"
done
ratio=$(median <"$work/ratio")
printf 'RESULT | tavrix-cli bom --station, 1 module, from exec (ms) | %.1f | - | INFO\n' \
  "$(median <"$work/one")"
printf 'RESULT | tavrix-cli bom --station, 60 modules, from exec (ms) | %.1f | - | INFO\n' \
  "$(median <"$work/sixty")"
pass=$(awk -v r="$ratio" 'BEGIN {print (r <= 2.0) ? "PASS" : "MISS"}')
printf 'RESULT | tavrix-cli bom --station, 60 modules / 1 module | %.2f | <= 2.0 | %s\n' \
  "$ratio" "$pass"
[ "$pass" = PASS ]
