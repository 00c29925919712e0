// The width ratio β of a joint and its line in the proof.
#include "stahl_ec3/hohlprofil/joint_beta.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"

static bool Is_Positive(double x) { return std::isfinite(x) && x > 0.0; }

// The bounds of β at which the formulas change (0.85 and 1 of rectangular
// chords) or the range of validity ends (0.2 and 1).
static const double Width_Ratio_Bounds[] = {0.2, 0.85, 1.0};

double Snap_Width_Ratio(double beta) {
  for (double bound : Width_Ratio_Bounds)
    if (Compare_To_Limit(beta, bound) == LIMIT_ON) return bound;
  return beta;
}

const char* Format_Width_Ratio(char text[LIMIT_TEXT_SIZE], double beta) {
  assert(text);
  LimitNumber value{beta, 3, ""}, nearest{Width_Ratio_Bounds[0], -1, ""};
  for (double bound : Width_Ratio_Bounds)
    if (std::fabs(beta - bound) < std::fabs(beta - nearest.value)) nearest.value = bound;
  Format_Limit_Numbers(&value, &nearest, 1);
  std::memcpy(text, value.text, sizeof value.text);
  return text;
}

// Two or three tubes or rectangular braces share one β.
static bool Has_Mean_Of_Braces(const JointGeometryRecord* g) {
  const int count = g->braceCount;
  return (g->braceKind == MEMBER_CHS || g->braceKind == MEMBER_RHS) && (count == 2 || count == 3);
}

// The braces of K, N and KT joints act on the chord face together: their
// depths in the plane count as much as their widths across it.
static bool Counts_Brace_Depths(const JointGeometryRecord* g) {
  return g->jointType == JOINT_KN || g->jointType == JOINT_KT;
}

static double Brace_Width(const JointGeometryRecord* g, int k) {
  const MemberRecord* m = &g->braces[k];
  return Get_Member_Width(&m->profile, g->plateOrientation, m->turned);
}

static double Brace_Depth(const JointGeometryRecord* g, int k) {
  const MemberRecord* m = &g->braces[k];
  return Get_Member_Height(&m->profile, g->plateOrientation, m->turned);
}

double Calc_Brace_Width_Ratio(const JointGeometryRecord* g, int k, double c0) {
  assert(g && k >= 0 && k < JOINT_BRACES);
  if (!Is_Positive(c0)) return NAN;
  return Snap_Width_Ratio(Brace_Width(g, k) / c0);
}

double Calc_Width_Ratio(const JointGeometryRecord* g, double c0) {
  assert(g);
  if (!Has_Mean_Of_Braces(g)) return g->braceCount == 1 && g->braceKind >= 0 ? Calc_Brace_Width_Ratio(g, 0, c0) : 0.0;
  if (!Is_Positive(c0)) return NAN;
  const int count = g->braceCount;
  const bool depths = Counts_Brace_Depths(g);
  double sum = 0.0;
  for (int k = 0; k < count; ++k) sum += Brace_Width(g, k) + (depths ? Brace_Depth(g, k) : Brace_Width(g, k));
  return Snap_Width_Ratio(sum / (2.0 * count * c0));
}

const char* Get_Chord_Width_Symbol(const JointGeometryRecord* g) {
  assert(g);
  switch (g->chordKind) {
    case MEMBER_CHS: return "d";
    case MEMBER_RHS:
    case MEMBER_IH:       // an I-section's flange carries the braces
    case MEMBER_CHANNEL:  // a channel's web, its depth h0 lies in the plane
      return "b";
    default: return "h";
  }
}

// "(b╬\\1╬r+b╬\\2╬r)" and its siblings: the sum of the symbols of the braces.
static void Print_Brace_Sum(OLIFile* file, const char* symbol, int count, bool open) {
  for (int k = 1; k <= count; ++k)
    Write_OLI_Text(file, "%s%s╬\\%d╬r"_cp, k == 1 && open ? "(" : "+", symbol, k);
}

void Start_Beta_Uses(BetaUses* uses, double beta) {
  assert(uses);
  *uses = {beta, FORMULA_ANY_DECIMALS, nullptr, {}, 0};
}

void Note_Beta_Use(BetaUses* uses, FormulaOfPrinted formula, const double* param, int count, int decimals) {
  enum { MOST_PARAMS = sizeof uses->lastParam / sizeof uses->lastParam[0] };
  assert(uses && formula && param && count >= 0 && count <= MOST_PARAMS);
  double constants[MOST_PARAMS] = {};
  for (int i = 0; i < count; ++i) constants[i] = param[i];
  if (formula == uses->lastFormula && decimals == uses->lastDecimals &&
      std::memcmp(constants, uses->lastParam, sizeof constants) == 0)
    return;
  uses->lastFormula = formula;
  std::memcpy(uses->lastParam, constants, sizeof constants);
  uses->lastDecimals = decimals;
  const FormulaUse use = {formula, constants, decimals};
  // Only the lengths that every line before still takes are tried.
  uses->recomputing = Use_Recomputing_Decimals(uses->beta, &use, uses->recomputing);
}

// β as its line prints it: with the digits of Format_Width_Ratio, or more
// where a line after it would not recompute from it.
static const char* Format_Used_Width_Ratio(char text[LIMIT_TEXT_SIZE], double beta, const BetaUses* uses) {
  Format_Width_Ratio(text, beta);
  if (!uses) return text;
  assert(uses->beta == beta);  // the lines noted take this β
  FormulaNumber number{beta, Count_Printed_Decimals(text), {}};
  Format_Recomputing_Number(&number, uses->recomputing);
  if (number.decimals > Count_Printed_Decimals(text)) {
    static_assert(sizeof number.text <= LIMIT_TEXT_SIZE, "the width ratio's text holds the number's");
    std::memcpy(text, number.text, sizeof number.text);
  }
  return text;
}

double Calc_Joint_Beta(const JointGeometryRecord* g, OLIFile* file, const BetaUses* uses) {
  assert(g);
  const char* chord_symbol = Get_Chord_Width_Symbol(g);
  const double c0 = Get_Member_Width(&g->chord, 0, g->chordTurned);
  const int count = g->braceCount;
  const bool mean = Has_Mean_Of_Braces(g);
  if (!mean && !(count == 1 && g->braceKind >= 0)) return 0.0;
  if (!Is_Positive(c0)) {
    if (file)
      Write_OLI_Text(file, "%s%sBeiwert " OLI_BETA " nicht ermittelbar%s  %s\n"_cp,
                     OLI_Indent_Prefix, Get_OLI_Red_On(), Get_OLI_Colour_Off(),
                     Get_Failed_Marker());
    return RESULT_NOT_DETERMINABLE;
  }
  const double beta = Calc_Width_Ratio(g, c0);
  if (file) {
    Write_OLI_Text(file, "%sBeiwert " OLI_BETA " = "_cp, OLI_Indent_Prefix);
    if (mean) {
      const bool tubes = g->braceKind == MEMBER_CHS;
      const bool depths = Counts_Brace_Depths(g) && !tubes;
      Print_Brace_Sum(file, tubes ? "d" : "b", count, true);
      if (depths) Print_Brace_Sum(file, "h", count, false);
      Write_OLI_Text(file, ")/(%d%s%s╬\\0╬r)"_cp, depths ? 2 * count : count, OLI_Mult_Dot,
                     chord_symbol);
    } else {
      const int kind = g->braceKind;
      if (kind == MEMBER_IH) {
        Write_OLI_Text(file, "b╬\\f╬r"_cp);
      } else {
        // A plate across the chord stands with its width b1 across the
        // plane, one along it with its thickness t1.
        const char* s = kind == MEMBER_CHS     ? "d"
                        : kind == MEMBER_RHS   ? "b"
                        : kind == MEMBER_PLATE ? (g->plateOrientation ? "b" : "t")
                                               : "h";
        Write_OLI_Text(file, "%s╬\\%d╬r"_cp, s, Get_Printed_Brace_Number(g, 0));
      }
      Write_OLI_Text(file, "/%s╬\\0╬r"_cp, chord_symbol);
    }
    char shown[LIMIT_TEXT_SIZE];
    Write_OLI_Text(file, " = %s\n", Format_Used_Width_Ratio(shown, beta, uses));
  }
  return std::isfinite(beta) ? beta : RESULT_NOT_DETERMINABLE;
}
