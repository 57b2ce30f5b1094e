#!/usr/bin/env bash
# tools/check-imports: a program linked with the static run time passes, one
# that needs the compiler's run-time DLLs fails and names them.
set -uo pipefail
checker="$(dirname "${BASH_SOURCE[0]}")/../check-imports"
cxx=x86_64-w64-mingw32-g++-posix
command -v "$cxx" >/dev/null || cxx=i686-w64-mingw32-g++-posix

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
printf '#include <string>\nint main(int c, char**) { return static_cast<int>(std::to_string(c).size()); }\n' >"$work/p.cpp"
"$cxx" -O0 -static -static-libgcc -static-libstdc++ "$work/p.cpp" -o "$work/static.exe" || exit 1
"$cxx" -O0 "$work/p.cpp" -o "$work/shared.exe" || exit 1

checks=2
if "$checker" "$work/static.exe" 2>"$work/static.err"; then
  echo "ok: the static program imports system DLLs only"
else
  echo "FAILED: the static program was refused: $(cat "$work/static.err")"; failures=$((failures + 1))
fi
if "$checker" "$work/shared.exe" 2>"$work/shared.err"; then
  echo "FAILED: the program needing libstdc++ passed"; failures=$((failures + 1))
elif grep -q 'libstdc++-6.dll' "$work/shared.err"; then
  echo "ok: the program needing libstdc++ was refused, naming it"
else
  echo "FAILED: the refusal does not name libstdc++-6.dll: $(cat "$work/shared.err")"; failures=$((failures + 1))
fi
finish
