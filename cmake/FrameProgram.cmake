# frame_add_program(NAME SOURCES... COMMENT TEXT DESKTOP TEXTS...): the program in the folder
# NAME.
#
# SOURCES (the window description, variables and handlers) become the library NAME_form, which
# the tests link; the folder's main.cpp alone makes the executable NAME. COMMENT is the Spanish
# comment of the program's desktop entry: what it does, in a few words. DESKTOP are the other
# texts of its desktop entry, metainfo and manual pages (frame_add_desktop_files).
#
# The window description lies in description.cpp, as constant data: constexpr NAME::project,
# with its controls and bindings constexpr too. The build checks it as it compiles
# (frame_check_description), so that a program whose description is faulty does not build.
#
# Every function that SOURCES define lies in the namespace NAME (an unnamed namespace inside it
# is fine): in the page, long work suspends the functions on the stack at its checkpoints, and
# the page names the program's functions by that namespace (frame/web/web_page.cmake). A
# function outside it would be left out, and a long run through it would go wrong (in the
# pages the tests load, which carry emscripten's assertions, it stops at once); the test
# program_namespace.NAME fails naming it.
function(frame_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "COMMENT" "SOURCES;DESKTOP")
  if(NOT arg_SOURCES OR arg_COMMENT STREQUAL "" OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "frame_add_program(${name} SOURCES ... COMMENT \"...\")")
  endif()
  if(NOT "description.cpp" IN_LIST arg_SOURCES)
    message(FATAL_ERROR "frame_add_program(${name}): the description lies in description.cpp")
  endif()
  add_library(${name}_form STATIC ${arg_SOURCES})
  target_include_directories(${name}_form PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name}_form PUBLIC frame_${CINCO_FRONT_END})
  frame_check_description(${name})

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_form)
  set_property(TARGET ${name} PROPERTY FRAME_COMMENT "${arg_COMMENT}")
  if(CINCO_FRONT_END STREQUAL "web")
    # The program's page and its entry in the index (frame/web).
    frame_add_web_page(${name} "${arg_COMMENT}" ${arg_DESKTOP})
  else()
    # The version record, the icon, the desktop entry and the installation (frame/resources).
    frame_attach_resources(${name} "${arg_COMMENT}")
    frame_add_desktop_files(${name} ${arg_DESKTOP})
  endif()
endfunction()

# The check of NAME's description as it compiles: a file of its own compiles description.cpp
# once more with a static_assert of frame::checkDescription(NAME::project) (validate.hpp),
# which stops the build naming the first problem found. Nothing links it; the program's library
# waits for it. An optional second argument names the folder that holds NAME/ (by default the
# parent of the current source folder).
function(frame_check_description name)
  set(root ${CMAKE_CURRENT_SOURCE_DIR}/..)
  if(ARGC GREATER 1)
    set(root ${ARGV1})
  endif()
  set(check ${CMAKE_CURRENT_BINARY_DIR}/${name}_description_check.cpp)
  file(CONFIGURE OUTPUT ${check} CONTENT [=[
// Written by frame_add_program: the description of @name@, checked as it compiles.
#include "@name@/description.cpp"
#include "frame/forms/validate.hpp"

static_assert(frame::checkDescription(@name@::project));
]=] @ONLY)
  add_library(${name}_description_check OBJECT ${check})
  target_include_directories(${name}_description_check PRIVATE ${root})
  target_link_libraries(${name}_description_check PRIVATE frame_core)
  # Nothing of it runs, so it is built without the sanitizers: GCC's UndefinedBehaviorSanitizer
  # keeps the compiler from taking a function's address for other than null, which the check
  # of every binding's handler needs.
  target_compile_options(${name}_description_check PRIVATE -fno-sanitize=all)
  add_dependencies(${name}_form ${name}_description_check)
endfunction()
