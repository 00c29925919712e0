// The plate field editor on a view-area page: the rows the flags select at
// their columns, the diameter of a circular plate, no items for flags 0,
// the label modes, the plate's material and the colours of a read-only
// editor.
#include <string>

#include "editorpage.h"
#include "host/cp850.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace plateedit_test {

namespace {

// Origin and row height handed to Add_Plate_Fields_to_PS; every row it adds moves y down by kH, so
// n rows end at kY + n·kH.
constexpr int kX = 30, kY = 40, kH = 22;

class PlateEditor : public EditorPage {
 protected:
  // Each test starts from one plate of t 12, b 150 and l 240 on a freshly opened area slot.
  void SetUp() override {
    EditorPage::SetUp();
    // The record is initialised before the three dimensions are set, so its other fields, the
    // material among them, keep their initial values.
    Init_Plate_Record(&p);
    p.t = 12.0;
    p.b = 150.0;
    p.l = 240.0;
    slot = Open_Area();
  }
  // Rebuild empties the slot so that repeated calls in one test never pile up items. The y that
  // the function returns must equal the y it moved through the pointer. Showing the area
  // afterwards lets Ink_At read the drawn colours.
  int Build(int flags, int editable = 1) {
    Rebuild(slot);
    int y = kY;
    const int result = Add_Plate_Fields_to_PS(&p, slot, kX, &y, kH, 10, 0, editable, Sketch_Palette.black, flags, "p");
    EXPECT_EQ(result, y);
    Show_View_Area(slot);
    return y;
  }
  PlateRecord p;
  int slot = -1;
};

TEST_F(PlateEditor, ThicknessWidthAndLengthRowsWithTheirFieldsAndUnits) {
  // Three rows from y 40 in steps of 22 end at 40 + 66 = 106.
  EXPECT_EQ(Build(PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH), kY + 3 * kH);
  const struct {
    const char* label;
    const char* symbol;
    int subscript_x;
    const double* value;
  } rows[] = {{"Blechdicke", "t", 6, &p.t}, {"Blechbreite", "b", 8, &p.b}, {"Blechlänge"_cp, "l", 4, &p.l}};
  std::vector<const ViewAreaItem*> units;
  // Units are collected in item order, which the loop below expects to be row order.
  for (const ViewAreaItem* it : Items(slot, VA_TEXT))
    if (std::string(it->text) == "mm") units.push_back(it);
  ASSERT_EQ(units.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    const int y = kY + k * kH;
    const ViewAreaItem* label = Text(slot, rows[k].label);
    ASSERT_NE(label, nullptr) << k;
    EXPECT_EQ(label->x0, kX);
    EXPECT_EQ(label->y0, y);
    // Each row uses the same columns: the label at kX, the symbol at +80, the field at +110 and
    // the unit at +175.
    EXPECT_EQ(Text(slot, rows[k].symbol)->x0, kX + 80);
    const ViewAreaItem* field = Field(slot, rows[k].value);
    ASSERT_NE(field, nullptr) << k;
    EXPECT_EQ(field->x0, kX + 110);
    EXPECT_EQ(field->y0, y);
    EXPECT_STREQ(field->text, "%6.1f");
    EXPECT_TRUE(Enabled(field));
    EXPECT_EQ(units[k]->x0, kX + 175);
    EXPECT_EQ(units[k]->y0, y);
    EXPECT_EQ(units[k]->colour, Sketch_Palette.grey160);
  }
  std::vector<const ViewAreaItem*> subscripts;
  for (const ViewAreaItem* it : Items(slot, VA_TEXT))
    if (std::string(it->text) == "p") subscripts.push_back(it);
  ASSERT_EQ(subscripts.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(subscripts[k]->x0, kX + 80 + rows[k].subscript_x);
    // The subscript sits 2 pixels below the row's own y.
    EXPECT_EQ(subscripts[k]->y0, kY + k * kH + 2);
  }
  // Black labels, grey units on the screen.
  EXPECT_TRUE(Ink_At(0x000000, Text(slot, "Blechdicke")));
  // The grey unit is checked for its grey ink and, just below, for the absence of black.
  EXPECT_TRUE(Ink_At(0xA0A0A0, units[0], 14));
  EXPECT_FALSE(Ink_At(0x000000, units[0], 14));
}

TEST_F(PlateEditor, ACircularPlateHasOneDiameterThatTheLengthFollows) {
  // With the circular flag, width and length share one diameter row, so four flags give two rows:
  // 40 + 44 = 84.
  EXPECT_EQ(Build(PLATE_CIRCULAR | PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH), kY + 2 * kH);
  EXPECT_NE(Text(slot, "Blechdicke"), nullptr);
  const ViewAreaItem* diameter = Text(slot, "Durchmesser");
  ASSERT_NE(diameter, nullptr);
  EXPECT_EQ(diameter->y0, kY + kH);
  EXPECT_NE(Text(slot, "\x8C"), nullptr);
  EXPECT_EQ(Text(slot, "Blechbreite"), nullptr);
  EXPECT_EQ(Text(slot, "Blechlänge"_cp), nullptr);
  // The diameter edits p.b; p.l gets no field and takes b's value, 150.
  EXPECT_EQ(Field(slot, &p.b)->y0, kY + kH);
  EXPECT_EQ(Field(slot, &p.l), nullptr);
  EXPECT_EQ(p.l, 150.0);
  // Only the thickness and no diameter without width or length.
  Build(PLATE_CIRCULAR | PLATE_THICKNESS);
  EXPECT_EQ(Text(slot, "Durchmesser"), nullptr);
}

TEST_F(PlateEditor, FlagsZeroAddNothing) {
  // Resetting first means that an index of -1 afterwards shows Build(0) registered no field id.
  Reset_PS_Field_Id_Table();
  EXPECT_EQ(Build(0), kY);
  EXPECT_TRUE(Items(slot).empty());
  EXPECT_EQ(PS_Field_Id_Table.index, -1);
}

TEST_F(PlateEditor, LabelModesChangeTheLabelsAndTheColumns) {
  struct Case {
    int mode, width;
    const char* thickness;
    const char* diameter;
  } cases[] = {{1, 80, "Dicke", "Durchmesser"}, {2, 30, "", "Durchmesser"}, {7, 110, "Blechdicke", "Durchmesser"}};
  for (const Case& c : cases) {
    // The mode's return value is the field column's offset from kX; for mode 2 that is 30 with an
    // empty thickness label. The symbol stays 30 to the left of the field, so at kX for mode 2.
    EXPECT_EQ(Set_Editor_Label_Mode(c.mode), c.width);
    Build(PLATE_THICKNESS | PLATE_WIDTH | PLATE_CIRCULAR);
    // The first text item added is the thickness label.
    EXPECT_EQ(Items(slot, VA_TEXT)[0]->text, std::string(c.thickness)) << c.mode;
    EXPECT_NE(Text(slot, c.diameter), nullptr) << c.mode;
    EXPECT_EQ(Field(slot, &p.t)->x0, kX + c.width) << c.mode;
    EXPECT_EQ(Text(slot, "t")->x0, kX + c.width - 30) << c.mode;
  }
  Set_Editor_Label_Mode(1);
  Build(PLATE_LENGTH);
  EXPECT_NE(Text(slot, "Länge"_cp), nullptr);
}

TEST_F(PlateEditor, ThePlatesMaterialFollowsItsDimensions) {
  const int y = Build(PLATE_MATERIAL | PLATE_THICKNESS);
  // The material adds a grade row at kY + kH and a designation row below it.
  EXPECT_EQ(y, kY + 3 * kH);  // thickness, grade list, designation
  const ViewAreaItem* grade = Text(slot, "Stahlsorte");
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(grade->x0, kX);
  EXPECT_EQ(grade->y0, kY + kH);
  ASSERT_EQ(Items(slot, VA_CHOICE_LIST).size(), 1u);
  EXPECT_EQ(Items(slot, VA_CHOICE_LIST)[0]->int_value != nullptr, true);
  // The material's extra fields follow the plate's flags.
  p.material.userDefined = 1;
  Build(PLATE_MATERIAL | PLATE_E);
  EXPECT_NE(Field(slot, &p.material.E), nullptr);
  EXPECT_EQ(Field(slot, &p.material.betaW), nullptr);
}

TEST_F(PlateEditor, AReadOnlyEditorIsLightGreyThroughout) {
  Build(PLATE_THICKNESS | PLATE_WIDTH, 0);
  // With editable set to 0, every text item is drawn in light grey 192, whatever its colour when
  // editable.
  for (const ViewAreaItem* it : Items(slot, VA_TEXT)) EXPECT_EQ(it->colour, Sketch_Palette.light_grey192) << it->text;
  EXPECT_FALSE(Enabled(Field(slot, &p.t)));
  const ViewAreaItem* field = Field(slot, &p.t);
  // A click just inside the disabled field changes nothing, so the event handler returns 0.
  Host_Push_Click(SX(field->x0) + 4, SY(field->y0) - 4);
  EXPECT_EQ(Handle_View_Area_Event(slot), 0);
  EXPECT_TRUE(Ink_At(0xC0C0C0, Text(slot, "Blechdicke")));
}

TEST_F(PlateEditor, ANegativeDimensionBecomesZero) {
  Build(PLATE_THICKNESS);
  const ViewAreaItem* field = Field(slot, &p.t);
  Host_Push_Click(SX(field->x0) + 4, SY(field->y0) - 4);
  // The typed -8 is confirmed with Enter; the handler reports a change and stores 0 in place of
  // the negative value.
  Host_Push_Keys("-8");
  Host_Push_Key(13);
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(p.t, 0.0);
}

}  // namespace

}  // namespace plateedit_test
