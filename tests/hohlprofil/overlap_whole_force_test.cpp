// An overlap joint's braces fail at their own connection, partly on the
// chord and partly on the other brace, with their whole forces whatever
// the balance of the forces across the chord: where the K joint's
// formulas do not take the whole forces (braces split into the share the
// other brace balances and a T joint's rest; braces of one sign or a brace
// without force, verified as T joints), the overlap's brace failure runs
// again with the whole forces, and each brace's utilisation is the larger
// of its parts and that one.  Every family that has the mode (the square
// chord's and the general rectangular chord's Table 7.12 forms, an
// I-section chord's Table 7.21, a tube chord's CIDECT overlap), the
// overlapping and the overlapped brace, overlaps below 50 %, of 55 % and
// 70 %, each joint entered in both orders; the lines that name the check
// and its force and judge each brace; and the CIDECT local chord yielding
// that counts beside the shares.  γM5 = 1.0, the joint checked alone (no
// welds, no sections), eccentricity moments left out unless said.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof_fixture.h"
#include "stahl_ec3/hohlprofil/k_joint_shares.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace overlap_whole_force_test {

namespace {

// One brace as entered: profile, angle, force (kN).
struct OverlapBrace {
  ProfileRecord profile;
  double angle, N;
};

// An overlap K joint: brace a entered first and brace b second (or the
// other way round), the overlap q = -g (mm), which brace overlaps, the
// chord's force (kN) at the end that governs (the other end in
// equilibrium with the braces), the CIDECT formulas, the hidden toe
// welded, the eccentricity moment.
struct OverlapJoint {
  const char* what;
  int chord_kind, brace_kind;
  ProfileRecord chord;
  OverlapBrace a, b;
  double q;
  bool a_overlaps;
  double N0;
  int cidect = 0, welded = 1;
  bool moment = false;
  int spatial = 0;
};

// λov of brace h (mm) at 45°: q = λov·h/sin 45°.
double Overlap_At(double lambda, double h) { return lambda * h / std::sin(M_PI / 4.0); }

class OverlapWholeForce : public ProofTest {
 protected:
  // The joint as entered, a first, or mirrored, b first: the braces, the
  // overlapping one and the chord's ends change places.
  void Enter(const OverlapJoint& in, bool mirrored, int mode = 1) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Start(JOINT_KN, in.brace_kind, 2, in.chord_kind, Computed(in.chord), 1);
    joint_.useCidect = in.cidect;
    joint_.noEccentricityMoment = in.moment ? 0 : 1;
    const OverlapBrace& first = mirrored ? in.b : in.a;
    const OverlapBrace& second = mirrored ? in.a : in.b;
    Brace(0, Computed(first.profile), first.angle);
    Brace(1, Computed(second.profile), second.angle);
    joint_.geometry.gap = -in.q;
    // The position overlapped: b's when a overlaps.
    joint_.geometry.overlappedBrace = in.a_overlaps != mirrored ? 1 : 0;
    joint_.geometry.hiddenToeWelded = in.welded;
    joint_.geometry.spatial = in.spatial;
    joint_.geometry.spatialAngle = 90;
    Balanced_Loads(0, in.N0 * 1e3, first.N * 1e3, second.N * 1e3);
    joint_.print.resultMode = mode;
  }
  // RHS 100 × 100 × t of S355 (A = 100² - (100 - 2t)²).
  static ProfileRecord Brace_Box(double t) { return Box(100, 100, t, GRADE_S355); }
  // The square chord of the overlaps below 50 %, 55 % and 70 %: RHS 200 ×
  // 200 × t0 (12.5 unless said), braces 100 × 100 × 4 at 45°, brace a
  // overlapping with Na (-380 kN unless said), λov = 30 % unless said (q =
  // 0.3·141.421 = 42.426 mm), the chord's ends at +400 kN and +400 kN less
  // the braces' components along it (down to 400 - 2·380·cos 45° = -137.4
  // kN of the balanced row, about 14.7 N/mm² of compression: n = 0.041,
  // 1.3 - 0.4·0.041/0.5 > 1, so k_n = 1 throughout).  Square
  // braces on a square chord within Table 7.9: Table 7.10 for the T
  // joints, Table 7.12 for the overlap (A = 100² - 92² = 1536 mm² each).
  static OverlapJoint Square_Joint(const char* what, double Nb, double lambda = 0.3, double t0 = 12.5,
                                   int welded = 1, double Na = -380) {
    return {what, MEMBER_RHS, MEMBER_RHS, Box(200, 200, t0, GRADE_S355), {Brace_Box(4), 45, Na},
            {Brace_Box(4), 45, Nb}, Overlap_At(lambda, 100), true, 400, 0, welded};
  }
  // The same joint with CHS braces 100 × 4 in place of the boxes.
  static OverlapJoint Tube_Braces(OverlapJoint joint) {
    joint.brace_kind = MEMBER_CHS;
    joint.a.profile = joint.b.profile = Tube(100, 4, GRADE_S355);
    return joint;
  }
  // The joint in two planes at φ = 90°.
  static OverlapJoint Spatial(OverlapJoint joint) {
    joint.spatial = 1;
    return joint;
  }
  const double* Row() const { return joint_.results[0].value; }
};

}  // namespace

// Each joint in both orders; U_a, U_b the braces' utilisations, F_a, F_b
// their overlap's field (brace failure; of a tube chord by CIDECT the
// chord face field, where its overlap formulas stand).  Hand-worked, kN:
//
// Square chord, λov = 30 %:
//   overlapping a: b_eff = 10/(200/12.5)·(355·12.5)/(355·4)·100 = 195.31
//     > 100: 100; b_e,ov = 10/(100/4)·(355·4)/(355·4)·100 = 40;
//     N_a,Rd = 355·4·(100 + 40 + 2·100·30/50 - 16) = 1420·244 = 346.48;
//   overlapped b: N_b,Rd = 346.48·(1536·355)/(1536·355) = 346.48;
//   T joint (Table 7.10, β = 0.5): 355·12.5²/(0.5·sin 45°)·(2·0.5/sin 45°
//     + 4·0.5^0.5) = 156889.1·4.242641 = 665.625.
//   -380/+50: a's K share 50, its rest 330: U_a,K + U_a,T = 50/346.48 +
//     330/665.625 = 0.144308 + 0.495775 = 0.640083 (printed before, with
//     "Nachweis erbracht"); with its whole force 380/346.48 = 1.096744.
//     U_b = 50/346.48 = 0.144308.
//   -380/0: T joints, U_a,T = 380/665.625 = 0.570892, with the whole force
//     1.096744; U_b = 0 (no force, nothing changes).
//   -380/-100 (both push): T joints; U_a = 1.096744; U_b = max(100/665.625
//     = 0.150235, 100/346.48 = 0.288617) = 0.288617.
//   -380/+380: balanced, the K joint takes the whole forces: 1.096744
//     both, as before.
//   -380/+50 in two planes at φ = 90° (µ = 0.9, EN 1993-1-8 Table 7.19),
//     one plane computed: U_a = 1.096744/0.9 = 1.218604 (0.640083/0.9 =
//     0.711203 before), U_b = 0.144308/0.9 = 0.160343.
// Square chord 200 × 200 × 8, the T joint the weaker: b_eff = 10/25·(355·
//   8)/(355·4)·100 = 80, N_a,Rd = 1420·(80 + 40 + 120 - 16) = 318.08; T
//   joint 355·8²/(0.5·sin 45°)·4.242641 = 272.64.  -380/+50: U_a =
//   max(50/318.08 + 330/272.64, 380/318.08) = max(0.157193 + 1.210387,
//   1.194668) = 1.367580; F_a = 1.194668 (the T joint has no brace failure
//   at β = 0.5); U_b = F_b = 50/318.08 = 0.157193.
// General rectangular chord (Table 7.12; the chord 300 high, 200 wide,
//   12.5): brace a 120 × 120 × 6 at 45° overlapped with +800, brace b 100
//   × 100 × 5 at 45° overlapping with -150, λov = 40 % (q = 56.569 mm), N0
//   = +1100 at the end that governs (k_n = 1):
//   b: b_eff = 10/16·(355·12.5)/(355·5)·100 = 156.25 > 100: 100, b_e,ov =
//     10/(120/6)·(355·6)/(355·5)·100 = 60, N_b,Rd = 355·5·(100 + 60 +
//     2·100·40/50 - 20) = 1775·300 = 532.50;
//   a: N_a,Rd = 532.50·(2736·355)/(1900·355) = 766.80;
//   T joint of a (Table 7.11, β = η = 120/200 = 0.6): 355·12.5²/(0.4·
//     sin 45°)·(2·0.6/sin 45° + 4·0.4^0.5) = 196110.6·4.226878 = 828.940.
//   a's K share 150, its rest 650: 150/766.80 + 650/828.940 = 0.195618 +
//   0.784134 = 0.979752 (printed before); with its whole force 800/766.80 =
//   1.043297.  U_b = 150/532.50 = 0.281690.
// I-section chord (Table 7.21): welded I 300 × 300, web 10, flanges 26,
//   S355; braces 100 × 100 × 5 at 45°, a overlapping with -500, b
//   overlapped with +100, λov = 30 %, N0 = +1000:
//   a: p_eff = 10 + 7·26 = 192 > b_a = 100: 100, b_e,ov = 10/20·100 = 50,
//     N_a,Rd = 355·5·(100 + 50 + 120 - 20) = 1775·250 = 443.75;
//   b: N_b,Rd = 443.75·(1900·355)/(1900·355) = 443.75;
//   T joint of a: b_w = min(100/sin 45° + 5·26, 2·5 + 10·26) = 270, web
//     yielding 355·10·270/sin 45° = 1355.524; p_eff = min(192, 100 + 100 -
//     10) = 190, brace failure 2·355·5·190 = 674.50.
//   U_a = max(100/443.75 + max(400/1355.524, 400/674.50), 500/443.75) =
//   max(0.225352 + 0.593032, 1.126761) = 1.126761 (0.818384 before); U_b =
//   100/443.75 = 0.225352.
// Tube chord by CIDECT: CHS 219.1 × 12.5 (A0 = π/4·(219.1² - 194.1²) =
//   8113.16 mm², N_pl,0 = 2880.17, γ = 8.764, γ^0.2 = 1.543620), brace a
//   114.3 × 6.3 overlapped (A = 2137.54 mm²), brace b 88.9 × 5 overlapping
//   (A = 1317.90 mm²), both at 45°, q = 32 mm: λov = 32/(88.9/sin 45°) =
//   25.4527 %:
//   b: d_e = 12/(219.1/12.5)·(355·12.5)/(355·5)·88.9 = 152.16 > 88.9:
//     88.9; d_e,ov = 12/(114.3/6.3)·(355·6.3)/(355·5)·88.9 = 74.088;
//     N_b,Rd = 355·5·π/4·(2·88.9·0.509053 + 88.9 + 74.088 - 20) = 325.515;
//   a: N_a,Rd = 325.515·2137.54/1317.90 = 527.963.
//   T joints, C1 = 0.45 - 0.25·β, Q_u = 2.6·(1 + 6.8·β²)·γ^0.2:
//   b with -350, a with +100, N0 = -400: n = -400/2880.17 = -0.138881;
//     T joint of b (β = 0.405751): Q_u = 8.506465, Q_f = 0.861119^0.348562
//     = 0.949217, 8.506465·0.949217·355·12.5²/sin 45° = 633.400 (punching
//     1221.49); b's rest 250: 100/325.515 + 250/633.400 = 0.307206 +
//     0.394695 = 0.701901 before; with its whole force 350/325.515 =
//     1.075220.  U_a = 100/527.963 = 0.189407.
//   a with +560, b with -100, N0 = -600: n = -0.208321; T joint of a (β =
//     0.521680): Q_u = 11.440704, Q_f = 0.791679^0.319580 = 0.928065,
//     832.903 (punching 1570.49); a's rest 460: 100/527.963 + 460/832.903 =
//     0.189407 + 0.552285 = 0.741693 before; with its whole force
//     560/527.963 = 1.060681.  U_b = 100/325.515 = 0.307206.
//   The chord's local yielding (no eccentricity moment): (400/2880.17)^1.7
//   = 0.034873 and (600/2880.17)^1.7 = 0.069478.
// Square chord, λov = 30 %, CHS braces 100 × 4 (EN 1993-1-8 7.5.2.1(2):
//   the resistances times π/4, b_i and h_i taken as d_i): N_a,Rd = N_b,Rd =
//   346.48·π/4 = 272.125; T joint 665.625·π/4 = 522.779.  -380/+50: U_a =
//   max(50/272.125 + 330/522.779, 380/272.125) = max(0.183739 + 0.631240,
//   1.396418) = 1.396418; U_b = 50/272.125 = 0.183739.
// Square chord, λov = 30 %, the overlapping brace a without force, b +50:
//   b as a T joint 50/665.625 = 0.075117, with its whole force in the
//   overlap 50/346.48 = 0.144308, the larger; U_a = 0.
// Tube chord by EN 1993-1-8 (Table 7.2 has only the chord face: no brace
//   fails at its own connection, nothing runs with the whole forces), the
//   CIDECT joint's braces, a with +560, b with -100, N0 = -600 at the end
//   that governs: N_p = -600 + 660·cos 45° = -133.31 kN, σ_p = 133.31/
//   8113.16 = 16.431 N/mm², n_p = 0.046285, k_p = 1 - 0.3·0.046285·1.046285
//   = 0.985472; k_g at g = -32 mm: 1.543620·(1 + 0.024·8.764^1.2/(1 +
//   e^(-1.28 - 1.33))) = 2.010472; K joint (d of the pushing brace b,
//   88.9/219.1 = 0.405751): 2.010472·0.985472·355·12.5²/sin 45°·(1.8 +
//   10.2·0.405751) = 922.983; T joint of a (β = 0.521680): 1.543620·
//   0.985472·78444.4·(2.8 + 14.2·0.521680²) = 795.275.  U_a = 100/922.983 +
//   460/795.275 = 0.108344 + 0.578416 = 0.686761, U_b = 0.108344.
// Square chord, λov = 55 % and 70 % (q = 77.782 and 98.995 mm), hidden
//   toe welded or not (70 % only welded: without, the limit is 60 %): from
//   50 % N_a,Rd = 355·4·(100 + 40 + 2·100 - 16) = 1420·324 = 460.08
//   whatever λov.  -500/+100: 100/460.08 + 400/665.625 = 0.217354 +
//   0.600939 = 0.818293 before; with the whole force 500/460.08 =
//   1.086768; U_b = 100/460.08 = 0.217354.
TEST_F(OverlapWholeForce, EveryFamilysOverlappingAndOverlappedBraceTakesItsWholeForceInBothOrders) {
  ProfileRecord I = Parametric(PROFILE_I, GRADE_S355);
  I.h = 300, I.t_w = 10, I.b_fo = I.b_fu = 300, I.t_fo = I.t_fu = 26;
  const ProfileRecord tube_chord = Tube(219.1, 12.5, GRADE_S355);
  const ProfileRecord tube_a = Tube(114.3, 6.3, GRADE_S355), tube_b = Tube(88.9, 5, GRADE_S355);
  const struct {
    OverlapJoint joint;
    double Ua, Ub, Fa, Fb;
    bool no_overlap_failure = false;  // no brace failure: nothing with the whole forces
  } cases[] = {
      {Square_Joint("square, shares", 50), 1.096744, 0.144308, 1.096744, 0.144308},
      {Square_Joint("square, brace b without force", 0), 1.096744, 0, 1.096744, 0},
      {Square_Joint("square, both push", -100), 1.096744, 0.288617, 1.096744, 0.288617},
      {Square_Joint("square, balanced", 380), 1.096744, 1.096744, 1.096744, 1.096744},
      {Spatial(Square_Joint("square, spatial", 50)), 1.218604, 0.160343, 1.218604, 0.160343},
      {Square_Joint("square, the T joint weaker", 50, 0.3, 8), 1.367580, 0.157193, 1.194668, 0.157193},
      {Tube_Braces(Square_Joint("square, CHS braces", 50)), 1.396418, 0.183739, 1.396418, 0.183739},
      {Square_Joint("square, the overlapping brace without force", 50, 0.3, 12.5, 1, 0), 0, 0.144308, 0, 0.144308},
      {{"general, the overlapped brace", MEMBER_RHS, MEMBER_RHS, Box(300, 200, 12.5, GRADE_S355),
        {Box(120, 120, 6, GRADE_S355), 45, 800}, {Brace_Box(5), 45, -150}, Overlap_At(0.4, 100), false, 1100},
       1.043297, 0.281690, 1.043297, 0.281690},
      {{"I-section chord", MEMBER_IH, MEMBER_RHS, I, {Brace_Box(5), 45, -500}, {Brace_Box(5), 45, 100},
        Overlap_At(0.3, 100), true, 1000},
       1.126761, 0.225352, 1.126761, 0.225352},
      {{"tube by CIDECT, the overlapping brace", MEMBER_CHS, MEMBER_CHS, tube_chord, {tube_a, 45, 100},
        {tube_b, 45, -350}, 32, false, -400, 1},
       0.189407, 1.075220, 0.189407, 1.075220},
      {{"tube by CIDECT, the overlapped brace", MEMBER_CHS, MEMBER_CHS, tube_chord, {tube_a, 45, 560},
        {tube_b, 45, -100}, 32, false, -600, 1},
       1.060681, 0.307206, 1.060681, 0.307206},
      {{"tube by EN 1993-1-8", MEMBER_CHS, MEMBER_CHS, tube_chord, {tube_a, 45, 560}, {tube_b, 45, -100}, 32, false,
        -600},
       0.686761, 0.108344, 0.686761, 0.108344, true},
      {Square_Joint("55 %, hidden toe welded", 100, 0.55, 12.5, 1, -500), 1.086768, 0.217354, 1.086768, 0.217354},
      {Square_Joint("55 %, hidden toe not welded", 100, 0.55, 12.5, 0, -500), 1.086768, 0.217354, 1.086768,
       0.217354},
      {Square_Joint("70 %, hidden toe welded", 100, 0.7, 12.5, 1, -500), 1.086768, 0.217354, 1.086768, 0.217354},
  };
  for (const auto& c : cases) {
    for (bool mirrored : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.joint.what << (mirrored ? ", b first" : ", a first"));
      Enter(c.joint, mirrored);
      const std::string printed = Proof();
      const int a = mirrored ? 1 : 0, b = 1 - a;
      const int F = c.joint.chord_kind == MEMBER_CHS ? RESULT_U_CHORD_FACE : RESULT_U_BRACE;
      EXPECT_NEAR(Row()[RESULT_U_BRACE_TOTAL + a], c.Ua, 2e-6);
      EXPECT_NEAR(Row()[RESULT_U_BRACE_TOTAL + b], c.Ub, 2e-6);
      EXPECT_NEAR(Row()[F + a], c.Fa, 2e-6);
      EXPECT_NEAR(Row()[F + b], c.Fb, 2e-6);
      const double U = std::fmax(c.Ua, c.Ub);
      EXPECT_NEAR(Row()[RESULT_U_TOTAL], U, 2e-6);
      EXPECT_EQ(printed.find("Nachweis erbracht") != std::string::npos, U <= 1.0) << printed;
      EXPECT_EQ(printed.find(kCapacityFailed) != std::string::npos, U > 1.0) << printed;
      EXPECT_EQ(printed.find("G\x81ltigkeitsbereich nicht eingehalten"), std::string::npos) << printed;
      if (c.no_overlap_failure) {
        EXPECT_EQ(printed.find("Versagen der Streben der \x9A" "berlappung"), std::string::npos) << printed;
      }
      // Without a print list the same numbers.
      const double total = Row()[RESULT_U_TOTAL], Ua = Row()[RESULT_U_BRACE_TOTAL + a];
      Print_Joint_Proof(&joint_, nullptr);
      EXPECT_EQ(Row()[RESULT_U_TOTAL], total);
      EXPECT_EQ(Row()[RESULT_U_BRACE_TOTAL + a], Ua);
    }
  }
}

// The square joint with -380/+50 kN (λov = 30 %) in every print mode,
// hand-worked above: brace a's shares 0.144 + 0.496 = 0.640 and its whole
// force 380/346.48 = 1.097 each with its line, then the judged line of
// brace a alone (brace b's force is all K share: its whole force is its
// K share).  The same braces both pushing (-380/-100) are verified as T
// joints: max(0.571, 1.097) = 1.097 and max(0.150, 0.289) = 0.289; with
// brace b without force brace a's line alone.
TEST_F(OverlapWholeForce, ThePrintListNamesTheWholeForceCheckAndJudgesEachBraceByIt) {
  const std::string N1 = "N" + Sub("1,Ed"), N2 = "N" + Sub("2,Ed");
  const std::string whole_head = Purple_Line("  \x88  Berechnung als K-Knoten mit den ganzen Normalkr\x84" "ften, "
                                             "Versagen der Streben der \x9A" "berlappung: " + N1 +
                                             " = -380.00 kN, " + N2 + " = 50.00 kN");
  const std::string whole_line = Brace1_Utilisation("380.00", "346.48") + " = 1.097  >  1  " + kNotOk + "\n";
  const std::string shares_line = Brace1_Utilisation("50.00", "346.48") + " = 0.144  <  1  " + kOk + "\n";
  const std::string judged_head = Purple_Line("  \x88  Ausnutzung der Streben: K-Knoten und T-Knoten addiert, "
                                              "mindestens die der \x9A" "berlappung mit der ganzen Normalkraft");
  const std::string judged = "Strebe 1:  U" + Sub("1") + " = max(U" + Sub("1,K") + " + U" + Sub("1,T") + ", U" +
                             Sub("1,ov") + ") = max(0.144 + 0.496, 1.097) = 1.097  >  1  " + kNotOk + "\n";
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    Enter(Square_Joint("", 50), false, mode);
    const std::string p = Proof();
    EXPECT_TRUE(Has_Lines(p, whole_head)) << p;
    EXPECT_TRUE(Has_Lines(p, whole_line)) << p;
    EXPECT_TRUE(Has_Lines(p, judged_head + judged)) << p;
    EXPECT_EQ(p.find("Strebe 2:  U"), std::string::npos) << p;
    EXPECT_EQ(p.find(" = U" + Sub("1,K") + " + U" + Sub("1,T") + " = "), std::string::npos) << p;
    EXPECT_TRUE(Has_Lines(p, "\xCE_Gesamt:\xCEr U\xCE\\Lk1\xCEr = 1.097  >  1  " + kNotOk + "\n")) << p;
    EXPECT_NE(p.find("\xCEtmax U = 1.097 " + kRedGreater + " 1  " + kNotOk), std::string::npos) << p;
    // The shares' K joint, then the whole forces, then the judgement.
    const size_t shares = p.find(shares_line), whole = p.find(whole_head), line = p.find(judged);
    ASSERT_NE(shares, std::string::npos) << p;
    EXPECT_LT(shares, whole);
    EXPECT_LT(p.find(whole_line), line);
  }
  // The shortest print-out: the computations' verdicts and the judgement.
  Enter(Square_Joint("", 50), false, 0);
  std::string p = Proof();
  EXPECT_TRUE(Has_Lines(p, "Nachweis Versagen der \x81" "berlappenden Strebe: U" + Sub("1") + " = |" + N1 + "|/N" +
                               Sub("1,Rd") + " = 380.00/346.48 = 1.097  >  1  " + kNotOk + "\n" + "\xCE_Strebe 2:\n" +
                               "Nachweis Versagen der \x81" "berlappten Strebe: U" + Sub("2") + " = |" + N2 + "|/N" +
                               Sub("2,Rd") + " = 50.00/346.48 = 0.144  <  1  " + kOk + "\n" + judged))
      << p;
  EXPECT_EQ(p.find("Berechnung als"), std::string::npos) << p;

  // Both push: T joints, then the whole forces.
  Enter(Square_Joint("", -100), false, 1);
  p = Proof();
  EXPECT_TRUE(Has_Lines(
      p, Purple_Line("K-Knoten: Gleichgerichtete Normalkr\x84" "fte in den Streben 1 und 2  \x88  Berechnung als "
                     "T-Knoten")))
      << p;
  EXPECT_TRUE(Has_Lines(p, Purple_Line("  \x88  Berechnung als K-Knoten mit den ganzen Normalkr\x84" "ften, "
                                       "Versagen der Streben der \x9A" "berlappung: " + N1 + " = -380.00 kN, " + N2 +
                                       " = -100.00 kN")))
      << p;
  EXPECT_TRUE(Has_Lines(
      p, Purple_Line("  \x88  Ausnutzung der Streben: T-Knoten, mindestens die der \x9A" "berlappung mit der ganzen "
                     "Normalkraft") +
             "Strebe 1:  U" + Sub("1") + " = max(U" + Sub("1,T") + ", U" + Sub("1,ov") +
             ") = max(0.571, 1.097) = 1.097  >  1  " + kNotOk + "\n" + "Strebe 2:  U" + Sub("2") + " = max(U" +
             Sub("2,T") + ", U" + Sub("2,ov") + ") = max(0.150, 0.289) = 0.289  <  1  " + kOk + "\n"))
      << p;

  // Brace b without force: its line would judge nothing.
  Enter(Square_Joint("", 0), false, 1);
  p = Proof();
  EXPECT_TRUE(Has_Lines(p, "Strebe 1:  U" + Sub("1") + " = max(U" + Sub("1,T") + ", U" + Sub("1,ov") +
                               ") = max(0.571, 1.097) = 1.097  >  1  " + kNotOk + "\n"))
      << p;
  EXPECT_EQ(p.find("Strebe 2:  U"), std::string::npos) << p;
}

// The chord's local yielding of a CIDECT overlap counts with the shares:
// chord CHS 219.1 × 6.3 (A0 = π/4·(219.1² - 206.5²) = 4211.74 mm², W_pl,0 =
// (219.1³ - 206.5³)/6 = 285371.5 mm³), brace a 114.3 × 6.3 overlapped,
// brace b 88.9 × 5 overlapping, both S355 at 45°, q = 32 mm, the
// eccentricity moment on: e = (-32 + 114.3/(2·sin 45°) + 88.9/(2·sin
// 45°))·sin²45° - 219.1/2 = -53.708 mm, ΔM = (N_a + |N_b|)·cos 45°·|e|/2 at
// the end that governs.
//   Chord S355 at -1450 kN, a +250, b -100: N_pl,0 = 1495.17, M_pl,0 =
//     101.307, ΔM = 350·0.70711·0.053708/2 = 6.646 kNm:
//     U0 = (1450/1495.17)^1.7 + 6.646/101.307 = 0.949187 + 0.065603 =
//     1.014790.  Brace a's rest as a T joint has no resistance (n =
//     -1450/1495.17 - 6.646/101.307 = -1.035: Q_f = 0): not determinable.
//   Chord S420 at -1640 kN, a +120, b -100: N_pl,0 = 4211.74·420 = 1768.93,
//     M_pl,0 = 119.856, ΔM = 220·0.70711·0.053708/2 = 4.1775 kNm, the chord
//     above 355 N/mm² (0.9): U0 = ((1640/1768.93)^1.7 + 4.1775/119.856)/0.9
//     = (0.879276 + 0.034854)/0.9 = 1.015700, where every brace holds:
//     b: d_e = 12/(219.1/6.3)·(420·6.3)/(355·5)·88.9 = 45.727, d_e,ov =
//       74.088, N_b,Rd = 355·5·π/4·(90.511 + 45.727 + 74.088 - 20)·0.9 =
//       238.795, U_b = 100/238.795 = 0.418769;
//     a: N_a,Rd = 238.795·2137.54/1317.90 = 387.310; its rest 20 as a T
//       joint, n = -0.927111 - 0.034854 = -0.961967, Q_f = 0.038033^0.319580
//       = 0.351761, Q_u = 2.6·(1 + 6.8·0.521680²)·17.38889^0.2 = 13.120991,
//       13.120991·0.351761·420·6.3²/sin 45°·0.9 = 97.927 (punching 842.81):
//       U_a = 100/387.310 + 20/97.927 = 0.258192 + 0.204233 = 0.462425,
//       with its whole force 120/387.310 = 0.309830.
//   The total is U0 = 1.015700: "Tragfähigkeit nicht gewährleistet".
TEST_F(OverlapWholeForce, TheCidectLocalChordYieldingCountsBesideTheShares) {
  const ProfileRecord tube_a = Tube(114.3, 6.3, GRADE_S355), tube_b = Tube(88.9, 5, GRADE_S355);
  const OverlapJoint at_1450 = {"", MEMBER_CHS, MEMBER_CHS, Tube(219.1, 6.3, GRADE_S355), {tube_a, 45, 250},
                                {tube_b, 45, -100}, 32, false, -1450, 1, 1, true};
  const OverlapJoint at_1640 = {"", MEMBER_CHS, MEMBER_CHS, Tube(219.1, 6.3, GRADE_S420), {tube_a, 45, 120},
                                {tube_b, 45, -100}, 32, false, -1640, 1, 1, true};
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored);
    const int a = mirrored ? 1 : 0, b = 1 - a;
    Enter(at_1450, mirrored, 2);
    std::string p = Proof();
    EXPECT_NEAR(Row()[RESULT_U_CHORD], 1.014790, 2e-6);
    EXPECT_TRUE(Has_Lines(p, "Gurtausnutzung U" + Sub("0") + " = (|N" + Sub("0,Ed") + "|/N" + Sub("pl,0,Rd") +
                                 ")\xCE/1.7\xCEr + |M" + Sub("0,Ed") + "|/M" + Sub("pl,0,Rd") +
                                 " = (1450.00/1495.17)\xCE/1.7\xCEr + 6.65/101.31 = 1.015\n" +
                                 "Ausnutzung: U" + Sub("0") + " = 1.015  >  1  " + kNotOk + "\n"))
        << p;
    EXPECT_EQ(Row()[RESULT_U_TOTAL], RESULT_NOT_DETERMINABLE);
    EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;

    Enter(at_1640, mirrored);
    p = Proof();
    EXPECT_NEAR(Row()[RESULT_U_CHORD], 1.015700, 2e-6);
    EXPECT_NEAR(Row()[RESULT_U_BRACE_TOTAL + a], 0.462425, 2e-6);
    EXPECT_NEAR(Row()[RESULT_U_BRACE_TOTAL + b], 0.418769, 2e-6);
    EXPECT_NEAR(Row()[RESULT_U_TOTAL], 1.015700, 2e-6);
    EXPECT_TRUE(Has_Lines(p, "\xCE_Gesamt:\xCEr U\xCE\\Lk1\xCEr = 1.016  >  1  " + kNotOk + "\n")) << p;
    EXPECT_NE(p.find(kCapacityFailed), std::string::npos) << p;
    EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
  }
}

// The shares' sum keeps the chord's checks of either computation: the
// local chord yielding of the joint at -1450 kN above, U0 = 1.014790,
// beside brace a's K share 100/414.343 = 0.241346 (the overlapped brace,
// N_a,Rd = 255.463·2137.54/1317.90) and a T part taken as 0.1: the sum's
// U0 and total are 1.014790 whichever computation's row holds it, brace
// a's U = 0.341346.
TEST(OverlapSharesSum, TheChordsLocalYieldingCountsFromEitherComputation) {
  for (bool in_k : {true, false}) {
    SCOPED_TRACE(in_k);
    JointResultRecord k_row{}, t_row{}, sum{};
    k_row.value[RESULT_U_CHORD_FACE] = k_row.value[RESULT_U_BRACE_TOTAL] = 0.241346;
    t_row.value[RESULT_U_CHORD_FACE] = t_row.value[RESULT_U_BRACE_TOTAL] = 0.1;
    (in_k ? k_row : t_row).value[RESULT_U_CHORD] = 1.014790;
    Fold_Joint_Utilisations(2, &k_row);
    Fold_Joint_Utilisations(2, &t_row);
    Add_K_Joint_Share_Utilisations(2, &k_row, &t_row, &sum, nullptr, false, "T");
    EXPECT_EQ(sum.value[RESULT_U_CHORD], 1.014790);
    EXPECT_EQ(sum.value[RESULT_U_TOTAL], 1.014790);
    EXPECT_NEAR(sum.value[RESULT_U_BRACE_TOTAL], 0.341346, 1e-12);
  }
}

}  // namespace overlap_whole_force_test
