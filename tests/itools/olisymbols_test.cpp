// Symbol blocks, inline lines and frames, and the load-combination table
// with its factor formulas.
#include <gtest/gtest.h>

#include <string>

#include "host/cp850.h"
#include "itools/olisymbols.h"
#include "itools/olitable.h"
#include "oliwriters.h"
#include "testutil.h"

namespace {

// Fixture for symbol blocks and combination tables; each test prints into a fresh in-memory file.
class SymbolBlocks : public ::testing::Test {
 protected:
  // Restarting the writers keeps prefixes and flags set by one test out of the next.
  void SetUp() override {
    Restart_Print_List_Writers();
  }
  // TearDown repeats the restart, so the state is reset even after a failed assertion.
  void TearDown() override { SetUp(); }
  MemFile out;
};

// The same situation name is used for every combination, whatever the index.
const char* Situation(int) { return "Grundkombination"; }
// Returns names that contain "%d"; the formula shows them copied as text, not used as a format.
const char* Load_Case_Name(int j) { return j == 0 ? "G" : "Q%d"; }

}  // namespace

TEST_F(SymbolBlocks, InlineLinesAndFramesAreClamped) {
  Write_OLI_Inline_Line(out.get(), -1, 0.5, 2, 0.25);
  Write_OLI_Inline_Rule(out.get(), 1.7);
  Write_OLI_Inline_Double_Rule(out.get(), 0.5);
  Write_OLI_Inline_Frame(out.get(), 0, 70, 0.1, 0.9, 0.8, 0.2);
  // A rule of 1.7 is clamped to 1.0. The frame with -1 and 2 is clamped to the range 0 to 1. The
  // full frame writes -1 for all four corners.
  Write_OLI_Inline_Frame(out.get(), 1, 5, 0, 1, -1, 2);
  Write_OLI_Inline_Frame_Full(out.get(), 1, 70);
  // (x1, y1) = (-1, 0.5) and (x2, y2) = (2, 0.25), clamped and written x1 x2 y1 y2.
  EXPECT_EQ(out.Text(), std::string(" ╬{╬L 0 0.000000 1.000000 0.500000 0.250000 } "_cp) +
                            " ╬{╬L 0 -1 -1 1.000000 1.000000 }"_cp +
                            " ╬{╬L 0 -1 -1 0.400000 0.400000 } "_cp +
                            " ╬{╬L 0 -1 -1 0.600000 0.600000 } "_cp +
                            " ╬{╬R 0 0.100000 0.900000 0.200000 0.800000 } "_cp +
                            " ╬{╬R 3845 0.000000 1.000000 0.000000 1.000000 } "_cp +
                            " ╬{╬R 3840 -1 -1 -1 -1} "_cp);
  // With no file nothing is written and the call does not fail.
  Write_OLI_Inline_Rule(nullptr, 0.5);  // no file, nothing
}

TEST_F(SymbolBlocks, SymbolBlocksWithPrefixAndFrame) {
  Set_OLI_Symbol_Prefix("Bolzen\\");
  // The prefix goes after %FONT%\, and the name loses its newline and escape byte, leaving
  // "M16b.ocm". The framed block's record shows no prefix. Each block is followed by a 0.3 cm
  // upward shift.
  Write_OLI_Symbol_Block(out.get(), 2.5, 1.5, "M16\n╬b.ocm"_cp);
  Write_OLI_Framed_Symbol_Block(out.get(), 2.0, 1.5, "Logo.ocm");
  EXPECT_EQ(out.Text(),
            "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2.5 0 1.5\n"
            " 27 0 1.5 %FONT%\\Bolzen\\M16b.ocm\n-1\n#OLI_setYPositionCM 1 -0.300000\n"
            "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2.0 0 1.5\n"
            " 27 0 1.5 %FONT%\\Logo.ocm\n"
            " 1  0.000000 0.000000 0.000000 1.500000\n"
            " 1  0.000000 1.500000 2.000000 1.500000\n"
            " 1  2.000000 1.500000 2.000000 0.000000\n"
            " 1  2.000000 0.000000 0.000000 0.000000\n"
            "-1\n#OLI_setYPositionCM 1 -0.300000\n");
}

TEST_F(SymbolBlocks, FactorFormulasGroupLoadCasesWithTheSameFactors) {
  OLICombinationSet set;
  // Starts 4 load cases and 3 combinations, each factor 1 by default, numbered Lf1, Lf2, … by
  // index.
  ASSERT_EQ(Init_OLI_Combination_Set(4, 3, &set), 0);
  char formula[200];
  // factors 1 and 1 on load cases 1 and 3; load case 2 takes no part
  set.combinations[0].first[1] = 0.0;
  // A load-case number of -1 drops the fourth case, so with case 2 at factor 0 only Lf1 and Lf3
  // remain.
  set.load_case_numbers[3] = -1;
  Format_OLI_Combination_Formula(&set, 0, formula, sizeof formula);
  EXPECT_STREQ(formula, "Lf1+Lf3");
  OLICombination& c = set.combinations[1];
  // Load cases with the same factors are grouped in one bracket; a second factor (0.9) is written
  // after the first.
  c.first[0] = c.first[1] = 1.35;
  c.first[2] = 1.5;
  c.second[2] = 0.9;
  Format_OLI_Combination_Formula(&set, 1, formula, sizeof formula);
  EXPECT_STREQ(formula, "1.35╬/.╬r(Lf1+Lf2)+1.5╬/.╬r0.9╬/.╬r(Lf3)"_cp);
  set.load_case_name = Load_Case_Name;  // the names are text
  Format_OLI_Combination_Formula(&set, 2, formula, sizeof formula);
  EXPECT_STREQ(formula, "G+Q%d+Q%d");
  char tiny[6];
  // A 6-byte buffer keeps the first 5 characters and the terminator.
  Format_OLI_Combination_Formula(&set, 2, tiny, sizeof tiny);
  EXPECT_STREQ(tiny, "G+Q%d");
  Free_OLI_Combination_Set(&set);
  // Freeing the set clears its pointer, so a second free finds nothing to release.
  EXPECT_EQ(set.combinations, nullptr);
}

TEST_F(SymbolBlocks, CombinationTable) {
  OLICombinationSet set;
  Init_OLI_Combination_Set(2, 2, &set);
  set.name_switch = 0;
  set.situation_name = Situation;
  set.combinations[1].first[0] = 1.35;
  set.combinations[1].first[1] = 1.5;
  set.combinations[1].second[1] = 0.9;
  // Returns 0 on success; name_switch 0 leaves out the combination names.
  EXPECT_EQ(Print_OLI_Combination_Table(out.get(), &set), 0);
  // Widths: LK 3, situations 16 + 2, formulas 24 shown + 2; separators
  // after 3 + 1 and 4 + 18 + 1.
  EXPECT_EQ(out.Text(),
            "#OLI_setYPositionCM 1 0.100000\n#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n"
            " 4.000000 23.000000\n" +
                std::string("   ╬rLK   ╬rBemessungssit.         ╬rFaktorisierung      \n"_cp) +
                "    1   Grundkombination   Lf1+Lf2                 \n" +
                "    2   Grundkombination   1.35╬/.╬r(Lf1)+1.5╬/.╬r0.9╬/.╬r(Lf2)\n"_cp +
                "#END_OF_TEXT\n#OLI_setYPositionCM 1 -0.400000\n#OLI_setFlags 896\n");
  EXPECT_STREQ(Get_OLI_Combination_Name(0), "???");  // only while printing
  Free_OLI_Combination_Set(&set);
}

TEST_F(SymbolBlocks, CombinationNamesAreCutToThirtyCharacters) {
  OLICombinationSet set;
  // Eleven combinations is more than 10, which changes the leading flags to 640 (896 otherwise).
  Init_OLI_Combination_Set(1, 11, &set);
  const char* names[11];
  for (auto& n : names) n = "Eine sehr lange Kombinationsbezeichnung";
  set.names = names;
  Print_OLI_Combination_Table(out.get(), &set);
  const std::string text = out.Text();
  EXPECT_EQ(text.substr(0, 20), "#OLI_setFlags 640\n#O");  // more than 10 combinations
  // Names are cut to 30 characters, ending at "Kombinationsbe".
  EXPECT_NE(text.find("   Eine sehr lange Kombinationsbe "), std::string::npos);
  EXPECT_EQ(text.find("Kombinationsbez"), std::string::npos);
  Free_OLI_Combination_Set(&set);
  MemFile none;
  // A null set still writes the closing flags record and returns 0.
  EXPECT_EQ(Print_OLI_Combination_Table(none.get(), nullptr), 0);
  EXPECT_EQ(none.Text(), "#OLI_setFlags 896\n");
}
