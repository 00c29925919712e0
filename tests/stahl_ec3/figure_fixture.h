// A print-list graphic block in memory for the tests of the figure
// primitives and the section figure: the records after the block header,
// the record lines that start with a code, and the numbers of a record.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "itools/oligraphic.h"
#include "testutil.h"
#include "widgets/plotcolours.h"

// The record lines of a text, without their line ends.
inline std::vector<std::string> Record_Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The numbers of a record line after its code.
inline std::vector<double> Record_Numbers(const std::string& line) {
  std::vector<double> numbers;
  char* end;
  const char* p = line.c_str();
  std::strtod(p, &end);
  for (p = end;;) {
    const double v = std::strtod(p, &end);
    if (end == p) break;
    numbers.push_back(v);
    p = end;
  }
  return numbers;
}

class FigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Restart_OLI_Graphic();
    Init_Plot_Colour_Table();
    Begin_OLI_Graphic(out.get(), 0, 0, 100, 100, 1, 1, 0, nullptr);
    header_ = out.Text().size();
  }
  void TearDown() override { Restart_OLI_Graphic(); }
  std::string Records() { return out.Text().substr(header_); }
  std::vector<std::string> Starting(const char* prefix) {
    std::vector<std::string> found;
    for (const std::string& l : Record_Lines(Records()))
      if (l.rfind(prefix, 0) == 0) found.push_back(l);
    return found;
  }

  MemFile out;

 private:
  size_t header_ = 0;
};
