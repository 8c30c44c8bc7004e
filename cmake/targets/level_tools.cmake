# Level tools: the Tiled tileset exporter and the level overview renderer.
add_executable(export_tileset ${CMAKE_SOURCE_DIR}/tools/level_tools/export_tileset.cpp)
target_link_libraries(export_tileset PRIVATE kavelor_core)

add_executable(lint_levels
  ${CMAKE_SOURCE_DIR}/tools/level_tools/lint_levels.cpp
  ${CMAKE_SOURCE_DIR}/tools/level_tools/lint.cpp
  ${CMAKE_SOURCE_DIR}/tools/level_tools/button_clearance.cpp)
target_link_libraries(lint_levels PRIVATE kavelor_core)
if(KV_BUILD_TESTS)
  # The linter's own checks run in the unit tests; the real levels through the tool.
  target_sources(kavelor_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/level_tools/lint.cpp
    ${CMAKE_SOURCE_DIR}/tools/level_tools/button_clearance.cpp)
  target_include_directories(kavelor_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/level_tools)
  add_test(NAME LintLevels COMMAND ${CMAKE_SOURCE_DIR}/tools/lint-levels)
  set_tests_properties(LintLevels PROPERTIES
    ENVIRONMENT "LINT_LEVELS_BIN=$<TARGET_FILE:lint_levels>")
  add_dependencies(kavelor_tests lint_levels)
endif()

add_executable(level_overview
  ${CMAKE_SOURCE_DIR}/tools/level_tools/overview.cpp
  ${CMAKE_SOURCE_DIR}/tools/art_preview/scene_mock.cpp)
target_link_libraries(level_overview PRIVATE kavelor_core)

if(KV_BUILD_TESTS)
  # The level tests are one case per level file: a new or changed level
  # rebuilds them, so the test list is discovered afresh.
  file(GLOB KV_LEVEL_FILES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/data/levels/*.tmj ${CMAKE_SOURCE_DIR}/tests/replays/*.input)
  set_property(SOURCE
    ${CMAKE_SOURCE_DIR}/tests/game/level/level_replays_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/engine/levels/tiled_roundtrip_test.cpp
    APPEND PROPERTY OBJECT_DEPENDS ${KV_LEVEL_FILES})
endif()
