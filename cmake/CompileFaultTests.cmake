# frame_add_compile_fault_tests(NAME SOURCE FAULT...): a fixture that must not compile, and
# whose compiler must name its fault. Each FAULT is "number:text": the fixture is compiled with
# -DFAULT=number, and the test passes where the compiler's words hold the text; a fault with
# no text ("0:") is the fixture without a fault, which must compile.
function(frame_add_compile_fault_tests name source)
  foreach(fault IN LISTS ARGN)
    string(REPLACE ":" ";" fault "${fault}")
    list(GET fault 0 number)
    list(GET fault 1 named)
    add_test(NAME ${name}.fault${number}
             COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -I${PROJECT_SOURCE_DIR}
                     -DFAULT=${number} ${source})
    if(named)
      set_tests_properties(${name}.fault${number} PROPERTIES PASS_REGULAR_EXPRESSION "${named}")
    endif()
  endforeach()
endfunction()
