#!/usr/bin/env bash
# keyvane-cli find against cmp -l (which reads both files to the end, as find does) on a pair of files that differ in a few places: the same
# pair, one after the other in each round, so both read it from the page cache; then the
# same at a quarter of the size, to see the time grow linearly with it. Exits non-zero when
# find takes more than 1.2 times cmp's median time, or its time per byte grows by more
# than a quarter from the small pair to the large one.
#   bench/cli-find.sh [MIB] [ROUNDS]   (default 1024 MiB, 7 rounds)
# The files go to $TMPDIR (default /tmp): point it at the disk to measure.
set -euo pipefail
cd "$(dirname "$0")/.."
mib=${1:-1024}
rounds=${2:-7}
[[ "$mib" =~ ^[1-9][0-9]*$ && "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "usage: bench/cli-find.sh [MIB] [ROUNDS]" >&2; exit 2; }

[ -f build/native/CMakeCache.txt ] || cmake --preset native >/dev/null
cmake --build build/native --target keyvane_cli_program -j 2 >/dev/null
cli=$PWD/build/native/cli/keyvane-cli

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A settings file of MIB MiB of random bytes, and a save with a key and a counter changed
# near the start, in the middle and near the end.
make_pair() {
  local size=$1 base=$2 save=$3
  head -c "$((size * 1024 * 1024))" /dev/urandom >"$base"
  cp "$base" "$save"
  local offset
  for offset in 4096 $((size * 512 * 1024)) $((size * 1024 * 1024 - 64)); do
    printf '\x39\x00\x00\x00' | dd of="$base" bs=1 seek="$offset" conv=notrunc status=none
    printf '\x24\x00\x00\x00' | dd of="$save" bs=1 seek="$offset" conv=notrunc status=none
  done
}

seconds() { # the wall time of a command, in seconds
  local start end
  start=$(date +%s.%N)
  # Into a file: GNU cmp stops at the first difference when its output is /dev/null.
  "$@" >"$work/output" 2>&1 || true
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Median seconds of find and of cmp on one pair, alternating.
measure() {
  local base=$1 save=$2 find_times="" cmp_times=""
  cat "$base" "$save" >/dev/null # into the page cache
  for _ in $(seq "$rounds"); do
    find_times+="$(seconds "$cli" find "$base" "$save=J")"$'\n'
    cmp_times+="$(seconds cmp -l "$base" "$save")"$'\n'
  done
  echo "$(printf '%s' "$find_times" | median) $(printf '%s' "$cmp_times" | median)"
}

small=$((mib / 4))
make_pair "$small" "$work/small-base.dat" "$work/small-save.dat"
read -r small_find small_cmp < <(measure "$work/small-base.dat" "$work/small-save.dat")
rm "$work"/small-*.dat
make_pair "$mib" "$work/base.dat" "$work/save.dat"
read -r find_time cmp_time < <(measure "$work/base.dat" "$work/save.dat")

# The draft must hold what was changed: three candidates for the one save.
"$cli" find "$work/base.dat" "$work/save.dat=J" >"$work/draft.ini" 2>/dev/null || true
grep -q "3 candidates" "$work/draft.ini" || { echo "find did not find the three changed places" >&2; exit 1; }

calc() { awk "BEGIN { print $1 }"; }
ratio=$(calc "$find_time / $cmp_time")
growth=$(calc "($find_time / $mib) / ($small_find / $small)")
printf 'find on two %d MiB files: %.3f s, cmp %.3f s: %.2f times cmp (target at most 1.20)\n' \
  "$mib" "$find_time" "$cmp_time" "$ratio"
printf 'find on two %d MiB files: %.3f s (cmp %.3f s); time per byte at %d MiB / at %d MiB: %.2f (target at most 1.25)\n' \
  "$small" "$small_find" "$small_cmp" "$mib" "$small" "$growth"
status=0
(($(calc "$ratio > 1.2"))) && { echo "find is slower than 1.2 times cmp" >&2; status=1; }
(($(calc "$growth > 1.25"))) && { echo "find's time grows faster than the size" >&2; status=1; }
exit "$status"
