// The host's tool programs, started for real as the stand-ins of the
// program folder: their argument vectors, the component selection's result,
// the refusal of a second tool window, the wait box, the photo viewer that
// is brought back while it runs, and the batch run that starts none.
#include "jovlib/hosttools.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "host/hostwin.h"
#include "jovlib/modctx.h"
#include "hosttoolstest.h"
#include "testutil.h"

namespace {

TEST_F(HostTools, EachToolGetsItsArgumentVectorFromTheProgramFolder) {
  const char* names[] = {"Gurt links", "Gurt rechts", "Strebe 1", "Strebe 2"};
  EXPECT_EQ(Run_Murtavex("/p/R01.EX2", 10000, 28735, 0, 58, 4, names), 1);
  EXPECT_EQ(Run_Murtavex("/p/R01.EX2", -1, 2, 3, 4, 0, nullptr), 1);  // the single set ends after d
  EXPECT_EQ(Started("Murtavex"), Exec() + "/Murtavex\n/p/R01.EX2\n10000\n28735\n0\n58\n4\nGurt links\n"
                                          "Gurt rechts\nStrebe 1\nStrebe 2\n--\n" +
                                     Exec() + "/Murtavex\n/p/R01.EX2\n-1\n2\n3\n4\n--\n");
  const char* eleven[11] = {};
  EXPECT_EQ(Run_Murtavex("/p/R01.EX2", 1, 2, 3, 4, 11, eleven), 0);  // more cut points than a request holds
  EXPECT_EQ(Run_Murtavex("/p/R01.EX2", 1, 2, 3, 4, -1, names), 0);

  EXPECT_EQ(Open_Plot_In_Linorama("/p/R010012.SPF"), 1);
  EXPECT_EQ(Run_Linorama("/p/R010012.SPF", "-edit"), 1);
  EXPECT_EQ(Started("Linorama"),
            Exec() + "/Linorama\n/p/R010012.SPF\n--\n" + Exec() + "/Linorama\n/p/R010012.SPF\n-edit\n--\n");

  ScopedEnv cancelled("HOHLPROFIL_PELKORIN_RESULT", dir_.File("nothing-picked").c_str());
  EXPECT_EQ(Run_Pelkorin(3), nullptr);  // nothing picked
  EXPECT_EQ(Started("Pelkorin"), Exec() + "/Pelkorin\n3\n--\n");
  EXPECT_TRUE(Tool_Messages.empty());
  EXPECT_TRUE(std::filesystem::is_empty(Temp()));
}

// Where no project of the host is there, the import from other components
// ended without a word, as if the button did nothing.  The component
// selection says so; a user who cancels it is not told anything.
TEST_F(HostTools, WithoutAProjectTheComponentSelectionSaysThatNothingCanBeTakenOver) {
  EXPECT_EQ(Run_Pelkorin(3), nullptr);
  EXPECT_EQ(Tool_Messages, (std::vector<std::string>{"Es ist kein Projekt mit Bauteilen vorhanden:",
                                                     "Schnittgr\x94\xE1" "en anderer Bauteile k\x94nnen",
                                                     "hier nicht \x81" "bernommen werden."}));
  Tool_Messages.clear();
  ScopedEnv cancelled("HOHLPROFIL_PELKORIN_RESULT", dir_.File("nothing-picked").c_str());
  EXPECT_EQ(Run_Pelkorin(3), nullptr);
  EXPECT_TRUE(Tool_Messages.empty());
  EXPECT_EQ(Started("Pelkorin"), Exec() + "/Pelkorin\n3\n--\n" + Exec() + "/Pelkorin\n3\n--\n");
}

// A relative base that begins with "-" made the plot file an option of
// the plan program; "./" in front keeps it a path.
TEST_F(HostTools, APlotFileThatBeginsWithAMinusIsHandedOverAsAPath) {
  EXPECT_EQ(Open_Plot_In_Linorama("-x0012.SPF"), 1);
  EXPECT_EQ(Started("Linorama"), Exec() + "/Linorama\n./-x0012.SPF\n--\n");
}

// A pipe under a result's name blocked the import on its open; a link to
// /dev/zero is a link, which is never followed.  Neither is read.
TEST_F(HostTools, AResultThatIsAPipeOrALinkIsNotRead) {
  const std::string pipe = dir_.File("pipe.res"), link = dir_.File("zero.res");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", link.c_str()), 0);
  EXPECT_EQ(Open_Tool_Result(pipe.c_str()), nullptr);
  EXPECT_EQ(Open_Tool_Result(link.c_str()), nullptr);
  Write_File_Bytes(dir_.File("ok.res"), "x");
  FILE* file = Open_Tool_Result(dir_.File("ok.res").c_str());
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  unlink(pipe.c_str());
  unlink(link.c_str());
  unlink(dir_.File("ok.res").c_str());
}

TEST_F(HostTools, TheChosenComponentIsReadAndItsResultFileDeleted) {
  const std::string result = dir_.File("pelkorin.res");
  ScopedEnv scripted("HOHLPROFIL_PELKORIN_RESULT", result.c_str());
  const std::string long_name(60, 'N');
  const struct {
    std::string file;
    int number1, number2, archived;
    std::string name, text2, last_action, path, text5, text6, archive_path;
  } cases[] = {
      {"3 7 \xAERahmen\xAF \xAE" "a\xAF \xAE" "Export\xAF \xAE/p/R01\xAF \xAE\xAF \xAE\xAF 0\n", 3, 7, 0, "Rahmen", "a",
       "Export", "/p/R01", "", "", ""},
      {"1 2\n\xAETr\x84ger\xAF\t\xAE" "b\xAF\n\xAE" "Berechnung\xAF \xAE/p/T 1\xAF \xAEx\xAF \xAEy\xAF 1 \xAE/p/Projekt.7z\xAF",
       1, 2, 1, "Tr\x84ger", "b", "Berechnung", "/p/T 1", "x", "y", "/p/Projekt.7z"},
      // too long for the field: cut; the last text missing: it keeps the previous value
      {"5 6 \xAE" + long_name + "\xAF \xAE" "c\xAF \xAE" "Export\xAF \xAE/p/R02\xAF \xAE" "e\xAF", 5, 6, 0,
       long_name.substr(0, 40), "c", "Export", "/p/R02", "e", "y", ""},
      // Numbers beyond int are not taken: "%d" wrapped 4294967297 = 2^32 + 1
      // into an archived switch 1 and 4294967299 into a number 3.
      {"4294967299 -4294967295 \xAER\xAF \xAE\xAF \xAE\xAF \xAE/p/R03\xAF \xAE\xAF \xAE\xAF 4294967297 \xAE/p/x.7z\xAF", 0, 0,
       0, "R", "", "", "/p/R03", "", "", ""},
  };
  for (const auto& c : cases) {
    Write_File_Bytes(result, c.file);
    const ComponentSelection* s = Run_Pelkorin(3);
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_EQ(s->number1, c.number1);
    EXPECT_EQ(s->number2, c.number2);
    EXPECT_EQ(s->archived, c.archived);
    EXPECT_EQ(std::string(s->name), c.name);
    EXPECT_EQ(std::string(s->text2), c.text2);
    EXPECT_EQ(std::string(s->last_action), c.last_action);
    EXPECT_EQ(std::string(s->text5), c.text5);
    EXPECT_EQ(std::string(s->text6), c.text6);
    EXPECT_EQ(std::string(s->archive_path), c.archive_path);
    EXPECT_EQ(std::string(s->path), c.path);
    EXPECT_FALSE(std::filesystem::exists(Temp() + "/Pelkorin.tmp")) << c.name;
  }
}

TEST_F(HostTools, AResultLeftFromBeforeIsNotTakenWhenTheUserCancels) {
  Write_File_Bytes(Temp() + "/Pelkorin.tmp", "3 7 \xAERahmen\xAF \xAE\xAF \xAE\xAF \xAE/p/R01\xAF \xAE\xAF \xAE\xAF 0");
  {
    ScopedEnv cancelled("HOHLPROFIL_PELKORIN_RESULT", dir_.File("nothing-picked").c_str());
    EXPECT_EQ(Run_Pelkorin(3), nullptr);
  }
  EXPECT_FALSE(std::filesystem::exists(Temp() + "/Pelkorin.tmp"));
  // A link put in place of the result file is not followed.
  const std::string elsewhere = dir_.File("elsewhere.txt");
  Write_File_Bytes(elsewhere, "9 9 \xAE" "fremd\xAF");
  ScopedEnv scripted("HOHLPROFIL_PELKORIN_RESULT", elsewhere.c_str());
  ScopedEnv hold("HOHLPROFIL_PELKORIN_HOLD", dir_.File("hold").c_str());
  Write_File_Bytes(dir_.File("hold"), "");
  std::thread plant([&] {
    const std::string both = Exec() + "/Pelkorin\n3\n--\n" + Exec() + "/Pelkorin\n3\n--\n";
    for (int i = 0; i < 1000 && Started("Pelkorin") != both; ++i)  // the second run has started
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::filesystem::create_symlink(elsewhere, Temp() + "/Pelkorin.tmp");
    std::filesystem::remove(dir_.File("hold"));
  });
  const ComponentSelection* s = Run_Pelkorin(3);
  plant.join();
  EXPECT_EQ(s, nullptr);  // the stand-in could not write through the link either
  EXPECT_EQ(Read_File_Bytes(elsewhere), "9 9 \xAE" "fremd\xAF");
  std::filesystem::remove(Temp() + "/Pelkorin.tmp");
}

TEST_F(HostTools, ASecondToolWindowIsRefusedWithAMessage) {
  std::filesystem::create_directory(dir_.File("open"));
  const std::string open_tool = dir_.File("open/Murtavex");
  std::filesystem::create_symlink("/bin/sleep", open_tool);
  char seconds[] = "30";
  char* argv[] = {const_cast<char*>(open_tool.c_str()), seconds, nullptr};
  const int running = JOVSpawnv(1, open_tool.c_str(), argv);
  ASSERT_GT(running, 0);
  const char* names[] = {"links", "rechts"};
  EXPECT_EQ(Run_Murtavex("/p/R01.EX2", 10000, 28735, 0, 58, 2, names), 0);
  const std::vector<std::string> said = {"Das JOV-Werkzeug zur Auswahl von Schnittgr\x94\xE1" "en-",
                                         "s\x84tzen ist bereits aktiv. Bitte schlie\xE1" "en Sie",
                                         "das Fenster und versuchen es erneut."};
  EXPECT_EQ(Tool_Messages, said);
  EXPECT_EQ(Run_Pelkorin(3), nullptr);  // started all the same: another tool's window does not count
  EXPECT_EQ(Started("Pelkorin"), Exec() + "/Pelkorin\n3\n--\n");
  EXPECT_EQ(Started("Murtavex"), "");  // nothing started
  EXPECT_EQ(TerminateJOVProcess(running, 0), 1);
}

TEST_F(HostTools, TheWaitBoxAnimatesWhileTheToolRunsAndGivesTheScreenBack) {
  Host_Clear_Screen(12);
  const std::string hold = dir_.File("hold");
  Write_File_Bytes(hold, "");
  ScopedEnv held("HOHLPROFIL_LINORAMA_HOLD", hold.c_str());
  const int cx = 320, cy = 240;
  std::atomic<bool> box_seen{false}, frame_black{false};
  std::vector<int> filled;  // squares seen blue, in turn
  std::thread watch([&] {
    for (int i = 0; i < 2000 && filled.size() < 3; ++i) {
      if (Host_Read_Screen_Pixel(cx - 125, cy + 25) == 0xFFFFFF) box_seen = true;
      if (Host_Read_Screen_Pixel(cx - 130, cy - 30) == 0x000000) frame_black = true;
      for (int s = 0; s < 10; ++s)
        if (Host_Read_Screen_Pixel(cx - 110 + 23 * s + 7, cy + 7) == 0x0080FF &&
            (filled.empty() || filled.back() != s))
          filled.push_back(s);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::filesystem::remove(hold);
  });
  EXPECT_EQ(Open_Plot_In_Linorama("/p/R010012.SPF"), 1);
  watch.join();
  EXPECT_TRUE(box_seen);
  EXPECT_TRUE(frame_black);
  ASSERT_GE(filled.size(), 3u);  // the blue square moves on from the second
  EXPECT_EQ(filled[0], 1);
  EXPECT_EQ(filled[1], 2);
  for (int y = cy - 35; y <= cy + 35; y += 5)
    for (int x = cx - 135; x <= cx + 135; x += 5) ASSERT_EQ(Host_Read_Screen_Pixel(x, y), 0xFF0000) << x << "," << y;
  EXPECT_EQ(currentMouseCursor(), 0);
}

TEST_F(HostTools, ARunningPhotoViewerIsBroughtBackAndAnEndedOneStartedAnew) {
  const std::string hold = dir_.File("hold");
  Write_File_Bytes(hold, "");
  ScopedEnv held("HOHLPROFIL_BASKELOR_HOLD", hold.c_str());
  const int first = Show_Photo_Viewer("/p/R01_03.json.png");
  ASSERT_GT(first, 0);
  EXPECT_EQ(Show_Photo_Viewer("/p/anderes.png"), first);  // still open: only brought to the front
  for (int i = 0; i < 1000 && Started("BASKELOR").empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::filesystem::remove(hold);
  ASSERT_TRUE(Ends_Soon(first));
  const int second = Show_Photo_Viewer("/p/anderes.png");
  ASSERT_GT(second, 0);
  EXPECT_NE(second, first);
  ASSERT_TRUE(Ends_Soon(second));
  EXPECT_EQ(Started("BASKELOR"), Exec() + "/BASKELOR\n/p/R01_03.json.png\n--\n" + Exec() +
                                     "/BASKELOR\n/p/anderes.png\n--\n");
  EXPECT_TRUE(Tool_Messages.empty());
}

TEST_F(HostTools, AMissingPhotoViewerIsReported) {
  std::filesystem::remove(Exec() + "/BASKELOR");
  Write_File_Bytes(Exec() + "/BASKELOR", "kein Programm");  // there, but not executable
  std::filesystem::permissions(Exec() + "/BASKELOR", std::filesystem::perms::owner_read);
  EXPECT_EQ(Show_Photo_Viewer("/p/bild.png"), 0);
  const std::vector<std::string> said = {"Das JOV-Werkzeug", "- BASKELOR -", "ist nicht installiert!"};
  EXPECT_EQ(Tool_Messages, said);
  EXPECT_EQ(Started("BASKELOR"), "");
}

TEST_F(HostTools, ABatchRunStartsNoTool) {
  Batch_Mode_Flag = 1;
  const char* names[] = {"links", "rechts"};
  EXPECT_EQ(Run_Murtavex("/p/R01.EX2", 10000, 28735, 0, 58, 2, names), 0);
  EXPECT_EQ(Run_Pelkorin(3), nullptr);
  EXPECT_EQ(Open_Plot_In_Linorama("/p/R010012.SPF"), 0);
  EXPECT_EQ(Show_Photo_Viewer("/p/bild.png"), 0);
  Show_Picture_Sheet("Bild", "act_but.bmp", 14, 14);
  for (const char* tool : {"Murtavex", "Pelkorin", "Linorama", "BASKELOR"}) EXPECT_EQ(Started(tool), "") << tool;
  EXPECT_TRUE(Tool_Messages.empty());
}

void Sample_Picture(void*, unsigned, unsigned, unsigned long);
std::vector<int> picture_samples;
void Sample_Picture(void*, unsigned, unsigned, unsigned long) {
  // The sheet 44 x 96 in the middle of 640 x 480: (298, 192); the picture at (300, 224).
  for (const auto& p : std::vector<std::pair<int, int>>{{300, 224}, {339, 253}, {297, 200}, {320, 191}})
    picture_samples.push_back(Host_Read_Screen_Pixel(p.first, p.second));
}

TEST_F(HostTools, ThePictureSheetShowsTheBitmapUntilItsButtonIsPressed) {
  Host_Clear_Screen(12);
  const std::string bitmap = dir_.File("bild.bmp");
  Write_BMP(bitmap, 40, 30, std::vector<uint32_t>(40 * 30, 0x336699));
  SetTimer(nullptr, 77, 100000, Sample_Picture);
  picture_samples.clear();
  Host_Push_Tick();
  Host_Push_Click(320 - 18 + 10, 192 + 37 + 30 + 8);  // the button under the picture
  Show_Picture_Sheet("Bild", bitmap.c_str(), 40, 30);
  KillTimer(nullptr, 77);
  EXPECT_EQ(picture_samples, (std::vector<int>{0x336699, 0x336699, 0xFF0000, 0xFF0000}));
  EXPECT_EQ(Host_Read_Screen_Pixel(310, 230), 0xFF0000);  // the sheet is gone
  EXPECT_EQ(Host_Events_Pending(), 0);
}

}  // namespace
