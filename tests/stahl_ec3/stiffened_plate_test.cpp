// Flat plates with welded-on stiffeners: where each kind of stiffener
// stands on the plate, the section values of a stiffened plate worked out
// by hand, lists that do not fit the plate, the lines of stress points, the
// stresses at the points and the print of the values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/cp850.h"
#include "profile_fixture.h"
#include "stahl_ec3/profil_model.h"
#include "stahl_ec3/profil_stiffened.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace stiffened_plate_test {

namespace {

class StiffenedPlate : public ProfileEnvironment {
 protected:
  void SetUp() override {
    ProfileEnvironment::SetUp();
    Init_Stiffened_Section(&s);
    s.plate = Plate(300, 10);
  }
  void TearDown() override {
    Reset_DWQB();
    ProfileEnvironment::TearDown();
  }
  static ProfileRecord Plate(double h, double t) {
    ProfileRecord p = Parametric(PROFILE_FLAT);
    p.h = h, p.t_w = t;
    return p;
  }
  // One stiffener at the distance from the plate's start, on the side.
  void Stiffen(const ProfileRecord& stiffener, double at, int side = 1) {
    s.stiffeners.stiffener = stiffener;
    s.stiffeners.count = 1;
    s.stiffeners.entry[0] = StiffenerEntry{at, side};
  }
  void Build() {
    Build_Profile_DWQB_Model(&s.plate, s.stiffeners.count ? &s.stiffeners : nullptr,
                             s.segments.count ? &s.segments : nullptr, 0, 0, nullptr);
  }
  void Add_Point(double y, double z, int line_id = 0) {
    s.points[s.point_count++] = ProfileSectionPoint{y, z, line_id, {}, 0, 0, 0};
  }
  StiffenedSection s;
};

int Count_Nodes() {
  int n = 0;
  for (const DWQBNode* x = DWQB_Model.node_head; x; x = x->next) ++n;
  return n;
}

const DWQBNode* Node(int id) {
  for (const DWQBNode* x = DWQB_Model.node_head; x; x = x->next)
    if (x->id == id) return x;
  return nullptr;
}

// "y, z" of a node in mm, for messages and comparisons.
std::string At(int id) {
  const DWQBNode* n = Node(id);
  if (!n) return "none";
  char text[64];
  std::snprintf(text, sizeof text, "%.4f, %.4f", n->y * 10, n->z * 10);
  return text;
}

const DWQBLine* Line(int id) { return Find_DWQB_Line(id); }

}  // namespace

// Plate 300 × 10, its centre line on y = 0 from z = 0 to 300; one flat
// stiffener 100 × 10 at z = 150 on the left face: it stands on the face,
// a/2 = 5 mm from the centre line, and reaches to y = 105.  Together they
// form a T:
//   A   = 300·10 + 100·10 = 3000 + 1000 = 4000 mm²
//   z_s = 150 (symmetric about the stiffener)
//   e   = (3000·0 + 1000·55)/4000 = 13.75 mm from the plate's centre line
//   I_y = 10·300³/12 + 100·10³/12 = 22 500 000 + 8 333.3 = 22 508 333.3 mm⁴
//   I_z = 300·10³/12 + 3000·13.75² + 10·100³/12 + 1000·41.25²
//       = 25 000 + 567 187.5 + 833 333.3 + 1 701 562.5 = 3 127 083.3 mm⁴
// The flat bar's own frame puts the bare plate's y_s at −t/2 = −5, so the
// stiffener moves y_s by e.
TEST_F(StiffenedPlate, AFlatStiffenerAtMidWidthFormsATSection) {
  ProfileRecord flat = Plate(100, 10);
  Stiffen(flat, 150);
  ProfileRecord p = s.plate;
  ASSERT_EQ(Calc_Profile_DWQB_Section_Values(&p, &s.stiffeners, nullptr, 0, 0, nullptr), 0);
  EXPECT_NEAR(p.A, 4000, 1e-3);
  EXPECT_NEAR(p.z_s, 150, 1e-6);
  EXPECT_NEAR(p.y_s - (-5), 13.75, 1e-6);
  EXPECT_NEAR(p.I_y, 22508333.33, 0.1);
  EXPECT_NEAR(p.I_z, 3127083.33, 0.1);
  // Plate nodes at z = 0, 150, 300; the face node and the tip of the
  // stiffener; the plate's two lines, the bare link inside the plate and
  // the stiffener.
  EXPECT_EQ(Count_Nodes(), 5);
  EXPECT_EQ(At(2), "0.0000, 150.0000");
  EXPECT_EQ(At(4), "5.0000, 150.0000");
  EXPECT_EQ(At(5), "105.0000, 150.0000");
  ASSERT_TRUE(Line(3) && Line(4));
  EXPECT_EQ(Line(3)->type, 1);
  EXPECT_EQ(Line(3)->start->id, 2);
  EXPECT_EQ(Line(3)->end->id, 4);
  EXPECT_EQ(Line(4)->type, 0);
  EXPECT_DOUBLE_EQ(Line(4)->param.ta, 1.0);  // cm
}

// Where each kind of stiffener stands, on a plate 400 × 10 (a/2 = 5) at
// z = 200; the node of the plate there is node 2 (plate nodes 0, 200, 400),
// a trough's feet are nodes 2 and 3.
//   L 80 × 60 × 6: first leg from the face (5) to 5 + 80 − 6/2 = 82, the
//     second leg from there by 60 − 6/2 = 57 towards the plate's end.
//   T 80 × 60, t_w 6, t_f 8: stem from the face to 5 + 80 − 8/2 = 81, the
//     flange from z = 200 − 30 to 200 + 30.
//   C 100 × 50, t_w 6, t_f 8: legs (100 − 8)/2 = 46 either side, from the
//     plate's centre line to the web at 5 + 50 − 6/2 = 52.
//   Trapezoid h 100, top 60, foot 100, t 5: tan γ = 20/100 = 0.2,
//     t' = 5·√1.04 = 5.0990195; on the centre line the feet lie
//     (100 + 10·0.2 − 5.0990195)/2 = 48.4504902 either side, the top plate
//     at 5 + 100 − 2.5 = 102.5 spans ±(47.4504902 − 0.2·97.5) = ±27.9504902.
//   A flat bar on the right face reaches from −5 to −105.
TEST_F(StiffenedPlate, EachKindOfStiffenerStandsOnTheFace) {
  s.plate = Plate(400, 10);
  ProfileRecord l = Parametric(PROFILE_L);
  l.h = 80, l.b_fo = 60, l.t_w = l.t_fo = 6;
  ProfileRecord t = Parametric(PROFILE_T);
  t.h = 80, t.b_fo = 60, t.t_w = 6, t.t_fo = 8;
  ProfileRecord c = Parametric(PROFILE_C);
  c.h = 100, c.b_fo = 50, c.t_w = 6, c.t_fo = 8;
  ProfileRecord trap = Parametric(PROFILE_TRAPEZ);
  trap.h = 100, trap.b_fo = 60, trap.b_fu = 100, trap.t_w = trap.t_fo = 5;
  ProfileRecord flat = Plate(100, 10);
  struct Case {
    const char* what;
    ProfileRecord stiffener;
    int side;
    std::vector<std::string> nodes;  // from node 3 (troughs: 4) on
    int cells;
  } cases[] = {
      {"L", l, 1, {"5.0000, 200.0000", "82.0000, 257.0000", "82.0000, 200.0000"}, 0},
      {"T", t, 1, {"81.0000, 170.0000", "81.0000, 200.0000", "81.0000, 230.0000", "5.0000, 200.0000"}, 0},
      {"C", c, 1, {"52.0000, 154.0000", "52.0000, 246.0000"}, 1},
      {"trapezoid", trap, 1, {"102.5000, 227.9505", "102.5000, 172.0495"}, 1},
      {"flat on the right", flat, -1, {"-5.0000, 200.0000", "-105.0000, 200.0000"}, 0},
  };
  for (const Case& k : cases) {
    Stiffen(k.stiffener, 200, k.side);
    Build();
    const bool trough = k.cells > 0;
    const int first = trough ? 5 : 4;
    EXPECT_EQ(Count_Nodes(), first - 1 + static_cast<int>(k.nodes.size())) << k.what;
    for (size_t i = 0; i < k.nodes.size(); ++i)
      EXPECT_EQ(At(first + static_cast<int>(i)), k.nodes[i]) << k.what << " node " << first + i;
    if (trough) {
      const double half = k.stiffener.type == PROFILE_C ? 46 : 48.4504902;
      EXPECT_NEAR(Node(2)->z * 10, 200 - half, 1e-6) << k.what;
      EXPECT_NEAR(Node(3)->z * 10, 200 + half, 1e-6) << k.what;
    }
    ASSERT_EQ(Calc_DWQB(), DWQB_OK) << k.what;
    EXPECT_EQ(DWQB_Model.cell_count, k.cells) << k.what;
  }
}

// A trough's legs reach the plate on its feet: the plate's nodes lie at
// 0, 154, 246 and 400, and the C's flanges run from nodes 2 and 3 to the
// web's corners.
TEST_F(StiffenedPlate, ATroughStandsOnTwoNeighbouringPlateNodes) {
  s.plate = Plate(400, 10);
  ProfileRecord c = Parametric(PROFILE_C);
  c.h = 100, c.b_fo = 50, c.t_w = 6, c.t_fo = 8;
  Stiffen(c, 200);
  Build();
  // Plate lines 1 to 3, then the C's flanges and web.
  ASSERT_TRUE(Line(4) && Line(5) && Line(6));
  EXPECT_EQ(Line(4)->start->id, 2);
  EXPECT_EQ(Line(5)->start->id, 3);
  EXPECT_DOUBLE_EQ(Line(4)->param.ta, 0.8);
  EXPECT_DOUBLE_EQ(Line(6)->param.ta, 0.6);
  EXPECT_EQ(Line(6)->start->id, 5);  // the corners, after the plate's four nodes
  EXPECT_EQ(Line(6)->end->id, 6);
}

// On a horizontal plate (centre line on z = 0) a flat bar at y = 10 stands
// from z = 5 to 105 below it; the link joins the plate's node.
TEST_F(StiffenedPlate, AStiffenerOnAHorizontalPlate) {
  Reset_DWQB();
  Add_DWQB_Node(1, 1.0, 0.0);
  DWQBLineParams params;
  int node_id = 1, line_id = 0;
  ProfileRecord flat = Plate(100, 8);
  ASSERT_EQ(Add_Stiffener_Lines(&params, &flat, &node_id, &line_id, 10, 1, 10, 1, 1), 1);
  EXPECT_EQ(node_id, 3);
  EXPECT_EQ(line_id, 2);
  EXPECT_EQ(At(2), "10.0000, 5.0000");
  EXPECT_EQ(At(3), "10.0000, 105.0000");
  EXPECT_EQ(Line(1)->start->id, 1);
  ProfileRecord tube = Parametric(PROFILE_CHS);
  tube.h = 100, tube.t_w = 5;
  EXPECT_EQ(Add_Stiffener_Lines(&params, &tube, &node_id, &line_id, 10, 1, 10, 1, 1), 0);
  EXPECT_EQ(node_id, 3) << "nothing added";
}

// Lists the plate cannot carry leave the model empty, so that the section
// values fail instead of describing the bare plate.
TEST_F(StiffenedPlate, ListsThatDoNotFitThePlateBuildNothing) {
  ProfileRecord flat = Plate(100, 10);
  ProfileRecord c = Parametric(PROFILE_C);
  c.h = 100, c.b_fo = 50, c.t_w = 6, c.t_fo = 8;
  ProfileRecord i = Rolled_I_300();
  struct Case {
    const char* what;
    ProfileRecord plate, stiffener;
    std::vector<double> spacing;
  } cases[] = {
      {"beyond the plate's end", Plate(300, 10), flat, {350}},
      {"trough hanging over the edge", Plate(300, 10), c, {30}},
      {"troughs overlapping", Plate(300, 10), c, {100, 60}},
      {"two troughs on one place", Plate(300, 10), c, {100, 0}},
      {"I section as stiffener", Plate(300, 10), i, {150}},
      {"plate that is no flat bar", Rolled_I_300(), flat, {150}},
  };
  for (const Case& k : cases) {
    s.plate = k.plate;
    s.stiffeners.stiffener = k.stiffener;
    s.stiffeners.count = static_cast<int>(k.spacing.size());
    for (size_t j = 0; j < k.spacing.size(); ++j) s.stiffeners.entry[j] = {k.spacing[j], 1};
    ProfileRecord p = k.plate;
    EXPECT_EQ(Calc_Profile_DWQB_Section_Values(&p, &s.stiffeners, nullptr, 0, 0, nullptr),
              DWQB_NO_NODE_OR_LINE)
        << k.what;
    EXPECT_EQ(Count_Nodes(), 0) << k.what;
    EXPECT_EQ(p.A, 0.0) << k.what;
  }
  s.stiffeners.count = STIFFENER_ENTRY_COUNT + 1;
  s.plate = Plate(300, 10);
  EXPECT_EQ(Build_Stiffened_Plate_Model(&s.plate, &s.stiffeners, nullptr), 0);
}

// Segment edges split the plate line; two stiffeners on opposite faces at
// one place share the plate's node.
TEST_F(StiffenedPlate, SegmentEdgesAndSharedPlaces) {
  s.segments.count = 2;
  s.segments.position[0] = 100, s.segments.width[0] = 50;   // edges 100 and 150
  s.segments.position[1] = 250, s.segments.width[1] = 100;  // 250; 350 lies off the plate
  Build();
  EXPECT_EQ(Count_Nodes(), 5);  // 0, 100, 150, 250, 300
  EXPECT_EQ(At(4), "0.0000, 250.0000");
  s.segments.count = 0;
  s.stiffeners.stiffener = Plate(100, 10);
  s.stiffeners.count = 2;
  s.stiffeners.entry[0] = {150, 1};
  s.stiffeners.entry[1] = {0, -1};
  Build();
  EXPECT_EQ(Count_Nodes(), 3 + 2 + 2);
  EXPECT_EQ(Line(5)->start->id, 2);  // the second link
  EXPECT_EQ(At(7), "-105.0000, 150.0000");
  ASSERT_EQ(Calc_DWQB(), DWQB_OK);
}

// Points on the plate, on the stiffener's face and off the section: the
// build writes the line each lies on; a point off every line fails the
// section values, a point with −1 is left out.
TEST_F(StiffenedPlate, PointsGetTheLineTheyLieOn) {
  Stiffen(Plate(100, 10), 150);
  Add_Point(-5, 0);      // right face of the plate at its start: plate line 1
  Add_Point(5, 200);     // left face below the stiffener: plate line 2
  Add_Point(105, 155);   // corner of the stiffener's tip: line 4
  Add_Point(50, 50, -1); // left out
  ProfileRecord p = s.plate;
  ASSERT_EQ(Calc_Profile_DWQB_Section_Values(&p, &s.stiffeners, nullptr, 0, s.point_count,
                                             s.points),
            0);
  EXPECT_EQ(s.points[0].line_id, 1);
  EXPECT_EQ(s.points[1].line_id, 2);
  EXPECT_EQ(s.points[2].line_id, 4);
  EXPECT_EQ(s.points[3].line_id, -1);
  EXPECT_NEAR(p.A, 4000, 1e-3);
  Add_Point(50, 50);  // in the air beside the stiffener
  EXPECT_EQ(Calc_Profile_DWQB_Section_Values(&p, &s.stiffeners, nullptr, 0, s.point_count,
                                             s.points),
            1);
  EXPECT_EQ(s.points[4].line_id, 0);
}

// Points on a profile without stiffeners take its thin-walled values, and
// the stocky flat bar its model's rather than the closed formulas: a flat
// bar 50 × 11 has A = 550 either way, and its point lies on its one line.
TEST_F(StiffenedPlate, PointsOnAnUnstiffenedProfile) {
  ProfileRecord p = Plate(50, 11);
  ProfileSectionPoint pt{0, 25, 0, {}, 0, 0, 0};
  ASSERT_EQ(Calc_Profile_DWQB_Section_Values(&p, nullptr, nullptr, 0, 1, &pt), 0);
  EXPECT_EQ(pt.line_id, 1);
  EXPECT_NEAR(p.A, 550, 1e-6);
  ProfileRecord i = Rolled_I_300();
  ProfileSectionPoint web{0, 150, 0, {}, 0, 0, 0};
  ASSERT_EQ(Calc_Profile_DWQB_Section_Values(&i, nullptr, nullptr, 0, 1, &web), 0);
  EXPECT_EQ(web.line_id, 5);
}

// Stresses of the T above at three points: N = 40 kN gives
// σ = 40 000/4000 = 10 N/mm² everywhere; M_y = 10 kNm = 10⁷ Nmm gives
// σ = M_y·(z − z_s)/I_y = 10⁷·(0 − 150)/22 508 333.3 = −66.642 N/mm² at
// the plate's start, +66.642 at its end and 0 on the stiffener (z = 150);
// without shear σ_v = |σ|.
TEST_F(StiffenedPlate, StressesAtThePoints) {
  Stiffen(Plate(100, 10), 150);
  Add_Point(0, 0);
  Add_Point(0, 300);
  Add_Point(105, 150);
  const double normal[6] = {40000, 0, 0, 0, 0, 0};
  EXPECT_EQ(Calc_Stiffened_Section_Stresses(&s, normal, nullptr), 1) << "points not set up";
  ASSERT_EQ(Calc_Stiffened_Section_Stresses(&s, nullptr, nullptr), 0);
  ASSERT_EQ(Calc_Stiffened_Section_Stresses(&s, normal, nullptr), 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(s.points[i].sigma, 10.0, 1e-6) << i;
    EXPECT_NEAR(s.points[i].tau, 0.0, 1e-9) << i;
    EXPECT_NEAR(s.points[i].sigma_v, 10.0, 1e-6) << i;
  }
  const double bending[6] = {0, 1e7, 0, 0, 0, 0};
  ASSERT_EQ(Calc_Stiffened_Section_Stresses(&s, bending, nullptr), 0);
  EXPECT_NEAR(s.points[0].sigma, -66.642, 1e-3);
  EXPECT_NEAR(s.points[1].sigma, 66.642, 1e-3);
  EXPECT_NEAR(s.points[2].sigma, 0.0, 1e-6);
  EXPECT_NEAR(s.points[1].sigma_v, 66.642, 1e-3);
  const double none[6] = {0.0005, 0, 0, 0, 0, 0};
  EXPECT_EQ(Calc_Stiffened_Section_Stresses(&s, none, nullptr), 0);
  EXPECT_EQ(s.points[1].sigma, 0.0);
}

TEST_F(StiffenedPlate, ASectionThatCannotBeBuiltSaysSoAtItsPoints) {
  Stiffen(Plate(100, 10), 350);  // beyond the plate
  Add_Point(0, 0);
  const std::string printed = Printed([&](OLIFile* f) {
    EXPECT_EQ(Calc_Stiffened_Section_Stresses(&s, nullptr, f), 1);
  });
  EXPECT_EQ(printed, Lines_Of("Querschnittswerte nicht ermittelbar " + kFailed + "\n"));
}

// Plate 300 × 10 with a flat bar 100 × 12 at mid-width:
//   A = 3000 + 1200 = 4200 mm² = 42.00 cm², z_s = 150.0 mm
//   e = 1200·55/4200 = 15.714 mm -> 15.7
//   I_y = 22 500 000 + 100·12³/12 = 22 514 400 mm⁴ = 2251.44 cm⁴
//   I_z = 25 000 + 3000·15.714² + 12·100³/12 + 1200·39.286² = 3 617 857 mm⁴ = 361.79 cm⁴
//   W_pl,y = 10·300²/4 + 100·12²/4 = 225 000 + 3 600 = 228 600 mm³
//   W_pl,z: the plastic axis halves the area (2100) in the plate at
//     y = 2100/300 − 5 = 2; 2100·3.5 + 900·1.5 + 1200·53 = 72 300 mm³
// The plastic moduli come from the plastic limit states of the model's
// outlines, whose iteration stops short of the exact axis (the bare plate
// gets 0.035 % less than 10·300²/4): they are checked to 0.2 %, and their
// line by its format.
TEST_F(StiffenedPlate, PrintOfTheValues) {
  Stiffen(Plate(100, 12), 150);
  const std::string values =
      "A = 42.00 cm²,  z╬\\s╬r = 150.0 mm, I╬\\y╬r = 2251.44 cm╬/4╬r,  y╬\\s╬r = 15.7 mm, "
      "I╬\\z╬r = 361.79 cm╬/4╬r\n"_cp;
  EXPECT_EQ(Printed([&](OLIFile* f) {
              EXPECT_EQ(Print_Stiffened_Section_Values(&s, nullptr, f, 1, 0), 0);
            }),
            Lines_Of("Querschnittswerte: " + values));
  ProfileRecord p = s.plate;
  const std::string printed = Printed([&](OLIFile* f) {
    EXPECT_EQ(Print_Stiffened_Section_Values(&s, &p, f, 2, 1), 0);
  });
  EXPECT_NEAR(p.W_pl_y, 228600, 0.002 * 228600);
  EXPECT_NEAR(p.W_pl_z, 72300, 0.002 * 72300);
  char plastic[128];
  std::snprintf(plastic, sizeof plastic, "W╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r\n"_cp,
                p.W_pl_y * 0.001, p.W_pl_z * 0.001);
  EXPECT_EQ(printed, Lines_Of("╬_Querschnittswerte\n"_cp + values + plastic));
  EXPECT_EQ(Get_Plastic_Moduli_Switch(), 0) << "switched back";
  EXPECT_EQ(Printed([&](OLIFile* f) {
              EXPECT_EQ(Print_Stiffened_Section_Values(&s, nullptr, f, 0, 1), 0);
            }),
            Printed([](OLIFile*) {}));
}

TEST_F(StiffenedPlate, InitClearsTheSection) {
  s.stiffeners.count = 3;
  s.stiffeners.entry[1] = {50, -1};
  s.point_count = 4;
  s.points[127].line_id = 9;
  s.prepared = 1;
  Init_Stiffened_Section(&s);
  EXPECT_EQ(s.stiffeners.count, 0);
  EXPECT_EQ(s.point_count, 0);
  EXPECT_EQ(s.points[127].line_id, 0);
  EXPECT_EQ(s.stiffeners.entry[1].spacing, 0.0);
  EXPECT_EQ(s.stiffeners.entry[1].side, 0);
  EXPECT_EQ(s.plate.type, PROFILE_DEFAULT);
  EXPECT_EQ(s.prepared, 0);
}
// Rolled stiffeners (r 8, r2 4 mm) keep the roundings of their own line
// model, except where they stand on the plate, welded: the L's first leg
// loses its toe radius at the face, the C's flanges theirs on the plate.
// On either face the section has the same area and second moment I_y.
TEST_F(StiffenedPlate, RolledStiffenersAreRoundedButNotWhereTheyStand) {
  s.plate = Plate(400, 10);
  ProfileRecord l = Parametric(PROFILE_L);
  l.h = 80, l.b_fo = 60, l.t_w = l.t_fo = 6, l.rolled = 1, l.r = 8, l.r2 = 4;
  ProfileRecord c = Parametric(PROFILE_C);
  c.h = 100, c.b_fo = 50, c.t_w = 6, c.t_fo = 8, c.rolled = 1, c.r = 8, c.r2 = 4;
  auto radii = [](int id) {
    const DWQBLineParams& p = Line(id)->param;
    return std::vector<double>{p.radius_start_2, p.radius_start_1, p.radius_end_2,
                               p.radius_end_1};
  };
  // Plate lines 1 and 2, the link 3, the L's second leg 4 (tip -> corner)
  // and its first leg 5 (face -> corner).
  Stiffen(l, 200);
  Build();
  EXPECT_EQ(radii(4), (std::vector<double>{0, 0.4, 0, 0.8}));
  EXPECT_EQ(radii(5), (std::vector<double>{0, 0, 0.8, 0}));
  // Plate lines 1 to 3, the C's flanges 4 and 5 from the plate, its web 6.
  Stiffen(c, 200);
  Build();
  EXPECT_EQ(radii(4), (std::vector<double>{0, 0, 0.8, 0}));
  EXPECT_EQ(radii(5), (std::vector<double>{0, 0, 0, 0.8}));
  EXPECT_EQ(radii(6), (std::vector<double>{0.8, 0, 0.8, 0}));
  for (const ProfileRecord& st : {l, c}) {
    double area[2], i_y[2];
    for (int side : {1, -1}) {
      Stiffen(st, 200, side);
      ProfileRecord p = s.plate;
      ASSERT_EQ(Calc_Profile_DWQB_Section_Values(&p, &s.stiffeners, nullptr, 0, 0, nullptr), 0);
      area[side > 0] = p.A;
      i_y[side > 0] = p.I_y;
    }
    EXPECT_NEAR(area[0], area[1], 1e-9) << st.type;
    EXPECT_NEAR(i_y[0], i_y[1], 1e-6 * i_y[1]) << st.type;
  }
}

}  // namespace stiffened_plate_test
