// The joint proof from end to end: compute only, the print-out by result
// mode with its load combinations, final result, rules and the combination
// in detail, refused input, a joint without loads, the EC 3-1-8 advice
// printed once in the final result, and the plot file that cannot be
// written.
#include "stahl_ec3/hohlprofil/joint_proof.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/oliview_read.h"
#include "host/oliview_render.h"
#include "itools/oligraphic.h"
#include "joint_lines.h"
#include "joint_proof_fixture.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "jovlib/oliheading.h"
#include "nad/nad_active.h"
#include "oliview/oliview_testutil.h"
#include "stahl_ec3/weld.h"

// EN 1993-1-8 Table 7.2, chord face failure of a T joint, k_p = 1 (chord
// unloaded): β = 88.9/168.3 = 0.52822, γ = 168.3/(2·10) = 8.415,
// N1,Rd = k_p·f_y0·t0²/sin θ1·(2.8 + 14.2·β²)·γ^0.2/γM5
//       = 235·100·(2.8 + 14.2·0.27902)·8.415^0.2
//       = 23 500·6.76209·1.53113 = 243 310 N;  U = 100/243.31 = 0.4110.
// Punching shear: f_y0/√3·t0·π·d1·(1 + sin θ)/(2 sin² θ) = 135.68·10·279.29
// = 378 930 N, U = 0.264, does not govern.
TEST_F(JointProof, ComputingWithoutAPrintListFillsTheCallersResults) {
  result_ = Print_Joint_Proof(&joint_, nullptr);
  EXPECT_EQ(result_, JOINT_PROOF_DONE);
  ASSERT_EQ(joint_.resultCount, 1);
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_TOTAL], 0.4110, 0.4110 * 0.005);
  EXPECT_NEAR(joint_.maxUtilisation, 0.4110, 0.4110 * 0.005);
  EXPECT_EQ(joint_.governingCase, 1);
  EXPECT_EQ(joint_.failed, 0);
  EXPECT_EQ(joint_.results[0].rotationOk, 0);  // stays with the working copy
}

// The same joint with a chord moment of 9000 Nmm, 0.009 kNm, which shows
// as 0 and is computed as 0: U = 0.4110 as without it.
TEST_F(JointProof, AProofLeavesTheCallersLoadTableAsItWas) {
  joint_.loads[0].M0l = 9000;
  const LoadCaseRow* table = joint_.loads;
  result_ = Print_Joint_Proof(&joint_, nullptr);
  EXPECT_EQ(result_, JOINT_PROOF_DONE);
  EXPECT_EQ(joint_.loads, table);
  EXPECT_EQ(joint_.loads[0].M0l, 9000.0);
  EXPECT_EQ(joint_.loads[0].N1, -100e3);
  ASSERT_EQ(joint_.resultCount, 1);
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_TOTAL], 0.4110, 0.4110 * 0.005);
  EXPECT_EQ(Get_Chord_Design_Forces(&joint_.results[0].node).M, 0.0);
  EXPECT_EQ(joint_.governingCase, 1);
}

TEST_F(JointProof, AStandardPrintOutRunsFromTheTitleToTheRules) {
  const std::string p = Proof();
  const size_t title = p.find("Nachweis eines geschwei\xE1ten Hohlprofilknotens  \xCES");
  const size_t echo = p.find("Eingabeprotokoll");
  const size_t hints = p.find("\xCE_Hinweis");
  const size_t lk = p.find("\xCEtLk 1: ");  // the heading, not the forces' row
  const size_t final = p.find("Endergebnis");
  const size_t rules = p.find("Vorschriften");
  ASSERT_NE(title, std::string::npos) << p.substr(0, 400);
  ASSERT_NE(echo, std::string::npos);
  ASSERT_NE(hints, std::string::npos);
  ASSERT_NE(lk, std::string::npos);
  ASSERT_NE(final, std::string::npos);
  ASSERT_NE(rules, std::string::npos);
  EXPECT_LT(title, echo);
  EXPECT_LT(echo, hints);
  EXPECT_LT(hints, lk);
  EXPECT_LT(lk, final);
  EXPECT_LT(final, rules);
  // The combination's heading names it in grey.
  EXPECT_NE(p.find("Lk 1: \xCE{C 1 110 110 110}Eigengewicht"), std::string::npos)
      << p.substr(lk, 80);
  // A fully checked T joint (welds and sections on too) has one hint.
  joint_.checkWelds = joint_.checkSections = 1;
  EXPECT_TRUE(Has_Lines(Proof(), "\xCE_Hinweis\nGleichgewicht wird nicht kontrolliert.\n"));
  EXPECT_NE(Proof().find("Nachweis erbracht"), std::string::npos);
}

TEST_F(JointProof, AJointWithoutLoadsIsNotVerified) {
  joint_.loads[0].N1 = 0;
  const std::string p = Proof();
  EXPECT_TRUE(Has_Lines(p, "keine Belastung vorhanden  \x88  Nachweise werden nicht gef\x81hrt " +
                               kFailed + "\n"))
      << p;
  EXPECT_EQ(p.find("Vorschriften"), std::string::npos);
  EXPECT_EQ(p.find("Endergebnis"), std::string::npos);
  EXPECT_EQ(p.find("\xCEtLk 1"), std::string::npos);
  EXPECT_EQ(joint_.maxUtilisation, 0.0);
  EXPECT_EQ(joint_.failed, 0);
}

// The governing combination alone, after the references, named as such.
TEST_F(JointProof, TheGoverningCombinationFollowsTheRulesInDetail) {
  Resize_Load_Table(&joint_, 2);
  joint_.loads[0].N1 = -50e3;
  joint_.loads[1].N1 = -100e3;
  joint_.print.resultMode = PRINT_RESULTS_GOVERNING;
  joint_.print.detailedCase = 1;
  std::string p = Proof();
  const size_t rules = p.find("Vorschriften");
  const size_t detail = p.find("Lk 2 (ma\xE1gebend)");
  ASSERT_NE(rules, std::string::npos);
  ASSERT_NE(detail, std::string::npos) << p.substr(rules);
  EXPECT_LT(rules, detail);
  EXPECT_EQ(p.find("\xCEtLk 1"), std::string::npos);
  EXPECT_LT(p.find("Endergebnis"), rules);
  EXPECT_EQ(joint_.governingCase, 2);

  // The mode of the governing combination prints it also where the
  // settings name combination 1 (which the tabular mode prints), and its
  // heading says what it is: it said "Lk 2" alone.
  joint_.print.detailedCase = -1;
  p = Proof();
  EXPECT_NE(p.find("Lk 2 (ma\xE1gebend)"), std::string::npos) << p;
  EXPECT_EQ(p.find("\xCEtLk 1"), std::string::npos);

  // The tabular mode: the table, the final result, then combination 1 as asked.
  joint_.print.resultMode = PRINT_RESULTS_TABULAR;
  joint_.print.detailedCase = -1;
  p = Proof();
  ASSERT_NE(p.find("Ergebnistabelle"), std::string::npos);
  EXPECT_LT(p.find("Ergebnistabelle"), p.find("Endergebnis"));
  const size_t one = p.find("\xCEtLk 1");
  ASSERT_NE(one, std::string::npos);
  EXPECT_LT(p.find("Vorschriften"), one);
  EXPECT_EQ(p.find("(ma\xE1gebend)"), std::string::npos);
}

// The bookmarks of the proof nest as its headings do: the combination in
// detail is a node of its own beside the rules, its checks are its
// entries, and the frame of the combination (19, 20) carries no text.
TEST_F(JointProof, TheCombinationInDetailStandsBesideTheRulesInTheOutline) {
  joint_.print.resultMode = PRINT_RESULTS_TABULAR;
  joint_.print.detailedCase = 1;
  const std::string p = Proof();
  std::vector<std::string> directives;
  for (size_t at = p.find("#OLI_setBookmark "); at != std::string::npos;
       at = p.find("#OLI_setBookmark ", at + 1))
    directives.push_back(p.substr(at, p.find('\n', at) - at));
  const std::vector<std::string> expected = {
      "#OLI_setBookmark 16 \xAE\xCE@1. Eingabeprotokoll\xAF",
      "#OLI_setBookmark 17",
      "#OLI_setBookmark 16 \xAE\xCE@2. Ergebnistabelle\xAF",
      "#OLI_setBookmark 17",
      "#OLI_setBookmark 16 \xAE\xCE@3. Endergebnis\xAF",
      "#OLI_setBookmark 17",
      "#OLI_setBookmark 16 \xAE\xCE@4. Vorschriften\xAF",
      "#OLI_setBookmark 19",
      "#OLI_setBookmark 17",
      "#OLI_setBookmark 16 \xAE\xCE@5. Lk 1: \xCE{C 1 110 110 110}Eigengewicht\xCE{C 768} (ma\xE1gebend)\xAF",
      "#OLI_setBookmark 0 \xAE\xCE@5.1. Nachweis eines geschwei\xE1ten Hohlprofilknotens\xAF",
      "#OLI_setBookmark 17",
      "#OLI_setBookmark 20",
  };
  EXPECT_EQ(directives, expected);

  // The outline of the PDF the viewer makes of it, as poppler reads it.
  if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils missing";
  TempDir dir;
  OLIViewDoc doc;
  ASSERT_EQ(OLIView_Read_Buffer(p.data(), p.size(), "Beweis.OLI", &doc), 1);
  OLIViewResult result;
  ASSERT_EQ(OLIView_Write_PDF(&doc, dir.File("Beweis.pdf").c_str(), &result), 1);
  const std::vector<OutlineItem> outline = Pdf_Outline(dir.File("Beweis.pdf"), dir);
  const OutlineItem shown[] = {
      {0, "1. Eingabeprotokoll"}, {0, "2. Ergebnistabelle"}, {0, "3. Endergebnis"},
      {0, "4. Vorschriften"},     {0, "5. Lk 1: Eigengewicht (maßgebend)"},
      {1, "5.1. Nachweis eines geschweißten Hohlprofilknotens"},
  };
  ASSERT_EQ(outline.size(), sizeof shown / sizeof shown[0]);
  for (size_t i = 0; i < outline.size(); ++i) {
    EXPECT_EQ(outline[i].depth, shown[i].depth) << shown[i].title;
    EXPECT_EQ(outline[i].title, shown[i].title);
  }
}

// A brace 32.65 × 3 on the chord 168.3 × 10: d1/d0 = 0.194 < 0.2 leaves
// the range of validity of the tube chords (it passed on a slack of 0.01
// once).  Two combinations, both with N1 = -100 kN.
TEST_F(JointProof, AJointOutsideItsRangeOfValidityIsNeverProvided) {
  Resize_Load_Table(&joint_, 2);
  joint_.loads[0].N1 = joint_.loads[1].N1 = -100e3;
  joint_.geometry.braces[0].profile = Computed(Tube(32.65, 3));
  const std::string outside =
      kRedOn + "\xCEHG\x81ltigkeitsbereich der Tabelle nicht eingehalten !!" + kColourOff;
  const std::string ratio = "Strebe 1: d" + Sub("1") + "/d" + Sub("0") + " = 0.194";
  // Not enforced: the numbers are computed and printed, the verdict is red.
  // The brace (32.65/3 = 10.9 <= 50: class 1) is printed in detail.
  std::string p = Proof();
  EXPECT_TRUE(Has_Lines(p, Failed_Line(ratio + " < 0.2") + Ok_Line(ratio + " < 1") +
                               Ok_Line("Strebe 1: Querschnittsklasse 1 < 2") + kRangeViolated))
      << p;
  EXPECT_NE(p.find("Maximale Ausnutzung [Lk 1]"), std::string::npos) << p;
  EXPECT_GT(joint_.maxUtilisation, 0.0);
  EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
  EXPECT_NE(p.find("\xCE" "B" + outside + "\n"), std::string::npos) << p;
  EXPECT_EQ(joint_.results[0].validityViolated, 1);
  EXPECT_EQ(joint_.results[1].validityViolated, 1);
  // In the tabular mode the table marks both combinations red with "G",
  // each starred as well: both are the largest utilisation computed.
  joint_.print.resultMode = PRINT_RESULTS_TABULAR;
  p = Proof();
  for (const char* row : {"\n 1     -100.00 ", "\n 2     -100.00 "}) {
    const size_t at = p.find(row + kRedOn);
    ASSERT_NE(at, std::string::npos) << p;
    const std::string line = p.substr(at + 1, p.find('\n', at + 1) - at - 1);
    EXPECT_TRUE(line.ends_with("\xCEH*G\xCEr" + kColourOff)) << line;
  }
  EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
  // Enforced: nothing is computed, the combinations are not verified.
  joint_.validityEnforced = 1;
  p = Proof();
  EXPECT_NE(p.find("\n 1     -100.00 " + kRedOn + "  n.e.\xCEH!!\xCEr" + kColourOff + "\n"),
            std::string::npos)
      << p;
  EXPECT_EQ(joint_.maxUtilisation, -1.0);
  EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
  EXPECT_NE(p.find("\xCE" "B" + outside + "\n"), std::string::npos) << p;
  // Inside its range the same joint is provided.
  joint_.geometry.braces[0].profile = Computed(Tube(88.9, 5));
  joint_.validityEnforced = 0;
  joint_.print.resultMode = 1;
  EXPECT_NE(Proof().find("Nachweis erbracht"), std::string::npos);
}

// β above 1 stops the proof however little it exceeds 1, the range of
// validity tested or not; within the data file's precision of 1 it is 1.
// K joint of RHS h × 150 × 5 braces at 45° (h in the plane, deeper than
// the chord is wide) on the chord 200 × 150 × 8, gap 40 mm, S235,
// validity not tested: β = (b1+b2+h1+h2)/(4·b0) = (300 + 2·h)/600.
//   h = 150.27: β = 600.54/600 = 1.0009 > 1, shown as 1.001;
//   h = 150.0002: β = 1.00000067, on 1 within 10⁻⁶ of it: computed.
TEST_F(JointProof, ABetaAboveOneStopsTheProofHoweverLittleItExceedsOne) {
  JointGeometryRecord& g = joint_.geometry;
  g.jointType = JOINT_KN;
  g.braceKind = g.chordKind = MEMBER_RHS;
  g.braceCount = 2;
  g.chord = Computed(Box(200, 150, 8));
  g.gap = 40;
  for (int k = 0; k < 2; ++k) g.braces[k].angle = 45;
  joint_.loads[0].N1 = -100e3;
  joint_.loads[0].N2 = 100e3;
  joint_.validityNotChecked = 1;
  const std::string beta = "Beiwert \xBB = (b" + Sub("1") + "+b" + Sub("2") + "+h" + Sub("1") + "+h" + Sub("2") +
                           ")/(4" + kDot + "b" + Sub("0") + ") = ";
  for (int k = 0; k < 2; ++k) g.braces[k].profile = Computed(Box(150.27, 150, 5));
  std::string p = Proof();
  EXPECT_TRUE(Has_Lines(p, beta + "1.001\n\xBB " + kRedOn + "\xCEH>\xCEr" + kColourOff + " 1  " + kNotOk + "\n"))
      << p;
  EXPECT_EQ(joint_.failed, 1);
  EXPECT_EQ(joint_.maxUtilisation, -1.0);
  EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
  for (int k = 0; k < 2; ++k) g.braces[k].profile = Computed(Box(150.0002, 150, 5));
  p = Proof();
  EXPECT_TRUE(Has_Lines(p, beta + "1.000\n")) << p;
  EXPECT_EQ(joint_.failed, 0);
  EXPECT_GT(joint_.maxUtilisation, 0.0);
}

// Without a print list the range of validity is kept per geometry and
// force sign, the class of a compressed brace tested in each combination:
// the flags and numbers are those of the proof with its print list.  Brace
// CHS 139.7 × 2.5 of S235: d/t = 55.88 is class 2 (50 < 55.88 <= 70),
// enough for a compressed brace, but above the 50 of a tension brace;
// d1/d0 = 139.7/168.3 = 0.830 keeps its range.
TEST_F(JointProof, WithoutAPrintListTheRangeOfValidityFollowsEachCombination) {
  joint_.geometry.braces[0].profile = Computed(Tube(139.7, 2.5));
  Resize_Load_Table(&joint_, 4);
  const double N1[] = {-100e3, 100e3, -50e3, 60e3};
  const int outside[] = {0, 1, 0, 1};
  for (int i = 0; i < 4; ++i) joint_.loads[i].N1 = N1[i];
  result_ = Print_Joint_Proof(&joint_, nullptr);
  ASSERT_EQ(joint_.resultCount, 4);
  std::vector<JointResultRecord> computed(joint_.results, joint_.results + 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(computed[i].validityViolated, outside[i]) << i;
  EXPECT_EQ(joint_.validityViolated, 1);
  const std::string p = Proof();
  EXPECT_NE(p.find("Strebe 1: d" + Sub("1") + "/t" + Sub("1") + " = 55.880 > 50"), std::string::npos) << p;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(joint_.results[i].validityViolated, outside[i]) << i;
    for (int field = RESULT_FIRST_VALUE; field < RESULT_ROTATION; ++field)
      EXPECT_EQ(joint_.results[i].value[field], computed[i].value[field]) << i << " " << field;
  }
}

// A resistance that cannot be formed leaves its combination not
// determinable through the whole proof.  RHS T joint: brace 60 × 60 × 4 on
// chord 200 × 200 × 8 (A0 = 6144 mm²), S235, N0 = -1430 kN at both chord
// ends, N1 = -10 kN: σ0 = 232.747 N/mm², n = 0.990413, β = 0.3,
// k_n = 1.3 - 0.4·0.990413/0.3 = -0.020551 ≤ 0, so k_n = 0 and chord face
// failure has no resistance.
TEST_F(JointProof, AResistanceThatCannotBeFormedIsNeverProvided) {
  JointGeometryRecord& g = joint_.geometry;
  g.braceKind = g.chordKind = MEMBER_RHS;
  g.chord = Computed(Box(200, 200, 8));
  g.braces[0].profile = Computed(Box(60, 60, 4));
  joint_.loads[0].N1 = -10e3;
  joint_.loads[0].N0l = joint_.loads[0].N0r = -1430e3;
  joint_.print.resultMode = 2;
  std::string p = Proof();
  EXPECT_NE(p.find("Beiwert k" + Sub("n") + " = 1.3 - 0.4" + kDot + "n/\xBB = 1.3 - 0.4" + kDot + "0.9904/0.300 = -0.021"),
            std::string::npos)
      << p;
  // The total says why the combination is not determinable; it is no
  // fault of the program.
  EXPECT_TRUE(Has_Lines(p, "Ausnutzung: Traglast nicht ermittelbar  " + kNotOk + "\n" +
                               Not_Determinable_Total(1, "Strebe 1: Flanschversagen")))
      << p;
  EXPECT_EQ(p.find("Fehler bei der Berechnung"), std::string::npos) << p;
  EXPECT_EQ(joint_.results[0].value[RESULT_U_CHORD_FACE], RESULT_NOT_DETERMINABLE);
  EXPECT_EQ(joint_.results[0].value[RESULT_U_TOTAL], RESULT_NOT_DETERMINABLE);
  EXPECT_EQ(joint_.maxUtilisation, RESULT_NOT_DETERMINABLE);
  EXPECT_NE(p.find("Tragf\x84higkeit nicht gew\x84hrleistet !!"), std::string::npos) << p;
  EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
  // The result table marks it "n.e." in red, never with a number or "---".
  joint_.print.resultMode = PRINT_RESULTS_TABULAR;
  p = Proof();
  EXPECT_NE(p.find("\n 1    -1430.00    -10.00 " + kRedOn + "  n.e.\xCEH!!\xCEr" + kColourOff + "  Eigeng\n"),
            std::string::npos)
      << p;
  EXPECT_EQ(p.find("---"), std::string::npos) << p;
  EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
}

// The T joint of the fixture at the edge of its resistance:
//   N1,Rd = 8.415^0.2·235·10²·(2.8 + 14.2·0.528223²) = 1.531126·23500·
//   6.762084 = 243309.6 N, printed 243.31 kN.
// N1 = -243.48 kN: U = 243480/243309.6 = 1.000700 shows 1.001 and is not
// ok on any line: the check (243.48/243.31 = 1.000699 shows 1.001 as
// well), the total, the result table and the final result; the proof is
// not provided.  N1 = -243.40 kN: U = 1.000372 shows 1.000 (243.40/243.31
// = 1.000370) and is ok everywhere.
TEST_F(JointProof, AUtilisationShownAboveOneIsNotOkOnAnyLineOfTheProof) {
  joint_.print.resultMode = PRINT_RESULTS_TABULAR;
  joint_.print.detailedCase = 1;
  const std::string red_greater = kRedGreater.substr(1, kRedGreater.size() - 2);
  const struct {
    double N1;
    std::string force, magnitude, U, sign, marker, cell;
    bool passed;
  } cases[] = {
      {-243.48e3, "-243.48", "243.48", "1.001", ">", kNotOk, kRedOn + "  1.001\xCEH*!\xCEr", false},
      {-243.40e3, "-243.40", "243.40", "1.000", "\xF3", kOk, Get_OLI_Blue_On() + std::string("  1.000\xCEH*\xCEr"),
       true},
  };
  const std::string resistance = "243.31";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.U);
    joint_.loads[0].N1 = c.N1;
    const std::string p = Proof();
    const std::string verdict = " = " + c.U + "  " + c.sign + "  1  " + c.marker + "\n";
    // The result table (the name cut to its column of six characters),
    // then the final result.
    EXPECT_TRUE(Has_Lines(p, "1   " + std::string(9 - c.force.size(), ' ') + c.force + " " + c.cell + kColourOff +
                                 "  Eigeng\n"))
        << p;
    EXPECT_TRUE(Has_Lines(p, "\xCEHMaximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = " + c.U + "  " +
                                 (c.passed ? "=" : red_greater) + "  1  " + c.marker + "\n"))
        << p;
    EXPECT_EQ(p.find("Nachweis erbracht") != std::string::npos, c.passed) << p;
    EXPECT_EQ(p.find("Tragf\x84higkeit nicht gew\x84hrleistet !!") != std::string::npos, !c.passed) << p;
    // The combination in detail: its chord face and its total.
    const size_t detail = p.find("(ma\xE1gebend)");
    ASSERT_NE(detail, std::string::npos) << p;
    EXPECT_NE(p.find(" Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") + " = " + c.magnitude +
                         "/" + resistance + verdict,
                     detail),
              std::string::npos)
        << p.substr(detail);
    EXPECT_NE(p.find(" \xCE_Gesamt:\xCEr U" + Sub("Lk1") + verdict, detail), std::string::npos) << p.substr(detail);
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_TOTAL], -c.N1 / 243309.6, 1e-6);
  }
}

// A reduction factor divides the combination once, in the table, in the
// final result and in the combination printed in detail after them: the
// fixture's T joint, U = 100/243.3096 = 0.4109990, with µ = 0.9 given:
// 0.4109990/0.9 = 0.4566656.
TEST_F(JointProof, AReductionFactorDividesTheCombinationInDetailOnce) {
  joint_.geometry.userReduction = 1;
  joint_.geometry.reductionFactor = 0.9;
  joint_.print.resultMode = PRINT_RESULTS_TABULAR;
  joint_.print.detailedCase = 1;
  const std::string p = Proof();
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_TOTAL], 0.4566656, 1e-6);
  EXPECT_NEAR(joint_.maxUtilisation, 0.4566656, 1e-6);
  EXPECT_TRUE(Has_Lines(p, std::string("1     -100.00 ") + Get_OLI_Blue_On() + std::string("  0.457\xCEH*\xCEr") + kColourOff +
                               "  Eigeng\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "\xCEHMaximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = 0.457  <  1  " +
                               kOk + "\n"))
      << p;
  const size_t detail = p.find("(ma\xE1gebend)");
  ASSERT_NE(detail, std::string::npos) << p;
  EXPECT_NE(p.find(" \xCE_Gesamt:\xCEr U" + Sub("Lk1") + " = 0.411 / \xC6 = 0.457  <  1  " + kOk + "\n", detail),
            std::string::npos)
      << p.substr(detail);
}

// A combination that cannot be verified leaves the proof incomplete: the
// final result names it and the largest utilisation computed (without
// "ok": the proof fails), and the governing combination printed in detail
// is that one.  The RHS T joint of the test above, brace 60 × 60 × 4 on
// 200 × 200 × 8, S235:
//   Lk 1: N0 = -1430 kN makes k_n = 0: not determinable;
//   Lk 2, Lk 3 without chord force (k_n 1), β = η = 0.3:
//     N1,Rd = 235·64/0.7·(2·0.3 + 4·√0.7) = 21485.71·3.946640 = 84796.4 N,
//     N1 = -30 kN: U = 0.353788; N1 = -20 kN: U = 0.235859.
TEST_F(JointProof, TheDetailOfAnIncompleteProofIsItsLargestComputedCombination) {
  JointGeometryRecord& g = joint_.geometry;
  g.braceKind = g.chordKind = MEMBER_RHS;
  g.chord = Computed(Box(200, 200, 8));
  g.braces[0].profile = Computed(Box(60, 60, 4));
  Resize_Load_Table(&joint_, 3);
  joint_.loads[0].N0l = joint_.loads[0].N0r = -1430e3;
  joint_.loads[0].N1 = -10e3;
  joint_.loads[1].N1 = -30e3;
  joint_.loads[2].N1 = -20e3;
  joint_.print.resultMode = PRINT_RESULTS_TABULAR;
  joint_.print.detailedCase = 1;
  const std::string p = Proof();
  // The caller still reads the combination not determinable as governing.
  EXPECT_EQ(joint_.governingCase, 1);
  EXPECT_EQ(joint_.maxUtilisation, RESULT_NOT_DETERMINABLE);
  EXPECT_EQ(joint_.failed, 1);
  EXPECT_NEAR(joint_.results[1].value[RESULT_U_TOTAL], 0.353788, 1e-6);
  EXPECT_NEAR(joint_.results[2].value[RESULT_U_TOTAL], 0.235859, 1e-6);
  const std::string dash = "     ---  ";
  EXPECT_TRUE(Has_Lines(p, "1    -1430.00    -10.00 " + kRedOn + "  n.e.\xCEH!!\xCEr" + kColourOff + "\n"
                               "2   " + dash + "   -30.00 " + std::string(Get_OLI_Blue_On()) + "  0.354\xCEH*\xCEr" + kColourOff + "\n"
                               "3   " + dash + "   -20.00   0.236 " + kColourOff + "\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "\xCEHMaximale Ausnutzung [Lk 2]:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = 0.354  <  1\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "\xCE" "B" + kRedOn + "\xCEHNachweis unvollst\x84ndig: Lk 1 nicht ermittelbar !!" +
                               kColourOff + "\n"))
      << p;
  EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
  const size_t detail = p.find("\xCE@5. Lk 2 (ma\xE1gebend)");
  ASSERT_NE(detail, std::string::npos) << p;
  EXPECT_NE(p.find(" \xCE_Gesamt:\xCEr U" + Sub("Lk2") + " = 0.354  <  1  " + kOk + "\n", detail), std::string::npos)
      << p.substr(detail);
}

TEST_F(JointProof, RefusedInputStopsTheProofAsFailed) {
  joint_.weld.throat = 0;
  const std::string p = Proof();
  EXPECT_TRUE(Has_Lines(p, Failed_Line("Fehler in den Eingabedaten")));
  EXPECT_NE(p.find("Tragf\x84higkeit nicht gew\x84hrleistet !!"), std::string::npos);
  EXPECT_EQ(p.find("\xCEtLk 1"), std::string::npos);
  EXPECT_NE(p.find("Vorschriften"), std::string::npos);
  EXPECT_EQ(joint_.maxUtilisation, -1.0);
  EXPECT_EQ(joint_.failed, 1);
}

TEST_F(JointProof, APlotFileThatCannotBeWrittenIsReported) {
  TempDir dir;
  std::snprintf(Module_File_Context.plot_path, sizeof Module_File_Context.plot_path, "%s",
                dir.File("fehlt/KN120012.SPF").c_str());
  joint_.print.graphic = 1;
  const std::string p = Proof();
  EXPECT_NE(p.find("#SHOWGRAFIC"), std::string::npos);
  EXPECT_EQ(result_, JOINT_PROOF_PLOT_FAILED);
  joint_.print.graphic = 0;
  Proof();
  EXPECT_EQ(result_, JOINT_PROOF_DONE);
}

// With the CIDECT formulas a brace wall thicker than the chord's is advice,
// and the literature names the design guide of the chord's kind.
TEST_F(JointProof, TheCidectFormulasAddTheirConditionsAndTheirGuide) {
  joint_.useCidect = 1;
  joint_.geometry.chord = Computed(Tube(168.3, 6.3));
  joint_.geometry.braces[0].profile = Computed(Tube(88.9, 8));
  const std::string p = Proof();
  EXPECT_TRUE(Has_Lines(p, "Strebe 1: Wanddicke t" + Sub("1") + " = 8.0 mm > Gurtwanddicke t" +
                               Sub("0") + " = 6.3 mm  " + kPurpleOn + "EC 3-Bedingung !!" +
                               kColourOff + "\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "Wardenier, Kurobane, Packer, van der Vegte, Zhao: Berechnung + "
                           "Bemessung von\n"
                           "  Verbindungen aus Rundhohlprofilen unter vorwiegend ruhender "
                           "Belastung, CIDECT 1, 2. Auflage 2008/2011\n"));
  // Standard formulas: neither.
  joint_.useCidect = 0;
  const std::string en = Proof();
  EXPECT_EQ(en.find("Wanddicke t" + Sub("1")), std::string::npos);
  EXPECT_EQ(en.find("CIDECT"), std::string::npos);
}

// β_w is the annex's: S460 N/NL takes 1.0 by EN 1993-1-8 Table 4.1 and 0.85
// by the German annex.  A common grade completed under one annex and proved
// under the other is echoed with the β_w that the weld check takes (the
// brace and the chord of S460, f_u = 540, γM2 = 1.25):
//   EC-Standardparameter: f_1w,d = 540/(1.00·1.25) = 432.00 N/mm²
//   Deutschland:          f_1w,d = 540/(0.85·1.25) = 508.24 N/mm²
TEST_F(JointProof, TheCorrelationFactorEchoedIsTheOneTheWeldCheckTakes) {
  const struct {
    const char *completed, *proved;
    std::string betaW, f1wd;
  } cases[] = {{"Deutschland", "EC-Standardparameter", "1.00", "432.00"},
               {"EC-Standardparameter", "Deutschland", "0.85", "508.24"}};
  for (const auto& c : cases) {
    Activate_NAD_by_Name(c.completed);
    joint_.commonMaterial = Steel(GRADE_S460);
    joint_.print.inputParameters = 1;
    joint_.checkWelds = 1;
    joint_.weldMethod = 0;
    Activate_NAD_by_Name(c.proved);
    const std::string p = Proof();
    EXPECT_TRUE(Has_Lines(p, "Korrelationsbeiwert f\x81r Kehln\x84hte \xBB\xCE\\w\xCEr = " + c.betaW + "\n")) << p;
    EXPECT_NE(p.find("f\xCE\\1w,d\xCEr = " + c.f1wd + " N/mm\xFD"), std::string::npos) << p;
  }
}

// A check whose EN 1993-1-8 recommendation is not met leaves its advice
// with the proof run, and the final result prints it once, after the
// verdict, naming the condition with its numbers.  With the weld check off
// (as the fixture has it) the brace weld of 4 mm is thinner than the
// rotation capacity asks for the brace's wall of 5 mm (erf a =
// 5·0.8·√2·235/360·1.25/1.0 = 4.62 mm).  The advice is the run's own: the
// caller's record collects none, and the next proof, of a 5 mm weld that
// meets it, prints none.
TEST_F(JointProof, TheAdviceOfTheDataCheckIsPrintedOnceAfterTheVerdictNamingItsCondition) {
  ASSERT_EQ(joint_.checkWelds, 0);
  const std::string advice = kPurpleOn + "Bedingung nach EC 3-1-8 sollte eingehalten werden:" + kColourOff + "\n " +
                             kPurpleOn + "  Strebe 1: a = 4.0 mm < erf a = 4.62 mm f\x81r die Strebenwand t" + Sub("1") +
                             " = 5.0 mm" + kColourOff + "\n";
  joint_.weld.throat = 4;
  const std::string p = Proof();
  const size_t check = p.find("Strebe 1: a = 4.0 mm < erf a");
  const size_t passed = p.find("Nachweis erbracht", p.find("Endergebnis"));
  const size_t line = p.find(advice);
  ASSERT_NE(check, std::string::npos) << p;
  ASSERT_NE(passed, std::string::npos) << p;
  ASSERT_NE(line, std::string::npos) << p;
  EXPECT_LT(check, passed);
  EXPECT_LT(passed, line);
  EXPECT_EQ(p.find(advice, line + 1), std::string::npos) << p;  // once
  EXPECT_EQ(joint_.advicePending, nullptr);
  joint_.weld.throat = 5;
  const std::string met = Proof();
  EXPECT_NE(met.find("Nachweis erbracht"), std::string::npos);
  EXPECT_EQ(met.find("Bedingung nach EC 3-1-8"), std::string::npos) << met;
}

// Advice of a joint family reaches the final result from the combination's
// computation.  A brace RHS 100 × 100 × 6 on a chord 200 × 200 × 6.3 under
// a flange plate t × 190 × 400: the plate asks for t_p ≥ max(6.3, 2·6) =
// 12 mm (l_p = 400 ≥ 100 + √(190·90) = 230.8 mm and b_p = 190 ≥ 200 − 2·6.3
// = 187.4 mm are met).  A weld of 6 mm keeps what the rotation capacity
// asks (0.923·6 = 5.54 mm), so the data check gives no advice of its own:
// the advice names the plate's thickness.
TEST_F(JointProof, TheAdviceOfAJointFamilyIsPrintedInTheFinalResult) {
  JointGeometryRecord& g = joint_.geometry;
  g.braceKind = g.chordKind = MEMBER_RHS;
  g.chord = Computed(Box(200, 200, 6.3));
  g.braces[0].profile = Computed(Box(100, 100, 6));
  g.chordPlate = 1;
  Init_Plate_Record(&g.chordPlateData);
  g.chordPlateData.material = Steel(GRADE_S235);
  g.chordPlateData.b = 190, g.chordPlateData.l = 400;
  joint_.weld.throat = 6;
  for (const double t : {10.0, 12.0}) {
    g.chordPlateData.t = t;
    const std::string p = Proof();
    const size_t final = p.find("Endergebnis");
    ASSERT_NE(final, std::string::npos) << p;
    EXPECT_EQ(p.find("Bedingung nach EC 3-1-8") != std::string::npos, t < 12.0) << t << "\n" << p;
    EXPECT_GT(p.find("Bedingung nach EC 3-1-8"), final) << t;
    if (t < 12.0) {
      EXPECT_NE(p.find(kPurpleOn + "  Gurtlamelle (Strebe 1): t" + Sub("p") + " = 10.0 mm < 12.0 mm" + kColourOff + "\n", final),
                std::string::npos)
          << p;
    }
  }
}

namespace {

void Put32(std::string& s, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
}

// The headers of a PNG of 600 × 300 pixels at 11 811 dots per metre
// (300 dpi): 5.08 cm × 2.54 cm.
std::string Png_600_By_300() {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  auto chunk = [&](const char* type, const std::string& data) {
    Put32(png, static_cast<uint32_t>(data.size()));
    png += type;
    png += data;
    Put32(png, 0);
  };
  std::string ihdr;
  Put32(ihdr, 600);
  Put32(ihdr, 300);
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);
  chunk("IHDR", ihdr);
  std::string phys;
  Put32(phys, 11811);
  Put32(phys, 11811);
  phys += '\x01';
  chunk("pHYs", phys);
  chunk("IEND", "");
  return png;
}

}  // namespace

TEST_F(JointProof, ThePictureOfThe3DViewStandsFramedUnderTheTitle) {
  TempDir dir;
  ScopedEnv exec{"EXEC", HP_EXEC_DIR};  // the picture probe
  Set_Base_Name(dir.File("KN12").c_str());
  Module_File_Context.file_id = 3;
  joint_.print.photorealistic = 1;
  const std::string none = Proof();  // no picture yet
  EXPECT_GT(none.find("#SHOWGRAFIC"), none.find("Eingabeprotokoll"));
  Write_File_Bytes(dir.File("KN12_03.json.png"), Png_600_By_300());
  const std::string p = Proof();
  Set_Base_Name("");
  const size_t block = p.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 5.080000 2.540000 0.000000\n");
  ASSERT_NE(block, std::string::npos) << p.substr(0, 600);
  EXPECT_LT(block, p.find("Eingabeprotokoll"));
  for (const char* edge : {" 1  0.000000 0.000000 5.080000 0.000000\n", " 1  5.080000 0.000000 5.080000 2.540000\n",
                           " 1  5.080000 2.540000 0.000000 2.540000\n", " 1  0.000000 2.540000 0.000000 0.000000\n"})
    EXPECT_NE(p.find(edge, block), std::string::npos) << edge;
  EXPECT_NE(p.find(" -1\n#OLI_setYPositionCM 1 -0.500000\n", block), std::string::npos);
}

// Section values and the library's section of a member profile are
// prepared once per proof, so the next proof must see a brace that was
// changed in between.  Section check of the brace, N1,Ed = −100 kN,
// γM0 = 1 (EN 1993-1-1 6.2.3, 6.2.1(5)): U = N1,Ed/(A·fy) with
// A = π/4·(d² − (d − 2t)²), plastic and elastic alike (the elastic one
// through the library's polygon of the tube, within 0.5 %):
//   CHS 88.9 × 5, S235: A = π/4·(7903.21 − 6225.21) = 1317.898 mm²,
//                       U = 100 000/(1317.898·235) = 0.322887;
//   CHS 88.9 × 4, S235: A = π/4·(7903.21 − 6544.81) = 1066.889 mm²,
//                       U = 100 000/(1066.889·235) = 0.398855;
//   CHS 88.9 × 5, S355: U = 100 000/(1317.898·355) = 0.213742; checked
//                       plastically its d/t = 17.78 against the class-2
//                       limit 70ε² = 70·235/355 = 46.338 the plastic
//                       resistance rests on governs: U = 0.383702.
TEST_F(JointProof, AProofTakesTheSectionValuesOfABraceChangedSinceTheLastOne) {
  joint_.checkSections = 1;
  const struct {
    double t;
    int grade;
    double U, U_plastic;
  } braces[] = {{5, GRADE_S235, 0.322887, 0.322887}, {4, GRADE_S235, 0.398855, 0.398855},
                {5, GRADE_S355, 0.213742, 0.383702}, {5, GRADE_S235, 0.322887, 0.322887}};
  for (int method : {2, 0}) {
    joint_.sectionMethod = method;
    const double tolerance = method ? 0.00001 : 0.005;
    for (const auto& brace : braces) {
      joint_.geometry.braces[0].profile = Computed(Tube(88.9, brace.t, brace.grade));
      joint_.commonMaterial = Steel(brace.grade);  // the joint's one grade
      for (bool printed : {false, true}) {
        if (printed)
          Proof();
        else
          Print_Joint_Proof(&joint_, nullptr);
        ASSERT_EQ(joint_.resultCount, 1);
        const double U = method ? brace.U_plastic : brace.U;
        EXPECT_NEAR(joint_.results[0].value[RESULT_U_SECTION], U, tolerance * U)
            << "method " << method << ", " << brace.t << " mm, grade " << brace.grade
            << (printed ? ", printed" : "");
      }
    }
  }
}
