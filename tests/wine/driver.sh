# shellcheck shell=bash
# What a test script drives programs with. It starts in $PROGRAMS; $DRIVE_C is C:, and $SANDBOX is for scratch files.
# Windows, text and the tools' log are waited for, never slept for.

# Only a broken test waits this long, however busy the machine is.
PATIENCE_SECONDS=120

# Ends the test, saying where.
fail_test() {
    local frame=0
    printf 'FAILED: %s\n' "$*" >&2
    while caller $((frame++)); do :; done | awk '{ print "    at " $3 ":" $1 }' >&2
    exit 1
}

# not COMMAND...: for `assert` and `wait_until`.
not() { ! "$@"; }

# assert COMMAND...
assert() { "$@" || fail_test "$*"; }

# assert_equal ACTUAL EXPECTED
assert_equal() { [[ $1 == "$2" ]] || fail_test "expected '$2', got '$1'"; }

# assert_contains TEXT PART
assert_contains() { [[ $1 == *"$2"* ]] || fail_test "expected '$2' in '$1'"; }

# wait_until COMMAND...
wait_until() {
    local deadline=$((SECONDS + PATIENCE_SECONDS))
    until "$@"; do
        ((SECONDS < deadline)) || fail_test "gave up waiting for: $*"
        sleep 0.1
    done
}

# Programs

# start_program NAME EXECUTABLE [ARGUMENT...]: in the background. The functions below know it by NAME.
declare -A PROCESS_IDS
start_program() {
    wine "${@:2}" </dev/null &>"$SANDBOX/$1.out" &
    PROCESS_IDS[$1]=$!
}

is_running() { kill -0 "${PROCESS_IDS[$1]}" 2>/dev/null; }

# wait_for_exit NAME [STATUS]: the status must be that one, 0 by default.
wait_for_exit() {
    local status=0
    wait_until not is_running "$1"
    wait "${PROCESS_IDS[$1]}" || status=$?
    ((status == ${2:-0})) || fail_test "$1 ended with status $status"
}

output_of() { tr -d '\r' <"$SANDBOX/$1.out"; }

# has_printed NAME TEXT
has_printed() { grep -qsF -- "$2" "$SANDBOX/$1.out"; }

# The machine

# registry_value KEY NAME: prints a text as it is and a number in decimal; fails when there is no such value.
# The empty name is the default value. An export is read because a query loses what the OEM code page lacks.
registry_value() {
    local name=${2:+\"$2\"} file=export-$BASHPID.reg line
    wine reg export "$1" "C:\\zo-sandbox\\$file" /y &>/dev/null || return 1
    line=$(iconv -f UTF-16 -t UTF-8 "$DRIVE_C/zo-sandbox/$file" | tr -d '\r' |
        PREFIX="${name:-@}=" awk '/^\[/ { keys++ } keys == 1 && index(tolower($0), tolower(ENVIRON["PREFIX"])) == 1')
    line=${line#"${line%%=[\"dh]*}="}
    case $line in
        dword:*) echo $((16#${line#dword:})) ;;
        \"*) sed -E 's/^"|"$//g; s/\\(.)/\1/g' <<<"$line" ;;
        *) return 1 ;;
    esac
}

# has_registry_value KEY NAME
has_registry_value() { registry_value "$@" >/dev/null; }

has_registry_key() { wine reg query "$1" &>/dev/null; }

# Every call of a stand-in tool so far, one a line.
tools_log() { cat "$DRIVE_C/zo-sandbox/tools.log" 2>/dev/null || true; }

# tool_was_run TEXT
tool_was_run() { grep -qsF -- "$1" "$DRIVE_C/zo-sandbox/tools.log"; }

clear_tools_log() { : >"$DRIVE_C/zo-sandbox/tools.log"; }

# Windows. TITLE is an extended regular expression; WINDOW is what `wait_for_window` printed.

find_window() { xdotool search --onlyvisible --limit 1 --name "$1" 2>/dev/null; }

has_window() { find_window "$1" >/dev/null; }

# wait_for_window TITLE
wait_for_window() { wait_until find_window "$1"; }

is_active_window() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }

focus_window() {
    xdotool windowactivate "$1"
    wait_until is_active_window "$1"
}

# click WINDOW X Y: in pixels from the top left corner of its content.
click() {
    focus_window "$1"
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# press_keys WINDOW KEY...: such as Tab, Return or ctrl+a.
press_keys() {
    focus_window "$1"
    xdotool key "${@:2}"
}

# type_text WINDOW TEXT
type_text() {
    focus_window "$1"
    xdotool type -- "$2"
}

# As its close button does.
close_window() { press_keys "$1" alt+F4; }

# screenshot NAME [WINDOW]: to build/screenshots/NAME.png, for people to look at.
screenshot() {
    mkdir -p "$BUILD/screenshots"
    import -silent -window "${2:-root}" "$BUILD/screenshots/$1.png"
}

# Controls, for a test that has list_controls among its PROGRAMS. A busy window drops clicks and keys, so each of these
# first waits until the window takes input. KIND is a window class in lower case, such as edit or combobox.

list_controls() { wine "$PROGRAMS/list_controls.exe" "$(xdotool getwindowname "$1")" </dev/null | tr -d '\r'; }

# controls WINDOW: one line for each control, with tabs between its kind, text, tick or position, X and Y.
controls() { wait_until list_controls "$1"; }

wait_until_ready() { controls "$1" >/dev/null; }

# shows WINDOW TEXT: in any of its controls, with single blanks in place of line breaks.
shows() { [[ $(controls "$1") == *"$2"* ]]; }

# control WINDOW CAPTION, or control WINDOW KIND NUMBER, counting from 1: the line of that control.
control() {
    controls "$1" | WANTED=$2 awk -F '\t' -v number="${3-}" \
        '!found && (number ? $1 == ENVIRON["WANTED"] && ++seen == number : $2 == ENVIRON["WANTED"]) { print; found = 1 }
         END { exit !found }'
}

# has_state STATE WINDOW CONTROL...: 1 for a ticked box, the position of a slider, the index of a drop-down's entry.
has_state() { [[ $(control "${@:2}" | cut -f 3) == "$1" ]]; }

# click_control WINDOW CONTROL...
click_control() {
    local place
    place=$(wait_until control "$@" | cut -f 4,5)
    focus_window "$1"
    xdotool mousemove "${place%$'\t'*}" "${place#*$'\t'}" click 1
}

# answer TITLE CAPTION [TEXT]: waits for a dialog, which must show TEXT, and ends it with that button.
answer() {
    local dialog
    dialog=$(wait_for_window "$1")
    assert_contains "$(controls "$dialog")" "${3-}"
    click_control "$dialog" "$2"
    wait_until not is_visible "$dialog"
}

is_visible() { xdotool search --onlyvisible --name '' 2>/dev/null | grep -x "$1" >/dev/null; }
