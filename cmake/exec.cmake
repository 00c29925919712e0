# The program folder build/exec (EXEC): the files of data/, the bitmaps our
# generator draws, the built-in annex files our annex writer writes, the
# section catalogues our catalogue generator computes, and the stand-in host
# programs and tools of host/tools.
# Later work only drops files into data/ or host/tools/ (or adds a bitmap to
# one of the tools/bitmaps*.cpp files and its name to HP_GENERATED_BITMAPS).

# Every file of data/, copied when it changes.
file(GLOB_RECURSE HP_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set(HP_EXEC_FILES "")
foreach(src ${HP_DATA_FILES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/data ${src})
  set(dst ${HP_EXEC_DIR}/${rel})
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst}
    DEPENDS ${src}
    COMMENT "program folder: ${rel}")
  list(APPEND HP_EXEC_FILES ${dst})
endforeach()

# Bitmaps drawn at build time, so that no picture is kept in the sources:
# the animations and the explorer button (tools/bitmaps.cpp), the menu bar,
# the dialog and annex sheet buttons (tools/bitmaps_buttons.cpp) and the
# annex flags (tools/bitmaps_flags.cpp).
set(HP_GENERATED_BITMAPS Anima2.bmp Anima1.bmp animsandclock.bmp expl_but.bmp Buttons.bmp act_but.bmp
    Glory3.bmp UComment.bmp NAD/EuroFlags.bmp NAD/Buttons.bmp)
# The faces of the text buttons of form pages and the desk buttons
# (tools/bitmaps_form.cpp).
list(APPEND HP_GENERATED_BITMAPS textbuttonbg.bmp TextButtonBg.bmp
    TextButtonBg_ro.bmp TextButtonBgInaktive.bmp TextButtonBgInaktive_ro.bmp deskbuts.bmp)
# The pictures of the annex editor pages (tools/bitmaps_annex.cpp).
list(APPEND HP_GENERATED_BITMAPS
    NAD/NAD_Func1.bmp NAD/NAD_Func2a.bmp NAD/NAD_Func2b.bmp NAD/NAD_Func2c.bmp NAD/NAD_Func2d.bmp
    NAD/NAD_Func3a.bmp NAD/NAD_Func3b.bmp NAD/NAD_Func4.bmp NAD/NAD_Func5.bmp NAD/NAD_Func6.bmp
    NAD/NAD_Func7a.bmp NAD/NAD_Func7b.bmp NAD/NAD_Func8.bmp NAD/NAD-Kbws.bmp
    NAD/NAD_bridge_str_b.bmp NAD/NAD_bridge_ausser.bmp NAD/NAD_bridge_erdbeben.bmp NAD/NAD_bridge_gebrauch.bmp
    NAD/NAD_bridge_str_psi.bmp NAD/NAD_bridge_fuss_psi.bmp NAD/NAD_bridge_bahn_psi.bmp NAD/EC5KalmuNads.bmp)
# The pictures of the material pages and the notice button
# (tools/bitmaps_material.cpp).
list(APPEND HP_GENERATED_BITMAPS tools/bemop_fcd.bmp tools/bemop_fyk.bmp
    but_hinweise_reaktivieren.bmp)
# The small buttons of the module's pages (tools/bitmaps_shell.cpp).
list(APPEND HP_GENERATED_BITMAPS work_but.bmp updown_but.bmp)
# The section manager's picture and button of the profile input items
# (tools/bitmaps_profile.cpp).
list(APPEND HP_GENERATED_BITMAPS bmp_t/Prof_ManagerS.bmp bmp_t/but_options.bmp)
# The joint check's mark, the loads page's import buttons and the family
# mark (tools/bitmaps_pages.cpp).
list(APPEND HP_GENERATED_BITMAPS ok_but.bmp SniGrImportButton.bmp Sni9V.bmp)
# The column titles, units and sign conventions of the loads page
# (tools/bitmaps_loads.cpp).
foreach(name n0 n1 n2 n3 m3 1 2 3 m3_1 m3_2 m3_3 T_pic TT_pic K_pic KT_pic DY_pic DK_pic X_pic XX_pic RE_pic)
  list(APPEND HP_GENERATED_BITMAPS EC3_hohllasten_${name}.bmp)
endforeach()
pkg_check_modules(HP_TOOL_CAIRO REQUIRED IMPORTED_TARGET cairo fontconfig)
# Every tools/bitmaps*.cpp file is part of the generator.
file(GLOB HP_BITMAP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/bitmaps*.cpp)
add_executable(hp_bitmaps ${HP_BITMAP_SOURCES})
target_include_directories(hp_bitmaps PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(hp_bitmaps PRIVATE PkgConfig::HP_TOOL_CAIRO)
set(HP_BITMAP_OUTPUTS "")
foreach(name ${HP_GENERATED_BITMAPS})
  list(APPEND HP_BITMAP_OUTPUTS ${HP_EXEC_DIR}/${name})
endforeach()
add_custom_command(OUTPUT ${HP_BITMAP_OUTPUTS}
  COMMAND hp_bitmaps ${HP_EXEC_DIR}
  DEPENDS hp_bitmaps
  COMMENT "program folder: drawing the bitmaps")
list(APPEND HP_EXEC_FILES ${HP_BITMAP_OUTPUTS})

# The built-in annex files NAD/Standard.NAD and NAD/Deutschland.NAD, written
# by our own annex writer from the annex record's initialisers.
add_executable(nadwrite ${CMAKE_SOURCE_DIR}/tools/nadwrite.cpp)
target_link_libraries(nadwrite PRIVATE parameters)
set(HP_NAD_FILES ${HP_EXEC_DIR}/NAD/Standard.NAD ${HP_EXEC_DIR}/NAD/Deutschland.NAD)
add_custom_command(OUTPUT ${HP_NAD_FILES}
  COMMAND nadwrite ${HP_EXEC_DIR}/NAD
  DEPENDS nadwrite
  COMMENT "program folder: writing the built-in annex files")
list(APPEND HP_EXEC_FILES ${HP_NAD_FILES})

# The section catalogues ProfilData.bin and PROFIL, computed by our own
# generator from the table of published section dimensions.
add_executable(profgen ${CMAKE_SOURCE_DIR}/tools/profgen.cpp
               ${CMAKE_SOURCE_DIR}/tools/profgen_region.cpp
               ${CMAKE_SOURCE_DIR}/tools/profgen_shapes.cpp)
target_link_libraries(profgen PRIVATE sections)
set(HP_SECTION_TABLE ${CMAKE_SOURCE_DIR}/tools/section_dimensions.txt)
set(HP_CATALOGUE_FILES ${HP_EXEC_DIR}/ProfilData.bin ${HP_EXEC_DIR}/PROFIL)
add_custom_command(OUTPUT ${HP_CATALOGUE_FILES}
  COMMAND profgen ${HP_SECTION_TABLE} ${HP_EXEC_DIR}
  DEPENDS profgen ${HP_SECTION_TABLE}
  COMMENT "program folder: computing the section catalogues")
list(APPEND HP_EXEC_FILES ${HP_CATALOGUE_FILES})

add_custom_target(hp_exec ALL DEPENDS ${HP_EXEC_FILES})

# host/tools/NAME.cpp becomes EXEC/NAME, host/tools/SUB/NAME.cpp EXEC/SUB/NAME.
# The host programs named here live beside the program folder instead, as
# NAME=FOLDER for EXEC/../FOLDER/NAME: the 3D viewer is <program folder>/../_QT_2/Stagelux.
set(HP_TOOLS_BESIDE_EXEC Stagelux=_QT_2)
file(GLOB_RECURSE HP_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/host/tools/*.cpp)
foreach(src ${HP_TOOL_SOURCES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/host/tools ${src})
  get_filename_component(sub ${rel} DIRECTORY)
  get_filename_component(name ${rel} NAME_WE)
  string(MAKE_C_IDENTIFIER "tool_${sub}_${name}" target)
  set(out_dir ${HP_EXEC_DIR}/${sub})
  foreach(beside ${HP_TOOLS_BESIDE_EXEC})
    if(beside MATCHES "^${name}=(.+)$" AND sub STREQUAL "")
      get_filename_component(out_dir ${HP_EXEC_DIR}/../${CMAKE_MATCH_1} ABSOLUTE)
    endif()
  endforeach()
  add_executable(${target} ${src})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name}
    RUNTIME_OUTPUT_DIRECTORY ${out_dir})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${HP_LAYERS})
  if(name STREQUAL "Stagelux")  # draws its pictures with cairo itself
    target_link_libraries(${target} PRIVATE PkgConfig::HOST_GRAPHICS)
  endif()
  add_dependencies(hp_exec ${target})
endforeach()
