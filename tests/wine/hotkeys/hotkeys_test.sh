# shellcheck shell=bash
# A player binds a hotkey in the shipped program and presses it while another program has the focus.

ETHERNET='HKLM\SYSTEM\CurrentControlSet\Services\Tcpip\Parameters\Interfaces\{11111111-AAAA-4AAA-8AAA-111111111111}'
BOUND='快捷鍵已綁定: [ctrl+alt+1] -> profile_kb_delay'

export ZENTRAVA_RUZOREVIR_MODE=NORMAL

open_editor() {
    click_control "$main" 'Set In-Game Hotkeys'
    editor=$(wait_for_window '^Hotkey Settings$')
}

start_capture() {
    click_control "$editor" 點此設定按鍵
    wait_until shows "$editor" 請按下按鍵...
}

# Nothing shows the moment at which the capture's hook is in place, so this is tried until it takes.
press_and_see_captured() {
    press_keys "$editor" "$1"
    shows "$editor" "$1"
}

ZENTRAVA_RUZOREVIR_LANG=en-US start_program first ZentravaRuzorevir.exe
main=$(wait_for_window '^Zentrava Ruzorevir$')

open_editor
click_control "$editor" combobox 1
xdotool key Down End Return
wait_until has_state 3 "$editor" combobox 1
start_capture
wait_until press_and_see_captured ctrl+alt+1
click_control "$editor" Add
wait_until not shows "$editor" ctrl+alt+1
screenshot hotkey-editor "$editor"
click_control "$editor" 'Save and Close'
wait_until has_printed first "$BOUND"

# In the game, running and sneaking
start_program game puppet.exe ask Game Playing
game=$(wait_for_window '^Game$')
assert not has_registry_value "$ETHERNET" TcpAckFrequency
focus_window "$game"
xdotool keydown w keydown Shift_L key ctrl+alt+1 keyup Shift_L keyup w
wait_until shows "$main" 'Delayed Ack Ticks: 10'
assert_equal "$(registry_value "$ETHERNET" TcpAckFrequency)" 2
assert is_active_window "$game"

close_window "$main"
wait_for_exit first
assert_equal "$(output_of first | grep -c 熱切換觸發)" 1

# The binding is there at the next start, and outlives an editor that is closed in the middle of a capture
wine reg delete "$ETHERNET" /f /v TcpAckFrequency >/dev/null
start_program second ZentravaRuzorevir.exe
main=$(wait_for_window '^Zentrava Ruzorevir$')
wait_until has_printed second "$BOUND"

open_editor
start_capture
click_control "$editor" 'Save and Close'
wait_until_ready "$main"

press_keys "$game" ctrl+alt+1
wait_until has_printed second '[熱切換] 網路狀態刷新完成。'
assert_equal "$(registry_value "$ETHERNET" TcpAckFrequency)" 2
