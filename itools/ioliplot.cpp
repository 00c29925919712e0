// Plot file writer: header tables, selections and entities of a Linorama
// drawing.
#include "itools/ioliplot.h"

#include <cassert>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostreplace.h"
#include "itools/geompoly.h"
#include "itools/transforms.h"
#include "jovlib/olifmt.h"

struct PlotState {
  FILE* file;  // null: no plot output
  double scale;
  int colours;
  int pen, filling, linetype, font;
  int saved_pen, saved_filling, saved_linetype, saved_font;
  int next_point, next_entity;
  bool failed;  // a write did not reach the file
};

static PlotState plot = {nullptr, 1.0, PLOT_COLOUR_COUNT, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, false};
static int Plot_Error = 0;  // of the last plot file opened or closed

// What a plot file held back (Hold_Plot_File) leaves to its put.
struct HeldPlot {
  bool on;
  FILE* file;        // closed while held, not yet in place
  bool failed;       // ... after a write that did not reach it
  bool remove;       // a plot file removed while held
  char path[PATH_MAX];
};
static HeldPlot Held = {};

static void Plot_Printf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

static void Plot_Printf(FILE* file, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  if (Print_OLI_Simple(file, format, ap) < 0) plot.failed = true;
  va_end(ap);
}

static int Max_Pen(void) { return 7 * plot.colours + 6; }
static int Max_Filling(void) { return 3 * plot.colours + 2; }

/* ---- header ---- */

static const double PlotPenTable[7] = {0.18, 0.20, 0.35, 0.50, 0.75, 1.00, 0.02};

struct PlotFont {
  const char* name;  // blanks included
  int flag;
  double height;
};

static const PlotFont PlotFontTable[12] = {
    {" 0.18  normal  ", 0, 1.8},  {" 0.18  kursiv  ", 0, 1.8},  {" 0.20  normal  ", 0, 2.0},
    {" 0.20  kursiv  ", 0, 2.0},  {" 0.35  normal  ", 1, 3.5},  {" 0.35  kursiv  ", 1, 3.5},
    {" 0.50  normal  ", 0, 5.0},  {" 0.50  kursiv  ", 0, 5.0},  {" 0.70  normal  ", 1, 7.0},
    {" 0.70  kursiv  ", 1, 7.0},  {" 1.0   normal  ", 1, 10.0}, {" 1.0   kursiv  ", 1, 10.0},
};

static void Write_Banner(FILE* f, const char* title, double width, double height) {
  Plot_Printf(f, "zarn-Linorama (1.0)A\n%.254s\n%lf %lf\n0\n\n*TABLES\n", title ? title : "",
              width, height);
}

// The seven pens of every colour 0 .. colour count.
static void Write_Pen_Lines(FILE* f) {
  for (int c = 0; c <= plot.colours; ++c)
    for (int w = 0; w < 7; ++w) Plot_Printf(f, " %d  %lf %d\n", 7 * c + w, PlotPenTable[w], c);
}

// grey: fonts 0 to 9 with a second blank before the number and the height,
// and font 11 named " 1.00  kursiv  ".
static void Write_Fonts(FILE* f, bool grey) {
  Plot_Printf(f, "-fonts 12\n");
  for (int i = 0; i < 12; ++i) {
    const PlotFont& font = PlotFontTable[i];
    const char* gap = grey && i <= 9 ? "  " : " ";
    const char* name = grey && i == 11 ? " 1.00  kursiv  " : font.name;
    Plot_Printf(f, "%s%d «%s» 0 %d%s%lf 0.700000 3.000000 %lf 1\n"_cp, gap, i, name, font.flag,
                gap, font.height, i % 2 ? 15.0 : 0.0);
  }
}

static void Write_Coordinates_And_Layers(FILE* f, double origin_x, double origin_y) {
  const double n = plot.scale > 0.0 ? 100.0 / plot.scale : 0.0;
  Plot_Printf(f, "-coordinates 1\n");
  Plot_Printf(f, " 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n"_cp, n, n,
              origin_x * plot.scale, origin_y * plot.scale);
  Plot_Printf(f, "-layers 5\n");
  Plot_Printf(f, "%s", " 0 «Folie 1» 1 1 «Schnitt»\n"_cp);
  Plot_Printf(f, "%s", " 1 «Folie 2» 1 1 «Bewehrung»\n"_cp);
  Plot_Printf(f, "%s", " 2 «Folie 3» 1 1 «Vermaßung»\n"_cp);
  Plot_Printf(f, "%s", " 3 «Folie 4» 1 1 «Schraffur»\n"_cp);
  Plot_Printf(f, "%s", " 4 «Folie 5» 1 1 «Texte»\n"_cp);
  Plot_Printf(f, "*EOT\n\n");
  plot.next_point = 1;
  plot.next_entity = 1;
}

void Write_Plot_Header(FILE* f, const char* title, double origin_x, double origin_y, double width,
                       double height) {
  if (!f) return;
  Write_Banner(f, title, width, height);
  Plot_Printf(f, "-colors %d\n", plot.colours);
  Plot_Printf(f, " 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n");
  for (int i = 6; i <= plot.colours; ++i) {
    const int grey = 20 * (i - 5);
    Plot_Printf(f, "%d  %d %d %d\n", i, grey, grey, grey);
  }
  Plot_Printf(f, "-pens %d\n", 7 * plot.colours + 7);
  Write_Pen_Lines(f);
  Plot_Printf(f, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n");
  Write_Fonts(f, false);
  Plot_Printf(f, "-fillings %d\n", 3 * plot.colours + 3);
  for (int c = 0; c <= plot.colours; ++c) {
    const int hatch_pen = 7 * c + 6;
    Plot_Printf(f, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * c, hatch_pen);
    Plot_Printf(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * c + 1,
                hatch_pen, hatch_pen);
    Plot_Printf(f, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * c + 2, 7 * c);
  }
  Write_Coordinates_And_Layers(f, origin_x, origin_y);
}

void Write_Plot_Header_Grey(FILE* f, const char* title, double origin_x, double origin_y,
                            double width, double height) {
  if (!f) return;
  plot.colours = PLOT_COLOUR_COUNT;
  Write_Banner(f, title, width, height);
  Plot_Printf(f, "-colors 5\n");
  Plot_Printf(f, " 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
                 " 5  230 230 230\n");
  Plot_Printf(f, "-pens %d\n", 7 * plot.colours + 8);
  Write_Pen_Lines(f);
  Plot_Printf(f, " %d  0.0001 %d\n\n", 7 * plot.colours + 7, plot.colours);
  Plot_Printf(f, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
                 "4 1 0 0.1 20.0\n");
  Write_Fonts(f, true);
  Plot_Printf(f, "-fillings %d\n", plot.colours + 3);
  for (int c = 0; c <= plot.colours; ++c)
    Plot_Printf(f, " %d 00.0 1 0 0.20000 %d 0\n", c, 7 * c + 2);
  Plot_Printf(f, " %d 0.000000 1   0 1.000000 1 0\n", plot.colours + 1);
  Plot_Printf(f, " %d 0.000000 1   0 10000.000000 1 4\n", plot.colours + 2);
  Write_Coordinates_And_Layers(f, origin_x, origin_y);
}

/* ---- drawing start and end ---- */

static void Start_Drawing(FILE* file, double x1, double y1, double x2, double y2,
                          double plot_scale, double angle, const char* title,
                          PlotHeaderWriter header) {
  plot.file = file;
  plot.scale = plot_scale;
  if (!file) return;
  plot.failed = false;
  double x[4] = {x1, x2, x1, x2};
  double y[4] = {y1, y1, y2, y2};
  Transform_Points_To_Local(x, y, 4, 0.0, 0.0, angle, 1.0);
  double xmin, ymin, xmax, ymax;
  Calc_Bounding_Box(4, x, y, &xmin, &ymin, &xmax, &ymax);
  header(file, title, -xmin, -ymin, (xmax - xmin) * plot_scale, (ymax - ymin) * plot_scale);
  Plot_Printf(file, "*ENTITIES\n-setcoorsys 0\n-setlayer %d\n", 0);
  plot.pen = plot.filling = plot.linetype = plot.font = 0;
}

static void Start_Drawing_Va(FILE* file, double x1, double y1, double x2, double y2,
                             double plot_scale, double angle, PlotHeaderWriter header,
                             const char* title_format, va_list ap) {
  char title[PLOT_TITLE_SIZE] = "";
  if (title_format) std::vsnprintf(title, sizeof title, title_format, ap);
  Start_Drawing(file, x1, y1, x2, y2, plot_scale, angle, title, header);
}

void Open_Plot_Drawing(FILE* file, double x1, double y1, double x2, double y2, double plot_scale,
                       double angle, const char* title_format, ...) {
  va_list ap;
  va_start(ap, title_format);
  Start_Drawing_Va(file, x1, y1, x2, y2, plot_scale, angle, Write_Plot_Header, title_format, ap);
  va_end(ap);
}

void Open_Plot_Drawing_Grey(FILE* file, double x1, double y1, double x2, double y2,
                            double plot_scale, double angle, const char* title_format, ...) {
  va_list ap;
  va_start(ap, title_format);
  Start_Drawing_Va(file, x1, y1, x2, y2, plot_scale, angle, Write_Plot_Header_Grey, title_format,
                   ap);
  va_end(ap);
}

void Open_Plot_Drawing_With_Header(FILE* file, double x1, double y1, double x2, double y2,
                                   double plot_scale, double angle, const char* title,
                                   PlotHeaderWriter header) {
  Start_Drawing(file, x1, y1, x2, y2, plot_scale, angle, title ? title : "",
                header ? header : Write_Plot_Header);
}

// The plot file put in place whole, or removed after a write that failed.
static int Finish_Plot_File(FILE* file, bool failed) {
  if (failed && !std::ferror(file) && Is_Replacing_File(file)) {
    Abandon_Replacing_File(file);  // a text that could not be formatted: the stream knows nothing of it
    Plot_Error = EIO;
  } else {
    const int error = Close_Written_File(file);
    Plot_Error = error ? error : failed ? EIO : 0;
  }
  return Plot_Error ? EOF : 0;
}

int Close_Plot_File(void) {
  if (!plot.file) return 0;
  FILE* file = plot.file;
  plot.file = nullptr;
  Plot_Printf(file, "*EOI\n\n");
  const bool failed = plot.failed;
  plot.failed = false;
  if (Held.on && !Held.file) {
    Held.file = file;
    Held.failed = failed;
    return 0;
  }
  return Finish_Plot_File(file, failed);
}

void Hold_Plot_File(void) {
  assert(!Held.file && !Held.remove);
  Held.on = true;
}

int Put_Held_Plot_File(int put) {
  const HeldPlot held = Held;
  Held = HeldPlot{};
  if (!put) {
    if (!held.file) return 0;
    if (Is_Replacing_File(held.file))
      Abandon_Replacing_File(held.file);
    else
      std::fclose(held.file);
    Plot_Error = ECANCELED;
    return 0;
  }
  if (held.remove) std::remove(held.path);
  return held.file ? Finish_Plot_File(held.file, held.failed) : 0;
}

void Remove_Plot_File(const char* path) {
  if (!Held.on) {
    std::remove(path);
  } else if (std::snprintf(Held.path, sizeof Held.path, "%s", path) < int(sizeof Held.path)) {
    Held.remove = true;
  }
}

FILE* Open_Plot_File(const char* path) {
  FILE* file = Open_Replacing_File(path);
  Plot_Error = file ? 0 : errno;
  return file;
}

int Get_Plot_File_Error(void) { return Plot_Error; }

/* ---- selections ---- */

static int Clamp(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

void Set_Plot_Pen(int pen) { plot.pen = Clamp(pen, 0, Max_Pen()); }
void Set_Plot_Filling(int filling) { plot.filling = Clamp(filling, -1, Max_Filling()); }
void Set_Plot_Linetype(int linetype) { plot.linetype = Clamp(linetype, 0, 3); }
void Set_Plot_Font(int font) { plot.font = Clamp(font, 0, 11); }

void Set_Plot_Layer(int layer) {
  if (plot.file) Plot_Printf(plot.file, "-setlayer %d\n", Clamp(layer, 0, 4));
}

int Get_Plot_Pen(void) { return plot.pen; }
int Get_Plot_Filling(void) { return plot.filling; }
int Get_Plot_Linetype(void) { return plot.linetype; }
int Get_Plot_Font(void) { return plot.font; }
double Get_Plot_Scale(void) { return plot.scale; }
int Is_Plot_File_Open(void) { return plot.file != nullptr; }

void Save_Plot_Selections(void) {
  plot.saved_pen = plot.pen;
  plot.saved_filling = plot.filling;
  plot.saved_linetype = plot.linetype;
  plot.saved_font = plot.font;
}

void Restore_Plot_Selections(void) {
  plot.pen = plot.saved_pen;
  plot.filling = plot.saved_filling;
  plot.linetype = plot.saved_linetype;
  plot.font = plot.saved_font;
}

/* ---- entities ---- */

void Write_Plot_Line(double x1, double y1, double x2, double y2) {
  if (!plot.file) return;
  const int p = plot.next_point;
  Plot_Printf(plot.file, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", plot.next_entity, p, x1, y1,
              p + 1, plot.pen, plot.linetype);
  Plot_Printf(plot.file, "-point @%d %lf %lf\n", p + 1, x2, y2);
  plot.next_entity += 1;
  plot.next_point += 2;
}

static void Write_Text_Head(double x, double y, int anchor, const char* text) {
  Plot_Printf(plot.file, "-text / 1 %d %d 2 1 %d %lf %lf ",
              static_cast<int>(std::strlen(text)) + 1, plot.font, anchor, x, y);
}

void Write_Plot_Text(double x, double y, int anchor, double angle_degrees, const char* text) {
  if (!plot.file) return;
  if (!text) text = "";
  Write_Text_Head(x, y, anchor, text);
  Plot_Printf(plot.file, "%lf 1.2 0. 0.\n    «%s»\n"_cp, angle_degrees, text);
}

void Write_Plot_Text_Upright(double x, double y, int anchor, int upright, const char* text) {
  if (!plot.file) return;
  if (!text) text = "";
  Write_Text_Head(x, y, anchor, text);
  Plot_Printf(plot.file, "%s 1.2 0. 0.\n    «%s»\n"_cp, upright == 90 ? "90." : "0.", text);
}

void Write_Plot_Group_Open(void) {
  if (plot.file) Plot_Printf(plot.file, "-opengroup\n");
}

void Write_Plot_Group_Close(void) {
  if (plot.file) Plot_Printf(plot.file, "-closegroup\n");
}

int Begin_Plot_Area(int inner_outlines) {
  if (!plot.file || plot.filling < 0) return 0;
  Plot_Printf(plot.file, "-area / %d %d\n", inner_outlines, plot.filling);
  return 1;
}

// One edge from the next point to the point numbered next; tail holds the
// fields after the pen.
static void Write_Edge(double x, double y, int next, bool four_decimals, const char* tail) {
  if (four_decimals)
    Plot_Printf(plot.file, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d %s )\n", plot.next_entity,
                plot.next_point, x, y, next, plot.pen, tail);
  else
    Plot_Printf(plot.file, " 0 ( @%d ( @%d %lf %lf ) #%d %d %s )\n", plot.next_entity,
                plot.next_point, x, y, next, plot.pen, tail);
  plot.next_entity += 1;
  plot.next_point += 1;
}

void Write_Plot_Outline(int n, const double x[], const double y[], PlotEdgeKind kind) {
  if (!plot.file || n < 1) return;
  Plot_Printf(plot.file, " %d", n);
  const int first = plot.next_point;
  const char* tail = kind == PLOT_EDGE_POLYGON ? "0 1 0.0" : "0 0 0.0";
  for (int k = 0; k < n; ++k) {
    const bool last = k == n - 1;
    Write_Edge(x[k], y[k], last ? first : plot.next_point + 1, last && kind == PLOT_EDGE_RECTANGLE,
               tail);
  }
}

void Write_Plot_Circle_Outline(double x, double y, double r) {
  if (!plot.file) return;
  const int first = plot.next_point;
  char tail[48];
  std::snprintf(tail, sizeof tail, "0 0 %lf", r);
  Plot_Printf(plot.file, " %d", 2);
  Write_Edge(x, y + r, first + 1, false, tail);
  Write_Edge(x, y - r, first, false, tail);
}
