#!/usr/bin/env bash
# build.sh [BUILD_DIR] [extra cmake args...]: configure and build. VANTREL_TARGETS (a list
# separated by spaces) builds only those targets instead of everything.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
shift || true
LAUNCHER=()
# A compiler cache, where the machine has one, makes a second build tree nearly free.
if command -v ccache >/dev/null 2>&1; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$ROOT" -B "$BUILD" -G Ninja "${LAUNCHER[@]}" "$@" >/dev/null
TARGETS=()
for t in ${VANTREL_TARGETS:-}; do TARGETS+=(--target "$t"); done
cmake --build "$BUILD" --parallel "$(nproc)" "${TARGETS[@]}"
