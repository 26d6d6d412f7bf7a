# SPDX-License-Identifier: MIT
# Cross-compiling for Windows on x86-64 or 32-bit x86 (LJ_TABLE_WINDOWS_CPU
# x86_64 or i686) with Debian's MinGW-w64, package g++-mingw-w64-x86-64-posix
# or g++-mingw-w64-i686-posix; or with clang++ (-DCMAKE_CXX_COMPILER=clang++),
# which uses that package's C++ library.
if(NOT LJ_TABLE_WINDOWS_CPU MATCHES "^(x86_64|i686)$")
  message(FATAL_ERROR "Set LJ_TABLE_WINDOWS_CPU to x86_64 or i686")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LJ_TABLE_WINDOWS_CPU)
set(triplet ${LJ_TABLE_WINDOWS_CPU}-w64-mingw32)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${LJ_TABLE_WINDOWS_CPU})
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The POSIX-threads flavour, whose C++ library has std::thread. The C
# compiler is the one of the same kind (GoogleTest enables C).
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
endif()
if(NOT CMAKE_CXX_COMPILER MATCHES "clang")
  set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
else()
  set(CMAKE_C_COMPILER clang)
  set(CMAKE_C_COMPILER_TARGET ${triplet})
  # clang does not find Debian's MinGW-w64 g++ by itself: its folder is
  # named for the threads flavour (12-posix), not for a version alone.
  file(GLOB gcc_folders /usr/lib/gcc/${triplet}/*-posix)
  if(NOT gcc_folders)
    string(REPLACE "_" "-" package g++-mingw-w64-${LJ_TABLE_WINDOWS_CPU}-posix)
    message(FATAL_ERROR "clang++ for Windows needs MinGW-w64's C++ library, from Debian's ${package}")
  endif()
  list(SORT gcc_folders COMPARE NATURAL ORDER DESCENDING)
  list(GET gcc_folders 0 gcc_folder)
  set(CMAKE_CXX_COMPILER_TARGET ${triplet})
  set(CMAKE_SYSROOT /usr/${triplet})
  set(CMAKE_CXX_FLAGS_INIT "-isystem ${gcc_folder}/include/c++ -isystem ${gcc_folder}/include/c++/${triplet}")
  # The C++ and gcc libraries of that folder need winpthreads, which
  # -pthread makes clang link after them.
  set(clang_link_flags "-L${gcc_folder} -pthread ")
endif()
# A program without the time it was linked at, so that a build gives the
# same bytes whenever it runs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "${clang_link_flags}-Wl,--no-insert-timestamp")

# The programs of the build run under wine, when it is installed (and, for
# i686, its 32-bit half, Debian's wine32:i386), each with a time limit
# (emulator.cmake). Nothing of wine's own may reach standard error, which
# the tests read: not its diagnostics, nor the display drivers', which no
# console program needs (wine 10's Wayland driver, for one, complains
# without XDG_RUNTIME_DIR whatever WINEDEBUG says).
include(${CMAKE_CURRENT_LIST_DIR}/emulator.cmake)
find_program(LJ_TABLE_WINE wine)
if(LJ_TABLE_WINDOWS_CPU STREQUAL i686)
  find_program(LJ_TABLE_WINE32_LOADER wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
  if(NOT LJ_TABLE_WINE32_LOADER)
    set(LJ_TABLE_WINE "")
  endif()
endif()
if(LJ_TABLE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env WINEDEBUG=-all
      "WINEDLLOVERRIDES=winewayland.drv,winex11.drv=d" ${lj_table_time_limit} ${LJ_TABLE_WINE})
endif()
