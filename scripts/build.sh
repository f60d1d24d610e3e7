#!/usr/bin/env bash
# Installs what is missing, then configures and builds into a build directory.
#   scripts/build.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
shift || true
bash "$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -G Ninja "$@" >/dev/null
ninja -C "$build" --quiet 2>/dev/null || ninja -C "$build"
