#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing the configurator need.
# Safe to run again: when everything is there it does nothing and prints nothing.
#   scripts/install-deps.sh          what building, running, testing and packaging need
#   scripts/install-deps.sh fuzz     also what scripts/fuzz.sh needs (clang, libclang-rt-14-dev)
# Installing takes root: run as root, or as a user with sudo (asked for only when something is
# missing). Without either it names what is missing and how to install it, and exits with 1.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n  # lupdate, lrelease; Qt's own translations
  libsqlcipher-dev sqlcipher libssl-dev
  libpng-dev libdeflate-dev libjpeg-dev zlib1g-dev
  libgtest-dev libbenchmark-dev
  libxlsxwriter-dev python3-openpyxl
  libminizip-dev libxml2-utils  # the workbooks read back for a tag import; the PLCopen schema check
  python3-ezdxf  # reads the rail drawing back in the tests
  fonts-dejavu-core fonts-liberation adwaita-icon-theme
  xdg-utils  # xdg-open: the desktop's opener of the help page, the web links and the CSV file
  xvfb xauth x11-utils imagemagick clang-format openbox poppler-utils
  at-spi2-core dbus python3-pyatspi  # the screen-reader test: the accessibility bus and its reader
  dpkg-dev desktop-file-utils appstream lintian
)
for extra in "$@"; do
  case $extra in
    fuzz) packages+=(clang libclang-rt-14-dev) ;;  # libFuzzer and the sanitizers' runtime
    *)
      echo "install-deps: unknown group \"$extra\" (known: fuzz)" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    {
      echo "install-deps: these packages are missing: ${missing[*]}"
      echo "install-deps: installing them takes root, and there is no sudo here. Either run"
      echo "  su -c 'bash $(realpath "$0")${*:+ $*}'"
      echo "or, as root:"
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    } >&2
    exit 1
  fi
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
