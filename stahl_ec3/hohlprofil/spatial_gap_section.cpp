// The chord in the gap of a spatial K or KT joint: section I-I between
// the braces, its axial force and shears as the node's statics forms them
// of both planes, checked against the chord's resistances (a part of the
// load-case driver, joint_load_case.h).
#include <cassert>
#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_node.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"
#include "stahl_ec3/hohlprofil/joint_reduction.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

// The larger magnitude of two printed numbers.
static double Larger_Magnitude(const double* x, const void*) {
  return std::fabs(Larger_In_Magnitude(x[0], x[1]));
}

// How the section I-I of a spatial K or KT joint is formed, in numbers
// (kN), of the node's sections beside braces 1 and 2: N the larger in
// magnitude, V the larger; "2·" where a K joint passes its brace in both
// planes.  A KT joint's shear has a part in the plane and one across it:
// both sections print them, the gap takes those of the section that uses
// more of the chord.  On a tube the part across holds back what the
// brace it passes pulls across: -N1·sin θ1·sin(φ/2) from the left, N2·
// sin θ2·sin(φ/2) from the right; on a box chord each part is the shear
// of the walls beside a face (Calc_Spatial_Gap_Section).
static void Print_Spatial_Gap_Forces(OLIFile* file, const ChordNodeRecord* node, bool faces) {
  const ChordSectionForces* s = &node->section[CHORD_INNER];
  const char* dot = OLI_Mult_Dot;
  char m[8] = "";
  if (node->planes == 2) std::snprintf(m, sizeof m, "2%s", dot);
  FormulaNumber n[2] = {{s[0].N * 0.001, 2, {}}, {s[1].N * 0.001, 2, {}}};
  FormulaNumber N = {std::fabs(node->gapSection.N) * 0.001, 2, {}};
  Format_Formula_Numbers(n, 2, &N, Larger_Magnitude, nullptr);
  Write_OLI_Text(file,
                 "%sN╬/I╬r╬\\0,Ed╬r = max(|N╬\\0l,Ed╬r+%sN╬\\1,Ed╬r%scos(" OLI_THETA "╬\\1╬r)|, |N╬\\0r,Ed╬r+%sN╬\\2,Ed╬r%scos("
                 OLI_THETA "╬\\2╬r)|) = max(|%s|, |%s|) = %s kN\n"_cp,
                 OLI_Indent_Prefix, m, dot, m, dot, n[0].text, n[1].text, N.text);
  if (node->planes == 1 && faces) {
    // Braces 1 and 2's shear on the walls beside their face, V0's part
    // across on the other walls, on either side of brace 3
    // (Calc_Spatial_Gap_Section).
    for (int k = 0; k < 2; ++k)
      Write_OLI_Text(file,
                     "%sneben Strebe %d:  V╬/I╬r╬\\0,z,Ed╬r = V╬\\0%c,Ed╬r%scos(" OLI_PHI "/2)%cN╬\\%d,Ed╬r%ssin(" OLI_THETA
                     "╬\\%d╬r) = %.2lf kN,  V╬/I╬r╬\\0,y,Ed╬r = V╬\\0%c,Ed╬r%ssin(" OLI_PHI "/2) = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, k + 1, k ? 'r' : 'l', dot, k ? '-' : '+', k + 1, dot, k + 1, s[k].Vz * 0.001,
                     k ? 'r' : 'l', dot, s[k].Vy * 0.001);
    return;
  }
  if (node->planes == 2 && faces) {
    // Each plane's shear on the walls beside its face (Calc_Spatial_Gap_Section).
    for (int k = 0; k < 2; ++k)
      Write_OLI_Text(file,
                     "%sneben Strebe %d:  V╬/I╬r╬\\0,z,Ed╬r = V╬/I╬r╬\\0,y,Ed╬r = V╬\\0%c,Ed╬r%scos(" OLI_PHI
                     "/2)%cN╬\\%d,Ed╬r%ssin(" OLI_THETA "╬\\%d╬r) = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, k + 1, k ? 'r' : 'l', dot, k ? '-' : '+', k + 1, dot, k + 1, s[k].Vz * 0.001);
    return;
  }
  if (node->planes == 2) {
    FormulaNumber v[2] = {{s[0].Vz * 0.001, 2, {}}, {s[1].Vz * 0.001, 2, {}}};
    FormulaNumber V = {std::fabs(node->gapV) * 0.001, 2, {}};
    Format_Formula_Numbers(v, 2, &V, Larger_Magnitude, nullptr);
    Write_OLI_Text(file,
                   "%sV╬/I╬r╬\\0,Ed╬r = max(|V╬\\0l,Ed╬r+2%sN╬\\1,Ed╬r%ssin(" OLI_THETA "╬\\1╬r)%scos(" OLI_PHI
                   "/2)|, |V╬\\0r,Ed╬r-2%sN╬\\2,Ed╬r%ssin(" OLI_THETA "╬\\2╬r)%scos(" OLI_PHI
                   "/2)|) = max(|%s|, |%s|) = %s kN\n"_cp,
                   OLI_Indent_Prefix, dot, dot, dot, dot, dot, dot, v[0].text, v[1].text, V.text);
    return;
  }
  for (int k = 0; k < 2; ++k)
    Write_OLI_Text(file,
                   "%sneben Strebe %d:  V╬/I╬r╬\\0,z,Ed╬r = V╬\\0%c,Ed╬r%cN╬\\%d,Ed╬r%ssin(" OLI_THETA "╬\\%d╬r)%scos("
                   OLI_PHI "/2) = %.2lf kN,  V╬/I╬r╬\\0,y,Ed╬r = %sN╬\\%d,Ed╬r%ssin(" OLI_THETA "╬\\%d╬r)%ssin(" OLI_PHI
                   "/2) = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, k + 1, k ? 'r' : 'l', k ? '-' : '+', k + 1, dot, k + 1, dot, s[k].Vz * 0.001,
                   k ? "" : "-", k + 1, dot, k + 1, dot, s[k].Vy * 0.001);
}

double Check_Spatial_K_Gap_Section(JointRecord* joint, int i, OLIFile* file) {
  assert(joint);
  const JointGeometryRecord* g = &joint->geometry;
  if (!joint->results || i < 0 || i >= joint->resultCount) return 0.0;
  if (!g->spatial || (g->jointType != JOINT_KN && g->jointType != JOINT_KT) || Is_Overlap_Gap(g->gap))
    return 0.0;
  JointResultRecord* row = &joint->results[i];
  const ChordNodeRecord* node = Get_Row_Chord_Node(row);
  assert(node->gap >= 0);
  const double N = node->gapSection.N, V = node->gapV;
  if (!Has_Force(N) && !Has_Force(V)) return 0.0;

  // A KT joint's braces 1 and 2 lean out of the bisector of a tube: its
  // shear has a part across the joint's plane, which the chord's walls
  // across it carry; a K joint on a rectangular chord and a KT joint on a
  // box chord put each face's shear on the walls beside it.  Each part is
  // checked on the shear area of its direction.
  const bool kt = g->jointType == JOINT_KT, faces = Has_Gap_Shear_By_Faces(g);
  const bool across = kt || faces;
  GapShearParts v{};
  v.Vz = node->gapSection.Vz, v.Vy = node->gapSection.Vy;
  const ProfileRecord* chord = &g->chord;
  const GapShearAreas Av = Get_Gap_Shear_Areas(g);
  const double fy0 = chord->material.fy, gM5 = joint->factors.gM5;
  double Npl = gM5 > 0.0 ? chord->A * fy0 / gM5 : 0.0;
  v.Vpl_z = gM5 > 0.0 ? Av.z * fy0 / (std::sqrt(3.0) * gM5) : 0.0;
  v.Vpl_y = gM5 > 0.0 ? Av.y * fy0 / (std::sqrt(3.0) * gM5) : 0.0;
  const bool normal = Start_Joint_Print(joint, file).normal;
  if (file) {
    if (Is_Detail_Printing(joint, file)) Add_OLI_Space_Before(0.3);
    Write_OLI_Text(file, "%s╬_räumlicher %s-Knoten mit Spalt:\n"_cp, OLI_Indent_Prefix, kt ? "KT" : "K");
    if (normal) Print_Spatial_Gap_Forces(file, node, faces);
    if (normal && across)
      Write_OLI_Text(file,
                     "%sBemessungsgrößen im Schnitt I-I im Spalt:  N╬/I╬r╬\\0,Ed╬r = %.2lf kN,  "
                     "V╬/I╬r╬\\0,z,Ed╬r = %.2lf kN,  V╬/I╬r╬\\0,y,Ed╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, N * 0.001, v.Vz * 0.001, v.Vy * 0.001);
    else if (normal)
      Write_OLI_Text(file,
                     "%sBemessungsgrößen im Schnitt I-I im Spalt:  N╬/I╬r╬\\0,Ed╬r = %.2lf kN,  "
                     "V╬/I╬r╬\\0,Ed╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, N * 0.001, V * 0.001);
  }
  // EN 1993-1-8 7.1.1(4): the chord's resistances of a joint with a member
  // above 355 N/mm².
  Reduce_Chord_Section_Resistances(normal ? file : nullptr, g, fy0, &Npl, &v.Vpl_z, across ? &v.Vpl_y : nullptr);
  const double k = joint->useCidect ? 0.5 : 1.0;
  const char* k_text = joint->useCidect ? "0.5╬/.╬r"_cp : "";
  double U = across ? Calc_Gap_Section_Parts_Utilisation(N, Npl, &v, k)
                    : Calc_Gap_Section_Utilisation(N, V, Npl, v.Vpl_z, k);
  if (!std::isfinite(U)) U = RESULT_NOT_DETERMINABLE;

  if (file) {
    if (across)
      Print_Gap_Section_Parts_Formula(file, "Ausnutzung: ", k_text);
    else
      Print_Gap_Section_Formula(file, "Ausnutzung: ", k_text);
    if (Is_Result_Not_Determinable(U))
      Write_OLI_Text(file, "  Traglast nicht ermittelbar  %s\n", Get_Not_OK_Marker());
    else if (across)
      Print_Gap_Section_Parts_Numbers(file, N, Npl, &v, k, k_text, U);
    else
      Print_Gap_Section_Numbers(file, N, Npl, V, v.Vpl_z, k, k_text, U);
  }
  Raise_Joint_Utilisation(&row->value[RESULT_U_JOINT], U);
  Raise_Joint_Utilisation(&row->value[RESULT_U_TOTAL], row->value[RESULT_U_JOINT]);
  return U;
}
