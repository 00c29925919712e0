// Width-to-thickness classification of one part: the steel factor ε with
// its formula, the class of a part by EN 1993-1-1 Table 5.2 and EN 1999-1-1
// Table 6.2 with the class-3 extension and the c/t utilisation, the limits
// of a web in bending, single plates, and inputs that are no numbers.
//
// ε of S235 lies just below 1 (the product 235/235·(1/210000)·210000 is
// 0.9999999999999999), so R = (c/t)/ε sits just above c/t there; a limit
// is kept or broken as the numbers are, c/t on it keeps its class.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ct_class_fixture.h"

// The tests in the namespace of their fixture: the test programs compile
// their files together, in batches.
namespace ct_class {

TEST_F(CtClass, EpsilonAndItsFormula) {
  struct Case {
    double fy, E;
    double eps;
    std::string printed;
  } cases[] = {
      // (235/355)^0.5 = 0.81362; E 0 counts as 210000 and is not printed
      {355, 0, 0.81362, kEps + " = (235/355)\xCE/0.5\xCEr = 0.814"},
      {355, 210000.5, 0.81362, kEps + " = (235/355)\xCE/0.5\xCEr = 0.814"},
      // (235/355 · 200000/210000)^0.5 = (0.630449)^0.5 = 0.79401
      {355, 200000, 0.79401, kEps + " = (235/355" + kDot + "200000/210000)\xCE/0.5\xCEr = 0.794"},
      // 235/3000 = 0.078 is not printed: (0.078333 · 0.952381)^0.5 = 0.27314
      {3000, 200000, 0.27314, kEps + " = (200000/210000)\xCE/0.5\xCEr = 0.273"},
      {3000, 210000, 0.27988, kEps + " = 0.280"},
  };
  for (const Case& c : cases) {
    double eps = 0;
    const std::string printed = Printed([&](OLIFile* f) {
      eps = Calc_Epsilon(c.fy, c.E, f);
      Write_OLI_Text(f, "\n");
    });
    EXPECT_NEAR(eps, c.eps, 5e-6) << c.fy << " " << c.E;
    EXPECT_EQ(printed, Lines_Of(c.printed + "\n")) << c.fy << " " << c.E;
  }
  EXPECT_EQ(Printed([](OLIFile* f) { EXPECT_EQ(Calc_Epsilon(0.0009, 210000, f), 0.0); }), "");
  const double eps_235 = Calc_Epsilon(235, 210000, nullptr);
  EXPECT_LT(eps_235, 1.0);
  EXPECT_GT(eps_235, 1.0 - 1e-15);
}

TEST_F(CtClass, SteelPartsTakeTheLimitsOfTable52) {
  struct Case {
    const char* what;
    int grade, kind;
    double c_t, alpha, sigma, gamma;
    int requested;
    int cls;
    double u;
  } cases[] = {
      // S355: ε = 0.813617, R = 35/ε = 43.018 > 42
      {"S355 internal in compression", GRADE_S355, 0, 35, 1000, 0, 0, 3, 4, 43.017809 / 42},
      // σ_com 200, γM0 1.0: L3 = 42·(355/200)^0.5 = 55.956, u = 43.018/55.956
      {"S355 internal, stress below fy", GRADE_S355, 0, 35, 1000, 200, 1.0, 3, 3, 0.768776},
      {"S355 internal, no γM0: no extension", GRADE_S355, 0, 35, 1000, 200, 0, 3, 4, 43.017809 / 42},
      // The stress factor takes γM0: F = 355/(1.1·200) = 1.613636, L3 =
      // 42·1.613636^0.5 = 42·1.270290 = 53.35218, U = 43.017809/53.35218
      // = 0.806299 (355/200 alone gave 0.768776).
      {"S355 internal, σ 200, γM0 1.1", GRADE_S355, 0, 35, 1000, 200, 1.1, 3, 3, 0.806299},
      // σ 340 lies above f_y/γM0 = 322.73: no raise, R = 34.5/0.813617 =
      // 42.40323 > 42: class 4 (355/340 alone would raise the limit to
      // 42·1.021821 = 42.91648 and give class 3).
      {"S355 internal, σ 340 above fy/γM0 1.1", GRADE_S355, 0, 34.5, 1000, 340, 1.1, 3, 4, 42.403231 / 42},
      {"S235 outstand in compression, c/t 10 on 10ε", GRADE_S235, 1, 10, 1000, 0, 0, 0, 2, 0},
      {"S235 outstand in compression, c/t 10.01", GRADE_S235, 1, 10.01, 1000, 0, 0, 0, 3, 0},
      {"S235 outstand in compression, c/t 9.99", GRADE_S235, 1, 9.99, 1000, 0, 0, 0, 2, 0},
      {"requested class 1: u = 30/33", GRADE_S235, 0, 30, 1000, 0, 0, 1, 1, 30.0 / 33},
      // Near bending the limits take α and ψ as they are, not those of
      // ψ = −1: α 0.509, ψ = 1 − 1/0.509 = −0.964637, L3 = 42/(0.67 −
      // 0.33·0.964637) = 42/0.351670 = 119.43 < 122: class 4 (not 124).
      // α 0.491, ψ = −1.036660: L3 = 62·2.036660·1.036660^0.5 = 128.57.
      {"α 0.509 near bending, c/t 122 > 119.43", GRADE_S235, 0, 122, 0.509, 0, 0, 0, 4, 0},
      {"α 0.491 near bending, c/t 126 ≤ 128.57", GRADE_S235, 0, 126, 0.491, 0, 0, 0, 3, 0},
      // Compressed over the whole width with a gradient (α above 1 stands
      // for ψ = 1 − 1/α): the class-3 limit is 42/(0.67 + 0.33ψ), not that
      // of uniform compression.  S355, c/t 38, α 2 (ψ 0.5): R = 38/0.813617
      // = 46.70505, L3 = 42/0.835 = 50.29940, U = 0.928541 (42 gave 1.112).
      {"S355 internal, ψ 0.5", GRADE_S355, 0, 38, 2.0, 0, 0, 3, 3, 0.928541},
      // Outstands too: tip compressed, ψ 0.9 (α 10): kσ = 0.57 − 0.189 +
      // 0.0567 = 0.4377, L3 = 21·0.4377^0.5 = 13.893 < 13.95: class 4;
      // root compressed, ψ 0.5 (α −2): kσ = 0.578/0.84 = 0.688095, L3 =
      // 21·0.688095^0.5 = 17.420 ≥ 16: class 3.
      {"tip compressed, ψ 0.9, c/t 13.95 > 13.893", GRADE_S235, 1, 13.95, 10, 0, 0, 3, 4, 13.95 / 13.893369},
      {"root compressed, ψ 0.5, c/t 16 ≤ 17.420", GRADE_S235, 1, 16, -2, 0, 0, 3, 3, 16 / 17.419816},
      // α 0.49: 36/0.49 = 73.47, 41.5/0.49 = 84.69
      {"α 0.49, c/t 73", GRADE_S235, 0, 73, 0.49, 0, 0, 0, 1, 0},
      {"α 0.49, c/t 84", GRADE_S235, 0, 84, 0.49, 0, 0, 0, 2, 0},
      // α 0.8: 396/9.4 = 42.13, 456/9.4 = 48.51, ψ = −0.25: 42/(0.67 − 0.0825) = 71.489
      {"α 0.8, c/t 45", GRADE_S235, 0, 45, 0.8, 0, 0, 0, 2, 0},
      {"α 0.8, c/t 50", GRADE_S235, 0, 50, 0.8, 0, 0, 0, 3, 0},
      {"α 0.8, c/t 71.7 beyond 42/(0.67 + 0.33ψ)", GRADE_S235, 0, 71.7, 0.8, 0, 0, 3, 4, 71.7 / 71.489362},
      // α 0.25: ψ = −3, L1 144, L2 166, L3 = 62·4·3^0.5 = 429.55
      {"α 0.25, c/t 170", GRADE_S235, 0, 170, 0.25, 0, 0, 0, 3, 0},
      // outstand, tip compressed, α 0.6: 9/0.6 = 15, 10/0.6 = 16.67, ψ = −2/3,
      // kσ = 0.57 + 0.14 + 0.07·4/9 = 0.74111, L3 = 21·kσ^0.5 = 18.078
      {"tip compressed, c/t 16", GRADE_S235, 1, 16, 0.6, 0, 0, 0, 2, 0},
      {"tip compressed, c/t 18", GRADE_S235, 1, 18, 0.6, 0, 0, 0, 3, 0},
      {"tip compressed, c/t 18.1", GRADE_S235, 1, 18.1, 0.6, 0, 0, 0, 4, 0},
      // tip in tension: 9/(0.6·0.6^0.5) = 19.365, 10/… = 21.517,
      // kσ = 1.7 + 5·2/3 + 17.1·4/9 = 12.633, L3 = 21·kσ^0.5 = 74.641
      {"tip in tension, c/t 21", GRADE_S235, 1, 21, -0.6, 0, 0, 0, 2, 0},
      {"tip in tension, c/t 74", GRADE_S235, 1, 74, -0.6, 0, 0, 0, 3, 0},
      {"tip in tension, c/t 75", GRADE_S235, 1, 75, -0.6, 0, 0, 0, 4, 0},
      // The root's kσ = 1.7 − 5ψ + 17.1ψ² holds down to ψ = −1, kσ(−1) =
      // 23.8, L3 = 21·23.8^0.5 = 21·4.878524 = 102.44901; below −1 it
      // stays there: ψ = −3 (α −0.25) would give 1.7 + 15 + 153.9 = 170.6,
      // L3 = 274.29, and ψ = −2 (α −1/3) 80.1, L3 = 187.95.  Classes 1 and
      // 2 of α 0.25 with the tip in tension: 9/(0.25·0.5) = 72, 10/0.125 = 80.
      {"root compressed, ψ −1, c/t 102", GRADE_S235, 1, 102, -0.5, 0, 0, 3, 3, 102 / 102.44901},
      {"root compressed, ψ −3, c/t 102", GRADE_S235, 1, 102, -0.25, 0, 0, 3, 3, 102 / 102.44901},
      {"root compressed, ψ −3, c/t 103", GRADE_S235, 1, 103, -0.25, 0, 0, 3, 4, 103 / 102.44901},
      {"root compressed, ψ −2, c/t 103", GRADE_S235, 1, 103, -1.0 / 3, 0, 0, 3, 4, 103 / 102.44901},
      // tubes in units of ε²: 50 / 70 / 90
      {"tube d/t 17.78", GRADE_S235, 2, 17.78, 1000, 0, 0, 3, 1, 17.78 / 90},
      {"tube d/t 75", GRADE_S235, 2, 75, 1000, 0, 0, 0, 3, 0},
      // S355 tube: R = 75/ε² = 75/0.661972 = 113.30 > 90; σ 100, γ 1.0:
      // L3 = 90·355/100 = 319.5 (no root for tubes)
      {"S355 tube d/t 75, σ 100", GRADE_S355, 2, 75, 1000, 100, 1.0, 3, 3, 113.297872 / 319.5},
      // angles in compression: h/t ≤ 15 ε, (b + h)/2t ≤ 11.5 ε; class 3 or 4
      {"angle condition 1, 12", GRADE_S235, 3, 12, 1000, 0, 0, 0, 3, 0},
      {"angle condition 1, 16", GRADE_S235, 3, 16, 1000, 0, 0, 0, 4, 0},
      {"angle condition 2, 12", GRADE_S235, 4, 12, 1000, 0, 0, 0, 4, 0},
      {"angle condition 2, class 2 asked: no limit", GRADE_S235, 4, 11, 1000, 0, 0, 2, 3, 0},
      // utilisations are reported as computed: 14.007/14 = 1.0005
      {"u 1.0005 stays", GRADE_S235, 1, 14.007, 1000, 0, 0, 3, 4, 1.0005},
      {"u 1.002 stays", GRADE_S235, 1, 14.028, 1000, 0, 0, 3, 4, 1.002},
      {"not compressed", GRADE_S235, 0, 30, 0.009, 0, 0, 3, 0, 0},
      {"no width", GRADE_S235, 0, 0.0009, 1000, 0, 0, 3, 0, 0},
      {"unknown kind", GRADE_S235, 7, 30, 1000, 0, 0, 3, 0, 0},
  };
  for (const Case& c : cases) {
    const MaterialRecord m = Steel(c.grade);
    double u = -1;
    EXPECT_EQ(Classify_Part_ct(&m, c.kind, 0, c.c_t, c.alpha, c.sigma, c.gamma, c.requested, &u,
                               nullptr, 0, nullptr),
              c.cls)
        << c.what;
    EXPECT_NEAR(u, c.u, 1e-6) << c.what;
  }
  EXPECT_EQ(Classify_Part_ct(nullptr, 0, 0, 30, 1000, 0, 0, 0, nullptr, nullptr, 0, nullptr), 0);
}

TEST_F(CtClass, AluminiumPartsTakeTheLimitsOfTable62) {
  struct Case {
    const char* what;
    int buckling_class, not_welded, kind;
    double c_t, alpha, sigma;
    int cls;
  } cases[] = {
      // f0 250: ε = 1.  Class A welded internal 9 / 13 / 18; in compression
      // classes 1 and 2 share 13.
      {"A welded internal, compression, 12", 0, 0, 0, 12, 1000, 0, 1},
      {"A welded internal, compression, 13.5", 0, 0, 0, 13.5, 1000, 0, 3},
      {"A welded internal, compression, 19", 0, 0, 0, 19, 1000, 0, 4},
      {"no class-3 extension for aluminium", 0, 0, 0, 19, 1000, 50, 4},
      // B not welded outstand 3.5 / 4.5 / 5, compression: class 1 up to 4.5
      {"B outstand, compression, 4", 1, 1, 1, 4, 1000, 0, 1},
      // A not welded internal 11 / 16 / 22; α 0.75: ψ = −1/3, η = 0.7 − 0.1 = 0.6
      {"A internal, α 0.75, c/t 30: 0.6·30 = 18", 0, 1, 0, 30, 0.75, 0, 3},
      // bending: η = 0.4, 0.4·39 = 15.6
      {"A internal, bending, c/t 39", 0, 1, 0, 39, 0.5, 0, 2},
      // A not welded outstand 3 / 4.5 / 6: tip compressed keeps η = 1; tip in
      // tension, ψ = −2/3: η = 0.7 − 0.2 = 0.5
      {"A outstand, tip compressed, c/t 5", 0, 1, 1, 5, 0.6, 0, 3},
      {"A outstand, tip in tension, c/t 5", 0, 1, 1, 5, -0.6, 0, 1},
      // tubes: β = 3·(D/t)^0.5 against 11 / 16 / 22 (A, not welded)
      {"A tube D/t 13: β = 10.82", 0, 1, 2, 13, 1000, 0, 1},
      {"A tube D/t 20: β = 13.42", 0, 1, 2, 20, 1000, 0, 2},
      {"A tube D/t 55: β = 22.25", 0, 1, 2, 55, 1000, 0, 4},
  };
  for (const Case& c : cases) {
    const MaterialRecord m = Alu(c.buckling_class);
    EXPECT_EQ(Classify_Part_ct(&m, c.kind, c.not_welded, c.c_t, c.alpha, c.sigma, 1.0, 0, nullptr,
                               nullptr, 0, nullptr),
              c.cls)
        << c.what;
  }
  // f0 160: ε = (250/160)^0.5 = 1.25; a tube of D/t 30 has β/ε = 3·30^0.5/1.25 = 13.15: class 2
  const MaterialRecord soft = Alu(0, 160);
  EXPECT_EQ(Classify_Part_ct(&soft, 2, 1, 30, 1000, 0, 1.0, 0, nullptr, nullptr, 0, nullptr), 2);
}

TEST_F(CtClass, EpsilonWithoutTheModulusLeavesTheProfileUntouched) {
  // fy 235 with E 100000: ε = (100000/210000)^0.5 = 0.69007, R = 30/0.69007
  // = 43.47 > 42: class 4; with ε of E = 210000 the flat bar is class 1
  // (no extension of the class-3 limit by the tiny stress).
  ProfileRecord flat = Parametric(PROFILE_FLAT);
  flat.h = 300, flat.t_w = 10, flat.A = 3000;
  flat.material.userDefined = 1, flat.material.E = 100000;
  EXPECT_EQ(Classify_Section_ct(&flat, 1000, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr,
                                nullptr, 0, nullptr),
            4);
  EXPECT_EQ(Classify_Section_ct(&flat, 1000, 0, 0, 1.0, 1, 1, nullptr, nullptr, nullptr, 0, nullptr,
                                nullptr, 0, nullptr),
            1);
  EXPECT_EQ(flat.material.E, 100000.0);
}

TEST_F(CtClass, SinglePlatesInUniformCompression) {
  const MaterialRecord s235 = Steel(GRADE_S235);
  // 95 × 10 under 200 kN: c/t 9.5 > 9 ε: class 2.
  EXPECT_EQ(Classify_Plate_ct(CT_PART_OUTSTAND, 95, 10, &s235, 200000, 1.0, nullptr, 0), 2);
  // 1000 × 10 internal under 1 MN: c/t 100; σ = 100, L3 = 42·2.35^0.5 = 64.4: class 4.
  EXPECT_EQ(Classify_Plate_ct(CT_PART_INTERNAL, 1000, 10, &s235, 1e6, 1.0, nullptr, 0), 4);
  EXPECT_EQ(Classify_Plate_ct(CT_PART_OUTSTAND, 0.0009, 10, &s235, 200000, 1.0, nullptr, 0), 0);
  EXPECT_EQ(Classify_Plate_ct(CT_PART_OUTSTAND, 95, 0, &s235, 200000, 1.0, nullptr, 0), 0);
}

TEST_F(CtClass, InputsThatAreNoNumbersNeverPass) {
  const double nan = std::nan("");
  const MaterialRecord s235 = Steel(GRADE_S235);
  double u = 0;
  EXPECT_EQ(Classify_Part_ct(&s235, 0, 0, nan, 1000, 0, 0, 3, &u, nullptr, 0, nullptr), 4);
  EXPECT_FALSE(u <= 1);
  EXPECT_EQ(Classify_Part_ct(&s235, 1, 0, 10, nan, 0, 0, 3, &u, nullptr, 0, nullptr), 4);
  EXPECT_FALSE(u <= 1);
  const ProfileRecord i = Rolled_I_300();
  int web = 0;
  EXPECT_EQ(Classify_Section_ct(&i, nan, 0, 0, 1.0, 0, 0, nullptr, nullptr, &web, 3, &u, nullptr, 0,
                                nullptr),
            4);
  EXPECT_EQ(web, 4);
  EXPECT_FALSE(u <= 1);
}

// A web in bending without axial force stands at α = 0.5, where Table 5.2
// takes 72ε and 41.5ε/α = 83ε (456ε/(13α − 1), for α above 0.5, would give
// 82.91ε): the rolled IPE 270 of S355 under M_y alone, web c = 270 − 2·10.2
// − 2·15 = 219.6, c/t = 219.6/6.6 = 33.27, ε = (235/355)^0.5 = 0.813616:
// 72ε = 58.58, 83ε = 67.53, U = 33.273/67.530 = 0.493 against class 2.
// At α = 0.5 itself the class-2 limit is 83 (α ≤ 0.5), not that of α >
// 0.5: c/t 82.95 is class 2, U = 82.95/83 = 0.999398.
TEST_F(CtClass, AWebInBendingWithoutAxialForceTakesTheLimitsOfAlphaHalf) {
  ProfileRecord p = Parametric(PROFILE_I, GRADE_S355);
  p.rolled = 1, p.h = 270, p.b_fo = p.b_fu = 135, p.t_w = 6.6, p.t_fo = p.t_fu = 10.2, p.r = 15;
  p = Computed(p);
  const std::string printed = Printed([&](OLIFile* f) {
    Classify_Section_ct(&p, 0, 50e6, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 2, nullptr, f, 2, "");
  });
  EXPECT_NE(printed.find("Q-Klasse 1 f\x81r \xBA = 0.500,  c/t = 33.27 (beidseitig gest\x81tzt, Biegung) < 72.00" + kDot +
                         kEps + " = 58.58\n   Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 33.27/67.53 = 0.493,  max "
                         "c/t = 83.00" + kDot + kEps + " = 67.53\n"),
            std::string::npos)
      << printed;
  const MaterialRecord m = Steel(GRADE_S235);
  double u = 0;
  EXPECT_EQ(Classify_Part_ct(&m, CT_PART_INTERNAL, 0, 82.95, 0.5, 0, 0, 2, &u, nullptr, 0, nullptr), 2);
  EXPECT_NEAR(u, 82.95 / 83, 1e-6);
}

}  // namespace ct_class
