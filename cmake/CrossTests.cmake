# GoogleTest from Debian's sources, built by the cross compiler of another architecture
# (cmake/toolchains/debian-cross.cmake), under the names find_package gives it on the desktop
# (GTest::gtest_main and the rest). Included by the top-level list in such a build.
if(CINCO_TESTS)
  block()
    set(BUILD_GMOCK ON)
    set(INSTALL_GTEST OFF)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endblock()
endif()
