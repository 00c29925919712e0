// The limits of EN 1993-1-1 Table 5.2 kept as the numbers are: c/t on a
// limit belongs to the lower class ("≤"), just beyond it to the next, for
// the wall of a box, the flange of an I, the flange of a channel bent so
// that its root is the more compressed end, and a tube; a plate in
// compression and in tension with bending, where only the plastic stress
// distribution compresses it, so that it takes the class 1 and 2 limits
// of its plastic α and, having no class-3 limit, is of class 3 beyond
// them, never 4 (a tube in tension with bending: ct_class_section_test).
// And the accounts of such parts.
#include <gtest/gtest.h>

#include <string>

#include "ct_class_fixture.h"

// The tests in the namespace of their fixture: the test programs compile
// their files together, in batches.
namespace ct_class {

// The limits in c/t (d/t of a tube), worked by hand:
//   S235 (ε = 1): box wall 33, 38, 42; I flange 9, 10, 14; tube 50, 70,
//     90; a channel flange whose tip is in tension, α = 0.6: 9/(α·α^0.5)
//     = 9/0.464758 = 19.364917, 10/0.464758 = 21.516574, ψ = 1 - 1/0.6 =
//     -0.666667, kσ = 1.7 + 5·0.666667 + 17.1·0.444444 = 12.633333, 21·
//     kσ^0.5 = 74.641141.
//   S355, ε = (235/355)^0.5 = 0.8136165, ε² = 0.6619718: 33ε = 26.849345,
//     38ε = 30.917428, 42ε = 34.171894; 9ε = 7.322549, 10ε = 8.136165,
//     14ε = 11.390631; the channel's 19.364917ε = 15.755616, 21.516574ε
//     = 17.506240, 74.641141ε = 60.729265; 50ε² = 33.098592, 70ε² =
//     46.338028, 90ε² = 59.577465.
// In tension with bending the elastic distribution compresses nothing (α
// 0) and the plastic one the flange, the wall or the channel's root (α 1,
// -0.6).  No stress level raises the class-3 limit.
// Each limit is tried 0.01 below it, on it and 0.01 above it: classes 1,
// 1, 2 at the first; 2, 2, 3 at the second; 3, 3 and 4 at the third in
// compression, 3 in tension with bending.  The utilisation against class
// 2 is (c/t)/L2; against class 3 (c/t)/L3 in compression and 0 in
// tension with bending.
TEST_F(CtClass, EachLimitOfTable52IsKeptAsTheNumbersAre) {
  const struct Case {
    const char* what;
    int grade, kind;
    double alpha, alpha_plastic;  // elastic and plastic
    double L[3];
  } cases[] = {
      {"S235 box wall, compression", GRADE_S235, CT_PART_INTERNAL, CT_ALPHA_UNIFORM, CT_ALPHA_UNIFORM, {33, 38, 42}},
      {"S235 box wall, tension with bending", GRADE_S235, CT_PART_INTERNAL, 0, 1, {33, 38, 42}},
      {"S235 I flange, compression", GRADE_S235, CT_PART_OUTSTAND, CT_ALPHA_UNIFORM, CT_ALPHA_UNIFORM, {9, 10, 14}},
      {"S235 I flange, tension with bending", GRADE_S235, CT_PART_OUTSTAND, 0, 1, {9, 10, 14}},
      {"S235 channel flange, compression", GRADE_S235, CT_PART_OUTSTAND, -0.6, -0.6,
       {19.364917, 21.516574, 74.641141}},
      {"S235 channel flange, tension with bending", GRADE_S235, CT_PART_OUTSTAND, 0, -0.6,
       {19.364917, 21.516574, 74.641141}},
      {"S235 tube, compression", GRADE_S235, CT_PART_TUBE, CT_ALPHA_UNIFORM, CT_ALPHA_UNIFORM, {50, 70, 90}},
      {"S355 box wall, compression", GRADE_S355, CT_PART_INTERNAL, CT_ALPHA_UNIFORM, CT_ALPHA_UNIFORM,
       {26.849345, 30.917428, 34.171894}},
      {"S355 box wall, tension with bending", GRADE_S355, CT_PART_INTERNAL, 0, 1, {26.849345, 30.917428, 34.171894}},
      {"S355 I flange, compression", GRADE_S355, CT_PART_OUTSTAND, CT_ALPHA_UNIFORM, CT_ALPHA_UNIFORM,
       {7.322549, 8.136165, 11.390631}},
      {"S355 I flange, tension with bending", GRADE_S355, CT_PART_OUTSTAND, 0, 1, {7.322549, 8.136165, 11.390631}},
      {"S355 channel flange, compression", GRADE_S355, CT_PART_OUTSTAND, -0.6, -0.6, {15.755616, 17.506240, 60.729265}},
      {"S355 channel flange, tension with bending", GRADE_S355, CT_PART_OUTSTAND, 0, -0.6,
       {15.755616, 17.506240, 60.729265}},
      {"S355 tube, compression", GRADE_S355, CT_PART_TUBE, CT_ALPHA_UNIFORM, CT_ALPHA_UNIFORM,
       {33.098592, 46.338028, 59.577465}},
  };
  for (const Case& c : cases) {
    const MaterialRecord m = Steel(c.grade);
    const bool tension = c.alpha == 0;
    for (int limit = 0; limit < 3; ++limit)
      for (int side = -1; side <= 1; ++side) {
        const double c_t = c.L[limit] + 0.01 * side;
        const int cls = limit + 1 + (side > 0) - (limit == 2 && side > 0 && tension);
        SCOPED_TRACE(testing::Message() << c.what << ", c/t " << c_t);
        double u2 = -1, u3 = -1;
        EXPECT_EQ(Classify_Part_ct_Plastic(&m, c.kind, 0, c_t, c.alpha, c.alpha_plastic, 0, 1.0, 2, &u2, nullptr, 0,
                                           nullptr),
                  cls);
        EXPECT_EQ(Classify_Part_ct_Plastic(&m, c.kind, 0, c_t, c.alpha, c.alpha_plastic, 0, 1.0, 3, &u3, nullptr, 0,
                                           nullptr),
                  cls);
        EXPECT_NEAR(u2, c_t / c.L[1], 1e-6);
        EXPECT_NEAR(u3, tension ? 0.0 : c_t / c.L[2], 1e-6);
      }
  }
}

// A part in tension with bending names the distribution that leaves it
// in tension, and its class line the limit below it that c/t exceeds
// beside its own, with the digits that show the side of each: S235 box
// wall, plastic α 1, against class 2.
//   c/t 38 on 38ε (ε = 1.00): class 2, > 33.00 and ≤ 38.00, U = 38/38 =
//     1.000;
//   c/t 38.001 beyond it: class 3, which has no limit of its own here (the
//     elastic distribution compresses nothing), U = 38.001/38 = 1.0000263,
//     shown 1.000, so the short account names the limit with c/t = 38.001
//     itself, which the utilisation's digits do not show it exceeds;
//   c/t 45 against class 3: no utilisation, 45 > 38.
TEST_F(CtClass, APartInTensionWithBendingPrintsTheLimitsThatDecideItsClass) {
  const MaterialRecord m = Steel(GRADE_S235);
  const std::string words = "(beidseitig gest\x81tzt,\n  \xBA plastisch ermittelt, elastisch auf Zug)";
  const std::string L33 = "33.00" + kDot + kEps + " = 33.00", L38 = "38.00" + kDot + kEps + " = 38.00";
  const std::string max_38 = "\n  mit  max c/t = 38.00" + kDot + kEps + " = 38.00" + kDot + "1.00000 = 38.00";
  const struct {
    double c_t;
    int requested, mode;
    std::string printed;
  } cases[] = {
      {38, 2, 2,
       "Q-Klasse 2 f\x81r \xBA = 1.000,  c/t = 38.00 " + words + " > " + L33 + " und \xF3 " + L38 +
           "\n  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 38.00/38.00 = 1.000,  max c/t = " + L38},
      {38, 2, 1,
       "Q-Klasse 2 (plastisch gedr\x81" "ckt, elastisch auf Zug),\n  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = "
       "38.00/38.00 = 1.000" + max_38 + "\n  Q-Klasse 2: c/t = 38.00 > " + L33},
      {38.001, 2, 2,
       "Q-Klasse 3 f\x81r \xBA = 1.000,  c/t = 38.001 " + words + " > " + L38 +
           "\n  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 38.00/38.00 = 1.000,  max c/t = " + L38},
      {38.001, 2, 1,
       "Q-Klasse 3 (plastisch gedr\x81" "ckt, elastisch auf Zug),\n  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = "
       "38.00/38.00 = 1.000" + max_38 + "\n  Q-Klasse 3: c/t = 38.001 > " + L38},
      {45, 3, 2, "Q-Klasse 3 f\x81r \xBA = 1.000,  c/t = 45.00 " + words + " > " + L38},
  };
  for (const auto& c : cases) {
    const std::string printed = Printed([&](OLIFile* f) {
      Classify_Part_ct_Plastic(&m, CT_PART_INTERNAL, 0, c.c_t, 0, 1, 0, 1.0, c.requested, nullptr, f, c.mode,
                               nullptr);
      Write_OLI_Text(f, "\n");
    });
    EXPECT_EQ(printed, Lines_Of(c.printed + "\n")) << c.c_t << ", mode " << c.mode;
  }
}

// A part in compression just beyond a limit prints the digits that show
// it: S235 I flange, c/t 9.0004 > 9ε (9.0004/9 = 1.000044, beyond the
// data file's precision of 10⁻⁶): class 2, "9.0004 > 9.00", and ≤ 10ε.
// On it, c/t 9: class 1, "9.00 ≤ 9.00".
TEST_F(CtClass, APartJustBeyondALimitPrintsTheDigitsThatShowIt) {
  const MaterialRecord m = Steel(GRADE_S235);
  const std::string L9 = "9.00" + kDot + kEps + " = 9.00", L10 = "10.00" + kDot + kEps + " = 10.00";
  const struct {
    double c_t;
    std::string printed;
  } cases[] = {
      {9.0004, "Q-Klasse 2 f\x81r \xBA = 1.000,  c/t = 9.0004 (einseitig gest\x81tzt) > " + L9 + " und < " + L10},
      {9, "Q-Klasse 1 f\x81r \xBA = 1.000,  c/t = 9.00 (einseitig gest\x81tzt) \xF3 " + L9},
  };
  for (const auto& c : cases) {
    const std::string printed = Printed([&](OLIFile* f) {
      Classify_Part_ct(&m, CT_PART_OUTSTAND, 0, c.c_t, CT_ALPHA_UNIFORM, 0, 0, 0, nullptr, f, 2, nullptr);
      Write_OLI_Text(f, "\n");
    });
    EXPECT_EQ(printed, Lines_Of(c.printed + "\n")) << c.c_t;
  }
}

// A class-3 line names both limits that decide the class, the class-2
// limit c/t exceeds and the class-3 limit that keeps the part out of
// class 4, also where the utilisation's line divides by the class-3
// limit: S355 box wall, uniform compression, against class 3, no stress
// level that raises the limit (σ_com 0, or σ_com = f_y/γM0 = 355, F = 1).
//   ε = (235/355)^0.5 = 0.8136165, 38ε = 30.917428, 42ε = 34.171894.
//   c/t 31.33: class 3, U = 31.33/34.171894 = 0.916836, "0.917";
//   c/t 34.171894, on 42ε: class 3, "≤", U = 1.000.
// A class-2 part of the same wall, c/t 30 (33ε = 26.849345 < 30 ≤ 38ε),
// prints its two limits as before: U = 30/34.171894 = 0.877912.
TEST_F(CtClass, AClass3LineNamesTheLimitThatKeepsThePartOutOfClass4) {
  const MaterialRecord m = Steel(GRADE_S355);
  const std::string L33 = "33.00" + kDot + kEps + " = 26.85", L38 = "38.00" + kDot + kEps + " = 30.92",
                    L42 = "42.00" + kDot + kEps + " = 34.17";
  const std::string max_42 = "\n  mit  max c/t = 42.00" + kDot + kEps + " = 42.00" + kDot + "0.81362 = 34.17";
  const struct {
    double c_t, sigma;
    std::string printed;
  } cases[] = {
      {31.33, 0,
       "Wand: Q-Klasse 3,  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 31.33/34.17 = 0.917" + max_42 +
           "\n  Q-Klasse 3: c/t = 31.33 > " + L38 + " und < " + L42},
      {31.33, 355,
       "Wand: Q-Klasse 3,  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 31.33/34.17 = 0.917" + max_42 +
           "\n  Q-Klasse 3: c/t = 31.33 > " + L38 + " und < " + L42},
      {34.171894, 0,
       "Wand: Q-Klasse 3,  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 34.17/34.17 = 1.000" + max_42 +
           "\n  Q-Klasse 3: c/t = 34.17 > " + L38 + " und \xF3 " + L42},
      {30, 0,
       "Wand: Q-Klasse 2,  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 30.00/34.17 = 0.878" + max_42 +
           "\n  Q-Klasse 2: c/t = 30.00 > " + L33 + " und < " + L38},
  };
  for (const auto& c : cases) {
    const std::string printed = Printed([&](OLIFile* f) {
      Classify_Part_ct(&m, CT_PART_INTERNAL, 0, c.c_t, CT_ALPHA_UNIFORM, c.sigma, 1.0, 3, nullptr, f, 1, "Wand");
      Write_OLI_Text(f, "\n");
    });
    EXPECT_EQ(printed, Lines_Of(c.printed + "\n")) << c.c_t << ", sigma " << c.sigma;
  }
}

}  // namespace ct_class
