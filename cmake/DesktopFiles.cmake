# SPDX-License-Identifier: GPL-3.0-or-later
# What a desktop needs beside the program: the desktop entry, the AppStream
# metadata, the icon as SVG and as PNG for menus that do not read SVG, and the
# manual page. An install into its final place (not staged under DESTDIR, as
# a package build is) also refreshes the caches that would otherwise hide
# the new entry: the MIME associations and, where one is kept, the icon cache.

set(ORRINTA_APP_ID io.github.orrinta.Orrinta)
set(ORRINTA_ICON_SIZES 16 32 48 64 128 256)

find_program(ORRINTA_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ORRINTA_GZIP gzip REQUIRED)

set(_svg ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/orrinta.svg)
set(_desktop_outputs "")
foreach(_size ${ORRINTA_ICON_SIZES})
  set(_dir ${CMAKE_BINARY_DIR}/icons/${_size}x${_size})
  add_custom_command(OUTPUT ${_dir}/orrinta.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
    COMMAND ${ORRINTA_RSVG_CONVERT} --width=${_size} --height=${_size} --format=png
            --output=${_dir}/orrinta.png ${_svg}
    DEPENDS ${_svg}
    COMMENT "Rendering the ${_size} px icon"
    VERBATIM)
  list(APPEND _desktop_outputs ${_dir}/orrinta.png)
  install(FILES ${_dir}/orrinta.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()

# Manual pages are installed compressed; -n leaves the time out of the
# archive, so the same page gives the same bytes.
configure_file(resources/orrinta.1.in ${CMAKE_BINARY_DIR}/man/orrinta.1 @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/orrinta.1.gz
  COMMAND ${ORRINTA_GZIP} -9nkf ${CMAKE_BINARY_DIR}/man/orrinta.1
  DEPENDS ${CMAKE_BINARY_DIR}/man/orrinta.1
  VERBATIM)
list(APPEND _desktop_outputs ${CMAKE_BINARY_DIR}/man/orrinta.1.gz)
add_custom_target(orrinta_desktop_files ALL DEPENDS ${_desktop_outputs})

install(FILES resources/orrinta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/${ORRINTA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_BINARY_DIR}/man/orrinta.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# A package leaves this to the system's triggers. A missing tool is passed
# over with a note: the files are in place, only the caches wait.
set(_refresh_caches [[
  if("$ENV{DESTDIR}" STREQUAL "")
    set(_share "${CMAKE_INSTALL_PREFIX}/@DATADIR@")
    find_program(_update_desktop update-desktop-database)
    if(_update_desktop)
      execute_process(COMMAND ${_update_desktop} -q "${_share}/applications")
    else()
      message(STATUS "update-desktop-database not found: run it on ${_share}/applications")
    endif()
    # A theme folder that keeps an icon cache shows only the icons it lists.
    if(EXISTS "${_share}/icons/hicolor/icon-theme.cache")
      find_program(_update_icons gtk-update-icon-cache)
      if(_update_icons)
        execute_process(COMMAND ${_update_icons} -q -t -f "${_share}/icons/hicolor")
      else()
        message(STATUS "gtk-update-icon-cache not found: run it on ${_share}/icons/hicolor")
      endif()
    endif()
  endif()
]])
string(REPLACE "@DATADIR@" "${CMAKE_INSTALL_DATADIR}" _refresh_caches "${_refresh_caches}")
install(CODE "${_refresh_caches}")
