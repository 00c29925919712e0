// Joints for the tests of the joint checks: a joint record whose load and
// result rows live in the fixture, hollow sections whose values are worked
// out by hand in the comments, and the shared state of the joint checks
// reset around every test.  The component's files (section exports, import
// settings) go to a temporary folder.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "jovlib/basepath.h"
#include "jovlib/oliheading.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"
#include "stahl_ec3/hohlprofil/joint_proof_run.h"
#include "stahl_ec3/hohlprofil/jointsreset.h"
#include "stahl_ec3/profile_fixture.h"
#include "testutil.h"

// The proof run of the tests that drive the load-case checks directly:
// they build its working joint and read its results.
inline JointProofRun Test_Proof_Run;

// Combination i of the test run's working joint through the joint check,
// its design forces formed first, as the proof forms them for every check
// of a combination.
inline int Check_Test_Joint_Load_Case(int i, OLIFile* file) {
  Set_Load_Case_Design_Forces(&Test_Proof_Run.work, i, nullptr, 0);
  return Check_Joint_Load_Case(&Test_Proof_Run, i, file);
}

class JointTest : public ProfileEnvironment {
 protected:
  void SetUp() override {
    ProfileEnvironment::SetUp();
    Reset_Joint_State();
    Set_Base_Name(base_dir_.File("KN").c_str());
  }
  void TearDown() override {
    Set_Base_Name("");
    Reset_Joint_State();
    ProfileEnvironment::TearDown();
  }
  static void Reset_Joint_State() {
    Reset_Joints_Layer();
    Test_Proof_Run = JointProofRun{};
    OLI_Markers_Off = 0;
  }

  // A joint of the type with braces of one kind on a chord of another,
  // γM5 = 1.0, standard printing and cases zero-filled load and result
  // rows (named " "), each row with the node of its empty load row.
  JointRecord Joint(int type, int brace_kind, int brace_count, int chord_kind, int cases = 1) {
    JointRecord j{};
    Init_Safety_Factor_Record(&j.factors);
    j.factors.gM5 = 1.0;
    JointGeometryRecord* g = &j.geometry;
    g->jointType = type;
    g->braceKind = brace_kind;
    g->braceCount = brace_count;
    g->chordKind = chord_kind;
    g->overlappedBrace = 0;
    g->hiddenToeWelded = 1;
    g->spatialAngle = 90;
    g->braceOnly = -1;
    Init_Profile(&g->chord);
    for (MemberRecord& b : g->braces) {
      Init_Profile(&b.profile);
      b.angle = 90;
    }
    j.print.resultMode = 1;
    j.checkJoint = 1;  // as a new joint has it
    loads_.assign(cases, LoadCaseRow{});
    for (LoadCaseRow& row : loads_) row.name[0] = ' ';
    results_.assign(cases, JointResultRecord{});
    j.loadCount = j.resultCount = cases;
    j.loads = loads_.data();
    j.results = results_.data();
    // Every row a check reads holds the node's statics: that of its empty
    // load row until a test gives it forces.
    for (int i = 0; i < cases; ++i) Form_Node(j, i);
    return j;
  }

  // A joint family run on the first load combination, its node formed of
  // the load row first; its print-out goes to *printed when asked for.
  static int Run_Family(JointFamilyCheck family, JointRecord& j, std::string* printed) {
    Form_Node(j);  // as the proof forms it before every check of a combination
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = family(&j, 0, f); });
    if (printed) *printed = text;
    return result;
  }
  // The chord's end forces N0,l and N0,r in the first combination's loads,
  // which the node's statics takes (Form_Node).
  static void Chord_Ends(JointRecord& j, double N0l, double N0r) { j.loads[0].N0l = N0l, j.loads[0].N0r = N0r; }
  // Result row i's node of the chord's statics, formed as the proof forms
  // it of load row i, whose brace forces N1 to N3 are first made the row's
  // N_i,Ed (the checks' input, braces 1 and 2 in each other's positions
  // where the geometry has them exchanged) where the row holds any: every
  // row a check reads has one.
  static void Form_Node(JointRecord& j, int i = 0) {
    LoadCaseRow& l = j.loads[i];
    const double* v = j.results[i].value;
    const int first = j.geometry.bracesExchanged ? 1 : 0;
    if (v[RESULT_N_ED] != 0.0 || v[RESULT_N_ED + 1] != 0.0 || v[RESULT_N_ED + 2] != 0.0)
      l.N1 = v[RESULT_N_ED + first], l.N2 = v[RESULT_N_ED + 1 - first], l.N3 = v[RESULT_N_ED + 2];
    EccentricityMoment m;
    Form_Chord_Node(&j, &j.geometry, &l, &j.results[i].node, &m);
  }
  // The chord's forces of combination i as a check takes them: the design
  // forces N0 and M0 at the governing end, the other end in equilibrium
  // with the braces' forces of result row i (N0,r = N0,l + D), both ends
  // with the moment M0; then the node of them (Form_Node).  N0 stands at
  // the end the braces' components D make the more compressed, or of a
  // chord in tension the one with more tension.
  static void Chord_Forces(JointRecord& j, double N0, double M0, int i = 0) {
    const double* v = j.results[i].value;
    const double N[JOINT_BRACES] = {v[RESULT_N_ED], v[RESULT_N_ED + 1], v[RESULT_N_ED + 2]};
    PrestressTerm terms[JOINT_CHORD_BRACE_TERMS];
    const double D = Sum_Prestress_Terms(terms, Get_Chord_Brace_Terms(&j.geometry, N, terms));
    LoadCaseRow& l = j.loads[i];
    const bool at_left = N0 > 0.0 ? D < 0.0 : D >= 0.0;
    l.N0l = at_left ? N0 : N0 - D;
    l.N0r = at_left ? N0 + D : N0;
    l.M0l = l.M0r = M0;
    Form_Node(j, i);
  }
  // Field `field` of the first load combination's result row.
  static double Value(const JointRecord& j, int field) { return j.results[0].value[field]; }

  // CHS d × t of S235 with its area (and, where a test needs them, the
  // moduli set by the test).
  static ProfileRecord Tube(double d, double t, int grade = GRADE_S235) {
    ProfileRecord p = Parametric(PROFILE_CHS, grade);
    p.h = d, p.t_w = t;
    p.A = M_PI / 4 * (d * d - (d - 2 * t) * (d - 2 * t));
    p.d_w = d - 2 * t;
    return p;
  }

  // RHS h × b × t (height in the joint plane), walls of one thickness.
  static ProfileRecord Box(double h, double b, double t, int grade = GRADE_S235) {
    ProfileRecord p = Parametric(PROFILE_RHS, grade);
    p.h = h, p.b_fo = p.b_fu = b, p.t_w = p.t_fo = p.t_fu = t;
    return p;
  }

  std::vector<LoadCaseRow> loads_;
  std::vector<JointResultRecord> results_;
  TempDir base_dir_;
};

// A joint proved from end to end: joint_ reset before each test and freed
// after it, the headings of the print list restarted around it.
class JointProofTest : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Restart_OLI_Headings();
    Reset_Joint_Data(&joint_);
  }
  void TearDown() override {
    Free_Joint_Data(&joint_);
    Restart_OLI_Headings();
    JointTest::TearDown();
  }
  // The proof of joint_ with a print list; its result into result_.
  std::string Proof() {
    return Printed([&](OLIFile* f) { result_ = Print_Joint_Proof(&joint_, f); });
  }

  JointRecord joint_{};
  int result_ = -1;
};

// The settings of a joint proved from end to end: γM0 = γM1 = γM5 = 1,
// γM2 = 1.25, the joint checked (welds and sections not), one fillet weld
// of 5 mm for all braces.
inline void Set_Proof_Settings(JointRecord& j) {
  j.factors.gM0 = j.factors.gM1 = j.factors.gM5 = 1.0;
  j.factors.gM2 = 1.25;
  j.checkJoint = 1;
  j.uniformWelds = 1;
  j.weld.kind = WELD_FILLET;
  j.weld.throat = 5;
  j.weld.openingAngle = 90;
}

// The print-font bytes of the joint formulas.
inline const std::string kArrow = "\x88";
inline const std::string kBlueOn = "\xCE{C 1 40 140 255}";
