// Print-list graphic block: the block header, the shared graphic state,
// groups, colours with lightness, fills and dash styles.
#include "itools/oligraphic.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "itools/geompoly.h"
#include "itools/ioliplot.h"
#include "itools/rounding.h"
#include "itools/toolsmsg.h"
#include "itools/transforms.h"
#include "jovlib/olifmt.h"

static const double kTwoPi = 2.0 * M_PI;

// The extent starts inverted, minimum 1e100 and maximum -1e100, so the first widened point sets
// all four bounds; Restart_OLI_Graphic copies this whole state back.
static const OLIGraphicState initial_state = {
    nullptr, nullptr, 1.0, 1.0, 1.0, 0.0, 0.0, 0, 0.0, 0, 1, 1.0,
    {1e100, 1e100, -1e100, -1e100},
    1, 1, {0, 0, 0}, 0.0, {0, 0, 0}, 0.0, 0, 0.0, 0.0,
    0, 1, 0, 338, 1,
};

// The one state shared by all drawing calls of the print-list graphic; every Begin, group and
// setting call reads or changes it.
OLIGraphicState OLI_Graphic = initial_state;

void Restart_OLI_Graphic(void) { OLI_Graphic = initial_state; }

void Write_OLI_Graphic_Record(const char* format, ...) {
  // Without a stream every record is dropped, while the calls still change the shared state.
  if (!OLI_Graphic.stream) return;
  va_list ap;
  va_start(ap, format);
  Print_OLI_Simple(OLI_Graphic.stream, format, ap);  // a failure stays in the stream's error flag
  va_end(ap);
}

/* ---- packed colours ---- */

static int Clamp_Part(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

int Pack_RGB(int r, int g, int b) {
  // Red in the low byte, blue in the high one, each part limited to 0..255: Pack_RGB(300, 128, -5)
  // gives 255 + 128 x 256 = 33023.
  return Clamp_Part(r) + Clamp_Part(g) * 256 + Clamp_Part(b) * 65536;
}

void Unpack_RGB(int packed, int* r, int* g, int* b) {
  // Only the low 24 bits are read, and a null output is skipped.
  if (r) *r = packed & 0xFF;
  if (g) *g = (packed >> 8) & 0xFF;
  if (b) *b = (packed >> 16) & 0xFF;
}

/* ---- block and state ---- */

void Begin_OLI_Graphic(FILE* stream, double x1, double y1, double x2, double y2, double x_scale,
                       double y_scale, double rotation, const OLIGraphicTitles* titles) {
  OLIGraphicState& g = OLI_Graphic;
  // Each block starts with text angle 0; larger_scale is what the symbols use to size arrows.
  g.alternation_state = 0;
  g.stream = stream;
  g.x_scale = x_scale;
  g.y_scale = y_scale;
  g.larger_scale = x_scale > y_scale ? x_scale : y_scale;
  g.rotation = rotation;
  g.text_angle = 0.0;

  // A turned window is replaced by the bounding box of its corners turned into the window's frame,
  // and each axis keeps its given direction: x1 > x2 stays reversed.
  if (Round_To_Decimals(rotation, 3) != 0.0) {
    // The turned window's bounding box, in the window's own orientation.
    double x[4] = {x1, x2, x2, x1};
    double y[4] = {y1, y1, y2, y2};
    Transform_Points_To_Local(x, y, 4, 0.0, 0.0, rotation, 1.0);
    double xmin, ymin, xmax, ymax;
    Calc_Bounding_Box(4, x, y, &xmin, &ymin, &xmax, &ymax);
    const bool x_up = x2 > x1, y_up = y2 > y1;
    x1 = x_up ? xmin : xmax;
    x2 = x_up ? xmax : xmin;
    y1 = y_up ? ymin : ymax;
    y2 = y_up ? ymax : ymin;
  }

  // y_sum lets OLI_Plot_Y mirror y as y1 + y2 - y: with y1 = 10 and y2 = 0, y = 3 becomes 7.
  g.y_sum = y1 + y2;
  g.y_mirror = y1 >= y2 ? 2 : 0;
  // angle_sign is -1 exactly when one of the two axes is reversed; equal x or equal y values count
  // as reversed. y_down is 1 for a y that runs down or stays equal.
  if (x2 > x1) {
    g.x_order = 1;
    g.angle_sign = 1.0;
    g.y_down = 0;
    if (y2 <= y1) {
      g.y_down = 1;
      g.angle_sign = -1.0;
    }
  } else {
    g.x_order = 3;
    g.y_down = 0;
    if (y2 > y1) {
      g.angle_sign = -1.0;
    } else {
      g.angle_sign = 1.0;
      g.y_down = 1;
    }
  }

  // With a null stream the state is set but no header is written.
  if (!stream) return;
  Write_OLI_Graphic_Record("#SHOWGRAFIC\n");
  for (int part = 0; part < 2; ++part) {  // headings, then footers
    const char (*lines)[OLI_TITLE_SIZE] = titles ? titles->lines + 3 * part : nullptr;
    Write_OLI_Graphic_Record(" %d %d %d\n", lines && lines[0][0] ? 1 : 0,
                             lines && lines[1][0] ? 1 : 0, lines && lines[2][0] ? 1 : 0);
    for (int i = 0; lines && i < 3; ++i)
      if (lines[i][0]) Write_OLI_Graphic_Record(" %.*s\n", OLI_TITLE_SIZE, lines[i]);
  }
  // After the -1 the window follows in cm, in the order x1, x2, y1, y2.
  Write_OLI_Graphic_Record("%d\n", -1);
  Write_OLI_Graphic_Record("%lf %lf %lf %lf\n", x1 * x_scale, x2 * x_scale, y1 * y_scale,
                           y2 * y_scale);
}

void Begin_OLI_Graphic_Uniform(FILE* stream, double x1, double y1, double x2, double y2,
                               double scale, double rotation, const OLIGraphicTitles* titles) {
  Begin_OLI_Graphic(stream, x1, y1, x2, y2, scale, scale, rotation, titles);
}

void Redirect_OLI_Graphic_Stream(FILE* file) {
  // Only one stream is kept, so a second redirect before the restore loses the first stream.
  OLI_Graphic.kept_stream = OLI_Graphic.stream;
  OLI_Graphic.stream = file;
}

void Restore_OLI_Graphic_Stream(void) { OLI_Graphic.stream = OLI_Graphic.kept_stream; }

void Set_OLI_Text_Angle(double radians) {
  // The angle takes the window's angle sign. Angles above 2π are cut by whole turns to at most 2π,
  // negative ones are kept: 7 becomes 0.717 and 14 becomes 1.434.
  double a = radians * OLI_Graphic.angle_sign;
  if (a > kTwoPi) {
    double before;
    do {
      before = a;
      a -= kTwoPi;
    } while (before > 2.0 * kTwoPi);
  }
  OLI_Graphic.text_angle = a;
}

double Get_OLI_Text_Angle(void) { return OLI_Graphic.text_angle; }

void Reset_OLI_Graphic_Extent(void) {
  OLI_Graphic.extent[0] = OLI_Graphic.extent[1] = 1e100;
  OLI_Graphic.extent[2] = OLI_Graphic.extent[3] = -1e100;
}

void Get_OLI_Graphic_Extent(double* xmin, double* ymin, double* xmax, double* ymax) {
  if (xmin) *xmin = OLI_Graphic.extent[0];
  if (ymin) *ymin = OLI_Graphic.extent[1];
  if (xmax) *xmax = OLI_Graphic.extent[2];
  if (ymax) *ymax = OLI_Graphic.extent[3];
}

void Widen_OLI_Graphic_Extent(double x, double y) {
  double* e = OLI_Graphic.extent;
  if (x < e[0]) e[0] = x;
  if (y < e[1]) e[1] = y;
  if (x > e[2]) e[2] = x;
  if (y > e[3]) e[3] = y;
}

void CM_To_OLI_Graphic_Units(double cm, double* x, double* y) {
  // One cm on paper is 1 / scale drawing units, per axis.
  if (x) *x = cm / OLI_Graphic.x_scale;
  if (y) *y = cm / OLI_Graphic.y_scale;
}

void Turn_OLI_Graphic_Point(double* x, double* y) {
  // The same turn Begin_OLI_Graphic applied to the window corners.
  Transform_Points_To_Local(x, y, 1, 0.0, 0.0, OLI_Graphic.rotation, 1.0);
}

double OLI_Plot_Y(double y) { return OLI_Graphic.y_mirror == 2 ? OLI_Graphic.y_sum - y : y; }

void OLI_Graphic_Position(double x, double y, double* px, double* py) {
  // Print-list points are turned and scaled to cm; plot points (below) are turned and mirrored but
  // stay in drawing units.
  Turn_OLI_Graphic_Point(&x, &y);
  if (px) *px = x * OLI_Graphic.x_scale;
  if (py) *py = y * OLI_Graphic.y_scale;
}

void OLI_Plot_Position(double x, double y, double* px, double* py) {
  Turn_OLI_Graphic_Point(&x, &y);
  if (px) *px = x;
  if (py) *py = OLI_Plot_Y(y);
}

int Choose_OLI_Scale(double width, double height, double model_width, double model_height, int n,
                     const double list[]) {
  // fit is the tighter of the two paper-to-model ratios; the first entry whose reciprocal it
  // exceeds wins. 20 by 30 for a model 10 by 20 gives fit 1.5; with list {0.5, 1, 2} entry 0 needs
  // more than 2, entry 1 more than 1, so 1 is returned.
  const double fit = std::fmin(width / model_width, height / model_height);
  for (int i = 0; list && i < n; ++i)
    if (fit > 1.0 / list[i]) return i;
  // When no entry fits, a null list or n <= 0 included, the user gets the message and the result
  // is -1.
  Set_Message_Mode(0);
  Output_Message("%s\n%s", "Benötigter Maßstab für Darstellung in der Druckliste zu klein!"_cp,
                 "  -> Geometriedaten überprüfen und korrigieren."_cp);
  return -1;
}

void Set_OLI_Heading_Mode(int mode) { OLI_Graphic.heading_mode = mode; }
int Get_OLI_Heading_Mode(void) { return OLI_Graphic.heading_mode; }

/* ---- groups ---- */

// One save area: an inner group overwrites what an outer one saved.
void Begin_OLI_Graphic_Group(void) {
  // Record 30 (and 52 in colour mode) opens the group; the text angle and rotation saved here are
  // what End_OLI_Graphic_Group puts back.
  Write_OLI_Graphic_Record(" 30\n");
  if (OLI_Graphic.colour_mode) Write_OLI_Graphic_Record(" 52\n");
  if (Is_Plot_File_Open()) Save_Plot_Selections();
  OLI_Graphic.saved_text_angle = OLI_Graphic.text_angle;
  OLI_Graphic.saved_rotation = OLI_Graphic.rotation;
}

void End_OLI_Graphic_Group(void) {
  Write_OLI_Graphic_Record(" 31\n");
  if (OLI_Graphic.colour_mode) Write_OLI_Graphic_Record(" 53\n");
  if (Is_Plot_File_Open()) Restore_Plot_Selections();
  // With nested groups this restores the values saved by the latest Begin, not by the matching
  // one.
  OLI_Graphic.text_angle = OLI_Graphic.saved_text_angle;
  OLI_Graphic.rotation = OLI_Graphic.saved_rotation;
}

/* ---- fills and dashes ---- */

void Set_OLI_Colour_Mode(int on) { OLI_Graphic.colour_mode = on; }
int Get_OLI_Colour_Mode(void) { return OLI_Graphic.colour_mode; }
void Set_OLI_Fill_Patterns_On(int on) { OLI_Graphic.fill_patterns = on; }

void Set_OLI_Fill_Pattern(int pattern) {
  // With fill patterns off every pattern is written as 0.
  Write_OLI_Graphic_Record(" 20  %d\n", OLI_Graphic.fill_patterns ? pattern : 0);
}

void Set_OLI_Fill_Definition(int parameter, int pattern) {
  if (!OLI_Graphic.colour_mode) return;
  OLI_Graphic.fill_definition = parameter;
  // Only in colour mode; without fill patterns a plain pattern 0 is written, otherwise the
  // parameter (record 62) and the pattern (20) are wrapped in records 61, 59 and 60.
  if (!OLI_Graphic.fill_patterns) {
    Write_OLI_Graphic_Record("20 0\n");
    return;
  }
  Write_OLI_Graphic_Record("61\n62 %d\n59\n 20  %d\n60\n", parameter, pattern);
}

void Write_OLI_Record_61(void) {
  // Written only in colour mode, like the records Set_OLI_Fill_Definition wraps around a pattern.
  if (OLI_Graphic.colour_mode) Write_OLI_Graphic_Record("61\n");
}

void Write_OLI_Record_59(void) {
  if (OLI_Graphic.colour_mode) Write_OLI_Graphic_Record("59\n");
}

void Write_OLI_Record_60(void) {
  if (OLI_Graphic.colour_mode) Write_OLI_Graphic_Record("60\n");
}

void Set_OLI_Dash_Style(int preset) {
  static const struct {
    int count;
    const char* lengths;
  } presets[] = {
      {0, " "}, {2, "0.1 0.1"}, {2, "0.03 0.05"}, {4, "0.28 0.05 0.04 0.05"}, {2, "0.01 0.28"},
  };
  // Presets outside 1..4 fall back to 0, solid, written " 38 0   0"; preset 3 gives " 38 4 0.28
  // 0.05 0.04 0.05 0".
  const int i = preset >= 1 && preset <= 4 ? preset : 0;
  Write_OLI_Graphic_Record(" 38 %d %s %d\n", presets[i].count, presets[i].lengths, 0);
}

/* ---- colours with lightness ---- */

static int Round_Part(double v) {
  const long n = std::lround(v * 255.0);  // half away from zero
  // Halves round away from zero; results are limited to 0..255.
  return n < 0 ? 0 : n > 255 ? 255 : static_cast<int>(n);
}

// The colour's HSL lightness times (1 + percent / 100), back to RGB.
static int Lighten_RGB(int packed, double percent) {
  int ri, gi, bi;
  Unpack_RGB(packed, &ri, &gi, &bi);
  const double r = ri / 255.0, g = gi / 255.0, b = bi / 255.0;
  const double max = std::fmax(r, std::fmax(g, b)), min = std::fmin(r, std::fmin(g, b));
  // Greys and black keep saturation and hue 0, so they only get lighter or darker.
  double l = (max + min) / 2.0, s = 0.0, h = 0.0;
  if (l > 0.0 && max != min) {
    const double d = max - min;
    s = l <= 0.5 ? d / (max + min) : d / (2.0 - max - min);
    const double rr = (max - r) / d, gg = (max - g) / d, bb = (max - b) / d;
    // The hue follows from which part is largest and which smallest, in sixths of a turn, then
    // scaled to 0..1.
    if (r == max)
      h = g == min ? 5.0 + bb : 1.0 - gg;
    else if (g == max)
      h = b == min ? 1.0 + rr : 3.0 - bb;
    else
      h = r == min ? 3.0 + gg : 5.0 - rr;
    h /= 6.0;
  }
  // Lightness is scaled, not shifted: 20 percent makes 0.5 into 0.6, -100 percent makes black;
  // values above 1 are left to Round_Part to cut.
  l *= 1.0 + percent / 100.0;

  // v and m are the largest and smallest part of the result; the sextant picks which part gets
  // which. Pure green (0, 255, 0) at 20 percent: h 1/3, l 0.6, v 1, m 0.2, sextant 2, giving (51,
  // 255, 51).
  const double v = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
  // v <= 0 means black; returning here also keeps the division by v below from dividing by 0.
  if (v <= 0.0) return 0;
  const double m = 2.0 * l - v;
  const double sv = (v - m) / v;
  h *= 6.0;
  const int sextant = static_cast<int>(h);
  const double f = h - sextant;
  const double vsf = v * sv * f, mid1 = m + vsf, mid2 = v - vsf;
  double out[3];
  switch (sextant) {
    case 0: out[0] = v, out[1] = mid1, out[2] = m; break;
    case 1: out[0] = mid2, out[1] = v, out[2] = m; break;
    case 2: out[0] = m, out[1] = v, out[2] = mid1; break;
    case 3: out[0] = m, out[1] = mid2, out[2] = v; break;
    case 4: out[0] = mid1, out[1] = m, out[2] = v; break;
    case 5: out[0] = v, out[1] = m, out[2] = mid2; break;
    default: return Pack_RGB(ri, gi, bi);  // hue 1 (red over equal green and blue)
  }
  return Pack_RGB(Round_Part(out[0]), Round_Part(out[1]), Round_Part(out[2]));
}

static void Write_Colour_Record(int code, const int rgb[3], double lightness) {
  if (!OLI_Graphic.colour_mode) return;
  // Colour records are written only in colour mode; the lightness is applied at writing, so the
  // stored base colour stays unchanged and later lightness changes start from it again.
  int r, g, b;
  Unpack_RGB(Lighten_RGB(Pack_RGB(rgb[0], rgb[1], rgb[2]), lightness), &r, &g, &b);
  Write_OLI_Graphic_Record("%d %d %d %d\n", code, r, g, b);
}

static void Store_RGB(int rgb[3], int r, int g, int b) {
  rgb[0] = r;
  rgb[1] = g;
  rgb[2] = b;
}

void Set_OLI_Pen_RGB(int r, int g, int b) {
  Store_RGB(OLI_Graphic.pen_rgb, r, g, b);
  // Code 50 is the pen record, 51 the fill record.
  Write_Colour_Record(50, OLI_Graphic.pen_rgb, OLI_Graphic.pen_lightness);
}

void Set_OLI_Pen_Colour(int packed) {
  int r, g, b;
  Unpack_RGB(packed, &r, &g, &b);
  Set_OLI_Pen_RGB(r, g, b);
}

void Set_OLI_Pen_Lightness(double percent) {
  OLI_Graphic.pen_lightness = percent;
  Write_Colour_Record(50, OLI_Graphic.pen_rgb, OLI_Graphic.pen_lightness);
}

void Set_OLI_Fill_RGB(int r, int g, int b) {
  Store_RGB(OLI_Graphic.fill_rgb, r, g, b);
  Write_Colour_Record(51, OLI_Graphic.fill_rgb, OLI_Graphic.fill_lightness);
}

void Set_OLI_Fill_Colour(int packed) {
  int r, g, b;
  Unpack_RGB(packed, &r, &g, &b);
  Set_OLI_Fill_RGB(r, g, b);
}

// The outlines of a fill follow its colour: the pen takes the fill colour.
void Set_OLI_Fill_Lightness(double percent) {
  // The fill lightness is stored for the next fill record; no record 51 is written here, and the
  // pen record uses the pen lightness.
  OLI_Graphic.fill_lightness = percent;
  std::memcpy(OLI_Graphic.pen_rgb, OLI_Graphic.fill_rgb, sizeof OLI_Graphic.pen_rgb);
  Write_Colour_Record(50, OLI_Graphic.pen_rgb, OLI_Graphic.pen_lightness);
}

int Lighten_To_Host_Colour(int packed, double percent) {
  int r, g, b;
  Unpack_RGB(Lighten_RGB(packed, percent), &r, &g, &b);
  // The lightened colour is mapped by Nearest_RGB_Color on the host.
  return Nearest_RGB_Color(r, g, b);
}

int Lighten_Packed_RGB(int packed, double percent) { return Lighten_RGB(packed, percent); }

int Shade_To_Host_Colour(int packed, double percent) {
  return Lighten_To_Host_Colour(packed, percent);
}

/* ---- comparators ---- */

static int Compare(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

int Compare_Doubles_Ascending(const void* a, const void* b) {
  // qsort-style comparators; Compare returns 0 when either value is NaN, as both tests fail.
  return Compare(*static_cast<const double*>(a), *static_cast<const double*>(b));
}

int Compare_Doubles_Descending(const void* a, const void* b) {
  return Compare(*static_cast<const double*>(b), *static_cast<const double*>(a));
}

int Compare_Second_Double_Ascending(const void* a, const void* b) {
  // Reads the second double of each element, for rows of doubles sorted by their second entry.
  return Compare(static_cast<const double*>(a)[1], static_cast<const double*>(b)[1]);
}

int Compare_Second_Double_Descending(const void* a, const void* b) {
  return Compare(static_cast<const double*>(b)[1], static_cast<const double*>(a)[1]);
}
