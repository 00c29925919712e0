// The view across the chord beside the joint drawing: the stub of a brace
// on a circular chord with its face points, the brace's own figure above
// it, both faces of an X joint, and the turned channel chord with its
// centroid and shear centre.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "itools/oligraphic.h"
#include "joint_lines.h"
#include "stahl_ec3/figure_fixture.h"
#include "stahl_ec3/hohlprofil/joint_drawing.h"
#include "stahl_ec3/secfigure.h"
#include "widgets/plotcolours.h"

namespace {

class SectionView : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Restart_OLI_Graphic();
    Init_Plot_Colour_Table();
  }
  void TearDown() override {
    Test_Proof_Run.work = JointRecord{};
    Restart_OLI_Graphic();
    JointTest::TearDown();
  }

  // The view of brace k in a block of 1 cm per 100 mm (u = 100), from x = 0
  // to 200 mm, H = 700 mm: its records after the block's header.
  std::string View(const JointRecord& j, int k = 0) {
    Test_Proof_Run.work = j;
    MemFile out;
    Begin_OLI_Graphic(out.get(), -40, 740, 240, -40, 0.01, 0.01, 0, nullptr);
    Set_OLI_Colour_Mode(1);
    const size_t header = out.Text().size();
    Plot_Joint_Section_View(&Test_Proof_Run.work.geometry, k, out.get(), 100, 0, 200, 700);
    return out.Text().substr(header);
  }

  static std::vector<std::vector<double>> Polygons(const std::string& text, const char* prefix) {
    std::vector<std::vector<double>> found;
    for (const std::string& l : Record_Lines(text))
      if (l.rfind(prefix, 0) == 0) found.push_back(Record_Numbers(l));
    return found;
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  // T joint: CHS 88.9 × 5 on CHS 168.3 × 10.
  JointRecord T_Tubes() {
    JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS);
    j.geometry.chord = Computed(Tube(168.3, 10));
    j.geometry.braces[0].profile = Computed(Tube(88.9, 5));
    return j;
  }
};

}  // namespace

// V_c = 168.3, v = 84.15, W = 88.9: φ0 = arccos(88.9/168.3) = 58.11°, and
// the 15 face points step by (180° - 2·58.11°)/14 to 121.89°.  The chord's
// centre: x_c = 100, y_c = 700 - 84.15 = 615.85.  The stub's far end at
// 0.15·100 + 88.9 = 103.9 mm.  Coordinates in cm: times 0.01.
TEST_F(SectionView, AStubOnACircularChordFollowsTheChordFace) {
  const std::string v = View(T_Tubes());
  const std::vector<std::vector<double>> stubs = Polygons(v, " 18 17 ");
  ASSERT_EQ(stubs.size(), 1u);
  const std::vector<double>& s = stubs[0];  // count, then x, y pairs
  ASSERT_EQ(s.size(), 1u + 2 * 17);
  EXPECT_NEAR(s[1], (100 - 44.45) * 0.01, 1e-6);
  EXPECT_NEAR(s[2], 103.9 * 0.01, 1e-6);
  EXPECT_NEAR(s[3], (100 + 44.45) * 0.01, 1e-6);
  EXPECT_NEAR(s[4], 103.9 * 0.01, 1e-6);
  const double phi0 = std::acos(88.9 / 168.3);
  EXPECT_NEAR(phi0 * 180 / M_PI, 58.11, 0.005);
  for (int j = 0; j < 15; ++j) {
    const double a = phi0 + j * (M_PI - 2 * phi0) / 14;
    EXPECT_NEAR(s[5 + 2 * j], (100 + 84.15 * std::cos(a)) * 0.01, 1e-6) << j;
    EXPECT_NEAR(s[6 + 2 * j], (615.85 - 84.15 * std::sin(a)) * 0.01, 1e-6) << j;
  }
  EXPECT_NEAR((M_PI - phi0) * 180 / M_PI, 121.89, 0.005);

  // The brace's own figure stands at (x_c, 0) with its axis cross.
  const ProfileRecord brace = Computed(Tube(88.9, 5));
  SectionFigureOptions o;
  Init_Section_Figure_Options(&o);
  o.originX = 100, o.originY = 0, o.fillColour = 5, o.outlineWidth = 2, o.outlineColour = 0;
  o.scale = 100, o.profile = &brace;
  MemFile figure;
  Begin_OLI_Graphic(figure.get(), -40, 740, 240, -40, 0.01, 0.01, 0, nullptr);
  Set_OLI_Colour_Mode(1);
  const size_t header = figure.Text().size();
  Plot_Section_Figure(&o, figure.get(), 0, 1, 0);
  EXPECT_NE(v.find(figure.Text().substr(header)), std::string::npos);
  // One number.
  EXPECT_EQ(Count(v, "\xAE" "1\xAF"), 1);
}

// A brace wider than the chord closes its stub down to the chord's middle
// with two more points and spreads its face over the half circle.
TEST_F(SectionView, ABraceWiderThanTheChordClosesAtTheChordsMiddle) {
  JointRecord j = T_Tubes();
  j.geometry.braces[0].profile = Computed(Tube(200, 8));
  const std::vector<std::vector<double>> stubs = Polygons(View(j), " 18 19 ");
  ASSERT_EQ(stubs.size(), 1u);
  const std::vector<double>& s = stubs[0];
  EXPECT_NEAR(s[5], 200 * 0.01, 1e-6);  // (x_R, y_c)
  EXPECT_NEAR(s[6], 615.85 * 0.01, 1e-6);
  EXPECT_NEAR(s[7], (100 + 84.15) * 0.01, 1e-6);  // first face point at 0°
  EXPECT_NEAR(s[37], 0.0, 1e-6);  // (x_L, y_c)
  EXPECT_NEAR(s[38], 615.85 * 0.01, 1e-6);
}

// X joint: the chord in the middle (y_c = 350); the second stub runs from
// the far face to y = H = 700.
TEST_F(SectionView, AnXJointShowsStubsOnBothFacesWithOneFigureAndNumber) {
  JointRecord j = T_Tubes();
  j.geometry.jointType = JOINT_X;
  const std::string v = View(j);
  const std::vector<std::vector<double>> stubs = Polygons(v, " 18 17 ");
  ASSERT_EQ(stubs.size(), 2u);
  EXPECT_NEAR(stubs[0][2], 103.9 * 0.01, 1e-6);
  EXPECT_NEAR(stubs[1][2], 7.0, 1e-6);
  EXPECT_NEAR(stubs[1][6], (350 + 84.15 * std::sin(std::acos(88.9 / 168.3))) * 0.01, 1e-6);
  EXPECT_EQ(Count(v, "\xAE" "1\xAF"), 1);
  EXPECT_EQ(Count(v, "\xAEz\xAF"), 2);  // the axis crosses of the brace and the chord
}

// A channel chord is drawn turned by -90° (its figure then leaves its axes
// out) and the view marks the centroid "S" and the shear centre "M".
TEST_F(SectionView, AChannelChordShowsItsCentroidAndShearCentre) {
  JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_CHANNEL);
  ProfileRecord u = Parametric(PROFILE_U);
  u.h = 200, u.t_w = 8.5, u.b_fo = u.b_fu = 75, u.t_fo = u.t_fu = 11.5;
  j.geometry.chord = Computed(u);
  j.geometry.braces[0].profile = Computed(Box(50, 50, 4));
  ASSERT_GT(std::fabs(j.geometry.chord.y_M), 0.1);
  const std::string v = View(j);
  // One "S" is the brace figure's own, one the chord's.
  EXPECT_EQ(Count(v, " 209 \xAES\xAF"), 2);
  EXPECT_EQ(Count(v, " 209 \xAEM\xAF"), 1);
}

// T joint on a welded I 300 × 200 × 10 × 20 (fillet welds a = 5) whose
// brace carries 12 mm stiffeners: the chord figure stands at (100, 700 -
// 300) and shows a stiffener of (200 - 10)/2 = 95 mm on each side of the
// web from its flange face 420 to 680, cut at the web corners by 1.5·5·√2 =
// 10.61 mm.  Without stiffeners the figure shows none.
TEST_F(SectionView, AStiffenedIChordShowsItsStiffenersInTheChordFigure) {
  JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_IH);
  ProfileRecord chord = Parametric(PROFILE_I);
  chord.rolled = 0;
  chord.h = 300, chord.b_fo = chord.b_fu = 200, chord.t_w = 10, chord.t_fo = chord.t_fu = 20;
  chord.a_o = chord.a_u = 5;
  j.geometry.chord = Computed(chord);
  j.geometry.braces[0].profile = Computed(Box(50, 50, 4));
  j.geometry.braces[0].stiffeners = 1;
  j.geometry.braces[0].stiffenerThickness = 12;
  const std::vector<std::vector<double>> stiffeners = Polygons(View(j), " 18 12 ");
  ASSERT_EQ(stiffeners.size(), 2u);
  const double k = 1.5 * 5 * M_SQRT2;
  for (int side = 0; side < 2; ++side) {
    const std::vector<double>& s = stiffeners[side];  // count, then x, y pairs
    ASSERT_EQ(s.size(), 1u + 2 * 12);
    const double m = side == 0 ? -1.0 : 1.0;
    EXPECT_NEAR(s[1], (100 + m * 100) * 0.01, 1e-6) << side;
    EXPECT_NEAR(s[2], 420 * 0.01, 1e-6) << side;
    EXPECT_NEAR(s[3], (100 + m * (5 + k)) * 0.01, 1e-6) << side;
    EXPECT_NEAR(s[23], (100 + m * 100) * 0.01, 1e-6) << side;
    EXPECT_NEAR(s[24], 680 * 0.01, 1e-6) << side;
  }
  j.geometry.braces[0].stiffeners = 0;
  EXPECT_TRUE(Polygons(View(j), " 18 12 ").empty());
}

// A spatial K joint of tubes 88.9 × 5 at 85° and 90° on a tube 168.3 × 10,
// gap 40, φ = 90°: the braces stand 5° apart and meet (d + g)·sin 85°/
// sin 175° = (44.61978 + 44.45 + 40)·11.430052 = 1475.27 mm below the
// face, e = 1475.27 - 84.15 = 1391.12 mm, far beyond the chord's radius.
// Turned about that point the stubs stood e·sin 45° = 984 mm aside, off
// the view and across the drawing beside it; the planes turn about the
// chord's axis instead: the stubs of e = 0.
TEST_F(SectionView, SpatialBracesMeetingBeyondTheChordTurnAboutItsAxis) {
  JointRecord j = T_Tubes();
  JointGeometryRecord& g = j.geometry;
  g.jointType = JOINT_KN;
  g.braceCount = 2;
  g.spatial = 1;
  g.spatialAngle = 90;
  g.braces[1].profile = g.braces[0].profile;
  g.braces[0].angle = 85;
  g.braces[1].angle = 90;
  g.gap = 40;
  g.eccentricity = 1391.12;
  const std::vector<std::vector<double>> far = Polygons(View(j), " 18 17 ");
  g.eccentricity = 0;
  const std::vector<std::vector<double>> none = Polygons(View(j), " 18 17 ");
  ASSERT_EQ(far.size(), 2u);
  EXPECT_EQ(far, none);
}
