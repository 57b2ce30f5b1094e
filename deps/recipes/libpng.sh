# libpng, static, against the prefix's static zlib.
recipe_libpng() {
  local src
  src=$(fetch_source libpng1.6)
  cmake_install "$src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF \
    -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include"
  test -f "$PREFIX/lib/libpng16.a"
  test -f "$PREFIX/include/png.h"
}
