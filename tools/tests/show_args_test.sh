#!/usr/bin/env bash
# The gallery's arguments from show.properties (tools/lib/show.sh) in a
# small tree of three controls: values, placement and the native window,
# form, call and argument lines in their order; a control on a form of its
# own, with its variants.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/show.sh"

REPO=$work/tree
mkdir -p "$REPO/controls/alpha" "$REPO/controls/beta" "$REPO/controls/gamma"
echo 'IMPLEMENT_ZEL_CONTROL(CAlphaCtrl, "ZEL.Alpha.1", 1)' >"$REPO/controls/alpha/Alpha.cpp"
echo 'IMPLEMENT_ZEL_CONTROL(CBetaCtrl, "ZEL.Beta.1", 2)' >"$REPO/controls/beta/Beta.cpp"
echo 'IMPLEMENT_ZEL_CONTROL(CGammaCtrl, "ZEL.Gamma.1", 3)' >"$REPO/controls/gamma/Gamma.cpp"
echo '// no control here' >"$REPO/controls/gamma/GammaBar.cpp"
cat >"$REPO/controls/gamma/show.properties" <<'PROPS'
@ownform
@place=10,200,300,30
Theme=System
@call=Init
@arg=<Control/>
PROPS
printf '# dark\n@set=Theme=Dark\n' >"$REPO/controls/gamma/show.dark.properties"
printf 'Theme=Light\n' >"$REPO/controls/gamma/show.light.properties"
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

# The own-form control is out of the gallery, once, with its variants.
check "own forms" "gamma" "${ZEL_SHOW_OWNFORMS[*]}"
zel_show_ownform_args gamma
expected=(--control ZEL.Gamma.1,10,200,300,30 --caption "Gamma — ZEL.Gamma.1" --set Theme=System
  --call Init --arg "<Control/>")
check "own form argument count" "${#expected[@]}" "${#ZEL_SHOW_ARGS[@]}"
for i in "${!expected[@]}"; do
  check "own form argument $i" "${expected[$i]}" "${ZEL_SHOW_ARGS[$i]:-}"
done
check "variants" "dark light" "${ZEL_SHOW_VARIANTS[*]}"
zel_show_ownform_args gamma dark
check "variant adds its lines" "--set-later Theme=Dark" "${ZEL_SHOW_ARGS[*]: -2}"
check "variant keeps the base" "${#expected[@]}" "$((${#ZEL_SHOW_ARGS[@]} - 2))"
zel_show_ownform_args gamma light
check "a variant's value is set after the base's" "--set Theme=Light" "${ZEL_SHOW_ARGS[*]: -2}"
finish
