#!/usr/bin/env bash
# Formats every C++ source and header of the project with its .clang-format, or with --check
# says which files differ and fails (as CI runs it).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
    if ! clang-format --dry-run --Werror "${files[@]}" 2> format-check.log; then
        grep -o '^[^:]*\.\(cpp\|h\)' format-check.log | sort -u | sed 's/^/not formatted: /'
        echo "Run scripts/format.sh to format them."
        rm -f format-check.log
        exit 1
    fi
    rm -f format-check.log
else
    clang-format -i "${files[@]}"
fi
