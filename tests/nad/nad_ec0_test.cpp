// The EN 1990 annex block: defaults, text form, older section versions, the
// old collection's load factors, comparison (1 = the blocks differ) and copy.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_ec0.h"
#include "nad/nad_search.h"
#include "nadtext.h"

namespace {

int Count(const std::string& text, char c) {
  int n = 0;
  for (char x : text) n += x == c;
  return n;
}

std::string Line(const std::string& text, int index) {  // 0-based
  size_t start = 0;
  for (int i = 0; i < index; ++i) start = text.find('\n', start) + 1;
  return text.substr(start, text.find('\n', start) - start);
}

// A section of an older version: the building pairs and triples (given
// values), the version, then the bridge pairs of that version.
std::string Old_Section(int version, int bridgePairsPerSituation) {
  std::string s;
  for (int i = 0; i < 28; ++i) s += " 1.11 0.22\n";
  for (int i = 0; i < 12; ++i) s += " 0.33 0.44 0.55\n";
  s += " " + std::to_string(version) + "\n";
  for (int sit = 0; sit < 4; ++sit)
    for (int a = 0; a < bridgePairsPerSituation; ++a)
      s += " " + std::to_string(sit + 1) + "." + std::to_string(a + 10) + " 0.5\n";
  for (int i = 0; i < 52; ++i) s += " 0.11 0.12 0.13\n";
  s += " 0.9 0.8 0.7\n";
  return s;
}

class EC0Block : public ::testing::Test {
 protected:
  void TearDown() override { NadTraceSwitch = 0; }
};

}  // namespace

TEST_F(EC0Block, DefaultsAreWrittenWithTwoDecimalsAndNoFinalLineEnd) {
  NadEC0Block b;
  const std::string text = Written(Write_NAD_EC0_Block, Init_NAD_EC0_Block(&b));
  EXPECT_EQ(b.version, 0);
  // 28 building pairs, 12 triples, the version, 60 bridge pairs, 14 + 7 + 31
  // bridge triples and the track line end with a line feed: 154 lines.
  EXPECT_EQ(Count(text, '\n'), 154);
  EXPECT_EQ(Line(text, 0), " 1.35 1.00");   // permanent loads, persistent situation
  EXPECT_EQ(Line(text, 1), " 1.50 0.00");   // variable loads
  EXPECT_EQ(Line(text, 12), " 1.00 1.00");  // accidental actions, accidental situation
  EXPECT_EQ(Line(text, 20), " 1.00 1.00");  // earthquake, seismic situation
  EXPECT_EQ(Line(text, 28), " 0.70 0.50 0.30");  // Wohn-, Büroräume
  EXPECT_EQ(Line(text, 35), " 0.70 0.50 0.20");  // snow above 1000 m
  EXPECT_EQ(Line(text, 40), " 5");
  EXPECT_EQ(Line(text, 41), " 1.35 1.00");
  EXPECT_EQ(Line(text, 49), " 1.45 0.00");   // rail load groups 11 to 31
  EXPECT_EQ(Line(text, 101), " 0.75 0.75 0.00");  // gr1a tandem system
  EXPECT_EQ(Line(text, 122), " 0.80 -0.10 0.00");  // LM 71: psi1 is a marker
  EXPECT_EQ(Line(text, 153), " 0.80 0.70 0.60");   // one, two, three tracks
  // psi2,E of the twelve building rows, on one line without a line end.
  EXPECT_EQ(text.substr(text.rfind('\n') + 1),
            " 0.30 0.60 0.80 0.60 0.30 0.00 0.50 0.50 0.00 0.00 1.00 0.50");
}

TEST_F(EC0Block, WrittenDefaultsReadBackEqualWithVersionFive) {
  NadEC0Block written, read;
  Init_NAD_EC0_Block(&written);
  FileWith f(Written(Write_NAD_EC0_Block, &written));
  Init_NAD_EC0_Block(&read);
  read.footPsi[3][0] = 0.99;  // read over: must be replaced
  EXPECT_EQ(Read_NAD_EC0_Block(f.get(), &read, 1), 1);
  EXPECT_EQ(read.version, 5);
  EXPECT_EQ(Compare_NAD_EC0_Blocks(&written, &read), 0);
}

TEST_F(EC0Block, ValuesAreStoredRoundedToTwoDecimals) {
  NadEC0Block b, read;
  Init_NAD_EC0_Block(&b);
  b.building[0][0][0] = 1.356;
  const std::string text = Written(Write_NAD_EC0_Block, &b);
  EXPECT_EQ(Line(text, 0), " 1.36 1.00");
  FileWith f(text);
  Init_NAD_EC0_Block(&read);
  Read_NAD_EC0_Block(f.get(), &read, 1);
  EXPECT_EQ(read.building[0][0][0], 1.36);
}

TEST_F(EC0Block, SectionOfVersionThreeCopiesTheRoadTrafficPairToFootbridges) {
  NadEC0Block b;
  Init_NAD_EC0_Block(&b);
  FileWith f(Old_Section(3, 14));
  EXPECT_EQ(Read_NAD_EC0_Block(f.get(), &b, 1), 1);
  EXPECT_EQ(b.version, 3);
  for (int s = 0; s < NAD_EC0_SITUATIONS; ++s) {
    // Pairs 1 to 7 went to rows 0 to 6, pairs 8 to 14 to rows 8 to 14.
    EXPECT_DOUBLE_EQ(b.bridge[s][6][0], s + 1 + 0.16);
    EXPECT_DOUBLE_EQ(b.bridge[s][7][0], b.bridge[s][6][0]);
    EXPECT_DOUBLE_EQ(b.bridge[s][7][1], 0.5);
    EXPECT_DOUBLE_EQ(b.bridge[s][8][0], s + 1 + 0.17);
    EXPECT_DOUBLE_EQ(b.bridge[s][14][0], s + 1 + 0.23);
  }
  EXPECT_EQ(b.tracks[2], 0.7);
  EXPECT_EQ(b.buildingPsi[0][2], 0.55);
  EXPECT_EQ(b.buildingPsi[0][3], 0.30);  // psi2,E came with version 5: default
}

TEST_F(EC0Block, SectionEndingAfterTheBuildingValuesKeepsTheBridgeDefaults) {
  NadEC0Block b, defaults;
  Init_NAD_EC0_Block(&defaults);
  Init_NAD_EC0_Block(&b);
  std::string s;
  for (int i = 0; i < 28; ++i) s += " 1.11 0.22\n";
  for (int i = 0; i < 12; ++i) s += " 0.33 0.44 0.55\n";
  FileWith f(s + "\n\n#EC2\n 2 2");
  EXPECT_EQ(Read_NAD_EC0_Block(f.get(), &b, 1), 1);  // an old section, not damaged
  EXPECT_EQ(b.version, 2);
  EXPECT_EQ(b.building[3][6][1], 0.22);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.bridge), sizeof b.bridge),
            std::string(reinterpret_cast<const char*>(defaults.bridge), sizeof b.bridge));
  EXPECT_EQ(b.railPsi[0][1], -0.10);
}

TEST_F(EC0Block, DamagedSectionKeepsTheValuesItDidNotReachAndReportsIt) {
  NadEC0Block b;
  Init_NAD_EC0_Block(&b);
  FileWith f(" 1.4 1.1\n 1.6 x\n");
  EXPECT_EQ(Read_NAD_EC0_Block(f.get(), &b, 1), 0);
  EXPECT_EQ(b.building[0][0][0], 1.4);
  EXPECT_EQ(b.building[0][1][0], 1.6);
  EXPECT_EQ(b.building[0][1][1], 0.00);  // the default
  EXPECT_EQ(b.building[0][2][0], 1.35);
}

TEST_F(EC0Block, OldCollectionLoadFactorsFromTheirHeadingLine) {
  NadEC0Block b;
  // Version 0 of the old list holds only the persistent situation.
  std::string record = " EC5 Parameter\n 1\n Lastfaktoren 0\n";
  for (int i = 0; i < 7; ++i) record += " 1.4 0.9\n";
  for (int i = 0; i < 12; ++i) record += " 0.1 0.2 0.3\n";
  FileWith f(record + "#NAD\n 19\n Lastfaktoren 1\n");
  Init_NAD_EC0_Block(&b);
  NadTraceSwitch = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Read_NAD_EC0_Block(f.get(), &b, 0), 1);
  std::fflush(stdout);
  const std::string trace = testing::internal::GetCapturedStdout();
  EXPECT_NE(trace.find(" EC0: version= 0  (ok)\n"), std::string::npos);
  EXPECT_EQ(b.building[0][6][0], 1.4);
  EXPECT_EQ(b.building[1][0][0], 1.00);  // accidental: default
  EXPECT_EQ(b.buildingPsi[11][2], 0.3);
  EXPECT_EQ(b.version, 2);

  // The next record's load factors are not this record's.
  FileWith none(" EC5 Parameter\n#NAD\n Lastfaktoren 1\n 9 9\n");
  Init_NAD_EC0_Block(&b);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Read_NAD_EC0_Block(none.get(), &b, 0), 0);
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "***** Spooling *****:  EC5 Parameter\n EC0:            (failed)\n");
  EXPECT_EQ(b.building[0][0][0], 1.35);
  EXPECT_EQ(none.Rest(), " EC5 Parameter\n#NAD\n Lastfaktoren 1\n 9 9\n");
}

TEST_F(EC0Block, CompareAnswersOneWhenTheBlocksDiffer) {
  NadEC0Block a, b;
  Init_NAD_EC0_Block(&a);
  Init_NAD_EC0_Block(&b);
  b.version = 5;
  EXPECT_EQ(Compare_NAD_EC0_Blocks(&a, &b), 0);  // the version is not compared
  b.tracks[2] = 0.6001;  // 0.0001 apart: equal
  EXPECT_EQ(Compare_NAD_EC0_Blocks(&a, &b), 0);
  b.tracks[2] = 0.60011;
  EXPECT_EQ(Compare_NAD_EC0_Blocks(&a, &b), 1);
  Init_NAD_EC0_Block(&b);
  b.railPsi[30][2] = 0.9;
  EXPECT_EQ(Compare_NAD_EC0_Blocks(&a, &b), 1);
  Init_NAD_EC0_Block(&b);
  b.buildingPsi[11][3] = 0.4;
  EXPECT_EQ(Compare_NAD_EC0_Blocks(&a, &b), 1);
  EXPECT_EQ(Compare_NAD_EC0_Blocks(&a, nullptr), 1);
}

TEST_F(EC0Block, CopyTakesEveryFactorButNotTheVersion) {
  NadEC0Block from, to;
  Init_NAD_EC0_Block(&from);
  Init_NAD_EC0_Block(&to);
  from.version = 5;
  from.bridge[3][14][1] = 0.77;
  Copy_NAD_EC0_Block(&to, &from);
  EXPECT_EQ(to.version, 0);
  EXPECT_EQ(to.bridge[3][14][1], 0.77);
  Copy_NAD_EC0_Block(nullptr, &from);
  Copy_NAD_EC0_Block(&to, nullptr);
  EXPECT_EQ(Init_NAD_EC0_Block(nullptr), nullptr);
  EXPECT_EQ(Write_NAD_EC0_Block(nullptr, &from), 0);
}
