#!/usr/bin/env bash
# The batch of 200 stations: stations per second on every core this process may use and on one
# core (taskset -c 0), in paired rounds, each round both; the median of each and of the
# per-round ratios. Prints RESULT lines as the other benchmarks do. Exits with 1 when a batch
# did not run: no data file, a batch that fails, or one that leaves no station's files.
#   cli/bench/batch_bench.sh TAVRIX_CLI DATA_FILE [ROUNDS]
set -euo pipefail
cli=$1
data=$2
rounds=${3:-3}
if [ ! -f "$data" ]; then
  echo "no data file: $data" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 200 stations of 4 to 40 modules over the six networks.
networks=(Profinet "Modbus TCP" Profibus CANopen DeviceNet EtherCAT)
{
  echo -e "name\tnetwork\tDI_U\tDO_U\tDO_2A\tDO_REL\tAI_U\tAI_I\tAI_UPN\tAO_U\tAO_UPN"
  for i in $(seq 1 200); do
    printf 'Station %d\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\n' "$i" "${networks[$((i % 6))]}" \
      $((8 + i % 120)) $((i % 64)) $((i % 9)) $((i % 5)) $((i % 17)) $((i % 7)) $((i % 3)) \
      $((i % 11)) $((i % 4))
  done
} >"$work/stations.tsv"

# The seconds one batch takes; a batch that fails, or that leaves no summary or fewer than the
# 200 stations' pictures in the output folder, ends the benchmark (a time of no work is no
# figure).
seconds() {
  local start end
  start=$(date +%s.%N)
  if ! "$@" >"$work/batch.log" 2>&1; then
    echo "the batch failed:" >&2
    cat "$work/batch.log" >&2
    return 1
  fi
  end=$(date +%s.%N)
  local made
  made=$(find "$work/out" -type f -name '*.png' 2>/dev/null | wc -l)
  if [ "$made" -lt 200 ] || [ ! -s "$work/out/summary.tsv" ]; then
    echo "the batch left $made pictures and no summary or too few in its output folder" >&2
    return 1
  fi
  awk -v a="$start" -v b="$end" 'BEGIN {print b - a}'
}
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

: >"$work/all" && : >"$work/one" && : >"$work/ratio"
for _ in $(seq 1 "$rounds"); do
  rm -rf "$work/out"
  all=$(seconds "$cli" batch "$work/stations.tsv" --out "$work/out" --data "$data") || exit 1
  rm -rf "$work/out"
  one=$(seconds taskset -c 0 "$cli" batch "$work/stations.tsv" --out "$work/out" --data "$data") ||
    exit 1
  awk -v a="$all" -v o="$one" -v w="$work" 'BEGIN {
    print 200 / a >>(w "/all"); print 200 / o >>(w "/one"); print o / a >>(w "/ratio") }'
done
printf 'RESULT | batch of 200 stations, all %d cores (stations/s) | %.1f | - | info\n' \
  "$(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' | awk -F- '{n += (NF == 2) ? $2 - $1 + 1 : 1} END {print n}')" \
  "$(median <"$work/all")"
printf 'RESULT | batch of 200 stations, one core (stations/s) | %.1f | - | info\n' "$(median <"$work/one")"
printf 'RESULT | batch of 200 stations, all cores / one core (speed-up) | %.2f | - | info\n' \
  "$(median <"$work/ratio")"
