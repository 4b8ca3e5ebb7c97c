#!/usr/bin/env bash
# Builds the Debian package from the source tree: build-package/vantrel_<version>_<arch>.deb,
# then lets lintian judge it (where installed). Install it, as root or with sudo:
#   apt-get install ./build-package/vantrel_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh
B=build-package
# Debian's hardening: stack protector, fortified calls, read-only relocations bound at start
# (PIE is the compiler's default and asked for again below). Warnings are not errors here: a
# newer compiler's new warning must not stop a package build.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# Only the programs are built; tests, benchmarks and fuzz replays stay out of the package.
cmake -S . -B "$B" -G Ninja "${LAUNCHER[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVANTREL_BUILD_TESTS=OFF -DVANTREL_WERROR=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS"
cmake --build "$B" --target vantrel vantrel-sim vantrel-cli vantrel-monitor
rm -f "$B"/vantrel_*.deb
(cd "$B" && cpack -G DEB)
DEB=$(ls -1 "$B"/vantrel_*.deb)
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error "$DEB"
fi
echo "$DEB"
