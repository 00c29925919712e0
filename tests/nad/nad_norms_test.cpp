// Norm designations in their four forms and the literature lines with the
// German annex's lines only while "Deutschland" is active.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "host/cp850.h"
#include "nad/nad_active.h"
#include "nad/nad_appreg.h"
#include "nad/nad_editions.h"
#include "nad/nad_norms.h"
#include "testutil.h"

namespace {

// Each test starts and ends with Restart_Active_NAD, so an annex activated by name in one test is
// not still active in the next. SetUp also creates an empty NADS folder under the temporary DRAM
// folder.
class NormTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    Restart_Active_NAD();
    mkdir((dram.path() + "/NADS").c_str(), 0755);
  }
  void TearDown() override {
    Restart_Active_NAD();
    Reset_Application_Registry();
  }
  // Members are built in the order they are declared, so dram and exec exist before dramEnv and
  // execEnv read their paths.
  TempDir dram, exec;
  ScopedEnv dataEnv{"DATA", HP_EXEC_DIR};
  ScopedEnv dramEnv{"DRAM", dram.path().c_str()};
  ScopedEnv execEnv{"EXEC", exec.path().c_str()};
};

// The returned pointer is copied into a std::string at once, because the next Get_Norm_Designation
// call overwrites the text it points to.
std::string Designation(int code, int edition, int shortForm) {
  return Get_Norm_Designation(code, edition, shortForm);
}

}  // namespace

// Edition 1 appends the edition date, and shortForm 1 gives the short form. Codes 16 and 25 give
// the same text. Codes 19, 14 (short form), 34 and -1 give an empty string.
TEST_F(NormTexts, DesignationsInTheirFourForms) {
  struct Case {
    int code, edition, shortForm;
    const char* text;
  } const cases[] = {
      {13, 0, 0, "EN 1993-1-8 (EC 3, Anschlüsse)"_cp},
      {13, 1, 0, "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"_cp},
      {13, 0, 1, "EC 3-1-8"},
      {13, 1, 1, "EC 3-1-8 (12.10)"},
      {12, 0, 0, "EN 1993-1-1 (EC 3, Hochbau)"},
      {1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
      {1, 1, 1, "DIN 1045-1 (7.01)"},
      {3, 0, 1, "ÖN B 4700"_cp},
      {16, 1, 0, "DIN 18800 (11.08)"},
      {25, 1, 0, "DIN 18800 (11.08)"},
      {24, 1, 0, "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)"},  // the longest: 40 characters
      {33, 1, 0, "prEN 1993-1-14 (EC 3, FE-Methoden, 9.23)"},
      {19, 0, 0, ""},  // literature lines but no designation
      {14, 1, 1, ""},
      {34, 0, 0, ""},
      {-1, 0, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Designation(c.code, c.edition, c.shortForm), c.text) << c.code;
}

// Flag 0 gives the 8.08 edition of code 1 in both forms, with no corrigendum. The first test
// expects 7.01 with Ber.2, so the starting state differs from flag 0.
TEST_F(NormTexts, OlderConcreteEditionsFollowTheFlag) {
  Set_DIN1045_Edition_Flag(0);
  EXPECT_EQ(Designation(1, 1, 0), "DIN 1045-1 (8.08)");
  EXPECT_EQ(Designation(1, 1, 1), "DIN 1045-1 (8.08)");
  EXPECT_EQ(Designation(2, 1, 1), "DIN-Fb 102 (3.09)");
  EXPECT_EQ(Designation(7, 1, 0), "DIN-Fachbericht 104 (3.09)");
  EXPECT_EQ(Designation(1, 0, 0), "DIN 1045-1");
  Set_DIN1045_Edition_Flag(1);
  EXPECT_EQ(Designation(2, 1, 1), "DIN-Fb 102 (3.03)");
}

// first still points at the shared buffer, which now holds the text for code 11.
TEST_F(NormTexts, NextCallOverwritesTheDesignation) {
  const char* first = Get_Norm_Designation(12, 0, 1);
  Get_Norm_Designation(11, 0, 1);
  EXPECT_STREQ(first, "EC 0");
}

// While Deutschland is active, each code with a German count above its other count gets extra
// lines. For code 12 that is 5 lines instead of 4, and the German /NA line sits at index 4.
TEST_F(NormTexts, GermanAnnexAddsItsLiteratureLines) {
  const char* lines[NORM_REFERENCES_MAX] = {};
  Activate_NAD_by_Name("Deutschland");
  struct Count {
    int code, german, other;
  } const counts[] = {{11, 3, 2}, {12, 5, 4}, {13, 4, 3}, {19, 6, 3}, {29, 5, 3}, {33, 3, 3}, {6, 0, 0}};
  for (const Count& c : counts) EXPECT_EQ(Get_Norm_References(c.code, lines), c.german) << c.code;
  EXPECT_STREQ(lines[0], "");  // code 6 emptied the lines
  EXPECT_EQ(Get_Norm_References(12, lines), 5);
  EXPECT_STREQ(lines[3], "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014"_cp);
  EXPECT_STREQ(lines[4], "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022");

  // Activating the default record by name drops the German lines again, and code 13 goes back to 3
  // lines.
  Activate_NAD_by_Name("EC-Standardparameter");
  for (const Count& c : counts) EXPECT_EQ(Get_Norm_References(c.code, lines), c.other) << c.code;
  EXPECT_EQ(Get_Norm_References(13, lines), 3);
  EXPECT_STREQ(lines[0], "EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -");
  EXPECT_STREQ(lines[1], "  Teil 1-8: Bemessung von Anschlüssen;"_cp);
}

// Code 34 has no designation, yet it still gives one empty line, while code 6 gives none.
TEST_F(NormTexts, UnknownCodeGivesOneEmptyLine) {
  const char* lines[NORM_REFERENCES_MAX] = {};
  EXPECT_EQ(Get_Norm_References(34, lines), 1);
  EXPECT_STREQ(lines[0], "");
}

// The pre-standard flag changes the last line of code 10 to the national annex line but keeps the
// count at 4. For code 1, flag 0 gives 3 lines and flag 1 gives 4.
TEST_F(NormTexts, FireLinesFollowThePreStandardFlag) {
  const char* lines[NORM_REFERENCES_MAX] = {};
  Activate_NAD_by_Name("Deutschland");
  EXPECT_EQ(Get_Norm_References(10, lines), 4);
  EXPECT_STREQ(lines[2], "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010");
  Set_ENV1992_1_2_Flag(1);
  EXPECT_EQ(Get_Norm_References(10, lines), 4);
  EXPECT_STREQ(lines[3], "ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000");
  Set_ENV1992_1_2_Flag(0);
  Set_DIN1045_Edition_Flag(0);
  EXPECT_EQ(Get_Norm_References(1, lines), 3);
  EXPECT_STREQ(lines[1], "  Ausgabe August 2008");
  Set_DIN1045_Edition_Flag(1);
  EXPECT_EQ(Get_Norm_References(1, lines), 4);
}

// DATA points to an empty folder, so the German annex file cannot be read. Deutschland stays the
// active name, but code 12 gives only the 4 lines it gives without the German lines.
TEST_F(NormTexts, UnreadGermanAnnexIsNotCited) {
  TempDir emptyData;
  ScopedEnv noFiles("DATA", emptyData.path().c_str());
  const char* lines[NORM_REFERENCES_MAX] = {};
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  EXPECT_EQ(Get_Norm_References(12, lines), 4);  // the recommended values are in use
}
