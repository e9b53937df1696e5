# shellcheck shell=bash
# How the scripts tell what they are doing, and what went wrong.

say() { printf '==> %s\n' "$*" >&2; }

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# Runs a command with its output in a log, which is shown only when the command fails.
logged() {
    local log=$1
    shift
    "$@" >>"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        fail "$1 failed; the whole output is in $log"
    }
}
