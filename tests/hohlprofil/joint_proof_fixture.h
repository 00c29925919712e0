// The joint proof from end to end on the record of a component: a tube T
// joint of the tests' own to start from, proved with or without a print
// list, and the shell's file context put back after each test.
#pragma once

#include <cstdio>
#include <string>

#include "itools/oligraphic.h"
#include "joint_lines.h"
#include "jovlib/modctx.h"
#include "jovlib/oliheading.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"

namespace {

class JointProof : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Restart_OLI_Headings();
    Restart_OLI_Graphic();
    saved_context_ = Module_File_Context;
    Reset_Joint_Data(&joint_);
    Tube_T_Joint();
  }
  void TearDown() override {
    Free_Joint_Data(&joint_);
    Free_Joint_Data(&Test_Proof_Run.work);
    Module_File_Context = saved_context_;
    Restart_OLI_Headings();
    Restart_OLI_Graphic();
    JointTest::TearDown();
  }

  // T joint: CHS 88.9 × 5 at 90° on CHS 168.3 × 10, S235, γM5 = 1, the
  // joint checked without welds and sections, N1 = -100 kN.
  void Tube_T_Joint() {
    JointRecord& j = joint_;
    Set_Proof_Settings(j);
    j.uniformGrade = 1;
    j.commonMaterial = Steel(GRADE_S235);
    JointGeometryRecord& g = j.geometry;
    g.jointType = JOINT_TY;
    g.braceKind = g.chordKind = MEMBER_CHS;
    g.braceCount = 1;
    g.chord = Computed(Tube(168.3, 10));
    g.braces[0].profile = Computed(Tube(88.9, 5));
    g.braces[0].angle = 90;
    j.loads[0].N1 = -100e3;
    snprintf(j.loads[0].name, sizeof j.loads[0].name, "Eigengewicht");
    j.print.graphic = 0;
    j.print.resultMode = 1;
  }

  // The joint made a K joint of S355 (the T joint's settings kept): braces
  // of one profile at θ1 and θ2 on the chord, both of the member kind, the
  // gap g; its geometry.
  JointGeometryRecord* K_Joint_Of(int kind, const ProfileRecord& chord, const ProfileRecord& brace, double theta1,
                                  double theta2, double gap) {
    JointRecord& j = joint_;
    j.commonMaterial = Steel(GRADE_S355);
    JointGeometryRecord& g = j.geometry;
    g.jointType = JOINT_KN;
    g.braceKind = g.chordKind = kind;
    g.braceCount = 2;
    g.chord = Computed(chord);
    for (int k = 0; k < 2; ++k) g.braces[k].profile = Computed(brace);
    g.braces[0].angle = theta1;
    g.braces[1].angle = theta2;
    g.gap = gap;
    return &g;
  }

  // The gap K joint of the tests of parallel braces, reset first: RHS 200 ×
  // 200 × 8 with braces 100 × 100 × 5 (kind MEMBER_RHS) or CHS 193.7 × 8
  // with braces 88.9 × 5 (MEMBER_CHS), S355, at θ1 and θ2, gap 40 mm, the
  // eccentricity not avoided, the cross sections checked, proved in result
  // mode `mode`.
  JointGeometryRecord* Gap_K_Joint_Of_Kind(int kind, double theta1, double theta2, int mode) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Tube_T_Joint();
    JointGeometryRecord* g =
        kind == MEMBER_RHS
            ? K_Joint_Of(MEMBER_RHS, Box(200, 200, 8, GRADE_S355), Box(100, 100, 5, GRADE_S355), theta1, theta2, 40)
            : K_Joint_Of(MEMBER_CHS, Tube(193.7, 8, GRADE_S355), Tube(88.9, 5, GRADE_S355), theta1, theta2, 40);
    g->avoidEccentricity = 0;
    joint_.checkSections = 1;
    joint_.print.resultMode = mode;
    return g;
  }

  std::string Proof() {
    return Printed([&](OLIFile* f) { result_ = Print_Joint_Proof(&joint_, f); });
  }

  JointRecord joint_{};
  int result_ = -1;
  ModuleFileContext saved_context_;
};

}  // namespace
