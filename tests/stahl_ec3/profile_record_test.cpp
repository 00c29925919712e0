// The profile record: the section library's start-up, initialising,
// copying and comparing records, the type names, families and filters,
// plate thicknesses, fillet sizes, web inclination, wide-flange names, the
// grade code in the cross-section library and the torsion of a solid
// rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "itools/trackmem.h"
#include "profile_fixture.h"

namespace {

class Profile : public ProfileEnvironment {};

const std::string kBlankName(39, ' ');

}  // namespace

TEST_F(Profile, LibraryStartsOnceWithTheManagerAndTheThinWalledSwitches) {
  Write_File_Bytes(exec.File("Raridav"), "");  // the section manager is installed
  DWQB_Model.full_analysis_switch = DWQB_Model.plate_stiffness_switch = 0;
  ProfileLibraryReference ref;
  std::memset(&ref, 'x', sizeof ref);
  EXPECT_EQ(Init_Profile_Library(&ref), 1);
  EXPECT_EQ(ref.name[0], '\0');
  EXPECT_EQ(ref.entry, nullptr);
  EXPECT_EQ(ref.record, nullptr);
  EXPECT_EQ(DWQB_Model.full_analysis_switch, 1);
  EXPECT_EQ(DWQB_Model.plate_stiffness_switch, 1);

  // Started once: later calls neither test again nor touch the switches.
  std::remove(exec.File("Raridav").c_str());
  DWQB_Model.plate_stiffness_switch = 0;
  EXPECT_EQ(Init_Profile_Library(nullptr), 1);
  EXPECT_EQ(DWQB_Model.plate_stiffness_switch, 0);

  // A new run without the manager.
  Reset_Profile_Library_State();
  Reset_Section_Database_State();
  EXPECT_EQ(Init_Profile_Library(nullptr), 0);
}

TEST_F(Profile, FreshProfileIsAnEmptyParametricRecordWithSteelDefaults) {
  Write_File_Bytes(exec.File("Raridav"), "");
  ProfileRecord p;
  std::memset(&p, 0x5A, sizeof p);
  Init_Profile(&p);
  EXPECT_EQ(p.source, PROFILE_SOURCE_PARAMETRIC);
  EXPECT_EQ(p.type, PROFILE_DEFAULT);
  EXPECT_EQ(p.h, 0.0);
  EXPECT_EQ(p.W_pl_z, 0.0);
  EXPECT_EQ(p.imp_nodes, nullptr);
  EXPECT_EQ(p.imported_section, nullptr);
  EXPECT_EQ(p.material.E, 210000.0);
  EXPECT_EQ(p.library_available, 1);
  EXPECT_EQ(std::string(p.name), kBlankName);

  ProfileRecord q;
  Init_Profile(&q);
  EXPECT_EQ(Compare_Profiles(&p, &q), 1);
  Init_Profile(nullptr);  // nothing happens
}

TEST_F(Profile, ComparisonTakesInputsWithinAHundredthAndIgnoresDerivedValues) {
  struct Case {
    const char* what;
    void (*change)(ProfileRecord*);
    int equal;
  } cases[] = {
      {"h 0.009 mm more", [](ProfileRecord* p) { p->h += 0.009; }, 1},
      {"h 0.011 mm more", [](ProfileRecord* p) { p->h += 0.011; }, 0},
      {"library availability", [](ProfileRecord* p) { p->library_available = !p->library_available; }, 1},
      {"derived area", [](ProfileRecord* p) { p->A += 100; }, 1},
      {"symmetric flag", [](ProfileRecord* p) { p->symmetric = 1; }, 1},
      {"type", [](ProfileRecord* p) { p->type = PROFILE_H; }, 0},
      {"name", [](ProfileRecord* p) { p->name[0] = 'H'; }, 0},
      {"source", [](ProfileRecord* p) { p->source = PROFILE_SOURCE_LIBRARY; }, 0},
      {"root radius of a rolled profile", [](ProfileRecord* p) { p->r += 1; }, 0},
      {"weld of a rolled profile", [](ProfileRecord* p) { p->a_o += 1; }, 1},
      {"bottom overhang", [](ProfileRecord* p) { p->overhang_u = 5; }, 0},
      {"hot-finished flag", [](ProfileRecord* p) { p->hot_finished = 1; }, 0},
      {"steel grade", [](ProfileRecord* p) { p->material.grade = GRADE_S355; }, 0},
      {"welded instead of rolled", [](ProfileRecord* p) { p->rolled = 0; }, 0},
  };
  for (const Case& c : cases) {
    ProfileRecord a = Rolled_I_300(), b = Rolled_I_300();
    c.change(&b);
    EXPECT_EQ(Compare_Profiles(&a, &b), c.equal) << c.what;
  }

  // Welded: the throats and the through-welded flags count, the radii not.
  ProfileRecord a = Rolled_I_300(), b;
  a.rolled = 0, a.r = 0, a.a_o = a.a_u = 4;
  struct Weld {
    void (*change)(ProfileRecord*);
    int equal;
  } welds[] = {{[](ProfileRecord* p) { p->r2 = 7; }, 1},
               {[](ProfileRecord* p) { p->a_u = 5; }, 0},
               {[](ProfileRecord* p) { p->through_welded_o = 2; }, 0}};
  for (const Weld& w : welds) {
    b = a;
    w.change(&b);
    EXPECT_EQ(Compare_Profiles(&a, &b), w.equal);
  }
  EXPECT_EQ(Compare_Profiles(&a, nullptr), 0);
  EXPECT_EQ(Compare_Profiles(nullptr, &a), 0);
}

TEST_F(Profile, ImportedProfilesCompareByTheirImportedBlock) {
  ImportedNode nodes[2] = {{1, 0.0, 0.0, 0}, {2, 100.0, 0.0, 0}};
  ImportedLine lines[1] = {{1, 1, 2, 8.0, 8.0, {1.0, 2.0, 3.0, 4.0, 5.0}}};
  ProfileRecord a = Parametric(PROFILE_DEFAULT);
  a.source = PROFILE_SOURCE_IMPORTED;
  a.imp_node_count = 2, a.imp_nodes = nodes;
  a.imp_line_count = 1, a.imp_lines = lines;
  a.imp_A = 800, a.imp_I11 = 666666.7;
  ProfileRecord b = a;
  b.type = PROFILE_I;  // the type of an imported profile is not compared
  b.h = 300;
  EXPECT_EQ(Compare_Profiles(&a, &b), 1);

  ImportedNode other_nodes[2] = {nodes[0], {2, 100.02, 0.0, 0}};
  b.imp_nodes = other_nodes;
  EXPECT_EQ(Compare_Profiles(&a, &b), 0);

  ImportedLine other_lines[1] = {lines[0]};
  other_lines[0].further[0] = 9.0;  // the first further value is not carried
  b.imp_nodes = nodes, b.imp_lines = other_lines;
  EXPECT_EQ(Compare_Profiles(&a, &b), 1);
  other_lines[0].further[4] = 5.5;
  EXPECT_EQ(Compare_Profiles(&a, &b), 0);
  b.imp_lines = lines, b.imp_ALF = 0.5;
  EXPECT_EQ(Compare_Profiles(&a, &b), 0);
}

TEST_F(Profile, CopyOwnsItsImportedArraysAndKeepsItsOwnLibraryAvailability) {
  ImportedNode nodes[2] = {{1, 0.0, 0.0, 1}, {2, 100.0, 50.0, 1}};
  ImportedLine lines[1] = {{7, 1, 2, 8.0, 6.0, {1.0, 2.0, 3.0, 4.0, 5.0}}};
  ProfileRecord s = Rolled_I_300();
  s.source = PROFILE_SOURCE_IMPORTED;
  s.imp_node_count = 2, s.imp_nodes = nodes;
  s.imp_line_count = 1, s.imp_lines = lines;
  s.imp_head2 = 3, s.imp_z_ref = 12.5;
  s.library_available = 1;  // no manager in this run: the copy says 0

  ProfileRecord d;
  Copy_Profile(&s, &d);
  ASSERT_NE(d.imp_nodes, nullptr);
  ASSERT_NE(d.imp_lines, nullptr);
  EXPECT_NE(d.imp_nodes, s.imp_nodes);
  EXPECT_NE(d.imp_lines, s.imp_lines);
  EXPECT_EQ(d.imp_nodes[1].z, 50.0);
  EXPECT_EQ(d.imp_lines[0].t_end, 6.0);
  EXPECT_EQ(d.imp_lines[0].further[0], 0.0);
  EXPECT_EQ(d.imp_lines[0].further[4], 5.0);
  EXPECT_EQ(d.A, 7393.1);
  EXPECT_EQ(d.library_available, 0);
  EXPECT_EQ(Compare_Profiles(&s, &d), 1);
  Tracked_Free(__FILE__, __LINE__, "null", d.imp_nodes);
  Tracked_Free(__FILE__, __LINE__, "null", d.imp_lines);

  // Empty arrays stay unallocated; a null source gives a fresh record.
  s.imp_node_count = s.imp_line_count = 0;
  Copy_Profile(&s, &d);
  EXPECT_EQ(d.imp_nodes, nullptr);
  EXPECT_EQ(d.imp_lines, nullptr);
  Copy_Profile(nullptr, &d);
  EXPECT_EQ(d.source, PROFILE_SOURCE_PARAMETRIC);
  EXPECT_EQ(d.h, 0.0);
  EXPECT_EQ(std::string(d.name), kBlankName);
}

TEST_F(Profile, RecordCopiedOntoItselfStaysAsItIs) {
  ProfileRecord p = Rolled_I_300();
  Copy_Profile(&p, &p);
  EXPECT_EQ(p.type, PROFILE_I);
  EXPECT_EQ(p.h, 300.0);
  EXPECT_EQ(p.A, 7393.1);
}

TEST_F(Profile, TypeNamesAreTenCodePageCharactersAndFiltersNameTheCatalogueShapes) {
  const char* names[PROFILE_TYPE_COUNT] = {
      "Default   ", "Flachstahl", "Rundstahl ", "L-Profil  ", "I-Profil  ", "H-Profil  ",
      "C-Profil  ", "DIL-Profil", "Rechteck  ", "Rohr      ", "S-Profil  ", "T-Profil  ",
      "U-Profil  ", "W-Profil  ", "Z-Profil  ", "\xABI-Profil ", "Hohlkasten", "Trapez    "};
  const char* filters[PROFILE_TYPE_COUNT] = {"ZKULTDR", "", "", "L", "D", "D", "U", "D", "R",
                                             "K",       "D", "T", "U", "D", "Z", "T", "", ""};
  for (int t = 0; t < PROFILE_TYPE_COUNT; ++t) {
    EXPECT_EQ(std::string(Profile_Type_Names[t]), names[t]) << t;
    EXPECT_EQ(std::strlen(Profile_Type_Names[t]), 10u) << t;
    EXPECT_STREQ(Profile_Manager_Filters[t], filters[t]) << t;
  }
}

TEST_F(Profile, FamiliesGatherTheIChannelHollowAndTTypes) {
  struct Case {
    int family, type, member;
  } cases[] = {{9, 8, 1}, {9, 9, 1},   {4, 16, 0}, {16, 16, 1}, {4, 5, 1},  {4, 13, 1},
               {12, 6, 1}, {11, 15, 1}, {15, 15, 0}, {4, 4, 1},  {9, 4, 0}, {3, 3, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(Is_Profile_Type_of_Family(c.family, c.type), c.member) << c.family << " " << c.type;
}

TEST_F(Profile, ThicknessesByTypeAndOfImportedLines) {
  struct Case {
    int type;
    double max, min;
  } cases[] = {
      // h 300, t_w 10, t_fo 15, t_fu 20 where the type has them
      {PROFILE_DEFAULT, 0, 0}, {PROFILE_FLAT, 10, 10}, {PROFILE_ROUND_BAR, 300, 300},
      {PROFILE_L, 15, 10},     {PROFILE_I, 20, 10},    {PROFILE_C, 15, 10},
      {PROFILE_CHS, 10, 10},   {PROFILE_BOX, 20, 10},  {PROFILE_TRAPEZ, 15, 10},
  };
  for (const Case& c : cases) {
    ProfileRecord p = Parametric(c.type);
    p.h = 300, p.t_w = 10, p.t_fo = 15, p.t_fu = 20;
    EXPECT_EQ(Get_Max_Element_Thickness(&p), c.max) << c.type;
    EXPECT_EQ(Get_Min_Element_Thickness(&p), c.min) << c.type;
  }
  ImportedLine lines[2] = {{1, 1, 2, 8.0, 12.0, {}}, {2, 2, 3, 9.0, 9.0, {}}};
  ProfileRecord p = Parametric(PROFILE_I);
  p.source = PROFILE_SOURCE_IMPORTED;
  p.imp_line_count = 2, p.imp_lines = lines;
  EXPECT_EQ(Get_Max_Element_Thickness(&p), 10.0);  // (8 + 12)/2
  EXPECT_EQ(Get_Min_Element_Thickness(&p), 0.0);
  p.imp_polygons = 1;
  EXPECT_EQ(Get_Max_Element_Thickness(&p), 0.0);
  EXPECT_EQ(Get_Max_Element_Thickness(nullptr), 0.0);
}

TEST_F(Profile, FilletsByTypeFromRadiiOrWelds) {
  struct Case {
    const char* what;
    int type, rolled;
    double b_fo, b_fu;
    int through_o;
    double top, bottom, second;
  } cases[] = {
      // rolled: r 15, r2 6; welded: a_o 5 (top 7.071), a_u 4 (bottom 5.657); t_w 10
      {"rolled I", PROFILE_I, 1, 150, 150, 0, 15, 15, 6},
      {"welded I", PROFILE_I, 0, 150, 150, 0, 5 * M_SQRT2, 4 * M_SQRT2, 0},
      {"welded I, top flange narrower than t_w + 2·a_o·√2 = 24.14", PROFILE_I, 0, 24, 150, 0, 0,
       4 * M_SQRT2, 0},
      {"welded I, top through-welded", PROFILE_I, 0, 150, 150, 2, 0, 4 * M_SQRT2, 0},
      {"welded L", PROFILE_L, 0, 150, 150, 0, 0, 0, 0},
      {"rolled U", PROFILE_U, 1, 150, 150, 0, 15, 0, 6},
      {"welded RHS", PROFILE_RHS, 0, 150, 150, 0, 0, 0, 0},
      {"rolled RHS", PROFILE_RHS, 1, 150, 150, 0, 15, 15, 6},
      {"rolled CHS", PROFILE_CHS, 1, 150, 150, 0, 0, 0, 0},
      {"rolled T", PROFILE_T, 1, 150, 150, 0, 15, 0, 6},
      {"rolled box", PROFILE_BOX, 1, 150, 150, 0, 0, 0, 6},
      {"rolled Z", PROFILE_Z, 1, 150, 150, 0, 15, 15, 6},
  };
  for (const Case& c : cases) {
    ProfileRecord p = Parametric(c.type);
    p.rolled = c.rolled, p.t_w = 10, p.b_fo = c.b_fo, p.b_fu = c.b_fu;
    p.through_welded_o = c.through_o;
    if (c.rolled)
      p.r = 15, p.r2 = 6;
    else
      p.a_o = 5, p.a_u = 4;
    double top = -1, bottom = -1, second = -1;
    EXPECT_EQ(Get_Profile_Fillets(&p, &top, &bottom, &second), 1) << c.what;
    EXPECT_NEAR(top, c.top, 1e-12) << c.what;
    EXPECT_NEAR(bottom, c.bottom, 1e-12) << c.what;
    EXPECT_NEAR(second, c.second, 1e-12) << c.what;
  }
  ProfileRecord p = Rolled_I_300();
  p.source = PROFILE_SOURCE_IMPORTED;
  double top = -1;
  Get_Profile_Fillets(&p, &top, nullptr, nullptr);
  EXPECT_EQ(top, 0.0);
  EXPECT_EQ(Get_Profile_Fillets(nullptr, &top, nullptr, nullptr), 0);
}

TEST_F(Profile, WebsOfBoxGirdersAndTrapezoidsInclineByHalfTheWidthDifference) {
  ProfileRecord box = Parametric(PROFILE_BOX);
  box.h = 120, box.t_fo = box.t_fu = 10, box.b_fo = 300, box.b_fu = 300.0005;
  EXPECT_EQ(Get_Web_Inclination(&box), 0.0);  // 0.0005 ≤ 0.001
  box.b_fu = 340;
  EXPECT_NEAR(Get_Web_Inclination(&box), 0.197396, 1e-6);  // atan(20 / (120 − 20))

  ProfileRecord trapez = Parametric(PROFILE_TRAPEZ);
  trapez.h = 100, trapez.t_fo = 10, trapez.b_fo = 100, trapez.b_fu = 200;
  EXPECT_NEAR(Get_Web_Inclination(&trapez), 0.463648, 1e-6);  // atan(50 / 100)

  ProfileRecord i = Rolled_I_300();
  i.b_fu = 200;
  EXPECT_EQ(Get_Web_Inclination(&i), 0.0);
}

TEST_F(Profile, WideFlangeNamesCarryTheirSeriesLetterBehindTheSize) {
  struct Case {
    const char* name;
    const char* normal;
  } cases[] = {
      {"HEA200", "HE200A"},       {"HEM 300", "HE 300M"},    {"HEAA200", "HE200AA"},
      {"HEB 300", "HE 300B"},     {"HE200A", "HE200A"},      {"hea200", "HE200A"},
      {"HEA200    ", "HE200A    "}, {"IPE200", "IPE200"},   {"HEA200A", "HEA200A"},
      {"HEX200", "HEX200"},       {"HE", "HE"},              {"  HEB 100", "  HE 100B"},
  };
  for (const Case& c : cases) {
    char name[40];
    std::snprintf(name, sizeof name, "%s", c.name);
    Normalize_HE_Profile_Name(name);
    EXPECT_STREQ(name, c.normal) << c.name;
  }
  Normalize_HE_Profile_Name(nullptr);
}

TEST_F(Profile, GradeCodesOfTheCrossSectionLibrary) {
  struct Case {
    const char* what;
    int kind, grade, user;
    int registered0, registered1;
    int code;
  } cases[] = {
      {"S235 of the grade table: catalogue row 5 of the EN set", 0, GRADE_S235, 0, -1, -1, 0x10005},
      {"S355 of the grade table: row 7", 0, GRADE_S355, 0, -1, -1, 0x10007},
      {"grade table row without catalogue row", 0, 30, 0, -1, -1, -1},
      {"user steel of kind 0 not yet registered", 0, GRADE_S235, 1, -1, -1, -1},
      {"user steel of kind 0 registered as 101", 0, GRADE_S235, 1, 101, -1, 0x18065},
      {"grade index 48 counts as user steel", 0, 48, 0, 101, -1, 0x18065},
      {"catalogue steel: the DIN set's row", 1, GRADE_S235, 0, -1, -1, 5},
      {"user steel of kind 1 registered as 100", 1, GRADE_S235, 1, -1, 100, 0x8064},
      {"aluminium", 2, 0, 0, 101, 100, -1},
  };
  for (const Case& c : cases) {
    MaterialRecord m;
    Init_Material_Record(&m);
    m.kind = c.kind, m.grade = c.grade, m.userDefined = c.user;
    Registered_User_Steel_Id[0] = c.registered0;
    Registered_User_Steel_Id[1] = c.registered1;
    EXPECT_EQ(Get_Section_Grade_Code(&m), c.code) << c.what;
  }
  Registered_User_Steel_Id[0] = Registered_User_Steel_Id[1] = -1;
  EXPECT_EQ(Get_Section_Grade_Code(nullptr), -1);
}

TEST_F(Profile, FlangesAreEqualisedOnlyOnParametricProfiles) {
  ProfileRecord i = Parametric(PROFILE_I);
  i.b_fo = 200, i.t_fo = 12, i.b_fu = 150, i.t_fu = 8, i.a_o = 5, i.a_u = 3;
  Equalize_Profile_Flanges(&i);
  EXPECT_EQ(i.b_fu, 200.0);
  EXPECT_EQ(i.t_fu, 12.0);
  EXPECT_EQ(i.a_u, 5.0);  // welded

  ProfileRecord l = Parametric(PROFILE_L);
  l.t_w = 10, l.t_fo = 12;
  Equalize_Profile_Flanges(&l);
  EXPECT_EQ(l.t_fo, 10.0);
  EXPECT_EQ(l.t_fu, 10.0);

  ProfileRecord library = Parametric(PROFILE_I);
  library.source = PROFILE_SOURCE_LIBRARY;
  library.b_fo = 200, library.b_fu = 150;
  Equalize_Profile_Flanges(&library);
  EXPECT_EQ(library.b_fu, 150.0);
}

TEST_F(Profile, SolidRectangleTorsionFollowsTheCoefficientTable) {
  struct Case {
    double a, b;
    double I_T, W_T;
  } cases[] = {
      // n = 2.0: 0.229·30³·60 and 0.246·30²·60
      {60, 30, 370980, 13284},
      {30, 60, 370980, 13284},
      // n = 20 > 10.001: 0.333·5³·100 and 0.333·5²·100
      {100, 5, 4162.5, 832.5},
      // n = 10: 0.313·10³·100 and 0.313·10²·100
      {100, 10, 31300, 3130},
      // n = 5 between 4 and 6: 0.290·10³·50 and 0.2905·10²·50
      {50, 10, 14500, 1452.5},
      // n = 1.2 between 1.0 and 1.25: 0.14 + 0.8·0.031 = 0.1648; 0.208 + 0.8·0.013 = 0.2184
      {12, 10, 0.1648 * 1000 * 12, 0.2184 * 100 * 12},
      {0.0009, 10, 0, 0},
      {10, 0, 0, 0},
  };
  for (const Case& c : cases) {
    double W_T = -1;
    EXPECT_NEAR(Calc_Profile_Rectangle_Torsion(c.a, c.b, &W_T), c.I_T, 1e-9 * (1 + c.I_T))
        << c.a << " x " << c.b;
    EXPECT_NEAR(W_T, c.W_T, 1e-9 * (1 + c.W_T)) << c.a << " x " << c.b;
  }
  EXPECT_NEAR(Calc_Profile_Rectangle_Torsion(60, 30, nullptr), 370980, 1e-6);
}
