// Partial safety factors: refilled from the active annex by source, kept
// when typed by the user, the file block in its versions and the print
// lines chosen by flags.
#include <gtest/gtest.h>

#include <string>

#include "annexenv.h"
#include "host/cp850.h"
#include "stahl_ec3/ec3param_factors.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace factors_test {

namespace {

class Factors : public AnnexEnvironment {
 protected:
  void SetUp() override {
    AnnexEnvironment::SetUp();
    Init_Safety_Factor_Record(&r);
    Activate_NAD_by_Name("EC-Standardparameter");
  }
  void Fill(double v) {
    for (double* f : {&r.gM0, &r.gM1, &r.gM2, &r.gM3, &r.gM4, &r.gM5, &r.gM6ser, &r.gM7, &r.gM3ser, &r.gMser,
                      &r.gMfi})
      *f = v;
  }
  SafetyFactorRecord r;
};

std::string Written(const SafetyFactorRecord& r) {
  MemFile out;
  EXPECT_EQ(Write_Safety_Factor_Record(out.get(), &r), 0);
  return out.Text();
}

}  // namespace

TEST_F(Factors, RefillFromTheRecommendedValues) {
  r.fromCode = 1;
  r.source = SAFETY_FACTORS_FROM_EC3;
  Reload_Safety_Factors_from_NAD(&r);
  const double expected[] = {1.0, 1.0, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 1.0, 1.0};
  const double got[] = {r.gM0, r.gM1, r.gM2, r.gM3, r.gM4, r.gM5, r.gM6ser, r.gM7, r.gM3ser, r.gMser, r.gMfi};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(got[i], expected[i]) << i;
  EXPECT_EQ(Written(r),
            " 3\n 1\n 1.000000 1.000000 1.250000 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000"
            " 1.000000 1.000000 0.000000\n");
}

TEST_F(Factors, RefillFollowsTheActiveAnnex) {
  r.fromCode = 1;
  Activate_NAD_by_Name("Deutschland");
  Reload_Safety_Factors_from_NAD(&r);
  EXPECT_EQ(r.gM1, 1.1);  // the German annex's gamma_M1
}

TEST_F(Factors, AluminiumTakesTwoFactorsFromItsBlock) {
  r.fromCode = 1;
  r.source = SAFETY_FACTORS_FROM_EC9;
  Fill(7.0);
  Reload_Safety_Factors_from_NAD(&r);
  EXPECT_EQ(r.gM0, 1.1);
  EXPECT_EQ(r.gM1, 1.1);
  EXPECT_EQ(r.gM2, 7.0);  // the other seven stay
  EXPECT_EQ(r.gM3ser, 7.0);
  EXPECT_EQ(r.gMser, 1.0);  // still from the steel block
  EXPECT_EQ(r.gMfi, 1.0);
}

TEST_F(Factors, OtherSourcesClearAndUserFactorsStay) {
  r.fromCode = 1;
  r.source = 1;
  Fill(7.0);
  Reload_Safety_Factors_from_NAD(&r);
  EXPECT_EQ(r.gM0, 0.0);
  EXPECT_EQ(r.gM3ser, 0.0);
  EXPECT_EQ(r.gMser, 1.0);
  double values[NAD_SAFETY_FACTOR_COUNT] = {5, 5, 5, 5, 5, 5, 5, 5, 5};
  EXPECT_EQ(Get_NAD_Safety_Factors(1, values), nullptr);
  EXPECT_EQ(values[8], 0.0);
  EXPECT_EQ(Get_NAD_Safety_Factors(SAFETY_FACTORS_FROM_EC3, nullptr), Get_NAD_EC3_Block());

  r.fromCode = 0;
  Fill(7.0);
  Reload_Safety_Factors_from_NAD(&r);
  EXPECT_EQ(r.gM0, 7.0);
  EXPECT_EQ(r.gMfi, 7.0);
}

TEST_F(Factors, CopyAndCompare) {
  Fill(1.1);
  r.fromCode = 1;
  r.source = 2;
  SafetyFactorRecord other;
  Copy_Safety_Factor_Record(&r, &other);
  EXPECT_EQ(other.source, 2);
  other.source = 0;  // not compared
  other.gMfi += 0.009;
  EXPECT_EQ(Compare_Safety_Factor_Records(&r, &other), 1);
  other.gMfi += 0.002;
  EXPECT_EQ(Compare_Safety_Factor_Records(&r, &other), 0);
  Copy_Safety_Factor_Record(nullptr, &other);
  EXPECT_EQ(other.gM0, 0.0);
  EXPECT_EQ(Compare_Safety_Factor_Records(&r, nullptr), 0);
}

TEST_F(Factors, OlderBlocksKeepWhatTheyLack) {
  struct Case {
    const char* text;
    double gMser, gMfi;
  } const cases[] = {
      {" 0\n 1\n 1 1 1.25 1.25 1 1 1 1.1 1.1\n", -1, -1},
      {" 1\n 1\n 1 1 1.25 1.25 1 1 1 1.1 1.1 1.05\n", 1.05, -1},
      {" 2\n 0\n 1 1 1.25 1.25 1 1 1 1.1 1.1 1.05 1.2\n", 1.05, 1.2},
      {" 3\n 0\n 1 1 1.25 1.25 1 1 1 1.1 1.1 1.05 1.2 9\n", 1.05, 1.2},  // the last is dropped
  };
  for (const Case& c : cases) {
    Fill(-1);
    FileWith f(c.text);
    EXPECT_EQ(Read_Safety_Factor_Record(f.get(), &r), 0) << c.text;
    EXPECT_EQ(r.gM2, 1.25);
    EXPECT_EQ(r.gM3ser, 1.1);
    EXPECT_EQ(r.gMser, c.gMser) << c.text;
    EXPECT_EQ(r.gMfi, c.gMfi) << c.text;
  }
  for (const char* bad : {"", " 3\n", " 3\n 1\n 1 1 1.25\n", " 3\n 1\n 1 1 1.25 1.25 1 1 1 1.1 1.1 1 1\n",
                          " 4\n 1\n"}) {
    FileWith f(bad);
    EXPECT_EQ(Read_Safety_Factor_Record(f.get(), &r), 1) << bad;
  }
}

TEST_F(Factors, PrintLinesChosenByFlags) {
  Fill(1.0);
  r.gM2 = 1.25;
  r.gM5 = 1.1;
  r.fromCode = 1;
  const std::string g = "\xC0\xCE\\";  // gamma and the subscript escape
  MemFile joint;
  Print_Safety_Factors(&r, joint.get(), 0x1006);
  End_OLI_Text(joint.get());
  EXPECT_EQ(joint.Text(),
            Paragraph_Of({{0, "Beanspruchbarkeit von Querschnitten " + g + "M0\xCEr = 1.00\n"},
                          {0, "Beanspruchbarkeit von Schrauben, Schwei\xE1n\x84hten, Blechen auf Lochleibung " +
                                  g + "M2\xCEr = 1.25\n"},
                          {0, "Beanspruchbarkeit von Hohlprofilverbindungen " + g + "M5\xCEr = 1.10\n"}}));

  r.fromCode = 0;
  Restart_OLI_Para_Writer();
  MemFile usual;
  Print_Safety_Factors(&r, usual.get(), 0);
  End_OLI_Text(usual.get());
  const std::string text = usual.Text();
  EXPECT_NE(text.find("\xCESSicherheitsbeiwerte unabh\x84ngig von den Vorgaben des Eurocodes\n"), std::string::npos);
  // The usual set: every factor but gM5, gMfi last.
  size_t last = 0;
  for (const char* index : {"M0\xCE", "M1\xCE", "M2\xCE", "M3\xCE", "M3,ser", "M4\xCE", "M6,ser", "M7\xCE", "M,ser",
                            "M,fi"}) {
    const size_t at = text.find(g + index);
    ASSERT_NE(at, std::string::npos) << index;
    EXPECT_GT(at, last) << index;
    last = at;
  }
  EXPECT_EQ(text.find(g + "M5"), std::string::npos);

  MemFile none;
  Print_Safety_Factors(nullptr, none.get(), 0);
  Print_Safety_Factors(&r, nullptr, 0);
  EXPECT_EQ(none.Text(), "");
}

}  // namespace factors_test
