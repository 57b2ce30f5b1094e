# jxrlib from the upstream tarball alone (its Debian packaging tarball is
# missing from the archive), built with our own small CMake file.
recipe_jxrlib() {
  local src f
  src=$(fetch_source --orig-only jxrlib)
  # With WIN32 undefined strcodec.c defines its own _byteswap_ulong, which
  # clashes with the one mingw's <stdlib.h> declares: use mingw's.
  f="$src/image/sys/strcodec.c"
  if ! grep -q '(defined(UNDER_CE) && defined(_ARM_)) || defined(__MINGW32__)' "$f"; then
    sed -i 's/^#if (defined(WIN32) \&\& !defined(UNDER_CE)) || (defined(UNDER_CE) \&\& defined(_ARM_))$/& || defined(__MINGW32__)/' "$f"
  fi
  grep -q '(defined(UNDER_CE) && defined(_ARM_)) || defined(__MINGW32__)' "$f"
  # ansi.h sizes its pointer integers by __LP64__, which 64-bit Windows (LLP64)
  # does not define.
  f="$src/image/sys/ansi.h"
  sed -i 's/^#if __LP64__$/#if defined(__LP64__) || defined(_WIN64)/' "$f"
  grep -q '^#if defined(__LP64__) || defined(_WIN64)$' "$f"
  cmake_install "$BUILDFILES/jxrlib" -DJXRLIB_SOURCE_DIR="$src"
  test -f "$PREFIX/lib/libjxrglue.a"
  test -f "$PREFIX/include/jxrlib/JXRGlue.h"
}
