// SPDX-License-Identifier: MIT
// lj_table: writes a table of the Lennard-Jones 12-6 pair energy
// U(r) = 4 epsilon ((sigma/r)^12 - (sigma/r)^6) to standard output,
// one row "\t r \t U \n" for each r = 0, 0.005, ..., 2.

#include <cerrno>
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <iostream>

// The table is defined by binary64 arithmetic, every operation rounded on
// its own. Builds that give that up are refused rather than left to print
// other digits or another NaN row:
// - fast-math and finite-math-only let the compiler assume there are no
//   NaNs or infinities, so the r = 0 row (inf - inf) becomes whatever the
//   compiler makes of it (g++ -Ofast, given the powers as __builtin_powi,
//   prints "inf" there);
// - unsafe math optimisations reassociate the powers and change the bits
//   of U at about half the grid points;
// - an evaluation method other than 0 (the x87 unit of 32-bit x86) keeps
//   intermediate results in extended precision and rounds them twice.
// The build also switches off fused multiply-add and, since clang++ does
// not announce them, the unsafe optimisations.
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
#error "lj_table needs binary64 arithmetic without excess precision (FLT_EVAL_METHOD 0): on 32-bit x86 build with -msse2 -mfpmath=sse"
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
    double r = 0.0;
    for (int i = 0; i <= 400; i++) {
        double U = calc_U(r);
        std::cout << "\t" << r << "\t" << U << "\n";
        r = 0.005 + r; // a running sum, so r drifts a few ulps from i * 0.005
    }

    // A full disk or a closed descriptor must not pass for success.
    if (!std::cout.flush()) {
        std::fprintf(stderr, "lj_table: write error: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
