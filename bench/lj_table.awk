# SPDX-License-Identifier: MIT
# The table as a user could print it with awk alone, in one line: the same
# bytes as lj_table under mawk in the C locale (gawk stops at r = 0 with a
# division by zero instead). bench/run times it as  mawk '<the line below>'.
BEGIN { r = 0; for (i = 0; i <= 400; i++) { b = 0.3401 / r; b2 = b * b; b4 = b2 * b2; printf "\t%g\t%g\n", r, (b4 * (b4 * b4) - b2 * b4) * 3.914552; r = 0.005 + r } }
