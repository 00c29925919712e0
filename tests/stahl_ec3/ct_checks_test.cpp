// Checks on the classification: stiffener plates free of local buckling,
// the class a verification method admits and the c/t utilisation for it,
// the shear buckling limit 72 ε/η of a web, plate buckling by class, the
// narrower flange's outstand and flanges narrower than their web junction.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "nad/nad_active.h"
#include "profile_fixture.h"
#include "stahl_ec3/ct_checks.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace ct_checks_test {

namespace {

class CtChecks : public ProfileEnvironment {
 protected:
  // CHS 160 × 2, S235: d/t = 80, class 3 (70 < 80 ≤ 90).
  static ProfileRecord Thin_Tube() {
    ProfileRecord p = Parametric(PROFILE_CHS);
    p.h = 160, p.t_w = 2, p.A = M_PI * 2 * 158, p.d_w = 156;
    return p;
  }
};

const std::string kLessEqual = "\xF3";
const std::string kArrow = "\x88";
const std::string kMore = "  " + kArrow + "  genauer Nachweis erforderlich " + kFailed;
// Class 3 under the elastic-plastic method: no plastic resistance, and no
// failure either, since the section's elastic check follows.
const std::string kElasticFollows = " > 2: keine plastische Beanspruchbarkeit";
const std::string kPremise = "Voraussetzung: Steifen nicht beulgef\x84hrdet:";

}  // namespace

TEST_F(CtChecks, StiffenerPlatesPassUpToClass3) {
  struct Case {
    const char* what;
    double c, t, N;
    int mode;
    int result;
    std::string printed;
  } cases[] = {
      // c/t 16 > 14 ε; σ = 400000/1600 = 250 > 235: no extension
      {"160 × 10 at 400 kN", 160, 10, 400000, 0, 1,
       "Q-Klasse der Steifen 4" + kRedGreater + "3  " + kNotOk + "\n"},
      {"160 × 10 at 400 kN, long", 160, 10, 400000, 2, 1,
       kPremise + "\nQ-Klasse 4 f\x81r \xBA = 1.000,  c/t = 16.00 (einseitig gest\x81tzt) > 14.00" +
           kDot + "\xBE = 14.00" + kRedGreater + "3  " + kNotOk + "\n"},
      // c/t 9.5: 9 < 9.5 ≤ 10
      {"95 × 10 at 200 kN", 95, 10, 200000, 0, 0, "Q-Klasse der Steifen 2  " + kOk + "\n"},
      {"95 × 10 at 200 kN, short", 95, 10, 200000, 1, 0,
       kPremise + "  Q-Klasse 2 " + kLessEqual + " 3  " + kOk + "\n"},
      // c/t 10 = 10ε on the class-2 limit, which it keeps (Table 5.2:
      // "≤"), although ε of S235 is computed just below 1; c/t 10.01
      // beyond it: class 3, which still passes
      {"100 × 10 at 200 kN", 100, 10, 200000, 0, 0, "Q-Klasse der Steifen 2  " + kOk + "\n"},
      {"100.1 × 10 at 200 kN", 100.1, 10, 200000, 0, 0, "Q-Klasse der Steifen 3  " + kOk + "\n"},
      {"no width, long", 0, 10, 200000, 2, 0, kPremise + "\n " + kLessEqual + " 3  " + kOk + "\n"},
      {"no width", 0, 10, 200000, 0, 0, "Q-Klasse der Steifen 0  " + kOk + "\n"},
  };
  const MaterialRecord s235 = Steel(GRADE_S235);
  for (const Case& c : cases) {
    int result = -1;
    const std::string printed = Printed(
        [&](OLIFile* f) { result = Check_Stiffener_Class(c.c, c.t, &s235, c.N, 1.0, f, c.mode); });
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(printed, Lines_Of(c.printed)) << c.what;
  }
  EXPECT_EQ(Check_Stiffener_Class(160, 10, &s235, 400000, 1.0, nullptr, 2), 1);
}

TEST_F(CtChecks, VerificationMethodAdmitsClass3ElasticallyAndClass2ElasticPlastically) {
  const ProfileRecord tube = Thin_Tube();
  struct Case {
    int method, mode;
    int result;
    std::string printed;
  } cases[] = {
      {1, 2, 1,
       "Nachweisverfahren 'Elastisch-Plastisch' " + kArrow + " zul. Q-Klasse 2\n"
       "Q-Klasse des Profils 3" + kElasticFollows + "\n"},
      {0, 1, 0, "Q-Klasse des Profils 3 " + kLessEqual + " 3  " + kOk + "\n"},
      {0, 2, 0,
       "Nachweisverfahren 'Elastisch-Elastisch' " + kArrow + " zul. Q-Klasse 3\n"
       "Q-Klasse des Profils 3 " + kLessEqual + " 3  " + kOk + "\n"},
      {-1, 2, 0, ""},
  };
  for (const Case& c : cases) {
    int result = -1;
    const std::string printed = Printed([&](OLIFile* f) {
      result = Check_Required_Class(&tube, c.method, 100000, 0, 0, 1.0, 0, 0, f, c.mode);
    });
    EXPECT_EQ(result, c.result) << c.method;
    EXPECT_EQ(printed, c.printed.empty() ? "" : Lines_Of(c.printed)) << c.method;
  }
  ProfileRecord imported = tube;
  imported.source = PROFILE_SOURCE_IMPORTED;
  EXPECT_EQ(Check_Required_Class(&imported, 1, 100000, 0, 0, 1.0, 0, 0, nullptr, 0), 0);

  // The utilisation for the admitted class: 80/90 and 80/70.
  EXPECT_NEAR(Calc_Section_ct_Utilisation(&tube, 0, 100000, 0, 0, 1.0, 1, 0, nullptr, 0), 80.0 / 90, 1e-9);
  EXPECT_NEAR(Calc_Section_ct_Utilisation(&tube, 1, 100000, 0, 0, 1.0, 1, 0, nullptr, 0), 80.0 / 70, 1e-9);
  EXPECT_EQ(Calc_Section_ct_Utilisation(&tube, -1, 100000, 0, 0, 1.0, 1, 0, nullptr, 0), 0.0);
  EXPECT_EQ(Calc_Section_ct_Utilisation(&imported, 0, 100000, 0, 0, 1.0, 1, 0, nullptr, 0), 0.0);
}

// The elastic-plastic method classifies a section in tension with bending
// by the plates its plastic distribution compresses, the elastic method
// does not: RHS 200.19 × 5 S235 (sharp corners), N 550.44 kN tension and
// M_y 29.12 kNm, no fibre compressed elastically (141.00 > 117.51
// N/mm²), the flange wholly compressed plastically: c/t = 190.19/5 =
// 38.038 > 38, class 3, beyond the 2 of the method (38.038/38 =
// 1.001000); elastically no class.
TEST_F(CtChecks, TheElasticPlasticMethodClassifiesTheFlangeItsPlasticDistributionCompresses) {
  ProfileRecord box = Parametric(PROFILE_RHS);
  box.h = box.b_fo = box.b_fu = 200.19, box.t_w = box.t_fo = box.t_fu = 5;
  box = Computed(box);
  const double N = -550.44e3, My = 29.12e6;
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Check_Required_Class(&box, 1, N, My, 0, 1.0, 0, 0, f, 0), 1); }),
            Lines_Of("Q-Klasse des Profils 3" + kElasticFollows + "\n"));
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Check_Required_Class(&box, 0, N, My, 0, 1.0, 0, 0, f, 0), 0); }), "");
  EXPECT_NEAR(Calc_Section_ct_Utilisation(&box, 1, N, My, 0, 1.0, 0, 0, nullptr, 0), 38.038 / 38, 1e-9);
  EXPECT_EQ(Calc_Section_ct_Utilisation(&box, 0, N, My, 0, 1.0, 0, 0, nullptr, 0), 0.0);
  EXPECT_EQ(Check_Plate_Buckling_Class(&box, 1, N, My, 0, 1.0, nullptr, 0), 1);
  EXPECT_EQ(Check_Plate_Buckling_Class(&box, 0, N, My, 0, 1.0, nullptr, 0), 0);
}

TEST_F(CtChecks, ClassFoundWithTheUtilisationJudgesTheRequiredClassWithoutClassifyingAgain) {
  const ProfileRecord tube = Thin_Tube();
  ProfileRecord thinner = tube;
  thinner.t_w = 1.6, thinner.A = M_PI * 1.6 * 158.4, thinner.d_w = 156.8;
  ProfileRecord imported = tube;
  imported.source = PROFILE_SOURCE_IMPORTED;
  struct Case {
    const char* what;
    const ProfileRecord* p;
    double N;
    int method;
    double u;
    int cls;
    int result;  // of the elastic-plastic method's verdict
    std::string printed;
  } cases[] = {
      // d/t = 80: class 3 (70 < 80 <= 90); elastic 80/90, elastic-plastic 80/70
      {"compressed, elastic", &tube, 100000, 0, 80.0 / 90, 3, 1, "Q-Klasse des Profils 3" + kElasticFollows + "\n"},
      {"compressed, elastic-plastic", &tube, 100000, 1, 80.0 / 70, 3, 1,
       "Q-Klasse des Profils 3" + kElasticFollows + "\n"},
      // d/t = 160/1.6 = 100 > 90: class 4 fails either way.
      {"class 4", &thinner, 100000, 1, 100.0 / 70, 4, 1, "Q-Klasse des Profils 4" + kRedGreater + "2" + kMore + "\n"},
      {"in tension: no class, nothing printed", &tube, -100000, 0, 0.0, 0, 0, ""},
      {"imported", &imported, 100000, 0, 0.0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    int cls = -1;
    EXPECT_NEAR(Calc_Section_ct_Utilisation_Class(c.p, c.method, c.N, 0, 0, 1.0, 1, 0, nullptr, 0, &cls), c.u,
                1e-9)
        << c.what;
    EXPECT_EQ(cls, c.cls) << c.what;
    int result = -1;
    const std::string printed =
        Printed([&](OLIFile* f) { result = Judge_Required_Class(c.p, 1, cls, f, 1); });
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(printed, c.printed.empty() ? "" : Lines_Of(c.printed)) << c.what;
  }
  int cls = -1;
  EXPECT_EQ(Calc_Section_ct_Utilisation_Class(&tube, -1, 100000, 0, 0, 1.0, 1, 0, nullptr, 0, &cls), 0.0);
  EXPECT_EQ(cls, 0);  // a negative method checks no class
}

TEST_F(CtChecks, ShearBucklingLimitIs72EpsilonOverEtaOfTheAnnex) {
  // S355: ε = 0.813617; web 500 × 8: h/t = 62.5.  η 1.2: 72·ε/1.2 = 48.82.
  NadEC3Block* ec3 = Get_NAD_EC3_Block();
  ec3->ec3_8.eta = 1.2;
  int result = -1;
  EXPECT_EQ(Printed([&](OLIFile* f) { result = Check_Shear_Buckling(500, 8, 355, 210000, f, 2); }),
            Lines_Of("Schubbeulen: h\xCE\\p\xCEr/t\xCE\\p\xCEr = 62.50" + kRedGreater + "72" +
                                  kDot + "\xBE/\xC1 = 48.82,  h\xCE\\p\xCEr = 500.0 mm,  t\xCE\\p\xCEr = 8.0 mm" +
                                  kMore + "\n"));
  EXPECT_EQ(result, 1);

  // η 1.0: 72·ε = 58.58; h/t = 500/8.6 = 58.14 passes.
  ec3->ec3_8.eta = 1.0;
  EXPECT_EQ(Printed([&](OLIFile* f) { result = Check_Shear_Buckling(500, 8.6, 355, 0, f, 1); }),
            Lines_Of("Schubbeulen: h\xCE\\p\xCEr/t\xCE\\p\xCEr = 58.14 " + kLessEqual + " 72" +
                                  kDot + "\xBE/\xC1 = 58.58  " + kOk + "\n"));
  EXPECT_EQ(result, 0);

  // A damaged annex value counts as 1.0: 62.5 > 58.58 still fails.
  const double damaged[] = {0.0, -1.2, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
  for (double eta : damaged) {
    ec3->ec3_8.eta = eta;
    EXPECT_EQ(Check_Shear_Buckling(500, 8, 355, 210000, nullptr, 0), 1) << eta;
    EXPECT_EQ(Check_Shear_Buckling(500, 8.6, 355, 210000, nullptr, 0), 0) << eta;
  }

  // A yield strength that is no number leaves no limit: the web fails.
  EXPECT_EQ(Check_Shear_Buckling(500, 20, std::nan(""), 210000, nullptr, 0), 1);

  // A web without thickness has no slenderness: it fails, saying why.
  ec3->ec3_8.eta = 1.0;
  EXPECT_EQ(Printed([&](OLIFile* f) { result = Check_Shear_Buckling(500, 0, 355, 0, f, 1); }),
            Lines_Of("Schubbeulen: h\xCE\\p\xCEr/t\xCE\\p\xCEr nicht bestimmbar" + kMore + "\n"));
  EXPECT_EQ(result, 1);
}

TEST_F(CtChecks, PlateBucklingByTheClassOfTheProfileOrOfItsWeb) {
  const ProfileRecord tube = Thin_Tube();
  EXPECT_EQ(Printed([&](OLIFile* f) {
              EXPECT_EQ(Check_Plate_Buckling_Class(&tube, 1, 100000, 0, 0, 1.0, f, 1), 1);
            }),
            Lines_Of("Plattenbeulen: Q-Klasse des Profils 3" + kRedGreater + "2" + kMore + "\n"));
  // The I's web under N: c/t 24 ≤ 33, class 1.
  const ProfileRecord i = Rolled_I_300();
  EXPECT_EQ(Printed([&](OLIFile* f) {
              EXPECT_EQ(Check_Web_Plate_Buckling_Class(&i, 1, 500000, 0, 0, 1.0, f, 1), 0);
            }),
            Lines_Of("Plattenbeulen: Q-Klasse des Stegblechs 1 " + kLessEqual + " 2  " + kOk + "\n"));
  // In tension nothing is classified and nothing printed.
  EXPECT_EQ(Printed([&](OLIFile* f) {
              EXPECT_EQ(Check_Plate_Buckling_Class(&i, 1, -500000, 0, 0, 1.0, f, 1), 0);
            }),
            "");
  EXPECT_EQ(Check_Plate_Buckling_Class(&tube, 1, 100000, 0, 0, 1.0, nullptr, 0), 1);
  EXPECT_EQ(Check_Plate_Buckling_Class(&tube, -1, 100000, 0, 0, 1.0, nullptr, 0), 0);
}

TEST_F(CtChecks, OutstandOfTheNarrowerFlange) {
  struct Case {
    double b_fo, b_fu, t_w, outstand;
  } cases[] = {{200, 150, 10, 70}, {150, 200, 10, 70}, {200, 200, 10, 95}, {8, 8, 10, 0}};
  for (const Case& c : cases) {
    ProfileRecord p = Parametric(PROFILE_I);
    p.b_fo = c.b_fo, p.b_fu = c.b_fu, p.t_w = c.t_w;
    EXPECT_EQ(Calc_Flange_Outstand(&p), c.outstand) << c.b_fo << " " << c.b_fu;
  }
  EXPECT_EQ(Calc_Flange_Outstand(nullptr), 0.0);
}

TEST_F(CtChecks, FlangeNarrowerThanItsWebJunctionAndTwiceTheWeb) {
  struct Case {
    const char* what;
    int type, source, rolled;
    double b_fo;
    int through_o;
    int narrower;
  } cases[] = {
      // rolled: t_w + 2r = 40, + 2 t_w = 60
      {"rolled, 150 wide", PROFILE_I, 0, 1, 150, 0, 0},
      {"rolled, 55 wide", PROFILE_I, 0, 1, 55, 0, 1},
      // welded, a_o 5: 10 + 2·5·√2 = 24.14, + 20 = 44.14
      {"welded, 40 wide", PROFILE_H, 0, 0, 40, 0, 1},
      {"welded through at the top, 40 wide", PROFILE_H, 0, 0, 40, 2, 0},
      {"library profile", PROFILE_I, 1, 1, 55, 0, 0},
      {"channel", PROFILE_U, 0, 1, 55, 0, 0},
  };
  for (const Case& c : cases) {
    ProfileRecord p = Parametric(c.type);
    p.source = c.source, p.rolled = c.rolled, p.through_welded_o = c.through_o;
    p.t_w = 10, p.b_fo = c.b_fo, p.b_fu = 150, p.r = 15, p.a_o = p.a_u = 5;
    EXPECT_EQ(Is_Flange_Narrower_Than_Junction(&p), c.narrower) << c.what;
  }
}

}  // namespace ct_checks_test
