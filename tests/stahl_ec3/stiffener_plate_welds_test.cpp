// A single stiffener plate across the flange of an I-section chord: what
// it does otherwise than the rib pair -- the plate's width and whole force,
// one section with its class, the reduction of F for fillet welds only,
// the butt or fillet weld at the flange and the web welds over the clear
// web depth.
//
// The chord of every case is a rolled HEB 300 (300 × 300 × 11 × 19, r 27,
// d_w 208, S235), the plate S235 of 12 mm, width 0 (the flange's 300 mm),
// length 262 mm, under F = 300 kN; γM0 1.0, γM2 1.25.
//   Section in tension: N_pl,Rd = 300·12·235/1.0 = 846.00 kN, U = 300/846 = 0.355
//   The plate is snipped at the root radii: its flange weld, butt or
//   fillet, takes F = 300·((300 − 11) − 2·27)/300 = 235 kN beside the web
//   and its roots, along the flange over b_z = 300 − 11 − 2·27 = 235 mm
//   F_w,Rd of a fillet weld: 360/(√3·0.8·1.25)·a = 207.846·a: 831.38 kN/m for
//   a = 4 mm (the flange's 19 mm asks 19^½ − 0.5 = 3.86 mm of the German
//   rules), 623.54 kN/m for a = 3 mm at the web
#include <gtest/gtest.h>

#include <cmath>

#include "host/cp850.h"
#include "stahl_ec3/stiffener_welds.h"
#include "weld_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace stiffener_plate_welds_test {

namespace {

class StiffenerPlateWelds : public WeldEnvironment {
 protected:
  static ProfileRecord HEB_300() {
    ProfileRecord p = Parametric(PROFILE_H);
    p.rolled = 1;
    p.h = 300, p.t_w = 11, p.b_fo = p.b_fu = 300, p.t_fo = p.t_fu = 19, p.r = 27, p.d_w = 208;
    return p;
  }
  static PlateRecord Stiffener(double t, double b = 0) {
    PlateRecord p;
    Init_Plate_Record(&p);
    p.t = t, p.b = b, p.l = 262;
    p.material = Steel(GRADE_S235);
    return p;
  }
  struct Run {
    int result;
    double U;
    std::string printed;
  };
  static Run Check(int kind, int method, int butt, double aF, double aW, int detail, const PlateRecord& plate) {
    const ProfileRecord chord = HEB_300();
    Run r{-1, -1.0, ""};
    r.printed = Printed([&](OLIFile* f) {
      r.result = Check_Stiffener_Plate_Welds(&chord, kind, method, 300000, &plate, butt, aF, aW, 1.0, 1.25, &r.U, f,
                                             detail, nullptr);
    });
    return r;
  }
  static Run Check(int kind, int method, int butt, double aF, double aW, int detail = 0) {
    return Check(kind, method, butt, aF, aW, detail, Stiffener(12));
  }
};

std::string Verdict(const std::string& E, const std::string& R, const std::string& unit, const std::string& U) {
  return "F" + Sub("Ed") + " = " + E + " " + unit + "  <  F" + Sub("Rd") + " = " + R + " " + unit + "  " + kArrow +
         "  U = " + U + "  <  1  " + kOk + "\n";
}

bool Has(const std::string& printed, const std::string& line) {
  return printed.find(line) != std::string::npos;
}

}  // namespace

// The plate is as wide as the flange when no width is given and takes F
// whole in one section "Querschnitt"; a given width of 200 mm counts:
// 200·12·235 = 564.00 kN, U = 300/564 = 0.532.
TEST_F(StiffenerPlateWelds, ThePlateSpansTheFlangeAndItsSectionTakesTheWholeForce) {
  Run r = Check(STIFFENER_PLATE_TENSION, 0, 0, 0, 0);
  EXPECT_EQ(r.result, 0);
  EXPECT_NEAR(r.U, 300.0 / 846.0, 1e-9);
  EXPECT_EQ(r.printed, Lines_Of("Querschnitt:  " + Verdict("300.00", "846.00", "kN", "0.355")));
  r = Check(STIFFENER_PLATE_TENSION, 0, 0, 0, 0, 0, Stiffener(12, 200));
  EXPECT_EQ(r.printed, Lines_Of("Querschnitt:  " + Verdict("300.00", "564.00", "kN", "0.532")));
  // The dimension block names the plate's own sizes.
  r = Check(STIFFENER_PLATE_TENSION, 0, 0, 0, 0, 2);
  EXPECT_TRUE(Has(r.printed, " ╬_Abmessungen\n"_cp)) << r.printed;
  EXPECT_TRUE(Has(r.printed, " t" + Sub("k") + " = 12.0 mm, b" + Sub("k") + " = 300.0 mm,  l" + Sub("k") +
                                 " = 262.0 mm\n"))
      << r.printed;
  EXPECT_TRUE(Has(r.printed, " Bemessungsgröße:  F"_cp + Sub("Ed") + " = 300.00 kN\n")) << r.printed;
}

// Compressed, each half of the plate stands out from the web: c/t =
// (300 − 11)/2/12 = 12.04 ≤ 14ε is class 3 at its full width.  At 6 mm
// c/t = 24.08 is class 4: flagged red, and the proof goes on with the full
// width (where a rib in class 4 ends its proof): 300·6·235 = 423.00 kN,
// U = 300/423 = 0.709.
TEST_F(StiffenerPlateWelds, ACompressedPlateInClass4IsFlaggedAndCountsWithItsFullWidth) {
  Run r = Check(STIFFENER_PLATE_COMPRESSION, 0, 0, 0, 0);
  EXPECT_EQ(r.printed, Lines_Of("Querschnitt:  " + Verdict("300.00", "846.00", "kN", "0.355")));
  r = Check(STIFFENER_PLATE_COMPRESSION, 0, 0, 0, 0, 0, Stiffener(6));
  EXPECT_EQ(r.result, 0);
  EXPECT_NEAR(r.U, 300.0 / 423.0, 1e-9);
  EXPECT_EQ(r.printed, Lines_Of("Hinweis: Drucksteife in Querschnittsklasse 4 " + kFailed + "\n" + "Querschnitt:  " +
                                Verdict("300.00", "423.00", "kN", "0.709")));
}

// Simplified method, flange weld only, a = 4 mm.  Fillet welds take the
// reduced F = 235 kN, half on each, over the 235 mm they have beside the
// web and its roots: 0.5·235/235 = 500.00 kN/m against 4·360/(√3·0.8·1.25)
// = 831.38 kN/m, U = 500/831.384 = 0.601; the section before them still
// takes 300 kN.  A butt weld through the 12 mm plate is no longer than
// the plate's edge beside the web and its roots either: it takes the same
// 235 kN over b_z, against min(235/1.0, 0.9·360/1.25)·12 = 2820.00 kN/m:
//   b_k = 300: 235/235 = 1000.00 kN/m, U = 0.355 (as the whole 300 kN over
//   the whole 300 mm)
//   b_k = 200: b_z = 200 − 65 = 135 mm, 235/135 = 1740.74 kN/m, U = 0.617,
//   where the whole 300 kN over the whole 200 mm would take only 1500
//   kN/m, U = 0.532
TEST_F(StiffenerPlateWelds, FlangeWeldTakesTheForceBesideTheWebOverItsOwnLength) {
  Run r = Check(STIFFENER_PLATE_TENSION, 0, 0, 4, 0);
  EXPECT_EQ(r.result, 0);
  EXPECT_NEAR(r.U, 500.0 / 831.3844, 1e-6);
  EXPECT_EQ(r.printed, Lines_Of("Querschnitt:  " + Verdict("300.00", "846.00", "kN", "0.355") +
                                "Schweißnaht Flansch:  "_cp + Verdict("500.00", "831.38", "kN/m", "0.601")));
  struct Case {
    double bk, U;
    const char *section, *U_section, *weld, *U_weld;
  } cases[] = {{0, 1000.0 / 2820.0, "846.00", "0.355", "1000.00", "0.355"},
               {200, 235.0 / 135.0 / 2820.0 * 1000.0, "564.00", "0.532", "1740.74", "0.617"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bk);
    r = Check(STIFFENER_PLATE_TENSION, 0, 1, 4, 0, 0, Stiffener(12, c.bk));
    EXPECT_EQ(r.result, 0);
    EXPECT_NEAR(r.U, c.U, 1e-9);
    EXPECT_EQ(r.printed, Lines_Of("Querschnitt:  " + Verdict("300.00", c.section, "kN", c.U_section) +
                                  "Schweißnaht Flansch:  "_cp + Verdict(c.weld, "2820.00", "kN/m", c.U_weld)));
  }
  // At full detail the force line shows the reduction for both kinds of
  // weld, and their length how it is formed: 300 − 2·27 − 11 = 235 mm.
  const std::string reduced = " F = F" + Sub("t,Ed") + " " + kDot + " (b" + Sub("f") + "-2" + kDot + "r-t" + Sub("w") +
                              ")/b" + Sub("f") + " = 235.00 kN\n";
  const std::string bz = ",  b" + Sub("z") + " = b" + Sub("k") + "-2" + kDot + "r-t" + Sub("w") + " = 235.0 mm\n";
  r = Check(STIFFENER_PLATE_TENSION, 0, 0, 4, 0, 2);
  EXPECT_TRUE(Has(r.printed, reduced)) << r.printed;
  EXPECT_TRUE(Has(r.printed, " beidseitige Kehlnaht mit a = 4.0 mm\n")) << r.printed;
  EXPECT_TRUE(Has(r.printed, " Bemessungsgröße:  F"_cp + Sub("Ed") + " = 0.5" + kDot + "F / b" + Sub("z") +
                                 " = 500.00 kN/m" + bz))
      << r.printed;
  r = Check(STIFFENER_PLATE_TENSION, 0, 1, 4, 0, 2);
  EXPECT_TRUE(Has(r.printed, reduced)) << r.printed;
  EXPECT_TRUE(Has(r.printed, " durchgeschweißte Stumpfnaht\n"_cp)) << r.printed;
  EXPECT_TRUE(Has(r.printed, " Bemessungsgröße:  F"_cp + Sub("Ed") + " = F / b" + Sub("z") + " = 1000.00 kN/m" + bz))
      << r.printed;
  // A plate in compression names its force F_c,Ed.
  r = Check(STIFFENER_PLATE_COMPRESSION, 0, 0, 4, 0, 2);
  EXPECT_TRUE(Has(r.printed, " F = F" + Sub("c,Ed") + " " + kDot + " (b" + Sub("f") + "-2" + kDot + "r-t" + Sub("w") +
                                 ")/b" + Sub("f") + " = 235.00 kN\n"))
      << r.printed;
}

// A verdict prints F_Ed and F_Rd with the decimals that make their
// quotient the U it shows: a plate 195 mm wide with fillet welds of
// a = 5.3 mm, b_z = 195 − 11 − 2·27 = 130 mm, 0.5·235/130 = 903.846 kN/m
// against 207.846·5.3 = 1101.584 kN/m, U = 903.846/1101.584 = 0.820497:
// 0.820, where 903.85/1101.58 = 0.820503 would show 0.821.  Its section:
// 195·12·235 = 549.90 kN, U = 300/549.9 = 0.546.
TEST_F(StiffenerPlateWelds, AWeldVerdictPrintsTheDigitsItsUtilisationNeeds) {
  Run r = Check(STIFFENER_PLATE_TENSION, 0, 0, 5.3, 0, 0, Stiffener(12, 195));
  EXPECT_EQ(r.result, 0);
  EXPECT_NEAR(r.U, 0.820497, 1e-6);
  EXPECT_EQ(r.printed, Lines_Of("Querschnitt:  " + Verdict("300.00", "549.90", "kN", "0.546") +
                                "Schweißnaht Flansch:  "_cp + Verdict("903.846", "1101.584", "kN/m", "0.820")));
}

// Directional method, a = 4 mm.  Each fillet weld takes 0.5·235/235 =
// 500 N/mm across it, on its throat plane σ⊥ = τ⊥ = 500/√2 = 353.55
// kN/m, over 4 mm 88.39 N/mm²: σ_1 = (88.39² + 3·88.39²)^½ = 176.78 N/mm²
// against 360/(0.8·1.25) = 360, U = 0.4910 (σ⊥ against 0.9·360/1.25 =
// 259.2 only 0.341).  At detail 1 each line gives F and b_z, so that it
// recomputes.  The butt weld takes 235/235 = 1000 kN/m normal to its
// throat, against the same 2820 kN/m as above.
TEST_F(StiffenerPlateWelds, DirectionalFlangeWeldsSplitTheForceOnlyOnFilletWelds) {
  Run r = Check(STIFFENER_PLATE_TENSION, 1, 0, 4, 0, 1);
  EXPECT_EQ(r.result, 0);
  EXPECT_NEAR(r.U, 2 * 500 / std::sqrt(2.0) / 4 / 360, 1e-6);
  EXPECT_TRUE(Has(r.printed, " ╬_Schweißnähte Flansch\n"_cp)) << r.printed;
  EXPECT_TRUE(Has(r.printed, " Bemessungsgrößen:  F"_cp + Sub("Ed") + "(" + kSigma + Sub("s") + ") = F" + Sub("Ed") +
                                 "(" + kTau + Sub("s") + ") = 0.5" + kDot + "F / (b" + Sub("z") + kDot + "2" + kRoot +
                                 ") = 353.55 kN/m,  F = 235.0 kN,  b" + Sub("z") + " = 235.0 mm\n"))
      << r.printed;
  r = Check(STIFFENER_PLATE_TENSION, 1, 1, 4, 0, 1);
  EXPECT_EQ(r.result, 0);
  EXPECT_NEAR(r.U, 1000.0 / 2820.0, 1e-9);
  EXPECT_TRUE(Has(r.printed, " Bemessungsgröße:  F"_cp + Sub("Ed") + "(" + kSigma + Sub("s") + ") = F / b" + Sub("z") +
                                 " = 1000.00 kN/m,  F = 235.0 kN,  b" + Sub("z") + " = 235.0 mm\n"))
      << r.printed;
}

// The web welds carry F along them on both faces over the clear web
// depth: 235/(2·208) = 564.90 kN/m.  Simplified: against 623.54 kN/m,
// U = 0.906; directional: τ_∥ = 564.904/3 = 188.30 N/mm², σ_1 = √3·188.30
// = 326.15 against 360 N/mm², the same U.  Each line gives F and d_w.
TEST_F(StiffenerPlateWelds, WebWeldsCarryTheForceAlongTheClearWebDepth) {
  Run r = Check(STIFFENER_PLATE_TENSION, 0, 0, 0, 3, 1);
  EXPECT_EQ(r.result, 0);
  EXPECT_NEAR(r.U, 564.9038 / 623.5383, 1e-6);
  EXPECT_TRUE(Has(r.printed, " ╬_Schweißnähte am Steg\n"_cp)) << r.printed;
  EXPECT_TRUE(Has(r.printed, " Bemessungsgröße:  F"_cp + Sub("Ed") + " = F / (2" + kDot + "d" + Sub("w") +
                                 ") = 564.90 kN/m,  F = 235.00 kN,  d" + Sub("w") + " = 208.0 mm\n"))
      << r.printed;
  r = Check(STIFFENER_PLATE_TENSION, 1, 0, 0, 3, 1);
  EXPECT_NEAR(r.U, 564.9038 / 623.5383, 1e-6);
  EXPECT_TRUE(Has(r.printed, " Bemessungsgröße:  F"_cp + Sub("Ed") + "(" + kTau + Sub("p") + ") = F / (2" + kDot + "d" +
                                 Sub("w") + ") = 564.90 kN/m,  F = 235.0 kN,  d" + Sub("w") + " = 208.0 mm\n"))
      << r.printed;
}

// Above detail 1 a weld line leaves out the F that the force line before
// it printed, and gives its own where it carries another or none was
// printed.  Simplified method, full detail, a = 4 mm at the flange and 3 mm
// at the web:
//   fillet welds: the force line shows 235.00 kN, the web line 235/(2·208)
//   = 564.90 kN/m without F;
//   web welds alone: no force line before, the web line gives F = 235.00;
//   butt weld: the force line shows its 235.00 kN, the web welds behind it
//   take the whole 300 kN: 300/(2·208) = 721.15 kN/m with F = 300.00.
TEST_F(StiffenerPlateWelds, AboveDetailOneEachWebWeldLineShowsTheForceItUses) {
  const std::string web = " Bemessungsgröße:  F"_cp + Sub("Ed") + " = F / (2" + kDot + "d" + Sub("w") + ") = ";
  const std::string dw = ",  d" + Sub("w") + " = 208.0 mm\n";
  struct Case {
    const char* what;
    int butt;
    double aF;
    std::string line;
  } cases[] = {
      {"fillet welds", 0, 4, web + "564.90 kN/m" + dw},
      {"web welds alone", 0, 0, web + "564.90 kN/m,  F = 235.00 kN" + dw},
      {"butt weld", 1, 4, web + "721.15 kN/m,  F = 300.00 kN" + dw},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Run r = Check(STIFFENER_PLATE_TENSION, 0, c.butt, c.aF, 3, 2);
    EXPECT_TRUE(Has(r.printed, c.line)) << r.printed;
  }
}

// Any method other than 1 is the simplified one, with its F_w,Rd: a method
// code of 2 gives the 4 mm fillet flange weld its U = 0.601 as above.
TEST_F(StiffenerPlateWelds, AnyOtherMethodCodeIsTheSimplifiedMethod) {
  const Run r = Check(STIFFENER_PLATE_TENSION, 2, 0, 4, 0);
  EXPECT_EQ(r.result, 0);
  EXPECT_NEAR(r.U, 500.0 / 831.3844, 1e-6);
}

// A plate of 60 mm leaves its flange welds nothing beside the web (11 mm)
// and its roots (2·27 mm): 60 − 11 − 54 = −5 mm, no weld to prove, fillet
// or butt.
TEST_F(StiffenerPlateWelds, FlangeWeldsOfAPlateNoWiderThanTheWebAndItsRootsCannotBeProven) {
  for (int butt : {0, 1}) {
    SCOPED_TRACE(butt);
    const Run r = Check(STIFFENER_PLATE_TENSION, 0, butt, 4, 0, 0, Stiffener(12, 60));
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.printed,
              Lines_Of(kRedOn + "Abmessungen der Steife nicht ermittelbar" + kColourOff + "  " + kFailed + "\n"));
  }
}

}  // namespace stiffener_plate_welds_test
