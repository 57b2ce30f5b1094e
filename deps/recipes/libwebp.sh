# libwebp with its mux and demux libraries; none of its tools.
recipe_libwebp() {
  local src
  src=$(fetch_source libwebp)
  cmake_install "$src" -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
    -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF \
    -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF \
    -DWEBP_BUILD_EXTRAS=OFF -DWEBP_BUILD_LIBWEBPMUX=ON
  test -f "$PREFIX/lib/libwebpmux.a"
  test -f "$PREFIX/lib/libwebp.a"
}
