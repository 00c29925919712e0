// The joint proof: the working copy, the title with the 3D picture, the
// input echo and hints, the data check, the run over the load combinations
// (the checks of each in load_case_checks.cpp) with the printed pass held
// to the silent one, the final result, the annex values, the standards and
// the literature, and the combination shown in detail.
#include "stahl_ec3/hohlprofil/joint_proof.h"

#include <unistd.h>

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "itools/oligfx_lines.h"
#include "itools/oligraphic.h"
#include "itools/olipicture.h"
#include "itools/strops.h"
#include "itools/toolsfile.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "nad/nad_active.h"
#include "nad/nad_ec3_print.h"
#include "nad/nad_norms.h"
#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/input_taken.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"
#include "stahl_ec3/hohlprofil/joint_proof_run.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/last_hohlprofil.h"
#include "stahl_ec3/hohlprofil/load_case_checks.h"
#include "stahl_ec3/hohlprofil/proof_echo.h"
#include "widgets/plotcolours.h"

enum { PROOF_PRINT_FLAGS = 0x380, PROOF_RESULTS_SINGLE = 5 };

static void Space(void) { Add_OLI_Space_Before(0.3); }

static int Braces_In_Use(const JointRecord* w) {
  return w->geometry.braceCount < JOINT_BRACES ? w->geometry.braceCount : int(JOINT_BRACES);
}

/* ---- title ---- */

// The picture of the 3D view under the title, framed, when there is one.
static void Print_Scene_Picture(OLIFile* file) {
  char picture[SCENE_NAME_SIZE];
  Make_Scene_Picture_Name(picture);
  OLI_GRAPHIC_Picture_Info info;
  if (access(picture, F_OK) != 0 || !Probe_Picture_Info(picture, &info)) return;
  const double w = info.size[0], h = info.size[1];
  End_OLI_Text(file);
  Begin_OLI_Graphic(file, 0, h, w, 0, 1, 1, 0, nullptr);
  OLIPictureRef ref = OLI_Default_Picture_Ref;
  ref.flags = 0x1020;  // embedded, with its resolution
  ref.integer = info.resolution;
  Write_OLI_Picture_Ref(file, 0, 0, picture, &ref);
  Set_Plot_Colour(Plot_Colour_Slots.outline);
  Draw_OLI_Line(0, 0, w, 0);
  Draw_OLI_Line(w, 0, w, h);
  Draw_OLI_Line(w, h, 0, h);
  Draw_OLI_Line(0, h, 0, 0);
  Fprintf_If_Open(OLI_Graphic.stream, " -1\n");
  OLI_setYPositionCM(file, 1, -0.5f);
}

static void Print_Proof_Title(JointRecord* w, OLIFile* file) {
  OLI_setFlags(file, PROOF_PRINT_FLAGS);
  Init_Plot_Colour_Table();
  Write_OLI_Text(file, "%s", "Nachweis eines geschweißten Hohlprofilknotens"_cp);
  Write_OLI_Text(file, "  ╬S%s, NA: %s"_cp, Get_Norm_Designation(NORM_EC3_1_8, 1, 1),
                 Get_Active_NAD_Display_Name());
  // The annex the input asked for, where another stands in for it, as the
  // echo names a value given beside the one taken.
  if (const char* asked = Get_Replaced_NAD_Name(); *asked)
    Write_OLI_Text(file, " (Eingabe «%s», nicht gefunden)"_cp, asked);
  Write_OLI_Text(file, "\n");
  // An annex file that lacked a block of its EC 3 section gave the proof
  // that block's recommended values, not the annex's own: said under the
  // annex's name, whatever else the print list shows of it.
  for (const int bit : {NAD_EC3_1_DEFAULTED, NAD_EC3_8_DEFAULTED})
    if (const char* note = Get_NAD_Defaulted_Block_Note(bit); *note) Print_Advice_Line(file, note);
  Space();
  Print_Remarks_Block(file, w->print.remark);
  if (w->print.photorealistic) Print_Scene_Picture(file);
}

/* ---- before the combinations ---- */

// A library RHS turned by 90° becomes the parametric section it stands for,
// so that every check reads its dimensions in the joint's axes.
static void Turn_Library_RHS_Members(JointRecord* w) {
  JointGeometryRecord& g = w->geometry;
  Rotate_RHS_Member_Profile(&g.chord, g.chordTurned, 1);
  for (int i = 0; i < Braces_In_Use(w); ++i)
    Rotate_RHS_Member_Profile(&g.braces[i].profile, g.braces[i].turned, 1);
}

// The conditions of the CIDECT formulas that the braces must keep.
static void Print_CIDECT_Advice(const JointRecord* w, OLIFile* target) {
  const JointGeometryRecord& g = w->geometry;
  const ProfileRecord& chord = g.chord;
  for (int i = 0; i < Braces_In_Use(w); ++i) {
    const ProfileRecord& p = g.braces[i].profile;
    char line[160];
    if (g.braceKind == MEMBER_CHS && p.t_w > chord.t_w + 0.001) {
      Format_OLI_Text(line, sizeof line, "Strebe %d: Wanddicke t╬\\%d╬r = %.1lf mm > Gurtwanddicke t╬\\0╬r = %.1lf mm"_cp,
                      i + 1, i + 1, p.t_w, chord.t_w);
      Write_OLI_Text(target, "%s%s  %s\n", OLI_Indent_Prefix, line, Get_EC3_Condition_Marker());
      Request_EC3_1_8_Advice(w->advicePending, "%s", line);
    }
    if (p.material.fy > chord.material.fy + 0.001) {
      Format_OLI_Text(line, sizeof line,
                      "Strebe %d: Streckgrenze f╬\\y%d╬r = %.1lf N/mm² > Gurtstreckgrenze f╬\\y0╬r = %.1lf  N/mm²"_cp,
                      i + 1, i + 1, p.material.fy, chord.material.fy);
      Write_OLI_Text(target, "%s%s  %s\n", OLI_Indent_Prefix, line, Get_EC3_Condition_Marker());
      Request_EC3_1_8_Advice(w->advicePending, "%s", line);
    }
  }
}

// The combinations that Run_Load_Cases computes from first on (only first
// when alone), their joint checks run silently to note the lines that take
// β: the rows, the advice and the case copy end as they were.
static void Collect_Beta_Uses(JointProofRun* run, int first, bool alone) {
  JointRecord* w = &run->work;
  const int type = w->geometry.jointType;
  const EC3AdviceRecord advice = run->advicePending;
  const bool fixed = run->fixedGeometry;
  Start_Beta_Uses(&run->betaUses, w->geometry.beta, w->geometry.eta);
  run->fixedGeometry = true;
  for (int i = first; i < w->loadCount; ++i) {
    if (i != first && !Has_Load_Values(&w->loads[i])) continue;
    const JointResultRecord start = w->results[i];
    run->caseGeometry = false;
    // The lines are those of the limits whose joint checks the combination
    // prints.
    ParallelFeet feet = {0, 0, 0};
    Choose_Parallel_Feet(run, i, &feet);
    const int feet_of_joint[2] = {feet.joint, feet.rotation};
    run->collectBetaUses = true;
    for (int k = 0; k < (feet.rotation != feet.joint ? 2 : 1); ++k) {
      w->parallelFoot = feet_of_joint[k];
      Form_Load_Case_Design_Forces(run, i, nullptr);
      Check_Joint_Load_Case(run, i, nullptr);
      w->geometry.jointType = type;
      w->results[i] = start;
    }
    run->collectBetaUses = false;
    w->parallelFoot = 0;
    if (alone) break;
  }
  run->fixedGeometry = fixed;
  run->caseGeometry = false;  // the printed pass fills the case copy anew
  run->wideKJoint = 0;
  run->advicePending = advice;
}

// The letter of the first brace's depth in the joint plane that η takes:
// a plate across the chord stands with its thickness in the plane, one
// along it with its height; a tube with its diameter.
static const char* Brace_Depth_Symbol(const JointGeometryRecord* g) {
  if (g->braceKind == MEMBER_PLATE) return g->plateOrientation ? "t" : "h";
  return g->braceKind == MEMBER_CHS ? "d" : "h";
}

// β and η of the working joint, printed before the combinations Run_Load_Cases
// computes from first_case on (alone: first_case only).  false when β exceeds 1:
// the proof stops.
static bool Prepare_Joint_Factors(JointProofRun* run, OLIFile* file, OLIFile* target, int first_case, bool alone) {
  JointRecord* w = &run->work;
  JointGeometryRecord& g = w->geometry;
  const int mode = w->print.resultMode, type = g.jointType;
  g.beta = Calc_Joint_Beta(&g, nullptr);
  // β is 1 exactly where it lies on 1 within the data file's precision:
  // above it, it is above 1 as its numbers are.
  if (g.beta > 1.0) {
    if (mode > 0 && target) Calc_Joint_Beta(&g, target);
    if (file) {
      if (mode == 0) Calc_Joint_Beta(&g, file);
      Write_OLI_Text(file, "%s" OLI_BETA " %s 1  %s\n"_cp, OLI_Indent_Prefix, Get_Failed_LE_Sign(),
                     Get_Not_OK_Marker());
    }
    if (!Batch_Mode_Flag) {
      char text[96], shown[LIMIT_TEXT_SIZE];
      std::snprintf(text, sizeof text, "Fehler: Beiwert " OLI_BETA " = %s > 1"_cp, Format_Width_Ratio(shown, g.beta));
      PrintMessage(text);
    }
    return false;
  }
  const MemberRecord& first = g.braces[0];
  const bool along_plate = g.braceKind == MEMBER_PLATE && !g.plateOrientation;
  const bool t_or_x = type == JOINT_TY || type == JOINT_X;
  // A box brace on a tube chord takes η as an I-section does.
  const bool box_on_tube = g.braceKind == MEMBER_RHS && g.chordKind == MEMBER_CHS;
  const bool applies = along_plate || g.braceKind == MEMBER_IH || (t_or_x && (g.chordKind == MEMBER_RHS || box_on_tube));
  g.eta = 0.0;
  if (applies) {
    const double c0 = Get_Member_Width(&g.chord, 0, g.chordTurned);
    g.eta = c0 > 0.0 ? Get_Member_Height(&first.profile, g.plateOrientation, first.turned) / c0 : 0.0;
  }
  run->ratiosShown = false;
  run->shownRatios = {g.beta, g.beta, g.eta, g.eta};
  if (mode > 0 && target) {
    // The lines after β and η take them as they print: they are worked
    // out first.
    Collect_Beta_Uses(run, first_case, alone);
    Calc_Joint_Beta(&g, target, &run->betaUses, &run->shownRatios.shownBeta);
    // Printed only where it applies: the brace depth over c0 is never 0.
    if (applies) {
      char formula[64];
      std::snprintf(formula, sizeof formula, "%s╬\\%d╬r/%s╬\\0╬r"_cp, Brace_Depth_Symbol(&g),
                    Get_Printed_Brace_Number(&g, 0), Get_Chord_Width_Symbol(&g));
      Print_Joint_Eta(target, formula, g.eta, &run->betaUses, &run->shownRatios.shownEta);
    }
    run->ratiosShown = true;
  }
  if (mode > 0 && target) {
    if (type == JOINT_DY) Write_OLI_Text(target, "%sDY-Knoten: Nachweis mit X-Knoten\n", OLI_Indent_Prefix);
    // Brace 3 of a spatial KT joint stands alone in its plane, braces 1
    // and 2 in theirs.
    if (type == JOINT_KT && g.spatial)
      Write_OLI_Text(target, "%sräumlicher KT-Knoten: Berechnung der Streben 1 und 2 als K-Knoten ihrer Ebene, "
                     "Strebe 3 als T-Knoten ihrer eigenen Ebene\n"_cp, OLI_Indent_Prefix);
    else if (type == JOINT_KT)
      Write_OLI_Text(target, "%sKT-Knoten: Berechnung der Streben 1, 2 und 3 als KT-Knoten nach Vorzeichengruppen\n",
                     OLI_Indent_Prefix);
  }
  return true;
}

/* ---- the combinations ---- */

static void Print_Load_Case_Heading(JointProofRun* run, int i, OLIFile* file, bool governing) {
  const JointRecord* w = &run->work;
  char name[LOAD_CASE_NAME_SIZE];
  Copy_String_Bounded(name, w->loads[i].name, sizeof name);
  Remove_Print_Breaks(name);
  Trim_String(name);
  char title[160];
  if (name[0])
    std::snprintf(title, sizeof title, "Lk %d: %s", i + 1, Mark_Text_Grey(name));
  else
    std::snprintf(title, sizeof title, "Lk %d", i + 1);
  if (governing) std::strncat(title, " (maßgebend)"_cp, sizeof title - std::strlen(title) - 1);
  OLI_setBookmark(file, 19, nullptr);
  run->headingLevel = Print_Proof_Heading(file, 0, 16, title);
  Space();
}

/* ---- the printed pass held to the silent pass ---- */

// A combination printed in detail after the result table is computed
// again, printing: its print-out must show the numbers of the row that the
// table and the final result were printed from.  The printing pass starts
// from a cleared row, as the silent pass did, and the row ends as the
// silent pass left it.  The debug builds compare the two rows bit for bit,
// and in the result modes that print every combination as it is computed
// they run a silent pass beside the printed one to compare with.

static int Compared_Passes = 0;  // debug statistics: rows compared since the program started

int Find_Different_Result_Field(const JointResultRecord* a, const JointResultRecord* b) {
  if (a->kTransformed != b->kTransformed) return RESULT_K_TRANSFORMED;
  for (int field = RESULT_FIRST_VALUE; field < RESULT_ROTATION; ++field)
    if (std::memcmp(&a->value[field], &b->value[field], sizeof a->value[field]) != 0) return field;
  if (a->rotationOk != b->rotationOk) return RESULT_ROTATION;
  if (a->validityViolated != b->validityViolated) return RESULT_ROTATION + 1;
  if (!Same_Chord_Node(&a->node, &b->node)) return RESULT_ROTATION + 2;
  if (a->planes != b->planes ||
      std::memcmp(a->planeBraceTotal, b->planeBraceTotal, sizeof a->planeBraceTotal) != 0 ||
      std::memcmp(a->planeBraceUndivided, b->planeBraceUndivided, sizeof a->planeBraceUndivided) != 0 ||
      std::memcmp(a->planeBraceMu, b->planeBraceMu, sizeof a->planeBraceMu) != 0)
    return RESULT_ROTATION + 3;
  return -1;
}

int Count_Compared_Load_Case_Passes(void) { return Compared_Passes; }

#ifdef HP_DEBUG_CHECKS
// A printed combination whose row is not its silent pass's would show one
// proof and report another: the debug builds say where and stop.
static void Assert_Same_Passes(const JointResultRecord* silent, const JointResultRecord* printed, int i) {
  ++Compared_Passes;
  const int field = Find_Different_Result_Field(silent, printed);
  if (field < 0) return;
  const bool numbered = field > RESULT_K_TRANSFORMED && field < RESULT_ROTATION;
  std::fprintf(stderr, "Lk %d: printed and silent pass differ in field %d (%.17g, %.17g)\n", i + 1, field,
               numbered ? printed->value[field] : 0.0, numbered ? silent->value[field] : 0.0);
  assert(!"the printed pass of a combination left another row than its silent pass");
}

// Combination i computed silently from the row as it stands, which is put
// back: the row and the pending advice end as they were, so that the
// print-out of a debug build is the print-out of any other.
static void Run_Silent_Pass(JointProofRun* run, int i, JointResultRecord* silent) {
  JointResultRecord* row = &run->work.results[i];
  const JointResultRecord start = *row;
  const EC3AdviceRecord advice = run->advicePending;
  Check_Load_Case(run, i, nullptr, false);
  *silent = *row;
  *row = start;
  run->advicePending = advice;
}
#endif

// Combination i printed into target: in the run over the combinations
// (again false) or again after the result table, when its row holds the
// silent pass's results already.  True when a check failed.
static bool Check_Printed_Load_Case(JointProofRun* run, int i, OLIFile* target, bool again) {
  JointResultRecord* row = &run->work.results[i];
  JointResultRecord silent = *row;
  if (again) {
    std::memset(row, 0, sizeof *row);  // as the proof cleared it for the silent pass
  } else {
#ifdef HP_DEBUG_CHECKS
    Run_Silent_Pass(run, i, &silent);
#endif
  }
  const bool failed = Check_Load_Case(run, i, target, true);
#ifdef HP_DEBUG_CHECKS
  Assert_Same_Passes(&silent, row, i);
#endif
  if (again) *row = silent;
  return failed;
}

// The combinations from first on (those without loads are passed over, the
// first is always computed); only the first one when alone is set, which
// is then printed again after the result table.  The governing combination
// is kept as the rows are computed.
static void Run_Load_Cases(JointProofRun* run, OLIFile* target, int first, bool alone) {
  JointRecord* w = &run->work;
  if (!alone) Start_Governing_Load_Case(w);
  for (int i = first; i < w->loadCount; ++i) {
    if (i != first && !Has_Load_Values(&w->loads[i])) continue;
    if (target && !alone) Print_Load_Case_Heading(run, i, target, false);
    const bool failed =
        target ? Check_Printed_Load_Case(run, i, target, alone) : Check_Load_Case(run, i, nullptr, true);
    if (failed) w->failed = 1;
    if (!alone) Note_Governing_Load_Case(w, i);
    if (target) {
      End_OLI_Text(target);
      OLI_setBookmark(target, 17, nullptr);
      --run->headingLevel;
      OLI_setBookmark(target, 20, nullptr);
    }
    if (alone) break;
  }
}

/* ---- after the combinations ---- */

static void Print_Literature(const JointRecord* w, OLIFile* file) {
  const char* s = OLI_Indent_Prefix;
  if (w->geometry.chordKind == MEMBER_CHS) {
    Write_OLI_Text(file, "%s%s: %s\n", s, "Wardenier, Kurobane, Packer, van der Vegte, Zhao",
                   "Berechnung + Bemessung von");
    Write_OLI_Text(file,
                   "%s  Verbindungen aus Rundhohlprofilen unter vorwiegend ruhender Belastung, "
                   "CIDECT 1, 2. Auflage 2008/2011\n",
                   s);
  } else {
    Write_OLI_Text(file, "%s%s: %s\n", s, "Packer, Wardenier, Zhao, van der Vegte, Kurobane",
                   "Anschlüsse mit rechteckigen"_cp);
    Write_OLI_Text(file,
                   "%s  Hohlprofilen unter vorwiegend ruhender Belastung, CIDECT 3, 2. Auflage "
                   "2009/2012\n",
                   s);
  }
  Space();
}

static void Print_Annex_And_Rules(JointProofRun* run, OLIFile* file) {
  const JointRecord* w = &run->work;
  if (w->print.annexParameters && !Get_Active_NAD_Fault()) {  // a faulty annex has only the defaults
    run->headingLevel = Print_Proof_Heading(file, 1, 0, "Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp);
    Print_NAD_EC3_1_Parameters(file);
    Print_NAD_EC3_8_Parameters(file);
  }
  if (w->print.rules) {
    run->headingLevel = Print_Proof_Heading(file, 1, 0, "Vorschriften");
    Space();
    for (NormCode code : {NORM_EC0, NORM_EC3_1_1, NORM_EC3_1_8}) {
      const char* lines[NORM_REFERENCES_MAX];
      const int n = Get_Norm_References(code, lines);
      for (int k = 0; k < n; ++k) Write_OLI_Text(file, "%s%s\n", OLI_Indent_Prefix, lines[k]);
      Space();
    }
    if (w->useCidect == 1) Print_Literature(w, file);
    End_OLI_Text(file);
  }
}

// The combination printed in detail after the result: -1 for none.  The
// governing one is the one the verdict of the final result stands on (its
// failing maximum, its failed joint rotation or its largest utilisation
// computed); when none was computed it is the governing one, not
// determinable.
static int Detail_Load_Case(const JointRecord* w) {
  const int mode = w->print.resultMode, detail = w->print.detailedCase;
  int k = -1;
  if ((mode == PRINT_RESULTS_TABULAR && detail > 0) || mode == PRINT_RESULTS_GOVERNING)
    k = Find_Verdict_Load_Case(w);
  else if ((mode == PRINT_RESULTS_TABULAR || mode == PROOF_RESULTS_SINGLE) && detail < 0)
    k = -detail - 1;
  return k >= 0 && k < w->loadCount ? k : -1;
}

static void Print_Detail_Load_Case(JointProofRun* run, OLIFile* file) {
  JointRecord* w = &run->work;
  const int k = Detail_Load_Case(w);
  if (k < 0) return;
  // The result mode 4 prints the governing combination whatever the
  // detailed combination names: its heading says so.
  const bool governing = w->print.detailedCase > 0 || w->print.resultMode == PRINT_RESULTS_GOVERNING;
  End_OLI_Text(file);
  OLI_reserveSpaceCM(file, 3.0f);
  Print_Load_Case_Heading(run, k, file, governing);
  w->print.resultMode = w->print.resultMode == PROOF_RESULTS_SINGLE ? 2 : 1;
  if (w->geometry.jointType != JOINT_RE && w->checkJoint) Prepare_Joint_Factors(run, file, file, k, true);
  run->caseGeometry = false;  // the factors and the print control are set anew: the case copy takes them all
  run->wideKJoint = 0;        // and β, which decides it
  Run_Load_Cases(run, file, k, true);
}

/* ---- the proof ---- */

// Whether the proof would change a value of the caller's load table: it
// zeroes what does not show, and a spatial joint's data check clears the
// moments and shear forces of brace 1.
static bool Proof_Changes_Loads(const JointRecord* r) {
  if (Has_Small_Loads(r)) return true;
  if (!r->geometry.spatial) return false;
  for (int i = 0; i < r->loadCount; ++i) {
    const LoadCaseRow& row = r->loads[i];
    for (double v : {row.Mip1, row.Vip1, row.Mop1, row.Vop1})
      if (v != 0.0 || std::signbit(v)) return true;
  }
  return false;
}

// The working copy's rows: the caller's load table unless the proof would
// change it (then a copy of its own), and the caller's result rows, which
// every combination writes into directly.
static void Lend_Proof_Rows(JointProofRun* run) {
  JointRecord* r = run->joint;
  JointRecord* w = &run->work;
  run->ownLoads = !r->loads || Proof_Changes_Loads(r);
  if (run->ownLoads) {
    Copy_Load_Table(r, w);
    Zero_Small_Loads(w);
  } else {
    w->loads = r->loads;
    w->loadCount = r->loadCount;
  }
  run->ownResults = !r->results || r->resultCount != w->loadCount;
  if (run->ownResults) {
    Renew_Joint_Results(w);
  } else {
    w->results = r->results;
    w->resultCount = r->resultCount;
  }
}

// The run's copies give back what they own, and the sections' classes it
// kept are forgotten with it.
static void Release_Proof_Run(JointProofRun* run) {
  Forget_Section_Class_Memos();
  for (JointRecord* copy : {&run->work, &run->caseCopy}) {
    JointGeometryRecord& g = copy->geometry;
    for (MemberRecord& b : g.braces) Release_Profile(&b.profile);
    Release_Profile(&g.chord);
  }
  if (!run->ownLoads) run->work.loads = nullptr;  // the caller's
  if (!run->ownResults) run->work.results = nullptr;
  Free_Joint_Data(&run->work);
  run->caseCopy.loads = nullptr;  // the run's own rows
  run->caseCopy.results = nullptr;
}

// The proof, with plot_file its drawing also into the plot file.
static int Prove_Joint(JointRecord* r, OLIFile* file, bool plot_file) {
  if (!r) return JOINT_PROOF_DONE;
  int result = JOINT_PROOF_DONE;
  r->governingCase = -1;
  r->failed = 0;
  r->maxUtilisation = 0.0;
  Renew_Joint_Results(r);
  r->validityViolated = 0;

  JointProofRun run{};
  run.joint = r;
  Forget_Section_Class_Memos();  // the memos of the compute pass are the run's
  JointRecord* w = &run.work;
  Copy_Joint_Settings(r, w);
  // The factors the echo prints are those the checks divide by: taken from
  // the active annex before anything is printed.
  Reload_Joint_Factors(w);
  // So are the grades: β_w above all, which the annex decides.
  Complete_Joint_Materials(w);
  // And what the record keeps as its data file holds it (a weld's opening
  // angle, how a flat is made): as the checks take it.
  Derive_Joint_Kept_Fields(w);
  w->advicePending = &run.advicePending;  // the run starts with no advice pending
  Lend_Proof_Rows(&run);
  // The members' profiles stay as they are over the combinations: their
  // section values are computed once per proof.
  w->sectionStore = &run.sectionStore;
  w->governingCase = -1;
  w->failed = 0;
  w->maxUtilisation = 0.0;
  if (file) Print_Proof_Title(w, file);
  w->loadedCaseCount = 0;
  for (int i = 0; i < w->loadCount; ++i) w->loadedCaseCount += Has_Load_Values(&w->loads[i]);

  bool echoed = false;
  if (file) {
    int plot = 0;
    echoed = Print_Joint_Input_Echo(w, file, &run.headingLevel, plot_file ? &plot : nullptr) != 0;
    if (plot) result |= JOINT_PROOF_PLOT_FAILED;
    Print_Joint_Hints(w, file);
  }
  auto back_from_echo = [&] {
    if (echoed && run.headingLevel > 1) --run.headingLevel;
  };
  auto capacity_failed = [&] {
    Space();
    Write_OLI_Text(file, "%s╬B%s\n"_cp, OLI_Indent_Prefix, Get_Capacity_Failed_Text());
  };

  const int mode = w->print.resultMode;
  const int check_mode = mode >= PRINT_RESULTS_TABULAR ? 1 : mode;
  bool computed = false, refused = false;
  // Its boxes are lines on standard error in batch mode: an input error says
  // why nothing was proved wherever the proof runs.
  const int refused_input = Check_Joint_Input_Data(w, file, check_mode, 1);
  // A joint without CIDECT formulas is proved by EN 1993-1-8 whatever its
  // switch says, which the data check said; so no check, no literature
  // takes the switch from here on.
  if (!Takes_CIDECT_Formulas(w)) w->useCidect = 0;
  if (refused_input) {
    w->failed = 1;
    w->maxUtilisation = RESULT_NOT_DETERMINABLE;
    refused = true;
    if (file) {
      Space();
      Print_Failed_Line(file, "Fehler in den Eingabedaten");
      capacity_failed();
    }
  } else {
    if (file) back_from_echo();
    if (w->loadedCaseCount == 0) {
      if (file) {
        Space();
        Write_OLI_Text(file, "%skeine Belastung vorhanden  " OLI_ARROW "  Nachweise werden nicht geführt %s\n"_cp,
                       OLI_Indent_Prefix, Get_Failed_Marker());
        Space();
      }
    } else {
      OLIFile* target = mode <= PRINT_RESULTS_DETAILED ? file : nullptr;
      Turn_Library_RHS_Members(w);
      if (w->useCidect && target && mode > 0) Print_CIDECT_Advice(w, target);
      const bool factors = w->checkJoint && w->geometry.jointType != JOINT_RE;
      if (factors && !Prepare_Joint_Factors(&run, file, target, 0, false)) {
        w->failed = 1;
        w->maxUtilisation = RESULT_NOT_DETERMINABLE;
        refused = true;
        if (file) capacity_failed();
      } else {
        run.fixedGeometry = true;  // from here on the checks change only the case copy's geometry
        Form_Chord_Node_Frame(w, &w->geometry, &run.nodeFrame);
        run.nodeFrameFormed = true;
        if (w->checkJoint)
          Assert_Joint_Member_Dimensions(&w->geometry, w->geometry.jointType == JOINT_RE ? 0 : Braces_In_Use(w));
        Run_Load_Cases(&run, target, 0, false);
        computed = true;
        if (file) run.headingLevel = Print_Joint_Final_Result(w, file, run.headingLevel);
      }
    }
  }
  if (file && (computed || refused)) {
    back_from_echo();
    Print_Annex_And_Rules(&run, file);
    if (computed) Print_Detail_Load_Case(&run, file);
  }

  Copy_Joint_Results_Back(w, r);
  r->validityViolated = Is_Any_Range_Violated(w);
  Release_Proof_Run(&run);
  if (file) {
    End_OLI_Text(file);
    Reset_OLI_Para_Format();
  }
  return result;
}

int Print_Joint_Proof(JointRecord* r, OLIFile* file) { return Prove_Joint(r, file, true); }

int Print_Joint_Proof_Without_Plot_File(JointRecord* r, OLIFile* file) { return Prove_Joint(r, file, false); }
