# The pages: CINCO_WEB_PAGES/<program>/index.html runs that program; CINCO_WEB_PAGES/index.html
# lists them; the style sheet and the Liberation Sans faces with their licence lie beside.
set(FRAME_WEB_PAGE_DIR ${CMAKE_CURRENT_LIST_DIR}/page CACHE INTERNAL "The pages' templates")

# The fonts are Debian's fonts-liberation2, served as they come and also in the WOFF2
# container (Debian's woff2), the same font compressed, which browsers fetch first: it is
# about two thirds of the gzipped TrueType file.
find_program(WOFF2_COMPRESS woff2_compress REQUIRED)
file(MAKE_DIRECTORY ${CINCO_WEB_PAGES}/fonts)
set(web_fonts "")
foreach(face Regular Bold Italic BoldItalic)
  set(ttf ${CINCO_WEB_PAGES}/fonts/LiberationSans-${face}.ttf)
  configure_file(${FRAME_WEB_FONT_DIR}/LiberationSans-${face}.ttf ${ttf} COPYONLY)
  add_custom_command(OUTPUT ${CINCO_WEB_PAGES}/fonts/LiberationSans-${face}.woff2
    COMMAND ${WOFF2_COMPRESS} ${ttf} > /dev/null DEPENDS ${ttf} VERBATIM)
  list(APPEND web_fonts ${CINCO_WEB_PAGES}/fonts/LiberationSans-${face}.woff2)
endforeach()
add_custom_target(frame_web_fonts ALL DEPENDS ${web_fonts})
configure_file(${FRAME_WEB_FONT_LICENCE} ${CINCO_WEB_PAGES}/fonts/LICENSE COPYONLY)
configure_file(${FRAME_WEB_PAGE_DIR}/frame.css ${CINCO_WEB_PAGES}/frame.css COPYONLY)

include(${PROJECT_SOURCE_DIR}/cmake/MarkupEscape.cmake)

# frame_add_web_page(NAME COMMENT): the page of the program target NAME, and its entry in the
# index with the one line of what it does.
# Long work gives the page a turn of the browser's event loop from inside the running handler
# (work_progress.cpp): Asyncify compiles the functions that can be on the stack then to save
# and restore themselves. Only those are named, as the name section has them: the click's way
# from the page into the handler (the export frame_click, the frame's run of a handler,
# dispatch and the call of the program's handler; the table calls through which JavaScript
# makes the calls that may throw), the program's own functions (all in the namespace of its
# name, which the test frame_namespaces checks), the loop's checkpoint and the observer.
# Everything else, the passes of a loop among them, is left as it is.
set(FRAME_WEB_SUSPENDABLE
  "frame_click"
  "frame::runHandler*"
  "frame::dispatch*"
  "frame::ProgramHandler<*>::call*"
  "dynCall_*"
  "frame::detail::checkpoint*"
  "frame::PageWorkProgress::workGoesOn*"
  CACHE INTERNAL "Functions that a page's long work may suspend, besides the program's")

function(frame_add_web_page name comment)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CINCO_WEB_PAGES}/${name})
  set(suspendable ${FRAME_WEB_SUSPENDABLE} "${name}::*")
  list(TRANSFORM suspendable PREPEND "'")
  list(TRANSFORM suspendable APPEND "'")
  list(JOIN suspendable "," suspendable)
  target_link_options(${name} PRIVATE -sASYNCIFY=1 "SHELL:-sASYNCIFY_ONLY=[${suspendable}]")
  set(PROGRAM ${name})
  configure_file(${FRAME_WEB_PAGE_DIR}/program.html.in ${CINCO_WEB_PAGES}/${name}/index.html @ONLY)
  frame_markup_escape("${comment}" what)
  set_property(GLOBAL APPEND_STRING PROPERTY FRAME_WEB_INDEX_ENTRIES
    "      <li><a href=\"${name}/index.html\">${name}</a>: ${what}</li>\n")
  # The index is written once, when every program has added its entry.
  get_property(index_deferred GLOBAL PROPERTY FRAME_WEB_INDEX_DEFERRED)
  if(NOT index_deferred)
    set_property(GLOBAL PROPERTY FRAME_WEB_INDEX_DEFERRED TRUE)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL frame_write_web_index)
  endif()
endfunction()

function(frame_write_web_index)
  get_property(PROGRAM_ENTRIES GLOBAL PROPERTY FRAME_WEB_INDEX_ENTRIES)
  configure_file(${FRAME_WEB_PAGE_DIR}/index.html.in ${CINCO_WEB_PAGES}/index.html @ONLY)
endfunction()
