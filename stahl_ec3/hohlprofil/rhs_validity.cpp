// Range of validity of RHS-chord joints and the conditions of Table 7.9.
#include "stahl_ec3/hohlprofil/rhs_validity.h"

#include <cmath>
#include <cstdio>

#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

static const double TOLERANCE = VALIDITY_TOLERANCE;
static const double EDGE = VALIDITY_EDGE;

static bool Is_Positive(double x) { return std::isfinite(x) && x > 0.0; }

static bool Has_Overlap(const JointGeometryRecord* g) {
  return g->jointType == JOINT_KN && Is_Overlap_Gap(g->gap);
}
static bool Has_Gap(const JointGeometryRecord* g) {
  return g->jointType == JOINT_KN && !Is_Overlap_Gap(g->gap);
}

/* ---- chord ---- */

static void Test_Chord_Slenderness(ValidityRun* run, const ProfileRecord* chord, double limit) {
  const double b0 = chord->b_fo, h0 = chord->h, t0 = chord->t_w;
  Test_Ratio_At_Most(run, "Gurt: b╬\\0╬r/t╬\\0╬r"_cp, b0, t0, limit);
  if (std::fabs(b0 - h0) > 0.001)
    Test_Ratio_At_Most(run, "Gurt: h╬\\0╬r/t╬\\0╬r"_cp, h0, t0, limit);
}

// g/b0 >= 0.5(1 - β) and, for the welds of both braces, g >= t1 + t2.
static void Test_Gap(ValidityRun* run, const JointGeometryRecord* g) {
  const double b0 = g->chord.b_fo;
  const double m = 0.5 * (1.0 - g->beta);
  if (!Is_Positive(b0)) {
    Report_Validity(run, false, "Gurt: g/b╬\\0╬r nicht ermittelbar"_cp);
  } else {
    const double r = g->gap / b0;
    Report_Validity(run, r >= m - TOLERANCE - EDGE,
                    "Gurt: g/b╬\\0╬r = %.3lf %s 0.5%s(1-" OLI_BETA ") = %.3lf"_cp, r,
                    Get_Greater_Sign_GE(float(r), float(m)), OLI_Mult_Dot, m);
  }
  double t = 0.0;
  for (int k = 0; k < 2 && k < g->braceCount; ++k)
    t += Get_Member_Thickness(&g->braces[k].profile, g->plateOrientation);
  Report_Validity(run, g->gap >= t - TOLERANCE - EDGE,
                  "Gurt: g = %.1lf mm %s t╬\\1╬r+t╬\\2╬r = %.1lf mm"_cp, g->gap,
                  Get_Greater_Sign_GE(float(g->gap), float(t)), t);
}

/* ---- braces ---- */

// d_i/b0 from 0.4 (CIDECT 0.25) to 0.8, d_i/t_i <= 50 in tension, class 1
// in compression.
static void Test_Tube_Brace(ValidityRun* run, const JointRecord* joint, int k, double N,
                            double b0) {
  const JointGeometryRecord* g = &joint->geometry;
  const ProfileRecord* p = &g->braces[k].profile;
  const int n = Get_Printed_Brace_Number(k);
  const double d = Get_Member_Height(p, g->plateOrientation, g->braces[k].turned);
  const double t = Get_Member_Thickness(p, g->plateOrientation);
  const double low = joint->useCidect ? 0.25 : 0.4;
  if (!Is_Positive(b0)) {
    Report_Validity(run, false, "Strebe %d: d╬\\%d╬r/b╬\\0╬r nicht ermittelbar"_cp, n, n);
  } else {
    const double r = d / b0;
    if (r > low - TOLERANCE && r < 0.8 + TOLERANCE) {
      Report_Validity(run, true, "Strebe %d: %.2lf %s d╬\\%d╬r/b╬\\0╬r = %.3lf %s 0.8"_cp, n, low,
                      Get_Less_Sign_LE(float(low), float(r)), n, r,
                      Get_Less_Sign_LE(float(r), 0.8f));
    } else {
      Report_Validity(run, r >= low - TOLERANCE - EDGE,
                      "Strebe %d: d╬\\%d╬r/b╬\\0╬r = %.3lf %s %.2lf"_cp, n, n, r,
                      Get_Greater_Sign_GE(float(r), float(low)), low);
      Report_Validity(run, r <= 0.8 + TOLERANCE, "Strebe %d: d╬\\%d╬r/b╬\\0╬r = %.3lf %s 0.8"_cp, n,
                      n, r, Get_Less_Sign_LE(float(r), 0.8f));
    }
  }
  char what[64];
  if (N > 0.001) {
    std::snprintf(what, sizeof what, "Strebe %d: d╬\\%d╬r/t╬\\%d╬r"_cp, n, n, n);
    Test_Ratio_At_Most(run, what, d, t, 50.0);
  }
  if (N < -0.001) {
    std::snprintf(what, sizeof what, "Strebe %d", n);
    Test_Compressed_Class(run, joint, p, -N, what, 1);
  }
}

// b_i/b0 of a rectangular or channel brace: in a K or N gap joint from
// max(0.35, 0.1 + 0.01 b0/t0) (CIDECT 0.25 in place of 0.35), in every
// other joint from 0.25; up to 1.
static void Test_Width_Ratio(ValidityRun* run, const JointRecord* joint, int n, double b, double b0,
                             double t0) {
  const bool gap = Has_Gap(&joint->geometry);
  if (!Is_Positive(b0) || (gap && !Is_Positive(t0))) {
    Report_Validity(run, false, "Strebe %d: b╬\\%d╬r/b╬\\0╬r nicht ermittelbar"_cp, n, n);
    return;
  }
  const double r = b / b0;
  if (gap) {
    const double base = joint->useCidect ? 0.25 : 0.35;
    const double m = std::fmax(base, 0.1 + 0.01 * b0 / t0);
    const char* dot = OLI_Mult_Dot;
    if (r > m - TOLERANCE && r < 1.0 + TOLERANCE) {
      Report_Validity(run, true,
                      "Strebe %d: max(%.2lf, 0.1+0.01%sb╬\\0╬r/t╬\\0╬r) = %.2lf %s b╬\\%d╬r/b╬\\0╬r"
                      " = %.3lf %s 1"_cp,
                      n, base, dot, m, Get_Less_Sign_LE(float(m), float(r)), n, r,
                      Get_Less_Sign_LE(float(r), 1.0f));
      return;
    }
    Report_Validity(run, r >= m - TOLERANCE - EDGE,
                    "Strebe %d: b╬\\%d╬r/b╬\\0╬r = %.3lf %s max(%.2lf, 0.1+0.01%sb╬\\0╬r/t╬\\0╬r)"
                    " = %.2lf"_cp,
                    n, n, r, Get_Greater_Sign_GE(float(r), float(m)), base, dot, m);
  } else {
    if (r > 0.25 - TOLERANCE && r < 1.0 + TOLERANCE) {
      Report_Validity(run, true, "Strebe %d: 0.25 %s b╬\\%d╬r/b╬\\0╬r = %.3lf %s 1"_cp, n,
                      Get_Less_Sign_LE(0.25f, float(r)), n, r, Get_Less_Sign_LE(float(r), 1.0f));
      return;
    }
    Report_Validity(run, r >= 0.25 - TOLERANCE - EDGE,
                    "Strebe %d: b╬\\%d╬r/b╬\\0╬r = %.3lf %s 0.25"_cp, n, n, r,
                    Get_Greater_Sign_GE(float(r), 0.25f));
  }
  Report_Validity(run, r <= 1.0 + TOLERANCE, "Strebe %d: b╬\\%d╬r/b╬\\0╬r = %.3lf %s 1"_cp, n, n, r,
                  Get_Less_Sign_LE(float(r), 1.0f));
}

// A rectangular or channel brace: its width ratio, its slenderness and
// class by the joint (in an overlap a tension brace to 35 and a
// compression brace of class 1).
static void Test_Box_Brace(ValidityRun* run, const JointRecord* joint, int k, double N,
                           double limit) {
  const JointGeometryRecord* g = &joint->geometry;
  const ProfileRecord* p = &g->braces[k].profile;
  const int n = Get_Printed_Brace_Number(k);
  const double h = Get_Member_Height(p, g->plateOrientation, g->braces[k].turned);
  const double b = Get_Member_Width(p, g->plateOrientation, g->braces[k].turned);
  const double t = Get_Member_Thickness(p, g->plateOrientation);
  Test_Width_Ratio(run, joint, n, b, g->chord.b_fo, g->chord.t_w);

  const bool overlap = Has_Overlap(g);
  const bool slender_test = overlap ? N > 0.001 : std::fabs(N) > 0.001;
  if (overlap) limit = 35.0;
  char what[64];
  if (slender_test) {
    std::snprintf(what, sizeof what, "Strebe %d: b╬\\%d╬r/t╬\\%d╬r"_cp, n, n, n);
    Test_Ratio_At_Most(run, what, b, t, limit);
    if (std::fabs(b - h) > 0.001) {
      std::snprintf(what, sizeof what, "Strebe %d: h╬\\%d╬r/t╬\\%d╬r"_cp, n, n, n);
      Test_Ratio_At_Most(run, what, h, t, limit);
    }
  }
  if (N < -0.001) {
    std::snprintf(what, sizeof what, "Strebe %d", n);
    Test_Compressed_Class(run, joint, p, -N, what, overlap ? 1 : 2);
  }
}

int Check_RHS_Chord_Validity(const JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint || joint->validityNotChecked) return 0;
  const JointGeometryRecord* g = &joint->geometry;
  const ProfileRecord* chord = &g->chord;
  ValidityRun run = Start_Validity_Run(joint, file);
  Print_Validity_Heading(&run, joint, joint->useCidect ? "" : "Tabelle 7.8, ");
  double N0, N[JOINT_BRACES];
  Get_Validity_Forces(joint, load_case, &N0, N);
  const double limit = joint->useCidect ? 40.0 : 35.0;

  if (!joint->useCidect) Test_Height_To_Width(&run, "Gurt", "0", chord->h, chord->b_fo);
  if (!Has_Overlap(g)) Test_Chord_Slenderness(&run, chord, limit);
  if (N0 < -0.001) Test_Compressed_Class(&run, joint, chord, -N0, "Gurt", 2);
  if (Has_Gap(g)) Test_Gap(&run, g);

  const int kind = g->braceKind;
  if (kind == MEMBER_CHS || kind == MEMBER_RHS || kind == MEMBER_CHANNEL) {
    for (int k = 0; k < 2 && k < g->braceCount; ++k) {
      if (kind == MEMBER_CHS)
        Test_Tube_Brace(&run, joint, k, N[k], chord->b_fo);
      else
        Test_Box_Brace(&run, joint, k, N[k], limit);
      const MemberRecord* m = &g->braces[k];
      char member[16], index[8];
      const int n = Get_Printed_Brace_Number(k);
      std::snprintf(member, sizeof member, "Strebe %d", n);
      std::snprintf(index, sizeof index, "%d", n);
      Test_Height_To_Width(&run, member, index,
                           Get_Member_Height(&m->profile, g->plateOrientation, m->turned),
                           Get_Member_Width(&m->profile, g->plateOrientation, m->turned));
    }
    if (Has_Overlap(g)) Test_Overlap_Width_Ratio(&run, g, false);
  }
  return Finish_Validity_Run(&run, joint);
}

/* ---- Table 7.9 ---- */

// A brace's width for Table 7.9: a tube's diameter, else the width field.
static double Table_7_9_Width(const ProfileRecord* p) {
  return p->type == PROFILE_CHS ? p->h : p->b_fo;
}

// 0.6 <= (b_i + b_j)/(2 b_i) <= 1.3 of brace number n on brace position j.
static void Test_Brace_Widths(ValidityRun* run, int n, int j, double bi, double bj) {
  if (!Is_Positive(bi) || !std::isfinite(bj)) {
    Report_Validity(run, false,
                    "Streben %d-%d: (b╬\\%d╬r+b╬\\%d╬r)/(b╬\\%d╬r+b╬\\%d╬r) nicht ermittelbar"_cp,
                    n, j, n, j, n, n);
    return;
  }
  const double r = (bi + bj) / (2.0 * bi);
  if (r > 0.6 - TOLERANCE && r < 1.3 + TOLERANCE) {
    Report_Validity(
        run, true,
        "Streben %d-%d: 0.6 %s (b╬\\%d╬r+b╬\\%d╬r)/(b╬\\%d╬r+b╬\\%d╬r) = %.3lf %s 1.3"_cp, n, j,
        Get_Less_Sign_LE(0.6f, float(r)), n, j, n, n, r, Get_Less_Sign_LE(float(r), 1.3f));
    return;
  }
  Report_Validity(run, r >= 0.6 - TOLERANCE - EDGE,
                  "Streben %d-%d: (b╬\\%d╬r+b╬\\%d╬r)/(b╬\\%d╬r+b╬\\%d╬r) = %.3lf %s 0.6"_cp, n, j,
                  n, j, n, n, r, Get_Greater_Sign_GE(float(r), 0.6f));
  Report_Validity(run, r <= 1.3 + TOLERANCE,
                  "Streben %d-%d: (b╬\\%d╬r+b╬\\%d╬r)/(b╬\\%d╬r+b╬\\%d╬r) = %.3lf %s 1.3"_cp, n, j,
                  n, j, n, n, r, Get_Less_Sign_LE(float(r), 1.3f));
}

int Check_RHS_Table_7_9_Conditions(const JointRecord* joint, OLIFile* file) {
  if (!joint) return 1;
  const JointGeometryRecord* g = &joint->geometry;
  ValidityRun run = Start_Validity_Run(joint, file);
  if (run.detail) {
    if (joint->useCidect)
      Write_OLI_Text(file, "%s╬HZusätzliche Grenzen ("_cp, OLI_Indent_Prefix);
    else
      Write_OLI_Text(file, "%s╬HGültigkeitsbereich (Tabelle 7.9, "_cp, OLI_Indent_Prefix);
    Write_OLI_Text(file, "%s-Knoten)\n", Get_Joint_Type_Print_Name(g->jointType));
  }
  const bool k_joint = g->jointType == JOINT_KN;
  const double b0 = g->chord.b_fo, t0 = g->chord.t_w;
  const double limit = k_joint ? 15.0 : 10.0;
  if (!Is_Positive(t0) || !std::isfinite(b0)) {
    Report_Validity(&run, false, "Gurt: b╬\\0╬r/t╬\\0╬r nicht ermittelbar"_cp);
  } else {
    const double r = b0 / t0;
    Report_Validity(&run, r >= limit - TOLERANCE - EDGE,
                    "Gurt: b╬\\0╬r/t╬\\0╬r = %.3lf %s %.1lf"_cp, r,
                    Get_Greater_Sign_GE(float(r), float(limit)), limit);
  }
  for (int k = 0; k < 2 && k < g->braceCount; ++k) {
    const int n = Get_Printed_Brace_Number(k);
    const double bi = Table_7_9_Width(&g->braces[k].profile);
    if (g->braceKind == MEMBER_RHS) {
      if (!Is_Positive(b0)) {
        Report_Validity(&run, false, "Strebe %d: b╬\\%d╬r/b╬\\0╬r nicht ermittelbar"_cp, n, n);
      } else {
        const double r = bi / b0;
        Report_Validity(&run, r <= 0.85 + TOLERANCE,
                        "Strebe %d: b╬\\%d╬r/b╬\\0╬r = %.3lf %s 0.85"_cp, n, n, r,
                        Get_Less_Sign_LE(float(r), 0.85f));
      }
    }
    if (k_joint) Test_Brace_Widths(&run, n, 2 - k, bi, Table_7_9_Width(&g->braces[1 - k].profile));
  }
  if (run.failed) {
    if (file && joint->print.resultMode >= 1)
      Print_Failed_Line(file, "Tab. 7.10 kann nicht angewendet werden");
    return 1;
  }
  if (file && joint->print.resultMode == 0)
    Write_OLI_Text(file, "%s%s\n", OLI_Indent_Prefix, Get_OK_Marker());
  return 0;
}
