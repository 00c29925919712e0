// The profile print: the heading and the dimension lines of each kind of
// profile in the long and the compact form, how the profile is made, the
// section values with their units, the material, and the profiles that
// cannot be described.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/cp850.h"
#include "profile_fixture.h"
#include "stahl_ec3/profil_library.h"
#include "stahl_ec3/profil_print.h"

namespace {

class ProfilePrint : public ProfileEnvironment {
 protected:
  static std::string Print(ProfileRecord* p, int long_form, int with_values, int material_flags) {
    return Printed([&](OLIFile* f) { Print_Profile(p, f, long_form, with_values, material_flags); });
  }
  // The heading at indent 0 and the lines below it at 0.3 cm.
  static std::string Heading_And(const std::string& heading, const std::vector<std::string>& lines) {
    std::vector<std::pair<double, std::string>> all = {{0.0, heading}};
    for (const std::string& l : lines) all.push_back({0.3, l});
    return Paragraph_Of(all);
  }
  static ProfileRecord Library(const char* name, int type) {
    ProfileRecord p = Parametric(type);
    p.source = PROFILE_SOURCE_LIBRARY;
    std::strcpy(p.name, name);
    Pad_String(p.name, 40);
    return p;
  }
};

}  // namespace

// A tube with its corner radii is named by its making alone, never rolled
// and cold-formed at once: RHS 140 x 80 x 8 hot-finished (r = 1.5·t = 12,
// r2 = t = 8), 120 x 80 x 4 cold-formed (r = 2·t = 8, r2 = t = 4), one
// radius, and a tube marked as made with radii that has none.
TEST_F(ProfilePrint, ATubeWithRadiiIsNamedByItsMakingAlone) {
  const struct {
    const char* what;
    double h, b, t, r, r2;
    int hot_finished, long_form;
    std::vector<std::string> lines;  // below the heading
  } cases[] = {
      {"hot-finished", 140, 80, 8, 12, 8, 1, 1,
       {"Gesamthöhe h = 140.0 mm, Stegdicke t╬\\w╬r = 8.0 mm\n"_cp,
        "Gesamtbreite b = 80.0 mm, Flanschdicke t╬\\f╬r = 8.0 mm, warmgefertigt mit r = 12.0 mm, r╬\\2╬r = 8.0 mm\n"_cp,
        "warmgefertigtes Profil, Ausrundungsradien r = 12.0 mm, r╬\\2╬r = 8.0 mm\n"_cp}},
      {"cold-formed", 120, 80, 4, 8, 4, 0, 1,
       {"Gesamthöhe h = 120.0 mm, Stegdicke t╬\\w╬r = 4.0 mm\n"_cp,
        "Gesamtbreite b = 80.0 mm, Flanschdicke t╬\\f╬r = 4.0 mm, kaltgefertigt mit r = 8.0 mm, r╬\\2╬r = 4.0 mm\n"_cp,
        "kaltgefertigtes Profil, Ausrundungsradien r = 8.0 mm, r╬\\2╬r = 4.0 mm\n"_cp}},
      {"cold-formed, compact", 120, 80, 4, 8, 4, 0, 0,
       {"h = 120.0 mm, t╬\\w╬r = 4.0 mm, b = 80.0 mm, t╬\\f╬r = 4.0 mm, kaltgefertigt mit r = 8.0 mm, r╬\\2╬r = 4.0 mm\n"_cp}},
      {"one radius", 120, 80, 4, 8, 0, 0, 1,
       {"Gesamthöhe h = 120.0 mm, Stegdicke t╬\\w╬r = 4.0 mm\n"_cp,
        "Gesamtbreite b = 80.0 mm, Flanschdicke t╬\\f╬r = 4.0 mm, kaltgefertigt mit r = 8.0 mm\n"_cp,
        "kaltgefertigtes Profil, Ausrundungsradius r = 8.0 mm\n"_cp}},
      {"no radius", 120, 80, 4, 0, 0, 1, 1,
       {"Gesamthöhe h = 120.0 mm, Stegdicke t╬\\w╬r = 4.0 mm\n"_cp,
        "Gesamtbreite b = 80.0 mm, Flanschdicke t╬\\f╬r = 4.0 mm, warmgefertigt\n"_cp}},
  };
  for (const auto& c : cases) {
    ProfileRecord p = Parametric(PROFILE_RHS);
    p.h = c.h, p.b_fo = p.b_fu = c.b, p.t_w = p.t_fo = p.t_fu = c.t;
    p.rolled = 1, p.r = c.r, p.r2 = c.r2, p.hot_finished = c.hot_finished;
    EXPECT_EQ(Print(&p, c.long_form, 0, 0), Heading_And("Profilparameter (Rechteck):\n", c.lines)) << c.what;
    EXPECT_EQ(Get_OLI_Para_Indent(), 0.0) << c.what;  // lowered again
  }
}

// The widths a tube with rounded corners takes for its class are named by
// what they are.  RHS 120 x 80 x 4: with an inner radius r2 = 4 ≥ t/2 the
// walls are h - 3·t = 120 - 12 = 108 mm and b - 3·t = 80 - 12 = 68 mm wide
// (EN 1993-1-1 Table 5.2), not their flat widths 120 - 8 - 8 = 104 and 64;
// with r2 = 1 < t/2 the flat widths 120 - 8 - 2 = 110 and 80 - 8 - 2 = 70,
// and without corners 112 and 72.
TEST_F(ProfilePrint, ATubesWallWidthsForItsClassAreNamedByWhatTheyAre) {
  const struct {
    double r, r2;
    std::string web, flange;
  } cases[] = {
      {8, 4, "Steghöhe für die c/t-Grenzen d╬\\w╬r = h - 3╬/.╬rt = 108.0 mm\n"_cp,
       "Flanschbreite für die c/t-Grenzen c╬\\f╬r = b - 3╬/.╬rt = 68.0 mm\n"_cp},
      {3, 1, "Steghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = 110.0 mm\n"_cp,
       "Flanschbreite ohne Ausrundung/Schweißnaht c╬\\f╬r = 70.0 mm\n"_cp},
      {0, 0, "Steghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = 112.0 mm\n"_cp,
       "Flanschbreite ohne Ausrundung/Schweißnaht c╬\\f╬r = 72.0 mm\n"_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.r2);
    ProfileRecord p = Parametric(PROFILE_RHS);
    p.h = 120, p.b_fo = p.b_fu = 80, p.t_w = p.t_fo = p.t_fu = 4;
    p.rolled = c.r > 0, p.r = c.r, p.r2 = c.r2;
    p = Computed(p);
    const std::string printed = Print(&p, 1, 1, 0);
    EXPECT_NE(printed.find(" " + c.web + " " + c.flange), std::string::npos) << printed;
  }
}

TEST_F(ProfilePrint, TubeInTheCompactForm) {
  ProfileRecord p = Tube_88_9();
  p.hot_finished = 1;
  EXPECT_EQ(Print(&p, 0, 0, 0), Heading_And("Profilparameter (Rohr):\n", {"d = 88.9 mm, t = 5.0 mm, warmgefertigt\n"}));
  p.hot_finished = 0;
  EXPECT_EQ(Print(&p, 1, 0, 0),
            Heading_And("Profilparameter (Rohr):\n", {"Durchmesser d = 88.9 mm, Wanddicke t = 5.0 mm, kaltgefertigt\n"}));
}

TEST_F(ProfilePrint, DimensionsAndMakingOfEachKind) {
  struct Case {
    const char* what;
    void (*set)(ProfileRecord*);
    int long_form;
    std::vector<std::string> lines;  // below the heading
  } cases[] = {
      {"welded I, equal flanges and welds",
       [](ProfileRecord* p) { p->rolled = 0, p->r = 0, p->a_o = p->a_u = 5; }, 1,
       {"Gesamthöhe h = 300.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"_cp,
        "Flanschbreite b╬\\f╬r = 150.0 mm, Flanschdicke t╬\\f╬r = 15.0 mm\n"_cp, "Kehlnaht a = 5.0 mm\n",
        "geschweißtes Profil, Kehlnahtdicke a = 5.0 mm\n"_cp}},
      {"welded I, compact",
       [](ProfileRecord* p) { p->rolled = 0, p->r = 0, p->a_o = p->a_u = 5; }, 0,
       {"h = 300.0 mm, t╬\\w╬r = 10.0 mm, b╬\\f╬r = 150.0 mm, t╬\\f╬r = 15.0 mm\n"_cp, "Kehlnaht a = 5.0 mm\n"}},
      {"welded I, butt weld on top, fillet below, unequal flanges",
       [](ProfileRecord* p) {
         p->rolled = 0, p->r = 0, p->a_o = 5, p->a_u = 4, p->through_welded_o = 2, p->b_fu = 200;
       },
       1,
       {"Gesamthöhe h = 300.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"_cp,
        "Flanschbreite oben b╬\\fo╬r = 150.0 mm, Flanschdicke oben t╬\\fo╬r = 15.0 mm\n"_cp,
        "Flanschbreite unten b╬\\fu╬r = 200.0 mm, Flanschdicke unten t╬\\fu╬r = 15.0 mm, oben durchgeschweißt, "
        "unten Kehlnaht a╬\\u╬r = 4.0 mm\n"_cp,
        "geschweißtes Profil: oben durchgeschweißt (DHV-Naht), unten Kehlnaht a╬\\u╬r = 4.0 mm\n"_cp}},
      {"rolled I", [](ProfileRecord*) {}, 0,
       {"h = 300.0 mm, t╬\\w╬r = 10.0 mm, b╬\\f╬r = 150.0 mm, t╬\\f╬r = 15.0 mm, gewalzt mit r = 15.0 mm\n"_cp}},
      {"welded rectangular tube",
       [](ProfileRecord* p) { p->type = PROFILE_RHS, p->rolled = 0, p->r = 0, p->a_o = 4; }, 1,
       {"Gesamthöhe h = 300.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"_cp,
        "Gesamtbreite b = 150.0 mm, Flanschdicke t╬\\f╬r = 15.0 mm, durchgeschweißt, kaltgefertigt\n"_cp,
        "geschweißtes Profil (durchgeschweißt)\n"_cp}},
      {"rolled angle with equal legs",
       [](ProfileRecord* p) { p->type = PROFILE_L, p->h = p->b_fo = 100, p->t_w = p->t_fo = 10, p->r = 12, p->r2 = 6; },
       1,
       {"Schenkellängen l╬\\1╬r = 100.0 mm, l╬\\2╬r = 100.0 mm, Schenkeldicke t = 10.0 mm, gewalzt mit r = 12.0 mm, "
        "r╬\\2╬r = 6.0 mm\n"_cp,
        "gewalztes Profil, Ausrundungsradien r = 12.0 mm, r╬\\2╬r = 6.0 mm\n"_cp}},
      {"rolled angle with unequal legs, compact",
       [](ProfileRecord* p) { p->type = PROFILE_L, p->h = 100, p->b_fo = 50, p->t_w = 10, p->t_fo = 8, p->r = 0, p->r2 = 6; },
       0, {"l╬\\1╬r = 100.0 mm, t╬\\1╬r = 10.0 mm, l╬\\2╬r = 50.0 mm, t╬\\2╬r = 8.0 mm, gewalzt mit r╬\\2╬r = 6.0 mm\n"_cp}},
      {"rolled channel",
       [](ProfileRecord* p) { p->type = PROFILE_U, p->h = 140, p->b_fo = 60, p->t_w = 7, p->t_fo = 10, p->r = 10; }, 0,
       {"h = 140.0 mm, t╬\\w╬r = 7.0 mm, l = 60.0 mm, t╬\\f╬r = 10.0 mm, gewalzt mit r = 10.0 mm\n"_cp}},
      {"welded T, butt weld",
       [](ProfileRecord* p) { p->type = PROFILE_T, p->rolled = 0, p->r = 0, p->through_welded_o = 2, p->a_o = 5; }, 1,
       {"Gesamthöhe h = 300.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"_cp,
        "Flanschbreite b╬\\f╬r = 150.0 mm, Flanschdicke t╬\\f╬r = 15.0 mm, durchgeschweißt\n"_cp,
        "geschweißtes Profil, durchgeschweißt (DHV-Naht)\n"_cp}},
      {"Z with equal thicknesses",
       [](ProfileRecord* p) { p->type = PROFILE_Z, p->h = 160, p->b_fo = 70, p->t_w = p->t_fo = 8, p->r = 0; }, 1,
       {"Profilhöhe h = 160.0 mm, Profilbreite b = 70.0 mm (Flanschbreite b╬\\f╬r = 39.0 mm), Flansch-, Stegdicke t = "
        "8.0 mm, gewalzt\n"_cp}},
      {"flat bar", [](ProfileRecord* p) { p->type = PROFILE_FLAT, p->h = 100, p->t_w = 10; }, 1,
       {"Höhe h = 100.0 mm, Dicke t = 10.0 mm\n"_cp}},
      {"box girder, unequal",
       [](ProfileRecord* p) {
         p->type = PROFILE_BOX, p->h = 400, p->t_w = 10, p->b_fo = 300, p->b_fu = 320, p->t_fo = 20, p->t_fu = 25;
         p->overhang_o = 30, p->overhang_u = 40, p->rolled = 0, p->r = 0;
       },
       0,
       {"h = 400.0 mm, t╬\\w╬r = 10.0 mm (2x), b╬\\fo╬r = 300.0 mm, b╬\\fu╬r = 320.0 mm\n"_cp,
        "b╬\\üo╬r = 30.0 mm, t╬\\fo╬r = 20.0 mm, b╬\\üu╬r = 40.0 mm, t╬\\fu╬r = 25.0 mm\n"_cp}},
      {"trapezoid",
       [](ProfileRecord* p) {
         p->type = PROFILE_TRAPEZ, p->h = 200, p->t_w = p->t_fo = 6, p->b_fo = 100, p->b_fu = 250, p->rolled = 0;
       },
       1, {"Profilhöhe h = 200.0 mm, Flanschbreite b╬\\f╬r = 100.0 mm, Profildicke t = 6.0 mm, Fußbreite b = 250.0 mm\n"_cp}},
  };
  for (const Case& c : cases) {
    ProfileRecord p = Rolled_I_300();
    c.set(&p);
    char heading[64];
    char type_name[PROFILE_TYPE_NAME_SIZE];
    std::strcpy(type_name, Profile_Type_Names[p.type]);
    Trim_String(type_name);
    std::snprintf(heading, sizeof heading, "Profilparameter (%s):\n", type_name);
    EXPECT_EQ(Print(&p, c.long_form, 0, 0), Heading_And(heading, c.lines)) << c.what;
  }
}

TEST_F(ProfilePrint, LibraryProfileWithoutValuesIsItsNameOnOneLine) {
  ProfileRecord p = Library("R 88.9 x 5.0(w)", PROFILE_CHS);
  double indent = 0;
  EXPECT_EQ(Printed([&](OLIFile* f) {
              Set_OLI_Para_Indent(0.3);
              Print_Profile(&p, f, 0, 0, 0);
              indent = Get_OLI_Para_Indent();
            }),
            Paragraph_Of({{0.3, "Profil  R 88.9 x 5.0(w)\n"}}));
  EXPECT_EQ(indent, 0.3);  // unchanged
  // The material goes on the same line.
  p.material = Steel(GRADE_S235);
  EXPECT_EQ(Print(&p, 1, 0, 1), Paragraph_Of({{0, "Profil  R 88.9 x 5.0(w), Stahlgüte S235\n"_cp}}));
  // Line breaks and the escape byte of a name would break the print list.
  ProfileRecord broken = Library("IPE\n2\xCE" "00\r", PROFILE_I);
  EXPECT_EQ(Print(&broken, 1, 0, 0), Paragraph_Of({{0, "Profil  IPE200\n"}}));
}

TEST_F(ProfilePrint, ParametricProfileFollowedByItsMaterial) {
  ProfileRecord p = Tube_88_9();
  p.hot_finished = 1;
  EXPECT_EQ(Print(&p, 0, 0, 1),
            Heading_And("Profilparameter (Rohr):\n", {"d = 88.9 mm, t = 5.0 mm, warmgefertigt\n", "Stahlgüte S235\n"_cp}));
  // A compact flat bar takes the material on its line.
  ProfileRecord flat = Parametric(PROFILE_FLAT);
  flat.h = 100, flat.t_w = 10;
  EXPECT_EQ(Print(&flat, 0, 0, 1),
            Heading_And("Profilparameter (Flachstahl):\n", {"h = 100.0 mm, t = 10.0 mm, Stahlgüte S235\n"_cp}));
}

TEST_F(ProfilePrint, ProfilesThatCannotBeDescribed) {
  ProfileRecord p = Parametric(PROFILE_DEFAULT);
  const std::string impossible = "╬HProfil nicht möglich "_cp + kFailed + "\n";
  EXPECT_EQ(Print(&p, 1, 0, 1), Paragraph_Of({{0, impossible}}));  // no material
  p.type = 99;
  EXPECT_EQ(Print(&p, 0, 1, 1), Paragraph_Of({{0, impossible}}));
  EXPECT_EQ(Get_OLI_Para_Indent(), 0.0);
  // A library profile of no type with its values: the name, then the line.
  ProfileRecord lib = Library("XY", PROFILE_DEFAULT);
  EXPECT_EQ(Print(&lib, 1, 1, 0), Paragraph_Of({{0, "Profil  XY\n"}, {0.3, impossible}}));
  EXPECT_EQ(Get_OLI_Para_Indent(), 0.0);
  // An imported profile prints only its material, nothing without it.
  ProfileRecord imported = Parametric(PROFILE_I);
  imported.source = PROFILE_SOURCE_IMPORTED;
  EXPECT_EQ(Print(&imported, 1, 0, 1), Paragraph_Of({{0, "Stahlgüte S235\n"_cp}}));
  EXPECT_EQ(Print(&imported, 1, 1, 0), "");
  EXPECT_EQ(Print(nullptr, 1, 1, 1), "");
}

TEST_F(ProfilePrint, LibraryIPEWithItsSectionValues) {
  Write_File_Bytes(exec.File("Raridav"), "");
  ProfileRecord p = Library("IPE140", PROFILE_I);
  ProfileLibraryReference ref;
  Init_Profile_Library(&ref);
  Set_Profile_Library_Reference(&ref, "IPE140");
  Fill_Profile_from_Library(&ref, &p);
  const std::string printed = Print(&p, 1, 1, 0);
  EXPECT_NE(printed.find("\n-1\n Profil  IPE140\n#END_OF_TEXT"), std::string::npos) << printed;
  for (const std::string line : {
           // h 140, b 73, t_w 4.7, t_f 6.9, r 7:
           "Gesamthöhe h = 140.0 mm, Stegdicke t╬\\w╬r = 4.7 mm\n"_cp,
           "Flanschbreite b╬\\f╬r = 73.0 mm, Flanschdicke t╬\\f╬r = 6.9 mm, gewalzt mit r = 7.0 mm\n"_cp,
           "gewalztes Profil, Ausrundungsradius r = 7.0 mm\n",
           // d_w = 140 - 2·6.9 - 2·7 = 112.2
           "Steghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = 112.2 mm\n"_cp,
           "Schwerpunktabstand von oben z╬\\s╬r = 70.0 mm\n"_cp,
           // A = 126.2·4.7 + 2·73·6.9 + 4 (1 - π/4) 7² = 593.14 + 1007.4 + 42.06 = 1642.60 mm²;
           // U = 2 (140 + 73 + 73 - 4.7) + 4 (π/2 - 2)·7 = 562.6 - 12.02 = 550.58 mm
           "Querschnittsfläche A = 16.43 cm², Umfang U = 55.06 cm\n"_cp,
           // A_vy = 2·73·6.9 = 1007.4; A_vz = 1642.60 - 1007.4 + 2 (4.7/2 + 7)·6.9 = 764.23 mm²
           "wirksame Schubflächen A╬\\vy╬r = 10.07 cm², A╬\\vz╬r = 7.64 cm²\n"_cp,
       })
    EXPECT_NE(printed.find(" " + line), std::string::npos) << line;
  EXPECT_NE(printed.find(" plastische Widerstandsmomente W╬\\pl,y╬r = "_cp), std::string::npos);
  EXPECT_NE(printed.find(" Torsionsträgheitsmoment I╬\\T╬r = "_cp), std::string::npos);
  EXPECT_NE(printed.find(" Wölbträgheitsmoment I╬\\ð╬r = "_cp), std::string::npos);
  EXPECT_EQ(Get_OLI_Para_Indent(), 0.0);
}

// A welded I prints the plastic moduli the checks take, those of its
// plates (the partial internal forces of the library's plastic check form
// the same): web 400 × 5 between flanges 200 × 12, welds a 4 (no area),
//   W_pl,y = 2·200·12·(400 + 12)/2 + 5·400²/4 = 988 800 + 200 000 =
//   1 188 800 mm³ (the model's search of the limit states gave 1188.69 cm³),
//   W_pl,z = (2·12·200² + 400·5²)/4 = 242 500 mm³.
// Unequal flanges, 200 × 12 on top and 300 × 15 below (h = 427): A = 2400
// + 2000 + 4500 = 8900, the axis that halves it 4450/300 = 14.8333 above
// the bottom edge, in the bottom flange: z_p = 412.1667 from the top,
//   W_pl,y = 2400·(412.1667 − 6) + 2000·(412.1667 − 212) + 300·(0.1667² +
//   14.8333²)/2 = 974 800 + 400 333.3 + 33 008.3 = 1 408 141.7 mm³,
//   W_pl,z = (12·200² + 400·5² + 15·300²)/4 = 460 000 mm³.
TEST_F(ProfilePrint, AWeldedIPrintsThePlasticModuliOfItsPlates) {
  ProfileRecord p = Parametric(PROFILE_I, GRADE_S355);
  p.h = 424, p.b_fo = p.b_fu = 200, p.t_fo = p.t_fu = 12, p.t_w = 5, p.a_o = p.a_u = 4;
  ASSERT_EQ(Calc_Profile_Section_Values_Moduli(&p, nullptr, 0, nullptr, 1), 0);
  EXPECT_NEAR(p.W_pl_y, 1188800, 1e-6);
  EXPECT_NEAR(p.W_pl_z, 242500, 1e-6);
  const std::string printed = Print(&p, 1, 1, 0);
  EXPECT_NE(printed.find(" plastische Widerstandsmomente W╬\\pl,y╬r = 1188.80 cm·, W╬\\pl,z╬r = 242.50 cm·\n"_cp),
            std::string::npos)
      << printed;

  ProfileRecord u = Parametric(PROFILE_I, GRADE_S355);
  u.h = 427, u.b_fo = 200, u.t_fo = 12, u.b_fu = 300, u.t_fu = 15, u.t_w = 5;
  ASSERT_EQ(Calc_Profile_Section_Values_Moduli(&u, nullptr, 0, nullptr, 1), 0);
  EXPECT_NEAR(u.W_pl_y, 1408141.67, 0.01);
  EXPECT_NEAR(u.W_pl_z, 460000, 1e-6);
}

// Welded L 100 × 50 × 10 (legs of equal thickness, no roundings):
//   leg 1: 10 × 90 at y 5, z 45 (900 mm²); leg 2: 50 × 10 at y 25, z 95 (500 mm²)
//   A = 1400 mm²; y_s = -(900·5 + 500·25)/1400 = -12.14; z_s = (900·45 + 500·95)/1400 = 62.86
//   I_y = 10·90³/12 + 900·17.857² + 50·10³/12 + 500·32.143² = 141.52 cm⁴
//   I_z = 90·10³/12 + 900·7.143² + 10·50³/12 + 500·12.857² = 24.02 cm⁴
//   I_yz = 900·7.143·(-17.857) + 500·(-12.857)·32.143 = -32.14 cm⁴
//   θ = atan(2·32.14/(141.52 - 24.02)) = 0.5006; m = 82.77, d = 58.75:
//   I_1 = 82.77 + 58.75 cos θ + 32.14 sin θ = 149.74 cm⁴, I_2 = 82.77 - 51.46 - 15.46 = 15.81 cm⁴
class WeldedAngle : public ProfilePrint {
 protected:
  void SetUp() override {
    ProfilePrint::SetUp();
    p = Parametric(PROFILE_L);
    p.h = 100, p.b_fo = 50, p.t_w = p.t_fo = 10, p.rolled = 0;
  }
  ProfileRecord p;
};

TEST_F(WeldedAngle, LongValuesShowTheNegativeCentroidAndThePrincipalMoments) {
  const std::string printed = Print(&p, 1, 1, 0);
  for (const std::string line : {
           "Schenkellängen l╬\\1╬r = 100.0 mm, l╬\\2╬r = 50.0 mm, Schenkeldicke t = 10.0 mm, durchgeschweißt\n"_cp,
           "Schwerpunktabstand von links oben y╬\\s╬r = -12.1 mm, z╬\\s╬r = 62.9 mm\n"_cp,
           "Querschnittsfläche A = 14.00 cm², Umfang U = 28.00 cm\n"_cp,  // (2·100 - 10) + (2·50 - 10) = 280 mm
           "Flächenträgheitsmomente I╬\\y╬r = 141.52 cm╬/4╬r, I╬\\z╬r = 24.02 cm╬/4╬r, I╬\\yz╬r = -32.14 cm╬/4╬r\n"_cp,
           "Hauptträgheitsmomente I╬\\┴╬r = 149.74 cm╬/4╬r, I╬\\Ë╬r = 15.81 cm╬/4╬r, Hauptachsendrehwinkel ║ = "_cp,
       })
    EXPECT_NE(printed.find(" " + line), std::string::npos) << line << printed;
}

TEST_F(WeldedAngle, CompactValuesHoldFiveItemsToALine) {
  const std::string printed = Print(&p, 0, 1, 0);
  const std::string first = " A = 14.00 cm², I╬\\y╬r = 141.52 cm╬/4╬r, I╬\\z╬r = 24.02 cm╬/4╬r, I╬\\yz╬r = -32.14 cm╬/4╬r, ║ = "_cp;
  const size_t at = printed.find(first);
  ASSERT_NE(at, std::string::npos) << printed;
  const size_t end = printed.find('\n', at);
  const std::string torsion = " I╬\\T╬r = "_cp;
  EXPECT_EQ(printed.compare(end + 1, torsion.size(), torsion), 0) << printed.substr(end);
  const size_t next = printed.find('\n', end + 1);
  EXPECT_NE(printed.substr(end, next - end).find(", y╬\\s╬r = -12.1 mm, z╬\\s╬r = 62.9 mm"_cp), std::string::npos);
}
