// Drawing primitives of the host window library: dots, lines with styles,
// filled rectangles and polygons, circles, arcs and one-bit masks, drawn
// onto the screen through the viewport and the raster operation.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/hostdraw.h"
#include "host/hostintern.h"

// Tested from bit 31 down, one bit per pixel walked, and a 1 draws. The phase carries over from
// one line to the next so that dashes continue; only pxSLn and pxSULn reset it.
static unsigned line_pattern = 0xFFFFFFFFu;
static int line_phase = 0;
// 1 paints filled polygons through the fill pattern, 0 paints them in solid colour.
static int fill_style = 0;

using Lock = std::lock_guard<std::recursive_mutex>;

// A coverage mask over the part of a bounding box that lies in the
// viewport; shapes are drawn into it with cairo (no antialiasing) or pixel
// by pixel, then painted onto the screen in one go.
struct MaskBox {
  cairo_surface_t* surface = nullptr;
  int ox = 0, oy = 0, w = 0, h = 0;

  // The box is clipped to Host_Clip_Rect: inclusive corners 0 to 20 against a clip starting at 5
  // give ox 5 and w 16. When nothing is visible no surface is made, Set and Paint then do nothing,
  // and callers check surface before asking for a Context.
  MaskBox(int x0, int y0, int x1, int y1) {
    int cx0, cy0, cx1, cy1;
    Host_Clip_Rect(&cx0, &cy0, &cx1, &cy1);
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    ox = x0 < cx0 ? cx0 : x0;
    oy = y0 < cy0 ? cy0 : y0;
    const int ex = x1 > cx1 ? cx1 : x1, ey = y1 > cy1 ? cy1 : y1;
    w = ex - ox + 1;
    h = ey - oy + 1;
    if (w > 0 && h > 0) surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  }
  ~MaskBox() {
    if (surface) cairo_surface_destroy(surface);
  }
  MaskBox(const MaskBox&) = delete;
  MaskBox& operator=(const MaskBox&) = delete;

  // A cairo context in screen coordinates with pixel centres at whole numbers.
  cairo_t* Context() const {
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // The shift puts screen pixel x at x - ox + 0.5 on the surface, the centre of its mask byte.
    cairo_translate(cr, 0.5 - ox, 0.5 - oy);
    return cr;
  }
  void Set(int x, int y) {
    if (!surface || x < ox || y < oy || x >= ox + w || y >= oy + h) return;
    // Flushing before the write and marking dirty after it keep cairo's view of the surface in
    // step with the byte written here.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // A8 holds one byte per pixel, and 255 means fully covered.
    data[(y - oy) * cairo_image_surface_get_stride(surface) + (x - ox)] = 255;
    cairo_surface_mark_dirty(surface);
  }
  // The mask is painted in the foreground colour; pattern selects the fill pattern.
  void Paint(bool pattern) const {
    if (!surface) return;
    Host_Paint_Mask(surface, ox, oy, Host_Foreground_RGB(), false, pattern);
    Host_Screen_Changed();
  }
};

// Bresenham between two points; each pixel passes through the line pattern.
template <class Plot>
static void Walk_Line(int x1, int y1, int x2, int y2, bool styled, Plot plot) {
  // dy is kept negative so that err = dx + dy tracks both axes in one sum; both end points are
  // plotted.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    bool on = true;
    if (styled) {
      // An off pixel still uses a phase step, so a pattern keeps its spacing along the line.
      on = (line_pattern >> (31 - line_phase)) & 1u;
      line_phase = (line_phase + 1) & 31;
    }
    if (on) plot(x1, y1);
    // The end test comes after plotting, so a line of one point draws that point once.
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void pxDot(int x, int y) {
  Lock lock(Host_Mutex());
  int stride = 0;
  uint32_t* px = Host_Pixels(&stride);
  Host_Put_Pixel(px, stride, x, y, Host_Foreground_RGB());
  cairo_surface_mark_dirty(Host_Screen());
  Host_Screen_Changed();
}

void pxLine(int x1, int y1, int x2, int y2) {
  Lock lock(Host_Mutex());
  int stride = 0;
  uint32_t* px = Host_Pixels(&stride);
  const uint32_t rgb = Host_Foreground_RGB();
  Walk_Line(x1, y1, x2, y2, true,
            [&](int x, int y) { Host_Put_Pixel(px, stride, x, y, rgb); });
  cairo_surface_mark_dirty(Host_Screen());
  Host_Screen_Changed();
}

void pxTkLn(int x1, int y1, int x2, int y2, int width) {
  // Widths of one or less go to the single-pixel line, which alone follows the line pattern.
  if (width <= 1) {
    pxLine(x1, y1, x2, y2);
    return;
  }
  Lock lock(Host_Mutex());
  // The margin covers the round caps: width 5 gives caps of radius 2.5 and a margin of 3.
  const int r = width / 2 + 1;
  // The margin goes outside both ends, whichever way the line runs.
  MaskBox box(std::min(x1, x2) - r, std::min(y1, y2) - r, std::max(x1, x2) + r, std::max(y1, y2) + r);
  if (!box.surface) return;
  cairo_t* cr = box.Context();
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
  cairo_destroy(cr);
  box.Paint(false);
}

void pxRect(int x1, int y1, int x2, int y2) {
  Lock lock(Host_Mutex());
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  int cx0, cy0, cx1, cy1;
  Host_Clip_Rect(&cx0, &cy0, &cx1, &cy1);
  if (x1 < cx0) x1 = cx0;
  if (y1 < cy0) y1 = cy0;
  if (x2 > cx1) x2 = cx1;
  if (y2 > cy1) y2 = cy1;
  int stride = 0;
  uint32_t* px = Host_Pixels(&stride);
  const uint32_t rgb = Host_Foreground_RGB();
  // Clipping can leave nothing to fill, but the screen is still marked changed.
  if (x1 <= x2 && y1 <= y2) {
    Host_Fill_Span(px, stride, x1, x2, y1, rgb);
    // Copying writes the colour whatever was there: every row is the first.
    const bool copy = Host_Raster_Op() == 0;
    const std::size_t row_bytes = static_cast<std::size_t>(x2 - x1 + 1) * sizeof *px;
    // Other raster operations combine with what is already there, so each row is filled in turn.
    for (int y = y1 + 1; y <= y2; ++y) {
      if (copy)
        std::memcpy(px + y * stride + x1, px + y1 * stride + x1, row_bytes);
      else
        Host_Fill_Span(px, stride, x1, x2, y, rgb);
    }
  }
  cairo_surface_mark_dirty(Host_Screen());
  Host_Screen_Changed();
}

static void Fill_Polygon(int n, const int* x, const int* y) {
  // The vertices are read only after this check of the count and the arrays.
  if (n < 1 || !x || !y) return;
  int x0 = x[0], x1 = x[0], y0 = y[0], y1 = y[0];
  for (int i = 1; i < n; ++i) {
    x0 = std::min(x0, x[i]);
    x1 = std::max(x1, x[i]);
    y0 = std::min(y0, y[i]);
    y1 = std::max(y1, y[i]);
  }
  // The mask covers the bounding box of all vertices.
  MaskBox box(x0, y0, x1, y1);
  if (!box.surface) return;
  cairo_t* cr = box.Context();
  cairo_move_to(cr, x[0], y[0]);
  for (int i = 1; i < n; ++i) cairo_line_to(cr, x[i], y[i]);
  cairo_close_path(cr);
  // Preserve keeps the path, so the same outline can be stroked next.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.0);  // the edges belong to the polygon
  cairo_stroke(cr);
  cairo_destroy(cr);
  box.Paint(fill_style == 1);
}

void pxFill(int n, const int* x, const int* y) {
  Lock lock(Host_Mutex());
  Fill_Polygon(n, x, y);
}

void pxTri(int x1, int y1, int x2, int y2, int x3, int y3) {
  const int x[3] = {x1, x2, x3}, y[3] = {y1, y2, y3};
  Lock lock(Host_Mutex());
  Fill_Polygon(3, x, y);
}

// Circle and arc outlines are collected in a mask first, so that no pixel is
// drawn twice (which would cancel itself in the exclusive-or mode).
void pxCrcl(int cx, int cy, int r) {
  // A negative radius draws nothing; radius 0 plots the centre once.
  if (r < 0) return;
  Lock lock(Host_Mutex());
  MaskBox box(cx - r, cy - r, cx + r, cy + r);
  if (!box.surface) return;
  // Midpoint circle: err decides whether x steps in as y grows, and the loop stops once the octant
  // passes x == y.
  int x = r, y = 0, err = 1 - r;
  while (x >= y) {
    const int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
    // Points shared between octants land on the same mask byte, so each is painted once.
    for (const auto& p : pts) box.Set(cx + p[0], cy + p[1]);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
  box.Paint(false);
}

void pxArc(int cx, int cy, int r, double a0, double a1) {
  if (r < 0) return;
  Lock lock(Host_Mutex());
  MaskBox box(cx - r, cy - r, cx + r, cy + r);
  if (!box.surface) return;
  // Angles are in degrees; an end below the start is raised by whole turns, so 350 to 10 becomes
  // 350 to 370.
  if (a1 < a0) a1 += 360.0 * std::ceil((a0 - a1) / 360.0);
  const double kRad = M_PI / 180.0;
  // About one step per pixel of arc, never fewer than four: r 10 over 90 degrees gives 15.7, so 16
  // steps.
  const int steps = std::max(4, static_cast<int>((a1 - a0) * kRad * r) + 1);
  int px = 0, py = 0;
  for (int k = 0; k <= steps; ++k) {
    const double a = (a0 + (a1 - a0) * k / steps) * kRad;
    const int x = cx + static_cast<int>(std::lround(r * std::cos(a)));
    // Screen y grows downward, so positive angles run counter-clockwise as seen.
    const int y = cy - static_cast<int>(std::lround(r * std::sin(a)));
    if (k == 0)
      box.Set(x, y);
    else
      Walk_Line(px, py, x, y, false, [&](int qx, int qy) { box.Set(qx, qy); });
    px = x;
    py = y;
  }
  box.Paint(false);
}

void pxSLn(int style) {
  static const unsigned kPatterns[5] = {0xFFFFFFFFu, 0xFFFFFF00u, 0xAAAAAAAAu, 0xFFFF18FFu,
                                        0xF0F0F0F0u};
  Lock lock(Host_Mutex());
  // Styles 0 to 4 pick a fixed pattern, and any other style picks the solid one; 0xFFFFFF00 draws
  // 24 pixels and skips 8.
  line_pattern = style >= 0 && style <= 4 ? kPatterns[style] : kPatterns[0];
  line_phase = 0;
}

void pxSULn(unsigned pattern) {
  Lock lock(Host_Mutex());
  // A zero pattern would draw nothing, so it is taken as solid.
  line_pattern = pattern ? pattern : 0xFFFFFFFFu;
  line_phase = 0;
}

void pxSFA(int style) {
  Lock lock(Host_Mutex());
  // Any value but 1 selects solid filling.
  fill_style = style == 1 ? 1 : 0;
}

void pxSUFA(const unsigned short pattern[16]) {
  if (!pattern) return;
  Lock lock(Host_Mutex());
  // Setting a pattern also selects it for later fills.
  Host_Set_Fill_Pattern(pattern);
  fill_style = 1;
}

void pxMask(int x0, int y0, int x1, int y1, const void* bits, int kind) {
  if (!bits) return;
  Lock lock(Host_Mutex());
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  int stride = 0;
  uint32_t* px = Host_Pixels(&stride);
  const uint32_t rgb = Host_Foreground_RGB();
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      bool on;
      // Kind 2 packs rows in 16-bit words and any other kind in bytes; each row starts on a whole
      // unit and bits run from the high one, so a width of 20 uses 2 words or 3 bytes per row.
      if (kind == 2) {
        const unsigned short* rows = static_cast<const unsigned short*>(bits);
        const int words = (w + 15) / 16;
        on = (rows[j * words + i / 16] >> (15 - (i & 15))) & 1;
      } else {
        const unsigned char* rows = static_cast<const unsigned char*>(bits);
        const int bytes = (w + 7) / 8;
        on = (rows[j * bytes + i / 8] >> (7 - (i & 7))) & 1;
      }
      // Clear bits leave the screen as it was.
      if (on) Host_Put_Pixel(px, stride, x0 + i, y0 + j, rgb);
    }
  cairo_surface_mark_dirty(Host_Screen());
  Host_Screen_Changed();
}

void Host_Draw_3D_Frame(int x0, int y0, int x1, int y1, int raised) {
  Lock lock(Host_Mutex());
  // The foreground is saved here and restored at the end, so callers keep their colour.
  const int old = pxQFgc(nullptr);
  const int light = GetJOVColor(-3), dark = GetJOVColor(-4), darkest = GetJOVColor(-5);
  // Raised frames are light at top and left and darkest at bottom and right, with an inner dark
  // edge at bottom and right; sunken frames swap in dark and light and put the darkest inner edge
  // at top and left.
  pxFgc(raised ? light : dark);
  pxLine(x0, y0, x1, y0);
  pxLine(x0, y0, x0, y1);
  pxFgc(raised ? darkest : light);
  pxLine(x0, y1, x1, y1);
  pxLine(x1, y0, x1, y1);
  // The inner edge is drawn only when the frame spans more than two pixels each way.
  if (x1 - x0 > 2 && y1 - y0 > 2) {
    pxFgc(raised ? dark : darkest);
    if (raised) {
      pxLine(x0 + 1, y1 - 1, x1 - 1, y1 - 1);
      pxLine(x1 - 1, y0 + 1, x1 - 1, y1 - 1);
    } else {
      pxLine(x0 + 1, y0 + 1, x1 - 1, y0 + 1);
      pxLine(x0 + 1, y0 + 1, x0 + 1, y1 - 1);
    }
  }
  pxFgc(old);
}

void Draw_TreeViewImage(int image, int x, int y, int colour) {
  if (image < 0 || image > 6) return;
  Lock lock(Host_Mutex());
  const int old = pxQFgc(nullptr);
  // Drawing is done in copy mode; the previous raster operation and foreground are restored at the
  // end.
  const int old_op = pxSBop(0);
  pxFgc(colour);
  switch (image) {
    case 0:
    case 1:
    case 2:
    // Images 0 to 3 are an 11 x 11 box with a white inside: 0 adds a plus, 1 a minus, 2 a tick of
    // two thick strokes, and 3 nothing.
    case 3: {
      const int white = Nearest_RGB_Color(255, 255, 255);
      pxFgc(white);
      pxRect(x + 1, y + 1, x + 9, y + 9);
      pxFgc(colour);
      pxLine(x, y, x + 10, y);
      pxLine(x, y + 10, x + 10, y + 10);
      pxLine(x, y, x, y + 10);
      pxLine(x + 10, y, x + 10, y + 10);
      if (image <= 1) pxLine(x + 3, y + 5, x + 7, y + 5);
      if (image == 0) pxLine(x + 5, y + 3, x + 5, y + 7);
      if (image == 2) {
        pxTkLn(x + 2, y + 5, x + 4, y + 8, 2);
        pxTkLn(x + 4, y + 8, x + 8, y + 2, 2);
      }
      break;
    }
    // Images 4 and 5 are a circle, 4 with a filled square inside; image 6 is a 3 x 3 square.
    case 4:
    case 5:
      pxCrcl(x + 5, y + 5, 5);
      if (image == 4) {
        const int xs[4] = {x + 3, x + 7, x + 7, x + 3}, ys[4] = {y + 3, y + 3, y + 7, y + 7};
        pxFill(4, xs, ys);
      }
      break;
    default:
      pxRect(x + 4, y + 4, x + 6, y + 6);
      break;
  }
  pxSBop(old_op);
  pxFgc(old);
}

// Draws nothing and reports 0.
int Draw_RPC_File(const char*, int, int) { return 0; }
