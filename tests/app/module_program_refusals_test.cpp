// What the module program refuses, said with every file left as it was: a
// damaged or newer data file, a pipe, a device or a socket as data file or
// position text (in the window too), a data file that cannot be opened, a
// print list or plot file that is write-protected, cannot be written or
// has a pipe or a socket at its name, and a base too long for the names of
// its files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "module_program_fixture.h"
#include "testutil.h"

namespace {

// A named pipe, a link to /dev/zero and a socket made under a name, and
// what the program says they are.
const SpecialFile Pipe_Device_And_Socket[] = {kNamedPipe, kDeviceLink, kSocket};

}  // namespace

// A refused data file ended with 1 in silence: the host took the old print
// list for the new proof.
TEST_F(ModuleProgram, ARefusedDataFileIsNamedOnStandardErrorAndEveryFileStaysAsItWas) {
  const std::string example = Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.INP");
  // The example with the first place of from replaced.
  const auto changed = [&](const std::string& from, const std::string& to) {
    std::string text = example;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  // A damaged file names the line at which reading stopped, the block as
  // the reference of the data file numbers them, and the field, whether the
  // joint block reads it itself or the reader of a record inside the block
  // (line numbers of examples/RHSK_01.INP).
  const auto damaged = [](const std::string& place) {
    return "kann nicht gelesen werden (Datei beschädigt in " + place + ")";
  };
  const std::string brace_2 =  // brace 2's line, its weld and the chord's kinds after it
      " 45.000000 0 0.000000 6.000000\n 3\n 0 6.000000 0.000000 0.000000 0 0 45.000000 0.000000 1 0.000000\n"
      " 0 0 0 0.0\n 1 0\n";
  const struct {
    std::string text, reason;
  } cases[] = {
      // cut in the name of the first combination, line 73: its first value
      // is missing
      {example.substr(0, example.find(" Lk~1~") + 10), damaged("Zeile 73, Block 11 (Lastkombinationen), Feld N0,l")},
      {" 10" + example.substr(2), "ist aktueller als die Programmversion"},
      // A version below 0 was the mark of a new component, and one beyond
      // the integers read as negative: the default joint was proved.
      {" -1" + example.substr(2), damaged("Zeile 1, Block 1 (Knotenoptionen), Feld Version")},
      {" 2147483648" + example.substr(2), damaged("Zeile 1, Block 1 (Knotenoptionen), Feld Version")},
      // Numbers that are not finite or outside their fields: own factors with
      // γM5 NaN (line 5), the common weld's throat NaN (line 11), an infinite
      // drawing scale and a detailed combination whose number cannot be
      // negated (both line 76).
      {changed(" 1\n 1.000000 1.100000 1.250000 1.250000 1.000000 1.000000",
               " 0\n 1.000000 1.100000 1.250000 1.250000 1.000000 nan"),
       damaged("Zeile 5, Block 2 (Teilsicherheitsbeiwerte), Feld gM5")},
      {changed(" 0 6.000000 0.000000", " 0 nan 0.000000"), damaged("Zeile 11, Block 4 (Schweißnaht), Feld throat")},
      {changed(" 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 1", " 1 0 1 1 3 inf 0 1 1 1 1 1 0 1"),
       damaged("Zeile 76, Block 12 (Druckeinstellungen), Feld scale")},
      {changed(" 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 1", " 1 0 1 1 3 0.000000 0 1 1 1 1 -2147483648 0 1"),
       damaged("Zeile 76, Block 12 (Druckeinstellungen), Feld detailedCase")},
      // Numbers beyond the bounds of their fields: γM5 = 0 (line 5), a grade
      // outside the grade table (line 7), a brace of 10^300 mm (line 15), a
      // chord force of 10^300 N (line 74), the scale 1:10^300 (line 76).
      {changed(" 1.000000 1.100000 1.250000 1.250000 1.000000 1.000000",
               " 1.000000 1.100000 1.250000 1.250000 1.000000 0.000000"),
       damaged("Zeile 5, Block 2 (Teilsicherheitsbeiwerte), Feld gM5")},
      {changed(" 2 0 0.000000 0.000000 0.900000", " 99 0 0.000000 0.000000 0.900000"),
       damaged("Zeile 7, Block 3 (Material), Feld grade")},
      {changed(" 0 8 80.000000", " 0 8 1e300"), damaged("Zeile 15, Block 6 (Strebe 1, Profil), Feld h")},
      {changed(" 100000.000000 0.000000", " 1e300 0.000000"),
       damaged("Zeile 74, Block 11 (Lastkombinationen), Feld N0,r")},
      {changed(" 1 0 1 1 3 0.000000", " 1 0 1 1 3 1e300"), damaged("Zeile 76, Block 12 (Druckeinstellungen), Feld scale")},
      // Fields the joint block reads itself: the angle of brace 2 (line 38),
      // the joint type 9 (line 53), the switch uniformGrade (line 2), the
      // profile of brace 1 (its type, line 15).
      {changed(brace_2, " x45.0" + brace_2.substr(10)), damaged("Zeile 38, Block 6 (Strebe 2), Feld angle")},
      {changed(" 2 86.862915 0", " 9 86.862915 0"), damaged("Zeile 53, Block 8 (Knotentyp und Spalt), Feld jointType")},
      {changed(" 0 1 1 0 0 1 2", " 0 ja 1 0 0 1 2"), damaged("Zeile 2, Block 1 (Knotenoptionen), Feld uniformGrade")},
      {changed(" 0 8 80.000000", " 0 acht 80.000000"), damaged("Zeile 15, Block 6 (Strebe 1, Profil), Feld type")},
      // A profile name of 42 letters, more than its 39, in line 16: it was
      // proved and saved cut to 39 without a word.
      {changed(" " + std::string(39, '~') + "\n", " RHS~80x5~Sonderprofil~mit~langem~Namen~XYZ\n"),
       damaged("Zeile 16, Block 6 (Strebe 1, Profil), Feld name")},
      {changed(" 1\n 0\n 1\n Lk~1~", " 1\n 0\n 10001\n Lk~1~"), "enthält mehr als 10000 Lastkombinationen"},
      // The print settings saying version 1 on their line of version 7
      // (line 76): the values left over were read as the late options, the
      // joint's ranges alone checked by the CIDECT formulas.
      {changed("\n 7\n 1 0 1 1 3", "\n 1\n 1 0 1 1 3"),
       damaged("Zeile 76, Block 12 (Druckeinstellungen), Feld Zeilenende nach intermediateResults")},
      // In UTF-8, as an editor saves it, with an en dash in the name of the
      // first combination, which code page 850 lacks.
      {Replaced(cp850::To_Utf8(example.c_str()), " Lk~1~", " Lk~\xE2\x80\x93~"),
       "kann nicht gelesen werden (Text in Zeile 73, Block 11 (Lastkombinationen), Feld Name nicht in Codepage 850 "
       "und nicht UTF-8)"},
      // The first combination named "Lk Größe" in UTF-8, which fits its 40
      // characters as bytes, a second one "Lk März" with a Latin-1 "ä" in
      // line 75: proved with the name "Lk Gr├Â├ƒe" in silence.
      {changed(" 1\n Lk~1" + std::string(36, '~') + "\n",
               " 2\n Lk~Gr\xC3\xB6\xC3\x9F" "e" + std::string(30, '~') + "\n 0.000000 0.000000 0.000000 0.000000 "
               "0.000000 0.000000 -80000.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n Lk~M\xE4rz" +
                   std::string(33, '~') + "\n"),
       "kann nicht gelesen werden (Zeichenkodierung gemischt: Text in Zeile 73, Block 11 (Lastkombinationen), Feld "
       "Name in UTF-8, Zeile 75 nicht in UTF-8)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    Write_File_Bytes(File("RHSK_01.INP"), c.text);
    Write_File_Bytes(File("RHSK_01.OLI"), "die Druckliste von gestern\n");
    Write_File_Bytes(File("RHSK0200.SPF"), "die Plotdatei von gestern\n");
    Write_File_Bytes(File("RHSK_01.EXP"), "Protokoll\n");
    const ProgramRun run = Prove("RHSK", 200);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "Die Eingabedatei " + File("RHSK_01.INP") + " " + c.reason +
                           "; es wurde nichts berechnet und nichts geschrieben.\n");
    EXPECT_EQ(Read_File_Bytes(File("RHSK_01.INP")), c.text);
    EXPECT_EQ(Read_File_Bytes(File("RHSK_01.OLI")), "die Druckliste von gestern\n");
    EXPECT_EQ(Read_File_Bytes(File("RHSK0200.SPF")), "die Plotdatei von gestern\n");
    EXPECT_FALSE(Exists("RHSK_01_TMP.EXP"));
  }
}

// A pipe under the data file's name blocked the batch run on its open; a
// link to /dev/zero fed its reader without end.  Neither is read: the run
// says what the name is and ends with nothing done.  A pipe or /dev/zero as
// the position text (which blocked or fed the run the same way) is passed
// over with a line, and the proof is written without a title.  A socket
// was said to be "kein solches Gerät"; it is named as the socket it is.
TEST_F(ModuleProgram, ABatchRunRefusesPipesAndDevicesAsDataFileAndPassesThemOverAsPositionText) {
  for (const SpecialFile& c : Pipe_Device_And_Socket) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(File("RHSK_01.INP"));
    std::filesystem::remove(File("RHSK_01.TXT"));
    c.make(File("RHSK_01.INP"));
    ProgramRun run = Prove("RHSK", 200);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "Die Eingabedatei " + File("RHSK_01.INP") + " " + c.what +
                           "; es wurde nichts berechnet und nichts geschrieben.\n");
    EXPECT_FALSE(Exists("RHSK_01.OLI"));

    std::filesystem::remove(File("RHSK_01.INP"));
    Copy_Example("RHSK");
    std::filesystem::remove(File("RHSK_01.TXT"));
    c.make(File("RHSK_01.TXT"));
    run = Prove("RHSK", 200);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Der Positionstext " + File("RHSK_01.TXT") + " " + c.what + "; er wird nicht gelesen.\n");
    EXPECT_EQ(Read_File_Bytes(File("RHSK_01.OLI")).rfind("#OLI_reserveSpaceCM 16.000000\n#CONTENTS\n\n", 0), 0u);
    std::filesystem::remove(File("RHSK_01.OLI"));
  }
}

// The window on a data file linked to /dev/zero wrote a backup of 80 GB,
// then hung reading the annex name; on a pipe it hung in the open.  It
// says what the name is, starts from the default joint, refuses
// "speichern und beenden" ("Ende" at (1253, 27), then (735, 573)) and
// never writes a backup or anything under the name.
TEST_F(ModuleProgram, TheWindowRefusesAPipeOrADeviceAsDataFileAndNeverSavesOverIt) {
  ScopedEnv screen("HOHLPROFIL_SCREEN", "1280x1024");
  ScopedEnv events("HOHLPROFIL_EVENTS", scratch.File("events").c_str());
  Write_File_Bytes(scratch.File("events"), "move 1253 27\nclick 1253 27\nclick 735 573\n");
  for (const SpecialFile& c : Pipe_Device_And_Socket) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directory(folder.path());
    c.make(File("RHSK_01.INP"));
    const ProgramRun run = Prove("RHSK", 100, false);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "Die Eingabedatei " + File("RHSK_01.INP") + " " + c.what + ".\n"
                       "Der Datenzustand wird auf\nvoreingestellte Werte gesetzt!\nSie wird nicht überschrieben.\n"
                       "Die Eingabedatei konnte nicht gelesen und nicht gesichert werden und wird nicht überschrieben.\n"
                       "Die Eingabedaten konnten nicht gespeichert werden!\n"
                       "Aktuelle Bearbeitung abbrechen?\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"RHSK_01.INP"});
  }
}

// A data file that could not be opened was a new component: the batch run
// proved the default joint over the user's print list and plot file and
// ended with 1.  So was a link whose target is missing (a share not
// mounted), which the window's "speichern und beenden" ("Ende" at (1253,
// 27), then (735, 573)) replaced by the default joint.  Only a name that
// does not exist at all is a new component: each run names the file with
// the reason, ends with 0 and leaves every file as it was.
TEST_F(ModuleProgram, ADataFileThatCannotBeOpenedIsNamedWithTheReasonAndEveryFileStaysAsItWas) {
  ScopedEnv screen("HOHLPROFIL_SCREEN", "1280x1024");
  ScopedEnv events("HOHLPROFIL_EVENTS", scratch.File("events").c_str());
  Write_File_Bytes(scratch.File("events"), "move 1253 27\nclick 1253 27\nclick 735 573\n");
  const struct {
    std::string target, why;
  } cases[] = {
      {"RHSK_01.INP", "kann nicht geöffnet werden (zu viele symbolische Verknüpfungen)"_cp},  // itself
      {scratch.File("Netz/RHSK_01.INP"),
       "ist eine symbolische Verknüpfung, deren Ziel "_cp + scratch.File("Netz/RHSK_01.INP") + " nicht vorhanden ist"},
      // a target deep in a share: the reason was cut short
      {scratch.File("Netz/" + Deep_Folders() + "RHSK_01.INP"),
       "ist eine symbolische Verknüpfung, deren Ziel "_cp + scratch.File("Netz/" + Deep_Folders() + "RHSK_01.INP") +
           " nicht vorhanden ist"},
  };
  Copy_Example("RHSK");
  for (const auto& c : cases)
    for (const bool batch : {true, false}) {
      SCOPED_TRACE(c.target + (batch ? " batch" : " window"));
      std::filesystem::remove(File("RHSK_01.INP"));
      ASSERT_EQ(symlink(c.target.c_str(), File("RHSK_01.INP").c_str()), 0);
      Write_File_Bytes(File("RHSK_01.OLI"), "die Druckliste von gestern\n");
      Write_File_Bytes(File("RHSK0200.SPF"), "die Plotdatei von gestern\n");
      const ProgramRun run = Prove("RHSK", 200, batch);
      EXPECT_EQ(run.status, 0);
      const std::string why = cp850::To_Utf8(c.why.c_str());
      if (batch)
        EXPECT_EQ(run.err, "Die Eingabedatei " + File("RHSK_01.INP") + " " + why +
                               "; es wurde nichts berechnet und nichts geschrieben.\n");
      else
        EXPECT_EQ(run.err, "Die Eingabedatei\n" + File("RHSK_01.INP") + "\n" + why +
                               "\nEs wurde nichts berechnet und nichts geschrieben.\n");
      EXPECT_TRUE(std::filesystem::is_symlink(File("RHSK_01.INP")));
      EXPECT_EQ(Read_File_Bytes(File("RHSK_01.OLI")), "die Druckliste von gestern\n");
      EXPECT_EQ(Read_File_Bytes(File("RHSK0200.SPF")), "die Plotdatei von gestern\n");
      EXPECT_EQ(folder.Names(), (std::vector<std::string>{"RHSK0200.SPF", "RHSK_01.INP", "RHSK_01.OLI",
                                                         "RHSK_01.TXT"}));
    }
}

// A write-protected print list or plot file (0444) was replaced without a
// word, while a write-protected data file was kept.  It is kept, said on
// standard error, and the run ends as nothing done; the other file is
// written (a print list refused proves nothing, so no drawing is made
// either).
TEST_F(ModuleProgram, AWriteProtectedPrintListOrPlotFileIsKeptAndSaid) {
  Copy_Example("RHSK");
  const struct {
    const char* name;
    std::string err;
  } cases[] = {
      {"RHSK_01.OLI", "Die Druckliste " + File("RHSK_01.OLI") +
                          " ist schreibgeschützt und wird nicht überschrieben; es wurde nichts gedruckt.\n"},
      {"RHSK0200.SPF", "Die Plotdatei " + File("RHSK0200.SPF") + " ist schreibgeschützt und wird nicht "
                                                                  "überschrieben.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"RHSK_01.OLI", "RHSK0200.SPF"}) Write_File_Bytes(File(name), "von gestern\n");
    ASSERT_EQ(chmod(File(c.name).c_str(), 0444), 0);
    const ProgramRun run = Prove("RHSK", 200);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(Read_File_Bytes(File(c.name)), "von gestern\n");
    struct stat st;
    ASSERT_EQ(stat(File(c.name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    const bool list_written = c.name[4] != '_';
    EXPECT_EQ(Has_Line("RHSK_01.OLI", " ╬B╬{C 1 40 140 255}Nachweis erbracht (ohne Schweißnahtnachweis)╬{C 768}"_cp), list_written);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"RHSK0200.SPF", "RHSK_01.INP", "RHSK_01.OLI",
                                                       "RHSK_01.TXT"}));
    ASSERT_EQ(chmod(File(c.name).c_str(), 0644), 0);
  }
}

// A print list or plot file that is not opened or not written whole is
// nothing done (0), named on standard error with the reason; the old one
// stays as it was and no temporary is left.  The plot file was removed when
// it failed, and a link at either name was written through.
TEST_F(ModuleProgram, APrintListOrPlotFileThatCannotBeWrittenIsNamedWithItsStatus) {
  ProgramRun run = Prove("fehlt/RHSK", 200);  // a folder that is not there
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "Die Druckliste " + File("fehlt/RHSK_01.OLI") +
                         " kann nicht geöffnet werden (Datei oder Ordner nicht vorhanden); es wurde nichts gedruckt.\n");

  Copy_Example("RHSK");
  const std::string list_failed = "Die Druckliste " + File("RHSK_01.OLI") + " konnte nicht vollständig geschrieben werden (";
  const std::string plot_failed = "Die Plotdatei " + File("RHSK0200.SPF") + " konnte nicht geschrieben werden (";
  const std::string kept = "); eine vorhandene bleibt unverändert.\n";
  // A folder at a name: the file is written, but cannot take its place.
  for (const char* name : {"RHSK_01.OLI", "RHSK0200.SPF"}) {
    SCOPED_TRACE(name);
    std::filesystem::remove(File(name));  // the plot file of the first run
    ASSERT_TRUE(std::filesystem::create_directory(File(name)));
    run = Prove("RHSK", 200);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, (name[4] == '_' ? list_failed : plot_failed) + "ein Ordner trägt diesen Namen" + kept);
    EXPECT_TRUE(std::filesystem::is_directory(File(name)));
    std::filesystem::remove(File(name));
  }
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " ╬B╬{C 1 40 140 255}Nachweis erbracht (ohne Schweißnahtnachweis)╬{C 768}"_cp));

  // Files may grow to 16 kB: the print list (60 kB) and the plot file
  // (58 kB) fail in the middle, as on a full disk.
  Write_File_Bytes(File("RHSK_01.OLI"), "die Druckliste von gestern\n");
  Write_File_Bytes(File("RHSK0200.SPF"), "die Plotdatei von gestern\n");
  {
    FileSizeLimit limit(16384);
    run = Prove("RHSK", 200);
  }
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, list_failed + "die Datei wird zu groß" + kept + plot_failed + "die Datei wird zu groß" + kept);
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.OLI")), "die Druckliste von gestern\n");
  EXPECT_EQ(Read_File_Bytes(File("RHSK0200.SPF")), "die Plotdatei von gestern\n");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"RHSK0200.SPF", "RHSK_01.INP", "RHSK_01.OLI", "RHSK_01.TXT"}));

  // A link at either name is replaced; what it points to stays as it was.
  for (const char* name : {"RHSK_01.OLI", "RHSK0200.SPF"}) {
    std::filesystem::remove(File(name));
    Write_File_Bytes(scratch.File(name), "eine fremde Datei\n");
    ASSERT_EQ(symlink(scratch.File(name).c_str(), File(name).c_str()), 0);
  }
  run = Prove("RHSK", 200);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  for (const char* name : {"RHSK_01.OLI", "RHSK0200.SPF"}) {
    EXPECT_FALSE(std::filesystem::is_symlink(File(name))) << name;
    EXPECT_EQ(Read_File_Bytes(scratch.File(name)), "eine fremde Datei\n") << name;
  }
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " ╬B╬{C 1 40 140 255}Nachweis erbracht (ohne Schweißnahtnachweis)╬{C 768}"_cp));
}

// A base whose files cannot have their names was taken: with a file name
// of 248 characters the plot file "BASE0200.SPF" has 256, one more than a
// file name may have, and every run ended with 0.  The base is refused at
// the start, the limit named: the longest tail a run appends, "_01.INP.~999~"
// or "_01.json.jsjb", has 13 characters, so that a base may have
// 260 - 13 = 247 characters (the path limit of the module's files) and its
// file name 255 - 13 = 242 (the file name limit).  The last length that
// works proves the example; the first refused says so and writes nothing.
TEST_F(ModuleProgram, ABaseTooLongForTheNamesOfItsFilesIsRefusedNamingTheLimit) {
  const std::string path_said = "Die Bauteilkennung ist länger als 247 Zeichen (die Pfade ihrer Dateien hätten mehr "
                                "als 260); es wurde nichts berechnet.\n";
  const std::string name_said = "Der Dateiname der Bauteilkennung ist länger als 242 Zeichen (die Namen ihrer "
                                "Dateien hätten mehr als 255); es wurde nichts berechnet.\n";
  const TempDir near(200);  // a folder of which a base of 247 characters can be made
  const size_t folder_length = near.path().size() + 1;  // with its "/"
  ASSERT_LT(folder_length, 200u);
  const struct {
    std::string name;  // in the folder
    bool relative;     // the base given without its folder, run there
    int status;
    std::string err;
  } cases[] = {
      {std::string(247 - folder_length, 'B'), false, 1, ""},
      {std::string(248 - folder_length, 'B'), false, 0, path_said},
      {std::string(242, 'B'), true, 1, ""},
      {std::string(243, 'B'), true, 0, name_said},
      {std::string(248, 'B'), true, 0, path_said},  // its plot file's name was the first too long
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.relative ? c.name : near.File(c.name)).size());
    std::filesystem::remove_all(near.path());
    std::filesystem::create_directory(near.path());
    Write_File_Bytes(near.File(c.name + "_01.INP"), Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.INP"));
    const ProgramRun run = Run(HP_MODULE_PROGRAM,
                               {c.relative ? c.name : near.File(c.name), "0", "1", "200", "-refresh"},
                               c.relative ? near.path() : "");
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    const std::vector<std::string> written = {c.name + "0200.SPF", c.name + "_01.INP", c.name + "_01.OLI"};
    EXPECT_EQ(near.Names(), c.status == 1 ? written : std::vector<std::string>{c.name + "_01.INP"});
  }
}

// A pipe or a socket at the name of the print list or the plot file is
// never replaced: the run names what stands there and ends as nothing
// done.  A socket was called "ein Gerät oder eine Pipe".
TEST_F(ModuleProgram, APipeOrASocketAtAnOutputNameIsNamedAsWhatItIs) {
  Copy_Example("RHSK");
  const std::string list = "Die Druckliste " + File("RHSK_01.OLI") + " kann nicht geöffnet werden (unter dem Namen "
                           "steht keine Datei, sondern ";
  const std::string plot = "Die Plotdatei " + File("RHSK0200.SPF") + " konnte nicht geschrieben werden (unter dem "
                           "Namen steht keine Datei, sondern ";
  const struct {
    const char* name;
    void (*make)(const std::string& path);
    std::string err;
  } cases[] = {
      {"RHSK_01.OLI", Make_Named_Pipe, list + "eine benannte Pipe (FIFO)); es wurde nichts gedruckt.\n"},
      {"RHSK_01.OLI", Make_Socket, list + "ein Socket); es wurde nichts gedruckt.\n"},
      {"RHSK0200.SPF", Make_Named_Pipe, plot + "eine benannte Pipe (FIFO)); eine vorhandene bleibt unverändert.\n"},
      {"RHSK0200.SPF", Make_Socket, plot + "ein Socket); eine vorhandene bleibt unverändert.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    for (const char* name : {"RHSK_01.OLI", "RHSK0200.SPF"}) std::filesystem::remove(File(name));
    c.make(File(c.name));
    const ProgramRun run = Prove("RHSK", 200);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, c.err);
    EXPECT_NE(Kind_At(File(c.name)), std::filesystem::file_type::regular);
  }
}
