#!/usr/bin/env bash
# The gallery's arguments from show.properties (tools/lib/show.sh) in a
# small tree of two controls: values, placement and the native window,
# form, call and argument lines in their order.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/show.sh"

REPO=$work/tree
mkdir -p "$REPO/controls/alpha" "$REPO/controls/beta"
echo 'IMPLEMENT_ZEL_CONTROL(CAlphaCtrl, "ZEL.Alpha.1", 1)' >"$REPO/controls/alpha/Alpha.cpp"
echo 'IMPLEMENT_ZEL_CONTROL(CBetaCtrl, "ZEL.Beta.1", 2)' >"$REPO/controls/beta/Beta.cpp"
cat >"$REPO/controls/alpha/show.properties" <<'PROPS'
# a comment
@place=180,40
Color=Red
@native=Edit,A.EDIT,0,48,180,24,text, with a comma
@form=A.FORM,200,100
@native=Button|BS_GROUPBOX,A.GROUP,0,0,100,50
@call=SubclassList
@arg=@hwnd(A.EDIT)@FMNAME
@arg=$RESOURCES\x.png
@call=Refresh
@set=Prompt(A.EDIT)=cue $RESOURCES
PROPS
zel_show_args
resources="Z:${REPO//\//\\}\\resources"
expected=(--page "$ZEL_SHOW_PAGE"
  --control ZEL.Alpha.1,180,40 --caption "Alpha — ZEL.Alpha.1" --set Color=Red
  --native "Edit,A.EDIT,0,48,180,24,text, with a comma" --form A.FORM,200,100
  --native "Button|BS_GROUPBOX,A.GROUP,0,0,100,50" --call SubclassList
  --arg "@hwnd(A.EDIT)@FMNAME" --arg "$resources\\x.png" --call Refresh
  --set-later "Prompt(A.EDIT)=cue $resources"
  --control ZEL.Beta.1 --caption "Beta — ZEL.Beta.1")
check "argument count" "${#expected[@]}" "${#ZEL_SHOW_ARGS[@]}"
for i in "${!expected[@]}"; do
  check "argument $i" "${expected[$i]}" "${ZEL_SHOW_ARGS[$i]:-}"
done
finish
