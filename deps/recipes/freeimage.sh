# FreeImage from Debian's source (bundled codecs removed, patched for system
# codecs), built with our own CMake file against the codecs in the prefix.
recipe_freeimage() {
  local src
  src=$(fetch_source freeimage)
  test -f "$src/Source/FreeImage/PluginJXR.cpp"
  cmake_install "$BUILDFILES/freeimage" -DFREEIMAGE_SOURCE_DIR="$src"
  test -f "$PREFIX/lib/libfreeimage.a"
  test -f "$PREFIX/include/FreeImage.h"
}
