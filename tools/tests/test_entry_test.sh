#!/usr/bin/env bash
# tools/test-entry: an entry passes only when its program ran every listed
# test to the end and all passed; a program that dies in its tests or fails
# one is not run again; Wine's own crash as a green program ends is, and so
# is a program Wine's loader could not start.
#   test_entry_test.sh PROGRAM ARCH PREFIX   (PROGRAM: runner_selftest.cpp)
set -uo pipefail
program=$1 arch=$2 prefix=$3
tools=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$tools/tests/checks.sh"
# The entry's own filter and shard only, not those of the run around it.
unset GTEST_FILTER GTEST_TOTAL_SHARDS GTEST_SHARD_INDEX GTEST_OUTPUT
export ZEL_WINE_KEEP_ERRORS=1
results="$work/results"
mkdir -p "$results"

# A runner whose first run of the program (not its listing) ends as Wine's
# own crash at process end does.
cat >"$work/crash-at-end" <<SH
#!/usr/bin/env bash
"$tools/wine-run" "\$@"; rc=\$?
case " \$* " in *" --gtest_list_tests "*) exit \$rc ;; esac
[ -e "\$ZEL_MARK" ] && exit \$rc
touch "\$ZEL_MARK"; exit 139
SH
chmod +x "$work/crash-at-end"
# A runner whose first run of the program fails as Wine's loader does when
# it cannot map the shared user data: the program never starts.
cat >"$work/no-start" <<SH
#!/usr/bin/env bash
case " \$* " in *" --gtest_list_tests "*) exec "$tools/wine-run" "\$@" ;; esac
[ -e "\$ZEL_MARK" ] && exec "$tools/wine-run" "\$@"
touch "\$ZEL_MARK"
echo "err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018" >&2
exit 1
SH
chmod +x "$work/no-start"

run_case() {  # run_case NAME CASE [RUNNER]
  (
    export ZEL_TEST_ENTRY=$1 ZEL_RUNNER_CASE=$2 ZEL_MARK="$work/$1.mark"
    case $1 in heap-*) export ZEL_HEAP_CHECK=1 ;; esac
    [ -n "${3:-}" ] && export ZEL_WINE_RUN=$3
    "$tools/test-entry" --arch "$arch" --prefix "$prefix" --results "$results" "$program" \
      >"$work/$1.out" 2>&1
    echo $? >"$work/$1.rc"
  ) &
}
# A passing report left from an earlier run, which must not count.
cat >"$results/exit-process.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="3" failures="0" disabled="1" errors="0" name="AllTests">
  <testsuite name="RunnerSelfTest" tests="3" failures="0" disabled="1" skipped="0" errors="0">
    <testcase name="First" status="run" result="completed" classname="RunnerSelfTest" />
    <testcase name="Middle" status="run" result="completed" classname="RunnerSelfTest" />
    <testcase name="Last" status="run" result="completed" classname="RunnerSelfTest" />
  </testsuite>
</testsuites>
XML
for c in stack-overflow access-violation exit-process abort pass fail; do run_case "$c" "$c"; done
run_case pass-crash-at-end pass "$work/crash-at-end"
run_case fail-crash-at-end fail "$work/crash-at-end"
run_case pass-no-start pass "$work/no-start"
run_case heap-double-free double-free
run_case heap-pass pass
wait

closing() { grep '^test-entry: ' "$work/$1.out" | tail -n 1; }
runs() { grep -c '^\[==========\] Running 3 tests' "$work/$1.out"; }
dies() {  # dies CASE WHAT: the entry fails, saying that not every test ran
  check "$1: the entry fails" 1 "$(cat "$work/$1.rc")"
  check "$1: the closing line says $2" 1 "$(closing "$1" | grep -c "FAILED: ran only part of the listed tests, no report: $2")"
  check "$1: the program ran once" 1 "$(runs "$1")"
}
dies stack-overflow 'the program crashed (wine: Unhandled stack overflow.*the last RunnerSelfTest.Middle)'
dies access-violation 'the program crashed (wine: Unhandled page fault.*the last RunnerSelfTest.Middle)'
# ExitProcess(0) ends with status 0, or now and then with Wine's own crash
# as the process ends (139): either way the entry fails.
dies exit-process 'the program died (exit status \(0\|139\); 2 of 3 listed tests started, the last RunnerSelfTest.Middle)'
dies abort 'the program died (exit status [1-9]'

check "pass: the entry passes" 0 "$(cat "$work/pass.rc")"
# Wine's heap checks: a block freed twice fails the entry, a clean run passes.
check "heap-double-free: the entry fails" 1 "$(cat "$work/heap-double-free.rc")"
check "heap-double-free: the closing line says Wine reported a heap error" 1 \
  "$(closing heap-double-free | grep -c 'FAILED: Wine reported a heap error (.*heap')"
check "heap-pass: the entry passes" 0 "$(cat "$work/heap-pass.rc")"
check "pass: the disabled test is not counted" "test-entry: pass: all 3 listed tests ran and passed" "$(closing pass)"
check "pass: its check" "ran 3" "$(cat "$results/pass.check")"

check "fail: the entry fails" 1 "$(cat "$work/fail.rc")"
check "fail: the closing line names the test" "test-entry: fail: FAILED: 1 of 3 tests failed: RunnerSelfTest.Middle" "$(closing fail)"
check "fail: the program ran once" 1 "$(runs fail)"

check "Wine's crash as a green program ends: it runs again and passes" 0 "$(cat "$work/pass-crash-at-end.rc")"
check "... twice" 2 "$(runs pass-crash-at-end)"
check "... and is noted" pass-crash-at-end "$(cat "$results/pass-crash-at-end.retried" 2>/dev/null)"
check "Wine's crash as a failed program ends: it fails" 1 "$(cat "$work/fail-crash-at-end.rc")"
check "... without another run" 1 "$(runs fail-crash-at-end)"

check "Wine could not start the program: it runs again and passes" 0 "$(cat "$work/pass-no-start.rc")"
check "... the program ran once" 1 "$(runs pass-no-start)"
check "... and is noted" pass-no-start "$(cat "$results/pass-no-start.retried" 2>/dev/null)"

if [ "$failures" != 0 ]; then
  for f in "$work"/*.out; do echo "--- $(basename "$f")"; cat "$f"; done
fi
finish
