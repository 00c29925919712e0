// The standard diameters of reinforcing bars in metres (18 and 22 mm are
// not among them).  The table writer prints bar cells from it; the bar
// arithmetic of the widgets computes with it.
#pragma once

enum { BAR_DIAMETER_COUNT = 10 };

inline constexpr double Bar_Diameters[BAR_DIAMETER_COUNT] = {
    0.006, 0.008, 0.010, 0.012, 0.014, 0.016, 0.020, 0.025, 0.028, 0.032};
