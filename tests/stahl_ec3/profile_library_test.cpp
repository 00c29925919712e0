// Library profiles and the default profiles: the type a catalogue name
// fits, a profile filled from a catalogue entry (cm into mm), the unknown
// name, the default profiles with and without the section manager, the
// corner radii of rectangular hollow sections, the reload of an old
// library profile by its name, the flat bar of a plate and the published
// values of the catalogue's tapered sections.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "profile_fixture.h"
#include "stahl_ec3/ec3param_plate.h"
#include "stahl_ec3/profil_library.h"
#include "stahl_ec3/profil_values.h"
#include "zarnextr/proftable.h"

namespace {

class LibraryProfile : public ProfileEnvironment {
 protected:
  void Install_Manager() { Write_File_Bytes(exec.File("Raridav"), ""); }
  static std::string Padded(const std::string& name) { return name + std::string(39 - name.size(), ' '); }
};

}  // namespace

TEST_F(LibraryProfile, NameFitsTheTypesOfItsShape) {
  struct Case {
    const char* name;
    int type;      // asked for
    int result;
    int type_out;  // the type afterwards
  } cases[] = {
      {"HEA200", 0, 1, PROFILE_H},   {"HEA200", PROFILE_I, 1, PROFILE_I},
      {"HEA200", PROFILE_RHS, 0, PROFILE_RHS},
      {"IPE200", 0, 1, PROFILE_I},   {"U140", 0, 1, PROFILE_U},
      {"U140", PROFILE_C, 1, PROFILE_C},
      {"RR 140 x 80 x 8.0(w)", 0, 1, PROFILE_RHS},
      {"R 88.9 x 5.0(w)", 0, 1, PROFILE_CHS},
      {"R 88.9 x 5.0(w)", PROFILE_RHS, 0, PROFILE_RHS},
      {"L 100 X 10", 0, 1, PROFILE_L},  {"T100", 0, 1, PROFILE_T},
      {"T100", PROFILE_HALF_I, 1, PROFILE_HALF_I},
      {"FL 100 x 10", 0, 0, 0},      // flats have no profile type of a shape
      {"", 0, 0, 0},
  };
  for (int manager = 0; manager < 2; ++manager) {
    Reset_Section_Database_State();
    Reset_Profile_Library_State();
    if (manager) Install_Manager();
    Init_Profile_Library(nullptr);
    for (const Case& c : cases) {
      int type = c.type;
      EXPECT_EQ(Match_Profile_Type_of_Name(c.name, &type), c.result) << c.name << " " << c.type << " " << manager;
      EXPECT_EQ(type, c.type_out) << c.name << " " << c.type << " " << manager;
    }
  }
  int type = 0;
  EXPECT_EQ(Match_Profile_Type_of_Name(nullptr, &type), 0);
  EXPECT_EQ(Match_Profile_Type_of_Name("HEA200", nullptr), 0);
}

TEST_F(LibraryProfile, EntryValuesTurnFromCentimetresIntoMillimetres) {
  // An entry of our own, every value chosen so that the record's value can
  // be told from it: h 20 cm, b 10, t_w 0.56, t_f 0.85, A 28.5 cm², z_s 8 cm
  // from the bottom, y_s 5 cm, tan α = 1 (45°), I_y 1943 cm⁴, I_z 142,
  // I_η 2000, I_ζ 100, W_pl,y 220.6 cm³, W_pl,z 44.61, I_T 6.98 cm⁴,
  // I_w 12990 cm⁶, no root radius, a negative toe radius; the database
  // record's shear-centre distance 1.5 cm.
  ProfileLibraryEntry entry = {};
  entry.shape = 'D';
  float* v = entry.values;
  v[PTV_H] = 20, v[PTV_B] = 10, v[PTV_TW] = 0.5f, v[PTV_TF] = 0.75f, v[PTV_A] = 28.5f;
  v[PTV_ZS] = 8, v[PTV_YS] = 5, v[PTV_TAN_ALPHA] = 1, v[PTV_IY] = 1943, v[PTV_IZ] = 142;
  v[PTV_I_ETA] = 2000, v[PTV_I_ZETA] = 100, v[PTV_WPL_Y] = 220.5f, v[PTV_WPL_Z] = 44.5f;
  v[PTV_IT] = 7, v[PTV_IW] = 12990, v[PTV_R] = 0, v[PTV_R2] = -0.5f;
  SectionDatabaseRecord record = {};
  record.values[9] = 1.5f;
  ProfileLibraryReference ref = {};
  std::strcpy(ref.name, "TEST1");
  Pad_String(ref.name, 40);
  ref.entry = &entry;
  ref.record = &record;

  ProfileRecord p = Parametric(PROFILE_I);
  p.source = PROFILE_SOURCE_LIBRARY;
  Fill_Profile_from_Library(&ref, &p);
  EXPECT_EQ(p.source, PROFILE_SOURCE_LIBRARY);  // source and type stay
  EXPECT_EQ(p.type, PROFILE_I);
  EXPECT_EQ(p.rolled, 1);
  EXPECT_DOUBLE_EQ(p.h, 200.0);
  EXPECT_DOUBLE_EQ(p.b_fo, 100.0);
  EXPECT_DOUBLE_EQ(p.b_fu, 100.0);
  EXPECT_DOUBLE_EQ(p.t_w, 5.0);
  EXPECT_DOUBLE_EQ(p.t_fo, 7.5);
  EXPECT_DOUBLE_EQ(p.t_fu, 7.5);
  EXPECT_DOUBLE_EQ(p.r, 7.5);  // no root radius: the flange thickness
  EXPECT_DOUBLE_EQ(p.r2, 0.0);
  EXPECT_DOUBLE_EQ(p.A, 2850.0);
  EXPECT_DOUBLE_EQ(p.y_s, -50.0);
  EXPECT_DOUBLE_EQ(p.z_s, 120.0);  // 10 (20 - 8)
  EXPECT_DOUBLE_EQ(p.I_y, 1943e4);
  EXPECT_DOUBLE_EQ(p.I_z, 142e4);
  EXPECT_NEAR(p.alpha, 45.0, 1e-9);
  // I_yz = 5000 (2000 - 100) sin(-90°) = -9.5e6
  EXPECT_NEAR(p.I_yz, -9.5e6, 1e-3);
  EXPECT_DOUBLE_EQ(p.I_T, 7e4);
  EXPECT_DOUBLE_EQ(p.I_w, 12990e6);
  EXPECT_DOUBLE_EQ(p.W_pl_y, 220500.0);
  EXPECT_DOUBLE_EQ(p.W_pl_z, 44500.0);
  EXPECT_DOUBLE_EQ(p.y_M, 15.0);
  EXPECT_DOUBLE_EQ(p.z_M, 0.0);
  EXPECT_EQ(std::string(p.name), Padded("TEST1"));

  // Without the database record no shear centre; a straight principal axis
  // gives no product moment.
  ref.record = nullptr;
  v[PTV_TAN_ALPHA] = 0;
  v[PTV_R] = 1.2f;
  Fill_Profile_from_Library(&ref, &p);
  EXPECT_EQ(p.y_M, 0.0);
  EXPECT_EQ(p.alpha, 0.0);
  EXPECT_EQ(p.I_yz, 0.0);
  EXPECT_NEAR(p.r, 12.0, 1e-5);
}

TEST_F(LibraryProfile, TheDefaultBraceIsTheHotFinishedTubeOfTheCatalogue) {
  Install_Manager();
  ProfileRecord p;
  Set_Default_Brace_Profile(&p);
  EXPECT_EQ(p.source, PROFILE_SOURCE_LIBRARY);
  EXPECT_EQ(p.type, PROFILE_CHS);
  EXPECT_EQ(p.library_available, 1);
  EXPECT_EQ(std::string(p.name), "R 88.9 x 5.0(w)");  // no trailing blanks
  EXPECT_NEAR(p.h, 88.9, 1e-5);
  EXPECT_NEAR(p.t_w, 5.0, 1e-5);
  EXPECT_EQ(p.rolled, 1);
  EXPECT_EQ(p.hot_finished, 1);
  // Computed: A = π/4 (88.9² - 78.9²) = π/4 · 10 · 167.8 = 1317.90 mm²
  EXPECT_NEAR(p.A, 1317.90, 0.01);
  EXPECT_EQ(p.material.grade, 0);  // the first steel grade
  EXPECT_NEAR(p.material.fy, 235.0, 1e-9);
}

TEST_F(LibraryProfile, AngleDefaultsTakeTheNamesOfTheCatalogueInUse) {
  struct Case {
    void (*set)(ProfileRecord*);
    const char* with_manager;
    const char* without;
    double h, b, t;
  } cases[] = {
      {Set_Default_Profile_L150x100x10, "L 150 X 100 X 10", "L150X100X10", 150, 100, 10},
      {Set_Default_Profile_L120x10, "L 120 X 10", "L120X10", 120, 120, 10},
      {Set_Default_Profile_L100x10, "L 100 X 10", "L100X10", 100, 100, 10},
  };
  for (int manager = 0; manager < 2; ++manager) {
    Reset_Section_Database_State();
    Reset_Profile_Library_State();
    if (manager) Install_Manager();
    for (const Case& c : cases) {
      ProfileRecord p;
      c.set(&p);
      EXPECT_EQ(std::string(p.name), manager ? c.with_manager : c.without) << manager;
      EXPECT_EQ(p.type, PROFILE_L);
      EXPECT_NEAR(p.h, c.h, 1e-4) << c.without;
      EXPECT_NEAR(p.b_fo, c.b, 1e-4) << c.without;
      EXPECT_NEAR(p.t_w, c.t, 1e-4) << c.without;
    }
  }
}

TEST_F(LibraryProfile, OtherDefaultsAreTheirCatalogueProfiles) {
  Install_Manager();
  struct Case {
    void (*set)(ProfileRecord*);
    int type;
    const char* name;
    double h, b, t_w, t_f, r;  // published dimensions
  } cases[] = {
      {Set_Default_Profile_HE280A, PROFILE_H, "HE280A", 270, 280, 8, 13, 24},
      {Set_Default_Profile_IPE200, PROFILE_I, "IPE200", 200, 100, 5.6, 8.5, 12},
      {Set_Default_Profile_T100, PROFILE_T, "T100", 100, 100, 11, 11, 11},
  };
  for (const Case& c : cases) {
    ProfileRecord p;
    c.set(&p);
    EXPECT_EQ(p.type, c.type) << c.name;
    EXPECT_EQ(std::string(p.name), c.name);
    EXPECT_NEAR(p.h, c.h, 1e-4) << c.name;
    EXPECT_NEAR(p.b_fo, c.b, 1e-4) << c.name;
    EXPECT_NEAR(p.t_w, c.t_w, 1e-4) << c.name;
    EXPECT_NEAR(p.t_fo, c.t_f, 1e-4) << c.name;
    EXPECT_NEAR(p.r, c.r, 1e-4) << c.name;
  }
  // IPE 200: A = (200 - 17)·5.6 + 2·100·8.5 + 4 (1 - π/4) 12² = 1024.8 + 1700 + 123.61 = 2848.4 mm²
  ProfileRecord ipe;
  Set_Default_Profile_IPE200(&ipe);
  EXPECT_NEAR(ipe.A, 2848.4, 0.05);

  ProfileRecord flat;
  Set_Default_Flat_Bar(&flat);
  EXPECT_EQ(flat.source, PROFILE_SOURCE_PARAMETRIC);
  EXPECT_EQ(flat.type, PROFILE_FLAT);
  EXPECT_EQ(flat.A, 1000.0);  // 100 × 10
}

TEST_F(LibraryProfile, AnUnknownNameGivesAZeroedProfileNamedQuestionMarks) {
  for (int manager = 0; manager < 2; ++manager) {
    Reset_Section_Database_State();
    Reset_Profile_Library_State();
    if (manager) Install_Manager();
    ProfileLibraryReference ref;
    Init_Profile_Library(&ref);
    Set_Profile_Library_Reference(&ref, "  XY 999  ");
    EXPECT_EQ(ref.entry, nullptr);
    EXPECT_EQ(std::string(ref.name), std::string(39, ' '));  // not taken
    ProfileRecord p = Rolled_I_300();
    p.source = PROFILE_SOURCE_LIBRARY;
    p.I_T = p.W_pl_y = p.y_M = 5;
    Fill_Profile_from_Library(&ref, &p);
    EXPECT_EQ(std::string(p.name), Padded("???"));
    EXPECT_EQ(p.rolled, 0);
    for (double v : {p.h, p.t_w, p.b_fo, p.t_fo, p.b_fu, p.t_fu, p.r, p.r2, p.A, p.y_s, p.z_s, p.I_y, p.I_z,
                     p.I_T, p.W_pl_y, p.y_M})
      EXPECT_EQ(v, 0.0) << manager;
  }
}

TEST_F(LibraryProfile, ReferenceTakesTheTrimmedNameOfAnEntryFound) {
  Install_Manager();
  ProfileLibraryReference ref;
  Init_Profile_Library(&ref);
  Set_Profile_Library_Reference(&ref, "  IPE200 ");
  ASSERT_NE(ref.entry, nullptr);
  EXPECT_NE(ref.record, nullptr);
  EXPECT_EQ(std::string(ref.name), Padded("IPE200"));
  // A later name that no catalogue knows keeps the name of the last one.
  Set_Profile_Library_Reference(&ref, "NOPE");
  EXPECT_EQ(ref.entry, nullptr);
  EXPECT_EQ(std::string(ref.name), Padded("IPE200"));
  Set_Profile_Library_Reference(nullptr, "IPE200");  // nothing happens
  Fill_Profile_from_Library(&ref, nullptr);
}

TEST_F(LibraryProfile, RectangularHollowSectionsTakeTheOuterCornerAsRAndTheInnerAsR2) {
  struct Case {
    const char* name;
    int manager;   // the database, or the table without the manager
    double r, r2;  // hot-finished: 1.5 t and t; cold-formed t = 8: 2.5 t and 1.5 t
    int hot;
  } cases[] = {{"RR 140 x 80 x 8.0(w)", 1, 12, 8, 1},
               {"RR 140 x 80 x 8.0(k)", 1, 20, 12, 0},
               {"RR140X80X8.0", 0, 12, 8, 1}};
  for (const Case& c : cases) {
    Reset_Section_Database_State();
    Reset_Profile_Library_State();
    std::remove(exec.File("Raridav").c_str());
    if (c.manager) Install_Manager();
    ProfileRecord p = Parametric(PROFILE_RHS);
    p.source = PROFILE_SOURCE_LIBRARY;
    ProfileLibraryReference ref;
    Init_Profile_Library(&ref);
    Set_Profile_Library_Reference(&ref, c.name);
    Fill_Profile_from_Library(&ref, &p);
    EXPECT_NEAR(p.r, c.r, 1e-4) << c.name;
    EXPECT_NEAR(p.r2, c.r2, 1e-4) << c.name;
    ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, ""), 0);
    EXPECT_EQ(p.hot_finished, c.hot);
    // The clear width is b - 3t (EN 1993-1-1 Table 5.2), the flat width 80 -
    // 2·8 - 2 r2 with r2 at least t/2 being less: 80 - 24 = 56.
    EXPECT_NEAR(p.c_f, 80 - 24, 1e-3) << c.name;
    // The area deducts the outer corners and adds back the inner ones:
    // 2 (8·80 + 124·8) + 4 (1 - π/4)(r2² - r²).
    EXPECT_NEAR(p.A, 2 * (8 * 80 + 124 * 8) + 4 * (1 - M_PI / 4) * (c.r2 * c.r2 - c.r * c.r), 0.01) << c.name;
  }
}

TEST_F(LibraryProfile, ReloadByNameRebuildsTheProfileAndKeepsItsMaterial) {
  Install_Manager();
  ProfileRecord p = Parametric(PROFILE_FLAT, GRADE_S355);
  std::strcpy(p.name, "HEA200");
  EXPECT_EQ(Reload_Library_Profile(&p, p.name), 0);
  EXPECT_EQ(p.source, PROFILE_SOURCE_LIBRARY);
  EXPECT_EQ(p.type, PROFILE_H);
  EXPECT_NEAR(p.h, 190, 1e-4);
  EXPECT_EQ(p.material.grade, GRADE_S355);
  EXPECT_EQ(std::string(p.name), Padded("HE200A"));  // the wide-flange name normalised

  // A name no catalogue knows: 1, the stored material stays.
  ProfileRecord q = Parametric(PROFILE_I, GRADE_S355);
  EXPECT_EQ(Reload_Library_Profile(&q, "XY 999"), 1);
  EXPECT_EQ(q.material.grade, GRADE_S355);
  EXPECT_EQ(Reload_Library_Profile(nullptr, "HEA200"), 1);
}

TEST_F(LibraryProfile, ChannelReloadedFromTheTableTakesTheLargerRadiusAsRoot) {
  // A table of our own with one C-profile whose radii stand the other way
  // round: r 0.5 cm, r2 0.8 cm.
  TempDir data;
  // A record: 16 name bytes, 35 floats, the type field ending in the shape.
  std::string record = "C100" + std::string(12, ' ') + std::string(4 * 35, '\0') + "   U";
  const struct {
    int k;
    float v;
  } values[] = {{PTV_H, 10}, {PTV_B, 5}, {PTV_TW, 0.6f}, {PTV_TF, 0.85f}, {PTV_R, 0.5f}, {PTV_R2, 0.8f}};
  for (const auto& value : values)
    Put_Catalogue_Float(reinterpret_cast<unsigned char*>(&record[16 + 4 * value.k]), value.v);
  ASSERT_EQ(record.size(), 160u);
  Write_File_Bytes(data.File("PROFIL"), record);
  ScopedEnv data_env("DATA", data.path().c_str());
  ProfileRecord p = Parametric(PROFILE_FLAT);
  EXPECT_EQ(Reload_Library_Profile(&p, "C100"), 0);
  EXPECT_EQ(p.type, PROFILE_C);
  EXPECT_NEAR(p.r, 8.0, 1e-5);
  EXPECT_NEAR(p.r2, 5.0, 1e-5);
}

TEST_F(LibraryProfile, FlatBarOfAPlateTakesItsWidthThicknessAndMaterial) {
  PlateRecord plate;
  Init_Plate_Record(&plate);
  plate.b = 120, plate.t = 15;
  plate.material = Steel(GRADE_S355);
  ProfileRecord p;
  Set_Flat_Profile_from_Plate(&plate, &p);
  EXPECT_EQ(p.source, PROFILE_SOURCE_PARAMETRIC);
  EXPECT_EQ(p.type, PROFILE_FLAT);
  EXPECT_EQ(p.h, 120.0);
  EXPECT_EQ(p.t_w, 15.0);
  EXPECT_EQ(p.A, 1800.0);  // 120 × 15
  EXPECT_EQ(p.material.grade, GRADE_S355);
  EXPECT_NEAR(p.material.fy, 355.0, 1e-9);
}

TEST_F(LibraryProfile, CatalogueDimensionsAreTheMillimetresPublished) {
  // The catalogue keeps 8.89 cm in single precision (88.9000034 mm); the
  // profile takes the published 88.9 mm, so nothing derived carries the tail.
  Install_Manager();
  ProfileRecord p;
  Set_Default_Brace_Profile(&p);
  EXPECT_EQ(p.h, 88.9);
  EXPECT_EQ(p.t_w, 5.0);
  ASSERT_EQ(Reload_Library_Profile(&p, "R 168.3 x 10.0(w)"), 0);
  EXPECT_EQ(p.h, 168.3);
  EXPECT_EQ(p.t_w, 10.0);
}

// Channels and T-sections of the catalogue have tapered faces (UPN flanges
// 8 %, T flanges and web 2 %); once computed they keep the published
// values, not those of parallel plates (the UPN 200's I_z would be 167 cm⁴,
// 13 % high).  Published tables, within their rounding of 0.5 %:
//   UPN 200 (h 200, b 75, s 8.5, t 11.5, r1 11.5, r2 6): A 32.2 cm²,
//     I_y 1910, I_z 148 cm⁴, e_y 2.01 cm, W_y = I_y/(h/2) 191, W_z =
//     I_z/(b - e_y) 27.0 cm³, W_pl,y 228 cm³
//   UPN 160 (h 160, b 65, s 7.5, t 10.5, r1 10.5, r2 5.5): A 24.0 cm²,
//     I_y 925, I_z 85.3 cm⁴, e_y 1.84 cm
//   T 100 (h = b 100, s = t 11, r1 11, r2 5.5, r3 3): A 20.9 cm², I_y 179,
//     I_z 88.3 cm⁴, e 2.74 cm from the flange's top
// The shear area follows the kept area (EN 1993-1-1 6.2.6(3)(c)):
//   UPN 200: A_vz = A - 2 b t + (s + r1) t = 32.2 - 17.25 + 2.30 = 17.25 cm².
TEST_F(LibraryProfile, TaperedCatalogueSectionsKeepTheirPublishedValues) {
  const struct Case {
    const char* with_manager;
    const char* without;
    int type;
    double A, I_y, I_z, centroid;  // cm², cm⁴, cm⁴, cm from the web back or the top
  } cases[] = {
      {"UPN200", "U200", PROFILE_U, 32.2, 1910, 148, 2.01},
      {"UPN160", "U160", PROFILE_U, 24.0, 925, 85.3, 1.84},
      {"T 100", "T100", PROFILE_T, 20.9, 179, 88.3, 2.74},
  };
  const auto expect_published = [](double value, double published, const char* what) {
    EXPECT_NEAR(value, published, 0.005 * published) << what;
  };
  for (int manager = 0; manager < 2; ++manager) {
    Reset_Section_Database_State();
    Reset_Profile_Library_State();
    if (manager) Install_Manager();
    for (const Case& c : cases) {
      SCOPED_TRACE(manager ? c.with_manager : c.without);
      ProfileRecord p;
      Init_Profile(&p);
      ASSERT_EQ(Reload_Library_Profile(&p, manager ? c.with_manager : c.without), 0);
      ASSERT_EQ(p.type, c.type);
      ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, nullptr), 0);  // once more: the same
      expect_published(p.A / 100, c.A, "A");
      expect_published(p.I_y / 1e4, c.I_y, "I_y");
      expect_published(p.I_z / 1e4, c.I_z, "I_z");
      expect_published(c.type == PROFILE_T ? p.z_s / 10 : -p.y_s / 10, c.centroid, "centroid");
    }
    ProfileRecord upn;
    Init_Profile(&upn);
    ASSERT_EQ(Reload_Library_Profile(&upn, manager ? "UPN200" : "U200"), 0);
    expect_published(upn.I_y / 1e3 / (upn.h / 2), 191, "W_y");
    expect_published(upn.I_z / 1e3 / (upn.b_fo + upn.y_s), 27.0, "W_z");
    expect_published(upn.A_vz / 100, 17.25, "A_vz");
    EXPECT_NEAR(upn.A_vy, upn.A - upn.A_vz, 1e-9);
    Set_Plastic_Moduli_Switch(1);
    EXPECT_EQ(Calc_Profile_Section_Values(&upn, nullptr, 0, nullptr), 0);
    Set_Plastic_Moduli_Switch(0);
    expect_published(upn.W_pl_y / 1e3, 228, "W_pl,y");
  }
}
