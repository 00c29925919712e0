// The profile input items on a view-area page, driven through the scripted
// event source: the types a member allows and the messages about the others,
// the rows of a parametric profile and of how it is made, the section
// manager run from its button with the member's filter, the name field, the
// limit of ten blocks to a page, and a screenshot of the blocks.
#include <cairo.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "annexenv.h"
#include "editorpage.h"
#include "host/cp850.h"
#include "host/hostdraw.h"
#include "host/hostevent.h"
#include "stahl_ec3/profil_input.h"
#include "stahl_ec3/profil_library.h"
#include "stahl_ec3/profil_values.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/profildb.h"
#include "zarnextr/sectionmanager.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace profile_input_test {

namespace {

constexpr int kX = 10, kY = 30, kLine = 22, kSmall = 18;
const int kRhs[] = {PROFILE_RHS, -1};
const int kChs[] = {PROFILE_CHS, -1};
const int kIFamily[] = {PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S, PROFILE_W, -1};

class ProfileInput : public EditorPage {
 protected:
  void SetUp() override {
    EditorPage::SetUp();
    saved_full_ = DWQB_Model.full_analysis_switch;
    saved_plate_ = DWQB_Model.plate_stiffness_switch;
    Reset_Section_Database_State();
    Reset_Profile_Library_State();
    Restart_Profile_Input_Items();
    Message_Lines.clear();
    Set_Host_Message_Sink(Collect_Message_Line);
    std::filesystem::create_directory_symlink(std::string(HP_EXEC_DIR) + "/bmp_t", exec.File("bmp_t"));
    slot = Open_Area();
  }
  void TearDown() override {
    Set_Host_Message_Sink(nullptr);
    Set_Profile_Manager_Default(nullptr);
    Set_Profile_Manager_Filter(nullptr);
    Restart_Profile_Input_Items();
    Reset_Profile_Library_State();
    Reset_Section_Database_State();
    DWQB_Model.full_analysis_switch = saved_full_;
    DWQB_Model.plate_stiffness_switch = saved_plate_;
    EditorPage::TearDown();
  }

  // The stand-in section manager in the program folder.
  void Install_Manager() {
    std::filesystem::create_symlink(std::string(HP_EXEC_DIR) + "/Raridav", exec.File("Raridav"));
  }

  // One page pass: the blocks of the profiles, each with its allowed types;
  // the y below the last.
  int Build(const std::vector<std::pair<ProfileRecord*, const int*>>& blocks, int material_flags = 0,
            const char* message = "") {
    Rebuild(slot);
    Reset_Profile_Input_Counter(0);
    int y = kY;
    for (const auto& [profile, allowed] : blocks)
      Add_Profile_Input_Items(profile, slot, kX, &y, kLine, kSmall, 0, 1, allowed, material_flags, 0, 0, 0, 1,
                              message);
    Show_View_Area(slot);
    return y;
  }
  int Build(ProfileRecord* p, const int* allowed, int material_flags = 0, const char* message = "") {
    return Build({{p, allowed}}, material_flags, message);
  }

  // The option item showing the text; null when there is none.
  static const ViewAreaItem* Option(int slot, const std::string& text) {
    for (const ViewAreaItem* it : Items(slot, VA_OPTION))
      if (text == it->text) return it;
    return nullptr;
  }
  static ProfileRecord Parametric(int type) {
    ProfileRecord p;
    Init_Profile(&p);
    p.type = type;
    return p;
  }
  static ProfileRecord Library(const char* name) {
    ProfileRecord p;
    Init_Profile(&p);
    p.source = PROFILE_SOURCE_LIBRARY;
    std::strcpy(p.name, name);
    Pad_String(p.name, 40);
    return p;
  }

  int slot = -1;
  TempDir temp;
  ScopedEnv temp_env{"TEMP", temp.path().c_str()};
  ScopedEnv headless{"HOHLPROFIL_HEADLESS", "1"};
  ScopedEnv marker{"HOHLPROFIL_RARIDAV_MARKER", temp.File("marker.txt").c_str()};

 private:
  int saved_full_ = 0, saved_plate_ = 0;
};

const std::string kCannotCompute = "Gewählter Profiltyp kann nicht berechnet werden"_cp;
const std::string kNotInLibrary = "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."_cp;
const std::string kChooseType = "Bitte wählen Sie ein Profil des Typs"_cp;

}  // namespace

TEST_F(ProfileInput, ATubeOnARectangularTubeMemberBecomesARectangularTubeWithAMessage) {
  ProfileRecord p = Parametric(PROFILE_CHS);
  p.h = 100, p.t_w = 5;
  Build(&p, kChs);
  EXPECT_TRUE(Message_Lines.empty());
  // The member's kind changes to a rectangular tube's.
  Build(&p, kRhs, 0, "Strebe 1:");
  EXPECT_EQ(p.type, PROFILE_RHS);
  EXPECT_EQ(Message_Lines, (std::vector<std::string>{"Strebe 1:", kCannotCompute, kChooseType, " 'Rechteckrohr' "}));
  // Its title and rows; the wall thickness follows the plate thickness.
  EXPECT_NE(Text(slot, "Rechteckhohlprofil"), nullptr);
  EXPECT_NE(Field(slot, &p.h), nullptr);
  EXPECT_NE(Field(slot, &p.b_fo), nullptr);
  EXPECT_NE(Field(slot, &p.t_fo), nullptr);
  EXPECT_EQ(Field(slot, &p.t_w), nullptr);
  EXPECT_NE(Option(slot, "warmgefertigt"), nullptr);
  EXPECT_EQ(p.t_w, p.t_fo);
  // Rebuilt: no message any more; a member that appears without a type
  // takes the allowed one silently.
  Build(&p, kRhs);
  EXPECT_EQ(Message_Lines.size(), 4u);
  ProfileRecord fresh = Parametric(PROFILE_DEFAULT);
  Build(&fresh, kRhs);
  EXPECT_EQ(fresh.type, PROFILE_RHS);
  EXPECT_EQ(Message_Lines.size(), 4u);
}

// A profile shown for the first time is shown as its record holds it, even
// where its member does not allow its type: a joint read from its data
// file keeps its tube under a member of rectangular tubes (its data check
// says so) and its name, and is written back as it was read.  The page
// had made it a rectangular tube of no width, and dropped the name given
// to a profile by its dimensions.
TEST_F(ProfileInput, AProfileShownFirstKeepsItsTypeItsNameAndItsDimensions) {
  ProfileRecord p = Parametric(PROFILE_CHS);
  p.h = 100, p.t_w = 5;
  std::snprintf(p.name, sizeof p.name, "%-39s", "Rohr 100x5");
  const ProfileRecord before = p;
  Build(&p, kRhs, 0, "Strebe 1:");
  Build(&p, kRhs, 0, "Strebe 1:");
  EXPECT_TRUE(Message_Lines.empty());
  EXPECT_EQ(p.type, PROFILE_CHS);
  EXPECT_EQ(p.h, 100.0);
  EXPECT_EQ(p.t_w, 5.0);
  EXPECT_EQ(p.b_fo, 0.0);
  EXPECT_EQ(std::string(p.name), std::string(before.name));
  EXPECT_NE(Field(slot, &p.t_w), nullptr);  // the rows of its own type
  EXPECT_NE(Text(slot, "Rohrprofil"), nullptr);
  // A library profile keeps the dimensions the record holds, also where
  // the catalogue knows the name with others.
  ProfileRecord tube = Library("R 88.9 x 5.0(w)");
  tube.type = PROFILE_CHS, tube.h = 88.8, tube.t_w = 5.1;
  Restart_Profile_Input_Items();
  Build(&tube, kChs);
  Build(&tube, kChs);
  EXPECT_EQ(tube.h, 88.8);
  EXPECT_EQ(tube.t_w, 5.1);
  EXPECT_TRUE(Message_Lines.empty());
}

// Under a member that does not take its type, a profile keeps every
// dimension the data file gave it, also those its type does not use, so
// that a save without edits writes them back; its section values are those
// of its type all the same.  The page had normalised the record itself:
// an H chord's toe radius 7 was saved as 0, an RHS brace's bottom flange
// 90 × 6 as the top one, a round bar's wall and flanges as 0.
//   H 200 × 200 × 9 × 15, r = 18: A = 2·200·15 + (200 − 30)·9 + (4 − π)·18²
//     = 6000 + 1530 + 278.124 = 7808.124 mm² (no toe radius in an H).
//   round bar d = 30: A = π·30²/4 = 706.858 mm².
TEST_F(ProfileInput, AProfileUnderAMemberOfAnotherTypeKeepsTheDimensionsItsTypeDoesNotUse) {
  const int plates[] = {PROFILE_FLAT, -1};
  ProfileRecord h = Parametric(PROFILE_H);
  h.h = 200, h.t_w = 9, h.b_fo = h.b_fu = 200, h.t_fo = h.t_fu = 15, h.rolled = 1, h.r = 18, h.r2 = 7;
  ProfileRecord rhs = Parametric(PROFILE_RHS);
  rhs.h = 100, rhs.t_w = 5, rhs.b_fo = 80, rhs.t_fo = 5, rhs.b_fu = 90, rhs.t_fu = 6, rhs.a_u = 1.5;
  ProfileRecord bar = Parametric(PROFILE_ROUND_BAR);
  bar.h = 30, bar.t_w = 1, bar.r2 = 7, bar.a_u = 1.5, bar.b_fu = 20, bar.t_fu = 4;
  const struct Case {
    ProfileRecord* p;
    const int* allowed;
    double A;  // 0: not worked out here
  } cases[] = {{&h, kRhs, 7808.124}, {&rhs, kChs, 0}, {&bar, plates, 706.858}};
  for (const Case& c : cases) {
    const ProfileRecord before = *c.p;
    Restart_Profile_Input_Items();
    Build(c.p, c.allowed, 0, "Gurt:");
    Build(c.p, c.allowed, 0, "Gurt:");
    SCOPED_TRACE(c.p->type);
    EXPECT_EQ(c.p->type, before.type);
    for (double ProfileRecord::*field : {&ProfileRecord::h, &ProfileRecord::t_w, &ProfileRecord::b_fo,
                                         &ProfileRecord::t_fo, &ProfileRecord::b_fu, &ProfileRecord::t_fu,
                                         &ProfileRecord::r, &ProfileRecord::r2, &ProfileRecord::a_o,
                                         &ProfileRecord::a_u})
      EXPECT_EQ(c.p->*field, before.*field);
    EXPECT_EQ(c.p->rolled, before.rolled);
    if (c.A > 0) {
      EXPECT_NEAR(c.p->A, c.A, 0.001);
    }
  }
}

// A channel or an RHS shows one plate thickness for its web and its
// flanges, an I-like profile one flange for both: the field carries a
// value typed into it to the one it stands for, and only then.  A channel
// with a web of 10 mm and flanges of 20 mm had been given a web of 20 mm
// by the first build of its page, an I-section with unequal flanges the
// top flange as its bottom one.
TEST_F(ProfileInput, AFieldThatStandsForTwoValuesCarriesOnlyAValueTypedIntoIt) {
  const int channels[] = {PROFILE_U, PROFILE_C, -1};
  ProfileRecord u = Parametric(PROFILE_U);
  u.h = 300, u.t_w = 10, u.b_fo = 160, u.t_fo = 20;
  ProfileRecord i = Parametric(PROFILE_I);
  i.h = 400, i.t_w = 8, i.b_fo = 200, i.t_fo = 12, i.b_fu = 300, i.t_fu = 20;
  const auto both = [&] { Build({{&u, channels}, {&i, kIFamily}}); };
  both();
  both();
  EXPECT_EQ(Field(slot, &u.t_w), nullptr);  // one field, "Blechdicke t"
  EXPECT_EQ(u.t_w, 10.0);
  EXPECT_EQ(u.t_fo, 20.0);
  EXPECT_EQ(Field(slot, &i.b_fu), nullptr);
  EXPECT_EQ(i.b_fu, 300.0);
  EXPECT_EQ(i.t_fu, 20.0);
  // Entered again as it stands: nothing changes.
  Type_Into(slot, Field(slot, &u.t_fo), "20");
  Type_Into(slot, Field(slot, &i.t_fo), "12");
  EXPECT_EQ(u.t_w, 10.0);
  EXPECT_EQ(i.t_fu, 20.0);
  // Changed: web and flanges take it, the bottom flange takes the top's.
  both();
  Type_Into(slot, Field(slot, &u.t_fo), "15");
  EXPECT_EQ(u.t_w, 15.0);
  EXPECT_EQ(u.t_fo, 15.0);
  both();
  Type_Into(slot, Field(slot, &i.b_fo), "250");
  EXPECT_EQ(i.b_fu, 250.0);
  EXPECT_EQ(i.t_fu, 20.0);  // its thickness is still its own
  both();
  Type_Into(slot, Field(slot, &i.t_fo), "14");
  EXPECT_EQ(i.t_fu, 14.0);
}

TEST_F(ProfileInput, MessageListsTheAllowedTypes) {
  const int plates[] = {PROFILE_FLAT, PROFILE_TRAPEZ, -1};
  Show_Profile_Type_Not_Available(2, plates, 0, nullptr);
  EXPECT_EQ(Message_Lines, (std::vector<std::string>{kCannotCompute, kChooseType, " 'Flachstahl' ", " 'Trapezprofil' "}));
  Message_Lines.clear();
  Show_Profile_Type_Not_Available(5, kIFamily, 1, "");
  EXPECT_EQ(Message_Lines, (std::vector<std::string>{kNotInLibrary, kChooseType, " 'I'  'H'  'D'  'S'  'W' "}));
  EXPECT_EQ(Profile_Type_Message_Shown, 1);
}

TEST_F(ProfileInput, AnIProfileForATubeMemberIsRefusedOnceAndItsNameCleared) {
  Install_Manager();
  ProfileRecord p;
  Set_Default_Brace_Profile(&p);
  Build(&p, kChs);
  EXPECT_TRUE(Message_Lines.empty());
  std::strcpy(p.name, "HEA200");  // typed over the tube's name
  Build(&p, kChs);
  EXPECT_EQ(Message_Lines, (std::vector<std::string>{kNotInLibrary, kChooseType, " 'Kreisrohr' "}));
  EXPECT_EQ(std::string(p.name), std::string(39, ' '));
  EXPECT_EQ(p.source, PROFILE_SOURCE_LIBRARY);
  // The tube's dimensions are not passed off under another name: without
  // a name the profile is refused.
  EXPECT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, ""), 1);
  // The name typed again: no second message over the rebuilds.
  std::strcpy(p.name, "HEA200");
  Build(&p, kChs);
  Build(&p, kChs);
  EXPECT_EQ(Message_Lines.size(), 3u);
  // A fitting name is filled from the catalogue.
  std::strcpy(p.name, "R 88.9 x 5.0(w)");
  Pad_String(p.name, 40);
  Build(&p, kChs);
  EXPECT_EQ(p.type, PROFILE_CHS);
  EXPECT_NEAR(p.h, 88.9, 1e-4);
  EXPECT_NEAR(p.A, 1317.90, 0.01);  // computed: π · 5 · (88.9 - 5)
}

TEST_F(ProfileInput, RolledTHasTwoRadiusRowsAndRolledIOne) {
  ProfileRecord t = Parametric(PROFILE_T);
  t.rolled = 1, t.r2 = 4;
  const int tees[] = {PROFILE_T, -1};
  Build(&t, tees);
  EXPECT_NE(Option(slot, "gewalztes Profil"), nullptr);
  EXPECT_NE(Field(slot, &t.r), nullptr);
  EXPECT_NE(Field(slot, &t.r2), nullptr);
  EXPECT_EQ(t.r2, 4.0);

  ProfileRecord i = Parametric(PROFILE_I);
  i.rolled = 1, i.r2 = 4;
  Build(&i, kIFamily);
  EXPECT_NE(Field(slot, &i.r), nullptr);
  EXPECT_EQ(Field(slot, &i.r2), nullptr);
  EXPECT_EQ(i.r2, 0.0);
  EXPECT_NE(Text(slot, "Profilklasse"), nullptr);  // several types: the choice
  // Welded: the throat field only for a fillet weld; the bottom weld keeps
  // its own until the one weld shown is changed, then follows it.
  i.rolled = 0, i.a_o = 5, i.a_u = 7;
  Build(&i, kIFamily);
  EXPECT_NE(Field(slot, &i.a_o), nullptr);
  EXPECT_EQ(i.a_u, 7.0);
  Type_Into(slot, Field(slot, &i.a_o), "6");
  EXPECT_EQ(i.a_u, 6.0);
  Build(&i, kIFamily);
  const ViewAreaItem* butt = Option(slot, "Stumpfnaht");
  ASSERT_NE(butt, nullptr);
  Host_Push_Click(SX(butt->x0 - 15), SY(butt->y0) - 3);  // its glyph, 20 px left of it
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(i.through_welded_o, 2);
  EXPECT_EQ(i.through_welded_u, 2);
  Build(&i, kIFamily);
  EXPECT_EQ(Field(slot, &i.a_o), nullptr);
  EXPECT_NE(Text(slot, " (durchgeschweißt)"_cp), nullptr);
}

TEST_F(ProfileInput, ClickedManagerRunsOnTheNextRebuildWithTheMembersFilter) {
  Install_Manager();
  ScopedEnv answer("HOHLPROFIL_RARIDAV_ANSWER", "RR 140 x 80 x 8.0(w)");
  ProfileRecord p = Library("");
  Build(&p, kRhs);
  const std::vector<const ViewAreaItem*> buttons = Items(slot, VA_BITMAP_BUTTON);
  ASSERT_EQ(buttons.size(), 1u);
  const ViewAreaItem* button = buttons[0];
  EXPECT_STREQ(button->text, "bmp_t\\but_options.bmp");
  EXPECT_EQ(button->x1 - button->x0, 50);
  EXPECT_EQ(button->y1 - button->y0, 24);
  const int cx = SX((button->x0 + button->x1) / 2), cy = SY((button->y0 + button->y1) / 2);
  Host_Push_Mouse_Move(cx, cy);
  Host_Push_Mouse_Button(1, 1, cx, cy);
  Host_Push_Mouse_Button(1, 0, cx, cy);
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_FALSE(std::filesystem::exists(temp.File("marker.txt")));  // not yet
  Build(&p, kRhs);
  EXPECT_EQ(Read_File_Bytes(temp.File("marker.txt")), exec.File("Raridav") + "\nTRANSFER\nFILTER=R\n--\n");
  EXPECT_EQ(p.type, PROFILE_RHS);
  EXPECT_EQ(std::string(p.name), "RR 140 x 80 x 8.0(w)" + std::string(19, ' '));
  EXPECT_NEAR(p.h, 140, 1e-4);
  EXPECT_NEAR(p.b_fo, 80, 1e-4);
  EXPECT_NEAR(p.t_w, 8, 1e-4);
  EXPECT_EQ(p.hot_finished, 1);
  // A second click hands the current name as the default.
  std::filesystem::remove(temp.File("marker.txt"));
  Host_Push_Click(cx, cy);
  Handle_View_Area_Event(slot);
  Build(&p, kRhs);
  EXPECT_EQ(Read_File_Bytes(temp.File("marker.txt")),
            exec.File("Raridav") + "\nTRANSFER\nDEFAULT=RR~140~x~80~x~8.0(w)\nFILTER=R\n--\n");
}

TEST_F(ProfileInput, ManagerFilterHoldsTheLettersOfTheAllowedTypesOnce) {
  Install_Manager();
  ScopedEnv answer("HOHLPROFIL_RARIDAV_ANSWER", "IPE200");
  const int channels[] = {PROFILE_U, PROFILE_C, -1};
  const int all[] = {0, -1};
  const int odd[] = {PROFILE_RHS, 99, PROFILE_CHS, -1};
  struct Case {
    const int* allowed;
    const char* filter;
  } cases[] = {{kIFamily, "D"}, {channels, "U"}, {all, "ZKULTDR"}, {odd, "RDK"}};
  for (const Case& c : cases) {
    std::filesystem::remove(temp.File("marker.txt"));
    Restart_Profile_Input_Items();  // a new page: no name from before
    ProfileRecord p = Library("");
    Build(&p, c.allowed);
    const ViewAreaItem* button = Items(slot, VA_BITMAP_BUTTON)[0];
    Host_Push_Click(SX(button->x0 + 5), SY(button->y0 + 5));
    Handle_View_Area_Event(slot);
    Build(&p, c.allowed);
    EXPECT_EQ(Read_File_Bytes(temp.File("marker.txt")),
              exec.File("Raridav") + "\nTRANSFER\nFILTER=" + c.filter + "\n--\n") << c.filter;
  }
}

TEST_F(ProfileInput, NameFieldIsEditableOnlyWithoutTheManager) {
  for (int manager = 0; manager < 2; ++manager) {
    Reset_Section_Database_State();
    Reset_Profile_Library_State();
    if (manager) Install_Manager();
    ProfileRecord p = Library("");
    Build(&p, kRhs);
    const std::vector<const ViewAreaItem*> fields = Items(slot, VA_TEXT_FIELD);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]->text, p.name);
    EXPECT_EQ(Enabled(fields[0]), manager == 0) << manager;
    EXPECT_NE(Text(slot, "Rechteckrohr"), nullptr);  // the family title of the one type
  }
}

TEST_F(ProfileInput, APageHoldsTenBlocksBetweenTwoResets) {
  ProfileRecord p[11];
  std::vector<std::pair<ProfileRecord*, const int*>> blocks;
  for (ProfileRecord& q : p) {
    q = Parametric(PROFILE_CHS);
    blocks.push_back({&q, kChs});
  }
  Build(std::vector<std::pair<ProfileRecord*, const int*>>(blocks.begin(), blocks.begin() + 10));
  const size_t items = Items(slot).size();
  int y = 777;
  Add_Profile_Input_Items(&p[10], slot, kX, &y, kLine, kSmall, 0, 1, kChs, 0, 0, 0, 0, 1, "");
  EXPECT_EQ(y, 777);
  EXPECT_EQ(Items(slot).size(), items);
  Reset_Profile_Input_Counter(0);
  Add_Profile_Input_Items(&p[10], slot, kX, &y, kLine, kSmall, 0, 1, kChs, 0, 0, 0, 0, 1, "");
  EXPECT_GT(y, 777);
}

TEST_F(ProfileInput, ScreenshotShowsTheParametricAndTheLibraryBlock) {
  Install_Manager();
  ProfileRecord rhs = Parametric(PROFILE_RHS);
  rhs.h = 140, rhs.b_fo = 80, rhs.t_w = rhs.t_fo = 8, rhs.rolled = 1, rhs.r = 12, rhs.r2 = 8, rhs.hot_finished = 1;
  ProfileRecord tube = Library("R 88.9 x 5.0(w)");
  Build({{&rhs, kRhs}, {&tube, kChs}}, 1);
  const std::string png = temp.File("profile_input.png");
  ASSERT_EQ(Host_Save_Screen_PNG(png.c_str()), 1);
  if (const char* keep = std::getenv("HP_PROFILE_INPUT_PNG")) std::filesystem::copy_file(png, keep,
                                                                  std::filesystem::copy_options::overwrite_existing);
  cairo_surface_t* shot = cairo_image_surface_create_from_png(png.c_str());
  ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
  const auto pixel = [&](int x, int y) {
    const auto* row = cairo_image_surface_get_data(shot) + y * cairo_image_surface_get_stride(shot);
    return static_cast<int>(reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF);
  };
  // The light green band behind the title of the one allowed type.
  const ViewAreaItem* band = Items(slot, VA_RECTANGLE)[0];
  EXPECT_EQ(pixel(SX(band->x1 - 2), SY(band->y1 - 1)), 0xC4D9C4);  // 196/217/196
  // The section manager's picture: the dark blue title bar of its card.
  const ViewAreaItem* picture = Items(slot, VA_PICTURE)[0];
  EXPECT_STREQ(picture->text, "bmp_t\\Prof_ManagerS.bmp");
  EXPECT_EQ(picture->y1 - picture->y0 + 1, 48);
  EXPECT_EQ(pixel(SX(picture->x0 + 20), SY(picture->y0 + 5)), 0x3C5082);  // 60/80/130
  // Black labels of the enabled block.
  EXPECT_TRUE(Ink_At(0x000000, Text(slot, "Profilhöhe"_cp)));
  cairo_surface_destroy(shot);
}

}  // namespace profile_input_test
