# Which target this machine builds and tests; sourced by the tools.
#
#   zel_resolve_arch    sets and exports ZEL_ARCH: the value given in the
#                       environment (i686 or x86_64), otherwise i686 where this
#                       machine starts 32-bit programs and x86_64 where it
#                       does not (some hosts turn IA-32 emulation off).
#   ZEL_ARCH_PROBE      a program to run instead of the built-in 32-bit probe
#                       (the probe's tests give it a fake loader)

# The smallest 32-bit Linux program: one ELF header, one loadable segment and
# the code "mov eax, 1; xor ebx, ebx; int 0x80" (exit with status 0).
zel_write_i386_probe() {
  printf '%b' \
    '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00' \
    '\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00' \
    '\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00' \
    '\x00\x00\x00\x00' \
    '\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08' \
    '\x5d\x00\x00\x00\x5d\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00' \
    '\xb8\x01\x00\x00\x00\x31\xdb\xcd\x80' >"$1"
  chmod +x "$1"
}

# Succeeds when a 32-bit program starts and ends normally here.
zel_starts_32bit() {
  if [ -n "${ZEL_ARCH_PROBE:-}" ]; then
    "$ZEL_ARCH_PROBE" </dev/null >/dev/null 2>&1
    return
  fi
  local probe rc
  probe=$(mktemp "${TMPDIR:-/tmp}/zel-i386-probe.XXXXXX")
  zel_write_i386_probe "$probe"
  "$probe" </dev/null >/dev/null 2>&1
  rc=$?
  rm -f "$probe"
  return $rc
}

zel_resolve_arch() {
  case ${ZEL_ARCH:-} in
    i686|x86_64) ;;
    '')
      if zel_starts_32bit; then ZEL_ARCH=i686; else ZEL_ARCH=x86_64; fi ;;
    *)
      echo "ZEL_ARCH must be i686 or x86_64, not '$ZEL_ARCH'" >&2
      return 2 ;;
  esac
  export ZEL_ARCH
}

# What a whole run of tools/run-tests does with the other target OTHER on a
# machine of CORES cores with ROOM GiB of disk for both build folders (free
# space plus what they hold already); prints "full", "smoke" or "built"
# and, after a tab, why. Its programs must start here to run at all (a
# machine without IA-32 emulation only builds the i686 side). Below
# ZEL_FULL_OTHER_CORES cores the other target's full suite would not fit
# CI's 40 minutes beside the target's own (on 2 cores a suite's tests take
# about 10 minutes and a warm build about 4), and a whole build folder
# takes about 12 GiB; short of either, only the smoke set runs.
ZEL_FULL_OTHER_CORES=2
ZEL_FULL_OTHER_GIB=26
zel_other_suite() {
  local other=$1 cores=$2 room=$3
  if [ "$other" = i686 ] && ! zel_starts_32bit; then
    printf 'built\tthis machine starts no 32-bit program\n'
  elif [ "$cores" -lt "$ZEL_FULL_OTHER_CORES" ]; then
    printf 'smoke\t%s cores, fewer than %s\n' "$cores" "$ZEL_FULL_OTHER_CORES"
  elif [ "$room" -lt "$ZEL_FULL_OTHER_GIB" ]; then
    printf 'smoke\t%s GiB of disk for the builds, less than %s\n' "$room" "$ZEL_FULL_OTHER_GIB"
  else
    printf 'full\t%s cores, %s GiB of disk for the builds\n' "$cores" "$room"
  fi
}
