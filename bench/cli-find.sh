#!/usr/bin/env bash
# keyvane-cli find against its floor, reading both files once (cat BASE SAVE >/dev/null),
# on a pair of files that differ in a few places: the same pair, one after the other in
# each round, so both read it from the page cache; then the same at a quarter of the size,
# to see the time grow linearly with it and the memory not at all. Exits non-zero when
# find's time is more than 1.5 times the floor's, its time per byte grows by more than a
# quarter from the small pair to the large one, or its peak memory does.
#   bench/cli-find.sh [MIB] [ROUNDS]   (default 1024 MiB, 7 rounds)
# The files go to $TMPDIR (default /tmp): point it at the disk to measure.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/cli-common.sh
read_size_and_rounds bench/cli-find.sh "$@"

max_ratio=1.5
max_growth=1.25
max_memory_growth=1.25

prepare_cli

# A settings file of MIB MiB of random bytes, and a save with a key changed near the
# start, in the middle and near the end: the offsets, in hexadecimal, one a line.
make_pair() {
  local size=$1 base=$2 save=$3
  head -c "$((size * 1024 * 1024))" /dev/urandom >"$base"
  cp "$base" "$save"
  local offset
  for offset in 4096 $((size * 512 * 1024)) $((size * 1024 * 1024 - 64)); do
    printf '\x39\x00\x00\x00' | dd of="$base" bs=1 seek="$offset" conv=notrunc status=none
    printf '\x24\x00\x00\x00' | dd of="$save" bs=1 seek="$offset" conv=notrunc status=none
    printf '%08X\n' "$offset"
  done
}

find_keys() { "$cli" find "$1" "$2=J"; }
read_both() { cat "$1" "$2" >/dev/null; }

# On one pair: the median seconds of find and of the floor, and the median of the rounds' ratios.
measure() {
  read_both "$1" "$2" # into the page cache
  paired_medians "$rounds" find_keys read_both "$1" "$2"
}

# The draft must name every changed place.
check_found() {
  local base=$1 save=$2 offsets=$3 offset
  find_keys "$base" "$save" >"$work/draft.ini" 2>/dev/null || true
  for offset in $offsets; do
    grep -qi "$offset" "$work/draft.ini" || { echo "find did not name the changed place at \$$offset" >&2; exit 1; }
  done
}

small=$((mib / 4))
offsets=$(make_pair "$small" "$work/small-base.dat" "$work/small-save.dat")
check_found "$work/small-base.dat" "$work/small-save.dat" "$offsets"
read -r small_find small_floor small_ratio < <(measure "$work/small-base.dat" "$work/small-save.dat")
small_peak=$(peak_kib "$cli" find "$work/small-base.dat" "$work/small-save.dat=J")
rm "$work"/small-*.dat
offsets=$(make_pair "$mib" "$work/base.dat" "$work/save.dat")
check_found "$work/base.dat" "$work/save.dat" "$offsets"
read -r find_time floor_time ratio < <(measure "$work/base.dat" "$work/save.dat")
peak=$(peak_kib "$cli" find "$work/base.dat" "$work/save.dat=J")

growth=$(awk -v f="$find_time" -v m="$mib" -v s="$small_find" -v n="$small" 'BEGIN { print (f / m) / (s / n) }')
memory_growth=$(awk -v a="$peak" -v b="$small_peak" 'BEGIN { print a / b }')
printf 'find on two %d MiB files: %.3f s, reading both %.3f s: %.2f times the floor (target at most %s)\n' \
  "$mib" "$find_time" "$floor_time" "$ratio" "$max_ratio"
printf 'find on two %d MiB files: %.3f s, reading both %.3f s: %.2f times the floor\n' \
  "$small" "$small_find" "$small_floor" "$small_ratio"
printf 'time per byte at %d MiB / at %d MiB: %.2f (target at most %s)\n' "$mib" "$small" "$growth" "$max_growth"
printf 'peak memory of find: %d KiB at %d MiB, %d KiB at %d MiB: %.2f (target at most %s)\n' \
  "$peak" "$mib" "$small_peak" "$small" "$memory_growth" "$max_memory_growth"

status=0
(($(above "$ratio" "$max_ratio"))) && { echo "find is slower than $max_ratio times the floor" >&2; status=1; }
(($(above "$growth" "$max_growth"))) && { echo "find's time grows faster than the size" >&2; status=1; }
(($(above "$memory_growth" "$max_memory_growth"))) && { echo "find's memory grows with the size" >&2; status=1; }
exit "$status"
