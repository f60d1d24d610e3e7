#!/usr/bin/env bash
# A firm's large catalogue as a catalogue folder: the sample folder and COUNT articles more (5,000
# unless told), each a row of its own with a picture and a wiring picture, made from the sample's
# slice modules in turn (type "X" + the number and the module's type, an article number of its
# own, the module's widths, channels and picture files: the data file holds them once a row). With --tree the articles are also
# nodes of the catalogue tree, in groups of 100. For the benchmarks of a catalogue of any size;
# tavrix-catalogue builds the data file from it.
#   data/bench/large_catalogue.sh SAMPLE_FOLDER OUT_FOLDER [COUNT] [--tree]
set -euo pipefail
sample=$1
out=$2
count=${3:-5000}
tree=${4:-}
if [ ! -f "$sample/catalogue.tsv" ]; then
  echo "no catalogue folder at $sample" >&2
  exit 1
fi
rm -rf "$out"
cp -r "$sample" "$out"
# The slice modules of the sample (102 pixels wide, with a picture), the background tile aside.
awk -F'\t' 'NR > 1 && $2 == 102 && $1 != "WIS" && $3 != "" && $4 != ""' "$sample/catalogue.tsv" \
  >"$out/.slices"
if [ ! -s "$out/.slices" ]; then
  echo "the sample folder has no slice module to make articles of" >&2
  exit 1
fi
awk -F'\t' -v OFS='\t' -v n="$count" -v dir="$out" '
  { slice[NR] = $0 }
  END {
    for (i = 1; i <= n; i++) {
      nf = split(slice[(i - 1) % NR + 1], f, "\t")
      type = sprintf("X%05d-%s", i, f[1])
      f[1] = type
      f[5] = 900000 + i
      f[6] = sprintf("VX-%05d", i)
      f[7] = substr("Firm article " i ": " f[7], 1, 100)
      line = f[1]
      for (k = 2; k <= nf; k++) line = line OFS f[k]
      print line >> (dir "/catalogue.tsv")
      if (tree != "")
        printf "Firm articles %03d\t%s Firm article %d\n", int((i - 1) / 100) + 1, type, i >> (dir "/tree.tsv")
    }
  }' tree="$tree" "$out/.slices"
rm -f "$out/.slices"
