// EC2 annex print-outs: the three EN 1992 tables on exact bytes, the rows
// the rule groups of the running application choose, and the formulas and
// references that mode switches and the German annex put in place of a
// value.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_ec2_groups.h"
#include "nad/nad_ec2_print.h"
#include "nadfixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace nad_ec2_print_test {

namespace {

// The heading table of a standard and the column titles of its values.
std::string Table_Head(const std::string& standard) {
  // Each of the three tables opens with this heading block, which names the standard. The
  // fixture's kEnd closes it and kSetY follows. Callers then add kColumns, with the margins line
  // between the two for the fire and bridge tables.
  return "#SHOWTABLE\n0 0 1\n " + standard + "\n0 0 -1 -1\n" + kEnd + kSetY;
}

// Every expected EN 1992-1-1 print-out starts with this string and ends with kEnd. The heading
// names the active set, "EC-Standardparameter", because SetUp activates it for every test.
const std::string kBuildings = Table_Head("EN 1992-1-1 (EC 2, Hochbau), NA EC-Standardparameter") + kColumns;

// The rows of application 170 (groups 0, 2 and 30) with the recommended
// values: gamma_c 1.5 and gamma_s 1.15 persistent, 1.0 and 1.0 in the
// serviceability limit state, alpha_cc 1.0.
const std::string kFactorRows =
    " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte f\x81r Beton und Betonstahl\n"
    "              \xC0\xCE\\c\xCEr = 1.50   \xC0\xCE\\s\xCEr = 1.15         "
    "st\x84ndige und vor\x81" "bergehende Bemessungssituation\n";
// This row prints on its own line under its own clause. In the module print-out it follows the
// persistent factor row directly. In the full table the fatigue, earthquake and accidental rows
// come between them.
const std::string kServiceabilityRow =
    " 2.4.2.4(2)   \xC0\xCE\\c\xCEr = 1.00   \xC0\xCE\\s\xCEr = 1.00         Grenzzustand der Gebrauchstauglichkeit\n";
// This is the last row that application 170 prints. In the full table the tensile row 3.1.6(2)P
// follows it.
const std::string kAlphaCcRow =
    " 3.1.6(1)P    \xE0\xCE\\" "cc\xCEr = 1.00                    Abminderungsbeiwert f\x81r die Betondruckfestigkeit\n";

// The fixture is shared by all print tests. The tests change the EC2 block or the running
// application and compare what Printed gives back from a print function with the exact expected
// text.
class EC2Print : public AnnexTest {
 protected:
  // The base set-up runs first, so the set is activated on top of the state the annex fixture
  // prepares and not overwritten by it.
  void SetUp() override {
    AnnexTest::SetUp();
    // Both headings show this name: the building heading in kBuildings and the title table that
    // Print_NAD_EC2_All writes.
    Activate_NAD_by_Name("EC-Standardparameter");
  }
  // The running application 170 without rule strings.
  void Run_As_Module() {
    // "#NADS 4" gives application 170 no rule string. The groups test shows that 170 then gets
    // groups 0, 2 and 30, the value used for every number missing from the table.
    Describe_Application(exec, 170, "#NADS 4\n");
    // Application 170 must be the running one, because the rule groups are chosen from the
    // description of the running application.
    Run_As(170);
  }
};

// With only groups 0, 2 and 30, the full print-out is reduced to three factor rows under the
// building heading.
TEST_F(EC2Print, TheModuleShowsPartialFactorsAndAlphaCcOnly) {
  Run_As_Module();
  EXPECT_EQ(Printed(Print_NAD_EC2_All),
            "#OLI_setFlags 896\n#OLI_reserveSpaceCM 6.000000\n"
            "#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n EC-Standardparameter\n"
            "0 0 -1 -1\n#END_OF_TEXT\n" +
                kSetY + kBuildings + kFactorRows + kServiceabilityRow + kAlphaCcRow + kEnd);
  // The later tables follow the groups their caller selected.
  EXPECT_EQ(Printed(Print_NAD_EC2_1_2_Parameters), "");
  // Neither the fire table nor the bridge table prints anything for these groups, not even its
  // heading or reserved space. The whole table disappears instead of printing empty.
  EXPECT_EQ(Printed(Print_NAD_EC2_2_Parameters), "");
}

// The groups test shows that every group is on without an application entry, so every row of the
// building table is expected here.
TEST_F(EC2Print, BuildingTableWithEveryGroup) {
  // No description of the running application: every group, the
  // recommended values with their formulas (mode 2).
  const std::string rows =
      kFactorRows +
      "              \xC0\xCE\\c\xCEr = 1.50   \xC0\xCE\\s\xCEr = 1.15         Bemessungssituation f\x81r Erm\x81" "dung\n"
      "              \xC0\xCE\\c\xCEr = 1.50   \xC0\xCE\\s\xCEr = 1.15         Bemessungssituation f\x81r Erdbeben\n"
      "              \xC0\xCE\\c\xCEr = 1.20   \xC0\xCE\\s\xCEr = 1.00         au\xE1\x65rgew\x94hnliche Bemessungssituation\n" +
      kServiceabilityRow + kAlphaCcRow +
      " 3.1.6(2)P    \xE0\xCE\\" "ct\xCEr = 1.00                    Abminderungsbeiwert f\x81r die Betonzugfestigkeit\n"
      " 4.4.1.2(5)   Exp.Kl.  C\xCE\\min,dur\xCEr  \xA3" "c\xCE\\" "dur,\xC0\xCEr    Mindestbetondeckung in Abh\x84ngigkeit von der\n"
      "                ---      0.00      0.00     Expositionsklasse C\xCE\\min,dur\xCEr [cm]\n"
      " 4.4.1.2(6)     X0       1.00      0.00     Mindestbetondeckung: additives Sicherheitselement \xA3" "c\xCE\\"
      "dur,\xC0\xCEr [cm]\n"
      "                XC1      1.50      0.00     \n"
      "                XC2      2.50      0.00     \n"
      "                XC3      2.50      0.00     \n"
      "                XC4      3.00      0.00     \n"
      "                XD1      3.50      0.00     \n"
      "                XD2      4.00      0.00     \n"
      "                XD3      4.50      0.00     \n"
      "                XS1      3.50      0.00     \n"
      "                XS2      4.00      0.00     \n"
      "                XS3      4.50      0.00     \n"
      " 4.4.1.2(7)   \xA3" "c\xCE\\" "dur,st\xCEr  = 0.00              Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n"
      " 4.4.1.2(8)   \xA3" "c\xCE\\" "dur,add\xCEr = 0.00              Mindestbetondeckung: Beton mit zus\x84tzlichem Schutz [cm]\n"
      " 4.4.1.3(1)P  \xA3" "c\xCE\\" "dev\xCEr     = 1.00              Vorhaltema\xE1 f\x81r die Betondeckung [cm]\n"
      " 5.2(6)       \xB0\xCE\\" "0\xCEr = 1/200                    Imperfektion: Grundwert der Schiefstellung\n"
      " 5.5(4)       k\xCE\\" "1\xCEr = 0.44                     Umlagerung: Beiwerte zur Ermittlung des erlaubten\n"
      "              k\xCE\\" "2\xCEr = 1.25 (0.6+0.0014/\xBE\xCE\\" "cu2\xCEr)               Umlagerungsverh\x84ltnisses\n"
      "              k\xCE\\" "3\xCEr = 0.54                                 \n"
      "              k\xCE\\" "4\xCEr = 1.25 (0.6+0.0014/\xBE\xCE\\" "cu2\xCEr)               \n"
      "              k\xCE\\" "5\xCEr = 0.70                                 \n"
      "              k\xCE\\" "6\xCEr = 0.80                                 \n"
      " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = 10.78 / n\xCE/1/2\xCEr           Grenzwert der Schlankheit f\x81r Einzeldruckglieder\n"
      " 5.8.6(3)     \xC0\xCE\\" "cE\xCEr = 1.20                    Teilsicherheitsbeiwert f\x81r den E-Modul beim Nachweis\n"
      "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n"
      " 6.2.2(1)     C\xCE\\Rd,c\xCEr =  0.18 / \xC0\xCE\\" "c\xCEr            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"
      "              \xC7\xCE\\min\xCEr = 0.0525/\xC0\xCE\\" "c\xCEr k\xCE/3/2\xCEr f\xCE\\" "ck\xCEr\xCE/1/2\xCEr  \n"
      "              k\xCE\\" "1\xCEr = 0.15                     \n"
      " 6.2.2(6)     \xC7\xCE\\V\xCEr = 0.600(1 - f\xCE\\" "ck\xCEr/250)       Festigkeitsabminderungsbeiwert f\x81r Querkraft\n"
      " 6.3.2(4)     \xC7\xCE\\T\xCEr = 0.600(1 - f\xCE\\" "ck\xCEr/250)       Festigkeitsabminderungsbeiwert f\x81r Torsion\n"
      " 6.2.3(2)     min cot \xB0 = 1.00              untere Grenze der Druckstrebenneigung\n"
      "              max cot \xB0 = 2.50              obere Grenze der Druckstrebenneigung\n"
      " 6.2.3(3)     \xE0\xCE\\" "cw\xCEr = 1.00                    Beiwert zur Ber\x81" "cksichtigung des Spannungszustands im Druckgurt\n"
      "              \xC7\xCE\\" "1\xCEr = 0.600(1 - f\xCE\\" "ck\xCEr/250)       Beiwert zur Ermittlung der maximalen Querkrafttragf\x84higkeit\n"
      " 6.2.4(4)     cot \xB0\xCE\\" "fz\xCEr = 1.00                Anschl\x81sse: Druckstrebenneigung f\x81r Zuggurte\n"
      "              cot \xB0\xCE\\" "fd\xCEr = 1.20                Anschl\x81sse: Druckstrebenneigung f\x81r Druckgurte\n"
      " 6.2.4(6)     k = 0.40                      Anschl\x81sse: Beiwert f\x81r die aufnehmbare Zugspannung ohne\n"
      "                                                        Anschlussbewehrung\n"
      " 6.2.5(1)     c = 0.50, \xC6 = 0.90, \xC7 = 0.60  Fugen: Rauhigkeitsbeiwerte f\x81r verzahnte Fugen\n"
      "              c = 0.40, \xC6 = 0.70, \xC7 = 0.60         raue Fugen\n"
      "              c = 0.20, \xC6 = 0.60, \xC7 = 0.60         glatte Fugen\n"
      "              c = 0.05, \xC6 = 0.50, \xC7 = 0.60         sehr glatte Fugen\n"
      " 6.8.4(1)     \xC0\xCE\\" "F,fat\xCEr = 1.00                 Erm\x81" "dung: Sicherheitsbeiwert f\x81r die Einwirkungen\n"
      " 6.8.7(1)     k\xCE\\" "1\xCEr = 0.85                     Erm\x81" "dung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"
      "                                                      Betons\n"
      " 7.3.4(3)     k\xCE\\" "3\xCEr = 3.40                     Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"
      "                                                   abgeschlossenem Rissbild\n"
      "              k\xCE\\" "4\xCEr = 0.425                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"
      "                                                   abgeschlossenem Rissbild\n"
      " 7.4.2(2)     K\xCE\\" "Einfeld    \xCEr = 1.00           Verformungen ohne direkte Berechnung (Biegeschlankheit):\n"
      "              K\xCE\\" "Endfeld    \xCEr = 1.30           Beiwert zur Ber\x81" "cksichtigung des statischen Systems\n"
      "              K\xCE\\Mittelfeld \xCEr = 1.50 \n"
      "              K\xCE\\" "Flachdecke \xCEr = 1.20 \n"
      "              K\xCE\\Kragtr\x84ger \xCEr = 0.40 \n"
      " 8.2(2)       k\xCE\\" "1\xCEr = 1.00                     Stababst\x84nde: Beiwert f\x81r den lichten Abstand zwischen\n"
      "                                                          parallelen Betonst\x84hlen oder Stahllagen\n"
      " 9.2.1.1(1)   A\xCE\\s,min\xCEr =  0.26 f\xCE\\" "ctm\xCEr/f\xCE\\yk\xCEr b\xCE\\t\xCEr d\n"
      "                     \xF2 0.0013 b\xCE\\t\xCEr d          Mindestbewehrung f\x81r Balken und Platten [cm\xFD]\n"
      " 9.2.1.2(1)   \xBB\xCE\\" "1\xCEr = 0.15                     Mindestst\x81tzmomente an gelenkigen Endauflagern:\n"
      "                                            Anteil des gr\x94\xE1ten Feldmoments am St\x81tzmoment\n"
      " 9.2.1.4(1)   \xBB\xCE\\" "2\xCEr = 0.25                     Verankerung der unteren Bewehrung an Endauflagern:\n"
      "                                            Mindestanteil der gr\x94\xE1ten Feldbewehrung an der unteren Bew.\n"
      " 9.2.2(5)     \xCB\xCE\\w,min\xCEr = 0.080 f\xCE\\" "ck\xCEr\xCE/1/2\xCEr / f\xCE\\yk\xCEr   Mindestbewehrungsgrad der Querkraftbewehrung\n"
      " 9.5.2(2)     A\xCE\\s,min\xCEr = 0.100 N\xCE\\" "Ed\xCEr/f\xCE\\yd\xCEr\n"
      "                     \xF2 0.002 A\xCE\\" "c\xCEr             Mindestbewehrung f\x81r St\x81tzen [cm\xFD]\n"
      " 9.6.2(1)     A\xCE\\s,vmin\xCEr = 0.002 A\xCE\\" "c\xCEr            Vertikale Mindestbewehrung f\x81r W\x84nde [cm\xFD]\n"
      " 11.3.5(1)    \xE0\xCE\\lcc\xCEr = 0.85                   Leichtbeton: Abminderungsbeiwert f\x81r die Betondruckfestigkeit\n"
      " 11.3.5(2)    \xE0\xCE\\lct\xCEr = 0.85                   Leichtbeton: Abminderungsbeiwert f\x81r die Betonzugfestigkeit\n"
      " 11.6.1(1)    C\xCE\\lRd,c\xCEr = 0.15 / \xC0\xCE\\" "c\xCEr            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n"
      "              \xC7\xCE\\l,min\xCEr = 0.0420 k\xCE/3/2\xCEr f\xCE\\lck\xCEr\xCE/1/2\xCEr               \n"
      "              k\xCE\\l1\xCEr = 0.15                                 \n"
      " 11.6.1(2)    \xC7\xCE\\l\xCEr = 0.500 \xC1\xCE\\" "1\xCEr (1 - f\xCE\\lck\xCEr/250)  Leichtbeton: Festigkeitsabminderungsbeiwert f\x81r Querkraft\n"
      "              \xC7\xCE\\l\xCEr = 0.500 \xC1\xCE\\" "1\xCEr (1 - f\xCE\\lck\xCEr/250)  Leichtbeton: Festigkeitsabminderungsbeiwert f\x81r Torsion\n"
      " 11.6.2(1)    \xC7\xCE\\" "1l\xCEr = 0.500 \xC1\xCE\\" "1\xCEr (1 - f\xCE\\lck\xCEr/250) Leichtbeton: Beiwert zur Ermittlung der maximalen\n"
      "                                                         Querkrafttragf\x84higkeit\n"
      " 12.3.1(1)    \xE0\xCE\\" "cc,pl\xCEr = 0.80                 unbew.Beton: Abminderungsbeiwert f\x81r die Betondruckfestigkeit\n"
      "              \xE0\xCE\\" "ct,pl\xCEr = 0.80                 unbew.Beton: Abminderungsbeiwert f\x81r die Betonzugfestigkeit\n"
      " 12.6.3(2)    k\xCE\\p\xCEr = 1.50                     unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"
      "                                                         bei der Querkraftbemessung\n";
  // When called directly, the building table has no flags and no title table: just the heading,
  // the column titles, the rows and kEnd. The rows follow the clause order, except that 6.3.2(4)
  // prints right after 6.2.2(6). Rows for several values under one clause repeat the clause column
  // only on their first line.
  EXPECT_EQ(Printed(Print_NAD_EC2_1_1_Parameters), kBuildings + rows + kEnd);
}

TEST_F(EC2Print, FireAndBridgeTablesWithEveryGroup) {
  // The fire and bridge tables print from groups chosen beforehand, so they are chosen here first.
  // Without an application entry, every group is on.
  Select_NAD_EC2_Rule_Groups();
  // Each of these two tables reserves 4 cm ahead of its heading. Print_NAD_EC2_All reserves 6 cm
  // for the whole print-out.
  const std::string reserve = "#OLI_reserveSpaceCM 4.000000\n";
  // In both tables this margins line stands between the heading and the column titles. The
  // building table puts the column titles straight after the heading.
  const std::string margins = "#OLI_setMarginsCM 1 0.000000 0.000000\n";
  // Class N, lambda_c by the design options, high-strength class 1, k 1.1
  // and k_m 0.95.
  EXPECT_EQ(Printed(Print_NAD_EC2_1_2_Parameters),
            reserve + Table_Head("EN 1992-1-2 (EC 2, Brandfall)") + margins + kColumns +
                " 2.3(2)       \xC0\xCE\\M,fi\xCEr = 1.00                  Materialsicherheitsbeiwert\n"
                " 3.2.3(5)     Klasse N (Tabelle 3.2a)       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n"
                "                                            beziehung bei erh\x94hten Temperaturen\n"
                " 3.3.3(1)     \xC5\xCE\\" "c\xCEr = \xC5\xCE\\" "co\xCEr oder \xC5\xCE\\" "cu\xCEr             "
                "thermische Leitf\x84higkeit des Betons\n"
                "              s. Bemessungsoptionen         \xC5\xCE\\" "co\xCEr oberer Grenzwert, \xC5\xCE\\" "cu\xCEr "
                "unterer Grenzwert n. 3.3.3(2)\n"
                " 6.1(5)       Klasse 1 (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n"
                "                                                              Festigkeitsreduktion\n"
                " 6.4.2.1(3)   k = 1.100                     hochfester Beton: Beiwert f\x81r die Querschnittsreduktion\n"
                " 6.4.2.2(2)   k\xCE\\m\xCEr = 0.950                    hochfester Beton: Beiwert f\x81r die Momententragf\x84higkeit\n"
                "                                                              bei Brandbeanspruchung in der Zugzone\n" +
                kEnd);
  // The bridge table repeats the four partial-factor rows and adds the two scatter rows of
  // prestress. These hold the default upper and lower factors, 1.05 and 0.95, then 1.10 and 0.90.
  // Next come the bridge clauses numbered from 101, and 9.5.2(2) closes the table, the same as in
  // the building table.
  EXPECT_EQ(Printed(Print_NAD_EC2_2_Parameters),
            reserve + Table_Head("EN 1992-2 (EC 2, Betonbr\x81" "cken)") + margins + kColumns +
                " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte f\x81r Beton und Betonstahl\n"
                "              \xC0\xCE\\c\xCEr = 1.50   \xC0\xCE\\s\xCEr = 1.15         "
                "st\x84ndige und vor\x81" "bergehende Bemessungssituation\n"
                "              \xC0\xCE\\c\xCEr = 1.50   \xC0\xCE\\s\xCEr = 1.15         Bemessungssituation f\x81r Erm\x81" "dung\n"
                "              \xC0\xCE\\c\xCEr = 1.50   \xC0\xCE\\s\xCEr = 1.15         Bemessungssituation f\x81r Erdbeben\n"
                "              \xC0\xCE\\c\xCEr = 1.20   \xC0\xCE\\s\xCEr = 1.00         au\xE1\x65rgew\x94hnliche Bemessungssituation\n"
                " 5.10.9(1)P                                 Streuung der Vorspannkraft\n"
                "              P\xCE\\sup\xCEr = 1.05   P\xCE\\inf\xCEr = 0.95     Sofortiger oder ohne Verbund\n"
                "              P\xCE\\sup\xCEr = 1.10   P\xCE\\inf\xCEr = 0.90     Nachtr\x84glicher Verbund\n"
                " 3.1.6(101)P  \xE0\xCE\\" "cc\xCEr = 0.85                    Abminderungsbeiwert f\x81r die Betondruckfestigkeit\n"
                " 3.1.6(102)P  \xE0\xCE\\" "ct\xCEr = 1.00                    Abminderungsbeiwert f\x81r die Betonzugfestigkeit\n"
                " 6.2.2(101)   C\xCE\\Rd,c\xCEr =  0.18 / \xC0\xCE\\" "c\xCEr            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"
                "              \xC7\xCE\\min\xCEr = 0.0525/\xC0\xCE\\" "c\xCEr k\xCE/3/2\xCEr f\xCE\\" "ck\xCEr\xCE/1/2\xCEr  \n"
                "              k\xCE\\" "1\xCEr = 0.15                     \n"
                " 6.2.3(2)     min cot \xB0 = 1.00              untere Grenze der Druckstrebenneigung\n"
                "              max cot \xB0 = 2.50              obere Grenze der Druckstrebenneigung\n"
                " 6.2.3(103)   \xE0\xCE\\" "cw\xCEr = 1.00                    Beiwert zur Ber\x81" "cksichtigung des Spannungszustands im Druckgurt\n"
                "              \xC7\xCE\\" "1\xCEr = 0.600(1 - f\xCE\\" "ck\xCEr/250)       Beiwert zur Ermittlung der maximalen Querkrafttragf\x84higkeit\n"
                " 6.8.7(101)   k\xCE\\" "1\xCEr = 0.85                     Erm\x81" "dung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"
                "                                                      Betons\n"
                " 7.2(102)     k\xCE\\" "1\xCEr = 0.60                     Beiwert zur Ermittlung der zul. Betondruckspannung\n"
                " 7.2(3)       k\xCE\\" "2\xCEr = 0.45                     Beiwert zur Ermittlung der Betondruckspannung f\x81r\n"
                "                                                        lineares Kriechen\n"
                " 7.2(3)       k\xCE\\" "3\xCEr = 0.80                     Beiwert zur Ermittlung der Stahlspannung\n"
                " 7.2(3)       k\xCE\\" "4\xCEr = 1.00                     Beiwert zur Ermittlung der Stahlspannung f\x81r\n"
                "                                                        indirekte Einwirkungen\n"
                " 7.2(3)       k\xCE\\" "5\xCEr = 0.65                     Beiwert zur Ermittlung der Spannstahlspannung\n"
                " 9.5.2(2)     A\xCE\\s,min\xCEr = 0.100 N\xCE\\" "Ed\xCEr/f\xCE\\yd\xCEr\n"
                "                     \xF2 0.002 A\xCE\\" "c\xCEr             Mindestbewehrung f\x81r St\x81tzen [cm\xFD]\n" +
                kEnd);
}

// Under the German annex, formula mode 2 prints a reference to the annex in place of the formula.
// Only the column minimum keeps its formula.
TEST_F(EC2Print, GermanAnnexRefersToItselfWhereItReplacesAFormula) {
  // The print functions read this block. Changes made through b therefore show in the next
  // print-out without any copy.
  NadEC2Block* b = Get_NAD_EC2_Block();
  // naVariant 1 is the German annex, the same value the block tests read from a file to force the
  // fire values.
  b->naVariant = 1;
  // Value 2 is the formula mode, as used for the full table. asMinColumnMode is set to 2 as well,
  // to show that the German reference does not reach the column row.
  b->lambdaLimMode = b->asMinBeamMode = b->rhoWMinMode = b->asVMinWallMode = b->asMinColumnMode = 2;
  // One print-out serves every search. The rows are found as substrings, so their order is not
  // checked here.
  const std::string text = Printed(Print_NAD_EC2_1_1_Parameters);
  // Each expected row is a whole line, newline included, so the spacing of the reference and of
  // the explanation is checked exactly.
  for (const std::string row : {
           " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr s. NA-DE                 Grenzwert der Schlankheit f\x81r Einzeldruckglieder\n",
           " 9.2.1.1(1)   A\xCE\\s,min\xCEr s. NA-DE               Mindestbewehrung f\x81r Balken und Platten [cm\xFD]\n",
           " 9.2.2(5)     \xCB\xCE\\w,min\xCEr s. NA-DE               Mindestbewehrungsgrad der Querkraftbewehrung\n",
           " 9.6.2(1)     A\xCE\\s,vmin\xCEr s. NA-DE              Vertikale Mindestbewehrung f\x81r W\x84nde [cm\xFD]\n",
           " 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n",
           // The column minimum keeps its formula.
           " 9.5.2(2)     A\xCE\\s,min\xCEr = 0.100 N\xCE\\" "Ed\xCEr/f\xCE\\yd\xCEr\n"})
    EXPECT_NE(text.find(row), std::string::npos) << row;
  // A value of the switch 1 stands as it is, German annex or not; the plain
  // concrete value kp never does under the German annex.
  b->lambdaLimMode = b->asMinBeamMode = b->rhoWMinMode = b->asVMinWallMode = 1;
  // asMinColumnMode is still 2 here, so only four switches move to the value mode. The plain
  // concrete row has no switch among them.
  const std::string values = Printed(Print_NAD_EC2_1_1_Parameters);
  // These expectations end inside the first word of the explanation, so the width of the value
  // column is checked but the rest of each line is not. The beam row prints its value with the
  // unit.
  for (const std::string row : {
           " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = 10.78                  Grenzwert",
           " 9.2.1.1(1)   A\xCE\\s,min\xCEr = 0.26  cm\xFD            Mindestbewehrung",
           " 9.2.2(5)     \xCB\xCE\\w,min\xCEr = 0.080                Mindestbewehrungsgrad",
           " 9.6.2(1)     A\xCE\\s,vmin\xCEr = 0.00                Vertikale",
           " 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE"})
    EXPECT_NE(values.find(row), std::string::npos) << row;
}

// Value mode 1 cuts each formula down to its leading factor. A column minimum without a lower
// limit loses its second line.
TEST_F(EC2Print, ValuesOfTheSwitchOneAndAColumnWithoutLowerLimit) {
  NadEC2Block* b = Get_NAD_EC2_Block();
  // Seven formula switches move to mode 1 together. The k4 row keeps its formula, so k2Mode alone
  // drives the k2 row.
  b->k2Mode = b->vMinMode = b->nuVMode = b->nu1Mode = b->asMinColumnMode = b->nuLMode = b->nu1LMode = 1;
  // The lightweight minimum shear row has its own switch, which is set apart from the others.
  b->vLMinMode = 1;
  // 0.035 differs from the default 0.0525, so the printed value shows that mode 1 prints the field
  // as it stands. It prints with three decimals, as "0.035".
  b->vMin = 0.035;
  // A lower limit of 0 counts as no lower limit. The column row then keeps only its value line.
  b->asMinColumnLower = 0;
  // Every check below searches this one print-out. Some rows are whole lines, others are prefixes
  // that stop inside the explanation.
  const std::string text = Printed(Print_NAD_EC2_1_1_Parameters);
  // The k2 row in mode 1 keeps its explanation on the same line but prints no formula tail. The k4
  // prefix still ends in the start of its formula.
  for (const std::string row : {
           "              k\xCE\\" "2\xCEr = 1.25                                 Umlagerungsverh\x84ltnisses\n",
           "              k\xCE\\" "4\xCEr = 1.25 (0.6+0.0014/",  // k4 keeps its own switch
           "              \xC7\xCE\\min\xCEr = 0.035                  \n",
           " 6.2.2(6)     \xC7\xCE\\V\xCEr = 0.600                    Festigkeitsabminderungsbeiwert f\x81r Querkraft\n",
           " 6.3.2(4)     \xC7\xCE\\T\xCEr = 0.600                    Festigkeitsabminderungsbeiwert f\x81r Torsion\n",
           "              \xC7\xCE\\l,min\xCEr = 0.042                             \n",
           " 11.6.1(2)    \xC7\xCE\\l\xCEr = 0.500 \xC1\xCE\\" "1\xCEr                 Leichtbeton: Festigkeits",
           " 11.6.2(1)    \xC7\xCE\\" "1l\xCEr = 0.500 \xC1\xCE\\" "1\xCEr                Leichtbeton: Beiwert",
           // Without a lower limit the explanation follows on the same line.
           " 9.5.2(2)     A\xCE\\s,min\xCEr = 0.10                 Mindestbewehrung f\x81r St\x81tzen [cm\xFD]\n"})
    EXPECT_NE(text.find(row), std::string::npos) << row;
}

// The torsion rows print even when the shear groups are off. The lightweight torsion line, which
// is a continuation line under 11.6.1(2) in the full table, then stands alone with an empty clause
// column.
TEST_F(EC2Print, TorsionRowsStandWithoutTheShearGroups) {
  // Rule string: groups 11 and 12 and buildings, no shear (10) and no
  // lightweight shear (14).
  std::string rules(NAD_EC2_RULE_GROUPS, '0');
  // Group 30 is set in the string itself. The groups test shows that a string without buildings or
  // bridges only turns 30 on for number 170.
  rules[11] = rules[12] = rules[30] = '1';
  // "#NADS -1" followed by "0 0" and the string makes the groups come from the string alone. The
  // user's choice to show every rule is then ignored.
  Describe_Application(exec, 170, "#NADS -1\n0 0 " + rules + "\n");
  Run_As(170);
  // Nothing but the heading, the two torsion rows and kEnd is expected. Every other row of groups
  // 11, 12 and 30 must therefore stay hidden while 10 and 14 are off.
  EXPECT_EQ(Printed(Print_NAD_EC2_1_1_Parameters),
            kBuildings +
                " 6.3.2(4)     \xC7\xCE\\T\xCEr = 0.600(1 - f\xCE\\" "ck\xCEr/250)       Festigkeitsabminderungsbeiwert f\x81r Torsion\n"
                "              \xC7\xCE\\l\xCEr = 0.500 \xC1\xCE\\" "1\xCEr (1 - f\xCE\\lck\xCEr/250)  "
                "Leichtbeton: Festigkeitsabminderungsbeiwert f\x81r Torsion\n" +
                kEnd);
}

// When handed no print list, each of the four print functions must return without writing
// anything.
TEST_F(EC2Print, NothingWithoutAPrintList) {
  Print_NAD_EC2_All(nullptr);
  Print_NAD_EC2_1_1_Parameters(nullptr);
  Print_NAD_EC2_1_2_Parameters(nullptr);
  Print_NAD_EC2_2_Parameters(nullptr);
  // No expectation is checked, so the test passes only by reaching this line. SUCCEED records
  // that.
  SUCCEED();
}

}  // namespace

}  // namespace nad_ec2_print_test
