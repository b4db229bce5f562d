# What the executables carry, built for another of Debian's architectures, where the frame's Qt
# is not to be had (cmake/toolchains/debian-cross.cmake): the ICO writer's bytes, held by
# ico_layout_test, and a version record in its section, which the host's readelf prints from
# the target's executable as it does on the desktop. On s390x, big-endian, both must come out
# as on the desktop, and the executable must be big-endian indeed.
include(${PROJECT_SOURCE_DIR}/frame/resources/icon_tool/ico_writer.cmake)
add_executable(ico_layout_test ${CMAKE_CURRENT_LIST_DIR}/ico_layout_test.cpp)
target_link_libraries(ico_layout_test PRIVATE frame_ico_writer GTest::gtest_main)
gtest_discover_tests(ico_layout_test DISCOVERY_TIMEOUT 60)

# The section's name, as frame/resources/CMakeLists.txt gives it to the programs.
set(section .frame_version)
set(record ${CMAKE_CURRENT_BINARY_DIR}/version_record)
add_custom_command(
  OUTPUT ${record}/cincoval_version.cpp
  COMMAND ${CMAKE_COMMAND} -DNAME=cincoval -DSECTION=${section} -DPROJECT_VERSION=${PROJECT_VERSION}
    -DICON=cinco.ico -DCPP_FILE=${record}/cincoval_version.cpp -DRC_FILE=${record}/cincoval.rc
    -P ${PROJECT_SOURCE_DIR}/frame/resources/write_version_record.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/frame/resources/write_version_record.cmake
    ${PROJECT_SOURCE_DIR}/frame/resources/version_record.cmake
  VERBATIM)
add_executable(version_record_carrier ${CMAKE_CURRENT_LIST_DIR}/version_record_carrier.cpp
  ${record}/cincoval_version.cpp)
find_program(READELF readelf REQUIRED)
add_test(NAME version_record.section
  COMMAND ${READELF} -p ${section} $<TARGET_FILE:version_record_carrier>)
set_tests_properties(version_record.section PROPERTIES PASS_REGULAR_EXPRESSION
  "ProductName=cincoval\n.*FileVersion=1\\.00\n.*ProductVersion=1\\.00\n.*InternalName=cincoval\n.*OriginalFilename=cincoval\\.exe\n.*FixedFileVersion=1\\.0\\.0\\.0\n.*FixedProductVersion=1\\.0\\.0\\.0\n.*FileFlags=0x0\n.*FileOS=0x4 VOS__WINDOWS32\n.*FileType=0x1 VFT_APP\n.*StringBlock=040904B0\n.*Translation=0x0409 1200\n")
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "s390x")
  add_test(NAME version_record.big_endian
    COMMAND ${READELF} --file-header $<TARGET_FILE:version_record_carrier>)
  set_tests_properties(version_record.big_endian PROPERTIES
    PASS_REGULAR_EXPRESSION "Data: +2's complement, big endian")
endif()
