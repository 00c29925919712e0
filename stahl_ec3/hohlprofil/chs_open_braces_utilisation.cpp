// The utilisations of plates, I-sections and RHS braces on circular chords
// (EN 1993-1-8 Tables 7.3 and 7.4, or the CIDECT formulas): chord face
// failure under the axial force and the brace moments, and punching shear,
// each into the combination's result row and, with its line, the print
// list; against a resistance that is no number or zero it is not
// determinable.
#include <cmath>
#include <cstdio>

#include "jovlib/formula_numbers.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chs_open_braces_intern.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"

static const char* Dot() { return OLI_Mult_Dot; }

static bool Is_Resistance(double R) { return std::isfinite(R) && R >= 0.001; }

static void Print_Not_Determinable(const OpenBraceCheck* c, const char* label) {
  if (c->file)
    Write_OLI_Text(c->file, "%s%sTraglast nicht ermittelbar  %s\n", OLI_Indent_Prefix, label,
                   Get_Not_OK_Marker());
}

// EN 1993-1-8 (7.3): N/N_Rd + (M_ip/M_ip,Rd)² + |M_op|/M_op,Rd with the
// resistances of chord face failure, the only mode of these tables that
// gives the brace N, M_ip and M_op resistances (punching is a stress check
// of its own).
void Check_Chord_Face(OpenBraceCheck* c, const BraceResistances* r) {
  double* v = c->row->value;
  v[RESULT_RD_CHORD_FACE] = r->N;
  v[RESULT_MIP_RD_CHORD_FACE] = r->Mip;
  v[RESULT_MOP_RD_CHORD_FACE] = r->Mop;
  const char* label = c->normal ? "Ausnutzung: " : "Nachweis Flanschversagen des Gurtstabs: ";
  if (!Is_Resistance(r->N) || (c->with_Mip && !Is_Resistance(r->Mip)) ||
      (c->with_Mop && !Is_Resistance(r->Mop))) {
    v[RESULT_U_CHORD_FACE] = RESULT_NOT_DETERMINABLE;
    Print_Not_Determinable(c, label);
    return;
  }
  double U = std::fabs(c->N1) / r->N;
  if (c->with_Mip) U += (c->Mip / r->Mip) * (c->Mip / r->Mip);
  if (c->with_Mop) U += std::fabs(c->Mop) / r->Mop;
  v[RESULT_U_CHORD_FACE] = U;
  if (!c->file) return;
  const BraceUtilisation u = {c->N1, r->N, c->with_Mip, c->with_Mop,
                             c->Mip, r->Mip, c->Mop, r->Mop, true};
  char formula[256];
  Write_OLI_Text(c->file, "%s%s%s", OLI_Indent_Prefix, label,
                 Format_Brace_Utilisation(formula, sizeof formula, c->n, &u));
  Print_Utilisation_Verdict(c->file, U);
}

// Punching shear: σ_max·t1 <= factor·t0·f_y0/(√3 γM5) with σ_max =
// |N1|/A1 + |M_ip|/W_ip + |M_op|/W_op: the stresses add by their
// magnitudes, as the tables have them, whatever the sign of N1.
void Check_Punching(OpenBraceCheck* c, double factor, const PunchingSection* s) {
  double* v = c->row->value;
  const char* dot = Dot();
  const int n = c->n;
  const double unreduced = factor * c->t0 * c->fy0 / (std::sqrt(3.0) * c->gM5);
  if (c->normal) {
    Write_OLI_Text(c->file, "%s%s\n", OLI_Indent_Prefix, Mark_Text_Purple("Nachweis Durchstanzen"));
    if (factor > 1.0)
      Write_OLI_Text(c->file,
                     "%sn╬\\%d,Rd╬r = f╬\\y0╬r/3╬/1/2╬r%s2%st╬\\0╬r / " OLI_GAMMA
                     "╬\\M5╬r = %.2lf kN/m\n"_cp,
                     OLI_Indent_Prefix, n, dot, dot, unreduced);
    else
      Write_OLI_Text(c->file,
                     "%sn╬\\%d,Rd╬r = f╬\\y0╬r/3╬/1/2╬r%st╬\\0╬r / " OLI_GAMMA
                     "╬\\M5╬r = %.2lf kN/m\n"_cp,
                     OLI_Indent_Prefix, n, dot, unreduced);
  }
  const double nRd = Reduce(c, "n", unreduced);
  v[RESULT_RD_PUNCHING] = nRd;
  const char* label = c->normal ? "Ausnutzung: " : "Nachweis Durchstanzen: ";
  double sigma = std::fabs(c->N1) / s->A;
  if (c->with_Mip) sigma += std::fabs(c->Mip) / s->W_ip;
  if (c->with_Mop) sigma += std::fabs(c->Mop) / s->W_op;
  const double nEd = Calc_Line_Load(sigma, s->t);
  if (!Is_Resistance(nRd) || !std::isfinite(nEd) || !(s->A > 0.0)) {
    v[RESULT_U_PUNCHING] = RESULT_NOT_DETERMINABLE;
    Print_Not_Determinable(c, label);
    return;
  }
  const double U = nEd / nRd;
  v[RESULT_U_PUNCHING] = U;
  if (c->normal) {
    FormulaNumber x[2], line;
    Format_Line_Load_Numbers(x, &line, sigma, s->t, nEd);
    Write_OLI_Text(c->file,
                   "%sn╬\\%d,Ed╬r = " CT_SIGMA "╬\\max╬r%st╬\\%d╬r = %s kN/m  mit  " CT_SIGMA
                   "╬\\max╬r = |N╬\\%d╬r|/A╬\\%d╬r+|M╬\\%d╬r|/W╬\\el,%d╬r"_cp,
                   OLI_Indent_Prefix, n, dot, n, line.text, n, n, n, n);
    if (c->with_Mop) Write_OLI_Text(c->file, "+|M╬\\op,%d╬r|/W╬\\el,op,%d╬r"_cp, n, n);
    Write_OLI_Text(c->file, " = %s N/mm²"_cp, x[0].text);
    if (s->print_t) Write_OLI_Text(c->file, ",  t╬\\%d╬r = %s mm"_cp, n, x[1].text);
    Write_OLI_Text(c->file, "\n");
  }
  if (!c->file) return;
  char symbol[96], formula[160];
  std::snprintf(symbol, sizeof symbol, "U╬\\%d╬r = |n╬\\%d,Ed╬r|/n╬\\%d,Rd╬r"_cp, n, n, n);
  Write_OLI_Text(c->file, "%s%s%s", OLI_Indent_Prefix, label,
                 Format_Ratio_Utilisation(formula, sizeof formula, symbol, nEd, nRd, 1.0));
  Print_Utilisation_Verdict(c->file, U);
}

// A rectangle's elastic moduli: in the plane the brace's in-plane
// dimension bends (a plate along the chord about its strong axis, across
// it about its weak one), across the plane its width.
PunchingSection Plate_Section(const OpenBraceCheck* c, const ProfileRecord* p) {
  const JointGeometryRecord* g = &c->joint->geometry;
  const double a = Get_Member_Height(p, g->plateOrientation, 0);  // in the plane
  const double w = Get_Member_Width(p, g->plateOrientation, 0);   // across it
  return PunchingSection{p->h * p->t_w, p->t_w, w * a * a / 6.0, a * w * w / 6.0, false};
}

// An I-section or RHS: the moduli about its axes, exchanged for a library
// RHS turned by 90 degrees (its width then lies in the plane).
PunchingSection Open_Section(const OpenBraceCheck* c, const ProfileRecord* p) {
  const MemberRecord* brace = &c->joint->geometry.braces[0];
  // The farther face from each axis.
  const double zy = p->z_s > 0.0 ? std::fmax(p->z_s, p->h - p->z_s) : 0.5 * p->h;
  const double zz = 0.5 * std::fmax(p->b_fo, p->b_fu);
  const double Wy = p->I_y / zy, Wz = p->I_z / zz;
  const bool turned = Is_Turned_Library_RHS(p, brace->turned);
  return PunchingSection{p->A, p->t_fo, turned ? Wz : Wy, turned ? Wy : Wz, true};
}
