// Print-list figure primitives and the rotations of point sets.
#include "stahl_ec3/plotshapes.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "itools/oligfx_arcs.h"
#include "itools/oligfx_lines.h"
#include "itools/oligraphic.h"
#include "itools/toolsfile.h"
#include "widgets/figureshapes.h"
#include "widgets/plotcolours.h"
#include "widgets/sketchpal.h"

enum { REGULAR_POLYGON_MAX = 64 };

static const double Angle_Tolerance = 0.001;
static const int Weld_Pattern = 64;

/* ---- rotations ---- */

static void Turn_Points(double cx, double cy, double x[], double y[], int n, double c, double s) {
  for (int i = 0; i < n; ++i) {
    const double dx = x[i] - cx, dy = y[i] - cy;
    x[i] = cx + c * dx + s * dy;
    y[i] = cy + c * dy - s * dx;
  }
}

void Rotate_Plot_Points(double cx, double cy, double x[], double y[], int n, double angle) {
  if (std::fabs(angle) < Angle_Tolerance || n <= 0) return;
  assert(x && y);
  double c, s;
  Get_Turn_Factors(angle, 1, &c, &s);
  Turn_Points(cx, cy, x, y, n, c, s);
}

void Rotate_Plot_Point_if_Turned(double* x, double* y, double cx, double cy, double angle) {
  Rotate_Plot_Points(cx, cy, x, y, 1, angle);
}

static void Rotate_Always(double x[], double y[], int n, double cx, double cy, double angle) {
  double c = 1.0, s = 0.0;
  if (std::fabs(angle) >= Angle_Tolerance) Get_Turn_Factors(angle, 0, &c, &s);
  Turn_Points(cx, cy, x, y, n, c, s);
}

void Rotate_Plot_Points4(double x[4], double y[4], double cx, double cy, double angle) {
  Rotate_Always(x, y, 4, cx, cy, angle);
}

void Rotate_Plot_Points6(double x[6], double y[6], double cx, double cy, double angle) {
  Rotate_Always(x, y, 6, cx, cy, angle);
}

void Rotate_Plot_Point(double* x, double* y, double cx, double cy, double angle) {
  Rotate_Always(x, y, 1, cx, cy, angle);
}

/* ---- arc points ---- */

void Get_Plot_Quarter_Arc_Points(double x[3], double y[3], int k, double cx, double cy, double rx, double ry,
                                 int direction) {
  for (int i = 0; i < 3; ++i) {
    const double theta = (k + 1 + i) * M_PI / 8.0;
    x[i] = cx + rx * std::sin(theta);
    y[i] = cy - ry * std::cos(theta);
  }
  if (direction < 0) {
    std::swap(x[0], x[2]);
    std::swap(y[0], y[2]);
  }
}

void Get_Plot_Arc_Points(double cx, double cy, double rx, double ry, double x[], double y[], int k, int n,
                         int direction) {
  if (n < 1) return;
  const double step = (M_PI / 2) / (n + 1);
  for (int i = 1; i <= n; ++i) {
    const double theta = (k + i) * step;
    const int at = direction < 0 && n != 1 ? n - i : i - 1;
    x[at] = cx + rx * std::sin(theta);
    y[at] = cy - ry * std::cos(theta);
  }
}

/* ---- polygons ---- */

void Plot_Polygon(int n, const double x[], const double y[], int fill, int pattern, int width, int line) {
  Begin_OLI_Graphic_Group();
  if (fill >= 0) {
    Set_Plot_Colour(fill);
    Set_OLI_Fill_Pattern(pattern);
    Fill_OLI_Polygon(n, x, y);
  }
  if (width >= 0 && line >= 0)
    for (int i = 1; i <= n; ++i) Plot_Coloured_Line(x[i - 1], y[i - 1], x[i % n], y[i % n], line, width);
  End_OLI_Graphic_Group();
}

void Plot_Rect(double x1, double y1, double x2, double y2, int fill, int pattern, int width, int line) {
  const double x[4] = {x1, x1, x2, x2}, y[4] = {y1, y2, y2, y1};
  Plot_Polygon(4, x, y, fill, pattern, width, line);
}

void Plot_Rotated_Rect(double cx, double cy, double w, double h, double angle, int fill, int pattern, int width,
                       int line) {
  Begin_OLI_Graphic_Group();
  Set_Plot_Colour(fill);
  Set_OLI_Fill_Pattern(pattern);
  double x[4] = {cx + w / 2, cx + w / 2, cx - w / 2, cx - w / 2};
  double y[4] = {cy + h / 2, cy - h / 2, cy - h / 2, cy + h / 2};
  Rotate_Plot_Points4(x, y, cx, cy, angle);
  if (fill >= 0) {
    Set_Plot_Colour(fill);
    Set_OLI_Fill_Pattern(pattern);
    Fill_OLI_Polygon(4, x, y);
  }
  if (width >= 0 && line >= 0) {
    Set_Plot_Colour(line);
    Draw_OLI_Polyline(4, x, y);
  }
  End_OLI_Graphic_Group();
}

/* ---- triangles ---- */

void Plot_Sector_Triangle(double cx, double cy, double r, double start, double sweep, int fill, int width,
                          int line) {
  if (r < 0.001) return;
  const double c0 = Snap_Unit_Value(std::cos(start)), s0 = Snap_Unit_Value(std::sin(start));
  const double c1 = Snap_Unit_Value(std::cos(start + sweep)), s1 = Snap_Unit_Value(std::sin(start + sweep));
  Begin_OLI_Graphic_Group();
  const double x[3] = {cx, cx + r * c0, cx + r * c1};
  const double y[3] = {cy, cy - r * s0, cy - r * s1};
  Set_Plot_Colour(fill);
  Set_OLI_Fill_Pattern(Weld_Pattern);
  Fill_OLI_Polygon(3, x, y);
  if (width >= 0) {
    Plot_Coloured_Line(x[0], y[0], x[1], y[1], line, width);
    Plot_Coloured_Line(x[0], y[0], x[2], y[2], line, width);
    Plot_Coloured_Line(x[1], y[1], x[2], y[2], line, width);
  }
  End_OLI_Graphic_Group();
}

void Plot_Quarter_Arc(double cx, double cy, double r, int quadrant, int fill, int width, int line) {
  if (r < 0.001 || quadrant < 0 || quadrant > 3) return;
  Plot_Sector_Triangle(cx, cy, r, quadrant * (M_PI / 2), M_PI / 2, fill, width, line);
}

void Plot_Weld_Triangle(int orientation, int fill, int line, double x, double y, double w, double h,
                        double angle) {
  Begin_OLI_Graphic_Group();
  const double sx = orientation == 0 || orientation > 2 || orientation < 0 ? -1.0 : 1.0;
  const double sy = orientation == 0 || orientation == 1 ? 1.0 : -1.0;
  double px[3] = {x, x + sx * w, x + sx * w};
  double py[3] = {y, y, y + sy * h};
  Rotate_Plot_Points(x, y, px + 1, py + 1, 2, angle);
  Set_Plot_Colour(fill);
  Set_OLI_Fill_Pattern(Weld_Pattern);
  Fill_OLI_Polygon(3, px, py);
  Plot_Coloured_Line(px[0], py[0], px[1], py[1], line, 1);
  Plot_Coloured_Line(px[0], py[0], px[2], py[2], line, 1);
  Plot_Coloured_Line(px[1], py[1], px[2], py[2], line, 1);
  End_OLI_Graphic_Group();
}

/* ---- shapes without a caller ---- */

// A closed polygon filled and outlined in one group, the outline as one
// polyline after its width record.
static void Plot_Outlined_Points(int n, const double x[], const double y[], int fill, int pattern, int width,
                                 int line) {
  Begin_OLI_Graphic_Group();
  if (fill >= 0) {
    Set_Plot_Colour(fill);
    Set_OLI_Fill_Pattern(pattern);
    Fill_OLI_Polygon(n, x, y);
    Fprintf_If_Open(OLI_Graphic.stream, " 4 %d\n", 1);
  }
  if (line >= 0) {
    if (width >= 0) {
      Fprintf_If_Open(OLI_Graphic.stream, " 4 %d\n", width);
      Set_Plot_Colour(line);
    }
    Draw_OLI_Polyline(n, x, y);
  }
  End_OLI_Graphic_Group();
}

void Plot_Polygon_Circle(int fill, int pattern, int width, double cx, double cy, double r, int line) {
  if (r < 0.1) return;
  double x[16], y[16];
  Get_Circle_Corners(16, cx, cy, r, x, y);
  Plot_Outlined_Points(16, x, y, fill, pattern, width, line);
}

void Plot_Bolt_Hole(int fill, int pattern, int width, double cx, double cy, double r, int line) {
  if (r > 0.1) Plot_Polygon_Circle(fill, pattern, width, cx, cy, r, line);
}

void Plot_Hexagon(int fill, int pattern, int width, double cx, double cy, double r, int line) {
  if (r < 0.1) return;
  double x[6], y[6];
  Get_Circle_Corners(6, cx, cy, r, x, y);
  Plot_Outlined_Points(6, x, y, fill, pattern, width, line);
}

void Plot_Regular_Polygon(int n, double cx, double cy, double r, int fill, int pattern, int width, int line) {
  if (r < 0.1 || n < 1 || n > REGULAR_POLYGON_MAX) return;
  double x[REGULAR_POLYGON_MAX], y[REGULAR_POLYGON_MAX];
  Get_Circle_Corners(n, cx, cy, r, x, y);
  Plot_Polygon(n, x, y, fill, pattern, width, line);
}

void Plot_Parallelogram(double x1, double y1, double x2, double y2, double w, double h, int fill, int pattern,
                        int width, int line) {
  const double x[4] = {x1 - w / 2, x2 - w / 2, x2 + w / 2, x1 + w / 2};
  const double y[4] = {y1 - h / 2, y2 - h / 2, y2 + h / 2, y1 + h / 2};
  Plot_Polygon(4, x, y, fill, pattern, width, line);
}
