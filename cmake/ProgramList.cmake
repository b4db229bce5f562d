# The one list of programs (CINCO_PROGRAMS) as C++, for the tests, fuzzers and benchmarks
# that go over every program:
#
# - program_list: "program_list.hpp", each program's name and the Spanish comment that its
#   frame_add_program gave, in the list's order; needs nothing of the frame.
# - program_forms: "program_forms.hpp", that and frame::programs::forEach(visit), which calls
#   visit(name, project) with each program's project description; links every NAME_form.
# - also in program_list, "program_executables.hpp": frame::programs::built, each program's
#   name and the path of its executable, and executableOf(name), for the tests that start it.
#
# Called once the programs' folders have been added (with the frame), so that their comments
# are known.

# A C++ string literal of the text.
function(frame_cpp_literal text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(frame_write_program_list)
  set(dir ${CMAKE_BINARY_DIR}/program_list)
  set(rows "")
  set(headers "")
  set(visits "")
  set(executables "")
  foreach(program IN LISTS CINCO_PROGRAMS)
    get_property(comment TARGET ${program} PROPERTY FRAME_COMMENT)
    frame_cpp_literal("${comment}" comment)
    string(APPEND rows "    {\"${program}\", ${comment}},\n")
    string(APPEND headers "#include \"${program}/form1.hpp\"\n")
    string(APPEND visits "    visit(std::string_view(\"${program}\"), ${program}::project);\n")
    string(APPEND executables "    {\"${program}\", \"$<TARGET_FILE:${program}>\"},\n")
  endforeach()
  list(LENGTH CINCO_PROGRAMS count)
  file(CONFIGURE OUTPUT ${dir}/program_list.hpp @ONLY CONTENT [[
// The programs of this build, in the order of CINCO_PROGRAMS; written by CMake.
#pragma once
#include <array>
#include <string_view>

namespace frame::programs {

struct Listed {
    std::string_view name;
    std::string_view comment;  // what it does, in a few Spanish words
};

inline constexpr std::array<Listed, @count@> listed{{
@rows@}};

}  // namespace frame::programs
]])
  file(CONFIGURE OUTPUT ${dir}/program_forms.hpp @ONLY CONTENT [[
// Every program's window and handlers, in the order of CINCO_PROGRAMS; written by CMake.
#pragma once
#include <string_view>

#include "program_list.hpp"
@headers@
namespace frame::programs {

// Calls visit(name, project) for each program, with its project description.
template <class Visit>
void forEach(Visit&& visit) {
@visits@}

}  // namespace frame::programs
]])
  string(CONFIGURE [[
// Where this build put each program's executable; written by CMake.
#pragma once
#include <stdexcept>
#include <string>

namespace frame::programs {

struct Built {
    const char* name;
    const char* executable;
};

inline constexpr Built built[] = {
@executables@};

inline std::string executableOf(const std::string& name) {
    for (const Built& program : built) {
        if (name == program.name) return program.executable;
    }
    throw std::out_of_range("no program is named " + name);
}

}  // namespace frame::programs
]] executables @ONLY)
  file(GENERATE OUTPUT ${dir}/program_executables.hpp CONTENT "${executables}")
  add_library(program_list INTERFACE)
  target_include_directories(program_list INTERFACE ${dir})
  list(TRANSFORM CINCO_PROGRAMS APPEND _form OUTPUT_VARIABLE forms)
  add_library(program_forms INTERFACE)
  target_link_libraries(program_forms INTERFACE program_list ${forms})
endfunction()
