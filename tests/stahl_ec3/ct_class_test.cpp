// Width-to-thickness classification: the steel factor ε with its formula,
// the class of one part by EN 1993-1-1 Table 5.2 and EN 1999-1-1 Table 6.2
// with the class-3 extension and the c/t utilisation, the account of a part
// in the print list, and the class of whole profiles and single plates.
//
// ε of S235 lies just below 1 (the product 235/235·(1/210000)·210000 is
// 0.9999999999999999), so R = (c/t)/ε sits just above c/t there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "profile_fixture.h"
#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/profil_stress.h"

namespace {

class CtClass : public ProfileEnvironment {
 protected:
  static MaterialRecord Alu(int buckling_class, double f0 = 250) {
    MaterialRecord m;
    Init_Material_Record(&m);
    m.kind = MATERIAL_KIND_ALUMINIUM;
    m.fy = f0;  // ε = (250/f0)^0.5
    m.E = 70000;
    m.bucklingClass = buckling_class;
    return m;
  }
  // RHS 200 × 100 × 8 with its section values.
  static ProfileRecord Rhs_200_100_8() {
    ProfileRecord rhs = Parametric(PROFILE_RHS);
    rhs.h = 200, rhs.b_fo = rhs.b_fu = 100, rhs.t_w = rhs.t_fo = rhs.t_fu = 8;
    rhs.A = 4544, rhs.z_s = 100, rhs.y_s = -50, rhs.d_w = 184, rhs.c_f = rhs.c_fu = 84;
    rhs.I_y = 23060138.7, rhs.I_z = 7578538.7;
    return rhs;
  }
};

const std::string kEps = "\xBE";
const std::string kPsi = "\xD2";
const std::string kSquare = "\xFD";

}  // namespace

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
      {"S235 outstand in compression, c/t 10: R just above 10", GRADE_S235, 1, 10, 1000, 0, 0, 0, 3, 0},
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

TEST_F(CtClass, PartAccountInTheLongAndTheShortForm) {
  struct Case {
    const char* what;
    MaterialRecord m;
    int kind, not_welded;
    double c_t, alpha, sigma, gamma;
    int requested, mode;
    const char* label;
    std::string printed;
  } cases[] = {
      // Class 4 by Table 5.2 (35/0.813617 = 43.018 > 42, 42·ε = 34.17),
      // taken as class 3 by the limit raised with F = 355/(1.0·200) =
      // 1.775: 42·1.775^0.5 = 42·1.332291 = 55.956, 55.956·ε = 45.527;
      // U = 35/45.527 = 0.769.
      {"S355 internal with the class-3 extension", Steel(GRADE_S355), 0, 0, 35, 1000, 200, 1.0, 3, 2,
       "Steg",
       "Steg\n  Q-Klasse 4 nach Tab. 5.2 f\x81r \xBA = 1.000,  c/t = 35.00 (beidseitig gest\x81tzt) > 42.00" + kDot +
           kEps + " = 34.17\n  F = f\xCE\\y\xCEr/(\xC0\xCE\\M0\xCEr" + kDot + "\xCC\xCE\\com,Ed\xCEr) = 355.0/(1.00" +
           kDot + "200.00) = 1.7750\n  max c/t = F\xCE/0.5\xCEr" + kDot + "42.00" + kDot + kEps + " = 1.3323" + kDot +
           "42.00" + kDot + kEps + " = 55.96" + kDot + kEps + " = 45.53  \x88  Q-Klasse 3 nach EC 3-1-1, 5.5.2(9)\n" +
           "  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 35.00/45.53 = 0.769"},
      // The short form prints the ratio and the limit it is divided by, the
      // limit in units of ε with ε: 9.5/(10·1.00000) = 0.950.
      {"S235 outstand, short", Steel(GRADE_S235), 1, 0, 9.5, 1000, 0, 0, 2, 1, "Flansch",
       "Flansch: Q-Klasse 2,  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 9.50/10.00 = 0.950\n  mit  max c/t = "
       "10.00" + kDot + kEps + " = 10.00" + kDot + "1.00000 = 10.00"},
      // ε = (235/355)^0.5 = 0.813616, F = 355/(1.0·200) = 1.775, F^0.5 =
      // 1.332291: max c/t = 42·0.813616·1.332291 = 45.527, 35/45.527 = 0.769.
      {"S355 internal with the class-3 extension, short", Steel(GRADE_S355), 0, 0, 35, 1000, 200, 1.0, 3, 1,
       "Steg",
       "Steg: Q-Klasse 3 (Q-Klasse 4 nach Tab. 5.2, EC 3-1-1, 5.5.2(9)),  Ausnutzung U\xCE\\c/t\xCEr = "
       "(c/t)/(max c/t) = 35.00/45.53 = 0.769\n  mit  max c/t = "
       "42.00" + kDot + kEps + kDot + "F\xCE/0.5\xCEr = 42.00" + kDot + "0.81362" + kDot + "1.3323 = 45.53\n  F = f\xCE\\y\xCEr/(\xC0\xCE\\M0\xCEr" +
           kDot + "\xCC\xCE\\com,Ed\xCEr) = 355.0/(1.00" + kDot + "200.00) = 1.7750"},
      // The stress factor with γM0 1.1: F = 355/(1.1·200) = 1.613636, F^0.5
      // = 1.270290, max c/t = 42·0.813617·1.270290 = 43.408, 35/43.408 =
      // 0.806.
      {"S355 internal, γM0 1.1, short", Steel(GRADE_S355), 0, 0, 35, 1000, 200, 1.1, 3, 1, "Steg",
       "Steg: Q-Klasse 3 (Q-Klasse 4 nach Tab. 5.2, EC 3-1-1, 5.5.2(9)),  Ausnutzung U\xCE\\c/t\xCEr = "
       "(c/t)/(max c/t) = 35.00/43.41 = 0.806\n  mit  max c/t = 42.00" + kDot + kEps + kDot + "F\xCE/0.5\xCEr = 42.00" +
           kDot + "0.81362" + kDot + "1.2703 = 43.41\n  F = f\xCE\\y\xCEr/(\xC0\xCE\\M0\xCEr" + kDot +
           "\xCC\xCE\\com,Ed\xCEr) = 355.0/(1.10" + kDot + "200.00) = 1.6136"},
      // A round tube of d/t = 48.7 at S460 in little compression: ε² =
      // 235/460 = 0.510870, 90 ε² = 45.98 < 48.7, but F = 460/(1.0·92.5) =
      // 4.972973 raises the class-3 limit (EN 1993-1-1 5.5.2(9)) to
      // 90·0.510870·4.972973 = 228.649: class 3, U = 48.7/228.649 = 0.213.
      {"S460 tube with the class-3 extension, short", Steel(GRADE_S460), 2, 0, 48.7, 1000, 92.5, 1.0, 3, 1,
       nullptr,
       "Q-Klasse 3 (Q-Klasse 4 nach Tab. 5.2, EC 3-1-1, 5.5.2(9)),  Ausnutzung U\xCE\\c/t\xCEr = (d/t)/(max d/t) = "
       "48.70/228.65 = 0.213\n  mit  max d/t = 90.00" + kDot +
           kEps + kSquare + kDot + "F = 90.00" + kDot + "0.51087" + kDot + "4.9730 = 228.65\n  F = f\xCE\\y\xCEr/(\xC0\xCE\\M0\xCEr" +
           kDot + "\xCC\xCE\\com,Ed\xCEr) = 460.0/(1.00" + kDot + "92.50) = 4.9730"},
      // The limit with the decimals the utilisation needs: d/t = 101.6/5 =
      // 20.32 of S355 (ε² = 235/355 = 0.661972) against class 2, 70·ε² =
      // 46.33803: U = 20.32/46.33803 = 0.438517, 0.439; 20.32/46.34 =
      // 0.438498 would give 0.438, 20.32/46.338 = 0.438517.  70·0.66197 =
      // 46.3379: 46.338.  Its class 1 is decided by 50·ε² = 33.0986 ≥ 20.32,
      // which its line of its own names.
      {"S355 tube whose limit takes a decimal more, short", Steel(GRADE_S355), 2, 0, 101.6 / 5, 1000, 0, 0, 2, 1,
       nullptr,
       "Q-Klasse 1,  Ausnutzung U\xCE\\c/t\xCEr = (d/t)/(max d/t) = 20.32/46.338 = 0.439\n  mit  max d/t = 70.00" +
           kDot + kEps + kSquare + " = 70.00" + kDot + "0.66197 = 46.338\n  Q-Klasse 1: d/t < 50.00" + kDot + kEps +
           kSquare + " = 33.10"},
      // The same tube without the stress level: 48.7/(90·0.510870) = 1.059.
      {"S460 tube, short", Steel(GRADE_S460), 2, 0, 48.7, 1000, 0, 0, 3, 1, nullptr,
       "Q-Klasse 4,  Ausnutzung U\xCE\\c/t\xCEr = (d/t)/(max d/t) = 48.70/45.98 = 1.059\n  mit  max d/t = 90.00" + kDot +
           kEps + kSquare + " = 90.00" + kDot + "0.51087 = 45.98"},
      // The class-2 limit 10/α = 10/0.6 = 16.67 names its α; u = 16/16.667 = 0.960
      {"S235 outstand with a gradient", Steel(GRADE_S235), 1, 0, 16, 0.6, 0, 0, 2, 2, nullptr,
       "Q-Klasse 2 f\x81r \xBA = 0.600,  c/t = 16.00 (einseitig gest\x81tzt, " + kPsi +
           " = -0.67, k\xCE\\\xCC\xCEr = 0.74) < 16.67" + kDot + kEps +
           " = 16.67\n  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 16.00/16.67 = 0.960,  max c/t = 16.67" +
           kDot + kEps + " = 16.67"},
      // A root compressed below ψ = −1 names the kσ it takes, that of ψ =
      // −1: 1.7 + 5 + 17.1 = 23.8, L3 = 21·23.8^0.5 = 102.449, U =
      // 103/102.449 = 1.005 (ψ = −3 would give kσ 170.6).
      {"root compressed below ψ −1", Steel(GRADE_S235), 1, 0, 103, -0.25, 0, 0, 3, 2, nullptr,
       "Q-Klasse 4 f\x81r c/t = 103.00 (einseitig gest\x81tzt, " + kPsi + " = -3.00, k\xCE\\\xCC\xCEr(" + kPsi +
           " = -1) = 23.80) > 102.45" + kDot + kEps + " = 102.45\n  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = "
           "103.00/102.45 = 1.005,  max c/t = 102.45" + kDot + kEps + " = 102.45"},
      {"root compressed below ψ −1, short", Steel(GRADE_S235), 1, 0, 103, -0.25, 0, 0, 3, 1, nullptr,
       "Q-Klasse 4,  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 103.00/102.45 = 1.005\n  mit  max c/t = 102.45" +
           kDot + kEps + " = 102.45" + kDot + "1.00000 = 102.45 (" + kPsi + " = -3.00, k\xCE\\\xCC\xCEr(" + kPsi +
           " = -1) = 23.80)"},
      // The short form against class 3 names the limit of its class 2
      // with the α it is formed from: 10/0.6 = 16.667 ≥ 16 > 9/0.6 = 15;
      // against class 3, kσ = 0.57 + 0.21·2/3 + 0.07·4/9 = 0.741111, 21·
      // kσ^0.5 = 18.0784, U = 16/18.0784 = 0.885.
      {"S235 outstand with a gradient, short", Steel(GRADE_S235), 1, 0, 16, 0.6, 0, 0, 3, 1, nullptr,
       "Q-Klasse 2,  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 16.00/18.08 = 0.885\n  mit  max c/t = 18.08" + kDot +
           kEps + " = 18.08" + kDot + "1.00000 = 18.08 (" + kPsi + " = -0.667, k\xCE\\\xCC\xCEr = 0.741)\n  Q-Klasse 2: c/t "
           "< 16.67" + kDot + kEps + " = 16.67 (\xBA = 0.600)"},
      {"aluminium internal with η", Alu(0), 0, 1, 30, 0.75, 0, 1.0, 0, 2, "Steg",
       "Steg (ungeschwei\xE1t)\n  Q-Klasse 3 f\x81r 0.60" + kDot +
           "c/t = 18.00 (beidseitig gest\x81tzt, Druck+Biegung (" + kPsi +
           " = -0.33, \xC1 = 0.60)) < 22.00" + kDot + kEps + " = 22.00"},
      // u = 60/70 = 0.857
      {"tube", Steel(GRADE_S235), 2, 0, 60, 1000, 0, 0, 2, 2, nullptr,
       "Q-Klasse 2 f\x81r d/t = 60.00 (runder Hohlquerschnitt) < 70.00" + kDot + kEps + kSquare +
           " = 70.00\n  Ausnutzung U\xCE\\c/t\xCEr = (d/t)/(max d/t) = 60.00/70.00 = 0.857,  max d/t = 70.00" +
           kDot + kEps + kSquare + " = 70.00"},
      {"angle condition 1", Steel(GRADE_S235), 3, 0, 12, 1000, 0, 0, 0, 2, nullptr,
       "Q-Klasse 3 f\x81r c/t = 12.00 (knickstab\x84hnl. Verhalten) < 15.00" + kDot + kEps + " = 15.00"},
      {"not compressed: says so", Steel(GRADE_S235), 0, 0, 30, 0, 0, 0, 3, 2, "Steg",
       "Steg\n  auf Zug beansprucht, keine c/t-Grenze"},
      {"not compressed, short", Steel(GRADE_S235), 0, 0, 30, 0, 0, 0, 3, 1, "Steg", "Steg: auf Zug beansprucht"},
      {"print mode 0: nothing", Steel(GRADE_S235), 0, 0, 30, 1000, 0, 0, 3, 0, "Steg", ""},
  };
  for (const Case& c : cases) {
    const std::string printed = Printed([&](OLIFile* f) {
      Classify_Part_ct(&c.m, c.kind, c.not_welded, c.c_t, c.alpha, c.sigma, c.gamma, c.requested,
                       nullptr, f, c.mode, c.label);
      Write_OLI_Text(f, "\n");
    });
    EXPECT_EQ(printed, Lines_Of(c.printed + "\n")) << c.what;
  }
}

// A web in compression and bending, as the chord RHS 200 × 150 × 8 (sharp
// corners) of S355 carries N = 800 kN and M_y = 15 kNm: A = 5344 mm²,
// I_y = 150·200³/12 − 134·184³/12 = 30 437 205.3 mm⁴, σ_N = 149.7006,
// ε = (235/355)^0.5 = 0.8136165.
//   Webs, c/t = 184/8 = 23: σ = 149.7006 ± 15·10⁶·92/I_y = 149.7006 ±
//   45.3390, ψ = 104.3616/195.0396 = 0.535080; the class-3 limit is
//   42/(0.67 + 0.33ψ) = 42/0.846576 = 49.6118 (not the 42 of uniform
//   compression), raised by F = 355/195.04 = 1.82014: 49.6118·1.349125
//   = 66.933, 66.933·ε = 54.458, U = 23/54.458 = 0.422 (42 gave 0.499).
//   The plastic distribution: tension on (5344 − 800 000/355)/2 = 1545.24
//   mm², the flange 1200 and 2·8·21.578 of the webs: α = (184 −
//   21.578)/184 = 0.882731, class 1 up to 396/(13α − 1) = 37.8025.
//   The less compressed flange lies in tension in the plastic
//   distribution: class 1 with no limit of the classes 1 and 2; against
//   class 3 it takes its largest compressive stress (EN 1993-1-1
//   5.5.2(9)), at its inner face z = −92: σ = 149.7006 − 45.3390 =
//   104.3614, 42·(355/104.3614)^0.5 = 42·1.844354 = 77.463, ·ε = 63.025,
//   U = 16.75/63.025 = 0.266 (the mid-plane's 102.3904 gave 0.263).  The
//   other flange at its outer face z = 100: σ = 149.7006 + 15·10⁶·100/I_y
//   = 198.9824, 42·1.335694 = 56.099, ·ε = 45.643, U = 0.367 (the
//   mid-plane's 197.0108 gave 0.365).
// ψ, α and ε print with the digits that make their limits recompute:
// 42/(0.67 + 0.33·0.535) = 49.613, 396/(13·0.882731 − 1) = 37.8025; ε =
// 0.81362 gives 66.93·ε = 54.456 (0.8136 would give 54.454, 54.45).
TEST_F(CtClass, AWebUnderCompressionAndBendingTakesTheLimitsOfItsPsiAndPlasticAlpha) {
  ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S355);
  p.h = 200, p.b_fo = p.b_fu = 150, p.t_w = p.t_fo = p.t_fu = 8;
  p = Computed(p);
  ASSERT_NEAR(p.I_y, 30437205.33, 0.01);
  double u = 0;
  const std::string printed = Printed([&](OLIFile* f) {
    EXPECT_EQ(Classify_Section_ct(&p, 800e3, 15e6, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, &u, f, 2, ""), 1);
  });
  EXPECT_NEAR(u, 23 / (49.611768 * 1.3491245 * 0.8136165), 1e-5);
  const std::string F = "F = f\xCE\\y\xCEr/(\xC0\xCE\\M0\xCEr" + kDot + "\xCC\xCE\\com,Ed\xCEr) = 355.0/(1.00" + kDot;
  EXPECT_EQ(printed,
            Lines_Of("Querschnittsklasse (" + kEps + " = 0.81362),  c/t-Ausnutzung bzgl. Q-Klasse 3\n"
                     "Flansch oben\n"
                     "  Q-Klasse 1 f\x81r c/t = 16.75 (beidseitig gest\x81tzt, plastisch auf Zug)\n"
                     "  " + F + "104.3614) = 3.40164\n"
                     "  max c/t = F\xCE/0.5\xCEr" + kDot + "42.00" + kDot + kEps + " = 1.84435" + kDot + "42.00" + kDot + kEps +
                     " = 77.463" + kDot + kEps + " = 63.03\n"
                     "  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 16.75/63.03 = 0.266\n"
                     "Flansch unten\n"
                     "  Q-Klasse 1 f\x81r \xBA = 1.000,  c/t = 16.75 (beidseitig gest\x81tzt) < 33.00" + kDot + kEps + " = 26.85\n"
                     "  " + F + "198.98) = 1.7841\n"
                     "  max c/t = F\xCE/0.5\xCEr" + kDot + "42.00" + kDot + kEps + " = 1.3357" + kDot + "42.00" + kDot + kEps +
                     " = 56.10" + kDot + kEps + " = 45.64\n"
                     "  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 16.75/45.64 = 0.367\n"
                     "Stege\n"
                     "  Q-Klasse 1 f\x81r \xBA = 0.882731,  c/t = 23.00 (beidseitig gest\x81tzt, " + kPsi + " = 0.535) < 37.802" +
                     kDot + kEps + " = 30.76\n"
                     "  " + F + "195.04) = 1.8201\n"
                     "  max c/t = F\xCE/0.5\xCEr" + kDot + "49.61" + kDot + kEps + " = 1.3491" + kDot + "49.61" + kDot + kEps +
                     " = 66.93" + kDot + kEps + " = 54.46\n"
                     "  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 23.00/54.46 = 0.422\n"
                     "Gesamt: Q-Klasse 1,  c/t-Ausnutzung U\xCE\\c/t\xCEr = 0.422  <  1  " + kOk + "\xCEr\n"));
}

// A section of class 4 by Table 5.2 that the stress level raises to class
// 3 (EN 1993-1-1 5.5.2(9)) says both: RHS 200 × 200 × 5 (sharp corners) of
// S460 under N = 400 kN, A = 3900 mm², σ = 102.564 N/mm², every wall c/t =
// 190/5 = 38, ε = (235/460)^0.5 = 0.714751, R = 53.165 > 42 (42·ε =
// 30.02); F = 460/102.564 = 4.48500, 42·4.485^0.5 = 42·2.117782 = 88.947,
// 88.947·ε = 63.575: class 3, U = 38/63.575 = 0.598.  88.95·ε = 63.577
// would print 63.58: the raised limit takes a digit more.
TEST_F(CtClass, AWallOfClass4ByTheTableTakenAsClass3SaysBoth) {
  ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S460);
  p.h = 200, p.b_fo = p.b_fu = 200, p.t_w = p.t_fo = p.t_fu = 5;
  p = Computed(p);
  ASSERT_NEAR(p.A, 3900, 1e-9);
  int top = 0, bottom = 0, web = 0;
  const std::string printed = Printed([&](OLIFile* f) {
    EXPECT_EQ(Classify_Section_ct(&p, 400e3, 0, 0, 1.0, 0, 0, &top, &bottom, &web, 3, nullptr, f, 2, ""), 3);
  });
  EXPECT_EQ(top + bottom + web, 9);
  const std::string wall =
      "  Q-Klasse 4 nach Tab. 5.2 f\x81r \xBA = 1.000,  c/t = 38.00 (beidseitig gest\x81tzt) > 42.00" + kDot + kEps +
      " = 30.02\n  F = f\xCE\\y\xCEr/(\xC0\xCE\\M0\xCEr" + kDot + "\xCC\xCE\\com,Ed\xCEr) = 460.0/(1.00" + kDot +
      "102.564) = 4.4850\n  max c/t = F\xCE/0.5\xCEr" + kDot + "42.00" + kDot + kEps + " = 2.11778" + kDot + "42.00" + kDot +
      kEps + " = 88.947" + kDot + kEps + " = 63.57  \x88  Q-Klasse 3 nach EC 3-1-1, 5.5.2(9)\n"
      "  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 38.00/63.57 = 0.598\n";
  EXPECT_EQ(printed, Lines_Of("Querschnittsklasse (" + kEps + " = 0.71475),  c/t-Ausnutzung bzgl. Q-Klasse 3\n"
                              "Flansch oben\n" + wall + "Flansch unten\n" + wall + "Stege\n" + wall +
                              "Gesamt: Q-Klasse 3,  c/t-Ausnutzung U\xCE\\c/t\xCEr = 0.598  <  1  " + kOk + "\xCEr\n"));
}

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

TEST_F(CtClass, TubeClassAndUtilisationWithAndWithoutTheStressLevel) {
  // CHS 88.9 × 5, S235, N = 100 kN: d/t = 17.78 ≤ 50 ε²: class 1.
  // No reduction: u3 = 17.78/90 = 0.19756.  γM0 1.0: σ = 100000/1317.898 = 75.878,
  // F = 235/75.878 = 3.0971, u3 = 0.19756/3.0971 = 0.06379.
  const ProfileRecord p = Tube_88_9();
  struct Case {
    int no_reduction;
    double u;
  } cases[] = {{1, 0.197556}, {0, 0.063788}};
  for (const Case& c : cases) {
    int top = -1, bottom = -1, web = -1;
    double u = -1;
    EXPECT_EQ(Classify_Section_ct(&p, 100000, 0, 0, 1.0, c.no_reduction, 0, &top, &bottom, &web, 3,
                                  &u, nullptr, 0, nullptr),
              1);
    EXPECT_NEAR(u, c.u, 1e-6);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(web, 1);
  }
  // The long account: one part, so no total line.  F = 235/(1.0·75.878)
  // = 3.09708 (75.88 would give 3.0970), L3 = 90·3.0971 = 278.74,
  // U = 17.78/278.74 = 0.064.
  const std::string printed = Printed([&](OLIFile* f) {
    Classify_Section_ct(&p, 100000, 0, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, nullptr, f, 2,
                        " Gurt");
  });
  EXPECT_EQ(printed,
            Lines_Of("Querschnittsklasse Gurt (" + kEps +
                                  " = 1.00),  c/t-Ausnutzung bzgl. Q-Klasse 3\n"
                                  "Q-Klasse 1 f\x81r d/t = 17.78 (runder Hohlquerschnitt) < 50.00" +
                                  kDot + kEps + kSquare + " = 50.00\n  F = f\xCE\\y\xCEr/(\xC0\xCE\\M0\xCEr" + kDot +
                                  "\xCC\xCE\\com,Ed\xCEr) = 235.0/(1.00" + kDot + "75.878) = 3.0971\n  max d/t = F" + kDot +
                                  "90.00" + kDot + kEps + kSquare + " = 3.0971" + kDot + "90.00" + kDot + kEps +
                                  kSquare + " = 278.74" + kDot + kEps + kSquare + " = 278.74\n" +
                                  "  Ausnutzung U\xCE\\c/t\xCEr = (d/t)/(max d/t) = 17.78/278.74 = 0.064\n"));
}

TEST_F(CtClass, ISectionInBendingAccountsForEachPlateAndTheTotal) {
  // My = 100 kNm: top flange in tension (not classified, and said so),
  // bottom flange c/t = 55/15 = 3.67 in compression, web c/t = 240/10 = 24
  // in bending: 36/α = 36/0.5 = 72 ε with α of the plastic distribution,
  // which the line names; no note that α was found elastically.
  const ProfileRecord p = Rolled_I_300();
  int top = -1, bottom = -1, web = -1;
  const std::string printed = Printed([&](OLIFile* f) {
    EXPECT_EQ(Classify_Section_ct(&p, 0, 100e6, 0, 1.0, 0, 0, &top, &bottom, &web, 0, nullptr, f, 2,
                                  nullptr),
              1);
  });
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, 1);
  EXPECT_EQ(web, 1);
  EXPECT_EQ(printed,
            Lines_Of("Querschnittsklasse (" + kEps + " = 1.00)\n"
                              "Flansch oben\n  auf Zug beansprucht, keine c/t-Grenze\n"
                              "Flansch unten\n  Q-Klasse 1 f\x81r \xBA = 1.000,  c/t = 3.67 (einseitig "
                              "gest\x81tzt) < 9.00" + kDot + kEps + " = 9.00\n"
                              "Steg\n  Q-Klasse 1 f\x81r \xBA = 0.500,  c/t = 24.00 (beidseitig gest\x81tzt, "
                              "Biegung) < 72.00" + kDot + kEps + " = 72.00\n"
                              "Gesamt: Q-Klasse 1\n"));
}

TEST_F(CtClass, ShortAccountEndsWithTheTotalUtilisationAndItsVerdict) {
  // N = 500 kN, no reduction, class 3 asked: flanges 3.667/14 = 0.262,
  // web 24/42 = 0.571.  Each part of class 1 names the limit that decides
  // its class beside the class-3 limit of its utilisation: 9ε = 9.00 and
  // 33ε = 33.00 (ε of S235 = 1.00).
  const ProfileRecord p = Rolled_I_300();
  const std::string total = "Gesamt: Q-Klasse 1,  c/t-Ausnutzung U\xCE\\c/t\xCEr = 0.571  <  1  " + kOk + "\xCEr\n";
  const std::string flange = "Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 3.67/14.00 = 0.262\n  mit  max c/t = 14.00" +
                             kDot + kEps + " = 14.00" + kDot + "1.00000 = 14.00\n  Q-Klasse 1: c/t < 9.00" + kDot + kEps +
                             " = 9.00\n";
  EXPECT_EQ(Printed([&](OLIFile* f) {
              Classify_Section_ct(&p, 500000, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 3,
                                  nullptr, f, 1, nullptr);
            }),
            Lines_Of("\xCESc/t-Ausnutzung bzgl. Q-Klasse 3\n"
                              "Flansch oben: Q-Klasse 1,  " + flange + "Flansch unten: Q-Klasse 1,  " + flange +
                              "Steg: Q-Klasse 1,  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 24.00/42.00 = 0.571\n  mit  "
                              "max c/t = 42.00" + kDot + kEps + " = 42.00" + kDot + "1.00000 = 42.00\n  Q-Klasse 1: c/t < "
                              "33.00" + kDot + kEps + " = 33.00\n" + total));
  // Print mode 0 writes the total alone; a web of c/t 48 > 42 fails (u = 1.143).
  ProfileRecord thin = p;
  thin.t_w = 5;
  double u = 0;
  EXPECT_EQ(Printed([&](OLIFile* f) {
              EXPECT_EQ(Classify_Section_ct(&thin, 500000, 0, 0, 1.0, 1, 0, nullptr, nullptr,
                                            nullptr, 3, &u, f, 0, nullptr),
                        4);
            }),
            Lines_Of("Q-Klasse 4,  U\xCE\\c/t\xCEr = 1.143  >  1  " + kNotOk + "\xCEr\n"));
  EXPECT_NEAR(u, 48.0 / 42, 1e-9);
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
      // 100 × 100: legs 9, class 2: the conditions are not asked
      {100, 100, 2, 2, 2},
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

TEST_F(CtClass, TensionWithAMomentThatLeavesEveryPlateInTensionPrintsNothingNotEvenTheHead) {
  // I 300, N = 1000 kN tension, My = 30 kNm: σ_N = 1e6/7393.1 = 135.26,
  //   σ_M = 30e6·150/107.9e6 = 41.71 < σ_N: no fibre in compression.
  // RHS 200 × 100 × 8, N = 300 kN tension, My = 10 kNm: σ_N = 300e3/4544
  //   = 66.02, σ_M = 10e6·100/23060138.7 = 43.37 < σ_N.
  const ProfileRecord rhs = Rhs_200_100_8();
  const struct Case {
    const char* what;
    ProfileRecord p;
    double N, My;
  } cases[] = {{"I", Rolled_I_300(), -1000e3, 30e6}, {"RHS", rhs, -300e3, 10e6}};
  for (const Case& c : cases)
    for (int mode : {0, 1, 2}) {
      SCOPED_TRACE(std::string(c.what) + ", mode " + std::to_string(mode));
      int top = 7, bottom = 7, web = 7;
      double u = 7;
      EXPECT_EQ(Printed([&](OLIFile* f) {
                  EXPECT_EQ(Classify_Section_ct(&c.p, c.N, c.My, 0, 1.0, 0, 0, &top, &bottom, &web,
                                                3, &u, f, mode, " Strebe"),
                            0);
                }),
                "");
      EXPECT_EQ(top + bottom + web, 0);
      EXPECT_EQ(u, 0.0);
    }
  // My = 150 kNm on the I 300 in the same tension: σ_M = 150e6·135/107.9e6
  //   = 187.67 > 135.26 already at the inner face of the flange, so the
  //   bottom flange is compressed and the head stands above its account.
  const ProfileRecord i = Rolled_I_300();
  const std::string printed = Printed([&](OLIFile* f) {
    Classify_Section_ct(&i, -1000e3, 150e6, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, f,
                        2, nullptr);
  });
  EXPECT_NE(printed.find("Querschnittsklasse (" + kEps + " = 1.00)\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("Flansch unten\n"), std::string::npos) << printed;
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

// Aluminium keeps its limits by ψ of the elastic distribution, and the
// account keeps the note.  6082 T6-like f0 250, I 300 under My 100 kNm.
TEST_F(CtClass, AluminiumKeepsTheElasticAlphaAndItsNote) {
  ProfileRecord p = Rolled_I_300();
  p.material = Alu(0);
  const std::string printed = Printed([&](OLIFile* f) {
    Classify_Section_ct(&p, 0, 100e6, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, f, 2,
                        nullptr);
  });
  EXPECT_NE(printed.find("Der Beiwert \xBA wird elastisch ermittelt.\n"), std::string::npos);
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
// different stresses, same stress with different α).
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
          int part[3];
          double u_max = 0;
          for (int i = 0; i < 3; ++i) {
            double u = 0;
            part[i] = Classify_Part_ct_Plastic(&p.material, kinds[i], p.rolled, c_t[i], a[i],
                                               a12[i], sg[i], gamma, 3, &u, nullptr, 0, nullptr);
            if (u > u_max) u_max = u;
          }
          int top = -1, bottom = -1, web = -1;
          double u = -1;
          Classify_Section_ct(&p, N, My, Mz, gamma, 0, 0, &top, &bottom, &web, 3, &u, nullptr, 0,
                              nullptr);
          const std::string at = std::string(s.what) + " N " + std::to_string(N) + " My " +
                                 std::to_string(My) + " Mz " + std::to_string(Mz);
          EXPECT_EQ(top, part[0]) << at;
          EXPECT_EQ(bottom, part[1]) << at;
          EXPECT_EQ(web, part[2]) << at;
          EXPECT_EQ(u, u_max) << at;
        }
  }
}
