// Hatched bands of the print-list graphic: the band of width w beside a
// line (the ground below a support, the section of a wall), filled with a
// hatch pattern in the print list and hatched by lines of its own in the
// plot file, which has no pattern of the print list.
#pragma once

// Sides, for a line drawn from left to right: 0 and 2 below, 1 and 3 above;
// for a line drawn upwards: 0 and 3 left, 1 and 2 right.  On a sloped line
// sides 2 and 3 lie right and left of its direction, sides 0 and 1 as on
// the nearer of a horizontal or vertical line; the far edge lies at the
// width w, perpendicular to the line.  A side outside 0 .. 3 draws
// nothing; a band of width 0 writes no plot hatch lines.
void Draw_OLI_Hatched_Band(double x1, double y1, double x2, double y2, double w, int side);
