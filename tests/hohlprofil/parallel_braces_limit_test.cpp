// Braces 1 and 2 of a K joint standing exactly parallel: the node of a
// combination stands on one of the two one-sided limits of braces closing
// to parallel, its foot on brace 1's or on brace 2's crossing of the
// chord's axis, s apart.  The limit that stresses the chord's ends more
// can leave the gap beside the braces less stressed, which the chord
// factors read too: the combination is proved under both limits and the
// one under which it ends with the larger utilisation is kept, so that
// the braces at 90° and 90° are proved as the stricter of their
// neighbours at 90° and 89.99° (the foot on brace 1) and at 89.99° and
// 90° (the foot on brace 2).  Worked by hand from EN 1993-1-8 and the
// CIDECT guides, S355, γM5 = 1.0, gap 40 mm, the cross sections checked.
//
// The sections of a limit, M0l and M0r the ends' own moments, M_e = F·s
// the jump, half to each end: the foot on brace 1 (F = N2·sin θ2) gives
// the left end M0l + M_e/2, the right end M0r - M_e/2, beside brace 1 the
// left end's moment (brace 1 at the foot adds nothing), beside brace 2
// the right end's + s·N2; the foot on brace 2 (F = -N1·sin θ1) the ends
// likewise, beside brace 1 the left end's + s·N1, beside brace 2 the
// right end's.
//
// CHS 193.7 × 8 (braces 88.9 × 5, s = 44.45 + 40 + 44.45 = 128.9 mm): A0 =
// π/4·(193.7² - 177.7²) = 4667.150 mm², N_pl,0 = 1656.838 kN, W_pl,0 =
// (193.7³ - 177.7³)/6 = 276 046.59 mm³, M_pl,0 = 97.9965 kNm, W_el,0 =
// 208 109.17 mm³; β = 88.9/193.7 = 0.458957, γ = 12.10625; by CIDECT the
// T joint's Q_u = 2.6·(1 + 6.8·β²)·γ^0.2 = 10.413668, C1 = 0.45 - 0.25·β =
// 0.335261, Q_f = (1 - |n|)^C1 with n = N0/N_pl,0 - |M|/M_pl,0 of the most
// compressed section, N_Rd = Q_u·Q_f·355·8² = Q_u·Q_f·22 720 N.
// RHS 200 × 200 × 8 with sharp corners (braces 100 × 100 × 5, s = 50 + 40
// + 50 = 140 mm): A0 = 200² - 184² = 6144 mm², W_el,0 = (200⁴ -
// 184⁴)/(12·100) = 378 142.72 mm³; by EN (Table 7.10, β = η = 0.5) σ0 =
// |N0|/A0 + |M|/W_el,0, n = σ0/355, k_n = 1.3 - 0.4·n/β = 1.3 - 0.8·n (at
// most 1), N_Rd = k_n·355·8²/0.5·(2·0.5 + 4·√0.5) = k_n·173 963.73 N.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "joint_proof_fixture.h"
#include "stahl_ec3/hohlprofil/chord_node.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace parallel_braces_limit_test {

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One combination on a joint of parallel braces.
struct LimitCase {
  const char* what;
  int kind;  // MEMBER_CHS: CHS 193.7 × 8, braces 88.9 × 5; MEMBER_RHS: RHS 200 × 200 × 8, braces 100 × 100 × 5
  int cidect;
  double N1, N2, N0, M0l, M0r;  // N, Nmm; N0 at both ends
  double weld = 0;               // mm, the throat of every brace's weld checked; 0: welds not checked
};

const LimitCase kTubes = {"CHS by CIDECT", MEMBER_CHS, 1, -90e3, 144e3, -300e3, 0, 60e6};
const LimitCase kTubesLess = {"CHS by CIDECT, M0 20 and 40 kNm", MEMBER_CHS, 1, -100e3, 160e3, -300e3, 20e6, 40e6};
const LimitCase kBoxes = {"RHS by EN", MEMBER_RHS, 0, -90e3, 144e3, -300e3, 0, 60e6};
const LimitCase kTie = {"RHS by EN, the ends' tie", MEMBER_RHS, 0, -150e3, 240e3, -300e3, 0, 27.3e6};
const LimitCase kPastTie = {"RHS by EN, past the ends' tie", MEMBER_RHS, 0, -150e3, 240e3, -300e3, 0, 27.4e6};

class ParallelLimit : public JointProof {
 protected:
  // The joint's geometry at θ1 and θ2 with combination c (mirrored: brace
  // 2 entered as brace 1, the chord's ends exchanged) in result mode
  // `mode`, not proved.
  void Make(const LimitCase& c, double theta1, double theta2, bool mirrored = false, int mode = 2) {
    Gap_K_Joint_Of_Kind(c.kind, theta1, theta2, mode);
    joint_.useCidect = c.cidect;
    if (c.weld > 0) joint_.checkWelds = 1, joint_.weld.throat = c.weld;
    Set_Loads(0, c, mirrored);
  }
  void Set_Loads(int i, const LimitCase& c, bool mirrored) {
    LoadCaseRow& l = joint_.loads[i];
    l.N1 = mirrored ? c.N2 : c.N1, l.N2 = mirrored ? c.N1 : c.N2;
    l.N0l = l.N0r = c.N0;
    l.M0l = mirrored ? c.M0r : c.M0l, l.M0r = mirrored ? c.M0l : c.M0r;
  }
  // Two combinations at 90° and 90°: Lk 1 the tubes with M0 20 and 40
  // kNm, Lk 2 the first tubes entered the other way round.
  void Make_Two_Combinations(int mode) {
    Make(kTubesLess, 90, 90, false, mode);
    Resize_Load_Table(&joint_, 2);
    Set_Loads(0, kTubesLess, false);
    Set_Loads(1, kTubes, true);
  }
  std::string Prove(const LimitCase& c, double theta1, double theta2, bool mirrored = false, int mode = 2) {
    Make(c, theta1, theta2, mirrored, mode);
    return Proof();
  }
  const ChordNodeRecord& Node(int i = 0) const { return joint_.results[i].node; }
  double Total(int i = 0) const { return joint_.results[i].value[RESULT_U_TOTAL]; }
};

// a within 0.5 % of b.
void Expect_Close(double a, double b, const char* what) { EXPECT_NEAR(a, b, 0.005 * std::fabs(b)) << what; }

const std::string kMe = "M" + Sub("e");
const std::string kLimitLine =
    "Streben parallel: von den Grenzlagen (Knoten auf der Achse von Strebe 1 oder 2) gilt die mit der gr\x94\xe1"
    "eren Ausnutzung: Strebe ";

}  // namespace

// The node formed outside a proof takes the foot the joint names, or
// without one (0) the rule of the forces: the limit whose chord ends are
// the more stressed.  The tubes, N1 = -90 kN, N2 = +144 kN, N0 = -300 kN,
// M0l = 0, M0r = 60 kNm:
//   the foot on brace 1: M_e = 144·0.1289 = 18.5616 kNm, the ends 9.2808
//   and 60 - 9.2808 = 50.7192 kNm, beside brace 1 9.2808, beside brace 2
//   50.7192 + 18.5616 = 69.2808 kNm;
//   the foot on brace 2: M_e = 90·0.1289 = 11.601 kNm, the ends 5.8005 and
//   54.1995 kNm, beside brace 1 5.8005 - 11.601 = -5.8005, beside brace 2
//   54.1995 kNm;
//   the rule: the right end 54.1995 kNm against 50.7192 kNm, the foot on
//   brace 2, whose chord ends are the more stressed although its gap
//   beside brace 2 is not.
TEST_F(ParallelLimit, TheNodeStandsOnTheFootTheJointNamesOrByTheRuleOfTheForces) {
  Make(kTubes, 90, 90);
  const double M[3][4] = {{5.8005e6, 54.1995e6, -5.8005e6, 54.1995e6},
                          {9.2808e6, 50.7192e6, 9.2808e6, 69.2808e6},
                          {5.8005e6, 54.1995e6, -5.8005e6, 54.1995e6}};
  const double jump[3] = {11.601e6, 18.5616e6, 11.601e6};
  const int foot[3] = {2, 1, 2};
  for (int named = 0; named < 3; ++named) {
    SCOPED_TRACE(named);
    joint_.parallelFoot = named;
    ChordNodeRecord node;
    EccentricityMoment m;
    Form_Chord_Node(&joint_, &joint_.geometry, &joint_.loads[0], &node, &m);
    ASSERT_EQ(node.count, 4);
    EXPECT_EQ(Get_Parallel_Foot(&node), foot[named]);
    EXPECT_NEAR(m.F * m.levers.lever, jump[named], 1.0);
    for (int s = 0; s < 4; ++s) EXPECT_NEAR(node.section[s].M, M[named][s], 1.0) << s;
  }
  // Braces that meet have no foot.
  Make(kTubes, 60, 60);
  joint_.geometry.eccentricity = 20;
  ChordNodeRecord node;
  EccentricityMoment m;
  Form_Chord_Node(&joint_, &joint_.geometry, &joint_.loads[0], &node, &m);
  EXPECT_EQ(Get_Parallel_Foot(&node), 0);
}

// Each joint at 90° and 90° takes the limit with the larger utilisation,
// the foot on brace 1 in each, which is the neighbour at 90° and 89.99°;
// the neighbour at 89.99° and 90° takes the other limit, which the node's
// rule of the forces took before (its chord ends the more stressed):
//   the tubes: the gap beside brace 2 at 69.2808 kNm, n = -300/1656.838 -
//   69.2808/97.9965 = -0.181068 - 0.706972 = -0.888040, Q_f = 0.111960^
//   0.335261 = 0.479942, N2,Rd = 10.413668·0.479942·22 720 = 113 553.5 N,
//   U2 = 144/113.5535 = 1.26812; the other limit's right end 54.1995 kNm,
//   n = -0.734143, Q_f = 0.641367, N2,Rd = 151 746.6 N, U2 = 0.94895
//   (the chord's elastic section 300 000/4667.150 + 54.1995·10⁶/208 109.17
//   = 64.280 + 260.438 = 324.72 N/mm², 0.915: the joint was proved);
//   the tubes with M0l = 20, M0r = 40 kNm, N1 = -100, N2 = +160 kN: the
//   foot on brace 1 M_e = 160·0.1289 = 20.624 kNm, beside brace 2 40 -
//   10.312 + 20.624 = 50.312 kNm, n = -0.181068 - 0.513406 = -0.694474, Q_f
//   = 0.305526^0.335261 = 0.671981, N2,Rd = 158 989.7 N, U2 = 1.00635; the
//   other limit (M_e = 12.89 kNm, the right end 33.555 kNm) n = -0.523478,
//   Q_f = 0.779963, U2 = 160/184.538 = 0.86703;
//   the boxes with the tubes' forces: the foot on brace 1 M_e = 144·0.140 =
//   20.16 kNm, beside brace 2 49.92 + 20.16 = 70.08 kNm, σ0 = 48.828 +
//   185.327 = 234.155 N/mm², n = 0.659591, k_n = 0.772327, N2,Rd = 134 356.9
//   N, U2 = 1.07177; the other (M_e = 12.60 kNm, the right end 53.70 kNm)
//   σ0 = 48.828 + 142.010 = 190.838, k_n = 0.869943, U2 = 0.95151;
//   the boxes, N1 = -150, N2 = +240 kN, M0r = 27.3 kNm: the foot on brace 2
//   (M_e = 21.00 kNm) stresses its ends 10.50 and 27.30 - 10.50 = 16.80
//   kNm, the foot on brace 1 (M_e = 33.60 kNm) 16.80 and 10.50 kNm: a tie
//   of the ends, which the larger jump broke for brace 1 before; beside
//   brace 2 10.50 + 33.60 = 44.10 kNm, σ0 = 48.828 + 116.623 = 165.451, n =
//   0.466058, k_n = 0.927153, U2 = 240/161.291 = 1.48799; the other limit
//   at most 16.80 kNm, σ0 = 93.256, n = 0.262692 < 0.375: k_n = 1, U2 =
//   240/173.964 = 1.37960;
//   at M0r = 27.4 kNm the foot on brace 2 stresses its ends more (16.90
//   kNm) and took it before, U2 = 1.37960 (σ0 = 93.520, k_n = 1); the foot
//   on brace 1 puts 44.20 kNm beside brace 2, σ0 = 165.715, n = 0.466803,
//   k_n = 0.926557, U2 = 240/161.187 = 1.48895.
// The joint entered the other way round takes the same values, its foot on
// brace 2.
TEST_F(ParallelLimit, ParallelBracesTakeTheLimitWithTheLargerUtilisationAsTheStricterNeighbourDoes) {
  const struct {
    const LimitCase* c;
    double U, other;  // the limit taken and the other one
    double beside2;   // the moment beside brace 2, Nmm
  } cases[] = {
      {&kTubes, 1.268124, 0.948951, 69.2808e6},  {&kTubesLess, 1.006354, 0.867030, 50.312e6},
      {&kBoxes, 1.071773, 0.951510, 70.08e6},    {&kTie, 1.487993, 1.379598, 44.1e6},
      {&kPastTie, 1.488951, 1.379598, 44.2e6},
  };
  for (const auto& k : cases) {
    const LimitCase& c = *k.c;
    SCOPED_TRACE(c.what);
    const std::string p = Prove(c, 90, 90, false, PRINT_RESULTS_TABULAR);
    EXPECT_NEAR(Total(), k.U, 1e-5);
    EXPECT_NEAR(joint_.maxUtilisation, k.U, 1e-5);
    EXPECT_EQ(Get_Parallel_Foot(&Node()), 1);
    EXPECT_NEAR(Node().section[CHORD_INNER + 1].M, k.beside2, 1.0);
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
    const double exact = Total();

    // The neighbours: 90° and 89.99° takes this limit, 89.99° and 90° the
    // other; the joint at 90° and 90° is the larger of them.
    Prove(c, 90, 89.99, false, PRINT_RESULTS_TABULAR);
    const double near1 = Total();
    Prove(c, 89.99, 90, false, PRINT_RESULTS_TABULAR);
    const double near2 = Total();
    Expect_Close(near1, k.U, "the neighbour at 90 and 89.99 degrees");
    Expect_Close(near2, k.other, "the neighbour at 89.99 and 90 degrees");
    Expect_Close(exact, std::fmax(near1, near2), "the larger neighbour");

    Prove(c, 90, 90, true, PRINT_RESULTS_TABULAR);
    EXPECT_NEAR(Total(), exact, 1e-12);
    EXPECT_EQ(Get_Parallel_Foot(&Node()), 2);
    EXPECT_NEAR(Node().section[CHORD_INNER].M, k.beside2, 1.0);
  }
}

// The print list names the limit it takes where it prints it, one line
// says why, and every line recomputes from the limit's numbers: the tubes
// above, the foot on brace 1, the right end governing (50.72 kNm) and the
// gap beside brace 2 the most compressed section; entered the other way
// round the foot on brace 2, the left end governing.
TEST_F(ParallelLimit, ThePrintListNamesTheLimitTakenAndItsLinesRecompute) {
  std::string p = Prove(kTubes, 90, 90);
  EXPECT_TRUE(Has_Lines(p, "Exzentrizit\x84tsmoment: " + kMe + " = N" + Sub("2,Ed") + kDot + "sin(\xB0" + Sub("2") +
                               ")" + kDot + "s = 144.00" + kDot + "1.0000" + kDot + "0.1289 = 18.56 kNm (Knoten auf "
                               "der Achse von Strebe 1),  Anteil Gurtende rechts: \xA3M = -" + kMe + "/2 = -18.56/2 = "
                               "-9.28 kNm  " + kArrow + "  M" + Sub("0,Ed") + " = M" + Sub("0r,Ed") +
                               "+\xA3M = 60.00-9.28 = 50.72 kNm\n" + Purple_Line(kLimitLine + "1")))
      << p;
  EXPECT_TRUE(Has_Lines(p, "M = M" + Sub("0r,Ed") + "-" + kMe + "/2+s" + kDot + "N" + Sub("2,Ed") + kDot + "sin(\xB0" +
                               Sub("2") + ") = 60.00-18.56/2+0.1289" + kDot + "144.00" + kDot +
                               "sin(90.00\xF8) = 69.28 kNm  (Spalt neben Strebe 2)\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "Beiwert n = N" + Sub("0,Ed") + "/N" + Sub("pl,0,Rd") + " - |M" + Sub("0,Ed") + "|/M" +
                               Sub("pl,0,Rd") + " = -300.00/1656.84 - 69.28/98.00 = -0.888  (Spalt neben Strebe 2)\n"))
      << p;
  EXPECT_TRUE(Has(p, "Q" + Sub("f") + " = (1-|n|)\xCE/C" + Sub("1") + " = (1-0.888040)\xCE/0.33526\xCEr = 0.47994,  C" +
                         Sub("1") + " = 0.45-0.25" + kDot + "\xBB = 0.33526\n"))
      << p;
  EXPECT_TRUE(Has(p, "Ausnutzung: U" + Sub("2") + " = |N" + Sub("2,Ed") + "|/N" + Sub("2,Rd") +
                         " = 144.00/113.55 = 1.268  >  1  " + kNotOk + "\n"))
      << p;
  EXPECT_TRUE(Has(p, kCapacityFailed)) << p;

  p = Prove(kTubes, 90, 90, true);
  EXPECT_TRUE(Has(p, "Exzentrizit\x84tsmoment: " + kMe + " = -N" + Sub("1,Ed") + kDot + "sin(\xB0" + Sub("1") + ")" +
                         kDot + "s = -144.00" + kDot + "1.0000" + kDot + "0.1289 = -18.56 kNm (Knoten auf der Achse "
                         "von Strebe 2),  Anteil Gurtende links: "))
      << p;
  EXPECT_TRUE(Has_Lines(p, Purple_Line(kLimitLine + "2"))) << p;
  EXPECT_TRUE(Has(p, "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") +
                         " = 144.00/113.55 = 1.268  >  1  " + kNotOk + "\n"))
      << p;
}

// Every result mode proves each combination under the same limit, whether
// it prints the combination as it computes it or again after the result
// table: Lk 1 the tubes with M0 20 and 40 kNm (the foot on brace 1, U =
// 1.00635, N2,Rd = 158.99 kN), Lk 2 the first tubes entered the other way
// round (the foot on brace 2, U = 1.26812, N1,Rd = 113.55 kN).  The
// tabular mode prints Lk 1 again as asked, the mode of the governing
// combination Lk 2; the rows and the verdict are those of the detailed
// mode in each.
TEST_F(ParallelLimit, EveryResultModeProvesTheSameLimitOfEachCombination) {
  JointResultRecord rows[5][2];
  for (int mode = 0; mode <= 4; ++mode) {
    SCOPED_TRACE(mode);
    Make_Two_Combinations(mode);
    joint_.print.detailedCase = -1;
    const std::string p = Proof();
    ASSERT_EQ(joint_.resultCount, 2);
    EXPECT_NEAR(Total(0), 1.006354, 1e-5);
    EXPECT_NEAR(Total(1), 1.268124, 1e-5);
    EXPECT_EQ(Get_Parallel_Foot(&Node(0)), 1);
    EXPECT_EQ(Get_Parallel_Foot(&Node(1)), 2);
    EXPECT_NEAR(joint_.maxUtilisation, 1.268124, 1e-5);
    EXPECT_EQ(joint_.governingCase, 2);
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
    EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
    rows[mode][0] = joint_.results[0], rows[mode][1] = joint_.results[1];
    const std::string U1 = "Ausnutzung: U" + Sub("2") + " = |N" + Sub("2,Ed") + "|/N" + Sub("2,Rd") +
                           " = 160.00/158.99 = 1.006  >  1  " + kNotOk + "\n";
    const std::string U2 = "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") +
                           " = 144.00/113.55 = 1.268  >  1  " + kNotOk + "\n";
    EXPECT_EQ(Has(p, U1), mode == 1 || mode == 2 || mode == 3) << p;
    EXPECT_EQ(Has(p, U2), mode == 1 || mode == 2 || mode == 4) << p;
  }
  // The rows of every mode are those of the detailed one, bit for bit.
  for (int mode = 0; mode <= 4; ++mode)
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(std::memcmp(rows[2][i].value, rows[mode][i].value, sizeof rows[2][i].value), 0) << mode << i;
      EXPECT_TRUE(Same_Chord_Node(&rows[2][i].node, &rows[mode][i].node)) << mode << i;
    }
}

// Over a sweep of 12 combinations (N0 = -300 kN, M0l = 0, M0r 0, 30 or 60
// kNm, N1 -90 or -150 kN, N2 +144 or +240 kN), on the tubes by CIDECT and
// on the boxes by EN, each combination at 90° and 90°
// ends with the larger utilisation of its two neighbours, within what
// their angle of 89.99° changes, and never below either.
TEST_F(ParallelLimit, InASweepEachCombinationEndsWithTheLargerUtilisationOfItsNeighbours) {
  const int kinds[2][2] = {{MEMBER_CHS, 1}, {MEMBER_RHS, 0}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind[0] == MEMBER_CHS ? "tubes" : "boxes");
    double U[3][12];
    const double angles[3][2] = {{90, 90}, {90, 89.99}, {89.99, 90}};
    for (int a = 0; a < 3; ++a) {
      Gap_K_Joint_Of_Kind(kind[0], angles[a][0], angles[a][1], PRINT_RESULTS_TABULAR);
      joint_.useCidect = kind[1];
      Resize_Load_Table(&joint_, 12);
      int i = 0;
      for (double M0r : {0.0, 30e6, 60e6})
        for (double N1 : {-90e3, -150e3})
          for (double N2 : {144e3, 240e3}) {
            const LimitCase c = {"", kind[0], kind[1], N1, N2, -300e3, 0.0, M0r};
            Set_Loads(i++, c, false);
          }
      Proof();
      ASSERT_EQ(joint_.resultCount, 12);
      for (int k = 0; k < 12; ++k) U[a][k] = Total(k);
    }
    for (int k = 0; k < 12; ++k) {
      SCOPED_TRACE(k);
      ASSERT_FALSE(Is_Result_Not_Determinable(U[0][k]));
      const double larger = std::fmax(U[1][k], U[2][k]);
      Expect_Close(U[0][k], larger, "the larger neighbour");
      EXPECT_GE(U[0][k], larger * (1 - 1e-4));
    }
  }
}

// A limit under which the combination cannot be determined governs one
// under which it is proved: the tubes, N1 = -90 kN, N2 = +100 kN, N0 =
// -300 kN, M0l = 0, M0r = 75 kNm, the cross sections plastic.
//   The foot on brace 1: M_e = 100·0.1289 = 12.89 kNm, beside brace 2 75 -
//   6.445 + 12.89 = 81.445 kNm, n = -0.181068 - 81.445/97.9965 = -0.181068
//   - 0.831101 = -1.012169: the chord is beyond its plastic resistance
//   there, Q_f = 0 leaves no resistance, not determinable.
//   The foot on brace 2 (the rule's: its right end 75 - 5.8005 = 69.1995
//   kNm against 68.555 kNm): n = -0.181068 - 0.706143 = -0.887210, Q_f =
//   0.112790^0.335261 = 0.481131, N2,Rd = 10.413668·0.481131·22 720 =
//   113 834.9 N, U2 = 100/113.835 = 0.87846, U1 = 0.79062; the chord's
//   plastic section n = 0.181068, M_N,Rd = 97.9965·(1 - 0.181068^1.7) =
//   92.632 kNm, 69.1995/92.632 = 0.747: the neighbour at 89.99° and 90° is
//   proved, as the joint at 90° and 90° was.
TEST_F(ParallelLimit, ALimitUnderWhichTheCombinationIsNotDeterminableGoverns) {
  const LimitCase c = {"CHS by CIDECT, the gap beyond the chord's resistance", MEMBER_CHS, 1, -90e3, 100e3, -300e3,
                       0, 75e6};
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored);
    Make(c, 90, 90, mirrored);
    joint_.sectionMethod = 2;
    const std::string p = Proof();
    EXPECT_TRUE(Is_Result_Not_Determinable(Total())) << Total();
    EXPECT_EQ(Get_Parallel_Foot(&Node()), mirrored ? 2 : 1);
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
    EXPECT_TRUE(Has(p, Incomplete("Lk 1"))) << p;
  }
  Make(c, 89.99, 90);
  joint_.sectionMethod = 2;
  const std::string p = Proof();
  Expect_Close(Total(), 0.878465, "the neighbour at 89.99 and 90 degrees");
  EXPECT_TRUE(Has(p, "Nachweis erbracht")) << p;
}

// Each check of a combination takes the limit under which it is the
// stricter, and prints its lines there: the joint's resistance where its
// utilisation is the larger, the chord's cross sections where theirs is,
// whatever sets the total.
//   The tubes by EN, the chord in tension, N0 = +200 kN, M0l = 0, M0r = 80
//   kNm, N1 = -60, N2 = +90 kN (Table 7.2: k_p reads the chord's ends,
//   σp,Ed = -N0/A0 + |M|/W_el,0, n_p = σp,Ed/355, k_p = 1 - 0.3·n_p·(1 +
//   n_p), as T joints N_Rd = γ^0.2·k_p·355·8²·(2.8 + 14.2·β²) = 1.646658·
//   22 720·5.791104·k_p = 216 656.6·k_p N with γ^0.2 = 12.10625^0.2 =
//   1.646658, 14.2·0.458957² = 2.991104):
//   the foot on brace 2: M_e = 60·0.1289 = 7.734 kNm, the right end 80 -
//   3.867 = 76.133 kNm, σp,Ed = -42.853 + 76.133e6/208 109.17 = -42.853 +
//   365.833 = 322.98 N/mm², n_p = 0.90980, k_p = 1 - 0.3·0.90980·1.90980 =
//   0.47874, N2,Rd = 103.72 kN, U2 = 90/103.72 = 0.868 (the K joint of the
//   balanced 60 kN and the rest as a T joint add less: 60/129.24 + 30/103.72
//   = 0.753);
//   the foot on brace 1: M_e = 90·0.1289 = 11.601 kNm, the right end
//   74.1995 kNm, σp,Ed = -42.853 + 356.543 = 313.69 N/mm², n_p = 0.88363,
//   k_p = 0.50067, N2,Rd = 108.47 kN, U2 = 0.830, which the joint's line
//   printed before, the combination's total being the cross section's;
//   the chord's gap beside brace 2 carries 80 - 5.8005 + 0.1289·90 =
//   85.80 kNm under the foot on brace 1 (elastic: 200 000/4667.15 +
//   85.80e6/208 109.17 = 42.85 + 412.29 = 455.14 N/mm², 1.28 and more with
//   the shear), under the foot on brace 2 at most 76.13 kNm: the cross
//   sections take the foot on brace 1, and so does the total, above 1.
//   The boxes by EN, N0 = -200 kN, M0l = 0, M0r = 64 kNm, N1 = -60, N2 =
//   +90 kN, the welds a = 1.0 mm checked: the welds take the braces'
//   forces alone, the same under both limits, and set the total of both:
//   A_w = 4·100·1.0 = 400 mm², σ_w = 90 000/400 = 225 N/mm² on a face at
//   90°, σ⊥ = τ⊥ = 225/√2, (σ⊥² + 3·τ⊥²)^½ = 318.20 N/mm² against f_u/(β_w·
//   γM2) = 490/(0.9·1.25) = 435.56: U_w,2 = 0.73054; brace 1 60 000/400·√2/
//   435.56 = 0.48703.  The joint (Table 7.10, σ0 = 200 000/6144 + |M|/
//   378 142.72, n = σ0/355, k_n = 1.3 - 0.8·n): the foot on brace 1 puts
//   64 - 6.3 + 0.14·90 = 70.30 kNm beside brace 2, σ0 = 32.552 + 185.909 =
//   218.461, n = 0.615382, k_n = 0.807694, N2,Rd = 0.807694·173 963.73 =
//   140.51 kN, U2 = 0.641; the foot on brace 2 the right end 64 - 4.2 =
//   59.80 kNm, σ0 = 32.552 + 158.141 = 190.693, n = 0.537165, k_n =
//   0.870268, N2,Rd = 151.39 kN, U2 = 0.594, which the joint's line printed
//   before: the totals alike, the rule of the forces took the foot whose
//   chord ends are the more stressed (59.80 against 57.70 kNm).  The
//   welds are weaker than the joint under both limits: the joint's
//   rotation fails.
// Entered the other way round, the same lines with the braces' numbers
// exchanged.
TEST_F(ParallelLimit, EachCheckPrintsItsLinesAtTheLimitUnderWhichItIsTheStricter) {
  const LimitCase tubes = {"CHS by EN, the chord in tension", MEMBER_CHS, 0, -60e3, 90e3, 200e3, 0, 80e6};
  const LimitCase boxes = {"RHS by EN, the welds a 1 mm", MEMBER_RHS, 0, -60e3, 90e3, -200e3, 0, 64e6, 1.0};
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored);
    const std::string b = mirrored ? "1" : "2", other = mirrored ? "2" : "1";
    const std::string U_line = "Ausnutzung: U" + Sub(b) + " = |N" + Sub(b + ",Ed") + "|/N" + Sub(b + ",Rd") + " = ";

    std::string p = Prove(tubes, 90, 90, mirrored);
    EXPECT_EQ(Get_Parallel_Foot(&Node()), mirrored ? 1 : 2);  // the joint's limit
    EXPECT_TRUE(Has_Lines(p, U_line + "90.00/103.72 = 0.868  <  1  " + kOk + "\n")) << p;
    EXPECT_TRUE(Has(p, "k" + Sub("p") + " = 1-0.3" + kDot + "n" + Sub("p") + kDot + "(1+n" + Sub("p") + ") = 1-0.3" +
                           kDot + "0.9098" + kDot + "(1+0.9098) = 0.47874  mit  n" + Sub("p") + " = \xCC" +
                           Sub("p,Ed") + "/(f" + Sub("y0") + "/\xC0" + Sub("M5") + ") = 322.98/(355.0/1.00) = 0.9098"))
        << p;
    EXPECT_FALSE(Has(p, "90.00/108.47")) << p;
    // The cross sections under the other limit, which the line before them
    // names, with the gap's moment it gives.
    EXPECT_TRUE(Has_Lines(p, Purple_Line("Streben parallel, Querschnitte: von den Grenzlagen (Knoten auf der Achse "
                                         "von Strebe 1 oder 2) gilt die mit der gr\x94\xe1" "eren Ausnutzung: Strebe " +
                                         other)))
        << p;
    EXPECT_TRUE(Has(p, "0.1289" + kDot + "90.00" + kDot + "sin(90.00\xF8) = 85.80 kNm  (Spalt neben Strebe " + b +
                           ")\n"))
        << p;
    EXPECT_GT(Total(), 1.25);
    EXPECT_EQ(Total(), joint_.results[0].value[RESULT_U_CHORD_SECTION]);
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_BRACE_TOTAL + (mirrored ? 0 : 1)], 90 / 103.72, 5e-5);
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;

    p = Prove(boxes, 90, 90, mirrored);
    EXPECT_EQ(Get_Parallel_Foot(&Node()), mirrored ? 2 : 1);
    EXPECT_TRUE(Has_Lines(p, U_line + "90.00/140.51 = 0.641  <  1  " + kOk + "\n")) << p;
    EXPECT_FALSE(Has(p, "90.00/151.39")) << p;
    EXPECT_FALSE(Has(p, "Querschnitte: von den Grenzlagen")) << p;  // they take the joint's limit
    EXPECT_NEAR(Total(), 0.73054, 5e-5);
    EXPECT_EQ(joint_.results[0].rotationOk, -1);
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
  }
}

// A limit under which the combination fails by the joint's rotation alone
// outranks one under which it passes: the weld must be as strong as the
// joint under either.  The tubes by CIDECT, N0 = -300 kN, M0l = 20, M0r =
// 40 kNm, N1 = -90, N2 = +140 kN, the welds a = 2.0 mm (as T joints N_Rd =
// Q_u·Q_f·22 720 N, Q_u = 10.413668, Q_f = (1 - |n|)^0.335261, n = N0/N_pl,0 -
// |M|/M_pl,0 of the most compressed section):
//   the foot on brace 1: M_e = 140·0.1289 = 18.046 kNm, beside brace 2 40 -
//   9.023 + 18.046 = 49.023 kNm, n = -0.181068 - 0.500253 = -0.681321, Q_f
//   = 0.318679^0.335261 = 0.681527, N_Rd = 161.25 kN, U2 = 140/161.25 =
//   0.868, U1 = 90/161.25 = 0.558 (the K joint of the balanced 90 kN and
//   the rest as a T joint add less: 0.690);
//   the foot on brace 2: M_e = 90·0.1289 = 11.601 kNm, the right end
//   34.1995 kNm, n = -0.181068 - 0.348987 = -0.530055, Q_f = 0.469945^
//   0.335261 = 0.776340, N_Rd = 183.68 kN, U2 = 140/183.68 = 0.762, U1 =
//   0.490;
//   the welds, A_w = 2.0·π·88.9 = 558.58 mm², f_u/(β_w·γM2) = 435.56:
//   U_w,2 = 140 000/558.58·√2/435.56 = 250.64·1.414214/435.56 = 0.814,
//   U_w,1 = 161.12·1.414214/435.56 = 0.523, each above its brace's joint
//   utilisation under the foot on brace 2 (the braces' sections carry
//   less: 140 000/(1317.9·355) = 0.299), below it under the foot on
//   brace 1.
// The combination fails by the joint's rotation under the foot on brace
// 2, which its lines show with the joint's check there; its total is the
// joint's 0.868 under the foot on brace 1 (the chord's section beside
// brace 2 there, 300 000/4667.15 + 49.023e6/208 109.17 = 299.84 N/mm²,
// about 0.85, less), whose lines the joint prints.
TEST_F(ParallelLimit, ALimitUnderWhichTheJointsRotationAloneFailsOutranksOneUnderWhichItPasses) {
  const LimitCase c = {"CHS by CIDECT, the welds a 2 mm", MEMBER_CHS, 1, -90e3, 140e3, -300e3, 20e6, 40e6, 2.0};
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored);
    const std::string b = mirrored ? "1" : "2", a = mirrored ? "2" : "1";
    const std::string p = Prove(c, 90, 90, mirrored);
    EXPECT_NEAR(Total(), 140 / 161.248, 5e-5);
    EXPECT_EQ(Get_Parallel_Foot(&Node()), mirrored ? 2 : 1);
    EXPECT_EQ(joint_.results[0].rotationOk, -1);
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
    EXPECT_TRUE(Has(p, kRedOn + "Kontrolle der Gelenkrotation in Lk 1" + kColourOff)) << p;
    const std::string U_line = "Ausnutzung: U" + Sub(b) + " = |N" + Sub(b + ",Ed") + "|/N" + Sub(b + ",Rd") + " = ";
    EXPECT_TRUE(Has_Lines(p, U_line + "140.00/161.25 = 0.868  <  1  " + kOk + "\n")) << p;
    // The joint's check under the foot on brace 2 stands ahead of the
    // rotation's, the line before it naming that limit and why.
    EXPECT_TRUE(Has_Lines(p, Purple_Line("Streben parallel, Gelenkrotation: von den Grenzlagen (Knoten auf der "
                                         "Achse von Strebe 1 oder 2) gilt die, in der die Schwei\xE1naht die "
                                         "Anschlusstragf\x84higkeit unterschreitet: Strebe " + b)))
        << p;
    EXPECT_TRUE(Has_Lines(p, U_line + "140.00/183.68 = 0.762  <  1  " + kOk + "\n")) << p;
    const std::string greater = "  " + kRedOn + "\xCEH>\xCEr" + kColourOff + "  max(U";
    EXPECT_TRUE(Has_Lines(p, "Strebe " + b + ": U" + Sub("w," + b) + " = 0.814" + greater + Sub("Lk1," + b) + ",U" +
                                 Sub("\xCC," + b) + ") = 0.762  " + kNotOk + "\n"))
        << p;
    EXPECT_TRUE(Has_Lines(p, "Strebe " + a + ": U" + Sub("w," + a) + " = 0.523" + greater + Sub("Lk1," + a) + ",U" +
                                 Sub("\xCC," + a) + ") = 0.490  " + kNotOk + "\n"))
        << p;
  }
}

// Every result mode, the silent ones too, ends each of the joints above
// with the same rows, bit for bit, and the same verdict, entered either
// way round: the governing brace's joint utilisation at the joint's
// stricter limit, the total where it is worked out above.  The boxes of
// the welds a 1 mm by CIDECT too (T joint Q_u = 2·η/(1 - β) + 4/√(1 - β) =
// 2 + 5.656854 = 7.656854, Q_f = (1 - |n|)^C1 with C1 = 0.6 - 0.5·β = 0.35
// for the chord in compression, n = N0/N_pl,0 - |M|/M_pl,0, N_pl,0 = 6144·
// 355 = 2181.12 kN, W_pl,0 = (200³ - 184³)/4 = 442 624 mm³, M_pl,0 = 157.1315
// kNm, N_Rd = Q_u·Q_f·22 720 N):
//   the foot on brace 1, beside brace 2 70.30 kNm: n = -0.091696 -
//   0.447396 = -0.539092, Q_f = 0.460908^0.35 = 0.762544, N2,Rd = 132.66 kN,
//   U2 = 0.67845;
//   the foot on brace 2, the right end 59.80 kNm: n = -0.091696 - 0.380573 =
//   -0.472269, Q_f = 0.527731^0.35 = 0.799548, N2,Rd = 139.09 kN, U2 =
//   0.64705;
//   the welds' 0.73054 above both: the joint's rotation fails, the total is
//   the weld's.
TEST_F(ParallelLimit, EveryResultModeEndsEachCheckAtItsOwnLimitAlike) {
  const struct {
    LimitCase c;
    double U2, total;  // the total 0 where it is not worked out
  } cases[] = {
      {{"CHS by EN, the chord in tension", MEMBER_CHS, 0, -60e3, 90e3, 200e3, 0, 80e6}, 90 / 103.722, 0},
      {{"RHS by EN, the welds a 1 mm", MEMBER_RHS, 0, -60e3, 90e3, -200e3, 0, 64e6, 1.0}, 90 / 140.510, 0.73054},
      {{"CHS by CIDECT, the welds a 2 mm", MEMBER_CHS, 1, -90e3, 140e3, -300e3, 20e6, 40e6, 2.0}, 140 / 161.248,
       140 / 161.248},
      {{"RHS by CIDECT, the welds a 1 mm", MEMBER_RHS, 1, -60e3, 90e3, -200e3, 0, 64e6, 1.0}, 0.67845, 0.73054},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.c.what);
    for (const bool mirrored : {false, true}) {
      SCOPED_TRACE(mirrored);
      JointResultRecord rows[5];
      for (int mode = 0; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        Make(k.c, 90, 90, mirrored, mode);
        joint_.print.detailedCase = -1;
        const std::string p = Proof();
        ASSERT_EQ(joint_.resultCount, 1);
        rows[mode] = joint_.results[0];
        EXPECT_NEAR(joint_.results[0].value[RESULT_U_BRACE_TOTAL + (mirrored ? 0 : 1)], k.U2, 5e-5);
        if (k.total > 0) {
          EXPECT_NEAR(Total(), k.total, 5e-5);
        }
        EXPECT_EQ(joint_.maxUtilisation, Total());
        EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
        EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
      }
      for (int mode = 0; mode <= 4; ++mode) {
        EXPECT_EQ(Find_Different_Result_Field(&rows[2], &rows[mode]), -1) << mode;
        EXPECT_EQ(std::memcmp(rows[2].value, rows[mode].value, sizeof rows[2].value), 0) << mode;
      }
    }
  }
}

}  // namespace parallel_braces_limit_test
