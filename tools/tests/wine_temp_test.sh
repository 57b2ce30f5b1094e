#!/usr/bin/env bash
# tools/wine-run: a prefix's temporary folder lives in memory, one folder per
# prefix (a slot's own, not its template's), made again when the memory
# folder is gone; without room in memory it stays on disk. Runs on stand-in
# prefixes: their settings are marked made, so no Wine program runs.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$repo/tools/lib/arch.sh"
zel_resolve_arch || exit 2

version=$(sed -n 's/^PREFIX_VERSION=//p' "$repo/tools/wine-run")
template="$work/prefix"
mkdir -p "$template/drive_c/users/tester/Temp" "$template/drive_c/users/Public/Temp"
echo "$version" >"$template/.zel-ready"
export ZEL_WINE_RAM_DIR="$work/ram"
mkdir -p "$ZEL_WINE_RAM_DIR"
make() { "$repo/tools/wine-run" --prefix "$template" "$@" --make-prefix >/dev/null 2>&1; }
target() { readlink "$1/drive_c/users/tester/Temp"; }

# The memory folder must have room: the test stands in the machine's own.
if [ "$(df -Pk "$ZEL_WINE_RAM_DIR" | awk 'NR == 2 { print $4 }')" -lt 1048576 ]; then
  echo "wine_temp_test: skipped: less than 1 GB free in $ZEL_WINE_RAM_DIR"
  exit 0
fi

make
own=$(target "$template")
check "the template's folder is linked into memory" yes \
  "$([ -n "$own" ] && [ "$(dirname "$own")" = "$ZEL_WINE_RAM_DIR" ] && [ -d "$own" ] && echo yes || echo no)"
check "the shared user's folder stays" yes "$([ -d "$template/drive_c/users/Public/Temp" ] && [ ! -L "$template/drive_c/users/Public/Temp" ] && echo yes || echo no)"

make --slot 1
make --slot 2
slot1=$(target "$template-1")
slot2=$(target "$template-2")
check "slot 1 has a folder of its own" yes \
  "$([ -d "$slot1" ] && [ "$slot1" != "$own" ] && echo yes || echo no)"
check "slot 2 has another" yes "$([ -d "$slot2" ] && [ "$slot2" != "$slot1" ] && echo yes || echo no)"

# After a restart of the machine the memory folder is gone.
rm -rf "$slot1"
make --slot 1
check "a link whose folder is gone gets it again" "$slot1" \
  "$([ -d "$slot1" ] && target "$template-1")"

# Stopping a slot's server takes its memory folder away; the next run makes
# it again.
"$repo/tools/wine-run" --prefix "$template" --slot 1 --stop-server >/dev/null 2>&1
check "a stop removes the slot's memory folder" no "$([ -e "$slot1" ] && echo yes || echo no)"
make --slot 1
check "the next run makes it again" yes "$([ -d "$slot1" ] && [ "$(target "$template-1")" = "$slot1" ] && echo yes || echo no)"

# No room (here: a folder that cannot be written): back on disk.
ZEL_WINE_RAM_DIR="$work/missing" make --slot 2
check "without a memory folder the temporary folder is on disk" yes \
  "$([ -d "$template-2/drive_c/users/tester/Temp" ] && [ ! -L "$template-2/drive_c/users/tester/Temp" ] && echo yes || echo no)"
finish
