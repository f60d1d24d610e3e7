#!/bin/bash
# Runs a program (a test) as a screen reader's peer: on an X server of its own (Xvfb) with
# openbox, in a D-Bus session of its own with the accessibility bus (at-spi2-core) started, and
# with Qt's AT-SPI bridge on. Exits 77 (skipped) where one of them is missing.
#   atspi_run.sh PROGRAM [ARGUMENTS...]
set -u
skip() {
  echo "atspi_run: $1; skipped"
  exit 77
}
launcher=/usr/libexec/at-spi-bus-launcher
for program in Xvfb openbox dbus-run-session dbus-send; do
  command -v "$program" >/dev/null || skip "$program is missing"
done
[ -x "$launcher" ] || skip "at-spi-bus-launcher is missing"
# The system's Python, which has the system's pyatspi, before another one on the PATH.
TAVRIX_ATSPI_PYTHON=
for python in /usr/bin/python3 python3; do
  if "$python" -c 'import pyatspi' 2>/dev/null; then
    TAVRIX_ATSPI_PYTHON=$python
    break
  fi
done
[ -n "$TAVRIX_ATSPI_PYTHON" ] || skip "python3-pyatspi is missing"
export TAVRIX_ATSPI_PYTHON

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 5 -screen 0 1280x900x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || skip "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")

# Inside the session: the window manager and the accessibility bus, then the program; the
# session's own processes end with it.
export TAVRIX_ATSPI_LAUNCHER=$launcher
dbus-run-session -- bash -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  "$TAVRIX_ATSPI_LAUNCHER" --launch-immediately >/dev/null 2>&1 &
  bus=$!
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.05
  done
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$@"
  status=$?
  kill "$bus" "$wm" 2>/dev/null
  exit $status
' atspi_run "$@"
