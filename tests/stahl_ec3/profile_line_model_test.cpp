// The thin-walled line model of the profiles: nodes and lines in cm, the
// corner roundings of rolled profiles on the faces where the plates meet,
// missing plates, and the inclined webs and stiffener queries.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "profile_fixture.h"
#include "stahl_ec3/profil_model.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace profile_line_model_test {

namespace {

class LineModel : public ProfileEnvironment {
 protected:
  void TearDown() override {
    Reset_DWQB();
    ProfileEnvironment::TearDown();
  }
  static void Build(const ProfileRecord& p, int mirror = 0) {
    Build_Profile_DWQB_Model(&p, nullptr, nullptr, mirror, 0, nullptr);
  }
};

int Count_Nodes() {
  int n = 0;
  for (const DWQBNode* x = DWQB_Model.node_head; x; x = x->next) ++n;
  return n;
}

std::vector<const DWQBLine*> Lines() {
  std::vector<const DWQBLine*> v;
  for (const DWQBLine* l = DWQB_Model.line_head; l; l = l->next) v.push_back(l);
  return v;
}

const DWQBNode* Node(int id) {
  for (const DWQBNode* x = DWQB_Model.node_head; x; x = x->next)
    if (x->id == id) return x;
  return nullptr;
}

// +1 when the point lies beside the line's face of offset +1 (radii 5 and
// 7), -1 beside the other face, 0 on the line's own direction.
int Side(const DWQBLine* l, const DWQBNode* at, const DWQBNode* point) {
  const double dy = l->end->y - l->start->y, dz = l->end->z - l->start->z;
  const double cross = dy * (point->z - at->z) - dz * (point->y - at->y);
  return std::fabs(cross) < 1e-9 ? 0 : (cross > 0 ? 1 : -1);
}

// Which faces of the line the other lines at its node lie beside.
void Plates_Met(const std::vector<const DWQBLine*>& lines, const DWQBLine* l, const DWQBNode* at,
                bool met[2]) {
  met[0] = met[1] = false;
  for (const DWQBLine* m : lines) {
    if (m == l || (m->start != at && m->end != at)) continue;
    const int side = Side(l, at, m->start == at ? m->end : m->start);
    if (side) met[side > 0] = true;
  }
}

// The radius of a line at its start or end on the face of the side.
double Radius(const DWQBLine* l, bool at_start, int side) {
  const DWQBLineParams& p = l->param;
  if (at_start) return side > 0 ? p.radius_start_2 : p.radius_start_1;
  return side > 0 ? p.radius_end_2 : p.radius_end_1;
}

}  // namespace

TEST_F(LineModel, RolledIHasSixNodesAndFiveLinesWithItsRootRadiusOnTheWebAndWeldsGiveNone) {
  ProfileRecord p = Parametric(PROFILE_I);
  p.rolled = 1;
  p.h = 300, p.b_fo = p.b_fu = 150, p.t_w = 11, p.t_fo = p.t_fu = 17, p.r = 7;
  Build(p);
  ASSERT_EQ(Count_Nodes(), 6);
  const std::vector<const DWQBLine*> lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  // The web runs from the top flange's middle (0, 0.85) to the bottom
  // flange's middle (0, 30 − 0.85) in cm, 1.1 thick, r = 0.7 cm at all
  // four corners.
  const DWQBLine* web = lines[4];
  EXPECT_DOUBLE_EQ(web->start->z, 0.85);
  EXPECT_DOUBLE_EQ(web->end->z, 29.15);
  EXPECT_DOUBLE_EQ(web->param.ta, 1.1);
  for (double r : {web->param.radius_start_1, web->param.radius_start_2, web->param.radius_end_1,
                   web->param.radius_end_2})
    EXPECT_DOUBLE_EQ(r, 0.7);
  // The top flange's tips at ±7.5 cm.
  EXPECT_DOUBLE_EQ(Node(1)->y, 7.5);
  EXPECT_DOUBLE_EQ(Node(3)->y, -7.5);

  p.rolled = 0;
  p.a_o = p.a_u = 5;
  Build(p);
  for (const DWQBLine* l : Lines())
    for (bool start : {true, false})
      for (int side : {-1, 1}) EXPECT_EQ(Radius(l, start, side), 0.0) << l->id;
}

// At a junction the root radius rounds the face beside the other plate (a
// rectangular tube's inner radius r2 there, its outer radius r on the face
// outside); at a free plate end the toe radius r2 sits on the face beside
// the plate met at the other end, unless plates meet it on both sides.
TEST_F(LineModel, RoundingsSitOnTheFacesWherePlatesMeet) {
  struct Case {
    const char* what;
    int type, mirror;
    double h, b, t_w, t_f, r, r2;
  } cases[] = {
      {"L", PROFILE_L, 0, 100, 80, 10, 8, 12, 6},
      {"L mirrored", PROFILE_L, 1, 100, 80, 10, 8, 12, 6},
      {"I", PROFILE_I, 0, 300, 150, 10, 15, 15, 0},
      {"C", PROFILE_C, 0, 200, 80, 8, 11, 11, 5},
      {"U", PROFILE_U, 0, 200, 75, 8.5, 11.5, 11.5, 6},
      {"T", PROFILE_T, 0, 100, 100, 11, 11, 11, 5.5},
      {"half I", PROFILE_HALF_I, 0, 150, 150, 7, 10.7, 15, 0},
      {"Z", PROFILE_Z, 0, 200, 80, 8, 11, 11, 5},
      {"RHS", PROFILE_RHS, 0, 140, 80, 8, 8, 12, 8},
  };
  for (const Case& c : cases) {
    ProfileRecord p = Parametric(c.type);
    p.rolled = 1;
    p.h = c.h, p.b_fo = p.b_fu = c.b, p.t_w = c.t_w, p.t_fo = p.t_fu = c.t_f, p.r = c.r,
    p.r2 = c.r2;
    Build(p, c.mirror);
    const bool tube = c.type == PROFILE_RHS;
    const double root = (tube ? c.r2 : c.r) * 0.1, outside = tube ? c.r * 0.1 : 0.0;
    const std::vector<const DWQBLine*> lines = Lines();
    ASSERT_FALSE(lines.empty()) << c.what;
    for (const DWQBLine* l : lines) {
      for (bool start : {true, false}) {
        bool met[2], met_there[2];  // plates beside face -1 and face +1, here and there
        Plates_Met(lines, l, start ? l->start : l->end, met);
        Plates_Met(lines, l, start ? l->end : l->start, met_there);
        const bool junction = met[0] || met[1];
        for (int side : {-1, 1}) {
          double expected = 0.0;
          if (junction)
            expected = met[side > 0] ? root : outside;
          else if (met_there[side > 0] && !met_there[side < 0])
            expected = c.r2 * 0.1;
          EXPECT_NEAR(Radius(l, start, side), expected, 1e-12)
              << c.what << ": line " << l->id << (start ? " start" : " end") << " side " << side;
        }
      }
    }
  }
}

TEST_F(LineModel, TubesAndBarsAreRingsOf32Lines) {
  // Round bar 300: mean radius 300/4 = 75 mm, thickness 150 mm, so that the
  // ring fills the bar.  Tube 300 × 11: radius (300 − 11)/2 = 144.5 mm.
  struct Case {
    int type;
    double h, t_w, radius_cm, thickness_cm;
  } cases[] = {{PROFILE_ROUND_BAR, 300, 0, 7.5, 15.0}, {PROFILE_CHS, 300, 11, 14.45, 1.1}};
  for (const Case& c : cases) {
    ProfileRecord p = Parametric(c.type);
    p.h = c.h, p.t_w = c.t_w;
    Build(p);
    ASSERT_EQ(Count_Nodes(), 32);
    const std::vector<const DWQBLine*> lines = Lines();
    ASSERT_EQ(lines.size(), 32u);
    // Node k at the angle (k − 1)·π/16 from the z axis.
    EXPECT_NEAR(Node(1)->z, c.radius_cm, 1e-12);
    EXPECT_NEAR(Node(9)->y, c.radius_cm, 1e-12);
    EXPECT_NEAR(std::hypot(Node(6)->y, Node(6)->z), c.radius_cm, 1e-12);
    EXPECT_EQ(lines[31]->start->id, 32);
    EXPECT_EQ(lines[31]->end->id, 1);
    EXPECT_DOUBLE_EQ(lines[0]->param.ta, c.thickness_cm);
  }
}

TEST_F(LineModel, MissingPlatesAndSmallOverhangsLeaveTheirNodesOut) {
  struct Case {
    const char* what;
    ProfileRecord p;
    int nodes, lines;
  };
  ProfileRecord box = Parametric(PROFILE_BOX);
  box.h = 400, box.b_fo = box.b_fu = 300, box.t_w = 10, box.t_fo = box.t_fu = 20;
  ProfileRecord box_tiny = box, box_wide = box;
  box_tiny.overhang_o = 0.0005;
  box_wide.overhang_o = 19;
  ProfileRecord angle = Parametric(PROFILE_L);
  angle.h = 100, angle.t_w = 10, angle.t_fo = 8;
  ProfileRecord no_top = Parametric(PROFILE_I);
  no_top.h = 300, no_top.b_fu = 150, no_top.t_w = 10, no_top.t_fu = 15;
  const Case cases[] = {
      {"box without overhang", box_tiny, 4, 4},
      {"box with a top overhang", box_wide, 6, 6},  // 3 top lines, 1 bottom, 2 webs
      {"L without its second leg", angle, 2, 1},
      {"I without its top flange", no_top, 4, 3},
  };
  for (const Case& c : cases) {
    Build(c.p);
    EXPECT_EQ(Count_Nodes(), c.nodes) << c.what;
    EXPECT_EQ(static_cast<int>(Lines().size()), c.lines) << c.what;
  }
  // The single leg stands at y = (0 − 10)/2 mm, from the top to h − t_fo/2.
  Build(angle);
  EXPECT_DOUBLE_EQ(Node(1)->y, -0.5);
  EXPECT_DOUBLE_EQ(Node(2)->y, -0.5);
  EXPECT_DOUBLE_EQ(Node(2)->z, 9.6);
  // The top overhang's nodes at ±(150 + 19) mm, then the webs at ±145 mm.
  Build(box_wide);
  EXPECT_DOUBLE_EQ(Node(1)->y, 16.9);
  EXPECT_DOUBLE_EQ(Node(2)->y, 14.5);
  EXPECT_DOUBLE_EQ(Node(4)->y, -16.9);
}

TEST_F(LineModel, TrapezoidStandsOnItsFootWithWebsAlongItsInclination) {
  // Equal widths 200, t_w 10, t_fo 12, h 150: vertical webs at ±(200 − 10)/2.
  ProfileRecord p = Parametric(PROFILE_TRAPEZ);
  p.h = 150, p.b_fo = p.b_fu = 200, p.t_w = 10, p.t_fo = 12;
  Build(p);
  ASSERT_EQ(Count_Nodes(), 4);
  EXPECT_DOUBLE_EQ(Node(1)->y, 9.5);
  EXPECT_DOUBLE_EQ(Node(1)->z, 15.0);
  EXPECT_DOUBLE_EQ(Node(4)->y, 9.5);
  EXPECT_DOUBLE_EQ(Node(4)->z, 0.6);
  // Foot 200, top 100, h 200: tan γ = 50/200; t' = 8/cos γ = 8.246211; the
  // foot nodes at ±(200 − 8.246211)/2 = ±95.876894 mm, the top nodes
  // 0.25·(200 − 5) = 48.75 mm further in.
  p.b_fo = 100, p.b_fu = 200, p.h = 200, p.t_w = 8, p.t_fo = 10;
  Build(p);
  EXPECT_NEAR(Node(1)->y, 9.5876894, 1e-7);
  EXPECT_NEAR(Node(4)->y, 9.5876894 - 4.875, 1e-7);
  EXPECT_NEAR(Node(3)->y, -(9.5876894 - 4.875), 1e-7);
}

TEST_F(LineModel, AnImportedProfileIsNotBuilt) {
  ProfileRecord flat = Parametric(PROFILE_FLAT);
  flat.h = 100, flat.t_w = 10;
  Build(flat);
  ASSERT_EQ(Count_Nodes(), 2);
  ProfileRecord imported = Parametric(PROFILE_FLAT);
  imported.source = PROFILE_SOURCE_IMPORTED;
  Build(imported);
  EXPECT_EQ(Count_Nodes(), 2) << "the model stays untouched";
}

TEST_F(LineModel, InclinedWebsAndStiffenerQueriesOfTroughs) {
  // Trapezoid h 200, top 100, foot 200, t_w 8, t_fo 10 under a plate a = 6:
  //   γ = atan(50/200) = 0.24497866 rad, t' = 8/cos γ = 8.24621125,
  //   offset = tan γ (h + a/2 − t_fo/2) = 0.25·198 = 49.5,
  //   foot half-width = (200 + 6·0.25 − 8.24621125)/2 = 96.62689438,
  //   height = 200 + 1.5 − 8.24621125 = 193.25378875.
  ProfileRecord trap = Parametric(PROFILE_TRAPEZ);
  trap.h = 200, trap.b_fo = 100, trap.b_fu = 200, trap.t_w = 8, trap.t_fo = 10;
  double g = 0, t = 0, o = 0, f = 0;
  Get_Trapez_Web_Geometry(&trap, 6, &g, &t, &o, &f);
  EXPECT_NEAR(g, 0.24497866, 1e-8);
  EXPECT_NEAR(t, 8.24621125, 1e-8);
  EXPECT_NEAR(o, 49.5, 1e-9);
  EXPECT_NEAR(f, 96.62689438, 1e-8);
  EXPECT_NEAR(Get_Stiffener_Plate_Thickness(&trap), 8.24621125, 1e-8);
  EXPECT_NEAR(Get_Stiffener_Height(&trap, 6), 193.25378875, 1e-8);
  double w[4] = {1, 1, 1, 1};
  Get_Stiffener_Web_Geometry(&trap, 6, &w[0], &w[1], &w[2], &w[3]);
  EXPECT_NEAR(w[3], 96.62689438, 1e-8);
  g = t = 5;
  Get_Trapez_Web_Geometry(nullptr, 6, &g, &t, nullptr, nullptr);
  EXPECT_EQ(g + t, 0.0);

  // A channel 200 × 75 with t_fo 11.5: web half (200 − 11.5)/2 = 94.25,
  // plate t_fo, height h − t_fo or, in the height mode, h.
  ProfileRecord u = Parametric(PROFILE_U);
  u.h = 200, u.b_fo = 75, u.t_w = 8.5, u.t_fo = 11.5;
  Get_Stiffener_Web_Geometry(&u, 6, &w[0], &w[1], &w[2], &w[3]);
  EXPECT_EQ(w[0] + w[1] + w[2], 0.0);
  EXPECT_EQ(w[3], 94.25);
  EXPECT_EQ(Get_Stiffener_Plate_Thickness(&u), 11.5);
  EXPECT_EQ(Get_Stiffener_Height(&u, 6), 188.5);
  ProfileRecord flat = Parametric(PROFILE_FLAT);
  flat.h = 100, flat.t_w = 12;
  EXPECT_EQ(Get_Stiffener_Plate_Thickness(&flat), 12.0);
  EXPECT_EQ(Get_Stiffener_Height(&flat, 6), 0.0);
  int mode = 1;
  Set_Stiffener_Height_Mode(&mode);
  EXPECT_EQ(Get_Stiffener_Height_Mode(), &mode);
  EXPECT_EQ(Get_Stiffener_Height(&u, 6), 200.0);
  EXPECT_EQ(Get_Stiffener_Height(&flat, 6), 12.0);
  Set_Stiffener_Height_Mode(nullptr);

  EXPECT_TRUE(Is_Trough_Stiffener_Type(&u));
  EXPECT_TRUE(Is_Trough_Stiffener_Type(&trap));
  EXPECT_FALSE(Is_Trough_Stiffener_Type(&flat));
  EXPECT_FALSE(Is_Trough_Stiffener_Type(nullptr));
  EXPECT_EQ(Get_Stiffener_Plate_Thickness(nullptr), 0.0);
}

}  // namespace profile_line_model_test
