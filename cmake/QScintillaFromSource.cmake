# SPDX-License-Identifier: GPL-3.0-or-later
# QScintilla::QScintilla as a static library built inside the build tree from
# Debian's source package with the patches of patches/series applied in its
# order: the packaged library's accessibility notifiers count characters from
# the start of the document on every edit, which makes typing in a large
# document slow (patches/README.md lists the others).
#
# At configure time scripts/fetch-qscintilla-source.sh fetches the pinned
# source and patches it into <build>/qscintilla/source, only when that tree is
# missing or was made from another source, other patches, another series or
# another fetch script (a stamp file holds the source's version and checksum
# and the files' hashes). The objects are then cached by the build like any
# others.

find_package(Qt6 REQUIRED COMPONENTS Widgets)

# Empty: the version and .dsc checksum pinned in the fetch script.
set(ORRINTA_QSCINTILLA_VERSION "" CACHE STRING
  "Debian version of qscintilla2 to build instead of the pinned one")
set(ORRINTA_QSCINTILLA_DSC_SHA256 "" CACHE STRING
  "SHA-256 the .dsc of ORRINTA_QSCINTILLA_VERSION must have")

set(ORRINTA_QSCINTILLA_DIR ${CMAKE_BINARY_DIR}/qscintilla)
set(_qsci_source ${ORRINTA_QSCINTILLA_DIR}/source)
set(_qsci_stamp ${ORRINTA_QSCINTILLA_DIR}/source.stamp)
set(_qsci_fetch ${CMAKE_CURRENT_LIST_DIR}/../scripts/fetch-qscintilla-source.sh)
set(_qsci_series ${CMAKE_CURRENT_LIST_DIR}/../patches/series)
# The series' own order: one file name a line, # starting a comment.
file(STRINGS ${_qsci_series} _qsci_series_lines)
set(_qsci_patches "")
foreach(_line ${_qsci_series_lines})
  string(REGEX REPLACE "#.*" "" _line "${_line}")
  string(STRIP "${_line}" _line)
  if(NOT _line STREQUAL "")
    list(APPEND _qsci_patches ${CMAKE_CURRENT_LIST_DIR}/../patches/${_line})
  endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${_qsci_fetch} ${_qsci_series} ${_qsci_patches})

file(STRINGS ${_qsci_fetch} _qsci_pin REGEX "^pinned_(version|dsc_sha256)=")
set(_qsci_wanted "")
foreach(_line ${_qsci_pin})
  string(APPEND _qsci_wanted "${_line}\n")
endforeach()
string(APPEND _qsci_wanted "ORRINTA_QSCINTILLA_VERSION=${ORRINTA_QSCINTILLA_VERSION}\n"
  "ORRINTA_QSCINTILLA_DSC_SHA256=${ORRINTA_QSCINTILLA_DSC_SHA256}\n")
foreach(_file ${_qsci_fetch} ${_qsci_series} ${_qsci_patches})
  if(NOT EXISTS ${_file})
    get_filename_component(_name ${_file} NAME)
    message(FATAL_ERROR "patches/series names ${_name}, which is not in patches/")
  endif()
  file(SHA256 ${_file} _hash)
  get_filename_component(_name ${_file} NAME)
  string(APPEND _qsci_wanted "${_hash}  ${_name}\n")
endforeach()
set(_qsci_have "")
if(EXISTS ${_qsci_stamp} AND EXISTS ${_qsci_source}/src/Qsci/qsciscintilla.h)
  file(READ ${_qsci_stamp} _qsci_have)
endif()
# The stamp ends with what was fetched, as the fetch reports it.
string(FIND "${_qsci_have}" "${_qsci_wanted}" _qsci_at)
if(NOT _qsci_at EQUAL 0)
  message(STATUS "Fetching and patching QScintilla's source into ${ORRINTA_QSCINTILLA_DIR}")
  file(REMOVE ${_qsci_stamp})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env
      ORRINTA_QSCINTILLA_VERSION=${ORRINTA_QSCINTILLA_VERSION}
      ORRINTA_QSCINTILLA_DSC_SHA256=${ORRINTA_QSCINTILLA_DSC_SHA256}
      bash ${_qsci_fetch} ${ORRINTA_QSCINTILLA_DIR}
    RESULT_VARIABLE _qsci_result)
  if(NOT _qsci_result EQUAL 0)
    message(FATAL_ERROR "Could not fetch QScintilla's source (see above).")
  endif()
  file(READ ${ORRINTA_QSCINTILLA_DIR}/source.pin _qsci_fetched)
  file(WRITE ${_qsci_stamp} "${_qsci_wanted}fetched: ${_qsci_fetched}")
endif()

# What the editor uses: the Qt widget with its commands, document and base
# lexer, and Scintilla's core. Left out: the printer (and with it Qt's print
# support), the Qt wrappers of the individual lexers, the macOS pasteboard,
# the designer plugin and the Python bindings. Scintilla's own lexers stay, as
# its lexer catalogue (SCI_LEXER) links them all, so that the control behaves
# as the packaged one does.
set(_qsci_qt ${_qsci_source}/src)
set(_qsci_core ${_qsci_source}/scintilla)
set(_qsci_widget_sources
  qsciscintilla.cpp qsciscintillabase.cpp qsciabstractapis.cpp qsciapis.cpp
  qscicommand.cpp qscicommandset.cpp qscidocument.cpp qscilexer.cpp
  qscimacro.cpp qscistyle.cpp qscistyledtext.cpp)
set(_qsci_sources "")
foreach(_file ${_qsci_widget_sources})
  string(REPLACE ".cpp" ".h" _header ${_file})
  list(APPEND _qsci_sources ${_qsci_qt}/${_file} ${_qsci_qt}/Qsci/${_header})
endforeach()
foreach(_name InputMethod ListBoxQt PlatQt SciAccessibility SciClasses ScintillaQt)
  list(APPEND _qsci_sources ${_qsci_qt}/${_name}.cpp)
  if(EXISTS ${_qsci_qt}/${_name}.h)
    list(APPEND _qsci_sources ${_qsci_qt}/${_name}.h)
  endif()
endforeach()
list(APPEND _qsci_sources ${_qsci_qt}/Qsci/qsciglobal.h)
file(GLOB _qsci_core_sources
  ${_qsci_core}/src/*.cpp ${_qsci_core}/lexlib/*.cpp ${_qsci_core}/lexers/*.cpp)

add_library(orrinta_qscintilla STATIC ${_qsci_sources} ${_qsci_core_sources})
add_library(QScintilla::QScintilla ALIAS orrinta_qscintilla)
set_target_properties(orrinta_qscintilla PROPERTIES
  AUTOMOC ON
  CXX_STANDARD 17
  CXX_STANDARD_REQUIRED ON)
# Static: neither QSCINTILLA_MAKE_DLL nor QSCINTILLA_DLL, so nothing is
# marked for export or import.
target_compile_definitions(orrinta_qscintilla
  PRIVATE SCINTILLA_QT SCI_LEXER INCLUDE_DEPRECATED_FEATURES
  PUBLIC ORRINTA_QSCINTILLA_FROM_SOURCE)
# Third-party code: its warnings are not ours to fix.
target_compile_options(orrinta_qscintilla PRIVATE -w)
# A plain -I directory, searched before the -isystem directories of Qt where
# the packaged headers live, so that <Qsci/qsciscintilla.h> is this build's.
target_include_directories(orrinta_qscintilla
  PUBLIC ${_qsci_qt}
  PRIVATE ${_qsci_core}/include ${_qsci_core}/lexlib ${_qsci_core}/src)
# Scintilla's own interfaces, such as the document loader of SCI_CREATELOADER,
# which QScintilla does not install a header for.
target_include_directories(orrinta_qscintilla INTERFACE ${_qsci_core}/include)
target_link_libraries(orrinta_qscintilla PUBLIC Qt6::Widgets)
