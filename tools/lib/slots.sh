# Stopping the Wine slots of a test run (sourced by tools/run-tests and
# tools/flake-hunt).

# zel_stop_slots ARCH DIR: stops the wine server of every prefix in the build
# folder DIR, and the slots' X servers recorded in $ZEL_XVFB_DIR. A server
# that is gone already is no failure: the callers run under set -e, in an
# exit trap, where one would end the run with a failure after its tests
# passed.
zel_stop_slots() {
  local arch=$1 dir=$2 p
  for p in "$dir"/wineprefix*/; do
    if [ -d "$p" ]; then
      "$REPO/tools/wine-run" --arch "$arch" --prefix "$p" --stop-server || true
    fi
  done
  if [ -n "${ZEL_XVFB_DIR:-}" ]; then
    for p in "$ZEL_XVFB_DIR"/*.pid; do
      if [ -e "$p" ]; then kill "$(cat "$p")" 2>/dev/null || true; fi
    done
  fi
  return 0
}
