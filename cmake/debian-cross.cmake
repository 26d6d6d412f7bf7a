# SPDX-License-Identifier: MIT
# Cross-compiling for the Debian architecture DEB_HOST_ARCH (arm64, armhf,
# ppc64el, ...) with Debian's cross compiler, package g++-TRIPLET.
# dpkg-architecture knows each architecture's GNU triplet and processor.
if(NOT DEB_HOST_ARCH)
  message(FATAL_ERROR "Set DEB_HOST_ARCH to a Debian architecture, for example -DDEB_HOST_ARCH=arm64")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DEB_HOST_ARCH)
find_program(LJ_TABLE_DPKG_ARCHITECTURE dpkg-architecture)
if(NOT LJ_TABLE_DPKG_ARCHITECTURE)
  message(FATAL_ERROR "A cross build needs dpkg-architecture, from Debian's dpkg-dev")
endif()
foreach(variable GNU_TYPE GNU_CPU)
  execute_process(COMMAND ${LJ_TABLE_DPKG_ARCHITECTURE} -a${DEB_HOST_ARCH} -qDEB_HOST_${variable}
                  OUTPUT_VARIABLE ${variable} OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    message(FATAL_ERROR "dpkg-architecture does not know ${DEB_HOST_ARCH}")
  endif()
endforeach()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${GNU_CPU})
# Debian's cross compiler for the architecture, unless a compiler is given
# (-DCMAKE_CXX_COMPILER, which debhelper passes from CXX, or a versioned
# one such as aarch64-linux-gnu-g++-14).
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER ${GNU_TYPE}-g++)
endif()
# The programs of the build run under qemu-user, when it is installed,
# which names some processors otherwise than GNU does. The libraries are
# those of the cross compiler (/usr/TRIPLET), or else the multiarch ones
# that a Debian cross build installs, where qemu looks next. Each run has
# a time limit (emulator.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/emulator.cmake)
string(REGEX REPLACE "^i686$" "i386" qemu_cpu ${GNU_CPU})
string(REGEX REPLACE "^powerpc" "ppc" qemu_cpu ${qemu_cpu})
find_program(LJ_TABLE_QEMU qemu-${qemu_cpu})
if(LJ_TABLE_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${lj_table_time_limit} ${LJ_TABLE_QEMU} -L /usr/${GNU_TYPE})
endif()
