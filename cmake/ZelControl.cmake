# zel_control(NAME
#             [SOURCES files...]         the control's own .cpp files, listed
#             [LINKS libs...]            public links besides zel_server_base
#             [RESOURCES rc...]          the control's resource scripts (the
#                                        DLL takes them by glob,
#                                        resources/CMakeLists.txt)
#             [RESOURCE_LINKS libs...]   what the scripts and ids headers
#                                        include of others
#             [TEST_LINKS libs...]       linked by every test program and
#                                        benchmark of the control; an XTP
#                                        area's resources library among them
#                                        brings its scripts too
#             [TEST_RESOURCES rc...])    in every test program and benchmark
# One control, from its folder: the OBJECT library zel_control_NAME (so that
# its factory reaches the DLL) of SOURCES, linking PUBLIC zel_server_base
# and LINKS, linked into ZelControls; and the INTERFACE library
# zel_control_NAME_resources of the RESOURCES and the ids headers beside
# them (*Ids.h of the folder), linking RESOURCE_LINKS (zel_server_base for
# ids headers that declare the factories), which the control links and
# every program that carries the scripts. Paths are relative to the calling
# folder; tools/check-layers reads the calls as text, so the values are
# plain words.
#
# zel_control_test(TARGET SOURCES files... [LIBS libs...] [WITHOUT_CONTROL]
#                  [LABELS ...] [SERIAL] [SHARDS n] [ARGS ...])
# A GoogleTest program (zel_add_gtest) of the control of the nearest folder
# at or above the calling one that called zel_control: it links
# zel_control_NAME with the object libraries among its LINKS (those made
# before the zel_control call) and zel_server_base (object libraries reach
# only the programs that name them), then TEST_LINKS and LIBS. WITHOUT_CONTROL: none of the control's
# objects, for a program that makes the control by ProgID from the built
# DLL or tests a library of the control's folder. Every program carries
# the control's RESOURCES and TEST_RESOURCES and links their library, and
# the scripts of the XTP areas' resources libraries among TEST_LINKS (their
# ZEL_RESOURCE_SCRIPTS), with the resource
# scripts among its SOURCES, as one script: two compiled scripts in one program
# number their cursor images alike.
#
# zel_control_bench(TARGET SOURCES files... [LIBS libs...] [WITHOUT_CONTROL])
# A benchmark program, run by hand: the links and resources of a test, the
# shared test support's headers, the wide-character entry when a source
# defines wmain.
if(NOT COMMAND zel_xtp_combined_rc)
  include("${CMAKE_CURRENT_LIST_DIR}/ZelXtpArea.cmake")
endif()

function(zel_control name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;RESOURCES;RESOURCE_LINKS;TEST_LINKS;TEST_RESOURCES"
                        ${ARGN})
  set(lib zel_control_${name})
  file(GLOB ids_headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*Ids.h")
  add_library(${lib}_resources INTERFACE ${ARG_RESOURCES} ${ids_headers})
  target_link_libraries(${lib}_resources INTERFACE zel_source_root ${ARG_RESOURCE_LINKS})
  add_library(${lib} OBJECT ${ARG_SOURCES})
  target_link_libraries(${lib} PUBLIC zel_server_base ${lib}_resources ${ARG_LINKS})
  target_link_libraries(ZelControls PRIVATE ${lib})

  set(object_links)
  foreach(link IN LISTS ARG_LINKS)
    if(TARGET ${link})
      get_target_property(type ${link} TYPE)
      if(type STREQUAL "OBJECT_LIBRARY")
        list(APPEND object_links ${link})
      endif()
    endif()
  endforeach()
  set(rcs)
  foreach(rc IN LISTS ARG_RESOURCES ARG_TEST_RESOURCES)
    get_filename_component(rc "${rc}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND rcs "${rc}")
  endforeach()
  foreach(link IN LISTS ARG_TEST_LINKS)
    if(TARGET ${link})
      get_target_property(scripts ${link} ZEL_RESOURCE_SCRIPTS)
      if(scripts)
        list(APPEND rcs ${scripts})
      endif()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY "ZEL_CONTROL_AT_${CMAKE_CURRENT_SOURCE_DIR}" ${name})
  set_property(GLOBAL PROPERTY ZEL_CONTROL_${name}_OBJECT_LINKS ${object_links})
  set_property(GLOBAL PROPERTY ZEL_CONTROL_${name}_TEST_LINKS ${ARG_TEST_LINKS})
  set_property(GLOBAL PROPERTY ZEL_CONTROL_${name}_RESOURCES ${rcs})
endfunction()

# The control of the nearest folder at or above the calling one, in OUT.
function(zel_control_of_folder out)
  set(dir "${CMAKE_CURRENT_SOURCE_DIR}")
  while(TRUE)
    get_property(name GLOBAL PROPERTY "ZEL_CONTROL_AT_${dir}")
    if(name)
      set(${out} ${name} PARENT_SCOPE)
      return()
    endif()
    get_filename_component(parent "${dir}" DIRECTORY)
    if(parent STREQUAL dir OR dir STREQUAL CMAKE_SOURCE_DIR)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: no folder at or above it calls zel_control")
    endif()
    set(dir "${parent}")
  endwhile()
endfunction()

# What a test program or benchmark of the control gets: links, and the
# resources with the scripts among SOURCES as one script.
function(zel_control_program target name without_control libs sources)
  set(links zel_control_${name}_resources)
  if(NOT without_control)
    get_property(object_links GLOBAL PROPERTY ZEL_CONTROL_${name}_OBJECT_LINKS)
    list(PREPEND links zel_control_${name} ${object_links} zel_server_base)
  endif()
  get_property(test_links GLOBAL PROPERTY ZEL_CONTROL_${name}_TEST_LINKS)
  target_link_libraries(${target} PRIVATE ${links} ${test_links} ${libs})

  get_property(rcs GLOBAL PROPERTY ZEL_CONTROL_${name}_RESOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.rc$")
      get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
      list(APPEND rcs "${source}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES rcs)
  if(NOT rcs)
    return()
  endif()
  set(named)
  foreach(rc IN LISTS rcs)
    zel_xtp_rc_named_files(files "${rc}")
    list(APPEND named ${files})
  endforeach()
  set(combined "${CMAKE_CURRENT_BINARY_DIR}/resources/${target}.rc")
  zel_xtp_combined_rc("${combined}" ${rcs})
  target_sources(${target} PRIVATE "${combined}")
  set_property(SOURCE "${combined}" APPEND PROPERTY OBJECT_DEPENDS ${rcs} ${named})
  target_link_libraries(${target} PRIVATE zel_source_root)
endfunction()

function(zel_control_test target)
  cmake_parse_arguments(ARG "WITHOUT_CONTROL;SERIAL" "SHARDS" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
  zel_control_of_folder(name)
  set(sources)
  foreach(source IN LISTS ARG_SOURCES)
    if(NOT source MATCHES "\\.rc$")
      list(APPEND sources "${source}")
    endif()
  endforeach()
  set(options)
  if(ARG_SERIAL)
    list(APPEND options SERIAL)
  endif()
  if(ARG_SHARDS)
    list(APPEND options SHARDS ${ARG_SHARDS})
  endif()
  if(ARG_LABELS)
    list(APPEND options LABELS ${ARG_LABELS})
  endif()
  if(ARG_ARGS)
    list(APPEND options ARGS ${ARG_ARGS})
  endif()
  zel_add_gtest(${target} SOURCES ${sources} ${options})
  zel_control_program(${target} ${name} "${ARG_WITHOUT_CONTROL}" "${ARG_LIBS}" "${ARG_SOURCES}")
endfunction()

function(zel_control_bench target)
  cmake_parse_arguments(ARG "WITHOUT_CONTROL" "" "SOURCES;LIBS" ${ARGN})
  zel_control_of_folder(name)
  set(sources)
  set(wide)
  foreach(source IN LISTS ARG_SOURCES)
    if(NOT source MATCHES "\\.rc$")
      list(APPEND sources "${source}")
      get_filename_component(path "${source}" ABSOLUTE)
      if(path MATCHES "\\.cpp$" AND EXISTS "${path}")
        file(STRINGS "${path}" entry REGEX "^int wmain\\(")
        if(entry)
          set(wide ON)
        endif()
      endif()
    endif()
  endforeach()
  add_executable(${target} ${sources})
  zel_control_program(${target} ${name} "${ARG_WITHOUT_CONTROL}" "${ARG_LIBS}" "${ARG_SOURCES}")
  target_link_libraries(${target} PRIVATE zel_testing)
  if(wide)
    target_link_options(${target} PRIVATE -municode)
  endif()
endfunction()
