# minizip: the reading side only (unzip, ioapi, iowin32) against the prefix's
# static zlib, with our own build file instead of the autotools one.
recipe_minizip() {
  test -f "$PREFIX/lib/libz.a"
  local src
  src=$(fetch_source minizip)
  cmake_install "$BUILDFILES/minizip" -DMINIZIP_SOURCE_DIR="$src" \
    -DZLIB_INCLUDE_DIR="$PREFIX/include"
}
