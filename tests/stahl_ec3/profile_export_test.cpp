// The section descriptor of a profile and its thin-walled export: standard
// shapes by their dimensions, every other parametric profile through the
// transfer file into a kept file with its principal values, a tube's rounded
// corners as lines of their area and stiffness, the sections
// that get no descriptor, the registration of user steels, the export
// tables and the stresses of a profile.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "profile_files_fixture.h"
#include "stahl_ec3/profil_values.h"
#include "zarnextr/secdesc.h"

namespace {

class ProfileExport : public ProfileFiles {
 protected:
  static ProfileRecord Rhs_140_80() {
    ProfileRecord p = Parametric(PROFILE_RHS);
    p.rolled = 1, p.hot_finished = 1;
    p.h = 140, p.b_fo = 80, p.t_w = p.t_fo = 8, p.r = 12, p.r2 = 8;
    return p;
  }
  static ProfileRecord Welded_I(double b_fu, double t_fu) {
    ProfileRecord p = Parametric(PROFILE_I);
    p.h = 300, p.b_fo = 150, p.t_w = 10, p.t_fo = 15, p.b_fu = b_fu, p.t_fu = t_fu;
    p.a_o = p.a_u = 4;
    return p;
  }
};

// The head of the transfer object "DWQB_QImport", number 14.
const std::string kObjectHead = "\nOBJECT\n1 13 14\n\xAE" "DWQB_QImport            \xAF\n\n";

}  // namespace

// RHS 140 × 80 × 8 welded from plates, in cm: the wall centre lines at
// ±(80 − 8)/2 = ±36 mm and 4 mm, 136 mm deep; 0.8 thick, no radii.  The
// principal second moments are the closed forms I_y = (80·140³ −
// 64·124³)/12 = (219 520 000 − 122 023 936)/12 = 8 124 672 and I_z =
// (140·80³ − 124·64³)/12 = (71 680 000 − 32 505 856)/12 = 3 264 512 mm⁴ in
// cm⁴.
TEST_F(ProfileExport, RectangularTubeIsExportedAndKeptWithItsPrincipalValues) {
  ProfileRecord p = Rhs_140_80();
  p.rolled = 0, p.r = p.r2 = 0;
  ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, nullptr), 0);
  Write_File_Bytes(Keep_File(), "an older export\n");
  const SectionDescriptor* d = Build_DWQB_Section_of_Profile(&p, 0, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->type, SECTION_TYPE_IMPORTED);
  EXPECT_EQ(d->code2, 100);
  EXPECT_EQ(d->material, 0x10000 + Map_Material_Grade_to_Catalogue_Index(GRADE_S235))
      << "the grade's catalogue row in the EN value set";
  ASSERT_NE(d->imported, nullptr);
  EXPECT_EQ(d->imported->refs, 1);
  EXPECT_EQ(Count_Imported_Sections(), 1);
  EXPECT_EQ(DWQB_Model.flat.line_count, 4) << "the section was computed";

  const std::string transfer = kObjectHead +
                               "NODES 4\n1 3.6 0.4\n2 -3.6 0.4\n3 3.6 13.6\n4 -3.6 13.6\n\n"
                               "LINES 4\n1 1 2 0.8\n2 3 4 0.8\n3 1 3 0.8\n4 2 4 0.8\n\n"
                               "NEWLINES\n"
                               "1 1 2 0 0 0.8 0.8 0 0 0 0 0 0 1 0 0 0\n"
                               "2 3 4 0 0 0.8 0.8 0 0 0 0 0 0 1 0 0 0\n"
                               "3 1 3 0 0 0.8 0.8 0 0 0 0 0 0 1 0 0 0\n"
                               "4 2 4 0 0 0.8 0.8 0 0 0 0 0 0 1 0 0 0\n"
                               " -1\n";
  EXPECT_EQ(std::string(d->imported->content), transfer);
  EXPECT_EQ(Read_File_Bytes(Keep_File()),
            transfer +
                "\nVALUES\n.EY_ 0.000000\n.EZ_ 0.000000\n.I11 812.467200\n.I22 326.451200\n"
                ".ALF 0.000000\n\n");
  EXPECT_FALSE(std::filesystem::exists(Transfer_File())) << "renamed onto the keep-file";

  // The next export replaces the section and the keep-file.
  ProfileRecord flat = Parametric(PROFILE_FLAT);
  flat.h = 100, flat.t_w = 10;
  ASSERT_EQ(Calc_Profile_Section_Values(&flat, nullptr, 0, nullptr), 0);
  d = Build_DWQB_Section_of_Profile(&flat, 0, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Count_Imported_Sections(), 1) << "the tube's section is no longer held";
  // Flat 100 × 10: I_y = 10·100³/12 = 833 333.3 mm⁴ = 83.333333 cm⁴,
  // I_z = 100·10³/12 = 8333.3 mm⁴ = 0.833333 cm⁴.
  EXPECT_EQ(Read_File_Bytes(Keep_File()),
            kObjectHead + "NODES 2\n1 0 0\n2 0 10\n\nLINES 1\n1 1 2 1\n\nNEWLINES\n"
                          "1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"
                          "\nVALUES\n.EY_ 0.000000\n.EZ_ 0.000000\n.I11 83.333333\n"
                          ".I22 0.833333\n.ALF 0.000000\n\n");
}

// The section import takes no corner radii: a tube with rounded corners
// goes with each corner as four straight lines (none with radii), whose
// section the library integrates to the area and second moments of the
// rounded one, never above them and within 0.05 %.  A spandrel of radius r
// (the corner of a square less its rounding) has the area (1 − π/4) r², the
// first moment (5/6 − π/4) r³ and the second moment (1 − 5π/16) r⁴ about its
// face, so that its second moment about an axis at D from its face is
// S(r, D) = (1 − π/4) r² D² − 2 D (5/6 − π/4) r³ + (1 − 5π/16) r⁴; the tube
// is the sharp box less four outer spandrels and with four inner ones.
//   RHS 140 × 80 × 8 hot-finished, r_o 12, r_i 8 (EN 10210-2):
//   A = 2·8·(80 + 140 − 16) − (4 − π)(12² − 8²) = 3264 − 68.6726 = 3195.327 mm²
//   S(12, 70) = 30.902664·4900 − 140·82.831974 + 378.4796 = 140 205.06,
//   S(8, 62) = 13.734518·3844 − 124·24.542807 + 74.7614 = 49 826.94:
//   I_y = (80·140³ − 64·124³)/12 − 4·140 205.06 + 4·49 826.94 = 8 124 672 −
//   560 820.24 + 199 307.76 = 7 763 159.5 mm⁴
//   S(12, 40) = 30.902664·1600 − 80·82.831974 + 378.4796 = 43 196.18,
//   S(8, 32) = 13.734518·1024 − 64·24.542807 + 74.7614 = 12 568.17:
//   I_z = 3 264 512 − 4·43 196.18 + 4·12 568.17 = 3 141 999.9 mm⁴
//   (the echo's I_y = 7 763 662.0 leaves the spandrels' own moments out)
//   200 × 100 × 8 with its short sides rounded whole, r_o 50, r_i 42 (the
//   flanges keep short lines where the faces about the roundings meet);
//   A = 2·8·284 − (4 − π)(2500 − 1764) = 4544 − 631.788 = 3912.212 mm²,
//   I_y = 23 060 138.7 − 4·S(50, 100) + 4·S(42, 92) = 23 060 138.7 −
//   4·4 280 743.52 + 4·2 607 446.02 = 16 366 948.7 mm⁴ (as two half rings
//   and two walls 8 × 100: 2·(1 232 409 + 1156.11·(79.3586² − 29.3586²)) +
//   2·8·100³/12 = 16 367 077, the centroid 29.3586 rounded), I_z = 7 578 538.7
//   − 4·S(50, 50) + 4·S(42, 42) = 7 578 538.7 − 4·856 148.70 + 4·426 251.92 =
//   5 858 951.5 mm⁴ (a whole ring π/4·(50⁴ − 42⁴) = 2 464 818.6 and the walls
//   2·100·(50³ − 42³)/3 = 3 394 133.3: 5 858 951.9)
TEST_F(ProfileExport, ATubeWithRoundedCornersIsExportedWithItsCornersAsLinesOfTheirValues) {
  ProfileRecord stadium = Rhs_140_80();
  stadium.h = 200, stadium.b_fo = 100, stadium.r = 50, stadium.r2 = 42;
  const struct Case {
    const char* what;
    ProfileRecord p;
    int lines;
    double A, I_y, I_z;
  } cases[] = {{"140 x 80 x 8", Rhs_140_80(), 20, 3195.327, 7763159.5, 3141999.9},
               {"short sides round", stadium, 20, 3912.212, 16366948.7, 5858951.5}};
  for (const Case& c : cases) {
    ProfileRecord p = c.p;
    ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, nullptr), 0) << c.what;
    const SectionDescriptor* d = Build_DWQB_Section_of_Profile(&p, 0, 0);
    ASSERT_NE(d, nullptr) << c.what;
    ASSERT_NE(d->imported, nullptr) << c.what;
    EXPECT_EQ(DWQB_Model.flat.line_count, c.lines) << c.what;
    const std::string content = d->imported->content;
    const size_t rows = content.find("NEWLINES\n");
    ASSERT_NE(rows, std::string::npos) << c.what;
    std::istringstream in(content.substr(rows + 9));
    int lines = 0;
    for (std::string row; std::getline(in, row) && row != " -1"; ++lines) {
      double v[16];
      std::istringstream fields(row);
      for (double& x : v) fields >> x;
      ASSERT_TRUE(fields) << row;
      EXPECT_GT(v[5], 0.0) << row;
      EXPECT_EQ(v[5], v[6]) << row;
      for (int k = 9; k <= 12; ++k) EXPECT_EQ(v[k], 0.0) << "no radius: " << row;
    }
    EXPECT_EQ(lines, c.lines) << c.what;
    const double* r = DWQB_Model.results.value;  // cm
    const struct {
      const char* what;
      double model, exact;
    } values[] = {{"A", r[DWQB_R_A] * 100, c.A}, {"I_y", r[DWQB_R_IY] * 1e4, c.I_y}, {"I_z", r[DWQB_R_IZ] * 1e4, c.I_z}};
    for (const auto& v : values) {
      EXPECT_LE(v.model, v.exact * (1 + 1e-7)) << c.what << " " << v.what;
      EXPECT_GE(v.model, v.exact * (1 - 5e-4)) << c.what << " " << v.what;
    }
  }
}

// A welded L 100 × 50 × 10 has α = 14.342°: the principal values
// (I_y + I_z)/2 ± √(((I_y − I_z)/2)² + I_yz²) with I_y = 1 415 238.10,
// I_z = 240 238.10, I_yz = −321 428.57 mm⁴: 827 738.10 ± 669 680.95 →
// 149.741905 and 15.805714 cm⁴, at φ = atan(642 857.14/1 175 000)/2 =
// 0.250312 rad.
TEST_F(ProfileExport, AnUnsymmetricProfileIsKeptWithItsPrincipalAxes) {
  ProfileRecord p = Parametric(PROFILE_L);
  p.h = 100, p.b_fo = 50, p.t_w = p.t_fo = 10;
  ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, nullptr), 0);
  ASSERT_EQ(Export_Profile_as_DWQB_QImport(nullptr, 0x10000, 100, &p), 0);
  const std::string kept = Read_File_Bytes(Keep_File());
  const size_t values = kept.find("\nVALUES\n");
  ASSERT_NE(values, std::string::npos);
  EXPECT_EQ(kept.substr(values), "\nVALUES\n.EY_ 0.000000\n.EZ_ 0.000000\n.I11 149.741905\n"
                                 ".I22 15.805714\n.ALF 0.250312\n\n");
  EXPECT_EQ(Count_Imported_Sections(), 0) << "without a descriptor nothing holds the section";
}

// The keep-file was the transfer file renamed and then written in place to
// add the principal values: a write that failed there (a disk full) left
// it cut inside its values.  It is written whole under a temporary name
// and put in place only when complete: a disk that holds the transfer text
// but not its values leaves no keep-file, and no temporary either.  The L
// profile of the test above; the section is made all the same.
TEST_F(ProfileExport, AKeepFileThatCannotBeWrittenWholeIsNotLeftCut) {
  ProfileRecord p = Parametric(PROFILE_L);
  p.h = 100, p.b_fo = 50, p.t_w = p.t_fo = 10;
  ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, nullptr), 0);
  ASSERT_EQ(Export_Profile_as_DWQB_QImport(nullptr, 0x10000, 100, &p), 0);
  const size_t text = Read_File_Bytes(Keep_File()).find("\nVALUES\n");  // the transfer text's size
  ASSERT_NE(text, std::string::npos);
  int exported = -1;
  {
    FileSizeLimit limit(text + 20);
    exported = Export_Profile_as_DWQB_QImport(nullptr, 0x10000, 100, &p);
  }
  EXPECT_EQ(exported, 0);
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{}) << "no keep-file cut short, no temporary, no transfer file";
}

TEST_F(ProfileExport, StandardShapesAreDescribedByTheirDimensionsAndTheRestExported) {
  struct Case {
    const char* what;
    ProfileRecord p;
    int force, type;
    double h, b, t_w, t_f;  // cm, of the shapes described by dimensions
    int nodes, lines;       // of the exported ones
  };
  ProfileRecord angle = Parametric(PROFILE_L);
  angle.h = 100, angle.b_fo = 80, angle.t_w = 10, angle.t_fo = 8;
  ProfileRecord channel = Parametric(PROFILE_U);
  channel.rolled = 1, channel.h = 200, channel.b_fo = 75, channel.t_w = 8.5, channel.t_fo = 11.5,
  channel.r = 11.5;
  ProfileRecord tee = Parametric(PROFILE_T);
  tee.h = 100, tee.b_fo = 100, tee.t_w = 11, tee.t_fo = 11;
  ProfileRecord zed = Parametric(PROFILE_Z);
  zed.h = 200, zed.b_fo = 80, zed.t_w = 8, zed.t_fo = 10;
  ProfileRecord tube = Tube_88_9();
  ProfileRecord box = Parametric(PROFILE_BOX);
  box.h = 400, box.b_fo = box.b_fu = 300, box.t_w = 10, box.t_fo = box.t_fu = 20;
  const Case cases[] = {
      {"I with equal flanges", Welded_I(150, 15), 0, SECTION_TYPE_I, 30, 15, 1, 1.5, 0, 0},
      {"L", angle, 0, SECTION_TYPE_ANGLE, 10, 8, 1, 0.8, 0, 0},
      {"U", channel, 0, SECTION_TYPE_CHANNEL, 20, 7.5, 0.85, 1.15, 0, 0},
      {"T", tee, 0, SECTION_TYPE_T, 10, 10, 1.1, 1.1, 0, 0},
      {"Z with the width of one flange", zed, 0, SECTION_TYPE_Z, 20, 4.4, 0.8, 1.0, 0, 0},
      {"I forced through the export", Welded_I(150, 15), 1, SECTION_TYPE_IMPORTED, 0, 0, 0, 0, 6, 5},
      {"L forced by the second switch", angle, 2, SECTION_TYPE_IMPORTED, 0, 0, 0, 0, 3, 2},
      {"CHS as a ring of 32 lines", tube, 0, SECTION_TYPE_IMPORTED, 0, 0, 0, 0, 32, 32},
      {"box girder", box, 0, SECTION_TYPE_IMPORTED, 0, 0, 0, 0, 4, 4},
  };
  for (Case c : cases) {
    ASSERT_EQ(Calc_Profile_Section_Values(&c.p, nullptr, 0, nullptr), 0) << c.what;
    const SectionDescriptor* d = Build_DWQB_Section_of_Profile(&c.p, c.force == 1, c.force == 2);
    ASSERT_NE(d, nullptr) << c.what;
    EXPECT_EQ(d->type, c.type) << c.what;
    if (c.type == SECTION_TYPE_IMPORTED) {
      const std::string kept = Read_File_Bytes(Keep_File());
      EXPECT_NE(kept.find("\nNODES " + std::to_string(c.nodes) + "\n"), std::string::npos) << c.what;
      EXPECT_NE(kept.find("\nLINES " + std::to_string(c.lines) + "\n"), std::string::npos) << c.what;
      EXPECT_EQ(DWQB_Model.flat.line_count, c.lines) << c.what;
      continue;
    }
    SectionDimensionSet s;
    ASSERT_EQ(Get_Descriptor_Dimension_Sets(d, &s, nullptr), 1);
    EXPECT_NEAR(s.value[SDS_H], c.h, 1e-12) << c.what;
    EXPECT_NEAR(s.value[SDS_B], c.b, 1e-12) << c.what;
    EXPECT_NEAR(s.value[SDS_TW], c.t_w, 1e-12) << c.what;
    EXPECT_NEAR(s.value[SDS_TF], c.t_f, 1e-12) << c.what;
    EXPECT_EQ(d->tapered, 0);
  }
  // Unequal flanges: the I with its own top and bottom flange.
  ProfileRecord unequal = Welded_I(200, 20);
  ASSERT_EQ(Calc_Profile_Section_Values(&unequal, nullptr, 0, nullptr), 0);
  const SectionDescriptor* d = Build_DWQB_Section_of_Profile(&unequal, 0, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->type, SECTION_TYPE_UNEQUAL_I);
  SectionDimensionSet s;
  ASSERT_EQ(Get_Descriptor_Dimension_Sets(d, &s, nullptr), 1);
  EXPECT_NEAR(s.value[SDS_BO], 15.0, 1e-12);
  EXPECT_NEAR(s.value[SDS_BU], 20.0, 1e-12);
  EXPECT_NEAR(s.value[SDS_TO], 1.5, 1e-12);
  EXPECT_NEAR(s.value[SDS_TU], 2.0, 1e-12);
}

TEST_F(ProfileExport, TrapezoidsPolygonsAndProfilesWithoutTypeGetNoDescriptor) {
  ProfileRecord trap = Parametric(PROFILE_TRAPEZ);
  trap.h = 200, trap.b_fo = 100, trap.b_fu = 200, trap.t_w = 8, trap.t_fo = 10;
  ASSERT_EQ(Calc_Profile_Section_Values(&trap, nullptr, 0, nullptr), 0);
  EXPECT_EQ(Build_DWQB_Section_of_Profile(&trap, 0, 0), nullptr);
  EXPECT_EQ(Export_Profile_as_DWQB_QImport(nullptr, 0, 100, &trap), 1);
  EXPECT_EQ(Count_Imported_Sections(), 0);

  ProfileRecord none = Parametric(PROFILE_DEFAULT);
  EXPECT_EQ(Build_DWQB_Section_of_Profile(&none, 0, 0), nullptr);

  ProfileRecord polygons = Parametric(PROFILE_FLAT);
  polygons.source = PROFILE_SOURCE_IMPORTED;
  polygons.imp_polygons = 1;
  EXPECT_EQ(Build_DWQB_Section_of_Profile(&polygons, 0, 0), nullptr);
  polygons.imp_polygons = 0;  // lines, but no section behind them
  EXPECT_EQ(Build_DWQB_Section_of_Profile(&polygons, 0, 0), nullptr);
  EXPECT_EQ(Export_Profile_as_DWQB_QImport(nullptr, 0, 100, &polygons), 1) << "not parametric";
  EXPECT_EQ(Build_DWQB_Section_of_Profile(nullptr, 0, 0), nullptr);
}

// A user-defined steel is registered as user grade 101 (kind 0, code
// 0x18065) or 100 (kind 1, code 0x8064) with the material's current values.
TEST_F(ProfileExport, UserSteelsAreRegisteredWithTheMaterialsValues) {
  ProfileRecord p = Parametric(PROFILE_FLAT);
  p.h = 100, p.t_w = 10;
  ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, nullptr), 0);
  MaterialRecord& m = p.material;
  m.userDefined = 1, m.kind = MATERIAL_KIND_GRADE_TABLE;
  m.fy = 300, m.fu = 440, m.E = 205000, m.G = 79000, m.nu = 0.3, m.alphaT = 1.2, m.betaW = 0.85;
  const SectionDescriptor* d = Build_DWQB_Section_of_Profile(&p, 0, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Registered_User_Steel_Id[0], 101);
  EXPECT_EQ(d->material, 0x18065);
  const SteelGradeRecord* g = Get_Steel_Grade_Record(0x18065);
  EXPECT_STREQ(g->name, "frei");
  EXPECT_EQ(g->fy1, 300.0);
  EXPECT_EQ(g->fy2, 300.0);
  EXPECT_EQ(g->tlim, 40.0);
  EXPECT_EQ(g->tmax, 80.0);
  EXPECT_EQ(g->fu, 440.0);
  EXPECT_EQ(g->E, 205000.0);
  EXPECT_EQ(g->G, 79000.0);
  EXPECT_EQ(g->nu, 0.3);
  EXPECT_NEAR(g->alphaT, 1.2e-5, 1e-20);
  EXPECT_EQ(g->betaW, 0.85);

  // Used again with another strength: the same grade takes it.
  m.fy = 320;
  ASSERT_NE(Build_DWQB_Section_of_Profile(&p, 0, 0), nullptr);
  EXPECT_EQ(Get_User_Steel_Grade_Count(), 1);
  EXPECT_EQ(Get_Steel_Grade_Record(0x18065)->fy1, 320.0);

  m.kind = MATERIAL_KIND_CATALOGUE;
  d = Build_DWQB_Section_of_Profile(&p, 0, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Registered_User_Steel_Id[1], 100);
  EXPECT_EQ(d->material, 0x8064);
  EXPECT_EQ(Get_Steel_Grade_Record(0x8064)->fy1, 320.0);
  EXPECT_EQ(Get_User_Steel_Grade_Count(), 2);
}

TEST_F(ProfileExport, ExportTablesHoldAHundredLinesInCentimetres) {
  const ProfileRecord tube = Tube_88_9();
  ASSERT_EQ(Export_Profile_as_DWQB_QImport(nullptr, 0, 100, &tube), 0);
  const DWQBLineParams mm = {10, 12, 0, 0, 0, 1, 2, 3, 4};
  XPRTLineRecord l;
  struct Case {
    int id, index;
  } cases[] = {{0, 0}, {1, 0}, {100, 99}};
  for (const Case& c : cases) {
    Set_Export_Line(c.id, 7, 8, &mm);
    ASSERT_EQ(Get_Export_Line(c.index, &l, nullptr), 1);
    EXPECT_EQ(l.id, c.index + 1);
    EXPECT_EQ(l.start, 7);
    EXPECT_DOUBLE_EQ(l.p[1], 1.2);
    EXPECT_DOUBLE_EQ(l.p[8], 0.4);
  }
  Set_Export_Line(101, 7, 8, &mm);  // beyond the table: nothing
  EXPECT_EQ(Get_Export_Line(100, &l, nullptr), 0);
  Set_Export_Line(100, 7, 8, nullptr);
  ASSERT_EQ(Get_Export_Line(99, &l, nullptr), 1);
  EXPECT_EQ(l.id, 0);
  XPRTNodeRecord n;
  ASSERT_EQ(Get_Export_Node(31, &n, nullptr), 1);
  EXPECT_EQ(n.id, 32) << "the tube's last ring node";
  EXPECT_EQ(Get_Export_Node(-1, &n, nullptr), 0);
  EXPECT_EQ(Get_Export_Node(100, &n, nullptr), 0);
}

// Flat 100 × 10 under N = 10 kN and M_y = 1 kNm: σ = 10 000/1000 +
// 10⁶/(10·100²/6) = 10 + 60 = 70 N/mm² at the more stressed edge.
TEST_F(ProfileExport, StressesOfAProfileComeFromItsSection) {
  ProfileRecord p = Parametric(PROFILE_FLAT);
  p.h = 100, p.t_w = 10;
  ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, nullptr), 0);
  const double forces[8] = {10, 1, 0, 0, 0, 0, 0, 0};
  double out[4] = {9, 9, 9, 9};
  ASSERT_EQ(Calc_Profile_Stresses(&p, forces, out), 0);
  EXPECT_NEAR(out[0], 70.0, 1e-6);
  EXPECT_NEAR(out[1], 0.0, 1e-9);
  EXPECT_NEAR(out[2], 70.0, 1e-6);
  EXPECT_EQ(out[3], 2.0);
  const double none[8] = {0.0005, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Calc_Profile_Stresses(&p, none, out), 0);
  EXPECT_EQ(out[0] + out[1] + out[2] + out[3], 0.0);
  ProfileRecord trap = Parametric(PROFILE_TRAPEZ);
  trap.h = 200, trap.b_fo = 100, trap.b_fu = 200, trap.t_w = 8, trap.t_fo = 10;
  EXPECT_EQ(Calc_Profile_Stresses(&trap, forces, out), 1);
}
