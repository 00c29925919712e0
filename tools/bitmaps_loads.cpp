// Pictures of the loads page, drawn by the bitmap generator on white, the
// page's transparent key, without antialiasing:
//   EC3_hohllasten_n0/n1/n2/n3.bmp  945 x 65: the symbols of the table's
//        columns in the upper band (the chord's six values, then N1, N1 N2
//        or N1 N2 N3, and "Bezeichnung" over the name field).
//   EC3_hohllasten_m3.bmp  1290 x 65: the same for plane T, Y and X joints
//        (N1, Mip,1, Vip,1, Mop,1, Vop,1 after the chord).
//   EC3_hohllasten_1/2/3.bmp  941 x 65 and EC3_hohllasten_m3_1/2/3.bmp
//        1286 x 65: the units of every column in the lower band, "_1" kN
//        and kNm, "_2" kN and kNcm, "_3" N and Nm; the page clips them to
//        the columns its joint type shows.
//   EC3_hohllasten_T/TT/K/KT_pic.bmp 371 x 256, X/XX/DY/DK_pic 371 x 266
//        (braces on both faces, the chord in the middle), RE_pic 221 x 226:
//        the sign convention of the joint type, the chord with its end
//        forces N0, M0, V0 left and right and the braces with their axial
//        forces (and the moments and shears of brace 1 where the table
//        takes them); spatial joints show the second plane's braces dashed.
// What each picture names comes from the tables of tools/bitmaps_loads.h.
#include "tools/bitmaps_loads.h"

#include <cmath>
#include <cstdio>

#include "tools/bitmaps.h"

namespace {

const Rgb kInk = Rgb8(20, 20, 30), kUnit = Rgb8(90, 90, 110), kChord = Rgb8(70, 70, 80),
          kBrace = Rgb8(90, 110, 150), kForce = Rgb8(200, 20, 20), kMoment = Rgb8(20, 110, 40);

// Column centres: the table starts 5 pixels right of the picture, its
// value fields 47 and then every 82 pixels further, about 60 pixels wide.
double Column_Centre(int i) { return 5 + 47 + 82 * i + 30; }

// A symbol with its index, centred on (x, y): "N" with "0,l".
void Symbol(cairo_t* cr, double x, double y, const char* main, const char* index, Rgb c = kInk) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 14);
  cairo_text_extents_t m, i;
  cairo_text_extents(cr, main, &m);
  cairo_set_font_size(cr, 10);
  cairo_text_extents(cr, index, &i);
  const double left = x - (m.x_advance + i.x_advance + 1) / 2;
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_set_font_size(cr, 14);
  cairo_move_to(cr, left, y + 5);
  cairo_show_text(cr, main);
  cairo_set_font_size(cr, 10);
  cairo_move_to(cr, left + m.x_advance + 1, y + 9);
  cairo_show_text(cr, index);
}

bool Save(cairo_surface_t* s, cairo_t* cr, const std::string& path) {
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, path);
  cairo_surface_destroy(s);
  return ok;
}

// The symbols of the chord and of the brace columns, and "Bezeichnung".
bool Write_Titles(const std::string& folder, const LoadTitlesPicture& t) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, t.width, 65);
  cairo_t* cr = Crisp_Canvas(s, 1, 1, 1);
  for (int i = 0; i < 6; ++i) Symbol(cr, Column_Centre(i), 18, Load_Chord_Columns[i].main, Load_Chord_Columns[i].index);
  for (int i = 0; i < t.count; ++i) Symbol(cr, Column_Centre(6 + i), 18, t.columns[i].main, t.columns[i].index);
  Text(cr, Column_Centre(6 + t.count) - 25, 23, 12, "Bezeichnung", kInk, NORMAL, false);
  Line(cr, 4, 33, t.width - 6, 33, 1, kUnit, NORMAL);
  return Save(s, cr, folder + "/" + t.name);
}

// "[kN]" or "[kNm]" under every column of the chord and of count braces.
bool Write_Units(const std::string& path, int width, const LoadSymbol* braces, int count, const char* force,
                 const char* moment) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, 65);
  cairo_t* cr = Crisp_Canvas(s, 1, 1, 1);
  char text[16];
  for (int i = 0; i < 6 + count; ++i) {
    const bool m = i < 6 ? Load_Chord_Columns[i].moment : braces[i - 6].moment;
    std::snprintf(text, sizeof text, "[%s]", m ? moment : force);
    Text(cr, Column_Centre(i), 47, 11, text, kUnit, NORMAL);
  }
  return Save(s, cr, path);
}

/* ---- sign conventions ---- */

void Arrow(cairo_t* cr, double x1, double y1, double x2, double y2, Rgb c) {
  Line(cr, x1, y1, x2, y2, 2, c, NORMAL);
  const double a = std::atan2(y2 - y1, x2 - x1);
  cairo_move_to(cr, x2, y2);
  cairo_line_to(cr, x2 - 9 * std::cos(a - 0.4), y2 - 9 * std::sin(a - 0.4));
  cairo_line_to(cr, x2 - 9 * std::cos(a + 0.4), y2 - 9 * std::sin(a + 0.4));
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_fill(cr);
}

// A moment arrow: three quarters of a circle about (x, y), turning
// clockwise on the screen when clockwise is set.
void Moment(cairo_t* cr, double x, double y, bool clockwise) {
  const double radius = 13, start = clockwise ? -2.4 : 2.4 - M_PI, end = clockwise ? 1.6 : -1.6 - M_PI;
  cairo_new_path(cr);
  if (clockwise)
    cairo_arc(cr, x, y, radius, start, end);
  else
    cairo_arc_negative(cr, x, y, radius, start + M_PI, end + M_PI);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgb(cr, kMoment.r, kMoment.g, kMoment.b);
  cairo_stroke(cr);
  double ex, ey;
  const double a = clockwise ? end : end + M_PI;
  ex = x + radius * std::cos(a), ey = y + radius * std::sin(a);
  const double t = clockwise ? a + M_PI / 2 : a - M_PI / 2;  // direction of travel
  Arrow(cr, ex - 2 * std::cos(t), ey - 2 * std::sin(t), ex + 3 * std::cos(t), ey + 3 * std::sin(t), kMoment);
}

// The chord from x0 to x1 at y with the end forces of both ends.
void Chord_With_Forces(cairo_t* cr, double x0, double x1, double y, const char* left, const char* right) {
  Line(cr, x0, y, x1, y, 9, kChord, NORMAL);
  Arrow(cr, x0 + 4, y, x0 - 34, y, kForce);  // tension positive
  Symbol(cr, x0 - 22, y - 14, "N", "0,l", kForce);
  Arrow(cr, x1 - 4, y, x1 + 34, y, kForce);
  Symbol(cr, x1 + 22, y - 14, "N", "0,r", kForce);
  // Shear positive upwards on the left end and downwards on the right one,
  // as a beam's: the chord in the gap of a K joint then carries
  // V0,l + N1·sin θ1 = V0,r - N2·sin θ2.
  Arrow(cr, x0 + 12, y + 38, x0 + 12, y + 6, kForce);
  Symbol(cr, x0 + 30, y + 34, "V", "0,l", kForce);
  Arrow(cr, x1 - 12, y - 38, x1 - 12, y - 6, kForce);
  Symbol(cr, x1 - 30, y - 34, "V", "0,r", kForce);
  Moment(cr, x0 + 40, y, true);
  Symbol(cr, x0 + 44, y - 24, "M", "0,l", kMoment);
  Moment(cr, x1 - 40, y, false);
  Symbol(cr, x1 - 44, y - 24, "M", "0,r", kMoment);
  Text(cr, x0, y + 56, 11, left, kUnit, NORMAL);
  Text(cr, x1, y + 56, 11, right, kUnit, NORMAL);
}

// A brace from the joint (x, y) upwards at the angle (degrees from the
// chord's positive x), with its axial force pulling outwards.
void Brace(cairo_t* cr, double x, double y, double angle, double length, const char* index, bool dashed = false) {
  const double a = angle * M_PI / 180, ex = x + length * std::cos(a), ey = y - length * std::sin(a);
  if (dashed) {
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
  }
  Line(cr, x, y, ex, ey, 7, kBrace, NORMAL);
  cairo_set_dash(cr, nullptr, 0, 0);
  Arrow(cr, ex, ey, ex + 34 * std::cos(a), ey - 34 * std::sin(a), kForce);
  Symbol(cr, ex + 40 * std::cos(a) + 14, ey - 40 * std::sin(a), "N", index, kForce);
}

// Brace 1 of a plane T, Y or X joint also carries its moments and shears.
void Brace_One_Moments(cairo_t* cr, double x, double y) {
  Moment(cr, x, y, false);
  Symbol(cr, x + 30, y - 8, "M", "ip,1", kMoment);
  Arrow(cr, x - 6, y + 16, x + 26, y + 16, kForce);
  Symbol(cr, x + 44, y + 18, "V", "ip,1", kForce);
  Symbol(cr, x - 60, y - 8, "M", "op,1", kMoment);  // across the joint's plane
  Symbol(cr, x - 60, y + 16, "V", "op,1", kForce);
}

bool Write_Convention(const std::string& folder, const LoadConventionPicture& p) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.width, p.height);
  cairo_t* cr = Crisp_Canvas(s, 1, 1, 1);
  const std::string path = folder + "/" + p.name;
  if (p.frame_corner) {  // two legs meeting in a corner
    Line(cr, 40, 190, 150, 190, 9, kChord, NORMAL);
    Line(cr, 150, 190, 150, 60, 9, kChord, NORMAL);
    Arrow(cr, 44, 190, 10, 190, kForce);
    Symbol(cr, 22, 176, "N", "0,l", kForce);
    Arrow(cr, 56, 196, 56, 220, kForce);
    Symbol(cr, 76, 216, "V", "0,l", kForce);
    Moment(cr, 90, 190, true);
    Symbol(cr, 92, 166, "M", "0,l", kMoment);
    Arrow(cr, 150, 64, 150, 26, kForce);
    Symbol(cr, 174, 30, "N", "0,r", kForce);
    Arrow(cr, 156, 80, 186, 80, kForce);
    Symbol(cr, 196, 96, "V", "0,r", kForce);
    Moment(cr, 150, 120, false);
    Symbol(cr, 184, 124, "M", "0,r", kMoment);
    Text(cr, 60, 14, 11, "links", kUnit, NORMAL);
    Text(cr, 190, 14, 11, "rechts", kUnit, NORMAL);
    return Save(s, cr, path);
  }
  const double y = p.chord_y, x0 = 60, x1 = 311, xm = 185;
  Chord_With_Forces(cr, x0, x1, y, "Gurt links", "Gurt rechts");
  for (int i = 0; i < p.braces; ++i) {
    const LoadBraceMark& b = p.brace[i];
    const bool upper = std::sin(b.angle * M_PI / 180) > 0;
    Brace(cr, xm + b.dx, upper ? y - 5 : y + 5, b.angle, b.length, b.index, b.dashed);
  }
  if (p.bending_dy > 0) Brace_One_Moments(cr, xm, y - p.bending_dy);
  return Save(s, cr, path);
}

}  // namespace

bool Write_Load_Pictures(const std::string& folder) {
  const std::string base = folder + "/EC3_hohllasten_";
  static const char* const force[3] = {"kN", "kN", "N"};
  static const char* const moment[3] = {"kNm", "kNcm", "Nm"};
  bool ok = true;
  for (const LoadTitlesPicture& t : Load_Titles_Pictures)
    if (ok) ok = Write_Titles(folder, t);
  for (int u = 0; ok && u < 3; ++u) {
    const std::string n = std::to_string(u + 1);
    ok = Write_Units(base + n + ".bmp", 941, Load_Brace_Columns, 3, force[u], moment[u]) &&
         Write_Units(base + "m3_" + n + ".bmp", 1286, Load_Plane_Columns, 5, force[u], moment[u]);
  }
  for (const LoadConventionPicture& p : Load_Convention_Pictures)
    if (ok) ok = Write_Convention(folder, p);
  return ok;
}
