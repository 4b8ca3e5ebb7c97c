#!/usr/bin/env bash
# Builds the Debian package from the source tree: build-package/vantrel_<version>_<arch>.deb.
# Install it with: sudo apt-get install ./build-package/vantrel_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh
B=build-package
# Only the three programs are built; tests, benchmarks and fuzz replays stay out of the package.
cmake -S . -B "$B" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVANTREL_BUILD_TESTS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build "$B" --target vantrel vantrel-sim vantrel-cli
(cd "$B" && cpack -G DEB)
ls -1 "$B"/vantrel_*.deb
