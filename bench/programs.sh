#!/usr/bin/env bash
# Start-up, size and memory of the two programs on the demo, each against the smallest
# program of its toolkit that asks for a file and shows one window; exits non-zero when
# a target is missed.
#   bench/programs.sh [PAIRS]      (default 21 pairs of starts per program, after 2 warm-ups)
# Every start runs on an Xvfb of this run's own, with no window manager; the open dialog
# is answered by startup_probe with the demo's file name as soon as it is mapped.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
pairs=${1:-21}
[[ "$pairs" =~ ^[1-9][0-9]*$ ]] || { echo "usage: bench/programs.sh [PAIRS]" >&2; exit 2; }

# The probe's X headers, which the programs do not need.
scripts/install-deps.sh --tests libx11-dev libxtst-dev

# The Windows widths this machine can run: 64-bit always, 32-bit where 32-bit code runs.
widths=(64)
if reason=$(scripts/can-run-32bit.sh); then
  widths+=(32)
else
  echo "The 32-bit Keyvane.exe is not measured: $reason."
fi

# The programs as their own presets build them; the smallest programs and the probe in
# bench trees, the Windows ones with the same toolchain and build type as Keyvane.exe.
[ -f build/native/CMakeCache.txt ] || cmake --preset native >/dev/null
[ -f build/bench/CMakeCache.txt ] || cmake --preset bench >/dev/null
cmake --build build/native --target keyvane -j 2
cmake --build build/bench --target startup_probe minimal_qt_window -j 2
for width in "${widths[@]}"; do
  [ -f "build/win$width/CMakeCache.txt" ] || cmake --preset "win$width" >/dev/null
  [ -f "build/bench-win$width/CMakeCache.txt" ] ||
    cmake --preset "win$width" -B "build/bench-win$width" -DKEYVANE_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
  cmake --build "build/win$width" --target Keyvane -j 2
  cmake --build "build/bench-win$width" --target minimal_win32_window -j 2
done

probe=$root/build/bench/bench/startup_probe
linux_program=$root/build/native/ui/qt/keyvane
linux_minimal=$root/build/bench/bench/minimal_qt_window
windows_program() { echo "$root/build/win$1/ui/win32/Keyvane.exe"; }
windows_minimal() { echo "$root/build/bench-win$1/bench/minimal_win32_window.exe"; }
# Wine's loader of each width, by its path: Debian's `wine` picks the 32-bit one when it is there.
wine_loader() { if [ "$1" = 64 ]; then echo /usr/lib/wine/wine64; else echo /usr/lib/wine/wine; fi; }
wineserver=/usr/lib/wine/wineserver

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -d "$work/wineprefix" ]; then
    WINEPREFIX="$work/wineprefix" "$wineserver" -k 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 150); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(tr -dc 0-9 <"$work/display")"
export DISPLAY
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A prefix of this run's own, made up front; its server stays up between the starts, as
# it does on a desktop where Wine runs, so that no start pays for the server's.
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe,mscoree,mshtml="
mkdir "$WINEPREFIX"
"$wineserver" -p
echo "Making a Wine prefix (about 10 s)"
WINELOADER=$(wine_loader 64) timeout 180 "$(wine_loader 64)" wineboot.exe -i >/dev/null 2>&1 ||
  { echo "wineboot failed" >&2; exit 1; }

# All four programs start in a copy of the demo and are given its target file.
mkdir "$work/demo"
cp examples/demo/* "$work/demo/"
cd "$work/demo"
program_dialog=$(sed -n 's/^OpenName=//p' Keyvane.ini | tr -d '\r')
program_window=$(sed -n 's/^FormName=//p' Keyvane.ini | tr -d '\r')
target=controls.dat

# One start; appends "dialog_ms window_ms peak_kib own_window" to the file $1.
start() {
  local results=$1 dialog=$2 window=$3
  shift 3
  "$probe" "$dialog" "$target" "$window" -- "$@" >>"$results" 2>>"$work/probe.log" || {
    echo "a start of $* failed:" >&2
    tail -5 "$work/probe.log" >&2
    exit 1
  }
}

# Column $2 of file $1: the median, to a tenth.
median() {
  cut -d' ' -f"$2" "$1" | sort -n |
    awk '{ v[NR] = $1 } END { printf "%.1f\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The median of the pair-by-pair ratios of column $3, program ($1) over smallest program ($2).
median_ratio() {
  paste -d' ' <(cut -d' ' -f"$3" "$1") <(cut -d' ' -f"$3" "$2") | awk '{ print $1 / $2 }' | sort -n |
    awk '{ v[NR] = $1 } END { printf "%.2f\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Starts the program and the smallest program in turn, taking turns at going first, so
# that drift in the machine's speed falls on both alike.
measure() {
  local name=$1 program=$2 minimal=$3 loader=${4:-}
  local -a launcher=()
  [ -n "$loader" ] && launcher=(env "WINELOADER=$loader" "$loader")
  echo "Starting the $name program and its smallest program, $pairs times each"
  local i
  for i in 1 2; do
    start /dev/null "$program_dialog" "$program_window" "${launcher[@]}" "$program"
    start /dev/null "Open a file" "One window" "${launcher[@]}" "$minimal"
  done
  for i in $(seq "$pairs"); do
    if ((i % 2)); then
      start "$work/$name-program" "$program_dialog" "$program_window" "${launcher[@]}" "$program"
      start "$work/$name-minimal" "Open a file" "One window" "${launcher[@]}" "$minimal"
    else
      start "$work/$name-minimal" "Open a file" "One window" "${launcher[@]}" "$minimal"
      start "$work/$name-program" "$program_dialog" "$program_window" "${launcher[@]}" "$program"
    fi
  done
}

measure linux "$linux_program" "$linux_minimal"
for width in "${widths[@]}"; do
  measure "windows$width" "$(windows_program "$width")" "$(windows_minimal "$width")" "$(wine_loader "$width")"
done

missed=0
# "met" or "MISSED"; called in a command substitution, so the caller notes a miss.
verdict() { # ratio-or-value limit
  if awk -v v="$1" -v l="$2" 'BEGIN { exit !(v <= l) }'; then echo met; else echo MISSED; fi
}

echo
row() { printf '%-46s %10s %10s %6s  %s\n' "$@"; }
row "Figure (median of $pairs starts)" "Program" "Smallest" "Ratio" "Target"
names=(linux)
for width in "${widths[@]}"; do names+=("windows$width"); done
for name in "${names[@]}"; do
  label="Linux program (Xvfb)"
  [ "$name" != linux ] && label="Keyvane.exe, ${name#windows}-bit (Wine)"
  dialog_ratio=$(median_ratio "$work/$name-program" "$work/$name-minimal" 1)
  window_ratio=$(median_ratio "$work/$name-program" "$work/$name-minimal" 2)
  row "$label, start-up to the dialog" "$(median "$work/$name-program" 1) ms" \
    "$(median "$work/$name-minimal" 1) ms" "$dialog_ratio" "reported"
  window_verdict=$(verdict "$window_ratio" 1.2)
  [ "$window_verdict" = met ] || missed=1
  row "$label, start-up to the window" "$(median "$work/$name-program" 2) ms" \
    "$(median "$work/$name-minimal" 2) ms" "$window_ratio" "<= 1.2, $window_verdict"
done

# Size (at most 512 KiB), format and imports (system DLLs only), as the test command checks them.
for width in "${widths[@]}"; do
  format=PE32+ triple=x86_64-w64-mingw32
  [ "$width" = 32 ] && format=PE32 triple=i686-w64-mingw32
  echo "Keyvane.exe, $width-bit:"
  "$root/tests/win32/check-exe.sh" "$(windows_program "$width")" "$format" "$triple-objdump" 2>&1 | sed 's/^/  /' ||
    missed=1
done

# The memory is that of the started process: each window must say it belongs to it.
for name in "${names[@]}"; do
  for kind in program minimal; do
    if grep -qv ' 1$' "$work/$name-$kind"; then
      echo "In some starts of $name-$kind the window belonged to another process: its memory is not the program's"
      missed=1
    fi
  done
done
row "Peak memory, Linux program" "$(median "$work/linux-program" 3 | cut -d. -f1) KiB" \
  "$(median "$work/linux-minimal" 3 | cut -d. -f1) KiB" "" "reported"
for width in "${widths[@]}"; do
  row "Peak memory, Wine process of the $width-bit exe" "$(median "$work/windows$width-program" 3 | cut -d. -f1) KiB" \
    "$(median "$work/windows$width-minimal" 3 | cut -d. -f1) KiB" "" "reported"
done
exit "$missed"
