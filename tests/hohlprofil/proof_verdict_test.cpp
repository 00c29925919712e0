// One verdict of a whole proof: the final result names the largest
// utilisation computed and its combination (also of a combination that
// could not be verified), no line of a failed final result says "ok", the
// failing rule is named with its combination and that combination is the
// one printed in detail; a combination that could not be determined says
// why in its total, and "Fehler bei der Berechnung" stays for faults of the
// program; a proof provided names the checks switched off, and one whose
// ranges alone were checked ends with whether they hold.  Joints worked by
// hand from EN 1993-1-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/hostmsg.h"
#include "joint_proof_fixture.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace proof_verdict_test {

namespace {

// The text lines of the final result as the print list holds them (escapes
// kept, without the blank that opens a text line): from its first line to
// the end of its block.
std::vector<std::string> Final_Result_Lines(const std::string& p) {
  std::vector<std::string> lines;
  size_t at = p.find("\xCEtEndergebnis\n");  // the heading's text line
  if (at == std::string::npos) return lines;
  at = p.find('\n', at) + 1;
  for (bool text = false; at < p.size();) {
    size_t end = p.find('\n', at);
    if (end == std::string::npos) end = p.size();
    const std::string line = p.substr(at, end - at);
    at = end + 1;
    if (line[0] == ' ') {
      lines.push_back(line.substr(1));
      text = true;
    } else if (text && (line.rfind("#OLI_", 0) == 0 || line.rfind("#SHOW", 0) == 0)) {
      break;
    }
  }
  return lines;
}

class ProofVerdict : public JointProof {
 protected:
  // The tube T joint with its welds checked, a = 3 mm, in two combinations
  // (worked by hand at the test of the failed joint rotation).
  void Weak_Weld_Joint() {
    JointRecord& j = joint_;
    j.checkWelds = 1;
    j.weld.throat = 3;
    Resize_Load_Table(&j, 2);
    j.loads[0].N0l = j.loads[0].N0r = -600e3;
    j.loads[0].N1 = -150e3;
    j.loads[1].N1 = -100e3;
  }
};

// The paragraph of a total line that follows the block of the weld check.
const std::string kApartParagraph = "#END_OF_TEXT\n0x0\n-1\n\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n";

// The text line of the total of combination lk ("Lk1") that is within 1,
// from " = " on.
std::string Total(const std::string& lk, const std::string& value) {
  return " \xCE_Gesamt:\xCEr U" + Sub(lk) + value + "  <  1  " + kOk + "\n";
}

size_t Count_Of(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

const std::string kRedGreaterSign = kRedOn + "\xCEH>\xCEr" + kColourOff;
// The EC 3-1-8 advice of the final result: its head, then each condition
// not met on a line of its own, here the throat the rotation capacity asks
// of brace n's weld a (erf a = β_w·√2·f_y/f_u·γM2/γM0·t_n with t_n its wall).
const std::string kAdviceHead = kPurpleOn + "Bedingung nach EC 3-1-8 sollte eingehalten werden:" + kColourOff;
// The advice line of brace n's weld a against its wall t; place the face
// that decides, with its angle (", an der Ferse, φ = 45.0°"), where it is
// not at 90°.
std::string Rotation_Advice(const std::string& n, const std::string& a, const std::string& need, const std::string& t,
                            const std::string& place = "") {
  return kPurpleOn + "  Strebe " + n + ": a = " + a + " mm < erf a = " + need + " mm" + place +
         " f\x81r die Strebenwand t" + Sub(n) + " = " + t + " mm" + kColourOff;
}

std::string Maximum(const std::string& lk, const std::string& verdict) {
  return "\xCEHMaximale Ausnutzung" + lk + ":\xCEr \xCEtTragf\x84higkeit  \xCEtmax U" + verdict;
}

}  // namespace

// K joint with a gap (EN 1993-1-8 Table 7.12), all members welded boxes
// with sharp corners, S355, γM5 = 1.0: chord RHS 200 × 150 × 8 (h0 = 200
// in the plane, b0 = 150), A0 = 2·(200+150)·8 - 4·8² = 5344 mm², braces
// RHS 120 × 120 × 8 at 45°, gap g = 40 mm, fillet welds a = 5 mm.
//   Chord shear in the gap: α = [1/(1 + 4·40²/(3·8²))]^½ = 0.17066,
//   A_v = (2·200 + 0.17066·150)·8 = 3404.8 mm²,
//   V_pl,Rd = 355·3404.8/√3 = 697.84 kN.
//   Lk 2: N0,l = -100, N0,r = -1655.63, N1 = -1100, N2 = +1100 kN:
//   V_Ed = 1100·sin 45° = 777.82 kN > V_pl,Rd: N0,Rd cannot be formed and
//   Lk 2 is not determinable.  Its chord face was computed before:
//   e = (120/(2 sin 45°)·2 + 40)·sin²45°/sin 90° - 200/2 = 4.8528 mm,
//   M0 = 1100·cos 45°·4.8528 = 3.7746 kNm, W_el,0 = (150·200³ -
//   134·184³)/12/100 = 304 372 mm³, σ0 = 1 655 630/5344 + 3 774 600/304 372
//   = 309.81 + 12.40 = 322.21 N/mm², n = 322.21/355 = 0.90764,
//   k_n = 1.3 - 0.4·0.90764/0.8 = 0.84618 (β = 480/600 = 0.8), γ = 150/16
//   = 9.375, N1,Rd = 8.9·0.84618·355·8²·√9.375/sin 45°·0.8 = 592.72 kN,
//   U1 = 1100.00/592.72 = 1.856.
//   Lk 1 (N1 = -100, N2 = +100 kN, N0,r = -241.42 kN): V_Ed = 70.7 kN, its
//   largest U is the chord face's 100/700.47 = 0.143 (k_n = 1).
//   The welds of 5 mm are thinner than the rotation capacity asks of the
//   walls of 8 mm (β_w 0.9, f_u 490), most at each brace's heel, where the
//   wall meets the chord at 45°: erf a = 0.9·(2 + cos 45°)^½·355/490·
//   1.25/1.0·8 = 0.9·1.645329·0.724490·1.25·8 = 1.341027·8 = 10.728 → 10.73 mm,
//   which the advice names for both braces.
// The final result names Lk 2's 1.856 (not Lk 1's 0.143), says that Lk 2
// could not be verified, and the combination in detail is Lk 2, whose total
// says why; nowhere "Fehler bei der Berechnung".
TEST_F(ProofVerdict, TheLargestUtilisationOfACombinationNotDeterminableIsNamedAndPrintedInDetail) {
  JointRecord& j = joint_;
  K_Joint_Of(MEMBER_RHS, Box(200, 150, 8, GRADE_S355), Box(120, 120, 8, GRADE_S355), 45, 45, 40);
  Resize_Load_Table(&j, 2);
  j.loads[0].N0l = -100e3, j.loads[0].N0r = -241.42e3, j.loads[0].N1 = -100e3, j.loads[0].N2 = 100e3;
  j.loads[1].N0l = -100e3, j.loads[1].N0r = -1655.63e3, j.loads[1].N1 = -1100e3, j.loads[1].N2 = 1100e3;
  j.print.resultMode = PRINT_RESULTS_TABULAR;
  j.print.detailedCase = 1;
  const std::string p = Proof();
  const std::vector<std::string> final = {
      Maximum(" [Lk 2]", " = 1.856  " + kRedGreaterSign + "  1  " + kNotOk),
      "\xCE" "B" + Incomplete("Lk 2"),
      "\xCE" "B" + kCapacityFailed,
      kAdviceHead,
      Rotation_Advice("1", "5.0", "10.73", "8.0", " an der Ferse, \xDA = 45.0\xF8,"),
      Rotation_Advice("2", "5.0", "10.73", "8.0", " an der Ferse, \xDA = 45.0\xF8,"),
  };
  EXPECT_EQ(Final_Result_Lines(p), final) << p;
  const size_t detail = p.find("Lk 2 (ma\xE1gebend)");
  ASSERT_NE(detail, std::string::npos) << p;
  EXPECT_GT(detail, p.find("Vorschriften"));
  EXPECT_TRUE(Has_Lines(p.substr(detail), "V" + Sub("Ed") + " = 777.8 kN > V" + Sub("pl,Rd") + " = 697.8 kN  " +
                                              kNotOk + "\n"))
      << p.substr(detail);
  EXPECT_TRUE(Has_Lines(p.substr(detail), Brace1_Utilisation("1100.00", "592.72") + " = 1.856  >  1  " + kNotOk + "\n"))
      << p.substr(detail);
  EXPECT_TRUE(Has_Lines(p.substr(detail), Not_Determinable_Total(2, "Gurt: Schubversagen"))) << p.substr(detail);
  EXPECT_EQ(p.find("Fehler bei der Berechnung"), std::string::npos) << p;
  EXPECT_EQ(joint_.results[1].value[RESULT_U_TOTAL], RESULT_NOT_DETERMINABLE);
  EXPECT_NEAR(joint_.results[1].value[RESULT_U_CHORD_FACE], 1100e3 / 592722.8, 1e-5);
}

// T joint on a reinforced rectangular chord of class 3 (EN 1993-1-8 Tables
// 7.8, 7.11 and 7.17), S355, γM5 = 1.0: chord RHS 200 × 200 × 6 (welded,
// sharp corners, A0 = 4·200·6 - 4·6² = 4656 mm²) with a flange plate
// 12 × 190 × 400, brace RHS 150 × 150 × 6 at 90°, N0,l = N0,r = -200 kN,
// N1 = -420 kN, fillet welds a = 5 mm.
//   The chord's walls: c/t = (200 - 2·6)/6 = 31.33 > 38ε = 38·√(235/355)
//   = 30.92, at most 42ε = 34.17: class 3, outside Table 7.8 (class 2).
//   With the plate (compression brace: the plate thickens the face,
//   t0 = 12, k_n = 1, β = η = 150/200 = 0.75):
//   N1,Rd = 355·12²/((1 - 0.75)·1)·(2·0.75/1 + 4·√0.25) = 204 480·3.5
//   = 715.68 kN, U1 = 420/715.68 = 0.587.
//   The side walls without the plate (t0 = 6): β = 0.75 < 0.85, Table 7.11
//   asks for no side-wall check: the run says so after its k_n
//   (σ0 = 200 000/4656 = 42.96 N/mm², n = 0.1210, k_n = 1.235 > 1 → 1).
// Ranges not enforced: the numbers are computed, the final result gives the
// largest (without "ok") and the range that was broken as its verdict.
// The advice names the brace's weld of 5 mm, thinner than the rotation
// capacity asks of its wall of 6 mm, upright at 90°: 0.9·√2·355/490·1.25/1.0·6
// = 1.152656·6 = 6.916 → 6.92 mm (β_w 0.9, f_u 490).
// Sections checked plastically, as the examples have it: the chord's walls
// of class 3 have no plastic resistance (class 1 or 2), which is no
// failure: the class line says so and the chord is checked elastically,
// U_c/t = 31.33/(42ε·(355/42.96)^0.5) = 31.33/98.23 = 0.319.  The brace,
// class 1, is checked plastically against its class-2 limit: U_c/t =
// ((150 − 12)/6)/(38ε) = 23/30.917 = 0.744, above its N1/N_pl,Rd =
// 420 000/(4·150·6 − 4·6²)/355 = 420 000/3456/355 = 0.342: the largest
// utilisation of the proof.
// Ranges enforced: the combination is not determinable for that reason,
// which its total says; the final result has no utilisation to name, and
// says so instead of "Fehler bei der Berechnung" (no fault of the program).
TEST_F(ProofVerdict, AReinforcedChordOfClass3SaysWhyEachCheckStopsAndIsNeverProvided) {
  JointRecord& j = joint_;
  j.commonMaterial = Steel(GRADE_S355);
  JointGeometryRecord& g = j.geometry;
  g.braceKind = g.chordKind = MEMBER_RHS;
  g.chord = Computed(Box(200, 200, 6, GRADE_S355));
  g.braces[0].profile = Computed(Box(150, 150, 6, GRADE_S355));
  g.chordPlate = 1;
  Init_Plate_Record(&g.chordPlateData);
  g.chordPlateData.material = Steel(GRADE_S355);
  g.chordPlateData.t = 12, g.chordPlateData.b = 190, g.chordPlateData.l = 400;
  j.loads[0].N0l = j.loads[0].N0r = -200e3;
  j.loads[0].N1 = -420e3;
  j.print.resultMode = 2;
  const std::string class3 = Failed_Line("Gurt: Querschnittsklasse 3 > 2");

  std::string p = Proof();
  EXPECT_TRUE(Has_Lines(p, class3)) << p;
  EXPECT_TRUE(Has_Lines(p, Brace1_Utilisation("420.00", "715.68") + " = 0.587  <  1  " + kOk + "\n")) << p;
  EXPECT_TRUE(Has_Lines(p, "ohne Gurtlamelle  " + kArrow + "  Tabelle 7.11 mit t" + Sub("0") + " = 6.0 mm\n")) << p;
  EXPECT_TRUE(Has_Lines(p, "Strebe 1: \xBB = 0.750 < 0.85  " + kArrow +
                               "  Nachweis des Seitenwandversagens des Gurtstabs nicht erforderlich\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "\xCE_Gesamt:\xCEr U" + Sub("Lk1") + " = 0.587  <  1  " + kOk + "\n")) << p;
  EXPECT_EQ(Final_Result_Lines(p), (std::vector<std::string>{Maximum("", " = 0.587  <  1"), "\xCE" "B" + kOutside,
                                                             kAdviceHead,
                                                             Rotation_Advice("1", "5.0", "6.92", "6.0")}))
      << p;

  // Checked plastically the class-3 chord is checked elastically: the
  // print list says so, and the window asks for no other profile
  // designation.
  j.checkSections = 1;
  j.sectionMethod = 2;
  static std::vector<std::string> messages;
  messages.clear();
  Set_Host_Message_Sink([](const char* text) { messages.push_back(text); });
  p = Proof();
  Set_Host_Message_Sink(nullptr);
  EXPECT_EQ(messages, std::vector<std::string>{});
  EXPECT_TRUE(Has_Lines(p, "Q-Klasse des Profils 3 > 2: keine plastische Beanspruchbarkeit\n " + kArrow +
                               "  Nachweis elastisch\n"))
      << p;
  EXPECT_EQ(p.find("Gurt: Querschnittsnachweis"), std::string::npos) << p;
  EXPECT_EQ(Final_Result_Lines(p), (std::vector<std::string>{Maximum("", " = 0.744  <  1"), "\xCE" "B" + kOutside,
                                                             kAdviceHead,
                                                             Rotation_Advice("1", "5.0", "6.92", "6.0")}))
      << p;
  EXPECT_EQ(p.find("Fehler bei der Berechnung"), std::string::npos) << p;
  j.checkSections = 0;

  j.validityEnforced = 1;
  p = Proof();
  EXPECT_TRUE(Has_Lines(p, class3)) << p;
  EXPECT_TRUE(Has_Lines(p, Failed_Line("Der Hohlprofilknoten kann nicht nach EC 3-1-8, Kap.7 nachgewiesen werden") +
                               Not_Determinable_Total(1, "G\x81ltigkeitsbereich nicht eingehalten")))
      << p;
  EXPECT_EQ(Final_Result_Lines(p),
            (std::vector<std::string>{Maximum("", " nicht ermittelbar  " + kNotOk), "\xCE" "B" + Incomplete("Lk 1"),
                                      "\xCE" "B" + kOutside, "\xCE" "B" + kCapacityFailed, kAdviceHead,
                                      Rotation_Advice("1", "5.0", "6.92", "6.0")}))
      << p;
  EXPECT_EQ(p.find("Fehler bei der Berechnung"), std::string::npos) << p;
  EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
}

// The tube T joint of the fixture (CHS 88.9 × 5 on 168.3 × 10, S235) with
// its welds checked, fillet welds a = 3 mm, directional method:
//   weld: σ_w = N/(2π·44.45·3) = N/837.86 mm², σ_1,w,Ed = √2·σ_w against
//   f_u/(β_w·γM2) = 360/(0.8·1.25) = 360 N/mm²: U_w = √2·N/837.86/360.
//   joint (Table 7.2): N1,Rd = k_p·235·10²·8.415^0.2·(2.8 + 14.2·0.52822²)
//   = k_p·243.31 kN.
//   Lk 1: N0 = -600 kN, A0 = π/4·(168.3² - 148.3²) = 4973.19 mm²,
//     n_p = 600 000/4973.19/235 = 0.51339, k_p = 1 - 0.3·0.51339·1.51339
//     = 0.76691, N1,Rd = 186.60 kN; N1 = -150 kN: U = 150/186.60 = 0.804,
//     U_w = √2·179.03/360 = 0.703 ≤ 0.804: the weld is not the weaker.
//   Lk 2: chord unloaded (k_p = 1), N1 = -100 kN: U = 100/243.31 = 0.411,
//     U_w = √2·119.35/360 = 0.469 > 0.411: the weld is weaker than the
//     joint, the rotation check fails.
// Lk 1 has the largest utilisation, 0.804 < 1, but the proof fails in Lk 2:
// the final result says 0.804 without "ok", names the failed rotation of
// Lk 2, and the combination printed in detail is Lk 2.
TEST_F(ProofVerdict, AFailedJointRotationIsTheVerdictAndItsCombinationIsPrintedInDetail) {
  JointRecord& j = joint_;
  Weak_Weld_Joint();
  j.print.resultMode = PRINT_RESULTS_TABULAR;
  j.print.detailedCase = 1;
  const std::string p = Proof();
  const std::vector<std::string> final = {
      Maximum(" [Lk 1]", " = 0.804  <  1"),
      "\xCE" "B" + kCapacityFailed,
      kRedOn + "Kontrolle der Gelenkrotation in Lk 2" + kColourOff,
      kAdviceHead,
      Rotation_Advice("1", "3.0", "4.62", "5.0"),  // 0.8·√2·235/360·1.25·5 = 0.923168·5
  };
  EXPECT_EQ(Final_Result_Lines(p), final) << p;
  EXPECT_EQ(joint_.results[0].rotationOk, 1);
  EXPECT_EQ(joint_.results[1].rotationOk, -1);
  const size_t detail = p.find("Lk 2 (ma\xE1gebend)");
  ASSERT_NE(detail, std::string::npos) << p;
  EXPECT_EQ(p.find("Lk 1 (ma\xE1gebend)"), std::string::npos) << p;
  EXPECT_TRUE(Has_Lines(p.substr(detail), "Strebe 1: U" + Sub("w,1") + " = 0.469  " + kRedGreaterSign + "  U" +
                                              Sub("Lk2,1") + " = 0.411  " + kNotOk + "\n"))
      << p.substr(detail);
  // The final result of the same joint without the weaker weld: a = 5 mm,
  //   U_w = √2·100 000/1396.44/360 = 0.281 < 0.411 in Lk 2; passed.
  j.weld.throat = 5;
  EXPECT_EQ(Final_Result_Lines(Proof()).at(0), Maximum(" [Lk 1]", " = 0.804  <  1  " + kOk));
}

// The same tube T joint (a = 3 mm) where the joint's resistance is what
// fails and the weld holds, N0 = -600 kN (k_p = 0.766908, N1,Rd = 0.766908
// ·243.310 = 186.596 kN):
//   Lk 1: N1 = -200 kN, U = 200/186.596 = 1.071833, U_w = √2·200 000/
//     837.863/360 = √2·238.703/360 = 0.937712 < 1.072;
//   Lk 2: N1 = -250 kN, U = 250/186.596 = 1.339792, U_w = √2·298.378/360
//     = 1.172140 < 1.340, the weld above 1 as well.
// The rotation lines say that the rotation condition holds and name what
// is above 1 (before: "Uw,1 = 0.938 < ULk1,1 = 1.072 nicht ok !!", which
// reads as a failed rotation check); the final result fails by the
// maximum and names no rotation check.
TEST_F(ProofVerdict, AJointAbove1WithItsWeldWithinIsNoFailedRotation) {
  JointRecord& j = joint_;
  Weak_Weld_Joint();
  j.loads[0].N1 = -200e3;
  j.loads[1].N0l = j.loads[1].N0r = -600e3;
  j.loads[1].N1 = -250e3;
  j.print.resultMode = PRINT_RESULTS_DETAILED;
  const std::string p = Proof();
  const std::string held = "  Gelenkrotation eingehalten,  ";
  EXPECT_TRUE(Has_Lines(p, "Strebe 1: U" + Sub("w,1") + " = 0.938  <  U" + Sub("Lk1,1") + " = 1.072" + held + "U" +
                               Sub("Lk1,1") + " > 1  " + kNotOk + "\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "Strebe 1: U" + Sub("w,1") + " = 1.172  <  U" + Sub("Lk2,1") + " = 1.340" + held + "U" +
                               Sub("w,1") + " > 1, U" + Sub("Lk2,1") + " > 1  " + kNotOk + "\n"))
      << p;
  EXPECT_EQ(joint_.results[0].rotationOk, 1);
  EXPECT_EQ(joint_.results[1].rotationOk, 1);
  EXPECT_EQ(p.find("unterschreiten"), std::string::npos) << p;
  const std::vector<std::string> final = Final_Result_Lines(p);
  ASSERT_GE(final.size(), 2u) << p;
  EXPECT_EQ(final[0], Maximum(" [Lk 2]", " = 1.340  " + kRedGreaterSign + "  1  " + kNotOk)) << p;
  EXPECT_EQ(final[1], "\xCE" "B" + kCapacityFailed) << p;
  EXPECT_EQ(p.find("Kontrolle der Gelenkrotation in"), std::string::npos) << p;
}

// Where the joint's resistance cannot be formed, the rotation check holds
// the weld to nothing: RHS brace 100 × 100 × 5 at 60° on the chord RHS
// 200 × 200 × 8, S235, N1 = -100 kN and M_ip,1 = 5 kNm, whose moment
// resistance EN 1993-1-8 gives at 90° only ("Biegetragfähigkeit kann nicht
// ermittelt werden"): the combination is not determinable.  Its weld,
// a = 5 mm on the brace's faces (sharp corners):
//   A_w = 5·4·100 = 2000 mm², I_w = 2·5·100³/12 + 2·100·5·50² = 3 333 333
//   mm⁴, W_w = I_w/50 = 66 667 mm³;
//   σ_w = 100 000/2000 + 5 000 000/66 667 = 50 + 75 = 125 N/mm² on the face
//   that meets the chord at 60°, f_u/(β_w·γM2) = 360/(0.8·1.25) = 360:
//   U_w = 125·(2 + cos 60°)^½/360 = 125·1.581139/360 = 0.549.
// The rotation line says that the joint's utilisation could not be
// determined, blames no weld ("nicht ok", "unterschreiten"), and the final
// result names no failed rotation: the proof fails as incomplete.
TEST_F(ProofVerdict, ARotationCheckWithoutTheJointsResistanceBlamesNoWeld) {
  JointRecord& j = joint_;
  JointGeometryRecord& g = j.geometry;
  g.braceKind = g.chordKind = MEMBER_RHS;
  g.chord = Computed(Box(200, 200, 8));
  g.braces[0].profile = Computed(Box(100, 100, 5));
  g.braces[0].angle = 60;
  j.checkWelds = 1;
  j.loads[0].Mip1 = 5e6;
  const std::string p = Proof();
  EXPECT_TRUE(Has_Lines(p, "Strebe 1: U" + Sub("w,1") + " = 0.549,  U" + Sub("Lk1,1") +
                               " nicht ermittelbar (Anschlusstragf\x84higkeit unbekannt)\n"))
      << p;
  EXPECT_EQ(p.find("unterschreiten"), std::string::npos) << p;
  EXPECT_EQ(p.find("Kontrolle der Gelenkrotation in"), std::string::npos) << p;
  EXPECT_EQ(joint_.results[0].rotationOk, 0);
  // The weld's 0.549 is the largest utilisation computed; the advice names
  // the weld thinner than the wall asks at the heel, 60°:
  //   0.8·(2 + cos 60°)^½·235/360·1.25/1.0·5 = 1.032355·5 = 5.16 mm.
  const std::vector<std::string> final = {
      Maximum("", " = 0.549  <  1"),
      "\xCE" "B" + Incomplete("Lk 1"),
      "\xCE" "B" + kCapacityFailed,
      kAdviceHead,
      Rotation_Advice("1", "5.0", "5.16", "5.0", " an der Ferse, \xDA = 60.0\xF8,"),
  };
  EXPECT_EQ(Final_Result_Lines(p), final) << p;
  EXPECT_EQ(joint_.failed, 1);
}

// The total of a combination is printed once, after the welds have raised
// it: the line says what the result table says.  The tube T joint above
// with a = 3 mm (hand values there): Lk 1 U = 150/186.597 = 0.80387,
// U_w = 0.703; Lk 2 U = 100/243.310 = 0.41100, U_w = √2·119.351/360
// = 0.46886.  With the user's µ the joint's utilisations are divided:
//   µ = 0.9:  Lk 1 0.80387/0.9 = 0.89319 > 0.703, the joint's total shows
//             the division; Lk 2 0.41100/0.9 = 0.45667 < 0.469: the weld
//             raises the total, no division to show.
//   µ = 0.85: Lk 1 0.80387/0.85 = 0.94573; Lk 2 0.41100/0.85 = 0.48353
//             > 0.469: both totals the joint's.
// Each total line is its own paragraph after the weld check, the only
// "Gesamt" of its combination; the printed passes still leave the rows of
// the silent pass.
TEST_F(ProofVerdict, ACombinationsTotalIsPrintedOnceTheWeldsHaveRaisedIt) {
  const struct {
    double mu;  // 0: none
    const char* total[2];
  } cases[] = {
      {0, {" = 0.804", " = 0.469"}},
      {0.9, {" = 0.804 / \xC6 = 0.893", " = 0.469"}},
      {0.85, {" = 0.804 / \xC6 = 0.946", " = 0.411 / \xC6 = 0.484"}},
  };
  const char* const weld[2] = {" = 0.703", " = 0.469"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mu);
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Tube_T_Joint();
    Weak_Weld_Joint();
    JointRecord& j = joint_;
    j.geometry.userReduction = c.mu > 0;
    j.geometry.reductionFactor = c.mu;
    ASSERT_EQ(Print_Joint_Proof(&j, nullptr), JOINT_PROOF_DONE);
    const std::vector<JointResultRecord> silent(j.results, j.results + 2);
    const int compared = Count_Compared_Load_Case_Passes();
    const std::string p = Proof();  // every combination printed as it is computed
    for (int k = 0; k < 2; ++k) {
      const std::string lk = "Lk" + std::to_string(k + 1);
      const std::string after_weld = "U" + Sub("w") + weld[k] + "  <  1  " + kOk + "\n" + kApartParagraph +
                                     Total(lk, c.total[k]) + "#END_OF_TEXT\n";
      EXPECT_NE(p.find(after_weld), std::string::npos) << after_weld << "\n" << p;
      EXPECT_EQ(Find_Different_Result_Field(&silent[k], &joint_.results[k]), -1) << lk;
    }
    EXPECT_EQ(Count_Of(p, "Gesamt:"), 2u) << p;
    EXPECT_EQ(Count_Compared_Load_Case_Passes() - compared, Count_In_Debug_Builds(2));
  }
}

// The cross sections raise a total as the welds do.  The tube T joint with
// its sections checked plastically, the chord under N0 = -1000 kN:
//   joint: n_p = 1 000 000/4973.19/235 = 0.85566, k_p = 1 - 0.3·0.85566
//     ·1.85566 = 0.52366, N1,Rd = 0.52366·243.310 = 127.41 kN,
//     U = 100/127.41 = 0.785;
//   chord: N_pl,Rd = 4973.19·235 = 1168.70 kN, 1000/1168.70 = 0.856;
//   brace: A1 = π/4·(88.9² - 78.9²) = 1317.9 mm², N_pl,Rd = 309.71 kN,
//     100/309.71 = 0.323.
// The total, 0.856, is printed once, after the brace's section.
TEST_F(ProofVerdict, ACombinationsTotalIsPrintedOnceItsCrossSectionsHaveRaisedIt) {
  JointRecord& j = joint_;
  j.checkSections = 1;
  j.sectionMethod = 2;
  j.loads[0].N0l = j.loads[0].N0r = -1000e3;
  const std::string p = Proof();
  EXPECT_TRUE(Has_Lines(p, Brace1_Utilisation("100.00", "127.41") + " = 0.785  <  1  " + kOk + "\n")) << p;
  const std::string after_section = "N" + Sub("Ed") + "|/N" + Sub("pl,Rd") + " = 100.00/309.71 = 0.323  <  1  " + kOk +
                                    "\xCEr\n#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n" + Total("Lk1", " = 0.856") +
                                    "#END_OF_TEXT\n";
  EXPECT_NE(p.find(after_section), std::string::npos) << p;
  EXPECT_EQ(Count_Of(p, "Gesamt:"), 1u) << p;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_TOTAL], 1000e3 / (4973.19 * 235), 1e-5);
}

// N joint with an overlap of RHS, all of S355 (f_y 355, f_u 490, β_w 0.9),
// γM5 = 1.0, γM2 = 1.25: chord 200 × 200 × 10, braces 100 × 100 × 5 (sharp
// corners), brace 1 upright and overlapped (its hidden toe welded), brace 2
// at 60° overlapping it, g = -50 mm, fillet welds a = 5 mm all round.
//   e = (100/(2·sin 90°) + 100/(2·sin 60°) − 50)·sin 90°·sin 60°/sin 150°
//     − 200/2 = 57.735·1.732051 − 100 = 0.
//   λ_ov = 50/(100/sin 60°) = 50/115.47 = 43.30 %, between 25 and 50 %:
//   b_eff = 10/(200/10)·(355·10)/(355·5)·100 = 100 mm, b_e,ov = 10/(100/5)·
//   (355·5)/(355·5)·100 = 50 mm, N2,Rd = 355·5·(100 + 50 + 2·100·0.43301 −
//   4·5)/1.0 = 1775·303.205 = 538.19 kN; the overlapped brace's
//   N1,Rd = 538.19·(A1·f_y1)/(A2·f_y2) = 538.19 kN.
//   N1 = -450 kN: U1 = 450/538.19 = 0.836.  N2 = +525 kN does not balance
//   brace 1 across the chord (525·sin 60° = 454.66 > 450 kN): its share
//   450/sin 60° = 519.615 kN by the overlap's formula, U2,K = 519.615/
//   538.19 = 0.965489, the rest, 5.385 kN, as a T joint of brace 2 alone
//   (Table 7.10, β = 0.5, k_n 1 with the chord in tension): 355·10²/(0.5·
//   sin 60°)·(2·0.5/sin 60° + 4·0.5^0.5) = 81983.7·3.983128 = 326.55 kN,
//   U2,T = 5.385/326.55 = 0.016490; U2 = 0.965489 + 0.016490 = 0.982.
//   Welds: ΣA_w = 4·100·5 = 2000 mm², f_1w,d = 490/(0.9·1.25) = 435.556:
//   brace 2, σ_w = 262.5 N/mm², its toe on brace 1 at 180° − 90° − 60° =
//   30°: U_w,2 = (2 + cos 30°)^½·262.5/435.556 = 1.692934·0.602679 = 1.020
//   > 1 (at the heel's 60°, which it took before, 1.581139·0.602679 = 0.953
//   below the joint's 0.982: "Nachweis erbracht"); brace 1 upright,
//   σ_w = 225, U_w,1 = √2·225/435.556 = 0.731 < 0.836.
//   erf a: brace 2 at its toe 0.9·1.692934·355/490·1.25/1.0·5 = 6.90 mm,
//   brace 1 0.9·√2·355/490·1.25·5 = 5.76 mm.
// The final result names 1.020 > 1, the failed rotation (1.020 above the
// joint's 0.982) and the advice with the toe's throat.
TEST_F(ProofVerdict, AnOverlappingBracesWeldFailsAtItsToeOnTheOverlappedBrace) {
  JointRecord& j = joint_;
  j.commonMaterial = Steel(GRADE_S355);
  j.checkWelds = 1;
  JointGeometryRecord& g = j.geometry;
  g.jointType = JOINT_KN;
  g.braceKind = g.chordKind = MEMBER_RHS;
  g.braceCount = 2;
  g.chord = Computed(Box(200, 200, 10, GRADE_S355));
  for (int k = 0; k < 2; ++k) g.braces[k].profile = Computed(Box(100, 100, 5, GRADE_S355));
  g.braces[0].angle = 90;
  g.braces[1].angle = 60;
  g.gap = -50;
  g.overlappedBrace = 0;
  g.hiddenToeWelded = 1;
  j.loads[0].N0l = 100e3, j.loads[0].N0r = 362.5e3, j.loads[0].N1 = -450e3, j.loads[0].N2 = 525e3;
  j.print.resultMode = 1;
  const std::string p = Proof();
  EXPECT_EQ(Final_Result_Lines(p),
            (std::vector<std::string>{
                Maximum("", " = 1.020  " + kRedGreaterSign + "  1  " + kNotOk), "\xCE" "B" + kCapacityFailed,
                kRedOn + "Kontrolle der Gelenkrotation in Lk 1" + kColourOff, kAdviceHead,
                Rotation_Advice("1", "5.0", "5.76", "5.0"),
                Rotation_Advice("2", "5.0", "6.90", "5.0", " an der Zehe auf der \x81" "berlappten Strebe, \xDA = 30.0\xF8,")}))
      << p;
  EXPECT_TRUE(Has_Lines(p, "Strebe 2: U" + Sub("w,2") + " = 1.020  " + kRedGreaterSign + "  U" + Sub("Lk1,2") +
                               " = 0.982  " + kNotOk + "\n"))
      << p;
  EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
  EXPECT_NEAR(joint_.maxUtilisation, 1.692934 * 262.5 / (490 / (0.9 * 1.25)), 0.0005);
}

// A plate along a box chord beyond β = t1/b0 = 0.2, where the formula of
// its chord face ends (EN 1993-1-8 Table 7.13), is named in the final
// result as the joint's other bounds are, not only in the range block:
// chord RHS 150 × 150 × 6.3 S355 (sharp corners), plate 200 × t1 of S355
// along it at 90°, N1 = -50 kN, N0 = -20 kN, γM5 = 1.0.
//   t1 = 31: β = 31/150 = 0.20667, printed 0.207 > 0.2: named, whether the
//     ranges are enforced or not; its face still verified, N1,Rd =
//     355·6.3²/(1 - β)·(2·200/150 + 4·(1 - β)^½) = 14089.95/0.793333·
//     (2.666667 + 3.562770) = 110.638 kN, U = 50/110.638 = 0.452;
//   t1 = 30: β = 0.2 on the bound: not named.
TEST_F(ProofVerdict, APlateAlongTheChordBeyondAFifthOfItsWidthIsNamedInTheFinalResult) {
  const std::string named = kPurpleOn + "  Strebe 1: Blech l\x84ngs zum Gurt, \xBB = t" + Sub("1") + "/b" + Sub("0") +
                            " = 0.207 > 0.2 (Tabelle 7.13)" + kColourOff;
  const struct {
    double t1;
    int enforced;
    bool beyond;
  } cases[] = {{31, 0, true}, {31, 1, true}, {30, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "t1 " << c.t1 << (c.enforced ? ", ranges enforced" : ""));
    TearDown();
    SetUp();
    JointRecord& j = joint_;
    j.commonMaterial = Steel(GRADE_S355);
    j.validityEnforced = c.enforced;
    JointGeometryRecord& g = j.geometry;
    g.chordKind = MEMBER_RHS;
    g.braceKind = MEMBER_PLATE;
    g.plateOrientation = 0;
    g.chord = Computed(Box(150, 150, 6.3, GRADE_S355));
    ProfileRecord plate = Parametric(PROFILE_FLAT, GRADE_S355);
    plate.h = 200, plate.t_w = c.t1;
    g.braces[0].profile = Computed(plate);
    j.loads[0].N1 = -50e3;
    j.loads[0].N0l = j.loads[0].N0r = -20e3;
    const std::string p = Proof();
    const std::vector<std::string> lines = Final_Result_Lines(p);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), named), c.beyond ? 1 : 0) << p;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\xCE" "B" + kOutside), c.beyond ? 1 : 0) << p;
    if (c.beyond && !c.enforced) {
      EXPECT_EQ(lines[0], Maximum("", " = 0.452  <  1")) << p;
    }
  }
}

// A proof provided says which checks it covers: the tube T joint above
// (hand values there: N1,Rd = 243.310 kN, N1 = -100 kN, U = 0.41100) with
// its welds of a = 5 mm and its cross sections switched on or off.  Where
// they are on they stay below the joint:
//   the weld, U_w = √2·100 000/1396.44/360 = 0.281 (as above), never above
//   the joint's 0.411 in the rotation check;
//   the brace's section (elastic), A1 = π/4·(88.9² - 78.9²) = 1317.898
//   mm², σ = 100 000/1317.898 = 75.878 N/mm², U = 75.878/235 = 0.323; the
//   walls' d/t against the class-3 limit 90·ε² = 90: chord 168.3/10/90 =
//   0.187, brace 88.9/5/90 = 0.198;
// so max U = 0.411 in every case, and "Nachweis erbracht" names what was
// switched off.  It said "Nachweis erbracht" alone, as if the welds and
// sections had been proved.  In the minimal result mode, which leaves out
// the verdict of a proof within 1, the verdict stands where checks were
// switched off; a maximum the user's tolerance lets pass names them too:
// N1 = -250 kN, U = 250/243.310 = 1.02750 ≤ 1.03 with 3 % (the brace's
// section 0.807, the weld √2·250 000/1396.44/360 = 0.703 below it).
TEST_F(ProofVerdict, AProofProvidedNamesTheWeldsOrCrossSectionsSwitchedOff) {
  const auto passed = [](const std::string& text) { return "\xCE" "B" + kBlueOn + text + kColourOff; };
  const std::string without_welds = passed("Nachweis erbracht (ohne Schwei\xE1nahtnachweis)");
  const struct {
    const char* what;
    int welds, sections, mode;
    double N1, tolerance;
    std::vector<std::string> final;
  } cases[] = {
      {"both off", 0, 0, 1, -100e3, 0,
       {Maximum("", " = 0.411  <  1  " + kOk), "\xCE" "B" + kPassedJointAlone}},
      {"welds off", 0, 1, 1, -100e3, 0, {Maximum("", " = 0.411  <  1  " + kOk), without_welds}},
      {"sections off", 1, 0, 1, -100e3, 0,
       {Maximum("", " = 0.411  <  1  " + kOk), passed("Nachweis erbracht (ohne Querschnittsnachweise)")}},
      {"both on", 1, 1, 1, -100e3, 0, {Maximum("", " = 0.411  <  1  " + kOk), passed("Nachweis erbracht")}},
      {"welds off, minimal", 0, 1, 0, -100e3, 0,
       {"Maximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = 0.411  <  1  " + kOk, without_welds}},
      {"both on, minimal", 1, 1, 0, -100e3, 0,
       {"Maximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = 0.411  <  1  " + kOk}},
      {"welds off, tolerated", 0, 1, 1, -250e3, 3,
       {Maximum("", " = 1.027  " + kRedGreaterSign + "  1"), without_welds + "\xCEr  (3% Toleranz)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    JointRecord& j = joint_;
    j.checkWelds = c.welds;
    j.checkSections = c.sections;
    j.print.resultMode = c.mode;
    j.print.tolerance = c.tolerance;
    j.loads[0].N1 = c.N1;
    const std::string p = Proof();
    EXPECT_EQ(Final_Result_Lines(p), c.final) << p;
    EXPECT_NEAR(j.maxUtilisation, -c.N1 / 243309.6, 1e-6);
  }
}

// A joint whose ranges of validity alone were checked ("NUR
// Gültigkeitsbereich der Tabellen überprüfen"), its welds and sections
// off, computed no utilisation and printed no final result: nothing said
// whether its ranges held, nor that its resistance was not proved.  It
// ends with what was checked, the ranges, and whether they hold; never
// "Nachweis erbracht".  The tube T joint above (EN 1993-1-8 Table 7.1):
//   d1/d0 = 88.9/168.3 = 0.528 within 0.2 … 1.0, d0/t0 = 16.83 within 10
//   … 50, d1/t1 = 17.78 ≤ 50, θ1 = 90° ≥ 30°: the ranges hold;
//   its brace CHS 30 × 3: d1/d0 = 30/168.3 = 0.178 < 0.2, broken;
// a spatial KT joint (φ = 90°) on the chord RHS 200 × 200 × 8, braces 1
// and 2 RHS 100 × 100 × 5 at 45° with a gap of 100 mm, brace 3 RHS 40 × 40
// × 4 at 90° on the other face, S355, Table 7.8: brace 3 the T joint of its
// plane, b3/b0 = 40/200 = 0.200 < 0.25, broken; its chord in the gap is a
// resistance of the joint, not checked (it put 0.015 into the maximum, a
// joint's utilisation "ok").  With the cross sections checked, the brace's 0.323 (above) is
// the maximum, without "ok".  Where the switch "NICHT überprüfen" stays set
// (hidden once "NUR" is ticked) not even the ranges were checked, which the
// final result says instead of "NUR Gültigkeitsbereich der Tabellen
// überprüft"; with the joint check off and nothing else, nothing was
// checked at all.
TEST_F(ProofVerdict, AJointWhoseRangesAloneWereCheckedEndsWithWhetherTheyHold) {
  const std::string none = Maximum("", " nicht ermittelt");
  const std::string held = "\xCE" "BG\x81ltigkeitsbereich der Tabelle eingehalten";
  const std::string outside = "\xCE" "B" + kOutside, ranges_only = "\xCE" "B" + kRangesOnly;
  const std::string not_even_ranges = "\xCE" "B" + kRedOn +
                                      "\xCEH" "Anschlusstragf\x84higkeit nicht nachgewiesen (G\x81ltigkeitsbereich "
                                      "der Tabellen NICHT \x81" "berpr\x81" "ft) !!" + kColourOff;
  // The KT joint's welds of 5 mm, thinner than the rotation capacity asks
  // of the walls of 5 mm of braces 1 and 2 at their heels (45°, S355, β_w
  // 0.9, f_u 490): 0.9·(2 + cos 45°)^½·355/490·1.25/1.0·5 = 1.341027·5 =
  // 6.71 mm; brace 3's at 90°, 0.9·√2·355/490·1.25·4 = 4.61 mm, holds.
  const auto heel_advice = [](const std::string& n) {
    return Rotation_Advice(n, "5.0", "6.71", "5.0", " an der Ferse, \xDA = 45.0\xF8,");
  };
  enum Joint { TUBE_T, SMALL_BRACE, SPATIAL_KT };
  const struct {
    const char* what;
    Joint joint;
    int check_joint, validity_only, not_checked, sections;
    std::vector<std::string> final;
  } cases[] = {
      {"the ranges hold", TUBE_T, 1, 1, 0, 0, {none, held, ranges_only}},
      {"d1/d0 below 0.2", SMALL_BRACE, 1, 1, 0, 0, {none, outside, ranges_only}},
      {"a spatial KT joint, b3/b0 below 0.25", SPATIAL_KT, 1, 1, 0, 0,
       {none, outside, ranges_only, kAdviceHead, heel_advice("1"), heel_advice("2")}},
      {"the ranges hold, the sections checked", TUBE_T, 1, 1, 0, 1,
       {Maximum("", " = 0.323  <  1"), held, ranges_only}},
      {"the ranges not checked either", TUBE_T, 1, 1, 1, 0, {none, not_even_ranges}},
      {"the joint check off", TUBE_T, 0, 0, 0, 0, {none, "\xCE" "B" + kJointOff}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    JointRecord& j = joint_;
    if (c.joint == SMALL_BRACE) j.geometry.braces[0].profile = Computed(Tube(30, 3));
    if (c.joint == SPATIAL_KT) {
      JointGeometryRecord* g =
          K_Joint_Of(MEMBER_RHS, Box(200, 200, 8, GRADE_S355), Box(100, 100, 5, GRADE_S355), 45, 45, 100);
      g->jointType = JOINT_KT;
      g->braceCount = 3;
      g->braces[2].profile = Computed(Box(40, 40, 4, GRADE_S355));
      g->braces[2].angle = 90;
      g->spatial = 1;
      g->spatialAngle = 90;
      g->avoidEccentricity = 0;
      j.loads[0].N1 = -100e3, j.loads[0].N2 = 100e3, j.loads[0].N3 = -50e3;
    }
    j.checkJoint = c.check_joint;
    j.validityOnly = c.validity_only;
    j.validityNotChecked = c.not_checked;
    j.checkSections = c.sections;
    const std::string p = Proof();
    EXPECT_EQ(Final_Result_Lines(p), c.final) << p;
    EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
  }
}

}  // namespace proof_verdict_test
