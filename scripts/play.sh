#!/usr/bin/env bash
# Builds Frostmark and plays it on the default data set.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/frostmark "$@"
