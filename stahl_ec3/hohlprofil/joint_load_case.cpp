// Load-case driver of the joint checks (keeps nothing between calls: its
// copies are the proof run's).  The rule that splits a K joint into T
// joints as well is k_joint_split.cpp's.
#include "stahl_ec3/hohlprofil/joint_load_case.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olifont.h"
#include "jovlib/oliheading.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/hohlprofil/channel_k_allowance.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/dk_joint.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
#include "stahl_ec3/hohlprofil/joint_case_copy.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/joint_dispatch.h"
#include "stahl_ec3/hohlprofil/joint_load_case_intern.h"
#include "stahl_ec3/hohlprofil/joint_reduction.h"
#include "stahl_ec3/hohlprofil/k_joint_shares.h"
#include "stahl_ec3/hohlprofil/kt_sign_groups.h"
#include "stahl_ec3/hohlprofil/overlap_whole_forces.h"
#include "stahl_ec3/hohlprofil/result_modes.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

enum { TEXT_SIZE = 256 };

// Fields that the division by µ scales: the failure modes and the maximum
// of each brace, and the chord's checks with the total.
static const int SCALED_BRACE_FIELDS[] = {RESULT_U_CHORD_FACE, RESULT_U_PUNCHING, RESULT_U_BRACE,
                                          RESULT_U_SIDE_WALL,  RESULT_U_STIFFENERS,
                                          RESULT_U_BRACE_TOTAL};
static const int SCALED_JOINT_FIELDS[] = {RESULT_U_JOINT, RESULT_U_CHORD_SHEAR, RESULT_U_CHORD,
                                          RESULT_U_TOTAL};

static int Brace_Positions(int count) { return count < 0 ? 0 : count > JOINT_BRACES ? JOINT_BRACES : count; }

static bool Failed(const JointResultRecord* row) { return row->value[RESULT_U_TOTAL] < -0.001; }

void Print_Purple_Line(OLIFile* file, const char* text) {
  Write_OLI_Text(file, "%s%s\n", OLI_Indent_Prefix, Mark_Text_Purple(text));
}

/* ---- reduction factor ---- */

// N_small/N_large of the two braces of a spatial X joint, with their signs;
// 1 for forces equal within JOINT_NO_FORCE.
static double Brace_Force_Ratio(double N1, double N2) {
  if (std::fabs(N1 - N2) < JOINT_NO_FORCE) return 1.0;
  const bool first_larger = std::fabs(N1) > std::fabs(N2) + JOINT_NO_FORCE;
  const double large = first_larger ? N1 : N2, small = first_larger ? N2 : N1;
  return large != 0.0 ? small / large : 1.0;
}

// Whether the user gives the joint's µ: switched on, with a factor above 0.
static bool Has_User_Reduction(const JointGeometryRecord* g) {
  return g->userReduction && g->reductionFactor > 0.001;
}

double Calc_Joint_Reduction_Factor(const JointRecord* joint, const JointResultRecord* row) {
  assert(joint && row);
  const JointGeometryRecord* g = &joint->geometry;
  if (Has_User_Reduction(g)) return g->reductionFactor;
  if (!g->spatial) return 1.0;
  const bool cidect = joint->useCidect != 0;
  double mu;
  switch (g->jointType) {
    case JOINT_TY:
      mu = 1.0;
      break;
    case JOINT_X:
      mu = 1.0 + (cidect ? 0.35 : 0.33) *
                     Brace_Force_Ratio(row->value[RESULT_N_ED], row->value[RESULT_N_ED + 1]);
      break;
    case JOINT_KN: case JOINT_KT:
      mu = cidect ? 1.0 : 0.9;
      break;
    default:
      return 0.0;  // DY, DK and frame corners have no factor
  }
  if (g->chordKind == MEMBER_RHS) {
    if (!cidect && (g->jointType == JOINT_TY || g->jointType == JOINT_X)) mu *= 0.9;
  } else if (g->chordKind != MEMBER_CHS) {
    mu = 0.0;
  }
  return mu;
}

static void Print_Reduction_Factor(const JointRecord* W, double mu, OLIFile* file) {
  const JointGeometryRecord* g = &W->geometry;
  Write_OLI_Text(file, "%s%sTraglast-Abminderungsfaktor für "_cp, OLI_Indent_Prefix,
                 g->spatial ? "räumlicher Anschluss: "_cp : "");
  if (g->jointType == JOINT_RE)
    Write_OLI_Text(file, "einen Rahmeneckknoten " OLI_MU " = "_cp);
  else
    Write_OLI_Text(file, "einen %s-Knoten " OLI_MU " = "_cp, Get_Joint_Type_Print_Name(g->jointType));
  if (mu > 0.001) {
    Write_OLI_Text(file, "%.3lf%s\n", mu, g->spatial && Has_User_Reduction(g) ? " (Vorgabewert)" : "");
  } else {
    Write_OLI_Text(file, "0  %s\n", Get_Failed_Marker());
  }
}

/* ---- partial computations ---- */

// The design forces of the case copy's one row, of the values that the
// working joint's type takes: a DY or DK joint verified through X joints
// takes no brace moments.  Its node is the working joint's: a partial
// computation may hold only part of the joint's braces (one of an X, DY or
// DK joint, one plane of a spatial joint, brace 3 of a KT joint), and the
// chord carries all of them.  Without a print list, over a fixed
// geometry, the case copy takes the forces the working joint's row i holds
// of the same load row and chord.
void Set_Case_Design_Forces(JointProofRun* run, int i, OLIFile* file) {
  JointRecord* P = &run->caseCopy;
  const JointRecord* W = &run->work;
  const JointGeometryRecord* w = &W->geometry;
  const bool taken = !file && run->fixedGeometry && W->results && i >= 0 && i < W->resultCount &&
                     Take_Part_Design_Forces(P, w, &W->results[i], 0);
  if (!taken) Set_Part_Design_Forces(P, w, 0, file, file ? P->print.resultMode : 0);
}

int Run_Case_Copy_Into(JointProofRun* run, int i, OLIFile* file, int position, JointResultRecord* into) {
  JointRecord* P = &run->caseCopy;
  JointResultRecord* rW = &run->work.results[i];
  JointResultRecord* rP = &P->results[0];
  const int checked = Dispatch_Joint_Check(P, 0, file);
  if (rP->validityViolated) rW->validityViolated = 1;
  if (!checked) {
    into->value[RESULT_U_TOTAL] = RESULT_NOT_DETERMINABLE;
  } else if (position < 0) {
    Fold_Joint_Utilisations(P->geometry.braceCount, rP);
    Merge_Joint_Results_Max(P->geometry.braceCount, rP, into);
  } else {
    Fold_Joint_Utilisations(1, rP);
    Merge_Brace_Results_Max(rP, position, into);
  }
  return Failed(into) ? 1 : 0;
}

// The same into row i of the working joint.
static int Run_Case_Copy(JointProofRun* run, int i, OLIFile* file, int position) {
  return Run_Case_Copy_Into(run, i, file, position, &run->work.results[i]);
}

// A partial computation of one brace alone takes that brace's width ratio
// (EN 1993-1-8 1.5: β = d1/d0 or b1/b0 of a T, Y or X joint) in place of
// the mean of the joint's braces that the proof gave the working joint.
void Set_Single_Brace_Beta(JointRecord* P) {
  JointGeometryRecord* g = &P->geometry;
  const double b0 = Get_Member_Width(&g->chord, 0, g->chordTurned);
  if (!(b0 > 0.0)) return;  // the proof has refused such a chord
  g->beta = Calc_Brace_Width_Ratio(g, 0, b0);
  g->singleBraceBeta = 1;
}

// One plane of a spatial joint of the case copy computed as a plane joint:
// the families see no spatial joint, and its range of validity holds the
// angle φ between the planes, for which µ is given.
static void Make_Plane_Joint(JointRecord* P) {
  if (!P->geometry.spatial) return;
  P->geometry.spatial = 0;
  P->geometry.spatialPlane = 1;
}

// Step one of every partial computation: the case copy as the working
// joint for the combination.  One plane of a spatial K joint is checked
// as a plane K joint under the chord's full forces: EN 1993-1-8 checks
// each plane of a multiplanar joint with the stresses the chord has and
// lets µ take the other plane into account.  A spatial KT joint's plane
// of braces 1 and 2 is such a K joint (brace 3 stands on another face, in
// a plane of its own: Check_KT_Brace_3).
void Start_Case_Copy(JointProofRun* run, int i) {
  const JointRecord* W = &run->work;
  JointGeometryRecord* g = &run->caseCopy.geometry;
  Fill_Joint_Case_Copy(run, i);
  const int type = W->geometry.jointType;
  if (!W->geometry.spatial || (type != JOINT_KN && type != JOINT_KT)) return;
  Make_Plane_Joint(&run->caseCopy);
  g->jointType = JOINT_KN;
  g->braceCount = 2;  // the proof's β is that of braces 1 and 2 (joint_beta.h)
  // On the chord's other face they stand on its width there.
  if (g->chordWall) g->beta = Calc_Width_Ratio(g, Get_Member_Width(&g->chord, 0, g->chordTurned));
}

// The line that names the face of a rectangular chord the next partial
// computation of a spatial joint stands on ("Ebene 2", "Strebe 3", ...),
// with the width b0 and the depth h0 it takes there.
static void Print_Plane_Face(const JointProofRun* run, OLIFile* file, const char* what, bool other) {
  const JointRecord* W = &run->work;
  if (!file || W->print.resultMode < 1) return;
  const JointGeometryRecord* g = &W->geometry;
  const double b = Get_Member_Width(&g->chord, 0, g->chordTurned), h = Get_Member_Height(&g->chord, 0, g->chordTurned);
  Write_OLI_Text(file, "%sräumlicher %s-Knoten  " OLI_ARROW "  %s auf der Gurtseite b╬\\0╬r = %.1lf mm, h╬\\0╬r = %.1lf mm\n"_cp,
                 OLI_Indent_Prefix, Get_Joint_Type_Print_Name(g->jointType), what, other ? h : b, other ? b : h);
}

// The KT sign groups take the three braces of one chord face: those of a
// plane KT joint alone.
static bool Has_KT_Sign_Groups(const JointGeometryRecord* g) { return g->jointType == JOINT_KT && !g->spatial; }

// A plane KT joint of the case copy becomes the K joint of braces 1 and 2
// once its design forces are set, so that the eccentricity moment in the
// chord keeps the share of brace 3.  Brace 3 stays in the record: the
// families add its force to the compression brace's on the chord face and
// check it in the K joint's other modes.  (A spatial KT joint's case copy
// is the K joint of braces 1 and 2 alone from the start.)
void Make_K_Joint_Keeping_Brace_3(JointRecord* P) {
  assert(!(P->geometry.jointType == JOINT_KT && P->geometry.spatial) && "brace 3 stands on another face");
  if (P->geometry.jointType != JOINT_KT) return;
  P->geometry.jointType = JOINT_KN;
  P->geometry.braceCount = 3;
}

// The K joint's formulas on the case copy (prepared for the combination;
// a DK joint's as the K joint of each face): braces whose components
// across the chord balance are verified by them with their whole forces;
// braces whose components differ with the shares the other brace
// balances, and the rest as T joints (X joints of a DK joint's braces),
// the utilisations added (k_joint_shares.h).  An overlap's braces whose
// forces the K joint's formulas do not take whole are checked with them
// at their own connection as well (overlap_whole_forces.h).  On a channel
// chord, which has no T joint, braces that balance within 20 % are
// verified by them with their whole forces too (channel_k_allowance.h).
static int Check_K_Computation(JointProofRun* run, int i, OLIFile* file, bool dk) {
  const JointRecord* W = &run->work;
  // A plane KT joint by its braces' sign groups (kt_sign_groups.h).
  if (Has_KT_Sign_Groups(&W->geometry)) return Check_KT_Joint_By_Sign_Groups(run, i, file);
  const KJointShares shares = Get_Row_K_Joint_Shares(&W->geometry, &W->results[i]);
  const KJointAllowance allowance = Get_K_Joint_Allowance(&W->geometry, &shares);
  if (shares.split && allowance != K_ALLOWANCE_WITHIN) return Check_K_Joint_By_Shares(run, i, file, &shares, dk);
  Set_Case_Design_Forces(run, i, file);
  if (allowance == K_ALLOWANCE_WITHIN && file && W->print.resultMode >= 1)
    Print_K_Joint_Allowance(file, &shares, allowance);
  Make_K_Joint_Keeping_Brace_3(&run->caseCopy);
  const int result = Run_Case_Copy(run, i, file, -1);
  return result | Check_Overlap_Of_T_Joints(run, i, file);
}

// Brace 3 of a KT joint as a T joint with its whole force, its results in
// brace position 3; of a spatial KT joint the T joint of its own plane.
static int Check_KT_Brace_3(JointProofRun* run, int i, OLIFile* file) {
  const JointRecord* W = &run->work;
  JointRecord* P = &run->caseCopy;
  if (file && W->print.resultMode >= 1) {
    if (Is_Detail_Printing(W, file)) Add_OLI_Space_Before(0.3);
    char line[TEXT_SIZE];
    std::snprintf(line, sizeof line, "Strebe %d: Berechnung als T-Knoten", 3);
    Print_Purple_Line(file, line);
  }
  // A spatial KT joint's brace 3 stands on the chord's side wall.
  const bool other = W->geometry.jointType == JOINT_KT && Has_Plane_On_Other_Face(&W->geometry);
  if (other) Print_Plane_Face(run, file, "Strebe 3", true);
  run->otherFace = other;
  Fill_Joint_Case_Copy(run, i);
  run->otherFace = false;
  Make_Plane_Joint(P);
  Set_Case_Design_Forces(run, i, nullptr);
  double* v = P->results[0].value;
  v[RESULT_N_ED] = v[RESULT_N_ED + 2];
  v[RESULT_N_ED + 1] = v[RESULT_N_ED + 2] = 0.0;
  v[RESULT_MIP1_ED] = v[RESULT_MOP1_ED] = 0.0;
  Take_Case_Brace(run, 2);
  P->geometry.jointType = JOINT_TY;
  P->geometry.braceCount = 1;
  P->geometry.substituteBrace = 3;
  Set_Single_Brace_Beta(P);
  // Brace 3 in position 1: its force is named by its own number.
  if (file && W->print.resultMode >= 2 && W->geometry.spatial)
    Print_Brace_Design_Forces(&P->geometry, &P->results[0], W->loadUnit, file);
  return Run_Case_Copy(run, i, file, 2);
}

// The K joint of the case copy (prepared for the combination): with a
// wide gap or a large eccentricity first both braces as T joints, then
// the K joint.  On a channel chord braces too close to parallel for the
// K joint's formulas have no T joint either: not determinable.
static int Check_K_Joint(JointProofRun* run, int i, OLIFile* file) {
  const JointRecord* W = &run->work;
  JointRecord* P = &run->caseCopy;
  const int mode = W->print.resultMode;
  const bool standard_lines = file && mode >= 1;
  if (Are_Channel_Braces_Close(&W->geometry)) {
    if (standard_lines) Print_Channel_Close_Braces(file, &W->geometry);
    run->work.results[i].value[RESULT_U_TOTAL] = RESULT_NOT_DETERMINABLE;
    return 1;
  }
  char reason[K_SPLIT_REASON_SIZE];
  bool split;
  if (run->otherFace) {
    // A plane on the chord's other face is judged on its own width, depth
    // and β there (the working joint holds those of its first face).
    Start_Case_Copy(run, i);
    split = Wide_K_Joint(P, reason);
  } else {
    split = Is_Split_K_Joint(run, standard_lines ? reason : nullptr);
  }
  if (!split) return Check_K_Computation(run, i, file, false);
  if (standard_lines) {
    char line[K_SPLIT_REASON_SIZE + 40];
    std::snprintf(line, sizeof line, "%s  " OLI_ARROW "  Berechnung als T-Knoten"_cp, reason);
    Print_Purple_Line(file, line);
  }
  // The T joints are the K joint's braces on the same chord: its governing
  // end carries the eccentricity moment here too, printed as the K joint
  // prints it, so that M0,Ed follows from the lines above it.
  Start_Case_Copy(run, i);
  Set_Case_Design_Forces(run, i, file && mode >= 2 ? file : nullptr);
  P->geometry.jointType = JOINT_TY;  // both braces, each in its own position
  P->geometry.braceCount = 2;
  Run_Case_Copy(run, i, file, -1);
  // A plane KT joint's brace 3 stands between them: as separate joints
  // it is one more T joint.
  const bool kt = Has_KT_Sign_Groups(&W->geometry);
  if (kt) Check_KT_Brace_3(run, i, file);

  if (standard_lines) {
    if (Is_Detail_Printing(W, file)) Add_OLI_Space_Before(0.3);
    Print_Purple_Line(file, kt ? "  " OLI_ARROW "  Berechnung als KT-Knoten"_cp
                               : "  " OLI_ARROW "  Berechnung als K-Knoten"_cp);
  }
  Start_Case_Copy(run, i);
  const int result = Failed(&W->results[i]) ? 1 : 0;
  return result | Check_K_Computation(run, i, file, false);
}

// The second plane of a spatial X joint, or brace 2 of a DK joint, as a
// plane X joint of brace 2, its results in brace position 2.
static int Check_Second_Plane(JointProofRun* run, int i, OLIFile* file) {
  const JointRecord* W = &run->work;
  JointRecord* P = &run->caseCopy;
  if (Is_Detail_Printing(W, file)) Add_OLI_Space_Before(0.3);
  // A spatial X joint's brace 2 stands on the chord's side wall.
  const bool other = W->geometry.jointType == JOINT_X && Has_Plane_On_Other_Face(&W->geometry);
  if (other) Print_Plane_Face(run, file, "Strebe 2", true);
  run->otherFace = other;
  Fill_Joint_Case_Copy(run, i);
  run->otherFace = false;
  Set_Case_Design_Forces(run, i, nullptr);
  Make_Plane_Joint(P);
  P->geometry.jointType = JOINT_X;
  P->geometry.braceCount = 1;
  double* v = P->results[0].value;
  v[RESULT_N_ED] = v[RESULT_N_ED + 1];
  v[RESULT_N_ED + 1] = v[RESULT_N_ED + 2] = 0.0;  // the moments of brace 1 stay
  Take_Case_Brace(run, 1);
  Set_Single_Brace_Beta(P);
  P->geometry.substituteBrace = 2;
  // Brace 2 in position 1: its force is named by its own number.
  if (file && W->print.resultMode >= 2) Print_Brace_Design_Forces(&P->geometry, &P->results[0], W->loadUnit, file);
  return Run_Case_Copy(run, i, file, 1);
}

// The second plane of a spatial T, Y or K joint on a rectangular chord:
// its braces repeated on the chord's other face, verified there as a
// plane joint of their own (of a K joint every K rule with that face's
// width and depth), their results folded into their positions.
static int Check_Plane_On_Other_Face(JointProofRun* run, int i, OLIFile* file) {
  const JointRecord* W = &run->work;
  JointRecord* P = &run->caseCopy;
  if (Is_Detail_Printing(W, file)) Add_OLI_Space_Before(0.3);
  Print_Plane_Face(run, file, "Ebene 2", true);
  // Every fill of the case copy in this computation stands on the other
  // face (JointProofRun::otherFace).
  run->otherFace = true;
  int result;
  if (W->geometry.jointType == JOINT_KN) {
    result = Check_K_Joint(run, i, file);
  } else {
    Start_Case_Copy(run, i);
    Make_Plane_Joint(P);
    Set_Single_Brace_Beta(P);
    Set_Case_Design_Forces(run, i, nullptr);
    result = Run_Case_Copy(run, i, file, -1);
  }
  run->otherFace = false;
  return result;
}

// The plane of a spatial T, Y or K joint on the face of braces 1 and 2,
// the case copy prepared for the combination.
static int Check_First_Plane(JointProofRun* run, int i, OLIFile* file) {
  if (run->work.geometry.jointType == JOINT_KN) return Check_K_Joint(run, i, file);
  Make_Plane_Joint(&run->caseCopy);
  Set_Case_Design_Forces(run, i, file);
  return Run_Case_Copy(run, i, file, -1);
}

// A spatial T, Y or K joint whose planes stand on unlike faces of a box
// chord: each plane computed from the row as it stood before either, so
// that each leaves its braces' own U_i (the rotation check holds each
// plane's welds to its own; no rule of one plane reads the other's
// values), then the row holds the larger of each.
static int Check_Both_Planes(JointProofRun* run, int i, OLIFile* file) {
  JointResultRecord* rW = &run->work.results[i];
  const int braces = run->work.geometry.braceCount;
  const JointResultRecord start = *rW;
  int result = Check_First_Plane(run, i, file);
  const JointResultRecord first = *rW;
  Copy_Joint_Results(braces, &start, rW);
  result |= Check_Plane_On_Other_Face(run, i, file);
  for (int k = 0; k < RESULT_BRACE_POSITIONS; ++k) {
    const bool in_use = k < braces;
    rW->planeBraceTotal[0][k] = in_use ? first.value[RESULT_U_BRACE_TOTAL + k] : 0.0;
    rW->planeBraceTotal[1][k] = in_use ? rW->value[RESULT_U_BRACE_TOTAL + k] : 0.0;
    for (int p = 0; p < RESULT_PLANES; ++p) {
      rW->planeBraceUndivided[p][k] = rW->planeBraceTotal[p][k];
      rW->planeBraceMu[p][k] = 1.0;
    }
  }
  rW->planes = RESULT_PLANES;
  Merge_Joint_Results_Max(braces, &first, rW);
  return result;
}

// The first computation: the case copy as the joint type asks for it.
static int Check_First_Computation(JointProofRun* run, int i, OLIFile* file) {
  const JointRecord* W = &run->work;
  JointRecord* P = &run->caseCopy;
  JointGeometryRecord* g = &P->geometry;
  const int type = W->geometry.jointType;
  Start_Case_Copy(run, i);
  if (W->geometry.spatial) {
    // A square chord's faces are alike: one plane stands for both.  Of a
    // rectangular chord each plane is verified on its own face.
    const bool faces = Has_Plane_On_Other_Face(&W->geometry);
    if (faces) {
      const char* what = type == JOINT_X ? "Strebe 1" : type == JOINT_KT ? "Streben 1 und 2" : "Ebene 1";
      Print_Plane_Face(run, file, what, false);
    } else if ((type == JOINT_TY || type == JOINT_KN) && file && W->print.resultMode >= 2) {
      Write_OLI_Text(file, "%sräumlicher %s-Knoten  " OLI_ARROW "  nur eine Ebene wird berechnet\n"_cp,
                     OLI_Indent_Prefix, Get_Joint_Type_Print_Name(type));
    }
    if (faces && (type == JOINT_TY || type == JOINT_KN)) return Check_Both_Planes(run, i, file);
    switch (type) {
      case JOINT_X:
        Make_Plane_Joint(P);
        g->braceCount = 1;
        Set_Single_Brace_Beta(P);
        break;
      case JOINT_TY:
        Make_Plane_Joint(P);
        break;
      case JOINT_KN: case JOINT_KT:  // the plane K joint of braces 1 and 2 (Start_Case_Copy)
        return Check_K_Joint(run, i, file);
      default:
        break;
    }
  } else {
    switch (type) {
      case JOINT_KN: case JOINT_KT:
        return Check_K_Joint(run, i, file);
      case JOINT_DY:
        g->jointType = JOINT_X;
        break;
      default:
        break;
    }
  }
  Set_Case_Design_Forces(run, i, file);
  return Run_Case_Copy(run, i, file, -1);
}

/* ---- DK joints ---- */

// Brace 1 of a DK joint as the X joint it forms with its mirror on the
// opposite face, then brace 2 likewise (computed in brace position 1
// under its own number, its results in brace position 2); the axial
// resistances of each into Rd unless that is null.
static int Check_DK_Braces_As_X(JointProofRun* run, int i, OLIFile* file, DkBraceResistance* Rd) {
  JointRecord* P = &run->caseCopy;
  Start_Case_Copy(run, i);
  P->geometry.jointType = JOINT_X;
  P->geometry.braceCount = 1;
  Set_Single_Brace_Beta(P);
  Set_Case_Design_Forces(run, i, file);
  int result = Run_Case_Copy(run, i, file, -1);
  if (Rd) Rd[0] = Get_DK_Brace_Resistance(&P->results[0], 0);
  result |= Check_Second_Plane(run, i, file);
  if (Rd) Rd[1] = Get_DK_Brace_Resistance(&P->results[0], 0);
  return result;
}

// The case copy of a DK joint as the K joint of each face, with the width
// ratio of K joints.
void Make_DK_K_Joint(JointRecord* P) {
  JointGeometryRecord* g = &P->geometry;
  g->jointType = JOINT_KN;
  const double b0 = Get_Member_Width(&g->chord, 0, g->chordTurned);
  g->beta = Calc_Width_Ratio(g, b0 > 0.0 ? b0 : NAN);
}

// Braces of opposite signs: the K joint of each face (with a wide gap
// first each brace as the X joint it forms with its mirror, as separate
// joints), then the chord in the gap.
static int Check_DK_Opposite_Signs(JointProofRun* run, int i, OLIFile* file) {
  JointRecord* W = &run->work;
  JointRecord* P = &run->caseCopy;
  const bool standard_lines = file && W->print.resultMode >= 1;
  int result = 0;
  Start_Case_Copy(run, i);
  Make_DK_K_Joint(P);
  char reason[K_SPLIT_REASON_SIZE];
  if (Wide_K_Joint(P, reason)) {
    if (standard_lines) {
      char line[K_SPLIT_REASON_SIZE + 40];
      std::snprintf(line, sizeof line, "%s  " OLI_ARROW "  Berechnung als X-Knoten"_cp, reason);
      Print_Purple_Line(file, line);
    }
    result |= Check_DK_Braces_As_X(run, i, file, nullptr);
    if (standard_lines) {
      if (Is_Detail_Printing(W, file)) Add_OLI_Space_Before(0.3);
      Print_Purple_Line(file, "  " OLI_ARROW "  Berechnung als K-Knoten"_cp);
    }
    Start_Case_Copy(run, i);
    Make_DK_K_Joint(P);
  }
  result |= Check_K_Computation(run, i, file, true);
  if (!result && !W->validityOnly) Check_DK_Gap_Section(W, i, &P->geometry, file);
  return result;
}

// A DK joint by the rule its brace forces call for.  Braces of one sign
// are verified each as an X joint and together against the larger X-joint
// resistance; a brace without force leaves the other its X joint alone.
// Where only the ranges of validity are checked, the rule chooses their
// tables and nothing is verified together.
static int Check_DK_Joint(JointProofRun* run, int i, OLIFile* file) {
  JointRecord* W = &run->work;
  JointResultRecord* rW = &W->results[i];
  const DkRule rule = Get_DK_Rule(W, rW);
  Print_DK_Rule(W, rW, rule, file);
  if (rule == DK_OUTSIDE_TABLES) {
    rW->value[RESULT_U_TOTAL] = RESULT_NOT_DETERMINABLE;
    return 1;
  }
  if (rule == DK_OPPOSITE_SIGNS) return Check_DK_Opposite_Signs(run, i, file);
  DkBraceResistance Rd[2];
  const int result = Check_DK_Braces_As_X(run, i, file, Rd);
  if (!result && rule == DK_SAME_SIGN && !W->validityOnly) Check_DK_Same_Sign(W, i, Rd, file);
  return result;
}

/* ---- total and division by µ ---- */

// Why the total of combination i could not be determined, into text: the
// range of validity that the ranges enforced left unchecked, else the first
// mode that could not be determined, else that no table of EN 1993-1-8
// chapter 7 takes the joint (the families said which limit stopped them).
static void Name_Not_Determinable_Total(const JointRecord* W, int i, char* text, size_t size) {
  const JointResultRecord* row = &W->results[i];
  if (row->validityViolated && W->validityEnforced)
    std::snprintf(text, size, "%s", "Gültigkeitsbereich nicht eingehalten"_cp);
  else if (!Name_Not_Determinable_Mode(&W->geometry, row, text, size))
    std::snprintf(text, size, "%s", "nicht nach EC 3-1-8, Kap. 7 nachweisbar");
}

// The head of the total line, up to "U_Lk,i"; apart, it stands off the
// checks before it by a space.
static void Print_Total_Head(const JointRecord* W, int i, bool apart, OLIFile* file) {
  const JointGeometryRecord* g = &W->geometry;
  const bool split = g->spatial || g->jointType == JOINT_KT || g->jointType == JOINT_DK;
  if (split && Is_Detail_Printing(W, file)) {
    Add_OLI_Space_Before(0.3);
    Write_OLI_Text(file, "%s╬HGesamt\n%s"_cp, OLI_Indent_Prefix, OLI_Indent_Prefix);
  } else {
    if (apart) Add_OLI_Space_Before(0.3);
    Write_OLI_Text(file, "%s╬_Gesamt:╬r "_cp, OLI_Indent_Prefix);
  }
  Write_OLI_Text(file, "U╬\\Lk%d╬r"_cp, i + 1);
}

// The total line of a combination that could not be determined, with the
// reason: its own when given, else the one its row shows.
static void Print_Not_Determinable_Total(const JointRecord* W, int i, const char* reason, bool apart,
                                         OLIFile* file) {
  char text[TEXT_SIZE];
  if (reason)
    std::snprintf(text, sizeof text, "%s", reason);
  else
    Name_Not_Determinable_Total(W, i, text, sizeof text);
  Print_Total_Head(W, i, apart, file);
  Write_OLI_Text(file, " nicht ermittelbar (%s)  %s\n", text, Get_Not_OK_Marker());
}

// The welds and cross sections, when checked, may raise the total after
// the joint's checks: its line is printed after them, once it is final.
static bool Is_Total_Raised_Later(const JointRecord* W) { return W->checkWelds || W->checkSections; }

static double Divided_By_Printed(const double* x, const void* mu) { return x[0] / *static_cast<const double*>(mu); }

void Format_Divided_By_Mu(double mu, double before, FormulaNumber* printed_before, FormulaNumber* after) {
  FormulaNumber mu_text = {mu, 3, {}};
  Format_Formula_Number(&mu_text);
  const double printed_mu = std::strtod(mu_text.text, nullptr);
  *printed_before = {Get_Shown_Utilisation(before), 3, {}};
  if (!Format_Formula_Numbers(printed_before, 1, after, Divided_By_Printed, &printed_mu)) {
    *printed_before = {before, 4, {}};
    Format_Formula_Numbers(printed_before, 1, after, Divided_By_Printed, &printed_mu);
  }
}

// " = U / µ" of the joint's total before its division by µ, as the
// verdict on the divided total shows it.
static void Print_Total_Before_Division(const JointProofRun* run, double total, OLIFile* file) {
  FormulaNumber before, after = {Get_Shown_Utilisation(total), 3, {}};
  Format_Divided_By_Mu(run->jointMu, run->jointTotal, &before, &after);
  Write_OLI_Text(file, " = %s / " OLI_MU ""_cp, before.text);
}

// The total line of combination i as its row holds it: not determinable
// with the reason, or the total, with the division by µ while the total is
// still the joint's; nothing for a total of 0.
static void Print_Total(const JointProofRun* run, int i, bool apart, OLIFile* file) {
  const JointRecord* W = &run->work;
  const double total = W->results[i].value[RESULT_U_TOTAL];
  if (Is_Result_Not_Determinable(total)) {
    Print_Not_Determinable_Total(W, i, nullptr, apart, file);
    return;
  }
  if (!(total > 0.001)) return;
  Print_Total_Head(W, i, apart, file);
  if (run->jointDivided && total == run->jointTotalDivided) Print_Total_Before_Division(run, total, file);
  Print_Utilisation_Verdict(file, total);
}

void Print_Load_Case_Total(const JointProofRun* run, int i, OLIFile* file) {
  assert(run && file);
  const JointRecord* W = &run->work;
  if (i < 0 || i >= W->resultCount || !W->results || !Is_Total_Raised_Later(W)) return;
  Print_Total(run, i, true, file);
}

static void Divide_by_Reduction_Factor(const JointRecord* W, JointResultRecord* row, double mu, double inverse) {
  for (int k = 0; k < Brace_Positions(W->geometry.braceCount); ++k)
    for (int field : SCALED_BRACE_FIELDS)
      if (row->value[field + k] > 0.001) row->value[field + k] *= inverse;
  for (int field : SCALED_JOINT_FIELDS)
    if (row->value[field] > 0.001) row->value[field] *= inverse;
  assert(row->planes == 0 || row->planes == RESULT_PLANES);
  for (int p = 0; p < row->planes; ++p)
    for (int k = 0; k < RESULT_BRACE_POSITIONS; ++k)
      if (row->planeBraceTotal[p][k] > 0.001) {
        row->planeBraceTotal[p][k] *= inverse;
        row->planeBraceMu[p][k] = mu;
      }
}

/* ---- the driver ---- */

static int Finish_Load_Case(JointProofRun* run, int result, OLIFile* file) {
  Empty_Joint_Case_Copy(run);
  if (file) {
    Clear_OLI_Tabs();
    --run->headingLevel;
  }
  return result;
}

int Check_Joint_Load_Case(JointProofRun* run, int i, OLIFile* file) {
  assert(run);
  JointRecord* W = &run->work;
  if (i < 0 || i >= W->resultCount || !W->results) return 0;
  JointResultRecord* rW = &W->results[i];
  const JointGeometryRecord* g = &W->geometry;
  const int mode = W->print.resultMode;
  run->jointDivided = false;
  run->jointMu = 1.0;
  run->jointTotal = run->jointTotalDivided = RESULT_NOT_DETERMINABLE;
  if (file) {
    const double tab = 8.0;
    Set_OLI_Tabs(2, nullptr, &tab, 1);
    End_OLI_Text(file);
    OLI_reserveSpaceCM(file, 3.0f);
    Print_OLI_Heading(file, run->headingLevel, "%s", "Nachweis eines geschweißten Hohlprofilknotens"_cp);
    ++run->headingLevel;
    if (mode >= 1) Add_OLI_Space_Before(0.3);
  }
  if (!W->loads || i >= W->loadCount) {  // a row without loads: the proof's rows do not match
    rW->value[RESULT_U_TOTAL] = RESULT_NOT_DETERMINABLE;
    return Finish_Load_Case(run, JOINT_CASE_FAULT, file);
  }

  const double mu = Calc_Joint_Reduction_Factor(W, rW);
  // The line of µ, where a spatial joint or the user gives one.
  const bool mu_line = g->spatial || Has_User_Reduction(g);
  if (mu_line && file) Print_Reduction_Factor(W, mu, file);
  if (!(mu > 0.001)) {  // a factor of 0 leaves no resistance to divide by
    rW->value[RESULT_U_TOTAL] = RESULT_NOT_DETERMINABLE;
    if (file) Print_Not_Determinable_Total(W, i, "Traglast-Abminderungsfaktor " OLI_MU " = 0"_cp, false, file);
    return Finish_Load_Case(run, JOINT_CASE_NOT_DETERMINABLE, file);
  }
  if (mu_line && Is_Detail_Printing(W, file)) Add_OLI_Space_Before(0.3);
  // Any factor but 1 divides the utilisations, and the total line shows
  // the division exactly when it is made.
  const double inverse = 1.0 / mu;
  const bool divided = mu != 1.0;

  int result;
  if (g->jointType == JOINT_DK) {
    result = Check_DK_Joint(run, i, file);
  } else {
    result = Check_First_Computation(run, i, file);
    // Brace 3 of a spatial KT joint stands alone in its plane: the T joint
    // there, braces 1 and 2 the K joint of theirs.  A plane KT joint's is
    // verified with braces 1 and 2 by the sign groups.
    if (g->jointType == JOINT_KT && g->spatial) result |= Check_KT_Brace_3(run, i, file);
    if (g->spatial && g->jointType == JOINT_X) result |= Check_Second_Plane(run, i, file);
  }
  // Where only the ranges of validity are checked, no resistance of the
  // joint is: neither is the chord in its gap.
  if (!result && !W->validityOnly) Check_Spatial_K_Gap_Section(W, i, file);
  // A combination that could not be determined says so in its total, with
  // the reason; it is no fault of the program.  That total is final: no
  // later check makes it determinable.
  if (Failed(rW)) {
    result = JOINT_CASE_NOT_DETERMINABLE;
    if (file) Print_Not_Determinable_Total(W, i, nullptr, false, file);
  }
  run->jointTotal = rW->value[RESULT_U_TOTAL];
  if (divided) Divide_by_Reduction_Factor(W, rW, mu, inverse);
  run->jointTotalDivided = rW->value[RESULT_U_TOTAL];
  run->jointDivided = divided;
  run->jointMu = mu;
  // A total the welds or cross sections may still raise is printed after
  // them (Print_Load_Case_Total).
  if (!result && file && !Is_Total_Raised_Later(W)) Print_Total(run, i, false, file);
  return Finish_Load_Case(run, result, file);
}
