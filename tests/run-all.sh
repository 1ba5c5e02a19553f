#!/usr/bin/env bash
# Runs every test suite of the project and fails when any of them fails; each runner prints its own
# closing summary. Usage: tests/run-all.sh <build folder>
set -uo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
status=0

echo "== shell: unit and real-window tests (ctest)"
ctest --test-dir "$root/$build" --output-on-failure -j"$(nproc)" || status=1

if [[ -f "$root/dashboard/package.json" ]]; then
  echo "== dashboard: unit tests (vitest)"
  (cd "$root/dashboard" && npm test --silent) || status=1
  if grep -q '"e2e"' "$root/dashboard/package.json"; then
    echo "== dashboard: browser tests (headless chromium)"
    (cd "$root/dashboard" && npm run e2e --silent) || status=1
  fi
fi
exit $status
