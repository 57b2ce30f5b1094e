# Writes the arguments of tools/show-controls' gallery, one a line, to OUT.
#   gallery_args.sh OUT
set -euo pipefail
REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../.." && pwd)
source "$REPO/tools/lib/show.sh"
zel_show_args
printf '%s\n' "${ZEL_SHOW_ARGS[@]}" >"$1.new"
mv "$1.new" "$1"
