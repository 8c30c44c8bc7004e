# Art preview: renders contact sheets of the generated sprites to PNG files
# so the art can be reviewed by eye. SDL2_image is used for PNG writing only.
add_executable(art_preview
  ${CMAKE_SOURCE_DIR}/tools/art_preview/main.cpp
  ${CMAKE_SOURCE_DIR}/tools/art_preview/scene_mock.cpp)
target_link_libraries(art_preview PRIVATE kavelor_core)
