// Range of validity of I-section-chord joints.
#include "stahl_ec3/hohlprofil/ih_chord_validity.h"

#include <cmath>
#include <cstdio>

#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

// Class, slenderness and height-to-width ratio of brace k.  A brace without width or
// thickness cannot be in the range; it has no line of its own.
static void Test_Brace(ValidityRun* run, const JointRecord* joint, int k, double N) {
  const JointGeometryRecord* g = &joint->geometry;
  const MemberRecord* m = &g->braces[k];
  const double h = Get_Member_Height(&m->profile, g->plateOrientation, m->turned);
  const double b = Get_Member_Width(&m->profile, g->plateOrientation, m->turned);
  const double t = Get_Member_Thickness(&m->profile, g->plateOrientation);
  if (!(b >= 0.001) || !(t >= 0.001)) {
    run->failed = true;
    return;
  }
  Test_Brace_Class_And_Slenderness(run, joint, k, N, h, b, t, 35.0);
  const int n = Get_Printed_Brace_Number(k);
  char member[16], index[8];
  std::snprintf(member, sizeof member, "Strebe %d", n);
  std::snprintf(index, sizeof index, "%d", n);
  const int type = g->jointType;
  if (type == JOINT_TY || type == JOINT_X || type == JOINT_KN)
    Test_Height_To_Width(run, member, index, h, b);
}

int Check_I_Chord_Validity(const JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint || joint->validityNotChecked) return 0;
  const JointGeometryRecord* g = &joint->geometry;
  const ProfileRecord* chord = &g->chord;
  ValidityRun run = Start_Validity_Run(joint, file);
  Print_Validity_Heading(&run, joint, "Tabelle 7.20, ");
  double N0, N[JOINT_BRACES];
  Get_Validity_Forces(joint, load_case, &N0, N);

  if (N0 < -0.001)
    Test_Compressed_Class(&run, joint, chord, -N0, "Gurt", g->jointType == JOINT_X ? 1 : 2);
  const double dw = chord->h - (chord->t_fo + chord->t_fu);  // the web between the flanges
  Report_Validity(&run, dw <= 400.0 + VALIDITY_TOLERANCE, "Gurt: d╬\\w╬r = %.1lf mm  %s  400 mm"_cp,
                  dw, Get_Less_Sign_LE(float(dw), 400.0f));
  for (int k = 0; k < 2 && k < g->braceCount; ++k) Test_Brace(&run, joint, k, N[k]);
  if (g->jointType == JOINT_KN && Is_Overlap_Gap(g->gap)) Test_Overlap_Width_Ratio(&run, g, true);
  return Finish_Validity_Run(&run, joint);
}
