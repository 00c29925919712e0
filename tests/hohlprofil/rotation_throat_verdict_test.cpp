// The data check's line of the throat that a brace's rotation capacity
// asks for (EN 1993-1-8 7.3.1(4)): a throat below erf a, as the numbers
// are, is too thin, one that meets it is kept, and the line prints both
// with the digits that show the side the throat lies on.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data_check_joint.h"
#include "joint_lines.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_check.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace rotation_throat_verdict_test {

namespace {

// A T joint of a brace CHS 88.9 × 6.508 at 90° on a chord CHS 168.3 × 10,
// all S235, a uniform fillet weld of throat a, with the German annex
// (γM2 = 1.25, γM0 = 1.0).  The brace's wall asks, condition 1 of
// EN 1993-1-8 4.5.3.2(6) at the right angle (β_w = 0.8, f_y = 235,
// f_u = 360):
//   erf a = β_w·√2·f_y/f_u·γM2/γM0·t1 = 0.8·1.4142136·235/360·1.25/1.0·t1
//         = 0.9231672·t1 = 0.9231672·6.508 = 6.007972 mm,
// printed 6.01 with two decimals, 6.008 with three.  Its factor prints
// with the digits that bring erf a back as printed: 0.923·6.508 =
// 6.006884 gives 6.01 but 6.007; 0.9232·6.508 = 6.008186 gives 6.008.
class RotationThroat : public JointTest {
 protected:
  void TearDown() override {
    Free_Joint_Data(&j);
    JointTest::TearDown();
  }
  // The data check of the joint with throat a at print mode (the brace's
  // wall t1), its line of brace 1's throat (without the leading blank and
  // the line end), and the advice it left (each condition ended by a line
  // feed).
  std::string Throat_Line(double a, int mode, std::string* conditions, double t1 = 6.508) {
    EC3AdviceRecord advice{};
    Set_Data_Check_T_Joint(&j, &advice, a, Tube(168.3, 10), Tube(88.9, t1));
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&j, f, mode, 0); });
    EXPECT_EQ(result, 0);  // advice only
    EXPECT_EQ(j.factors.gM2, 1.25);
    *conditions = advice.conditions;
    j.advicePending = nullptr;  // the record goes with this call
    std::istringstream lines(text);
    std::string found;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind(" Strebe 1: a = ", 0) == 0) {
        EXPECT_TRUE(found.empty()) << text;
        found = line.substr(1);
      }
    return found;
  }
  JointRecord j{};
};

const std::string kT1 = "t" + Sub("1");
const std::string kAdviceMarker = Get_EC3_Condition_Marker();

}  // namespace

// "a = 6.0 mm < erf a = … = 6.01 mm … ok" of an erf a of 6.008 mm: the
// throat was kept by a slack of 0.01 mm.  A throat below erf a, as the
// numbers are, is too thin (advice, named in the final result); one
// that meets it, as the data file keeps it (6.007972 for 6.0079720...,
// within the precision of its six decimals), is kept, and so is a
// thicker one.  The throat prints with the digits it has (6.007, not
// 6.0), erf a with the decimals that show their relation, the factor with
// the digits that bring erf a back as printed: 6.010 and 6.008 where 6.01
// and 6.01 would print alike; 6.007972 reads as itself with five
// decimals at the file's precision, 6.00797, and erf a prints with them:
// 0.923167·6.508 = 6.0079708.  The advice names the brace's wall with its
// digits, 6.508 mm.
TEST_F(RotationThroat, AThroatBelowErfAIsTooThinAndTheLinePrintsTheSideItLiesOn) {
  const struct {
    double a;
    std::string line, advice;
  } cases[] = {
      {6.0, "Strebe 1: a = 6.0 mm < erf a = 0.923" + kDot + kT1 + " = 6.01 mm  " + kAdviceMarker + "\xCEr",
       "Strebe 1: a = 6.0 mm < erf a = 6.01 mm f\x81r die Strebenwand " + kT1 + " = 6.508 mm\n"},
      // 6.007 lies 0.000972 below: too thin; 6.007 against 6.01 shows it
      {6.007, "Strebe 1: a = 6.007 mm < erf a = 0.923" + kDot + kT1 + " = 6.01 mm  " + kAdviceMarker + "\xCEr",
       "Strebe 1: a = 6.007 mm < erf a = 6.01 mm f\x81r die Strebenwand " + kT1 + " = 6.508 mm\n"},
      // erf a as the file keeps it: on the limit, kept
      {6.007972,
       "Strebe 1: a = 6.00797 mm \xF2 erf a = 0.923167" + kDot + kT1 + " = 6.00797 mm  " + kOk + "\xCEr", ""},
      {6.01, "Strebe 1: a = 6.010 mm > erf a = 0.9232" + kDot + kT1 + " = 6.008 mm  " + kOk + "\xCEr", ""},
      {6.5, "Strebe 1: a = 6.5 mm > erf a = 0.923" + kDot + kT1 + " = 6.01 mm  " + kOk + "\xCEr", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    std::string conditions;
    EXPECT_EQ(Throat_Line(c.a, 1, &conditions), c.line);
    EXPECT_EQ(conditions, c.advice);
  }
}

// The throat prints with the digits it has, on either side of erf a: a
// brace CHS 88.9 × 6.98 asks erf a = 0.9231672·6.98 = 6.443707 mm.  6.443
// mm lies below it (not "a = 6.4 mm < erf a = 6.44 mm"): erf a needs three
// decimals to show it, and its factor four to bring them back, 0.9232·
// 6.98 = 6.443936 (0.923·6.98 = 6.44254 would print 6.443); 6.45 mm lies
// above it (not "a = 6.5 mm > erf a = 6.44 mm"): 0.923·6.98 = 6.44.
TEST_F(RotationThroat, AThroatPrintsWithTheDigitsItHas) {
  const struct {
    double a;
    std::string line, advice;
  } cases[] = {
      {6.443, "Strebe 1: a = 6.443 mm < erf a = 0.9232" + kDot + kT1 + " = 6.444 mm  " + kAdviceMarker + "\xCEr",
       "Strebe 1: a = 6.443 mm < erf a = 6.444 mm f\x81r die Strebenwand " + kT1 + " = 6.98 mm\n"},
      {6.45, "Strebe 1: a = 6.45 mm > erf a = 0.923" + kDot + kT1 + " = 6.44 mm  " + kOk + "\xCEr", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    std::string conditions;
    EXPECT_EQ(Throat_Line(c.a, 1, &conditions, 6.98), c.line);
    EXPECT_EQ(conditions, c.advice);
  }
}

// In detailed output the formula's numbers recompute to erf a as printed,
// the brace's wall with the digits it takes: 0.80·√2·235.0/360.0·1.25/
// 1.00 = 0.9232 (0.923167), and 0.9232·6.508 = 6.008186 prints 6.008
// where 0.9232·6.5 = 6.0008 would print 6.001.
TEST_F(RotationThroat, TheFormulaRecomputesToErfAWithTheDecimalsItIsPrintedWith) {
  std::string conditions;
  EXPECT_EQ(Throat_Line(6.01, 2, &conditions),
            "Strebe 1: a = 6.010 mm > erf a = \xBB" + Sub("w,0") + kDot + "2\xCE/1/2\xCEr" + kDot + "f" + Sub("y1") +
                "/f" + Sub("u0") + kDot + "\xC0" + Sub("M2") + "/\xC0" + Sub("M0") + kDot + kT1 + " = 0.80" + kDot +
                "2\xCE/1/2\xCEr" + kDot + "235.0/360.0" + kDot + "1.25/1.00" + kDot + "6.508 = 0.9232" + kDot + kT1 +
                " = 6.008 mm  " + kOk +
                "\xCEr  (s. EC 3-1-8, 7.3.1(4); kleinere Naht nur mit Nachweis nach 7.3.1(6))");
  EXPECT_EQ(conditions, "");
}

}  // namespace rotation_throat_verdict_test
