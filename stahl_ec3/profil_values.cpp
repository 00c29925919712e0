// Section values of profiles: checks and normalises the dimensions of a
// profile by its type, clears what the type does not use, raises too thin
// weld throats, derives the clear widths, takes torsion, warping, shear
// centre, principal axes and plastic moduli from the thin-walled model and
// replaces area, perimeter, shear areas, centroid and second moments by
// closed forms (the catalogue's tapered sections by their catalogue values);
// last the material's strengths for the governing thickness.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/profil_library.h"
#include "stahl_ec3/profil_values.h"

static const double Least = 0.001;        // a dimension below it is missing
static const double Least_Throat = 0.01;  // a throat up to it is no weld
static const double Min_Throat = 3.0;     // smallest effective throat, mm

// "Fehler bei der <what>" into the print list and, when asked, a message box.
static void Report_Error(OLIFile* oli, int show_message, const char* prefix, const char* what) {
  if (oli)
    Write_OLI_Text(oli, "%s%sFehler bei der %s %s\n", OLI_Indent_Prefix, prefix, what,
                   Get_Failed_Marker());
  if (show_message) {
    char text[300];
    std::snprintf(text, sizeof text, "%sFehler bei der %s", prefix, what);
    PrintMessage(text);
  }
}

/* ---- imported sections ---- */

// The values of the imported block; 1 without a consistent section.
static int Take_Imported_Values(ProfileRecord* p) {
  const int consistent = p->imp_polygons ? p->imp_line_count == 0
                                         : p->imp_line_count >= 1 && p->imp_lines != nullptr;
  if (!p->imported_section || !consistent) return 1;
  p->symmetric = 0;
  p->y_s = p->imp_EY;
  p->z_s = p->imp_EZ;
  p->d_w = p->c_f = p->c_fu = 0.0;
  p->A = p->imp_A;
  p->U = p->imp_U;
  p->y_M = p->imp_YM - p->imp_EY;
  p->z_M = p->imp_ZM - p->imp_EZ;
  const double sum = p->imp_I11 + p->imp_I22, diff = p->imp_I11 - p->imp_I22;
  if (std::fabs(p->imp_ALF) > 0.01) {
    const double two_alpha = p->imp_ALF * M_PI / 90;
    p->I_y = (sum + diff * std::cos(two_alpha)) / 2;
    p->I_z = (sum - diff * std::cos(two_alpha)) / 2;
    p->I_yz = diff / 2 * std::sin(-two_alpha);
    p->alpha = p->imp_ALF;
  } else {
    p->I_y = p->imp_I11;
    p->I_z = p->imp_I22;
    p->I_yz = 0.0;
    p->alpha = 0.0;
  }
  p->I_T = p->imp_IT;
  p->I_w = p->imp_CM;
  return 0;
}

/* ---- checks and normalisation ---- */

static void Clear_Welds_and_Radii(ProfileRecord* p) { p->r = p->r2 = p->a_o = p->a_u = 0.0; }
static void Clear_Flags(ProfileRecord* p) { p->through_welded_o = p->through_welded_u = 0; }
static void Clear_Bottom_Flange(ProfileRecord* p) { p->b_fu = p->t_fu = 0.0; }

// A missing flange thickness takes the other flange's.
static void Fill_Flange_Thickness(ProfileRecord* p) {
  if (p->t_fo < Least) p->t_fo = p->t_fu;
  if (p->t_fu < Least) p->t_fu = p->t_fo;
}

// The top width of a trapezoid leaves room for both inclined webs; the
// inclination changes with the width, so the width follows it.
static void Widen_Trapezoid_Top(ProfileRecord* p) {
  for (int pass = 0; pass < 100; ++pass) {
    const double a = Get_Web_Inclination(p);
    const double m = 2 * (p->t_w / std::cos(a) - p->t_fo * std::tan(a));
    if (p->b_fo >= m - 0.001) return;
    p->b_fo = m;
    if (p->b_fo > p->b_fu) p->b_fu = m;
  }
}

// Normalises the dimensions of the type; 0 when they describe no section.
static int Check_Dimensions(ProfileRecord* p) {
  Normalise_Profile_Making(p);
  switch (p->type) {
    case PROFILE_FLAT:
    case PROFILE_ROUND_BAR: {
      const int valid = p->type == PROFILE_FLAT ? p->t_w >= Least && p->h >= Least : p->h >= Least;
      Clear_Welds_and_Radii(p);
      p->b_fo = p->t_fo = 0.0;
      Clear_Bottom_Flange(p);
      Clear_Flags(p);
      if (p->type == PROFILE_ROUND_BAR) p->t_w = 0.0;
      return valid;
    }
    case PROFILE_L: {
      const int valid = p->t_fo >= Least && p->b_fo >= p->t_w && p->t_w >= Least && p->h >= p->t_fo;
      Clear_Bottom_Flange(p);
      Clear_Flags(p);
      return valid;
    }
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W: {
      if (p->b_fo < p->t_w) p->b_fo = p->t_w;
      if (p->b_fu < p->t_w) p->b_fu = p->t_w;
      Fill_Flange_Thickness(p);
      const int valid = (p->t_fo >= Least || p->t_fu >= Least) && p->b_fo >= Least &&
                        p->b_fu >= Least && p->t_w >= Least && p->h >= p->t_fo + p->t_fu;
      p->r2 = 0.0;
      return valid;
    }
    case PROFILE_C: case PROFILE_U: case PROFILE_Z: {
      const int valid =
          p->t_fo >= Least && p->b_fo >= p->t_w && p->t_w >= Least && p->h >= 2 * p->t_fo;
      Clear_Bottom_Flange(p);
      Clear_Flags(p);
      return valid;
    }
    case PROFILE_RHS: {
      p->b_fu = p->b_fo;
      p->t_fu = p->t_fo;
      p->a_u = p->a_o;
      const int valid = p->t_w >= Least && p->b_fo >= Least && p->t_fo >= Least && p->h >= Least;
      Clear_Flags(p);
      return valid;
    }
    case PROFILE_CHS: {
      const int valid = p->t_w >= Least && p->h >= 2 * p->t_w;
      p->r2 = p->a_o = p->a_u = 0.0;
      p->b_fo = p->t_fo = 0.0;
      Clear_Bottom_Flange(p);
      Clear_Flags(p);
      return valid;
    }
    case PROFILE_T: case PROFILE_HALF_I: {
      if (p->b_fo < p->t_w) p->b_fo = p->t_w;
      if (p->r2 < Least) p->r2 = 0.0;
      const int valid = p->t_fo >= Least && p->t_w >= Least && p->b_fo >= Least && p->h >= p->t_fo;
      Clear_Bottom_Flange(p);
      p->through_welded_u = 0;
      return valid;
    }
    case PROFILE_BOX: {
      if (p->b_fo < 2 * p->t_w) p->b_fo = 2 * p->t_w;
      if (p->b_fu < 2 * p->t_w) p->b_fu = 2 * p->t_w;
      Fill_Flange_Thickness(p);
      const int valid = p->overhang_o <= p->b_fo / 2 && p->overhang_u <= p->b_fu / 2 &&
                        p->h >= 3 * std::fabs(p->b_fo - p->b_fu) && p->t_fo >= Least &&
                        p->b_fo >= Least && p->t_fu >= Least && p->b_fu >= Least &&
                        p->t_w >= Least && p->h >= p->t_fo + p->t_fu;
      Clear_Welds_and_Radii(p);
      Clear_Flags(p);
      return valid;
    }
    case PROFILE_TRAPEZ: {
      if (p->h < p->b_fu - p->b_fo) p->b_fu = p->h + p->b_fo;
      Widen_Trapezoid_Top(p);
      const int valid = p->t_fo >= Least && p->b_fu >= Least && p->t_w >= Least && p->h >= p->t_fo;
      Clear_Welds_and_Radii(p);
      Clear_Flags(p);
      return valid;
    }
    default:
      return 0;
  }
}

/* ---- welds ---- */

static int Has_Web_Welds(int type) {
  switch (type) {
    case PROFILE_L: case PROFILE_I: case PROFILE_H: case PROFILE_C: case PROFILE_DIL:
    case PROFILE_RHS: case PROFILE_S: case PROFILE_T: case PROFILE_U: case PROFILE_W:
    case PROFILE_Z:
      return 1;
    default:
      return 0;
  }
}

// A full-penetration weld counts as a throat of half the web; a fillet
// thinner than 3 mm is raised to 3 mm with a line in the print list.
static void Raise_Throat(double* a, int through_welded, double t_w, OLIFile* oli,
                         const char* prefix, const char* format) {
  if (through_welded) {
    *a = static_cast<float>(t_w) / 2.0f;
  } else if (*a > Least_Throat && *a < Min_Throat) {
    *a = Min_Throat;
    if (oli) Write_OLI_Text(oli, format, OLI_Indent_Prefix, prefix, Min_Throat, Min_Throat);
  }
}

static void Normalise_Welds(ProfileRecord* p, OLIFile* oli, const char* prefix) {
  if (!p->rolled && Has_Web_Welds(p->type)) {
    Raise_Throat(&p->a_o, p->through_welded_o, p->t_w, oli, prefix,
                 "%s%swirksame Nahtdicke a╬\\o╬r < %.1lf mm, wird auf a╬\\o╬r = %.1lf mm gesetzt.\n"_cp);
    Raise_Throat(&p->a_u, p->through_welded_u, p->t_w, oli, prefix,
                 "%s%swirksame Nahtdicke a╬\\u╬r < %.1lf mm, wird auf a╬\\u╬r = %.1lf mm gesetzt\n"_cp);
  }
  if (!Is_Profile_Type_of_Family(PROFILE_FAMILY_I, p->type) && p->type != PROFILE_BOX) p->a_u = p->a_o;  // one weld only
}

// The profile's library name without any blank; its length.
static size_t Blank_Free_Name(const ProfileRecord* p, char name[PROFILE_NAME_SIZE]) {
  std::memcpy(name, p->name, PROFILE_NAME_SIZE);
  name[PROFILE_NAME_SIZE - 1] = '\0';
  Remove_Blanks(name);
  return std::strlen(name);
}

void Normalise_Profile_Making(ProfileRecord* p) {
  if (!p || p->source == PROFILE_SOURCE_IMPORTED) return;
  switch (p->type) {
    case PROFILE_FLAT:
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS: p->rolled = 1; break;
    case PROFILE_BOX:
    case PROFILE_TRAPEZ: p->rolled = 0; break;
    default: break;
  }
  // Library hollow sections are hot-finished unless their name ends in
  // "(k)".  Other profiles keep the switch as given: only a hollow section
  // is read for it, and one that becomes a hollow section again finds it.
  if ((p->type == PROFILE_RHS || p->type == PROFILE_CHS) && p->source == PROFILE_SOURCE_LIBRARY) {
    char name[PROFILE_NAME_SIZE];
    const size_t n = Blank_Free_Name(p, name);
    p->hot_finished = !(n >= 2 && name[n - 2] == 'k');
  }
}

// A library name of fewer than three letters names no profile.
static int Is_Library_Name_Valid(ProfileRecord* p) {
  Normalize_HE_Profile_Name(p->name);
  char name[PROFILE_NAME_SIZE];
  return Blank_Free_Name(p, name) >= 3;
}

/* ---- the profile ---- */

static void Derive_Values(ProfileRecord* p, int plastic) {
  p->d_w = Calc_Clear_Web_Depth(p);
  p->c_f = Calc_Clear_Flange_Width(p, 1);
  p->c_fu = Calc_Clear_Flange_Width(p, 0);
  Calc_Profile_DWQB_Section_Values_Moduli(p, nullptr, nullptr, 0, 0, nullptr, plastic);
  Set_Profile_Closed_Forms(p);
  Take_Catalogue_Section_Values_Moduli(p, plastic);
  p->symmetric = std::fabs(p->t_fo - p->t_fu) < 0.01 && std::fabs(p->b_fo - p->b_fu) < 0.01 &&
                 std::fabs(p->a_o - p->a_u) < 0.01;
}

int Calc_Profile_Section_Values(ProfileRecord* p, OLIFile* oli, int show_message,
                                const char* prefix) {
  return Calc_Profile_Section_Values_Moduli(p, oli, show_message, prefix, Get_Plastic_Moduli_Switch());
}

int Calc_Profile_Section_Values_Moduli(ProfileRecord* p, OLIFile* oli, int show_message,
                                       const char* prefix, int plastic) {
  if (!p) return 0;
  if (!prefix) prefix = "";
  int result = 0;
  if (p->source == PROFILE_SOURCE_IMPORTED) {
    result = Take_Imported_Values(p);
  } else {
    if (p->type == PROFILE_DEFAULT) return 0;
    if (p->source == PROFILE_SOURCE_LIBRARY && !Is_Library_Name_Valid(p)) {
      Report_Error(oli, show_message, prefix, "Profilauswahl");
      return 1;
    }
    if (!Check_Dimensions(p)) {
      Report_Error(oli, show_message, prefix, "Querschnittsbeschreibung");
      return 1;
    }
    Normalise_Welds(p, oli, prefix);
    Derive_Values(p, plastic);
  }
  if (Update_Material_Record(&p->material, Get_Max_Element_Thickness(p), oli, show_message, prefix))
    result = 1;
  return result;
}

/* ---- net area ---- */

double Calc_Profile_Net_Area(const ProfileRecord* p, int second_leg, int holes, double diameter,
                             double thickness) {
  if (!p) return 0.0;
  const double holes_area = holes * diameter * thickness;
  if (p->type != PROFILE_L || p->source == PROFILE_SOURCE_IMPORTED) return p->A - holes_area;
  const int short_leg_2 = second_leg == 1 && p->b_fo < p->h - 0.1;
  const int short_leg_1 = second_leg != 1 && p->h < p->b_fo - 0.1;
  if (!short_leg_2 && !short_leg_1) return p->A - holes_area;
  // An L connected by its shorter leg counts as an equal-legged L of it.
  ProfileRecord equal;
  Copy_Profile(p, &equal);
  if (short_leg_2) {
    equal.h = equal.b_fo;
    equal.t_w = equal.t_fo;
  } else {
    equal.b_fo = equal.h;
    equal.t_fo = equal.t_w;
  }
  Calc_Profile_Section_Values(&equal, nullptr, 0, nullptr);
  return equal.A - holes_area;
}
