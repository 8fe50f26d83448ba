# The tools: each folder under tools/ with sources becomes an executable of that name
# (VCL_TOOLS lists them). Built in a top-level build and wherever GROUPDECK_BUILD_TOOLS asks;
# the install carries the ones a user runs (cmake/VclInstall.cmake).

string(REPLACE "@V@" "40" VCL_TOOL_LINKS "${VCL_CONSUMER_LINKS}")
set(VCL_TOOLS "")
vcl_source_folders(VCL_TOOL "${VCL_ROOT}/tools")
foreach(tool IN LISTS VCL_TOOL_NAMES)
  set(tool_sources ${VCL_TOOL_${tool}_SOURCES})
  if(TARGET ${tool})  # a tool with its own rules (cmake/Vcl*.cmake)
    continue()
  endif()
  list(APPEND VCL_TOOLS ${tool})
  add_executable(${tool} ${tool_sources})
  if(tool STREQUAL "deckdesigner")
    # The design host maps the deck's package itself (LoadPackage), so it links only the class
    # library and must find the package built beside it.
    target_link_libraries(${tool} PRIVATE vcl40 Threads::Threads)
    add_dependencies(${tool} deckpack40)
  else()
    target_link_libraries(${tool} PRIVATE deckpack_headers ${VCL_TOOL_LINKS} Threads::Threads)
  endif()
  # Only the screenshot tool writes GIFs.
  if(tool STREQUAL "deckshots")
    target_link_libraries(${tool} PRIVATE vcl_ext_gif)
  endif()
  # A tool shown on a display runs on the SDL2 module the library maps then, built with it.
  if(TARGET vclsdl40)
    add_dependencies(${tool} vclsdl40)
  endif()
endforeach()
