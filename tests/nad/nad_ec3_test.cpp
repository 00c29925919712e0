// The EN 1993 annex block: defaults, text form, older versions, the old
// annex collection, comparison (1 = the blocks differ) and copy.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_ec3.h"
#include "nad/nad_search.h"
#include "nadtext.h"

static const char kEC3_1Defaults[] =
    " 5 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
    " 0.400000 0.750000 0 1.000000 1 1.000000\n"
    " 350.000000 300.000000 250.000000 200.000000 150.000000"
    " 300.000000 250.000000 200.000000 150.000000 100.000000\n";
static const char kEC3_8Defaults[] =
    " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
    " 3 1.200000\n"
    " 1.000000 1.150000 1.150000 1.350000\n"
    " 1.000000\n";

class EC3Block : public ::testing::Test {
 protected:
  void TearDown() override { NadTraceSwitch = 0; }
};

TEST_F(EC3Block, DefaultBodiesAreWrittenExactly) {
  NadEC3_1Block b1;
  NadEC3_8Block b8;
  NadEC3Block b;
  EXPECT_EQ(Written(Write_NAD_EC3_1_Block, Init_NAD_EC3_1_Block(&b1)), kEC3_1Defaults);
  EXPECT_EQ(Written(Write_NAD_EC3_8_Block, Init_NAD_EC3_8_Block(&b8)), kEC3_8Defaults);
  EXPECT_EQ(Written(Write_NAD_EC3_Block, Init_NAD_EC3_Block(&b)),
            std::string(" EC3-1 Parameter\n") + kEC3_1Defaults + " EC3-8 Parameter\n" + kEC3_8Defaults);
  EXPECT_EQ(b.naVariant, 0);  // the variant comes from the annex header, not the body
}

TEST_F(EC3Block, SecondDefaultSetDiffersInTheGermanValues) {
  NadEC3Block de;
  Init_NAD_EC3_Block_DE(&de);
  EXPECT_EQ(de.naVariant, 1);
  EXPECT_EQ(Written(Write_NAD_EC3_1_Block, &de.ec3_1),
            " 5 1.000000 1.100000 1.250000 1.000000 1.000000 1.150000 1 1.000000\n"
            " 0.400000 0.750000 0 1.000000 1 1.000000\n"
            " 600.000000 550.000000 350.000000 250.000000 150.000000"
            " 600.000000 550.000000 350.000000 250.000000 150.000000\n");
  EXPECT_EQ(Written(Write_NAD_EC3_8_Block, &de.ec3_8), kEC3_8Defaults);
  EXPECT_EQ(Init_NAD_EC3_1_Block(nullptr), nullptr);
  EXPECT_EQ(Init_NAD_EC3_8_Block_DE(nullptr), nullptr);
  EXPECT_EQ(Init_NAD_EC3_Block(nullptr), nullptr);
}

TEST_F(EC3Block, WrittenSectionReadsBackEqual) {
  for (auto init : {Init_NAD_EC3_Block, Init_NAD_EC3_Block_DE}) {
    NadEC3Block written, read;
    init(&written);
    written.ec3_8.eta = 1.0;
    written.ec3_1.kc = 0.86;
    FileWith f(Written(Write_NAD_EC3_Block, &written));
    read.naVariant = 5;
    EXPECT_EQ(Read_NAD_EC3_Block(f.get(), &read, 1), 0);
    EXPECT_EQ(read.naVariant, 0);  // never taken from the section
    EXPECT_EQ(read.ec3_1.version, 5);
    EXPECT_EQ(read.ec3_8.version, 4);
    EXPECT_EQ(read.ec3_8.eta, 1.0);
    read.naVariant = written.naVariant;
    EXPECT_EQ(Compare_NAD_EC3_Blocks(&written, &read), 0);  // 0: equal
  }
}

TEST_F(EC3Block, OlderEC3_1VersionsKeepTheDefaultsOfLaterValues) {
  NadEC3_1Block b;
  FileWith v3(" 3 1.05 1.1 1.25 1 1 1.15 1 1.2\n");
  EXPECT_EQ(Read_NAD_EC3_1_Block(v3.get(), &b), 0);
  EXPECT_EQ(b.version, 3);
  EXPECT_EQ(b.gM0, 1.05);
  EXPECT_EQ(b.gM2acc, 1.15);
  EXPECT_EQ(b.applyF, 1);
  EXPECT_EQ(b.gMfi, 1.2);
  EXPECT_EQ(b.lambdaLT0, 0.4);
  EXPECT_EQ(b.betaLT, 0.75);
  EXPECT_EQ(b.e0Elastic[0], 350);
  EXPECT_EQ(b.e0Plastic[4], 100);

  FileWith v0(" 0 1.1 1.2 1.3 9 9 9\n");
  EXPECT_EQ(Read_NAD_EC3_1_Block(v0.get(), &b), 0);
  EXPECT_EQ(b.gM2, 1.3);
  EXPECT_EQ(b.gM0acc, 1.0);  // version 0 holds three factors only

  FileWith v4(" 4 1 1 1.25 1 1 1.25 0 1.1\n 0.2 0.9 1 0.95 0 0.8\n 1 2 3\n");
  EXPECT_EQ(Read_NAD_EC3_1_Block(v4.get(), &b), 0);
  EXPECT_EQ(b.lambdaLT0, 0.2);
  EXPECT_EQ(b.kcFromTable, 0);
  EXPECT_EQ(b.kc, 0.8);
  EXPECT_EQ(b.e0Elastic[0], 350);  // imperfections come with version 5
}

TEST_F(EC3Block, TruncatedImperfectionsDoNotFailTheEC3_1Read) {
  NadEC3_1Block b;
  FileWith f(" 5 1 1 1.25 1 1 1.25 0 1\n 0.4 0.75 0 1 1 1\n 500 400 300\n");
  EXPECT_EQ(Read_NAD_EC3_1_Block(f.get(), &b), 0);
  EXPECT_EQ(b.e0Elastic[2], 300);
  EXPECT_EQ(b.e0Elastic[3], 200);
  EXPECT_EQ(b.e0Plastic[0], 300);
}

TEST_F(EC3Block, DamagedEC3_1BodyFailsAndKeepsWhatWasRead) {
  const struct {
    const char* body;
    int version;
    double gM1, gMfi, betaLT;
  } cases[] = {
      {"", 0, 1.0, 1.0, 0.75},
      {" x", 0, 1.0, 1.0, 0.75},
      {" 2 1.1 1.2", 2, 1.2, 1.0, 0.75},
      {" 3 1 1.1 1.25 1 1 1.25 1", 3, 1.1, 1.0, 0.75},
      {" 4 1 1.1 1.25 1 1 1.25 1 1.3 0.3 0.8 0 1.0 1", 4, 1.1, 1.3, 0.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    NadEC3_1Block b;
    FileWith f(c.body);
    EXPECT_EQ(Read_NAD_EC3_1_Block(f.get(), &b), 1);
    EXPECT_EQ(b.version, c.version);
    EXPECT_EQ(b.gM1, c.gM1);
    EXPECT_EQ(b.gMfi, c.gMfi);
    EXPECT_EQ(b.betaLT, c.betaLT);
    EXPECT_EQ(b.kc, 1.0);
  }
}

// The editor takes any finite number for lambda_LT,0, beta_LT, f, k_c,
// eta and the bow imperfections, and its check and option items give 0 or
// 1 (the shear lag note 2 or 3).  A NaN, an infinity or a switch off its
// list was taken as it stood (a switch of 2^32 + 1 as 1): it is damage, and
// the value keeps its default.  A value that stands last may be missing; one
// that stands there must read.
TEST_F(EC3Block, ValuesThatAreNotFiniteAndSwitchesOffTheirListDamageTheSection) {
  NadEC3_1Block standard;
  Init_NAD_EC3_1_Block(&standard);
  const struct {
    const char* from;
    const char* to;
    int result;
  } ec3_1[] = {
      {" 0.400000 0.750000", " nan 0.750000", 1},                  // lambda_LT,0
      {" 0.400000 0.750000", " 0.400000 -inf", 1},                 // beta_LT
      {"1.250000 0 1.000000\n", "1.250000 2 1.000000\n", 1},       // f applied
      {"1.250000 0 1.000000\n", "1.250000 4294967297 1.000000\n", 1},
      {"0.750000 0 1.000000", "0.750000 -1 1.000000", 1},          // f given
      {"0.750000 0 1.000000", "0.750000 0 1e999", 1},              // f
      {"1 1.000000\n 350", "4294967297 1.000000\n 350", 1},        // k_c from table
      {"1 1.000000\n 350", "1 nan\n 350", 1},                      // k_c
      {" 350.000000 300.000000", " inf 300.000000", 1},            // L/e0, elastic, curve a0
      {" 200.000000 150.000000 100.000000", " 200.000000 150.000000 nan", 1},
      {" 300.000000 250.000000 200.000000 150.000000 100.000000", "", 0},  // missing: defaults
      {" 0.400000 0.750000", " 0.4000004 0.7499996", 0},           // as "%lf" writes them back
  };
  for (const auto& c : ec3_1) {
    SCOPED_TRACE(c.to);
    FileWith f(Replaced(kEC3_1Defaults, c.from, c.to));
    NadEC3_1Block b;
    EXPECT_EQ(Read_NAD_EC3_1_Block(f.get(), &b), c.result);
    EXPECT_EQ(b.lambdaLT0, standard.lambdaLT0);
    EXPECT_EQ(b.betaLT, standard.betaLT);
    EXPECT_EQ(b.applyF, standard.applyF);
    EXPECT_EQ(b.fGiven, standard.fGiven);
    EXPECT_EQ(b.f, standard.f);
    EXPECT_EQ(b.kcFromTable, standard.kcFromTable);
    EXPECT_EQ(b.kc, standard.kc);
    EXPECT_EQ(b.e0Elastic[0], standard.e0Elastic[0]);
    EXPECT_EQ(b.e0Plastic[4], standard.e0Plastic[4]);
  }
  const struct {
    const char* to;
    int result;
    int note;
    double eta;
  } ec3_8[] = {
      {" 1 1.200000\n", 1, 3, 1.2},  {" 4 1.200000\n", 1, 3, 1.2}, {" 4294967298 1.200000\n", 1, 3, 1.2},
      {" 3 nan\n", 1, 3, 1.2},       {" 2 1.0000004\n", 0, 2, 1.0}, {" 3 1e300\n", 0, 3, 1e300},
  };
  for (const auto& c : ec3_8) {
    SCOPED_TRACE(c.to);
    FileWith f(Replaced(kEC3_8Defaults, " 3 1.200000\n", c.to));
    NadEC3_8Block b;
    EXPECT_EQ(Read_NAD_EC3_8_Block(f.get(), &b), c.result);
    EXPECT_EQ(b.shearLagNote, c.note);
    EXPECT_EQ(b.eta, c.eta);
  }
}

TEST_F(EC3Block, OldEC3_8VersionKeepsTheLaterDefaults) {
  NadEC3_8Block b;
  FileWith f(" 1 1.3 1.1 1.05 1.0 1.2 1.15\n");
  EXPECT_EQ(Read_NAD_EC3_8_Block(f.get(), &b), 0);
  EXPECT_EQ(b.version, 1);
  EXPECT_EQ(b.gM3, 1.3);
  EXPECT_EQ(b.gM3ser, 1.15);
  EXPECT_EQ(b.shearLagNote, 3);
  EXPECT_EQ(b.eta, 1.2);
  EXPECT_EQ(b.gMf[1], 1.15);
  EXPECT_EQ(b.gMf[3], 1.35);
  EXPECT_EQ(b.gMser, 1.0);
}

TEST_F(EC3Block, TraceLinesOfTheSubBlockReaders) {
  NadTraceSwitch = 1;
  NadEC3_8Block b;
  FileWith cut(" 4 1.25 1 1 1 1.1 1.1\n 2 1.0\n 1.1 1.2\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Read_NAD_EC3_8_Block(cut.get(), &b), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " EC3_8:              (failed)\n");
  EXPECT_EQ(b.version, 0);
  EXPECT_EQ(b.shearLagNote, 2);
  EXPECT_EQ(b.gMf[1], 1.2);
  EXPECT_EQ(b.gMf[2], 1.15);

  NadEC3_1Block b1;
  FileWith ok(kEC3_1Defaults);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Read_NAD_EC3_1_Block(ok.get(), &b1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " EC3_1: version= 5  (ok)\n");

  NadTraceSwitch = 0;
  FileWith quiet("");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Read_NAD_EC3_1_Block(quiet.get(), &b1), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Compare_NAD_EC3_*: 1 means the blocks differ, 0 that they count as equal.
TEST_F(EC3Block, CompareAnswersOneWhenTheBlocksDiffer) {
  NadEC3_1Block a, b;
  Init_NAD_EC3_1_Block(&a);
  Init_NAD_EC3_1_Block(&b);
  EXPECT_EQ(Compare_NAD_EC3_1_Blocks(&a, &b), 0);
  b.e0Plastic[4] = 100.00009;
  EXPECT_EQ(Compare_NAD_EC3_1_Blocks(&a, &b), 0);
  b.e0Plastic[4] = 101;
  EXPECT_EQ(Compare_NAD_EC3_1_Blocks(&a, &b), 1);
  Init_NAD_EC3_1_Block(&b);
  b.kcFromTable = 0;
  EXPECT_EQ(Compare_NAD_EC3_1_Blocks(&a, &b), 1);
  b.version = 1;  // too old to tell: counted as equal
  a.version = 1;
  a.gM0 = 1.1;
  EXPECT_EQ(Compare_NAD_EC3_1_Blocks(&a, &b), 0);
  EXPECT_EQ(Compare_NAD_EC3_1_Blocks(&a, nullptr), 1);

  NadEC3_8Block c, d;
  Init_NAD_EC3_8_Block(&c);
  Init_NAD_EC3_8_Block_DE(&d);
  EXPECT_EQ(Compare_NAD_EC3_8_Blocks(&c, &d), 0);
  d.gMf[3] = 1.25;
  EXPECT_EQ(Compare_NAD_EC3_8_Blocks(&c, &d), 1);
  d.version = 0;
  EXPECT_EQ(Compare_NAD_EC3_8_Blocks(&c, &d), 0);
  EXPECT_EQ(Compare_NAD_EC3_8_Blocks(nullptr, &d), 1);

  NadEC3Block e, g;
  Init_NAD_EC3_Block(&e);
  Init_NAD_EC3_Block(&g);
  EXPECT_EQ(Compare_NAD_EC3_Blocks(&e, &g), 0);
  g.naVariant = 1;
  EXPECT_EQ(Compare_NAD_EC3_Blocks(&e, &g), 1);
  g.naVariant = 0;
  g.ec3_8.eta = 1.0;
  EXPECT_EQ(Compare_NAD_EC3_Blocks(&e, &g), 1);
}

TEST_F(EC3Block, CopyTakesEveryValueButTheVersions) {
  NadEC3Block from, to;
  Init_NAD_EC3_Block_DE(&from);
  from.ec3_8.eta = 1.0;
  Init_NAD_EC3_Block(&to);
  to.ec3_1.version = 2;
  to.ec3_8.version = 1;
  Copy_NAD_EC3_Block(&to, &from);
  EXPECT_EQ(to.naVariant, 0);  // not copied
  EXPECT_EQ(to.ec3_1.version, 2);
  EXPECT_EQ(to.ec3_8.version, 1);
  EXPECT_EQ(to.ec3_1.gM1, 1.1);
  EXPECT_EQ(to.ec3_1.e0Plastic[0], 600);
  EXPECT_EQ(to.ec3_8.eta, 1.0);
  Copy_NAD_EC3_Block(&to, nullptr);
  Copy_NAD_EC3_1_Block(nullptr, &from.ec3_1);
}

// A section of an annex file older than a sub-block lacks its heading: the
// sub-block keeps its recommended values, as such files need, and is
// marked, so that the annex can say so.  The other is read all the same:
// a section without " EC3-1 Parameter" left the joint factors that follow
// it at their recommended values too.  The search for a heading ends at
// the next section's line.  EC3-1 with gM0 1.10, EC3-8 with gM5 1.10.
TEST_F(EC3Block, AnAnnexSectionLackingASubBlockKeepsItsRecommendedValuesAndMarksIt) {
  const std::string ec3_1 = " EC3-1 Parameter\n 5 1.1 1.0 1.25 1.0 1.0 1.25 0 1.0\n 0.4 0.75 0 1.0 1 1.0\n"
                            " 350 300 250 200 150 300 250 200 150 100\n";
  const std::string ec3_8 = " EC3-8 Parameter\n 4 1.25 1.0 1.1 1.0 1.1 1.1\n 3 1.2\n 1.0 1.15 1.15 1.35\n 1.0\n";
  const std::string next = "\n\n#EC5\n 10\n EC3-8 Parameter\n 4 1.25 1.0 1.3 1.0 1.1 1.1\n";
  const struct {
    std::string section;
    int defaulted;
    double gM0, gM5;
  } cases[] = {
      {ec3_1 + ec3_8, 0, 1.1, 1.1},
      {ec3_1, NAD_EC3_8_DEFAULTED, 1.1, 1.0},
      {ec3_8, NAD_EC3_1_DEFAULTED, 1.0, 1.1},
      {"", NAD_EC3_1_DEFAULTED | NAD_EC3_8_DEFAULTED, 1.0, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    NadEC3Block b;
    Init_NAD_EC3_Block_DE(&b);
    b.defaulted = 3 - c.defaulted;  // the read sets it
    FileWith f(c.section + next);
    EXPECT_EQ(Read_NAD_EC3_Block(f.get(), &b, 1), 0);
    EXPECT_EQ(b.defaulted, c.defaulted);
    EXPECT_EQ(b.ec3_1.gM0, c.gM0);
    EXPECT_EQ(b.ec3_1.gM1, 1.0);  // the recommended value, not Germany's 1.1
    EXPECT_EQ(b.ec3_8.gM5, c.gM5);
    EXPECT_EQ(b.ec3_8.version, c.defaulted & NAD_EC3_8_DEFAULTED ? 0 : 4);
  }

  // A failed EC3_1 body leaves EC3_8 unread.
  NadEC3Block b;
  FileWith broken(std::string(" EC3-1 Parameter\n 5 x\n EC3-8 Parameter\n") + kEC3_8Defaults);
  EXPECT_EQ(Read_NAD_EC3_Block(broken.get(), &b, 1), 1);
  EXPECT_EQ(b.ec3_8.version, 0);
  EXPECT_EQ(Read_NAD_EC3_Block(nullptr, &b, 7), 7);
}

// An annex file of an older editor holds sub-blocks of older versions,
// each line with the values of its version: read by its lines, the later
// values at their recommended values.  A value beyond a line's last, which
// the old collection's reader (the same body, read as a sequence of
// values) passes over, is damage in an annex file.
TEST_F(EC3Block, AnAnnexSectionReadsOlderSubBlocksByTheirOwnLines) {
  const struct {
    std::string section;
    int ec3_1, ec3_8;
    double gM0, gMfi, kc, e0, gM5, eta, gMf1, gMser;
  } cases[] = {
      {" EC3-1 Parameter\n 3 1.05 1.1 1.25 1 1 1.15 1 1.2\n EC3-8 Parameter\n 1 1.3 1.1 1.05 1.0 1.2 1.15\n", 3, 1,
       1.05, 1.2, 1.0, 350, 1.05, 1.2, 1.15, 1.0},
      {" EC3-1 Parameter\n 4 1 1 1.25 1 1 1.25 0 1.1\n 0.2 0.9 1 0.95 0 0.8\n\n EC3-8 Parameter\n"
       " 2 1.25 1 1.1 1 1.1 1.1\n 2 1.0\n",
       4, 2, 1.0, 1.1, 0.8, 350, 1.1, 1.0, 1.15, 1.0},
      {" EC3-1 Parameter\n 5 1.1 1 1.25 1 1 1.25 0 1\n 0.4 0.75 0 1 1 1\n EC3-8 Parameter\n"
       " 3 1.25 1 1.1 1 1.1 1.1\n 3 1.2\n 1.0 1.2 1.15 1.35\n",
       5, 3, 1.1, 1.0, 1.0, 350, 1.1, 1.2, 1.2, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    NadEC3Block b;
    FileWith f(c.section + "\n\n#EC5\n");
    EXPECT_EQ(Read_NAD_EC3_Block(f.get(), &b, 1), 0);
    EXPECT_EQ(b.defaulted, 0);
    EXPECT_EQ(b.ec3_1.version, c.ec3_1);
    EXPECT_EQ(b.ec3_8.version, c.ec3_8);
    EXPECT_EQ(b.ec3_1.gM0, c.gM0);
    EXPECT_EQ(b.ec3_1.gMfi, c.gMfi);
    EXPECT_EQ(b.ec3_1.kc, c.kc);
    EXPECT_EQ(b.ec3_1.e0Elastic[0], c.e0);
    EXPECT_EQ(b.ec3_8.gM5, c.gM5);
    EXPECT_EQ(b.ec3_8.eta, c.eta);
    EXPECT_EQ(b.ec3_8.gMf[1], c.gMf1);
    EXPECT_EQ(b.ec3_8.gMser, c.gMser);
  }
  NadEC3Block b;
  FileWith annex(" EC3-1 Parameter\n 0 1.1 1.2 1.3 9 9 9\n");
  EXPECT_EQ(Read_NAD_EC3_Block(annex.get(), &b, 1), 1);
  FileWith collection(" EC3 Parameter\n 0\n EC3-1 Parameter\n 0 1.1 1.2 1.3 9 9 9\n#NAD 2\n");
  EXPECT_EQ(Read_NAD_EC3_Block(collection.get(), &b, 0), 0);
  EXPECT_EQ(b.ec3_1.gM2, 1.3);
  EXPECT_EQ(b.ec3_1.gM0acc, 1.0);
  // Of version 5 without its imperfections, the look for them took the
  // blank that opens the next heading: the sub-block "EC3-8 Parameter"
  // after it was not found, and γM5 = 1.10 was left for its 1.00.
  FileWith without(" EC3 Parameter\n 0\n EC3-1 Parameter\n 5 1 1 1.25 1 1 1.25 0 1\n 0.4 0.75 0 1 1 1\n"
                   " EC3-8 Parameter\n 1 1.25 1 1.1 1 1.1 1.1\n#NAD 2\n");
  EXPECT_EQ(Read_NAD_EC3_Block(without.get(), &b, 0), 0);
  EXPECT_EQ(b.defaulted, 0);
  EXPECT_EQ(b.ec3_8.gM5, 1.1);
}

// What the annex says of a sub-block it lacks: its name and its partial
// factors as the block holds them.
TEST_F(EC3Block, ASubBlockIsNamedWithItsPartialFactors) {
  NadEC3Block b;
  Init_NAD_EC3_Block(&b);
  b.ec3_8.gM5 = 1.1;
  EXPECT_STREQ(NAD_EC3_Sub_Block_Name(NAD_EC3_1_DEFAULTED), "EC3-1 Parameter");
  EXPECT_STREQ(NAD_EC3_Sub_Block_Name(NAD_EC3_8_DEFAULTED), "EC3-8 Parameter");
  char text[200];
  Describe_NAD_EC3_Factors(&b, NAD_EC3_1_DEFAULTED, text, sizeof text);
  EXPECT_STREQ(text, "gM0 = 1.00, gM1 = 1.00, gM2 = 1.25");
  Describe_NAD_EC3_Factors(&b, NAD_EC3_8_DEFAULTED, text, sizeof text);
  EXPECT_STREQ(text, "gM3 = 1.25, gM3,ser = 1.10, gM4 = 1.00, gM5 = 1.10, gM6,ser = 1.00, gM7 = 1.10");
  Describe_NAD_EC3_Factors(&b, NAD_EC3_8_DEFAULTED, text, 12);
  EXPECT_STREQ(text, "gM3 = 1.25,");
}

TEST_F(EC3Block, OldCollectionRecordWithTheEC3Heading) {
  FileWith f(std::string(" EC3 Parameter\n 1\n EC3-1 Parameter\n") +
             " 5 1 1.1 1.25 1 1 1.15 1 1\n 0.4 0.75 0 1 1 1\n 600 550 350 250 150 600 550 350 250 150\n"
             " EC3-8 Parameter\n" + kEC3_8Defaults + "#NAD 2\n");
  NadEC3Block b;
  EXPECT_EQ(Read_NAD_EC3_Block(f.get(), &b, 0), 0);
  EXPECT_EQ(b.naVariant, 1);
  EXPECT_EQ(b.ec3_1.gM1, 1.1);
  EXPECT_EQ(b.ec3_8.version, 4);
}

TEST_F(EC3Block, OldestCollectionFormGivesTheSixJointFactors) {
  FileWith f(" EC3-8 Parameter\n 1\n 3 1.05 1.1 1.25 1 1 1.15 1 1.2\n 1.3 1.1 1.05 1.0 1.2 1.15\n"
             "#NAD 2\n EC3 Parameter\n 0\n");
  NadEC3Block b;
  EXPECT_EQ(Read_NAD_EC3_Block(f.get(), &b, 0), 0);
  EXPECT_EQ(b.naVariant, 1);
  EXPECT_EQ(b.ec3_1.version, 3);
  EXPECT_EQ(b.ec3_1.gMfi, 1.2);
  EXPECT_EQ(b.ec3_8.gM3, 1.3);
  EXPECT_EQ(b.ec3_8.gM6ser, 1.0);
  EXPECT_EQ(b.ec3_8.gM3ser, 1.15);
  EXPECT_EQ(b.ec3_8.eta, 1.2);
  EXPECT_EQ(b.ec3_8.gMf[3], 1.35);
  EXPECT_EQ(b.ec3_8.gMser, 1.0);
  EXPECT_EQ(b.ec3_8.version, 0);
}

TEST_F(EC3Block, OldCollectionSearchStopsAtTheNextRecord) {
  FileWith f(" name\n#NAD 2\n EC3-8 Parameter\n 1\n");
  NadEC3Block b;
  EXPECT_EQ(Read_NAD_EC3_Block(f.get(), &b, 0), 2);
  EXPECT_EQ(b.naVariant, 0);
  EXPECT_EQ(b.ec3_1.version, 0);
  EXPECT_EQ(f.Rest(), " name\n#NAD 2\n EC3-8 Parameter\n 1\n");
}

TEST_F(EC3Block, SmallOperations) {
  NadEC3Block b;
  Set_NAD_EC3_Variant(&b, 3);
  EXPECT_EQ(b.naVariant, 3);
  Set_NAD_EC3_Variant(nullptr, 3);
  EXPECT_EQ(Written(Write_NAD_EC3_Block, static_cast<const NadEC3Block*>(nullptr)), "");
  EXPECT_EQ(Write_NAD_EC3_1_Block(nullptr, &b.ec3_1), 0);
}
