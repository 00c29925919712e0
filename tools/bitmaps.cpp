// Writes the bitmaps of the program folder that we draw ourselves, as
// 24-bit BMP files: bitmaps FOLDER writes every one of them into FOLDER.
//   Anima2.bmp         the wait animation: 12 frames of 84 x 84 pixels with
//                      their left edges at x = 1 + 85 k in row 1, a turning
//                      ring of dots on the key colour 255/255/0.
//   Anima1.bmp         the section manager's wait animation: 18 cells of
//                      63 x 63 pixels side by side, an I-section turning
//                      about its vertical axis on the wait box's grey.
//   animsandclock.bmp  the sand clock: 12 cells of 31 x 61 pixels side by
//                      side, an hourglass running down, key 192/192/192.
//   expl_but.bmp       the explorer button of the file-name dialog: an open
//                      yellow folder of 24 x 18 pixels, key 255/0/255.
//   Buttons.bmp, act_but.bmp, Glory3.bmp, UComment.bmp and NAD/Buttons.bmp:
//   the menu bar, the action button, the user comment dialog and the
//   annex sheets' buttons, all in one button look (bitmaps_buttons.cpp).
//   NAD/EuroFlags.bmp: the flags of the national annexes (bitmaps_flags.cpp).
//   The faces of the text buttons of form pages and the desk buttons come
//   from bitmaps_form.cpp, the pictures of the material pages and the
//   notice button from bitmaps_material.cpp.
//   NAD/NAD_Func*.bmp, NAD/NAD-Kbws.bmp, NAD/NAD_bridge_*.bmp and
//   NAD/EC5KalmuNads.bmp: the pictures of the annex pages (bitmaps_annex.cpp).
//   work_but.bmp and updown_but.bmp: small buttons of the pages
//   (bitmaps_shell.cpp).
//   bmp_t/Prof_ManagerS.bmp and bmp_t/but_options.bmp: the section manager's
//   picture and button of the profile input items (bitmaps_profile.cpp).
//   ok_but.bmp, SniGrImportButton.bmp and Sni9V.bmp: pictures of the joint
//   module's input and loads pages (bitmaps_pages.cpp).
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/bitmaps.h"

static void Put16(std::vector<unsigned char>& out, unsigned v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

static void Put32(std::vector<unsigned char>& out, unsigned v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A cairo image as an uncompressed 24-bit BMP (rows bottom-up).
bool Write_BMP(cairo_surface_t* s, const std::string& path) {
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

cairo_t* Canvas(cairo_surface_t* s, double r, double g, double b) {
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

// Cell k of the section manager's animation: the I-section seen from a
// view turned by 20 k degrees, its flanges as wide as they then look, the
// side facing the light lighter.
static void Turning_Section_Cell(cairo_t* cr, int x0, int k) {
  const double angle = k * M_PI / 9, half = 2 + 22 * std::fabs(std::cos(angle));
  const double cx = x0 + 31.5, top = 8, bottom = 55, flange = 6, web = 2.5;
  const double shade = 0.35 + 0.25 * std::sin(angle);
  const double y[12] = {top, top, top + flange, top + flange, bottom - flange, bottom - flange,
                        bottom, bottom, bottom - flange, bottom - flange, top + flange, top + flange};
  const double x[12] = {-half, half, half, web, web, half, half, -half, -half, -web, -web, -half};
  for (int i = 0; i < 12; ++i) cairo_line_to(cr, cx + x[i], y[i]);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, shade * 0.6, shade * 0.75, shade + 0.3);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.2);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A strip of count cells side by side on the wait box's grey.
static bool Write_Grey_Strip(const std::string& path, int cell_width, int height, int count,
                             void (*cell)(cairo_t*, int, int)) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cell_width * count, height);
  cairo_t* cr = Canvas(s, 192 / 255.0, 192 / 255.0, 192 / 255.0);
  for (int k = 0; k < count; ++k) cell(cr, cell_width * k, k);
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, path);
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
  return Write_Grey_Strip(folder + "/animsandclock.bmp", 31, 61, 12, Sand_Cell);
}

static bool Write_Section_Animation(const std::string& folder) {
  return Write_Grey_Strip(folder + "/Anima1.bmp", 63, 63, 18, Turning_Section_Cell);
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
  mkdir((folder + "/NAD").c_str(), 0755);  // may exist already
  mkdir((folder + "/tools").c_str(), 0755);
  if (!Write_Wait_Animation(folder) || !Write_Section_Animation(folder) || !Write_Sand_Clock(folder) ||
      !Write_Explorer_Button(folder) || !Write_Menu_Bar(folder) ||
      !Write_Action_Button(folder) || !Write_Dialog_Buttons(folder) ||
      !Write_Comment_Picture(folder) || !Write_Euro_Flags(folder) || !Write_Annex_Buttons(folder) ||
      !Write_Text_Button_Faces(folder) || !Write_Desk_Buttons(folder) ||
      !Write_Annex_Pictures(folder) || !Write_Material_Pictures(folder) ||
      !Write_Notice_Button(folder) || !Write_Shell_Buttons(folder) ||
      !Write_Profile_Input_Pictures(folder) || !Write_Load_Pictures(folder) ||
      !Write_Page_Pictures(folder)) {
    std::fprintf(stderr, "bitmaps: cannot write into %s\n", folder.c_str());
    return 1;
  }
  cairo_debug_reset_static_data();  // the font caches of the texts drawn
  FcFini();
  return 0;
}
