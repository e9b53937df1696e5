# shellcheck shell=bash
# The life of an installation, with the shipped file: install, start, install over it, uninstall.

NAME='我的 遊戲 100% & more'
FOLDER=$DRIVE_C/$NAME
PROGRAM="C:\\$NAME\\ZentravaRuzorevir.exe"
SOFTWARE='HKLM\SOFTWARE'
WINDOWS=$SOFTWARE'\Microsoft\Windows\CurrentVersion'
UNINSTALL_ENTRY=$WINDOWS'\Uninstall\{C1A2763B-981D-4D38-B6E4-282A75E5B157}'
KEYS=("$UNINSTALL_ENTRY" "$WINDOWS\\App Paths\\ZentravaRuzorevir.exe"
    "$SOFTWARE\\Classes\\Applications\\ZentravaRuzorevir.exe" "$SOFTWARE\\ZentravaRuzorevir\\ZentravaRuzorevir")
MENU="$DRIVE_C/ProgramData/Microsoft/Windows/Start Menu/Programs/Zentrava Ruzorevir"
SHORTCUTS=("$DRIVE_C/users/Public/Desktop/Zentrava Ruzorevir.lnk" "$MENU/Zentrava Ruzorevir.lnk")

# look_at TITLE SCREENSHOT: prints the window, once it takes input.
look_at() {
    local window
    window=$(wait_for_window "$1")
    wait_until_ready "$window"
    screenshot "$2" "$window"
    echo "$window"
}

# choose TITLE SCREENSHOT CAPTION
choose() { click_control "$(look_at "$1" "$2")" "$3"; }

# close_main_window TEXT: one that tells its language.
close_main_window() {
    local window
    window=$(wait_for_window '^Zentrava Ruzorevir$')
    assert shows "$window" "$1"
    close_window "$window"
    wait_until not is_program_running
}

# Wine holds an executable open for as long as it runs.
is_program_running() { [[ -n $(find /proc/[0-9]*/fd -lname "*/${SANDBOX##*/}/*/$NAME/*.exe" 2>/dev/null) ]]; }

has_batch_file() { [[ -n $(find "$DRIVE_C/users" -name unins_zo.bat) ]]; }

# install_in LANGUAGE_BUTTON WINDOW_TITLE INSTALL_BUTTON POPUP_TITLE OK_BUTTON
install_in() {
    local window
    start_program installer ZentravaRuzorevir.exe
    choose '^選擇語言$' installer-language "$1"
    window=$(look_at "$2" "installer-$1")
    press_keys "$window" End
    press_keys "$window" --repeat 18 BackSpace # "\ZentravaRuzorevir"
    wait_until control "$window" "C:\\$NAME" >/dev/null
    click_control "$window" "$3"
    choose "$4" "installer-done-$1" "$5"
    wait_for_exit installer
    wait_until is_program_running

    assert cmp ZentravaRuzorevir.exe "$FOLDER/ZentravaRuzorevir.exe"
    assert_equal "$(ls "$FOLDER")" $'ZentravaRuzorevir.exe\nruzorevir_config.txt\nworld.dat'
}

# Chinese characters cannot be typed reliably from here, so they come with the folder that the installer proposes.
wine reg add "$WINDOWS" /f /v ProgramFilesDir /d "C:\\$NAME" >/dev/null
mkdir "$FOLDER"
echo precious >"$FOLDER/world.dat"

install_in 繁體中文 '^Zentrava Ruzorevir 安裝程式$' 安裝 '^安裝完成！$' 確定
close_main_window '套用所有設定'
assert_equal "$(registry_value "$UNINSTALL_ENTRY" UninstallString)" "\"$PROGRAM\" /uninstall"
for key in "${KEYS[@]}"; do assert has_registry_key "$key"; done
for shortcut in "${SHORTCUTS[@]}"; do assert grep -qxF "TargetPath=$PROGRAM" "$shortcut"; done

# Started as by a shortcut, without the installer's hand-over.
start_program installed "$PROGRAM"
close_main_window '套用所有設定'
wait_for_exit installed

echo 'an earlier version' >"$FOLDER/ZentravaRuzorevir.exe"
install_in English '^Zentrava Ruzorevir Installer$' Install '^Installation Complete!$' OK
close_main_window 'Apply All Settings'

# The batch file finds the executable in use for as long as the last popup stays open.
clear_tools_log
start_program uninstaller "$PROGRAM" /Uninstall
choose '^解除安裝 Zentrava Ruzorevir$' uninstaller-question 是
wait_until tool_was_run 'ping -n 2 127.0.0.1'
assert has_batch_file
choose '^解除安裝完成$' uninstaller-done 確定
wait_for_exit uninstaller
wait_until not has_batch_file

assert_equal "$(ls "$FOLDER")" world.dat
assert_equal "$(<"$FOLDER/world.dat")" precious
for key in "${KEYS[@]}"; do assert not has_registry_key "$key"; done
assert not has_registry_value "$SOFTWARE\\RegisteredApplications" 'Zentrava Ruzorevir'
assert test ! -e "${SHORTCUTS[0]}" -a ! -e "$MENU"

# The downloaded copy removes the installation as well, and nothing of its own folder.
install_in English '^Zentrava Ruzorevir Installer$' Install '^Installation Complete!$' OK
close_main_window 'Apply All Settings'
echo mine >notes.txt
start_program downloaded ZentravaRuzorevir.exe /uninstall
choose '^解除安裝 Zentrava Ruzorevir$' uninstaller-elsewhere-question 是
choose '^解除安裝完成$' uninstaller-elsewhere-done 確定
wait_for_exit downloaded
wait_until not has_batch_file

assert_equal "$(ls "$FOLDER")" world.dat
assert not has_registry_key "$UNINSTALL_ENTRY"
assert test -f ZentravaRuzorevir.exe
assert_equal "$(<notes.txt)" mine

# With nothing registered any more, no file goes, and the popup says so.
start_program again ZentravaRuzorevir.exe /uninstall
choose '^解除安裝 Zentrava Ruzorevir$' uninstaller-unregistered-question 是
done_popup=$(look_at '^解除安裝完成$' uninstaller-unregistered-done)
assert shows "$done_popup" '沒有刪除任何檔案'
click_control "$done_popup" 確定
wait_for_exit again
assert not has_batch_file
assert_equal "$(ls "$FOLDER")" world.dat
