// The flags of the national annexes, drawn by the bitmap generator:
//   NAD/EuroFlags.bmp  the flags of the national annexes: cells of 26 x 19
//                      pixels stacked every 19 pixels, the flag in the top
//                      left 25 x 18 of a cell, key 255/251/240.  Cells 0 to
//                      16 are European countries, 17 the flag of an annex
//                      of no listed country, 18 Germany, 19 the EU.
#include <cairo.h>

#include <cmath>
#include <string>

#include "tools/bitmaps.h"

// Each cell is one pixel wider and taller than its flag, so a key-coloured column and row separate
// the flags; FLAG_COUNT cells are stacked down one column.
enum { FLAG_W = 25, FLAG_H = 18, FLAG_CELL_W = 26, FLAG_CELL_H = 19, FLAG_COUNT = 20 };

// Leaves c as the context's source colour, which later calls that stroke without setting their own
// colour would inherit.
static void Fill_Box(cairo_t* cr, Rgb c, double x, double y, double w, double h) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

// Three stripes across (horizontal) or side by side (vertical).
static void Tricolour(cairo_t* cr, int y0, bool vertical, Rgb a, Rgb b, Rgb c) {
  const Rgb colours[3] = {a, b, c};
  for (int k = 0; k < 3; ++k) {
    if (vertical) {
      // Integer division splits 25 pixels into stripes of 8, 8 and 9: k=0 gives 0..8, k=1 gives
      // 8..16 and k=2 gives 16..25. Horizontal stripes split 18 rows evenly into three rows of 6.
      const int x = k * FLAG_W / 3, x1 = (k + 1) * FLAG_W / 3;
      Fill_Box(cr, colours[k], x, y0, x1 - x, FLAG_H);
    } else {
      const int y = k * FLAG_H / 3, y1 = (k + 1) * FLAG_H / 3;
      Fill_Box(cr, colours[k], 0, y0 + y, FLAG_W, y1 - y);
    }
  }
}

// A Scandinavian cross on a field, optionally with an inner cross.
static void Nordic(cairo_t* cr, int y0, Rgb field, Rgb cross, const Rgb* inner) {
  Fill_Box(cr, field, 0, y0, FLAG_W, FLAG_H);
  // The cross bars cover x 7..10 and rows 7..10. The inner bars at 8..9 sit centred inside them,
  // leaving one pixel of the outer cross on each side.
  Fill_Box(cr, cross, 7, y0, 4, FLAG_H);
  Fill_Box(cr, cross, 0, y0 + 7, FLAG_W, 4);
  if (inner) {
    Fill_Box(cr, *inner, 8, y0, 2, FLAG_H);
    Fill_Box(cr, *inner, 0, y0 + 8, FLAG_W, 2);
  }
}

static void Flag(cairo_t* cr, int f) {
  // Cells start every FLAG_CELL_H rows, so flag 3 starts at y0 = 57.
  const int y0 = f * FLAG_CELL_H;
  const Rgb red = Rgb8(206, 17, 38), white = Rgb8(255, 255, 255), blue = Rgb8(0, 56, 168);
  const Rgb green = Rgb8(0, 146, 70), yellow = Rgb8(255, 206, 0), black = Rgb8(0, 0, 0);
  switch (f) {
    case 0: Tricolour(cr, y0, false, red, white, red); break;                       // Austria
    case 1: Tricolour(cr, y0, true, black, yellow, red); break;                     // Belgium
    case 2: Nordic(cr, y0, red, white, nullptr); break;                             // Denmark
    case 3: Nordic(cr, y0, white, Rgb8(0, 47, 108), nullptr); break;                // Finland
    case 4: Tricolour(cr, y0, true, blue, white, red); break;                       // France
    case 5:                                                                         // Greece
      // Nine 2-pixel stripes fill all 18 rows, with even k blue and odd k white. The 10 x 10
      // canton then covers the first five stripes at the left, and the white cross through it lies
      // on column pair 4..5 and row pair 4..5.
      for (int k = 0; k < 9; ++k) Fill_Box(cr, k % 2 ? white : Rgb8(13, 94, 175), 0, y0 + 2 * k, FLAG_W, 2);
      Fill_Box(cr, Rgb8(13, 94, 175), 0, y0, 10, 10);
      Fill_Box(cr, white, 4, y0, 2, 10);
      Fill_Box(cr, white, 0, y0 + 4, 10, 2);
      break;
    case 6: Tricolour(cr, y0, true, green, white, Rgb8(255, 130, 0)); break;        // Ireland
    case 7: Tricolour(cr, y0, true, green, white, red); break;                      // Italy
    case 8: Tricolour(cr, y0, false, red, white, Rgb8(0, 161, 222)); break;         // Luxembourg
    case 9: Tricolour(cr, y0, false, Rgb8(174, 28, 40), white, Rgb8(33, 70, 139)); break;  // Netherlands
    case 10:                                                                        // Portugal
      Fill_Box(cr, Rgb8(0, 102, 0), 0, y0, 10, FLAG_H);
      Fill_Box(cr, red, 10, y0, FLAG_W - 10, FLAG_H);
      Fill_Box(cr, yellow, 7, y0 + 6, 6, 6);
      break;
    case 11:                                                                        // Spain
      Fill_Box(cr, Rgb8(170, 21, 27), 0, y0, FLAG_W, FLAG_H);
      Fill_Box(cr, Rgb8(241, 191, 0), 0, y0 + 5, FLAG_W, 8);
      break;
    case 12: Nordic(cr, y0, Rgb8(0, 106, 167), Rgb8(254, 204, 0), nullptr); break;  // Sweden
    case 13: {                                                                      // United Kingdom
      Fill_Box(cr, Rgb8(1, 33, 105), 0, y0, FLAG_W, FLAG_H);
      // The 4-wide diagonals run corner to corner. Their stroke ends are cut off by the clip that
      // Write_Euro_Flags sets around the flag. The white cross (columns 9..15, rows 6..11) is
      // drawn over them, and the red cross (columns 11..13, rows 8..9) is drawn centred inside it.
      cairo_set_line_width(cr, 4);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_move_to(cr, 0, y0);
      cairo_line_to(cr, FLAG_W, y0 + FLAG_H);
      cairo_move_to(cr, FLAG_W, y0);
      cairo_line_to(cr, 0, y0 + FLAG_H);
      cairo_stroke(cr);
      Fill_Box(cr, white, 9, y0, 7, FLAG_H);
      Fill_Box(cr, white, 0, y0 + 6, FLAG_W, 6);
      Fill_Box(cr, Rgb8(200, 16, 46), 11, y0, 3, FLAG_H);
      Fill_Box(cr, Rgb8(200, 16, 46), 0, y0 + 8, FLAG_W, 2);
      break;
    }
    case 14: {                                                                      // Norway
      const Rgb inner = Rgb8(0, 32, 91);
      Nordic(cr, y0, Rgb8(186, 12, 47), white, &inner);
      break;
    }
    case 15:                                                                        // Switzerland
      Fill_Box(cr, Rgb8(218, 41, 28), 0, y0, FLAG_W, FLAG_H);
      Fill_Box(cr, white, 11, y0 + 3, 3, 12);
      Fill_Box(cr, white, 7, y0 + 7, 11, 4);
      break;
    case 16:                                                                        // Poland
      Fill_Box(cr, white, 0, y0, FLAG_W, FLAG_H / 2);
      // The lower stripe takes FLAG_H - FLAG_H / 2 rows, so the two stripes together fill the
      // height even if it were odd; here it is 9 and 9.
      Fill_Box(cr, Rgb8(220, 20, 60), 0, y0 + FLAG_H / 2, FLAG_W, FLAG_H - FLAG_H / 2);
      break;
    case 17:                                                                        // no listed country
      Fill_Box(cr, Rgb8(235, 235, 235), 0, y0, FLAG_W, FLAG_H);
      cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
      cairo_set_line_width(cr, 2);
      // The arc starts at the circle's left point and runs through its top to 0.4·π past the
      // right. The line then continues it as a stem down to row y0 + 11, and the box below adds a
      // separate dot at rows 13..14.
      cairo_arc(cr, 12.5, y0 + 6.5, 3.5, M_PI, 2.4 * M_PI);
      cairo_line_to(cr, 12.5, y0 + 11);
      cairo_stroke(cr);
      Fill_Box(cr, Rgb8(90, 90, 90), 11, y0 + 13, 3, 2);
      break;
    case 18: Tricolour(cr, y0, false, black, Rgb8(221, 0, 0), yellow); break;      // Germany
    // Any f from 19 up lands here; Write_Euro_Flags only passes 19.
    default:                                                                        // the EU
      Fill_Box(cr, Rgb8(0, 51, 153), 0, y0, FLAG_W, FLAG_H);
      for (int k = 0; k < 12; ++k) {
        // Twelve 2 x 2 squares at 30° steps on a radius of 6. For k = 0, std::round(17.5) gives
        // 18, so the square covers columns 18..19 and rows y0 + 8..9.
        const double a = k * M_PI / 6;
        Fill_Box(cr, yellow, std::round(11.5 + 6 * std::cos(a)), std::round(y0 + 8 + 6 * std::sin(a)), 2, 2);
      }
      break;
  }
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);  // a thin frame keeps white flags apart from the page
  cairo_set_line_width(cr, 1);
  // The half-pixel offset centres the 1-wide stroke on pixel rows and columns, so the frame fills
  // whole pixels from column 0 to 24 and row 0 to 17 of the cell.
  cairo_rectangle(cr, 0.5, y0 + 0.5, FLAG_W - 1, FLAG_H - 1);
  cairo_stroke(cr);
}

bool Write_Euro_Flags(const std::string& folder) {
  // The image is 26 x 380: twenty cells of 19 rows, one above the other.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, FLAG_CELL_W, FLAG_CELL_H * FLAG_COUNT);
  // The three values are the key colour 255/251/240 scaled to 0..1.
  cairo_t* cr = Canvas(s, 1.0, 251 / 255.0, 240 / 255.0);
  for (int f = 0; f < FLAG_COUNT; ++f) {
    // The clip is limited to the flag's 25 x 18 area, so no drawing reaches the gap pixels or the
    // next cell. Restoring drops the clip before the next flag.
    cairo_save(cr);
    cairo_rectangle(cr, 0, f * FLAG_CELL_H, FLAG_W, FLAG_H);
    cairo_clip(cr);
    Flag(cr, f);
    cairo_restore(cr);
  }
  // The context is released before the surface is written, and the surface is destroyed whether or
  // not the write succeeded.
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, folder + "/NAD/EuroFlags.bmp");
  cairo_surface_destroy(s);
  return ok;
}
