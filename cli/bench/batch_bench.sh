#!/usr/bin/env bash
# The batch of 200 stations: stations per second on every core this process may use and on one
# core (taskset -c 0), in paired rounds, each round both; the median of each and of the
# per-round ratios. Prints RESULT lines as the other benchmarks do.
#   cli/bench/batch_bench.sh TAVRIX_CLI DATA_FILE [ROUNDS]
set -euo pipefail
cli=$1
data=$2
rounds=${3:-3}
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

seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN {print b - a}'
}
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

: >"$work/all" && : >"$work/one" && : >"$work/ratio"
for _ in $(seq 1 "$rounds"); do
  rm -rf "$work/out"
  all=$(seconds "$cli" batch "$work/stations.tsv" --out "$work/out" --data "$data")
  rm -rf "$work/out"
  one=$(seconds taskset -c 0 "$cli" batch "$work/stations.tsv" --out "$work/out" --data "$data")
  awk -v a="$all" -v o="$one" -v w="$work" 'BEGIN {
    print 200 / a >>(w "/all"); print 200 / o >>(w "/one"); print o / a >>(w "/ratio") }'
done
printf 'RESULT | batch of 200 stations, all %d cores (stations/s) | %.1f | - | info\n' \
  "$(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' | awk -F- '{n += (NF == 2) ? $2 - $1 + 1 : 1} END {print n}')" \
  "$(median <"$work/all")"
printf 'RESULT | batch of 200 stations, one core (stations/s) | %.1f | - | info\n' "$(median <"$work/one")"
printf 'RESULT | batch of 200 stations, all cores / one core (speed-up) | %.2f | - | info\n' \
  "$(median <"$work/ratio")"
