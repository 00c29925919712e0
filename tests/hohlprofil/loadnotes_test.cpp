// The force-import protocol and its listing, the import button's tool tip
// and the question before many load collectives are printed.
#include "stahl_ec3/hohlprofil/loadnotes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "widgets/sketchpal.h"
#include "widgets/widgettest.h"

namespace {

// One text item of the area: where it stands and how it is written.
struct TextItem {
  int x, y;
  std::string text;
  int font, colour;
  bool operator==(const TextItem& o) const {
    return x == o.x && y == o.y && text == o.text && font == o.font && colour == o.colour;
  }
};

std::ostream& operator<<(std::ostream& out, const TextItem& t) {
  return out << "(" << t.x << ", " << t.y << ", \"" << t.text << "\", " << t.font << ", " << t.colour << ")";
}

class LoadNotes : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Init_Sketch_Palette();
    Set_Base_Name(work.File("R01").c_str());
    Module_File_Context.file_id = 3;
    slot = Open_Area();
  }
  void TearDown() override {
    Set_Base_Name("");
    Module_File_Context.file_id = 0;
    ViewAreaTest::TearDown();
  }
  std::vector<TextItem> Texts() const {
    std::vector<TextItem> out;
    for (const ViewAreaItem* it = View_Area_Record(slot)->first; it; it = it->next)
      if (it->type == VA_TEXT)  // the bold style is kept apart from the font
        out.push_back({it->x0, it->y0, it->text, it->font | (it->x1 == 1 ? VA_FONT_BOLD : 0), it->colour});
    return out;
  }
  TempDir work;
  std::string protocol = work.File("R01_03.EXP");
  int slot = -1;
};

TEST_F(LoadNotes, TheProtocolIsAppendedReadAndDeletedUnderTheComponentsName) {
  EXPECT_EQ(Open_Import_Protocol(0, 1), nullptr);  // none yet
  EXPECT_EQ(Count_Import_Protocol_Lines(), 0);
  for (const char* line : {"JOV-Export-Bauteil: Rahmen\n", "Kontrollpunkte:\n"}) {
    FILE* file = Open_Import_Protocol(0, 0);
    ASSERT_NE(file, nullptr);
    std::fputs(line, file);
    EXPECT_EQ(Close_Import_Protocol(file), 0);
  }
  EXPECT_EQ(Read_File_Bytes(protocol), "JOV-Export-Bauteil: Rahmen\nKontrollpunkte:\n");
  EXPECT_EQ(Count_Import_Protocol_Lines(), 2);
  EXPECT_EQ(Open_Import_Protocol(1, 1), nullptr);
  EXPECT_FALSE(std::filesystem::exists(protocol));
  EXPECT_EQ(Count_Import_Protocol_Lines(), 0);
}

// The listing and its count run at every build of the loads page: a pipe
// under the protocol's name blocked them, /dev/zero fed them without end.
// Neither is read.
TEST_F(LoadNotes, AProtocolThatIsAPipeOrADeviceIsNotRead) {
  ASSERT_EQ(mkfifo(protocol.c_str(), 0600), 0);
  EXPECT_EQ(Open_Import_Protocol(0, 1), nullptr);
  EXPECT_EQ(Count_Import_Protocol_Lines(), 0);
  std::filesystem::remove(protocol);
  ASSERT_EQ(symlink("/dev/zero", protocol.c_str()), 0);
  EXPECT_EQ(Count_Import_Protocol_Lines(), 0);
  int y = 10;
  Show_Import_Protocol(slot, 5, &y, nullptr);
  EXPECT_EQ(y, 10);
  EXPECT_TRUE(Texts().empty());
  std::filesystem::remove(protocol);
}

// Adding to the protocol writes it anew under a temporary name: a pipe at
// its name blocked the open for appending, a link was written through to
// its target, and an old protocol whose read fails is kept as it was.
TEST_F(LoadNotes, AddingToTheProtocolNeitherWaitsOnAPipeNorWritesThroughALink) {
  ASSERT_EQ(mkfifo(protocol.c_str(), 0600), 0);
  EXPECT_EQ(Open_Import_Protocol(0, 0), nullptr);
  EXPECT_TRUE(std::filesystem::is_fifo(protocol));
  std::filesystem::remove(protocol);

  const std::string target = work.File("fremd.txt");
  Write_File_Bytes(target, "fremde Zeile\n");
  ASSERT_EQ(symlink(target.c_str(), protocol.c_str()), 0);
  FILE* file = Open_Import_Protocol(0, 0);
  ASSERT_NE(file, nullptr);
  std::fputs("Kontrollpunkte:\n", file);
  EXPECT_EQ(Close_Import_Protocol(file), 0);
  EXPECT_FALSE(std::filesystem::is_symlink(protocol));
  EXPECT_EQ(Read_File_Bytes(protocol), "fremde Zeile\nKontrollpunkte:\n");  // what it showed, and the new line
  EXPECT_EQ(Read_File_Bytes(target), "fremde Zeile\n");

  {
    ReadFault fault(protocol, [](int, off_t) { return true; });
    EXPECT_EQ(Open_Import_Protocol(0, 0), nullptr);
  }
  EXPECT_EQ(Read_File_Bytes(protocol), "fremde Zeile\nKontrollpunkte:\n");
  std::filesystem::remove(protocol);
  std::filesystem::remove(target);
}

TEST_F(LoadNotes, TheListingContinuesALongLineOnTheNextLineWithoutLosingACharacter) {
  std::string long_line;
  for (int i = 0; i < 250; ++i) long_line += static_cast<char>('a' + i % 26);
  Write_File_Bytes(protocol, "Kontrollpunkte:\n" + long_line + "\n\nGurt links: Stab 3\r\n");
  EXPECT_EQ(Count_Import_Protocol_Lines(), 5);  // the long line twice
  int y = 20;
  Show_Import_Protocol(slot, 20, &y, nullptr);
  const int normal = Sketch_Palette.normal_font, black = Sketch_Palette.black;
  const std::vector<TextItem> expected = {
      {20, 20, "Schnittgr\x94\xE1" "enimport: Informationen zum exportierenden Bauteil:", normal, black},
      {20, 42, "Kontrollpunkte:", normal, black},
      {20, 60, long_line.substr(0, 199), normal, black},
      {20, 78, long_line.substr(199), normal, black},
      // the empty line takes its 18 pixels without an item
      {20, 114, "Gurt links: Stab 3", normal, black},
  };
  EXPECT_EQ(Texts(), expected);
  EXPECT_EQ(y, 132);

  Clear_View_Area(slot);
  std::filesystem::remove(protocol);
  y = 20;
  Show_Import_Protocol(slot, 20, &y, nullptr);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(y, 20);
}

TEST_F(LoadNotes, TheImportButtonsToolTipIsInCodePage850) {
  const std::string tip = Get_Import_Button_Tooltip();
  EXPECT_EQ(tip.size(), 98u);
  EXPECT_EQ(tip,
            "Schnittgr\x94\xE1" "enimport aus\n9V-PEDA\xFD (2D-Rahmen)\n9V-MOLV\xFD (3D-Stabtragwerk)\n"
            "9V-RINKO (Durchlauftr\x84ger)");
}

TEST_F(LoadNotes, TheQuestionBeforeManyCollectivesStandsInBrownWithAGreyNote) {
  int y = 20;
  Show_Many_Load_Collectives_Text(slot, 20, &y, nullptr);
  const SketchPalette& p = Sketch_Palette;
  const std::vector<TextItem> expected = {
      {20, 20, "Es sind mehr als 10 Lastkollektive zu berechnen.", p.normal_font, p.brown2},
      {20, 42, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?", p.normal_font_bold, p.brown2},
      {20, 64, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der", p.normal_font, p.brown2},
      {20, 82, "'Ausdrucksteuerung' den Button f\x81r die tabellarische Ausgabe.", p.normal_font, p.brown2},
      {20, 104, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.", p.small_font, p.grey130},
  };
  EXPECT_EQ(Texts(), expected);
  EXPECT_EQ(y, 104);
}

}  // namespace
