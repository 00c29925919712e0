// The annexes of the module program: an unknown one replaced by the German
// one with a line, a user annex whose factors the echo and the checks
// share, one cut short or a built-in one missing from the program folder
// proving nothing; the annex editor, which saves on OK and leaves the annex
// on cancel, takes its name argument in UTF-8 and makes an annex of one's
// own from the German one, which the window's selection sheet offers and
// the next proof uses; and an annex named in UTF-8 as an editor saves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "itools/strops.h"
#include "module_program_fixture.h"
#include "nad/nad_file.h"
#include "nad/nadtext.h"
#include "testutil.h"

TEST_F(ModuleProgram, AnUnknownAnnexIsReplacedByTheGermanOneWithALine) {
  std::string text = Read_File_Bytes(HP_SOURCE_DIR "/examples/KHPT_01.INP");
  text.replace(text.find("Deutschland"), 11, "Atlantis");
  Write_File_Bytes(File("KHPT_01.INP"), text);
  const ProgramRun run = Prove("KHPT", 100);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Das mit dem Programm verknüpfte NAD «Atlantis» kann nicht gefunden werden (weder eingebaut "
                     "noch im Ordner " +
                         dram.path() + "/NADS/); es wird auf das NAD «Deutschland» umgeschaltet.\n");
  EXPECT_TRUE(Has_Line("KHPT_01.OLI", " Nachweis eines geschweißten Hohlprofilknotens  ╬SEC 3-1-8 (12.10), "
                                      "NA: Deutschland (Eingabe «Atlantis», nicht gefunden)"_cp));
  // The example holds with "Deutschland"; proved so in place of the annex
  // asked for, it is not said to hold.
  EXPECT_TRUE(Has_Line("KHPT_01.OLI", " ╬B╬{C 1 230 0 0}╬HNachweis nach NA «Atlantis» nicht geführt (nicht gefunden; "
                                      "gerechnet mit NA «Deutschland») !!╬{C 768}"_cp));
  EXPECT_FALSE(Has_Line("KHPT_01.OLI", " ╬B╬{C 1 40 140 255}Nachweis erbracht╬{C 768}"_cp));
}

namespace {

// The example RHSK in the folder, naming the annex of the name (a code page
// 850 text) in place of "Deutschland".
void Name_Annex_In_Example(const TempDir& folder, const std::string& name) {
  std::string data = Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.INP");
  const std::string german = "ACTIV_NADNAME\n\xAE" "Deutschland\xAF";
  const size_t at = data.find(german);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) data.replace(at, german.size(), "ACTIV_NADNAME\n\xAE" + name + "\xAF");
  Write_File_Bytes(folder.File("RHSK_01.INP"), data);
  Write_File_Bytes(folder.File("RHSK_01.TXT"), Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.TXT"));
}

// User annex 1 "Meine" of the fixtures (γM0 1.10, γM2 1.30, γM5 1.00), cut
// before the section keyword when one is given; the example RHSK names it.
void Use_User_Annex(const TempDir& dram, const TempDir& folder, const char* cut_before = nullptr) {
  std::string annex = Read_File_Bytes(HP_FIXTURES_DIR "/nad/Meine.NAD");
  if (cut_before) annex = annex.substr(0, annex.find(cut_before));
  std::filesystem::create_directories(dram.File("NADS"));
  Write_File_Bytes(dram.File("NADS/1.NAD"), annex);
  Name_Annex_In_Example(folder, "Meine");
}

}  // namespace

// The echo printed γM0 = 1.00, the factor stored in the data file, while
// the checks divided by the annex's 1.10.  Now the echo, the checks and the
// annex agree.  Chord RHS 200 × 150 × 8, braces RHS 80 × 80 × 5, S355:
//   A0 = 2·200·8 + 2·(150 − 16)·8 = 5344 mm², N0,pl,Rd = 5344·355/1.10 = 1724.65 kN
//   A1 = 2·80·5 + 2·(80 − 10)·5 = 1500 mm², N1,pl,Rd = 1500·355/1.10 = 484.09 kN
// (1897.12 and 532.50 kN with 1.00).  The throat the rotation capacity
// asks for divides γM2 by γM0, βw = 0.9, fu = 490 N/mm², at the face that
// needs most, the heel of the braces at 45° (condition 1, (2 + cos 45°)^½):
//   0.9·1.645329·355/490·1.30/1.10 = 1.480796·0.724490·1.181818 = 1.267880,
//   1.268·5 = 6.34 mm > a = 6.0 mm (the right angle's 1.090·5 = 5.45 mm
//   passed it).
TEST_F(ModuleProgram, AUserAnnexGivesTheEchoAndTheChecksItsFactors) {
  Use_User_Annex(dram, folder);
  Prove_With_User_Annex("Meine", "1.10");
  const std::string list = "RHSK_01.OLI";
  EXPECT_TRUE(Has_Line(list, " Beanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung "_cp +
                                 std::string("\xC0\xCE\\M2\xCEr = 1.30")));
  EXPECT_TRUE(Has_Line(list, " Beanspruchbarkeit von Hohlprofilverbindungen \xC0\xCE\\M5\xCEr = 1.00"));
  const std::string npl = " plastische Kenngrößen: N╬\\pl,Rd╬r = A╬/.╬rf╬\\y╬r/"_cp + std::string("\xC0\xCE\\M0\xCEr = ");
  EXPECT_TRUE(Has_Line(list, npl + "1724.65 kN"));
  EXPECT_TRUE(Has_Line(list, npl + "484.09 kN"));
  EXPECT_TRUE(Has_Line(list, " Strebe 1: a = 6.0 mm < erf a = 1.268╬/.╬rt╬\\1╬r = 6.34 mm an der Ferse, ┌ = 45.0°  "_cp +
                                 std::string("╬{C 1 165 75 165}EC 3-Bedingung !!╬{C 768}╬r"_cp)));
  EXPECT_TRUE(Has_Line(list, " ╬B╬{C 1 40 140 255}Nachweis erbracht (ohne Schweißnahtnachweis)╬{C 768}"_cp));
}

// A user annex older than an EC 3 sub-block was read with that block's
// recommended values without a word, under the user's name: a joint
// failing with the annex's γM5 passed with 1.00.  It is still read so, and
// said on standard error and in the annex print-out of the print list
// (its heading row, then the values taken), with the file; the proof's
// values are those said.  User annex 1 "Meine" (γM0 1.10, γM5 made 1.10)
// lacking " EC3-8 Parameter", then " EC3-1 Parameter"; the example RHSK
// names it and prints the annex values.  Chord RHS 200 × 150 × 8, braces
// RHS 80 × 80 × 5, S355, b0 = 150, t0 = 8:
//   brace failure: beff = 10/(150/8)·(355·8)/(355·5)·80 = 68.267 mm,
//   N1,Rd = 355·5·(2·80 − 4·5 + 80 + 68.267)/γM5 = 511 673 N/γM5:
//   511.67 kN with 1.00, 465.16 kN with the annex's 1.10;
//   chord: N0,pl,Rd = 5344·355/γM0 = 1 897 120 N/γM0: 1724.65 kN with the
//   annex's 1.10, 1897.12 kN with 1.00.
TEST_F(ModuleProgram, AUserAnnexLackingASubBlockIsReadWithItsRecommendedValuesAndSaysSo) {
  const std::string path = dram.File("NADS/1.NAD");
  const struct {
    std::string annex, block, values, gM0, gM5, chord, brace;
  } cases[] = {
      {Meine_Annex_With_Joint_Factor_1_10(NAD_EC3_8_DEFAULTED), "EC3-8 Parameter",
       "gM3 = 1.25, gM3,ser = 1.10, gM4 = 1.00, gM5 = 1.00, gM6,ser = 1.00, gM7 = 1.10", "1.10", "1.00", "1724.65",
       "511.67"},
      {Meine_Annex_With_Joint_Factor_1_10(NAD_EC3_1_DEFAULTED), "EC3-1 Parameter", "gM0 = 1.00, gM1 = 1.00, gM2 = 1.25", "1.00",
       "1.10", "1897.12", "465.16"},
  };
  std::filesystem::create_directories(dram.File("NADS"));
  Name_Annex_In_Example(folder, "Meine");
  std::string data = Read_File_Bytes(File("RHSK_01.INP"));
  const std::string print = " 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 1 0.000000\n";  // annex values not printed
  ASSERT_NE(data.find(print), std::string::npos);
  data.replace(data.find(print), print.size(), " 1 0 1 1 3 0.000000 1 1 1 1 1 1 0 1 0.000000\n");
  Write_File_Bytes(File("RHSK_01.INP"), data);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.block);
    Write_File_Bytes(path, c.annex);
    const ProgramRun run = Prove("RHSK", 200);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Im Anwendungsdokument «Meine» (Datei " + path + ") fehlt der Block «" + c.block +
                           "»; es gelten seine empfohlenen Werte, unter ihnen " + c.values + ".\n");
    const std::string list = "RHSK_01.OLI";
    EXPECT_TRUE(Has_Line(list, " Block «"_cp + c.block + "» fehlt in der Datei "_cp + path +
                                   ": es gelten seine empfohlenen Werte  ╬{C 1 165 75 165}╬H!!╬{C 768}"_cp));
    EXPECT_TRUE(Has_Line(list, "              \xC0\xCE\\M5\xCEr     = " + c.gM5 +
                                   "                Hohlprofile in Fachwerken               "));
    EXPECT_TRUE(Has_Line(list, " Beanspruchbarkeit von Hohlprofilverbindungen \xC0\xCE\\M5\xCEr = " + c.gM5));
    EXPECT_TRUE(Has_Line(list, " Beanspruchbarkeit von Querschnitten \xC0\xCE\\M0\xCEr = " + c.gM0));
    EXPECT_TRUE(Has_Line(list, " plastische Kenngrößen: N╬\\pl,Rd╬r = A╬/.╬rf╬\\y╬r/"_cp +
                                   std::string("\xC0\xCE\\M0\xCEr = ") + c.chord + " kN"));
    EXPECT_TRUE(Has_Line(list, " Tragfähigkeit: N╬\\1,Rd╬r = f╬\\y1╬r╬/.╬rt╬\\1╬r╬/.╬r(2╬/.╬rh╬\\1╬r-4╬/.╬rt╬\\1╬r+b╬\\1╬r"
                                   "+b╬\\eff╬r) / "_cp +
                                   std::string("\xC0\xCE\\M5\xCEr = ") + c.brace + " kN"));
  }
}

// The annex cut short before its EC 3 section was named as the annex used
// while the checks took the built-in defaults, with status 1.  Now it is an
// input error: said on standard error, said in the print list where the
// factors would stand and in the data check, with the file and where it
// ends (the fixture's "#EC3" stands in line 196), nothing proved, status 0.
TEST_F(ModuleProgram, AUserAnnexCutShortIsAnInputErrorAndProvesNothing) {
  Use_User_Annex(dram, folder, "#EC3");
  const ProgramRun run = Prove("RHSK", 200);
  EXPECT_EQ(run.status, 0);
  const std::string why = "die Datei " + dram.File("NADS/1.NAD") +
                          " endet in Zeile 195 ohne die Abschnitte #EC3, #EC5, #EC6 und #EC9";
  EXPECT_EQ(run.err, "Das Anwendungsdokument «Meine» ist beschädigt: " + why + "; mit ihm wird nichts nachgewiesen.\n");
  const std::vector<std::string> lines = Lines("RHSK_01.OLI");
  const std::string said = " Das Anwendungsdokument «Meine» ist beschädigt: "_cp + why +
                           " ╬{C 1 230 0 0}╬H!!╬{C 768}"_cp;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), said), 2);
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " ╬{C 1 230 0 0}Fehler in den Eingabedaten╬{C 768} "_cp +
                                          std::string("╬{C 1 230 0 0}╬H!!╬{C 768}"_cp)));
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("Nachweis erbracht"), std::string::npos) << line;
    EXPECT_EQ(line.find("Beanspruchbarkeit"), std::string::npos) << line;  // no factor stands for the annex's
    EXPECT_EQ(line.find("Tragfähigkeit: N"_cp), std::string::npos) << line;  // no resistance computed
  }
}

// A data file naming a built-in annex whose file is missing from the
// program folder was proved with the recommended values without a word,
// and the run ended with 1: the title named "EC-Standardparameter" for a
// component that asked for "Deutschland" (γM1 1.0 for its 1.1).  It is an
// input error as a damaged annex is: said on standard error and in the
// print list, nothing proved, status 0.  So for the example KHPT, which
// names "Deutschland", and for RHSK made to name "EC-Standardparameter".
TEST_F(ModuleProgram, ABuiltInAnnexMissingFromTheProgramFolderIsAnInputErrorAndProvesNothing) {
  ScopedEnv data("DATA", scratch.path().c_str());
  Copy_Example("KHPT");
  Name_Annex_In_Example(folder, "EC-Standardparameter");
  const struct {
    const char* name;
    int position;
    std::string annex;
  } cases[] = {{"KHPT", 100, "Deutschland"}, {"RHSK", 200, "EC-Standardparameter"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = Prove(c.name, c.position);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "Das Anwendungsdokument «" + c.annex +
                           "» fehlt im Programmordner; mit ihm wird nichts nachgewiesen.\n");
    const std::string list = std::string(c.name) + "_01.OLI";
    EXPECT_TRUE(Has_Line(list, " Das Anwendungsdokument «"_cp + c.annex + "» fehlt im Programmordner "_cp +
                                   std::string("╬{C 1 230 0 0}╬H!!╬{C 768}"_cp)));
    EXPECT_TRUE(Has_Line(list, " ╬{C 1 230 0 0}Fehler in den Eingabedaten╬{C 768} "_cp +
                                   std::string("╬{C 1 230 0 0}╬H!!╬{C 768}"_cp)));
    for (const std::string& line : Lines(list)) EXPECT_EQ(line.find("Nachweis erbracht"), std::string::npos) << line;
  }
}

namespace {

// The annex editor on the screen of 1280 x 1024 (its own event script,
// HOHLPROFIL_VUZ_EVENTS): the sheet opens on the "EC 3" page, whose
// gamma_M0 field has its corner at content (120, 291) of the page window
// at (360, 290); OK stands at (922, 797), cancel at (363, 797).
const char kTypeGammaM0[] = "click 484 577\ntext 1,1\nkey 13\n";
const char kEditorOk[] = "click 922 797\n";
const char kEditorCancel[] = "click 363 797\n";
// What the headless editor writes when it asks for the name of a new annex.
const char kNamePromptLines[] =
    "Name des neuen Anwendungsdokuments (höchstens 27 Zeichen):\n\n\nEnter speichert, Esc bricht ab.\n";

// User annex 1, "Meine" or the name given (code page 850), with the
// recommended values (gamma_M0 1.00).
std::string Write_User_Annex(const TempDir& dram, const char* name = "Meine") {
  std::filesystem::create_directory(dram.File("NADS"));
  NadRecord annex{};
  Init_NAD_Record(&annex);
  Copy_String_Bounded(annex.name, name, sizeof annex.name);
  const std::string path = dram.File("NADS/1.NAD");
  EXPECT_EQ(Write_NAD_File(path.c_str(), &annex), 1);
  return path;
}

double Gamma_M0_Of(const std::string& path) {
  NadRecord annex{};
  Init_NAD_Record(&annex);
  FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return -1;
  EXPECT_EQ(Read_NAD_Record(file, &annex), 1);
  std::fclose(file);
  return annex.ec3.ec3_1.gM0;
}

}  // namespace

// The editor follows its own script, never the module's: with the module's
// script saying OK, its own cancel leaves the file byte for byte.
TEST_F(ModuleProgram, TheAnnexEditorSavesTheAnnexOnOkAndLeavesItOnCancel) {
  const std::string path = Write_User_Annex(dram);
  const std::string before = Read_File_Bytes(path);
  ScopedEnv editor_events("HOHLPROFIL_VUZ_EVENTS", scratch.File("editor").c_str());
  ScopedEnv module_events("HOHLPROFIL_EVENTS", scratch.File("module").c_str());
  Write_File_Bytes(scratch.File("module"), std::string(kTypeGammaM0) + kEditorOk);
  Write_File_Bytes(scratch.File("editor"), std::string(kTypeGammaM0) + kEditorCancel);
  ProgramRun run = Run(HP_EXEC_DIR "/VUZ-Edez", {"Meine"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Read_File_Bytes(path), before);

  Write_File_Bytes(scratch.File("editor"), std::string(kTypeGammaM0) + kEditorOk);
  run = Run(HP_EXEC_DIR "/VUZ-Edez", {"Meine"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Gamma_M0_Of(path), 1.1);

  run = Run(HP_EXEC_DIR "/VUZ-Edez", {"Atlantis"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Das Anwendungsdokument «Atlantis» ist nicht vorhanden.\n");
}

// Arguments are UTF-8 on Linux: "Büro Nord" typed in a terminal came to
// the editor as "B├╝ro Nord" (its two bytes read as code page 850) and was
// not found.  The editor takes an argument that is UTF-8 as UTF-8 and any
// other as code page 850, in which the annex keeps its name (ü is 0x81).
TEST_F(ModuleProgram, TheAnnexEditorTakesItsNameArgumentInUtf8) {
  ScopedEnv editor_events("HOHLPROFIL_VUZ_EVENTS", scratch.File("editor").c_str());
  Write_File_Bytes(scratch.File("editor"), std::string(kTypeGammaM0) + kEditorOk);
  for (const char* argument : {"B\xC3\xBCro Nord", "B\x81ro Nord"}) {
    SCOPED_TRACE(argument);
    const std::string path = Write_User_Annex(dram, "B\x81ro Nord");
    const ProgramRun run = Run(HP_EXEC_DIR "/VUZ-Edez", {argument});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Gamma_M0_Of(path), 1.1);
  }
  const ProgramRun run = Run(HP_EXEC_DIR "/VUZ-Edez", {"S\xC3\xBC" "d"});  // in UTF-8 in the message too
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Das Anwendungsdokument «Süd» ist nicht vorhanden.\n");
}

// In the window: the annex button (1028, 27) opens the selection sheet
// (centred, from (495, 367)); the row of "Meine" (607, 490), the editor
// button of its header (762, 412), which runs the editor with its own
// script, and the sheet's OK (760, 640); then "Ende" and "speichern und
// beenden".  The print list written on leaving computes with the edited
// factor: the chord of the example, A = 53.44 cm² and fy = 355 N/mm²,
// has N_pl,Rd = 5344 * 355 / 1.1 N = 1724.65 kN (1897.12 kN with 1.00).
// The data file names the annex.
TEST_F(ModuleProgram, AnAnnexEditedFromTheSelectionSheetIsUsedByTheNextProof) {
  const std::string path = Write_User_Annex(dram);
  Copy_Example("RHSK");
  ScopedEnv screen("HOHLPROFIL_SCREEN", "1280x1024");
  ScopedEnv editor_events("HOHLPROFIL_VUZ_EVENTS", scratch.File("editor").c_str());
  ScopedEnv module_events("HOHLPROFIL_EVENTS", scratch.File("module").c_str());
  Write_File_Bytes(scratch.File("editor"), std::string(kTypeGammaM0) + kEditorOk);
  Write_File_Bytes(scratch.File("module"),
                   "move 1028 27\nclick 1028 27\nclick 607 490\nmove 762 412\nclick 762 412\nclick 760 640\n"
                   "move 1253 27\nclick 1253 27\nclick 735 573\n");
  const ProgramRun run = Prove("RHSK", 100, false);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Gamma_M0_Of(path), 1.1);
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " Beanspruchbarkeit von Querschnitten \xC0\xCE\\M0\xCEr = 1.10"));
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " plastische Kenngrößen: N╬\\pl,Rd╬r = A╬/.╬rf╬\\y╬r/"_cp +
                                          std::string("\xC0\xCE\\M0\xCEr = 1724.65 kN")));
  const std::string data = Read_File_Bytes(File("RHSK_01.INP"));
  EXPECT_NE(data.find("ACTIV_NADNAME\n\xAEMeine\xAF\n"), std::string::npos);
}

// The editor program opened on "Deutschland", which it only shows: its
// button "Als eigenes Anwendungsdokument speichern ..." (562, 795), the
// name typed in the box it asks for, then gamma_M0 typed on the new
// annex's "EC 3" page and OK.  User annex 1 is the German annex under that
// name with gamma_M0 1.05, and a batch proof of the example that names it
// divides by 1.05: the chord of RHS 200 x 150 x 8, S355, has
// A = 2*200*8 + 2*(150 - 16)*8 = 5344 mm2 and
// N_pl,Rd = 5344 * 355 / 1.05 N = 1897120 / 1.05 N = 1806.78 kN.
// The name box's notice is what the headless editor writes.
TEST_F(ModuleProgram, AnAnnexOfOnesOwnMadeFromTheGermanOneIsUsedByTheNextProof) {
  ScopedEnv editor_events("HOHLPROFIL_VUZ_EVENTS", scratch.File("editor").c_str());
  Write_File_Bytes(scratch.File("editor"), "click 562 795\ntext Mein Deutschland\nkey 13\n"
                                           "click 484 577\ntext 1,05\nkey 13\n" + std::string(kEditorOk));
  const ProgramRun run = Run(HP_EXEC_DIR "/VUZ-Edez", {"Deutschland"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, kNamePromptLines);
  const std::string annex = dram.File("NADS/1.NAD");
  EXPECT_EQ(Gamma_M0_Of(annex), 1.05);
  EXPECT_EQ(Read_File_Bytes(annex).rfind("NAD/Version 1\n\n 18 \xAEMein Deutschland\xAF 1\n", 0), 0u);

  Name_Annex_In_Example(folder, "Mein Deutschland");
  Prove_With_User_Annex("Mein Deutschland", "1.05");
  const std::string list = "RHSK_01.OLI";
  const std::string npl = " plastische Kenngrößen: N╬\\pl,Rd╬r = A╬/.╬rf╬\\y╬r/"_cp + std::string("\xC0\xCE\\M0\xCEr = ");
  EXPECT_TRUE(Has_Line(list, npl + "1806.78 kN"));
}

// A name that an annex has already, then an empty one: each refused in
// German and asked again, until Esc leaves the box; cancel then closes the
// German annex, and no user annex is made.
TEST_F(ModuleProgram, TheEditorProgramRefusesATakenAndAnEmptyNameForANewAnnex) {
  ScopedEnv editor_events("HOHLPROFIL_VUZ_EVENTS", scratch.File("editor").c_str());
  Write_File_Bytes(scratch.File("editor"), "click 562 795\ntext Deutschland\nkey 13\nkey 13\nkey 27\n" +
                                               std::string(kEditorCancel));
  const ProgramRun run = Run(HP_EXEC_DIR "/VUZ-Edez", {"Deutschland"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, std::string(kNamePromptLines) +
                         "Ein Anwendungsdokument «Deutschland» gibt es schon; bitte wählen Sie einen anderen "
                         "Namen.\n" +
                         kNamePromptLines + "Bitte geben Sie dem neuen Anwendungsdokument einen Namen.\n" +
                         kNamePromptLines);
  EXPECT_FALSE(std::filesystem::exists(dram.File("NADS/1.NAD")));
}

// The same from the module's window: the annex button, the row of
// "Deutschland" (607, 465) and the editor button; the editor (its own
// script) saves the German annex as "Mein Deutschland" with gamma_M0 1.05;
// the list then offers it as its third row (607, 490), the sheet's OK
// chooses it, and "Ende", "speichern und beenden" save the data file
// naming it and write the print list, which divides by 1.05:
// N_pl,Rd = 5344 * 355 / 1.05 N = 1806.78 kN.
TEST_F(ModuleProgram, AnAnnexOfOnesOwnIsOfferedInTheListAndChosenThere) {
  Copy_Example("RHSK");
  ScopedEnv screen("HOHLPROFIL_SCREEN", "1280x1024");
  ScopedEnv editor_events("HOHLPROFIL_VUZ_EVENTS", scratch.File("editor").c_str());
  ScopedEnv module_events("HOHLPROFIL_EVENTS", scratch.File("module").c_str());
  Write_File_Bytes(scratch.File("editor"), "click 562 795\ntext Mein Deutschland\nkey 13\n"
                                           "click 484 577\ntext 1,05\nkey 13\n" + std::string(kEditorOk));
  Write_File_Bytes(scratch.File("module"),
                   "move 1028 27\nclick 1028 27\nclick 607 465\nmove 762 412\nclick 762 412\nclick 607 490\n"
                   "click 760 640\nmove 1253 27\nclick 1253 27\nclick 735 573\n");
  const ProgramRun run = Prove("RHSK", 100, false);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, kNamePromptLines);  // from the editor
  EXPECT_EQ(Gamma_M0_Of(dram.File("NADS/1.NAD")), 1.05);
  const std::string data = Read_File_Bytes(File("RHSK_01.INP"));
  EXPECT_NE(data.find("ACTIV_NADNAME\n\xAEMein Deutschland\xAF\n"), std::string::npos);
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " Beanspruchbarkeit von Querschnitten \xC0\xCE\\M0\xCEr = 1.05"));
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " plastische Kenngrößen: N╬\\pl,Rd╬r = A╬/.╬rf╬\\y╬r/"_cp +
                                          std::string("\xC0\xCE\\M0\xCEr = 1806.78 kN")));
}

// An editor that saves the data file as UTF-8 writes « and » as two bytes
// each: the annex name between them was dropped in silence, and the proof
// took "Deutschland".  The guillemets and the name are read in UTF-8 as
// well: the proof takes the user annex "Büro Nord" that the file names,
// and a name still not found is said on standard error.
TEST_F(ModuleProgram, AnAnnexNamedInUtf8AsAUtf8EditorSavesItIsTheAnnexTheProofTakes) {
  Write_User_Annex(dram, "B\x81ro Nord");
  const std::string german = "ACTIV_NADNAME\n\xAE" "Deutschland\xAF";
  std::string data = Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.INP");
  const size_t at = data.find(german);
  ASSERT_NE(at, std::string::npos);
  Copy_Example("RHSK");
  Write_File_Bytes(File("RHSK_01.INP"), std::string(data).replace(at, german.size(),
                                                                   "ACTIV_NADNAME\n\xC2\xAB" "B\xC3\xBCro Nord\xC2\xBB"));
  Prove_With_User_Annex("B\x81ro Nord", "1.00");

  Write_File_Bytes(File("RHSK_01.INP"), data.replace(at, german.size(), "ACTIV_NADNAME\n\xC2\xAB" "S\xC3\xBC" "d\xC2\xBB"));
  const ProgramRun run = Prove("RHSK", 200);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Das mit dem Programm verknüpfte NAD «Süd» kann nicht gefunden werden (weder eingebaut noch "
                     "im Ordner " +
                         dram.path() + "/NADS/); es wird auf das NAD «Deutschland» umgeschaltet.\n");
}
