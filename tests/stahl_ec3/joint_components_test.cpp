// Basic components of beam-to-column joints: the component names, the
// shear interaction factor ω and the buckling factor ρ of the column web,
// the shear area with a supplementary web plate and the plate's rules, bolt
// rows beside stiffeners, the minimum stiffener length and the T-stub lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/joint_components.h"
#include "weld_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace joint_components_test {

namespace {

class JointComponents : public WeldEnvironment {};

const std::string kOmega = "\xD0", kLambda = "\xC5", kRho = "\xCB";
const std::string kPurpleOn = "\xCE{C 1 165 75 165}";

std::string Messages;
void Collect(const char* text) { Messages += std::string(text) + "\n"; }

}  // namespace

TEST_F(JointComponents, ComponentsAreNamedByNumberInShortOrLongForm) {
  EXPECT_STREQ(Get_Component_Name(1, 1), "Stützenstegfeld mit Schub"_cp);
  EXPECT_STREQ(Get_Component_Name(1, 0), "Stützenstegfeld mit Schubbeanspruchung"_cp);
  EXPECT_STREQ(Get_Component_Name(4, 0), "Stützenflansch mit Biegung"_cp);
  EXPECT_STREQ(Get_Component_Name(15, 0), "Stirnblech mit thermischer Trennschicht");
  EXPECT_STREQ(Get_Component_Name(20, 1), "Gevouteter Träger mit Druck"_cp);
  EXPECT_STREQ(Get_Component_Name(13, 1), "Grundkomponente 13");
  EXPECT_STREQ(Get_Component_Name(-2, 0), "Grundkomponente -2");
  EXPECT_STREQ(Format_Component_Number(5, 5, 7), "Grundkomponente 7");
}

// t 10, h 120: 10·120²/6 = 24 000 mm³, 10·120²/4 = 36 000 mm³.
TEST_F(JointComponents, RectangleModuliAndTheRatioWindow) {
  EXPECT_DOUBLE_EQ(Calc_Elastic_Modulus_Rect(10.0, 120.0), 24000.0);
  EXPECT_DOUBLE_EQ(Calc_Plastic_Modulus_Rect(10.0, 120.0), 36000.0);
  const struct {
    double x;
    int below;
  } cases[] = {{0.001, 0}, {0.0011, 1}, {2.4, 1}, {2.499, 0}, {-1.0, 0}};
  for (const auto& c : cases) EXPECT_EQ(Is_Ratio_Below_2_5(c.x), c.below) << c.x;
}

// b_eff·t_wc/A_vc = 200·10/3000 = 2/3:
//   ω1 = 1/(1 + 1.3·4/9)^½ = 1/1.25610 = 0.79612
//   ω2 = 1/(1 + 5.2·4/9)^½ = 1/1.81965 = 0.54956
//   β 0.75: ω1 + 2·0.25·(1 − ω1) = 0.79612 + 0.10194 = 0.89806
//   β 1.5:  ω1 + 0.5·(ω2 − ω1) = 0.79612 − 0.12328 = 0.67284
TEST_F(JointComponents, TheShearInteractionFactorFollowsTheTransformationParameter) {
  const struct {
    double beta, omega;
  } cases[] = {{0.0, 1.0},       {0.5005, 1.0},     {0.75, 0.89806},   {1.0005, 0.79612}, {1.5, 0.67284},
               {2.0005, 0.54956}, {2.1, -1.0},      {-0.01, -1.0}};
  for (const auto& c : cases)
    EXPECT_NEAR(Calc_Shear_Interaction_Factor(200, 10, 3000, c.beta, nullptr, 0), c.omega, 5e-5) << c.beta;
  // Without a shear area ω cannot be determined, except where it is 1 anyway.
  EXPECT_EQ(Calc_Shear_Interaction_Factor(200, 10, 0, 0.75, nullptr, 0), -1.0);
  EXPECT_EQ(Calc_Shear_Interaction_Factor(200, 10, 0, 0.3, nullptr, 0), 1.0);
}

TEST_F(JointComponents, TheShearInteractionFactorPrintsItsRangeAndFormula) {
  const std::string head = "Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung"_cp;
  const std::string root1 = "  mit  " + kOmega + Sub("1") + " = 1 / [1 + 1.3" + kDot + "(b" + Sub("eff") + kDot +
                            "t" + Sub("w") + "/A" + Sub("v") + ")\xCE/2\xCEr]" + kRoot;
  EXPECT_EQ(Printed([](OLIFile* f) { Calc_Shear_Interaction_Factor(200, 10, 3000, 0.75, f, 2); }),
            Lines_Of(head + " 0.5 < " + kBeta + " < 1  " + kArrow + "  " + kOmega + " = " + kOmega + Sub("1") +
                     " + 2" + kDot + "(1-" + kBeta + ")" + kDot + "(1-" + kOmega + Sub("1") + ") = 0.898\n" + root1 +
                     " = 0.796\n"));
  EXPECT_EQ(Printed([](OLIFile* f) { Calc_Shear_Interaction_Factor(200, 10, 3000, 1.5, f, 1); }),
            Lines_Of(head + " 1 < " + kBeta + " < 2  " + kArrow + "  " + kOmega + " = 0.673\n"));
  // 1 < β < 2 in full: both roots on one line.
  EXPECT_EQ(Printed([](OLIFile* f) { Calc_Shear_Interaction_Factor(200, 10, 3000, 1.5, f, 2); }),
            Lines_Of(head + " 1 < " + kBeta + " < 2  " + kArrow + "  " + kOmega + " = " + kOmega + Sub("1") + " + (" +
                     kBeta + "-1)" + kDot + "(" + kOmega + Sub("2") + "-" + kOmega + Sub("1") + ") = 0.673\n" + root1 +
                     " = 0.796,  " + kOmega + Sub("2") + " = 1 / [1 + 5.2" + kDot + "(b" + Sub("eff") + kDot + "t" +
                     Sub("w") + "/A" + Sub("v") + ")\xCE/2\xCEr]" + kRoot + " = 0.550\n"));
  EXPECT_EQ(Printed([](OLIFile* f) { Calc_Shear_Interaction_Factor(200, 10, 3000, 0.3, f, 2); }),
            Lines_Of(head + ": 0 " + kLE + " " + kBeta + " " + kLE + " 0.5  " + kArrow + "  " + kOmega +
                     " = 1.000\n"));
  EXPECT_EQ(Printed([](OLIFile* f) { Calc_Shear_Interaction_Factor(200, 10, 3000, -0.5, f, 1); }),
            Lines_Of(head + " " + kBeta + " < 0  " + kNotOk + "\n"));
}

// b_eff 250, d_wc 300, f_y 355, E 210 000, t_wc 8:
//   λ_p = 0.932·(250·300·355/(210 000·64))^½ = 0.932·1.98103^½ = 1.31178
//   ρ = (1.31178 − 0.2)/1.31178² = 1.11178/1.72077 = 0.64609
TEST_F(JointComponents, TheWebBucklingFactorReducesAboveTheSlendernessLimit) {
  std::string printed;
  double rho = 0.0;
  printed = Printed([&](OLIFile* f) { rho = Calc_Web_Buckling_Factor(250, 300, 210000, 8, 355, f, 2); });
  EXPECT_NEAR(rho, 0.64609, 5e-5);
  const std::string lp = kLambda + Sub("p");
  EXPECT_EQ(printed, Lines_Of("Plattenschlankheitsgrad " + lp + " = 0.932" + kDot + "[(b" + Sub("eff,c") + kDot + "d" +
                              Sub("w") + kDot + "f" + Sub("y") + ") / (E" + kDot + "t" + Sub("w") + "\xCE/2\xCEr)]" +
                              kRoot + " = 1.312,  E = 210000 N/mm\xFD\n" +
                              "Abminderungsbeiwert für Stegbeulen "_cp + kRho + " = (" + lp + "-0.2) / " + lp +
                              "\xCE/2\xCEr = 0.646  " + "für "_cp + lp + " > 0.72\n"));
  // λ_p = 0.7205 lies within the limit's tolerance: ρ = 1.
  const double ratio = std::pow(0.7205 / 0.932, 2);
  EXPECT_EQ(Calc_Web_Buckling_Factor(ratio, 1, 1, 1, 1, nullptr, 0), 1.0);
  EXPECT_EQ(Calc_Web_Buckling_Factor(250, 300, 210000, 0, 355, nullptr, 0), -1.0);  // no web
}

// A_vc 3000 mm², one plate 200 × 12 on a 10 mm web: the plate counts 10 mm,
// ΔA_v = 200·10 = 2000, A_v = 5000 mm².
TEST_F(JointComponents, AWebPlateAddsItsWidthTimesAtMostTheWebThickness) {
  double Av = 0.0;
  const std::string printed =
      Printed([&](OLIFile* f) { Av = Calc_Reinforced_Shear_Area(3000, 1, 200, 12, 99, 10, f, 2); });
  EXPECT_EQ(Av, 5000.0);
  EXPECT_EQ(printed, Lines_Of(std::string("Anordnung von zusätzlichen Stegblechen:\n"_cp) +
                              "Stegblech an den Stützensteg geschweißt\n"_cp + "Stegblechdicke t" + Sub("s") + " > t" +
                              Sub("wc") + "  " + kArrow + "  t" + Sub("s") + " = t" + Sub("wc") + " = 10.0 mm\n" +
                              "Schubfläche ohne Verstärkung A"_cp + Sub("v") + "' = 30.00 cm\xFD\n" +
                              "Erhöhung der Schubfläche um "_cp + kDelta + "A" + Sub("v") + " = b" + Sub("s") + kDot +
                              "t" + Sub("s") + " = 20.00 cm\xFD,  b" + Sub("s") + " = 200.0 mm,  t" + Sub("s") +
                              " = 10.0 mm\n" + "Schubfläche mit Verstärkung A"_cp + Sub("v") + " = A" + Sub("v") +
                              "'+" + kDelta + "A" + Sub("v") + " = 50.00 cm\xFD\n"));
  // A plate without thickness counts the web's, a thinner one its own;
  // no plate leaves A_vc.
  EXPECT_EQ(Calc_Reinforced_Shear_Area(3000, 1, 200, 0, 0, 10, nullptr, 0), 5000.0);
  EXPECT_EQ(Calc_Reinforced_Shear_Area(3000, 1, 200, 6, 0, 10, nullptr, 0), 4200.0);
  EXPECT_EQ(Calc_Reinforced_Shear_Area(3000, 0, 200, 6, 0, 10, nullptr, 0), 3000.0);
  EXPECT_EQ(Printed([](OLIFile* f) { Calc_Reinforced_Shear_Area(3000, 2, 200, 6, 0, 10, f, 1); }),
            Lines_Of("Schubfläche mit Verstärkung A"_cp + Sub("v") + " = 42.00 cm\xFD\n"));
  EXPECT_NE(Printed([](OLIFile* f) { Calc_Reinforced_Shear_Area(3000, 2, 200, 6, 0, 10, f, 2); })
                .find(", nur ein Stegblech zulässig\n"_cp),
            std::string::npos);
  EXPECT_EQ(Get_Web_Panel_Area(1234.5, 1, 2, 3, 4, 5, nullptr, 2), 1234.5);
}

// Column S235 (ε = 1), web 10 mm, d_c 200, h_wc 260; plate 10 × 250 × 400:
// 10 ≥ 10, 250 ≤ 40·1·10 = 400, 250 ≤ 260, 250 ≥ 200, 400 ≥ 150 + 200.
TEST_F(JointComponents, AWebPlateWithinTheRulesPrintsNothingUnlessAskedFor) {
  PlateRecord plate = Plate(GRADE_S235, 10);
  plate.b = 250, plate.l = 400;
  const MaterialRecord column = Plate(GRADE_S235, 10).material;
  int result = -1;
  EXPECT_EQ(Printed([&](OLIFile* f) {
              result = Check_Web_Plate_Dimensions(&plate, 0, 10, 200, 260, &column, 150, 200, 0, 1, f, 0, 0, &advice);
            }),
            "");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(advice.pending, 0);
  const std::string all =
      Printed([&](OLIFile* f) {
        Check_Web_Plate_Dimensions(&plate, 0, 10, 200, 260, &column, 150, 200, 0, 1, f, 0, 1, &advice);
      });
  EXPECT_NE(all.find("Stegblechbreite b" + Sub("s") + " = 250.0 mm < 40" + kDot + "\xBE" + kDot + "t" +
                     Sub("s") + " = 400.00 mm,  \xBE = 1.00  " + kOk + "\n"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("Stahlfestigkeit Stegblech " + kGE + " Stahlfestigkeit Stützenprofil  "_cp + kOk), std::string::npos);
}

TEST_F(JointComponents, AWebPlateThatBreaksARuleIsMarkedAndATooWideOneRefused) {
  // 8 mm plate of S235 on a 10 mm web of an S355 column: thinner and weaker
  // (advice); 300 wide on a 260 mm web: too wide.
  PlateRecord plate = Plate(GRADE_S235, 8);
  plate.b = 300;
  const MaterialRecord column = Plate(GRADE_S355, 10).material;
  int result = -1;
  const std::string printed = Printed(
      [&](OLIFile* f) {
        result = Check_Web_Plate_Dimensions(&plate, 0, 10, 200, 260, &column, 0, 0, 0, 1, f, 0, 0, &advice);
      });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(advice.pending, 1);
  // The advice names the rules of advice, not the one that refuses: the
  // thickness, the width against 40·ε·t_s = 40·(235/355)^0.5·8 = 260.36 mm
  // (ε of the column's S355, 0.8136) and the weaker steel.
  EXPECT_STREQ(advice.conditions,
               ("Stegblechdicke t" + Sub("s") + " = 8.0 mm < Stegdicke t" + Sub("wc") + " = 10.0 mm\nStegblechbreite b" +
                Sub("s") + " = 300.0 mm > 40" + kDot + "\xBE" + kDot + "t" + Sub("s") + " = 260.36 mm,  \xBE = 0.81\n" +
                "Stahlfestigkeit Stegblech < Stahlfestigkeit Stützenprofil\n"_cp)
                   .c_str());
  EXPECT_NE(printed.find("Stegblechdicke t" + Sub("s") + " = 8.0 mm"), std::string::npos);
  EXPECT_NE(printed.find(" Stegdicke t" + Sub("wc") + " = 10.0 mm  " + kEc3 + "\n"), std::string::npos);
  EXPECT_NE(printed.find("h" + Sub("wc") + " = 260.0 mm  " + kNotOk + "\n"), std::string::npos);
  EXPECT_NE(printed.find("Stahlfestigkeit Stegblech < Stahlfestigkeit Stützenprofil  "_cp + kEc3), std::string::npos);
  EXPECT_EQ(printed.find("Abmessungen"), std::string::npos);
  // Without markers the too wide plate is still refused and the advice
  // line says what to do.
  const std::string plain = Printed(
      [&](OLIFile* f) {
        result = Check_Web_Plate_Dimensions(&plate, 0, 10, 200, 260, &column, 0, 0, 0, 0, f, 0, 0, &advice);
      });
  EXPECT_EQ(result, 1);
  EXPECT_NE(plain.find(kPurpleOn + "Abmessungen des Stegblechs überprüfen !"_cp + kColourOff + "\n"), std::string::npos);
  EXPECT_EQ(plain.find(kEc3), std::string::npos);
}

// w 20, v 5, c 10: zone half-width g = 10 + 5 + 5 = 20.  Rows at 100, 180,
// 260 (first 100, spacings 80, 80).
TEST_F(JointComponents, BoltRowsMayNotLieAtAStiffenerNorTwoAboveTheFirst) {
  const double rowSpacings[] = {80, 80}, stiffSpacings[] = {140}, w[] = {20, 20}, v[] = {5, 5};
  const int rows = 3;
  const struct {
    double offset;
    int stiffeners;
    int result;
    const char* said;
  } cases[] = {
      {-60, 2, 1, "Schraubenreihe 2 befindet sich in Höhe einer Steife (eines Flanschs)"},  // s 40, 180
      {0, 1, 1, "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)"},  // s 100
      {200, 1, 1, "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)"},  // s 300
      {100, 1, 0, nullptr},  // s 200: zone 180..220, row 2 on its edge
  };
  Set_Host_Message_Sink(Collect);
  for (const auto& c : cases) {
    Messages.clear();
    int result = -1;
    const std::string printed = Printed([&](OLIFile* f) {
      result = Check_Bolt_Rows_at_Stiffeners(&rows, rowSpacings, 100, c.stiffeners, stiffSpacings, c.offset, w, v,
                                             10, f, 1);
    });
    EXPECT_EQ(result, c.result) << c.offset;
    if (c.said) {
      const std::string line = std::string(cp850::From_Utf8(c.said));
      EXPECT_NE(printed.find(" " + line + "  " + kNotOk + "\n"), std::string::npos) << c.offset << printed;
      EXPECT_NE(Messages.find(line + " !\n"), std::string::npos) << c.offset << Messages;
    } else {
      EXPECT_EQ(printed, "");
      EXPECT_EQ(Messages, "");
    }
  }
  Set_Host_Message_Sink(nullptr);
  EXPECT_EQ(rows, 3);
  // More rows than the tables hold are refused.
  const int many = 21;
  double spacings[20] = {0};
  EXPECT_EQ(Check_Bolt_Rows_at_Stiffeners(&many, spacings, 0, 1, spacings, 1000, w, v, 10, nullptr, 0), 1);
}

TEST_F(JointComponents, OnlyTheRowsAboveTheLastStiffenerCount) {
  const double rowSpacings[] = {80, 80}, stiffSpacings[] = {140}, w[] = {20, 20}, v[] = {5, 5};
  // Last stiffener at 40 + 140 = 180: rows up to 180 − 5 − 5 − 10 = 160 stay.
  int rows = 3;
  EXPECT_EQ(Count_Bolt_Rows_Above_Last_Stiffener(&rows, rowSpacings, 100, 2, stiffSpacings, -60, w, v, 10), 0);
  EXPECT_EQ(rows, 1);
  // At 300 every row stays; one row or no stiffener changes nothing.
  rows = 3;
  Count_Bolt_Rows_Above_Last_Stiffener(&rows, rowSpacings, 100, 1, stiffSpacings, 200, w, v, 10);
  EXPECT_EQ(rows, 3);
  rows = 1;
  Count_Bolt_Rows_Above_Last_Stiffener(&rows, rowSpacings, 100, 1, stiffSpacings, 1000, w, v, 10);
  EXPECT_EQ(rows, 1);
  rows = 21;
  double spacings[21] = {0};
  EXPECT_EQ(Count_Bolt_Rows_Above_Last_Stiffener(&rows, spacings, 0, 1, spacings, 1000, w, v, 10), 1);
  EXPECT_EQ(rows, 21);
  double at[3] = {0};
  Fill_Positions_from_Spacings(3, at, 5, rowSpacings);
  EXPECT_EQ(at[0], 5.0);
  EXPECT_EQ(at[2], 165.0);
}

// F_Rd 200 kN, t 10, f_y 235, γM0 1.0, r 15: τ_Rd = 235/√3 = 135.68 N/mm²,
// l_min = 0.5·200 000/(10·135.68) + 15 = 73.70 + 15 = 88.70 mm.
TEST_F(JointComponents, AStiffenerShorterThanItsMinimumLengthFails) {
  PlateRecord stiffener = Plate(GRADE_S235, 10);
  stiffener.l = 80;
  int result = -1;
  const std::string printed = Printed([&](OLIFile* f) {
    result = Check_Stiffener_Min_Length(1, &stiffener, 15, 10, 200000, 235, 1.0, "c", f, 1);
  });
  EXPECT_EQ(result, 1);
  const std::string head = " l" + Sub("st,min") + " = 0.5" + kDot + "F" + Sub("Rd") + " / (t" + Sub("c") + kDot +
                           kTau + Sub("Rd") + ") + r" + Sub("st") + " = 88.7 mm  ";
  EXPECT_EQ(printed.substr(0, 20 + head.size()), "\n#SHOWPARA\n0x0\n4\n-1\n" + head) << printed;
  EXPECT_NE(printed.find("  80.0 mm = l" + Sub("st") + "  " + kNotOk + "\n mit " + kTau + Sub("Rd") + " = f" +
                         Sub("yc") + "/(3" + kRoot + kDot + kGamma + Sub("M0") + ") = 135.7 N/mm\xFD,  F" + Sub("Rd") +
                         " = 200.0 kN\n"),
            std::string::npos)
      << printed;
  stiffener.l = 90;
  EXPECT_EQ(Check_Stiffener_Min_Length(0, &stiffener, 15, 10, 200000, 235, 1.0, "c", nullptr, 0), 0);
  EXPECT_EQ(Printed([&](OLIFile* f) { Check_Stiffener_Min_Length(1, &stiffener, 15, 10, 200000, 235, 0.0, "c", f, 2); }),
            "");
  EXPECT_EQ(Check_Stiffener_Min_Length(1, &stiffener, 15, 0, 200000, 235, 1.0, "c", nullptr, 0), 1);
}

TEST_F(JointComponents, TStubFailuresAreRedLines) {
  EXPECT_EQ(Printed([](OLIFile* f) { Print_TStub_Length_Failure(f); }),
            Lines_Of(kRedOn + "wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !"_cp + kColourOff + "\n"));
  EXPECT_EQ(Printed([](OLIFile* f) { Print_TStub_Resistance_Failure(f); }),
            Lines_Of(kRedOn + "Tragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !"_cp + kColourOff + "\n"));
}

}  // namespace joint_components_test
