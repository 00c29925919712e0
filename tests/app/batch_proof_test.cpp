// The batch proof of the two example components, checked against the
// joints worked by hand from EN 1993-1-8 (γM5 = γM0 = 1.0): every failure
// mode and member section of every combination, the governing one and the
// lines of the final result in the print list.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/shell_files.h"
#include "app/shell_start.h"
#include "host/cp850.h"
#include "shell_fixture.h"
#include "stahl_ec3/hohlprofil/joint_result.h"

namespace {

class BatchProof : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Write_File_Bytes(exec.File("VERSION"), "");  // no module title beside the contents line
  }
  double U(int load_case, int field) const { return Joint_Data.results[load_case].value[field]; }
  bool Has_Line(const std::string& name, const std::string& line) const {
    std::istringstream in(Read_File_Bytes(File(name)));
    for (std::string l; std::getline(in, l);)
      if (l == line) return true;
    return false;
  }
};

struct ExpectedU {
  int load_case, field;
  double value;
  const char* what;
};

}  // namespace

// T joint, chord CHS 168.3 × 10, brace CHS 88.9 × 5 at θ = 90°, S235:
//   A0 = π/4·(168.3² − 148.3²) = 4973.1 mm², A1 = π/4·(88.9² − 78.9²) = 1317.9 mm²
//   γ = 168.3/(2·10) = 8.415, β = 88.9/168.3 = 0.52822, γ^0.2 = 1.53106
//   chord face without k_p: 1.53106·235·10²·(2.8 + 14.2·0.52822²)/sin 90° = 243.31 kN
//   punching: 235/√3·10·π·88.9·(1 + 1)/(2·1²) = 378.93 kN
//   N_pl: chord 4973.1·235 = 1168.69 kN, brace 1317.9·235 = 309.71 kN
// "Druck", N0 = −300 kN, N1 = −150 kN:
//   σ_p = 300000/4973.1 = 60.32 N/mm², n_p = 0.25670,
//   k_p = 1 − 0.3·0.25670·1.25670 = 0.90322 → 219.76 kN, U = 150/219.76 = 0.68255
//   punching 150/378.93 = 0.39585; sections 150/309.71 = 0.48433, 300/1168.69 = 0.25670
// "Zug", N0 = +200 kN, N1 = +100 kN: chord in tension, k_p = 1:
//   100/243.31 = 0.41100; punching 100/378.93 = 0.26390;
//   sections 100/309.71 = 0.32289, 200/1168.69 = 0.17113
TEST_F(BatchProof, TheTubeTJointIsProvedAsWorkedByHand) {
  Copy_Example("KHPT", "KHPT", true);
  ASSERT_EQ(Run_Batch_Proof(), MODULE_STATUS_DONE);
  ASSERT_EQ(Joint_Data.resultCount, 2);
  const ExpectedU expected[] = {
      {0, RESULT_U_CHORD_FACE, 0.68255, "Druck: chord face"},
      {0, RESULT_U_PUNCHING, 0.39585, "Druck: punching"},
      {0, RESULT_U_SECTION, 0.48433, "Druck: brace section"},
      {0, RESULT_U_CHORD_SECTION, 0.25670, "Druck: chord section"},
      {0, RESULT_U_TOTAL, 0.68255, "Druck: total"},
      {1, RESULT_U_CHORD_FACE, 0.41100, "Zug: chord face"},
      {1, RESULT_U_PUNCHING, 0.26390, "Zug: punching"},
      {1, RESULT_U_SECTION, 0.32289, "Zug: brace section"},
      {1, RESULT_U_CHORD_SECTION, 0.17113, "Zug: chord section"},
      {1, RESULT_U_TOTAL, 0.41100, "Zug: total"},
  };
  for (const ExpectedU& e : expected) EXPECT_NEAR(U(e.load_case, e.field), e.value, 1e-4) << e.what;
  EXPECT_EQ(Joint_Data.governingCase, 1);
  EXPECT_NEAR(Joint_Data.maxUtilisation, 0.68255, 1e-4);
  EXPECT_EQ(Joint_Data.failed, 0);

  const std::string list = "KHPT_01.OLI";
  EXPECT_TRUE(Has_Line(list, " ╬HMaximale Ausnutzung [Lk 1]:╬r ╬tTragfähigkeit  ╬tmax U = 0.683  <  1  "
                             "╬{C 1 40 140 255}╬Hok╬{C 768}"_cp));
  EXPECT_TRUE(Has_Line(list, " ╬B╬{C 1 40 140 255}Nachweis erbracht (ohne Schweißnahtnachweis)╬{C 768}"_cp));
  EXPECT_TRUE(Has_Line(list, " ╬@5. Lk 1: ╬{C 1 110 110 110}Druck╬{C 768} (maßgebend)"_cp));
  EXPECT_TRUE(Has_Line(list, " Tragfähigkeit: N╬\\1,Rd╬r = (└╬/0.2╬r╬/.╬rk╬\\p╬r╬/.╬rf╬\\y0╬r╬/.╬rt╬\\0╬r²)/sin(░╬\\1╬r)"
                             "╬/.╬r(2.8+14.2╬/.╬r╗²) / └╬\\M5╬r = 219.76 kN"_cp));
  EXPECT_TRUE(Message_Lines.empty());
}

// K joint with gap, chord RHS h0 200 × b0 150 × 8, braces RHS 80 × 80 × 5 at
// 45°, corner radii 0, S355, no eccentricity; N1 = −300, N2 = +300,
// N0,l = +524.26, N0,r = +100 kN (in equilibrium: 100 − 524.26 = (−300 − 300)·cos 45°);
// both ends in tension, the left one with more governs: N0 = +524.26 kN:
//   A0 = 200·150 − 184·134 = 5344 mm², A1 = 80² − 70² = 1500 mm²
//   g = 100·sin 90°/sin²45° − 2·40/sin 45° = 200 − 113.137 = 86.863 mm
//   β = (80+80+80+80)/(4·150) = 0.53333, γ = 150/16 = 9.375, k_n = 1 (chord in tension)
//   chord face: 8.9·1·355·8²·√9.375/sin 45°·0.53333 = 466.98 kN → 300/466.98 = 0.64243
//   chord shear: α = (1 + 4·86.863²/(3·8²))^−½ = 0.07951, A_v = (400 + 0.07951·150)·8 = 3295.4 mm²,
//     355·3295.4/(√3·sin 45°) = 955.20 kN → 0.31407
//   brace failure: b_eff = 10/18.75·(355·8)/(355·5)·80 = 68.267 mm,
//     355·5·(160 − 20 + 80 + 68.267) = 511.67 kN → 0.58631
//   punching: b_e,p = 10/18.75·80 = 42.667 mm,
//     355·8/(√3·sin 45°)·(160/sin 45° + 80 + 42.667) = 809.14 kN → 0.37076
//   chord in the gap: V = 300·sin 45° = 212.13 kN, V_pl = 355·3295.41/√3 = 675.42 kN,
//     N0,Rd = (5344 − 3295.4)·355 + 3295.4·355·√(1 − 0.31407²) = 1837.92 kN,
//     the gap's axial force 524.26 − 300·cos 45° = 100 + 300·cos 45° = 312.13 kN
//     → 312.132/1837.92 = 0.16983
//   sections: 300/(1500·355) = 0.56338, the chord's left end 524.26/(5344·355)
//     = 0.27635; the chord in the gap, N = 312.13 kN and V = 212.13 kN
//     (V0 = 0: V0,l + N1·sin θ1 = −212.13, V0,r − N2·sin θ2 = −212.13), on
//     the webs' A_v,z = A·h/(b + h) = 5344·200/350 = 3053.71 mm²:
//     V_pl,z,Rd = 3053.71·355/√3 = 625.89 kN, 212.13/625.89 = 0.33893
//     (below 0.5, no reduction of N_pl: 312.13/1897.12 = 0.16453)
TEST_F(BatchProof, TheRectangularKJointIsProvedAsWorkedByHand) {
  Copy_Example("RHSK", "RHSK", true);
  ASSERT_EQ(Run_Batch_Proof(), MODULE_STATUS_DONE);
  ASSERT_EQ(Joint_Data.resultCount, 1);
  const ExpectedU expected[] = {
      {0, RESULT_U_CHORD_FACE + 0, 0.64243, "chord face, brace 1"},
      {0, RESULT_U_CHORD_FACE + 1, 0.64243, "chord face, brace 2"},
      {0, RESULT_U_SIDE_WALL + 0, 0.31407, "chord shear, brace 1"},
      {0, RESULT_U_SIDE_WALL + 1, 0.31407, "chord shear, brace 2"},
      {0, RESULT_U_BRACE + 0, 0.58631, "brace failure, brace 1"},
      {0, RESULT_U_BRACE + 1, 0.58631, "brace failure, brace 2"},
      {0, RESULT_U_PUNCHING + 0, 0.37076, "punching, brace 1"},
      {0, RESULT_U_PUNCHING + 1, 0.37076, "punching, brace 2"},
      {0, RESULT_U_CHORD_SHEAR, 0.16983, "chord in the gap"},
      {0, RESULT_U_SECTION + 0, 0.56338, "section, brace 1"},
      {0, RESULT_U_SECTION + 1, 0.56338, "section, brace 2"},
      {0, RESULT_U_CHORD_SECTION, 0.33893, "chord section"},
      {0, RESULT_U_TOTAL, 0.64243, "total"},
  };
  for (const ExpectedU& e : expected) EXPECT_NEAR(U(e.load_case, e.field), e.value, 1e-4) << e.what;
  EXPECT_EQ(Joint_Data.governingCase, 1);
  EXPECT_NEAR(Joint_Data.maxUtilisation, 0.64243, 1e-4);

  const std::string list = "RHSK_01.OLI";
  // N0,Rd in the gap with the A_v, V_Ed and V_pl,Rd it took, and the
  // chord's axial force in the gap it is set against.
  EXPECT_TRUE(Has_Line(list, " Normalkraft N╬\\0,gap,Ed╬r = max(|N╬\\0l,Ed╬r+N╬\\1,Ed╬r╬/.╬rcos(░╬\\1╬r)|, "
                             "|N╬\\0r,Ed╬r+N╬\\2,Ed╬r╬/.╬rcos(░╬\\2╬r)|) = max(|524.26-300.00╬/.╬rcos(45.00°)|, "
                             "|100.00+300.00╬/.╬rcos(45.00°)|) = max(|312.13|, |312.13|) = 312.13 kN"_cp));
  EXPECT_TRUE(Has_Line(list, " Ausnutzung: U╬\\0╬r = |N╬\\0,gap,Ed╬r|/N╬\\0,Rd╬r = 312.13/1837.92 = 0.170  <  1  "
                             "╬{C 1 40 140 255}╬Hok╬{C 768}"_cp));
  EXPECT_TRUE(Has_Line(list, " Tragfähigkeit: N╬\\0,Rd╬r = [(A╬\\0╬r-A╬\\v╬r)╬/.╬rf╬\\y0╬r+A╬\\v╬r╬/.╬rf╬\\y0╬r╬/.╬r"
                             "(1-(V╬\\Ed╬r/V╬\\pl,Rd╬r)²)╬/1/2╬r] / └╬\\M5╬r = 1837.92 kN  mit  A╬\\v╬r = 3295.4 mm²,  "
                             "V╬\\Ed╬r = 212.13 kN,  V╬\\pl,Rd╬r = 675.42 kN"_cp));
  EXPECT_TRUE(Has_Line(list, " ╬B╬{C 1 40 140 255}Nachweis erbracht (ohne Schweißnahtnachweis)╬{C 768}"_cp));
  EXPECT_TRUE(Message_Lines.empty());
}

// The K example's loads on round tubes: chord CHS 219.1 × 10, braces CHS
// 88.9 × 5 at 45°, the rest as shipped.  Both chord ends are in tension,
// the left one with more (524.26 kN against 100 kN), so it governs with
// N0 = 524.26 kN.  The braces give D = N1·cos θ1 − N2·cos θ2
// = (−300 − 300)·0.70711 = −424.26 kN, which reaches the right end: the
// chord force beside the braces is the left end's, the line takes the
// right end's with the components off, N_p = N0,r − D = 100 + 424.26 =
// 524.3 kN, and in tension k_p = 1.
TEST_F(BatchProof, TheKExampleOnRoundTubesTakesTheChordForceTheBracesDoNotReach) {
  Copy_Example("RHSK", "RHSK", true);
  std::string text = Example_Bytes("RHSK_01.INP");
  text = Replaced_Nth(text, "\n 1 0 2\n", "\n 0 0 2\n", 1);  // tube braces
  for (int brace = 0; brace < 2; ++brace)
    text = Replaced_Nth(text, " 0 8 80.000000 5.000000 80.000000 5.000000 80.000000 5.000000 0 ",
                        " 0 9 88.900000 5.000000 0.000000 0.000000 0.000000 0.000000 1 ", 1);
  text = Replaced_Nth(text, " 1 0\n 10\n 0 8 200.000000 8.000000 150.000000 8.000000 150.000000 8.000000 0 ",
                      " 0 0\n 10\n 0 9 219.100000 10.000000 0.000000 0.000000 0.000000 0.000000 1 ", 1);
  Write_File_Bytes(File("RHSK_01.INP"), text);
  ASSERT_EQ(Run_Batch_Proof(), MODULE_STATUS_DONE);
  ASSERT_EQ(Joint_Data.geometry.chordKind, MEMBER_CHS);
  EXPECT_TRUE(Has_Line("RHSK_01.OLI",
                       " Gurt-Vorspannkraft N\xCE\\p\xCEr = N\xCE\\0r,Ed\xCEr-(N\xCE\\1,Ed\xCEr\xCE/.\xCErcos(\xB0\xCE\\1\xCEr)"
                       "-N\xCE\\2,Ed\xCEr\xCE/.\xCErcos(\xB0\xCE\\2\xCEr)) = "
                       "100.00-(-300.00\xCE/.\xCEr0.7071-300.00\xCE/.\xCEr0.7071) = 524.3 kN  \x88  Beiwert k\xCE\\p\xCEr = 1"));
}

// The K example with its joint check switched off in the data file (the
// third integer of its joint options): the batch proof checks the cross
// sections that stay switched on with the forces of their members, prints
// no joint check, and its final result stands on them.  Plastically, as
// the example asks, S355:
//   braces N = ∓300 kN on A1 = 80² − 70² = 1500 mm²: 300/(1500·355) = 0.56338
//     (the compressed brace's walls c/t = 70/5 = 14 within 38·ε = 30.94 of
//     class 2, ε = (235/355)^½ = 0.81362: 14/30.94 = 0.453, below);
//   chord, the left end N0 = +524.26 kN, no eccentricity: 524.26/(5344·355)
//     = 0.27635; in the gap between the braces V = 212.13 kN on V_pl,z,Rd =
//     625.89 kN: 0.33893 (worked out with the example above).
// Without their forces the braces went unchecked and the chord's 0.276
// was the maximum.
TEST_F(BatchProof, TheKExampleWithoutItsJointCheckProvesTheBracesSections) {
  Copy_Example("RHSK", "RHSK", true);
  const std::string text = Replaced_Nth(Example_Bytes("RHSK_01.INP"), " 9\n 0 1 1 0 0 1 2 0 0 1 1\n",
                                        " 9\n 0 1 0 0 0 1 2 0 0 1 1\n", 1);
  ASSERT_NE(text, Example_Bytes("RHSK_01.INP"));
  Write_File_Bytes(File("RHSK_01.INP"), text);
  ASSERT_EQ(Run_Batch_Proof(), MODULE_STATUS_DONE);
  ASSERT_EQ(Joint_Data.checkJoint, 0);
  ASSERT_EQ(Joint_Data.resultCount, 1);
  const ExpectedU expected[] = {
      {0, RESULT_U_SECTION + 0, 0.56338, "section, brace 1"},
      {0, RESULT_U_SECTION + 1, 0.56338, "section, brace 2"},
      {0, RESULT_U_CHORD_SECTION, 0.33893, "chord section"},
      {0, RESULT_U_TOTAL, 0.56338, "total"},
      {0, RESULT_U_CHORD_FACE, 0.0, "no joint check"},
  };
  for (const ExpectedU& e : expected) EXPECT_NEAR(U(e.load_case, e.field), e.value, 1e-4) << e.what;
  EXPECT_NEAR(Joint_Data.maxUtilisation, 0.56338, 1e-4);

  const std::string list = "RHSK_01.OLI";
  // The sections hold; the joint itself was not proved, and the final
  // result says so instead of "Nachweis erbracht".
  EXPECT_TRUE(Has_Line(list, " ╬HMaximale Ausnutzung:╬r ╬tTragfähigkeit  ╬tmax U = 0.563  <  1"_cp));
  EXPECT_TRUE(Has_Line(list, " ╬B╬{C 1 230 0 0}╬HAnschlusstragfähigkeit nicht nachgewiesen (Knotennachweis "
                             "ausgeschaltet) !!╬{C 768}"_cp));
  EXPECT_EQ(Read_File_Bytes(File(list)).find("Nachweis erbracht"), std::string::npos);
  EXPECT_TRUE(Has_Line(list, " plastischer Spannungsnachweis für  N╬\\Ed╬r = -300.00 kN"_cp));
  EXPECT_TRUE(Has_Line(list, " plastischer Spannungsnachweis für  N╬\\Ed╬r = 300.00 kN"_cp));
  EXPECT_TRUE(Has_Line(list, " Der Hohlprofilknoten wird nicht nachgewiesen  ╬{C 1 230 0 0}╬H!!╬{C 768}"_cp));
  EXPECT_EQ(Read_File_Bytes(File(list)).find("╬tNachweis eines geschweißten Hohlprofilknotens"_cp), std::string::npos);
  EXPECT_TRUE(Message_Lines.empty());
}

// The K example with "NUR Gültigkeitsbereich der Tabellen überprüfen" (the
// second of its late options): its ranges are kept, and no resistance of
// the joint is computed, so its joint modes stay 0.  Its final result stood
// on the braces' sections alone and said "Nachweis erbracht":
//   braces N = ∓300 kN on A1 = 80² − 70² = 1500 mm², S355, γM0 = 1.0:
//     N_pl,Rd = 1500·355 = 532.50 kN, U = 300/532.50 = 0.56338 ("0.563"),
// where the joint, checked, fails first at its chord face, 300/466.98 =
// 0.642 (the example as shipped).  The final result, the result table's
// key and the max U line without "ok" now say that the joint's resistance
// was not proved, and no line says "Nachweis erbracht".
TEST_F(BatchProof, TheKExampleWithOnlyItsRangesCheckedSaysItsJointIsNotProved) {
  Copy_Example("RHSK", "RHSK", true);
  const std::string text = Replaced_Nth(Example_Bytes("RHSK_01.INP"), "\n 0 0 0 0\n\n\nACTIV_NADNAME",
                                        "\n 0 1 0 0\n\n\nACTIV_NADNAME", 1);
  ASSERT_NE(text, Example_Bytes("RHSK_01.INP"));
  Write_File_Bytes(File("RHSK_01.INP"), text);
  ASSERT_EQ(Run_Batch_Proof(), MODULE_STATUS_DONE);
  ASSERT_EQ(Joint_Data.validityOnly, 1);
  ASSERT_EQ(Joint_Data.resultCount, 1);
  const ExpectedU expected[] = {
      {0, RESULT_U_SECTION + 0, 0.56338, "section, brace 1"},
      {0, RESULT_U_SECTION + 1, 0.56338, "section, brace 2"},
      {0, RESULT_U_CHORD_FACE + 0, 0.0, "no chord face"},
      {0, RESULT_U_BRACE_TOTAL + 0, 0.0, "no joint utilisation"},
      {0, RESULT_U_TOTAL, 0.56338, "total"},
  };
  for (const ExpectedU& e : expected) EXPECT_NEAR(U(e.load_case, e.field), e.value, 1e-4) << e.what;

  const std::string list = "RHSK_01.OLI";
  const std::string not_proved =
      "Anschlusstragfähigkeit nicht nachgewiesen (NUR Gültigkeitsbereich der Tabellen überprüft)"_cp;
  const std::string red = "╬{C 1 230 0 0}"_cp, off = "╬{C 768}"_cp;
  // The result table: the row starred as the largest, then its key.
  EXPECT_TRUE(Has_Line(list, " 1      524.26   -300.00    300.00    312.13    212.13 ╬{C 1 40 140 255}  "
                             "0.563╬H*╬r╬{C 768}  Lk 1"_cp));
  EXPECT_TRUE(Has_Line(list, " " + red + not_proved + off));
  // The final result: the maximum without "ok", the verdict in red.
  EXPECT_TRUE(Has_Line(list, " ╬HMaximale Ausnutzung:╬r ╬tTragfähigkeit  ╬tmax U = 0.563  <  1"_cp));
  EXPECT_TRUE(Has_Line(list, " ╬B"_cp + red + "╬H"_cp + not_proved + " !!" + off));
  EXPECT_EQ(Read_File_Bytes(File(list)).find("Nachweis erbracht"), std::string::npos);
  EXPECT_TRUE(Message_Lines.empty());
}

// The same with its cross sections switched off too (the sixth of its joint
// options; its welds are off as shipped): nothing that takes a load is
// checked, and the batch proof ended without a final result, saying
// nothing of its ranges nor that its joint was not proved.  Its ranges
// (EN 1993-1-8 Table 7.8, K gap joint, chord RHS 200 × 150 × 8, braces RHS
// 80 × 80 × 5, g = 86.86 mm) hold: h0/b0 = 200/150 = 1.333 within 0.5 … 2,
// b0/t0 = 18.75 and h0/t0 = 25 ≤ 35, b_i/b0 = 80/150 = 0.533 ≥ 0.35,
// b_i/t_i = 16 ≤ 35, g/b0 = 0.579 ≥ 0.5·(1 − β) = 0.233, g ≥ t1 + t2 =
// 10 mm.  The final result says so, with "max U nicht ermittelt" and the
// joint not proved, in that order.
TEST_F(BatchProof, TheKExampleWithOnlyItsRangesCheckedAndNoSectionsEndsWithWhetherTheyHold) {
  Copy_Example("RHSK", "RHSK", true);
  std::string text = Replaced_Nth(Example_Bytes("RHSK_01.INP"), "\n 0 0 0 0\n\n\nACTIV_NADNAME",
                                  "\n 0 1 0 0\n\n\nACTIV_NADNAME", 1);
  text = Replaced_Nth(text, " 9\n 0 1 1 0 0 1 2 0 0 1 1\n", " 9\n 0 1 1 0 0 0 2 0 0 1 1\n", 1);
  Write_File_Bytes(File("RHSK_01.INP"), text);
  ASSERT_EQ(Run_Batch_Proof(), MODULE_STATUS_DONE);
  ASSERT_EQ(Joint_Data.validityOnly, 1);
  ASSERT_EQ(Joint_Data.checkSections, 0);
  const std::string list = Read_File_Bytes(File("RHSK_01.OLI"));
  const std::string lines[] = {
      " ╬HMaximale Ausnutzung:╬r ╬tTragfähigkeit  ╬tmax U nicht ermittelt\n"_cp,
      " ╬BGültigkeitsbereich der Tabelle eingehalten\n"_cp,
      " ╬B╬{C 1 230 0 0}╬HAnschlusstragfähigkeit nicht nachgewiesen (NUR Gültigkeitsbereich der Tabellen "
      "überprüft) !!╬{C 768}\n"_cp,
  };
  size_t at = list.find(" Endergebnis\n");
  ASSERT_NE(at, std::string::npos) << list;
  for (const std::string& line : lines) {
    at = list.find(line, at);
    ASSERT_NE(at, std::string::npos) << line;
  }
  EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
  EXPECT_TRUE(Message_Lines.empty());
}
