// Describing a cross-section check on the description stream: the section
// with its dimensions and section values, the material with the values of
// the standard-shape interaction and the idealisation of the partial-
// internal-forces method, and the procedures the check runs.
//
// In the expectations \xCE is the print-list escape, \xC0 γ, \xC1 η, \xD3 ζ,
// \xBA α, \xBB β, \xB8 ψ, \xCC σ, \xD6 τ, \xF8 the degree sign, \x94\xE1 "öß"
// and \x99 "Ö".
#include <gtest/gtest.h>

#include <string>

#include "stress_model_fixture.h"
#include "jovlib/basepath.h"
#include "testutil.h"
#include "zarnextr/checkdesc.h"
#include "zarnextr/nchwdata.h"
#include "zarnextr/plo.h"
#include "zarnextr/profil.h"
#include "zarnextr/qimport_files.h"
#include "zarnextr/shape_interaction.h"
#include "zarnextr/tsv.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace check_description_print_test {

static CheckDescriptionRecord Described;

static int Describe(int key, void* p, void*, void*) {
  if (key != 3) return 0;
  *static_cast<CheckDescriptionRecord*>(p) = Described;
  return 1;
}

// A code word of EN 1993 and EN 1999 (high half) or DIN 18800 (low half).
static float EN_Word(int value) { return float(value << 16); }

class CheckDescriptionPrint : public SectionStressModel {
 protected:
  void SetUp() override {
    SectionStressModel::SetUp();
    Set_Check_Description_Stream(out.get());
    Set_Interaction_Print_Callback(Describe);
    Described = CheckDescriptionRecord{};
  }
  void TearDown() override {
    Set_Check_Description_Stream(nullptr);
    Set_Interaction_Print_Callback(nullptr);
    SectionStressModel::TearDown();
  }
  // The records the callback hands out for key 3: S235, γM as given.
  void Describe_Check(SectionCheckRecords* r, int methods, double gamma_M,
                      const SectionCheckNorm* norm) {
    r->shape.grade = 5;
    Described.shape = &r->shape;
    Described.data = &r->data;
    Described.name = &r->name;
    Described.methods = methods;
    Described.gamma_M = gamma_M;
    Described.norm = norm;
  }
  std::string Printed() { return out.Text(); }
  MemFile out;
};

const SectionCheckNorm kEN1993 = {CHECK_CODE_EN1993, 0};

// ---------------------------------------------------------------------------
// Section

// Angle 10 × 10 × 1 as its thin-walled model: two legs of 9.5 cm on the
// centre lines y = -0.5 and z = -0.5, A = 2 * 9.5 = 19 cm², centroid
// y_s = z_s = (-0.5 - 5.25)/2 = -2.875.
// I_y = 9.5³/12 + 2 * 9.5 * 2.375² = 71.448 + 107.172 = 178.620 = I_z;
// I_yz = 2 * 9.5 * 2.375 * (-2.375) = -107.172; principal axes at 45°:
// I_η = 178.620 + 107.172 = 285.792, I_ζ = 71.448; I_T = 2 * 9.5 * 1³/3 =
// 6.333; both legs meet at the shear centre: I_w = 0.
TEST_F(CheckDescriptionPrint, SectionWithTurnedPrincipalAxesGivesItsPrincipalValues) {
  SectionCheckRecords r = Shape(CHECK_SHAPE_ANGLE, {10, 10, 1, 1});
  EXPECT_EQ(Print_Check_Section(nullptr, 0, &r.shape, &r.data, &r.name, 1), 0);
  EXPECT_EQ(Printed(),
            "   Querschnitts-Typ S5:  L-Querschnitt\n"
            "   Querschnittsgeometrie:  h = 10.0 cm,  s = 1.0 cm,  b = 10.0 cm,  t = 1.0 cm\n"
            "   Querschnittswerte:  A = 19.0 cm\xCE/2\xCEr,  I\xCE\\m\xCEr = 178.6 cm\xCE/4\xCEr,  "
            "I\xCE\\n\xCEr = 178.6 cm\xCE/4\xCEr,  I\xCE\\mn\xCEr = -107.2 cm\xCE/4\xCEr\n"
            "   Querschnittswerte (Hauptachsen):  I\xCE\\\xC1\xCEr = 285.8 cm\xCE/4\xCEr,  "
            "I\xCE\\\xD3\xCEr = 71.4 cm\xCE/4\xCEr,  \xBA = 45.00 \xF8\n"
            "   Querschnittswerte (Torsion):  I\xCE\\T\xCEr = 6.33 cm\xCE/4\xCEr,  "
            "I\xCE\\w\xCEr = 0.00 cm\xCE/6\xCEr\n");
}

// Flat 10 × 1: A 10 cm², I_y = 1 * 10³/12 = 83.33, I_z = 10 * 1³/12 = 0.83;
// I_T = (1 - 192/π⁵ * 0.1 * 1.00452) * 1³ * 10/3 = 3.122 cm⁴.
// Section given by values: A 0.01 m², I 1e-5 m⁴, W_o 1e-4 and W_u 1.2e-4
// m³ print as 100 cm², 1000 cm⁴, 100 and 120 cm³; it has no torsion values.
TEST_F(CheckDescriptionPrint, FlatAndSectionGivenByValues) {
  SectionCheckRecords flat = Shape(CHECK_SHAPE_FLAT, {10, 1});
  EXPECT_EQ(Print_Check_Section(nullptr, 0, &flat.shape, &flat.data, &flat.name, 1), 0);
  SectionCheckRecords given = Shape(CHECK_SHAPE_NONE, {0.01f, 1e-5f, 1e-4f, 1.2e-4f});
  EXPECT_EQ(Print_Check_Section(nullptr, 0, &given.shape, &given.data, &given.name, 0), 0);
  EXPECT_EQ(Printed(),
            "   Querschnitts-Typ S12:  Flacheisen\n"
            "   Querschnittsgeometrie:  h = 10.0 cm,  b = 1.0 cm\n"
            "   Querschnittswerte:  A = 10.0 cm\xCE/2\xCEr,  I\xCE\\m\xCEr = 83.3 cm\xCE/4\xCEr,  "
            "I\xCE\\n\xCEr = 0.8 cm\xCE/4\xCEr,  I\xCE\\mn\xCEr = 0.0 cm\xCE/4\xCEr\n"
            "   Querschnittswerte (Torsion):  I\xCE\\T\xCEr = 3.12 cm\xCE/4\xCEr,  "
            "I\xCE\\w\xCEr = 0.00 cm\xCE/6\xCEr\n"
            "   Allgemeiner Querschnitt:  A = 100.0 cm\xCE/2\xCEr,  W\xCE\\o\xCEr = 100.0 cm\xCE/3\xCEr,  "
            "W\xCE\\u\xCEr = 120.0 cm\xCE/3\xCEr\n"
            "   Querschnittswerte:  A = 100.0 cm\xCE/2\xCEr,  I\xCE\\m\xCEr = 1000.0 cm\xCE/4\xCEr\n"
            "   Querschnittswerte (Torsion):  I\xCE\\T\xCEr = 0.00 cm\xCE/4\xCEr,  "
            "I\xCE\\w\xCEr = 0.00 cm\xCE/6\xCEr\n");
}

// Type numbers: plane checks number the kinds by their own table, spatial
// ones by kind but S12, S13 and S11 for the flat, the round bar and the
// general I.  The box kinds hold both webs in one entry (2 s); a Z holds
// (b + s)/2 = 5.5 for b 10 and s 1; a tube gives its radii 10 and 10 - 0.4.
TEST_F(CheckDescriptionPrint, ParametricKindsNameTheirTypeAndDimensions) {
  const struct {
    int kind;
    std::initializer_list<float> dims;
    int spatial;
    const char* lines;
  } cases[] = {
      {CHECK_SHAPE_RHS, {20, 10, 0.8f, 0.8f}, 0,
       "   Querschnitts-Typ 2:  M-Querschnitt\n"
       "   Querschnittsgeometrie:  h = 20.0 cm,  s = 0.8 cm,  b = 10.0 cm,  t = 0.8 cm\n"},
      {CHECK_SHAPE_Z, {20, 5.5f, 1, 1.5f}, 0,
       "   Querschnitts-Typ 6:  Z-Querschnitt\n"
       "   Querschnittsgeometrie:  h = 20.0 cm,  s = 1.0 cm,  b = 10.0 cm,  t = 1.5 cm\n"},
      {CHECK_SHAPE_CHS, {20, 0, 0.4f}, 0,
       "   Querschnitts-Typ 8:  Rohr\n"
       "   Querschnittsgeometrie:  r\xCE\\a\xCEr = 10.00 cm,  r\xCE\\i\xCEr = 9.60 cm\n"},
      {CHECK_SHAPE_BOX, {30, 2, 3, 0, 30, 2, 2, 40}, 0,
       "   Querschnitts-Typ 6:  doppeltsymm. Kasten\n"
       "   Querschnittsgeometrie:  t\xCE\\u\xCEr = 2.0 cm,  a = 3.0 cm,  b = 30.0 cm,  "
       "t\xCE\\o\xCEr = 2.0 cm,  s = 1.0 cm,  h = 40.0 cm\n"},
      {CHECK_SHAPE_PI, {10, 2, 5, 4, 40, 2, 2.4f, 30}, 1,
       "   Querschnitts-Typ S9:  Pi-Querschnitt\n"
       "   Querschnittsgeometrie:  b\xCE\\u\xCEr = 10.0 cm,  t\xCE\\u\xCEr = 2.0 cm,  a = 5.0 cm,  "
       "c = 4.0 cm,  b\xCE\\o\xCEr = 40.0 cm,  t\xCE\\o\xCEr = 2.0 cm,  s = 1.2 cm,  h = 30.0 cm\n"},
      {CHECK_SHAPE_SINGLE_BOX, {20, 1.5f, 4, 3, 30, 2, 2, 35}, 0,
       "   Querschnitts-Typ 5:  einfachsymm. Kasten\n"
       "   Querschnittsgeometrie:  b\xCE\\u\xCEr = 20.0 cm,  t\xCE\\u\xCEr = 1.5 cm,  a = 4.0 cm,  "
       "c = 3.0 cm,  b\xCE\\o\xCEr = 30.0 cm,  t\xCE\\o\xCEr = 2.0 cm,  s = 1.0 cm,  h = 35.0 cm\n"},
      {CHECK_SHAPE_GENERAL_I, {30, 2, 1.5f, 1, 20, 15}, 1,
       "   Querschnitts-Typ S11:  allg. I-Querschnitt\n"
       "   Querschnittsgeometrie:  h = 30.0 cm,  t\xCE\\o\xCEr = 2.0 cm,  t\xCE\\u\xCEr = 1.5 cm,  "
       "s = 1.0 cm,  b\xCE\\o\xCEr = 20.0 cm,  b\xCE\\u\xCEr = 15.0 cm\n"},
      {CHECK_SHAPE_TURNED_I, {20, 10, 1, 1.5f}, 0,
       "   Querschnitts-Typ 7:  gedrehter I-Querschnitt\n"
       "   Querschnittsgeometrie:  h = 20.0 cm,  s = 1.0 cm,  b = 10.0 cm,  t = 1.5 cm\n"},
      {CHECK_SHAPE_ROUND_BAR, {4}, 0,
       "   Querschnitts-Typ 10:  Rundstahl\n"
       "   Querschnittsgeometrie:  d = 4.0 cm\n"},
      {CHECK_SHAPE_ROUND_BAR, {4}, 1,
       "   Querschnitts-Typ S13:  Rundstahl\n"
       "   Querschnittsgeometrie:  d = 4.0 cm\n"},
  };
  for (const auto& c : cases) {
    MemFile one;
    Set_Check_Description_Stream(one.get());
    SectionCheckRecords r = Shape(c.kind, c.dims);
    EXPECT_EQ(Print_Check_Section(nullptr, 0, &r.shape, &r.data, &r.name, c.spatial), 0)
        << c.kind;
    const std::string lines = c.lines;
    EXPECT_EQ(one.Text().substr(0, lines.size()), lines) << c.kind;
    EXPECT_NE(one.Text().find("   Querschnittswerte (Torsion):  "), std::string::npos);
  }
}

// IPE 300 with the catalogue's values (published: A 53.8 cm², I_y 8356 and
// I_z 603.8 cm⁴, I_T 20.12 cm⁴).
TEST_F(CheckDescriptionPrint, CatalogueSectionNamesItsBendingAxisOrItsTurn) {
  Section_Value_Options = SECTION_VALUES_ALL;
  Invalidate_Section_Model_Cache();
  const int code = Get_Profile_Table_Values("IPE300", nullptr, nullptr);
  ASSERT_GE(code, 1);
  const struct {
    bool turned;
    int spatial;
    const char* first_line;
    const char* value;
  } cases[] = {
      {false, 0, "   Profil IPE300, Biegung um die y-Achse\n", "A = 53.8 cm"},
      {true, 0, "   Profil IPE300, Biegung um die z-Achse\n", "I\xCE\\T\xCEr = 20.12 cm"},
      {true, 1, "   Profil IPE300 (90\xF8 gedreht)\n", "I\xCE\\m\xCEr = 603.8 cm"},
      {false, 1, "   Profil IPE300\n", "I\xCE\\m\xCEr = 8356."},
  };
  for (const auto& c : cases) {
    MemFile one;
    Set_Check_Description_Stream(one.get());
    SectionCheckRecords r = Rolled("IPE300", code, c.turned);
    EXPECT_EQ(Print_Check_Section(nullptr, 0, &r.shape, &r.data, &r.name, c.spatial), 0);
    const std::string text = one.Text(), first = c.first_line;
    EXPECT_EQ(text.substr(0, first.size()), first);
    EXPECT_NE(text.find(c.value), std::string::npos) << c.value;
  }
}

// Block 1 of the block file: a strip 10 cm long and 1 cm thick, A 10 cm².
TEST_F(CheckDescriptionPrint, ImportedSectionNamesItsBlockAndIsReadFromTheBlockFile) {
  TempDir dir;
  Set_Base_Name(dir.File("TESTBAU").c_str());
  Set_TAVO_EIN_File_Name("TAVO.EIN");
  Write_File_Bytes(dir.File("TESTBAUTAVO.EIN"),
                   "\n#Q000001\n 1 0 /\n 'TEST                    ' /\n 2 /\n"
                   " 1 0.000000 0.000000 /\n 2 10.000000 0.000000 /\n 1 /\n 1 1 2 1.000000 /\n");
  DWQB_Model.plate_stiffness_switch = 1;  // a lone strip, as at start-up
  SectionCheckRecords r = Shape(CHECK_SHAPE_IMPORTED, {});
  std::snprintf(r.name.text, sizeof r.name.text, "    #Q000001");
  EXPECT_EQ(Print_Check_Section(nullptr, 0, &r.shape, &r.data, &r.name, 1), 0);
  Set_Base_Name("");
  const std::string text = Printed(),
                    first = "   Benutzerdefinierter Querschnitt aus 9V-TAVO: #Q000001\n";
  EXPECT_EQ(text.substr(0, first.size()), first);
  EXPECT_NE(text.find("   Querschnittswerte:  A = 10.0 cm"), std::string::npos);
}

TEST_F(CheckDescriptionPrint, SectionThatCannotBePreparedPrintsNothingAndAnswersWhy) {
  SectionCheckRecords imported = Shape(CHECK_SHAPE_IMPORTED, {});
  // No block file holds this block, if there is a block file at all.
  std::snprintf(imported.name.text, sizeof imported.name.text, "    #Q999999");
  EXPECT_NE(Print_Check_Section(nullptr, 0, &imported.shape, &imported.data, &imported.name, 1),
            0);
  SectionCheckRecords empty = Shape(CHECK_SHAPE_FLAT, {0, 0});
  EXPECT_NE(Print_Check_Section(nullptr, 0, &empty.shape, &empty.data, &empty.name, 0), 0);
  EXPECT_NE(Print_Check_Section(nullptr, 0, nullptr, nullptr, nullptr, 0), 0);
  Describe_Check(&empty, CHECK_METHOD_ELASTIC, 1.0, &kEN1993);
  EXPECT_EQ(Print_Check_Material(&kEN1993, 3, 0), 0);
  EXPECT_EQ(Print_Check_Procedure(3, nullptr, 0), 0);
  // A section that can be prepared answers 0 also without stream.
  Set_Check_Description_Stream(nullptr);
  SectionCheckRecords flat = Shape(CHECK_SHAPE_FLAT, {10, 1});
  EXPECT_EQ(Print_Check_Section(nullptr, 0, &flat.shape, &flat.data, &flat.name, 0), 0);
  Describe_Check(&flat, CHECK_METHOD_ELASTIC, 1.0, &kEN1993);
  EXPECT_EQ(Print_Check_Material(&kEN1993, 3, 0), 0);
  EXPECT_EQ(Print_Check_Procedure(3, nullptr, 0), 0);
  Set_Check_Description_Stream(out.get());
  EXPECT_EQ(Print_Check_Material(&kEN1993, 4, 0), 0);  // the callback knows key 3 only
  EXPECT_EQ(Print_Check_Procedure(4, nullptr, 0), 0);
  EXPECT_EQ(Printed(), "");
}

// ---------------------------------------------------------------------------
// Material

// I 21 × 10, s = t = 1 as its thin-walled model: web 20 cm between the
// flange centres; A = 2 * 10 + 20 = 40 cm², I_y = 20³/12 + 2 * 10 * 10² =
// 2666.67, I_T = (2 * 10 + 20)/3 = 13.33, I_w = (10³/12) * 20²/2 = 16666.67.
// t_max 10 mm: S235 235 MN/m².  The three plates: flanges 10 × 1 at
// z = ∓(21 - 1)/2, web 21 - 2 = 19 high.
static const char* const I_Section_Lines =
    "   Querschnitts-Typ 1:  I-Querschnitt\n"
    "   Querschnittsgeometrie:  h = 21.0 cm,  s = 1.0 cm,  b = 10.0 cm,  t = 1.0 cm\n"
    "   Querschnittswerte:  A = 40.0 cm\xCE/2\xCEr,  I\xCE\\m\xCEr = 2666.7 cm\xCE/4\xCEr\n"
    "   Querschnittswerte (Torsion):  I\xCE\\T\xCEr = 13.33 cm\xCE/4\xCEr,  "
    "I\xCE\\w\xCEr = 16666.67 cm\xCE/6\xCEr\n";

TEST_F(CheckDescriptionPrint, MaterialWithThePlatesOfThePartialForcesMethod) {
  SectionCheckRecords r = Shape(CHECK_SHAPE_I, {21, 10, 1, 1});
  r.data.code_word[0] = EN_Word(CHECK_PROCEDURE_TSV);
  ASSERT_EQ(Init_TSV_Method(0, &r.shape, &r.data, &r.name, 0), TSV_PREPARED);
  Describe_Check(&r, 0, 1.0, &kEN1993);
  EXPECT_EQ(Print_Check_Material(&kEN1993, 3, 0), 1);
  EXPECT_EQ(Printed(),
            std::string("   Material (EN 1993):  Stahl S235,  t\xCE\\max\xCEr = 10 mm,  "
                        "f\xCE\\y,k\xCEr = 235 MN/m\xCE/2\xCEr\n") +
                I_Section_Lines +
                "   3-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, "
                "Hauptachsendrehwinkel \xBA = 0.00 \xF8:\n"
                "    b\xCE\\o\xCEr = 10.00 cm,  t\xCE\\o\xCEr = 1.00 cm,  y\xCE\\o\xCEr = 0.00 cm,  "
                "z\xCE\\o\xCEr = -10.00 cm\n"
                "    h\xCE\\s\xCEr = 19.00 cm,  t\xCE\\s\xCEr = 1.00 cm\n"
                "    b\xCE\\u\xCEr = 10.00 cm,  t\xCE\\u\xCEr = 1.00 cm,  y\xCE\\u\xCEr = 0.00 cm,  "
                "z\xCE\\u\xCEr = 10.00 cm\n");
}

// Fire: f_y,k 235 times k_y,fi 0.6 = 141 MN/m².  Ring interaction with
// d_M 0.2 m and t 0.01 m, strength 235000 kN/m²: 20 cm, 1 cm, 235 MN/m².
TEST_F(CheckDescriptionPrint, MaterialInFireWithTheInteractionValues) {
  SectionCheckRecords r = Shape(CHECK_SHAPE_I, {21, 10, 1, 1});
  r.data.code_word[0] = EN_Word(CHECK_PROCEDURE_INTERACTION);
  r.data.code_word[3] = EN_Word(CHECK_M3_FIRE);
  r.data.fire[0] = 0.6f;
  r.shape.interaction_type = 5;
  const float ring[6] = {0.2f, 0.01f, 0, 0, 235000, 0};
  for (int k = 0; k < 6; ++k) r.data.interaction[k] = ring[k];
  const SectionCheckNorm fire = {CHECK_CODE_EN1993, CHECK_FIRE_SITUATION};
  Describe_Check(&r, 0, 1.0, &fire);
  Described.fire_temperature = 500;
  EXPECT_EQ(Print_Check_Material(&fire, 3, 0), 1);
  EXPECT_EQ(Printed(),
            std::string("   Material (EN 1993):  Stahl S235,  t\xCE\\max\xCEr = 10 mm\n"
                        "   Brandfall:  T\xCE\\fi\xCEr = 500.00 \xF8""C,  f\xCE\\y,k,fi\xCEr = "
                        "f\xCE\\y,k\xCEr * k\xCE\\y,fi\xCEr = 235 * 0.6000 MN/m\xCE/2\xCEr = "
                        "141.00 MN/m\xCE/2\xCEr\n") +
                I_Section_Lines +
                "   Interaktionsbedingung 5:  Biegung um y- und z-Achse - Kreisring\n"
                "   Interaktionswerte:  d\xCE\\M\xCEr = 20.00 cm,  t = 1.00 cm,  "
                "\xBB\xCE\\S\xCEr = 235.0 MN/m\xCE/2\xCEr\n");
}

// The idealisations without plates: a solid bar d 4, a bar with a bore of
// 2 cm (wall 1), a tube 20 × 0.4 and a flat 12 × 2; a spatial check adds
// the two plastic shape factors of the method.
TEST_F(CheckDescriptionPrint, MaterialNamesTheIdealisationOfRoundAndFlatSections) {
  const struct {
    int kind;
    std::initializer_list<float> dims;
    int spatial;
    const char* tail;
  } cases[] = {
      {CHECK_SHAPE_ROUND_BAR, {4}, 0, "   Rundstahl-Querschnitt:  d = 4.00 cm\n"},
      {CHECK_SHAPE_ROUND_BAR, {4, 0, 2}, 0,
       "   Kreisring-Querschnitt:  d\xCE\\a\xCEr = 4.00 cm,  d\xCE\\i\xCEr = 2.00 cm\n"},
      {CHECK_SHAPE_CHS, {20, 0, 0.4f}, 0, "   Rohr-Querschnitt:  d = 20.00 cm,  t = 0.40 cm\n"},
      {CHECK_SHAPE_FLAT, {12, 2}, 1,
       "   Flachstahl-Querschnitt:  h = 12.00 cm,  b = 2.00 cm\n"
       "   Plastische Formbeiwerte:  \xBA\xCE\\pl,\xC1\xCEr = 1.140,  "
       "\xBA\xCE\\pl,\xD3\xCEr = 1.500\n"},
  };
  for (const auto& c : cases) {
    MemFile one;
    Set_Check_Description_Stream(one.get());
    SectionCheckRecords r = Shape(c.kind, c.dims);
    r.data.code_word[0] = EN_Word(CHECK_PROCEDURE_TSV);
    ASSERT_EQ(Init_TSV_Method(0, &r.shape, &r.data, &r.name, 0), TSV_PREPARED) << c.kind;
    r.data.method_block[TSV_BLOCK_SHAPE_FACTOR_ETA] = 1.14f;
    r.data.method_block[TSV_BLOCK_SHAPE_FACTOR_ZETA] = 1.5f;
    Describe_Check(&r, 0, 1.0, &kEN1993);
    EXPECT_EQ(Print_Check_Material(&kEN1993, 3, c.spatial), 1);
    const std::string text = one.Text(), tail = c.tail;
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << c.kind;
  }
}

// ---------------------------------------------------------------------------
// Procedure

// f_y,d = 235/1.0 = 235 MN/m² = 23.5 kN/cm², τ_R,d = 23.5/√3 = 13.5677.
static const char* const Plastic_Values_Line =
    "    \xC0\xCE\\M\xCEr = 1.00,  f\xCE\\y,d\xCEr = 235.00 MN/m\xCE/2\xCEr,  "
    "\xD6\xCE\\R,d\xCEr = 135.68 MN/m\xCE/2\xCEr\n";

// I 20 × 10, s 1, t 1.5 (t_max 15 mm, S235): flanges 10 × 1.5 at ∓9.25,
// web 17 × 1.
//   flange: V_pl = 15 * 13.5677 = 203.5 kN; M_pl,xp = (2 * 10 - 1.5) * 1.5²/2
//   * 13.5677/2 = 141.19 kNcm; N_pl = 15 * 23.5 = 352.5 kN; M_pl = 10² * 1.5
//   * 23.5/4 = 881.25 kNcm; I_T,o = 10 * 1.5³/3 = 11.25 of 11.25 * 2 +
//   17/3 = 28.17: 0.40; each flange takes half of Vy and Mz.
//   web: V_pl = 17 * 13.5677 = 230.65; M_pl,xp = (34 - 1)/2 * 13.5677/2 =
//   111.93 kNcm; N_pl = 399.5; M_pl = 17² * 23.5/4 = 1697.9 kNcm; 5.67/28.17
//   = 0.20.
// Shape factors 1.5 and 1.1: the first above 1.25 scales its moment by
// 0.8 * 1.5 = 1.2.  Buckling 0.7 * 4.5 m = 315 cm and 1.0 * 3 m.
TEST_F(CheckDescriptionPrint, PartialForcesMethodWithMomentFactorsPartResistancesAndBuckling) {
  SectionCheckRecords r = Shape(CHECK_SHAPE_I, {20, 10, 1, 1.5f});
  ASSERT_EQ(Init_TSV_Method(0, &r.shape, &r.data, &r.name, 0), TSV_PREPARED);
  r.data.method_block[TSV_BLOCK_SHAPE_FACTOR_ETA] = 1.5f;
  r.data.method_block[TSV_BLOCK_SHAPE_FACTOR_ZETA] = 1.1f;
  const float buckling[4] = {0.7f, 4.5f, 1.0f, 3.0f};
  for (int k = 0; k < 4; ++k) r.data.buckling[k] = buckling[k];
  Describe_Check(&r,
                 CHECK_METHOD_TSV | CHECK_METHOD_BUCKLING_1 | CHECK_METHOD_BUCKLING_2 |
                     CHECK_METHOD_CT,
                 1.0, &kEN1993);
  EXPECT_EQ(Print_Check_Procedure(3, nullptr, 1), 1);
  EXPECT_EQ(Printed(),
            std::string("   Plastischer Querschnittsnachweis: Teilschnittgr\x94\xE1"
                        "enverfahren ohne Umlagerung:\n") +
                Plastic_Values_Line +
                "    Faktoren der Biegemomente wegen der Begrenzung nach El. 755:  "
                "\xBA\xCE\\M\xC1\xCEr = 1.200,  \xBA\xCE\\M\xD3\xCEr = 1.000\n"
                "    plastische Grenzschnittgr\x94\xE1"
                "en der Querschnittsteile in KN,m:\n"
                "     V\xCE\\pl,o\xCEr = 203.5,  M\xCE\\pl,xp,o\xCEr = 1.41,  N\xCE\\pl,o\xCEr = 352.5,  "
                "M\xCE\\pl,o\xCEr = 8.81,  I\xCE\\T,o\xCEr/I\xCE\\T\xCEr = 0.40,  \xB8\xCE\\o\xCEr = 0.50\n"
                "     V\xCE\\pl,s\xCEr = 230.7,  M\xCE\\pl,xp,s\xCEr = 1.12,  N\xCE\\pl,s\xCEr = 399.5,  "
                "M\xCE\\pl,s\xCEr = 16.98,  I\xCE\\T,s\xCEr/I\xCE\\T\xCEr = 0.20\n"
                "     V\xCE\\pl,u\xCEr = 203.5,  M\xCE\\pl,xp,u\xCEr = 1.41,  N\xCE\\pl,u\xCEr = 352.5,  "
                "M\xCE\\pl,u\xCEr = 8.81,  I\xCE\\T,u\xCEr/I\xCE\\T\xCEr = 0.40,  \xB8\xCE\\u\xCEr = 0.50\n"
                "   Knicken um die \xC1-Achse:  L\xCE\\cr\xCEr = \xBB * L = 0.70 * 450 cm = 315 cm\n"
                "   Knicken um die \xD3-Achse:  L\xCE\\cr\xCEr = \xBB * L = 1.00 * 300 cm = 300 cm\n"
                "   Grenzwerte grenz (c/t)\n");
}

// Round bar d 4 (r 2): V_pl = 2 * 2² * 13.5677 = 108.5 kN, M_pl,xp = 2π/3 *
// 2³ * 13.5677 = 227.3 kNcm, N_pl = π * 2² * 23.5 = 295.3 kN, M_pl = 4/3 *
// 2³ * 23.5 = 250.7 kNcm.  Flat 12 × 2: V_pl = 24 * 13.5677 = 325.6 kN,
// M_pl,xp = (24 - 2) * 2²/2 * 13.5677/2 = 298.5 kNcm, N_pl = 564 kN, M_y,pl
// = 12² * 2 * 23.5/4 = 1692 kNcm, M_z,pl = 2² * 12 * 23.5/4 = 282 kNcm.
TEST_F(CheckDescriptionPrint, PartialForcesMethodOfRoundAndFlatSectionsWithRedistribution) {
  const struct {
    int kind;
    std::initializer_list<float> dims;
    const char* resistances;
  } cases[] = {
      {CHECK_SHAPE_ROUND_BAR, {4},
       "    V\xCE\\pl\xCEr = 108.5 kN,  M\xCE\\pl,xp\xCEr = 2.27 kNm,  N\xCE\\pl\xCEr = 295.3 kN,  "
       "M\xCE\\pl\xCEr = 2.51 kNm\n"},
      {CHECK_SHAPE_FLAT, {12, 2},
       "    V\xCE\\pl\xCEr = 325.6 kN,  M\xCE\\pl,xp\xCEr = 2.98 kNm,  N\xCE\\pl\xCEr = 564.0 kN,  "
       "M\xCE\\y,pl\xCEr = 16.92 kNm,  M\xCE\\z,pl\xCEr = 2.82 kNm\n"},
  };
  for (const auto& c : cases) {
    MemFile one;
    Set_Check_Description_Stream(one.get());
    SectionCheckRecords r = Shape(c.kind, c.dims);
    ASSERT_EQ(Init_TSV_Method(0, &r.shape, &r.data, &r.name, 0), TSV_PREPARED);
    Describe_Check(&r, CHECK_METHOD_TSV | CHECK_METHOD_REDISTRIBUTION, 1.0, &kEN1993);
    EXPECT_EQ(Print_Check_Procedure(3, nullptr, 0), 1);
    EXPECT_EQ(one.Text(),
              std::string("   Plastischer Querschnittsnachweis: Teilschnittgr\x94\xE1"
                          "enverfahren mit Umlagerung:\n") +
                  Plastic_Values_Line + "    Keine Begrenzung der Grenzbiegemomente.\n" +
                  c.resistances + "   keine Grenzwerte grenz (c/t)\n")
        << c.kind;
  }
}

// The plastic limit state iterates the shear utilisation to its tolerance
// unless the quick check combines it; neither it nor the extended method
// caps moments by shape factors.  Without a registered evaluation the
// extended method's line list is empty.
TEST_F(CheckDescriptionPrint, PlasticLimitStateAndExtendedMethod) {
  SectionCheckRecords r = Shape(CHECK_SHAPE_I, {20, 10, 1, 1.5f});
  DWQB_Model.full_analysis_switch = 1;  // the limit state needs it to be prepared
  const PLOParameters iterated = {0, 0, 0.001, 150.0, 0.001, 1.0};
  ASSERT_EQ(Init_PLO_Method(&iterated, &r.shape, &r.data, &r.name), PLO_PREPARED);
  Describe_Check(&r, CHECK_METHOD_PLO | CHECK_METHOD_TSV_EX | CHECK_METHOD_REDISTRIBUTION, 1.0,
                 &kEN1993);
  EXPECT_EQ(Print_Check_Procedure(3, nullptr, 1), 1);
  const PLOParameters quick = {PLO_QUICK_CHECK, 0, 0.001, 150.0, 0.001, 1.0};
  ASSERT_EQ(Init_PLO_Method(&quick, &r.shape, &r.data, &r.name), PLO_PREPARED);
  DWQB_Model.full_analysis_switch = 0;
  Described.methods = CHECK_METHOD_PLO;
  EXPECT_EQ(Print_Check_Procedure(3, nullptr, 1), 1);
  EXPECT_EQ(Printed(),
            std::string("   Plastischer Querschnittsnachweis: Dehnungsiteration, Iteration der "
                        "Schubausnutzung (tol = 0.001):\n") +
                Plastic_Values_Line + "    Keine Begrenzung der Grenzbiegemomente.\n" +
                "   Plastischer Querschnittsnachweis: erweitertes Teilschnittgr\x94\xE1"
                "enverfahren:\n" +
                Plastic_Values_Line + "    Keine Begrenzung der Grenzbiegemomente.\n" +
                "   Linien des Querschnitts:\n"
                "   keine Grenzwerte grenz (c/t)\n"
                "   Plastischer Querschnittsnachweis: Dehnungsiteration, ohne Iteration der "
                "Schubausnutzung:\n" +
                Plastic_Values_Line +
                "    Keine Begrenzung der Grenzbiegemomente nach Element 755.\n"
                "   keine Grenzwerte grenz (c/t)\n");
}

// Without design-code record the check-data record's family decides: DIN
// 18800 (code 212) with the old notation.  S235 (St37) up to 40 mm: 240,
// in fire times 0.5 = 120 MN/m².  Interaction strength 240000 kN/m² over
// γM 1.1 = 218.2 MN/m².  In a plane check the cases buckle in and out of
// the plane: 1.0 * 3 m and 0.5 * 6 m.
TEST_F(CheckDescriptionPrint, DinCheckWithFireInteractionElasticRulesAndPlaneBuckling) {
  SectionCheckRecords r = Shape(CHECK_SHAPE_I, {20, 10, 1, 1.5f});
  r.shape.interaction_type = 1;
  r.data.interaction[4] = 240000;
  r.data.fire[0] = 0.5f;
  const float buckling[4] = {1.0f, 3.0f, 0.5f, 6.0f};
  for (int k = 0; k < 4; ++k) r.data.buckling[k] = buckling[k];
  Describe_Check(&r,
                 CHECK_METHOD_FIRE | CHECK_METHOD_INTERACTION | CHECK_METHOD_NORMAL |
                     CHECK_METHOD_EQUIVALENT | CHECK_METHOD_RULE_747 | CHECK_METHOD_RULE_749 |
                     CHECK_METHOD_RULE_750 | CHECK_METHOD_BUCKLING_1 | CHECK_METHOD_BUCKLING_2,
                 1.1, nullptr);
  Described.fire_temperature = 600;
  NCHWData* din = New_NCHW_Data(212, 0, 0, nullptr);
  EXPECT_EQ(Print_Check_Procedure(3, din, 0), 1);
  Free_NCHW_Data(din);
  EXPECT_EQ(Printed(),
            "   Brandfall:  T\xCE\\fi\xCEr = 600.00 \xF8""C,  f\xCE\\y,k,fi\xCEr = "
            "f\xCE\\y,k\xCEr * k\xCE\\y,fi\xCEr = 240 * 0.5000 MN/m\xCE/2\xCEr = "
            "120.00 MN/m\xCE/2\xCEr\n"
            "   Plastischer Nachweis (El. 757):  Interaktion 1,  \xC0\xCE\\M\xCEr = 1.10,  "
            "\xBB\xCE\\S,d\xCEr = 218.2 MN/m\xCE/2\xCEr\n"
            "   Elastischer Nachweis (El. 747):  \xC0\xCE\\M\xCEr = 1.10,  Ausnutzung aus \xCC, "
            "\xCC\xCE\\v\xCEr\n"
            "   \x99rtlich begrenzte Plastizierung nach El. 747, El. 749, El. 750\n"
            "   Knicken in der Ebene:  L\xCE\\cr\xCEr = \xBB * L = 1.00 * 300 cm = 300 cm\n"
            "   Knicken aus der Ebene heraus:  L\xCE\\cr\xCEr = \xBB * L = 0.50 * 600 cm = 300 cm\n"
            "   keine Grenzwerte grenz (b/t)\n");
}

// An EN check-data record (261) without design-code record counts as EN
// 1993; an EN 1999 record gives the aluminium rule with C 1.2.
TEST_F(CheckDescriptionPrint, EnCheckFromTheCheckDataAndAluminiumElasticRule) {
  SectionCheckRecords r = Shape(CHECK_SHAPE_I, {20, 10, 1, 1.5f});
  r.shape.interaction_type = 3;
  r.data.interaction[4] = 235000;
  Describe_Check(&r, CHECK_METHOD_INTERACTION | CHECK_METHOD_CT, 1.0, nullptr);
  NCHWData* en = New_NCHW_Data(261, 0, 0, nullptr);
  EXPECT_EQ(Print_Check_Procedure(3, en, 0), 1);
  Free_NCHW_Data(en);
  const SectionCheckNorm alu = {CHECK_CODE_EN1999, 0};
  Describe_Check(&r, CHECK_METHOD_NORMAL | CHECK_METHOD_SHEAR, 1.1, &alu);
  EXPECT_EQ(Print_Check_Procedure(3, nullptr, 0), 1);
  EXPECT_EQ(Printed(),
            "   Plastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion 3,  "
            "\xC0\xCE\\M\xCEr = 1.00,  \xBB\xCE\\S,d\xCEr = 235.0 MN/m\xCE/2\xCEr\n"
            "   Grenzwerte grenz (c/t)\n"
            "   Elastischer Nachweis (EN 1999-1-1 6.2.1(5)):  \xC0\xCE\\M\xCEr = 1.10,  C = 1.20,  "
            "Ausnutzung aus \xCC, \xD6\n"
            "   keine Grenzwerte grenz (c/t)\n");
}

}  // namespace check_description_print_test
