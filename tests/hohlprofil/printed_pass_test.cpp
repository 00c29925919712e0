// A combination printed in detail is the combination of the result table:
// the printing pass of a combination leaves its row as the silent pass
// left it, bit for bit, in every result mode and for joints of every
// family, with and without a reduction factor µ.  The debug builds compare
// the two passes of every printed combination themselves; these tests
// count that they did and compare the rows with a proof that only
// computes.
//
// Every joint is worked by hand (EN 1993-1-8 chapter 7, γM5 = 1.0): the
// totals below are those of its two combinations with µ = 1, divided by µ
// where a factor applies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proof_fixture.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace printed_pass_test {

namespace {


class PrintedPass : public ProofTest {
 public:
  // CHS T joint (Table 7.2): chord 168.3 × 10, brace 88.9 × 5 at 90°, S235,
  // k_p = 1.  β = 0.528223, γ^0.2 = 8.415^0.2 = 1.531130:
  //   N1,Rd = 1.531130·23500·(2.8 + 14.2·0.279020) = 243310.3 N;
  //   punching 235/√3·10·π·88.9 = 378929 N.
  //   N1 = -100 kN: U = 0.411000; -60 kN: 0.246600.
  void Chs_T() {
    Start(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, Computed(Tube(168.3, 10)));
    Brace(0, Computed(Tube(88.9, 5)), 90);
    Loads(0, 0, -100e3);
    Loads(1, 0, -60e3);
  }
  // CHS X joint (Table 7.2): chord 168.3 × 8, brace 114.3 × 5 at 90°, S235;
  // N0 = -300 kN: σ_p = 74.464, n_p = 0.316869, k_p = 0.874817,
  // N1,Rd = 0.874817·235·64·5.2/(1 - 0.81·0.679144) = 152075.5 N.
  //   N1 = -120 kN: U = 0.789082; -50 kN: 0.328784.
  void Chs_X() {
    Start(JOINT_X, MEMBER_CHS, 1, MEMBER_CHS, Computed(Tube(168.3, 8)));
    Brace(0, Computed(Tube(114.3, 5)), 90);
    Loads(0, -300e3, -120e3);
    Loads(1, -300e3, -50e3);
  }
  // The X joint as a DY joint: one X joint of brace 1.
  void Chs_DY() {
    Chs_X();
    joint_.geometry.jointType = JOINT_DY;
  }
  // The X joint's members as a DK joint, both braces at 45° (the braces of
  // each plane meet on the chord axis: g = 0.5·(2·168.3 - 2·114.3/sin 45°)
  // = 6.65 mm), the chord unloaded, both braces in compression: each brace
  // an X joint of its own, and both together against the larger X-joint
  // resistance, (|N1|·sin θ1 + |N2|·sin θ2)/max(N1,Rd·sin θ1, N2,Rd·sin θ2).
  // β = 114.3/168.3 = 0.679144, 1 - 0.81·β = 0.449893, k_p from the chord
  // beside the braces, N_p of the end the components D = 2·(N1 - N2)·cos 45°
  // of all four braces do not reach (the chord ends, both without force,
  // break the equilibrium: the larger compression of N0,l + D where D is
  // positive and N0,r - D where it is negative holds):
  //   N_i,Rd = k_p·235·64/sin 45°·5.2/0.449893 = k_p·245842.5 N,
  //     N_i,Rd·sin 45° = k_p·173836.9 N;
  //   punching 235/√3·8·π·114.3·(1 + sin 45°)/(2 sin² 45°) = 665356 N
  //   does not govern.
  // N1 -120, N2 -50 kN: D = 2·(-120 + 50)·0.707107 = -98.995 kN, N_p =
  //   min(0, 0 + 98.995) = 0, k_p = 1: U1 = 120/245.8425 = 0.488117, U2 =
  //   0.203382; together (120 + 50)·0.707107 = 120.208 kN against
  //   max(173.837; 173.837) kN: U = 0.691500.
  // N1 -50, N2 -100 kN: D = 2·(-50 + 100)·0.707107 = +70.711 kN, N_p =
  //   min(0 + 70.711, 0) = 0, k_p = 1: U1 = 50/245.8425 = 0.203382, U2 =
  //   0.406764; together (50 + 100)·0.707107 = 106.066 kN: U =
  //   106.066/173.8369 = 0.610155 (N0 - D = -70.711 kN had been taken,
  //   k_p 0.975921, U 0.625201).
  void Chs_DK() {
    Start(JOINT_DK, MEMBER_CHS, 2, MEMBER_CHS, Computed(Tube(168.3, 8)));
    Two_Braces(Computed(Tube(114.3, 5)), 45, 0);
    Loads(0, 0, -120e3, -50e3);
    Loads(1, 0, -50e3, -100e3);
  }
  // CHS K joint with gap 30 (Table 7.2): chord 168.3 × 10, braces 88.9 × 5
  // at 45°, S355, chord in tension (k_p 1).  g/t0 = 3:
  //   k_g = 1.531121·(1 + 0.309274/(1 + e^0.17)) = 1.747784
  //   N1,Rd = 1.747784·35500/sin 45°·(1.8 + 10.2·0.528223) = 630713.0 N
  //   punching 355/√3·10·π·88.9·(1 + sin 45°)/(2 sin² 45°) = 977192.3 N
  //   N1 = -150, N2 = +150 kN: U = 0.237826; ±100 kN: 0.158551.
  void Chs_K_Gap() {
    Start(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS, Computed(Tube(168.3, 10, GRADE_S355)));
    Two_Braces(Computed(Tube(88.9, 5, GRADE_S355)), 45, 30);
    Loads(0, 300e3, -150e3, 150e3);
    Loads(1, 300e3, -100e3, 100e3);
  }
  // The same braces overlapping, g = -40 (λ_ov = 31.8 %): g/t0 = -4,
  //   k_g = 1.531121·(1 + 0.309274/(1 + e^-3.33)) = 1.988229,
  //   N1,Rd = 630713.0·1.988229/1.747784 = 717481.0 N (no punching).
  //   ±150 kN: U = 0.209065; ±100 kN: 0.139377.
  void Chs_K_Overlap() {
    Chs_K_Gap();
    joint_.geometry.gap = -40;
  }
  // Transverse plate 120 × 10 S355 on a CHS chord 168.3 × 10 S355, T joint
  // (Table 7.3); N0 = -500 kN: σ_p = 100.540, n_p = 0.283211,
  // k_p = 0.890974, β = 0.713012:
  //   N1,Rd = 0.890974·35500·(4 + 20·0.508387) = 448119.5 N
  //   N1 = -150 kN: U = 0.334732; -100 kN: 0.223155.
  void Chs_Plate() {
    Start(JOINT_TY, MEMBER_PLATE, 1, MEMBER_CHS, Computed(Tube(168.3, 10, GRADE_S355)));
    joint_.geometry.plateOrientation = 1;
    ProfileRecord plate = Parametric(PROFILE_FLAT, GRADE_S355);
    plate.h = 120, plate.t_w = 10;
    Brace(0, Computed(plate), 90);
    Loads(0, -500e3, -150e3);
    Loads(1, -500e3, -100e3);
  }
  // CHS KT joint (Tables 7.2 and 7.6): braces 1 and 2 88.9 × 5 at 45°,
  // gap 80, brace 3 60.3 × 4 at 90° between them, chord 168.3 × 10, S235,
  // k_p 1.  Braces 1 and 3 push, brace 2 pulls.
  // By the sign groups, braces 1 and 3 together on the chord face: g/t0 =
  // 8, k_g = 1.531130·(1 + 0.309224/(1 + e^2.67)) = 1.561790, (d1 + d2 +
  // d3)/(3 d0) = 0.471579, N1,Rd·sin θ1 = 1.561790·23500·(1.8 + 10.2·
  // 0.471579) = 242604 N.  The groups do not balance: braces 1 and 3 keep
  // n_Z/n_D of their forces in the KT joint (U = n_Z/242.604), the rest as
  // T joints, brace 1 at 45° (β 0.528223): 1.531130·23500/0.707107·(2.8 +
  // 14.2·0.279020) = 344092 N, brace 3 (β 0.358289): 1.531130·23500·(2.8
  // + 14.2·0.128371) = 166337 N; each brace the larger.
  //   N1 = -100, N2 = +100, N3 = -80 kN: n_D = 70.7107 + 80 = 150.7107,
  //     n_Z = 70.7107, 0.469181 kept: U1 = U3 = 150.7107/242.604 =
  //     0.621220; by shares U1 = 0.291465 + 53.0819/344.092 = 0.445731, U3
  //     = 0.291465 + 42.4655/166.337 = 0.546762.
  //   N1 = -50, N2 = +50, N3 = -120 kN: n_D = 35.3553 + 120 = 155.3553,
  //     n_Z = 35.3553, 0.227577 kept: U1 = U3 = 155.3553/242.604 =
  //     0.640365; by shares U1 = 0.145733 + 38.6211/344.092 = 0.257973, U3
  //     = 0.145733 + 92.6908/166.337 = 0.702978, which governs.
  void Chs_KT() {
    Start(JOINT_KT, MEMBER_CHS, 3, MEMBER_CHS, Computed(Tube(168.3, 10)));
    Two_Braces(Computed(Tube(88.9, 5)), 45, 80);
    Brace(2, Computed(Tube(60.3, 4)), 90);
    Loads(0, 0, -100e3, 100e3, -80e3);
    Loads(1, 0, -50e3, 50e3, -120e3);
  }
  // Spatial X joint (XX), braces 88.9 × 5 at 90° on 168.3 × 10, S235,
  // planes at 90°: each plane an X joint, N_Rd = 23500·5.2/(1 - 0.81·
  // 0.528223) = 213584 N.  N1 -100, N2 +50 kN: µ = 1 + 0.33·50/-100 = 0.835,
  // U = 0.468200/0.835 = 0.560719; N1 -60, N2 -60 kN: µ = 1.33, U =
  // 0.280920/1.33 = 0.211218.
  void Spatial_X() {
    Start(JOINT_X, MEMBER_CHS, 2, MEMBER_CHS, Computed(Tube(168.3, 10)));
    joint_.geometry.spatial = 1;
    Two_Braces(Computed(Tube(88.9, 5)), 90, 0);
    Loads(0, 0, -100e3, 50e3);
    Loads(1, 0, -60e3, -60e3);
  }
  // Spatial K joint (KK) with gap 20, braces 88.9 × 5 at 45° on
  // 168.3 × 10, S235, chord unloaded: each plane the K joint, g/t0 = 2,
  //   k_g = 1.531130·(1 + 0.309224/(1 + e^-0.33)) = 1.806571,
  //   N1,Rd = 1.806571·23500/sin 45°·(1.8 + 10.2·0.528223) = 431551 N;
  // µ = 0.9 under EN rules.  Section I-I in the gap (smaller):
  //   N = 2·(-100)·cos 45° = -141.42 kN, V = -100 kN: U = 0.06884.
  //   ±100 kN: U = 0.231723/0.9 = 0.257470; ±150 kN: 0.347585/0.9 = 0.386206.
  void Spatial_K() {
    Start(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS, Computed(Tube(168.3, 10)));
    joint_.geometry.spatial = 1;
    Two_Braces(Computed(Tube(88.9, 5)), 45, 20);
    Loads(0, 0, -100e3, 100e3);
    Loads(1, 0, -150e3, 150e3);
  }

  // RHS T joint, β = 1, side wall buckling (Table 7.11): cold-formed chord
  // 150 × 150 × 6 S355 (curve c), brace 100 (in the plane) × 150 × 6 S355
  // at 90°; N0 = -1000 kN: n = 0.815076, k_n = 0.973970, λ = 1.041498,
  // χ = 0.516242, f_b = 183.266:
  //   side wall 0.973970·183.266·6·(200 + 60) = 278453.0 N
  //   N1 = -200 kN: U = 0.718254; -100 kN: 0.359127.
  void Rhs_T() {
    Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(150, 150, 6, GRADE_S355)));
    Brace(0, Computed(Box(100, 150, 6, GRADE_S355)), 90);
    Loads(0, -1000e3, -200e3);
    Loads(1, -1000e3, -100e3);
  }
  // RHS T joint with both moments of brace 1 (Tables 7.11 and 7.14):
  // chord 200 × 150 × 8, brace 80 × 80 × 5 at 90°, S355, the chord
  // unloaded (k_n = 1), β = η = 0.533333: N1,Rd = 184966.1 N,
  // M_ip,1,Rd = 9102645 Nmm, M_op,1,Rd = 9366177 Nmm (worked out in
  // brace_moment_proof_test.cpp); chord distortion 2·355·8·(80·8 +
  // √(150·200·8·350)) = 55693260 Nmm does not govern.
  //   N1 -60 kN, M_ip 3, M_op 2 kNm: U = 0.324384 + 0.329575 + 0.213534
  //   = 0.867493; N1 -40 kN, M_ip 2, M_op 3 kNm: U = 0.216256 + 0.219716
  //   + 0.320301 = 0.756274.
  void Rhs_T_Moments() {
    Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(200, 150, 8, GRADE_S355)));
    Brace(0, Computed(Box(80, 80, 5, GRADE_S355)), 90);
    Loads(0, 0, -60e3);
    Loads(1, 0, -40e3);
    joint_.loads[0].Mip1 = 3e6, joint_.loads[0].Mop1 = 2e6;
    joint_.loads[1].Mip1 = 2e6, joint_.loads[1].Mop1 = 3e6;
  }
  // RHS X joint, β = 1: the T joint's members, the chord hot-finished
  // (curve a): χ = 0.636559, f_b = 0.8·χ·f_y0 = 180.783,
  //   side wall 180.783·6·260 = 282021.2 N; brace 355·6·(200 - 24 + 120)
  //   = 630480 N.  N1 = -150 kN: U = 0.531875; -220 kN: 0.780084.
  void Rhs_X() {
    Start(JOINT_X, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(150, 150, 6, GRADE_S355)));
    joint_.geometry.chord.hot_finished = 1;
    Brace(0, Computed(Box(100, 150, 6, GRADE_S355)), 90);
    Loads(0, 0, -150e3);
    Loads(1, 0, -220e3);
  }
  // RHS K joint with gap 25 (Table 7.12): chord 200 × 200 × 8, braces
  // 200 (in the plane) × 180 × 10 at 45°, S355; N0 = -1600 kN at the right
  // end, which governs, the left end in equilibrium with the braces: k_n =
  // 0.991129, chord face 951967.7 N, chord shear 1051395.8 N, brace
  // 2121480 N; the chord in the gap governs:
  // N1 -400/N2 +400 kN: V = 400·sin 45° = 282.843 kN, N0,Rd = 2084289.3 N;
  //   N0,l = -1600 + 800·0.707107 = -1034.31 kN, the gap -1034.31 - 282.843
  //   = -1317.153 kN (-1600 + 282.843 = -1317.157): U = 1317.157/2084.2893
  //   = 0.631946.
  // N1 -300/N2 +300 kN: V = 212.132 kN, V/V_pl = 212132/743449.1 = 0.285335,
  //   N0,Rd = 2516.7·355 + 3627.3·355·√(1 - 0.285335²) = 893428.5
  //   + 1287691.5·0.958428 = 2127588 N; N0,l = -1600 + 600·0.707107
  //   = -1175.74 kN, the gap -1175.74 - 212.132 = -1387.872 kN:
  //   U = 1387.872/2127.588 = 0.652322.
  void Rhs_K_Gap() {
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)));
    Two_Braces(Computed(Box(200, 180, 10, GRADE_S355)), 45, 25);
    Loads(0, -1600e3, -400e3, 400e3);
    Loads(1, -1600e3, -300e3, 300e3);
    joint_.loads[0].N0l = -1034.31e3;
    joint_.loads[1].N0l = -1175.74e3;
  }
  // RHS K joint with overlap (Table 7.10): chord 160 × 160 × 8, overlapped
  // brace 1 100 × 100 × 6, overlapping brace 2 90 × 90 × 5, S355 at 45°,
  // g = -40: λ_ov = 31.427 %, N_i,Rd = 355·5·(72 + 64.8 + 180·0.628539
  // - 20) = 408138.3 N, N_j,Rd = N_i,Rd·2256/1700 = 541623.6 N.
  //   N1 = +200, N2 = -200 kN: U = 0.490030; N1 +150, N2 -150: 0.367523.
  void Rhs_K_Overlap() {
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(160, 160, 8, GRADE_S355)));
    Brace(0, Computed(Box(100, 100, 6, GRADE_S355)), 45);
    Brace(1, Computed(Box(90, 90, 5, GRADE_S355)), 45);
    joint_.geometry.gap = -40;
    Loads(0, 0, 200e3, -200e3);
    Loads(1, 0, 150e3, -150e3);
  }
  // Reinforced RHS chord (Table 7.17): T joint of a brace 100 × 100 × 5 on
  // 200 × 200 × 6.3, flange plate 12 × 190 × 400, S355, brace in tension:
  //   β_p = 0.526316, N1,Rd = 355·144/(1 - β_p)·(2 β_p + 4·√(1 - β_p))
  //   = 410702.6 N.  N1 = +100 kN: U = 0.243487; +150 kN: 0.365230.
  void Rhs_Reinforced() {
    Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(200, 200, 6.3, GRADE_S355)));
    Brace(0, Computed(Box(100, 100, 5, GRADE_S355)), 90);
    JointGeometryRecord& g = joint_.geometry;
    g.chordPlate = 1;
    Init_Plate_Record(&g.chordPlateData);
    g.chordPlateData.material = Steel(GRADE_S355);
    g.chordPlateData.t = 12, g.chordPlateData.b = 190, g.chordPlateData.l = 400;
    Loads(0, 0, 100e3);
    Loads(1, 0, 150e3);
  }
  // I-section chord, K joint with gap 40 (Table 7.21): welded I 300 × 300
  // (t_w 10, t_f 15), braces 120 × 120 × 6 at 45°, S355; N0 = -1000 kN at
  // the right end, which governs, the left end in equilibrium with the
  // braces: web yielding 813314.2 N, chord shear 1228978.0 N.
  //   ±250 kN: N0,l = -646.45 kN, the gap -823.227 kN, chord in the gap
  //   823.227/4122.0286 = 0.199714; U = 250/813.3142 = 0.307384.
  //   ±200 kN: N0,l = -717.16 kN, the gap -858.581 kN, N0,Rd = 7460.044·355
  //   + 4239.956·355·√(1 - (141.421/869.019)²) = 4133.44 kN, 0.207716;
  //   U = 0.245907.
  void I_K_Gap() {
    ProfileRecord chord = Parametric(PROFILE_I, GRADE_S355);
    chord.h = 300, chord.t_w = 10, chord.b_fo = chord.b_fu = 300, chord.t_fo = chord.t_fu = 15;
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_IH, Computed(chord));
    Two_Braces(Computed(Box(120, 120, 6, GRADE_S355)), 45, 40);
    Loads(0, -1000e3, -250e3, 250e3);
    Loads(1, -1000e3, -200e3, 200e3);
    joint_.loads[0].N0l = -646.45e3;
    joint_.loads[1].N0l = -717.16e3;
  }
  // Channel chord, K joint with gap 150 (Table 7.23): welded channel 400 ×
  // 100 (web 10, flanges 14), braces 160 × 160 × 8 at 45°, S235: chord
  // shear per brace N_i,Rd = 235·3014.41/(√3·sin 45°) = 578395 N governs
  // brace failure 943314 N.  ±100 kN: U = 0.172893; ±80 kN: 0.138314.
  void Channel_K_Gap() {
    Start_Channel_K_Gap(2);
    Loads(0, 0, -100e3, 100e3);
    Loads(1, 0, -80e3, 80e3);
  }
  // Frame corner (Table 7.16): RHS 200 × 200 × 10 S355 at 90°, each side
  // N -300 kN, M 60 kNm, V 50 kN (V < V_pl,Rd/2 is left out):
  //   U = 300/2698 + 60/192.41 = 0.42303, κ90 = 3/20^0.8 + 1/3 = 0.60642,
  //   U/κ90 = 0.69758; with N -200 kN: (0.07413 + 0.31183)/0.60642 = 0.63645.
  void Frame_Corner() {
    Start(JOINT_RE, MEMBER_CHS, 0, MEMBER_RHS, Computed(Box(200, 200, 10, GRADE_S355)));
    joint_.geometry.chordAngle = 90;
    for (int i = 0; i < 2; ++i) {
      LoadCaseRow& l = joint_.loads[i];
      l.N0l = l.N0r = i == 0 ? -300e3 : -200e3;
      l.M0l = l.M0r = 60e6;
      l.V0l = l.V0r = 50e3;
    }
  }

  // The caller's rows after a proof.
  std::vector<JointResultRecord> Rows() const {
    return std::vector<JointResultRecord>(joint_.results, joint_.results + joint_.resultCount);
  }
};

struct FamilyJoint {
  const char* what;
  void (PrintedPass::*build)();
  double U[2];  // the totals of the two combinations by hand, µ included
  double tolerance = 1e-4;  // relative
};

const FamilyJoint kJoints[] = {
    {"CHS T", &PrintedPass::Chs_T, {0.411000, 0.246600}},
    {"CHS X", &PrintedPass::Chs_X, {0.789082, 0.328784}},
    {"CHS K gap", &PrintedPass::Chs_K_Gap, {0.237826, 0.158551}},
    {"CHS K overlap", &PrintedPass::Chs_K_Overlap, {0.209065, 0.139377}},
    {"plate brace on a CHS chord", &PrintedPass::Chs_Plate, {0.334732, 0.223155}},
    {"KT", &PrintedPass::Chs_KT, {0.621220, 0.702978}},
    {"DY", &PrintedPass::Chs_DY, {0.789082, 0.328784}},
    {"DK", &PrintedPass::Chs_DK, {0.691500, 0.610155}},
    {"spatial X", &PrintedPass::Spatial_X, {0.560719, 0.211218}},
    {"spatial K", &PrintedPass::Spatial_K, {0.257470, 0.386206}},
    {"RHS T", &PrintedPass::Rhs_T, {0.718254, 0.359127}},
    {"RHS T with brace moments", &PrintedPass::Rhs_T_Moments, {0.867493, 0.756274}},
    {"RHS X", &PrintedPass::Rhs_X, {0.531875, 0.780084}},
    {"RHS K gap", &PrintedPass::Rhs_K_Gap, {0.631946, 0.652322}},
    {"RHS K overlap", &PrintedPass::Rhs_K_Overlap, {0.490030, 0.367523}},
    {"reinforced RHS chord", &PrintedPass::Rhs_Reinforced, {0.243487, 0.365230}},
    {"I-section chord", &PrintedPass::I_K_Gap, {0.307384, 0.245907}},
    {"channel chord", &PrintedPass::Channel_K_Gap, {0.172893, 0.138314}},
    {"frame corner", &PrintedPass::Frame_Corner, {0.69758, 0.63645}, 3e-4},
};

// The print settings whose print-out shows a combination in detail: every
// combination as it is computed (a silent pass beside each), and the
// combination after the result table by the detail setting.
struct PrintSetting {
  int mode, detail;
  int printed;  // combinations printed, each held to its silent pass
};
const PrintSetting kSettings[] = {
    {PRINT_RESULTS_DETAILED, 0, 2},  {PRINT_RESULTS_TABULAR, 1, 1},
    {PRINT_RESULTS_TABULAR, -2, 1},  {PRINT_RESULTS_GOVERNING, 1, 1},
    {PRINT_RESULTS_ONE_COMBINATION, -1, 1},
};

// The number after "text" in printed, up to the next blank.
std::string Number_After(const std::string& printed, const std::string& text, size_t from = 0) {
  const size_t at = printed.find(text, from);
  if (at == std::string::npos) return "";
  const size_t start = at + text.size();
  return printed.substr(start, printed.find(' ', start) - start);
}

}  // namespace

TEST_F(PrintedPass, EveryFamilyPrintsInDetailTheRowOfItsTable) {
  for (const FamilyJoint& joint : kJoints) {
    for (const double user_mu : {0.0, 0.85}) {
      SCOPED_TRACE(std::string(joint.what) + (user_mu > 0 ? ", user µ 0.85" : ""));
      Free_Joint_Data(&joint_);
      Reset_Joint_Data(&joint_);
      (this->*joint.build)();
      if (user_mu > 0) {
        joint_.geometry.userReduction = 1;
        joint_.geometry.reductionFactor = user_mu;
      }
      // A user's µ takes the place of a spatial joint's own.
      const double spatial_mu[2] = {joint.build == &PrintedPass::Spatial_X ? 0.835 : 0.9,
                                    joint.build == &PrintedPass::Spatial_X ? 1.33 : 0.9};
      ASSERT_EQ(Print_Joint_Proof(&joint_, nullptr), JOINT_PROOF_DONE);
      const std::vector<JointResultRecord> silent = Rows();
      for (int i = 0; i < 2; ++i) {
        const double own = joint_.geometry.spatial ? spatial_mu[i] : 1.0;
        const double U = user_mu > 0 ? joint.U[i] * own / user_mu : joint.U[i];
        EXPECT_NEAR(silent[i].value[RESULT_U_TOTAL], U, joint.tolerance * U) << "Lk " << i + 1;
      }
      for (const PrintSetting& s : kSettings) {
        SCOPED_TRACE("result mode " + std::to_string(s.mode) + ", detail " + std::to_string(s.detail));
        joint_.print.resultMode = s.mode;
        joint_.print.detailedCase = s.detail;
        const int compared = Count_Compared_Load_Case_Passes();
        const std::string printed = Proof();
        EXPECT_EQ(Count_Compared_Load_Case_Passes() - compared, Count_In_Debug_Builds(s.printed));
        ASSERT_EQ(joint_.resultCount, 2);
        for (int i = 0; i < 2; ++i)
          EXPECT_EQ(Find_Different_Result_Field(&silent[i], &joint_.results[i]), -1) << "Lk " << i + 1;
        // The total the detail prints is the final result's.
        if (s.mode == PRINT_RESULTS_TABULAR && s.detail > 0) {
          const std::string max = Number_After(printed, "max U = ");
          const size_t detail = printed.find("(ma\xE1gebend)");
          ASSERT_NE(detail, std::string::npos);
          const size_t total = printed.find("U\xCE\\Lk", detail);
          ASSERT_NE(total, std::string::npos);
          const size_t end = printed.find('\n', total);
          EXPECT_NE(printed.substr(total, end - total).find(" = " + max + "  "), std::string::npos)
              << max << " " << printed.substr(total, end - total);
        }
      }
    }
  }
}

// The debug builds of the tests compare the passes: scripts/test builds
// them so, and a mismatch stops the program there.  The optimised build
// computes a combination printed after the table once more, and compares
// nothing.
TEST_F(PrintedPass, TheDebugBuildsOfTheTestsHoldEveryPrintedCombinationToItsSilentPass) {
#if defined(HP_DEBUG_CHECKS) && defined(NDEBUG)
  FAIL() << "the debug checks are built without assertions";
#endif
  Chs_T();
  joint_.print.resultMode = PRINT_RESULTS_TABULAR;
  joint_.print.detailedCase = 1;
  const int compared = Count_Compared_Load_Case_Passes();
  Proof();
  EXPECT_EQ(Count_Compared_Load_Case_Passes(), compared + Count_In_Debug_Builds(1));
}

// Rows that differ in one bit, the sign of a zero, are told apart; so are
// the flags and values beside the numbered fields.
TEST_F(PrintedPass, TwoRowsAreComparedBitForBit) {
  JointResultRecord a{}, b{};
  EXPECT_EQ(Find_Different_Result_Field(&a, &b), -1);
  b.value[RESULT_U_PUNCHING + 1] = -0.0;
  EXPECT_EQ(Find_Different_Result_Field(&a, &b), RESULT_U_PUNCHING + 1);
  b = a;
  b.kTransformed = 1;
  EXPECT_EQ(Find_Different_Result_Field(&a, &b), RESULT_K_TRANSFORMED);
  b = a;
  b.rotationOk = -1;
  EXPECT_EQ(Find_Different_Result_Field(&a, &b), RESULT_ROTATION);
  b = a;
  b.validityViolated = 1;
  EXPECT_EQ(Find_Different_Result_Field(&a, &b), RESULT_ROTATION + 1);
  // each plane's brace utilisations, which the rotation check reads
  b = a;
  b.planeBraceTotal[1][0] = 0.5;
  EXPECT_EQ(Find_Different_Result_Field(&a, &b), RESULT_ROTATION + 3);
  b = a;
  b.planes = RESULT_PLANES;
  EXPECT_EQ(Find_Different_Result_Field(&a, &b), RESULT_ROTATION + 3);
}

// The first UTF-8 sequence of two bytes or more in the text (a lead byte
// followed by as many continuation bytes as it announces), npos when
// there is none: UTF-8 read as code page 850 shows as box-drawing
// characters ("├ñ" for ä).
static size_t Find_Utf8_Sequence(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t more = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
    bool continued = more > 0 && i + more < text.size();
    for (size_t k = 1; k <= more && continued; ++k)
      continued = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (continued) return i;
  }
  return std::string::npos;
}

TEST_F(PrintedPass, EveryFamilysPrintListIsCodePage850Throughout) {
  // Everything the proof can print: the annex's parameters and the rules,
  // every combination in detail with its welds and member sections, by EN
  // 1993-1-8 and by CIDECT, the sections elastic and plastic.
  for (const FamilyJoint& joint : kJoints) {
    for (const int cidect : {0, 1}) {
      for (const int method : {0, 2}) {
        SCOPED_TRACE(std::string(joint.what) + (cidect ? ", CIDECT" : "") + (method ? ", plastic" : ""));
        Free_Joint_Data(&joint_);
        Reset_Joint_Data(&joint_);
        (this->*joint.build)();
        joint_.useCidect = cidect;
        joint_.checkSections = 1;
        joint_.sectionMethod = method;
        joint_.checkWelds = 1;
        PrintControlRecord& print = joint_.print;
        print.resultMode = PRINT_RESULTS_DETAILED;
        print.annexParameters = print.rules = print.intermediateResults = print.designValues = 1;
        print.partialFactors = print.inputParameters = print.additionalInfo = 1;
        const std::string printed = Proof();
        ASSERT_NE(printed.find("Nachweis"), std::string::npos);
        const size_t at = Find_Utf8_Sequence(printed);
        EXPECT_EQ(at, std::string::npos)
            << printed.substr(printed.rfind('\n', at) + 1, printed.find('\n', at) - printed.rfind('\n', at));
      }
    }
  }
}

}  // namespace printed_pass_test
