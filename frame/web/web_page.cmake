# The pages: CINCO_WEB_PAGES/<program>/index.html runs that program, with its web app manifest
# beside; CINCO_WEB_PAGES/index.html lists them; the style sheet, the service worker, the icons
# and the Liberation Sans faces with their licence lie beside.
set(FRAME_WEB_PAGE_DIR ${CMAKE_CURRENT_LIST_DIR}/page CACHE INTERNAL "The pages' templates")

# The fonts are Debian's fonts-liberation2, served as they come and also in the WOFF2
# container (Debian's woff2), the same font compressed, which browsers fetch first: it is
# about two thirds of the gzipped TrueType file. Browsers fetch neither where the machine has
# the face or one of the same metrics (frame.css).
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
configure_file(${FRAME_WEB_PAGE_DIR}/service_worker.js ${CINCO_WEB_PAGES}/service_worker.js COPYONLY)
configure_file(${FRAME_WEB_PAGE_DIR}/page_start.js ${CINCO_WEB_PAGES}/page_start.js COPYONLY)
configure_file(${FRAME_WEB_PAGE_DIR}/no_script.css ${CINCO_WEB_PAGES}/no_script.css COPYONLY)

# The icon of the tab and of the installed program, drawn from the desktop's 32 x 32 pixel map,
# each pixel a square (ImageMagick, without the dates it would write into the files).
find_program(IMAGEMAGICK_CONVERT NAMES convert-im6.q16 convert REQUIRED)
set(web_icons "")
foreach(size 32 192 512)
  set(icon ${CINCO_WEB_PAGES}/icons/cinco-${size}.png)
  set(icon_map ${PROJECT_SOURCE_DIR}/frame/resources/icon-32x32-16colours.xpm)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CINCO_WEB_PAGES}/icons
    COMMAND ${IMAGEMAGICK_CONVERT} ${icon_map} -filter point -resize ${size}x${size} -strip
            -define png:exclude-chunks=date,time ${icon}
    DEPENDS ${icon_map} VERBATIM)
  list(APPEND web_icons ${icon})
endforeach()
add_custom_target(frame_web_icons ALL DEPENDS ${web_icons})

# What every program's script carries before the compiled program: its start on the page,
# the dialogs' place in what a pinch shows, the tooltips of cut captions, the picture
# boxes' drawing. The page itself has no inline script (its one script, page_start.js, is a
# file of its own), so that it runs under a policy that allows no inline script and no eval
# (DYNAMIC_EXECUTION=0: embind calls through closures instead of compiled functions); the
# program reads nothing else from its Module object; and no fallback for browsers without
# TextDecoder nor errno kept for JavaScript code that sets none.
set(scripts program_start.js viewport.js captions.js printout.js)
list(TRANSFORM scripts PREPEND ${FRAME_WEB_PAGE_DIR}/)
set(options -sDYNAMIC_EXECUTION=0 -sTEXTDECODER=2 -sSUPPORT_ERRNO=0
  "-sINCOMING_MODULE_JS_API=[preRun,instantiateWasm]")
foreach(script IN LISTS scripts)
  list(APPEND options "SHELL:--pre-js ${script}")
endforeach()
set(FRAME_WEB_SCRIPTS "${scripts}" CACHE INTERNAL "What every program's script carries before it")
set(FRAME_WEB_LINK_OPTIONS "${options}" CACHE INTERNAL "How every program's page is linked")

include(${PROJECT_SOURCE_DIR}/cmake/MarkupEscape.cmake)

# frame_add_web_page(NAME COMMENT [DESCRIPTION_ES TEXT] ...): the page of the program target
# NAME with its manifest, and its entry in the index with the one line of what it does;
# DESCRIPTION_ES, the Spanish description of its desktop texts, describes the page to search
# engines and installers (other desktop texts are ignored).
# Long work gives the page a turn of the browser's event loop from inside the running handler
# (work_progress.cpp): Asyncify compiles the functions that can be on the stack then to save
# and restore themselves. Only those are named, as the name section has them: the click's way
# from the page into the handler (the export frame_click, the frame's run of a handler,
# dispatch and the call of the program's handler; the table calls through which JavaScript
# makes the calls that may throw), the program's own functions (all in the namespace of its
# name, which the tests program_namespace.<program> check), the loop's checkpoint and the observer.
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
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "DESCRIPTION_ES" "")
  set(description "${arg_DESCRIPTION_ES}")
  if(description STREQUAL "")
    set(description "${comment}")
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CINCO_WEB_PAGES}/${name}
    LINK_DEPENDS "${FRAME_WEB_SCRIPTS}")
  target_link_options(${name} PRIVATE ${FRAME_WEB_LINK_OPTIONS})
  set(suspendable ${FRAME_WEB_SUSPENDABLE} "${name}::*")
  list(TRANSFORM suspendable PREPEND "'")
  list(TRANSFORM suspendable APPEND "'")
  list(JOIN suspendable "," suspendable)
  target_link_options(${name} PRIVATE -sASYNCIFY=1 "SHELL:-sASYNCIFY_ONLY=[${suspendable}]")
  if(CINCO_WEB_ASSERTIONS)
    target_link_options(${name} PRIVATE -sASSERTIONS=1)
  endif()
  set(PROGRAM ${name})
  frame_markup_escape("${description}" DESCRIPTION)
  frame_write_web_page(${name})
  string(REPLACE "\\" "\\\\" MANIFEST_DESCRIPTION "${description}")
  string(REPLACE "\"" "\\\"" MANIFEST_DESCRIPTION "${MANIFEST_DESCRIPTION}")
  configure_file(${FRAME_WEB_PAGE_DIR}/manifest.webmanifest.in
    ${CINCO_WEB_PAGES}/${name}/manifest.webmanifest @ONLY)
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

# The page of the program NAME and its window's style sheet, written by the program itself
# built once more on the markup front end (frame/web/markup) and run under node at build time:
# the window stands in the page as Load leaves it, its first control focused by the browser,
# before the page's script has run. The template is configured here with what the build
# knows; the window's caption and element are the markup front end's to put in.
function(frame_write_web_page name)
  set(CAPTION "@CAPTION@")
  set(WINDOW "@WINDOW@")
  set(template ${CMAKE_CURRENT_BINARY_DIR}/${name}_page.html.in)
  configure_file(${FRAME_WEB_PAGE_DIR}/program.html.in ${template} @ONLY)
  get_target_property(sources ${name}_form SOURCES)
  get_target_property(source_dir ${name}_form SOURCE_DIR)
  list(TRANSFORM sources PREPEND ${source_dir}/)
  add_executable(${name}_page_markup ${sources} ${source_dir}/main.cpp)
  target_include_directories(${name}_page_markup PRIVATE ${source_dir}/..)
  target_link_libraries(${name}_page_markup PRIVATE frame_page_markup)
  set(page ${CINCO_WEB_PAGES}/${name}/index.html)
  set(style ${CINCO_WEB_PAGES}/${name}/window.css)
  add_custom_command(OUTPUT ${page} ${style}
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}_page_markup> ${template}
            ${page} ${style}
    DEPENDS ${name}_page_markup ${template} VERBATIM)
  add_custom_target(${name}_page ALL DEPENDS ${page} ${style})
  add_dependencies(${name} ${name}_page)
endfunction()
