#!/usr/bin/env bash
# Runs scripts/check-layers on a copy of the sources: it passes on them as they are, and fails, naming the fault,
# on each planted include between sibling folders, and on each include of a backend's header outside platform/sql.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

git -C "$source_dir" ls-files -z -- '*.cpp' '*.h' ':!tests' ':!bench' | (cd "$source_dir" && xargs -0 cp --parents -t "$work")
git -C "$source_dir" ls-files -z -- bench/SqliteApiBench.cpp | (cd "$source_dir" && xargs -0 cp --parents -t "$work")
mkdir -p "$work/scripts"
cp "$source_dir/scripts/check-layers" "$work/scripts/"
git -C "$work" init -q
git -C "$work" add -A

source "$(dirname "$0")/Expect.sh"

# Each case: its name, the message the check must give, and a chain of folders: a planted header in each includes
# the one in the next.
plants=(
    "circle in platform/sql|platform/sql: its subfolders lexer parser include each other in a circle|platform/sql/lexer platform/sql/parser platform/sql/lexer"
    "circle in a subsystem|counterparties: its subfolders groups templates include each other in a circle|counterparties/groups counterparties/templates counterparties/groups"
    "circle of three|basedata/funds: its subfolders currencies fund markets include each other in a circle|basedata/funds/currencies basedata/funds/fund basedata/funds/markets basedata/funds/currencies"
    "circle in the fund structure|structure: its subfolders . combi include each other in a circle|structure structure/combi structure"
    "circle in the operators|admin/operators: its subfolders . dialog include each other in a circle|admin/operators/dialog admin/operators admin/operators/dialog"
    "circle through the folder's own files|flows: its subfolders . steps include each other in a circle|flows flows/steps flows"
    "upward include|platform/base includes platform/controls/Planted.h against folder_order[platform]|platform/base platform/controls"
)

expect "sources as they are" "" "$work/scripts/check-layers"

# Each case: its name, the file planted, and the backend header it includes.
backend_plants=(
    "backend interface in the dataset layer|platform/dataset/Planted.cpp|platform/sql/backend/Backend.h"
    "SQLite backend in mavusql|apps/mavusql/Planted.cpp|platform/sql/sqlite/SqliteBackend.h"
    "SQLite functions in a test|tests/platform/sql/Planted.cpp|platform/sql/sqlite/functions/OracleFunctions.h"
    "SQLite backend in a benchmark|bench/Planted.cpp|platform/sql/sqlite/SqliteBackend.h"
)
for plant in "${backend_plants[@]}"; do
    IFS='|' read -r name file header <<<"$plant"
    mkdir -p "$work/$(dirname "$file")"
    printf '#include "%s"\n' "$header" >"$work/$file"
    git -C "$work" add -A
    expect "$name" "$file:1: includes $header, a backend's header, outside platform/sql" "$work/scripts/check-layers"
    git -C "$work" rm -qf -- "$file"
done
for plant in "${plants[@]}"; do
    IFS='|' read -r name expected folders <<<"$plant"
    read -ra dirs <<<"$folders"
    for ((i = 0; i + 1 < ${#dirs[@]}; i++)); do
        printf '#include "%s/Planted.h"\n' "${dirs[i + 1]}" >"$work/${dirs[i]}/Planted.h"
    done
    git -C "$work" add -A
    expect "$name" "$expected" "$work/scripts/check-layers"
    git -C "$work" rm -qf -- '*Planted.h'
done

((failures == 0)) || exit 1
