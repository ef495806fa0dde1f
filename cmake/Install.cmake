# Installing like a desktop program: the three programs in bin/, the desktop entry, the mime
# package and the icons under share/ (the files "vuma register" writes for one user), the man
# pages; and a Debian package of all of it through CPack.
include(GNUInstallDirs)
# Installing needs only the programs and the files below, not the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(VUMA_INSTALL_TARGETS vuma vuma-cli vuma-sim vuma-install-files)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS vuma vuma-cli vuma-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(desktop ${CMAKE_SOURCE_DIR}/resources/desktop)
set(VUMA_EXEC vuma)  # installed in the PATH
configure_file(${desktop}/vuma.desktop.in ${CMAKE_BINARY_DIR}/install/vuma.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/install/vuma.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/vuma-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME vuma.xml)
install(FILES ${desktop}/vuma.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${desktop}/application-x-vuma-log.svg ${desktop}/application-x-vuma-log-compressed.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)

# Man pages: vuma-cli's and vuma-sim's from their --help texts, vuma's written by hand.
set(manpages)
foreach(program vuma-cli vuma-sim)
    set(page ${CMAKE_BINARY_DIR}/install/${program}.1)
    if(program STREQUAL "vuma-cli")
        set(summary "the VUMA altitude logger from the command line")
    else()
        set(summary "a simulated VUMA altitude logger on a pseudo-terminal")
    endif()
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DNAME=${program} "-DSUMMARY=${summary}"
                -DVERSION=${PROJECT_VERSION} -DOUT=${page} -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
        DEPENDS ${program} ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
        COMMENT "Writing the ${program} man page")
    list(APPEND manpages ${page}.gz)
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/install/vuma.1.gz
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/resources/debian/vuma.1 > ${CMAKE_BINARY_DIR}/install/vuma.1.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/debian/vuma.1)
list(APPEND manpages ${CMAKE_BINARY_DIR}/install/vuma.1.gz)
configure_file(${CMAKE_SOURCE_DIR}/resources/debian/changelog.in ${CMAKE_BINARY_DIR}/install/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/install/changelog.gz
    COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/install/changelog
    DEPENDS ${CMAKE_BINARY_DIR}/install/changelog)
add_custom_target(vuma-install-files ALL DEPENDS ${manpages} ${CMAKE_BINARY_DIR}/install/changelog.gz)
install(FILES ${manpages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/resources/debian/copyright ${CMAKE_BINARY_DIR}/install/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# scripts/package.sh: build/vuma_<version>_<arch>.deb
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vuma)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VUMA developers")
set(CPACK_PACKAGE_CONTACT "VUMA developers <developers@vuma.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion program of the VUMA altitude logger")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads the logs of the VUMA barometric altitude logger over a serial\n"
    "port, charts them, stores them in .vul and .vuc files, exports CSV,\n"
    "text, XML and pictures, configures the device and updates its firmware.\n"
    "vuma-cli does the same without a window, vuma-sim is a simulated device,\n"
    "vuma --demo runs the program on the simulated device.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vuma.example.org")
# The libraries come from dpkg-shlibdeps; the plug-ins Qt loads at run time (window system, SVG
# icons, the logbook's SQLite driver) are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, libqt6sql6-sqlite")
# Qt's own translations give the standard dialogs and buttons in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, shared-mime-info, desktop-file-utils, qt6-translations-l10n")
include(CPack)
