#!/usr/bin/env bash
# Sets everything up and runs every test: once in a normal build, once under
# AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/deps.sh"
JOBS=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== normal build"
# Warnings are errors here (and only here): the package build must survive a newer compiler.
"$ROOT/scripts/build.sh" "$ROOT/build" -DVANTREL_WERROR=ON
(cd "$ROOT/build" && ctest --output-on-failure -j "$JOBS")

echo "== sanitizer build (ASan + UBSan)"
"$ROOT/scripts/build.sh" "$ROOT/build-asan" -DVANTREL_WERROR=ON -DVANTREL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$ROOT/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$ROOT/build-asan" && ctest --output-on-failure -j "$JOBS")
