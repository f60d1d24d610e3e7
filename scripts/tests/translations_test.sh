#!/usr/bin/env bash
# The translations are complete and in step with the sources: lupdate run over a copy of each
# translations/tavrix_<code>.ts changes nothing (a text of the sources that the file lacks, or
# one the file keeps that the sources no longer have, shows as a difference), and lrelease
# counts no unfinished translation.
#   translations_test.sh LUPDATE LRELEASE
set -euo pipefail
lupdate=$1
lrelease=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$top"/translations/tavrix_*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  LUPDATE=$lupdate bash "$top/scripts/update-translations.sh" "$work/$name" >/dev/null 2>&1
  if ! diff -u "$ts" "$work/$name" >"$work/$name.diff"; then
    echo "$name is not in step with the sources (run scripts/update-translations.sh and translate):"
    grep '^[-+] *<source>' "$work/$name.diff" || head -40 "$work/$name.diff"
    status=1
  fi
  report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)
  if ! grep -q ' 0 unfinished' <<<"$report"; then
    echo "$name has unfinished translations: $report"
    status=1
  fi
done
exit $status
