// A plate section in tension, compression and shear (EN 1993-1-1 6.2): the
// input check, the resistances with their headings, the defaults and the
// file block of the plate check record.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "host/cp850.h"
#include "stahl_ec3/plate_check.h"
#include "weld_fixture.h"

namespace {

// Fixture adding one builder of compression-check records to WeldEnvironment, which supplies
// Printed, Paragraph_Of, Lines_Of, Sub and Message_Lines.
class PlateResistance : public WeldEnvironment {
 protected:
  // A plate t × b of S235 in compression of the class, γM0 1.0.
  static PlateCheckRecord Compressed(double t, double b, int cls) {
    PlateCheckRecord r;
    // Init runs first so that every field not set below keeps its initial value. The block test
    // relies on this for the unset lengths, which later become twice the width.
    Init_Plate_Check_Record(&r);
    // With fromCode 0 the given gammaM0 of 1.0 is what the checks use. The print test switches
    // fromCode to 1 and expects "(genormt)" after the factor.
    r.fromCode = 0;
    r.gammaM0 = 1.0;
    r.plateThickness = t;
    r.plateWidth = b;
    // The tests expect this material to print as S235 and to read back with f_y 235.
    Reset_Material_Record(&r.plateMaterial);
    r.checkCompression = 1;
    r.sectionClass = cls;
    return r;
  }
};

// Heading the tests expect at indent 0 before every compression paragraph at detail 1.
const std::string kCompressionHead = "Tragfähigkeit eines Blechs mit Druckbeanspruchung:\n"_cp;

}  // namespace

// t 8, b 280, b_net 236 mm, S235 (f_y 235, f_u 360), γM0 1.0, γM2 1.25:
//   N_pl,Rd = 280·8·235 = 526.40 kN, N_u,Rd = 0.9·236·8·360/1.25 = 489.37 kN
//   V_pl,Rd = 280·8·235/√3 = 303.92 kN, V_u,Rd = 236·8·360/(√3·1.25) = 313.93 kN
TEST_F(PlateResistance, DefaultPlateTakesTheNetSectionInTensionAndTheGrossInShear) {
  PlateCheckRecord r;
  // The default length 560 is twice the default width 280, matching the rule the input check
  // applies to a missing length.
  Set_Default_Plate_Check_Record(&r);
  EXPECT_EQ(r.plateLength, 560.0);
  EXPECT_EQ(r.gammaM0, 1.0);
  EXPECT_EQ(r.gammaM2, 1.25);
  // Without an output file and with both trailing arguments 0, the check reports only through its
  // return value, where 0 means accepted.
  ASSERT_EQ(Check_Plate_Check_Record(&r, nullptr, 0, 0), 0);
  const std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Calc_Plate_Resistances(&r, f, 1), 0); });
  // Here the net section governs tension, since 489.37 kN is less than the gross 526.40 kN.
  EXPECT_NEAR(r.tensionResistance, 0.9 * 236 * 8 * 360 / 1.25, 1e-6);
  // In shear the gross section governs instead, since 303.92 kN is less than the net 313.93 kN.
  EXPECT_NEAR(r.shearResistance, 280 * 8 * 235 / std::sqrt(3.0), 1e-6);
  // The default record does not request compression, so that resistance stays 0.
  EXPECT_EQ(r.compressionResistance, 0.0);
  for (const char* text : {"Tragfähigkeit eines Blechs mit Zugbeanspruchung:\n"_cp, "489.37 kN\n",
                           "Tragfähigkeit eines Blechs mit Schubbeanspruchung:\n"_cp, "303.92 kN\n"})
    EXPECT_NE(printed.find(text), std::string::npos) << text;
  // Without γM2 only the gross sections count: 526.40 and 303.92 kN.
  r.gammaM2 = 0.0;
  // With gammaM2 set to 0 the net-section terms drop out, leaving 280·8·235 = 526400 N in tension.
  EXPECT_EQ(Calc_Plate_Resistances(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.tensionResistance, 280 * 8 * 235.0, 1e-6);
  EXPECT_NEAR(r.shearResistance, 280 * 8 * 235 / std::sqrt(3.0), 1e-6);
}

// 10 × 100 mm of S235 in class 3, γM0 1.0: N_c,Rd = 100·10·235 = 235.00 kN,
// A = 10.00 cm².  Class 4 with an effective width of 60 mm: 141.00 kN.
TEST_F(PlateResistance, CompressionResistanceByCrossSectionClass) {
  PlateCheckRecord r = Compressed(10, 100, 3);
  ASSERT_EQ(Check_Plate_Check_Record(&r, nullptr, 0, 0), 0);
  std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Calc_Plate_Resistances(&r, f, 1), 0); });
  // Resistances are kept in N: 100·10·235 = 235000 N, printed as 235.00 kN.
  EXPECT_NEAR(r.compressionResistance, 235000.0, 1e-9);
  EXPECT_EQ(printed, Paragraph_Of({{0.0, kCompressionHead},
                                   {0.3, "Druckbeanspruchbarkeit für Querschnittsklasse 3: N"_cp + Sub("c,Rd") + " = (A" +
                                             kDot + "f" + Sub("y") + ") / " + kGamma + Sub("M0") +
                                             " = 235.00 kN  mit A = b" + kDot + "t = 10.00 cm" + kSquared + "\n"}}));
  r.sectionClass = 4;
  // For class 4 the effective width replaces b: 60·10·235 = 141000 N. At detail 0 only the single
  // result line is printed, with no heading.
  r.effectiveWidth = 60;
  printed = Printed([&](OLIFile* f) { EXPECT_EQ(Calc_Plate_Resistances(&r, f, 0), 0); });
  EXPECT_EQ(printed, Lines_Of("Drucktragfähigkeit N"_cp + Sub("c,Rd") + " = (A" + Sub("eff") + kDot + "f" + Sub("y") +
                              ") / " + kGamma + Sub("M0") + " = 141.00 kN\n"));
}

TEST_F(PlateResistance, ClassFourWithoutEffectiveWidthIsNotDeterminable) {
  PlateCheckRecord r = Compressed(10, 100, 4);
  ASSERT_EQ(Check_Plate_Check_Record(&r, nullptr, 0, 0), 0);
  // A class-4 plate with no effective width returns 1. It prints the heading, a "nicht
  // ermittelbar" line and a bold zero-resistance line, and leaves the resistance at 0.
  const std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Calc_Plate_Resistances(&r, f, 1), 1); });
  EXPECT_EQ(printed, Paragraph_Of({{0.0, kCompressionHead},
                                   {0.3, "Druckbeanspruchbarkeit für Querschnittsklasse 4 nicht ermittelbar\n"_cp},
                                   {0.3, kBold + "Widerstand = 0 " + kAdvice + "\n"}}));
  EXPECT_EQ(r.compressionResistance, 0.0);
}

TEST_F(PlateResistance, InputCheckRefusesWhatCannotBeComputed) {
  // Each case holds a label, a record the check must refuse, the expected printed line and the
  // expected message-box line. An empty string stands for no output at all.
  struct Case {
    const char* what;
    PlateCheckRecord r;
    std::string printed, box;
  } cases[] = {
      {"class 5", Compressed(10, 100, 5), "Querschnittsklasse 5 nicht zulässig !\n"_cp, "Querschnittsklasse 5 nicht zulässig!"_cp},
      {"class 0", Compressed(10, 100, 0), "Querschnittsklasse 0 nicht zulässig !\n"_cp, "Querschnittsklasse 0 nicht zulässig!"_cp},
      {"net width above the width", Compressed(10, 100, 1),
       "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n", "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!"},
      {"no thickness", Compressed(0, 100, 1), "", ""},
  };
  // The net-width case fails only when tension is checked, because 100.02 mm then exceeds the 100
  // mm width.
  cases[2].r.checkTension = 1;
  cases[2].r.netWidth = 100.02;
  for (Case& c : cases) {
    // Cleared per case so the comparison below sees only the messages of that case.
    Message_Lines.clear();
    // With a file and the last argument 1, each refusal is expected both as a printed line and as
    // one message-box line. The zero-thickness case is refused with neither.
    const std::string printed =
        Printed([&](OLIFile* f) { EXPECT_EQ(Check_Plate_Check_Record(&c.r, f, 0, 1), 1) << c.what; });
    EXPECT_EQ(printed, c.printed.empty() ? "" : Lines_Of(c.printed)) << c.what;
    EXPECT_EQ(Message_Lines, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box}) << c.what;
  }
  // A missing length becomes twice the width.
  PlateCheckRecord r = Compressed(10, 100, 1);
  // The length left unset by Compressed comes back as 2·100 = 200 mm.
  EXPECT_EQ(Check_Plate_Check_Record(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(r.plateLength, 200.0);
}

TEST_F(PlateResistance, BlockReadsBackAndRefusesNewerVersions) {
  // Tension, an effective width, gammaM2 and the length are set so that each stored field differs
  // from the Compressed defaults.
  PlateCheckRecord w = Compressed(12, 150, 4);
  w.checkTension = 1;
  w.netWidth = 130;
  w.effectiveWidth = 90;
  w.gammaM2 = 1.1;
  w.plateLength = 300;
  MemFile out;
  ASSERT_EQ(Write_Plate_Check_Record(out.get(), &w), 0);
  const std::string block = out.Text();
  // Compares the first three lines only: the version 4, a line of switches ending with the class
  // 4, and the sizes ending with the factors 1.0 and 1.1. The offset 4 starts the search past the
  // end of the version line.
  EXPECT_EQ(block.substr(0, block.find("\n", block.find("\n", 4) + 1) + 1),
            " 4\n 1 1 0 4\n 130.000000 150.000000 12.000000 0.000000 1.000000 1.100000\n");
  FileWith in(block);
  PlateCheckRecord r;
  Init_Plate_Check_Record(&r);
  ASSERT_EQ(Read_Plate_Check_Record(in.get(), &r), 0);
  EXPECT_EQ(r.checkTension, 1);
  EXPECT_EQ(r.checkCompression, 1);
  EXPECT_EQ(r.sectionClass, 4);
  EXPECT_EQ(r.netWidth, 130.0);
  EXPECT_EQ(r.effectiveWidth, 90.0);
  EXPECT_EQ(r.gammaM2, 1.1);
  EXPECT_EQ(r.fromCode, 0);
  EXPECT_EQ(r.plateLength, 300.0);  // not stored: 2·b
  // The material block read after the record brings back f_y 235.
  EXPECT_EQ(r.plateMaterial.fy, 235.0);
  // A version-0 block changes nothing but the length and the strengths.
  FileWith old(" 0\n");
  PlateCheckRecord v0 = Compressed(12, 150, 2);
  ASSERT_EQ(Read_Plate_Check_Record(old.get(), &v0), 0);
  EXPECT_EQ(v0.sectionClass, 2);
  // For a version-0 block the length becomes 2·150 = 300 mm. The class 2 set by Compressed is
  // untouched.
  EXPECT_EQ(v0.plateLength, 300.0);
  FileWith newer(" 5\n");
  // Version 5 is newer than the 4 this reader writes, so the read fails with 1.
  EXPECT_EQ(Read_Plate_Check_Record(newer.get(), &r), 1);
  // A switch or class off its list ("%d" took 4294967300 = 2^32 + 4 as the
  // class 4), a size below 0 or not finite, a partial factor below 0.01:
  // the block is damaged.
  const std::pair<const char*, const char*> damaged[] = {
      {" 1 1 0 4\n", " 1 1 0 4294967300\n"},
      {" 1 1 0 4\n", " 1 1 0 5\n"},
      {" 1 1 0 4\n", " 4294967297 1 0 4\n"},
      {" 130.000000 150.000000", " -1.000000 150.000000"},
      {" 130.000000 150.000000", " nan 150.000000"},
      {" 0.000000 1.000000 1.100000", " 0.000000 0.000000 1.100000"},
      {" 0.000000 1.000000 1.100000", " 0.000000 1.000000 inf"},
  };
  for (const auto& [from, to] : damaged) {
    // Each damaged block is the written block with one substring replaced, read into a freshly
    // initialised record.
    FileWith bad(Replaced(block, from, to));
    PlateCheckRecord d;
    Init_Plate_Check_Record(&d);
    EXPECT_EQ(Read_Plate_Check_Record(bad.get(), &d), 1) << to;
  }
}

TEST_F(PlateResistance, PrintNamesDimensionsClassAndFactors) {
  PlateCheckRecord r = Compressed(10, 100, 2);
  r.fromCode = 1;
  r.gammaM0 = 1.0;
  // fromCode 1 adds "(genormt)" after gammaM0, which is printed with two decimals as 1.00. Class 2
  // is printed with its description, and the reset material with its grade.
  EXPECT_EQ(Printed([&](OLIFile* f) { Print_Plate_Check_Record(&r, f, 0); }),
            Lines_Of(std::string("Blechdicke t = 10.0 mm,  Blechbreite b = 100.0 mm\n") +
                     "Querschnittsklasse 2 ╬S(plastische Momententragfähigkeit, begrenzte Rotationskapazität)\n"_cp +
                     "Stahlgüte S235\n"_cp + "Materialsicherheitsbeiwert:  " + kGamma + Sub("M0") +
                     " = 1.00  (genormt)\n"));
}
