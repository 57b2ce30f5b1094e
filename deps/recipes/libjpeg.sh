# libjpeg-turbo with its SIMD code (nasm), only the static libjpeg: its tools
# and TurboJPEG are not needed, so just that target is built and installed.
recipe_libjpeg() {
  local src bld="$WORK/libjpeg/build"
  src=$(fetch_source libjpeg-turbo)
  command -v nasm >/dev/null
  rm -rf "$bld"
  # Nothing is installed through CMake, but configuring fails on the Windows
  # default install prefix (c:/...), which its package files are made from.
  cmake -S "$src" -B "$bld" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DZEL_DEPS_PREFIX="$PREFIX" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
    -DWITH_SIMD=ON -DREQUIRE_SIMD=ON -DCMAKE_ASM_NASM_COMPILER=nasm
  cmake --build "$bld" -j "$JOBS" --target jpeg-static
  mkdir -p "$PREFIX/lib" "$PREFIX/include"
  cp "$bld/libjpeg.a" "$PREFIX/lib/libjpeg.a"
  cp "$bld/jconfig.h" "$src/jerror.h" "$src/jmorecfg.h" "$src/jpeglib.h" \
    "$PREFIX/include/"
}
