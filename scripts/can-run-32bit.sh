#!/usr/bin/env bash
# Says whether this machine runs 32-bit x86 programs, by running one: some kernels are
# built or booted without IA-32 emulation, whatever the package architectures say.
#   scripts/can-run-32bit.sh    exit 0 when it can; otherwise exit 1 with the reason on stdout
set -uo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The smallest 32-bit program: exit(0) through the i386 system call gate, built by the
# binutils that every compiler here brings.
printf '.globl _start\n_start:\n movl $1, %%eax\n xorl %%ebx, %%ebx\n int $0x80\n' >"$work/exit.s"
if ! as --32 -o "$work/exit.o" "$work/exit.s" 2>/dev/null || ! ld -m elf_i386 -o "$work/exit" "$work/exit.o" 2>/dev/null; then
  echo "no 32-bit x86 assembler and linker (binutils) to build a test program"
  exit 1
fi
if ! error=$("$work/exit" 2>&1); then
  echo "the kernel refuses 32-bit x86 programs (${error##*: })"
  exit 1
fi
exit 0
