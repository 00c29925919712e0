// The window's pages at work: the results computed on entry to the results
// page only, a button of the loads page acting at its click, typing at the
// end of a combination name, the 3D view switched off when the viewer is
// killed, and help by page.
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "JOVDraw3d/JOVDraw3dViewer.h"
#include "shell_loop_fixture.h"
#include "stahl_ec3/hohlprofil/loads_page_intern.h"
#include "widgets/sketchpal.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace shell_loop_pages_test {

using namespace shell_loop;

TEST_F(ShellRun, TheResultsAreComputedOnEntryToTheResultsPageOnly) {
  Start_Component();
  const double sentinel = 123.0;
  At_Tick([&] {
    EXPECT_GT(Joint_Data.maxUtilisation, 0.0);  // computed at start
    Joint_Data.maxUtilisation = sentinel;
  });
  Click(kLoadsTab);
  At_Tick([&] {
    EXPECT_EQ(Shell_Page_State.currentPage, 4);
    EXPECT_EQ(Joint_Data.maxUtilisation, sentinel);
  });
  Click(kInputTab);
  At_Tick([&] {
    EXPECT_EQ(Shell_Page_State.currentPage, 1);
    EXPECT_EQ(Joint_Data.maxUtilisation, sentinel);
  });
  Click(kResultsTab);
  At_Tick([&] {
    EXPECT_EQ(Shell_Page_State.currentPage, 5);
    EXPECT_NE(Joint_Data.maxUtilisation, sentinel);
    EXPECT_GT(Joint_Data.maxUtilisation, 0.0);
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
}

// A button of the loads page only set its request, which waited for the
// next event: a user who clicked "Schnittgrößen aus Text-Datei einlesen"
// after ending a load cell with Return, and then held the mouse still, saw
// nothing happen.  The question before the import now shows at the click;
// "Tabelle löschen" clears the table at once.
TEST_F(ShellRun, AButtonOfTheLoadsPageActsAtItsClick) {
  for (const bool clear : {false, true}) {
    SCOPED_TRACE(clear ? "Tabelle löschen" : "Text-Datei einlesen");
    Start_Component_Afresh();
    Click(kLoadsTab);
    bool asked = false;
    int rows_with_values = -1;
    At_Tick([&] {
      const Point cell = Item_Point(VA_FLOAT_FIELD, nullptr, 4, -4);
      int* request = clear ? &Loads_Page_Requests.clearTable : &Loads_Page_Requests.textImport;
      const Point button = Item_Point(VA_BITMAP_BUTTON, request, 20, 15);
      ASSERT_GE(cell.x, 0);
      ASSERT_GE(button.x, 0);
      Click(cell);
      Host_Push_Keys("5");
      Host_Push_Key(13);
      Click(button);  // no move after it
      At_Tick([&] {
        int x0, y0, x1, y1;
        asked = Open_Query_Sheet_Box(&x0, &y0, &x1, &y1) != 0;
        if (asked) {  // the cancel button
          Host_Push_Front_Mouse_Button(1, 0, x0 + 30 + 16, y1 - 28 + 12);
          Host_Push_Front_Mouse_Button(1, 1, x0 + 30 + 16, y1 - 28 + 12);
        }
        rows_with_values = 0;
        for (void* row = Get_First_Edit_Table_Row(Loads_Page.shownTable); row;
             row = Get_Next_Edit_Table_Row(Loads_Page.shownTable))
          rows_with_values += !Is_Empty_Load_Table_Row(static_cast<LoadTableRow*>(row));
      });
      Leave(false);
    });
    EXPECT_EQ(Run_Interactive_Shell(), 0);
    EXPECT_TRUE(tick_actions.empty());
    EXPECT_EQ(asked, !clear);
    EXPECT_EQ(rows_with_values, clear ? 0 : 1);  // the example's one combination, its N0,l now 5
  }
}

// The name of a combination read from the data file ("Lk 1") kept the
// blanks that pad it to its 40 characters in its field: End went behind
// them, and what was typed there was dropped without a word.  End goes to
// the name's end, and the saved name is "Lk 1x", written with '~' for each
// blank up to 40 characters.
TEST_F(ShellRun, TypingAtTheEndOfACombinationNameReadFromTheFileIsTaken) {
  Start_Component();
  Click(kLoadsTab);
  At_Tick([&] {
    Type_At_The_End_Of_The_First_Combination_Name();
    Leave(true);
  });
  EXPECT_EQ(Run_Interactive_Shell(), 1);
  EXPECT_TRUE(tick_actions.empty());
  const std::string saved = Read_File_Bytes(File("BAUT_03.INP"));
  EXPECT_NE(saved.find("\n Lk~1x" + std::string(35, '~') + "\n"), std::string::npos);
}

TEST_F(ShellRun, KillingTheViewerSwitchesTheViewOffWithinOneTimerPass) {
  Start_Component();
  Click_Bar(k3DButton);
  At_Tick([&] {
    const int32_t pid = Is_JOVDraw3dViewer_Running();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(Joint_Data.view3D, 1);
    EXPECT_EQ(Main_Button_Bar.buttons[0].normal_x, BAR_3D_ON_COLUMN);
    // It has read its job once it wrote its picture.
    for (int i = 0; i < 3000 && !std::filesystem::exists(File("BAUT_03.json.png")); ++i) usleep(10000);
    kill(pid, SIGKILL);
    for (int i = 0; i < 3000 && Is_JOVDraw3dViewer_Running() > 0; ++i) usleep(10000);
  });
  At_Tick([&] {
    EXPECT_EQ(Joint_Data.view3D, 0);
    for (int cell : {Main_Button_Bar.buttons[0].normal_x, Main_Button_Bar.buttons[0].hover_x,
                     Main_Button_Bar.buttons[0].inactive_x, Main_Button_Bar.buttons[0].pressed_x})
      EXPECT_EQ(cell, BAR_3D_OFF_COLUMN);
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
}

// The example with "NUR Gültigkeitsbereich der Tabellen überprüfen" on:
// its results page showed 56 % in green (the braces' sections, 300/532.50
// kN) and nothing under the table, as a joint proved.  It says in red that
// the joint's resistance was not proved, as the print list does, and no
// other verdict (nothing failed).
TEST_F(ShellRun, TheResultsPageOfAJointWhoseRangesAloneWereCheckedSaysItsJointIsNotProved) {
  Start_Component();
  const std::string example = Example_Bytes("RHSK_01.INP");
  const std::string ranges_only = Replaced_Nth(example, "\n 0 0 0 0\n\n\nACTIV_NADNAME", "\n 0 1 0 0\n\n\nACTIV_NADNAME", 1);
  ASSERT_NE(ranges_only, example);
  Write_File_Bytes(File("BAUT_03.INP"), ranges_only);
  Click(kResultsTab);
  std::vector<std::string> red;
  At_Tick([&] {
    ASSERT_EQ(Shell_Page_State.currentPage, 5);
    for (int slot = 0; slot < MAX_VIEW_AREAS; ++slot)
      if (const ScrollableViewArea* a = View_Area_Record(slot))
        for (const ViewAreaItem* it = a->first; it; it = it->next)
          if (it->type == VA_TEXT && it->colour == Sketch_Palette.red)
            red.push_back(it->text);
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_EQ(red, std::vector<std::string>{"Anschlusstragfähigkeit nicht nachgewiesen (NUR Gültigkeitsbereich der "
                                          "Tabellen überprüft) (s. Druckliste) !!"_cp});
  EXPECT_NEAR(Joint_Data.maxUtilisation, 0.56338, 1e-5);
}

TEST_F(ShellRun, HelpShowsTheTopicOfTheCurrentPage) {
  Start_Component();
  Click_Bar(kHelp);
  Click(kLoadsTab);
  Click_Bar(kHelp);
  Click(kResultsTab);
  Click_Bar(kHelp);
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  std::vector<std::string> titles;
  for (const std::string& m : Message_Lines)
    if (m == "Eingabe des Knotens" || m == "Belastung" || m == "Ergebnisse") titles.push_back(m);
  EXPECT_EQ(titles, (std::vector<std::string>{"Eingabe des Knotens", "Belastung", "Ergebnisse"}));
}

}  // namespace shell_loop_pages_test
