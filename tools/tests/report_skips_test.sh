#!/usr/bin/env bash
# tools/report-skips: skipped tests are listed with their reasons; one that no
# allow-list entry matches fails the report.
set -uo pipefail
report="$(dirname "${BASH_SOURCE[0]}")/../report-skips"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

mkdir "$work/results"
cat >"$work/results/a.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="3" name="AllTests">
  <testsuite name="Suite" tests="3" skipped="2">
    <testcase name="Runs" file="x.cpp" line="1" status="run" result="completed" time="0" classname="Suite" />
    <testcase name="NeedsThing" file="x.cpp" line="5" status="run" result="skipped" time="0" classname="Suite">
      <skipped message="x.cpp:7&#x0A;no &quot;thing&quot; here"><![CDATA[x.cpp:7
no "thing" here]]></skipped>
    </testcase>
    <testcase name="Other/1" file="x.cpp" line="9" status="run" result="skipped" time="0" classname="Tables/Param">
      <skipped message="x.cpp:11&#x0A;needs more"><![CDATA[x.cpp:11
needs more]]></skipped>
    </testcase>
  </testsuite>
</testsuites>
XML

: >"$work/none"
"$report" "$work/results" "$work/none" 2>"$work/err"
check "skips no entry allows fail the report" 1 $?
check "the reason is shown, unescaped" 1 "$(grep -c 'Suite.NeedsThing: no "thing" here' "$work/err")"
check "a parameterised test is named with its suite" 1 "$(grep -c 'Tables/Param.Other/1: needs more' "$work/err")"
check "both are marked as not allowed" 2 "$(grep -c 'NOT ALLOWED' "$work/err")"
check "a test that ran is not listed" 0 "$(grep -c 'Suite.Runs' "$work/err")"

printf '# comment\nSuite.NeedsThing   the thing is missing here\nTables/Param.*   no more here\n' >"$work/allow"
"$report" "$work/results" "$work/allow" 2>"$work/err"
check "allowed skips pass the report" 0 $?
check "allowed skips are still listed" 2 "$(grep -c '^  ' "$work/err")"

printf 'Suite.NeedsThing   only this one\n' >"$work/some"
"$report" "$work/results" "$work/some" 2>"$work/err"
check "one skip left out fails the report" 1 $?
check "only the one left out is marked" 1 "$(grep -c 'NOT ALLOWED' "$work/err")"

mkdir "$work/empty"
"$report" "$work/empty" "$work/none" 2>"$work/err"
check "no reports: nothing to say" 0 $?

finish
