#!/usr/bin/env bash
# Builds the game and the default data set (not the tests) and plays.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh frostmark default_data
exec build/frostmark "$@"
