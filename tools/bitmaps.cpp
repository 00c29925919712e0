// Writes the bitmaps of the program folder that we draw ourselves, as
// 24-bit BMP files: bitmaps FOLDER writes every one of them into FOLDER.
//   Anima2.bmp         the wait animation: 12 frames of 84 x 84 pixels with
//                      their left edges at x = 1 + 85 k in row 1, a turning
//                      ring of dots on the key colour 255/255/0.
//   animsandclock.bmp  the sand clock: 12 cells of 31 x 61 pixels side by
//                      side, an hourglass running down, key 192/192/192.
//   expl_but.bmp       the explorer button of the file-name dialog: an open
//                      yellow folder of 24 x 18 pixels, key 255/0/255.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

static void Put16(std::vector<unsigned char>& out, unsigned v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

static void Put32(std::vector<unsigned char>& out, unsigned v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A cairo image as an uncompressed 24-bit BMP (rows bottom-up).
static bool Write_BMP(cairo_surface_t* s, const std::string& path) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const unsigned row = static_cast<unsigned>((w * 3 + 3) & ~3);
  std::vector<unsigned char> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + row * h);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, static_cast<unsigned>(w));
  Put32(out, static_cast<unsigned>(h));
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, row * h);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = h - 1; y >= 0; --y) {
    const uint32_t* px = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      out.push_back(px[x] & 0xFF);
      out.push_back((px[x] >> 8) & 0xFF);
      out.push_back((px[x] >> 16) & 0xFF);
    }
    for (unsigned pad = static_cast<unsigned>(w) * 3; pad < row; ++pad) out.push_back(0);
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}

static cairo_t* Canvas(cairo_surface_t* s, double r, double g, double b) {
  cairo_t* cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // the key colour must stay exact
  cairo_set_source_rgb(cr, r, g, b);
  cairo_paint(cr);
  return cr;
}

// Frame k of the wait animation: twelve dots on a ring, the k-th dark blue
// and the ones behind it fading to light grey, so the ring seems to turn.
static void Wait_Frame(cairo_t* cr, int x0, int y0, int k) {
  const double cx = x0 + 42, cy = y0 + 42;
  cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
  cairo_arc(cr, cx, cy, 40, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_arc(cr, cx, cy, 40, 0, 2 * M_PI);
  cairo_stroke(cr);
  for (int i = 0; i < 12; ++i) {
    const int behind = (k - i + 12) % 12;  // 0: the leading dot
    const double a = -M_PI / 2 + i * M_PI / 6;
    const double shade = behind == 0 ? 0.0 : std::min(0.85, 0.25 + behind * 0.06);
    cairo_set_source_rgb(cr, shade * 0.9, shade * 0.9, behind == 0 ? 0.55 : shade);
    cairo_arc(cr, cx + 28 * std::cos(a), cy + 28 * std::sin(a), behind == 0 ? 7 : 5, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

static bool Write_Wait_Animation(const std::string& folder) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1 + 85 * 12, 86);
  cairo_t* cr = Canvas(s, 1.0, 1.0, 0.0);
  for (int k = 0; k < 12; ++k) Wait_Frame(cr, 1 + 85 * k, 1, k);
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, folder + "/Anima2.bmp");
  cairo_surface_destroy(s);
  return ok;
}

// Cell k of the sand clock: a glass of two cones whose upper sand sinks
// and lower sand rises as k goes from 0 to 11, with a falling thread.
static void Sand_Cell(cairo_t* cr, int x0, int k) {
  const double cx = x0 + 15.5, top = 4, mid = 30.5, bottom = 57;
  const double sand = k / 11.0;  // share of the sand that has run down
  cairo_set_source_rgb(cr, 0.45, 0.25, 0.05);  // wooden ends
  cairo_rectangle(cr, x0 + 2, 1, 27, 3);
  cairo_rectangle(cr, x0 + 2, 57, 27, 3);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.92, 0.96, 1.0);  // the glass
  cairo_move_to(cr, x0 + 4, top);
  cairo_line_to(cr, x0 + 27, top);
  cairo_line_to(cr, cx + 1.5, mid);
  cairo_line_to(cr, x0 + 27, bottom);
  cairo_line_to(cr, x0 + 4, bottom);
  cairo_line_to(cr, cx - 1.5, mid);
  cairo_close_path(cr);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.3);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.85, 0.62, 0.15);  // the sand
  const double upper = (mid - top - 2) * (1 - sand);
  if (upper > 0.5) {
    const double y = mid - 1 - upper, half = 11.5 * upper / (mid - top - 2);
    cairo_move_to(cr, cx - half, y);
    cairo_line_to(cr, cx + half, y);
    cairo_line_to(cr, cx, mid - 1);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  const double lower = (bottom - mid - 2) * sand;
  if (lower > 0.5) {
    cairo_move_to(cr, x0 + 5, bottom - 1);
    cairo_line_to(cr, x0 + 26, bottom - 1);
    cairo_line_to(cr, cx, bottom - 1 - lower);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  if (k < 11) {  // the falling thread
    cairo_rectangle(cr, cx - 0.5, mid, 1, bottom - 1 - lower - mid);
    cairo_fill(cr);
  }
}

static bool Write_Sand_Clock(const std::string& folder) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 31 * 12, 61);
  cairo_t* cr = Canvas(s, 192 / 255.0, 192 / 255.0, 192 / 255.0);
  for (int k = 0; k < 12; ++k) Sand_Cell(cr, 31 * k, k);
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, folder + "/animsandclock.bmp");
  cairo_surface_destroy(s);
  return ok;
}

// An open folder: the back with its tab, a sheet of paper, the front flap.
static bool Write_Explorer_Button(const std::string& folder) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 24, 18);
  cairo_t* cr = Canvas(s, 1.0, 0.0, 1.0);
  cairo_set_source_rgb(cr, 0.80, 0.60, 0.10);     // back and tab
  cairo_rectangle(cr, 1, 3, 8, 3);
  cairo_rectangle(cr, 1, 5, 20, 12);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);  // paper
  cairo_rectangle(cr, 4, 1, 14, 10);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1.0, 0.85, 0.25);  // front flap
  cairo_move_to(cr, 1, 17);
  cairo_line_to(cr, 5, 8);
  cairo_line_to(cr, 23, 8);
  cairo_line_to(cr, 20, 17);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, folder + "/expl_but.bmp");
  cairo_surface_destroy(s);
  return ok;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  if (!Write_Wait_Animation(folder) || !Write_Sand_Clock(folder) ||
      !Write_Explorer_Button(folder)) {
    std::fprintf(stderr, "bitmaps: cannot write into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
