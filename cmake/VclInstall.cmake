# The install: public headers, every versioned library, the data files the
# libraries look for at run time, a CMake package (find_package(GroupDeck
# CONFIG)) and pkg-config files. Folders are copied by pattern so new headers
# and libraries need no edit here.

include(CMakePackageConfigHelpers)

set(VCL_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/GroupDeck")

install(DIRECTORY "${VCL_ROOT}/vcl/include/" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
  FILES_MATCHING PATTERN "*.h")
install(DIRECTORY "${VCL_ROOT}/groupdeck/" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/groupdeck"
  FILES_MATCHING PATTERN "*.h")
# Found by the library relative to its own folder: <libdir>/../share/groupdeck.
install(FILES "${VCL_ROOT}/config/fonts.conf" DESTINATION "${CMAKE_INSTALL_DATADIR}/groupdeck")

get_property(_vcl_headers GLOBAL PROPERTY VCL_INSTALLED_HEADERS)
get_property(_vcl_libraries GLOBAL PROPERTY VCL_INSTALLED_LIBRARIES)
list(REMOVE_DUPLICATES _vcl_headers)
install(TARGETS ${_vcl_headers} ${_vcl_libraries} EXPORT GroupDeckTargets
  LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(EXPORT GroupDeckTargets NAMESPACE GroupDeck:: DESTINATION "${VCL_PACKAGE_DIR}")

configure_package_config_file("${VCL_ROOT}/cmake/templates/GroupDeckConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/GroupDeckConfig.cmake" INSTALL_DESTINATION "${VCL_PACKAGE_DIR}"
  PATH_VARS CMAKE_INSTALL_DATADIR)
write_basic_package_version_file("${PROJECT_BINARY_DIR}/GroupDeckConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/GroupDeckConfig.cmake" "${PROJECT_BINARY_DIR}/GroupDeckConfigVersion.cmake"
  DESTINATION "${VCL_PACKAGE_DIR}")

# pkg-config: vcl<V> (the class library) and groupdeck<V> (the control on top of it).
set(VCL_PC_DEFINES "")
if(VCL_HAVE_SDL)
  set(VCL_PC_DEFINES " -DVCL_HAVE_SDL=1")
endif()
foreach(ver IN LISTS VCL_VERSIONS)
  foreach(pc IN ITEMS vcl groupdeck)
    if((pc STREQUAL "vcl" AND TARGET vcl${ver}) OR (pc STREQUAL "groupdeck" AND TARGET deckpack${ver}))
      set(VCL_PC_VERSION ${ver})
      configure_file("${VCL_ROOT}/cmake/templates/${pc}.pc.in" "${PROJECT_BINARY_DIR}/pkgconfig/${pc}${ver}.pc" @ONLY)
      install(FILES "${PROJECT_BINARY_DIR}/pkgconfig/${pc}${ver}.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
    endif()
  endforeach()
endforeach()
unset(_vcl_headers)
unset(_vcl_libraries)
