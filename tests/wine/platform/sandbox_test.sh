# shellcheck shell=bash
# The sandbox is what the other tests and `./dev run` take it for.

# No way leads out of C:.
assert_equal "$(find "$DRIVE_C" "$WINEPREFIX"/dosdevices/?: -type l -printf '%f\n')" c:

WIRELESS='HKLM\SYSTEM\CurrentControlSet\Control\Class\{4d36e972-e325-11ce-bfc1-08002be10318}\0002'
assert_equal "$(registry_value "$WIRELESS" DriverDesc)" '範例 Wi-Fi 6 無線網路卡'
assert_equal "$(registry_value 'HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\Multimedia\SystemProfile' SystemResponsiveness)" 20
assert not has_registry_value "$WIRELESS" Absent

# Wine has tools of these names too, and must not prefer them.
for tool in "${STAND_INS[@]}"; do
    wine "C:\\windows\\system32\\${tool//\//\\}" probe &>/dev/null || true
    assert tool_was_run "$(basename "$tool" .exe) probe"
done

start_program question puppet.exe ask 問題 '要套用設定嗎？Apply?'
window=$(wait_for_window '^問題$')
press_keys "$window" Tab
screenshot sandbox "$window"
press_keys "$window" space
wait_for_exit question 7 # IDNO
