#!/usr/bin/env bash
# Configures and builds into a build directory. Installing the packages is the caller's first
# step (scripts/install-deps.sh), done once, not on every build.
#   scripts/build.sh BUILD_DIR [extra cmake arguments...]
# A failing build prints its error once and exits non-zero.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
shift || true
cmake -S "$top" -B "$build" -G Ninja "$@" >/dev/null
ninja -C "$build" --quiet
