# frame_add_program(NAME): the program in the folder NAME, from its own sources.
#
# Everything but main.cpp becomes the library NAME_form (the window description, variables and
# handlers), which the tests link; main.cpp alone makes the executable NAME.
function(frame_add_program name)
  file(GLOB form_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(REMOVE_ITEM form_sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  add_library(${name}_form STATIC ${form_sources})
  target_include_directories(${name}_form PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name}_form PUBLIC frame_forms)

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_form)
  # The version record, the icon and the installation (frame/resources).
  frame_attach_resources(${name})
endfunction()
