# The JNI host bridge and its tests against an embedded JVM. The bridge
# sources are .cc files so that the main glob (which lacks jni.h) skips them;
# the Android build compiles them into the game. Without a JDK this target is
# left out and the rest of the build is unaffected.
find_package(Java 11 COMPONENTS Development)
# Point FindJNI at the JDK of the javac found, unless JAVA_HOME says otherwise,
# so that the classes and the libjvm come from the same JDK.
if(Java_FOUND AND NOT DEFINED ENV{JAVA_HOME} AND NOT JAVA_HOME)
  file(REAL_PATH ${Java_JAVAC_EXECUTABLE} KV_JAVAC_REAL)
  get_filename_component(KV_JDK_BIN ${KV_JAVAC_REAL} DIRECTORY)
  get_filename_component(JAVA_HOME ${KV_JDK_BIN} DIRECTORY)
endif()
find_package(JNI COMPONENTS JVM)

if(NOT (Java_FOUND AND JNI_FOUND AND JAVA_JVM_LIBRARY))
  message(STATUS "JNI host bridge tests skipped: no JDK found (install openjdk-17-jdk-headless)")
  return()
endif()
if(NOT KV_BUILD_TESTS)
  return()
endif()

set(KV_JNI_CLASSES_DIR ${CMAKE_BINARY_DIR}/jni-classes)
file(GLOB_RECURSE KV_JAVA_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/engine/bridge/jni/java/*.java
  ${CMAKE_SOURCE_DIR}/tests/java/*.java)
set(KV_JAVA_STAMP ${CMAKE_BINARY_DIR}/jni-classes.stamp)
add_custom_command(
  OUTPUT ${KV_JAVA_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KV_JNI_CLASSES_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_JNI_CLASSES_DIR}
  COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -Xlint:all -Werror -d ${KV_JNI_CLASSES_DIR}
          ${KV_JAVA_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${KV_JAVA_STAMP}
  DEPENDS ${KV_JAVA_SOURCES}
  COMMENT "Compiling the Java host stand-ins and the proxy handler"
  VERBATIM)
add_custom_target(kavelor_jni_classes DEPENDS ${KV_JAVA_STAMP})

file(GLOB_RECURSE KV_JNI_BRIDGE_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/engine/bridge/jni/*.cc)
file(GLOB_RECURSE KV_JNI_TEST_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tests/services/jni/*.cc)

add_executable(kavelor_jni_tests ${KV_JNI_BRIDGE_SOURCES} ${KV_JNI_TEST_SOURCES})
target_include_directories(kavelor_jni_tests PRIVATE ${JNI_INCLUDE_DIRS} ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(kavelor_jni_tests PRIVATE kavelor_core ${JAVA_JVM_LIBRARY}
  GTest::gtest GTest::gmock GTest::gtest_main)
target_compile_definitions(kavelor_jni_tests PRIVATE
  KV_JNI_CLASSES_DIR="${KV_JNI_CLASSES_DIR}"
  KV_TEST_DIR="${CMAKE_SOURCE_DIR}/tests")
add_dependencies(kavelor_jni_tests kavelor_jni_classes)
# One JVM per process: each test runs in its own process under ctest, which
# also keeps the stand-ins' static state from leaking between tests.
gtest_discover_tests(kavelor_jni_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 LABELS jni)
