// SPDX-License-Identifier: MIT
// lj_table: writes a table of the Lennard-Jones 12-6 pair energy
// U(r) = 4 epsilon ((sigma/r)^12 - (sigma/r)^6) to standard output,
// one row "\t r \t U \n" for each r = 0, 0.005, ..., 2.

#include <cerrno>
#include <cfloat>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

#ifdef _WIN32
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <winerror.h>
#endif

// The table is defined by IEEE 754 binary64 arithmetic, every operation
// rounded on its own to nearest; this is the one place that says what
// gives that up and how the build keeps it.
// - Fast-math and finite-math-only let the compiler assume there are no
//   NaNs or infinities, so the r = 0 row (inf - inf) becomes whatever the
//   compiler makes of it (g++ -Ofast, given the powers as __builtin_powi,
//   prints "inf" there). Refused below.
// - Unsafe math optimisations (-funsafe-math-optimizations, or
//   -fassociative-math with -fno-signed-zeros -fno-trapping-math)
//   reassociate the powers and change the bits of U at about half the
//   grid points; g++'s -fsingle-precision-constant changes them at all.
//   The build's own options, which come after any the user gives, turn
//   them off, since clang++ does not announce them to the source; g++ 12
//   and later do, and are refused below when they reach the source.
// - A fused multiply-add rounds b4 * (b4 * b4) - p6 once instead of twice:
//   the build's options turn contraction off.
// - An evaluation method other than 0 keeps intermediate results in
//   extended precision and rounds them twice. On 32-bit x86 the build
//   uses SSE2 instead of the x87 unit. m68k's unit always does so: set to
//   double precision, with every variable stored (-ffloat-store), it gives
//   the 400 grid values, but not binary64's subnormal results, whose
//   exponent range it exceeds; software floating point gives binary64 but
//   not the C library's calling convention. Refused below.
#if defined(__FAST_MATH__)
#error "lj_table must not be built with -ffast-math (nor -Ofast, which implies it): it changes the printed table"
#endif
#if __FINITE_MATH_ONLY__
#error "lj_table must not be built with -ffinite-math-only: the r = 0 row is a NaN"
#endif
#if defined(__ASSOCIATIVE_MATH__) || defined(__RECIPROCAL_MATH__)
#error "lj_table must not be built with -funsafe-math-optimizations (nor -fassociative-math or -freciprocal-math): they change calc_U's bits"
#endif
#if FLT_EVAL_METHOD != 0
#if defined(__i386__)
#error "lj_table needs binary64 arithmetic without excess precision (FLT_EVAL_METHOD 0): on 32-bit x86 build with -msse2 -mfpmath=sse"
#elif defined(__m68k__)
#error "lj_table needs binary64 arithmetic without excess precision (FLT_EVAL_METHOD 0), which m68k's floating-point unit does not give: it rounds every result to extended precision and range"
#else
#error "lj_table needs binary64 arithmetic without excess precision (FLT_EVAL_METHOD 0), which this processor does not give"
#endif
#endif

double calc_U(double r)
{
    double b = 0.3401 / r; // sigma: the separation where U is zero

    // b^12 and b^6 by squaring, in the order the compiler runtime's
    // integer power uses, written out so that every compiler and every
    // optimisation level multiplies the same way.
    double b2 = b * b;
    double b4 = b2 * b2;
    double p12 = b4 * (b4 * b4);
    double p6 = b2 * b4;

    return (p12 - p6) * 3.914552; // 4 epsilon: four times the well depth
}

int main()
{
#ifdef _WIN32
    // Windows opens the standard streams in text mode, which writes every
    // "\n" as CR LF; the table's rows end in a line feed alone.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
#ifdef SIGXFSZ
    // A write past a file size limit (ulimit -f) raises SIGXFSZ, which
    // would end the program at once and without a word; ignored, the write
    // fails with EFBIG and is reported like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    double r = 0.0;
    for (int i = 0; i <= 400; i++) {
        double U = calc_U(r);
        std::cout << "\t" << r << "\t";
#ifdef _WIN32
        // MinGW-w64's formatting drops a NaN's sign, which glibc prints
        // ("-nan"); written out, the row is the same on both.
        if (std::isnan(U) && std::signbit(U)) {
            std::cout << "-";
            U = -U;
        }
#endif
        std::cout << U << "\n";
        r = 0.005 + r; // a running sum: r drifts from i * 0.005, below the digits printed

        // A write that the C stream makes of its own accord, as on a
        // terminal, which it buffers by line, fails into its error flag
        // alone: std::cout's state and a later flush do not show it. Once
        // it has failed, the rest of the table cannot follow.
        if (std::ferror(stdout))
            break;
    }

    // A full disk, a closed descriptor or a terminal that has hung up must
    // not pass for success; errno is the failed write's.
    if (!std::cout.flush() || std::ferror(stdout)) {
#ifdef _WIN32
        // A reader that has gone: Windows has no SIGPIPE, which ends the
        // program quietly on Linux, and its C library calls this EINVAL,
        // keeping the system's own error of the failed write aside. The
        // table was not all written, so the status still says so.
        if (_doserrno == ERROR_BROKEN_PIPE || _doserrno == ERROR_NO_DATA ||
            _doserrno == ERROR_PIPE_NOT_CONNECTED)
            return 1;
#endif
        std::fprintf(stderr, "lj_table: write error: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
