// The description of a cross-section check on the description stream: the
// section with its dimensions and section values, the material with the
// values of the standard-shape interaction and the idealisation of the
// partial-internal-forces method, and the procedures the check runs.
//
// Every print prepares the section's stress model first: the section
// values, the largest plate thickness (which fixes the yield strength) and
// the line list of the extended method come from it.  Lengths print in cm,
// strengths in MN/m², part resistances in kN and kNm.
#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "jovlib/olifont.h"
#include "zarnextr/checkdesc.h"
#include "zarnextr/checkdriver.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/plo.h"
#include "zarnextr/qimport_files.h"
#include "zarnextr/stressmodel.h"
#include "zarnextr/tsv.h"
#include "zarnextr/tsv_ex.h"

static const char* const In = Check_Description_Indent;
static const char* const Alpha = OLI_ALPHA ""_cp;
static const char* const Beta = OLI_BETA ""_cp;
static const char* const Gamma = OLI_GAMMA ""_cp;
static const char* const Eta = OLI_ETA ""_cp;
static const char* const Zeta = OLI_ZETA ""_cp;
static const char* const Tau = OLI_TAU ""_cp;
static const char* const Psi = OLI_PSI ""_cp;
static const double Sqrt3 = 1.7320508075688772;
static const double Degrees_per_Radian = 180.0 / M_PI;

// Prepares the section as the check driver does; an imported section reads
// its block from the block file.  The status of the preparation.
static int Prepare_Described_Section(const SectionCheckShape* shape, const SectionCheckName* name,
                                     const SectionCheckData* data, int spatial) {
  if (!shape || !name || !data)
    return Prepare_Section_Stress_Model0(shape, name, data, 0, nullptr, nullptr);
  FILE* block = shape->shape_kind == CHECK_SHAPE_IMPORTED ? Open_TAVO_EIN_File() : nullptr;
  const int status = Prepare_Section_Stress_Model0(
      shape, name, data, Get_Effective_Procedure_Selector(shape->shape_kind, spatial), block,
      nullptr);
  if (block) std::fclose(block);
  return status;
}

static double Model_Value(int index) { return DWQB_Model.results.value[index]; }

// The largest plate thickness of the prepared section in mm.
static double Largest_Thickness(void) { return 10 * Model_Value(DWQB_R_T_MAX); }

// ---------------------------------------------------------------------------
// Section

static const char* const Kind_Names[] = {
    nullptr,          "I-Querschnitt",       "T-Querschnitt",     "U-Querschnitt",
    "M-Querschnitt",  "L-Querschnitt",       "Z-Querschnitt",     "Rohr",
    "doppeltsymm. Kasten", "Pi-Querschnitt", "einfachsymm. Kasten", "Flacheisen",
    "Rundstahl",      "allg. I-Querschnitt", "gedrehter I-Querschnitt"};
enum { KIND_NAME_COUNT = sizeof Kind_Names / sizeof Kind_Names[0] };

// The number the section type is known by: plane checks number the kinds
// by their own table, spatial ones keep the kind but for three solids.
static int Section_Type_Number(int kind, int spatial) {
  if (spatial) {
    switch (kind) {
      case CHECK_SHAPE_FLAT: return 12;
      case CHECK_SHAPE_ROUND_BAR: return 13;
      case CHECK_SHAPE_GENERAL_I: return 11;
      default: return kind;
    }
  }
  switch (kind) {
    case CHECK_SHAPE_RHS: return 2;
    case CHECK_SHAPE_CHS: return 8;
    case CHECK_SHAPE_BOX: return 6;
    case CHECK_SHAPE_PI: return 4;
    case CHECK_SHAPE_SINGLE_BOX: return 5;
    case CHECK_SHAPE_FLAT: return 9;
    case CHECK_SHAPE_ROUND_BAR: return 10;
    case CHECK_SHAPE_GENERAL_I: return 3;
    case CHECK_SHAPE_TURNED_I: return 7;
    default: return kind;
  }
}

struct ShapeDimension {
  const char* name;
  double value;  // cm
};
enum { SHAPE_DIMENSIONS = 8 };

// The dimensions the kind's section model reads, in the order of the data
// record.  The three box kinds hold both webs' thickness in one entry and
// print one web's; a Z holds (b + s)/2 and prints its flange width.
static int Shape_Dimensions(int kind, const float* d, ShapeDimension out[SHAPE_DIMENSIONS]) {
  int n = 0;
  auto add = [&](const char* name, double value) { out[n++] = {name, value}; };
  switch (kind) {
    case CHECK_SHAPE_I:
    case CHECK_SHAPE_T:
    case CHECK_SHAPE_CHANNEL:
    case CHECK_SHAPE_RHS:
    case CHECK_SHAPE_ANGLE:
    case CHECK_SHAPE_TURNED_I:
      add("h", d[0]), add("s", d[2]), add("b", d[1]), add("t", d[3]);
      break;
    case CHECK_SHAPE_Z:
      add("h", d[0]), add("s", d[2]), add("b", 2.0 * d[1] - d[2]), add("t", d[3]);
      break;
    case CHECK_SHAPE_BOX:  // both plates b_o wide, no c
      add("t╬\\u╬r"_cp, d[1]), add("a", d[2]), add("b", d[4]), add("t╬\\o╬r"_cp, d[5]);
      add("s", d[6] / 2.0), add("h", d[7]);
      break;
    case CHECK_SHAPE_PI:
    case CHECK_SHAPE_SINGLE_BOX:
      add("b╬\\u╬r"_cp, d[0]), add("t╬\\u╬r"_cp, d[1]), add("a", d[2]), add("c", d[3]);
      add("b╬\\o╬r"_cp, d[4]), add("t╬\\o╬r"_cp, d[5]), add("s", d[6] / 2.0), add("h", d[7]);
      break;
    case CHECK_SHAPE_FLAT:
      add("h", d[0]), add("b", d[1]);
      break;
    case CHECK_SHAPE_ROUND_BAR:
      add("d", d[0]);
      break;
    case CHECK_SHAPE_GENERAL_I:
      add("h", d[0]), add("t╬\\o╬r"_cp, d[1]), add("t╬\\u╬r"_cp, d[2]), add("s", d[3]);
      add("b╬\\o╬r"_cp, d[4]), add("b╬\\u╬r"_cp, d[5]);
      break;
  }
  return n;
}

static void Print_Geometry(FILE* p, int kind, const float* d) {
  if (kind == CHECK_SHAPE_CHS) {  // a thin wall needs its hundredths
    std::fprintf(p, "r╬\\a╬r = %.2f cm,  r╬\\i╬r = %.2f cm"_cp, d[0] / 2.0, d[0] / 2.0 - d[2]);
    return;
  }
  ShapeDimension dims[SHAPE_DIMENSIONS];
  const int n = Shape_Dimensions(kind, d, dims);
  for (int i = 0; i < n; ++i)
    std::fprintf(p, "%s%s = %.1f cm", i ? ",  " : "", dims[i].name, dims[i].value);
}

static void Print_Section_Values(FILE* p, int spatial) {
  const double A = Model_Value(DWQB_R_A), I_y = Model_Value(DWQB_R_IY);
  if (spatial)
    std::fprintf(p, " %sQuerschnittswerte:  A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r,  I╬\\n╬r = %.1f cm╬/4╬r,  I╬\\mn╬r = %.1f cm╬/4╬r\n"_cp,
                 In, A, I_y, Model_Value(DWQB_R_IZ), Model_Value(DWQB_R_IYZ));
  else
    std::fprintf(p, " %sQuerschnittswerte:  A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n"_cp, In, A,
                 I_y);
  const double alpha = Model_Value(DWQB_R_ALPHA);
  if (std::fabs(alpha) > 0.001)
    std::fprintf(p, " %sQuerschnittswerte (Hauptachsen):  I╬\\%s╬r = %.1f cm╬/4╬r,  I╬\\%s╬r = %.1f cm╬/4╬r,  %s = %.2f °\n"_cp,
                 In, Eta, Model_Value(DWQB_R_I1), Zeta, Model_Value(DWQB_R_I2), Alpha,
                 alpha * Degrees_per_Radian);
  std::fprintf(p, " %sQuerschnittswerte (Torsion):  I╬\\T╬r = %.2f cm╬/4╬r,  I╬\\w╬r = %.2f cm╬/6╬r\n"_cp,
               In, Model_Value(DWQB_R_IT), Model_Value(DWQB_R_IW));
}

int Print_Check_Section(const SectionCheckNorm* norm, int reserve, const SectionCheckShape* shape,
                        const SectionCheckData* data, const SectionCheckName* name, int spatial) {
  (void)norm;
  (void)reserve;
  const int status = Prepare_Described_Section(shape, name, data, spatial);
  FILE* p = Get_Check_Description_Stream();
  if (status != 0 || !p) return status;
  const int kind = shape->shape_kind;
  const float* d = data->dims;
  char text[CHECK_NAME_SIZE];
  Get_Check_Profile_Name(name, text, sizeof text);
  std::fprintf(p, " %s", In);
  if (kind < 0) {
    std::fprintf(p, "Allgemeiner Querschnitt:  A = %.1f cm╬/2╬r,  W╬\\o╬r = %.1f cm╬/3╬r,  W╬\\u╬r = %.1f cm╬/3╬r\n"_cp,
                 d[0] * 1e4, d[2] * 1e6, d[3] * 1e6);
  } else if (kind == CHECK_SHAPE_IMPORTED) {
    std::fprintf(p, "Benutzerdefinierter Querschnitt aus 9V-TAVO: %s\n", text);
  } else if (kind == CHECK_SHAPE_BY_NAME) {
    const bool turned = Is_Check_Name_Turned(name);
    std::fprintf(p, "Profil %s", text);
    if (!spatial)
      std::fprintf(p, ", Biegung um die %s-Achse", turned ? "z" : "y");
    else if (turned)
      std::fputs(" (90° gedreht)"_cp, p);
    std::fputs("\n", p);
  } else {
    std::fprintf(p, spatial ? "Querschnitts-Typ S%d" : "Querschnitts-Typ %d",
                 Section_Type_Number(kind, spatial));
    std::fprintf(p, ":  %s\n %sQuerschnittsgeometrie:  ",
                 kind < KIND_NAME_COUNT ? Kind_Names[kind] : "?????", In);
    Print_Geometry(p, kind, d);
    std::fputs("\n", p);
  }
  Print_Section_Values(p, spatial);
  return 0;
}

// ---------------------------------------------------------------------------
// Material

// " %sBrandfall: ..." with the characteristic strength fy_k and the yield
// reduction factor of the data record.
static void Print_Fire_Line(FILE* p, const CheckDescriptionRecord* c, double fy_k) {
  const double k = c->data->fire[0];
  std::fprintf(p, " %sBrandfall:  T╬\\fi╬r = %.2f °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = %.0f * %.4f MN/m╬/2╬r = %.2f MN/m╬/2╬r\n"_cp,
               In, c->fire_temperature, fy_k, k, fy_k * k);
}

static const char* const Interaction_Texts[] = {
    "  Biegung um y-Achse - doppeltsymmetrische I-Profile",
    "  Biegung um y-Achse - einfachsymmetrisch",
    "  Biegung um y-Achse - doppeltsymmetrisch",
    "  Biegung um z-Achse - doppeltsymmetrisch",
    "  Biegung um y- und z-Achse - Kreisring"};

// The interaction's dimensions are in m and kN/m² (areas m², the modulus
// m³): printed in cm², cm, cm³ and MN/m².
static void Print_Interaction_Values(FILE* p, int type, const float* v) {
  if (type < 1 || type > 5) return;
  std::fprintf(p, " %sInteraktionsbedingung %d:%s\n %sInteraktionswerte:  ", In, type,
               Interaction_Texts[type - 1], In);
  const double a = 1e4, l = 100;
  switch (type) {
    case 1:
      std::fprintf(p, "A = %.1f cm╬/2╬r,  h╬\\S╬r = %.2f cm,  s = %.2f cm,  W╬\\pl╬r = %.1f cm╬/3╬r"_cp,
                   a * v[0], l * v[1], l * v[2], 1e6 * v[3]);
      break;
    case 2:
      std::fprintf(p, "A╬\\1╬r = %.1f cm╬/2╬r,  A╬\\2╬r = %.1f cm╬/2╬r,  A╬\\3╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.2f cm"_cp,
                   a * v[0], a * v[1], a * v[2], l * v[3]);
      break;
    case 3:
      std::fprintf(p, "A = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.2f cm"_cp, a * v[0],
                   a * v[1], l * v[2]);
      break;
    case 4:
      std::fprintf(p, "A╬\\G╬r = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  b = %.2f cm"_cp, a * v[0],
                   a * v[1], l * v[2]);
      break;
    case 5:
      std::fprintf(p, "d╬\\M╬r = %.2f cm,  t = %.2f cm"_cp, l * v[0], l * v[1]);
      break;
  }
  std::fprintf(p, ",  %s╬\\S╬r = %.1f MN/m╬/2╬r\n"_cp, Beta, 0.001 * v[4]);
}

struct TSVPlates {
  TSVPlate top, web, bottom;
};

static TSVPlate Block_Plate(const float* b, int y_index, int width_index) {
  return TSVPlate{b[y_index], b[y_index + 1], b[width_index], b[width_index + 1]};
}

static TSVPlates Block_Plates(const float* b) {
  return {Block_Plate(b, TSV_BLOCK_TOP_Y, TSV_BLOCK_TOP_WIDTH),
          Block_Plate(b, TSV_BLOCK_WEB_Y, TSV_BLOCK_WEB_HEIGHT),
          Block_Plate(b, TSV_BLOCK_BOTTOM_Y, TSV_BLOCK_BOTTOM_WIDTH)};
}

static bool Present(const TSVPlate& p) { return p.width > 0 && p.t > 0; }

static void Print_TSV_Idealisation(FILE* p, const SectionCheckData* data, int spatial) {
  const float* b = data->method_block;
  const TSVPlates s = Block_Plates(b);
  const double D = s.web.width, t = s.web.t;
  const int ideal = data->method_word & TSV_IDEALISATION_MASK;
  switch (ideal) {
    case TSV_SOLID_BAR:
      if (2 * t >= D * (1 - 1e-6))
        std::fprintf(p, " %sRundstahl-Querschnitt:  d = %.2f cm\n", In, D);
      else
        std::fprintf(p, " %sKreisring-Querschnitt:  d╬\\a╬r = %.2f cm,  d╬\\i╬r = %.2f cm\n"_cp, In,
                     D, D - 2 * t);
      break;
    case TSV_CIRCULAR_TUBE:
      std::fprintf(p, " %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", In, D, t);
      break;
    case TSV_RECTANGLE:
      std::fprintf(p, " %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", In, D, t);
      break;
    case TSV_TWO_PLATES:
    case TSV_THREE_PLATES: {
      std::fprintf(p, " %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel %s = %.2f °:\n"_cp,
                   In, ideal, Alpha, Model_Value(DWQB_R_ALPHA) * Degrees_per_Radian);
      const TSVPlate& o = s.top;
      const TSVPlate& u = s.bottom;
      if (Present(o))
        std::fprintf(p, " %s b╬\\o╬r = %.2f cm,  t╬\\o╬r = %.2f cm,  y╬\\o╬r = %.2f cm,  z╬\\o╬r = %.2f cm\n"_cp,
                     In, o.width, o.t, o.y - s.web.y, o.z - s.web.z);
      std::fprintf(p, " %s h╬\\s╬r = %.2f cm,  t╬\\s╬r = %.2f cm\n"_cp, In, D, t);
      if (Present(u))
        std::fprintf(p, " %s b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.2f cm,  y╬\\u╬r = %.2f cm,  z╬\\u╬r = %.2f cm\n"_cp,
                     In, u.width, u.t, u.y - s.web.y, u.z - s.web.z);
      break;
    }
    default: return;  // no idealisation prepared
  }
  if (spatial)
    std::fprintf(p, " %sPlastische Formbeiwerte:  %s╬\\pl,%s╬r = %.3f,  %s╬\\pl,%s╬r = %.3f\n"_cp, In,
                 Alpha, Eta, b[TSV_BLOCK_SHAPE_FACTOR_ETA], Alpha, Zeta,
                 b[TSV_BLOCK_SHAPE_FACTOR_ZETA]);
}

int Print_Check_Material(const SectionCheckNorm* norm, int key, int spatial) {
  FILE* p = Get_Check_Description_Stream();
  CheckDescriptionRecord c;
  if (!p || !Get_Described_Check(key, &c)) return 0;
  if (Prepare_Described_Section(c.shape, c.name, c.data, spatial) != 0) return 0;
  const int methods = Select_Check_Methods(norm, c.shape, c.name, c.data, spatial);
  const double t_max = Largest_Thickness();
  const int id = Get_Check_Grade_Id(norm, c.shape);
  const double fy_k = Get_Check_Material_fy(norm, id, t_max);
  std::fprintf(p, " %sMaterial", In);
  Print_Check_Code_Text(p, norm);
  std::fprintf(p, ":  %s %s,  t╬\\max╬r = %.0f mm"_cp,
               Get_Check_Code(norm) == CHECK_CODE_EN1999 ? "Aluminium" : "Stahl",
               Get_Check_Material_Name(norm, id), t_max);
  if (methods & CHECK_METHOD_FIRE) {
    std::fputs("\n", p);
    Print_Fire_Line(p, &c, fy_k);
  } else {
    std::fprintf(p, ",  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n"_cp, fy_k);
  }
  Print_Check_Section(norm, 0, c.shape, c.data, c.name, spatial);
  if (methods & CHECK_METHOD_INTERACTION)
    Print_Interaction_Values(p, c.shape->interaction_type, c.data->interaction);
  if (methods & CHECK_METHOD_TSV) Print_TSV_Idealisation(p, c.data, spatial);
  return 1;
}

// ---------------------------------------------------------------------------
// Procedure

// γM, fy,d and τR,d after a procedure's name, then how its limit moments
// are capped: not at all with redistribution; without it the partial-
// internal-forces method scales the moments by 0.8 times a plastic shape
// factor above 1.25 (1.25 M_el at most).
static void Print_Plastic_Lines(FILE* p, const CheckDescriptionRecord* c, double fy_d,
                                bool tsv) {
  std::fprintf(p, ":\n %s %s╬\\M╬r = %.2f,  f╬\\y,d╬r = %.2f MN/m╬/2╬r,  %s╬\\R,d╬r = %.2f MN/m╬/2╬r\n"_cp,
               In, Gamma, c->gamma_M, fy_d, Tau, fy_d / Sqrt3);
  if (c->methods & CHECK_METHOD_REDISTRIBUTION) {
    std::fprintf(p, " %s Keine Begrenzung der Grenzbiegemomente.\n", In);
    return;
  }
  const float* b = c->data->method_block;
  const double a_eta = b[TSV_BLOCK_SHAPE_FACTOR_ETA], a_zeta = b[TSV_BLOCK_SHAPE_FACTOR_ZETA];
  if (!tsv || !(a_eta > 1.25 || a_zeta > 1.25)) {
    std::fprintf(p, " %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n", In);
    return;
  }
  std::fprintf(p, " %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", In);
  std::fprintf(p, "  %s╬\\M%s╬r = %.3f,  %s╬\\M%s╬r = %.3f\n"_cp, Alpha, Eta,
               a_eta > 1.25 ? 0.8 * a_eta : 1.0, Alpha, Zeta, a_zeta > 1.25 ? 0.8 * a_zeta : 1.0);
}

// The plastic resistances of the idealisation's parts at ρ = 1, as the
// method's part checks use them (f and τ in kN/cm²): a plate carries
// V_pl = b t τ, the torque M_pl,xp = τ/2 times its torsion modulus,
// N_pl = b t f and M_pl = b² t f / 4 about its own strong axis; a tube
// of radii r_a and r_i V_pl = 2 (r_a² - r_i²) τ, M_pl,xp = 2π/3 (r_a³ -
// r_i³) τ, N_pl = π (r_a² - r_i²) f and M_pl = 4/3 (r_a³ - r_i³) f.  The
// flanges carry the parts of Vy and Mz given by their levers about the
// web centre (ψ).
static void Print_TSV_Part_Resistances(FILE* p, const SectionCheckData* data, double fy_d) {
  const TSVPlates s = Block_Plates(data->method_block);
  const double f = 0.1 * fy_d, tau = f / Sqrt3;
  const int ideal = data->method_word & TSV_IDEALISATION_MASK;
  if (ideal == TSV_CIRCULAR_TUBE || ideal == TSV_SOLID_BAR) {
    const double ro = s.web.width / 2, ri = std::fmax(ro - s.web.t, 0.0);
    const double A2 = ro * ro - ri * ri, A3 = ro * ro * ro - ri * ri * ri;
    std::fprintf(p, " %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\pl╬r = %.2f kNm\n"_cp,
                 In, 2 * A2 * tau, 0.01 * 2 * M_PI / 3 * A3 * tau, M_PI * A2 * f,
                 0.01 * 4.0 / 3.0 * A3 * f);
    return;
  }
  if (ideal == TSV_RECTANGLE) {
    const double h = s.web.width, b = s.web.t, A = h * b;
    std::fprintf(p, " %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\y,pl╬r = %.2f kNm,  M╬\\z,pl╬r = %.2f kNm\n"_cp,
                 In, A * tau, 0.01 * Calc_TSV_Torsion_Modulus(h, b) * tau / 2, A * f,
                 0.01 * h * h * b * f / 4, 0.01 * b * b * h * f / 4);
    return;
  }
  if (ideal != TSV_TWO_PLATES && ideal != TSV_THREE_PLATES) return;
  const TSVPlate* plates[3] = {&s.top, &s.web, &s.bottom};
  double IT[3], IT_sum = 0;
  for (int k = 0; k < 3; ++k) {
    const TSVPlate& q = *plates[k];
    IT[k] = Present(q) ? q.width * q.t * q.t * q.t / 3 : 0.0;
    IT_sum += IT[k];
  }
  const bool has_o = Present(s.top), has_u = Present(s.bottom);
  const double z0 = data->method_block[TSV_BLOCK_Z0], dz = s.bottom.z - s.top.z;
  double psi[3] = {1.0, 0.0, 1.0};
  if (has_o && has_u) {
    psi[0] = dz != 0 ? (s.bottom.z - z0) / dz : 0.0;
    psi[2] = dz != 0 ? (z0 - s.top.z) / dz : 0.0;
  }
  static const char* const Part[3] = {"o", "s", "u"};
  std::fprintf(p, " %s plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n"_cp, In);
  for (int k = 0; k < 3; ++k) {
    const TSVPlate& q = *plates[k];
    if (!Present(q)) continue;
    const char* x = Part[k];
    const double A = q.width * q.t;
    std::fprintf(p, " %s  V╬\\pl,%s╬r = %.1f,  M╬\\pl,xp,%s╬r = %.2f,  N╬\\pl,%s╬r = %.1f,  M╬\\pl,%s╬r = %.2f,  I╬\\T,%s╬r/I╬\\T╬r = %.2f"_cp,
                 In, x, A * tau, x, 0.01 * Calc_TSV_Torsion_Modulus(q.width, q.t) * tau / 2, x,
                 A * f, x, 0.01 * q.width * A * f / 4, x, IT_sum > 0 ? IT[k] / IT_sum : 0.0);
    if (k != 1) std::fprintf(p, ",  %s╬\\%s╬r = %.2f"_cp, Psi, x, psi[k]);
    std::fputs("\n", p);
  }
}

// The head of one buckling case: about a principal axis in a spatial
// check, in or out of the plane in a plane one.
static void Print_Buckling_Case(FILE* p, int spatial, int second, double beta, double L) {
  if (spatial)
    std::fprintf(p, " %sKnicken um die %s-Achse", In, second ? Zeta : Eta);
  else
    std::fprintf(p, " %sKnicken %s", In, second ? "aus der Ebene heraus" : "in der Ebene");
  std::fprintf(p, ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm\n"_cp, Beta, beta, 100 * L,
               100 * beta * L);
}

int Print_Check_Procedure(int key, const NCHWData* check_data, int spatial) {
  FILE* p = Get_Check_Description_Stream();
  CheckDescriptionRecord c;
  if (!p || !Get_Described_Check(key, &c)) return 0;
  if (Prepare_Described_Section(c.shape, c.name, c.data, spatial) != 0) return 0;
  const bool en_data =
      (Get_Check_Data_Buckling_Flags(check_data).first & 0xFFFF) == CHECK_DATA_EN_FAMILY;
  const SectionCheckNorm norm =
      c.norm ? *c.norm : SectionCheckNorm{en_data ? CHECK_CODE_EN1993 : CHECK_CODE_DIN18800, 0};
  const int code = Get_Check_Code(&norm);
  const int m = c.methods;
  const double fy_k = Get_Check_Material_fy(&norm, Get_Check_Grade_Id(&norm, c.shape),
                                            Largest_Thickness());
  const double fy = m & CHECK_METHOD_FIRE ? fy_k * c.data->fire[0] : fy_k;
  const double fy_d = c.gamma_M > 0 ? fy / c.gamma_M : 0.0;

  if (m & CHECK_METHOD_FIRE) Print_Fire_Line(p, &c, fy_k);
  if (m & CHECK_METHOD_INTERACTION) {
    const double beta_d = c.gamma_M > 0 ? 0.001 * c.data->interaction[4] / c.gamma_M : 0.0;
    std::fprintf(p, code == CHECK_CODE_DIN18800
                        ? " %sPlastischer Nachweis (El. 757):  Interaktion %d"
                        : " %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d",
                 In, c.shape->interaction_type);
    std::fprintf(p, ",  %s╬\\M╬r = %.2f,  %s╬\\S,d╬r = %.1f MN/m╬/2╬r\n"_cp, Gamma, c.gamma_M, Beta,
                 beta_d);
  }
  if (m & CHECK_METHOD_PLO) {
    std::fprintf(p, " %sPlastischer Querschnittsnachweis: Dehnungsiteration", In);
    if (c.data->method_word & PLO_QUICK_CHECK)
      std::fputs(", ohne Iteration der Schubausnutzung", p);
    else
      std::fprintf(p, ", Iteration der Schubausnutzung (tol = %.3g)", c.data->method_block[2]);
    Print_Plastic_Lines(p, &c, fy_d, false);
  }
  if (m & CHECK_METHOD_TSV_EX) {
    std::fprintf(p, " %sPlastischer Querschnittsnachweis: erweitertes Teilschnittgrößenverfahren"_cp,
                 In);
    Print_Plastic_Lines(p, &c, fy_d, false);
    Print_TSV_Ex_Lines(p, 0, In);
  }
  if (m & CHECK_METHOD_TSV) {
    std::fprintf(p, " %sPlastischer Querschnittsnachweis: Teilschnittgrößenverfahren%s"_cp, In,
                 m & CHECK_METHOD_REDISTRIBUTION ? " mit Umlagerung" : " ohne Umlagerung");
    Print_Plastic_Lines(p, &c, fy_d, true);
    Print_TSV_Part_Resistances(p, c.data, fy_d);
  }
  if (m & CHECK_METHOD_ELASTIC) {
    Print_Elastic_Check_Text(p, code, &c);
    static const struct {
      int bit;
      const char* text;
    } rules[] = {{CHECK_METHOD_RULE_747, "El. 747"},
                 {CHECK_METHOD_RULE_749, "El. 749"},
                 {CHECK_METHOD_RULE_750, "El. 750"}};
    bool first = true;
    for (const auto& r : rules) {
      if (!(m & r.bit)) continue;
      if (first)
        std::fprintf(p, "\n %sÖrtlich begrenzte Plastizierung nach "_cp, In);
      else
        std::fputs(", ", p);
      std::fputs(r.text, p);
      first = false;
    }
    std::fputs("\n", p);
  }
  const float* k = c.data->buckling;
  if (m & CHECK_METHOD_BUCKLING_1) Print_Buckling_Case(p, spatial, 0, k[0], k[1]);
  if (m & CHECK_METHOD_BUCKLING_2) Print_Buckling_Case(p, spatial, 1, k[2], k[3]);
  std::fprintf(p, " %s%sGrenzwerte grenz (%s)\n", In, m & CHECK_METHOD_CT ? "" : "keine ",
               Select_Check_Notation(&norm)->ratio);
  return 1;
}
