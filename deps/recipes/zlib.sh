# zlib comes from Debian's mingw package; the static archive is copied into the
# prefix so that no consumer can pick the DLL import library by accident.
recipe_zlib() {
  local sysroot=/usr/$HOST
  test -f "$sysroot/lib/libz.a"
  mkdir -p "$PREFIX/lib" "$PREFIX/include"
  cp "$sysroot/lib/libz.a" "$PREFIX/lib/libz.a"
  cp "$sysroot/include/zlib.h" "$sysroot/include/zconf.h" "$PREFIX/include/"
}
