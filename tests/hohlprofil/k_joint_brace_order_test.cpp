// A K joint entered with its braces in either order is the same joint:
// brace 1 with its profile, angle and force changes places with brace 2,
// the chord's ends change places with them, an overlapping brace stays
// the one that overlaps.  Tube and box chords, gap and overlap, by EN
// 1993-1-8 and the CIDECT formulas: each brace keeps its resistances and
// utilisations and the proof its verdict.  The chord face of a tube K
// joint takes the compression brace's diameter (d1 of EN 1993-1-8 Table
// 7.2) whichever place it was entered in, also in an overlap joint, which
// keeps its braces as entered, and names that brace.  All S355, γM5 = 1.0,
// the joint checked alone (no welds, no sections).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/last_hohlprofil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace k_joint_brace_order_test {

namespace {

// One brace as the user gives it.
struct BraceInput {
  ProfileRecord profile;
  double angle, N;
};

// A K joint: its chord, brace a and brace b (a is entered as brace 1, b
// as brace 2, and the other way round), the gap (negative: the overlap)
// and which brace overlaps, the chord's force at the end beside brace a;
// the other end's follows from the equilibrium of the node: entered, N0,r
// - N0,l = D = N1·cos θ1 - N2·cos θ2 (brace 1 leans towards the left end,
// brace 2 towards the right one), so that N0 beside b = N0 beside a +
// N_a·cos θa - N_b·cos θb in either order.
struct KJointInput {
  const char* what;
  int kind;  // MEMBER_CHS or MEMBER_RHS, chord and braces alike
  ProfileRecord chord;
  BraceInput a, b;
  double gap;
  bool b_overlaps;
  double N0_a;
  int cidect;
};

double Cos(double degrees) { return std::cos(degrees * M_PI / 180.0); }

class KJointBraceOrder : public JointProofTest {
 protected:
  // The joint as entered, a first, or mirrored, b first.
  void Enter(const KJointInput& in, bool mirrored, int mode = 1) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    JointRecord& j = joint_;
    Set_Proof_Settings(j);
    j.useCidect = in.cidect;
    JointGeometryRecord& g = j.geometry;
    g.jointType = JOINT_KN;
    g.braceKind = g.chordKind = in.kind;
    g.braceCount = 2;
    g.chord = Computed(in.chord);
    const BraceInput& first = mirrored ? in.b : in.a;
    const BraceInput& second = mirrored ? in.a : in.b;
    g.braces[0].profile = Computed(first.profile), g.braces[0].angle = first.angle;
    g.braces[1].profile = Computed(second.profile), g.braces[1].angle = second.angle;
    g.gap = in.gap;
    g.overlappedBrace = in.b_overlaps == mirrored ? 1 : 0;  // the position that does not overlap
    Resize_Load_Table(&j, 1);
    LoadCaseRow& l = j.loads[0];
    const double N0_b = in.N0_a + in.a.N * Cos(in.a.angle) - in.b.N * Cos(in.b.angle);
    l.N1 = first.N, l.N2 = second.N;
    l.N0l = mirrored ? N0_b : in.N0_a;
    l.N0r = mirrored ? in.N0_a : N0_b;
    j.print.graphic = 0;
    j.print.resultMode = mode;
  }
};

// The fields of a row that belong to braces 1 and 2 (field + 0, + 1), and
// those of the joint.
const int kBraceFields[] = {RESULT_RD_CHORD_FACE, RESULT_RD_PUNCHING, RESULT_RD_BRACE,     RESULT_RD_SIDE_WALL,
                            RESULT_U_CHORD_FACE,  RESULT_U_PUNCHING,  RESULT_U_BRACE,      RESULT_U_SIDE_WALL,
                            RESULT_U_BRACE_TOTAL};
const int kJointFields[] = {RESULT_RD_CHORD_GAP, RESULT_U_JOINT, RESULT_U_CHORD_SHEAR, RESULT_U_CHORD,
                            RESULT_U_TOTAL};

// The lines of the final result that judge the joint: from its heading up
// to the advice on the welds, which names the braces by their numbers.
std::string Verdict_Lines(const std::string& printed) {
  const size_t from = printed.find("\xCEtEndergebnis\n");
  if (from == std::string::npos) return "";
  size_t to = printed.find("Bedingung nach EC 3-1-8", from);
  if (to == std::string::npos) to = printed.find("\xCEtVorschriften", from);
  if (to != std::string::npos) to = printed.rfind('\n', to);
  return printed.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

}  // namespace

// The joints in both orders.  Hand-worked, kN unless said:
//
// Tube overlap (the compression brace overlaps): chord 219.1 × 6.3, brace
// a 114.3 × 6.3 at 45° with +370, brace b 88.9 × 5 at 45° with -370, q =
// 30 mm, N0 = -200 at a's end and -200 + 2·370·cos 45° = 323.26 at b's:
//   γ = 219.1/12.6 = 17.38889, γ^0.2 = 1.770331, γ^1.2 = 30.78408,
//   k_g = 1.770331·(1 + 0.024·30.78408/(1 + e^(-30/12.6 - 1.33)))
//       = 1.770331·(1 + 0.738818/1.024454) = 3.047061;
//   N_p = 323.26 in tension (the end the braces do not reach): k_p = 1;
//   d1/d0 of the compression brace b = 88.9/219.1 = 0.405751,
//   N_a,Rd = N_b,Rd = 3.047061·355·6.3²/sin 45°·(1.8 + 10.2·0.405751)
//          = 3.047061·14089.95/0.707107·5.938658 = 360573.6 N,
//   U = 370/360.5736 = 1.026143 for both braces: "Tragfähigkeit nicht
//   gewährleistet" (with a's d1/d0 = 0.521680 it was 432.37 and 0.856).
//   λov = 30/(88.9/sin 45°) = 23.862 % < 25 %: the range of validity is
//   broken as well, in either order.
// The same with q = 32 mm, λov = 32/125.724 = 25.453 %, within the range:
//   k_g = 1.770331·(1 + 0.738818/(1 + e^(-32/12.6 - 1.33))) = 3.051550,
//   N_Rd = 3.051550·19926.06·5.938658 = 361104.8 N, U = 1.024633, and
//   the verdict is the failure alone (with d1/d0 0.521680 it was 0.854,
//   "Nachweis erbracht").
// The tube overlap by the CIDECT formulas: the overlapping brace b,
//   d_e = 12/(219.1/6.3)·(355·6.3)/(355·5)·88.9 = 38.650 mm,
//   d_e,ov = 12/(114.3/6.3)·(6.3/5)·88.9 = 74.088 mm,
//   2·d_b·λov/50 = 177.8·0.477237 = 84.853 mm,
//   N_b,Rd = 355·5·π/4·(84.853 + 38.650 + 74.088 - 20) = 247576.4 N,
//   U_b = 370/247.5764 = 1.494488; the overlapped brace a carries its
//   efficiency, N_a,Rd = 247576.4·2137.540/1317.898 = 401551.8 N
//   (A = π/4·(114.3² - 101.7²) and π/4·(88.9² - 78.9²)), U_a = 0.921425;
//   local chord yielding at b's end, e = (80.822 + 62.862 - 30)·0.5
//   - 109.55 = -52.708 mm, M = 523.259·0.052708/2 = 13.790 kNm:
//   U0 = (323.259/1495.169)^1.7 + 13.790/101.307 = 0.210126.
// Tube gap: chord 168.3 × 10, brace a 88.9 × 5 at 45° with -200, brace b
// 114.3 × 6.3 at 60° with +160, g = 30, N0 = -400 at a's end and -400
// - 141.421 - 80 = -621.421 at b's:
//   γ = 8.415, k_g = 1.531121·(1 + 0.024·12.886/(1 + e^(1.5 - 1.33)))
//       = 1.747784;
//   N_p = -400 (a's end), σ_p = 400000/4973.141 = 80.432 N/mm²,
//   n_p = 0.226569, k_p = 1 - 0.3·0.226569·1.226569 = 0.916629;
//   N_a,Rd = 1.747784·0.916629·35500/sin 45°·(1.8 + 10.2·0.528223)
//          = 578129.9 N; N_b,Rd = N_a,Rd·sin 45°/sin 60° = 472041.1 N,
//          U_b = 160/472.0411 = 0.338954;
//   punching 355/√3·10·π·d·(1 + sin θ)/(2 sin² θ): a 977192.3 N (0.204668),
//   b 915567.0 N (0.174755);
//   across the chord a pushes 200·sin 45° = 141.421 kN, b pulls 160·sin 60°
//   = 138.564 kN: a's share that b balances, 138.564/sin 45° = 195.959 kN,
//   U_a,K = 195.959/578.1299 = 0.338954; the rest, 4.041 kN, as a T joint
//   of a alone: 1.531121·0.916629·35500/sin 45°·(2.8 + 14.2·0.528223²)
//   = 476462.1 N, U_a,T = 4.041/476.4621 = 0.008481 (punching 0.004);
//   U_a = 0.338954 + 0.008481 = 0.347434.
// The tube gap by the CIDECT formulas: β = (88.9 + 114.3)/336.6 = 0.603684,
//   Q_u = 1.65·(1 + 8·β^1.6)·γ^0.3·(1 + 1/(1.2 + 3^0.8)) = 18.23625;
//   e = (62.861 + 65.991 + 30)·sin 45°·sin 60°/sin 105° - 84.15 = 16.559 mm,
//   b's end the most compressed with -621.421 and H·e/2 = 221.421·0.016559/2
//   = 1.833 kNm: n = -621.421/1765.465 - 1.833/89.077 = -0.372567,
//   Q_f = (1 - 0.372567)^0.25 = 0.890004;
//   N_a,Rd = 18.23625·0.890004·35500/sin 45° = 814836.7 N, U_a,K =
//   195.959/814.8367 = 0.240489; N_b,Rd at 60° = 665311.4 N, U_b = 0.240489;
//   punching as above; a's rest as a T joint, Q_u = 2.6·(1 + 6.8·β²)·γ^0.2
//   = 2.6·2.897336·1.531121 = 11.534081, C1 = 0.45 - 0.25·β = 0.317944,
//   Q_f = (1 - 0.372567)^0.317944 = 0.862259, N_a,Rd = 11.534081·0.862259·
//   35500/sin 45° = 499302.9 N, U_a,T = 4.041/499.3029 = 0.008093;
//   U_a = 0.240489 + 0.008093 = 0.248582.
// Box gap: chord 200 (in the plane) × 150 × 8, brace a 80 × 80 × 5 at 45°
// with -300, brace b 100 (in the plane) × 60 × 4 at 60° with +300, the gap
// that puts the braces' axes through the chord's, g = 43.431, N0 = +600 at
// a's end and 600 - 212.132 - 150 = 237.868 at b's (in tension, k_n = 1),
// as worked out for the proof of the exchanged K joint:
//   β = 0.53333, chord face 8.9·22720·√9.375·0.53333/sin θ: a 466.98
//   (0.642427), b 381.29 (0.786809); chord walls a 982.33 (0.305), b
//   802.07 (0.374); brace failure a 511.67 (0.586), b 431.68 (0.695);
//   punching a 809.14 (0.371), b 611.43 (0.491); the chord in the gap
//   387.868/1809.79 = 0.214.  Across the chord b pulls 300·sin 60° =
//   259.808 kN, a pushes 212.132: b's share that a balances, 212.132/sin
//   60° = 244.949 kN, takes the K joint's resistances, U_b,K = 244.949/
//   381.29 = 0.642427 (its other modes 0.305, 0.567, 0.401); the rest,
//   55.051 kN, as a T joint of b alone (Table 7.11, β = 60/150 = 0.4, η =
//   100/150): 22720/(0.6·sin 60°)·(2·0.66667/sin 60° + 4·0.6^0.5) =
//   43724.7·4.637987 = 202.794 kN, U_b,T = 55.051/202.794 = 0.271462;
//   U_b = 0.642427 + 0.271462 = 0.913889.
// Box overlap: chord 160 × 160 × 8, brace a 100 × 100 × 6 at 45° with
// +200 (overlapped), brace b 90 × 90 × 5 at 45° with -200 (overlapping),
// q = 40, λov = 31.427 %, N0 = 0 at a's end and 282.84 at b's:
//   b_eff = 72, b_e,ov = 64.8, N_b,Rd = 355·5·(72 + 64.8 + 180·0.628539
//   - 20) = 408138.3 N, U_b = 0.490030; N_a,Rd = N_b,Rd·2256/1700
//   = 541623.6 N, U_a = 0.369260.
// The same with b at -250 kN (N0 = 0 at a's end, 318.20 kN at b's): b's
//   share that a balances, 200 kN, as above, U_b,K = 0.490030; the rest,
//   50 kN, as a T joint of b alone on the square chord (Table 7.10, β =
//   90/160 = 0.5625, k_n 1): 22720/(0.4375·sin 45°)·(2·0.5625/sin 45°
//   + 4·0.4375^0.5) = 73442.1·4.236741 = 311.155 kN, U_b,T = 50/311.155 =
//   0.160692; U_b = 0.490030 + 0.160692 = 0.650722 (the K formula with b's
//   whole force gave 250/408.1383 = 0.612537), U_a = 0.369260.
// The tube overlap within the range with a at +300 kN (N0 = -200 at a's
//   end, 273.76 kN at b's, the end N_p takes: k_p = 1): b's share that a
//   balances, 300 kN, U_b,K = 300/361.1048 = 0.830784 = U_a; the rest, 70
//   kN, as a T joint of b alone: 1.770331·355·6.3²/sin 45°·(2.8 + 14.2·
//   0.405751²) = 1.770331·19926.20·5.137799 = 181240.8 N, U_b,T =
//   70/181.2408 = 0.386227 (punching 355/√3·6.3·π·88.9·(1 + sin 45°)/
//   (2·sin²45°) = 615.63 kN, 0.114); U_b = 0.830784 + 0.386227 = 1.217010.
enum Verdict { PASSED, FAILED, OUTSIDE_FAILED };

struct OrderCase {
  KJointInput joint;
  double U_a, U_b, U_total;  // the braces' largest and the combination's
  Verdict verdict;
};

// Every utilisation field of the row as brace a and brace b of the joint
// have it, whichever positions they were entered in.
std::vector<double> Utilisations_Of_The_Braces(const JointResultRecord& row, bool mirrored) {
  std::vector<double> u;
  for (int field : kBraceFields)
    for (int k = 0; k < 2; ++k) u.push_back(row.value[field + (mirrored ? 1 - k : k)]);
  for (int field : kJointFields) u.push_back(row.value[field]);
  return u;
}

const std::string kOutsideText = "G\x81ltigkeitsbereich der Tabelle nicht eingehalten";

TEST_F(KJointBraceOrder, EitherOrderOfTheBracesGivesTheSameUtilisationsAndVerdict) {
  const ProfileRecord chs_chord = Tube(219.1, 6.3, GRADE_S355);
  const BraceInput tube_a = {Tube(114.3, 6.3, GRADE_S355), 45, 370e3};
  const BraceInput tube_b = {Tube(88.9, 5, GRADE_S355), 45, -370e3};
  const BraceInput gap_a = {Tube(88.9, 5, GRADE_S355), 45, -200e3};
  const BraceInput gap_b = {Tube(114.3, 6.3, GRADE_S355), 60, 160e3};
  const ProfileRecord gap_chord = Tube(168.3, 10, GRADE_S355);
  const OrderCase cases[] = {
      {{"tube overlap", MEMBER_CHS, chs_chord, tube_a, tube_b, -30, true, -200e3, 0}, 1.026143, 1.026143,
       1.026143, OUTSIDE_FAILED},
      {{"tube overlap within the range", MEMBER_CHS, chs_chord, tube_a, tube_b, -32, true, -200e3, 0}, 1.024633,
       1.024633, 1.024633, FAILED},
      {{"tube overlap, CIDECT", MEMBER_CHS, chs_chord, tube_a, tube_b, -30, true, -200e3, 1}, 0.921425, 1.494488,
       1.494488, OUTSIDE_FAILED},
      {{"tube gap", MEMBER_CHS, gap_chord, gap_a, gap_b, 30, false, -400e3, 0}, 0.347434, 0.338954, 0.347434,
       PASSED},
      {{"tube gap, CIDECT", MEMBER_CHS, gap_chord, gap_a, gap_b, 30, false, -400e3, 1}, 0.248582, 0.240489,
       0.248582, PASSED},
      {{"box gap", MEMBER_RHS, Box(200, 150, 8, GRADE_S355), {Box(80, 80, 5, GRADE_S355), 45, -300e3},
        {Box(100, 60, 4, GRADE_S355), 60, 300e3}, 43.431, false, 600e3, 0},
       0.642427, 0.913889, 0.913889, PASSED},
      {{"box overlap", MEMBER_RHS, Box(160, 160, 8, GRADE_S355), {Box(100, 100, 6, GRADE_S355), 45, 200e3},
        {Box(90, 90, 5, GRADE_S355), 45, -200e3}, -40, true, 0, 0},
       0.369260, 0.490030, 0.490030, PASSED},
      {{"box overlap, b not balanced", MEMBER_RHS, Box(160, 160, 8, GRADE_S355),
        {Box(100, 100, 6, GRADE_S355), 45, 200e3}, {Box(90, 90, 5, GRADE_S355), 45, -250e3}, -40, true, 0, 0},
       0.369260, 0.650722, 0.650722, PASSED},
      {{"tube overlap, b not balanced", MEMBER_CHS, chs_chord, {Tube(114.3, 6.3, GRADE_S355), 45, 300e3}, tube_b,
        -32, true, -200e3, 0},
       0.830784, 1.217010, 1.217010, FAILED},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.joint.what);
    std::vector<double> entered;
    std::string entered_verdict;
    for (bool mirrored : {false, true}) {
      SCOPED_TRACE(mirrored ? "b entered first" : "a entered first");
      Enter(c.joint, mirrored);
      const std::string printed = Proof();
      ASSERT_EQ(joint_.resultCount, 1);
      const JointResultRecord& row = joint_.results[0];
      const std::vector<double> u = Utilisations_Of_The_Braces(row, mirrored);
      const std::string verdict = Verdict_Lines(printed);
      EXPECT_NEAR(row.value[RESULT_U_BRACE_TOTAL + (mirrored ? 1 : 0)], c.U_a, 2e-6);
      EXPECT_NEAR(row.value[RESULT_U_BRACE_TOTAL + (mirrored ? 0 : 1)], c.U_b, 2e-6);
      EXPECT_NEAR(row.value[RESULT_U_TOTAL], c.U_total, 2e-6);
      EXPECT_EQ(verdict.find("Nachweis erbracht") != std::string::npos, c.verdict == PASSED) << verdict;
      EXPECT_EQ(verdict.find(kCapacityFailed) != std::string::npos, c.verdict != PASSED) << verdict;
      EXPECT_EQ(verdict.find(kOutsideText) != std::string::npos, c.verdict == OUTSIDE_FAILED) << verdict;
      if (!mirrored) {
        entered = u, entered_verdict = verdict;
        continue;
      }
      ASSERT_EQ(u.size(), entered.size());
      for (size_t i = 0; i < u.size(); ++i)
        EXPECT_NEAR(u[i], entered[i], 1e-9 * std::fmax(1.0, std::fabs(entered[i]))) << "value " << i;
      EXPECT_EQ(verdict, entered_verdict);
    }
  }
}

// The tube overlap of the table above in detailed output, in both orders: d1/d0 of
// Table 7.2 is the compression brace's, named by the number it was
// entered with, and both braces' resistances take it (k_g = 3.047 with
// d/d0 = 0.40575 gives 3.047·19926.06·5.93865 = 360565.9 N, 360.57 kN).
TEST_F(KJointBraceOrder, TheChordFaceNamesTheCompressionBraceWhoseDiameterItTakes) {
  const KJointInput overlap = {"tube overlap", MEMBER_CHS, Tube(219.1, 6.3, GRADE_S355),
                               {Tube(114.3, 6.3, GRADE_S355), 45, 370e3}, {Tube(88.9, 5, GRADE_S355), 45, -370e3},
                               -30, true, -200e3, 0};
  auto brace = [](int n, int compressed) {
    const std::string i = std::to_string(n), c = std::to_string(compressed);
    return "\xCE_Strebe " + i + ":\n" + Purple_Line("Nachweis Flanschversagen des Gurtstabs") +
           "Tragf\x84higkeit: N" + Sub(i + ",Rd") + " = (k" + Sub("g") + kDot + "k" + Sub("p") + kDot + "f" +
           Sub("y0") + kDot + "t" + Sub("0") + "\xFD)/sin(\xB0" + Sub(i) + ")" + kDot + "(1.8+10.2" + kDot + "d" +
           Sub(c) + "/d" + Sub("0") + ") / \xC0" + Sub("M5") + " = 360.57 kN\n" + "Ausnutzung: U" + Sub(i) +
           " = |N" + Sub(i + ",Ed") + "|/N" + Sub(i + ",Rd") + " = 370.00/360.57 = 1.026  >  1  " + kNotOk + "\n";
  };
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "the compression brace entered first" : "the tension brace entered first");
    Enter(overlap, mirrored, 2);
    const std::string printed = Proof();
    const int compressed = mirrored ? 1 : 2;
    EXPECT_TRUE(Has_Lines(printed, "Beiwert d" + Sub(std::to_string(compressed)) + "/d" + Sub("0") +
                                       " = 0.40575\n" + brace(1, compressed) + brace(2, compressed)))
        << printed;
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 370e3 / 360573.6, 1e-6);
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE + 1], 370e3 / 360573.6, 1e-6);
  }
}
}  // namespace k_joint_brace_order_test
