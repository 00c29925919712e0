// Charts in the print list: an x-y chart frame whose graphic block stays
// open for the caller's curves, and a small curve graphic written as one
// whole block.
//
// The chart frame: Init_OLI_Chart fills the record with defaults, the caller
// sets ranges, steps and labels, Begin_OLI_Chart opens a "#SHOWGRAFIC" block
// whose window and scales follow from the record and draws the axes (arrow
// heads, labels, numbered ticks, an optional dashed grid); the caller draws
// in value coordinates with the ordinary drawing calls; End_OLI_Chart writes
// the block end.  A chart with an empty range switches the graphic state's
// chart_valid off: then End_OLI_Chart and Draw_OLI_Curve_Graphic write
// nothing until the next successful Begin_OLI_Chart.
#pragma once

#include <cstdio>

enum { OLI_CHART_LABEL_SIZE = 100 };

struct OLIChart {
  double width, height;                                         // of the whole chart on paper, cm
  double top_margin, right_margin, bottom_margin, left_margin;  // cm
  double xmin, xmax, ymin, ymax;                                // value ranges
  int x_direction;  // 1: x grows to the right; else to the left (3 also aligns the x label right)
  int y_direction;  // 0: y grows upwards; else downwards (2 also puts the y label above)
  double x_step, y_step;               // tick distances; none when not positive
  int grid;                            // nonzero: a dashed grid line at every tick
  char x_label[OLI_CHART_LABEL_SIZE];  // zero-terminated, code page 850
  char y_label[OLI_CHART_LABEL_SIZE];
};

// 5 x 5 cm, margins 0.5 cm, ranges 0 to 100, x to the right, y upwards, no
// ticks, no grid, no labels.  Returns chart.
OLIChart* Init_OLI_Chart(OLIChart* chart);
// 0 when the block was opened and the frame drawn; 1, with nothing written,
// when a range rounded to 3 decimals is not positive or the margins leave
// no room for the values.
int Begin_OLI_Chart(FILE* print_list, const OLIChart* chart);
// " -1" while chart_valid is on.
void End_OLI_Chart(void);
// A whole block: the window spans the points and the origin, 1 cm more on
// every side, at width / x range and height / y range cm per unit; both
// axes and the polyline through the n points.  Nothing while chart_valid is
// off, for n < 1, or when the points and the origin span no range in x or
// in y.
void Draw_OLI_Curve_Graphic(FILE* print_list, int n, const double x[], const double y[],
                            int x_direction, int y_direction, double width, double height);
