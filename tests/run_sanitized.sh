#!/usr/bin/env bash
# usage: run_sanitized.sh PROGRAM [ARGUMENT...]
#
# The sanitizers of GCC 12 and clang 14 expect at most 28 bits of address randomisation, and die at start on the kernels
# that use 32. So the program runs without any.
set -uo pipefail

if setarch -R true 2>/dev/null; then
    exec setarch -R "$@"
fi

# Containers often forbid that. ThreadSanitizer then has to start until it draws a layout that it accepts; it says so
# before any of the program has run, so no failure of a test is tried again.
for _ in {1..300}; do
    output=$("$@" 2>&1)
    status=$?
    [[ $output == "FATAL: ThreadSanitizer: unexpected memory mapping"* ]] || break
done
printf '%s\n' "$output"
exit "$status"
