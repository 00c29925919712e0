# Sources of each layer, lowest first.  A file includes only from its own layer
# or lower ones.

hp_glob(HOST_SOURCES ${CMAKE_SOURCE_DIR}/host/*.cpp)
hp_layer(host SOURCES ${HOST_SOURCES})

hp_glob(SUPPORT_SOURCES
  ${CMAKE_SOURCE_DIR}/itools/*.cpp
  ${CMAKE_SOURCE_DIR}/material/*.cpp
  ${CMAKE_SOURCE_DIR}/jovlib/*.cpp)
hp_layer(support DEPS host SOURCES ${SUPPORT_SOURCES})

hp_glob(WIDGETS_SOURCES ${CMAKE_SOURCE_DIR}/widgets/*.cpp)
hp_layer(widgets DEPS support SOURCES ${WIDGETS_SOURCES})
