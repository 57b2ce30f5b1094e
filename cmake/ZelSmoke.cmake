# The smoke set: the test programs that the build of the other target builds
# (target zel_smoke, with the deliverables) and whose entries (label "smoke")
# it runs on every run of tools/run-tests, so that a compile, link or run
# fault of either target shows on every submission at a small cost. It holds
# the registration of the server, one hosted program per control, the
# parsers' robustness programs, and programs that link each library no other
# member links: together with the DLLs they link every library of the project,
# and every dependency, at least once (zel_add_smoke_target checks it).
set(ZEL_SMOKE_PROGRAMS
  # Registration: the server's, the framework's self-registration.
  server_registration_tests server_dll_entry_tests mfc_register_tests mfc_selfreg_tests
  # One hosted program per control.
  control_button_hosted_tests control_datepicker_hosted_tests control_editor_eventdata_tests
  control_edittable_hosted_tests control_hyperlink_tests control_launcher_hosted_tests
  control_panel_hosted_tests control_picture_tests control_popup_hosted_tests control_preview_tests
  control_reporttable_hosted_tests control_ribbon_hosted_tests control_ribbon_backstage_hosted_tests
  control_schedule_hosted_tests
  control_shortcutbar_hosted_tests control_signature_tests control_sketch_hosted_tests
  control_splitter_hosted_tests control_statusbar_hosted_tests control_subclass_hosted_tests
  control_tab_hosted_tests control_tree_hosted_tests
  # The parsers' robustness programs.
  markup_robustness_tests mfc_archive_robustness_tests mfc_ole_robustness_tests
  core_helpers_robustness_tests core_values_robustness_tests core_graphics_robustness_tests
  core_image_robustness_tests xtp_markup_robustness_tests xtp_markup_document_robustness_tests
  xtp_markup_layout_robustness_tests xtp_report_cell_caption_robustness_tests
  xtp_report_item_text_robustness_tests xtp_report_paint_caption_robustness_tests
  xtp_tabmanager_tab_caption_fuzz_tests control_sketch_robustness_tests tree_outlook_fuzz_tests
  launcher_launcher_robustness_tests control_editor_parser_tests core_net_robustness_tests
  control_schedule_model_robustness_tests xtp_calendar_model_id_list_robustness_tests
  xtp_calendar_model_view_part_robustness_tests xtp_calendar_views_clipboard_robustness_tests
  control_calendar_lists_robustness_tests
  # The test libraries that the programs above do not link.
  control_tree_tests control_ribbon_backstage_page_tests
  # Each XTP area's resources, and the Schedule's libraries, which no
  # control of the DLL links yet.
  xtp_common_dc_scopes_tests xtp_commandbars_gallery_tests xtp_themes_color_sets_tests
  xtp_ribbon_ribbon_bar_tests xtp_backstage_backstage_view_tests xtp_taskpanel_layout_tests
  xtp_datepicker_window_tests xtp_calendar_views_handler_tree_tests control_schedule_view_tests control_schedule_layout_robustness_tests
  control_schedule_panes_tests
)

# zel_add_smoke_target(): once every folder is read, the target zel_smoke;
# configuring fails naming any member that is no program, or any library
# that the set leaves out.
function(zel_add_smoke_target)
  foreach(program IN LISTS ZEL_SMOKE_PROGRAMS)
    if(NOT TARGET ${program})
      message(FATAL_ERROR "The smoke set names ${program}, which is no program of the build")
    endif()
  endforeach()

  # Every library: built in a folder of the tree or imported.
  set(libraries)
  set(dlls)
  set(folders "${CMAKE_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(built DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(imported DIRECTORY "${folder}" PROPERTY IMPORTED_TARGETS)
    foreach(target IN LISTS built imported)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC|SHARED|MODULE|OBJECT)_LIBRARY$")
        list(APPEND libraries ${target})
      endif()
      get_target_property(imported ${target} IMPORTED)
      if(type MATCHES "^(SHARED|MODULE)_LIBRARY$" AND NOT imported)
        list(APPEND dlls ${target})
      endif()
    endforeach()
  endwhile()

  # The DLLs (the tests' probes and stand-ins) are linked whether or not a
  # program of the set loads them; a static library must be linked into one.
  add_custom_target(zel_smoke)
  add_dependencies(zel_smoke ZelControls ZelLauncher ${ZEL_SMOKE_PROGRAMS} ${dlls})

  # What the set links or needs beside it, through the link interfaces and
  # the dependencies added by hand (the DLLs and programs a test starts).
  set(seen)
  set(pending zel_smoke)
  while(pending)
    list(POP_FRONT pending target)
    if(target IN_LIST seen OR NOT TARGET ${target})
      continue()
    endif()
    list(APPEND seen ${target})
    get_target_property(alias ${target} ALIASED_TARGET)
    if(alias)
      list(APPEND pending ${alias})
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    get_target_property(imported ${target} IMPORTED)
    set(properties INTERFACE_LINK_LIBRARIES)
    if(NOT imported)
      list(APPEND properties MANUALLY_ADDED_DEPENDENCIES)
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        list(APPEND properties LINK_LIBRARIES)
      endif()
    endif()
    foreach(property IN LISTS properties)
      get_target_property(items ${target} ${property})
      if(NOT items)
        continue()
      endif()
      foreach(item IN LISTS items)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
        if(TARGET "${item}")
          list(APPEND pending ${item})
        endif()
      endforeach()
    endforeach()
  endwhile()

  set(missing)
  foreach(library IN LISTS libraries)
    if(NOT library IN_LIST seen)
      list(APPEND missing ${library})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing " " missing)
    message(FATAL_ERROR "The smoke set (cmake/ZelSmoke.cmake) links none of these libraries: "
      "${missing}; add a test program that links each")
  endif()
endfunction()
