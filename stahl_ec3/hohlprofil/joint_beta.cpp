// The width ratio β of a joint and its line in the proof.
#include "stahl_ec3/hohlprofil/joint_beta.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstdio>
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

// The braces the mean is taken of: the joint's, of a spatial KT joint
// braces 1 and 2 alone, the K joint of their plane (brace 3 stands in a
// plane of its own, a T joint with its own β).
static int Mean_Brace_Count(const JointGeometryRecord* g) {
  return g->jointType == JOINT_KT && g->spatial && g->braceCount == 3 ? 2 : g->braceCount;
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
  const int count = Mean_Brace_Count(g);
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

// A number printed with decimals, as the reader takes it.
static double Printed_With(double value, int decimals) {
  const FormulaNumber number = {value, decimals, {}};
  return Get_Printed_Value(&number);
}

static int Beta_Decimals(double beta) {
  char text[LIMIT_TEXT_SIZE];
  return Count_Printed_Decimals(Format_Width_Ratio(text, beta));
}

void Start_Beta_Uses(BetaUses* uses, double beta, double eta) {
  assert(uses);
  *uses = {beta, FORMULA_ANY_DECIMALS, Beta_Decimals(beta), eta, {}, nullptr, {}, 0, 0};
  for (unsigned& counts : uses->etaRecomputing) counts = FORMULA_ANY_DECIMALS;
}

enum { RATIO_BETA = 1, RATIO_ETA = 2 };

enum { MOST_PARAMS = sizeof BetaUses::lastParam / sizeof BetaUses::lastParam[0] };

// The line's constants param (count of them) into constants; false when it
// is the line noted last, which narrows nothing, else it is noted as such.
static bool Is_New_Use(BetaUses* uses, FormulaOfPrinted formula, const double* param, int count, int decimals,
                       int ratios, double constants[MOST_PARAMS]) {
  assert(uses && formula && param && count >= 0 && count <= MOST_PARAMS);
  for (int i = 0; i < MOST_PARAMS; ++i) constants[i] = i < count ? param[i] : 0.0;
  if (formula == uses->lastFormula && decimals == uses->lastDecimals && ratios == uses->lastRatios &&
      std::memcmp(constants, uses->lastParam, sizeof uses->lastParam) == 0)
    return false;
  uses->lastFormula = formula;
  std::memcpy(uses->lastParam, constants, sizeof uses->lastParam);
  uses->lastDecimals = decimals;
  uses->lastRatios = ratios;
  return true;
}

// A line of both ratios seen as a line of one of them, the other at a
// fixed value.
struct OneRatio {
  FormulaOfPrinted formula;
  const double* param;
  double other;
};
static double With_Eta(const double* printed, const void* data) {
  const OneRatio* r = static_cast<const OneRatio*>(data);
  const double x[2] = {printed[0], r->other};
  return r->formula(x, r->param);
}
static double With_Beta(const double* printed, const void* data) {
  const OneRatio* r = static_cast<const OneRatio*>(data);
  const double x[2] = {r->other, printed[0]};
  return r->formula(x, r->param);
}

// Narrows η's counts by a use of η (its formula takes η as printed[0]),
// for every count of β alike or, with beta_of, for each count β may still
// print with, β printed with it.
static void Narrow_Eta(BetaUses* uses, FormulaUse* use, OneRatio* beta_of) {
  if (Printed_With(uses->eta, 3) == uses->eta) return;  // η prints as it is
  const int first = uses->betaDecimals;
  const int last = std::min(first + 15, int{FORMULA_MOST_DECIMALS});
  if (!beta_of || Printed_With(uses->beta, first) == uses->beta) {
    const unsigned counts = Use_Recomputing_Decimals(uses->eta, use, FORMULA_ANY_DECIMALS);
    for (unsigned& each : uses->etaRecomputing) each &= counts;
    return;
  }
  for (int d = first; d <= last; ++d) {
    if (!(uses->recomputing >> d & 1u)) continue;  // β never prints with d decimals
    beta_of->other = Printed_With(uses->beta, d);
    uses->etaRecomputing[d] = Use_Recomputing_Decimals(uses->eta, use, uses->etaRecomputing[d]);
  }
}

void Note_Beta_Use(BetaUses* uses, FormulaOfPrinted formula, const double* param, int count, int decimals) {
  double constants[MOST_PARAMS];
  if (!Is_New_Use(uses, formula, param, count, decimals, RATIO_BETA, constants)) return;
  const FormulaUse use = {formula, constants, decimals};
  // Only the lengths that every line before still takes are tried.
  uses->recomputing = Use_Recomputing_Decimals(uses->beta, &use, uses->recomputing);
}

void Note_Eta_Use(BetaUses* uses, FormulaOfPrinted formula, const double* param, int count, int decimals) {
  double constants[MOST_PARAMS];
  if (!Is_New_Use(uses, formula, param, count, decimals, RATIO_ETA, constants)) return;
  FormulaUse use = {formula, constants, decimals};
  Narrow_Eta(uses, &use, nullptr);
}

void Note_Ratios_Use(BetaUses* uses, FormulaOfPrinted formula, const double* param, int count, int decimals) {
  double constants[MOST_PARAMS];
  if (!Is_New_Use(uses, formula, param, count, decimals, RATIO_BETA | RATIO_ETA, constants)) return;
  // β takes the line with η exact, η with β as it prints.
  OneRatio ratio = {formula, constants, uses->eta};
  FormulaUse use = {With_Eta, &ratio, decimals};
  uses->recomputing = Use_Recomputing_Decimals(uses->beta, &use, uses->recomputing);
  ratio.other = uses->beta;
  use.formula = With_Beta;
  Narrow_Eta(uses, &use, &ratio);
}

// β's decimals as its line prints it: those of Format_Width_Ratio, or the
// fewest more with which the lines noted recompute.
static int Used_Beta_Decimals(double beta, const BetaUses* uses) {
  const int own = Beta_Decimals(beta);
  if (!uses) return own;
  assert(uses->beta == beta);  // the lines noted take this β
  const FormulaNumber number{beta, own, {}};
  return std::max(own, Get_Recomputing_Decimals(&number, uses->recomputing));
}

// β as its line prints it: with the digits of Format_Width_Ratio, or more
// where a line after it would not recompute from it.
static const char* Format_Used_Width_Ratio(char text[LIMIT_TEXT_SIZE], double beta, const BetaUses* uses) {
  Format_Width_Ratio(text, beta);
  const int decimals = Used_Beta_Decimals(beta, uses);
  if (decimals > Count_Printed_Decimals(text)) {
    FormulaNumber number{beta, decimals, {}};
    Format_Formula_Number(&number);
    static_assert(sizeof number.text <= LIMIT_TEXT_SIZE, "the width ratio's text holds the number's");
    std::memcpy(text, number.text, sizeof number.text);
  }
  return text;
}

void Format_Used_Ratios(const BetaUses* uses, FormulaNumber* beta, FormulaNumber* eta) {
  char text[LIMIT_TEXT_SIZE];
  Format_Used_Width_Ratio(text, uses->beta, uses);
  *beta = {uses->beta, Count_Printed_Decimals(text), {}};
  static_assert(sizeof beta->text <= LIMIT_TEXT_SIZE, "the number's text holds the width ratio's");
  std::snprintf(beta->text, sizeof beta->text, "%s", text);
  *eta = {uses->eta, 3, {}};
  Format_Recomputing_Number(eta, uses->etaRecomputing[Used_Beta_Decimals(uses->beta, uses)]);
}

void Print_Joint_Eta(OLIFile* file, const char* formula, double eta, const BetaUses* uses, double* shown) {
  FormulaNumber number = {eta, 3, {}};
  if (uses && uses->eta == eta)
    Format_Recomputing_Number(&number, uses->etaRecomputing[Used_Beta_Decimals(uses->beta, uses)]);
  else
    Format_Formula_Number(&number);
  *shown = Get_Printed_Value(&number);
  Write_OLI_Text(file, "%sBeiwert " OLI_ETA " = %s = %s\n"_cp, OLI_Indent_Prefix, formula, number.text);
}

double Get_Shown_Beta(const JointRecord* joint, double beta) {
  const ShownRatios* r = joint->shownRatios;
  return r && beta == r->beta ? r->shownBeta : beta;
}

double Get_Shown_Eta(const JointRecord* joint, double eta) {
  const ShownRatios* r = joint->shownRatios;
  return r && eta == r->eta && r->eta != 0.0 ? r->shownEta : eta;
}

// β and η of the proof's lines before the combinations into beta and eta;
// false where there are none.
static bool Get_Proof_Ratios(const JointRecord* joint, double* beta, double* eta) {
  if (const ShownRatios* r = joint->shownRatios) {
    *beta = r->beta, *eta = r->eta;
    return true;
  }
  if (const BetaUses* u = joint->betaUses) {
    *beta = u->beta, *eta = u->eta;
    return true;
  }
  return false;
}

bool Differs_From_Proof_Beta(const JointRecord* joint, double beta) {
  double proof_beta, proof_eta;
  return !Get_Proof_Ratios(joint, &proof_beta, &proof_eta) || beta != proof_beta;
}

bool Differs_From_Proof_Ratios(const JointRecord* joint, double beta, double eta) {
  double proof_beta, proof_eta;
  return !Get_Proof_Ratios(joint, &proof_beta, &proof_eta) || beta != proof_beta || eta != proof_eta;
}

double Calc_Joint_Beta(const JointGeometryRecord* g, OLIFile* file, const BetaUses* uses, double* shown) {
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
      const int braces = Mean_Brace_Count(g);
      Print_Brace_Sum(file, tubes ? "d" : "b", braces, true);
      if (depths) Print_Brace_Sum(file, "h", braces, false);
      Write_OLI_Text(file, ")/(%d%s%s╬\\0╬r)"_cp, depths ? 2 * braces : braces, OLI_Mult_Dot,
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
    char text[LIMIT_TEXT_SIZE];
    Write_OLI_Text(file, " = %s\n", Format_Used_Width_Ratio(text, beta, uses));
    if (shown) *shown = std::strtod(text, nullptr);
  }
  return std::isfinite(beta) ? beta : RESULT_NOT_DETERMINABLE;
}
