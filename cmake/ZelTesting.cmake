# Tests are Windows programs: CTest runs them through the Wine runner, in a
# prefix that belongs to this build folder.
include(GoogleTest)

set(ZEL_WINE_PREFIX "${CMAKE_BINARY_DIR}/wineprefix")
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/tools/wine-run;--prefix;${ZEL_WINE_PREFIX}")

# zel_add_gtest(NAME SOURCES... [LIBS libs...] [LABELS labels...] [SERIAL])
# A GoogleTest program whose tests appear in CTest by name. The label
# "display" runs them with the X11 driver (under Xvfb without a display).
# SERIAL: the tests depend on focus or activation, which windows of other test
# processes on the same desktop could take, so they run alone.
function(zel_add_gtest name)
  cmake_parse_arguments(ARG "SERIAL" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE zel_options zel_testing_main ${ARG_LIBS})
  set(props)
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  if("display" IN_LIST ARG_LABELS)
    list(APPEND props ENVIRONMENT "ZEL_WINE_DISPLAY=x11")
  endif()
  if(ARG_SERIAL OR "display" IN_LIST ARG_LABELS)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endfunction()
