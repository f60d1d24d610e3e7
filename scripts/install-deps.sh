#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing the configurator need.
# Safe to run again: when everything is there it does nothing and prints nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libsqlcipher-dev sqlcipher libssl-dev
  libpng-dev libdeflate-dev libjpeg-dev zlib1g-dev
  libgtest-dev libbenchmark-dev
  libxlsxwriter-dev python3-openpyxl
  libminizip-dev libxml2-utils  # the workbooks read back for a tag import; the PLCopen schema check
  python3-ezdxf  # reads the rail drawing back in the tests
  fonts-dejavu-core fonts-liberation adwaita-icon-theme
  xdg-utils  # xdg-open: the desktop's opener of the help page, the web links and the CSV file
  xvfb xauth x11-utils imagemagick clang-format openbox poppler-utils
  dpkg-dev desktop-file-utils appstream lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
