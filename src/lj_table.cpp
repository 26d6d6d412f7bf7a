// lj_table: writes a table of the Lennard-Jones 12-6 pair energy
// U(r) = 4 epsilon ((sigma/r)^12 - (sigma/r)^6) to standard output,
// one row "\t r \t U \n" for each r = 0, 0.005, ..., 2.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

// Fast-math lets the compiler assume there are no NaNs or infinities and
// reorder products, so the r = 0 row (inf - inf) would be whatever the
// compiler makes of it: g++ -Ofast, given the powers as __builtin_powi,
// prints "inf" there instead of "-nan".
#if defined(__FAST_MATH__)
#error "lj_table must not be built with -ffast-math (nor -Ofast, which implies it): it changes the printed table"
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
