#!/usr/bin/env bash
# Runs one fuzz target for a time from its seeds and what earlier runs found, and prints the engine's
# closing figures. A crash, a leak, a sanitizer report or a failed property fails the run; the input
# that caused it is kept in the findings folder.
# Usage: run-target.sh <target> <seconds> <work corpus> <findings folder> <seeds> [-dict=<file>]
set -euo pipefail
target=$1 seconds=$2 work=$3 findings=$4 seeds=$5
shift 5
mkdir -p "$work" "$findings"
log="$findings/last-run.log"
status=0
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$@" "$work" "$seeds" >"$log" 2>&1 || status=$?
grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ *DONE)' "$log" || true
echo "corpus: $(find "$work" -type f | wc -l) inputs (seeds: $(find "$seeds" -type f | wc -l))"
if [[ $status -ne 0 ]]; then
  echo "the fuzz target failed; its report:"
  grep -v '^#[0-9]' "$log" | tail -60
  echo "the input is kept in $findings"
fi
exit $status
