#!/usr/bin/env bash
# keyvane-cli scan with six keys against md5sum (both read every byte once; a scan does less
# per byte than a hash) on a file of random bytes with a key table near its end: the same
# file, in turns in each round, so both read it from the page cache; then the same at a
# quarter of the size, to see the time grow linearly with it and the memory not at all.
# Beside md5sum, scan is timed against its floor, reading the file once (cat FILE
# >/dev/null), as find is: reported, since the floor leaves out the scan's own work.
# Exits non-zero when scan's time is more than md5sum's, its time per byte grows by more
# than a quarter from the small file to the large one, or its peak memory by more than a
# tenth.
#   bench/cli-scan.sh [MIB] [ROUNDS]   (default 1024 MiB, 7 rounds)
# The files go to $TMPDIR (default /tmp): point it at the disk to measure.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/cli-common.sh
read_size_and_rounds bench/cli-scan.sh "$@"

max_ratio=1.0
max_growth=1.25
max_memory_growth=1.1

prepare_cli
keys=(Up Down Left Right Ctrl Space)

# MIB MiB of random bytes with the keys' scan codes, a byte each, 4096 bytes before the end.
make_file() {
  local size=$1 file=$2
  head -c "$((size * 1024 * 1024))" /dev/urandom >"$file"
  printf '\xC8\xD0\xCB\xCD\x1D\x39' | dd of="$file" bs=1 seek="$((size * 1024 * 1024 - 4096))" conv=notrunc status=none
}

scan_keys() { "$cli" scan "$1" "${keys[@]}"; }
read_once() { cat "$1" >/dev/null; }

# On one file: the median seconds of scan and of md5sum and the median of the rounds' ratios,
# then the same of scan and of reading the file once.
measure() {
  read_once "$1" # into the page cache
  paired_medians "$rounds" scan_keys md5sum "$1"
  paired_medians "$rounds" scan_keys read_once "$1"
}

# The draft must name the planted table.
check_found() {
  local file=$1 size=$2
  scan_keys "$file" >"$work/draft.ini" 2>/dev/null || true
  grep -q "^Adress1=$(printf '%X' $((size * 1024 * 1024 - 4096)))\$" "$work/draft.ini" ||
    { echo "scan did not find the table planted near the end" >&2; exit 1; }
}

small=$((mib / 4))
make_file "$small" "$work/small.exe"
check_found "$work/small.exe" "$small"
{ read -r small_scan small_md5 small_ratio && read -r small_read_scan small_read small_read_ratio; } \
  < <(measure "$work/small.exe")
small_peak=$(peak_kib "$cli" scan "$work/small.exe" "${keys[@]}")
rm "$work/small.exe"
make_file "$mib" "$work/game.exe"
check_found "$work/game.exe" "$mib"
{ read -r scan_time md5_time ratio && read -r read_scan_time read_time read_ratio; } < <(measure "$work/game.exe")
peak=$(peak_kib "$cli" scan "$work/game.exe" "${keys[@]}")

growth=$(awk -v f="$scan_time" -v m="$mib" -v s="$small_scan" -v n="$small" 'BEGIN { print (f / m) / (s / n) }')
memory_growth=$(awk -v a="$peak" -v b="$small_peak" 'BEGIN { print a / b }')
printf 'scan of %d MiB: %.3f s, md5sum %.3f s: %.2f times md5sum (target at most %s)\n' \
  "$mib" "$scan_time" "$md5_time" "$ratio" "$max_ratio"
printf 'scan of %d MiB: %.3f s, reading it once %.3f s: %.2f times the floor\n' \
  "$mib" "$read_scan_time" "$read_time" "$read_ratio"
printf 'scan of %d MiB: %.3f s, md5sum %.3f s: %.2f times md5sum\n' "$small" "$small_scan" "$small_md5" "$small_ratio"
printf 'scan of %d MiB: %.3f s, reading it once %.3f s: %.2f times the floor\n' \
  "$small" "$small_read_scan" "$small_read" "$small_read_ratio"
printf 'time per byte at %d MiB / at %d MiB: %.2f (target at most %s)\n' "$mib" "$small" "$growth" "$max_growth"
printf 'peak memory of scan: %d KiB at %d MiB, %d KiB at %d MiB: %.2f (target at most %s)\n' \
  "$peak" "$mib" "$small_peak" "$small" "$memory_growth" "$max_memory_growth"

status=0
(($(above "$ratio" "$max_ratio"))) && { echo "scan is slower than md5sum" >&2; status=1; }
(($(above "$growth" "$max_growth"))) && { echo "scan's time grows faster than the size" >&2; status=1; }
(($(above "$memory_growth" "$max_memory_growth"))) && { echo "scan's memory grows with the size" >&2; status=1; }
exit "$status"
