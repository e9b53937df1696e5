# shellcheck shell=bash
# A new user's first evening with the shipped program, by mouse and keyboard.

SERVICES='HKLM\SYSTEM\CurrentControlSet\Services'
TCPIP="$SERVICES\\Tcpip\\Parameters"
ETHERNET="$TCPIP\\Interfaces\\{11111111-AAAA-4AAA-8AAA-111111111111}"
WIRELESS="$TCPIP\\Interfaces\\{22222222-BBBB-4BBB-8BBB-222222222222}"
QOS_POLICY='HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\Qos\game.exe'
TITLE='^Zentrava Ruzorevir$'

export ZENTRAVA_RUZOREVIR_MODE=NORMAL

is_saved() { grep -qsF -- "$1" "$DRIVE_C"/users/*/AppData/Roaming/ZentravaRuzorevir/user_settings.json; }

tick() {
    click_control "$main" "$1"
    wait_until has_state 1 "$main" "$1"
}

# fill_in WINDOW NUMBER TEXT
fill_in() {
    click_control "$1" edit "$2"
    press_keys "$1" End shift+Home
    type_text "$1" "$3"
    wait_until control "$1" "$3" >/dev/null
}

await_rebuilt_window() {
    wait_until not is_visible "$main"
    main=$(wait_for_window "$TITLE")
}

echo '{"hold": "set global"}' >"$DRIVE_C/zo-sandbox/tools.json"
ZENTRAVA_RUZOREVIR_LANG=en-US start_program first ZentravaRuzorevir.exe
main=$(wait_for_window "$TITLE")
assert shows "$main" 'Current Profile: None'
screenshot main-window "$main"

# The second adapter
click_control "$main" combobox 1
xdotool key Down Return
wait_until is_saved '"-INTERFACE-": "範例 Wi-Fi 6 無線網路卡"'

# A profile: Escape declines it, Yes applies it
click_control "$main" 'Extreme Low Latency'
question=$(wait_for_window '^Extreme Low Latency$')
wait_until_ready "$question"
press_keys "$question" Escape
wait_until not is_visible "$question"
wait_until_ready "$main"
assert not tool_was_run 'set global'

click_control "$main" 'Extreme Low Latency'
answer '^Extreme Low Latency$' Yes
answer '^Profile Application Complete$' OK 'has been successfully applied'
assert shows "$main" 'Current Profile: Extreme Low Latency'
assert has_state 30 "$main" msctls_trackbar32 2
assert tool_was_run 'ipconfig /flushdns'
assert_equal "$(registry_value "$WIRELESS" TcpAckFrequency)" 1
assert not has_registry_value "$ETHERNET" TcpAckFrequency
wait_until not has_window '^Optimizing'

# Single tweaks, on two tabs
tick 'Disable Nagle Algorithm (TcpNoDelay)'
tick 'Enable QoS Packet Scheduler Optimization'
fill_in "$main" 1 game.exe
fill_in "$main" 2 64
click_control "$main" 'Apply All Settings'
answer '^Error$' OK 'Please enter a valid number!'
fill_in "$main" 2 40
press_keys "$main" ctrl+Tab
tick 'Disable Media Sensing'
click_control "$main" 'Apply All Settings'
answer '^Success$' OK
assert_equal "$(registry_value "$WIRELESS" TcpNoDelay)" 1
assert_equal "$(registry_value "$QOS_POLICY" 'DSCP Value')" 40
assert_equal "$(registry_value "$TCPIP" DisableMediaSense)" 1

# The sliders
click_control "$main" msctls_trackbar32 1
press_keys "$main" End Left Left Left
wait_until control "$main" 97 >/dev/null
click_control "$main" 'Use Settings'
answer '^Success$' OK 'Slider settings applied successfully!'
answer '^Use Settings$' OK '[ipconfig /flushdns] rc=0'
assert is_saved '"-SLIDER_DELAY-": 97'
wait_until not has_window '^Applying'

# A custom plan, with Enter for its default button
click_control "$main" 'Manual Input and Customize'
dialog=$(wait_for_window '^Custom Optimization Engine$')
fill_in "$dialog" 1 fast
press_keys "$dialog" Return
answer '^Invalid Input$' OK
fill_in "$dialog" 1 60-100
press_keys "$dialog" Tab Down Down Return
answer '^Confirm Optimization Plan$' 'Confirm and Apply' 'Ping=80.0ms, Jitter=20.0ms, Packet Loss=2.5%'
answer '^Custom optimizations have been applied' OK
assert shows "$main" '[Use Settings]'
wait_until not has_window '^Applying'

# Another background
click_control "$main" 'Change BG Color'
chooser=$(wait_for_window '^Color')
press_keys "$chooser" alt+r
type_text "$chooser" $'32\t48\t64'
press_keys "$chooser" Return
await_rebuilt_window
assert is_saved '"-BACKGROUND_COLOR-": "#203040"'
assert has_state 1 "$main" 'Disable Nagle Algorithm (TcpNoDelay)'

# The machine's reset
click_control "$main" 'Reset All Settings'
answer '^Confirm Reset$' Yes
answer '^Success$' OK 'All settings have been reset to defaults!'
assert not has_registry_key "$QOS_POLICY"
assert not has_registry_value "$WIRELESS" TcpAckFrequency
assert_equal "$(registry_value "$TCPIP" DisableMediaSense)" 0

# Closing while a profile runs closes once it is done, so an edit just before is there at the next start, as are the
# language and the adapter
tick 'Disable Network Throttling'
touch "$DRIVE_C/zo-sandbox/hold"
clear_tools_log
click_control "$main" 'Maximum Stability (For High Packet Loss)'
answer '^Maximum Stability \(For High Packet Loss\)$' Yes
wait_until tool_was_run 'set global'
close_window "$main"
rm "$DRIVE_C/zo-sandbox/hold"
answer '^Profile Application Complete$' OK
wait_for_exit first

start_program second ZentravaRuzorevir.exe
main=$(wait_for_window "$TITLE")
assert has_state 1 "$main" 'Disable Network Throttling'
assert has_state 1 "$main" combobox 1
assert has_state 70 "$main" msctls_trackbar32 1

# The window's reset
click_control "$main" 'Reset to Default Settings'
answer '^Confirm Reset Settings$' Yes
answer '^Settings have been reset' OK
await_rebuilt_window
assert has_state 0 "$main" 'Disable Network Throttling'
assert is_saved '"-BACKGROUND_COLOR-": "#01143B"'
close_window "$main"
wait_for_exit second
