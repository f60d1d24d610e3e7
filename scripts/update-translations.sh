#!/usr/bin/env bash
# Brings the translations (translations/tavrix_<code>.ts) in step with the sources: new texts
# are added unfinished, texts no longer in the sources are dropped. Then open the files in Qt
# Linguist (linguist6) and translate what is unfinished; lrelease builds them with the program.
#   scripts/update-translations.sh [TS_FILE...]   (default: every translations/tavrix_*.ts)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$top"
if [ $# -eq 0 ]; then set -- translations/tavrix_*.ts; fi
"$lupdate" -silent -no-obsolete -locations none -I "$top" $(bash scripts/translated-sources.sh) -ts "$@"
