# Builds and runs the guide's first sample (examples/ builds it) the ways another project would
# use the library, and checks that every copy draws the same pixels:
#   installed   find_package(GroupDeck) against an install of this build into a fresh prefix,
#               whose tools run from its bin/
#   pkg-config  one compiler call with the flags of groupdeck40.pc from that prefix
#   subproject  add_subdirectory of the source tree, then the same build tree moved elsewhere
# Run with cmake -P; SOURCE_DIR, BUILD_DIR, WORK_DIR and CXX are given with -D; SANITIZE_FLAGS
# when the installed libraries carry sanitizers.
cmake_minimum_required(VERSION 3.25)

foreach(var IN ITEMS SOURCE_DIR BUILD_DIR WORK_DIR CXX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ConsumerTest: -D${var}=... is required")
  endif()
endforeach()

if(DEFINED ENV{VCL_JOBS})
  set(jobs $ENV{VCL_JOBS})
else()
  set(jobs 2)
endif()

function(run)
  cmake_parse_arguments(PARSE_ARGV 0 A "" "DIR" "COMMAND")
  if(NOT A_DIR)
    set(A_DIR "${WORK_DIR}")
  endif()
  string(REPLACE ";" " " shown "${A_COMMAND}")
  message(STATUS "ConsumerTest: ${shown}")
  execute_process(COMMAND ${A_COMMAND} WORKING_DIRECTORY "${A_DIR}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ConsumerTest: failed (${rc}): ${shown}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
set(ENV{VCL_BACKEND} headless)
set(example_flags "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${SANITIZE_FLAGS}")

# --- an install into a temporary prefix
run(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
foreach(file IN ITEMS include/vcl/Forms.h include/groupdeck/deck/GroupDeck.h share/groupdeck/fonts.conf
    bin/formtool bin/deckdesigner bin/deckshots)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "ConsumerTest: the install lacks ${file}")
  endif()
endforeach()
# The installed tools run from bin/: they find the libraries, and the designer the packages, in
# the install's library folder, with nothing beside them.
set(form "${SOURCE_DIR}/docs/guide/samples/mail.dfm")
run(COMMAND "${prefix}/bin/formtool" check "${form}")
run(COMMAND "${prefix}/bin/deckshots" --help)
execute_process(COMMAND "${prefix}/bin/deckdesigner" "${form}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "form MailForm with [0-9]+ components")
  message(FATAL_ERROR "ConsumerTest: the installed deckdesigner did not open ${form} (${rc}): ${out}${err}")
endif()
foreach(package IN ITEMS vcl40 deckpack40)
  if(EXISTS "${prefix}/bin/lib${package}.so")
    message(FATAL_ERROR "ConsumerTest: lib${package}.so lies beside the installed tools; the library folder went untried")
  endif()
endforeach()

run(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/examples" -B "${WORK_DIR}/installed" -G Ninja
  "-DCMAKE_PREFIX_PATH=${prefix}" ${example_flags})
run(COMMAND "${CMAKE_COMMAND}" --build "${WORK_DIR}/installed" -j ${jobs})
run(COMMAND "${WORK_DIR}/installed/deckexample" "${WORK_DIR}/installed.png")

# --- pkg-config, the other way builds find libraries
file(GLOB pc_dirs "${prefix}/lib*/pkgconfig" "${prefix}/lib/*/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "${pc_dirs}")
execute_process(COMMAND pkg-config --cflags --libs groupdeck40 OUTPUT_VARIABLE pc_flags
  RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ConsumerTest: pkg-config knows no groupdeck40 in ${pc_dirs}")
endif()
separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
separate_arguments(san_flags UNIX_COMMAND "${SANITIZE_FLAGS}")
run(COMMAND "${CXX}" -std=c++20 ${san_flags} "${SOURCE_DIR}/docs/guide/samples/FirstDeck.cpp"
  -o "${WORK_DIR}/pkgconfig-example" ${pc_flags})
run(COMMAND "${WORK_DIR}/pkgconfig-example" "${WORK_DIR}/pkgconfig.png")

# --- a subproject, built from the sources (no sanitizers: it is a build of its own)
run(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/examples" -B "${WORK_DIR}/subproject" -G Ninja
  "-DGROUPDECK_SOURCE_DIR=${SOURCE_DIR}" "-DCMAKE_CXX_COMPILER=${CXX}")
run(COMMAND "${CMAKE_COMMAND}" --build "${WORK_DIR}/subproject" -j ${jobs} --target deckexample)
run(COMMAND "${WORK_DIR}/subproject/deckexample" "${WORK_DIR}/subproject.png")
# The moved tree runs from elsewhere: only paths relative to the library can find its data.
file(RENAME "${WORK_DIR}/subproject" "${WORK_DIR}/moved")
run(COMMAND "${WORK_DIR}/moved/deckexample" "${WORK_DIR}/moved.png" DIR /)

foreach(copy IN ITEMS pkgconfig subproject moved)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK_DIR}/installed.png" "${WORK_DIR}/${copy}.png"
    RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "ConsumerTest: ${copy}.png differs from installed.png")
  endif()
endforeach()

# The same pictures would prove little if none of the copies found the alias rules: without
# them the captions take another face.
set(ENV{VCL_FONTS_CONF} "${WORK_DIR}/no-such-fonts.conf")
run(COMMAND "${WORK_DIR}/installed/deckexample" "${WORK_DIR}/no-rules.png")
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK_DIR}/installed.png" "${WORK_DIR}/no-rules.png"
  RESULT_VARIABLE same)
if(same EQUAL 0)
  message(FATAL_ERROR "ConsumerTest: the render without fonts.conf is the same; the rules were never used")
endif()
message(STATUS "ConsumerTest: all copies draw the same pixels")
