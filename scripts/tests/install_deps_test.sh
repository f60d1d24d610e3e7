#!/usr/bin/env bash
# scripts/install-deps.sh against a system of stand-ins (dpkg-query, id, sudo, apt-get on a PATH
# of their own): nothing done when everything is there; apt-get run directly as root, through
# sudo for a user who has it; for a user without sudo the missing packages and the way to
# install them named, and nothing run; the fuzz group adds what scripts/fuzz.sh needs.
set -euo pipefail
script=$(cd "$(dirname "$0")/.." && pwd)/install-deps.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install_deps_test: $*" >&2; exit 1; }

bin=$tmp/bin
mkdir -p "$bin"
for tool in grep env realpath cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
# dpkg-query: every package installed, or none (INSTALLED=0).
cat >"$bin/dpkg-query" <<'STUB'
#!/bin/bash
[ "${INSTALLED:-1}" = 1 ] && printf 'install ok installed'
exit 0
STUB
cat >"$bin/id" <<'STUB'
#!/bin/bash
echo "$FAKE_UID"
STUB
cat >"$bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $* (DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-})" >>"$LOG"
STUB
cat >"$bin/sudo.stub" <<'STUB'
#!/bin/bash
echo "sudo" >>"$LOG"
exec "$@"
STUB
chmod +x "$bin"/*

# run NAME UID SUDO(0|1) INSTALLED(0|1) [GROUP...]: the exit code in $tmp/NAME.rc, the calls in
# $tmp/NAME.log, the output in $tmp/NAME.out
run() {
  local name=$1 uid=$2 with_sudo=$3 installed=$4
  shift 4
  rm -f "$bin/sudo"
  [ "$with_sudo" = 1 ] && cp "$bin/sudo.stub" "$bin/sudo"
  : >"$tmp/$name.log"
  set +e
  env -i PATH="$bin" FAKE_UID="$uid" INSTALLED="$installed" LOG="$tmp/$name.log" \
    "$BASH" "$script" "$@" >"$tmp/$name.out" 2>&1
  echo $? >"$tmp/$name.rc"
  set -e
}
rc() { cat "$tmp/$1.rc"; }

run present 1000 0 1
[ "$(rc present)" = 0 ] || fail "everything there: exit $(rc present)"
[ ! -s "$tmp/present.out" ] && [ ! -s "$tmp/present.log" ] || fail "everything there: not quiet"

run root 0 0 0
[ "$(rc root)" = 0 ] || { cat "$tmp/root.out"; fail "root: exit $(rc root)"; }
grep -q '^sudo' "$tmp/root.log" && fail "root: sudo called"
grep -q '^apt-get update' "$tmp/root.log" || fail "root: no apt-get update"
grep -q '^apt-get install .*libxlsxwriter-dev.*(DEBIAN_FRONTEND=noninteractive)' "$tmp/root.log" ||
  { cat "$tmp/root.log"; fail "root: no apt-get install"; }

run user 1000 1 0
[ "$(rc user)" = 0 ] || { cat "$tmp/user.out"; fail "user with sudo: exit $(rc user)"; }
[ "$(grep -c '^sudo' "$tmp/user.log")" = 2 ] || { cat "$tmp/user.log"; fail "user: not through sudo"; }
grep -q '^apt-get install .*(DEBIAN_FRONTEND=noninteractive)' "$tmp/user.log" ||
  { cat "$tmp/user.log"; fail "user with sudo: no apt-get install"; }

run nosudo 1000 0 0
[ "$(rc nosudo)" = 1 ] || { cat "$tmp/nosudo.out"; fail "user without sudo: exit $(rc nosudo)"; }
[ ! -s "$tmp/nosudo.log" ] || fail "user without sudo: something was run"
grep -q 'these packages are missing: build-essential cmake' "$tmp/nosudo.out" ||
  { cat "$tmp/nosudo.out"; fail "user without sudo: the packages not named"; }
grep -qF "su -c 'bash $script'" "$tmp/nosudo.out" ||
  { cat "$tmp/nosudo.out"; fail "user without sudo: su not said"; }
grep -q 'command not found' "$tmp/nosudo.out" && fail "user without sudo: a command not found"

run fuzz 0 0 0 fuzz
grep -q '^apt-get install .* clang libclang-rt-14-dev' "$tmp/fuzz.log" ||
  { cat "$tmp/fuzz.log"; fail "fuzz: clang and libclang-rt-14-dev not installed"; }
run fuzzless 0 0 0
grep -q 'libclang-rt' "$tmp/fuzzless.log" && fail "without fuzz: libclang-rt installed"

run unknown 0 0 1 nonsense
[ "$(rc unknown)" = 2 ] || fail "an unknown group: exit $(rc unknown)"
echo "install-deps: ok"
