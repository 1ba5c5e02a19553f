#!/usr/bin/env bash
# expect_exit.sh CODE TEXT PROGRAM [ARGS…]: runs PROGRAM and checks its exit code and that its standard
# error holds TEXT.
set -u
want_code=$1 want_text=$2
shift 2
err=$(mktemp)
"$@" 2>"$err" </dev/null
code=$?
status=0
if [[ $code -ne $want_code ]]; then echo "exit code $code, expected $want_code"; status=1; fi
if ! grep -qF -- "$want_text" "$err"; then echo "standard error lacks: $want_text"; status=1; fi
cat "$err"
rm -f "$err"
exit $status
