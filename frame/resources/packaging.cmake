# What a desktop and a distribution show of each program besides its window: the desktop entry,
# the AppStream metainfo and the manual pages in English and Spanish, written from the texts
# that the program's folder gives and installed beside the executable.

# Software centres fetch the screenshots named in the metainfo, one <program>.png each (the
# pictures in docs/screenshots), from FRAME_SCREENSHOT_URL.

if(NOT CINCO_RELEASE_DATE MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
  message(FATAL_ERROR "CINCO_RELEASE_DATE is a date as YYYY-MM-DD, not '${CINCO_RELEASE_DATE}'")
endif()
set_property(GLOBAL PROPERTY FRAME_RELEASE_DATE "${CINCO_RELEASE_DATE}")

include(${PROJECT_SOURCE_DIR}/cmake/MarkupEscape.cmake)

# Roman text for a manual page: a backslash is printed by \e, a hyphen stays a hyphen.
function(frame_roff_escape text out)
  string(REPLACE "\\" "\\e" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# frame_add_desktop_files(NAME COMMENT_EN TEXT GENERIC_NAME TEXT GENERIC_NAME_ES TEXT
#                         KEYWORDS WORDS... KEYWORDS_ES WORDS... DESCRIPTION TEXT
#                         DESCRIPTION_ES TEXT)
# English first, Spanish second: COMMENT_EN is what the program does in a few words (the
# Spanish comment was given to frame_add_program), GENERIC_NAME the kind of program,
# KEYWORDS the words a menu search finds it by, DESCRIPTION a sentence or two for the
# software centre and the manual page.
function(frame_add_desktop_files name)
  set(texts COMMENT_EN GENERIC_NAME GENERIC_NAME_ES DESCRIPTION DESCRIPTION_ES)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "${texts}" "KEYWORDS;KEYWORDS_ES")
  get_target_property(comment_es ${name} FRAME_DESKTOP_COMMENT_ES)
  foreach(required IN LISTS texts ITEMS KEYWORDS KEYWORDS_ES)
    if("${arg_${required}}" STREQUAL "" OR arg_UNPARSED_ARGUMENTS)
      message(FATAL_ERROR "frame_add_desktop_files(${name}): ${required} is missing or "
        "something unknown was given: ${arg_UNPARSED_ARGUMENTS}")
    endif()
  endforeach()
  include(GNUInstallDirs)
  get_property(icon GLOBAL PROPERTY FRAME_ICON_NAME)
  get_property(prefix GLOBAL PROPERTY FRAME_DESKTOP_ID_PREFIX)
  get_property(release_date GLOBAL PROPERTY FRAME_RELEASE_DATE)
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/resources)
  set(id ${prefix}${name})
  # The name as menus show it: capitalised, the same in both languages.
  string(SUBSTRING ${name} 0 1 initial)
  string(TOUPPER ${initial} initial)
  string(SUBSTRING ${name} 1 -1 rest)
  set(display_name ${initial}${rest})
  list(JOIN arg_KEYWORDS ";" keywords)
  list(JOIN arg_KEYWORDS_ES ";" keywords_es)
  set(version ${PROJECT_VERSION})

  configure_file(${here}/program.desktop.in ${out}/${id}.desktop @ONLY)

  foreach(text comment_es arg_COMMENT_EN arg_DESCRIPTION arg_DESCRIPTION_ES)
    frame_markup_escape("${${text}}" xml_${text})
  endforeach()
  configure_file(${here}/program.metainfo.xml.in ${out}/${id}.metainfo.xml @ONLY)

  set(others ${CINCO_PROGRAMS})
  list(REMOVE_ITEM others ${name})
  list(TRANSFORM others PREPEND ".BR ")
  list(TRANSFORM others APPEND " (1),")
  list(JOIN others "\n" see_also)
  foreach(text comment_es arg_COMMENT_EN arg_DESCRIPTION arg_DESCRIPTION_ES)
    frame_roff_escape("${${text}}" roff_${text})
  endforeach()
  string(TOUPPER ${name} title)
  configure_file(${here}/program.1.in ${out}/man/${name}.1 @ONLY)
  configure_file(${here}/program.es.1.in ${out}/man/es/${name}.1 @ONLY)

  install(FILES ${out}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${out}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${out}/man/${name}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${out}/man/es/${name}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1)
endfunction()
