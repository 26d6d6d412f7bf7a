# SPDX-License-Identifier: MIT
# Draws the well of the Lennard-Jones table that lj_table prints.
# Redraw with:  build/release/lj_table | gnuplot docs/potential.gp > docs/potential.png

sigma = 0.3401
epsilon = 3.914552 / 4
r_min = 2**(1.0/6) * sigma

set terminal pngcairo size 800,500 font "DejaVu Sans,11"
set title "Lennard-Jones 12-6 pair energy, U(r) = 4ε ((σ/r)^{12} − (σ/r)^6)"
set xlabel "separation r, in the unit σ = 0.3401 is given in (a distance, not r/σ)"
set ylabel "pair energy U, in the unit 4ε = 3.914552 is given in"
set xrange [0.3:2]
set yrange [-1.5:3]
set grid
set key off

set arrow from 0.3, 0 to 2, 0 nohead dashtype 2 linecolor "gray40"
set arrow from r_min, -epsilon to r_min, -1.5 nohead dashtype 3 linecolor "gray40"
set label sprintf("σ = %g, where U = 0", sigma) at sigma, 0 offset 1.2, 0.9
set label sprintf("minimum: U = −ε = −%g at r = 2^{1/6}σ ≈ %.5f", epsilon, r_min) \
    at r_min, -epsilon offset 1.2, -1.3

# Columns: an empty field before the first tab, then r, then U.
set datafile separator "\t"
plot "/dev/stdin" using 2:3 with lines linewidth 2 linecolor "dark-blue", \
     "+" using (sigma):(0) every ::0::0 with points pointtype 7 pointsize 1.3 linecolor "dark-red", \
     "+" using (r_min):(-epsilon) every ::0::0 with points pointtype 7 pointsize 1.3 linecolor "dark-red"
