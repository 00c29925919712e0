// More joints worked by hand from EN 1993-1-8 chapter 7: the chord
// prestress and the chord stress through the load-case driver from the
// forces at both chord ends, I-sections and plates on rectangular and
// circular chords, reinforced rectangular chords, channel chords,
// overlapping braces on I-section chords, and the spatial joints with
// their factor µ.  Every resistance and utilisation below is worked out by
// hand in the comment above its joint and must be met within 0.1 %.
// γM5 = 1.0, E = 210000 N/mm²; rectangular sections with sharp corners.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hand_joints.h"
#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/channel_chord_joint.h"
#include "stahl_ec3/hohlprofil/chs_open_braces.h"
#include "stahl_ec3/hohlprofil/i_chord_joint.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"
#include "stahl_ec3/hohlprofil/rhs_plate_braces.h"
#include "stahl_ec3/hohlprofil/rhs_reinforced.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace en_hand_checked_joints_more_test {

namespace {

/* ---- the load-case driver: chord forces at both ends ---- */

// Chord CHS 168.3 × 10 S355: A0 = π/4·(168.3² - 148.3²) = 4973.141 mm²,
// W_el,0 = π/64·(168.3⁴ - 148.3⁴)/84.15 = 185856.7 mm³, γ = 8.415.
// Braces 88.9 × 5 S355 at 45°: β = 0.528223, sin θ = cos θ = 0.707107.
// Brace 1 leans to the left and brace 2 to the right (as drawn), so the
// right chord end carries D = N1 cos θ1 - N2 cos θ2 more than the left:
// N0r = N0l + D.  The chord's most compressed end gives N0,Ed and M0,Ed;
// N_p,Ed leaves out the brace components: the force of the end they do
// not reach, N0l + max(D, 0) of the left end, N0r - min(D, 0) of the right
// one; where the loads break the equilibrium the larger compression holds.
// The driver brings back the utilisations (its rows keep no resistances).
class DriverHandChecked : public JointTest {
 protected:
  void Tube_Joint(int type, int braces) {
    Test_Proof_Run.work = Joint(type, MEMBER_CHS, braces, MEMBER_CHS);
    JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
    g->chord = Computed(Tube(168.3, 10, GRADE_S355));
    for (int k = 0; k < braces; ++k) {
      g->braces[k].profile = Computed(Tube(88.9, 5, GRADE_S355));
      g->braces[k].angle = 45;
    }
    g->beta = 88.9 / 168.3;
  }
  void Ends(double N0l, double M0l, double N0r, double M0r) {
    loads_[0].N0l = N0l, loads_[0].M0l = M0l, loads_[0].N0r = N0r, loads_[0].M0r = M0r;
  }
  std::string Run() {
    Test_Proof_Run.headingLevel = 1;
    int result = -1;
    std::string printed = Printed([&](OLIFile* f) { result = Check_Test_Joint_Load_Case(0, f); });
    EXPECT_EQ(result, 0) << printed;
    EXPECT_EQ(Test_Proof_Run.work.results[0].validityViolated, 0) << printed;
    return printed;
  }
  const JointResultRecord& Row() { return Test_Proof_Run.work.results[0]; }
};

// The design forces line of the governing end.
std::string Forces_Line(const std::string& N0, const std::string& M0, const std::string& rest) {
  return "Bemessungsgr\x94\xE1" "en: N" + Sub("0,Ed") + " = " + N0 + " kN,  M" + Sub("0,Ed") +
         " = " + M0 + " kNm,  " + rest + "\n";
}

}  // namespace

TEST_F(DriverHandChecked, YJointTakesThePrestressOfTheEndTheBraceDoesNotLoadWithTheLargerMoment) {
  // Y joint at 45°, N1 = -150 kN: D = -150·0.707107 = -106.066 kN.
  // N0l = -400 kN with M0l = ±30 kNm, N0r = -400 - 106.066 = -506.066 kN
  // with M0r = 0.  Most compressed fibres: left 400000/4973.141 +
  // 30e6/185856.7 = 80.432 + 161.415 = 241.847, right 101.760: the left
  // end governs whichever face its moment compresses, N0,Ed = -400 kN,
  // M0,Ed = ±30 kNm.  The brace's component reaches the right end: N_p,Ed
  // = N0r - D = -400 kN, the left end's force, with the ends' larger own
  // moment, 30 kNm:
  //   σ_p = 80.432 + 161.415 = 241.847, n_p = 0.681258,
  //   k_p = 1 - 0.3·0.681258·1.681258 = 0.656389
  //   chord face: 8.415^0.2·0.656389·35500/0.707107·(2.8 + 14.2·0.279020)
  //     = 1.531121·0.656389·50204.58·6.762090 = 341189.0 N, U = 0.439639
  //   punching: 355/√3·10·π·88.9·1.707107/(2·0.5) = 977192.3 N, U = 0.153501
  // (The right end's force with the left end's moment, 263.175 N/mm², had
  // been taken, k_p 0.612725, U 0.470968.)
  for (double M0l : {30e6, -30e6}) {
    SCOPED_TRACE(M0l);
    Reset_Joint_State();
    Tube_Joint(JOINT_TY, 1);
    Ends(-400e3, M0l, -506066.0, 0);
    loads_[0].N1 = -150e3;
    const std::string printed = Run();
    EXPECT_TRUE(Has_Lines(printed, Forces_Line("-400.00", M0l > 0 ? "30.00" : "-30.00",
                                               "N" + Sub("1,Ed") + " = -150.00 kN")))
        << printed;
    EXPECT_EQ(Get_Chord_Design_Forces(&Row().node).N, -400e3);
    Expect_Fields(Row(), {{RESULT_U_CHORD_FACE, 0.439639},
                          {RESULT_U_PUNCHING, 0.153501},
                          {RESULT_U_TOTAL, 0.439639}});
  }
}

TEST_F(DriverHandChecked, KGapJointTakesThePrestressOfTheEndTheBracesDoNotLoad) {
  // K joint, gap 30, N1 = -150 kN, N2 = +150 kN: D = -212.132 kN,
  // k_g = 1.531121·(1 + 0.024·12.886/(1 + e^0.17)) = 1.747784.
  // Chord face N_i,Rd = 1.747784·k_p·50204.58·(1.8 + 10.2·0.528223)
  // = 630713.0·k_p N (brace 2 the same, θ2 = θ1); punching 977192.3 N.
  struct Case {
    const char* what;
    double N0l, M0l, N0r, M0r, N0, M0, kp;
  } cases[] = {
      // N0l = -300 kN, N0r = -512.132 kN, both 10 kNm: the right end governs
      // (103.0 + 53.8 against 60.3 + 53.8); N_p = N0r - D = -300 kN:
      //   σ_p = 60.324 + 53.805 = 114.129, n_p = 0.321490, k_p = 0.872546
      {"right end", -300e3, 10e6, -512132.03, 10e6, -512132.03, 10e6, 0.872546},
      // the same with 40 kNm at the left end only: left 60.3 + 215.2 =
      // 275.5 > right 103.0, the left end governs; N_p is still the left
      // end's, -300 kN (the braces load the right one), with M0 = 40 kNm:
      //   σ_p = 60.324 + 215.219 = 275.544, n_p = 0.776179,
      //   k_p = 1 - 0.3·0.776179·1.776179 = 0.586410
      // (-512.132 kN, the right end's force, with the left end's moment
      // had been taken: 318.199 N/mm², k_p 0.490074)
      {"left end", -300e3, 40e6, -512132.03, 0, -300e3, 40e6, 0.586410},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Joint_State();
    Tube_Joint(JOINT_KN, 2);
    Test_Proof_Run.work.geometry.gap = 30;
    Ends(c.N0l, c.M0l, c.N0r, c.M0r);
    loads_[0].N1 = -150e3, loads_[0].N2 = 150e3;
    Run();
    const double NRd = 630713.0 * c.kp;
    EXPECT_NEAR(Get_Chord_Design_Forces(&Row().node).N, c.N0, 1e-6);
    EXPECT_NEAR(Get_Chord_Design_Forces(&Row().node).M, c.M0, 1e-6);
    Expect_Fields(Row(), {{RESULT_U_CHORD_FACE, 150e3 / NRd},
                          {RESULT_U_CHORD_FACE + 1, 150e3 / NRd},
                          {RESULT_U_PUNCHING + 1, 0.153501}});
  }
}

// N_p,Ed leaves out the components of every brace the joint puts on its
// chord, also of those a computation does not hold: the opposite brace of
// an X joint (point-symmetric, its component cancels brace 1's), the
// mirrored brace of a DY joint (the same lean: twice brace 1's), the
// second plane of a spatial K joint (twice the plane's) and braces 1 and 2
// beside brace 3 of a KT joint verified as a T joint.  The chord ends are
// in equilibrium with all of them, N0r = N0l + D: N_p,Ed is the force of
// the end the components do not reach, here the left one, whose moment
// makes it govern; a D of part of the braces would take the right end's
// force less that part, a chord force more compressed than N_p,Ed.
// Printed in detail, the prestress line takes the end the components
// reach and names every brace it leaves out with its force as entered and
// the sign of the formula, each brace repeated on the other face or in the
// other plane once more (or the whole face "2·(...)"), and recomputes from
// its printed numbers (cos 45° = 0.7071, cos 90° = 0.0000).
//   X, θ 45°, N1 -300 kN, N0l = N0r = -600 kN (D = 0, the ends alike):
//     N_p = -600 kN, σ_p = 600000/4973.141 = 120.648, n_p = 0.339854,
//     k_p = 1 - 0.3·0.339854·1.339854 = 0.863394;
//     N1,Rd = k_p·35500/0.707107·5.2/(1 - 0.81·0.528223)
//           = 0.863394·456294.4 = 393961.7 N, U = 300/393.9617 = 0.761495
//     (with brace 1 alone, D = -212.132 kN: N_p = -387.868, k_p 0.919611,
//     U = 0.714944); printed -600.00-(-300.00·0.7071-(-300.00)·0.7071)
//     = -600 - 0 = -600.0 kN
//   XX, φ 90°, N1 -300, N2 +150 kN, N0l = N0r = -600 kN: the two planes'
//     components cancel each, D = 0, N_p = -600 kN, k_p 0.863394 as above;
//     µ = 1 + 0.33·150/(-300) = 0.835, brace 1 governs: U = 0.761495/0.835
//     = 0.911970; printed -600.00-(-300.00·0.7071-(-300.00)·0.7071+150.00·
//     0.7071-150.00·0.7071) = -600.0 kN
//   DY, θ 45°, N1 -150 kN: D = 2·(-150)·0.707107 = -212.132 kN;
//     N0l = -300 kN with M0l = 30 kNm, N0r = -512.132 kN: left 60.324 +
//     161.415 = 221.739 > right 102.980, the left end governs;
//     N_p = N0r - D = -300 kN, σ_p = 60.324 + 161.415 = 221.739,
//     n_p = 0.624616, k_p = 1 - 0.3·0.624616·1.624616 = 0.695572;
//     N1,Rd = 0.695572·456294.4 = 317385.4 N, U = 150/317.3854 = 0.472612;
//     printed -512.13-2·(-150.00·0.7071) = -512.13 + 212.13 = -300.0 kN
//   KK, φ 90°, gap 30, N1 -150, N2 +150 kN: D = 2·(-150 - 150)·0.707107
//     = -424.264 kN; N0l = -300 kN with M0l = 20 kNm, N0r = -724.264 kN:
//     left 60.324 + 107.610 = 167.934 > right 145.635, the left end
//     governs; N_p = N0r - D = -300 kN, σ_p = 60.324 + 107.610 = 167.934,
//     n_p = 0.473053, k_p = 1 - 0.3·0.473053·1.473053 = 0.790950;
//     N_i,Rd = k_p·630713.0 = 498862.7 N, U_i = 150/498.8627/µ 0.9
//     = 0.300684/0.9 = 0.334093 (one plane's D, -212.132 kN, would give
//     N_p = -512.132 kN); printed -724.26-2·(-150.00·0.7071-150.00·0.7071)
//     = -724.26 + 424.26 = -300.0 kN
//   KT, gap 80 (room for brace 3 between braces 1 and 2), brace 3 60.3 × 4
//     at 90°, N1 -100, N2 +100, N3 -80 kN: D = (-100 - 100)·0.707107 +
//     (-80)·0 = -141.421 kN; N0l = -300 kN with M0l = 20 kNm, N0r =
//     -441.421 kN: left 167.934 > right 88.761, the left end governs;
//     N_p = N0r - D = -300 kN, k_p 0.790950 as above; brace 3 by the sign
//     groups, braces 1 and 3 pushing: k_g = 8.415^0.2·(1 + 0.024·12.88442/
//     (1 + e^(4 - 1.33))) = 1.561790, (d1+d2+d3)/(3·d0) = 238.1/504.9 =
//     0.471579, N1,Rd·sin θ1 = 1.561790·0.790950·35500·(1.8 + 10.2·
//     0.471579) = 289.873 kN, U3 = (100·0.707107 + 80)/289.873 = 0.519919
//     (its share by the groups, 0.469181 of 80 kN, in the KT joint and the
//     rest, 42.465 kN, as a T joint, 8.415^0.2·k_p·35500·(2.8 + 14.2·
//     0.128371) = 198.747 kN: 70.7107/289.873 + 42.465/198.747 = 0.457603,
//     the smaller); printed -441.42-(-100.00·0.7071-100.00·0.7071+(-80.00)
//     ·0.0000) = -441.42 + 141.42 = -300.0 kN
TEST_F(DriverHandChecked, TheChordForceBesideTheBracesLeavesOutEveryBraceOfTheJoint) {
  const double D45 = 0.70710678118654752;
  // "N_i,Ed·cos(θ_i)" of brace i.
  const auto term = [](const std::string& i) { return "N" + Sub(i + ",Ed") + kDot + "cos(\xB0" + Sub(i) + ")"; };
  const std::string c45 = kDot + "0.7071";
  struct Case {
    const char* what;
    int type, braces, spatial;
    double gap, N0l, M0l, N1, N2, N3;
    int field;
    double U;
    std::string line;  // of the prestress, from its sign on
  } cases[] = {
      {"X", JOINT_X, 1, 0, 0, -600e3, 0, -300e3, 0, 0, RESULT_U_CHORD_FACE, 0.761495,
       Sub("0,Ed") + "-(" + term("1") + "-" + term("1") + ") = -600.00-(-300.00" + c45 + "-(-300.00)" + c45 +
           ") = -600.0"},
      {"XX", JOINT_X, 2, 1, 0, -600e3, 0, -300e3, 150e3, 0, RESULT_U_CHORD_FACE, 0.911970,
       Sub("0,Ed") + "-(" + term("1") + "-" + term("1") + "+" + term("2") + "-" + term("2") + ") = -600.00-(-300.00" +
           c45 + "-(-300.00)" + c45 + "+150.00" + c45 + "-150.00" + c45 + ") = -600.0"},
      {"DY", JOINT_DY, 1, 0, 0, -300e3, 30e6, -150e3, 0, 0, RESULT_U_CHORD_FACE, 0.472612,
       Sub("0r,Ed") + "-2" + kDot + "(" + term("1") + ") = -512.13-2" + kDot + "(-150.00" + c45 + ") = -300.0"},
      {"KK brace 1", JOINT_KN, 2, 1, 30, -300e3, 20e6, -150e3, 150e3, 0, RESULT_U_CHORD_FACE, 0.334093,
       Sub("0r,Ed") + "-2" + kDot + "(" + term("1") + "-" + term("2") + ") = -724.26-2" + kDot + "(-150.00" + c45 +
           "-150.00" + c45 + ") = -300.0"},
      {"KK brace 2", JOINT_KN, 2, 1, 30, -300e3, 20e6, -150e3, 150e3, 0, RESULT_U_CHORD_FACE + 1, 0.334093,
       Sub("0r,Ed") + "-2" + kDot + "(" + term("1") + "-" + term("2") + ") = -724.26-2" + kDot + "(-150.00" + c45 +
           "-150.00" + c45 + ") = -300.0"},
      {"KT brace 3", JOINT_KT, 3, 0, 80, -300e3, 20e6, -100e3, 100e3, -80e3, RESULT_U_CHORD_FACE + 2, 0.519919,
       Sub("0r,Ed") + "-(" + term("1") + "-" + term("2") + "+" + term("3") + ") = -441.42-(-100.00" + c45 +
           "-100.00" + c45 + "+(-80.00)" + kDot + "0.0000) = -300.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Joint_State();
    Tube_Joint(c.type, c.braces);
    JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
    g->spatial = c.spatial;
    g->gap = c.gap;
    if (c.type == JOINT_KT) {
      g->braces[2].profile = Computed(Tube(60.3, 4, GRADE_S355));
      g->braces[2].angle = 90;
      // The eccentricity the data check derives of the gap, e = (2·88.9/
      // (2·sin 45°) + 80)·sin² 45°/sin 90° - 84.15 = 18.7068 mm, which
      // places brace 3; its moment is left out.
      g->eccentricity = (88.9 / D45 + 80) * 0.5 - 84.15;
      Test_Proof_Run.work.noEccentricityMoment = 1;
    }
    Test_Proof_Run.work.print.resultMode = 2;
    // The other end in equilibrium with every brace of the joint.
    double D = c.N1 * D45;
    if (c.type == JOINT_DY) D = 2 * c.N1 * D45;
    if (c.type == JOINT_KN) D = 2 * (c.N1 - c.N2) * D45;
    if (c.type == JOINT_KT) D = (c.N1 - c.N2) * D45;
    if (c.type == JOINT_X) D = 0;
    Ends(c.N0l, c.M0l, c.N0l + D, 0);
    loads_[0].N1 = c.N1, loads_[0].N2 = c.N2, loads_[0].N3 = c.N3;
    const std::string printed = Run();
    Expect_Fields(Row(), {{c.field, c.U, 1e-5}});
    EXPECT_TRUE(Has_Lines(printed, "Gurt-Vorspannkraft N" + Sub("p") + " = N" + c.line + " kN  \x88  \n")) << printed;
  }
}

// A chord end without force beside the braces: N_p below 10 N counts as
// none and prints 0.0, with the sign that brings the line to it.  Y joint,
// brace 1 at 45° in tension N1 = 100/cos 45° = 141.421 kN, D = 100 kN;
// N0l = -100 kN governs, N0r = -100 + 100 = 0: N_p = N0l + D = 0,
// printed -100.00+(141.42·0.7071) = -100 + 99.998 = -0.002: 0.0 kN (with
// the components taken off it read -200.0); k_p = 1.
TEST_F(DriverHandChecked, AChordEndWithoutForcePrintsThePrestressThatComesToIt) {
  Tube_Joint(JOINT_TY, 1);
  Test_Proof_Run.work.print.resultMode = 2;
  const double N1 = 100e3 / 0.70710678118654752;
  Ends(-100e3, 0, 0, 0);
  loads_[0].N1 = N1;
  const std::string printed = Run();
  EXPECT_TRUE(Has_Lines(printed, "Gurt-Vorspannkraft N" + Sub("p") + " = N" + Sub("0,Ed") + "+(N" + Sub("1,Ed") + kDot +
                                     "cos(\xB0" + Sub("1") + ")) = -100.00+(141.42" + kDot + "0.7071) = 0.0 kN  \x88  " +
                                     "Beiwert k" + Sub("p") + " = 1\n"))
      << printed;
}

TEST_F(DriverHandChecked, RectangularChordTakesTheLargestCompressiveStressOfBothEnds) {
  // RHS T joint: chord 200 × 200 × 10 S355, brace 120 × 120 × 6 S355 at
  // 90°, N1 = -150 kN.  N0l = -1000 kN without moment, N0r = -1000 kN with
  // M0r = -40 kNm (its moment compresses the face away from the brace).
  //   A0 = 7600, W_el,0 = (200⁴ - 180⁴)/(12·100) = 458533.3 mm³
  //   left 131.579, right 131.579 + 87.235 = 218.814 N/mm²: the right end
  //   governs, n = 0.616376, k_n = 1.3 - 0.4·0.616376/0.6 = 0.889082
  //   N1,Rd = 0.889082·35500/0.4·(2·0.6 + 4·√0.4) = 294305.6 N,
  //   U = 150/294.3056 = 0.509674
  Test_Proof_Run.work = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS);
  JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
  g->chord = Computed(Box(200, 200, 10, GRADE_S355));
  g->braces[0].profile = Computed(Box(120, 120, 6, GRADE_S355));
  g->beta = g->eta = 0.6;
  Ends(-1000e3, 0, -1000e3, -40e6);
  loads_[0].N1 = -150e3;
  const std::string printed = Run();
  EXPECT_TRUE(Has_Lines(printed, Forces_Line("-1000.00", "-40.00", "N" + Sub("1,Ed") + " = -150.00 kN")))
      << printed;
  EXPECT_EQ(Get_Chord_Design_Forces(&Row().node).M, -40e6);
  Expect_Fields(Row(), {{RESULT_U_CHORD_FACE, 0.509674}});
}

/* ---- the families one by one ---- */

namespace {

class FamilyHandChecked : public JointTest {
 protected:
  static void Forces(JointRecord& j, double N0, double N1, double N2 = 0, double Mip = 0,
                     double Mop = 0) {
    double* v = j.results[0].value;
    v[RESULT_N_ED] = N1, v[RESULT_N_ED + 1] = N2;
    v[RESULT_MIP1_ED] = Mip, v[RESULT_MOP1_ED] = Mop;
    Chord_Forces(j, N0, 0);
  }
  // Welded I h × b, web t_w, flanges t_f, S355.
  static ProfileRecord Welded_I(double h, double b, double tw, double tf) {
    ProfileRecord p = Parametric(PROFILE_I, GRADE_S355);
    p.h = h, p.t_w = tw, p.b_fo = p.b_fu = b, p.t_fo = p.t_fu = tf;
    return Computed(p);
  }
  static ProfileRecord Plate(double h, double t) {
    ProfileRecord p = Parametric(PROFILE_FLAT, GRADE_S355);
    p.h = h, p.t_w = t;
    return Computed(p);
  }
  static PlateRecord Reinforcing_Plate(double t, double b, double l) {
    PlateRecord p;
    Init_Plate_Record(&p);
    p.material = Steel(GRADE_S355);
    p.t = t, p.b = b, p.l = l;
    return p;
  }

 public:
  // I-section 200 (along the chord) × 150, t_w 8, t_f 12 S355 on an RHS
  // chord 200 × 200 × 8 S355 (Table 7.13, each flange a transverse plate);
  // N0 = -1000 kN, N1 = -150 kN, M_ip = 8 kNm.
  //   σ0 = 1e6/6144 = 162.760, n = 0.458496, β = 0.75, η = 1:
  //   k_n = 1.3 - 0.4·0.458496/0.75 > 1: 1.  η = 1 >= 2√(1 - β) = 1: two plates
  //   chord face per flange 355·64·(2 + 2.1)/√(1 - 0.675) = 163399.4 N,
  //     two flanges 326798.8 N, M_ip = 163399.4·(200 - 12) = 30719090 Nmm
  //   punching (150 <= 184), b_e,p = 10/25·150 = 60: 355·8·(24 + 120)/√3
  //     = 236113.2 N per flange, 472226.3 N, M_ip = 44389275 Nmm
  //   brace failure, b_eff = 10/25·(355·8)/(355·12)·150 = 40:
  //     355·12·40 = 170400 N per flange, 340800 N, M_ip = 32035200 Nmm
  //   the smallest M_ip,Rd 30719090 takes the moment in every mode:
  //   U_face = 150/326.7988 + 8/30.71909 = 0.458997 + 0.260425 = 0.719422,
  //   U_punching = 0.317644 + 0.260425 = 0.578069,
  //   U_brace = 0.440141 + 0.260425 = 0.700565
  JointRecord Rhs_I_Brace() {
    JointRecord j = Joint(JOINT_TY, MEMBER_IH, 1, MEMBER_RHS);
    j.geometry.chord = Computed(Box(200, 200, 8, GRADE_S355));
    j.geometry.braces[0].profile = Welded_I(200, 150, 8, 12);
    j.geometry.beta = 0.75, j.geometry.eta = 1.0;
    Forces(j, -1000e3, -150e3, 0, 8e6);
    return j;
  }
  // Transverse plate 200 × 12 S355 across the whole chord 200 × 200 × 8
  // S355 (Table 7.13), N1 = +200 kN, chord unloaded:
  //   side wall crushing (200 >= 184): 355·8·(2·12 + 10·8) = 295360 N,
  //     U = 0.677140; no punching (200 > 184), no chord face (β = 1)
  //   brace failure: b_eff = 10/25·(8/12)·200 = 53.333: 355·12·53.333
  //     = 227200 N, U = 0.880282
  JointRecord Rhs_Wide_Plate() {
    JointRecord j = Joint(JOINT_TY, MEMBER_PLATE, 1, MEMBER_RHS);
    j.geometry.plateOrientation = 1;
    j.geometry.chord = Computed(Box(200, 200, 8, GRADE_S355));
    j.geometry.braces[0].profile = Plate(200, 12);
    Forces(j, 0, 200e3);
    return j;
  }
  // RHS T joint with a flange plate (Table 7.17): chord 150 × 150 × 6
  // S355, brace 100 × 100 × 5 S355 at 90°, plate t_p 12 × b_p 140 × l_p
  // 200 S355 (b_p >= 138, t_p >= 10, l_p >= 100 + √(140·40) = 174.8,
  // β_p = 100/140 = 0.714 <= 0.85).
  //   tension N1 = +150 kN: the plate carries the brace,
  //     355·12²/(1 - 0.714286)·(2·100/140 + 4·√0.285714) = 638147.1 N,
  //     U = 0.235056
  JointRecord Rhs_Flange_Plate_Tension() {
    JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS);
    j.geometry.chord = Computed(Box(150, 150, 6, GRADE_S355));
    j.geometry.braces[0].profile = Computed(Box(100, 100, 5, GRADE_S355));
    j.geometry.beta = j.geometry.eta = 100.0 / 150;
    j.geometry.chordPlate = 1;
    j.geometry.chordPlateData = Reinforcing_Plate(12, 140, 200);
    Forces(j, 0, 150e3);
    return j;
  }
  //   compression N1 = -150 kN: Table 7.11 with k_n = 1 and t_p for t0,
  //     β = η = 0.666667, γ = 150/24 = 6.25:
  //     chord face 355·144/0.333333·(1.333333 + 4·√0.333333) = 558649.7 N,
  //       U = 0.268505
  //     β < 0.85: neither brace failure nor punching (Table 7.11)
  JointRecord Rhs_Flange_Plate_Compression() {
    JointRecord j = Rhs_Flange_Plate_Tension();
    Forces(j, 0, -150e3);
    return j;
  }
  // RHS T joint, β = 1, with side plates t_p 12 × l_p 200 S355 (Table
  // 7.17: l_p >= 1.5·100 = 150, t_p >= 2·6 = 12): cold-formed chord
  // 150 × 150 × 6 S355, brace 100 (in the plane) × 150 × 6 S355 at 90°;
  // N1 = -500 kN.  Side wall buckling with t0 + t_p = 18 mm:
  //   λ = 3.46·(150/18 - 2)/(π·√(210000/355)) = 0.286789, curve c:
  //   φ = 0.5·(1 + 0.49·0.086789 + 0.082248) = 0.562387, χ = 0.955881,
  //   f_b = 339.338, N1,Rd = 339.338·18·(200 + 180) = 2321070 N, U = 0.215418
  // The brace keeps the unreinforced chord: b_eff = 10/25·150 = 60,
  //   355·6·(200 - 24 + 120) = 630480 N, U = 0.793047
  JointRecord Rhs_Side_Plates() {
    JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS);
    j.geometry.chord = Computed(Box(150, 150, 6, GRADE_S355));
    j.geometry.braces[0].profile = Computed(Box(100, 150, 6, GRADE_S355));
    j.geometry.beta = 1.0, j.geometry.eta = 100.0 / 150;
    j.geometry.sidePlates = 1;
    j.geometry.sidePlateData = Reinforcing_Plate(12, 0, 200);
    Forces(j, 0, -500e3);
    return j;
  }
  // Channel chord K joint with gap 50 (Table 7.24): welded channel 200
  // (web, across the plane) × 75, web t0 = 8, flanges 11.5, S355:
  // A0 = 200·8 + 2·67·11.5 = 3141 mm², b0* = 200 - 2·11.5 = 177; RHS
  // braces 100 × 100 × 5 S355 at 45°; N0 = -400 kN, N1 = -200 kN,
  // N2 = +200 kN.
  //   α = (1 + 4·50²/(3·8²))^-0.5 = 0.137253,
  //   A_v = 3141 - (1 - 0.137253)·177·8 = 1919.350 mm²
  //   chord shear: 355·1919.350/(√3·sin 45°) = 556335.6 N, U = 0.359495
  //   brace failure: b_eff = 10/(177/8)·(355·8)/(355·5)·100 = 72.316:
  //     355·5·(100 + 72.316 + 200 - 20) = 625361.6 N, U = 0.319815
  //   chord in the gap: V = 141421.4, V_pl = 355·1919.35/√3 = 393388.7,
  //     N0,Rd = (3141 - 1919.35)·355 + 1919.35·355·√(1 - 0.129237)
  //     = 1069503.4 N; N0,r = -400 kN governs, N0,l = -400 + 400·0.707107
  //     = -117.16 kN, the gap -117.16 - 141.421 = -258.581 kN
  //     (-400 + 141.421 = -258.579): U = 258.581/1069.5034 = 0.241777
  JointRecord Channel_K_Gap() {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_CHANNEL);
    ProfileRecord c = Parametric(PROFILE_U, GRADE_S355);
    c.h = 200, c.t_w = 8, c.b_fo = c.b_fu = 75, c.t_fo = c.t_fu = 11.5;
    c = Computed(c);
    c.A = 3141;
    j.geometry.chord = c;
    for (int k = 0; k < 2; ++k) {
      j.geometry.braces[k].profile = Computed(Box(100, 100, 5, GRADE_S355));
      j.geometry.braces[k].angle = 45;
    }
    j.geometry.gap = 50;
    j.geometry.beta = 0.5;
    Forces(j, -400e3, -200e3, 200e3);
    Chord_Ends(j, -117.16e3, -400e3);
    return j;
  }
  // I-section chord, K joint with overlap (Table 7.21): welded I 250 × 250,
  // t_w 8, t_f 10 S355; overlapped brace 1 100 × 100 × 6, overlapping
  // brace 2 90 × 90 × 5, both S355 at 45°, g = -40:
  //   λ_ov = 40/(90/sin 45°) = 31.427 %, p_eff = 8 + 7·10 = 78 <= 90
  //   b_e,ov = 10/(100/6)·(355·6)/(355·5)·90 = 64.8
  //   N2,Rd = 355·5·(78 + 64.8 + 2·90·0.628539 - 20) = 418788.3 N
  //   N1,Rd = 418788.3·(2256·355)/(1700·355) = 555756.7 N
  //   N2 = -200 kN, N1 = +200 kN: U = 0.477568 and 0.359870
  JointRecord I_K_Overlap() {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_IH);
    j.geometry.chord = Welded_I(250, 250, 8, 10);
    j.geometry.braces[0].profile = Computed(Box(100, 100, 6, GRADE_S355));
    j.geometry.braces[1].profile = Computed(Box(90, 90, 5, GRADE_S355));
    j.geometry.braces[0].angle = j.geometry.braces[1].angle = 45;
    j.geometry.gap = -40;
    j.geometry.beta = 190.0 / 500;
    Forces(j, 0, 200e3, -200e3);
    return j;
  }
  // Longitudinal plate 200 × 10 S355 on a CHS chord 168.3 × 10 S355, T
  // joint (Table 7.3); N0 = -500 kN, N1 = -100 kN, M_ip = 5 kNm.
  //   k_p = 0.890974 (σ_p = 100.540, n_p = 0.283211), η = 200/168.3 = 1.188354
  //   N1,Rd = 5·0.890974·35500·(1 + 0.25·1.188354) = 205131.8 N,
  //   M_ip,1,Rd = 200·N1,Rd = 41026358 Nmm
  //   U = 100/205.1318 + (5/41.026358)² = 0.487491 + 0.014853 = 0.502344
  //   punching: σ_max = 100000/2000 + 5e6/(10·200²/6) = 125, n1,Ed = 1250,
  //     n1,Rd = 2·10·355/√3 = 4099.187 N/mm, U = 0.304939
  JointRecord Chs_Longitudinal_Plate() {
    JointRecord j = Joint(JOINT_TY, MEMBER_PLATE, 1, MEMBER_CHS);
    j.geometry.plateOrientation = 0;
    j.geometry.chord = Computed(Tube(168.3, 10, GRADE_S355));
    j.geometry.braces[0].profile = Plate(200, 10);
    j.geometry.beta = 10 / 168.3;
    Forces(j, -500e3, -100e3, 0, 5e6);
    return j;
  }
  // I-section 150 (in the plane) × 120, t_w 6, t_f 10 S355 on a CHS
  // chord 168.3 × 10 S355, X joint (Table 7.4), N1 = -150 kN,
  // M_op = 3 kNm, k_p 1.
  //   β = 120/168.3 = 0.713012, η = 150/168.3 = 0.891266
  //   N1,Rd = 5·35500·(1 + 0.222816)/(1 - 0.577540) = 513776.4 N
  //   M_op,1,Rd = 0.5·120·N1,Rd = 30826582 Nmm
  //   U = 150/513.7764 + 3/30.826582 = 0.291955 + 0.097319 = 0.389274
  JointRecord Chs_I_Brace_X() {
    JointRecord j = Joint(JOINT_X, MEMBER_IH, 1, MEMBER_CHS);
    j.geometry.chord = Computed(Tube(168.3, 10, GRADE_S355));
    j.geometry.braces[0].profile = Welded_I(150, 120, 6, 10);
    j.geometry.beta = 120 / 168.3;
    Forces(j, 0, -150e3, 0, 0, 3e6);
    return j;
  }
};

struct HandJoint {
  const char* what;
  JointRecord (FamilyHandChecked::*build)();
  JointFamilyCheck family;
  std::vector<ExpectedField> expected;
};

const HandJoint kJoints[] = {
    {"I-section on an RHS chord, two flanges in every mode", &FamilyHandChecked::Rhs_I_Brace,
     Check_RHS_Chord_Plate_Joint,
     {{RESULT_RD_CHORD_FACE, 326798.8}, {RESULT_RD_PUNCHING, 472226.3},
      {RESULT_RD_BRACE, 340800}, {RESULT_MIP_RD_CHORD_FACE, 30719090},
      {RESULT_MIP_RD_PUNCHING, 44389275}, {RESULT_MIP_RD_BRACE, 32035200},
      {RESULT_U_CHORD_FACE, 0.719422}, {RESULT_U_PUNCHING, 0.578069},
      {RESULT_U_BRACE, 0.700565}}},
    {"transverse plate as wide as the chord", &FamilyHandChecked::Rhs_Wide_Plate,
     Check_RHS_Chord_Plate_Joint,
     {{RESULT_RD_SIDE_WALL, 295360}, {RESULT_RD_BRACE, 227200},
      {RESULT_U_SIDE_WALL, 0.677140}, {RESULT_U_BRACE, 0.880282}}},
    {"flange plate under a brace in tension", &FamilyHandChecked::Rhs_Flange_Plate_Tension,
     Check_Reinforced_RHS_Chord_Joint, {{RESULT_U_CHORD_FACE, 0.235056}}},
    {"flange plate under a brace in compression",
     &FamilyHandChecked::Rhs_Flange_Plate_Compression, Check_Reinforced_RHS_Chord_Joint,
     {{RESULT_U_CHORD_FACE, 0.268505}, {RESULT_U_BRACE, 0}, {RESULT_U_PUNCHING, 0}}},
    {"side plates against side wall buckling", &FamilyHandChecked::Rhs_Side_Plates,
     Check_Reinforced_RHS_Chord_Joint,
     {{RESULT_U_SIDE_WALL, 0.215418}, {RESULT_U_BRACE, 0.793047}}},
    {"channel chord K gap", &FamilyHandChecked::Channel_K_Gap, Check_Channel_Chord_Joint,
     {{RESULT_RD_SIDE_WALL, 556335.6}, {RESULT_RD_SIDE_WALL + 1, 556335.6},
      {RESULT_RD_BRACE, 625361.6}, {RESULT_RD_CHORD_GAP, 1069503.4},
      {RESULT_U_SIDE_WALL, 0.359495}, {RESULT_U_BRACE, 0.319815},
      {RESULT_U_BRACE + 1, 0.319815}, {RESULT_U_CHORD_SHEAR, 0.241777}}},
    {"I chord K overlap", &FamilyHandChecked::I_K_Overlap, Check_I_Chord_Joint,
     {{RESULT_RD_BRACE + 1, 418788.3}, {RESULT_RD_BRACE, 555756.7},
      {RESULT_U_BRACE + 1, 0.477568}, {RESULT_U_BRACE, 0.359870}}},
    {"longitudinal plate on a CHS chord with M_ip", &FamilyHandChecked::Chs_Longitudinal_Plate,
     Check_Plate_Braces_on_CHS_Chord,
     {{RESULT_RD_CHORD_FACE, 205131.8}, {RESULT_MIP_RD_CHORD_FACE, 41026358},
      {RESULT_U_CHORD_FACE, 0.502344}, {RESULT_RD_PUNCHING, 4099.187},
      {RESULT_U_PUNCHING, 0.304939}}},
    {"I-section on a CHS chord, X joint with M_op", &FamilyHandChecked::Chs_I_Brace_X,
     Check_I_RHS_Braces_on_CHS_Chord,
     {{RESULT_RD_CHORD_FACE, 513776.4}, {RESULT_MOP_RD_CHORD_FACE, 30826582},
      {RESULT_U_CHORD_FACE, 0.389274}}},
};

}  // namespace

TEST_F(FamilyHandChecked, EveryJointMeetsItsHandWorkedResistancesAndUtilisations) {
  for (const HandJoint& h : kJoints) {
    SCOPED_TRACE(h.what);
    Reset_Joint_State();
    JointRecord j = (this->*h.build)();
    int taken = -1;
    const std::string printed = Printed([&](OLIFile* f) { taken = h.family(&j, 0, f); });
    EXPECT_EQ(taken, 1) << printed;
    EXPECT_EQ(j.validityViolated, 0) << printed;
    Expect_Fields(j.results[0], h.expected);
  }
}

}  // namespace en_hand_checked_joints_more_test
