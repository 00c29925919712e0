// Dimension lines of the print-list graphic: the core line with its ends and
// label, and the writers that turn a length into its label.
#include "itools/oligfx_dims.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "itools/countmem.h"
#include "itools/ioliplot.h"
#include "itools/oligfx_arcs.h"
#include "itools/oligfx_lines.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"
#include "itools/rounding.h"
#include "itools/sorting.h"
#include "itools/transforms.h"

// Buffer size of every label written below; snprintf cuts a longer text instead of writing past
// the end.
enum { LABEL_SIZE = 64 };

// The tick reaches this times 1.5 h on paper to each side of its point, at 45 degrees to the line:
// for h = 0.25 cm that is about 0.21 cm each way.
static const double kTickLength = 0.5656854249492381;  // 0.4 sqrt 2
static const double kDotDiameter = 0.075;              // cm

// The flags replace the whole earlier set; they are not or-ed into it.
void Set_OLI_Dimension_Ends(int flags) { OLI_Graphic.dimension_ends = flags; }
void Enable_OLI_Dimension_Text_Alternation(void) { OLI_Graphic.dimension_alternation = 1; }
void Disable_OLI_Dimension_Text_Alternation(void) { OLI_Graphic.dimension_alternation = 0; }

// Runs across the dimension line along (-s, c): from 4 h on paper on one side of the point to 2 h
// on the other, each part divided by its axis scale. For a horizontal line (c = 1, s = 0) it spans
// y + 4h/sy down to y - 2h/sy.
static void Draw_Extension_Line(double x, double y, double h, double c, double s) {
  const double sx = OLI_Graphic.x_scale, sy = OLI_Graphic.y_scale;
  Draw_OLI_Line(x - 4.0 * h * s / sx, y + 4.0 * h * c / sy, x + 2.0 * h * s / sx,
                y - 2.0 * h * c / sy);
}

// With OLI_DIM_DOTS the dot replaces the tick; its size is divided by the x scale so it keeps the
// same size on paper.
static void Draw_End_Mark(double x, double y, double h, double a) {
  const double sx = OLI_Graphic.x_scale, sy = OLI_Graphic.y_scale;
  if (OLI_Graphic.dimension_ends & OLI_DIM_DOTS) {
    Set_OLI_Fill_Pattern(0);
    Fill_OLI_Circle(x, y, kDotDiameter / sx);
    Draw_OLI_Arc(x, y, kDotDiameter / sx, 0.0, 360.0);
    return;
  }
  const double dx = std::cos(a + M_PI / 4.0) * kTickLength * h * 1.5 / sx;
  double dy = std::sin(a + M_PI / 4.0) * kTickLength * h * 1.5 / sy;
  // With y_down the window's y grows downwards, so dy is negated to keep the tick's slant on
  // paper.
  if (OLI_Graphic.y_down) dy = -dy;
  Draw_OLI_Line(x - dx, y - dy, x + dx, y + dy);
}

double Draw_OLI_Dimension_Line(double x1, double y1, double x2, double y2, double h,
                               const char* text, const char* second_text, double minimum_length,
                               int side) {
  OLIGraphicState& g = OLI_Graphic;
  Begin_OLI_Graphic_Group();
  // Both points are turned before the length and angle are taken, so the angle, the text direction
  // and the offsets below follow the turned line.
  Turn_OLI_Graphic_Point(&x1, &y1);
  Turn_OLI_Graphic_Point(&x2, &y2);
  g.rotation = 0.0;  // the group's end brings it back
  // The length is rounded to 2 decimals, so 0.004 gives 0.00; then only the empty group is written
  // and 0 is returned, with begin and end still paired.
  const double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 2);
  if (length < 0.01) {
    End_OLI_Graphic_Group();
    return 0.0;
  }
  const bool plot = Is_Plot_File_Open();
  // The line width and the solid dash record always go to the print list; the plot pen and
  // linetype are set only when a plot file is open.
  Write_OLI_Graphic_Record(" 4 %d\n", 1);
  if (plot) Set_Plot_Pen(1);
  Set_OLI_Dash_Style(0);
  if (plot) Set_Plot_Linetype(0);

  const double sx = g.x_scale, sy = g.y_scale;
  const double a = Calc_Line_Angle(x1, y1, x2, y2), c = std::cos(a), s = std::sin(a);
  // The dimension line reaches h on paper beyond each measured point along its own direction.
  Draw_OLI_Line(x1 - h * c / sx, y1 - h * s / sy, x2 + h * c / sx, y2 + h * s / sy);
  const bool first_end = !(g.dimension_ends & OLI_DIM_NO_FIRST_END);
  const bool second_end = !(g.dimension_ends & OLI_DIM_NO_SECOND_END);
  if (first_end) Draw_Extension_Line(x1, y1, h, c, s);
  if (second_end) Draw_Extension_Line(x2, y2, h, c, s);
  if (first_end) Draw_End_Mark(x1, y1, h, a);
  if (second_end) Draw_End_Mark(x2, y2, h, a);

  Set_OLI_Text_Angle(g.y_down ? a + M_PI : a);
  if (plot) Set_Plot_Font(2);
  const double text_height = 2.1 * h;
  Write_OLI_Graphic_Record(" 13 %lf\n", text_height);
  Write_OLI_Graphic_Record(" 8 %d\n", 6);

  if (!text) text = "";
  // k is the character count; a side text is moved k h on paper along the line so that it clears
  // the end point.
  const double k = static_cast<double>(std::strlen(text));
  const double xm = (x1 + x2) / 2.0, ym = (y1 + y2) / 2.0;
  double level = 0.0, tx, ty;
  // Alternation, when on, switches successive raised labels between level 2.0 (offset 5.6 h) and
  // 3.2 (offset 8 h). Three short dimensions in a row give 2.0, 3.2, 2.0. Without it every raised
  // label uses 2.0. Any label that is not raised resets the state, so the next raised one starts
  // low.
  if (minimum_length > length && side == 0) {  // too short for its text: raised
    double factor;
    if (!g.dimension_alternation || !g.alternation_state) {
      level = 2.0;
      factor = 2.8;
      g.alternation_state = 1;
    } else {
      level = 3.2;
      factor = 4.0;
      g.alternation_state = 0;
    }
    // The offset runs along (-s, c), to the left of the direction from p1 to p2. With h = 0.25 and
    // factor 2.8 the label sits 1.4 cm on paper above the middle of a rising horizontal line.
    const double d = 2.0 * h * factor / sy;
    tx = xm - d * s;
    ty = ym + d * c;
  } else {
    g.alternation_state = 0;
    // An unraised label sits 1.6 h on paper off the line: at its middle, before p1 (side -1) or
    // after p2 (side 1).
    const double d = 2.0 * h * 0.8 / sy;
    if (side == -1) {
      tx = x1 - d * s - k * h * c / sx;
      ty = y1 + d * c - k * h * s / sy;
    } else if (side == 1) {
      tx = x2 - d * s + k * h * c / sx;
      ty = y2 + d * c + k * h * s / sy;
    } else {
      tx = xm - d * s;
      ty = ym + d * c;
    }
  }
  Draw_OLI_Text_Rotated(tx, ty, text);

  // The second text follows the value along the line by angle_sign times 0.4 k text heights and
  // sits 0.25 text height higher, at 0.75 of the height. For k = 2 and h = 0.25 that is 0.42 cm.
  if (second_text && second_text[0]) {
    const double dd = g.angle_sign * 0.4 * k * text_height / sx;
    const double ee = 0.25 * text_height / sy;
    Write_OLI_Graphic_Record(" 13 %lf\n", 0.75 * text_height);
    Draw_OLI_Text_Angled(tx + dd * c - ee * s, ty + dd * s + ee * c, second_text);
  }
  End_OLI_Graphic_Group();
  // Returns 0.0 whenever the label was not raised.
  return level;
}

// side -2 / 2: outside when the text is wider than the length, else on the
// line with no minimum; -1 / 1 stay with the text width as the minimum.
static void Resolve_Side(int side, double text_width, double whole, int* out_side,
                         double* minimum_length) {
  // Any other side, 0 included, gives side 0 and keeps the text width as the minimum, so a line
  // too short for its text gets a raised label.
  if (side == -2 || side == 2) {
    *out_side = text_width > whole ? side / 2 : 0;
    *minimum_length = 0.0;
  } else {
    *out_side = side == -1 || side == 1 ? side : 0;
    *minimum_length = text_width;
  }
}

double Draw_OLI_Dimension(double x1, double y1, double x2, double y2, double h, int side) {
  // The length is rounded to 0.1. Adding 0.0001 keeps a value stored just below a whole number
  // from being cut down. For 12.34: value 12.3, whole 12, second text "3". A fraction below 0.05
  // gives " ", which is still not empty, so a blank second text is drawn.
  const double value = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 1);
  const double whole = std::trunc(value + 0.0001);
  char text[LABEL_SIZE], second[LABEL_SIZE];
  std::snprintf(text, sizeof text, "%.0f", whole);
  if (value - whole < 0.05)
    std::snprintf(second, sizeof second, " ");
  else
    std::snprintf(second, sizeof second, "%.0lf", (value - whole) * 10.0);
  // The estimate uses 2 h per character on paper in drawing units and is compared with the whole
  // part, not with the rounded value.
  const double width = static_cast<double>(std::strlen(text)) * 2.0 * h / OLI_Graphic.larger_scale;
  double minimum;
  Resolve_Side(side, width, whole, &side, &minimum);
  return Draw_OLI_Dimension_Line(x1, y1, x2, y2, h, text, second, minimum, side);
}

void Draw_OLI_Dimension_Offset(double x1, double y1, double x2, double y2, double distance,
                               double h, int side) {
  // The offset (-sin a, cos a) times distance is in drawing units: for p1 to p2 running in +x, a
  // distance of 1 moves both points up by 1.
  const double a = std::atan2(y2 - y1, x2 - x1);
  const double ox = -distance * std::sin(a), oy = distance * std::cos(a);
  Draw_OLI_Dimension(x1 + ox, y1 + oy, x2 + ox, y2 + oy, h, side);
}

double Draw_OLI_Dimension_Scaled(int side, double x1, double y1, double x2, double y2, double h,
                                 double factor) {
  const double magnitude = std::fabs(factor);
  if (magnitude < 0.00001) return 0.0;  // no length per unit to show
  // Since zero already returned, tenths means a negative factor.
  const bool tenths = factor <= 0.0;
  // A negative factor only selects tenths: a length is shown positive.
  const double value = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1) / magnitude, 1);
  const double whole = std::trunc(value + 0.0001), fraction = value - whole;
  double shown = whole;
  char text[LABEL_SIZE], second[LABEL_SIZE] = "";
  // In tenths mode even a zero fraction gives "0". Otherwise 12.8 shows "13", 12.4 shows "12" with
  // "5", and 12.1 shows "12" with no second text, because an empty second text is skipped.
  if (tenths)
    std::snprintf(second, sizeof second, "%.0lf", fraction * 10.0);
  else if (fraction >= 0.74999)
    shown = whole + 1.0;
  else if (fraction >= 0.25)
    std::snprintf(second, sizeof second, "5");
  // From 100 on the value is shown in hundreds with two decimals, so 250 becomes "2.50", unless
  // OLI_DIM_WHOLE is set. A value of 99.8 rounded up to 100 already gives "1.00".
  if (shown < 100.0 || (OLI_Graphic.dimension_ends & OLI_DIM_WHOLE))
    std::snprintf(text, sizeof text, "%.0f", shown);
  else
    std::snprintf(text, sizeof text, "%.2f", shown * 0.01);
  // Dividing also by the factor's magnitude puts the width in the same scaled units as whole.
  const double width = static_cast<double>(std::strlen(text)) * 2.0 * h /
                       (magnitude * OLI_Graphic.larger_scale);
  double minimum;
  Resolve_Side(side, width, whole, &side, &minimum);
  return Draw_OLI_Dimension_Line(x1, y1, x2, y2, h, text, second, minimum, side);
}

double Draw_OLI_Dimension_If_Factor(double x1, double y1, double x2, double y2, double h,
                                    double factor, int side) {
  // Same threshold as the callee, with factor and side in a different argument order.
  if (std::fabs(factor) < 0.00001) return 0.0;
  return Draw_OLI_Dimension_Scaled(side, x1, y1, x2, y2, h, factor);
}

double Draw_OLI_Dimension_Metres(double x1, double y1, double x2, double y2, double h) {
  // Below 0.01 m nothing is written at all, not even a group, and 0 is returned.
  const double metres = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 3);
  if (metres < 0.01) return 0.0;
  const double cm = 100.0 * metres;
  double n = std::trunc(cm + 0.0001);
  const double fraction = Round_To_Decimals(cm - n, 2);
  const bool half = fraction >= 0.25 && fraction < 0.74999;
  char text[LABEL_SIZE], second[LABEL_SIZE] = "";
  // Below 1 m the label is in cm. 0.425 m gives cm 42.5, n 42 and fraction 0.5, so "42" with "5".
  // Otherwise %.0f rounds the cm value itself: 0.428 m gives "43".
  if (metres < 1.0 && !(OLI_Graphic.dimension_ends & OLI_DIM_WHOLE)) {
    if (half)
      std::snprintf(text, sizeof text, "%d", static_cast<int>(n));
    else
      std::snprintf(text, sizeof text, "%.0f", cm);
  } else {
    // From 1 m on a fraction of 0.75 or more rounds n up: 2.298 m gives 229.8 - 0.75 - 229 = 0.05
    // >= 0, so n = 230 and the label is "2.30". A half still adds "5": 2.305 m gives "2.30" with
    // "5".
    if (Round_To_Decimals(cm - 0.75 - n, 2) >= 0.0) n += 1.0;
    std::snprintf(text, sizeof text, "%.2f", n * 0.01);
  }
  if (half) std::snprintf(second, sizeof second, "5");
  // The minimum is 1.68 h per character on paper; side is always 0, so a line shorter than its
  // text gets a raised label.
  const double minimum = static_cast<double>(std::strlen(text)) * 1.68 * h / OLI_Graphic.x_scale;
  return Draw_OLI_Dimension_Line(x1, y1, x2, y2, h, text, second, minimum, 0);
}

void Draw_OLI_Chain_Dimension(int n, const double x[], const double y[], double ax, double ay,
                              double bx, double by, double h) {
  // Fewer than two points give nothing to measure between.
  if (n < 2) return;
  double *wx = nullptr, *wy = nullptr;
  Copy_To_Double_Array(n, &wx, x);
  Copy_To_Double_Array(n, &wy, y);
  int* order = static_cast<int*>(Realloc_Counted_Memory(nullptr, sizeof(int) * n, 0));
  // Projecting before sorting makes the chain run along the reference line, and the sort works on
  // the projected coordinates.
  Project_Points_On_Line(n, wx, wy, ax, ay, bx, by);
  // The chain is sorted by x unless the reference line is vertical to 5 decimals, and then by y.
  // The last argument follows the direction from (ax, ay) to (bx, by).
  if (Round_To_Decimals(std::fabs(bx - ax), 5) != 0.0)
    Sort_Index_By_Values(n, wx, order, ax < bx);
  else
    Sort_Index_By_Values(n, wy, order, ay < by);
  // This draws n - 1 dimensions between sorted neighbours. Two points that project onto the same
  // place give a zero length, which the metres writer skips.
  for (int i = 0; i + 1 < n; ++i)
    Draw_OLI_Dimension_Metres(wx[order[i]], wy[order[i]], wx[order[i + 1]], wy[order[i + 1]], h);
  Free_And_Null(&order);
  Free_And_Null(&wx);
  Free_And_Null(&wy);
}
