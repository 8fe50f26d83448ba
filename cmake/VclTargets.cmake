# Helpers that build one target per VCL version while compiling
# version-independent code only once: machines may have just two cores.
#
# Only files named *_versioned.cpp are compiled per version and see
# VCL_VERSION; everything else goes into a shared object library that must
# not depend on it.

set(VCL_VERSIONS 40 30)

# What VCL_PRECOMPILED_HEADERS precompiles: the standard headers most sources include and the
# class library's central units.
set(VCL_SHARED_HEADERS <algorithm> <cstdint> <cstdio> <cstring> <functional> <map> <memory> <mutex>
  <string> <unordered_map> <vector> <vcl/Classes.h> <vcl/Controls.h> <vcl/Graphics.h> <vcl/Messages.h>
  <vcl/Windows.h>)

# Splits a source list into version-independent and *_versioned.cpp files.
function(vcl_split_versioned out_common out_versioned)
  set(common "")
  set(versioned "")
  foreach(src IN LISTS ARGN)
    if(src MATCHES "_versioned\\.cpp$")
      list(APPEND versioned "${src}")
    else()
      list(APPEND common "${src}")
    endif()
  endforeach()
  set(${out_common} "${common}" PARENT_SCOPE)
  set(${out_versioned} "${versioned}" PARENT_SCOPE)
endfunction()

# vcl_add_versioned_libraries(NAME <base> COMMON <objlib> SOURCES ...
#   [HEADERS <iface>...]        usage requirements public on every target
#   [DEPS <target>...]          private dependencies, also seen by the objlib
#   [VERSION_LINKS <t@V@>...])  public links; @V@ becomes the version
# Creates shared libraries <base>40, <base>30.
function(vcl_add_versioned_libraries)
  cmake_parse_arguments(PARSE_ARGV 0 A "" "NAME;COMMON" "SOURCES;HEADERS;DEPS;VERSION_LINKS")
  vcl_split_versioned(common versioned ${A_SOURCES})
  # Remembered for the install, which covers every library made here.
  set_property(GLOBAL APPEND PROPERTY VCL_INSTALLED_HEADERS ${A_HEADERS})

  if(common)
    add_library(${A_COMMON} OBJECT ${common})
    set_target_properties(${A_COMMON} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_compile_options(${A_COMMON} PRIVATE -fno-semantic-interposition)
    target_link_libraries(${A_COMMON} PUBLIC ${A_HEADERS} ${A_DEPS})
    if(VCL_PRECOMPILED_HEADERS)
      target_precompile_headers(${A_COMMON} PRIVATE ${VCL_SHARED_HEADERS})
    endif()
  endif()

  foreach(ver IN LISTS VCL_VERSIONS)
    set(tgt ${A_NAME}${ver})
    add_library(${tgt} SHARED ${versioned})
    set_property(GLOBAL APPEND PROPERTY VCL_INSTALLED_LIBRARIES ${tgt})
    if(common)
      target_sources(${tgt} PRIVATE $<TARGET_OBJECTS:${A_COMMON}>)
    endif()
    string(REPLACE "@V@" "${ver}" links "${A_VERSION_LINKS}")
    target_link_libraries(${tgt} PUBLIC ${A_HEADERS} ${links} PRIVATE ${A_DEPS})
    target_compile_definitions(${tgt} PUBLIC VCL_VERSION=${ver})
    # Catch missing definitions when the library links, not when a test loads it.
    target_link_options(${tgt} PRIVATE LINKER:--no-undefined)
    # Calls between a library's own functions go straight to them instead of through the PLT:
    # the GDI's small calls are made hundreds of times per paint. Nothing of ours replaces a
    # library function from outside it.
    target_compile_options(${tgt} PRIVATE -fno-semantic-interposition)
    target_link_options(${tgt} PRIVATE LINKER:-Bsymbolic-functions)
    # Installed libraries find each other in their own folder.
    set_target_properties(${tgt} PROPERTIES INSTALL_RPATH "$ORIGIN" EXPORT_NAME ${tgt})
    # The same names inside a parent project as after find_package(GroupDeck).
    add_library(GroupDeck::${tgt} ALIAS ${tgt})
  endforeach()
endfunction()

# vcl_add_test_area(<area> SOURCES ... LINKS <t@V@>...)
# One gtest binary per version, <area>_test40 / <area>_test30, sharing the
# objects of all non-versioned test sources.
function(vcl_add_test_area area)
  cmake_parse_arguments(PARSE_ARGV 1 A "" "" "SOURCES;HEADERS;LINKS")
  vcl_split_versioned(common versioned ${A_SOURCES})
  set(test_includes "${VCL_ROOT}/tests" "${VCL_ROOT}/vcl/src" "${VCL_ROOT}/vcl/backends")

  set(objlib ${area}_test_common)
  if(common)
    add_library(${objlib} OBJECT ${common})
    target_include_directories(${objlib} PRIVATE ${test_includes})
    target_link_libraries(${objlib} PUBLIC ${A_HEADERS} GTest::gtest GTest::gmock)
    # Lets tests find fixtures in the tree; they run from the build dir.
    target_compile_definitions(${objlib} PRIVATE VCL_SOURCE_DIR="${VCL_ROOT}")
  endif()

  foreach(ver IN LISTS VCL_VERSIONS)
    set(tgt ${area}_test${ver})
    add_executable(${tgt} ${versioned})
    if(common)
      target_sources(${tgt} PRIVATE $<TARGET_OBJECTS:${objlib}>)
    endif()
    string(REPLACE "@V@" "${ver}" links "${A_LINKS}")
    target_include_directories(${tgt} PRIVATE ${test_includes})
    target_compile_definitions(${tgt} PRIVATE VCL_SOURCE_DIR="${VCL_ROOT}")
    target_link_libraries(${tgt} PRIVATE ${A_HEADERS} ${links} GTest::gtest_main GTest::gmock Threads::Threads)
    add_test(NAME ${tgt} COMMAND ${tgt})
    set_tests_properties(${tgt} PROPERTIES
      WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
      ENVIRONMENT "VCL_BACKEND=headless"
      LABELS "${area};vcl${ver}"
      TIMEOUT 900)
  endforeach()
endfunction()
