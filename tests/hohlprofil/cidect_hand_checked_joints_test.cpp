// Joints worked by hand from the CIDECT design guides for circular (2nd
// edition 2008) and rectangular (2nd edition 2009) hollow sections, one per
// family and failure mode: chord plastification with Q_u and the chord
// stress function Q_f = (1 - |n|)^C1 under chord compression and tension,
// punching, the moments of T joints, overlaps with their effective widths,
// the chord shear of X joints and in the gap, local chord yielding, side
// wall buckling, brace effective width and plates.  Every resistance and
// utilisation below is worked out by hand in the comment above its joint
// and must be met within 0.1 %.  γM5 = 1.0, E = 210000 N/mm²; n =
// N0/N_pl,0 + M0/M_pl,0 with W_pl,0; rectangular sections are taken with
// sharp corners, as the section module forms them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "hand_joints.h"
#include "stahl_ec3/hohlprofil/chs_chord_joint.h"
#include "stahl_ec3/hohlprofil/chs_open_braces.h"
#include "stahl_ec3/hohlprofil/rhs_chord_joint.h"
#include "stahl_ec3/hohlprofil/rhs_plate_braces.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace cidect_hand_checked_joints_test {

namespace {

class CidectHandChecked : public HandJointTest {
 protected:
  JointRecord Tube_Joint(int type, int braces, ProfileRecord chord, ProfileRecord brace,
                         double angle) {
    JointRecord j = HandJointTest::Tube_Joint(type, braces, chord, brace, angle);
    j.useCidect = 1;
    return j;
  }
  JointRecord Box_Joint(int type, int braces, ProfileRecord chord, ProfileRecord brace,
                        double angle) {
    JointRecord j = HandJointTest::Box_Joint(type, braces, chord, brace, angle);
    j.useCidect = 1;
    return j;
  }

 public:
  // CHS T joint, chord 193.7 × 10 S355, brace 114.3 × 6.3 S355 at 90°;
  // N0 = -900 kN, N1 = -250 kN.
  //   A0 = π/4·(193.7² - 173.7²) = 5771.106 mm², n = -900000/(5771.106·355)
  //   = -0.439294, β = 114.3/193.7 = 0.590088, γ = 9.685
  //   C1 = 0.45 - 0.25 β = 0.302478, Q_f = 0.560706^0.302478 = 0.839456
  //   Q_u = 2.6·(1 + 6.8 β²)·γ^0.2 = 2.6·3.367784·1.574780 = 13.789151
  //   chord plastification: 13.789151·0.839456·355·100 = 410926.2 N
  //   punching (114.3 <= 173.7): 355/√3·10·π·114.3·2/2 = 735976.3 N
  //   U = 250/410.9262 = 0.608382 and 250/735.9763 = 0.339685
  JointRecord Chs_T() {
    JointRecord j = Tube_Joint(JOINT_TY, 1, Tube(193.7, 10, GRADE_S355),
                               Tube(114.3, 6.3, GRADE_S355), 90);
    Forces(j, -900e3, 0, -250e3);
    return j;
  }
  // CHS X joint, chord 168.3 × 8 S235, brace 114.3 × 5 S235 at 90°;
  // N0 = -300 kN, N1 = -120 kN.
  //   A0 = 4028.778 mm², n = -0.316869, β = 0.679144, γ = 10.51875
  //   C1 = 0.45 - 0.25 β = 0.280214, Q_f = 0.683131^0.280214 = 0.898723
  //   Q_u = 2.6·(1 + β)/(1 - 0.7 β)·γ^0.15 = 2.6·1.679144/0.524599·1.423294
  //   = 11.844824
  //   chord plastification: 11.844824·0.898723·235·64 = 160104.0 N
  //   punching: 235/√3·8·π·114.3 = 389756.5 N
  //   cos 90° = 0 < β: no chord shear
  //   U = 120/160.104 = 0.749513 and 120/389.7565 = 0.307885
  JointRecord Chs_X() {
    JointRecord j = Tube_Joint(JOINT_X, 1, Tube(168.3, 8), Tube(114.3, 5), 90);
    Forces(j, -300e3, 0, -120e3);
    return j;
  }
  // CHS X joint whose brace leans so far that cos θ1 = 0.707 exceeds
  // β = 88.9/168.3 = 0.528223: chord 168.3 × 8 S235, brace 88.9 × 5 S235 at
  // 45°; N0 = -300 kN, N1 = -100 kN.
  //   n = -0.316869, C1 = 0.45 - 0.25 β = 0.317944, Q_f = 0.885893,
  //   Q_u = 2.6·1.528223/0.630244·10.51875^0.15 = 8.973180
  //   chord plastification: 8.973180·0.885893·235·64/sin 45° = 169079.4 N
  //   punching: 235/√3·8·π·88.9·(1 + 0.707107)/(2·0.5) = 517499.0 N
  //   chord shear: A_v = 2 A0/π = 2564.800 mm², V = 100000·sin 45° = 70710.7,
  //     V_pl = 235·2564.8/√3 = 347985.2, N0,Rd = (4028.778 - 2564.8)·235
  //     + 2564.8·235·√(1 - 0.041291) = 934188.3 N, U = 300/934.1883 = 0.321134
  //   U = 100/169.0794 = 0.591438 and 100/517.499 = 0.193237
  JointRecord Chs_X_Chord_Shear() {
    JointRecord j = Tube_Joint(JOINT_X, 1, Tube(168.3, 8), Tube(88.9, 5), 45);
    Forces(j, -300e3, 0, -100e3);
    return j;
  }
  // CHS K joint with gap 30, chord 168.3 × 10 S355, braces 88.9 × 5 S355
  // at 45°; N0 = -600 kN, N1 = -150 kN, N2 = +150 kN.
  //   A0 = 4973.141 mm², n = -600000/(4973.141·355) = -0.339854, C1 = 0.25,
  //   Q_f = 0.660146^0.25 = 0.901384, β = 0.528223, γ = 8.415, g/t0 = 3
  //   Q_u = 1.65·(1 + 8 β^1.6)·γ^0.3·(1 + 1/(1.2 + 3^0.8))
  //   = 1.65·3.881365·1.894594·1.277145 = 15.496182
  //   chord plastification: 15.496182·0.901384·35500/sin 45° = 701258.4 N
  //   (brace 2 the same, θ2 = θ1)
  //   punching: 355/√3·10·π·88.9·(1 + 0.707107)/(2·0.5) = 977192.3 N
  //   U = 150/701.2584 = 0.213901 and 150/977.1923 = 0.153501
  JointRecord Chs_K_Gap() {
    JointRecord j = Tube_Joint(JOINT_KN, 2, Tube(168.3, 10, GRADE_S355),
                               Tube(88.9, 5, GRADE_S355), 45);
    j.geometry.gap = 30;
    Forces(j, -600e3, 0, -150e3, 150e3);
    return j;
  }
  // The same K joint with an overlap, g = -75: Ov = 75/(88.9/sin 45°)
  // = 59.65 %, between 50 and 80 %; chord only bent, N0 = 0, M0 = 20 kNm,
  // N1 = +200 kN (overlapped), N2 = -200 kN (overlapping).
  //   d_e = 12/(168.3/10)·(355·10)/(355·5)·88.9 = 126.8 > 88.9: 88.9
  //   d_e,ov = 12/(88.9/5)·(355·5)/(355·5)·88.9 = 60
  //   overlapping brace: 355·5·π/4·(2·88.9 + 88.9 + 60 - 4·5) = 427564.9 N
  //   overlapped brace: N_j = N_i·(A_j f_yj)/(A_i f_yi) = 427564.9 N
  //   U = 200/427.5649 = 0.467765 for both
  //   local chord yielding: W_pl,0 = (168.3³ - 148.3³)/6 = 250922.2 mm³,
  //     M_pl,0 = 89.077 kNm; the chord's left end without force,
  //     U0 = 20/89.0774 = 0.224524, its right end in equilibrium with the
  //     braces, N0r = (200 + 200)·0.707107 = 282.843 kN, N_pl,0 =
  //     4973.141·355 = 1765.465 kN: (282.843/1765.465)^1.7 + 0.224524 =
  //     0.044460 + 0.224524 = 0.268983, the larger row
  JointRecord Chs_K_Overlap() {
    JointRecord j = Tube_Joint(JOINT_KN, 2, Tube(168.3, 10, GRADE_S355),
                               Tube(88.9, 5, GRADE_S355), 45);
    j.geometry.gap = -75;
    Forces(j, 0, 20e6, 200e3, -200e3);
    return j;
  }
  // CHS T joint with both moments, chord 168.3 × 10 S355, brace 88.9 × 5
  // S355 at 90°; N0 = -400 kN, N1 = -100 kN, M_ip = 3 kNm, M_op = 2 kNm.
  //   n = -400000/(4973.141·355) = -0.226569, C1 = 0.45 - 0.25·0.528223
  //   = 0.317944, Q_f = 0.773431^0.317944 = 0.921561, γ = 8.415
  //   N: 2.6·(1 + 6.8 β²)·γ^0.2·Q_f·35500 = 377342.4 N,
  //      punching 355/√3·10·π·88.9 = 572426.0 N
  //   M_ip: 4.3 β γ^0.5·Q_f·35500·88.9 = 19163178 Nmm,
  //         punching 355·10·88.9²·(1 + 3)/(4·√3) = 16198367 Nmm (smallest)
  //   M_op: 1.3·(1 + β)/(1 - 0.7 β)·γ^0.15·Q_f·35500·88.9 = 12619270 Nmm
  //         (smallest), punching 16198367 Nmm
  //   U = N/N_Rd + (3/16.198367)² + 2/12.619270 = N/N_Rd + 0.034301 + 0.158488
  //   U_face = 0.265011 + 0.192789 = 0.457800,
  //   U_punching = 0.174695 + 0.192789 = 0.367483
  JointRecord Chs_T_Moments() {
    JointRecord j = Tube_Joint(JOINT_TY, 1, Tube(168.3, 10, GRADE_S355),
                               Tube(88.9, 5, GRADE_S355), 90);
    Forces(j, -400e3, 0, -100e3, 0, 3e6, 2e6);
    return j;
  }
  // CHS T joint under chord tension: the same joint, N0 = +800 kN,
  // N1 = +200 kN.
  //   n = 800000/(4973.141·355) = 0.453138, C1 = 0.20,
  //   Q_f = 0.546862^0.2 = 0.886289
  //   chord plastification: 2.6·(1 + 6.8 β²)·γ^0.2·0.886289·35500 = 362899.9 N
  //   U = 200/362.8999 = 0.551116
  JointRecord Chs_T_Chord_Tension() {
    JointRecord j = Tube_Joint(JOINT_TY, 1, Tube(168.3, 10, GRADE_S355),
                               Tube(88.9, 5, GRADE_S355), 90);
    Forces(j, 800e3, 0, 200e3);
    return j;
  }
  // Transverse plate 120 × 10 S355 on a CHS chord 168.3 × 10 S355, T joint;
  // N0 = -500 kN, N1 = -150 kN.
  //   n = -0.283211, C1 = 0.25 (plates), Q_f = 0.716789^0.25 = 0.920127,
  //   β = 120/168.3 = 0.713012, γ = 8.415
  //   Q_u = 2.2·(1 + 6.8 β²)·γ^0.2 = 15.013401
  //   chord plastification: 15.013401·0.920127·35500 = 490405.3 N
  //   punching: n1,Ed = 150000/1200·10 = 1250 N/mm,
  //     n1,Rd = 2·10·355/√3 = 4099.187 N/mm
  //   U = 150/490.4053 = 0.305869 and 1250/4099.187 = 0.304939
  JointRecord Chs_Transverse_Plate() {
    JointRecord j = Transverse_Plate_Joint(JOINT_TY, Tube(168.3, 10, GRADE_S355));
    Forces(j, -500e3, 0, -150e3);
    return j;
  }
  // A plate 120 × 10 S355 across the CHS chord at 90°.
  JointRecord Transverse_Plate_Joint(int type, ProfileRecord chord) {
    JointRecord j = Joint(type, MEMBER_PLATE, 1, MEMBER_CHS);
    j.useCidect = 1;
    j.geometry.plateOrientation = 1;
    j.geometry.chord = Computed(chord);
    j.geometry.braces[0].profile = Plate(120, 10);
    j.geometry.beta = 120 / chord.h;
    return j;
  }

  // CHS X joint whose chord is in tension under a moment, so that one of
  // the faces that carry its braces is compressed: chord 219.1 × 8 S355,
  // brace 114.3 × 6.3 S355 at 45°; N0 = +50 kN, M0 = 100 kNm, N1 = -190 kN.
  //   A0 = π/4·(219.1² - 203.1²) = π/4·16·422.2 = 5305.522 mm²,
  //   W_pl,0 = (219.1³ - 203.1³)/6 = (10517853.87 - 8377795.79)/6
  //   = 356676.35 mm³; N_pl,0 = 1883.460 kN, M_pl,0 = 126.6201 kNm
  //   n = 50/1883.460 ± 100/126.6201 = 0.026547 ± 0.789764: the face the
  //   moment stretches 0.816311, the face it compresses -0.763217
  //   β = 114.3/219.1 = 0.521680, γ = 13.69375, C1 = 0.45 - 0.25 β = 0.319580
  //   Q_f: stretched 0.183689^0.20 = 0.712552, compressed 0.236783^0.319580
  //   = 0.631037, the smaller
  //   Q_u = 2.6·1.521680/0.634824·13.69375^0.15 = 2.6·2.396987·1.480736
  //   = 9.228293
  //   chord plastification: 9.228293·0.631037·355·64/sin 45° = 187111.1 N
  //   (the stretched face alone: 211281.5 N, U 0.899)
  //   U = 190/187.1111 = 1.015440
  JointRecord Chs_X_Chord_Tension_Moment() {
    JointRecord j = Tube_Joint(JOINT_X, 1, Tube(219.1, 8, GRADE_S355), Tube(114.3, 6.3, GRADE_S355), 45);
    Forces(j, 50e3, 100e6, -190e3);
    return j;
  }
  // The same chord and forces under a transverse plate 120 × 10 S355 at
  // 90° on both faces (X joint), N1 = -130 kN: C1 = 0.25 on the compressed
  // face, 0.20 on the stretched one.
  //   β = 120/219.1 = 0.547695, Q_u = 2.2·(1 + β)/(1 - 0.7 β)·γ^0.15
  //   = 2.2·1.547695/0.616613·1.480736 = 8.176614
  //   Q_f: stretched 0.712552, compressed 0.236783^0.25 = 0.697570
  //   chord plastification: 8.176614·0.697570·355·64 = 129589.4 N
  //   (the stretched face alone: 132372.7 N, U 0.982)
  //   U = 130/129.5894 = 1.003169
  JointRecord Chs_X_Plate_Chord_Tension_Moment() {
    JointRecord j = Transverse_Plate_Joint(JOINT_X, Tube(219.1, 8, GRADE_S355));
    Forces(j, 50e3, 100e6, -130e3);
    return j;
  }

  // RHS T joint, β <= 0.85, both moments: chord 200 × 200 × 10 S355,
  // brace 120 × 120 × 6 S355 at 90°; N0 = -1800 kN, N1 = -150 kN,
  // M_ip = 3 kNm, M_op = 2 kNm.
  //   A0 = 7600, n = -1800000/(7600·355) = -0.667161, β = η = 0.6,
  //   C1 = 0.6 - 0.5 β = 0.3, Q_f = 0.332839^0.3 = 0.718903, f_y0 t0² = 35500
  //   N: Q_u = 2 η/(1 - β) + 4/√(1 - β) = 3 + 6.324555 = 9.324555,
  //      9.324555·0.718903·35500 = 237972.5 N
  //   M_ip: Q_u = 1/(2 η) + 2/√(1 - β) + η/(1 - β) = 5.495611,
  //         5.495611·0.718903·35500·120 = 16830457 Nmm
  //   M_op: Q_u = h1 (1 + β)/(2 (1 - β)) + √(2 b0 b1 (1 + β)/(1 - β))
  //         = 240 + 438.178 = 678.178 mm, ·0.718903·35500 = 17307821 Nmm
  //   chord distortion 2·355·10·(1200 + √(200·200·10·400)) = 98328686 Nmm
  //   punching (b1 = 120 <= 180): b_e,p = 10/20·120 = 60,
  //     355·10/√3·(240 + 120) = 737853.6 N
  //   U = 150/237.9725 + 3/16.830457 + 2/17.307821
  //     = 0.630324 + 0.178248 + 0.115555 = 0.924128
  JointRecord Rhs_T_Face() {
    JointRecord j = Box_Joint(JOINT_TY, 1, Box(200, 200, 10, GRADE_S355),
                              Box(120, 120, 6, GRADE_S355), 90);
    Forces(j, -1800e3, 0, -150e3, 0, 3e6, 2e6);
    return j;
  }
  // RHS T joint, β = 1, side wall buckling: cold-formed chord 150 × 150 × 6
  // S355 (curve c), brace 100 (in the plane) × 150 × 6 S355 at 90°;
  // N0 = -1000 kN, N1 = -200 kN.
  //   A0 = 3456, n = -0.815076, C1 = 0.6 - 0.5 = 0.1, Q_f = 0.184924^0.1
  //   = 0.844694
  //   λ = 3.46·(25 - 2)/(π·√(210000/355)) = 1.041498, χ = 0.516242,
  //   f_b = χ f_y0 = 183.266
  //   side wall: 0.844694·183.266·6·(200 + 60) = 241493.7 N
  //   b_eff = 10/25·150 = 60: brace 355·6·(200 - 24 + 120) = 630480 N
  //   U = 200/241.4937 = 0.828179 and 200/630.48 = 0.317219
  JointRecord Rhs_T_Side_Wall() {
    JointRecord j = Box_Joint(JOINT_TY, 1, Box(150, 150, 6, GRADE_S355),
                              Box(100, 150, 6, GRADE_S355), 90);
    Forces(j, -1000e3, 0, -200e3);
    return j;
  }
  // The same joint with an in-plane moment of 5 kNm on the brace: the side
  // walls' moment carries Q_f as their axial resistance does,
  //   M_ip,1,Rd = Q_f·0.5·f_y0·t0·(h1 + 5 t0)² = 0.844694·0.5·355·6·130²
  //             = 0.844694·17998500 = 15203225 Nmm.
  JointRecord Rhs_T_Side_Wall_Moment() {
    JointRecord j = Rhs_T_Side_Wall();
    Forces(j, -1000e3, 0, -200e3, 0, 5e6);
    return j;
  }
  // RHS X joint, β = 1, braces at 60° (cos θ = 0.5 > h1/h0 = 0.4): cold-formed
  // chord 250 (in the plane) × 150 × 8 S355, brace 100 × 150 × 6 S355;
  // N0 = -600 kN, N1 = +400 kN.
  //   A0 = 6144, n = -0.275088, C1 = 0.1, Q_f = 0.724912^0.1 = 0.968341
  //   side wall in tension, f_b = f_y0:
  //     0.968341·355·8/sin 60°·(200/sin 60° + 80) = 987399.7 N
  //   chord shear, A_v = 2 h0 t0 = 4000 mm²: 355·4000/(√3·sin 60°)
  //     = 946666.7 N, the smaller
  //   U = 400/946.6667 = 0.422535
  JointRecord Rhs_X_Chord_Shear() {
    JointRecord j = Box_Joint(JOINT_X, 1, Box(250, 150, 8, GRADE_S355),
                              Box(100, 150, 6, GRADE_S355), 60);
    Forces(j, -600e3, 0, 400e3);
    return j;
  }
  // RHS X joint whose chord is in tension under a moment: chord 200 × 200
  // × 10 S355, brace 120 × 120 × 6 S355 at 90°; N0 = +50 kN, M0 = 150 kNm,
  // N1 = -250 kN.
  //   A0 = 200² - 180² = 7600 mm², W_pl,0 = (200³ - 180³)/4 = 542000 mm³,
  //   N_pl,0 = 2698 kN, M_pl,0 = 192.41 kNm
  //   n = 50/2698 ± 150/192.41 = 0.018532 ± 0.779585: stretched face
  //   0.798117, compressed face -0.761053
  //   β = η = 0.6, C1 = 0.6 - 0.5 β = 0.3 where compressed, else 0.1
  //   Q_f: stretched 0.201883^0.1 = 0.852138, compressed 0.238947^0.3
  //   = 0.650864, the smaller
  //   Q_u = 2 η/(1 - β) + 4/√(1 - β) = 3 + 6.324555 = 9.324555
  //   chord face: 9.324555·0.650864·355·100 = 215450.2 N
  //   (the stretched face alone: 282076.1 N, U 0.886)
  //   punching (β 0.6 <= 1 - 1/γ = 0.9): b_e,p = 10/20·120 = 60,
  //     355·10/√3·(240 + 120) = 737853.6 N
  //   U = 250/215.4502 = 1.160361 and 250/737.8536 = 0.338821
  JointRecord Rhs_X_Chord_Tension_Moment() {
    JointRecord j = Box_Joint(JOINT_X, 1, Box(200, 200, 10, GRADE_S355), Box(120, 120, 6, GRADE_S355), 90);
    Forces(j, 50e3, 150e6, -250e3);
    return j;
  }
  // RHS K joint with gap 60: chord 200 × 200 × 8 S355, braces 120 × 120 × 6
  // S355 at 45°; N0 = -1400 kN, N1 = -300 kN, N2 = +300 kN.
  //   A0 = 6144, n = -0.641872, β = (b1 + b2 + h1 + h2)/(4 b0) = 0.6,
  //   γ = 12.5, C1 = max(0.5 - 0.5 β, 0.1) = 0.2, Q_f = 0.358128^0.2
  //   = 0.814344
  //   chord face: Q_u = 14 β γ^0.3 = 17.920589,
  //     17.920589·0.814344·22720/sin 45° = 468903.3 N
  //   α = (1/(1 + 4·60²/(3·8²)))^0.5 = 0.114708, A_v = (400 + α·200)·8
  //     = 3383.533 mm²; chord shear 355·3383.533/(√3·sin 45°) = 980738.2 N
  //   b_eff = 10/25·(355·8)/(355·6)·120 = 64: brace 355·6·(240 - 24 + 120
  //     + 64) = 852000 N
  //   punching (β = 0.6 <= 1 - 1/γ): b_e,p = 48,
  //     355·8/(√3 sin 45°)·(240/sin 45° + 120 + 48) = 1176610.7 N
  //   chord in the gap: V = 300000·sin 45° = 212132.0, V_pl = 355·3383.533/√3
  //     = 693486.6, N0,Rd = (6144 - 3383.533)·355 + 3383.533·355·√(1 -
  //     0.093567) = 2123544.1 N; N0,r = -1400 kN governs, N0,l = -1400 +
  //     600·0.707107 = -975.74 kN, the gap -975.74 - 212.132 = -1187.872 kN
  //     (-1400 + 212.132 = -1187.868): U = 1187.872/2123.5441 = 0.559382
  //   U = 300/468.9033 = 0.639791, 300/980.7382 = 0.305892,
  //       300/852 = 0.352113, 300/1176.6107 = 0.254970
  JointRecord Rhs_K_Gap() {
    JointRecord j = Box_Joint(JOINT_KN, 2, Box(200, 200, 8, GRADE_S355),
                              Box(120, 120, 6, GRADE_S355), 45);
    j.geometry.gap = 60;
    Forces(j, -1400e3, 0, -300e3, 300e3);
    Chord_Ends(j, -975.74e3, -1400e3);
    return j;
  }
  // RHS K joint with overlap: chord 160 × 160 × 8 S355, overlapped brace 1
  // 100 × 100 × 6, overlapping brace 2 90 × 90 × 5, both S355 at 45°;
  // g = -75, Ov = 75/(90/sin 45°) = 58.93 %; chord only bent, M0 = 20 kNm,
  // N1 = +250 kN, N2 = -250 kN.
  //   b_e = 10/20·(355·8)/(355·5)·90 = 72, b_e,ov = 10/(100/6)·(6/5)·90 = 64.8
  //   overlapping brace (50 % <= Ov < 80 %): 355·5·(2·90 - 4·5 + 72 + 64.8)
  //     = 526820 N
  //   overlapped brace: N_j = 526820·(2256·355)/(1700·355) = 699121.1 N
  //   U = 250/526.82 = 0.474545 and 250/699.1211 = 0.357592
  //   local chord yielding: W_pl,0 = (160·160² - 144·144²)/4 = 277504 mm³,
  //     M_pl,0 = 98.5139 kNm; the left end without force, U0 = 20/98.5139
  //     = 0.203017; a box chord takes the linear sum, A0 = 160² - 144² =
  //     4864 mm², N_pl,0 = 1726.72 kN, and the right end in equilibrium
  //     with the braces, N0r = 500·0.707107 = 353.553 kN, gives
  //     353.553/1726.72 + 0.203017 = 0.204754 + 0.203017 = 0.407771
  // The same joint with the chord also compressed, N0 = -800 kN at the
  // left end (the right one -446.447 kN):
  //   U0 = 800/1726.72 + 20/98.5139 = 0.463306 + 0.203017 = 0.666323
  //   (the tube's (N/N_pl)^1.7 would give 0.270372 + 0.203017 = 0.473389).
  JointRecord Rhs_K_Overlap_Compressed() {
    JointRecord j = Rhs_K_Overlap();
    Chord_Forces(j, -800e3, 20e6);
    return j;
  }
  JointRecord Rhs_K_Overlap() {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
    j.useCidect = 1;
    j.geometry.chord = Computed(Box(160, 160, 8, GRADE_S355));
    j.geometry.braces[0].profile = Computed(Box(100, 100, 6, GRADE_S355));
    j.geometry.braces[1].profile = Computed(Box(90, 90, 5, GRADE_S355));
    j.geometry.braces[0].angle = j.geometry.braces[1].angle = 45;
    j.geometry.gap = -75;
    j.geometry.beta = 190.0 / 320.0;
    Forces(j, 0, 20e6, 250e3, -250e3);
    return j;
  }
};

struct HandJoint {
  const char* what;
  JointRecord (CidectHandChecked::*build)();
  JointFamilyCheck family;
  std::vector<ExpectedField> expected;
};

const HandJoint kJoints[] = {
    {"CHS T, Q_f under chord compression, punching", &CidectHandChecked::Chs_T,
     Check_CHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 410926.2}, {RESULT_RD_PUNCHING, 735976.3},
      {RESULT_U_CHORD_FACE, 0.608382}, {RESULT_U_PUNCHING, 0.339685}}},
    {"CHS X, Q_f", &CidectHandChecked::Chs_X, Check_CHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 160104.0}, {RESULT_RD_PUNCHING, 389756.5},
      {RESULT_U_CHORD_FACE, 0.749513}, {RESULT_U_PUNCHING, 0.307885}}},
    {"CHS X, chord shear of a leaning brace", &CidectHandChecked::Chs_X_Chord_Shear,
     Check_CHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 169079.4}, {RESULT_RD_PUNCHING, 517499.0},
      {RESULT_U_CHORD_FACE, 0.591438}, {RESULT_U_PUNCHING, 0.193237},
      {RESULT_RD_CHORD_GAP, 934188.3}, {RESULT_U_CHORD_SHEAR, 0.321134}}},
    {"CHS K gap, Q_u of the gap and C1 0.25", &CidectHandChecked::Chs_K_Gap,
     Check_CHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 701258.4}, {RESULT_RD_CHORD_FACE + 1, 701258.4},
      {RESULT_RD_PUNCHING, 977192.3}, {RESULT_RD_PUNCHING + 1, 977192.3},
      {RESULT_U_CHORD_FACE, 0.213901}, {RESULT_U_CHORD_FACE + 1, 0.213901},
      {RESULT_U_PUNCHING, 0.153501}, {RESULT_U_PUNCHING + 1, 0.153501}}},
    {"CHS K overlap, effective widths and local chord yielding",
     &CidectHandChecked::Chs_K_Overlap, Check_CHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 427564.9}, {RESULT_RD_CHORD_FACE + 1, 427564.9},
      {RESULT_U_CHORD_FACE, 0.467765}, {RESULT_U_CHORD_FACE + 1, 0.467765},
      {RESULT_U_CHORD, 0.268983}}},
    {"CHS T, in-plane and out-of-plane moments", &CidectHandChecked::Chs_T_Moments,
     Check_CHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 377342.4}, {RESULT_RD_PUNCHING, 572426.0},
      {RESULT_MIP_RD_CHORD_FACE, 19163178}, {RESULT_MIP_RD_PUNCHING, 16198367},
      {RESULT_MOP_RD_CHORD_FACE, 12619270}, {RESULT_MOP_RD_PUNCHING, 16198367},
      {RESULT_U_CHORD_FACE, 0.457800}, {RESULT_U_PUNCHING, 0.367483}}},
    {"CHS T, Q_f under chord tension", &CidectHandChecked::Chs_T_Chord_Tension,
     Check_CHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 362899.9}, {RESULT_U_CHORD_FACE, 0.551116}}},
    {"CHS X, chord in tension, the face the moment compresses governs",
     &CidectHandChecked::Chs_X_Chord_Tension_Moment, Check_CHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 187111.1}, {RESULT_U_CHORD_FACE, 1.015440}}},
    {"transverse plate on both faces of a CHS chord in tension under a moment",
     &CidectHandChecked::Chs_X_Plate_Chord_Tension_Moment, Check_Plate_Braces_on_CHS_Chord,
     {{RESULT_RD_CHORD_FACE, 129589.4}, {RESULT_U_CHORD_FACE, 1.003169}}},
    {"transverse plate on a CHS chord", &CidectHandChecked::Chs_Transverse_Plate,
     Check_Plate_Braces_on_CHS_Chord,
     {{RESULT_RD_CHORD_FACE, 490405.3}, {RESULT_U_CHORD_FACE, 0.305869},
      {RESULT_RD_PUNCHING, 4099.187}, {RESULT_U_PUNCHING, 0.304939}}},
    {"RHS T, chord face with Q_f and both moments", &CidectHandChecked::Rhs_T_Face,
     Check_RHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 237972.5}, {RESULT_MIP_RD_CHORD_FACE, 16830457},
      {RESULT_MOP_RD_CHORD_FACE, 17307821}, {RESULT_MOP_RD_CHORD_FACE + 3, 98328686},
      {RESULT_RD_PUNCHING, 737853.6}, {RESULT_U_CHORD_FACE, 0.924128}}},
    {"RHS T, beta 1, side wall buckling with Q_f", &CidectHandChecked::Rhs_T_Side_Wall,
     Check_RHS_Chord_Joint,
     {{RESULT_RD_SIDE_WALL, 241493.7}, {RESULT_RD_BRACE, 630480},
      {RESULT_U_SIDE_WALL, 0.828179}, {RESULT_U_BRACE, 0.317219}}},
    {"RHS T, beta 1, side wall moment with Q_f", &CidectHandChecked::Rhs_T_Side_Wall_Moment,
     Check_RHS_Chord_Joint, {{RESULT_MIP_RD_SIDE_WALL, 15203225}}},
    {"RHS X, beta 1, chord shear of a leaning brace", &CidectHandChecked::Rhs_X_Chord_Shear,
     Check_RHS_Chord_Joint,
     {{RESULT_RD_SIDE_WALL, 946666.7}, {RESULT_U_SIDE_WALL, 0.422535}}},
    {"RHS X, chord in tension, the face the moment compresses governs",
     &CidectHandChecked::Rhs_X_Chord_Tension_Moment, Check_RHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 215450.2}, {RESULT_U_CHORD_FACE, 1.160361},
      {RESULT_RD_PUNCHING, 737853.6}, {RESULT_U_PUNCHING, 0.338821}}},
    {"RHS K gap, every mode and the chord in the gap", &CidectHandChecked::Rhs_K_Gap,
     Check_RHS_Chord_Joint,
     {{RESULT_RD_CHORD_FACE, 468903.3}, {RESULT_RD_CHORD_FACE + 1, 468903.3},
      {RESULT_RD_SIDE_WALL, 980738.2}, {RESULT_RD_BRACE, 852000},
      {RESULT_RD_PUNCHING, 1176610.7}, {RESULT_RD_CHORD_GAP, 2123544.1},
      {RESULT_U_CHORD_FACE, 0.639791}, {RESULT_U_CHORD_FACE + 1, 0.639791},
      {RESULT_U_SIDE_WALL, 0.305892}, {RESULT_U_BRACE, 0.352113},
      {RESULT_U_PUNCHING, 0.254970}, {RESULT_U_CHORD_SHEAR, 0.559382}}},
    {"RHS K overlap 59 %, local chord yielding", &CidectHandChecked::Rhs_K_Overlap,
     Check_RHS_Chord_Joint,
     {{RESULT_RD_BRACE + 1, 526820}, {RESULT_RD_BRACE, 699121.1},
      {RESULT_U_BRACE + 1, 0.474545}, {RESULT_U_BRACE, 0.357592}, {RESULT_U_CHORD, 0.407771}}},
    {"RHS K overlap, a compressed box chord yields by the linear sum",
     &CidectHandChecked::Rhs_K_Overlap_Compressed, Check_RHS_Chord_Joint,
     {{RESULT_U_CHORD, 0.666323}}},
};

}  // namespace

TEST_F(CidectHandChecked, EveryJointMeetsItsHandWorkedResistancesAndUtilisations) {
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

}  // namespace cidect_hand_checked_joints_test
