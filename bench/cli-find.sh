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
mib=${1:-1024}
rounds=${2:-7}
[[ "$mib" =~ ^[1-9][0-9]*$ && "$rounds" =~ ^[1-9][0-9]*$ && "$mib" -ge 4 ]] ||
  { echo "usage: bench/cli-find.sh [MIB, at least 4] [ROUNDS]" >&2; exit 2; }

max_ratio=1.5
max_growth=1.25
max_memory_growth=1.25

scripts/install-deps.sh time # /usr/bin/time, for the peak memory
[ -f build/native/CMakeCache.txt ] || cmake --preset native >/dev/null
cmake --build build/native --target keyvane_cli_program -j 2 >/dev/null
cli=$PWD/build/native/cli/keyvane-cli

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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

seconds() { # the wall time of a command, in seconds
  local start end
  start=$(date +%s.%N)
  "$@" >"$work/output" 2>&1 || true
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# On one pair: the median seconds of find and of the floor, in turns, and the median of
# the round-by-round ratios, so that the machine's drift falls on both alike.
measure() {
  local base=$1 save=$2 find_times="" floor_times="" ratios="" find_time floor_time
  read_both "$base" "$save" # into the page cache
  for round in $(seq "$rounds"); do
    if ((round % 2)); then
      find_time=$(seconds find_keys "$base" "$save")
      floor_time=$(seconds read_both "$base" "$save")
    else
      floor_time=$(seconds read_both "$base" "$save")
      find_time=$(seconds find_keys "$base" "$save")
    fi
    find_times+="$find_time"$'\n'
    floor_times+="$floor_time"$'\n'
    ratios+="$(awk -v f="$find_time" -v c="$floor_time" 'BEGIN { print f / c }')"$'\n'
  done
  echo "$(printf '%s' "$find_times" | median) $(printf '%s' "$floor_times" | median) $(printf '%s' "$ratios" | median)"
}

# find's peak memory on one pair, in KiB: the maximum resident set.
peak_kib() {
  /usr/bin/time -f %M -o "$work/peak" "$cli" find "$1" "$2=J" >/dev/null 2>&1 || true
  tail -n 1 "$work/peak"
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
small_peak=$(peak_kib "$work/small-base.dat" "$work/small-save.dat")
rm "$work"/small-*.dat
offsets=$(make_pair "$mib" "$work/base.dat" "$work/save.dat")
check_found "$work/base.dat" "$work/save.dat" "$offsets"
read -r find_time floor_time ratio < <(measure "$work/base.dat" "$work/save.dat")
peak=$(peak_kib "$work/base.dat" "$work/save.dat")

growth=$(awk -v f="$find_time" -v m="$mib" -v s="$small_find" -v n="$small" 'BEGIN { print (f / m) / (s / n) }')
memory_growth=$(awk -v a="$peak" -v b="$small_peak" 'BEGIN { print a / b }')
printf 'find on two %d MiB files: %.3f s, reading both %.3f s: %.2f times the floor (target at most %s)\n' \
  "$mib" "$find_time" "$floor_time" "$ratio" "$max_ratio"
printf 'find on two %d MiB files: %.3f s, reading both %.3f s: %.2f times the floor\n' \
  "$small" "$small_find" "$small_floor" "$small_ratio"
printf 'time per byte at %d MiB / at %d MiB: %.2f (target at most %s)\n' "$mib" "$small" "$growth" "$max_growth"
printf 'peak memory of find: %d KiB at %d MiB, %d KiB at %d MiB: %.2f (target at most %s)\n' \
  "$peak" "$mib" "$small_peak" "$small" "$memory_growth" "$max_memory_growth"

# 1 when the first number is above the second.
above() { awk -v a="$1" -v b="$2" 'BEGIN { print (a > b) ? 1 : 0 }'; }
status=0
(($(above "$ratio" "$max_ratio"))) && { echo "find is slower than $max_ratio times the floor" >&2; status=1; }
(($(above "$growth" "$max_growth"))) && { echo "find's time grows faster than the size" >&2; status=1; }
(($(above "$memory_growth" "$max_memory_growth"))) && { echo "find's memory grows with the size" >&2; status=1; }
exit "$status"
