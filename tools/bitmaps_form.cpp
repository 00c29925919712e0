// Bitmaps of form pages, drawn by the bitmap generator:
//   textbuttonbg.bmp, TextButtonBg.bmp   the face of an active text button,
//                      600 x 18, a light blue-grey from top to bottom (the
//                      first is shown under the button, the second drawn
//                      back when the mouse leaves it)
//   TextButtonBg_ro.bmp the face while the mouse is on it: warm yellow
//   TextButtonBgInaktive.bmp, TextButtonBgInaktive_ro.bmp  an inactive
//                      button's face, flat light grey (a shade darker
//                      under the mouse)
//   deskbuts.bmp       desk buttons in 38 x 38 cells, each row's four
//                      states side by side (disabled, normal, hover,
//                      pressed); row 250 opens the file explorer (a folder
//                      with a magnifier); key 255/251/240.
// The text-button faces hold no pure white: white is their key colour.
#include <cmath>

#include "tools/bitmaps.h"

enum { FACE_WIDTH = 600, FACE_HEIGHT = 18, DESK_CELL = 38, EXPLORER_ROW = 250 };

// A face shading from the top colour to the bottom colour, one row each.
static bool Write_Face(const std::string& path, Rgb top, Rgb bottom) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, FACE_WIDTH, FACE_HEIGHT);
  cairo_t* cr = Canvas(s, top.r, top.g, top.b);
  for (int y = 0; y < FACE_HEIGHT; ++y) {
    const double t = y / double(FACE_HEIGHT - 1);
    cairo_set_source_rgb(cr, top.r + t * (bottom.r - top.r), top.g + t * (bottom.g - top.g),
                         top.b + t * (bottom.b - top.b));
    cairo_rectangle(cr, 0, y, FACE_WIDTH, 1);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, path);
  cairo_surface_destroy(s);
  return ok;
}

bool Write_Text_Button_Faces(const std::string& folder) {
  const Rgb light = Rgb8(238, 241, 246), dark = Rgb8(204, 212, 224);
  return Write_Face(folder + "/textbuttonbg.bmp", light, dark) &&
         Write_Face(folder + "/TextButtonBg.bmp", light, dark) &&
         Write_Face(folder + "/TextButtonBg_ro.bmp", Rgb8(255, 246, 200), Rgb8(250, 208, 110)) &&
         Write_Face(folder + "/TextButtonBgInaktive.bmp", Rgb8(234, 234, 234), Rgb8(234, 234, 234)) &&
         Write_Face(folder + "/TextButtonBgInaktive_ro.bmp", Rgb8(224, 224, 224), Rgb8(224, 224, 224));
}

// A folder with a magnifier over it.
static void Symbol_Explorer(cairo_t* cr, double cx, double cy, CellState s) {
  const Rgb folder_back = Rgb8(200, 150, 30), folder_front = Rgb8(255, 210, 70);
  Line(cr, cx - 11, cy - 5, cx - 4, cy - 5, 3, folder_back, s);  // the tab
  Line(cr, cx - 12, cy + 2, cx + 10, cy + 2, 12, folder_back, s);
  Line(cr, cx - 12, cy + 5, cx + 10, cy + 5, 7, folder_front, s);
  const Rgb glass = Rgb8(40, 60, 110);
  cairo_set_line_width(cr, 2.5);
  cairo_arc(cr, cx + 3, cy - 4, 5, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, s == INACTIVE ? 0.6 : glass.r, s == INACTIVE ? 0.6 : glass.g,
                       s == INACTIVE ? 0.6 : glass.b);
  cairo_stroke(cr);
  Line(cr, cx + 7, cy, cx + 12, cy + 6, 3, glass, s);  // the handle
}

bool Write_Desk_Buttons(const std::string& folder) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4 * DESK_CELL,
                                                  EXPLORER_ROW + DESK_CELL);
  cairo_t* cr = Crisp_Canvas(s, 1.0, 251 / 255.0, 240 / 255.0);
  static const CellState kColumns[] = {INACTIVE, NORMAL, HOVER, PRESSED};
  for (int col = 0; col < 4; ++col)
    Button_Cell(cr, col * DESK_CELL, EXPLORER_ROW, DESK_CELL, DESK_CELL, kColumns[col],
                Symbol_Explorer, 0, 0xFFFBF0);
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, folder + "/deskbuts.bmp");
  cairo_surface_destroy(s);
  return ok;
}
