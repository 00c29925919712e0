// Bitmap files of the host window library: reading BMP files (checked
// before anything is allocated), keeping them for the run, and drawing them
// whole or in part with a transparent key colour.
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/hostdraw.h"
#include "host/hostread.h"
#include "host/hostintern.h"

// A decoded image kept in the cache of Load; pixels holds width times height entries, with row y
// starting at index y * width.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, top row first
  long long stamp = 0;           // size and time of the file when read
};

// Reads a little-endian unsigned value of the given length (2 or 4 here) at p, taking the last
// byte first so that it ends in the high bits.
static uint32_t Le(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// Files larger than this are not read, and Host_Decode_BMP refuses buffers larger than it.
static const long kMaxBitmapFile = 64L * 1024 * 1024;

// Read only as a regular file: a pipe under a bitmap's name would hold up
// every drawing of it, a device feed it without end.
static std::vector<unsigned char> Read_File_Bytes(const std::string& path) {
  std::vector<unsigned char> data;
  Host_Read_Whole_File(path.c_str(), 55, kMaxBitmapFile, &data);
  return data;
}

// Decodes an uncompressed BMP of 1, 4, 8, 24 or 32 bits.  Every size in the
// data is checked against the data before it is used.
static std::unique_ptr<Bitmap> Decode_BMP(const std::vector<unsigned char>& data) {
  // 54 bytes are the 14-byte file header plus the 40-byte info header, the least that holds every
  // field read below.
  if (data.size() < 54 || data[0] != 'B' || data[1] != 'M') return nullptr;
  const uint32_t offset = Le(&data[10], 4), header = Le(&data[14], 4);
  // The palette starts right after the info header, so that header must fit in the data; sizes
  // below 40 lack the fields at offsets 18 to 49.
  if (header < 40 || 14 + uint64_t(header) > data.size()) return nullptr;
  const int32_t w = static_cast<int32_t>(Le(&data[18], 4));
  const int32_t h_raw = static_cast<int32_t>(Le(&data[22], 4));
  const int bpp = static_cast<int>(Le(&data[28], 2));
  const uint32_t compression = Le(&data[30], 4);
  uint32_t colours = Le(&data[46], 4);
  // A negative height marks rows stored from the top, a positive one rows stored from the bottom.
  const bool top_down = h_raw < 0;
  const int64_t h = top_down ? -int64_t(h_raw) : h_raw;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return nullptr;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return nullptr;
  // Only uncompressed data is taken, plus the bit-field form at 32 bits, whose bytes are read
  // below in the same blue, green, red order.
  if (compression != 0 && !(compression == 3 && bpp == 32)) return nullptr;
  // Each stored row is padded to a multiple of four bytes: 10 pixels at 24 bits need 30 bytes, and
  // (240 + 31) / 32 * 4 gives 32. The sizes are 64-bit so that stride * h cannot wrap.
  const uint64_t stride = ((uint64_t(w) * bpp + 31) / 32) * 4;
  if (offset > data.size() || stride * h > data.size() - offset) return nullptr;
  std::vector<uint32_t> palette;
  if (bpp <= 8) {
    // A count of zero, or above what the bit depth can index, means the full palette of 2, 16 or
    // 256 entries.
    if (colours == 0 || colours > (1u << bpp)) colours = 1u << bpp;
    const uint64_t pal = 14 + uint64_t(header);
    // Each entry is four bytes (blue, green, red, unused), and the whole palette must end before
    // the pixel data.
    if (pal + 4ull * colours > offset) return nullptr;
    for (uint32_t i = 0; i < colours; ++i) {
      const unsigned char* p = &data[pal + 4 * i];
      palette.push_back((uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0]);
    }
  }
  auto bmp = std::make_unique<Bitmap>();
  bmp->width = w;
  bmp->height = static_cast<int>(h);
  bmp->pixels.resize(static_cast<std::size_t>(w) * h);
  for (int64_t row = 0; row < h; ++row) {
    const unsigned char* line = &data[offset + stride * row];
    // Bottom-up files store the last screen row first, so stored row 0 goes to y = h - 1.
    const int64_t y = top_down ? row : h - 1 - row;
    for (int x = 0; x < w; ++x) {
      uint32_t rgb = 0;
      if (bpp == 24 || bpp == 32) {
        const unsigned char* p = line + x * (bpp / 8);
        rgb = (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
      } else {
        const int bit = x * bpp;
        // Indexed pixels are packed from the high bit: at 4 bits, x = 3 gives bit 12, byte 1 and
        // shift 8 - 4 - 4 = 0, the low nibble; at 1 bit, x = 0 shifts by 7.
        const unsigned idx = (line[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
        // An index past a short palette gives black.
        rgb = idx < palette.size() ? palette[idx] : 0;
      }
      bmp->pixels[static_cast<std::size_t>(y) * w + x] = rgb;
    }
  }
  return bmp;
}

bool Host_Decode_BMP(const unsigned char* bytes, std::size_t size, int* width, int* height,
                     std::vector<uint32_t>* pixels) {
  // The bytes are copied into a vector for Decode_BMP; on any failure, width, height and pixels
  // are left as they were.
  if (!bytes || size > static_cast<std::size_t>(kMaxBitmapFile)) return false;
  std::unique_ptr<Bitmap> bmp = Decode_BMP(std::vector<unsigned char>(bytes, bytes + size));
  if (!bmp) return false;
  *width = bmp->width;
  *height = bmp->height;
  *pixels = std::move(bmp->pixels);
  return true;
}

// The bitmap of a file, read again when the file changed.
static const Bitmap* Load(const char* file) {
  // Keyed by the path Host_Program_File resolves; an entry is replaced only when the same path
  // decodes again, which frees the older Bitmap and ends any pointer returned for it.
  static std::map<std::string, std::unique_ptr<Bitmap>> cache;
  const std::string path = Host_Program_File(file);
  if (path.empty()) return nullptr;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return nullptr;
  // Modification time and size together stand for the file's contents, so a change in either
  // forces a fresh decode.
  const long long stamp = (static_cast<long long>(st.st_mtime) << 24) ^ st.st_size;
  auto found = cache.find(path);
  if (found != cache.end() && found->second->stamp == stamp) return found->second.get();
  std::unique_ptr<Bitmap> bmp = Decode_BMP(Read_File_Bytes(path));
  // A changed file that no longer decodes gives null; the earlier entry stays in the map, but its
  // stamp no longer matches.
  if (!bmp) return nullptr;
  bmp->stamp = stamp;
  Bitmap* result = bmp.get();
  cache[path] = std::move(bmp);
  return result;
}

int Host_Bitmap_Size(const char* file, int* width, int* height) {
  // Load and its cache are used only under this lock, here and in both drawing calls.
  std::lock_guard<std::recursive_mutex> lock(Host_Mutex());
  const Bitmap* bmp = Load(file);
  // Either output may be null; both read 0 when the file cannot be loaded.
  if (width) *width = bmp ? bmp->width : 0;
  if (height) *height = bmp ? bmp->height : 0;
  return bmp != nullptr;
}

// Copies source pixels (sx, sy)... onto the screen at (dx, dy), w x h of
// them, scaled by 1/scale (nearest pixel), skipping the key colour.
static void Blit(const Bitmap& bmp, int sx, int sy, int dx, int dy, int w, int h, double scale,
                 int r, int g, int b) {
  // The key is on only when all three of r, g and b are zero or more; each is masked to its low
  // eight bits.
  const bool keyed = r >= 0 && g >= 0 && b >= 0;
  const uint32_t key = keyed ? (uint32_t(r & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) | (b & 0xFF)
                             : 0;
  int stride = 0;
  uint32_t* px = Host_Pixels(&stride);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // Each screen pixel (i, j) takes the source pixel at its offset times scale, truncated, so
      // with scale 2 every second source pixel is used.
      const int x = sx + static_cast<int>(i * scale), y = sy + static_cast<int>(j * scale);
      // Source pixels outside the bitmap leave the screen as it was.
      if (x < 0 || y < 0 || x >= bmp.width || y >= bmp.height) continue;
      const uint32_t rgb = bmp.pixels[static_cast<std::size_t>(y) * bmp.width + x];
      if (keyed && rgb == key) continue;
      Host_Put_Pixel(px, stride, dx + i, dy + j, rgb);
    }
  // The screen pixels were written directly, so cairo is told they changed.
  cairo_surface_mark_dirty(Host_Screen());
  Host_Screen_Changed();
}

int pxDrawTransparentDIB(const char* file, int x0, int y0, int x1, int y1, int mode, int,
                         int r, int g, int b) {
  std::lock_guard<std::recursive_mutex> lock(Host_Mutex());
  const Bitmap* bmp = Load(file);
  if (!bmp) return 0;
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  const int rw = x1 - x0 + 1, rh = y1 - y0 + 1;
  // Mode 210 fits the whole bitmap into the rectangle, shrinking but never enlarging it, and
  // centres it: 200 x 100 into 100 x 100 gives scale 2, drawn as 100 x 50 starting 25 rows down.
  if (mode == 210) {
    double scale = 1.0;  // source pixels per screen pixel
    if (bmp->width > rw || bmp->height > rh)
      scale = std::max(double(bmp->width) / rw, double(bmp->height) / rh);
    const int w = static_cast<int>(bmp->width / scale), h = static_cast<int>(bmp->height / scale);
    Blit(*bmp, 0, 0, x0 + (rw - w) / 2, y0 + (rh - h) / 2, w, h, scale, r, g, b);
  } else {
    // Any other mode draws at natural size from the top-left corner, cropped to the rectangle.
    Blit(*bmp, 0, 0, x0, y0, std::min(rw, bmp->width), std::min(rh, bmp->height), 1.0, r, g, b);
  }
  return 1;
}

int pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1, int sy1, int dx0,
                                int dy0, int dx1, int dy1, int, int, int r, int g, int b) {
  std::lock_guard<std::recursive_mutex> lock(Host_Mutex());
  const Bitmap* bmp = Load(file);
  if (!bmp) return 0;
  if (sx0 > sx1) std::swap(sx0, sx1);
  if (sy0 > sy1) std::swap(sy0, sy1);
  if (dx0 > dx1) std::swap(dx0, dx1);
  if (dy0 > dy1) std::swap(dy0, dy1);
  // Corners are inclusive; the copy is as large as the smaller of source and destination, with no
  // scaling.
  const int w = std::min(sx1 - sx0, dx1 - dx0) + 1, h = std::min(sy1 - sy0, dy1 - dy0) + 1;
  Blit(*bmp, sx0, sy0, dx0, dy0, w, h, 1.0, r, g, b);
  return 1;
}
