#!/usr/bin/env bash
# shipped_file_test.sh FILE GUI|CUI: the file is all that a player needs.
set -euo pipefail
source "$(dirname "$0")/../../scripts/messages.sh"

file=$1 subsystem=$2
headers=$(LC_ALL=C x86_64-w64-mingw32-objdump --private-headers --section-headers --syms "$file")

# Windows takes its KnownDLLs from the system folder, and the common controls from where the manifest says. Any other
# DLL it looks for beside the program first.
SAFE_DLLS=(advapi32 comctl32 comdlg32 gdi32 kernel32 msvcrt ole32 oleaut32 shell32 shlwapi user32 ws2_32)

[[ $headers == *'file format pei-x86-64'* ]] || fail "$file is no x86-64 program"
[[ $headers == *"(Windows $subsystem)"* ]] || fail "$file is not for the $subsystem subsystem"
[[ $headers == *'no symbols'* && $headers != *.debug_* ]] || fail "$file is not stripped"
grep -qaF 'level="asInvoker"' "$file" || fail "$file has no manifest"

imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers")
[[ -n $imports ]] || fail "the imports of $file cannot be read"
for dll in ${imports,,}; do
    [[ " ${SAFE_DLLS[*]} " == *" ${dll%.*} "* ]] || fail "$file imports $dll, which belongs in late_imports.cpp"
done
