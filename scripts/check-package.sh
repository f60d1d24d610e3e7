#!/usr/bin/env bash
# Checks the Debian package and the installed program:
#   scripts/check-package.sh PACKAGE BUILD_DIR
# The package: its file list, the menu entry (desktop-file-validate), the metainfo (appstreamcli),
# no lintian error. The installation: `cmake --install` of BUILD_DIR into a DESTDIR, whose
# program is started offscreen from a home without any data file, worked by the robot user of
# app/tests/startrobot.cpp: the data file is seeded, a station added and stored, the CSV bill of
# material written beside it, and a second start finds the station; a start with neither data file names both places; the arguments answer
# without a window. A BUILD_DIR without the tests (scripts/package.sh's build-package) has no
# robot user: it is then compiled into the temporary folder, with g++ and Qt's development files.
set -euo pipefail
deb=$(realpath "$1")
build=$(realpath "$2")
id=com.example.Velta.TavrixConfigurator
robot=$build/app/tests/libtavrix_start_robot.so
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

# The file list.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$tmp/files"
for f in /usr/bin/tavrix-configurator /usr/bin/tavrix-make-catalogue /usr/bin/tavrix-cli \
  /usr/bin/tavrix-catalogue \
  /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/$id.svg \
  /usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
  /usr/share/man/man1/tavrix-configurator.1.gz /usr/share/man/man1/tavrix-make-catalogue.1.gz \
  /usr/share/man/man1/tavrix-cli.1.gz /usr/share/man/man1/tavrix-catalogue.1.gz \
  /usr/share/tavrix-configurator/Tavrix.dat /usr/share/tavrix-configurator/help.html \
  /usr/share/tavrix-configurator/help.mht \
  /usr/share/doc/tavrix-configurator/copyright /usr/share/doc/tavrix-configurator/changelog.gz; do
  grep -qx "$f" "$tmp/files" || fail "the package lacks $f"
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no Qt in Depends"

# The menu entry, the metainfo and lintian.
dpkg-deb -x "$deb" "$tmp/deb"
desktop-file-validate "$tmp/deb/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$tmp/deb/usr/share/metainfo/$id.metainfo.xml" >"$tmp/as.log" ||
  { cat "$tmp/as.log"; fail "metainfo not valid"; }
lintian --fail-on error "$deb" >"$tmp/lintian.log" 2>&1 ||
  { cat "$tmp/lintian.log"; fail "lintian errors"; }

# The installation into a DESTDIR, and its program started as a user would from the menu.
DESTDIR=$tmp/root cmake --install "$build" --prefix /usr >/dev/null
program=$tmp/root/usr/bin/tavrix-configurator
if [ ! -f "$robot" ]; then
  # The robot links Qt alone, not the program; it is built as the tests' build builds it.
  echo "check-package: no robot user in $build (a build without the tests); compiling one" >&2
  robot=$tmp/libtavrix_start_robot.so
  # shellcheck disable=SC2046 # pkg-config's flags are words
  g++ -std=c++20 -O1 -shared -fPIC -DQT_NO_CAST_FROM_ASCII -DQT_NO_KEYWORDS \
    $(pkg-config --cflags Qt6Widgets) "$(dirname "$0")/../app/tests/startrobot.cpp" \
    -o "$robot" $(pkg-config --libs Qt6Widgets) ||
    fail "the robot user could not be compiled (g++ and qt6-base-dev: scripts/install-deps.sh)"
fi
# start HOME MODE: the installed program in HOME, nothing of the user's environment around it
start() {
  local home=$1 mode=$2 prog=${3:-$program}
  mkdir -p "$home"
  (cd "$home" && env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_DIRS="$tmp/no-data" \
    XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=offscreen LD_PRELOAD="$robot" \
    TAVRIX_ROBOT="$mode" TAVRIX_ROBOT_LOG="$home/robot.log" timeout 60 "$prog" \
    >"$home/out.log" 2>&1) || { cat "$home/out.log" "$home/robot.log"; fail "$mode run failed"; }
}
mkdir -p "$tmp/runtime" && chmod 700 "$tmp/runtime"
home=$tmp/home
data=$home/.local/share/Velta/Tavrix
installed=$tmp/root/usr/share/tavrix-configurator/Tavrix.dat
start "$home" add
[ -f "$data/Tavrix.dat" ] || fail "the data file was not seeded into $data"
[ -f "$data/Tavrix.csv" ] || { cat "$home/robot.log"; fail "the CSV did not land in $data"; }
cmp -s "$data/Tavrix.dat" "$installed" && fail "the station was not stored in the user's copy"
cmp -s "$installed" "$build/data/Tavrix.dat" || fail "the installed data file was written"
grep '^panel: ' "$home/robot.log" >"$tmp/added"
grep -qx 'panel: Number_off_Modules | 1' "$tmp/added" ||
  { cat "$home/robot.log"; fail "the bus node was not added"; }
grep -q '^message: The file' "$home/robot.log" && fail "the first start missed its data file"
mv "$home/robot.log" "$tmp/first.log"
start "$home" look
grep '^panel: ' "$home/robot.log" >"$tmp/found"
cmp -s "$tmp/added" "$tmp/found" ||
  { diff "$tmp/added" "$tmp/found"; fail "the second start did not find the station"; }

# The installed command line on the user's data file: the station the program stored.
(cd "$home" && env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$tmp/runtime" \
  "$tmp/root/usr/bin/tavrix-cli" panel --data "$data/Tavrix.dat" >"$tmp/cli-panel") ||
  fail "the installed tavrix-cli failed"
grep -qxP 'INFlist\tNumber_off_Modules\t1' "$tmp/cli-panel" ||
  { cat "$tmp/cli-panel"; fail "tavrix-cli did not read the stored station"; }

# Neither data file: a program with no installed data beside it, in an empty home.
mkdir -p "$tmp/lonely/bin" && cp "$program" "$tmp/lonely/bin/"
start "$tmp/empty" look "$tmp/lonely/bin/tavrix-configurator"
grep -q "^message: The file \"Tavrix.dat\" is missing!" "$tmp/empty/robot.log" ||
  { cat "$tmp/empty/robot.log"; fail "no missing-file message"; }
for place in "$tmp/empty" "$tmp/empty/.local/share/Velta/Tavrix"; do
  grep -qxF "$place" "$tmp/empty/robot.log" || { cat "$tmp/empty/robot.log"; fail "$place not named"; }
done

# The arguments of the installed program.
bash "$(dirname "$0")/../app/tests/commandline_run.sh" "$program" >/dev/null
echo "package: ok ($(du -k "$deb" | cut -f1) KiB, $(grep -vc '/$' "$tmp/files") files)"
