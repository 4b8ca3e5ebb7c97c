#!/usr/bin/env bash
# Sets everything up and starts Vantrel on its simulated fleet.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/deps.sh"
# Only the programs: the tests, benchmarks and fuzz replays are left to scripts/test.sh.
VANTREL_TARGETS="vantrel vantrel-sim vantrel-cli" "$ROOT/scripts/build.sh" "$ROOT/build"
exec "$ROOT/build/app/vantrel" --demo "$@"
