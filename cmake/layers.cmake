# Sources of each layer, lowest first.  A file includes only from its own layer
# or from the layers it depends on (DEPS, with theirs in turn), all of them
# lower ones; scripts/check-layers reads both from here.  Folders that feed
# two layers split by file name below.

set(S ${CMAKE_SOURCE_DIR})

# The host layer draws with cairo (fonts through FreeType), shows its screen
# in an SDL2 window and reads it back from an X11 display in the display tests;
# the viewer writes its PNG pages with libpng.  None of them is linked: cairo,
# FreeType and libpng are loaded on the first drawing call
# (host/hostcairo_load.cpp), SDL2 and Xlib when the first window opens
# (host/hostsdl_load.cpp).  Only their headers are used here, so that a run
# that draws nothing (the batch proof) loads none of them.  Programs that
# call cairo themselves (tests, the 3D viewer) link HOST_GRAPHICS.
find_package(Threads REQUIRED)
pkg_check_modules(HOST_GRAPHICS REQUIRED IMPORTED_TARGET cairo freetype2 libpng)
pkg_check_modules(HOST_WINDOW REQUIRED sdl2 x11)
hp_glob(HOST_SOURCES ${S}/host/*.cpp)
hp_layer(host SOURCES ${HOST_SOURCES} LIBS Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(host PUBLIC ${HOST_GRAPHICS_INCLUDE_DIRS})
target_compile_options(host PUBLIC ${HOST_GRAPHICS_CFLAGS_OTHER})
target_include_directories(host PRIVATE ${HOST_WINDOW_INCLUDE_DIRS})
target_compile_options(host PRIVATE ${HOST_WINDOW_CFLAGS_OTHER})

hp_glob(SUPPORT_SOURCES ${S}/itools/*.cpp ${S}/material/*.cpp ${S}/jovlib/*.cpp)
hp_layer(support DEPS host SOURCES ${SUPPORT_SOURCES})

hp_glob(WIDGETS_SOURCES ${S}/widgets/*.cpp)
hp_layer(widgets DEPS support SOURCES ${WIDGETS_SOURCES})

# Design parameters: the national annexes, the grade catalogues of the section
# library and the material, plate and factor records of the steel library.
set(ZARNEXTR_PARAMETER_PATTERNS ${S}/zarnextr/stguete*.cpp ${S}/zarnextr/alguete*.cpp)
set(STAHL_PARAMETER_PATTERNS ${S}/stahl_ec3/ec3param*.cpp)
hp_glob(PARAMETERS_SOURCES ${S}/nad/*.cpp ${ZARNEXTR_PARAMETER_PATTERNS} ${STAHL_PARAMETER_PATTERNS})
hp_layer(parameters DEPS widgets support SOURCES ${PARAMETERS_SOURCES})

hp_glob(SECTIONS_SOURCES ${S}/zarnextr/*.cpp)
hp_glob(ZARNEXTR_PARAMETER_FILES ${ZARNEXTR_PARAMETER_PATTERNS})
if(ZARNEXTR_PARAMETER_FILES)
  list(REMOVE_ITEM SECTIONS_SOURCES ${ZARNEXTR_PARAMETER_FILES})
endif()
# The mask engine's solver is formed from MINPACK's building blocks.
pkg_check_modules(CMINPACK REQUIRED IMPORTED_TARGET cminpack)
hp_layer(sections DEPS parameters widgets support SOURCES ${SECTIONS_SOURCES}
         LIBS PkgConfig::CMINPACK)

hp_glob(STEEL_SOURCES ${S}/stahl_ec3/*.cpp)
hp_glob(STAHL_PARAMETER_FILES ${STAHL_PARAMETER_PATTERNS})
if(STAHL_PARAMETER_FILES)
  list(REMOVE_ITEM STEEL_SOURCES ${STAHL_PARAMETER_FILES})
endif()
hp_layer(steel DEPS sections parameters widgets support SOURCES ${STEEL_SOURCES})

hp_glob(JOINTS_SOURCES ${S}/stahl_ec3/hohlprofil/*.cpp)
hp_layer(joints DEPS steel sections parameters widgets support SOURCES ${JOINTS_SOURCES})

hp_glob(SCENE_SOURCES ${S}/JOVDraw3d/*.cpp)
hp_layer(scene DEPS sections parameters support SOURCES ${SCENE_SOURCES})

# The shell (app/) is the top layer; its main.cpp alone makes the module
# program, so that the tests link the shell's other files as a library.
hp_glob(APP_SOURCES ${S}/app/*.cpp)
set(APP_MAIN ${S}/app/main.cpp)
if(APP_SOURCES)
  list(REMOVE_ITEM APP_SOURCES ${APP_MAIN})
endif()
hp_layer(app DEPS scene joints steel sections parameters widgets support host SOURCES ${APP_SOURCES})
if(EXISTS ${APP_MAIN})
  add_executable(hohlprofil ${APP_MAIN})
  target_include_directories(hohlprofil PRIVATE ${S})
  foreach(layer app scene joints steel sections parameters widgets support host)
    if(TARGET ${layer})
      target_link_libraries(hohlprofil PRIVATE ${layer})
    endif()
  endforeach()
endif()

# The benchmark of the module's batch proof; it reads the shipped examples.
if(TARGET app)
  add_executable(proofbench ${S}/tools/proofbench.cpp)
  target_link_libraries(proofbench PRIVATE app)
  target_compile_definitions(proofbench PRIVATE HP_EXAMPLES_DIR="${S}/examples")
endif()

# The benchmark of the print-list viewer; it writes its own print list.
add_executable(oliviewbench ${S}/tools/oliviewbench.cpp)
target_link_libraries(oliviewbench PRIVATE host)
