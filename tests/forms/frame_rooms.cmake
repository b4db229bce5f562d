# The frame's rooms keep to themselves: the runtime includes only the standard library, the
# number libraries and itself; the shared core (frame/forms) only the standard library, the
# runtime and itself, no toolkit and no front end; neither front end includes the other. A
# program's folder includes only the standard library, the shared core, the runtime and its
# own headers, so that it builds on every front end. Every include of the project's own files
# names them from the source root. Run as
# cmake -DSOURCE_DIR=<source root> -DPROGRAMS=<the list of programs> -P frame_rooms.cmake;
# lists every include that breaks a rule.
set(standard "^<[a-z_]+>$")
set(rooms runtime forms qt web)
set(allowed_runtime "${standard}|^<(fast_float|dragonbox)/|^\"frame/runtime/")
set(allowed_forms "${standard}|^\"frame/(forms|runtime)/")
set(allowed_qt "^<|^\"frame/(forms|runtime|resources|qt)/")
set(allowed_web "^<|^\"frame/(forms|runtime|web)/")

# The programs come separated by commas, which a test's command line keeps as one argument.
string(REPLACE "," ";" PROGRAMS "${PROGRAMS}")
foreach(program IN LISTS PROGRAMS)
  set(allowed_${program} "${standard}|^\"frame/(forms|runtime)/|^\"${program}/")
endforeach()

# Every include of the sources under FOLDER that its room's pattern refuses.
function(check_room folder room)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.cpp
       ${SOURCE_DIR}/${folder}/*.hpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]*[>\"]).*$" "\\1" target "${line}")
      if(NOT target MATCHES "${allowed_${room}}")
        string(APPEND broken "  ${source}: #include ${target}\n")
      endif()
    endforeach()
  endforeach()
  set(broken "${broken}" PARENT_SCOPE)
endfunction()

set(broken "")
foreach(room IN LISTS rooms)
  check_room(frame/${room} ${room})
endforeach()
foreach(program IN LISTS PROGRAMS)
  check_room(${program} ${program})
endforeach()
if(broken)
  message(FATAL_ERROR "Includes that reach outside their room:\n${broken}")
endif()
