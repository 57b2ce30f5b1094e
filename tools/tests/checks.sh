# Shared by the tools' tests: a scratch folder removed at exit, and checks
# counted into the exit status (end a test with `finish`).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1: expected '$2', got '$3'"
    failures=$((failures + 1))
  fi
}
finish() { [ "$failures" = 0 ]; }
