#!/usr/bin/env bash
# Cross-builds the third-party libraries for Windows from Debian's source
# packages into a static prefix outside the work tree, keyed by the target and
# a hash of the recipe: a second run with an unchanged recipe does nothing.
#
#   deps/build.sh            build if needed, print the prefix on stdout
#   ZEL_DEPS_ROOT=/path      where prefixes, sources and logs live
#                            (default: ~/.cache/zel-deps)
#   ZEL_ARCH=i686|x86_64     target (default: i686)
#   ZEL_JOBS=N               parallel jobs (default: number of processors)
#   deps/build.sh --dev STEP...
#                            (re)build only these steps into ZEL_DEPS_ROOT/dev,
#                            for working on a recipe without rebuilding the rest
set -euo pipefail

REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$REPO/deps/lib.sh"
for recipe in "$REPO"/deps/recipes/*.sh; do source "$recipe"; done

# Build order: codecs before FreeImage.
STEPS=(boost googletest zlib libpng libjpeg libtiff libwebp openjpeg imath openexr
       libraw jxrlib freeimage minizip cryptopp lodepng scintilla)

recipe_hash() {
  (
    cd "$REPO"
    find deps cmake/toolchain-mingw32.cmake -type f ! -path 'deps/tests/*' -print0 \
      | sort -z | xargs -0 sha256sum
    "$CXX_X" --version | head -n 1
    printf '%s\n' "$ZEL_ARCH" "${STEPS[@]}"
  ) | sha256sum | cut -c1-16
}

ZEL_DEPS_ROOT=${ZEL_DEPS_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/zel-deps}
JOBS=${ZEL_JOBS:-$(nproc)}
TOOLCHAIN="$REPO/cmake/toolchain-mingw32.cmake"
BUILDFILES="$REPO/deps/buildfiles"
HASH=$(recipe_hash)
PREFIX="$ZEL_DEPS_ROOT/prefix-$ZEL_ARCH-$HASH"
WORK="$ZEL_DEPS_ROOT/work-$ZEL_ARCH-$HASH"
SOURCES="$ZEL_DEPS_ROOT/sources"
export REPO PREFIX WORK SOURCES JOBS TOOLCHAIN BUILDFILES

if [ "${1:-}" = --dev ]; then
  shift
  PREFIX="$ZEL_DEPS_ROOT/dev-$ZEL_ARCH"; WORK="$ZEL_DEPS_ROOT/dev-work-$ZEL_ARCH"
  mkdir -p "$PREFIX" "$WORK" "$SOURCES"
  ensure_deb_src
  for step in "$@"; do rm -f "$PREFIX/.steps/$step"; run_step "$step"; done
  echo "$PREFIX"
  exit 0
fi

if [ -f "$PREFIX/.complete" ]; then
  echo "$PREFIX"
  exit 0
fi

command -v "$CXX_X" >/dev/null || { log "$CXX_X is missing: run tools/install-host-packages"; exit 1; }
mkdir -p "$PREFIX" "$WORK" "$SOURCES"
exec 9>"$ZEL_DEPS_ROOT/.lock-$ZEL_ARCH"
flock 9
if [ -f "$PREFIX/.complete" ]; then echo "$PREFIX"; exit 0; fi

ensure_deb_src
start=$(date +%s)
for step in "${STEPS[@]}"; do run_step "$step"; done
touch "$PREFIX/.complete"
rm -rf "$WORK"
log "dependencies ready in $(( $(date +%s) - start )) s: $PREFIX"
echo "$PREFIX"
