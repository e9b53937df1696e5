# shellcheck shell=bash
# The shipped server.exe, asked by curl.

GUID='{11111111-AAAA-4AAA-8AAA-111111111111}'
TCPIP='HKLM\SYSTEM\CurrentControlSet\Services\Tcpip\Parameters'
INTERFACE=$TCPIP\\Interfaces\\$GUID

# ask PATH [CURL OPTION...]: prints the answer's body and, after it, its status.
ask() { curl --silent --show-error --max-time 400 --write-out ' %{http_code}' "${@:2}" "http://127.0.0.1:$port/api/$1"; }

# act PATH [MEMBERS]: on the wired adapter.
act() { ask "$1" --data "{${2:+$2,}\"guid\":\"$GUID\"}"; }

assert_status() { assert_equal "${1##* }" "$2"; }

# refuses_to_start ZO_PORT MESSAGE
refuses_to_start() {
    ZO_PORT=$1 start_program refused server.exe
    wait_for_exit refused 1
    assert has_printed refused "$2"
}

assert test "$(stat --format=%s server.exe)" -le 4000000

echo '{"path_mtu": 1492, "hold": "ipconfig /flushdns"}' >"$DRIVE_C/zo-sandbox/tools.json"
ZO_PORT=0 ZENTRAVA_RUZOREVIR_LANG=en-US start_program api server.exe
wait_until has_printed api 'Listening on'
port=$(output_of api | sed -n 's/^Listening on .*://p')
STATUS='{"success":true,"message":"OK","data":{"is_admin":1,"lang":"en-US"}} 200'
assert_equal "$(ask status)" "$STATUS"
assert_contains "$(ask interfaces)" '"範例 Wi-Fi 6 無線網路卡":"{22222222-'

refuses_to_start 80a 'ZO_PORT must be a whole number'
assert not has_printed refused 'starting on port'
refuses_to_start "$port" 'the port is in use'
assert has_printed refused "Zentrava Ruzorevir Backend starting on port $port..."

# Refusals run no tool, and arrive although the client is still sending.
head --bytes=8M /dev/zero >"$SANDBOX/large"
assert_status "$(ask settings/reset --header 'Origin: http://example.test' --data "{\"guid\":\"$GUID\"}")" 403
assert_status "$(ask settings/user --header Expect: --data-binary @"$SANDBOX/large")" 413
assert_status "$(ask settings/user --header 'Transfer-Encoding: chunked' --data-binary @"$SANDBOX/large")" 413
assert_equal "$(tools_log)" ''

# Neither a half-sent request nor a profile that is stuck in a tool holds up the status.
exec {stalled}<>"/dev/tcp/127.0.0.1/$port"
printf 'POST /api/lang HTTP/1.1\r\nHost: local' >&"$stalled"
touch "$DRIVE_C/zo-sandbox/hold"
act profiles/apply '"profile":"recommended"' >"$SANDBOX/held.out" &
held=$!
wait_until tool_was_run 'ipconfig /flushdns'
assert_equal "$(ask status)" "$STATUS"
rm "$DRIVE_C/zo-sandbox/hold"
wait "$held"
exec {stalled}>&-

# expect_profile ANSWER ACK_FREQUENCY INITIAL_RTO BUTTON_KEY
expect_profile() {
    assert_contains "$1" '"errors":["[MTU] '
    assert_equal "$(registry_value "$INTERFACE" TcpAckFrequency)" "$2"
    assert_equal "$(registry_value "$TCPIP" InitialRto)" "$3"
    assert tool_was_run 'netsh interface ipv4 set subinterface Ethernet mtu=1492'
    assert tool_was_run 'ipconfig /renew Ethernet'
    assert not tool_was_run UNKNOWN
    assert grep -qF "\"active_profile\": \"$4\"" "$DRIVE_C"/users/*/AppData/Roaming/ZentravaRuzorevir/user_settings.json
    clear_tools_log
}

expect_profile "$(output_of held)" 2 600 -PROFILE_RECOMMENDED-
expect_profile "$(act profiles/apply '"profile":"low_latency"')" 1 600 -PROFILE_LOW_LATENCY-
expect_profile "$(act profiles/apply '"profile":"stability"')" 1 1200 -PROFILE_STABILITY-
expect_profile "$(act profiles/apply '"profile":"kb_delay"')" 5 900 -PROFILE_KB_DELAY-

assert_contains "$(act settings/reset)" '"errors":[]'
assert not has_registry_value "$INTERFACE" TcpAckFrequency
assert_equal "$(registry_value "$TCPIP" TcpMaxDupAcks)" 2
assert tool_was_run 'netsh interface ipv4 set subinterface Ethernet mtu=1500'
assert not tool_was_run UNKNOWN

# The desktop program would show a popup here and wait.
wine reg delete 'HKLM\SYSTEM\CurrentControlSet\Control\Class\{4d36e972-e325-11ce-bfc1-08002be10318}' /f >/dev/null
assert_contains "$(ask interfaces)" '{"interfaces":{}}} 200'
