// Stress distribution over the plates of a profile.  The elastic stresses
// come from the gross section values, the plastic distribution from the
// profile's plates as patches; inside this file stresses are
// tension-positive and y, z are measured from the centroid (z downwards).
// Each plate is a line between two points on its mid-plane; its compressed
// fraction follows from the stresses at both ends, and a plate parallel to
// the neutral axis is uniformly stressed.  The plastic distribution carries
// N, My and Mz in their ratio, and a plate is read on the line
// Plastic_Reading_Offset gives: its mid-line, or within the compressed
// layer of the flange whose outer face is the section's most compressed
// fibre.
#include "stahl_ec3/profil_stress.h"

#include <cassert>
#include <cmath>

#include "host/cp850.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "material/ctools_poly.h"
#include "stahl_ec3/profil_values.h"
#include "zarnextr/plastic_axis.h"

static const double Uniform = 1000.0;
static const double Least_Force = PART_STRESS_LEAST_FORCE;

// The linear stress field σ = σ_N + k_y·y + k_z·z and its neutral axis;
// or the plastic axis, whose side of a point stands for the stress.
struct StressField {
  double sigma_N, k_y, k_z;
  double axis[4];  // two points (y, z) of the neutral axis
  const PlasticAxis* plastic;
};

static double Stress_At(const StressField* f, double y, double z) {
  if (f->plastic) return Plastic_Axis_Side(f->plastic, y, z);
  return f->sigma_N + f->k_y * y + f->k_z * z;
}

// A plate from end a to end b on its mid-plane, half_t thick to either
// side.  signed_side: 0 α positive; 1 an angle leg and 2 a T stem, whose α
// carries the side of the largest compression (end a is the free end); a T
// stem in uniform compression counts as compressed at its root.
struct PlateLine {
  double ya, za, yb, zb;
  int signed_side;
  double half_t;
};

// α of a plate under one stress sigma (tension-positive) all over.
static double Uniform_Alpha(double sigma, int signed_side) {
  if (!(sigma < 0)) return 0.0;
  return signed_side == 2 ? -Uniform : Uniform;
}

// α of the plate: the compressed share of its width from its more
// compressed end (its stress is Part_Least_Stress's).
static double Plate_Alpha(const StressField* f, const PlateLine* p) {
  double x, y;
  const double* a = f->axis;
  if (Intersect_Lines(a[0], a[1], a[2], a[3], p->ya, p->za, p->yb, p->zb, &x, &y))
    return Uniform_Alpha(Stress_At(f, p->ya, p->za), p->signed_side);  // parallel
  const double sa = Stress_At(f, p->ya, p->za), sb = Stress_At(f, p->yb, p->zb);
  if (sa == sb) return Uniform_Alpha(sa, p->signed_side);
  const int tip_more = sa < sb;  // end a is the tip of a signed plate
  const double sc = tip_more ? sa : sb, so = tip_more ? sb : sa;
  if (sc >= 0) return 0.0;
  double alpha = sc / (sc - so);
  if (alpha <= 0.01) alpha = 0.0;
  return p->signed_side && !tip_more ? -alpha : alpha;
}

// The plate's line moved by side·half_t along its normal: its faces at
// ±1.
static PlateLine Face_Of(const PlateLine* p, double side) {
  const double dy = p->yb - p->ya, dz = p->zb - p->za, length = std::sqrt(dy * dy + dz * dz);
  const double ny = length > 0 ? -dz / length * p->half_t : 0.0, nz = length > 0 ? dy / length * p->half_t : 0.0;
  return PlateLine{p->ya + side * ny, p->za + side * nz, p->yb + side * ny, p->zb + side * nz, p->signed_side, 0.0};
}

// The largest compressive stress in the part (EN 1993-1-1 5.5.2(9)): the
// least of the stresses at the corners of its c × t, tension-positive.
static double Part_Least_Stress(const StressField* f, const PlateLine* p) {
  double least = HUGE_VAL;
  for (double side : {-1.0, 1.0}) {
    const PlateLine face = Face_Of(p, side);
    least = std::fmin(least, Stress_At(f, face.ya, face.za));
    least = std::fmin(least, Stress_At(f, face.yb, face.zb));
  }
  return least;
}

// A plate that holds the centroid within its thickness (an I web, a T
// stem, a flat bar), whose mid-line the distribution nowhere compresses
// and whose c × t it compresses somewhere: it is bent through its
// thickness, its width c not compressed, and it is no tension part.  (A
// mid-line compressed over less than α = 0.01 of its width is no such
// plate.)
static int Bent_Through_Thickness(const StressField* f, const PlateLine* p) {
  const double yc = f->plastic ? f->plastic->yc : 0.0, zc = f->plastic ? f->plastic->zc : 0.0;
  return Plastic_Plate_Holds(p->ya, p->za, p->yb, p->zb, 2 * p->half_t, yc, zc) &&
         !(Stress_At(f, p->ya, p->za) < 0) && !(Stress_At(f, p->yb, p->zb) < 0) && Part_Least_Stress(f, p) < 0;
}

// The ends of both tips of a flange at depth z and the root of the tip
// whose stress is more compressive.
static PlateLine Flange_Outstand(const StressField* f, double half_width, double root, double z, double t) {
  const double y = Stress_At(f, half_width, z) <= Stress_At(f, -half_width, z) ? 1.0 : -1.0;
  return PlateLine{y * half_width, z, y * root, z, 0, t / 2};
}

static PlateLine Between(double y1, double z1, double y2, double z2, double t, int signed_side = 0) {
  return PlateLine{y1, z1, y2, z2, signed_side, t / 2};
}

// The plate lines of the three slots (centroid coordinates); 0 for a slot
// the type does not have.
struct SlotLines {
  int has_top, has_bottom, has_web;
  PlateLine top, bottom, web;
};

static SlotLines Plate_Lines_of(const ProfileRecord* p, const StressField* f) {
  SlotLines s = {};
  double ft, fb;
  Get_Profile_Fillets(p, &ft, &fb, nullptr);
  const double zs = p->z_s, h = p->h;
  switch (p->type) {
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
      s.has_bottom = 1;
      s.bottom = Flange_Outstand(f, p->b_fu / 2, p->t_w / 2 + fb, h - p->t_fu / 2 - zs, p->t_fu);
      [[fallthrough]];
    case PROFILE_T: case PROFILE_HALF_I:
      s.has_top = 1;
      s.top = Flange_Outstand(f, p->b_fo / 2, p->t_w / 2 + ft, p->t_fo / 2 - zs, p->t_fo);
      [[fallthrough]];
    case PROFILE_FLAT: {
      s.has_web = 1;
      const double bottom = h - p->t_fu - fb;
      if (p->type == PROFILE_T)  // the stem's free end, its foot, comes first
        s.web = Between(0.0, bottom - zs, 0.0, p->t_fo + ft - zs, p->t_w, 2);
      else
        s.web = Between(0.0, p->t_fo + ft - zs, 0.0, bottom - zs, p->t_w);
      break;
    }
    case PROFILE_C: case PROFILE_U: {
      // The back of the web at y = e, the centroid's distance from it, the
      // flanges reaching from there to their tips at e - b.  A flange is an
      // outstand from its tip to its root at the fillet, signed like an
      // angle leg: a moment about z compresses the tip or the root.  The
      // bottom flange mirrors the top one (the record keeps only the top
      // flange's thickness and rounding); both share their stress across y,
      // so the one more compressed at its tip is so all along and governs.
      // The web is stressed uniformly along its depth by a moment about z:
      // its part is read on its mid-plane, and its largest compressive
      // stress at its more compressed face.
      const double e = -p->y_s, tip = e - p->b_fo, root = e - p->t_w - ft;
      const double z_top = p->t_fo / 2 - zs, z_bottom = h - p->t_fo / 2 - zs;
      const double z = Stress_At(f, tip, z_bottom) < Stress_At(f, tip, z_top) ? z_bottom : z_top;
      const double y = e - p->t_w / 2;
      s.has_top = s.has_web = 1;
      s.top = Between(tip, z, root, z, p->t_fo, 1);
      s.web = Between(y, p->t_fo + ft - zs, y, h - p->t_fo - ft - zs, p->t_w);
      break;
    }
    case PROFILE_RHS: case PROFILE_BOX: {
      // The parts' ends where their widths c end (Calc_Clear_Flange_Width,
      // Calc_Clear_Web_Depth).
      const double fo = Calc_RHS_Rounding_Deduction(p, p->t_fo) / 2, fu = Calc_RHS_Rounding_Deduction(p, p->t_fu) / 2;
      const double fw = Calc_RHS_Rounding_Deduction(p, p->t_w) / 2;
      const double yo = p->b_fo / 2 - p->t_w - fo, yu = p->b_fu / 2 - p->t_w - fu;
      s.has_top = s.has_bottom = s.has_web = 1;
      s.top = Between(yo, p->t_fo / 2 - zs, -yo, p->t_fo / 2 - zs, p->t_fo);
      s.bottom = Between(yu, h - p->t_fu / 2 - zs, -yu, h - p->t_fu / 2 - zs, p->t_fu);
      const PlateLine left = Between(p->t_w / 2 - p->b_fo / 2, p->t_fo + fw - zs,
                                     p->t_w / 2 - p->b_fu / 2, h - p->t_fu - fw - zs, p->t_w);
      const PlateLine right = Between(-left.ya, left.za, -left.yb, left.zb, p->t_w);
      const double min_left = std::fmin(Stress_At(f, left.ya, left.za), Stress_At(f, left.yb, left.zb));
      const double min_right = std::fmin(Stress_At(f, right.ya, right.za), Stress_At(f, right.yb, right.zb));
      s.web = min_left <= min_right ? left : right;
      break;
    }
    case PROFILE_L: {
      const double ys = p->y_s;  // the heel is the origin, the legs run to negative y
      s.has_top = s.has_web = 1;
      s.top = Between(-p->b_fo - ys, h - p->t_fo / 2 - zs, -p->t_w - ft - ys, h - p->t_fo / 2 - zs, p->t_fo, 1);
      s.web = Between(-p->t_w / 2 - ys, 0.0 - zs, -p->t_w / 2 - ys, h - p->t_fo - ft - zs, p->t_w, 1);
      break;
    }
    default:
      break;
  }
  return s;
}

// The field of the section's bending; 0 when the inertia matrix is singular
// or the moments leave no gradient (the section is then uniform).
static int Make_Stress_Field(const ProfileRecord* p, double sigma_N, double My, double Mz,
                             StressField* f) {
  const double det = p->I_y * p->I_z - p->I_yz * p->I_yz;
  if (!(det > 0) || det <= 1e-9 * std::fabs(p->I_y * p->I_z)) return 0;
  f->plastic = nullptr;
  f->sigma_N = sigma_N;
  f->k_y = (Mz * p->I_y + My * p->I_yz) / det;
  f->k_z = -(My * p->I_z + Mz * p->I_yz) / det;
  const double ky = std::fabs(f->k_y), kz = std::fabs(f->k_z);
  if (!(ky > 0 || kz > 0)) return 0;
  double* a = f->axis;
  if (ky > 1e-9 * kz) {
    const double z = std::fabs(p->z_s) > 0.001 ? p->z_s : 1.0;  // any two distinct points
    a[0] = -(sigma_N + f->k_z * z) / f->k_y, a[1] = z;
    a[2] = -(sigma_N - f->k_z * z) / f->k_y, a[3] = -z;
  } else {
    const double y = p->b_fo > 0.001 ? p->b_fo / 2 : p->t_w / 2;
    const double z = -sigma_N / f->k_z;
    a[0] = y, a[1] = z, a[2] = -y, a[3] = z;
    if (!(y > 0)) a[0] = 1.0, a[2] = -1.0;
  }
  return 1;
}

static void Set(double* out, double value) {
  if (out) *out = value;
}

// Round bars and tubes: the extreme fibres under the resultant moment.
static void Round_Section(const ProfileRecord* p, double sigma_N, double My, double Mz,
                          double* alpha, double* sigma) {
  double s1 = sigma_N, s2 = sigma_N;
  if (p->I_y != 0) {
    const double sigma_M = (p->h / 2) * std::sqrt(My * My + Mz * Mz) / p->I_y;
    s1 = sigma_N - sigma_M;
    s2 = sigma_N + sigma_M;
  }
  if (s1 == s2) {
    *alpha = s1 < 0 ? Uniform : 0.0;
    *sigma = s1;
    return;
  }
  *alpha = s1 / (s1 - s2);  // no cut-off: a section in tension gets α <= 0
  *sigma = s1;
}

void Calc_Part_Stress_Ratios(const ProfileRecord* p, double* alpha_top, double* alpha_bottom,
                             double N, double My, double Mz, double* alpha_web, double* sigma_top,
                             double* sigma_bottom, double* sigma_web, OLIFile* oli, int bent[3]) {
  assert(alpha_web && sigma_web);
  if (bent) bent[0] = bent[1] = bent[2] = 0;
  const int no_moments = std::fabs(My) < Least_Force && std::fabs(Mz) < Least_Force;
  if (p && no_moments) {  // each output set once: the common case of a member in axial force
    const double sigma_N = p->A != 0 ? -N / p->A : 0.0;
    const int compressed = N >= Least_Force;  // tension leaves every plate unclassified
    const double alpha = compressed ? Uniform : 0.0, sigma = compressed ? -sigma_N : 0.0;
    Set(alpha_top, alpha), Set(alpha_bottom, alpha), Set(alpha_web, alpha);
    Set(sigma_top, sigma), Set(sigma_bottom, sigma), Set(sigma_web, sigma);
    return;
  }
  Set(alpha_top, 0.0), Set(alpha_bottom, 0.0), Set(alpha_web, 0.0);
  Set(sigma_top, 0.0), Set(sigma_bottom, 0.0), Set(sigma_web, 0.0);
  if (!p) return;
  const double sigma_N = p->A != 0 ? -N / p->A : 0.0;
  if (p->type == PROFILE_ROUND_BAR || p->type == PROFILE_CHS) {
    Round_Section(p, sigma_N, My, Mz, alpha_web, sigma_web);
    *sigma_web = -*sigma_web;
    return;
  }
  StressField field;
  if (!Make_Stress_Field(p, sigma_N, My, Mz, &field)) {
    // No gradient: every plate carries σ_N.
    const double alpha = Uniform_Alpha(sigma_N, 0);
    Set(alpha_top, alpha), Set(alpha_bottom, alpha), Set(alpha_web, alpha);
    Set(sigma_top, -sigma_N), Set(sigma_bottom, -sigma_N), Set(sigma_web, -sigma_N);
    return;
  }
  const SlotLines lines = Plate_Lines_of(p, &field);
  int not_one = 0;  // a plate that is not compressed exactly over its width
  struct Slot {
    int has;
    const PlateLine* line;
    double *alpha, *sigma;
  } slots[] = {{lines.has_top, &lines.top, alpha_top, sigma_top},
               {lines.has_bottom, &lines.bottom, alpha_bottom, sigma_bottom},
               {lines.has_web, &lines.web, alpha_web, sigma_web}};
  for (int k = 0; k < 3; ++k) {
    const Slot& s = slots[k];
    if (!s.has || !s.alpha) continue;
    const double alpha = Plate_Alpha(&field, s.line);
    Set(s.alpha, alpha);
    Set(s.sigma, -Part_Least_Stress(&field, s.line));
    if (bent) bent[k] = Bent_Through_Thickness(&field, s.line);
    if (std::fabs(alpha - 1) > 0.01) not_one = 1;
  }
  if (oli && not_one)
    Write_OLI_Text(oli, "%sDer Beiwert " OLI_ALPHA " wird elastisch ermittelt.\n"_cp,
                   OLI_Indent_Prefix);
}

// The profile's plates as patches, in the coordinates of Plate_Lines_of;
// rolled roots as rectangles of the fillet's area (1 - π/4) r² against the
// flange.  The count, at most PATCHES.
enum { PATCHES = 16 };

static int Add_Fillets(PlasticPatch* out, int n, double half_web, double r, double z_face,
                       double direction) {
  if (!(r > 0)) return n;
  const double depth = (1 - M_PI / 4) * r * direction;
  out[n++] = Make_Plastic_Box(half_web, z_face, half_web + r, z_face + depth);
  out[n++] = Make_Plastic_Box(-half_web - r, z_face, -half_web, z_face + depth);
  return n;
}

static int Profile_Patches(const ProfileRecord* p, PlasticPatch* out) {
  double ft, fb, f2;
  Get_Profile_Fillets(p, &ft, &fb, &f2);
  const double zs = p->z_s, h = p->h, tw = p->t_w, top = -zs, bottom = h - zs;
  int n = 0;
  switch (p->type) {
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
      out[n++] = Make_Plastic_Box(-p->b_fo / 2, top, p->b_fo / 2, top + p->t_fo);
      out[n++] = Make_Plastic_Box(-p->b_fu / 2, bottom - p->t_fu, p->b_fu / 2, bottom);
      out[n++] = Make_Plastic_Box(-tw / 2, top + p->t_fo, tw / 2, bottom - p->t_fu);
      if (p->rolled) {
        n = Add_Fillets(out, n, tw / 2, ft, top + p->t_fo, 1);
        n = Add_Fillets(out, n, tw / 2, fb, bottom - p->t_fu, -1);
      }
      break;
    case PROFILE_C: case PROFILE_U: {  // the plates as the plate lines see them
      const double e = -p->y_s;
      out[n++] = Make_Plastic_Box(e - p->b_fo, top, e, top + p->t_fo);
      out[n++] = Make_Plastic_Box(e - p->b_fo, bottom - p->t_fo, e, bottom);
      out[n++] = Make_Plastic_Box(e - tw, top + p->t_fo, e, bottom - p->t_fo);
      break;
    }
    case PROFILE_T: case PROFILE_HALF_I:
      out[n++] = Make_Plastic_Box(-p->b_fo / 2, top, p->b_fo / 2, top + p->t_fo);
      out[n++] = Make_Plastic_Box(-tw / 2, top + p->t_fo, tw / 2, bottom);
      if (p->rolled) n = Add_Fillets(out, n, tw / 2, ft, top + p->t_fo, 1);
      break;
    case PROFILE_FLAT:
      out[n++] = Make_Plastic_Box(-tw / 2, top, tw / 2, bottom);
      break;
    case PROFILE_RHS: case PROFILE_BOX: {
      const double yo = p->b_fo / 2, yu = p->b_fu / 2;
      const double zo = top + p->t_fo, zu = bottom - p->t_fu;
      out[n++] = Make_Plastic_Box(-yo, top, yo, zo);
      out[n++] = Make_Plastic_Box(-yu, zu, yu, bottom);
      out[n++] = PlasticPatch{{-yo, -yo + tw, -yu + tw, -yu}, {zo, zo, zu, zu}};
      out[n++] = PlasticPatch{{yo - tw, yo, yu, yu - tw}, {zo, zo, zu, zu}};
      if (p->type == PROFILE_BOX) {
        if (p->overhang_o > 0) {
          out[n++] = Make_Plastic_Box(yo, top, yo + p->overhang_o, zo);
          out[n++] = Make_Plastic_Box(-yo - p->overhang_o, top, -yo, zo);
        }
        if (p->overhang_u > 0) {
          out[n++] = Make_Plastic_Box(yu, zu, yu + p->overhang_u, bottom);
          out[n++] = Make_Plastic_Box(-yu - p->overhang_u, zu, -yu, bottom);
        }
      }
      break;
    }
    case PROFILE_L: {
      const double ys = p->y_s;
      out[n++] = Make_Plastic_Box(-tw - ys, top, -ys, bottom - p->t_fo);
      out[n++] = Make_Plastic_Box(-p->b_fo - ys, bottom - p->t_fo, -ys, bottom);
      break;
    }
    default:
      break;
  }
  assert(n <= PATCHES);
  return n;
}

int Calc_Part_Plastic_Ratios(const ProfileRecord* p, double f, double N, double My, double Mz,
                             double* alpha_top, double* alpha_bottom, double* alpha_web, int bent[3]) {
  Set(alpha_top, 0.0), Set(alpha_bottom, 0.0), Set(alpha_web, 0.0);
  if (bent) bent[0] = bent[1] = bent[2] = 0;
  if (!p || !(f > 0) || !std::isfinite(N) || !std::isfinite(My) || !std::isfinite(Mz)) return 0;
  if (std::fabs(My) < Least_Force && std::fabs(Mz) < Least_Force) return 0;
  PlasticPatch patches[PATCHES];
  const int n = Profile_Patches(p, patches);
  if (n == 0) return 0;
  // Tension where σ of this file rises: My > 0 compresses z > 0, Mz > 0
  // stretches y > 0, so that the stresses' first moment ∫σ·(y, z) dA is
  // (Mz, −My); N compression positive.
  PlasticAxis axis;
  if (Find_Plastic_Axis_Carrying(patches, n, Mz, -My, -N / f, &axis) == PLASTIC_AXIS_NONE) return 0;
  StressField field = {0.0, axis.ny, axis.nz, {axis.c * axis.ny, axis.c * axis.nz, axis.c * axis.ny - axis.nz,
                                               axis.c * axis.nz + axis.ny}, &axis};
  const SlotLines lines = Plate_Lines_of(p, &field);
  const struct {
    int has;
    const PlateLine* line;
    double* alpha;
  } slots[] = {{lines.has_top, &lines.top, alpha_top},
               {lines.has_bottom, &lines.bottom, alpha_bottom},
               {lines.has_web, &lines.web, alpha_web}};
  // Without an axial force the plastic axis halves a plate the section is
  // symmetric about; the axis search leaves a residue of some 1e-16 there,
  // which would tip α across 0.5, where Table 5.2 changes its formula.
  const bool no_axial_force = std::fabs(N) < Least_Force;
  for (int k = 0; k < 3; ++k) {
    const auto& s = slots[k];
    if (!s.has || !s.alpha) continue;
    const PlateLine* l = s.line;
    if (bent) bent[k] = Bent_Through_Thickness(&field, l);
    const double offset = Plastic_Reading_Offset(&axis, l->ya, l->za, l->yb, l->zb, 2 * l->half_t);
    const PlateLine read = offset == 0.0 ? *l : Face_Of(l, offset / l->half_t);
    double a = Plate_Alpha(&field, &read);  // beyond 1: wholly compressed
    if (no_axial_force && std::fabs(std::fabs(a) - 0.5) < 1e-9) a = std::copysign(0.5, a);
    *s.alpha = std::fabs(a) > 1 ? std::copysign(1.0, a) : a;
  }
  return 1;
}
