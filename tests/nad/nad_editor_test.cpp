// The annex editor driven through the scripted event source: a value typed
// on a page and "OK" reach the annex file, cancel leaves its bytes, the
// built-in annexes and over-long names stay unwritten, an unknown annex is
// named, a save that fails keeps the sheet open, a damaged annex is said
// before it opens, a built-in annex is saved as a new user annex under a
// typed name that fits, and the page window's scroll bar scrolls.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
#include "end_signal.h"
#include "nadpage.h"
#include "testutil.h"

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
// A built-in annex's button "Als eigenes Anwendungsdokument speichern ...",
// 200 pixels from the sheet's left edge on the line of cancel and OK.
constexpr int kOwnX = 562, kOwnY = 795;
// The notice over the name box, as its lines reach the message sink.
const std::vector<std::string> kNamePrompt = {
    "Name des neuen Anwendungsdokuments (höchstens 27 Zeichen):"_cp, "", "",
    "Enter speichert, Esc bricht ab."};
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
  EXPECT_EQ(Sorted_Names(dram.File("NADS")), std::vector<std::string>{"1.NAD"});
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
  {
    PermissionsHold held;  // as the root user, who reads past the permission, too
    ASSERT_TRUE(held.Ok());
    EXPECT_EQ(Edit_NAD_File("Meine"), NAD_EDIT_NOT_OPENED);
  }
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[0], "Das Anwendungsdokument «meine» ist nicht vorhanden."_cp);
  EXPECT_EQ(Messages[1], "Das Anwendungsdokument «Meine» kann nicht gelesen werden."_cp);
  EXPECT_EQ(Host_Events_Pending(), 0);
}

// An end of the program (SIGTERM) while the editor read the annex to
// open was said as an annex that cannot be read ("... kann nicht gelesen
// werden: die Datei ... (unterbrochen)."; cut in the header read of the
// list of annexes, "... kann nicht gelesen werden.").  It is said as cut
// short by the end, and nothing opens.  The signal before the file's first
// read (the header's) or its second (the body's first).
TEST_F(AnnexEditor, AnAnnexReadThatTheEndOfTheProgramCutShortIsSaidAsThat) {
  const std::string path = User_Annex(1, "Meine");
  for (const int at : {1, 2}) {
    SCOPED_TRACE(at);
    Messages.clear();
    {
      CaughtEndSignals caught;
      EndSignalAtCall signal(at, path);
      EXPECT_EQ(Edit_NAD_File("Meine"), NAD_EDIT_NOT_OPENED);
      EXPECT_TRUE(EndSignalAtCall::Sent());
    }
    Host_Reset_Events();
    EXPECT_EQ(Messages, std::vector<std::string>{"Das Anwendungsdokument «Meine» wurde nicht zu Ende gelesen, da das "
                                                 "Programm beendet wird."_cp});
  }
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

// The user's own values under a section line the reader cannot place
// ("#ec3" here, appended to a whole annex) were dropped without a word: the
// editor opened as for a whole annex and "OK" wrote the file without them.
// Now the annex is damaged, which the editor says before it opens, as for
// any damaged annex; cancel leaves the file byte for byte.
TEST_F(AnnexEditor, AnAnnexWithASectionLineItCannotPlaceIsSaidToBeDamaged) {
  const std::string path = User_Annex(1, "Meine");
  NadRecord own = Annex("Meine");
  own.ec3.ec3_1.gM0 = 1.2;
  const std::string text = Text_Of(own);
  const size_t at = text.find("\n#EC3\n") + 6, end = text.find("\n\n#EC5\n");
  const std::string annex = Read_File_Bytes(path);
  const std::string bytes = annex + "\n\n#ec3\n" + text.substr(at, end - at);
  Write_File_Bytes(path, bytes);
  Host_Push_Click(kCancelX, kCancelY);
  EXPECT_EQ(Edit_NAD_File("Meine"), NAD_EDIT_CANCELLED);
  EXPECT_EQ(Host_Events_Pending(), 0);
  EXPECT_EQ(Read_File_Bytes(path), bytes);
  ASSERT_EQ(Messages.size(), 1u);
  // The line appended after the whole annex: its lines, two empty ones,
  // then "#ec3".
  const long line = long(std::count(annex.begin(), annex.end(), '\n')) + 3;
  EXPECT_EQ(Messages[0], "Das Anwendungsdokument «Meine» ist beschädigt: die Datei "_cp + path + ", Zeile " +
                             std::to_string(line) + ": «#ec3» ist kein Abschnitt, den das Programm liest; was "
                             "nicht gelesen werden konnte, zeigt der Editor mit den Standardwerten."_cp);
}

// The German annex, opened in the editor, is saved as a new user annex
// under a typed name (blanks around it dropped): the next free number of
// the annex folder, 2 beside the user's "Meine", with the German header
// flag 18 and variant 1 and every value of the built-in file.  The editor
// then opens the new annex for editing, and "OK" writes the gamma_M0 typed
// there.  The built-in file stays as the build wrote it, no temporary file
// is left, and the registry lists the new annex.
TEST_F(AnnexEditor, ABuiltInAnnexIsSavedAsANewUserAnnexUnderATypedNameAndThenEdited) {
  const Corner gm0 = EC3_Field(GM0);
  User_Annex(1, "Meine");
  Host_Push_Click(kOwnX, kOwnY);
  Host_Push_Keys("  Mein Deutschland ");
  Host_Push_Key(13);
  Type_At(gm0, "1,05");
  Host_Push_Click(kOkX, kOkY);
  EXPECT_EQ(Edit_NAD_File("Deutschland"), NAD_EDIT_SAVED);
  EXPECT_EQ(Host_Events_Pending(), 0);
  EXPECT_EQ(Messages, kNamePrompt);

  NadRecord german{};
  Init_NAD_Record_German(&german);
  EXPECT_EQ(Read_File_Bytes(HP_EXEC_DIR "/NAD/Deutschland.NAD"), Text_Of(german));
  std::strcpy(german.name, "Mein Deutschland");
  german.ec3.ec3_1.gM0 = 1.05;
  EXPECT_EQ(Read_File_Bytes(dram.File("NADS/2.NAD")), Text_Of(german));
  EXPECT_EQ(Sorted_Names(dram.File("NADS")), (std::vector<std::string>{"1.NAD", "2.NAD"}));

  Scan_NAD_Registry();
  ASSERT_EQ(Get_NAD_Registry_Count(), 4);
  EXPECT_STREQ(Get_NAD_Registry_Name(3), "Mein Deutschland");
  EXPECT_EQ(Get_NAD_Registry_File(3), 2);
  EXPECT_EQ(Get_NAD_Registry_Flag(3), 18);
}

// Names a new annex cannot have, each said in German, and the box asked
// again until the user leaves it with Esc: then nothing is written and the
// built-in annex is still shown, read only.
TEST_F(AnnexEditor, ANewAnnexNameThatIsEmptyTakenOrTooLongIsRefusedWithAMessage) {
  User_Annex(1, "Meine");
  const struct {
    const char* typed;
    std::string said;
  } names[] = {
      {"", "Bitte geben Sie dem neuen Anwendungsdokument einen Namen."},
      {"   ", "Bitte geben Sie dem neuen Anwendungsdokument einen Namen."},
      {"Deutschland", "Ein Anwendungsdokument «Deutschland» gibt es schon; bitte wählen Sie einen anderen Namen."_cp},
      {"EC-Standardparameter",
       "Ein Anwendungsdokument «EC-Standardparameter» gibt es schon; bitte wählen Sie einen anderen Namen."_cp},
      {"meine", "Ein Anwendungsdokument «meine» gibt es schon; bitte wählen Sie einen anderen Namen."_cp},
      {"lokale Definitionen",
       "Ein Anwendungsdokument «lokale Definitionen» gibt es schon; bitte wählen Sie einen anderen Namen."_cp},
      {"Bundesrepublik Deutschland 2", "Der Name «Bundesrepublik Deutschland 2» ist zu lang: höchstens 27 Zeichen."_cp},
      {"A\xAE" "B", "Der Name darf weder « noch » noch Steuerzeichen enthalten."_cp},
  };
  Host_Push_Click(kOwnX, kOwnY);
  std::vector<std::string> expected;
  for (const auto& n : names) {
    Host_Push_Keys(n.typed);
    Host_Push_Key(13);
    expected.insert(expected.end(), kNamePrompt.begin(), kNamePrompt.end());
    expected.push_back(n.said);
  }
  Host_Push_Keys("Gut");
  Host_Push_Key(27);  // leaves the box
  expected.insert(expected.end(), kNamePrompt.begin(), kNamePrompt.end());
  Host_Push_Click(kCancelX, kCancelY);
  EXPECT_EQ(Edit_NAD_File("Deutschland"), NAD_EDIT_CANCELLED);
  EXPECT_EQ(Host_Events_Pending(), 0);
  EXPECT_EQ(Messages, expected);
  EXPECT_FALSE(std::filesystem::exists(dram.File("NADS/2.NAD")));
}

double* GM1(NadRecord* r) { return &r->ec3.ec3_1.gM1; }
double* GM2(NadRecord* r) { return &r->ec3.ec3_1.gM2; }

// Shift+Tab went on like Tab: a click on gamma_M1, Shift+Tab and a typed
// value changed gamma_M2.  It goes back to the field before, as in every
// field list.  A click on a field while another was edited ended the edit
// and was lost, also after a Tab; it edits the field clicked.  The "EC 3"
// page lists gamma_M0, gamma_M1 and gamma_M2 one under the other; the
// annex has 1.05, 1.00 and 1.25.
TEST_F(AnnexEditor, ShiftTabGoesBackAndAClickOnAFieldIsTakenAfterATab) {
  const Corner gm[3] = {EC3_Field(GM0), EC3_Field(GM1), EC3_Field(GM2)};
  for (const Corner& c : gm) ASSERT_TRUE(c.y >= 0 && c.y < 470);
  const auto click = [&gm](int i) { Host_Push_Click(kAreaX + gm[i].x + 4, kAreaY + gm[i].y - 4); };
  const struct {
    const char* what;
    std::function<void()> script;
    double gM0, gM1, gM2;
  } cases[] = {
      {"Shift+Tab from gamma_M1",
       [&] {
         click(1);
         Host_Push_Key(HOST_KEY_SHIFT_TAB);
         Host_Push_Keys("1,1");
         Host_Push_Key(13);
       },
       1.1, 1.0, 1.25},
      {"Tab, Tab, Shift+Tab from gamma_M0",
       [&] {
         click(0);
         Host_Push_Key(9);
         Host_Push_Key(9);
         Host_Push_Key(HOST_KEY_SHIFT_TAB);
         Host_Push_Keys("1,15");
         Host_Push_Key(13);
       },
       1.05, 1.15, 1.25},
      {"a click on gamma_M2 after a Tab",
       [&] {
         click(0);
         Host_Push_Key(9);
         click(2);
         Host_Push_Keys("1,3");
         Host_Push_Key(13);
       },
       1.05, 1.0, 1.3},
      {"a click on gamma_M2 while gamma_M0 is typed",
       [&] {
         click(0);
         Host_Push_Keys("1,2");
         click(2);
         Host_Push_Keys("1,35");
         Host_Push_Key(13);
       },
       1.2, 1.0, 1.35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = User_Annex(1, "Meine");
    c.script();
    Host_Push_Click(kOkX, kOkY);
    EXPECT_EQ(Edit_NAD_File("Meine"), NAD_EDIT_SAVED);
    EXPECT_EQ(Host_Events_Pending(), 0);
    NadRecord expected = Annex("Meine");
    expected.ec3.ec3_1.gM0 = c.gM0;
    expected.ec3.ec3_1.gM1 = c.gM1;
    expected.ec3.ec3_1.gM2 = c.gM2;
    EXPECT_EQ(Read_File_Bytes(path), Text_Of(expected));
  }
}

// The page window's scroll bar: every page has a view area with a slider
// at the same place, and the hidden pages' sliders lay over the shown one,
// so that a press on it did nothing.  The "EC 3" page opens unscrolled in a
// window 480 high (y 290 to 769) with its slider from x 903 to 919: arrows
// 16 high at either end, the track between them from y 306 to 753.  An
// arrow steps a tenth of the window, 48 pixels; the track beside the thumb
// a whole window, 480; the thumb dragged to the track's end shows the
// page's end, its content height less the window.
TEST_F(AnnexEditor, TheScrollBarsArrowsTrackAndThumbScrollThePage) {
  constexpr int kSliderX = 911;
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> presses;  // (y down, y up), in order
    int scrolled;                              // -1: to the page's end
  } cases[] = {
      {"down arrow", {{760, 760}}, 48},
      {"down arrow twice, up arrow once", {{760, 760}, {760, 760}, {298, 298}}, 48},
      {"track below the thumb", {{700, 700}}, 480},
      {"thumb dragged to the track's end", {{400, 753}}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    User_Annex(1, "Meine");
    int content = 0, scrolled = -2;
    On_Tick([&] {
      for (int slot = 0; slot < MAX_VIEW_AREAS; ++slot) {
        const ScrollableViewArea* a = View_Area_Record(slot);
        if (!a || !a->active || a->left != kAreaX) continue;  // the shown page's window
        int x = 0;
        Get_View_Area_Scroll_Position(slot, &x, &scrolled);
        content = a->content_height;
      }
    });
    for (const auto& p : c.presses) {
      Host_Push_Mouse_Move(kSliderX, p.first);
      Host_Push_Mouse_Button(1, 1, kSliderX, p.first);
      Host_Push_Mouse_Move(kSliderX, p.second);
      Host_Push_Mouse_Button(1, 0, kSliderX, p.second);
    }
    Host_Push_Tick();
    Host_Push_Click(kCancelX, kCancelY);
    EXPECT_EQ(Edit_NAD_File("Meine"), NAD_EDIT_CANCELLED);
    ASSERT_GT(content, 480 + 480);  // a page longer than two windows
    EXPECT_EQ(scrolled, c.scrolled < 0 ? content - 480 : c.scrolled);
  }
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
