# Debian's cross compiler for another of its architectures, named by CINCO_TARGET (i386, s390x
# or arm64; the presets arches-* set it). Its executables are linked statically, so that they
# run without the target's libraries: i386's on this processor itself, with its x87 as Debian's
# i386 baseline has it (the compiler's own defaults: i686, no SSE), the others under Debian's
# qemu-user-static, which the tests are run through.
set(CMAKE_SYSTEM_NAME Linux)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CINCO_TARGET)
if(CINCO_TARGET STREQUAL "i386")
  set(triplet i686-linux-gnu)
  set(CMAKE_SYSTEM_PROCESSOR i686)
elseif(CINCO_TARGET STREQUAL "s390x")
  set(triplet s390x-linux-gnu)
  set(CMAKE_SYSTEM_PROCESSOR s390x)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x-static)
elseif(CINCO_TARGET STREQUAL "arm64")
  set(triplet aarch64-linux-gnu)
  set(CMAKE_SYSTEM_PROCESSOR aarch64)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
else()
  message(FATAL_ERROR "CINCO_TARGET must be i386, s390x or arm64, not '${CINCO_TARGET}'")
endif()
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# Libraries and headers of the target only; the host's programs and its header-only number
# libraries are found by cmake/NumberLibraries.cmake itself.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
