// Section values of profiles: the hollow sections, the rolled I and the bars
// against EN 10210-2 and hand-worked closed forms, the thin-walled model's
// torsion and plastic moduli, the closed forms of the other types, the
// checks and normalisation of the input with their print lines, and the
// values of the thin-walled model in the profile's frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "profile_fixture.h"
#include "stahl_ec3/profil_values.h"

namespace {

class SectionValues : public ProfileEnvironment {
 protected:
  void TearDown() override {
    Set_Plastic_Moduli_Switch(0);
    Reset_DWQB();
    ProfileEnvironment::TearDown();
  }
  static int Calc(ProfileRecord* p) { return Calc_Profile_Section_Values(p, nullptr, 0, nullptr); }
  // Rolled RHS 140 × 80 × 8, hot-finished, r_o 12, r_i 8.
  static ProfileRecord Rhs_140_80() {
    ProfileRecord p = Parametric(PROFILE_RHS);
    p.rolled = 1, p.hot_finished = 1;
    p.h = 140, p.b_fo = 80, p.t_w = p.t_fo = 8, p.r = 12, p.r2 = 8;
    return p;
  }
};

double Relative(double value, double reference) { return std::fabs(value / reference - 1.0); }

}  // namespace

// CHS 88.9 × 5 (EN 10210-2):
//   A   = π t (d − t) = π·5·83.9 = 1317.898 mm²,  U = π d = 279.288 mm
//   A_v = 2A/π = 2t(d − t) = 839.0 mm² for both directions
//   I   = π/64 (d⁴ − (d − 2t)⁴) = π/64 (62 462 770.6 − 38 753 231.0) = 1 163 738.6 mm⁴
//   I_T = 2 I = 2 327 477 mm⁴ (the model is a 32-sided ring: within 1 %)
//   W_pl = (d³ − (d − 2t)³)/6 = (702 595.37 − 491 169.07)/6 = 35 237.7 mm³
//   d_w = d − 2t = 78.9; centroid 44.45 from the left and the top edge
TEST_F(SectionValues, CircularTubeHasTheClosedFormsAndTheRingsTorsionAndModulus) {
  ProfileRecord p = Tube_88_9();
  Set_Plastic_Moduli_Switch(1);
  ASSERT_EQ(Calc(&p), 0);
  EXPECT_NEAR(p.A, 1317.898, 0.001);
  EXPECT_NEAR(p.U, 279.288, 0.001);
  EXPECT_NEAR(p.A_vz, 839.0, 1e-9);
  EXPECT_NEAR(p.A_vy, 839.0, 1e-9);
  EXPECT_NEAR(p.I_y, 1163738.6, 0.1);
  EXPECT_NEAR(p.I_z, 1163738.6, 0.1);
  EXPECT_NEAR(p.d_w, 78.9, 1e-9);
  EXPECT_NEAR(p.y_s, -44.45, 1e-9);
  EXPECT_NEAR(p.z_s, 44.45, 1e-9);
  EXPECT_EQ(p.I_yz, 0.0);
  EXPECT_LT(Relative(p.I_T, 2 * 1163738.6), 0.01);
  EXPECT_LT(Relative(p.W_pl_y, 35237.7), 0.01);
  EXPECT_LT(Relative(p.W_pl_z, 35237.7), 0.01);
  EXPECT_EQ(p.y_M, 0.0);
  EXPECT_EQ(p.hot_finished, 0) << "a parametric tube keeps its input";
}

// RHS 140 × 80 × 8 hot-finished, r_o = 12, r_i = 8 (EN 10210-2):
//   A   = 2t(b + h − 2t) − (4 − π)(r_o² − r_i²) = 3264 − 0.858407·80 = 3195.327 mm²
//   U   = 2(b + h) − (8 − 2π) r_o = 440 − 1.716815·12 = 419.398 mm
//   d_w = h − 3t = 116,  c_f = b − 3t = 56 (EN 1993-1-1 Table 5.2: the flat
//   widths h − 2t − 2r_i = 108 and 48 less than these)
//   A_vz = A h/(b + h) = 2033.390,  A_vy = A b/(b + h) = 1161.937
// I_y by the parts (flanges, webs, k = 1 − π/4 spandrels 0.22337 r from the
// faces, their own moments left out):
//   flanges 2(80·8³/12 + 640·66²) = 5 582 506.67; webs 2·8·124³/12 = 2 542 165.33
//   inner 4·k·8²·(70 − 8 − 1.78696)² = 4·13.734518·60.21304² = 199 184.03
//   outer −4·k·12²·(70 − 2.68044)² = −4·30.902664·67.31956² = −560 194.00
//   I_y = 7 763 662.0 mm⁴ (the exact section: 7 763 160)
//   I_z = 682 666.67 + 2 581 845.33 + 4·13.734518·30.21304² − 4·30.902664·37.31956²
//       = 682 666.67 + 2 581 845.33 + 50 149.00 − 172 158.69 = 3 142 502.3 mm⁴
//   EN 10210-2: I_T = 7 329 300 mm⁴ (within 3 %), W_pl,y = 140 971 mm³ (within 1 %)
TEST_F(SectionValues, RectangularTubeHasTheAreaOfEN10210AndTheModelsTorsionAndModulus) {
  ProfileRecord p = Rhs_140_80();
  Set_Plastic_Moduli_Switch(1);
  ASSERT_EQ(Calc(&p), 0);
  EXPECT_NEAR(p.A, 3195.327, 0.001);
  EXPECT_NEAR(p.U, 419.398, 0.001);
  EXPECT_NEAR(p.d_w, 116.0, 1e-9);
  EXPECT_NEAR(p.c_f, 56.0, 1e-9);
  EXPECT_NEAR(p.c_fu, 56.0, 1e-9);
  EXPECT_NEAR(p.A_vz, 2033.390, 0.001);
  EXPECT_NEAR(p.A_vy, 1161.937, 0.001);
  EXPECT_NEAR(p.I_y, 7763662.0, 0.1);
  EXPECT_NEAR(p.I_z, 3142502.3, 0.1);
  EXPECT_NEAR(p.z_s, 70.0, 1e-9);
  EXPECT_NEAR(p.y_s, -40.0, 1e-9);
  EXPECT_LT(Relative(p.I_T, 7329300), 0.03);
  EXPECT_LT(Relative(p.W_pl_y, 140971), 0.01);
  EXPECT_EQ(p.symmetric, 1);
}

// IPE 140 (catalogue 16.4 cm², 541.2 cm⁴, 44.92 cm⁴, W_pl,y 88.34 cm³):
//   A   = (140 − 13.8)·4.7 + 2·73·6.9 + 2k(7² + 7²) = 593.14 + 1007.4 + 42.062 = 1642.602
//   U   = 2(140 + 73 + 73 − 4.7) + 2(π/2 − 2)(7 + 7) = 562.6 − 12.018 = 550.582
//   d_w = 140 − 13.8 − 14 = 112.2,  c_f = (73 − 4.7)/2 − 7 = 27.15
//   A_vz = A − 2·73·6.9 + 2(4.7/2 + 7)·6.9 = 764.232,  A_vy = 2·73·6.9 = 1007.4
//   I_y = flanges 4 465 673.24 + web 4.7·126.2³/12 = 787 217.39
//         + spandrels 2·21.030980·(70 − 6.9 − 1.56359)² = 159 277.28 → 5 412 167.9
//   I_z = (2·73³·6.9 + 4.7³·126.2)/12 + 4k·7²·(0.22337·7 + 2.35)² = 448 461.42 + 644.23
//       = 449 105.65
TEST_F(SectionValues, RolledIHasItsCatalogueValuesByTheClosedForms) {
  ProfileRecord p = Ipe_140();
  Set_Plastic_Moduli_Switch(1);
  ASSERT_EQ(Calc(&p), 0);
  EXPECT_NEAR(p.A, 1642.602, 0.001);
  EXPECT_NEAR(p.U, 550.582, 0.001);
  EXPECT_NEAR(p.d_w, 112.2, 1e-9);
  EXPECT_NEAR(p.c_f, 27.15, 1e-9);
  EXPECT_NEAR(p.A_vz, 764.232, 0.001);
  EXPECT_NEAR(p.A_vy, 1007.4, 1e-9);
  EXPECT_NEAR(p.I_y, 5412167.9, 0.1);
  EXPECT_NEAR(p.I_z, 449105.65, 0.01);
  EXPECT_LT(Relative(p.W_pl_y, 88340), 0.01);
  EXPECT_NEAR(p.y_s, -36.5, 1e-6);
  EXPECT_NEAR(p.z_s, 70.0, 1e-9);
}

// Flat 50 × 11 (ratio 4.55 < 5.001): closed formulas
//   A = 550, I_y = 11·50³/12 = 114 583.33, I_z = 50·11³/12 = 5545.83,
//   W_pl,y = 11·50²/4 = 6875, W_pl,z = 50·11²/4 = 1512.5,
//   I_T = c t³ L with c interpolated at n = 4.5455 between 0.281 (4) and
//         0.299 (6): c = 0.281 + 0.5455·0.018/2 = 0.285909 → 0.285909·1331·50 = 19 027.25
// Flat 55.011 × 11 (ratio exactly 5.001): the thin-walled strip, I_T = L t³/3
//   = 55.011·1331/3 = 24 406.55; W_pl within the default law's 0.1 % of
//   11·55.011²/4 = 8322.08.
// Round bar 300: A = π·150² = 70 685.83, I = π·150⁴/4 = 3.97608·10⁸,
//   I_T = 2I = 7.95216·10⁸, W_pl = 4·150³/3 = 4.5·10⁶.
TEST_F(SectionValues, BarsTakeClosedFormulasAndASlenderFlatTheStripsValues) {
  Set_Plastic_Moduli_Switch(1);
  ProfileRecord flat = Parametric(PROFILE_FLAT);
  flat.h = 50, flat.t_w = 11;
  ASSERT_EQ(Calc(&flat), 0);
  EXPECT_DOUBLE_EQ(flat.A, 550.0);
  EXPECT_NEAR(flat.I_y, 114583.33, 0.01);
  EXPECT_NEAR(flat.I_z, 5545.83, 0.01);
  EXPECT_NEAR(flat.y_s, -5.5, 1e-12);
  EXPECT_NEAR(flat.z_s, 25.0, 1e-12);
  EXPECT_NEAR(flat.W_pl_y, 6875.0, 1e-9);
  EXPECT_NEAR(flat.W_pl_z, 1512.5, 1e-9);
  EXPECT_NEAR(flat.I_T, 19027.25, 0.01);

  ProfileRecord strip = Parametric(PROFILE_FLAT);
  strip.h = 55.011, strip.t_w = 11;
  ASSERT_EQ(Calc(&strip), 0);
  EXPECT_NEAR(strip.I_T, 24406.55, 0.01);
  EXPECT_NEAR(strip.z_s, 27.5055, 1e-9);
  EXPECT_LT(Relative(strip.W_pl_y, 8322.08), 0.001);

  ProfileRecord bar = Parametric(PROFILE_ROUND_BAR);
  bar.h = 300;
  ASSERT_EQ(Calc(&bar), 0);
  EXPECT_NEAR(bar.A, 70685.83, 0.01);
  EXPECT_NEAR(bar.I_y, 3.97608e8, 1e3);
  EXPECT_NEAR(bar.I_z, 3.97608e8, 1e3);
  EXPECT_NEAR(bar.I_T, 7.95216e8, 1e3);
  EXPECT_NEAR(bar.W_pl_y, 4.5e6, 1e-6);
  EXPECT_EQ(bar.y_M, 0.0);
  EXPECT_EQ(bar.z_M, 0.0);

  Set_Plastic_Moduli_Switch(0);
  for (ProfileRecord* p : {&flat, &bar, &strip}) {
    ASSERT_EQ(Calc(p), 0);
    EXPECT_EQ(p->W_pl_y, 0.0);
    EXPECT_EQ(p->W_pl_z, 0.0);
  }
}

// The plastic moduli of a profile are kept and taken again for the same
// record; alternating profiles must each get their own.  Slender flats are
// strips of the thin-walled model (h/t >= 5.001), W_pl within the default
// law's 0.1 % of the rectangle's:
//   100 × 10: W_pl,y = 10·100²/4 = 25 000, W_pl,z = 100·10²/4 = 2500
//   120 × 10: W_pl,y = 10·120²/4 = 36 000, W_pl,z = 120·10²/4 = 3000
TEST_F(SectionValues, PlasticModuliFollowEachProfileWhenProfilesAlternate) {
  struct Case {
    double h, W_pl_y, W_pl_z;
  } const cases[] = {{100, 25000, 2500}, {120, 36000, 3000}, {100, 25000, 2500}, {120, 36000, 3000}};
  Set_Plastic_Moduli_Switch(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    ProfileRecord flat = Parametric(PROFILE_FLAT);
    flat.h = c.h, flat.t_w = 10;
    ASSERT_EQ(Calc(&flat), 0);
    EXPECT_LT(Relative(flat.W_pl_y, c.W_pl_y), 0.001);
    EXPECT_LT(Relative(flat.W_pl_z, c.W_pl_z), 0.001);
  }
  // Without the switch none are taken from those kept; with it again they are there.
  Set_Plastic_Moduli_Switch(0);
  ProfileRecord flat = Parametric(PROFILE_FLAT);
  flat.h = 100, flat.t_w = 10;
  ASSERT_EQ(Calc(&flat), 0);
  EXPECT_EQ(flat.W_pl_y, 0.0);
  EXPECT_EQ(flat.W_pl_z, 0.0);
  Set_Plastic_Moduli_Switch(1);
  ASSERT_EQ(Calc(&flat), 0);
  EXPECT_LT(Relative(flat.W_pl_y, 25000), 0.001);
  EXPECT_LT(Relative(flat.W_pl_z, 2500), 0.001);
}

// The closed forms of the other types, worked by parts (y from the left
// edge, z from the top edge, k = 1 − π/4, spandrels 0.22337 r from faces).
TEST_F(SectionValues, ClosedFormsOfTheOtherTypesAddUpTheirPlates) {
  struct Case {
    const char* what;
    ProfileRecord p;
    double A, z_s, y_s, I_y, I_z, I_yz, A_vz, A_vy, U;
  };
  // Welded L 100 × 50 × 10 (leg 1 down the left edge, leg 2 along the foot):
  //   leg 1 10 × 90 at (5, 45), leg 2 50 × 10 at (25, 95); A = 1400,
  //   z_s = (40 500 + 47 500)/1400 = 62.857143, y_s = −(4500 + 12 500)/1400 = −12.142857
  //   I_y = 607 500 + 900·17.857143² + 4166.67 + 500·32.142857² = 1 415 238.10
  //   I_z = 7500 + 900·7.142857² + 104 166.67 + 500·12.857143² = 240 238.10
  //   I_yz = 900·7.142857·(−17.857143) + 500·(−12.857143)·32.142857 = −321 428.57
  //   A_vz = (h − t_fo) t_w = 900, A_vy = 500; U = (200 − 10) + (100 − 10) = 280
  ProfileRecord angle = Parametric(PROFILE_L);
  angle.h = 100, angle.b_fo = 50, angle.t_w = angle.t_fo = 10;
  // Welded Z 200 × 80 × 8 × 10: flanges 44 × 10 at (22, 5) and (58, 195),
  //   web 8 × 180 at (40, 100); A = 2320
  //   I_y = 2(44·10³/12 + 440·95²) + 8·180³/12 = 11 837 333.33
  //   I_z = 2(10·44³/12 + 440·18²) + 180·8³/12 = 434 773.33
  //   I_yz = 2·440·(−18·95) = −1 504 800
  //   A_vz = (h − 2 t_fo) t_w = 1440 (the web between the flanges),
  //   A_vy = (80 + 8)·10 = 880; U = 2(200 + 80) = 560
  ProfileRecord zed = Parametric(PROFILE_Z);
  zed.h = 200, zed.b_fo = 80, zed.t_w = 8, zed.t_fo = 10;
  // Welded U 200 × 75 × 8.5 × 11.5 (a 3 mm fillet raised from 2):
  //   A = 2·75·11.5 + 177·8.5 = 1725 + 1504.5 = 3229.5, z_s = 100
  //   y_s = −(1725·37.5 + 1504.5·4.25)/3229.5 = −(64 687.5 + 6394.125)/3229.5 = −22.010102
  //   I_y = 2(75·11.5³/12 + 862.5·94.25²) + 8.5·177³/12 = 15 342 293.75 + 3 927 873.38
  //       = 19 270 167.13
  //   I_z = 2(11.5·75³/12) + 1725·15.489898² + 177·8.5³/12 + 1504.5·17.760102²
  //       = 808 593.75 + 413 891.21 + 9058.34 + 474 551.24 = 1 706 094.55
  //   A_vz = (h − 2 t_f) t_w = 1504.5 (the one web), A_vy = A − A_vz = 1725
  //   U = 2(200 − 11.5) + 4·75 − 2·8.5 = 660
  ProfileRecord channel = Parametric(PROFILE_U);
  channel.h = 200, channel.b_fo = 75, channel.t_w = 8.5, channel.t_fo = 11.5, channel.a_o = 2;
  // Rolled T 100 × 100 × 11, r 11, r2 5.5:
  //   A = 1100 + 979 + 2k(121 − 30.25) = 2117.950
  //   z_s = (1100·5.5 + 979·55.5 + 51.933644·13.45707 − 12.983411·9.771465)/2117.950 = 28.780897
  //   I_y = 11 091.67 + 1100·23.280897² + 646 221.58 + 979·26.719103²
  //         + 51.933644·15.323827² − 12.983411·19.009432² = 1 959 935.15
  //   I_z = (11³·89 + 11·100³)/12 + 2k·11²(0.22337·11 + 5.5)² − 2k·5.5²(50 − 0.22337·5.5)²
  //       = 898 943.36
  //   A_vz = A − b t_f + (2r + t_w) t_f/2 = 1199.450, A_vy = 918.5
  //   U = 2(h + b) + 2(π/2 − 2)(r + r2) = 385.836 (the whole outline)
  ProfileRecord tee = Parametric(PROFILE_T);
  tee.rolled = 1;
  tee.h = 100, tee.b_fo = 100, tee.t_w = 11, tee.t_fo = 11, tee.r = 11, tee.r2 = 5.5;
  // Box girder 400 high, plates 300 + 2·25 overhang × 20, webs 10 below the
  // flanges' web positions ±(300 − 10)/2 = ±145 from the middle:
  //   A = 2·7000 + 2·3600 = 21 200, z_s = 200, y_s = −175
  //   I_y = 2(350·20³/12 + 7000·190²) + 2·10·360³/12 = 583 626 666.67
  //   I_z = 2·20·350³/12 + 2(360·10³/12 + 3600·145²) = 142 916 666.67 + 151 440 000
  //       = 294 356 666.67
  //   A_vz = 2·10·360 = 7200, A_vy = 14 000, U = 2(25 + 25 + 400) + 600 = 1500
  ProfileRecord box = Parametric(PROFILE_BOX);
  box.h = 400, box.b_fo = box.b_fu = 300, box.t_w = 10, box.t_fo = box.t_fu = 20;
  box.overhang_o = box.overhang_u = 25;
  // Trapezoid h 200, top 100, foot 200, t_w 8, t_fo 10: tan γ = 0.25,
  //   t' = 8/cos γ = 8.246211; inner trapezoid 190 high between
  //   100 + 2(2.5 − 8.246211) = 88.507577 and 200 − 16.492423 = 183.507577
  //   A = 200·300/2 − 190·272.015155/2 = 30 000 − 25 841.440 = 4158.560
  //   top plate 10 deep from 100 to 105: 1025 at 10(100 + 210)/(3·205) = 5.040650;
  //   webs 8.246211 × 190 at 105: z_s = (1025·5.040650 + 3133.560·105)/4158.560 = 80.362066
  //   I_y = 8539.97 + 1025·75.321416² + 2(8.246211·190³/12 + 1566.780·24.637934²)
  //       = 17 152 640.51
  //   I_z = 200·300·(100² + 200²)/48 − 190·272.015155·(88.507577² + 183.507577²)/48
  //       = 62 500 000 − 44 693 440.02 = 17 806 559.98
  //   A_vz = 2·8·190 = 3040, U = 300 + 2·200/cos γ = 712.311
  ProfileRecord trap = Parametric(PROFILE_TRAPEZ);
  trap.h = 200, trap.b_fo = 100, trap.b_fu = 200, trap.t_w = 8, trap.t_fo = 10;
  // The same trapezoid standing on its narrow side (top 200, foot 100): the
  //   inner trapezoid runs from 200 + 2(−2.5 − 8.246211) = 178.507577 to 83.507577
  //   A = 30 000 − 190·262.015155/2 = 5108.560
  //   top plate 10 deep from 200 to 195: 1975 at 10(200 + 390)/(3·395) = 4.978903;
  //   z_s = (1975·4.978903 + 3133.560·105)/5108.560 = 66.331245
  //   I_y = 16 457.45 + 1975·61.352342² + 2(8.246211·190³/12 + 1566.780·38.668755²)
  //       = 21 562 895.15
  //   I_z = 62 500 000 − 190·262.015155·(178.507577² + 83.507577²)/48 = 22 218 939.46
  ProfileRecord narrow_foot = trap;
  narrow_foot.b_fo = 200, narrow_foot.b_fu = 100;

  const Case cases[] = {
      {"welded L", angle, 1400, 62.857143, -12.142857, 1415238.10, 240238.10, -321428.57, 900,
       500, 280},
      {"welded Z", zed, 2320, 100, -40, 11837333.33, 434773.33, -1504800, 1440, 880, 560},
      {"welded U", channel, 3229.5, 100, -22.010102, 19270167.13, 1706094.55, 0, 1504.5, 1725,
       660},
      {"rolled T", tee, 2117.950, 28.780897, -50, 1959935.15, 898943.36, 0, 1199.450, 918.5,
       385.836},
      {"box with overhangs", box, 21200, 200, -175, 583626666.67, 294356666.67, 0, 7200, 14000,
       1500},
      {"trapezoid", trap, 4158.560, 80.362066, -100, 17152640.51, 17806559.98, 0, 3040,
       4158.560 - 3040, 712.311},
      {"trapezoid on its narrow side", narrow_foot, 5108.560, 66.331245, -50, 21562895.15,
       22218939.46, 0,
       3040, 5108.560 - 3040, 712.311},
  };
  for (Case c : cases) {
    ASSERT_EQ(Calc(&c.p), 0) << c.what;
    EXPECT_NEAR(c.p.A, c.A, 0.001) << c.what;
    EXPECT_NEAR(c.p.z_s, c.z_s, 1e-6) << c.what;
    EXPECT_NEAR(c.p.y_s, c.y_s, 1e-6) << c.what;
    EXPECT_NEAR(c.p.I_y, c.I_y, 0.01) << c.what;
    EXPECT_NEAR(c.p.I_z, c.I_z, 0.01) << c.what;
    EXPECT_NEAR(c.p.I_yz, c.I_yz, 0.01) << c.what;
    EXPECT_NEAR(c.p.A_vz, c.A_vz, 0.001) << c.what;
    EXPECT_NEAR(c.p.A_vy, c.A_vy, 0.001) << c.what;
    EXPECT_NEAR(c.p.U, c.U, 0.001) << c.what;
  }
}

// The principal angle of the model agrees with the closed forms' product
// moment: tan 2α = −2 I_yz/(I_y − I_z) = 642 857.14/1 175 000 for the
// welded L above, α = 14.342°; mirrored, the angle changes its sign and
// the centroid keeps its distance 12.142857 from the web's outer face.
TEST_F(SectionValues, ThinWalledValuesComeIntoTheProfilesFrame) {
  ProfileRecord p = Parametric(PROFILE_L);
  p.h = 100, p.b_fo = 50, p.t_w = p.t_fo = 10;
  ASSERT_EQ(Calc(&p), 0);
  EXPECT_NEAR(p.alpha, 14.342, 0.001);
  for (int mirror : {0, 1}) {
    ProfileRecord q = p;
    ASSERT_EQ(Calc_Profile_DWQB_Section_Values(&q, nullptr, nullptr, mirror, 0, nullptr), 0);
    EXPECT_NEAR(q.y_s, -12.142857, 1e-5) << mirror;
    EXPECT_NEAR(q.z_s, 62.857143, 1e-5) << mirror;
    EXPECT_NEAR(q.alpha, mirror ? -14.342 : 14.342, 0.001) << mirror;
  }
}

TEST_F(SectionValues, AFailingThinWalledCalculationGivesItsStatusAndNoValues) {
  ProfileRecord p = Rhs_140_80();
  p.t_w = 0;  // a wall without thickness, past the input checks
  p.A = p.I_T = p.I_y = p.W_pl_y = p.y_s = 5;
  EXPECT_EQ(Calc_Profile_DWQB_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr),
            DWQB_NO_THICKNESS);
  for (double v : {p.A, p.I_T, p.I_y, p.W_pl_y, p.y_s}) EXPECT_EQ(v, 0.0);
}

// Root radii larger than every plate: the thin-walled strips miss part of
// the material, and the I-like types take 1.3 times the model's I_T.
TEST_F(SectionValues, RolledIWithLargeRootsTakesMoreTorsion) {
  struct Case {
    double t_f, r, factor;
  } cases[] = {{15, 20, 1.3}, {17, 15, 1.0}};
  for (const Case& c : cases) {
    ProfileRecord p = Parametric(PROFILE_I);
    p.rolled = 1;
    p.h = 300, p.b_fo = p.b_fu = 150, p.t_w = 11, p.t_fo = p.t_fu = c.t_f, p.r = c.r;
    Build_Profile_DWQB_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    ASSERT_EQ(Calc_DWQB(), DWQB_OK);
    const double model = DWQB_Model.results.value[DWQB_R_IT] * 1e4;
    ASSERT_EQ(Calc(&p), 0);
    EXPECT_NEAR(p.I_T, c.factor * model, 1e-6 * model) << c.r;
  }
}

TEST_F(SectionValues, ThinWeldsAreRaisedToThreeMillimetresWithALine) {
  ProfileRecord p = Parametric(PROFILE_I);
  p.h = 300, p.b_fo = p.b_fu = 150, p.t_w = 10, p.t_fo = p.t_fu = 15;
  p.a_o = 2.0, p.a_u = 0.0;
  int result = -1;
  const std::string printed =
      Printed([&](OLIFile* f) { result = Calc_Profile_Section_Values(&p, f, 0, ""); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(printed,
            Lines_Of("wirksame Nahtdicke a\xCE\\o\xCEr < 3.0 mm, wird auf a\xCE\\o\xCEr = 3.0 mm "
                     "gesetzt.\n"));
  EXPECT_EQ(p.a_o, 3.0);
  EXPECT_EQ(p.a_u, 0.0) << "no weld stays no weld";
  EXPECT_EQ(p.symmetric, 0);

  // The bottom weld's line has no full stop; the member prefix leads both.
  p.a_u = 1.5;
  EXPECT_EQ(Printed([&](OLIFile* f) { Calc_Profile_Section_Values(&p, f, 0, "Gurt: "); }),
            Lines_Of("Gurt: wirksame Nahtdicke a\xCE\\u\xCEr < 3.0 mm, wird auf a\xCE\\u\xCEr = "
                     "3.0 mm gesetzt\n"));
  EXPECT_EQ(p.symmetric, 1);

  // Full-penetration welds of a T count as half the web: both throats 5.
  ProfileRecord t = Parametric(PROFILE_T);
  t.h = 150, t.b_fo = 150, t.t_w = 10, t.t_fo = 14, t.through_welded_o = 2, t.a_o = 1;
  ASSERT_EQ(Calc(&t), 0);
  EXPECT_EQ(t.a_o, 5.0);
  EXPECT_EQ(t.a_u, 5.0);
}

TEST_F(SectionValues, InputIsCheckedAndNormalisedByType) {
  struct Case {
    const char* what;
    void (*set)(ProfileRecord*);
    int result;
    void (*check)(const ProfileRecord*);
  };
  const Case cases[] = {
      {"I with a missing top flange thickness takes the bottom one",
       [](ProfileRecord* p) {
         p->type = PROFILE_I, p->h = 300, p->b_fo = p->b_fu = 150, p->t_w = 10, p->t_fu = 12;
       },
       0, [](const ProfileRecord* p) { EXPECT_EQ(p->t_fo, 12.0); }},
      {"I without flange thicknesses",
       [](ProfileRecord* p) { p->type = PROFILE_I, p->h = 300, p->b_fo = p->b_fu = 150, p->t_w = 10; },
       1, nullptr},
      {"I flanges narrower than the web are widened to it",
       [](ProfileRecord* p) {
         p->type = PROFILE_I, p->h = 300, p->b_fo = 5, p->b_fu = 150, p->t_w = 10,
         p->t_fo = p->t_fu = 12;
       },
       0, [](const ProfileRecord* p) { EXPECT_EQ(p->b_fo, 10.0); }},
      {"box whose flanges differ by 40 mm, 120 mm high",
       [](ProfileRecord* p) {
         p->type = PROFILE_BOX, p->h = 120, p->b_fo = 200, p->b_fu = 240, p->t_w = 8,
         p->t_fo = p->t_fu = 10;
       },
       0, nullptr},
      {"the same box 119.9 mm high",
       [](ProfileRecord* p) {
         p->type = PROFILE_BOX, p->h = 119.9, p->b_fo = 200, p->b_fu = 240, p->t_w = 8,
         p->t_fo = p->t_fu = 10;
       },
       1, nullptr},
      {"tube thicker than half its diameter",
       [](ProfileRecord* p) { p->type = PROFILE_CHS, p->h = 20, p->t_w = 10.5; }, 1, nullptr},
      {"round bar keeps only its diameter",
       [](ProfileRecord* p) { p->type = PROFILE_ROUND_BAR, p->h = 30, p->t_w = 4, p->r = 2; }, 0,
       [](const ProfileRecord* p) {
         EXPECT_EQ(p->t_w + p->r, 0.0);
         EXPECT_EQ(p->rolled, 1);
       }},
      {"RHS takes its top flange and weld for the bottom",
       [](ProfileRecord* p) {
         p->type = PROFILE_RHS, p->h = 200, p->b_fo = 100, p->t_w = p->t_fo = 6, p->b_fu = 7,
         p->a_o = 4;
       },
       0, [](const ProfileRecord* p) {
         EXPECT_EQ(p->b_fu, 100.0);
         EXPECT_EQ(p->a_u, 4.0);
       }},
      {"L whose leg is thinner than the other leg's thickness",
       [](ProfileRecord* p) { p->type = PROFILE_L, p->h = 100, p->b_fo = 8, p->t_w = 10, p->t_fo = 8; },
       1, nullptr},
      {"unknown type", [](ProfileRecord* p) { p->type = 18, p->h = 100, p->t_w = 10; }, 1, nullptr},
  };
  for (const Case& c : cases) {
    ProfileRecord p = Parametric(PROFILE_DEFAULT);
    c.set(&p);
    EXPECT_EQ(Calc(&p), c.result) << c.what;
    if (c.check) c.check(&p);
  }
  ProfileRecord none = Parametric(PROFILE_DEFAULT);
  none.A = 7;
  EXPECT_EQ(Calc(&none), 0);
  EXPECT_EQ(none.A, 7.0) << "type 0 derives nothing";
  EXPECT_EQ(Calc(nullptr), 0);
}

TEST_F(SectionValues, ABadProfileIsReportedInThePrintListAndAMessage) {
  ProfileRecord box = Parametric(PROFILE_BOX);
  box.h = 100, box.b_fo = 200, box.b_fu = 240, box.t_w = 8, box.t_fo = box.t_fu = 10;
  int result = -1;
  EXPECT_EQ(Printed([&](OLIFile* f) { result = Calc_Profile_Section_Values(&box, f, 1, "Gurt: "); }),
            Lines_Of("Gurt: Fehler bei der Querschnittsbeschreibung " + kFailed + "\n"));
  EXPECT_EQ(result, 1);
  ASSERT_EQ(Message_Lines.size(), 1u);
  EXPECT_EQ(Message_Lines[0], "Gurt: Fehler bei der Querschnittsbeschreibung");

  Message_Lines.clear();
  ProfileRecord named = Rhs_140_80();
  named.source = PROFILE_SOURCE_LIBRARY;
  std::snprintf(named.name, sizeof named.name, "%-39s", "R H");
  named.A = 7;
  EXPECT_EQ(Printed([&](OLIFile* f) { result = Calc_Profile_Section_Values(&named, f, 1, ""); }),
            Lines_Of("Fehler bei der Profilauswahl " + kFailed + "\n"));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(named.A, 7.0) << "no dimension was read";
  ASSERT_EQ(Message_Lines.size(), 1u);
  EXPECT_EQ(Message_Lines[0], "Fehler bei der Profilauswahl");
}

TEST_F(SectionValues, LibraryHollowSectionsAreColdFormedOnlyWhenTheirNameSaysSo) {
  struct Case {
    int source, type;
    const char* name;
    int input, hot;
  } cases[] = {
      {PROFILE_SOURCE_LIBRARY, PROFILE_RHS, "RHS 140x80x8 (k)", 1, 0},
      {PROFILE_SOURCE_LIBRARY, PROFILE_RHS, "RHS 140x80x8 (w)", 0, 1},
      {PROFILE_SOURCE_PARAMETRIC, PROFILE_RHS, "", 0, 0},
      {PROFILE_SOURCE_PARAMETRIC, PROFILE_RHS, "", 1, 1},
      // Other profiles keep the switch: only a hollow section is read for
      // it (it was cleared, so that a data file saved lost it).
      {PROFILE_SOURCE_PARAMETRIC, PROFILE_I, "", 1, 1},
  };
  for (const Case& c : cases) {
    ProfileRecord p = Rhs_140_80();
    p.source = c.source, p.type = c.type, p.hot_finished = c.input;
    p.b_fu = p.b_fo, p.t_fu = p.t_fo;
    std::snprintf(p.name, sizeof p.name, "%-39s", c.name);
    ASSERT_EQ(Calc(&p), 0) << c.name;
    EXPECT_EQ(p.hot_finished, c.hot) << c.name << " " << c.type;
  }
}

// A 100 × 50 × 10 L bolted through its short leg (two holes of 13 in 10):
// as an equal L 50 × 50 × 10 of A = 50·10 + 40·10 = 900, less 2·13·10.
TEST_F(SectionValues, NetAreaOfAnAngleConnectedByItsShortLeg) {
  ProfileRecord p = Parametric(PROFILE_L);
  p.h = 100, p.b_fo = 50, p.t_w = p.t_fo = 10;
  ASSERT_EQ(Calc(&p), 0);
  EXPECT_NEAR(Calc_Profile_Net_Area(&p, 1, 2, 13, 10), 900 - 260, 1e-9);
  EXPECT_NEAR(Calc_Profile_Net_Area(&p, 0, 2, 13, 10), 1400 - 260, 1e-9) << "the long leg";
  EXPECT_EQ(p.A, 1400.0) << "the profile itself is unchanged";
  ProfileRecord tube = Tube_88_9();
  ASSERT_EQ(Calc(&tube), 0);
  EXPECT_NEAR(Calc_Profile_Net_Area(&tube, 0, 1, 10, 5), 1317.898 - 50, 0.001);
  EXPECT_EQ(Calc_Profile_Net_Area(nullptr, 0, 1, 10, 5), 0.0);
}

// Trapezoid sides 1.0 and 2.0, height 3: A = 4.5, I = 27·(1 + 8 + 4)/(36·3)
// = 3.25, centroid 3·(1 + 4)/(3·3) = 1.6667 from side a, moment about the
// axis of symmetry 3·3·(1 + 4)/48 = 0.9375.  A side shorter than the other
// by the tolerance is a rectangle.
TEST_F(SectionValues, TrapezoidValues) {
  double A = 0, I = 0, e = 0, Is = 0;
  Calc_Trapezoid_Values(3, 1, 2, &A, &I, &e, &Is);
  EXPECT_DOUBLE_EQ(A, 4.5);
  EXPECT_DOUBLE_EQ(I, 3.25);
  EXPECT_NEAR(e, 5.0 / 3, 1e-12);
  EXPECT_DOUBLE_EQ(Is, 0.9375);
  Calc_Trapezoid_Values(3, 2, 2.0005, &A, &I, &e, nullptr);
  EXPECT_DOUBLE_EQ(A, 6.0);
  EXPECT_DOUBLE_EQ(I, 4.5);
  EXPECT_DOUBLE_EQ(e, 1.5);
  Calc_Trapezoid_Values(3, 2, 1, &A, &I, &e, &Is);
  EXPECT_EQ(A + I + e + Is, 0.0);
  EXPECT_DOUBLE_EQ(Calc_Trapezoid_Area(3, 1, 2), 4.5);
  EXPECT_DOUBLE_EQ(Calc_Trapezoid_Area(3, 2, 1), 6.0);
}
