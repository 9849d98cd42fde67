#!/usr/bin/env bash
# Builds the program, starts the stand-in school platform, and opens the program.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh default unit4 standin pilot content

port=$(sed -n 's/^UNIT4_STANDIN_PORT:STRING=//p' build/CMakeCache.txt)
coproc platform {
    exec build/bin/standin --cert build/standin/cert.pem --key build/standin/key.pem \
        --seed standin/pupils.yaml --db build/standin/school.db --port "$port"
}
# shellcheck disable=SC2154
standin=$platform_PID
trap 'kill "$standin" 2>/dev/null && wait "$standin" || true' EXIT
read -r locator <&"${platform[0]}" || { echo "The stand-in platform did not start." >&2; exit 1; }

echo "The stand-in platform is at $locator"
echo "Log in as user \"demo\" with the password \"demo\". standin/pupils.yaml lists the other pupils."
build/bin/unit4
