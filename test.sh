#!/usr/bin/env bash
# Builds everything and runs every test and style check, then the tests again under the address and
# undefined-behavior sanitizers. It needs no display and no sound card. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

for preset in default sanitize; do
    scripts/build.sh "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" "$@"
done
