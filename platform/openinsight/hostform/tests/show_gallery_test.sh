# The gallery of tools/show-controls, rendered headless as the tool renders
# it: every page fits the page size and every built control shows once, on
# a gallery page or on a form of its own (with each of its variants).
#   show_gallery_test.sh BUILD_DIR PREFIX ARCH
set -u
REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../.." && pwd)
source "$REPO/tools/tests/checks.sh"
source "$REPO/tools/lib/show.sh"
build=$1
runner=("$REPO/tools/wine-run" --arch "$3" --prefix "$2")
winpath() { printf 'Z:%s' "${1//\//\\}"; }

"${runner[@]}" regsvr32 /s "$(winpath "$build/bin/ZelControls.dll")"
check "regsvr32 ZelControls.dll" 0 $?
zel_show_args
cd "$work"
out=$("${runner[@]}" "$build/bin/ZelHostForm.exe" "${ZEL_SHOW_ARGS[@]}" \
      --screenshot "$(winpath "$work/gallery.png")")
check "ZelHostForm exit status" 0 $?
printf '%s\n' "$out"

page_w=${ZEL_SHOW_PAGE%,*}
page_h=${ZEL_SHOW_PAGE#*,}
pages=0
shown=()
while read -r file size_w x size_h rest; do
  [ -n "$file" ] || continue
  pages=$((pages + 1))
  size_w=${size_w#(}
  size_h=${size_h%):}
  check "page $pages fits ${page_w} x ${page_h}" yes \
    "$([ "$size_w" -le "$page_w" ] && [ "$size_h" -le "$page_h" ] && echo yes || echo "no: $size_w x $size_h")"
  check "page $pages written" yes "$([ -s "$work/gallery-$pages.png" ] && echo yes || echo no)"
  for id in $rest; do shown+=("$id"); done
done <<<"$(printf '%s\n' "$out" | tr -d '\r')"
check "at least one page" yes "$([ "$pages" -ge 1 ] && echo yes || echo no)"

for folder in ${ZEL_SHOW_OWNFORMS[@]+"${ZEL_SHOW_OWNFORMS[@]}"}; do
  zel_show_ownform_args "$folder"
  shown+=("${ZEL_SHOW_ARGS[1]%%,*}")
  for variant in "" ${ZEL_SHOW_VARIANTS[@]+"${ZEL_SHOW_VARIANTS[@]}"}; do
    zel_show_ownform_args "$folder" "$variant"
    png="$work/own-$folder${variant:+-$variant}.png"
    "${runner[@]}" "$build/bin/ZelHostForm.exe" "${ZEL_SHOW_ARGS[@]}" \
      --screenshot "$(winpath "$png")" >/dev/null
    check "$folder ${variant:-own form} shown" 0 $?
    check "$folder ${variant:-own form} written" yes "$([ -s "$png" ] && echo yes || echo no)"
  done
done

while IFS=$'\t' read -r -u 3 source id; do
  [ -n "$id" ] || continue
  count=0
  for s in "${shown[@]}"; do [ "$s" = "$id" ] && count=$((count + 1)); done
  check "$id shown once" 1 "$count"
done 3< <(zel_show_progids)
finish
