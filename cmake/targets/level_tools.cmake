# Level tools: the Tiled tileset exporter and the level overview renderer.
add_executable(export_tileset ${CMAKE_SOURCE_DIR}/tools/level_tools/export_tileset.cpp)
target_link_libraries(export_tileset PRIVATE kavelor_core)
