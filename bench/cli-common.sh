# What bench/cli-find.sh and bench/cli-scan.sh share; sourced, not run, from the top of the
# tree. Each round runs keyvane-cli and its floor back to back, taking turns at going first,
# so that the machine's drift falls on both alike.

# Reads MIB (default 1024, at least 4) and ROUNDS (default 7) from the script's arguments
# into `mib` and `rounds`.
#   read_size_and_rounds SCRIPT "$@"
read_size_and_rounds() {
  local script=$1
  mib=${2:-1024}
  rounds=${3:-7}
  [[ "$mib" =~ ^[1-9][0-9]*$ && "$rounds" =~ ^[1-9][0-9]*$ && "$mib" -ge 4 ]] ||
    { echo "usage: $script [MIB, at least 4] [ROUNDS]" >&2; exit 2; }
}

# Builds keyvane-cli as the native preset does, into `cli`, and makes the folder `work` for
# the files, removed at the end.
prepare_cli() {
  scripts/install-deps.sh time # /usr/bin/time, for the peak memory
  [ -f build/native/CMakeCache.txt ] || cmake --preset native >/dev/null
  cmake --build build/native --target keyvane_cli_program -j 2 >/dev/null
  cli=$PWD/build/native/cli/keyvane-cli
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

# The wall time of a command, in seconds; its output is dropped.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# ROUNDS rounds of SUBJECT ARGS... and FLOOR ARGS...: the median seconds of each and the
# median of the round-by-round ratios.
#   paired_medians ROUNDS SUBJECT FLOOR ARGS...
paired_medians() {
  local rounds=$1 subject=$2 floor=$3 subject_times="" floor_times="" ratios="" subject_time floor_time round
  shift 3
  for round in $(seq "$rounds"); do
    if ((round % 2)); then
      subject_time=$(seconds "$subject" "$@")
      floor_time=$(seconds "$floor" "$@")
    else
      floor_time=$(seconds "$floor" "$@")
      subject_time=$(seconds "$subject" "$@")
    fi
    subject_times+="$subject_time"$'\n'
    floor_times+="$floor_time"$'\n'
    ratios+="$(awk -v s="$subject_time" -v f="$floor_time" 'BEGIN { print s / f }')"$'\n'
  done
  echo "$(printf '%s' "$subject_times" | median) $(printf '%s' "$floor_times" | median) $(printf '%s' "$ratios" | median)"
}

# A program's peak memory in KiB: its maximum resident set (needs /usr/bin/time, which
# runs programs, not shell functions).
peak_kib() {
  local report
  report=$(mktemp)
  /usr/bin/time -f %M -o "$report" "$@" >/dev/null 2>&1 || true
  tail -n 1 "$report"
  rm -f "$report"
}

# 1 when the first number is above the second.
above() { awk -v a="$1" -v b="$2" 'BEGIN { print (a > b) ? 1 : 0 }'; }
