// SPDX-License-Identifier: MIT
// The pair energy, called in-process. The test includes the program's own
// source with its main renamed, so the function under test is the very one
// the program calls, declared where the program declares it.

#define main lj_table_main
#include "lj_table.cpp"
#undef main

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "default_nan.h"

static_assert(std::is_same_v<decltype(calc_U), double(double)>,
              "calc_U takes and returns a binary64 value");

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

TEST(CalcU, IsTheProcessorsNaNAtZeroSeparation)
{
    // inf - inf: the processor's default NaN, passed on unchanged. The
    // separation goes through a volatile so that the subtraction happens
    // at run time: a compiler folding it may pick a NaN of its own sign.
    const bool negative = default_nan_row()[3] == '-';
    for (volatile double r : {0.0, -0.0}) {
        double U = calc_U(r);
        EXPECT_TRUE(std::isnan(U)) << "r = " << r;
        EXPECT_EQ(std::signbit(U), negative) << "r = " << r;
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

TEST(CalcU, RoundsEveryOperationToBinary64)
{
    // Every finite grid point, against the bits binary64 gives there
    // (derive.py); src/lj_table.cpp says what would change them.
    std::ifstream pinned(PINNED_BITS);
    ASSERT_TRUE(pinned) << PINNED_BITS;
    int row, checked = 0;
    std::string r_text, U_text;
    while (pinned >> row >> r_text >> U_text) {
        const double r = std::strtod(r_text.c_str(), nullptr);
        const std::uint64_t want = std::stoull(U_text, nullptr, 16);
        EXPECT_EQ(bits(calc_U(r)), want) << "row " << row << ", r = " << r_text << std::hex
                                         << ": calc_U gives 0x" << bits(calc_U(r));
        checked++;
    }
    EXPECT_EQ(checked, 400);
}

} // namespace
