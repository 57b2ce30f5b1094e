# OpenJPEG's library alone (headers land in include/openjpeg-2.5); consumers
# define OPJ_STATIC.
recipe_openjpeg() {
  local src
  src=$(fetch_source openjpeg2)
  cmake_install "$src" -DBUILD_STATIC_LIBS=ON -DBUILD_CODEC=OFF \
    -DBUILD_TESTING=OFF -DBUILD_DOC=OFF -DBUILD_JPIP=OFF
  test -f "$PREFIX/lib/libopenjp2.a"
  test -f "$PREFIX/include/openjpeg-2.5/openjpeg.h"
}
