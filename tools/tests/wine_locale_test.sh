#!/usr/bin/env bash
# tools/wine-run: an argument beyond ASCII reaches the program whole, also
# when the caller's locale is the POSIX one (a fresh minimal machine sets
# none); a UTF-8 locale of the caller's own is kept.
#   wine_locale_test.sh ARCH PREFIX   (the build's prefix)
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
arch=$1 prefix=$2

# cmd echoes its arguments back; the console's code page may change the
# dash itself, but the text after it must come through.
echoed() {  # echoed ENV-ASSIGNMENTS...
  env -i PATH="$PATH" HOME="$HOME" "$@" \
    "$repo/tools/wine-run" --arch "$arch" --prefix "$prefix" --slot locale \
    cmd /c echo "Tree — ZEL.Tree.1" 2>/dev/null | tr -d '\r"' | LC_ALL=C grep -o ' ZEL\.Tree\.1$' | tr -d ' '
}
check "under the POSIX locale the text after the dash arrives" ZEL.Tree.1 "$(echoed)"
check "under LANG=C the same" ZEL.Tree.1 "$(echoed LANG=C)"
check "under the caller's UTF-8 locale the same" ZEL.Tree.1 "$(echoed LANG=C.UTF-8)"

"$repo/tools/wine-run" --arch "$arch" --prefix "$prefix" --slot locale --stop-server >/dev/null 2>&1
rm -rf "$prefix-locale"
finish
