// The echo of the joint's input at the head of the proof, the hints on what
// the proof leaves out, and the brace descriptions that the echo and the
// exchange of K-joint braces print.
#include "stahl_ec3/hohlprofil/proof_echo.h"

#include <gtest/gtest.h>

#include <string>

#include "itools/oligraphic.h"
#include "joint_lines.h"
#include "jovlib/modctx.h"
#include "jovlib/oliheading.h"
#include "stahl_ec3/hohlprofil/k_joint_swap.h"
#include "stahl_ec3/profil_print.h"
#include "stahl_ec3/weld.h"

namespace {

class ProofEcho : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Restart_OLI_Headings();
    Restart_OLI_Graphic();
  }
  void TearDown() override {
    Restart_OLI_Headings();
    Restart_OLI_Graphic();
    JointTest::TearDown();
  }

  // A joint with every check on and the weld throats checked.
  JointRecord Checked(int type, int braces) {
    JointRecord j = Joint(type, MEMBER_CHS, braces, MEMBER_CHS);
    j.checkJoint = j.checkWelds = j.checkSections = j.checkWeldThickness = 1;
    j.geometry.chord = Computed(Tube(168.3, 10));
    for (int i = 0; i < braces; ++i) {
      j.geometry.braces[i].profile = Computed(Tube(88.9, 5));
      j.geometry.braces[i].angle = 45;
      j.geometry.braces[i].weld.kind = WELD_FILLET;
      j.geometry.braces[i].weld.throat = 4;
      j.geometry.braces[i].weld.openingAngle = 90;
    }
    j.print.graphic = 0;
    j.print.designValues = 1;
    return j;
  }

  static std::string Hints(const JointRecord& j) {
    return Printed([&](OLIFile* f) { Print_Joint_Hints(&j, f); });
  }
  static std::string Echo(JointRecord& j) {
    return Printed([&](OLIFile* f) { Print_Joint_Input_Echo(&j, f, nullptr, nullptr); });
  }
};

// The paragraph of hint lines after the 0.3 cm space, with room for the
// space, the heading and its first line (3 lines of 0.38 cm) kept before
// it: the heading never stands alone at the foot of a page.
std::string Hint_Block(const std::string& lines) {
  std::string p = Lines_Of(lines);
  return "#OLI_reserveSpaceCM 1.140000\n" +
         p.replace(p.find("0x0\n4\n-1\n"), 9, "0x10\n4\n2 0.3\n-1\n");
}

}  // namespace

TEST_F(ProofEcho, AFullyCheckedTJointHasOneHint) {
  EXPECT_EQ(Hints(Checked(JOINT_TY, 1)),
            Hint_Block("\xCE_Hinweis\nGleichgewicht wird nicht kontrolliert.\n"));
}

// A component without its position text (a name not there at all) proves
// with a head that names no position: the hints say so, last, as advice.
TEST_F(ProofEcho, AMissingPositionTextIsAHint) {
  Module_File_Context.position_text_missing = true;
  const std::string printed = Hints(Checked(JOINT_TY, 1));
  Module_File_Context.position_text_missing = false;
  EXPECT_EQ(printed, Hint_Block("\xCE_Hinweise\nGleichgewicht wird nicht kontrolliert.\n"
                                "Kein Positionstext vorhanden: Positionsnummer und Titel fehlen  " +
                                kPurpleOn + "\xCEH!!" + kColourOff + "\n"));
}

TEST_F(ProofEcho, AKJointHasHintsOnItsPinnedBraces) {
  EXPECT_EQ(Hints(Checked(JOINT_KN, 2)),
            Hint_Block("\xCE_Hinweise\nGleichgewicht wird nicht kontrolliert.\n"
                       "Die Streben sind gelenkig an den Gurt angeschlossen (keine Biegemomente).\n"));
}

TEST_F(ProofEcho, EveryHintStandsInItsOrder) {
  // A plane KT joint with an overlap, eccentricity moments left out and
  // nothing checked.
  JointRecord j = Checked(JOINT_KT, 3);
  j.noEccentricityMoment = 1;
  j.checkJoint = j.checkWelds = j.checkSections = 0;
  const std::string printed = Hints(j);
  EXPECT_TRUE(Has_Lines(printed,
                        "\xCE_Hinweise\nGleichgewicht wird nicht kontrolliert.\n"
                        "Die Streben sind gelenkig an den Gurt angeschlossen (keine Biegemomente).\n"
                        "Die Exzentrizit\x84tsmomente werden nicht ber\x81" "cksichtigt  " +
                            kPurpleOn + "\xCEH!!" + kColourOff +
                            "\n"
                            "Voraussetzung: Strebenachse 3 geht durch den Schnittpunkt der "
                            "Strebenachsen 1 und 2.\n"
                            "Der Hohlprofilknoten wird nicht nachgewiesen  " +
                            kFailed +
                            "\n"
                            "Die Schwei\xE1n\x84hte werden nicht nachgewiesen " +
                            kFailed +
                            "\n"
                            "Die Querschnitte werden nicht nachgewiesen " +
                            kFailed + "\n"))
      << printed;

  // An overlapping K joint with the joint checked but not its ranges, and
  // welds without the throat check.
  j = Checked(JOINT_KN, 2);
  j.geometry.gap = -20;
  j.validityNotChecked = 1;
  j.checkWeldThickness = 0;
  EXPECT_TRUE(Has_Lines(Hints(j),
                        "Die Streben sind gelenkig an den Gurt angeschlossen (keine Biegemomente).\n" +
                            Advice_Line("Der G\x81ltigkeitsbereich der Tragf\x84higkeitstabellen "
                                        "wird nicht \x81" "berpr\x81" "ft, ggf. sind weitere "
                                        "Versagensformen zu untersuchen") +
                            "Die Verbindung zwischen Streben und Gurtstab wird nicht auf "
                            "Abscherung gepr\x81" "ft.\n"
                            "Nachweis der Schwei\xE1n\x84hte: Die Nahtdicke wird nicht "
                            "\x81" "berpr\x81" "ft.\n"));

  // A spatial T joint whose first combination carries brace moments.
  j = Checked(JOINT_TY, 1);
  j.geometry.spatial = 1;
  j.loads[0].Mop1 = 1e6;
  EXPECT_TRUE(Has_Lines(Hints(j),
                        "Gleichgewicht wird nicht kontrolliert.\n"
                        "Bei r\x84umlichen Knoten werden keine Biegemomente durch die Streben "
                        "\x81" "bertragen.\n"));
}

TEST_F(ProofEcho, AnOverlappingKJointNamesTheOverlappingAndTheOverlappedBrace) {
  JointRecord j = Checked(JOINT_KN, 2);
  j.geometry.gap = -20;
  j.geometry.overlappedBrace = 0;
  j.geometry.hiddenToeWelded = 1;
  const std::string echo = Echo(j);
  EXPECT_TRUE(Has_Lines(echo,
                        "K-/N-Knoten mit \x9A" "berlappung g = -20.00 mm, Strebe 2 \x81" "berlappt "
                        "Strebe 1\n"
                        "  verborgener Rand der \x81" "berlappten Strebe 1 verschwei\xE1t (\xC5\xCE\\"
                        "ov,limit\xCEr = 80%)\n"
                        "Gurt:  "))
      << echo;
  j.geometry.overlappedBrace = 1;
  j.geometry.hiddenToeWelded = 0;
  EXPECT_TRUE(Has_Lines(Echo(j),
                        "K-/N-Knoten mit \x9A" "berlappung g = -20.00 mm, Strebe 1 \x81" "berlappt "
                        "Strebe 2\n"
                        "  verborgener Rand der \x81" "berlappten Strebe 2 nicht verschwei\xE1t (\xC5"
                        "\xCE\\ov,limit\xCEr = 60%)\n"));
  // With a gap.
  j.geometry.gap = 20;
  EXPECT_TRUE(Has_Lines(Echo(j), "K-/N-Knoten mit Spalt g = 20.00 mm\nGurt:  "));
  // The echo draws the line between gap and overlap where the checks do:
  // a small overlap is still told, touching braces are a gap of zero.
  j.geometry.gap = -0.005;
  EXPECT_TRUE(Has_Lines(Echo(j), "K-/N-Knoten mit \x9A" "berlappung g = -0.01 mm, Strebe 1 \x81"
                                 "berlappt Strebe 2\n"));
  j.geometry.gap = 0.0;
  EXPECT_TRUE(Has_Lines(Echo(j), "K-/N-Knoten mit Spalt g = 0.00 mm\nGurt:  "));
}

TEST_F(ProofEcho, TheEchoListsTheChecksAskedFor) {
  JointRecord j = Checked(JOINT_KN, 2);
  j.useCidect = 1;
  j.weldMethod = 1;
  j.sectionMethod = 2;
  EXPECT_TRUE(Has_Lines(Echo(j),
                        "\xCEHNachweise\n"
                        "Nachweis des Hohlprofilknotens (Gurtstab und Streben) n. CIDECT-Handbuch\n"
                        "Nachweis der Schwei\xE1n\x84hte mit dem vereinfachten Verfahren\n"
                        "plastischer Spannungsnachweis der Anschlussprofile\n"));
  j = Checked(JOINT_TY, 1);
  EXPECT_TRUE(Has_Lines(Echo(j),
                        "\xCEHNachweise\n"
                        "Nachweis des Hohlprofilknotens (Gurtstab und Strebe)\n"
                        "Nachweis der Schwei\xE1n\x84hte mit dem richtungsbezogenen Verfahren\n"
                        "elastischer Spannungsnachweis der Anschlussprofile\n"));
  // A spatial joint with the user's reduction.
  j.geometry.spatial = 1;
  j.geometry.spatialAngle = 90;
  j.geometry.userReduction = 1;
  j.geometry.reductionFactor = 0.85;
  EXPECT_TRUE(Has_Lines(Echo(j), "r\x84umlicher Anschluss mit \xDA = 90.00\xF8, "
                                 "Traglast-Abminderungsfaktor \xC6 = 0.850\n"));
}

TEST_F(ProofEcho, TheEchoHeadingRaisesTheLevelAndTheGraphicAloneHasNone) {
  JointRecord j = Checked(JOINT_TY, 1);
  int level_after = 0, result = -1;
  const std::string echo = Printed([&](OLIFile* f) { result = Print_Joint_Input_Echo(&j, f, &level_after, nullptr); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(level_after, 2);
  EXPECT_NE(echo.find("Eingabeprotokoll"), std::string::npos);
  EXPECT_TRUE(Has_Lines(echo, "\xCEHGeometrie\nT-/Y-Knoten\nGurt:  "));

  // The graphic without the echo: the drawing alone.
  j.print.designValues = 0;
  j.print.graphic = 1;
  Test_Proof_Run.work = j;
  level_after = 0;
  const std::string drawing = Printed([&](OLIFile* f) {
    result = Print_Joint_Input_Echo(&Test_Proof_Run.work, f, &level_after, nullptr);
  });
  Test_Proof_Run.work = JointRecord{};
  EXPECT_EQ(result, 0);
  EXPECT_EQ(level_after, 0);
  EXPECT_NE(drawing.find("#SHOWGRAFIC"), std::string::npos);
  EXPECT_EQ(drawing.find("Eingabeprotokoll"), std::string::npos);
  EXPECT_EQ(drawing.find("Geometrie"), std::string::npos);
}

TEST_F(ProofEcho, ABraceDescriptionNamesItsPositionProfileStiffenersAndWeld) {
  JointRecord j = Checked(JOINT_TY, 1);
  MemberRecord& b = j.geometry.braces[0];
  const std::string printed =
      Printed([&](OLIFile* f) { Print_Brace_Description(&j.geometry, 0, f, 1, 0, 0, 0); });
  const std::string expected = Printed([&](OLIFile* f) {
    Write_OLI_Text(f, "Strebe 1:  Anschlusswinkel \xB0 = 45.00\xF8,  ");
    Print_Profile(&b.profile, f, 1, 0, 0);
    Write_OLI_Text(f, "Schwei\xE1naht:  ");
    Print_Weld_Description_Filtered(&b.weld, 0, 0, 0, f, 0, WELD_PRINT_NO_SIDES);
  });
  EXPECT_EQ(printed, expected);
  // Uniform welds: no weld line.
  EXPECT_EQ(Printed([&](OLIFile* f) { Print_Brace_Description(&j.geometry, 0, f, 1, 0, 0, 1); })
                .find("Schwei\xE1naht"),
            std::string::npos);

  // A transverse plate on an I-section chord with a web stiffener.
  j.geometry.chordKind = MEMBER_IH;
  j.geometry.plateOrientation = 1;
  b.profile = Parametric(PROFILE_FLAT);
  b.profile.h = 120, b.profile.t_w = 10;
  b.stiffeners = 1, b.stiffenerThickness = 8, b.stiffenerWeld = 4;
  const std::string plate =
      Printed([&](OLIFile* f) { Print_Brace_Description(&j.geometry, 0, f, 1, 0, 0, 1); });
  EXPECT_NE(plate.find("Strebe 1:  Anschlusswinkel \xB0 = 45.00\xF8,  quer angeschwei\xE1tes Blech,  "),
            std::string::npos);
  // The stiffeners one step indented, as the plate's dimensions.
  const size_t stiffeners = plate.find(" Stegsteifen: Dicke 8.0 mm, Schwei\xE1naht 4.0 mm\n");
  ASSERT_NE(stiffeners, std::string::npos) << plate;
  EXPECT_LT(plate.find("\n0x20\n4\n2 0.3 2 0\n-1\n"), stiffeners);
}

// The exchange of K-joint braces describes the braces in the order they
// now stand, each under the number it was entered with.
TEST_F(ProofEcho, TheExchangedKJointBracesAreDescribedInDetailedOutput) {
  JointRecord j = Checked(JOINT_KN, 2);
  j.geometry.braces[1].profile = Computed(Box(100, 100, 5));
  j.results[0].value[RESULT_N_ED] = 50e3;
  j.results[0].value[RESULT_N_ED + 1] = -50e3;
  const std::string printed = Printed([&](OLIFile* f) {
    Transform_K_Joint_Braces(&j.geometry, &j.results[0], 1, 1, 0, f, 2);
  });
  const size_t first = printed.find("Strebe 2:  ");
  const size_t second = printed.find("Strebe 1:  ");
  const size_t forces = printed.find("Bemessungsgr\x94\xE1");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_LT(second, forces);
  // Position 1 now holds brace 2, the RHS, and says so.
  EXPECT_NE(printed.substr(first, second - first).find("Rechteck"), std::string::npos)
      << printed.substr(first, second - first);
  EXPECT_EQ(printed.substr(second, forces - second).find("Rechteck"), std::string::npos)
      << printed.substr(second, forces - second);
}

// A frame corner without its stiffening plate is checked with a butt weld,
// whichever weld was entered (the reader makes the corner's weld, and with
// one weld for all the common weld, a butt weld): the echo says why under
// the weld it prints, with one weld for all and with the corner's own.
// With the stiffening plate the weld is as entered and nothing is said.
TEST_F(ProofEcho, AnUnstiffenedFrameCornerSaysWhyItsWeldIsAButtWeld) {
  JointRecord j = Checked(JOINT_TY, 1);
  JointGeometryRecord& g = j.geometry;
  g.jointType = JOINT_RE;
  g.braceCount = 0;
  g.chordKind = MEMBER_RHS;
  g.chord = Computed(Box(200, 200, 10));
  g.chordAngle = 90;
  g.chordPlate = 0;
  WeldRecord butt{};
  Init_Weld_Record(&butt);
  butt.kind = WELD_BUTT;
  butt.throat = 8;
  j.uniformWelds = 1;
  j.weld = butt;
  const std::string reason = "nicht ausgesteifter Rahmeneckknoten: die Naht wird als Stumpfnaht nachgewiesen\n";
  const std::string weld = "Stumpfnaht (nicht durchgeschwei\xE1t), Nahtdicke a = 8.0 mm\n";
  std::string echo = Echo(j);
  EXPECT_TRUE(Has_Lines(echo, "\xCEHSchwei\xE1n\x84hte\n" + weld + reason)) << echo;

  j.uniformWelds = 0;
  g.chordWeld = butt;
  echo = Echo(j);
  EXPECT_TRUE(Has_Lines(echo, "Schwei\xE1naht:  " + weld + reason)) << echo;

  g.chordPlate = 1;
  g.chordPlateData.t = 10;
  g.chordWeld.kind = WELD_FILLET;
  echo = Echo(j);
  EXPECT_EQ(echo.find("Rahmeneckknoten: die Naht"), std::string::npos) << echo;
}
