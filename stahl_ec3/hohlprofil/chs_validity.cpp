// Range of validity of CHS-chord joints.
#include "stahl_ec3/hohlprofil/chs_validity.h"

#include <cmath>
#include <cstdio>

#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

static const double TOLERANCE = VALIDITY_TOLERANCE;

static bool Is_Positive(double x) { return std::isfinite(x) && x > 0.0; }

// The slenderness of the chord, d0/t0, between 10 (EN only) and the upper
// limit of the joint type.
static void Test_Chord_Slenderness(ValidityRun* run, const JointRecord* joint) {
  const ProfileRecord* chord = &joint->geometry.chord;
  const double limit = joint->geometry.jointType == JOINT_X ? 40.0 : 50.0;
  if (!Is_Positive(chord->t_w) || !std::isfinite(chord->h)) {
    Report_Validity(run, false, "Gurt: d╬\\0╬r/t╬\\0╬r nicht ermittelbar"_cp);
    return;
  }
  const double x = chord->h / chord->t_w;
  const bool above = x > limit + TOLERANCE;
  if (joint->useCidect) {
    if (x < limit + TOLERANCE)
      Report_Validity(run, true, "Gurt: d╬\\0╬r/t╬\\0╬r = %.3lf %s %.0lf"_cp, x,
                      Get_Less_Sign_LE(float(x), float(limit)), limit);
    else
      Report_Validity(run, !above, "Gurt: d╬\\0╬r/t╬\\0╬r = %.3lf > %.0lf"_cp, x, limit);
    return;
  }
  if (x <= 10.0 - TOLERANCE)
    Report_Validity(run, x >= 10.0 - TOLERANCE, "Gurt: d╬\\0╬r/t╬\\0╬r = %.3lf < 10"_cp, x);
  else if (x >= limit + TOLERANCE)
    Report_Validity(run, !above, "Gurt: d╬\\0╬r/t╬\\0╬r = %.3lf > %.0lf"_cp, x, limit);
  else
    Report_Validity(run, true, "Gurt: 10 %s d╬\\0╬r/t╬\\0╬r = %.3lf %s %.0lf"_cp,
                    Get_Less_Sign_LE(10.0f, float(x)), x, Get_Less_Sign_LE(float(x), float(limit)),
                    limit);
}

// Class 1 or 2 of a member in compression.
static void Test_Class(ValidityRun* run, const JointRecord* joint, const ProfileRecord* profile,
                       double compression, const char* member) {
  Test_Compressed_Class(run, joint, profile, compression, member, 2);
}

// d_i/d_0 from 0.2 to 1, the slenderness of a brace and its class.
static void Test_Brace(ValidityRun* run, const JointRecord* joint, int k, double N) {
  const JointGeometryRecord* g = &joint->geometry;
  const MemberRecord* brace = &g->braces[k];
  const int n = Get_Printed_Brace_Number(k);
  char member[16];
  std::snprintf(member, sizeof member, "Strebe %d", n);
  const double d0 = g->chord.h;
  const double h = Get_Member_Height(&brace->profile, g->plateOrientation, brace->turned);
  const double b = Get_Member_Width(&brace->profile, g->plateOrientation, brace->turned);
  const double t = Get_Member_Thickness(&brace->profile, g->plateOrientation);

  if (!Is_Positive(d0) || !std::isfinite(h)) {
    Report_Validity(run, false, "%s: d╬\\%d╬r/d╬\\0╬r nicht ermittelbar"_cp, member, n);
  } else {
    const double r = h / d0;
    if (r > 0.2 - TOLERANCE && r < 1.0 + TOLERANCE) {
      Report_Validity(run, true, "%s: 0.2 %s d╬\\%d╬r/d╬\\0╬r = %.3lf %s 1"_cp, member,
                      Get_Less_Sign_LE(0.2f, float(r)), n, r, Get_Less_Sign_LE(float(r), 1.0f));
    } else {
      Report_Validity(run, r >= 0.2 - TOLERANCE, "%s: d╬\\%d╬r/d╬\\0╬r = %.3lf %s 0.2"_cp, member,
                      n, r, Get_Greater_Sign_GE(float(r), 0.2f));
      Report_Validity(run, r <= 1.0 + TOLERANCE, "%s: d╬\\%d╬r/d╬\\0╬r = %.3lf %s 1"_cp, member, n,
                      r, Get_Less_Sign_LE(float(r), 1.0f));
    }
  }

  if (joint->useCidect || N > 0.001) {
    if (!Is_Positive(t) || !std::isfinite(h) || !std::isfinite(b)) {
      Report_Validity(run, false, "%s: d╬\\%d╬r/t╬\\%d╬r nicht ermittelbar"_cp, member, n, n);
    } else {
      const double x = h / t;
      Report_Validity(run, x <= 50.0 + TOLERANCE, "%s: d╬\\%d╬r/t╬\\%d╬r = %.3lf %s 50"_cp, member,
                      n, n, x, Get_Less_Sign_LE(float(x), 50.0f));
      if (g->braceKind == MEMBER_RHS) {
        const double y = b / t;
        Report_Validity(run, y <= 50.0 + TOLERANCE, "%s: b╬\\%d╬r/t╬\\%d╬r = %.3lf %s 50"_cp,
                        member, n, n, y, Get_Less_Sign_LE(float(y), 50.0f));
      }
    }
  }
  if (N < -0.001) Test_Class(run, joint, &brace->profile, -N, member);
}

// CIDECT: the overlapping brace at least 0.75 of the overlapped one.
static void Test_Overlap_Widths(ValidityRun* run, const JointGeometryRecord* g) {
  const int j = g->overlappedBrace ? 1 : 0, i = 1 - j;
  const double hi =
      Get_Member_Height(&g->braces[i].profile, g->plateOrientation, g->braces[i].turned);
  const double hj =
      Get_Member_Height(&g->braces[j].profile, g->plateOrientation, g->braces[j].turned);
  if (!Is_Positive(hj) || !std::isfinite(hi)) {
    Report_Validity(run, false, "Streben %d/%d: d╬\\%d╬r/d╬\\%d╬r nicht ermittelbar"_cp, i + 1,
                    j + 1, i + 1, j + 1);
    return;
  }
  const double ratio = hi / hj;
  Report_Validity(run, ratio >= 0.75 - TOLERANCE,
                  "Streben %d/%d: d╬\\%d╬r/d╬\\%d╬r = %.3lf %s 0.75"_cp, i + 1, j + 1, i + 1, j + 1,
                  ratio, Get_Greater_Sign_GE(float(ratio), 0.75f));
}

int Check_CHS_Chord_Validity(const JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint || joint->validityNotChecked) return 0;
  const JointGeometryRecord* g = &joint->geometry;
  ValidityRun run = Start_Validity_Run(joint, file);
  Print_Validity_Heading(&run, joint, joint->useCidect ? "" : "Tabelle 7.1, ");
  double N0, N[JOINT_BRACES];
  Get_Validity_Forces(joint, load_case, &N0, N);

  Test_Chord_Slenderness(&run, joint);
  if (N0 < -0.001) Test_Class(&run, joint, &g->chord, -N0, "Gurt");
  if (g->braceKind == MEMBER_IH) {
    for (int k = 0; k < 2 && k < g->braceCount; ++k) {
      if (N[k] >= -0.001) continue;
      char member[16];
      std::snprintf(member, sizeof member, "Strebe %d", Get_Printed_Brace_Number(k));
      Test_Class(&run, joint, &g->braces[k].profile, -N[k], member);
    }
  } else if (g->braceKind != MEMBER_PLATE) {
    for (int k = 0; k < 2 && k < g->braceCount; ++k) Test_Brace(&run, joint, k, N[k]);
    if (joint->useCidect && g->jointType == JOINT_KN && Is_Overlap_Gap(g->gap))
      Test_Overlap_Widths(&run, g);
  }

  return Finish_Validity_Run(&run, joint);
}
