#!/usr/bin/env bash
# Runs one test of the sanitizer build. LeakSanitizer's own tracer now and then crashes
# while it stops the threads for its check at exit ("LeakSanitizer has encountered a fatal
# error"), more often on a loaded machine: on two busy cores it was seen to crash twice in
# a row. That says nothing about the program, so a run that failed only that way is made
# again, up to four runs in all; any report (a leak among them), a failed check or a crash
# of the program fails the test as it stands.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
attempts=4
for attempt in $(seq "$attempts"); do
    "$@" >"$out" 2>&1
    rc=$?
    if [ "$rc" -ne 0 ] && [ "$attempt" -lt "$attempts" ] &&
        grep -q "LeakSanitizer has encountered a fatal error" "$out" &&
        ! grep -qE "ERROR: [A-Za-z]+Sanitizer|runtime error:|^FAIL!" "$out"; then
        echo "LeakSanitizer's tracer failed at exit; the test runs once more."
        continue
    fi
    cat "$out"
    exit "$rc"
done
