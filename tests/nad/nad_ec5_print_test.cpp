// EC5 print-out: the tables of the recommended values on exact bytes, the
// sections the running application shows, the crack factor printed by its
// option and not by the stored values, and the switches of the German
// annex in the clause table.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_ec5_edit.h"
#include "nad/nad_ec5_print.h"
#include "nadfixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace nad_ec5_print_test {

namespace {

// Fixture for the print-out tests: each test starts with the annex named below active, and can
// override the running application with Describe_Application and Run_As.
class EC5Print : public AnnexTest {
 protected:
  void SetUp() override {
    AnnexTest::SetUp();
    // kHead carries this annex name on its third line, so every exact-byte comparison depends on
    // this activation.
    Activate_NAD_by_Name("EC-Standardparameter");
  }
  // Runs Print_NAD_EC5_Parameters through the Printed helper and returns the output as a string,
  // for tests that only search it.
  std::string Text() { return Printed(Print_NAD_EC5_Parameters); }
  // The sections shown, S0 to S8, as a string of '0' and '1'.
  static std::string Sections() {
    // The flags are recomputed before each read so they match whatever application is described at
    // that moment; SectionsOfTheRunningApplication switches the application between calls.
    Set_EC5_Section_Flags();
    std::string s;
    // Character k is section k. For example, "111111101" shows every section but S7, which the
    // connection cases show alone, so S7 is the clause table.
    for (int k = 0; k < NAD_EC5_SECTIONS; ++k) s += Get_EC5_Section_Flag(k) ? '1' : '0';
    return s;
  }
};

// Header block printed before any table, whatever sections follow.
const std::string kHead =
    "#OLI_setFlags 896\n#OLI_setMarginsCM 1 0.000000 0.000000\n#OLI_reserveSpaceCM 6.000000\n"
    "#SHOWTABLE\n1 3 0\n Ausgew\x84hlte Nachweisparameter des nationalen Anhangs\n EC-Standardparameter\n \n"
    " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n"
    "#OLI_setYPositionCM 1 -0.500000\n#OLI_storeYPosition 4\n";

// The tables and notes before the clause table, with the recommended
// values: gamma_M 1.30 (solid timber, glulam), 1.00 (accidental, fire);
// kmod of table 3.1; kdef 0.60, 0.80, 2.00; l/300, l/150, l/200, l/100,
// l/300, l/150; kshape = 1 + 0.15 h/b, at most 2.00; the factor 1.00.
const std::string kTables =
    "#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n1 0 -1 -1 2\n 27 45\n"
    " Bemessungssituation         Holzart            Wert\n"
    " st\x84ndig und vor\x81" "bergehend   Vollholz           1.30\n"
    "                             Brettschichtholz   1.30\n"
    " au\xE1" "ergew\x94hnlich             alle Arten         1.00\n"
    " Brandschutz                 alle Arten         1.00\n"
    "#END_OF_TEXT\n#OLI_restoreYPosition 4\n#OLI_setMarginsCM 1 11.000000 0.000000\n"
    "#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n2 0 -1 -1 1\n 10\n            Nutzungsklasse\n"
    " KLED        1     2     3\n"
    " st\x84ndig    0.60  0.60  0.50\n"
    " lange      0.70  0.70  0.55\n"
    " mittel     0.80  0.80  0.65\n"
    " kurz       0.90  0.90  0.70\n"
    " sehr kurz  1.10  1.10  0.90\n"
    "#END_OF_TEXT\n"
    "#SHOWTABLE\n0 1 0\n Verformungsbeiwerte\n2 0 -1 -1 1\n 10\n            Nutzungsklasse\n"
    " KLED        1     2     3\n"
    " k\xCE\\" "def\xCEr =     0.60  0.80  2.00\n"
    "#END_OF_TEXT\n"
    "#SHOWTABLE\n0 1 1\n Verformungsgrenzwerte\n gem\x84\xE1 DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n"
    "1 0 -1 -1 1\n 10\n Nachweis     normal    Kragarm\n"
    " w\xCE\\inst\xCEr         l/300    l/150\n"
    " w\xCE\\" "fin\xCEr          l/200    l/100\n"
    " w\xCE\\net,fin\xCEr      l/300    l/150\n"
    "#END_OF_TEXT\n#OLI_setMarginsCM 1 0.000000 0.000000\n#OLI_setYPositionCM 1 -6.200000\n"
    "#SHOWTABLE\n0 1 2\n Rissfaktor\n"
    " Rissfaktor k\xCE\\" "cr\xCEr zur Festlegung der effektiven Querschnittsbreite\n"
    " bei der Ermittlung der Schubspannungen aus Querkraft\n0 0 -1 -1 0\n"
    "k\xCE\\" "cr\xCEr = 0.67   f\x81r Voll- und Brettschichtholz\n"
    "k\xCE\\" "cr\xCEr = 1.00   sonst                         \n"
    "#END_OF_TEXT\n"
    "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n"
    " k\xCE\\shape\xCEr = 1 + 0.15 h/b, jedoch maximal 2.00\n0 0 0 0 0\n"
    "#SHOWTABLE\n0 3 1\n Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n"
    " w\xCE\\net,fin\xCEr = w\xCE\\inst\xCEr + w\xCE\\" "creep\xCEr - w\xCE\\" "c\xCEr   mit w\xCE\\inst\xCEr aus\n"
    " charakteristischer Kombination\n gem\x84\xE1 EC5 (7.2) (2.2)...(2.5)\n0 0 0 0 0\n"
    "#SHOWTABLE\n0 2 0\n"
    " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur f\x81r Brettschichtholz):\n"
    " Faktor gem\x84\xE1 NCI Zu 6.3.3(2) = 1.00\n0 0 0 0 0\n";

// A gamma_M row of the clause table.
std::string Factor(const std::string& value, const std::string& material) {
  // The 14 leading spaces stand in for the clause column, so these rows line up under the first
  // gamma_M row, which carries " Tab. 2.3" in that column instead.
  return "              \xC0\xCE\\M\xCEr = " + value + "                     " + material + "\n";
}

// With no application described, all nine sections print. The crack factor table appears once in
// kTables, with unindented rows, and again after the clause table, with rows indented by one
// space.
TEST_F(EC5Print, RecommendedValuesWithEverySectionPrintTheCrackFactorTwice) {
  // Recommended values only: NA.1 is reported as not applied and no other German switch rows
  // appear; plasterboard and steel rows are absent, and the table ends after Nagelplatten at 1.25.
  const std::string clauses =
      "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
      " 2.3.1.2(2)P  Tabelle NA.1 nicht anwenden   Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n"
      "\n"
      " 2.4.1                                      Teilsicherheitsbeiwerte\n"
      " Tab. 2.3     \xC0\xCE\\M\xCEr = 1.30                     Vollholz\n" +
      Factor("1.30", "Brettschichtholz") + Factor("1.30", "Brettsperrholz") + Factor("1.20", "LVL, Sperrholz, OSB") +
      Factor("1.30", "Spanplatten") + Factor("1.30", "Harte Faserplatten") +
      Factor("1.30", "Mittelharte Faserplatten") + Factor("1.30", "MDF-Faserplatten") +
      Factor("1.30", "Weiche Faserplatten") + Factor("1.30", "Verbindungen") + Factor("1.25", "Nagelplatten") +
      "\n\n#END_OF_TEXT\n"
      "#SHOWTABLE\n0 1 2\n Rissfaktor\n"
      " Rissfaktor k\xCE\\" "cr\xCEr zur Festlegung der effektiven Querschnittsbreite\n"
      " bei der Ermittlung der Schubspannungen aus Querkraft\n0 0 -1 -1 0\n"
      " k\xCE\\" "cr\xCEr = 0.67   f\x81r Voll- und Brettschichtholz\n"
      " k\xCE\\" "cr\xCEr = 1.00   sonst                         \n"
      "#END_OF_TEXT\n\n#END_OF_TEXT\n";
  MemFile out;
  // A positive return goes with a print-out that includes the clause table; the 242 test expects 0
  // when it is left out.
  EXPECT_GT(Print_NAD_EC5_Parameters(out.get()), 0);
  // The whole output must match byte for byte, so any change in spacing or order breaks this test.
  EXPECT_EQ(out.Text(), kHead + kTables + clauses);
}

TEST_F(EC5Print, WithoutTheClauseTableThePrintOutEndsAfterTheBucklingNote) {
  // Application 242 shows "111111101" in the section cases: everything except the clause table.
  Describe_Application(exec, 242, "#NADS 32\n");
  Run_As(242);
  MemFile out;
  EXPECT_EQ(Print_NAD_EC5_Parameters(out.get()), 0);
  // Output stops right after the buckling note's table, so the trailing clause and crack blocks
  // belong to S7.
  EXPECT_EQ(out.Text(), kHead + kTables);
  // A null output file gives 0 rather than a print-out.
  EXPECT_EQ(Print_NAD_EC5_Parameters(nullptr), 0);
}

// find is used rather than equality because the crack table prints twice when every section is
// shown.
TEST_F(EC5Print, CrackFactorFollowsItsOptionNotTheStoredValues) {
  NadEC5Block* b = Get_NAD_EC5_Block();
  // Values outside the recommended ones, chosen so any leak of the stored numbers into the text is
  // easy to detect.
  b->kcrSolid = 0.37;
  b->kcrOther = 0.91;
  std::string text = Text();
  EXPECT_NE(text.find("0 0 -1 -1 0\nk\xCE\\" "cr\xCEr = 0.67   f\x81r Voll- und Brettschichtholz\n"
                      "k\xCE\\" "cr\xCEr = 1.00   sonst                         \n#END_OF_TEXT\n"),
            std::string::npos);
  EXPECT_EQ(text.find("0.37"), std::string::npos);
  EXPECT_EQ(text.find("0.91"), std::string::npos);
  // Option 2 replaces the two recommended rows with four rows, two of them formulas in fv,k.
  b->kcrOption = 2;
  text = Text();
  EXPECT_NE(text.find("0 0 -1 -1 0\n k\xCE\\" "cr\xCEr = 2.0/fv,k   f\x81r Nadelholz\n"
                      " k\xCE\\" "cr\xCEr = 0.67       f\x81r Laubholz\n"
                      " k\xCE\\" "cr\xCEr = 2.5/fv,k   f\x81r Brettschichtholz\n"
                      " k\xCE\\" "cr\xCEr = 1.0        sonst\n#END_OF_TEXT\n"),
            std::string::npos);
}

TEST_F(EC5Print, GermanAnnexListsItsSwitchesAndTheGermanCrackFactor) {
  // Rule string of the running application without the crack factor (S5).
  Describe_Application(exec, 170, "#NADS -1\n0 0 0 0 0 111110111\n");
  Run_As(170);
  NadEC5Block* b = Get_NAD_EC5_Block();
  // Selects the German variant, which adds the switch rows and the steel and plasterboard factors
  // after Nagelplatten. kcrOption stays at its default, yet the tail expects the German crack
  // rows.
  b->naVariant = 1;
  // Switches set here print their "anwenden" / "nach NAD" wording; na15, na11, lateralBuckling,
  // na21 and na816 stay at 0 and print their "nicht anwenden" or EC 5 wording.
  b->na4 = b->threadedRods = b->na20 = b->na7 = 1;
  b->simplifiedFasteners = 1;  // independent of the buckling switch
  // Printed with two decimals, so 1.3 appears as "1.30".
  b->gMSteel = 1.3;
  b->gMPlasterboard = 1.25;
  const std::string text = Text();
  const std::string tail =
      Factor("1.25", "Nagelplatten") + Factor("1.30", "Stahl in Verbindungen") + Factor("1.25", "Gipskarton, etc.") +
      " 3.1.3        Tabelle NA.4 anwenden         Modifikationsbeiwerte\n\n"
      " 8.3.2        Tabelle NA.15 nicht anwenden  f\xCE\\" "ax\xCEr, f\xCE\\head\xCEr f\x81r profilierte N\x84gel\n\n"
      " 8.3.1.2      NA.11 nicht anwenden          Einschlagtiefen > 4 d\n\n"
      " 8.5.3 (2)    Gewindestangen nach NAD       Gewindestangen zulassen\n\n"
      " 6.3.3 (7)    Biegedrillknicken nach EC 5   Biegedrillknicknachweis\n\n"
      " 8.2.4 (1)    vereinfachtes Verf. nach NAD  Verbindungsmittel\n\n"
      " 9.2.4.2      Abminderung der Tragf.        bei hor. Sto\xE1 und kurzen Tafeln\n (NA.20)  \n"
      " 9.2.4.2      Keine Erh\x94hung der char. Tragf.\n (NA.21)  \n"
      " 6.1          keine Abm. der Zugfestigkeit      bei sym. ausgef\x81hrten Zugverbindungen.\n (NA.8.1.6)  \n"
      " 8.6          Bohrlochdurchmesser bei       Stahlteilen um 1mm erh\x94hen\n (NA.7)  \n"
      "\n#END_OF_TEXT\n"
      "#SHOWTABLE\n0 1 2\n Rissfaktor\n"
      " Rissfaktor k\xCE\\" "cr\xCEr zur Festlegung der effektiven Querschnittsbreite\n"
      " bei der Ermittlung der Schubspannungen aus Querkraft\n0 0 -1 -1 0\n"
      " k\xCE\\" "cr\xCEr = 2.0/fv,k   f\x81r Nadelholz\n"
      " k\xCE\\" "cr\xCEr = 0.67       f\x81r Laubholz\n"
      " k\xCE\\" "cr\xCEr = 2.5/fv,k   f\x81r Brettschichtholz\n"
      " k\xCE\\" "cr\xCEr = 1.0        sonst\n#END_OF_TEXT\n"
      "\n\n#END_OF_TEXT\n";
  // Guards the substr below: with a shorter text, size() - tail.size() would wrap around and
  // substr would throw.
  ASSERT_GT(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  // find equal to rfind means the crack header occurs at most once; since the tail contains it,
  // exactly once.
  EXPECT_EQ(text.find("#SHOWTABLE\n0 1 2\n"), text.rfind("#SHOWTABLE\n0 1 2\n"));  // one crack table only
}

TEST_F(EC5Print, SectionsOfTheRunningApplication) {
  // Each case pairs an application number and its "#NADS" description with the expected section
  // string.
  const struct {
    int number;
    const char* nads;
    const char* sections;
  } cases[] = {
      {242, "#NADS 32\n", "111111101"},  // timber members: no clause table
      {220, "#NADS 32\n", "111111100"},
      {73, "#NADS 32\n", "000000010"},  // connections: the clause table alone
      {76, "#NADS 32\n", "000000010"},
      {99, "#NADS 32\n", "111111111"},
      {170, "#NADS -1\n0 0 0 0 0 0101\n", "010100000"},
  };
  for (const auto& c : cases) {
    // Cleared before each case so the previous application's description cannot affect the next
    // one.
    Reset_Application_Registry();
    Describe_Application(exec, c.number, c.nads);
    Run_As(c.number);
    EXPECT_EQ(Sections(), c.sections) << c.number;
  }
  // With the application folder gone and the registry cleared, there is no description left to
  // read, which falls back to all sections shown.
  std::filesystem::remove_all(exec.File("APPS"));
  Reset_Application_Registry();
  EXPECT_EQ(Sections(), "111111111");  // no description of the running application
}

}  // namespace

}  // namespace nad_ec5_print_test
