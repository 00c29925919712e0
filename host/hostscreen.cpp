// The screen surface of the host window library: its pixels, the colour
// table, the viewport, the raster operation, the drawing buffer and saved
// rectangles.
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "host/hostenv.h"
#include "host/hostintern.h"

int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;
int BLACK_CI = 0;
int WHITE_CI = 15;
int BUTTON_CI = -1;  // set when the colour table is built
int MENUE_CI = -1;

static std::recursive_mutex host_mutex;
static cairo_surface_t* screen = nullptr;
static int clip_x0 = 0, clip_y0 = 0, clip_x1 = -1, clip_y1 = -1;
static int raster_op = 0;
static int buffer_mode = 0;
static int foreground = 0;
static bool screen_dirty = false;
static std::chrono::steady_clock::time_point last_shown;

static const int kMaxColours = 4096;
static std::vector<uint32_t> palette;
static std::unordered_map<uint32_t, int> palette_index;

static const uint32_t kStandard[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// System colours -1 to -21 (see GetJOVColor).
static const uint32_t kSystem[21] = {
    0xD4D0C8, 0xD4D0C8, 0xFFFFFF, 0x808080, 0x404040, 0x808080, 0x0A246A,
    0xFFFFFF, 0x000000, 0xFFFFFF, 0x0A246A, 0xFFFFFF, 0xECE9D8, 0xFFFFE1,
    0xA0A0A0, 0x316AC5, 0x000000, 0x000000, 0xE0DED8, 0xB8B4AC, 0xD0D0FF};

std::recursive_mutex& Host_Mutex(void) { return host_mutex; }

void Host_Draw_Lock(void) { host_mutex.lock(); }
void Host_Draw_Unlock(void) { host_mutex.unlock(); }

static int Add_Colour(uint32_t rgb) {
  palette.push_back(rgb);
  const int index = static_cast<int>(palette.size()) - 1;
  palette_index.emplace(rgb, index);  // keeps the first number of a colour
  return index;
}

static void Build_Palette(void) {
  if (!palette.empty()) return;
  for (uint32_t c : kStandard) Add_Colour(c);
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        Add_Colour((uint32_t(r * 51) << 16) | (uint32_t(g * 51) << 8) | uint32_t(b * 51));
  for (int k = 0; k < 24; ++k) {
    const uint32_t v = uint32_t(8 + 10 * k);
    Add_Colour((v << 16) | (v << 8) | v);
  }
  assert(palette.size() == 256);
  BUTTON_CI = Nearest_RGB_Color(0xD4, 0xD0, 0xC8);
  MENUE_CI = Nearest_RGB_Color(0xEC, 0xE9, 0xD8);
}

static int Clamp_Channel(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

int Nearest_RGB_Color(int r, int g, int b) {
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  Build_Palette();
  r = Clamp_Channel(r);
  g = Clamp_Channel(g);
  b = Clamp_Channel(b);
  const uint32_t rgb = (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
  const auto found = palette_index.find(rgb);
  if (found != palette_index.end()) return found->second;
  if (static_cast<int>(palette.size()) < kMaxColours) return Add_Colour(rgb);
  int best = 0;
  long best_d = -1;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const long dr = long((palette[i] >> 16) & 0xFF) - r;
    const long dg = long((palette[i] >> 8) & 0xFF) - g;
    const long db = long(palette[i] & 0xFF) - b;
    const long d = dr * dr + dg * dg + db * db;
    if (best_d < 0 || d < best_d) {
      best_d = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int Nearest_Color_Index(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

int GetJOVColor(int index) {
  if (index >= 0) return index;
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  Build_Palette();
  if (index < -21) index = -1;
  const uint32_t rgb = kSystem[-index - 1];
  return Nearest_RGB_Color(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

uint32_t Host_RGB(int colour) {
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  Build_Palette();
  if (colour < 0) colour = GetJOVColor(colour);
  if (colour >= static_cast<int>(palette.size())) return 0;
  return palette[static_cast<std::size_t>(colour)];
}

void pxQCR(int colour, int* r, int* g, int* b) {
  const uint32_t rgb = Host_RGB(colour);
  if (r) *r = int(rgb >> 16);
  if (g) *g = int((rgb >> 8) & 0xFF);
  if (b) *b = int(rgb & 0xFF);
}

void pxFgc(int colour) {
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  foreground = colour;
}

int pxQFgc(int* colour) {
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  if (colour) *colour = foreground;
  return foreground;
}

uint32_t Host_Foreground_RGB(void) { return Host_RGB(foreground); }

static void Fill_Surface(uint32_t rgb) {
  int stride = 0;
  uint32_t* px = Host_Pixels(&stride);
  for (int y = 0; y < NPIXEL_Y; ++y)
    for (int x = 0; x < NPIXEL_X; ++x) px[y * stride + x] = 0xFF000000u | rgb;
  cairo_surface_mark_dirty(screen);
}

cairo_surface_t* Host_Screen(void) {
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  if (!screen) {
    screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, NPIXEL_X, NPIXEL_Y);
    clip_x0 = 0;
    clip_y0 = 0;
    clip_x1 = NPIXEL_X - 1;
    clip_y1 = NPIXEL_Y - 1;
    Fill_Surface(Host_RGB(-1));
  }
  return screen;
}

uint32_t* Host_Pixels(int* stride) {
  cairo_surface_t* s = Host_Screen();
  cairo_surface_flush(s);
  *stride = cairo_image_surface_get_stride(s) / 4;
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
}

int Host_Set_Screen_Size(int width, int height) {
  if (width < 64 || height < 64 || width > 8192 || height > 8192) return 0;
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  if (screen) cairo_surface_destroy(screen);
  screen = nullptr;
  NPIXEL_X = width;
  NPIXEL_Y = height;
  Host_Screen();
  return 1;
}

void Host_Clear_Screen(int colour) {
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  Host_Screen();
  Fill_Surface(Host_RGB(colour));
  Host_Screen_Changed();
}

int Host_Read_Screen_Pixel(int x, int y) {
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  if (x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y) return -1;
  int stride = 0;
  const uint32_t* px = Host_Pixels(&stride);
  return static_cast<int>(px[y * stride + x] & 0xFFFFFF);
}

int Host_Save_Screen_PNG(const char* path) {
  if (!path) return 0;
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  return cairo_surface_write_to_png(Host_Screen(), path) == CAIRO_STATUS_SUCCESS;
}

void Host_Clip_Rect(int* x0, int* y0, int* x1, int* y1) {
  Host_Screen();
  *x0 = clip_x0;
  *y0 = clip_y0;
  *x1 = clip_x1;
  *y1 = clip_y1;
}

int Host_Raster_Op(void) { return raster_op; }

void pxView(int x0, int y0, int x1, int y1) {
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  Host_Screen();
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  clip_x0 = x0 < 0 ? 0 : x0;
  clip_y0 = y0 < 0 ? 0 : y0;
  clip_x1 = x1 >= NPIXEL_X ? NPIXEL_X - 1 : x1;
  clip_y1 = y1 >= NPIXEL_Y ? NPIXEL_Y - 1 : y1;
}

void pxQVwp(int* x0, int* y0, int* x1, int* y1) {
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  Host_Screen();
  if (x0) *x0 = clip_x0;
  if (y0) *y0 = clip_y0;
  if (x1) *x1 = clip_x1;
  if (y1) *y1 = clip_y1;
}

int pxSBop(int operation) {
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  const int old = raster_op;
  raster_op = operation >= 0 && operation <= 3 ? operation : 0;
  return old;
}

void Host_Put_Pixel(uint32_t* px, int stride, int x, int y, uint32_t rgb) {
  if (x < clip_x0 || x > clip_x1 || y < clip_y0 || y > clip_y1) return;
  uint32_t& p = px[y * stride + x];
  switch (raster_op) {
    case 1: p &= 0xFF000000u | rgb; break;
    case 2: p |= rgb; break;
    case 3: p ^= rgb; break;
    default: p = 0xFF000000u | rgb; break;
  }
}

void Host_Fill_Span(uint32_t* px, int stride, int x0, int x1, int y, uint32_t rgb) {
  if (y < clip_y0 || y > clip_y1) return;
  if (x0 < clip_x0) x0 = clip_x0;
  if (x1 > clip_x1) x1 = clip_x1;
  if (x0 > x1) return;
  uint32_t* p = px + y * stride + x0;
  uint32_t* const end = p + (x1 - x0 + 1);
  // The raster operation is chosen once for the row, not for each pixel.
  switch (raster_op) {
    case 1:
      for (const uint32_t keep = 0xFF000000u | rgb; p != end; ++p) *p &= keep;
      break;
    case 2:
      for (; p != end; ++p) *p |= rgb;
      break;
    case 3:
      for (; p != end; ++p) *p ^= rgb;
      break;
    default: {
      // A few pixels, then the filled part copied after itself, doubling:
      // block copies instead of one store per pixel.
      const std::size_t n = static_cast<std::size_t>(end - p);
      std::size_t done = std::min<std::size_t>(n, 16);
      std::fill(p, p + done, 0xFF000000u | rgb);
      while (done < n) {
        const std::size_t step = std::min(done, n - done);
        std::memcpy(p + done, p, step * sizeof *p);
        done += step;
      }
      break;
    }
  }
}

static unsigned short fill_pattern[16];

void Host_Set_Fill_Pattern(const unsigned short pattern[16]) {
  std::memcpy(fill_pattern, pattern, sizeof fill_pattern);
}

static uint32_t Blend(uint32_t under, uint32_t rgb, unsigned a) {
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned u = (under >> shift) & 0xFF, c = (rgb >> shift) & 0xFF;
    out |= ((c * a + u * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

void Host_Paint_Mask(cairo_surface_t* mask, int ox, int oy, uint32_t rgb, bool blend,
                     bool pattern) {
  cairo_surface_flush(mask);
  const unsigned char* data = cairo_image_surface_get_data(mask);
  const int mstride = cairo_image_surface_get_stride(mask);
  const int w = cairo_image_surface_get_width(mask);
  const int h = cairo_image_surface_get_height(mask);
  int stride = 0;
  uint32_t* px = Host_Pixels(&stride);
  for (int j = 0; j < h; ++j) {
    const int y = oy + j;
    if (y < clip_y0 || y > clip_y1) continue;
    for (int i = 0; i < w; ++i) {
      const unsigned a = data[j * mstride + i];
      if (a == 0) continue;
      const int x = ox + i;
      if (x < clip_x0 || x > clip_x1) continue;
      if (pattern && !((fill_pattern[y & 15] >> (15 - (x & 15))) & 1)) continue;
      if (raster_op == 0 && blend && a < 255)
        px[y * stride + x] = Blend(px[y * stride + x], rgb, a);
      else if (a >= 128)
        Host_Put_Pixel(px, stride, x, y, rgb);
    }
  }
  cairo_surface_mark_dirty(screen);
}

// --- Buffer and presentation ----------------------------------------------

void Host_Present(void) {
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  if (!screen_dirty || !screen || !Host_Window_Is_Open()) {
    screen_dirty = false;
    return;
  }
  int stride = 0;
  const uint32_t* px = Host_Pixels(&stride);
  Host_Window_Show(px, NPIXEL_X, NPIXEL_Y, stride);
  screen_dirty = false;
  last_shown = std::chrono::steady_clock::now();
}

void Host_Screen_Changed(void) {
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  screen_dirty = true;
  if (buffer_mode != 0 || !Host_Window_Is_Open()) return;
  // Unbuffered drawing shows itself, but not more often than the eye sees.
  if (std::chrono::steady_clock::now() - last_shown > std::chrono::milliseconds(20))
    Host_Present();
}

int pxBuff(int mode) {
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  const int old = buffer_mode;
  buffer_mode = mode != 0 ? 1 : 0;
  if (buffer_mode == 0) Host_Present();
  return old;
}

void pxFlsh(void) {
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  screen_dirty = true;
  Host_Present();
}

// --- Saved rectangles -------------------------------------------------------

struct SavedRect {
  int x0, y0, w, h;
  std::vector<uint32_t> pixels;
};

static bool Clip_To_Screen(int& x0, int& y0, int& x1, int& y1) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  if (x0 < 0) x0 = 0;
  if (y0 < 0) y0 = 0;
  if (x1 >= NPIXEL_X) x1 = NPIXEL_X - 1;
  if (y1 >= NPIXEL_Y) y1 = NPIXEL_Y - 1;
  return x0 <= x1 && y0 <= y1;
}

void* Save_Screen_Rectangle(int x0, int y0, int x1, int y1) {
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  Host_Screen();
  if (!Clip_To_Screen(x0, y0, x1, y1)) return nullptr;
  SavedRect* s = new SavedRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1, {}};
  s->pixels.resize(static_cast<std::size_t>(s->w) * s->h);
  int stride = 0;
  const uint32_t* px = Host_Pixels(&stride);
  for (int j = 0; j < s->h; ++j)
    std::memcpy(&s->pixels[static_cast<std::size_t>(j) * s->w], px + (y0 + j) * stride + x0,
                sizeof(uint32_t) * s->w);
  return s;
}

static void Put_Back(int x0, int y0, int w, int h, const uint32_t* pixels) {
  int stride = 0;
  uint32_t* px = Host_Pixels(&stride);
  for (int j = 0; j < h; ++j) {
    const int y = y0 + j;
    if (y < 0 || y >= NPIXEL_Y) continue;
    for (int i = 0; i < w; ++i) {
      const int x = x0 + i;
      if (x >= 0 && x < NPIXEL_X) px[y * stride + x] = pixels[j * w + i];
    }
  }
  cairo_surface_mark_dirty(screen);
  Host_Screen_Changed();
}

void Restore_Screen_Rectangle(void* saved) {
  if (!saved) return;
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  SavedRect* s = static_cast<SavedRect*>(saved);
  Put_Back(s->x0, s->y0, s->w, s->h, s->pixels.data());
  delete s;
}

void Free_Screen_Rectangle(void* saved) { delete static_cast<SavedRect*>(saved); }

static const int kSaveMagic = 0x53565243;  // "SVRC"

int pxQSvR(int x0, int y0, int x1, int y1) {
  const int w = (x1 > x0 ? x1 - x0 : x0 - x1) + 1;
  const int h = (y1 > y0 ? y1 - y0 : y0 - y1) + 1;
  return 3 * static_cast<int>(sizeof(int)) + w * h * 4;
}

void pxSvRc(int x0, int y0, int x1, int y1, void* buffer) {
  if (!buffer) return;
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  Host_Screen();
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  int* head = static_cast<int*>(buffer);
  head[0] = kSaveMagic;
  head[1] = w;
  head[2] = h;
  uint32_t* out = reinterpret_cast<uint32_t*>(head + 3);
  int stride = 0;
  const uint32_t* px = Host_Pixels(&stride);
  const uint32_t background = 0xFF000000u | Host_RGB(-1);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const int x = x0 + i, y = y0 + j;
      out[j * w + i] = x >= 0 && y >= 0 && x < NPIXEL_X && y < NPIXEL_Y ? px[y * stride + x]
                                                                          : background;
    }
}

void pxStRc(int x0, int y0, const void* buffer) {
  if (!buffer) return;
  const int* head = static_cast<const int*>(buffer);
  if (head[0] != kSaveMagic || head[1] <= 0 || head[2] <= 0) return;
  std::lock_guard<std::recursive_mutex> lock(host_mutex);
  Put_Back(x0, y0, head[1], head[2], reinterpret_cast<const uint32_t*>(head + 3));
}

// --- Files of the program folder --------------------------------------------

static bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string Host_Find_Path(const std::string& path) {
  if (path.empty() || Exists(path)) return path;
  std::string found = path[0] == '/' ? "/" : "";
  std::size_t pos = path[0] == '/' ? 1 : 0;
  while (pos <= path.size()) {
    std::size_t slash = path.find('/', pos);
    if (slash == std::string::npos) slash = path.size();
    const std::string part = path.substr(pos, slash - pos);
    pos = slash + 1;
    if (part.empty()) continue;
    std::string next = found + part;
    if (!Exists(next)) {
      DIR* dir = opendir(found.empty() ? "." : found.c_str());
      if (!dir) return path;
      bool matched = false;
      while (dirent* e = readdir(dir)) {
        if (strcasecmp(e->d_name, part.c_str()) == 0) {
          next = found + e->d_name;
          matched = true;
          break;
        }
      }
      closedir(dir);
      if (!matched) return path;
    }
    found = next + (slash < path.size() ? "/" : "");
  }
  return found;
}

std::string Host_Program_File(const char* name) {
  if (!name || !*name) return std::string();
  std::string path(name);
  for (char& c : path)
    if (c == '\\') c = '/';
  if (path[0] != '/') {
    const char* exec = JOVGetEnv("EXEC");
    if (exec && *exec) path = std::string(exec) + "/" + path;
  }
  return Host_Find_Path(path);
}

std::string Host_Utf8(const char* cp850_text, int n) {
  if (!cp850_text) return std::string();
  const std::size_t len = std::strlen(cp850_text);
  const std::size_t take = n < 0 || static_cast<std::size_t>(n) > len ? len : std::size_t(n);
  return cp850::To_Utf8(cp850_text, take);
}
