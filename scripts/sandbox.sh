# shellcheck shell=bash
# The Wine sandbox of the tests and of `./dev run`: a Windows of its own in one folder, with two made-up network
# adapters and stand-ins for the system's tools. It has no drive but C:, so a program cannot stray into the host's files.

source "$(dirname "${BASH_SOURCE[0]}")/messages.sh"

SANDBOX_SCRIPT=$(readlink -f "${BASH_SOURCE[0]}")
BUILD=${SANDBOX_SCRIPT%/scripts/*}/build
WINDOWS_BUILD=${WINDOWS_BUILD:-$BUILD/windows}

# Below the system folder.
STAND_INS=({arp,ipconfig,nbtstat,netsh,ping,sc}.exe WindowsPowerShell/v1.0/powershell.exe wbem/wmic.exe)

# Points this shell's Wine at the sandbox in FOLDER, and at nothing of the user's.
sandbox_enter() {
    SANDBOX=$1
    DRIVE_C=$SANDBOX/prefix/drive_c
    PROGRAMS=$DRIVE_C/zo-sandbox/programs
    mkdir -p "$SANDBOX"/{home,tmp}

    export XAUTHORITY=${XAUTHORITY:-$HOME/.Xauthority}
    export WINEPREFIX=$SANDBOX/prefix HOME=$SANDBOX/home TMPDIR=$SANDBOX/tmp LC_ALL=C.UTF-8
    export WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe=d'
    export ZO_GAME_HOST=127.0.0.1 ZO_DOWNLOAD_URL=http://127.0.0.1:9/download
    unset XDG_{CACHE,CONFIG,DATA}_HOME {http,https,all}_proxy {HTTP,HTTPS,ALL}_PROXY
}

# Both keys, because a substitute wins over an installed font and a replacement shows in the list of fonts.
substitute_font() {
    local font=$1 family
    for family in "${@:2}"; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /f /v "$family" /d "$font"
        wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /f /v "$family" /d "$font"
    done
}

boot_template() {
    wineserver --persistent=60
    wine wineboot --init
    wine winecfg -v win10
    # A crash must end the program, not wait behind a dialog.
    wine reg add 'HKCU\Software\Wine\WineDbg' /f /v ShowCrashDialog /t REG_DWORD /d 0
    substitute_font 'Noto Sans CJK TC' 'Microsoft JhengHei'{,' UI'} Helvetica Arial Tahoma 'Segoe UI' 'MS Shell Dlg'{,' 2'}
    substitute_font 'Noto Sans Mono CJK TC' Consolas 'Courier New'
    # Noto has no ✅ or ❌. What a font lacks, Wine looks for in the fonts that are linked to it.
    local family
    for family in 'Noto Sans'{,' Mono'}' CJK TC'; do
        wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /f /v "$family" \
            /t REG_MULTI_SZ /d Symbola_hint.ttf,Symbola
    done
    sandbox_stop

    local link
    find "$DRIVE_C/users" -type l | while read -r link; do
        rm "$link"
        mkdir "$link"
    done
    find "$WINEPREFIX/dosdevices" -type l ! -name c: -delete
}

# Booting a new Windows takes many seconds, so it is done once and copied. The stamp is written last.
make_template() (
    local template=$1 stamp
    stamp=$(WINEDEBUG=-all wine --version && cksum <"$SANDBOX_SCRIPT")
    exec 9>"$template.lock"
    flock 9
    [[ $(cat "$template/stamp" 2>/dev/null) != "$stamp" ]] || return 0

    say "Setting up Wine, once"
    rm -rf "$template"
    sandbox_enter "$template"
    mkdir "$WINEPREFIX"
    unset DISPLAY
    trap 'sandbox_stop; [[ -f $SANDBOX/stamp ]] || cat "$SANDBOX/boot.log" >&2' EXIT
    (boot_template) &>"$template/boot.log" 9>&-
    echo "$stamp" >"$template/stamp"
)

# The Windows folder is most of a gigabyte that nothing writes to, so its files are shared, as hard links.
copy_template() {
    local template=$WINDOWS_BUILD/sandbox-template
    make_template "$template"
    rm -rf "$WINEPREFIX"
    mkdir -p "$PROGRAMS"
    cp -a "$template"/prefix/{*.reg,.update-timestamp,dosdevices} "$WINEPREFIX"
    find "$template/prefix/drive_c" -mindepth 1 -maxdepth 1 ! -name windows -exec cp -a -t "$DRIVE_C" {} +
    cp -a --link "$template/prefix/drive_c/windows" "$DRIVE_C"
}

install_stand_ins() {
    local tool
    for tool in "${STAND_INS[@]}"; do
        cp --remove-destination "$WINDOWS_BUILD/tests/stand_in/stand_in.exe" "$DRIVE_C/windows/system32/$tool"
        WINEDLLOVERRIDES+=";${tool##*/}=n"
    done
}

# Copies executables to C:\zo-sandbox\programs.
sandbox_add_programs() {
    (($# == 0)) || cp --remove-destination -t "$PROGRAMS" "$@"
}

# Makes the entered sandbox ready, keeping what an earlier run left in it, and goes to its folder of programs.
# Wine stays up for SECONDS after its last program has ended.
sandbox_start() {
    local seconds=$1
    [[ -f $SANDBOX/seeded ]] || copy_template
    install_stand_ins
    cd "$PROGRAMS" || exit
    if [[ ! -f $SANDBOX/seeded ]]; then
        sandbox_add_programs "$WINDOWS_BUILD/tests/wine/seed_sandbox.exe"
        wineserver --persistent="$seconds" &>"$SANDBOX/wine.log"
        logged "$SANDBOX/wine.log" wine seed_sandbox.exe
        touch "$SANDBOX/seeded"
    fi
}

# Ends every Windows process of this sandbox, and of no other.
sandbox_stop() {
    wineserver --kill 2>/dev/null || true
    wineserver --wait 2>/dev/null || true
}
