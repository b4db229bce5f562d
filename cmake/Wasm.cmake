# The WebAssembly build with emscripten's toolchain: its compile and link settings, and
# GoogleTest built with them, so that tests run under node. Included by the top-level list
# when the toolchain is emscripten's, whichever of the runtime's tests or the pages are built:
#
#   cmake --workflow --preset wasm
#   cmake --preset pages && cmake --build --preset pages

# C++ exceptions in emscripten's JavaScript form: the runtime's errors are exceptions that the
# frame's dispatch catches, and a page's long work yields to the browser through Asyncify
# (frame/web), which this toolchain's Binaryen cannot apply to code built with
# WebAssembly's own exception handling. The JavaScript form only costs where a call that may
# throw is made inside a try or a cleanup; a counting loop's stretch inlines its body and the
# value operations on doubles (frame/runtime), leaving calls that throw nothing, so that such a
# loop pays nearly nothing for it. Compiled and linked alike, so that the prebuilt C++
# libraries match.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# emcmake runs the programs under node with a flag that current node refuses; node runs them
# as they are (the presets name the toolchain file alone, and it finds node itself).
list(REMOVE_ITEM CMAKE_CROSSCOMPILING_EMULATOR --experimental-wasm-threads)

# Debian's emscripten finds its JavaScript parser (acorn) in Debian's node module folder,
# which another node on PATH does not search: every link is run with it in NODE_PATH.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env --modify NODE_PATH=path_list_prepend:/usr/share/nodejs)
endif()

# What a program run under node needs: the .wasm inside the .js (this emscripten cannot load
# it by path under current node), the host's files as they are (tests read files the desktop
# build wrote), and a heap that grows.
add_library(wasm_node_program INTERFACE)
target_link_options(wasm_node_program INTERFACE -sSINGLE_FILE=1 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)

# GoogleTest from Debian's sources, built with this toolchain; it names its targets as
# find_package does on the desktop (GTest::gtest_main and the rest). A test linked with it is a
# node program.
if(CINCO_TESTS)
  block()
    set(BUILD_GMOCK ON)
    set(INSTALL_GTEST OFF)
    set(gtest_disable_pthreads ON)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    target_link_libraries(gtest INTERFACE wasm_node_program)
  endblock()
endif()
