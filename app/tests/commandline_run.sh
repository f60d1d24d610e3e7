#!/usr/bin/env bash
# The real program with arguments answers without a display: started with the X11 platform and
# no DISPLAY, any attempt at a window would fail.
#   commandline_run.sh PROGRAM
set -uo pipefail
program=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" >"$tmp/out" 2>"$tmp/err"; }

run --help; code=$?
[ $code -eq 0 ] || fail "--help exits with $code: $(cat "$tmp/err")"
head -1 "$tmp/out" | grep -qx 'usage: tavrix-configurator \[--help | --version\]' || fail "--help: $(cat "$tmp/out")"
[ -s "$tmp/err" ] && fail "--help wrote to stderr: $(cat "$tmp/err")"

run --version; code=$?
[ $code -eq 0 ] || fail "--version exits with $code"
grep -qx 'tavrix-configurator [0-9.]*' "$tmp/out" || fail "--version: $(cat "$tmp/out")"

for bad in --bogus -platform; do
  run "$bad"; code=$?
  [ $code -eq 2 ] || fail "$bad exits with $code"
  [ -s "$tmp/out" ] && fail "$bad wrote to stdout"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "$bad: not one line on stderr: $(cat "$tmp/err")"
  grep -q "usage: tavrix-configurator" "$tmp/err" || fail "$bad: no usage: $(cat "$tmp/err")"
done
# Qt's own options beside ours.
run -style fusion -reverse --version; code=$?
[ $code -eq 0 ] || fail "-style fusion -reverse --version exits with $code: $(cat "$tmp/err")"
grep -qx 'tavrix-configurator [0-9.]*' "$tmp/out" || fail "--version with Qt options: $(cat "$tmp/out")"
echo "command line: ok"
