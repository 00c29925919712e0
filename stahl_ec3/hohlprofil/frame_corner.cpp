// Local chord yielding of the welded frame corner, side by side, with the
// corner factor κ of an unstiffened knee.
#include "stahl_ec3/hohlprofil/frame_corner.h"

#include <cmath>

#include "jovlib/formula_numbers.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/chord_shear_area.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/joint_reduction.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"
#include "stahl_ec3/member_check.h"
#include "stahl_ec3/profil_values.h"

#define CORNER_KAPPA "ı"  // 0xD5 kappa
static_assert(CORNER_KAPPA ""_cp[0] == '\xD5');

struct CornerSide {
  const char* name;  // "links", "rechts"
  double N, M, V;
};

// What the rows of the corner's range read: its two sides, N_pl,0,Rd and
// the class of the legs' section in pure bending.
struct CornerLimits {
  const CornerSide* sides;
  double Npl;
  double bending_class;  // NaN: the section cannot be classified
};

static const CornerLimits* Limits_Of(const ValidityCase* c) { return static_cast<const CornerLimits*>(c->data); }
static const CornerSide* Side_Of(const ValidityCase* c, int s) { return &Limits_Of(c)->sides[s]; }

// EN 1993-1-8 Table 7.16 asks an unstiffened corner's legs to be class 1
// in pure bending, whatever axial force they carry: the force has its own
// limit, 0.2 N_pl,0,Rd.  The legs are one section, so one class serves
// both; the moment bends them in the plane of the corner (about y), its
// size does not change a class.  With oli the account of every plate, c/t
// against its limit in units of ε, goes before the rows that judge it.
static const double LEG_BENDING_MOMENT = 1.0e6;  // Nmm

static double Leg_Bending_Class(const JointRecord* joint, OLIFile* oli) {
  const int cls = Classify_Section_ct(&joint->geometry.chord, 0.0, LEG_BENDING_MOMENT, 0.0, joint->factors.gM5, 0,
                                      0, nullptr, nullptr, nullptr, 0, nullptr, oli, 2,
                                      " der Schenkel in reiner Biegung");
  return cls >= 1 ? cls : NAN;  // in bending a plate is compressed: 0 is no class
}
static double Leg_Class(const ValidityCase* c) { return Limits_Of(c)->bending_class; }
static double Left_Force(const ValidityCase* c) { return std::fabs(Side_Of(c, 0)->N) * 0.001; }
static double Right_Force(const ValidityCase* c) { return std::fabs(Side_Of(c, 1)->N) * 0.001; }
static double Force_Limit(const ValidityCase* c) { return 0.2 * Limits_Of(c)->Npl * 0.001; }
static bool Unstiffened(const ValidityCase* c) { return !c->g->chordPlate; }
static bool Left_Loaded(const ValidityCase* c) {
  return Unstiffened(c) && Has_Force(Side_Of(c, 0)->N);
}
static bool Right_Loaded(const ValidityCase* c) {
  return Unstiffened(c) && Has_Force(Side_Of(c, 1)->N);
}
static bool Stiffened(const ValidityCase* c) { return c->g->chordPlate != 0; }
static double Plate_Thickness(const ValidityCase* c) { return c->g->chordPlateData.t; }
static double Required_Plate_Thickness(const ValidityCase* c) {
  return std::fmax(1.5 * c->g->chord.t_w, 10.0);
}

// The legs' steel at most 460 N/mm²; an unstiffened corner: class 1 in
// pure bending and |N| <= 0.2 N_pl,0,Rd on either side (in kN); a
// stiffened one: its plate at least max(1.5 t0, 10 mm), and no class: the
// table asks none of it.
static const ValidityRow Corner_Rows[] = {
    CHORD_STRENGTH_ROW,
    {.scope = ROW_JOINT, .also = Unstiffened, .form = FORM_AT_MOST, .style = ROW_NO_EQUALS,
     .subject = "links", .symbol = "Querschnittsklasse in reiner Biegung", .measure = Leg_Class,
     .high = {.text = "1", .value = 1.0}},
    {.scope = ROW_JOINT, .also = Left_Loaded, .form = FORM_AT_MOST, .subject = "links",
     .symbol = "|N╬\\0,Ed╬r|"_cp, .measure = Left_Force, .decimals = 1, .unit = " kN",
     .high = {.text = "0.2╬/.╬rN╬\\pl,0,Rd╬r = $ kN"_cp, .of = Force_Limit, .decimals = 1}},
    {.scope = ROW_JOINT, .also = Unstiffened, .form = FORM_AT_MOST, .style = ROW_NO_EQUALS,
     .subject = "rechts", .symbol = "Querschnittsklasse in reiner Biegung", .measure = Leg_Class,
     .high = {.text = "1", .value = 1.0}},
    {.scope = ROW_JOINT, .also = Right_Loaded, .form = FORM_AT_MOST, .subject = "rechts",
     .symbol = "|N╬\\0,Ed╬r|"_cp, .measure = Right_Force, .decimals = 1, .unit = " kN",
     .high = {.text = "0.2╬/.╬rN╬\\pl,0,Rd╬r = $ kN"_cp, .of = Force_Limit, .decimals = 1}},
    {.scope = ROW_JOINT, .also = Stiffened, .form = FORM_AT_LEAST, .subject = "Verstärkung"_cp,
     .symbol = "t╬\\p╬r"_cp, .measure = Plate_Thickness, .decimals = 1, .unit = " mm",
     .low = {.text = "max(1.5╬/.╬rt╬\\0╬r,10) = $ mm"_cp, .of = Required_Plate_Thickness,
             .decimals = 1}},
};

// The range of validity; returns 1 when it stops the check.
static int Check_Corner_Validity(JointRecord* joint, const CornerSide sides[2], double Npl,
                                 OLIFile* file) {
  if (joint->validityNotChecked) return 0;
  ValidityRun run = Start_Validity_Run(joint, file);
  if (run.detail)
    Write_OLI_Text(file, "%s╬HGültigkeitsbereich (Rahmeneckknoten)\n"_cp, OLI_Indent_Prefix);
  // The class of an unstiffened corner, and its account wherever a line
  // of it is printed: a kept one in detail, a broken one always.
  const bool unstiffened = !joint->geometry.chordPlate;
  const double cls = unstiffened ? Leg_Bending_Class(joint, nullptr) : NAN;
  if (unstiffened && file && (run.detail || !(cls <= 1.0))) Leg_Bending_Class(joint, file);
  const CornerLimits limits{sides, Npl, cls};
  ValidityCase c = Start_Validity_Case(joint, -1);
  c.data = &limits;
  Run_Validity_Rows(&run, &c, Corner_Rows, sizeof Corner_Rows / sizeof Corner_Rows[0]);
  return Finish_Validity_Run(&run, joint);
}

static double Not_Determinable(OLIFile* file, const char* what) {
  if (file)
    Write_OLI_Text(file, "%s%s%s nicht ermittelbar%s  %s\n", OLI_Indent_Prefix, Get_OLI_Red_On(),
                   what, Get_OLI_Colour_Off(), Get_Failed_Marker());
  return RESULT_NOT_DETERMINABLE;
}

// U_0 of one side: shear beyond V_pl,0,Rd alone, else N and M plastic
// with the yield strength reduced by shear above V_pl,0,Rd/2.
// f_y·(1 - (2·V/V_pl - 1)²) of {f_y, V, V_pl}: the one formula of the
// reduced strength and of its line.
static double Shear_Reduced_Strength(const double* x, const void*) {
  const double rho = 2.0 * x[1] / x[2] - 1.0;
  return x[0] * (1.0 - rho * rho);
}

static double Side_Utilisation(const JointRecord* joint, const CornerSide* side, double Vpl,
                               bool values_ok, OLIFile* file) {
  const ProfileRecord* chord = &joint->geometry.chord;
  const int mode = joint->print.resultMode;
  const bool normal = file && mode >= 1;
  const double V = std::fabs(side->V), fy0 = chord->material.fy;
  if (V > 0.001 && !(Vpl >= 0.001)) return Not_Determinable(file, "V╬\\pl,0,Rd╬r"_cp);
  if (V > Vpl + 0.001) {
    const double U = V / Vpl;
    if (normal) {
      FormulaNumber x[2] = {{V * 0.001, 2, {}}, {Vpl * 0.001, 2, {}}}, shown = {Get_Shown_Utilisation(U), 3, {}};
      Format_Formula_Numbers(x, 2, &shown, Quotient, nullptr);
      Write_OLI_Text(file,
                     "%sQuerkraft |V╬\\0,Ed╬r| > V╬\\pl,0,Rd╬r  " CT_ARROW
                     "  U╬\\0╬r = |V╬\\0,Ed╬r|/V╬\\pl,0,Rd╬r = %s/%s = %s\n"_cp,
                     OLI_Indent_Prefix, x[0].text, x[1].text, shown.text);
    }
    return U;
  }
  double fy = fy0;
  if (V > Vpl / 2.0 + 0.001) {
    const double exact[3] = {fy0, V, Vpl};
    fy = Shear_Reduced_Strength(exact, nullptr);
    // The formula with its numbers in every output that prints the line,
    // so that the reduced strength recomputes by hand.
    if (normal) {
      const char* dot = OLI_Mult_Dot;
      FormulaNumber x[3] = {{fy0, 1, {}}, {V * 0.001, 2, {}}, {Vpl * 0.001, 2, {}}}, reduced = {fy, 1, {}};
      Format_Formula_Numbers(x, 3, &reduced, Shear_Reduced_Strength, nullptr);
      Write_OLI_Text(file,
                     "%sQuerkraft |V╬\\0,Ed╬r| > V╬\\pl,0,Rd╬r/2  " CT_ARROW "  f╬\\y,red╬r = f╬\\y╬r%s(1-(2%s"
                     "|V╬\\0,Ed╬r|/V╬\\pl,0,Rd╬r-1)²) = %s%s(1-(2%s%s/%s-1)²) = %s N/mm²\n"_cp,
                     OLI_Indent_Prefix, dot, dot, x[0].text, dot, dot, x[1].text, x[2].text, reduced.text);
    }
  } else if (normal) {
    Write_OLI_Text(file,
                   "%sQuerkraft |V╬\\0,Ed╬r| < V╬\\pl,0,Rd╬r/2 = %.2lf kN  " CT_ARROW
                   "  V╬\\0,Ed╬r wird vernachlässigt\n"_cp,
                   OLI_Indent_Prefix, Vpl / 2.0 * 0.001);
  }
  if (!values_ok) return Not_Determinable(file, "Querschnittswerte des Gurtes");
  const ChordStress leg = {side->N, side->M, 0.0, chord->A, chord->W_pl_y, 0.0, chord->type == PROFILE_CHS, nullptr, -1, true};
  return Calc_Chord_Utilisation_U0(file, mode, &leg, fy, joint->factors.gM5, 0.0);
}

// κ of an unstiffened corner (κ90 up to 90°, reduced towards 1 above);
// printed with its formula.  0 when it cannot be determined.
static double Corner_Factor(const JointRecord* joint, OLIFile* file) {
  const ProfileRecord* chord = &joint->geometry.chord;
  const int mode = joint->print.resultMode;
  const bool normal = file && mode >= 1;
  const double b0 = chord->b_fo, h0 = chord->h, t0 = chord->t_w;
  const double theta = joint->geometry.chordAngle;
  const double k90 =
      3.0 * std::sqrt(b0 / h0) / std::pow(b0 / t0, 0.8) + 1.0 / (1.0 + 2.0 * b0 / h0);
  if (!(b0 > 0.0 && h0 > 0.0 && t0 > 0.0) || !std::isfinite(k90)) {
    Not_Determinable(file, "Grenzwert " CORNER_KAPPA ""_cp);
    return 0.0;
  }
  const bool above_right_angle = theta > 90.001;
  if (normal) {
    const char* dot = OLI_Mult_Dot;
    Write_OLI_Text(file, "%snicht ausgesteifter Rahmeneckknoten:  Grenzwert " CORNER_KAPPA ""_cp,
                   OLI_Indent_Prefix);
    if (k90 < 0.999 && above_right_angle) Write_OLI_Text(file, "╬\\90╬r"_cp);
    if (mode != 1)
      Write_OLI_Text(
          file,
          " = 3%s(b╬\\0╬r/h╬\\0╬r)╬/1/2╬r/(b╬\\0╬r/t╬\\0╬r)╬/0.8╬r+1/(1+2%sb╬\\0╬r/h╬\\0╬r)"_cp,
          dot, dot);
    Write_OLI_Text(file, " = %.3lf", k90);
    if (k90 > 1.001) Write_OLI_Text(file, " > 1  " CT_ARROW "  " CORNER_KAPPA " = 1"_cp);
    Write_OLI_Text(file, "\n");
  }
  if (k90 > 0.999) return 1.0;
  if (!above_right_angle) return k90;
  const double kappa = 1.0 - std::sqrt(2.0) * std::cos(theta / 2.0 * M_PI / 180.0) * (1.0 - k90);
  if (normal) {
    Write_OLI_Text(file, "%sWinkel " OLI_THETA " = %.1lf° > 90°:  Grenzwert " CORNER_KAPPA ""_cp,
                   OLI_Indent_Prefix, theta);
    if (mode != 1)
      Write_OLI_Text(file, " = 1-2╬/1/2╬r%scos(" OLI_THETA "/2)%s(1-" CORNER_KAPPA "╬\\90╬r)"_cp,
                     OLI_Mult_Dot, OLI_Mult_Dot);
    Write_OLI_Text(file, " = %.3lf\n", kappa);
  }
  return kappa > 0.001 ? kappa : 0.0;
}

int Check_Frame_Corner(JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint) return 0;
  JointGeometryRecord* g = &joint->geometry;
  if (g->jointType != JOINT_RE || g->chordKind != MEMBER_RHS) return 0;
  if (load_case == -1) return 1;
  Assert_Joint_Family_Entry(joint);
  if (!joint->loads || !joint->results || load_case < 0 || load_case >= joint->loadCount ||
      load_case >= joint->resultCount)
    return 0;
  ProfileRecord* chord = &g->chord;
  const bool values_ok = Calc_Member_Plastic_Section_Values(chord, joint->sectionStore) == 0;

  const LoadCaseRow* load = &joint->loads[load_case];
  JointResultRecord* row = &joint->results[load_case];
  const CornerSide sides[2] = {{"links", load->N0l, load->M0l, load->V0l},
                               {"rechts", load->N0r, load->M0r, load->V0r}};
  const int mode = joint->print.resultMode;
  const bool normal = file && mode >= 1;
  const bool stiffened = g->chordPlate != 0;
  const double fy0 = chord->material.fy, gM5 = joint->factors.gM5;
  const double Npl = chord->A * fy0 / gM5;

  if (Check_Corner_Validity(joint, sides, Npl, file)) return 1;
  if (joint->validityOnly) return 1;

  // The corner's legs carry shear in their webs, 2·h0·t0 of an RHS chord
  // whatever brace kind the record still holds: a corner has no braces.
  JointGeometryRecord webs = *g;
  webs.braceKind = MEMBER_CHS;
  const double Vpl = Calc_Chord_Shear_Area(&webs, nullptr) * fy0 / (std::sqrt(3.0) * gM5);
  if (Is_Detail_Printing(joint, file)) {
    Write_OLI_Text(file, "%s╬HTragfähigkeit ("_cp, OLI_Indent_Prefix);
    if (!joint->useCidect) Write_OLI_Text(file, "Tabelle 7.16, ");
    Write_OLI_Text(file, "Rahmeneckknoten)\n");
  }

  double* U0 = &row->value[RESULT_U_CHORD];
  for (const CornerSide& side : sides) {
    if (normal)
      Write_OLI_Text(file, "%s%s\n", OLI_Indent_Prefix,
                     Mark_Text_Purple(side.name[0] == 'l' ? "Lokales Gurtstabfließen links"_cp
                                                          : "Lokales Gurtstabfließen rechts"_cp));
    if (file && mode >= 2) {
      const ChordDesignForces forces = {side.N, side.M, side.V};
      Print_Design_Forces(row, &forces, joint->loadUnit, file);
    }
    Raise_Joint_Utilisation(U0, Side_Utilisation(joint, &side, Vpl, values_ok, file));
  }

  // EN 1993-1-8 7.1.1(4): above 355 N/mm² the resistance is 0.9 of its
  // value, so the utilisation grows by 1/0.9.
  const double factor = Get_Chord_Reduction(g, fy0);
  if (factor < 1.0 && !Is_Result_Not_Determinable(*U0)) {
    if (normal)
      Write_OLI_Text(file, "%sGesamt: U╬\\0╬r = %.3lf\n"_cp, OLI_Indent_Prefix, Get_Shown_Utilisation(*U0));
    *U0 /= factor;
    if (normal) Print_Reduced_Chord_Utilisation(file, g, fy0, *U0);
  }
  if (!stiffened) {
    const double kappa = Corner_Factor(joint, file);
    if (kappa <= 0.0)
      *U0 = RESULT_NOT_DETERMINABLE;
    else if (std::fabs(kappa - 1.0) > 0.001 && !Is_Result_Not_Determinable(*U0))
      *U0 /= kappa;
  }
  if (Judge_Utilisation(*U0).side == UTILISATION_NOT_DETERMINABLE) *U0 = RESULT_NOT_DETERMINABLE;
  if (file) {
    Write_OLI_Text(file, "%s%sU╬\\0╬r%s"_cp, OLI_Indent_Prefix,
                   normal ? "Ausnutzung (gesamt): " : "Nachweis Schubversagen des Gurtstabs: ",
                   stiffened ? "" : "/" CORNER_KAPPA ""_cp);
    if (Is_Result_Not_Determinable(*U0))
      Write_OLI_Text(file, " nicht ermittelbar  %s\n", Get_Not_OK_Marker());
    else
      Print_Utilisation_Verdict(file, *U0);
  }
  return 1;
}
