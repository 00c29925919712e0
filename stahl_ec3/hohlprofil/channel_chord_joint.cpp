// Hollow-section braces on channel chords: the range of validity, the
// chord in the gap, chord shear per brace and brace failure with the
// effective width b_eff.
#include "stahl_ec3/hohlprofil/channel_chord_joint.h"

#include <cmath>
#include <cstdio>

#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/effective_widths.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/open_chord_frame.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

static const char* const BRACE_CHECK = "Nachweis Versagen der Strebe";

/* ---- range of validity ---- */

// b0* of the channel: its web between the flanges and their fillets.
static double Chord_Inner_Width(const ProfileRecord* chord, double b0) {
  return b0 - 2.0 * (chord->t_fo + (chord->rolled ? chord->r : 0.0));
}

// The gap against the braces' width: 0.5 (1 - β*) <= g/b0* <= 1.5 (1 - β*).
static void Test_Gap_Width(ValidityRun* run, const JointRecord* joint, int n, double bi, double b0) {
  const JointGeometryRecord* g = &joint->geometry;
  const double b0s = Chord_Inner_Width(&g->chord, b0);
  const char* dot = OLI_Mult_Dot;
  if (!(b0s > 0.0)) {
    Report_Validity(run, false, "Strebe %d: b╬\\0╬r* nicht ermittelbar"_cp, n);
    return;
  }
  const double beta = bi / b0s, x = g->gap / b0s;
  if (run->detail)
    Write_OLI_Text(run->file,
                   "%s" OLI_BETA "* = b╬\\%d╬r/b╬\\0╬r* = %.3lf  mit b╬\\0╬r* = b╬\\0╬r-2%s(t╬\\w╬r+r╬\\0╬r)"
                   " = %.1lf mm\n"_cp,
                   OLI_Indent_Prefix, n, beta, dot, b0s);
  const double low = 0.5 * (1.0 - beta), high = 1.5 * (1.0 - beta);
  const bool low_ok = x >= low - VALIDITY_TOLERANCE, high_ok = x <= high + VALIDITY_TOLERANCE;
  if (low_ok && high_ok) {
    Report_Validity(run, true,
                    "Strebe %d für " OLI_BETA " " OLI_LESS_EQUAL " 0.85: 0.5%s(1-" OLI_BETA "*) = %.3lf %s "
                    "g/b╬\\0╬r* = %.3lf %s 1.5%s(1-" OLI_BETA "*) = %.3lf"_cp,
                    n, dot, low, Get_Less_Sign_LE(float(low), float(x)), x,
                    Get_Less_Sign_LE(float(x), float(high)), dot, high);
    return;
  }
  Report_Validity(run, low_ok,
                  "Strebe %d für " OLI_BETA " " OLI_LESS_EQUAL " 0.85: 0.5%s(1-" OLI_BETA "*) = %.3lf %s "
                  "g/b╬\\0╬r* = %.3lf"_cp,
                  n, dot, low, Get_Less_Sign_LE(float(low), float(x)), x);
  Report_Validity(run, high_ok,
                  "Strebe %d für " OLI_BETA " " OLI_LESS_EQUAL " 0.85: g/b╬\\0╬r* = %.3lf %s 1.5%s(1-" OLI_BETA
                  "*) = %.3lf"_cp,
                  n, x, Get_Less_Sign_LE(float(x), float(high)), dot, high);
}

// The limits of brace k: class, slenderness, shape and, by gap or
// overlap, its width against the chord's and the gap.
static void Test_Brace(ValidityRun* run, const JointRecord* joint, int k, double N, double b0) {
  const JointGeometryRecord* g = &joint->geometry;
  const MemberRecord* m = &g->braces[k];
  const double h = Get_Member_Height(&m->profile, g->plateOrientation, m->turned);
  const double b = Get_Member_Width(&m->profile, g->plateOrientation, m->turned);
  const double t = Get_Member_Thickness(&m->profile, g->plateOrientation);
  if (!(b > 0.001) || !(h > 0.001)) {
    run->failed = true;
    return;
  }
  Test_Brace_Class_And_Slenderness(run, joint, k, N, h, b, t, 35.0);
  const int n = Get_Printed_Brace_Number(k);
  char member[16], index[8];
  std::snprintf(member, sizeof member, "Strebe %d", n);
  std::snprintf(index, sizeof index, "%d", n);
  Test_Height_To_Width(run, member, index, h, b);

  const bool gap = !Is_Overlap_Gap(g->gap);
  const double ratio = b0 > 0.0 ? b / b0 : 0.0;
  if (gap) {
    Report_Validity(run, ratio >= 0.4 - VALIDITY_TOLERANCE - VALIDITY_EDGE,
                    "Strebe %d: b╬\\%d╬r/b╬\\0╬r = %.3lf %s 0.4"_cp, n, n, ratio,
                    Get_Greater_Sign_GE(float(ratio), 0.4f));
    if (k == 0 && g->braceCount >= 2) {
      const double t2 = Get_Member_Thickness(&g->braces[1].profile, g->plateOrientation);
      const int n2 = Get_Printed_Brace_Number(1);
      Report_Validity(run, g->gap >= t + t2 - VALIDITY_TOLERANCE,
                      "Streben %d-%d: g = %.2lf mm %s t╬\\%d╬r+t╬\\%d╬r = %.1lf mm"_cp, n, n2, g->gap,
                      Get_Greater_Sign_GE(float(g->gap), float(t + t2)), n, n2, t + t2);
    }
    if (g->beta < 0.851) Test_Gap_Width(run, joint, n, b, b0);
  } else if (k == (g->overlappedBrace ? 0 : 1)) {
    Report_Validity(run, ratio >= 0.25 - VALIDITY_TOLERANCE - VALIDITY_EDGE,
                    "Strebe %d: b╬\\%d╬r/b╬\\0╬r = %.3lf %s 0.25"_cp, n, n, ratio,
                    Get_Greater_Sign_GE(float(ratio), 0.25f));
    Test_Overlap_Width_Ratio(run, g, true);
  }
}

int Check_Channel_Chord_Validity(const JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint || joint->validityNotChecked) return 0;
  const JointGeometryRecord* g = &joint->geometry;
  const ProfileRecord* chord = &g->chord;
  ValidityRun run = Start_Validity_Run(joint, file);
  Print_Validity_Heading(&run, joint, "Tabelle 7.23, ");
  double N0, N[JOINT_BRACES];
  Get_Validity_Forces(joint, load_case, &N0, N);
  if (N0 < -0.001) Test_Compressed_Class(&run, joint, chord, -N0, "Gurt", 2);
  const double b0 = Get_Member_Width(chord, 0, g->chordTurned);
  Report_Validity(&run, b0 <= 400.0 + VALIDITY_TOLERANCE, "Gurt: b╬\\0╬r = %.2lf %s 400 mm"_cp, b0,
                  Get_Less_Sign_LE(float(b0), 400.0f));
  for (int k = 0; k < 2 && k < g->braceCount; ++k) Test_Brace(&run, joint, k, N[k], b0);
  return Finish_Validity_Run(&run, joint);
}

/* ---- resistances ---- */

// Brace failure with a gap: N_i,Rd = f_yi t_i (2 h_i - 4 t_i + b_i +
// b_eff)/γM5, fields 18 + k and 40 + k.
static void Check_Gap_Brace_Failure(OpenChordCheck* c, const OpenBrace* b, double beff) {
  const JointPrint* p = &c->p;
  Print_Joint_Check_Heading(p, BRACE_CHECK);
  double N = b->fy * b->t * (2.0 * b->h - 4.0 * b->t + b->b + beff) / c->gM5;
  N = Positive_Or_Zero(N);
  if (p->normal) {
    const char* dot = OLI_Mult_Dot;
    Write_OLI_Text(p->file,
                   "%sTragfähigkeit: N╬\\%d,Rd╬r = (f╬\\y%d╬r%st╬\\%d╬r)%s(2%sh╬\\%d╬r-4%st╬\\%d╬r+b╬\\%d╬r"
                   "+b╬\\eff╬r) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, b->n, b->n, dot, b->n, dot, dot, b->n, dot, b->n, b->n,
                   N * 0.001);
  }
  N = Finish_Brace_Resistance(p, b, N, 'N');
  c->row->value[RESULT_RD_BRACE + b->k] = N;
  Store_Brace_Utilisation(c, b, RESULT_U_BRACE, BRACE_CHECK, N, 0.0, 0.0);
}

// Brace failure of brace b and, in a gap, its chord shear.
static double Check_Channel_Brace(OpenChordCheck* c, const OpenBrace* b, void*) {
  const JointPrint* p = &c->p;
  const double beff =
      Calc_Effective_Width_beff(&c->joint->geometry, b->k, p->detailed ? p->file : nullptr);
  if (c->overlap) return Check_Overlapping_Brace(c, b, beff, "b╬\\eff╬r"_cp);
  Check_Gap_Brace_Failure(c, b, beff);
  Check_Brace_Chord_Shear(c, b);
  return 0.0;
}

static bool Is_Family_Joint(const JointGeometryRecord* g) {
  return g->chordKind == MEMBER_CHANNEL &&
         (g->braceKind == MEMBER_CHS || g->braceKind == MEMBER_RHS) && g->jointType == JOINT_KN;
}

int Check_Channel_Chord_Joint(JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint || !Is_Family_Joint(&joint->geometry)) return 0;
  if (load_case == -1) return 1;
  Assert_Joint_Family_Entry(joint);
  OpenChordCheck c;
  if (!Start_Open_Chord_Check(&c, joint, load_case, file, false)) return 0;
  if (Check_Channel_Chord_Validity(joint, load_case, file)) return 1;
  if (joint->validityOnly) return 1;

  const JointPrint* p = &c.p;
  if (p->detailed)
    Write_OLI_Text(file, "%s╬HTragfähigkeit (Tabelle 7.24, %s-Knoten)\n"_cp, OLI_Indent_Prefix,
                   Get_Joint_Type_Print_Name(c.type));
  if (c.gap) Check_Open_Chord_Gap(&c);
  return Walk_Open_Braces(&c, Check_Channel_Brace, nullptr, nullptr) ? 1 : 0;
}
