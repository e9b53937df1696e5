# shellcheck shell=bash
# `./dev bench`: the shipped programs beside bare baselines, in a test's sandbox. The two sides of a ratio take turns,
# and each figure is a median, so that the machine's other work weighs on both alike.

GUID='{11111111-AAAA-4AAA-8AAA-111111111111}'
IDLE_SECONDS=10

# report WHAT FIGURE LIMIT [DETAIL]
report() {
    awk 'BEGIN { printf "%-58s %8s  at most %-5s %-7s %s\n", ARGV[1], ARGV[2], ARGV[3],
                        ARGV[2] + 0 <= ARGV[3] + 0 ? "ok" : "MISSED", ARGV[4] }' "$@"
}

median() { sort -g | awk '{ all[NR] = $1 } END { print (all[int((NR + 1) / 2)] + all[int(NR / 2) + 1]) / 2 }'; }

# report_ratio WHAT LIMIT PAIRS: each line of PAIRS has the program's seconds and then the baseline's.
report_ratio() {
    local ratio ours bare
    ratio=$(awk '{ print $1 / $2 }' <<<"$3" | median)
    ours=$(awk '{ print $1 * 1000 }' <<<"$3" | median)
    bare=$(awk '{ print $2 * 1000 }' <<<"$3" | median)
    report "$1" "$(printf %.2f "$ratio")" "$2" "$(printf '%.2f ms against %.2f ms' "$ours" "$bare")"
}

# start_server NAME EXECUTABLE
declare -A ADDRESSES
start_server() {
    ZO_PORT=0 start_program "$@"
    wait_until has_printed "$1" 'Listening on'
    ADDRESSES[$1]=$(output_of "$1" | sed -n 's/^Listening on //p')
}

# ask FORMAT CURL_ARGUMENT...: prints curl's --write-out FORMAT for each answer.
ask() { curl --silent --show-error --fail --fail-early --write-out "$1\n" --output /dev/null "${@:2}"; }

# apply_profile PROFILE: prints the seconds.
apply_profile() {
    ask '%{time_total}' --data "{\"profile\":\"$1\",\"guid\":\"$GUID\"}" "${ADDRESSES[api]}/api/profiles/apply"
}

# Each call of the program must be made again by the baseline, and be understood.
time_profile() {
    for _ in 1 2 3; do
        clear_tools_log
        apply_profile "$1"
        tools_log >calls.log
        clear_tools_log
        wine bare_tools.exe calls.log </dev/null | tr -d '\r'
        assert_equal "$(tools_log)" "$(<calls.log)"
    done
}

# measure_profile PROFILE TOOL_CALLS
measure_profile() {
    local pairs
    pairs=$(time_profile "$1" | paste - -)
    report_ratio "profile $1 / its tools started bare" 1.10 "$pairs"
    report "  tools started" "$(wc -l <calls.log)" "$2" "$(cut -d ' ' -f 1 calls.log | sort | uniq -c | xargs)"
}

# From sending a request to the first byte of its answer, on connections that stay open.
time_status() {
    local requests=()
    for _ in {1..500}; do
        requests+=(--output /dev/null {"${ADDRESSES[api]}","${ADDRESSES[bare]}"}/api/status --output /dev/null)
    done
    ask '%{time_starttransfer} %{time_pretransfer}' "${requests[@]:2}" | awk '{ print $1 - $2 }' | paste - -
}

time_status_during_profile() {
    local profile pairs
    apply_profile recommended >/dev/null &
    profile=$!
    while pairs=$(time_status) && kill -0 "$profile" 2>/dev/null; do
        echo "$pairs"
    done
    wait "$profile"
}

resident_kb() { awk '/^VmRSS/ { print $2 }' "/proc/${PROCESS_IDS[$1]}/status"; }

# measure_growth WHAT NAME COMMAND...: the command has run before, so what is allocated once is there already.
# Flat means within a hundredth.
measure_growth() {
    local before
    before=$(resident_kb "$2")
    "${@:3}" >/dev/null
    report "kB of memory gained over $1" $(($(resident_kb "$2") - before)) $((before / 100)) "from $before kB"
}

request_status() { ask '' --header 'Connection: close' "${ADDRESSES[api]}/api/status?[1-1000]"; }

# rebuild_window COUNT
rebuild_window() {
    local window
    for _ in $(seq "$1"); do
        window=$(wait_for_window '^Zentrava Ruzorevir$')
        click_control "$window" 'Restore BG Color'
        wait_until not is_visible "$window"
    done
    wait_until_ready "$(wait_for_window '^Zentrava Ruzorevir$')"
}

context_switches() { awk '/ctxt_switches/ { sum += $2 } END { print sum }' "/proc/${PROCESS_IDS[$1]}"/task/*/status; }

# measure_idle NAME...
measure_idle() {
    local name
    local -A before
    sleep 2
    for name; do before[$name]=$(context_switches "$name"); done
    sleep "$IDLE_SECONDS"
    for name; do
        report "wake-ups of the idle $name in $IDLE_SECONDS s" $(($(context_switches "$name") - before[$name])) 0
    done
}

time_starts() {
    for _ in {1..11}; do
        wine time_to_window.exe ZentravaRuzorevir.exe </dev/null | tr -d '\r' | tail -n 1
        wine time_to_window.exe empty_window.exe </dev/null | tr -d '\r'
    done
}

megabytes() { awk '{ printf "%.2f", $1 / 1e6 }' <(stat --format=%s "$1"); }

export ZENTRAVA_RUZOREVIR_MODE=NORMAL
report "MB of ZentravaRuzorevir.exe" "$(megabytes ZentravaRuzorevir.exe)" 8
report "MB of server.exe" "$(megabytes server.exe)" 4

# Wine's desktop goes down with the last window, and would be started again on the clock.
start_program anchor empty_window.exe
wait_for_window '^Empty$' >/dev/null
pairs=$(time_starts | paste - -)
report_ratio "start / an empty window and one netsh call" 1.5 "$pairs"

export ZENTRAVA_RUZOREVIR_LANG=en-US
start_server api server.exe
start_server bare bare_server.exe
# 10 pings for the MTU, 10 netsh for the profile's own steps (9 without pacing), 8 calls for the shared steps, 7 for the
# refresh and 1 for the status report.
measure_profile recommended 36
measure_profile low_latency 36
measure_profile stability 36
measure_profile kb_delay 35

pairs=$(time_status)
report_ratio "GET /api/status / a bare Beast server" 2 "$pairs"
pairs=$(time_status_during_profile)
report_ratio "  while a profile runs" 2 "$pairs"

request_status >/dev/null
measure_growth "1,000 requests" api request_status

start_program window ZentravaRuzorevir.exe
rebuild_window 10
measure_growth "50 rebuilds of the window" window rebuild_window 50
# Wine polls a pointer that rests on a button, to learn when it leaves.
xdotool mousemove 0 0
measure_idle api window
