// Value diagrams along a member: the record's life cycle and its drawing.
#include "itools/oligfx_valuediagram.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "itools/countmem.h"
#include "itools/oligfx_arcs.h"
#include "itools/oligfx_lines.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"
#include "itools/strops.h"
#include "itools/transforms.h"

void Init_OLI_Value_Diagram(OLIValueDiagram* d, int n) {
  assert(d);
  // Zeroing first leaves the name empty and both pointers null, so the early return for n <= 0
  // still gives a record that Free_OLI_Value_Diagram and Copy_OLI_Value_Diagram accept.
  std::memset(d, 0, sizeof *d);
  d->fill_pattern = 11;
  d->fibre_line = 1;
  d->reserved_count = 2;
  d->n = n;
  d->value_scale = 1.0;
  d->label_offset = 0.3;
  d->decimals = 2;
  d->side = 1;
  if (n <= 0) return;
  d->positions = static_cast<double*>(Realloc_Counted_Memory(nullptr, sizeof(double) * n, 1));
  d->values = static_cast<double*>(Realloc_Counted_Memory(nullptr, sizeof(double) * n, 1));
}

void Copy_OLI_Value_Diagram(OLIValueDiagram* target, const OLIValueDiagram* source) {
  assert(target && source);
  if (target == source) return;
  // The target's own buffers are kept across the struct assignment, so they are resized afterwards
  // and the target never shares the source's arrays.
  double* positions = target->positions;
  double* values = target->values;
  *target = *source;
  target->positions = positions;
  target->values = values;
  Copy_String_Bounded(target->name, source->name, sizeof target->name);
  // With no stations the target's arrays are released and left null.
  if (source->n < 1) {
    Free_And_Null(&target->positions);
    Free_And_Null(&target->values);
    return;
  }
  Copy_To_Double_Array(source->n, &target->positions, source->positions);
  Copy_To_Double_Array(source->n, &target->values, source->values);
}

void Free_OLI_Value_Diagram(OLIValueDiagram* d) {
  assert(d);
  Free_And_Null(&d->positions);
  Free_And_Null(&d->values);
}

/* ---- drawing ---- */

// Two differences "differ in sign" when one is negative and the other is
// not: a local extremum lies between them.
static bool Differ_In_Sign(double a, double b) { return (a < 0.0) != (b < 0.0); }

// The small circle at (x, y) with "+" or "-" for the value.
static void Draw_Sign_Mark(double x, double y, double value) {
  // The circle size is 0.25 cm on paper in y-scale units; pattern 0 goes before the fill and width
  // code 1 before the outline.
  const double size = 0.25 / OLI_Graphic.y_scale;
  Set_OLI_Fill_Pattern(0);
  Fill_OLI_Circle(x, y, size);
  Write_OLI_Graphic_Record(" 4 %d\n", 1);
  Draw_OLI_Arc(x, y, size, 0.0, 360.0);
  Draw_OLI_Text_Aligned(x, y, 4, 4, "%c", value < 0.0 ? '-' : '+');
}

static double* Work_Array(int n) {
  return static_cast<double*>(Realloc_Counted_Memory(nullptr, sizeof(double) * n, 0));
}

void Draw_OLI_Value_Diagram(const OLIValueDiagram* d) {
  assert(d);
  const int n = d->n;
  const double length = std::hypot(d->x2 - d->x1, d->y2 - d->y1);
  const double sy = OLI_Graphic.y_scale;
  // Nothing is drawn for an axis under 0.1 cm on paper: 0.15 units at y scale 0.5 give 0.075 cm
  // and return.
  if (length * sy < 0.1 || n < 1) return;
  assert(d->positions && d->values);
  double* ox = Work_Array(n + 2);  // the ordinate ends, the axis end and start
  double* oy = Work_Array(n + 2);
  double* bx = Work_Array(n);  // the ordinates' base points on the axis
  double* by = Work_Array(n);
  double* lx = Work_Array(n);  // the label points
  double* ly = Work_Array(n);

  // In the axis frame u runs along the axis and w across it to the left.
  const double theta = Calc_Line_Angle(d->x1, d->y1, d->x2, d->y2);
  double u1 = d->x1, w1 = d->y1;
  Transform_Points_To_Local(&u1, &w1, 1, 0.0, 0.0, theta, 1.0);
  // side nonzero makes f = -1, so positive values point to negative w, the right of the axis
  // direction.
  const double f = d->side ? -1.0 : 1.0;
  const double offset = d->label_offset / sy;
  for (int i = 0; i < n; ++i) {
    // Positions beyond the axis length are held at its end; negative positions are not limited.
    const double u = u1 + std::fmin(d->positions[i], length);
    const double w = w1 + f * d->value_scale * d->values[i];
    bx[i] = ox[i] = lx[i] = u;
    by[i] = w1;
    oy[i] = w;
    // The label sits offset cm on paper beyond the ordinate end: outwards for positive values, to
    // the other side for zero and negative ones.
    ly[i] = d->values[i] > 0.0 ? w + f * offset : w - f * offset;
  }
  // The polygon runs through the ordinate ends in station order, then to the axis end and back to
  // the axis start, so its closing edges lie on the axis.
  ox[n] = u1 + length;
  oy[n] = w1;
  ox[n + 1] = u1;
  oy[n + 1] = w1;
  Transform_Points_To_Global(ox, oy, n + 2, 0.0, 0.0, theta, 1.0);
  Transform_Points_To_Global(bx, by, n, 0.0, 0.0, theta, 1.0);
  Transform_Points_To_Global(lx, ly, n, 0.0, 0.0, theta, 1.0);

  Set_OLI_Dash_Style(0);
  Write_OLI_Graphic_Record(" 4 %d\n", 1);
  // A negative pattern writes no record and the fill keeps the pattern last written.
  if (d->fill_pattern >= 0) Set_OLI_Fill_Pattern(d->fill_pattern);
  Fill_OLI_Polygon(n + 2, ox, oy);
  Draw_OLI_Polyline(n + 2, ox, oy);

  double previous = 0.0;
  for (int i = 0; i < n; ++i) {
    // current is the step to the next value; the last station reuses the previous step, so it is
    // never an extremum, and the first compares its step with 0. Values 3, 1, 2: stations 0 (-2
    // against 0) and 1 (-2, then +1) are extrema with labels and marks, station 2 is labelled as
    // an end.
    const double current = i < n - 1 ? d->values[i + 1] - d->values[i] : previous;
    Draw_OLI_Line(bx[i], by[i], ox[i], oy[i]);
    const bool extremum = Differ_In_Sign(previous, current);
    if (extremum || i == 0 || i == n - 1)
      Draw_OLI_Text_Aligned(lx[i], ly[i], 4, 4, "%.*f", d->decimals, d->values[i]);
    // The sign mark sits half way along the ordinate; a value of 0 gets "+".
    if (extremum) Draw_Sign_Mark((bx[i] + ox[i]) / 2.0, (by[i] + oy[i]) / 2.0, d->values[i]);
    previous = current;
  }

  Set_OLI_Dash_Style(0);
  // The axis goes on top of the diagram with width code 3.
  Write_OLI_Graphic_Record(" 4 %d\n", 3);
  Draw_OLI_Line(d->x1, d->y1, d->x2, d->y2);
  if (d->fibre_line) {
    double fx[2] = {u1, u1 + length};
    // The fibre line lies 0.1 cm on paper towards negative w, the right of the axis direction,
    // whatever the side.
    double fy[2] = {w1 - 0.1 / sy, w1 - 0.1 / sy};
    Transform_Points_To_Global(fx, fy, 2, 0.0, 0.0, theta, 1.0);
    Write_OLI_Graphic_Record(" 4 %d\n", 1);
    Set_OLI_Dash_Style(1);
    Draw_OLI_Line(fx[0], fy[0], fx[1], fy[1]);
  }
  // No group is opened here, so the last dash style and width code stay in force for what is drawn
  // next.
  Free_And_Null(&ox);
  Free_And_Null(&oy);
  Free_And_Null(&bx);
  Free_And_Null(&by);
  Free_And_Null(&lx);
  Free_And_Null(&ly);
}
