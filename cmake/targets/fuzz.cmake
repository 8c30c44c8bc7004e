# libFuzzer targets (cmake --preset fuzz; clang only): each tests/fuzz/<name>.cc
# becomes build-fuzz/fuzz_<name>, run by tools/fuzz.sh. The sources are .cc so
# that the test suite's glob leaves them out.
if(NOT KV_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "KV_FUZZ needs clang: use cmake --preset fuzz")
endif()
file(GLOB KV_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*.cc)
foreach(src ${KV_FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(fuzz_${name} ${src})
  target_link_libraries(fuzz_${name} PRIVATE kavelor_core)
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(fuzz_${name} PRIVATE KV_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
                                                   KV_FUZZ_OWN_DIR="${CMAKE_SOURCE_DIR}/tests/fuzz")
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endforeach()
