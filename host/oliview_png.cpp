// PNG files of the viewer's pages.  A page is line art on white: zlib's
// fastest level makes files hardly larger than its best one in a fraction
// of the time, which cairo's own PNG writer (always the default level) spends
// mostly compressing.
#include <cassert>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "host/hostreplace.h"
#include "host/oliview_intern.h"

// The page, row by row through one row of RGB bytes: a pixel of the
// surface is a 32-bit word 0x00RRGGBB.
static bool Write_Rows(png_structp png, png_infop info, FILE* file, cairo_surface_t* image,
                       unsigned char* row) {
  if (setjmp(png_jmpbuf(png))) return false;  // libpng reports its errors by jumping here
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  png_init_io(png, file);
  png_set_compression_level(png, 1);
  // Unfiltered rows: runs of paper and ink compress best as they are, and
  // no time goes into choosing a filter.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const uint32_t* pixels = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    unsigned char* out = row;
    for (int x = 0; x < width; ++x, out += 3) {
      const uint32_t p = pixels[x];
      out[0] = static_cast<unsigned char>(p >> 16);
      out[1] = static_cast<unsigned char>(p >> 8);
      out[2] = static_cast<unsigned char>(p);
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  return true;
}

// The picture is written under a temporary name beside path and put in
// place whole (host/hostreplace.h): a page that fails leaves the old one as
// it was, and a link at its name is replaced, not written through.
int OV_Write_Page_Png(cairo_surface_t* image, const char* path) {
  assert(cairo_image_surface_get_format(image) == CAIRO_FORMAT_RGB24);
  cairo_surface_flush(image);
  FILE* file = Open_Replacing_File(path);
  if (!file) return 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<unsigned char> row(3 * static_cast<std::size_t>(cairo_image_surface_get_width(image)));
  const bool ok = info && Write_Rows(png, info, file, image, row.data());
  png_destroy_write_struct(&png, &info);
  if (!ok) {
    Abandon_Replacing_File(file);
    return 0;
  }
  return Finish_Replacing_File(file) == 0 ? 1 : 0;
}
