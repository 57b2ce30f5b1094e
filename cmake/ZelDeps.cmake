# Imported targets for the cross-built dependencies in ZEL_DEPS_PREFIX
# (made by deps/build.sh). Each file in cmake/deps/ defines the targets of one
# group of libraries.
if(NOT ZEL_DEPS_PREFIX OR NOT EXISTS "${ZEL_DEPS_PREFIX}/lib")
  message(FATAL_ERROR "ZEL_DEPS_PREFIX must name the prefix printed by deps/build.sh")
endif()

# zel_import_static(TARGET ARCHIVE INCLUDE_DIR [LINK deps...])
function(zel_import_static target archive incdir)
  cmake_parse_arguments(ARG "" "" "LINK;DEFINES" ${ARGN})
  if(NOT EXISTS "${archive}")
    message(FATAL_ERROR "${target}: ${archive} is missing; rerun deps/build.sh")
  endif()
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION "${archive}"
    INTERFACE_INCLUDE_DIRECTORIES "${incdir}"
    INTERFACE_LINK_LIBRARIES "${ARG_LINK}"
    INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}")
endfunction()

file(GLOB _zel_dep_files CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/deps/*.cmake")
list(SORT _zel_dep_files)
foreach(_f IN LISTS _zel_dep_files)
  include("${_f}")
endforeach()
