# Imath, the math library OpenEXR builds on. Default visibility: PE objects have
# no hidden symbols, and the attributes only make a warning per declaration.
recipe_imath() {
  local src
  src=$(fetch_source imath)
  cmake_install "$src" -DBUILD_TESTING=OFF -DPYTHON=OFF -DDOCS=OFF \
    -DIMATH_USE_DEFAULT_VISIBILITY=ON
  test -f "$PREFIX/include/Imath/half.h"
}
