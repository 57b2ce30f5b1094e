# Build steps shared by the tools; sourced after tools/lib/arch.sh.
#   ZEL_BUILD_ROOT  build folders, one per target (default: build/ in the work tree)

ZEL_BUILD_ROOT=${ZEL_BUILD_ROOT:-$REPO/build}
export ZEL_BUILD_ROOT

# The build folder of a target.
zel_build_dir() { printf '%s/%s' "$ZEL_BUILD_ROOT" "$1"; }

stage() {
  local name=$1; shift
  local start
  start=$(date +%s)
  "$@"
  echo "[time] $name: $(( $(date +%s) - start )) s" >&2
}

# zel_build_target ARCH TARGET...: dependencies, configure and build of one
# target's folder ("all" builds everything).
zel_build_target() {
  local arch=$1; shift
  local dir deps start
  dir=$(zel_build_dir "$arch")
  start=$(date +%s)
  deps=$(ZEL_ARCH=$arch "$REPO/deps/build.sh")
  echo "[time] dependencies ($arch): $(( $(date +%s) - start )) s" >&2
  stage "configure ($arch)" cmake -S "$REPO" -B "$dir" -G Ninja \
    -DZEL_ARCH="$arch" -DZEL_DEPS_PREFIX="$deps" >/dev/null
  local targets=()
  [ "$1" = all ] || for t in "$@"; do targets+=(--target "$t"); done
  stage "build ($arch)" cmake --build "$dir" "${targets[@]}"
}
