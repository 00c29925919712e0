// Width-to-thickness classification of whole profiles: the parts each
// shape is made of (tubes with rounded corners, angles, Z sections, box
// girders with overhangs, channels, flat and round bars), α of the plastic
// distribution in classes 1 and 2, and the section's classes equal to those
// of its parts classified one by one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ct_class_fixture.h"
#include "stahl_ec3/kept_answers.h"
#include "stahl_ec3/profil_stress.h"
#include "testutil.h"

// The tests in the namespace of their fixture: the test programs compile
// their files together, in batches.
namespace ct_class {

// A tube with rounded corners measures its walls as c = b − 3t (EN 1993-1-1
// Table 5.2), not as their flat width b − 2t − 2r2, which is less for an
// inner radius of t/2 and more; a smaller inner radius keeps the flat
// width.  SHS 150 × 150 × 4 of S355 in compression (300 kN), ε = 0.813616,
// 42ε = 34.1719, the class-3 limit without the stress level's increase:
//   cold-formed r 8, r2 4 and hot-finished r 6, r2 4: c = 150 − 12 = 138,
//   c/t = 34.50 > 34.17: class 4, U = 34.50/34.1719 = 1.009602 (the flat
//   width 134 gave 33.50: class 3)
//   r 3, r2 1: the flat width 150 − 8 − 2 = 140 > 138: c/t = 35.00, U =
//   1.024233
TEST_F(CtClass, ATubeWithRoundedCornersMeasuresItsWallsAsTheWidthLessThreeThicknesses) {
  const struct Case {
    double r, r2, c, U;
  } cases[] = {{8, 4, 138, 1.009602}, {6, 4, 138, 1.009602}, {3, 1, 140, 1.024233}};
  for (const Case& c : cases) {
    ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S355);
    p.rolled = 1, p.r = c.r, p.r2 = c.r2;
    p.h = p.b_fo = p.b_fu = 150, p.t_w = p.t_fo = p.t_fu = 4;
    p = Computed(p);
    EXPECT_NEAR(p.c_f, c.c, 1e-9) << c.r;
    EXPECT_NEAR(p.c_fu, c.c, 1e-9) << c.r;
    EXPECT_NEAR(p.d_w, c.c, 1e-9) << c.r;
    double u = -1;
    EXPECT_EQ(Classify_Section_ct(&p, 300e3, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 3, &u, nullptr, 0, nullptr), 4)
        << c.r;
    EXPECT_NEAR(u, c.U, 1e-6) << c.r;
  }
}

TEST_F(CtClass, AngleInCompressionBeyondClass2MeetsBothAngleConditions) {
  // S235, N = 100 kN, welded legs of 10 mm: leg c/t = (b − t)/t.
  struct Case {
    double h, b;
    int leg_2, leg_1, section;
  } cases[] = {
      // 120 × 120: legs 11 → class 3; condition 1: 12 ≤ 15, condition 2: 12 > 11.5
      {120, 120, 3, 4, 4},
      // 120 × 100: legs 11 and 9; condition 1: 12 ≤ 15, condition 2: 11 ≤ 11.5
      {120, 100, 3, 3, 3},
      // 100 × 100: legs 9 on 9ε, which they keep: class 1, the conditions
      // are not asked; 101 × 101: legs 9.1 > 9ε, class 2
      {100, 100, 1, 1, 1},
      {101, 101, 2, 2, 2},
  };
  for (const Case& c : cases) {
    ProfileRecord p = Parametric(PROFILE_L);
    p.h = c.h, p.t_w = 10, p.b_fo = c.b, p.t_fo = 10;
    p.d_w = c.h - 10, p.c_f = c.b - 10, p.A = 10 * (c.h + c.b - 10);
    int top = -1, web = -1;
    EXPECT_EQ(Classify_Section_ct(&p, 100000, 0, 0, 1.0, 1, 0, &top, nullptr, &web, 0, nullptr,
                                  nullptr, 0, nullptr),
              c.section)
        << c.h << " x " << c.b;
    EXPECT_EQ(top, c.leg_2) << c.h << " x " << c.b;
    EXPECT_EQ(web, c.leg_1) << c.h << " x " << c.b;
  }
}

TEST_F(CtClass, SectionsWithoutLoadsOrClassificationAndSpecialPlates) {
  int top = 7, bottom = 7, web = 7;
  double u = 7;
  // Tension alone: nothing classified, nothing printed.
  const ProfileRecord i = Rolled_I_300();
  EXPECT_EQ(Printed([&](OLIFile* f) {
              EXPECT_EQ(Classify_Section_ct(&i, -100000, 0, 0, 1.0, 0, 0, &top, &bottom, &web, 3,
                                            &u, f, 2, nullptr),
                        0);
            }),
            "");
  EXPECT_EQ(top + bottom + web, 0);
  EXPECT_EQ(u, 0.0);
  // No profile type: -1, the outputs stay.
  top = 7;
  const ProfileRecord none = Parametric(PROFILE_DEFAULT);
  EXPECT_EQ(Classify_Section_ct(&none, 1000, 0, 0, 1.0, 0, 0, &top, nullptr, nullptr, 0, nullptr,
                                nullptr, 0, nullptr),
            -1);
  EXPECT_EQ(top, 7);
  // Trapezoids and imported sections are not classified.
  ProfileRecord trapez = Parametric(PROFILE_TRAPEZ);
  EXPECT_EQ(Classify_Section_ct(&trapez, 1000, 0, 0, 1.0, 0, 0, &top, nullptr, nullptr, 0, nullptr,
                                nullptr, 0, nullptr),
            0);
  EXPECT_EQ(top, 0);
  ProfileRecord imported = Rolled_I_300();
  imported.source = PROFILE_SOURCE_IMPORTED;
  EXPECT_EQ(Classify_Section_ct(&imported, 1000, 0, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0,
                                nullptr, nullptr, 0, nullptr),
            0);
  // A flat bar is an internal part over its full height: 100/10 ≤ 33.
  ProfileRecord flat = Parametric(PROFILE_FLAT);
  flat.h = 100, flat.t_w = 10, flat.A = 1000;
  EXPECT_EQ(Classify_Section_ct(&flat, 1000, 0, 0, 1.0, 0, 0, nullptr, nullptr, &web, 0, nullptr,
                                nullptr, 0, nullptr),
            1);
  // A round bar is class 1 whatever it carries.
  ProfileRecord bar = Parametric(PROFILE_ROUND_BAR);
  bar.h = 50;
  EXPECT_EQ(Printed([&](OLIFile* f) {
              EXPECT_EQ(Classify_Section_ct(&bar, 1000, 0, 0, 1.0, 0, 0, nullptr, nullptr, &web, 0,
                                            nullptr, f, 2, nullptr),
                        1);
            }),
            Lines_Of("Querschnittsklasse (" + kEps + " = 1.00): Q-Klasse 1\n"));
  EXPECT_EQ(web, 1);
}

TEST_F(CtClass, ZSectionIsAlwaysInUniformCompression) {
  // Z 200 × 200 × 10: flange c/t (200 − 10)/2/10 = 9.5 ≤ 10 (outstand,
  // class 2), web c/t 180/10 = 18 ≤ 33.
  ProfileRecord z = Parametric(PROFILE_Z);
  z.h = 200, z.t_w = 10, z.b_fo = 200, z.t_fo = 10, z.c_f = 95, z.d_w = 180;
  int top = 0, web = 0;
  // A moment alone, which would leave half of each plate in tension.
  EXPECT_EQ(Classify_Section_ct(&z, 0, 10e6, 0, 1.0, 0, 0, &top, nullptr, &web, 0, nullptr, nullptr,
                                0, nullptr),
            2);
  EXPECT_EQ(top, 2);
  EXPECT_EQ(web, 1);
}

TEST_F(CtClass, BoxGirderOverhangsJoinTheirFlangesClass) {
  // Box, S235, N = 1 MN: flanges c/t 280/10 = 28 ≤ 33 (class 1), webs
  // 280/10; top overhang 95/10 = 9.5 > 9 (class 2) raises the top slot.
  ProfileRecord box = Parametric(PROFILE_BOX);
  box.h = 300, box.t_w = box.t_fo = box.t_fu = 10, box.b_fo = box.b_fu = 300;
  box.overhang_o = 95, box.overhang_u = 0;
  box.c_f = box.c_fu = 280, box.d_w = 280, box.A = 2 * 2800 + 10 * 490 + 3000;
  int top = 0, bottom = 0, web = 0;
  EXPECT_EQ(Classify_Section_ct(&box, 1e6, 0, 0, 1.0, 0, 0, &top, &bottom, &web, 0, nullptr, nullptr,
                                0, nullptr),
            2);
  EXPECT_EQ(top, 2);
  EXPECT_EQ(bottom, 1);
  EXPECT_EQ(web, 1);
}

TEST_F(CtClass, ChannelFlangesAreMeasuredAgainstTheirOwnThickness) {
  // Welded C 200 × 100 with a 15 mm web and 8 mm flanges, N = 100 kN:
  // c = 100 − 15 = 85, c/t_f = 10.625 > 10 ε: class 3 (against the web's
  // 15 mm it would read 5.67 and class 1); web c/t (200 − 16)/15 = 12.3.
  ProfileRecord c = Parametric(PROFILE_C);
  c.h = 200, c.t_w = 15, c.b_fo = 100, c.t_fo = 8;
  c.c_f = 85, c.d_w = 184, c.A = 2 * 800 + 184 * 15, c.z_s = 100;
  int top = 0, web = 0;
  EXPECT_EQ(Classify_Section_ct(&c, 100000, 0, 0, 1.0, 1, 0, &top, nullptr, &web, 0, nullptr, nullptr,
                                0, nullptr),
            3);
  EXPECT_EQ(top, 3);
  EXPECT_EQ(web, 1);
}

// The compressed flange of a channel is classified, whichever flange the
// moment compresses.  Welded channel 200 × 100 × 6 × 6, S355 (ε = (235/
// 355)^0.5 = 0.813617): flange c/t = (100 − 6)/6 = 15.667, web c/t 188/6;
// I_y = 2·(100·6³/12 + 600·97²) + 6·188³/12 = 14 616 736 mm⁴.  My = ±30 kNm
// compresses one flange uniformly, the most at its outer face z = ±100:
// σ_com = 30·10⁶·100/I_y = 205.2442 N/mm², F = 355/205.2442 = 1.729647, the
// class-3 limit 14·F^0.5 = 14·1.315160 = 18.412247 (EN 1993-1-1 5.5.2(9))
// against R = 15.666667/0.813617 = 19.255591: class 4, U = 19.255591/
// 18.412247 = 1.045803.
TEST_F(CtClass, TheCompressedFlangeOfAChannelIsClassifiedWhicheverTheSign) {
  ProfileRecord c = Parametric(PROFILE_U, GRADE_S355);
  c.h = 200, c.b_fo = c.b_fu = 100, c.t_w = c.t_fo = c.t_fu = 6;
  c.c_f = 94, c.d_w = 188, c.A = 2328, c.z_s = 100, c.y_s = -63384.0 / 2328;
  c.I_y = 14616736, c.I_z = 2288000;
  for (double My : {30e6, -30e6}) {
    SCOPED_TRACE(My);
    int top = -1, web = -1;
    double u = 0;
    const std::string printed = Printed([&](OLIFile* f) {
      EXPECT_EQ(Classify_Section_ct(&c, 0, My, 0, 1.0, 0, 0, &top, nullptr, &web, 3, &u, f, 2, nullptr), 4);
    });
    EXPECT_EQ(top, 4);
    EXPECT_EQ(web, 1);
    EXPECT_NEAR(u, 1.045803, 1e-6);
    EXPECT_NE(printed.find(" Flansche\n   Q-Klasse 4 f\x81r"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("auf Zug"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Gesamt: Q-Klasse 4,  c/t-Ausnutzung U\xCE\\c/t\xCEr = 1.046  >  1  " + kNotOk + "\xCEr\n"),
              std::string::npos)
        << printed;
  }
}

// A section of several parts ends its account with the total, also when
// its flanges are in tension.  Welded channel 200 × 100 × 10 × 10 (A =
// 3800, e = 28.684211 from the back, I_z = 3 600 087.7), S235, N = 300 kN
// tension with Mz = 14 kNm compressing the web's back: σ_N = +78.947368,
// k_y = 14·10⁶/I_z = 3.888794; the flanges' roots (y = 18.684211) +6.288
// and tips in tension, the web's back −32.600: its class alone (c/t 18 in
// uniform compression, class 1).
TEST_F(CtClass, AChannelWhoseFlangesAreInTensionEndsWithItsTotal) {
  ProfileRecord c = Parametric(PROFILE_U);
  c.h = 200, c.b_fo = c.b_fu = 100, c.t_w = c.t_fo = c.t_fu = 10;
  c.c_f = 90, c.d_w = 180, c.A = 3800, c.z_s = 100, c.y_s = -109000.0 / 3800;
  c.I_y = 22926666.666666668, c.I_z = 3600087.7192982454;
  const std::string printed = Printed([&](OLIFile* f) {
    EXPECT_EQ(Classify_Section_ct(&c, -300e3, 0, -14e6, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, f, 2,
                                  nullptr),
              1);
  });
  EXPECT_EQ(printed, Lines_Of("Querschnittsklasse (" + kEps + " = 1.00)\n"
                              "Flansche\n  auf Zug beansprucht, keine c/t-Grenze\n"
                              "Steg\n  Q-Klasse 1 f\x81r \xBA = 1.000,  c/t = 18.00 (beidseitig gest\x81tzt) < 33.00" +
                              kDot + kEps + " = 33.00\n"
                              "Gesamt: Q-Klasse 1\n"));
}

// A channel bent about the axis parallel to its web: its flanges are
// outstands stressed from the root to the tip, kσ of EN 1993-1-5 Table 4.2
// by the end that is the more compressed.  The welded channel 200 × 100 ×
// 10 × 10 (above), S235, flange c/t = 90/10, R = 9/ε = 9.0000:
//   N = 200 kN, Mz compressing the tips by 10 kNm: tip −250.7262, root
//     −0.7323 N/mm²: ψ = 0.0029206, kσ = 0.57 − 0.21ψ + 0.07ψ² = 0.569387,
//     no raise (f_y/σ = 0.937): U = 9/(21·0.569387^0.5) = 9/15.846129 = 0.567962;
//   N = 400 kN, Mz compressing the web's back by 5 kNm: σ_N = −105.2632,
//     k_y = 1.388855; tip −6.2159, root −131.2128: the root the more
//     compressed, ψ = 0.0473724, kσ = 0.578/(ψ + 0.34) = 1.492104, F =
//     235/131.2128 = 1.790984: U = 9/(21·1.492104^0.5·1.790984^0.5) =
//     9/34.329279 = 0.262167.
TEST_F(CtClass, AChannelsFlangesUnderAMomentAboutZAreOutstandsFromRootToTip) {
  ProfileRecord c = Parametric(PROFILE_U);
  c.h = 200, c.b_fo = c.b_fu = 100, c.t_w = c.t_fo = c.t_fu = 10;
  c.c_f = 90, c.d_w = 180, c.A = 3800, c.z_s = 100, c.y_s = -109000.0 / 3800;
  c.I_y = 22926666.666666668, c.I_z = 3600087.7192982454;
  const struct {
    double N, Mz;
    const char* u;
  } cases[] = {{200e3, 10e6, "= 0.568\n"}, {400e3, -5e6, "= 0.262\n"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.Mz);
    const std::string printed = Printed([&](OLIFile* f) {
      Classify_Section_ct(&c, k.N, 0, k.Mz, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, nullptr, f, 1, nullptr);
    });
    const size_t flange = printed.find(" Flansche: Q-Klasse ");
    const size_t web = printed.find(" Steg: ");
    ASSERT_NE(flange, std::string::npos) << printed;
    ASSERT_NE(web, std::string::npos) << printed;
    EXPECT_NE(printed.substr(flange, web - flange).find(k.u), std::string::npos) << printed;
  }
}

// Classes 1 and 2 take α of the plastic distribution, class 3 keeps ψ.
//   I 300, N 500 kN, My 100 kNm: web α = 0.943262 (see the part stresses),
//     c/t 24: class 1 396/(13α − 1) = 396/11.262411 = 35.161210, U = 0.682570;
//     class 2 456/11.262411 = 40.488665, U = 0.592758.  (The elastic α of
//     the web, ends at −178.84 and +43.58 N/mm², is 0.80407: 41.89, U 0.573.)
//     The compressed bottom flange 3.667/9 = 0.407 does not govern.
//   RHS 200 × 100 × 8, N 300 kN, My 50 kNm: web α = 0.716813, c/t 23:
//     class 1 396/8.318571 = 47.604331, U = 0.483149; flange 10.5/33 = 0.318.
TEST_F(CtClass, Classes1And2TakeAlphaOfThePlasticDistribution) {
  const ProfileRecord rhs = Rhs_200_100_8();
  const struct Case {
    const char* what;
    ProfileRecord p;
    double N, My;
    int requested;
    double u;
  } cases[] = {
      {"I, class 1", Rolled_I_300(), 500e3, 100e6, 1, 0.682570},
      {"I, class 2", Rolled_I_300(), 500e3, 100e6, 2, 0.592758},
      {"RHS, class 1", rhs, 300e3, 50e6, 1, 0.483149},
  };
  for (const Case& c : cases) {
    double u = -1;
    Classify_Section_ct(&c.p, c.N, c.My, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, c.requested, &u,
                        nullptr, 0, nullptr);
    EXPECT_NEAR(u, c.u, 1e-6) << c.what;
  }
}

// Parts of one section with the same inputs are classified once; a part
// whose thickness or stress differs from the one before keeps its own class.
//   Square RHS 150 × 150 × 6, S355, N = 300 kN, no extension: every part
//     c/t = 132/6 = 22, ε = (235/355)^0.5 = 0.8136165, R = 27.039766 ≤ 33:
//     class 1; against class 3: U = 27.039766/42 = 0.643804.
//   Box 300 × 300, webs and top flange 10, bottom flange 6, S235, N = 1 MN:
//     top and webs c/t 280/10 = 28 (class 1), bottom 280/6 = 46.67 > 42:
//     class 4; U = 46.67/42 = 1.111111.
//   RHS 200 × 100 × 8 under My = 50 kNm alone (compressing the lower
//     fibres): the bottom flange (c/t 10.5) is class 1, the top one in
//     tension has no class.
//   Rolled I 300 (A 7393.1, I_y 107.9e6) with flange outstands c/t
//     213/15 = 14.2, N = 1.8 MN, My = 20 kNm, γ_M0 1.0: σ_N = 243.470,
//     ±20e6·142.5/107.9e6 = ±26.413 at the flanges' mid-planes; N beyond
//     A·fy leaves every plate wholly compressed in the plastic distribution
//     too, so both flanges differ only in their stress: top σ = 217.057,
//     F = (235/217.057)^0.5 = 1.04050, 14.2 ≤ 14·F = 14.567: class 3;
//     bottom σ = 269.884 > fy: no extension, 14.2 > 14: class 4.  Web c/t
//     24 ≤ 33: class 1.
TEST_F(CtClass, PartsWithTheSameInputsShareTheirClassAndOthersKeepTheirOwn) {
  ProfileRecord square = Parametric(PROFILE_RHS, GRADE_S355);
  square.h = square.b_fo = square.b_fu = 150, square.t_w = square.t_fo = square.t_fu = 6;
  square.c_f = square.c_fu = square.d_w = 132, square.A = 3456, square.z_s = 75;
  ProfileRecord box = Parametric(PROFILE_BOX);
  box.h = 300, box.b_fo = box.b_fu = 300, box.t_w = box.t_fo = 10, box.t_fu = 6;
  box.c_f = box.c_fu = box.d_w = 280, box.A = 2 * 2800 + 2 * 10 * 284, box.z_s = 150;
  ProfileRecord stressed = Rolled_I_300();
  stressed.c_f = stressed.c_fu = 213;
  const struct Case {
    const char* what;
    ProfileRecord p;
    double N, My;
    int no_reduction;
    int cls, top, bottom, web;
    double u;
  } cases[] = {
      {"square RHS in compression", square, 300e3, 0, 1, 1, 1, 1, 1, 0.643804},
      {"box with a thinner bottom flange", box, 1e6, 0, 1, 4, 1, 4, 1, 1.111111},
      {"RHS in bending", Rhs_200_100_8(), 0, 50e6, 1, 1, 0, 1, 1, -1},
      {"I flanges under different stresses", stressed, 1.8e6, 20e6, 0, 4, 3, 4, 1, -1},
  };
  for (const Case& c : cases) {
    int top = -1, bottom = -1, web = -1;
    double u = -1;
    EXPECT_EQ(Classify_Section_ct(&c.p, c.N, c.My, 0, 1.0, c.no_reduction, 0, &top, &bottom, &web,
                                  3, &u, nullptr, 0, nullptr),
              c.cls)
        << c.what;
    EXPECT_EQ(top, c.top) << c.what;
    EXPECT_EQ(bottom, c.bottom) << c.what;
    EXPECT_EQ(web, c.web) << c.what;
    if (c.u >= 0) {
      EXPECT_NEAR(u, c.u, 1e-6) << c.what;
    }
  }
}

// The section's classes and utilisation equal those of its parts classified
// one by one with the stresses and compressed fractions of the section, over
// a range of forces that leaves flanges alike and unlike (same α with
// different stresses, same stress with different α).  The class of the
// plastic resistance takes every part with its plastic α; the other leaves
// a part the elastic distribution does not compress unclassified.
TEST_F(CtClass, SectionClassesEqualThoseOfItsPartsClassifiedOneByOne) {
  const struct Shape {
    const char* what;
    ProfileRecord p;
    int kind_flange;
  } shapes[] = {{"RHS", Rhs_200_100_8(), CT_PART_INTERNAL},
                {"I", Rolled_I_300(GRADE_S355), CT_PART_OUTSTAND}};
  const double gamma = 1.1;
  for (const Shape& s : shapes) {
    const ProfileRecord& p = s.p;
    for (double N : {-400e3, 0.0, 150e3, 600e3, 1500e3})
      for (double My : {0.0, 20e6, -60e6})
        for (double Mz : {0.0, 5e6}) {
          if (N <= 0.01 && My == 0 && Mz == 0) continue;  // unloaded: nothing classified
          double a[3] = {}, sg[3] = {}, a12[3] = {};
          Calc_Part_Stress_Ratios(&p, &a[0], &a[1], N, My, Mz, &a[2], &sg[0], &sg[1], &sg[2],
                                  nullptr);
          if (!Calc_Part_Plastic_Ratios(&p, p.material.fy / gamma, N, My, Mz, &a12[0], &a12[1],
                                        &a12[2]))
            for (int i = 0; i < 3; ++i) a12[i] = a[i];
          const double c_t[3] = {p.c_f / p.t_fo, p.c_fu / p.t_fu, p.d_w / p.t_w};
          const int kinds[3] = {s.kind_flange, s.kind_flange, CT_PART_INTERNAL};
          for (int plastic : {0, 1})
            for (int requested : {2, 3}) {
              int part[3];
              double u_max = 0;
              for (int i = 0; i < 3; ++i) {
                double u = 0;
                const double alpha_12 = plastic || std::fabs(a[i]) >= 0.01 ? a12[i] : 0.0;
                part[i] = Classify_Part_ct_Plastic(&p.material, kinds[i], p.rolled, c_t[i], a[i], alpha_12, sg[i],
                                                   gamma, requested, &u, nullptr, 0, nullptr);
                if (u > u_max) u_max = u;
              }
              int top = -1, bottom = -1, web = -1;
              double u = -1;
              (plastic ? Classify_Section_ct_Plastic_Resistance : Classify_Section_ct)(
                  &p, N, My, Mz, gamma, 0, 0, &top, &bottom, &web, requested, &u, nullptr, 0, nullptr);
              const std::string at = std::string(s.what) + " N " + std::to_string(N) + " My " + std::to_string(My) +
                                     " Mz " + std::to_string(Mz) + (plastic ? ", plastic" : "") + ", against " +
                                     std::to_string(requested);
              EXPECT_EQ(top, part[0]) << at;
              EXPECT_EQ(bottom, part[1]) << at;
              EXPECT_EQ(web, part[2]) << at;
              EXPECT_EQ(u, u_max) << at;
            }
        }
  }
}


// A solid flat bar has no supported edge: it is classified with the limits
// of an internal part (c = h), and its line says so instead of calling it
// supported on both edges.  Flat 100 × 10, S235, N = 40 kN, My = 1 kNm,
// no raise of the class-3 limit: σ_N = 40 000/1000 = 40, σ_M = 10⁶/(10·100²/6)
// = 60 N/mm²: ψ = (40 − 60)/(40 + 60) = −0.2; plastic α = (1 + 40 000/
// (1000·235))/2 = 0.585106, class 1 up to 396/(13α − 1) = 396/6.606383 =
// 59.942 (α prints 0.5851: 396/(13·0.585 − 1) = 59.955 would not give
// 59.94); against class 3 42/(0.67 + 0.33ψ) = 42/0.604 = 69.536, U =
// 10/69.536 = 0.144.
TEST_F(CtClass, AFlatBarHasNoSupportedEdgeAndSaysWhichLimitsItTakes) {
  ProfileRecord p = Parametric(PROFILE_FLAT);
  p.h = 100, p.t_w = 10;
  p = Computed(p);
  double u = 0;
  const std::string printed = Printed([&](OLIFile* f) {
    EXPECT_EQ(Classify_Section_ct(&p, 40e3, 1e6, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 3, &u, f, 2, ""), 1);
  });
  EXPECT_NEAR(u, 10 / (42 / 0.604), 1e-6);
  EXPECT_EQ(printed, Lines_Of("Querschnittsklasse (" + kEps + " = 1.00),  c/t-Ausnutzung bzgl. Q-Klasse 3\n"
                              "Q-Klasse 1 f\x81r \xBA = 0.5851,  c/t = 10.00 (Flachstahl: Grenzen des beidseitig "
                              "gest\x81tzten Teils, " + kPsi + " = -0.20) < 59.94" + kDot + kEps + " = 59.94\n"
                              "  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 10.00/69.54 = 0.144,  max c/t = 69.54" +
                              kDot + kEps + " = 69.54\n"))
      << printed;
}

// A section in axial compression alone is classified once for every such
// compression where no force can change its class: the stress σ_com enters
// only the class-3 limit and the utilisation against class 3 (EN 1993-1-1
// 5.5.2(9)).  Each classification below takes the class its own inputs
// give, in an order that would show a class carried over from the one
// before: one record, changed in place between the steps; γ_M0 = 1.0,
// utilisation against class 2.  S355: ε = (235/355)^0.5 = 0.813617,
// 33ε = 26.8493, 38ε = 30.9174, 42ε = 34.1719.
//   SHS 150 × 150 × 6, c = 132 (A 3456): c/t = 22 ≤ 33ε: class 1 under any
//     compression it is classified by, U = 22/30.9174 = 0.711573; under
//     0.05 N no plate counts as compressed: class 0, U 0.
//   the same record made 150 × 150 × 4, c = 138 (A = 150² − 142² = 2336):
//     c/t = 34.5 > 42ε; under 900 kN σ = 385.27 > f_y: no extension, class
//     4; under 300 kN σ = 128.425, F = 355/128.425 = 2.76427, the limit
//     34.1719·2.76427^0.5 = 56.814: class 3.  U = 34.5/30.9174 = 1.115876.
//   the record made t = 6, c = 159 (c/t 26.5) of E = 200 000: ε =
//     (235/355·200000/210000)^0.5 = 0.794008, 33ε = 26.2023 < 26.5 ≤ 38ε =
//     30.1723: class 2, U = 26.5/30.1723 = 0.878288; with ε without its
//     modulus (E 210 000) 26.5 ≤ 26.8493: class 1, U = 26.5/30.9174 =
//     0.857122.
TEST_F(CtClass, ASectionInAxialCompressionTakesTheClassOfItsOwnInputsWhateverWasClassifiedBefore) {
  ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S355);
  p.h = p.b_fo = p.b_fu = 150, p.z_s = 75;
  auto walls = [&p](double t, double c, double A, double E) {
    p.t_w = p.t_fo = p.t_fu = t;
    p.c_f = p.c_fu = p.d_w = c;
    p.A = A;
    p.material.E = E;
  };
  const struct Step {
    double t, c, A, E, N;
    int eps_without_E, cls;
    double u;
  } steps[] = {
      {6, 132, 3456, 210000, 300e3, 0, 1, 0.711573},
      {6, 132, 3456, 210000, 1e3, 0, 1, 0.711573},
      {6, 132, 3456, 210000, 0.05, 0, 0, 0.0},
      {6, 132, 3456, 210000, 300e3, 0, 1, 0.711573},
      {4, 138, 2336, 210000, 900e3, 0, 4, 1.115876},
      {4, 138, 2336, 210000, 300e3, 0, 3, 1.115876},
      {4, 138, 2336, 210000, 900e3, 0, 4, 1.115876},
      {6, 159, 3456, 200000, 300e3, 0, 2, 0.878288},
      {6, 159, 3456, 200000, 300e3, 1, 1, 0.857122},
      {6, 159, 3456, 200000, 300e3, 0, 2, 0.878288},
  };
  int step = 0;
  for (const Step& s : steps) {
    ++step;
    walls(s.t, s.c, s.A, s.E);
    int top = -1, bottom = -1, web = -1;
    double u = -1;
    EXPECT_EQ(Classify_Section_ct(&p, s.N, 0, 0, 1.0, 0, s.eps_without_E, &top, &bottom, &web, 2, &u, nullptr, 0,
                                  nullptr),
              s.cls)
        << "step " << step;
    EXPECT_EQ(top, s.cls) << "step " << step;
    EXPECT_EQ(bottom, s.cls) << "step " << step;
    EXPECT_EQ(web, s.cls) << "step " << step;
    EXPECT_NEAR(u, s.u, 1e-6) << "step " << step;
  }
}

// A section classified again under an axial compression alone takes the
// classes kept of it in every build, the path the optimised program runs;
// the debug builds classify it anew beside the kept answer and hold the two
// to each other (a difference stops them), which they count.  A tube of
// one part takes no part's result of another.  S355, γ_M0 = 1.0,
// utilisation against class 2: ε² = 235/355 = 0.661972, 50ε² = 33.0986,
// 70ε² = 46.3380.
//   CHS 168.3 × 5: d/t = 33.66, class 2 under any compression, U =
//     33.66/46.3380 = 0.726401;
//   CHS 168.3 × 6.3: d/t = 26.7143 ≤ 50ε², class 1, U = 26.7143/46.3380 =
//     0.576509.
TEST_F(CtClass, ASectionClassifiedAgainInCompressionTakesItsKeptClassesInEveryBuild) {
  const struct Step {
    double t, N;
    bool kept;
    int cls;
    double u;
  } steps[] = {
      {5, 300e3, false, 2, 0.726401}, {5, 100e3, true, 2, 0.726401}, {6.3, 100e3, false, 1, 0.576509},
      {5, 200e3, true, 2, 0.726401},  {6.3, 1e3, true, 1, 0.576509},
  };
  Forget_Section_Class_Memos();
  int step = 0;
  for (const Step& s : steps) {
    ++step;
    ProfileRecord p = Parametric(PROFILE_CHS, GRADE_S355);
    p.h = p.b_fo = p.b_fu = 168.3, p.t_w = p.t_fo = p.t_fu = s.t;
    p.A = M_PI / 4 * (168.3 * 168.3 - (168.3 - 2 * s.t) * (168.3 - 2 * s.t));
    const int compared = Count_Compared_Kept_Answers();
    double u = -1;
    EXPECT_EQ(Classify_Section_ct(&p, s.N, 0, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 2, &u, nullptr, 0, nullptr),
              s.cls)
        << "step " << step;
    EXPECT_NEAR(u, s.u, 1e-6) << "step " << step;
    EXPECT_EQ(Count_Compared_Kept_Answers() - compared, Count_In_Debug_Builds(s.kept ? 1 : 0)) << "step " << step;
  }
}

// The utilisation a classification in axial compression answers is the one
// against the class it is asked for, and against class 3 it changes with
// the stress: each step below takes its own, whatever was classified before
// (the same record, γ_M0 = 1.0).  SHS 150 × 150 × 6 of S355, c = 132 (A =
// 3456), c/t = 22: class 1 under any compression; ε = (235/355)^0.5 =
// 0.813617, 33ε = 26.849345, 38ε = 30.917428, 42ε = 34.171894:
//   against class 2: U = 22/30.917428 = 0.711573,
//   against class 1: U = 22/26.849345 = 0.819387,
//   against none: U = 0,
//   against class 3 under 300 kN: σ = 300 000/3456 = 86.805556, F =
//     355/86.805556 = 4.0896, F^0.5 = 2.022276, max c/t = 34.171894·
//     2.022276 = 69.104998, U = 22/69.104998 = 0.318356;
//   under 1 kN: σ = 0.289352, F = 1226.88, F^0.5 = 35.026847, max c/t =
//     1196.933682, U = 22/1196.933682 = 0.018380.
TEST_F(CtClass, ASectionInAxialCompressionTakesTheUtilisationAgainstTheClassAskedForUnderItsOwnStress) {
  ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S355);
  p.h = p.b_fo = p.b_fu = 150, p.z_s = 75;
  p.t_w = p.t_fo = p.t_fu = 6;
  p.c_f = p.c_fu = p.d_w = 132;
  p.A = 3456;
  const struct Step {
    int requested;
    double N, u;
  } steps[] = {
      {2, 300e3, 0.711573}, {1, 300e3, 0.819387}, {0, 300e3, 0.0},      {3, 300e3, 0.318356},
      {3, 1e3, 0.018380},   {2, 1e3, 0.711573},   {1, 1e3, 0.819387},
  };
  int step = 0;
  for (const Step& s : steps) {
    ++step;
    double u = -1;
    EXPECT_EQ(Classify_Section_ct(&p, s.N, 0, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, s.requested, &u, nullptr, 0,
                                  nullptr),
              1)
        << "step " << step;
    EXPECT_NEAR(u, s.u, 1e-6) << "step " << step;
  }
}

// A section in tension with bending whose elastic stresses compress no
// fibre: the class of its plastic resistance takes the plates its plastic
// distribution compresses (class 1 or 2 by their plastic α, 3 beyond, no
// class-3 limit), the other class leaves them unclassified; pure tension
// has no class.  N tension and M, with γM0 = 1.0:
//   RHS 200.19 × 200.19 × 5 S235 (sharp corners), N 550.44 kN, My 29.12
//     kNm: A = 200.19² − 190.19² = 3903.80 mm²; compressed in the plastic
//     distribution (A − N/f_y)/2 = (3903.80 − 2342.30)/2 = 780.75 mm², a
//     depth of 780.75/200.19 = 3.90 mm of the flange (t = 5), beyond its
//     mid-plane: the flange wholly compressed (α = 1), the webs in tension.
//     c/t = 190.19/5 = 38.038 > 38ε = 38: class 3; against class 2
//     38.038/38 = 1.001000.
//   RHS 250 × 250 × 6.3 S355, N 1264.48 kN, My 86.38 kNm: A = 250² −
//     237.4² = 6141.24 mm², (6141.24 − 3561.915)/2 = 1289.66 mm², 5.16 mm
//     > 3.15: c/t = 237.4/6.3 = 37.683 > 38ε = 30.917 (and 42ε = 34.172):
//     class 3, 37.68254/30.91743 = 1.218812.
//   Welded I 300 × 300, web 10, flanges 15, welds a = 4, S355, N 2284.43
//     kN, My 259.46 kNm: A = 2·300·15 + 270·10 = 11700 mm², (11700 −
//     6435.01)/2 = 2632.49 mm², 8.77 mm > 7.5; flange c = (300 − 10)/2 −
//     √2·4 = 139.3431, c/t = 9.289543 > 10ε = 8.136165: class 3,
//     9.289543/8.136165 = 1.141760.
//   Channel 200 × 100, flanges 8, web 6, S235, no fillets, N 18.8 kN, Mz
//     0.1 kNm compressing the flange tips: A = 2·100·8 + 184·6 = 2704 mm²;
//     σ_N = 6.953 N/mm², at the tips σ_M = 10⁵·69.189/2 779 687 = 2.49
//     (centroid 30.811 mm from the web's back): all in tension.
//     Plastically (2704 − 18 800/235)/2 = 1312 mm² = 2·8·82 of the
//     flanges from their tips: α = 82/94 = 0.872340, 10/α = 11.463415 <
//     c/t = 94/8 = 11.75: class 3, 11.75/11.463415 = 1.025000.
//   Box girder 300 × 300, walls 10, both flanges standing out 150 beyond
//     the webs, S235, N 2068 kN, My 100 kNm: A = 2·600·10 + 2·280·10 =
//     17600 mm², I_y = 2·(600·10³/12 + 6000·145²) + 2·10·280³/12 =
//     288 986 667 mm⁴, σ_N = 117.50 > σ_M = 100·10⁶·150/I_y = 51.90: all in
//     tension.  Plastically (17600 − 8800)/2 = 4400 mm² compressed, 7.33 mm
//     of the 10 of the flange with its overhangs: the flange c/t = 280/10
//     = 28 ≤ 33, class 1; its overhangs 150/10 = 15 > 10, class 3 (beyond
//     14 as well, no class-3 limit): the slot of class 3, 15/10 = 1.5.
TEST_F(CtClass, ASectionInTensionWithBendingTakesForItsPlasticResistanceThePlatesItsPlasticDistributionCompresses) {
  ProfileRecord box200 = Parametric(PROFILE_RHS);
  box200.h = box200.b_fo = box200.b_fu = 200.19, box200.t_w = box200.t_fo = box200.t_fu = 5;
  ProfileRecord box250 = Parametric(PROFILE_RHS, GRADE_S355);
  box250.h = box250.b_fo = box250.b_fu = 250, box250.t_w = box250.t_fo = box250.t_fu = 6.3;
  ProfileRecord welded = Parametric(PROFILE_I, GRADE_S355);
  welded.h = welded.b_fo = welded.b_fu = 300, welded.t_w = 10, welded.t_fo = welded.t_fu = 15;
  welded.a_o = welded.a_u = 4;
  ProfileRecord channel = Parametric(PROFILE_C);
  channel.h = 200, channel.b_fo = 100, channel.t_fo = 8, channel.t_w = 6;
  ProfileRecord girder = Parametric(PROFILE_BOX);
  girder.h = 300, girder.t_w = girder.t_fo = girder.t_fu = 10, girder.b_fo = girder.b_fu = 300;
  girder.overhang_o = girder.overhang_u = 150;
  girder.c_f = girder.c_fu = girder.d_w = 280, girder.A = 17600, girder.z_s = 150;
  girder.I_y = 288986666.7, girder.I_z = 477786666.7;
  const struct Case {
    const char* what;
    ProfileRecord p;
    double N, My, Mz;
    int slot;  // 0 top (a channel's flanges), 1 bottom, 2 web
    double u;
  } cases[] = {
      {"RHS 200.19 x 5", Computed(box200), -550.44e3, 29.12e6, 0, 1, 1.001000},
      {"RHS 250 x 6.3", Computed(box250), -1264.48e3, 86.38e6, 0, 1, 1.218812},
      {"welded I", Computed(welded), -2284.43e3, 259.46e6, 0, 1, 1.141760},
      {"channel", Computed(channel), -18.8e3, 0, 0.1e6, 0, 1.025000},
      {"box girder", girder, -2068e3, 100e6, 0, 1, 1.5},
  };
  ASSERT_NEAR(cases[0].p.A, 3903.80, 1e-6);
  ASSERT_NEAR(cases[3].p.A, 2704, 1e-6);
  ASSERT_NEAR(cases[3].p.c_f, 94, 1e-9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int slots[3] = {-1, -1, -1};
    double u = -1;
    EXPECT_EQ(Classify_Section_ct_Plastic_Resistance(&c.p, c.N, c.My, c.Mz, 1.0, 0, 0, &slots[0], &slots[1], &slots[2],
                                                     2, &u, nullptr, 0, nullptr),
              3);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(slots[s], s == c.slot ? 3 : 0) << s;
    EXPECT_NEAR(u, c.u, 1e-6);
    // Against class 3 such a part has no limit.
    EXPECT_EQ(Classify_Section_ct_Plastic_Resistance(&c.p, c.N, c.My, c.Mz, 1.0, 0, 0, nullptr, nullptr, nullptr, 3,
                                                     &u, nullptr, 0, nullptr),
              3);
    EXPECT_EQ(u, 0.0);
    // The class of any other resistance, and pure tension, have none.
    for (int requested : {2, 3}) {
      EXPECT_EQ(Classify_Section_ct(&c.p, c.N, c.My, c.Mz, 1.0, 0, 0, &slots[0], &slots[1], &slots[2], requested, &u,
                                    nullptr, 0, nullptr),
                0);
      EXPECT_EQ(slots[0] + slots[1] + slots[2], 0);
      EXPECT_EQ(u, 0.0);
    }
    EXPECT_EQ(Classify_Section_ct_Plastic_Resistance(&c.p, c.N, 0, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 2, &u,
                                                     nullptr, 0, nullptr),
              0);
    EXPECT_EQ(u, 0.0);
  }
}

// A rolled I's flanges at 9 and 10ε and a hot-finished box's walls at 33,
// 38 and 42ε, in compression, keep the lower class, as Table 5.2 writes
// "≤"; ε of S235 is computed just below 1.  Compression of 100 kN with
// the class-3 limit taken without its raise (no_reduction 1).
//   Rolled I 300 × 150 with c_f/t_f set to 9 (c_f 135, t_f 15): flanges
//   class 1; 150/15 = 10: class 2; 150.15/15 = 10.01: class 3; the web
//   d_w/t_w = 240/10 = 24 < 33, class 1.
//   Rolled channel 200 × 100, web 15, flanges 8, c_f set to 72, 80 and
//   80.08: c/t = 9, 10 and 10.01: classes 1, 2 and 3; its web 184/15 =
//   12.27, class 1.
//   Hot-finished RHS (c = b − 3t), t = 5: b = 180 gives c/t = 33: class 1;
//   b = 205: 38, class 2; b = 225: 42, class 3; each 0.05 wider (c/t 0.01
//   more) the next class.
TEST_F(CtClass, RolledFlangesAndHotFinishedWallsOnALimitKeepTheLowerClass) {
  const struct Case {
    double c_f;
    int cls;
  } flanges[] = {{135, 1}, {150, 2}, {150.15, 3}};
  for (const Case& c : flanges) {
    ProfileRecord p = Rolled_I_300();
    p.c_f = p.c_fu = c.c_f;
    int top = -1;
    EXPECT_EQ(Classify_Section_ct(&p, 100e3, 0, 0, 1.0, 1, 0, &top, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr),
              c.cls)
        << c.c_f;
    EXPECT_EQ(top, c.cls) << c.c_f;
  }
  for (const Case& c : {Case{72, 1}, Case{80, 2}, Case{80.08, 3}}) {
    ProfileRecord p = Parametric(PROFILE_C);
    p.rolled = 1;
    p.h = 200, p.t_w = 15, p.b_fo = 100, p.t_fo = 8;
    p.c_f = c.c_f, p.d_w = 184, p.A = 2 * 800 + 184 * 15, p.z_s = 100;
    int top = -1;
    EXPECT_EQ(Classify_Section_ct(&p, 100e3, 0, 0, 1.0, 1, 0, &top, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr),
              c.cls)
        << "channel " << c.c_f;
    EXPECT_EQ(top, c.cls) << "channel " << c.c_f;
  }
  const struct Wall {
    double b;
    int cls;
  } walls[] = {{180, 1}, {180.05, 2}, {205, 2}, {205.05, 3}, {225, 3}, {225.05, 4}};
  for (const Wall& w : walls) {
    ProfileRecord p = Parametric(PROFILE_RHS);
    p.rolled = 1, p.r = 7.5, p.r2 = 5;
    p.h = p.b_fo = p.b_fu = w.b, p.t_w = p.t_fo = p.t_fu = 5;
    p = Computed(p);
    ASSERT_NEAR(p.c_f, w.b - 15, 1e-9) << w.b;
    EXPECT_EQ(Classify_Section_ct(&p, 100e3, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0,
                                  nullptr),
              w.cls)
        << w.b;
  }
}


// A tube in tension with bending is classified by d/t against 50, 70 and
// 90 ε²: Table 5.2 gives a tube's limits for bending and compression of no
// stress distribution.  Bent, its plastic distribution compresses it
// whatever its axial force: for its plastic resistance it takes 50 and
// 70 ε², also where the elastic stresses compress no fibre or all but
// none, and is of class 3 beyond them; the class-3 limit of 90 ε² belongs
// to an elastic distribution that compresses it, which such a tube has
// not (as a plate in that state), and the elastic classification gives
// it no class at all.  Where its elastic stresses do compress it, both
// classifications take all three limits.  Pure tension has no class.
// S235 (ε² = 1, computed just below it) and S355 (ε² = 235/355 =
// 0.661972: 50ε² = 33.098592, 70ε² = 46.338028, 90ε² = 59.577465), t = 3,
// d = 3·d/t: A = π/4·(d² − (d − 6)²), W = π/32·(d⁴ − (d − 6)⁴)/d; N =
// 0.6·A·f_y in tension and
//   M = 0.5·σ_N·W: its least stressed fibre stays at +0.5·σ_N;
//   M = 1.6·σ_N/0.6·W·0.6 = 1.6·f_y·W: σ_N − σ_M = 0.6·f_y − 1.6·f_y =
//   −f_y, compressed at f_y, so that no stress raises the class-3 limit.
// Each limit 0.03 in d/t below it, on it and beyond it: classes 1, 1, 2;
// 2, 2, 3; 3, 3, 4 where compressed (3 where not), against class 2
// (d/t)/70ε², against class 3 (d/t)/90ε² where compressed (0 where not).
// CHS 219.1 × 3 S235, N 200 kN, My 10.5 kNm: A = 2036.69 mm², σ_N =
// 98.198 N/mm², W = 108 546.7 mm³, σ_M = 96.733: its least stressed fibre
// at +1.465 N/mm², α = -1.465/(2·96.733) = -0.0076, which by itself says
// no compression; d/t = 73.03 > 70: class 3 for the plastic resistance,
// none elastically.
TEST_F(CtClass, ATubeInTensionWithBendingIsClassifiedByItsDiameterOverItsWall) {
  const struct {
    int grade;
    double fy, L[3];
  } steels[] = {{GRADE_S235, 235, {50, 70, 90}}, {GRADE_S355, 355, {33.098592, 46.338028, 59.577465}}};
  for (const auto& s : steels)
    for (const bool compressed : {false, true})
      for (int limit = 0; limit < 3; ++limit)
        for (int side = -1; side <= 1; ++side) {
          const double d_t = s.L[limit] + 0.03 * side, d = 3 * d_t, di = d - 6;
          ProfileRecord tube = Parametric(PROFILE_CHS, s.grade);
          tube.h = d, tube.t_w = 3;
          tube = Computed(tube);
          const double A = M_PI / 4 * (d * d - di * di), W = M_PI / 32 * (std::pow(d, 4) - std::pow(di, 4)) / d;
          const double N = 0.6 * A * s.fy, M = compressed ? 1.6 * s.fy * W : 0.5 * N / A * W;
          const int table = limit + 1 + (side > 0);
          SCOPED_TRACE(testing::Message() << s.grade << ", d/t " << d_t << (compressed ? ", compressed" : ""));
          for (bool plastic : {true, false}) {
            SCOPED_TRACE(plastic ? "plastic" : "elastic");
            const auto classify = plastic ? Classify_Section_ct_Plastic_Resistance : Classify_Section_ct;
            const bool classified = plastic || compressed;
            const int cls = !classified ? 0 : compressed ? table : std::min(table, 3);
            double u = -1;
            EXPECT_EQ(classify(&tube, -N, M, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 2, &u, nullptr, 0, nullptr), cls);
            EXPECT_NEAR(u, classified ? d_t / s.L[1] : 0.0, 1e-6);
            EXPECT_EQ(classify(&tube, -N, M, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, &u, nullptr, 0, nullptr), cls);
            EXPECT_NEAR(u, compressed ? d_t / s.L[2] : 0.0, 1e-6);
            EXPECT_EQ(classify(&tube, -N, 0, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, &u, nullptr, 0, nullptr), 0);
          }
        }
  // The tube of 219.1 × 3 itself: elastically no fibre compressed.
  ProfileRecord tube = Parametric(PROFILE_CHS);
  tube.h = 219.1, tube.t_w = 3;
  tube = Computed(tube);
  double a = 0, sigma = 0;
  Calc_Part_Stress_Ratios(&tube, nullptr, nullptr, -200e3, 10.5e6, 0, &a, nullptr, nullptr, &sigma, nullptr);
  EXPECT_NEAR(a, -0.0076, 1e-4);
  EXPECT_NEAR(sigma, -1.465, 1e-3);
  EXPECT_EQ(Classify_Section_ct_Plastic_Resistance(&tube, -200e3, 10.5e6, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0,
                                                   nullptr, nullptr, 0, nullptr),
            3);
  EXPECT_EQ(Classify_Section_ct(&tube, -200e3, 10.5e6, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                0, nullptr),
            0);
}

}  // namespace ct_class
