// The section descriptor: defaults and check records, the dimension groups
// by type and along a tapered member, the text block, the references it
// holds on imported sections, and the section computed at a position.
#include <cstring>
#include <string>
#include <utility>

#include "qimport_fixture.h"
#include "stress_model_fixture.h"
#include "zarnextr/secdesc.h"

class SectionDescriptors : public ImportedSections {
 protected:
  void SetUp() override {
    ImportedSections::SetUp();
    Reset_Section_Database_State();
    Reset_Profile_Table_State();
    Forget_Prepared_Section();
  }
  void TearDown() override {
    Forget_Prepared_Section();
    Reset_Section_Database_State();
    Reset_Profile_Table_State();
    ImportedSections::TearDown();
  }
  static SectionDescriptor Fresh() {
    SectionDescriptor d;
    Init_Section_Descriptor(&d);
    return d;
  }
  static SectionDimensionSet Set_of(std::initializer_list<double> values) {
    SectionDimensionSet s = {};
    int k = 0;
    for (double v : values) s.value[k++] = v;
    return s;
  }
  ScopedEnv data_{"DATA", HP_EXEC_DIR};  // the generated catalogues
};

static SectionCheckRecords Check_Records(const SectionDescriptor* d, double x, int* ok) {
  SectionCheckRecords r;
  std::memset(&r, 0, sizeof r);
  *ok = Set_Check_Shape_from_Descriptor(d, x, &r.shape, &r.data, &r.name);
  return r;
}

TEST_F(SectionDescriptors, AFreshDescriptorNamesIPE300AndATurnedOneIsMarkedInTheCheckName) {
  SectionDescriptor d = Fresh();
  int ok;
  SectionCheckRecords r = Check_Records(&d, 0.5, &ok);
  ASSERT_EQ(ok, 1);
  EXPECT_EQ(r.shape.shape_kind, CHECK_SHAPE_BY_NAME);
  EXPECT_EQ(r.shape.catalogue_number, 311);
  EXPECT_EQ(r.shape.grade, 5);
  EXPECT_EQ(std::string(r.name.text), "    IPE300" + std::string(29, ' '));
  d.turned = 1;
  r = Check_Records(&d, 0.5, &ok);
  EXPECT_EQ(std::string(r.name.text), "-   IPE300" + std::string(29, ' '));
}

// Tapered I from h 20 to 40, b 10, t_w 1, t_f 2 at both ends: at x = 0.5
// h = (20 + 40)/2 = 30.  A circular hollow section set tapered keeps its
// start group at every position; a round bar's diameter travels in the web
// thickness entry and comes out as d0.
TEST_F(SectionDescriptors, ParametricShapesGiveTheirDimensionsAtThePositionAlongTheMember) {
  SectionDescriptor d = Fresh();
  const SectionDimensionSet start = Set_of({20, 10, 1, 2}), end = Set_of({40, 10, 1, 2});
  ASSERT_EQ(Set_Descriptor_Parametric(&d, 7, 100, SECTION_TYPE_I, 5, &start, &end), 1);
  EXPECT_EQ(d.tapered, 1);
  EXPECT_EQ(d.parametric, 1);
  int ok;
  SectionCheckRecords r = Check_Records(&d, 0.5, &ok);
  ASSERT_EQ(ok, 1);
  EXPECT_EQ(r.shape.shape_kind, CHECK_SHAPE_I);
  EXPECT_EQ(r.shape.grade, 7);
  EXPECT_FLOAT_EQ(r.data.dims[0], 30.0f);
  EXPECT_FLOAT_EQ(r.data.dims[1], 10.0f);
  EXPECT_FLOAT_EQ(r.data.dims[2], 1.0f);  // t_w
  EXPECT_FLOAT_EQ(r.data.dims[3], 2.0f);  // t_f
  EXPECT_EQ(r.name.text[0], '\0');        // a parametric shape leaves the name alone

  ASSERT_EQ(Set_Descriptor_Parametric(&d, 7, 100, SECTION_TYPE_CHS, 1, &start, &end), 1);
  EXPECT_EQ(d.end[0], 20.0);
  r = Check_Records(&d, 0.9, &ok);
  EXPECT_FLOAT_EQ(r.data.dims[0], 20.0f);
  EXPECT_FLOAT_EQ(r.data.dims[2], 2.0f);  // the wall from the flange thickness entry

  const SectionDimensionSet bar = Set_of({0, 0, 3.5});
  ASSERT_EQ(Set_Descriptor_Parametric(&d, 7, 100, SECTION_TYPE_ROUND_BAR, 0, &bar, &bar), 1);
  r = Check_Records(&d, 0.0, &ok);
  EXPECT_EQ(r.shape.shape_kind, CHECK_SHAPE_ROUND_BAR);
  EXPECT_FLOAT_EQ(r.data.dims[0], 3.5f);
  EXPECT_FLOAT_EQ(r.data.dims[1], 0.0f);

  d.type = 13;  // no shape kind
  EXPECT_EQ(Check_Records(&d, 0.0, &ok).shape.shape_kind, CHECK_SHAPE_NONE);
  EXPECT_EQ(ok, 0);
}

// Set entries: 0 h, 1 b, 2 t_w, 3 t_f, 4 b_o, 5 b_u, 6 a, 7 c, 8 t_o, 9 t_u;
// the set here is 20, 11, 1, 2, 12, 13, 3, 4, 1.5, 2.5.  Each type carries
// some entries into its group and the check name's dimension floats.
TEST_F(SectionDescriptors, EachTypeCarriesItsOwnDimensionsIntoTheCheckRecords) {
  const SectionDimensionSet s = Set_of({20, 11, 1, 2, 12, 13, 3, 4, 1.5, 2.5});
  const struct {
    int type, kind;
    float d[8];
  } cases[] = {
      {SECTION_TYPE_RHS, CHECK_SHAPE_RHS, {20, 11, 1, 2}},
      {SECTION_TYPE_CHANNEL, CHECK_SHAPE_CHANNEL, {20, 11, 1, 2}},
      {SECTION_TYPE_T, CHECK_SHAPE_T, {20, 11, 1, 2}},
      {SECTION_TYPE_ANGLE, CHECK_SHAPE_ANGLE, {20, 11, 1, 2}},
      {SECTION_TYPE_Z, CHECK_SHAPE_Z, {20, 11, 1, 2}},
      // "Q31": b, t_f, a, 0, b, t_f, 2 t_w, h
      {SECTION_TYPE_BOX, CHECK_SHAPE_BOX, {11, 2, 3, 0, 11, 2, 2, 20}},
      // "Q23": b_u, t_u, a, c, b_o, t_o, 2 t_w, h
      {SECTION_TYPE_PI, CHECK_SHAPE_PI, {13, 2.5, 3, 4, 12, 1.5, 2, 20}},
      // "Q24": b_o, t_u, a, c, b_o, t_o, 2 t_w, h
      {SECTION_TYPE_SINGLE_BOX, CHECK_SHAPE_SINGLE_BOX, {12, 2.5, 3, 4, 12, 1.5, 2, 20}},
      {SECTION_TYPE_FLAT, CHECK_SHAPE_FLAT, {20, 1}},
      // I with unequal flanges: h, t_o, t_u, t_w, b_o, b_u
      {SECTION_TYPE_UNEQUAL_I, CHECK_SHAPE_GENERAL_I, {20, 1.5, 2.5, 1, 12, 13}},
  };
  for (const auto& c : cases) {
    SectionDescriptor d = Fresh();
    ASSERT_EQ(Set_Descriptor_Parametric(&d, 5, 100, c.type, 0, &s, &s), 1);
    int ok;
    const SectionCheckRecords r = Check_Records(&d, 0.5, &ok);
    ASSERT_EQ(ok, 1) << c.type;
    EXPECT_EQ(r.shape.shape_kind, c.kind) << c.type;
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(r.data.dims[k], c.d[k]) << c.type << " d" << k;
  }
}

// A set read back from the groups keeps the entries the type carries and
// fills the others from them: for "Q31" b_o = b, b_u = 2 a, c = a, t_o = t_u
// = t_f; for the open shapes b_o = b, b_u = 0.4 b, a = c = 0.2 b.
TEST_F(SectionDescriptors, DimensionSetsComeBackWithTheEntriesTheTypeDoesNotKeepFilledIn) {
  const SectionDimensionSet s = Set_of({20, 11, 1, 2, 12, 13, 3, 4, 1.5, 2.5});
  const struct {
    int type;
    double back[10];
  } cases[] = {
      {SECTION_TYPE_I, {20, 11, 1, 2, 11, 4.4, 2.2, 2.2, 2, 2}},
      {SECTION_TYPE_BOX, {20, 11, 1, 2, 11, 6, 3, 3, 2, 2}},
      {SECTION_TYPE_PI, {20, 12, 1, 1.5, 12, 13, 3, 4, 1.5, 2.5}},
      {SECTION_TYPE_SINGLE_BOX, {20, 12, 1, 1.5, 12, 8, 3, 4, 1.5, 2.5}},
      {SECTION_TYPE_FLAT, {20, 20, 1, 1, 20, 8, 4, 4, 1, 1}},
      {SECTION_TYPE_ROUND_BAR, {10, 10, 1, 1, 10, 4, 2, 2, 1, 1}},
      {SECTION_TYPE_UNEQUAL_I, {20, 12, 1, 1.5, 12, 13, 2.4, 2.4, 1.5, 2.5}},
  };
  for (const auto& c : cases) {
    SectionDescriptor d = Fresh();
    ASSERT_EQ(Set_Descriptor_Parametric(&d, 5, 100, c.type, 0, &s, &s), 1);
    SectionDimensionSet start, end = Set_of({-1});
    ASSERT_EQ(Get_Descriptor_Dimension_Sets(&d, &start, &end), 1);
    for (int k = 0; k < 10; ++k) EXPECT_DOUBLE_EQ(start.value[k], c.back[k]) << c.type << " s" << k;
    EXPECT_EQ(end.value[0], -1.0) << "an untapered descriptor writes the start set only";
  }
}

// IPE300 in the generated table: h 30, b 15, t_w 0.71, t_f 1.07:
//   s = 30, 15, 0.71, 1.07, w = b = 15 twice, r = 2 t_w = 1.42 twice, t_f twice.
// FL100X10: h 1, b 10, t_w 1: s1 = t_w = 1, s2 = b = 10, w = 1, r = 2 b = 20;
// turned s0 = b = 10, s2 = h = 1, r = 2 h = 2.
TEST_F(SectionDescriptors, ARolledProfileTakesItsDimensionsAndLookupCodeFromTheTable) {
  SectionDescriptor d = Fresh();
  ASSERT_EQ(Set_Descriptor_Library_Profile(&d, 9, 100, "IPE300"), 1);
  EXPECT_EQ(d.lookup_code, Get_Profile_Table_Values("IPE300", nullptr, nullptr));
  EXPECT_GE(d.lookup_code, 1);
  EXPECT_FLOAT_EQ(d.start[0], 30.0f);
  EXPECT_FLOAT_EQ(d.start[1], 15.0f);
  EXPECT_FLOAT_EQ(d.start[5], 1.07f);
  EXPECT_FLOAT_EQ(d.start[6], 0.71f);
  EXPECT_EQ(std::memcmp(d.start, d.end, sizeof d.start), 0);
  SectionDimensionSet s;
  Get_Descriptor_Dimension_Sets(&d, &s, nullptr);
  const double ipe[10] = {30, 15, 0.71, 1.07, 15, 15, 1.42, 1.42, 1.07, 1.07};
  for (int k = 0; k < 10; ++k) EXPECT_NEAR(s.value[k], ipe[k], 1e-6) << k;

  Set_Descriptor_Library_Profile(&d, 9, 100, "FL100X10");
  Get_Descriptor_Dimension_Sets(&d, &s, nullptr);
  EXPECT_NEAR(s.value[1], 1, 1e-6);
  EXPECT_NEAR(s.value[2], 10, 1e-6);
  EXPECT_NEAR(s.value[6], 20, 1e-6);
  double h, t;
  EXPECT_EQ(Get_Descriptor_Flat_Dimensions(&d, 0.5, &h, &t), 1);
  EXPECT_NEAR(h, 1, 1e-6);
  EXPECT_NEAR(t, 10, 1e-6);
  d.turned = 1;
  Get_Descriptor_Dimension_Sets(&d, &s, nullptr);
  EXPECT_NEAR(s.value[0], 10, 1e-6);
  EXPECT_NEAR(s.value[2], 1, 1e-6);
  EXPECT_NEAR(s.value[6], 2, 1e-6);

  Set_Descriptor_Library_Profile(&d, 9, 100, "NOSUCH1");
  EXPECT_LE(d.lookup_code, 0);
  Get_Descriptor_Dimension_Sets(&d, &s, nullptr);
  const double defaults[10] = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(s.value[k], defaults[k]) << k;
  EXPECT_EQ(Get_Descriptor_Flat_Dimensions(&d, 0.5, &h, &t), 0);
  EXPECT_EQ(h, 0.0);
}

TEST_F(SectionDescriptors, ProfileNamesGiveTheDescriptorTypeOfTheirShapeFamily) {
  const struct {
    const char* name;
    int type;
  } cases[] = {{"HE200A", 0}, {"RR 140 x 80 x 8.0(w)", 1}, {"U140", 2},          {"T100", 3},
               {"L 100 X 10", 4}, {"Z100", 5},              {"R 88.9 x 5.0(w)", 6}, {"FL100X10", 10},
               {"XYZ", -1},     {nullptr, -1}};
  for (const auto& c : cases) EXPECT_EQ(Get_Descriptor_Type_of_Profile_Name(c.name), c.type) << c.name;
}

// Tapered h 20 → 40: at 0.25 h = 25, at 0.75 h = 35.
TEST_F(SectionDescriptors, ATaperedDescriptorIsCopiedAtAPositionAndRestrictedToASegment) {
  SectionDescriptor d = Fresh(), at;
  const SectionDimensionSet start = Set_of({20, 10, 1, 2}), end = Set_of({40, 10, 1, 2});
  Set_Descriptor_Parametric(&d, 5, 100, SECTION_TYPE_I, 1, &start, &end);
  ASSERT_EQ(Copy_Descriptor_at_Position(&at, &d, 0.25), 1);
  EXPECT_DOUBLE_EQ(at.start[0], 25.0);
  EXPECT_DOUBLE_EQ(at.end[0], 25.0);

  SectionDescriptor whole = d;
  ASSERT_EQ(Restrict_Descriptor_to_Segment(&whole, 0.0, 1.0), 1);
  EXPECT_EQ(std::memcmp(whole.start, d.start, sizeof d.start), 0);
  EXPECT_EQ(std::memcmp(whole.end, d.end, sizeof d.end), 0);
  ASSERT_EQ(Restrict_Descriptor_to_Segment(&d, 0.25, 0.75), 1);
  EXPECT_DOUBLE_EQ(d.start[0], 25.0);
  EXPECT_DOUBLE_EQ(d.end[0], 35.0);
  EXPECT_DOUBLE_EQ(d.start[1], 10.0);
}

static const std::string Fresh_Block =
    "0 5 110\n 0 5 32 0 0 311 0 0 0 7319\n 180.000000 1.000000" + [] {
      std::string s;
      for (int i = 0; i < 8; ++i) s += " 0.000000";
      s += "\n";
      for (int g = 0; g < 2; ++g) {
        for (int i = 0; i < 10; ++i) s += " 0.000000";
        s += "\n";
      }
      return s;
    }() + "\xAEIPE300\xAF\n0\n";

TEST_F(SectionDescriptors, AFreshDescriptorIsWrittenAsItsTextBlockAndReadsBackEqual) {
  const SectionDescriptor d = Fresh();
  MemFile out;
  ASSERT_EQ(Write_Section_Descriptor(out.get(), &d), 1);
  ASSERT_EQ(out.Text(), Fresh_Block);

  const std::string path = dir_.File("descriptor.txt");
  Write_File_Bytes(path, out.Text());
  FILE* in = std::fopen(path.c_str(), "r");
  ASSERT_NE(in, nullptr);
  SectionDescriptor back = Fresh();
  back.material = 0;
  back.name[0] = '\0';
  EXPECT_EQ(Read_Section_Descriptor(in, &back), 1);
  std::fclose(in);
  EXPECT_EQ(std::memcmp(&back, &d, offsetof(SectionDescriptor, name)), 0);
  EXPECT_STREQ(back.name, "IPE300");
  EXPECT_EQ(back.imported, nullptr);
}

// A block naming list position 3 with one section listed: no section is
// taken; that is a failure only for an imported descriptor.
TEST_F(SectionDescriptors, ABlockWhosePositionNamesNoListedSectionFailsOnlyForAnImportedOne) {
  ImportedSection* s = Write_Test_Section();
  ASSERT_NE(s, nullptr);
  const struct {
    const char* type;
    int position, ok;
  } cases[] = {{"0", 3, 1}, {"999", 3, 0}, {"999", 0, 1}, {"999", 1, 1}};
  for (const auto& c : cases) {
    std::string text = Fresh_Block;
    text.replace(0, 1, c.type);
    text.replace(text.size() - 2, 1, std::to_string(c.position));
    const std::string path = dir_.File("descriptor.txt");
    Write_File_Bytes(path, text);
    FILE* in = std::fopen(path.c_str(), "r");
    SectionDescriptor d = Fresh();
    EXPECT_EQ(Read_Section_Descriptor(in, &d), c.ok) << c.type << " " << c.position;
    std::fclose(in);
    EXPECT_EQ(d.imported, c.position == 1 ? s : nullptr);
    Release_Section_Descriptor(&d);
  }
  EXPECT_EQ(s->refs, 0);

  // A name of 50 characters keeps its first 35.
  std::string text = Fresh_Block;
  text.replace(text.find("IPE300"), 6, std::string(25, 'A') + std::string(25, 'B'));
  Write_File_Bytes(dir_.File("long.txt"), text);
  FILE* in = std::fopen(dir_.File("long.txt").c_str(), "r");
  SectionDescriptor d = Fresh();
  EXPECT_EQ(Read_Section_Descriptor(in, &d), 1);
  std::fclose(in);
  EXPECT_EQ(std::string(d.name), std::string(25, 'A') + std::string(10, 'B'));

  // A number beyond int or a value that is not finite does not read:
  // "%d" wrapped 4294967301 = 2^32 + 5 into the material 5.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"0 5 110\n", "0 4294967301 110\n"},
                                 {" 311 0 0 0 7319\n", " 311 0 0 0 4294974615\n"},
                                 {" 180.000000 1.000000", " nan 1.000000"},
                                 {" 180.000000 1.000000", " 180.000000 1e999"}}) {
    Write_File_Bytes(dir_.File("beyond.txt"), Replaced(Fresh_Block, from, to));
    FILE* beyond = std::fopen(dir_.File("beyond.txt").c_str(), "r");
    SectionDescriptor d = Fresh();
    EXPECT_EQ(Read_Section_Descriptor(beyond, &d), 0) << to;
    std::fclose(beyond);
  }

  for (size_t cut : {size_t(5), size_t(40), Fresh_Block.size() - 12}) {  // a block that breaks off
    const std::string path = dir_.File("short.txt");
    Write_File_Bytes(path, Fresh_Block.substr(0, cut));
    FILE* in = std::fopen(path.c_str(), "r");
    SectionDescriptor d = Fresh();
    EXPECT_EQ(Read_Section_Descriptor(in, &d), 0) << cut;
    std::fclose(in);
  }
}

// Seven imported sections: the seventh is block "#Q000007".
TEST_F(SectionDescriptors, AnImportedSectionIsNamedByItsListPositionAndHeldByOneReference) {
  ImportedSection* seventh = nullptr;
  for (int i = 0; i < 7; ++i) seventh = Write_Test_Section("TEST", i + 1);
  ASSERT_EQ(Count_Imported_Sections(), 7);
  SectionDescriptor d = Fresh(), copy;
  ASSERT_EQ(Set_Descriptor_Imported_Section(&d, 5, 100, seventh), 1);
  EXPECT_EQ(seventh->refs, 1);
  int ok;
  const SectionCheckRecords r = Check_Records(&d, 0.5, &ok);
  ASSERT_EQ(ok, 1);
  EXPECT_STREQ(r.name.text, "    #Q000007");
  EXPECT_EQ(r.shape.shape_kind, CHECK_SHAPE_IMPORTED);
  EXPECT_EQ(r.shape.catalogue_number, 0);

  ASSERT_EQ(Copy_Section_Descriptor(&copy, &d), 1);
  EXPECT_EQ(seventh->refs, 2);
  EXPECT_EQ(Release_Section_Descriptor(&copy), seventh);
  Set_Descriptor_Library_Profile(&d, 5, 100, "IPE300");  // the setter gives it back
  EXPECT_EQ(seventh->refs, 0);
  EXPECT_EQ(d.imported, nullptr);

  SectionDescriptor unlisted = Fresh();
  unlisted.type = SECTION_TYPE_IMPORTED;
  EXPECT_EQ(Check_Records(&unlisted, 0.5, &ok).shape.shape_kind, CHECK_SHAPE_NONE);
  EXPECT_EQ(ok, 0);
}

// The test section is one strip 10 cm long and 1 cm thick: A = 10 cm²;
// 11 stations with 3 points each.  As in the module, the plates' own
// stiffness counts (a lone strip has none about its thickness otherwise).
TEST_F(SectionDescriptors, AnImportedSectionIsComputedFromItsBlockAfterTheFilesAreUpdated) {
  DWQB_Model.full_analysis_switch = DWQB_Model.plate_stiffness_switch = 1;
  ImportedSection* s = Write_Test_Section();
  SectionDescriptor d = Fresh();
  Set_Descriptor_Imported_Section(&d, 5, 100, s);
  EXPECT_EQ(Calc_Descriptor_Section(&d, 0.5, nullptr, 2), 0) << "no block file yet";
  ASSERT_EQ(Update_Imported_Section_Files(), 1);
  Invalidate_Section_Model_Cache();
  ASSERT_EQ(Calc_Descriptor_Section(&d, 0.5, nullptr, 2), 1);
  EXPECT_EQ(DWQB_Model.flat.node_count, 2);
  EXPECT_EQ(DWQB_Model.flat.line_count, 1);
  EXPECT_NEAR(DWQB_Model.results.value[DWQB_R_A], 10.0, 1e-9);
  EXPECT_EQ(Section_Stress_Points.point_count, 33);
  EXPECT_EQ(Section_Stress_Points.mode, 2);

  EXPECT_EQ(Reload_Imported_Sections(), 0) << "the descriptor still holds its section";
  EXPECT_EQ(Count_Imported_Sections(), 1);
  Release_Section_Descriptor(&d);
  EXPECT_EQ(Reload_Imported_Sections(), 1);
  EXPECT_EQ(Count_Imported_Sections(), 1);  // read back from the store
}

TEST_F(SectionDescriptors, EditingAnImportedSectionWithoutTheProgramKeepsItsSection) {
  ImportedSection* s = Write_Test_Section();
  SectionDescriptor d = Fresh();
  EXPECT_EQ(Edit_Descriptor_Imported_Section(&d), 0);  // not an imported descriptor
  Set_Descriptor_Imported_Section(&d, 5, 100, s);
  EXPECT_EQ(Edit_Descriptor_Imported_Section(&d), 1);
  EXPECT_EQ(d.imported, s);
  EXPECT_EQ(s->refs, 1);
  EXPECT_EQ(Count_Imported_Sections(), 1);  // the copy handed over is gone again
  Release_Section_Descriptor(&d);
}

TEST_F(SectionDescriptors, ARolledProfileIsComputedAtAPositionAsItsStressModel) {
  SectionDescriptor d = Fresh();
  Set_Descriptor_Library_Profile(&d, 5, 100, "IPE300");
  ASSERT_EQ(Calc_Descriptor_Section(&d, 0.5, nullptr, 2), 1);
  EXPECT_EQ(DWQB_Model.flat.line_count, 5);
  EXPECT_STREQ(DWQB_Model.name, "IPE300");
  SectionDescriptor none = Fresh();
  none.parametric = 1;
  none.type = 20;
  EXPECT_EQ(Calc_Descriptor_Section(&none, 0.5, nullptr, 2), 0);
  EXPECT_EQ(Calc_Descriptor_Section(nullptr, 0.5, nullptr, 2), 0);
}
