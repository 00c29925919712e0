// The cross-section check of an I-section chord as it stands on paper:
// every line the check writes stays one line of the page, and the values
// stand right beside their labels ("Hauptbieg.:", "c/t-Verhältnis:",
// "Nachweis:", the points of the elastic account) in the normal column,
// not pushed into a right-hand column where they wrap.  Both section
// methods, at the standard and the detailed level, with all forces of the
// chord, so that every line kind of the account is there, a chord in
// tension whose flange only the plastic distribution compresses, whose
// class lines name the distribution that leaves it in tension, and a chord
// of class 3 under the plastic method, whose total names the ratio against
// class 3 that counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/oliview_read.h"
#include "host/oliview_render.h"
#include "host/oliview_table.h"
#include "joint_lines.h"
#include "oliview/oliview_testutil.h"
#include "stahl_ec3/hohlprofil/member_sections.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace section_check_layout_test {

namespace {

const double kPointsPerCm = 72 / 2.54;

// The text lines of a print list of paragraphs alone that show
// something: its text lines begin with a blank, its format lines and
// block keywords do not.
int Written_Lines(const std::string& list) {
  int lines = 0;
  for (size_t start = 0; start < list.size();) {
    size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    const std::string line = list.substr(start, end - start);
    if (line.size() > 1 && line[0] == ' ' && line.find_first_not_of(' ') != std::string::npos) ++lines;
    start = end + 1;
  }
  return lines;
}

// The words of the body (below the page head) in rows: a word starts a new
// row when its top lies more than half a line below the top of the word
// above it (indices and exponents stay in their row, also in a row that
// holds both: a raised dot and an index lie more than half a line apart).
std::vector<std::vector<Word>> Rows(std::vector<Word> words) {
  const double body_top = OLIV_BODY_TOP * kPointsPerCm;
  words.erase(std::remove_if(words.begin(), words.end(), [&](const Word& w) { return w.y0 < body_top; }),
              words.end());
  std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.y0 < b.y0; });
  std::vector<std::vector<Word>> rows;
  for (const Word& w : words) {
    if (rows.empty() || w.y0 > rows.back().back().y0 + 5.0) rows.emplace_back();
    rows.back().push_back(w);
  }
  for (auto& row : rows)
    std::sort(row.begin(), row.end(), [](const Word& a, const Word& b) { return a.x0 < b.x0; });
  return rows;
}

std::string Row_Text(const std::vector<Word>& row) {
  std::string text;
  for (const Word& w : row) text += (text.empty() ? "" : " ") + w.text;
  return text;
}

class SectionCheckLayout : public JointTest {
 protected:
  // Welded I 300 × 300 (web 10, flanges 15) of S235 as the chord of a T
  // joint; at both ends N0 = -1000 kN, M0 = 150 kNm, V0 = 150 kN, or in
  // tension N0 = +1500 kN, M0 = 150 kNm: A = 11 700 mm², the plastic
  // distribution compresses (11 700 − 1 500 000/235)/2 = 2658.5 mm², 8.86
  // mm of a flange (c/t = 145/15 = 9.67: class 2), the elastic one nothing
  // (σ = 128.21 − 150·10⁶/1 328 850 = 15.33 N/mm²).  With flanges of 13 mm
  // (c/t = 145/13 = 11.15 > 10ε) the compressed one is of class 3.
  JointRecord I_Chord(int method, int level, bool tension = false, double t_f = 15) {
    JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_IH);
    j.factors.gM0 = 1.0;
    j.checkSections = 1;
    j.sectionMethod = method;
    j.print.resultMode = level;
    ProfileRecord chord = Parametric(PROFILE_I);
    chord.h = 300, chord.t_w = 10, chord.b_fo = chord.b_fu = 300, chord.t_fo = chord.t_fu = t_f;
    j.geometry.chord = Computed(chord);
    j.geometry.braces[0].profile = Computed(Box(120, 120, 6));
    LoadCaseRow& l = j.loads[0];
    l.N0l = l.N0r = tension ? 1500e3 : -1000e3;
    l.M0l = l.M0r = 150e6;
    l.V0l = l.V0r = tension ? 0.0 : 150e3;
    Form_Node(j);
    return j;
  }
};

}  // namespace

TEST_F(SectionCheckLayout, EveryLineOfTheChecksAccountIsOneLineBesideItsLabel) {
  if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils missing";
  const struct {
    const char* what;
    int method, level;
    bool tension;
    double t_f;
  } cases[] = {{"plastic, standard", 2, 1, false, 15},    {"plastic, detailed", 2, 2, false, 15},
               {"elastic, standard", 0, 1, false, 15},    {"elastic, detailed", 0, 2, false, 15},
               {"in tension, standard", 2, 1, true, 15},  {"in tension, detailed", 2, 2, true, 15},
               {"of class 3", 2, 1, false, 13}};
  const double left = OLIV_TEXT_LEFT * kPointsPerCm;
  const double right = (OLIV_TEXT_LEFT + OLIV_TEXT_WIDTH) * kPointsPerCm;
  // The label column: the values begin at the stop 2.5 cm from the edge of
  // the paragraph, which the points of the elastic account indent further
  // (a stop that pushed them right stood at 8 or 10 cm).
  const double values_from_at_most = left + 3.5 * kPointsPerCm;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Test_Proof_Run.work = I_Chord(c.method, c.level, c.tension, c.t_f);
    const std::string list =
        Printed([&](OLIFile* f) { Check_Joint_Member_Sections(&Test_Proof_Run.work, 0, f, 1); });
    // Both ends of the chord, each with its account and its c/t lines; in
    // tension the class lines that name the elastic distribution, of class
    // 3 the total that names the ratio against class 3.
    ASSERT_NE(list.find("Schnitt rechts:"), std::string::npos);
    ASSERT_NE(list.find("c/t-Verh\x84ltnis"), std::string::npos);
    if (c.tension) {
      ASSERT_NE(list.find(", elastisch auf Zug"), std::string::npos);
    }
    if (c.t_f == 13) {
      ASSERT_NE(list.find("es z\x84hlt U\xCE\\c/t\xCEr bzgl. Q-Klasse 3 = "), std::string::npos);
    }
    ASSERT_EQ(list.find("#SHOWTABLE"), std::string::npos);
    ASSERT_EQ(list.find("#SHOWGRAFIC"), std::string::npos);

    TempDir dir;
    OLIViewDoc doc;
    ASSERT_EQ(OLIView_Read_Buffer(list.data(), list.size(), "Gurt.OLI", &doc), 1);
    OLIViewResult result;
    const std::string pdf = dir.File("Gurt.pdf");
    ASSERT_EQ(OLIView_Write_PDF(&doc, pdf.c_str(), &result), 1);
    ASSERT_EQ(result.pages, 1);
    const std::vector<std::vector<Word>> rows = Rows(Pdf_Words(pdf, 1, dir));
    EXPECT_EQ(static_cast<int>(rows.size()), Written_Lines(list));
    for (const auto& row : rows) {
      SCOPED_TRACE(Row_Text(row));
      // A row that begins with its label has its values beside it; a row
      // that goes on below a label has them at the stop.
      const bool labelled = row.front().x0 < left + 0.5 * kPointsPerCm;
      if (labelled && row.size() > 1) {
        EXPECT_LE(row[1].x0, values_from_at_most);
      } else {
        EXPECT_LE(row.front().x0, values_from_at_most);
      }
      EXPECT_LE(row.back().x1, right + 1);
    }
  }
}

}  // namespace section_check_layout_test
