# fast_float and Dragonbox, the two header-only libraries under the runtime's number texts, as
# the target number_libraries. Found among the host's packages in every build, also in the
# architecture's own folders, which a cross build does not search by itself.
file(GLOB host_package_folders /usr/lib/*/cmake)
find_package(FastFloat 3.9 CONFIG REQUIRED NO_CMAKE_FIND_ROOT_PATH PATHS ${host_package_folders})
find_package(dragonbox 1.1 CONFIG REQUIRED NO_CMAKE_FIND_ROOT_PATH PATHS ${host_package_folders})
add_library(number_libraries INTERFACE)
if(NOT EMSCRIPTEN)
  target_link_libraries(number_libraries INTERFACE FastFloat::fast_float dragonbox::dragonbox)
  return()
endif()
# The host's include folder also holds its C library's headers, which must not reach a
# WebAssembly build: only the two libraries' own folders are linked into one of the build's.
get_target_property(fast_float_include FastFloat::fast_float INTERFACE_INCLUDE_DIRECTORIES)
get_target_property(dragonbox_include dragonbox::dragonbox INTERFACE_INCLUDE_DIRECTORIES)
set(number_include ${CMAKE_BINARY_DIR}/number_libraries/include)
file(MAKE_DIRECTORY ${number_include})
file(CREATE_LINK ${fast_float_include}/fast_float ${number_include}/fast_float SYMBOLIC)
file(CREATE_LINK ${dragonbox_include}/dragonbox ${number_include}/dragonbox SYMBOLIC)
target_include_directories(number_libraries SYSTEM INTERFACE ${number_include})
