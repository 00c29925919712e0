// Outline model of catalogue sections: nodes and lines by shape letter,
// tapered flanges, radii, arcs of hollow sections, and the oval arc junction.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "zarnextr/profildb.h"
#include "zarnextr/profoutline.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace section_outline_test {

// A record of shape letter and code with values {index, value}.
static SectionDatabaseRecord Record(char shape, int code,
                                    std::vector<std::pair<int, float>> values) {
  SectionDatabaseRecord r = {};
  r.shape = shape;
  r.code = code;
  for (const auto& [k, v] : values) r.values[k] = v;
  return r;
}

struct OutlineFree {
  void operator()(SectionOutline* o) const { Free_Section_Outline(o); }
};
using OutlinePtr = std::unique_ptr<SectionOutline, OutlineFree>;

static OutlinePtr Build(const SectionDatabaseRecord& r) {
  return OutlinePtr(Build_Database_Section_Outline(&r));
}

static void Expect_Node(const SectionOutline* o, int i, double y, double z, int use) {
  SCOPED_TRACE(i);
  EXPECT_NEAR(o->nodes[i].y, y, 1e-5);
  EXPECT_NEAR(o->nodes[i].z, z, 1e-5);
  EXPECT_EQ(o->nodes[i].use, use);
}

// start, end, t_a, t_e, angle_a, angle_e, r1a, r1e, r2a, r2e, rise
static void Expect_Line(const SectionOutline* o, int i, int start, int end, std::vector<double> v) {
  SCOPED_TRACE(i);
  const SectionOutlineLine& l = o->lines[i];
  EXPECT_EQ(l.start, start);
  EXPECT_EQ(l.end, end);
  const double got[9] = {l.t_a, l.t_e, l.angle_a, l.angle_e, l.r1a, l.r1e, l.r2a, l.r2e, l.rise};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(got[k], v[k], 1e-5) << k;
  EXPECT_EQ(l.point_count, 0);
  EXPECT_EQ(l.py, nullptr);
}

TEST(SectionOutline, TaperedIFlangesMoveTipsOutwardAndJunctionsInward) {
  // IPN 200: h 20, b 9, t_w 0.75, t_f 1.13 cm, slope 14 %, r 0.9, r2 0.54.
  // β = atan(0.14)/2 = 3.98481°, tan β = 0.069661; L = b/2 = 4.5, q = 1/2:
  // z_tip = 0.565 - 2.25 tan β = 0.408264, z_j = 0.565 + 2.25 tan β = 0.721736,
  // t_1 = 2 z_tip / cos β = 0.818507, t_2 = 2 z_j / cos β = 1.446969.
  const OutlinePtr o = Build(
      Record('D', 0, {{0, 20}, {1, 9}, {2, 0.75f}, {3, 1.13f}, {37, 14}, {26, 0.9f}, {27, 0.54f}}));
  ASSERT_TRUE(o);
  ASSERT_EQ(o->node_count, 6);
  ASSERT_EQ(o->line_count, 5);
  const double zt = 0.408264, zj = 0.721736, t1 = 0.818507, t2 = 1.446969, beta = 3.984805;
  Expect_Node(o.get(), 0, 9, zt, 1);
  Expect_Node(o.get(), 1, 4.5, zj, 3);
  Expect_Node(o.get(), 2, 0, zt, 1);
  Expect_Node(o.get(), 3, 9, 20 - zt, 1);
  Expect_Node(o.get(), 4, 4.5, 20 - zj, 3);
  Expect_Node(o.get(), 5, 0, 20 - zt, 1);
  Expect_Line(o.get(), 0, 0, 1, {t1, t2, beta, 0, 0, 0, 0.54, 0.9, 0});
  Expect_Line(o.get(), 1, 2, 1, {t1, t2, -beta, 0, 0.54, 0.9, 0, 0, 0});
  Expect_Line(o.get(), 2, 1, 4, {0.75, 0.75, 0, 0, 0.9, 0.9, 0.9, 0.9, 0});
  Expect_Line(o.get(), 3, 3, 4, {t1, t2, -beta, 0, 0.54, 0.9, 0, 0, 0});
  Expect_Line(o.get(), 4, 5, 4, {t1, t2, beta, 0, 0, 0, 0.54, 0.9, 0});
}

TEST(SectionOutline, ParallelFlangesLieAtHalfTheirThicknessWithSquareEnds) {
  const OutlinePtr o =
      Build(Record('D', 1, {{0, 14}, {1, 7.3f}, {2, 0.47f}, {3, 0.69f}, {26, 0.7f}}));
  ASSERT_TRUE(o);
  Expect_Node(o.get(), 0, 7.3, 0.345, 1);
  Expect_Node(o.get(), 4, 3.65, 14 - 0.345, 3);
  Expect_Line(o.get(), 0, 0, 1, {0.69, 0.69, 0, 0, 0, 0, 0, 0.7, 0});
}

TEST(SectionOutline, ChannelFlangeThicknessIsMeasuredByItsCode) {
  // h 30 or 32, b 10, t_w 1, t_f 1.6 cm, slope 8 %: L = b - t_w/2 = 9.5,
  // tan β = tan(atan(0.08)/2) = 0.039936.  Measured at d = b/2 = 5 from the
  // tip: z_tip = 0.8 - 5 tan β = 0.600319, z_j = 0.8 + 4.5 tan β = 0.979713;
  // at d = L/2 = 4.75: z_tip = 0.610303, z_j = 0.989697.
  const struct {
    int code;
    float h;
    double z_tip, z_j;
  } cases[] = {{15, 30, 0.600319, 0.979713},
               {15, 32, 0.610303, 0.989697},
               {54, 32, 0.610303, 0.989697},
               {16, 30, 0.610303, 0.989697},
               {0, 32, 0.600319, 0.979713}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const OutlinePtr o =
        Build(Record('U', c.code, {{0, c.h}, {1, 10}, {2, 1}, {3, 1.6f}, {37, 8}}));
    ASSERT_TRUE(o);
    ASSERT_EQ(o->line_count, 3);
    Expect_Node(o.get(), 0, 0, c.z_tip, 1);
    Expect_Node(o.get(), 1, 9.5, c.z_j, 2);
    Expect_Node(o.get(), 3, 0, c.h - c.z_tip, 1);
  }
}

TEST(SectionOutline, TStemsTaperAndAnglesGetSecondSideRadiiOnlyWithCode60) {
  // T 100: b = h = 10, t 1.1, slope and taper 2 %: z_j = 0.55 + 2.5 tan(atan(0.02)/2)
  // = 0.574998, Δ = (10 - z_j)·0.02 = 0.188500.
  const OutlinePtr t = Build(Record('T', 30,
                                    {{0, 10},
                                     {1, 10},
                                     {2, 1.1f},
                                     {3, 1.1f},
                                     {37, 2},
                                     {38, 2},
                                     {26, 1.1f},
                                     {27, 0.55f},
                                     {28, 0.3f}}));
  ASSERT_TRUE(t);
  ASSERT_EQ(t->node_count, 4);
  Expect_Node(t.get(), 3, 5, 10, 1);
  Expect_Line(t.get(), 2, 1, 3, {1.2885, 0.9115, 0, 0, 1.1, 0.3, 1.1, 0.3, 0});

  // Angle 10 × 15, t 1: negative radii count as 0.
  const OutlinePtr plain =
      Build(Record('L', 0, {{0, 10}, {1, 15}, {2, 1}, {26, 1.2f}, {27, -0.6f}, {28, 0.4f}}));
  ASSERT_TRUE(plain);
  Expect_Node(plain.get(), 0, 14.5, 0, 1);
  Expect_Node(plain.get(), 1, 14.5, 9.5, 2);
  Expect_Node(plain.get(), 2, 0, 9.5, 1);
  Expect_Line(plain.get(), 0, 0, 1, {1, 1, 0, 0, 0, 1.2, 0, 0, 0});
  Expect_Line(plain.get(), 1, 1, 2, {1, 1, 0, 0, 1.2, 0, 0, 0, 0});
  const OutlinePtr rounded =
      Build(Record('L', 60, {{0, 10}, {1, 15}, {2, 1}, {26, 1.2f}, {27, 0.6f}, {28, 0.4f}}));
  ASSERT_TRUE(rounded);
  Expect_Line(rounded.get(), 0, 0, 1, {1, 1, 0, 0, 0.6, 1.2, 0.6, 0.4, 0});
  Expect_Line(rounded.get(), 1, 1, 2, {1, 1, 0, 0, 1.2, 0.6, 0.4, 0.6, 0});
}

TEST(SectionOutline, HollowSectionsFlatsAndZSections) {
  // Circular: D 8.89, t 0.5: two half circles of rise -(D - t)/2 = -4.195.
  const OutlinePtr k = Build(Record('K', 40, {{0, 8.89f}, {1, 8.89f}, {2, 0.5f}}));
  ASSERT_TRUE(k);
  Expect_Node(k.get(), 0, 8.64, 4.445, 2);
  Expect_Node(k.get(), 1, 0.25, 4.445, 2);
  Expect_Line(k.get(), 0, 0, 1, {0.5, 0.5, 0, 0, 0, 0, 0, 0, -4.195});
  Expect_Line(k.get(), 1, 1, 0, {0.5, 0.5, 0, 0, 0, 0, 0, 0, -4.195});

  // Rectangular 14 × 8, t 0.8, outer radius 1.2, inner 0.8.
  const OutlinePtr r = Build(Record('R', 42, {{0, 14}, {1, 8}, {2, 0.8f}, {26, 1.2f}, {27, 0.8f}}));
  ASSERT_TRUE(r);
  Expect_Node(r.get(), 0, 7.6, 0.4, 2);
  Expect_Node(r.get(), 3, 0.4, 13.6, 2);
  Expect_Line(r.get(), 0, 1, 0, {0.8, 0.8, 0, 0, 0.8, 0.8, 1.2, 1.2, 0});
  Expect_Line(r.get(), 3, 3, 2, {0.8, 0.8, 0, 0, 1.2, 1.2, 0.8, 0.8, 0});

  const OutlinePtr f = Build(Record('F', 50, {{0, 1}, {1, 10}}));
  ASSERT_TRUE(f);
  Expect_Line(f.get(), 0, 0, 1, {1, 1, 0, 0, 0, 0, 0, 0, 0});
  Expect_Node(f.get(), 1, 10, 0.5, 1);

  // A Z record read with its corrected width 20.
  const OutlinePtr z =
      Build(Record('Z', 0, {{0, 20}, {1, 20}, {2, 1}, {3, 1.2f}, {26, 0.8f}, {27, 0.4f}}));
  ASSERT_TRUE(z);
  Expect_Node(z.get(), 0, 20, 0.6, 1);
  Expect_Node(z.get(), 2, 10, 19.4, 2);
  Expect_Line(z.get(), 1, 1, 2, {1, 1, 0, 0, 0, 0.8, 0.8, 0, 0});
}

TEST(SectionOutline, RoundBarsAndUnknownLettersHaveNoOutline) {
  for (char shape : {'O', 'X', '\0'}) {
    const SectionDatabaseRecord r = Record(shape, 0, {{0, 2}, {1, 2}});
    EXPECT_EQ(Build_Database_Section_Outline(&r), nullptr) << shape;
  }
  EXPECT_EQ(Build_Database_Section_Outline(nullptr), nullptr);
  EXPECT_EQ(Free_Section_Outline(nullptr), 0);
}

TEST(SectionOutline, OvalHollowSectionsJoinFourArcsAtTheTangentPoint) {
  // A = 7.25 (z), B = 3.5 (y).  The arc through (B, 0) has its centre at
  // (B - R1, 0), the one through (0, A) at (0, A - R2); at the junction both
  // centres and the point lie on one line.
  double c, o, Bc, Ao;
  Solve_Oval_Arc_Junction(7.25, 3.5, &c, &o, &Bc, &Ao);
  EXPECT_NEAR(c, 1.78794, 5e-6);
  EXPECT_NEAR(o, 6.23265, 5e-6);
  EXPECT_NEAR(Bc, 3.5 - c, 1e-12);
  EXPECT_NEAR(Ao, 7.25 - o, 1e-12);
  EXPECT_NEAR(c * c / (3.5 * 3.5) + o * o / (7.25 * 7.25), 1.0, 1e-12);
  const double R1 = (Bc * Bc + o * o) / (2 * Bc), R2 = (c * c + Ao * Ao) / (2 * Ao);
  const double cross = (c - (3.5 - R1)) * (7.25 - R2 - o) - o * (0 - c);
  EXPECT_NEAR(cross, 0.0, 1e-9);

  // A circle: every point of it joins two arcs of its own radius; the search
  // ends on the circle.
  Solve_Oval_Arc_Junction(5, 5, &c, &o, nullptr, nullptr);
  EXPECT_NEAR(c * c + o * o, 25.0, 1e-9);
  EXPECT_GE(c, 0.0);
  EXPECT_LE(c, 5.0);
  // Degenerate semi-axes give zeros instead of a division by zero.
  Solve_Oval_Arc_Junction(7.25, 0, &c, &o, &Bc, &Ao);
  EXPECT_EQ(c, 0.0);
  EXPECT_EQ(o, 0.0);

  const OutlinePtr e = Build(Record('E', 0, {{0, 15}, {1, 7.5f}, {3, 0.5f}}));
  ASSERT_TRUE(e);
  Expect_Node(e.get(), 0, 3.75 + 1.78794, 7.5 + 6.23265, 2);
  Expect_Node(e.get(), 2, 3.75 - 1.78794, 7.5 - 6.23265, 2);
  Expect_Line(e.get(), 0, 0, 1, {0.5, 0.5, 0, 0, 0, 0, 0, 0, -(7.25 - 6.23265)});
  Expect_Line(e.get(), 1, 1, 2, {0.5, 0.5, 0, 0, 0, 0, 0, 0, -(3.5 - 1.78794)});
}

TEST(SectionOutline, SettersRefuseIndexesOutsideTheOutline) {
  const OutlinePtr o(New_Section_Outline(3, 2));
  ASSERT_TRUE(o);
  EXPECT_EQ(Set_Section_Outline_Node(o.get(), 3, 1, 1), 0);
  EXPECT_EQ(Set_Section_Outline_Node(o.get(), -1, 1, 1), 0);
  EXPECT_EQ(Set_Section_Outline_Node(o.get(), 2, 1, 1), 1);
  EXPECT_EQ(Set_Section_Outline_Line(o.get(), 0, 0, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Set_Section_Outline_Line(o.get(), 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Set_Section_Outline_Line(o.get(), 0, -1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(o->nodes[0].use + o->nodes[1].use + o->nodes[2].use, 0);
  EXPECT_EQ(o->lines[0].t_a, 0.0);
  EXPECT_EQ(Set_Section_Outline_Line(o.get(), 1, 0, 2, 0.5, 1, 2, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_EQ(o->nodes[0].use, 1);
  EXPECT_EQ(o->nodes[2].use, 1);
  EXPECT_EQ(o->lines[1].rise, 0.5);
  EXPECT_EQ(Set_Section_Outline_Node(nullptr, 0, 1, 1), 0);
}

}  // namespace section_outline_test
