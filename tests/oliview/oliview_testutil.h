// Helpers of the viewer tests: files, the program folder, warnings caught,
// rendered pages read back as pixels, and poppler's view of a PDF.
#pragma once

#include <cairo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "host/hostproc.h"
#include "host/oliview_read.h"
#include "host/oliview_render.h"
#include "testutil.h"

// A program folder in dir: the module's VERSION file and the symbol
// drawings of the build's program folder.
inline void Make_Program_Folder(const TempDir& dir) {
  mkdir(dir.File("9Z-AR320").c_str(), 0700);
  Write_File_Bytes(dir.File("9Z-AR320/VERSION"), "9Z-AR3?? Hohlprofilknoten 1.0\n");
  [[maybe_unused]] const int linked = symlink(HP_EXEC_DIR "/FONT", dir.File("FONT").c_str());
}

// The pages of a print list given as its text, written as PNG pictures at
// 100 pixels a centimetre (254 dpi) into the folder pages; the path of the
// first page, or "" when the list cannot be read or written.
inline std::string Write_PNG_Pages(const std::string& list, const std::string& pages, OLIViewResult* result) {
  OLIViewDoc doc;
  if (OLIView_Read_Buffer(list.data(), list.size(), "liste.OLI", &doc) != 1) return "";
  if (OLIView_Write_PNG(&doc, pages.c_str(), 254, result) != 1) return "";
  return pages + "/page-001.png";
}

// A green picture (0, 160, 0) of w x h pixels.
inline void Green_Png(const std::string& path, int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0, 160 / 255.0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

inline std::vector<std::string>& Warnings() {
  static std::vector<std::string> lines;
  return lines;
}

inline void Collect_Warning(const char* line) { Warnings().push_back(line); }

inline std::vector<std::string> Pages(const std::string& text) {
  std::vector<std::string> pages(1);
  for (char c : text) {
    if (c == '\f') pages.emplace_back();
    else pages.back() += c;
  }
  if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
  return pages;
}

inline bool Have_Poppler() { return access("/usr/bin/pdftotext", X_OK) == 0; }

// pdftotext -layout: the text of each page.
inline std::vector<std::string> Pdf_Pages(const std::string& pdf, const TempDir& dir) {
  const std::string out = dir.File("poppler.txt");
  char* argv[] = {const_cast<char*>("pdftotext"), const_cast<char*>("-layout"),
                  const_cast<char*>(pdf.c_str()), const_cast<char*>(out.c_str()), nullptr};
  if (JOVSpawnv(0, "/usr/bin/pdftotext", argv) != 0) return {};
  return Pages(Read_File_Bytes(out));
}

struct OutlineItem {
  int depth;          // 0 at the top
  std::string title;  // UTF-8
};

// pdftohtml -xml: the PDF's outline in its order, with the depth of each
// entry; empty when poppler cannot read it.
inline std::vector<OutlineItem> Pdf_Outline(const std::string& pdf, const TempDir& dir) {
  const std::string base = dir.File("outline");
  char* argv[] = {const_cast<char*>("pdftohtml"), const_cast<char*>("-xml"),
                  const_cast<char*>("-i"),        const_cast<char*>("-q"),
                  const_cast<char*>(pdf.c_str()), const_cast<char*>(base.c_str()),
                  nullptr};
  std::vector<OutlineItem> items;
  if (JOVSpawnv(0, "/usr/bin/pdftohtml", argv) != 0) return items;
  const std::string xml = Read_File_Bytes(base + ".xml");
  std::remove((base + ".xml").c_str());
  const std::string item = "<item", open = "<outline>", close = "</outline>";
  int depth = -1;
  for (std::size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
    if (xml.compare(at, open.size(), open) == 0) {
      ++depth;
    } else if (xml.compare(at, close.size(), close) == 0) {
      --depth;
    } else if (xml.compare(at, item.size(), item) == 0) {
      const std::size_t start = xml.find('>', at) + 1, end = xml.find("</item>", start);
      std::string title = xml.substr(start, end - start);
      for (const auto& [escaped, plain] : {std::pair<std::string, std::string>{"&amp;", "&"},
                                           {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}})
        for (std::size_t e = title.find(escaped); e != std::string::npos; e = title.find(escaped, e + 1))
          title.replace(e, escaped.size(), plain);
      items.push_back({depth, title});
    }
  }
  return items;
}

struct Word {
  double x0, y0, x1, y1;  // points, from the top left corner
  std::string text;
};

// pdftotext -bbox: the words of one page with their boxes.
inline std::vector<Word> Pdf_Words(const std::string& pdf, int page, const TempDir& dir) {
  const std::string out = dir.File("words.html");
  const std::string p = std::to_string(page);
  char* argv[] = {const_cast<char*>("pdftotext"), const_cast<char*>("-bbox"),
                  const_cast<char*>("-f"),        const_cast<char*>(p.c_str()),
                  const_cast<char*>("-l"),        const_cast<char*>(p.c_str()),
                  const_cast<char*>(pdf.c_str()), const_cast<char*>(out.c_str()),
                  nullptr};
  std::vector<Word> words;
  if (JOVSpawnv(0, "/usr/bin/pdftotext", argv) != 0) return words;
  const std::string html = Read_File_Bytes(out);
  std::size_t at = 0;
  while ((at = html.find("<word xMin=\"", at)) != std::string::npos) {
    Word w;
    const char* s = html.c_str() + at;
    if (std::sscanf(s, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">", &w.x0, &w.y0,
                    &w.x1, &w.y1) != 4)
      break;
    const std::size_t open = html.find('>', at) + 1, close = html.find("</word>", open);
    w.text = html.substr(open, close - open);
    words.push_back(w);
    at = close;
  }
  return words;
}

struct Span {
  int first = -1, last = -1;
};

// A rendered page read back.
class Png {
 public:
  explicit Png(const std::string& path)
      : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
  ~Png() { cairo_surface_destroy(surface_); }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  bool ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_); }
  int height() const { return cairo_image_surface_get_height(surface_); }
  void Rgb(int x, int y, int* r, int* g, int* b) const {
    const unsigned char* row = cairo_image_surface_get_data(surface_) +
                               static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_);
    const unsigned px = reinterpret_cast<const uint32_t*>(row)[x];
    *r = (px >> 16) & 0xFF, *g = (px >> 8) & 0xFF, *b = px & 0xFF;
  }
  bool Dark(int x, int y) const {
    int r, g, b;
    Rgb(x, y, &r, &g, &b);
    return r + g + b < 3 * 128;
  }
  bool Near(int x, int y, int r0, int g0, int b0, int tolerance) const {
    int r, g, b;
    Rgb(x, y, &r, &g, &b);
    return std::abs(r - r0) <= tolerance && std::abs(g - g0) <= tolerance &&
           std::abs(b - b0) <= tolerance;
  }
  // The first and last dark pixel from (x, y) on, n steps of (dx, dy).
  Span Dark_Run(int x, int y, int dx, int dy, int n) const {
    Span run;
    for (int i = 0; i <= n; ++i, x += dx, y += dy)
      if (Dark(x, y)) {
        if (run.first < 0) run.first = dx ? x : y;
        run.last = dx ? x : y;
      }
    return run;
  }
  Span Dark_Run_In_Row(int y, int x0, int x1) const { return Dark_Run(x0, y, 1, 0, x1 - x0); }
  Span Dark_Run_In_Column(int x, int y0, int y1) const { return Dark_Run(x, y0, 0, 1, y1 - y0); }
  // Pixels of the colour inside a word's box (points times px).
  int Count(const Word& w, double px, int r, int g, int b) const {
    int n = 0;
    for (int y = static_cast<int>(w.y0 * px); y <= static_cast<int>(w.y1 * px) && y < height(); ++y)
      for (int x = static_cast<int>(w.x0 * px); x <= static_cast<int>(w.x1 * px) && x < width(); ++x)
        n += Near(x, y, r, g, b, 12);
    return n;
  }

 private:
  cairo_surface_t* surface_;
};
