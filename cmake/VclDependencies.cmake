# Third-party libraries. Each becomes an imported target so the rest of the
# build only names targets, never raw flags.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)

# giflib (only the tools record GIFs) ships no pkg-config file on Debian.
if(GROUPDECK_BUILD_TOOLS)
  find_library(GIF_LIBRARY NAMES gif REQUIRED)
  find_path(GIF_INCLUDE_DIR NAMES gif_lib.h REQUIRED)
  add_library(vcl_ext_gif UNKNOWN IMPORTED)
  set_target_properties(vcl_ext_gif PROPERTIES
    IMPORTED_LOCATION "${GIF_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${GIF_INCLUDE_DIR}")
endif()

set(VCL_HAVE_SDL OFF)
if(VCL_WITH_SDL)
  pkg_check_modules(SDL2 QUIET IMPORTED_TARGET sdl2)
  if(SDL2_FOUND)
    set(VCL_HAVE_SDL ON)
  endif()
endif()
message(STATUS "VCL SDL2 backend: ${VCL_HAVE_SDL}")
