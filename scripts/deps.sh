#!/usr/bin/env bash
# Installs the Debian packages Vantrel needs to build, test and run. Safe to run again.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git ccache
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  libqcustomplot-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libmodbus-dev socat
  libsqlite3-dev sqlite3                    # the history store (C API); sqlite3 for looking into one
  qt6-httpserver-dev qt6-websockets-dev libmosquitto-dev   # the monitor's exporters
  mosquitto mosquitto-clients prometheus                   # their real peers in the tests
  clang libclang-rt-14-dev
  xvfb xauth fonts-dejavu-core
  desktop-file-utils appstream groff-base   # validators of the desktop files and man pages (ctest)
  shared-mime-info libxml2-utils            # the MIME types compiled and checked (ctest)
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
