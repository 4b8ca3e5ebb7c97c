#!/usr/bin/env bash
# Sets everything up and starts Vantrel on its simulated fleet.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/deps.sh"
"$ROOT/scripts/build.sh" "$ROOT/build"
exec "$ROOT/build/app/vantrel" --demo "$@"
