# The check of programs' namespaces (program_namespace.py) on a library of a program "fixture"
# that breaks the rule in four ways, each of which it has to name, and holds a stretch of
# passes and what the compiler adds for a static variable, which it must not name. Included by
# the programs' tests and by the builds for Debian's other architectures, whose compilers add
# functions of their own (cmake/toolchains/debian-cross.cmake).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(namespace_check ${CMAKE_CURRENT_LIST_DIR}/program_namespace.py)
add_library(namespace_fixture_form STATIC ${CMAKE_CURRENT_LIST_DIR}/namespace_fixture/fixture.cpp)
foreach(case "outside:outside\\(int\\)" "unnamed:\\(anonymous namespace\\)::hidden\\(int\\)"
             "frame:frame::helper\\(int\\)" "instance:int frame::repeat<fixture::repeated\\(int\\)::.*>\\(int, .*\\)")
  string(REPLACE ":" ";" case "${case}")
  list(POP_FRONT case name)
  list(JOIN case ":" expected)
  # The host's interpreter by its path: a target would run under a cross build's emulator.
  add_test(NAME program_namespace.fixture.${name} COMMAND ${Python3_EXECUTABLE} ${namespace_check}
           ${CMAKE_NM} $<TARGET_FILE:namespace_fixture_form> fixture)
  set_tests_properties(program_namespace.fixture.${name} PROPERTIES
    PASS_REGULAR_EXPRESSION "defined outside the namespace fixture: ${expected}\n"
    FAIL_REGULAR_EXPRESSION "runStretch|__x86")
endforeach()
# Where the compiler adds its own functions, the fixture must hold one, or the check's passing
# over them would be shown by nothing.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^i.86$")
  add_test(NAME program_namespace.fixture.compiler_added
           COMMAND ${CMAKE_NM} --defined-only $<TARGET_FILE:namespace_fixture_form>)
  set_tests_properties(program_namespace.fixture.compiler_added PROPERTIES
    PASS_REGULAR_EXPRESSION " __x86\\.get_pc_thunk\\.")
endif()
