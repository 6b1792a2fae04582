# The Debian package, vantorel_<version>_amd64.deb: `cpack -G DEB` in a build folder
# (scripts/package). Its dependencies are what dpkg-shlibdeps finds in the binary plus the
# "run" section of scripts/packages.txt: the QML modules, Qt plugins and fonts are loaded at
# run time, where shlibdeps cannot see them.

file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/packages.txt package_lines)
set(section "")
set(run_packages)
foreach(line IN LISTS package_lines)
  if(line MATCHES "^# ([a-z][a-z ]*)$")
    set(section "${CMAKE_MATCH_1}")
    continue()
  endif()
  string(REGEX REPLACE "#.*" "" package "${line}")
  string(STRIP "${package}" package)
  if(section STREQUAL "run" AND package)
    list(APPEND run_packages ${package})
  endif()
endforeach()
if(NOT run_packages)
  message(FATAL_ERROR "scripts/packages.txt has no \"# run\" section")
endif()
list(JOIN run_packages ", " run_dependencies)

set(VANTOREL_PACKAGE_MAINTAINER "Vantorel maintainers <maintainers@vantorel.app>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VANTOREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Keep your software license keys in a locked vault")
set(CPACK_PACKAGE_DESCRIPTION
    "Vantorel keeps a private vault of software licences in the Secret Service keyring. It unlocks with the user's login password (PAM), locks itself when idle or when the computer sleeps, and wipes copied keys from the clipboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vantorel.app/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${run_dependencies}")
# A PAM service edited by the administrator survives upgrades and removal like any file in /etc.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/debian/conffiles "${VANTOREL_PAM_DIR}/vantorel\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/debian/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
