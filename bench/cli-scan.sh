#!/usr/bin/env bash
# keyvane-cli scan with six keys against md5sum (both read every byte once; a scan does less
# per byte than a hash) on a file of random bytes with a key table near its end: the same
# file, one after the other in each round, so both read it from the page cache; then the same
# at a quarter of the size, to see the time grow linearly with it and the memory stay flat.
# Exits non-zero when scan takes longer than md5sum's median time, its time per byte grows
# by more than a quarter from the small file to the large one, or its peak memory by more
# than a tenth.
#   bench/cli-scan.sh [MIB] [ROUNDS]   (default 1024 MiB, 7 rounds)
# The files go to $TMPDIR (default /tmp): point it at the disk to measure.
set -euo pipefail
cd "$(dirname "$0")/.."
mib=${1:-1024}
rounds=${2:-7}
[[ "$mib" =~ ^[1-9][0-9]*$ && "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "usage: bench/cli-scan.sh [MIB] [ROUNDS]" >&2; exit 2; }
command -v /usr/bin/time >/dev/null || { echo "bench/cli-scan.sh needs /usr/bin/time (Debian's time)" >&2; exit 2; }

[ -f build/native/CMakeCache.txt ] || cmake --preset native >/dev/null
cmake --build build/native --target keyvane_cli_program -j 2 >/dev/null
cli=$PWD/build/native/cli/keyvane-cli
keys=(Up Down Left Right Ctrl Space)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# MIB MiB of random bytes with the keys' scan codes, a byte each, 4096 bytes before the end.
make_file() {
  local size=$1 file=$2
  head -c "$((size * 1024 * 1024))" /dev/urandom >"$file"
  printf '\xC8\xD0\xCB\xCD\x1D\x39' | dd of="$file" bs=1 seek="$((size * 1024 * 1024 - 4096))" conv=notrunc status=none
}

# The wall time in seconds and the peak resident set in KiB of a command, its output kept.
measure_once() {
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" >"$work/output" 2>/dev/null || true
  cat "$work/time"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Median seconds of scan and of md5sum on one file, alternating, and scan's largest peak memory.
measure() {
  local file=$1 scan_times="" md5_times="" peak=0 seconds kib
  cat "$file" >/dev/null # into the page cache
  for _ in $(seq "$rounds"); do
    read -r seconds kib < <(measure_once "$cli" scan "$file" "${keys[@]}")
    scan_times+="$seconds"$'\n'
    ((kib > peak)) && peak=$kib
    read -r seconds _ < <(measure_once md5sum "$file")
    md5_times+="$seconds"$'\n'
  done
  echo "$(printf '%s' "$scan_times" | median) $(printf '%s' "$md5_times" | median) $peak"
}

small=$((mib / 4))
make_file "$small" "$work/small.exe"
read -r small_scan small_md5 small_peak < <(measure "$work/small.exe")
rm "$work/small.exe"
make_file "$mib" "$work/game.exe"
read -r scan_time md5_time peak < <(measure "$work/game.exe")

# The draft must name the planted table.
"$cli" scan "$work/game.exe" "${keys[@]}" >"$work/draft.ini" 2>/dev/null || true
grep -q "^Adress1=$(printf '%X' $((mib * 1024 * 1024 - 4096)))\$" "$work/draft.ini" ||
  { echo "scan did not find the table planted near the end" >&2; exit 1; }

calc() { awk "BEGIN { print $1 }"; }
above() { awk -v value="$1" -v limit="$2" 'BEGIN { exit !(value > limit) }'; }
ratio=$(calc "$scan_time / $md5_time")
growth=$(calc "($scan_time / $mib) / ($small_scan / $small)")
memory=$(calc "$peak / $small_peak")
printf 'scan of %d MiB: %.2f s, md5sum %.2f s: %.2f times md5sum (target at most 1.00)\n' \
  "$mib" "$scan_time" "$md5_time" "$ratio"
printf 'scan of %d MiB: %.2f s (md5sum %.2f s); time per byte at %d MiB / at %d MiB: %.2f (target at most 1.25)\n' \
  "$small" "$small_scan" "$small_md5" "$mib" "$small" "$growth"
printf 'peak memory of scan: %d KiB at %d MiB, %d KiB at %d MiB: %.2f (target at most 1.10)\n' \
  "$peak" "$mib" "$small_peak" "$small" "$memory"
status=0
above "$ratio" 1.0 && { echo "scan is slower than md5sum" >&2; status=1; }
above "$growth" 1.25 && { echo "scan's time grows faster than the size" >&2; status=1; }
above "$memory" 1.1 && { echo "scan's memory grows with the size" >&2; status=1; }
exit "$status"
