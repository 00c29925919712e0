// Web stiffeners of an I- or H-section chord: geometry and forces of a
// rib pair, buckling of the rib, its sections at the flange and the web,
// and its welds by the simplified or the directional method, with the
// print-out of the proof.
#include "stahl_ec3/stiffener_welds.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/ct_checks.h"
#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/ec3param_factors.h"
#include "stahl_ec3/plate_check.h"
#include "stahl_ec3/plate_weld.h"
#include "stahl_ec3/weld_check.h"
#include "stahl_ec3/weld_resistance.h"
#include "stahl_ec3/weld_symbols.h"

enum { FORMULA_SIZE = 100 };

static const double Indent_Step = 0.3;  // cm
static const double Kilo = 0.001;
static const double Per_Metre = 1000.0;
static const double Tiny = 0.001;

// The rib pair's dimensions, lever arms and forces.
struct RibGeometry {
  double outstand;   // b_out, the flange outstand of the chord
  double width;      // b_R from the web face
  double snip;       // r_R
  double b1;         // rib-to-flange weld, b_R − r_R
  double length;     // l_R along the web
  double l1;         // rib-to-web weld
  double eF, eH;     // where F enters, lever arm of H
  double F, H;       // force per rib, couple force
  bool twoSided;     // one flange and the web; otherwise both flanges and the web
};

static bool Is_Finite_Input(double FEd, double t, double aF, double aW, double contact, double gM0, double gM2) {
  for (double v : {FEd, t, aF, aW, contact, gM0, gM2})
    if (!std::isfinite(v)) return false;
  return true;
}

// The share of a force on the flange of a rolled chord that lies beside
// the web and its root radii, where the stiffeners take it: the rest goes
// into the web directly.
static double Share_Beside_Web(const ProfileRecord* c) {
  assert(c->b_fu > Tiny);
  return ((c->b_fu - c->t_w) - 2.0 * c->r) / c->b_fu;
}

// false when the dimensions leave no rib (or no lever arm).
static bool Rib_Geometry(const ProfileRecord* c, int ribs, const PlateRecord* rib, double snip, double FEd,
                         RibGeometry* g) {
  g->outstand = Calc_Flange_Outstand(c);
  g->width = rib->b >= 0.1 ? rib->b : g->outstand;
  g->snip = snip > Tiny ? snip : c->rolled ? 1.5 * c->r : 2.121320343559643 * c->a_u;
  const double clear = c->h - c->t_fo - c->t_fu;
  g->length = rib->l >= 0.1 ? rib->l : clear;
  if (snip < -Tiny) g->snip = 0.0;
  g->b1 = g->width - g->snip;
  g->twoSided = g->length > Tiny && g->length < c->h - Tiny - (c->t_fo + c->t_fu);
  g->eF = g->width - 0.5 * g->b1;
  if (g->twoSided) {
    g->l1 = g->length - g->snip;
    g->eH = g->length - g->l1 / 3;
  } else {
    g->l1 = g->length - 2.0 * g->snip;
    g->eH = g->length;
  }
  if (ribs < 1 || !(g->b1 >= 0.1) || !(g->l1 >= 0.1) || !(g->eH > Tiny)) return false;
  g->F = FEd / ribs;
  if (c->rolled) {
    if (!(c->b_fu > Tiny)) return false;
    g->F *= Share_Beside_Web(c);
  }
  g->H = g->eF * g->F / g->eH;
  return std::isfinite(g->F) && std::isfinite(g->H);
}

/* ---- print-out ---- */

static void Print_Dimensions(const RibGeometry* g, const PlateRecord* rib, double snip, OLIFile* f) {
  const char* dot = OLI_Mult_Dot;
  Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
  if (rib->b >= 0.1)
    Write_OLI_Text(f, "b╬\\R╬r = b╬\\st╬r = %.1lf mm,  "_cp, g->width);
  else
    Write_OLI_Text(f, "b╬\\R╬r = %.1lf mm (maximale Breite),  "_cp, g->width);
  Write_OLI_Text(f, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = %.1lf mm,  "_cp, g->b1);
  Write_OLI_Text(f, "e╬\\F╬r = b╬\\R╬r-0.5%sb╬\\1╬r = %.1lf mm"_cp, dot, g->eF);
  if (snip > Tiny)
    Write_OLI_Text(f, "  mit  r╬\\R╬r = r╬\\st╬r = %.1lf mm"_cp, g->snip);
  else
    Write_OLI_Text(f, "  mit  r╬\\R╬r = %.1lf mm"_cp, g->snip);
  Write_OLI_Text(f, "\n");
  if (g->twoSided) {
    Write_OLI_Text(f, "%szweiseitiger Rippenanschluss:\n", OLI_Indent_Prefix);
    Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
    Write_OLI_Text(f, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  "_cp, g->length);
    Write_OLI_Text(f, "l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = %.1lf mm,  "_cp, g->l1);
    Write_OLI_Text(f, "e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = %.1lf mm,  "_cp, g->eH);
  } else {
    Write_OLI_Text(f, "%sdreiseitiger Rippenanschluss:\n", OLI_Indent_Prefix);
    Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
    if (rib->l >= 0.1)
      Write_OLI_Text(f, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  "_cp, g->length);
    else
      Write_OLI_Text(f, "l╬\\R╬r = h-2%st╬\\f╬r = %.1lf mm,  "_cp, dot, g->length);
    Write_OLI_Text(f, "l╬\\1╬r = l╬\\R╬r-2%sr╬\\R╬r = %.1lf mm,  "_cp, dot, g->l1);
    Write_OLI_Text(f, "e╬\\H╬r = l╬\\R╬r = %.1lf mm,  "_cp, g->eH);
  }
  Write_OLI_Text(f, "t╬\\R╬r = %.1lf mm"_cp, rib->t);
  Write_OLI_Text(f, "\n");
}

static void Print_Forces(const RibGeometry* g, const ProfileRecord* c, int ribs, const char* letter, OLIFile* f) {
  const char* dot = OLI_Mult_Dot;
  Write_OLI_Text(f, "%sF = ", OLI_Indent_Prefix);
  if (ribs > 1) Write_OLI_Text(f, "%.1lf%s", 1.0 / ribs, dot);
  Write_OLI_Text(f, "F╬\\%s,Ed╬r"_cp, letter);
  if (c->rolled) Write_OLI_Text(f, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r"_cp, dot, dot);
  Write_OLI_Text(f, " = %.2lf kN", g->F * Kilo);
  Write_OLI_Text(f, ",  H = F %s e╬\\F╬r/e╬\\H╬r = %.2lf kN"_cp, dot, g->H * Kilo);
  Write_OLI_Text(f, "\n");
}

// The heading of a section or weld group; returns the indent to go back to.
static double Open_Titled_Group(OLIFile* f, int detail, const char* title) {
  const double indent = Get_OLI_Para_Indent();
  if (!f) return indent;
  Write_OLI_Text(f, "%s%s%s%s", OLI_Indent_Prefix, detail >= 1 ? "╬_"_cp : "", title, detail == 0 ? ":  " : "\n");
  if (detail >= 2) Set_OLI_Para_Indent(indent + Indent_Step);
  return indent;
}

// "Querschnitt am Flansch", "Schweißnähte am Steg", ... of a rib.
static const char* Rib_Group_Title(char* title, const char* word, bool flange, int loadKind) {
  const char* where = loadKind == STIFFENER_COLUMN ? (flange ? " an der Stütze"_cp : " am Träger"_cp)
                                                   : (flange ? " am Flansch" : " am Steg");
  std::snprintf(title, FORMULA_SIZE, "%s%s", word, where);
  return title;
}

// U of a section or weld group, with its verdict line; 0 without a verdict.
static double Group_Verdict(OLIFile* f, int detail, double E, double R, bool perLength) {
  if (!(E > Tiny && R > Tiny)) {
    if (f && detail == 0) Write_OLI_Text(f, "\n");  // the heading stays no open line
    return 0.0;
  }
  const double U = E / R;
  if (f) {
    const UtilisationVerdict v = Judge_Utilisation(U);
    const char* sign = Get_Verdict_Sign(&v);  // F_Ed against F_Rd as U against 1
    // F_Ed and F_Rd with the decimals that make their quotient the U shown.
    FormulaNumber acting = {E * Kilo, 2, {}}, limit = {R * Kilo, 2, {}};
    Format_Verdict_Numbers(&acting, &limit, v.shown);
    Write_OLI_Text(f,
                   perLength ? "%sF╬\\Ed╬r = %s kN/m  %s  F╬\\Rd╬r = %s kN/m  " WELD_ARROW "  U = %.3lf  %s  1  %s\n"_cp
                             : "%sF╬\\Ed╬r = %s kN  %s  F╬\\Rd╬r = %s kN  " WELD_ARROW "  U = %.3lf  %s  1  %s\n"_cp,
                   OLI_Indent_Prefix, acting.text, sign, limit.text, v.shown, sign, Get_Verdict_Marker(&v));
  }
  return U;
}

/* ---- sections ---- */

struct RibProof {
  const ProfileRecord* chord;
  const PlateRecord* rib;
  MaterialRecord ribMaterial;  // for the rib's thickness
  RibGeometry g;
  int loadKind;
  int ribClass;
  double gM0, gM2;
  double aF, aW;
  double weldShare;  // factor on the weld forces for a share carried by contact
  OLIFile* file;
  int detail;
  EC3AdviceRecord* advicePending;  // where the weld checks put the EC 3 advice, never null
  EC3AdviceRecord ownAdvice;        // the advice when the caller collects none
  double U;          // running maximum
  int result;
  // A single plate across the flange instead of the rib pair.
  double effectiveWidth;  // b_eff of a plate in class 4
  double weldWidth;       // b_z, the flange weld's length on each face of the plate
  bool snipped;           // on a rolled chord: b_z = b_k − t_w − 2·r
  bool butt;              // butt-welded through to the flange
  bool directional;
  double flangeForce;     // the force of the plate's flange weld
  double forceShown;      // the force F a line of the plate's welds has printed, else NaN
};

static void Raise(RibProof* p, double U) {
  if (U > p->U) p->U = U;
}

// One section of the rib: width b, in tension or compression (net width b
// in tension) or, for shear, in shear.
static void Check_Rib_Section(RibProof* p, const char* title, double width, bool shear, double FEd,
                              const char* formula) {
  const bool tension = p->loadKind == STIFFENER_TENSION;
  OLIFile* f = p->file;
  const double indent = Open_Titled_Group(f, p->detail, title);
  PlateCheckRecord s;
  Init_Plate_Check_Record(&s);
  s.fromCode = 0;
  s.gammaM0 = p->gM0;
  s.plateThickness = p->rib->t;
  s.plateWidth = width;
  Copy_Material_Record(&p->ribMaterial, &s.plateMaterial);
  if (shear) {
    s.checkShear = 1;
  } else if (tension) {
    s.checkTension = 1;
    s.netWidth = width;
  } else {
    s.checkCompression = 1;
    s.sectionClass = p->ribClass;
    s.effectiveWidth = p->effectiveWidth;
  }
  if (Check_Plate_Check_Record(&s, f, 0, 0)) {
    p->result = 1;  // no verdict; the check printed its reason
  } else {
    if (Calc_Plate_Resistances(&s, p->detail ? f : nullptr, 0)) p->result = 1;
    const double FRd = shear ? s.shearResistance : tension ? s.tensionResistance : s.compressionResistance;
    if (f && p->detail >= 1) Write_OLI_Text(f, "%s%s = %.2lf kN\n", OLI_Indent_Prefix, formula, FEd * Kilo);
    Raise(p, Group_Verdict(f, p->detail, FEd, FRd, false));
  }
  if (f && p->detail >= 2) Set_OLI_Para_Indent(indent);
}

static void Check_Rib_Sections(RibProof* p) {
  const RibGeometry& g = p->g;
  char formula[FORMULA_SIZE], title[FORMULA_SIZE];
  std::snprintf(formula, sizeof formula, "Bemessungsgröße:  F╬\\Ed╬r = (F² + 3%sH²)╬/1/2╬r"_cp, OLI_Mult_Dot);
  Check_Rib_Section(p, Rib_Group_Title(title, "Querschnitt", true, p->loadKind), g.b1, false,
                    std::sqrt(g.F * g.F + 3.0 * g.H * g.H), formula);
  Rib_Group_Title(title, "Querschnitt", false, p->loadKind);
  if (g.twoSided) {
    std::snprintf(formula, sizeof formula, "Bemessungsgröße:  F╬\\Ed╬r = (H² + 3%sF²)╬/1/2╬r"_cp, OLI_Mult_Dot);
    Check_Rib_Section(p, title, g.l1, false, std::sqrt(3.0 * g.F * g.F + g.H * g.H), formula);
  } else {  // both flanges take H: the web carries F in shear
    Check_Rib_Section(p, title, g.l1, true, g.F, "Bemessungsgröße:  F╬\\Ed╬r = F"_cp);
  }
}

/* ---- welds ---- */

static int Sub_Detail(int detail) { return std::max(detail, 1) - 1; }

// One group of welds of one throat: its heading, its weld and plates, its
// design forces per weld and the lines that show how they were formed.
struct WeldGroup {
  char title[FORMULA_SIZE];
  const char* weldLine;             // format of the weld at full detail: prefix, a
  double a;
  bool butt;                        // a through-welded butt weld, else a fillet weld
  const MaterialRecord* material1;  // plate 1 and its thickness
  double t1;
  const MaterialRecord* material2;  // plate 2, which carries the force
  double t2;
  double F;                         // the force the group carries (a plate's welds), N
  double FEd;                       // simplified method: F_w,Ed, N/m
  double forceSigmaS, forceTauS, forceTauP;  // directional method, N/m
  bool flange;
  bool goOn;                        // the next group follows a failed one
  void (*printDesign)(RibProof* p, const WeldGroup* g);
};

// A force per unit length across the weld acts normal to the welded face;
// on the throat plane of a fillet weld it splits into σ⊥ = F·sin θ and
// τ⊥ = F·cos θ with θ = α/2 (EN 1993-1-8 4.5.3.2).  A butt weld takes it
// normal to its throat.
static void Split_Across(WeldGroup* g, double across, double openingAngle) {
  if (g->butt) {
    g->forceSigmaS = across;
    g->forceTauS = 0.0;
    return;
  }
  const double theta = openingAngle / 2 * M_PI / 180.0;
  g->forceSigmaS = across * std::sin(theta);
  g->forceTauS = across * std::cos(theta);
}

static void Set_Group_Weld(WeldRecord* w, PlateRecord* p1, PlateRecord* p2, const WeldGroup* g) {
  w->kind = g->butt ? WELD_BUTT : WELD_FILLET;
  w->throughWelded = g->butt ? 1 : 0;
  w->throat = g->a;
  p1->t = g->t1;
  Copy_Material_Record(g->material1, &p1->material);
  p2->t = g->t2;
  Copy_Material_Record(g->material2, &p2->material);
}

static double Open_Weld_Group(const RibProof* p, const WeldGroup* g) {
  const double indent = Open_Titled_Group(p->file, p->detail, g->title);
  if (p->file && p->detail >= 2) Write_OLI_Text(p->file, g->weldLine, OLI_Indent_Prefix, g->a);
  return indent;
}

static void Close_Group(const RibProof* p, double indent) {
  if (p->file && p->detail >= 2) Set_OLI_Para_Indent(indent);
}

// Simplified method: the weld force per unit length against F_w,Rd of one
// weld; false when the checks must end.
static bool Prove_Simplified_Group(RibProof* p, PlateWeldRecord* w, const WeldGroup* g) {
  OLIFile* f = p->file;
  const double indent = Open_Weld_Group(p, g);
  Set_Group_Weld(&w->weld, &w->plate1, &w->plate2, g);
  const bool refused = Check_Plate_Weld_Record(w, f, 0, 0, p->advicePending);  // prints its reason
  if (refused || Calc_Plate_Weld_Resistance(w, p->detail ? f : nullptr, Sub_Detail(p->detail), p->advicePending)) {
    p->result = 1;
    if (!refused && f && p->detail == 0) Write_OLI_Text(f, "\n");  // the heading stays no open line
    Close_Group(p, indent);
    return g->goOn;
  }
  const double level = Get_OLI_Para_Indent();
  if (f && p->detail >= 3) {
    Write_OLI_Text(f, "%s╬HNachweis\n"_cp, OLI_Indent_Prefix);
    Set_OLI_Para_Indent(level + Indent_Step);
  }
  if (f && p->detail >= 1) g->printDesign(p, g);
  Raise(p, Group_Verdict(f, p->detail, g->FEd, w->totalResistance, true));
  if (f && p->detail >= 3) Set_OLI_Para_Indent(level);
  Close_Group(p, indent);
  return true;
}

// Directional method: the forces on the throat through the weld check.
static void Prove_Directional_Group(RibProof* p, WeldConnectionRecord* c, const WeldGroup* g) {
  OLIFile* f = p->file;
  const double indent = Open_Weld_Group(p, g);
  Set_Group_Weld(&c->weld, &c->plate1, &c->plate2, g);
  c->forceSigmaS = g->forceSigmaS;
  c->forceTauS = g->forceTauS;
  c->forceTauP = g->forceTauP;
  if (f && p->detail >= 1) g->printDesign(p, g);
  Check_Weld_Connection(c, f, Sub_Detail(p->detail), 0, "", p->advicePending);
  // A weld whose resistance cannot be determined is no verified weld.
  if (c->maxUtilisation < -0.1)
    p->result = 1;
  else
    Raise(p, c->maxUtilisation);
  Close_Group(p, indent);
}

// The plate-weld record of the simplified method, its weld per unit length.
static void Init_Simplified_Record(const RibProof* p, PlateWeldRecord* w) {
  Init_Plate_Weld_Record(w);
  w->fromCode = 0;
  w->gammaM2 = p->gM2;
  Init_Weld_Record_Default(&w->weld);
  w->weld.length = 0.0;  // per unit length
  w->side = WELD_LEFT;   // one weld; the force per weld is formed here
  w->directional = 0;
}

// The weld connection of the directional method: one weld under forces
// per unit length.
static void Init_Directional_Record(const RibProof* p, WeldConnectionRecord* c, SafetyFactorRecord* factors) {
  Init_Weld_Connection_with_gM2(c, factors, p->gM2);
  Init_Weld_Record_Default(&c->weld);
  c->weld.length = 0.0;
  c->hasPackingPlate = 0;
  c->side = WELD_LEFT;
  c->checkFlags = WELD_CHECK_DIRECTIONAL;
  c->forceMode = WELD_FORCES_PER_LENGTH;
  c->checkForces = 1;
}

/* ---- welds of the rib pair ---- */

static void Print_Length_Tail(const RibProof* p, bool flange) {
  if (p->detail != 1) return;
  if (flange)
    Write_OLI_Text(p->file, ",  b╬\\1╬r = %.1lf mm"_cp, p->g.b1);
  else
    Write_OLI_Text(p->file, ",  l╬\\1╬r = %.1lf mm"_cp, p->g.l1);
}

static void Print_Connection_Kind(const RibProof* p) {
  if (p->detail >= 2)
    Write_OLI_Text(p->file, "%s%s Rippenanschluss:\n", OLI_Indent_Prefix, p->g.twoSided ? "zweiseitiger" : "dreiseitiger");
}

static void Print_Rib_Simplified_Design(RibProof* p, const WeldGroup* g) {
  OLIFile* f = p->file;
  const char* dot = OLI_Mult_Dot;
  if (!g->flange) Print_Connection_Kind(p);
  Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
  if (g->flange)
    Write_OLI_Text(f, "Bemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%sb╬\\1╬r) = %.2lf kN/m"_cp, dot, g->FEd * Kilo);
  else if (p->g.twoSided)
    Write_OLI_Text(f, "Bemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%sl╬\\1╬r) = %.2lf kN/m"_cp, dot, g->FEd * Kilo);
  else
    Write_OLI_Text(f, "Bemessungsgröße:  F╬\\Ed╬r = F / (2%sl╬\\1╬r) = %.2lf kN/m"_cp, dot, g->FEd * Kilo);
  Print_Length_Tail(p, g->flange);
  Write_OLI_Text(f, "\n");
}

static void Print_Rib_Directional_Design(RibProof* p, const WeldGroup* g) {
  OLIFile* f = p->file;
  const char* dot = OLI_Mult_Dot;
  const char* s = OLI_Sub_Perp;
  const char* pa = OLI_Sub_Par;
  const char* symbol = g->flange ? "b╬\\1╬r"_cp : "l╬\\1╬r"_cp;
  if (!g->flange) Print_Connection_Kind(p);
  Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
  if (g->flange || p->g.twoSided) {
    Write_OLI_Text(f,
                   "Bemessungsgrößen:  F╬\\Ed╬r(" CT_SIGMA "╬\\%s╬r) = F╬\\Ed╬r(" WELD_TAU "╬\\%s╬r) = %s / (2%s%s%s2╬/1/2╬r) = %.2lf kN/m"_cp,
                   s, s, g->flange ? "F" : "H", dot, symbol, dot, g->forceSigmaS * Kilo);
    Write_OLI_Text(f, ",  F╬\\Ed╬r(" WELD_TAU "╬\\%s╬r) = %s / (2%s%s) = %.2lf kN/m"_cp, pa, g->flange ? "H" : "F", dot,
                   symbol, g->forceTauP * Kilo);
  } else {
    Write_OLI_Text(f, "Bemessungsgröße:  F╬\\Ed╬r(" WELD_TAU "╬\\%s╬r) = F / (2%s%s) = %.2lf kN/m"_cp, pa, dot, symbol,
                   g->forceTauP * Kilo);
  }
  Print_Length_Tail(p, g->flange);
  Write_OLI_Text(f, "\n");
}

// The flange or web welds of a rib: fillet welds on both faces of the rib,
// plate 1 the rib, plate 2 the chord's flange or web.
static WeldGroup Rib_Weld_Group(const RibProof* p, bool flange, double openingAngle) {
  const RibGeometry& g = p->g;
  WeldGroup w{};
  Rib_Group_Title(w.title, "Schweißnähte"_cp, flange, p->loadKind);
  w.weldLine = "%sKehlnaht mit a = %.1lf mm\n";
  w.a = flange ? p->aF : p->aW;
  w.material1 = &p->ribMaterial;
  w.t1 = p->rib->t;
  w.material2 = &p->chord->material;
  w.t2 = flange ? p->chord->t_fu : p->chord->t_w;
  w.flange = flange;
  w.goOn = flange;  // the web welds still follow the flange welds
  const double length = 2.0 * (flange ? g.b1 : g.l1);
  const bool resultant = flange || g.twoSided;
  w.FEd = (resultant ? std::sqrt(g.F * g.F + g.H * g.H) : g.F) / length * Per_Metre * p->weldShare;
  const double across = flange ? g.F : g.twoSided ? g.H : 0.0;
  const double along = flange ? g.H : g.F;
  Split_Across(&w, across / length * Per_Metre * p->weldShare, openingAngle);
  w.forceTauP = along / length * Per_Metre * p->weldShare;
  w.printDesign = p->directional ? Print_Rib_Directional_Design : Print_Rib_Simplified_Design;
  return w;
}

// The groups a proof builds: flange or web welds for the weld's opening angle.
typedef WeldGroup (*WeldGroupMaker)(const RibProof* p, bool flange, double openingAngle);

static void Check_Simplified_Welds(RibProof* p, WeldGroupMaker make) {
  PlateWeldRecord w;
  Init_Simplified_Record(p, &w);
  if (p->aF > 0.1) {
    const WeldGroup g = make(p, true, w.weld.openingAngle);
    if (!Prove_Simplified_Group(p, &w, &g)) return;
  }
  if (p->aW > 0.1) {
    const WeldGroup g = make(p, false, w.weld.openingAngle);
    Prove_Simplified_Group(p, &w, &g);
  }
}

static void Check_Directional_Welds(RibProof* p, WeldGroupMaker make) {
  WeldConnectionRecord c;
  SafetyFactorRecord factors;
  Init_Directional_Record(p, &c, &factors);
  for (bool flange : {true, false}) {
    if (!((flange ? p->aF : p->aW) > 0.1)) continue;
    const WeldGroup g = make(p, flange, c.weld.openingAngle);
    Prove_Directional_Group(p, &c, &g);
  }
}

static void Check_Welds(RibProof* p, WeldGroupMaker make) {
  if (p->directional)
    Check_Directional_Welds(p, make);
  else
    Check_Simplified_Welds(p, make);
}

/* ---- the proof ---- */

static void Start_Proof(RibProof* p, const ProfileRecord* chord, const PlateRecord* plate, int loadKind, double gM0,
                        double gM2, double aF, double aW, OLIFile* f, int detail, EC3AdviceRecord* advice) {
  *p = RibProof{};
  p->advicePending = advice ? advice : &p->ownAdvice;
  p->chord = chord;
  p->rib = plate;
  p->loadKind = loadKind;
  p->gM0 = gM0;
  p->gM2 = gM2;
  p->aF = aF;
  p->aW = aW;
  p->file = f;
  p->detail = detail;
}

static void Print_Method_Line(const RibProof* p) {
  if (p->file && p->detail >= 2 && (p->aF > 0.1 || p->aW > 0.1))
    Write_OLI_Text(p->file, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n"_cp, OLI_Indent_Prefix,
                   p->directional ? "richtungsbezogenen" : "vereinfachten");
}

int Check_Stiffener_Welds(const ProfileRecord* chord, int loadKind, int sectionCheck, int weldMethod, double FEd,
                          int ribs, const PlateRecord* rib, double snip, double aF, double aW, double contact,
                          double gM0, double gM2, double* utilisation, double* webShare, OLIFile* f, int detail,
                          EC3AdviceRecord* advice_pending) {
  assert(chord && rib && utilisation);
  *utilisation = 0.0;
  if (weldMethod < 0) weldMethod = 0;
  const bool lines = f && detail >= 1, full = f && detail >= 2;
  RibProof p;
  Start_Proof(&p, chord, rib, loadKind, gM0, gM2, aF, aW, f, detail, advice_pending);
  const double s = loadKind == STIFFENER_COMPRESSION ? 1.0 - contact : 0.0;
  p.weldShare = s > Tiny && s < 0.999 ? s : 1.0;
  if (!Is_Finite_Input(FEd, rib->t, aF, aW, contact, gM0, gM2) ||
      !Rib_Geometry(chord, ribs, rib, snip, FEd, &p.g)) {
    Print_Weld_Not_Determinable(f, "Abmessungen der Steifen"_cp);
    return 1;
  }
  Copy_Material_Record(&rib->material, &p.ribMaterial);
  Update_Material_Record(&p.ribMaterial, rib->t, nullptr, 0, "");  // the rib's own thickness range
  const RibGeometry& g = p.g;
  const char* letter = loadKind == STIFFENER_TENSION ? "t" : loadKind == STIFFENER_LOAD_D ? "d" : "c";

  p.directional = weldMethod == 1;
  Print_Method_Line(&p);
  const double indent = Get_OLI_Para_Indent();
  if (lines) {
    Write_OLI_Text(f, "%s╬_%sKräfte%s\n"_cp, OLI_Indent_Prefix, full ? "Abmessungen, Hebelarme, " : "",
                   ribs > 1 ? " je Rippe" : "");
    if (full) {
      Set_OLI_Para_Indent(indent + Indent_Step);
      Print_Dimensions(&g, rib, snip, f);
    }
    Print_Forces(&g, chord, ribs, letter, f);
  }
  if (webShare) {
    *webShare = std::max(FEd - ribs * g.F, 0.0);
    if (lines && *webShare > 0.1)
      Write_OLI_Text(f, "%sSteglastanteil F╬\\%s,Ed╬r-%d%sF = %.2lf kN\n"_cp, OLI_Indent_Prefix, letter, ribs,
                     OLI_Mult_Dot, *webShare * Kilo);
  }
  if (loadKind != STIFFENER_TENSION) {
    const double c = g.twoSided ? std::min(g.width, g.length) : g.width;
    if (Check_Stiffener_Class(c, rib->t, &p.ribMaterial, g.F, gM0, f, detail)) {
      if (full) Set_OLI_Para_Indent(indent);
      return 1;
    }
    p.ribClass = Classify_Plate_ct(CT_PART_OUTSTAND, c, rib->t, &p.ribMaterial, g.F, gM0, nullptr, 0);
  }
  if (lines && snip > Tiny && (g.width < 0.1 || g.width > g.outstand - aF + Tiny))
    Write_OLI_Text(f,
                   "%sHinweis: b╬\\R╬r > %.1lf mm  " WELD_ARROW "  Umschweißung nicht möglich, auf Korrosionsschutz achten %s\n"_cp,
                   OLI_Indent_Prefix, g.outstand - aF, Get_Advice_Marker());
  if (full) Set_OLI_Para_Indent(indent);

  if (sectionCheck) Check_Rib_Sections(&p);
  if (lines && p.weldShare < 1.0 && (aF > 0.1 || aW > 0.1))
    Write_OLI_Text(f, "%s%.0lf%% Spannungsabtrag über Druckkontakt\n"_cp, OLI_Indent_Prefix, contact * 100.0);
  Check_Welds(&p, Rib_Weld_Group);
  *utilisation = p.U;
  return p.result;
}

/* ---- a single stiffener plate across the flange ---- */

// The tail of a design line of the plate's welds: the force F the group
// carries and the length its line divides by (symbol, value), so that the
// line recomputes from what it prints.  F is left out above detail 1 where
// the force line before has printed it; a length formed from others
// (derivation: its formula, else null) shows its formula above detail 1.
static void Print_Plate_Tail(RibProof* p, const WeldGroup* g, const char* symbol, double value,
                             const char* derivation) {
  OLIFile* f = p->file;
  if (p->detail == 1 || g->F != p->forceShown) {
    Write_OLI_Text(f, p->directional ? ",  F = %.1lf kN" : ",  F = %.2lf kN", g->F * Kilo);
    p->forceShown = g->F;
  }
  Write_OLI_Text(f, ",  %s = %s%.1lf mm", symbol, p->detail >= 2 && derivation ? derivation : "", value);
  Write_OLI_Text(f, "\n");
}

static void Print_Plate_Flange_Design(RibProof* p, const WeldGroup* g) {
  OLIFile* f = p->file;
  const char* dot = OLI_Mult_Dot;
  if (p->detail >= 2) {
    Write_OLI_Text(f, "%sF = ", OLI_Indent_Prefix);
    // The plate's force by its kind: F_t,Ed in tension, F_c,Ed in compression.
    Write_OLI_Text(f, "F╬\\%c,Ed╬r"_cp, p->loadKind == STIFFENER_TENSION ? 't' : 'c');
    if (p->snipped) Write_OLI_Text(f, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r"_cp, dot, dot);
    Write_OLI_Text(f, p->directional ? " = %.1lf kN\n" : " = %.2lf kN\n", g->F * Kilo);
    p->forceShown = g->F;
  }
  Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
  if (!p->directional)
    Write_OLI_Text(f, "Bemessungsgröße:  F╬\\Ed╬r = %s%sF / b╬\\z╬r = %.2lf kN/m"_cp, p->butt ? "" : "0.5",
                   p->butt ? "" : dot, g->FEd * Kilo);
  else if (p->butt)
    Write_OLI_Text(f, "Bemessungsgröße:  F╬\\Ed╬r(" CT_SIGMA "╬\\%s╬r) = F / b╬\\z╬r = %.2lf kN/m"_cp, OLI_Sub_Perp,
                   g->forceSigmaS * Kilo);
  else  // the force across the fillet welds splits onto their throat planes
    Write_OLI_Text(f,
                   "Bemessungsgrößen:  F╬\\Ed╬r(" CT_SIGMA "╬\\%s╬r) = F╬\\Ed╬r(" WELD_TAU "╬\\%s╬r) = 0.5%sF / (b╬\\z╬r%s2╬/1/2╬r) = %.2lf kN/m"_cp,
                   OLI_Sub_Perp, OLI_Sub_Perp, dot, dot, g->forceSigmaS * Kilo);
  // The welds stop at the web and its root radii: b_z is no longer the
  // plate's width.
  char derivation[FORMULA_SIZE];
  std::snprintf(derivation, sizeof derivation, "b╬\\k╬r-2%sr-t╬\\w╬r = "_cp, dot);
  Print_Plate_Tail(p, g, "b╬\\z╬r"_cp, p->weldWidth, p->snipped ? derivation : nullptr);
}

static void Print_Plate_Web_Design(RibProof* p, const WeldGroup* g) {
  OLIFile* f = p->file;
  Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
  if (p->directional)
    Write_OLI_Text(f, "Bemessungsgröße:  F╬\\Ed╬r(" WELD_TAU "╬\\%s╬r) = F / (2%sd╬\\w╬r) = %.2lf kN/m"_cp, OLI_Sub_Par,
                   OLI_Mult_Dot, g->forceTauP * Kilo);
  else
    Write_OLI_Text(f, "Bemessungsgröße:  F╬\\Ed╬r = F / (2%sd╬\\w╬r) = %.2lf kN/m"_cp, OLI_Mult_Dot, g->FEd * Kilo);
  Print_Plate_Tail(p, g, "d╬\\w╬r"_cp, p->chord->d_w, nullptr);
}

// The flange weld takes its force over its length b_z: one butt weld
// through the plate (plate 2, which carries F) into the flange, or a
// fillet weld on each face of the plate with half of it.  The web welds
// are fillet welds on both faces over the clear web depth.
static WeldGroup Plate_Weld_Group(const RibProof* p, bool flange, double openingAngle) {
  WeldGroup w{};
  std::snprintf(w.title, sizeof w.title, "%s",
                !flange ? "Schweißnähte am Steg"_cp : p->directional ? "Schweißnähte Flansch"_cp : "Schweißnaht Flansch"_cp);
  w.butt = flange && p->butt;
  w.weldLine = w.butt ? "%sdurchgeschweißte Stumpfnaht\n"_cp : "%sbeidseitige Kehlnaht mit a = %.1lf mm\n";
  w.a = flange ? p->aF : p->aW;
  const double tk = p->rib->t;
  if (flange) {
    w.material1 = &p->chord->material, w.t1 = p->chord->t_fo;
    w.material2 = &p->ribMaterial, w.t2 = tk;
    w.F = p->flangeForce;
    w.FEd = w.F / p->weldWidth * Per_Metre * (w.butt ? 1.0 : 0.5);
    Split_Across(&w, w.FEd, openingAngle);
    w.printDesign = Print_Plate_Flange_Design;
  } else {
    w.material1 = &p->ribMaterial, w.t1 = tk;
    w.material2 = &p->chord->material, w.t2 = p->chord->t_w;
    w.F = p->g.F;
    w.FEd = w.forceTauP = w.F / (2.0 * p->chord->d_w) * Per_Metre;
    w.printDesign = Print_Plate_Web_Design;
  }
  w.flange = flange;
  w.goOn = flange;
  return w;
}

int Check_Stiffener_Plate_Welds(const ProfileRecord* chord, int loadKind, int weldMethod, double F,
                                const PlateRecord* plate, int buttWeld, double aF, double aW, double gM0, double gM2,
                                double* utilisation, OLIFile* f, int detail, EC3AdviceRecord* advice_pending) {
  assert(chord && plate && utilisation);
  *utilisation = 0.0;
  const bool full = f && detail >= 2;
  RibProof p;
  Start_Proof(&p, chord, plate, loadKind == STIFFENER_PLATE_TENSION ? STIFFENER_TENSION : STIFFENER_COMPRESSION, gM0,
              gM2, aF, aW, f, detail, advice_pending);
  p.weldShare = 1.0;
  p.butt = buttWeld != 0;
  p.directional = weldMethod == 1;
  p.forceShown = NAN;
  F = std::fabs(F);  // the load kind tells tension from compression
  const double bk = plate->b >= 0.1 ? plate->b : chord->b_fo;
  // On a rolled chord the plate is snipped at the root radii: its flange
  // weld, butt or fillet, lies beside the web and its roots, takes that
  // part of F and is as long as what is left of b_k.  (A butt weld over
  // the whole b_k with the whole F would take F/b_k, less than
  // F·(b_f − t_w − 2·r)/b_f over b_k − t_w − 2·r for a plate narrower
  // than the flange.)
  const bool snipped = chord->rolled != 0;
  p.snipped = snipped;
  p.weldWidth = snipped ? bk - chord->t_w - 2.0 * chord->r : bk;
  if (!Is_Finite_Input(F, plate->t, aF, aW, 0.0, gM0, gM2) || !(bk >= 0.1) || (aW > 0.1 && !(chord->d_w >= 0.1)) ||
      (snipped && !(chord->b_fu > Tiny)) || (aF > 0.1 && !(p.weldWidth >= 0.1))) {
    Print_Weld_Not_Determinable(f, "Abmessungen der Steife"_cp);
    return 1;
  }
  Copy_Material_Record(&plate->material, &p.ribMaterial);
  Update_Material_Record(&p.ribMaterial, plate->t, nullptr, 0, "");
  p.g.F = F;

  Print_Method_Line(&p);
  if (full) {
    const double indent = Get_OLI_Para_Indent();
    Write_OLI_Text(f, "%s╬_Abmessungen\n"_cp, OLI_Indent_Prefix);
    Set_OLI_Para_Indent(indent + Indent_Step);
    Write_OLI_Text(f, "%st╬\\k╬r = %.1lf mm, "_cp, OLI_Indent_Prefix, plate->t);
    Write_OLI_Text(f, "b╬\\k╬r = %.1lf mm,  "_cp, bk);
    Write_OLI_Text(f, "l╬\\k╬r = %.1lf mm\n"_cp, plate->l);
    Set_OLI_Para_Indent(indent);
  }
  if (p.loadKind != STIFFENER_TENSION) {
    // Each half of the plate stands out from the web.
    const double c = std::max((bk - chord->t_w) / 2, 0.0);
    p.ribClass = Classify_Plate_ct(CT_PART_OUTSTAND, c, plate->t, &p.ribMaterial, F, gM0, full ? f : nullptr,
                                   full ? detail : 0);
    if (p.ribClass == 4) {
      if (f) Write_OLI_Text(f, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", OLI_Indent_Prefix, Get_Failed_Marker());
      p.effectiveWidth = bk;
    }
  }
  Check_Rib_Section(&p, "Querschnitt", bk, false, F, "Bemessungsgröße:  F╬\\Ed╬r"_cp);
  p.flangeForce = snipped ? F * Share_Beside_Web(chord) : F;
  // Fillet welds pass that part on to the web welds; the web welds of a
  // butt-welded plate keep the whole F (on the safe side).
  if (!p.butt) p.g.F = p.flangeForce;

  Check_Welds(&p, Plate_Weld_Group);
  *utilisation = p.U;
  return p.result;
}
