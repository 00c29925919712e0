// Preview and print in the window: a print list of their own that leaves
// the component's as it was and shows the proof the save writes, the
// question about many combinations, a print list that cannot be written,
// and the proof of one combination in a print list of its own.
#include <filesystem>
#include <string>
#include <vector>

#include "app/combination_proof.h"
#include "app/shell_files.h"
#include "host/cp850.h"
#include "shell_loop_fixture.h"
#include "stahl_ec3/oliprops.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace shell_loop_preview_test {

using namespace shell_loop;

namespace {

const char* const kQuestion = "Sollen wirklich alle Lastkollektive ausgedruckt werden ?";

// Whether any view area shows the text now.
bool Any_Area_Shows(const char* text) {
  for (int slot = 0; slot < MAX_VIEW_AREAS; ++slot)
    if (const ScrollableViewArea* a = View_Area_Record(slot))
      for (const ViewAreaItem* it = a->first; it; it = it->next)
        if (it->type == VA_TEXT && std::string(it->text) == text) return true;
  return false;
}

}  // namespace

// Preview and print showed an older proof when the print list could not be
// written; then the message named neither the file nor the reason.
TEST_F(ShellRun, APrintListThatCannotBeWrittenIsNeitherShownNorPrinted) {
  Start_Component();
  std::filesystem::create_directory(File("BAUT_03_DV.OLI"));
  Write_File_Bytes(File("BAUT_03_DV.OLI/x"), "");
  Write_File_Bytes(File("BAUT_03_DV.pdf"), "%PDF von gestern");
  Click_Bar(kPreview);
  Click_Bar(kPrint);
  At_Tick([&] { EXPECT_EQ(Read_File_Bytes(File("BAUT_03_DV.pdf")), "%PDF von gestern"); });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_EQ(Said_Count("Die Druckliste " + File("BAUT_03_DV.OLI") + " kann nicht geschrieben werden (ein Ordner "
                       "trägt diesen Namen); sie wird weder angezeigt noch gedruckt."_cp),
            2);
  EXPECT_EQ(Said_Count("Die Druckliste liegt als PDF vor"), 0);
  EXPECT_EQ(Said_Count("Kein Druckbefehl gefunden"), 0);
}

// "Vorschau" and "drucken" wrote the component's print list and plot file
// from input not saved yet, so that after "beenden ohne zu speichern" the
// print list proved input the data file did not hold.  They write a print
// list of their own, removed at the end; the component's files stay as
// they were.
TEST_F(ShellRun, PreviewAndPrintLeaveThePrintListAndPlotFileOfTheComponentAsTheyWere) {
  Start_Component();
  Write_File_Bytes(File("BAUT_03.OLI"), "die Druckliste von gestern\n");
  Write_File_Bytes(File("BAUT0012.SPF"), "die Plotdatei von gestern\n");
  Click_Bar(kPreview);
  Click_Bar(kPrint);
  At_Tick([&] {
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")), "die Druckliste von gestern\n");
    EXPECT_EQ(Read_File_Bytes(File("BAUT0012.SPF")), "die Plotdatei von gestern\n");
    EXPECT_TRUE(Exists("BAUT_03_DV.pdf"));
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_TRUE(Said("Die Druckliste liegt als PDF vor: " + File("BAUT_03_DV.pdf")));
  EXPECT_TRUE(Said("Kein Druckbefehl gefunden; die Druckliste liegt als PDF vor: " + File("BAUT_03_DV.pdf")));
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")), "die Druckliste von gestern\n");
  EXPECT_EQ(Read_File_Bytes(File("BAUT0012.SPF")), "die Plotdatei von gestern\n");
  EXPECT_FALSE(Exists("BAUT_03_DV.OLI"));
  EXPECT_FALSE(Exists("BAUT_03_DV.pdf"));
  EXPECT_FALSE(Exists("BAUT_03.pdf"));
}

// What the preview shows is the proof the save writes, drawing included:
// the same bytes.
TEST_F(ShellRun, ThePreviewShowsTheProofThatSavingWritesIntoThePrintList) {
  Start_Component();
  std::string shown;
  Click_Bar(kPreview);
  At_Tick([&] { shown = Read_File_Bytes(File("BAUT_03_DV.OLI")); });
  Leave(true);
  EXPECT_EQ(Run_Interactive_Shell(), 1);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_NE(shown.find("#SHOWGRAFIC"), std::string::npos);  // the joint drawing
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")), shown);
  EXPECT_TRUE(Exists("BAUT0012.SPF"));
}

TEST_F(ShellRun, PreviewTwiceWithElevenCombinationsAsksOnceAndCancellingWritesNothing) {
  Start_Component();
  Use_Combinations(11);
  int questions = 0;
  Click(kLoadsTab);  // the table the page shows goes into the joint before the question
  Click_Bar(kPreview);
  At_Tick([&] { questions += Any_Area_Shows(kQuestion); });
  Cancel_Question();
  At_Tick([&] { EXPECT_FALSE(Exists("BAUT_03_DV.OLI")); });
  Click_Bar(kPreview);
  At_Tick([&] {
    questions += Any_Area_Shows(kQuestion);
    EXPECT_TRUE(Exists("BAUT_03_DV.OLI"));
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(Said_Count("Die Druckliste liegt als PDF vor"), 1);
}

// The proof of one combination overwrote the component's print list, so a
// run ended without saving left an incomplete proof behind.
TEST_F(ShellRun, TheResultsPageShowsOneCombinationInAPrintListOfItsOwn) {
  Start_Component();
  Write_File_Bytes(File("BAUT_03.OLI"), "der vollständige Nachweis\n");
  Click(kResultsTab);
  // The button on combination 1 (row y 80): its hot spot from content
  // (535, 71); the view area's content starts at (9, 55).
  Click({9 + 545, 55 + 78});
  At_Tick([&] {
    EXPECT_TRUE(Exists("BAUT_03_LK.OLI"));
    EXPECT_TRUE(Said("Die Druckliste liegt als PDF vor: " + File("BAUT_03_LK.pdf")));
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")), "der vollständige Nachweis\n");
    const std::string text = Read_File_Bytes(File("BAUT_03_LK.OLI"));
    EXPECT_EQ(text.rfind("#OLI_reserveSpaceCM 6.000000\n#CONTENTS\n POS. 200: K-Knoten Rechteckrohr\n", 0), 0u)
        << text.substr(0, 200);
    EXPECT_EQ(Joint_Data.print.resultMode, PRINT_RESULTS_TABULAR);  // the settings are the user's again
    EXPECT_EQ(Joint_Data.print.graphic, 1);
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_FALSE(Exists("BAUT_03_LK.OLI"));
  EXPECT_FALSE(Exists("BAUT_03_LK.pdf"));
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")), "der vollständige Nachweis\n");
}

TEST_F(ShellRun, AProofOfOneCombinationThatCannotBeWrittenIsSaidAndNotShown) {
  Start_Component();
  ASSERT_EQ(Load_Input(), LOAD_INPUT_READ);
  Set_Print_Remark(&Joint_Data.print, "Vorbemerkung");
  MemFile before, after;
  Write_Print_Control(before.get(), &Joint_Data.print);
  std::filesystem::create_directory(File("BAUT_03_LK.OLI"));
  Show_Load_Combination_Print_List(1);
  EXPECT_EQ(Message_Lines, std::vector<std::string>{"Die Druckliste konnte nicht geschrieben werden!"});
  EXPECT_FALSE(Exists("BAUT_03_LK.pdf"));
  Write_Print_Control(after.get(), &Joint_Data.print);
  EXPECT_EQ(after.Text(), before.Text());  // the user's print settings, remark included
  std::filesystem::remove(File("BAUT_03_LK.OLI"));
}

}  // namespace shell_loop_preview_test
