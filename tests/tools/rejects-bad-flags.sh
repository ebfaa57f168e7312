#!/bin/sh
# Runs a program once per bad flag and checks that each is refused before anything runs: a non-zero
# exit within the time limit and a message naming the flag and what was expected.
#   rejects-bad-flags.sh PROGRAM [FIXED ARGUMENT ...] -- CASE ...
# A CASE is written --flag=value and passed as two arguments, the flag and its value ("--frames=" passes
# an empty value, as `--frames ''` in a shell).
program="$1"
shift
fixed=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  fixed="$fixed $1"
  shift
done
[ "$1" = "--" ] && shift
failed=0
for case in "$@"; do
  flag="${case%%=*}"
  value="${case#*=}"
  # shellcheck disable=SC2086 # the fixed arguments are words without spaces
  out=$(timeout 60 "$program" $fixed "$flag" "$value" 2>&1)
  code=$?
  if [ $code -eq 0 ] || [ $code -eq 124 ]; then
    echo "accepted: $case (exit $code)"
    failed=1
  elif ! printf '%s' "$out" | grep -q -- "$flag" || ! printf '%s' "$out" | grep -q "expected"; then
    echo "refused without naming $flag and what was expected: $case: $out"
    failed=1
  fi
done
exit $failed
