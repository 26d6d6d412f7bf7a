// SPDX-License-Identifier: MIT
// The NaN that inf - inf gives, as the table's r = 0 row prints it: each
// processor has its own default NaN, and the program passes it on as it
// is. One line for each architecture the suite is run on; a new one must
// be measured and added here, never guessed.

#ifndef LJ_TABLE_TESTS_DEFAULT_NAN_H
#define LJ_TABLE_TESTS_DEFAULT_NAN_H

#if defined(__x86_64__) || defined(__i386__)
inline constexpr char default_nan_row[] = "\t0\t-nan\n"; // sign bit set
#elif defined(__aarch64__) || defined(__s390x__) || (defined(__riscv) && __riscv_xlen == 64)
inline constexpr char default_nan_row[] = "\t0\tnan\n"; // sign bit clear
#else
#error "the r = 0 row of this architecture is not known: run lj_table here and add its row above"
#endif

#endif
