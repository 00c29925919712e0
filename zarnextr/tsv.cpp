// Preparation of the partial-internal-forces method: whether it applies to a
// section, its idealised plates in the data record's method block with the
// plastic shape factors, and a run on the prepared section.
//
// A turned catalogue section is modelled turned by 90 degrees; only the
// idealisations that follow the turn (round and flat sections, and the
// turned variants of I, U and rectangular hollow sections) apply to it.
// The plates of the upright section would take the moment about the wrong
// axis.
#include "zarnextr/tsv.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "zarnextr/checkrec.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/profil.h"
#include "zarnextr/stguete.h"
#include "zarnextr/stressmodel.h"

// The idealisation of a catalogue section, 0 where the method does not apply.
static int Catalogue_Idealisation(int family, bool turned, int options) {
  const bool a = options & TSV_OPTION_TURNED_VARIANTS;
  const bool follows_turn = family == PROFILE_FAMILY_CHS || family == PROFILE_FAMILY_FLAT ||
                            family == PROFILE_FAMILY_ROUND_BAR ||
                            (a && (family == PROFILE_FAMILY_I || family == PROFILE_FAMILY_CHANNEL ||
                                   family == PROFILE_FAMILY_RHS));
  if (turned && !follows_turn) return 0;
  switch (family) {
    case PROFILE_FAMILY_I: return turned ? TSV_TWO_PLATES : TSV_THREE_PLATES;
    case PROFILE_FAMILY_T: return TSV_TWO_PLATES;
    case PROFILE_FAMILY_CHANNEL: return !a ? TSV_THREE_PLATES : turned ? TSV_TWO_PLATES : 0;
    case PROFILE_FAMILY_RHS: return a ? TSV_THREE_PLATES : 0;
    case PROFILE_FAMILY_ANGLE: return a ? 0 : TSV_TWO_PLATES;
    case PROFILE_FAMILY_Z: return a ? 0 : TSV_THREE_PLATES;
    case PROFILE_FAMILY_CHS: return TSV_CIRCULAR_TUBE;
    case PROFILE_FAMILY_FLAT: return TSV_RECTANGLE;
    case PROFILE_FAMILY_ROUND_BAR: return TSV_SOLID_BAR;
    default: return 0;
  }
}

static int Parametric_Idealisation(int kind, int options) {
  const bool a = options & TSV_OPTION_TURNED_VARIANTS;
  switch (kind) {
    case CHECK_SHAPE_I:
    case CHECK_SHAPE_CHANNEL:
    case CHECK_SHAPE_GENERAL_I: return TSV_THREE_PLATES;
    case CHECK_SHAPE_T: return TSV_TWO_PLATES;
    case CHECK_SHAPE_RHS:
    case CHECK_SHAPE_BOX:
    case CHECK_SHAPE_PI:
    case CHECK_SHAPE_SINGLE_BOX: return a ? TSV_THREE_PLATES : 0;
    case CHECK_SHAPE_ANGLE: return a ? 0 : TSV_TWO_PLATES;
    case CHECK_SHAPE_Z: return a ? 0 : TSV_THREE_PLATES;
    case CHECK_SHAPE_CHS: return TSV_CIRCULAR_TUBE;
    case CHECK_SHAPE_FLAT: return TSV_RECTANGLE;
    case CHECK_SHAPE_ROUND_BAR: return TSV_SOLID_BAR;
    case CHECK_SHAPE_TURNED_I: return a ? TSV_TWO_PLATES : 0;
    default: return 0;
  }
}

static int Section_Family(const SectionCheckName* name) {
  char text[CHECK_NAME_SIZE];
  Get_Check_Profile_Name(name, text, sizeof text);
  return Get_Profile_Family_of_Name(text);
}

int Test_TSV_Applicable(const SectionCheckShape* shape, int flag, const SectionCheckName* name,
                        int options) {
  (void)flag;
  if (!shape || !name || shape->shape_kind == CHECK_SHAPE_IMPORTED) return 0;
  if (shape->catalogue_number > 0)
    return Catalogue_Idealisation(Section_Family(name), Is_Check_Name_Turned(name), options) != 0;
  return Parametric_Idealisation(shape->shape_kind, options) != 0;
}

int Test_TSV_Applicable_Kind(const SectionCheckShape* shape, int flag,
                             const SectionCheckName* name) {
  (void)flag;
  if (!shape || !name) return 0;
  static const int Families[] = {1, 2, 3, 5, 6, 7, 11, 12};
  static const int Kinds[] = {1, 2, 3, 5, 6, 7, 11, 12, 13};
  if (shape->catalogue_number > 0) {
    const int family = Section_Family(name);
    for (int f : Families)
      if (f == family) return 1;
    return 0;
  }
  for (int k : Kinds)
    if (k == shape->shape_kind) return 1;
  return 0;
}

static void Set_Plate(float* block, int y_index, int width_index, double y, double z, double w,
                      double t) {
  block[y_index] = float(y);
  block[y_index + 1] = float(z);
  block[width_index] = float(w);
  block[width_index + 1] = float(t);
}

static void Top(float* b, double y, double z, double w, double t) {
  Set_Plate(b, TSV_BLOCK_TOP_Y, TSV_BLOCK_TOP_WIDTH, y, z, w, t);
}
static void Web(float* b, double y, double z, double h, double t) {
  Set_Plate(b, TSV_BLOCK_WEB_Y, TSV_BLOCK_WEB_HEIGHT, y, z, h, t);
}
static void Bottom(float* b, double y, double z, double w, double t) {
  Set_Plate(b, TSV_BLOCK_BOTTOM_Y, TSV_BLOCK_BOTTOM_WIDTH, y, z, w, t);
}

// A rolled I fitted to the table's area, plastic moduli and root radius:
// 1 when the fit holds, else 0 and the block untouched.
static int Fit_I_Plates(const float* v, float* block) {
  const double h = v[PTV_H], b = v[PTV_B], s = v[PTV_TW], t = v[PTV_TF];
  const double A = v[PTV_A], Wy = v[PTV_WPL_Y], Wz = v[PTV_WPL_Z], r = v[PTV_R];
  const double X1 = t * (s + 2 * r);
  const double A_w = A + X1 - 2 * b * t;
  const double W_w = (h - 1.5 * t) * X1 / 2 + Wy + (t - h) * b * t;
  const double A_f = 2 * b * t - X1;
  if (!(A > 0 && Wy > 0 && Wz > 0 && r >= 0 && A_w > 0 && A_w < A && W_w > 0 && W_w < Wy &&
        A_f > 0))
    return 0;
  const double z = (Wy - W_w) / A_f;
  Web(block, 0, 0, 4 * W_w / A_w, A_w * A_w / (4 * W_w));
  Top(block, 0, -z, 4 * Wz / A_f, A_f * A_f / (8 * Wz));
  Bottom(block, 0, z, 4 * Wz / A_f, A_f * A_f / (8 * Wz));
  return 1;
}

static int Catalogue_Plates(const SectionCheckShape* shape, const SectionCheckName* name,
                            int options, float* block) {
  char text[CHECK_NAME_SIZE];
  Get_Check_Profile_Name(name, text, sizeof text);
  const int family = Get_Profile_Family_of_Name(text);
  const bool turned = Is_Check_Name_Turned(name);
  const int ideal = Catalogue_Idealisation(family, turned, options);
  if (!ideal) return 0;
  float v[PROFIL_VALUE_COUNT] = {};
  if (Get_Profile_Table_Values(text, v, nullptr) != shape->catalogue_number) return 0;
  double h = v[PTV_H], b = v[PTV_B], s = v[PTV_TW], t = v[PTV_TF];
  switch (family) {
    case PROFILE_FAMILY_I:
      if (turned) {
        Web(block, 0, 0, b, 2 * t);
        Bottom(block, 0, 0, h - t, s);
      } else if (!(options & TSV_OPTION_FIT_FLANGES) || !Fit_I_Plates(v, block)) {
        Top(block, 0, -(h - t) / 2, b, t);
        Web(block, 0, 0, h - t, s);
        Bottom(block, 0, (h - t) / 2, b, t);
      }
      break;
    case PROFILE_FAMILY_T:
      Top(block, 0, (t - h) / 2, b, t);
      Web(block, 0, t / 2, h - t, s);
      break;
    case PROFILE_FAMILY_CHANNEL:
      if (turned) {
        Web(block, 0, 0, b, 2 * t);
        Bottom(block, (b - s) / 2, 0, h - 2 * t, s);
      } else {
        Top(block, 0, -(h - t) / 2, b, t);
        Web(block, (b - s) / 2, 0, h - 2 * t, s);
        Bottom(block, 0, (h - t) / 2, b, t);
      }
      break;
    case PROFILE_FAMILY_RHS:
      if (turned) std::swap(h, b), std::swap(s, t);
      Top(block, 0, -(h - t) / 2, b, t);
      Web(block, 0, 0, h - 2 * t, 2 * s);
      Bottom(block, 0, (h - t) / 2, b, t);
      break;
    case PROFILE_FAMILY_ANGLE:
      Web(block, (b - s) / 2, -t / 2, h - t, s);
      Bottom(block, 0, (h - t) / 2, b, t);
      break;
    case PROFILE_FAMILY_Z:
      Top(block, (2 * b - s) / 4, -(h - t) / 2, (b + s) / 2, t);
      Web(block, 0, 0, h - 2 * t, s);
      Bottom(block, -(2 * b - s) / 4, (h - t) / 2, (b + s) / 2, t);
      break;
    case PROFILE_FAMILY_CHS:
      Web(block, 0, 0, h, s);
      break;
    case PROFILE_FAMILY_FLAT:
      if (turned) std::swap(h, b);
      Web(block, 0, 0, h, b);
      break;
    case PROFILE_FAMILY_ROUND_BAR:
      Web(block, 0, 0, h, h / 2);
      break;
  }
  return ideal;
}

static int Parametric_Plates(const SectionCheckShape* shape, const SectionCheckData* data,
                             int options, float* block) {
  const int kind = shape->shape_kind;
  const int ideal = Parametric_Idealisation(kind, options);
  if (!ideal) return 0;
  const float* d = data->dims;  // d[0] to d[7] are d1 to d8
  const double h = d[0], b = d[1], s = d[2], t = d[3];
  switch (kind) {
    case CHECK_SHAPE_I:
    case CHECK_SHAPE_RHS:
      Top(block, 0, -(h - t) / 2, b, t);
      Web(block, 0, 0, h - 2 * t, kind == CHECK_SHAPE_RHS ? 2 * s : s);
      Bottom(block, 0, (h - t) / 2, b, t);
      break;
    case CHECK_SHAPE_T:
      Top(block, 0, (t - h) / 2, b, t);
      Web(block, 0, t / 2, h - t, s);
      break;
    case CHECK_SHAPE_CHANNEL:
      Top(block, 0, -(h - t) / 2, b, t);
      Web(block, (b - s) / 2, 0, h - 2 * t, s);
      Bottom(block, 0, (h - t) / 2, b, t);
      break;
    case CHECK_SHAPE_ANGLE:
      Web(block, (b - s) / 2, -t / 2, h - t, s);
      Bottom(block, 0, (h - t) / 2, b, t);
      break;
    case CHECK_SHAPE_Z:
      Top(block, (2 * b - t) / 4, -(h - t) / 2, (2 * b - t) / 2, t);
      Web(block, 0, 0, h - 2 * t, s);
      Bottom(block, -(2 * b - t) / 4, (h - t) / 2, (2 * b - t) / 2, t);
      break;
    case CHECK_SHAPE_CHS:
      Web(block, 0, 0, d[0], d[2]);
      break;
    case CHECK_SHAPE_BOX:
    case CHECK_SHAPE_PI:
      Top(block, 0, (d[5] - d[7]) / 2, d[4], d[5]);
      Web(block, 0, (d[5] - d[1]) / 2, d[7] - d[1] - d[5], d[6]);
      Bottom(block, 0, (d[7] - d[1]) / 2, kind == CHECK_SHAPE_PI ? 2 * d[0] : d[0], d[1]);
      break;
    case CHECK_SHAPE_SINGLE_BOX:
      Top(block, 0, (d[5] - d[7]) / 2, d[4], d[5]);
      Web(block, 0, d[5] / 2, d[7] - d[5], d[6]);
      Bottom(block, 0, d[7] / 2 - d[3], d[4] - 2 * d[2] - d[6] / 2, d[1]);
      break;
    case CHECK_SHAPE_FLAT:
      Web(block, 0, 0, d[0], d[1]);
      break;
    case CHECK_SHAPE_ROUND_BAR:
      Web(block, 0, 0, d[0], (d[0] - d[2]) / 2);
      break;
    case CHECK_SHAPE_GENERAL_I:
      Top(block, 0, (d[1] - d[0]) / 2, d[4], d[1]);
      Web(block, 0, (d[1] - d[2]) / 2, d[0] - d[2] - d[1], d[3]);
      Bottom(block, 0, (d[0] - d[2]) / 2, d[5], d[2]);
      break;
    case CHECK_SHAPE_TURNED_I:
      Web(block, 0, 0, d[1], 2 * d[3]);
      Bottom(block, 0, 0, d[0] - 2 * d[3], d[2]);
      break;
  }
  return ideal;
}

// The plastic shape factor about one principal axis: 1/U of the moment
// that first yields the extreme fibre.
static void Store_Shape_Factor(const SectionCheckShape* shape, SectionCheckData* data,
                               const SectionCheckName* name, double fy, int moment_index,
                               int modulus_1, int modulus_2, int block_index) {
  const double* v = DWQB_Model.results.value;
  const double w1 = std::fabs(v[modulus_1]), w2 = std::fabs(v[modulus_2]);
  double forces[8] = {};
  forces[moment_index] = fy * (w1 < w2 ? w1 : w2);
  const double material[2] = {fy, fy};
  TSVResult r;
  if (Run_TSV(forces, material, shape, data, name, &r) && (r.status & TSV_EVALUATED) && r.U > 0)
    data->method_block[block_index] = float(1 / r.U);
}

int Init_TSV_Method(int method, const SectionCheckShape* shape, SectionCheckData* data,
                    const SectionCheckName* name, int options) {
  if (!shape || !data || !name) return TSV_NOT_APPLICABLE;
  data->method_word = 0;
  std::memset(data->method_block, 0, sizeof data->method_block);
  if (shape->shape_kind == CHECK_SHAPE_IMPORTED) return TSV_NOT_APPLICABLE;
  float block[CHECK_METHOD_BLOCK] = {};
  const int ideal = shape->catalogue_number > 0 ? Catalogue_Plates(shape, name, options, block)
                                                : Parametric_Plates(shape, data, options, block);
  if (!ideal) return TSV_NOT_APPLICABLE;
  block[TSV_BLOCK_Y0] = block[TSV_BLOCK_WEB_Y];
  block[TSV_BLOCK_Z0] = block[TSV_BLOCK_WEB_Z];
  std::memcpy(data->method_block, block, sizeof block);
  Set_TSV_Method(shape, data, ((method & 0xFFFFF) << 4) | ideal | CHECK_METHOD_PREPARED);

  if (Prepare_Section_Stress_Model0(shape, name, data, 1, nullptr, nullptr) == 0) {
    const double t_max = DWQB_Model.results.value[DWQB_R_T_MAX];
    const double fy = 0.1 * Get_Steel_Grade_fy(Compose_Grade_Id(nullptr, shape->grade & 0xFFFF),
                                               10 * t_max);
    Store_Shape_Factor(shape, data, name, fy, 4, DWQB_R_W1_MAX, DWQB_R_W1_MIN,
                       TSV_BLOCK_SHAPE_FACTOR_ETA);
    Store_Shape_Factor(shape, data, name, fy, 5, DWQB_R_W2_MAX, DWQB_R_W2_MIN,
                       TSV_BLOCK_SHAPE_FACTOR_ZETA);
  }
  return TSV_PREPARED;
}

int Init_TSV_Method_Default(int method, int options, const SectionCheckShape* shape,
                            SectionCheckData* data, const SectionCheckName* name) {
  (void)options;
  return Init_TSV_Method(method, shape, data, name, 0);
}

static TSVPlate Block_Plate(const float* b, int y_index, int width_index) {
  return TSVPlate{b[y_index], b[y_index + 1], b[width_index], b[width_index + 1]};
}

int Run_TSV(const double forces[8], const double material[2], const SectionCheckShape* shape,
            const SectionCheckData* data, const SectionCheckName* name, TSVResult* result) {
  (void)name;
  if (!forces || !material || !data || !result) return 0;
  const int word = Get_TSV_Method(shape, data);
  if (!(word & CHECK_METHOD_PREPARED)) return 0;
  const float* b = data->method_block;
  const double* v = DWQB_Model.results.value;
  TSVSection s;
  s.method = (word >> 4) & 0xFFFFF;
  s.idealisation = word & TSV_IDEALISATION_MASK;
  s.angle = v[DWQB_R_ALPHA];
  s.y_s = v[DWQB_R_YS];
  s.z_s = v[DWQB_R_ZS];
  s.y_M = v[DWQB_R_YM];
  s.z_M = v[DWQB_R_ZM];
  s.y0 = b[TSV_BLOCK_Y0];
  s.z0 = b[TSV_BLOCK_Z0];
  s.top = Block_Plate(b, TSV_BLOCK_TOP_Y, TSV_BLOCK_TOP_WIDTH);
  s.bottom = Block_Plate(b, TSV_BLOCK_BOTTOM_Y, TSV_BLOCK_BOTTOM_WIDTH);
  s.web = Block_Plate(b, TSV_BLOCK_WEB_Y, TSV_BLOCK_WEB_HEIGHT);
  return Solve_TSV_Load_Factor(forces, material, &s, result);
}
