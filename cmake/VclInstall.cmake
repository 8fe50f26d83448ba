# The install: public headers, every versioned library, the data files the
# libraries look for at run time, the tools a user runs, a CMake package
# (find_package(GroupDeck CONFIG)) and pkg-config files. Folders are copied by
# pattern so new headers and libraries need no edit here. Each rule belongs to
# one of two components, the two Debian packages (cmake/VclDebianPackages.cmake):
# runtime (what a program or a designer runs on) and development (what a build
# compiles against).

include(CMakePackageConfigHelpers)

set(VCL_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/GroupDeck")

install(DIRECTORY "${VCL_ROOT}/vcl/include/" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
  COMPONENT development FILES_MATCHING PATTERN "*.h")
# Header by header: a copy of the folders would leave those without headers empty.
file(GLOB_RECURSE _vcl_deck_headers RELATIVE "${VCL_ROOT}" CONFIGURE_DEPENDS "${VCL_ROOT}/groupdeck/*.h")
foreach(header IN LISTS _vcl_deck_headers)
  get_filename_component(dir "${header}" DIRECTORY)
  install(FILES "${VCL_ROOT}/${header}" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/${dir}" COMPONENT development)
endforeach()
# Found by the library relative to its own folder: <libdir>/../share/groupdeck.
install(FILES "${VCL_ROOT}/config/fonts.conf" DESTINATION "${CMAKE_INSTALL_DATADIR}/groupdeck"
  COMPONENT runtime)

get_property(_vcl_headers GLOBAL PROPERTY VCL_INSTALLED_HEADERS)
get_property(_vcl_libraries GLOBAL PROPERTY VCL_INSTALLED_LIBRARIES)
list(REMOVE_DUPLICATES _vcl_headers)
install(TARGETS ${_vcl_headers} ${_vcl_libraries} EXPORT GroupDeckTargets
  LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT runtime
  INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(EXPORT GroupDeckTargets NAMESPACE GroupDeck:: DESTINATION "${VCL_PACKAGE_DIR}" COMPONENT development)

# The tools a user runs: bin/ beside lib/, so they find the libraries through a path relative to
# themselves wherever the install lies. The demo reads its form from the source tree and stays there.
file(RELATIVE_PATH _vcl_lib_from_bin "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${CMAKE_INSTALL_LIBDIR}")
foreach(tool IN ITEMS formtool deckdesigner deckshots)
  if(TARGET ${tool})
    set_target_properties(${tool} PROPERTIES INSTALL_RPATH "$ORIGIN/${_vcl_lib_from_bin}")
    install(TARGETS ${tool} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT runtime)
  endif()
endforeach()

option(GROUPDECK_MAN_PAGES "Write and install the tools' manual pages (needs help2man)" OFF)
if(GROUPDECK_MAN_PAGES AND GROUPDECK_BUILD_TOOLS)
  include(VclManPages)
endif()

configure_package_config_file("${VCL_ROOT}/cmake/templates/GroupDeckConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/GroupDeckConfig.cmake" INSTALL_DESTINATION "${VCL_PACKAGE_DIR}"
  PATH_VARS CMAKE_INSTALL_DATADIR)
write_basic_package_version_file("${PROJECT_BINARY_DIR}/GroupDeckConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/GroupDeckConfig.cmake" "${PROJECT_BINARY_DIR}/GroupDeckConfigVersion.cmake"
  DESTINATION "${VCL_PACKAGE_DIR}" COMPONENT development)

# pkg-config: vcl<V> (the class library) and groupdeck<V> (the control on top of it).
set(VCL_PC_DEFINES "")
if(VCL_HAVE_SDL)
  set(VCL_PC_DEFINES " -DVCL_HAVE_SDL=1")
endif()
# A program linked with these flags finds the libraries through a run path, unless they lie in the
# system's own folder (the Debian packages), which the loader searches anyway.
set(VCL_PC_RPATH " -Wl,-rpath,\${libdir}")
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(VCL_PC_RPATH "")
endif()
foreach(ver IN LISTS VCL_VERSIONS)
  foreach(pc IN ITEMS vcl groupdeck)
    if((pc STREQUAL "vcl" AND TARGET vcl${ver}) OR (pc STREQUAL "groupdeck" AND TARGET deckpack${ver}))
      set(VCL_PC_VERSION ${ver})
      configure_file("${VCL_ROOT}/cmake/templates/${pc}.pc.in" "${PROJECT_BINARY_DIR}/pkgconfig/${pc}${ver}.pc" @ONLY)
      install(FILES "${PROJECT_BINARY_DIR}/pkgconfig/${pc}${ver}.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig"
        COMPONENT development)
    endif()
  endforeach()
endforeach()
unset(_vcl_headers)
unset(_vcl_libraries)
unset(_vcl_lib_from_bin)
unset(_vcl_deck_headers)
