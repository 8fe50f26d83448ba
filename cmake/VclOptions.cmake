# Build-wide switches. Flags go on every target of ours so tests, tools and
# libraries are held to the same standard.

option(VCL_WERROR "Treat compiler warnings as errors" OFF)
option(VCL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VCL_FUZZ "Build the libFuzzer targets under fuzz/ (clang; implies the sanitizers)" OFF)
option(VCL_WITH_SDL "Build the SDL2 backend when SDL2 is available" ON)
# Headers nearly every source includes, parsed once per library instead of once per file: the demo
# builds from a fresh clone in well under a minute on two cores. The CI build keeps it off, so a
# file that forgets an include still fails there.
option(VCL_PRECOMPILED_HEADERS "Precompile the headers the libraries' sources share" OFF)

# A parent project chooses its own build type.
if(PROJECT_IS_TOP_LEVEL AND NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# Warnings are always shown; only CI turns them into errors, so a local build
# with a newer compiler never stops on a fresh diagnostic.
add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(VCL_WERROR)
  add_compile_options(-Werror)
endif()

if(VCL_SANITIZE)
  set(_vcl_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_vcl_san})
  add_link_options(${_vcl_san})
  unset(_vcl_san)
endif()

if(VCL_FUZZ)
  set(_vcl_fuzz -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_vcl_fuzz})
  add_link_options(-fsanitize=address,undefined)
  unset(_vcl_fuzz)
endif()
