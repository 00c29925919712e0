// EC3 annex print-outs: the heading and value tables on exact bytes, the
// rows chosen by the running application, and the print-outs when the
// annex file could not be read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "jovlib/olitext.h"
#include "nad/nad_ec3_print.h"
#include "nadfixture.h"

namespace {

// Builds the opening that every single-standard table is expected to print: the SHOWTABLE
// directive with its flag line, one title line that joins the standard and the annex name with ",
// NA ", the closing "0 0 -1 -1" line, and then the fixture's kEnd and kSetY strings.
std::string Heading(const std::string& standard, const std::string& annex) {
  return "#SHOWTABLE\n0 0 1\n " + standard + ", NA " + annex + "\n0 0 -1 -1\n" + kEnd + kSetY;
}

// A factor row below: 14 blanks, gamma with its index in a column of 11
// bytes, " = ", the value in a column of 5, 15 blanks, the meaning in a
// column of 40.
class EC3Print : public AnnexTest {
 protected:
  // An application description in the program folder for the running
  // application (number 170).
  void Describe(const std::string& text) {
    // The description has to sit in the HOHL folder of the program folder, under the file name of
    // application 170, for the registry scan to treat it as the running application's description.
    mkdir(exec.File("HOHL").c_str(), 0755);
    Write_File(exec.File("HOHL/APP0170.DEF"), text);
  }
};

}  // namespace

// Compares the whole EN 1993-1-8 print byte for byte. The rows follow their own print order (M3,
// M3,ser, M4, M6,ser, M7, M5), which is not the order of the block's fields.
TEST_F(EC3Print, JointTableOfTheGermanAnnex) {
  const std::string expected =
      Heading("EN 1993-1-8 (EC 3, Anschl\x81sse)", "Deutschland") + kColumns +
      " 2.2(2)                                     Teilsicherheitsbeiwerte f\x81r Anschl\x81sse\n"
      "              \xC0\xCE\\M3\xCEr     = 1.25                Gleitfestigkeit (Kat.C, GZT)            \n"
      // "M3,ser" fills the label column exactly.
      "              \xC0\xCE\\M3,ser\xCEr = 1.10                Gleitfestigkeit (Kat.B, GZG)            \n" +
      std::string("              \xC0\xCE\\M4\xCEr     = 1.00                Injektionsschrauben                     \n") +
      std::string("              \xC0\xCE\\M6,ser\xCEr = 1.00                Bolzen (GZG)                            \n") +
      std::string("              \xC0\xCE\\M7\xCEr     = 1.10                Vorspannung hochfester Schrauben        \n") +
      std::string("              \xC0\xCE\\M5\xCEr     = 1.00                Hohlprofile in Fachwerken               \n") +
      kEnd;
  // Every byte counts here, so any change in padding, column width or row order makes this test
  // fail.
  EXPECT_EQ(Printed(Print_NAD_EC3_8_Parameters), expected);
}

// Only three parts of this print are pinned down: the start up to the imperfection rows, the tail
// from the 6.1(1) factors to the end, and the single curve d row. The rows in between are not
// checked.
TEST_F(EC3Print, BuildingTableWithEveryRuleShown) {
  // No description of the running application: every item is on.
  const std::string text = Printed(Print_NAD_EC3_1_Parameters);
  const std::string imperfections =
      " 5.3.2(3)b)   elastisch     plastisch       eingepr\x84gte Vorkr\x81mmung von Bauteilen\n"
      "              e\xCE\\0\xCEr/L = 1/600  e\xCE\\0\xCEr/L = 1/600    Knicklinie a0                           \n";
  const std::string factors =
      " 6.1(1)                                     Teilsicherheitsbeiwerte f\x81r Baustahl\n" +
      std::string("              \xC0\xCE\\M0\xCEr     = 1.00                Querschnittsversagen                    \n") +
      std::string("              \xC0\xCE\\M1\xCEr     = 1.10                Stabilit\x84tsversagen                     \n") +
      std::string("              \xC0\xCE\\M2\xCEr     = 1.25                Bruchversagen infolge Zug               \n") +
      "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
      "                                            Schwei\xE1n\x84hten, Blechen auf Lochleibung\n"
      "              au\xE1\x65rgew\x94hnliche Situation    Teilsicherheitsbeiwerte f\x81r Baustahl\n" +
      std::string("              \xC0\xCE\\M0\xCEr     = 1.00                Querschnittsversagen                    \n") +
      std::string("              \xC0\xCE\\M1\xCEr     = 1.00                Stabilit\x84tsversagen                     \n") +
      std::string("              \xC0\xCE\\M2\xCEr     = 1.15                Bruchversagen infolge Zug               \n");
  const std::string buckling =
      " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n"
      "              von \xBC\xCE\\LT\xCEr ansetzen              Allgemeiner Fall\n"
      " 6.3.2.3(1)   \xC5\xCE\\LT,0\xCEr = 0.40                  Schlankheitsgrad Gl. (6.57)\n"
      "              \xBB = 0.75                      Korrekturfaktor Gl. (6.57)\n"
      " 6.3.2.3(2)   Beiwert k\xCE\\" "c\xCEr aus Tabelle 6.6    Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr\n";
  // The fire case is printed as a table of its own, under its own heading and with the same annex
  // name, after the EN 1993-1-1 table has been closed with kEnd.
  const std::string fire = Heading("EN 1993-1-2 (EC 3, Brandfall)", "Deutschland") + kColumns +
                           " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert f\x81r\n" +
                           std::string("              \xC0\xCE\\M,fi\xCEr   = 1.00                mechanisches Versagen                   \n") + kEnd;
  const std::string head = Heading("EN 1993-1-1 (EC 3, Hochbau)", "Deutschland") + kColumns + imperfections;
  // Asserted, so that a wrong start stops the test before the later searches are made on text that
  // does not fit.
  ASSERT_EQ(text.substr(0, head.size()), head);
  const size_t at = text.find(factors);
  ASSERT_NE(at, std::string::npos);
  // The text must end right after the fire table, so no row may follow the buckling rows in EN
  // 1993-1-1, and nothing may follow the fire table.
  EXPECT_EQ(text.substr(at), factors + buckling + kEnd + fire);
  EXPECT_NE(text.find("    Knicklinie d                            \n"), std::string::npos);
}

// The description has only "#NADS 8" and no rule strings, so the rows are chosen by the
// application's number. Number 170 selects no items, so EN 1993-1-1 prints just its heading and
// column titles, and EN 1993-1-8 prints nothing.
TEST_F(EC3Print, ApplicationWithoutRuleStringsChoosesByItsNumber) {
  Describe("#NADS 8\n");
  Scan_Application_Registry();
  ASSERT_EQ(Find_Current_Application(), 170);
  // 170 has no list of its own: nothing but the column titles.
  EXPECT_EQ(Printed(Print_NAD_EC3_1_Parameters), Heading("EN 1993-1-1 (EC 3, Hochbau)", "Deutschland") + kColumns + kEnd);
  EXPECT_EQ(Printed(Print_NAD_EC3_8_Parameters), "");
  // A null target is answered with 0, the same result the empty print above gives.
  EXPECT_EQ(Print_NAD_EC3_8_Parameters(nullptr), 0);
}

// Each pattern gives the NAD_EC3_PRINT_ITEMS print items in index order, one character per item,
// '1' for on. Number 99 has no items at all.
TEST_F(EC3Print, ItemsOfTheNumberedApplications) {
  const struct {
    int number;
    const char* items;
  } cases[] = {{150, "11110000000"}, {151, "11001100000"}, {152, "11100000000"}, {153, "11100000000"},
               {154, "11100010000"}, {34, "10001000000"},  {242, "10001000000"}, {99, "00000000000"}};
  mkdir(exec.File("APPS").c_str(), 0755);
  for (const auto& c : cases) {
    char name[32];
    std::snprintf(name, sizeof name, "APPS/APP%04d.DEF", c.number);
    Write_File(exec.File(name), "#NADS 8\n");
  }
  Scan_Application_Registry();
  for (const auto& c : cases) {
    // The registry index of an application can differ from its number, so the entry is looked up
    // by number before it is made the current one.
    for (int i = 0; i < Get_Application_Entry_Count(); ++i)
      if (Get_Application_Entry(i)->applicationNumber == c.number) Set_NAD_Display_Options(1, i);
    ASSERT_EQ(Find_Current_Application(), c.number);
    Select_NAD_EC3_Print_Items();
    std::string items;
    for (int k = 0; k < NAD_EC3_PRINT_ITEMS; ++k) items += Get_NAD_EC3_Print_Item(k) ? '1' : '0';
    EXPECT_EQ(items, c.items) << c.number;
  }
  // Display option 0 drops the application's rules. Item 10, which every pattern above leaves off,
  // is then switched on.
  Set_NAD_Display_Options(0, 0);  // all rules
  Select_NAD_EC3_Print_Items();
  EXPECT_EQ(Get_NAD_EC3_Print_Item(10), 1);
}

// Application 150 is the only one described, so it is entry 0. With its pattern 11110000000, EN
// 1993-1-1 shows only the 6.1(1) factors and their two continuation lines, EN 1993-1-8 is printed,
// and EN 1993-1-5 is left out.
TEST_F(EC3Print, ApplicationOf150ShowsFactorsAndTheJointTable) {
  mkdir(exec.File("APPS").c_str(), 0755);
  Write_File(exec.File("APPS/APP0150.DEF"), "#NADS 8\n");
  Scan_Application_Registry();
  Set_NAD_Display_Options(1, 0);
  EXPECT_EQ(Printed(Print_NAD_EC3_1_Parameters),
            Heading("EN 1993-1-1 (EC 3, Hochbau)", "Deutschland") + kColumns +
                " 6.1(1)                                     Teilsicherheitsbeiwerte f\x81r Baustahl\n" +
                std::string("              \xC0\xCE\\M0\xCEr     = 1.00                Querschnittsversagen                    \n") +
      std::string("              \xC0\xCE\\M1\xCEr     = 1.10                Stabilit\x84tsversagen                     \n") +
                std::string("              \xC0\xCE\\M2\xCEr     = 1.25                Bruchversagen infolge Zug               \n") +
                "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
                "                                            Schwei\xE1n\x84hten, Blechen auf Lochleibung\n" +
                kEnd);
  EXPECT_NE(Printed(Print_NAD_EC3_8_Parameters), "");
  EXPECT_EQ(Printed(Print_NAD_EC3_1_5_Parameters), "");
}

// The rule string "10010000000" sets rules 0 and 3. With these, the 6.1(1) row carries its
// situation title, and neither the M2 factor nor the 5.3.2 imperfections are printed.
TEST_F(EC3Print, RuleStringsOfTheRunningApplicationChooseTheRows) {
  Describe("#NADS -1\n0 0 0 10010000000\n");  // EC3 rules 0 and 3
  Scan_Application_Registry();
  const std::string text = Printed(Print_NAD_EC3_1_Parameters);
  // The literal is split after "\x81" because a hex escape would otherwise also take the hex digit
  // 'b' that follows it. The splits in the later tables are there for the same reason.
  EXPECT_NE(text.find(" 6.1(1)       st\x84ndige/vor\x81" "berg. Situation  Teilsicherheitsbeiwerte f\x81r Baustahl\n"),
            std::string::npos);
  EXPECT_EQ(text.find("M2"), std::string::npos);
  EXPECT_EQ(text.find("5.3.2"), std::string::npos);
  EXPECT_NE(Printed(Print_NAD_EC3_8_Parameters), "");
}

TEST_F(EC3Print, PlateFatigueAndCraneTables) {
  // Switches to the annex named "EC-Standardparameter", so the headings of the plate, fatigue and
  // crane tables carry that name.
  Activate_NAD_by_Name("EC-Standardparameter");
  EXPECT_EQ(Printed(Print_NAD_EC3_1_5_Parameters),
            Heading("EN 1993-1-5 (EC 3, Plattenbeulen)", "EC-Standardparameter") + kColumns +
                " 3.1(1)       Anmerkung 3                   zur Ber\x81" "cksichtigung der Schubverzerrungen\n"
                " 5.1(2)       \xC1 = 1.20                      Beiwert zur Berechnung des Schubbeulens\n" +
                kEnd);
  EXPECT_EQ(Printed(Print_NAD_EC3_1_9_Parameters),
            Heading("EN 1993-1-9 (EC 3, Erm\x81" "dung)", "EC-Standardparameter") + kColumns +
                " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert f\x81r Erm\x81" "dung\n"
                "              niedrig        hoch           \n"
                "              \xC0\xCE\\Mf\xCEr = 1.00     \xC0\xCE\\Mf\xCEr = 1.15     Schadenstoleranz\n"
                "              \xC0\xCE\\Mf\xCEr = 1.15     \xC0\xCE\\Mf\xCEr = 1.35     Versagen ohne Vorank\x81ndigung\n" +
                kEnd);
  EXPECT_EQ(Printed(Print_NAD_EC3_6_Parameters),
            Heading("EN 1993-6 (EC 3, Kranbahnen)", "EC-Standardparameter") + kColumns +
                " 7.5(1)       \xC0\xCE\\M,ser\xCEr  = 1.00                Teilsicherheitsbeiwert (GZG)\n" + kEnd);
}

// The combined print opens with the OLI flag, margin and space directives and a two-line title
// naming the annex. After that, the six standards must appear in the order listed.
TEST_F(EC3Print, AllTablesUnderOneHeading) {
  const std::string text = Printed(Print_NAD_EC3_All);
  const std::string start =
      "#OLI_setFlags 896\n#OLI_setMarginsCM 1 0.000000 0.000000\n#OLI_reserveSpaceCM 6.000000\n"
      "#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n" +
      kEnd + kSetY;
  ASSERT_EQ(text.substr(0, start.size()), start);
  size_t last = 0;
  for (const char* standard : {"EN 1993-1-1 (", "EN 1993-1-2 (", "EN 1993-1-8 (", "EN 1993-1-5 (", "EN 1993-1-9 (",
                               "EN 1993-6 ("}) {
    const size_t at = text.find(standard);
    ASSERT_NE(at, std::string::npos) << standard;
    // Each standard's first occurrence must lie strictly after the one before it. The first check
    // passes because the opening block comes before any standard title.
    EXPECT_GT(at, last) << standard;
    last = at;
  }
}

// Pointing DATA at an empty folder makes the annex file unreadable. The print then names
// EC-Standardparameter in its heading, adds a line that names the unread annex together with the
// advice marker, and still prints the values.
TEST_F(EC3Print, UnreadableAnnexFileIsNamedInEveryHeading) {
  TempDir emptyData;
  ScopedEnv noFiles("DATA", emptyData.path().c_str());
  const std::string text = Printed(Print_NAD_EC3_8_Parameters);
  const std::string heading =
      "#SHOWTABLE\n0 0 1\n EN 1993-1-8 (EC 3, Anschl\x81sse), NA EC-Standardparameter\n0 0 -1 -1\n"
      " Datei des nationalen Anhangs Deutschland nicht lesbar: es gelten die EC-Standardparameter  " +
      std::string(Get_Advice_Marker()) + "\n" + kEnd + kSetY;
  EXPECT_EQ(text.substr(0, heading.size()), heading);
  // The joint factor M5 is printed at 1.00, the value the fallback annex gives it.
  EXPECT_NE(text.find(std::string("              \xC0\xCE\\M5\xCEr     = 1.00                Hohlprofile in Fachwerken               \n")), std::string::npos);
  EXPECT_EQ(text.find("NA Deutschland"), std::string::npos);
  const std::string all = Printed(Print_NAD_EC3_All);
  // The combined print also names the fallback annex on the second line of its title.
  EXPECT_NE(all.find("nationalen Anhangs\n EC-Standardparameter\n"), std::string::npos);
}
