# Run as cmake -DIN=<widl -h header> -DOUT=<header> -P ZelGuidHeader.cmake:
# keeps the DEFINE_GUID lines of widl's header as constexpr GUIDs, so the
# sources get the library's ids (typed once, in the IDL) without widl's
# interface declarations or its INT_PTR typedef.
file(STRINGS "${IN}" lines REGEX "^DEFINE_GUID\\(")
set(text "// Made from the type library's IDL (cmake/ZelGuidHeader.cmake); do not edit.\n")
string(APPEND text "#pragma once\n\n#include <windows.h>\n\n")
foreach(line IN LISTS lines)
  string(REGEX REPLACE
    "^DEFINE_GUID\\(([A-Za-z0-9_]+), *([0-9a-fx]+), *([0-9a-fx]+), *([0-9a-fx]+), *(.*)\\);$"
    "inline constexpr GUID \\1 = {\\2, \\3, \\4, {\\5}};" out "${line}")
  if(out STREQUAL line)
    message(FATAL_ERROR "Unexpected GUID line in ${IN}: ${line}")
  endif()
  string(APPEND text "${out}\n")
endforeach()
file(WRITE "${OUT}.tmp" "${text}")
# Unchanged ids leave the header's time alone: nothing recompiles.
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
