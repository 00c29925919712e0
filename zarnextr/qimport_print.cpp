// Imported sections on the screen and in the print list: the preview from
// the section's picture part, the dimension mark of the graphics, and the
// pages of thin-walled and thick-walled sections with their values.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "itools/numscan.h"
#include "jovlib/olipara.h"
#include "zarnextr/profoutline.h"
#include "zarnextr/qimport.h"
#include "zarnextr/qimport_views.h"
#include "zarnextr/secoutline.h"

// Draws an imported section's preview into a screen rectangle from its PICTURE part, writes a
// dimension mark (line, arrowhead, label) into a graphic stream, and writes the print-list pages
// of imported sections. Print_Marked_Imported_Sections walks the list by index and skips unmarked
// sections. Thin-walled sections go to Print_Imported_Section, where OPTION_PAGE picks the value
// page over the node-and-line graphic page; all other types get the thick page. Each part reader
// calls Find_Imported_Section_Part first and then takes that part's rows in order with
// Take_Imported_Section_Line. Graphic_Height_Factor, set through Set_Imported_Graphic_Scale,
// scales the height of the drawings on both thin-walled pages.
enum { ROW_SIZE = 256, OPTION_PAGE = 1, OPTION_NO_HEAD = 4, OPTION_MM = 8 };

// Multiplies the outline height on the thin value page and the drawing height on the graphic page;
// it stays 1.0 until Set_Imported_Graphic_Scale is called.
static double Graphic_Height_Factor = 1.0;

void Set_Imported_Graphic_Scale(double n) { Graphic_Height_Factor = n; }

/* ---- the picture ---- */

struct PictureFrame {
  // cx, cy are the pixel centre of the drawing area; scale is pixels per section unit, and the
  // caller sets it to the smaller of the inner width and height.
  double cx, cy, scale;
};

// Picture coordinates as the section drawings show them: y to the left, z
// downwards.
static int Picture_X(const PictureFrame& f, double y) { return static_cast<int>(std::lround(f.cx - y * f.scale)); }
static int Picture_Y(const PictureFrame& f, double z) { return static_cast<int>(std::lround(f.cy + z * f.scale)); }

// Closes the outline: (j + 1) % n joins the last vertex back to the first, and n = 0 draws
// nothing.
static void Outline_Polygon(int n, const int* x, const int* y) {
  for (int j = 0; j < n; ++j) pxLine(x[j], y[j], x[(j + 1) % n], y[(j + 1) % n]);
}

// Each of the count rows "y1 z1 y2 z2 t" becomes a wall quadrilateral, the segment shifted by half
// the thickness to each side along the unit normal. For example, 0 0 2 0 0.2 gives length 2, ny 0
// and nz 0.1, so the corners are (0,0.1) (2,0.1) (2,-0.1) (0,-0.1). Drawing stops at the first row
// that cannot be taken or does not scan five numbers.
static void Draw_Thin_Picture(const PictureFrame& f, int count) {
  char row[ROW_SIZE];
  for (int i = 0; i < count && Take_Imported_Section_Line(row, sizeof row); ++i) {
    double y1, z1, y2, z2, t;
    if (Scan_Numbers(row, {&y1, &z1, &y2, &z2, &t}) != 5) return;
    const double dy = y2 - y1, dz = z2 - z1, length = std::sqrt(dy * dy + dz * dz);
    // The negated tests also skip NaN values; a zero-length segment or a non-positive thickness
    // has no area to fill.
    if (!(length > 0.0) || !(t > 0.0)) continue;
    const double ny = -dz / length * t / 2, nz = dy / length * t / 2;
    const int x[4] = {Picture_X(f, y1 + ny), Picture_X(f, y2 + ny), Picture_X(f, y2 - ny), Picture_X(f, y1 - ny)};
    const int y[4] = {Picture_Y(f, z1 + nz), Picture_Y(f, z2 + nz), Picture_Y(f, z2 - nz), Picture_Y(f, z1 - nz)};
    pxFgc(Nearest_RGB_Color(128, 192, 192));
    pxFill(4, x, y);
    pxFgc(Nearest_RGB_Color(64, 96, 128));
    Outline_Polygon(4, x, y);
  }
}

// Reads count + 1 polygons, each a row with its point count q and then q rows whose first two
// numbers are y and z. Any bad row, or a q outside 0..IMPORTED_PART_COUNT_MAX, ends all drawing.
// Polygon 0 must be filled first, because later polygons are painted over it in the background
// colour.
static void Draw_Thick_Picture(const PictureFrame& f, int count, int background) {
  char row[ROW_SIZE];
  int x[IMPORTED_PART_COUNT_MAX], y[IMPORTED_PART_COUNT_MAX];
  for (int k = 0; k <= count; ++k) {
    int q;
    if (!Take_Imported_Section_Line(row, sizeof row) || Scan_Numbers(row, {&q}) != 1 || q < 0 ||
        q > IMPORTED_PART_COUNT_MAX)
      return;
    for (int i = 0; i < q; ++i) {
      double py, pz;
      if (!Take_Imported_Section_Line(row, sizeof row) || Scan_Numbers(row, {&py, &pz}) != 2) return;
      x[i] = Picture_X(f, py);
      y[i] = Picture_Y(f, pz);
    }
    // Rows of a polygon with fewer than two points have already been read, so the next polygon
    // still starts at the right row.
    if (q < 2) continue;
    pxFgc(k == 0 ? Nearest_RGB_Color(200, 200, 170) : background);  // the others are holes
    pxFill(q, x, y);
    pxFgc(BLACK_CI);
    Outline_Polygon(q, x, y);
  }
}

// The rectangle is always cleared to the background, even when nothing is drawn after it.
// type_filter 3 accepts any type; any other filter value must equal the section's type. The
// viewport is saved, narrowed to the rectangle so the drawing is clipped, and then restored.
void Draw_Imported_Section_Picture(const ImportedSection* section, int x0, int y0, int x1, int y1,
                                   int margin, int type_filter) {
  const int background = Nearest_RGB_Color(255, 251, 240);
  pxFgc(background);
  pxRect(x0, y0, x1, y1);
  if (!section || !section->content || (section->type != type_filter && type_filter != 3)) return;
  int count;
  if (!Find_Imported_Section_Part(section, "PICTURE", &count)) return;
  const double width = x1 - x0 - 2 * margin, height = y1 - y0 - 2 * margin;
  // Example: x0 0, x1 200, y0 0, y1 100 and margin 10 give width 180 and height 80, so the centre
  // is (100, 50) and the scale is 80. A margin that uses up the rectangle makes the scale
  // non-positive, and then nothing is drawn.
  const PictureFrame f = {x0 + margin + width / 2, y0 + margin + height / 2, std::min(width, height)};
  if (!(f.scale > 0.0)) return;
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(x0, y0, x1, y1);
  // Every type other than IMPORTED_THIN_WALLED is drawn as polygons.
  if (section->type == IMPORTED_THIN_WALLED)
    Draw_Thin_Picture(f, count);
  else
    Draw_Thick_Picture(f, count, background);
  pxView(vx0, vy0, vx1, vy1);
}

/* ---- the dimension mark ---- */

void Plot_Dimension_Mark(FILE* graphic, const double point[2], const double second[2],
                         const char* label, const double* bounds, double scale, double size) {
  // Both points are scaled, and the unit direction runs from point to second; a zero length falls
  // back to the direction (1, 0). The arrowhead tip sits at second. For size 1, direction (1, 0)
  // and second (5, 0), the base corners are (4.7, 0.1) and (4.7, -0.1).
  if (!graphic || !point || !second) return;
  const double ax = point[0] * scale, ay = point[1] * scale, bx = second[0] * scale, by = second[1] * scale;
  const double dx = bx - ax, dy = by - ay, length = std::sqrt(dx * dx + dy * dy);
  const double ux = length > 0.0 ? dx / length : 1.0, uy = length > 0.0 ? dy / length : 0.0;
  const double head = 0.3 * size, half = 0.1 * size;  // 0.3 size long, 0.2 size wide
  std::fprintf(graphic, " 6 0.04\n 1 %f %f %f %f\n 6 0.01\n 20 10\n", ax, ay, bx, by);
  std::fprintf(graphic, "18 3 %f %f %f %f %f %f\n", bx, by, bx - head * ux - half * uy, by - head * uy + half * ux,
               bx - head * ux + half * uy, by - head * uy - half * ux);
  // The label sits 0.6 size beyond the tip. It is clamped into bounds {xmin, ymin, xmax, ymax},
  // and std::max keeps the upper limit from falling below the lower one, as std::clamp requires. A
  // null label prints as empty.
  double lx = bx + 0.6 * size * ux, ly = by + 0.6 * size * uy;
  if (bounds) {
    lx = std::clamp(lx, bounds[0], std::max(bounds[0], bounds[2]));
    ly = std::clamp(ly, bounds[1], std::max(bounds[1], bounds[3]));
  }
  std::fprintf(graphic, " 7 5\n 23 0 0\n 9 %f %f %f %f 210 \xAE%s\xAF\n", lx, ly, size, 0.0, label ? label : "");
}

/* ---- pages ---- */

// A present value of the key into *v.
static bool Value(const ImportedSection* s, const char* key, double* v) {
  // True only when the lookup returns 1. Callers that ignore the result set their variables to
  // zero beforehand.
  return Get_Imported_Section_Value(s, key, v) == 1;
}

// With OPTION_NO_HEAD only the table start "0 0 0" is written and no title lines; otherwise the
// name and the import line follow, and thin chooses the type text.
static void Write_Head(FILE* print, const ImportedSection* s, int options, bool thin) {
  std::fprintf(print, "#SHOWTABLE\n");
  if (options & OPTION_NO_HEAD) {
    std::fprintf(print, "0 0 0\n");
    return;
  }
  std::fprintf(print, "1 0 1\n Sonderquerschnitt: %s\n", s->name);
  std::fprintf(print, " importiert aus dem Programm \xCEH9V-TAVO\xCEr%s\n",
               thin ? ",  Typ: dünnwandig"_cp : ",  Typ: dickwandig (ohne Abbildung)"_cp);
}

enum { ROW_THICK = 1, ROW_THIN = 2 };

// tables is a bit mask; a row is written to a table only when its bits include that table's bit.
struct ValueRow {
  const char* key;
  const char* label;
  const char* unit;
  int tables;  // ROW_THICK, ROW_THIN
};

// The values of both tables in their order; each table takes its own rows.
static const ValueRow Value_Rows[] = {
    {".A__", "A", "cm\xFD", ROW_THICK | ROW_THIN},
    {".ALF", "\xBA", "Grad", ROW_THICK},
    {".I11", "I\xCE\\1\xCEr", "cm4", ROW_THICK | ROW_THIN},
    {".I22", "I\xCE\\2\xCEr", "cm4", ROW_THICK | ROW_THIN},
    {".W1+", "W\xCE\\1+\xCEr", "cm\xFA", ROW_THICK | ROW_THIN},
    {".W1-", "W\xCE\\1-\xCEr", "cm\xFA", ROW_THICK | ROW_THIN},
    {".W2+", "W\xCE\\2+\xCEr", "cm\xFA", ROW_THICK | ROW_THIN},
    {".W2-", "W\xCE\\2-\xCEr", "cm\xFA", ROW_THICK | ROW_THIN},
    {".IT_", "I\xCE\\T\xCEr", "cm4", ROW_THIN},
    {".CM_", "C\xCE\\M\xCEr", "cm6", ROW_THIN},
    {".iM_", "i\xCE\\M\xCEr", "cm", ROW_THIN},
    {".r1_", "r\xCE\\1\xCEr", "cm", ROW_THIN},
    {".r2_", "r\xCE\\2\xCEr", "cm", ROW_THIN},
    {".rom", "r\xCE\\\xD0\xCEr", "cm", ROW_THIN},
};

// Rows outside the table and rows whose value is absent are left out, so a table can be shorter
// than its list while keeping the order of Value_Rows.
static void Write_Value_Rows(FILE* print, const ImportedSection* s, int table) {
  for (const ValueRow& row : Value_Rows) {
    double v;
    if ((row.tables & table) && Value(s, row.key, &v))
      std::fprintf(print, " %s\xCEt%12.2f %s\n", row.label, v, row.unit);
  }
}

// Always writes the full head, because options is 0 here. The result is -1 on a null argument or
// when the closing write fails; the earlier writes are not checked.
int Print_Imported_Thick_Section(FILE* print, const ImportedSection* section) {
  if (!print || !section) return -1;
  Write_Head(print, section, 0, false);
  std::fprintf(print, " Kennwerte\n");
  Write_Value_Rows(print, section, ROW_THICK);
  return std::fprintf(print, "#END_OF_TEXT\n") < 0 ? -1 : 0;
}

// Dimensions in cm with two decimals, or in mm with one (option bit 8).
static void Write_Dimension_Line(FILE* print, int options, const char* label, int n,
                                 const char* const names[], const double values[]) {
  // In mm the cm values are multiplied by 10 and shown with one decimal, so 2.34 cm prints as 23.4
  // mm.
  const bool mm = options & OPTION_MM;
  std::fprintf(print, " %s:", label);
  for (int i = 0; i < n; ++i) std::fprintf(print, mm ? "  %s = %.1f" : "  %s = %.2f", names[i], mm ? values[i] * 10 : values[i]);
  std::fprintf(print, mm ? " mm\n" : " cm\n");
}

// Extents and centroid values that are missing print as 0 because their arrays start zeroed. The
// shear-centre line appears only when both .YM_ and .ZM_ are present. The page then has a 14 by 9
// outline graphic, scaled in height, followed by the thin value table.
int Print_Imported_Thin_Section(FILE* print, const ImportedSection* section, int options) {
  if (!print || !section) return -1;
  Write_Head(print, section, options, true);
  std::fprintf(print, " 0 0 -1 -1 0\n");
  double e[4] = {}, c[3] = {}, m[2];
  Value(section, ".YMN", &e[0]);
  Value(section, ".YMX", &e[1]);
  Value(section, ".ZMN", &e[2]);
  Value(section, ".ZMX", &e[3]);
  Value(section, ".EY_", &c[0]);
  Value(section, ".EZ_", &c[1]);
  Value(section, ".ALF", &c[2]);
  const char* const extent[4] = {"y\xCE\\min\xCEr", "y\xCE\\max\xCEr", "z\xCE\\min\xCEr", "z\xCE\\max\xCEr"};
  Write_Dimension_Line(print, options, "Querschnittsabmessungen", 4, extent, e);
  const char* const size[2] = {"b", "h"};
  // Width and height come from the extents: for example, y from -5 to 5 gives b = 10.
  const double bh[2] = {e[1] - e[0], e[3] - e[2]};
  Write_Dimension_Line(print, options, "Querschnittsbreite/höhe"_cp, 2, size, bh);
  const char* const centre[2] = {"e\xCE\\y\xCEr", "e\xCE\\z\xCEr"};
  Write_Dimension_Line(print, options, "Schwerpunkt", 2, centre, c);
  std::fprintf(print, " Hauptachsendrehwinkel:  \xBA = %.2f Grad\n", c[2]);
  if (Value(section, ".YM_", &m[0]) && Value(section, ".ZM_", &m[1])) {
    const char* const shear[2] = {"y\xCE\\SM\xCEr", "z\xCE\\SM\xCEr"};
    Write_Dimension_Line(print, options, "Abstand Schubmittelpunkt vom Schwerpunkt", 2, shear, m);
  }
  std::fprintf(print, "#END_OF_TEXT\n#SETFLAGS\n 4231\n#SETYPOS\n 768\n");
  std::fprintf(print, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 14 0 9\n");
  // The outline is plotted only when it could be built.
  SectionOutline* outline = Build_Imported_Section_Outline(section);
  if (outline) Plot_Section_Outline(print, outline, 0, 0, 14, 9 * Graphic_Height_Factor);
  Free_Section_Outline(outline);
  std::fprintf(print, " -1\n#SETMARGINS\n 0 0\n#SETYPOS\n -0.25\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
  Write_Value_Rows(print, section, ROW_THIN);
  return std::fprintf(print, "#END_OF_TEXT\n") < 0 ? -1 : 0;
}

// All NODES rows "id y z" and LINES rows "id start end t" are read before anything is written. A
// missing part or a bad row returns -1 and leaves the stream untouched.
int Print_Imported_Section_Graphic(FILE* print, const ImportedSection* section, int options) {
  if (!print || !section) return -1;
  double ey = 0, ez = 0;
  Value(section, ".EY_", &ey);
  Value(section, ".EZ_", &ez);
  int n, m;
  char row[ROW_SIZE];
  int ids[IMPORTED_PART_COUNT_MAX];
  double y[IMPORTED_PART_COUNT_MAX], z[IMPORTED_PART_COUNT_MAX];
  if (!Find_Imported_Section_Part(section, "NODES", &n)) return -1;
  for (int i = 0; i < n; ++i)
    if (!Take_Imported_Section_Line(row, sizeof row) || Scan_Numbers(row, {&ids[i], &y[i], &z[i]}) != 3)
      return -1;
  struct {
    int start, end;
    double t;
  } lines[IMPORTED_PART_COUNT_MAX];
  if (!Find_Imported_Section_Part(section, "LINES", &m)) return -1;
  double t_max = 0;
  for (int i = 0; i < m; ++i) {
    int id;
    if (!Take_Imported_Section_Line(row, sizeof row) ||
        Scan_Numbers(row, {&id, &lines[i].start, &lines[i].end, &lines[i].t}) != 4)
      return -1;
    // t_max, the largest wall thickness, later widens the extent on every side so that the walls
    // stay inside the drawing.
    t_max = std::max(t_max, lines[i].t);
  }
  Write_Head(print, section, options, true);
  std::fprintf(print, "#END_OF_TEXT\n");
  // The drawing keeps 7 : 9 and the section's own proportions inside it.
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  // The first node starts each extent; with no nodes all four extents stay 0.
  for (int i = 0; i < n; ++i) {
    ymin = i ? std::min(ymin, y[i]) : y[i];
    ymax = i ? std::max(ymax, y[i]) : y[i];
    zmin = i ? std::min(zmin, z[i]) : z[i];
    zmax = i ? std::max(zmax, z[i]) : z[i];
  }
  ymin -= t_max;
  ymax += t_max;
  zmin -= t_max;
  zmax += t_max;
  const double w = ymax - ymin, h = zmax - zmin;
  double width = 7, height = 9;
  // The ratio 0.777… is 7/9. For w 14 and h 10 (ratio 1.4) the width stays 7 and the height
  // becomes 7 · 10 / 14 = 5. For w 7 and h 18 the height stays 9 and the width becomes 9 · 7 / 18
  // = 3.5.
  if (h > 0 && w / h > 0.7777777777777778)
    height = w > 0 ? 7 * h / w : 9;
  else
    width = h > 0 ? 9 * w / h : 7;
  height *= Graphic_Height_Factor;
  std::fprintf(print, "#SETFLAGS\n 4295\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %.2f 0 %.2f\n", width, height);
  // Because height equals width · h / w, the single factor s fits both axes; a zero w falls back
  // to 1.
  const double s = w > 0 ? width / w : 1.0;
  auto X = [&](double v) { return (v - ymin) * s; };
  // z is measured down from zmax, so larger z values give smaller drawing coordinates.
  auto Z = [&](double v) { return (zmax - v) * s; };
  // Linear search that returns the first node with the id, or -1; a line with an unknown end node
  // is skipped.
  auto Node = [&](int id) {
    for (int k = 0; k < n; ++k)
      if (ids[k] == id) return k;
    return -1;
  };
  for (int i = 0; i < m; ++i) {
    const int a = Node(lines[i].start), e = Node(lines[i].end);
    if (a < 0 || e < 0) continue;
    const double dy = y[e] - y[a], dz = z[e] - z[a], l = std::sqrt(dy * dy + dz * dz);
    if (!(l > 0)) continue;
    const double ny = -dz / l * lines[i].t / 2, nz = dy / l * lines[i].t / 2;
    std::fprintf(print, "18 4 %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", X(y[a] + ny) * 10, Z(z[a] + nz) * 10,
                 X(y[e] + ny) * 10, Z(z[e] + nz) * 10, X(y[e] - ny) * 10, Z(z[e] - nz) * 10,
                 X(y[a] - ny) * 10, Z(z[a] - nz) * 10);
    std::fprintf(print, " 1 %f %f %f %f\n", X(y[a]), Z(z[a]), X(y[e]), Z(z[e]));
  }
  for (int i = 0; i < n; ++i) {
    std::fprintf(print, " 34 %f %f Global_Node_Mask\n", X(y[i]), Z(z[i]));
    std::fprintf(print, " 9 %f %f 0.25 0 210 \xAE%d\xAF\n", X(y[i]), Z(z[i]), ids[i]);
  }
  std::fprintf(print, " -1\n#SHOWTABLE\n 0 0 0\n \xCEH\xCE_Punktkoordinaten\xCEr\n   Nr.      y       z\n");
  for (int i = 0; i < n; ++i)
    std::fprintf(print, " %5d%8.1f%8.1f\n", ids[i], (y[i] - ey) * 10, (z[i] - ez) * 10);
  std::fprintf(print, "#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n \xCEH\xCE_Linienelemente\xCEr\n   Nr.  PktA PktE Dicke\n");
  for (int i = 0; i < m; ++i)
    std::fprintf(print, " %5d%5d%5d %6.1f\n", i + 1, lines[i].start, lines[i].end, lines[i].t * 10);
  return std::fprintf(print, "#END_OF_TEXT\n") < 0 ? -1 : 0;
}

int Print_Imported_Section(FILE* print, const ImportedSection* section, int options) {
  return options & OPTION_PAGE ? Print_Imported_Thin_Section(print, section, options)
                               : Print_Imported_Section_Graphic(print, section, options);
}

// Without options the graphic page is written.
int Print_Imported_Section(FILE* print, const ImportedSection* section) {
  return Print_Imported_Section_Graphic(print, section, 0);
}

// Walks indices from 1 until no section comes back. A failure makes the result -1, but the later
// marked sections are still printed.
int Print_Marked_Imported_Sections(FILE* print, int options) {
  int result = 0;
  for (int k = 1; const ImportedSection* s = Get_Imported_Section_by_Index(k); ++k) {
    if (!s->mark) continue;
    const int r = s->type == IMPORTED_THIN_WALLED ? Print_Imported_Section(print, s, options)
                                                  : Print_Imported_Thick_Section(print, s);
    if (r < 0) result = -1;
  }
  return result;
}

int Print_Marked_Imported_Sections(FILE* print) { return Print_Marked_Imported_Sections(print, 0); }
