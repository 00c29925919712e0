// The pictures of the profile input items, drawn by the bitmap generator:
//   bmp_t/Prof_ManagerS.bmp  the section manager: a catalogue card, 56 x 48,
//                            with an I-section, a tube and a rectangular
//                            hollow section, on 255/251/240 (its key).
//   bmp_t/but_options.bmp    the button that calls the section manager:
//                            cells of 50 x 24 in the columns disabled,
//                            normal, hover, pressed, key 255/251/240; the
//                            symbol is a list with a pointing hand's arrow.
#include <sys/stat.h>

#include <cmath>

#include "tools/bitmaps.h"

enum { PICTURE_W = 56, PICTURE_H = 48, BUTTON_W = 50, BUTTON_H = 24 };

static const uint32_t Key = 0xFFFBF0;  // 255/251/240

static void Fill_Rect(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_fill(cr);
}

static bool Write_Manager_Picture(const std::string& folder) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, PICTURE_W, PICTURE_H);
  cairo_t* cr = Canvas(s, 1.0, 251 / 255.0, 240 / 255.0);
  // The card with its title bar.
  Rounded_Rect(cr, 1.5, 1.5, PICTURE_W - 3, PICTURE_H - 3, 4);
  cairo_set_source_rgb(cr, 232 / 255.0, 238 / 255.0, 248 / 255.0);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 60 / 255.0, 80 / 255.0, 130 / 255.0);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Fill_Rect(cr, 3, 3, PICTURE_W - 6, 7, Rgb8(60, 80, 130));
  const Rgb steel = Rgb8(70, 70, 80);
  // An I-section.
  Fill_Rect(cr, 6, 15, 16, 4, steel);
  Fill_Rect(cr, 12, 19, 4, 17, steel);
  Fill_Rect(cr, 6, 36, 16, 4, steel);
  // A tube.
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, steel.r, steel.g, steel.b);
  cairo_arc(cr, 35, 22, 7, 0, 2 * M_PI);
  cairo_stroke(cr);
  // A rectangular hollow section.
  cairo_rectangle(cr, 28.5, 33.5, 20, 9);
  cairo_stroke(cr);
  // The rows of the list behind them.
  for (int k = 0; k < 3; ++k) Fill_Rect(cr, 45, 15 + 4 * k, 7, 1, Rgb8(120, 130, 160));
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, folder + "/bmp_t/Prof_ManagerS.bmp");
  cairo_surface_destroy(s);
  return ok;
}

// A small list of three rows and an arrow pointing into it.
static void Symbol_Manager(cairo_t* cr, double cx, double cy, CellState state) {
  const Rgb ink = Rgb8(40, 60, 120);
  for (int k = -1; k <= 1; ++k) {
    Line(cr, cx - 12, cy + 5 * k, cx - 9, cy + 5 * k, 2, ink, state);
    Line(cr, cx - 6, cy + 5 * k, cx + 8, cy + 5 * k, 2, ink, state);
  }
  Line(cr, cx + 18, cy + 5, cx + 11, cy, 2, Rgb8(160, 60, 20), state);
  Line(cr, cx + 11, cy, cx + 15, cy, 2, Rgb8(160, 60, 20), state);
  Line(cr, cx + 11, cy, cx + 12, cy + 4, 2, Rgb8(160, 60, 20), state);
}

static bool Write_Manager_Button(const std::string& folder) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4 * BUTTON_W, BUTTON_H);
  cairo_t* cr = Canvas(s, 1.0, 251 / 255.0, 240 / 255.0);
  static const CellState kColumns[] = {INACTIVE, NORMAL, HOVER, PRESSED};
  for (int col = 0; col < 4; ++col)
    Button_Cell(cr, col * BUTTON_W, 0, BUTTON_W, BUTTON_H, kColumns[col], Symbol_Manager, 0, Key);
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, folder + "/bmp_t/but_options.bmp");
  cairo_surface_destroy(s);
  return ok;
}

bool Write_Profile_Input_Pictures(const std::string& folder) {
  mkdir((folder + "/bmp_t").c_str(), 0755);  // may exist already
  return Write_Manager_Picture(folder) && Write_Manager_Button(folder);
}
