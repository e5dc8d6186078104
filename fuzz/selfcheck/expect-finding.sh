#!/bin/sh
# expect-finding.sh REPLAY INPUT PATTERN: the replay must end with a finding whose report
# matches the extended regular expression PATTERN.
out=$("$1" "$2" 2>&1)
status=$?
printf '%s\n' "$out"
[ "$status" -ne 0 ] && printf '%s\n' "$out" | grep -qE "$3"
