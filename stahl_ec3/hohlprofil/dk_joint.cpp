// The rules of DK joints: which one a combination's brace forces call for,
// the braces of one sign against their larger X-joint resistance, and the
// chord in the gap of braces of opposite signs.
#include "stahl_ec3/hohlprofil/dk_joint.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "jovlib/formula_numbers.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/chord_shear_area.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/joint_reduction.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

// Printed both as the name in the check's heading and as the label of its utilisation line, so the
// two always read the same.
static const char* const SAME_SIGN_CHECK = "Nachweis mit X-Knoten-Tragfähigkeit"_cp;
// Label of the gap check's utilisation line; its heading uses its own wording (section I-I).
static const char* const GAP_CHECK = "Nachweis des Gurtstabs im Spalt";

/* ---- the rule ---- */

// Table 7.6 takes circular braces on circular chords, Table 7.15 circular
// and rectangular braces on rectangular chords; a reinforced chord is
// neither table's.
static bool Is_Tabled_DK_Joint(const JointGeometryRecord* g) {
  // A circular chord qualifies with circular braces alone; plates are not looked at on this
  // branch.
  if (g->chordKind == MEMBER_CHS) return g->braceKind == MEMBER_CHS;
  // Any chord that is neither circular nor rectangular, and a rectangular chord with a chord plate
  // or side plates, falls outside both tables.
  if (g->chordKind != MEMBER_RHS || g->chordPlate || g->sidePlates) return false;
  return g->braceKind == MEMBER_CHS || g->braceKind == MEMBER_RHS;
}

// Geometry is tested first, so a reinforced chord reports DK_OUTSIDE_TABLES even when a brace is
// unloaded. Then both braces must carry a force before their signs are compared. Example: N1 = -50
// kN and N2 = -30 kN give DK_SAME_SIGN; N1 = -50 kN and N2 = +30 kN give DK_OPPOSITE_SIGNS.
DkRule Get_DK_Rule(const JointRecord* joint, const JointResultRecord* row) {
  assert(joint && row);
  if (!Is_Tabled_DK_Joint(&joint->geometry)) return DK_OUTSIDE_TABLES;
  const double N1 = row->value[RESULT_N_ED], N2 = row->value[RESULT_N_ED + 1];
  if (!Has_Force(N1) || !Has_Force(N2)) return DK_UNLOADED_BRACE;
  // Only the compression flags are compared, so two tension braces also count as the same sign.
  return (N1 < 0.0) == (N2 < 0.0) ? DK_SAME_SIGN : DK_OPPOSITE_SIGNS;
}

// A negative force is compression ("Druck"); zero or positive prints as tension.
static const char* Sign_Name(double N) { return N < 0.0 ? "Druck" : "Zug"; }

void Print_DK_Rule(const JointRecord* joint, const JointResultRecord* row, DkRule rule, OLIFile* file) {
  assert(joint && row);
  (void)joint;
  // Without a print list nothing is written; the rule itself is formed by Get_DK_Rule.
  if (!file) return;
  if (rule == DK_OUTSIDE_TABLES) {
    Print_Failed_Line(file,
                      "DK-Knoten: nur mit Streben aus Hohlprofilen auf einem Gurt aus Hohlprofil nachweisbar");
    return;
  }
  // These are the same two forces Get_DK_Rule reads, so the printed signs match the chosen rule.
  const double N1 = row->value[RESULT_N_ED], N2 = row->value[RESULT_N_ED + 1];
  const char* dot = OLI_Mult_Dot;
  Write_OLI_Text(file, "%s%sDK-Knoten: ", OLI_Indent_Prefix, Get_OLI_Purple_On());
  switch (rule) {
    case DK_SAME_SIGN:
      Write_OLI_Text(file,
                     "alle Streben auf %s  " OLI_ARROW "  Nachweis mit X-Knoten-Tragfähigkeit (N╬\\1,Ed╬r%ssin"
                     OLI_THETA "╬\\1╬r + N╬\\2,Ed╬r%ssin" OLI_THETA "╬\\2╬r " OLI_LESS_EQUAL " N╬\\x,Rd╬r%ssin"
                     OLI_THETA "╬\\x╬r)"_cp,
                     Sign_Name(N1), dot, dot, dot);
      break;
    case DK_OPPOSITE_SIGNS:
      Write_OLI_Text(file,
                     "Strebe 1 auf %s, Strebe 2 auf %s  " OLI_ARROW
                     "  Nachweis mit K-Knoten-Tragfähigkeit und Gurtstab im Spalt"_cp,
                     Sign_Name(N1), Sign_Name(N2));
      break;
    default:
      // Taken for DK_UNLOADED_BRACE: when only one brace has a force, the other is named. For
      // example, N1 with a force and N2 without prints "Strebe 2".
      if (Has_Force(N1) || Has_Force(N2))
        Write_OLI_Text(file, "Strebe %d ohne Normalkraft", Has_Force(N1) ? 2 : 1);
      else
        Write_OLI_Text(file, "Streben ohne Normalkraft");
      Write_OLI_Text(file, "  " OLI_ARROW "  Nachweis jeder Strebe als X-Knoten"_cp);
      break;
  }
  // The colour is switched off after every branch, ending the purple line opened above.
  Write_OLI_Text(file, "%s\n", Get_OLI_Colour_Off());
}

/* ---- numbers of the lines ---- */

// a·sin(α°) + b·sin(β°) ... of {a, α, b, β, ...} (forces and degrees),
// *terms of them: the one formula of the forces and of their lines.
static double Sum_Of_Sine_Terms(const double* x, const void* terms) {
  // terms points at the number of pairs in x. Example: {100, 45, 80, 60} with 2 pairs gives
  // 100·sin45° + 80·sin60° ≈ 70.71 + 69.28 = 139.99.
  double sum = 0.0;
  for (int i = 0; i < *static_cast<const int*>(terms); ++i) sum += x[2 * i] * Sin_Degrees(x[2 * i + 1]);
  return sum;
}

// A·f_y/(root·γM5) (N): root 1, or √3 of a shear resistance; the one
// formula of the resistance and of its line.
static double Section_Resistance(double A, double fy, double root, double gM5) { return A * fy / (root * gM5); }

// The same in kN of printed {A, f_y, γM5}.
static double Section_Resistance_kN(const double* x, const void* root) {
  // The root comes through the void pointer so that Format_Formula_Numbers can call this with its
  // own arguments; 0.001 turns N into kN.
  return Section_Resistance(x[0], x[1], *static_cast<const double*>(root), x[2]) * 0.001;
}

/* ---- braces of one sign ---- */

DkBraceResistance Get_DK_Brace_Resistance(const JointResultRecord* row, int k) {
  assert(row && k >= 0 && k < JOINT_BRACES);
  // Four resistance fields per brace; each holds one value per brace position, offset by k.
  static const int MODES[] = {RESULT_RD_CHORD_FACE, RESULT_RD_PUNCHING, RESULT_RD_BRACE,
                              RESULT_RD_SIDE_WALL};
  // N starts as NaN to mark that no mode has been taken yet.
  DkBraceResistance r{0, {0.0, 0.0, 0.0, 0.0}, NAN};
  bool determinable = true;
  for (int field : MODES) {
    const double R = row->value[field + k];
    // Any undeterminable or infinite mode spoils the whole minimum, even when the other modes are
    // valid numbers.
    if (Is_Result_Not_Determinable(R) || !std::isfinite(R)) determinable = false;
    if (!(R > 0.0)) continue;  // a mode the check did not form
    r.mode[r.count++] = R;
    // Running minimum; the first formed mode is taken as it stands. Modes of 120 kN and 95 kN give
    // N = 95 kN.
    r.N = std::isnan(r.N) ? R : std::fmin(r.N, R);
  }
  // NaN is the signal Check_DK_Same_Sign reads as a resistance that cannot be determined.
  if (!determinable) r.N = NAN;
  return r;
}

// "kleinste Tragfähigkeit: N_n,Rd = min(a; b) = c kN" of a brace whose
// check formed more than one mode.
static void Print_Smallest_Resistance(OLIFile* file, int n, const DkBraceResistance* r) {
  // Printed only when there was a choice between modes and the minimum is a number.
  if (r->count < 2 || std::isnan(r->N)) return;
  Write_OLI_Text(file, "%skleinste Tragfähigkeit: N╬\\%d,Rd╬r = min("_cp, OLI_Indent_Prefix, n);
  // The first value is written without a separator, later ones with "; ".
  for (int m = 0; m < r->count; ++m) Write_OLI_Text(file, m ? "; %.2lf" : "%.2lf", r->mode[m] * 0.001);
  Write_OLI_Text(file, ") = %.2lf kN\n", r->N * 0.001);
}

double Check_DK_Same_Sign(JointRecord* joint, int i, const DkBraceResistance Rd[2], OLIFile* file) {
  assert(joint && joint->results && i >= 0 && i < joint->resultCount && Rd);
  const JointGeometryRecord* g = &joint->geometry;
  JointResultRecord* row = &joint->results[i];
  const JointPrint p = Start_Joint_Print(joint, file);
  const char* dot = OLI_Mult_Dot;
  double theta[2], N[2], R[2];
  const int one = 1, two = 2;
  for (int k = 0; k < 2; ++k) {
    theta[k] = g->braces[k].angle;
    // The signs are known to agree, so magnitudes are summed.
    N[k] = std::fabs(row->value[RESULT_N_ED + k]);
    const double rd[2] = {Rd[k].N, theta[k]};
    // Each brace's resistance projected by its angle; a NaN resistance stays NaN.
    R[k] = Sum_Of_Sine_Terms(rd, &one);
  }
  const double forces[4] = {N[0], theta[0], N[1], theta[1]};
  const double acting = Sum_Of_Sine_Terms(forces, &two);
  // std::fmax would drop a NaN operand, so the explicit test makes either missing resistance leave
  // Rx undetermined. Example: R = 80 and 110 kN give Rx = 110 kN; acting 99 kN then gives U = 0.9.
  const double Rx = std::isnan(R[0]) || std::isnan(R[1]) ? NAN : std::fmax(R[0], R[1]);
  double U = RESULT_NOT_DETERMINABLE;
  // U keeps the not-determinable mark unless Rx is a valid resistance and the acting sum is
  // finite.
  if (Is_Joint_Resistance(Rx) && std::isfinite(acting)) U = acting / Rx;

  if (file) {
    // Detail printing gets extra space before the DK block.
    if (Is_Detail_Printing(joint, file)) Add_OLI_Space_Before(0.3);
    Write_OLI_Text(file, "%s╬_DK-Knoten:\n"_cp, OLI_Indent_Prefix);
  }
  if (p.normal) {
    char heading[200];
    std::snprintf(heading, sizeof heading,
                  "%s: N╬\\1,Ed╬r%ssin" OLI_THETA "╬\\1╬r + N╬\\2,Ed╬r%ssin" OLI_THETA "╬\\2╬r " OLI_LESS_EQUAL
                  " N╬\\x,Rd╬r%ssin" OLI_THETA "╬\\x╬r"_cp,
                  SAME_SIGN_CHECK, dot, dot, dot);
    Print_Joint_Check_Heading(&p, heading);
    // For each brace with more than one formed mode, the governing mode is shown before its
    // projection.
    for (int k = 0; k < 2; ++k) Print_Smallest_Resistance(file, k + 1, &Rd[k]);
    for (int k = 0; k < 2; ++k)
      if (!std::isnan(R[k])) {
        FormulaNumber x[2] = {{Rd[k].N * 0.001, 2, {}}, {theta[k], 2, {}}}, product = {R[k] * 0.001, 2, {}};
        Format_Formula_Numbers(x, 2, &product, Sum_Of_Sine_Terms, &one);
        Write_OLI_Text(file, "%sN╬\\%d,Rd╬r%ssin(" OLI_THETA "╬\\%d╬r) = %s%ssin(%s°) = %s kN\n"_cp,
                       OLI_Indent_Prefix, k + 1, dot, k + 1, x[0].text, dot, x[1].text, product.text);
      }
    if (!std::isnan(Rx))
      Write_OLI_Text(file,
                     "%sN╬\\x,Rd╬r%ssin(" OLI_THETA "╬\\x╬r) = max(%.2lf; %.2lf) = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, dot, R[0] * 0.001, R[1] * 0.001, Rx * 0.001);
    // The acting sum's numbers are formatted through the same sum function, so the printed terms
    // recompute to the printed sum.
    FormulaNumber x[4] = {{N[0] * 0.001, 2, {}}, {theta[0], 2, {}}, {N[1] * 0.001, 2, {}}, {theta[1], 2, {}}};
    FormulaNumber sum = {acting * 0.001, 2, {}};
    Format_Formula_Numbers(x, 4, &sum, Sum_Of_Sine_Terms, &two);
    Write_OLI_Text(file,
                   "%s|N╬\\1,Ed╬r|%ssin(" OLI_THETA "╬\\1╬r)+|N╬\\2,Ed╬r|%ssin(" OLI_THETA
                   "╬\\2╬r) = %s%ssin(%s°)+%s%ssin(%s°) = %s kN\n"_cp,
                   OLI_Indent_Prefix, dot, dot, x[0].text, dot, x[1].text, x[2].text, dot, x[3].text, sum.text);
  }
  const char* label = Get_Utilisation_Label(&p, SAME_SIGN_CHECK);
  // An undeterminable U prints the not-determinable line in place of the ratio.
  if (Is_Result_Not_Determinable(U)) {
    Print_Resistance_Not_Determinable(file, label);
  } else if (file) {
    char numbers[64];
    Write_OLI_Text(file,
                   "%s%sU╬\\DK╬r = (|N╬\\1,Ed╬r|%ssin(" OLI_THETA "╬\\1╬r)+|N╬\\2,Ed╬r|%ssin(" OLI_THETA
                   "╬\\2╬r))/(N╬\\x,Rd╬r%ssin(" OLI_THETA "╬\\x╬r))%s"_cp,
                   OLI_Indent_Prefix, label, dot, dot, dot,
                   Format_Ratio_Utilisation(numbers, sizeof numbers, "", acting, Rx, 0.001));
    Print_Utilisation_Verdict(file, U);
  }
  // The check takes both braces: each brace's total carries it.
  Raise_Joint_Utilisation(&row->value[RESULT_U_JOINT], U);
  for (int k = 0; k < 2; ++k) Raise_Joint_Utilisation(&row->value[RESULT_U_BRACE_TOTAL + k], U);
  // The same U also raises the row's total, so the combination reports it.
  Raise_Joint_Utilisation(&row->value[RESULT_U_TOTAL], U);
  return U;
}

/* ---- braces of opposite signs: the chord in the gap ---- */

double Check_DK_Gap_Section(JointRecord* joint, int i, const JointGeometryRecord* k_joint,
                            OLIFile* file) {
  assert(joint && joint->results && i >= 0 && i < joint->resultCount && k_joint);
  // Without a load row for this combination, nothing is printed or raised and 0.0 is returned.
  if (!joint->loads || i >= joint->loadCount) return 0.0;
  const JointGeometryRecord* g = &joint->geometry;
  JointResultRecord* row = &joint->results[i];
  const JointPrint p = Start_Joint_Print(joint, file);
  const char* dot = OLI_Mult_Dot;

  // From the left the chord passes braces 1 and their mirror, from the
  // right braces 2 and theirs; the two sections agree when the forces are
  // in equilibrium, else the larger holds.  The node has them.
  const ChordNodeRecord* node = Get_Row_Chord_Node(row);
  // The gap section exists only for a node with a gap between two brace planes.
  assert(node->gap >= 0 && node->planes == 2);
  // The inner sections on the left and right of the gap; they are printed only to show where the
  // governing value came from.
  const double left = node->section[CHORD_INNER].N, right = node->section[CHORD_INNER + 1].N;
  const double Vl = node->section[CHORD_INNER].Vz, Vr = node->section[CHORD_INNER + 1].Vz;
  const double N = node->gapSection.N, V = node->gapSection.Vz;

  if (file) {
    if (Is_Detail_Printing(joint, file)) Add_OLI_Space_Before(0.3);
    Write_OLI_Text(file, "%s╬_DK-Knoten mit Spalt:\n"_cp, OLI_Indent_Prefix);
  }
  // The heading is passed the print state and goes out before the p.normal test;
  // Print_Joint_Check_Heading decides from p whether to write it.
  Print_Joint_Check_Heading(&p, "Nachweis des Gurtstabs im Schnitt I-I im Spalt");
  if (p.normal) {
    Write_OLI_Text(file,
                   "%sN╬/I╬r╬\\0,Ed╬r = max(|N╬\\0l,Ed╬r+2%sN╬\\1,Ed╬r%scos(" OLI_THETA
                   "╬\\1╬r)|, |N╬\\0r,Ed╬r+2%sN╬\\2,Ed╬r%scos(" OLI_THETA
                   "╬\\2╬r)|) = max(|%.2lf|, |%.2lf|) = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, dot, dot, dot, dot, left * 0.001, right * 0.001, std::fabs(N) * 0.001);
    Write_OLI_Text(file,
                   "%sV╬/I╬r╬\\0,Ed╬r = max(|V╬\\0l,Ed╬r|, |V╬\\0r,Ed╬r|) = max(|%.2lf|, |%.2lf|) = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, Vl * 0.001, Vr * 0.001, std::fabs(V) * 0.001);
  }
  const ProfileRecord* chord = &g->chord;
  const double A0 = chord->A, fy0 = chord->material.fy, gM5 = joint->factors.gM5;
  // The shear area is formed from the K-joint geometry passed in, not from the DK joint's own; its
  // lines print only in detailed printing.
  const double Av = Calc_Chord_Shear_Area(k_joint, p.detailed ? file : nullptr);
  const double plain = 1.0, root3 = std::sqrt(3.0);
  // A γM5 of zero or below gives NaN instead of a division. Example: A0 = 2000 mm², fy0 = 355
  // N/mm², γM5 = 1.0 give Npl = 710 kN; Av = 1000 mm² gives Vpl ≈ 204.96 kN.
  double Npl = gM5 > 0.0 ? Section_Resistance(A0, fy0, plain, gM5) : NAN;
  double Vpl = gM5 > 0.0 ? Section_Resistance(Av, fy0, root3, gM5) : NAN;
  if (p.normal) {
    // Each area with the decimals that make its resistance recompute.
    FormulaNumber n[3] = {{A0, 1, {}}, {fy0, 1, {}}, {gM5, 2, {}}}, v[3] = {{Av, 1, {}}, {fy0, 1, {}}, {gM5, 2, {}}};
    FormulaNumber plastic = {Npl * 0.001, 2, {}}, shear = {Vpl * 0.001, 2, {}};
    // Passing plain or root3 picks the axial or the shear form of the one resistance formula.
    Format_Formula_Numbers(n, 3, &plastic, Section_Resistance_kN, &plain);
    Format_Formula_Numbers(v, 3, &shear, Section_Resistance_kN, &root3);
    Write_OLI_Text(file,
                   "%sN╬\\pl,0,Rd╬r = A╬\\0╬r%sf╬\\y0╬r/" OLI_GAMMA "╬\\M5╬r = %s%s%s/%s = %s kN\n"_cp,
                   OLI_Indent_Prefix, dot, n[0].text, dot, n[1].text, n[2].text, plastic.text);
    Write_OLI_Text(file,
                   "%sV╬\\pl,0,Rd╬r = A╬\\v╬r%sf╬\\y0╬r/(3╬/1/2╬r%s" OLI_GAMMA
                   "╬\\M5╬r) = %s%s%s/(3╬/1/2╬r%s%s) = %s kN\n"_cp,
                   OLI_Indent_Prefix, dot, dot, v[0].text, dot, v[1].text, dot, v[2].text, shear.text);
  }
  // EN 1993-1-8 7.1.1(4): the chord's resistances of a joint with a member
  // above 355 N/mm².
  Reduce_Chord_Section_Resistances(p.normal ? file : nullptr, g, fy0, &Npl, &Vpl);
  // The same 1.0 goes to the numbers line below, so the printed values recompute to U.
  const double U = Calc_Gap_Section_Utilisation(N, V, Npl, Vpl, 1.0);
  const char* label = Get_Utilisation_Label(&p, GAP_CHECK);
  if (Is_Result_Not_Determinable(U)) {
    Print_Resistance_Not_Determinable(file, label);
  } else if (file) {
    Print_Gap_Section_Formula(file, label, "");
    Print_Gap_Section_Numbers(file, std::fabs(N), Npl, std::fabs(V), Vpl, 1.0, "", U);
  }
  // Unlike the same-sign check, this check raises the joint and the total only, not the brace
  // totals, since it concerns the chord.
  Raise_Joint_Utilisation(&row->value[RESULT_U_JOINT], U);
  Raise_Joint_Utilisation(&row->value[RESULT_U_TOTAL], U);
  return U;
}
