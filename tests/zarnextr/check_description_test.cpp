// Describing a cross-section check: the material and elastic-rule lines,
// the edge stresses of a section, the buckling flags of a check-data record
// and the words of a design-code record.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "stress_model_fixture.h"
#include "testutil.h"
#include "zarnextr/checkdesc.h"
#include "zarnextr/nchwdata.h"
#include "zarnextr/shape_interaction.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace check_description_test {

// ---------------------------------------------------------------------------
// Buckling flags and norm words

static NCHWData* Check_Data(int code, std::vector<int> flags) {
  // The record is made with as many words as there are flags, so flag k goes to word k; an empty
  // list gives a record with no words at all.
  NCHWData* d = New_NCHW_Data(code, 0, int(flags.size()), nullptr);
  for (size_t k = 0; k < flags.size(); ++k) d->words[k] = flags[k];
  return d;
}

// Codes 211 to 214 carry family 1 in the low bits and 261, 262 and 264 family 2, while 263 and 210
// give 0. Set flags add bits above 0x10000. For example, 211 with {1, 0, 1} adds 0x10000 for word
// 0 and 0x40000 for word 2, giving 0x50001.
TEST(CheckDataBucklingFlags, FamilyAndOptionFlagsByCode) {
  const struct {
    int code;
    std::vector<int> flags;
    int expected;
    // The second word of the extended reading, which differs from the plain one only for 214 and
    // 264, where it is 0x10000.
    int second_ex;
  } cases[] = {
      {211, {0, 0, 0}, 0x1, 0},
      {211, {1, 0, 1}, 0x50001, 0},
      {212, {0, 0}, 0x10001, 0},          // not 211: the first flag counts set
      {212, {0, 1}, 0x30001, 0},
      {213, {0, 0, 1}, 0x50001, 0},
      {214, {}, 0x10001, 0x10000},
      {261, {0, 1}, 0x20002, 0},
      {261, {0, 0, 1}, 0x40002, 0},
      {262, {}, 0x10002, 0},
      {264, {0, 1, 1}, 0x70002, 0x10000},
      {263, {1, 1, 1}, 0, 0},
      {210, {1}, 0, 0},
  };
  for (const auto& c : cases) {
    NCHWData* d = Check_Data(c.code, c.flags);
    ASSERT_NE(d, nullptr);
    // The plain reading puts the same word into both halves of the pair.
    const CheckBucklingFlags f = Get_Check_Data_Buckling_Flags(d);
    EXPECT_EQ(f.first, c.expected) << c.code;
    EXPECT_EQ(f.second, c.expected) << c.code;
    const CheckBucklingFlags x = Get_Check_Data_Buckling_Flags_Ex(d);
    EXPECT_EQ(x.first, c.expected) << c.code;
    EXPECT_EQ(x.second, c.second_ex) << c.code;
    // A description record with only its check-data pointer set must give the same flags and code
    // as the data record read directly.
    CheckDescriptionRecord r = {};
    r.check_data = d;
    EXPECT_EQ(Get_Attached_Buckling_Flags(&r).first, c.expected);
    EXPECT_EQ(Get_Attached_Buckling_Flags_Ex(&r).second, c.second_ex);
    EXPECT_EQ(Get_NCHW_Data_Word(&r), c.code);
    Free_NCHW_Data(d);
  }
  // Each reader answers a null record with 0 or null rather than failing.
  EXPECT_EQ(Get_Check_Data_Buckling_Flags(nullptr).first, 0);
  EXPECT_EQ(Get_Attached_Buckling_Flags_Ex(nullptr).second, 0);
  EXPECT_EQ(Get_NCHW_Data(nullptr), nullptr);
  EXPECT_EQ(Get_NCHW_Data_Source(nullptr), nullptr);
  EXPECT_EQ(Get_NCHW_Data_Word(nullptr), 0);
}

// Only code 1 adds 0x10000: code 1 with row 5 gives 0x10005 and 0x10000. Code 2 passes the row and
// gives situation 2; codes 0 and 4 pass the row with situation 0.
TEST(CheckNormWords, CodeAndRowComposeBothWords) {
  const struct {
    int code, row, first, second;
  } cases[] = {{1, 5, 0x10005, 0x10000}, {2, 3, 3, 2}, {0, 7, 7, 0}, {4, 7, 7, 0}};
  for (const auto& c : cases) {
    const SectionCheckNorm n = Compose_Norm_Words(c.code, c.row);
    EXPECT_EQ(n.code, c.first) << c.code;
    EXPECT_EQ(n.situation, c.second) << c.code;
  }
}

// ---------------------------------------------------------------------------
// Description prints

static CheckDescriptionRecord Described;
// Static so that the callback, a plain function pointer, can reach the shape that the record
// points to.
static SectionCheckShape Described_Shape;

// Stands in for the interaction print callback: only key 7 finds a check, whose record is copied
// into the caller's buffer; any other key returns 0.
static int Describe(int key, void* p, void*, void*) {
  if (key != 7) return 0;
  *static_cast<CheckDescriptionRecord*>(p) = Described;
  return 1;
}

class CheckDescriptionPrints : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both settings are globals of the module, so each test points them at its own buffer and
    // callback.
    Set_Check_Description_Stream(out.get());
    Set_Interaction_Print_Callback(Describe);
    // The statics keep whatever an earlier test set, so they are rebuilt from empty before every
    // test.
    Described_Shape = SectionCheckShape{};
    Described_Shape.grade = 5;  // S235
    Described = CheckDescriptionRecord{};
    Described.shape = &Described_Shape;
    Described.thickness = 10;
    Described.gamma_M = 1.1;
    // Three method bits print three symbols after "Ausnutzung aus"; a single bit prints one, and
    // no bits drop that part.
    Described.methods = CHECK_METHOD_NORMAL | CHECK_METHOD_SHEAR | CHECK_METHOD_EQUIVALENT;
  }
  void TearDown() override {
    // Cleared so that tests compiled into the same program see no stream and no callback.
    Set_Check_Description_Stream(nullptr);
    Set_Interaction_Print_Callback(nullptr);
  }
  std::string Printed() { return out.Text(); }
  MemFile out;
};

TEST_F(CheckDescriptionPrints, MaterialLineNamesCodeGradeThicknessAndYieldStrength) {
  const SectionCheckNorm en = {CHECK_CODE_EN1993, 0}, din = {CHECK_CODE_DIN18800, 0};
  EXPECT_EQ(Print_Check_Material_Line(&en, 7), 1);
  EXPECT_EQ(Print_Check_Material_Line(nullptr, 7), 1);
  Described.thickness = 50;  // S235 (St37) of DIN 18800: 240 up to 40 mm, 215 above
  EXPECT_EQ(Print_Check_Material_Line(&din, 7), 1);
  EXPECT_EQ(Printed(),
            "   Material (EN 1993):  Stahl S235,  d = 10.0 mm,  f\xCE\\y,k\xCEr = 235 MN/m\xCE/2\xCEr\n"
            "   Material (EN 1993):  Stahl ?????,  d = 10.0 mm,  f\xCE\\y,k\xCEr = 235 MN/m\xCE/2\xCEr\n"
            "   Material (DIN 18800):  Stahl S235 (St37),  d = 50.0 mm,  f\xCE\\y,k\xCEr = 215 MN/m\xCE/2\xCEr\n");
}

// The family of the check data chooses the rule named in the line: family 2 (261) names the EN
// clause, while family 1 (212) and a null record both name "El. 747".
TEST_F(CheckDescriptionPrints, ElasticRulesLineFollowsTheCheckDataFamily) {
  NCHWData* en = Check_Data(261, {});
  NCHWData* din = Check_Data(212, {});
  EXPECT_EQ(Print_Check_Elastic_Rules(7, en), 1);
  Described.methods = CHECK_METHOD_SHEAR;
  Described.gamma_M = 1.0;
  EXPECT_EQ(Print_Check_Elastic_Rules(7, din), 1);
  Described.methods = 0;
  // With no method bits, the line ends after the partial factor.
  EXPECT_EQ(Print_Check_Elastic_Rules(7, nullptr), 1);
  Free_NCHW_Data(en);
  Free_NCHW_Data(din);
  EXPECT_EQ(Printed(),
            "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0\xCE\\M\xCEr = 1.10,  "
            "Ausnutzung aus \xCC, \xD6, \xCC\xCE\\v\xCEr\n"
            "   Elastischer Nachweis (El. 747):  \xC0\xCE\\M\xCEr = 1.00,  Ausnutzung aus \xD6\n"
            "   Elastischer Nachweis (El. 747):  \xC0\xCE\\M\xCEr = 1.00\n");
}

// Each print returns 0 and writes nothing if its key is unknown, the callback is missing or the
// stream is missing.
TEST_F(CheckDescriptionPrints, NothingWithoutStreamOrDescribedCheck) {
  const SectionCheckNorm en = {CHECK_CODE_EN1993, 0};
  EXPECT_EQ(Print_Check_Material_Line(&en, 8), 0);  // the callback knows key 7 only
  EXPECT_EQ(Print_Check_Elastic_Rules(8, nullptr), 0);
  Set_Interaction_Print_Callback(nullptr);
  EXPECT_EQ(Print_Check_Material_Line(&en, 7), 0);
  Set_Interaction_Print_Callback(Describe);
  Set_Check_Description_Stream(nullptr);
  EXPECT_EQ(Print_Check_Elastic_Rules(7, nullptr), 0);
  EXPECT_EQ(Printed(), "");
}

// ---------------------------------------------------------------------------
// Edge stresses

class CheckEdgeStresses : public SectionStressModel {};

// Without section model: A 0.01 m², W_o = W_u = 1e-4 m³, N 100 kN, My 10 kNm:
// σ_N = 0.001 * 100 / 0.01 = 10, My/W = 0.001 * 10 / 1e-4 = 100 MN/m²:
// lower edge 110 twice, upper edge -90 twice.
TEST_F(CheckEdgeStresses, SectionWithoutModelGivesLowerThenUpperEdge) {
  SectionCheckRecords r = Shape(CHECK_SHAPE_NONE, {0.01f, 0.0f, 1e-4f, 1e-4f});
  // Only state 2 is computed; the last test shows that other states give zeros.
  r.shape.state = 2;
  double s[4];
  // The outputs come as lower edge twice, then upper edge twice; the last flag is 0 here, so the
  // section model is not consulted.
  ASSERT_EQ(Calc_Check_Edge_Stresses(0, 100, 10, 0, &r.shape, &r.name, &r.data, &s[0], &s[1],
                                     &s[2], &s[3], 0, nullptr, nullptr),
            1);
  const double expected[4] = {110, 110, -90, -90};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(s[k], expected[k], 1e-4) << k;
}

// Flat 10 × 1 cm: A 10 cm², W_y 16.667 cm³, W_z 1.6667 cm³.  N 10 kN,
// My 1 kNm, Mz 0.05 kNm: σ_N = 10/10 kN/cm² = 10, My: 100/16.667 = 6 kN/cm²
// = 60, Mz: 5/1.6667 = 3 kN/cm² = 30 MN/m².
// 10 + 60 - 30 = 40, 10 + 60 + 30 = 100, 10 + 30 - 60 = -20, 10 - 60 - 30 = -80.
TEST_F(CheckEdgeStresses, ModelledSectionGivesItsFourCorners) {
  SectionCheckRecords r = Shape(CHECK_SHAPE_FLAT, {10.0f, 1.0f});
  r.shape.state = 2;
  double s[4];
  // The flag 1 before the null pointers gives the four corners of the modelled section instead of
  // the two edges.
  ASSERT_EQ(Calc_Check_Edge_Stresses(0, 10, 1, 0.05, &r.shape, &r.name, &r.data, &s[0], &s[1],
                                     &s[2], &s[3], 1, nullptr, nullptr),
            1);
  const double expected[4] = {40, 100, -20, -80};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(s[k], expected[k], 1e-3) << k;
}

// States 0 and 3, a NaN normal force, and a section of zero area each return 0.
TEST_F(CheckEdgeStresses, OtherStatesUnpreparedSectionsAndNonFiniteForcesGiveZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  SectionCheckRecords flat = Shape(CHECK_SHAPE_FLAT, {10.0f, 1.0f});
  SectionCheckRecords empty = Shape(CHECK_SHAPE_FLAT, {0.0f, 0.0f});
  empty.shape.state = 5;
  const struct {
    int state;
    const SectionCheckRecords* r;
    double N;
  } cases[] = {{0, &flat, 10}, {3, &flat, 10}, {8, &flat, nan}, {5, &empty, 10}};
  for (const auto& c : cases) {
    // The table holds pointers to const, so each case works on a copy whose state it can change.
    SectionCheckRecords r = *c.r;
    r.shape.state = c.state;
    // Preset to 9 so that the test shows each output is written as 0, not just left alone.
    double s[4] = {9, 9, 9, 9};
    EXPECT_EQ(Calc_Check_Edge_Stresses(0, c.N, 1, 0, &r.shape, &r.name, &r.data, &s[0], &s[1],
                                       &s[2], &s[3], 0, nullptr, nullptr),
              0)
        << c.state;
    for (double v : s) EXPECT_EQ(v, 0.0);
  }
}

}  // namespace check_description_test
