# The library's themes (resources/themes/Themes.rc) in a target's own
# resources. The script only names the theme files, so they are listed as
# its dependencies, in the target's own folder: a source property set in
# another folder is not seen there, and a changed INI left the compiled
# resources stale.
file(GLOB zel_library_theme_files CONFIGURE_DEPENDS
     "${CMAKE_SOURCE_DIR}/resources/themes/*.ini" "${CMAKE_SOURCE_DIR}/resources/themes/*/*.png"
     "${CMAKE_SOURCE_DIR}/resources/themes/manifest.txt"
     "${CMAKE_SOURCE_DIR}/resources/themes/Styles/*.zip")

function(zel_add_library_themes)
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      target_sources(${target} PRIVATE "${CMAKE_SOURCE_DIR}/resources/themes/Themes.rc")
      set_source_files_properties("${CMAKE_SOURCE_DIR}/resources/themes/Themes.rc"
                                  TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS
                                  "${zel_library_theme_files}")
    endif()
  endforeach()
endfunction()
