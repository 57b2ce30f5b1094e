# Cross build for 32-bit Windows with mingw-w64 (posix threads).
# Used by the project and by every dependency build, so both agree on the ABI.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ZEL_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER   ${ZEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER  ${ZEL_MINGW_TRIPLET}-windres)
set(CMAKE_AR           ${ZEL_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB       ${ZEL_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# The dependency prefix is searched like the mingw sysroot, never the host's /usr.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZEL_DEPS_PREFIX)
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
