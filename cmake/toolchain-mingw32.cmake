# Cross build for Windows with mingw-w64 (posix threads). ZEL_ARCH chooses the
# target: i686 (the deliverables; the host is 32-bit) or x86_64 (a test build
# of the same sources for machines that start no 32-bit program). Used by the
# project and by every dependency build, so both agree on the ABI.
if(NOT ZEL_ARCH)
  if(DEFINED ENV{ZEL_ARCH} AND NOT "$ENV{ZEL_ARCH}" STREQUAL "")
    set(ZEL_ARCH "$ENV{ZEL_ARCH}")
  else()
    set(ZEL_ARCH i686)
  endif()
endif()
if(NOT ZEL_ARCH MATCHES "^(i686|x86_64)$")
  message(FATAL_ERROR "ZEL_ARCH must be i686 or x86_64, not '${ZEL_ARCH}'")
endif()
set(ZEL_ARCH "${ZEL_ARCH}" CACHE STRING "Target: i686 or x86_64" FORCE)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${ZEL_ARCH})

set(ZEL_MINGW_TRIPLET ${ZEL_ARCH}-w64-mingw32)
set(CMAKE_C_COMPILER   ${ZEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER  ${ZEL_MINGW_TRIPLET}-windres)
set(CMAKE_AR           ${ZEL_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB       ${ZEL_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# The dependency prefix is searched like the mingw sysroot, never the host's /usr.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZEL_DEPS_PREFIX ZEL_ARCH)
set(CMAKE_FIND_ROOT_PATH /usr/${ZEL_MINGW_TRIPLET})
if(ZEL_DEPS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${ZEL_DEPS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static run time: the binaries import Windows system DLLs only.
set(CMAKE_EXE_LINKER_FLAGS_INIT    "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
