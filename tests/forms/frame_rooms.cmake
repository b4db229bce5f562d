# The frame's rooms keep to themselves: the runtime includes only the standard library, the
# number libraries and itself; the shared core (frame/forms) only the standard library, the
# runtime and itself, no toolkit and no front end; neither front end includes the other. In the
# desktop front end, the widgets at its top do not reach start-up (frame/qt/startup), and
# start-up and accessibility (frame/qt/accessibility) do not reach each other. A
# program includes only the standard library, the core, the runtime and its own headers. Every
# include of the project's own files names them from the source root. Run as
# cmake -DSOURCE_DIR=<source root> -DPROGRAMS=<the programs, separated by commas>
# -P frame_rooms.cmake; lists every include that breaks a rule.
# The programs come separated by commas, which a test's command line keeps as one argument.
string(REPLACE "," ";" PROGRAMS "${PROGRAMS}")
set(standard "^<[a-z_]+>$")
set(qt_rooms "frame/qt/startup" "frame/qt/accessibility")
set(rooms frame/runtime frame/forms frame/qt frame/web ${qt_rooms} ${PROGRAMS})
set(allowed_frame/runtime "${standard}|^<(fast_float|dragonbox)/|^\"frame/runtime/")
set(allowed_frame/forms "${standard}|^\"frame/(forms|runtime)/")
set(allowed_frame/qt "^<|^\"frame/(forms|runtime|resources)/|^\"frame/qt/(accessibility/)?[a-z_]+\\.hpp\"")
set(allowed_frame/qt/startup "^<|^\"frame/(forms|runtime|resources)/|^\"frame/qt/(startup/)?[a-z_]+\\.hpp\"")
set(allowed_frame/qt/accessibility "^<|^\"frame/(forms|runtime)/|^\"frame/qt/(accessibility/)?[a-z_]+\\.hpp\"")
set(allowed_frame/web "^<|^\"frame/(forms|runtime|web)/")

# A file belongs to the innermost room that holds it.
function(files_of room out)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${room}/*.cpp
       ${SOURCE_DIR}/${room}/*.hpp)
  if(room STREQUAL "frame/qt")
    list(FILTER sources EXCLUDE REGEX "^frame/qt/(startup|accessibility)/")
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

set(broken "")
foreach(room IN LISTS rooms)
  if(NOT DEFINED allowed_${room})
    set(allowed_${room} "${standard}|^\"frame/(forms|runtime)/|^\"${room}/")
  endif()
  files_of(${room} sources)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]*[>\"]).*$" "\\1" target "${line}")
      if(NOT target MATCHES "${allowed_${room}}")
        string(APPEND broken "  ${source}: #include ${target}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(broken)
  message(FATAL_ERROR "Includes that reach outside their room:\n${broken}")
endif()
