#!/usr/bin/env bash
# Runs scripts/check-folder-map on a small tree: it passes when the map lists exactly the folders that hold files,
# and fails, naming the folder, when the map lists one too many or misses one.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/scripts" "$work/docs" "$work/lib/core" "$work/tests/lib"
cp "$source_dir/scripts/check-folder-map" "$work/scripts/"
touch "$work/README.md" "$work/lib/core/Core.cpp" "$work/tests/lib/CoreTest.cpp"
git -C "$work" init -q

map() {
    printf '# Design\n\n## Folder map\n\n```\n'
    printf '%s\n' "$@"
    printf '```\n\n## Seams\n\n```\nnot/a/folder/   outside the map\n```\n'
}

source "$(dirname "$0")/Expect.sh"

# Each case: its name, the map's lines, and the message the check must give (none: it passes).
cases=(
    "the map as the tree|./ root;docs/ design;lib/core/ core;scripts/ checks|"
    "a folder that holds no file|./ root;docs/ design;lib/ the library;lib/core/ core;scripts/ checks|listed but holds no file: lib"
    "a folder not listed|./ root;docs/ design;scripts/ checks|not listed: lib/core"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name lines expected <<<"$case"
    IFS=';' read -ra entries <<<"$lines"
    map "${entries[@]}" >"$work/docs/ARCHITECTURE.md"
    git -C "$work" add -A
    expect "$name" "$expected" "$work/scripts/check-folder-map"
done

((failures == 0)) || exit 1
