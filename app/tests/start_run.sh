#!/usr/bin/env bash
# The real program's start as a user meets it, its data work begun before its application
# object: the robot user (startrobot.cpp) answers every box and logs its text. With a good data
# file the disclaimer comes first, then the station's info panel; with no data file, with a
# wrong password, the disclaimer first, then the start's message; in German the messages are
# German (the data work then waits for the translations).
#   start_run.sh PROGRAM ROBOT MAKE_CATALOGUE
set -uo pipefail
program=$1
robot=$2
make_catalogue=$3
# A sanitized build's runtime comes first among the preloaded libraries.
asan=$(ldd "$program" | awk '/libasan/ {print $3}')
preload=${asan:+$asan:}$robot
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$tmp/log" ] && cat "$tmp/log"
  exit 1
}
disclaimer='message: The Velta Tavrix configurator is a standalone edition.'
missing='message: The file "Tavrix.dat" is missing!'

# One start in the work directory given, with the password given (none: the default), in the
# language given; the robot's log in $tmp/log.
start() {
  local work=$1 password=$2 language=$3
  rm -rf "$tmp/config" "$tmp/data" "$tmp/log"
  mkdir -p "$tmp/config/Velta" "$tmp/data"
  [ -n "$password" ] && printf 'DatabasePassword=%s\n' "$password" >"$tmp/config/Velta/Tavrix.conf"
  (cd "$work" && env -u LC_ALL -u LC_MESSAGES LANG=C LANGUAGE="$language" \
    QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
    XDG_DATA_DIRS="$tmp/data" TAVRIX_ROBOT=look TAVRIX_ROBOT_LOG="$tmp/log" \
    timeout 60 env LD_PRELOAD="$preload" "$program" >"$tmp/out" 2>&1) ||
    fail "the start in $work ended with $?: $(cat "$tmp/out")"
  [ -f "$tmp/log" ] || fail "no robot log"
}
# The line number of the first line of the log that begins with the text.
line_of() { grep -nF -m1 -- "$1" "$tmp/log" | cut -d: -f1; }

mkdir -p "$tmp/good" "$tmp/empty"
"$make_catalogue" "$tmp/good/Tavrix.dat" >/dev/null || fail "make-catalogue"

start "$tmp/good" "" en
[ "$(line_of 'message: ')" = 1 ] && [ "$(line_of "$disclaimer")" = 1 ] ||
  fail "a good file: the disclaimer is not the first box"
[ "$(grep -c '^message: ' "$tmp/log")" -eq 1 ] || fail "a good file: a box beyond the disclaimer"
grep -q '^panel: ' "$tmp/log" || fail "a good file: no info panel"
grep -qx 'closing' "$tmp/log" || fail "a good file: the robot did not close the window"

start "$tmp/empty" "" en
[ "$(line_of "$disclaimer")" = 1 ] || fail "no file: the disclaimer is not the first box"
n=$(line_of "$missing")
[ -n "$n" ] && [ "$n" -gt 1 ] || fail "no file: no missing-file message after the disclaimer"
[ -e "$tmp/empty/Tavrix.dat" ] && fail "no file: a data file was made"

start "$tmp/good" "another" en
[ "$(line_of "$disclaimer")" = 1 ] || fail "a wrong password: the disclaimer is not the first box"
[ "$(grep -c '^message: ' "$tmp/log")" -eq 2 ] ||
  fail "a wrong password: not one message after the disclaimer"
grep -q '^panel: ' "$tmp/log" || fail "a wrong password: no info panel"

start "$tmp/empty" "" de
grep -qF "$disclaimer" "$tmp/log" && fail "German: the disclaimer is in English"
grep -qF 'message: Die Datei "Tavrix.dat" fehlt!' "$tmp/log" ||
  fail "German: the missing-file message is not in German"
[ "$(line_of 'message: Die Datei')" -gt 1 ] || fail "German: the missing-file message comes first"
echo "PASS"
