// Value profiles: outline, base or zero line, value axis with rounded tick
// steps, axis label and title.
#include "itools/oligfx_profile.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "itools/oligfx_lines.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"

// The step of the value axis for the range r, and the decimals of its
// labels: about half the range, rounded to one significant digit.
static double Tick_Step(double r, int* decimals) {
  double half = r / 2.0;
  *decimals = 0;
  // For ranges below 2, half is multiplied by ten until the value before the step was at least
  // 0.1. For r = 0.5, half is 0.25, one step gives 2.5, and the result is step 0.3 with 1 decimal.
  if (r > 2e-7 && r < 2.0) {
    int i = 0;
    double before;
    do {
      ++i;
      before = half;
      half *= 10.0;
    } while (before < 0.1 && i < 1000);
    *decimals = i;
    return std::pow(10.0, -i) * std::round(half + 0.0001);
  }
  // For r = 500, half is 250, then 25, then 2.5 after two steps. The result is 10² × round(2.5001)
  // = 300.
  if (r > 20.0) {
    int i = 0;
    double before;
    do {
      --i;
      before = half;
      half /= 10.0;
    } while (before > 100.0 && i > -10000);
    return std::pow(10.0, -i) * std::round(half + 0.0001);
  }
  // Ranges from 2 to 20 round half directly: r = 7 gives 4. A range of 0 gives 0, but the ticks
  // are only drawn when r exceeds 1e-5.
  return std::round(half + 0.0001);
}

// A tick across the value axis at x and its label above it.
static void Draw_Profile_Tick(double x, double axis_y, double h, int decimals, double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  Draw_OLI_Line(x, axis_y - 0.06, x, axis_y + 0.06);
  Draw_OLI_Text_Rotated(x, axis_y + 0.08 + 0.4 * h, text);
}

static bool All_Finite(int n, const double v[]) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

// Both profiles; positions null: the even one, for the range a to b.
static int Draw_Profile(double x1, double y1, double x2, double y2, const double positions[],
                        double a, double b, double values[], int n, const char* axis_label,
                        const char* title, double h) {
  const bool even = positions == nullptr;
  // The bound keeps the n + 2 outline points within px and py.
  if (n < 2 || n > OLI_PROFILE_MAX_STATIONS) return 0;
  assert(values);
  // A value of no finite size would step its ticks without end.
  if (!All_Finite(n, values) || (!even && !All_Finite(n, positions))) return 0;
  double pmin = 1e30, pmax = -1e30;
  for (int i = 0; !even && i < n; ++i) {
    pmin = std::fmin(pmin, positions[i]);
    pmax = std::fmax(pmax, positions[i]);
  }
  const bool titled = title && title[0];
  // A title moves the profile 1.3h away from y1; the title is drawn 0.95h beyond the outline's
  // bound.
  if (titled) y1 += 1.3 * h;
  // w is the value axis width: from x1 + h, which leaves room for the axis label, to x2 + 0.04.
  const double w = (x2 + 0.04) - (x1 + h);
  // The negated tests also reject NaN sizes.
  if (!((even ? b - a : pmax - pmin) >= 0.1) || !(w >= 0.1) || !(y2 - y1 >= 0.1)) return 0;

  Begin_OLI_Graphic_Group();
  double px[OLI_PROFILE_MAX_STATIONS + 2], py[OLI_PROFILE_MAX_STATIONS + 2];
  for (int i = 0; i < n; ++i)
    py[i + 1] = even ? y1 + i * (y2 - y1) / (n - 1) : y1 + (y2 - y1) / (pmax - pmin) * positions[i];

  double vmin = values[0], vmax = values[0];
  for (int i = 1; i < n; ++i) {
    vmin = std::fmin(vmin, values[i]);
    vmax = std::fmax(vmax, values[i]);
  }
  double r = vmax - vmin;
  // For a constant profile, the first and last values are set to 0, so the outline runs from the
  // base line out to the value and back, and r becomes the value's size. When all values are 0,
  // nothing is filled or ticked.
  if (r > -1e-5 && r < 1e-5) {  // constant: the outline from the base line to the value
    values[n - 1] = values[0] = 0.0;
    if (vmax > 0.0) {
      vmin = 0.0;
      r = vmax;
    } else if (vmin < 0.0) {
      vmax = 0.0;
      r = -vmin;
    }
  }
  const bool negative = vmax <= 0.0 && vmin < 0.0;
  const bool through_zero = vmin < 0.0 && vmax > 0.0;
  const double k = r >= 1e-5 ? w / r : 1.0;  // drawing units per unit of value
  const double axis_length = r >= 1e-5 ? w : r;

  Set_OLI_Fill_Pattern(11);
  Write_OLI_Graphic_Record(" 6 %lf\n", 0.015);
  const double x0 = x1 + h - 0.04;
  for (int i = 0; i < n; ++i) px[i + 1] = x0 + k * (values[i] - vmin);
  // The base line is the zero line when the values cross zero. It is the near edge x0 when the
  // values are non-negative with some positive, and x2 when all are at most 0. The two extra
  // points close the outline on it at the first and last station heights.
  const double base_x = through_zero ? x0 - k * vmin : vmin >= 0.0 && vmax > 0.0 ? x0 : x2;
  px[0] = px[n + 1] = base_x;
  py[0] = py[1];
  py[n + 1] = py[n];

  // The lines and labels stand at the outline's bounds, or at the box's.
  double xmin = x0, xmax = x2, ymin = y1, ymax = y2;
  if (!even) {
    xmin = ymin = 1e51;
    xmax = ymax = -1e51;
    for (int i = 0; i < n + 2; ++i) {
      xmin = std::fmin(xmin, px[i]);
      xmax = std::fmax(xmax, px[i]);
      ymin = std::fmin(ymin, py[i]);
      ymax = std::fmax(ymax, py[i]);
    }
  }
  if (r > 1e-5) {
    Fill_OLI_Polygon(n + 2, px, py);
    Draw_OLI_Polyline(n + 2, px, py);
  }

  Write_OLI_Graphic_Record(" 6 %lf\n", 0.04);
  const double zero_x = xmin - k * vmin;
  const double line_x = vmin >= 0.0 ? xmin : negative ? xmax : zero_x;
  Draw_OLI_Line(line_x, ymin, line_x, ymax);
  Draw_OLI_Line(xmin, ymax, xmin + axis_length, ymax);

  Write_OLI_Graphic_Record(" 6 %lf\n", 0.01);
  int decimals;
  const double step = Tick_Step(r, &decimals);
  Set_OLI_Text_Angle(0.0);
  Write_OLI_Graphic_Record(" 8 %d\n", 6);
  Write_OLI_Graphic_Record(" 13 %lf\n", 0.8 * h);
  if (r > 1e-5) {
    if (through_zero) Draw_OLI_Text_Rotated(zero_x, ymax + 0.08 + 0.4 * h, "0");
    // With vmin = -3, vmax = 5 the step is 4. -4 lies below vmin, so no negative tick is drawn;
    // the positive loop draws 4, next to the "0" at the zero line.
    for (int i = 1; vmin < 0.0 && -(i * step) >= vmin; ++i) {
      const double v = -(i * step);
      Draw_Profile_Tick(xmin + k * (v - vmin), ymax, h, decimals, v);
    }
    for (int i = 1; !negative && i * step <= vmax; ++i) {
      const double v = i * step;
      if (v > vmin) Draw_Profile_Tick(xmin + k * (v - vmin), ymax, h, decimals, v);
    }
  }

  Write_OLI_Graphic_Record(" 7 %d\n", 7);
  Set_OLI_Fill_Pattern(0);
  Write_OLI_Graphic_Record(" 23 %d %d\n", 1, 0);
  Write_OLI_Graphic_Record(" 13 %lf\n", h);
  // The axis label stands 0.04 + 0.8h beside the base or zero line, to the right of it when all
  // values are negative.
  const double label_x = vmin >= 0.0 ? xmin - 0.04 - 0.8 * h
                         : negative  ? xmax + 0.04 + 0.8 * h
                                     : zero_x - 0.04 - 0.8 * h;
  const double middle_y = (ymin + ymax) / 2.0;
  if (even) {
    Draw_OLI_Text_Vertical(label_x, middle_y, axis_label);
    if (titled) Draw_OLI_Text_Centred((xmin + xmax) / 2.0, ymin - 0.95 * h, title);
  } else {
    Set_OLI_Text_Angle(M_PI / 2.0);
    Draw_OLI_Text_Rotated(label_x, middle_y, axis_label);
    Set_OLI_Text_Angle(0.0);
    if (titled) Draw_OLI_Text_Rotated((xmin + xmax) / 2.0, ymin - 0.95 * h, title);
  }
  End_OLI_Graphic_Group();
  return 1;
}

int Draw_OLI_Value_Profile(double x1, double y1, double x2, double y2, const double positions[],
                           double values[], int n, const char* axis_label, const char* title,
                           double h) {
  // A null positions array returns 0 here instead of taking the even path.
  if (!positions) return 0;
  return Draw_Profile(x1, y1, x2, y2, positions, 0.0, 0.0, values, n, axis_label, title, h);
}

int Draw_OLI_Value_Profile_Even(double x1, double y1, double x2, double y2, double a, double b,
                                double values[], int n, const char* axis_label, const char* title,
                                double h) {
  return Draw_Profile(x1, y1, x2, y2, nullptr, a, b, values, n, axis_label, title, h);
}
