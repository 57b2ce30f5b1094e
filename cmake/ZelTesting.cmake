# Tests are Windows programs: CTest runs each entry's program through
# tools/test-entry, which runs it under Wine in a prefix that belongs to this
# build folder and passes the entry only when a GoogleTest program's XML
# report shows that every test it lists ran, and passed. Every entry whose
# command is a program of the build goes through it, whatever made the entry.
set(ZEL_WINE_PREFIX "${CMAKE_BINARY_DIR}/wineprefix")
# Each entry writes GoogleTest's XML report and the runner's verdict here;
# tools/run-tests reads them (Wine maps the Unix root to drive Z:).
set(ZEL_TEST_RESULTS_DIR "${CMAKE_BINARY_DIR}/test-results")
file(MAKE_DIRECTORY "${ZEL_TEST_RESULTS_DIR}")
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${CMAKE_SOURCE_DIR}/tools/test-entry;--arch;${ZEL_ARCH};--prefix;${ZEL_WINE_PREFIX};--results;${ZEL_TEST_RESULTS_DIR}")

# A Wine process costs up to two seconds to start, so CTest runs each test
# program once (all its tests in one process) rather than once per test; a
# large program is split into shards that run side by side. The program's
# output names every failing test with its message; tools/run-tests --filter
# runs single tests by name.
set(ZEL_TESTS_PER_SHARD 60 CACHE STRING "Tests of one program per CTest entry, at most")
set(ZEL_TEST_TIMEOUT 900 CACHE STRING "Seconds one CTest entry may take")

# Test sources are built without optimisation: it halves their compile time,
# which is most of the build's, while the code they test keeps the product's
# flags.
set(ZEL_TEST_COMPILE_OPTIONS -O0)

# zel_add_gtest(NAME SOURCES... [LIBS libs...] [LABELS labels...] [SERIAL] [SHARDS n]
#               [ARGS args...])
# A GoogleTest program run by CTest. The label "display" runs it with the X11
# driver (under Xvfb without a display). SERIAL: the tests depend on focus or
# activation, which windows of other programs on the same desktop could take;
# every entry runs in a Wine slot of its own (a wine server and desktop, and
# an X server for display tests: tools/test-entry), so such entries run side
# by side all the same. SHARDS overrides the number of shards, which is
# otherwise made from the number of tests in the sources. ARGS are passed to
# the program. A program of the smoke set (cmake/ZelSmoke.cmake) has the
# label "smoke" on its entries.
function(zel_add_gtest name)
  cmake_parse_arguments(ARG "SERIAL" "SHARDS" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
  if(name IN_LIST ZEL_SMOKE_PROGRAMS)
    list(APPEND ARG_LABELS smoke)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE zel_options zel_testing_main ${ARG_LIBS})
  target_compile_options(${name} PRIVATE ${ZEL_TEST_COMPILE_OPTIONS})
  # A test program is one or two files: batches gain nothing.
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)

  set(shards 1)
  if(ARG_SHARDS)
    set(shards ${ARG_SHARDS})
  else()
    set(count 0)
    foreach(source IN LISTS ARG_SOURCES)
      get_filename_component(path "${source}" ABSOLUTE)
      if(path MATCHES "\\.(cpp|cc)$" AND EXISTS "${path}")
        file(STRINGS "${path}" lines REGEX "^[ \t]*TEST(_F|_P)?\\(")
        list(LENGTH lines n)
        math(EXPR count "${count} + ${n}")
      endif()
    endforeach()
    math(EXPR shards "(${count} + ${ZEL_TESTS_PER_SHARD} - 1) / ${ZEL_TESTS_PER_SHARD}")
    if(shards LESS 1)
      set(shards 1)
    endif()
  endif()

  set(env)
  if("display" IN_LIST ARG_LABELS)
    list(APPEND env "ZEL_WINE_DISPLAY=x11")
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    set(test ${name})
    set(test_env ${env})
    if(shards GREATER 1)
      math(EXPR number "${index} + 1")
      set(test "${name}-${number}of${shards}")
      list(APPEND test_env "GTEST_TOTAL_SHARDS=${shards}" "GTEST_SHARD_INDEX=${index}")
    endif()
    list(APPEND test_env "ZEL_TEST_ENTRY=${test}" "ZEL_WINE_KEEP_ERRORS=1")
    add_test(NAME ${test} COMMAND ${name} ${ARG_ARGS})
    set_tests_properties(${test} PROPERTIES TIMEOUT ${ZEL_TEST_TIMEOUT})
    if(test_env)
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "${test_env}")
    endif()
    if(ARG_LABELS)
      set_tests_properties(${test} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
  endforeach()
endfunction()

# One CTest entry of the two functions below: the robustness test FILTER
# names, COUNT mutated inputs, and where they start (a seed or a first index).
function(zel_add_fuzz_entry program test filter count start)
  add_test(NAME ${test} COMMAND ${program} "--gtest_filter=${filter}")
  set_tests_properties(${test} PROPERTIES TIMEOUT ${ZEL_TEST_TIMEOUT} COST ${count} ENVIRONMENT
    "${start};ZEL_FUZZ_COUNT=${count};ZEL_TEST_ENTRY=${test};ZEL_WINE_KEEP_ERRORS=1")
endfunction()

# zel_add_fuzz_runs(PROGRAM NAME name FILTER test INPUTS n SHARDS k)
# A longer run of one robustness test of a GoogleTest program than its own
# modest default: k CTest entries named name-1ofk ... that run side by side,
# each the test FILTER names with a seed of its own and n/k mutated inputs
# (ZEL_FUZZ_SEED, ZEL_FUZZ_COUNT), so that n inputs cost no single program
# minutes.
function(zel_add_fuzz_runs program)
  cmake_parse_arguments(ARG "" "NAME;FILTER;INPUTS;SHARDS" "" ${ARGN})
  math(EXPR per_shard "(${ARG_INPUTS} + ${ARG_SHARDS} - 1) / ${ARG_SHARDS}")
  foreach(number RANGE 1 ${ARG_SHARDS})
    set(test "${ARG_NAME}-${number}of${ARG_SHARDS}")
    math(EXPR seed "104729 * ${number}")
    zel_add_fuzz_entry(${program} ${test} "${ARG_FILTER}" ${per_shard} "ZEL_FUZZ_SEED=${seed}")
  endforeach()
endfunction()

# zel_add_fuzz_ranges(PROGRAM NAME name FILTER test INPUTS n SHARDS k)
# The program's own n inputs of one robustness test that reads ZEL_FUZZ_FIRST
# (its default seed, inputs by index), split into k CTest entries
# name-1ofk ... of consecutive ranges that run side by side: the same inputs,
# in k programs. The program's own entry leaves the test out (its ARGS
# filter); n is the test's own default.
function(zel_add_fuzz_ranges program)
  cmake_parse_arguments(ARG "" "NAME;FILTER;INPUTS;SHARDS" "" ${ARGN})
  math(EXPR per_shard "(${ARG_INPUTS} + ${ARG_SHARDS} - 1) / ${ARG_SHARDS}")
  foreach(number RANGE 1 ${ARG_SHARDS})
    set(test "${ARG_NAME}-${number}of${ARG_SHARDS}")
    math(EXPR first "(${number} - 1) * ${per_shard}")
    math(EXPR count "${ARG_INPUTS} - ${first}")
    if(count GREATER per_shard)
      set(count ${per_shard})
    endif()
    zel_add_fuzz_entry(${program} ${test} "${ARG_FILTER}" ${count} "ZEL_FUZZ_FIRST=${first}")
  endforeach()
endfunction()

