#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test without a display.
# usage: ./test.sh [PRESET [CTEST OPTION...]]      release (the default), debug (sanitizers) or quick
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-release}
tools/build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
