# Type libraries are compiled from IDL by widl, against Wine's IDL files and
# its stdole2.tlb (mingw ships neither).
find_program(ZEL_WIDL ${ZEL_MINGW_TRIPLET}-widl REQUIRED)
set(ZEL_WINE_IDL_DIR /usr/include/wine/wine/windows CACHE PATH "Wine's IDL files (libwine-dev)")
set(ZEL_WINE_TLB_DIR /usr/lib/i386-linux-gnu/wine/i386-windows CACHE PATH "Folder holding stdole2.tlb")

# zel_compile_typelib(TLB IDL): a rule that makes the type library TLB.
function(zel_compile_typelib tlb idl)
  get_filename_component(idl "${idl}" ABSOLUTE)
  add_custom_command(OUTPUT "${tlb}"
    COMMAND ${ZEL_WIDL} --win32 -t -o "${tlb}"
            -I "${ZEL_WINE_IDL_DIR}" -L "${ZEL_WINE_TLB_DIR}" "${idl}"
    DEPENDS "${idl}"
    COMMENT "Compiling the type library ${tlb}")
endfunction()
