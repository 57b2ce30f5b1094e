# Shared functions of the dependency build; sourced by deps/build.sh.
# Recipes run with: PREFIX (install prefix), WORK (their scratch folder),
# SOURCES (source cache), JOBS, TOOLCHAIN, HOST, REPO, BUILDFILES.

# ZEL_ARCH (i686 or x86_64) chooses the target; deps/build.sh sets it.
ZEL_ARCH=${ZEL_ARCH:-i686}
case $ZEL_ARCH in
  i686|x86_64) ;;
  *) printf '[deps] ZEL_ARCH must be i686 or x86_64, not %s\n' "$ZEL_ARCH" >&2; exit 2 ;;
esac
export ZEL_ARCH
HOST=$ZEL_ARCH-w64-mingw32
CC_X="$HOST-gcc-posix"
CXX_X="$HOST-g++-posix"

log() { printf '[deps] %s\n' "$*" >&2; }

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# apt-get source needs deb-src entries; they are derived from the machine's own
# sources file so that no archive host is ever written down here.
ensure_deb_src() {
  if apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx 'Sources'; then
    return 0
  fi
  local src=/etc/apt/sources.list.d/debian.sources
  local dst=/etc/apt/sources.list.d/zel-deb-src.sources
  if [ -f "$src" ]; then
    sed 's/^Types:[[:space:]]*deb$/Types: deb-src/' "$src" | as_root tee "$dst" >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    dst=/etc/apt/sources.list.d/zel-deb-src.list
    sed -n 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list | as_root tee "$dst" >/dev/null
  else
    log "no Debian sources file found to derive deb-src entries from"
    return 1
  fi
  as_root apt-get update -q >/dev/null
}

# Versions of a source package the archive offers, newest first.
source_versions() {
  apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/{print $2}' | sort -u -r -V
}

# fetch_source PKG: unpacks the package's patched source once into the cache and
# prints the folder of a private copy in the step's scratch folder, so a recipe
# may patch its copy freely. Falls back to older versions when a file answers
# 404; with --orig-only, fetches and unpacks the upstream tarball alone (for a
# missing packaging tarball).
fetch_source() {
  local orig_only=0
  if [ "$1" = --orig-only ]; then orig_only=1; shift; fi
  local pkg=$1 ver dir
  local versions
  # Builds for both targets may share the source cache at the same time; this
  # runs in a command substitution, so the lock ends with it.
  exec 7>"$SOURCES/.fetch.lock"
  flock 7
  versions=$(source_versions "$pkg")
  if [ -z "$versions" ]; then
    echo "no source package named '$pkg' is known to apt" >&2
    return 1
  fi
  local only=()
  [ "$orig_only" = 1 ] && only=(--tar-only)
  for ver in $versions; do
    dir="$SOURCES/${pkg}_${ver#*:}"
    if [ -f "$dir/.unpacked" ]; then private_copy "$dir/src" "$pkg"; return 0; fi
  done
  for ver in $versions; do
    dir="$SOURCES/${pkg}_${ver#*:}"
    rm -rf "$dir"; mkdir -p "$dir/dl"
    if ! (cd "$dir/dl" && apt-get source -q --download-only "${only[@]}" "$pkg=$ver" >&2); then
      echo "download of $pkg $ver failed, trying an older version" >&2
      rm -rf "$dir"
      continue
    fi
    if [ "$orig_only" = 1 ]; then
      local tarball
      tarball=$(ls "$dir"/dl/*.orig.tar.* | head -n 1)
      mkdir -p "$dir/src"
      tar -xf "$tarball" -C "$dir/src" --strip-components=1
    else
      (cd "$dir/dl" && dpkg-source -x --no-check ./*.dsc "$dir/src" >&2)
    fi
    touch "$dir/.unpacked"
    private_copy "$dir/src" "$pkg"
    return 0
  done
  echo "no version of '$pkg' could be downloaded" >&2
  return 1
}

private_copy() {
  local copy="$WORK/sources/$2"
  rm -rf "$copy"; mkdir -p "$WORK/sources"
  cp -a "$1" "$copy"
  echo "$copy"
}

# cmake_install SRC [ARGS...]: configure, build and install a CMake project.
cmake_install() {
  local src=$1; shift
  local bld="$WORK/build-$(basename "$src")-$RANDOM"
  cmake -S "$src" -B "$bld" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DZEL_DEPS_PREFIX="$PREFIX" \
    -DZEL_ARCH="$ZEL_ARCH" \
    -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    "$@"
  cmake --build "$bld" -j "$JOBS"
  cmake --install "$bld"
}

# run_step NAME: runs recipe_NAME once per prefix, logging to a file; on failure
# prints the log's tail and stops the whole build.
run_step() {
  local name=$1
  local stamp="$PREFIX/.steps/$name"
  [ -f "$stamp" ] && return 0
  local logf="$WORK/logs/$name.log" start rc
  mkdir -p "$WORK/logs" "$PREFIX/.steps" "$WORK/$name"
  log "building $name"
  start=$(date +%s)
  set +e
  (
    set -euo pipefail
    cd "$WORK/$name"
    "recipe_$name"
  ) >"$logf" 2>&1
  rc=$?
  set -e
  if [ "$rc" != 0 ]; then
    log "step '$name' failed (exit $rc); last lines of $logf:"
    tail -n 40 "$logf" >&2
    exit 1
  fi
  touch "$stamp"
  log "built $name in $(( $(date +%s) - start )) s"
}
