// The levers of the braces' forces about the foot of the node, and the
// line of the distance between parallel braces.
#include "stahl_ec3/hohlprofil/node_levers.h"

#include <cassert>
#include <cmath>

#include "jovlib/formula_numbers.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_check.h"

NodeLevers Get_Node_Levers(const JointGeometryRecord* g, bool moment_on) {
  assert(g);
  NodeLevers l = {false, 0.0, 0.0};
  if (!moment_on || (g->jointType != JOINT_KN && g->jointType != JOINT_KT)) return l;
  // Braces that meet (most joints); an e that is no number stays one, so
  // that the moment and the checks that take it are not determinable.
  if (!(std::fabs(g->eccentricity) <= 0.001)) {
    l.lever = g->eccentricity;
    return l;
  }
  if (Are_Braces_Parallel(g)) {  // the record keeps e = 0 of them
    // Only a K or N joint's braces with a gap between them: the others
    // are refused (a KT joint's brace 3 has no node, overlapping ones lie
    // in each other).
    if (g->jointType != JOINT_KN || g->avoidEccentricity || Is_Overlap_Gap(g->gap)) return l;
    const double s = Get_Parallel_Braces_Distance(g);
    if (!(s > 0.0) || !std::isfinite(s)) return l;  // no distance: a brace on the chord
    l.parallel = true;
    l.s = s;
    l.lever = s;
  }
  return l;
}

double Get_Lever_Unit(const NodeLevers* l, double angle) {
  assert(l);
  return l->parallel ? Sin_Degrees(angle) : Cos_Degrees(angle);
}

// h_i/(2·sin θ_i) of brace k: where its axis crosses the face, from its toe.
static double Half_Footprint(const JointGeometryRecord* g, int k) {
  const double h = Get_Member_Height(&g->braces[k].profile, g->plateOrientation, g->braces[k].turned);
  return h / (2.0 * Sin_Degrees(g->braces[k].angle));
}

double Get_Parallel_Braces_Distance(const JointGeometryRecord* g) {
  assert(g);
  const double s1 = Sin_Degrees(g->braces[0].angle), s2 = Sin_Degrees(g->braces[1].angle);
  if (!(s1 > 1e-9) || !(s2 > 1e-9)) return NAN;
  return Half_Footprint(g, 0) + g->gap + Half_Footprint(g, 1);
}

void Print_Parallel_Braces_Distance(OLIFile* file, const JointGeometryRecord* g) {
  if (!file) return;
  assert(g);
  const char* h = g->braceKind == MEMBER_CHS ? "d" : "h";
  FormulaNumber x[3] = {{Half_Footprint(g, 0), 2, {}}, {g->gap, 2, {}}, {Half_Footprint(g, 1), 2, {}}};
  FormulaNumber s = {Get_Parallel_Braces_Distance(g), 2, {}};
  Format_Formula_Numbers(x, 3, &s, Sum_Of_Three, nullptr);
  Write_OLI_Text(file, "%s%s-Knoten: Abstand der Strebenachsen auf der Gurtachse s = "_cp, OLI_Indent_Prefix,
                 Get_Joint_Type_Print_Name(g->jointType));
  // Braces at 90° stand on the face with their half depths.
  for (int k = 0; k < 2; ++k) {
    if (k) Write_OLI_Text(file, "+g+");
    if (g->braces[k].angle == 90.0)
      Write_OLI_Text(file, "%s╬\\%d╬r/2"_cp, h, k + 1);
    else
      Write_OLI_Text(file, "%s╬\\%d╬r/(2%ssin(" OLI_THETA "╬\\%d╬r))"_cp, h, k + 1, OLI_Mult_Dot, k + 1);
  }
  Write_OLI_Text(file, x[1].text[0] == '-' ? " = %s+(%s)+%s = %s mm\n" : " = %s+%s+%s = %s mm\n", x[0].text, x[1].text,
                 x[2].text, s.text);
}
