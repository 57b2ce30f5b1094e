#!/usr/bin/env bash
# tools/wine-run: Wine's loader runs without address randomization, so that
# its own heap lies right after the loader, below the page where Wine maps
# the shared user data (with randomization a 64-bit program now and then
# never started).
#   wine_layout_test.sh ARCH PREFIX   (the build's prefix)
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
arch=$1 prefix=$2
slot_prefix=$(realpath -m "$prefix")-layout

# ping waits a second between its echoes: long enough to read the process.
"$repo/tools/wine-run" --arch "$arch" --prefix "$prefix" --slot layout \
  cmd /c ping -n 4 127.0.0.1 >/dev/null 2>&1 &
runner=$!
found=
for _ in $(seq 100); do
  for pid in $(pgrep -u "$(id -u)" -f 'cmd|ping' 2>/dev/null); do
    case $(readlink "/proc/$pid/exe" 2>/dev/null) in /usr/lib/wine/wine|/usr/lib/wine/wine64) ;; *) continue ;; esac
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$slot_prefix" || continue
    personality=$(cat "/proc/$pid/personality" 2>/dev/null)
    heap_end=$(awk '/\[heap\]/ { split($1, a, "-"); print a[2]; exit }' "/proc/$pid/maps" 2>/dev/null)
    [ -n "$personality" ] && [ -n "$heap_end" ] && { found=1; break 2; }
  done
  sleep 0.1
done
check "a program of the slot was found running" 1 "$found"
if [ -n "$found" ]; then
  check "the loader runs without address randomization (ADDR_NO_RANDOMIZE)" 1 \
    "$(( (16#$personality & 16#0040000) != 0 ))"
  check "the loader's heap ends below the shared user data (0x7ffe0000)" 1 \
    "$(( 16#$heap_end <= 16#7ffe0000 ))"
fi
wait "$runner"
"$repo/tools/wine-run" --arch "$arch" --prefix "$prefix" --slot layout --stop-server >/dev/null 2>&1
rm -rf "$prefix-layout"
finish
