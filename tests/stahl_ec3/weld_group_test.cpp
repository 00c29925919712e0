// Weld groups by the line cross-section method: the standard layout of
// weld lines by profile type, the section values of the line section, the
// stresses at the end points, torsion and contact, the forces a group
// cannot take, the point checks by both methods and the print-out levels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/cp850.h"
#include "stahl_ec3/weldgroup.h"
#include "weld_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace weld_group_test {

namespace {

class WeldGroup : public WeldEnvironment {
 protected:
  // HE 300 A: b 300, h 290, t_w 8.5, t_f 14, r 27, no toe radius,
  // c_f = (300 − 8.5)/2 − 27 = 118.75, d_w = 290 − 2·14 − 2·27 = 208.
  static ProfileRecord HEA300() {
    ProfileRecord p = Parametric(PROFILE_H);
    p.rolled = 1;
    p.h = 290, p.t_w = 8.5, p.b_fo = p.b_fu = 300, p.t_fo = p.t_fu = 14, p.r = 27;
    p.c_f = p.c_fu = 118.75, p.d_w = 208, p.A = 11250;
    p.z_s = 145, p.y_s = -150;
    return p;
  }

  // A group all round on the profile with throat a everywhere, S235 plate
  // of 20 mm, γM2 1.25.
  static WeldGroupRecord Group(const ProfileRecord& p, double a, int directional = 1) {
    WeldGroupRecord g;
    Init_Weld_Group_Record(&g);
    g.gammaM2 = 1.25;
    g.plate = Plate(GRADE_S235, 20);
    g.profile = p;
    Set_Weld_Group_Lines_from_Profile(&g.profile, g.lengths, g.positionCodes);
    for (double& t : g.throats) t = a;
    g.allRound = 1;
    g.lineMode = 1;
    g.directionalMethod = directional;
    return g;
  }

  // The I group under N −100 kN, M_y 50 kNm, M_z 5 kNm, V_y 20 kN, V_z 100 kN.
  static WeldGroupRecord Loaded_I(int directional = 1) {
    WeldGroupRecord g = Group(HEA300(), 5, directional);
    g.normalForce = -100e3, g.momentY = 50e6, g.momentZ = 5e6, g.shearY = 20e3, g.shearZ = 100e3;
    return g;
  }

  static ProfileRecord Flat(double h, double t) {
    ProfileRecord p = Parametric(PROFILE_FLAT);
    p.h = h, p.t_w = t, p.A = h * t, p.z_s = h / 2, p.y_s = -t / 2;
    return p;
  }

  static std::string Printed_Check(WeldGroupRecord* g, int level, int limits, int graphic, int intermediate,
                                   int* result = nullptr) {
    return Printed([&](OLIFile* f) {
      const int r = Check_Weld_Group(g, f, level, limits, graphic, intermediate, nullptr);
      if (result) *result = r;
    });
  }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string kCm2 = " cm\xFD", kNmm2 = " N/mm\xFD";

}  // namespace

/* ---- layout ---- */

TEST_F(WeldGroup, StandardLayoutsByProfileType) {
  double lengths[WELD_GROUP_SLOTS];
  int codes[WELD_GROUP_SLOTS];
  const ProfileRecord I = HEA300();
  EXPECT_EQ(Set_Weld_Group_Lines_from_Profile(&I, lengths, codes), 12);
  const int Icodes[12] = {1, 2, 4, 8, 6, 3, 5, 7, 9, 11, 10, 12};
  const double Ilengths[12] = {300, 118.75, 208, 300, 118.75, 118.75, 208, 118.75, 14, 14, 14, 14};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(codes[i], Icodes[i]) << i;
    EXPECT_DOUBLE_EQ(lengths[i], Ilengths[i]) << i;
  }
  for (int i = 12; i < WELD_GROUP_SLOTS; ++i) EXPECT_EQ(codes[i] + lengths[i], 0) << i;
  // Tube 60: one circle of π·60 = 188.50 mm.
  ProfileRecord tube = Parametric(PROFILE_CHS);
  tube.h = 60, tube.t_w = 4;
  EXPECT_EQ(Set_Weld_Group_Lines_from_Profile(&tube, lengths, codes), 1);
  EXPECT_NEAR(lengths[0], 188.50, 0.005);
  EXPECT_EQ(codes[0], 1);
  // Rolled RHS 100 wide, 200 high, corner 12: 100 − 24 = 76, 200 − 24 = 176.
  ProfileRecord rhs = Parametric(PROFILE_RHS);
  rhs.rolled = 1, rhs.r = 12, rhs.h = 200, rhs.b_fo = 100, rhs.t_w = rhs.t_fo = 8;
  EXPECT_EQ(Set_Weld_Group_Lines_from_Profile(&rhs, lengths, codes), 4);
  const double rhsLengths[4] = {76, 176, 176, 76};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(lengths[i], rhsLengths[i]) << i;
  // A box girder has no layout: -1 and every slot 0; a null profile touches nothing.
  ProfileRecord box = Parametric(PROFILE_BOX);
  EXPECT_EQ(Set_Weld_Group_Lines_from_Profile(&box, lengths, codes), -1);
  for (int i = 0; i < WELD_GROUP_SLOTS; ++i) EXPECT_EQ(codes[i] + lengths[i], 0) << i;
  lengths[0] = 5;
  EXPECT_EQ(Set_Weld_Group_Lines_from_Profile(nullptr, lengths, codes), 0);
  EXPECT_EQ(lengths[0], 5);
  // Lengths beyond the layout are held to it.
  double clamped[WELD_GROUP_SLOTS] = {400, 50};
  Clamp_Weld_Group_Line_Lengths(&I, clamped);
  EXPECT_EQ(clamped[0], 300);
  EXPECT_EQ(clamped[1], 50);
}

TEST_F(WeldGroup, AFreshGroupOpensAtNinetyDegreesWithNothingElseSet) {
  WeldGroupRecord g;
  g.normalForce = 7, g.maxUtilisation = 3, g.allRound = 1;
  EXPECT_EQ(Init_Weld_Group_Record(&g), 0);
  EXPECT_EQ(g.openingAngle, 90.0);
  EXPECT_EQ(g.normalForce, 0.0);
  EXPECT_EQ(g.maxUtilisation, 0.0);
  EXPECT_EQ(g.allRound, 0);
  EXPECT_EQ(g.profile.type, PROFILE_DEFAULT);
}

/* ---- the I-section group ---- */

// Welded all round with a = 5 (no roots):
//   lines 1, 8: 300 mm; 2, 3, 6, 7: 118.75 mm from |y'| = 4.25 + 27 = 31.25;
//   4, 5: 208 mm from z = 41; tips 9-12: 14 mm.
//   ΣA_w = 5·(600 + 475 + 416 + 56) = 7735 mm², A_w,y = 5·1075 = 5375, A_w,z = 5·416 = 2080
//   I_w,y = 2·1500·145² + 4·593.75·131² + 2·5·208³/12 + 4·70·138² + 4·5·14³/12
//         = 63 075 000 + 40 757 375 + 7 499 093 + 5 332 320 + 4 573 = 116 668 362 mm⁴
//   I_w,z = 2·5·300³/12 + 4·(593.75·90.625² + 5·118.75³/12) + 2·1040·4.25² + 4·70·150²
//         = 22 500 000 + 22 296 549 + 37 570 + 6 300 000 = 51 134 119 mm⁴
//   N/ΣA = −12.928; M_y·145/I_w,y = 62.142; M_z·150/I_w,z = 14.667
//   line 1: σ_0 (y' = −150) = −12.928 − 62.142 + 14.667 = −60.40, σ_1 = −89.74
//   τ_y = 20 000/5375 = 3.72, τ_z = 100 000/2080 = 48.08
//   N_w,1 = 1500·(−12.928 − 62.142) = −112.61 kN
//   M_z,w,1 = M_z·(5·300³/12)/I_w,z = 5e6·11.25e6/51.134e6 = 1.10 kNm
//   M_y,w,4 = M_y·(5·208³/12)/I_w,y = 50e6·3.7495e6/116.668e6 = 1.61 kNm
TEST_F(WeldGroup, LineSectionOfAnIWeldedAllRound) {
  WeldGroupRecord g = Loaded_I();
  int result = -1;
  const std::string out = Printed_Check(&g, 2, 1, 0, 1, &result);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(Has(out, "\xB2" "A" + Sub("w") + " = 77.35" + kCm2 + ",  A" + Sub("w,y") + " = 53.75" + kCm2 +
                           ",  A" + Sub("w,z") + " = 20.80" + kCm2 + ",  \xB2l" + Sub("w") + " = 154.7 cm\n"));
  EXPECT_TRUE(Has(out, "I" + Sub("w,y") + " = 11666.84 cm\xCE/4\xCEr,  I" + Sub("w,z") +
                           " = 5113.41 cm\xCE/4\xCEr,  \xA3y" + Sub("w") + " = 0.0 mm,  \xA3z" + Sub("w") +
                           " = 0.0 mm\n"));
  EXPECT_TRUE(Has(out, "Bei umlaufender Schweißnaht werden die Ausrundungen nicht berücksichtigt.\n"_cp));
  EXPECT_TRUE(Has(out, "Naht 1: \xCEtN" + Sub("w") + " = -112.61 kN \xCEtM" + Sub("z,w") + " = 1.10 kNm \n"));
  EXPECT_TRUE(Has(out, "Naht 4: \xCEtN" + Sub("w") + " = "));
  EXPECT_TRUE(Has(out, "M" + Sub("y,w") + " = 1.61 kNm \n"));
  EXPECT_TRUE(Has(out, "aus konventioneller Querkraftaufteilung:  V" + Sub("y,w") + " = 20.00 kN  V" + Sub("z,w") +
                           " = 100.00 kN\n"));
  // Stresses of line 1 and the shear of a web line.
  EXPECT_TRUE(Has(out, "Naht 1, \xCEtPkt. 0: \xCEt\xCC" + Sub("w,x") + " = -60.40" + kNmm2 + " \xCEt\xD6" +
                           Sub("w,y") + " = 3.72" + kNmm2 + " \xCEt \n"));
  EXPECT_TRUE(Has(out, "\xCEtPkt. 1: \xCEt\xCC" + Sub("w,x") + " = -89.74" + kNmm2));
  EXPECT_TRUE(Has(out, "\xD6" + Sub("w,z") + " = 48.08" + kNmm2));
  // The end faces carry no shear: both shear columns blank.
  EXPECT_TRUE(Has(out, "Naht 9, \xCEtPkt. 0: \xCEt\xCC" + Sub("w,x") + " = -89.74" + kNmm2 + " \xCEt \xCEt \n"));
}

// Directional method, S235 (f_u 360, β_w 0.8), γM2 1.25, governing at line 1
// point 1: σ⊥ = τ⊥ = −89.74·cos 45° = −63.45, τ∥ = 3.72
//   σ_1,w,Ed = (2·63.45²·... ) = (63.45² + 3·(63.45² + 3.72²))^½ = 127.07 ≤ f_1w,d = 360/(0.8·1.25) = 360
//   U_w = 127.07/360 = 0.353; σ_2,w,Ed = 63.45 ≤ 0.9·360/1.25 = 259.20
TEST_F(WeldGroup, TheDirectionalMethodGovernsAtTheMostCompressedCorner) {
  WeldGroupRecord g = Loaded_I();
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0, &advice), 0);
  EXPECT_NEAR(g.maxUtilisation, 0.353, 0.0005);
  EXPECT_NEAR(g.govSigma1, 127.07, 0.005);
  EXPECT_NEAR(g.govF1wd, 360.0, 1e-9);
  EXPECT_NEAR(g.govSigma2, 63.45, 0.005);
  EXPECT_NEAR(g.govSigmaX, -89.74, 0.005);
  EXPECT_NEAR(g.govTauY, 3.72, 0.005);
  EXPECT_EQ(g.govTauZ, 0.0);
  EXPECT_NEAR(g.lineUtilisation[0], 0.353, 0.0005);  // line 1 in slot 0
  // Level 0 prints nothing but the result line.
  const std::string out = Printed_Check(&g, 0, 0, 0, 0);
  EXPECT_EQ(out, Lines_Of("Max:  \xCEt\xCC" + Sub("1,w,Ed") + " = 127.07" + kNmm2 + "  <  f" + Sub("1w,d") +
                          " = 360.00" + kNmm2 + ",\n \xCEt\xCC" + Sub("2,w,Ed") + " = 63.45" + kNmm2 + "  <  f" +
                          Sub("2w,d") + " = 259.20" + kNmm2 + "  " + kArrow + "  U" + Sub("w") + " = 0.353  <  1  " + kOk + "\n"));
}

// Simplified method: F_w,Ed = (89.74² + 3.72²)^½·5 = 89.81·5 = 449.07 kN/m
// against F_w,Rd = 360/(√3·0.8·1.25)·5 = 207.85·5 = 1039.23 kN/m: U_w = 0.432.
TEST_F(WeldGroup, TheSimplifiedMethodTakesTheResultantOnTheThroat) {
  WeldGroupRecord g = Loaded_I(0);
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0, &advice), 0);
  EXPECT_NEAR(g.maxUtilisation, 0.432, 0.0005);
  EXPECT_NEAR(g.govForce / 1000, 449.07, 0.01);
  EXPECT_NEAR(g.govResistance / 1000, 1039.23, 0.01);
  EXPECT_EQ(g.govF1wd, 0.0);
}

TEST_F(WeldGroup, ASymmetricallyLoadedIReportsMirroredLinesByTheirPartners) {
  WeldGroupRecord g = Group(HEA300(), 5);
  g.normalForce = -100e3, g.momentY = 50e6, g.shearZ = 100e3;
  const std::string out = Printed_Check(&g, 1, 0, 0, 0);
  EXPECT_TRUE(Has(out, "Naht 3: \xCEtsiehe Naht 2\n"));
  EXPECT_TRUE(Has(out, "Naht 12: \xCEtsiehe Naht 11\n"));
  EXPECT_FALSE(Has(out, "A" + Sub("w,y")));  // taken as 0 with V_y
  EXPECT_FALSE(Has(out, "\xA3y" + Sub("w")));
  // Line 1 reports only its point 0: −12.928 − 62.142 = −75.07.
  EXPECT_TRUE(Has(out, "Naht 1, \xCEtPkt. 0: \xCEt\xCC" + Sub("w,x") + " = -75.07" + kNmm2));
  EXPECT_FALSE(Has(out, "Naht 3, "));
  // Every point is still verified: the same utilisation as without the shortcut.
  WeldGroupRecord full = g;
  full.noSymmetry = 1;
  Check_Weld_Group(&full, nullptr, 0, 0, 0, 0, &advice);
  EXPECT_NEAR(g.maxUtilisation, full.maxUtilisation, 1e-12);
}

/* ---- circle, torsion, contact ---- */

// Tube 168.3, a = 5, r = 84.15:
//   ΣA_w = 2π·84.15·5 = 2643.7 mm² = 26.44 cm², A_w,y = A_w,z = 13.22 cm²
//   I_w = π·84.15³·5 = 9 360 131 mm⁴ = 936.01 cm⁴, W_w,t = 2π·84.15²·5 = 222.46 cm³
TEST_F(WeldGroup, ATubeIsOneCircularLine) {
  ProfileRecord tube = Parametric(PROFILE_CHS);
  tube.h = 168.3, tube.t_w = 8, tube.z_s = 84.15, tube.y_s = -84.15;
  WeldGroupRecord g = Group(tube, 5);
  g.normalForce = 100e3;
  g.torsion = 2e6;
  const std::string out = Printed_Check(&g, 2, 0, 0, 0);
  EXPECT_TRUE(Has(out, "\xB2" "A" + Sub("w") + " = 26.44" + kCm2 + ",  A" + Sub("w,y") + " = 13.22" + kCm2 +
                           ",  A" + Sub("w,z") + " = 13.22" + kCm2));
  EXPECT_TRUE(Has(out, "I" + Sub("w,y") + " = 936.01 cm\xCE/4\xCEr,  I" + Sub("w,z") + " = 936.01 cm\xCE/4\xCEr,  W" +
                           Sub("w,t") + " = 222.46 cm\xFA,  "));
  EXPECT_TRUE(Has(out, "Nachweis des Linienquerschnitts:"));
  EXPECT_FALSE(Has(out, "Schnittgr"));
  // Only N and M_x: the four points sit at the centroid with σ = 100 000/2643.7 = 37.83
  // and τ_w,T = 2e6/222 461 = 8.99.
  EXPECT_TRUE(Has(out, "Pkt. 3: \xCEt\xCC" + Sub("w,x") + " = 37.83" + kNmm2 + " \xCEt\xD6" + Sub("w,Vt") + " = 0.00" +
                           kNmm2 + " \xCEt\xD6" + Sub("w,T") + " = 8.99" + kNmm2));
}

// Flat bar 200 × 20 all round, a = 5: W_w,t = 2·A·a = 2·4000·5 = 40 000 mm³,
// τ_w,T = 2e6/40 000 = 50 N/mm², with lines 1 and 2, against 3 and 4.
TEST_F(WeldGroup, TorsionRunsAroundTheRingOfAFlatBar) {
  WeldGroupRecord g = Group(Flat(200, 20), 5);
  g.torsion = 2e6;
  g.lineMode = -1;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0, &advice), 0);
  const double(*e)[WELD_GROUP_SLOTS] = g.lineStressExtremes;
  EXPECT_NEAR(e[WELD_GROUP_TAU_Y_MAX][0], 50, 1e-9);   // line 1
  EXPECT_NEAR(e[WELD_GROUP_TAU_Z_MAX][1], 50, 1e-9);   // line 2
  EXPECT_NEAR(e[WELD_GROUP_TAU_Z_MAX][2], -50, 1e-9);  // line 3
  EXPECT_NEAR(e[WELD_GROUP_TAU_Y_MAX][3], -50, 1e-9);  // line 4
  EXPECT_EQ(g.maxUtilisation, 0.0);
}

// Contact takes 75 % at most: a share of 1.0 is lowered to 0.75 and a
// compressive σ = −40 000/ΣA_w keeps a quarter; ΣA_w = 5·(2·20 + 2·200) = 2200.
TEST_F(WeldGroup, ContactRelievesCompressionByThreeQuartersAtMost) {
  WeldGroupRecord g = Group(Flat(200, 20), 5);
  g.normalForce = -40e3;
  g.contactShare = 1.0;
  g.lineMode = -1;
  Check_Weld_Group(&g, nullptr, 0, 0, 0, 0, &advice);
  EXPECT_EQ(g.contactShare, 0.75);
  EXPECT_NEAR(g.lineStressExtremes[WELD_GROUP_SIGMA_MIN][1], -40e3 / 2200 / 4, 1e-9);
  g.normalForce = 40e3;  // tension is not relieved
  Check_Weld_Group(&g, nullptr, 0, 0, 0, 0, &advice);
  EXPECT_NEAR(g.lineStressExtremes[WELD_GROUP_SIGMA_MAX][1], 40e3 / 2200, 1e-9);
}

/* ---- what a group cannot take ---- */

TEST_F(WeldGroup, LinesOnOneStraightLineTakeShearButNoNormalForce) {
  WeldGroupRecord g = Group(Flat(200, 20), 0);
  g.allRound = 0;
  g.throats[0] = 5;  // only the top edge, 20 mm long
  g.skipEffectiveLength = 1;
  g.shearY = 10e3;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0, &advice), 0);
  EXPECT_GT(g.maxUtilisation, 0.0);
  g.normalForce = 2;  // 2 N
  int result = 0;
  const std::string out = Printed_Check(&g, 1, 0, 0, 0, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(g.maxUtilisation, -1.0);
  EXPECT_TRUE(Has(out, "Normalkraft/Momente können nicht aufgenommen werden, "_cp + kNotOk + "\n"));
  EXPECT_FALSE(Has(out, "Ergebnis"));
  // V_z finds no vertical line.
  g.normalForce = 0;
  g.shearZ = 1e3;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0, &advice), 1);
  EXPECT_EQ(g.maxUtilisation, -1.0);
}

TEST_F(WeldGroup, AGroupWithoutLinesIsNotAResult) {
  WeldGroupRecord g = Group(Flat(200, 20), 0);
  g.normalForce = 1e3;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0, &advice), 1);
  EXPECT_EQ(g.maxUtilisation, 0.0);
}

TEST_F(WeldGroup, AFailedPointCheckIsMarkedAndLeavesNoResult) {
  WeldGroupRecord g = Loaded_I();
  g.gammaM2 = 0;  // no resistance can be determined
  int result = 0;
  const std::string out = Printed_Check(&g, 1, 0, 0, 0, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(g.maxUtilisation, -1.0);
  EXPECT_TRUE(Has(out, "\xCEt" + kRedOn + "nicht ok !!" + kColourOff + "\n"));
  EXPECT_FALSE(Has(out, "Ergebnis"));
  EXPECT_FALSE(Has(out, "Max:"));
}

// Lines add their own inertia across their thickness, l·a³/12:
//   I_y + 2·300·5³/12 + 4·118.75·5³/12 = 116 668 362 + 11 198 = 116 679 560
//   I_z + 2·208·5³/12 + 4·14·5³/12 = 51 134 119 + 4 917 = 51 139 036
//   line 1: −12.928 − 50e6·145/116 679 560 ∓ 5e6·150/51 139 036 = −12.928 − 62.136 ∓ 14.666
TEST_F(WeldGroup, TheLineModeStopsBeforeTheChecks) {
  WeldGroupRecord g = Loaded_I();
  g.lineMode = -1;
  int result = -1;
  const std::string out = Printed_Check(&g, 2, 1, 0, 1, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(g.maxUtilisation, 0.0);
  EXPECT_TRUE(Has(out, "Querschnittslinien:"));
  EXPECT_TRUE(Has(out, "Spannungen in den Endpunkten der Linien:"));
  EXPECT_FALSE(Has(out, "Nachweis"));
  EXPECT_FALSE(Has(out, "Max:"));
  EXPECT_NEAR(g.lineStressExtremes[WELD_GROUP_SIGMA_MIN][0], -89.73, 0.005);
  EXPECT_NEAR(g.lineStressExtremes[WELD_GROUP_SIGMA_MAX][0], -60.40, 0.005);
}

// A fillet weld not over its full length loses 2a: 20 → 10 and 200 → 190 mm.
TEST_F(WeldGroup, LinesNotOverTheirFullLengthLoseTwoThroats) {
  WeldGroupRecord g = Group(Flat(200, 20), 0);
  g.allRound = 0;
  g.throats[0] = g.throats[1] = 5;
  g.notFullLength = 1;
  g.skipEffectiveLength = 1;
  g.shearZ = 10e3;
  const std::string out = Printed_Check(&g, 1, 0, 0, 0);
  EXPECT_TRUE(Has(out, "Naht 1: \xCEta" + Sub("w") + " = 5.0 mm \xCEtl" + Sub("w") + " = 10.0 mm\n"));
  EXPECT_TRUE(Has(out, "Naht 2: \xCEta" + Sub("w") + " = 5.0 mm \xCEtl" + Sub("w") + " = 190.0 mm\n"));
}

// A throat with more digits than its column holds stays apart from the
// length beside it, in the list beside the figure and in the one without
// it: the throat's column ends in a blank.  Flat bar 200 × 20, its two
// lines over their full length, 20 and 200 mm.
TEST_F(WeldGroup, AThroatWithThreeDecimalsStandsApartFromItsLength) {
  WeldGroupRecord g = Group(Flat(200, 20), 0);
  g.allRound = 0;
  g.throats[0] = g.throats[1] = 6.705;
  g.skipEffectiveLength = 1;
  g.shearZ = 10e3;
  for (int graphic : {0, 1}) {
    const std::string out = Printed_Check(&g, 1, 0, graphic, 0);
    EXPECT_TRUE(Has(out, "Naht 1: \xCEta" + Sub("w") + " = 6.705 mm \xCEtl" + Sub("w") + " = 20.0 mm\n")) << out;
    EXPECT_TRUE(Has(out, "Naht 2: \xCEta" + Sub("w") + " = 6.705 mm \xCEtl" + Sub("w") + " = 200.0 mm\n")) << out;
  }
}

// A through-welded butt weld on a flat bar 200 × 20 all round keeps lines 2
// and 3 with the bar's full area; its point is checked against f_y/γM0.
TEST_F(WeldGroup, AFullPenetrationButtWeldIsTheBarItself) {
  WeldGroupRecord g = Group(Flat(200, 20), 10);
  g.weldKind = WELD_BUTT;
  g.throughWelded = 1;
  g.gammaM0 = 1.0;
  g.normalForce = 400e3;  // σ = 400 000/(2·10·200) = 100 N/mm² ≤ 235/1.0: U = 0.426
  const std::string out = Printed_Check(&g, 1, 0, 0, 0);
  EXPECT_TRUE(Has(out, "Naht 2: \xCEta" + Sub("w") + " = 10.0 mm \xCEtl" + Sub("w") + " = 200.0 mm\n"));
  EXPECT_TRUE(Has(out, "Naht 1: \xCEta" + Sub("w") + " = 0.0 mm \xCEtl" + Sub("w") + " = 0.0 mm\n"));
  EXPECT_NEAR(g.maxUtilisation, 100.0 / 235.0, 1e-6);
  EXPECT_EQ(g.fullPenetration, 0);
}

// A line whose faces meet at an angle φ of their own: the throat bisects
// φ, so σ⊥ = σ_w·sin(φ/2) and τ⊥ = σ_w·cos(φ/2), and the point's head
// names φ and the angle α = 90° − φ/2 of σ_w to the throat's normal.
// RHS 100 × 100 (sharp corners), a = 5 all round, S235, N = 100 kN:
//   σ_w = 100 000/(4·100·5) = 50.00 N/mm²
//   line 1 at 30°: α = 75°, σ⊥ = 50·cos 75° = 12.94, τ⊥ = 50·sin 75° = 48.30
//     σ_1,w,Ed = (12.94² + 3·48.30²)^½ = 50·(2 + cos 30°)^½ = 50·1.69293 = 84.65
//     U = 84.65/(360/(0.8·1.25)) = 84.65/360 = 0.2351
//   the other lines at 90°: 50·2^½ = 70.71, U = 0.1964
TEST_F(WeldGroup, ALineAtItsOwnOpeningAngleSplitsItsStressByHalfThatAngle) {
  ProfileRecord rhs = Parametric(PROFILE_RHS);
  rhs.h = rhs.b_fo = rhs.b_fu = 100, rhs.t_w = rhs.t_fo = rhs.t_fu = 5, rhs.z_s = 50, rhs.y_s = -50;
  WeldGroupRecord g = Group(rhs, 5);
  g.normalForce = 100e3;
  g.lineAngles[0] = 30;  // slot 0 holds line 1
  const std::string out = Printed_Check(&g, 2, 0, 0, 0);
  EXPECT_NEAR(g.maxUtilisation, 0.2351, 0.00005);
  EXPECT_NEAR(g.lineUtilisation[0], 0.2351, 0.00005);
  EXPECT_NEAR(g.lineUtilisation[1], 0.1964, 0.00005);
  EXPECT_TRUE(Has(out, "\xCEHNachweis f\x81r Naht 1, Pkt. 0:\n")) << out;
  EXPECT_TRUE(Has(out, " Spannungen auf der wirksamen Nahtfl\x84" "che (" + kAngle + " = 30.00" + kDegree +
                           ",  \xBA = 90" + kDegree + " - " + kAngle + "/2 = 75.00" + kDegree + ",  " + kSigma +
                           Sub("w") + " = " + kSigma + Sub("w,x") + "):\n " + kSigma + Sub("s") + " = " + kSigma +
                           Sub("w") + kDot + "cos(\xBA) = 12.9" + kNmm2 + "\n " + kTau + Sub("s") + " = " +
                           kSigma + Sub("w") + kDot + "sin(\xBA) = 48.3" + kNmm2 + "\n"))
      << out;
  // A line at 90° keeps its head as it was.
  EXPECT_TRUE(Has(out, " Spannungen auf der wirksamen Nahtfl\x84" "che (\xBA = 45" + kDegree + ",  ")) << out;
}

// The head's angles recompute: α = 90° - φ/2 of φ as printed.  φ =
// 47.392° with two decimals, 47.39, halves to 23.695 and gives α = 66.305,
// a tie a reader rounds up to 66.31 where the program's 66.304 prints
// 66.30: φ takes its third decimal, 90 - 47.392/2 = 66.304 = 66.30.  φ =
// 47.39° itself prints exactly, and its α = 66.305 lies on the tie: α
// prints its third decimal.  30° gives 75.00 as it did.
TEST_F(WeldGroup, TheThroatAngleOfALineRecomputesFromItsOpeningAngleAsPrinted) {
  ProfileRecord rhs = Parametric(PROFILE_RHS);
  rhs.h = rhs.b_fo = rhs.b_fu = 100, rhs.t_w = rhs.t_fo = rhs.t_fu = 5, rhs.z_s = 50, rhs.y_s = -50;
  const struct {
    double opening;
    std::string phi, alpha;
  } cases[] = {{47.392, "47.392", "66.30"}, {47.39, "47.39", "66.305"}, {30, "30.00", "75.00"}};
  for (const auto& c : cases) {
    WeldGroupRecord g = Group(rhs, 5);
    g.normalForce = 100e3;
    g.lineAngles[0] = c.opening;
    const std::string out = Printed_Check(&g, 2, 0, 0, 0);
    EXPECT_TRUE(Has(out, " Spannungen auf der wirksamen Nahtfl\x84" "che (" + kAngle + " = " + c.phi + kDegree +
                             ",  \xBA = 90" + kDegree + " - " + kAngle + "/2 = " + c.alpha + kDegree + ",  "))
        << c.opening << "\n" << out;
  }
}

// A partial-penetration butt weld joining parts in line (opening angle 0)
// has its faces at 180°: σ⊥ = σ_w, τ⊥ = 0.  RHS 100 × 100 × 5, a = 3, S235,
// N = 60 kN: σ_w = 60 000/1200 = 50.00, condition 1 50/360 = 0.1389,
// condition 2 50/(0.9·360/1.25) = 50/259.2 = 0.1929.
TEST_F(WeldGroup, PartsButtJoinedInLineCarryTheirStressNormalToTheThroat) {
  ProfileRecord rhs = Parametric(PROFILE_RHS);
  rhs.h = rhs.b_fo = rhs.b_fu = 100, rhs.t_w = rhs.t_fo = rhs.t_fu = 5, rhs.z_s = 50, rhs.y_s = -50;
  WeldGroupRecord g = Group(rhs, 3);
  g.weldKind = WELD_BUTT;
  g.openingAngle = 0;
  g.normalForce = 60e3;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0, &advice), 0);
  EXPECT_NEAR(g.maxUtilisation, 0.1929, 0.00005);
  EXPECT_NEAR(g.govSigmaPerp, 50.0, 1e-9);
  EXPECT_NEAR(g.govTauPerp, 0.0, 1e-9);
}

// The forces act at the profile's centroid; off the centroid of the lines
// N bends them.  RHS 100 × 100 (sharp corners, z_s = 50), a = 8 on three
// faces, S235, N = −200 kN:
//   ΣA_w = 3·100·8 = 2400 mm², N/ΣA_w = −83.333 N/mm²
//   without line 1 (z = 0): z_c = (2·800·50 + 800·100)/2400 = 66.667,
//     Δz_w = 16.667 mm, M_y,w = −N·Δz_w = 200·16.667 = 3333 kNmm = 3.33 kNm
//     I_w,y = 2·(8·100³/12 + 800·16.667²) + 800·33.333² = 2 666 667 mm⁴
//     lines 2 and 3 at z = 0: σ = −83.333 − 3.3333·10⁶·66.667/2 666 667 = −166.67
//   without line 2 (y' = +50): y_c = −50·800/2400 = −16.667, M_z,w = N·Δy_w
//     = 3.33 kNm, and by symmetry −166.67 at y' = +50 (lines 1 and 4, point 1)
//   U_w = 2^½·166.67/360 = 0.6547, twice the 0.3274 of N shared evenly.
// The offset prints with the digits its moment line needs: 200·16.7 would
// give 3.34.
TEST_F(WeldGroup, ANormalForceOffTheCentroidOfTheLinesBendsThem) {
  ProfileRecord rhs = Parametric(PROFILE_RHS);
  rhs.h = rhs.b_fo = rhs.b_fu = 100, rhs.t_w = rhs.t_fo = rhs.t_fu = 5, rhs.z_s = 50, rhs.y_s = -50;
  const struct {
    int slot;
    std::string offsets, moment, point;
  } cases[] = {
      {0, "\xA3y" + Sub("w") + " = 0.0 mm,  \xA3z" + Sub("w") + " = 16.67 mm\n",
       " M" + Sub("y,w") + " = M" + Sub("y,Ed") + " - N" + Sub("Ed") + kDot + "\xA3z" + Sub("w") + " = 3.33 kNm\n",
       "Naht 2, \xCEtPkt. 0: \xCEt\xCC" + Sub("w,x") + " = -166.67" + kNmm2},
      {1, "\xA3y" + Sub("w") + " = -16.67 mm,  \xA3z" + Sub("w") + " = 0.0 mm\n",
       " M" + Sub("z,w") + " = M" + Sub("z,Ed") + " + N" + Sub("Ed") + kDot + "\xA3y" + Sub("w") + " = 3.33 kNm\n",
       "\xCEtPkt. 1: \xCEt\xCC" + Sub("w,x") + " = -166.67" + kNmm2},
  };
  for (const auto& c : cases) {
    WeldGroupRecord g = Group(rhs, 8);
    g.allRound = 0;
    g.throats[c.slot] = 0;
    g.normalForce = -200e3;
    const std::string out = Printed_Check(&g, 1, 0, 0, 0);
    EXPECT_NEAR(g.maxUtilisation, 0.6547, 0.00005) << c.slot;
    EXPECT_TRUE(Has(out, c.offsets + c.moment)) << out;
    EXPECT_TRUE(Has(out, c.point)) << out;
  }
}

// L 100 × 100 × 10 welded on its two back faces only (lines 1 and 4, a = 5):
//   line 1: A 500 at (u 0, z 50); line 4: A 500 at (u 50, z 100); centroid (u 25, z 75)
//   I_w,y = 2·500·25² + 5·100³/12 = 1 041 667, I_w,z = 1 041 667, I_w,yz = −2·500·25² = −625 000
//   D = 1 041 667² − 625 000² = 6.94444e11
//   M_y = 1 kNm: σ = (M_y·I_w,z·z − M_y·I_w,yz·y)/D = 1.5·z + 0.9·y (y from the centroid leftwards)
//   line 1, point 0 (u 0, z 0): y = 25, z = −75: σ = −112.5 + 22.5 = −90.00
//   line 4, point 0 (u 0, z 100): y = 25, z = 25: σ = 37.5 + 22.5 = 60.00
TEST_F(WeldGroup, AnAngleBendsAboutBothAxesAtOnce) {
  ProfileRecord angle = Parametric(PROFILE_L);
  angle.h = angle.b_fo = 100, angle.t_w = angle.t_fo = 10, angle.z_s = 71.3, angle.y_s = -28.7;
  WeldGroupRecord g = Group(angle, 0);
  g.allRound = 0;
  g.skipEffectiveLength = 1;
  g.throats[0] = g.throats[2] = 5;  // slot 0 holds line 4, slot 2 line 1
  g.momentY = 1e6;
  const std::string out = Printed_Check(&g, 2, 0, 0, 0);
  EXPECT_TRUE(Has(out, "I" + Sub("w,y") + " = 104.17 cm\xCE/4\xCEr,  I" + Sub("w,z") + " = 104.17 cm\xCE/4\xCEr,  I" +
                           Sub("w,yz") + " = -62.50 cm\xCE/4\xCEr,  "));
  EXPECT_TRUE(Has(out, "Naht 1, \xCEtPkt. 0: \xCEt\xCC" + Sub("w,x") + " = -90.00" + kNmm2));
  EXPECT_TRUE(Has(out, "Naht 4, \xCEtPkt. 0: \xCEt\xCC" + Sub("w,x") + " = 60.00" + kNmm2));
}

TEST_F(WeldGroup, TheFigureShowsEveryLineWithItsCodeAndEndPoints) {
  WeldGroupRecord g = Loaded_I();
  const std::string out = Printed_Check(&g, 1, 0, 1, 0);
  EXPECT_TRUE(Has(out, "\xCEHBerechnungsquerschnitt:\n"));
  // The section's block, then the block of the lines on the same window.
  const size_t first = out.find("#SHOWGRAFIC"), second = out.find("#SHOWGRAFIC", first + 1);
  ASSERT_NE(second, std::string::npos);
  const std::string lines = out.substr(second, out.find(" -1\n", second) - second);
  size_t fillets = 0, labels = 0;
  for (size_t at = lines.find(" 4 5\n"); at != std::string::npos; at = lines.find(" 4 5\n", at + 1)) ++fillets;
  for (int code = 1; code <= 12; ++code) labels += Has(lines, "\xAE" + std::to_string(code) + "\xAF");
  EXPECT_EQ(fillets, 12u);  // every line drawn with width code 5
  EXPECT_EQ(labels, 12u);
  EXPECT_TRUE(Has(lines, "50 30 30 255\n"));  // fillet welds in the colour of slot 6
  // The list stands beside the figure: 300/69.05 + 1.2 = 5.54 cm < 13 cm.
  EXPECT_TRUE(Has(out, "\xCEtNaht 1: \xCEta" + Sub("w") + " = 5.0 mm \xCEtl" + Sub("w") + " = 300.0 mm\n"));
  EXPECT_TRUE(Has(out, "#OLI_setYPositionCM 4 0.000000\n#OLI_setYPositionCM 1 -0.500000\n"));
}

TEST_F(WeldGroup, TheExampleGroupIsAnHEA400OnAPlateOf24Millimetres) {
  WeldGroupRecord g;
  EXPECT_EQ(Set_Default_Weld_Group(&g), 0);
  EXPECT_EQ(g.gammaM2, 1.25);
  EXPECT_EQ(g.profile.source, PROFILE_SOURCE_LIBRARY);
  EXPECT_EQ(g.profile.type, PROFILE_H);
  EXPECT_EQ(g.profile.h, 390.0);  // HE 400 A: 390 × 300 × 11 × 19
  EXPECT_EQ(g.profile.b_fo, 300.0);
  EXPECT_EQ(g.plate.t, 24.0);
  EXPECT_EQ(g.plate.material.fy, 235.0);
  EXPECT_EQ(g.throats[2], 5.0);
  EXPECT_EQ(g.normalForce, -1190e3);
  EXPECT_EQ(g.positionCodes[0], 0);  // its lines are the caller's
  Set_Weld_Group_Lines_from_Profile(&g.profile, g.lengths, g.positionCodes);
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0, &advice), 0);
  EXPECT_GT(g.maxUtilisation, 0.0);
}

// One weld of the group alone: σ_w,Ed = 100 N/mm² on a = 5 by the
// simplified method, F_w,Ed = 500 kN/m against F_w,Rd = 207.85·5 =
// 1039.23 kN/m: U = 0.481; a smaller result does not lower the group's.
TEST_F(WeldGroup, OneWeldOfTheGroupIsAWeldConnection) {
  WeldGroupRecord g = Group(HEA300(), 5, 0);
  const MaterialRecord steel = Steel(GRADE_S235);
  EXPECT_EQ(Check_Weld_Group_Weld_Connection(&g, 5, 14, 100, &steel, nullptr, 0, &advice), 0);
  EXPECT_NEAR(g.maxUtilisation, 100 / (360 / std::sqrt(3.0)), 1e-9);
  EXPECT_EQ(Check_Weld_Group_Weld_Connection(&g, 5, 14, 50, &steel, nullptr, 0, &advice), 0);
  EXPECT_NEAR(g.maxUtilisation, 0.481, 0.0005);
  EXPECT_EQ(Check_Weld_Group_Weld_Connection(nullptr, 5, 14, 50, &steel, nullptr, 0, &advice), 0);
}

TEST_F(WeldGroup, ForcesOrDimensionsThatAreNoNumberNeverPass) {
  WeldGroupRecord g = Loaded_I();
  g.shearZ = std::nan("");
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0, &advice), 1);
  EXPECT_EQ(g.maxUtilisation, -1.0);
  WeldGroupRecord bar = Group(Flat(std::nan(""), 20), 5);
  bar.normalForce = 10e3;
  EXPECT_EQ(Check_Weld_Group(&bar, nullptr, 0, 0, 0, 0, &advice), 1);
  EXPECT_LE(bar.maxUtilisation, 0.0);
}

}  // namespace weld_group_test
