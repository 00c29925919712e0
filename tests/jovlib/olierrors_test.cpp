// Error messages: the message boxes and their results, the error list as a
// table in its sheet (without a user) or on standard error in a batch run,
// the proof-impossible block, framed texts and the picture preview panel.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostolitable.h"
#include "host/hostsheet.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "jovlib/olierrors.h"
#include "testutil.h"

namespace {

// Filled by Collect through the host message sink in the order the texts arrive, and cleared in
// each SetUp, so a test can compare the exact sequence of boxes it caused.
std::vector<std::string> messages;
void Collect(const char* text) { messages.push_back(text); }

// Rewinds first, so the result holds everything written so far, whatever the file position was;
// the file is left at its end.
std::string Whole(FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c; (c = std::getc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

// Rows of the screen that show text of the table sheet while it waits:
// pixels in the table text colour, left part of the sheet's body.
std::set<int> text_rows;
// Stays -1 until Look_At_Sheet runs at least once, so a sheet that never waited fails the
// background check.
int sheet_background = -1;
// Runs as the call-always hook while the sheet waits; the table's text colour index is turned into
// a packed 0xRRGGBB value so it can be compared with screen pixels, and rows collect in a set
// across repeated calls.
void Look_At_Sheet(void) {
  OLITableColours colours;
  getOLITableColours(&colours);
  int r, g, b;
  pxQCR(colours.text, &r, &g, &b);
  const int text_rgb = (r << 16) | (g << 8) | b;
  for (int y = 30; y < 200; ++y)
    for (int x = 14; x < 300; ++x)
      if (Host_Read_Screen_Pixel(x, y) == text_rgb) text_rows.insert(y);
  sheet_background = Host_Read_Screen_Pixel(14, 34);
}

// Groups of rows with gaps of at most two pixels (a descender stands a
// little apart): one group per text line.
int Count_Lines(const std::set<int>& rows) {
  // last starts at -10 so the first row always opens a group; rows {40, 41, 43, 50} give 2 lines,
  // since 43 is within 3 of 41 but 50 is not.
  int lines = 0, last = -10;
  for (int y : rows) {
    if (y > last + 3) ++lines;
    last = y;
  }
  return lines;
}

class ErrorLists : public ::testing::Test {
 protected:
  // The base name points into the fresh temporary folder, so Open_Error_List creates its file
  // there and nothing carries over between tests.
  void SetUp() override {
    Host_Reset_State();
    Restart_OLI_Error_Lists();
    Set_Base_Name((dir.path() + "/K1").c_str());
    messages.clear();
    Set_Host_Message_Sink(Collect);
    Batch_Mode_Flag = 0;
  }
  // The sink is removed so messages from later tests do not land in this vector.
  void TearDown() override {
    Set_Host_Message_Sink(nullptr);
    Host_Reset_State();
    Set_Base_Name("");
    Batch_Mode_Flag = 0;
  }
  TempDir dir;
};

}  // namespace

// Each error box returns its own code: 101 read, 102 write, 103 data; the last text contains a
// percent sign and must reach the sink unchanged.
TEST_F(ErrorLists, MessageBoxesAndTheirResults) {
  EXPECT_EQ(Show_Read_Error(), 101);
  EXPECT_EQ(Show_Write_Error(), 102);
  EXPECT_EQ(Show_Data_Error(), 103);
  Show_Message_Box("100% voll");
  const std::vector<std::string> expected = {"Lesefehler !!!", "Schreibfehler !!!",
                                             "Datenfehler !!!", "100% voll"};
  EXPECT_EQ(messages, expected);
}

TEST_F(ErrorLists, ListIsShownAsATableOfItsMessages) {
  FILE* list = Open_Error_List("_FEHLER.TMP");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Add_Error_Line(list, 7, "Erste Meldung"), 7);
  // Add_Error_Line returns the number it was given, including -1 and a null list.
  EXPECT_EQ(Add_Error_Line(list, -1, "Zweite Meldung: 100%"), -1);
  EXPECT_EQ(Add_Error_Line(nullptr, 3, "ohne Liste"), 3);

  text_rows.clear();
  // The close event is queued before the showing so that the waiting sheet returns; the hook
  // samples the screen while it waits.
  Define_Call_Allways_Function(Look_At_Sheet);
  Activate_Call_Allways_Function(1);
  Host_Push_Close();
  Show_Error_List(list);
  Activate_Call_Allways_Function(0);

  // Only the two lines added to the list appear; the line passed with a null list was never
  // written.
  EXPECT_EQ(Count_Lines(text_rows), 2);  // two rows, nothing else in the body
  int r, g, b;
  pxQCR(Nearest_Color_Index(240, 240, 240), &r, &g, &b);
  EXPECT_EQ(sheet_background, (r << 16) | (g << 8) | b);
  EXPECT_EQ(std::ftell(list), 0L);  // back at the start, still open

  // The message texts are written with a leading space and without their numbers; each showing
  // appends an end marker.
  Show_Error_List(list);  // a second showing appends a second table end
  EXPECT_EQ(Whole(list),
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Erste Meldung\n Zweite Meldung: 100%\n"
            "#END_OF_TEXT\n#END_OF_TEXT\n");
  std::fclose(list);
  Show_Error_List(nullptr);
}

TEST_F(ErrorLists, BatchRunWritesTheMessagesInsteadOfASheet) {
  Batch_Mode_Flag = 1;
  FILE* list = Open_Error_List("_FEHLER.TMP");
  ASSERT_NE(list, nullptr);
  Add_Error_Line(list, 0, "Erste Meldung");
  Add_Error_Line(list, 0, "Zweite Meldung");
  Show_Error_List(list);
  const std::vector<std::string> expected = {"Erste Meldung", "Zweite Meldung"};
  EXPECT_EQ(messages, expected);
  std::fclose(list);
}

TEST_F(ErrorLists, TableColoursAreSetOnce) {
  OLITableColours old;
  getOLITableColours(&old);
  Set_OLI_Table_Colours_Once();
  OLITableColours colours;
  getOLITableColours(&colours);
  EXPECT_EQ(colours.background, Nearest_Color_Index(240, 240, 240));
  EXPECT_EQ(colours.header_background, colours.background);
  EXPECT_EQ(colours.frame, BUTTON_CI);
  OLITableColours changed = {1, 2, 3, colours.text};
  setOLITableColours(&changed);
  // Only the first call sets the colours, so the background set by hand survives the second call.
  Set_OLI_Table_Colours_Once();  // a second call leaves them
  getOLITableColours(&colours);
  EXPECT_EQ(colours.background, 1);
  setOLITableColours(&old);
}

TEST_F(ErrorLists, OpeningFailsWithoutAFolder) {
  Set_Base_Name((dir.path() + "/fehlt/K1").c_str());
  EXPECT_EQ(Open_Error_List("_FEHLER.TMP"), nullptr);
}

TEST_F(ErrorLists, ProofImpossibleWithAndWithoutTheCollectedErrors) {
  MemFile alone;
  // Returns 0 when written and 1 for a null target; a null error source writes only the heading
  // block.
  EXPECT_EQ(Write_Proof_Impossible(alone.get(), nullptr), 0);
  EXPECT_EQ(alone.Text(), " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n"_cp);

  FileWith source(" Erste\n " + std::string(250, 'x') + "\n");
  // The source is left at its end, yet its lines are copied from the start, including the
  // 250-character line in full.
  std::fseek(source.get(), 0, SEEK_END);  // copied from its start all the same
  MemFile with;
  EXPECT_EQ(Write_Proof_Impossible(with.get(), source.get()), 0);
  EXPECT_EQ(with.Text(), " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n"_cp +
                             std::string(" Erste\n ") + std::string(250, 'x') +
                             "\n#END_OF_TEXT\n");
  EXPECT_EQ(Write_Proof_Impossible(nullptr, source.get()), 1);
  EXPECT_EQ(Copy_Error_Lines(with.get(), nullptr), 1);
}

TEST(FramedTexts, ReadAndWrite) {
  char text[FRAMED_TEXT_SIZE];
  FileWith framed("  «abc def»\nrest"_cp);
  // Returns 0 only for a non-empty framed text; a missing opening guillemet, an empty frame or a
  // null file give 1, and a long text is cut to 100 characters.
  EXPECT_EQ(Read_Framed_Text(framed.get(), text), 0);
  EXPECT_STREQ(text, "abc def");
  FileWith plain("abc\n");
  EXPECT_EQ(Read_Framed_Text(plain.get(), text), 1);
  FileWith empty("«»"_cp);
  EXPECT_EQ(Read_Framed_Text(empty.get(), text), 1);
  FileWith too_long("«"_cp + std::string(150, 'y') + "»"_cp);
  EXPECT_EQ(Read_Framed_Text(too_long.get(), text), 0);
  EXPECT_EQ(std::string(text), std::string(100, 'y'));  // bounded by the field
  EXPECT_EQ(Read_Framed_Text(nullptr, text), 1);

  MemFile out;
  // The text is written as it stands; "%d" is not taken as a format.
  EXPECT_EQ(Write_Framed_Text(out.get(), "Knoten %d"), 0);
  EXPECT_EQ(out.Text(), "«Knoten %d»\n"_cp);
  EXPECT_EQ(Write_Framed_Text(out.get(), nullptr), 1);
}

TEST(PicturePreview, PanelAndNameWithoutAPicture) {
  Host_Reset_State();
  // With a folder holding no pictures, the panel is filled with its pale colour and the name is
  // drawn in grey near the lower right corner; the path is emptied afterwards for the other tests.
  std::snprintf(Module_File_Context.private_data_path,
                sizeof Module_File_Context.private_data_path, "%s", "/keine/Bilder");
  Draw_Picture_Preview("Knoten", 0, 0);
  int r, g, b;
  pxQCR(Nearest_Color_Index(235, 245, 225), &r, &g, &b);
  EXPECT_EQ(Host_Read_Screen_Pixel(10, 45), (r << 16) | (g << 8) | b);
  EXPECT_EQ(Host_Read_Screen_Pixel(NPIXEL_X - 8, NPIXEL_Y - 8), (r << 16) | (g << 8) | b);
  bool name_drawn = false;
  for (int y = NPIXEL_Y - 22; y < NPIXEL_Y - 8; ++y)
    for (int x = NPIXEL_X - 71; x < NPIXEL_X - 9; ++x)
      name_drawn = name_drawn || Host_Read_Screen_Pixel(x, y) == 0xAAAAAA;
  EXPECT_TRUE(name_drawn);
  Module_File_Context.private_data_path[0] = '\0';
}
