// Joints worked by hand from EN 1993-1-8 chapter 7, one per family and
// failure mode: tube, rectangular and I-section chords with tube,
// rectangular and plate braces, T, Y, X and K joints with gap and overlap,
// chord factors k_p, k_g, k_n and k_m, the brace moments, the chord in the
// gap and the 0.9 of high-strength steel.  Every resistance and utilisation
// below is worked out by hand in the comment above its joint and must be
// met within 0.1 %.  γM5 = 1.0, E = 210000 N/mm²; rectangular sections are
// taken with sharp corners (A = h b - (h-2t)(b-2t)), as the section module
// forms them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "hand_joints.h"
#include "stahl_ec3/hohlprofil/chs_chord_joint.h"
#include "stahl_ec3/hohlprofil/chs_open_braces.h"
#include "stahl_ec3/hohlprofil/i_chord_joint.h"
#include "stahl_ec3/hohlprofil/rhs_chord_joint.h"
#include "stahl_ec3/hohlprofil/rhs_plate_braces.h"
#include "stahl_ec3/hohlprofil/rhs_square_chord.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace en_hand_checked_joints_test {

namespace {


class HandChecked : public HandJointTest {
 protected:
  // Welded I 300 × 300, t_w 10, t_f 15, S355: A0 = 2·300·15 + 270·10 = 11700 mm².
  static ProfileRecord Welded_I_300() {
    ProfileRecord p = Parametric(PROFILE_I, GRADE_S355);
    p.h = 300, p.t_w = 10, p.b_fo = p.b_fu = 300, p.t_fo = p.t_fu = 15;
    p.A = 11700;
    return p;
  }

 public:
  // CHS T joint (Table 7.2), chord 193.7 × 10 S355, brace 114.3 × 6.3 S355
  // at 90°; N0 = -900 kN, M0 = 20 kNm, N1 = -250 kN.
  //   A0 = π/4·(193.7² - 173.7²) = 5771.106 mm², W_el,0 = 252100.0 mm³
  //   N_p = N0 (θ = 90°): σ_p = 900000/5771.106 + 20e6/252100 = 155.949 + 79.334
  //   = 235.283, n_p = 0.662769, k_p = 1 - 0.3·0.662769·1.662769 = 0.669391
  //   γ = 9.685, γ^0.2 = 1.574780, β = 114.3/193.7 = 0.590088,
  //   2.8 + 14.2 β² = 7.744491
  //   chord face: 1.574780·0.669391·355·100·7.744491 = 289814.9 N
  //   punching (114.3 <= 173.7): 355/√3·10·π·114.3·2/2 = 735976.3 N
  //   U = 250/289.8149 = 0.862619 and 250/735.9763 = 0.339685
  JointRecord Chs_T() {
    JointRecord j = Tube_Joint(JOINT_TY, 1, Tube(193.7, 10, GRADE_S355),
                               Tube(114.3, 6.3, GRADE_S355), 90);
    Forces(j, -900e3, 20e6, -250e3);
    return j;
  }
  // CHS X joint (Table 7.2), chord 168.3 × 8 S235, brace 114.3 × 5 S235 at
  // 90°; N0 = -300 kN, N1 = -120 kN.
  //   A0 = π/4·(168.3² - 152.3²) = 4028.778 mm², σ_p = 74.464, n_p = 0.316869,
  //   k_p = 1 - 0.3·0.316869·1.316869 = 0.874817, β = 0.679144,
  //   1 - 0.81 β = 0.449893
  //   chord face: 0.874817·235·64·5.2/0.449893 = 152075.5 N
  //   punching: 235/√3·8·π·114.3 = 389756.5 N
  //   U = 120/152.0755 = 0.789082 and 120/389.7565 = 0.307885
  JointRecord Chs_X() {
    JointRecord j = Tube_Joint(JOINT_X, 1, Tube(168.3, 8), Tube(114.3, 5), 90);
    Forces(j, -300e3, 0, -120e3);
    return j;
  }
  // CHS K joint with gap 30 (Table 7.2), chord 168.3 × 10 S355, braces
  // 88.9 × 5 S355 at 45°; N0 = +300 kN (N_p in tension either way, k_p 1),
  // N1 = -150 kN, N2 = +150 kN.
  //   γ = 8.415, g/t0 = 3: k_g = γ^0.2·(1 + 0.024 γ^1.2/(1 + exp(0.5·3 - 1.33)))
  //   = 1.531121·(1 + 0.024·12.886/(1 + 1.185305)) = 1.747784
  //   chord face: 1.747784·35500/sin 45°·(1.8 + 10.2·0.528223) = 630713.0 N
  //   (brace 2 the same, θ2 = θ1)
  //   punching: 355/√3·10·π·88.9·(1 + 0.707107)/(2·0.5) = 977192.3 N
  //   U = 150/630.713 = 0.237826 and 150/977.1923 = 0.153501
  JointRecord Chs_K_Gap() {
    JointRecord j = Tube_Joint(JOINT_KN, 2, Tube(168.3, 10, GRADE_S355),
                               Tube(88.9, 5, GRADE_S355), 45);
    j.geometry.gap = 30;
    Forces(j, 300e3, 0, -150e3, 150e3);
    return j;
  }
  // The same K joint with an overlap, g = -40 (λ_ov = 40/(88.9/sin 45°)
  // = 31.8 %): k_g with g/t0 = -4: 1.531121·(1 + 0.309274/(1 + exp(-3.33)))
  // = 1.988229; chord face = 630713.0·1.988229/1.747784 = 717481.0 N; no
  // punching of overlapping braces.  U = 150/717.481 = 0.209065.
  JointRecord Chs_K_Overlap() {
    JointRecord j = Chs_K_Gap();
    j.geometry.gap = -40;
    return j;
  }
  // CHS T joint with both moments (Tables 7.2 and 7.5), chord 168.3 × 10
  // S355, brace 88.9 × 5 S355 at 90°; N1 = -100 kN, M_ip = 3 kNm,
  // M_op = 2 kNm, k_p 1.
  //   γ = 8.415, β = 0.528223
  //   N: chord face 1.531121·35500·(2.8 + 14.2 β²) = 367552.8 N,
  //      punching 355/√3·10·π·88.9 = 572426.0 N
  //   M_ip: face 4.85·35500·88.9·√8.415·0.528223 = 23453980 Nmm,
  //         punching 355·10·88.9²·(1 + 3)/(4·√3) = 16198367 Nmm (smallest)
  //   M_op: face 35500·88.9·2.7/(1 - 0.81 β) = 14893347 Nmm (smallest),
  //         punching 355·10·88.9²·(3 + 1)/(4·√3) = 16198367 Nmm
  //   (7.3): U = N/N_Rd + (3/16.198367)² + 2/14.893347
  //   = N/N_Rd + 0.034301 + 0.134288
  //   U_face = 0.272070 + 0.168589 = 0.440659,
  //   U_punching = 0.174695 + 0.168589 = 0.343284
  JointRecord Chs_T_Moments() {
    JointRecord j = Tube_Joint(JOINT_TY, 1, Tube(168.3, 10, GRADE_S355),
                               Tube(88.9, 5, GRADE_S355), 90);
    Forces(j, 0, 0, -100e3, 0, 3e6, 2e6);
    return j;
  }
  // CHS T joint of an S460 chord 168.3 × 10 with an S355 brace 88.9 × 5,
  // N1 = +200 kN: every resistance × 0.9.
  //   face 0.9·1.531121·460·100·(2.8 + 14.2·0.279020) = 428639.0 N
  //   punching 0.9·460/√3·10·π·88.9 = 667561.6 N
  //   U = 200/428.639 = 0.466593 and 200/667.5616 = 0.299598
  JointRecord Chs_T_S460() {
    JointRecord j = Tube_Joint(JOINT_TY, 1, Tube(168.3, 10, GRADE_S460), Tube(88.9, 5, GRADE_S355), 90);
    Forces(j, 0, 0, 200e3);
    return j;
  }
  // Transverse plate 120 × 10 S355 on a CHS chord 168.3 × 10 S355, T joint
  // (Table 7.3); N0 = -500 kN, N1 = -150 kN.
  //   A0 = 4973.141, σ_p = 100.540, n_p = 0.283211,
  //   k_p = 1 - 0.3·0.283211·1.283211 = 0.890974, β = 120/168.3 = 0.713012
  //   N1,Rd = 0.890974·35500·(4 + 20·0.508387) = 448119.5 N
  //   U = 150/448.1195 = 0.334732
  JointRecord Chs_Transverse_Plate() {
    JointRecord j = Joint(JOINT_TY, MEMBER_PLATE, 1, MEMBER_CHS);
    j.geometry.plateOrientation = 1;
    j.geometry.chord = Computed(Tube(168.3, 10, GRADE_S355));
    j.geometry.braces[0].profile = Plate(120, 10);
    j.geometry.beta = 120 / 168.3;
    Forces(j, -500e3, 0, -150e3);
    return j;
  }

  // RHS T joint, β <= 0.85, both moments (Tables 7.11 and 7.14): chord
  // 200 × 200 × 10 S355, brace 120 × 120 × 6 S355 at 90°; N0 = -1800 kN,
  // N1 = -150 kN, M_ip = 3 kNm, M_op = 2 kNm.
  //   A0 = 200² - 180² = 7600, σ0 = 236.842, n = 0.667161, β = η = 0.6,
  //   k_n = 1.3 - 0.4·0.667161/0.6 = 0.855226, f_y0 t0² = 35500
  //   N1,Rd = 0.855226·35500/0.4·(1.2 + 4·√0.4) = 283098.4 N
  //   M_ip = 0.855226·35500·120·(1/1.2 + 2/√0.4 + 0.6/0.4) = 20021957 Nmm
  //   M_op = 0.855226·35500·(120·1.6/0.8 + √(2·200·120·1.6/0.4)) = 20589842 Nmm
  //   distortion 2·355·10·(1200 + √(200·200·10·400)) = 98328686 Nmm
  //   U = 150/283.0984 + 3/20.021957 + 2/20.589842
  //     = 0.529851 + 0.149836 + 0.097135 = 0.776822
  JointRecord Rhs_T_Face() {
    JointRecord j = Box_Joint(JOINT_TY, 1, Box(200, 200, 10, GRADE_S355),
                              Box(120, 120, 6, GRADE_S355), 90);
    Forces(j, -1800e3, 0, -150e3, 0, 3e6, 2e6);
    return j;
  }
  // RHS T joint, β = 1, side wall buckling (Table 7.11): cold-formed chord
  // 150 × 150 × 6 S355 (curve c), brace 100 (in the plane) × 150 × 6 S355
  // at 90°; N0 = -1000 kN, N1 = -200 kN.
  //   A0 = 3456, σ0 = 289.352, n = 0.815076, k_n = 1.3 - 0.4·0.815076 = 0.973970
  //   λ = 3.46·(25 - 2)/(π·√(210000/355)) = 1.041498; φ = 0.5·(1 + 0.49·0.841498
  //   + 1.084721) = 1.248528, χ = 0.516242, f_b = χ f_y0 = 183.266
  //   side wall: 0.973970·183.266·6·(200 + 60) = 278453.0 N
  //   b_eff = 10/25·150 = 60: brace 355·6·(200 - 24 + 120) = 630480 N
  //   γ = 12.5: β = 1 > 1 - 1/γ, no punching; no chord face.
  //   U = 200/278.453 = 0.718254 and 200/630.48 = 0.317219
  JointRecord Rhs_T_Side_Wall() {
    JointRecord j = Box_Joint(JOINT_TY, 1, Box(150, 150, 6, GRADE_S355),
                              Box(100, 150, 6, GRADE_S355), 90);
    Forces(j, -1000e3, 0, -200e3);
    return j;
  }
  // RHS X joint, β = 1: hot-finished chord 150 × 150 × 6 S355 (curve a),
  // the same brace; N1 = -150 kN.
  //   λ = 1.041498, φ = 0.5·(1 + 0.21·0.841498 + 1.084721) = 1.130718,
  //   χ = 0.636559, f_b = 0.8·χ·f_y0·sin 90° = 180.783
  //   side wall: 180.783·6·260 = 282021.2 N; brace 630480 N
  //   U = 150/282.0212 = 0.531875 and 150/630.48 = 0.237914
  JointRecord Rhs_X_Side_Wall() {
    JointRecord j = Box_Joint(JOINT_X, 1, Box(150, 150, 6, GRADE_S355),
                              Box(100, 150, 6, GRADE_S355), 90);
    j.geometry.chord.hot_finished = 1;
    Forces(j, 0, 0, -150e3);
    return j;
  }
  // The same X joint with its chord cold-formed (curve c, as the T joint
  // above): χ = 0.516242, f_b = 0.8·0.516242·355 = 146.613, side wall
  // 146.613·6·260 = 228715.9 N, 19 % below the hot-finished chord's;
  // U = 150/228.7159 = 0.655834.
  JointRecord Rhs_X_Side_Wall_Cold_Formed() {
    JointRecord j = Rhs_X_Side_Wall();
    j.geometry.chord.hot_finished = 0;
    return j;
  }
  // RHS X joint, β = 1, braces at 60° leaning so far that cos θ = 0.5
  // exceeds h1/h0 = 0.4 (Table 7.11 with the chord shear of Table 7.12):
  // cold-formed chord 250 (in the plane) × 150 × 8 S355, brace 100 × 150 × 6
  // S355; N1 = +400 kN.
  //   side wall in tension, f_b = f_y0:
  //     355·8/sin 60°·(200/sin 60° + 80) = 3279.35·310.940 = 1019681.3 N
  //   shear of the chord's side walls, A_v = 2 h0 t0 = 4000 mm² (no gap):
  //     355·4000/(√3·sin 60°) = 946666.7 N, the smaller: N1,Rd = 946666.7 N
  //   b_eff = 10/(150/8)·(8/6)·150 = 106.667: brace 355·6·(200 - 24
  //     + 213.333) = 829280 N
  //   U = 400/946.6667 = 0.422535 and 400/829.28 = 0.482346
  JointRecord Rhs_X_Chord_Shear() {
    JointRecord j = Box_Joint(JOINT_X, 1, Box(250, 150, 8, GRADE_S355),
                              Box(100, 150, 6, GRADE_S355), 60);
    Forces(j, 0, 0, 400e3);
    return j;
  }
  // RHS T joint, β = 1, both moments (Table 7.14): chord 150 × 150 × 6
  // S355, brace 200 (in the plane) × 150 × 6 S355 at 90°; N1 = +100 kN,
  // M_ip = 10 kNm, M_op = 8 kNm.
  //   b_eff = 60, W_pl,1 in the plane (depth 200) = 150·200²/4 - 138·188²/4
  //   = 280632 mm³, across it (depth 150) = 200·150²/4 - 188·138²/4 = 229932
  //   N: side wall (tension, f_b = f_y0) 355·6·(400 + 60) = 979800 N,
  //      brace 355·6·(400 - 24 + 120) = 1056480 N
  //   M_ip: side wall 0.5·355·6·230² = 56338500, brace 355·(280632 - 0.6·150
  //         ·194·6) = 62434560 Nmm
  //   M_op: side wall 355·6·144·230 = 70545600, brace 355·(229932 - 0.5·0.36
  //         ·150²·6) = 72999360, distortion 2·355·6·(1200 + √(150·150·6·300))
  //         = 32222474 Nmm (smallest)
  //   U_wall = 100/979.8 + 10/56.3385 + 8/32.222474 = 0.102062 + 0.177499
  //          + 0.248274 = 0.527834;  U_brace = 0.094655 + ... = 0.520426
  JointRecord Rhs_T_Wall_Moments() {
    JointRecord j = Box_Joint(JOINT_TY, 1, Box(150, 150, 6, GRADE_S355),
                              Box(200, 150, 6, GRADE_S355), 90);
    Forces(j, 0, 0, 100e3, 0, 10e6, 8e6);
    return j;
  }
  // RHS T joint, β = 0.875 between 0.85 and 1 (Table 7.11): cold-formed
  // chord 160 × 160 × 8 S355, brace 140 × 140 × 6 S355 at 90°;
  // N0 = -1400 kN, N1 = -350 kN.
  //   A0 = 4864, σ0 = 287.829, n = 0.810786, γ = 10, η = 0.875
  //   N_85, chord face at β = 0.85 (η stays the brace's) with
  //   k_n(0.85) = 1.3 - 0.4·n/0.85 = 0.918454:
  //     0.918454·22720/0.15·(2·0.875 + 4·√0.15) = 458967.7 N
  //   N_100, side wall at β = 1 with k_n(1) = 1.3 - 0.4·n = 0.975686:
  //     λ = 3.46·18/(π·√(210000/355)) = 0.815086, curve c: φ = 0.982878,
  //     χ = 0.652683, f_b = 231.703, 0.975686·231.703·8·(280 + 80) = 651078.2 N
  //   N1,Rd = 458967.7 + (651078.2 - 458967.7)·0.025/0.15 = 490986.1 N
  //   b_eff = 10/20·8/6·140 = 93.33: brace 355·6·(280 - 24 + 186.667) = 942880 N
  //   punching (0.85 <= 0.875 <= 1 - 1/γ = 0.9): b_e,p = 70,
  //     355·8/√3·(280 + 140) = 688663.4 N
  //   U = 350/490.9861 = 0.712851, 350/942.88 = 0.371203, 350/688.6634 = 0.508231
  JointRecord Rhs_T_Interpolated() {
    JointRecord j = Box_Joint(JOINT_TY, 1, Box(160, 160, 8, GRADE_S355),
                              Box(140, 140, 6, GRADE_S355), 90);
    Forces(j, -1400e3, 0, -350e3);
    return j;
  }
  // RHS K joint with gap 25 (Table 7.12): chord 200 × 200 × 8 S355, braces
  // 200 (in the plane) × 180 × 10 S355 at 45°; N0 = -1600 kN, N1 = -400 kN,
  // N2 = +400 kN.
  //   A0 = 6144, σ0 = 260.417, n = 0.733568, γ = 12.5
  //   β = (180 + 180 + 200 + 200)/(4·200) = 0.95 everywhere:
  //   k_n = 1.3 - 0.4·0.733568/0.95 = 0.991129
  //   chord face: 8.9·0.991129·355·64·√12.5/sin 45°·0.95 = 951967.7 N
  //   α = (1/(1 + 4·25²/(3·8²)))^0.5 = 0.267063, A_v = (400 + α·200)·8
  //     = 3627.300 mm²; chord shear 355·3627.3/(√3·sin 45°) = 1051395.8 N
  //   b_eff = 10/25·(355·8)/(355·10)·180 = 57.6: brace 355·10·(400 - 40 + 180
  //     + 57.6) = 2121480 N
  //   punching: β = 0.95 > 1 - 1/γ = 0.92, not to be checked
  //   chord in the gap: V = 400000·sin 45° = 282842.7, V_pl = 355·3627.3/√3
  //     = 743449.1, N0,Rd = (6144 - 3627.3)·355 + 3627.3·355·√(1 - 0.144745)
  //     = 2084289.3 N; the chord ends in equilibrium, the compressed right
  //     one governing: N0,r = -1600 kN, N0,l = -1600 + 800·0.707107
  //     = -1034.31 kN; the gap carries -1034.31 - 282.843 = -1317.153 kN
  //     and -1600 + 282.843 = -1317.157 kN: U = 1317.157/2084.2893 = 0.631946
  //   U = 400/951.9677 = 0.420183, 400/1051.3958 = 0.380447,
  //       400/2121.48 = 0.188548
  JointRecord Rhs_K_Gap() {
    JointRecord j = Box_Joint(JOINT_KN, 2, Box(200, 200, 8, GRADE_S355),
                              Box(200, 180, 10, GRADE_S355), 45);
    j.geometry.gap = 25;
    Forces(j, -1600e3, 0, -400e3, 400e3);
    Chord_Ends(j, -1034.31e3, -1600e3);
    return j;
  }
  // RHS K joint with gap 60 and tube braces (Table 7.12, π/4 on every
  // resistance but chord shear): chord 200 × 200 × 8 S355, braces
  // 114.3 × 6 S355 at 45°; N0 = -500 kN (σ0 = 81.4, n = 0.229,
  // k_n = 1.3 - 0.4·0.229/0.5715 > 1: k_n 1), N1 = -200 kN, N2 = +200 kN.
  //   γ = 12.5, β = 0.5715, d1 for b1 and h1
  //   chord face: π/4·8.9·22720·√12.5/sin 45°·(4·114.3)/800 = 453810.4 N
  //   α = 0 for tubes: A_v = 2·200·8 = 3200; chord shear
  //     355·3200/(√3·sin 45°) = 927540.1 N (no π/4)
  //   b_eff = 10/25·(8/6)·114.3 = 60.96: brace
  //     π/4·355·6·(228.6 - 24 + 114.3 + 60.96) = 635467.1 N
  //   punching (0.5715 <= 0.92): b_e,p = 45.72,
  //     π/4·355·8/(√3 sin 45°)·(228.6/sin 45° + 114.3 + 45.72) = 880212.8 N
  //   chord in the gap: V = 141421.4, V_pl = 355·3200/√3 = 655869.9,
  //     N0,Rd = 2944·355 + 3200·355·√(1 - 0.046495) = 2154397.2 N;
  //     N0,r = -500 kN governs, N0,l = -500 + 400·0.707107 = -217.16 kN,
  //     the gap -217.16 - 141.421 = -358.581 kN (-500 + 141.421 = -358.579)
  //   U = 200/453.8104 = 0.440713, 200/927.5401 = 0.215624,
  //       200/635.4671 = 0.314729, 200/880.2128 = 0.227218,
  //       358.581/2154.3972 = 0.166442
  JointRecord Rhs_K_Gap_Tubes() {
    JointRecord j = Joint(JOINT_KN, MEMBER_CHS, 2, MEMBER_RHS);
    j.geometry.chord = Computed(Box(200, 200, 8, GRADE_S355));
    for (int k = 0; k < 2; ++k) {
      j.geometry.braces[k].profile = Computed(Tube(114.3, 6, GRADE_S355));
      j.geometry.braces[k].angle = 45;
    }
    j.geometry.gap = 60;
    j.geometry.beta = 114.3 / 200;
    Forces(j, -500e3, 0, -200e3, 200e3);
    Chord_Ends(j, -217.16e3, -500e3);
    return j;
  }
  // RHS K joints with overlap (Table 7.10): chord 160 × 160 × 8 S355,
  // overlapped brace 1 100 × 100 × 6, overlapping brace 2 90 × 90 × 5, both
  // S355 at 45°; p = 90/sin 45° = 127.279.
  //   A_i = 90² - 80² = 1700, A_j = 100² - 88² = 2256
  //   b_eff = 10/20·(355·8)/(355·5)·90 = 72, b_e,ov = 10/(100/6)·(6/5)·90 = 64.8
  //   N_j,Rd = N_i,Rd·(2256·355)/(1700·355)
  //   g = -40: λ_ov = 31.427 %: N_i,Rd = 355·5·(72 + 64.8 + 180·0.628539 - 20)
  //     = 408138.3 N, N_j,Rd = 541623.6 N; N2 = -200 kN, N1 = +200 kN:
  //     U = 0.490030 and 0.369260
  //   g = -75: λ_ov = 58.926 %: 355·5·(72 + 64.8 + 180 - 20) = 526820 N,
  //     N_j,Rd = 699121.1 N; N = ±250 kN: U = 0.474545 and 0.357592
  //   g = -110: λ_ov = 86.424 %: 355·5·(90 + 64.8 + 180 - 20) = 558770 N,
  //     N_j,Rd = 741520.7 N; N = ±300 kN: U = 0.536894 and 0.404574
  JointRecord Rhs_K_Overlap(double gap, double N) {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
    j.geometry.chord = Computed(Box(160, 160, 8, GRADE_S355));
    j.geometry.braces[0].profile = Computed(Box(100, 100, 6, GRADE_S355));
    j.geometry.braces[1].profile = Computed(Box(90, 90, 5, GRADE_S355));
    j.geometry.braces[0].angle = j.geometry.braces[1].angle = 45;
    j.geometry.gap = gap;
    j.geometry.beta = 190.0 / 320.0;
    Forces(j, 0, 0, N, -N);
    return j;
  }
  JointRecord Rhs_K_Overlap_31() { return Rhs_K_Overlap(-40, 200e3); }
  JointRecord Rhs_K_Overlap_59() { return Rhs_K_Overlap(-75, 250e3); }
  JointRecord Rhs_K_Overlap_86() { return Rhs_K_Overlap(-110, 300e3); }
  // Square chord by the simplified table (Tables 7.9 and 7.10): tube brace
  // 114.3 × 5 S355 on 200 × 200 × 8 S355 at 90°; N0 = -1200 kN, N1 = -120 kN.
  //   σ0 = 1200000/6144 = 195.313, n = 0.550176, β = 114.3/200 = 0.5715,
  //   k_n = 1.3 - 0.4·0.550176/0.5715 = 0.914925
  //   N1,Rd = π/4·0.914925·22720/0.4285·(2·0.5715 + 4·√0.4285)
  //         = π/4·182470.2 = 143311.8 N, U = 120/143.3118 = 0.837335
  JointRecord Square_T_Tube() {
    JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_RHS);
    j.geometry.chord = Computed(Box(200, 200, 8, GRADE_S355));
    j.geometry.braces[0].profile = Computed(Tube(114.3, 5, GRADE_S355));
    j.geometry.beta = j.geometry.eta = 114.3 / 200;
    Forces(j, -1200e3, 0, -120e3);
    return j;
  }
  // Square chord K joint with gap 60 by the simplified table: braces
  // 120 × 120 × 6 S355 at 45° on 200 × 200 × 8 S355; N0 = -1400 kN,
  // N1 = -300 kN, N2 = +300 kN.
  //   β = 240/400 = 0.6, γ = 12.5, σ0 = 227.865, n = 0.641872,
  //   k_n = 1.3 - 0.4·0.641872/0.6 = 0.872085
  //   N_i,Rd = 8.9·√12.5·0.872085·22720/sin 45°·0.6 = 529027.9 N
  //   U = 300/529.0279 = 0.567078
  JointRecord Square_K_Gap() {
    JointRecord j = Box_Joint(JOINT_KN, 2, Box(200, 200, 8, GRADE_S355),
                              Box(120, 120, 6, GRADE_S355), 45);
    j.geometry.gap = 60;
    Forces(j, -1400e3, 0, -300e3, 300e3);
    return j;
  }
  // Transverse plate 150 × 12 S355 on an RHS chord 200 × 200 × 8 S355
  // (Table 7.13); N0 = -1500 kN, N1 = +120 kN.
  //   σ0 = 1500000/6144 = 244.141, n = 0.687720, β = 0.75,
  //   k_n = 1.3 - 0.4·0.687720/0.75 = 0.933216
  //   chord face: 0.933216·355·64·(2 + 2.1)/√(1 - 0.675) = 152486.9 N
  //   punching (150 <= 184): b_e,p = 10/25·150 = 60,
  //     355·8·(24 + 120)/√3 = 236113.2 N
  //   U = 120/152.4869 = 0.786953 and 120/236.1132 = 0.508231
  JointRecord Rhs_Transverse_Plate() {
    JointRecord j = Joint(JOINT_TY, MEMBER_PLATE, 1, MEMBER_RHS);
    j.geometry.plateOrientation = 1;
    j.geometry.chord = Computed(Box(200, 200, 8, GRADE_S355));
    j.geometry.braces[0].profile = Computed(Plate(150, 12));
    Forces(j, -1500e3, 0, 120e3);
    return j;
  }
  // Longitudinal plate 200 × 12 S355 on the same chord (Table 7.13), chord
  // bent only: M0 = -60 kNm, N1 = +100 kN.  The chord's most compressed
  // fibre governs k_m whichever face the moment compresses:
  //   W_el,0 = (200⁴ - 184⁴)/(12·100) = 378142.7 mm³, σ0 = 158.670,
  //   n = 0.446958, k_m = 1.3·(1 - n) = 0.718954
  //   t1/b0 = 0.06, h1/b0 = 1: 0.718954·22720/0.94·(2 + 4·√0.94) = 102146.1 N
  //   U = 100/102.1461 = 0.978990
  //   punching: n1,Ed = 100000/2400·12 = 500 N/mm, n1,Rd = 2·8·355/√3
  //   = 3279.350 N/mm, U = 0.152469
  JointRecord Rhs_Longitudinal_Plate() {
    JointRecord j = Joint(JOINT_TY, MEMBER_PLATE, 1, MEMBER_RHS);
    j.geometry.plateOrientation = 0;
    j.geometry.chord = Computed(Box(200, 200, 8, GRADE_S355));
    j.geometry.braces[0].profile = Computed(Plate(200, 12));
    Forces(j, 0, -60e6, 100e3);
    return j;
  }

  // I-section chord, T joint (Tables 7.21 and 7.22): welded I 300 × 300
  // (t_w 10, t_f 15, r 0) S355, RHS brace 150 (in the plane) × 100 × 6 S355
  // at 90°; N1 = -200 kN, M_ip = 15 kNm.
  //   b_w = 150 + 5·15 = 225 > 2·6 + 10·15 = 162: b_w = 162
  //   p_eff = 10 + 7·15·355/355 = 115 <= 100 + 150 - 12 of both walls
  //   (N1,Rd); the moment's, one wall, 115 > b_1 = 100: p_eff = 100
  //   web yielding: 355·10·162 = 575100 N; M_ip = 0.5·355·10·162·144
  //     = 41407200 Nmm
  //   brace failure: 2·355·6·115 = 489900 N; M_ip = 355·6·100·144
  //     = 30672000 Nmm (smallest; W_pl,1 f_y1 = 50.95 kNm above it)
  //   U_web = 200/575.1 + 15/30.672 = 0.347766 + 0.489045 = 0.836811
  //   U_brace = 200/489.9 + 0.489045 = 0.408247 + 0.489045 = 0.897292
  JointRecord I_T() {
    JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_IH);
    j.geometry.chord = Welded_I_300();
    j.geometry.braces[0].profile = Computed(Box(150, 100, 6, GRADE_S355));
    j.geometry.beta = 100.0 / 300.0;
    Forces(j, 0, 0, -200e3, 0, 15e6);
    return j;
  }
  // I-section chord, K joint with gap 60 and tube braces 114.3 × 6 S355
  // at 45° (Table 7.21, π/4 on every resistance but chord shear);
  // N0 = -500 kN, N1 = -200 kN, N2 = +200 kN.
  //   β = 0.381, γ = 10: g/t_f = 4 <= 20 - 28 β = 9.332, β <= 0.7, d1/d2 = 1:
  //   brace failure need not be checked
  //   b_w = 114.3/sin 45° + 75 = 236.6 > 12 + 150: b_w = 162
  //   web yielding: π/4·355·10·162/sin 45° = 638775.5 N
  //   α = 0 for tubes: A_v = 11700 - 2·300·15 + 10·15 = 2850 mm²
  //   chord shear: 355·2850/(√3·sin 45°) = 826090.4 N (no π/4)
  //   chord in the gap: V = 141421.4, V_pl = 584134.1,
  //     N0,Rd = 8850·355 + 2850·355·√(1 - 0.058615) = 4123400.7 N;
  //     N0,r = -500 kN governs, N0,l = -500 + 400·0.707107 = -217.16 kN,
  //     the gap -217.16 - 141.421 = -358.581 kN (-500 + 141.421 = -358.579)
  //   U = 200/638.7755 = 0.313099, 200/826.0904 = 0.242104,
  //       358.581/4123.4007 = 0.086963
  JointRecord I_K_Gap_Tubes() {
    JointRecord j = Joint(JOINT_KN, MEMBER_CHS, 2, MEMBER_IH);
    j.geometry.chord = Welded_I_300();
    for (int k = 0; k < 2; ++k) {
      j.geometry.braces[k].profile = Computed(Tube(114.3, 6, GRADE_S355));
      j.geometry.braces[k].angle = 45;
    }
    j.geometry.gap = 60;
    j.geometry.beta = 114.3 / 300;
    Forces(j, -500e3, 0, -200e3, 200e3);
    Chord_Ends(j, -217.16e3, -500e3);
    return j;
  }
  // I-section chord, K joint with gap 40 (Table 7.21): the welded I 300,
  // RHS braces 120 × 120 × 6 S355 at 45°; N0 = -1000 kN, N1 = -250 kN,
  // N2 = +250 kN.
  //   β = 240/600 = 0.4, γ = 300/30 = 10: g/t_f = 2.667 <= 20 - 28 β = 8.8,
  //   β <= 1 - 0.03 γ = 0.7, b1/b2 = 1: brace failure need not be checked
  //   b_w = 120/sin 45° + 75 = 244.7 > 12 + 150: b_w = 162
  //   web yielding: 355·10·162/sin 45° = 813314.2 N
  //   α = (1/(1 + 4·40²/(3·15²)))^0.5 = 0.308879,
  //   A_v = 11700 - (2 - α)·300·15 + 10·15 = 4239.956 mm²
  //   chord shear: 355·4239.956/(√3·sin 45°) = 1228978.0 N
  //   chord in the gap: V = 250000·sin 45° = 176776.7, V_pl = 869018.7,
  //     N0,Rd = (11700 - 4239.956)·355 + 4239.956·355·√(1 - 0.041380)
  //     = 4122028.6 N; N0,r = -1000 kN governs, N0,l = -1000 + 500·0.707107
  //     = -646.45 kN, the gap -646.45 - 176.777 = -823.227 kN
  //     (-1000 + 176.777 = -823.223)
  //   U = 250/813.3142 = 0.307384, 250/1228.978 = 0.203421,
  //       823.227/4122.0286 = 0.199714
  JointRecord I_K_Gap() {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_IH);
    j.geometry.chord = Welded_I_300();
    for (int k = 0; k < 2; ++k) {
      j.geometry.braces[k].profile = Computed(Box(120, 120, 6, GRADE_S355));
      j.geometry.braces[k].angle = 45;
    }
    j.geometry.gap = 40;
    j.geometry.beta = 0.4;
    Forces(j, -1000e3, 0, -250e3, 250e3);
    Chord_Ends(j, -646.45e3, -1000e3);
    return j;
  }
};

struct HandJoint {
  const char* what;
  JointRecord (HandChecked::*build)();
  JointFamilyCheck family;
  std::vector<ExpectedField> expected;
};

const HandJoint kJoints[] = {
    {"CHS T, k_p under chord compression and bending, punching", &HandChecked::Chs_T,
     Check_CHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 289814.9}, {RESULT_RD_PUNCHING, 735976.3},
      {RESULT_U_CHORD_FACE, 0.862619}, {RESULT_U_PUNCHING, 0.339685}}},
    {"CHS X, k_p", &HandChecked::Chs_X, Check_CHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 152075.5}, {RESULT_RD_PUNCHING, 389756.5},
      {RESULT_U_CHORD_FACE, 0.789082}, {RESULT_U_PUNCHING, 0.307885}}},
    {"CHS K gap, k_g", &HandChecked::Chs_K_Gap, Check_CHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 630713.0}, {RESULT_RD_CHORD_FACE + 1, 630713.0},
      {RESULT_RD_PUNCHING, 977192.3}, {RESULT_RD_PUNCHING + 1, 977192.3},
      {RESULT_U_CHORD_FACE, 0.237826}, {RESULT_U_CHORD_FACE + 1, 0.237826},
      {RESULT_U_PUNCHING, 0.153501}, {RESULT_U_PUNCHING + 1, 0.153501}}},
    {"CHS K overlap, k_g of a negative gap", &HandChecked::Chs_K_Overlap, Check_CHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 717481.0}, {RESULT_RD_CHORD_FACE + 1, 717481.0},
      {RESULT_U_CHORD_FACE, 0.209065}, {RESULT_U_CHORD_FACE + 1, 0.209065}}},
    {"CHS T, in-plane and out-of-plane moments", &HandChecked::Chs_T_Moments,
     Check_CHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 367552.8}, {RESULT_RD_PUNCHING, 572426.0},
      {RESULT_MIP_RD_CHORD_FACE, 23453980}, {RESULT_MIP_RD_PUNCHING, 16198367},
      {RESULT_MOP_RD_CHORD_FACE, 14893347}, {RESULT_MOP_RD_PUNCHING, 16198367},
      {RESULT_U_CHORD_FACE, 0.440659}, {RESULT_U_PUNCHING, 0.343284}}},
    {"CHS T, S460 chord", &HandChecked::Chs_T_S460, Check_CHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 428639.0}, {RESULT_RD_PUNCHING, 667561.6},
      {RESULT_U_CHORD_FACE, 0.466593}, {RESULT_U_PUNCHING, 0.299598}}},
    {"transverse plate on a CHS chord, k_p", &HandChecked::Chs_Transverse_Plate,
     Check_Plate_Braces_on_CHS_Chord,
     {{RESULT_RD_CHORD_FACE, 448119.5}, {RESULT_U_CHORD_FACE, 0.334732}}},
    {"RHS T, chord face with k_n and both moments", &HandChecked::Rhs_T_Face,
     Check_RHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 283098.4}, {RESULT_MIP_RD_CHORD_FACE, 20021957},
      {RESULT_MOP_RD_CHORD_FACE, 20589842}, {RESULT_MOP_RD_CHORD_FACE + 3, 98328686},
      {RESULT_U_CHORD_FACE, 0.776822}}},
    {"RHS T, beta 1, side wall buckling on curve c", &HandChecked::Rhs_T_Side_Wall,
     Check_RHS_Chord_Joint,
     {{RESULT_RD_SIDE_WALL, 278453.0}, {RESULT_RD_BRACE, 630480},
      {RESULT_U_SIDE_WALL, 0.718254}, {RESULT_U_BRACE, 0.317219}}},
    {"RHS X, beta 1, side wall buckling on curve a", &HandChecked::Rhs_X_Side_Wall,
     Check_RHS_Chord_Joint,
     {{RESULT_RD_SIDE_WALL, 282021.2}, {RESULT_RD_BRACE, 630480},
      {RESULT_U_SIDE_WALL, 0.531875}, {RESULT_U_BRACE, 0.237914}}},
    {"RHS X, beta 1, side wall buckling of a cold-formed chord on curve c", &HandChecked::Rhs_X_Side_Wall_Cold_Formed,
     Check_RHS_Chord_Joint,
     {{RESULT_RD_SIDE_WALL, 228715.9}, {RESULT_RD_BRACE, 630480},
      {RESULT_U_SIDE_WALL, 0.655834}, {RESULT_U_BRACE, 0.237914}}},
    {"RHS X, beta 1, chord shear of a leaning brace", &HandChecked::Rhs_X_Chord_Shear,
     Check_RHS_Chord_Joint,
     {{RESULT_RD_SIDE_WALL, 946666.7}, {RESULT_RD_BRACE, 829280},
      {RESULT_U_SIDE_WALL, 0.422535}, {RESULT_U_BRACE, 0.482346}}},
    {"RHS T, beta 1, moments of side wall, brace and distortion",
     &HandChecked::Rhs_T_Wall_Moments, Check_RHS_Chord_Joint,
     {{RESULT_RD_SIDE_WALL, 979800}, {RESULT_RD_BRACE, 1056480},
      {RESULT_MIP_RD_SIDE_WALL, 56338500}, {RESULT_MIP_RD_BRACE, 62434560},
      {RESULT_MOP_RD_SIDE_WALL, 70545600}, {RESULT_MOP_RD_BRACE, 72999360},
      {RESULT_MOP_RD_CHORD_FACE + 3, 32222474}, {RESULT_U_SIDE_WALL, 0.527834},
      {RESULT_U_BRACE, 0.520426}}},
    {"RHS T, beta 0.875 interpolated", &HandChecked::Rhs_T_Interpolated, Check_RHS_Chord_Joint,
     {{RESULT_RD_SIDE_WALL, 490986.1}, {RESULT_RD_BRACE, 942880},
      {RESULT_RD_PUNCHING, 688663.4}, {RESULT_U_SIDE_WALL, 0.712851},
      {RESULT_U_BRACE, 0.371203}, {RESULT_U_PUNCHING, 0.508231}}},
    {"RHS K gap, every mode and the chord in the gap", &HandChecked::Rhs_K_Gap,
     Check_RHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 951967.7}, {RESULT_RD_SIDE_WALL, 1051395.8},
      {RESULT_RD_BRACE, 2121480}, {RESULT_RD_PUNCHING, 0},
      {RESULT_RD_CHORD_GAP, 2084289.3}, {RESULT_U_CHORD_FACE, 0.420183},
      {RESULT_U_CHORD_FACE + 1, 0.420183}, {RESULT_U_SIDE_WALL, 0.380447},
      {RESULT_U_BRACE, 0.188548}, {RESULT_U_PUNCHING, 0},
      {RESULT_U_PUNCHING + 1, 0}, {RESULT_U_CHORD_SHEAR, 0.631946}}},
    {"RHS K gap with tube braces, chord shear without pi/4", &HandChecked::Rhs_K_Gap_Tubes,
     Check_RHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 453810.4}, {RESULT_RD_SIDE_WALL, 927540.1},
      {RESULT_RD_BRACE, 635467.1}, {RESULT_RD_PUNCHING, 880212.8},
      {RESULT_RD_CHORD_GAP, 2154397.2}, {RESULT_U_CHORD_FACE, 0.440713},
      {RESULT_U_SIDE_WALL, 0.215624}, {RESULT_U_SIDE_WALL + 1, 0.215624},
      {RESULT_U_BRACE, 0.314729}, {RESULT_U_PUNCHING, 0.227218},
      {RESULT_U_CHORD_SHEAR, 0.166442}}},
    {"RHS K overlap 31 %", &HandChecked::Rhs_K_Overlap_31, Check_RHS_Chord_Joint,
     {{RESULT_RD_BRACE + 1, 408138.3}, {RESULT_RD_BRACE, 541623.6},
      {RESULT_U_BRACE + 1, 0.490030}, {RESULT_U_BRACE, 0.369260}}},
    {"RHS K overlap 59 %", &HandChecked::Rhs_K_Overlap_59, Check_RHS_Chord_Joint,
     {{RESULT_RD_BRACE + 1, 526820}, {RESULT_RD_BRACE, 699121.1},
      {RESULT_U_BRACE + 1, 0.474545}, {RESULT_U_BRACE, 0.357592}}},
    {"RHS K overlap 86 %", &HandChecked::Rhs_K_Overlap_86, Check_RHS_Chord_Joint,
     {{RESULT_RD_BRACE + 1, 558770}, {RESULT_RD_BRACE, 741520.7},
      {RESULT_U_BRACE + 1, 0.536894}, {RESULT_U_BRACE, 0.404574}}},
    {"square chord T with a tube brace, pi/4", &HandChecked::Square_T_Tube,
     Check_Square_Chord_Joint_Table_7_10,
     {{RESULT_RD_CHORD_FACE, 143311.8}, {RESULT_U_CHORD_FACE, 0.837335}}},
    {"square chord K gap", &HandChecked::Square_K_Gap, Check_Square_Chord_Joint_Table_7_10,
     {{RESULT_RD_CHORD_FACE, 529027.9}, {RESULT_RD_CHORD_FACE + 1, 529027.9},
      {RESULT_U_CHORD_FACE, 0.567078}, {RESULT_U_CHORD_FACE + 1, 0.567078}}},
    {"transverse plate on an RHS chord, k_n", &HandChecked::Rhs_Transverse_Plate,
     Check_RHS_Chord_Plate_Joint,
     {{RESULT_RD_CHORD_FACE, 152486.9}, {RESULT_RD_PUNCHING, 236113.2},
      {RESULT_U_CHORD_FACE, 0.786953}, {RESULT_U_PUNCHING, 0.508231}}},
    {"longitudinal plate on an RHS chord, k_m of a bent chord",
     &HandChecked::Rhs_Longitudinal_Plate, Check_RHS_Chord_Plate_Joint,
     {{RESULT_RD_CHORD_FACE, 102146.1}, {RESULT_U_CHORD_FACE, 0.978990},
      {RESULT_RD_PUNCHING, 3279.350}, {RESULT_U_PUNCHING, 0.152469}}},
    {"I chord T, web yielding and brace failure with M_ip", &HandChecked::I_T,
     Check_I_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 575100}, {RESULT_RD_BRACE, 489900},
      {RESULT_MIP_RD_CHORD_FACE, 41407200}, {RESULT_MIP_RD_BRACE, 30672000},
      {RESULT_U_CHORD_FACE, 0.836811}, {RESULT_U_BRACE, 0.897292}}},
    {"I chord K gap with tube braces, chord shear without pi/4", &HandChecked::I_K_Gap_Tubes,
     Check_I_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 638775.5}, {RESULT_RD_SIDE_WALL, 826090.4},
      {RESULT_RD_SIDE_WALL + 1, 826090.4}, {RESULT_RD_CHORD_GAP, 4123400.7},
      {RESULT_U_CHORD_FACE, 0.313099}, {RESULT_U_SIDE_WALL, 0.242104},
      {RESULT_U_CHORD_SHEAR, 0.086963}}},
    {"I chord K gap, chord shear with alpha", &HandChecked::I_K_Gap, Check_I_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 813314.2}, {RESULT_RD_SIDE_WALL, 1228978.0},
      {RESULT_RD_CHORD_GAP, 4122028.6}, {RESULT_U_CHORD_FACE, 0.307384},
      {RESULT_U_SIDE_WALL, 0.203421}, {RESULT_U_CHORD_SHEAR, 0.199714}}},
};

}  // namespace

TEST_F(HandChecked, EveryJointMeetsItsHandWorkedResistancesAndUtilisations) {
  for (const HandJoint& h : kJoints) {
    SCOPED_TRACE(h.what);
    Reset_Joint_State();
    JointRecord j = (this->*h.build)();
    Form_Node(j);  // of the joint's load row as built
    std::string printed;
    int taken = -1;
    printed = Printed([&](OLIFile* f) { taken = h.family(&j, 0, f); });
    EXPECT_EQ(taken, 1) << printed;
    EXPECT_EQ(j.validityViolated, 0) << printed;
    Expect_Fields(j.results[0], h.expected);
  }
}

}  // namespace en_hand_checked_joints_test
