#!/usr/bin/env bash
# Installs, builds and starts the configurator in the work directory build/work, which holds the
# data file Tavrix.dat. The data file is generated from the sample catalogue only when none is
# there, so the station you left is there again at the next start.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
work=$build/work
mkdir -p "$work"
[ -f "$work/Tavrix.dat" ] || "$build/data/make-catalogue" "$work/Tavrix.dat"
[ -f "$top/data/help/help.mht" ] && cp "$top/data/help/help.mht" "$work/help.mht"
cd "$work"
exec "$build/app/Tavrix_conf"
