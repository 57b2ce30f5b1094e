# FreeImage (static) and the codec archives it links, one target each. The
# codecs reach FreeImage's consumers as link items only ($<LINK_ONLY:...>), so
# their include folders (jxrlib's guiddef.h would shadow the system one) and
# defines stay out of consumers' compiles. Each codec lists what it needs
# itself, so CMake puts every archive before the ones it uses, zlib last.
set(_p "${ZEL_DEPS_PREFIX}")
set(_i "${_p}/include")

zel_import_static(Zel::libjpeg "${_p}/lib/libjpeg.a" "${_i}")
zel_import_static(Zel::libpng "${_p}/lib/libpng16.a" "${_i}" LINK Zel::zlib)
zel_import_static(Zel::libtiff "${_p}/lib/libtiff.a" "${_i}" LINK Zel::libjpeg Zel::zlib)
zel_import_static(Zel::libwebp "${_p}/lib/libwebp.a" "${_i}")
zel_import_static(Zel::libwebpmux "${_p}/lib/libwebpmux.a" "${_i}" LINK Zel::libwebp)
zel_import_static(Zel::openjpeg "${_p}/lib/libopenjp2.a" "${_i}/openjpeg-2.5"
  DEFINES OPJ_STATIC)
zel_import_static(Zel::Imath "${_p}/lib/libImath-3_1.a" "${_i};${_i}/Imath")
zel_import_static(Zel::Iex "${_p}/lib/libIex-3_1.a" "${_i};${_i}/OpenEXR")
zel_import_static(Zel::IlmThread "${_p}/lib/libIlmThread-3_1.a" "${_i};${_i}/OpenEXR"
  LINK Zel::Iex)
zel_import_static(Zel::OpenEXR "${_p}/lib/libOpenEXR-3_1.a" "${_i};${_i}/OpenEXR"
  LINK Zel::IlmThread Zel::Iex Zel::Imath Zel::zlib)
# LibRaw calls htonl and friends.
zel_import_static(Zel::libraw "${_p}/lib/libraw.a" "${_i}" LINK ws2_32)
zel_import_static(Zel::jpegxr "${_p}/lib/libjpegxr.a" "${_i}/jxrlib")
zel_import_static(Zel::jxrglue "${_p}/lib/libjxrglue.a" "${_i}/jxrlib" LINK Zel::jpegxr)

# FREEIMAGE_LIB: the static library's declarations (and calling convention).
# Call FreeImage_Initialise before use: there is no DLL entry point to do it.
zel_import_static(Zel::FreeImage "${_p}/lib/libfreeimage.a" "${_i}"
  DEFINES FREEIMAGE_LIB
  LINK
    "$<LINK_ONLY:Zel::libraw>" "$<LINK_ONLY:Zel::jxrglue>"
    "$<LINK_ONLY:Zel::OpenEXR>" "$<LINK_ONLY:Zel::libtiff>"
    "$<LINK_ONLY:Zel::libwebpmux>" "$<LINK_ONLY:Zel::openjpeg>"
    "$<LINK_ONLY:Zel::libpng>" "$<LINK_ONLY:Zel::libjpeg>" "$<LINK_ONLY:Zel::zlib>")
unset(_p)
unset(_i)
