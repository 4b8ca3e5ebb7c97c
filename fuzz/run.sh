#!/usr/bin/env bash
# Runs one fuzz target for a while: fuzz/run.sh TARGET SECONDS [libFuzzer options...]
# TARGET: kroki | odpowiedz | plik_ustawien | plik_rejestracji. Builds build-fuzz/ with clang first.
# New inputs go to build-fuzz/corpus/TARGET (the committed seeds are read, never written);
# a crash is saved in build-fuzz/crashes/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
TARGET=${1:?usage: fuzz/run.sh TARGET SECONDS}
SECONDS_=${2:-60}
shift $(( $# >= 2 ? 2 : $# ))
B=${VANTREL_FUZZ_BUILD:-$ROOT/build-fuzz}
if [ ! -f "$B/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$B" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVANTREL_FUZZ=ON \
    -DVANTREL_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$B" --target "fuzz-$TARGET"
mkdir -p "$B/corpus/$TARGET" "$B/crashes"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "$B/fuzz/fuzz-$TARGET" -max_total_time="$SECONDS_" -malloc_limit_mb=64 -rss_limit_mb=2048 \
  -timeout=10 -print_final_stats=1 -artifact_prefix="$B/crashes/$TARGET-" "$@" \
  "$B/corpus/$TARGET" "$ROOT/fuzz/corpus/$TARGET"
