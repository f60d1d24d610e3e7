#!/usr/bin/env bash
# The source folders whose texts the user sees, as lupdate reads them (tests, benchmarks and
# tools of the build excluded): one path a line, relative to the top of the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
find app base bom calc channels cli configs document editing panel store wizards \
  \( -name tests -o -name bench -o -name crashtest \) -prune -o \
  \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort
