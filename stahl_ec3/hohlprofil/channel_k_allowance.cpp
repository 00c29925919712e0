// K joints on channel chords whose braces balance within the CIDECT
// guides' 20 %, and those whose braces stand too close to parallel: the
// rules and their lines.
#include "stahl_ec3/hohlprofil/channel_k_allowance.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_load_case_intern.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"

// The larger component over the smaller one that still counts as balanced.
static const double ALLOWED_RATIO = 1.2;

// n_i = |N_i|·sin θ_i of brace position k.
static double Component(const KJointShares* s, int k) { return std::fabs(s->N[k]) * s->sine[k]; }

KJointAllowance Get_K_Joint_Allowance(const JointGeometryRecord* g, const KJointShares* s) {
  assert(g && s);
  if (g->chordKind != MEMBER_CHANNEL || !s->split) return K_ALLOWANCE_NONE;
  assert(s->unbalanced == 0 || s->unbalanced == 1);
  const int large = s->unbalanced;
  // A side that is no number is not within the allowance.
  const LimitSide side = Compare_To_Limit(Component(s, large), ALLOWED_RATIO * Component(s, 1 - large));
  return side == LIMIT_BELOW || side == LIMIT_ON ? K_ALLOWANCE_WITHIN : K_ALLOWANCE_BEYOND;
}

void Print_K_Joint_Allowance(OLIFile* file, const KJointShares* s, KJointAllowance allowance) {
  assert(file && s && allowance != K_ALLOWANCE_NONE);
  const int large = s->unbalanced, small = 1 - large;
  // Both sides with the digits that show the side they lie on, each
  // recomputing from the numbers printed before it.
  const double nl = Component(s, large), limit = ALLOWED_RATIO * Component(s, small);
  LimitNumber value{nl * 0.001, 2, ""}, bound{limit * 0.001, 2, ""};
  Format_Limit_Numbers(&value, &bound, 1);
  FormulaNumber left = {value.value, Count_Printed_Decimals(value.text), {}};
  FormulaNumber right = {bound.value, Count_Printed_Decimals(bound.text), {}};
  char a[128], b[128];
  Format_Share_Component(a, sizeof a, s, large, 1.0, &left);
  Format_Share_Component(b, sizeof b, s, small, ALLOWED_RATIO, &right);
  const bool within = allowance == K_ALLOWANCE_WITHIN;
  // Longer than a marked text may be: coloured here.
  Write_OLI_Text(file, "%s%sK-Knoten, Gurt aus U-Profil: %s = %s kN %s %s = %s kN%s\n", OLI_Indent_Prefix,
                 Get_OLI_Purple_On(), a, left.text, Get_Relation_Sign(Compare_To_Limit(nl, limit), true), b,
                 right.text, Get_OLI_Colour_Off());
  Print_Purple_Line(file, within ? "  " OLI_ARROW "  Komponenten senkrecht zum Gurt innerhalb 20 % ausgeglichen "
                                   "(CIDECT): Berechnung als K-Knoten mit den ganzen Kräften"_cp
                                 : "  " OLI_ARROW "  Komponenten senkrecht zum Gurt nicht innerhalb 20 % "
                                   "ausgeglichen (CIDECT)"_cp);
}

bool Are_Channel_Braces_Close(const JointGeometryRecord* g) {
  assert(g);
  if (g->chordKind != MEMBER_CHANNEL || g->jointType != JOINT_KN) return false;
  return Are_Braces_Parallel(g) || Are_Braces_Close(g);
}

void Print_Channel_Close_Braces(OLIFile* file, const JointGeometryRecord* g) {
  assert(file && g);
  char text[160];
  if (Are_Braces_Parallel(g))
    Format_Parallel_Braces(g, text, sizeof text);
  else
    Format_Close_Braces(g, text, sizeof text);
  char line[200];
  std::snprintf(line, sizeof line, "K-Knoten, Gurt aus U-Profil: %s", text);
  Print_Purple_Line(file, line);
  Print_Purple_Line(file, "  " OLI_ARROW "  Berechnung als T-Knoten, auf einem Gurt aus U-Profil nicht geregelt"_cp);
  Write_OLI_Text(file,
                 "%sAbhilfe: Streben, deren Achsen mindestens 10° einschließen, oder ein Gurt aus Hohl- oder "
                 "I-Profil\n"_cp,
                 OLI_Indent_Prefix);
}
