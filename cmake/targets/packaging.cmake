# Installing and packaging the way Linux games ship: the game in bin/, its data
# in share/kavelor/data (found from the binary's own location), a desktop
# entry, icons drawn by the art kit at build time, AppStream metainfo; cpack
# makes a .deb and a .tar.gz.
include(GNUInstallDirs)

add_executable(export_icons ${CMAKE_SOURCE_DIR}/tools/export_icons/main.cpp)
target_link_libraries(export_icons PRIVATE kavelor_core)

set(KV_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(KV_ICON_SIZES 64 128 256 512)
set(KV_ICON_FILES "")
foreach(size ${KV_ICON_SIZES})
  list(APPEND KV_ICON_FILES ${KV_ICON_DIR}/${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${KV_ICON_FILES}
  COMMAND export_icons ${KV_ICON_DIR}
  DEPENDS export_icons
  COMMENT "Drawing the application icons"
  VERBATIM)
add_custom_target(kavelor_icons ALL DEPENDS ${KV_ICON_FILES})

set(KV_APP_ID org.kavelor.Kavelor)
install(TARGETS kavelor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kavelor/data)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${KV_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${KV_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${KV_ICON_SIZES})
  install(FILES ${KV_ICON_DIR}/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KV_APP_ID}.png)
endforeach()

set(CPACK_PACKAGE_NAME kavelor)
set(CPACK_PACKAGE_VENDOR "Kavelor")
set(CPACK_PACKAGE_CONTACT "Kavelor developers <dev@kavelor.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ninja action platformer in four worlds")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The shared-library dependencies are read off the binary.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
