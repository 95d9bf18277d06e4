# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (`make deb`, or `cpack -G DEB` in a build tree): what an
# install puts in place, under /usr, plus the copyright and changelog Debian
# asks of every package. Those two belong to the package only, so a plain
# `cmake --install` leaves them out.

set(ORRINTA_DEBIAN_REVISION 1)

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog
          ${CMAKE_BINARY_DIR}/debian/changelog.Debian
  COMMAND ${ORRINTA_GZIP} -9nf ${CMAKE_BINARY_DIR}/debian/changelog.Debian
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(orrinta_debian_files ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz)
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orrinta COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orrinta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ORRINTA_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Orrinta developers <developers@orrinta.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the source text of HTML documents")
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
Orrinta edits HTML pages as text, byte for byte: line ends, invalid UTF-8
and NUL bytes survive opening and saving. Toolbar buttons and menus write
the HTML (tags around the selection, fixed tags and attributes, a new-page
skeleton); Find and Replace search the text, the HTML stripper exports plain
text, and a browser, an FTP client, an image mapper and a printing program
start from the toolbar. Large pages, and very long lines, stay quick.]])

# The libraries come from dpkg-shlibdeps. The toolkit's X11 platform plugin
# and its SVG icon loader are loaded at run time, which dpkg-shlibdeps cannot
# see; without the Wayland plugin the program runs through XWayland, and
# without the toolkit's translations its own buttons and file dialog stay
# English in a translated program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
# A plain strip keeps the compilers' version notes; Debian's own packages
# drop them.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/orrinta\")
  endif()
")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
# Directories made for the package are 0755 whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
