# kavelor_soak: random play on every level of a world for N minutes, with the
# object count and heap once a minute (tools/soak/main.cpp). CI runs it from
# the asan tree, where leaks and memory errors end the run with a report.
add_executable(kavelor_soak ${CMAKE_SOURCE_DIR}/tools/soak/main.cpp)
target_link_libraries(kavelor_soak PRIVATE kavelor_core)
