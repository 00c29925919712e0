// A proof whose data file names a national annex that is not installed:
// "Deutschland" stands in for it, as before, but the print list says so
// where the checking engineer reads it (the title, the data check with
// its reason, where the annex was looked for and what helps, and the
// final result), and the proof does not end "Nachweis erbracht": it was
// not made to the annex asked for.  An annex found, and "Deutschland"
// asked for, are proved as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/hostmsg.h"
#include "nad/nad_active.h"
#include "nad/nadtext.h"
#include "proof_fixture.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace annex_not_installed_test {

namespace {

void Ignore(const char*) {}
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string kTakenMark = "  " + kPurpleOn + "\xCEH!!" + kColourOff;
const std::string kSummaryHead = Purple_Line("Nachgewiesen abweichend von der Eingabe (s. Datencheck):");

class AnnexNotInstalled : public ProofTest {
 protected:
  void SetUp() override {
    ProofTest::SetUp();
    Set_Host_Message_Sink(Ignore);  // the line on standard error is the annex tests'
  }
  void TearDown() override {
    Restart_Active_NAD();
    Set_Host_Message_Sink(nullptr);
    ProofTest::TearDown();
  }
  // The data file names the annex; user annex 1 is "Meine" (γM5 1.10)
  // where it is installed.  The joint's factors follow the annex
  // ("genormt").
  void Name_Annex(const char* name, bool installed) {
    std::filesystem::create_directories(dram.File("NADS"));
    if (installed) Write_File_Bytes(dram.File("NADS/1.NAD"), Meine_Annex_With_Joint_Factor_1_10());
    Activate_NAD_by_Name(name);
    joint_.factors.fromCode = 1;
  }
  // A T joint, chord RHS 200 × 200 × 8 unloaded, brace RHS 100 × 100 × 6
  // at 90°, S355, the joint checked alone: N1 = -160 kN.
  void T_Joint() {
    Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
    Brace(0, Computed(Box(100, 100, 6, GRADE_S355)), 90);
    Loads(0, 0, -160e3);
  }

  TempDir dram;
  ScopedEnv dramEnv{"DRAM", dram.path().c_str()};
};

}  // namespace

// Chord face failure (EN 1993-1-8 Table 7.11, β = 100/200 = 0.5 ≤ 0.85),
// the chord unloaded (k_n = 1), f_y0·t0² = 355·8² = 22720 N/mm:
//   N1,Rd = 22720/((1 − 0.5)·sin 90°)·(2·0.5/sin 90° + 4·(1 − 0.5)^½)/γM5
//         = 45440·(1 + 2.8284271)/γM5 = 173963.73 N/γM5;
//   γM5 = 1.10 ("Meine"): 158148.84 N = 158.15 kN,
//     U = 160000/158148.84 = 1.011705 (1.012 > 1);
//   γM5 = 1.00 ("Deutschland"): 173.96 kN, U = 160000/173963.73 = 0.919732.
// "Meine" not installed was proved with Germany's 1.00 and ended
// "Nachweis erbracht" under the title "NA: Deutschland", without a word of
// the annex the file named.
TEST_F(AnnexNotInstalled, AProofWithGermanyInPlaceOfTheAnnexAskedForSaysSoAndIsNotProvided) {
  const std::string folder = dram.path() + "/NADS/";
  const std::string title = "Nachweis eines geschwei\xE1ten Hohlprofilknotens  \xCESEC 3-1-8 (12.10), NA: ";
  const std::string verdict = kRedOn + "\xCEHNachweis nach NA \xAEMeine\xAF nicht gef\x81hrt (nicht gefunden; "
                                       "gerechnet mit NA \xAE" "Deutschland\xAF) !!" + kColourOff;
  const struct {
    const char* what;
    const char* asked;
    bool installed;
    double U;
    std::string NRd, shown, title;
    bool replaced, passed;
  } cases[] = {
      {"the annex installed", "Meine", true, 1.011705, "158.15", "1.012", title + "Meine (benutzerdefiniert)\n", false,
       false},
      {"Germany asked for", "Deutschland", false, 0.919732, "173.96", "0.920", title + "Deutschland\n", false, true},
      {"the annex not installed", "Meine", false, 0.919732, "173.96", "0.920",
       title + "Deutschland (Eingabe \xAEMeine\xAF, nicht gefunden)\n", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dram.File("NADS"));
    T_Joint();
    Name_Annex(c.asked, c.installed);
    const std::string p = Proof();
    EXPECT_NEAR(joint_.maxUtilisation, c.U, 1e-6);
    EXPECT_TRUE(Has(p, "/ \xC0" + Sub("M5") + " = " + c.NRd + " kN\n")) << p;
    EXPECT_TRUE(Has_Lines(p, c.title)) << p;
    const std::string relation = c.U > 1 ? " " + kRedGreater + " 1  " + kNotOk : c.passed ? "  <  1  " + kOk : "  <  1";
    EXPECT_TRUE(Has_Lines(p, "\xCEHMaximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = " + c.shown + relation +
                                 "\n"))
        << p;
    EXPECT_EQ(Has(p, "Nachweis erbracht"), c.passed) << p;
    EXPECT_EQ(Has(p, "Tragf\x84higkeit nicht gew\x84hrleistet"), c.U > 1) << p;
    EXPECT_EQ(Has_Lines(p, "nationaler Anhang \xAEMeine\xAF  \x88  \xAE" "Deutschland\xAF" + kTakenMark + "\n" +
                               "Grund: \xAEMeine\xAF ist nicht installiert (weder eingebaut noch im Ordner " + folder +
                               ")\n"
                               "Abhilfe: die Datei des Anwendungsdokuments unter der ersten freien Nummer (1.NAD, "
                               "2.NAD, ...) in den Ordner " +
                               folder + " legen oder im Fenster ein anderes Anwendungsdokument w\x84hlen\n"),
              c.replaced)
        << p;
    EXPECT_EQ(Has_Lines(p, "\xCE" "B" + verdict + "\n" + kSummaryHead +
                               Purple_Line("  mit dem nationalen Anhang \xAE" "Deutschland\xAF (Eingabe \xAEMeine\xAF, "
                                           "nicht gefunden)")),
              c.replaced)
        << p;
    EXPECT_EQ(Has(p, "Eingabe \xAE"), c.replaced) << p;
    EXPECT_EQ(Judge_Final_Result(&joint_).passed, c.passed);
    Restart_Active_NAD();
  }
}

}  // namespace annex_not_installed_test
