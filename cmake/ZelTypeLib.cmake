# Type libraries are compiled from IDL by widl, against Wine's IDL files and
# its stdole2.tlb (mingw ships neither).
find_program(ZEL_WIDL ${ZEL_MINGW_TRIPLET}-widl REQUIRED)
find_program(ZEL_IDL_CPP ${ZEL_MINGW_TRIPLET}-cpp REQUIRED)
set(ZEL_WINE_IDL_DIR /usr/include/wine/wine/windows CACHE PATH "Wine's IDL files (libwine-dev)")
# Either Wine's stdole2.tlb serves: only its GUIDs and types are imported.
find_path(ZEL_WINE_TLB_DIR stdole2.tlb
  PATHS /usr/lib/i386-linux-gnu/wine/i386-windows /usr/lib/x86_64-linux-gnu/wine/x86_64-windows
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
  DOC "Folder holding stdole2.tlb")
if(NOT ZEL_WINE_TLB_DIR)
  message(FATAL_ERROR "Wine's stdole2.tlb was not found: run tools/install-host-packages")
endif()
if(ZEL_ARCH STREQUAL "x86_64")
  set(ZEL_WIDL_TARGET --win64 -D_WIN64)
else()
  set(ZEL_WIDL_TARGET --win32)
endif()
set(ZEL_GUID_HEADER_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/ZelGuidHeader.cmake")
set(ZEL_MEMBER_IDL_DRIVER "${CMAKE_CURRENT_LIST_DIR}/../platform/mfc/include/mfc/ole/MembersIdl.h")
# The driver includes it.
set(ZEL_MEMBER_IDL_EVENTS_ONLY
    "${CMAKE_CURRENT_LIST_DIR}/../platform/mfc/include/mfc/ole/MembersEventsOnly.h")

# zel_compile_typelib(TLB IDL [IDS header IDS_TARGET name] [INCLUDES dir...]
# [DEPENDS file...]): a rule that makes the type library TLB; INCLUDES are
# searched by the IDL's #include, DEPENDS (generated member IDL, for instance)
# rebuild it. IDS also makes that header from the same IDL and search path:
# the IDL's LIBID, IIDs, DIIDs and CLSIDs as constexpr GUIDs (widl -h,
# filtered by ZelGuidHeader.cmake), so each GUID is typed in the IDL alone;
# linking the interface library IDS_TARGET puts the header's folder on the
# include path and makes it first.
function(zel_compile_typelib tlb idl)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "IDS;IDS_TARGET" "INCLUDES;DEPENDS")
  get_filename_component(idl "${idl}" ABSOLUTE)
  list(TRANSFORM arg_INCLUDES PREPEND "-I" OUTPUT_VARIABLE includes)
  set(widl ${ZEL_WIDL} ${ZEL_WIDL_TARGET} ${includes} -I "${ZEL_WINE_IDL_DIR}"
           -L "${ZEL_WINE_TLB_DIR}")
  add_custom_command(OUTPUT "${tlb}"
    COMMAND ${widl} -t -o "${tlb}" "${idl}"
    DEPENDS "${idl}" ${arg_DEPENDS}
    COMMENT "Compiling the type library ${tlb}")
  if(arg_IDS)
    get_filename_component(ids_dir "${arg_IDS}" DIRECTORY)
    file(MAKE_DIRECTORY "${ids_dir}")
    add_custom_command(OUTPUT "${arg_IDS}"
      COMMAND ${widl} -h -o "${arg_IDS}.widl.h" "${idl}"
      COMMAND ${CMAKE_COMMAND} "-DIN=${arg_IDS}.widl.h" "-DOUT=${arg_IDS}"
              -P "${ZEL_GUID_HEADER_SCRIPT}"
      DEPENDS "${idl}" "${ZEL_GUID_HEADER_SCRIPT}" ${arg_DEPENDS}
      COMMENT "Making the type library ids ${arg_IDS}")
    if(arg_IDS_TARGET)
      add_custom_target(${arg_IDS_TARGET}_header DEPENDS "${arg_IDS}")
      add_library(${arg_IDS_TARGET} INTERFACE)
      target_include_directories(${arg_IDS_TARGET} INTERFACE "${ids_dir}")
      add_dependencies(${arg_IDS_TARGET} ${arg_IDS_TARGET}_header)
    endif()
  endif()
endfunction()

# zel_generate_member_idl(LIST header DISPATCH out [EVENTS out]): IDL text
# made from a member list (see mfc/ole/Members.h): DISPATCH the body of the
# class's dispinterface, EVENTS the body of its events dispinterface. An .idl
# includes them inside the braces; pass their folder to zel_compile_typelib.
# A member list includes the lists it shares (the control base's common
# members) by their path from the work-tree root.
function(zel_generate_member_idl)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "LIST;DISPATCH;EVENTS" "")
  get_filename_component(list "${arg_LIST}" ABSOLUTE)
  foreach(kind IN ITEMS DISPATCH EVENTS)
    if(arg_${kind})
      add_custom_command(OUTPUT "${arg_${kind}}"
        COMMAND ${ZEL_IDL_CPP} -P -undef -nostdinc -x c -I "${CMAKE_SOURCE_DIR}"
                "-DZEL_MEMBER_LIST=\"${list}\""
                -DZEL_IDL_${kind} "${ZEL_MEMBER_IDL_DRIVER}" -o "${arg_${kind}}"
                -MD -MF "${arg_${kind}}.d" -MT "${arg_${kind}}"
        DEPENDS "${list}" "${ZEL_MEMBER_IDL_DRIVER}" "${ZEL_MEMBER_IDL_EVENTS_ONLY}"
        # The lists a list includes (the common members) rebuild it too.
        DEPFILE "${arg_${kind}}.d"
        COMMENT "Making the member IDL ${arg_${kind}}"
        VERBATIM)
    endif()
  endforeach()
endfunction()
