# SPDX-License-Identifier: MIT
# What the toolchain files share: a time limit on every program that runs
# through the emulator. A program that never ends there (qemu-sh4 spins
# in the C library's start-up) then fails the probe or the test that ran
# it, saying so, rather than holding up configure or CTest for good.
set(LJ_TABLE_EMULATOR_SECONDS 60 CACHE STRING "Seconds a program run through the emulator may take")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LJ_TABLE_EMULATOR_SECONDS)
set(lj_table_time_limit sh ${CMAKE_CURRENT_LIST_DIR}/time-limit.sh ${LJ_TABLE_EMULATOR_SECONDS})
