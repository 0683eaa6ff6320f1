#!/usr/bin/env bash
# Runs one test of the sanitizer build. LeakSanitizer's own tracer now and then crashes
# while it stops the threads for its check at exit ("LeakSanitizer has encountered a fatal
# error"), more often on a loaded machine. That says nothing about the program, so a run
# that failed only that way is made once more; any report (a leak among them), a failed
# check or a crash of the program fails the test as it stands.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for attempt in 1 2; do
    "$@" >"$out" 2>&1
    rc=$?
    if [ "$rc" -ne 0 ] && [ "$attempt" -eq 1 ] &&
        grep -q "LeakSanitizer has encountered a fatal error" "$out" &&
        ! grep -qE "ERROR: [A-Za-z]+Sanitizer|runtime error:|^FAIL!" "$out"; then
        echo "LeakSanitizer's tracer failed at exit; the test runs once more."
        continue
    fi
    cat "$out"
    exit "$rc"
done
