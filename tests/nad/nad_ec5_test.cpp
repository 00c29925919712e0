// The EN 1995-1-1 annex block: defaults, text form, older versions and the
// rules derived from the national variant, comparison (1 = the blocks
// differ) and copy.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_ec5.h"
#include "nad/nad_search.h"
#include "nadtext.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace nad_ec5_test {

// The text form of the recommended values, line by line as the writer makes
// them (kcr option 1 writes 0 in front of the three kcr values).
static const char kEC5Defaults[] =
    " 17\n"
    " 0\n"
    " 0\n"
    " 0 0.670000 0.670000 1.000000\n"
    " 0\n"
    " 1.300000 1.300000 1.200000 1.300000 1.300000 1.300000\n"
    " 1.300000 1.300000 1.300000 1.250000 1.000000\n"
    " 1.300000 1.300000\n"
    " 0\n"
    " 0\n"
    " 0\n"
    " 0 0\n"
    " 0 1.30 1.30 1.00\n"
    " 0.60 0.70 0.80 0.90 1.10\n"
    " 0.60 0.70 0.80 0.90 1.10\n"
    " 0.50 0.55 0.65 0.70 0.90\n"
    " 0.60 0.80 2.00\n"
    " 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n"
    " 0  \n"
    " 0  \n"
    " 0  \n"
    " 0  \n"
    " 0.150000 2.000000 1.000000\n"
    " 1.300000 \n";

// The defaults' text up to and including line `lines`, under another version
// and variant.
static std::string Body(int version, int variant, int lines) {
  std::string text = kEC5Defaults;
  size_t end = 0;
  for (int i = 0; i < lines; ++i) end = text.find('\n', end) + 1;
  text = text.substr(0, end);
  const size_t variantLine = text.find('\n') + 1;
  return " " + std::to_string(version) + "\n " + std::to_string(variant) + "\n" +
         text.substr(text.find('\n', variantLine) + 1);
}

class EC5Block : public ::testing::Test {
 protected:
  void TearDown() override { NadTraceSwitch = 0; }
};

TEST_F(EC5Block, DefaultsAreWrittenExactly) {
  NadEC5Block b;
  EXPECT_EQ(Written(Write_NAD_EC5_Block, Init_NAD_EC5_Block(&b)), kEC5Defaults);
  EXPECT_EQ(Write_NAD_EC5_Block(nullptr, &b), 0);
}

TEST_F(EC5Block, WrittenValuesReadBackWithVersionSeventeen) {
  NadEC5Block written, read;
  Init_NAD_EC5_Block(&written);
  written.kmod[4][2] = 0.95;
  written.deflection[2][1] = 175;
  written.gMClt = 1.25;
  written.na7 = 1;
  FileWith f(Written(Write_NAD_EC5_Block, &written));
  read.naVariant = 4;
  EXPECT_EQ(Read_NAD_EC5_Block(f.get(), &read, 1), 0);
  EXPECT_EQ(read.version, 17);
  EXPECT_EQ(read.kmod[4][2], 0.95);
  EXPECT_EQ(read.deflection[2][1], 175);
  EXPECT_EQ(read.gMClt, 1.25);
  EXPECT_EQ(read.na7, 1);
  EXPECT_EQ(read.naVariant, 0);  // read from the body
  EXPECT_EQ(Compare_NAD_EC5_Blocks(&written, &read), 0);
}

TEST_F(EC5Block, OlderVersionsDeriveTheMissingRulesFromTheVariant) {
  struct Case {
    int variant, na, kshapeNa;
    double factor, maximum;
  } cases[] = {{1, 1, 1, 0.05, 1.3}, {0, 0, 0, 0.15, 2.0}};
  for (const Case& c : cases) {
    NadEC5Block b;
    FileWith f(Body(10, c.variant, 18));  // a version-10 body ends with gamma_M,fi
    EXPECT_EQ(Read_NAD_EC5_Block(f.get(), &b, 1), 0);
    EXPECT_EQ(b.version, 10);
    EXPECT_EQ(b.naVariant, c.variant);
    EXPECT_EQ(b.na20, c.na);
    EXPECT_EQ(b.na21, c.na);
    EXPECT_EQ(b.na816, c.na);
    EXPECT_EQ(b.na7, c.na);
    EXPECT_EQ(b.kshapeFactor, c.factor);
    EXPECT_EQ(b.kshapeMax, c.maximum);
  }
  NadEC5Block b;  // version 14 holds all four switches: none is derived
  FileWith v14(Body(14, 1, 22));
  EXPECT_EQ(Read_NAD_EC5_Block(v14.get(), &b, 1), 0);
  EXPECT_EQ(b.na20, 0);
  EXPECT_EQ(b.na7, 0);
  EXPECT_EQ(b.kshapeFactor, 0.05);
}

TEST_F(EC5Block, VersionSixKeepsTheDefaultsOfLaterValues) {
  std::string body = " 6\n 0\n 1\n 1 0.5 0.5 0.9\n 1\n 1.4 1.4 1.1 1.2 1.2 1.2\n"
                     " 1.2 1.2 1.2 1.2 1.5\n 1.1 1.1\n 1\n 1\n 1\n 1 1\n";
  NadEC5Block b;
  FileWith f(body);
  EXPECT_EQ(Read_NAD_EC5_Block(f.get(), &b, 1), 0);
  EXPECT_EQ(b.version, 6);
  EXPECT_EQ(b.na1, 1);
  EXPECT_EQ(b.gMLvl, 1.1);
  EXPECT_EQ(b.gMNailPlates, 1.2);
  EXPECT_EQ(b.gMPlasterboard, 1.1);
  EXPECT_EQ(b.simplifiedFasteners, 1);
  // Solid timber, glulam and accidental gamma_M of the old lines are skipped.
  EXPECT_EQ(b.gMSolid, 1.30);
  EXPECT_EQ(b.gMAccidental, 1.00);
  EXPECT_EQ(b.kcrSolid, 0.67);
  EXPECT_EQ(b.kmod[0][0], 0.60);
  EXPECT_EQ(b.kdef[2], 2.00);
  EXPECT_EQ(b.deflection[0][0], 300);
}

TEST_F(EC5Block, DamagedSectionFailsAndDerivesNothing) {
  NadEC5Block b;
  FileWith f(Body(10, 1, 14) + " 0.61 x\n");
  NadTraceSwitch = 1;
  testing::internal::CaptureStdout();
  EXPECT_LT(Read_NAD_EC5_Block(f.get(), &b, 1), 0);
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " EC5:              (failed)\n");
  EXPECT_EQ(b.kmod[0][0], 0.60);
  EXPECT_EQ(b.kmod[0][1], 0.61);
  EXPECT_EQ(b.kmod[1][1], 0.70);
  EXPECT_EQ(b.na20, 0);  // not derived from the variant
  EXPECT_EQ(b.kshapeFactor, 0.15);

  FileWith ok(kEC5Defaults);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Read_NAD_EC5_Block(ok.get(), &b, 1), 0);
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " EC5: version=17  (ok)\n");
}

TEST_F(EC5Block, ReaderStartsFromTheDefaults) {
  NadEC5Block b;
  Init_NAD_EC5_Block(&b);
  b.gMSteel = 9;
  b.na21 = 7;
  FileWith f(" 0\n 1\n 5.5\n");  // version 0 holds one more number, then ends
  EXPECT_EQ(Read_NAD_EC5_Block(f.get(), &b, 1), 0);
  EXPECT_EQ(b.version, 0);
  EXPECT_EQ(b.gMSteel, 1.30);
  EXPECT_EQ(b.na21, 1);  // derived: variant 1
  EXPECT_EQ(f.Rest(), "\n");
}

TEST_F(EC5Block, OldCollectionRecordWithAndWithoutTimberValues) {
  NadEC5Block b;
  FileWith with(" EC3 Parameter\n EC5 Parameter\n" + Body(12, 1, 20) + "#NAD\n");
  EXPECT_EQ(Read_NAD_EC5_Block(with.get(), &b, 0), 0);
  EXPECT_EQ(b.version, 12);
  EXPECT_EQ(b.na21, 0);  // held by version 12
  EXPECT_EQ(b.na816, 1);  // derived

  Init_NAD_EC5_Block(&b);
  b.gMFire = 3;
  FileWith without(" Lastfaktoren 1\n#NAD\n EC5 Parameter\n 17\n 1\n");
  EXPECT_EQ(Read_NAD_EC5_Block(without.get(), &b, 0), 0);
  EXPECT_EQ(b.gMFire, 1.00);
  EXPECT_EQ(b.naVariant, 0);
}

TEST_F(EC5Block, CompareAnswersOneWhenTheBlocksDiffer) {
  NadEC5Block a, b;
  Init_NAD_EC5_Block(&a);
  Init_NAD_EC5_Block(&b);
  b.gMFire = 1.2;
  b.fireFlag = 0;
  EXPECT_EQ(Compare_NAD_EC5_Blocks(&a, &b), 0);  // fire factor and its flag are not compared
  b.kmod[2][1] = 0.8000001;  // any difference counts
  EXPECT_EQ(Compare_NAD_EC5_Blocks(&a, &b), 1);
  a.version = b.version = 9;  // too old to tell
  EXPECT_EQ(Compare_NAD_EC5_Blocks(&a, &b), 0);
  Init_NAD_EC5_Block(&a);
  Init_NAD_EC5_Block(&b);
  b.netDeflectionOption = 2;
  EXPECT_EQ(Compare_NAD_EC5_Blocks(&a, &b), 1);
  Init_NAD_EC5_Block(&b);
  b.na7 = 1;
  EXPECT_EQ(Compare_NAD_EC5_Blocks(&a, &b), 1);
}

TEST_F(EC5Block, CopyVariantAndGermanSet) {
  NadEC5Block from, to;
  Init_NAD_EC5_Block_DE(&from);
  EXPECT_EQ(from.naVariant, 1);
  EXPECT_EQ(from.na20 + from.na21 + from.na816 + from.na7, 4);
  EXPECT_EQ(from.kshapeFactor, 0.05);
  EXPECT_EQ(from.kshapeMax, 1.3);
  EXPECT_EQ(from.gMSolid, 1.30);
  from.version = 3;
  Init_NAD_EC5_Block(&to);
  Copy_NAD_EC5_Block(&to, &from);
  EXPECT_EQ(to.version, 17);
  EXPECT_EQ(to.na816, 1);
  Set_NAD_EC5_Variant(&to, 0);
  EXPECT_EQ(to.naVariant, 0);
  Copy_NAD_EC5_Block(&to, nullptr);
  EXPECT_EQ(Init_NAD_EC5_Block(nullptr), nullptr);
}

}  // namespace nad_ec5_test
