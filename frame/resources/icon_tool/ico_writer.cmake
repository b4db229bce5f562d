# The icon tool's ICO writer as a library of its own, which needs no Qt: the tool links it, and
# so do the tests that hold its bytes on every architecture, also where there is no Qt to build
# the rest of the tool with (cmake/toolchains/debian-cross.cmake).
add_library(frame_ico_writer STATIC ${CMAKE_CURRENT_LIST_DIR}/ico_file.cpp)
target_include_directories(frame_ico_writer PUBLIC ${PROJECT_SOURCE_DIR})
