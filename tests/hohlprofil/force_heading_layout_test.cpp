// The purple headings that name a computation and list its forces
// ("⇒  Berechnung als K-Knoten ...: N1,Ed = ..., N2,Ed = ...") as the print
// list carries them and as the viewer sets them on A4: the room of their
// lines reserved before them, and their lines broken between words only,
// never inside a symbol and its index, and kept whole, with the line after
// them, at a page foot.  Style 4 counts 96 characters on the 17 cm of a
// line; its lines are 0.38 cm high, and the body of a page runs from 2.0 to
// 28.2 cm below its top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/oliview_read.h"
#include "host/oliview_render.h"
#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/k_joint_shares.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace force_heading_layout_test {

namespace {

const char kWhole[] = "K-Knoten mit den ganzen Normalkräften, Versagen der Streben der Überlappung";
const char kShares[] = "K-Knoten mit den ausgeglichenen Anteilen";
const char kKTShares[] = "KT-Knoten mit den ausgeglichenen Anteilen";

// A heading as the share computations print it: what, and the forces
// (kN) of braces 1 to count.
struct Heading {
  const char* what;
  std::vector<double> N;
};

class ForceHeading : public JointTest {
 protected:
  // The working joint prints in the standard mode without intermediate
  // results: no space before the heading.
  ForceHeading() {
    W_.print.resultMode = 1;
    W_.print.intermediateResults = 0;
  }
  void Print(OLIFile* f, const Heading& h) {
    const int braces[3] = {0, 1, 2};
    std::vector<double> N;
    for (double n : h.N) N.push_back(n * 1e3);
    Print_Share_Computation(f, &W_, cp850::From_Utf8(h.what).c_str(), braces, N.data(), int(N.size()));
  }
  // n lines "Zeile i", the heading, and the line after it.
  std::string List(int n, const Heading& h) {
    return Printed([&](OLIFile* f) {
      for (int i = 1; i <= n; ++i) Write_OLI_Text(f, "Zeile %d\n", i);
      Print(f, h);
      Write_OLI_Text(f, "Danach\n");
    });
  }
  JointRecord W_{};
};

// The pages of a print list as the viewer sets them, each a list of its
// lines (UTF-8), every run of blanks one blank, none at either end; the
// page head first.
std::vector<std::vector<std::string>> Laid_Out(const std::string& list) {
  OLIViewDoc doc;
  OLIViewResult result;
  EXPECT_EQ(OLIView_Read_Buffer(list.data(), list.size(), "liste.OLI", &doc), 1);
  OLIView_Lay_Out(&doc, &result);
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  bool blank = false;
  for (char c : OLIView_Page_Text(result)) {
    if (c == '\f') {
      pages.emplace_back();
    } else if (c == '\n') {
      pages.back().push_back(line);
      line.clear();
      blank = false;
    } else if (c == ' ') {
      blank = !line.empty();
    } else {
      if (blank) line += ' ';
      blank = false;
      line += c;
    }
  }
  return pages;
}

// The page (from 1) and line of the first line that starts with text.
struct Place {
  int page = 0;
  std::size_t line = 0;
};
Place Find(const std::vector<std::vector<std::string>>& pages, const std::string& text) {
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (std::size_t l = 0; l < pages[p].size(); ++l)
      if (pages[p][l].rfind(text, 0) == 0) return {int(p) + 1, l};
  return {};
}

}  // namespace

// The heading's bytes: its paragraph, the room of its lines and of the line
// after it, then its purple line.  Characters as the print list counts
// them (the escapes of the indices none):
//   "  ⇒  Berechnung als " 20, what, ":" 1, " N1,Ed = -380.00 kN" 19,
//   "," 1 and " N2,Ed = 50.00 kN" 17 for each further force.
//   whole forces: 20 + 75 + 1 + 19 + 1 + 17 = 133 > 96: 2 lines, 3 with
//     the line after it: 3·0.38 = 1.14 cm;
//   shares -73.49/+60.00: 20 + 40 + 1 + 18 + 1 + 17 = 97, one beyond a
//     line: 2 lines, 1.14 cm;
//   shares -7.35/+60.00: 96, a line exactly: 1 line, 2·0.38 = 0.76 cm.
TEST_F(ForceHeading, TheRoomOfItsLinesAndOfTheLineAfterItIsReservedBeforeIt) {
  const struct {
    Heading heading;
    const char* room;
    std::string forces;
  } cases[] = {
      {{kWhole, {-380, 50}}, "1.140000", "N" + Sub("1,Ed") + " = -380.00 kN, N" + Sub("2,Ed") + " = 50.00 kN"},
      {{kShares, {-73.49, 60}}, "1.140000", "N" + Sub("1,Ed") + " = -73.49 kN, N" + Sub("2,Ed") + " = 60.00 kN"},
      {{kShares, {-7.35, 60}}, "0.760000", "N" + Sub("1,Ed") + " = -7.35 kN, N" + Sub("2,Ed") + " = 60.00 kN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.forces);
    const std::string printed = Printed([&](OLIFile* f) { Print(f, c.heading); });
    EXPECT_EQ(printed, "\n#SHOWPARA\n0x0\n4\n-1\n#OLI_reserveSpaceCM " + std::string(c.room) + "\n" +
                           Indented_Lines(Purple_Line("  \x88  Berechnung als " + cp850::From_Utf8(c.heading.what) +
                                                      ": " + c.forces)) +
                           "#END_OF_TEXT\n0x0\n-1\n");
  }
}

// A heading wider than a line broke where the next piece did not fit,
// inside "N1,Ed" between the symbol and its index ("... Überlappung: N" /
// "1,Ed = -380.00 kN, ..."), and a KT joint's three forces likewise.  Its
// lines break between words, each line's words as the heading has them.
TEST_F(ForceHeading, ItsLinesBreakBetweenWordsNeverInsideASymbol) {
  const Heading headings[] = {{kWhole, {-380, 50}}, {kKTShares, {-120, 80, 40}}, {kKTShares, {-1200, 800, 400}}};
  for (const Heading& h : headings) {
    SCOPED_TRACE(testing::Message() << h.what << ", " << h.N[0]);
    const std::vector<std::vector<std::string>> pages = Laid_Out(List(0, h));
    const Place at = Find(pages, "⇒ Berechnung als");
    ASSERT_EQ(at.page, 1);
    const std::vector<std::string>& page = pages[0];
    ASSERT_LT(at.line + 2, page.size());
    EXPECT_EQ(page[at.line + 2], "Danach");
    std::string forces;
    for (std::size_t k = 0; k < h.N.size(); ++k) {
      char force[64];
      std::snprintf(force, sizeof force, "%s N%zu,Ed = %.2f kN", k ? "," : "", k + 1, h.N[k]);
      forces += force;
    }
    // Two lines, which joined again at a blank are the heading: a break
    // inside "N1,Ed" would join as "N 1,Ed".
    EXPECT_EQ(page[at.line] + " " + page[at.line + 1], "⇒ Berechnung als " + std::string(h.what) + ":" + forces);
  }
  // The overlap's heading, broken before its first force.
  const std::vector<std::vector<std::string>> pages = Laid_Out(List(0, {kWhole, {-380, 50}}));
  const Place at = Find(pages, "⇒ Berechnung als");
  ASSERT_EQ(at.page, 1);
  EXPECT_EQ(pages[0][at.line],
            "⇒ Berechnung als K-Knoten mit den ganzen Normalkräften, Versagen der Streben der Überlappung:");
  EXPECT_EQ(pages[0][at.line + 1], "N1,Ed = -380.00 kN, N2,Ed = 50.00 kN");
}

// At a page foot the heading's rest stood after the next page's head, and
// the heading alone at the foot of its page.  After n lines of 0.38 cm from
// 2.0 cm the room left to 28.2 cm is 26.2 - 0.38·n; the heading takes two
// lines and keeps the line after it: 1.14 cm.
//   n = 65: 1.50 cm left: heading and line after it on page 1;
//   n = 66: 1.12 cm < 1.14: all three on page 2 (the heading's two lines,
//     0.76 cm, would fit, the line after it not);
//   n = 67: 0.74 cm < 0.76: all three on page 2 (the heading's first line
//     would fit, its rest not).
TEST_F(ForceHeading, AtAPageFootTheHeadingStaysWholeWithTheLineAfterIt) {
  const struct {
    int n;
    int page;
    std::string last;  // the last line of page 1
  } cases[] = {{65, 1, "Danach"}, {66, 2, "Zeile 66"}, {67, 2, "Zeile 67"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const std::vector<std::vector<std::string>> pages = Laid_Out(List(c.n, {kWhole, {-380, 50}}));
    const Place heading = Find(pages, "⇒ Berechnung als"), rest = Find(pages, "N1,Ed = -380.00 kN"),
                after = Find(pages, "Danach");
    EXPECT_EQ(heading.page, c.page);
    EXPECT_EQ(rest.page, c.page);
    EXPECT_EQ(after.page, c.page);
    EXPECT_EQ(rest.line, heading.line + 1);
    EXPECT_EQ(after.line, heading.line + 2);
    ASSERT_GE(pages.size(), 1u);
    EXPECT_EQ(pages[0].back(), c.last);
  }
}

}  // namespace force_heading_layout_test
