# The accessibility module (vcl/atk/): ATK and its AT-SPI bridge in a library of its own,
# libvclatk<V>.so beside libvcl<V>.so, which maps it only when a screen reader's bus can be there
# (vcl/src/access/AccessStartup.cpp). Built once per version against that version's library; the
# code is compiled once. Without the ATK packages it is not built and the layer stays off.
pkg_check_modules(VCL_ATK IMPORTED_TARGET atk-bridge-2.0 atk gio-2.0)
if(NOT VCL_ATK_FOUND OR NOT TARGET vcl40)
  message(STATUS "ATK bridge not found: no accessibility module")
  return()
endif()

vcl_glob(VCL_ATK_SOURCES vcl/atk/*.cpp)
add_library(vclatk_common OBJECT ${VCL_ATK_SOURCES})
set_target_properties(vclatk_common PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(vclatk_common PRIVATE "${VCL_ROOT}/vcl/src")
target_link_libraries(vclatk_common PUBLIC vcl_headers PkgConfig::VCL_ATK)

foreach(ver IN LISTS VCL_VERSIONS)
  add_library(vclatk${ver} MODULE $<TARGET_OBJECTS:vclatk_common>)
  target_link_libraries(vclatk${ver} PRIVATE vcl${ver} PkgConfig::VCL_ATK)
  # A SONAME like the libraries beside it, as Debian wants of every shared object in a library folder.
  target_link_options(vclatk${ver} PRIVATE LINKER:--no-undefined LINKER:-soname,libvclatk${ver}.so)
  set_target_properties(vclatk${ver} PROPERTIES PREFIX "lib" INSTALL_RPATH "$ORIGIN")
  # Not exported: nothing links it, the library finds it in its own folder.
  install(TARGETS vclatk${ver} LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT runtime)
endforeach()
