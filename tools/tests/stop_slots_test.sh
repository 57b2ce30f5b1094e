#!/usr/bin/env bash
# tools/lib/slots.sh: stopping a run's slots in the runners' exit trap, under
# set -e, leaves the run's exit status alone when a server is gone already.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

mkdir -p "$work/xvfb" "$work/build"
# An X server that ended on its own before the run did.
echo 2147483646 >"$work/xvfb/1.pid"
cat >"$work/runner.sh" <<SCRIPT
set -euo pipefail
REPO="$repo"
source "$repo/tools/lib/slots.sh"
export ZEL_XVFB_DIR="$work/xvfb"
trap 'zel_stop_slots i686 "$work/build"' EXIT
exit \$1
SCRIPT
bash "$work/runner.sh" 0
check "a passed run stays passed with its X server gone" 0 $?
bash "$work/runner.sh" 3
check "a failed run keeps its status" 3 $?
sleep 30 &
running=$!
echo "$running" >"$work/xvfb/2.pid"
bash "$work/runner.sh" 0
check "a passed run with one X server gone and one running" 0 $?
wait "$running"
check "the running X server is stopped (SIGTERM)" 143 $?
finish
