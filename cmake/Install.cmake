# Where "cmake --install" puts the game, laid out as a Linux desktop expects:
# the binary in bin/, the working folder (shaders, font) and the data folder
# beside each other under share/pellmire/ (the game finds them from its own
# place), and the desktop entry, icons and AppStream data where desktops look.
# "cpack -G DEB" packs the same files into a .deb.
include(GNUInstallDirs)

install(TARGETS pellmire RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Game/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pellmire/Game
        PATTERN "imgui.ini" EXCLUDE
        PATTERN "shader-error.txt" EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pellmire/Assets)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/pellmire.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/org.pellmire.Pellmire.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/icons/${size}/pellmire.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_PACKAGE_NAME pellmire)
set(CPACK_PACKAGE_VENDOR "The Pellmire developers")
set(CPACK_PACKAGE_CONTACT "The Pellmire developers <pellmire@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Two-player same-keyboard party game with bears and snowy minigames")
set(CPACK_PACKAGE_INSTALL_DIRECTORY pellmire)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The Debian runtime packages of the libraries the binary links (SDL loads
# the GL library itself at start-up). Listed by hand: dpkg-shlibdeps would
# also find them, but CPack then runs "file" on each of the hundreds of data
# files, which takes minutes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1, libsdl2-2.0-0 (>= 2.26), libsdl2-mixer-2.0-0 (>= 2.6), \
libtinyxml2-9, libepoxy0, libstb0, libgl1, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
