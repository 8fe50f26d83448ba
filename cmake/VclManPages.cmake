# Manual pages of the installed tools, made by help2man from each tool's own --help so that they
# never drift from it. Only the package build asks for them (GROUPDECK_MAN_PAGES); Debian wants a
# page for every command in /usr/bin.

find_program(VCL_HELP2MAN help2man REQUIRED)
find_program(VCL_GZIP gzip REQUIRED)

# One line each, the page's NAME section (what `man -k` finds).
set(VCL_MAN_SUMMARY_formtool "convert, check and render form files, run editor verbs, read packages")
set(VCL_MAN_SUMMARY_deckdesigner "design a form file with the group deck's packages")
set(VCL_MAN_SUMMARY_deckshots "write the group deck's renders and a recorded slide")

set(_vcl_pages "")
foreach(tool IN ITEMS formtool deckdesigner deckshots)
  if(NOT TARGET ${tool})
    continue()
  endif()
  set(page "${PROJECT_BINARY_DIR}/man/${tool}.1")
  # gzip -n: no name or time stamp in the header, so the same page gives the same bytes.
  add_custom_command(OUTPUT "${page}.gz"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/man"
    COMMAND "${CMAKE_COMMAND}" -E env VCL_BACKEND=headless
      "${VCL_HELP2MAN}" --no-info --no-discard-stderr "--version-string=${PROJECT_VERSION}"
      "--name=${VCL_MAN_SUMMARY_${tool}}" --output "${page}" "$<TARGET_FILE:${tool}>"
    COMMAND "${VCL_GZIP}" -9nf "${page}"
    DEPENDS ${tool}
    COMMENT "Writing the manual page of ${tool}"
    VERBATIM)
  list(APPEND _vcl_pages "${page}.gz")
endforeach()
add_custom_target(vcl_man_pages ALL DEPENDS ${_vcl_pages})
install(FILES ${_vcl_pages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT runtime)
unset(_vcl_pages)
