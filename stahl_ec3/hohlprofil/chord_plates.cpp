// Which reinforcing plates of a rectangular chord the joint counts: where
// the braces stand, the minima of EN 1993-1-8 Tables 7.17 and 7.18, and
// the plates of the gap section by the tables the joint's braces are
// verified with.
#include "stahl_ec3/hohlprofil/chord_plates.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olifmt.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_dispatch.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/k_joint_shares.h"

int Get_Plate_Table(const JointGeometryRecord* g) {
  assert(g);
  return g->jointType == JOINT_KN ? PLATE_TABLE_718 : PLATE_TABLE_717;
}

bool Meets_Plate_Minimum(double value, double minimum) {
  const LimitSide side = Compare_To_Limit(value, minimum);
  return side == LIMIT_ON || side == LIMIT_ABOVE;
}

struct BraceDims {
  double h, b, t, s;  // depth in the plane, width across it, wall, sin θ
};

static BraceDims Dims(const JointGeometryRecord* g, int k) {
  const MemberRecord* m = &g->braces[k];
  return {Get_Member_Height(&m->profile, g->plateOrientation, m->turned),
          Get_Member_Width(&m->profile, g->plateOrientation, m->turned),
          Get_Member_Thickness(&m->profile, g->plateOrientation), Sin_Degrees(m->angle)};
}

// Two braces side by side on the face, a K or N joint or its braces
// verified as T joints, together or one alone (a share no brace balances,
// the other beside it): the plates lie under both and the gap, centred
// under them.
static bool Has_Brace_Pair(const JointGeometryRecord* g) {
  if (g->jointType != JOINT_KN && g->jointType != JOINT_TY) return false;
  return Get_Braces_In_Use(g) >= 2 || (g->pairedBrace > 0 && Get_Braces_In_Use(g) >= 1);
}

// The printed number of the brace in position k; of the other brace of a
// pair beside a brace computed alone its own.
static int Brace_Number(const JointGeometryRecord* g, int k) {
  return k == 1 && g->pairedBrace > 0 ? g->pairedBrace : Get_Printed_Brace_Number(g, k);
}

/* ---- where the braces stand ---- */

// The gap between the braces standing on the chord plate: the joint's, or
// where the eccentricity is avoided the one the data check derives on the
// plate's face.  Braces whose axes do not meet keep the gap as entered,
// as the data check keeps it: no gap follows from e = 0.
static double Centred_Gap_On_Plate(const JointGeometryRecord* g) {
  if (!g->avoidEccentricity) return NAN;
  const double r = 0.5 * Get_Member_Height(&g->chord, 0, g->chordTurned) + g->chordPlateData.t;
  return Get_Centred_Brace_Gap(g, r, nullptr);
}

static double Gap_On_Plate(const JointGeometryRecord* g) {
  const double gap = Centred_Gap_On_Plate(g);
  return std::isnan(gap) ? g->gap : gap;
}

// "g", or "g_p" where the gap is derived on the plate's face (the
// eccentricity avoided): where the braces do not stand on the plate, the
// joint's gap is the one on the chord's face, and the lines name which
// gap each number is.
static const char* Plate_Gap_Symbol(const JointGeometryRecord* g) {
  return std::isnan(Centred_Gap_On_Plate(g)) ? "g" : "g╬\\p╬r"_cp;
}

// What the chord plate must cover: the braces' footprint along the chord
// (of two braces with their gap) and their width across it, the widest
// brace's position (of two alike the one of the smaller number).
struct Footprint {
  double length, width;
  double part[3];  // h1/sin θ1, g, h2/sin θ2 of two braces; h1/sin θ1 of one
  int parts, widest;
};

static Footprint Brace_Footprint(const JointGeometryRecord* g) {
  Footprint f = {};
  const BraceDims a = Dims(g, 0);
  f.width = a.b;
  if (!Has_Brace_Pair(g)) {
    f.part[0] = f.length = a.h / a.s;
    f.parts = 1;
    return f;
  }
  const BraceDims b = Dims(g, 1);
  if (b.b > a.b || (b.b == a.b && Brace_Number(g, 1) < Brace_Number(g, 0)))
    f.width = b.b, f.widest = 1;
  f.part[0] = a.h / a.s, f.part[1] = Gap_On_Plate(g), f.part[2] = b.h / b.s;
  f.length = f.part[0] + f.part[1] + f.part[2];
  f.parts = 3;
  return f;
}

// A chord plate of a joint that offers one, switched on.
static bool Has_Chord_Plate(const JointGeometryRecord* g) { return g->chordPlate && Offers_Reinforcing_Plates(g); }

bool Braces_Stand_On_Chord_Plate(const JointGeometryRecord* g) {
  assert(g);
  if (!Has_Chord_Plate(g)) return false;
  const PlateRecord* p = &g->chordPlateData;
  const Footprint f = Brace_Footprint(g);
  // A brace at an angle no joint can have has no footprint to cover: the
  // data check refuses it, and nothing stands on the plate.
  return Meets_Plate_Minimum(p->l, f.length) && Meets_Plate_Minimum(p->b, f.width);
}

// "l_p = 100.0 mm < h1/sin θ1 + g + h2/sin θ2 = 254.56 + 20.00 + 254.56 =
// 529.12 mm" of the plate's length against the footprint, the braces named
// by their printed numbers in their order.
static void Format_Length_Shortfall(const JointGeometryRecord* g, const Footprint* f, char* text, size_t size) {
  const char* h = g->braceKind == MEMBER_CHS ? "d" : "h";
  const double l = g->chordPlateData.l;
  LimitNumber value = {l, Get_Kept_Decimals(l, 1), ""}, bound = {f->length, 2, ""};
  Format_Limit_Numbers(&value, &bound, 1);
  const char* sign = Get_Relation_Sign(Compare_To_Limit(value.value, bound.value), false);
  if (f->parts == 1) {
    const int n = Brace_Number(g, 0);
    Format_OLI_Text(text, size, "l╬\\p╬r = %s mm %s %s╬\\%d╬r/sin " OLI_THETA "╬\\%d╬r = %s mm"_cp, value.text,
                    sign, h, n, n, bound.text);
    return;
  }
  // The brace of the smaller number first, whichever position it holds.
  const int first = Brace_Number(g, 0) <= Brace_Number(g, 1) ? 0 : 1;
  const int n1 = Brace_Number(g, first), n2 = Brace_Number(g, 1 - first);
  FormulaNumber x[3] = {{f->part[first == 0 ? 0 : 2], 2, {}}, {f->part[1], 2, {}}, {f->part[first == 0 ? 2 : 0], 2, {}}};
  FormulaNumber sum = {f->length, Count_Printed_Decimals(bound.text), {}};
  Format_Formula_Numbers(x, 3, &sum, Sum_Of_Three, nullptr);
  const char* gap = Plate_Gap_Symbol(g);
  char named[96] = "";
  if (gap[0] != 'g' || gap[1] != '\0')
    Format_OLI_Text(named, sizeof named, ",  %s = Abstand der Streben auf der Gurtlamelle mit e = 0"_cp, gap);
  Format_OLI_Text(text, size,
                  "l╬\\p╬r = %s mm %s %s╬\\%d╬r/sin " OLI_THETA "╬\\%d╬r + %s + %s╬\\%d╬r/sin " OLI_THETA
                  "╬\\%d╬r = %s + %s + %s = %s mm%s"_cp,
                  value.text, sign, h, n1, n1, gap, h, n2, n2, x[0].text, x[1].text, x[2].text, sum.text, named);
}

// "b_p = 100.0 mm < b1 = 180.0 mm" of the plate's width against the
// widest brace's.
static void Format_Width_Shortfall(const JointGeometryRecord* g, const Footprint* f, char* text, size_t size) {
  const double b = g->chordPlateData.b;
  LimitNumber value = {b, Get_Kept_Decimals(b, 1), ""}, bound = {f->width, 1, ""};
  Format_Limit_Numbers(&value, &bound, 1);
  Format_OLI_Text(text, size, "b╬\\p╬r = %s mm %s %s╬\\%d╬r = %s mm"_cp, value.text,
                  Get_Relation_Sign(Compare_To_Limit(value.value, bound.value), false),
                  g->braceKind == MEMBER_CHS ? "d" : "b", Brace_Number(g, f->widest), bound.text);
}

bool Format_Chord_Plate_Off_Braces(const JointGeometryRecord* g, char* text, size_t size) {
  assert(g && text && size > 0);
  text[0] = '\0';
  if (!Has_Chord_Plate(g) || Braces_Stand_On_Chord_Plate(g)) return false;
  const PlateRecord* p = &g->chordPlateData;
  const Footprint f = Brace_Footprint(g);
  if (!std::isfinite(f.length) || !std::isfinite(f.width)) return false;  // an angle the data check refuses
  char length[320] = "", width[80] = "";
  if (!Meets_Plate_Minimum(p->l, f.length)) Format_Length_Shortfall(g, &f, length, sizeof length);
  if (!Meets_Plate_Minimum(p->b, f.width)) Format_Width_Shortfall(g, &f, width, sizeof width);
  std::snprintf(text, size, "liegt nicht unter %s: %s%s%s",
                Has_Brace_Pair(g) ? "den Streben" : "der Strebe", length, length[0] && width[0] ? ",  " : "",
                width);
  return true;
}

/* ---- the minima ---- */

// The length both braces of a K or N joint and their gap ask of a plate.
static double K_Plate_Length(const JointGeometryRecord* g) {
  assert(Get_Braces_In_Use(g) >= 2);
  const BraceDims a = Dims(g, 0), b = Dims(g, 1);
  return 1.5 * (a.h / a.s + b.h / b.s + g->gap);
}

// Table 7.17 asks its length of a plate centred on the brace: a chord
// plate h_i/sin θi + (b_p·(b_p - b_i))^½ long reaches half the root past
// each of the brace's toes, side plates 1.5·h_i/sin θi a quarter of its
// footprint.  Under a pair the plates lie centred under both braces with
// their gap: they reach as far past brace i's toes only where they are
// longer by the rest of the pair, |g + h_j/sin θj| (the gap and the other
// footprint; of braces that overlap beyond the other's far toe, the part
// beyond).  The operands: h_i/sin θi, the root of a chord plate, g and
// h_j/sin θj.
struct PairLength {
  bool chord;     // a chord plate's, else side plates'
  double x[4];
  int count;
};

static double Pair_Length_Of(const double* x, const void* chord) {
  if (*static_cast<const bool*>(chord)) return x[0] + x[1] + std::fabs(x[2] + x[3]);
  return 1.5 * x[0] + std::fabs(x[1] + x[2]);
}

static PairLength Pair_Length(const JointGeometryRecord* g, int i, bool chord) {
  assert(Has_Brace_Pair(g) && (i == 0 || i == 1));
  const BraceDims a = Dims(g, i), b = Dims(g, 1 - i);
  PairLength L = {chord, {}, 0};
  L.x[L.count++] = a.h / a.s;
  if (chord) {
    const double bp = g->chordPlateData.b;
    L.x[L.count++] = std::sqrt(std::fmax(0.0, bp * (bp - a.b)));
  }
  L.x[L.count++] = g->gap;
  L.x[L.count++] = b.h / b.s;
  return L;
}

bool Format_Pair_Plate_Length(const JointGeometryRecord* g, int i, bool chord_plate, char* text, size_t size) {
  assert(g && text && size > 0);
  text[0] = '\0';
  if (!Has_Brace_Pair(g) || (i != 0 && i != 1)) return false;
  const PairLength L = Pair_Length(g, i, chord_plate);
  FormulaNumber x[4], sum = {Pair_Length_Of(L.x, &L.chord), 2, {}};
  for (int k = 0; k < L.count; ++k) x[k] = {L.x[k], 2, {}};
  Format_Formula_Numbers(x, L.count, &sum, Pair_Length_Of, &L.chord);
  const int ni = Brace_Number(g, i), nj = Brace_Number(g, 1 - i);
  const char* h = g->braceKind == MEMBER_CHS ? "d" : "h";
  const char* b = g->braceKind == MEMBER_CHS ? "d" : "b";
  char own[96], numbers[2 * FORMULA_TEXT_SIZE + 8];
  if (chord_plate) {
    Format_OLI_Text(own, sizeof own,
                    "%s╬\\%d╬r/sin " OLI_THETA "╬\\%d╬r + (b╬\\p╬r╬/.╬r(b╬\\p╬r-%s╬\\%d╬r))╬/1/2╬r"_cp, h, ni, ni,
                    b, ni);
    std::snprintf(numbers, sizeof numbers, "%s + %s", x[0].text, x[1].text);
  } else {
    Format_OLI_Text(own, sizeof own, "1.5╬/.╬r%s╬\\%d╬r/sin " OLI_THETA "╬\\%d╬r"_cp, h, ni, ni);
    Format_OLI_Text(numbers, sizeof numbers, "1.5╬/.╬r%s"_cp, x[0].text);
  }
  const FormulaNumber& gap = x[L.count - 2];
  const FormulaNumber& other = x[L.count - 1];
  const bool beyond = gap.value + other.value < 0.0;
  char gap_text[FORMULA_TEXT_SIZE + 2];
  std::snprintf(gap_text, sizeof gap_text, gap.value < 0.0 ? "(%s)" : "%s", gap.text);
  Format_OLI_Text(text, size,
                  "%s + %sg + %s╬\\%d╬r/sin " OLI_THETA "╬\\%d╬r%s = %s + %s%s + %s%s = %s mm"_cp, own,
                  beyond ? "|" : "", h, nj, nj, beyond ? "|" : "", numbers, beyond ? "|" : "", gap_text,
                  other.text, beyond ? "|" : "", sum.text);
  return true;
}

PlateMinima Get_Chord_Plate_Minima(const JointGeometryRecord* g, int i, int table) {
  assert(g && i >= 0 && i < JOINT_BRACES);
  const PlateRecord* p = &g->chordPlateData;
  const BraceDims d = Dims(g, i);
  const double b0 = Get_Member_Width(&g->chord, 0, g->chordTurned), t0 = g->chord.t_w;
  PlateMinima m = {0.0, b0 - 2.0 * t0, std::fmax(t0, 2.0 * d.t)};
  if (table == PLATE_TABLE_718) {
    m.l = K_Plate_Length(g);
    // EN 1993-1-8 Table 7.18 asks 2 t_i of both braces.
    m.t = std::fmax(m.t, 2.0 * Dims(g, 1 - i).t);
  } else if (Has_Brace_Pair(g)) {
    const PairLength L = Pair_Length(g, i, true);
    m.l = Pair_Length_Of(L.x, &L.chord);
  } else {
    m.l = d.h / d.s + std::sqrt(std::fmax(0.0, p->b * (p->b - d.b)));
  }
  return m;
}

PlateMinima Get_Side_Plate_Minima(const JointGeometryRecord* g, int i, int table) {
  assert(g && i >= 0 && i < JOINT_BRACES);
  if (table == PLATE_TABLE_718) return {K_Plate_Length(g), 0.0, 0.0};
  const BraceDims d = Dims(g, i);
  if (Has_Brace_Pair(g)) {
    const PairLength L = Pair_Length(g, i, false);
    return {Pair_Length_Of(L.x, &L.chord), 0.0, 2.0 * d.t};
  }
  return {1.5 * d.h / d.s, 0.0, 2.0 * d.t};
}

double Get_Chord_Plate_Beta(const JointGeometryRecord* g, int i) {
  const double bp = g->chordPlateData.b;
  return bp > 0.0 ? Dims(g, i).b / bp : INFINITY;
}

bool Is_Chord_Plate_Beta_Within(double beta_p) {
  const LimitSide side = Compare_To_Limit(beta_p, 0.85);
  return side == LIMIT_BELOW || side == LIMIT_ON;
}

/* ---- the lines of the minima ---- */

bool Format_Plate_Minimum(char* text, size_t size, const char* symbol, double value, double minimum) {
  LimitNumber shown = {value, Get_Kept_Decimals(value, 1), ""}, bound = {minimum, 1, ""};
  Format_Limit_Numbers(&shown, &bound, 1);
  Format_OLI_Text(text, size, "%s = %s mm %s %s mm", symbol, shown.text,
                  Get_Relation_Sign(Compare_To_Limit(value, minimum), false), bound.text);
  return Meets_Plate_Minimum(value, minimum);
}

bool Format_Chord_Plate_Beta(char* text, size_t size, const JointGeometryRecord* g, int i) {
  const double beta_p = Get_Chord_Plate_Beta(g, i);
  LimitNumber value = {beta_p, 3, ""}, limit = {0.85, -1, ""};
  Format_Limit_Numbers(&value, &limit, 1);
  Format_OLI_Text(text, size, OLI_BETA "╬\\p╬r = b╬\\%d╬r/b╬\\p╬r = %s %s 0.85"_cp, Get_Printed_Brace_Number(g, i),
                  value.text, Get_Relation_Sign(Compare_To_Limit(beta_p, 0.85), true));
  return Is_Chord_Plate_Beta_Within(beta_p);
}

enum { SHORTFALL_SIZE = 96, SHORTFALLS = 4 };

// The minima brace i misses by the table, each as its line; how many.
static int Plate_Shortfalls(const JointGeometryRecord* g, bool chord_plate, int i, int table,
                            char lines[SHORTFALLS][SHORTFALL_SIZE]) {
  int n = 0;
  if (chord_plate) {
    const PlateRecord* p = &g->chordPlateData;
    const PlateMinima m = Get_Chord_Plate_Minima(g, i, table);
    if (!Format_Plate_Minimum(lines[n], SHORTFALL_SIZE, "l╬\\p╬r"_cp, p->l, m.l)) ++n;
    if (!Format_Plate_Minimum(lines[n], SHORTFALL_SIZE, "b╬\\p╬r"_cp, p->b, m.b)) ++n;
    if (!Format_Plate_Minimum(lines[n], SHORTFALL_SIZE, "t╬\\p╬r"_cp, p->t, m.t)) ++n;
    if (table == PLATE_TABLE_717 && !Format_Chord_Plate_Beta(lines[n], SHORTFALL_SIZE, g, i)) ++n;
    return n;
  }
  const PlateRecord* p = &g->sidePlateData;
  const PlateMinima m = Get_Side_Plate_Minima(g, i, table);
  if (!Format_Plate_Minimum(lines[n], SHORTFALL_SIZE, "l╬\\p╬r"_cp, p->l, m.l)) ++n;
  if (table == PLATE_TABLE_717 && !Format_Plate_Minimum(lines[n], SHORTFALL_SIZE, "t╬\\p╬r"_cp, p->t, m.t)) ++n;
  return n;
}

static bool Has_Line(char lines[SHORTFALLS][SHORTFALL_SIZE], int n, const char* line) {
  for (int k = 0; k < n; ++k)
    if (std::strcmp(lines[k], line) == 0) return true;
  return false;
}

static void Append(char* text, size_t size, const char* part) {
  const size_t used = std::strlen(text);
  std::snprintf(text + used, size - used, "%s%s", used ? ",  " : "", part);
}

void Format_Plate_Shortfalls(const JointGeometryRecord* g, bool chord_plate, int tables, int brace, char* text,
                             size_t size) {
  assert(g && text && size > 0 && brace >= -1 && brace <= 1);
  text[0] = '\0';
  const bool both_tables = tables == (PLATE_TABLE_717 | PLATE_TABLE_718);
  for (const int table : {PLATE_TABLE_717, PLATE_TABLE_718}) {
    if (!(tables & table)) continue;
    char lines[2][SHORTFALLS][SHORTFALL_SIZE];
    int n[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
      if (brace < 0 || brace == i) n[i] = Plate_Shortfalls(g, chord_plate, i, table, lines[i]);
    char part[2 * SHORTFALL_SIZE];
    for (int i = 0; i < 2; ++i)
      for (int k = 0; k < n[i]; ++k) {
        const bool shared = brace >= 0 || Has_Line(lines[1 - i], n[1 - i], lines[i][k]);
        if (shared && i == 1) continue;  // said with brace 1's
        char brace[16] = "";
        if (!shared) std::snprintf(brace, sizeof brace, "Strebe %d: ", Brace_Number(g, i));
        std::snprintf(part, sizeof part, "%s%s%.*s", both_tables ? (table == PLATE_TABLE_718 ? "Tab. 7.18: " : "Tab. 7.17: ") : "",
                      brace, int(SHORTFALL_SIZE), lines[i][k]);
        Append(text, size, part);
      }
  }
}

/* ---- what the joint counts ---- */

bool Is_Reinforced_Chord_Joint(const JointGeometryRecord* g) {
  if (g->chordKind != MEMBER_RHS) return false;
  if (g->braceKind != MEMBER_CHS && g->braceKind != MEMBER_RHS) return false;
  return g->jointType == JOINT_TY || g->jointType == JOINT_X || g->jointType == JOINT_KN;
}

bool Is_Chord_Plate_Counted_By(const JointGeometryRecord* g, int i, int table) {
  assert(g && i >= 0 && i < JOINT_BRACES);
  if (!g->chordPlate || !Is_Reinforced_Chord_Joint(g) || !Braces_Stand_On_Chord_Plate(g)) return false;
  const PlateRecord* p = &g->chordPlateData;
  const PlateMinima m = Get_Chord_Plate_Minima(g, i, table);
  const bool ok = Meets_Plate_Minimum(p->l, m.l) && Meets_Plate_Minimum(p->b, m.b) && Meets_Plate_Minimum(p->t, m.t);
  return ok && (table == PLATE_TABLE_718 || Is_Chord_Plate_Beta_Within(Get_Chord_Plate_Beta(g, i)));
}

bool Are_Side_Plates_Counted_By(const JointGeometryRecord* g, int i, int table) {
  assert(g && i >= 0 && i < JOINT_BRACES);
  if (!g->sidePlates || !Is_Reinforced_Chord_Joint(g)) return false;
  if (table == PLATE_TABLE_718 && Is_Overlap_Gap(g->gap)) return false;
  const PlateRecord* p = &g->sidePlateData;
  const PlateMinima m = Get_Side_Plate_Minima(g, i, table);
  return Meets_Plate_Minimum(p->l, m.l) && (table == PLATE_TABLE_718 || Meets_Plate_Minimum(p->t, m.t));
}

bool Is_Chord_Plate_Counted(const JointGeometryRecord* g, int i) {
  return Is_Chord_Plate_Counted_By(g, i, Get_Plate_Table(g));
}

bool Are_Side_Plates_Counted(const JointGeometryRecord* g, int i) {
  return Are_Side_Plates_Counted_By(g, i, Get_Plate_Table(g));
}

bool Counts_Any_Reinforcing_Plate(const JointGeometryRecord* g) {
  assert(g);
  const int count = Get_Braces_In_Use(g) < 2 ? Get_Braces_In_Use(g) : 2;
  for (int i = 0; i < count; ++i)
    if (Is_Chord_Plate_Counted(g, i) || Are_Side_Plates_Counted(g, i)) return true;
  return false;
}

GapPlates Get_Gap_Section_Plates(const JointRecord* joint, const JointResultRecord* row) {
  assert(joint && row);
  GapPlates plates = {false, false, 0};
  const JointGeometryRecord* g = &joint->geometry;
  if (!g->chordPlate && !g->sidePlates) return plates;  // most chords: nothing to count, nothing to say
  if (g->jointType != JOINT_KN || Get_Braces_In_Use(g) < 2 || Is_Overlap_Gap(g->gap) || !Is_Reinforced_Chord_Joint(g))
    return plates;
  plates.chordPlate = g->chordPlate != 0;
  plates.sidePlates = g->sidePlates != 0;
  // The load-case driver's rules, whether or not it runs: the sign rule
  // of K joints first, then the share no brace balances and the split of
  // a wide one, which verify a brace as a T joint as well.  Both braces
  // are held to both tables there, though a share leaves only one brace
  // a T joint: the gap section then leaves out a plate the joint may
  // count, on the safe side.
  if (Are_K_Braces_Verified_As_T_Joints(row->value[RESULT_N_ED], row->value[RESULT_N_ED + 1])) {
    plates.tables = PLATE_TABLE_717;
  } else {
    plates.tables = PLATE_TABLE_718;
    if (Get_Row_K_Joint_Shares(g, row).split || Is_Wide_K_Joint(g, Calc_Joint_Beta(g, nullptr)))
      plates.tables |= PLATE_TABLE_717;
  }
  for (const int table : {PLATE_TABLE_717, PLATE_TABLE_718}) {
    if (!(plates.tables & table)) continue;
    for (int i = 0; i < 2; ++i) {
      plates.chordPlate = plates.chordPlate && Is_Chord_Plate_Counted_By(g, i, table);
      plates.sidePlates = plates.sidePlates && Are_Side_Plates_Counted_By(g, i, table);
    }
  }
  return plates;
}
