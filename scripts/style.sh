#!/usr/bin/env bash
# scripts/style.sh format|tidy|layers|leftovers BUILD_FOLDER: one of the checks that hold the code's style.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
build=$2

# Each folder may include only those before it.
folders=(stage scenery shell/api shell pages/frame pages/narrated pages/video activities quiz games games/bounce
    games/rounds games/runners games/tictactoe desktop)

format() {
    find "${folders[@]}" standin tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -zu |
        xargs -0 clang-format --dry-run --Werror
}

# A source is looked at again only when its object file, and so the source or a header, has changed.
tidy() {
    local object source
    sed -nE 's/.*"command": .* -o ([^ ]+) -c (.*)",$/\1 \2/p' "$build/compile_commands.json" |
        while read -r object source; do
            [[ $build/$object.tidy -nt $build/$object && $build/$object.tidy -nt .clang-tidy ]] ||
                printf '%s\0' "$source" "$build/$object.tidy"
        done |
        xargs -0 -r -n 2 -P "$(nproc)" sh -c \
            'clang-tidy --quiet -p "$0" --extra-arg=-w "$1" 2>/dev/null && touch "$2"' "$build"
}

# What a merge leaves behind when it could not apply a change is never part of the project.
leftovers() {
    local found
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        found=$(git ls-files -- '*.orig' '*.rej')
    else
        found=$(find . -path ./build -prune -o \( -name '*.orig' -o -name '*.rej' \) -print)
    fi
    [[ -z $found ]] || { echo "left over from a merge: $found" >&2; return 1; }
}

layers() {
    local folder file allowed="" reachable status=0
    for folder in "${folders[@]}"; do
        allowed+="|$folder"
        reachable=$allowed
        # Documents reach the shell through shell/api alone.
        [[ $folder =~ ^(pages|activities|quiz|games) ]] && reachable=${allowed/|shell|/|}
        for file in "$folder"/*.{cpp,h}; do
            grep -Hn '^#include ".*/' "$file" | grep -vE "\"(${reachable#|})/[A-Za-z0-9]+\.h\"" && status=1
        done
    done
    grep -rn '^#include "' standin | grep -v '"standin/' && status=1
    grep -rnE '^#include <.*([A-Z]|\.h)' stage && status=1
    return $status
}

"$1"
