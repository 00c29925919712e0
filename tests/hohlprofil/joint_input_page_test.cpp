// The joint input page built into a view area as the main loop builds it
// (build, data requests, normalisation): the library profile brought back
// when a member kind changes, the frame corner's items, the gap and overlap
// lines, the greyed items of spatial joints, the choice colours, the
// columns of a field line, the clamps of the angle between the planes and
// of the reduction factor, and the order of the data requests.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "itools/feedback.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_gradeedit.h"
#include "stahl_ec3/editorpage.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_applicability.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/hohlprofil/joint_input_page.h"
#include "stahl_ec3/profil_input.h"
#include "stahl_ec3/profil_library.h"
#include "zarnextr/profildb.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace joint_input_page_test {

namespace {

constexpr int kX = 20, kWidth = 1239, kHalf = 619;  // a 1280-pixel screen: usable width 1239

class JointInputPage : public EditorPage {
 protected:
  void SetUp() override {
    EditorPage::SetUp();
    // The section manager and its pictures, so that library names are found.
    std::filesystem::create_symlink(std::string(HP_EXEC_DIR) + "/Raridav", exec.File("Raridav"));
    std::filesystem::create_directory_symlink(std::string(HP_EXEC_DIR) + "/bmp_t", exec.File("bmp_t"));
    Reset_Section_Database_State();
    Reset_Profile_Library_State();
    Restart_Profile_Input_Items();
    Restart_Joint_Input_Page();
    Joint_Input_State = JointInputState{};
    Set_Joint_Input_Checks(nullptr, nullptr);
    Reset_Joint_Data(&joint);
    slot = Open_Area();
  }
  void TearDown() override {
    Free_Joint_Data(&joint);
    Restart_Joint_Input_Page();
    Joint_Input_State = JointInputState{};
    Set_Joint_Input_Checks(Check_Joint_Input_Data, Is_Joint_Uncheckable);
    Restart_Profile_Input_Items();
    Reset_Profile_Library_State();
    Reset_Section_Database_State();
    EditorPage::TearDown();
  }

  // One pass of the main loop on the page: build, requests, normalisation.
  int Pass() {
    Rebuild(slot);
    Reset_Profile_Input_Counter(0);
    int y = 10;
    Build_Joint_Input_Form(&joint, slot, kX, &y, 22, 18, kWidth, 1);
    Input_Page_Action_Hook();
    Normalize_Joint_Input(&joint);
    return y;
  }

  // A K joint of tubes 88.9 x 5 at 45° on a tube 168.3 x 10.
  void K_Joint_Of_Tubes() {
    JointGeometryRecord* g = &joint.geometry;
    g->jointType = JOINT_KN;
    g->chordKind = g->braceKind = MEMBER_CHS;
    Parametric_Member(&g->chord, PROFILE_CHS, 168.3, 0, 10);
    for (MemberRecord& b : g->braces) Parametric_Member(&b.profile, PROFILE_CHS, 88.9, 0, 5), b.angle = 45;
    joint.uniformGrade = joint.uniformWelds = 1;
  }

  // A library profile with the catalogue's dimensions, as a data file
  // holds it.
  static void Library(ProfileRecord* p, const char* name, int type) {
    Init_Profile(p);
    p->source = PROFILE_SOURCE_LIBRARY;
    p->type = type;
    std::strcpy(p->name, name);
    Pad_String(p->name, PROFILE_NAME_SIZE);
    ProfileLibraryReference reference;
    Init_Profile_Library(&reference);
    Set_Profile_Library_Reference(&reference, p->name);
    Fill_Profile_from_Library(&reference, p);
  }
  static std::string Padded(const char* name) {
    char n[PROFILE_NAME_SIZE];
    std::strcpy(n, name);
    Pad_String(n, PROFILE_NAME_SIZE);
    return n;
  }
  // A T joint of library tubes.
  void Tube_Joint() {
    JointGeometryRecord* g = &joint.geometry;
    g->jointType = JOINT_TY;
    g->braceCount = 1;
    g->chordKind = g->braceKind = MEMBER_CHS;
    Library(&g->chord, "R 168.3 x 10.0(w)", PROFILE_CHS);
    for (MemberRecord& b : g->braces) {
      Library(&b.profile, "R 88.9 x 5.0(w)", PROFILE_CHS);
      b.angle = 90;
    }
    joint.uniformGrade = joint.uniformWelds = 1;
  }
  // A parametric member of the kind.
  static void Parametric_Member(ProfileRecord* p, int type, double h, double b, double t) {
    Init_Profile(p);
    p->type = type;
    p->h = h, p->b_fo = p->b_fu = b, p->t_w = p->t_fo = p->t_fu = t;
  }
  int Stars() const {
    int n = 0;
    for (const ViewAreaItem* it : Items(slot, VA_TEXT))
      if (std::string(it->text) == "*") {
        EXPECT_EQ(it->x0 + Get_Text_Pixel_Width_In_Font("*", it->font), kHalf - 30 + kX);  // right-aligned
        EXPECT_EQ(it->colour, Sketch_Palette.brown);
        ++n;
      }
    return n;
  }
  const ViewAreaItem* Check(const std::string& text) const {
    for (const ViewAreaItem* it : Items(slot, VA_CHECK))
      if (text == it->text) return it;
    return nullptr;
  }
  const ViewAreaItem* Choice(const int* bound) const {
    for (const ViewAreaItem* it : Items(slot, VA_CHOICE_LIST))
      if (it->int_value == bound) return it;
    return nullptr;
  }

  JointRecord joint = {};
  int slot = -1;
  TempDir temp;
  ScopedEnv temp_env{"TEMP", temp.path().c_str()};
  ScopedEnv headless{"HOHLPROFIL_HEADLESS", "1"};
};

// The import and export the page's buttons ask for, in the order run.
std::string Exchange_Log;
void Log_Import() { Exchange_Log += "import "; }
void Log_Export() { Exchange_Log += "export "; }

}  // namespace

TEST_F(JointInputPage, ALibraryTubeChordSwitchedToRectangularTubeTakesTheDefaultOnceMarkedAndComesBack) {
  Tube_Joint();
  Pass();
  EXPECT_EQ(Stars(), 0);
  EXPECT_EQ(Joint_Input_State.chordError, 0);

  joint.geometry.chordKind = MEMBER_RHS;  // the user picks "Rechteckrohr"
  Pass();
  EXPECT_EQ(Stars(), 1);
  EXPECT_EQ(std::string(joint.geometry.chord.name), Padded("RR 140 x 80 x 8.0(w)"));
  EXPECT_EQ(joint.geometry.chord.type, PROFILE_RHS);
  EXPECT_DOUBLE_EQ(joint.geometry.chord.h, 140.0);  // filled from the catalogue
  EXPECT_EQ(Joint_Input_State.chordError, 0);
  Pass();
  EXPECT_EQ(Stars(), 0);  // once
  EXPECT_NE(Check("um 90° gedreht"_cp), nullptr);  // a library RHS chord may be turned

  // Back to "Kreisrohr": the tube that fitted last (the brace's, whose
  // block comes after the chord's), not the default one.
  joint.geometry.chordTurned = 1;
  joint.geometry.chordKind = MEMBER_CHS;
  Pass();
  EXPECT_EQ(Stars(), 1);
  EXPECT_EQ(std::string(joint.geometry.chord.name), Padded("R 88.9 x 5.0(w)"));
  EXPECT_EQ(joint.geometry.chord.type, PROFILE_CHS);
  EXPECT_EQ(joint.geometry.chordTurned, 0);  // only a library RHS keeps the flag
  EXPECT_EQ(Check("um 90° gedreht"_cp), nullptr);
}

TEST_F(JointInputPage, AFrameCornerShowsItsSectionStiffenerAngleAndWeldAndNoBraces) {
  JointGeometryRecord* g = &joint.geometry;
  g->jointType = JOINT_RE;
  g->chordKind = MEMBER_RHS;
  Parametric_Member(&g->chord, PROFILE_RHS, 200, 100, 8);
  g->chordAngle = 90;
  g->chordPlate = 1;
  g->chordPlateData.t = 12;
  joint.uniformGrade = 1;
  Pass();
  EXPECT_NE(Text(slot, "Querschnitt"), nullptr);
  EXPECT_EQ(Text(slot, "Gurt-Typ"), nullptr);
  EXPECT_NE(Check("Aussteifung"), nullptr);
  EXPECT_EQ(Check("Gurtlamelle"), nullptr);
  EXPECT_EQ(Check("Seitenlamellen"), nullptr);
  EXPECT_NE(Field(slot, &g->chordPlateData.t), nullptr);  // thickness only
  EXPECT_EQ(Field(slot, &g->chordPlateData.l), nullptr);
  const ViewAreaItem* angle = Field(slot, &g->chordAngle);
  ASSERT_NE(angle, nullptr);
  EXPECT_EQ(angle->x0, kX + 200);
  EXPECT_NE(Text(slot, "Winkel"), nullptr);
  EXPECT_NE(Text(slot, "Schweißnaht"_cp), nullptr);  // the corner's weld, welds not uniform
  EXPECT_EQ(Text(slot, "Streben-Typ"), nullptr);
  EXPECT_EQ(Text(slot, "Winkel Gurt-Strebe"), nullptr);
  EXPECT_EQ(Check("CIDECT-Handbuch"), nullptr);
  // Only "Rechteckrohr" is black in the chord list.
  const ViewAreaItem* kinds = Choice(&g->chordKind);
  ASSERT_NE(kinds, nullptr);
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(kinds->entries[k].colour, k == MEMBER_RHS ? Sketch_Palette.black : Sketch_Palette.red) << k;
}

TEST_F(JointInputPage, TheGapRemarkAndTheOverlapLinesFollowTheOneGapBoundary) {
  JointGeometryRecord* g = &joint.geometry;
  K_Joint_Of_Tubes();
  const std::string overlap = "< 0: Überlappung"_cp;
  const struct {
    double gap;
    bool overlapRemark, gapRemark, overlapLines;
  } cases[] = {
      {-5, true, false, true},
      {0.005, false, true, false},
      {-0.005, true, false, true},
      {-0.001, true, false, true},   // the boundary itself is an overlap
      {-0.0009, false, false, false},
      {5, false, true, false},
  };
  for (const auto& c : cases) {
    g->gap = c.gap;
    Pass();
    const ViewAreaItem* remark = Text(slot, overlap);
    EXPECT_EQ(remark != nullptr, c.overlapRemark) << c.gap;
    EXPECT_EQ(Text(slot, "> 0: Spalt") != nullptr, c.gapRemark) << c.gap;
    EXPECT_EQ(Text(slot, "überlappende Strebe"_cp) != nullptr, c.overlapLines) << c.gap;
    EXPECT_EQ(Check("verborgener Rand der überlappten Strebe verschweißt"_cp) != nullptr, c.overlapLines) << c.gap;
    EXPECT_EQ(Choice(&Joint_Input_State.overlapChoice) != nullptr, c.overlapLines) << c.gap;
    if (remark) {  // brown, right-aligned at the column's edge
      EXPECT_EQ(remark->x0 + Get_Text_Pixel_Width_In_Font(remark->text, remark->font), kHalf - 10);
      EXPECT_EQ(remark->colour, Sketch_Palette.brown);
    }
    // The gap field, one character wider, stands 8 pixels further left.
    const ViewAreaItem* field = Field(slot, &g->gap);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->x0, kX + 192);
    EXPECT_STREQ(field->text, "%7.2f");
    EXPECT_TRUE(Enabled(field));
  }
  // Avoiding the eccentricity greys the gap and drops the remark on e.
  g->avoidEccentricity = 0;
  g->eccentricity = 12.345;
  Pass();
  EXPECT_NE(Text(slot, "e = 12.35 mm"), nullptr);
  // Braces standing parallel have none: their axes never meet (the record
  // keeps e = 0, which the remark read before).
  const double angles[2] = {g->braces[0].angle, g->braces[1].angle};
  g->braces[0].angle = g->braces[1].angle = 90;
  g->eccentricity = 0;
  Pass();
  EXPECT_NE(Text(slot, "e: Streben parallel"), nullptr);
  EXPECT_EQ(Text(slot, "e = 0.00 mm"), nullptr);
  g->braces[0].angle = angles[0], g->braces[1].angle = angles[1];
  g->eccentricity = 12.345;
  Pass();
  EXPECT_NE(Text(slot, "e = 12.35 mm"), nullptr);
  g->avoidEccentricity = 1;
  Pass();
  EXPECT_FALSE(Enabled(Field(slot, &g->gap)));
  EXPECT_EQ(Text(slot, "e = 12.35 mm"), nullptr);
  // A DK joint's gap is always derived: greyed, whatever its switch says
  // (kept as read, the data check sets it for the proof alone).
  g->jointType = JOINT_DK;
  g->avoidEccentricity = 0;
  Pass();
  EXPECT_FALSE(Enabled(Field(slot, &g->gap)));
  EXPECT_EQ(g->avoidEccentricity, 0);
}

// A library profile that does not fit its member, as a data file may hold
// it, stays as it is (the data check says why) until the member's kind
// changes; the page had replaced it by the kind's last library profile at
// its first build, and the data file saved proved another joint.
TEST_F(JointInputPage, ALibraryProfileReadAsItIsStaysUntilItsMembersKindChanges) {
  Tube_Joint();
  Library(&joint.geometry.chord, "RR 140 x 80 x 8.0(w)", PROFILE_RHS);
  Pass();
  Pass();
  EXPECT_EQ(Stars(), 0);
  EXPECT_EQ(std::string(joint.geometry.chord.name), Padded("RR 140 x 80 x 8.0(w)"));
  EXPECT_EQ(joint.geometry.chord.type, PROFILE_RHS);
  EXPECT_EQ(Joint_Input_State.chordError, 1);  // an RHS for a tube chord
  joint.geometry.chordKind = MEMBER_RHS;  // the user picks "Rechteckrohr": it fits
  Pass();
  EXPECT_EQ(Stars(), 0);
  EXPECT_EQ(Joint_Input_State.chordError, 0);
  joint.geometry.chordKind = MEMBER_CHS;  // and "Kreisrohr" again: the brace's tube
  Pass();
  EXPECT_EQ(Stars(), 1);
  EXPECT_EQ(std::string(joint.geometry.chord.name), Padded("R 88.9 x 5.0(w)"));
}

TEST_F(JointInputPage, SpatialJointsGreyTheAnglesThatFollowFromTheirGeometry) {
  JointGeometryRecord* g = &joint.geometry;
  g->chordKind = g->braceKind = MEMBER_CHS;
  Parametric_Member(&g->chord, PROFILE_CHS, 168.3, 0, 10);
  for (MemberRecord& b : g->braces) Parametric_Member(&b.profile, PROFILE_CHS, 88.9, 0, 5), b.angle = 60;
  joint.uniformGrade = joint.uniformWelds = 1;
  g->spatial = 1;
  g->spatialAngle = 90;

  g->jointType = JOINT_X;
  Pass();
  Pass();  // two braces now
  EXPECT_FALSE(Enabled(Field(slot, &g->spatialAngle)));
  EXPECT_FALSE(Enabled(Field(slot, &g->braces[0].angle)));
  EXPECT_FALSE(Enabled(Field(slot, &g->braces[1].angle)));
  EXPECT_EQ(Field(slot, &g->braces[0].transverseDistance), nullptr);  // not for X

  g->jointType = JOINT_KT;
  Pass();
  Pass();
  EXPECT_TRUE(Enabled(Field(slot, &g->spatialAngle)));
  EXPECT_TRUE(Enabled(Field(slot, &g->braces[0].angle)));
  EXPECT_FALSE(Enabled(Field(slot, &g->braces[2].angle)));
  const ViewAreaItem* distance = Field(slot, &g->braces[2].transverseDistance);
  ASSERT_NE(distance, nullptr);  // the third brace only, as a grey display
  EXPECT_FALSE(Enabled(distance));
  EXPECT_EQ(Field(slot, &g->braces[0].transverseDistance), nullptr);
  EXPECT_NE(Text(slot, "Querabstand der Streben"), nullptr);
  EXPECT_EQ(Text(slot, "Querabstand der Streben")->colour, Sketch_Palette.grey130);

  // A rectangular chord greys the angle between the planes.
  g->jointType = JOINT_TY;
  g->chordKind = MEMBER_RHS;
  Parametric_Member(&g->chord, PROFILE_RHS, 200, 100, 8);
  Pass();
  EXPECT_FALSE(Enabled(Field(slot, &g->spatialAngle)));
}

TEST_F(JointInputPage, ChoiceEntriesTurnRedWhereTheJointDoesNotAdmitThem) {
  JointGeometryRecord* g = &joint.geometry;
  Parametric_Member(&g->chord, PROFILE_RHS, 200, 100, 8);
  for (MemberRecord& b : g->braces) Parametric_Member(&b.profile, PROFILE_RHS, 80, 80, 5), b.angle = 60;
  joint.uniformGrade = joint.uniformWelds = 1;
  const int B = Sketch_Palette.black, R = Sketch_Palette.red;
  const struct {
    int type, chord;
    int chords[5], braces[5];  // CHS, RHS, plate, I, channel
  } cases[] = {
      {JOINT_TY, MEMBER_CHS, {B, B, R, B, R}, {B, B, B, B, R}},
      {JOINT_KN, MEMBER_CHS, {B, B, R, B, B}, {B, R, R, R, R}},
      {JOINT_X, MEMBER_RHS, {B, B, R, B, R}, {B, B, R, R, R}},
      // CHS braces stay CHS braces on an RHS chord, as on an I-section one.
      {JOINT_DK, MEMBER_RHS, {B, B, R, R, R}, {B, B, R, R, R}},
      {JOINT_KT, MEMBER_PLATE, {B, B, R, R, R}, {B, B, R, R, R}},
      {JOINT_TY, MEMBER_IH, {B, B, R, B, R}, {B, B, R, R, R}},
  };
  for (const auto& c : cases) {
    g->jointType = c.type;
    g->chordKind = c.chord;
    Rebuild(slot);
    Reset_Profile_Input_Counter(0);
    int y = 10;
    Build_Joint_Input_Form(&joint, slot, kX, &y, 22, 18, kWidth, 1);
    const ViewAreaItem* chords = Choice(&g->chordKind);
    const ViewAreaItem* braces = Choice(&g->braceKind);
    ASSERT_NE(chords, nullptr);
    ASSERT_NE(braces, nullptr);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(chords->entries[k].colour, c.chords[k]) << c.type << " chord " << k;
      EXPECT_EQ(braces->entries[k].colour, c.braces[k]) << c.type << " brace " << k;
    }
  }
}

TEST_F(JointInputPage, TheAngleBetweenThePlanesAndTheReductionFactorStayInTheirRanges) {
  const struct {
    double in, angle, factor;
  } cases[] = {
      {45, 60, 1},       {120, 90, 1},      {75, 75, 1},  {60, 60, 1},
      {0, 60, 1},        {1.5, 60, 1},      {0.001, 60, 0.001},
      {1, 60, 1},        {0.5, 60, 0.5},    {-2, 60, 1},
      {std::nan(""), 90, 1},
  };
  for (const auto& c : cases) {
    double a = c.in, f = c.in;
    EXPECT_EQ(Clamp_Spatial_Angle(&a), &a);
    EXPECT_EQ(Clamp_Reduction_Factor(&f), &f);
    EXPECT_EQ(a, c.angle) << c.in;
    EXPECT_EQ(f, c.factor) << c.in;
  }
}

TEST_F(JointInputPage, TypedAnglesAndFactorsAreCorrectedByTheirFields) {
  JointGeometryRecord* g = &joint.geometry;
  g->jointType = JOINT_TY;
  g->chordKind = g->braceKind = MEMBER_CHS;
  Parametric_Member(&g->chord, PROFILE_CHS, 168.3, 0, 10);
  Parametric_Member(&g->braces[0].profile, PROFILE_CHS, 88.9, 0, 5);
  joint.uniformGrade = joint.uniformWelds = 1;
  g->spatial = 1;
  g->userReduction = 1;
  g->spatialAngle = 90;
  g->reductionFactor = 1;
  // The form's fields are placed for the page, not for the test's small
  // area: the value callbacks are what the fields run after an edit.
  Pass();
  const ViewAreaItem* angle = Field(slot, &g->spatialAngle);
  const ViewAreaItem* factor = Field(slot, &g->reductionFactor);
  ASSERT_NE(angle, nullptr);
  ASSERT_NE(factor, nullptr);
  EXPECT_EQ(angle->x0, kX + 200);
  EXPECT_STREQ(angle->text, "%6.2f");
  EXPECT_STREQ(factor->text, "%6.3f");
  ASSERT_EQ(angle->value_callback_kind, 3);
  ASSERT_EQ(factor->value_callback_kind, 3);
  g->spatialAngle = 45;
  g->reductionFactor = 0;
  reinterpret_cast<ViewAreaRealPtrFct>(angle->value_callback)(&g->spatialAngle);
  reinterpret_cast<ViewAreaRealPtrFct>(factor->value_callback)(&g->reductionFactor);
  EXPECT_EQ(g->spatialAngle, 60.0);
  EXPECT_EQ(g->reductionFactor, 1.0);
}

// The angles, the gap and the section sizes stay within the bounds the
// data file is read with, so that a saved joint always reads back.
TEST_F(JointInputPage, TypedAnglesGapAndSizesStayWithinTheDataFilesBounds) {
  JointGeometryRecord* g = &joint.geometry;
  K_Joint_Of_Tubes();
  Pass();
  Pass();
  const struct {
    double* value;
    double typed, kept;
  } cases[] = {
      {&g->braces[1].angle, 1e300, 360.0}, {&g->braces[1].angle, -5.0, 0.0}, {&g->braces[0].angle, 47.5, 47.5},
      {&g->gap, -1e300, -1e7},             {&g->gap, 1e300, 1e7},            {&g->gap, -20.0, -20.0},
      {&g->chord.h, 1e300, 1e5},           {&g->chord.h, 219.1, 219.1},
  };
  for (const auto& c : cases) {
    const ViewAreaItem* field = Field(slot, c.value);
    ASSERT_NE(field, nullptr) << c.typed;
    ASSERT_EQ(field->value_callback_kind, 3) << c.typed;
    *c.value = c.typed;
    reinterpret_cast<ViewAreaRealPtrFct>(field->value_callback)(c.value);
    EXPECT_EQ(*c.value, c.kept) << c.typed;
  }
}

TEST_F(JointInputPage, AFieldLineHasItsSymbolIndexFieldAndUnitInTheirColumns) {
  JointGeometryRecord* g = &joint.geometry;
  K_Joint_Of_Tubes();
  Pass();
  Pass();
  const ViewAreaItem* field = Field(slot, &g->braces[1].angle);
  ASSERT_NE(field, nullptr);
  const int y = field->y0;
  EXPECT_EQ(field->x0, kX + 200);
  const ViewAreaItem* label = nullptr;
  const ViewAreaItem* index = nullptr;
  const ViewAreaItem* unit = nullptr;
  for (const ViewAreaItem* it : Items(slot, VA_TEXT)) {
    if (it->y0 == y && std::string(it->text) == "Winkel Gurt-Strebe") label = it;
    if (it->y0 == y + 2 && std::string(it->text) == "2") index = it;
    if (it->y0 == y && std::string(it->text) == "\xF8") unit = it;
  }
  ASSERT_NE(label, nullptr);
  ASSERT_NE(index, nullptr);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(label->x0, kX);
  EXPECT_EQ(label->colour, Sketch_Palette.black);
  EXPECT_EQ(index->x0, kX + 175);
  EXPECT_EQ(index->font, Sketch_Palette.small_font);
  EXPECT_EQ(unit->x0, kX + 265);
  EXPECT_EQ(unit->colour, Sketch_Palette.grey160);
  // Two braces: each block is titled in blue.
  int titles = 0;
  for (const ViewAreaItem* it : Items(slot, VA_TEXT))
    if (std::string(it->text) == "Strebe") {
      EXPECT_EQ(it->colour, Sketch_Palette.blue);
      ++titles;
    }
  EXPECT_EQ(titles, 2);
  // The right column: its picture, the check options and the sketch.
  const ViewAreaItem* ok = nullptr;
  for (const ViewAreaItem* it : Items(slot, VA_PICTURE))
    if (std::string(it->text) == "ok_but.bmp") ok = it;
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->x0, kHalf + 10);
  EXPECT_EQ(joint.checkJoint, 0);  // not on the page: kept as the record holds it
  const std::vector<const ViewAreaItem*> sketch = Items(slot, VA_DRAW_CALLBACK);
  ASSERT_EQ(sketch.size(), 1u);
  EXPECT_EQ(sketch[0]->x0, kHalf + 15);
  EXPECT_EQ(sketch[0]->x1, kWidth - 15);
  EXPECT_EQ(sketch[0]->y1 - sketch[0]->y0, 400);
  EXPECT_EQ(sketch[0]->user, static_cast<void*>(g));
  EXPECT_NE(Check("CIDECT-Handbuch"), nullptr);
  EXPECT_NE(Text(slot, "1 (2008/2011)"), nullptr);
}

// "CIDECT-Handbuch" and the handbook's edition are two texts on one line:
// the edition stands at h + 270 or, where the check's text reaches that
// far, a blank's width behind its end, never on its last letter.
TEST_F(JointInputPage, TheHandbookEditionFollowsItsCheckWithABlank) {
  JointGeometryRecord* g = &joint.geometry;
  g->jointType = JOINT_KN;
  const struct {
    int kind, type;
    const char* edition;
  } cases[] = {{MEMBER_CHS, PROFILE_CHS, "1 (2008/2011)"}, {MEMBER_RHS, PROFILE_RHS, "3 (2009/2012)"}};
  for (const auto& c : cases) {
    g->chordKind = g->braceKind = c.kind;
    Parametric_Member(&g->chord, c.type, 200, 200, 10);
    for (MemberRecord& b : g->braces) Parametric_Member(&b.profile, c.type, 100, 100, 5), b.angle = 45;
    joint.uniformGrade = joint.uniformWelds = 1;
    Pass();
    Pass();
    const ViewAreaItem* check = Check("CIDECT-Handbuch");
    const ViewAreaItem* edition = Text(slot, c.edition);
    ASSERT_NE(check, nullptr) << c.edition;
    ASSERT_NE(edition, nullptr) << c.edition;
    EXPECT_EQ(check->x0, kHalf + 160);
    EXPECT_EQ(edition->y0, check->y0);
    const int font = Sketch_Palette.normal_font;
    const int end = check->x0 + Get_Text_Pixel_Width_In_Font("CIDECT-Handbuch", font);
    EXPECT_EQ(edition->x0, std::max(kHalf + 270, end + Get_Text_Pixel_Width_In_Font(" ", font)))
        << c.edition;
  }
}

// The weld and section checks continue their lines with "mit dem" and the
// method options: each starts a blank's width or more behind the end of
// the text before it (an option's circle 20 pixels before its text), and
// the options of one check stand one above the other.
TEST_F(JointInputPage, TheWeldAndSectionLinesKeepABlankBetweenTheirTexts) {
  Tube_Joint();
  joint.checkWelds = joint.checkSections = 1;
  Pass();
  Pass();
  const int bold = Sketch_Palette.normal_font_bold & ~VA_FONT_BOLD, normal = Sketch_Palette.normal_font;
  const int blank = Get_Text_Pixel_Width_In_Font(" ", normal);
  auto end_of = [](const ViewAreaItem* it, int font, int copy) {
    return it->x0 + Get_Text_Pixel_Width_In_Font(it->text, font) + copy;
  };
  auto option = [&](const char* text) -> const ViewAreaItem* {
    for (const ViewAreaItem* it : Items(slot, VA_OPTION))
      if (std::string(it->text) == text) return it;
    return nullptr;
  };
  const ViewAreaItem* welds = Check("Schweißnahtnachweis"_cp);
  const ViewAreaItem* with = Text(slot, "mit dem");
  const ViewAreaItem* simple = option("vereinfachten Verfahren");
  const ViewAreaItem* directional = option("richtungsbezogenen Verfahren");
  ASSERT_TRUE(welds && with && simple && directional);
  EXPECT_EQ(with->y0, welds->y0);
  EXPECT_GE(with->x0, end_of(welds, bold, 1) + blank);
  EXPECT_GE(with->x0, kHalf + 161);
  EXPECT_GE(simple->x0 - 20, end_of(with, normal, 0) + blank);
  EXPECT_GE(simple->x0, kHalf + 240);
  EXPECT_EQ(directional->x0, simple->x0);

  const ViewAreaItem* sections = Check("Querschnittsnachweise");
  const ViewAreaItem* elastic = option("elastisch");
  const ViewAreaItem* plastic = option("plastisch");
  ASSERT_TRUE(sections && elastic && plastic);
  EXPECT_EQ(elastic->y0, sections->y0);
  EXPECT_GE(elastic->x0 - 20, end_of(sections, bold, 1) + blank);
  EXPECT_GE(elastic->x0, kHalf + 200);
  EXPECT_EQ(plastic->x0, elastic->x0);
}

TEST_F(JointInputPage, TheImportRequestRunsBeforeTheExportAndBothAreCleared) {
  Exchange_Log.clear();
  Set_Joint_Data_Exchange(Log_Import, Log_Export);
  Joint_Page_Requests.exportData = 1;
  Joint_Page_Requests.importData = 1;
  Input_Page_Action_Hook();
  EXPECT_EQ(Exchange_Log, "import export ");
  EXPECT_EQ(Joint_Page_Requests.exportData, 0);
  EXPECT_EQ(Joint_Page_Requests.importData, 0);
  Input_Page_Action_Hook();
  EXPECT_EQ(Exchange_Log, "import export ");
  Joint_Page_Requests.exportData = 1;
  Input_Page_Action_Hook();
  EXPECT_EQ(Exchange_Log, "import export export ");
}

}  // namespace joint_input_page_test
