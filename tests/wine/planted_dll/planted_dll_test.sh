# shellcheck shell=bash
# The shipped programs, started in a folder that holds decoys under the names of Windows' DLLs. Wine has no
# KnownDLLs, so those that its own DLLs load before `main` (uxtheme, version, winspool) cannot be tried here.

mkdir downloads
mv ZentravaRuzorevir.exe server.exe downloads
for dll in mswsock oleacc winmm; do
    cp libdecoy.dll "downloads/$dll.dll"
    # Like Windows, and unlike Wine's default: take the file that is found first.
    WINEDLLOVERRIDES+=";$dll=n,b"
done

# has_got_to NAME COMMAND...
has_got_to() {
    is_running "$1" || fail_test "$1 has loaded a decoy"
    "${@:2}"
}

ZO_PORT=0 start_program api 'downloads\server.exe'
wait_until has_got_to api has_printed api 'Listening on'
assert_contains "$(curl --silent "$(output_of api | sed -n 's/^Listening on //p')/api/status")" '"success":true'

ZENTRAVA_RUZOREVIR_MODE=NORMAL start_program window 'downloads\ZentravaRuzorevir.exe'
wait_until has_got_to window has_window '^Zentrava Ruzorevir$'
wait_until has_got_to window list_controls "$(find_window '^Zentrava Ruzorevir$')" >/dev/null
