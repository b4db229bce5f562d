# The frame's rooms keep to themselves: the runtime includes only the standard library, the
# number libraries and itself; the shared core (frame/forms) only the standard library, the
# runtime and itself, no toolkit and no front end; neither front end includes the other. Every
# include of the frame's own files names them from the source root. Run as
# cmake -DSOURCE_DIR=<source root> -P frame_rooms.cmake; lists every include that breaks a rule.
set(standard "^<[a-z_]+>$")
set(rooms runtime forms qt web)
set(allowed_runtime "${standard}|^<(fast_float|dragonbox)/|^\"frame/runtime/")
set(allowed_forms "${standard}|^\"frame/(forms|runtime)/")
set(allowed_qt "^<|^\"frame/(forms|runtime|resources|qt)/")
set(allowed_web "^<|^\"frame/(forms|runtime|web)/")

set(broken "")
foreach(room IN LISTS rooms)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/frame/${room}/*.cpp
       ${SOURCE_DIR}/frame/${room}/*.hpp)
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
