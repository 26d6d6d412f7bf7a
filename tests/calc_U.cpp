// The pair energy, called in-process. The test target compiles the
// program's own source with main renamed, so the function under test is
// the very one the program calls and src/ stays a single file.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

double calc_U(double r);

namespace {

constexpr double sigma = 0.3401;
constexpr double four_epsilon = 3.914552;

std::uint64_t bits(double x)
{
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

TEST(CalcU, IsExactlyZeroAtSigma)
{
    // sigma / sigma is exactly 1, so both powers are exactly 1.
    EXPECT_EQ(bits(calc_U(sigma)), bits(0.0));
}

TEST(CalcU, IsNegativeNaNAtZeroSeparation)
{
    // inf - inf: x86-64 hands back the NaN with its sign bit set.
    for (double r : {0.0, -0.0}) {
        double U = calc_U(r);
        EXPECT_TRUE(std::isnan(U)) << "r = " << r;
        EXPECT_TRUE(std::signbit(U)) << "r = " << r;
    }
}

TEST(CalcU, IsEvenInR)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double r : {1e-60, 1e-30, 0.005, 0.1, 0.3401, 0.38, 1.0, 1.995, 2.0, 1e3, 1e300, inf}) {
        EXPECT_EQ(bits(calc_U(-r)), bits(calc_U(r))) << "r = " << r;
    }
}

TEST(CalcU, IsRepulsiveInsideSigmaAndAttractiveOutside)
{
    for (double r : {0.005, 0.1, 0.3, 0.34, std::nextafter(sigma, 0.0)})
        EXPECT_GT(calc_U(r), 0.0) << "r = " << r;
    for (double r : {std::nextafter(sigma, 1.0), 0.345, 0.38, 1.0, 2.0, 1e3})
        EXPECT_LT(calc_U(r), 0.0) << "r = " << r;
}

TEST(CalcU, HasItsMinimumOfMinusEpsilonAtTheSixthRootOfTwoSigma)
{
    const double r_min = std::pow(2.0, 1.0 / 6.0) * sigma;
    const double U_min = calc_U(r_min);
    const double epsilon = four_epsilon / 4;
    EXPECT_NEAR(U_min, -epsilon, 4 * std::numeric_limits<double>::epsilon() * epsilon);
    EXPECT_LT(U_min, calc_U(r_min * (1 - 1e-3)));
    EXPECT_LT(U_min, calc_U(r_min * (1 + 1e-3)));
}

TEST(CalcU, FollowsIeeeAtTheExtremes)
{
    const double inf = std::numeric_limits<double>::infinity();
    // b^12 overflows while b^6 stays finite.
    EXPECT_EQ(calc_U(sigma * 1e-30), inf);
    // Both powers overflow: inf - inf again.
    EXPECT_TRUE(std::isnan(calc_U(sigma * 1e-60)));
    // Far away the energy is a tiny negative number ...
    EXPECT_LT(calc_U(1e20), 0.0);
    // ... until both powers underflow and it is +0.
    EXPECT_EQ(bits(calc_U(1e300)), bits(0.0));
    EXPECT_EQ(bits(calc_U(inf)), bits(0.0));
}

} // namespace
