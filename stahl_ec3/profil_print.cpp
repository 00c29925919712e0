// Profile print: the heading, the dimension lines of each type with how the
// profile is made, the section values and the material, in the long and the
// compact form.
//
// A group of lines is gathered in a text first and written at once: a
// group that does not end in a line feed itself is closed with one.
#include "stahl_ec3/profil_print.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "itools/strops.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_print.h"
#include "stahl_ec3/profil_values.h"

static const double Indent_Step = 0.3;  // cm
static const double Same = 0.001;       // mm: two dimensions print as one
static const double Counts = 0.1;       // mm: a radius or throat worth printing

struct PrintText {
  char text[1000];  // one call of the print-list writer
  size_t n;
};

static void Add(PrintText* t, const char* format, ...) __attribute__((format(printf, 2, 3)));
static void Add(PrintText* t, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int k = std::vsnprintf(t->text + t->n, sizeof t->text - t->n, format, args);
  va_end(args);
  if (k > 0) t->n = std::strlen(t->text);
}

// Writes the text, closed with a line feed when it does not end in one.
static void Write_Group(OLIFile* oli, PrintText* t) {
  if (t->n > 0 && t->text[t->n - 1] != '\n') Add(t, "\n");
  if (t->n > 0) Write_OLI_Text(oli, "%s", t->text);
  t->n = 0;
  t->text[0] = '\0';
}

static bool Equal(double a, double b) { return std::fabs(a - b) <= Same; }
static bool Is_I_Like(int type) { return Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type) != 0; }
static bool Flanges_Equal(const ProfileRecord* p) { return Equal(p->b_fo, p->b_fu) && Equal(p->t_fo, p->t_fu); }
static const char* Finish(const ProfileRecord* p) { return p->hot_finished ? "warm" : "kalt"; }

/* ---- dimension lines ---- */

static void Long_Dimensions(const ProfileRecord* p, PrintText* t) {
  const char* s = OLI_Indent_Prefix;
  switch (p->type) {
    case PROFILE_FLAT:
      Add(t, "%sHöhe h = %.1lf mm, Dicke t = %.1lf mm\n"_cp, s, p->h, p->t_w);
      break;
    case PROFILE_ROUND_BAR:
      Add(t, "%sDurchmesser d = %.1lf mm\n", s, p->h);
      break;
    case PROFILE_L:
      if (Equal(p->t_w, p->t_fo))
        Add(t, "%sSchenkellängen l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, Schenkeldicke t = %.1lf mm"_cp, s,
            p->h, p->b_fo, p->t_w);
      else
        Add(t,
            "%sSchenkellänge 1 l╬\\1╬r = %.1lf mm, Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n"
            "%sSchenkellänge 2 l╬\\2╬r = %.1lf mm, Schenkeldicke 2 t╬\\2╬r = %.1lf mm"_cp,
            s, p->h, p->t_w, s, p->b_fo, p->t_fo);
      break;
    case PROFILE_C:
    case PROFILE_U:
      Add(t, "%sProfilhöhe h = %.1lf mm, "_cp, s, p->h);
      if (Equal(p->t_fo, p->t_w))
        Add(t, "Schenkellängen l = %.1lf mm, Profildicke t = %.1lf mm"_cp, p->b_fo, p->t_w);
      else
        Add(t, "Stegdicke t╬\\w╬r = %.1lf mm\n%sSchenkellängen l = %.1lf mm, Schenkeldicken t╬\\f╬r = %.1lf mm"_cp,
            p->t_w, s, p->b_fo, p->t_fo);
      break;
    case PROFILE_RHS:
      Add(t, "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, s, p->h, p->t_w);
      Add(t, "%sGesamtbreite b = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, s, p->b_fo, p->t_fo);
      break;
    case PROFILE_CHS:
      Add(t, "%sDurchmesser d = %.1lf mm, Wanddicke t = %.1lf mm, %sgefertigt", s, p->h, p->t_w, Finish(p));
      break;
    case PROFILE_T:
    case PROFILE_HALF_I:
      Add(t, "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, s, p->h, p->t_w);
      Add(t, "%sFlanschbreite b╬\\f╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, s, p->b_fo, p->t_fo);
      break;
    case PROFILE_Z: {
      const double b_f = (p->b_fo + p->t_w) / 2;
      Add(t, "%sProfilhöhe h = %.1lf mm, "_cp, s, p->h);
      if (Equal(p->t_fo, p->t_w))
        Add(t, "Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), Flansch-, Stegdicke t = %.1lf mm"_cp,
            p->b_fo, b_f, p->t_w);
      else
        Add(t,
            "Stegdicke t╬\\w╬r = %.1lf mm\n%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), "
            "Flanschdicke t╬\\f╬r = %.1lf mm"_cp,
            p->t_w, s, p->b_fo, b_f, p->t_fo);
      break;
    }
    case PROFILE_BOX:
      Add(t, "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm, "_cp, s, p->h, p->t_w);
      if (Equal(p->b_fo, p->b_fu))
        Add(t, "Flanschbreite b╬\\f╬r = %.1lf mm"_cp, p->b_fo);
      else
        Add(t, "Flanschbreiten b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm"_cp, p->b_fo, p->b_fu);
      Add(t, "\n%s", s);
      if (Equal(p->t_fo, p->t_fu) && Equal(p->overhang_o, p->overhang_u))
        Add(t, "Überstand b╬\\ü╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, p->overhang_o, p->t_fo);
      else
        Add(t, "Flanschdicken t╬\\fo╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm, Überstande b╬\\üo╬r = %.1lf mm, b╬\\üu╬r = %.1lf mm"_cp,
            p->t_fo, p->t_fu, p->overhang_o, p->overhang_u);
      break;
    case PROFILE_TRAPEZ:
      Add(t, "%sProfilhöhe h = %.1lf mm, "_cp, s, p->h);
      if (Equal(p->t_fo, p->t_w))
        Add(t, "Flanschbreite b╬\\f╬r = %.1lf mm, Profildicke t = %.1lf mm"_cp, p->b_fo, p->t_w);
      else
        Add(t, "Stegdicke t╬\\w╬r = %.1lf mm\n%sFlanschbreite b╬\\f╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp,
            p->t_w, s, p->b_fo, p->t_fo);
      Add(t, ", Fußbreite b = %.1lf mm\n"_cp, p->b_fu);
      break;
    default:  // the I-like types
      Add(t, "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, s, p->h, p->t_w);
      if (Flanges_Equal(p))
        Add(t, "%sFlanschbreite b╬\\f╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, s, p->b_fo, p->t_fo);
      else
        Add(t,
            "%sFlanschbreite oben b╬\\fo╬r = %.1lf mm, Flanschdicke oben t╬\\fo╬r = %.1lf mm\n"
            "%sFlanschbreite unten b╬\\fu╬r = %.1lf mm, Flanschdicke unten t╬\\fu╬r = %.1lf mm"_cp,
            s, p->b_fo, p->t_fo, s, p->b_fu, p->t_fu);
      break;
  }
}

static void Compact_Dimensions(const ProfileRecord* p, PrintText* t) {
  Add(t, "%s", OLI_Indent_Prefix);
  switch (p->type) {
    case PROFILE_FLAT:
      Add(t, "h = %.1lf mm, t = %.1lf mm", p->h, p->t_w);  // the caller ends the line
      break;
    case PROFILE_ROUND_BAR:
      Add(t, "d = %.1lf mm\n", p->h);
      break;
    case PROFILE_L:
      if (Equal(p->t_w, p->t_fo))
        Add(t, "l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t = %.1lf mm"_cp, p->h, p->b_fo, p->t_w);
      else
        Add(t, "l╬\\1╬r = %.1lf mm, t╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t╬\\2╬r = %.1lf mm"_cp, p->h, p->t_w,
            p->b_fo, p->t_fo);
      break;
    case PROFILE_C:
    case PROFILE_U:
      Add(t, "h = %.1lf mm, ", p->h);
      if (Equal(p->t_fo, p->t_w))
        Add(t, "l = %.1lf mm, t = %.1lf mm", p->b_fo, p->t_w);
      else
        Add(t, "t╬\\w╬r = %.1lf mm, l = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p->t_w, p->b_fo, p->t_fo);
      break;
    case PROFILE_RHS:
      Add(t, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p->h, p->t_w, p->b_fo, p->t_fo);
      break;
    case PROFILE_CHS:
      Add(t, "d = %.1lf mm, t = %.1lf mm, %sgefertigt\n", p->h, p->t_w, Finish(p));
      break;
    case PROFILE_T:
    case PROFILE_HALF_I:
      Add(t, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p->h, p->t_w, p->b_fo,
          p->t_fo);
      break;
    case PROFILE_Z: {
      const double b_f = (p->b_fo + p->t_w) / 2;
      Add(t, "h = %.1lf mm, ", p->h);
      if (Equal(p->t_fo, p->t_w))
        Add(t, "b = %.1lf mm (b╬\\f╬r = %.1lf mm), t = %.1lf mm"_cp, p->b_fo, b_f, p->t_w);
      else
        Add(t, "t╬\\w╬r = %.1lf mm, b = %.1lf mm (b╬\\f╬r = %.1lf mm), t╬\\f╬r = %.1lf mm"_cp, p->t_w, p->b_fo, b_f,
            p->t_fo);
      break;
    }
    case PROFILE_BOX:
      Add(t, "h = %.1lf mm, t╬\\w╬r = %.1lf mm (2x), "_cp, p->h, p->t_w);
      if (Equal(p->b_fo, p->b_fu))
        Add(t, "b╬\\f╬r = %.1lf mm"_cp, p->b_fo);
      else
        Add(t, "b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm"_cp, p->b_fo, p->b_fu);
      if (Equal(p->t_fo, p->t_fu) && Equal(p->overhang_o, p->overhang_u))
        Add(t, ", b╬\\ü╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p->overhang_o, p->t_fo);
      else
        Add(t, "\n%sb╬\\üo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\üu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm"_cp,
            OLI_Indent_Prefix, p->overhang_o, p->t_fo, p->overhang_u, p->t_fu);
      Add(t, "\n");
      break;
    case PROFILE_TRAPEZ:
      Add(t, "h = %.1lf mm, ", p->h);
      if (Equal(p->t_fo, p->t_w))
        Add(t, "b╬\\f╬r = %.1lf mm, t = %.1lf mm"_cp, p->b_fo, p->t_w);
      else
        Add(t, "t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p->t_w, p->b_fo, p->t_fo);
      Add(t, ", b = %.1lf mm\n", p->b_fu);
      break;
    default:  // the I-like types
      Add(t, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, "_cp, p->h, p->t_w);
      if (Flanges_Equal(p))
        Add(t, "b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p->b_fo, p->t_fo);
      else
        Add(t, "b╬\\fo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm"_cp, p->b_fo,
            p->t_fo, p->b_fu, p->t_fu);
      break;
  }
}

/* ---- how the profile is made ---- */

// " r = ..., r2 = ..." for the radii that count.
static void Add_Radius_List(const ProfileRecord* p, PrintText* t) {
  const bool r = p->r > Counts, r2 = p->r2 > Counts;
  if (r) Add(t, " r = %.1lf mm", p->r);
  if (r && r2) Add(t, ",");
  if (r2) Add(t, " r╬\\2╬r = %.1lf mm"_cp, p->r2);
}

// " mit r = ..., r2 = ..." for the radii that count; nothing when none does.
static void Add_Radii(const ProfileRecord* p, PrintText* t) {
  if (p->r > Counts || p->r2 > Counts) Add(t, " mit");
  Add_Radius_List(p, t);
}

static bool Throat_Counts(const ProfileRecord* p) { return p->a_o > Counts || p->a_u > Counts; }
static bool Welds_Differ(const ProfileRecord* p) {
  return (p->through_welded_o != 0) != (p->through_welded_u != 0) || std::fabs(p->a_o - p->a_u) > Same;
}

// "oben ..., unten ...": the top and the bottom weld of an I-like profile,
// a butt weld followed by the remark.
static void Add_Welds_Apart(const ProfileRecord* p, PrintText* t, const char* butt_remark) {
  if (p->through_welded_o)
    Add(t, "oben durchgeschweißt%s"_cp, butt_remark);
  else
    Add(t, "oben Kehlnaht a╬\\o╬r = %.1lf mm"_cp, p->a_o);
  if (p->through_welded_u)
    Add(t, ", unten durchgeschweißt%s"_cp, butt_remark);
  else
    Add(t, ", unten Kehlnaht a╬\\u╬r = %.1lf mm"_cp, p->a_u);
}

// Appended to the last dimension line.
static void Add_Making(const ProfileRecord* p, PrintText* t) {
  const bool rolled = p->rolled != 0;
  switch (p->type) {
    case PROFILE_L:
    case PROFILE_T:
    case PROFILE_Z:
    case PROFILE_HALF_I:
      if (rolled) {
        Add(t, ", gewalzt");
        Add_Radii(p, t);
      } else if (p->type == PROFILE_T || p->type == PROFILE_HALF_I) {
        if (p->through_welded_o)
          Add(t, ", durchgeschweißt"_cp);
        else
          Add(t, ", Kehlnaht a = %.1lf mm", p->a_o);
      } else {
        Add(t, ", durchgeschweißt"_cp);
      }
      break;
    case PROFILE_C:
    case PROFILE_U:
      if (!rolled)
        Add(t, ", durchgeschweißt"_cp);
      else if (p->r > Counts)
        Add(t, ", gewalzt mit r = %.1lf mm", p->r);
      else
        Add(t, ", gewalzt");
      break;
    case PROFILE_RHS:
      // A tube made with its corner radii is named by its making alone,
      // hot-finished or cold-formed, never rolled as well; a welded one is
      // a box welded from plates.
      if (!rolled) Add(t, ", durchgeschweißt"_cp);
      Add(t, ", %sgefertigt", Finish(p));
      if (rolled) Add_Radii(p, t);
      break;
    default:
      if (!Is_I_Like(p->type)) break;
      if (rolled) {
        if (p->r > Counts) Add(t, ", gewalzt mit r = %.1lf mm", p->r);
      } else if (Throat_Counts(p)) {
        Add(t, Flanges_Equal(p) ? "\n%s" : ", ", OLI_Indent_Prefix);
        if (Welds_Differ(p)) {
          Add_Welds_Apart(p, t, "");
        } else if (p->through_welded_o) {
          Add(t, "durchgeschweißt"_cp);
        } else {
          Add(t, "Kehlnaht a = %.1lf mm", p->a_o);
        }
      }
      break;
  }
}

// The line of the long form that repeats how the profile is made.
static void Add_Making_Line(const ProfileRecord* p, PrintText* t) {
  if (p->type == PROFILE_FLAT || p->type == PROFILE_ROUND_BAR || p->type == PROFILE_TRAPEZ) return;
  const bool r = p->r > Counts, r2 = p->r2 > Counts;
  if (p->rolled) {
    if (!r && !r2) return;
    if (p->type == PROFILE_RHS)
      Add(t, "%s%sgefertigtes Profil", OLI_Indent_Prefix, Finish(p));
    else
      Add(t, "%sgewalztes Profil", OLI_Indent_Prefix);
    Add(t, ", Ausrundungsradi%s", r && r2 ? "en" : "us");
    Add_Radius_List(p, t);
    Add(t, "\n");
    return;
  }
  if (!Throat_Counts(p)) return;
  Add(t, "%sgeschweißtes Profil"_cp, OLI_Indent_Prefix);
  const int t_ = p->type;
  if (Is_I_Like(t_) && Welds_Differ(p)) {
    Add(t, ": ");
    Add_Welds_Apart(p, t, " (DHV-Naht)");
  } else if (t_ == PROFILE_L || t_ == PROFILE_C || t_ == PROFILE_RHS || t_ == PROFILE_U || t_ == PROFILE_BOX) {
    Add(t, " (durchgeschweißt)"_cp);
  } else if (p->through_welded_o) {
    Add(t, ", durchgeschweißt (DHV-Naht)"_cp);
  } else {
    Add(t, ", Kehlnahtdicke a = %.1lf mm", p->a_o);
  }
  Add(t, "\n");
}

/* ---- section values ---- */

static void Long_Values(const ProfileRecord* p, PrintText* t) {
  const char* s = OLI_Indent_Prefix;
  switch (p->type) {
    case PROFILE_TRAPEZ:
      Add(t, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm, lichte Flanschbreite c╬\\f╬r = %.1lf mm\n"_cp, s, p->d_w, p->c_f);
      break;
    case PROFILE_BOX:
      Add(t, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm, "_cp, s, p->d_w);
      if (Equal(p->c_f, p->c_fu))
        Add(t, "lichte Flanschbreite c╬\\f╬r = %.1lf mm\n"_cp, p->c_f);
      else
        Add(t, "lichte Flanschbreiten c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm\n"_cp, p->c_f, p->c_fu);
      break;
    case PROFILE_RHS:
      // Corners of an inner radius of t/2 or more take the walls' widths for
      // their class as the width less three thicknesses, which is not the
      // flat width: the line names it by its formula.
      if (Calc_RHS_Rounding_Deduction(p, p->t_w) >= p->t_w && p->t_w > 0) {
        Add(t, "%sSteghöhe für die c/t-Grenzen d╬\\w╬r = h - 3%st = %.1lf mm\n"_cp, s, OLI_Mult_Dot, p->d_w);
        Add(t, "Flanschbreite für die c/t-Grenzen c╬\\f╬r = b - 3%st = %.1lf mm\n"_cp, OLI_Mult_Dot, p->c_f);
        break;
      }
      Add(t, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n"_cp, s, p->d_w);
      if (Equal(p->c_f, p->c_fu))
        Add(t, "Flanschbreite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n"_cp, p->c_f);
      else
        Add(t, "Flanschbreiten ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm\n"_cp, p->c_f,
            p->c_fu);
      break;
    case PROFILE_FLAT:
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
      break;
    default:
      Add(t, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n"_cp, s, p->d_w);
      if (Equal(p->c_f, p->c_fu))
        Add(t, "%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n"_cp, s, p->c_f);
      else
        Add(t, "%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm\n"_cp,
            s, p->c_f, p->c_fu);
      break;
  }
  if (p->type == PROFILE_L || p->type == PROFILE_C || p->type == PROFILE_U)
    Add(t, "%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm\n"_cp, s, p->y_s, p->z_s);
  else
    Add(t, "%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n"_cp, s, p->z_s);
  if (std::fabs(p->y_M) > 0.01 || std::fabs(p->z_M) > 0.01)
    Add(t, "%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm\n"_cp, s, p->y_M,
        p->z_M);
  Add(t, "%sQuerschnittsfläche A = %.2lf cm²"_cp, s, p->A * 0.01);
  if (p->U > 0.1) Add(t, ", Umfang U = %.2lf cm", p->U * 0.1);
  Add(t, "\n%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r"_cp, s, p->I_y * 1e-4,
      p->I_z * 1e-4);
  if (std::fabs(p->I_yz) > 0.01) Add(t, ", I╬\\yz╬r = %.2lf cm╬/4╬r"_cp, p->I_yz * 1e-4);
  if (std::fabs(p->alpha) > 0.01) {
    const double dy = p->I_y - p->I_z;
    const double theta = dy == 0.0 && p->I_yz == 0.0 ? 0.0 : std::atan(-2.0 * p->I_yz / dy);
    const double m = (p->I_y + p->I_z) / 2, d = dy / 2;
    const double I1 = m + d * std::cos(theta) - p->I_yz * std::sin(theta);
    const double I2 = m - d * std::cos(theta) + p->I_yz * std::sin(theta);
    Add(t, "\n%sHauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r, I╬\\Ë╬r = %.2lf cm╬/4╬r"_cp, s, I1 * 1e-4, I2 * 1e-4);
    Add(t, ", Hauptachsendrehwinkel ║ = %.2lf°"_cp, p->alpha);
  }
  Add(t, "\n");
  if (p->W_pl_y * 1e-3 > 0.001 || p->W_pl_z * 1e-3 > 0.001)
    Add(t, "%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm·, W╬\\pl,z╬r = %.2lf cm·\n"_cp, s,
        p->W_pl_y * 1e-3, p->W_pl_z * 1e-3);
  Add(t, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm², A╬\\vz╬r = %.2lf cm²\n"_cp, s, p->A_vy * 0.01,
      p->A_vz * 0.01);
  if (p->I_T * 1e-4 > 0.001) Add(t, "%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n"_cp, s, p->I_T * 1e-4);
  if (p->I_w * 1e-6 > 0.001) Add(t, "%sWölbträgheitsmoment I╬\\ð╬r = %.2lf cm╬/6╬r\n"_cp, s, p->I_w * 1e-6);
}

// One item of the compact run; five items to a line.
static void Add_Item(PrintText* t, int* count, const char* item) {
  if (*count == 5) {
    Add(t, "\n%s%s", OLI_Indent_Prefix, item);
    *count = 1;
  } else {
    Add(t, ", %s", item);
    ++*count;
  }
}

static void Compact_Values(const ProfileRecord* p, PrintText* t) {
  Add(t, "%sA = %.2lf cm², I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r"_cp, OLI_Indent_Prefix, p->A * 0.01,
      p->I_y * 1e-4, p->I_z * 1e-4);
  int count = 3;
  char item[80];
  if (std::fabs(p->I_yz) > 0.01) {
    std::snprintf(item, sizeof item, "I╬\\yz╬r = %.2lf cm╬/4╬r"_cp, p->I_yz * 1e-4);
    Add_Item(t, &count, item);
  }
  if (std::fabs(p->alpha) > 0.01) {
    std::snprintf(item, sizeof item, "║ = %.2lf°"_cp, p->alpha);
    Add_Item(t, &count, item);
  }
  if (p->I_T * 1e-4 > 0.001) {
    std::snprintf(item, sizeof item, "I╬\\T╬r = %.2lf cm╬/4╬r"_cp, p->I_T * 1e-4);
    Add_Item(t, &count, item);
  }
  if (std::fabs(p->y_s) > 0.01) {
    std::snprintf(item, sizeof item, "y╬\\s╬r = %.1lf mm"_cp, p->y_s);
    Add_Item(t, &count, item);
  }
  if (std::fabs(p->z_s) > 0.01) {
    std::snprintf(item, sizeof item, "z╬\\s╬r = %.1lf mm"_cp, p->z_s);
    Add_Item(t, &count, item);
  }
  if (std::fabs(p->y_M) > 0.01 || std::fabs(p->z_M) > 0.01) {
    std::snprintf(item, sizeof item, "y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm"_cp, p->y_M, p->z_M);
    Add_Item(t, &count, item);
  }
  Add(t, "\n");
}

/* ---- the profile ---- */

static void Print_Material(const ProfileRecord* p, OLIFile* oli, int with_values, int material_flags) {
  Print_Material_Record(&p->material, oli, material_flags & 6, with_values, "");
}

static void Raise_Indent(double step) { Set_OLI_Para_Indent(Get_OLI_Para_Indent() + step); }

void Print_Profile(ProfileRecord* p, OLIFile* oli, int long_form, int with_values, int material_flags) {
  if (!p || !oli) return;
  const bool with_material = material_flags & 1;
  const bool valid_type = p->type > PROFILE_DEFAULT && p->type < PROFILE_TYPE_COUNT;
  const char* s = OLI_Indent_Prefix;
  if (p->source == PROFILE_SOURCE_IMPORTED) {
    if (with_material) Print_Material(p, oli, with_values, material_flags);
    return;
  }
  if (p->source == PROFILE_SOURCE_LIBRARY) {
    char name[PROFILE_NAME_SIZE];
    Copy_String_Bounded(name, p->name, sizeof name);
    Remove_Print_Breaks(name);
    Trim_White_Space(name, TRIM_TRAILING);
    Write_OLI_Text(oli, "%sProfil  %s", s, name);
    if (!with_values) {
      if (with_material) {
        Write_OLI_Text(oli, ", ");
        Print_Material(p, oli, with_values, material_flags);
      } else {
        Write_OLI_Text(oli, "\n");
      }
      return;
    }
    Write_OLI_Text(oli, "\n");
  } else if (valid_type) {
    char type_name[PROFILE_TYPE_NAME_SIZE];
    Copy_String_Bounded(type_name, Profile_Type_Names[p->type], sizeof type_name);
    Trim_White_Space(type_name, TRIM_TRAILING);
    Write_OLI_Text(oli, "%sProfilparameter (%s):\n", s, type_name);
  } else {  // nothing to describe: no heading, no material
    Write_OLI_Text(oli, "%s╬HProfil nicht möglich %s\n"_cp, s, Get_Failed_Marker());
    return;
  }
  Raise_Indent(Indent_Step);
  if (!valid_type) {
    Write_OLI_Text(oli, "%s╬HProfil nicht möglich %s\n"_cp, s, Get_Failed_Marker());
    Raise_Indent(-Indent_Step);
    return;
  }
  if (with_values) {
    Calc_Profile_Section_Values_Moduli(p, nullptr, 0, "", 1);
  }
  PrintText t = {};
  bool material_done = false;
  if (long_form) {
    Long_Dimensions(p, &t);
  } else {
    Compact_Dimensions(p, &t);
    if (p->type == PROFILE_FLAT && !with_values && with_material) {
      Add(&t, ", ");
      Write_OLI_Text(oli, "%s", t.text);
      t = {};
      Print_Material(p, oli, with_values, material_flags);
      material_done = true;
    }
  }
  Add_Making(p, &t);
  Write_Group(oli, &t);
  if (long_form) Add_Making_Line(p, &t);
  if (with_values) {
    if (long_form)
      Long_Values(p, &t);
    else
      Compact_Values(p, &t);
  }
  Write_Group(oli, &t);
  if (with_material && !material_done) Print_Material(p, oli, with_values, material_flags);
  Raise_Indent(-Indent_Step);
}
