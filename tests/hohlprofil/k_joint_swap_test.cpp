// The exchange of the braces of a K joint whose brace 1 is in tension and
// brace 2 in compression, and its way back with the results.
#include "stahl_ec3/hohlprofil/k_joint_swap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "itools/oligraphic.h"
#include "joint_lines.h"
#include "jovlib/modctx.h"
#include "jovlib/oliheading.h"
#include "stahl_ec3/hohlprofil/joint_file.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"
#include "stahl_ec3/hohlprofil/rhs_chord_joint.h"
#include "stahl_ec3/oliprops.h"

namespace {

class KJointSwap : public JointTest {
 protected:
  // A K gap joint: brace 1 a tube 88.9 × 5 at 45°, brace 2 an RHS
  // 100 × 100 × 5 at 60° with a web stiffener; N1 +50 kN, N2 -50 kN and a
  // moment of brace 1 in the row.
  JointRecord K_Joint(double gap = 20) {
    JointRecord j = Joint(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS);
    JointGeometryRecord& g = j.geometry;
    g.gap = gap;
    g.braces[0].profile = Tube(88.9, 5);
    g.braces[0].angle = 45;
    g.braces[0].weld.throat = 4;
    g.braces[1].profile = Box(100, 100, 5);
    g.braces[1].angle = 60;
    g.braces[1].stiffeners = 1;
    g.braces[1].weld.throat = 6;
    double* v = j.results[0].value;
    v[RESULT_N_ED] = 50e3, v[RESULT_N_ED + 1] = -50e3, v[RESULT_MIP1_ED] = 1e6,
    v[RESULT_MOP1_ED] = 2e6;
    return j;
  }
  int Swap(JointRecord& j, OLIFile* file = nullptr, int mode = 0) {
    return Transform_K_Joint_Braces(&j.geometry, &j.results[0], j.uniformGrade, 0, j.loadUnit, file,
                                    mode);
  }
};

}  // namespace

TEST_F(KJointSwap, ExchangesTheBracesAndPutsTheResultsBack) {
  JointRecord j = K_Joint();
  JointResultRecord& row = j.results[0];
  EXPECT_EQ(Swap(j), 1);
  EXPECT_EQ(row.kTransformed, 1);
  const JointGeometryRecord& g = j.geometry;
  EXPECT_EQ(g.braces[0].profile.type, PROFILE_RHS);
  EXPECT_EQ(g.braces[0].angle, 60);
  EXPECT_EQ(g.braces[0].stiffeners, 1);
  EXPECT_EQ(g.braces[0].weld.throat, 6);
  EXPECT_EQ(g.braces[1].profile.type, PROFILE_CHS);
  EXPECT_EQ(g.braces[1].angle, 45);
  EXPECT_EQ(row.value[RESULT_N_ED], -50e3);
  EXPECT_EQ(row.value[RESULT_N_ED + 1], 50e3);
  EXPECT_EQ(row.value[RESULT_MIP1_ED], 0.0);
  EXPECT_EQ(row.value[RESULT_MOP1_ED], 0.0);

  // The families compute the exchanged model: its brace 1 is brace 2 as
  // entered.
  const int pairs[] = {12, 15, 18, 21, 34, 37, 40, 43, 46, 52};
  for (int f : pairs) row.value[f] = 0.7, row.value[f + 1] = 0.2;
  row.value[RESULT_U_CHORD] = 0.5;
  EXPECT_EQ(Swap(j), 0);
  EXPECT_EQ(row.kTransformed, 0);
  EXPECT_EQ(g.braces[0].profile.type, PROFILE_CHS);
  EXPECT_EQ(g.braces[0].angle, 45);
  EXPECT_EQ(g.braces[0].weld.throat, 4);
  EXPECT_EQ(g.braces[1].stiffeners, 1);
  EXPECT_EQ(row.value[RESULT_N_ED], 50e3);
  EXPECT_EQ(row.value[RESULT_N_ED + 1], -50e3);
  for (int f : pairs) {
    EXPECT_EQ(row.value[f], 0.2) << f;
    EXPECT_EQ(row.value[f + 1], 0.7) << f;
  }
  EXPECT_EQ(row.value[RESULT_U_CHORD], 0.5);
}

TEST_F(KJointSwap, TheOverlapFlagNamesTheSamePhysicalBrace) {
  JointRecord j = K_Joint(-20);
  j.geometry.overlappedBrace = 0;
  EXPECT_EQ(Swap(j), 1);
  EXPECT_EQ(j.geometry.overlappedBrace, 1);
  EXPECT_EQ(Swap(j), 0);
  EXPECT_EQ(j.geometry.overlappedBrace, 0);
  // With a gap the flag stays.
  j = K_Joint(20);
  Swap(j);
  EXPECT_EQ(j.geometry.overlappedBrace, 0);
}

TEST_F(KJointSwap, PrintsTheExchangeByTheResultMode) {
  const std::string forth =
      Advice_Line("K-Knoten: Vorzeichenvoraussetzung: Modell wird transformiert");
  // Standard output: only the way forth.
  JointRecord j = K_Joint();
  EXPECT_EQ(Printed([&](OLIFile* f) { Swap(j, f, 1); }), Lines_Of(forth));
  EXPECT_EQ(Printed([&](OLIFile* f) { Swap(j, f, 1); }), "");
  // Minimal output: nothing.
  EXPECT_EQ(Printed([&](OLIFile* f) { Swap(j, f, 0); }), "");
  Swap(j);
  // Detailed output: the way back too, and the forces in their new
  // order, each under the number of the brace it was entered with.
  j = K_Joint();
  const std::string detailed = Printed([&](OLIFile* f) { Swap(j, f, 2); });
  EXPECT_TRUE(Has_Lines(detailed, forth));
  EXPECT_TRUE(Has_Lines(detailed,
                        "Bemessungsgr\x94\xE1"
                        "en: N" +
                            Sub("2,Ed") + " = -50.00 kN,  N" + Sub("1,Ed") + " = 50.00 kN\n"));
  EXPECT_TRUE(Has_Lines(Printed([&](OLIFile* f) { Swap(j, f, 2); }),
                        Advice_Line("K-Knoten: Modell wird zur\x81"
                                    "ckgesetzt")));
}

/* ---- the proof of a joint computed on exchanged braces ---- */

namespace {

const std::string kG = "\xC0" + Sub("M5");  // γM5
std::string Index(int n) { return std::to_string(n); }
std::string Rd(int n) { return "N" + Sub(Index(n) + ",Rd"); }

// The forces |N_n,Ed| (kN) the K joint of the example below verifies, in
// either order of its forces: brace 1 whole, brace 2 its share that brace
// 1 balances across the chord.
std::string K_Force(int n) { return n == 1 ? "300.00" : "244.95"; }
// "Ausnutzung: U_n = |N_n,Ed|/N_n,Rd = <N>/<kN> = U  <  1  ok" with brace
// n's force in the K joint and its resistance kN, in minimal output the
// check's name in place of "Ausnutzung".
std::string Verdict(int n, const std::string& kN, const std::string& U,
                    const std::string& label = "Ausnutzung") {
  return label + ": U" + Sub(Index(n)) + " = |N" + Sub(Index(n) + ",Ed") + "|/" + Rd(n) + " = " + K_Force(n) + "/" +
         kN + " = " + U + "  <  1  " + kOk + "\n";
}
std::string Heading(int n) { return "\xCE_Strebe " + Index(n) + ":\n"; }
const std::string kFace = "Nachweis Flanschversagen des Gurtstabs";
const std::string kWalls = "Nachweis Schubversagen des Gurtstabs";
const std::string kBraceFailure = "Nachweis Versagen der Strebe";
const std::string kPunching = "Nachweis Durchstanzen";

// Chord face failure of a K gap joint on a rectangular chord (EN 1993-1-8
// Table 7.12), its heading, resistance and verdict.
std::string Face_Lines(int n, const std::string& kN, const std::string& U) {
  return Purple_Line(kFace) + "Tragf\x84higkeit: " + Rd(n) + " = 8.9" + kDot + "k" + Sub("n") + kDot + "f" +
         Sub("y0") + kDot + "t" + Sub("0") + "\xFD" + kDot + "\xC0\xCE/1/2\xCEr/sin\xB0" + Sub(Index(n)) + kDot +
         "\xBB / " + kG + " = " + kN + " kN\n" + Verdict(n, kN, U);
}
// The same by the CIDECT formula, with its factors in detailed output;
// the chord in tension, n = 524.26/1897.12 = 0.276345, C1 = 0.1: Q_f =
// 0.723655^0.1 = 0.968173, Q_u = 14·0.53333·9.375^0.3 = 14.61229.  The
// factors print with the digits that bring both resistances back (f_y0·t0²
// = 22.72 kN): 14.6123·0.96817·22.72 = 321.4236 kN, /sin 45° = 454.56,
// /sin 60° = 371.15, where 14.612·0.968 gave 454.47 and 371.08 and
// 14.612·0.96817 454.55; (1-0.27635)^0.10 = 0.968173.
std::string Cidect_Face_Lines(int n, const std::string& kN, const std::string& U) {
  return Purple_Line(kFace) + "Tragf\x84higkeit: " + Rd(n) + " = Q" + Sub("u") + kDot + "Q" + Sub("f") + kDot +
         "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD/sin\xB0" + Sub(Index(n)) + " / " + kG + " = " + kN +
         " kN\nmit Q" + Sub("u") + " = 14" + kDot + "\xBB" + kDot + "\xC0\xCE/0.3\xCEr = 14.6123,  Q" + Sub("f") +
         " = (1-|n|)\xCE/C1\xCEr = (1-0.27635)\xCE/0.10\xCEr = 0.96817,  C" + Sub("1") + " = 0.10\n" +
         Verdict(n, kN, U);
}
std::string Wall_Lines(int n, const std::string& kN, const std::string& U) {
  return "Tragf\x84higkeit: " + Rd(n) + " = f" + Sub("y0") + kDot + "A" + Sub("v") + "/(3\xCE/1/2\xCEr" + kDot +
         "sin\xB0" + Sub(Index(n)) + ") / " + kG + " = " + kN + " kN  mit  A" + Sub("v") + " = 3389.03 mm\xFD\n" +
         Verdict(n, kN, U);
}
std::string Brace_Failure_Lines(int n, const std::string& beff, const std::string& kN, const std::string& U) {
  const std::string i = Index(n);
  return Purple_Line(kBraceFailure) + "Parameter b" + Sub("eff") + " = 10/(b" + Sub("0") + "/t" + Sub("0") + ")" +
         kDot + "(f" + Sub("y0") + kDot + "t" + Sub("0") + ")/(f" + Sub("y" + i) + kDot + "t" + Sub(i) + ")" + kDot +
         "b" + Sub(i) + " = " + beff + "\nTragf\x84higkeit: " + Rd(n) + " = f" + Sub("y" + i) + kDot + "t" + Sub(i) +
         kDot + "(2" + kDot + "h" + Sub(i) + "-4" + kDot + "t" + Sub(i) + "+b" + Sub(i) + "+b" + Sub("eff") + ") / " +
         kG + " = " + kN + " kN\n" + Verdict(n, kN, U);
}
// Brace 2's lines of the example below: b_eff limited to b2, 431.68 kN,
// U 0.567.
const std::string kBrace2FailureLines =
    Brace_Failure_Lines(2, "64.00 mm > b" + Sub("2") + "  \x88  b" + Sub("eff") + " = 60.0 mm", "431.68", "0.567");
std::string Punching_Lines(int n, const std::string& kN, const std::string& U) {
  const std::string i = Index(n), theta = "sin\xB0" + Sub(i);
  return "Tragf\x84higkeit: " + Rd(n) + " = f" + Sub("y0") + kDot + "t" + Sub("0") + "/(3\xCE/1/2\xCEr" + kDot +
         theta + ")" + kDot + "(2" + kDot + "h" + Sub(i) + "/" + theta + "+b" + Sub(i) + "+b" + Sub("e,p") + ") / " +
         kG + " = " + kN + " kN\n" + Verdict(n, kN, U);
}

// The text lines of the first block under "Strebe n:" in the K joint's
// computation, up to the next heading, directive or line of the load-case
// driver ("  →  ...", the sums of the shares after the last brace).
std::string Brace_Block(const std::string& printed, int n) {
  const std::string heading = " " + Heading(n);
  size_t at = printed.find(heading, printed.find("Berechnung als K-Knoten"));
  if (at == std::string::npos) return "";
  std::string block;
  for (at += heading.size(); at < printed.size();) {
    const size_t end = printed.find('\n', at);
    const std::string line = printed.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
    if (line.empty() || line[0] != ' ' || line.find("\xCE_") != std::string::npos) break;
    if (line.rfind(" " + kPurpleOn + "  \x88  ", 0) == 0) break;
    block += line;
    at += line.size();
  }
  return block;
}

// The RHS K example (chord 200 × 150 × 8, braces 80 × 80 × 5 at 45°, all
// S355, γM5 = 1.0, the gap that puts the braces' axes through the chord's
// axis) read from its data file, brace 2 an RHS 100 (in the plane) ×
// 60 × 4 at 60°.  As entered brace 1 pushes with -300 kN and brace 2
// pulls with +300 kN; with the forces swapped brace 1 pulls and brace 2
// pushes, and the checks run on the exchanged braces.  The file's chord
// forces stay as entered, tension at both ends (100 and 524.26 kN; with
// brace 2 at 60° they are no longer in equilibrium with the braces):
// N0,Ed = 524.26 kN, k_n = 1.
//   g = h0/2·sin 105°/(sin 45°·sin 60°) - 80/(2 sin 45°) - 100/(2 sin 60°)
//     = 157.735 - 56.569 - 57.735 = 43.431 mm
//   β = (80 + 60 + 80 + 100)/(4·150) = 0.53333, γ = 150/16 = 9.375
//   across the chord brace 2 carries 300·sin 60° = 259.81 kN, brace 1
//     300·sin 45° = 212.13 kN: brace 2's share that brace 1 balances,
//     212.132/sin 60° = 244.949 kN, is verified by the K joint's formulas
//     (brace 1 whole), the rest, 55.051 kN, as a T joint of brace 2 alone
//     (Table 7.11, β = 60/150 = 0.4, η = 100/150, k_n 1): 22720/(0.6·
//     sin 60°)·(2·0.66667/sin 60° + 4·0.6^0.5) = 202.79 kN, U = 0.271462
//   chord face 8.9·k_n·f_y0·t0²·√γ·β/sin θi = 8.9·22720·3.061862·0.53333
//     = 330204.4 N/sin θi: brace 1 466.98 kN (U 300/466.98 = 0.642),
//     brace 2 381.29 kN (U 244.95/381.29 = 0.642; with its T joint U2 =
//     0.642427 + 0.271462 = 0.913889)
//   chord walls α = (1 + 4·43.431²/(3·8²))^-1/2 = 0.157529,
//     A_v = (2·200 + 0.157529·150)·8 = 3389.03 mm²,
//     f_y0·A_v/(√3·sin θi) = 694614.3 N/sin θi: brace 1 982.33 kN (0.305),
//     brace 2 802.07 kN (0.305); each line names A_v = 3389.03 mm², as
//     3389.0 would give 982.32 and 802.06 kN
//   brace failure b_eff = 10/18.75·(355·8)/(f_yi·t_i)·b_i:
//     brace 1 0.53333·1.6·80 = 68.2667 mm, 355·5·(160 - 20 + 80 + 68.267)
//       = 511.67 kN (0.586); b_eff prints 68.267 mm, as 355·5·288.27
//       = 511.68 kN would not recompute;
//     brace 2 0.53333·2·60 = 64.00 mm > 60 mm, 355·4·(200 - 16 + 60 + 60)
//       = 431.68 kN (0.567)
//   punching b_e,p = 0.53333·b_i, f_y0·t0/(√3·sin θi)·(2h_i/sin θi + b_i
//     + b_e,p): brace 1 2318.83·(226.274 + 80 + 42.667) = 809.14 kN
//     (0.371); brace 2 1893.33·(230.940 + 60 + 32) = 611.43 kN (0.401)
//   CIDECT: n = 524.264/(5344·0.355) = 0.27635 (tension: C1 = 0.1),
//     Q_f = 0.72365^0.1 = 0.968173, Q_u = 14·β·γ^0.3 = 14.6123,
//     Q_u·Q_f·f_y0·t0² = 321424.4 N/sin θi: brace 1 454.56 kN (0.660),
//     brace 2 371.15 kN (244.949/371.15 = 0.659974); brace 2's T joint
//     Q_u = 2·η/((1-β)·sin θ) + 4/(1-β)^0.5 = 7.729979, 7.729979·0.968173·
//     22720/sin 60° = 196.34 kN, U = 55.051/196.34 = 0.280386 (punching
//     0.099): U2 = 0.659974 + 0.280386 = 0.940360
class ExchangedKJointProof : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Write_File_Bytes(exec.File("Raridav"), "");  // the section manager, as installed
    Batch_Mode_Flag = 1;
    Restart_OLI_Headings();
    Restart_OLI_Graphic();
  }
  void TearDown() override {
    Free_Joint_Data(&joint_);
    Batch_Mode_Flag = 0;
    Restart_OLI_Headings();
    Restart_OLI_Graphic();
    JointTest::TearDown();
  }
  // With mirror_ends the swapped joint's chord ends change places too, so
  // that its chord is the entered joint's mirrored, section by section.
  void Read_Example(bool swapped, int cidect = 0, const char* theta1 = "45.000000", bool mirror_ends = false) {
    std::string text = Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.INP");
    const std::string box = " 0 8 80.000000 5.000000 80.000000 5.000000 80.000000 5.000000 0 ";
    text = Replaced_Nth(text, box, " 0 8 100.000000 4.000000 60.000000 4.000000 60.000000 4.000000 0 ", 2);
    const std::string angle = " 0 45.000000 0 0.000000 6.000000\n";
    text = Replaced_Nth(text, angle, " 0 60.000000 0 0.000000 6.000000\n", 2);
    text = Replaced_Nth(text, angle, std::string(" 0 ") + theta1 + " 0 0.000000 6.000000\n", 1);
    if (swapped) text = Replaced_Nth(text, " -300000.000000 300000.000000 ", " 300000.000000 -300000.000000 ", 1);
    if (swapped && mirror_ends)
      text = Replaced_Nth(text, " 524264.069000 0.000000 0.000000 100000.000000 ",
                          " 100000.000000 0.000000 0.000000 524264.069000 ", 1);
    FileWith in(text);
    ASSERT_NE(in.get(), nullptr);
    Free_Joint_Data(&joint_);
    joint_ = JointRecord{};
    ASSERT_EQ(Read_Joint_Data(in.get(), &joint_), 0);
    ASSERT_EQ(joint_.loads[0].N1, swapped ? 300e3 : -300e3);
    joint_.useCidect = cidect;
    joint_.print.graphic = 0;
  }
  // The proof in the result mode; the tabular one with the governing
  // combination in detail.
  std::string Proof(int mode) {
    joint_.print.resultMode = mode;
    joint_.print.detailedCase = mode == PRINT_RESULTS_TABULAR ? 1 : 0;
    Restart_OLI_Headings();
    return Printed([&](OLIFile* f) { Print_Joint_Proof(&joint_, f); });
  }
  JointRecord joint_{};
};

const int kModes[] = {0, 1, 2, PRINT_RESULTS_TABULAR};

// Brace n of the example in minimal output: its heading and the verdicts of
// chord face, chord walls, brace failure and punching of the K joint, each
// with its own resistance and utilisation (kN and U worked out above).
std::string Minimal_Lines(int n) {
  static const char* const kNumbers[2][8] = {
      {"466.98", "0.642", "982.33", "0.305", "511.67", "0.586", "809.14", "0.371"},
      {"381.29", "0.642", "802.07", "0.305", "431.68", "0.567", "611.43", "0.401"}};
  const char* const* v = kNumbers[n - 1];
  return Heading(n) + Verdict(n, v[0], v[1], kFace) + Verdict(n, v[2], v[3], kWalls) +
         Verdict(n, v[4], v[5], kBraceFailure) + Verdict(n, v[6], v[7], kPunching);
}

}  // namespace

// The example's forces swapped: in every print mode each brace's checks
// stand under its own number with its own angle, widths and resistances,
// and the validity lines name it so.
TEST_F(ExchangedKJointProof, EveryCheckNamesTheBraceAsEntered) {
  Read_Example(true);
  for (int mode : kModes) {
    SCOPED_TRACE(mode);
    const std::string printed = Proof(mode);
    EXPECT_EQ(joint_.results[0].kTransformed, 0);
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 0.642427, 1e-5);
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE + 1], 0.913889, 1e-5);
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_BRACE_TOTAL + 1], 0.913889, 1e-5);
    if (mode == 0) {
      for (int n : {2, 1}) EXPECT_TRUE(Has_Lines(printed, Minimal_Lines(n))) << printed;
      continue;
    }
    EXPECT_TRUE(Has_Lines(printed, Heading(2) + Face_Lines(2, "381.29", "0.642"))) << printed;
    EXPECT_TRUE(Has_Lines(printed, Wall_Lines(2, "802.07", "0.305")));
    EXPECT_TRUE(Has_Lines(printed, kBrace2FailureLines));
    EXPECT_TRUE(Has_Lines(printed, Punching_Lines(2, "611.43", "0.401")));
    EXPECT_TRUE(Has_Lines(printed, Heading(1) + Face_Lines(1, "466.98", "0.642"))) << printed;
    EXPECT_TRUE(Has_Lines(printed, Wall_Lines(1, "982.33", "0.305")));
    EXPECT_TRUE(Has_Lines(printed, Brace_Failure_Lines(1, "68.267 mm", "511.67", "0.586")));
    EXPECT_TRUE(Has_Lines(printed, Punching_Lines(1, "809.14", "0.371")));
    // The range of validity, brace 2 in compression with its class.
    const std::string width = "max(0.35, 0.1+0.01" + kDot + "b" + Sub("0") + "/t" + Sub("0") + ") = 0.35 < b";
    EXPECT_TRUE(Has_Lines(printed, Ok_Line("Strebe 2: " + width + Sub("2") + "/b" + Sub("0") + " = 0.400 < 1") +
                                       Ok_Line("Strebe 2: b" + Sub("2") + "/t" + Sub("2") + " = 15.000 < 35") +
                                       Ok_Line("Strebe 2: h" + Sub("2") + "/t" + Sub("2") + " = 25.000 < 35") +
                                       Ok_Line("Strebe 2: Querschnittsklasse 1 < 2") +
                                       Ok_Line("Strebe 2: 0.5 < h" + Sub("2") + "/b" + Sub("2") + " = 1.667 < 2")))
        << printed;
    EXPECT_TRUE(Has_Lines(printed, Ok_Line("Strebe 1: " + width + Sub("1") + "/b" + Sub("0") + " = 0.533 < 1") +
                                       Ok_Line("Strebe 1: b" + Sub("1") + "/t" + Sub("1") + " = 16.000 < 35") +
                                       Ok_Line("Strebe 1: 0.5 < h" + Sub("1") + "/b" + Sub("1") + " = 1.000 < 2")));
  }
}

// In detailed output the exchange describes the braces in the order the
// checks take them, each under its own number, and the chord's shear in
// the gap is formed and printed in the joint as entered:
//   V_Ed = max(|0 + 300·sin 45°|, |0 - (-300)·sin 60°|)
//        = max(|212.1|, |259.8|) = 259.8 kN,
//   V_pl = 694.61 kN, A0 = 5344 mm²,
//   N0,Rd = 1954.97·355 + 3389.03·355·√(1 - 0.374030²) = 1809.79 kN;
// its axial force likewise, with the file's chord ends:
//   max(|524.264 + 300·cos 45°|, |100 - 300·cos 60°|) = max(|736.396|, |-50|),
//   U0 = 736.396/1809.79 = 0.407.  The chord end prints with the decimal
//   that brings its section out at 736.40: 524.26 + 212.132 = 736.392
//   would give 736.39.
TEST_F(ExchangedKJointProof, TheDetailedExchangeKeepsTheNumbersOfTheInputEcho) {
  Read_Example(true);
  const std::string printed = Proof(2);
  const size_t forth = printed.find(Advice_Line("K-Knoten: Vorzeichenvoraussetzung: Modell wird transformiert"));
  ASSERT_NE(forth, std::string::npos) << printed;
  const size_t second = printed.find(" Strebe 2:  Anschlusswinkel \xB0 = 60.00\xF8,  ", forth);
  const size_t first = printed.find(" Strebe 1:  Anschlusswinkel \xB0 = 45.00\xF8,  ", forth);
  // The exchanged K joint's forces: brace 2's share that brace 1 balances.
  const std::string forces = "Bemessungsgr\x94\xE1" "en: N" + Sub("0,Ed") + " = 524.26 kN,  N" + Sub("2,Ed") +
                             " = -244.95 kN,  N" + Sub("1,Ed") + " = 300.00 kN\n";
  const size_t exchanged = printed.find(forces, forth);
  ASSERT_NE(second, std::string::npos) << printed.substr(forth);
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(exchanged, std::string::npos) << printed.substr(forth);
  EXPECT_LT(second, first);
  EXPECT_LT(first, exchanged);
  const std::string shear = "Schubkraft V" + Sub("Ed") + " = max(|V" + Sub("0l,Ed") + "+N" + Sub("1,Ed") + kDot +
                            "sin\xB0" + Sub("1") + "|, |V" + Sub("0r,Ed") + "-N" + Sub("2,Ed") + kDot + "sin\xB0" +
                            Sub("2") + "|) = max(|212.1|, |259.8|) = 259.8 kN\n";
  EXPECT_TRUE(Has_Lines(printed, shear)) << printed;
  EXPECT_TRUE(Has_Lines(printed, "Normalkraft N" + Sub("0,gap,Ed") + " = max(|N" + Sub("0l,Ed") + "+N" + Sub("1,Ed") +
                                     kDot + "cos(\xB0" + Sub("1") + ")|, |N" + Sub("0r,Ed") + "+N" + Sub("2,Ed") +
                                     kDot + "cos(\xB0" + Sub("2") + ")|) = max(|524.264+300.00" + kDot +
                                     "cos(45.00\xF8)|, |100.00-300.00" + kDot +
                                     "cos(60.00\xF8)|) = max(|736.40|, |-50.00|) = 736.40 kN\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Ausnutzung: U" + Sub("0") + " = |N" + Sub("0,gap,Ed") + "|/N" + Sub("0,Rd") +
                                     " = 736.40/1809.79 = 0.407  <  1  " + kOk + "\n"));
}

// The joint as entered prints every brace by its own number as before,
// the chord's shear in the gap with the entered signs:
//   max(|0 + (-300)·sin 45°|, |0 - 300·sin 60°|) = max(|-212.1|, |-259.8|).
TEST_F(ExchangedKJointProof, TheJointAsEnteredPrintsAsBefore) {
  Read_Example(false);
  for (int mode : kModes) {
    SCOPED_TRACE(mode);
    const std::string printed = Proof(mode);
    EXPECT_EQ(printed.find("transformiert"), std::string::npos);
    if (mode == 0) {
      EXPECT_TRUE(Has_Lines(printed, Minimal_Lines(1) + Minimal_Lines(2))) << printed;
      continue;
    }
    EXPECT_TRUE(Has_Lines(printed, Heading(1) + Face_Lines(1, "466.98", "0.642"))) << printed;
    EXPECT_TRUE(Has_Lines(printed, Punching_Lines(1, "809.14", "0.371") + Heading(2) +
                                       Face_Lines(2, "381.29", "0.642")))
        << printed;
    EXPECT_TRUE(Has_Lines(printed, kBrace2FailureLines));
    if (mode == 2) {
      EXPECT_TRUE(Has_Lines(printed, "Schubkraft V" + Sub("Ed") + " = max(|V" + Sub("0l,Ed") + "+N" + Sub("1,Ed") +
                                         kDot + "sin\xB0" + Sub("1") + "|, |V" + Sub("0r,Ed") + "-N" + Sub("2,Ed") +
                                         kDot + "sin\xB0" + Sub("2") + "|) = max(|-212.1|, |-259.8|) = 259.8 kN\n"));
    }
  }
}

// On the CIDECT route the exchanged joint's detail is as complete as the
// joint's as entered: Q_u and Q_f, every mode of both braces with its
// verdict, punching, and the total.  Each brace prints the same block
// under its own number whichever way its force points (the chord in
// tension takes C1 = 0.1 either way), where the chord ends change places
// with the forces: as entered the chord between the braces carries 524.26
// - 212.13 = 312.13 kN from the left and 100 + 150 = 250 kN from the right,
// swapped 100 + 212.13 = 312.13 and 524.26 - 150 = 374.26 kN, and the
// chord end of 524.26 kN stretches the chord most in both.
TEST_F(ExchangedKJointProof, TheCidectDetailIsCompleteForTheExchangedBraces) {
  for (int mode : {2, int(PRINT_RESULTS_TABULAR)}) {
    SCOPED_TRACE(mode);
    Read_Example(false, 1);
    const std::string entered = Proof(mode);
    Read_Example(true, 1, "45.000000", true);
    const std::string swapped = Proof(mode);
    for (const std::string* printed : {&entered, &swapped}) {
      EXPECT_TRUE(Has_Lines(*printed, Heading(2) + Cidect_Face_Lines(2, "371.15", "0.660"))) << *printed;
      EXPECT_TRUE(Has_Lines(*printed, Heading(1) + Cidect_Face_Lines(1, "454.56", "0.660")));
      EXPECT_TRUE(Has_Lines(*printed, Punching_Lines(2, "611.43", "0.401")));
      EXPECT_TRUE(Has_Lines(*printed, Punching_Lines(1, "809.14", "0.371")));
      EXPECT_NE(printed->find(" \xCE_Gesamt:\xCEr U" + Sub("Lk1") + " = 0.940  <  1  "), std::string::npos);
    }
    for (int n : {1, 2}) {
      const std::string block = Brace_Block(swapped, n);
      EXPECT_TRUE(Has_Lines(block, Wall_Lines(n, n == 1 ? "982.33" : "802.07", "0.305"))) << block;
      EXPECT_EQ(block, Brace_Block(entered, n));
    }
  }
}

// Brace 1 at 25° leaves a gap so wide (g = 119.80 mm, g/b0 = 0.799 >
// 1.5·(1 - 0.53333) = 0.700) that the braces are verified as T joints
// first; then the K joint on the exchanged braces.  Both runs name the
// steep brace as entered:
//   chord face of the K joint 330204.4/sin 25° = 781.33 kN, U = 0.384.
TEST_F(ExchangedKJointProof, TheTJointsOfAWideGapAndTheKJointNameTheSameBrace) {
  Read_Example(true, 0, "25.000000");
  for (int mode : kModes) {
    SCOPED_TRACE(mode);
    const std::string printed = Proof(mode);
    const std::string steep = Failed_Line("Strebe 1: \xB0" + Sub("1") + " = 25.00\xF8 < 30\xF8");
    const size_t t_joints = printed.find(" " + steep);
    ASSERT_NE(t_joints, std::string::npos) << printed;
    EXPECT_NE(printed.find(" " + steep, t_joints + 1), std::string::npos) << printed;
    EXPECT_EQ(printed.find("\xB0" + Sub("2") + " = 25.00"), std::string::npos) << printed;
    if (mode != 0) {
      EXPECT_TRUE(Has_Lines(printed, Heading(1) + Face_Lines(1, "781.33", "0.384"))) << printed;
    }
  }
}

// An overlap K joint exchanged: brace 2 (100 × 60 × 4 at 60°) overlaps
// brace 1 (90 × 90 × 5 at 45°) by q = 30 mm, and keeps doing so under
// its own number:
//   λov = 30/(100/sin 60°)·100 = 30/115.47·100 = 25.981 %
//   b_e,ov = 10/(90/5)·(355·5)/(355·4)·60 = 41.67 mm
TEST_F(KJointSwap, AnExchangedOverlapNamesItsBracesAsEntered) {
  JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
  JointGeometryRecord& g = j.geometry;
  g.chord = Computed(Box(200, 150, 8, GRADE_S355));
  g.braces[0].profile = Computed(Box(90, 90, 5, GRADE_S355));
  g.braces[0].angle = 45;
  g.braces[1].profile = Computed(Box(100, 60, 4, GRADE_S355));
  g.braces[1].angle = 60;
  g.gap = -30;
  g.overlappedBrace = 0;  // brace 1 is overlapped
  g.beta = (90 + 60 + 90 + 100) / 600.0;
  j.print.resultMode = 2;
  double* v = j.results[0].value;
  v[RESULT_N_ED] = 100e3, v[RESULT_N_ED + 1] = -100e3;
  ASSERT_EQ(Swap(j), 1);
  std::string printed;
  Run_Family(Check_RHS_Chord_Joint, j, &printed);
  Swap(j);
  const size_t overlapping = printed.find(" " + Heading(2) + " " +
                                          Purple_Line("Nachweis Versagen der \x81" "berlappenden Strebe"));
  const size_t overlapped = printed.find(" " + Heading(1) + " " +
                                         Purple_Line("Nachweis Versagen der \x81" "berlappten Strebe"));
  ASSERT_NE(overlapping, std::string::npos) << printed;
  ASSERT_NE(overlapped, std::string::npos) << printed;
  EXPECT_LT(overlapping, overlapped);
  EXPECT_NE(printed.find(" = 25.981%  mit  q = -g = 30.00 mm, p = h" + Sub("2") + "/sin(\xB0" + Sub("2") +
                         ") = 115.47 mm\n"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("Parameter b" + Sub("e,ov") + " = 10/(b" + Sub("1") + "/t" + Sub("1") + ")" + kDot + "(f" +
                         Sub("y1") + kDot + "t" + Sub("1") + ")/(f" + Sub("y2") + kDot + "t" + Sub("2") + ")" + kDot +
                         "b" + Sub("2") + " = 41.67 mm\n"),
            std::string::npos)
      << printed;
  EXPECT_EQ(g.overlappedBrace, 0);
  EXPECT_EQ(g.bracesExchanged, 0);
}
