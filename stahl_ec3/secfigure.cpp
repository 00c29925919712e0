// Print-list cross-section figure: the two modes, scale and placement,
// outline and fill, dimension lines, axes and markers.
#include "stahl_ec3/secfigure.h"

#include <cassert>
#include <cmath>

#include "host/hostoli.h"
#include "itools/oligfx_arcs.h"
#include "itools/oligfx_dims.h"
#include "itools/oligfx_lines.h"
#include "itools/oligfx_symbols.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"
#include "itools/toolsfile.h"
#include "material/ctools.h"
#include "stahl_ec3/plotshapes.h"
#include "stahl_ec3/secoutline.h"
#include "stahl_ec3/secplates.h"
#include "widgets/plotcolours.h"

static const double Automatic_Below = 1e-8;
static const double Field_Width = 15.2;       // cm of paper
static const int Figure_Height_Limit = 5;     // cm; the field is 0.8 cm lower
static const double Dimension_Margin = 0.6;   // D, cm
static const double Dimension_Text = 0.1;     // cm
static const double Marker_Size = 0.1;        // cm: the S and M discs
static const double Shear_Centre_Minimum = 0.1;  // mm

// The working polygons of the figure, overwritten by every call.
static SectionOutline Figure_Outline;

// Tenths of a centimetre of the labelled axis cross ("z", "y").
static int Figure_Label_Base = 5;

void Set_Figure_Label_Base(double value) { Figure_Label_Base = static_cast<int>(value); }

SectionFigureOptions* Init_Section_Figure_Options(SectionFigureOptions* options) {
  assert(options);
  *options = SectionFigureOptions{};
  return options;
}

static bool Is_I_Like(int type) { return Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type); }
static bool Is_T_Like(int type) { return Is_Profile_Type_of_Family(PROFILE_FAMILY_T, type); }
static bool Is_Channel(int type) { return Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, type); }

static double Box_Width(const ProfileRecord* p) {
  return std::fmax(p->b_fu + 2 * p->overhang_u, p->b_fo + 2 * p->overhang_o);
}

void Get_Section_Figure_Extent(const ProfileRecord* p, double* w, double* h) {
  assert(p && w && h);
  *h = p->h;
  switch (p->type) {
    case PROFILE_FLAT: *w = p->t_w; break;
    case PROFILE_ROUND_BAR: case PROFILE_CHS: *w = p->h; break;
    case PROFILE_L:
      *w = p->h;
      *h = p->b_fo;
      break;
    case PROFILE_BOX: *w = Box_Width(p); break;
    default:
      *w = Is_I_Like(p->type) || p->type == PROFILE_TRAPEZ ? std::fmax(p->b_fo, p->b_fu) : p->b_fo;
      break;
  }
}

// The reference point that puts the section's box at (0, 0).
static void Automatic_Reference(const SectionFigureOptions* o, double w, double* x0, double* y0) {
  const ProfileRecord* p = o->profile;
  *x0 = *y0 = 0.0;
  const int type = p->type;
  if (type == PROFILE_FLAT) {
    if (o->horizontalMirror) *x0 = p->t_w;
  } else if (type == PROFILE_ROUND_BAR || type == PROFILE_CHS) {
    *x0 = p->h / 2;
  } else if (type == PROFILE_L) {
    if (!o->verticalFlip) *y0 = p->b_fo;
  } else if (Is_Channel(type)) {
    *y0 = p->h / 2;
  } else if (Is_T_Like(type)) {
    *x0 = p->b_fo / 2;
    if (o->verticalFlip) *y0 = p->h;
  } else {
    *x0 = w / 2;  // I-like, trapezoid, box girder: half the largest width; RHS and Z: b_fo/2
  }
}

/* ---- outline ---- */

static void Plot_Circular(const ProfileRecord* p, double x0, double y0, int fill, int pattern, int flags,
                          int outlineColour) {
  const double cy = y0 + p->h / 2;
  const bool tube = p->type == PROFILE_CHS;
  if (fill >= 0) {
    Set_Plot_Colour(fill);
    Set_OLI_Fill_Pattern(pattern);
    if (tube)
      Fill_OLI_Ring(x0, cy, p->h, p->h - 2 * p->t_w);
    else
      Fill_OLI_Circle(x0, cy, p->h);
  }
  Set_Plot_Colour(outlineColour);
  Draw_OLI_Arc(x0, cy, p->h, 0.0, 360.0);
  if (tube && !(flags & SECTION_NO_INNER_LINES)) Draw_OLI_Arc(x0, cy, p->h - 2 * p->t_w, 0.0, 360.0);
}

static void Plot_Edges(int n, const double x[], const double y[], int colour, int width) {
  for (int i = 1; i <= n; ++i) Plot_Coloured_Line(x[i - 1], y[i - 1], x[i % n], y[i % n], colour, width);
}

static void Plot_Outline(const SectionFigureOptions* o, const SectionFillets* f, double x0, double y0,
                         double rotation, int flags) {
  const ProfileRecord* p = o->profile;
  const int pattern = o->fillColour == 0 ? 0 : Plot_Fill_Pattern_Slots.section;
  if (p->type == PROFILE_ROUND_BAR || p->type == PROFILE_CHS) {
    Plot_Circular(p, x0, y0, o->fillColour, pattern, flags, o->outlineColour);
    return;
  }
  SectionOutline* out = &Figure_Outline;
  *out = SectionOutline{};
  Build_Type_Outline(p, f, x0, y0, o->verticalFlip, o->horizontalMirror, flags & SECTION_SOLID_RHS, out);
  Rotate_Plot_Points(x0, y0, out->x, out->y, out->count, rotation);
  Rotate_Plot_Points(x0, y0, out->ix, out->iy, out->innerCount, rotation);
  if (o->fillColour >= 0) {
    double fx[SECTION_OUTLINE_MAX + SECTION_INNER_MAX + 2], fy[SECTION_OUTLINE_MAX + SECTION_INNER_MAX + 2];
    const int n = Build_Section_Fill_Polygon(p, out, fx, fy);
    Set_Plot_Colour(o->fillColour);
    Set_OLI_Fill_Pattern(pattern);
    Fill_OLI_Polygon(n, fx, fy);
  }
  Set_Plot_Colour(o->outlineColour);
  Plot_Edges(out->count, out->x, out->y, o->outlineColour, o->outlineWidth);
  if (!(flags & SECTION_NO_INNER_LINES))
    Plot_Edges(out->innerCount, out->ix, out->iy, o->outlineColour, o->outlineWidth);
  Plot_Section_Marks(p, f, out, o->verticalFlip, flags, rotation, o->outlineColour, o->outlineWidth);
}

/* ---- axes and markers ---- */

struct FigurePoint {
  double x, y;
};

static FigurePoint Centroid(const SectionFigureOptions* o, double x0, double y0) {
  const ProfileRecord* p = o->profile;
  const int type = p->type;
  const bool flippedT = o->verticalFlip && Is_T_Like(type);
  if (type == PROFILE_L)  // lying on its first leg: the values crosswise
    return {x0 + p->h - p->z_s, o->verticalFlip ? y0 - p->y_s : y0 + p->y_s};
  double xr = x0, yr = y0;
  if (type == PROFILE_ROUND_BAR || type == PROFILE_CHS)
    xr = x0 - p->h / 2;
  else if (Is_I_Like(type) || type == PROFILE_TRAPEZ)
    xr = x0 - std::fmax(p->b_fo, p->b_fu) / 2;
  else if (Is_Channel(type))
    yr = y0 - p->h / 2;
  else if (type == PROFILE_RHS || Is_T_Like(type))
    xr = x0 - p->b_fo / 2;
  else if (type == PROFILE_Z)
    xr = x0 + p->y_s;
  else if (type == PROFILE_BOX)
    xr = x0 - Box_Width(p) / 2;
  return {xr - p->y_s, flippedT ? yr - p->z_s : yr + p->z_s};
}

static void Plot_Marker(FigurePoint at, double s, const char* letter) {
  Set_OLI_Fill_Pattern(64);
  Set_Plot_Colour(Plot_Colour_Slots.colour10);
  Fill_OLI_Circle(at.x, at.y, Marker_Size * s);
  Draw_OLI_Arc(at.x, at.y, Marker_Size * s, 0.0, 360.0);
  Draw_OLI_Text_Aligned(at.x + 0.15 * s, at.y, 4, 3, "%s", letter);
}

static void Plot_Axes(const SectionFigureOptions* o, double x0, double y0, double s, int mode) {
  const ProfileRecord* p = o->profile;
  const FigurePoint S = Centroid(o, x0, y0);
  const bool angle = p->type == PROFILE_L;
  Set_Plot_Colour(Plot_Colour_Slots.colour10);
  if (mode == SECTION_AXES_LABELLED)
    Draw_OLI_Axis_Cross(S.x, S.y, angle ? "y" : "z", angle ? "z" : "y", Figure_Label_Base / 10.0, M_PI / 2);
  else if (mode == SECTION_AXES_PLAIN)
    Draw_OLI_Axis_Cross(S.x, S.y, "", "", 1.0, M_PI / 2);
  else if (mode == SECTION_AXES_DISC)
    Fill_OLI_Circle(S.x, S.y, Marker_Size * s);
  Plot_Marker(S, s, "S");
  if (std::fabs(p->y_M) <= Shear_Centre_Minimum && std::fabs(p->z_M) <= Shear_Centre_Minimum) return;
  const bool flipped = o->verticalFlip != 0;
  FigurePoint M;
  if (angle)
    M = {S.x - p->z_M, flipped ? S.y - p->y_M : S.y + p->y_M};
  else
    M = {S.x - p->y_M, flipped && Is_T_Like(p->type) ? S.y - p->z_M : S.y + p->z_M};
  Plot_Marker(M, s, "M");
}

/* ---- dimension lines ---- */

static void Dimension(double x1, double y1, double x2, double y2, int side = -2) {
  Draw_OLI_Dimension(x1, y1, x2, y2, Dimension_Text, side);
}

static void Vertical(double x, double y1, double y2) { Dimension(x, y1, x, y2); }
static void Horizontal(double y, double x1, double x2, int side = -2) { Dimension(x1, y, x2, y, side); }

static void Plot_Dimensions(const SectionFigureOptions* o, double x0, double y0, double s, int flags, int axesMode) {
  const ProfileRecord* p = o->profile;
  const double D = Dimension_Margin * s, h = p->h;
  const int type = p->type;
  Set_Plot_Colour(Plot_Colour_Slots.outline);
  if (type == PROFILE_FLAT) {
    Vertical(x0 - 0.8 * D, y0, y0 + h);
    Horizontal(y0 + h - 0.4 * s, x0 + p->t_w, x0);
  } else if (type == PROFILE_ROUND_BAR) {
    Vertical(x0 - h / 2 - D, y0, y0 + h);
  } else if (type == PROFILE_L) {
    if (o->verticalFlip) {
      Vertical(x0 + h + 0.8 * D, y0, y0 + p->b_fo);
      Horizontal(y0 + p->b_fo + 0.8 * D, x0 + h, x0);
    } else {
      Vertical(x0 - 0.8 * D, y0 - p->b_fo, y0);
      Horizontal(y0 - p->b_fo + 0.8 * D, x0 + h, x0);
    }
  } else if (Is_I_Like(type) || type == PROFILE_TRAPEZ) {
    const double w = std::fmax(p->b_fo, p->b_fu);
    Vertical(x0 - w / 2 - 0.8 * D, y0, y0 + h);
    const double yo = type == PROFILE_TRAPEZ ? y0 - 0.8 * D : y0 - 0.4 * D;
    Horizontal(yo, x0 - p->b_fo / 2, x0 + p->b_fo / 2);
    if (type == PROFILE_TRAPEZ)
      Horizontal(y0 + h - 0.8 * D, x0 - p->b_fu / 2, x0 + p->b_fu / 2);
    else if (std::fabs(p->b_fu - p->b_fo) > 0.1)
      Horizontal(y0 - 0.4 * D + h - p->t_fu, x0 - p->b_fu / 2, x0 + p->b_fu / 2);
  } else if (Is_Channel(type)) {
    double x = x0 - 0.8 * D;
    if (axesMode >= 1 && std::fabs(p->y_M) > Shear_Centre_Minimum) x = x0 - p->y_s - p->y_M - 0.8 * D;
    Vertical(x, y0 - h / 2, y0 + h / 2);
    Horizontal(y0 - h / 2 + p->t_fo + 0.8 * D, x0 + p->b_fo, x0);
  } else if (type == PROFILE_RHS) {
    const bool solid = flags & SECTION_SOLID_RHS;
    Vertical(x0 + p->b_fo / 2 + D, y0, y0 + h);
    if (!solid) Vertical(x0 - p->b_fo / 2 - D, y0 + p->t_fo, y0 + h - p->t_fo);
    Horizontal(y0 + h / 2 + 0.5 * D, x0 - p->b_fo / 2, x0 + p->b_fo / 2);
    if (!solid) Horizontal(y0 + h / 2 - 0.5 * D, x0 - p->b_fo / 2 + p->t_w, x0 + p->b_fo / 2 - p->t_w);
  } else if (type == PROFILE_CHS) {
    Vertical(x0 + h / 2 + D, y0, y0 + h);
    Vertical(x0 - h / 2 - D, y0 + p->t_w, y0 + h - p->t_w);
  } else if (Is_T_Like(type)) {
    if (o->verticalFlip) {
      Vertical(x0 - p->b_fo / 2 - 0.8 * D, y0 - h, y0);
      Horizontal(y0 - h - 0.8 * D, x0 - p->b_fo / 2, x0 + p->b_fo / 2);
    } else {
      Vertical(x0 - p->b_fo / 2 - 0.8 * D, y0, y0 + h);
      Horizontal(y0 - 0.8 * D, x0 - p->b_fo / 2, x0 + p->b_fo / 2);
    }
  } else if (type == PROFILE_Z) {
    Vertical(x0 - p->b_fo / 2 - 0.8 * D, y0, y0 + h);
    Horizontal(y0 + p->t_fo + 0.8 * D, x0 - p->b_fo / 2, x0 + p->b_fo / 2);
  } else if (type == PROFILE_BOX) {
    Vertical(x0 - Box_Width(p) / 2 - 0.8 * D, y0, y0 + h);
    // Overhangs and flange width of one flange on one line.
    auto flange = [&](double y, double b, double overhang) {
      if (overhang > 0.001) Horizontal(y, x0 + b / 2, x0 + b / 2 + overhang);
      Horizontal(y, x0 - b / 2, x0 + b / 2);
      if (overhang > 0.001) Horizontal(y, x0 - b / 2 - overhang, x0 - b / 2, 2);
    };
    flange(y0 - 0.4 * D, p->b_fo, p->overhang_o);
    if (std::fabs(p->b_fu - p->b_fo) > 0.1 || std::fabs(p->overhang_u - p->overhang_o) > 0.1)
      flange(y0 - 0.4 * D + h - p->t_fu, p->b_fu, p->overhang_u);
  }
}

/* ---- the figure ---- */

double Plot_Section_Figure(const SectionFigureOptions* o, OLIFile* file, int flags, int axesMode, int dimensions) {
  assert(o && o->profile);
  const ProfileRecord* p = o->profile;
  if (p->source == PROFILE_SOURCE_IMPORTED || p->type <= PROFILE_DEFAULT || p->type >= PROFILE_TYPE_COUNT)
    return o->scale;
  const bool automatic = o->scale < Automatic_Below;
  const double m = dimensions ? 1.0 : 0.4;
  const double extraW = dimensions ? 1.2 : 0.0;
  const double extraH = dimensions && p->type != PROFILE_FLAT ? 0.6 : 0.0;
  const double mTop = p->type == PROFILE_FLAT ? 0.4 : m;
  const SectionFillets f = Get_Section_Fillets(p);
  double x0, y0, s, rotation = 0.0;
  if (automatic) {
    if (!file) return o->scale;
    double w, h;
    Get_Section_Figure_Extent(p, &w, &h);
    if (w < 1.0 || h < 1.0) return o->scale;
    const double R = Choose_Drawing_Scale(w, h, Field_Width - extraW, Figure_Height_Limit - 0.8 - extraH, 1);
    s = 1.0 / R;
    End_OLI_Text(file);
    Begin_OLI_Graphic(file, -m * s, h + 0.4 * s, w + m * s, -mTop * s, R, R, o->rotation * M_PI / 180.0, nullptr);
    Set_OLI_Colour_Mode(1);
    Fprintf_If_Open(OLI_Graphic.stream, " 8 %d\n", 6);
    Fprintf_If_Open(OLI_Graphic.stream, " 7 %d\n", 9);
    Fprintf_If_Open(OLI_Graphic.stream, " 4 %d\n", 1);
    Fprintf_If_Open(OLI_Graphic.stream, " 38 %d %s %d\n", 0, " ", 0);
    Set_OLI_Dimension_Ends(8);
    Set_Plot_Colour(Plot_Colour_Slots.outline);
    Automatic_Reference(o, w, &x0, &y0);
  } else {
    x0 = o->originX;
    y0 = o->originY;
    s = o->scale;
    rotation = o->rotation * M_PI / 180.0;
    if (std::fabs(rotation) > 0.001) axesMode = dimensions = 0;  // a turned figure shows neither
  }
  Begin_OLI_Graphic_Group();
  Plot_Outline(o, &f, x0, y0, rotation, flags);
  Plot_Section_Plates(o, &f, x0, y0, rotation);
  if (dimensions) Plot_Dimensions(o, x0, y0, s, flags, axesMode);
  if (axesMode >= 1) Plot_Axes(o, x0, y0, s, axesMode);
  End_OLI_Graphic_Group();
  if (automatic) {
    Fprintf_If_Open(OLI_Graphic.stream, " -1\n");
    OLI_setYPositionCM(file, 1, -0.5f);
  }
  return s;
}
