#!/usr/bin/env bash
# shipped_file_test.sh FILE GUI|CUI: the file is all that a player needs.
set -euo pipefail
source "$(dirname "$0")/../../scripts/messages.sh"

file=$1 subsystem=$2
headers=$(LC_ALL=C x86_64-w64-mingw32-objdump --private-headers --section-headers --syms "$file")

WINDOWS_DLLS=(
    advapi32 bcrypt comctl32 comdlg32 crypt32 dnsapi dwmapi gdi32 imm32 iphlpapi kernel32 msimg32 msvcrt mswsock ntdll
    ole32 oleacc oleaut32 rpcrt4 shell32 shlwapi user32 uxtheme version winhttp winmm winspool ws2_32
)

[[ $headers == *'file format pei-x86-64'* ]] || fail "$file is no x86-64 program"
[[ $headers == *"(Windows $subsystem)"* ]] || fail "$file is not for the $subsystem subsystem"
[[ $headers == *'no symbols'* && $headers != *.debug_* ]] || fail "$file is not stripped"
grep -qaF 'level="asInvoker"' "$file" || fail "$file has no manifest"

imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers")
[[ -n $imports ]] || fail "the imports of $file cannot be read"
for dll in ${imports,,}; do
    [[ " ${WINDOWS_DLLS[*]} " == *" ${dll%.*} "* ]] || fail "$file imports $dll, which is not Windows' own"
done
