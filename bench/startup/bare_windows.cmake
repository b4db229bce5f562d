# The bare twins of the programs' windows (bare_windows.hpp) written from their descriptions as
# the build goes, for the bare Qt program of the start-up benchmark and the test that holds each
# twin to its description. Only the writer links the programs; the header it writes is plain
# data that includes nothing of the frame.
add_executable(write_bare_windows ${CMAKE_CURRENT_LIST_DIR}/write_bare_windows.cpp)
target_link_libraries(write_bare_windows PRIVATE program_forms)
set(bare_windows_dir ${CMAKE_BINARY_DIR}/bare_windows)
# The writer only reads constant data; a leak report of the toolkit's start would fail the
# build, not a test.
add_custom_command(OUTPUT ${bare_windows_dir}/bare_windows.hpp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${bare_windows_dir}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:write_bare_windows> ${bare_windows_dir}/bare_windows.hpp
  DEPENDS write_bare_windows
  COMMENT "Writing the bare twins of the windows"
  VERBATIM)
add_custom_target(bare_windows_header DEPENDS ${bare_windows_dir}/bare_windows.hpp)

# TARGET includes "bare_windows.hpp", written before TARGET compiles.
function(frame_use_bare_windows target)
  target_include_directories(${target} PRIVATE ${bare_windows_dir} ${PROJECT_SOURCE_DIR})
  add_dependencies(${target} bare_windows_header)
endfunction()
