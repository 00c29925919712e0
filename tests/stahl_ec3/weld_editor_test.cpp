// The weld editor on a view-area page: the rows each mode shows for each
// kind at their columns, the values it forces into the record, the value
// callbacks of throat and opening angle under typed input, and a read-only
// editor.
#include <cmath>
#include <string>

#include "editorpage.h"
#include "host/cp850.h"
#include "host/hostevent.h"
#include "stahl_ec3/weld_editor.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace weld_editor_test {

namespace {

constexpr int kX = 30, kY = 30, kRow = 22, kOption = 18;

class WeldEditor : public EditorPage {
 protected:
  void SetUp() override {
    EditorPage::SetUp();
    Init_Weld_Record(&w);
    w.throat = 4.0;
    w.length = 120.0;
    w.openingAngle = 60.0;
    slot = Open_Area();
  }
  // Builds the page as the page loop does; returns the y below the editor.
  int Build(int mode, int editable = 1) {
    Rebuild(slot);
    int y = kY;
    Add_Weld_Editor_to_PS(&w, slot, kX, &y, kRow, kOption, 0, editable, mode);
    Show_View_Area(slot);
    return y;
  }
  const ViewAreaItem* Option(const std::string& text) {
    for (const ViewAreaItem* it : Items(slot, VA_OPTION))
      if (text == it->text) return it;
    return nullptr;
  }
  void Type(const ViewAreaItem* field, const char* text) { Type_Into(slot, field, text); }

  WeldRecord w;
  int slot = -1;
};

}  // namespace

TEST_F(WeldEditor, AMemberFilletWeldShowsTheKindsAndTheThroatAndKeepsWhatItDoesNotShow) {
  w.fullLength = 0;
  EXPECT_EQ(Build(WELD_EDITOR_MEMBER), kY + 2 * kOption + kRow);
  const ViewAreaItem* fillet = Option("Kehlnaht");
  const ViewAreaItem* butt = Option("Stumpfnaht");
  ASSERT_NE(fillet, nullptr);
  ASSERT_NE(butt, nullptr);
  EXPECT_EQ(Items(slot, VA_OPTION).size(), 2u);
  EXPECT_EQ(fillet->x0, kX + 20);
  EXPECT_EQ(fillet->y0, kY);
  EXPECT_EQ(fillet->aux, WELD_FILLET);
  EXPECT_EQ(fillet->int_value, &w.kind);
  EXPECT_EQ(butt->y0, kY + kOption);
  EXPECT_EQ(butt->aux, WELD_BUTT);
  // The throat row: label, symbol, field, unit.
  const int row = kY + 2 * kOption;
  const ViewAreaItem* label = Text(slot, "wirksame Nahtdicke");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x0, kX);
  EXPECT_EQ(label->y0, row);
  EXPECT_EQ(Text(slot, "a")->x0, kX + 125);
  const ViewAreaItem* throat = Field(slot, &w.throat);
  ASSERT_NE(throat, nullptr);
  EXPECT_EQ(throat->x0, kX + 150);
  EXPECT_EQ(throat->y0, row);
  EXPECT_STREQ(throat->text, "%6.1f");
  EXPECT_EQ(Text(slot, "mm")->x0, kX + 215);
  EXPECT_EQ(Text(slot, "mm")->colour, Sketch_Palette.grey160);
  EXPECT_EQ(Items(slot, VA_FLOAT_FIELD).size(), 1u);
  EXPECT_EQ(Text(slot, "Schweißnahtlänge"_cp), nullptr);
  // What the page does not show stays as the record holds it: it was set
  // to a weld of 90° over the whole length, so that the common weld of a
  // data file with an opening angle of 60° was saved with 90°.
  EXPECT_EQ(w.length, 120.0);
  EXPECT_EQ(w.fullLength, 0);
  EXPECT_EQ(w.openingAngle, 60.0);
}

TEST_F(WeldEditor, AThroughWeldedButtWeldOfAMemberShowsItsOptionsOnly) {
  w.kind = WELD_BUTT;
  w.throughWelded = 1;
  EXPECT_EQ(Build(WELD_EDITOR_MEMBER), kY + 3 * kOption);  // the second option below "Stumpfnaht"
  const ViewAreaItem* through = Option("durchgeschweißt"_cp);
  const ViewAreaItem* partial = Option("nicht durchgeschweißt"_cp);
  ASSERT_NE(through, nullptr);
  ASSERT_NE(partial, nullptr);
  EXPECT_EQ(through->x0, kX + 115);
  EXPECT_EQ(through->y0, kY + kOption);  // beside "Stumpfnaht"
  EXPECT_EQ(through->aux, 1);
  EXPECT_EQ(through->int_value, &w.throughWelded);
  EXPECT_EQ(partial->y0, kY + 2 * kOption);
  EXPECT_EQ(partial->aux, 0);
  EXPECT_TRUE(Items(slot, VA_FLOAT_FIELD).empty());
  EXPECT_EQ(Text(slot, "wirksame Nahtdicke"), nullptr);
  EXPECT_EQ(w.openingAngle, 60.0);  // not shown: kept (it was set to 90°)
  // Partially penetrated, the throat comes back.
  w.throughWelded = 0;
  Build(WELD_EDITOR_MEMBER);
  EXPECT_NE(Field(slot, &w.throat), nullptr);
}

TEST_F(WeldEditor, APlugWeldShowsFourKindsItsHoleAndItsThicknessFurtherRight) {
  w.kind = WELD_PLUG;
  EXPECT_EQ(Build(WELD_EDITOR_ALL), kY + 4 * kOption + 3 * kRow);
  const char* kinds[] = {"Kehlnaht", "Schlitznaht", "Stumpfnaht", "Lochschweißung"_cp};
  for (int k = 0; k < 4; ++k) {
    const ViewAreaItem* o = Option(kinds[k]);
    ASSERT_NE(o, nullptr) << k;
    EXPECT_EQ(o->y0, kY + k * kOption) << k;
    EXPECT_EQ(o->aux, k) << k;
  }
  const int first = kY + 4 * kOption;
  const struct {
    const char* label;
    const char* symbol;
    const double* value;
  } rows[] = {{"Lochdurchmesser", "d", &w.holeDiameter},
              {"Lochlänge"_cp, "l", &w.holeLength},
              {"Dicke der Lochschweißung"_cp, "a", &w.throat}};
  for (int k = 0; k < 3; ++k) {
    ASSERT_NE(Text(slot, rows[k].label), nullptr) << k;
    EXPECT_EQ(Text(slot, rows[k].label)->y0, first + k * kRow) << k;
    EXPECT_EQ(Text(slot, rows[k].symbol)->x0, kX + 165) << k;
    ASSERT_NE(Field(slot, rows[k].value), nullptr) << k;
    EXPECT_EQ(Field(slot, rows[k].value)->x0, kX + 190) << k;
  }
  EXPECT_EQ(Text(slot, "Öffnungswinkel"_cp), nullptr);
  EXPECT_EQ(Field(slot, &w.openingAngle), nullptr);
  EXPECT_EQ(Field(slot, &w.length), nullptr);
  EXPECT_EQ(Text(slot, "mm")->x0, kX + 255);
  EXPECT_EQ(w.openingAngle, 60.0);  // not touched in the full form
}

TEST_F(WeldEditor, TheFullFormOfAFilletWeldHasLengthFullLengthPenetrationAndAngle) {
  w.fullLength = 0;
  EXPECT_EQ(Build(WELD_EDITOR_ALL), kY + 4 * kOption + kRow + kOption + 3 * kRow);
  int row = kY + 4 * kOption;
  const ViewAreaItem* length = Field(slot, &w.length);
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length->y0, row);
  EXPECT_EQ(Text(slot, "Schweißnahtlänge"_cp)->y0, row);
  EXPECT_EQ(Text(slot, "l")->x0, kX + 125);
  EXPECT_GT(Text(slot, "w")->x0, kX + 125);  // subscript after the symbol, 2 px lower
  EXPECT_EQ(Text(slot, "w")->y0, row + 2);
  row += kRow;
  const auto checks = Items(slot, VA_CHECK);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_STREQ(checks[0]->text, "Schweißnaht voll ausgeführt"_cp);
  EXPECT_EQ(checks[0]->x0, kX + 20);
  EXPECT_EQ(checks[0]->y0, row);
  EXPECT_EQ(checks[0]->int_value, &w.fullLength);
  EXPECT_EQ(Text(slot, "(l     = l  )")->x0, kX + 190);
  EXPECT_EQ(Text(slot, "eff")->x0, kX + 200);
  row += kOption;
  EXPECT_EQ(Field(slot, &w.throat)->y0, row);
  row += kRow;
  EXPECT_EQ(Field(slot, &w.penetration)->y0, row);
  EXPECT_EQ(Text(slot, "Einbrandtiefe")->y0, row);
  const ViewAreaItem* limit = Text(slot, "\xF3 e");
  ASSERT_NE(limit, nullptr);
  EXPECT_EQ(limit->x0, kX + 215 + 30);
  EXPECT_NE(Text(slot, "max"), nullptr);
  row += kRow;
  const ViewAreaItem* angle = Field(slot, &w.openingAngle);
  ASSERT_NE(angle, nullptr);
  EXPECT_EQ(angle->y0, row);
  EXPECT_STREQ(angle->text, "%6.0f");
  EXPECT_NE(Text(slot, "\xF8"), nullptr);  // the degree sign as unit
  EXPECT_EQ(w.fullLength, 0);  // the user's switch stays
  EXPECT_EQ(w.openingAngle, 60.0);
}

TEST_F(WeldEditor, AButtWeldWithLengthShowsTheWeldedJointRemarkInBrown) {
  w.kind = WELD_BUTT;
  w.throughWelded = 1;
  w.openingAngle = 0.0;
  Build(WELD_EDITOR_LENGTH);
  EXPECT_EQ(Items(slot, VA_OPTION).size(), 4u);  // two kinds, two penetrations
  EXPECT_EQ(w.fullLength, 0);  // no switch for a butt weld: kept (it was set to 1)
  // The throat of a through-welded butt weld is shown, not edited.
  EXPECT_EQ(Field(slot, &w.throat), nullptr);
  EXPECT_NE(Text(slot, "wirksame Nahtdicke"), nullptr);
  ASSERT_NE(Text(slot, "a = min(t  ,t  )"), nullptr);
  EXPECT_NE(Text(slot, "1"), nullptr);
  EXPECT_NE(Text(slot, "2"), nullptr);
  const ViewAreaItem* remark = Text(slot, "\xDA = 0\xF8: geschwei\xE1ter Sto\xE1");
  ASSERT_NE(remark, nullptr);
  EXPECT_EQ(remark->colour, Sketch_Palette.brown);
  EXPECT_EQ(remark->x0, kX + 245);
  // With an opening angle the throat is the second plate's.
  w.openingAngle = 45.0;
  Build(WELD_EDITOR_LENGTH);
  EXPECT_NE(Text(slot, "a = t"), nullptr);
  EXPECT_EQ(Text(slot, "1"), nullptr);
}

TEST_F(WeldEditor, APartialButtWeldModeSaysSoAndSwitchesThroughWeldingOff) {
  w.kind = WELD_BUTT;
  w.throughWelded = 1;
  Build(WELD_EDITOR_PARTIAL);
  EXPECT_EQ(w.throughWelded, 0);
  const ViewAreaItem* note = Text(slot, ", nicht durchgeschweißt"_cp);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->x0, kX + 86);
  EXPECT_EQ(note->y0, kY + kOption);
  EXPECT_EQ(Option("durchgeschweißt"_cp), nullptr);
  EXPECT_NE(Field(slot, &w.throat), nullptr);
  EXPECT_EQ(w.openingAngle, 60.0);  // not shown: kept (it was set to 90°)
}

TEST_F(WeldEditor, TheThroatOnlyFormsMakeAFilletWeld) {
  w.kind = WELD_SLOT;
  EXPECT_EQ(Build(WELD_EDITOR_THROAT), kY + kRow);
  EXPECT_EQ(w.kind, WELD_FILLET);
  EXPECT_TRUE(Items(slot, VA_OPTION).empty());
  EXPECT_NE(Text(slot, "wirksame Nahtdicke"), nullptr);
  // The compact form: no label, the symbol left of the column, the value on it.
  w.kind = WELD_BUTT;
  EXPECT_EQ(Build(-1), kY + kRow);
  EXPECT_EQ(w.kind, WELD_FILLET);
  EXPECT_EQ(Text(slot, "wirksame Nahtdicke"), nullptr);
  EXPECT_EQ(Text(slot, "a")->x0, kX - 25);
  EXPECT_EQ(Field(slot, &w.throat)->x0, kX);
  EXPECT_EQ(Text(slot, "mm")->x0, kX + 65);
  EXPECT_EQ(w.openingAngle, 60.0);  // not shown: kept (it was set to 90°)
}

TEST_F(WeldEditor, TypedValuesArePutBackIntoTheirRange) {
  Build(WELD_EDITOR_ALL);
  Type(Field(slot, &w.throat), "-5");
  EXPECT_EQ(w.throat, 5.0);  // a fillet weld's throat by its magnitude
  Type(Field(slot, &w.openingAngle), "185");
  EXPECT_EQ(w.openingAngle, 0.0);
  Type(Field(slot, &w.penetration), "-2");
  EXPECT_EQ(w.penetration, 0.0);
  w.kind = WELD_SLOT;
  Build(WELD_EDITOR_ALL);
  Type(Field(slot, &w.throat), "-5");
  EXPECT_EQ(w.throat, 5.0);  // every kind's throat: the data file holds none below 0
  Type(Field(slot, &w.holeDiameter), "-20");
  EXPECT_EQ(w.holeDiameter, 0.0);
  // Sizes stay within the 100 m that the data file takes.
  Type(Field(slot, &w.holeLength), "1e300");
  EXPECT_EQ(w.holeLength, 100000.0);
  w.kind = WELD_FILLET;
  Build(WELD_EDITOR_ALL);
  Type(Field(slot, &w.throat), "-1e300");
  EXPECT_EQ(w.throat, 100000.0);
  Type(Field(slot, &w.penetration), "100000");
  EXPECT_EQ(w.penetration, 100000.0);
}

TEST_F(WeldEditor, TheOpeningAngleStaysBetween0And179Degrees) {
  const struct {
    double typed, kept;
  } cases[] = {{-0.5, 0.0}, {0.0, 0.0}, {90.0, 90.0}, {179.0, 179.0}, {179.5, 0.0}, {NAN, 0.0}};
  for (const auto& c : cases) {
    double v = c.typed;
    EXPECT_EQ(Clamp_Opening_Angle(&v), &v);
    EXPECT_EQ(v, c.kept) << c.typed;
  }
  EXPECT_EQ(Clamp_Opening_Angle(nullptr), nullptr);
}

TEST_F(WeldEditor, AReadOnlyEditorIsLightGreyAndCannotBeChanged) {
  w.kind = WELD_BUTT;
  w.throughWelded = 0;
  Build(WELD_EDITOR_ALL, 0);
  ASSERT_FALSE(Items(slot).empty());
  for (const ViewAreaItem* it : Items(slot)) {
    EXPECT_EQ(it->colour, Sketch_Palette.light_grey192) << (it->text ? it->text : "");
    if (it->type == VA_OPTION || it->type == VA_CHECK || it->type == VA_FLOAT_FIELD) {
      EXPECT_FALSE(Enabled(it)) << it->text;
    }
  }
  Host_Push_Click(SX(Option("Kehlnaht")->x0) + 4, SY(Option("Kehlnaht")->y0) - 4);
  Handle_View_Area_Event(slot);
  EXPECT_EQ(w.kind, WELD_BUTT);
  const ViewAreaItem* throat = Field(slot, &w.throat);
  Host_Push_Click(SX(throat->x0) + 4, SY(throat->y0) - 4);
  Host_Push_Keys("7");
  Host_Push_Key(13);
  Handle_View_Area_Event(slot);
  Host_Reset_Events();
  EXPECT_EQ(w.throat, 4.0);
  // Editable, the same click chooses the fillet weld.
  Build(WELD_EDITOR_ALL);
  Host_Push_Click(SX(Option("Kehlnaht")->x0) + 4, SY(Option("Kehlnaht")->y0) - 4);
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(w.kind, WELD_FILLET);
}

}  // namespace weld_editor_test
