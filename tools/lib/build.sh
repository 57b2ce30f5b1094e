# Build steps shared by the tools; sourced after tools/lib/arch.sh.
#   ZEL_BUILD_ROOT  build folders, one per target (default: build/ in the work tree)

ZEL_BUILD_ROOT=${ZEL_BUILD_ROOT:-$REPO/build}
export ZEL_BUILD_ROOT

# The build folder of a target.
zel_build_dir() { printf '%s/%s' "$ZEL_BUILD_ROOT" "$1"; }

# stage NAME COMMAND...: runs a stage and prints its time; with
# ZEL_STAGE_TIMES set (tools/run-tests sets it) the time is kept there too,
# for the run's closing lines.
stage_time() {  # stage_time NAME SECONDS
  echo "[time] $1: $2 s" >&2
  [ -n "${ZEL_STAGE_TIMES:-}" ] && printf '%s\t%s\n' "$1" "$2" >>"$ZEL_STAGE_TIMES"
  return 0
}
stage() {
  local name=$1; shift
  local start
  start=$(date +%s)
  "$@"
  stage_time "$name" $(( $(date +%s) - start ))
}

# zel_build_target ARCH TARGET...: dependencies, configure and build of one
# target's folder ("all" builds everything).
zel_build_target() {
  local arch=$1; shift
  local dir deps start
  dir=$(zel_build_dir "$arch")
  start=$(date +%s)
  deps=$(ZEL_ARCH=$arch "$REPO/deps/build.sh")
  stage_time "dependencies ($arch)" $(( $(date +%s) - start ))
  stage "configure ($arch)" cmake -S "$REPO" -B "$dir" -G Ninja \
    -DZEL_ARCH="$arch" -DZEL_DEPS_PREFIX="$deps" >/dev/null
  local targets=()
  [ "$1" = all ] || for t in "$@"; do targets+=(--target "$t"); done
  stage "build ($arch)" cmake --build "$dir" "${targets[@]}"
}
