// EC0 print-out: the buildings and bridges parts on exact bytes, the parts
// the running application shows, the railway rows whose psi1 is given by the
// loaded tracks, and labels with escapes padded by their bytes.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_ec0_print.h"
#include "nadfixture.h"

namespace {

// Runs Print_NAD_EC0_Parameters through the fixture's Printed helper and compares the text it
// writes byte for byte, either as a prefix, as a suffix or as a slice cut out by Between.
// Describe_Application followed by Run_As registers a description and makes it the running
// application, so it must come before Text for the chosen parts to take effect. Without a
// registered application both the buildings part and the bridges part are printed, buildings
// first. With one, its first rule word decides which parts appear, and the label column widens
// from 33 to 37 bytes.
class EC0Print : public AnnexTest {
 protected:
  // Prints again on every call, so it reflects whatever the test changed in the block or the
  // registry just before.
  std::string Text() { return Printed(Print_NAD_EC0_Parameters); }
  // Returns the text from the first occurrence of from through the end of the first to after it,
  // or an empty string if either is missing; for example Between("abXcdYe", "X", "Y") finds a = 2
  // and b = 5 and returns substr(2, 5 + 1 - 2), that is "XcdY".
  static std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const size_t a = text.find(from);
    const size_t b = a == std::string::npos ? a : text.find(to, a);
    return b == std::string::npos ? std::string() : text.substr(a, b + to.size() - a);
  }
};

// The text padded with blanks to n bytes (a "%-ns" field).
std::string Pad(const std::string& text, size_t n) { return text + std::string(n - text.size(), ' '); }

// The shared heading of the two gamma columns, appended after the padded "Einwirkungsart" label in
// both the 33-byte and 37-byte layouts.
const std::string kGammas = "  \xC0\xCE\\Fsup\xCEr \xC0\xCE\\" "Finf\xCEr\n";

// With no registered application the default annex is printed, and the buildings part comes first
// with its persistent and accidental tables side by side.
TEST_F(EC0Print, BuildingsPartBeginsWithThePersistentFactorsAndTheAccidentalOnTheRight) {
  // The German annex: gamma_G 1.35 / 1.00, gamma_Q 1.50 / 0.
  const std::string text = Text();
  // The exact opening of the print-out, from the page flags to the heading of the accidental table
  // at the right-hand margin.
  const std::string head =
      "#OLI_setFlags 896\n#OLI_reserveSpaceCM 6.000000\n"
      "#SHOWTABLE\n1 1 0\n Lastfaktoren (Hochbau) des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"
      "#OLI_setYPositionCM 1 -0.500000\n#OLI_storeYPosition 4\n#OLI_setMarginsCM 1 0.000000 0.000000\n"
      "#SHOWTABLE\n0 1 1\n \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n"
      "  der st\x84ndigen und vor\x81" "bergehenden Bemessungssituation\n"
      "1 0 -1 -1 2\n 34 40\n " + Pad("Einwirkungsart", 33) + kGammas +
      // " %-33s %5.2lf %5.2lf": 20 blanks after "ständige Lasten".
      " st\x84ndige Lasten" + std::string(20, ' ') + "1.35  1.00\n" +
      " " + Pad("ver\x84nderliche Lasten", 33) + "  1.50  0.00\n" +
      " Fl\x81ssigkeitsdruck/Maschinenlasten  1.35  0.00\n" +  // the name fills the column
      " " + Pad("Zwang", 33) + "  1.00  0.00\n" + " " + Pad("Vorspannung", 33) + "  1.00  1.00\n" +
      "#END_OF_TEXT\n"
      "#OLI_restoreYPosition 4\n#OLI_setMarginsCM 65537 9.500000 0.000000\n"
      "#SHOWTABLE\n0 1 1\n \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n"
      "  der au\xE1" "ergew\x94hnlichen Bemessungssituation\n";
  // Comparing a prefix of the same length makes any earlier change in the output fail here.
  EXPECT_EQ(text.substr(0, head.size()), head);
  // The accidental table lists the accidental action, the seismic one the
  // earthquake instead.
  EXPECT_NE(text.find(" " + Pad("au\xE1" "ergew\x94hnliche Einwirkungen", 33) + "  1.00  1.00\n#END_OF_TEXT\n"
                      "#OLI_setYPositionCM 4 0.000000\n#OLI_setMarginsCM 1 0.000000 0.000000\n"
                      "#OLI_reserveSpaceCM 5.000000\n#OLI_storeYPosition 4\n"),
            std::string::npos);
  // The seismic table ends with "Erdbeben" after "Vorspannung", where the accidental table found
  // just before ends with the accidental action instead.
  EXPECT_NE(text.find(" " + Pad("Vorspannung", 33) + "  1.00  1.00\n " + Pad("Erdbeben", 33) +
                      "  1.00  1.00\n#END_OF_TEXT\n"),
            std::string::npos);
  // Starting the slice at "reserveSpaceCM 8" skips the earlier block that reserves 5 cm and picks
  // out the combination coefficients table together with its note.
  EXPECT_EQ(Between(text, "#OLI_setYPositionCM 4 0.000000\n#OLI_setMarginsCM 1 0.000000 0.000000\n#OLI_reserveSpaceCM 8",
                    "#OLI_resetMaxMargin\n"),
            "#OLI_setYPositionCM 4 0.000000\n#OLI_setMarginsCM 1 0.000000 0.000000\n#OLI_reserveSpaceCM 8.000000\n"
            "#SHOWTABLE\n0 1 1\n \xCEHKombinationsbeiwerte\n"
            " Die Werte in der \xB8\xCE\\2E\xCEr-Spalte sind die \xB8\xCE\\2\xCEr-Werte f\x81r die Erdbebenbemessungssituation\n"
            "1 0 -1 -1 4\n 30 41 47 53\n"
            " " + Pad("Einwirkung", 30) + " " + Pad("Kategorie", 10) +
                "  \xB8\xCE\\0\xCEr    \xB8\xCE\\1\xCEr    \xB8\xCE\\2\xCEr    \xB8\xCE\\2E\xCEr \n" +
            // " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf"
            " " + Pad("Wohn-, B\x81ror\x84ume", 30) + "   A, B     0.70  0.50  0.30  0.30\n" +
            " " + Pad("Versammlungs-, Verkaufsr\x84ume", 30) + "   C, D     0.70  0.70  0.60  0.60\n" +
            " " + Pad("Lagerr\x84ume", 30) + "     E      1.00  0.90  0.80  0.80\n" +
            " " + Pad("Fahrzeuge bis 30 kN", 30) + "     F      0.70  0.70  0.60  0.60\n" +
            " " + Pad("Fahrzeuge bis 160 kN", 30) + "     G      0.70  0.50  0.30  0.30\n" +
            " " + Pad("D\x84" "cher", 30) + "     H      0.00  0.00  0.00  0.00\n" +
            " " + Pad("Schnee/Eis bis 1000 m \x81.NN", 30) + "            0.50  0.20  0.00  0.50\n" +
            " " + Pad("Schnee/Eis \x81" "ber 1000 m \x81.NN", 30) + "            0.70  0.50  0.20  0.50\n" +
            " " + Pad("Wind", 30) + "            0.60  0.20  0.00  0.00\n" +
            " " + Pad("Temperatur", 30) + "            0.60  0.50  0.00  0.00\n" +
            " " + Pad("Baugrundsetzungen", 30) + "            1.00  1.00  1.00  1.00\n" +
            " " + Pad("sonstige Einwirkungen", 30) + "            0.80  0.70  0.50  0.50\n" +
            "#END_OF_TEXT\n"
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
            " \xCEHAnmerkung:\xCEr Fl\x81ssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n"
            "            sind nicht Teil der EN 1990 (Eurocode).\n"
            "#END_OF_TEXT\n#OLI_resetMaxMargin\n");
  // Without a registered application the bridges part has no heading of
  // its own.
  EXPECT_EQ(text.find("Nationale Anh"), std::string::npos);
  // The bridges part follows right after the buildings part's closing resetMaxMargin and opens
  // with the same flags and reserved space.
  EXPECT_NE(text.find("#OLI_resetMaxMargin\n#OLI_setFlags 896\n#OLI_reserveSpaceCM 6.000000\n#SHOWTABLE\n1 1 0\n"
                      " Lastfaktoren (Br\x81" "ckenbau) des nationalen Anhangs\n"),
            std::string::npos);
}

// The rule word "01" hides part 0 and shows part 1, so only the bridges are printed.
TEST_F(EC0Print, BridgesPartOfARegisteredApplication) {
  Describe_Application(exec, 170, "#NADS -1\n01\n");  // the bridges only
  Run_As(170);
  const std::string text = Text();
  // Because an application is registered, a general heading precedes the part, and the labels are
  // padded to 37 bytes with the columns at 38 and 44.
  const std::string head =
      "#OLI_setFlags 896\n#OLI_reserveSpaceCM 6.000000\n"
      "#SHOWTABLE\n1 0 0\n Nationale Anh\x84nge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n"
      "#SHOWTABLE\n1 1 0\n Lastfaktoren (Br\x81" "ckenbau) des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"
      "#OLI_setYPositionCM 1 -0.500000\n#OLI_storeYPosition 4\n#OLI_setMarginsCM 1 0.000000 0.000000\n"
      "#SHOWTABLE\n0 1 1\n \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n"
      "  der st\x84ndigen und vor\x81" "bergehenden Bemessungssituation\n"
      "1 0 -1 -1 2\n 38 44\n " + Pad("Einwirkungsart", 37) + kGammas + " " + Pad("st\x84ndige Lasten", 37) +
      "  1.35  1.00\n";
  // Only the beginning is fixed here; the rows that follow are checked by counting below.
  EXPECT_EQ(text.substr(0, head.size()), head);
  // Twelve rows per situation: "Bauausführung" and the accidental and
  // seismic actions are left out.
  const std::string persistent = Between(text, "1 0 -1 -1 2\n 38 44\n", "#END_OF_TEXT\n");
  // The slice holds its 2 opening lines, 1 heading row, 12 value rows and the closing
  // "#END_OF_TEXT" line, 16 lines in all.
  EXPECT_EQ(std::count(persistent.begin(), persistent.end(), '\n'), 2 + 1 + 12 + 1);
  // "Temperatur" is the last row, directly before the table ends.
  EXPECT_NE(persistent.find(" " + Pad("Temperatur", 37) + "  1.50  0.00\n#END"), std::string::npos);
  // The bridges part places its right-hand tables at 9.0 cm, where the buildings part uses 9.5 cm.
  EXPECT_NE(text.find("#OLI_setMarginsCM 65537 9.000000 0.000000\n"), std::string::npos);
}

// Railway rows whose psi1 depends on the number of loaded tracks print "a" in that column,
// explained by the note under the table.
TEST_F(EC0Print, RailwayRowsOfTheTrackFactorAndLabelsWithEscapes) {
  // Although a value is stored in a marker cell, the LM 71 row below still prints "a" in its
  // place.
  Get_NAD_EC0_Block()->railPsi[0][1] = 0.3;  // a stored marker is never printed
  const std::string text = Text();
  // The slice runs from the railway table up to the first "gr11", which closes it just after the
  // aerodynamic row; a label that runs on to a second line prints that line without numbers.
  EXPECT_EQ(Between(text, "#OLI_restoreYPosition 4\n#OLI_setMarginsCM 65537 9.000000 0.000000\n#OLI_reserveSpaceCM 12",
                    "gr11"),
            "#OLI_restoreYPosition 4\n#OLI_setMarginsCM 65537 9.000000 0.000000\n#OLI_reserveSpaceCM 12.000000\n"
            "#SHOWTABLE\n0 1 0\n \xCEHKombinationsbeiwerte Eisenbahnbr\x81" "cken\n1 0 -1 -1 3\n 35 41 47\n"
            " " + Pad("Einwirkung", 34) + "   \xB8\xCE\\0\xCEr    \xB8\xCE\\1\xCEr    \xB8\xCE\\2\xCEr \n" +
            // " %-34s %5.2lf   a   %5.2lf" and " %-34s %5.2lf %5.2lf %5.2lf"
            " " + Pad("LM 71", 34) + "  0.80   a    0.00\n" + " " + Pad("SW/0", 34) + "  0.80   a    0.00\n" +
            " " + Pad("SW/2", 34) + "  0.00  1.00  0.00\n" + " " + Pad("Unbeladener Zug", 34) + "  1.00  0.00  0.00\n" +
            " " + Pad("HSLM", 34) + "  1.00  1.00  0.00\n" + " " + Pad("Seitensto\x84", 34) + "  1.00  0.80  0.00\n" +
            " " + Pad("Lasten auf Dienstwege", 34) + "  0.80  0.50  0.00\n" + " " + Pad("Betriebslastenzug", 34) +
            "  1.00  1.00  0.00\n" + " " + Pad("Horizontaler Erddruck infolge", 34) + "  0.80   a    0.00\n" + " " +
            Pad("\x9A" "berschreitung der Verkehrslasten", 34) + "\n" + " " + Pad("Aerodynamische Einwirkungen", 34) +
            "  0.80  0.50  0.00\n" +
            " gr11");
  // Labels with subscripts are padded by their bytes: the numbers of F_wk
  // (10 bytes in 38) start four columns right of the plain rows.
  const std::string tail =
      " " + Pad("Allgemeine Lasten aus", 34) + "  0.80  0.50  0.00\n" + " " +
      Pad("Instandhaltung f\x81r Dienstgehwege", 34) + "\n" +  // " %-38s" and " %-40s" with escapes
      " " + Pad("F\xCE\\wk\xCEr   ", 38) + "  0.75  0.50  0.00\n" + " " + Pad("F\xCE\\W\xCE/**   \xCEr", 40) +
      "  1.00  0.00  0.00\n" + " " + Pad("T\xCE\\k\xCEr   ", 38) + "  0.60  0.60  0.50\n" + " " +
      Pad("Q\xCE\\Sn,k\xCEr (Bauausf\x81hrung)   ", 38) + "  0.80  0.00  0.00\n" + " " + Pad("Q\xCE\\" "c\xCEr   ", 38) +
      "  1.00  0.00  1.00\n"
      "#END_OF_TEXT\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
      " \xCEHa \xCEr 0.80 wenn nur 1 Gleis belastet wird\n"
      "    0.70 wenn 2 Gleise gleichzeitg belastet werden\n"
      "    0.60 wenn 3 oder mehrere Gleise gleichzeitig\n"
      "    belastet werden\n#END_OF_TEXT\n"
      "#OLI_setMarginsCM 1 0.000000 0.000000\n#OLI_resetMaxMargin\n";
  // Asserting first keeps substr from being called with a position past the end when the text is
  // shorter than the expected tail.
  ASSERT_GT(text.size(), tail.size());
  // Labels with escapes are padded to 38 or 40 bytes, so their numbers move right of the plain
  // rows because padding counts bytes rather than visible characters.
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  // The footbridge labels are padded to 37 bytes, escapes included.
  EXPECT_NE(text.find(" " + Pad("gr1\xCE\\ \xCEr", 37) + "  0.40  0.40  0.00\n"), std::string::npos);
}

// The rule word "00" hides both parts.
TEST_F(EC0Print, NothingWhenTheApplicationShowsNeitherPart) {
  Describe_Application(exec, 170, "#NADS -1\n00\n");
  Run_As(170);
  // Printing yields no text at all, not even the general heading.
  EXPECT_EQ(Text(), "");
  // The printer returns 0 both for a null stream and for a real one when nothing is printed.
  EXPECT_EQ(Print_NAD_EC0_Parameters(nullptr), 0);
  MemFile out;
  EXPECT_EQ(Print_NAD_EC0_Parameters(out.get()), 0);
}

}  // namespace
