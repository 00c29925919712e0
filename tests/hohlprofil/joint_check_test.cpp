// The data check of a joint before it is computed: angles clamped, the
// middle brace of a KT joint, the gap derived from braces meeting on the
// axis, the overlap limit, the yield strength advice and the weld throat
// that the rotation capacity asks for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data_check_joint.h"
#include "joint_lines.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_check.h"

namespace {

// The reference of the full-strength throat in detailed output: the rule
// EN 1993-1-8 7.3.1(4) and its waiver for a justified smaller weld, 7.3.1(6).
const std::string kFullStrengthReference =
    "  (s. EC 3-1-8, 7.3.1(4); kleinere Naht nur mit Nachweis nach 7.3.1(6))";

class DataCheck : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    SetUp_Joint();
  }
  // A T joint of a brace 88.9 × 5 at 90° on a tube 168.3 × 10, S235,
  // uniform fillet welds of 4 mm.
  void SetUp_Joint() { Set_Data_Check_T_Joint(&j, &advice, 4.0, Tube(168.3, 10), Tube(88.9, 5)); }
  void TearDown() override {
    Free_Joint_Data(&j);
    advice = EC3AdviceRecord{};
    JointTest::TearDown();
  }
  // A K joint of two braces 88.9 × 5 at 45° on a tube of diameter d0.
  void K_Joint(double d0) {
    JointGeometryRecord* g = &j.geometry;
    g->jointType = JOINT_KN;
    g->braceCount = 2;
    g->chord = Tube(d0, 8);
    g->braces[0].angle = g->braces[1].angle = 45;
  }
  // A spatial KT joint of boxes on the chord: braces 1 and 2 alike at 45°
  // with the gap between them, brace 3 at 90° on the side wall.
  void Spatial_KT_Joint(const ProfileRecord& chord, const ProfileRecord& pair, double gap,
                        const ProfileRecord& brace3) {
    JointGeometryRecord* g = &j.geometry;
    g->chordKind = g->braceKind = MEMBER_RHS;
    g->chord = chord;
    g->jointType = JOINT_KT;
    g->braceCount = 3;
    g->spatial = 1;
    g->gap = gap;
    g->braces[0].profile = g->braces[1].profile = pair;
    g->braces[0].angle = g->braces[1].angle = 45;
    g->braces[2].profile = brace3;
    g->braces[2].angle = 90;
  }
  // The T joint made of boxes: a brace 80 × 80 × 5 on a chord 150 × 150 × 8.
  static void Box_Joint(JointRecord* r) {
    r->geometry.chordKind = r->geometry.braceKind = MEMBER_RHS;
    r->geometry.chord = Box(150, 150, 8);
    r->geometry.braces[0].profile = Box(80, 80, 5);
  }
  // The joint set up anew with box braces on the box chord, each member
  // of its own grade, fillet welds a.
  JointGeometryRecord* Box_Joint_Of_Own_Grades(double a, const ProfileRecord& chord) {
    SetUp_Joint();
    j.uniformGrade = 0;
    j.weld.throat = a;
    JointGeometryRecord* g = &j.geometry;
    g->chordKind = g->braceKind = MEMBER_RHS;
    g->chord = chord;
    return g;
  }
  // A plate brace 100 × 12 of S355, across a box 200 × 200 × 10 at 60° with
  // a = 8 mm, or along a tube 168.3 × 10 upright with a = 6 mm.
  static void Plate_Brace(JointRecord& r, bool across) {
    JointGeometryRecord* g = &r.geometry;
    g->braceKind = MEMBER_PLATE;
    g->chordKind = across ? MEMBER_RHS : MEMBER_CHS;
    g->plateOrientation = across ? 1 : 0;
    g->chord = across ? Box(200, 200, 10, GRADE_S355) : Tube(168.3, 10, GRADE_S355);
    ProfileRecord& p = g->braces[0].profile;
    p = Parametric(PROFILE_FLAT, GRADE_S355);
    p.h = 100, p.t_w = 12;
    g->braces[0].angle = across ? 60 : 90;
    r.weld.throat = across ? 8 : 6;
  }

  std::string Check(int mode, int* result) {
    return Printed([&](OLIFile* f) { *result = Check_Joint_Input_Data(&j, f, mode, 0); });
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  JointRecord j{};
  EC3AdviceRecord advice{};  // where the checks make the EC 3-1-8 advice pending
};

}  // namespace

TEST_F(DataCheck, ASteepBraceIsRaisedTo15DegreesAndLeavesThe30DegreesToTheRangeOfValidity) {
  j.geometry.braces[0].angle = 10;
  int result = -1;
  const std::string text = Check(1, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(j.geometry.braces[0].angle, 15.0);
  EXPECT_FALSE(Has(text, "30\xF8")) << text;
  // Without a print list nothing is printed, nothing shown, the angle still raised.
  j.geometry.braces[0].angle = 10;
  EXPECT_EQ(Check_Joint_Input_Data(&j, nullptr, 0, 0), 0);
  EXPECT_EQ(j.geometry.braces[0].angle, 15.0);
  EXPECT_TRUE(Message_Lines.empty());
}

TEST_F(DataCheck, AMiddleBraceOutsideTheOuterOnesIsRefused) {
  JointGeometryRecord* g = &j.geometry;
  g->jointType = JOINT_KT;
  g->braceCount = 3;
  g->avoidEccentricity = 1;
  for (MemberRecord& b : g->braces) b.profile = Tube(48.3, 4);
  g->braces[0].angle = 45, g->braces[1].angle = 45, g->braces[2].angle = 40;  // θ3 < θ1
  int result = -1;
  const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&j, f, 1, 1); });
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(Has(text, "Fehler beim Winkel der Mittelstrebe: \xB0\xCE\\1\xCEr")) << text;
  ASSERT_FALSE(Message_Lines.empty());
  // The box names the angles by their braces, with the numbers of the line.
  EXPECT_EQ(Message_Lines[0], "Fehler beim Winkel der Mittelstrebe: Winkel 1 = 45.0\xF8 > Winkel 3 = 40.0\xF8 < 180\xF8 - "
                              "Winkel 2 = 180\xF8 - 45.0\xF8 = 135.0\xF8");
  // 45°/45°/90° is a middle brace that fits: θ1 < θ3 < 180° − θ2.
  g->braces[2].angle = 90;
  EXPECT_EQ(Check_Joint_Input_Data(&j, nullptr, 0, 0), 0);
}

// Brace 3 of a plane KT joint stands between braces 1 and 2 where θ1 <
// θ3 < 180° − θ2, as the numbers are, and the line of a brace 3 that does
// not gives the angles in the relations they stand in.  Tubes 48.3 × 4 on
// the tube 168.3 × 10:
//   89.99°, 89.99°, 90°: 89.99 < 90 < 180 − 89.99 = 90.01, it stands (the
//     braces with a gap of 100 mm, their side gaps (148.3/2 − 48.3 =
//     25.85 mm, as their axes meet far off the chord) clear);
//   89.99°, 90°, 90°: 89.99 < 90, but 90 ≥ 180 − 90 = 90: refused, the
//     angles with the digits that show each side;
//   45°, 45°, 170°: 170 > 135; 45°, 45°, 40°: 45 > 40; 45°, 45°, 45°: 45
//     ≥ 45; 45°, 45°, 135°: 135 ≥ 135: refused.
// Before, 89.99°/89.99°/90° was refused (θ3 was held 0.1° off each side)
// and θ3 = 170° printed "θ1 < θ3 > θ2", without numbers and against θ2.
TEST_F(DataCheck, Brace3StandsBetweenBraces1And2AsTheNumbersAre) {
  const std::string theta = "\xB0";
  const struct {
    double theta[3];
    int avoid;
    const char* line;  // after "Fehler beim Winkel der Mittelstrebe: "; null: it stands
    const char* box;   // the same after "...: Winkel 1 ", the angles by their braces, "≥" as ">="
  } cases[] = {
      {{89.99, 89.99, 90}, 0, nullptr, nullptr},
      {{89.99, 90, 90}, 0, "= 89.99\xF8 < \xB0\xCE\\3\xCEr = 90.00\xF8 \xF2 180\xF8 - \xB0\xCE\\2\xCEr = 180\xF8 - 90.0\xF8 = 90.0\xF8",
       "= 89.99\xF8 < Winkel 3 = 90.00\xF8 >= 180\xF8 - Winkel 2 = 180\xF8 - 90.0\xF8 = 90.0\xF8"},
      {{45, 45, 170}, 1, "= 45.0\xF8 < \xB0\xCE\\3\xCEr = 170.0\xF8 > 180\xF8 - \xB0\xCE\\2\xCEr = 180\xF8 - 45.0\xF8 = 135.0\xF8",
       "= 45.0\xF8 < Winkel 3 = 170.0\xF8 > 180\xF8 - Winkel 2 = 180\xF8 - 45.0\xF8 = 135.0\xF8"},
      {{45, 45, 40}, 1, "= 45.0\xF8 > \xB0\xCE\\3\xCEr = 40.0\xF8 < 180\xF8 - \xB0\xCE\\2\xCEr = 180\xF8 - 45.0\xF8 = 135.0\xF8",
       "= 45.0\xF8 > Winkel 3 = 40.0\xF8 < 180\xF8 - Winkel 2 = 180\xF8 - 45.0\xF8 = 135.0\xF8"},
      {{45, 45, 45}, 1, "= 45.0\xF8 \xF2 \xB0\xCE\\3\xCEr = 45.0\xF8 < 180\xF8 - \xB0\xCE\\2\xCEr = 180\xF8 - 45.0\xF8 = 135.0\xF8",
       "= 45.0\xF8 >= Winkel 3 = 45.0\xF8 < 180\xF8 - Winkel 2 = 180\xF8 - 45.0\xF8 = 135.0\xF8"},
      {{45, 45, 135}, 1, "= 45.0\xF8 < \xB0\xCE\\3\xCEr = 135.0\xF8 \xF2 180\xF8 - \xB0\xCE\\2\xCEr = 180\xF8 - 45.0\xF8 = 135.0\xF8",
       "= 45.0\xF8 < Winkel 3 = 135.0\xF8 >= 180\xF8 - Winkel 2 = 180\xF8 - 45.0\xF8 = 135.0\xF8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.theta[0] << "/" << c.theta[1] << "/" << c.theta[2]);
    SetUp_Joint();
    Message_Lines.clear();
    JointGeometryRecord* g = &j.geometry;
    g->jointType = JOINT_KT;
    g->braceCount = 3;
    g->avoidEccentricity = c.avoid;
    g->gap = 100;
    for (int k = 0; k < 3; ++k) g->braces[k].profile = Tube(48.3, 4), g->braces[k].angle = c.theta[k];
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&j, f, 1, 1); });
    if (!c.line) {
      EXPECT_EQ(result, 0) << text;
      EXPECT_FALSE(Has(text, "Mittelstrebe")) << text;
      continue;
    }
    EXPECT_EQ(result, 1) << text;
    EXPECT_TRUE(Has_Lines(text, "Fehler beim Winkel der Mittelstrebe: \xB0\xCE\\1\xCEr " + std::string(c.line) + "  " +
                                    kFailed + "\n"))
        << text;
    ASSERT_FALSE(Message_Lines.empty());
    EXPECT_EQ(Message_Lines[0], "Fehler beim Winkel der Mittelstrebe: Winkel 1 " + std::string(c.box));
  }
}

TEST_F(DataCheck, AMiddleBraceThatDoesNotFitTheGapIsAnInputError) {
  // Braces 1 and 2 at 45°, brace 3 at 90° and the gap g given: the inner toes
  // of braces 1 and 2 stand g/2 from the middle, so brace 3 stands clear of
  // them while g/2 >= h3/2, but its footprint h3/sin θ3 and a wall on each
  // side, 2·t3, must fit into the gap:
  //   Tubes: d3 = 48.3, t3 = 4: 48.3/sin 90° + 8 = 56.3 mm; g = 50 refused (25 >= 24.15), 56.3 fits.
  //   Boxes: h3 = 40, t3 = 4: 40 + 8 = 48.0 mm; g = 44 refused (22 >= 20), 48 fits.
  // (Brace 3 at another angle stands where the axes of braces 1 and 2 meet;
  // with the gap too small for its footprint it runs into one of them, which
  // the check refuses first.)
  const std::string kRule = "/sin(\xB0" + Sub("3") + ")+2" + kDot + "t" + Sub("3");
  struct {
    const char* name;
    int kind;
    ProfileRecord chord, outer, middle;
    double theta3, gap;
    std::string line, message;  // none: brace 3 fits
  } cases[] = {
      {"tubes", MEMBER_CHS, Tube(168.3, 10), Tube(88.9, 5), Tube(48.3, 4), 90, 50,
       "KT-Knoten: Fehler: Spaltbreite g = 50.00 mm < d" + Sub("3") + kRule + " = 56.3 mm  " + kFailed + "\n",
       "KT-Knoten: Fehler: Spaltbreite g = 50.00 mm zu klein f\x81r Strebe 3 (56.3 mm)"},
      {"boxes", MEMBER_RHS, Box(150, 150, 8), Box(80, 80, 5), Box(40, 40, 4), 90, 44,
       "KT-Knoten: Fehler: Spaltbreite g = 44.00 mm < h" + Sub("3") + kRule + " = 48.0 mm  " + kFailed + "\n",
       "KT-Knoten: Fehler: Spaltbreite g = 44.00 mm zu klein f\x81r Strebe 3 (48.0 mm)"},
      {"tubes a tenth short", MEMBER_CHS, Tube(168.3, 10), Tube(88.9, 5), Tube(48.3, 4), 90, 56.2,
       "KT-Knoten: Fehler: Spaltbreite g = 56.20 mm < d" + Sub("3") + kRule + " = 56.3 mm  " + kFailed + "\n",
       "KT-Knoten: Fehler: Spaltbreite g = 56.20 mm zu klein f\x81r Strebe 3 (56.3 mm)"},
      // Short by 0.0008 mm, beyond the file's precision (10^-6 of 56.3):
      // refused, printed with the digits that show it.
      {"tubes short by less than a thousandth", MEMBER_CHS, Tube(168.3, 10), Tube(88.9, 5), Tube(48.3, 4), 90,
       56.2992, "KT-Knoten: Fehler: Spaltbreite g = 56.299 mm < d" + Sub("3") + kRule + " = 56.3 mm  " + kFailed + "\n",
       "KT-Knoten: Fehler: Spaltbreite g = 56.299 mm zu klein f\x81r Strebe 3 (56.3 mm)"},
      {"tubes that fit", MEMBER_CHS, Tube(168.3, 10), Tube(88.9, 5), Tube(48.3, 4), 90, 56.3, "", ""},
      {"boxes that fit", MEMBER_RHS, Box(150, 150, 8), Box(80, 80, 5), Box(40, 40, 4), 90, 48, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Message_Lines.clear();
    JointGeometryRecord* g = &j.geometry;
    g->jointType = JOINT_KT;
    g->braceCount = 3;
    g->braceKind = g->chordKind = c.kind;
    g->avoidEccentricity = 0;
    g->gap = c.gap;
    g->chord = c.chord;
    g->braces[0].profile = g->braces[1].profile = c.outer;
    g->braces[2].profile = c.middle;
    g->braces[0].angle = g->braces[1].angle = 45, g->braces[2].angle = c.theta3;
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Plausibility(g, f, 0, 1, &advice); });
    if (c.line.empty()) {
      EXPECT_EQ(result, 0);
      EXPECT_FALSE(Has(text, "Spaltbreite")) << text;
      EXPECT_TRUE(Message_Lines.empty());
      continue;
    }
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Has_Lines(text, c.line)) << text;
    EXPECT_EQ(Message_Lines, std::vector<std::string>{c.message});
  }
}

// Brace angles at which no brace stands on a chord: refused with the value,
// the angle left as given.
TEST_F(DataCheck, ABraceAngleNotBetween0And180DegreesIsAnInputError) {
  const struct {
    int type, brace;
    double angle;
    const char* shown;
  } cases[] = {
      {JOINT_TY, 1, 0.0, "0.0"},      {JOINT_TY, 1, -5.0, "-5.0"}, {JOINT_TY, 1, 180.0, "180.0"},
      {JOINT_TY, 1, 200.0, "200.0"},  {JOINT_TY, 1, NAN, "nan"},   {JOINT_KN, 2, 0.0, "0.0"},
      {JOINT_KN, 1, 180.0, "180.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    SetUp_Joint();
    Message_Lines.clear();
    if (c.type == JOINT_KN) K_Joint(168.3);
    j.geometry.braces[c.brace - 1].angle = c.angle;
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&j, f, 0, 1); });
    const std::string i = std::to_string(c.brace);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Has_Lines(text, "Strebe " + i + ": Fehler: Winkel \xB0" + Sub(i) + " = " + c.shown +
                                    "\xF8 nicht zwischen 0\xF8 und 180\xF8  " + kFailed + "\n"))
        << text;
    EXPECT_EQ(Message_Lines, std::vector<std::string>{"Strebe " + i + ": Fehler: Winkel = " + c.shown +
                                                      "\xF8 nicht zwischen 0\xF8 und 180\xF8"});
    if (!std::isnan(c.angle)) {
      EXPECT_EQ(j.geometry.braces[c.brace - 1].angle, c.angle);
    }
  }
}

// The angles the check raises to 15° or lowers to 90° are taken as
// changed, and the print list says so; brace 1 of a KT joint keeps its
// 80° as any brace does.  The member keeps the angle given beside the one
// taken (a brace given at 120° stands at no right angle, which the
// resistances that hold at 90° alone ask), until the angles given are put
// back.
TEST_F(DataCheck, AnAngleTheCheckRaisesOrLowersIsPrintedWithTheValueGivenAndUsed) {
  const struct {
    int type, brace;
    double given, used;
    const char* line;  // after "Strebe n: Winkel θn = "
  } cases[] = {
      {JOINT_TY, 1, 10.0, 15.0, "10.0\xF8  \x88  15.0\xF8  "},
      {JOINT_TY, 1, 14.96, 15.0, "14.96\xF8  \x88  15.00\xF8  "},  // told apart by a decimal more
      {JOINT_TY, 1, 120.0, 90.0, "120.0\xF8  \x88  90.0\xF8  "},
      {JOINT_KT, 1, 80.0, 80.0, nullptr},
      {JOINT_TY, 1, 60.0, 60.0, nullptr},
      {JOINT_KT, 3, 100.0, 100.0, nullptr},  // the middle brace keeps an angle above 90°
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    SetUp_Joint();
    JointGeometryRecord* g = &j.geometry;
    g->jointType = c.type;
    g->braceCount = c.type == JOINT_KT ? 3 : 1;
    g->avoidEccentricity = 1;
    if (c.type == JOINT_KT) {
      // Braces 48.3 × 4 at 80° (or 45°), 45° and 90° meeting on the axis of
      // a chord 610 × 16 (r = 305): brace 3 clears brace 1 by
      // (cos 80°·305 − 24.15)/sin 80° = 29.26 >= 24.15, and the gap
      // sin 125°·305/(sin 80°·sin 45°) − 58.67 = 300.1 mm takes its 56.3 mm.
      g->chord = Tube(610, 16);
      for (int k = 0; k < 3; ++k) g->braces[k].profile = Tube(48.3, 4);
      g->braces[0].angle = g->braces[1].angle = 45, g->braces[2].angle = 90;
    }
    g->braces[c.brace - 1].angle = c.given;
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Plausibility(g, f, 0, 0, &advice); });
    EXPECT_EQ(result, 0) << text;
    EXPECT_EQ(g->braces[c.brace - 1].angle, c.used);
    EXPECT_EQ(Get_Given_Brace_Angle(&g->braces[c.brace - 1]), c.given);
    EXPECT_EQ(Is_Given_At_Right_Angle(&g->braces[c.brace - 1]), c.given == 90.0);
    JointBraceAngles given = Get_Joint_Brace_Angles(g);
    given.angle[c.brace - 1] = c.given;
    Put_Joint_Brace_Angles(g, &given);
    EXPECT_EQ(g->braces[c.brace - 1].givenAngle, 0.0);
    const std::string i = std::to_string(c.brace);
    if (c.line) {
      EXPECT_TRUE(Has_Lines(text, "Strebe " + i + ": Winkel \xB0" + Sub(i) + " = " + c.line + kPurpleOn +
                                      "\xCEH!!" + kColourOff + "\n"))
          << text;
    } else {
      EXPECT_FALSE(Has(text, "\x88")) << text;
    }
  }
}

// Braces 1 and 2 of a KT joint are taken at the angles given up to 90°,
// as those of any joint: no formula of the KT families bounds θ above.
// What brace 3 needs of them is checked at those angles: it stands between
// them (θ1 < θ3 < 180° − θ2) and beside their toes, else the joint is
// refused.  Braces 48.3 × 4, the eccentricity avoided (their axes meet on
// the chord's axis, r = d0/2 below the face), brace 3's half footprint
// 24.15/sin θ3 from the point above it:
//   d0 400, 80°/80°/90°: brace 1's toe (cos 80°·200 − 24.15)/sin 80° =
//     10.74 mm from it < 24.15: brace 3 stands in brace 1 (at 75° it was
//     (51.76 − 24.15)/0.96593 = 28.6 and the joint passed);
//   d0 610, 80°/80°/90°: (52.963 − 24.15)/0.98481 = 29.26 >= 24.15, gap
//     sin 160°·305/sin² 80° − 48.3/sin 80° = 107.56 − 49.05 = 58.51 mm
//     >= 48.3 + 2·4 = 56.3: proved at 80°;
//   d0 400, 95°/45°/120°: θ1 taken at 90° (the line says so); brace 1's
//     toe −24.15 mm, brace 3's edge on its side (cos 120°·200 + 24.15)/
//     sin 120° = −87.6 (clear); brace 2's toe (141.42 − 24.15)/0.70711 =
//     165.8 >= (24.15 + 100)/0.86603 = 143.4; gap 200 − 58.30 = 141.7
//     >= 48.3/0.86603 + 8 = 63.8: it stands;
//   d0 400, 85°/45°/80°: θ3 = 80° < θ1 = 85°: brace 3 would not stand
//     between them;
//   d0 400, 95°/95°/90°: both taken at 90°, parallel: no room for brace 3;
//   d0 610, 80°/80°/85°: brace 3 leans towards brace 1, its edge (cos 85°·
//     305 + 24.15)/sin 85° = 50.93 mm from the point above the node, past
//     brace 1's toe at 29.26 mm: the gap 1-3 is -21.67 mm, refused; at
//     80°/80°/95° the joint mirrored, the gap 3-2 -21.67 mm, refused alike
//     (brace 3 in brace 2 passed where only the gap beside brace 1 was
//     looked at).
TEST_F(DataCheck, KTBracesKeepTheirAnglesAndTheJointIsRefusedWhereBrace3CannotStandBetweenThem) {
  const std::string overlap = "KT-Knoten: Fehler: Streben \x81" "berlappen sich " + kFailed + "\n";
  const std::string middle = "Fehler beim Winkel der Mittelstrebe";
  const struct {
    const char* what;
    double d0, theta[3];
    int result;
    double used1, used2;
    std::string line, message;  // a line of the print list, a box ("": none)
  } cases[] = {
      {"brace 3 in brace 1", 400, {80, 80, 90}, 1, 80, 80, overlap, "KT-Knoten: Fehler: Streben \x81" "berlappen sich"},
      {"brace 3 between", 610, {80, 80, 90}, 0, 80, 80, "", ""},
      {"above 90 degrees", 400, {95, 45, 120}, 0, 90, 45,
       "Strebe 1: Winkel \xB0" + Sub("1") + " = 95.0\xF8  \x88  90.0\xF8  " + kPurpleOn + "\xCEH!!" + kColourOff + "\n",
       ""},
      {"brace 3 beside brace 1", 400, {85, 45, 80}, 1, 85, 45, middle,
       middle + ": Winkel 1 = 85.0\xF8 > Winkel 3 = 80.0\xF8 < 180\xF8 - Winkel 2 = 180\xF8 - 45.0\xF8 = 135.0\xF8"},
      {"parallel braces", 400, {95, 95, 90}, 1, 90, 90, middle,
       middle + ": Winkel 1 = 90.0\xF8 >= Winkel 3 = 90.0\xF8 >= 180\xF8 - Winkel 2 = 180\xF8 - 90.0\xF8 = 90.0\xF8"},
      {"brace 3 leaning into brace 1", 610, {80, 80, 85}, 1, 80, 80, overlap,
       "KT-Knoten: Fehler: Streben \x81" "berlappen sich"},
      {"brace 3 leaning into brace 2", 610, {80, 80, 95}, 1, 80, 80, overlap,
       "KT-Knoten: Fehler: Streben \x81" "berlappen sich"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp_Joint();
    Message_Lines.clear();
    JointGeometryRecord* g = &j.geometry;
    g->jointType = JOINT_KT;
    g->braceCount = 3;
    g->avoidEccentricity = 1;
    g->chord = Tube(c.d0, 16);
    for (int k = 0; k < 3; ++k) g->braces[k].profile = Tube(48.3, 4), g->braces[k].angle = c.theta[k];
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Plausibility(g, f, 0, 1, &advice); });
    EXPECT_EQ(result, c.result) << text;
    EXPECT_EQ(g->braces[0].angle, c.used1);
    EXPECT_EQ(g->braces[1].angle, c.used2);
    EXPECT_FALSE(Has(text, "75.0\xF8")) << text;
    if (!c.line.empty()) {
      EXPECT_TRUE(Has(text, c.line)) << text;
    }
    if (c.result == 0) {
      EXPECT_TRUE(Message_Lines.empty());
      if (c.line.empty()) {
        EXPECT_FALSE(Has(text, "\x88")) << text;
      }
    } else {
      ASSERT_FALSE(Message_Lines.empty());
      EXPECT_EQ(Message_Lines[0], c.message);
    }
  }
}

// Sizes and profiles that no member can have: one refusal each, naming the
// member and the value, in the print list and in a box.
TEST_F(DataCheck, AMemberOrPlateSizeNotAbove0IsAnInputError) {
  struct Case {
    const char* what;
    void (*change)(JointRecord*);
    std::string line, message;
  };
  const std::string not_above = " nicht gr\x94\xE1" "er als 0";
  const Case cases[] = {
      {"chord wall", [](JointRecord* r) { r->geometry.chord.t_w = 0; },
       "Gurt: Fehler: Wanddicke t" + Sub("0") + " = 0.0 mm" + not_above,
       "Gurt: Fehler: Wanddicke t = 0.0 mm" + not_above},
      {"brace diameter", [](JointRecord* r) { r->geometry.braces[0].profile.h = -10; },
       "Strebe 1: Fehler: Durchmesser d" + Sub("1") + " = -10.0 mm" + not_above,
       "Strebe 1: Fehler: Durchmesser d = -10.0 mm" + not_above},
      {"RHS chord width",
       [](JointRecord* r) {
         r->geometry.chordKind = MEMBER_RHS;
         r->geometry.chord = Box(150, 0, 8);
       },
       "Gurt: Fehler: Profilbreite b" + Sub("0") + " = 0.0 mm" + not_above,
       "Gurt: Fehler: Profilbreite b = 0.0 mm" + not_above},
      {"RHS brace web",
       [](JointRecord* r) {
         r->geometry.braceKind = MEMBER_RHS;
         r->geometry.braces[0].profile = Box(80, 80, 5);
         r->geometry.braces[0].profile.t_w = 0;
       },
       "Strebe 1: Fehler: Stegdicke t" + Sub("w,1") + " = 0.0 mm" + not_above,
       "Strebe 1: Fehler: Stegdicke t = 0.0 mm" + not_above},
      {"chord plate length",
       [](JointRecord* r) {
         Box_Joint(r);
         r->geometry.chordPlate = 1;
         r->geometry.chordPlateData.t = 10, r->geometry.chordPlateData.b = 150, r->geometry.chordPlateData.l = 0;
       },
       "Gurtlamelle: Fehler: L\x84nge l" + Sub("p") + " = 0.0 mm" + not_above,
       "Gurtlamelle: Fehler: L\x84nge l = 0.0 mm" + not_above},
      {"side plate thickness",
       [](JointRecord* r) {
         Box_Joint(r);
         r->geometry.sidePlates = 1;
         r->geometry.sidePlateData.t = 0, r->geometry.sidePlateData.l = 300;
       },
       "Seitenlamellen: Fehler: Dicke t" + Sub("p") + " = 0.0 mm" + not_above,
       "Seitenlamellen: Fehler: Dicke t = 0.0 mm" + not_above},
      {"frame corner stiffener",
       [](JointRecord* r) {
         r->geometry.jointType = JOINT_RE;
         r->geometry.braceCount = 0;
         r->geometry.chordKind = MEMBER_RHS;
         r->geometry.chord = Box(150, 150, 8);
         r->geometry.chordPlate = 1;
         r->geometry.chordPlateData.t = 0;
       },
       "Aussteifung: Fehler: Dicke t" + Sub("p") + " = 0.0 mm" + not_above,
       "Aussteifung: Fehler: Dicke t = 0.0 mm" + not_above},
      {"brace without a profile",
       [](JointRecord* r) {
         r->geometry.jointType = JOINT_KN;
         r->geometry.braceCount = 2;
         r->geometry.braces[0].angle = r->geometry.braces[1].angle = 45;
         Init_Profile(&r->geometry.braces[1].profile);
       },
       "Strebe 2: Fehler: kein Profil angegeben", "Strebe 2: Fehler: kein Profil angegeben"},
      {"brace of another kind",
       [](JointRecord* r) { r->geometry.braces[0].profile = Box(80, 80, 5); },
       "Strebe 1: Fehler: Profil passt nicht zum Streben-Typ", "Strebe 1: Fehler: Profil passt nicht zum Streben-Typ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp_Joint();
    Message_Lines.clear();
    c.change(&j);
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&j, f, 1, 1); });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Has_Lines(text, c.line + "  " + kFailed + "\n")) << text;
    EXPECT_EQ(Message_Lines, std::vector<std::string>{c.message});
  }
}

// A brace wider than the chord is an input error: the print list and the
// box (a line on standard error in batch mode) say so, the box with the
// word "Strebe" spelt right and the two widths of the print list's line.  The brace 219.1 × 8 on the chord 168.3 × 10.
TEST_F(DataCheck, ABraceWiderThanTheChordIsAnInputError) {
  j.geometry.braces[0].profile = Tube(219.1, 8);
  Message_Lines.clear();
  int result = -1;
  const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&j, f, 1, 1); });
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(Has_Lines(text, "Fehler: Gurtbreite b" + Sub("0") + " = 168.3 mm < Strebenbreite b" + Sub("1") +
                                  " = 219.1 mm  " + kFailed + "\n"))
      << text;
  EXPECT_EQ(Message_Lines,
            std::vector<std::string>{"Fehler: Gurtbreite b0 = 168.3 mm < Breite der Strebe 1 b1 = 219.1 mm"});
}

// Wider by less than a thousandth of a millimetre, beyond the file's
// precision: a box brace 100.0009 wide on a box chord 100 wide is refused,
// its width with the digits that show the side; as wide as the chord it
// stands.  Brace 3 of a spatial KT joint stands on the chord's side wall:
// its width across the chord against the chord's height there, 100.0009
// on 100 refused alike.
TEST_F(DataCheck, ABraceWiderThanTheChordByAnyAmountIsRefused) {
  const struct {
    const char* what;
    bool spatial_kt;  // else a T joint
    double size;      // of the brace across the chord, mm
    std::string line, message;  // none: it stands
  } cases[] = {
      {"T joint as wide", false, 100.0, "", ""},
      {"T joint wider", false, 100.0009,
       "Fehler: Gurtbreite b" + Sub("0") + " = 100.000 mm < Strebenbreite b" + Sub("1") + " = 100.001 mm  " +
           kFailed + "\n",
       "Fehler: Gurtbreite b0 = 100.000 mm < Breite der Strebe 1 b1 = 100.001 mm"},
      {"spatial KT as wide", true, 100.0, "", ""},
      {"spatial KT wider", true, 100.0009,
       "Fehler: Gurth\x94he h" + Sub("0") + " = 100.000 mm < Strebenbreite b" + Sub("3") + " = 100.001 mm  " +
           kFailed + "\n",
       "Fehler: Gurth\x94he h0 = 100.000 mm < Breite der Strebe 3 b3 = 100.001 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp_Joint();
    if (c.spatial_kt) {
      Spatial_KT_Joint(Box(100, 100, 6), Box(40, 40, 4), 20, Box(60, c.size, 5));
    } else {
      JointGeometryRecord* g = &j.geometry;
      g->chordKind = g->braceKind = MEMBER_RHS;
      g->chord = Box(100, 100, 6);
      g->braces[0].profile = Box(80, c.size, 5);
    }
    Message_Lines.clear();
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&j, f, 1, 1); });
    SCOPED_TRACE(text);
    if (c.line.empty()) {
      EXPECT_FALSE(Has(text, "Strebenbreite") || Has(text, "Strebenh\x94he"));
      EXPECT_TRUE(Message_Lines.empty());
      continue;
    }
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Has_Lines(text, c.line));
    EXPECT_EQ(Message_Lines, std::vector<std::string>{c.message});
  }
}

// A brace of a spatial joint on the chord's side wall stands on the
// chord's height there: chord RHS 100 (h0) × 150 (b0) × 6, brace 2 of a
// spatial X joint 80 × 120 × 5 (its width 120 across the chord): on the
// face of brace 1 (150) it would fit, on the wall (100) it is refused; a
// spatial T joint repeats its brace on both faces, the same brace refused
// alike; 80 × 100 stands on both.
TEST_F(DataCheck, ABraceOnTheSideWallOfASpatialJointIsComparedWithTheChordsHeight) {
  const struct {
    const char* what;
    int type;
    double width;
    bool refused;
  } cases[] = {
      {"spatial X, brace 2 wider than the wall", JOINT_X, 120, true},
      {"spatial T wider than the wall", JOINT_TY, 120, true},
      {"spatial T as wide as the wall", JOINT_TY, 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp_Joint();
    JointGeometryRecord* g = &j.geometry;
    g->chordKind = g->braceKind = MEMBER_RHS;
    g->chord = Box(100, 150, 6);
    g->jointType = c.type;
    g->spatial = 1;
    const int brace = c.type == JOINT_X ? 1 : 0;
    g->braceCount = brace + 1;
    g->braces[0].profile = Box(80, c.type == JOINT_X ? 80 : c.width, 5);
    g->braces[brace].profile = Box(80, c.width, 5);
    g->braces[0].angle = g->braces[brace].angle = 90;
    Message_Lines.clear();
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&j, f, 1, 1); });
    SCOPED_TRACE(text);
    if (!c.refused) {
      EXPECT_FALSE(Has(text, "Strebenbreite"));
      EXPECT_TRUE(Message_Lines.empty());
      continue;
    }
    const std::string n = std::to_string(brace + 1);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Has_Lines(text, "Fehler: Gurth\x94he h" + Sub("0") + " = 100.0 mm < Strebenbreite b" + Sub(n) +
                                    " = 120.0 mm  " + kFailed + "\n"));
    EXPECT_EQ(Message_Lines, std::vector<std::string>{"Fehler: Gurth\x94he h0 = 100.0 mm < Breite der Strebe " + n +
                                                      " b" + n + " = 120.0 mm"});
  }
}

// Brace 3 of a spatial KT joint stands on the chord's side wall, the T
// joint of its own plane: its width across the chord is held to the wall's
// width, the chord's height h0, as a spatial T or X joint's brace there,
// and its height along the chord to nothing (before, its height was held
// to h0 and its width too):
//   chord RHS 100 (h0) × 300 × 8, brace 3 RHS 120 (along) × 80 (across) ×
//     5: 80 < 100, it stands (before refused "Gurthöhe h0 = 100.0 mm <
//     Strebenhöhe h3 = 120.0 mm");
//   chord RHS 120 × 200 × 8, brace 3 100 (along) × 150 (across) × 6: b3/h0
//     = 150/120 = 1.250, refused on the 120 mm wall, though it would fit
//     the 200 mm face of braces 1 and 2;
//   brace 3 120 × 120 × 6 on the 120 mm wall: as wide as the wall, it
//     stands.
TEST_F(DataCheck, BraceThreeOfASpatialKtJointIsHeldToTheSideWallByItsWidth) {
  const struct {
    const char* what;
    double h0, b0, h3, b3, t3;
    bool refused;
  } cases[] = {
      {"longer than the wall is wide", 100, 300, 120, 80, 5, false},
      {"wider than the wall", 120, 200, 100, 150, 6, true},
      {"as wide as the wall", 120, 200, 120, 120, 6, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp_Joint();
    Spatial_KT_Joint(Box(c.h0, c.b0, 8), Box(80, 80, 5), 60, Box(c.h3, c.b3, c.t3));
    Message_Lines.clear();
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&j, f, 1, 1); });
    SCOPED_TRACE(text);
    EXPECT_FALSE(Has(text, "Strebenh\x94he"));
    if (!c.refused) {
      EXPECT_EQ(result, 0);
      EXPECT_FALSE(Has(text, "Strebenbreite"));
      EXPECT_TRUE(Message_Lines.empty());
      continue;
    }
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Has_Lines(text, "Fehler: Gurth\x94he h" + Sub("0") + " = 120.0 mm < Strebenbreite b" + Sub("3") +
                                    " = 150.0 mm  " + kFailed + "\n"));
    EXPECT_EQ(Message_Lines, std::vector<std::string>{"Fehler: Gurth\x94he h0 = 120.0 mm < Breite der Strebe 3 b3 = "
                                                      "150.0 mm"});
  }
}

TEST_F(DataCheck, AnEccentricityBelowOneMillimetreEitherWayIsTakenAsZero) {
  // The gap given, 45°/45° on d0 = 168.3 (r = 84.15): e = (d + g)·sin² 45°
  //   /sin 90° − r with d = 2·88.9/(2 sin 45°) = 125.7236, so g = 2(e + r) − d:
  //   e = 0.5 → g = 43.5764, e = -0.5 → g = 41.5764, e = 1.2 → g = 44.9764.
  const std::string head = "K-/N-Knoten: Knotenexzentrizit\x84t e = ";
  const struct {
    double gap, e;
    std::string line;
  } cases[] = {
      {43.5764, 0.0, head + "0.50 mm < 1 mm  " + kArrow + "  e = 0\n"},
      {41.5764, 0.0, head + "-0.50 mm < 1 mm  " + kArrow + "  e = 0\n"},
      {44.9764, 1.2, head + "1.20 mm\n"},
  };
  for (const auto& c : cases) {
    K_Joint(168.3);
    j.geometry.gap = c.gap;
    int result = -1;
    const std::string text =
        Printed([&](OLIFile* f) { result = Check_Joint_Plausibility(&j.geometry, f, 1, 0, &advice); });
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(j.geometry.eccentricity, c.e, 1e-4) << c.gap;
    EXPECT_TRUE(Has_Lines(text, c.line)) << text;
  }
}

TEST_F(DataCheck, ADerivedGapBelowOneMillimetreIsStoredAsZero) {
  // e = 0 at 45°/45°: g = sin 90°·r/(sin² 45°) − 2·88.9/(2 sin 45°) = 2r − 125.7236
  //   d0 = 126.3236: r = 63.1618, g = 0.6 → 0;  d0 = 126.9236: g = 1.2 stays.
  j.geometry.avoidEccentricity = 1;
  K_Joint(126.3236);
  EXPECT_EQ(Check_Joint_Plausibility(&j.geometry, nullptr, 0, 0, &advice), 0);
  EXPECT_EQ(j.geometry.gap, 0.0);
  K_Joint(126.9236);
  EXPECT_EQ(Check_Joint_Plausibility(&j.geometry, nullptr, 0, 0, &advice), 0);
  EXPECT_NEAR(j.geometry.gap, 1.2, 1e-4);
  EXPECT_EQ(j.geometry.eccentricity, 0.0);
}

TEST_F(DataCheck, AnOverlapOf70PercentNeedsTheHiddenToeWelded) {
  // Brace 2 overlaps brace 1: p = h2/sin θ2 = 88.9/0.7071068 = 125.7236 mm,
  //   q = 0.70·p = 88.00654 mm, so g = −88.00654 gives λov = 70 %.
  K_Joint(168.3);
  JointGeometryRecord* g = &j.geometry;
  g->gap = -0.70 * 88.9 / std::sin(M_PI / 4);
  g->overlappedBrace = 0;
  g->hiddenToeWelded = 0;  // limit 60 %
  int result = -1;
  const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Plausibility(g, f, 1, 1, &advice); });
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(Has(text, "K-Knoten mit \x9A" "berlappung: Fehler: \x9A" "berlappungsverh\x84ltnis \xC5\xCE\\ov\xCEr = 70.000% > "
                        "\xC5\xCE\\ov,limit\xCEr = 60% "))
      << text;
  ASSERT_FALSE(Message_Lines.empty());
  EXPECT_EQ(Message_Lines.back(), "K-Knoten mit \x9A" "berlappung: Fehler: \x9A" "berlappungsverh\x84ltnis 70.000% > 60%");
  g->gap = -0.70 * 88.9 / std::sin(M_PI / 4);
  g->hiddenToeWelded = 1;  // limit 80 %
  EXPECT_EQ(Check_Joint_Plausibility(g, nullptr, 0, 0, &advice), 0);
}

TEST_F(DataCheck, TheOverlapLimitIsKeptOrBrokenAsTheNumbersAre) {
  // p = 125.7236 mm as above; q = λ/100·p.  Exactly 60 % keeps the limit of
  // an unwelded hidden toe, 60.004 % breaks it and prints its digits so
  // that the line shows the side it lies on.
  K_Joint(168.3);
  JointGeometryRecord* g = &j.geometry;
  g->overlappedBrace = 0;
  g->hiddenToeWelded = 0;
  const double p = 88.9 / std::sin(M_PI / 4);
  g->gap = -0.60 * p;
  EXPECT_EQ(Check_Joint_Plausibility(g, nullptr, 0, 0, &advice), 0);
  g->gap = -0.60004 * p;
  int result = -1;
  const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Plausibility(g, f, 1, 1, &advice); });
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(Has(text, "\xC5\xCE\\ov\xCEr = 60.004% > \xC5\xCE\\ov,limit\xCEr = 60% ")) << text;
  g->gap = -0.600004 * p;  // 60.0004 %: three decimals would print 60.000
  const std::string fine = Printed([&](OLIFile* f) { result = Check_Joint_Plausibility(g, f, 1, 1, &advice); });
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(Has(fine, "\xC5\xCE\\ov\xCEr = 60.0004% > \xC5\xCE\\ov,limit\xCEr = 60% ")) << fine;
}

TEST_F(DataCheck, TheOverlappedBraceIsAsStrongAndAsWideAsTheNumbersAre) {
  // Brace 2 overlaps brace 1 by 40 % (hidden toe welded); both 88.9 × 5 of
  // S235: t·f_y = 5·235 = 1175 N/mm each, and the widths equal, both kept.
  // Brace 1 of 88.8995 mm is 0.0005 mm narrower: 5.6·10⁻⁶ of the width,
  // beyond the precision the data file keeps, so the condition is not kept,
  // and its width prints with the digits that show it.
  K_Joint(168.3);
  JointGeometryRecord* g = &j.geometry;
  g->overlappedBrace = 0;
  g->gap = -0.40 * 88.9 / std::sin(M_PI / 4);
  const std::string head = "K-Knoten mit \x9A" "berlappung: \x81" "berlappte Strebe 1: ";
  const std::string condition = "  \xCE{C 1 165 75 165}EC 3-Bedingung !!" + kColourOff + "\n";
  struct Case {
    double d1;
    const char* width_line;
    int advice;
  } cases[] = {
      {88.9, "d\xCE\\1\xCEr = 88.9 mm \xF2 d\xCE\\2\xCEr = 88.9 mm  ", 0},
      {88.8995, "d\xCE\\1\xCEr = 88.8995 mm < d\xCE\\2\xCEr = 88.9 mm", 1},
  };
  for (const Case& c : cases) {
    g->braces[0].profile = Tube(c.d1, 5);
    advice = EC3AdviceRecord{};
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Plausibility(g, f, 1, 0, &advice); });
    EXPECT_EQ(result, 0) << c.d1;
    EXPECT_TRUE(Has_Lines(text, head + "t\xCE\\1\xCEr" + kDot + "f\xCE\\y,1\xCEr = 1175.0 N/mm \xF2 t\xCE\\2\xCEr" +
                                    kDot + "f\xCE\\y,2\xCEr = 1175.0 N/mm  " + kOk + "\n" + head + c.width_line +
                                    (c.advice ? condition : kOk + "\n")))
        << text;
    EXPECT_EQ(advice.pending, c.advice) << c.d1;
  }
}

// The clear distance across a circular chord between the plates of a
// spatial X joint is held to twice the plate's thickness, also where the
// plates stand across the chord and their width lies across the plane.
// Chord 219.1 × 10, plates 110 wide at 90°, φ = 90°: g' = 219.1·sin(45° −
// arcsin(110/219.1)) = 219.1·sin(45° − 30.1359°) = 219.1·0.256527 =
// 56.204839 mm; plates 15 thick keep 2·15 = 30 mm, plates 30 thick break
// 2·30 = 60 mm (the plates' width, 2·110 = 220 mm, is no thickness), and
// so do plates 28.1027 thick, 2·28.1027 = 56.2054 mm, as the numbers are:
// the line shows the side with two decimals of 2·t.
TEST_F(DataCheck, TheTransverseGapOfPlatesAcrossTheChordIsHeldToTwiceTheirThickness) {
  JointGeometryRecord* g = &j.geometry;
  g->jointType = JOINT_X;
  g->braceCount = 2;
  g->spatial = 1;
  g->spatialAngle = 90;
  g->braceKind = MEMBER_PLATE;
  g->plateOrientation = 1;
  g->chord = Tube(219.1, 10);
  const std::string head = "r\x84umlicher Anschluss: Abstand der Streben 1 g" + Sub("1") + "' = 56.20 mm ";
  const struct {
    double t;
    std::string line;
    int advice;
  } cases[] = {{15, head + "> 2" + kDot + "t" + Sub("1") + " = 30.0 mm  " + kOk + "\n", 0},
               {28.1027, head + "< 2" + kDot + "t" + Sub("1") + " = 56.21 mm  " + Get_EC3_Condition_Marker() + "\n", 1},
               {30, head + "< 2" + kDot + "t" + Sub("1") + " = 60.0 mm  " + Get_EC3_Condition_Marker() + "\n", 1}};
  for (const auto& c : cases) {
    for (int k = 0; k < 2; ++k) {
      ProfileRecord p = Parametric(PROFILE_FLAT);
      p.h = 110, p.t_w = c.t;
      g->braces[k].profile = p;
    }
    advice = EC3AdviceRecord{};
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Plausibility(g, f, 1, 0, &advice); });
    EXPECT_EQ(result, 0) << c.t << text;
    EXPECT_TRUE(Has_Lines(text, c.line)) << text;
    EXPECT_EQ(advice.pending, c.advice) << c.t;
  }
  // The advice names the condition as its line does.
  EXPECT_STREQ(advice.conditions, ("r\x84umlicher Anschluss: Abstand der Streben 1 g" + Sub("1") + "' = 56.20 mm < 2" +
                                   kDot + "t" + Sub("1") + " = 60.0 mm\n").c_str());
}

// Across a circular chord the welds of a spatial joint's braces need
// twice their throat between them, as the numbers are: tubes 60.3 × 5 at
// 90° on a tube 168.3 × 10 with their planes at φ = 47.439349° (the data
// file's six decimals) stand g' = 168.3·sin(φ/2 - arcsin(60.3/168.3)) =
// 168.3·sin(23.719675° - 20.995141°) = 8.000000 mm apart.  Throats of 4
// mm (2·a = 8 mm, on it) and 3.9 mm keep it; 4.0003 mm (2·a = 8.0006 mm)
// does not: the joint is refused, and the line shows the side.
TEST_F(DataCheck, TheWeldsOfSpatialBracesNeedTwiceTheirThroatBetweenThemAsTheNumbersAre) {
  for (const double a : {4.0003, 4.0, 3.9}) {
    SCOPED_TRACE(a);
    SetUp_Joint();
    JointGeometryRecord* g = &j.geometry;
    g->braceCount = 2;
    g->spatial = 1;
    g->spatialAngle = 47.439349;
    for (int k = 0; k < 2; ++k) g->braces[k].profile = Tube(60.3, 5);
    j.weld.throat = a;
    int result = -1;
    const std::string text = Check(1, &result);
    const bool refused = a > 4.0001;
    EXPECT_EQ(result, refused ? 1 : 0) << text;
    if (refused) {
      EXPECT_TRUE(Has(text, " Fehler: Strebe 1: Spaltbreite quer zum Gurt g" + Sub("1") + "' = 8.00 mm < 2" + kDot +
                                "a" + Sub("w") + " = 8.0006 mm  " + Get_Failed_Marker() + "\n"))
          << text;
    } else {
      EXPECT_FALSE(Has(text, "Spaltbreite quer zum Gurt")) << text;  // kept: no line at all
    }
  }
}

TEST_F(DataCheck, GapAndOverlapLimitsAreLeftToTheRangeOfValidity) {
  // A gap of 5 mm below t1 + t2 = 10 mm, and an overlap of 20 % (q = 0.2·p
  // with p = 88.9/sin 45° = 125.7236 mm) below 25 %: the data check names
  // neither, the family's range of validity breaks on them.
  K_Joint(168.3);
  JointGeometryRecord* g = &j.geometry;
  g->gap = 5;
  int result = -1;
  std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Plausibility(g, f, 1, 1, &advice); });
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(Has(text, "Spaltbreite")) << text;
  g->gap = -0.20 * 88.9 / std::sin(M_PI / 4);
  text = Printed([&](OLIFile* f) { result = Check_Joint_Plausibility(g, f, 1, 1, &advice); });
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(Has(text, "25%")) << text;
  EXPECT_EQ(advice.pending, 0);
}

TEST_F(DataCheck, TheEccentricityLimitIsKeptOrBrokenAsTheNumbersAre) {
  // Braces 88.9 at 45° on a chord of 168.3: e = 0.5·(88.9·√2 + g) - 84.15.
  // A gap that makes e/h0 = 0.2504 (e = 42.14 mm) breaks 0.25, shown
  // with the fourth decimal (0.250 would read as the limit itself).
  K_Joint(168.3);
  JointGeometryRecord* g = &j.geometry;
  g->gap = 2 * (0.2504 * 168.3 + 84.15) - 88.9 * std::sqrt(2.0);
  int result = -1;
  const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Plausibility(g, f, 1, 1, &advice); });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(Has(text, "K-/N-Knoten: e/h" + Sub("0") + " = 42.14/168.3 = 0.2504 > 0.25  " +
                            std::string(Get_EC3_Condition_Marker()) + "\n"))
      << text;
  EXPECT_EQ(advice.pending, 1);
}

// The eccentricity of a K joint is the distance of the braces' meeting
// point from the chord's centroidal axis, which a welded I with unequal
// flanges has off mid-depth; its limits compare it with the depth h0.
// Chord 430 deep of S235, web 400 × 12; braces RHS 120 × 120 × 6 at 45°:
//   d = h1/(2 sin θ1) + h2/(2 sin θ2) = 2·84.852814 = 169.705627 mm,
//   sin θ1·sin θ2/sin(θ1 + θ2) = 0.5/1 = 0.5;
// top flange 150 × 10, bottom 300 × 20: A = 1500 + 4800 + 6000 = 12300 mm²,
//   z_s = (1500·5 + 4800·210 + 6000·420)/12300 = 287.439024 mm below the
//   top face the braces stand on;
//   gap 60: e = (169.705627 + 60)·0.5 − 287.439024 = −172.586211 mm,
//     e/h0 = −172.586211/430 = −0.401 (from mid-depth it would be
//     114.852814 − 215 = −100.15 mm);
//   e = 0: g = sin(θ1 + θ2)·z_s/(sin θ1·sin θ2) − d = 287.439024/0.5 −
//     169.705627 = 405.172421 mm (from mid-depth 260.29 mm);
// flanges the other way round: z_s = 430 − 287.439024 = 142.560976 mm;
//   gap 400: e = (169.705627 + 400)·0.5 − 142.560976 = 142.291838 mm,
//     e/h0 = 0.331 > 0.25 (from mid-depth 69.85 mm, 0.162).
TEST_F(DataCheck, AnIChordsEccentricityIsMeasuredFromItsCentroidalAxis) {
  const std::string prefix = "K-/N-Knoten: ";
  const struct {
    double b_top, t_top, b_bottom, t_bottom, gap;
    int avoid;
    std::string lines;
    double e, g;
    int advice;
  } cases[] = {
      {150, 10, 300, 20, 60, 0,
       prefix + "Knotenexzentrizit\x84t e = -172.59 mm\n" + prefix + "-0.55 \xF3 e/h" + Sub("0") +
           " = -172.59/430.0 = -0.401 \xF3 0.25  " + kOk + "\n",
       -172.586211, 60, 0},
      {150, 10, 300, 20, 60, 1, prefix + "Knotenexzentrizit\x84t e = 0  \x88  Abstand g = 405.17 mm\n", 0,
       405.172421, 0},
      {300, 20, 150, 10, 400, 0,
       prefix + "Knotenexzentrizit\x84t e = 142.29 mm\n" + prefix + "e/h" + Sub("0") + " = 142.29/430.0 = 0.331 > 0.25  " +
           Get_EC3_Condition_Marker() + "\n",
       142.291838, 400, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    JointGeometryRecord* g = &j.geometry;
    g->jointType = JOINT_KN;
    g->braceCount = 2;
    g->chordKind = MEMBER_IH;
    g->braceKind = MEMBER_RHS;
    ProfileRecord& chord = g->chord;
    chord = Parametric(PROFILE_I);
    chord.h = 430, chord.t_w = 12;
    chord.b_fo = c.b_top, chord.t_fo = c.t_top;
    chord.b_fu = c.b_bottom, chord.t_fu = c.t_bottom;
    for (int k = 0; k < 2; ++k) {
      g->braces[k].profile = Box(120, 120, 6);
      g->braces[k].angle = 45;
    }
    g->gap = c.gap;
    g->avoidEccentricity = c.avoid;
    advice = EC3AdviceRecord{};
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Plausibility(g, f, 1, 1, &advice); });
    EXPECT_EQ(result, 0) << text;
    EXPECT_TRUE(Has_Lines(text, c.lines)) << text;
    EXPECT_NEAR(g->eccentricity, c.e, 1e-6);
    EXPECT_NEAR(g->gap, c.g, 1e-6);
    EXPECT_EQ(advice.pending, c.advice);
    SetUp_Joint();
  }
}

// Above 460 N/mm² by any amount beyond the file's precision, printed with
// the digits that show it: 460.001 is above, 460.0004 (within 10^-6 of
// 460) is 460.
TEST_F(DataCheck, AYieldStrengthAbove460IsAdviceOnly) {
  j.uniformGrade = 0;
  struct {
    double fy;
    const char* printed;  // none: not above
  } cases[] = {{460.0, nullptr}, {460.0004, nullptr}, {460.001, "460.001"}, {460.5, "460.5"}};
  for (const auto& c : cases) {
    const double fy = c.fy;
    advice = EC3AdviceRecord{};
    MaterialRecord* m = &j.geometry.chord.material;  // a grade of the user's
    m->userDefined = 1;
    m->fy40 = m->fy80 = fy;
    m->fu40 = m->fu80 = 560;
    int result = -1;
    const std::string text =
        Printed([&](OLIFile* f) { result = Check_Joint_Plausibility(&j.geometry, f, 1, 0, &advice); });
    EXPECT_EQ(result, 0) << fy;
    EXPECT_EQ(Has(text, "Gurt: f\xCE\\y0\xCEr = " + std::string(c.printed ? c.printed : "") +
                            " N/mm\xFD > 460 N/mm\xFD  " + std::string(Get_EC3_Condition_Marker())),
              c.printed != nullptr)
        << text;
    EXPECT_EQ(Has(text, "> 460 N/mm"), c.printed != nullptr) << text;
    EXPECT_EQ(advice.pending, c.printed ? 1 : 0);
  }
}

// Room for the 0.3 cm space, the heading and its first line (3 lines of
// 0.38 cm) is kept before the heading: it never stands alone at the foot
// of a page.
TEST_F(DataCheck, TheHeadingStaysWithItsFirstLine) {
  int result = -1;
  const std::string text = Check(1, &result);
  const std::string head = "#OLI_reserveSpaceCM 1.140000\n\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n \xCE_Datencheck\n";
  EXPECT_EQ(text.substr(0, head.size()), head) << text;
}

// The common weld is every member's weld where the welds are uniform, and
// no weld otherwise: its throat below a_min = 3 mm is named in the advice
// by the brace whose weld it is, by itself only at a frame corner (no
// braces), and not at all where each member has its own weld.
TEST_F(DataCheck, TheCommonWeldsThroatIsNamedOnlyWhereNoMembersOwnCheckNamesIt) {
  const std::string rule = "Nahtdicke a = 2.0 mm < a" + Sub("min") + " = 3 mm\n";
  int result = -1;
  j.weld.throat = 2;
  Check(0, &result);
  EXPECT_NE(std::string(advice.conditions).find("Strebe 1: " + rule), std::string::npos) << advice.conditions;
  EXPECT_EQ(std::string(advice.conditions).find("Schwei\xE1n\x84hte"), std::string::npos) << advice.conditions;
  // Welds of their own: the brace's 5 mm keeps every rule.
  SetUp_Joint();
  j.uniformWelds = 0;
  j.weld.throat = 2;
  j.geometry.braces[0].weld.throat = 5;
  Check(0, &result);
  EXPECT_EQ(std::string(advice.conditions).find("Nahtdicke"), std::string::npos) << advice.conditions;
  // A frame corner's legs take the common weld.
  SetUp_Joint();
  j.geometry.jointType = JOINT_RE;
  j.geometry.braceCount = 0;
  j.weld.throat = 2;
  Check(0, &result);
  EXPECT_NE(std::string(advice.conditions).find("Schwei\xE1n\x84hte: " + rule), std::string::npos)
      << advice.conditions;
}

// A hollow section's wall is held to 2.5 mm as the numbers are, with no
// slack beyond the data file's precision, and its line names the brace's
// wall by the brace's number and the chord's by 0, with the digits that
// show the side: a tube brace 88.9 × t on the tube 168.3 × 10.  2.4975
// and 2.4995 mm are too thin: the joint is refused ("t1 = 2.4975 mm <
// 2.5 mm", not "t2 = 2.5 mm < 2.5 mm"); 2.499999 mm (2.5 within the
// file's six decimals) and 2.5 mm keep it, and in detailed output the
// rules met are shown, the chord's wall with them (a wall below 4 mm
// shows both).
TEST_F(DataCheck, AHollowSectionsWallIsHeldTo25mmAsTheNumbersAreUnderItsBracesNumber) {
  const std::string rule = "Strebe 1: Hohlprofil: Blechdicke t";
  const struct {
    double t;
    int result;
    std::string line;
  } cases[] = {
      {2.4975, 1, rule + "\xCE\\1\xCEr = 2.4975 mm < 2.5 mm  " + kNotOk + "\n"},
      {2.4995, 1, rule + "\xCE\\1\xCEr = 2.4995 mm < 2.5 mm  " + kNotOk + "\n"},
      {2.499999, 0,
       rule + "\xCE\\0\xCEr = 10.0 mm > 2.5 mm  " + kOk + "\n " + rule + "\xCE\\1\xCEr = 2.5 mm \xF2 2.5 mm  " + kOk +
           "\n"},
      {2.5, 0,
       rule + "\xCE\\0\xCEr = 10.0 mm > 2.5 mm  " + kOk + "\n " + rule + "\xCE\\1\xCEr = 2.5 mm \xF2 2.5 mm  " + kOk +
           "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    SetUp_Joint();
    j.geometry.braces[0].profile = Tube(88.9, c.t);
    int result = -1;
    const std::string text = Check(2, &result);
    EXPECT_EQ(result, c.result) << text;
    EXPECT_TRUE(Has(text, " " + c.line)) << text;
    EXPECT_FALSE(Has(text, "Blechdicke t\xCE\\2")) << text;
  }
}

// The web stiffeners under a brace on an I-section chord should be as
// thick as its web, 10 mm, as the numbers are: 9.9995 mm is thinner (an
// EC 3-1-8 condition, printed with the digits that show it), 10 mm is not.
TEST_F(DataCheck, AWebStiffenerThinnerThanTheChordsWebAsTheNumbersAreIsSaid) {
  for (const double ts : {9.9995, 10.0}) {
    SCOPED_TRACE(ts);
    SetUp_Joint();
    JointGeometryRecord* g = &j.geometry;
    g->chordKind = MEMBER_IH;
    g->chord = Rolled_I_300();
    g->braces[0].stiffeners = 1;
    g->braces[0].stiffenerThickness = ts;
    int result = -1;
    const std::string text = Check(1, &result);
    const std::string line = " Strebe 1: Dicke der Stegsteifen t\xCE\\s\xCEr = 9.9995 mm < Stegdicke des Gurts "
                             "t\xCE\\w\xCEr = 10.0 mm  ";
    if (ts < 10) {
      EXPECT_TRUE(Has(text, line + Get_EC3_Condition_Marker() + "\n")) << text;
    } else {
      EXPECT_FALSE(Has(text, "Stegsteifen")) << text;  // as thick as the web: no line
    }
    EXPECT_EQ(Has(std::string(advice.conditions), "Stegsteifen"), ts < 10) << advice.conditions;
  }
}

TEST_F(DataCheck, TheWeldThroatIsComparedWithWhatTheRotationAsks) {
  // Brace t = 5 mm of S235: β_w = 0.8, f_y = 235, f_u = 360; German annex
  // γM2 = 1.25, γM0 = 1.0:
  //   erf a = 5·0.8·√2·235/360·1.25/1.0 = 5·0.923167 = 4.616 mm = 0.9232·t
  // (0.923·5 = 4.615 lies on the tie of 4.61 and 4.62; 0.9232·5 = 4.616).
  EXPECT_NEAR(Calc_Rotation_Weld_Throat(5, 0.8, 235, 360, 1.25, 1.0, 90.0, nullptr), 4.616, 0.0005);
  const std::string need = " = 0.9232" + kDot + "t\xCE\\1\xCEr = 4.62 mm  ";
  j.weld.throat = 5.0;
  int result = -1;
  std::string text = Check(1, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(j.factors.gM2, 1.25);
  EXPECT_TRUE(Has(text, "\xCE_Datencheck")) << text;
  EXPECT_TRUE(Has(text, "Strebe 1: a = 5.0 mm > erf a" + need + kOk)) << text;
  EXPECT_EQ(advice.pending, 0);

  j.weld.throat = 4.5;
  text = Check(1, &result);
  EXPECT_EQ(result, 0);  // advice only
  EXPECT_TRUE(Has(text, "Strebe 1: a = 4.5 mm ")) << text;
  EXPECT_TRUE(Has(text, need + Get_EC3_Condition_Marker())) << text;
  EXPECT_EQ(advice.pending, 1);
  // The formula, its numbers and its reference in detailed output: f_u
  // and β_w of the chord wall (of equal strength, the chord's are taken).
  text = Check(2, &result);
  EXPECT_TRUE(Has(text, " = \xBB\xCE\\w,0\xCEr" + kDot + "2\xCE/1/2\xCEr" + kDot + "f\xCE\\y1\xCEr/f\xCE\\u0\xCEr" +
                            kDot + "\xC0\xCE\\M2\xCEr/\xC0\xCE\\M0\xCEr" + kDot + "t\xCE\\1\xCEr = 0.80" + kDot +
                            "2\xCE/1/2\xCEr" + kDot + "235.0/360.0" + kDot + "1.25/1.00" + kDot + "5.0" + need))
      << text;
  EXPECT_TRUE(Has(text, kFullStrengthReference)) << text;
}

// The weld's own check takes f_u and β_w of the weaker part, the chord
// wall or the brace wall (EN 1993-1-8 4.5.3.2(6)); so does the throat the
// rotation capacity asks for, with the brace's f_y (t = 5, γM2 = 1.25,
// γM0 = 1.0):
//   S355 brace on S235 chord: 5·0.8·√2·355/360·1.25 = 5·1.394572 = 6.97 mm
//   S235 brace on S355 chord: 5·0.8·√2·235/360·1.25 = 5·0.923167 = 4.62 mm
//   S355 on S355:             5·0.9·√2·355/490·1.25 = 5·1.152656 = 5.76 mm
// The factor prints with the digits that bring erf a back from it, worked
// in decimals: 1.153·5 = 5.765, 1.395·5 = 6.975 and 0.923·5 = 4.615 lie on
// ties, which a reader rounds up (5.77, 6.98, 4.62); 1.1527·5 = 5.7635
// prints 5.76, 1.3946·5 = 6.973 6.97 and 0.9232·5 = 4.616 4.62.  In detailed
// output the formula names the part whose f_u and β_w it takes by their
// index (0 the chord wall, 1 the brace wall; of equal strength the
// chord's), and prints the numbers the factor recomputes from.
TEST_F(DataCheck, TheRotationThroatTakesTheWeakerPartsStrengthAsTheWeldCheckDoes) {
  auto formula = [](const std::string& part) {
    return " = \xBB\xCE\\w," + part + "\xCEr" + kDot + "2\xCE/1/2\xCEr" + kDot + "f\xCE\\y1\xCEr/f\xCE\\u" + part +
           "\xCEr" + kDot + "\xC0\xCE\\M2\xCEr/\xC0\xCE\\M0\xCEr" + kDot + "t\xCE\\1\xCEr = ";
  };
  auto numbers = [](const std::string& betaW, const std::string& fy, const std::string& fu) {
    return betaW + kDot + "2\xCE/1/2\xCEr" + kDot + fy + "/" + fu + kDot + "1.25/1.00" + kDot + "5.0";
  };
  const std::string t1 = kDot + "t\xCE\\1\xCEr = ";
  const std::string advice = std::string("  ") + Get_EC3_Condition_Marker();
  const std::string ok = "  " + kOk;
  const struct {
    int brace, chord;
    std::string sign, part, betaW, fy, fu, factor, need, marker;
  } cases[] = {
      {GRADE_S355, GRADE_S235, "<", "0", "0.80", "355.0", "360.0", "1.3946", "6.97", advice},
      {GRADE_S235, GRADE_S355, ">", "1", "0.80", "235.0", "360.0", "0.9232", "4.62", ok},
      {GRADE_S355, GRADE_S355, ">", "0", "0.90", "355.0", "490.0", "1.1527", "5.76", ok},
  };
  for (const auto& c : cases) {
    SetUp_Joint();
    j.uniformGrade = 0;
    j.weld.throat = 6.0;
    j.geometry.chord = Tube(168.3, 10, c.chord);
    j.geometry.braces[0].profile = Tube(88.9, 5, c.brace);
    int result = -1;
    const std::string head = " Strebe 1: a = 6.0 mm " + c.sign + " erf a";
    const std::string tail = c.factor + t1 + c.need + " mm" + c.marker;
    std::string text = Check(1, &result);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Has(text, head + " = " + tail + "\xCEr\n")) << text;
    text = Check(2, &result);
    EXPECT_TRUE(Has(text, head + formula(c.part) + numbers(c.betaW, c.fy, c.fu) + " = " + tail +
                              "\xCEr" + kFullStrengthReference + "\n"))
        << text;
  }
}

// The full-strength throat at the angle φ at which a brace wall meets the
// chord: the weld carries the wall's yield force per length F = f_y·t/γM0
// across its throat, which bisects the faces, σ_w = F/a, σ⊥ = σ_w·sin(φ/2),
// τ⊥ = σ_w·cos(φ/2) (EN 1993-1-8 4.5.3.2):
//   condition 1: σ_w·(sin²(φ/2) + 3·cos²(φ/2))^½ = σ_w·(2 + cos φ)^½ ≤ f_u/(β_w·γM2)
//       → a ≥ β_w·(2 + cos φ)^½·f_y/f_u·γM2/γM0·t
//   condition 2: σ_w·sin(φ/2) ≤ 0.9·f_u/γM2 → a ≥ sin(φ/2)/0.9·f_y/f_u·γM2/γM0·t
// S355 (f_y 355, f_u 490), γM2 1.25, γM0 1.0: f_y/f_u·γM2/γM0 = 0.905612; per t
//   β_w 0.9,  90°: 1: 0.9·1.414214·0.905612 = 1.152656   2: 0.707107/0.9·0.905612 = 0.711516
//   β_w 0.9,  30°: 1: 0.9·1.692934·0.905612 = 1.379828   2: 0.258819/0.9·0.905612 = 0.260433
//   β_w 0.9, 150°: 1: 0.9·1.064882·0.905612 = 0.867934   2: 0.965926/0.9·0.905612 = 0.971949
//   β_w 0.5,  30°: 1: 0.5·1.692934·0.905612 = 0.766571
// With the right angle's throat, 1.152656·t, the weld at 30° stands at
// 1.379828/1.152656 = (2 + cos 30°)^½/2^½ = 1.692934/1.414214 = 1.1971 under
// the wall's yield force.
TEST_F(DataCheck, TheRotationThroatIsFormedAtTheAngleOfEachFace) {
  const struct {
    double betaW, angle, t_factor;
    int condition;
  } cases[] = {{0.9, 90, 1.152656, 1}, {0.9, 30, 1.379828, 1}, {0.9, 150, 0.971949, 2}, {0.5, 30, 0.766571, 1}};
  for (const auto& c : cases) {
    int condition = 0;
    EXPECT_NEAR(Calc_Rotation_Weld_Throat(5, c.betaW, 355, 490, 1.25, 1.0, c.angle, &condition), 5 * c.t_factor,
                0.000005)
        << c.angle;
    EXPECT_EQ(condition, c.condition) << c.angle;
  }
  EXPECT_NEAR(1.379828 / 1.152656, 1.1971, 0.00005);
}

// The face that needs most decides, and the line names it with its angle.
// RHS 100 × 100 × 5 of S355 at 30° on a box 200 × 200 × 8 of S355, a = 6 mm:
// the heel (30°) needs 1.379828·5 = 6.899 mm > 6.0 (the right angle's
// 1.1527·5 = 5.76 mm passed it), printed 1.380·t1 = 6.900 → 6.90 mm.
// Upright, every face at 90°, the line stays as it was.  With a steel of
// β_w = 0.5 (user values) the toe's condition 2 at 150° decides: 0.971949·5
// = 4.860 mm, printed 0.972·t1 = 4.86 mm; and where the toe is the
// overlapped brace's hidden toe, left unwelded, the heel's 0.766571·5 =
// 3.833 mm (0.767·5 = 3.835 lies on a tie: 0.7666·5 = 3.833 → 3.83 mm).
TEST_F(DataCheck, TheRotationThroatIsTheOneOfTheFaceThatNeedsMost) {
  auto steel = [](double betaW) {
    MaterialRecord m = Steel(GRADE_S355);
    if (betaW < 0.9) {
      m.userDefined = 1;
      m.fy40 = m.fy80 = 355, m.fu40 = m.fu80 = 490;
      m.betaW = betaW;
    }
    return m;
  };
  const std::string factors = "355.0/490.0" + kDot + "1.25/1.00" + kDot + "5.0 = ";
  const std::string advice = std::string("  ") + Get_EC3_Condition_Marker() + "\xCEr";
  const std::string ok = "  " + kOk + "\xCEr";
  const struct {
    const char* what;
    double theta, betaW;
    int hiddenToe;  // -1: a T joint; 0/1: the overlapped brace of a K joint, its hidden toe welded
    std::string line1, line2;
  } cases[] = {
      {"box at 30 degrees", 30, 0.9, -1,
       "a = 6.0 mm < erf a = 1.380" + kDot + "t" + Sub("1") + " = 6.90 mm an der Ferse, \xDA = 30.0\xF8" + advice,
       "a = 6.0 mm < erf a = \xBB" + Sub("w,0") + kDot + "(2 + cos \xDA)\xCE/1/2\xCEr" + kDot + "f" + Sub("y1") + "/f" +
           Sub("u0") + kDot + "\xC0" + Sub("M2") + "/\xC0" + Sub("M0") + kDot + "t" + Sub("1") + " = 0.90" + kDot +
           "(2 + cos 30.0\xF8)\xCE/1/2\xCEr" + kDot + factors + "1.380" + kDot + "t" + Sub("1") +
           " = 6.90 mm an der Ferse, \xDA = 30.0\xF8" + advice},
      {"box upright", 90, 0.9, -1, "a = 6.0 mm > erf a = 1.1527" + kDot + "t" + Sub("1") + " = 5.76 mm" + ok,
       "a = 6.0 mm > erf a = \xBB" + Sub("w,0") + kDot + "2\xCE/1/2\xCEr" + kDot + "f" + Sub("y1") + "/f" + Sub("u0") +
           kDot + "\xC0" + Sub("M2") + "/\xC0" + Sub("M0") + kDot + "t" + Sub("1") + " = 0.90" + kDot +
           "2\xCE/1/2\xCEr" + kDot + factors + "1.1527" + kDot + "t" + Sub("1") + " = 5.76 mm" + ok},
      {"beta_w 0.5", 30, 0.5, -1,
       "a = 6.0 mm > erf a = 0.972" + kDot + "t" + Sub("1") + " = 4.86 mm an der Zehe, \xDA = 150.0\xF8" + ok,
       "a = 6.0 mm > erf a = sin(\xDA/2)/0.9" + kDot + "f" + Sub("y1") + "/f" + Sub("u0") + kDot + "\xC0" + Sub("M2") +
           "/\xC0" + Sub("M0") + kDot + "t" + Sub("1") + " = sin(150.0\xF8/2)/0.9" + kDot + factors + "0.972" + kDot +
           "t" + Sub("1") + " = 4.86 mm an der Zehe, \xDA = 150.0\xF8" + ok},
      {"beta_w 0.5, hidden toe welded", 30, 0.5, 1,
       "a = 6.0 mm > erf a = 0.972" + kDot + "t" + Sub("1") + " = 4.86 mm an der Zehe, \xDA = 150.0\xF8" + ok, ""},
      {"beta_w 0.5, hidden toe not welded", 30, 0.5, 0,
       "a = 6.0 mm > erf a = 0.7666" + kDot + "t" + Sub("1") + " = 3.83 mm an der Ferse, \xDA = 30.0\xF8" + ok, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointGeometryRecord* g = Box_Joint_Of_Own_Grades(6.0, Box(200, 200, 8));
    g->chord.material = steel(c.betaW);
    for (MemberRecord& b : g->braces) {
      b.profile = Box(100, 100, 5);
      b.profile.material = steel(c.betaW);
      b.angle = c.theta;
    }
    if (c.hiddenToe >= 0) {
      g->jointType = JOINT_KN;
      g->braceCount = 2;
      g->gap = -20;
      g->overlappedBrace = 0;
      g->hiddenToeWelded = c.hiddenToe;
    }
    int result = -1;
    std::string text = Check(1, &result);
    EXPECT_TRUE(Has(text, " Strebe 1: " + c.line1 + "\n")) << text;
    if (c.line2.empty()) continue;
    text = Check(2, &result);
    EXPECT_TRUE(Has(text, " Strebe 1: " + c.line2 + kFullStrengthReference + "\n")) << text;
  }
}

// The overlapping brace's toe stands on the overlapped brace, where the
// walls meet at 180° − θi − θj: N joint of RHS 100 × 100 × 5 braces on a
// box 200 × 200 × 10, the upright brace 1 overlapped (its hidden toe
// welded), brace 2 at 60° overlapping, a = 6.5 mm.  All of S355: brace 2's
// toe at 180° − 90° − 60° = 30° needs 0.9·(2 + cos 30°)^½·355/490·1.25/1.0·5
// = 0.9·1.692934·0.724490·1.25·5 = 1.379828·5 = 6.899 mm, printed 1.380·t2
// = 6.90 mm > 6.5 (the heel's 60° asked 1.288709·5 = 6.44 mm, which 6.5
// kept); brace 1, upright, 1.152656·5 = 5.76 mm.  With brace 1 of S235
// (f_u 360, β_w 0.8) brace 2's toe is welded to the weaker wall: 0.8·
// 1.692934·355/360·1.25/1.0·5 = 1.669421·5 = 8.347 mm, printed 1.6694·t2
// = 8.347 → 8.35 mm (1.669·5 = 8.345 would lie on a tie), its f_u and β_w
// named for brace 1's wall.
TEST_F(DataCheck, TheOverlappingBracesThroatIsFormedAtItsToeOnTheOverlappedBrace) {
  const std::string toe = " an der Zehe auf der \x81" "berlappten Strebe, \xDA = 30.0\xF8";
  const std::string advice = std::string("  ") + Get_EC3_Condition_Marker() + "\xCEr";
  const struct {
    const char* what;
    int grade1;
    std::string line2, formula2;
  } cases[] = {
      {"all of S355", GRADE_S355, "a = 6.5 mm < erf a = 1.380" + kDot + "t" + Sub("2") + " = 6.90 mm" + toe + advice,
       "a = 6.5 mm < erf a = \xBB" + Sub("w,0") + kDot + "(2 + cos \xDA)\xCE/1/2\xCEr" + kDot + "f" + Sub("y2") + "/f" +
           Sub("u0") + kDot + "\xC0" + Sub("M2") + "/\xC0" + Sub("M0") + kDot + "t" + Sub("2") + " = 0.90" + kDot +
           "(2 + cos 30.0\xF8)\xCE/1/2\xCEr" + kDot + "355.0/490.0" + kDot + "1.25/1.00" + kDot + "5.0 = "},
      {"overlapped brace of S235", GRADE_S235,
       "a = 6.5 mm < erf a = 1.6694" + kDot + "t" + Sub("2") + " = 8.35 mm" + toe + advice,
       "a = 6.5 mm < erf a = \xBB" + Sub("w,1") + kDot + "(2 + cos \xDA)\xCE/1/2\xCEr" + kDot + "f" + Sub("y2") + "/f" +
           Sub("u1") + kDot + "\xC0" + Sub("M2") + "/\xC0" + Sub("M0") + kDot + "t" + Sub("2") + " = 0.80" + kDot +
           "(2 + cos 30.0\xF8)\xCE/1/2\xCEr" + kDot + "355.0/360.0" + kDot + "1.25/1.00" + kDot + "5.0 = "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointGeometryRecord* g = Box_Joint_Of_Own_Grades(6.5, Box(200, 200, 10, GRADE_S355));
    g->jointType = JOINT_KN;
    g->braceCount = 2;
    for (MemberRecord& b : g->braces) b.profile = Box(100, 100, 5, GRADE_S355);
    g->braces[0].profile.material = Steel(c.grade1);
    g->braces[0].angle = 90;
    g->braces[1].angle = 60;
    g->gap = -50;  // e = (50 + 57.735 − 50)·sin 90°·sin 60°/sin 150° − 100 = 0
    g->overlappedBrace = 0;
    g->hiddenToeWelded = 1;
    int result = -1;
    std::string text = Check(1, &result);
    EXPECT_TRUE(Has(text, " Strebe 2: " + c.line2 + "\n")) << text;
    if (c.grade1 == GRADE_S355) {
      EXPECT_TRUE(Has(text, " Strebe 1: a = 6.5 mm > erf a = 1.1527" + kDot + "t" + Sub("1") + " = 5.76 mm  " + kOk +
                                "\xCEr\n"))
          << text;
    }
    text = Check(2, &result);
    EXPECT_TRUE(Has(text, " Strebe 2: " + c.formula2)) << text;
  }
}

// The throat the rotation capacity asks for is formed at the angle the
// check takes, after it has raised or lowered it: the angle line comes
// first, and the throat's line names the face at that angle, one angle for
// one toe.
//   T joint, RHS 100 × 100 × 5 on a box 200 × 200 × 10, all of S355 (β_w
//   0.9, f_y 355, f_u 490), γM2 1.25, γM0 1.0, a = 6 mm, θ1 = 120° given,
//   taken at 90°: every face at 90°, 0.9·2^½·355/490·1.25/1.0·5 =
//   1.152656·5 = 5.763 mm, printed 1.1527·t1 = 5.76 mm < 6.0: ok (formed
//   at the 120° given, the heel's 60° asked 0.9·(2 + cos 60°)^½·0.905612·5
//   = 1.288709·5 = 6.44 mm, the advice).
//   KT joint of tubes 48.3 × 4 on a tube 400 × 16, all of S235 (β_w 0.8,
//   f_y 235, f_u 360), a = 4 mm, θ1 = 95° given (θ2 45°, θ3 120°), taken
//   at 90°: heel and toe at 90° need 0.8·2^½·235/360·1.25/1.0·4 =
//   0.8·1.414214·0.815972·4 = 0.923181·4 = 3.693 mm, printed 0.923·t1 =
//   3.69 mm (at the 95° given the heel's 85° asked 0.8·(2 + cos 85°)^½·
//   0.815972 = 0.943068, 3.77 mm, "an der Ferse"); the saddles at 90° +
//   arcsin(48.3/400) = 96.94° need less (0.8·1.370857·0.815972 = 0.894865,
//   condition 2 sin 48.47°/0.9·0.815972 = 0.678691).
TEST_F(DataCheck, TheRotationThroatIsFormedAtTheAngleTheCheckTakes) {
  const std::string ok = "  " + kOk + "\xCEr\n";
  const std::string purple = "  " + kPurpleOn + "\xCEH!!" + kColourOff + "\n";
  const struct {
    const char* what;
    bool kt;
    std::string angle, throat;
  } cases[] = {
      {"T joint lowered to 90 degrees", false, "Strebe 1: Winkel \xB0" + Sub("1") + " = 120.0\xF8  \x88  90.0\xF8" + purple,
       "Strebe 1: a = 6.0 mm > erf a = 1.1527" + kDot + "t" + Sub("1") + " = 5.76 mm" + ok},
      {"KT joint lowered to 90 degrees", true, "Strebe 1: Winkel \xB0" + Sub("1") + " = 95.0\xF8  \x88  90.0\xF8" + purple,
       "Strebe 1: a = 4.0 mm > erf a = 0.923" + kDot + "t" + Sub("1") + " = 3.69 mm" + ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointGeometryRecord* g = &j.geometry;
    if (c.kt) {
      SetUp_Joint();
      g->jointType = JOINT_KT;
      g->braceCount = 3;
      g->avoidEccentricity = 1;
      g->chord = Tube(400, 16);
      for (MemberRecord& b : g->braces) b.profile = Tube(48.3, 4);
      g->braces[0].angle = 95, g->braces[1].angle = 45, g->braces[2].angle = 120;
    } else {
      g = Box_Joint_Of_Own_Grades(6.0, Box(200, 200, 10, GRADE_S355));
      g->braces[0].profile = Box(100, 100, 5, GRADE_S355);
      g->braces[0].angle = 120;
    }
    advice = EC3AdviceRecord{};
    int result = -1;
    const std::string text = Check(1, &result);
    EXPECT_EQ(result, 0) << text;
    EXPECT_TRUE(Has_Lines(text, c.angle)) << text;
    EXPECT_TRUE(Has_Lines(text, c.throat)) << text;
    EXPECT_LT(text.find(c.angle), text.find(c.throat)) << text;
    EXPECT_EQ(std::string(advice.conditions).find("Strebe 1: a ="), std::string::npos) << advice.conditions;
  }
}

// Braces 1 and 2 of a K joint standing parallel at the angles the check
// takes (100° lowered to 90° beside 90°) whose footprints overlap (g < 0)
// lie in each other over their whole length: no overlap ratio belongs to
// them, and the check refuses them, naming the angles taken; nor is a
// throat formed for their faces (the toe on the other brace would open at
// 180° − 90° − 90° = 0°).  Standing parallel with a gap they are checked
// as before.  Tubes 88.9 × 5 on a tube 168.3 × 10.
TEST_F(DataCheck, ParallelBracesThatOverlapAreRefused) {
  const std::string head = "K-/N-Knoten: Fehler: Streben parallel (\xB0" + Sub("1") + " = 90.0\xF8, \xB0" + Sub("2") +
                           " = 90.0\xF8) und \x81" "berlappen sich";
  // With the eccentricity avoided the option laid them on each other.
  const std::string option = " durch \"Knotenexzentrizit\x84t vermeiden\"";
  const struct {
    const char* what;
    double theta1, theta2, gap;
    int avoid;
    bool refused;
  } cases[] = {
      {"100/90 overlapping", 100, 90, -50, 0, true},
      {"90/100 overlapping, eccentricity avoided", 90, 100, -50, 1, true},
      {"90/90 overlapping", 90, 90, -20, 0, true},
      {"100/90 with a gap", 100, 90, 30, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp_Joint();
    Message_Lines.clear();
    K_Joint(168.3);
    JointGeometryRecord* g = &j.geometry;
    g->chord = Tube(168.3, 10);
    g->braces[0].angle = c.theta1, g->braces[1].angle = c.theta2;
    g->gap = c.gap;
    g->avoidEccentricity = c.avoid;
    g->hiddenToeWelded = 1;
    EXPECT_EQ(Are_Braces_Parallel_Overlapping(g), c.refused ? 1 : 0);
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&j, f, 1, 1); });
    EXPECT_EQ(result, c.refused ? 1 : 0) << text;
    const std::string by = c.avoid ? option : "";
    EXPECT_EQ(Has_Lines(text, head + by + " " + kFailed + "\n"), c.refused) << text;
    if (!c.refused) continue;
    EXPECT_EQ(Message_Lines,
              std::vector<std::string>{"K-/N-Knoten: Fehler: Streben parallel und \x81" "berlappen sich" + by});
    EXPECT_FALSE(Has(text, "erf a")) << text;
    EXPECT_FALSE(Has(text, "berlappungsverh\x84ltnis")) << text;
  }
}

// The full-strength throat of an I section's and a plate's weld: a flange,
// a web or a plate is welded on both faces, each weld developing half of
// its yield force per length, t·f_y/γM0/2, at its own face's angle.  All
// of S355 (f_y 355, f_u 490, β_w 0.9), γM2 1.25, γM0 1.0, f_y/f_u·γM2/γM0 =
// 0.905612; per t at φ (condition 1 β_w·(2 + cos φ)^½·0.905612, condition 2
// sin(φ/2)/0.9·0.905612):
//   60°:  1: 0.9·1.581139·0.905612 = 1.288709   2: 0.5/0.9·0.905612 = 0.503118
//   120°: 1: 0.9·1.224745·0.905612 = 0.998230   2: 0.866025/0.9·0.905612 = 0.871426
//   90°:  1: 0.9·1.414214·0.905612 = 1.152656
// I section 300 × 150, web 10, upper flange (the toe's) 15, lower flange
// (the heel's) 20, at θ = 60° on an I chord, a = 8 mm:
//   heel flange outside (line 8) at 60°:     1.288709·20/2 = 12.887 mm
//   heel flange inside (6, 7) at 120°:       0.998230·20/2 =  9.982 mm
//   toe flange outside (1) at 120°:          0.998230·15/2 =  7.487 mm
//   toe flange inside (2, 3) at 60°:         1.288709·15/2 =  9.665 mm
//   web (4, 5) at 90°:                       1.152656·10/2 =  5.763 mm
// so 1.289·t_f,1/2 = 1.289·10 = 12.89 mm at the heel, above a = 8.  Plate
// 100 × 12 across the chord at 60° on a box, its faces at the heel (line
// 3, 60°) and the toe (line 2, 120°), a = 8: 1.288709·12/2 = 7.732 mm,
// 1.289·6 = 7.734 → 7.73 mm, kept.  The same plate along a tube 168.3 × 10,
// upright: its faces (lines 2, 3), 12 mm apart, meet the tube where the
// sides of a brace do, at 90° + arcsin(12/168.3) = 90° + 4.0886° = 94.0886°:
// cos 94.0886° = −0.071301, 0.9·(2 − 0.071301)^½·0.905612 = 0.9·1.388776·
// 0.905612 = 1.131923 (condition 2: sin 47.044°/0.9·0.905612 = 0.7364),
// ·12/2 = 6.791 mm, 1.132·6 = 6.792 → 6.79 mm, a = 6 below it.  Their ends (lines 1 and 4) and the flange tips
// develop no element's force per length.  Both had no line before.
TEST_F(DataCheck, TheRotationThroatOfAnIBraceOrAPlateIsFormedForEachFaceOfItsParts) {
  auto i_brace = [](JointRecord& r) {
    JointGeometryRecord* g = &r.geometry;
    g->braceKind = g->chordKind = MEMBER_IH;
    g->chord = Rolled_I_300(GRADE_S355);
    ProfileRecord& p = g->braces[0].profile;
    p = Rolled_I_300(GRADE_S355);
    p.t_fu = 20;
    g->braces[0].angle = 60;
    r.weld.throat = 8;
  };
  auto transverse_plate = [](JointRecord& r) { Plate_Brace(r, true); };
  auto longitudinal_plate = [](JointRecord& r) { Plate_Brace(r, false); };
  const std::string marker = std::string("  ") + Get_EC3_Condition_Marker() + "\xCEr";
  const std::string ok = "  " + kOk + "\xCEr";
  const struct {
    const char* what;
    void (*build)(JointRecord&);
    std::string line1, line2, advice;
  } cases[] = {
      {"I section", i_brace,
       "a = 8.0 mm < erf a = 1.289" + kDot + "t" + Sub("f,1") + "/2 = 12.89 mm an der Ferse, \xDA = 60.0\xF8" + marker,
       "a = 8.0 mm < erf a = \xBB" + Sub("w,0") + kDot + "(2 + cos \xDA)\xCE/1/2\xCEr" + kDot + "f" + Sub("y1") + "/f" +
           Sub("u0") + kDot + "\xC0" + Sub("M2") + "/\xC0" + Sub("M0") + kDot + "t" + Sub("f,1") + "/2 = 0.90" + kDot +
           "(2 + cos 60.0\xF8)\xCE/1/2\xCEr" + kDot + "355.0/490.0" + kDot + "1.25/1.00" + kDot + "20.0/2 = 1.289" +
           kDot + "t" + Sub("f,1") + "/2 = 12.89 mm an der Ferse, \xDA = 60.0\xF8" + marker,
       "Strebe 1: a = 8.0 mm < erf a = 12.89 mm an der Ferse, \xDA = 60.0\xF8, f\x81r den Flansch t" + Sub("f,1") +
           " = 20.0 mm"},
      {"plate across", transverse_plate,
       "a = 8.0 mm > erf a = 1.289" + kDot + "t" + Sub("1") + "/2 = 7.73 mm an der Ferse, \xDA = 60.0\xF8" + ok, "", ""},
      {"plate along a tube", longitudinal_plate,
       "a = 6.0 mm < erf a = 1.132" + kDot + "t" + Sub("1") + "/2 = 6.79 mm an den Flanken, \xDA = 94.1\xF8" + marker, "",
       "Strebe 1: a = 6.0 mm < erf a = 6.79 mm an den Flanken, \xDA = 94.1\xF8, f\x81r das Blech t" + Sub("1") +
           " = 12.0 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp_Joint();
    j.uniformGrade = 0;
    c.build(j);
    for (MemberRecord& b : j.geometry.braces) b.weld = j.weld;
    int result = -1;
    std::string text = Check(1, &result);
    EXPECT_TRUE(Has(text, " Strebe 1: " + c.line1 + "\n")) << text;
    if (!c.advice.empty()) {
      EXPECT_TRUE(advice.pending);
      EXPECT_TRUE(Has(std::string(advice.conditions), c.advice)) << advice.conditions;
    }
    if (c.line2.empty()) continue;
    text = Check(2, &result);
    EXPECT_TRUE(Has(text, " Strebe 1: " + c.line2 + kFullStrengthReference + "\n")) << text;
  }
}

TEST_F(DataCheck, AZeroThroatIsAnErrorUnlessTheWeldIsFullPenetration) {
  j.weld.throat = 0;
  int result = -1;
  const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&j, f, 1, 1); });
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(Has(text, "Fehler: Schwei\xE1nahtdicke = 0 ")) << text;
  ASSERT_FALSE(Message_Lines.empty());
  EXPECT_EQ(Message_Lines[0], "Fehler: Schwei\xE1nahtdicke = 0");
  j.weld.kind = WELD_BUTT;
  j.weld.throughWelded = 1;
  EXPECT_EQ(Check_Joint_Input_Data(&j, nullptr, 0, 0), 0);
}

TEST_F(DataCheck, TheCommonGradeAndWeldReachEveryMember) {
  j.commonMaterial.grade = GRADE_S355;
  j.weld.throat = 4.0;
  j.geometry.braces[0].weld.throat = 7.0;
  j.geometry.braces[0].profile.material = Steel(GRADE_S235);
  EXPECT_EQ(Check_Joint_Input_Data(&j, nullptr, 0, 0), 0);
  EXPECT_EQ(j.geometry.braces[0].weld.throat, 4.0);
  EXPECT_EQ(j.geometry.braces[0].stiffenerWeld, 4.0);
  EXPECT_EQ(j.geometry.chordWeld.throat, 4.0);
  EXPECT_EQ(j.geometry.braces[0].profile.material.fy, 355.0);
  EXPECT_EQ(j.geometry.chord.material.fy, 355.0);
}
