// Padded copies, trailing blanks, integer lists and numbers in words.
#include "itools/texttools.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "itools/countmem.h"

TEST(PaddedCopy, CutsOrPadsToTheWidth) {
  // Seven bytes: a width of 6 and the terminator, so "IPE" gets three blanks and "RHS 200x100"
  // keeps only its first six characters.
  char d[7];
  Copy_String_Padded(d, "IPE", 6);
  EXPECT_STREQ(d, "IPE   ");
  Copy_String_Padded(d, "RHS 200x100", 6);
  EXPECT_STREQ(d, "RHS 20");
  std::strcpy(d, "alt");
  // A null source and a width of 0 must both leave the old contents in place, as the check below
  // shows.
  Copy_String_Padded(d, nullptr, 6);
  Copy_String_Padded(d, "neu", 0);
  EXPECT_STREQ(d, "alt");
}

TEST(TrailingBlanks, BecomeNulBytesPastLineFeeds) {
  char a[] = "abc  \n";
  // The result is the index of the last character kept: 'c' sits at 2, a string of blanks only
  // gives -1 and "x" gives 0.
  EXPECT_EQ(Cut_Trailing_Blanks(a), 2);
  EXPECT_STREQ(a, "abc");
  // Bytes 3 and 4 turn into NUL bytes, and the line feed behind them stays.
  EXPECT_EQ(a[5], '\n');  // passed over, not removed
  char b[] = "   ";
  EXPECT_EQ(Cut_Trailing_Blanks(b), -1);
  EXPECT_STREQ(b, "");
  char c[] = "x";
  EXPECT_EQ(Cut_Trailing_Blanks(c), 0);
  // A null string gives 0, the same result as a string of one character.
  EXPECT_EQ(Cut_Trailing_Blanks(nullptr), 0);
}

// Consecutive integers before the last one merge into "a bis b", the last is always set apart by
// "und", and the other items by commas.
TEST(IntegerLists, RunsAndTheLastAnd) {
  const struct {
    std::vector<int> values;
    const char* text;
  } cases[] = {
      {{1, 2, 3, 5, 7}, "1 bis 3, 5 und 7"},
      {{4, 5, 6}, "4 bis 5 und 6"},  // the last integer never joins a run
      {{3, 8}, "3 und 8"},
      {{9}, "9"},
      {{1, 2}, "1 und 2"},
      {{-3, -2, -1, 0, 10}, "-3 bis 0 und 10"},
      {{INT_MAX, INT_MIN, 2}, "2147483647, -2147483648 und 2"},  // no overflow at the limits
  };
  for (const auto& c : cases)
    EXPECT_STREQ(Format_Int_List(static_cast<int>(c.values.size()), c.values.data()), c.text);
  // A count of 0 gives an empty string without reading the array.
  EXPECT_STREQ(Format_Int_List(0, nullptr), "");
}

TEST(IntegerLists, TheBufferIsReusedByTheNextList) {
  const int a[] = {1, 3};
  // Counting starts here, so a block left from earlier tests is not counted, and the first call
  // may reuse it, hence at most one block.
  Reset_Live_Block_Count();
  Format_Int_List(2, a);
  const int counted = Get_Live_Block_Count();
  Format_Int_List(2, a);
  EXPECT_EQ(Get_Live_Block_Count(), counted);  // at most the one first block
  EXPECT_LE(counted, 1);
}

TEST(NumberWords, WithThePartsOwnSpellings) {
  const struct {
    unsigned n;
    const char* word;
  } cases[] = {
      {0, "Null"},
      {1, "Eins"},
      {16, "Sechszehn"},
      {21, "Einundzwanzig"},
      {30, "Dreissig"},
      {55, "Fünfundfünfzig"_cp},
      {100, "Einhundert"},
      {101, "Einhunderteins"},
      {1001, "Eintausendeins"},
      {12345, "Zwölftausenddreihundertfünfundvierzig"_cp},
      {1000000, "Einemillion"},
      {2000000, "Zweimillionen"},
      {1000000001, "Einemilliardeeins"},
      {4294967285u,
       "Viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenundsechzig"
       "tausendzweihundertfünfundachtzig"_cp},
      {4294967286u, "Zahl zu gross"},
  };
  for (const auto& c : cases) EXPECT_STREQ(Get_Number_Word_Capitalised(c.n), c.word) << c.n;
}

TEST(NumberWords, PiecesAndErrors) {
  // The second argument 0 gives the form "ein" used inside compounds such as "zweihundertein", and
  // 0 and 20 lie outside 1 to 19, so they give the error text.
  EXPECT_STREQ(Get_Number_Word_Below_20(1, 0), "ein");
  EXPECT_STREQ(Get_Number_Word_Below_20(0, 1), "-Fehler-");
  EXPECT_STREQ(Get_Number_Word_Below_20(20, 1), "-Fehler-");
  EXPECT_STREQ(Get_Tens_Word(15), "-Fehler-");
  EXPECT_STREQ(Get_Tens_Word(47), "vierzig");
  EXPECT_STREQ(Get_Number_Word_Below_100(100, 1), "-Fehler-");
  EXPECT_STREQ(Get_Number_Word_Below_100(31, 1), "einunddreissig");
  EXPECT_STREQ(Get_Number_Word_Below_1000(201, 0), "zweihundertein");
  EXPECT_STREQ(Get_Number_Word_Below_Million(1000), "eintausend");
}

TEST(CountWords, SmallCountsInWords) {
  EXPECT_STREQ(Get_Count_Word(0), "keiner");
  EXPECT_STREQ(Get_Count_Word(1), "einer");
  EXPECT_STREQ(Get_Count_Word(5), "fünf"_cp);
  EXPECT_STREQ(Get_Count_Word(12), "12");
  EXPECT_STREQ(Get_Count_Word(-2), "-2");
}
