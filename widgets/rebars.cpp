// Reinforcing-bar arithmetic over the standard diameters, and the bar-area
// sheet that sums the steel area of the bars the user counts.
#include "widgets/rebars.h"

#include <cassert>
#include <climits>
#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "itools/bardiameters.h"
#include "itools/rounding.h"
#include "jovlib/modctx.h"
#include "jovlib/olifont.h"
#include "widgets/dlggadget.h"

// These are pi/4 and 4/pi. Diameters and lengths are in metres, and areas in square metres; they
// are multiplied by 10000 to give cm².
static const double PI_4 = 0.785398163397448279;
static const double FOUR_PI = 1.2732395447351628;  // 4 / pi
static const double NEAR_ZERO = 1e-8;
static const double NO_SPACING = 1e100;

enum { COUNT_LIMIT = 10000, SHEET_ROWS = 9 };
static const double COUNT_MAX = 99;  // the reach of the step arrows

static double R6(double x) { return Round_To_Decimals(x, 6); }

// A whole number of bars from a quotient; -1 when it is no number an int holds.
static int Whole_Bars(double q) {
  // NaN, infinite and out-of-range quotients are reported as -1 rather than converted.
  if (!std::isfinite(q) || q > INT_MAX || q < INT_MIN) return -1;
  return static_cast<int>(q);
}

double Next_Smaller_Bar_Diameter(double d) {
  double smaller = -1;
  for (double table : Bar_Diameters)
    if (table < d - 1e-9) smaller = table;  // a tiny tolerance: 0.02 stays 20 mm
  return smaller;
}

double Bar_Centre_Distance(double a, double b, unsigned layers, double d) {
  // One layer adds half a diameter to a + b, and two or more layers add a whole one.
  return layers < 2 ? a + b + d / 2 : a + b + d;
}

int Bars_For_Area(double A, double d) {
  if (!(d > 0)) return -1;
  // For example, A = 4.52 cm² with d = 12 mm: 0.000452 / 0.0001131 = 3.996 rounds up to 4 bars. A
  // diameter of 0 or below, or NaN, gives -1.
  return Whole_Bars(std::ceil(A * FOUR_PI / (d * d)));
}

int Bars_For_Remaining_Area(double A, double d, double k, double A0) {
  // k is the number of bars per bundle. Its sign is ignored.
  const double bundle = d * d * std::fabs(k);
  if (!(bundle > 0)) return -1;
  return Whole_Bars(std::ceil((A - A0) * FOUR_PI / bundle));
}

double Spacing_For_Area(double a, double d) {
  if (std::fabs(a) < NEAR_ZERO) return 0;
  const double q = d * d * PI_4 / a * 100;  // cm
  const double whole = std::floor(q);
  // The spacing is rounded down to half centimetres. For example, q = 17.6 cm gives 0.175 m, and q
  // = 20.017 gives 0.20.
  return q - whole > 0.4999 ? (whole + 0.5) / 100 : whole / 100;
}

int Find_Bar_Diameter_For_Area(double A, int n, double f) {
  for (int i = 0; i < BAR_DIAMETER_COUNT; ++i) {
    const double d = Bar_Diameters[i];
    // Returns the first diameter whose n bars, times f, reach A. Both sides are rounded to 6
    // decimals, so a tiny float shortfall does not reject an exact fit.
    if (R6(R6(d * d * n * PI_4) * f - A) >= 0) return i;
  }
  return -1;
}

void Find_Bar_Count_And_Diameter(double A, int n0, int i0, int i1, double f, int* n, int* i) {
  assert(n && i);
  *n = 0;
  *i = -1;
  if (i0 < 0) i0 = 0;
  if (i1 > BAR_DIAMETER_COUNT - 1) i1 = BAR_DIAMETER_COUNT - 1;
  if (!(f > 0) || i0 > i1) return;
  // Tries counts from n0 upward, and for each count the diameters i0 to i1 in order. The first
  // pair that carries A wins, so a smaller count beats a smaller diameter. When nothing fits up to
  // COUNT_LIMIT bars, the result stays 0 and -1.
  for (int count = n0 < 0 ? 0 : n0; count <= COUNT_LIMIT; ++count)
    for (int k = i0; k <= i1; ++k) {
      const double d = Bar_Diameters[k];
      if (A <= f * R6(count * PI_4 * d * d)) {
        *n = count;
        *i = k;
        return;
      }
    }
}

double Bars_Area(double n, double d) { return R6(n * PI_4 * d * d); }

double Bundle_Area(double n, double k, double d) {
  if (k < 0) return 0;
  // A bundle of k bars counts as one bar of diameter sqrt(k)*d. Its area is therefore n*k*pi*d²/4.
  const double side = std::sqrt(k) * d;
  const double area = n * PI_4 * side * side;
  return area < 0 ? 0 : area;
}

double Area_Per_Length(double s, double d) {
  if (std::fabs(s) < NEAR_ZERO) return 0;
  return R6(d * d * PI_4 / s);
}

int Bar_Count_For_Length(double l, double s) {
  if (!(s > 0)) return -1;
  // Counts the bars from one end of l to the other, with at least 2. For example, l = 2.0 and s =
  // 0.15 give 14.33 + 1 truncated, which is 14.
  const int n = Whole_Bars(l / s + 1);
  if (n < 0) return -1;
  return n < 2 ? 2 : n;
}

int Bar_Gap_Count(double width, double cover, double clear, double d) {
  // room is the span between the centres of the outer bars, and the result is the number of gaps,
  // one fewer than the bars. For example, width 0.30, cover 0.03, d 0.016 and clear 0.02 give
  // 0.224 / 0.036 = 6.2, which is 6.
  const double room = width - d - 2 * cover, pitch = d + clear;
  if (pitch > room || !(pitch > 0)) return 0;
  const int n = Whole_Bars(room / pitch);
  return n < 0 ? 0 : n;
}

double Bar_Circle_Spacing(int n, double r) {
  if (n < 1) return NO_SPACING;
  // This is the chord between neighbouring bars when n bars are spread evenly on a circle of
  // radius r.
  return 2 * r * std::sin(M_PI / n);
}

double Bar_Spacing_For_Length(int n, double l) {
  if (n < 2) return NO_SPACING;
  return l / (n - 1);
}

int Max_Bars_On_Circle(double s, double r) {
  if (!(s > 0) || !(r > 0)) return 0;
  const double half = 0.5 * s / r;
  // This is the inverse of Bar_Circle_Spacing. A spacing wider than the diameter leaves room for
  // just one bar.
  if (half > 1) return 1;
  const int n = Whole_Bars(M_PI / std::asin(half));
  return n < 0 ? 0 : n;
}

void Format_Area_Cm2(char buffer[BAR_AREA_TEXT_SIZE], double value) {
  std::snprintf(buffer, BAR_AREA_TEXT_SIZE, "%6.2f cm²"_cp, value);
}

// --- The bar-area sheet -------------------------------------------------------------------

enum { CODE_CANCEL = 1, CODE_CONFIRM = 2, CODE_FIELD = 10, VALUE_CHARS = 11 };
static const char SUM_SIGN = OLI_FONT_SUM;

static bool centre_known = false;
static int centre_x = 0, centre_y = 0;
// The counts keep their values between openings of the sheet, until Restart_Bar_Area_Sheet clears
// them.
static double counts[SHEET_ROWS];

void Restart_Bar_Area_Sheet(void) {
  centre_known = false;
  for (double& c : counts) c = 0;
}

// A count typed outside the range of the step arrows counts no bars below
// none and no more than the arrows reach.
static void Hold_Counts(void) {
  for (double& c : counts) {
    // The test also turns NaN into 0.
    if (!(c >= 0)) c = 0;
    if (c > COUNT_MAX) c = COUNT_MAX;
  }
}

// The area of every row and the total, drawn at their places; returns the
// total in m².
static double Show_Areas(int x0, int y0) {
  double total = 0;
  char text[BAR_AREA_TEXT_SIZE];
  for (int i = 0; i < SHEET_ROWS; ++i) {
    const double d = Bar_Diameters[i];
    // Fractions of a typed count are dropped. Each row's area is rounded to 6 decimals before it
    // is added to the total.
    const double area = R6(std::trunc(counts[i]) * PI_4 * d * d);
    total += area;
    Format_Area_Cm2(text, area * 10000);
    Clear_Screen_Text_Field(x0 + 123, y0 + 54 + 25 * i, VALUE_CHARS);
    Draw_Screen_Text_State(x0 + 123, y0 + 54 + 25 * i, text, 0, 1);
  }
  Format_Area_Cm2(text, total * 10000);
  Clear_Screen_Text_Field(x0 + 123, y0 + 283, VALUE_CHARS);
  Draw_Screen_Text_State(x0 + 123, y0 + 283, text, 0, 1);
  return total;
}

double Edit_Bar_Area_Sheet(void) {
  if (Batch_Mode_Flag) return -1;
  if (!centre_known) {
    centre_x = NPIXEL_X / 2;
    centre_y = NPIXEL_Y / 2;
    centre_known = true;
  }
  // The sheet is 218 by 330 pixels around the remembered centre. Its frame is kept on the screen
  // before the centre is updated from it.
  int x0 = centre_x - 109, y0 = centre_y - 165, x1 = centre_x + 108, y1 = centre_y + 164;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  centre_x = x0 + 109;
  centre_y = y0 + 165;
  const int buffering = pxBuff(-1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Bew.fläche Stabstahl"_cp, 29, 1);
  const int colour = pxQFgc(nullptr);
  pxFgc(BLACK_CI);
  static const int kMillimetres[SHEET_ROWS] = {6, 8, 10, 12, 14, 16, 20, 25, 28};
  for (int i = 0; i < SHEET_ROWS; ++i) {
    const int field = Add_Float_to_PS(x0 + 13, y0 + 42 + 25 * i, 2, "%2.0f", &counts[i], 1, CODE_FIELD);
    // The step arrows move the count by 1 within 0 to COUNT_MAX.
    Add_SingleStep_to_Float(field, 0, COUNT_MAX, 1);
    char label[16];
    std::snprintf(label, sizeof label, "%c%3d =", OLI_FONT_DIAMETER, kMillimetres[i]);
    Draw_Funny_Text_to_PS(x0 + 68, y0 + 54 + 25 * i, label, 0, 2);
  }
  Draw_Funny_Line_to_PS(x0 + 80, y0 + 264, x0 + 203, y0 + 264, 4);
  const char sum_label[] = {SUM_SIGN, ' ', '=', '\0'};
  Draw_Funny_Text_to_PS(x0 + 91, y0 + 283, sum_label, 0, 2);
  pxFgc(colour);
  const int cancel = Add_Single_Button_to_PS(x0 + 12, y0 + 301, 1, CODE_CANCEL, 0, SYMBOLIC_BREAK_RASTER, nullptr);
  Set_Comment_to_Button_PS(cancel, "abbrechen");
  const int confirm = Add_Single_Button_to_PS(x0 + 179, y0 + 302, 1, CODE_CONFIRM, 0, SYMBOLIC_OK_RASTER, nullptr);
  Set_Comment_to_Button_PS(confirm, "übernehmen"_cp);
  Set_Windows_Break_Button(CODE_CANCEL);  // Esc and the close button cancel
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  pxBuff(buffering);
  int dx = 0, dy = 0;
  // The sheet may have been placed away from x0 and y0. The areas are drawn at the displaced
  // place, and the remembered centre moves with it when the sheet closes.
  Prop_Sheet_Displacement(&dx, &dy);
  double result;
  for (;;) {
    Hold_Counts();
    // The areas are redrawn before every edit, so the confirm returns the total that was shown
    // when the button was pressed.
    const double total = Show_Areas(x0 + dx, y0 + dy);
    const int event = Edit_Prop_Sheet();
    // Cancel and any negative event code both return -1.
    if (event == CODE_CANCEL || event < 0) {
      result = -1;
      break;
    }
    if (event == CODE_CONFIRM) {
      result = total;
      break;
    }
  }
  centre_x += dx;
  centre_y += dy;
  Undefine_Prop_Sheet();
  return result;
}
