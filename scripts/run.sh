#!/usr/bin/env bash
# Installs, builds and starts the configurator in the work directory build/work, which holds the
# data file Tavrix.dat. The data file is generated from the sample catalogue only when none is
# there, so the station you left is there again at the next start.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
bash "$top/scripts/install-deps.sh"
# Only what starting needs: the program (with its help page) and the data file generator, not
# the tests and benchmarks (scripts/test.sh builds those).
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build" --quiet Tavrix_conf make-catalogue
work=$build/work
mkdir -p "$work"
[ -f "$work/Tavrix.dat" ] || "$build/data/make-catalogue" "$work/Tavrix.dat"
cp "$build/data/help.html" "$work/help.html"
[ -f "$top/data/help/help.mht" ] && cp "$top/data/help/help.mht" "$work/help.mht"
cd "$work"
exec "$build/app/Tavrix_conf"
