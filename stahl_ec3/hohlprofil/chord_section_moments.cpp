// The moment of each section of the chord's node: the end it is taken
// from with its share of the eccentricity moment and the terms of the
// braces it passes, their sum, which the node takes, and the line that
// prints it, whose numbers recompute to the moment as printed
// (chord_node.h).
#include "stahl_ec3/hohlprofil/chord_node.h"

#include <cassert>
#include <cstdio>

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_node_intern.h"

double Sum_Gap_Moment_Terms(const GapMomentTerms* t) {
  double M = t->endM;
  for (int k = 0; k < t->count; ++k) M += t->sign[k] * t->factor * (t->lever * t->N[k] * t->unit[k]);
  return M;
}

GapMomentTerms Get_Gap_Moment_Terms(const ChordNodeRecord* node, int s, bool across) {
  assert(node && s >= 0 && s < node->count);
  const int k = s - CHORD_INNER;
  GapMomentTerms t{};
  t.end = s < CHORD_INNER ? s : Get_Gap_Section_End(node, s);
  const bool from_left = t.end == CHORD_LEFT_END;
  t.across = across;
  const ChordSectionForces& end = node->section[t.end];
  t.endM = across ? end.Mz : end.M;
  t.own = across ? 0.0 : node->ownM[t.end];
  t.F = node->F, t.lever = across ? node->acrossLever : node->lever, t.phi = node->phi;
  t.parallel = node->parallel != 0;
  t.factor = across ? node->acrossFactor : node->inFactor;
  t.twoPlanes = node->planes == 2 && node->phi > 0.0;
  // An end passes no brace; without a lever the sections keep the ends'
  // moments.
  if (s < CHORD_INNER || t.lever == 0.0 || t.factor == 0.0) return t;
  const GapForce& f = node->gapForce;
  auto pass = [&](int brace, double sign) {
    // Of parallel braces the one the node's foot stands on has no lever.
    if (t.parallel && node->unit[brace] == 0.0) return;
    t.brace[t.count] = brace + 1, t.sign[t.count] = sign;
    t.N[t.count] = f.brace[brace], t.angle[t.count] = f.angle[brace];
    t.unit[t.count] = node->unit[brace];
    ++t.count;
  };
  pass(from_left ? 0 : 1, 1.0);
  if (node->fourInner && (k == 1 || k == 2)) pass(2, from_left ? 1.0 : -1.0);
  return t;
}

// The moment of printed numbers {M_own, H, e, [φ,] N_i, θ_i, ...} (kNm,
// kN, m, degrees) of the terms t, of parallel braces {M_own, M_e, s, [φ,]
// N_i, θ_i, ...} (kNm, kNm, m, degrees), the jump M_e = F·s and the lever
// s: the one formula of the moment's line.
static double Printed_Gap_Moment(const double* x, const void* data) {
  const GapMomentTerms* t = static_cast<const GapMomentTerms*>(data);
  const bool spatial = t->phi > 0.0;
  const double phi = spatial ? x[3] : 0.0;
  // A box chord's second plane bends it across with its own e, whole.
  const double half = !spatial ? 1.0 : t->across ? Sin_Degrees(phi / 2.0) : Cos_Degrees(phi / 2.0);
  const double factor = !spatial ? 1.0 : t->twoPlanes ? 2.0 * half : half;
  const double sign = t->end == CHORD_LEFT_END ? 1.0 : -1.0;
  const double jump = t->parallel ? x[1] : x[1] * x[2], lever = x[2];
  double M = x[0] + sign * jump * half / 2.0;
  const double* term = x + (spatial ? 4 : 3);
  for (int k = 0; k < t->count; ++k) {
    const double unit = t->parallel ? Sin_Degrees(term[2 * k + 1]) : Cos_Degrees(term[2 * k + 1]);
    M += t->sign[k] * factor * lever * term[2 * k] * unit;
  }
  return M;
}

void Write_Section_Moment(OLIFile* file, const ChordNodeRecord* node, int s, bool across, FormulaNumber* result) {
  assert(file && result);
  const GapMomentTerms t = Get_Gap_Moment_Terms(node, s, across);
  const char* dot = OLI_Mult_Dot;
  const bool spatial = t.phi > 0.0, share = t.F != 0.0 && t.lever != 0.0;
  const char* trig = across ? "sin" : "cos";
  // The lever of the braces' terms, "e" or "s", and the trigonometric
  // function of their angles.
  const char* lever = t.parallel ? "s" : "e";
  const char* unit = t.parallel ? "sin" : "cos";
  // The factor of the braces' terms and of the share: "2·cos(φ/2)·",
  // "cos(φ/2)·" or none; in numbers with φ as printed.
  char factor[64] = "", half[32] = "";
  if (spatial) {
    std::snprintf(half, sizeof half, "%s(" OLI_PHI "/2)"_cp, trig);
    std::snprintf(factor, sizeof factor, "%s%s%s", t.twoPlanes ? "2" : "", t.twoPlanes ? dot : "", half);
  }
  const char end = t.end == CHORD_LEFT_END ? 'l' : 'r';
  if (!across) Write_OLI_Text(file, "M╬\\0%c,Ed╬r"_cp, end);
  if (share) {
    const char* sign = t.end == CHORD_LEFT_END ? (across ? "" : "+") : "-";
    if (t.parallel)
      Write_OLI_Text(file, "%sM╬\\e╬r%s%s/2"_cp, sign, spatial ? dot : "", half);
    else
      Write_OLI_Text(file, "%sH%se%s%s/2", sign, dot, spatial ? dot : "", half);
  }
  for (int k = 0; k < t.count; ++k)
    Write_OLI_Text(file, "%c%s%s%s%sN╬\\%d,Ed╬r%s%s(" OLI_THETA "╬\\%d╬r)"_cp, t.sign[k] > 0.0 ? '+' : '-', factor,
                   *factor ? dot : "", lever, dot, t.brace[k], dot, unit, t.brace[k]);
  // The numbers: the end's own moment, H and e (of parallel braces the
  // jump and s), φ, then each term's force and angle.
  FormulaNumber x[4 + 2 * 2];
  int n = 0;
  x[n++] = {t.own * 1e-6, 2, {}};
  if (t.parallel)
    x[n++] = {t.F * t.lever * 1e-6, 2, {}}, x[n++] = {t.lever * 0.001, 4, {}};
  else
    x[n++] = {t.F * 0.001, 2, {}}, x[n++] = {t.lever * 0.001, 4, {}};
  if (spatial) x[n++] = {t.phi, 2, {}};
  for (int k = 0; k < t.count; ++k) {
    x[n++] = {t.N[k] * 0.001, 2, {}};
    x[n++] = {t.angle[k], 2, {}};
  }
  Format_Formula_Numbers(x, n, result, Printed_Gap_Moment, &t);
  Write_OLI_Text(file, " = ");
  bool first = true;
  if (!across) Write_OLI_Text(file, "%s", x[0].text), first = false;
  const char* neg = "(%s)";  // a negative number after a sign or a dot stands in brackets
  if (share) {
    Write_OLI_Text(file, t.end == CHORD_LEFT_END ? (first ? "" : "+") : "-");
    Write_OLI_Text(file, x[1].text[0] == '-' && !(first && t.end == CHORD_LEFT_END) ? neg : "%s", x[1].text);
    if (!t.parallel) Write_OLI_Text(file, x[2].text[0] == '-' ? "%s(%s)" : "%s%s", dot, x[2].text);
    if (spatial) Write_OLI_Text(file, "%s%s(%s°/2)"_cp, dot, trig, x[3].text);
    Write_OLI_Text(file, "/2");
    first = false;
  }
  const FormulaNumber* term = x + (spatial ? 4 : 3);
  for (int k = 0; k < t.count; ++k) {
    Write_OLI_Text(file, "%c", t.sign[k] > 0.0 ? '+' : '-');
    if (spatial) Write_OLI_Text(file, "%s%s%s(%s°/2)%s"_cp, t.twoPlanes ? "2" : "", t.twoPlanes ? dot : "", trig,
                                x[3].text, dot);
    Write_OLI_Text(file, x[2].text[0] == '-' ? neg : "%s", x[2].text);
    Write_OLI_Text(file, term[2 * k].text[0] == '-' ? "%s(%s)" : "%s%s", dot, term[2 * k].text);
    Write_OLI_Text(file, "%s%s(%s°)"_cp, dot, unit, term[2 * k + 1].text);
  }
  if (first) Write_OLI_Text(file, "0");
  Write_OLI_Text(file, " = %s", result->text);
}

void Print_Gap_Moment(OLIFile* file, const ChordNodeRecord* node, int s, bool across) {
  if (!file) return;
  const ChordSectionForces& f = node->section[s];
  FormulaNumber result = {(across ? f.Mz : f.M) * 1e-6, 2, {}};
  Write_OLI_Text(file, "%sM%s = ", OLI_Indent_Prefix, across ? "╬\\z╬r"_cp : "");
  Write_Section_Moment(file, node, s, across, &result);
  // Across a box chord it is the second plane's moment, with that plane's e.
  Write_OLI_Text(file, " kNm  (%s%s)\n", Get_Chord_Node_Section_Name(node, s),
                 across && !(node->phi > 0.0) ? ", Ebene 2" : "");
}
