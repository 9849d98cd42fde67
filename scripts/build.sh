#!/usr/bin/env bash
# scripts/build.sh PRESET [TARGET...]: installs the packages that are missing, then builds.
set -euo pipefail
cd "$(dirname "$0")/.."

install_missing() {
    local wanted installed package missing=()
    wanted=$(sed 's/#.*//' packages.txt)
    # shellcheck disable=SC2086
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null || true)
    for package in $wanted; do
        # npm often comes with a Node.js of its own rather than from Debian.
        [[ $package == npm ]] && command -v npm >/dev/null && continue
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${#missing[@]} packages, which can take a few minutes: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

preset=$1
shift
folder=build
[[ $preset == default ]] || folder=build/$preset

install_missing
if [[ ! -f $folder/build.ninja ]]; then
    echo "Building for the first time. The voices, music and films are made too, so this takes some minutes."
    cmake --preset "$preset" --log-level=WARNING
fi
cmake --build --preset "$preset" ${1:+--target "$@"}
