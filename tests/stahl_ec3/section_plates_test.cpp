// Stiffeners and side plates of the print-list cross-section figure: the
// stiffeners between the flanges with their cut-outs, shortened ones, side
// plates that stand off the web where they reach into the root fillets with
// their welds, and sections that take no plates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figure_fixture.h"
#include "profile_fixture.h"
#include "stahl_ec3/secfigure.h"
#include "stahl_ec3/secplates.h"

namespace {

// A filled polygon of the records with the pen it was filled in.
struct FilledPolygon {
  std::string pen;  // the last "50 r g b" record before it
  std::vector<double> x, y;
};

std::vector<FilledPolygon> Filled_Polygons(const std::string& records) {
  std::vector<FilledPolygon> found;
  std::string pen;
  for (const std::string& l : Record_Lines(records)) {
    if (l.rfind("50 ", 0) == 0) pen = l;
    if (l.rfind(" 18 ", 0) != 0) continue;
    const std::vector<double> n = Record_Numbers(l);
    FilledPolygon p{pen, {}, {}};
    for (size_t i = 1; i + 1 < n.size(); i += 2) p.x.push_back(n[i]), p.y.push_back(n[i + 1]);
    found.push_back(p);
  }
  return found;
}

std::vector<FilledPolygon> In_Pen(const std::vector<FilledPolygon>& all, const std::string& pen) {
  std::vector<FilledPolygon> found;
  for (const FilledPolygon& p : all)
    if (p.pen == pen) found.push_back(p);
  return found;
}

const char kStiffenerPen[] = "50 233 233 233";  // colour 17
const char kSidePlatePen[] = "50 224 224 224";  // colour 15
const char kWeldPen[] = "50 110 110 110";       // the grey slot

class SectionPlates : public ProfileEnvironment {
 protected:
  void SetUp() override {
    ProfileEnvironment::SetUp();
    Restart_OLI_Graphic();
    Init_Plot_Colour_Table();
    Init_Plate_Record(&plate);
  }
  void TearDown() override {
    Restart_OLI_Graphic();
    ProfileEnvironment::TearDown();
  }

  // Welded I 300 × 200, web 10, flanges 20, fillet welds a = 5 (legs
  // 5·√2 = 7.071 mm), clear web depth 300 - 40 - 2·7.071 = 245.86.
  static ProfileRecord Welded_I() {
    ProfileRecord p = Parametric(PROFILE_I);
    p.rolled = 0;
    p.h = 300, p.t_w = 10, p.b_fo = p.b_fu = 200, p.t_fo = p.t_fu = 20, p.a_o = p.a_u = 5;
    p.d_w = 300 - 40 - 2 * 5 * M_SQRT2;
    p.z_s = 150, p.y_s = -100;
    return p;
  }
  // Rolled HE 300 A: h 290, b 300, t_w 8.5, t_f 14, r 27, d_w 290 - 28 - 54 = 208.
  static ProfileRecord HEA300() {
    ProfileRecord p = Parametric(PROFILE_H);
    p.rolled = 1;
    p.h = 290, p.t_w = 8.5, p.b_fo = p.b_fu = 300, p.t_fo = p.t_fu = 14, p.r = 27;
    p.d_w = 208;
    p.z_s = 145, p.y_s = -150;
    return p;
  }

  // The figure placed with its reference point at (0, 0) in a block of
  // 1 cm per mm, so that the records hold millimetres; its records.
  std::string Placed(const SectionFigureOptions& o) {
    MemFile out;
    Begin_OLI_Graphic(out.get(), -500, 500, 500, -500, 1, 1, 0, nullptr);
    const size_t header = out.Text().size();
    Plot_Section_Figure(&o, out.get(), 0, 0, 0);
    return out.Text().substr(header);
  }
  SectionFigureOptions Options(const ProfileRecord* p) {
    SectionFigureOptions o;
    Init_Section_Figure_Options(&o);
    o.profile = p;
    o.scale = 1;
    o.fillColour = 5;
    o.outlineWidth = 2;
    return o;
  }

  // The options with stiffeners, or with side plates (fillet welds a = 4),
  // of the fixture's plate.
  SectionFigureOptions Stiffened(const ProfileRecord* p) {
    SectionFigureOptions o = Options(p);
    o.stiffeners = 1;
    o.stiffenerPlate = &plate;
    return o;
  }
  SectionFigureOptions Side_Plated(const ProfileRecord* p, int count) {
    SectionFigureOptions o = Options(p);
    o.sidePlates = count;
    o.sidePlate = &plate;
    o.sidePlateWeldSize = 4;
    return o;
  }

  PlateRecord plate;
};

void Expect_Point(const FilledPolygon& p, size_t i, double x, double y, const std::string& what) {
  ASSERT_LT(i, p.x.size()) << what;
  EXPECT_NEAR(p.x[i], x, 1e-5) << what << " P" << i;
  EXPECT_NEAR(p.y[i], y, 1e-5) << what << " P" << i;
}

}  // namespace

// Welded I with a 10 mm stiffener of default width (200 - 10)/2 = 95 over
// the clear height 260: the cut-outs are quarter circles of 1.5·7.071 =
// 10.607 mm about the corners (-5, 20) and (-5, 280); the 45° point lies
// 10.607·0.7071 = 7.5 off both faces.  The right stiffener is the mirror.
TEST_F(SectionPlates, StiffenersFillTheClearHeightWithCutOutsAtTheWebCorners) {
  const ProfileRecord p = Welded_I();
  SectionFigureOptions o = Stiffened(&p);
  plate.t = 10;
  const std::string records = Placed(o);
  const std::vector<FilledPolygon> stiffeners = In_Pen(Filled_Polygons(records), kStiffenerPen);
  ASSERT_EQ(stiffeners.size(), 2u);
  const double k = 1.5 * 5 * M_SQRT2;
  for (int side = 0; side < 2; ++side) {
    const FilledPolygon& s = stiffeners[side];
    const double m = side == 0 ? 1.0 : -1.0;  // the right one mirrored
    const std::string what = side == 0 ? "left" : "right";
    ASSERT_EQ(s.x.size(), 12u) << what;
    Expect_Point(s, 0, m * -100, 20, what);
    Expect_Point(s, 1, m * (-5 - k), 20, what);
    Expect_Point(s, 3, m * -12.5, 27.5, what);
    Expect_Point(s, 5, m * -5, 20 + k, what);
    Expect_Point(s, 6, m * -5, 280 - k, what);
    Expect_Point(s, 8, m * -12.5, 272.5, what);
    Expect_Point(s, 10, m * (-5 - k), 280, what);
    Expect_Point(s, 11, m * -100, 280, what);
  }
  // The first segment of the top cut-out again in black with the outline
  // width: from P1 to the 22.5° point (-5 - k·cos 22.5°, 20 + k·sin 22.5°).
  const std::string segment = " 1  -15.606602 20.000000 -14.799222 24.058971";
  const size_t edge = records.find(segment);  // first as the grey edge of the outline
  ASSERT_NE(edge, std::string::npos);
  const size_t at = records.find(segment, edge + 1);
  ASSERT_NE(at, std::string::npos);
  const size_t width = records.rfind(" 4 ", at), pen = records.rfind("50 ", at);
  EXPECT_EQ(records.substr(width, 5), " 4 2\n");
  EXPECT_EQ(records.substr(pen, 9), "50 0 0 0\n");
  // Without a fill the stiffeners are only outlined.
  o.fillColour = -1;
  EXPECT_TRUE(In_Pen(Filled_Polygons(Placed(o)), kStiffenerPen).empty());
}

// A stiffener 100 mm long in the clear height 260 stands on the bottom
// flange (its top at 280 - 100 = 180) or, with the switch, hangs from the
// top flange (its bottom at 20 + 100 = 120).  A given cut of 15 mm replaces
// 1.5 times the weld leg.
TEST_F(SectionPlates, AShortStiffenerStandsOnTheBottomFlangeOrHangsFromTheTop) {
  const ProfileRecord p = Welded_I();
  SectionFigureOptions o = Stiffened(&p);
  plate.t = 10, plate.b = 60, plate.l = 100;
  o.stiffenerCornerCut = 15;
  for (const int atTop : {0, 1}) {
    o.stiffenerAtTop = atTop;
    const std::vector<FilledPolygon> s = In_Pen(Filled_Polygons(Placed(o)), kStiffenerPen);
    ASSERT_EQ(s.size(), 2u);
    Expect_Point(s[0], 0, -65, atTop ? 20 : 180, "outer top corner");
    Expect_Point(s[0], 1, -20, atTop ? 20 : 180, "cut-out starts 15 mm from the web");
    Expect_Point(s[0], 6, -5, atTop ? 120 : 280 - 15, "web side of the bottom cut-out");
    Expect_Point(s[0], 11, -65, atTop ? 120 : 280, "outer bottom corner");
  }
}

// HE 300 A with side plates 10 × 240 on both faces: the plates reach
// e = (240 - 208)/2 = 16 mm into the root fillets of r = 27 and stand off
// the web by 27·(1 - cos(asin(16/27))) = 5.2514 mm; their top lies at
// 14 + 27 + (208 - 240)/2 = 25.  The fillet welds a = 4 (legs 5.657 mm)
// turn along the stand-off: at (-9.5014, 25) towards the web and up.
TEST_F(SectionPlates, SidePlatesReachingIntoTheRootFilletsStandOffTheWeb) {
  const ProfileRecord p = HEA300();
  const SectionFigureOptions o = Side_Plated(&p, 2);
  plate.t = 10, plate.b = 240;
  const std::vector<FilledPolygon> all = Filled_Polygons(Placed(o));
  const std::vector<FilledPolygon> plates = In_Pen(all, kSidePlatePen);
  ASSERT_EQ(plates.size(), 2u);
  const double face = 4.25 + 27 * (1 - std::cos(std::asin(16.0 / 27)));
  EXPECT_NEAR(face, 9.5014, 0.0001);
  for (int side = 0; side < 2; ++side) {
    const double m = side == 0 ? -1.0 : 1.0;
    const std::string what = side == 0 ? "left" : "right";
    ASSERT_EQ(plates[side].x.size(), 4u) << what;
    Expect_Point(plates[side], 0, m * face, 25, what);
    Expect_Point(plates[side], 1, m * face, 265, what);
    Expect_Point(plates[side], 2, m * (face + 10), 265, what);
    Expect_Point(plates[side], 3, m * (face + 10), 25, what);
  }
  const std::vector<FilledPolygon> welds = In_Pen(all, kWeldPen);
  ASSERT_EQ(welds.size(), 4u);
  const double leg = 4 * M_SQRT2;
  Expect_Point(welds[0], 0, -face, 25, "upper weld");
  Expect_Point(welds[0], 1, -face + leg, 25, "upper weld across the stand-off");
  Expect_Point(welds[0], 2, -face, 25 - leg, "upper weld up the plate");
  Expect_Point(welds[1], 1, -face, 265 + leg, "lower weld down");
  Expect_Point(welds[1], 2, -face + leg, 265, "lower weld across the stand-off");
  Expect_Point(welds[2], 2, face - leg, 25, "the right plate's weld mirrored");
}

// Side plates of the default height (the clear web depth 208, from 41 to
// 249) lie on the web with their welds in the corners to the web; one that
// reaches the flanges (hp = 208 + 2·27 = 262, from 14 to 276) stands off by
// the whole root radius and has no fillet welds.  Weld kind 2 puts
// triangles of the plate's (10) and the web's (8.5) thickness at both ends.
TEST_F(SectionPlates, SidePlateWeldsFollowTheirKindAndLeaveOutEndsAtAFlange) {
  const ProfileRecord p = HEA300();
  SectionFigureOptions o = Side_Plated(&p, 1);
  plate.t = 10;
  const double leg = 4 * M_SQRT2;
  std::vector<FilledPolygon> all = Filled_Polygons(Placed(o));
  ASSERT_EQ(In_Pen(all, kSidePlatePen).size(), 1u) << "one side plate only";
  Expect_Point(In_Pen(all, kSidePlatePen)[0], 0, -4.25, 41, "on the web");
  std::vector<FilledPolygon> welds = In_Pen(all, kWeldPen);
  ASSERT_EQ(welds.size(), 2u);
  Expect_Point(welds[0], 1, -4.25, 41 - leg, "up the web");
  Expect_Point(welds[0], 2, -4.25 - leg, 41, "out along the plate");
  Expect_Point(welds[1], 1, -4.25 - leg, 249, "out along the plate");
  Expect_Point(welds[1], 2, -4.25, 249 + leg, "down the web");

  plate.b = 262;
  all = Filled_Polygons(Placed(o));
  Expect_Point(In_Pen(all, kSidePlatePen)[0], 0, -4.25 - 27, 14, "against the flange");
  EXPECT_TRUE(In_Pen(all, kWeldPen).empty());

  plate.b = 0;
  o.sidePlateWeldKind = 2;
  welds = In_Pen(Filled_Polygons(Placed(o)), kWeldPen);
  ASSERT_EQ(welds.size(), 4u);
  Expect_Point(welds[0], 0, -14.25, 41, "outer corner");
  Expect_Point(welds[0], 1, -4.25, 41, "the plate's thickness towards the web");
  Expect_Point(welds[2], 0, -4.25, 41, "web side");
  Expect_Point(welds[2], 1, -4.25, 41 - 8.5, "the web's thickness up the web");
}

// The plates turn with a placed figure: turned by 90° about the reference
// point, the left stiffener's outer top corner (-100, 20) lands on (20, 100).
// An RHS takes no plates whatever the options say.
TEST_F(SectionPlates, PlatesTurnWithTheFigureAndOnlyIAndTSectionsTakeThem) {
  const ProfileRecord p = Welded_I();
  SectionFigureOptions o = Stiffened(&p);
  plate.t = 10;
  o.sidePlates = 2;
  o.sidePlate = &plate;
  o.rotation = 90;
  const std::vector<FilledPolygon> s = In_Pen(Filled_Polygons(Placed(o)), kStiffenerPen);
  ASSERT_EQ(s.size(), 2u);
  Expect_Point(s[0], 0, 20, 100, "turned");

  ProfileRecord box = Parametric(PROFILE_RHS);
  box.h = 200, box.b_fo = box.b_fu = 100, box.t_w = box.t_fo = box.t_fu = 8;
  SectionFigureOptions plain = Options(&box);
  SectionFigureOptions with = plain;
  with.stiffeners = 1, with.stiffenerPlate = &plate, with.sidePlates = 2, with.sidePlate = &plate;
  EXPECT_EQ(Placed(with), Placed(plain));
}

// The stiffener outline both figures draw: a rolled section without a
// given cut keeps clear of its root fillet by 1.5·r = 40.5 mm; with a cut
// below -0.001 mm (the screen's "none") the cut-out follows the root fillet
// itself, the arc of r = 27 about (-4.25 - 27, 14 + 27).
TEST_F(SectionPlates, TheSharedStiffenerOutlineFollowsTheCutRule) {
  const ProfileRecord p = HEA300();
  plate.t = 10;
  double u[WEB_STIFFENER_POINTS], v[WEB_STIFFENER_POINTS];
  Build_Web_Stiffener_Outline(&p, &plate, 0.0, 27, 27, 0, u, v);
  EXPECT_NEAR(u[1], -4.25 - 40.5, 1e-12);
  EXPECT_NEAR(v[5], 14 + 40.5, 1e-12);
  EXPECT_NEAR(u[0], -4.25 - (300 - 8.5) / 2, 1e-12);
  Build_Web_Stiffener_Outline(&p, &plate, -1.0, 27, 27, 0, u, v);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_NEAR(u[i], -4.25 - 27 + 27 * std::sin((i - 1) * M_PI / 8), 1e-9) << i;
    EXPECT_NEAR(v[i], 14 + 27 - 27 * std::cos((i - 1) * M_PI / 8), 1e-9) << i;
  }
}
