#!/usr/bin/env bash
# Builds the Debian package of the configurator with CPack (dependencies from dpkg-shlibdeps):
#   scripts/package.sh [BUILD_DIR]
# Without a build directory it makes a Release build in build-package. A build directory that is
# configured already (CI's plain build) is brought up to date and packaged as it is. The path of
# the package is the last line printed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$top/build-package}")
bash "$top/scripts/install-deps.sh"
if [ -f "$build/CMakeCache.txt" ]; then
  ninja -C "$build" --quiet
else
  bash "$top/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DTAVRIX_TESTS=OFF
fi
rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B "$build/package" >"$build/cpack.log") ||
  { cat "$build/cpack.log"; exit 1; }
ls "$build"/package/*.deb
