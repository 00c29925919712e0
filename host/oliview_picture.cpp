// Pictures of the print-list viewer (PNG and BMP, embedded or named by
// path): sized from their headers before anything is decoded, decoded once
// a document however often they are referenced, and kept no larger than a
// page can show.  A small, highly compressed file may declare a picture of
// gigabytes; the header decides before a byte is spent on it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/hostintern.h"
#include "host/hostread.h"
#include "host/oliview_intern.h"
#include "host/oliview_table.h"

struct OVPictureCache {
  std::unordered_multimap<std::size_t, OVPicture> entries;  // by the hash of the path or bytes
  long long kept_pixels = 0;

  OVPictureCache() = default;
  OVPictureCache(const OVPictureCache&) = delete;
  OVPictureCache& operator=(const OVPictureCache&) = delete;
  ~OVPictureCache() { Clear(); }
  void Clear() {
    for (auto& entry : entries)
      if (entry.second.image) cairo_surface_destroy(entry.second.image);
    entries.clear();
    kept_pixels = 0;
  }
};

static uint32_t Big_Endian_32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

static uint32_t Little_Endian_32(const unsigned char* p) {
  return (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

// The pixels a PNG (its first chunk IHDR) or a BMP (an information header
// of 40 bytes or more; a negative height is a top-down picture) declares;
// false when the bytes begin neither.
static bool Declared_Size(const std::vector<unsigned char>& d, long long* w, long long* h) {
  if (d.size() >= 24 && std::memcmp(d.data(), "\x89PNG\r\n\x1a\n", 8) == 0 &&
      std::memcmp(d.data() + 12, "IHDR", 4) == 0) {
    *w = Big_Endian_32(d.data() + 16);
    *h = Big_Endian_32(d.data() + 20);
    return true;
  }
  if (d.size() >= 26 && d[0] == 'B' && d[1] == 'M' && Little_Endian_32(d.data() + 14) >= 40) {
    *w = static_cast<int32_t>(Little_Endian_32(d.data() + 18));
    *h = std::llabs(static_cast<int32_t>(Little_Endian_32(d.data() + 22)));
    return true;
  }
  return false;
}

struct PngSource {
  const std::vector<unsigned char>* data;
  std::size_t at;
};

static cairo_status_t Read_Png(void* closure, unsigned char* out, unsigned int length) {
  PngSource* s = static_cast<PngSource*>(closure);
  if (s->at + length > s->data->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, s->data->data() + s->at, length);
  s->at += length;
  return CAIRO_STATUS_SUCCESS;
}

// A picture as an image surface, or null.
static cairo_surface_t* Decode_Picture(const std::vector<unsigned char>& data) {
  if (data.size() > 8 && std::memcmp(data.data(), "\x89PNG", 4) == 0) {
    PngSource source = {&data, 0};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(Read_Png, &source);
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(s) > 0 &&
        cairo_image_surface_get_height(s) > 0)
      return s;
    cairo_surface_destroy(s);
    return nullptr;
  }
  int w, h;
  std::vector<uint32_t> pixels;
  if (!Host_Decode_BMP(data.data(), data.size(), &w, &h, &pixels)) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  cairo_surface_flush(s);
  unsigned char* base = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) row[x] = 0xFF000000u | pixels[static_cast<std::size_t>(y) * w + x];
  }
  cairo_surface_mark_dirty(s);
  return s;
}

// The copy that is kept: the picture itself, or scaled down to at most
// OLIV_MAX_KEPT_PICTURE_PIXELS; null when the copy cannot be made.
static cairo_surface_t* Kept_Copy(cairo_surface_t* s) {
  const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  if (w * h <= static_cast<double>(OLIV_MAX_KEPT_PICTURE_PIXELS)) return s;
  const double f = std::sqrt(static_cast<double>(OLIV_MAX_KEPT_PICTURE_PIXELS) / (w * h));
  const int kw = std::max(1, static_cast<int>(w * f)), kh = std::max(1, static_cast<int>(h * f));
  cairo_surface_t* kept = cairo_image_surface_create(cairo_image_surface_get_format(s), kw, kh);
  if (cairo_surface_status(kept) == CAIRO_STATUS_SUCCESS) {
    cairo_t* cr = cairo_create(kept);
    cairo_scale(cr, kw / w, kh / h);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  cairo_surface_destroy(s);
  if (cairo_surface_status(kept) == CAIRO_STATUS_SUCCESS) return kept;
  cairo_surface_destroy(kept);
  return nullptr;
}

// Read only as a regular file: a pipe named by a print list would hold up
// the viewer, a device feed it without end.
static bool Read_Picture_File(const std::string& path, std::vector<unsigned char>* data) {
  return Host_Read_Whole_File(path.c_str(), 1, OLIV_MAX_PICTURE_BYTES, data) == 0;
}

static std::string Picture_Path(const OLIViewDoc* doc, std::string path) {
  for (char& ch : path)
    if (ch == '\\') ch = '/';
  if (path.compare(0, 7, "%FONT%/") == 0) return Host_Program_File(("FONT/" + path.substr(7)).c_str());
  if (!path.empty() && path[0] != '/') path = doc->folder + "/" + path;
  return Host_Find_Path(path);
}

// Reads, sizes, decodes and reduces one picture.
static OVPicture Load_Picture(OLIViewDoc* doc, const std::vector<unsigned char>& data) {
  OVPicture p;
  long long w = 0, h = 0;
  if (!Declared_Size(data, &w, &h) || w <= 0 || h <= 0) return p;
  p.width = w;
  p.height = h;
  if (static_cast<double>(w) * static_cast<double>(h) > static_cast<double>(OLIV_MAX_PICTURE_PIXELS)) {
    p.too_large = true;
    return p;
  }
  ++doc->pictures_decoded;
  cairo_surface_t* image = Decode_Picture(data);
  if (image) {
    p.width = cairo_image_surface_get_width(image);
    p.height = cairo_image_surface_get_height(image);
    p.image = Kept_Copy(image);
  }
  return p;
}

// A second hash of embedded bytes (FNV-1a), so that two pictures are taken
// for one only when their size and both hashes agree.
static uint64_t Check_Sum(const std::vector<unsigned char>& data) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char b : data) h = (h ^ b) * 1099511628211ull;
  return h;
}

const OVPicture* OV_Find_Picture(OLIViewDoc* doc, const OLIViewRecord& rec) {
  if (!doc->pictures) doc->pictures = std::make_shared<OVPictureCache>();
  OVPictureCache& cache = *doc->pictures;
  const std::string path = rec.embedded ? std::string() : Picture_Path(doc, rec.text);
  const std::size_t key =
      rec.embedded ? std::hash<std::string_view>{}(std::string_view(
                         reinterpret_cast<const char*>(rec.data.data()), rec.data.size()))
                   : std::hash<std::string>{}(path);
  const uint64_t check = rec.embedded ? Check_Sum(rec.data) : 0;
  const auto [first, last] = cache.entries.equal_range(key);
  for (auto it = first; it != last; ++it) {
    const OVPicture& p = it->second;
    if (p.embedded == rec.embedded && p.path == path && p.bytes == rec.data.size() &&
        p.check == check)
      return &p;
  }
  std::vector<unsigned char> file_data;
  if (!rec.embedded && !Read_Picture_File(path, &file_data)) file_data.clear();
  OVPicture p = Load_Picture(doc, rec.embedded ? rec.data : file_data);
  if (p.image) {
    const long long kept = static_cast<long long>(cairo_image_surface_get_width(p.image)) *
                           cairo_image_surface_get_height(p.image);
    // Past the budget the copies kept so far go; a page being drawn holds
    // its own references to those it shows.
    if (cache.kept_pixels + kept > OLIV_MAX_KEPT_PICTURES_PIXELS) cache.Clear();
    cache.kept_pixels += kept;
  }
  doc->picture_pixels_kept = cache.kept_pixels;
  p.embedded = rec.embedded;
  p.path = path;
  p.bytes = rec.data.size();
  p.check = check;
  return &cache.entries.emplace(key, p)->second;
}
