// The elastic member cross-section check: solid bars by closed forms with
// the combined equivalent stress, the route each profile and method takes,
// the check through the library's driver with its account, circular tubes
// classed by d/t, a steel whose strength is not the catalogue's, forces
// that are all zero, and a tube with rounded corners.  kN, kNm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "profile_files_fixture.h"
#include "stahl_ec3/member_check.h"
#include "stahl_ec3/profil_library.h"
#include "stahl_ec3/profil_values.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace member_elastic_check_test {

namespace {

const std::string kEsc = "\xCE";
std::string Sub(const std::string& x) { return kEsc + "\\" + x + kEsc + "r"; }

struct Results {
  int flags;
  double r[8];  // U, U_σ, U_ct, σmax, σmin, τ, σv, M_pl
  std::string text;
};

class ElasticMemberCheck : public ProfileFiles {
 protected:
  void TearDown() override {
    Set_Plastic_Moduli_Switch(0);
    ProfileFiles::TearDown();
  }
  static ProfileRecord Profile(int type, double h, double t) {
    ProfileRecord p = Parametric(type);
    p.h = h, p.t_w = t;
    return Computed(p);
  }
  // A tube of the grade table's steel, its section values computed.
  static ProfileRecord Tube(double d, double t, int grade) {
    ProfileRecord p = Parametric(PROFILE_CHS, grade);
    p.h = d, p.t_w = t;
    return Computed(p);
  }
  // class_option 1: the class-3 limit without the extension by the stress
  // level.
  static Results Check(const ProfileRecord& p, int method, double N, double My, double Mz,
                       double Vy, double Vz, int level = 2, int class_option = 0) {
    Results o = {};
    for (double& x : o.r) x = -7;
    o.text = Printed([&](OLIFile* f) {
      o.flags = Check_Section_Elastic(&p, 1.0, class_option, 0, 1, method, N, My, Mz, Vy, Vz, 0, 0, 0,
                                      &o.r[0], &o.r[1], &o.r[2], &o.r[3], &o.r[4], &o.r[5],
                                      &o.r[6], &o.r[7], f, level, nullptr);
    });
    return o;
  }
};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

const std::string kEpsSquare = "\xBE\xFD", kTab = kEsc + "t";

// The c/t verdict line of the check for the utilisation printed as u.
// A utilisation shown as 1.000 stands at 1: "less or equal".
std::string Ct_Verdict(const std::string& u, bool ok) {
  const std::string sign = u == "1.000" ? "\xF3" : ok ? "<" : ">";
  return kTab + "Ausnutzung U" + Sub("c/t") + " = " + u + "  " + sign + "  1  " + (ok ? kOk : kNotOk) + kEsc +
         "r\n";
}

}  // namespace

// Flat bar 40 × 10, S235, γ 1.0; N -40 kN, M_y 0.2 kNm, V_z 10 kN:
//   σ_N = -40000/400 = -100, σ_M = 0.2·10⁶/(10·40³/12)·20 = 75:
//   σmax -25.00, σmin -175.00; τ = 1.5·10000/400 = 37.50
//   σv = √(175² + 3·37.5²) = √34843.75 = 186.66 (the largest normal and
//   shear stresses taken at one point; their larger one alone gave 175.00)
//   U = 186.665/235 = 0.7943
TEST_F(ElasticMemberCheck, ASolidBarCombinesItsLargestStresses) {
  const Results o = Check(Profile(PROFILE_FLAT, 40, 10), 0, -40, 0.2, 0, 0, 10);
  EXPECT_EQ(o.flags, MEMBER_CHECK_CLOSED_FORM);
  EXPECT_NEAR(o.r[3], -25.0, 1e-9);
  EXPECT_NEAR(o.r[4], -175.0, 1e-9);
  EXPECT_NEAR(o.r[5], 37.5, 1e-9);
  EXPECT_NEAR(o.r[6], 186.66481, 1e-5);
  EXPECT_NEAR(o.r[1], 0.794318, 1e-6);
  EXPECT_GT(o.r[2], 0.001);  // the flat's c/t utilisation
  EXPECT_EQ(o.r[0], std::fmax(o.r[1], o.r[2]));
  EXPECT_EQ(o.r[7], 0.0);
  const std::string verdict = "Nachweis: " + kEsc + "t\xCC" + Sub("v") + " = 186.66 N/mm\xFD  <  \xCC" +
                              Sub("v,Rd") + " = 235.00 N/mm\xFD  \x88  U" + Sub("\xCCv") +
                              " = 0.794  <  1  " + kOk + "\n";
  EXPECT_TRUE(Has(o.text, verdict));
  EXPECT_TRUE(Has(o.text, "elastische Spannungen: min / max \xCC" + Sub("x") +
                              " = -175.00 / -25.00 N/mm\xFD, max \xD6 = 37.50 N/mm\xFD,  max \xCC" +
                              Sub("v") + " = 186.66 N/mm\xFD\n"));
  // Level 0: the verdict without heading and index.
  const Results quiet = Check(Profile(PROFILE_FLAT, 40, 10), 0, -40, 0.2, 0, 0, 10, 0);
  EXPECT_TRUE(Has(quiet.text, "\xCC" + Sub("v") + " = 186.66 N/mm\xFD  <  \xCC" + Sub("v,Rd") +
                                  " = 235.00 N/mm\xFD  \x88  U = 0.794  <  1  " + kOk + "\n"));
  EXPECT_FALSE(Has(quiet.text, "Nachweis"));
}

// A solid circular bar takes the resultant moment: M_y 3 and M_z 4 kNm
// stress it as M_y 5 kNm alone, printed as one item M_Ed.
TEST_F(ElasticMemberCheck, ARoundBarTakesTheResultantMoment) {
  const ProfileRecord bar = Profile(PROFILE_ROUND_BAR, 60, 0);
  const Results both = Check(bar, 0, 0, 3, 4, 0, 0);
  const Results one = Check(bar, 0, 0, 5, 0, 0, 0);
  EXPECT_EQ(both.flags, MEMBER_CHECK_CLOSED_FORM);
  EXPECT_NEAR(both.r[3], one.r[3], 1e-9);
  // σ = 5·10⁶/(π·60³/32) = 235.79 N/mm²
  EXPECT_NEAR(one.r[3], 235.785, 0.001);
  EXPECT_TRUE(Has(both.text, "elastischer Spannungsnachweis f\x81r  M" + Sub("Ed") + " = 5.00 kNm\n"));
}

// The verdict's stresses print with the decimals that make their quotient
// the utilisation shown: round bar 60, S235 (f_y 215 N/mm² above 40 mm),
// M_Ed 1.37 kNm: W = π·60³/32 = 21205.750 mm³, σ_v = 1.37·10⁶/21205.750 =
// 64.6051 N/mm², U = 64.6051/215 = 0.300489: 0.300; 64.61/215 = 0.300512
// would give 0.301, 64.605/215 = 0.300488.
TEST_F(ElasticMemberCheck, TheVerdictsStressesPrintTheDecimalsTheirUtilisationNeeds) {
  const Results o = Check(Profile(PROFILE_ROUND_BAR, 60, 0), 0, 0, 1.37, 0, 0, 0);
  EXPECT_NEAR(o.r[1], 0.300489, 1e-6);
  EXPECT_TRUE(Has(o.text, "\xCC" + Sub("v") + " = 64.605 N/mm\xFD  <  \xCC" + Sub("v,Rd") +
                              " = 215.00 N/mm\xFD  \x88  U" + Sub("\xCCv") + " = 0.300  <  1  " + kOk + "\n"))
      << o.text;
}

// Routes: a flat bar up to 5.001:1 by closed forms (20 × 20, 50.009 × 10),
// beyond through the library's thin-walled model (100 × 10: N -40 kN,
// M_y 1 kNm: σ = -40 - 60 = -100 N/mm², U = 100/235 = 0.42553); a plastic
// method for a flat bar or (method 1) a tube is refused with its line.
TEST_F(ElasticMemberCheck, EachProfileTakesItsRoute) {
  EXPECT_EQ(Check(Profile(PROFILE_FLAT, 20, 20), 0, -40, 0.2, 0, 0, 0).flags,
            MEMBER_CHECK_CLOSED_FORM);
  EXPECT_EQ(Check(Profile(PROFILE_FLAT, 50.009, 10), 0, -40, 0.2, 0, 0, 0).flags,
            MEMBER_CHECK_CLOSED_FORM);
  const Results library = Check(Profile(PROFILE_FLAT, 100, 10), 0, -40, 1, 0, 0, 10);
  EXPECT_EQ(library.flags, 0x3F00);
  EXPECT_NEAR(library.r[0], 0.425532, 1e-5);
  EXPECT_NEAR(library.r[3], 20.0, 1e-6);
  EXPECT_NEAR(library.r[4], -100.0, 1e-6);
  const std::string p = "\xCC" + Sub("x") + " = ";
  EXPECT_TRUE(Has(library.text, "elastischer Spannungsnachweis f\x81r  N = -40.00 kN, M" + Sub("y") +
                                    " = 1.00 kNm, V" + Sub("z") + " = 10.00 kN\n"));
  EXPECT_TRUE(Has(library.text, "elastische Spannungen: max |\xCC" + Sub("x") +
                                    "| = 100.00 N/mm\xFD,  max \xD6 = 15.00 N/mm\xFD,  max \xCC" +
                                    Sub("v") + " = 100.00 N/mm\xFD\n"));
  // A point's place on its line, its stresses on the next at the same
  // stop: both on one line would not fit the page.
  EXPECT_TRUE(Has(library.text, "\n max \xCC" + Sub("x") + " " + kEsc + "tbei y = 0.0 mm, z = 50.0 mm:\n  " +
                                    kEsc + "t" + p + "20.00 N/mm\xFD, \xD6 = 0.00 N/mm\xFD, \xCC" +
                                    Sub("v") + " = 20.00 N/mm\xFD\n"));
  EXPECT_TRUE(Has(library.text, "\n max \xD6 " + kEsc + "tbei y = 0.0 mm, z = 0.0 mm:\n  " + kEsc + "t" + p +
                                    "-40.00 N/mm\xFD, \xD6 = 15.00 N/mm\xFD, \xCC" + Sub("v") +
                                    " = 47.70 N/mm\xFD\n"));

  const Results refused = Check(Profile(PROFILE_FLAT, 100, 10), 2, -40, 1, 0, 0, 0);
  EXPECT_EQ(refused.flags, MEMBER_CHECK_NONE);
  EXPECT_EQ(refused.text, Lines_Of("plastischer Nachweis f\x81r dieses Profil nicht m\x94glich " +
                                   kFailed + "\n"));
  EXPECT_EQ(refused.r[0], -7.0);  // untouched
  EXPECT_EQ(Check(Profile(PROFILE_CHS, 88.9, 5), 1, -40, 1, 0, 0, 0).flags, MEMBER_CHECK_NONE);
}

// The plastic route of an I through the partial internal forces (method
// 2): the plates of the parametric I, flanges 7.3 × 0.69 at ±6.655 cm and
// the web 12.62 × 0.47, give M_pl = 23.5·(7.3·0.69·13.31 + 0.47·12.62²/4)
// = 2015.27 kNcm; M_y 10 kNm: U_My = 0.49621, the load factor's U within
// [0.49621, 0.49870], and the limit moment 20.15 kNm.
TEST_F(ElasticMemberCheck, AnIChecksPlasticallyByItsPartialInternalForces) {
  const Results o = Check(Computed(Ipe_140()), 2, 0, 10, 0, 0, 0);
  EXPECT_EQ(o.flags, 0x5F00);
  EXPECT_GE(o.r[0], 0.49621 - 1e-5);
  EXPECT_LE(o.r[0], 0.49870);
  EXPECT_NEAR(o.r[7], 20.1527, 0.0001);
  EXPECT_TRUE(Has(o.text, "plastischer Spannungsnachweis f\x81r  M" + Sub("y") + " = 10.00 kNm\n"));
  // The limits on a line of their own at the stop: with the moment they
  // would not fit the page.
  EXPECT_TRUE(Has(o.text, "Hauptbieg.: " + kEsc + "tM" + Sub("y") + " = 10.00 kNm\n  " + kEsc + "tGrenzmomente M" +
                              Sub("y,max") + " = 20.15 kNm, M" + Sub("y,min") +
                              " = -20.15 kNm  \x88  U" + Sub("My") + " = 0.496\n"));
}

// Welded I and channel sections of class 3 get no plastic resistance
// (EN 1993-1-1 6.2.3 to 6.2.5), and both routes classify the one web the
// profile has.  Web 376 × 5 between flanges 200 × 12 (the channel's 100 ×
// 12), S355 (ε = (235/355)^0.5 = 0.813617), M_y 200 kNm.
//   The I with welds a = 4: its web between the welds c = 376 − 2·√2·4 =
//   364.686, c/t = 72.937; in bending α = 0.5 of the plastic distribution:
//   class 2 up to 41.5/0.5·ε = 83·ε = 67.53 < 72.94, class 3 up to 124·ε
//   raised by the stress level.  The plastic route (method 2) refuses it
//   with the class line, where the partial internal forces took M_pl =
//   393.31 kNm and U = 0.509.  Elastically I_y = 200·400³/12 − 195·376³/12
//   = 202 859 306.7 mm⁴, σ = 200·10⁶·200/I_y = 197.18 N/mm², U = 0.55544;
//   the web's σ_com at c/2 = 182.343: 179.77 N/mm², F = 355/179.77 =
//   1.97475, 124·1.97475^0.5 = 174.25, 174.25·ε = 141.77, U_c/t =
//   72.937/141.77 = 0.5145.  Against class 2: 72.937/67.53 = 1.080.  The
//   compressed flange, c/t = ((200 − 5)/2 − √2·4)/12 = 7.654 in σ_com =
//   197.18: F = 1.80039, 14·1.80039^0.5·ε = 15.28, 7.654/15.28 = 0.501.
//   The channel's web of c = 376 between its flanges: c/t = 75.20 > 67.53,
//   class 3 as well.
TEST_F(ElasticMemberCheck, AnIOrChannelOfClass3GetsNoPlasticResistanceAndBothRoutesTakeOneWeb) {
  ProfileRecord i = Parametric(PROFILE_I, GRADE_S355);
  i.h = 400, i.b_fo = i.b_fu = 200, i.t_fo = i.t_fu = 12, i.t_w = 5, i.a_o = i.a_u = 4;
  i = Computed(i);
  ASSERT_NEAR(i.d_w, 364.686, 0.001);
  ProfileRecord c = Parametric(PROFILE_C, GRADE_S355);
  c.h = 400, c.b_fo = 100, c.t_fo = 12, c.t_w = 5;
  c = Computed(c);
  ASSERT_NEAR(c.d_w, 376, 1e-9);
  for (const ProfileRecord& p : {i, c}) {
    SCOPED_TRACE(p.type);
    const Results plastic = Check(p, 2, 0, 200, 0, 0, 0);
    EXPECT_EQ(plastic.flags, MEMBER_CHECK_NONE);
    EXPECT_EQ(plastic.r[0], -7.0);  // nothing verified
    // Class 3 has no plastic resistance, which is no failure: the
    // section's elastic check follows.
    EXPECT_TRUE(Has(plastic.text, "Q-Klasse des Profils 3 > 2: keine plastische Beanspruchbarkeit\n")) << plastic.text;
    EXPECT_FALSE(Has(plastic.text, kFailed)) << plastic.text;
    EXPECT_FALSE(Has(plastic.text, kNotOk)) << plastic.text;
    EXPECT_FALSE(Has(plastic.text, "Grenzmomente"));
    const std::string web = p.type == PROFILE_I ? "72.94" : "75.20";
    EXPECT_TRUE(Has(plastic.text, "Steg\n   Q-Klasse 3 f\x81r \xBA = 0.500,  c/t = " + web +
                                      " (beidseitig gest\x81tzt, Biegung) > 83.00" + kDot + "\xBE = 67.53 und < "))
        << plastic.text;
  }
  const Results plastic = Check(i, 2, 0, 200, 0, 0, 0);
  EXPECT_TRUE(Has(plastic.text, "Steg\n   Q-Klasse 3 f\x81r \xBA = 0.500,  c/t = 72.94 (beidseitig gest\x81tzt, Biegung) > "
                                    "83.00" + kDot + "\xBE = 67.53 und < 174.25" + kDot + "\xBE = 141.77\n"))
      << plastic.text;
  EXPECT_TRUE(Has(plastic.text, "Ausnutzung U" + Sub("c/t") + " = (c/t)/(max c/t) = 72.94/67.53 = 1.080,  max c/t = 83.00" +
                                    kDot + "\xBE = 67.53\n"))
      << plastic.text;
  // The total says the class is above the method's 2, and why, unmarked,
  // and names the ratio against class 3 that counts, the web's (the
  // compressed flange's 7.654/15.28 = 0.501 lies below it).
  EXPECT_TRUE(Has(plastic.text, "\n Gesamt: Q-Klasse 3 > 2,  c/t-Ausnutzung U" + Sub("c/t") + " = 1.080  >  1  (f\x81hrt zum "
                                    "elastischen Nachweis;\n   es z\x84hlt U" + Sub("c/t") +
                                    " bzgl. Q-Klasse 3 = 72.94/141.77 = 0.514)\n"))
      << plastic.text;
  const Results elastic = Check(i, 0, 0, 200, 0, 0, 0);
  EXPECT_EQ(elastic.flags & 0x100, 0x100);
  EXPECT_NEAR(elastic.r[1], 200e6 * 200 / 202859306.7 / 355, 2e-4);
  EXPECT_TRUE(Has(elastic.text, "Steg\n   Q-Klasse 3 f\x81r \xBA = 0.500,  c/t = 72.94 (beidseitig gest\x81tzt, Biegung) > "
                                    "83.00" + kDot + "\xBE = 67.53 und < 174.25" + kDot + "\xBE = 141.77\n"))
      << elastic.text;
  EXPECT_TRUE(Has(elastic.text, "Ausnutzung U" + Sub("c/t") + " = (c/t)/(max c/t) = 72.94/141.77 = 0.514\n"))
      << elastic.text;
}

// A welded I in tension with bending whose elastic stresses compress no
// fibre: the plastic route (method 2) classifies the flange its plastic
// distribution compresses and refuses the section as of class 3; the
// elastic check takes its stresses alone, the elastic distribution
// leaving every part unclassified.  Web 10, flanges 300 × 15, h 300,
// welds a = 4, S355 (ε = 0.8136165), N +2284.43 kN, M_y 259.46 kNm:
//   flange c = (300 − 10)/2 − √2·4 = 139.3431, c/t = 9.289543 > 10ε =
//   8.136165: class 3, 9.289543/8.136165 = 1.141760 against class 2 (the
//   flange compressed plastically over 2632.49/300 = 8.77 mm of its 15);
//   A = 11700 mm², I_y = 300·300³/12 − 290·270³/12 = 199 327 500 mm⁴,
//   σ = 2 284 430/11700 + 259.46·10⁶·150/I_y = 195.2504 + 195.2515 =
//   390.5020 N/mm², U = 390.5020/355 = 1.100006 (the partial internal
//   forces gave 0.989).
TEST_F(ElasticMemberCheck, AWeldedIInTensionWithBendingIsOfClass3WhereItsPlasticDistributionCompressesAFlange) {
  ProfileRecord p = Parametric(PROFILE_I, GRADE_S355);
  p.h = p.b_fo = p.b_fu = 300, p.t_w = 10, p.t_fo = p.t_fu = 15, p.a_o = p.a_u = 4;
  p = Computed(p);
  ASSERT_NEAR(p.c_f, 139.343146, 1e-6);
  const Results plastic = Check(p, 2, 2284.43, 259.46, 0, 0, 0);
  EXPECT_EQ(plastic.flags, MEMBER_CHECK_NONE);
  EXPECT_TRUE(Has(plastic.text, "Flansch oben\n   Q-Klasse 3 f\x81r \xBA = 1.000,  c/t = 9.29 (einseitig gest\x81tzt,\n   \xBA "
                                "plastisch ermittelt, elastisch auf Zug) > 10.00" + kEsc + "/." + kEsc + "r\xBE = 8.14\n"))
      << plastic.text;
  EXPECT_TRUE(Has(plastic.text, "Q-Klasse des Profils 3 > 2: keine plastische Beanspruchbarkeit\n")) << plastic.text;
  const Results elastic = Check(p, 0, 2284.43, 259.46, 0, 0, 0);
  EXPECT_EQ(elastic.flags & 0x100, 0x100);
  EXPECT_NEAR(elastic.r[0], 1.100006, 1e-5);
  EXPECT_EQ(elastic.r[2], 0.0);
  EXPECT_FALSE(Has(elastic.text, "Q-Klasse")) << elastic.text;
}

// I sections in tension with bending keep the flange their
// plastic distribution compresses classified on either side of n = 1 −
// b t_f/A, beyond which the compressed layer (A − N/f_y)/2 of the flange's
// outer face is thinner than half the flange and its mid-plane in tension:
// the plastic route (method 2) refuses each as of class 3, and the
// elastic check takes its stresses σ = N/A + M_y/W_el, the elastic
// distribution compressing nothing (A and W of the plates, a rolled root
// being left out as the library's elastic model leaves it).  S235
// (ε = 1.00), h 200, M_y in kNm, N in kN:
//   welded I, t_w 8, flanges 259.3377 × 12, welds a = 4: c/t = ((259.3377
//     − 8)/2 − 4√2)/12 = 10.001 > 10ε; A = 7632.105 mm², W = 587 053.97
//     mm³, the limit (7632.105 − 3112.052)·235 = 1062.21 kN; M 64:
//     N 1050: σ = 137.5767 + 109.0189 = 246.5956, U = 1.049343;
//     N 1070: σ = 140.1972 + 109.0189 = 249.2162, U = 1.060494 (the partial
//     internal forces gave 0.977).
//   welded I, t_w 8, flanges 360 × 12, a = 4: c/t = (176 − 4√2)/12 =
//     14.195 > 14ε, a class 4 where it is compressed elastically; A =
//     10 048 mm², W = 800 812.37 mm³, the limit (10 048 − 4320)·235 =
//     1346.08 kN; M 80: N 1320: σ = 131.3694 + 99.8986, U = 0.984119;
//     N 1370: σ = 136.3455 + 99.8986, U = 1.005294.
//   rolled I, t_w 9, flanges 379.034 × 17, r 15: c/t = (185.017 − 15)/17 =
//     10.001; plates A = 14 381.156 mm², W = 1 116 355.79 mm³; with the
//     roots (4 − π)·15² the plastic distribution's area 14 574.298, the
//     limit (14 574.298 − 6443.578)·235 = 1910.72 kN; M 127.24: N 1880:
//     σ = 130.7266 + 113.9780, U = 1.041296; N 1966.91: σ = 136.7700 +
//     113.9780, U = 1.067013 (0.995 before).
//   rolled I, flanges 379.034 × 12, r 15: c/t = 170.017/12 = 14.168; plates
//     A = 10 680.816, W = 845 774.60; roots in 10 873.958, the limit
//     (10 873.958 − 4548.408)·235 = 1486.50 kN; M 80: N 1460: σ = 136.6937
//     + 94.5878, U = 0.984177; N 1510: σ = 141.3750 + 94.5878, U =
//     1.004097.
TEST_F(ElasticMemberCheck, AFlangeCompressedOnlyAtItsOuterFaceKeepsAnIFromItsPlasticResistance) {
  const ProfileRecord sections[] = {Welded_I(200, 8, 259.3377, 12, 4), Welded_I(200, 8, 360, 12, 4),
                                    Rolled_I(200, 9, 379.034, 17, 15), Rolled_I(200, 9, 379.034, 12, 15)};
  const struct {
    const char* what;
    int section;
    double N, My, U;
    const char* c_t;
  } cases[] = {
      {"welded I, class 3, below the limit", 0, 1050, 64, 1.049343, "10.001"},
      {"welded I, class 3, beyond it", 0, 1070, 64, 1.060494, "10.001"},
      {"welded I, class 4, below the limit", 1, 1320, 80, 0.984119, "14.20"},
      {"welded I, class 4, beyond it", 1, 1370, 80, 1.005294, "14.20"},
      {"rolled I, class 3, below the limit", 2, 1880, 127.24, 1.041296, "10.001"},
      {"rolled I, class 3, beyond it", 2, 1966.91, 127.24, 1.067013, "10.001"},
      {"rolled I, class 4, below the limit", 3, 1460, 80, 0.984177, "14.17"},
      {"rolled I, class 4, beyond it", 3, 1510, 80, 1.004097, "14.17"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ProfileRecord& p = sections[c.section];
    const Results plastic = Check(p, 2, c.N, c.My, 0, 0, 0);
    EXPECT_EQ(plastic.flags, MEMBER_CHECK_NONE);
    EXPECT_EQ(plastic.r[0], -7.0);  // nothing verified
    EXPECT_TRUE(Has(plastic.text, std::string("Flansch oben\n   Q-Klasse 3 f\x81r \xBA = 1.000,  c/t = ") + c.c_t +
                                      " (einseitig gest\x81tzt,\n   \xBA plastisch ermittelt, elastisch auf Zug) > 10.00" +
                                      kDot + "\xBE = 10.00\n"))
        << plastic.text;
    EXPECT_TRUE(Has(plastic.text, "Q-Klasse des Profils 3 > 2: keine plastische Beanspruchbarkeit\n")) << plastic.text;
    EXPECT_FALSE(Has(plastic.text, "Grenzmomente")) << plastic.text;
    const Results elastic = Check(p, 0, c.N, c.My, 0, 0, 0);
    EXPECT_EQ(elastic.flags & 0x100, 0x100);
    EXPECT_NEAR(elastic.r[0], c.U, 1e-5);
    EXPECT_EQ(elastic.r[2], 0.0);  // the elastic distribution compresses no part
  }
}

// A channel in tension with bending about its axis of symmetry: the plastic
// distribution that carries N at the centroid and no moment about the
// axis along the web compresses its flange towards the web's back, so that
// the flange's tip stays in tension; the flange is classed as an outstand
// compressed at its root, the web, compressed at its back in a sliver
// below its mid-line's reach, not at all.  S235 (ε = 1.00), h 200, web and
// flanges 10, y' from the web's back, z from the top, M_y 24 kNm
// compressing the bottom flange:
//   b 130, N 700 kN: A = 4400 mm², the centroid at y' = (2·1300·65 +
//     1800·5)/4400 = 40.4545; compressed (4400 − 2978.723)/2 = 710.638
//     mm² below the axis z = 188.1904 + 0.0976393·y': the flange whole to
//     y' = 18.5335 (185.335 mm²), its wedge on to y' = 120.951, where the
//     axis leaves its outer face (512.089), the web's corner below z =
//     190 (13.214): 710.638 mm², its moment about y' = 0 1717.46 + 26 973.16
//     + 57.93 = 28 748.55, centred at y' = 40.4545.  The flange's
//     mid-plane z = 195 compressed from its root y' = 10 to 69.742: α =
//     59.742/120 = 0.497854, α^1.5 = 0.351279: class 1 up to 9ε/α^1.5 =
//     25.62, class 2 28.47 > c/t = 12: class 1, U_c/t = 12/28.467 = 0.422;
//     the web's mid-plane y' = 5 in tension down to z = 188.68, its part
//     ending at 190 compressed over 1.32 of 180 mm, below 0.01: none.
//     (Laid across the moment, the axis left a layer of 5.47 mm along the
//     whole flange: class 3, c/t 12 > 10.)
//   b 160, N 770 kN: A = 5000, centroid y' = 53; 861.702 mm² below z =
//     189.1567 + 0.0682090·y': 123.639 + 733.041 (to y' = 158.972) +
//     5.023, moments 764.33 + 44 886.46 + 19.43 = 45 670.21, y' = 53.000;
//     the flange's mid-plane compressed to y' = 85.668: α = 75.668/150 =
//     0.504453, α^1.5 = 0.358287: 9ε/α^1.5 = 25.12, 10ε/α^1.5 = 27.91 >
//     c/t = 15: class 1, U_c/t = 15/27.91 = 0.537.
// Both are checked plastically; elastically, as before, σ = N/A + M_y/W:
// 159.0909 + 84.6661, U = 1.037258, and 154 + 71.0760, U = 0.957770.
TEST_F(ElasticMemberCheck, AChannelInTensionWithBendingIsClassedByTheDistributionThatCarriesItsForces) {
  const auto channel = [](double b) {
    ProfileRecord p = Parametric(PROFILE_U);
    p.h = 200, p.b_fo = p.b_fu = b, p.t_w = p.t_fo = p.t_fu = 10;
    return Computed(p);
  };
  const struct {
    double b, N, U;
    std::string flange;
  } cases[] = {
      {130, 700, 1.037258,
       "Q-Klasse 1 f\x81r \xBA = 0.49785,  c/t = 12.00 (einseitig gest\x81tzt,\n   \xBA plastisch ermittelt, elastisch "
       "auf Zug) < 25.62" + kDot + "\xBE = 25.62\n   Ausnutzung U" + Sub("c/t") + " = (c/t)/(max c/t) = 12.00/28.467 = "
       "0.422,  max c/t = 28.47" + kDot + "\xBE = 28.47\n"},
      {160, 770, 0.957770,
       "Q-Klasse 1 f\x81r \xBA = 0.5045,  c/t = 15.00 (einseitig gest\x81tzt,\n   \xBA plastisch ermittelt, elastisch "
       "auf Zug) < 25.12" + kDot + "\xBE = 25.12\n   Ausnutzung U" + Sub("c/t") + " = (c/t)/(max c/t) = 15.00/27.91 = "
       "0.537,  max c/t = 27.91" + kDot + "\xBE = 27.91\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.b);
    const ProfileRecord p = channel(c.b);
    const Results plastic = Check(p, 2, c.N, 24, 0, 0, 0);
    EXPECT_TRUE(Has(plastic.text, " Flansche\n   " + c.flange + " Steg\n   auf Zug beansprucht, keine c/t-Grenze\n"))
        << plastic.text;
    EXPECT_TRUE(Has(plastic.text, "Q-Klasse des Profils 1 \xF3 2")) << plastic.text;
    EXPECT_TRUE(Has(plastic.text, "plastischer Spannungsnachweis")) << plastic.text;
    EXPECT_FALSE(Has(plastic.text, "keine plastische Beanspruchbarkeit")) << plastic.text;
    const Results elastic = Check(p, 0, c.N, 24, 0, 0, 0);
    EXPECT_NEAR(elastic.r[0], c.U, 1e-5);
  }
}

// A catalogue I and an imported section take the same rule.  HE 300 A
// (h 290, b 300, t_w 8.5, t_f 14, r 27) of S355 (ε = 0.8136165): A =
// 2·300·14 + 262·8.5 + (4 − π)·27² = 11 252.779 mm², I_y with its roots
// 182 618 931 mm⁴, W = 1 259 440.9 mm³; c/t = (300 − 8.5 − 54)/2/14 =
// 8.482143 > 10ε = 8.136165: class 3 for the plastic resistance.  The
// limit (11 252.779 − 4200)·355 = 2503.74 kN; M_y 165.43 kNm, σ_M =
// 131.3520 N/mm²:
//   N 2450 kN: d = (11 252.779 − 6901.408)/600 = 7.25 mm > 7, σ = 217.7242
//     + 131.3520, U = 0.983313;
//   N 2596.58 kN (0.65 N_pl): d = (11 252.779 − 7314.310)/600 = 6.56 mm <
//     7, σ = 230.7501 + 131.3520 = 362.1021, U = 1.020006 (the partial
//     internal forces gave 0.996).
// The library's model of the catalogue section gives its stresses within
// 0.01 %.  The welded I above (flanges 259.3377 × 12) through the
// section import is checked by the library alone, which has no plastic
// route for it: elastically, U = 1.060494 at N 1070 kN, M 64 kNm.
TEST_F(ElasticMemberCheck, ACatalogueIInTensionWithBendingTakesTheClassOfItsFlangeAndAnImportedSectionItsElasticCheck) {
  const ProfileRecord he = Catalogue("HEA300", GRADE_S355);
  ASSERT_EQ(he.source, PROFILE_SOURCE_LIBRARY);
  ASSERT_NEAR(he.A, 11252.779, 0.001);
  ASSERT_NEAR(he.c_f, 118.75, 1e-9);
  for (const double N : {2450.0, 2596.58}) {
    SCOPED_TRACE(N);
    const Results plastic = Check(he, 2, N, 165.43, 0, 0, 0);
    EXPECT_EQ(plastic.flags, MEMBER_CHECK_NONE);
    EXPECT_TRUE(Has(plastic.text, "Flansch oben\n   Q-Klasse 3 f\x81r \xBA = 1.000,  c/t = 8.48 (einseitig gest\x81tzt,\n"
                                  "   \xBA plastisch ermittelt, elastisch auf Zug) > 10.00" + kDot + "\xBE = 8.14\n"))
        << plastic.text;
    EXPECT_TRUE(Has(plastic.text, "Q-Klasse des Profils 3 > 2: keine plastische Beanspruchbarkeit\n")) << plastic.text;
    const Results elastic = Check(he, 0, N, 165.43, 0, 0, 0);
    EXPECT_NEAR(elastic.r[0], N == 2450.0 ? 0.983313 : 1.020006, 1e-4);
  }

  const ProfileRecord welded = Welded_I(200, 8, 259.3377, 12, 4);
  SectionDescriptor* imported = Build_DWQB_Section_of_Profile(&welded, 1, 0);
  ASSERT_NE(imported, nullptr);
  ASSERT_EQ(imported->type, SECTION_TYPE_IMPORTED);
  const int options[10] = {2, 0, 0, 1, 0, 0, 0, 0, 1, 1};
  double U = -7, U_sigma = -7, U_ct = -7;
  const std::string text = Printed([&](OLIFile* f) {
    Check_Section_by_Library(imported, options, 1, 1.0, 0, 1070, 64, 0, 0, 0, 0, 0, 0, &U, &U_sigma, &U_ct, nullptr,
                             nullptr, nullptr, nullptr, nullptr, f, 2);
  });
  EXPECT_NEAR(U, 1.060494, 1e-5);
  EXPECT_EQ(U_ct, 0.0);
  EXPECT_TRUE(Has(text, "Der Querschnitt kann plastisch nicht nachgewiesen werden")) << text;
}


// A steel typed as 240 N/mm² where the catalogue gives 235 for the
// thickness: the library would check another strength, so nothing is
// checked or printed.  Forces below their tolerances count as none.
TEST_F(ElasticMemberCheck, AStrengthOffTheCatalogueAndZeroForcesCheckNothing) {
  ProfileRecord p = Profile(PROFILE_FLAT, 100, 10);
  p.material.fy = 240;
  const Results o = Check(p, 0, -40, 1, 0, 0, 0);
  EXPECT_EQ(o.flags, MEMBER_CHECK_GRADE_MISMATCH);
  EXPECT_EQ(o.text, "");
  const Results zero = Check(Profile(PROFILE_FLAT, 40, 10), 0, 0.005, 0, 0, 0, 0);
  EXPECT_EQ(zero.flags, MEMBER_CHECK_NONE);
  EXPECT_EQ(zero.text, Lines_Of(std::string("Schnittgr\x94\xE1" "en = 0: Nachweis nicht erforderlich ") +
                                Get_Advice_Marker() + "\n"));
  EXPECT_EQ(zero.r[0], -7.0);
}

TEST(CheckSuffix, HoldsEveryNumber) {
  EXPECT_EQ(Set_Check_Suffix_Number(-2147483647 - 1), -2147483647 - 1);
  EXPECT_STREQ(Get_Check_Suffix(), "_-2147483648");
  Set_Check_Suffix_Number(7);
  EXPECT_STREQ(Get_Check_Suffix(), "_7");
}

// A circular tube asked for the plastic route (method 2): the partial
// internal forces do not serve a tube, so the driver checks it elastically
// and the account says it could not be checked plastically.  CHS 88.9 × 5,
// M_y 3 kNm: W_el = 1 163 739/44.45 = 26 181 mm³, σ = 3·10⁶/26 181 =
// 114.59 N/mm², U = 114.59/235 = 0.48760 (the library's model of the
// tube within 1 %).
TEST_F(ElasticMemberCheck, ATubeAskedForThePlasticRouteIsCheckedElastically) {
  const Results o = Check(Computed(Tube_88_9()), 2, 0, 3, 0, 0, 0);
  EXPECT_EQ(o.flags & 0x4000, 0x4000);
  EXPECT_NEAR(o.r[0], 0.48760, 0.005);
  EXPECT_NEAR(o.r[3], 114.59, 1.2);
  EXPECT_TRUE(Has(o.text, "Der Querschnitt kann plastisch nicht nachgewiesen werden " + kFailed +
                              "\n"));
}

// A circular hollow section is classed by d/t against 50, 70 and 90 ε²
// (EN 1993-1-1 Table 5.2), ε² = 235/fy: S235 1.0, S355 235/355 = 0.661972
// with the limits 33.10, 46.34 and 59.58.  Class option 1: the class-3
// limit without its extension by the stress level.  N -100 kN, γM0 1.0;
// U_c/t against class 3 = (d/t)/(90 ε²).  The line names the class and the
// limit of that class, classes 2 and 3 also the limit below, which d/t
// exceeds; the utilisation line stands with the c/t verdict.
TEST_F(ElasticMemberCheck, ATubeIsClassedByItsDiameterOverItsWall) {
  const struct Case {
    int fy;  // of the grade S235 or S355
    double d, t;
    int cls;
    const char *ratio, *sign, *u_printed;
    const char* limit_3;  // in the utilisation: with the digits it needs
  } cases[] = {
      // S235: 99.8/2 = 49.90 just inside class 1, 100.2/2 = 50.10 beyond, ...
      {235, 99.8, 2, 1, "49.90", "<", "0.554", "90.00"},  {235, 100.2, 2, 2, "50.10", "<", "0.557", "90.00"},
      {235, 139.8, 2, 2, "69.90", "<", "0.777", "90.00"}, {235, 140.2, 2, 3, "70.10", "<", "0.779", "90.00"},
      {235, 179.8, 2, 3, "89.90", "<", "0.999", "90.00"}, {235, 180.2, 2, 4, "90.10", ">", "1.001", "90.00"},
      // S355: 132.3/4 = 33.075 ≤ 33.099, 185.2/4 = 46.30 ≤ 46.338, 238.2/4 =
      // 59.55 ≤ 59.577, each with a tube just beyond; 219.1/3 = 73.033:
      // U = 73.033/59.577 = 1.22585.  59.55/59.5775 = 0.99954 shows 1.000,
      // which 59.55/59.58 = 0.99950 would not: the limit takes a digit more.
      {355, 132.3, 4, 1, "33.08", "<", "0.555", "59.58"}, {355, 132.6, 4, 2, "33.15", "<", "0.556", "59.58"},
      {355, 185.2, 4, 2, "46.30", "<", "0.777", "59.58"}, {355, 185.6, 4, 3, "46.40", "<", "0.779", "59.58"},
      {355, 238.2, 4, 3, "59.55", "<", "1.000", "59.577"}, {355, 238.6, 4, 4, "59.65", ">", "1.001", "59.58"},
      {355, 219.1, 3, 4, "73.03", ">", "1.226", "59.58"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d << " x " << c.t);
    const bool s235 = c.fy == 235;
    const Results o = Check(Tube(c.d, c.t, s235 ? GRADE_S235 : GRADE_S355), 0, -100, 0, 0, 0, 0, 2, 1);
    const char* const limits[3][2] = {{"50.00", "33.10"}, {"70.00", "46.34"}, {"90.00", "59.58"}};
    const int row = c.cls < 3 ? c.cls - 1 : 2;
    const auto limit = [&](int r) { return std::string(limits[r][0]) + kDot + kEpsSquare + " = " + limits[r][s235 ? 0 : 1]; };
    const std::string below = c.cls == 2 || c.cls == 3 ? "> " + limit(c.cls - 2) + " und " : "";
    EXPECT_TRUE(Has(o.text, " Q-Klasse " + std::to_string(c.cls) + " f\x81r d/t = " + c.ratio +
                                " (runder Hohlquerschnitt) " + below + c.sign + " " + limit(row) + "\n"))
        << o.text;
    EXPECT_TRUE(Has(o.text, "  Ausnutzung U" + Sub("c/t") + " = (d/t)/(max d/t) = " + c.ratio + "/" + c.limit_3 +
                                " = " + c.u_printed + ",  max d/t = 90.00" + kDot + kEpsSquare + " = " +
                                limits[2][s235 ? 0 : 1] + "\n"))
        << o.text;
    const double u = c.d / c.t / (90 * 235.0 / c.fy);  // against class 3
    EXPECT_NEAR(o.r[2], u, 1e-5);
    EXPECT_EQ(o.r[0], std::fmax(o.r[1], o.r[2]));
    EXPECT_TRUE(Has(o.text, "c/t-Verh\x84ltnis bzgl. Q-Klasse 3:\n"));
    EXPECT_TRUE(Has(o.text, Ct_Verdict(c.u_printed, u <= 1)));
    EXPECT_FALSE(Has(o.text, "c/t = "));  // no plate of the polygon is classified
  }
}

// CHS 219.1 × 3, S355, N -700 kN as a joint checks it (class-3 limit
// extended by the stress level, EN 1993-1-1 5.5.2(9)):
//   A = π·3·216.1 = 2036.694 mm², σ_com = 700 000/2036.694 = 343.694 N/mm²
//   F = 355/343.694 = 1.032895, 90·F = 92.96, 92.96·ε² = 61.537
//   d/t = 73.033 > 61.537: class 4, U_c/t = 73.033/61.537 = 1.18681 > 1
// ε prints with the digits that give 61.54 from 92.96: 0.81362² = 0.661978,
// 92.96·0.661978 = 61.537; 0.8136² = 0.661945 would give 61.534.
// The stresses alone would pass (U_σ below 1); the section is class 4 and
// the check ends not ok, at every print level.
TEST_F(ElasticMemberCheck, AThinS355TubeUnderCompressionIsClass4AndNotOk) {
  const ProfileRecord tube = Tube(219.1, 3, GRADE_S355);
  const Results o = Check(tube, 0, -700, 0, 0, 0, 0);
  EXPECT_EQ(o.flags & 0x100, 0x100);
  EXPECT_LT(o.r[1], 1.0);
  EXPECT_NEAR(o.r[2], 1.18681, 1e-5);
  EXPECT_EQ(o.r[0], o.r[2]);
  const std::string account =
      " Querschnittsklasse (\xBE = 0.81362),  c/t-Ausnutzung bzgl. Q-Klasse 3\n"
      " Q-Klasse 4 f\x81r d/t = 73.03 (runder Hohlquerschnitt) > 92.96" + kDot + kEpsSquare + " = 61.54\n"
      "   F = f" + Sub("y") + "/(\xC0" + Sub("M0") + kDot + "\xCC" + Sub("com,Ed") + ") = 355.0/(1.00" + kDot +
      "343.69) = 1.0329\n"
      "   max d/t = F" + kDot + "90.00" + kDot + kEpsSquare + " = 1.0329" + kDot + "90.00" + kDot + kEpsSquare +
      " = 92.96" + kDot + kEpsSquare + " = 61.54\n"
      "   Ausnutzung U" + Sub("c/t") + " = (d/t)/(max d/t) = 73.03/61.54 = 1.187\n";
  EXPECT_TRUE(Has(o.text, account)) << o.text;
  EXPECT_TRUE(Has(o.text, " c/t-Verh\x84ltnis bzgl. Q-Klasse 3:\n"));
  EXPECT_TRUE(Has(o.text, " " + Ct_Verdict("1.187", false)));

  const Results one = Check(tube, 0, -700, 0, 0, 0, 0, 1);
  // The short account prints d/t, the limit 90·ε² and the stress factor
  // F that give its utilisation: 90·0.66197·1.0329 = 61.54.
  EXPECT_TRUE(Has(one.text, " Q-Klasse 4,  Ausnutzung U" + Sub("c/t") + " = (d/t)/(max d/t) = 73.03/61.54 = 1.187\n   mit  "
                            "max d/t = 90.00" + kDot + kEpsSquare + kDot + "F = 90.00" + kDot + "0.66197" + kDot +
                            "1.0329 = 61.54\n   F = f" + Sub("y") + "/(\xC0" + Sub("M0") + kDot + "\xCC" + Sub("com,Ed") +
                            ") = 355.0/(1.00" + kDot + "343.69) = 1.0329\n"))
      << one.text;
  EXPECT_TRUE(Has(one.text, " c/t-Verh\x84ltnis: " + Ct_Verdict("1.187", false)));
  const Results quiet = Check(tube, 0, -700, 0, 0, 0, 0, 0);
  EXPECT_TRUE(Has(quiet.text, ",  U" + Sub("c/t") + " = 1.187  >  1  " + kNotOk + kEsc + "r\n"));
  EXPECT_NEAR(quiet.r[0], 1.18681, 1e-5);
}

// Catalogue tubes take the same rule, S355:
//   R 323.9 × 5.0(w), N -1700 kN as a joint checks it: A = π·5·318.9 =
//   5009.27 mm², σ_com = 339.371 N/mm², F = 355/339.371 = 1.046053,
//   90·F = 94.14, 94.14·ε² = 62.321; d/t = 64.78 > 62.321: class 4,
//   U_c/t = 64.78/62.321 = 1.03945
//   R 139.7 × 3.2(w), class option 1: 33.10 < d/t = 43.656 ≤ 46.34: class 2,
//   U_c/t = 43.656/59.577 = 0.73276
TEST_F(ElasticMemberCheck, ACatalogueTubeIsClassedByItsDiameterOverItsWall) {
  Write_File_Bytes(exec.File("Raridav"), "");  // the section manager's database
  ProfileRecord thin, stocky;
  Init_Profile(&thin);
  thin.material = Steel(GRADE_S355);
  stocky = thin;
  ASSERT_EQ(Reload_Library_Profile(&thin, "R 323.9 x 5.0(w)"), 0);
  ASSERT_EQ(Reload_Library_Profile(&stocky, "R 139.7 x 3.2(w)"), 0);
  ASSERT_EQ(thin.source, PROFILE_SOURCE_LIBRARY);

  const Results o = Check(thin, 0, -1700, 0, 0, 0, 0);
  EXPECT_NEAR(o.r[2], 1.03945, 1e-5);
  EXPECT_EQ(o.r[0], o.r[2]);
  EXPECT_TRUE(Has(o.text, " Q-Klasse 4 f\x81r d/t = 64.78 (runder Hohlquerschnitt) > 94.14" + kDot + kEpsSquare +
                              " = 62.32\n")) << o.text;
  EXPECT_TRUE(Has(o.text, Ct_Verdict("1.039", false)));

  const Results s = Check(stocky, 0, -100, 0, 0, 0, 0, 2, 1);
  EXPECT_NEAR(s.r[2], 0.73276, 1e-5);
  EXPECT_TRUE(Has(s.text, " Q-Klasse 2 f\x81r d/t = 43.66 (runder Hohlquerschnitt) > 50.00" + kDot + kEpsSquare +
                              " = 33.10 und < 70.00" + kDot + kEpsSquare + " = 46.34\n"));
  EXPECT_TRUE(Has(s.text, Ct_Verdict("0.733", true)));
}

// The class takes σ_com,Ed of the raised class-3 limit (EN 1993-1-1
// 5.5.2(9)) from the section the elastic check beside it works with, the
// three plates of a rolled I without its root fillets, and at the
// outermost fibre of the part.  IPE 270 of S355 as entered by its
// dimensions (r 15), N −600 kN, M_y 50 kNm: A = 2·135·10.2 + 249.6·6.6 =
// 4401.36 mm² (45.95 cm² with the fillets), I_y = 135·270³/12 −
// 128.4·249.6³/12 = 55 047 466.7 mm⁴; σ_N = 600 000/4401.36 = 136.3215.
// The compressed flange at its outer face: σ = 136.3215 + 50·10⁶·135/I_y
// = 258.9429 N/mm², the largest stress of the elastic check; F =
// 355/258.9429 = 1.37096, printed 355.0/(1.00·258.94) = 1.3710.  (N over
// the area with fillets and the flange's mid-plane gave 242.77.)  The
// other flange at its inner face z = −124.8: 136.3215 − 50·10⁶·124.8/I_y
// = 22.9648; the web at its fillet's toe z = 109.8: 136.3215 +
// 50·10⁶·109.8/I_y = 236.0536.
TEST_F(ElasticMemberCheck, TheClassTakesItsStressesFromTheSectionOfTheElasticCheck) {
  ProfileRecord p = Parametric(PROFILE_I, GRADE_S355);
  p.rolled = 1, p.h = 270, p.b_fo = p.b_fu = 135, p.t_w = 6.6, p.t_fo = p.t_fu = 10.2, p.r = 15;
  p = Computed(p);
  ASSERT_NEAR(p.A, 4594.50, 0.01);
  const Results o = Check(p, 0, -600, 50, 0, 0, 0);
  EXPECT_NEAR(o.r[3] > -o.r[4] ? o.r[3] : -o.r[4], 258.9429, 0.005);
  const std::string F = "F = f" + Sub("y") + "/(\xC0" + Sub("M0") + kDot + "\xCC" + Sub("com,Ed") + ") = 355.0/(1.00" + kDot;
  EXPECT_TRUE(Has(o.text, F + "258.94) = 1.3710\n")) << o.text;
  EXPECT_TRUE(Has(o.text, F + "22.964785) = 15.4585\n")) << o.text;
  EXPECT_TRUE(Has(o.text, F + "236.05) = 1.5039\n")) << o.text;
  EXPECT_TRUE(Has(o.text, "max |\xCC" + Sub("x") + "| = 258.94 N/mm\xFD")) << o.text;
}

// A tube with rounded corners (rolled, r and r2) is checked with the
// section its echo prints, not that of a box welded from plates with sharp
// corners (200 × 100 × 8: A 4544 mm² and I_y 23 060 138.7 mm⁴, about 7 %
// too stiff, which understated its stresses); the library's model of it has
// the rounded section's values within 0.05 % and never above.  RHS 200 ×
// 100 × 8 of S355, EN 10219 (cold-formed) r_o 16, r_i 8, and EN 10210
// (hot-finished) r_o 12, r_i 8:
//   A = 2·8·(300 − 16) − (4 − π)(r_o² − r_i²) = 4544 − 0.858407·192 =
//   4379.186 mm² (cold), 4544 − 0.858407·80 = 4475.327 mm² (hot)
//   I by parts, the sharp box (100·200³ − 84·184³)/12 = 23 060 138.7 and
//   (200·100³ − 184·84³)/12 = 7 578 538.7 mm⁴ less four outer spandrels
//   and with four inner ones; a spandrel of radius r has the second moment
//   (1 − π/4) r² D² − 2 D (5/6 − π/4) r³ + (1 − 5π/16) r⁴ about an axis at
//   D from its face:
//   r 16: at D 100 511 308.4, at D 50 118 907.1; r 12: at D 100 292 838.7;
//   r 8: at D 92 111 807.8, at D 42 22 240.9
//   I_y = 23 060 138.7 − 4·511 308.4 + 4·111 807.8 = 21 462 136.5 mm⁴,
//   W_el,y = 214 621.4 mm³ (cold); 23 060 138.7 − 4·292 838.7 + 4·111 807.8
//   = 22 336 015.1 mm⁴, W_el,y = 223 360.2 mm³ (hot)
//   I_z = 7 578 538.7 − 4·118 907.1 + 4·22 240.9 = 7 191 873.6 mm⁴, W_el,z =
//   143 837.5 mm³ (cold)
//   N −100 kN, M_y 50 kNm: σ = −100 000/4379.186 − 50·10⁶/214 621.4 =
//   −22.8353 − 232.9684 = −255.8037 (cold), −100 000/4475.327 −
//   50·10⁶/223 360.2 = −22.3447 − 223.8537 = −246.1985 N/mm² (hot)
//   M_z 20 kNm: σ = 20·10⁶/143 837.5 = 139.0458 N/mm² (cold)
// The class of the compressed flange takes its stress from the same
// section, the echo's (its spandrels' own moments left out, I_y = 21 463
// 992.0 mm⁴): 22.8353 + 50·10⁶·100/21 463 992.0 = 255.7836, printed 255.78
// (the plates' 238.83 before).
TEST_F(ElasticMemberCheck, ATubeWithRoundedCornersIsCheckedWithTheSectionItsEchoPrints) {
  const auto tube = [](double r, double r2) {
    ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S355);
    p.rolled = 1, p.hot_finished = r2 == r - 8 ? 0 : 1;
    p.h = 200, p.b_fo = p.b_fu = 100, p.t_w = p.t_fo = p.t_fu = 8, p.r = r, p.r2 = r2;
    return Computed(p);
  };
  const ProfileRecord cold = tube(16, 8), hot = tube(12, 8);
  ASSERT_NEAR(cold.A, 4379.186, 0.001);
  const struct Case {
    const char* what;
    const ProfileRecord* p;
    double N, My, Mz, sigma;
  } cases[] = {
      {"cold-formed, N and M_y", &cold, -100, 50, 0, 255.8037},
      {"hot-finished, N and M_y", &hot, -100, 50, 0, 246.1985},
      {"cold-formed, M_z", &cold, 0, 0, 20, 139.0458},
  };
  for (const Case& c : cases) {
    const Results o = Check(*c.p, 0, c.N, c.My, c.Mz, 0, 0);
    const double largest = std::fmax(o.r[3], -o.r[4]);
    EXPECT_GE(largest, c.sigma * (1 - 1e-6)) << c.what;
    EXPECT_LE(largest, c.sigma * (1 + 5e-4)) << c.what;
    if (c.p == &cold && c.My != 0) {
      const std::string F = "F = f" + Sub("y") + "/(\xC0" + Sub("M0") + kDot + "\xCC" + Sub("com,Ed") +
                            ") = 355.0/(1.00" + kDot;
      EXPECT_TRUE(Has(o.text, "Flansch oben\n   Q-Klasse 1")) << o.text;
      EXPECT_TRUE(Has(o.text, F + "255.78) = 1.3879\n")) << o.text;
    }
  }
}

// The shear flow of a cold-formed tube runs through its rounded corners at
// their wall thickness, the corners' own (r_i = t, r_o = 2t: the rounding
// is a ring of thickness t).  RHS 120 × 80 × 4, r_o 8, r_i 4, S355, γM0 = 1,
// by the thin-walled model of its centre line: the walls' centre lines
// a = (120 − 4)/2 = 58 and c = (80 − 4)/2 = 38 from the axes, the corners
// arcs of radius r_m = (8 + 4)/2 = 6 about (±32, ±52), the flat lengths
// 2·(58 − 6) = 104 (webs) and 2·(38 − 6) = 64 (flanges):
//   I_y = 2·64·4·58² + 2·4·104³/12 + 4·4·6·(52²·π/2 + 2·52·6 + 6²·π/4)
//       = 1 722 368 + 749 909.33 + 470 371.93 = 2 942 649.26 mm⁴,
//   I_z = 2·104·4·38² + 2·4·64³/12 + 4·4·6·(32²·π/2 + 2·32·6 + 6²·π/4)
//       = 1 201 408 + 174 762.67 + 193 993.90 = 1 570 164.56 mm⁴;
//   V_y = 120 kN, zero flow at the webs' middles, largest at the flanges'
//   middles: S = 4·52·38 + 4·6·(32·π/2 + 6) + 4·32²/2 = 7904 + 1350.37 +
//   2048 = 11 302.37 mm³, τ = 120 000·11 302.37/(1 570 164.56·4) =
//   215.946 N/mm², σ_v = √3·215.946 = 374.030, U = 374.030/355 = 1.053605;
//   V_z = 120 kN, largest at the webs' middles: S = 4·32·58 + 4·6·(52·π/2 +
//   6) + 4·52²/2 = 7424 + 2104.35 + 5408 = 14 936.35 mm³, τ = 120 000·
//   14 936.35/(2 942 649.26·4) = 152.275 N/mm², σ_v = 263.747, U = 0.742950;
//   in the corners (|y| ≥ 32, |z| ≥ 52 from the centroid) the flow grows
//   from the flange's end, S = 7424, to the web's, S = 7424 + 2104.35 =
//   9528.35 mm³: at most τ = 120 000·9528.35/(2 942 649.26·4) = 97.141
//   N/mm², which the model's points, the corners' straight facets and the
//   webs' ends, meet within 1 % (a corner of a thinner wall would raise it
//   by as much as it is thinner).
TEST_F(ElasticMemberCheck, AColdFormedTubesShearFlowPassesItsCornersAtTheirWallThickness) {
  ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S355);
  p.rolled = 1, p.hot_finished = 0;
  p.h = 120, p.b_fo = p.b_fu = 80, p.t_w = p.t_fo = p.t_fu = 4, p.r = 8, p.r2 = 4;
  p = Computed(p);
  const struct Case {
    const char* what;
    double Vy, Vz, tau, U;
    const char* stresses;
  } cases[] = {
      {"V_y", 120, 0, 215.946, 1.053605, "max \xD6 = 215.95 N/mm\xFD,  max \xCC" "\xCE\\v\xCEr = 374.03 N/mm\xFD\n"},
      {"V_z", 0, 120, 152.275, 0.742950, "max \xD6 = 152.27 N/mm\xFD,  max \xCC" "\xCE\\v\xCEr = 263.75 N/mm\xFD\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Results o = Check(p, 0, 0, 0, 0, c.Vy, c.Vz);
    EXPECT_NEAR(o.r[5], c.tau, 1e-5 * c.tau);
    EXPECT_NEAR(o.r[0], c.U, 1e-5 * c.U);
    EXPECT_TRUE(Has(o.text, c.stresses)) << o.text;
  }
  Check(p, 0, 0, 0, 0, 0, 120);
  const SectionStressPoints* t = &Section_Stress_Points;
  double corner = 0.0;
  for (int i = 0; i < t->point_count; ++i) {
    const double y = 10 * (t->y[i] - t->reference[1]), z = 10 * (t->z[i] - t->reference[2]);
    if (std::fabs(y) >= 32 - 1e-9 && std::fabs(z) >= 52 - 1e-9) corner = std::fmax(corner, 10 * std::fabs(t->tau[i]));
  }
  EXPECT_NEAR(corner, 97.141, 0.01 * 97.141);
}

}  // namespace member_elastic_check_test
