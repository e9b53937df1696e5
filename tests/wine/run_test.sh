#!/usr/bin/env bash
# run_test.sh NAME TRUE|FALSE TEST [PROGRAM...]
# Runs TEST, a GoogleTest program or a script, in a fresh sandbox, with or without a display. Leaves nothing behind.
set -Eeuo pipefail
shopt -s inherit_errexit

WINE_TESTS=$(dirname "$(readlink -f "$0")")
source "$WINE_TESTS/../../scripts/sandbox.sh"
source "$WINE_TESTS/driver.sh"

TEST_NAME=$1 WANTS_DISPLAY=$2 TEST_FILE=$3
shift 3

start_display() {
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$SANDBOX/display" &>"$SANDBOX/xvfb.log" &
    wait_until grep -q . "$SANDBOX/display"
    DISPLAY=:$(<"$SANDBOX/display")
    export DISPLAY
    openbox --sm-disable --startup "touch '$SANDBOX/managed'" &>"$SANDBOX/openbox.log" &
    wait_until test -e "$SANDBOX/managed"
}

show_evidence() {
    local log
    for log in "$SANDBOX"/*.out "$DRIVE_C/zo-sandbox/tools.log"; do
        [[ ! -s $log ]] || tail --verbose --lines=40 "$log"
    done
    [[ -z ${DISPLAY-} ]] || screenshot "$TEST_NAME-failed"
}

clean_up() {
    local status=$? job
    trap - ERR
    set +e
    ((status == 0)) || show_evidence
    sandbox_stop
    for job in $(jobs -p); do
        kill "$job" 2>/dev/null
    done
    wait
    cd / && rm -rf "$SANDBOX"
    exit "$status"
}

unset DISPLAY
mkdir -p "$WINDOWS_BUILD/sandboxes"
sandbox_enter "$(mktemp -d "$WINDOWS_BUILD/sandboxes/$TEST_NAME.XXXXXX")"
trap clean_up EXIT
trap 'exit 1' HUP INT TERM
trap 'echo "${BASH_SOURCE[0]}:$LINENO: failed: $BASH_COMMAND" >&2' ERR

[[ $WANTS_DISPLAY == FALSE ]] || start_display
sandbox_start 60
sandbox_add_programs "$@"

if [[ $TEST_FILE == *.exe ]]; then
    sandbox_add_programs "$TEST_FILE"
    wine "${TEST_FILE##*/}" </dev/null
else
    # shellcheck source=/dev/null
    source "$TEST_FILE"
fi
