// Values of one line: area integrals of the part up to a natural coordinate
// on straight and arched tapered lines, the six-point functions of a line
// record, unit shear flows and warping values at a coordinate, and the unit
// normal stresses of a point.
#include <cmath>

#include "dwqb_fixture.h"

using LineValues = ThinWalled;

struct PartValues {
  double a, sy, sz, syy, szz, syz;
};

static PartValues Part_Values(const DWQBLine* line, double xi) {
  PartValues p;
  Calc_DWQB_Line_Part_Values(line, xi, &p.a, &p.sy, &p.sz, &p.syy, &p.szz, &p.syz);
  return p;
}

static void Expect_Part(const PartValues& p, const PartValues& e, double tol) {
  EXPECT_NEAR(p.a, e.a, tol);
  EXPECT_NEAR(p.sy, e.sy, tol);
  EXPECT_NEAR(p.sz, e.sz, tol);
  EXPECT_NEAR(p.syy, e.syy, tol);
  EXPECT_NEAR(p.szz, e.szz, tol);
  EXPECT_NEAR(p.syz, e.syz, tol);
}

// (0,0)-(10,0), thickness t(y) = 1 + 0.2 y.  Up to xi 0 (y = 5):
// A = ∫0..5 t dy = 7.5, ∫y = 12.5 + 0.2·125/3 = 20.8333,
// ∫y² = 125/3 + 0.2·625/4 = 72.9167.  The whole line: 20, 50 + 0.2·1000/3
// = 116.667, 1000/3 + 0.2·2500 = 833.333.  Along z nothing but 0.
TEST_F(LineValues, PartsOfATaperedStraightLine) {
  DWQBLine* line = Add_Test_Line(0, 0, 10, 0, 1.0, 3.0);
  Expect_Part(Part_Values(line, 0.0), {7.5, 20.8333333, 0, 72.9166667, 0, 0}, 1e-6);
  Expect_Part(Part_Values(line, 1.0), {20, 116.666667, 0, 833.333333, 0, 0}, 1e-6);
  Expect_Part(Part_Values(line, -1.0), {0, 0, 0, 0, 0, 0}, 0.0);

  // Turned onto the diagonal from (1,1) to (7,9) (length 10, direction
  // (0.6, 0.8)): s the distance from the start, y = 1 + 0.6 s, z = 1 + 0.8 s,
  // A = 20, ∫s = 116.667, ∫s² = 833.333, so ∫y = 20 + 0.6·116.667 = 90,
  // ∫z = 20 + 0.8·116.667 = 113.333, ∫yz = 20 + 1.4·116.667 + 0.48·833.333
  // = 583.333, ∫y² = 20 + 1.2·116.667 + 0.36·833.333 = 460,
  // ∫z² = 20 + 1.6·116.667 + 0.64·833.333 = 740.
  Reset_DWQB();
  line = Add_Test_Line(1, 1, 7, 9, 1.0, 3.0);
  Expect_Part(Part_Values(line, 1.0), {20, 90, 113.333333, 460, 740, 583.333333}, 1e-6);
  PartValues only_first;
  Calc_DWQB_Line_Part_Values(line, 1.0, &only_first.a, &only_first.sy, &only_first.sz, nullptr,
                             nullptr, nullptr);
  EXPECT_NEAR(only_first.sz, 113.333333, 1e-6);
}

// The quarter circle of radius 10 about the origin from (10,0) to (0,10),
// thickness 1 to 3: t = 1 + 4θ/pi and ds = 10 dθ over θ in [0, pi/2].
// A = 10(pi/2 + pi/2) = 31.4159;
// ∫y = 100(1 + (4/pi)(pi/2 - 1)) = 100(3 - 4/pi) = 172.676;
// ∫z = 100(1 + 4/pi) = 227.324;
// ∫y² = 1000(pi/4 + (4/pi)(pi²/16 - 1/4)) = 1000(pi/2 - 1/pi) = 1252.486;
// ∫z² = 1000(pi/4 + (4/pi)(pi²/16 + 1/4)) = 1000(pi/2 + 1/pi) = 1889.106;
// ∫yz = 1000(1/2 + (4/pi)(1/2)(pi/4)) = 1000.
// Half way (xi 0, θ up to pi/4, t to 2): A = 10(pi/4 + pi/8) = 11.7810,
// ∫y = 100(sin(pi/4) + (4/pi)(pi/4 sin(pi/4) + cos(pi/4) - 1)) = 104.129.
TEST_F(LineValues, PartsOfATaperedArc) {
  double rise = -(10.0 - 10.0 * std::cos(M_PI / 4));
  DWQBLine* line = Add_Test_Line(10, 0, 0, 10, 1.0, 3.0, rise);
  const double pi = M_PI;
  Expect_Part(Part_Values(line, 1.0),
              {10 * pi, 100 * (3 - 4 / pi), 100 * (1 + 4 / pi), 1000 * (pi / 2 - 1 / pi),
               1000 * (pi / 2 + 1 / pi), 1000},
              1e-9);
  PartValues half = Part_Values(line, 0.0);
  EXPECT_NEAR(half.a, 10 * 3 * pi / 8, 1e-9);
  double r = std::sqrt(0.5);
  EXPECT_NEAR(half.sy, 100 * (r + 4 / pi * (pi / 4 * r + r - 1)), 1e-9);

  // The mirrored arc, run the other way round from (0,10) to (10,0) with the
  // thickness 3 to 1, is the same strip.
  Reset_DWQB();
  line = Add_Test_Line(0, 10, 10, 0, 3.0, 1.0, -rise);
  Expect_Part(Part_Values(line, 1.0),
              {10 * pi, 100 * (3 - 4 / pi), 100 * (1 + 4 / pi), 1000 * (pi / 2 - 1 / pi),
               1000 * (pi / 2 + 1 / pi), 1000},
              1e-9);

  // A sliver at the start: the series near 0 give the start point's values.
  Reset_DWQB();
  line = Add_Test_Line(10, 0, 0, 10, 1.0, 3.0, rise);
  double xi = -1.0 + 1e-7;
  PartValues p = Part_Values(line, xi);
  double length = 1e-7 / 2 * line->geometry.length;
  EXPECT_NEAR(p.a, length, 1e-12);
  EXPECT_NEAR(p.sy / p.a, 10.0, 1e-6);
  EXPECT_NEAR(p.syy / p.a, 100.0, 1e-5);
}

// A six-point function is the polynomial of degree 5 through its end values
// and the four deviations from the straight interpolation.
TEST_F(LineValues, TheSixPointFunctionPassesThroughItsPoints) {
  const double points[6] = {-1.0, -0.6, -0.2, 0.2, 0.6, 1.0};
  for (int k = 0; k < 4; ++k) {
    double d[4] = {0, 0, 0, 0};
    d[k] = 1.0;
    for (int i = 0; i < 6; ++i) {
      double expected = i == k + 1 ? 1.0 : 0.0;
      EXPECT_NEAR(Interpolate_DWQB_Line_Function(d, 0.0, 0.0, points[i]), expected, 1e-14)
          << k << " at " << points[i];
    }
  }
  const double none[4] = {0, 0, 0, 0};
  EXPECT_DOUBLE_EQ(Interpolate_DWQB_Line_Function(none, 2.0, 4.0, 0.5), 3.5);
  const double d[4] = {0.5, -0.25, 0.75, 1.0};
  EXPECT_NEAR(Interpolate_DWQB_Line_Function(d, 2.0, 4.0, 0.2), 3.2 + 0.75, 1e-14);
}

// A line (0,0)-(10,0), t 2, with a record filled by hand as a full analysis
// would: q1 constant 3, q2 rising from -1 to 1, q_T 0.5, open torsion
// constant 8 of a section whose torsion constant is 8 + 32 = 40.
static DWQBLine* Line_With_Record(double t) {
  DWQBLine* line = Add_Test_Line(0, 0, 10, 0, t, t);
  DWQBResultNode* root = Prepare_DWQB_Result_Buffer(1, 1);
  DWQBResultNode* record = Add_DWQB_Result_Line(Add_DWQB_Result_Part(), line);
  double* v = record->values;
  v[DWQB_L_S1] = v[DWQB_L_S1 + 1] = 3.0;
  v[DWQB_L_S2] = -1.0;
  v[DWQB_L_S2 + 1] = 1.0;
  v[DWQB_L_QT] = 0.5;
  record->sums[DWQB_S_IT_OPEN] = 8.0;
  root->sums[DWQB_S_IT_OPEN] = 8.0;
  root->sums[DWQB_S_IT_CELLS] = 32.0;
  return line;
}

// At xi 0.5: q1 3, q2 0.5, 1/t 0.5.  Turned by 30°: q1 cos + q2 sin =
// 2.598076 + 0.25 = 2.848076, -q1 sin + q2 cos = -1.5 + 0.433013 = -1.066987.
// The torsion factor: t/I_T = 2/40 per thickness, else 8/(40·10) = 0.02.
TEST_F(LineValues, ShearFlowsOfALineRecordTurnedIntoTheForceAxes) {
  DWQBLine* line = Line_With_Record(2.0);
  Reset_DWQB_Reference_Points();
  DWQB_Reference_Points.values->value[DWQB_V_ALPHA] = M_PI / 6;
  struct Case {
    int axis_kind;
    double angle;
    int per_thickness;
    double out[5];
  } cases[] = {
      {0, 0.0, 0, {3.0, 0.5, 0.5, 0.02, 0.5}},
      {0, 0.0, 1, {1.5, 0.25, 0.25, 0.05, 0.5}},
      {0, M_PI / 6, 0, {2.848076, -1.066987, 0.5, 0.02, 0.5}},
      {1, 0.0, 0, {2.848076, -1.066987, 0.5, 0.02, 0.5}},  // the principal axes
      {1, -M_PI / 6, 0, {3.0, 0.5, 0.5, 0.02, 0.5}},
  };
  for (const Case& c : cases) {
    double out[5];
    EXPECT_EQ(Get_DWQB_Line_Shear_Values(line, c.axis_kind, out, 0.5, c.angle, c.per_thickness), 1);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(out[i], c.out[i], 1e-6) << c.axis_kind << c.angle << i;
  }
}

TEST_F(LineValues, ALineWithoutARecordIsRefusedWithZeroedValues) {
  DWQBLine* line = Add_Test_Line(0, 0, 10, 0, 2.0, 2.0);
  double out[5] = {9, 9, 9, 9, 9};
  EXPECT_EQ(Get_DWQB_Line_Shear_Values(line, 0, out, 0.0, 0.0, 1), 0);
  for (double x : out) EXPECT_EQ(x, 0.0);
  out[0] = 9;
  EXPECT_EQ(Get_DWQB_Line_Warping_Values(line, 0, out, 0.0, 0.0, 0.0, 1), 0);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(Get_DWQB_Line_Shear_Values(nullptr, 0, out, 0.0, 0.0, 1), 0);
  EXPECT_EQ(Get_DWQB_Line_Shear_Values(line, 0, nullptr, 0.0, 0.0, 1), 0);
}

// Warping ordinates about the origin, ω = ∫(y dz - z dy) from the start:
// on (0,10)-(10,10) the line runs at z = 10 in +y, so ω = -10 y, -50 at
// xi 0; on the quarter circle about the origin from (10,0) to (0,10),
// ω = R² θ = 100 pi/4 = 78.5398 half way and 157.080 at the end.
TEST_F(LineValues, WarpingOrdinatesAboutTheOrigin) {
  DWQBLine* straight = Add_Test_Line(0, 10, 10, 10, 1.0, 1.0);
  EXPECT_NEAR(Get_DWQB_Line_Warping_Ordinate(straight, 0.0), -50.0, 1e-12);
  double rise = -(10.0 - 10.0 * std::cos(M_PI / 4));
  DWQBLine* arc = Add_Test_Line(10, 0, 0, 10, 1.0, 1.0, rise, 3);
  EXPECT_NEAR(Get_DWQB_Line_Warping_Ordinate(arc, 0.0), 25 * M_PI, 1e-9);
  EXPECT_NEAR(Get_DWQB_Line_Warping_Ordinate(arc, 1.0), 50 * M_PI, 1e-9);
  EXPECT_NEAR(Get_DWQB_Line_Warping_Ordinate(arc, -1.0), 0.0, 1e-9);
  EXPECT_EQ(Get_DWQB_Line_Warping_Ordinate(nullptr, 0.0), 0.0);
}

// With a record the start ordinate is added and a circulating flow q_T
// takes q_T ∫ds/t: on (0,0)-(10,0) of thickness 1 to 3, ∫0..5 dy/(1 + 0.2 y)
// = 5 ln 2 = 3.465736 up to xi 0; the 5-point rule reaches it within 1e-5.
TEST_F(LineValues, TheCirculatingFlowReducesTheOrdinateAlongTheLine) {
  DWQBLine* line = Line_With_Record(1.0);
  line->record->values[DWQB_L_OMEGA_A] = 4.0;
  EXPECT_DOUBLE_EQ(Get_DWQB_Line_Warping_Ordinate(line, 0.0), 4.0);  // on the y axis
  Reset_DWQB();
  line = Add_Test_Line(0, 0, 10, 0, 1.0, 3.0);
  Prepare_DWQB_Result_Buffer(1, 1);
  DWQBResultNode* record = Add_DWQB_Result_Line(Add_DWQB_Result_Part(), line);
  record->values[DWQB_L_OMEGA_A] = 4.0;
  record->values[DWQB_L_QT_RAW] = 2.0;
  EXPECT_NEAR(Get_DWQB_Line_Warping_Ordinate(line, 0.0), 4.0 - 2.0 * 5 * std::log(2.0), 1e-5);
  EXPECT_NEAR(Get_DWQB_Line_Warping_Ordinate(line, -1.0), 4.0, 1e-12);
}

// The line (0,10)-(10,10), t 2, ω = -10 y about the origin.  Mode 0 with
// the pole (1, 2) relative to the centroid (3, 0), that is (4, 2), and the
// record's reference point (0, 0): ω + (0 - 10)·4 + (5 - 0)·2 = -50 - 30 =
// -80 at xi 0.  Mode 1 about the shear centre (5, -1) with I_ω 200:
// (-50 + (-10)·5 + 5·(-1))/200 = -0.525, and the sectorial moment S_ω 6 per
// thickness 2 gives 3.
TEST_F(LineValues, WarpingValuesAboutAPoleAndPerUnitBimoment) {
  DWQBLine* line = Add_Test_Line(0, 10, 10, 10, 2.0, 2.0);
  Prepare_DWQB_Result_Buffer(1, 1);
  DWQBResultNode* record = Add_DWQB_Result_Line(Add_DWQB_Result_Part(), line);
  record->values[DWQB_L_S_OMEGA] = record->values[DWQB_L_S_OMEGA + 1] = 6.0;
  Reset_DWQB_Reference_Points();
  DWQB_Reference_Points.values->value[DWQB_V_YS] = 3.0;
  DWQB_Reference_Points.warping->ym = 5.0;
  DWQB_Reference_Points.warping->zm = -1.0;
  DWQB_Reference_Points.warping->iw = 200.0;
  double out[5];
  EXPECT_EQ(Get_DWQB_Line_Warping_Values(line, 1, out, 0.0, 1.0, 2.0, 0), 1);
  EXPECT_NEAR(out[0], -80.0, 1e-12);
  EXPECT_EQ(out[1], 4.0);
  EXPECT_EQ(out[2], 2.0);
  EXPECT_EQ(out[3], 6.0);
  EXPECT_EQ(out[4], 0.5);
  EXPECT_EQ(Get_DWQB_Line_Warping_Values(line, 0, out, 0.0, 0.0, 0.0, 1), 1);
  EXPECT_NEAR(out[0], -0.525, 1e-12);
  EXPECT_EQ(out[1], 5.0);
  EXPECT_EQ(out[2], -1.0);
  EXPECT_EQ(out[3], 3.0);

  DWQB_Reference_Points.warping->iw = 0.0;  // warping-free: no bimoment stress
  EXPECT_EQ(Get_DWQB_Line_Warping_Values(line, 0, out, 0.0, 0.0, 0.0, 1), 1);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[3], 3.0);
}

TEST_F(LineValues, PointsConvertFromTheCentroidAndTheShearCentre) {
  double y, z;
  EXPECT_EQ(Convert_DWQB_Point(1, 1.0, 2.0, &y, &z), 1);  // no values yet: unchanged
  EXPECT_EQ(y, 1.0);
  Reset_DWQB_Reference_Points();
  DWQB_Reference_Points.values->value[DWQB_V_YS] = 3.0;
  DWQB_Reference_Points.values->value[DWQB_V_ZS] = -2.0;
  DWQB_Reference_Points.warping->ym = 0.5;
  DWQB_Reference_Points.warping->zm = 0.25;
  struct Case {
    int system, result;
    double y, z;
  } cases[] = {{0, 1, 1.0, 2.0}, {1, 1, 4.0, 0.0}, {2, 1, 1.5, 2.25}, {3, 0, 1.0, 2.0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Convert_DWQB_Point(c.system, 1.0, 2.0, &y, &z), c.result);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(z, c.z);
  }
}

// Centroid (2, 1), alpha 30°, A 20, I1 40, I2 10.  The point (2 + √3, 2)
// lies at xi = √3 cos 30° + sin 30° = 2, eta = -√3 sin 30° + cos 30° = 0:
// 1/A 0.05, eta/I1 0, -xi/I2 -0.2.
TEST_F(LineValues, UnitNormalStressesInPrincipalAxes) {
  double out[3] = {9, 9, 9};
  Calc_DWQB_Unit_Normal_Stresses(out, 1.0, 1.0);  // no section values: zeros
  EXPECT_EQ(out[0], 0.0);
  Reset_DWQB_Reference_Points();
  double* v = DWQB_Reference_Points.values->value;
  v[DWQB_V_A] = 20;
  v[DWQB_V_YS] = 2;
  v[DWQB_V_ZS] = 1;
  v[DWQB_V_ALPHA] = M_PI / 6;
  v[DWQB_V_I_ETA] = 40;
  v[DWQB_V_I_ZETA] = 10;
  Calc_DWQB_Unit_Normal_Stresses(out, 2 + std::sqrt(3.0), 2.0);
  EXPECT_NEAR(out[0], 0.05, 1e-15);
  EXPECT_NEAR(out[1], 0.0, 1e-15);
  EXPECT_NEAR(out[2], -0.2, 1e-15);
  v[DWQB_V_I_ZETA] = 0.0;  // no stiffness: no stress instead of a division by 0
  Calc_DWQB_Unit_Normal_Stresses(out, 2 + std::sqrt(3.0), 2.0);
  EXPECT_EQ(out[2], 0.0);
}
