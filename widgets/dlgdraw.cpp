// World drawing of dialog sketches: the one world-to-screen transform and
// the shapes, dimension lines and texts drawn through it.
#include "widgets/dlgdraw.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/hostwin.h"
#include "itools/countmem.h"
#include "itools/feedback.h"
#include "itools/rounding.h"
#include "itools/transforms.h"

// Transform shared by every function in this file: world origin, rotation angle in radians, and
// one scale per axis.
static double origin_x = 0, origin_y = 0;
static double angle = 0;
static double scale_x = 1, scale_y = 1;
// Pixel width used by lines and dots. 1 draws plain host lines; 0 or less makes Draw_World_Line
// draw nothing.
static int line_width = 1;
// Draw_World_Line applies this again before each parallel copy.
static int line_style = 0;

// 72 points at 5-degree steps make a full circle. BOLD_BIT is tested in Draw_World_Text_Right's
// font argument.
enum { CIRCLE_POINTS = 72, BOLD_BIT = 0x10000 };
static const int DOT_POINTS = 72;
static const double kPi = 3.141592653589793;
// X differences below this count as vertical in Fill_World_Band.
static const double kVerticalBand = 1e-5;

// --- Transform -----------------------------------------------------------------------------

void Set_World_Transform(double x0, double y0, double a, double sx, double sy) {
  origin_x = x0;
  origin_y = y0;
  angle = a;
  scale_x = sx;
  scale_y = sy;
}

double Get_World_Scale_X(void) { return scale_x; }
double Get_World_Scale_Y(void) { return scale_y; }

// Subtracts the origin, turns by minus the angle, then scales. With angle 0, origin (10, 20) and
// scales 2 and 3, the point (11, 22) becomes (2, 6).
void World_To_Screen(double* x, double* y) {
  assert(x && y);
  const double c = std::cos(angle), s = std::sin(angle);
  const double dx = *x - origin_x, dy = *y - origin_y;
  *x = scale_x * (dx * c + dy * s);
  *y = scale_y * (dy * c - dx * s);
}

// Reverses World_To_Screen by unscaling, turning by the angle and adding the origin, so (2, 6)
// goes back to (11, 22).
void Screen_To_World(double* x, double* y) {
  assert(x && y);
  const double c = std::cos(angle), s = std::sin(angle);
  const double u = *x / scale_x, v = *y / scale_y;
  *x = origin_x + u * c - v * s;
  *y = origin_y + u * s + v * c;
}

// A single coordinate is only scaled, as a length, without origin or rotation; with scale_x 2, x 5
// becomes 10.
void World_To_Screen_Optional(double* x, double* y) {
  if (x && y) World_To_Screen(x, y);
  else if (x) *x *= scale_x;
  else if (y) *y *= scale_y;
}

// Screen distance between two world points; the origin and angle drop out. With scale 2 on both
// axes, points 3 apart give 6.
double World_Screen_Distance(double x1, double y1, double x2, double y2) {
  World_To_Screen(&x1, &y1);
  World_To_Screen(&x2, &y2);
  return std::hypot(x2 - x1, y2 - y1);
}

void Set_World_Line_Width(int width) { line_width = width; }

void Set_World_Line_Style(int style) {
  line_style = style;
  pxSLn(style);
}

int Get_World_Line_Style(void) { return line_style; }

// The screen pixel of a world point.
static void Pixel_Of(double x, double y, int* px, int* py) {
  // Rounds both screen coordinates to the nearest pixel.
  World_To_Screen(&x, &y);
  *px = Round_To_Int(x);
  *py = Round_To_Int(y);
}

// --- Lines and shapes ----------------------------------------------------------------------

void Draw_World_Dot(double x, double y) {
  // A radius below 2 draws a single pixel; width 1 gives 0.5 rounded. Width 4 gives radius 2 and a
  // filled 72-point circle.
  const int r = Round_To_Int(line_width / 2.0);
  World_To_Screen(&x, &y);
  if (r < 2) {
    pxDot(static_cast<int>(x), static_cast<int>(y));
    return;
  }
  int px[DOT_POINTS], py[DOT_POINTS];
  for (int i = 0; i < DOT_POINTS; ++i) {
    const double t = 2 * kPi * i / DOT_POINTS;
    px[i] = Round_To_Int(x + r * std::cos(t));
    py[i] = Round_To_Int(y + r * std::sin(t));
  }
  pxFill(DOT_POINTS, px, py);
}

void Draw_World_Line(double x1, double y1, double x2, double y2) {
  if (line_width <= 0) return;
  int ax, ay, bx, by;
  Pixel_Of(x1, y1, &ax, &ay);
  Pixel_Of(x2, y2, &bx, &by);
  // Width 1 draws one host line in the current style.
  if (line_width == 1) {
    pxLine(ax, ay, bx, by);
    return;
  }
  // Widths above 3, or a solid style, draw a single thick host line.
  if (line_width > 3 || line_style == 0) {
    pxTkLn(ax, ay, bx, by, line_width);
    return;
  }
  // Patterned lines of 2 or 3 pixels: parallel copies, each starting its
  // pattern afresh, across the line's main direction.
  static const int kOffsets[3] = {1, 0, -1};
  const bool vertical_offsets = by - ay < bx - ax;
  // Width 2 uses offsets 1 and 0, and width 3 uses 1, 0 and -1.
  for (int k = 0; k < line_width; ++k) {
    const int o = kOffsets[k];
    pxSLn(line_style);
    if (vertical_offsets) pxLine(ax, ay + o, bx, by + o);
    else pxLine(ax + o, ay, bx + o, by);
  }
}

// Fills a polygon of world points through work arrays of the counted
// allocator.
static void Fill_Polygon_Of(int n, const double x[], const double y[]) {
  // Draws nothing for fewer than one point.
  if (n < 1) return;
  // Two counted int arrays per call, freed right after the fill; Free_And_Null also nulls the
  // locals.
  int* px = static_cast<int*>(Realloc_Counted_Memory(nullptr, sizeof(int) * size_t(n), 0));
  int* py = static_cast<int*>(Realloc_Counted_Memory(nullptr, sizeof(int) * size_t(n), 0));
  for (int i = 0; i < n; ++i) Pixel_Of(x[i], y[i], &px[i], &py[i]);
  pxFill(n, px, py);
  Free_And_Null(&px);
  Free_And_Null(&py);
}

// Fills a four-cornered band of the given world width centred on the segment.
void Fill_World_Band(const unsigned short* pattern, double x1, double y1, double x2, double y2,
                     double width) {
  double c = 6.123233995736766e-17, s = 1;  // cos and sin of a right angle
  // A near-vertical segment keeps the right angle, which avoids dividing by a tiny x difference.
  if (std::fabs(x2 - x1) >= kVerticalBand) {
    const double t = std::atan((y2 - y1) / (x2 - x1));
    c = std::cos(t);
    s = std::sin(t);
  }
  // Half-width offsets at right angles to the segment. For (0, 0)-(4, 0) with width 2, t is 0, so
  // the corners are (0, 1), (4, 1), (4, -1) and (0, -1).
  const double dx = s * width / 2, dy = c * width / 2;
  const double x[4] = {x1 - dx, x2 - dx, x2 + dx, x1 + dx};
  const double y[4] = {y1 + dy, y2 + dy, y2 - dy, y1 - dy};
  // The pattern is set only when one is given; the fill pattern is reset with pxSFA(0) afterwards.
  if (pattern) pxSUFA(pattern);
  Fill_Polygon_Of(4, x, y);
  pxSFA(0);
}

// Sides go through Draw_World_Line, so the current width and style apply and a rotated transform
// turns the outline.
void Draw_World_Rectangle(double xa, double ya, double xb, double yb) {
  Draw_World_Line(xa, ya, xb, ya);
  Draw_World_Line(xb, ya, xb, yb);
  Draw_World_Line(xb, yb, xa, yb);
  Draw_World_Line(xa, yb, xa, ya);
}

void Draw_World_Centred_Rectangle(double cx, double cy, double w, double h) {
  Draw_World_Rectangle(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void Fill_World_Rectangle(double x1, double y1, double x2, double y2) {
  int ax, ay, bx, by;
  Pixel_Of(x1, y1, &ax, &ay);
  Pixel_Of(x2, y2, &bx, &by);
  // Filled between the two corner pixels only, so the fill stays upright on the screen even under
  // rotation.
  pxRect(ax, ay, bx, by);
}

void Fill_World_Centred_Rectangle(double cx, double cy, double w, double h) {
  Fill_World_Rectangle(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void Erase_World_Rectangle(double x1, double y1, double x2, double y2) {
  // Keeps the current foreground colour, draws with -1, then puts the colour back.
  const int colour = pxQFgc(nullptr);
  pxFgc(-1);
  Fill_World_Rectangle(x1, y1, x2, y2);
  pxFgc(colour);
}

// The 72 points of a circle, every 5 degrees from 0.
static void Circle_Points(double cx, double cy, double r, double x[], double y[]) {
  // 72 steps of 5 degrees cover 360 degrees.
  for (int i = 0; i < CIRCLE_POINTS; ++i) {
    const double t = i * 5.0 * kPi / 180.0;
    x[i] = cx + r * std::cos(t);
    y[i] = cy + r * std::sin(t);
  }
}

void Draw_World_Circle(double cx, double cy, double r) {
  double x[CIRCLE_POINTS], y[CIRCLE_POINTS];
  Circle_Points(cx, cy, r, x, y);
  // Outlined through Draw_World_Polygon, which closes the last point back to the first.
  Draw_World_Polygon(CIRCLE_POINTS, x, y);
}

void Fill_World_Circle(double cx, double cy, double r) {
  double x[CIRCLE_POINTS], y[CIRCLE_POINTS];
  Circle_Points(cx, cy, r, x, y);
  Fill_Polygon_Of(CIRCLE_POINTS, x, y);
}

void Draw_World_Polygon(int n, const double x[], const double y[]) {
  // Joins each consecutive pair, then the last point to the first. An n of 0 or 1 draws nothing;
  // an n of 2 draws the same segment twice.
  for (int i = 0; i + 1 < n; ++i) Draw_World_Line(x[i], y[i], x[i + 1], y[i + 1]);
  if (n > 1) Draw_World_Line(x[n - 1], y[n - 1], x[0], y[0]);
}

void Fill_World_Polygon(int n, const double x[], const double y[]) { Fill_Polygon_Of(n, x, y); }

void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length,
                      double head_width, int filled) {
  // Clamps the head to the shaft length and its width to the head length. A shaft of 3 with head 5
  // gets head 3.
  const double length = std::hypot(x2 - x1, y2 - y1);
  if (head_length > length) head_length = length;
  if (head_width > head_length) head_width = head_length;
  // Tip and barbs in the segment's own frame, turned back into the world.
  const double direction = Calc_Line_Angle(x1, y1, x2, y2);
  // In the local frame, the tip is hx[1]; the barbs sit head_length back from it and half the
  // width to either side.
  double hx[3] = {x1, x2, 0}, hy[3] = {y1, y2, 0};
  Transform_Points_To_Local(hx, hy, 2, 0, 0, direction, 1);
  const double back = hx[1] - head_length, along = hy[1];
  double px[3] = {hx[1], back, back};
  double py[3] = {along, along + head_width / 2, along - head_width / 2};
  Transform_Points_To_Global(px, py, 3, 0, 0, direction, 1);
  Draw_World_Line(x1, y1, x2, y2);
  // Only filled == 1 fills the triangle; any other value draws the two barb lines.
  if (filled == 1) {
    Fill_Polygon_Of(3, px, py);
    return;
  }
  Draw_World_Line(px[1], py[1], px[0], py[0]);
  Draw_World_Line(px[2], py[2], px[0], py[0]);
}

void Draw_World_Axis_Cross(double x, double y, const char* x_label, const char* y_label,
                           double length_x, double length_y, double a, double scale) {
  // h is 10 divided by scale, so scale 2 gives 5. The arrow heads are h long and 0.8 * h wide, and
  // the labels sit 0.6 * h off the ends.
  const double h = 10 / scale;
  double px = length_x / scale, py = length_y / scale;
  // Axis end points are turned by a around (x, y); the arrows then use px with y and x with py
  // separately.
  Transform_Points_To_Global(&px, &py, 1, x, y, a, 1);
  Draw_World_Arrow(x, y, px, y, h, 0.8 * h, 1);
  Draw_World_Arrow(x, y, x, py, h, 0.8 * h, 1);
  Draw_World_Text_Plain(x + 0.6 * h, py, y_label, 4096);
  Draw_World_Text_Plain(px, y - 0.6 * h, x_label, 4096);
}

void Draw_World_Axis_Cross_Twin(double x, double y, const char* x_label, const char* y_label,
                                double, double, double length_x, double length_y, double a,
                                double scale) {
  Draw_World_Axis_Cross(x, y, x_label, y_label, length_x, length_y, a, scale);
}

// --- Dimension lines -----------------------------------------------------------------------------

static int Graphic_Text_Width(const char* text, double height) {
  // Returns 0 for null or empty text. It also leaves the character height set to height.
  if (!text || !*text) return 0;
  int x1 = 0, x2 = 0;
  pxChH(height);
  pxQGTX(text, -1, &x1, &x2);
  return x2 - x1;
}

// The reading direction of texts along a screen direction: never upside
// down.  The host counts text directions counter-clockwise on the screen.
static double Reading_Angle(double dx, double dy) {
  // dy is negated to count counter-clockwise, then folded into about (-90, 90] degrees. dx -1, dy
  // 0 gives pi, which becomes 0.
  double orientation = std::atan2(-dy, dx);
  if (orientation > kPi / 2 + 1e-9) orientation -= kPi;
  else if (orientation <= -kPi / 2 + 1e-9) orientation += kPi;
  return orientation;
}

static void Draw_Along(double x, double y, const char* text, double height, double orientation) {
  if (!text || !*text) return;
  pxChH(height);
  pxOrnt(orientation, 0);
  pxGBTt(Round_To_Int(x), Round_To_Int(y), text, -1, 210);
}

void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2,
                          const char* value, const char* superscript, double offset) {
  // Resets the orientation before measuring, so w is the unrotated width: the value at height 12
  // plus the superscript at 8.4.
  pxExpF(0.7);
  pxSpac(0.1);
  pxOrnt(0, 0);
  const int w = Graphic_Text_Width(value, 12) + Graphic_Text_Width(superscript, 8.4);
  // Mode 0 takes each end's y as screen pixels and mode 1 its x, converting them to world values
  // with the other coordinate set to 0. Other modes use the points as world points.
  if (mode == 0 || mode == 1) {  // one coordinate of each point given in screen pixels
    double ends[2][2] = {{x1, y1}, {x2, y2}};
    for (auto& p : ends) {
      double u = mode == 1 ? p[0] : 0, v = mode == 0 ? p[1] : 0;
      Screen_To_World(&u, &v);
      if (mode == 0) p[1] = v;
      else p[0] = u;
    }
    x1 = ends[0][0], y1 = ends[0][1], x2 = ends[1][0], y2 = ends[1][1];
  }
  const double direction = Calc_Line_Angle(x1, y1, x2, y2);
  double fx[2] = {x1, x2}, fy[2] = {y1, y2};
  Transform_Points_To_Local(fx, fy, 2, 0, 0, direction, 1);
  const double a1 = fx[0], b1 = fy[0], a2 = fx[1], b2 = fy[1];
  // e is 5 screen units and d is offset, both converted to world units through the x and y scales.
  const double e = 5 / std::fabs(scale_x), d = offset / std::fabs(scale_y);
  const double s = a2 - a1 >= 0 ? 1 : -1;
  // Points 0-1 form the dimension line, extended by e past both ends. Points 2-3 and 4-5 are the
  // cross lines at each end, from -e to +d. Point 6 is the text centre at the middle, 10 units
  // across.
  double px[7] = {a1 - s * e, a2 + s * e, a1, a1, a2, a2, (a1 + a2) / 2};
  double py[7] = {b1, b2, b1 - e, b1 + d, b2 - e, b2 + d, b1 + 10 / std::fabs(scale_y)};
  Transform_Points_To_Global(px, py, 7, 0, 0, direction, 1);
  int sx[6], sy[6];
  // Only the six line ends are rounded to pixels; the text centre is converted unrounded.
  for (int i = 0; i < 6; ++i) Pixel_Of(px[i], py[i], &sx[i], &sy[i]);
  pxLine(sx[0], sy[0], sx[1], sy[1]);
  pxLine(sx[2], sy[2], sx[3], sy[3]);
  pxLine(sx[4], sy[4], sx[5], sy[5]);
  // The value centred 10 pixels off the line; the superscript right behind
  // it in reading direction, raised by half the offset.
  World_To_Screen(&px[6], &py[6]);
  // The reading angle follows the dimension line's direction on the screen.
  const double orientation = Reading_Angle(sx[1] - sx[0], sy[1] - sy[0]);
  const double ux = std::cos(orientation), uy = -std::sin(orientation);  // reading direction
  Draw_Along(px[6], py[6], value, 12, orientation);
  Draw_Along(px[6] + ux * w / 2 + uy * offset / 2, py[6] + uy * w / 2 - ux * offset / 2, superscript,
             8.4, orientation);
  pxOrnt(0, 0);
}

void Draw_World_Length_Dimension(int mode, double x1, double y1, double x2, double y2,
                                 double offset) {
  // The length is rounded to 3 decimals, and below 0.01 no dimension is drawn. l is in hundredths,
  // and the +0.0001 keeps a value such as 44.99999 from dropping to 44.
  const double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 3);
  if (length < 0.01) return;
  const double l = 100 * length;
  int m = static_cast<int>(l + 0.0001);
  const double f = Round_To_Decimals(l - m, 2);
  // 0.455 gives l 45.5, so the value is "45" with superscript "5". 1.236 gives "1.23" with
  // superscript "5". 1.238 has fraction 0.8, so m becomes 124 and the value is "1.24".
  const bool half = f >= 0.25 && f < 0.74999;  // a half centimetre: superscript 5
  char value[64], superscript[2] = "";
  if (length < 1) {
    if (half) std::snprintf(value, sizeof value, "%d", m);
    else std::snprintf(value, sizeof value, "%.0f", l);
  } else {
    if (Round_To_Decimals(l - 0.75 - m, 2) >= 0) ++m;
    std::snprintf(value, sizeof value, "%.2f", m / 100.0);
  }
  if (half) std::strcpy(superscript, "5");
  Draw_World_Dimension(mode, x1, y1, x2, y2, value, superscript, offset);
}

// --- Texts ------------------------------------------------------------------------------------

void Draw_World_Text(double x, double y, const char* text, int font, int bold) {
  // Null text draws nothing. Bold is a second pass one pixel to the right, between the paired font
  // calls.
  if (!text) return;
  int px, py;
  Pixel_Of(x, y, &px, &py);
  Pop_RFont(font);
  pxText(px, py, text, -1);
  if (bold) pxText(px + 1, py, text, -1);
  Push_RFont();
}

void Draw_World_Text_Plain(double x, double y, const char* text, int font) {
  Draw_World_Text(x, y, text, font, 0);
}

void Draw_World_Text_Bold(double x, double y, const char* text, int font) {
  Draw_World_Text(x, y, text, font, 1);
}

void Draw_World_Text_Right(double x, double y, const char* text, int font) {
  if (!text) return;
  // The bold bit is taken from font, and the width is measured without it.
  const bool bold = (font & BOLD_BIT) != 0;
  const int w = Get_Text_Pixel_Width_In_Font(text, font & ~BOLD_BIT);
  int px, py;
  Pixel_Of(x, y, &px, &py);
  // Moves the text left so it ends near x. Width 40 at pixel 200 starts at 162, or 160 when bold,
  // to allow for the extra pass.
  px -= w - 2 + (bold ? 2 : 0);
  Pop_RFont(font);
  pxText(px, py, text, -1);
  if (bold) pxText(px + 1, py, text, -1);
  Push_RFont();
}

void Draw_World_Text_Aligned(double x, double y, const char* text, int font, int horizontal,
                             int vertical) {
  if (!text) return;
  // The row comes from horizontal (0, 4 or other) and the column from vertical (1, 4 or other).
  // The chosen code places the text in a 10-pixel box around the point.
  static const int kCodes[3][3] = {{204, 202, 201}, {212, 210, 209}, {228, 226, 225}};
  const int row = horizontal == 0 ? 0 : horizontal == 4 ? 1 : 2;
  const int column = vertical == 1 ? 0 : vertical == 4 ? 1 : 2;
  int px, py;
  Pixel_Of(x, y, &px, &py);
  Pop_RFont(font);
  pxBTxt(px - 5, py - 5, px + 5, py + 5, text, -1, kCodes[row][column]);
  Push_RFont();
}
