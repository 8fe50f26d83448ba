# The renders shown in the docs are what the code draws today, byte for byte: deckshots writes the
# deck's pictures and formtool renders the demo's form into a scratch folder, and each file is
# compared with its copy in docs/images. A change meant to alter the drawing regenerates them
# (`build/release/deckshots docs/images`). Run with cmake -P -DDECKSHOTS=<program>
# -DFORMTOOL=<program> -DROOT=<source tree> -DOUT=<scratch folder>.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${DECKSHOTS}" "${OUT}" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "deckshots failed (${rc}): ${err}")
endif()
execute_process(COMMAND "${FORMTOOL}" render "${ROOT}/tools/deckdemo/demo.dfm" "${OUT}/formtool-demo.png"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "formtool render failed (${rc}): ${err}")
endif()

file(GLOB renders RELATIVE "${OUT}" "${OUT}/*")
set(differing "")
foreach(name IN LISTS renders)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${name}" "${ROOT}/docs/images/${name}"
    RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differing "${name}")
  endif()
endforeach()
list(LENGTH renders count)
if(count EQUAL 0)
  message(FATAL_ERROR "no render was written to ${OUT}")
endif()
if(differing)
  message(FATAL_ERROR "renders differ from docs/images: ${differing} (new ones are in ${OUT})")
endif()
message(STATUS "${count} renders identical to docs/images")
