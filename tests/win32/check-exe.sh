#!/usr/bin/env bash
# Checks a built program without running it: the format of its Windows width, its
# subsystem, imports of system DLLs only, and its size.
#   check-exe.sh EXE PE32|PE32+ OBJDUMP [GUI|console] [MAX_KIB]
# By default Keyvane.exe's: a GUI program of at most 512 KiB.
set -euo pipefail
exe=$1 format=$2 objdump=$3 subsystem_kind=${4:-GUI}
max_size=$((${5:-512} * 1024))

# DLLs that every Windows has.
system_dlls=" advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll
  shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll winmm.dll ws2_32.dll "

headers=$("$objdump" -p "$exe")
failed=0
check() { # what, ok?
  if [ "$2" = yes ]; then echo "$1: ok"; else echo "$1: FAILED" >&2; failed=1; fi
}

case $format in
  PE32) magic=010b ;;
  PE32+) magic=020b ;;
  *) echo "unknown format $format" >&2; exit 2 ;;
esac
seen_magic=$(awk '$1 == "Magic" { print $2; exit }' <<<"$headers")
check "$format program (magic $seen_magic)" "$([ "$seen_magic" = "$magic" ] && echo yes || echo no)"

subsystem=$(sed -n 's/^Subsystem\s*//p' <<<"$headers" | head -1)
# objdump names the console subsystem CUI.
expected_subsystem="(Windows $([ "$subsystem_kind" = console ] && echo CUI || echo GUI))"
check "$subsystem_kind subsystem ($subsystem)" "$([[ "$subsystem" == *"$expected_subsystem"* ]] && echo yes || echo no)"

imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]' | sort -u | tr '\n' ' ')
foreign=""
for dll in $imports; do
  [[ "$system_dlls" == *" $dll "* ]] || foreign+=" $dll"
done
check "imports only system DLLs (${imports% })" "$([ -z "$foreign" ] && echo yes || echo no)"
[ -z "$foreign" ] || echo "  not the system's:$foreign" >&2

size=$(stat -c %s "$exe")
check "size $((size / 1024)) KiB, at most $((max_size / 1024)) KiB" "$([ "$size" -le "$max_size" ] && echo yes || echo no)"
exit "$failed"
