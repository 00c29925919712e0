// The verdict on a utilisation: the value shown with three decimals, its
// side of 1, and the signs and markers printed from it.
#include "jovlib/utilisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "jovlib/olitext.h"

namespace {

const std::string kRedGreater = "\xCE{C 1 230 0 0}\xCEH>\xCEr\xCE{C 768}";
const std::string kOk = "\xCE{C 1 40 140 255}\xCEHok\xCE{C 768}";
const std::string kNotOk = "\xCE{C 1 230 0 0}\xCEHnicht ok !!\xCE{C 768}";
const std::string kLessEqual = "\xF3";

class UtilisationVerdicts : public ::testing::Test {
 protected:
  void SetUp() override {
    OLI_Markers_Off = 0;
  }
};

std::string Three_Decimals(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3lf", x);
  return text;
}

}  // namespace

// Around the edge: a utilisation is within 1 exactly when it shows at most
// 1.000.  1.0005 lies half a thousandth above 1 and shows 1.001 (the
// double nearest 1.0005 is a hair below it, which "%.3lf" alone would
// print as 1.000: the shown value is what every line prints).
TEST_F(UtilisationVerdicts, AUtilisationIsWithinOneExactlyWhenItShowsAtMost1000) {
  const double nan = std::nan("");
  const struct {
    double U;
    std::string shown;
    UtilisationSide side;
    std::string sign, check_sign, marker;
  } cases[] = {
      {0.9995, "1.000", UTILISATION_WITHIN, kLessEqual, "=", kOk},
      {1.0, "1.000", UTILISATION_WITHIN, kLessEqual, "=", kOk},
      {1.0004, "1.000", UTILISATION_WITHIN, kLessEqual, "=", kOk},
      {1.0005, "1.001", UTILISATION_ABOVE, ">", kRedGreater, kNotOk},
      {1.0009, "1.001", UTILISATION_ABOVE, ">", kRedGreater, kNotOk},
      {1.001, "1.001", UTILISATION_ABOVE, ">", kRedGreater, kNotOk},
      {0.9994, "0.999", UTILISATION_WITHIN, "<", "<", kOk},
      {0.0, "0.000", UTILISATION_WITHIN, "<", "<", kOk},
      {-0.0004, "0.000", UTILISATION_WITHIN, "<", "<", kOk},  // not "-0.000"
      {nan, "-1.000", UTILISATION_NOT_DETERMINABLE, kRedGreater, kRedGreater, kNotOk},
      {INFINITY, "-1.000", UTILISATION_NOT_DETERMINABLE, kRedGreater, kRedGreater, kNotOk},
      {-1.0, "-1.000", UTILISATION_NOT_DETERMINABLE, kRedGreater, kRedGreater, kNotOk},
      {-0.1001, "-1.000", UTILISATION_NOT_DETERMINABLE, kRedGreater, kRedGreater, kNotOk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.U);
    const UtilisationVerdict v = Judge_Utilisation(c.U);
    EXPECT_EQ(Three_Decimals(v.shown), c.shown);
    EXPECT_EQ(v.side, c.side);
    EXPECT_EQ(Is_Utilisation_Within(c.U), c.side == UTILISATION_WITHIN);
    EXPECT_EQ(Get_Verdict_Sign(&v), c.sign);
    EXPECT_EQ(Get_Verdict_Check_Sign(&v), c.check_sign);
    EXPECT_EQ(Get_Verdict_Marker(&v), c.marker);
    EXPECT_EQ(Get_Shown_Utilisation(c.U), v.shown);
    EXPECT_EQ(Get_Utilisation_Sign(c.U), c.sign);
    EXPECT_EQ(Get_Utilisation_Marker(c.U), c.marker);
  }
}

// A utilisation far above 1 shows as it is.
TEST_F(UtilisationVerdicts, ALargeUtilisationShowsAsItIs) {
  const UtilisationVerdict v = Judge_Utilisation(1234.5678);
  EXPECT_EQ(Three_Decimals(v.shown), "1234.568");
  EXPECT_EQ(v.side, UTILISATION_ABOVE);
  EXPECT_EQ(Judge_Utilisation(1e300).shown, 1e300);
}

// The user's tolerance is judged on the thousandths shown, its edge
// included: with 3 % the limit is 1.030, which 1.0298 and 1.0304 show
// (and pass), 1.0305 shows 1.031 (and fails); with 2.5 % the limit is
// 1.025.  A value within 1 needs none, and nothing passes a value that is
// not determinable.
TEST_F(UtilisationVerdicts, TheToleranceIsJudgedOnTheThousandthsShown) {
  const struct {
    double U, tolerance;
    bool tolerated;
  } cases[] = {
      {1.0298, 3.0, true},  {1.0300, 3.0, true},  {1.0304, 3.0, true},  {1.0305, 3.0, false},
      {1.031, 3.0, false},  {1.0254, 2.5, true},  {1.0256, 2.5, false}, {1.023, 2.3, true},
      {1.024, 2.3, false},  {1.0004, 0.0, false}, {1.001, 0.0, false},  {0.9, 3.0, false},
      {std::nan(""), 10.0, false}, {-1.0, 10.0, false},
  };
  for (const auto& c : cases) {
    const UtilisationVerdict v = Judge_Utilisation(c.U);
    EXPECT_EQ(Is_Verdict_Tolerated(&v, c.tolerance), c.tolerated) << c.U << " " << c.tolerance;
  }
}
