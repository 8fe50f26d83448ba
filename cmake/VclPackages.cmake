# Packages: the resource compiler, the resource sections of the class library's and the deck's
# packages, and the test packages with their test binaries. Included once vcl@V@ and
# deckpack@V@ exist.

pkg_check_modules(LIBELF REQUIRED IMPORTED_TARGET libelf)

# The resource compiler runs while the libraries build, so it carries its own copy of the
# resource checks instead of linking the library it helps to build.
set(VCL_PACKAGE_READER_SOURCES
  "${PROJECT_SOURCE_DIR}/vcl/src/packages/ResourceSection.cpp"
  "${PROJECT_SOURCE_DIR}/vcl/src/packages/PackageRecords.cpp"
  "${PROJECT_SOURCE_DIR}/vcl/src/packages/PaletteBitmap.cpp"
  "${PROJECT_SOURCE_DIR}/vcl/src/classes/SysUtils.cpp")
file(GLOB VCLRC_SOURCES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/vclrc/*.cpp")
add_executable(vclrc ${VCLRC_SOURCES} ${VCL_PACKAGE_READER_SOURCES})
target_include_directories(vclrc PRIVATE "${PROJECT_SOURCE_DIR}/vcl/include" "${PROJECT_SOURCE_DIR}/vcl/src")

# vcl_package_resources(<target> <script> [DEFINES NAME=VALUE...])
# Compiles the resource script into <target>'s resource section. Files the script names are
# looked for beside it; every file in the script's folder counts as an input.
function(vcl_package_resources target script)
  cmake_parse_arguments(PARSE_ARGV 2 A "" "" "DEFINES")
  set(out "${PROJECT_BINARY_DIR}/resources/${target}_resources.cpp")
  set(defines "")
  foreach(def IN LISTS A_DEFINES)
    list(APPEND defines -D "${def}")
  endforeach()
  get_filename_component(dir "${script}" DIRECTORY)
  file(GLOB inputs CONFIGURE_DEPENDS "${dir}/*.bmp")
  add_custom_command(OUTPUT "${out}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/resources"
    COMMAND vclrc ${defines} -o "${out}" "${script}"
    DEPENDS vclrc "${script}" ${inputs}
    COMMENT "Compiling the resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()

foreach(ver IN LISTS VCL_VERSIONS)
  target_link_libraries(vcl${ver} PRIVATE PkgConfig::LIBELF ${CMAKE_DL_LIBS})
  vcl_package_resources(vcl${ver} "${PROJECT_SOURCE_DIR}/vcl/src/packages/vcl.rc" DEFINES V=${ver})
  if(TARGET deckpack${ver})
    vcl_package_resources(deckpack${ver} "${PROJECT_SOURCE_DIR}/groupdeck/package/deckpack${ver}.rc")
  endif()
endforeach()
target_link_libraries(vcl_common PRIVATE PkgConfig::LIBELF)

if(NOT GROUPDECK_BUILD_TESTS)
  return()
endif()

# Test packages: small packages whose units leave marks, built per version beside the
# libraries. The packages test binaries link only the class library, so that the deck's
# package is mapped by the loader, not by the dynamic linker at start-up.
vcl_source_folders(VCL_TEST_PACKAGE "${PROJECT_SOURCE_DIR}/tests/packages/fixtures")
set(VCL_TEST_PACKAGE_TARGETS "")
foreach(pkg IN LISTS VCL_TEST_PACKAGE_NAMES)
  set(pkg_dir "${PROJECT_SOURCE_DIR}/tests/packages/fixtures/${pkg}")
  set(pkg_sources ${VCL_TEST_PACKAGE_${pkg}_SOURCES})
  # A test package that requires the deck's package links it, as a real one would.
  file(STRINGS "${pkg_dir}/package.rc" requires_deck REGEX "^[ \t]*requires[ \t]+deckpack")
  foreach(ver IN LISTS VCL_VERSIONS)
    add_library(${pkg}${ver} SHARED ${pkg_sources})
    target_link_libraries(${pkg}${ver} PRIVATE vcl${ver})
    if(requires_deck)
      target_link_libraries(${pkg}${ver} PRIVATE deckpack${ver} deckpack_headers)
    endif()
    target_compile_definitions(${pkg}${ver} PRIVATE VCL_VERSION=${ver})
    vcl_package_resources(${pkg}${ver} "${pkg_dir}/package.rc" DEFINES V=${ver})
    list(APPEND VCL_TEST_PACKAGE_TARGETS ${pkg}${ver})
  endforeach()
endforeach()

file(GLOB VCL_PACKAGES_TEST_SOURCES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/packages/*.cpp")
find_package(GTest REQUIRED)
if(VCL_PACKAGES_TEST_SOURCES)
  vcl_add_test_area(packages SOURCES ${VCL_PACKAGES_TEST_SOURCES} HEADERS deckpack_headers
    LINKS vcl@V@ ${CMAKE_DL_LIBS})
  foreach(ver IN LISTS VCL_VERSIONS)
    add_dependencies(packages_test${ver} deckpack${ver} ${VCL_TEST_PACKAGE_TARGETS})
    # formtool's package commands are checked against their expected output here.
    target_sources(packages_test${ver} PRIVATE "${PROJECT_SOURCE_DIR}/tools/formtool/PackageCommands.cpp")
  endforeach()
endif()
