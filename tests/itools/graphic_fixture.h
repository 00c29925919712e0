// A print-list graphic block in memory, with an optional plot drawing, for
// the tests of the drawing calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "itools/ioliplot.h"
#include "itools/oligraphic.h"
#include "testutil.h"

// The texts framed by « » in print-list text, in order.
inline std::vector<std::string> Framed_Texts(const std::string& r) {
  std::vector<std::string> texts;
  for (size_t open = r.find('\xAE'); open != std::string::npos; open = r.find('\xAE', open + 1))
    texts.push_back(r.substr(open + 1, r.find('\xAF', open) - open - 1));
  return texts;
}

// Lines of a text, without their line ends.
inline std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Whitespace-separated numbers of a record line, after its code.
inline std::vector<double> Numbers_Of(const std::string& line) {
  std::vector<double> numbers;
  const char* p = line.c_str();
  char* end;
  std::strtod(p, &end);  // the code
  for (p = end;;) {
    const double v = std::strtod(p, &end);
    if (end == p) break;
    numbers.push_back(v);
    p = end;
  }
  return numbers;
}

// The lines of a text that start with the prefix.
inline std::vector<std::string> Lines_Starting(const std::string& text, const char* prefix) {
  std::vector<std::string> found;
  for (const std::string& l : Lines_Of(text))
    if (l.rfind(prefix, 0) == 0) found.push_back(l);
  return found;
}

class GraphicTest : public ::testing::Test {
 protected:
  void SetUp() override { Restart_OLI_Graphic(); }
  void TearDown() override {
    if (Is_Plot_File_Open()) Close_Plot_File();
    std::free(plot_buf_);
    Restart_OLI_Graphic();
  }
  // A block on the window (x1, y1)-(x2, y2) at the scales, no rotation.
  void Begin(double x1, double y1, double x2, double y2, double sx = 1.0, double sy = 1.0,
             double rotation = 0.0) {
    Begin_OLI_Graphic(out.get(), x1, y1, x2, y2, sx, sy, rotation, nullptr);
    header_size_ = out.Text().size();
  }
  // The same with a plot drawing on the same window; its entities follow
  // its header.  A drawing begun before is closed and dropped.
  void Begin_With_Plot(double x1, double y1, double x2, double y2, double sx = 1.0,
                       double sy = 1.0) {
    if (Is_Plot_File_Open()) Close_Plot_File();
    std::free(plot_buf_);
    plot_buf_ = nullptr;
    plot_ = open_memstream(&plot_buf_, &plot_size_);
    Open_Plot_Drawing(plot_, x1, y1, x2, y2, 1.0, 0.0, "Test");
    std::fflush(plot_);
    plot_header_size_ = plot_size_;
    Begin(x1, y1, x2, y2, sx, sy);
  }
  // The records written after the block header.
  std::string Records() { return out.Text().substr(header_size_); }
  // The texts framed by « » in the records, in order.
  std::vector<std::string> Texts() { return Framed_Texts(Records()); }
  // How many records start with the prefix.
  int Count(const char* prefix) {
    return static_cast<int>(Lines_Starting(Records(), prefix).size());
  }
  // The plot lines written after the drawing's start (selections are not
  // written, only entities).
  std::string Plot() {
    std::fflush(plot_);
    return std::string(plot_buf_ + plot_header_size_, plot_size_ - plot_header_size_);
  }

  MemFile out;

 private:
  size_t header_size_ = 0;
  FILE* plot_ = nullptr;
  char* plot_buf_ = nullptr;
  size_t plot_size_ = 0;
  size_t plot_header_size_ = 0;
};

// The same with the colour mode off: no colour and group-colour records
// among the records.
class MonochromeGraphicTest : public GraphicTest {
 protected:
  void SetUp() override {
    GraphicTest::SetUp();
    Set_OLI_Colour_Mode(0);
  }
};
