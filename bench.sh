#!/usr/bin/env bash
# Builds the benchmarks and prints their table. An argument, a regular expression, picks rows by name.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh default bench >&2
build/bin/bench "$@"
