// The generated catalogues of the program folder: section values against
// hand formulas, the slots later readers take them from, and every name
// found through the lookups.
#include <strings.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "catalogue_fixture.h"

class CatalogueValues : public GeneratedCatalogues {
 protected:
  // Within 0.05 % of the hand value.
  static void Expect_Close(double actual, double hand, const char* what) {
    EXPECT_NEAR(actual, hand, 5e-4 * std::fabs(hand)) << what;
  }
  const SectionDatabaseRecord* Record(const char* name) {
    Enable_Installed_Manager();
    const SectionDatabaseRecord* r = Get_Section_Database_Record(name);
    EXPECT_NE(r, nullptr) << name;
    return r;
  }
};

// Hand values in cm units, record slots as the database holds them.
//
// R 88.9 x 5.0(w): D 88.9, t 5, d = 78.9 mm:
//   A = π/4 (88.9² - 78.9²) = π/4 · 1678 = 1317.90 mm² = 13.179 cm²
//   I = π/64 (88.9⁴ - 78.9⁴) = 1 163 739 mm⁴ = 116.374 cm⁴, W_el = I/4.445
//   W_pl = (88.9³ - 78.9³)/6 = 35 237.7 mm³ = 35.238 cm³
//   I_T = 2 I = 232.748 cm⁴ (EN 10210-2)
// RR 140 x 80 x 8.0(w): r_o = 1.5 t = 12, r_i = t = 8 mm, k = 1 - π/4.
//   A = 140·80 - 4k·12² - (124·64 - 4k·8²) = 11 076.39 - 7 881.06 = 3195.33 mm²
//   I_y = b h³/12 less four corner spandrels, each the square r × r less the
//   quarter circle about the centre line, with a = h/2 - r:
//     S(h, r) = r((h/2)³ - a³)/3 - (a² πr²/4 + 2a r³/3 + πr⁴/16)
//     outer 80·140³/12 - 4 S(140, 12) = 18 293 333 - 4·140 205 = 17 732 513
//     inner 64·124³/12 - 4 S(124, 8) = 10 168 661 - 4·49 827 = 9 969 354
//     → 7 763 160 mm⁴ = 776.32 cm⁴; the same about z: 314.20 cm⁴
//   W_pl,y = 2 × first moment of the upper half = 140.97 cm³
//   I_T (EN 10210-2): R_c = 10, h_p = 2(72 + 132) - 20(4 - π) = 390.832,
//     A_h = 72·132 - 100(4 - π) = 9418.16, K = 2 A_h t/h_p = 385.563,
//     I_T = t³ h_p/3 + 2 K A_h = 66 702 + 7 262 597 = 7 329 299 mm⁴ = 732.93 cm⁴
// Cold-formed corner radii: outer 2t up to t 6 mm, 2.5t up to 10 mm, 3t
//   above; inner one wall less.
// IPE 140: h 140, b 73, t_w 4.7, t_f 6.9, r 7 mm.
//   A = 2·73·6.9 + 126.2·4.7 + (4 - π) 7² = 1007.4 + 593.14 + 42.06 = 1642.60 mm²
//   I_y = 73·140³/12 - 68.3·126.2³/12 + 4 spandrels = 5 412 240 mm⁴ = 541.22 cm⁴
//   W_pl,y = 73·6.9·133.1 + 4.7·126.2²/4 + spandrels = 88 344 mm³ = 88.344 cm³
//   I_T: D = ((6.9 + 7)² + 4.7 (7 + 1.175))/(14 + 6.9) = 11.0829,
//     2/3·68.653·6.9³ + 1/3·126.2·4.7³ + 2 (4.7/6.9)(0.145 + 0.1·7/6.9) D⁴
//     = 15 035.3 + 4 367.5 + 5 065.5 = 24 468 mm⁴ = 2.4468 cm⁴
//   I_w = 6.9·73³·133.1²/24 = 1 981 360 000 mm⁶ = 1981.4 cm⁶
//   centroid h/2 = 7 from the bottom, b/2 = 3.65 from the side
TEST_F(CatalogueValues, SectionValuesAgreeWithHandFormulas) {
  const struct {
    const char* name;
    int slot;
    double hand;
  } cases[] = {
      {"R 88.9 x 5.0(w)", 4, 13.179},
      {"R 88.9 x 5.0(w)", 10, 116.374},
      {"R 88.9 x 5.0(w)", 11, 116.374},
      {"R 88.9 x 5.0(w)", 15, 116.374 / 4.445},
      {"R 88.9 x 5.0(w)", 17, 35.238},
      {"R 88.9 x 5.0(w)", 22, 35.238},
      {"R 88.9 x 5.0(w)", 24, 232.748},
      {"RR 140 x 80 x 8.0(w)", 4, 31.953},
      {"RR 140 x 80 x 8.0(w)", 10, 776.32},
      {"RR 140 x 80 x 8.0(w)", 11, 314.20},
      {"RR 140 x 80 x 8.0(w)", 17, 140.97},
      {"RR 140 x 80 x 8.0(w)", 24, 732.93},
      {"RR 140 x 80 x 8.0(w)", 26, 1.2},
      {"RR 140 x 80 x 8.0(w)", 27, 0.8},
      {"RR 100 x 100 x 5.0(k)", 26, 1.0},
      {"RR 100 x 100 x 5.0(k)", 27, 0.5},
      {"RR 140 x 80 x 8.0(k)", 26, 2.0},
      {"RR 140 x 80 x 8.0(k)", 27, 1.2},
      {"RR 200 x 100 x 12.5(k)", 26, 3.75},
      {"RR 200 x 100 x 12.5(k)", 27, 2.5},
      {"IPE140", 4, 16.426},
      {"IPE140", 10, 541.22},
      {"IPE140", 17, 88.344},
      {"IPE140", 24, 2.4468},
      {"IPE140", 25, 1981.4},
      {"IPE140", 6, 7.0},
      {"IPE140", 7, 3.65},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " value " + std::to_string(c.slot));
    const SectionDatabaseRecord* r = Record(c.name);
    ASSERT_NE(r, nullptr);
    Expect_Close(r->values[c.slot], c.hand, c.name);
  }
  // Closed and parallel-flanged sections carry no warping constant or slope.
  EXPECT_EQ(Record("R 88.9 x 5.0(w)")->values[25], 0.0f);
  EXPECT_EQ(Record("IPE140")->values[37], 0.0f);
}

TEST_F(CatalogueValues, AngleCentroidShearCentreAndPrincipalAxes) {
  // L 100 × 100 × 10, r 12, r2 6 mm, heel at the origin.  Equal legs: the
  // principal axes lie at 45°, tan α = 1; I_y = I_z.
  // A = t (2b - t) + k (r² - 2 r2²) = 1900 + 0.2146·72 = 1915.45 mm²
  const SectionDatabaseRecord* r = Record("L 100 X 10");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->shape, 'L');
  Expect_Close(r->values[4], 19.1545, "A");
  Expect_Close(r->values[8], 1.0, "tan alpha");
  Expect_Close(r->values[10], r->values[11], "I_y = I_z");
  Expect_Close(r->values[14] + r->values[19], r->values[10] + r->values[11], "I_eta + I_zeta");
  Expect_Close(r->values[6], r->values[7], "centroid");
  // The shear centre lies where the legs' centre lines meet, t/2 from both faces.
  Expect_Close(r->values[9], r->values[7] - 0.5, "shear centre");
  EXPECT_NE(Record("L100X10"), nullptr);
}

TEST_F(CatalogueValues, ChannelSlopeAndCodeAndTSectionTapers) {
  const SectionDatabaseRecord* u = Record("U140");
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->shape, 'U');
  EXPECT_EQ(u->code, 15);
  EXPECT_EQ(u->values[37], 8.0f);
  EXPECT_GT(u->values[9], u->values[7]);  // the shear centre lies beyond the web back
  const SectionDatabaseRecord* t = Record("T100");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->values[37], 2.0f);
  EXPECT_EQ(t->values[38], 2.0f);
  Expect_Close(t->values[28], 0.3, "web tip radius");
  EXPECT_GT(t->values[6], 5.0f);  // the centroid lies in the flange half, far from the stem tip
}

TEST_F(CatalogueValues, NamesTheModuleUsesExistWithTheirSecondSpellings) {
  const char* names[] = {"R 60.3 x 4.0(w)",
                         "R 168.3 x 10.0(w)",
                         "R 139.7 x 8.0(w)",
                         "R 88.9 x 5.0(w)",
                         "RR 140 x 80 x 8.0(w)",
                         "IPE140",
                         "IPE200",
                         "IPE300",
                         "HE200A",
                         "HE280A",
                         "HE400A",
                         "U140",
                         "T100",
                         "L 100 X 10",
                         "L 120 X 10",
                         "L 150 X 100 X 10",
                         "HEA280",
                         "UPN140",
                         "L150X100X10",
                         "R88.9x5.0(w)",
                         "FL 100 x 10",
                         "RD 20"};
  for (const char* name : names) EXPECT_NE(Record(name), nullptr) << name;
  const struct {
    const char* name;
    char shape;
  } letters[] = {{"R 88.9 x 5.0(w)", 'K'},
                 {"RR 140 x 80 x 8.0(k)", 'R'},
                 {"HE200A", 'D'},
                 {"U140", 'U'},
                 {"T100", 'T'},
                 {"L 100 X 10", 'L'},
                 {"FL 100 x 10", 'F'},
                 {"RD 20", 'O'}};
  for (const auto& l : letters) EXPECT_EQ(Record(l.name)->shape, l.shape) << l.name;
  EXPECT_EQ(Record("HE280A"), Record("hea280"));
}

TEST_F(CatalogueValues, EveryDatabaseRecordIsSortedAndFoundByItsFirstName) {
  Enable_Installed_Manager();
  FILE* file = Open_Section_Catalogue_File("ProfilData.bin");
  ASSERT_NE(file, nullptr);
  SectionDatabaseRecord r = {};
  std::string previous;
  int count = 0;
  while (Read_Section_Database_Record(file, &r)) {
    ++count;
    ASSERT_NE(r.name1, nullptr);
    ASSERT_NE(r.name2, nullptr);
    EXPECT_LT(strcasecmp(previous.c_str(), r.name1), 0) << r.name1;
    previous = r.name1;
    const SectionDatabaseRecord* found = Get_Section_Database_Record(r.name1);
    ASSERT_NE(found, nullptr) << r.name1;
    EXPECT_STREQ(found->name2, r.name2);
  }
  Free_Section_Database_Names(&r);
  std::fclose(file);
  EXPECT_GT(count, 600);
}

TEST_F(CatalogueValues, EveryTableRecordIsBlankFreeUpperCaseAndFound) {
  FILE* file = Open_PROFIL_File();
  ASSERT_NE(file, nullptr);
  const int count = Count_PROFIL_Records(file);
  EXPECT_GT(count, 400);
  EXPECT_LE(count, PROFIL_SEARCH_LIMIT);
  unsigned char raw[PROFIL_RECORD_SIZE];
  for (int k = 1; std::fread(raw, 1, sizeof raw, file) == sizeof raw; ++k) {
    std::string name(reinterpret_cast<char*>(raw), PROFIL_NAME_BYTES);
    name.erase(name.find(' '));
    SCOPED_TRACE(name);
    for (char c : name) EXPECT_EQ(c, std::toupper(static_cast<unsigned char>(c)));
    float values[PROFIL_VALUE_COUNT];
    char type[PROFIL_TYPE_SIZE];
    EXPECT_EQ(Get_Profile_Table_Values(name.c_str(), values, type), k);
    EXPECT_GT(values[PTV_A], 0.0f);
  }
  std::fclose(file);
}

TEST_F(CatalogueValues, TableValuesWithoutManagerAreThoseOfTheDatabaseRecord) {
  // "ipe140" finds IPE140 in the table; the entry is named by the query.
  const ProfileLibraryEntry* e = Find_Library_Profile("ipe140");
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->name, "IPE140         ");
  Expect_Close(e->values[4], 16.426, "A");
  float table[PROFIL_VALUE_COUNT];
  char type[PROFIL_TYPE_SIZE];
  const int code = Get_Profile_Table_Values("RR140X80X8.0", table, type);
  EXPECT_GE(code, 1);
  EXPECT_STREQ(type, "   R");
  const SectionDatabaseRecord* r = Record("RR 140 x 80 x 8.0(w)");
  ASSERT_NE(r, nullptr);
  float from_database[PROFIL_VALUE_COUNT];
  Fill_Profile_Table_Values_from_Record(r, from_database);
  for (int k = 0; k < PROFIL_VALUE_COUNT; ++k) EXPECT_EQ(table[k], from_database[k]) << k;
  EXPECT_EQ(Get_Profile_Table_Values("RR 140 x 80 x 8.0(w)", table, type), 0x10000);
}
