# Stopping the Wine slots of a test run (sourced by tools/run-tests and
# tools/flake-hunt).

# zel_stop_slots ARCH DIR: stops the wine server of every prefix in the build
# folder DIR, and the slots' X servers recorded in $ZEL_XVFB_DIR.
zel_stop_slots() {
  local arch=$1 dir=$2 p
  for p in "$dir"/wineprefix*/; do
    [ -d "$p" ] && "$REPO/tools/wine-run" --arch "$arch" --prefix "$p" --stop-server
  done
  if [ -n "${ZEL_XVFB_DIR:-}" ]; then
    for p in "$ZEL_XVFB_DIR"/*.pid; do
      [ -e "$p" ] && kill "$(cat "$p")" 2>/dev/null
    done
  fi
  return 0
}
