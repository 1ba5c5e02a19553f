#!/usr/bin/env bash
# Runs every test suite of the project and fails when any of them fails; each runner prints its own
# closing summary. Usage: tests/run-all.sh <build folder>
set -uo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
# The settings of the browser tests' export: every address on loopback. Another file with other ports lets two
# checkouts run their browser tests side by side.
e2e_deployment=$(realpath "${RUVO_E2E_DEPLOYMENT:-$root/tests/deployment.test.json}")

echo "== shell: unit and real-window tests (ctest)"
ctest --test-dir "$root/$build" --output-on-failure -j"$(nproc)" || status=1

# The checked builds, when the caller built them (make test does): the C++ tests other than the real-window
# ones under the sanitizers, and each fuzz target for the time its build was configured with.
if [[ -n "${RUVO_SANITIZE_BUILD:-}" ]]; then
  echo "== shell: tests under AddressSanitizer and UndefinedBehaviorSanitizer (ctest)"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/$RUVO_SANITIZE_BUILD" --output-on-failure -j"$(nproc)" -E '^(e2e|layout|build)[.]' || status=1
fi
if [[ -n "${RUVO_FUZZ_BUILD:-}" ]]; then
  echo "== shell: fuzz targets (ctest)"
  ctest --test-dir "$root/$RUVO_FUZZ_BUILD" --output-on-failure -j"$(nproc)" -R '^fuzz[.]' || status=1
fi

if [[ -f "$root/dashboard/package.json" ]]; then
  echo "== dashboard: unit tests (vitest)"
  (cd "$root/dashboard" && npm test --silent) || status=1
  echo "== dashboard: browser tests (headless chromium, an export built with the loopback settings)"
  (
    cd "$root/dashboard" || exit 1
    # The program embeds the export of the default settings; the browser tests need one that points every
    # address at loopback. Build that beside it and put the default settings back afterwards.
    rm -rf out-e2e out-default
    mv out out-default
    built=0
    RUVO_DEPLOYMENT="$e2e_deployment" npm run build --silent >../"$build"/dashboard-e2e-build.log 2>&1 && built=1
    [[ -d out ]] && mv out out-e2e
    mv out-default out
    result=1
    if [[ $built -eq 1 ]]; then
      RUVO_E2E_OUT=out-e2e npm run e2e --silent && result=0
    else
      echo "the loopback export did not build:"; tail -30 ../"$build"/dashboard-e2e-build.log
    fi
    node scripts/gen-deployment.mjs
    exit $result
  ) || status=1
fi
exit $status
