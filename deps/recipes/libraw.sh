# LibRaw ships no CMake build and its configure script is not generated in the
# source package, so the archive is compiled here from the list of sources in
# its Makefile.am (the upstream list, so it follows the version).
recipe_libraw() {
  local src objs="$WORK/libraw/obj" list="$WORK/libraw/sources.txt"
  src=$(fetch_source libraw)
  # Continuation lines of lib_libraw_a_SOURCES up to the first line without "\".
  awk '/^lib_libraw_a_SOURCES *=/ {on=1; sub(/^[^=]*=/, "")}
       on {line=$0; more=sub(/\\[[:space:]]*$/, "", line); print line; if (!more) exit}' \
    "$src/Makefile.am" | tr ' \t' '\n\n' | sed '/^$/d' >"$list"
  [ "$(wc -l <"$list")" -gt 50 ]
  rm -rf "$objs"; mkdir -p "$objs"
  # One object per source; the names are unique once the folders are joined.
  # Without LIBRAW_NOTHREADS (the reentrant variant) decoders keep their state
  # in the LibRaw object instead of in statics.
  export LIBRAW_SRC="$src" LIBRAW_OBJ="$objs" CXX_X
  xargs -P "$JOBS" -I{} sh -c \
    'f="$1"; o="$LIBRAW_OBJ/$(echo "$f" | tr / _).o";
     exec "$CXX_X" -c -O2 -w -I"$LIBRAW_SRC" -o "$o" "$LIBRAW_SRC/$f"' _ {} <"$list"
  rm -f "$objs/libraw.a"
  "$HOST-gcc-ar-posix" rcs "$objs/libraw.a" "$objs"/*.o
  mkdir -p "$PREFIX/lib" "$PREFIX/include/libraw"
  cp "$objs/libraw.a" "$PREFIX/lib/libraw.a"
  cp "$src"/libraw/*.h "$PREFIX/include/libraw/"
}
