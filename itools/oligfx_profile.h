// Value profiles in the print-list graphic: a row of values (stresses,
// forces, utilisations along a height) drawn into a box as a filled outline
// whose ordinates run across the box while the stations run along its y
// direction, with the base or zero line, a value axis with ticks and
// numbered labels at rounded steps, the axis label along the base line and
// an optional title below.
//
// Both calls draw into the open graphic block as one group and return 1,
// or return 0 and write nothing when n is outside 2 .. 100, a value is not
// finite, the position range, the box's free width or its height (after the
// title's room) is below 0.1 units.  The box: x from x1 + h - 0.04 to x2,
// y from y1 (raised by 1.3 h for a title) to y2.  Constant values make
// values[0] and values[n - 1] of the caller's array 0, so that the outline
// starts and ends on the base line.
#pragma once

enum { OLI_PROFILE_MAX_STATIONS = 100 };

// Station i at y1 + positions[i] (y2 - y1) / (largest - smallest position);
// the positions start at 0.
int Draw_OLI_Value_Profile(double x1, double y1, double x2, double y2, const double positions[],
                           double values[], int n, const char* axis_label, const char* title,
                           double h);
// The stations evenly from y1 to y2, for a profile from position a to b;
// lines and labels placed by the box rather than by the outline.
int Draw_OLI_Value_Profile_Even(double x1, double y1, double x2, double y2, double a, double b,
                                double values[], int n, const char* axis_label, const char* title,
                                double h);
