// The results page: the rows of the load combinations with their failure
// modes and their places worked out by hand, the maximum in green or red,
// the red verdict against the tolerance, no failure modes from ten
// combinations on, and the one button on the first governing or failed
// combination.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "app/shell_pages.h"
#include "host/cp850.h"
#include "itools/feedback.h"
#include "nad/nad_active.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "widgets/sketchpal.h"
#include "widgets/widgettest.h"

namespace {

const char* const kVerdict = "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"_cp;

struct Text {
  int x, y;
  std::string text;
  int style, colour;  // style 1: the heading's bold font
  bool operator==(const Text&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Text& t) {
  return out << "(" << t.x << ", " << t.y << ", \"" << t.text << "\", " << t.style << ", " << t.colour
              << ")";
}

class ResultsPage : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Init_Sketch_Palette();
    Restart_Shell_Pages();
    slot = Open_Area();
    Joint_Data = JointRecord{};
    Joint_Data.geometry.braceCount = 1;
    Joint_Data.checkJoint = 1;  // as a new joint has it
    // Every check on, so that a proof provided names none left out.
    Joint_Data.checkWelds = Joint_Data.checkSections = 1;
  }
  void TearDown() override {
    Joint_Data = JointRecord{};  // the rows are the fixture's
    Restart_Shell_Pages();
    ViewAreaTest::TearDown();
  }

  // n combinations with the total utilisations given; the maximum is the
  // largest of them.
  void Combinations(const std::vector<double>& totals, double maximum) {
    rows.assign(totals.size(), JointResultRecord{});
    for (size_t i = 0; i < totals.size(); ++i) rows[i].value[RESULT_U_TOTAL] = totals[i];
    Joint_Data.results = rows.data();
    Joint_Data.resultCount = static_cast<int>(rows.size());
    Joint_Data.maxUtilisation = maximum;
  }
  void Build() {
    Clear_View_Area(slot);
    Build_Results_Page(slot, 0, 0, 1279, 1023);
  }
  std::vector<Text> Texts() {
    std::vector<Text> out;
    for (const ViewAreaItem* it : Area_Items(slot, VA_TEXT))
      if (std::string(it->text) != "xxxxxxxxxxxx")  // the red bar's own text
        out.push_back({it->x0, it->y0, it->text, it->x1, it->colour});
    return out;
  }
  // The red verdict lines under the table of two combinations without a
  // failure mode (bottom rule at 120), each 20 pixels below the one before.
  void Expect_Verdict_Lines(const std::vector<std::string>& verdicts, const char* what) {
    std::vector<std::string> red_lines;
    std::vector<int> ys;
    for (const Text& t : Texts())
      if (t.x == 120 && t.colour == Sketch_Palette.red) red_lines.push_back(t.text), ys.push_back(t.y);
    EXPECT_EQ(red_lines, verdicts) << what;
    for (size_t k = 0; k < ys.size(); ++k) EXPECT_EQ(ys[k], 80 + 20 + 20 + 70 + 20 * int(k)) << what;
  }
  // The left end of a text whose right end is at x.
  int Left_Of(int x, const char* text, int font) {
    const int scratch = Reserve_View_Area_Slot();
    Add_Text_Item_to_Area(scratch, x, 0, text, font, 0, 1);
    const int left = View_Area_Record(scratch)->last->x0;
    Delete_View_Area(scratch);
    return left;
  }
  // The width of a text as drawn (bold: its copy 1 px to the right).
  static int Width(const char* text, int font) {
    const int face = font & ~VA_FONT_BOLD;
    return Get_Text_Pixel_Width_In_Font(text, face) + (font & VA_FONT_BOLD ? 1 : 0);
  }
  // The maximum in the head: at 755, or a blank's width behind the end of
  // "maximale Ausnutzung" (from 620) where that end reaches further.
  static int Head_Value_X() {
    const int font = Sketch_Palette.normal_font_bold;
    return std::max(755, 620 + Width("maximale Ausnutzung", font) + Width(" ", font & ~VA_FONT_BOLD));
  }
  // The black lines: the page's rules (the bars draw in greys and greens).
  std::vector<std::tuple<int, int, int, int>> Rules() {
    std::vector<std::tuple<int, int, int, int>> out;
    for (const ViewAreaItem* it : Area_Items(slot, VA_LINE))
      if (it->colour == Sketch_Palette.black) out.emplace_back(it->x0, it->y0, it->x1, it->y1);
    return out;
  }
  bool Shows(const std::string& text) { return Area_Text(slot, text) != nullptr; }
  const ViewAreaItem* Button_Label() {
    for (const char* label : {"maßgeb. Lk anzeigen"_cp, "Fehler, Lk anzeigen"})
      if (const ViewAreaItem* it = Area_Text(slot, label)) return it;
    return nullptr;
  }

  std::vector<JointResultRecord> rows;
  int slot = -1;
  ScopedEnv exec{"EXEC", HP_EXEC_DIR};
};

}  // namespace

TEST_F(ResultsPage, RowsOfCombinationsAndFailureModesStandWhereWorkedOut) {
  // Combination 1: 50 % in total, chord shear 30 %, punching of brace 1 not
  // determinable (-1), every other mode 0; combination 2 governs with 80 %.
  Combinations({0.5, 0.8}, 0.8);
  rows[0].value[RESULT_U_CHORD_SHEAR] = 0.3;
  rows[0].value[RESULT_U_PUNCHING] = -1;
  rows[0].value[RESULT_U_WELD + 1] = 0.9;  // brace 2 does not exist: no row
  Build();
  const SketchPalette& p = Sketch_Palette;
  const int bold = 1, normal = 0, black = p.black;
  // Row 1 at y 80; each failure mode 17 below the row before: 97, 114; row
  // 2 at 114 + 20 = 134; the bottom rule 20 below it (154), "Gesamt" 40
  // below it (174).
  const std::vector<Text> expected = {
      {620, 50, "maximale Ausnutzung", bold, black},
      {Head_Value_X(), 50, "80%", bold, p.green},
      {370, 50, "Ausnutzung", bold, black},
      {120, 80, "Lastkombination 1", bold, black},
      {Left_Of(392, "50%", p.normal_font_bold), 80, "50%", bold, black},  // ends at 392
      {130, 97, "Gurt: Schubversagen", normal, black},
      {Left_Of(392, "30%", p.normal_font), 97, "30%", normal, black},
      {130, 114, "Strebe 1: Durchstanzen", normal, black},  // no percentage of -1
      {120, 134, "Lastkombination 2", bold, black},
      {Left_Of(392, "80%", p.normal_font_bold), 134, "80%", bold, black},
      {555, 134, "maßgeb. Lk anzeigen"_cp, normal, black},
      {120, 174, "Gesamt", bold, black},
      {Left_Of(392, "80%", p.normal_font_bold), 174, "80%", bold, black},
  };
  EXPECT_EQ(Texts(), expected);
  const std::vector<std::tuple<int, int, int, int>> rules = {
      {120, 60, 570, 60},   {347, 35, 347, 60},   {347, 60, 347, 80},  {347, 77, 347, 97},
      {347, 94, 347, 114},  {347, 114, 347, 134}, {347, 129, 347, 154}, {120, 154, 570, 154},
      {347, 149, 347, 174},
  };
  EXPECT_EQ(Rules(), rules);
  // The button's pale yellow box around row 2.
  int boxes = 0;
  for (const ViewAreaItem* it : Area_Items(slot, VA_RECTANGLE))
    if (it->colour == p.light_yellow) {
      ++boxes;
      EXPECT_EQ(std::make_tuple(it->x0, it->y0, it->x1, it->y1), std::make_tuple(525, 118, 680, 141));
    }
  EXPECT_EQ(boxes, 1);
}

TEST_F(ResultsPage, TheMaximumIsGreenUpToOneAndTheVerdictHoldsTheTolerance) {
  const SketchPalette& p = Sketch_Palette;
  const struct {
    double maximum, tolerance;
    int head_colour;
    bool verdict;
  } cases[] = {
      {1.0, 0.0, p.green, false},   // exactly 1: "100%" in green
      // judged as the print list shows it: 1.0004 shows 1.000, 1.0006 1.001
      {1.0004, 0.0, p.green, false},
      {1.0006, 0.0, p.red, true},
      {1.004, 0.5, p.red, false},   // above 1 but within 1.005
      {1.004, 0.0, p.red, true},
      {1.006, 0.5, p.red, true},
      // the tolerance is judged on the value shown: 1.0298 and 1.0300 both
      // show 1.030, within 1 + 3/100; 1.0305 shows 1.031
      {1.0298, 3.0, p.red, false},
      {1.0300, 3.0, p.red, false},
      {1.0305, 3.0, p.red, true},
      {0.2, 0.0, p.green, false},
  };
  for (const auto& c : cases) {
    Combinations({c.maximum}, c.maximum);
    Joint_Data.print.tolerance = c.tolerance;
    Build();
    const std::vector<Text> texts = Texts();
    ASSERT_GE(texts.size(), 2u);
    char percent[16];
    std::snprintf(percent, sizeof percent, "%.0f%%", c.maximum * 100);
    EXPECT_EQ(texts[1], (Text{Head_Value_X(), 50, percent, 1, c.head_colour})) << c.maximum;
    const ViewAreaItem* verdict = Area_Text(slot, kVerdict);
    EXPECT_EQ(verdict != nullptr, c.verdict) << c.maximum << " " << c.tolerance;
    if (verdict) {
      // Bottom rule at 80 + 20: the verdict 70 below it, red.
      EXPECT_EQ(verdict->x0, 120);
      EXPECT_EQ(verdict->y0, 170);
      EXPECT_EQ(verdict->colour, p.red);
    }
  }
}

TEST_F(ResultsPage, AMaximumNotComputedOrAFailedInputShowsXAndTheVerdict) {
  const SketchPalette& p = Sketch_Palette;
  const struct {
    int combinations;
    double maximum;
    int failed;
  } cases[] = {
      {0, -1.0, 0},             // no combination, nothing computed
      {1, -1.0, 0},
      {1, 0.3, 1},              // the input was refused
      {1, std::nan(""), 0},     // never a percentage of a value that is no number
  };
  for (const auto& c : cases) {
    Combinations(std::vector<double>(static_cast<size_t>(c.combinations), 0.3), c.maximum);
    Joint_Data.failed = c.failed;
    Build();
    const ViewAreaItem* head = Area_Text(slot, "XXXXXX");
    ASSERT_NE(head, nullptr) << c.maximum;
    EXPECT_EQ(head->x0, Head_Value_X());
    EXPECT_EQ(head->colour, p.red);
    EXPECT_TRUE(Shows(kVerdict)) << c.maximum;
    EXPECT_TRUE(Shows("Gesamt"));
  }
  // Without a combination: the bottom rule at 80, "Gesamt" at 100 with its
  // line from 75, the verdict at 150.
  Combinations({}, -1.0);
  Build();
  EXPECT_EQ(Area_Text(slot, "Gesamt")->y0, 100);
  EXPECT_EQ(Area_Text(slot, kVerdict)->y0, 150);
  EXPECT_EQ(Rules(), (std::vector<std::tuple<int, int, int, int>>{
                         {120, 60, 570, 60}, {347, 35, 347, 60}, {120, 80, 570, 80}, {347, 75, 347, 100}}));
  EXPECT_EQ(Area_Text(slot, "Lastkombination 1"), nullptr);
}

TEST_F(ResultsPage, FromTenCombinationsOnNoFailureModeIsListed) {
  for (int n : {9, 10, 11}) {
    Combinations(std::vector<double>(static_cast<size_t>(n), 0.4), 0.4);
    for (JointResultRecord& r : rows) r.value[RESULT_U_CHORD_SHEAR] = 0.4;
    Build();
    int modes = 0, combinations = 0;
    for (const Text& t : Texts()) {
      modes += t.text == "Gurt: Schubversagen";
      combinations += t.text.rfind("Lastkombination ", 0) == 0;
    }
    EXPECT_EQ(combinations, n);
    EXPECT_EQ(modes, n < 10 ? n : 0) << n;
    // Rows 20 apart, or 37 with one mode row: the last at 80 + (n - 1) * step.
    const int step = n < 10 ? 37 : 20;
    char last[32];
    std::snprintf(last, sizeof last, "Lastkombination %d", n);
    EXPECT_EQ(Area_Text(slot, last)->y0, 80 + (n - 1) * step) << n;
  }
}

TEST_F(ResultsPage, EveryFailureModeOfTheChordTheBracesAndTheJointHasItsRow) {
  Combinations({0.9}, 0.9);
  Joint_Data.geometry.braceCount = 2;
  JointResultRecord& r = rows[0];
  for (int f : {RESULT_U_CHORD_SHEAR, RESULT_U_CHORD, RESULT_U_CHORD_WELD, RESULT_U_CHORD_SECTION, RESULT_U_JOINT})
    r.value[f] = 0.5;
  for (int f : {RESULT_U_CHORD_FACE, RESULT_U_PUNCHING, RESULT_U_BRACE, RESULT_U_SIDE_WALL, RESULT_U_STIFFENERS,
                RESULT_U_WELD, RESULT_U_SECTION})
    r.value[f + 1] = 0.5;  // brace 2
  r.value[RESULT_U_BRACE] = 0.011;   // brace 1: just above 0.01
  r.value[RESULT_U_PUNCHING] = 0.01; // not above: no row
  Build();
  std::vector<std::string> labels;
  for (const Text& t : Texts())
    if (t.x == 130) labels.push_back(t.text);
  const std::vector<std::string> expected = {
      "Gurt: Schubversagen", "Gurt: Querschnittsfließen"_cp, "Gurt: Schweißnahtnachweis"_cp,
      "Gurt: Querschnittsnachweis", "Strebe 1: Strebenversagen", "Strebe 2: Flanschversagen",
      "Strebe 2: Durchstanzen", "Strebe 2: Strebenversagen", "Strebe 2: Schubversagen",
      "Strebe 2: Stegsteifen", "Strebe 2: Schweißnahtnachweis"_cp, "Strebe 2: Querschnittsnachweis",
      "spezielle Anschlüsse"_cp,
  };
  EXPECT_EQ(labels, expected);
  Joint_Data.geometry.spatial = 1;
  Build();
  EXPECT_TRUE(Shows("räumlicher K-Knoten"_cp));
  EXPECT_FALSE(Shows("spezielle Anschlüsse"_cp));
}

// An I-section chord's web yielding stands in the chord-face field: its
// row names it as the print list does, not as a face failure, and the
// label ends before the column line.
TEST_F(ResultsPage, AnIChordsWebYieldingRowIsNamedByWhatWasChecked) {
  Combinations({0.5}, 0.5);
  rows[0].value[RESULT_U_CHORD_FACE] = 0.5;
  Joint_Data.geometry.chordKind = MEMBER_IH;
  Build();
  const char* const web = "Strebe 1: Fließen des Gurtstegs"_cp;
  ASSERT_TRUE(Shows(web));
  EXPECT_FALSE(Shows("Strebe 1: Flanschversagen"));
  EXPECT_LT(130 + Width(web, Sketch_Palette.normal_font), 347);
  Joint_Data.geometry.chordKind = MEMBER_CHS;
  Build();
  EXPECT_TRUE(Shows("Strebe 1: Flanschversagen"));
  EXPECT_FALSE(Shows(web));
}

// The button opens the combination the final result of the print list
// names and prints in detail: the largest utilisation computed when it
// fails beyond the tolerance, else the first combination whose joint
// rotation failed, else the largest utilisation computed (also one that a
// combination not determinable computed: its button says "Fehler"), and
// the governing combination when none was computed.  Ten rows each, so
// that no failure mode moves them: row k at y = 80 + 20·(k - 1).
TEST_F(ResultsPage, TheButtonSitsOnTheCombinationTheFinalResultPrintsInDetail) {
  const char* const governing = "maßgeb. Lk anzeigen"_cp;
  const char* const failed = "Fehler, Lk anzeigen";
  const struct {
    const char* what;
    std::vector<double> totals;  // padded with 0.1 to ten rows
    int rotation_failed;         // 1-based, 0 none
    double chord_face_2;         // computed in combination 2
    int governing_case;          // as the proof leaves it
    const char* label;
    int y;
  } cases[] = {
      {"the first of two equal largest", {0.3, 0.7, 0.7, 0.2}, 0, 0, 2, governing, 100},
      {"the largest beside one not determinable", {0.3, -1.0, 0.7, 0.2}, 0, 0, 2, governing, 120},
      {"the largest before one not determinable", {0.3, 0.7, -1.0, 0.2}, 0, 0, 3, governing, 100},
      {"the largest in the last row", {0.3, 0.5, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.70005}, 0, 0, 10, governing,
       260},
      // Lk 2's weld is weaker than its joint: the proof fails there, not in
      // Lk 1 of the larger 0.8.
      {"a failed joint rotation", {0.8, 0.5}, 2, 0, 1, governing, 100},
      {"a maximum above 1 before a failed rotation", {1.2, 0.5}, 2, 0, 1, governing, 80},
      {"the largest computed in a combination not determinable", {0.5, -1.0, 0.9}, 0, 1.2, 2, failed, 100},
      {"none computed: the governing one", std::vector<double>(10, -1.0), 0, 0, 1, failed, 80},
  };
  for (const auto& c : cases) {
    std::vector<double> totals = c.totals;
    totals.resize(10, 0.1);
    Combinations(totals, *std::max_element(totals.begin(), totals.end()));
    if (c.rotation_failed) rows[c.rotation_failed - 1].rotationOk = -1;
    rows[1].value[RESULT_U_CHORD_FACE] = rows[1].value[RESULT_U_BRACE_TOTAL] = c.chord_face_2;
    Joint_Data.governingCase = c.governing_case;
    Build();
    int labels = 0;
    for (const Text& t : Texts()) labels += t.x == 555;
    EXPECT_EQ(labels, 1) << c.what;
    const ViewAreaItem* label = Button_Label();
    ASSERT_NE(label, nullptr) << c.what;
    EXPECT_STREQ(label->text, c.label) << c.what;
    EXPECT_EQ(label->y0, c.y) << c.what;
    EXPECT_EQ(Area_Items(slot, VA_HOT_SPOT).size(), 1u) << c.what;
  }
}

// The red line under the table is the verdict of the final result: a proof
// whose only fault is a broken range of validity (ranges not enforced)
// fails for that range, one whose weld is weaker than its joint, whose
// combination could not be determined or whose maximum exceeds 1 beyond
// the tolerance fails its capacity, and a proof provided has none.  Each
// record as the proof leaves it: failed set where a check failed.
TEST_F(ResultsPage, TheVerdictUnderTheTableIsTheFinalResults) {
  const char* const outside = "Gültigkeitsbereich der Tabelle nicht eingehalten (s. Druckliste) !!"_cp;
  const struct {
    const char* what;
    std::vector<double> totals;
    double maximum;
    int outside_case, rotation_failed;  // 1-based, 0 none
    double tolerance;
    const char* verdict;  // null: none
  } cases[] = {
      {"a range broken, the numbers within 1", {0.5, 0.9}, 0.9, 1, 0, 0, outside},
      {"a range broken, the maximum tolerated", {1.004, 0.5}, 1.004, 2, 0, 0.5, outside},
      {"a range broken and a failed rotation", {0.5, 0.9}, 0.9, 1, 2, 0, kVerdict},
      {"a failed rotation", {0.5, 0.9}, 0.9, 0, 1, 0, kVerdict},
      {"a range broken and a maximum above 1", {1.2, 0.5}, 1.2, 2, 0, 0, kVerdict},
      {"a range broken and a combination not determinable", {0.5, -1.0}, -1.0, 1, 0, 0, kVerdict},
      {"nothing failed", {0.5, 0.994}, 0.994, 0, 0, 0, nullptr},
  };
  for (const auto& c : cases) {
    Combinations(c.totals, c.maximum);
    if (c.outside_case) rows[c.outside_case - 1].validityViolated = 1;
    if (c.rotation_failed) rows[c.rotation_failed - 1].rotationOk = -1;
    Joint_Data.failed = c.rotation_failed || c.maximum < 0;
    Joint_Data.print.tolerance = c.tolerance;
    Build();
    std::vector<std::string> red_lines;
    for (const Text& t : Texts())
      if (t.x == 120 && t.colour == Sketch_Palette.red) red_lines.push_back(t.text);
    EXPECT_EQ(red_lines, c.verdict ? std::vector<std::string>{c.verdict} : std::vector<std::string>{}) << c.what;
    if (const ViewAreaItem* line = c.verdict ? Area_Text(slot, c.verdict) : nullptr) {
      EXPECT_EQ(line->y0, 80 + 20 + 20 + 70) << c.what;  // two rows, no failure mode: bottom rule at 120
    }
  }
}

// A joint whose ranges alone were checked ("NUR Gültigkeitsbereich der
// Tabellen überprüfen") showed its maximum as a joint proved, and under a
// failed one only its failure.  It says that the joint's resistance was not
// proved, 20 pixels below the verdict of what failed, or in its place; so
// does a joint whose check is off, with that reason.
TEST_F(ResultsPage, AJointWhoseResistancesWereNotCheckedSaysItsResistanceIsNotProved) {
  const char* const outside = "Gültigkeitsbereich der Tabelle nicht eingehalten (s. Druckliste) !!"_cp;
  const char* const not_proved =
      "Anschlusstragfähigkeit nicht nachgewiesen (NUR Gültigkeitsbereich der Tabellen überprüft) "
      "(s. Druckliste) !!"_cp;
  const char* const joint_off = "Anschlusstragfähigkeit nicht nachgewiesen (Knotennachweis ausgeschaltet) "
                                "(s. Druckliste) !!"_cp;
  const struct {
    const char* what;
    std::vector<double> totals;
    int outside_case, check_joint;
    std::vector<std::string> verdicts;
  } cases[] = {
      {"nothing failed", {0.5, 0.9}, 0, 1, {not_proved}},
      {"a range broken", {0.5, 0.9}, 2, 1, {outside, not_proved}},
      {"a maximum above 1", {1.2, 0.5}, 0, 1, {kVerdict, not_proved}},
      {"the joint not checked at all", {0.5, 0.9}, 0, 0, {joint_off}},
      {"the joint not checked, a range broken", {0.5, 0.9}, 1, 0, {outside, joint_off}},
  };
  for (const auto& c : cases) {
    Combinations(c.totals, std::max(c.totals[0], c.totals[1]));
    if (c.outside_case) rows[c.outside_case - 1].validityViolated = 1;
    Joint_Data.checkJoint = c.check_joint;
    Joint_Data.validityOnly = 1;
    Build();
    Expect_Verdict_Lines(c.verdicts, c.what);
  }
}

// A proof computed with "Deutschland" in place of an annex that the data
// file names but that is not installed showed its maximum as a joint
// proved, and its final result said "Nachweis erbracht".  It says that the
// proof was not made to the annex asked for, below whatever else failed
// or was not checked; a joint whose annex was found says nothing of it.
TEST_F(ResultsPage, AProofWithGermanyInPlaceOfTheAnnexAskedForSaysItWasNotMadeToThatAnnex) {
  const char* const replaced =
      "Nachweis nach NA «Atlantis» nicht geführt (nicht gefunden; gerechnet mit NA «Deutschland») !!"_cp;
  const char* const joint_off = "Anschlusstragfähigkeit nicht nachgewiesen (Knotennachweis ausgeschaltet) "
                                "(s. Druckliste) !!"_cp;
  const struct {
    const char* what;
    const char* annex;
    std::vector<double> totals;
    int check_joint;
    std::vector<std::string> verdicts;
  } cases[] = {
      {"nothing else failed", "Atlantis", {0.5, 0.9}, 1, {replaced}},
      {"a maximum above 1", "Atlantis", {1.2, 0.5}, 1, {kVerdict, replaced}},
      {"the joint not checked", "Atlantis", {0.5, 0.9}, 0, {joint_off, replaced}},
      {"the annex found", "EC-Standardparameter", {0.5, 0.9}, 1, {}},
  };
  for (const auto& c : cases) {
    Activate_NAD_by_Name(c.annex);
    Combinations(c.totals, std::max(c.totals[0], c.totals[1]));
    Joint_Data.checkJoint = c.check_joint;
    Build();
    Expect_Verdict_Lines(c.verdicts, c.what);
  }
  Restart_Active_NAD();
}

// The maximum in the head is green as the "ok" of the final result's
// maximum: only where the proof is provided.  It was green above a red
// verdict: a joint whose ranges alone were checked (its sections at 90 %),
// a range broken.  Where no check that takes
// a load was made (the ranges alone, the sections off) it says "nicht
// ermittelt", as the final result does, in place of a green 0 %.  A proof
// provided without its welds or cross sections names them where a red
// verdict would stand, in black, as the final result's verdict says it;
// one that fails names none.
TEST_F(ResultsPage, TheMaximumIsGreenOnlyWhereTheProofIsProvidedAndTheVerdictNamesWhatItCovers) {
  const SketchPalette& p = Sketch_Palette;
  const char* const not_proved =
      "Anschlusstragfähigkeit nicht nachgewiesen (NUR Gültigkeitsbereich der Tabellen überprüft) "
      "(s. Druckliste) !!"_cp;
  const char* const outside = "Gültigkeitsbereich der Tabelle nicht eingehalten (s. Druckliste) !!"_cp;
  const struct {
    const char* what;
    std::vector<double> totals;
    int validity_only, outside_case, welds, sections;
    Text head;
    std::vector<Text> verdicts;  // the lines under the table, from y 190 on (two rows: bottom rule at 120)
  } cases[] = {
      {"provided", {0.5, 0.9}, 0, 0, 1, 1, {0, 50, "90%", 1, p.green}, {}},
      {"the ranges alone, the sections at 90 %", {0.5, 0.9}, 1, 0, 1, 1, {0, 50, "90%", 1, p.black},
       {{120, 190, not_proved, 1, p.red}}},
      {"a range broken", {0.5, 0.9}, 0, 1, 1, 1, {0, 50, "90%", 1, p.black}, {{120, 190, outside, 1, p.red}}},
      {"above 1", {0.5, 1.2}, 0, 0, 0, 1, {0, 50, "120%", 1, p.red}, {{120, 190, kVerdict, 1, p.red}}},
      {"the ranges alone, nothing else", {0.0, 0.0}, 1, 0, 0, 0, {0, 50, "nicht ermittelt", 1, p.black},
       {{120, 190, not_proved, 1, p.red}}},
      {"provided, the welds off", {0.5, 0.9}, 0, 0, 0, 1, {0, 50, "90%", 1, p.green},
       {{120, 190, "Nachweis erbracht (ohne Schweißnahtnachweis)"_cp, 1, p.black}}},
      {"provided, the sections off", {0.5, 0.9}, 0, 0, 1, 0, {0, 50, "90%", 1, p.green},
       {{120, 190, "Nachweis erbracht (ohne Querschnittsnachweise)", 1, p.black}}},
      {"provided, both off", {0.5, 0.9}, 0, 0, 0, 0, {0, 50, "90%", 1, p.green},
       {{120, 190, "Nachweis erbracht (ohne Schweißnaht- und Querschnittsnachweise)"_cp, 1, p.black}}},
  };
  for (const auto& c : cases) {
    Combinations(c.totals, std::max(c.totals[0], c.totals[1]));
    if (c.outside_case) rows[c.outside_case - 1].validityViolated = 1;
    Joint_Data.validityOnly = c.validity_only;
    Joint_Data.checkWelds = c.welds;
    Joint_Data.checkSections = c.sections;
    Build();
    const std::vector<Text> texts = Texts();
    ASSERT_GE(texts.size(), 2u) << c.what;
    Text head = c.head;
    head.x = Head_Value_X();
    EXPECT_EQ(texts[1], head) << c.what;
    std::vector<Text> verdicts;
    for (const Text& t : texts)
      if (t.x == 120 && t.y >= 190) verdicts.push_back(t);
    EXPECT_EQ(verdicts, c.verdicts) << c.what;
  }
}

namespace {

// The head's label and its value are two texts: the value stands where the
// label has ended and a blank follows, not on the label's last letter.
TEST_F(ResultsPage, TheHeadKeepsABlankBetweenItsLabelAndTheMaximum) {
  const int font = Sketch_Palette.normal_font_bold;
  for (double maximum : {1.05, -1.0}) {
    Combinations({maximum}, maximum);
    Build();
    const std::vector<Text> texts = Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "maximale Ausnutzung");
    const int label_end = texts[0].x + Width(texts[0].text.c_str(), font);
    EXPECT_GE(texts[1].x - label_end, Width(" ", font & ~VA_FONT_BOLD)) << texts[1].text;
    EXPECT_EQ(texts[1].x, Head_Value_X());
  }
}

// Each combination is named as in the load table, blanks around it
// dropped; a row without a name keeps "Lastkombination k"; a name too long
// for the column ends in "..." before the column line at 347.
TEST_F(ResultsPage, CombinationsShowTheNamesGivenInTheLoadTable) {
  std::vector<LoadCaseRow> loads(4);
  std::snprintf(loads[0].name, sizeof loads[0].name, "  Wind links   ");
  std::snprintf(loads[1].name, sizeof loads[1].name, " ");
  std::snprintf(loads[2].name, sizeof loads[2].name, "%s", "Eigengewicht + Schnee + Wind von rechts, Lk");
  loads[3].name[0] = 0;
  Joint_Data.loads = loads.data();
  Joint_Data.loadCount = 4;
  Combinations({0.5, 0.6, 0.7, 0.4}, 0.7);
  Build();
  std::vector<Text> labels;
  for (const Text& t : Texts())
    if (t.x == 120 && t.text != "Gesamt") labels.push_back(t);
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[0].text, "Wind links");
  EXPECT_EQ(labels[1].text, "Lastkombination 2");
  EXPECT_EQ(labels[3].text, "Lastkombination 4");
  const std::string cut = labels[2].text;
  ASSERT_GT(cut.size(), 3u);
  EXPECT_EQ(cut.substr(cut.size() - 3), "...");
  EXPECT_EQ(std::string(loads[2].name).rfind(cut.substr(0, cut.size() - 3), 0), 0u);  // its beginning
  const int font = Sketch_Palette.normal_font_bold;
  EXPECT_LT(120 + Width(cut.c_str(), font), 347);
  // One letter more would not have fitted with the blank before the line.
  const std::string longer = std::string(loads[2].name).substr(0, cut.size() - 2) + "...";
  EXPECT_GT(120 + Width(longer.c_str(), font) + Width(" ", font & ~VA_FONT_BOLD), 347 - 6);
  Joint_Data.loads = nullptr;  // the rows are the test's
  Joint_Data.loadCount = 0;
}

}  // namespace
