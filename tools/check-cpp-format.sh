#!/usr/bin/env bash
# Fails when a C++ file of the shell, its tools, tests or benchmarks is not in the style of .clang-format.
# Usage: tools/check-cpp-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find src context tools tests bench \( -name '*.cpp' -o -name '*.hpp' \) -not -path 'tests/fixtures/*' | sort)
if [[ "${1:-}" == --fix ]]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run --Werror "${files[@]}"
  echo "${#files[@]} files in style"
fi
