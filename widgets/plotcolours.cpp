// Plot colour table and slots, and the colour, line and circle tools of the
// print-list figures.
#include "widgets/plotcolours.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "itools/oligfx_arcs.h"
#include "itools/oligfx_lines.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"
#include "itools/toolsfile.h"
#include "widgets/sketchpal.h"

enum {
  RING_MAX_CORNERS = 64,
  ARC_MAX_STEPS = 64,
  LABEL_SIZE = 64,
};

static const double Arc_Step_Degrees = 11.25;  // π/16

int Plot_Colour_Table[PLOT_COLOUR_TABLE_SIZE][3];
PlotColourSlots Plot_Colour_Slots;
PlotFillPatternSlots Plot_Fill_Pattern_Slots;

static const int Default_Colours[21][3] = {
    {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},
    {125, 125, 255}, {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},
    {30, 150, 30},   {255, 255, 100}, {255, 255, 50},  {128, 64, 0},    {128, 128, 0},
    {224, 224, 224}, {72, 69, 126},   {233, 233, 233}, {250, 250, 250}, {165, 75, 165},
    {171, 12, 36},
};

void Init_Plot_Colour_Table(void) {
  for (int i = 0; i < PLOT_COLOUR_TABLE_SIZE; ++i)
    for (int k = 0; k < 3; ++k) Plot_Colour_Table[i][k] = i < 21 ? Default_Colours[i][k] : -1;
  // One slot per fixed colour, 20 down to 3, then the named slots.
  int* fixed = &Plot_Colour_Slots.colour20;
  // Writes 18 consecutive ints starting at colour20, so colour20 gets 20 and the last of them gets
  // 3.
  for (int k = 0; k < 18; ++k) fixed[k] = 20 - k;
  Plot_Colour_Slots.brown = 13;
  Plot_Colour_Slots.white = 1;
  Plot_Colour_Slots.grey = 2;
  Plot_Colour_Slots.white2 = 1;
  Plot_Colour_Slots.outline = 0;
  Plot_Colour_Slots.black = 0;
  Plot_Fill_Pattern_Slots = {59, 26, 43, 34};
}

void Set_Plot_Colour_Slots(int a, int b) {
  Plot_Colour_Slots.white = a;
  Plot_Colour_Slots.black = b;
}

static bool Is_Defined(int i) {
  if (i < 0 || i >= PLOT_COLOUR_TABLE_SIZE) return false;
  const int* c = Plot_Colour_Table[i];
  // An entry is defined only when all three channels are 0 or more.
  return c[0] >= 0 && c[1] >= 0 && c[2] >= 0;
}

int Get_Plot_Colour_RGB(int i, int* r, int* g, int* b) {
  assert(r && g && b);
  *r = *g = *b = 0;
  if (!Is_Defined(i)) return 1;
  *r = Plot_Colour_Table[i][0];
  *g = Plot_Colour_Table[i][1];
  *b = Plot_Colour_Table[i][2];
  return 0;
}

void Set_Plot_Colour(int i) {
  // An undefined index leaves the pen as it was.
  if (Is_Defined(i)) Set_OLI_Pen_RGB(Plot_Colour_Table[i][0], Plot_Colour_Table[i][1], Plot_Colour_Table[i][2]);
}

// The width record goes to the open graphic stream only; without a stream nothing is written.
static void Write_Line_Width(int width) { Fprintf_If_Open(OLI_Graphic.stream, " 4 %d\n", width); }

void Plot_Coloured_Line(double x1, double y1, double x2, double y2, int colour, int width) {
  // A negative colour or width draws nothing, not even an empty group.
  if (colour < 0 || width < 0) return;
  Begin_OLI_Graphic_Group();
  Set_Plot_Colour(colour);
  Write_Line_Width(width);
  Draw_OLI_Line(x1, y1, x2, y2);
  End_OLI_Graphic_Group();
}

void Plot_Circle(double cx, double cy, double r, int fill, int pattern, int width, int line) {
  Begin_OLI_Graphic_Group();
  const double d = 2.0 * r;
  if (fill >= 0) {
    Set_Plot_Colour(fill);
    Set_OLI_Fill_Pattern(pattern);
    // The fill and the arc take a diameter, twice the radius.
    Fill_OLI_Circle(cx, cy, d);
  }
  // With a negative width the outline keeps the current pen and line width.
  if (width >= 0) {
    Write_Line_Width(width);
    Set_Plot_Colour(line);
  }
  Draw_OLI_Arc(cx, cy, d, 0.0, 360.0);
  End_OLI_Graphic_Group();
}

void Plot_Regular_Polygon_Ring(double cx, double cy, double R, double r, int n, int fill, int pattern,
                               int width, int line) {
  // Needs a fill colour, 1 to 64 corners and either a width or a line colour.
  if (fill < 0 || n < 1 || n > RING_MAX_CORNERS || (width < 0 && line < 0)) return;
  // Outer points, closed at angle 0, then the inner ones backwards.
  double x[2 * RING_MAX_CORNERS + 2], y[2 * RING_MAX_CORNERS + 2];
  for (int i = 0; i <= n; ++i) {
    // Point n repeats point 0 at angle 2π, so the outer outline closes.
    const double angle = 2.0 * M_PI * i / n;
    x[i] = cx + R * std::cos(angle);
    y[i] = cy + R * std::sin(angle);
  }
  // A ring needs an inner radius strictly between 0 and R; otherwise only the outer polygon is
  // filled.
  const bool ring = R > r && r > 0.0;
  int count = n;
  if (ring) {
    // The inner points are stored from index n+1 on in the opposite turn. With n 4, outer points
    // fill 0 to 4 and inner ones 5 to 9, giving count 10.
    for (int i = n; i >= 0; --i) {
      const double angle = 2.0 * M_PI * i / n;
      x[2 * n + 1 - i] = cx + r * std::cos(angle);
      y[2 * n + 1 - i] = cy + r * std::sin(angle);
    }
    count = 2 * n + 2;
  }
  Begin_OLI_Graphic_Group();
  Set_Plot_Colour(fill);
  Set_OLI_Fill_Pattern(pattern);
  Fill_OLI_Polygon(count, x, y);
  if (line >= 0) {
    // The outline always uses width 2, whatever width was passed.
    Write_Line_Width(2);
    Set_Plot_Colour(line);
    Draw_OLI_Polyline(n, x, y);
    // The inner outline starts at its first stored point, index n+1.
    if (ring) Draw_OLI_Polyline(n, x + n + 1, y + n + 1);
  }
  End_OLI_Graphic_Group();
}

void Plot_Thick_Line(double x1, double y1, double x2, double y2, double width, int centre) {
  // A width under 0.01 either way is drawn as a plain line.
  if (std::fabs(width) < 0.01) {
    Draw_OLI_Line(x1, y1, x2, y2);
    return;
  }
  if (centre) Draw_OLI_Line(x1, y1, x2, y2);
  Fill_OLI_Thick_Line(x1, y1, x2, y2, width, 0);
}

void Plot_Thick_Arc(double cx, double cy, double r, double start, double sweep, int fill, int pattern,
                    int line, double width, int centre) {
  if (sweep < 0.001) return;
  // Angles snap to steps of 11.25 degrees: a start of 0 and a sweep of 90 give steps 0 to 8, nine
  // points.
  const int k0 = Round_to_Pixel(start / Arc_Step_Degrees);
  int k1 = Round_to_Pixel((start + sweep) / Arc_Step_Degrees);
  if (k1 - k0 > ARC_MAX_STEPS) k1 = k0 + ARC_MAX_STEPS;  // two full turns are as many as an arc needs
  double x[ARC_MAX_STEPS + 1], y[ARC_MAX_STEPS + 1];
  // At most 65 points, which is what the arrays hold.
  const int n = k1 - k0 + 1;
  for (int i = 0; i < n; ++i) {
    const double theta = (k0 + i) * M_PI / 16.0;
    // The cosine term is subtracted from cx.
    x[i] = cx - r * std::cos(theta);
    y[i] = cy + r * std::sin(theta);
  }
  Begin_OLI_Graphic_Group();
  if (fill >= 0) {
    Set_Plot_Colour(fill);
    Set_OLI_Fill_Pattern(pattern);
    // The fill closes the arc points directly from last to first, without passing through the
    // centre.
    Fill_OLI_Polygon(n, x, y);
  }
  if (line >= 0) {
    Set_Plot_Colour(line);
    Set_OLI_Fill_Pattern(64);
    // The edge is drawn as thick segments between consecutive points.
    for (int i = 1; i < n; ++i) Plot_Thick_Line(x[i - 1], y[i - 1], x[i], y[i], width, centre);
  }
  End_OLI_Graphic_Group();
}

void Plot_Rebar_Label(double x, double y, int count, double diameter, double spacing) {
  // The number shown is ten times the diameter, kept as a fraction when it is not whole.
  const double mm = diameter * 10.0;
  if (mm < 0.0 || diameter < 0.001) return;
  const bool counted = count >= 1, spaced = spacing > 0.01;
  if (!counted && !spaced) return;
  // Within 0.01 of a whole number it prints without decimals: a diameter of 1.2 gives 12, and 0.85
  // gives 8.5.
  const bool whole = std::fabs(mm - std::round(mm)) <= 0.01;
  const int d = static_cast<int>(std::round(mm));
  char label[LABEL_SIZE];
  if (counted && spaced)
    whole ? std::snprintf(label, sizeof label, "%d\x8C%d/%.0lf", count, d, spacing)
          : std::snprintf(label, sizeof label, "%d\x8C%.1lf/%.1lf", count, mm, spacing);
  else if (counted)
    whole ? std::snprintf(label, sizeof label, "%d\x8C%d", count, d)
          : std::snprintf(label, sizeof label, "%d\x8C%.1lf", count, mm);
  else
    whole ? std::snprintf(label, sizeof label, "\x8C%d/%.0lf", d, spacing)
          : std::snprintf(label, sizeof label, "\x8C%.1lf/%.1lf", mm, spacing);
  // The blanked box grows with the label.
  const size_t length = std::strlen(label);
  // The blank run under the label grows with its length: a label such as count 4, 12, spacing 15
  // takes 7 characters and gets four blanks.
  const char* blank = length <= 6 ? "   " : length <= 8 ? "    " : "     ";
  Begin_OLI_Graphic_Group();
  Draw_OLI_Boxed_Text(x, y, 0.2, blank);
  // The label is drawn in the outline slot's colour, over the blanked box.
  Set_Plot_Colour(Plot_Colour_Slots.outline);
  Draw_OLI_Text_Centred(x, y, label);
  End_OLI_Graphic_Group();
}
