# OpenEXR's C++ library (with Iex and IlmThread) against our Imath and static
# zlib; no tools or examples. Its C core and utility libraries are not used by
# the C++ library of this version nor by FreeImage, so they are left out.
# Default visibility, as for Imath.
recipe_openexr() {
  local src list
  src=$(fetch_source openexr)
  list="$src/src/lib/CMakeLists.txt"
  sed -i -E '/^add_subdirectory\( *OpenEXR(Core|Util) *\)/d' "$list"
  if grep -Eq 'OpenEXR(Core|Util)' "$list"; then
    echo "$list still builds OpenEXRCore or OpenEXRUtil" >&2
    return 1
  fi
  grep -Eq '^add_subdirectory\( *OpenEXR *\)' "$list"
  cmake_install "$src" -DBUILD_TESTING=OFF -DOPENEXR_BUILD_TOOLS=OFF \
    -DOPENEXR_INSTALL_TOOLS=OFF -DOPENEXR_INSTALL_EXAMPLES=OFF -DDOCS=OFF \
    -DOPENEXR_INSTALL_PKG_CONFIG=OFF \
    -DOPENEXR_FORCE_INTERNAL_IMATH=OFF -DOPENEXR_FORCE_INTERNAL_ZLIB=OFF \
    -DOPENEXR_USE_DEFAULT_VISIBILITY=ON \
    -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include"
  test -f "$PREFIX/lib/libOpenEXR-3_1.a"
  test -f "$PREFIX/include/OpenEXR/ImfRgbaFile.h"
}
