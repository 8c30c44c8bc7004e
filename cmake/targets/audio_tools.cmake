# render_audio: writes generated clips to WAV for inspection.
add_executable(render_audio ${CMAKE_SOURCE_DIR}/tools/render_audio/main.cpp)
target_link_libraries(render_audio PRIVATE kavelor_core)
