// Preparation of the stress model of a section (keeps the section value
// options; the key of the prepared section is the thin-walled model's
// Section_Model_Cache_Key): the section key of a request, the values of its
// source, the thin-walled model built, placed and calculated, or the stress
// points of values produced directly.
#include "zarnextr/stressmodel.h"

#include <strings.h>

#include <cassert>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>

#include "itools/strops.h"
#include "itools/textfile.h"
#include "zarnextr/checkrec.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/dwqb_stress_table.h"
#include "zarnextr/profil.h"
#include "zarnextr/profildb.h"
#include "zarnextr/profoutline.h"
#include "zarnextr/qimport.h"
#include "zarnextr/stdshape.h"
#include "zarnextr/stressmodel_shapes.h"
#include "zarnextr/tavoblock.h"

int Section_Value_Options = 0;

static const double Pi = 3.14159265358979323846;
static const char Unknown_Profile[] = "Profil nicht bekannt.";

enum {
  KEY_VALUES = 36,
  KEY_NAME_SIZE = 36,
  KIND_DIRECT = -1,  // values produced without a thin-walled model
};

// The description words of the section key, laid out in this order and
// compared byte for byte: built in a zeroed record so that padding and the
// tail of the name are always zero.
struct KeyDescription {
  int32_t lookup_code;
  int32_t placement_given;
  float values[KEY_VALUES];
  double placement[3];
  char name[KEY_NAME_SIZE];
  char turned;  // '-' or ' '
};
static_assert(sizeof(KeyDescription) <= sizeof(int32_t) * DWQB_KEY_WORDS,
              "the key's description words hold the request");

static void Take_Description(const DWQBSectionKey* key, KeyDescription* d) {
  std::memcpy(d, key->description, sizeof *d);
}

/* ---- the request ---- */

static bool Is_Placed(const double* placement) {
  return placement && (placement[0] != 0.0 || placement[1] != 0.0 || placement[2] != 0.0);
}

// Characters 4 on of the check name, trimmed, into the key's name.
static void Take_Check_Name(const SectionCheckName* name, char out[KEY_NAME_SIZE]) {
  Get_Check_Profile_Name(name, out, KEY_NAME_SIZE);
}

static bool Is_Rolled_Flat_or_Bar(int family) {
  return family == PROFILE_FAMILY_FLAT || family == PROFILE_FAMILY_ROUND_BAR;
}

// The table values of a rolled profile; an unknown one is reported and
// leaves zeros.
static void Look_Up_Profile(const char* name, float* values, FILE* messages) {
  char type[PROFIL_TYPE_SIZE] = "ERR";  // the lookup leaves it when no table can be read
  for (int i = 0; i < PROFIL_VALUE_COUNT; ++i) values[i] = 0.0f;
  Get_Profile_Table_Values(name, values, type);
  if (type[0] == 'E') {
    for (int i = 0; i < PROFIL_VALUE_COUNT; ++i) values[i] = 0.0f;
    if (messages) std::fprintf(messages, " %s\n", Unknown_Profile);
  }
}

// Flats and round bars by closed formulas, arranged as the direct values:
// A, I_y, moduli about y, A_vz, I_z, moduli about z, A_vy, W_T, I_T, the
// centroid (0, 0) and the fibres about it.
static void Simple_Shape_Values(int simple_kind, const float dims[2], float* v) {
  double o[SSV_COUNT];
  Calc_Simple_Shape_Section_Values(simple_kind, dims, o, SSV_COUNT);
  for (int i = 0; i < KEY_VALUES; ++i) v[i] = 0.0f;
  const double order[11] = {o[SSV_A],    o[SSV_IY],   o[SSV_WY_ZMAX], o[SSV_WY_ZMIN],
                            o[SSV_AVZ],  o[SSV_IZ],   o[SSV_WZ_YMAX], o[SSV_WZ_YMIN],
                            o[SSV_AVY],  o[SSV_WT],   o[SSV_IT]};
  for (int i = 0; i < 11; ++i) v[i] = static_cast<float>(order[i]);
  v[11] = v[12] = 0.0f;
  v[13] = static_cast<float>(o[SSV_YMIN] - o[SSV_YS]);
  v[14] = static_cast<float>(o[SSV_YMAX] - o[SSV_YS]);
  v[15] = static_cast<float>(o[SSV_ZMIN] - o[SSV_ZS]);
  v[16] = static_cast<float>(o[SSV_ZMAX] - o[SSV_ZS]);
}

// The key of a request and its values by source.
static void Build_Key(const double* placement, const SectionCheckShape* shape,
                      const SectionCheckName* name, const SectionCheckData* data,
                      FILE* messages, DWQBSectionKey* key) {
  std::memset(key, 0, sizeof *key);
  KeyDescription d;
  std::memset(&d, 0, sizeof d);
  int kind = shape->shape_kind;
  d.lookup_code = kind == CHECK_SHAPE_BY_NAME ? shape->catalogue_number : 0;
  if (Is_Placed(placement)) {
    d.placement_given = 1;
    std::memcpy(d.placement, placement, sizeof d.placement);
  }
  Take_Check_Name(name, d.name);
  d.turned = name->text[0] == '-' || kind == CHECK_SHAPE_TURNED_I ? '-' : ' ';
  const float* dims = data->dims;

  if (kind < 0) {  // the caller's values in m units
    d.values[0] = dims[0] * 1e4f;
    d.values[1] = dims[1] * 1e8f;
    d.values[2] = std::fabs(dims[3]) * 1e6f;
    d.values[3] = -std::fabs(dims[2]) * 1e6f;
    kind = KIND_DIRECT;
  } else if (kind == CHECK_SHAPE_FLAT) {
    const float rect[2] = {dims[1], dims[0]};  // width, height
    Simple_Shape_Values(SIMPLE_SHAPE_RECTANGLE, rect, d.values);
    kind = KIND_DIRECT;
  } else if (kind == CHECK_SHAPE_ROUND_BAR) {
    const float circle[2] = {dims[0], dims[1]};
    Simple_Shape_Values(SIMPLE_SHAPE_CIRCLE, circle, d.values);
    kind = KIND_DIRECT;
  } else if (kind == CHECK_SHAPE_BY_NAME) {
    const int family = Get_Profile_Family_of_Name(d.name);
    KeyDescription cached;
    Take_Description(&Section_Model_Cache_Key, &cached);
    if (!Is_Rolled_Flat_or_Bar(family) && Section_Model_Cache_Key.kind == CHECK_SHAPE_BY_NAME &&
        cached.lookup_code == d.lookup_code && std::strcmp(cached.name, d.name) == 0) {
      std::memcpy(d.values, cached.values, sizeof d.values);
    } else {
      Look_Up_Profile(d.name, d.values, messages);
    }
    if (family == PROFILE_FAMILY_FLAT) {
      float rect[2] = {d.values[PTV_B], d.values[PTV_H]};
      if (d.turned == '-') std::swap(rect[0], rect[1]);
      Simple_Shape_Values(SIMPLE_SHAPE_RECTANGLE, rect, d.values);
      kind = KIND_DIRECT;
    } else if (family == PROFILE_FAMILY_ROUND_BAR) {
      const float circle[2] = {d.values[PTV_H], 0.0f};
      Simple_Shape_Values(SIMPLE_SHAPE_CIRCLE, circle, d.values);
      kind = KIND_DIRECT;
    }
  } else if (kind != CHECK_SHAPE_IMPORTED) {
    char display[SHAPE_NAME_SIZE];
    Get_Shape_Section_Name(kind, d.values, dims, display);
    std::memset(d.name, 0, sizeof d.name);
    Copy_String_Trim_Pad(display, d.name, KEY_NAME_SIZE, TRIM_LEADING | TRIM_TRAILING);
  }
  if (kind == KIND_DIRECT) d.lookup_code = 0;
  key->kind = kind;
  std::memcpy(key->description, &d, sizeof d);
}

/* ---- values produced directly ---- */

// Flats and round bars spread their shear over the whole section.
static int Direct_Mode(int mode) {
  switch (mode) {
    case 1: return 5;
    case 2: return 6;
    default: return mode;
  }
}

static bool Has_Four_Points(int direct_mode) {
  return direct_mode == 5 || direct_mode == 6 || direct_mode == 7;
}

static double Reciprocal(double x) { return x != 0.0 ? 1.0 / x : 0.0; }

static void Transform_Point(const double move[3], double* y, double* z) {
  const double c = std::cos(move[2]), s = std::sin(move[2]);
  const double yy = *y + move[0], zz = *z + move[1];
  *y = c * yy - s * zz;
  *z = s * yy + c * zz;
}

// The stress table and section values of a section without thin-walled
// model; 1 (nothing stored) for a section without area.
static int Prepare_Direct_Values(const KeyDescription* d, int mode) {
  const float* v = d->values;
  if (!(v[0] > 0.0f) || !std::isfinite(v[0])) return DWQB_NO_NODE_OR_LINE;
  double* r = DWQB_Model.results.value;
  SectionStressPoints* t = &Section_Stress_Points;
  const double t_wall = std::fmin(v[14] - v[13], v[16] - v[15]);
  r[DWQB_R_A] = v[0];
  r[DWQB_R_IY] = r[DWQB_R_I1] = v[1];
  r[DWQB_R_IZ] = r[DWQB_R_I2] = v[5];
  r[DWQB_R_YS] = v[11];
  r[DWQB_R_ZS] = v[12];
  r[DWQB_R_Y_MIN] = v[13];
  r[DWQB_R_Y_MAX] = v[14];
  r[DWQB_R_Z_MIN] = v[15];
  r[DWQB_R_Z_MAX] = v[16];
  r[DWQB_R_T_MAX] = t_wall;
  r[DWQB_R_W1_MAX] = v[2];
  r[DWQB_R_W1_MIN] = v[3];
  t->station_count = 1;
  const double inv_a = Reciprocal(v[0]);
  if (Has_Four_Points(mode)) {
    r[DWQB_R_IT] = v[10];
    r[DWQB_R_W2_MAX] = v[6];
    r[DWQB_R_W2_MIN] = v[7];
    const double shear_y = mode >= 5 ? 1.5 * inv_a : Reciprocal(v[8]);
    const double shear_z = mode >= 5 ? 1.5 * inv_a : Reciprocal(v[4]);
    for (int i = 0; i < 4; ++i) {
      const bool y_max = i % 2 == 0, z_max = i < 2;
      t->y[i] = y_max ? v[14] : v[13];
      t->z[i] = z_max ? v[16] : v[15];
      t->unit[SSP_SIGMA_N][i] = inv_a;
      t->unit[SSP_SIGMA_M1][i] = Reciprocal(z_max ? v[2] : v[3]);
      t->unit[SSP_SIGMA_M2][i] = Reciprocal(y_max ? v[6] : v[7]);
      t->unit[SSP_TAU_V1][i] = shear_y;
      t->unit[SSP_TAU_V2][i] = shear_z;
      t->unit[SSP_TAU_T][i] = Reciprocal(v[9]);
      t->t[i] = t_wall;
    }
    t->point_count = 4;
  } else {
    for (int i = 0; i < 2; ++i) {
      t->y[i] = 0.0;
      t->z[i] = i == 0 ? v[16] : v[15];
      t->unit[SSP_SIGMA_N][i] = inv_a;
      t->unit[SSP_SIGMA_M1][i] = Reciprocal(i == 0 ? v[2] : v[3]);
      t->unit[SSP_TAU_V2][i] = Reciprocal(v[4]);
      t->t[i] = t_wall;
    }
    t->point_count = 2;
  }
  if (d->placement_given) {
    Transform_Point(d->placement, &r[DWQB_R_YS], &r[DWQB_R_ZS]);
    Transform_Point(d->placement, &r[DWQB_R_YM], &r[DWQB_R_ZM]);
    Move_DWQB_Model(d->placement);
    for (int i = 0; i < t->point_count; ++i) Transform_Point(d->placement, &t->y[i], &t->z[i]);
    for (int i = 0; i < t->point_count; ++i) {
      r[DWQB_R_Y_MIN] = i ? std::fmin(r[DWQB_R_Y_MIN], t->y[i]) : t->y[i];
      r[DWQB_R_Y_MAX] = i ? std::fmax(r[DWQB_R_Y_MAX], t->y[i]) : t->y[i];
      r[DWQB_R_Z_MIN] = i ? std::fmin(r[DWQB_R_Z_MIN], t->z[i]) : t->z[i];
      r[DWQB_R_Z_MAX] = i ? std::fmax(r[DWQB_R_Z_MAX], t->z[i]) : t->z[i];
    }
  }
  return DWQB_OK;
}

/* ---- the thin-walled model ---- */

// The block of an imported section into the model; 1 when it cannot be read.
static int Build_Imported_Model(const char* block_name, FILE* block, FILE* messages) {
  if (!block || !Seek_Keyword_Line(block, block_name, 1)) return 1;
  int types[DWQB_FLAT_ROWS];
  DWQBLineParams params[DWQB_FLAT_ROWS];
  int bits;
  if (Read_TAVO_EIN_Block(block, messages, types, params, &bits) != 0) return 1;
  const DWQBFlatTables& f = DWQB_Model.flat;
  for (int i = 0; i < f.node_count; ++i) Add_DWQB_Node(f.node_id[i], f.node_y[i], f.node_z[i]);
  for (int i = 0; i < f.line_count; ++i)
    Add_DWQB_Line(f.line_id[i], types[i], f.node_id[f.start_index[i]], f.node_id[f.end_index[i]],
                  &params[i]);
  return 0;
}

// Rolled I-sections carry the root radius of their table in the c/t ratios.
static bool Has_Rolled_Root_Radius(const char* name) {
  const int first = std::toupper(static_cast<unsigned char>(name[0]));
  return first == 'H' || first == 'I' || first == 'S' || first == 'W' ||
         strncasecmp(name, "DIL", 3) == 0;
}

// The catalogue outline of a rolled profile when the section manager is
// installed and the outline fits its shape's template.
static int Add_Catalogue_Outline(const char* name, const float* v) {
  if (!Is_Profile_Manager_Available()) return 0;
  const SectionDatabaseRecord* record = Get_Section_Database_Record(name);
  SectionOutline* outline = record ? Build_Database_Section_Outline(record) : nullptr;
  if (!outline) return 0;
  const int added = Add_Outline_to_DWQB(outline, record->shape, v[PTV_B], v[PTV_H]);
  Free_Section_Outline(outline);
  return added;
}

// The model of a rolled profile or a parametric shape.  Its plate elements
// go to the line table also when the catalogue's outline forms the model:
// the outline follows the built-in model's order line by line.
static void Build_Shape_Section(int kind, const KeyDescription* d) {
  const bool rolled = kind == CHECK_SHAPE_BY_NAME;
  int model = rolled ? Get_Shape_Model_of_Family(Get_Profile_Family_of_Name(d->name))
                     : SHAPE_MODEL_NONE;
  if (model == SHAPE_MODEL_NONE) model = Get_Shape_Model_of_Name(d->name);
  const double r =
      rolled && model == SHAPE_MODEL_I && Has_Rolled_Root_Radius(d->name) ? d->values[PTV_R] : 0.0;
  ShapeModel m;
  if (!Build_Shape_Model(model, d->values, r, &m)) return;  // no lines: the calculation says so
  if (!(rolled && Add_Catalogue_Outline(d->name, d->values))) {
    for (int k = 0; k < m.node_count; ++k) Add_DWQB_Node(k + 1, m.y[k], m.z[k]);
    for (int k = 0; k < m.line_count; ++k) Add_DWQB_Line_Const(k + 1, m.start[k], m.end[k], m.t[k]);
  }
  SectionStressPoints* t = &Section_Stress_Points;
  for (int k = 0; k < m.line_count; ++k) {
    t->ct_kind[k] = m.ct_kind[k];
    t->ct_ratio[k] = m.ct_ratio[k];
    t->end_points[k][0] = SSP_POINTS_PER_LINE * k;
    t->end_points[k][1] = SSP_POINTS_PER_LINE * k + 30;
  }
}

// Every line has a length: the box of a model whose lines collapsed into
// points would mean nothing, and the calculation reports them.
static bool Lines_Have_Length(void) {
  for (const DWQBLine* l = DWQB_Model.line_head; l; l = l->next)
    if (!l->start || !l->end || (l->start->y == l->end->y && l->start->z == l->end->z)) return false;
  return true;
}

// Moves the centre of the model's box to the origin, turned by 90 degrees
// for a turned section; answers the box centre before the move.
static void Centre_Model(bool turned, double* cy, double* cz) {
  *cy = *cz = 0.0;
  if (!DWQB_Model.line_head || !Lines_Have_Length()) return;
  double y0, z0, y1, z1;
  Calc_DWQB_Extent(&y0, &z0, &y1, &z1);
  *cy = (y0 + y1) / 2;
  *cz = (z0 + z1) / 2;
  const double move[3] = {-*cy, -*cz, turned ? Pi / 2 : 0.0};
  if (turned || *cy != 0.0 || *cz != 0.0) Move_DWQB_Model(move);
}

// Area, centroid, principal values and extreme-fibre moduli in place of
// the computed ones.
struct SectionPresets {
  double A, ys, zs, alpha, i1, i2;
  double w1_max, w1_min, w2_max, w2_min;
};

static void Preset_Section_Values(const SectionPresets& p) {
  double* r = DWQB_Model.results.value;
  DWQB_Model.options |= DWQB_OPT_PRESET_VALUES;
  r[DWQB_R_A] = p.A;
  r[DWQB_R_YS] = p.ys;
  r[DWQB_R_ZS] = p.zs;
  r[DWQB_R_ALPHA] = p.alpha;
  r[DWQB_R_I1] = p.i1;
  r[DWQB_R_I2] = p.i2;
  r[DWQB_R_W1_MAX] = p.w1_max;
  r[DWQB_R_W1_MIN] = p.w1_min;
  r[DWQB_R_W2_MAX] = p.w2_max;
  r[DWQB_R_W2_MIN] = p.w2_min;
}

static void Preset_Shape_Values(int kind, const float* v, bool placed) {
  const int options = Section_Value_Options;
  int flags = 0;
  if (options & SECTION_VALUES_SHAPE_SECTION) flags |= SHAPE_VALUES_SECTION;
  if (options & SECTION_VALUES_SHAPE_IT) flags |= SHAPE_VALUES_TORSION;
  if (options & SECTION_VALUES_SHAPE_IW) flags |= SHAPE_VALUES_WARPING;
  if (options & SECTION_VALUES_SHAPE_WPL) flags |= SHAPE_VALUES_PLASTIC;
  if (!flags) return;
  ShapeDescriptorValues s;
  if (!Calc_Shape_Descriptor_Values(kind, v, flags, &s)) return;
  if ((s.flags & SHAPE_VALUES_SECTION) && !placed) {
    double alpha = s.alpha, ys = s.y_s, w2_a = s.W_zeta_max, w2_b = s.W_zeta_min;
    if (kind == CHECK_SHAPE_Z) {  // the formulas' Z is the model's mirrored: y' = -y
      alpha = -alpha;
      ys = -ys;
      w2_a = -s.W_zeta_min;
      w2_b = -s.W_zeta_max;
    }
    // Each fibre's modulus by its sign: the positive one belongs to the
    // positive side whichever slot the formulas gave it.
    Preset_Section_Values({s.A, ys, s.z_s, alpha, s.I_eta, s.I_zeta,
                           std::fmax(s.W_eta_max, s.W_eta_min), std::fmin(s.W_eta_max, s.W_eta_min),
                           std::fmax(w2_a, w2_b), std::fmin(w2_a, w2_b)});
  }
  if (s.flags & SHAPE_VALUES_TORSION) {
    DWQB_Model.options |= DWQB_OPT_PRESET_IT;
    DWQB_Model.results.value[DWQB_R_IT] = s.I_T;
  }
}

// The table's values of a rolled profile about the centred model (cy, cz:
// the box centre the centring removed).  Turned by 90 degrees, y' = -z and
// z' = y: the principal values and moduli change axes with the signs that
// keep each fibre's modulus positive on the positive side.
static void Preset_Table_Values(const float* v, bool turned, const double* placement,
                                double cy, double cz) {
  const int options = Section_Value_Options;
  double* r = DWQB_Model.results.value;
  if ((options & SECTION_VALUES_TABLE_SECTION) && !placement) {
    SectionPresets p = {v[PTV_A], -cy - v[PTV_YS], -cz - v[PTV_ZS], std::atan(v[PTV_TAN_ALPHA]),
                        v[PTV_I_ETA], v[PTV_I_ZETA],
                        std::fabs(v[PTV_W_ETA_BOTTOM]), -std::fabs(v[PTV_W_ETA_TOP]),
                        std::fabs(v[PTV_W_ZETA_BACK]), -std::fabs(v[PTV_W_ZETA_TIP])};
    if (turned) {
      const SectionPresets q = p;
      p.ys = -q.zs;
      p.zs = q.ys;
      p.i1 = q.i2;
      p.i2 = q.i1;
      p.w1_max = q.w2_max;
      p.w1_min = q.w2_min;
      p.w2_max = -q.w1_min;
      p.w2_min = -q.w1_max;
    }
    Preset_Section_Values(p);
  }
  if ((options & SECTION_VALUES_TABLE_WPL) && v[PTV_WPL_Y2] > 0.0f && v[PTV_WPL_Z2] > 0.0f) {
    // A placement at a right angle turns a turned section back.
    const bool turned_back = placement && std::fabs(std::sin(placement[2])) > 0.9999;
    const bool exchange = turned && !turned_back;
    DWQB_Model.options |= DWQB_OPT_PRESET_WPL;
    r[DWQB_R_WPL_Y] = exchange ? v[PTV_WPL_Z2] : v[PTV_WPL_Y2];
    r[DWQB_R_WPL_Z] = exchange ? v[PTV_WPL_Y2] : v[PTV_WPL_Z2];
  }
  if ((options & SECTION_VALUES_TABLE_IT) && v[PTV_IT] > 0.0f) {
    DWQB_Model.options |= DWQB_OPT_PRESET_IT;
    r[DWQB_R_IT] = v[PTV_IT];
  }
  if ((options & SECTION_VALUES_TABLE_IW) && v[PTV_IW] > 0.0f) {
    DWQB_Model.options |= DWQB_OPT_PRESET_IW;
    r[DWQB_R_IW] = v[PTV_IW];
  }
}

// The values the maker of an imported section gave it ("#Q" and its list
// number), in place of those of its lines; in its own frame, so none for a
// placed section.
static void Preset_Imported_Values(const char* name) {
  int number = 0;
  if (std::sscanf(name, "#Q%d", &number) != 1) return;
  const ImportedSection* s = Get_Imported_Section_by_Index(number);
  if (!s || !s->values.given) return;
  const ImportedSectionValues& v = s->values;
  Preset_Section_Values({v.A, v.y_s, v.z_s, v.alpha, v.I_1, v.I_2, v.W1_max, v.W1_min, v.W2_max, v.W2_min});
}

// Builds, places and calculates the model of the cached key and stores its
// stress points; the status of the step that failed, else 0.
static int Prepare_Thin_Walled(int kind, const KeyDescription* d, FILE* block, FILE* messages) {
  const bool imported = kind == CHECK_SHAPE_IMPORTED;
  const double* placement = d->placement_given ? d->placement : nullptr;
  if (imported) {
    if (Build_Imported_Model(d->name, block, messages) != 0) return 1;
  } else {
    Build_Shape_Section(kind, d);
    Copy_String_Bounded(DWQB_Model.name, d->name, sizeof DWQB_Model.name);
    DWQB_Model.section_number = kind;  // set up, as an imported block sets its type
  }
  double cy = 0.0, cz = 0.0;
  if (!imported) Centre_Model(d->turned == '-', &cy, &cz);
  if (placement) Move_DWQB_Model(placement);
  if (kind == CHECK_SHAPE_BY_NAME)
    Preset_Table_Values(d->values, d->turned == '-', placement, cy, cz);
  else if (!imported)
    Preset_Shape_Values(kind, d->values, placement != nullptr);
  else if (!placement)
    Preset_Imported_Values(d->name);
  Fill_DWQB_Flat_Tables();
  int status = Calc_DWQB_Model();
  if (status > 0) return status;
  status = Store_DWQB_Results();
  if (status > 0) return status;
  return imported ? Store_DWQB_Line_Codes() : DWQB_OK;
}

int Prepare_Section_Stress_Model(const double* placement, const SectionCheckShape* shape,
                                 const SectionCheckName* name, const SectionCheckData* data,
                                 int mode, FILE* block, FILE* messages) {
  SectionStressPoints* t = &Section_Stress_Points;
  if (!shape || !name || !data) return DWQB_NO_NODE_OR_LINE;
  DWQBSectionKey request;
  Build_Key(placement, shape, name, data, messages, &request);
  KeyDescription d;
  Take_Description(&request, &d);
  const bool direct = request.kind == KIND_DIRECT;
  const int stored_mode = direct ? Direct_Mode(mode) : mode;

  if (Compare_DWQB_Section_Key(&request, &Section_Model_Cache_Key) == 0) {
    // Values produced directly have other points for other modes.
    const bool points_differ = direct && Has_Four_Points(t->mode) != Has_Four_Points(stored_mode);
    if (t->mode == 0) return 1;
    if (!points_differ) {
      t->mode = stored_mode;
      return DWQB_OK;
    }
  }
  if (!Copy_DWQB_Section_Key(&Section_Model_Cache_Key, &request)) {
    t->mode = 0;
    return 1;
  }
  Reset_DWQB();
  Reset_Section_Stress_Points();
  const int status = direct ? Prepare_Direct_Values(&d, stored_mode)
                            : Prepare_Thin_Walled(request.kind, &d, block, messages);
  t->mode = status == DWQB_OK ? stored_mode : 0;
  return status;
}

int Prepare_Section_Stress_Model0(const SectionCheckShape* shape, const SectionCheckName* name,
                                  const SectionCheckData* data, int mode, FILE* block,
                                  FILE* messages) {
  return Prepare_Section_Stress_Model(nullptr, shape, name, data, mode, block, messages);
}

int Reset_Section_Stress_Points(void) {
  SectionStressPoints* t = &Section_Stress_Points;
  t->mode = t->line_rows = t->station_count = t->point_count = 0;
  const size_t from = offsetof(SectionStressPoints, reference);
  std::memset(reinterpret_cast<char*>(t) + from, 0, sizeof *t - from);
  t->principal_cos = 1.0;
  return 0;
}
