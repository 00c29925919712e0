// Settings and records of the cross-section check: grade ids and material
// values by design code, the procedure selector and its effect on the
// prepared section, the C-factor, the notation texts, kept results and the
// method words kept in the data record.
#include <cstring>
#include <string>

#include "stress_model_fixture.h"

using CheckSettings = SectionStressModel;

// A grade id gains 0x10000 only under code 1, with or without option bits above it, or under a
// null record. For example, 5 becomes 0x10005 there and stays 5 under codes 0, 2 and 7.
TEST_F(CheckSettings, GradeIdsTakeTheValueSetOfTheirDesignCode) {
  const SectionCheckNorm din = {0, 0}, en = {1, 0}, alu = {2, 0}, other = {7, 0};
  // The option bit is masked off before the code is compared.
  const SectionCheckNorm en_options = {1 | CHECK_NO_BUCKLING_FLAGS, 1};
  EXPECT_EQ(Compose_Grade_Id(nullptr, 5), 0x10005);
  EXPECT_EQ(Compose_Grade_Id(&en, 5), 0x10005);
  EXPECT_EQ(Compose_Grade_Id(&en_options, 5), 0x10005);
  EXPECT_EQ(Compose_Grade_Id(&alu, 5), 5);
  EXPECT_EQ(Compose_Grade_Id(&din, 5), 5);
  EXPECT_EQ(Compose_Grade_Id(&other, 5), 5);
}

// Row 4 of the EN steels is S355J0: 355 N/mm² up to 40 mm, 335 above;
// alloy 1 is 3004 H24/H34 with f0 170 N/mm².
TEST_F(CheckSettings, MaterialValuesComeFromTheSteelOrTheAluminiumCatalogue) {
  const SectionCheckNorm en = {1, 0}, alu = {2, 0};
  // 0x10004 under EN 1993.
  const int s355 = Compose_Grade_Id(&en, 4);
  // The yield strength depends on the thickness: 20 mm gives 355 and 50 mm gives 335.
  EXPECT_EQ(Get_Check_Material_fy(&en, s355, 20.0), 355.0);
  EXPECT_EQ(Get_Check_Material_fy(&en, s355, 50.0), 335.0);
  EXPECT_STREQ(Get_Check_Material_Name(&en, s355), "S355J0 (St52-3)");
  EXPECT_EQ(Get_Check_Material_fy(&alu, 1, 5.0), 170.0);
  EXPECT_STREQ(Get_Check_Material_Name(&alu, 1), "3004 H24/H34");
  double G = 0.0;
  // E is the return value; G comes back through the pointer.
  EXPECT_EQ(Get_Check_Material_E_G(&alu, 1, &G), 70000.0);

  EXPECT_EQ(Get_Check_Material_fy(nullptr, s355, 20.0), 235.0);
  G = 0.0;
  EXPECT_EQ(Get_Check_Material_E_G(nullptr, s355, &G), 210000.0);
  EXPECT_EQ(G, 81000.0);
  EXPECT_STREQ(Get_Check_Material_Name(nullptr, s355), "?????");
}

TEST_F(CheckSettings, TheAutomaticSelectorChoosesByShapeAndCheckAndAChangeRebuildsTheSection) {
  const struct {
    int kind, spatial, selector;
  } cases[] = {{CHECK_SHAPE_ROUND_BAR, 1, 7}, {CHECK_SHAPE_I, 1, 1}, {CHECK_SHAPE_ROUND_BAR, 0, 4},
               {CHECK_SHAPE_I, 0, 4}};
  for (const auto& c : cases)
    EXPECT_EQ(Get_Effective_Procedure_Selector(c.kind, c.spatial), c.selector) << c.kind;

  const SectionCheckRecords flat = Shape(CHECK_SHAPE_FLAT, {10.0f, 1.0f});
  ASSERT_EQ(Prepare(flat, 2), 0);
  // A marker in the prepared stress points shows whether the next Prepare builds the section
  // again.
  Section_Stress_Points.y[0] = 99.0;
  // The setter returns the previous selector, which starts out automatic.
  EXPECT_EQ(Set_Procedure_Selector(CHECK_SELECTOR_AUTOMATIC), CHECK_SELECTOR_AUTOMATIC);
  ASSERT_EQ(Prepare(flat, 2), 0);
  EXPECT_EQ(Section_Stress_Points.y[0], 99.0) << "an unchanged selector keeps the section";
  EXPECT_EQ(Set_Procedure_Selector(3), CHECK_SELECTOR_AUTOMATIC);
  EXPECT_EQ(Get_Procedure_Selector(), 3);
  // A fixed selector wins over the automatic choice whatever the shape.
  EXPECT_EQ(Get_Effective_Procedure_Selector(CHECK_SHAPE_ROUND_BAR, 1), 3);
  ASSERT_EQ(Prepare(flat, 2), 0);
  // 0.5 is the value a fresh build of the flat section puts there, so the marker is gone.
  EXPECT_EQ(Section_Stress_Points.y[0], 0.5) << "the section was built again";
}

// The default is 1.2, and the setter returns the previous factor. Zero or a negative value resets
// the factor to 1.2 instead of keeping the earlier one.
TEST_F(CheckSettings, TheCFactorIsPositiveAndOtherwiseTheDefault) {
  EXPECT_EQ(Get_C_Factor(), 1.2);
  EXPECT_EQ(Set_C_Factor(1.5), 1.2);
  EXPECT_EQ(Get_C_Factor(), 1.5);
  EXPECT_EQ(Set_C_Factor(-1.0), 1.5);
  EXPECT_EQ(Get_C_Factor(), 1.2);
  Set_C_Factor(1.5);
  Set_C_Factor(0.0);
  EXPECT_EQ(Get_C_Factor(), 1.2);
}

// The print-list escape is 0xCE; 0xD0 is the font's omega.
TEST_F(CheckSettings, TheNotationOfACheckFollowsItsDesignCodeAndTheSwitch) {
  // Both notations are fixed tables, compared below by address.
  const CheckNotation* old = Get_Old_DIN_Check_Notation();
  EXPECT_STREQ(old->ratio, "b/t");
  EXPECT_STREQ(old->shear, "Q");
  EXPECT_STREQ(old->torsion, "T\xCE\\p\xCEr");
  EXPECT_STREQ(old->warping_torsion, "T\xCE\\s\xCEr");
  EXPECT_STREQ(old->bimoment, "M\xCE\\\xD0\xCEr");
  const CheckNotation* en = Get_EN_Check_Notation();
  EXPECT_STREQ(en->ratio, "c/t");
  EXPECT_STREQ(en->shear, "V");
  EXPECT_STREQ(en->torsion, "T\xCE\\t\xCEr");
  EXPECT_STREQ(en->warping_torsion, "T\xCE\\w\xCEr");
  EXPECT_STREQ(en->bimoment, "B");

  // Codes 1 and 2 select the EN notation; code 0 and a null record select the old DIN one, and the
  // selection becomes the current notation.
  const SectionCheckNorm din = {0, 0}, en1993 = {1, 0}, en1999 = {2, 0};
  EXPECT_EQ(Get_Current_Check_Notation(), old);
  EXPECT_EQ(Select_Check_Notation(&en1993), en);
  EXPECT_EQ(Select_Check_Notation(&en1999), en);
  EXPECT_EQ(Select_Check_Notation(&din), old);
  EXPECT_EQ(Select_Check_Notation(nullptr), old);
  // The switch returns its previous value, 0, and from then on even a DIN record selects the EN
  // notation.
  EXPECT_EQ(Set_Check_Notation(1), 0);
  EXPECT_EQ(Select_Check_Notation(&din), en);
  EXPECT_EQ(Get_Current_Check_Notation(), en);
}

TEST_F(CheckSettings, ForcesAreScaledInPlaceAndKeptResultsExistOnlyWhileKeepingIsOn) {
  // Scaling works on eight entries in place and returns the same pointer; a null vector returns
  // null.
  EXPECT_EQ(Scale_Force_Vector(nullptr, 2.0), nullptr);
  double f[8] = {1, 2, 3, 4, 5, 6, 7, -8};
  EXPECT_EQ(Scale_Force_Vector(f, 2.0), f);
  const double twice[8] = {2, 4, 6, 8, 10, 12, 14, -16};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f[i], twice[i]) << i;

  EXPECT_EQ(Get_Kept_Check_Results(), nullptr);
  // Any nonzero value turns keeping on and is stored as 1; the buffer exists only while keeping is
  // on.
  EXPECT_EQ(Set_Keep_Check_Results(5), 0);
  EXPECT_EQ(Get_Keep_Check_Results(), 1);
  EXPECT_NE(Get_Kept_Check_Results(), nullptr);
  EXPECT_EQ(Set_Keep_Check_Results(0), 1);
  EXPECT_EQ(Get_Kept_Check_Results(), nullptr);
}

TEST_F(CheckSettings, TheThreeMethodTriplesShareTheDataRecordsMethodWordAndBlock) {
  SectionCheckRecords r;
  std::memset(&r, 0, sizeof r);
  // The three method families read and write one word in the data record, so a write through one
  // is seen through the others.
  EXPECT_EQ(Set_TSV_Method(&r.shape, &r.data, 0x1000013), 0x1000013);
  EXPECT_EQ(r.data.method_word, 0x1000013);
  EXPECT_EQ(Get_PLO_Method(&r.shape, &r.data), 0x1000013);
  Set_TSV_Ex_Method(&r.shape, &r.data, 0x1000000);
  EXPECT_EQ(Get_TSV_Method(&r.shape, &r.data), 0x1000000);
  EXPECT_EQ(Get_TSV_Block(&r.shape, &r.data), r.data.method_block);
  EXPECT_EQ(Get_PLO_Block(&r.shape, &r.data), r.data.method_block);
  EXPECT_EQ(Get_TSV_Ex_Block(&r.shape, &r.data), r.data.method_block);
  // A null data record gives 0 or null.
  EXPECT_EQ(Get_TSV_Method(&r.shape, nullptr), 0);
  EXPECT_EQ(Get_PLO_Block(&r.shape, nullptr), nullptr);

  SectionCheckResult result;
  // Filling with 0x5A makes each field that the init leaves unset show up as garbage, so every
  // checked field must be written by the init.
  std::memset(&result, 0x5A, sizeof result);
  Init_Section_Check_Result(&result);
  EXPECT_EQ(result.class_word, -1);
  EXPECT_EQ(result.result_word, 0);
  EXPECT_EQ(result.u_all, 0.0);
  EXPECT_EQ(result.plo_result[CHECK_PLO_RESULT_WORDS - 1], 0u);
}
