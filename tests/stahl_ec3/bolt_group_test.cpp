// Bolt group under eccentric shear: the centroid and second-moment sums of
// a weighted point group about its three references, the elastic share of
// every point under forces and moment at a load point, the force of one
// point, a moment that a group without polar value cannot take, and the
// print-out.
#include <gtest/gtest.h>

#include <string>

#include "host/cp850.h"
#include "stahl_ec3/boltgroup.h"
#include "weld_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace bolt_group_test {

namespace {

class BoltGroup : public WeldEnvironment {};

// Two points on the z axis, 100 mm apart.
const double kY2[] = {0.0, 0.0}, kZ2[] = {-50.0, 50.0};

const std::string kPurpleOn = "\xCE{C 1 165 75 165}";
const std::string kFormula =
    "Beanspruchung  T" + Sub("y,i") + "\xCEr = V" + Sub("y") + "'/A' - M" + Sub("x") + "'/I" + Sub("p") + "'" + kDot +
    "z" + Sub("i") + "',  T" + Sub("z,i") + "\xCEr = V" + Sub("z") + "'/A' + M" + Sub("x") + "'/I" + Sub("p") + "'" +
    kDot + "y" + Sub("i") + "',  T" + Sub("i") + "\xCEr = (T" + Sub("y,i") + "\xFD + T" + Sub("z,i") + "\xFD)" + kRoot +
    "\n";

}  // namespace

// (0, −50), (0, 50), (100, 50): A = 3, y_s = 100/3, z_s = 50/3.
//   about S:        y − y_s: −100/3, −100/3, 200/3 → S_yy = 1111.11 + 1111.11 + 4444.44 = 6666.67
//                   z − z_s: −200/3, 100/3, 100/3  → S_zz = 4444.44 + 1111.11 + 1111.11 = 6666.67
//   about (0, 0):   S_yy = 100² = 10000, S_zz = 3·50² = 7500
//   about (100, 50): S_yy = 2·100² = 20000, S_zz = 100² = 10000
TEST_F(BoltGroup, PointGroupSumsAboutTheCentroidTheOriginOrAGivenPoint) {
  const double y[] = {0.0, 0.0, 100.0}, z[] = {-50.0, 50.0, 50.0};
  const struct {
    int mode;
    double Syy, Szz;
  } cases[] = {{POINT_GROUP_ABOUT_CENTROID, 20000.0 / 3, 20000.0 / 3},
               {POINT_GROUP_ABOUT_ORIGIN, 10000.0, 7500.0},
               {POINT_GROUP_ABOUT_POINT, 20000.0, 10000.0}};
  for (const auto& c : cases) {
    double ys, zs, A, Szz, Syy, Ip;
    Calc_Point_Group_Values(3, y, z, nullptr, &ys, &zs, &A, &Szz, &Syy, &Ip, c.mode, 100.0, 50.0);
    EXPECT_NEAR(ys, 100.0 / 3, 1e-9) << c.mode;
    EXPECT_NEAR(zs, 50.0 / 3, 1e-9) << c.mode;
    EXPECT_EQ(A, 3.0) << c.mode;
    EXPECT_NEAR(Syy, c.Syy, 1e-6) << c.mode;
    EXPECT_NEAR(Szz, c.Szz, 1e-6) << c.mode;
    EXPECT_NEAR(Ip, c.Syy + c.Szz, 1e-6) << c.mode;
  }
  // Factors 1 and 3 on the two points of the z axis: A = 4,
  // z_s = (−50 + 150)/4 = 25, S_zz = 75² + 3·25² = 7500.
  const double f[] = {1.0, 3.0};
  double zs, A, Szz;
  Calc_Point_Group_Values(2, kY2, kZ2, f, nullptr, &zs, &A, &Szz, nullptr, nullptr, 0, 0.0, 0.0);
  EXPECT_EQ(A, 4.0);
  EXPECT_EQ(zs, 25.0);
  EXPECT_EQ(Szz, 7500.0);
  // No points: zeros.
  double Ip = 1.0;
  Calc_Point_Group_Values(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &Ip, 0, 0, 0);
  EXPECT_EQ(Ip, 0.0);
}

// V_y = 10 kN at the centroid of two points at z = ±50: T = 10/2 = 5 kN
// each, the first point reported; I_p' = 2·50² = 5000 mm² = 50.00 cm².
TEST_F(BoltGroup, ACentricForceIsSharedEquallyAndTheFirstPointIsReported) {
  double rest = -1.0;
  double T = 0.0;
  const std::string printed = Printed([&](OLIFile* f) {
    T = Calc_Bolt_Group_Shear(2, kY2, kZ2, nullptr, 10000.0, 0.0, 0.0, 0.0, 0.0, -1, BOLT_GROUP_POLAR, nullptr,
                              nullptr, &rest, f, 1);
  });
  EXPECT_DOUBLE_EQ(T, 5000.0);
  EXPECT_EQ(rest, 0.0);
  EXPECT_EQ(printed,
            Lines_Of("Schwerpunktskoordinaten  y" + Sub("s") + "' = 0.0 mm,  z" + Sub("s") + "' = 0.0 mm\n" +
                     "Querschnittsfläche  A' = n"_cp + Sub("x") + kDot + "n" + Sub("z") +
                     " = 2,  polares Trägheitsmoment I"_cp + Sub("p") + "' = \xB2y" + Sub("i") + "'\xFD + \xB2z" +
                     Sub("i") + "'\xFD = 50.00 cm\xFD\n" + "Schnittgrößen im Schwerpunkt  V"_cp + Sub("y") +
                     "' = 10.0 kN,  V" + Sub("z") + "' = 0.0 kN,  M" + Sub("x") + "' = 0.00 kNm\n" + kFormula +
                     "Maximale Beanspruchung  max T\xCE\\i\xCEr = T\xCE\\1\xCEr = 5.00 kN  bei 2 Schrauben\n"));
}

// V_z = 10 kN at y_P = 100 on the same two points: M' = 10 000·100 =
// 1 000 000 Nmm, I_p' = 5000 mm².  Point 2 (z' = 50): T_y = −1e6/5000·50 =
// −10 000 N, T_z = 10 000/2 = 5000 N, T = (10 000² + 5000²)^½ = 11 180.34 N;
// point 1 the same with T_y = +10 000.
TEST_F(BoltGroup, AnEccentricForceTurnsAboutTheCentroidAndOnePointCanBeAsked) {
  double Ty = 0.0, Tz = 0.0;
  double T = Calc_Bolt_Group_Shear(2, kY2, kZ2, nullptr, 0.0, 10000.0, 0.0, 100.0, 0.0, 1, BOLT_GROUP_POLAR, &Ty,
                                   &Tz, nullptr, nullptr, 0);
  EXPECT_NEAR(T, 11180.34, 0.01);
  EXPECT_NEAR(Ty, -10000.0, 1e-9);
  EXPECT_NEAR(Tz, 5000.0, 1e-9);
  const std::string printed = Printed([&](OLIFile* f) {
    Calc_Bolt_Group_Shear(2, kY2, kZ2, nullptr, 0.0, 10000.0, 0.0, 100.0, 0.0, 1, BOLT_GROUP_POLAR, &Ty, &Tz,
                          nullptr, f, 1);
  });
  const std::string point = "Punkt 2: \xCEty" + Sub("2") + "' = 0.0 mm \xCEtz" + Sub("2") + "' = 50.0 mm \xCEtT" +
                            Sub("y,2") + " = -10.00 kN \xCEtT" + Sub("z,2") + " = 5.00 kN \xCEtT" + Sub("2") +
                            " = 11.18 kN\n";
  EXPECT_NE(printed.find(" " + point), std::string::npos) << printed;
  EXPECT_NE(printed.find("M" + Sub("x") + "' = 1.00 kNm\n"), std::string::npos);
  // Without both component pointers the index does not count: the maximum,
  // the first of two equal ones.
  T = Calc_Bolt_Group_Shear(2, kY2, kZ2, nullptr, 0.0, 10000.0, 0.0, 100.0, 0.0, 1, BOLT_GROUP_POLAR, &Ty, nullptr,
                            nullptr, nullptr, 0);
  EXPECT_NEAR(T, 11180.34, 0.01);
  EXPECT_EQ(Ty, 0.0);
  // An index outside the group asks for the maximum, too.
  T = Calc_Bolt_Group_Shear(2, kY2, kZ2, nullptr, 0.0, 10000.0, 0.0, 100.0, 0.0, 2, BOLT_GROUP_POLAR, &Ty, &Tz,
                            nullptr, nullptr, 0);
  EXPECT_NEAR(T, 11180.34, 0.01);
  EXPECT_EQ(Tz, 0.0);
}

// Factors 1 and 3 on z = ±50, V_y = 8 kN at the origin: A = 4, z_s = 25,
// M' = 8000·25 = 200 000 Nmm, I = 7500 mm².
//   point 1 (z' = −75): T_y = 8000/4 + 200 000/7500·75 = 2000 + 2000 = 4000 N
//   point 2 (z' = 25):  T_y = 3·8000/4 − 3·200 000/7500·25 = 6000 − 2000 = 4000 N
TEST_F(BoltGroup, FactorsWeightTheShareOfEachPoint) {
  const double f[] = {1.0, 3.0};
  double Ty = 0.0, Tz = 0.0;
  EXPECT_NEAR(Calc_Bolt_Group_Shear(2, kY2, kZ2, f, 8000.0, 0.0, 0.0, 0.0, 0.0, 0, 0, &Ty, &Tz, nullptr, nullptr, 0),
              4000.0, 1e-9);
  EXPECT_NEAR(Ty, 4000.0, 1e-9);
  EXPECT_NEAR(Calc_Bolt_Group_Shear(2, kY2, kZ2, f, 8000.0, 0.0, 0.0, 0.0, 0.0, 1, 0, &Ty, &Tz, nullptr, nullptr, 0),
              4000.0, 1e-9);
  const std::string printed = Printed(
      [&](OLIFile* file) { Calc_Bolt_Group_Shear(2, kY2, kZ2, f, 8000.0, 0.0, 0.0, 0.0, 0.0, -1, 0, nullptr, nullptr, nullptr, file, 1); });
  EXPECT_NE(printed.find("T" + Sub("y,i") + "\xCEr = f" + Sub("vt,i") + " " + kDot + " (V"), std::string::npos);
  EXPECT_NE(printed.find("z" + Sub("s") + "' = 25.0 mm"), std::string::npos);
}

// One point under M_x = 1 kNm: no polar value, the moment M' = 1 kNm is
// left over; the point carries nothing.
TEST_F(BoltGroup, AMomentOnASinglePointCannotBeTakenAndSaysSo) {
  const double y[] = {0.0}, z[] = {0.0};
  double rest = 0.0, T = -1.0;
  const std::string printed = Printed([&](OLIFile* f) {
    T = Calc_Bolt_Group_Shear(1, y, z, nullptr, 0.0, 0.0, 1e6, 0.0, 0.0, -1, 0, nullptr, nullptr, &rest, f, 1);
  });
  EXPECT_EQ(T, 0.0);
  EXPECT_EQ(rest, 1e6);
  const std::string tail = " Maximale Beanspruchung nicht ermittelbar " + kFailed + "\n" + " " + kPurpleOn + "I" +
                           Sub("p") + "' = 0: Das Exzentrizitätsmoment M' = 1.00 kNm kann nicht aufgenommen werden (n"_cp +
                           Sub("x") + kDot + "n" + Sub("z") + " < 2) !" + kColourOff + "\n#END_OF_TEXT\n0x0\n-1\n";
  ASSERT_GE(printed.size(), tail.size());
  EXPECT_EQ(printed.substr(printed.size() - tail.size()), tail);
  // Two points on the y axis under a moment, taking only S_zz (= 0): the
  // moment is lost again; taking S_yy = 5000 it gives T_z = ±1e6/5000·50.
  const double yy[] = {-50.0, 50.0}, zz[] = {0.0, 0.0};
  EXPECT_EQ(Calc_Bolt_Group_Shear(2, yy, zz, nullptr, 0.0, 0.0, 1e6, 0.0, 0.0, -1, BOLT_GROUP_ONLY_ZZ, nullptr,
                                  nullptr, &rest, nullptr, 0),
            0.0);
  EXPECT_EQ(rest, 1e6);
  EXPECT_DOUBLE_EQ(Calc_Bolt_Group_Shear(2, yy, zz, nullptr, 0.0, 0.0, 1e6, 0.0, 0.0, -1, BOLT_GROUP_ONLY_YY,
                                         nullptr, nullptr, &rest, nullptr, 0),
                   10000.0);
  EXPECT_EQ(rest, 0.0);
}

TEST_F(BoltGroup, LoadsBelowTheLimitGiveNothingAndPrintNothing) {
  double Ty = 1.0, Tz = 1.0, rest = 1.0, T = -1.0;
  const std::string printed = Printed([&](OLIFile* f) {
    T = Calc_Bolt_Group_Shear(2, kY2, kZ2, nullptr, 0.0009, -0.0009, 0.0005, 0.0, 0.0, 0, 0, &Ty, &Tz, &rest, f, 2);
  });
  EXPECT_EQ(T, 0.0);
  EXPECT_EQ(Ty, 0.0);
  EXPECT_EQ(Tz, 0.0);
  EXPECT_EQ(rest, 0.0);
  EXPECT_EQ(printed, "");
  EXPECT_EQ(Calc_Bolt_Group_Shear(0, nullptr, nullptr, nullptr, 1000.0, 0, 0, 0, 0, -1, 0, nullptr, nullptr, nullptr,
                                  nullptr, 0),
            0.0);
}

}  // namespace bolt_group_test
