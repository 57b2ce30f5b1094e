# LodePNG; header as <lodepng.h>.
zel_import_static(Zel::LodePNG "${ZEL_DEPS_PREFIX}/lib/liblodepng.a" "${ZEL_DEPS_PREFIX}/include")
