# The gallery of tools/show-controls: the arguments that show every built
# control on ZelHostForm's pages. Sourced; needs REPO.

# A page fits a 1280 x 1024 screen with room for its design form beside it,
# which overlaps it by a third.
ZEL_SHOW_PAGE=816,1024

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
# where the pictures they show are kept.
zel_show_args() {
  local source progid properties place line name resources
  local -a args controls=() placed=()
  # Wine maps the Unix root to drive Z:.
  resources="Z:${REPO//\//\\}\\resources"
  for source in "$REPO"/controls/*/*.cpp; do
    progid=$(grep -ho 'IMPLEMENT_ZEL_CONTROL([A-Za-z_]*, *"[^"]*"' "$source" |
             sed 's/.*"\([^"]*\)"/\1/') || true
    [ -n "$progid" ] || continue
    properties="$(dirname "$source")/show.properties"
    place=""
    [ -f "$properties" ] && place=$(sed -n '/^@place=/{s///p;q}' "$properties")
    name=${progid#ZEL.}
    name=${name%.*}
    args=(--control "$progid${place:+,$place}" --caption "$name — $progid")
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
    if [[ "$place" =~ ^-?[0-9]+,-?[0-9]+,[0-9]+,[0-9]+$ || "$place" == bottom,* ]]; then
      placed+=("${args[@]}")
    else
      controls+=("${args[@]}")
    fi
  done
  ZEL_SHOW_ARGS=(--page "$ZEL_SHOW_PAGE" ${placed[@]+"${placed[@]}"} ${controls[@]+"${controls[@]}"})
}
