// The plastic member cross-section check to EN 1993-1-1 6.2: a circular
// tube and a flat bar under normal force, moment and shear worked by hand,
// the exponents of biaxial bending, the profiles it refuses, the torsion
// threshold, a shear that uses the whole normal-force resistance up, a
// torsion ratio just above 1, hollow sections above class 2, and each shear
// reducing its own shear area in every resistance with lines that
// recompute.  N, Nmm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "profile_fixture.h"
#include "stahl_ec3/ct_checks.h"
#include "stahl_ec3/member_check.h"
#include "stahl_ec3/profil_values.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace member_plastic_check_test {

namespace {

const std::string kEsc = "\xCE";
std::string Sub(const std::string& x) { return kEsc + "\\" + x + kEsc + "r"; }
const std::string kGamma = "\xC0" + Sub("M0");

class PlasticMemberCheck : public ProfileEnvironment {
 protected:
  void TearDown() override {
    Set_Plastic_Moduli_Switch(0);
    Reset_DWQB();
    ProfileEnvironment::TearDown();
  }
  static ProfileRecord Flat(double h, double t) {
    ProfileRecord p = Parametric(PROFILE_FLAT);
    p.h = h, p.t_w = t;
    return Computed(p);
  }
  static ProfileRecord Tube() { return Computed(Tube_88_9()); }
  struct Outcome {
    int answer;
    double U, U_62, U_ct;
    std::string text;
  };
  static Outcome Check(ProfileRecord p, double N, double My, double Mz, double Vy, double Vz,
                       double Tt, int level = 2, int proof = 1) {
    Outcome o = {};
    o.text = Printed([&](OLIFile* f) {
      o.answer = Check_Section_Plastic_EC3(&p, 1.0, 0, 0, proof, N, My, Mz, Vy, Vz, Tt, 0, 0, &o.U,
                                           &o.U_62, &o.U_ct, f, level);
    });
    return o;
  }
  // The same of a profile whose section values are given, at level 2.
  static Outcome Check_Given(const ProfileRecord& p, double N, double My, double Mz, double Vy, double Vz,
                             double Tt) {
    Outcome o = {};
    o.text = Printed([&](OLIFile* f) {
      o.answer = Check_Computed_Section_Plastic_EC3(&p, 1.0, 0, 0, 1, N, My, Mz, Vy, Vz, Tt, 0, 0, &o.U, &o.U_62,
                                                    &o.U_ct, f, 2);
    });
    return o;
  }
  // RHS 200 × 100 × 10 of S355 with sharp corners: A = 2·10·(300 − 20) =
  // 5600 mm², A_vz = 5600·200/300 = 3733.33, A_vy = 1866.67 mm²; W_pl,y =
  // 100·200²/4 − 80·180²/4 = 352 000 mm³, of which the flanges' 2·100·10·95 =
  // 190 000 and the webs' 162 000; W_pl,z = 200·100²/4 − 180·80²/4 = 212 000
  // mm³, of which the flanges' 2·10·100²/4 = 50 000 and the webs' 162 000.
  static ProfileRecord Box_200_100_10() {
    ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S355);
    p.h = 200, p.b_fo = p.b_fu = 100, p.t_w = p.t_fo = p.t_fu = 10;
    p = Computed(p);
    p.W_pl_y = 352000, p.W_pl_z = 212000;
    return p;
  }
};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

// CHS 88.9 × 5, S235, γ 1.0; N -100 kN, M_y 3 kNm, V_z 20 kN:
//   A = 1317.898 mm², A_v = 2A/π = 839.0 mm²: V_pl,Rd = 839.0·235/√3 =
//   113.83 kN, U_V = 20/113.83 = 0.17570, below half: ρ = 0
//   N_pl,Rd = 1317.898·235 = 309.71 kN, n = 0.32289, f_N = 1 - n^1.7 = 0.85365
//   W_pl = (88.9³ - 78.9³)/6 = 35.238 cm³: M_pl,Rd = 8.2809 kNm,
//   U_M = 3/(8.2809·0.85365) = 0.42439
//   d/t 17.78 against the class-2 limit 70 the plastic resistances rest on:
//   U_ct = 17.78/70 = 0.25400
TEST_F(PlasticMemberCheck, ACircularTubeUnderNormalForceMomentAndShear) {
  const Outcome o = Check(Tube(), -100000, 3e6, 0, 0, 20000, 0);
  EXPECT_EQ(o.answer, MEMBER_PLASTIC_DONE);
  EXPECT_NEAR(o.U_ct, 0.25400, 1e-5);
  EXPECT_NEAR(o.U_62, 0.42439, 1e-5);
  EXPECT_EQ(o.U, o.U_62);
  ProfileRecord plastic = Tube();
  Set_Plastic_Moduli_Switch(1);
  ASSERT_EQ(Calc_Profile_Section_Values(&plastic, nullptr, 0, nullptr), 0);
  Set_Plastic_Moduli_Switch(0);
  EXPECT_NEAR(plastic.W_pl_y, 35237.7, 0.1);
  EXPECT_EQ(plastic.W_pl_z, plastic.W_pl_y);
  const std::string dot = "\xCE/.\xCEr", ok = " " + kOk + kEsc + "r\n";
  EXPECT_TRUE(Has(o.text, "N" + Sub("pl,Rd") + " = A" + dot + "f" + Sub("y") + "/" + kGamma +
                              " = 309.71 kN"));
  EXPECT_TRUE(Has(o.text, "V" + Sub("pl,Rd") + " = A" + Sub("v") + dot + "f" + Sub("y") + "/(3" +
                              kEsc + "/1/2" + kEsc + "r" + dot + kGamma + ") = 113.83 kN\n"));
  // Each verdict with the numbers its utilisation is formed from.
  EXPECT_TRUE(Has(o.text, "Nachweis: |V" + Sub("Ed") + "|/V" + Sub("pl,Rd") + " = 20.00/113.83 = 0.176  <  1 " + ok));
  EXPECT_TRUE(Has(o.text, "0.5" + dot + "V" + Sub("pl,Rd") + " = 56.92 kN  >  |V" + Sub("Ed") +
                              "| = 20.00 kN:  \xCB = 0  (keine Abminderung)\n"));
  EXPECT_TRUE(Has(o.text, "Nachweis: |N" + Sub("Ed") + "|/N" + Sub("pl,Rd") + " = 100.00/309.71 = 0.323  <  1 " + ok));
  EXPECT_TRUE(Has(o.text, "f" + Sub("N") + " = 1-n" + kEsc + "/1.7" + kEsc + "r = 0.854  <  1,  n = |N" +
                              Sub("Ed") + "|/N" + Sub("pl,Rd") + " = 100.00/309.71 = 0.323\n"));
}

// A circular tube takes the resultant moment, M_Ed = (M_y² + M_z²)^1/2,
// against a resistance of no axis, and its lines name them so.  The tube
// above, N -100 kN, M_y 3 kNm, M_z 2 kNm: M_Ed = 13^1/2 = 3.6056 kNm,
// M_pl,N,Rd = 8.2809·0.85365 = 7.0690 kNm, U = 3.6056/7.0690 = 0.51006.
// The verdict prints the moments with the digits that give 0.510: 3.61/7.07
// = 0.5106 would give 0.511, 3.606/7.069 = 0.51011.  The reduced
// resistance prints what it is formed from: 8.28·0.854 = 7.0711.
// With V_z 60 kN the shear reduces it first: ρ = (60/56.916 - 1)² =
// 0.002934, M_pl,V,Rd = 8.2809·(1 - 0.002934) = 8.2566 kNm, and the
// normal force reduces that one, M_pl,V,N,Rd = M_pl,V,Rd·f_N.
TEST_F(PlasticMemberCheck, ACircularTubeNamesItsResultantMomentAndResistanceWithoutAnAxis) {
  const Outcome o = Check(Tube(), -100000, 3e6, 2e6, 0, 0, 0);
  EXPECT_NEAR(o.U_62, 0.51006, 1e-5);
  const std::string dot = "\xCE/.\xCEr";
  EXPECT_TRUE(Has(o.text, "Abminderung M:  f" + Sub("N") + " = 1-n" + kEsc + "/1.7" + kEsc + "r = 0.854  <  1")) << o.text;
  EXPECT_TRUE(Has(o.text, "  \x88  M" + Sub("pl,N,Rd") + " = M" + Sub("pl,Rd") + dot + "f" + Sub("N") + " = 8.28" + dot +
                              "0.854 = 7.07 kNm\n"))
      << o.text;
  EXPECT_TRUE(Has(o.text, "Nachweis: |M" + Sub("Ed") + "|/M" + Sub("pl,N,Rd") + " = 3.606/7.069 = 0.510  <  1 ")) << o.text;
  EXPECT_FALSE(Has(o.text, "y,Ed")) << o.text;

  const Outcome v = Check(Tube(), -100000, 3e6, 0, 0, 60000, 0);
  EXPECT_TRUE(Has(v.text, "  \x88  M" + Sub("pl,V,N,Rd") + " = M" + Sub("pl,V,Rd") + dot + "f" + Sub("N") + " = ")) << v.text;
  EXPECT_TRUE(Has(v.text, "Nachweis: |M" + Sub("Ed") + "|/M" + Sub("pl,V,N,Rd") + " = ")) << v.text;
}

// The same tube given its plastic section values beforehand: the check
// takes them as they are, leaves the profile untouched and finds the same
// U_ct 0.25400 and U 0.42439 as above, with the same lines.
TEST_F(PlasticMemberCheck, ATubeWithItsSectionValuesComputedBeforehandIsCheckedAlike) {
  const Outcome fresh = Check(Tube(), -100000, 3e6, 0, 0, 20000, 0);
  ProfileRecord computed = Tube();
  Calc_Member_Plastic_Section_Values(&computed, nullptr);
  EXPECT_NEAR(computed.W_pl_y, 35237.7, 0.1);
  const ProfileRecord before = computed;
  Outcome o = {};
  o.text = Printed([&](OLIFile* f) {
    o.answer = Check_Computed_Section_Plastic_EC3(&computed, 1.0, 0, 0, 1, -100000, 3e6, 0, 0, 20000, 0, 0, 0,
                                                  &o.U, &o.U_62, &o.U_ct, f, 2);
  });
  EXPECT_EQ(o.answer, MEMBER_PLASTIC_DONE);
  EXPECT_NEAR(o.U_ct, 0.25400, 1e-5);
  EXPECT_NEAR(o.U_62, 0.42439, 1e-5);
  EXPECT_EQ(o.text, fresh.text);
  EXPECT_EQ(std::memcmp(&before, &computed, sizeof computed), 0);
}

// Flat bar 40 × 10, S235: A = A_v = 400 mm², W_pl,y = 10·40²/4 = 4000 mm³.
//   V_z 10 kN: V_pl,Rd = 400·235/√3 = 54.27 kN, U_V = 0.18426
//   N -40 kN: n = 40/94 = 0.42553, f_N = 1 - n² = 0.81892
//   M_y 0.5 kNm: U = 0.5/(0.94·0.81892) = 0.5/0.769785 = 0.64953, printed
//   0.50/0.7698 (0.50/0.77 = 0.6494 would give 0.649)
TEST_F(PlasticMemberCheck, AFlatBarUnderNormalForceMomentAndShear) {
  const Outcome o = Check(Flat(40, 10), -40000, 0.5e6, 0, 0, 10000, 0);
  EXPECT_EQ(o.answer, MEMBER_PLASTIC_DONE);
  EXPECT_NEAR(o.U, 0.64953, 1e-5);
  EXPECT_EQ(o.U_ct, 0.0);  // flat bars are not classified here
  EXPECT_TRUE(Has(o.text, "|V" + Sub("z,Ed") + "|/V" + Sub("pl,z,Rd") + " = 10.00/54.27 = 0.184  <  1"));
  EXPECT_TRUE(Has(o.text, "f" + Sub("N,y") + " = 1-n\xFD = 0.819  <  1,  n = |N" + Sub("Ed") + "|/N" +
                              Sub("pl,Rd") + " = 40.00/94.00 = 0.426"));
  EXPECT_TRUE(Has(o.text, "|M" + Sub("y,Ed") + "|/M" + Sub("pl,N,y,Rd") + " = 0.50/0.7698 = 0.650  <  1"));
  // At level 0 only the verdict lines, without "Nachweis: ".
  const Outcome quiet = Check(Flat(40, 10), -40000, 0.5e6, 0, 0, 10000, 0, 0);
  EXPECT_FALSE(Has(quiet.text, "Nachweis"));
  EXPECT_FALSE(Has(quiet.text, "plastische Kenngr"));
  EXPECT_TRUE(Has(quiet.text, "|M" + Sub("y,Ed") + "|/M" + Sub("pl,N,y,Rd") + " = 0.650  <  1"));
}

// Flat bar 100 × 10: V_pl,Rd = 1000·235/√3 = 135.68 kN.  V_z 135.7 kN gives
// U_V = 1.00017, counted as 1; ρ = (2·1.00017 - 1)² = 1.0007, at most 1,
// takes the whole web area A_w = A: nothing is left for N -1 kN.  The
// check fails with n = 1000 where it used to end undetermined.
TEST_F(PlasticMemberCheck, AShearThatUsesUpTheNormalForceResistanceFails) {
  const Outcome o = Check(Flat(100, 10), -1000, 0, 0, 0, 135700, 0);
  EXPECT_EQ(o.answer, MEMBER_PLASTIC_DONE);
  EXPECT_EQ(o.U_62, 1000.0);
  EXPECT_EQ(o.U, 1000.0);
  EXPECT_TRUE(Has(o.text, "|V" + Sub("z,Ed") + "|/V" + Sub("pl,z,Rd") + " = 135.70/135.68 = 1.000  \xF3  1  " + kOk));
  EXPECT_TRUE(Has(o.text, "Nachweis: |N" + Sub("Ed") + "|/N" + Sub("pl,V,Rd") + " = 1000.000  >  1  " +
                              kNotOk + kEsc + "r\n"));
}

// A torsion ratio above 1 that its verdict lets through (it shows 1.000):
// CHS W_t = 2π·5·41.95² = 55 284.6 mm³, τ_Rd = 135.677 N/mm²; T = 1.0004·
// τ_Rd·W_t = 7.5038 kNm passes, and the reduction 1 - (1 - 1²)^0.5 takes
// the ratio at most 1: ρ = 1, the normal force finds no resistance, n =
// 1000 (no NaN).
TEST_F(PlasticMemberCheck, ATorsionRatioAboveOneReducesTheStrengthWholly) {
  const double T = 1.0004 * 235 / std::sqrt(3.0) * 2 * M_PI * 5 * 41.95 * 41.95;
  const Outcome o = Check(Tube(), -10000, 0, 0, 0, 0, T);
  // τ_t,Ed = 1.0004·135.677 = 135.731 N/mm²: 135.73/135.68 = 1.00037.
  EXPECT_TRUE(Has(o.text, "Nachweis: \xD6" + Sub("t,Ed") + "/\xD6" + Sub("Rd") + " = 135.73/135.68 = 1.000  \xF3  1"));
  EXPECT_EQ(o.U, 1000.0);
  // T_t of 50 Nmm counts as none, 150 Nmm starts the torsion stage.
  EXPECT_FALSE(Has(Check(Tube(), -10000, 0, 0, 0, 0, 50).text, "Torsion"));
  EXPECT_TRUE(Has(Check(Tube(), -10000, 0, 0, 0, 0, 150).text, kEsc + "_Torsion\n"));
}

// ρ is 0 only up to half the shear resistance (EN 1993-1-1 6.2.8(3)); a
// small ρ is used and printed as used.  RHS 120 × 80 × 4 of S355 without
// corner radii: A = 1536, A_vz = 1536·120/200 = 921.6 mm², V_pl,z,Rd =
// 921.6·355/√3 = 188.8905 kN, half 94.4453 kN; V_z 96 kN: ρ_z = (96/94.4453
// − 1)² = 0.000271, printed 0.0003 ((96.00/94.45 − 1)² = 0.000269);
// A_red = 1536 − 0.000271·921.6 = 1535.750 mm², N_pl,V,Rd = 545.191 kN,
// N −300 kN: U = 300/545.191 = 0.550266 (0.550176 unreduced; the shear
// check gives 96/188.89 = 0.508).
// Torsion alone, the tube 88.9 × 5: W_t = 2π·5·41.95² = 55 285.8 mm³, T
// 0.3 kNm: τ_t,Ed = 5.42635 N/mm², τ_Rd = 235/√3 = 135.677, ρ = 1 − (1 −
// 0.0399945²)^0.5 = 0.000800, N_pl,V,Rd = (1 − 0.000800)·309.706 = 309.458
// kN, N −100 kN: U = 100/309.458 = 0.323145 (0.322887 unreduced).
TEST_F(PlasticMemberCheck, ASmallReductionFactorIsUsedAndPrintedAsUsed) {
  ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S355);
  p.h = 120, p.b_fo = p.b_fu = 80, p.t_w = p.t_fo = p.t_fu = 4;
  const Outcome o = Check(Computed(p), -300e3, 0, 0, 0, 96e3, 0);
  EXPECT_NEAR(o.U_62, 0.550266, 1e-6);
  const std::string dot = "\xCE/.\xCEr";
  EXPECT_TRUE(Has(o.text, "z-Ri:  0.5" + dot + "V" + Sub("pl,z,Rd") + " = 94.45 kN  <  |V" + Sub("z,Ed") +
                              "| = 96.00 kN:  \xCB" + Sub("z") + " = (|V" + Sub("z,Ed") + "|/(0.5" + dot + "V" +
                              Sub("pl,z,Rd") + ") - 1)\xFD = 0.0003\n"))
      << o.text;
  EXPECT_TRUE(Has(o.text, "|N" + Sub("Ed") + "|/N" + Sub("pl,V,Rd") + " = ")) << o.text;

  const Outcome t = Check(Tube(), -100e3, 0, 0, 0, 0, 0.3e6);
  EXPECT_NEAR(t.U_62, 0.323145, 1e-6);
  EXPECT_TRUE(Has(t.text, "Abminderungsfaktor:  \xCB = 1 - (1-(\xD6" + Sub("t,Ed") + "/\xD6" + Sub("Rd") + ")\xFD)" +
                              kEsc + "/1/2" + kEsc + "r = 0.0008\n"))
      << t.text;
}

// EN 1993-1-1 6.2.9.1(6): rectangular hollow sections α = β = 1.66/(1 -
// 1.13 n²) within 1 and 6: n 0.5 → 1.66/0.7175 = 2.31359, n 0.1 →
// 1.66/0.9887 = 1.67897, n 0.95 → the denominator -0.0198: 1; I sections
// β = 5n, at least 1: n 0.15 → 1, n 0.4 → 2.
TEST(PlasticBiaxialExponents, FollowTheNormalForceRatio) {
  EXPECT_NEAR(Calc_RHS_Biaxial_Exponent(0.5), 2.31359, 1e-5);
  EXPECT_NEAR(Calc_RHS_Biaxial_Exponent(0.1), 1.67897, 1e-5);
  EXPECT_EQ(Calc_RHS_Biaxial_Exponent(0.95), 1.0);
  EXPECT_EQ(Calc_RHS_Biaxial_Exponent(0.9), 6.0);  // 1.66/0.0847 = 19.6
  EXPECT_EQ(Calc_I_Biaxial_Beta(0.15), 1.0);
  EXPECT_EQ(Calc_I_Biaxial_Beta(0.4), 2.0);
}

// IPE 140 (A = 1643.3 mm², W_pl,y = 88.34, W_pl,z = 19.25 cm³ by EN
// 10365) under N = -0.4·N_pl,Rd, M_y 2 kNm and M_z 0.5 kNm:
//   a = (1643.3 - 2·73·6.9)/1643.3 = 0.38697
//   y: n > 0.25: f_N,y = 0.6/(1 - 0.5a) = 0.74394
//   z: N = 154.47 kN > A_w f_y = 126.2·4.7·235 = 139.39 kN and n > a:
//      f_N,z = 1 - ((0.4 - 0.38697)/0.61303)² = 0.99955
//   α = 2, β = 5n = 2:
//   (2/(20.760·0.74394))² + (0.5/(4.5238·0.99955))² = 0.01677 + 0.01223 = 0.02900
TEST_F(PlasticMemberCheck, AnIUnderBiaxialBendingTakesTheExponentsOfItsNormalForce) {
  ProfileRecord p = Computed(Ipe_140());
  const double N = -0.4 * p.A * 235;
  const Outcome o = Check(p, N, 2e6, 0.5e6, 0, 0, 0);
  EXPECT_EQ(o.answer, MEMBER_PLASTIC_DONE);
  EXPECT_NEAR(o.U_62, 0.400, 1e-6);  // the normal force governs
  EXPECT_TRUE(Has(o.text, "  mit \xBA = 2.00,  \xBB = 2.00 = 5\xCE/.\xCErn \xF2 1\n"));
  const size_t at = o.text.find(" + (|M");
  ASSERT_NE(at, std::string::npos);
  double ty = 0, tz = 0;
  ASSERT_EQ(std::sscanf(o.text.c_str() + o.text.find(" = ", at), " = %lf + %lf", &ty, &tz), 2);
  EXPECT_NEAR(ty + tz, 0.02900, 0.0006);
}

// Unequal flanges 200 and 230 (30 > 0.1·230), an imported section and a
// round bar are refused with their line; the proof flag 0 prints only the
// plastic resistances.
TEST_F(PlasticMemberCheck, ProfilesOutsideTheProcedureAreRefused) {
  ProfileRecord p = Parametric(PROFILE_I);
  p.h = 400, p.t_w = 10, p.b_fo = 200, p.b_fu = 230, p.t_fo = p.t_fu = 15;
  Outcome o = Check(p, -1000, 0, 0, 0, 0, 0);
  EXPECT_EQ(o.answer, MEMBER_PLASTIC_NOT_POSSIBLE);
  EXPECT_EQ(o.text, Lines_Of("I-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 "
                             "nicht m\x94glich " + kFailed + "\n"));
  p.b_fu = 220;  // 20 ≤ 22: accepted
  EXPECT_EQ(Check(p, -1000, 0, 0, 0, 0, 0).answer, MEMBER_PLASTIC_DONE);
  ProfileRecord bar = Parametric(PROFILE_ROUND_BAR);
  bar.h = 30;
  o = Check(bar, -1000, 0, 0, 0, 0, 0);
  EXPECT_EQ(o.answer, MEMBER_PLASTIC_NOT_POSSIBLE);
  EXPECT_EQ(o.text, Lines_Of("Berechnung nach EC 3-1-1, 6.2 f\x81r dieses Profil nicht m\x94glich " +
                             kFailed + "\n"));
  o = Check(Flat(40, 10), -40000, 0, 0, 0, 0, 0, 2, 0);
  EXPECT_EQ(o.answer, MEMBER_PLASTIC_DONE);
  EXPECT_EQ(o.text, Lines_Of("plastische Kenngr\x94\xE1" "en: N" + Sub("pl,Rd") + " = A\xCE/.\xCErf" +
                             Sub("y") + "/" + kGamma + " = 94.00 kN\n"));
  EXPECT_EQ(o.U, 0.0);
}

// EN 1993-1-1 6.2.9.1(5) takes the webs of a hollow section about z with
// the full height: RHS 200 × 100 × 8 welded, A = 2·8·(300 - 16) = 4544 mm²,
// N = -0.3 N_pl,Rd and M_z: a_f = (4544 - 2·200·8)/4544 = 0.29577 (the clear
// web height 184 would give 0.352 and a 3 % larger resistance),
// f_N,z = 0.7/(1 - 0.5·0.29577) = 0.82149.  a prints with the digits that
// give f_N: 0.7/(1 - 0.5·0.296) = 0.82160 would give 0.822, 0.2958 gives
// 0.82150; (45.44 - 32.00)/45.44 = 0.29577.  N = 0.3·1067.84 = 320.352 kN.
TEST_F(PlasticMemberCheck, ARectangularTubeAboutZTakesItsWebsOfFullHeight) {
  ProfileRecord p = Parametric(PROFILE_RHS);
  p.h = 200, p.b_fo = p.b_fu = 100, p.t_w = p.t_fo = p.t_fu = 8;
  ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, nullptr), 0);
  ASSERT_NEAR(p.A, 4544, 1e-9);
  const Outcome o = Check(p, -0.3 * 4544 * 235, 0, 2e6, 0, 0, 0);
  EXPECT_TRUE(Has(o.text, "f" + Sub("N,z") + " = (1-n)/(1-0.5\xCE/.\xCEra) = 0.821  <  1,  n = |N" +
                              Sub("Ed") + "|/N" + Sub("pl,Rd") + " = 320.35/1067.84 = 0.300,  a = (A" + Sub("") + "-A" +
                              Sub("w") + ")/A" + Sub("") + " = 0.2958 \xF3 0.5\n"));
  EXPECT_TRUE(Has(o.text, "  A" + Sub("w") + " = 2\xCE/.\xCErh\xCE/.\xCErt" + Sub("w") +
                              " = 32.00 cm\xFD,  A" + Sub("") + " = 45.44 cm\xFD"));
}

// a of EN 1993-1-1 6.2.9.1(5) is capped at 0.5, and its line says so: the
// chord RHS 200 × 150 × 8 (sharp corners) of S355, A = 5344 mm², A_f =
// 2·150·8 = 2400 mm², (5344 − 2400)/5344 = 0.550898 > 0.5.  N_pl,Rd =
// 5344·355 = 1897.12 kN.
//   N = −800 kN: n = 800/1897.12 = 0.421692, f_N,y = 0.578308/0.75 =
//   0.771077, the moment it reduces named M_pl,N,y,Rd.
//   N = −50 kN: n = 50/1897.12 = 0.026356, f_N,y = 0.973644/0.75 = 1.29819
//   > 1, capped at 1; the resistance the check divides by is still the one
//   reduced by the normal force, M_pl,N,y,Rd = M_pl,y,Rd·1.  n prints with
//   the digits that give 1.298: (1 − 0.026)/0.75 = 1.29867 would give 1.299.
TEST_F(PlasticMemberCheck, ACappedAAndACappedFactorAreSaidAndTheReducedMomentNamed) {
  ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S355);
  p.h = 200, p.b_fo = p.b_fu = 150, p.t_w = p.t_fo = p.t_fu = 8;
  p = Computed(p);
  const std::string dot = "\xCE/.\xCEr";
  const std::string a_line = ",  a = (A" + Sub("") + "-A" + Sub("f") + ")/A" + Sub("") + " = 0.551 > 0.5  \x88  a = 0.5\n" +
                             "   A" + Sub("f") + " = 2" + dot + "b" + Sub("f") + dot + "t" + Sub("f") + " = 24.00 cm\xFD,  A" +
                             Sub("") + " = 53.44 cm\xFD  \x88  M" + Sub("pl,N,y,Rd") + " = M" + Sub("pl,y,Rd") + dot + "f" +
                             Sub("N,y") + " = ";
  Outcome o = Check(p, -800e3, 15e6, 0, 0, 0, 0);
  EXPECT_TRUE(Has(o.text, "f" + Sub("N,y") + " = (1-n)/(1-0.5" + dot + "a) = 0.771  <  1,  n = |N" + Sub("Ed") + "|/N" +
                              Sub("pl,Rd") + " = 800.00/1897.12 = 0.422" + a_line))
      << o.text;
  EXPECT_TRUE(Has(o.text, "Nachweis: |M" + Sub("y,Ed") + "|/M" + Sub("pl,N,y,Rd") + " = 15.00/")) << o.text;

  o = Check(p, -50e3, 15e6, 0, 0, 0, 0);
  EXPECT_TRUE(Has(o.text, "f" + Sub("N,y") + " = (1-n)/(1-0.5" + dot + "a) = 1.298  >  1 \x88 f" + Sub("N,y") +
                              " = 1,  n = |N" + Sub("Ed") + "|/N" + Sub("pl,Rd") + " = 50.00/1897.12 = 0.0264" + a_line))
      << o.text;
  EXPECT_TRUE(Has(o.text, "Nachweis: |M" + Sub("y,Ed") + "|/M" + Sub("pl,N,y,Rd") + " = 15.00/")) << o.text;
  EXPECT_FALSE(Has(o.text, "M" + Sub("pl,y,Rd") + " = M" + Sub("pl,y,Rd"))) << o.text;
  // W_pl,y = 150·200²/4 − 134·184²/4 = 365 824 mm³: M_pl,y,Rd = 129.87 kNm
  // (the section model within 0.1 %), U = 15/129.87 = 0.1155.
  EXPECT_NEAR(o.U_62, 15e6 / (365824.0 * 355), 2e-4);
}

// After a shear reduction a is the share of the rest in the section the
// shear left (EN 1993-1-1 6.2.9.1(5) with 6.2.10), never below 0: RHS 120 ×
// 80 × 4 of S355 without corner radii, A = 1536, A_vy = A_f = 1536·80/200 =
// 614.4 mm², V_pl,y,Rd = 614.4·355/√3 = 125.927 kN; V_y 124 kN: ρ_y =
// (124/62.9635 − 1)² = 0.939726, A_red = 1536 − 0.939726·614.4 = 958.632
// mm².  About z the rest are the flanges between the webs, A − 2·h·t_w =
// 1536 − 960 = 576 mm², of which (1 − ρ_y) is left: a = 576·0.060274/
// 958.632 = 0.036216 (A_red − 2·h·t_w gave (958.63 − 960)/958.63 = −0.0014).
// N −100 kN: n = 100/(958.632·355·10⁻³) = 100/340.314 = 0.293846, f_N,z =
// 0.706154/(1 − 0.018108) = 0.719177.
TEST_F(PlasticMemberCheck, AfterAShearReductionAIsTheRestsShareOfTheReducedSection) {
  ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S355);
  p.h = 120, p.b_fo = p.b_fu = 80, p.t_w = p.t_fo = p.t_fu = 4;
  const Outcome o = Check(Computed(p), -100e3, 0, 2e6, 124e3, 0, 0);
  // Printed: ρ_y = (124.00/62.96 − 1)² = 0.9399, 0.940; n = 100.00/340.31
  // = 0.29385; a = (15.36 − 9.60)·(1 − 0.940)/9.59 = 0.03604, 0.036; f_N,z =
  // (1 − 0.294)/(1 − 0.5·0.036) = 0.71894, 0.719.
  const std::string dot = "\xCE/.\xCEr";
  EXPECT_TRUE(Has(o.text, "f" + Sub("N,z") + " = (1-n)/(1-0.5" + dot + "a) = 0.719  <  1,  n = |N" + Sub("Ed") + "|/N" +
                              Sub("pl,V,Rd") + " = 100.00/340.31 = 0.294,  a = (A" + Sub("") + "-A" + Sub("w") + ")" + dot +
                              "(1-\xCB" + Sub("y") + ")/A" + Sub("red") + " = 0.036 \xF3 0.5\n   A" + Sub("w") + " = 2" +
                              dot + "h" + dot + "t" + Sub("w") + " = 9.60 cm\xFD,  A" + Sub("") + " = 15.36 cm\xFD,  \xCB" +
                              Sub("y") + " = 0.940,  A" + Sub("red") + " = 9.59 cm\xFD  \x88  M" + Sub("pl,V,N,z,Rd")))
      << o.text;
}

// A circular tube with one moment keeps its sign in the heading, and its
// verdict divides the moment's magnitude: the tube 88.9 × 5, N -100 kN,
// M -2 kNm: M_pl,N,Rd = 8.2809·0.85365 = 7.0690 kNm, U = 2/7.0690 = 0.28293
// (the normal force governs with 100/309.71 = 0.32289).
TEST_F(PlasticMemberCheck, ACircularTubeWithOneMomentKeepsItsSign) {
  const Outcome o = Check(Tube(), -100000, -2e6, 0, 0, 0, 0);
  EXPECT_NEAR(o.U_62, 100e3 / (M_PI / 4 * (88.9 * 88.9 - 78.9 * 78.9) * 235), 1e-6);
  EXPECT_TRUE(Has(o.text, "plastischer Spannungsnachweis f\x81r  N" + Sub("Ed") + " = -100.00 kN, M" + Sub("Ed") +
                              " = -2.00 kNm\n"))
      << o.text;
  EXPECT_TRUE(Has(o.text, "Nachweis: |M" + Sub("Ed") + "|/M" + Sub("pl,N,Rd") + " = 2.00/7.07 = 0.283  <  1")) << o.text;
  // Two moments give the resultant, which the line before says.
  const Outcome both = Check(Tube(), -100000, -3e6, 2e6, 0, 0, 0);
  EXPECT_TRUE(Has(both.text, "Kreis-Hohlprofil:  M = (M" + Sub("y") + "\xFD+M" + Sub("z") + "\xFD)" + kEsc + "/1/2" + kEsc +
                                 "r = 3.61 kNm\n"))
      << both.text;
}

// A hollow section of uniform thickness takes the shear areas of EN 1993-1-1
// 6.2.6(3) whether it is hot-finished or cold-formed: RHS 120 × 80 × 4 of
// S355 without corner radii, A = 2·4·200 − 4·16 = 1536 mm², A_vz = 1536·120/
// 200 = 921.6, A_vy = 1536·80/200 = 614.4 mm² (the webs of a box welded from
// plates gave A_vy = 2·80·4 = 640).  V_y = 129 kN: V_pl,y,Rd =
// 614.4·355/√3 = 125.926 kN, U = 1.0244 (640 gave 131.17 kN and 0.983).
// Walls of two thicknesses (webs 4, flanges 6) keep the webs' area: A_vz =
// 2·4·(120 − 12) = 864 mm².
TEST_F(PlasticMemberCheck, AnRhsOfUniformThicknessTakesTheHollowSectionsShearAreas) {
  ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S355);
  p.h = 120, p.b_fo = p.b_fu = 80, p.t_w = p.t_fo = p.t_fu = 4;
  for (int hot : {0, 1}) {
    p.hot_finished = hot;
    const ProfileRecord q = Computed(p);
    ASSERT_NEAR(q.A, 1536, 1e-9);
    EXPECT_NEAR(q.A_vz, 921.6, 1e-9) << hot;
    EXPECT_NEAR(q.A_vy, 614.4, 1e-9) << hot;
    const Outcome o = Check(q, 0, 0, 0, 129e3, 0, 0);
    EXPECT_NEAR(o.U_62, 129e3 / (614.4 * 355 / std::sqrt(3.0)), 1e-6) << hot;
    EXPECT_TRUE(Has(o.text, "|V" + Sub("y,Ed") + "|/V" + Sub("pl,y,Rd") + " = 129.00/125.93 = 1.024  >  1  " + kNotOk))
        << o.text;
  }
  ProfileRecord two = p;
  two.t_fo = two.t_fu = 6;
  two = Computed(two);
  EXPECT_NEAR(two.A_vz, 864, 1e-9);
  EXPECT_NEAR(two.A_vy, two.A - 864, 1e-9);
}

// The plastic resistances of hollow sections need class 2 (EN 1993-1-1
// 6.2.3 to 6.2.5), as those of I-likes, and U_c/t is against its limit;
// S235 (ε² = 1), N -100 kN:
//   CHS 139.8 × 2: d/t = 69.9 ≤ 70: class 2, checked: A = π·2·137.8 =
//     865.823 mm², U_N = 100 000/(865.823·235) = 0.49148, U_c/t = 69.9/70 =
//     0.998571, which governs
//   CHS 219.1 × 3: d/t = 73.03 > 70: class 3, no plastic resistance, which
//     is no failure: the caller checks it elastically; U_c/t = 73.033/70 =
//     1.043333
//   RHS 170 × 100 × 4 welded: webs c/t = (170 - 8)/4 = 40.5 > 38: class 3
//   CHS 219.1 × 2 under N -300 kN: d/t = 109.55, σ = 300 000/(π·2·217.1) =
//     219.93 N/mm², 90·235/219.93 = 96.17 < 109.55 even raised: class 4,
//     not verifiable
// In tension no plate is compressed: no class line, checked.
TEST_F(PlasticMemberCheck, AHollowSectionAboveClass2IsNotCheckedPlastically) {
  const auto tube = [](double d, double t) {
    ProfileRecord p = Parametric(PROFILE_CHS);
    p.h = d, p.t_w = t;
    return Computed(p);
  };
  const std::string kept = "Q-Klasse des Profils 2 \xF3 2  " + kOk + "\n";
  const std::string refused = "  \x88  genauer Nachweis erforderlich " + kFailed + "\n";
  const std::string elastic_follows = "Q-Klasse des Profils 3 > 2: keine plastische Beanspruchbarkeit\n";
  Outcome o = Check(tube(139.8, 2), -100000, 0, 0, 0, 0, 0);
  EXPECT_EQ(o.answer, MEMBER_PLASTIC_DONE);
  EXPECT_NEAR(o.U_62, 0.49148, 1e-5);
  EXPECT_NEAR(o.U_ct, 69.9 / 70, 1e-9);
  EXPECT_EQ(o.U, o.U_ct);
  EXPECT_TRUE(Has(o.text, kept));

  o = Check(tube(219.1, 3), -100000, 0, 0, 0, 0, 0);
  EXPECT_EQ(o.answer, MEMBER_PLASTIC_CLASS_3);
  EXPECT_NEAR(o.U, 73.033333 / 70, 1e-6);
  EXPECT_EQ(o.U_62, 0.0);
  EXPECT_TRUE(Has(o.text, elastic_follows)) << o.text;
  EXPECT_FALSE(Has(o.text, kFailed)) << o.text;
  EXPECT_FALSE(Has(o.text, "plastische Kenngr"));

  ProfileRecord box = Parametric(PROFILE_RHS);
  box.h = 170, box.b_fo = box.b_fu = 100, box.t_w = box.t_fo = box.t_fu = 4;
  o = Check(Computed(box), -100000, 0, 0, 0, 0, 0);
  EXPECT_EQ(o.answer, MEMBER_PLASTIC_CLASS_3);
  EXPECT_TRUE(Has(o.text, elastic_follows)) << o.text;

  o = Check(tube(219.1, 2), -300000, 0, 0, 0, 0, 0);
  EXPECT_EQ(o.answer, MEMBER_PLASTIC_NOT_POSSIBLE);
  EXPECT_TRUE(Has(o.text, "Q-Klasse des Profils 4 " + kRedOn + "\xCEH>\xCEr" + kColourOff + " 2" + refused)) << o.text;
  EXPECT_TRUE(Has(o.text, "Nachweis nicht m\x94glich " + kFailed + "\n"));

  o = Check(tube(219.1, 3), 100000, 0, 0, 0, 0, 0);
  EXPECT_EQ(o.answer, MEMBER_PLASTIC_DONE);
  EXPECT_FALSE(Has(o.text, "Q-Klasse"));
}

// A section in tension with bending whose elastic stresses compress no
// fibre gets no plastic resistance where the part its plastic
// distribution compresses is of class 3, and its class line names the
// limits it lies between, a plate also the distribution that leaves it in
// tension; pure tension keeps no class.  S235, γM0 1.0, N tension
// positive:
//   RHS 200.19 × 5 (sharp corners), N 550.44 kN, M_y 29.12 kNm: the flange
//   compressed plastically over its width (780.75 mm² of A = 3903.80 mm²,
//   3.90 mm deep of 5), c/t = 190.19/5 = 38.038 > 38ε = 38: class 3,
//   U_c/t against class 2 = 38.038/38 = 1.001000 (its plastic resistance
//   M_N,Rd = 35.51 kNm gave 29.12/35.51 = 0.820);
//   CHS 219.1 × 3, N 200 kN, M_y 6.3 and M_z 8.4 kNm, M = 10.5 kNm: A =
//   2036.69 mm², W = 108 546.7 mm³, 98.198 − 96.733 > 0 N/mm² at its
//   least stressed fibre; the tube, bent, by d/t = 73.033 > 70: class 3
//   (no class-3 limit: its elastic stresses compress nothing), 73.033/70
//   = 1.043333;
//   the RHS under N alone: no class, N_pl,Rd = 3903.80·235 = 917.39 kN,
//   U = 550.44/917.393 = 0.600005.
TEST_F(PlasticMemberCheck, ASectionInTensionWithBendingGetsNoPlasticResistanceWhereThePartItCompressesIsOfClass3) {
  ProfileRecord box = Parametric(PROFILE_RHS);
  box.h = box.b_fo = box.b_fu = 200.19, box.t_w = box.t_fo = box.t_fu = 5;
  box = Computed(box);
  ProfileRecord tube = Parametric(PROFILE_CHS);
  tube.h = 219.1, tube.t_w = 3;
  tube = Computed(tube);
  const std::string dot = "\xCE/.\xCEr", in_tension = ",\n   \xBA plastisch ermittelt, elastisch auf Zug";
  const std::string tube_in_tension = ",\n   plastisch gedr\x81" "ckt, elastisch auf Zug";
  const std::string elastic_follows = "Q-Klasse des Profils 3 > 2: keine plastische Beanspruchbarkeit\n";
  const struct {
    const char* what;
    ProfileRecord p;
    double My, Mz, U_ct;
    std::string line;
  } cases[] = {
      {"RHS", box, 29.12e6, 0, 1.001000,
       " Flansch oben\n   Q-Klasse 3 f\x81r \xBA = 1.000,  c/t = 38.04 (beidseitig gest\x81tzt" + in_tension +
           ") > 38.00" + dot + "\xBE = 38.00\n"},
      {"CHS", tube, 6.3e6, 8.4e6, 1.043333,
       " Q-Klasse 3 f\x81r d/t = 73.03 (runder Hohlquerschnitt" + tube_in_tension + ") > 70.00" + dot +
           "\xBE\xFD = 70.00\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome o = Check(c.p, c.what[0] == 'R' ? 550.44e3 : 200e3, c.My, c.Mz, 0, 0, 0);
    EXPECT_EQ(o.answer, MEMBER_PLASTIC_CLASS_3);
    EXPECT_NEAR(o.U_ct, c.U_ct, 1e-6);
    EXPECT_EQ(o.U, o.U_ct);
    EXPECT_EQ(o.U_62, 0.0);
    EXPECT_TRUE(Has(o.text, c.line)) << o.text;
    EXPECT_TRUE(Has(o.text, elastic_follows)) << o.text;
    EXPECT_FALSE(Has(o.text, "plastische Kenngr")) << o.text;
  }
  const Outcome o = Check(box, 550.44e3, 0, 0, 0, 0, 0);
  EXPECT_EQ(o.answer, MEMBER_PLASTIC_DONE);
  EXPECT_NEAR(o.U, 0.600005, 1e-6);
  EXPECT_FALSE(Has(o.text, "Q-Klasse")) << o.text;
  // Without the c/t utilisation asked, and in fire, the check classifies
  // the section itself, alike.
  for (int fire : {0, 1}) {
    double U = -1, U_ct = -1;
    EXPECT_EQ(Check_Section_Plastic_EC3(&box, 1.0, 0, fire, 1, 550.44e3, 29.12e6, 0, 0, 0, 0, 0, 0, &U, nullptr,
                                        fire ? &U_ct : nullptr, nullptr, 0),
              MEMBER_PLASTIC_CLASS_3)
        << fire;
  }
}

// A box in tension with bending keeps the flange its plastic distribution
// compresses classified on either side of n = 1 − b t/A, where the
// compressed layer (A − N/f_y)/2 of the flange's outer face becomes
// thinner than half the flange and leaves its mid-plane in tension.  S355
// (ε = (235/355)^0.5 = 0.8136165, 38ε = 30.91743), sharp corners, γM0 1.0:
//   207.268 × 6, M_y 40.25 kNm: A = 4830.432 mm², the limit (4830.432 −
//     1243.608)·355 = 1273.3225 kN; c/t = 195.268/6 = 32.54467 = 40.0000ε,
//     class 3 (the elastic stresses compress nothing: σ = N/A − 127.790 at
//     the least stressed fibre, 130.99 N/mm² at 1250 kN), U_c/t =
//     32.54467/30.91743 = 1.052632;
//   230 × 6, M_y 50 kNm: A = 230² − 218² = 5376 mm², the limit (5376 −
//     1380)·355 = 1418.58 kN; c/t = 218/6 = 36.33333 = 44.66ε, beyond 42ε
//     (class 4 where it is compressed elastically), here of class 3: U_c/t
//     = 36.33333/30.91743 = 1.175173 (σ = N/A − 127.806, 130.75 N/mm² at
//     1390 kN).
// Below the limit (1250, 1390 kN), at it and beyond it (1303.24 kN, 0.76
// N_pl, where the plastic resistance was taken with 0.981; 1450 kN): no
// plastic resistance, the section goes to its elastic check.
TEST_F(PlasticMemberCheck, ABoxFlangeCompressedOnlyAtItsOuterFaceStillTakesItsClass) {
  const auto box = [](double b) {
    ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S355);
    p.h = p.b_fo = p.b_fu = b, p.t_w = p.t_fo = p.t_fu = 6;
    return Computed(p);
  };
  const ProfileRecord class_3 = box(207.268), class_4 = box(230);
  const std::string dot = "\xCE/.\xCEr", in_tension = ",\n   \xBA plastisch ermittelt, elastisch auf Zug";
  const struct {
    const char* what;
    const ProfileRecord* p;
    double N, My, U_ct;
    const char* c_t;
  } cases[] = {
      {"class 3 below the limit", &class_3, 1250e3, 40.25e6, 1.052632, "32.54"},
      {"class 3 at the limit", &class_3, 1273322.52, 40.25e6, 1.052632, "32.54"},
      {"class 3 beyond the limit", &class_3, 1303.24e3, 40.25e6, 1.052632, "32.54"},
      {"class 4 below the limit", &class_4, 1390e3, 50e6, 1.175173, "36.33"},
      {"class 4 at the limit", &class_4, 1418.58e3, 50e6, 1.175173, "36.33"},
      {"class 4 beyond the limit", &class_4, 1450e3, 50e6, 1.175173, "36.33"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome o = Check(*c.p, c.N, c.My, 0, 0, 0, 0);
    EXPECT_EQ(o.answer, MEMBER_PLASTIC_CLASS_3);
    EXPECT_NEAR(o.U_ct, c.U_ct, 1e-6);
    EXPECT_EQ(o.U, o.U_ct);
    EXPECT_EQ(o.U_62, 0.0);
    EXPECT_TRUE(Has(o.text, " Flansch oben\n   Q-Klasse 3 f\x81r \xBA = 1.000,  c/t = " + std::string(c.c_t) +
                                " (beidseitig gest\x81tzt" + in_tension + ") > 38.00" + dot + "\xBE = 30.92\n"))
        << o.text;
    EXPECT_TRUE(Has(o.text, "Q-Klasse des Profils 3 > 2: keine plastische Beanspruchbarkeit\n")) << o.text;
    EXPECT_FALSE(Has(o.text, "plastische Kenngr")) << o.text;
  }
}

// The short account of the plastic check takes U_c/t against the class-2
// limit the plastic resistance rests on, and a part whose class another
// limit decides names that one: RHS 120 × 80 × 4 of S355 without corner
// radii, N −100 kN, ε = (235/355)^0.5 = 0.813616, 38ε = 30.917: flanges c/t
// = (80 − 8)/4 = 18, class 1 up to 33ε = 26.849, U = 18/30.917 = 0.582;
// webs c/t = (120 − 8)/4 = 28 > 33ε = 26.85, class 2, U = 28/30.917 =
// 0.905636, which governs U (N/N_pl,Rd = 100/(1536·0.355) = 0.183).
// Against the raised class-3 limit the webs showed 28/79.80 = 0.351.
TEST_F(PlasticMemberCheck, TheShortAccountIsAgainstClass2AndNamesTheLimitThatDecidesEachClass) {
  ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S355);
  p.h = 120, p.b_fo = p.b_fu = 80, p.t_w = p.t_fo = p.t_fu = 4;
  const Outcome o = Check(Computed(p), -100e3, 0, 0, 0, 0, 0, 1);
  EXPECT_NEAR(o.U_ct, 28 / (38 * std::sqrt(235.0 / 355)), 1e-9);
  EXPECT_EQ(o.U, o.U_ct);
  const std::string dot = "\xCE/.\xCEr", eps = "\xBE";
  const std::string limit_2 = "\n   mit  max c/t = 38.00" + dot + eps + " = 38.00" + dot + "0.81362 = 30.92\n";
  EXPECT_TRUE(Has(o.text, "\xCESc/t-Ausnutzung bzgl. Q-Klasse 2\n")) << o.text;
  EXPECT_TRUE(Has(o.text, " Flansch oben: Q-Klasse 1,  Ausnutzung U" + Sub("c/t") + " = (c/t)/(max c/t) = 18.00/30.92 = 0.582" +
                              limit_2 + "   Q-Klasse 1: c/t = 18.00 < 33.00" + dot + eps + " = 26.85\n"))
      << o.text;
  EXPECT_TRUE(Has(o.text, " Stege: Q-Klasse 2,  Ausnutzung U" + Sub("c/t") + " = (c/t)/(max c/t) = 28.00/30.92 = 0.906" +
                              limit_2 + "   Q-Klasse 2: c/t = 28.00 > 33.00" + dot + eps + " = 26.85\n Gesamt: Q-Klasse 2,  "
                              "c/t-Ausnutzung U" + Sub("c/t") + " = 0.906  <  1  " + kOk))
      << o.text;
}

// Forces below their tolerances (10 N, 100 Nmm) count as none: with every
// force below its own the section needs no proof; one force above its
// tolerance, the others below, is proved.  Flat bar 40 × 10.
TEST_F(PlasticMemberCheck, ForcesBelowTheirTolerancesNeedNoProofAndOneAboveIsProved) {
  const std::string not_required = "Schnittgr\x94\xE1" "en = 0: Nachweis nicht erforderlich";
  const struct Case {
    const char* what;
    double N, My, Mz, Vy, Vz, Tt;
    bool proved;
  } cases[] = {
      {"all below", 9.9, 99, -99, 9.9, -9.9, 99, false},
      {"all zero", 0, 0, 0, 0, 0, 0, false},
      {"N above", -10.5, 99, 99, 9.9, 9.9, 99, true},
      {"My above", 9.9, 101, 99, 9.9, 9.9, 99, true},
      {"Mz above", 9.9, 99, -101, 9.9, 9.9, 99, true},
      {"Vy above", 9.9, 99, 99, 10.5, 9.9, 99, true},
      {"Vz above", 9.9, 99, 99, 9.9, -10.5, 99, true},
      {"Tt above", 9.9, 99, 99, 9.9, 9.9, 101, true},
  };
  for (const Case& c : cases) {
    const Outcome o = Check(Flat(40, 10), c.N, c.My, c.Mz, c.Vy, c.Vz, c.Tt, 1);
    EXPECT_EQ(o.answer, MEMBER_PLASTIC_DONE) << c.what;
    EXPECT_EQ(Has(o.text, not_required), !c.proved) << c.what;
    EXPECT_EQ(Has(o.text, "plastischer Spannungsnachweis"), c.proved) << c.what;
  }
}

// The c/t utilisation of the check is the section's against class 2 under
// the same forces (compression positive there), also where a section in
// tension is not classified at all: RHS 200 × 100 × 8, S235, γ 1.0.  In
// tension alone no plate is compressed: U_c/t = 0 and no class line; a
// moment with the tension compresses a flange; a tension that is no number
// leaves the class not determinable (U_c/t infinite).
TEST_F(PlasticMemberCheck, TheCtUtilisationIsTheSectionsAlsoForASectionInTension) {
  ProfileRecord p = Parametric(PROFILE_RHS);
  p.h = 200, p.b_fo = p.b_fu = 100, p.t_w = p.t_fo = p.t_fu = 8;
  ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, nullptr), 0);
  const struct Case {
    const char* what;
    double N, My, Mz;
    bool classified;
  } cases[] = {
      {"tension alone", 300e3, 0, 0, false},
      {"tension and My", 300e3, 50e6, 0, true},
      {"tension and Mz", 300e3, 0, -20e6, true},
      {"compression", -300e3, 0, 0, true},
      {"tension no number", HUGE_VAL, 0, 0, true},
  };
  for (const Case& c : cases) {
    const Outcome o = Check(p, c.N, c.My, c.Mz, 0, 0, 0, 1);
    const double expected = Calc_Section_ct_Utilisation(&p, CHECK_METHOD_ELASTIC_PLASTIC, -c.N, -c.My, -c.Mz,
                                                        1.0, 0, 0, nullptr, 0);
    EXPECT_EQ(o.U_ct, expected) << c.what;
    EXPECT_EQ(o.U_ct > 0, c.classified) << c.what;
    if (!c.classified) {
      EXPECT_FALSE(Has(o.text, "Q-Klasse")) << c.what;
    }
  }
  EXPECT_EQ(Check(p, HUGE_VAL, 0, 0, 0, 0, 0, 1).U_ct, HUGE_VAL);
}

// Each shear leaves (1 − ρ) of the yield strength of its own shear area in
// every resistance that area takes part in (EN 1993-1-1 6.2.8(3), (5)): V_y
// that of the flanges also in M_y, V_z that of the webs also in M_z, a
// torsion alone that of the whole section; S355 (S235 for the I), γ 1.0.
//   RHS 200 × 100 × 10 (Box_200_100_10), V_pl,y,Rd = 1866.67·355/√3 =
//   382.591 kN, V_pl,z,Rd = 3733.33·355/√3 = 765.182 kN:
//   - M_y 110 kNm, V_y 300 kN: ρ_y = (300/191.295 − 1)² = 0.322914, W_V,y =
//     352 000 − 0.322914·190 000 = 290 646.3 mm³: U = 110/103.179 = 1.066104
//     (the webs alone gave 110/124.96 = 0.880)
//   - M_z 72 kNm, V_z 500 kN: ρ_z = (500/382.591 − 1)² = 0.094175, W_V,z =
//     212 000 − 0.094175·162 000 = 196 743.7 mm³: U = 72/69.844 = 1.030869
//     (the flanges alone gave 72/75.26 = 0.957)
//   - M_y 80 kNm, T_t 60 kNm: W_t = 2·10·190·90 = 342 000 mm³, τ_t,Ed =
//     175.439 N/mm², τ_Rd = 355/√3 = 204.959, ρ = 1 − (1 − 0.855968²)^0.5 =
//     0.482971, W_V,y = (1 − 0.482971)·352 000 = 181 994.3 mm³: U =
//     80/64.608 = 1.238237 (the webs alone gave 0.823)
//   I 300 × 150 × 10 × 15 welded (no welds in its area): A = 7200 mm², A_vy
//   = 2·150·15 = 4500 mm², V_pl,y,Rd = 4500·235/√3 = 610.548 kN; W_pl,y =
//   2·150·15·142.5 + 10·270²/4 = 641 250 + 182 250 = 823 500 mm³:
//   - M_y 170 kNm, V_y 450 kN: ρ_y = (450/305.274 − 1)² = 0.224757, W_V,y =
//     823 500 − 0.224757·641 250 = 679 374.4 mm³: U = 170/159.653 =
//     1.064809 (the web alone gave 0.878)
TEST_F(PlasticMemberCheck, EachShearReducesTheStrengthOfItsOwnShearAreaInEveryMoment) {
  ProfileRecord i = Parametric(PROFILE_I);
  i.h = 300, i.b_fo = i.b_fu = 150, i.t_w = 10, i.t_fo = i.t_fu = 15;
  i = Computed(i);
  i.W_pl_y = 823500, i.W_pl_z = (2 * 15 * 150 * 150 + 270 * 10 * 10) / 4.0;
  const ProfileRecord box = Box_200_100_10();
  const struct Case {
    const char* what;
    const ProfileRecord* p;
    double My, Mz, Vy, Vz, Tt, U;
  } cases[] = {
      {"RHS M_y with V_y", &box, 110e6, 0, 300e3, 0, 0, 1.066104},
      {"RHS M_z with V_z", &box, 0, 72e6, 0, 500e3, 0, 1.030869},
      {"RHS M_y with torsion", &box, 80e6, 0, 0, 0, 60e6, 1.238237},
      {"I M_y with V_y", &i, 170e6, 0, 450e3, 0, 0, 1.064809},
  };
  for (const Case& c : cases) {
    const Outcome o = Check_Given(*c.p, 0, c.My, c.Mz, c.Vy, c.Vz, c.Tt);
    EXPECT_EQ(o.answer, MEMBER_PLASTIC_DONE) << c.what;
    EXPECT_NEAR(o.U_62, c.U, 1e-6) << c.what << o.text;
  }
}

// The lines of the reductions by shear recompute from the ρ's and areas
// they print.  RHS 200 × 100 × 10 (Box_200_100_10), N −500 kN, M_y 80 kNm,
// V_y 300 kN, V_z 500 kN: ρ_y = 0.3229140, ρ_z = 0.0941750 (as above).
//   A_red = 5600 − 0.094175·3733.33 − 0.322914·1866.67 = 4645.6406 mm²,
//   printed 56.00 − 0.094·37.33 − 0.323·18.67 = 46.46057: 46.46; N_pl,V,Rd =
//   4645.6406·355 = 1649.2024 kN, which 46.46 would give as 1649.33,
//   46.456 as 1649.19 and 46.4564 as 1649.20.
//   W_V,y = 352 000 − 0.094175·162 000 − 0.322914·190 000 = 275 389.99
//   mm³: 352.00 − 0.094·162.00 − 0.323·190.00 = 275.402 would print 275.40,
//   352.00 − 0.0942·162.00 − 0.3229·190.00 = 275.3886 prints 275.39;
//   M_pl,V,y,Rd = 275 389.99·355 = 97.7634 kNm, 275.39·355.0 = 97.7635.
TEST_F(PlasticMemberCheck, TheLinesOfTheShearReductionsRecomputeFromTheirNumbers) {
  const Outcome o = Check_Given(Box_200_100_10(), -500e3, 80e6, 0, 300e3, 500e3, 0);
  const std::string dot = "\xCE/.\xCEr", cm3 = " cm\xFA", cm2 = " cm\xFD";
  const std::string rho_y = "\xCB" + Sub("y"), rho_z = "\xCB" + Sub("z"), strength = "f" + Sub("y") + "/" + kGamma;
  EXPECT_TRUE(Has(o.text, "\n A" + Sub("f") + " = A" + Sub("vy") + " = 18.67" + cm2 + ",  A" + Sub("w") + " = A - A" +
                              Sub("f") + " = 56.00 - 18.67 = 37.33" + cm2 + "\n A" + Sub("red") + " = A - " + rho_z +
                              dot + "A" + Sub("w") + " - " + rho_y + dot + "A" + Sub("f") + " = 56.00 - 0.094" + dot +
                              "37.33 - 0.323" + dot + "18.67 = 46.46" + cm2 + "\n   \x88  N" + Sub("pl,V,Rd") + " = A" +
                              Sub("red") + dot + strength + " = 46.4564" + dot + "355.0/1.00 = 1649.20 kN\n"))
      << o.text;
  EXPECT_TRUE(Has(o.text, "\n W" + Sub("pl,y,f") + " = 2" + dot + "b" + Sub("f") + dot + "t" + Sub("f") + dot + "z" +
                              Sub("f") + " = 190.00" + cm3 + ",  W" + Sub("pl,y,w") + " = W" + Sub("pl,y") + " - W" +
                              Sub("pl,y,f") + " = 352.00 - 190.00 = 162.00" + cm3 + "\n W" + Sub("V,y") + " = W" +
                              Sub("pl,y") + " - " + rho_z + dot + "W" + Sub("pl,y,w") + " - " + rho_y + dot + "W" +
                              Sub("pl,y,f") + " = 352.00 - 0.0942" + dot + "162.00 - 0.3229" + dot + "190.00 = 275.39" +
                              cm3 + "\n   \x88  M" + Sub("pl,V,y,Rd") + " = W" + Sub("V,y") + dot + strength +
                              " = 275.39" + dot + "355.0/1.00 = 97.76 kNm\n"))
      << o.text;
}

// The flanges' parts of an I with unequal flanges are named by each
// flange, no longer as twice one.  Welded I 400 × 10 with flanges 200 × 15
// on top and 220 × 15 below: A_f = 200·15 + 220·15 = 6300 mm² = 63.00 cm²,
// W_pl,z,f = (200²·15 + 220²·15)/4 = 331 500 mm³ = 331.50 cm³; the centroid
// lies (3000·7.5 + 3700·200 + 3300·392.5)/10 000 = 205.775 mm below the top,
// so W_pl,y,f = 3000·(205.775 - 7.5) + 3300·(400 - 205.775 - 7.5) =
// 594 825 + 616 192.5 = 1 211 017.5 mm³ = 1211.0175 cm³ (its digits
// are those the line of W_V,y after it needs).
TEST_F(PlasticMemberCheck, TheFlangesOfAnIWithUnequalFlangesAreNamedEachByItsOwn) {
  ProfileRecord p = Parametric(PROFILE_I);
  p.h = 400, p.t_w = 10, p.b_fo = 200, p.b_fu = 220, p.t_fo = p.t_fu = 15;
  const Outcome o = Check(p, -500e3, 100e6, 20e6, 0, 500e3, 0);
  const std::string dot = "\xCE/.\xCEr", cm3 = " cm\xFA", cm2 = " cm\xFD";
  const std::string area = "b" + Sub("fo") + dot + "t" + Sub("fo") + "+b" + Sub("fu") + dot + "t" + Sub("fu");
  EXPECT_TRUE(Has(o.text, "\n A" + Sub("f") + " = " + area + " = 63.00" + cm2 + ",  ")) << o.text;
  EXPECT_TRUE(Has(o.text, "  A" + Sub("f") + " = " + area + " = 63.00" + cm2)) << o.text;
  EXPECT_TRUE(Has(o.text, "\n W" + Sub("pl,y,f") + " = b" + Sub("fo") + dot + "t" + Sub("fo") + dot + "z" + Sub("fo") +
                              "+b" + Sub("fu") + dot + "t" + Sub("fu") + dot + "z" + Sub("fu") + " = 1211.0175" + cm3))
      << o.text;
  EXPECT_TRUE(Has(o.text, "\n W" + Sub("pl,z,f") + " = (b" + Sub("fo") + "\xFD" + dot + "t" + Sub("fo") + "+b" +
                              Sub("fu") + "\xFD" + dot + "t" + Sub("fu") + ")/4 = 331.50" + cm3))
      << o.text;
  EXPECT_EQ(o.text.find("2" + dot + "b" + Sub("f")), std::string::npos) << o.text;
}

// The total of a section of class 3 under the plastic method names, beside
// its ratio against class 2 that leads to the elastic check, the ratio
// against class 3 that the elastic check counts, with its numbers.  RHS
// 207.268 × 6 S355 with sharp corners: A = 4830.432 mm², c/t = 195.268/6 =
// 32.5447, ε = 0.813616; against class 2, 38ε = 30.9174: 1.05263.
//   N = −1800 kN alone: σ = 372.64 N/mm² above f_y, no raise of the
//     class-3 limit: 42ε = 34.1719, 32.5447/34.1719 = 0.95238, printed
//     32.54/34.17 = 0.952;
//   N = +1303.24 kN with M_y 40.25 kNm: the elastic stresses compress no
//     part (the flange is classed by its plastic distribution alone): no
//     ratio against class 3.
TEST_F(PlasticMemberCheck, TheTotalOfAClass3SectionNamesTheRatioAgainstClass3ThatCounts) {
  ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S355);
  p.h = p.b_fo = p.b_fu = 207.268, p.t_w = p.t_fo = p.t_fu = 6;
  p = Computed(p);
  const std::string total = " Gesamt: Q-Klasse 3 > 2,  c/t-Ausnutzung U\xCE\\c/t\xCEr = 1.053  >  1  (f\x81hrt zum elastischen "
                            "Nachweis;\n   ";
  const struct {
    double N, My;
    std::string counts;
  } cases[] = {{-1800e3, 0, "es z\x84hlt U\xCE\\c/t\xCEr bzgl. Q-Klasse 3 = 32.54/34.17 = 0.952)\n"},
               {1303.24e3, 40.25e6, "elastisch ist kein Teil gedr\x81" "ckt: kein U\xCE\\c/t\xCEr bzgl. Q-Klasse 3)\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.N);
    const Outcome o = Check(p, c.N, c.My, 0, 0, 0, 0);
    EXPECT_EQ(o.answer, MEMBER_PLASTIC_CLASS_3);
    EXPECT_TRUE(Has(o.text, total + c.counts)) << o.text;
  }
}

}  // namespace member_plastic_check_test
