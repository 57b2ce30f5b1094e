# The gallery of tools/show-controls: the arguments that show every built
# control on ZelHostForm's pages. Sourced; needs REPO.

# A page fits a 1280 x 1024 screen with room for its design form beside it,
# which overlaps it by a third.
ZEL_SHOW_PAGE=816,1024

# Every control's source and ProgID, a tab between them, in the order of
# the sources' names.
zel_show_progids() {
  grep -Ho 'IMPLEMENT_ZEL_CONTROL([A-Za-z_]*, *"[^"]*"' "$REPO"/controls/*/*.cpp |
    sed 's/^\(.*\):IMPLEMENT_ZEL_CONTROL([A-Za-z_]*, *"\([^"]*\)"$/\1\t\2/'
  return 0
}

# Fills the array ZEL_SHOW_ARGS: for every built control, found by the
# ProgID its factory registers, "--control ProgID[,place]", a caption naming
# it and the values its folder's show.properties gives it. That file holds
# Name=Value lines (# starts a comment); "@place=w,h" gives the control a
# cell of that size instead of the default one, "@place=x,y,w,h" and
# "@place=bottom,h" place it outside the cells (such controls come first,
# which keeps them under the cells), "@drag=x,y;x,y;..." drags the mouse
# through those points of it, "@panes=w" makes it a bar w wide between two
# panes of its cell that it resizes (the Splitter), and "@focus" gives it
# the keyboard focus. "@native=Class,NAME,x,y,w,h[,text]" makes a native
# window beside it (from its top-left corner), "@form=NAME,w,h" a second
# form that the natives after it go on, "@call=Method" calls a method of the
# control after its values, with the "@arg=Value" lines after it as its
# arguments; these four keep their order. "@set=Name=Value" sets a value
# after the calls (on what a called method made). Values take the delimiter names
# (@FM...), @CRLF for a line break and @hwnd(NAME) for a native's handle;
# $RESOURCES stands for the Windows path of the tree's resources/ folder,
# where the pictures they show are kept. A line "@ownform" takes the control
# out of the gallery: it is shown alone on a form of its own (its folder in
# ZEL_SHOW_OWNFORMS, its arguments from zel_show_ownform_args).
zel_show_args() {
  local source progid properties place
  local -a args controls=() placed=()
  ZEL_SHOW_OWNFORMS=()
  # One grep for every source (one a file costs a second or two in all).
  while IFS=$'\t' read -r -u 3 source progid; do
    [ -n "$progid" ] || continue
    properties="$(dirname "$source")/show.properties"
    if [ -f "$properties" ] && grep -qx '@ownform' "$properties"; then
      ZEL_SHOW_OWNFORMS+=("$(basename "$(dirname "$source")")")
      continue
    fi
    zel_show_control_args "$progid" "$properties"
    place=$ZEL_SHOW_PLACE
    args=("${ZEL_SHOW_CONTROL[@]}")
    if [[ "$place" =~ ^-?[0-9]+,-?[0-9]+,[0-9]+,[0-9]+$ || "$place" == bottom,* ]]; then
      placed+=("${args[@]}")
    else
      controls+=("${args[@]}")
    fi
  done 3< <(zel_show_progids)
  ZEL_SHOW_ARGS=(--page "$ZEL_SHOW_PAGE" ${placed[@]+"${placed[@]}"} ${controls[@]+"${controls[@]}"})
}

# The arguments of the control of an own-form folder: its show.properties,
# then, for a variant, the lines of show.<variant>.properties beside it (a
# value given again there is set again, after the first). Fills
# ZEL_SHOW_ARGS; the variants of the folder are in ZEL_SHOW_VARIANTS.
zel_show_ownform_args() {
  local folder=$1 variant=${2:-} source progid dir file
  dir="$REPO/controls/$folder"
  progid=""
  for source in "$dir"/*.cpp; do
    progid=$(grep -ho 'IMPLEMENT_ZEL_CONTROL([A-Za-z_]*, *"[^"]*"' "$source" |
             sed 's/.*"\([^"]*\)"/\1/') || true
    [ -n "$progid" ] && break
  done
  ZEL_SHOW_VARIANTS=()
  for file in "$dir"/show.*.properties; do
    [ -f "$file" ] || continue
    file=${file##*/show.}
    ZEL_SHOW_VARIANTS+=("${file%.properties}")
  done
  zel_show_control_args "$progid" "$dir/show.properties" \
    ${variant:+"$dir/show.$variant.properties"}
  ZEL_SHOW_ARGS=("${ZEL_SHOW_CONTROL[@]}")
}

# One control's arguments from its properties files, in order: fills
# ZEL_SHOW_CONTROL, and ZEL_SHOW_PLACE with its "@place=".
zel_show_control_args() {
  local progid=$1 properties line name resources
  shift
  local -a args
  # Wine maps the Unix root to drive Z:.
  resources="Z:${REPO//\//\\}\\resources"
  ZEL_SHOW_PLACE=""
  [ -f "$1" ] && ZEL_SHOW_PLACE=$(sed -n '/^@place=/{s///p;q}' "$1")
  name=${progid#ZEL.}
  name=${name%.*}
  args=(--control "$progid${ZEL_SHOW_PLACE:+,$ZEL_SHOW_PLACE}" --caption "$name — $progid")
  for properties in "$@"; do
    if [ -f "$properties" ]; then
      while IFS= read -r line || [ -n "$line" ]; do
        case "$line" in
          ''|'#'*|'@place='*) continue ;;
          '@focus') args+=(--focus); continue ;;
          '@drag='*) args+=(--drag "${line#@drag=}"); continue ;;
          '@panes='*) args+=(--panes "${line#@panes=}"); continue ;;
          '@native='*) args+=(--native "${line#@native=}"); continue ;;
          '@form='*) args+=(--form "${line#@form=}"); continue ;;
          '@call='*) args+=(--call "${line#@call=}"); continue ;;
          '@set='*) line=${line#@set=}; args+=(--set-later "${line//'$RESOURCES'/$resources}"); continue ;;
          '@arg='*) line=${line#@arg=}; args+=(--arg "${line//'$RESOURCES'/$resources}"); continue ;;
          '@'*) continue ;;
        esac
        args+=(--set "${line//'$RESOURCES'/$resources}")
      done <"$properties"
    fi
  done
  ZEL_SHOW_CONTROL=("${args[@]}")
}
