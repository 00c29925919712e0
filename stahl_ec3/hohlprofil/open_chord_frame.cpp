// The shared frame of the joint families on I-section and channel chords.
#include "stahl_ec3/hohlprofil/open_chord_frame.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/chord_gap_shear.h"
#include "stahl_ec3/hohlprofil/chord_shear_area.h"
#include "stahl_ec3/hohlprofil/effective_widths.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"

// The two headings the brace modes print under; the overlapping and overlapped braces share
// BRACE_CHECK, so their checks appear as one mode.
static const char* const BRACE_CHECK = "Nachweis Versagen der Strebe";
static const char* const SHEAR_CHECK = "Nachweis Schubversagen des Gurtstabs";

// Clears c before anything else, so a false return (no result rows, or load_case outside 0 to
// resultCount - 1) leaves c zeroed with no row, and the caller must not walk the braces then.
bool Start_Open_Chord_Check(OpenChordCheck* c, JointRecord* joint, int load_case, OLIFile* file,
                            bool moments) {
  *c = OpenChordCheck{};
  if (!joint->results || load_case < 0 || load_case >= joint->resultCount) return false;
  const JointGeometryRecord* g = &joint->geometry;
  c->joint = joint;
  c->row = &joint->results[load_case];
  c->p = Start_Joint_Print(joint, file);
  c->type = g->jointType;
  // Only the first two brace positions are walked, so a third brace's place in the record is not
  // part of this frame.
  c->braces = g->braceCount < 2 ? g->braceCount : 2;
  c->gap = c->type == JOINT_KN && !Is_Overlap_Gap(g->gap);
  // An overlap needs two braces: a K joint with an overlap gap but only one brace has neither gap
  // nor overlap set.
  c->overlap = c->type == JOINT_KN && !c->gap && c->braces == 2;
  // A nonzero overlappedBrace makes position 1 the overlapped brace and position 0 the overlapping
  // one; otherwise the reverse.
  c->overlapped = g->overlappedBrace ? 1 : 0;
  c->overlapping = 1 - c->overlapped;
  c->fy0 = g->chord.material.fy;
  c->gM5 = joint->factors.gM5;
  // -1 marks the shear area as not yet formed; Check_Open_Chord_Gap or Check_Brace_Chord_Shear
  // forms it.
  c->Av = -1.0;
  const double* v = c->row->value;
  for (int k = 0; k < JOINT_BRACES; ++k) c->N[k] = v[RESULT_N_ED + k];
  c->Mip = v[RESULT_MIP1_ED];
  c->Mop = v[RESULT_MOP1_ED];
  c->with_Mip = moments && std::fabs(c->Mip) >= 0.001;
  c->with_Mop = moments && std::fabs(c->Mop) >= 0.001;
  // With moments off, a moment of brace 1 above 0.001 Nmm is not checked but marked, so
  // Walk_Open_Braces reports the combination as not verifiable.
  c->moment_dropped = !moments && (std::fabs(c->Mip) > 0.001 || std::fabs(c->Mop) > 0.001);
  return true;
}

OpenBrace Get_Open_Brace(const OpenChordCheck* c, int k) {
  assert(k >= 0 && k < JOINT_BRACES);
  const JointGeometryRecord* g = &c->joint->geometry;
  const MemberRecord* m = &g->braces[k];
  OpenBrace b{};
  b.k = k;
  b.n = Get_Printed_Brace_Number(g, k);
  b.circular = g->braceKind == MEMBER_CHS;
  b.h = Get_Member_Height(&m->profile, g->plateOrientation, m->turned);
  b.b = b.circular ? b.h : Get_Member_Width(&m->profile, g->plateOrientation, m->turned);
  b.t = Get_Member_Thickness(&m->profile, g->plateOrientation);
  b.fy = m->profile.material.fy;
  b.sin_theta = std::sin(m->angle * M_PI / 180.0);
  b.reduction = Get_Joint_Reduction(c->fy0, b.fy);
  // The default print name f_y; snprintf cuts it to the 16 bytes of strength.
  std::snprintf(b.strength, sizeof b.strength, "%s", "f╬\\y╬r"_cp);
  // The overlapping brace's b_e,ov takes the overlapped brace's strength
  // as well, whose line names the member.
  if (c->overlap && k == c->overlapping) {
    const int j = c->overlapped;
    b.reduction = Get_Overlap_Reduction(c->fy0, b.fy, g->braces[j].profile.material.fy);
    Name_Overlap_Reduction(g, c->fy0, k, j, b.strength, sizeof b.strength);
  }
  return b;
}

// "Strebe n:" and, for brace 1, the line of a moment it cannot take.
static void Start_Open_Brace(const OpenChordCheck* c, const OpenBrace* b) {
  if (c->p.file) Write_OLI_Text(c->p.file, "%s╬_Strebe %d:\n"_cp, OLI_Indent_Prefix, b->n);
  if (b->k == 0 && c->moment_dropped)
    Print_Failed_Line(c->p.file, "Biegetragfähigkeit kann nicht ermittelt werden"_cp);
}

bool Walk_Open_Braces(OpenChordCheck* c, OpenBraceCheck check, OpenBraceFinish finish, void* user) {
  int order[2] = {0, 1};
  // The overlapping brace goes first so that its resistance is in N_overlapping when the
  // overlapped one is reached. Without an overlap flag the order stays 0, 1; with overlapped = 0
  // it becomes 1, 0 and brace 2 prints first.
  if (c->overlap) order[0] = c->overlapping, order[1] = c->overlapped;
  bool verifiable = !c->moment_dropped;
  double N_overlapping = 0.0;
  OpenBrace overlapping{};
  for (int m = 0; m < c->braces; ++m) {
    const OpenBrace b = Get_Open_Brace(c, order[m]);
    Start_Open_Brace(c, &b);
    if (c->overlap && b.k == c->overlapped) {
      Check_Overlapped_Brace(c, &b, &overlapping, N_overlapping);
    } else {
      // The last checked brace is kept as the overlapping one; only in an overlap is it read, by
      // the overlapped brace that follows.
      overlapping = b;
      N_overlapping = check(c, &b, user);
    }
    // finish runs after every brace, the overlapped one included, and one failure makes the whole
    // walk not verifiable.
    if (finish && !finish(c, &b)) verifiable = false;
  }
  return verifiable;
}

double Finish_Brace_Resistance(const JointPrint* p, const OpenBrace* b, double value, char kind) {
  // Negative resistances become 0 before any factor; π/4 applies only to axial resistance of a
  // tube, then the brace's 0.9 or 1 with its strength name.
  value = Positive_Or_Zero(value);
  if (kind == 'N' && b->circular) value = Reduce_Circular_Brace(p, value, b->n);
  return Reduce_Joint_Resistance_By(p, value, b->reduction, kind, b->n, b->strength);
}

void Store_Brace_Utilisation(OpenChordCheck* c, const OpenBrace* b, int field, const char* check,
                             double NRd, double MipRd, double MopRd) {
  BraceUtilisation u = {c->N[b->k], NRd, false, false, c->Mip, MipRd, c->Mop, MopRd, false};
  // Only brace 1 (k = 0) carries moments into its utilisation; other braces are checked on the
  // axial force alone.
  if (b->k == 0) u.with_Mip = c->with_Mip, u.with_Mop = c->with_Mop;
  c->row->value[field + b->k] = Check_Brace_Utilisation(&c->p, check, b->n, &u);
}

void Check_Open_Chord_Gap(OpenChordCheck* c) {
  // Stores the shear area it forms, so each brace's chord shear check afterwards reuses it instead
  // of forming it again without a print.
  c->Av = Check_Chord_Shear_Section(c->joint, c->row, &c->p, SHEAR_CHECK);
}

void Check_Brace_Chord_Shear(OpenChordCheck* c, const OpenBrace* b) {
  const JointPrint* p = &c->p;
  if (c->Av < 0.0) c->Av = Calc_Chord_Shear_Area(&c->joint->geometry, nullptr);
  Print_Joint_Check_Heading(p, SHEAR_CHECK);
  double N = 0.0, per_area = 0.0;
  // The resistance stays 0 when the area is negative, the brace lies on the chord (sin θ = 0) or
  // γM5 is not positive. Example: f_y0 = 355, θ = 90°, γM5 = 1.0, A_v = 2000 mm² give 204.96 N/mm²
  // per area and N = 409.92 kN.
  if (c->Av >= 0.0 && b->sin_theta > 0.0 && c->gM5 > 0.0) {
    per_area = c->fy0 / (std::sqrt(3.0) * b->sin_theta) / c->gM5;
    N = per_area * c->Av;
  }
  N = Positive_Or_Zero(N);
  if (p->normal) {
    const char* dot = OLI_Mult_Dot;
    char area[48];
    Write_OLI_Text(p->file,
                   "%sTragfähigkeit: N╬\\%d,Rd╬r = f╬\\y0╬r%sA╬\\v╬r/(3╬/1/2╬r%ssin(" OLI_THETA
                   "╬\\%d╬r)) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN  mit  A╬\\v╬r = %s mm²\n"_cp,
                   OLI_Indent_Prefix, b->n, dot, dot, b->n, N * 0.001,
                   Format_Chord_Shear_Area(area, std::fmax(c->Av, 0.0), per_area));
  }
  // The chord's shear does not depend on the brace's shape: a tube takes
  // no π/4 here.
  OpenBrace shear = *b;
  // A copy whose circular flag is off keeps the brace's 0.9 reduction but skips π/4.
  shear.circular = false;
  N = Finish_Brace_Resistance(p, &shear, N, 'N');
  c->row->value[RESULT_RD_SIDE_WALL + b->k] = N;
  Store_Brace_Utilisation(c, b, RESULT_U_SIDE_WALL, SHEAR_CHECK, N, 0.0, 0.0);
}

OverlapTerms Get_Open_Overlap_Terms(const OpenChordCheck* c, const OpenBrace* b, double w) {
  const JointGeometryRecord* g = &c->joint->geometry;
  // λov and b_e,ov are formed here with null print lists; Check_Overlapping_Brace prints them
  // separately.
  return OverlapTerms{b->fy * b->t / c->gM5, b->b, b->h, b->t, Calc_Overlap_Ratio(g, nullptr), w,
                      Calc_Effective_Width_beov(g, c->overlapping, c->overlapped, nullptr)};
}

double Check_Overlapping_Brace(OpenChordCheck* c, const OpenBrace* b, const OverlapTerms* terms,
                               double w_printed, const char* symbol) {
  const JointPrint* p = &c->p;
  const JointGeometryRecord* g = &c->joint->geometry;
  OLIFile* detail = p->detailed ? p->file : nullptr;
  Print_Joint_Check_Heading(p, BRACE_CHECK);
  const double lambda = terms->lambda;
  double N = Calc_Overlap_Brace_Resistance(terms);
  // The resistance is already computed from terms; only the printed copy takes w_printed, so the
  // printout can show a rounded width without changing N.
  if (detail) {  // λov and b_e,ov with the digits the resistance needs, after the width
    OverlapTerms printed = *terms;
    printed.beff = w_printed;
    Print_Overlap_Ratio(g, detail, &printed);
    Print_Overlap_Width_beov(g, c->overlapping, c->overlapped, detail, &printed);
  }
  if (lambda < 0.0 || !(c->gM5 > 0.0)) N = 0.0;  // the overlap is not determinable
  N = Positive_Or_Zero(N);
  if (p->normal) {
    const char* dot = OLI_Mult_Dot;
    Write_OLI_Text(p->file, "%sTragfähigkeit: N╬\\%d,Rd╬r = f╬\\y%d╬r%st╬\\%d╬r %s ("_cp,
                   OLI_Indent_Prefix, b->n, b->n, dot, b->n, dot);
    // The printed formula follows λov: below 50 with the λov/50 factor, up to 80 the full
    // effective width, from 80 on the brace's own width b_i.
    if (lambda < 50.0)
      Write_OLI_Text(p->file, "%s + b╬\\e,ov╬r + 2%sh╬\\i╬r%s" OLI_LAMBDA_BAR "╬\\ov╬r/50"_cp, symbol,
                     dot, dot);
    else if (lambda < 80.0)
      Write_OLI_Text(p->file, "%s + b╬\\e,ov╬r + 2%sh╬\\i╬r"_cp, symbol, dot);
    else
      Write_OLI_Text(p->file, "b╬\\%d╬r + b╬\\e,ov╬r + 2%sh╬\\i╬r"_cp, b->n, dot);
    Write_OLI_Text(p->file, " - 4%st╬\\i╬r) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp, dot,
                   N * 0.001);
  }
  // The returned value carries the π/4 and 0.9, so the overlapped brace takes over a fully reduced
  // resistance.
  N = Finish_Brace_Resistance(p, b, N, 'N');
  c->row->value[RESULT_RD_BRACE + b->k] = N;
  Store_Brace_Utilisation(c, b, RESULT_U_BRACE, BRACE_CHECK, N, 0.0, 0.0);
  return N;
}

void Check_Overlapped_Brace(OpenChordCheck* c, const OpenBrace* b, const OpenBrace* i, double Ni) {
  const JointPrint* p = &c->p;
  const JointGeometryRecord* g = &c->joint->geometry;
  Print_Joint_Check_Heading(p, BRACE_CHECK);
  // N_i,Rd carries the 0.9 of every member of the overlap, brace j's own
  // included: the joint is reduced once.
  assert(b->reduction >= i->reduction);
  const double N = Carry_Overlap_Efficiency(p, Ni, &g->braces[i->k].profile, i->n,
                                            &g->braces[b->k].profile, b->n);
  c->row->value[RESULT_RD_BRACE + b->k] = N;
  Store_Brace_Utilisation(c, b, RESULT_U_BRACE, BRACE_CHECK, N, 0.0, 0.0);
}
