# minizip's reading side (unzip + the Win32 file functions of iowin32);
# headers as <minizip/unzip.h>, <minizip/iowin32.h>.
zel_import_static(Zel::Minizip "${ZEL_DEPS_PREFIX}/lib/libminizip.a" "${ZEL_DEPS_PREFIX}/include"
  LINK Zel::zlib)
