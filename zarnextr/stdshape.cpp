// Standard-shape section values (closed formulas for rectangles, circles and
// the parametric plate shapes).
#include "zarnextr/stdshape.h"

#include <algorithm>
#include <cmath>
#include <cstring>

static const double Pi = 3.14159265358979323846;

// a/b, 0 for a zero divisor.
static double Ratio(double a, double b) { return b != 0 ? a / b : 0; }

// St. Venant torsion of a solid rectangle by its series: t is the thinner side and s the longer,
// so the argument order does not matter. Example: a unit square gives x = nπ/2, sum1 ≈ 0.9172 +
// 0.0041 + … ≈ 0.9214 and I_T ≈ (1 − 0.6274·0.9214)/3 ≈ 0.1406.
double Calc_Rectangle_Torsion(double side1, double side2, double* I_T) {
  double it = 0, wt = 0;
  if (side1 > 0 && side2 > 0) {
    const double t = std::min(side1, side2), s = std::max(side1, side2);
    double sum1 = 0, sum2 = 0;
    // Only odd n enter. The loop stops at n = 29 or as soon as both terms drop under 1e-5, which
    // comes early for thin strips because cosh(x) grows fast.
    for (int n = 1; n <= 29; n += 2) {
      const double x = n * Pi * s / (2 * t);
      const double term1 = std::tanh(x) / std::pow(n, 5);
      const double term2 = 1 / (n * n * std::cosh(x));
      sum1 += term1;
      sum2 += term2;
      if (term1 < 1e-5 && term2 < 1e-5) break;
    }
    it = (1 - 192 / std::pow(Pi, 5) * (t / s) * sum1) * t * t * t * s / 3;
    // W_T is I_T/t divided by the factor from the cosh series, which is always below 1, so W_T
    // exceeds I_T/t.
    wt = (it / t) / (1 - 8 / (Pi * Pi) * sum2);
  }
  if (I_T) *I_T = it;
  return wt;
}

// Fibres, moduli and the centroid height of a section symmetric about the
// z axis, its z measured from the z-min edge.
static void Set_Fibres(double v[SSV_COUNT], double width, double height, double z_c) {
  v[SSV_YS] = 0;
  v[SSV_ZS] = z_c;
  v[SSV_YMIN] = -width / 2;
  v[SSV_YMAX] = width / 2;
  v[SSV_ZMIN] = 0;
  v[SSV_ZMAX] = height;
  // The z moduli are derived from v[SSV_IZ], so every caller must store I_z before calling this.
  v[SSV_WZ_YMAX] = Ratio(v[SSV_IZ], width / 2);
  v[SSV_WZ_YMIN] = -v[SSV_WZ_YMAX];
}

// a is the width along y and t the height along z.
static void Rectangle_Values(double a, double t, double v[SSV_COUNT]) {
  v[SSV_A] = a * t;
  v[SSV_IY] = a * t * t * t / 12;
  v[SSV_IZ] = a * a * a * t / 12;
  v[SSV_WT] = Calc_Rectangle_Torsion(a, t, &v[SSV_IT]);
  // Both shear areas take 2/3 of the area, the value for a solid rectangle.
  v[SSV_AVZ] = v[SSV_AVY] = 2 * v[SSV_A] / 3;
  Set_Fibres(v, a, t, t / 2);
  v[SSV_WY_ZMAX] = Ratio(v[SSV_IY], t / 2);
  v[SSV_WY_ZMIN] = -v[SSV_WY_ZMAX];
}

// D is the outer diameter and d the inner one; d = 0 gives a solid bar.
static void Circle_Values(double D, double d, double v[SSV_COUNT]) {
  const double r = D / 2;
  const double I = (std::pow(r, 4) - std::pow(d / 2, 4)) * Pi / 4;
  v[SSV_A] = (r * r - d * d / 4) * Pi;
  v[SSV_IY] = v[SSV_IZ] = I;
  // For a circular section the torsion constant is the polar moment 2I, and W_T is that over the
  // outer radius.
  v[SSV_IT] = 2 * I;
  v[SSV_WT] = Ratio(2 * I, r);
  // A positive bore selects the tube shear area A/2; a solid bar gets 0.75 A.
  v[SSV_AVZ] = v[SSV_AVY] = d > 0 ? v[SSV_A] / 2 : 0.75 * v[SSV_A];
  Set_Fibres(v, D, D, r);
  v[SSV_WY_ZMAX] = Ratio(I, r);
  v[SSV_WY_ZMIN] = -v[SSV_WY_ZMAX];
}

// Rectangles stacked from the z-min edge: each {width, height}.
static void Stack_Values(int count, const double (*rects)[2], double v[SSV_COUNT], double* z_c) {
  // z is the bottom edge of the current rectangle, so each centroid sits at z + h/2. Example:
  // {2,1} under {1,2} gives A = 4, S = 1 + 4 = 5 and z_c = 1.25.
  double A = 0, S = 0, z = 0;
  for (int i = 0; i < count; ++i) {
    const double a = rects[i][0] * rects[i][1];
    A += a;
    S += a * (z + rects[i][1] / 2);
    z += rects[i][1];
  }
  *z_c = Ratio(S, A);
  double Iy = 0, Iz = 0;
  z = 0;
  for (int i = 0; i < count; ++i) {
    const double w = rects[i][0], h = rects[i][1], dz = z + h / 2 - *z_c;
    Iy += w * h * (h * h / 12 + dz * dz);
    // I_z has no parallel-axis term because every rectangle is centred on the z axis.
    Iz += h * w * w * w / 12;
    z += h;
  }
  v[SSV_A] = A;
  v[SSV_IY] = Iy;
  v[SSV_IZ] = Iz;
  // Only A, I_y, I_z and A_vy are set here; callers add torsion, fibres, moduli and A_vz.
  v[SSV_AVY] = 2 * A / 3;
}

// A rectangle a wide and u high under one w wide and t high.
static void Two_Rectangle_Values(const float* d, double v[SSV_COUNT]) {
  // The order of d is a, t, w, u; the bottom rectangle is a × u and the top one is w × t.
  const double a = d[0], t = d[1], w = d[2], u = d[3];
  const double rects[2][2] = {{a, u}, {w, t}};
  double z_c;
  Stack_Values(2, rects, v, &z_c);
  // Torsion is taken from a single a × (u + t) rectangle over the full height.
  v[SSV_WT] = Calc_Rectangle_Torsion(u + t, a, &v[SSV_IT]);
  // R is the distance from the centroid to the top edge, and z_c is the distance to the bottom
  // edge.
  const double R = u + t - z_c;
  Set_Fibres(v, std::max(a, w), u + t, z_c);
  v[SSV_WY_ZMAX] = Ratio(v[SSV_IY], R);
  v[SSV_WY_ZMIN] = -Ratio(v[SSV_IY], z_c);
  v[SSV_AVZ] = Ratio(2 * v[SSV_IY], R * R);
}

// Rectangles v × t, w × u and P × a stacked from the z-min edge.
static void Three_Rectangle_Values(const float* d, double v[SSV_COUNT]) {
  // The order of d is a, P, u, w, t, vb, bottom to top vb × t, w × u and P × a, and D is the total
  // height.
  const double a = d[0], P = d[1], u = d[2], w = d[3], t = d[4], vb = d[5];
  const double D = t + u + a;
  const double rects[3][2] = {{vb, t}, {w, u}, {P, a}};
  double z_c;
  Stack_Values(3, rects, v, &z_c);
  // Torsion is taken from one w × D rectangle, the middle width over the full height.
  v[SSV_WT] = Calc_Rectangle_Torsion(w, D, &v[SSV_IT]);
  Set_Fibres(v, std::max({P, w, vb}), D, z_c);
  v[SSV_WY_ZMAX] = Ratio(v[SSV_IY], z_c);
  v[SSV_WY_ZMIN] = Ratio(v[SSV_IY], z_c - D);
  const double R = Ratio((a + 2 * u) * a * P + w * u * u - vb * t * t, 2 * v[SSV_A]);
  v[SSV_AVZ] = Ratio(2 * v[SSV_IY], (2 * R + t) * Ratio(vb * t, w) + R * R);
}

// Values in m units: 0 A, 1 I_y, 2 I_z, 3 I_T, 4 width, 5 height, 9 and 10
// the moduli about y at the z-max and z-min fibres, 11 and 12 about z at the
// y-max and y-min fibres; a zero modulus puts its fibre at the middle.
static void Given_Values(const float* d, double v[SSV_COUNT]) {
  // The inputs are in m and are scaled to cm: the area by 1e4, the second moments by 1e8, and
  // widths and heights by 100.
  v[SSV_A] = d[0] * 1e4;
  v[SSV_IY] = d[1] * 1e8;
  v[SSV_IZ] = d[2] * 1e8;
  v[SSV_IT] = d[3] * 1e8;
  const double width = d[4] * 100.0, height = d[5] * 100.0;
  // Gives the fibre distance in cm as I/(W·1e6), with W in m³. Example: I_y = 1e-4 m⁴ becomes 1e4
  // cm⁴; with W = 1e-3 m³ the distance is 10 cm and the modulus is 1000 cm³. When W is zero the
  // distance is the given half dimension.
  auto fibre = [](double I, float W, double half) {
    return W != 0 ? std::fabs(I * 1e-6 / W) : half;
  };
  v[SSV_WY_ZMAX] = Ratio(v[SSV_IY], fibre(v[SSV_IY], d[9], height / 2));
  v[SSV_WY_ZMIN] = -Ratio(v[SSV_IY], fibre(v[SSV_IY], d[10], height / 2));
  v[SSV_WZ_YMAX] = Ratio(v[SSV_IZ], fibre(v[SSV_IZ], d[11], width / 2));
  v[SSV_WZ_YMIN] = -Ratio(v[SSV_IZ], fibre(v[SSV_IZ], d[12], width / 2));
  // Given values carry no torsion modulus; SSV_YS and SSV_ZMIN stay 0 from the zeroed buffer.
  v[SSV_WT] = 0;
  v[SSV_AVZ] = v[SSV_AVY] = 2 * v[SSV_A] / 3;
  v[SSV_ZS] = height / 2;
  v[SSV_YMIN] = -width / 2;
  v[SSV_YMAX] = width / 2;
  v[SSV_ZMAX] = height;
}

int Calc_Simple_Shape_Section_Values(int kind, const float* dimensions, double* out, int n) {
  if (!out || n < 1) return 0;
  // n is clamped to 17, so a larger request copies only the computed outputs.
  n = std::min(n, static_cast<int>(SSV_COUNT));
  // The buffer is zeroed, so null dimensions, and outputs a kind does not set, come back as 0.
  double v[SSV_COUNT] = {};
  if (dimensions) {
    switch (kind) {
      case SIMPLE_SHAPE_RECTANGLE:
        Rectangle_Values(dimensions[0], dimensions[1], v);
        break;
      case SIMPLE_SHAPE_TWO_RECTANGLES:
        Two_Rectangle_Values(dimensions, v);
        break;
      case SIMPLE_SHAPE_THREE_RECTANGLES:
        Three_Rectangle_Values(dimensions, v);
        break;
      case SIMPLE_SHAPE_CIRCLE:
        Circle_Values(dimensions[0], dimensions[1], v);
        break;
      case SIMPLE_SHAPE_GIVEN_VALUES:
        Given_Values(dimensions, v);
        break;
      default:
        // Unknown kinds copy dims[0]·1e4 to output 0, dims[3]·1e6 to output 2 and dims[2]·1e6 to
        // output 3, and leave the rest at 0.
        v[0] = dimensions[0] * 1e4;
        v[2] = dimensions[3] * 1e6;
        v[3] = dimensions[2] * 1e6;
        break;
    }
  }
  std::memcpy(out, v, n * sizeof(double));
  return 0;
}

// A rectangular plate: width in y, depth in z, centred at (y, z).
struct Plate {
  double w, d, y, z;
};
struct Point {
  double y, z;
};

// Area, centroid, principal values and extreme-fibre moduli of plates; the
// principal axes are turned only when product is set.
static void Plate_Section_Values(int count, const Plate* plates, int corners, const Point* points,
                                 bool product, ShapeDescriptorValues* out) {
  // First pass: area and first moments, giving the centroid (ys, zs).
  double A = 0, Sy = 0, Sz = 0;
  for (int i = 0; i < count; ++i) {
    const double a = plates[i].w * plates[i].d;
    A += a;
    Sy += a * plates[i].y;
    Sz += a * plates[i].z;
  }
  const double ys = Ratio(Sy, A), zs = Ratio(Sz, A);
  double Iy = 0, Iz = 0, Iyz = 0;
  for (int i = 0; i < count; ++i) {
    const Plate& p = plates[i];
    const double a = p.w * p.d, dy = p.y - ys, dz = p.z - zs;
    Iy += a * (p.d * p.d / 12 + dz * dz);
    Iz += a * (p.w * p.w / 12 + dy * dy);
    Iyz += a * dy * dz;
  }
  double alpha = 0, I_eta = Iy, I_zeta = Iz;
  // The axes turn only when asked and when Iyz is not negligible, that is above 1e-6 of |Iy| +
  // |Iz|; otherwise alpha stays 0 and I_eta and I_zeta are I_y and I_z.
  if (product && std::fabs(Iyz) > 1e-6 * (std::fabs(Iy) + std::fabs(Iz))) {
    // atan2 gives 2α in (−π, π], and m ± R are the Mohr-circle extremes; I_eta first takes the
    // larger one.
    alpha = std::atan2(-2 * Iyz, Iy - Iz) / 2;
    const double m = (Iy + Iz) / 2, R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4 * Iyz * Iyz) / 2;
    I_eta = m + R;
    I_zeta = m - R;
    // When α falls outside ±π/4, α is turned by π/2 and the two values are swapped, so that η
    // stays within 45° of y.
    if (alpha > Pi / 4 || alpha < -Pi / 4) {
      std::swap(I_eta, I_zeta);
      alpha += alpha > 0 ? -Pi / 2 : Pi / 2;
    }
  }
  double eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0;
  // The corners are rotated into (η, ζ) about the centroid, and the first corner seeds the
  // extremes. The min sides come out negative, so the W_min moduli are negative. Zero corners
  // leave all extremes 0, and Ratio then yields moduli of 0.
  for (int i = 0; i < corners; ++i) {
    const double dy = points[i].y - ys, dz = points[i].z - zs;
    const double eta = dy * std::cos(alpha) + dz * std::sin(alpha);
    const double zeta = dz * std::cos(alpha) - dy * std::sin(alpha);
    eta_min = i ? std::min(eta_min, eta) : eta;
    eta_max = i ? std::max(eta_max, eta) : eta;
    zeta_min = i ? std::min(zeta_min, zeta) : zeta;
    zeta_max = i ? std::max(zeta_max, zeta) : zeta;
  }
  out->A = A;
  out->y_s = ys;
  out->z_s = zs;
  out->alpha = alpha;
  out->I_eta = I_eta;
  out->I_zeta = I_zeta;
  out->W_eta_max = Ratio(I_eta, zeta_max);
  out->W_eta_min = Ratio(I_eta, zeta_min);
  out->W_zeta_max = Ratio(I_zeta, eta_max);
  out->W_zeta_min = Ratio(I_zeta, eta_min);
}

static void Open_Shape_Values(int code, double h, double b, double tw, double tf,
                              ShapeDescriptorValues* out) {
  // The corners of the bounding box, which are enough for the shapes that fill it symmetrically.
  const Point box[4] = {{-b / 2, -h / 2}, {b / 2, -h / 2}, {-b / 2, h / 2}, {b / 2, h / 2}};
  switch (code) {
    case 1: {
      // I: two flanges at ±(h − tf)/2 and the web between them.
      const Plate p[3] = {
          {b, tf, 0, -(h - tf) / 2}, {b, tf, 0, (h - tf) / 2}, {tw, h - 2 * tf, 0, 0}};
      Plate_Section_Values(3, p, 4, box, false, out);
      break;
    }
    case 2: {
      // T: a single flange on the negative-z edge, and a web of height h − tf centred tf/2 lower.
      const Plate p[2] = {{b, tf, 0, -(h - tf) / 2}, {tw, h - tf, 0, tf / 2}};
      Plate_Section_Values(2, p, 4, box, false, out);
      break;
    }
    case 3: {
      // Channel: the web is shifted to the positive-y edge.
      const Plate p[3] = {
          {b, tf, 0, -(h - tf) / 2}, {b, tf, 0, (h - tf) / 2}, {tw, h - 2 * tf, (b - tw) / 2, 0}};
      Plate_Section_Values(3, p, 4, box, false, out);
      break;
    }
    case 5: {
      const double t = tf;
      // Angle: a full-height leg on the positive-y edge and a leg of width b − tw along the
      // positive-z edge. It is unsymmetric, so product is set and the six outline corners are
      // passed.
      const Plate p[2] = {{tw, h, (b - tw) / 2, 0}, {b - tw, t, -tw / 2, (h - t) / 2}};
      const Point corners[6] = {{b / 2, -h / 2},     {b / 2, h / 2},          {-b / 2, h / 2},
                                {-b / 2, h / 2 - t}, {b / 2 - tw, h / 2 - t}, {b / 2 - tw, -h / 2}};
      Plate_Section_Values(2, p, 6, corners, true, out);
      break;
    }
    case 6: {
      const double f = (b + tw) / 2;  // each flange reaches over the web
      // Z: a centred web, and flanges of width (b + tw)/2 shifted in opposite y directions on
      // opposite z edges; the eight outline corners are passed.
      const Plate p[3] = {{tw, h - 2 * tf, 0, 0},
                          {f, tf, -(b - tw) / 4, -(h - tf) / 2},
                          {f, tf, (b - tw) / 4, (h - tf) / 2}};
      const Point corners[8] = {{-b / 2, -h / 2},       {tw / 2, -h / 2},     {tw / 2, h / 2 - tf},
                                {b / 2, h / 2 - tf},    {b / 2, h / 2},       {-tw / 2, h / 2},
                                {-tw / 2, -h / 2 + tf}, {-b / 2, -h / 2 + tf}};
      Plate_Section_Values(3, p, 8, corners, true, out);
      break;
    }
  }
}

// The I with unequal flanges: h, t_o, t_u, t_w, b_o, b_u.
static void Unequal_I_Values(const float* v, ShapeDescriptorValues* out) {
  // The input order is h, t_o, t_u, t_w, b_o, b_u. The top flange sits at negative z, and the web
  // centre is shifted by (t_o − t_u)/2.
  const double h = v[0], to = v[1], tu = v[2], tw = v[3], bo = v[4], bu = v[5];
  const double hw = h - to - tu;
  const double At = bo * to, Ab = bu * tu, Aw = tw * hw;
  const double zt = -(h - to) / 2, zb = (h - tu) / 2, zw = (to - tu) / 2;
  out->A = At + Ab + Aw;
  out->z_s = Ratio(At * zt + Ab * zb + Aw * zw, out->A);
  auto own = [&](double a, double d, double z) {
    return a * (d * d / 12 + (z - out->z_s) * (z - out->z_s));
  };
  out->I_eta = own(At, to, zt) + own(Ab, tu, zb) + own(Aw, hw, zw);
  // All three plates are centred on the z axis, so I_zeta sums their own moments b²·A/12.
  out->I_zeta = (tw * tw * Aw + bu * bu * Ab + bo * bo * At) / 12;
  out->W_eta_max = Ratio(out->I_eta, -h / 2 - out->z_s);
  out->W_eta_min = Ratio(out->I_eta, h / 2 - out->z_s);
  const double bmax = std::max(bo, bu);
  out->W_zeta_max = Ratio(out->I_zeta, bmax / 2);
  out->W_zeta_min = -out->W_zeta_max;
  // Width and height are set here because the caller skips them for code 13.
  out->width = bmax;
  out->height = h;
}

static void Rectangular_Hollow_Values(float h, float b, float ts, float tt,
                                      ShapeDescriptorValues* out) {
  // ts thins the side walls and so reduces the inner width, tt thins the top and bottom and so
  // reduces the inner height; the arithmetic is done in float.
  const float hi = h - 2 * tt, bi = b - 2 * ts;
  const float I_eta = (h * h * h * b - hi * hi * hi * bi) / 12;
  const float I_zeta = (h * b * b * b - hi * bi * bi * bi) / 12;
  out->A = h * b - hi * bi;
  out->I_eta = I_eta;
  out->I_zeta = I_zeta;
  out->W_eta_max = Ratio(I_eta, h / 2);
  out->W_eta_min = -out->W_eta_max;
  out->W_zeta_max = Ratio(I_zeta, b / 2);
  out->W_zeta_min = -out->W_zeta_max;
}

static void Circular_Hollow_Values(float D, float t, ShapeDescriptorValues* out) {
  const float ro2 = D * D / 4, ri2 = (D - 2 * t) * (D - 2 * t) / 4;
  const float A = static_cast<float>(Pi) * (ro2 - ri2);
  // A(ro² + ri²)/4 equals π(ro⁴ − ri⁴)/4.
  const float I = A * (ro2 + ri2) / 4;
  out->A = A;
  out->I_eta = out->I_zeta = I;
  out->W_eta_max = out->W_zeta_max = Ratio(2 * I, D);
  out->W_eta_min = out->W_zeta_min = -out->W_eta_max;
}

// Junction term α·D⁴ of the open shapes: T-like junctions of I and T, corner
// junctions of channel, angle and Z.
static double Junction_Term(int code, double tw, double tf) {
  // The shape factor is scaled by t_min/t_max. Example with tw = tf = 1: a corner gives D = 2(2 −
  // √2) ≈ 1.172 and 0.076·D⁴ ≈ 0.143; a T junction gives D = 1.25 and 0.145·D⁴ ≈ 0.354.
  const double tmin = std::min(tw, tf), tmax = std::max(tw, tf);
  double alpha, D;
  if (code == 1 || code == 2) {
    alpha = 0.145 * Ratio(tmin, tmax);
    D = Ratio(tw * tw / 4 + tf * tf, tf);
  } else {
    alpha = 0.076 * Ratio(tmin, tmax);
    D = 2 * ((tw + tf) - std::sqrt(2 * tw * tf));
  }
  return alpha * std::pow(D, 4);
}

static double Torsion_Constant(int code, const float* v) {
  // This is the generic layout h, b, tw, tf; code 13 re-reads its own layout below.
  const double h = v[0], b = v[1], tw = v[2], tf = v[3];
  switch (code) {
    // Open shapes add b·t³/3 per plate, with 0.63 t taken off for two free ends and 0.315 t for
    // one, plus one junction term per web-flange joint.
    case 1:
      return 2 * Junction_Term(code, tw, tf) +
             (2 * (b - 0.63 * tf) * std::pow(tf, 3) + (h - 2 * tf) * std::pow(tw, 3)) / 3;
    case 2:
      return Junction_Term(code, tw, tf) +
             ((b - 0.63 * tf) * std::pow(tf, 3) + (h - tf - 0.315 * tw) * std::pow(tw, 3)) / 3;
    case 3:
      return 2 * Junction_Term(code, tw, tf) +
             (2 * (b - 0.315 * tf) * std::pow(tf, 3) + (h - 2 * tf) * std::pow(tw, 3)) / 3;
    case 5:
      return Junction_Term(code, tw, tf) +
             ((b - 0.315 * tf) * std::pow(tf, 3) + (h - tf - 0.315 * tw) * std::pow(tw, 3)) / 3;
    case 6:
      return 2 * Junction_Term(code, tw, tf) +
             (2 * ((b + tw) / 2 - 0.315 * tf) * std::pow(tf, 3) + (h - 2 * tf) * std::pow(tw, 3)) /
                 3;
    case 4:
      // The closed box uses the thin-walled formula over the mid-line rectangle (h − tf) × (b −
      // tw).
      return Ratio(2 * tw * tf * std::pow((h - tf) * (b - tw), 2), tf * (h - tf) + tw * (b - tw));
    case 7: {
      // values[2] acts as the wall thickness of the ring.
      const double ro = h / 2, ri = h / 2 - tw;
      return (std::pow(ro, 4) - std::pow(ri, 4)) * Pi / 2;
    }
    case 13: {
      const double to = v[1], tu = v[2], tw13 = v[3], bo = v[4], bu = v[5];
      // Both flange joints take the T-junction constants of code 2.
      return Junction_Term(2, tw13, to) + Junction_Term(2, tw13, tu) +
             (std::pow(tw13, 3) * (h - to - tu) + (bo - 0.63 * to) * std::pow(to, 3) +
              (bu - 0.63 * tu) * std::pow(tu, 3)) /
                 3;
    }
  }
  // Codes without a formula, such as 1 to 7 outside these cases, get 0.
  return 0;
}

int Calc_Shape_Descriptor_Values(int code, const float* values, int flags,
                                 ShapeDescriptorValues* out) {
  if (!out || !values) return 0;
  *out = ShapeDescriptorValues{};
  // The record is cleared before the code check, so unknown codes return 0 with a zeroed record.
  const bool known = (code >= 1 && code <= 7) || code == 13;
  if (!known) return 0;
  if (flags & SHAPE_VALUES_SECTION) {
    const float h = values[0], b = values[1], tw = values[2], tf = values[3];
    if (code == 4)
      Rectangular_Hollow_Values(h, b, tw, tf, out);
    else if (code == 7)
      Circular_Hollow_Values(h, tw, out);
    else if (code == 13)
      Unequal_I_Values(values, out);
    else
      Open_Shape_Values(code, h, b, tw, tf, out);
    // For the ring, values[0] is the diameter, so it serves as both width and height.
    if (code != 13) {
      out->width = code == 7 ? h : b;
      out->height = h;
    }
    out->flags |= SHAPE_VALUES_SECTION;
  }
  if (flags & SHAPE_VALUES_TORSION) {
    out->I_T = Torsion_Constant(code, values);
    out->flags |= SHAPE_VALUES_TORSION;
  }
  // Returns 1 for every known code, even when no flag bit asked for values.
  return 1;
}
