# The Debian packages of the install, made by CPack (./dev package builds them from the package
# preset, whose prefix is /usr):
#   groupdeck      what programs and the designer run on: both builds' libraries and their
#                  accessibility and SDL2 modules, the font rules, formtool, deckdesigner and deckshots
#   groupdeck-dev  what a build compiles against: the headers, the CMake package, pkg-config files
# Their dependencies on other packages are read off the libraries and tools by dpkg-shlibdeps;
# their version is the project's. docs/packaging.md says why each choice.

set(GROUPDECK_PACKAGE_MAINTAINER "Group Deck developers <groupdeck@example.org>" CACHE STRING
  "The Maintainer field of the Debian packages")
set(GROUPDECK_DEBIAN_RELEASE 1 CACHE STRING "The Debian revision of the packages (the -1 of 1.0.0-1)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME groupdeck)
set(CPACK_PACKAGE_VENDOR "Group Deck developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/debs")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE "${GROUPDECK_DEBIAN_RELEASE}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GROUPDECK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(_vcl_deb_version "${PROJECT_VERSION}-${GROUPDECK_DEBIAN_RELEASE}")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME groupdeck)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
# The ldconfig trigger refreshes the loader's cache once per dpkg run.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA "${VCL_ROOT}/cmake/debian/triggers")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The font rules alias the classic faces to Liberation's, whose metrics the controls are laid out by.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "group deck control and its class library (run time)
TGroupDeck is a container control that stacks captioned groups, opens one
group's page between two stacks of headers and slides from page to page. It
runs on its own small VCL-style class library (components, form files,
windows, a software GDI with FreeType text; real windows through SDL2).
.
This package holds both builds' libraries, which are also packages a design
host loads (vcl40, deckpack40, vcl30, deckpack30), their accessibility
and real-window modules, the font rules, and the tools formtool,
deckdesigner and deckshots.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME groupdeck-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "groupdeck (= ${_vcl_deb_version})")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "group deck control and its class library (development files)
TGroupDeck is a container control that stacks captioned groups, opens one
group's page between two stacks of headers and slides from page to page.
.
This package holds the headers, the CMake package (find_package(GroupDeck
CONFIG)) and the pkg-config files groupdeck40, groupdeck30, vcl40 and vcl30.")

# What Debian asks of every binary package: the copyright and the Debian changelog (gzip -9n, so
# the same text gives the same bytes) in its doc folder. Only the packages carry them: a plain
# cmake --install leaves them out (EXCLUDE_FROM_ALL).
string(TIMESTAMP _vcl_deb_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
find_program(VCL_GZIP gzip REQUIRED)
set(_vcl_deb_docs "")
foreach(component IN ITEMS runtime development)
  string(TOUPPER ${component} upper)
  set(VCL_DEB_PACKAGE "${CPACK_DEBIAN_${upper}_PACKAGE_NAME}")
  set(dir "${PROJECT_BINARY_DIR}/debian/${VCL_DEB_PACKAGE}")
  configure_file("${VCL_ROOT}/cmake/debian/changelog.in" "${dir}/changelog.Debian" @ONLY)
  add_custom_command(OUTPUT "${dir}/changelog.Debian.gz"
    COMMAND "${VCL_GZIP}" -9nkf "${dir}/changelog.Debian"
    DEPENDS "${dir}/changelog.Debian"
    VERBATIM)
  list(APPEND _vcl_deb_docs "${dir}/changelog.Debian.gz")
  install(FILES "${dir}/changelog.Debian.gz" "${VCL_ROOT}/cmake/debian/copyright"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${VCL_DEB_PACKAGE}" COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()
add_custom_target(vcl_debian_docs ALL DEPENDS ${_vcl_deb_docs})
# The lintian tags that do not apply to these packages, each with its reason.
foreach(component IN ITEMS runtime development)
  string(TOUPPER ${component} upper)
  set(name "${CPACK_DEBIAN_${upper}_PACKAGE_NAME}")
  install(FILES "${VCL_ROOT}/cmake/debian/${name}.lintian-overrides" RENAME ${name}
    DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

include(CPack)
unset(_vcl_deb_version)
unset(_vcl_deb_date)
unset(_vcl_deb_docs)
