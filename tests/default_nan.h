// SPDX-License-Identifier: MIT
// The NaN that inf - inf gives, as the table's r = 0 row prints it: each
// processor has its own default NaN, and the program passes it on as it
// is. The architectures measured so far have theirs here, as
// LJ_TABLE_DEFAULT_NAN, chosen by the compiler's predefined macros: the
// release reads it through the compiler of each program it ships. On any
// other architecture the row is what this processor gives for inf - inf
// when the test runs.

#ifndef LJ_TABLE_TESTS_DEFAULT_NAN_H
#define LJ_TABLE_TESTS_DEFAULT_NAN_H

#include <cmath>
#include <limits>
#include <string>

#if defined(__x86_64__) || defined(__i386__)
#define LJ_TABLE_DEFAULT_NAN "-nan" // sign bit set
#elif defined(__aarch64__) || defined(__arm__) || defined(__mips__) || defined(__powerpc__) || \
    defined(__s390x__) || (defined(__riscv) && __riscv_xlen == 64) || defined(__alpha__) ||     \
    defined(__hppa__) || defined(__sparc__)
#define LJ_TABLE_DEFAULT_NAN "nan" // sign bit clear
#endif

inline std::string default_nan_row()
{
#ifdef LJ_TABLE_DEFAULT_NAN
    return "\t0\t" LJ_TABLE_DEFAULT_NAN "\n";
#else
    // Through a volatile, so that the compiler cannot fold the subtraction
    // into a NaN of its own choosing.
    volatile double inf = std::numeric_limits<double>::infinity();
    return std::signbit(inf - inf) ? "\t0\t-nan\n" : "\t0\tnan\n";
#endif
}

#endif
