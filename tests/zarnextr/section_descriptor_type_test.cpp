// Turning a section descriptor into another type: the name series read
// from the generated profile table, rolled profiles renamed from the
// family's series or as round tubes, parametric descriptors carrying their
// dimensions into the new type's groups, and the imported section given
// back.
#include <cstring>
#include <string>

#include "qimport_fixture.h"
#include "zarnextr/profil.h"
#include "zarnextr/profildb.h"
#include "zarnextr/secdesc.h"

class DescriptorTypes : public ImportedSections {
 protected:
  void SetUp() override {
    ImportedSections::SetUp();
    Reset_Section_Database_State();
    Reset_Profile_Table_State();
  }
  void TearDown() override {
    Reset_Section_Database_State();
    Reset_Profile_Table_State();
    ImportedSections::TearDown();
  }
  static SectionDescriptor Rolled(const char* name, int series, int entry) {
    SectionDescriptor d;
    Init_Section_Descriptor(&d);
    Set_Descriptor_Library_Profile(&d, 5, 100, name);
    d.series = series;
    d.series_entry = entry;
    return d;
  }
  ScopedEnv data_{"DATA", HP_EXEC_DIR};  // the generated catalogues
};

// The generated table (tools/section_dimensions.txt) holds IPE 80 to 600
// (18), HE 100 to 1000 in the series A, B and M (3 × 24), UPN 50 to 400
// as "U" (14), T 30 to 140 (11), 69 angles and 169 hot-finished
// rectangular hollow sections; no halved I, "C", "DIL", "M", "S", "W" or
// Z-shapes.  Each series lists the table's names in the table's order,
// byte by byte ("IPE100" before "IPE80").
TEST_F(DescriptorTypes, TheSeriesHoldTheNamesOfTheProfileTable) {
  const struct {
    int series, count;
    const char* first;
    const char* last;
  } cases[] = {
      {1, 0, "", ""},           {2, 0, "", ""},
      {3, 0, "", ""},           {4, 72, "HE1000A", "HE900M"},
      {5, 18, "IPE100", "IPE80"}, {6, 69, "L100X10", "L90X9"},
      {7, 0, "", ""},           {8, 169, "RR100X100X10.0", "RR90X90X8.0"},
      {9, 0, "", ""},           {10, 11, "T100", "T80"},
      {11, 14, "U100", "U80"},  {12, 0, "", ""},
      {13, 0, "", ""},
  };
  for (const auto& c : cases) {
    char first[SECTION_NAME_SIZE] = "x", last[SECTION_NAME_SIZE] = "x";
    EXPECT_EQ(Get_Section_Series_Name(c.series, -5, first), c.count) << c.series;
    EXPECT_EQ(Get_Section_Series_Name(c.series, 100000, last), c.count) << c.series;
    EXPECT_STREQ(first, c.first) << c.series;
    EXPECT_STREQ(last, c.last) << c.series;
  }
  char name[SECTION_NAME_SIZE];
  EXPECT_EQ(Get_Section_Series_Name(5, 9, name), 18);
  EXPECT_STREQ(name, "IPE300");
  EXPECT_EQ(Get_Section_Series_Name(14, 0, name), 0);
  EXPECT_STREQ(name, "");
}

// A rolled IPE300 at entry 9 of the I series: as an angle it becomes the
// tenth angle of the table with that profile's dimensions and lookup code;
// back as an I it is IPE300 again.  A negative entry takes the first name,
// one past the end the last, and an entry 0x10000 keeps the name.
TEST_F(DescriptorTypes, ARolledProfileTakesTheNameAtItsEntryInTheFamilysSeries) {
  SectionDescriptor d = Rolled("IPE300", 5, 9);
  const int ipe_code = d.lookup_code;
  ASSERT_GE(ipe_code, 1);
  char tenth[SECTION_NAME_SIZE];
  ASSERT_EQ(Get_Section_Series_Name(6, 9, tenth), 69);
  ASSERT_EQ(Change_Descriptor_Type(SECTION_TYPE_ANGLE, &d), 1);
  EXPECT_STREQ(d.name, tenth);
  EXPECT_EQ(d.type, SECTION_TYPE_ANGLE);
  EXPECT_EQ(d.parametric, 0);
  EXPECT_EQ(d.series, 6);
  EXPECT_EQ(d.series_entry, 9);
  EXPECT_EQ(d.lookup_code, Get_Profile_Table_Values(tenth, nullptr, nullptr));
  EXPECT_NE(d.lookup_code, ipe_code);
  float v[PROFIL_VALUE_COUNT] = {};
  Get_Profile_Table_Values(tenth, v, nullptr);
  EXPECT_DOUBLE_EQ(d.start[0], v[PTV_H]);
  EXPECT_DOUBLE_EQ(d.end[0], v[PTV_H]);
  ASSERT_EQ(Change_Descriptor_Type(SECTION_TYPE_I, &d), 1);
  EXPECT_STREQ(d.name, "IPE300");
  EXPECT_EQ(d.lookup_code, ipe_code);
  EXPECT_NEAR(d.start[0], 30.0, 1e-6);  // h in cm
  EXPECT_NEAR(d.start[6], 0.71, 1e-6);  // t_w

  const struct {
    int entry;
    int type;
    const char* name;
    int stored_entry;
  } cases[] = {
      {-3, SECTION_TYPE_T, "T100", 0},
      {500, SECTION_TYPE_ANGLE, "L90X9", 68},
      {SECTION_NO_SERIES_ENTRY, SECTION_TYPE_RHS, "IPE300", SECTION_NO_SERIES_ENTRY},
  };
  for (const auto& c : cases) {
    SectionDescriptor e = Rolled("IPE300", 5, c.entry);
    e.tapered = 1;
    ASSERT_EQ(Change_Descriptor_Type(c.type, &e), 1) << c.type;
    EXPECT_STREQ(e.name, c.name) << c.type;
    EXPECT_EQ(e.series_entry, c.stored_entry) << c.type;
    EXPECT_EQ(e.tapered, 0) << c.type;
    EXPECT_EQ(e.type, c.type);
  }
}

// The series by type and the series the descriptor stands in: an I stays
// in the wide flanges (4), a U channel stays among the U channels (11),
// every other family goes to its own series.  A series the table lacks
// (Z, 13) keeps the name.
TEST_F(DescriptorTypes, TheSeriesFollowTheTypeAndTheCurrentSeries) {
  const struct {
    int from, type, series;
    const char* name;
  } cases[] = {
      {4, SECTION_TYPE_I, 4, "HE1000A"},  {12, SECTION_TYPE_I, 12, "IPE300"},
      {6, SECTION_TYPE_I, 5, "IPE100"},   {11, SECTION_TYPE_CHANNEL, 11, "U100"},
      {5, SECTION_TYPE_CHANNEL, 2, "IPE300"}, {1, SECTION_TYPE_T, 1, "IPE300"},
      {5, SECTION_TYPE_T, 10, "T100"},    {5, SECTION_TYPE_RHS, 8, "RR100X100X10.0"},
      {5, SECTION_TYPE_Z, 13, "IPE300"},
  };
  for (const auto& c : cases) {
    SectionDescriptor d = Rolled("IPE300", c.from, 0);
    ASSERT_EQ(Change_Descriptor_Type(c.type, &d), 1);
    EXPECT_EQ(d.series, c.series) << c.from << " " << c.type;
    EXPECT_STREQ(d.name, c.name) << c.from << " " << c.type;
  }
}

// Round tubes: entry 25 is the diameter 88.9, entry2 13 the wall 5.0.
// Indexes beyond the lists come to the nearest tube made (diameter 1016.0,
// wall 4.5), which the table lacks: the name stays.  Flats and the shapes
// without names become parametric; with entry 0x10000 a tube or flat
// keeps its name under the series 4096 or 4097.
TEST_F(DescriptorTypes, TubesAreNamedByTheirIndexesAndFlatsBecomeParametric) {
  SectionDescriptor d = Rolled("IPE300", 5, 25);
  d.series_entry2 = 13;
  ASSERT_EQ(Change_Descriptor_Type(SECTION_TYPE_CHS, &d), 1);
  EXPECT_STREQ(d.name, "R88.9X5.0");
  EXPECT_EQ(d.parametric, 0);
  EXPECT_EQ(d.series, 5);
  EXPECT_EQ(d.series_entry, 25);
  EXPECT_NEAR(d.start[0], 8.89, 1e-6);
  d = Rolled("IPE300", 5, 100);
  d.series_entry2 = -4;
  ASSERT_EQ(Change_Descriptor_Type(SECTION_TYPE_CHS, &d), 1);
  EXPECT_STREQ(d.name, "IPE300");
  EXPECT_EQ(d.type, SECTION_TYPE_CHS);

  for (int type : {SECTION_TYPE_CHS, SECTION_TYPE_FLAT}) {
    SectionDescriptor e = Rolled("IPE300", 5, SECTION_NO_SERIES_ENTRY);
    e.tapered = 1;
    ASSERT_EQ(Change_Descriptor_Type(type, &e), 1);
    EXPECT_EQ(e.series, type == SECTION_TYPE_CHS ? 4096 : 4097);
    EXPECT_STREQ(e.name, "IPE300");
    EXPECT_EQ(e.tapered, 0);
    EXPECT_EQ(e.type, type);
  }
  // IPE300 (h 30, b 15, t_w 0.71, t_f 1.07 cm) as a flat: h 30, t = t_w.
  SectionDescriptor f = Rolled("IPE300", 5, 9);
  ASSERT_EQ(Change_Descriptor_Type(SECTION_TYPE_FLAT, &f), 1);
  EXPECT_EQ(f.parametric, 1);
  EXPECT_EQ(f.type, SECTION_TYPE_FLAT);
  EXPECT_NEAR(f.start[0], 30.0, 1e-6);
  EXPECT_NEAR(f.start[1], 0.71, 1e-6);
}

// A tapered parametric I (h 20 -> 40, b 10, t_w 1, t_f 2) as the box
// "Q31": its groups take the sets the I's groups read as (b_o = b,
// overhang 0.2 b = 2): g0 = t_f, g1 = t_w, g2 = b, g3 = h, g4 = 2, at both
// ends.  As a circular hollow section it loses its taper.
TEST_F(DescriptorTypes, AParametricDescriptorCarriesItsDimensionsIntoTheNewType) {
  SectionDescriptor d;
  Init_Section_Descriptor(&d);
  const SectionDimensionSet start = {{20, 10, 1, 2}}, end = {{40, 10, 1, 2}};
  Set_Descriptor_Parametric(&d, 5, 100, SECTION_TYPE_I, 1, &start, &end);
  ASSERT_EQ(Change_Descriptor_Type(SECTION_TYPE_BOX, &d), 1);
  EXPECT_EQ(d.parametric, 1);
  EXPECT_EQ(d.tapered, 1);
  const double want_start[5] = {2, 1, 10, 20, 2}, want_end[5] = {2, 1, 10, 40, 2};
  for (int k = 0; k < 5; ++k) {
    EXPECT_DOUBLE_EQ(d.start[k], want_start[k]) << k;
    EXPECT_DOUBLE_EQ(d.end[k], want_end[k]) << k;
  }
  ASSERT_EQ(Change_Descriptor_Type(SECTION_TYPE_CHS, &d), 1);
  EXPECT_EQ(d.tapered, 0);
  EXPECT_EQ(std::memcmp(d.start, d.end, sizeof d.start), 0);
}

// Leaving the imported type gives the section back; an unknown type
// changes nothing.
TEST_F(DescriptorTypes, AnImportedSectionIsGivenBackAndUnknownTypesAreRefused) {
  ImportedSection* s = Write_Test_Section();
  ASSERT_NE(s, nullptr);
  SectionDescriptor d;
  Init_Section_Descriptor(&d);
  Set_Descriptor_Imported_Section(&d, 5, 100, s);
  ASSERT_EQ(s->refs, 1);
  ASSERT_EQ(Change_Descriptor_Type(SECTION_TYPE_IMPORTED, &d), 1);
  EXPECT_EQ(s->refs, 1) << "still imported";
  ASSERT_EQ(Change_Descriptor_Type(SECTION_TYPE_I, &d), 1);
  EXPECT_EQ(s->refs, 0);
  EXPECT_EQ(d.imported, nullptr);
  EXPECT_EQ(d.type, SECTION_TYPE_I);
  EXPECT_STREQ(d.name, "IPE80") << "entry 32 clamped to the last of the 18 names";
  const SectionDescriptor before = d;
  EXPECT_EQ(Change_Descriptor_Type(13, &d), 0);
  EXPECT_EQ(Change_Descriptor_Type(-1, &d), 0);
  EXPECT_EQ(std::memcmp(&before, &d, sizeof d), 0);
  EXPECT_EQ(Change_Descriptor_Type(SECTION_TYPE_I, nullptr), 0);
}
