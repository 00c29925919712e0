// Bitmaps of the material parameter pages and of the notice panel, drawn by
// the bitmap generator:
//   tools/bemop_fcd.bmp  the parabola-rectangle curve of concrete: stress
//                        rising to fcd at eps_c2, flat to eps_c2u; 220 x 192
//                        on the key 239/253/238.
//   tools/bemop_fyk.bmp  the stress-strain line of reinforcing steel: fyk at
//                        the yield strain, rising to ftk at eps_uk; 216 x 141
//                        on the same key.
//   but_hinweise_reaktivieren.bmp  the button that switches the program
//                        notices on again: cells of 212 x 21 side by side in
//                        the states disabled, normal, hover, pressed, key
//                        255/251/240.
#include <cmath>

#include "tools/bitmaps.h"

enum { NOTICE_W = 212, NOTICE_H = 21 };

static const Rgb kAxis = Rgb8(60, 60, 70), kCurve = Rgb8(0, 70, 160), kHelp = Rgb8(140, 140, 150),
                 kLabel = Rgb8(20, 20, 30);

// A symbol with its index below and right of it, starting at (x, y).
static void Symbol(cairo_t* cr, double x, double y, const char* main, const char* index) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 13);
  cairo_set_source_rgb(cr, kLabel.r, kLabel.g, kLabel.b);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, main);
  double cx, cy;
  cairo_get_current_point(cr, &cx, &cy);
  cairo_set_font_size(cr, 9);
  cairo_move_to(cr, cx + 1, cy + 4);
  cairo_show_text(cr, index);
}

static void Dashed(cairo_t* cr, double x1, double y1, double x2, double y2) {
  const double dash[] = {3, 3};
  cairo_set_dash(cr, dash, 2, 0);
  Line(cr, x1, y1, x2, y2, 1, kHelp, NORMAL);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// The two axes from the origin with their arrow heads.
static void Axes(cairo_t* cr, double ox, double oy, double x_end, double y_end) {
  Line(cr, ox, oy, x_end, oy, 1.5, kAxis, NORMAL);
  Line(cr, ox, oy, ox, y_end, 1.5, kAxis, NORMAL);
  cairo_set_source_rgb(cr, kAxis.r, kAxis.g, kAxis.b);
  cairo_move_to(cr, x_end + 6, oy);
  cairo_line_to(cr, x_end - 2, oy - 4);
  cairo_line_to(cr, x_end - 2, oy + 4);
  cairo_close_path(cr);
  cairo_move_to(cr, ox, y_end - 6);
  cairo_line_to(cr, ox - 4, y_end + 2);
  cairo_line_to(cr, ox + 4, y_end + 2);
  cairo_close_path(cr);
  cairo_fill(cr);
}

static void Stroke_Curve(cairo_t* cr) {
  cairo_set_line_width(cr, 2.5);
  cairo_set_source_rgb(cr, kCurve.r, kCurve.g, kCurve.b);
  cairo_stroke(cr);
}

static bool Write_Picture(const std::string& path, int w, int h, void (*draw)(cairo_t*)) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = Crisp_Canvas(s, 239 / 255.0, 253 / 255.0, 238 / 255.0);
  draw(cr);
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, path);
  cairo_surface_destroy(s);
  return ok;
}

static void Draw_Concrete_Curve(cairo_t* cr) {
  const double ox = 30, oy = 160, x2 = 110, x2u = 180, top = 55;
  Axes(cr, ox, oy, 200, 18);
  Dashed(cr, ox, top, x2, top);
  Dashed(cr, x2, top, x2, oy);
  Dashed(cr, x2u, top, x2u, oy);
  // sigma = fcd (1 - (1 - eps / eps_c2)²) up to eps_c2, then fcd.
  cairo_move_to(cr, ox, oy);
  for (int i = 1; i <= 40; ++i) {
    const double t = i / 40.0;
    cairo_line_to(cr, ox + t * (x2 - ox), oy - (oy - top) * (1 - (1 - t) * (1 - t)));
  }
  cairo_line_to(cr, x2u, top);
  cairo_line_to(cr, x2u, oy);
  Stroke_Curve(cr);
  Symbol(cr, ox + 8, 22, "σ", "c");
  Symbol(cr, 192, oy - 8, "ε", "c");
  Symbol(cr, 2, top + 4, "f", "cd");
  Symbol(cr, x2 - 10, oy + 20, "ε", "c2");
  Symbol(cr, x2u - 14, oy + 20, "ε", "c2u");
}

static void Draw_Steel_Line(cairo_t* cr) {
  const double ox = 30, oy = 115, xy = 60, xu = 180, fy = 52, ft = 34;
  Axes(cr, ox, oy, 200, 12);
  Dashed(cr, ox, fy, xy, fy);
  Dashed(cr, ox, ft, xu, ft);
  Dashed(cr, xu, ft, xu, oy);
  cairo_move_to(cr, ox, oy);
  cairo_line_to(cr, xy, fy);
  cairo_line_to(cr, xu, ft);
  Stroke_Curve(cr);
  Symbol(cr, ox + 8, 16, "σ", "s");
  Symbol(cr, 192, oy - 8, "ε", "s");
  Symbol(cr, 2, fy + 4, "f", "yk");
  Symbol(cr, 2, ft + 4, "f", "tk");
  Symbol(cr, xu - 10, oy + 18, "ε", "uk");
}

bool Write_Material_Pictures(const std::string& folder) {
  return Write_Picture(folder + "/tools/bemop_fcd.bmp", 220, 192, Draw_Concrete_Curve) &&
         Write_Picture(folder + "/tools/bemop_fyk.bmp", 216, 141, Draw_Steel_Line);
}

// Two arrows turning round a bell: the notices come back.
static void Symbol_Reactivate(cairo_t* cr, double cx, double cy, CellState s) {
  const Rgb green = Rgb8(0, 95, 0);
  const double x = cx - double(NOTICE_W) / 2 + 14;
  cairo_set_line_width(cr, 2);
  cairo_arc(cr, x, cy, 6, 0.3, 2.9);
  cairo_set_source_rgb(cr, s == INACTIVE ? 0.6 : green.r, s == INACTIVE ? 0.6 : green.g,
                       s == INACTIVE ? 0.6 : green.b);
  cairo_stroke(cr);
  cairo_arc(cr, x, cy, 6, 3.44, 6.04);
  cairo_stroke(cr);
  Line(cr, x + 6, cy - 5, x + 6, cy - 1, 2, green, s);  // the arrow heads
  Line(cr, x - 6, cy + 1, x - 6, cy + 5, 2, green, s);
  Text(cr, cx + 8, cy, 10, "Hinweise wieder aktivieren", Rgb8(20, 40, 20), s);
}

bool Write_Notice_Button(const std::string& folder) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4 * NOTICE_W, NOTICE_H);
  cairo_t* cr = Crisp_Canvas(s, 1.0, 251 / 255.0, 240 / 255.0);
  static const CellState kColumns[] = {INACTIVE, NORMAL, HOVER, PRESSED};
  for (int col = 0; col < 4; ++col)
    Button_Cell(cr, col * NOTICE_W, 0, NOTICE_W, NOTICE_H, kColumns[col], Symbol_Reactivate, 0, 0xFFFBF0);
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, folder + "/but_hinweise_reaktivieren.bmp");
  cairo_surface_destroy(s);
  return ok;
}
