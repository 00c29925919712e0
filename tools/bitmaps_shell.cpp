// Small button pictures of the module's pages, drawn by the bitmap generator:
//   work_but.bmp    the work button, 14 x 14 on white (its key): a green
//                   key with a white wrench on it.
//   updown_but.bmp  the up and down arrows, 16 x 18 on the host background
//                   212/208/200 (its key): two grey keys, the upper one
//                   (rows 0 to 8) with an arrow up, the lower one (rows 9
//                   to 17) with an arrow down.
#include <cmath>

#include "tools/bitmaps.h"

static bool Write_Work_Button(const std::string& folder) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 14, 14);
  cairo_t* cr = Small_Key(s, Rgb8(60, 150, 80), Rgb8(20, 90, 40));
  const Rgb light = Rgb8(250, 250, 235);
  Line(cr, 4, 10, 8.5, 5.5, 2, light, NORMAL);  // the handle
  cairo_arc(cr, 9.5, 4.5, 2.2, 0, 2 * M_PI);   // the jaw, open to the top right
  cairo_set_source_rgb(cr, light.r, light.g, light.b);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, folder + "/work_but.bmp");
  cairo_surface_destroy(s);
  return ok;
}

static void Arrow_Key(cairo_t* cr, double top, bool up) {
  cairo_rectangle(cr, 0.5, top + 0.5, 15, 8);
  cairo_set_source_rgb(cr, 236 / 255.0, 233 / 255.0, 226 / 255.0);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 110 / 255.0, 110 / 255.0, 110 / 255.0);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const double tip = up ? top + 2 : top + 7, base = up ? top + 7 : top + 2;
  cairo_move_to(cr, 8, tip);
  cairo_line_to(cr, 12, base);
  cairo_line_to(cr, 4, base);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
}

static bool Write_UpDown_Button(const std::string& folder) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 18);
  cairo_t* cr = Canvas(s, 212 / 255.0, 208 / 255.0, 200 / 255.0);
  Arrow_Key(cr, 0, true);
  Arrow_Key(cr, 9, false);
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, folder + "/updown_but.bmp");
  cairo_surface_destroy(s);
  return ok;
}

bool Write_Shell_Buttons(const std::string& folder) {
  return Write_Work_Button(folder) && Write_UpDown_Button(folder);
}
