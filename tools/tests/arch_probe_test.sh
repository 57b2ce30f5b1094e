#!/usr/bin/env bash
# The target choice of tools/lib/arch.sh: the probe's decision with fake
# loaders, an explicit ZEL_ARCH, and the built-in 32-bit probe program.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/arch.sh"

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# A loader the kernel refuses as it refuses a 32-bit program where IA-32
# emulation is off: a valid ELF header for a machine no kernel runs.
zel_write_i386_probe "$work/refused"
printf '\xff\xff' | dd of="$work/refused" bs=1 seek=18 conv=notrunc status=none
"$work/refused" 2>"$work/refused.err"
check "the refused loader fails to start (126)" 126 $?
grep -q 'Exec format error' "$work/refused.err"
check "the refused loader fails with 'Exec format error'" 0 $?
printf '#!/bin/sh\nexit 0\n' >"$work/starts"; chmod +x "$work/starts"

resolve() {  # resolve ARCH PROBE: prints the chosen target or the exit code
  (
    ZEL_ARCH=$1 ZEL_ARCH_PROBE=$2
    zel_resolve_arch 2>/dev/null || { echo "exit $?"; exit 0; }
    echo "$ZEL_ARCH"
  )
}
check "no 32-bit start: x86_64" x86_64 "$(resolve '' "$work/refused")"
check "32-bit programs start: i686" i686 "$(resolve '' "$work/starts")"
check "ZEL_ARCH=i686 is kept where 32-bit programs do not start" i686 "$(resolve i686 "$work/refused")"
check "ZEL_ARCH=x86_64 is kept where they start" x86_64 "$(resolve x86_64 "$work/starts")"
check "an unknown ZEL_ARCH is an error" "exit 2" "$(resolve arm "$work/starts")"

# What a whole run does with the other target: the 64-bit side always
# starts, the 32-bit side only where the probe says so, and the full suite
# needs the cores and the disk.
suite() {  # suite OTHER CORES ROOM PROBE: the choice, without its reason
  ( ZEL_ARCH_PROBE=$4; zel_other_suite "$1" "$2" "$3" | cut -f1 )
}
enough=$ZEL_FULL_OTHER_CORES few=$((ZEL_FULL_OTHER_CORES - 1))
room=$ZEL_FULL_OTHER_GIB little=$((ZEL_FULL_OTHER_GIB - 1))
while read -r other c r probe want; do
  check "other target $other, $c cores, $r disk, probe $probe: $want" "$want" \
    "$(suite "$other" "${!c}" "${!r}" "$work/$probe")"
done <<TABLE
x86_64 enough room refused full
x86_64 few room refused smoke
x86_64 enough little refused smoke
i686 enough room starts full
i686 few room starts smoke
i686 enough little starts smoke
i686 enough room refused built
i686 few little refused built
TABLE
check "the choice gives its reason" \
  "$(printf 'smoke\t%s GiB of disk for the builds, less than %s' "$little" "$room")" \
  "$(ZEL_ARCH_PROBE=$work/starts zel_other_suite i686 "$enough" "$little")"

# The built-in probe is a 32-bit Intel program that runs to exit status 0
# wherever the kernel starts it.
zel_write_i386_probe "$work/probe"
check "the built-in probe is an i386 executable" yes \
  "$(file -b "$work/probe" | grep -q 'ELF 32-bit LSB executable, Intel 80386' && echo yes || echo no)"
"$work/probe" 2>/dev/null
rc=$?
case $rc in
  0) check "the built-in probe ran here and exited with 0" 0 "$rc" ;;
  126) echo "note: this machine starts no 32-bit program (the probe was refused)" ;;
  *) check "the built-in probe exits with 0 or is refused (126)" "0 or 126" "$rc" ;;
esac

finish
