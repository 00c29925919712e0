// The results of the joint proof: the governing combination, the joint
// rotation check of each combination, the final result (incomplete when a
// combination could not be verified) and the copy of the results back
// into the caller's record.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/textfile.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olifont.h"
#include "jovlib/olifmt.h"
#include "jovlib/oliheading.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "nad/nad_active.h"
#include "stahl_ec3/hohlprofil/input_taken.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"
#include "stahl_ec3/hohlprofil/proof_echo.h"
#include "stahl_ec3/hohlprofil/result_table.h"

enum {
  ROTATION_CASES_LISTED = 10,
  MISSING_CASES_LISTED = 5,  // combinations not determinable named in the final result
  CASE_LIST_SIZE = 160,
};

// Field groups that hold one value per brace position.
static const int Brace_Groups[] = {
    RESULT_N_ED,      RESULT_RD_CHORD_FACE, RESULT_RD_PUNCHING,   RESULT_RD_BRACE,
    RESULT_RD_SIDE_WALL, RESULT_U_CHORD_FACE, RESULT_U_PUNCHING,  RESULT_U_BRACE,
    RESULT_U_SIDE_WALL,  RESULT_U_STIFFENERS, RESULT_U_BRACE_TOTAL, RESULT_U_WELD,
    RESULT_U_SECTION,
};

// The brace position (0 to 2) of a field that holds one value per brace,
// -1 for any other field.
static int Brace_Of_Field(int field) {
  for (int group : Brace_Groups)
    if (field >= group && field < group + JOINT_BRACES) return field - group;
  return -1;
}

void Start_Governing_Load_Case(JointRecord* w) {
  w->governingCase = 1;
  w->maxUtilisation = 0.0;
}

// A combination not determinable governs from the first one on: noted
// rows come in ascending order, so a later row never takes its place.
void Note_Governing_Load_Case(JointRecord* w, int i) {
  if (i < 0 || i >= w->resultCount) return;
  const double max = w->maxUtilisation;
  if (max < -0.001) return;  // a combination not determinable governs already
  const double u = w->results[i].value[RESULT_U_TOTAL];
  if (u < -0.001 || std::isnan(u)) {
    w->governingCase = i + 1;
    w->maxUtilisation = std::isnan(u) ? RESULT_NOT_DETERMINABLE : u;
  } else if (u > max) {
    w->governingCase = i + 1;
    w->maxUtilisation = u;
  }
}

void Find_Governing_Load_Case(JointRecord* w) {
  Start_Governing_Load_Case(w);
  for (int i = 0; i < w->resultCount; ++i) Note_Governing_Load_Case(w, i);
}

// A total utilisation that could not be determined: the combination is
// not verified.
static bool Is_Not_Verified(const JointResultRecord* row) {
  return Judge_Utilisation(row->value[RESULT_U_TOTAL]).side == UTILISATION_NOT_DETERMINABLE;
}

// The largest utilisation computed in combination i: its total, or, when
// the total could not be determined, the largest of the checks that were
// computed (of the braces the joint has); 0 when none was.
static double Largest_Computed_In(const JointRecord* w, int i) {
  const JointResultRecord* row = &w->results[i];
  if (!Is_Not_Verified(row)) return std::fmax(row->value[RESULT_U_TOTAL], 0.0);
  double max = 0.0;
  for (int field = RESULT_U_CHORD_FACE; field < RESULT_U_TOTAL; ++field) {
    const double u = row->value[field];
    if (Brace_Of_Field(field) < w->geometry.braceCount && !Is_Result_Not_Determinable(u)) max = std::fmax(max, u);
  }
  return max;
}

int Find_Largest_Computed_Load_Case(const JointRecord* w) {
  int largest = -1;
  double max = 0.0;
  for (int i = 0; i < w->resultCount && w->results; ++i) {
    const double u = Largest_Computed_In(w, i);
    if (u > max) largest = i, max = u;
  }
  return largest;
}

bool Checks_Joint_Resistances(const JointRecord* w) { return w->checkJoint && !w->validityOnly; }

// The ranges of validity alone checked, and not even they: the switch
// "NICHT überprüfen" stays set, hidden, when "NUR Gültigkeitsbereich" is
// ticked after it, and the families then check nothing.
static bool Checks_Ranges_Alone(const JointRecord* w) {
  return w->checkJoint && w->validityOnly && !w->validityNotChecked;
}

const char* Get_Joint_Unchecked_Text(const JointRecord* w) {
  assert(w && !Checks_Joint_Resistances(w));
  if (!w->checkJoint) return "Anschlusstragfähigkeit nicht nachgewiesen (Knotennachweis ausgeschaltet)"_cp;
  return Checks_Ranges_Alone(w)
             ? "Anschlusstragfähigkeit nicht nachgewiesen (NUR Gültigkeitsbereich der Tabellen überprüft)"_cp
             : "Anschlusstragfähigkeit nicht nachgewiesen (Gültigkeitsbereich der Tabellen NICHT überprüft)"_cp;
}

const char* Get_Partial_Proof_Passed_Text(const JointRecord* w) {
  if (w->checkWelds && w->checkSections) return nullptr;
  if (!w->checkWelds && !w->checkSections)
    return "Nachweis erbracht (ohne Schweißnaht- und Querschnittsnachweise)"_cp;
  return w->checkWelds ? "Nachweis erbracht (ohne Querschnittsnachweise)"
                       : "Nachweis erbracht (ohne Schweißnahtnachweis)"_cp;
}

const char* Get_Annex_Replaced_Text(void) {
  static char text[2 * QUOTED_STRING_SIZE + 96];
  assert(*Get_Replaced_NAD_Name());
  std::snprintf(text, sizeof text, "Nachweis nach NA «%s» nicht geführt (nicht gefunden; gerechnet mit NA «%s»)"_cp,
                Get_Replaced_NAD_Name(), Get_Active_NAD_Print_Name());
  return text;
}

/* ---- joint rotation ---- */

// The planes whose braces the rotation check holds apart: two where the
// row keeps a spatial joint's planes on unlike faces apart, else one.
static int Rotation_Planes(const JointResultRecord& row) {
  assert(row.planes == 0 || row.planes == RESULT_PLANES);
  return row.planes == RESULT_PLANES ? RESULT_PLANES : 1;
}

// Brace j's joint utilisation in plane p: that plane's own where the row
// keeps its planes apart, else U_j.
static double Brace_Joint_Utilisation(const JointResultRecord& row, int p, int j) {
  return row.planes == RESULT_PLANES ? row.planeBraceTotal[p][j] : row.value[RESULT_U_BRACE_TOTAL + j];
}

// The joint and cross-section utilisations of brace j in plane p that its
// weld is held to, of those that are checked (0 of a check that is not):
// the section's under the brace's loads, never the c/t ratio of its
// class, which carries no load, nor the 0 of a joint whose ranges alone
// were checked.
struct RotationParts {
  double joint, section;
};

static RotationParts Rotation_Parts(const JointRecord* w, const JointResultRecord& row, int p, int j) {
  return {Checks_Joint_Resistances(w) ? Brace_Joint_Utilisation(row, p, j) : 0.0,
          w->checkSections ? row.sectionLoad[j] : 0.0};
}

// The utilisation the weld is held to: the larger of the two parts.
static double Rotation_Reference(const RotationParts& parts) {
  if (Is_Result_Not_Determinable(parts.joint) || Is_Result_Not_Determinable(parts.section))
    return RESULT_NOT_DETERMINABLE;
  const double u = std::fmax(parts.joint, parts.section);
  return u > -0.001 && u < 0.0 ? 0.0 : u;
}

// Brace j's joint utilisation in combination i by name, "U_Lki,j"; of a
// row that keeps its planes apart, whose planes hold two values of it,
// "U_Lki,j(Ebene p)".
static void Print_Joint_Name(const JointResultRecord& row, int i, int p, int j, OLIFile* target) {
  Write_OLI_Text(target, "U╬\\Lk%d,%d╬r"_cp, i + 1, j + 1);
  if (Rotation_Planes(row) > 1) Write_OLI_Text(target, "(Ebene %d)", p + 1);
}

// "U_Lk,j", "U_σ,j" or "max(U_Lk,j,U_σ,j)": the utilisations of the
// checks that ran, which the reference is the larger of.
static void Print_Rotation_Reference(const JointRecord* w, const JointResultRecord& row, int i, int p, int j,
                                     OLIFile* target) {
  const bool joint = Checks_Joint_Resistances(w), both = joint && w->checkSections;
  if (both) Write_OLI_Text(target, "max(");
  if (joint) Print_Joint_Name(row, i, p, j, target);
  if (both) Write_OLI_Text(target, ",");
  if (w->checkSections) Write_OLI_Text(target, "U╬\\╠,%d╬r"_cp, j + 1);
  if (both) Write_OLI_Text(target, ")");
}

// A utilisation that a line names beside the one it compares, with three
// decimals.
static void Write_Utilisation(OLIFile* target, double u) {
  FormulaNumber n = {Get_Shown_Utilisation(u), 3, {}};
  Format_Formula_Number(&n);
  Write_OLI_Text(target, "%s", n.text);
}

// The reference of a row that keeps its planes apart with its numbers:
// the plane's joint utilisation as its computation left it, divided by µ
// ("U_Lki,j(Ebene p) = 0.742/µ"; the plane's block prints the U_j it is the
// largest of, and the line of µ the factor), and in "max(…, U_σ,j =
// 0.250)" the section's beside it, so that the line recomputes from what
// the proof prints.  *shown, the reference as printed after it, takes
// the digits that the division comes out with where the joint's governs.
static void Print_Plane_Reference(const JointRecord* w, const JointResultRecord& row, int i, int p, int j,
                                  const RotationParts& parts, LimitNumber* shown, OLIFile* target) {
  const bool sections = w->checkSections;
  const bool joint_governs = !sections || parts.joint >= parts.section;
  if (sections) Write_OLI_Text(target, "max(");
  Print_Joint_Name(row, i, p, j, target);
  const double mu = row.planeBraceMu[p][j];
  if (mu != 1.0) {
    const int decimals = Count_Printed_Decimals(shown->text);
    FormulaNumber before, after = {joint_governs ? shown->value : parts.joint, joint_governs ? decimals : 3, {}};
    Format_Divided_By_Mu(mu, row.planeBraceUndivided[p][j], &before, &after);
    Write_OLI_Text(target, " = %s/" OLI_MU ""_cp, before.text);
    if (joint_governs && after.decimals > decimals) std::snprintf(shown->text, sizeof shown->text, "%s", after.text);
  } else {
    Write_OLI_Text(target, " = ");
    if (joint_governs)
      Write_OLI_Text(target, "%s", shown->text);
    else
      Write_Utilisation(target, parts.joint);
  }
  if (!sections) return;
  Write_OLI_Text(target, ", U╬\\╠,%d╬r = "_cp, j + 1);
  if (joint_governs)
    Write_Utilisation(target, parts.section);
  else
    Write_OLI_Text(target, "%s", shown->text);
  Write_OLI_Text(target, ")");
}

// "Strebe j: " or, of a row that keeps its planes apart, "Strebe j, Ebene
// p: " with the plane's number as the joint check prints it.
static void Print_Rotation_Brace(const JointResultRecord& row, int p, int j, OLIFile* target) {
  Write_OLI_Text(target, "%sStrebe %d", OLI_Indent_Prefix, j + 1);
  if (Rotation_Planes(row) > 1) Write_OLI_Text(target, ", Ebene %d", p + 1);
  Write_OLI_Text(target, ": ");
}

// The number printed so that it stands on the side of 1 that the verdict
// v on it finds: the judge shows 1.0005 as 1.001, above 1, where three
// decimals of the number itself read 1.000.
static void Show_Side_Of_One(LimitNumber* n, const UtilisationVerdict* v) {
  for (int d = 4; v->side == UTILISATION_ABOVE && std::strtod(n->text, nullptr) <= 1.0 && d <= 9; ++d)
    Format_OLI_Fixed(n->text, sizeof n->text, n->value, d);
}

static bool Is_Above_One(double u) { return Judge_Utilisation(u).side == UTILISATION_ABOVE; }

// The end of a line whose weld is used no more than its joint while a
// utilisation on it is above 1: the rotation condition holds, and the
// line names what fails, "Gelenkrotation eingehalten,  U_Lk,j > 1  nicht
// ok !!" (the weld's, the joint's and the section's utilisation, each
// that is above 1), so that it does not read as a failed rotation check.
static void Print_Rotation_Held(const JointRecord* w, const JointResultRecord& row, int i, int p, int j, double weld,
                                const RotationParts& parts, OLIFile* target) {
  Write_OLI_Text(target, "Gelenkrotation eingehalten, ");
  const char* separator = " ";
  assert(Is_Above_One(std::fmax(weld, std::fmax(parts.joint, parts.section))));
  if (Is_Above_One(weld)) {
    Write_OLI_Text(target, "%sU╬\\w,%d╬r > 1"_cp, separator, j + 1);
    separator = ", ";
  }
  if (Checks_Joint_Resistances(w) && Is_Above_One(parts.joint)) {
    Write_OLI_Text(target, "%s", separator);
    Print_Joint_Name(row, i, p, j, target);
    Write_OLI_Text(target, " > 1");
    separator = ", ";
  }
  if (w->checkSections && Is_Above_One(parts.section))
    Write_OLI_Text(target, "%sU╬\\╠,%d╬r > 1"_cp, separator, j + 1);
  Write_OLI_Text(target, "  %s", Get_Not_OK_Marker());
}

// Where the joint's resistance that brace j's weld is held to in plane p
// is not known: the combination's joint check could not form it (no
// family takes the joint, a moment it cannot check), or the brace's own
// joint utilisation could not be determined.
static bool Is_Joint_Unknown(const JointRecord* w, const JointResultRecord& row, int p, int j, bool jointKnown) {
  return Checks_Joint_Resistances(w) && (!jointKnown || Is_Result_Not_Determinable(Brace_Joint_Utilisation(row, p, j)));
}

int Check_Joint_Rotation(JointRecord* w, int i, OLIFile* target, int headingLevel, bool jointKnown) {
  if (!w->checkWelds || w->geometry.jointType == JOINT_RE || i < 0 || i >= w->resultCount)
    return 0;
  // Neither the joint nor the cross sections checked: nothing the weld
  // could be held to.
  if (!Checks_Joint_Resistances(w) && !w->checkSections) return 0;
  JointResultRecord& row = w->results[i];
  const int braces = std::min(w->geometry.braceCount, int(JOINT_BRACES));
  // The braces of a spatial joint's two planes share their welds (each
  // brace's copy has its section, angle, force and throat): the one weld
  // is held to each plane's joint.
  const int planes = Rotation_Planes(row);
  double u[JOINT_BRACES][RESULT_PLANES];
  bool unknown[JOINT_BRACES][RESULT_PLANES] = {};
  bool any_unknown = false;
  for (int j = 0; j < braces; ++j) {
    const double weld = row.value[RESULT_U_WELD + j];
    if (weld < -0.001 || !std::isfinite(weld)) return 0;
    for (int p = 0; p < planes; ++p) {
      unknown[j][p] = Is_Joint_Unknown(w, row, p, j, jointKnown);
      any_unknown |= unknown[j][p];
      if (unknown[j][p]) continue;
      u[j][p] = Rotation_Reference(Rotation_Parts(w, row, p, j));
      if (u[j][p] < -0.001 || !std::isfinite(u[j][p])) return 0;
    }
  }
  const int mode = w->print.resultMode;
  if (target) {
    End_OLI_Text(target);
    OLI_reserveSpaceCM(target, 3.0f);
    Print_OLI_Heading(target, headingLevel, "%s",
                      "Kontrolle der Gelenkrotation (EC 3-1-8, 4.9(6))");
    if (mode > 0) Add_OLI_Space_Before(0.3);
  }
  bool failed = false;
  for (int j = 0; j < braces; ++j) {
    const double weld = row.value[RESULT_U_WELD + j];
    for (int p = 0; p < planes; ++p) {
      // Without the joint's resistance the weld is compared with nothing
      // and blamed for nothing: the combination fails as not determinable.
      if (unknown[j][p]) {
        if (!target) continue;
        Print_Rotation_Brace(row, p, j, target);
        Write_OLI_Text(target, "U╬\\w,%d╬r = %.3lf,  "_cp, j + 1, Judge_Utilisation(weld).shown);
        Print_Rotation_Reference(w, row, i, p, j, target);
        Write_OLI_Text(target, " nicht ermittelbar (Anschlusstragfähigkeit unbekannt)\n"_cp);
        continue;
      }
      const double reference = u[j][p];
      // The weld may not be used more than the joint, by no more than noise.
      const LimitSide side = Compare_To_Limit(weld, reference);
      const bool ok = side != LIMIT_ABOVE;
      failed |= !ok;
      if (!target) continue;
      LimitNumber w_text{weld, 3, ""}, u_text{reference, 3, ""};
      Format_Limit_Numbers(&w_text, &u_text, 1);
      // The weld as strong as its joint is no "ok" beside a utilisation
      // that fails by itself: the larger of the two is judged as every line
      // is, and printed as it is judged.
      const UtilisationVerdict larger = Judge_Utilisation(std::fmax(weld, reference));
      if (weld >= reference) Show_Side_Of_One(&w_text, &larger);
      if (reference >= weld) Show_Side_Of_One(&u_text, &larger);
      const char* sign = side == LIMIT_ON ? "=" : side == LIMIT_BELOW ? "<" : Get_Failed_LE_Sign();
      const RotationParts parts = Rotation_Parts(w, row, p, j);
      Print_Rotation_Brace(row, p, j, target);
      Write_OLI_Text(target, "U╬\\w,%d╬r = %s  %s  "_cp, j + 1, w_text.text, sign);
      if (planes > 1 && Checks_Joint_Resistances(w))
        Print_Plane_Reference(w, row, i, p, j, parts, &u_text, target);
      else
        Print_Rotation_Reference(w, row, i, p, j, target);
      Write_OLI_Text(target, " = %s  ", u_text.text);
      if (!ok)
        Write_OLI_Text(target, "%s", Get_Not_OK_Marker());
      else if (larger.side == UTILISATION_ABOVE)
        Print_Rotation_Held(w, row, i, p, j, weld, parts, target);
      else
        Write_OLI_Text(target, "%s", Get_Verdict_Marker(&larger));
      Write_OLI_Text(target, "\n");
    }
  }
  row.rotationOk = failed ? -1 : any_unknown ? 0 : 1;
  if (failed && target && mode > 0)
    Print_Failed_Line(target,
                      "Die Tragfähigkeit der Schweißnaht darf die Anschlusstragfähigkeit nicht "
                      "unterschreiten"_cp);
  return failed ? 1 : 0;
}

/* ---- final result ---- */

static void Print_Verdict(OLIFile* file, const char* text) {
  Add_OLI_Space_Before(0.3);
  Write_OLI_Text(file, "%s╬B%s\n"_cp, OLI_Indent_Prefix, text);
}

static bool Has_Failed_Rotation(const JointResultRecord* row) { return row->rotationOk == -1; }

// "Lk 1, Lk 4" of the combinations picked, at most most of them and then
// ", ..."; answers how many were picked.
static int List_Load_Cases(const JointRecord* w, bool (*picked)(const JointResultRecord*), int most,
                           char text[CASE_LIST_SIZE]) {
  int count = 0;
  text[0] = '\0';
  for (int i = 0; i < w->resultCount && w->results; ++i) {
    if (!picked(&w->results[i])) continue;
    const size_t used = std::strlen(text);
    if (count == most) {
      std::snprintf(text + used, CASE_LIST_SIZE - used, ", ...");
      return count + 1;
    }
    std::snprintf(text + used, CASE_LIST_SIZE - used, "%sLk %d", count ? ", " : "", i + 1);
    ++count;
  }
  return count;
}

static int Find_First_Load_Case(const JointRecord* w, bool (*picked)(const JointResultRecord*)) {
  for (int i = 0; i < w->resultCount && w->results; ++i)
    if (picked(&w->results[i])) return i;
  return -1;
}

// Every line of the final result, the choice of the combination printed
// in detail and the results page are made from this one verdict.  A
// maximum the record cannot give (input refused, results lost) fails like
// a check the run reported failed.
FinalVerdict Judge_Final_Result(const JointRecord* w) {
  FinalVerdict v{};
  v.largest = Find_Largest_Computed_Load_Case(w);
  v.max = Judge_Utilisation(v.largest >= 0 ? Largest_Computed_In(w, v.largest) : 0.0);
  v.computed = v.largest >= 0 && v.max.shown > 0.001;
  v.incomplete = Find_First_Load_Case(w, Is_Not_Verified) >= 0;
  v.outside = Is_Any_Range_Violated(w);
  // The welds and cross sections that were checked prove only themselves.
  v.unchecked = !Checks_Joint_Resistances(w);
  // Proved with the values of another annex than the one asked for, the
  // joint is not proved to the one asked for, whatever its numbers.
  v.annexReplaced = *Get_Replaced_NAD_Name() != '\0';
  v.rotation = Find_First_Load_Case(w, Has_Failed_Rotation) >= 0;
  v.tolerated = !v.incomplete && Is_Verdict_Tolerated(&v.max, w->print.tolerance);
  v.exceeded = v.max.side == UTILISATION_ABOVE && !v.tolerated;
  v.capacityFailed =
      v.incomplete || v.rotation || v.exceeded || w->failed || Is_Result_Not_Determinable(w->maxUtilisation);
  v.passed = !v.capacityFailed && !v.outside && !v.unchecked && !v.annexReplaced;
  return v;
}

int Find_Verdict_Load_Case(const JointRecord* w) {
  const FinalVerdict v = Judge_Final_Result(w);
  if (v.exceeded) return v.largest;
  const int rotation = Find_First_Load_Case(w, Has_Failed_Rotation);
  if (rotation >= 0) return rotation;
  if (v.largest >= 0) return v.largest;
  const int governing = w->governingCase - 1;
  return governing >= 0 && governing < w->resultCount ? governing : -1;
}

// "Tragfähigkeit nicht gewährleistet !!" and, below it, the combinations
// whose welds are weaker than their joint.
static void Print_Capacity_Failed(const JointRecord* w, OLIFile* file) {
  Print_Verdict(file, Get_Capacity_Failed_Text());
  char cases[CASE_LIST_SIZE];
  if (List_Load_Cases(w, Has_Failed_Rotation, ROTATION_CASES_LISTED, cases))
    Write_OLI_Text(file, "%s%sKontrolle der Gelenkrotation in %s%s\n", OLI_Indent_Prefix, Get_OLI_Red_On(),
                   cases, Get_OLI_Colour_Off());
}

// The red line of a proof that some combination could not verify, naming
// those combinations; nothing when every combination was verified.
static void Print_Proof_Incomplete(const JointRecord* w, OLIFile* file) {
  char cases[CASE_LIST_SIZE];
  if (!List_Load_Cases(w, Is_Not_Verified, MISSING_CASES_LISTED, cases)) return;
  char text[CASE_LIST_SIZE + 64];
  std::snprintf(text, sizeof text, "Nachweis unvollständig: %s nicht ermittelbar"_cp, cases);
  Print_Verdict(file, Mark_Text_Failed(text));
}

// "Maximale Ausnutzung [Lk k]:  Tragfähigkeit  max U = ..." of the largest
// utilisation computed with its relation to 1.  Its "ok" stands only in a
// proof that is provided: a failed final result has no line that says ok;
// and a maximum above 1 that the user's tolerance lets pass keeps its red
// relation but says no "nicht ok" above the verdict that passes it.
// Without any utilisation computed, "max U nicht ermittelbar"; "max U
// nicht ermittelt" where no check that takes a load was made.
static void Print_Maximum(const JointRecord* w, const FinalVerdict* v, OLIFile* file) {
  const double tabs[2] = {23, 34};
  Set_OLI_Tabs(4, nullptr, tabs, 2);
  Write_OLI_Text(file, "%s%sMaximale Ausnutzung", OLI_Indent_Prefix, w->print.resultMode > 0 ? "╬H"_cp : "");
  if (!v->computed && v->unchecked && !v->incomplete) {
    // Nothing that takes a load was checked: nothing failed to compute.
    Write_OLI_Text(file, ":╬r ╬tTragfähigkeit  ╬tmax U nicht ermittelt\n"_cp);
  } else if (v->largest < 0) {
    Write_OLI_Text(file, ":╬r ╬tTragfähigkeit  ╬tmax U nicht ermittelbar  %s\n"_cp, Get_Not_OK_Marker());
  } else {
    if (w->loadCount > 1) Write_OLI_Text(file, " [Lk %d]", v->largest + 1);
    Write_OLI_Text(file, ":╬r ╬tTragfähigkeit  ╬tmax U = %.3lf  %s  1"_cp, v->max.shown,
                   Get_Verdict_Check_Sign(&v->max));
    if (!v->tolerated && (v->passed || v->max.side != UTILISATION_WITHIN))
      Write_OLI_Text(file, "  %s", Get_Verdict_Marker(&v->max));
    Write_OLI_Text(file, "\n");
  }
  Clear_OLI_Tabs();
}

// The passed verdict: "Nachweis erbracht", naming the welds or cross
// sections the user switched off, with the tolerance that let a maximum
// above 1 pass (as the user gave it, to its one decimal where it has one);
// in the minimal result mode a proof within 1 has none, unless checks were
// switched off: the "ok" of its maximum does not say which.
static void Print_Proof_Passed(const JointRecord* w, const FinalVerdict* v, OLIFile* file) {
  const double tolerance = w->print.tolerance;
  const char* partial = Get_Partial_Proof_Passed_Text(w);
  char text[128];
  if (partial) std::snprintf(text, sizeof text, "%s%s%s", Get_OLI_Blue_On(), partial, Get_OLI_Colour_Off());
  const char* passed = partial ? text : Get_Proof_Passed_Text();
  if (v->tolerated) {
    const int decimals = std::fabs(tolerance - std::round(tolerance)) < 0.01 ? 0 : 1;
    Add_OLI_Space_Before(0.3);
    Write_OLI_Text(file, "%s╬B%s╬r  (%.*lf%% Toleranz)\n"_cp, OLI_Indent_Prefix, passed, decimals, tolerance);
  } else if (w->print.resultMode > 0 || partial) {
    Print_Verdict(file, passed);
  }
}

// Of a joint whose ranges of validity alone were checked, that they hold
// in every combination: the one thing its final result can affirm.
static bool Ranges_Alone_Held(const JointRecord* w, const FinalVerdict* v) {
  return Checks_Ranges_Alone(w) && !v->outside && !v->incomplete && !w->failed;
}

static bool Has_Loads(const JointRecord* w) { return w->loadedCaseCount > 0; }

bool Is_Any_Range_Violated(const JointRecord* w) {
  for (int i = 0; i < w->resultCount && w->results; ++i)
    if (w->results[i].validityViolated) return true;
  return false;
}

int Print_Joint_Final_Result(JointRecord* w, OLIFile* file, int headingLevel) {
  if (!file) return headingLevel;
  if (w->print.resultMode == PRINT_RESULTS_TABULAR) {
    headingLevel = Print_Proof_Heading(file, 1, 0, "Ergebnistabelle");
    OLI_setYPositionCM(file, 1, 0.3f);
    Print_Joint_Result_Table(w, file);
  }
  const FinalVerdict v = Judge_Final_Result(w);
  // A joint whose resistances were not checked says so, also where nothing
  // else was checked that took a load (its ranges alone, or nothing).
  const bool said = v.computed || v.incomplete || (v.unchecked && !w->failed);
  if (!Has_Loads(w) || !said) {
    if (w->failed) Print_Capacity_Failed(w, file);
    return headingLevel;
  }
  headingLevel = Print_Proof_Heading(file, 1, 0, "Endergebnis");
  Add_OLI_Space_Before(0.3);
  Print_Maximum(w, &v, file);
  Print_Proof_Incomplete(w, file);
  // A combination outside a range of validity, a joint whose resistances
  // were not checked (its ranges alone, or the joint check off), and one
  // proved with another annex than the one asked for leave the proof not
  // provided, whatever its numbers; where nothing else failed, those lines
  // are the verdict.
  if (v.outside) Print_Verdict(file, Mark_Text_Failed("Gültigkeitsbereich der Tabelle nicht eingehalten"_cp));
  if (Ranges_Alone_Held(w, &v)) Print_Verdict(file, "Gültigkeitsbereich der Tabelle eingehalten"_cp);
  if (v.unchecked) Print_Verdict(file, Mark_Text_Failed(Get_Joint_Unchecked_Text(w)));
  if (v.annexReplaced) Print_Verdict(file, Mark_Text_Failed(Get_Annex_Replaced_Text()));
  if (v.passed)
    Print_Proof_Passed(w, &v, file);
  else if (v.capacityFailed)
    Print_Capacity_Failed(w, file);
  // The verdict is of the joint as the data check took it: where that is
  // not the joint given, the list says how.
  Print_Input_Taken_Summary(w, file);
  Print_EC3_1_8_Advice(file, w->advicePending);
  return headingLevel;
}

/* ---- copy back ---- */

void Copy_Joint_Results_Back(const JointRecord* w, JointRecord* r) {
  const bool same = w->resultCount == r->resultCount && w->resultCount > 0 && w->results &&
                    r->results && w->geometry.braceCount == r->geometry.braceCount;
  if (!same) {
    r->maxUtilisation = RESULT_NOT_DETERMINABLE;
    r->governingCase = -1;
    r->failed = 1;
    return;
  }
  // The fields of the braces in use and every other field, chosen once
  // for all rows.
  const int braces = r->geometry.braceCount;
  int fields[JOINT_RESULT_FIELDS];
  int count = 0;
  for (int field = RESULT_FIRST_VALUE; field < RESULT_ROTATION; ++field) {
    if (Brace_Of_Field(field) >= braces) continue;
    assert(count < JOINT_RESULT_FIELDS);
    fields[count++] = field;
  }
  for (int i = 0; i < r->resultCount && w->results != r->results; ++i) {
    const JointResultRecord& from = w->results[i];
    JointResultRecord& to = r->results[i];
    for (int k = 0; k < count; ++k) to.value[fields[k]] = from.value[fields[k]];
    to.node = from.node;  // the result table prints the chord's forces of it
    to.validityViolated = from.validityViolated;
  }
  r->maxUtilisation = w->maxUtilisation;
  r->governingCase = w->governingCase;
  r->failed = w->failed;
}
