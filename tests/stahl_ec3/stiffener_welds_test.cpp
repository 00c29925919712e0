// Web stiffeners of an I-section chord: rib geometry and forces, the rib's
// sections and its welds by both methods, compression with contact, ribs
// that buckle and ribs below the 4 mm plate rule.
//
// The chord of every case is a rolled HEB 300 (300 × 300 × 11 × 19, r 27,
// S235) under a brace force of 400 kN on two ribs of 10 mm, welds a = 5 mm,
// γM0 1.0, γM2 1.25:
//   b_out = (300 − 11)/2 = 144.5 = b_R, r_R = 1.5·27 = 40.5, b_1 = 104.0,
//   e_F = 144.5 − 52 = 92.5; l_R = 300 − 2·19 = 262 (three-sided),
//   l_1 = 262 − 81 = 181.0, e_H = 262.0
//   F = 400/2·(300 − 11 − 54)/300 = 156.667 kN, H = 92.5·156.667/262 = 55.312 kN
#include <gtest/gtest.h>

#include <cmath>

#include "host/cp850.h"
#include "stahl_ec3/stiffener_welds.h"
#include "weld_fixture.h"

namespace {

class StiffenerWelds : public WeldEnvironment {
 protected:
  static ProfileRecord HEB_300() {
    ProfileRecord p = Parametric(PROFILE_H);
    p.rolled = 1;
    p.h = 300, p.t_w = 11, p.b_fo = p.b_fu = 300, p.t_fo = p.t_fu = 19, p.r = 27;
    return p;
  }
  static PlateRecord Rib(double t, double b = 0, double l = 0) {
    PlateRecord p;
    Init_Plate_Record(&p);
    p.t = t, p.b = b, p.l = l;
    p.material = Steel(GRADE_S235);
    return p;
  }
  // The joint's call: two ribs, no snip, no contact, γM0 1.0, γM2 1.25.
  static int Check(int kind, int method, const PlateRecord& rib, double* U, OLIFile* f = nullptr, int detail = 0,
                   double snip = 0, double contact = 0, int sections = 1) {
    const ProfileRecord chord = HEB_300();
    return Check_Stiffener_Welds(&chord, kind, sections, method, 400000, 2, &rib, snip, 5, 5, contact, 1.0, 1.25, U,
                                 nullptr, f, detail, nullptr);
  }
};

std::string Section(const std::string& where, const std::string& E, const std::string& R, const std::string& U) {
  return "Querschnitt " + where + ":  F" + Sub("Ed") + " = " + E + " kN  <  F" + Sub("Rd") + " = " + R + " kN  " +
         kArrow + "  U = " + U + "  <  1  " + kOk + "\n";
}

std::string Condition(const std::string& n, const std::string& E, const std::string& R, const std::string& U) {
  return kSigma + Sub(n + ",w,Ed") + " = " + E + " N/mm" + kSquared + "  <  f" + Sub(n + "w,d") + " = " + R + " N/mm" +
         kSquared + U_Tail(U, "<", kOk);
}

}  // namespace

// The dimension block of the proof at detail 2, with the web share
// 400 − 2·156.667 = 86.67 kN.
TEST_F(StiffenerWelds, RibDimensionsLeverArmsAndForcesOfARolledChord) {
  const ProfileRecord chord = HEB_300();
  const PlateRecord rib = Rib(10);
  double U = -1, share = -1;
  const std::string printed = Printed([&](OLIFile* f) {
    Check_Stiffener_Welds(&chord, STIFFENER_TENSION, 1, 0, 400000, 2, &rib, 0, 5, 5, 0, 1.0, 1.25, &U, &share, f, 2, &advice);
  });
  EXPECT_NEAR(share, 400000 - 2 * 156666.667, 0.001);
  const std::string expected = Paragraph_Of(
      {{0.0, "Die Schweißnähte werden mit dem vereinfachten Verfahren nachgewiesen.\n"_cp},
       {0.0, "╬_Abmessungen, Hebelarme, Kräfte je Rippe\n"_cp},
       {0.3, "b" + Sub("R") + " = 144.5 mm (maximale Breite),  b" + Sub("1") + " = b" + Sub("R") + "-r" + Sub("R") +
                 " = 104.0 mm,  e" + Sub("F") + " = b" + Sub("R") + "-0.5" + kDot + "b" + Sub("1") + " = 92.5 mm  mit  r" +
                 Sub("R") + " = 40.5 mm\n"},
       {0.3, "dreiseitiger Rippenanschluss:\n"},
       {0.3, "l" + Sub("R") + " = h-2" + kDot + "t" + Sub("f") + " = 262.0 mm,  l" + Sub("1") + " = l" + Sub("R") + "-2" +
                 kDot + "r" + Sub("R") + " = 181.0 mm,  e" + Sub("H") + " = l" + Sub("R") + " = 262.0 mm,  t" + Sub("R") +
                 " = 10.0 mm\n"},
       {0.3, "F = 0.5" + kDot + "F" + Sub("t,Ed") + " " + kDot + " (b" + Sub("f") + "-2" + kDot + "r-t" + Sub("w") + ")/b" +
                 Sub("f") + " = 156.67 kN,  H = F " + kDot + " e" + Sub("F") + "/e" + Sub("H") + " = 55.31 kN\n"},
       {0.3, "Steglastanteil F" + Sub("t,Ed") + "-2" + kDot + "F = 86.67 kN\n"},
       {0.0, "\xCE_Querschnitt am Flansch\n"}});
  const std::string head = expected.substr(0, expected.rfind("#END_OF_TEXT"));
  EXPECT_EQ(printed.substr(0, head.size()), head);
}

// Sections (EN 1993-1-1 6.2.1(5)):
//   flange, b_1·t: (F² + 3H²)^½ = 183.64 kN against 104·10·235 = 244.40 kN: U = 0.7514
//   web, three-sided, shear of l_1·t: F = 156.67 kN against 181·10·235/√3 = 245.58 kN: U = 0.6380
// Simplified welds, F_w,Rd = 5·360/√3 = 1039.23 kN/m:
//   flange (F² + H²)^½/(2·104) = 798.77 kN/m: U = 0.7686; web F/(2·181) = 432.78 kN/m: U = 0.4164
// Directional welds: F across the flange weld acts on its 45° throat plane,
//   σ⊥ = τ⊥ = 156667/(2·104)/√2/5 = 106.52, τ∥ = 55312/(2·104)/5 = 53.18 N/mm²:
//   σ_1 = (106.52² + 3·(106.52² + 53.18²))^½ = 232.10 against 360: U = 0.6447;
//   σ_2 = 106.52 against 0.9·360/1.25 = 259.2: U = 0.4110
//   web τ∥ = 156667/(2·181)/5 = 86.56: σ_1 = √3·86.56 = 149.92: U = 0.4164
TEST_F(StiffenerWelds, SectionsAndWeldsOfTheRibsUnderTension) {
  double U = -1;
  std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Check(STIFFENER_TENSION, 0, Rib(10), &U, f), 0); });
  EXPECT_NEAR(U, 0.768616, 1e-6);
  EXPECT_EQ(printed,
            Lines_Of(Section("am Flansch", "183.64", "244.40", "0.751") + Section("am Steg", "156.67", "245.58", "0.638") +
                     "Schweißnähte am Flansch:  F"_cp + Sub("Ed") + " = 798.77 kN/m  <  F" + Sub("Rd") +
                     " = 1039.23 kN/m  " + kArrow + "  U = 0.769  <  1  " + kOk + "\n" + "Schweißnähte am Steg:  F"_cp +
                     Sub("Ed") + " = 432.78 kN/m  <  F" + Sub("Rd") + " = 1039.23 kN/m  " + kArrow + "  U = 0.416  <  1  " +
                     kOk + "\n"));
  printed = Printed([&](OLIFile* f) { EXPECT_EQ(Check(STIFFENER_TENSION, 1, Rib(10), &U, f), 0); });
  EXPECT_NEAR(U, 0.751379, 1e-6);  // the flange section governs
  EXPECT_EQ(printed, Lines_Of(Section("am Flansch", "183.64", "244.40", "0.751") +
                              Section("am Steg", "156.67", "245.58", "0.638") + "Schweißnähte am Flansch:  "_cp +
                              Condition("1", "232.10", "360.00", "0.645") + Condition("2", "106.52", "259.20", "0.411") +
                              "Schweißnähte am Steg:  "_cp + Condition("1", "149.92", "360.00", "0.416")));
  // Without the sections the flange weld governs each method.
  EXPECT_EQ(Check(STIFFENER_TENSION, 1, Rib(10), &U, nullptr, 0, 0, 0, 0), 0);
  EXPECT_NEAR(U, 0.644727, 1e-6);
}

// Width 100, length 200 and snip 20 mm given: b_1 = 80, e_F = 60; two-sided
// (200 < 262): l_1 = 180, e_H = 200 − 60 = 140; H = 60·156.667/140 = 67.143 kN.
//   flange section (F² + 3H²)^½ = 195.11 kN against 80·10·235 = 188.00 kN: U = 1.0378
//   web section (3F² + H²)^½ = 279.54 kN against 180·10·235 = 423.00 kN: U = 0.6608
//   flange weld (F² + H²)^½/160 = 1065.30 kN/m: U = 1.0251; web weld /360: U = 0.4556
TEST_F(StiffenerWelds, GivenRibIsConnectedOnTwoSides) {
  double U = -1;
  const std::string printed = Printed([&](OLIFile* f) {
    EXPECT_EQ(Check(STIFFENER_TENSION, 0, Rib(10, 100, 200), &U, f, 2, 20), 0);
  });
  EXPECT_NEAR(U, 1.037833, 1e-6);
  for (const std::string& line :
       {"b" + Sub("R") + " = b" + Sub("st") + " = 100.0 mm,  b" + Sub("1") + " = b" + Sub("R") + "-r" + Sub("R") +
            " = 80.0 mm,  e" + Sub("F") + " = b" + Sub("R") + "-0.5" + kDot + "b" + Sub("1") + " = 60.0 mm  mit  r" +
            Sub("R") + " = r" + Sub("st") + " = 20.0 mm\n",
        " zweiseitiger Rippenanschluss:\n l" + Sub("R") + " = l" + Sub("st") + " = 200.0 mm,  l" + Sub("1") + " = l" +
            Sub("R") + "-r" + Sub("R") + " = 180.0 mm,  e" + Sub("H") + " = l" + Sub("R") + "-l" + Sub("1") +
            "/3 = 140.0 mm,  t" + Sub("R") + " = 10.0 mm\n",
        "F" + Sub("Ed") + " = 195.11 kN  >  F" + Sub("Rd") + " = 188.00 kN  " + kArrow + "  U = 1.038  >  1  " + kNotOk +
            "\n",
        "Bemessungsgröße:  F"_cp + Sub("Ed") + " = (H" + kSquared + " + 3" + kDot + "F" + kSquared + ")" + kRoot +
            " = 279.54 kN\n",
        "F" + Sub("Ed") + " = 1065.30 kN/m  >  F" + Sub("Rd") + " = 1039.23 kN/m  " + kArrow + "  U = 1.025  >  1  " +
            kNotOk + "\n",
        "F" + Sub("Ed") + " = 473.47 kN/m  <  F" + Sub("Rd") + " = 1039.23 kN/m  " + kArrow + "  U = 0.456  <  1  " + kOk +
            "\n"})
    EXPECT_NE(printed.find(line), std::string::npos) << line;
}

// Compression with 30 % carried by contact: the weld forces take 0.7 of
// their value; ribs of 12 mm (c/t = 144.5/12 = 12.0, no buckling):
//   flange weld 0.7·798.77 = 559.14 kN/m: U = 0.5380; web 0.7·432.78: U = 0.2915
TEST_F(StiffenerWelds, ContactShareRelievesTheWeldsUnderCompression) {
  double U = -1;
  const std::string printed = Printed([&](OLIFile* f) {
    EXPECT_EQ(Check(STIFFENER_COMPRESSION, 0, Rib(12), &U, f, 1, 0, 0.3, 0), 0);
  });
  EXPECT_NEAR(U, 0.7 * 0.768616, 1e-6);
  EXPECT_NE(printed.find(" 30% Spannungsabtrag über Druckkontakt\n"_cp), std::string::npos);
  // Without contact, or in tension, the welds take everything.
  EXPECT_EQ(Check(STIFFENER_COMPRESSION, 0, Rib(12), &U, nullptr, 0, 0, 0.0, 0), 0);
  EXPECT_NEAR(U, 0.768616, 1e-6);
  EXPECT_EQ(Check(STIFFENER_TENSION, 0, Rib(12), &U, nullptr, 0, 0, 0.3, 0), 0);
  EXPECT_NEAR(U, 0.768616, 1e-6);
}

// Ribs of 6 mm in compression: c/t = 144.5/6 = 24.1 is class 4 even with
// the limit raised by the stress level (14·(235/180.7)^½ = 16.0): the
// proof ends at once with utilisation 0.
TEST_F(StiffenerWelds, RibThatBucklesEndsTheProof) {
  double U = -1;
  const std::string printed =
      Printed([&](OLIFile* f) { EXPECT_EQ(Check(STIFFENER_COMPRESSION, 0, Rib(6), &U, f, 0), 1); });
  EXPECT_EQ(U, 0.0);
  EXPECT_NE(printed.find("Q-Klasse der Steifen 4"), std::string::npos);
  EXPECT_EQ(printed.find("Querschnitt"), std::string::npos);
}

// Ribs of 3.5 mm break the 4 mm plate rule of their welds: the simplified
// method refuses the weld input, the directional method cannot determine
// the resistance (-1).  With the sections left out nothing was verified,
// and both methods report the failure instead of passing with U = 0.
TEST_F(StiffenerWelds, RibsBelowFourMillimetresFailByEitherMethod) {
  for (int method : {0, 1}) {
    double U = -1;
    EXPECT_EQ(Check(STIFFENER_TENSION, method, Rib(3.5), &U, nullptr, 0, 0, 0, 0), 1) << method;
    EXPECT_EQ(U, 0.0) << method;
    // The sections of 3.5 mm are overloaded: 183.64/(104·3.5·235 = 85.54 kN) = 2.147.
    EXPECT_EQ(Check(STIFFENER_TENSION, method, Rib(3.5), &U), 1) << method;
    EXPECT_NEAR(U, 183637.14 / 85540.0, 1e-6) << method;
  }
}

// A snip larger than the rib leaves no weld: not determinable, never a
// division by zero.
TEST_F(StiffenerWelds, RibWithoutWeldLengthIsNotDeterminable) {
  double U = -1;
  const std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Check(STIFFENER_TENSION, 1, Rib(10), &U, f, 1, 150), 1); });
  EXPECT_EQ(U, 0.0);
  EXPECT_EQ(printed, Lines_Of(kRedOn + "Abmessungen der Steifen nicht ermittelbar" + kColourOff + "  " + kFailed + "\n"));
}
