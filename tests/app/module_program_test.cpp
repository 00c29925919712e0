// The module program as the host starts it: the usage line, the batch run
// of the example components with its statuses, what a refused input leaves
// untouched, print list and plot file that cannot be written, an unknown
// annex, a user annex whose factors the echo and the checks share, one cut
// short and a program folder that is not there, each proving nothing, the
// values named that a missing built-in annex file leaves in use, no
// window and no window library on a display, the window run driven by an
// event script, the annex editor it starts and the annex edited there, an
// annex of one's own made from the German one and chosen, and the proof
// benchmark.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostreplace.h"
#include "itools/strops.h"
#include "nad/nad_file.h"
#include "testutil.h"
#include "virtual_display.h"

// The display libraries keep some memory until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libX11\nleak:libxcb\n"; }

namespace {

struct ProgramRun {
  int status = -1;
  std::string out, err;  // standard output and error
};

class ModuleProgram : public ::testing::Test {
 protected:
  // Runs the program with the arguments (argv[0] the program itself), in
  // the folder cwd when one is given.
  ProgramRun Run(const std::string& program, const std::vector<std::string>& args, const std::string& cwd = "") {
    std::vector<std::string> words = {program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const std::string out = scratch.File("out"), err = scratch.File("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    ProgramRun run;
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
      int status;
      if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = Read_File_Bytes(out);
    run.err = Read_File_Bytes(err);
    return run;
  }
  // "hohlprofil FOLDER/NAME 0 1 POSITION [-refresh]".
  ProgramRun Prove(const std::string& name, int position, bool batch = true) {
    std::vector<std::string> args = {File(name), "0", "1", std::to_string(position)};
    if (batch) args.push_back("-refresh");
    return Run(HP_MODULE_PROGRAM, args);
  }
  void Copy_Example(const std::string& name) {
    for (const char* tail : {"_01.INP", "_01.TXT"})
      Write_File_Bytes(File(name + tail), Read_File_Bytes(HP_SOURCE_DIR "/examples/" + name + tail));
  }
  // A batch proof of the example RHSK that names the user annex: done
  // (status 1, nothing said), the title names the annex and the echo
  // gives its gamma_M0 as printed.
  void Prove_With_User_Annex(const std::string& name, const std::string& gamma_m0) {
    const ProgramRun run = Prove("RHSK", 200);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(Has_Line("RHSK_01.OLI", " Nachweis eines geschweißten Hohlprofilknotens  ╬SEC 3-1-8 (12.10), "
                                        "NA: "_cp + name + " (benutzerdefiniert)"));
    EXPECT_TRUE(Has_Line("RHSK_01.OLI", " Beanspruchbarkeit von Querschnitten \xC0\xCE\\M0\xCEr = " + gamma_m0));
  }
  std::string File(const std::string& name) const { return folder.File(name); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
  // The lines of a print list, without their line ends.
  std::vector<std::string> Lines(const std::string& name) const {
    std::vector<std::string> lines;
    std::istringstream in(Read_File_Bytes(File(name)));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  bool Has_Line(const std::string& name, const std::string& line) const {
    const std::vector<std::string> lines = Lines(name);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  TempDir folder, scratch, dram;
  ScopedEnv dramEnv{"DRAM", dram.path().c_str()};
  ScopedEnv headless{"HOHLPROFIL_HEADLESS", "1"};
};

// A named pipe, a link to /dev/zero and a socket made under a name, and
// what the program says they are.
const SpecialFile Pipe_Device_And_Socket[] = {kNamedPipe, kDeviceLink, kSocket};

}  // namespace

TEST_F(ModuleProgram, FewerThanFourArgumentsPrintTheUsageLineAndDoNothing) {
  const ProgramRun run = Run(HP_MODULE_PROGRAM, {File("RHSK"), "0", "1"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "usage: " HP_MODULE_PROGRAM " Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]\n");
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(ModuleProgram, ABatchRunWritesPrintListAndPlotFileAndLeavesNoProtocolBackup) {
  Copy_Example("RHSK");
  Write_File_Bytes(File("RHSK_01.EXP"), "JOV-Export-Bauteil: Rahmen\n");
  const ProgramRun run = Prove("RHSK", 200);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(Exists("RHSK0200.SPF"));
  EXPECT_FALSE(Exists("RHSK_01_TMP.EXP"));
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.EXP")), "JOV-Export-Bauteil: Rahmen\n");
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.INP")), Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.INP"));
  // The final result of the K joint: chord face failure of both braces,
  // 300 kN against 466.98 kN (worked out in the in-process batch test).
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " ╬HMaximale Ausnutzung:╬r ╬tTragfähigkeit  ╬tmax U = 0.642  <  1  "
                                      "╬{C 1 40 140 255}╬Hok╬{C 768}"_cp));
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " ╬B╬{C 1 40 140 255}Nachweis erbracht╬{C 768}"_cp));
}

// The K example made a T joint with a moment in its brace: brace RHS 80 ×
// 80 × 5 at 90° on the chord RHS 200 (in the plane) × 150 × 8, S355, γM5 =
// 1.0, the chord unloaded (k_n = 1), in two combinations, tabular with the
// governing one in detail (EN 1993-1-8 Tables 7.11 and 7.14, β ≤ 0.85):
//   β = η = 80/150 = 0.533333, f_y0·t0² = 355·64 = 22720 N/mm,
//   N1,Rd = 22720/(1-β)·(2η + 4√(1-β)) = 48685.71·3.799187 = 184.966 kN,
//   M_ip,1,Rd = 22720·80·(1/(2η) + 2/√(1-β) + η/(1-β))
//     = 1817600·(0.9375 + 2.927700 + 1.142857) = 9.102645 kNm.
//   Lk 1, N1 = -80 kN, M_ip,1 = 4.5 kNm: U = 80/184.966 + 4.5/9.102645
//     = 0.432512 + 0.494362 = 0.926874, the largest: "Nachweis erbracht";
//   Lk 2, N1 = -40 kN, M_ip,1 = 3 kNm: U = 0.216256 + 0.329575 = 0.545831.
//   The brace's section (plastic, A = 1500 mm², W_pl = 2·80·5·37.5 +
//   2·5·70²/4 = 42250 mm³) stays below: 80/532.5 + 4.5/14.999 = 0.450.
TEST_F(ModuleProgram, ABatchRunProvesARectangularTJointWithABraceMoment) {
  Copy_Example("RHSK");
  std::string text = Read_File_Bytes(File("RHSK_01.INP"));
  text = Replaced(text, "\n 2 86.862915 0\n", "\n 0 0.000000 0\n");
  text = Replaced_Nth(text, " 0 45.000000 0 0.000000 6.000000\n", " 0 90.000000 0 0.000000 6.000000\n", 1);
  const std::string name = std::string(36, '~');
  text = Replaced(text,
                  " 1\n Lk~1" + name + "\n 524264.069000 0.000000 0.000000 100000.000000 0.000000 0.000000 "
                  "-300000.000000 300000.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n",
                  " 2\n Lk~1" + name + "\n 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 -80000.000000 "
                  "0.000000 0.000000 4500000.000000 0.000000 0.000000 0.000000\n Lk~2" + name +
                  "\n 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 -40000.000000 0.000000 0.000000 "
                  "3000000.000000 0.000000 0.000000 0.000000\n");
  Write_File_Bytes(File("RHSK_01.INP"), text);
  const ProgramRun run = Prove("RHSK", 200);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " Biegetragfähigkeit: M╬\\ip,1,Rd╬r = k╬\\n╬r╬/.╬rf╬\\y0╬r╬/.╬rt╬\\0╬r²╬/.╬r"
                                      "h╬\\1╬r╬/.╬r(1/(2╬/.╬r┴)+2/(1-╗)╬/1/2╬r+┴/(1-╗)) / └╬\\M5╬r = 9.10 kNm"_cp));
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " Ausnutzung: U╬\\1╬r = |N╬\\1,Ed╬r|/N╬\\1,Rd╬r+|M╬\\ip,1,Ed╬r|/M╬\\ip,1,Rd╬r = "
                                      "80.00/184.97+4.50/9.10 = 0.927  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}"_cp));
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " ╬HMaximale Ausnutzung [Lk 1]:╬r ╬tTragfähigkeit  ╬tmax U = 0.927  <  1  "
                                      "╬{C 1 40 140 255}╬Hok╬{C 768}"_cp));
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " ╬B╬{C 1 40 140 255}Nachweis erbracht╬{C 768}"_cp));
}

// What the README promises of a batch run: the print list and the plot
// file, and nothing else (the data file and the 3D scene come from the
// window).  The position text, written by a Linux editor in UTF-8, heads the
// print list in code page 850.
TEST_F(ModuleProgram, ABatchRunAddsOnlyPrintListAndPlotFileAndReadsAPositionTextInUtf8) {
  Write_File_Bytes(File("RHSK_01.INP"), Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.INP"));
  Write_File_Bytes(File("RHSK_01.TXT"), "Position\n12\nTr\xC3\xA4ger \xC3\xBC" "ber St\xC3\xBCtze\n");
  const ProgramRun run = Prove("RHSK", 12);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"RHSK0012.SPF", "RHSK_01.INP", "RHSK_01.OLI", "RHSK_01.TXT"}));
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " POS. 12: Tr\x84ger \x81" "ber St\x81tze"));
}

TEST_F(ModuleProgram, AMissingDataFileIsANewComponentWithoutLoads) {
  const ProgramRun run = Prove("NEU1", 7);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(Has_Line("NEU1_01.OLI", std::string(" keine Belastung vorhanden  \x88") +
                                          "  Nachweise werden nicht geführt ╬{C 1 230 0 0}╬H!!╬{C 768}"_cp));
  EXPECT_FALSE(Exists("NEU1_01.INP"));  // a batch run never saves the data file
}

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
      {changed(" 1\n 0\n 1\n Lk~1~", " 1\n 0\n 10001\n Lk~1~"), "enthält mehr als 10000 Lastkombinationen"},
      // In UTF-8, as an editor saves it, with an en dash in the name of the
      // first combination, which code page 850 lacks.
      {Replaced(cp850::To_Utf8(example.c_str()), " Lk~1~", " Lk~\xE2\x80\x93~"),
       "kann nicht gelesen werden (Text in Zeile 73, Block 11 (Lastkombinationen), Feld Name nicht in Codepage 850 "
       "und nicht UTF-8)"},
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

// A data file that a Linux editor saved in UTF-8, whose first combination
// is named "Lk ü": the umlaut took two bytes, the name padded to its 40
// characters grew beyond them, and the file was refused as damaged
// ("Datei beschädigt in Zeile 73, Block 11 (Lastkombinationen), Feld
// Name").  It is proved as the same file in code page 850, to the same
// print list byte for byte, and left as it was.
TEST_F(ModuleProgram, ADataFileSavedInUtf8IsProvedAsTheSameFileInCodePage850) {
  const std::string in_cp850 = Replaced(Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.INP"),
                                        " Lk~1" + std::string(36, '~') + "\n", " Lk~\x81" + std::string(36, '~') + "\n");
  const std::string in_utf8 = cp850::To_Utf8(in_cp850.c_str());
  ASSERT_NE(in_utf8.find(" Lk~\xC3\xBC~"), std::string::npos);
  Copy_Example("RHSK");
  Write_File_Bytes(File("RHSK_01.INP"), in_cp850);
  ProgramRun run = Prove("RHSK", 200);
  ASSERT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  const std::string proved = Read_File_Bytes(File("RHSK_01.OLI"));
  EXPECT_NE(proved.find("}Lk \x81\xCE{C 768}"), std::string::npos);  // the name in the governing combination's heading
  std::filesystem::remove(File("RHSK_01.OLI"));

  Write_File_Bytes(File("RHSK_01.INP"), in_utf8);
  run = Prove("RHSK", 200);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.OLI")), proved);
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.INP")), in_utf8);
}

// Line breaks carry no meaning to the reader, and an empty line is white
// space: a data file with empty lines between its numbers, proved before,
// was refused as damaged (status 0), and the window started from the
// default joint, which its save wrote over the file.  It is proved as the
// file without them.
TEST_F(ModuleProgram, EmptyLinesBetweenTheNumbersOfADataFileAreWhiteSpace) {
  Copy_Example("RHSK");
  ASSERT_EQ(Prove("RHSK", 200).status, 1);
  const std::string as_written = Read_File_Bytes(File("RHSK_01.OLI"));
  const std::string example = Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.INP");
  const std::string options = " 0 1 1 0 0 1 2 0 0 1 1\n";
  const size_t at = example.find(options);
  ASSERT_NE(at, std::string::npos);
  const std::string spaced =
      "\n" + example.substr(0, at) + " 0 1 1 0\n\n \n 0 1 2 0 0 1 1\n\n" + example.substr(at + options.size());
  Write_File_Bytes(File("RHSK_01.INP"), spaced);
  std::filesystem::remove(File("RHSK_01.OLI"));
  const ProgramRun run = Prove("RHSK", 200);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.OLI")), as_written);
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.INP")), spaced);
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
    EXPECT_EQ(Has_Line("RHSK_01.OLI", " ╬B╬{C 1 40 140 255}Nachweis erbracht╬{C 768}"_cp), list_written);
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
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " ╬B╬{C 1 40 140 255}Nachweis erbracht╬{C 768}"_cp));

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
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " ╬B╬{C 1 40 140 255}Nachweis erbracht╬{C 768}"_cp));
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

// A run killed while writing leaves its temporaries (".hohlprofil-tmp-"
// and six letters or digits, marked as the program's) beside the
// component's files, the annex editor killed while saving one in the user
// data folder, and a 3D view killed in the export its transfer file
// ("RHSKXPRT.TMP"); the next run removes them, and nothing else: the
// temporary of a writer that still runs (this test process) stays, and so
// does a user's file, also one named like a temporary.
TEST_F(ModuleProgram, TheNextRunRemovesTheTemporariesThatAKilledRunLeft) {
  Copy_Example("RHSK");
  FILE* running = Open_Replacing_File(File("RHSK_01.INP").c_str());
  ASSERT_NE(running, nullptr);
  std::vector<std::string> expected = folder.Names();  // the example and the running writer's temporary
  ASSERT_TRUE(std::filesystem::create_directory(dram.File("NADS")));
  std::vector<std::string> leftovers = {File("RHSKXPRT.TMP")};
  Write_File_Bytes(leftovers[0], "halb");
  for (const std::string& beside : {File("RHSK_01.OLI"), File("RHSK_01.INP"), dram.File("NADS.dat"),
                                    dram.File("NADS/1.NAD")}) {
    const std::string name = Leave_Killed_Writers_Temporary(beside);
    ASSERT_FALSE(name.empty()) << beside;
    leftovers.push_back(beside.substr(0, beside.rfind('/') + 1) + name);
  }
  const std::vector<std::string> others = {".hohlprofil-tmp-AbC12", ".hohlprofil-tmp-AbC123", "RHSK_01.INP.~1~",
                                           "RHSK_01.OLI.sicher", "RHSKXPRT.TMP.sicher"};
  for (const std::string& name : others) Write_File_Bytes(File(name), "bleibt");
  const ProgramRun run = Prove("RHSK", 200);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  for (const std::string& path : leftovers) EXPECT_FALSE(std::filesystem::exists(path)) << path;
  expected.insert(expected.end(), others.begin(), others.end());
  expected.insert(expected.end(), {"RHSK0200.SPF", "RHSK_01.OLI"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Names(), expected);
  Abandon_Replacing_File(running);
}

// The clean-up at the start of a run followed a link named "NADS" in the
// user data folder and removed the leftovers in the folder it led to.  A
// link there is not cleaned through.
TEST_F(ModuleProgram, TheCleanUpDoesNotFollowALinkInTheUserDataFolder) {
  Copy_Example("RHSK");
  TempDir elsewhere;
  const std::string there = Leave_Killed_Writers_Temporary(elsewhere.File("1.NAD"));
  ASSERT_FALSE(there.empty());
  ASSERT_EQ(symlink(elsewhere.path().c_str(), dram.File("NADS").c_str()), 0);
  const ProgramRun run = Prove("RHSK", 200);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(elsewhere.Names(), std::vector<std::string>{there});
}

// The transfer file of the cross-section export was named by the first
// four characters of the base, and every run removed it at its start: a
// batch run of "RHSKA" removed the one the window of "RHSK" was building
// its 3D scene from (the scene lost its chord).  Each component's is named
// by its whole base; a run removes only its own.
TEST_F(ModuleProgram, ARunRemovesOnlyItsOwnTransferFileNotThatOfAComponentWhoseBaseBeginsAlike) {
  for (const std::string tail : {"_01.INP", "_01.TXT"})
    Write_File_Bytes(File("RHSKA" + tail), Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK" + tail));
  Write_File_Bytes(File("RHSKXPRT.TMP"), "die Übergabe von RHSK\n"_cp);
  Write_File_Bytes(File("RHSKAXPRT.TMP"), "halb");
  const ProgramRun run = Prove("RHSKA", 200);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Read_File_Bytes(File("RHSKXPRT.TMP")), "die Übergabe von RHSK\n"_cp);
  EXPECT_FALSE(Exists("RHSKAXPRT.TMP"));
}

// DRAM naming a folder that is not there gave the internal line
// "Safeguard_Proper_Version: ERROR 2" on standard output.  The folder is
// made now; one that cannot be made is named in German on standard error,
// and the proof is made either way.
TEST_F(ModuleProgram, AUserDataFolderThatIsNotThereIsMadeAndOneThatCannotBeIsNamed) {
  Copy_Example("RHSK");
  {
    ScopedEnv missing("DRAM", dram.File("neu/hohlprofil").c_str());
    const ProgramRun run = Prove("RHSK", 200);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(std::filesystem::is_directory(dram.File("neu/hohlprofil/NADS")));
  }
  Write_File_Bytes(dram.File("datei"), "x");
  ScopedEnv blocked("DRAM", dram.File("datei").c_str());
  const ProgramRun run = Prove("RHSK", 200);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Der Ordner " + dram.File("datei") +
                         " kann nicht angelegt werden (eine Datei trägt diesen Namen schon); eigene NAD werden "
                         "nicht gelesen.\n");
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " ╬B╬{C 1 40 140 255}Nachweis erbracht╬{C 768}"_cp));
}

TEST_F(ModuleProgram, AnUnknownAnnexIsReplacedByTheGermanOneWithALine) {
  std::string text = Read_File_Bytes(HP_SOURCE_DIR "/examples/KHPT_01.INP");
  text.replace(text.find("Deutschland"), 11, "Atlantis");
  Write_File_Bytes(File("KHPT_01.INP"), text);
  const ProgramRun run = Prove("KHPT", 100);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Das mit dem Programm verknüpfte NAD «Atlantis» kann nicht gefunden werden; "
                     "es wird auf das NAD «Deutschland» umgeschaltet.\n");
  EXPECT_TRUE(Has_Line("KHPT_01.OLI", " Nachweis eines geschweißten Hohlprofilknotens  ╬SEC 3-1-8 (12.10), "
                                      "NA: Deutschland"_cp));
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
// asks for divides γM2 by γM0, βw = 0.9, fu = 490 N/mm²:
//   0.9·√2·355/490·1.30/1.10 = 1.272792·0.724490·1.181818 = 1.090, 1.090·5 = 5.45 mm.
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
  EXPECT_TRUE(Has_Line(list, " Strebe 1: a = 6.0 mm > erf a = 1.090╬/.╬rt╬\\1╬r = 5.45 mm  "_cp +
                                 std::string("╬{C 1 40 140 255}╬Hok╬{C 768}╬r"_cp)));
  EXPECT_TRUE(Has_Line(list, " ╬B╬{C 1 40 140 255}Nachweis erbracht╬{C 768}"_cp));
}

// The annex cut short before its EC 3 section was named as the annex used
// while the checks took the built-in defaults, with status 1.  Now it is an
// input error: said on standard error, said in the print list where the
// factors would stand and in the data check, nothing proved, status 0.
TEST_F(ModuleProgram, AUserAnnexCutShortIsAnInputErrorAndProvesNothing) {
  Use_User_Annex(dram, folder, "#EC3");
  const ProgramRun run = Prove("RHSK", 200);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "Das Anwendungsdokument «Meine» ist beschädigt; mit ihm wird nichts nachgewiesen.\n");
  const std::vector<std::string> lines = Lines("RHSK_01.OLI");
  const std::string said = " Das Anwendungsdokument «Meine» ist beschädigt ╬{C 1 230 0 0}╬H!!╬{C 768}"_cp;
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

// A program folder that is not there ran a whole proof without the
// installed annex files and ended with 1.
TEST_F(ModuleProgram, AProgramFolderThatIsNotThereIsSaidAndNothingIsDone) {
  Copy_Example("RHSK");
  Write_File_Bytes(scratch.File("eine Datei"), "");
  const struct {
    std::string folder, why;
  } cases[] = {
      {scratch.File("fehlt"), "nicht vorhanden"},
      {scratch.File("eine Datei"), "kein Ordner"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ScopedEnv exec("EXEC", c.folder.c_str());
    for (const bool batch : {true, false}) {
      const ProgramRun run = Prove("RHSK", 200, batch);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.err, "Der Programmordner " + c.folder + " (EXEC) ist " + c.why +
                             "; es wurde nichts berechnet und nichts geschrieben.\n");
      EXPECT_FALSE(Exists("RHSK_01.OLI"));
      EXPECT_FALSE(Exists("RHSK0200.SPF"));
    }
  }
}

// Without "-refresh" (the same word with a capital R counts as none) the
// joint is edited in the window; a headless run follows its event script
// on a screen of 1280 x 1024: "Vorschau" (the bar's button at 1118, 27),
// "Ende" (1253, 27) and the leave dialog's OK (735, 573) on "speichern und
// beenden".  A script used up closes the window: nothing is saved.
TEST_F(ModuleProgram, WithoutTheBatchSwitchTheJointIsEditedInTheWindow) {
  const std::string data = Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.INP");
  ScopedEnv screen("HOHLPROFIL_SCREEN", "1280x1024");
  ScopedEnv path("PATH", scratch.path().c_str());  // no desktop viewer: the PDF is named
  ScopedEnv events("HOHLPROFIL_EVENTS", scratch.File("events").c_str());
  const struct {
    const char* fifth;
    std::string script;
    int status;
    std::string err;
    bool saved;
  } cases[] = {
      {"-Refresh", "move 1118 27\nclick 1118 27\nmove 1253 27\nclick 1253 27\nclick 735 573\n", 1,
       "Die Druckliste liegt als PDF vor: " + File("BAUT_03_DV.pdf") + "\n", true},
      {nullptr, "", 0, "Aktuelle Bearbeitung abbrechen?\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directory(folder.path());
    Write_File_Bytes(File("BAUT_03.INP"), data);
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(File("BAUT_03.INP"), old);
    Write_File_Bytes(File("BAUT_03.TXT"), Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.TXT"));
    Write_File_Bytes(scratch.File("events"), c.script);
    std::vector<std::string> args = {File("BAUT"), "0", "3", "12"};
    if (c.fifth) args.push_back(c.fifth);
    const ProgramRun run = Run(HP_MODULE_PROGRAM, args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(Exists("BAUT_03.OLI"), c.saved);
    EXPECT_EQ(Exists("BAUT0012.SPF"), c.saved);  // the print list's drawing
    EXPECT_FALSE(Exists("BAUT_03_DV.OLI"));  // the preview's, removed at the end
    EXPECT_FALSE(Exists("BAUT_03_DV.pdf"));
    EXPECT_EQ(std::filesystem::last_write_time(File("BAUT_03.INP")) != old, c.saved);  // saved anew
    if (!c.saved) {
      EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), data);
    }
  }
}

// The display server tells every client that selects it on the root
// window about every window created: a batch run must create none.  Nor
// does it load the window library and the several dozen libraries it
// brings, nor the drawing libraries, since it draws nothing: the dynamic
// loader's trace (LD_DEBUG=libs, written to a file of its own) names every
// library it initialises, and none may be SDL's, cairo's, FreeType's or
// libpng's.
TEST_F(ModuleProgram, UnderADisplayABatchRunOpensNoWindowAndLoadsNoWindowOrDrawingLibrary) {
  if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
  ProgramDisplay screen;
  const VirtualDisplay& display = screen.display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  TempDir trace_folder;
  ScopedEnv trace("LD_DEBUG", "libs");
  ScopedEnv trace_file("LD_DEBUG_OUTPUT", trace_folder.File("loader").c_str());  // .PID added
  Display* x = XOpenDisplay(display.name().c_str());
  ASSERT_NE(x, nullptr);
  XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
  XSync(x, True);
  const struct {
    const char* name;
    int position;
  } examples[] = {{"RHSK", 200}, {"KHPT", 100}};
  for (const auto& example : examples) {
    SCOPED_TRACE(example.name);
    Copy_Example(example.name);
    const ProgramRun run = Prove(example.name, example.position);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
  }
  XSync(x, False);
  int created = 0;
  while (XPending(x)) {
    XEvent event;
    XNextEvent(x, &event);
    created += event.type == CreateNotify;
  }
  EXPECT_EQ(created, 0);
  XCloseDisplay(x);
  int traces = 0, initialised = 0;
  for (const auto& entry : std::filesystem::directory_iterator(trace_folder.path())) {
    ++traces;
    std::istringstream lines(Read_File_Bytes(entry.path().string()));
    for (std::string line; std::getline(lines, line);) {
      for (const char* library : {"libSDL2", "libcairo", "libfreetype", "libpng"})
        EXPECT_EQ(line.find(library), std::string::npos) << line;
      initialised += line.find("calling init:") != std::string::npos;
    }
  }
  EXPECT_EQ(traces, 2);  // one a run: no run starts another program
  EXPECT_GT(initialised, 0) << "no trace of the dynamic loader";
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

TEST_F(ModuleProgram, TheBenchmarkProvesItsCombinationsAndFindsTheLastGoverning) {
  ScopedEnv temp("TEMP", scratch.path().c_str());
  const ProgramRun run = Run(HP_PROOFBENCH, {"100"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("proof:        N 100  ", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("\ncompute only: N 100  "), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
    EXPECT_NE(entry.path().filename().string().rfind("proofbench.", 0), 0u) << "left behind: " << entry.path();
  // A count beyond int is none: "%d" took 4294967396 = 2^32 + 100 as 100.
  const ProgramRun beyond = Run(HP_PROOFBENCH, {"4294967396"});
  EXPECT_EQ(beyond.status, 2);
  EXPECT_EQ(beyond.out, "");
  EXPECT_EQ(beyond.err.rfind("usage: proofbench [N]", 0), 0u) << beyond.err;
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
  EXPECT_EQ(run.err, "Das mit dem Programm verknüpfte NAD «Süd» kann nicht gefunden werden; "
                     "es wird auf das NAD «Deutschland» umgeschaltet.\n");
}
