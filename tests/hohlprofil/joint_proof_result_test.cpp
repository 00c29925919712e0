// The end of the joint proof: the governing combination, the final result
// against the tolerance, the joint rotation check of the welds, and the
// results that go back to the caller.
#include "stahl_ec3/hohlprofil/joint_proof.h"

#include <gtest/gtest.h>

#include <string>

#include "joint_lines.h"
#include "jovlib/oliheading.h"

namespace {

const std::string kBlueOn = "\xCE{C 1 40 140 255}";
const std::string kPassed = kBlueOn + "Nachweis erbracht" + kColourOff;

class ProofResult : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Restart_OLI_Headings();
  }
  void TearDown() override {
    Restart_OLI_Headings();
    JointTest::TearDown();
  }

  // A T joint with its combinations' totals set and loaded, every check
  // on, so that a proof provided names none left out.
  JointRecord With_Totals(std::initializer_list<double> totals) {
    JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, static_cast<int>(totals.size()));
    j.checkWelds = j.checkSections = 1;
    int i = 0;
    for (double u : totals) j.results[i++].value[RESULT_U_TOTAL] = u;
    j.loadedCaseCount = j.loadCount;
    return j;
  }
  static std::string Final(JointRecord& j) {
    Find_Governing_Load_Case(&j);
    return Printed([&](OLIFile* f) { Print_Final_Result_Of(&j, f); });
  }
  static void Print_Final_Result_Of(JointRecord* j, OLIFile* f) { Print_Joint_Final_Result(j, f, 1); }
};

}  // namespace

TEST_F(ProofResult, TheLargestTotalGovernsUnlessOneIsNotDeterminable) {
  JointRecord j = With_Totals({0.5, 0.9, 0.7});
  Find_Governing_Load_Case(&j);
  EXPECT_EQ(j.governingCase, 2);
  EXPECT_EQ(j.maxUtilisation, 0.9);
  j = With_Totals({0.5, 1.3, -1.0, 2.0});
  Find_Governing_Load_Case(&j);
  EXPECT_EQ(j.governingCase, 3);
  EXPECT_EQ(j.maxUtilisation, -1.0);
  j = With_Totals({0.0, 0.0});
  Find_Governing_Load_Case(&j);
  EXPECT_EQ(j.governingCase, 1);
  EXPECT_EQ(j.maxUtilisation, 0.0);
}

// max U = 1.02 lies above 1 but below 1 + 3/100: passed with the tolerance
// noted, its maximum above 1 in red without a "nicht ok" over the verdict
// that passes it; with 1 % it is not passed, and says so.
TEST_F(ProofResult, AUtilisationWithinTheToleranceCountsAsPassed) {
  JointRecord j = With_Totals({1.02});
  j.print.tolerance = 3;
  const std::string three = Final(j);
  EXPECT_TRUE(Has_Lines(three, "\xCEHMaximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = "
                               "1.020  " +
                                   kRedGreater.substr(1, kRedGreater.size() - 2) + "  1\n"))
      << three;
  EXPECT_EQ(three.find(kNotOk), std::string::npos) << three;
  EXPECT_TRUE(Has_Lines(three, "\xCE" "B" + kPassed + "\xCEr  (3% Toleranz)\n")) << three;
  EXPECT_EQ(three.find("Tragf\x84higkeit nicht"), std::string::npos);

  j.print.tolerance = 1;
  const std::string two = Final(j);
  EXPECT_TRUE(Has_Lines(two, "\xCEtmax U = 1.020  " + kRedGreater.substr(1, kRedGreater.size() - 2) + "  1  " +
                                 kNotOk + "\n"))
      << two;
  EXPECT_TRUE(Has_Lines(two, "\xCE" "B" + kCapacityFailed + "\n")) << two;
  EXPECT_EQ(two.find("Toleranz"), std::string::npos);
}

// The tolerance is judged on the maximum as the final result shows it:
// 1.0298 and 1.0300 both show 1.030 = 1 + 3/100 and pass with 3 %; 1.0305
// shows 1.031 and does not.  With 2.5 % the limit is 1.025, and the
// verdict line names the tolerance as given.
TEST_F(ProofResult, TheToleranceIsJudgedOnTheMaximumAsShown) {
  const std::string red_greater = kRedGreater.substr(1, kRedGreater.size() - 2);
  const struct {
    double U, tolerance;
    std::string shown, verdict;
  } cases[] = {
      {1.0298, 3.0, "1.030", kPassed + "\xCEr  (3% Toleranz)"},
      {1.0300, 3.0, "1.030", kPassed + "\xCEr  (3% Toleranz)"},
      {1.0305, 3.0, "1.031", kCapacityFailed},
      {1.025, 2.5, "1.025", kPassed + "\xCEr  (2.5% Toleranz)"},
      {1.0256, 2.5, "1.026", kCapacityFailed},
  };
  for (const auto& c : cases) {
    JointRecord j = With_Totals({c.U});
    j.print.tolerance = c.tolerance;
    const std::string printed = Final(j);
    const bool passed = c.verdict != kCapacityFailed;
    EXPECT_TRUE(Has_Lines(printed, "\xCEHMaximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = " +
                                       c.shown + "  " + red_greater + "  1" + (passed ? "" : "  " + kNotOk) + "\n"))
        << c.U << printed;
    EXPECT_TRUE(Has_Lines(printed, "\xCE" "B" + c.verdict + "\n")) << c.U << printed;
  }
}

TEST_F(ProofResult, APassedProofNamesTheGoverningCombinationByTheResultMode) {
  JointRecord j = With_Totals({0.5, 0.9});
  std::string printed = Final(j);
  EXPECT_NE(printed.find("Endergebnis"), std::string::npos);
  EXPECT_TRUE(Has_Lines(printed, "\xCEHMaximale Ausnutzung [Lk 2]:\xCEr \xCEtTragf\x84higkeit  "
                                 "\xCEtmax U = 0.900  <  1  " +
                                     kOk + "\n"));
  EXPECT_TRUE(Has_Lines(printed, "\xCE" "B" + kPassed + "\n"));
  // Minimal output: no emphasis and no verdict line for a passed proof.
  j.print.resultMode = 0;
  printed = Final(j);
  EXPECT_TRUE(Has_Lines(printed, "Maximale Ausnutzung [Lk 2]:\xCEr \xCEtTragf\x84higkeit  "
                                 "\xCEtmax U = 0.900  <  1  " +
                                     kOk + "\n"));
  EXPECT_EQ(printed.find("Nachweis erbracht"), std::string::npos);
  // The tabular mode puts the result table before the final result.
  j.print.resultMode = 3;
  printed = Final(j);
  ASSERT_NE(printed.find("Ergebnistabelle"), std::string::npos);
  EXPECT_LT(printed.find("Ergebnistabelle"), printed.find("Endergebnis"));
  // Without loads there is no final result.
  j.loadedCaseCount = 0;
  EXPECT_EQ(Final(j).find("Endergebnis"), std::string::npos);
}

// The paragraph of the verdict line that follows another paragraph.
std::string Verdict_Paragraph(const std::string& flags, const std::string& text) {
  return "#END_OF_TEXT\n0x1004\n2 0.3\n" + flags + "\n4\n" + (flags == "0x40" ? "0x0 0\n" : "") +
         "-1\n \xCE" "B" + text + "\n";
}

// Combination 2 could not be verified: the caller still reads it as
// governing with -1, but the final result names the largest utilisation
// computed, 0.9 of combination 3, without "ok" (the proof is not
// provided), says that it is incomplete without combination 2 and fails.
TEST_F(ProofResult, AProofWithACombinationNotDeterminableIsIncomplete) {
  JointRecord j = With_Totals({0.5, -1.0, 0.9});
  std::string printed = Final(j);
  EXPECT_EQ(j.governingCase, 2);
  EXPECT_EQ(j.maxUtilisation, -1.0);
  EXPECT_EQ(Find_Largest_Computed_Load_Case(&j), 2);
  const std::string ending =
      " \xCEHMaximale Ausnutzung [Lk 3]:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = 0.900  <  1\n" +
      Verdict_Paragraph("0x40", Incomplete("Lk 2")) + Verdict_Paragraph("0x40", kCapacityFailed) +
      "#END_OF_TEXT\n0x0\n-1\n";
  size_t at = printed.find(" \xCEHMaximale Ausnutzung");
  ASSERT_NE(at, std::string::npos) << printed;
  EXPECT_EQ(printed.substr(at), ending);
  EXPECT_EQ(printed.find("Nachweis erbracht"), std::string::npos);
  // The proof that failed for it (as the driver leaves it) reads the same.
  j.failed = 1;
  printed = Final(j);
  at = printed.find(" \xCEHMaximale Ausnutzung");
  ASSERT_NE(at, std::string::npos) << printed;
  EXPECT_EQ(printed.substr(at), ending);
  // Nor does a tolerance pass it.
  j.failed = 0;
  j.print.tolerance = 10;
  EXPECT_EQ(Final(j).find("Nachweis erbracht"), std::string::npos);

  // Seven combinations not determinable: the first five are named.
  j = With_Totals({-1, -1, -1, 0.7, -1, -1, -1, -1});
  printed = Final(j);
  EXPECT_TRUE(Has_Lines(printed, "\xCEHMaximale Ausnutzung [Lk 4]:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = "
                                 "0.700  <  1\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "\xCE" "B" + Incomplete("Lk 1, Lk 2, Lk 3, Lk 5, Lk 6, ...") + "\n")) << printed;

  // None computed: no largest utilisation to name, and no fault of the
  // program to report ("Fehler bei der Berechnung" is for those).
  j = With_Totals({-1, std::nan("")});
  printed = Final(j);
  at = printed.find(" \xCEHMaximale Ausnutzung");
  ASSERT_NE(at, std::string::npos) << printed;
  EXPECT_EQ(printed.substr(at), " \xCEHMaximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U nicht ermittelbar  " +
                                    kNotOk + "\n" + Verdict_Paragraph("0x40", Incomplete("Lk 1, Lk 2")) +
                                    Verdict_Paragraph("0x40", kCapacityFailed) + "#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_EQ(printed.find("Fehler bei der Berechnung"), std::string::npos) << printed;
}

// The largest utilisation computed takes in the checks a combination not
// determinable did compute: combination 2 (total -1, its chord shear -1)
// computed the chord face of brace 1 with U = 1.2, above the 0.9 of
// combination 3.  The final result names it, not ok; a value of a brace
// the joint does not have (brace 2 of this T joint) counts for nothing.
TEST_F(ProofResult, TheLargestUtilisationComputedTakesInTheChecksOfACombinationNotDeterminable) {
  JointRecord j = With_Totals({0.5, -1.0, 0.9});
  j.results[1].value[RESULT_U_CHORD_FACE] = 1.2;
  j.results[1].value[RESULT_U_BRACE_TOTAL] = 1.2;
  j.results[1].value[RESULT_U_CHORD_SHEAR] = -1.0;
  j.results[1].value[RESULT_U_BRACE + 1] = 5.0;
  EXPECT_EQ(Find_Largest_Computed_Load_Case(&j), 1);
  EXPECT_EQ(Find_Verdict_Load_Case(&j), 1);
  const std::string red_greater = kRedGreater.substr(1, kRedGreater.size() - 2);
  std::string printed = Final(j);
  const size_t at = printed.find(" \xCEHMaximale Ausnutzung");
  ASSERT_NE(at, std::string::npos) << printed;
  EXPECT_EQ(printed.substr(at), " \xCEHMaximale Ausnutzung [Lk 2]:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = 1.200  " +
                                    red_greater + "  1  " + kNotOk + "\n" + Verdict_Paragraph("0x40", Incomplete("Lk 2")) +
                                    Verdict_Paragraph("0x40", kCapacityFailed) + "#END_OF_TEXT\n0x0\n-1\n");
  // Below the 0.9 of combination 3 it names combination 3.
  j.results[1].value[RESULT_U_CHORD_FACE] = j.results[1].value[RESULT_U_BRACE_TOTAL] = 0.8;
  EXPECT_EQ(Find_Largest_Computed_Load_Case(&j), 2);
  EXPECT_TRUE(Has_Lines(Final(j), "\xCEHMaximale Ausnutzung [Lk 3]:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = 0.900  <  1\n"));
}

// Ranges not enforced: combination 1 broke its range; its numbers were
// computed and the largest utilisation 0.9 is printed (without "ok"), but
// the proof is not provided: the red line of the range is its verdict.
TEST_F(ProofResult, AProofOutsideItsRangeOfValidityNeverEndsWithProofProvided) {
  JointRecord j = With_Totals({0.5, 0.9});
  j.results[0].validityViolated = 1;
  const std::string printed = Final(j);
  const size_t at = printed.find(" \xCEHMaximale Ausnutzung");
  ASSERT_NE(at, std::string::npos) << printed;
  EXPECT_EQ(printed.substr(at),
            " \xCEHMaximale Ausnutzung [Lk 2]:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = 0.900  <  1\n" +
                Verdict_Paragraph("0x40", kOutside) + "#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_EQ(printed.find("Nachweis erbracht"), std::string::npos);
  // Nor within the tolerance: 1.02 with 3 %.
  j = With_Totals({1.02});
  j.results[0].validityViolated = 1;
  j.print.tolerance = 3;
  const std::string tolerated = Final(j);
  EXPECT_EQ(tolerated.find("Nachweis erbracht"), std::string::npos) << tolerated;
  EXPECT_NE(tolerated.find(kOutside), std::string::npos) << tolerated;
  // The same proof inside its ranges is provided.
  j.results[0].validityViolated = 0;
  EXPECT_NE(Final(j).find("Nachweis erbracht"), std::string::npos);
}

// Ranges enforced: the combination outside its range was not computed (its
// total -1 and the proof failed by the driver).  The final result names
// the largest utilisation computed, 0.5 of combination 1 (without "ok"),
// and the proof incomplete without combination 2.
TEST_F(ProofResult, AnEnforcedRangeOfValidityLeavesTheCombinationNotDeterminable) {
  JointRecord j = With_Totals({0.5, -1.0});
  j.results[1].validityViolated = 1;
  j.failed = 1;
  j.validityEnforced = 1;
  const std::string printed = Final(j);
  const size_t at = printed.find(" \xCEHMaximale Ausnutzung");
  ASSERT_NE(at, std::string::npos) << printed;
  EXPECT_EQ(printed.substr(at),
            " \xCEHMaximale Ausnutzung [Lk 1]:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = 0.500  <  1\n" +
                Verdict_Paragraph("0x40", Incomplete("Lk 2")) + Verdict_Paragraph("0x40", kOutside) +
                Verdict_Paragraph("0x40", kCapacityFailed) + "#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_EQ(printed.find("Nachweis erbracht"), std::string::npos);
}

// Weld 0.8 against a joint utilisation of 0.7 (cross-section 0.5 under
// its loads): the weld is weaker than the joint it connects.
TEST_F(ProofResult, AWeldWeakerThanItsJointFailsTheRotationCheck) {
  JointRecord j = With_Totals({0.8});
  j.checkJoint = j.checkWelds = j.checkSections = 1;
  JointResultRecord& row = j.results[0];
  row.value[RESULT_U_BRACE_TOTAL] = 0.7;
  row.value[RESULT_U_SECTION] = row.sectionLoad[0] = 0.5;
  row.value[RESULT_U_WELD] = 0.8;
  int failed = 0;
  const std::string printed =
      Printed([&](OLIFile* f) { failed = Check_Joint_Rotation(&j, 0, f, 2, true); });
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(row.rotationOk, -1);
  EXPECT_NE(printed.find("Kontrolle der Gelenkrotation (EC 3-1-8, 4.9(6))"), std::string::npos);
  EXPECT_TRUE(Has_Lines(printed, "Strebe 1: U" + Sub("w,1") + " = 0.800  " +
                                     kRedGreater.substr(1, kRedGreater.size() - 2) + "  max(U" +
                                     Sub("Lk1,1") + ",U" + Sub("\xCC,1") + ") = 0.700  " + kNotOk +
                                     "\n" +
                                     Failed_Line("Die Tragf\x84higkeit der Schwei\xE1naht darf die "
                                                 "Anschlusstragf\x84higkeit nicht unterschreiten")))
      << printed;

  // The final result names the combination.
  j.failed = 1;
  const std::string final = Final(j);
  EXPECT_TRUE(Has_Lines(final, "\xCE" "B" + kCapacityFailed + "\n" + kRedOn +
                                   "Kontrolle der Gelenkrotation in Lk 1" + kColourOff + "\n"))
      << final;

  // A weld as strong as the joint passes, and the flag says so.
  row.value[RESULT_U_WELD] = 0.7;
  EXPECT_EQ(Check_Joint_Rotation(&j, 0, nullptr, 2, true), 0);
  EXPECT_EQ(row.rotationOk, 1);
  // A utilisation that is not determinable skips the check.
  row.rotationOk = 0;
  row.value[RESULT_U_SECTION] = row.sectionLoad[0] = -1;
  EXPECT_EQ(Printed([&](OLIFile* f) { Check_Joint_Rotation(&j, 0, f, 2, true); }).find("Gelenkrotation"),
            std::string::npos);
  EXPECT_EQ(row.rotationOk, 0);
}

// Where the joint's resistance is not known, the weld is held to nothing
// and blamed for nothing: the brace's line says that the joint's
// utilisation could not be determined, no "nicht ok", no line that the weld
// falls short of the joint, and the combination has no rotation verdict
// (it fails as not determinable already).  Brace 1 of the K joint with its
// weld at 0.549 (the values of the rows are the test's):
//   - the joint check could not form the joint (jointKnown false): its
//     brace total still reads 0, which the weld was once held to;
//   - the joint check ran, brace 1's utilisation is not determinable (-1),
//     brace 2's weld 0.800 against its joint 0.700 fails and is blamed.
TEST_F(ProofResult, AJointResistanceNotKnownLeavesTheWeldUnblamed) {
  const std::string unknown = "Strebe 1: U" + Sub("w,1") + " = 0.549,  U" + Sub("Lk1,1") +
                              " nicht ermittelbar (Anschlusstragf\x84higkeit unbekannt)\n";
  const std::string red_greater = kRedGreater.substr(1, kRedGreater.size() - 2);
  struct Case {
    const char* what;
    bool jointKnown;
    double brace1, brace2;  // the braces' joint utilisations
    int failed, rotation;
    std::string lines;
  } cases[] = {
      {"joint not formed", false, 0.0, 0.7, 0, 0,
       unknown + "Strebe 2: U" + Sub("w,2") + " = 0.800,  U" + Sub("Lk1,2") +
           " nicht ermittelbar (Anschlusstragf\x84higkeit unbekannt)\n"},
      {"brace 1 not determinable", true, -1.0, 0.7, 1, -1,
       unknown + "Strebe 2: U" + Sub("w,2") + " = 0.800  " + red_greater + "  U" + Sub("Lk1,2") + " = 0.700  " +
           kNotOk + "\n" +
           Failed_Line("Die Tragf\x84higkeit der Schwei\xE1naht darf die Anschlusstragf\x84higkeit nicht "
                       "unterschreiten")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
    j.checkJoint = j.checkWelds = 1;
    JointResultRecord& row = j.results[0];
    row.value[RESULT_U_TOTAL] = -1;
    row.value[RESULT_U_BRACE_TOTAL] = c.brace1, row.value[RESULT_U_BRACE_TOTAL + 1] = c.brace2;
    row.value[RESULT_U_WELD] = 0.549, row.value[RESULT_U_WELD + 1] = 0.8;
    int failed = -1;
    const std::string printed =
        Printed([&](OLIFile* f) { failed = Check_Joint_Rotation(&j, 0, f, 2, c.jointKnown); });
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(row.rotationOk, c.rotation);
    EXPECT_NE(printed.find("Kontrolle der Gelenkrotation (EC 3-1-8, 4.9(6))"), std::string::npos) << printed;
    EXPECT_TRUE(Has_Lines(printed, c.lines)) << printed;
    EXPECT_EQ(printed.find("unterschreiten") == std::string::npos, c.failed == 0) << printed;
  }
}

// A weld is held to its brace's utilisations under load, never to the
// c/t ratio of the brace's class that the section's utilisation carries as
// well: the brace RHS 100 × 100 × 5 of S355 has c/t = 90/5 = 18 against
// the class-2 limit 38·ε = 38·0.81362 = 30.92, 0.582, while its joint
// check is at 0.384 and its stress at 0.297; the weld at 0.541 is weaker
// than its joint: "nicht ok".  An overlapped brace takes its joint check
// as well (0.960 against a weld of 0.554).
TEST_F(ProofResult, TheRotationCheckHoldsAWeldToItsBracesLoadsNeverToAClassRatio) {
  const struct {
    double joint, section, load, weld;
    int failed;
    const char* reference;
  } cases[] = {
      {0.384, 0.582, 0.297, 0.541, 1, "0.384"},
      {0.960, 0.528, 0.528, 0.554, 0, "0.960"},
      {0.200, 0.582, 0.600, 0.541, 0, "0.600"},
  };
  for (const auto& c : cases) {
    JointRecord j = With_Totals({c.section});
    j.checkJoint = j.checkWelds = j.checkSections = 1;
    JointResultRecord& row = j.results[0];
    row.value[RESULT_U_BRACE_TOTAL] = c.joint;
    row.value[RESULT_U_SECTION] = c.section;
    row.sectionLoad[0] = c.load;
    row.value[RESULT_U_WELD] = c.weld;
    int failed = -1;
    const std::string printed = Printed([&](OLIFile* f) { failed = Check_Joint_Rotation(&j, 0, f, 2, true); });
    EXPECT_EQ(failed, c.failed) << c.weld;
    EXPECT_NE(printed.find("max(U" + Sub("Lk1,1") + ",U" + Sub("\xCC,1") + ") = " + c.reference), std::string::npos)
        << printed;
  }
}

// The weld of brace 1 against the joint's utilisation u = max(U_Lk, U_σ)
// (U_σ = 0.1 here): it passes up to u itself, with no slack beyond the
// noise of a division, and its printed numbers show the side it lies on.
// A weld that passes is still judged as every utilisation is: no "ok"
// beside a weld or a joint utilisation that shows above 1.000, while the
// rotation flag and the result stay the check's own (no "unterschreiten").
// Where the weld holds and a utilisation above 1 is what fails, the line
// says that the rotation condition holds and names each utilisation above
// 1 (before it read "… < max(…) = 1.200  nicht ok !!", a failed rotation
// check by its look).
TEST_F(ProofResult, TheRotationCheckComparesTheWeldWithItsJointExactly) {
  const std::string red_greater = kRedGreater.substr(1, kRedGreater.size() - 2);
  const std::string weld = "U" + Sub("w,1") + " > 1", joint = "U" + Sub("Lk1,1") + " > 1";
  struct Case {
    const char* what;
    double weld, joint;
    bool passes, ok;
    std::string weld_text, sign, joint_text;
    std::string above;  // of a weld that holds: the utilisations above 1
  } cases[] = {
      {"equal", 0.5, 0.5, true, true, "0.500", "=", "0.500", ""},
      {"within noise", 0.5 * (1 + 1e-12), 0.5, true, true, "0.500", "=", "0.500", ""},
      // 0.4999 and 0.5001 read 0.500 with three decimals
      {"just below", 0.4999, 0.5, true, true, "0.4999", "<", "0.500", ""},
      {"just above", 0.5001, 0.5, false, false, "0.5001", red_greater, "0.500", ""},
      // once printed "0.124 = 0.123 ok": 0.00002 lay within a slack of 0.0001
      {"0.12351 on 0.12349", 0.12351, 0.12349, false, false, "0.124", red_greater, "0.123", ""},
      // 0.25 + 2^-16 = 0.2500152587890625: the fifth decimal shows it
      {"0.25 + 2^-16 on 0.25", 0.25 + 1.0 / 65536, 0.25, false, false, "0.25002", red_greater, "0.250", ""},
      // once printed "1.194 < 1.257 ok": the weld fails by itself
      {"failing weld below a failing joint", 1.194, 1.257, true, false, "1.194", "<", "1.257", weld + ", " + joint},
      // the weld holds, the joint it is compared with does not
      {"weld within, joint above 1", 0.9, 1.2, true, false, "0.900", "<", "1.200", joint},
      // 1.0004 shows 1.000, 1.0006 shows 1.001
      {"both at 1.000 as shown", 1.0004, 1.0004, true, true, "1.000", "=", "1.000", ""},
      {"joint at 1.001 as shown", 0.5, 1.0006, true, false, "0.500", "<", "1.001", joint},
      // 1.0005 shows 1.001 to the judge, while "%.3lf" of it reads 1.000:
      // the line prints the digits that show it above 1
      {"joint on a half thousandth", 0.5, 1.0005, true, false, "0.500", "<", "1.0005", joint},
      {"weld and joint on a half thousandth", 1.0005, 1.0005, true, false, "1.0005", "=", "1.0005",
       weld + ", " + joint},
      // the weld above its joint and both above 1: the rotation fails
      {"failing weld above a failing joint", 1.3, 1.2, false, false, "1.300", red_greater, "1.200", ""},
  };
  for (const Case& c : cases) {
    JointRecord j = With_Totals({c.joint});
    j.checkJoint = j.checkWelds = j.checkSections = 1;
    JointResultRecord& row = j.results[0];
    row.value[RESULT_U_BRACE_TOTAL] = c.joint;
    row.value[RESULT_U_SECTION] = row.sectionLoad[0] = 0.1;
    row.value[RESULT_U_WELD] = c.weld;
    int failed = -1;
    const std::string printed =
        Printed([&](OLIFile* f) { failed = Check_Joint_Rotation(&j, 0, f, 2, true); });
    EXPECT_EQ(failed, c.passes ? 0 : 1) << c.what;
    EXPECT_EQ(row.rotationOk, c.passes ? 1 : -1) << c.what;
    const std::string end = c.ok ? kOk : c.passes ? "Gelenkrotation eingehalten,  " + c.above + "  " + kNotOk : kNotOk;
    EXPECT_TRUE(Has_Lines(printed, "Strebe 1: U" + Sub("w,1") + " = " + c.weld_text + "  " + c.sign +
                                       "  max(U" + Sub("Lk1,1") + ",U" + Sub("\xCC,1") + ") = " +
                                       c.joint_text + "  " + end + "\n"))
        << c.what << printed;
    EXPECT_EQ(printed.find("unterschreiten") == std::string::npos, c.passes) << c.what;
    EXPECT_EQ(printed.find("eingehalten") == std::string::npos, c.ok || !c.passes) << c.what;
  }
}

// Where the weld holds, the utilisation above 1 that the line names is
// the one above 1 of the two it is held to: the cross section's under its
// loads (1.05 beside a joint of 0.8), or both; with the joint alone
// checked (U_Lk,1 = 1.2) the joint's.
TEST_F(ProofResult, TheRotationLineNamesTheUtilisationAbove1ThatFails) {
  const std::string sigma = "U" + Sub("\xCC,1") + " > 1", joint = "U" + Sub("Lk1,1") + " > 1";
  const struct {
    const char* what;
    bool sections;
    double joint, section;
    std::string reference, above;
  } cases[] = {
      {"section above 1", true, 0.8, 1.05, "max(U" + Sub("Lk1,1") + ",U" + Sub("\xCC,1") + ") = 1.050", sigma},
      {"both above 1", true, 1.1, 1.05, "max(U" + Sub("Lk1,1") + ",U" + Sub("\xCC,1") + ") = 1.100",
       joint + ", " + sigma},
      {"joint alone checked", false, 1.2, 0, "U" + Sub("Lk1,1") + " = 1.200", joint},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = With_Totals({std::fmax(c.joint, c.section)});
    j.checkJoint = j.checkWelds = 1;
    j.checkSections = c.sections;
    JointResultRecord& row = j.results[0];
    row.value[RESULT_U_BRACE_TOTAL] = c.joint;
    row.value[RESULT_U_SECTION] = row.sectionLoad[0] = c.section;
    row.value[RESULT_U_WELD] = 0.7;
    int failed = -1;
    const std::string printed = Printed([&](OLIFile* f) { failed = Check_Joint_Rotation(&j, 0, f, 2, true); });
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(row.rotationOk, 1);
    EXPECT_TRUE(Has_Lines(printed, "Strebe 1: U" + Sub("w,1") + " = 0.700  <  " + c.reference +
                                       "  Gelenkrotation eingehalten,  " + c.above + "  " + kNotOk + "\n"))
        << printed;
  }
}

// The combination printed in detail is the one the verdict stands on: a
// largest utilisation above 1 (beyond the tolerance) before a failed joint
// rotation, that before the largest utilisation computed.
TEST_F(ProofResult, TheCombinationInDetailIsTheOneTheVerdictStandsOn) {
  const struct {
    std::vector<double> totals;
    std::vector<int> rotation;
    double tolerance;
    int detail;
  } cases[] = {
      {{0.994, 0.5, 0.3}, {1, -1, -1}, 0, 1},   // the first failed rotation, not the largest
      {{0.994, 0.5}, {1, 1}, 0, 0},             // nothing failed: the largest
      {{1.2, 0.5}, {1, -1}, 0, 0},              // a failing maximum first
      {{1.02, 0.5}, {1, -1}, 3, 1},             // within the tolerance the rotation fails the proof
      {{0.5, -1.0, 0.9}, {0, 0, 0}, 0, 2},      // not determinable: the largest computed
  };
  for (const auto& c : cases) {
    JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, static_cast<int>(c.totals.size()));
    for (size_t i = 0; i < c.totals.size(); ++i) {
      j.results[i].value[RESULT_U_TOTAL] = c.totals[i];
      j.results[i].rotationOk = c.rotation[i];
    }
    j.print.tolerance = c.tolerance;
    EXPECT_EQ(Find_Verdict_Load_Case(&j), c.detail) << c.totals[0] << " " << c.tolerance;
  }
}

TEST_F(ProofResult, ResultsThatCannotBeCopiedBackLeaveTheCallerFailed) {
  JointRecord work = With_Totals({0.4, 0.6});
  work.results[1].value[RESULT_U_BRACE_TOTAL + 1] = 0.3;  // a brace the joint does not have
  work.results[1].value[RESULT_U_BRACE_TOTAL] = 0.6;
  work.results[1].rotationOk = 1;
  work.results[1].kTransformed = 1;
  Find_Governing_Load_Case(&work);
  std::vector<JointResultRecord> rows(2);
  JointRecord caller{};
  caller.resultCount = 2;
  caller.results = rows.data();
  caller.geometry.braceCount = 1;
  Copy_Joint_Results_Back(&work, &caller);
  EXPECT_EQ(caller.maxUtilisation, 0.6);
  EXPECT_EQ(caller.governingCase, 2);
  EXPECT_EQ(rows[1].value[RESULT_U_TOTAL], 0.6);
  EXPECT_EQ(rows[1].value[RESULT_U_BRACE_TOTAL], 0.6);
  EXPECT_EQ(rows[1].value[RESULT_U_BRACE_TOTAL + 1], 0.0);
  EXPECT_EQ(rows[1].rotationOk, 0);
  EXPECT_EQ(rows[1].kTransformed, 0);

  // The checks changed the brace count: nothing is copied, and the proof
  // does not read as a passed 0 %.
  rows.assign(2, JointResultRecord{});
  caller.geometry.braceCount = 2;
  Copy_Joint_Results_Back(&work, &caller);
  EXPECT_EQ(caller.maxUtilisation, -1.0);
  EXPECT_EQ(caller.failed, 1);
  EXPECT_EQ(caller.governingCase, -1);
  EXPECT_EQ(rows[1].value[RESULT_U_TOTAL], 0.0);
}
