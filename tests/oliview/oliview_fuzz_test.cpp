// Damaged print lists never crash the viewer: a print list holding every
// block kind is damaged in many ways chosen by a fixed seed (bytes changed,
// lines lost, doubled or swapped, numbers made huge or not numbers, the
// file cut short) and each result is read, laid out and, now and then,
// drawn into a PDF and a PNG; the sanitizers watch every step.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/oliview_read.h"
#include "host/oliview_render.h"
#include "oliview/oliview_testutil.h"

namespace {

const std::string kSample =
    "#OLI_reserveSpaceCM 6.000000\n#CONTENTS\n POS. 12: Knoten A\n#OLI_storeYPosition 1\n"
    "#OLI_setMarginsCM 1 13.000000 0.000000\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S9Z-AR3YJ Titel\n"
    "#END_OF_TEXT\n#OLI_restoreYPosition 1\n#OLI_setMarginsCM 1 0.000000 0.000000\n"
    "#OLI_setBookmark 16 «╬@1. Eingabe»\n\n#SHOWPARA\n0xe70\n5\n2 0.3\n2 1.3 2 0.5\n0x0 2\n"
    "2 4\n1 9.5\n1.2\n2 0.2\n1 2\n-1\n ╬@1.╬t╬HEingabe╬r\n#OLI_setYPositionCM 1 -0.190000\n"
    "#END_OF_TEXT\n0x1004\n2 0.38\n0x40\n7\n0x2\n2 2.5\n-1\n f╬\\y╬r = 235 N/mm² "
    "╬{C 1 40 140 255}╬Hok╬{C 768} ╬{╬R 3845 -1 -1 -1 -1} ╬{╬L 0 -1 -1 0.5 0.5 } a╬tb\n"
    "#END_OF_TEXT\n0x0\n-1\n#OLI_setFlags 640\n#SHOWTABLE\n 0 1 0\n Liste\n 1 1 -1 -1 2 0 0 0 0"
    " 0 0 0 2\n 5.000000 12.000000\n   ╬rNr      ╬rN   ╬rName   \n          ╬rkN          \n"
    "     1   ╬u12.5╬r   Gurt   ╬{╬L 0 -1 -1 1.000000 1.000000 }\n     2   -3.4   Strebe\n"
    " ╬{╬L 0 -1 -1 0.5 0.5 }\n     ▓  n.e.\n#END_OF_TEXT\n#OLI_setFlags 896\n"
    "#SHOWGRAFIC\n 0 1 0\n Ansicht\n 0 0 1\n Fuss\n-1\n0.000000 10.000000 0.000000 5.000000\n"
    " 30\n 52\n50 0 0 0\n51 200 10 10\n 4 2\n 6 0.03\n 38 2 0.1 0.1 0\n 1  1 4 9 4\n 20  64\n"
    " 24  2 2 4 1\n 13 0.3\n 8 6\n 7 4\n 9 5 2.5 5 2.5 210 «Mitte»\n 14 30 0\n"
    " 10 7 1 7 1 201 «schräg»\n 3 7.5 2 «entlang»\n 2 0.5 0.5 «links»\n 20  11\n 18 3\n 6 1\n"
    " 8 1\n 7 2\n 16 2\n 21 1\n 23 1 0\n 34 1 1 Global_Node_Mask\n61\n62 5\n59\n 20  19\n60\n"
    " 27 8.0 4.5 %FONT%\\DURCHM.OCM\n 27 1.0 1.0 %FONT%\\Fehlt.ocm\n"
    "75 4098 0.5 3 1 1 «.bmp»\n{424d}\n75 0 1 1 «nicht/da.png»\n 31\n 53\n -1\n"
    "#NEWPAGE\n#SHOWPARA\n0x0\n3\n-1\n klein\n#END_OF_TEXT\n0x0\n-1\n#OLI_setBookmark 17\n"_cp;

struct Random {  // a fixed sequence (xorshift)
  uint64_t state;
  uint32_t Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<uint32_t>(state >> 11);
  }
  std::size_t Below(std::size_t n) { return n ? Next() % n : 0; }
};

std::vector<std::string> Lines_Of(const std::string& s) {
  std::vector<std::string> lines;
  std::size_t a = 0;
  while (a < s.size()) {
    const std::size_t b = s.find('\n', a);
    lines.push_back(s.substr(a, b == std::string::npos ? std::string::npos : b - a + 1));
    a = b == std::string::npos ? s.size() : b + 1;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l;
  return s;
}

std::string Damaged(const std::string& sample, Random* r) {
  static const char* const kTokens[] = {"1e308", "-1e308", "nan", "inf", "-999999999",
                                        "999999999", "0", "-1", "x", "«", "»", "{", "}",
                                        "0x7fffffff", "#SHOWGRAFIC", "#END_OF_TEXT"};
  std::string s = sample;
  const int changes = 1 + static_cast<int>(r->Below(4));
  for (int k = 0; k < changes; ++k) {
    std::vector<std::string> lines = Lines_Of(s);
    if (lines.empty()) break;
    switch (r->Below(7)) {
      case 0:  // a byte changed
        if (!s.empty()) s[r->Below(s.size())] = static_cast<char>(r->Next());
        continue;
      case 1:  // a line lost
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(r->Below(lines.size())));
        break;
      case 2: {  // a line doubled
        const std::size_t i = r->Below(lines.size());
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
        break;
      }
      case 3:  // two lines swapped
        std::swap(lines[r->Below(lines.size())], lines[r->Below(lines.size())]);
        break;
      case 4: {  // a word replaced by a bad number or a marker
        std::string& line = lines[r->Below(lines.size())];
        const std::size_t at = line.find(' ', r->Below(line.size() + 1));
        if (at != std::string::npos)
          line = line.substr(0, at + 1) + kTokens[r->Below(sizeof kTokens / sizeof kTokens[0])] +
                 line.substr(std::min(line.size(), line.find(' ', at + 1)));
        break;
      }
      case 5:  // cut short
        s.resize(r->Below(s.size()));
        continue;
      default:  // bytes of another line thrown in
        lines[r->Below(lines.size())].insert(0, lines[r->Below(lines.size())]);
        break;
    }
    s = Joined(lines);
  }
  return s;
}

}  // namespace

TEST(ViewerFuzz, DamagedPrintListsNeverCrashTheViewer) {
  TempDir dir;
  Make_Program_Folder(dir);
  ScopedEnv exec("EXEC", dir.path().c_str());
  Warnings().clear();
  OLIView_Set_Warning_Sink(Collect_Warning);
  {  // the sample itself: only its missing drawing and pictures are named
    OLIViewDoc doc;
    OLIView_Read_Buffer(kSample.data(), kSample.size(), "muster.OLI", &doc);
    OLIViewResult result;
    OLIView_Lay_Out(&doc, &result);
    EXPECT_EQ(result.pages, 2);
    EXPECT_EQ(doc.warnings, 3);  // Fehlt.ocm, the empty BMP, the missing picture
  }
  Random random = {0x9E3779B97F4A7C15ull};
  int warned = 0;
  for (int round = 0; round < 400; ++round) {
    const std::string bytes = Damaged(kSample, &random);
    SCOPED_TRACE(round);
    OLIViewDoc doc;
    doc.folder = dir.path();
    ASSERT_EQ(OLIView_Read_Buffer(bytes.data(), bytes.size(), "kaputt.OLI", &doc), 1);
    OLIViewResult result;
    if (round % 25 == 0) {
      EXPECT_EQ(OLIView_Write_PDF(&doc, dir.File("kaputt.pdf").c_str(), &result), 1);
      EXPECT_EQ(OLIView_Write_PNG(&doc, dir.File("seiten").c_str(), 12, &result), 1);
    } else {
      OLIView_Lay_Out(&doc, &result);
    }
    EXPECT_GE(result.pages, 1);
    EXPECT_LE(result.pages, 8);
    warned += doc.warnings > 3;
  }
  OLIView_Set_Warning_Sink(nullptr);
  EXPECT_GT(warned, 100);  // damages that break the format are noticed and said
}
