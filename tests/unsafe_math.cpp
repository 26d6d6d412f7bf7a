// SPDX-License-Identifier: MIT
// A build given flags that would reassociate calc_U's arithmetic or
// shorten its constants (-funsafe-math-optimizations and kin, placed
// before the build's own options, as a user's CMAKE_CXX_FLAGS are) must
// still give the binary64 bits of calc_U.bits at every grid point.
// Without GoogleTest, so that each flag costs one small compile.
//   usage: unsafe_math_FLAG calc_U.bits

#define main lj_table_main
#include "lj_table.cpp"
#undef main

#include <cinttypes>
#include <cstdint>
#include <cstdlib>

int main(int argc, char** argv)
{
    std::FILE* pinned = argc == 2 ? std::fopen(argv[1], "r") : nullptr;
    if (!pinned) {
        std::fprintf(stderr, "usage: %s calc_U.bits\n", argv[0]);
        return 2;
    }
    int row, checked = 0, wrong = 0;
    char r_text[64];
    std::uint64_t want;
    while (std::fscanf(pinned, "%d %63s %" SCNx64, &row, r_text, &want) == 3) {
        double U = calc_U(std::strtod(r_text, nullptr));
        std::uint64_t got;
        std::memcpy(&got, &U, sizeof got);
        if (got != want) {
            std::printf("row %d: calc_U gives %016" PRIx64 ", binary64 %016" PRIx64 "\n", row, got,
                        want);
            wrong++;
        }
        checked++;
    }
    std::printf("%d of %d grid points give other bits\n", wrong, checked);
    return wrong == 0 && checked == 400 ? 0 : 1;
}
