# zlib (static archive only), Boost headers, GoogleTest and GoogleMock.
zel_import_static(Zel::zlib "${ZEL_DEPS_PREFIX}/lib/libz.a" "${ZEL_DEPS_PREFIX}/include")

add_library(Zel::Boost INTERFACE IMPORTED GLOBAL)
set_target_properties(Zel::Boost PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${ZEL_DEPS_PREFIX}/boost-include"
  INTERFACE_COMPILE_DEFINITIONS "BOOST_MP_DISABLE_DEPRECATE_03_WARNING"
  # gcc 12 reports false bounds overflows inside cpp_int's inlined limb copies.
  INTERFACE_COMPILE_OPTIONS "-Wno-array-bounds;-Wno-stringop-overflow")

zel_import_static(Zel::gtest "${ZEL_DEPS_PREFIX}/lib/libgtest.a" "${ZEL_DEPS_PREFIX}/include")
zel_import_static(Zel::gmock "${ZEL_DEPS_PREFIX}/lib/libgmock.a" "${ZEL_DEPS_PREFIX}/include")
set_property(TARGET Zel::gmock APPEND PROPERTY INTERFACE_LINK_LIBRARIES Zel::gtest)
