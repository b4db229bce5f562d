# The pages: CINCO_WEB_PAGES/<program>/index.html runs that program, with its web app manifest
# beside; CINCO_WEB_PAGES/index.html lists them; the style sheet, the service worker, the icons
# and the Liberation Sans faces with their licence lie beside. The build writes them under
# plain names into FRAME_WEB_SOURCES, and the site step (site/write_site.mjs) writes the
# served folder from there, each file but the pages named by its content, and compressed.
set(FRAME_WEB_PAGE_DIR ${CMAKE_CURRENT_LIST_DIR}/page CACHE INTERNAL "The pages' templates")
set(FRAME_WEB_SOURCES ${CMAKE_BINARY_DIR}/pages-plain CACHE INTERNAL "The pages under plain names")
set(FRAME_WEB_SITE_DIR ${CMAKE_CURRENT_LIST_DIR}/site CACHE INTERNAL "The site step")

# The pages' security policy, sent by the pages' server and carried in every page as a <meta>,
# so that it holds under any server.
file(READ ${FRAME_WEB_PAGE_DIR}/page_policy.txt policy)
string(STRIP "${policy}" policy)
set(FRAME_WEB_POLICY "${policy}" CACHE INTERNAL "The pages' security policy")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FRAME_WEB_PAGE_DIR}/page_policy.txt)

# The fonts are Debian's fonts-liberation2, served as they come and also in the WOFF2
# container (Debian's woff2), the same font compressed, which browsers fetch first: it is
# about two thirds of the gzipped TrueType file. Browsers fetch neither where the machine has
# the face or one of the same metrics (frame.css).
find_program(WOFF2_COMPRESS woff2_compress REQUIRED)
file(MAKE_DIRECTORY ${FRAME_WEB_SOURCES}/fonts)
set(web_fonts "")
foreach(face Regular Bold Italic BoldItalic)
  set(ttf ${FRAME_WEB_SOURCES}/fonts/LiberationSans-${face}.ttf)
  configure_file(${FRAME_WEB_FONT_DIR}/LiberationSans-${face}.ttf ${ttf} COPYONLY)
  add_custom_command(OUTPUT ${FRAME_WEB_SOURCES}/fonts/LiberationSans-${face}.woff2
    COMMAND ${WOFF2_COMPRESS} ${ttf} > /dev/null DEPENDS ${ttf} VERBATIM)
  list(APPEND web_fonts ${FRAME_WEB_SOURCES}/fonts/LiberationSans-${face}.woff2)
endforeach()
add_custom_target(frame_web_fonts ALL DEPENDS ${web_fonts})
configure_file(${FRAME_WEB_FONT_LICENCE} ${FRAME_WEB_SOURCES}/fonts/LICENSE COPYONLY)
set_property(GLOBAL PROPERTY FRAME_WEB_STAGED ${web_fonts} ${FRAME_WEB_SOURCES}/fonts/LICENSE)
foreach(face Regular Bold Italic BoldItalic)
  set_property(GLOBAL APPEND PROPERTY FRAME_WEB_STAGED ${FRAME_WEB_SOURCES}/fonts/LiberationSans-${face}.ttf)
endforeach()
foreach(file frame.css service_worker.js page_start.js no_script.css)
  configure_file(${FRAME_WEB_PAGE_DIR}/${file} ${FRAME_WEB_SOURCES}/${file} COPYONLY)
  set_property(GLOBAL APPEND PROPERTY FRAME_WEB_STAGED ${FRAME_WEB_SOURCES}/${file})
endforeach()

# The icon of the tab and of the installed program, drawn from the desktop's 32 x 32 pixel map,
# each pixel a square (ImageMagick, without the dates it would write into the files).
find_program(IMAGEMAGICK_CONVERT NAMES convert-im6.q16 convert REQUIRED)
set(web_icons "")
foreach(size 32 192 512)
  set(icon ${FRAME_WEB_SOURCES}/icons/cinco-${size}.png)
  set(icon_map ${PROJECT_SOURCE_DIR}/frame/resources/icon-32x32-16colours.xpm)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FRAME_WEB_SOURCES}/icons
    COMMAND ${IMAGEMAGICK_CONVERT} ${icon_map} -filter point -resize ${size}x${size} -strip
            -define png:exclude-chunks=date,time ${icon}
    DEPENDS ${icon_map} VERBATIM)
  list(APPEND web_icons ${icon})
endforeach()
add_custom_target(frame_web_icons ALL DEPENDS ${web_icons})
set_property(GLOBAL APPEND PROPERTY FRAME_WEB_STAGED ${web_icons})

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
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${FRAME_WEB_SOURCES}/${name}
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
  set(PAGE_POLICY "${FRAME_WEB_POLICY}")
  frame_markup_escape("${description}" DESCRIPTION)
  frame_write_web_page(${name})
  string(REPLACE "\\" "\\\\" MANIFEST_DESCRIPTION "${description}")
  string(REPLACE "\"" "\\\"" MANIFEST_DESCRIPTION "${MANIFEST_DESCRIPTION}")
  configure_file(${FRAME_WEB_PAGE_DIR}/manifest.webmanifest.in
    ${FRAME_WEB_SOURCES}/${name}/manifest.webmanifest @ONLY)
  set_property(GLOBAL APPEND PROPERTY FRAME_WEB_STAGED ${FRAME_WEB_SOURCES}/${name}/manifest.webmanifest)
  set_property(GLOBAL APPEND PROPERTY FRAME_WEB_PROGRAMS ${name})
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
  set(PAGE_POLICY "${FRAME_WEB_POLICY}")
  configure_file(${FRAME_WEB_PAGE_DIR}/index.html.in ${FRAME_WEB_SOURCES}/index.html @ONLY)
  set_property(GLOBAL APPEND PROPERTY FRAME_WEB_STAGED ${FRAME_WEB_SOURCES}/index.html)
  frame_write_web_site()
endfunction()

# The served folder, written from the pages under plain names once every one of them is built
# (site/write_site.mjs), and again whenever one of them changes. The state file lists the
# files of the last two builds (the site step removes the files of the builds before them) and
# is written at every run: the site leaves a file it would write unchanged as it is.
function(frame_write_web_site)
  find_program(FRAME_NODE node REQUIRED)
  # Optional: without it the pages are compressed with gzip alone.
  find_program(FRAME_BROTLI brotli)
  set(brotli "")
  if(FRAME_BROTLI)
    set(brotli ${FRAME_BROTLI})
  endif()
  get_property(staged GLOBAL PROPERTY FRAME_WEB_STAGED)
  get_property(programs GLOBAL PROPERTY FRAME_WEB_PROGRAMS)
  set(state ${CMAKE_BINARY_DIR}/web_site_files.json)
  file(GLOB site_step ${FRAME_WEB_SITE_DIR}/*.mjs)
  add_custom_command(OUTPUT ${state}
    COMMAND ${FRAME_NODE} ${FRAME_WEB_SITE_DIR}/write_site.mjs ${FRAME_WEB_SOURCES} ${CINCO_WEB_PAGES}
            ${state} ${brotli}
    DEPENDS ${site_step} ${FRAME_WEB_PAGE_DIR}/page_policy.txt ${staged} ${programs}
            frame_web_fonts frame_web_icons
    COMMENT "Writing the site into ${CINCO_WEB_PAGES}" VERBATIM)
  add_custom_target(frame_web_site ALL DEPENDS ${state})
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
  set(page ${FRAME_WEB_SOURCES}/${name}/index.html)
  set(style ${FRAME_WEB_SOURCES}/${name}/window.css)
  add_custom_command(OUTPUT ${page} ${style}
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}_page_markup> ${template}
            ${page} ${style}
    DEPENDS ${name}_page_markup ${template} VERBATIM)
  add_custom_target(${name}_page ALL DEPENDS ${page} ${style})
  set_property(GLOBAL APPEND PROPERTY FRAME_WEB_STAGED ${page} ${style})
  add_dependencies(${name} ${name}_page)
endfunction()
