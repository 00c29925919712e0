// A joint proved from end to end, as the print list shows it: the joint
// record in the proof's own data (its load table and result rows), built
// by small steps (type and chord, braces, the forces of each combination)
// and proved into a print list.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <string>

#include "joint_lines.h"
#include "jovlib/oliheading.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"
#include "stahl_ec3/hohlprofil/last_hohlprofil.h"

class ProofTest : public JointProofTest {
 protected:
  // The joint checked alone (welds and sections off, eccentricity moments
  // left out), γM5 = 1, the combinations' rows zero.
  void Start(int type, int brace_kind, int braces, int chord_kind, ProfileRecord chord, int cases = 2) {
    JointRecord& j = joint_;
    Set_Proof_Settings(j);
    j.noEccentricityMoment = 1;
    JointGeometryRecord& g = j.geometry;
    g.jointType = type;
    g.braceKind = brace_kind;
    g.braceCount = braces;
    g.chordKind = chord_kind;
    g.chord = chord;
    Resize_Load_Table(&j, cases);
    j.print.graphic = 0;
  }
  // A welded I h deep with web t_w and unequal flanges, the top one (under
  // the braces) b_fo × t_fo, the bottom one b_fu × t_fu, its section
  // values computed.
  static ProfileRecord Welded_Unequal_I(double h, double tw, double b_fo, double t_fo, double b_fu, double t_fu,
                                        int grade = GRADE_S235) {
    ProfileRecord p = Parametric(PROFILE_I, grade);
    p.h = h, p.t_w = tw;
    p.b_fo = b_fo, p.t_fo = t_fo;
    p.b_fu = b_fu, p.t_fu = t_fu;
    return Computed(p);
  }
  void Brace(int k, ProfileRecord p, double angle) {
    joint_.geometry.braces[k].profile = p;
    joint_.geometry.braces[k].angle = angle;
  }
  // Braces 1 and 2 alike, and the gap between them.
  void Two_Braces(ProfileRecord p, double angle, double gap) {
    Brace(0, p, angle);
    Brace(1, p, angle);
    joint_.geometry.gap = gap;
  }
  // K joint with a gap of 150 mm on a welded channel chord 400 × 100 (web
  // 10, flanges 14), braces RHS 160 × 160 × 8 at 45°, S235.
  void Start_Channel_K_Gap(int cases) {
    ProfileRecord chord = Parametric(PROFILE_U);
    chord.h = 400, chord.t_w = 10, chord.b_fo = chord.b_fu = 100, chord.t_fo = chord.t_fu = 14;
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_CHANNEL, Computed(chord), cases);
    Two_Braces(Computed(Box(160, 160, 8)), 45, 150);
  }
  // Combination i: the chord force at both ends and the brace forces (N).
  void Loads(int i, double N0, double N1, double N2 = 0, double N3 = 0) {
    Chord_Ends(i, N0, N0);
    LoadCaseRow& l = joint_.loads[i];
    l.N1 = N1, l.N2 = N2, l.N3 = N3;
  }
  // Combination i of a plane joint with its chord in equilibrium with the
  // braces: the end that governs (the more compressed one, of a chord in
  // tension the one with more tension) carries N0, the other N0 less the
  // magnitude of D = N1·cos θ1 - N2·cos θ2 + N3·cos θ3 (brace 3 where the
  // joint has three braces), the right end's force less the left one's.
  // The chord between the braces then carries no more than its ends.
  void Balanced_Loads(int i, double N0, double N1, double N2 = 0, double N3 = 0) {
    const JointGeometryRecord& g = joint_.geometry;
    auto component = [&](int k, double N) { return N * std::cos(g.braces[k].angle * M_PI / 180.0); };
    const double D = component(0, N1) - component(1, N2) + (g.braceCount > 2 ? component(2, N3) : 0.0);
    const double other = N0 < 0.0 ? N0 + std::fabs(D) : N0 - std::fabs(D);
    // The right end carries D more than the left.
    if ((D < 0.0) == (N0 < 0.0))
      Chord_Ends(i, other, N0);
    else
      Chord_Ends(i, N0, other);
    LoadCaseRow& l = joint_.loads[i];
    l.N1 = N1, l.N2 = N2, l.N3 = N3;
  }
  // The chord forces of combination i's left and right end (N).
  void Chord_Ends(int i, double N0l, double N0r) {
    joint_.loads[i].N0l = N0l;
    joint_.loads[i].N0r = N0r;
  }
  // Every combination printed in detail.
  std::string Detailed_Proof() {
    joint_.print.resultMode = PRINT_RESULTS_DETAILED;
    return Proof();
  }

  // A K joint's combination whose chord ends differ, and what its proof
  // prints of the end that governs: the design forces (after
  // "Bemessungsgrößen: "), the governing end's share of the eccentricity
  // moment (from "Anteil Gurtende"), each chord end section's forces
  // (after "elastischer Spannungsnachweis für  ") and the utilisation its
  // check prints.
  struct ChordEndsCase {
    const char* what;
    double N0l, M0l, N0r, M0r, N1, N2;
    std::string forces, moment, left, right;
    std::string U_left, U_right;
  };
  // Proves the started joint with the case's forces in combination 0, the
  // eccentricity moment and the sections' check on, and checks its lines.
  void Expect_Governing_End(const ChordEndsCase& c) {
    SCOPED_TRACE(c.what);
    Chord_Ends(0, c.N0l, c.N0r);
    joint_.loads[0].M0l = c.M0l, joint_.loads[0].M0r = c.M0r;
    joint_.loads[0].N1 = c.N1, joint_.loads[0].N2 = c.N2;
    joint_.noEccentricityMoment = 0;
    joint_.checkSections = 1;
    const std::string p = Detailed_Proof();
    const auto has = [](const std::string& text, const std::string& part) {
      return text.find(part) != std::string::npos;
    };
    EXPECT_TRUE(has(p, " Bemessungsgr\x94\xE1" "en: " + c.forces)) << p;
    EXPECT_TRUE(has(p, "Anteil Gurtende " + c.moment)) << p;
    const size_t left = p.find("\xCE_Schnitt links:\n"), right = p.find("\xCE_Schnitt rechts:\n");
    ASSERT_NE(left, std::string::npos);
    ASSERT_NE(right, std::string::npos);
    const std::string stresses = "elastischer Spannungsnachweis f\x81r  ", U = "  U\xCE\\\xCC\xCEr = ";
    const std::string at_left = p.substr(left, right - left), at_right = p.substr(right, p.find("\xCE_", right + 3) - right);
    EXPECT_TRUE(has(at_left, stresses + c.left)) << at_left;
    EXPECT_TRUE(has(at_left, U + c.U_left + "  ")) << at_left;
    EXPECT_TRUE(has(at_right, stresses + c.right)) << at_right;
    EXPECT_TRUE(has(at_right, U + c.U_right + "  ")) << at_right;
    // Any other section (the gap's) may use the chord more.
    EXPECT_GE(joint_.results[0].value[RESULT_U_CHORD_SECTION],
              std::max(std::atof(c.U_left.c_str()), std::atof(c.U_right.c_str())) - 0.0005);
  }
};
