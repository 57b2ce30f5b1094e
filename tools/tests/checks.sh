# Shared by the tools' tests: a scratch folder removed at exit, and checks
# counted into the exit status (end a test with `finish`, which prints the
# test's closing line).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
checks=0
check() {  # check WHAT EXPECTED ACTUAL
  checks=$((checks + 1))
  if [ "$2" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1: expected '$2', got '$3'"
    failures=$((failures + 1))
  fi
}
finish() {
  local name
  name=$(basename "$0" .sh)
  if [ "$failures" = 0 ]; then
    echo "$name: all $checks checks passed"
  else
    echo "$name: FAILED: $failures of $checks checks"
  fi
  [ "$failures" = 0 ]
}
