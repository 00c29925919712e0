// The annex sheets driven through the scripted event source: the selection
// sheet's cancel, row and OK, the annex editor started from its header and
// the rescan after it, shortened names and the scrolled list, the
// missing-annex warning, the display options, and batch runs without any
// sheet.
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "jovlib/modctx.h"
#include "nad/nad_active.h"
#include "nad/nad_appreg.h"
#include "nad/nad_file.h"
#include "nad/nad_sheets.h"
#include "nadtext.h"
#include "widgets/widgettest.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace nad_sheets_test {

namespace {

std::vector<std::string> Messages;
void Collect(const char* line) { Messages.push_back(line); }

// The texts of a view area's text items, in adding order.
std::vector<std::string> Texts_Of(int slot) {
  std::vector<std::string> texts;
  const ScrollableViewArea* a = View_Area_Record(slot);
  for (const ViewAreaItem* it = a ? a->first : nullptr; it; it = it->next)
    if (it->type == VA_TEXT) texts.push_back(it->text);
  return texts;
}

int Width_In_Dialog_Font(const std::string& text) {
  int x1 = 0, x2 = 0;
  Pop_RFont(0x1000);
  pxQTxX(text.c_str(), -1, &x1, &x2);
  Push_RFont();
  return x2 - x1;
}

// The selection sheet on the 640 x 480 screen, centred: (175, 95)-(465, 384).
constexpr int kSheetX = 175, kSheetY = 95;
// The list's window starts at (187, 155); row i spans content y 4 + 25 i to 28 + 25 i.
int Row_X() { return 187 + 100; }
int Row_Y(int i) { return 155 + 5 + 25 * i + 8; }
constexpr int kCancelX = kSheetX + 16 + 15, kCancelY = kSheetY + 261 + 12;
constexpr int kOkX = kSheetX + 250 + 15, kOkY = kSheetY + 261 + 12;
// The editor button of the header strip, content (251, 7) of a window at (187, 130).
constexpr int kEditX = 187 + 255, kEditY = 130 + 10;

class AnnexSheets : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Restart_Active_NAD();
    Reset_Application_Registry();
    Set_NAD_Selection_Sheets(nullptr, nullptr);
    Set_Host_Message_Sink(Collect);
    Messages.clear();
    Batch_Mode_Flag = 0;
    mkdir((dram.path() + "/NADS").c_str(), 0755);  // no migration to do
  }
  void TearDown() override {
    Restart_Active_NAD();
    Reset_Application_Registry();
    Set_NAD_Selection_Sheets(nullptr, nullptr);
    Set_Host_Message_Sink(nullptr);
    Batch_Mode_Flag = 0;
    ViewAreaTest::TearDown();
  }

  // User annex n with a name, a flag and gamma_M0; returns its path.
  std::string User_Annex(int n, const char* name, int flag, double gM0) {
    return Annex_File(dram.File("NADS/" + std::to_string(n) + ".NAD"), name, flag, gM0);
  }
  static std::string Annex_File(const std::string& path, const char* name, int flag, double gM0) {
    NadRecord r{};
    Init_NAD_Record(&r);
    std::strncpy(r.name, name, sizeof r.name - 1);
    r.flagPicture = flag;
    r.ec3.ec3_1.gM0 = gM0;
    EXPECT_EQ(Write_NAD_File(path.c_str(), &r), 1);
    return path;
  }

  ScopedEnv data_env{"DATA", HP_EXEC_DIR};
  ScopedEnv exec_env{"EXEC", HP_EXEC_DIR};
};

TEST_F(AnnexSheets, CancelWithoutAClickReadsTheSameAnnexAgain) {
  User_Annex(1, "Meine", 5, 1.05);
  Activate_NAD_by_Name("Meine");
  Get_NAD_EC3_Block()->ec3_1.gM0 = 3.0;
  Host_Push_Click(kCancelX, kCancelY);
  EXPECT_EQ(Edit_NAD_Selection_Sheet(), 1);  // the file was read
  EXPECT_STREQ(Get_Active_NAD_Name(), "Meine");
  EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM0, 1.05);
  EXPECT_EQ(Host_Events_Pending(), 0);
}

TEST_F(AnnexSheets, ARowThenOkActivatesThatAnnexAndARowThenCancelDoesNot) {
  User_Annex(1, "Meine", 5, 1.05);
  Ensure_Active_NAD();
  Host_Push_Click(Row_X(), Row_Y(2));
  Host_Push_Click(kCancelX, kCancelY);
  EXPECT_EQ(Edit_NAD_Selection_Sheet(), 1);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM0, 1.0);

  Host_Push_Click(Row_X(), Row_Y(0));  // the user changes his mind
  Host_Push_Click(Row_X(), Row_Y(2));
  Host_Push_Click(kOkX, kOkY);
  EXPECT_EQ(Edit_NAD_Selection_Sheet(), 1);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Meine");
  EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM0, 1.05);

  Host_Push_Key(27);  // Esc cancels as the button does
  EXPECT_EQ(Edit_NAD_Selection_Sheet(), 1);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Meine");
}

TEST_F(AnnexSheets, TheOpenSheetFramesTheActiveRowAndShowsTheFlags) {
  Ensure_Active_NAD();  // "Deutschland", row 1
  // Row 1's white box spans content (2, 29)-(240, 53), its flag (5, 32)-(29, 49).
  const int left = 187, top = 155;
  Sample_At_Ticks({{left + 150, top + 31},   // inside the white box, right of the name
                   {left + 150, top + 29},   // its black top edge
                   {left + 150, top + 6},    // row 0 is not framed
                   {left + 12, top + 34},    // Germany: black stripe
                   {left + 12, top + 40},    // red stripe
                   {left + 12, top + 46},    // gold stripe
                   {left + 8, top + 8}});    // the EU flag of row 0 (blue field)
  Host_Push_Tick();
  Host_Push_Click(kCancelX, kCancelY);
  Edit_NAD_Selection_Sheet();
  ASSERT_EQ(samples.size(), 7u);
  EXPECT_EQ(samples[0], 0xFFFFFF);
  EXPECT_EQ(samples[1], 0x000000);
  EXPECT_EQ(samples[2], 0xFFFBF0);  // the list's background
  EXPECT_EQ(samples[3], 0x000000);
  EXPECT_EQ(samples[4], 0xDD0000);
  EXPECT_EQ(samples[5], 0xFFCE00);
  EXPECT_EQ(samples[6], 0x003399);
}

TEST_F(AnnexSheets, TheShellsReturnFlagDoesNotEndTheSheetsWaits) {
  int shell_flag = 1;  // set by the shell's timer while a sheet is open
  Set_Prop_Sheet_ReturnFlag(&shell_flag);
  User_Annex(1, "Meine", 5, 1.05);
  Ensure_Active_NAD();
  Host_Push_Click(Row_X(), Row_Y(2));
  Host_Push_Click(kOkX, kOkY);
  EXPECT_EQ(Edit_NAD_Selection_Sheet(), 1);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Meine");
  Host_Push_Key(13);
  EXPECT_EQ(Show_NAD_Missing_Warning("a", "b"), 0);
  Host_Push_Key(27);
  EXPECT_EQ(Edit_NAD_Display_Options(), 0);
  EXPECT_EQ(Host_Events_Pending(), 0);
  EXPECT_EQ(Get_Prop_Sheet_ReturnFlag(), &shell_flag);  // handed back
  Set_Prop_Sheet_ReturnFlag(nullptr);
}

// The editor is given the name as an argument, and arguments are UTF-8 on
// Linux: "Büro Nord", kept in code page 850 (ü is 0x81), was passed as
// those bytes, which the editor could not read as UTF-8.
TEST_F(AnnexSheets, TheHeaderButtonStartsTheAnnexEditorWithTheActiveNameInUtf8) {
  const std::string marker = dram.File("vuz.txt");
  ScopedEnv marker_env{"HOHLPROFIL_VUZ_MARKER", marker.c_str()};
  ScopedEnv headless{"HOHLPROFIL_HEADLESS", "1"};  // the editor opens no window and, without a script, cancels
  const struct {
    const char* name;  // code page 850
    std::string argument;
  } cases[] = {{"Meine Regeln", "Meine Regeln"}, {"B\x81ro Nord", "B\xC3\xBCro Nord"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    std::filesystem::remove(marker);
    User_Annex(1, c.name, 5, 1.05);
    Activate_NAD_by_Name(c.name);
    Host_Push_Mouse_Move(kEditX, kEditY);
    Host_Push_Click(kEditX, kEditY);
    Host_Push_Click(kCancelX, kCancelY);
    EXPECT_EQ(Edit_NAD_Selection_Sheet(), 1);
    EXPECT_EQ(Read_File(marker), c.argument + "\n");
    EXPECT_TRUE(Messages.empty());
  }
}

TEST_F(AnnexSheets, TheListIsReadAgainAfterTheAnnexEditorEnds) {
  // An editor that creates the user's first annex, in a program folder of
  // its own.
  TempDir exec;
  const std::string prepared = Annex_File(exec.File("neu.NAD"), "Neu", 7, 1.2);
  const std::string editor = exec.File("VUZ-Edez");
  Write_File(editor, "#!/bin/sh\ncp '" + prepared + "' \"$DRAM/NADS/1.NAD\"\n");
  chmod(editor.c_str(), 0755);
  ScopedEnv program_folder{"EXEC", exec.path().c_str()};
  Ensure_Active_NAD();
  ASSERT_EQ(Get_NAD_Registry_Count(), 2);
  Host_Push_Mouse_Move(kEditX, kEditY);
  Host_Push_Click(kEditX, kEditY);
  Host_Push_Click(Row_X(), Row_Y(2));  // the new row
  Host_Push_Click(kOkX, kOkY);
  EXPECT_EQ(Edit_NAD_Selection_Sheet(), 1);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Neu");
  EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM0, 1.2);
}

TEST_F(AnnexSheets, WithoutTheAnnexEditorTheSheetSaysSoAndGoesOn) {
  TempDir empty;
  ScopedEnv program_folder{"EXEC", empty.path().c_str()};
  User_Annex(1, "Meine", 5, 1.05);
  Ensure_Active_NAD();
  Host_Push_Mouse_Move(kEditX, kEditY);
  Host_Push_Click(kEditX, kEditY);
  Host_Push_Click(Row_X(), Row_Y(2));
  Host_Push_Click(kOkX, kOkY);
  EXPECT_EQ(Edit_NAD_Selection_Sheet(), 1);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Der Editor der Anwendungsdokumente (VUZ-Edez) ist nicht installiert."_cp);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Meine");
}

TEST_F(AnnexSheets, LongNamesAreShortenedToTheLongestPrefixThatFits) {
  // Longer than an annex record's name: only the header the registry reads.
  const std::string long_name = "Bundesrepublik Deutschland mit allen Zusatzregeln";
  Write_File(dram.File("NADS/1.NAD"), "NAD/Version 1\n 5 \xAE" + long_name + "\xAF 0\n");
  User_Annex(2, "Kurz", 5, 1.05);
  Ensure_Active_NAD();
  const int slot = Open_Area();
  Draw_NAD_List(slot);
  const std::vector<std::string> names = Texts_Of(slot);
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], "EC-Standardparameter");
  EXPECT_EQ(names[3], "Kurz");
  ASSERT_GT(Width_In_Dialog_Font(long_name), 180);
  const std::string& shown = names[2];
  ASSERT_GT(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  const size_t kept = shown.size() - 3;
  EXPECT_EQ(long_name.substr(0, kept), shown.substr(0, kept));
  EXPECT_LE(Width_In_Dialog_Font(shown), 180);
  EXPECT_GT(Width_In_Dialog_Font(long_name.substr(0, kept + 1) + "..."), 180);
}

TEST_F(AnnexSheets, AListOfTwelveIsScrolledToTheActiveRow) {
  for (int n = 1; n <= 10; ++n) User_Annex(n, ("Anhang " + std::to_string(n)).c_str(), n, 1.0);
  Activate_NAD_by_Name("Anhang 10");  // registry row 11: content y 279 to 304
  Define_Prop_Sheet(0, 0, 639, 479, 1, 0, "Test", 10, 1);
  const int slot = Create_Scrollable_View_Area(12, 60, 275, 252, 0, 1);
  Activate_Prop_Sheet();
  Draw_NAD_List(slot);
  int x = 0, y = 0, w = 0, h = 0;
  Get_View_Area_Scroll_Position(slot, &x, &y);
  Get_View_Area_Window_Size(slot, &w, &h);
  EXPECT_GT(y, 0);
  EXPECT_LE(y, 279);
  EXPECT_GE(y + h, 304);
  // Only the active row is framed: its white box is the one rectangle item.
  int boxes = 0, box_top = -1;
  for (const ViewAreaItem* it = View_Area_Record(slot)->first; it; it = it->next)
    if (it->type == VA_RECTANGLE) {
      ++boxes;
      box_top = it->y0;
    }
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(box_top, 279);
}

TEST_F(AnnexSheets, TheWarningNamesBothAnnexesInItsExactTexts) {
  std::vector<std::string> texts;
  On_Tick([&texts] { texts = Texts_Of(0); });
  Host_Push_Tick();
  Host_Push_Key(13);
  EXPECT_EQ(Show_NAD_Missing_Warning("Verschwunden", "Deutschland"), 0);
  const std::vector<std::string> expected = {
      "Das mit dem Programm verknüpfte NAD"_cp, "Verschwunden", "kann nicht gefunden werden.",
      "Um die Stabilität des Programms zu"_cp, "gewährleisten, wird auf das NAD"_cp, "Deutschland",
      "umgeschaltet. Wenn Sie dies", "nicht wünschen, wählen Sie"_cp, "bitte ein anderes NAD aus."};
  EXPECT_EQ(texts, expected);
}

TEST_F(AnnexSheets, TheWarningsButtonLeadsToTheSelectionSheet) {
  NAD_Startup_Hook();
  User_Annex(1, "Meine", 5, 1.05);
  // Warning (190, 128)-(450, 352); its area starts at (200, 168); the
  // button is content (173, 124)-(213, 165).
  Host_Push_Mouse_Move(200 + 190, 168 + 140);
  Host_Push_Click(200 + 190, 168 + 140);
  Host_Push_Click(Row_X(), Row_Y(2));
  Host_Push_Click(kOkX, kOkY);
  EXPECT_EQ(Activate_NAD_by_Name("Verschwunden"), 1);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Meine");
  EXPECT_TRUE(Messages.empty());

  Host_Push_Key(27);  // closing the warning keeps "Deutschland"
  EXPECT_EQ(Activate_NAD_by_Name("Verschwunden"), 0);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
}

// A data file names an annex that is not installed, and the user closes
// the window's warning: "Deutschland" stands in for it, but a save writes
// back the name the file asked for (it wrote "Deutschland"), and the file
// saved, read again, shows no second warning.  The selection sheet
// cancelled leaves it so; its OK is the user's choice, which a save then
// names.
TEST_F(AnnexSheets, AnAnnexNotFoundIsSavedAsAskedUntilTheUserChoosesAnother) {
  NAD_Startup_Hook();
  const auto saved = [] {
    MemFile out;
    Write_ACTIV_NADNAME(out.get());
    return out.Text();
  };
  const std::string asked = "\n\nACTIV_NADNAME\n\xAEVerschwunden\xAF\n";
  Host_Push_Key(27);  // closing the warning keeps "Deutschland"
  EXPECT_EQ(Activate_NAD_by_Name("Verschwunden"), 0);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  EXPECT_EQ(saved(), asked);
  int opened = 0;
  On_Tick([&opened] { ++opened; });
  Host_Push_Tick();  // a sheet would wait and take it
  EXPECT_EQ(Activate_NAD_by_Name("Verschwunden"), 0);
  EXPECT_EQ(Host_Events_Pending(), 1);
  EXPECT_EQ(opened, 0);
  Host_Push_Click(kCancelX, kCancelY);  // the selection sheet takes the tick, then the click
  EXPECT_EQ(Edit_NAD_Selection_Sheet(), 1);
  EXPECT_EQ(saved(), asked);
  Host_Push_Click(kOkX, kOkY);  // "Deutschland", framed as the active row, taken
  EXPECT_EQ(Edit_NAD_Selection_Sheet(), 1);
  EXPECT_EQ(saved(), "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
  EXPECT_EQ(Host_Events_Pending(), 0);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(AnnexSheets, NoSheetOpensInBatchMode) {
  NAD_Startup_Hook();
  Batch_Mode_Flag = 1;
  int opened = 0;
  On_Tick([&opened] { ++opened; });
  Host_Push_Tick();  // a sheet would wait and take it
  EXPECT_EQ(Activate_NAD_by_Name("Verschwunden"), 0);
  EXPECT_EQ(Select_NAD(), 1);
  EXPECT_EQ(Edit_NAD_Selection_Sheet(), 1);
  EXPECT_EQ(Show_NAD_Missing_Warning("a", "b"), 0);
  EXPECT_EQ(Edit_NAD_Display_Options(), 0);
  EXPECT_EQ(Host_Events_Pending(), 1);
  EXPECT_EQ(opened, 0);
  ASSERT_EQ(Messages.size(), 1u);  // the warning's line on standard error, with where it was looked for
  EXPECT_EQ(Messages[0], "Das mit dem Programm verknüpfte NAD «Verschwunden» kann nicht gefunden werden "
                         "(weder eingebaut noch im Ordner "_cp +
                             dram.path() + "/NADS/); es wird auf das NAD «Deutschland» umgeschaltet."_cp);
}

class DisplayOptions : public AnnexSheets {
 protected:
  void SetUp() override {
    AnnexSheets::SetUp();
    mkdir(exec.File("HOHL").c_str(), 0755);
    mkdir(exec.File("RAHMEN").c_str(), 0755);
    Write_File(exec.File("HOHL/APP0170.DEF"), "#NADS 8\n#NAME\n«Hohl»\n"_cp);
    Write_File(exec.File("RAHMEN/APP0150.DEF"), "#NADS 8\n#SERVICE\n«Rahmen»\n"_cp);
  }
  // The sheet (160, 157)-(479, 322) for two entries; its list starts at
  // (170, 196), its button strip at (170, 294).
  static void Click_List(int x, int y) { Host_Push_Click(170 + x, 196 + y); }
  static void Click_Ok() { Host_Push_Click(170 + 272, 294 + 10); }
  static void Click_Cancel() { Host_Push_Click(170 + 250, 294 + 10); }

  TempDir exec;
  ScopedEnv program_folder{"EXEC", exec.path().c_str()};
};

TEST_F(DisplayOptions, OkStoresTheChoiceAndCancelKeepsIt) {
  Scan_Application_Registry();
  ASSERT_EQ(Find_Current_Application(), 170);  // the running application has an entry
  Click_List(40, 15);                          // "alle Regeln darstellen"
  Click_Ok();
  EXPECT_EQ(Edit_NAD_Display_Options(), 1);
  EXPECT_EQ(NadShowAllRules, 1);
  EXPECT_EQ(Find_Current_Application(), 0);

  Click_List(40, 33);               // "Darstellung optimieren für"
  Click_List(60, 58 + 18 - 5);      // the second entry, RAHMEN (150)
  Click_Ok();
  EXPECT_EQ(Edit_NAD_Display_Options(), 1);
  EXPECT_EQ(NadShowAllRules, 0);
  EXPECT_EQ(Find_Current_Application(), 150);

  Click_List(40, 15);
  Click_Cancel();
  EXPECT_EQ(Edit_NAD_Display_Options(), 0);
  Click_List(40, 15);
  Host_Push_Key(27);
  EXPECT_EQ(Edit_NAD_Display_Options(), 0);
  EXPECT_EQ(Find_Current_Application(), 150);
}

TEST_F(DisplayOptions, EntriesCanOnlyBeChosenWhileOptimising) {
  std::vector<std::string> texts;
  On_Tick([&texts] { texts = Texts_Of(0); });
  Click_List(40, 15);          // all rules: the entries are disabled
  Click_List(60, 58 - 5);      // a click on HOHL does nothing
  Host_Push_Tick();
  Click_Ok();
  EXPECT_EQ(Edit_NAD_Display_Options(), 1);
  EXPECT_EQ(NadShowAllRules, 1);
  EXPECT_EQ(texts, (std::vector<std::string>{"(Bauteil)", "(Rahmen)"}));
}

}  // namespace

}  // namespace nad_sheets_test
