// Message boxes and questions without a window: lines to the message
// output, questions answered by the script or by their default.
#include <gtest/gtest.h>

#include <string>

#include "host/cp850.h"
#include "host/hostwin.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace hostmsg_test {

namespace {

std::string lines;
void Sink(const char* text) { lines += std::string(text) + "|"; }

class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    Host_Reset_State();
    lines.clear();
    Set_Host_Message_Sink(Sink);
  }
  void TearDown() override {
    Set_Host_Message_Sink(nullptr);
    Host_Reset_State();
  }
};

}  // namespace

TEST_F(Messages, QuestionTakesTheScriptedAnswerOrItsDefault) {
  struct Case { int scripted; int default_yes; int yes; } cases[] = {
      {-1, 1, 1}, {-1, 0, 0}, {1, 0, 1}, {0, 1, 0}, {1, 1, 1}};
  for (const Case& c : cases) {
    lines.clear();
    if (c.scripted >= 0) Host_Push_Answer(c.scripted);
    Init_Message();
    Set_Message_Symbol(0, 1, 0, 0);
    Fill_Message("Gleiches Bauteil");
    Fill_Message("wie zuvor?");
    EXPECT_EQ(Answer_is_Yes(c.default_yes) != 0, c.yes != 0) << c.scripted << c.default_yes;
    EXPECT_EQ(lines, "Gleiches Bauteil|wie zuvor?|");
  }
}

TEST_F(Messages, BoxesWriteTheirLinesWithoutTitle) {
  Init_Message();
  Set_Message_Title("Lesefehler");
  Fill_Message("Die Eingabedaten können nicht gelesen werden!"_cp);
  Fill_Message("Der Datenzustand wird auf");
  Draw_Message();
  EXPECT_EQ(lines, std::string("Die Eingabedaten können nicht gelesen werden!"_cp) +
                       "|Der Datenzustand wird auf|");
  lines.clear();
  Draw_Message();  // shown once: the lines are gone
  EXPECT_EQ(lines, "");
  Init_Message();
  Fill_Message("    Warte auf");
  Show_Message();
  Quit_Message();
  EXPECT_EQ(lines, "    Warte auf|");
  lines.clear();
  PrintMessage("!! ACHTUNG !!\nzwei Zeilen");
  EXPECT_EQ(lines, "!! ACHTUNG !!\nzwei Zeilen|");  // one notice, as given
}

// Without a sink the lines go to standard error in UTF-8, and the bytes of
// the print-list font's symbols that the module's messages hold showed as
// their letters of code page 850: "Blechdicke tmax ‗ 3 mm" for the "≥"
// (0xF2) of the print list.  They show as the print list shows them; the
// letters of code page 850, line breaks and tabs stay as they are.
TEST_F(Messages, StandardErrorShowsTheSymbolsThePrintListShows) {
  Set_Host_Message_Sink(nullptr);
  const struct {
    std::string cp850, utf8;
  } cases[] = {
      {"NA-DE: Blechdicke tmax \xF2 3 mm: Nahtdicke a = 2.0 mm < amin = 2.33 mm",
       "NA-DE: Blechdicke tmax ≥ 3 mm: Nahtdicke a = 2.0 mm < amin = 2.33 mm"},
      {"a = 5.0 mm \xF2 t", "a = 5.0 mm ≥ t"},
      {"\xC0M5 = 1.25, \xBA = 0.9, \xBB = 0.53, \x8C 80, \xF3 1.0, \xF7 2", "γM5 = 1.25, α = 0.9, β = 0.53, ⌀ 80, ≤ 1.0, ≈ 2"},
      {"Prüfung der Schweißnaht «Deutschland»"_cp, "Prüfung der Schweißnaht «Deutschland»"},
      {"zwei\tSpalten\nzwei Zeilen", "zwei\tSpalten\nzwei Zeilen"},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    Host_Message_Line(c.cp850.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.utf8 + "\n");
  }
}

}  // namespace hostmsg_test
