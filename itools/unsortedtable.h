// Linear interpolation in a table whose x values need not be sorted.
#pragma once

// y at x from the two table points around x (the first or last two beyond
// the ends); 0 for n below 1, y[0] for n = 1.  Two points with the same x
// and different y give 1e100 (-1e100 for x below 0).
double Interpolate_Unsorted_Table(int n, const double x[], const double y[], double at);
