// Message output by mode, framed errors, message channels and questions.
#include "itools/toolsmsg.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "host/hostmsg.h"
#include "itools/countmem.h"
#include "jovlib/modctx.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace toolsmsg_test {

static std::vector<std::string> Host_Lines;
static void Catch_Host_Line(const char* text) { Host_Lines.emplace_back(text); }

static std::vector<std::string> Drawn_Lines;
static void Draw_Line(const char* text) { Drawn_Lines.emplace_back(text); }

static int Sheet_Channel = -1;
static void Show_Sheet(int channel) { Sheet_Channel = channel; }

class MessageOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < MESSAGE_CHANNEL_COUNT; ++i) Close_Message_Channel(i);
    Set_Message_Mode(0);
    Set_Message_Output_On();
    Set_Message_Console(0);
    Set_Message_Drawing(nullptr, nullptr);
    Host_Lines.clear();
    Drawn_Lines.clear();
    Sheet_Channel = -1;
    Set_Host_Message_Sink(Catch_Host_Line);
  }
  void TearDown() override {
    for (int i = 0; i < MESSAGE_CHANNEL_COUNT; ++i) Close_Message_Channel(i);
    Set_Host_Message_Sink(nullptr);
    Set_Message_Mode(0);
    // The switches are global: a test that turns them leaves them as every
    // other test program expects them.
    Set_Message_Output_On();
    Set_Message_Console(0);
  }
  static std::string Stdout_Of(void (*action)()) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(MessageOutput, FramedTextsOnStandardOutput) {
  Set_Message_Mode(1);
  EXPECT_EQ(Stdout_Of([] { Output_Error("50%% Last"); }), "FEHLER: 50% Last!\n");
  EXPECT_EQ(Stdout_Of([] { Output_Warning("%d Stuetzen", 3); }), "WARNUNG: 3 Stuetzen!\n");
  EXPECT_EQ(Stdout_Of([] { Output_Notice("Blech %s", "fehlt"); }), "HINWEIS: Blech fehlt.\n");
  // Markers are skipped, a lone '^' at the end is text.
  EXPECT_EQ(Stdout_Of([] { Output_Message("^b^2Summe ^"); }), "Summe ^\n");
  // An already formatted text is not formatted again.
  EXPECT_EQ(Stdout_Of([] { Output_Message_In_Mode(1, "%s", "100%d"); }), "100%d\n");
}

TEST_F(MessageOutput, HostMessageLineIsTheDefault) {
  Output_Error("Datei %s nicht lesbar", "a.dat");
  Set_Message_Mode(7);  // any other mode: the host line too
  Output_Message("^bZeile");
  const char* empty = "";
  Output_Message(empty);  // an empty format outputs nothing
  EXPECT_EQ(Host_Lines, (std::vector<std::string>{"FEHLER: Datei a.dat nicht lesbar!", "Zeile"}));
}

TEST_F(MessageOutput, OutputSwitchSilencesEverything) {
  const int channel = Open_Message_Channel();
  Set_Message_Output_Off();
  EXPECT_EQ(Message_Channel_Flags[10], 0);
  Collect_Message("gesammelt");
  Output_Error("Fehler");
  Set_Message_Mode(1);
  EXPECT_EQ(Stdout_Of([] { Output_Message("nichts"); }), "");
  EXPECT_EQ(Count_Message_Channel_Lines(channel), 0);
  Set_Message_Mode(0);
  EXPECT_EQ(Ask_Message_Channel_Yes(), 0);
  Show_Message_Channel(channel, 0);
  EXPECT_TRUE(Host_Lines.empty());
  Set_Message_Output_On();
}

TEST_F(MessageOutput, CollectedLinesAreKeptOnce) {
  const int channel = Open_Message_Channel();
  ASSERT_EQ(channel, 0);
  Collect_Message("^bBlech zu duenn");
  Collect_Message("^bBlech zu duenn");  // the same text: kept once
  Collect_Message("^bBl");              // the beginning of a stored line: dropped
  Collect_Message("ok");                // two characters: stored every time
  Collect_Message("ok");
  Collect_Message("%d%%", 5);
  ASSERT_EQ(Count_Message_Channel_Lines(channel), 4);
  EXPECT_EQ(Count_Current_Channel_Lines(), 4);
  EXPECT_STREQ(Get_Message_Channel_Line(channel, 0), "^bBlech zu duenn\n");  // markers kept
  EXPECT_STREQ(Get_Message_Channel_Line(channel, 1), "ok\n");
  EXPECT_STREQ(Get_Message_Channel_Line(channel, 3), "5%\n");
  EXPECT_EQ(Get_Message_Mode(), 0);  // collecting restores the mode
  EXPECT_TRUE(Host_Lines.empty());

  // Mode 2 collects Output_Message too; a long text is cut to its slot of
  // 500 characters: 498 of text, the line feed and the terminator.
  Set_Message_Mode(2);
  Output_Message("%s", std::string(600, 'x').c_str());
  EXPECT_EQ(std::string(Get_Message_Channel_Line(channel, 4)), std::string(498, 'x') + "\n");
  Output_Message("%s", std::string(600, 'x').c_str());  // the cut text is found again
  EXPECT_EQ(Count_Message_Channel_Lines(channel), 5);
}

TEST_F(MessageOutput, TheEleventhLineGrowsTheBufferToTwentySlots) {
  const int channel = Open_Message_Channel();
  for (int i = 0; i < 10; ++i) Collect_Message("Zeile %d", i);
  const char* buffer = Get_Message_Channel_Line(channel, 0);
  EXPECT_LT(malloc_usable_size(const_cast<char*>(buffer)), 20u * 500u);
  Collect_Message("Zeile 10");
  buffer = Get_Message_Channel_Line(channel, 0);
  EXPECT_GE(malloc_usable_size(const_cast<char*>(buffer)), 20u * 500u);
  EXPECT_EQ(Count_Message_Channel_Lines(channel), 11);
  EXPECT_STREQ(Get_Message_Channel_Line(channel, 10), "Zeile 10\n");
  EXPECT_STREQ(Get_Message_Channel_Line(channel, 0), "Zeile 0\n");
}

TEST_F(MessageOutput, ChannelsOpenSelectAndClose) {
  Reset_Live_Block_Count();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Open_Message_Channel(), i);
  EXPECT_EQ(Open_Message_Channel(), -1);  // the eleventh
  Close_Message_Channel(3);
  EXPECT_EQ(Message_Channel_Flags[3], 1);
  EXPECT_EQ(Select_Message_Channel(3), 1);
  EXPECT_EQ(Select_Message_Channel(10), 2);
  EXPECT_EQ(Select_Message_Channel(-1), 2);
  EXPECT_EQ(Set_Message_Channel_Title(3, "x"), 1);
  EXPECT_EQ(Set_Message_Channel_Title(12, "x"), 2);
  EXPECT_EQ(Select_Message_Channel(5), 0);
  EXPECT_EQ(Get_Current_Message_Channel(), 5);
  EXPECT_EQ(Set_Message_Channel_Title(5, std::string(300, 't').c_str()), 0);
  EXPECT_EQ(std::string(Get_Message_Channel_Title(5)), std::string(199, 't'));
  Collect_Message("in fuenf");
  EXPECT_EQ(Count_Message_Channel_Lines(5), 1);
  EXPECT_EQ(Count_Message_Channel_Lines(3), 0);
  EXPECT_EQ(Count_Message_Channel_Lines(11), 0);
  EXPECT_EQ(Get_Live_Block_Count(), 1);  // the line buffer of channel 5
  Close_Message_Channel(5);
  EXPECT_EQ(Get_Live_Block_Count(), 0);
  EXPECT_STREQ(Get_Message_Channel_Title(5), "");
  Collect_Message("verloren");           // the current channel is closed: dropped
  EXPECT_EQ(Open_Message_Channel(), 3);  // the lowest closed one
  EXPECT_EQ(Count_Current_Channel_Lines(), 0);
}

TEST_F(MessageOutput, ShowingAChannel) {
  const int channel = Open_Message_Channel();
  Collect_Message("^bFEHLER: a!");
  Collect_Message("zweite Zeile");
  // On standard output the stored line keeps its line feed and gets another.
  EXPECT_EQ(Stdout_Of([] { Show_Current_Message_Channel(1); }), "FEHLER: a!\n\nzweite Zeile\n\n");
  EXPECT_EQ(Get_Message_Mode(), 1);  // the mode stays

  Set_Message_Channel_Symbol(channel, 3);
  Show_Message_Channel(channel, 0);
  EXPECT_EQ(Host_Lines, (std::vector<std::string>{"FEHLER: a!", "zweite Zeile"}));
  EXPECT_STREQ(Get_Message_Channel_Line(channel, 1), "zweite Zeile");  // line feed taken off

  Host_Lines.clear();
  Show_Message_Channel(channel + 1, 0);  // closed: nothing
  EXPECT_TRUE(Host_Lines.empty());
}

TEST_F(MessageOutput, QuestionsTakeTheHostAnswer) {
  Open_Message_Channel();
  Collect_Message("^bWeiter?");
  EXPECT_EQ(Ask_Message_Channel_Yes(), 1);  // without a window: the default
  EXPECT_EQ(Host_Lines, (std::vector<std::string>{"Weiter?"}));
  EXPECT_EQ(Ask_Message_Channel_No(), 0);
  Set_Message_Mode(1);
  Host_Lines.clear();
  EXPECT_EQ(Ask_Message_Channel_Yes(), 0);  // mode 1 asks nothing
  EXPECT_TRUE(Host_Lines.empty());
  Set_Message_Mode(0);
  Close_Message_Channel(0);
  EXPECT_EQ(Ask_Message_Channel_Yes(), 0);
}

TEST_F(MessageOutput, DrawingMode) {
  Set_Message_Drawing(Draw_Line, Show_Sheet);
  Set_Message_Draw_Position(0, 300);
  Output_Message_In_Mode(4, "^bfett");
  int x, y;
  Get_Message_Draw_Position(&x, &y);
  EXPECT_EQ(x, 15);  // switching to mode 4 and back resets the position
  EXPECT_EQ(y, 20);
  EXPECT_EQ(Drawn_Lines, (std::vector<std::string>{"^bfett"}));  // markers for the drawer
  EXPECT_EQ(Get_Message_Mode(), 0);

  const int channel = Open_Message_Channel();
  Collect_Message("Hinweis");
  Show_Message_Channel(channel, 4);
  EXPECT_EQ(Sheet_Channel, channel);

  // Without the form kit the line goes to the host's message line.
  Set_Message_Drawing(nullptr, nullptr);
  Set_Message_Mode(4);
  Output_Message("^bohne Formular");
  EXPECT_EQ(Host_Lines, (std::vector<std::string>{"ohne Formular"}));
}

TEST_F(MessageOutput, ABatchRunDrawsNothingAndShowsNoSheet) {
  Set_Message_Drawing(Draw_Line, Show_Sheet);
  const int channel = Open_Message_Channel();
  Collect_Message("^bHinweis");
  Batch_Mode_Flag = 1;
  Set_Message_Mode(4);
  Output_Message("^bohne Fenster");
  Show_Message_Channel(channel, 4);
  Batch_Mode_Flag = 0;
  EXPECT_TRUE(Drawn_Lines.empty());
  EXPECT_EQ(Sheet_Channel, -1);
  // The line and the channel as a message box: on standard error here.
  EXPECT_EQ(Host_Lines, (std::vector<std::string>{"ohne Fenster", "Hinweis"}));
}

TEST_F(MessageOutput, ConsoleSwitchTurnsScreenModesIntoStandardOutput) {
  Set_Message_Drawing(Draw_Line, Show_Sheet);
  Set_Message_Mode(4);
  Set_Message_Console(1);
  EXPECT_EQ(Stdout_Of([] { Output_Message("^bKonsole"); }), "Konsole\n");
  EXPECT_EQ(Get_Message_Mode(), 1);
  EXPECT_TRUE(Drawn_Lines.empty());
  Set_Message_Mode(2);  // collecting is not a screen mode
  Open_Message_Channel();
  Output_Message("gesammelt");
  EXPECT_EQ(Count_Current_Channel_Lines(), 1);
}

TEST_F(MessageOutput, FixedMessagesNeverCollect) {
  Open_Message_Channel();
  Set_Message_Mode(2);
  Reset_Live_Block_Count();
  Output_Fixed_Message("Speicher nicht aussreichend!");
  EXPECT_EQ(Count_Current_Channel_Lines(), 0);
  EXPECT_EQ(Get_Live_Block_Count(), 0);
  EXPECT_EQ(Host_Lines, (std::vector<std::string>{"Speicher nicht aussreichend!"}));
  Set_Message_Mode(1);
  EXPECT_EQ(Stdout_Of([] { Output_Fixed_Message("^bweg"); }), "weg\n");
  Set_Message_Mode(3);
  Host_Lines.clear();
  Output_Fixed_Message("gar nicht");
  EXPECT_TRUE(Host_Lines.empty());
}

TEST_F(MessageOutput, FramedTextsInAGivenMode) {
  Open_Message_Channel();
  Output_Error_In_Mode(2, "a %s", "b");  // collected, then the mode is back
  Output_Warning_In_Mode(2, "w");
  Output_Notice_In_Mode(-1, "n");  // below 0: the current mode (host line)
  EXPECT_STREQ(Get_Message_Channel_Line(0, 0), "^bFEHLER: a b!\n");
  EXPECT_STREQ(Get_Message_Channel_Line(0, 1), "^bWARNUNG: w!\n");
  EXPECT_EQ(Host_Lines, (std::vector<std::string>{"HINWEIS: n."}));
  EXPECT_EQ(Get_Message_Mode(), 0);
}

}  // namespace toolsmsg_test
