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
# The package's version is the project's, with Debian's revision of its packaging after it.
set(VANTOREL_PACKAGE_REVISION 1 CACHE STRING "Debian revision of the package")
set(package_version ${PROJECT_VERSION}-${VANTOREL_PACKAGE_REVISION})

# The Debian changelog's newest entry must name the version being packaged.
set(changelog ${PROJECT_SOURCE_DIR}/data/debian/changelog)
file(STRINGS ${changelog} changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^vantorel \\(([^)]+)\\) ")
  message(FATAL_ERROR "${changelog}: the first line is not a changelog entry's")
elseif(NOT CMAKE_MATCH_1 STREQUAL package_version)
  message(FATAL_ERROR "${changelog}: the newest entry is ${CMAKE_MATCH_1}, the package ${package_version}; add an entry")
endif()
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/vantorel)
vantorel_gzip(${changelog} ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz ${PROJECT_SOURCE_DIR}/data/debian/copyright
        DESTINATION ${doc_dir})
# The lintian tags judged not to apply, each with its reason.
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME vantorel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VANTOREL_PACKAGE_REVISION})
set(CPACK_PACKAGE_CONTACT "${VANTOREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Keep your software license keys in a locked vault")
# Debian shows the description's lines as they are: each at most 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Vantorel keeps a private vault of software licences in the Secret Service"
  "keyring, or in an encrypted file store where no keyring answers. It unlocks"
  "with the user's login password (PAM), locks itself when idle or when the"
  "computer sleeps, and wipes copied keys from the clipboard. vantorel-cli"
  "reads and changes the same vault from a terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vantorel.app/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${run_dependencies}")
# A Secret Service keeps the vault (without one, the file store protects less), and the desktop
# portal gives the file chooser and the colour scheme.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | libkf5wallet-bin | keepassxc, xdg-desktop-portal")
# A PAM service edited by the administrator survives upgrades and removal like any file in /etc.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/debian/conffiles "${VANTOREL_PAM_DIR}/vantorel\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/debian/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
