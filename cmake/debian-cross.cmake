# SPDX-License-Identifier: MIT
# Cross-compiling for the Debian architecture DEB_HOST_ARCH (arm64, armhf,
# ppc64el, ...) with Debian's cross compiler, package g++-TRIPLET, whose
# programs run under qemu-user (package qemu-user). dpkg-architecture
# knows each architecture's GNU triplet and processor.
if(NOT DEB_HOST_ARCH)
  message(FATAL_ERROR "Set DEB_HOST_ARCH to a Debian architecture, for example -DDEB_HOST_ARCH=arm64")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DEB_HOST_ARCH)
foreach(variable GNU_TYPE GNU_CPU)
  execute_process(COMMAND dpkg-architecture -a${DEB_HOST_ARCH} -qDEB_HOST_${variable}
                  OUTPUT_VARIABLE ${variable} OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${GNU_CPU})
set(CMAKE_CXX_COMPILER ${GNU_TYPE}-g++)
# qemu names two processors otherwise than GNU does.
string(REGEX REPLACE "^i686$" "i386" qemu_cpu ${GNU_CPU})
string(REGEX REPLACE "^powerpc64le$" "ppc64le" qemu_cpu ${qemu_cpu})
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${qemu_cpu} -L /usr/${GNU_TYPE})
