// The module program's batch run as the host starts it: the usage line,
// the print list and plot file it writes and nothing else, the examples and
// a rectangular T joint with a brace moment proved, a missing data file as
// a new component, a data file in UTF-8 or with empty lines proved as the
// same file, and under a display no window and no window or drawing
// library; without the batch switch the joint edited in the window, driven
// by an event script; and the proof benchmark.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "module_program_fixture.h"
#include "testutil.h"
#include "virtual_display.h"

// The display libraries keep some memory until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libX11\nleak:libxcb\n"; }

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
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " ╬B╬{C 1 40 140 255}Nachweis erbracht (ohne Schweißnahtnachweis)╬{C 768}"_cp));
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
//     = 0.432512 + 0.494362 = 0.926874, the largest: "Nachweis erbracht
//     (ohne Schweißnahtnachweis)", the example's welds switched off;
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
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " ╬B╬{C 1 40 140 255}Nachweis erbracht (ohne Schweißnahtnachweis)╬{C 768}"_cp));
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

// What the data check of a batch run finds goes to standard error in
// UTF-8, and its "≥", the byte 0xF2 of the print-list font, was written as
// "‗", the letter of code page 850.  It shows as the print list shows it.
// The K example with every weld's throat 2 mm (lines 11, 26, 40, 68): on
// the chord of t0 = 8 mm, tmax = 8 mm ≥ 3 mm asks for amin = √8 - 0.5 =
// 2.828 - 0.5 = 2.33 mm by the German annex, and 3 mm at the least.
TEST_F(ModuleProgram, StandardErrorShowsTheSymbolsOfTheDataChecksMessagesAsThePrintListDoes) {
  Copy_Example("RHSK");
  std::string text = Read_File_Bytes(File("RHSK_01.INP"));
  for (size_t at; (at = text.find(" 0 6.000000 0.000000 ")) != std::string::npos;)
    text.replace(at, 12, " 0 2.000000 ");
  Write_File_Bytes(File("RHSK_01.INP"), text);
  const ProgramRun run = Prove("RHSK", 200);
  EXPECT_EQ(run.status, 1);
  // Each line names the data file it is about: a batch run is one of many.
  const std::string input = File("RHSK_01.INP") + ": ";
  EXPECT_EQ(run.err, input + "Strebe 1: NA-DE: Blechdicke tmax ≥ 3 mm: Nahtdicke a = 2.0 mm < amin = 2.33 mm\n" +
                         input + "Strebe 1: Nahtdicke a = 2.0 mm < amin = 3 mm\n" + input +
                         "Strebe 2: NA-DE: Blechdicke tmax ≥ 3 mm: Nahtdicke a = 2.0 mm < amin = 2.33 mm\n" + input +
                         "Strebe 2: Nahtdicke a = 2.0 mm < amin = 3 mm\n");
}

// The data file's name as the system gives it, in UTF-8, stands before the
// data check's line as it is: the line's own text is turned from code page
// 850, the name is not.
TEST_F(ModuleProgram, ADataChecksLineNamesADataFileOfAUtf8NameAsItIs) {
  const std::string name = "Kn\xC3\xBCpf";  // "Knüpf"
  for (const char* tail : {"_01.INP", "_01.TXT"})
    Write_File_Bytes(File(name + tail), Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK" + std::string(tail)));
  std::string text = Read_File_Bytes(File(name + "_01.INP"));
  const size_t at = text.find(" 0 6.000000 0.000000 ");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 12, " 0 2.000000 ");
  Write_File_Bytes(File(name + "_01.INP"), text);
  const ProgramRun run = Prove(name, 200);
  EXPECT_EQ(run.status, 1);
  const std::string input = File(name + "_01.INP") + ": ";
  // The example's welds are uniform: brace 2 takes brace 1's throat.
  EXPECT_EQ(run.err, input + "Strebe 1: NA-DE: Blechdicke tmax ≥ 3 mm: Nahtdicke a = 2.0 mm < amin = 2.33 mm\n" +
                         input + "Strebe 1: Nahtdicke a = 2.0 mm < amin = 3 mm\n" + input +
                         "Strebe 2: NA-DE: Blechdicke tmax ≥ 3 mm: Nahtdicke a = 2.0 mm < amin = 2.33 mm\n" + input +
                         "Strebe 2: Nahtdicke a = 2.0 mm < amin = 3 mm\n");
}

TEST_F(ModuleProgram, AMissingDataFileIsANewComponentWithoutLoads) {
  const ProgramRun run = Prove("NEU1", 7);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(Has_Line("NEU1_01.OLI", std::string(" keine Belastung vorhanden  \x88") +
                                          "  Nachweise werden nicht geführt ╬{C 1 230 0 0}╬H!!╬{C 768}"_cp));
  EXPECT_FALSE(Exists("NEU1_01.INP"));  // a batch run never saves the data file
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
