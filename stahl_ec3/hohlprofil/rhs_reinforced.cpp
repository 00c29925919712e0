// Reinforced rectangular chords: the minima of flange plates and side
// plates, and the runs of the unreinforced checks on a copy of the joint
// with the plate's face or the thickened walls, whose utilisations come
// back into the joint's row.
//
// A flange plate under a brace in tension carries the brace with its own
// width and strength (β_p = b_i/b_p); under compression it takes the place
// of the face with its thickness and strength, the chord's width staying.
// Either way the plate's steel carries the load.  Side plates thicken the
// side walls, which wall and plate carry together: they take the smaller
// strength of the two.  The chord between the braces of a gap joint is
// checked in the side-wall runs and comes back as well; an overlap joint
// has no walls to verify and gets no such run.
#include "stahl_ec3/hohlprofil/rhs_reinforced.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "itools/trackmem.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_plates.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/rhs_chord_joint.h"
#include "stahl_ec3/hohlprofil/rhs_joint_check.h"
#include "stahl_ec3/hohlprofil/rhs_square_chord.h"
#include "stahl_ec3/hohlprofil/rhs_validity.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

// The copy of the joint that the runs of one check work on: the joint's
// values with result rows of its own, which the check allocates and frees;
// the profiles, the loads and the print control's remark stay the joint's
// and are never freed here.
struct ReinforcedCopy {
  JointRecord joint;
  JointResultRecord* rows;
  int rowCount;
};

static void Open_Copy(ReinforcedCopy* copy, const JointRecord* joint) {
  copy->rowCount = joint->resultCount > 0 ? joint->resultCount : 0;
  copy->rows = nullptr;
  if (copy->rowCount == 0) return;
  copy->rows = static_cast<JointResultRecord*>(
      Tracked_Calloc(__FILE__, __LINE__, "null", size_t(copy->rowCount), sizeof(JointResultRecord)));
  if (!copy->rows) Abort_Out_Of_Memory();
}

static void Close_Copy(ReinforcedCopy* copy) {
  Tracked_Free(__FILE__, __LINE__, "null", copy->rows);
  copy->rows = nullptr;
  copy->rowCount = 0;
}

static void Start_Copy(ReinforcedCopy* copy, const JointRecord* joint, int brace) {
  assert(copy->rowCount == (joint->resultCount > 0 ? joint->resultCount : 0));
  copy->joint = *joint;
  if (copy->rows)
    std::memset(static_cast<void*>(copy->rows), 0, sizeof(JointResultRecord) * size_t(copy->rowCount));
  copy->joint.results = copy->rows;
  Copy_Result_Design_Forces(joint, &copy->joint);
  // The chord's range of validity was checked once for the joint.
  copy->joint.validityNotChecked = 1;
  JointGeometryRecord* g = &copy->joint.geometry;
  g->chordPlate = g->sidePlates = 0;
  g->braceOnly = brace;
  g->sideWallsOnly = g->withoutSideWalls = 0;
  g->knOverride = 0.0;
}

// The line of a dimension against its minimum (Format_Plate_Minimum).  A
// line that meets it stands without a marker; one that falls short ends
// in the advice, which names it after the plate (the heading its line
// stands under).
static bool Meets_Minimum(OLIFile* file, const char* plate, const char* symbol, double value, double minimum,
                          EC3AdviceRecord* advice) {
  char line[96];
  const bool ok = Format_Plate_Minimum(line, sizeof line, symbol, value, minimum);
  if (file)
    Write_OLI_Text(file, "%s%s%s%s\n", OLI_Indent_Prefix, line, ok ? "" : "  ", ok ? "" : Get_Advice_Marker());
  if (!ok) Request_EC3_1_8_Advice(advice, "%s: %s", plate, line);
  return ok;
}

// The plate's name in the advice: "Gurtlamelle (Strebe 1)".
static void Name_Plate(char* name, size_t size, const char* plate, const JointGeometryRecord* g, int i) {
  Format_OLI_Text(name, size, "%s (Strebe %d)", plate, Get_Printed_Brace_Number(g, i));
}

// Of brace i of a pair by Table 7.17: the length its plates must have to
// reach past its toes as far as about the brace alone, with its formula
// (Format_Pair_Plate_Length).
static void Print_Pair_Length(OLIFile* detail, const JointGeometryRecord* g, int i, bool chord_plate) {
  char text[320];
  if (detail && Format_Pair_Plate_Length(g, i, chord_plate, text, sizeof text))
    Write_OLI_Text(detail, "%sl╬\\p,min╬r = %s, mittig unter beiden Streben\n"_cp, OLI_Indent_Prefix, text);
}

// The chord plate's lines under brace i, its verdict as
// Is_Chord_Plate_Counted gives it: where the plate lies under the braces,
// and its minima.
static bool Flange_Plate_Suffices(const JointRecord* joint, int i, OLIFile* detail, int level) {
  const JointGeometryRecord* g = &joint->geometry;
  const PlateRecord* p = &g->chordPlateData;
  const int table = Get_Plate_Table(g);
  const PlateMinima m = Get_Chord_Plate_Minima(g, i, table);
  if (detail) {
    Write_OLI_Text(detail, "%sGurtlamelle:\n"_cp, OLI_Indent_Prefix);
    if (level >= 2)
      Write_OLI_Text(detail, "%sMindestmaße: l╬\\p,min╬r = %.1lf mm,  b╬\\p,min╬r = %.1lf mm,  "
                             "t╬\\p,min╬r = %.1lf mm\n"_cp,
                     OLI_Indent_Prefix, m.l, m.b, m.t);
  }
  char plate[48];
  Name_Plate(plate, sizeof plate, "Gurtlamelle", g, i);
  char off[400];
  bool ok = Braces_Stand_On_Chord_Plate(g);
  if (!ok && Format_Chord_Plate_Off_Braces(g, off, sizeof off)) {
    if (detail) Write_OLI_Text(detail, "%sGurtlamelle %s  %s\n", OLI_Indent_Prefix, off, Get_Advice_Marker());
    Request_EC3_1_8_Advice(joint->advicePending, "%s %s", plate, off);
  }
  if (table == PLATE_TABLE_717) Print_Pair_Length(detail, g, i, true);
  ok = Meets_Minimum(detail, plate, "l╬\\p╬r"_cp, p->l, m.l, joint->advicePending) && ok;
  ok = Meets_Minimum(detail, plate, "b╬\\p╬r"_cp, p->b, m.b, joint->advicePending) && ok;
  ok = Meets_Minimum(detail, plate, "t╬\\p╬r"_cp, p->t, m.t, joint->advicePending) && ok;
  if (table == PLATE_TABLE_717) {
    // β_p <= 0.85 judged as the numbers are, printed with the digits
    // that show its side (0.8504 > 0.85, not 0.850 > 0.85).
    char beta[80], line[96];
    const bool beta_ok = Format_Chord_Plate_Beta(beta, sizeof beta, g, i);
    std::snprintf(line, sizeof line, "Beiwert %s", beta);
    if (detail)
      Write_OLI_Text(detail, "%s%s%s%s\n", OLI_Indent_Prefix, line, beta_ok ? "" : "  ",
                     beta_ok ? "" : Get_Advice_Marker());
    if (!beta_ok) Request_EC3_1_8_Advice(joint->advicePending, "%s: %s", plate, line);
    ok = ok && beta_ok;
  }
  assert(ok == Is_Chord_Plate_Counted(g, i) && "the lines judge the plate as the gap section does");
  return ok;
}

static bool Side_Plates_Suffice(const JointRecord* joint, int i, OLIFile* detail) {
  const JointGeometryRecord* g = &joint->geometry;
  const PlateRecord* p = &g->sidePlateData;
  const int table = Get_Plate_Table(g);
  const PlateMinima m = Get_Side_Plate_Minima(g, i, table);
  if (detail) Write_OLI_Text(detail, "%sSeitenlamellen:\n"_cp, OLI_Indent_Prefix);
  EC3AdviceRecord* advice = joint->advicePending;
  char plate[48];
  Name_Plate(plate, sizeof plate, "Seitenlamellen", g, i);
  if (table == PLATE_TABLE_717) Print_Pair_Length(detail, g, i, false);
  bool ok = Meets_Minimum(detail, plate, "l╬\\p╬r"_cp, p->l, m.l, advice);
  if (table == PLATE_TABLE_717) ok = Meets_Minimum(detail, plate, "t╬\\p╬r"_cp, p->t, m.t, advice) && ok;
  assert(ok == Are_Side_Plates_Counted(g, i) && "the lines judge the plates as the gap section does");
  return ok;
}

// The line that side plates short of their minima for brace (0 or 1, -1
// both) are left out, with the minima they miss.
static void Print_Side_Plates_Left_Out(OLIFile* file, const JointGeometryRecord* g, int brace) {
  char shortfalls[400], line[520];
  Format_Plate_Shortfalls(g, false, Get_Plate_Table(g), brace, shortfalls, sizeof shortfalls);
  Format_OLI_Text(line, sizeof line,
                  "Die Seitenlamellen erfüllen die Mindestmaße nicht%s%s%s: sie werden nicht angesetzt, "
                  "nachgewiesen wird der Gurt ohne sie"_cp,
                  shortfalls[0] ? " (" : "", shortfalls, shortfalls[0] ? ")" : "");
  Print_Advice_Line(file, line);
}

// One run of the unreinforced checks on the copy; its utilisations of
// brace k come back: the face modes, or the side wall (and the chord in
// the gap).
static int Run(ReinforcedCopy* copy, const JointRecord* joint, int load_case, OLIFile* file, int k, bool walls,
               const RhsChordReinforcement* r) {
  JointGeometryRecord* g = &copy->joint.geometry;
  g->sideWallsOnly = walls;
  g->withoutSideWalls = !walls;
  const int result = Run_RHS_Chord_Joint_Check(&copy->joint, load_case, file, r);
  const double* from = copy->joint.results[load_case].value;
  double* into = joint->results[load_case].value;
  if (walls) {
    into[RESULT_U_SIDE_WALL + k] = from[RESULT_U_SIDE_WALL + k];
    if (from[RESULT_RD_CHORD_GAP] != 0.0) {
      Raise_Joint_Utilisation(&into[RESULT_U_CHORD_SHEAR], from[RESULT_U_CHORD_SHEAR]);
      into[RESULT_RD_CHORD_GAP] = from[RESULT_RD_CHORD_GAP];
    }
  } else {
    into[RESULT_U_CHORD_FACE + k] = from[RESULT_U_CHORD_FACE + k];
    into[RESULT_U_PUNCHING + k] = from[RESULT_U_PUNCHING + k];
    Raise_Joint_Utilisation(&into[RESULT_U_BRACE + k], from[RESULT_U_BRACE + k]);
    // CIDECT verifies the chord of an overlap joint for yielding in the
    // run of the face: it counts like every mode it prints.
    Raise_Joint_Utilisation(&into[RESULT_U_CHORD], from[RESULT_U_CHORD]);
    // The overlapping brace's run verifies the overlapped brace as well,
    // with the overlapping one's efficiency: that check is the overlapped
    // brace's, whichever of the two runs first.
    if (g->jointType == JOINT_KN && Is_Overlap_Gap(g->gap) && g->braceCount >= 2) {
      const int j = g->overlappedBrace ? 1 : 0;
      if (k != j) Raise_Joint_Utilisation(&into[RESULT_U_BRACE + j], from[RESULT_U_BRACE + j]);
    }
  }
  return result;
}

static void Print_Run(OLIFile* detail, const char* what, bool cidect, const char* table,
                      const char* values) {
  if (!detail) return;
  Write_OLI_Text(detail, "%s%s", OLI_Indent_Prefix, what);
  if (!cidect) Write_OLI_Text(detail, "  " CT_ARROW "  Tabelle %s"_cp, table);
  if (values) Write_OLI_Text(detail, " mit %s", values);
  Write_OLI_Text(detail, "\n");
}

// In place of a run of the side walls where the braces overlap: an overlap
// joint has no shear of the chord's walls to verify (EN 1993-1-8 Table
// 7.12 gives it brace failure alone), and a run would print the overlap's
// checks once more, counted nowhere.
static void Print_No_Walls_Run(OLIFile* detail, const char* what) {
  if (detail)
    Write_OLI_Text(detail, "%s%s: Schubversagen des Gurtstabs bei Überlappung nicht nachzuweisen\n"_cp,
                   OLI_Indent_Prefix, what);
}

// The runs of brace i; 0 when one of them returned 0.
static int Check_Brace(ReinforcedCopy* copy, JointRecord* joint, int load_case, OLIFile* file, int i,
                       OLIFile* detail) {
  const JointGeometryRecord* g = &joint->geometry;
  const bool k_joint = g->jointType == JOINT_KN, cidect = joint->useCidect != 0;
  const bool overlap = k_joint && Is_Overlap_Gap(g->gap);
  const char* table = k_joint ? "7.12" : "7.11";
  const double t0 = g->chord.t_w;
  int result = 1;
  char values[160];

  if (g->chordPlate) {
    Start_Copy(copy, joint, i);
    const PlateRecord* p = &g->chordPlateData;
    RhsChordReinforcement r{};
    const bool ok = Flange_Plate_Suffices(joint, i, detail, joint->print.resultMode);
    if (ok) {
      // The face the braces stand on is the plate's: its yield lines and
      // punching form in the plate's steel, also where it is weaker than
      // the chord's.  EN 1993-1-8 Table 7.17 gives the plate's own
      // strength only to a brace in tension of a T, Y or X joint; in
      // compression and in a K joint the plate takes the chord face's
      // place in the chord's formulas with their f_y0, so the weaker of
      // the two steels carries the brace.
      const bool tension = joint->results[load_case].value[RESULT_N_ED + i] > -JOINT_NO_FORCE;
      const bool own = !k_joint && tension;
      r.faceThickness = p->t;
      r.faceStrength = own ? p->material.fy : std::fmin(g->chord.material.fy, p->material.fy);
      if (!k_joint) {
        copy->joint.geometry.knOverride = 1.0;
        // EN 1993-1-8 Table 7.17: in tension the plate carries the brace
        // with its own width, in compression it takes the face's place.
        if (tension) r.faceWidth = p->b;
      }
      // The face's width as the formulas take it: the plate's under a brace
      // in tension, the chord's under one in compression, whose β is
      // b_i/b0 whatever β_p the plate's minima ask.
      if (own)
        std::snprintf(values, sizeof values,
                      "t╬\\0╬r = t╬\\p╬r = %.1lf mm, b╬\\0╬r = b╬\\p╬r = %.1lf mm, f╬\\y0╬r = "
                      "f╬\\yp╬r = %.1lf N/mm², k╬\\n╬r = 1"_cp,
                      p->t, p->b, r.faceStrength);
      else if (!k_joint)
        std::snprintf(values, sizeof values,
                      "t╬\\0╬r = t╬\\p╬r = %.1lf mm, b╬\\0╬r = %.1lf mm, f╬\\y0╬r = min(f╬\\y0╬r, "
                      "f╬\\yp╬r) = %.1lf N/mm², k╬\\n╬r = 1"_cp,
                      p->t, Get_Member_Width(&g->chord, 0, g->chordTurned), r.faceStrength);
      else
        std::snprintf(values, sizeof values,
                      "t╬\\0╬r = t╬\\p╬r = %.1lf mm, f╬\\y0╬r = min(f╬\\y0╬r, f╬\\yp╬r) = %.1lf N/mm²"_cp,
                      p->t, r.faceStrength);
      Print_Run(detail, "╬BGurtlamelle╬r"_cp, cidect, table, values);
    } else {
      Print_Run(detail, "ohne Gurtlamelle", cidect, table, nullptr);
    }
    if (!Run(copy, joint, load_case, file, i, false, ok ? &r : nullptr)) result = 0;
    if (!g->sidePlates && overlap) {
      Print_No_Walls_Run(detail, "ohne Gurtlamelle");
    } else if (!g->sidePlates) {
      copy->joint.geometry.knOverride = 0.0;
      std::snprintf(values, sizeof values, "t╬\\0╬r = %.1lf mm"_cp, t0);
      Print_Run(detail, "ohne Gurtlamelle", cidect, table, ok ? values : nullptr);
      if (!Run(copy, joint, load_case, file, i, true, nullptr)) result = 0;
    }
  }
  if (g->sidePlates && overlap) {
    Print_No_Walls_Run(detail, "Seitenlamellen nicht angesetzt");
    if (!g->chordPlate) {
      Start_Copy(copy, joint, i);
      Print_Run(detail, "ohne Seitenlamellen", cidect, table, nullptr);
      if (!Run(copy, joint, load_case, file, i, false, nullptr)) result = 0;
    }
  } else if (g->sidePlates) {
    Start_Copy(copy, joint, i);
    const PlateRecord* p = &g->sidePlateData;
    RhsChordReinforcement r{};
    const bool ok = Side_Plates_Suffice(joint, i, detail);
    if (!ok && file && joint->print.resultMode >= 1) Print_Side_Plates_Left_Out(file, g, i);
    if (ok) {
      r.wallThickness = t0 + p->t;
      r.wallPlate = p->t;
      r.wallStrength = std::fmin(g->chord.material.fy, p->material.fy);
      // The plates thicken the side walls alone: the face keeps the chord's
      // t0 and f_y0 (γ = b0/(2·t0) and the face's formulas).
      std::snprintf(values, sizeof values,
                    "t╬\\0╬r = t╬\\0╬r+t╬\\p╬r = %.1lf mm, f╬\\y0╬r = min(f╬\\y0╬r, f╬\\yp╬r) = %.1lf N/mm² "
                    "in den Seitenwänden"_cp,
                    t0 + p->t, r.wallStrength);
      Print_Run(detail, "Seitenlamellen", cidect, table, values);
    } else {
      Print_Run(detail, "ohne Seitenlamellen", cidect, table, nullptr);
    }
    if (!Run(copy, joint, load_case, file, i, true, ok ? &r : nullptr)) result = 0;
    if (!g->chordPlate) {
      std::snprintf(values, sizeof values, "t╬\\0╬r = %.1lf mm"_cp, t0);
      Print_Run(detail, ok ? "Seitenlamellen" : "ohne Seitenlamellen", cidect, table, ok ? values : nullptr);
      if (!Run(copy, joint, load_case, file, i, false, nullptr)) result = 0;
    }
  }
  return result;
}

// Plates that count for no brace leave the bare joint: its lines say why
// each plate is left out, brace by brace, and one sentence that the joint
// is proved without them; then the bare chord's families prove it with
// the bare chord's table and values (a square chord by Table 7.10 where
// its conditions hold, else Tables 7.11 and 7.12), as they prove it
// without plates.  The sentence names the computation by its joint and
// table: a K joint whose shares are computed apart, the balanced ones as
// a K joint and a brace's rest as a T joint, may count the plate in one
// of them and not in the other.
static int Check_Without_Plates(JointRecord* joint, int load_case, OLIFile* file) {
  JointGeometryRecord* g = &joint->geometry;
  OLIFile* detail = Is_Detail_Printing(joint, file) ? file : nullptr;
  const bool k_joint = g->jointType == JOINT_KN, overlap = k_joint && Is_Overlap_Gap(g->gap);
  const char* table = k_joint ? "7.18" : "7.17";
  const char* type = Get_Joint_Type_Print_Name(g->jointType);
  if (detail) Write_OLI_Text(detail, "%s╬HLamellen (Tabelle %s, %s-Knoten)\n"_cp, OLI_Indent_Prefix, table, type);
  // Side plates of an overlap joint have no walls to verify, whatever
  // their size: one line says so.
  if (g->sidePlates && overlap) Print_No_Walls_Run(detail, "Seitenlamellen nicht angesetzt");
  const bool per_brace = g->chordPlate || (g->sidePlates && !overlap);
  const int count = g->braceCount < 2 ? g->braceCount : 2;
  for (int i = 0; i < count && per_brace; ++i) {
    if (detail) Write_OLI_Text(detail, "%s╬_Strebe %d╬r\n"_cp, OLI_Indent_Prefix, Get_Printed_Brace_Number(g, i));
    if (g->chordPlate) Flange_Plate_Suffices(joint, i, detail, joint->print.resultMode);
    if (g->sidePlates && !overlap) Side_Plates_Suffice(joint, i, detail);
  }
  if (file && joint->print.resultMode >= 1) {
    if (g->chordPlate) {
      char braces[24] = "keine Strebe", line[192];
      if (count == 1) std::snprintf(braces, sizeof braces, "Strebe %d nicht", Get_Printed_Brace_Number(g, 0));
      Format_OLI_Text(line, sizeof line,
                      "Die Gurtlamelle wird in der Berechnung als %s-Knoten (Tabelle %s) für %s angesetzt: "
                      "nachgewiesen wird der Knoten ohne sie"_cp,
                      type, table, braces);
      Print_Advice_Line(file, line);
    }
    if (g->sidePlates && !overlap) Print_Side_Plates_Left_Out(file, g, count == 1 ? 0 : -1);
  }
  const int chord_plate = g->chordPlate, side_plates = g->sidePlates;
  g->chordPlate = g->sidePlates = 0;
  int taken = Check_Square_Chord_Joint_Table_7_10(joint, load_case, file);
  if (!taken) taken = Check_RHS_Chord_Joint(joint, load_case, file);
  g->chordPlate = chord_plate, g->sidePlates = side_plates;
  return taken;
}

int Check_Reinforced_RHS_Chord_Joint(JointRecord* joint, int load_case, OLIFile* file) {
  const JointGeometryRecord* g = &joint->geometry;
  if (!Is_Reinforced_Chord_Joint(g)) return 0;
  if (!g->chordPlate && !g->sidePlates) return 0;
  if (load_case == -1) return 1;
  Assert_Joint_Family_Entry(joint);
  if (!joint->results || load_case < 0 || load_case >= joint->resultCount) return 0;
  if (!Counts_Any_Reinforcing_Plate(g)) return Check_Without_Plates(joint, load_case, file);
  if (Check_RHS_Chord_Validity(joint, load_case, file)) return 1;
  if (joint->validityOnly) return 1;

  const bool normal = file && joint->print.resultMode >= 1;
  OLIFile* detail = Is_Detail_Printing(joint, file) ? file : nullptr;
  if (detail)
    Write_OLI_Text(detail, "%s╬HTragfähigkeit (Tabelle %s, %s-Knoten mit Lamellen)\n"_cp,
                   OLI_Indent_Prefix, g->jointType == JOINT_KN ? "7.18" : "7.17",
                   Get_Joint_Type_Print_Name(g->jointType));
  int result = 1;
  const int count = g->braceCount < 2 ? g->braceCount : 2;
  ReinforcedCopy copy;
  Open_Copy(&copy, joint);
  for (int i = 0; i < count; ++i) {
    if (i > 0 && normal) Add_OLI_Space_Before(0.3);
    if (file) Write_OLI_Text(file, "%s╬_Strebe %d╬r\n"_cp, OLI_Indent_Prefix, Get_Printed_Brace_Number(g, i));
    if (!Check_Brace(&copy, joint, load_case, file, i, detail)) result = 0;
  }
  Close_Copy(&copy);
  return result;
}
