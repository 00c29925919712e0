// Point symbols: hatched blocks, hexagons, shafts and crosses with their
// plot selections.
#include "itools/oligfx_points.h"

#include "itools/ioliplot.h"
#include "itools/oligfx_arcs.h"
#include "itools/oligfx_lines.h"
#include "itools/oligraphic.h"

static void Select_Plot_Line(int pen, int linetype) {
  if (!Is_Plot_File_Open()) return;
  Set_Plot_Pen(pen);
  Set_Plot_Linetype(linetype);
}

// A filled shape: its pattern, its plot filling, then the polygon while
// fill patterns are on.
static void Fill_Shape(int pattern, int plot_filling, int n, const double x[], const double y[]) {
  Set_OLI_Fill_Pattern(pattern);
  if (Is_Plot_File_Open()) {
    Select_Plot_Line(1, 0);
    Set_Plot_Filling(plot_filling);
  }
  Fill_OLI_Polygon(n, x, y);
}

static void Fill_Rectangle_Shape(int pattern, int plot_filling, double xa, double xb, double ya,
                                 double yb) {
  const double x[4] = {xa, xb, xb, xa}, y[4] = {ya, ya, yb, yb};
  Fill_Shape(pattern, plot_filling, 4, x, y);
}

// Kinds 0 and 1: the block beside the point, three bands and the axis.
static void Draw_Block(bool right, double d, double x, double y, bool flipped) {
  const double side = right ? 1.0 : -1.0;
  const double xb = x + 4.0 * side, xa = xb + side * d / 2.0;
  const double yb = y - d / 2.0, yt = y + d / 2.0;
  Fill_Rectangle_Shape(1, 4, right ? x : xb, right ? xb : x, yb - 4.0, yt + 4.0);
  // The outer bands swap their patterns when flipped, so that the hatch
  // keeps its direction on paper.
  Fill_Rectangle_Shape(flipped ? 1 : 19, flipped ? 4 : 1, xa, xb, yb, yb + d / 4.0);
  Fill_Rectangle_Shape(11, 3, xa, xb, yb + d / 4.0, yb + 0.75 * d);
  Fill_Rectangle_Shape(flipped ? 19 : 1, flipped ? 1 : 4, xa, xb, yb + 0.75 * d, yt);
  if (right) Fill_Rectangle_Shape(20, 3, xa, xa + 5.0, yb + 0.16 * d, yt - 0.16 * d);
  Write_OLI_Graphic_Record(" 6 %lf\n", 0.015);
  Set_OLI_Dash_Style(3);
  if (Is_Plot_File_Open()) Set_Plot_Linetype(2);
  Draw_OLI_Line(right ? xb - d : xa - d, y, right ? xa + d : xb + d, y);
}

// A hexagon of the half widths a (corners beside the centre), c (corners
// above and below) and the height b of the side corners.
static void Fill_Hexagon(double a, double b, double c, int pattern, int plot_filling, double x,
                         double y) {
  const double hx[6] = {x + a, x, x - a, x - a, x, x + a};
  const double hy[6] = {y - b, y - c, y - b, y + b, y + c, y + b};
  Fill_Shape(pattern, plot_filling, 6, hx, hy);
}

static void Draw_Cross(double d, double x, double y) {
  Write_OLI_Graphic_Record(" 6 %lf\n", 0.015);
  Set_OLI_Dash_Style(0);
  Draw_OLI_Line(x - 0.8 * d, y, x + 0.8 * d, y);
  Draw_OLI_Line(x, y - 0.8 * d, x, y + 0.8 * d);
}

// Kinds 4 and 5.
static void Draw_Shaft(bool hook, double d, double x, double y, double e, double flip) {
  const double h = d / 2.0, q = d / 4.0, x1 = x - h, x2 = x + e + h;
  Write_OLI_Graphic_Record(" 6 %lf\n", 0.035);
  Set_OLI_Dash_Style(0);
  Select_Plot_Line(3, 0);
  Draw_OLI_Line(x1, y, x2, y);
  Draw_OLI_Line(x1 + q, y - q, x1 + q, y + q);
  Draw_OLI_Line(x2 - q, y - q, x2 - q, y + q);
  if (!hook) return;
  Draw_OLI_Line(x2 - q, y + flip * q, x2, y + flip * h);
  Draw_OLI_Line(x2, y + flip * h, x2 + 0.12 * d, y + flip * 0.38 * d);
}

// Kinds 6 and 7.
static void Draw_Dotted_Cross(bool hook, double d, double x, double y, double flip) {
  const double a = 0.6 * d;
  Write_OLI_Graphic_Record(" 6 %lf\n", 0.035);
  Set_OLI_Dash_Style(0);
  Select_Plot_Line(3, 0);
  Draw_OLI_Line(x, y - a, x, y + a);
  Draw_OLI_Line(x - a, y, x + a, y);
  Set_OLI_Fill_Pattern(64);
  if (Is_Plot_File_Open()) Set_Plot_Filling(0);
  Fill_OLI_Circle(x, y, 0.2 * d);
  if (!hook) return;
  const double b = 0.426 * d;
  Draw_OLI_Line(x, y, x + b, y + flip * b);
  Draw_OLI_Line(x + b, y + flip * b, x + b + 0.12 * d, y + flip * (b - 0.18 * d));
}

void Draw_OLI_Point_Symbol(int reserved, int kind, double d, double x, double y, double e) {
  (void)reserved;
  const bool flipped = OLI_Graphic.y_down != 0;
  const double flip = flipped ? -1.0 : 1.0;
  Begin_OLI_Graphic_Group();
  Write_OLI_Graphic_Record(" 6 %lf\n", 0.02);
  switch (kind) {
    case 0:
    case 1:
      Draw_Block(kind == 1, d, x, y, flipped);
      break;
    case 2:
    case 3:
      Fill_Hexagon(0.433 * d, 0.25 * d, 0.5 * d, 43, 3, x, y);
      if (kind == 3) Fill_Hexagon(0.216 * d, 0.125 * d, 0.25 * d, 1, 4, x, y);
      Draw_Cross(d, x, y);
      break;
    case 4:
    case 5:
      Draw_Shaft(kind == 4, d, x, y, e, flip);
      break;
    case 6:
    case 7:
      Draw_Dotted_Cross(kind == 6, d, x, y, flip);
      break;
    default:
      break;
  }
  End_OLI_Graphic_Group();
}
