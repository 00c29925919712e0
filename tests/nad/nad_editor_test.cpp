// The annex editor driven through the scripted event source: a value typed
// on a page and "OK" reach the annex file, cancel leaves its bytes, the
// built-in annexes and over-long names stay unwritten, an unknown annex is
// named, and a save that fails keeps the sheet open.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "jovlib/modctx.h"
#include "nad/nad_active.h"
#include "nad/nad_appreg.h"
#include "nad/nad_ec3_edit.h"
#include "nad/nad_ec9_page.h"
#include "nad/nad_editor.h"
#include "nad/nad_file.h"
#include "widgets/formsheet.h"
#include "nadpage.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace nad_editor_test {

namespace {

std::vector<std::string> Messages;
void Collect(const char* line) { Messages.push_back(line); }

// The editor sheet on the 1280 x 1024 screen, centred: 596 x 606 pixels
// from (342, 209).  Its page window starts at (360, 290); the tabs share
// the strip from x 352 in slots of 96 pixels, y 250 to 279; cancel and OK
// stand at the bottom corners.
constexpr int kAreaX = 360, kAreaY = 290;
constexpr int kCancelX = 363, kCancelY = 797;
constexpr int kOkX = 922, kOkY = 797;
int Tab_X(int page) { return 352 + 96 * page + 47; }
constexpr int kTabY = 265;
enum { PAGE_EC3 = 2, PAGE_EC9 = 5 };

// The page fixture's sheet and area stay beneath the editor's sheet; the
// pages are built there to find where they put a field.
class AnnexEditor : public AnnexPageTest {
 protected:
  void SetUp() override {
    AnnexPageTest::SetUp();
    Host_Set_Screen_Size(1280, 1024);
    Restart_Form_Sheets();
    Restart_NAD_EC3_Editor();
    Set_Host_Message_Sink(Collect);
    Messages.clear();
  }
  void TearDown() override {
    Restart_Form_Sheets();
    Restart_NAD_EC3_Editor();
    Set_Host_Message_Sink(nullptr);
    Batch_Mode_Flag = 0;
    AnnexPageTest::TearDown();
  }

  // User annex n named name with gamma_M0 of 1.05; returns its path.
  std::string User_Annex(int n, const char* name) {
    const std::string path = dram.File("NADS/" + std::to_string(n) + ".NAD");
    EXPECT_EQ(Write_NAD_File(path.c_str(), &Annex(name)), 1);
    return path;
  }
  static const NadRecord& Annex(const char* name) {
    static NadRecord r;
    r = NadRecord{};
    Init_NAD_Record(&r);
    std::strncpy(r.name, name, sizeof r.name - 1);
    r.flagPicture = 5;
    r.ec3.ec3_1.gM0 = 1.05;
    return r;
  }
  static std::string Text_Of(const NadRecord& r) {
    MemFile out;
    Write_NAD_Record(out.get(), &r);
    return out.Text();
  }

  // Where a page puts the field of a value: the page is built for a
  // scratch record, the field's content corner returned.
  struct Corner {
    int x = -1, y = -1;
  };
  Corner Field_Corner(const std::function<void(int, NadRecord*)>& build,
                      const std::function<double*(NadRecord*)>& value) {
    static NadRecord scratch;
    scratch = Annex("x");
    build(slot, &scratch);
    Corner c;
    if (const ViewAreaItem* field = Field(value(&scratch))) c = Corner{field->x0, field->y0};
    Clear_View_Area(slot);
    return c;
  }
  Corner EC3_Field(double* (*value)(NadRecord*)) {
    return Field_Corner([](int slot, NadRecord* r) { Edit_NAD_EC3_Block(slot, &r->ec3, 1); }, value);
  }
  // Types text into the field whose content corner is c, in the editor's
  // page window (unscrolled), and ends it with Enter.
  static void Type_At(Corner c, const char* text) {
    Host_Push_Click(kAreaX + c.x + 4, kAreaY + c.y - 4);
    Host_Push_Keys(text);
    Host_Push_Key(13);
  }
};

double* GM0(NadRecord* r) { return &r->ec3.ec3_1.gM0; }

// A partial factor of the annex fills the joint's factors: typed as 0 it
// becomes 0.01, the least its field shows, and none goes above 10.
TEST_F(AnnexEditor, ATypedPartialFactorStaysAbove0AndAtMost10) {
  const Corner gm0 = EC3_Field(GM0);
  ASSERT_GE(gm0.y, 0);
  ASSERT_LT(gm0.y, 470);
  const struct {
    const char* typed;
    double kept;
  } cases[] = {{"0", 0.01}, {"-1", 0.01}, {"25", 10.0}};
  for (const auto& c : cases) {
    const std::string path = User_Annex(1, "Meine");
    Type_At(gm0, c.typed);
    Host_Push_Click(kOkX, kOkY);
    EXPECT_EQ(Edit_NAD_File("Meine"), NAD_EDIT_SAVED) << c.typed;
    NadRecord expected = Annex("Meine");
    expected.ec3.ec3_1.gM0 = c.kept;
    EXPECT_EQ(Read_File_Bytes(path), Text_Of(expected)) << c.typed;
  }
}

TEST_F(AnnexEditor, AValueTypedOnAPageAndOkAreWrittenToTheAnnexFile) {
  const Corner gm0 = EC3_Field(GM0);
  const Corner gmw = Field_Corner([](int slot, NadRecord* r) { Edit_NAD_EC9_Page(slot, &r->ec9, 1); },
                                  [](NadRecord* r) { return &r->ec9.gMw; });
  ASSERT_GE(gm0.y, 0);
  ASSERT_GE(gmw.y, 0);
  ASSERT_LT(gm0.y, 470);  // in the page window, which the sheet opens on
  ASSERT_LT(gmw.y, 470);
  const std::string path = User_Annex(1, "Meine");
  Type_At(gm0, "1,1");
  Host_Push_Click(Tab_X(PAGE_EC9), kTabY);
  Type_At(gmw, "1,3");
  Host_Push_Click(kOkX, kOkY);
  EXPECT_EQ(Edit_NAD_File("Meine"), NAD_EDIT_SAVED);
  EXPECT_EQ(Host_Events_Pending(), 0);
  NadRecord expected = Annex("Meine");
  expected.ec3.ec3_1.gM0 = 1.1;
  expected.ec9.gMw = 1.3;
  EXPECT_EQ(Read_File_Bytes(path), Text_Of(expected));
  // Written through a temporary file that is gone.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dram.File("NADS")))
    names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"1.NAD"});
  EXPECT_TRUE(Messages.empty());
}

TEST_F(AnnexEditor, CancelAndTheWindowsCloseLeaveTheFileAsItWas) {
  const Corner gm0 = EC3_Field(GM0);
  for (const bool close : {false, true}) {
    SCOPED_TRACE(close);
    const std::string path = User_Annex(1, "Meine");
    const std::string before = Read_File_Bytes(path) + "\n";  // bytes the editor would not write
    Write_File_Bytes(path, before);
    Type_At(gm0, "2");
    if (close) Host_Push_Close();
    else Host_Push_Click(kCancelX, kCancelY);
    EXPECT_EQ(Edit_NAD_File("Meine"), NAD_EDIT_CANCELLED);
    EXPECT_EQ(Read_File_Bytes(path), before);
  }
  EXPECT_TRUE(Messages.empty());
}

TEST_F(AnnexEditor, BuiltInAnnexesAndOverLongNamesAreShownButNeverWritten) {
  const Corner gm0 = EC3_Field(GM0);
  const std::string long_name = "Bundesrepublik Deutschland mit Zusatzregeln";  // 43 characters
  const std::string long_path = dram.File("NADS/1.NAD");
  // A whole annex file but for its name, which the record's field would cut.
  std::string whole = Text_Of(Annex("x"));
  whole.replace(whole.find("\xAEx\xAF"), 3, "\xAE" + long_name + "\xAF");
  Write_File_Bytes(long_path, whole);
  const std::string long_bytes = Read_File_Bytes(long_path);
  for (const std::string& name : {std::string("Deutschland"), std::string("EC-Standardparameter"), long_name}) {
    SCOPED_TRACE(name);
    Messages.clear();
    Type_At(gm0, "2");
    Host_Push_Click(kOkX, kOkY);
    EXPECT_EQ(Edit_NAD_File(name.c_str()), NAD_EDIT_CANCELLED);
    if (name == long_name) {
      ASSERT_EQ(Messages.size(), 1u);
      EXPECT_EQ(Messages[0], std::string("Der Name des Anwendungsdokuments «"_cp) + long_name +
                                 "» ist zu lang; es kann nur angesehen werden."_cp);
    } else {
      EXPECT_TRUE(Messages.empty());
    }
  }
  EXPECT_EQ(Read_File_Bytes(long_path), long_bytes);
  EXPECT_FALSE(std::filesystem::exists(dram.File("NADS/2.NAD")));
  // The built-ins of the program folder are as the build wrote them.
  NadRecord german{}, standard{};
  Init_NAD_Record_German(&german);
  Init_NAD_Record(&standard);
  EXPECT_EQ(Read_File_Bytes(HP_EXEC_DIR "/NAD/Deutschland.NAD"), Text_Of(german));
  EXPECT_EQ(Read_File_Bytes(HP_EXEC_DIR "/NAD/Standard.NAD"), Text_Of(standard));
}

TEST_F(AnnexEditor, AnUnknownOrUnreadableAnnexIsNamedAndNothingOpens) {
  User_Annex(1, "Meine");
  EXPECT_EQ(Edit_NAD_File("meine"), NAD_EDIT_NOT_OPENED);  // names differ by case
  chmod(dram.File("NADS/1.NAD").c_str(), 0);
  if (access(dram.File("NADS/1.NAD").c_str(), R_OK) != 0) {  // not for a user who reads everything
    EXPECT_EQ(Edit_NAD_File("Meine"), NAD_EDIT_NOT_OPENED);
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Messages[1], "Das Anwendungsdokument «Meine» kann nicht gelesen werden."_cp);
  }
  ASSERT_GE(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Das Anwendungsdokument «meine» ist nicht vorhanden."_cp);
  EXPECT_EQ(Host_Events_Pending(), 0);
}

TEST_F(AnnexEditor, ASaveThatFailsSaysSoAndKeepsTheSheetOpen) {
  const Corner gm0 = EC3_Field(GM0);
  const std::string path = User_Annex(1, "Meine");
  const std::string before = Read_File_Bytes(path);
  // While the sheet is open the annex folder goes away: no temporary file
  // can be made beside the annex.
  const std::string folder = dram.File("NADS"), away = dram.File("NADS.weg");
  On_Tick([&] { std::filesystem::rename(folder, away); });
  Type_At(gm0, "1,2");
  Host_Push_Tick();
  Host_Push_Click(kOkX, kOkY);
  Host_Push_Click(kCancelX, kCancelY);  // reached only while the sheet stays open
  EXPECT_EQ(Edit_NAD_File("Meine"), NAD_EDIT_NOT_SAVED);
  EXPECT_EQ(Host_Events_Pending(), 0);
  std::filesystem::rename(away, folder);
  EXPECT_EQ(Read_File_Bytes(path), before);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Das Anwendungsdokument «Meine» konnte nicht gespeichert werden!"_cp);
}

TEST_F(AnnexEditor, ABatchRunOpensNoEditor) {
  const std::string path = User_Annex(1, "Meine");
  Batch_Mode_Flag = 1;
  Host_Push_Click(kOkX, kOkY);
  const int queued = Host_Events_Pending();
  EXPECT_EQ(Edit_NAD_File("Meine"), NAD_EDIT_CANCELLED);
  EXPECT_EQ(Host_Events_Pending(), queued);  // nothing was waited for
  EXPECT_TRUE(Messages.empty());
}

}  // namespace

}  // namespace nad_editor_test
