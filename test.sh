#!/usr/bin/env bash
# Builds everything and runs every test. It needs no display and no sound card. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh default
ctest --preset default --parallel "$(nproc)" "$@"
