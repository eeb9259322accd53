#!/usr/bin/env bash
# Fails when a program's link map shows that something linked into it pulls in the C++
# library's file streams, string streams, std::filesystem or the locale machinery, naming
# the object of ours that brought it; each would add more than the rest of the program.
#   check-linked.sh MAP
set -euo pipefail
map=$1

awk '
  /^Archive member included/ { listing = 1; next }
  /^(Discarded input sections|Memory Configuration|Allocating common symbols)/ { listing = 0 }
  !listing { next }
  /^[^ \t]/ { member = $1; next }
  member != "" && /^[ \t]+[^ \t(]/ { pulledBy[member] = $1; member = "" }
  END {
    heavy = "libstdc[+][+][.]a[(]((fstream|sstream|istream|ostream)-inst|ios_init|locale_init|(cxx11-)?w?locale-inst|(cow-)?fs_[a-z_]+)[.]o[)]$"
    failed = 0
    for (m in pulledBy) {
      if (m !~ heavy) continue
      # Back along the chain to the first object that is not the system libraries own.
      culprit = pulledBy[m]; steps = 0
      while (culprit ~ /lib(stdc[+][+]|gcc|gcc_eh|mingw32|mingwex|msvcrt|pthread)[.]a[(]/ && (culprit in pulledBy) && steps++ < 50)
        culprit = pulledBy[culprit]
      sub(/.*[(]/, "", m); sub(/[)]$/, "", m)
      printf "FAILED: %s pulls in %s\n", culprit, m > "/dev/stderr"
      failed = 1
    }
    if (!failed) print "no file streams, string streams, std::filesystem or locale machinery: ok"
    exit failed
  }
' "$map"
