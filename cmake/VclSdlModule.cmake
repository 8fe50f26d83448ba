# The SDL2 backend module (vcl/backends/sdl/SdlModule.h): SDL's calls in a library of their own,
# libvclsdl<V>.so beside libvcl<V>.so, which the class library maps when it starts the sdl
# backend. The class library itself does not link SDL2, so a headless program or a tool that
# draws nothing maps none of SDL's display, audio and codec libraries. Built once per version
# against that version's library; the code is compiled once.
if(NOT VCL_HAVE_SDL OR NOT TARGET vcl40)
  return()
endif()

set(VCL_SDL_MODULE_SOURCES "${VCL_ROOT}/vcl/backends/sdl/SdlBackend.cpp" "${VCL_ROOT}/vcl/backends/sdl/SdlEvents.cpp")
add_library(vclsdl_common OBJECT ${VCL_SDL_MODULE_SOURCES})
set_target_properties(vclsdl_common PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(vclsdl_common PRIVATE "${VCL_ROOT}/vcl/src" "${VCL_ROOT}/vcl/backends")
target_link_libraries(vclsdl_common PUBLIC vcl_headers PkgConfig::SDL2)

foreach(ver IN LISTS VCL_VERSIONS)
  add_library(vclsdl${ver} MODULE $<TARGET_OBJECTS:vclsdl_common>)
  target_link_libraries(vclsdl${ver} PRIVATE vcl${ver} PkgConfig::SDL2 PkgConfig::PIXMAN)
  # A SONAME like the libraries beside it, as Debian wants of every shared object in a library folder.
  target_link_options(vclsdl${ver} PRIVATE LINKER:--no-undefined LINKER:-soname,libvclsdl${ver}.so)
  set_target_properties(vclsdl${ver} PROPERTIES PREFIX "lib" INSTALL_RPATH "$ORIGIN")
  # Not exported: nothing links it, the library finds it in its own folder.
  install(TARGETS vclsdl${ver} LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT runtime)
endforeach()
