# zel_xtp_area(NAME
#              [LINKS libs...]            public links of the area's library
#              [RESOURCES rc...]          the area's own resource scripts
#              [RESOURCE_DEPENDS files...] files the resource scripts read
#              [TEST_SUPPORT sources...]  test support: zelxtp_NAME_testing
#              [TEST_LINKS libs...]       linked by every test and benchmark
#              [TEST_RESOURCES rc...]     in every test program and benchmark
#              [TEST_MODULES targets...]  modules the tests load at run time
#              [THEMES]                   the library's themes in every test
#                                         program and benchmark
#              [FOLDERS name dir...])     further folders of the library: each
#                                         dir's *.cpp (and its subfolders',
#                                         tests/ and bench/ apart) join it,
#                                         its tests and benchmarks are named
#                                         after the name given with it
# One XTP area, from its own folder, by convention rather than by lines per
# test:
#   - the static library zelxtp_NAME of the folder's *.cpp, linking PUBLIC
#     zelxtp_NAME_resources: an INTERFACE library of the RESOURCES and the
#     ids headers beside them (*Ids.h), which a program that carries the
#     scripts without the area links too;
#   - one GoogleTest program per tests/*_test.cpp (xtp_NAME_<topic>s), with a
#     resource script of the same name beside it (tests/<topic>_test.rc) in
#     that program; *_display_test runs with a display;
#   - one benchmark program per bench/*.cpp (xtp_NAME_<stem>, ending in
#     _bench), with bench/<stem>_bench.rc when there is one, and the
#     wide-character entry when it defines wmain;
#   - every test program and benchmark links the area's library, its test
#     support, the shared test support (recording theme and host form
#     included: static libraries, so what a program does not call is not
#     linked) and carries the area's resources;
#   - a program's resources are one script that includes all of them, as
#     the DLL's are: two compiled scripts in one program number their
#     cursor images alike and leave two unsorted directories of one type,
#     in which some names are not found;
#   - a test whose source has a line beginning "// Without the area's
#     resources:" (saying why) gets none of them, nor the themes: it tests
#     what happens when they are missing;
#   - every tests/<folder>/CMakeLists.txt is added (modules the tests load).
# Nested areas (xtp/calendar/model ...) call it with a name of their own. A
# library of several folders (the calendar's views and painters) names the
# others with FOLDERS; tools/check-layers lets those folders include the
# area's own, never the reverse.

# A resource script of OUT that includes every script of the list (absolute
# paths).
function(zel_xtp_combined_rc out)
  set(text "// Made by cmake/ZelXtpArea.cmake: the resources of one program.\n")
  foreach(rc IN LISTS ARGN)
    string(APPEND text "#include \"${rc}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT "${out}" CONTENT "${text}")
endfunction()

# The files a program's own resource script names (pictures, INIs,
# archives), in OUT: windres reports none of them, so a changed picture
# left a test program with the old one. Paths are read as the scripts
# write them, from the source root or the script's folder.
function(zel_xtp_rc_named_files out rc)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${rc}")
  get_filename_component(rc_folder "${rc}" DIRECTORY)
  file(STRINGS "${rc}" lines REGEX "\"[^\"]+\\.([Pp][Nn][Gg]|[Bb][Mm][Pp]|[Ii][Cc][Oo]|[Cc][Uu][Rr]|[Ii][Nn][Ii]|[Zz][Ii][Pp]|[Tt][Xx][Tt]|[Xx][Mm][Ll]|[Bb][Ii][Nn])\"")
  set(files)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "\"([^\"]+)\"[ \t]*$" quoted "${line}")
    if(NOT quoted)
      continue()
    endif()
    set(path "${CMAKE_MATCH_1}")
    foreach(base IN ITEMS "${CMAKE_SOURCE_DIR}" "${rc_folder}")
      if(EXISTS "${base}/${path}")
        list(APPEND files "${base}/${path}")
        break()
      endif()
    endforeach()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(zel_xtp_area name)
  cmake_parse_arguments(ARG "THEMES" ""
    "LINKS;RESOURCES;RESOURCE_DEPENDS;TEST_SUPPORT;TEST_LINKS;TEST_RESOURCES;TEST_MODULES;FOLDERS" ${ARGN})
  set(dir "${CMAKE_CURRENT_SOURCE_DIR}")
  set(lib zelxtp_${name})

  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  # (name, folder) pairs: the area's own folder first.
  set(program_folders ${name} "${dir}")
  list(LENGTH ARG_FOLDERS folder_words)
  math(EXPR odd "${folder_words} % 2")
  if(odd)
    message(FATAL_ERROR "zel_xtp_area(${name}): FOLDERS takes a name and a folder each")
  endif()
  while(ARG_FOLDERS)
    list(POP_FRONT ARG_FOLDERS folder_name folder)
    get_filename_component(folder "${folder}" ABSOLUTE BASE_DIR "${dir}")
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER folder_sources EXCLUDE REGEX "/(tests|bench)/")
    list(APPEND sources ${folder_sources})
    list(APPEND program_folders ${folder_name} "${folder}")
  endwhile()
  # A folder inside another listed one is globbed twice.
  list(REMOVE_DUPLICATES sources)
  add_library(${lib} STATIC ${sources})
  target_link_libraries(${lib} PUBLIC zel_source_root ${ARG_LINKS})
  if(ARG_RESOURCES)
    set(scripts)
    set(ids_headers)
    foreach(rc IN LISTS ARG_RESOURCES)
      get_filename_component(rc "${rc}" ABSOLUTE BASE_DIR "${dir}")
      get_filename_component(rc_folder "${rc}" DIRECTORY)
      file(GLOB rc_ids_headers CONFIGURE_DEPENDS "${rc_folder}/*Ids.h")
      list(APPEND scripts "${rc}")
      list(APPEND ids_headers ${rc_ids_headers})
    endforeach()
    list(REMOVE_DUPLICATES ids_headers)
    add_library(${lib}_resources INTERFACE ${scripts} ${ids_headers})
    target_link_libraries(${lib}_resources INTERFACE zel_source_root)
    # The scripts, for the programs of other folders that carry them
    # (cmake/ZelControl.cmake): they name the library, not the paths.
    set_target_properties(${lib}_resources PROPERTIES ZEL_RESOURCE_SCRIPTS "${scripts}")
    target_link_libraries(${lib} PUBLIC ${lib}_resources)
  endif()

  # The shared test support after the libraries that link it: named before
  # them, it would come twice on the link line, and GNU ld takes a quarter
  # of a small program's link for the second pass over it.
  set(program_links ${lib} ${ARG_TEST_LINKS} zelhostform zel_testing_theme zel_testing)
  if(ARG_TEST_SUPPORT)
    add_library(${lib}_testing STATIC ${ARG_TEST_SUPPORT})
    target_link_libraries(${lib}_testing PUBLIC ${lib} ${ARG_TEST_LINKS} zel_testing)
    list(PREPEND program_links ${lib}_testing)
  endif()

  set(shared_rcs)
  foreach(rc IN LISTS ARG_RESOURCES ARG_TEST_RESOURCES)
    get_filename_component(rc "${rc}" ABSOLUTE BASE_DIR "${dir}")
    list(APPEND shared_rcs "${rc}")
  endforeach()
  set(rc_depends ${ARG_RESOURCE_DEPENDS})
  if(ARG_THEMES)
    list(APPEND shared_rcs "${CMAKE_SOURCE_DIR}/resources/themes/Themes.rc")
    list(APPEND rc_depends ${zel_library_theme_files})
  endif()
  set(rc_dir "${CMAKE_CURRENT_BINARY_DIR}/resources")
  # The programs without resources of their own share one compiled script.
  set(shared_resources)
  if(shared_rcs)
    set(shared_resources ${lib}_compiled_resources)
    zel_xtp_combined_rc("${rc_dir}/${lib}.rc" ${shared_rcs})
    add_library(${shared_resources} OBJECT "${rc_dir}/${lib}.rc")
    target_link_libraries(${shared_resources} PRIVATE zel_source_root)
    set_property(SOURCE "${rc_dir}/${lib}.rc" APPEND PROPERTY OBJECT_DEPENDS ${shared_rcs} ${rc_depends})
  endif()

  # A test program or benchmark: what every one of the area gets, OWN_RC
  # the program's own script (or empty).
  function(zel_xtp_area_program target own_rc bare)
    target_link_libraries(${target} PRIVATE ${program_links})
    if(bare)
      set(shared_rcs)
      set(shared_resources)
    endif()
    set(own_files)
    if(own_rc)
      zel_xtp_rc_named_files(own_files "${own_rc}")
    endif()
    if(own_rc AND shared_rcs)
      zel_xtp_combined_rc("${rc_dir}/${target}.rc" ${shared_rcs} "${own_rc}")
      target_sources(${target} PRIVATE "${rc_dir}/${target}.rc")
      set_property(SOURCE "${rc_dir}/${target}.rc" APPEND PROPERTY OBJECT_DEPENDS
                   ${shared_rcs} "${own_rc}" ${rc_depends} ${own_files})
    elseif(own_rc)
      target_sources(${target} PRIVATE "${own_rc}")
      set_property(SOURCE "${own_rc}" APPEND PROPERTY OBJECT_DEPENDS ${rc_depends} ${own_files})
    elseif(shared_resources)
      target_link_libraries(${target} PRIVATE ${shared_resources})
    endif()
  endfunction()

  while(program_folders)
    list(POP_FRONT program_folders program_name program_dir)
    file(GLOB tests CONFIGURE_DEPENDS "${program_dir}/tests/*_test.cpp")
    foreach(test IN LISTS tests)
      get_filename_component(topic "${test}" NAME_WE)
      set(target xtp_${program_name}_${topic}s)
      set(labels)
      if(topic MATCHES "_display_test$")
        set(labels LABELS display)
      endif()
      zel_add_gtest(${target} SOURCES "${test}" ${labels})
      set(own_rc)
      if(EXISTS "${program_dir}/tests/${topic}.rc")
        set(own_rc "${program_dir}/tests/${topic}.rc")
      endif()
      file(STRINGS "${test}" bare REGEX "^// Without the area's resources:")
      zel_xtp_area_program(${target} "${own_rc}" "${bare}")
      if(ARG_TEST_MODULES)
        add_dependencies(${target} ${ARG_TEST_MODULES})
      endif()
    endforeach()

    file(GLOB benches CONFIGURE_DEPENDS "${program_dir}/bench/*.cpp")
    foreach(bench IN LISTS benches)
      get_filename_component(stem "${bench}" NAME_WE)
      string(REGEX REPLACE "_bench$" "" stem "${stem}")
      set(target xtp_${program_name}_${stem}_bench)
      add_executable(${target} "${bench}")
      set(own_rc)
      if(EXISTS "${program_dir}/bench/${stem}_bench.rc")
        set(own_rc "${program_dir}/bench/${stem}_bench.rc")
      endif()
      zel_xtp_area_program(${target} "${own_rc}" "")
      file(STRINGS "${bench}" wide REGEX "^int wmain\\(")
      if(wide)
        target_link_options(${target} PRIVATE -municode)
      endif()
    endforeach()
  endwhile()

  file(GLOB module_lists CONFIGURE_DEPENDS "${dir}/tests/*/CMakeLists.txt")
  foreach(list IN LISTS module_lists)
    get_filename_component(module_dir "${list}" DIRECTORY)
    add_subdirectory("${module_dir}")
  endforeach()
endfunction()
