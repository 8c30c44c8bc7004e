# render_audio: writes generated clips to WAV for inspection. It builds from the
# audio sources alone so it keeps working while unrelated engine code is in flux.
file(GLOB_RECURSE KV_AUDIO_TOOL_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/engine/audio/synth/*.cpp
  ${CMAKE_SOURCE_DIR}/src/engine/audio/sfx/*.cpp
  ${CMAKE_SOURCE_DIR}/src/engine/audio/music/*.cpp)
add_executable(render_audio
  ${CMAKE_SOURCE_DIR}/tools/render_audio/main.cpp
  ${KV_AUDIO_TOOL_SOURCES}
  ${CMAKE_SOURCE_DIR}/src/engine/audio/sound_bank.cpp
  ${CMAKE_SOURCE_DIR}/src/engine/audio/clip_stats.cpp
  ${CMAKE_SOURCE_DIR}/src/engine/audio/wav.cpp
  ${CMAKE_SOURCE_DIR}/src/engine/core/log.cpp)
target_link_libraries(render_audio PRIVATE kv_flags)
