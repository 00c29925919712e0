// imgprobe PICTURE RESULT: the picture-information tool.  Reads the size
// and resolution of a PNG or BMP file and writes one picture-information
// record into RESULT:
//   OLI_GRAPHIC_Picture_Info
//   «NAME»      the picture's file name, at most 20 characters
//   W H         pixels
//   DPI         dots per inch (300 when the file does not say)
//   WCM HCM     width and height in cm at that resolution
// A picture it cannot read, or one whose header declares a side of no
// pixel or of more than 2^31 - 1 pixels (the most a PNG may have), gives no
// record (exit status 1); the reader then keeps its defaults.  Only the
// headers are read; no count from the file sizes anything.  The picture is
// read only as a regular file, opened without waiting on a pipe.
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/hostread.h"

namespace {

const int kDefaultDpi = 300;
const int kNameMax = 20;
const long kPixelsMax = 0x7FFFFFFF;

struct Picture {
  long width = 0, height = 0;
  double dots_per_metre_x = 0.0, dots_per_metre_y = 0.0;  // 0: not given
};

bool Has_Usable_Size(const Picture& p) {
  return p.width > 0 && p.height > 0 && p.width <= kPixelsMax && p.height <= kPixelsMax;
}

uint32_t Big_Endian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint32_t Little_Endian(const unsigned char* p) {
  return (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

bool Read_Exactly(FILE* f, unsigned char* buffer, size_t n) {
  return std::fread(buffer, 1, n, f) == n;
}

// Signature, IHDR first, then the chunks up to the image data for pHYs.
bool Probe_Png(FILE* f, Picture* p) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  unsigned char head[8];
  if (!Read_Exactly(f, head, 8) || std::memcmp(head, kSignature, 8) != 0) return false;
  bool have_size = false;
  for (int chunks = 0; chunks < 1000; ++chunks) {
    unsigned char chunk[8];
    if (!Read_Exactly(f, chunk, 8)) break;
    const uint32_t length = Big_Endian(chunk);
    if (length > 0x7FFFFFFFu) break;
    if (std::memcmp(chunk + 4, "IHDR", 4) == 0 && length >= 8) {
      unsigned char data[8];
      if (!Read_Exactly(f, data, 8)) break;
      p->width = Big_Endian(data);
      p->height = Big_Endian(data + 4);
      have_size = true;
      if (std::fseek(f, static_cast<long>(length - 8) + 4, SEEK_CUR) != 0) break;
    } else if (std::memcmp(chunk + 4, "pHYs", 4) == 0 && length >= 9) {
      unsigned char data[9];
      if (!Read_Exactly(f, data, 9)) break;
      if (data[8] == 1) {  // unit: the metre
        p->dots_per_metre_x = Big_Endian(data);
        p->dots_per_metre_y = Big_Endian(data + 4);
      }
      if (std::fseek(f, static_cast<long>(length - 9) + 4, SEEK_CUR) != 0) break;
    } else if (std::memcmp(chunk + 4, "IDAT", 4) == 0 || std::memcmp(chunk + 4, "IEND", 4) == 0) {
      break;  // pHYs must come before the image data
    } else if (std::fseek(f, static_cast<long>(length) + 4, SEEK_CUR) != 0) {
      break;
    }
    if (!have_size) return false;  // IHDR must be the first chunk
  }
  return have_size && Has_Usable_Size(*p);
}

// File header, then the information header (the core form has no
// resolution); a negative height is a top-down picture.
bool Probe_Bmp(FILE* f, Picture* p) {
  unsigned char head[54];
  if (!Read_Exactly(f, head, 18) || head[0] != 'B' || head[1] != 'M') return false;
  const uint32_t info_size = Little_Endian(head + 14);
  if (info_size == 12) {
    if (!Read_Exactly(f, head + 18, 8)) return false;
    p->width = head[18] | (head[19] << 8);
    p->height = head[20] | (head[21] << 8);
  } else if (info_size >= 40) {
    if (!Read_Exactly(f, head + 18, 36)) return false;
    p->width = static_cast<int32_t>(Little_Endian(head + 18));
    p->height = std::labs(static_cast<long>(static_cast<int32_t>(Little_Endian(head + 22))));
    p->dots_per_metre_x = static_cast<int32_t>(Little_Endian(head + 38));
    p->dots_per_metre_y = static_cast<int32_t>(Little_Endian(head + 42));
  } else {
    return false;
  }
  return Has_Usable_Size(*p);
}

int Dots_Per_Inch(double dots_per_metre) {
  const long dpi = std::lround(dots_per_metre * 0.0254);
  return dots_per_metre > 0.0 && dpi > 0 && dpi < 1000000 ? static_cast<int>(dpi) : kDefaultDpi;
}

// The file name without its folder, cut to 20 characters; bytes that would
// end the frame or the line become '_'.
void Picture_Name(const char* path, char name[kNameMax + 1]) {
  const char* slash = std::strrchr(path, '/');
  const char* base = slash ? slash + 1 : path;
  int n = 0;
  for (; base[n] && n < kNameMax; ++n) {
    const unsigned char c = static_cast<unsigned char>(base[n]);
    name[n] = c < 0x20 || c == 0xAE || c == 0xAF || c == 0xCE ? '_' : static_cast<char>(c);
  }
  name[n] = '\0';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: imgprobe PICTURE RESULT\n");
    return 2;
  }
  FILE* f = Host_Open_Regular_File(argv[1], nullptr);  // a pipe would hold up the proof that asks
  if (!f) {
    std::fprintf(stderr, "imgprobe: %s: cannot be read\n", argv[1]);
    return 1;
  }
  Picture p;
  bool known = Probe_Png(f, &p);
  if (!known) {
    p = Picture();
    std::rewind(f);
    known = Probe_Bmp(f, &p);
  }
  std::fclose(f);
  if (!known) {
    std::fprintf(stderr, "imgprobe: %s: neither PNG nor BMP\n", argv[1]);
    return 1;
  }
  const int dpi_x = Dots_Per_Inch(p.dots_per_metre_x);
  const int dpi_y = p.dots_per_metre_y > 0.0 ? Dots_Per_Inch(p.dots_per_metre_y) : dpi_x;
  char name[kNameMax + 1];
  Picture_Name(argv[1], name);

  const int fd = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
  FILE* out = fd >= 0 ? fdopen(fd, "w") : nullptr;
  if (!out) {
    if (fd >= 0) close(fd);
    std::fprintf(stderr, "imgprobe: %s: cannot be written\n", argv[2]);
    return 1;
  }
  std::fprintf(out, "OLI_GRAPHIC_Picture_Info\n\xAE%s\xAF\n%ld %ld\n%d\n%.4f %.4f\n", name,
               p.width, p.height, dpi_x, p.width * 2.54 / dpi_x, p.height * 2.54 / dpi_y);
  const bool failed = std::ferror(out) != 0;
  return std::fclose(out) != 0 || failed ? 1 : 0;
}
