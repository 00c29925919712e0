// Plates: the check of dimensions and material, plates thicker than 80 mm,
// the file block, the print line, and the shear, tension and torsion
// resistances with their formula lines.
#include <gtest/gtest.h>

#include <string>

#include "annexenv.h"
#include "host/cp850.h"
#include "stahl_ec3/ec3param_plate.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace plate_test {

namespace {

const std::string kDot = "\xCE/.\xCEr";  // the raised multiplication dot
// Prefix of every partial-factor symbol in the expected formula lines.
const std::string kGamma = "\xC0";

// SetUp gives each test a fresh plate record. Printed captures what one print call writes into a
// memory file.
class Plate : public AnnexEnvironment {
 protected:
  void SetUp() override {
    AnnexEnvironment::SetUp();
    Init_Plate_Record(&p);
    // The material is reset after Init. Every expected print then starts from S235 with f_y 235
    // and f_u 360.
    Reset_Material_Record(&p.material);
  }
  template <typename F>
  std::string Printed(F print) {
    // Restarting before the capture keeps paragraph state from an earlier capture out of this one.
    Restart_OLI_Para_Writer();
    MemFile out;
    print(out.get());
    // The text is ended before it is read back, so the last paragraph is in the captured string.
    // The limit test does the same by hand.
    End_OLI_Text(out.get());
    return out.Text();
  }
  PlateRecord p;
};

// Wraps a text as a single unindented paragraph, the shape of a one-line print.
std::string Line(const std::string& text) { return Paragraph_Of({{0, text}}); }

}  // namespace

TEST_F(Plate, CircularPlateTakesItsDiameterAsLength) {
  p.t = 10;
  p.b = 30;
  // Under the flags 0x161 the plate is circular: the check copies the diameter b of 30 into l and
  // accepts the record.
  EXPECT_EQ(Check_Plate_Record(&p, nullptr, 0, 0x161, nullptr), 0);
  EXPECT_EQ(p.l, 30);
  EXPECT_EQ(Printed([&](OLIFile* f) { Print_Plate_Record(&p, f, 0x161, 0, "1"); }),
            Line("Dicke t\xCE\\" "1\xCEr = 10.0 mm,  Durchmesser \x8C\xCE\\" "1\xCEr = 30.0 mm,  Stahlg\x81te S235\n"));
}

TEST_F(Plate, DimensionsBelowTheLimitAreReported) {
  p.t = 0.05;
  p.b = 20;
  p.l = 0;
  MemFile pl;
  // The prefix "Knotenblech: " starts each refused line. Only t (0.05 < 0.1) and l (0) are
  // refused; b 20 passes.
  EXPECT_EQ(Check_Plate_Record(&p, pl.get(), 1, 0x70, "Knotenblech: "), 1);
  End_OLI_Text(pl.get());
  const std::string marker = Get_Not_OK_Marker();
  // The limit 0.1 mm is printed with no decimals: "0".
  EXPECT_EQ(pl.Text(), Paragraph_Of({{0, "Knotenblech: Blechdicke t = 0.1 mm < 0 mm  " + marker + "\n"},
                                     {0, "Knotenblech: Blechl\x84nge l = 0.0 mm < 0 mm  " + marker + "\n"}}));
  // The message-box lines match the printed ones except for the not-OK marker.
  ASSERT_EQ(Message_Lines.size(), 2u);
  EXPECT_EQ(Message_Lines[0], "Knotenblech: Blechdicke t = 0.1 mm < 0 mm");
  EXPECT_EQ(Message_Lines[1], "Knotenblech: Blechlänge l = 0.0 mm < 0 mm"_cp);

  Message_Lines.clear();
  p.b = 0.0;
  // Under 0x120 only the diameter line comes back, although t is still 0.05 and l is 0.
  EXPECT_EQ(Check_Plate_Record(&p, nullptr, 1, 0x120, nullptr), 1);  // circular: the diameter
  EXPECT_EQ(Message_Lines, std::vector<std::string>{"Blechdurchmesser \x8C = 0.0 mm < 0 mm"});
}

TEST_F(Plate, CheckUpdatesTheMaterialForTheThickness) {
  p.material.grade = 2;  // S355
  p.t = 45;
  // At t 45 the S355 plate gets the reduced strengths f_y 335 and f_u 470.
  EXPECT_EQ(Check_Plate_Record(&p, nullptr, 0, 0x41, nullptr), 0);
  EXPECT_EQ(p.material.fy, 335);
  EXPECT_EQ(p.material.fu, 470);
  p.t = 20;
  EXPECT_EQ(Check_Plate_Record(&p, nullptr, 0, 0x40, nullptr), 0);  // silently, without the flag
  EXPECT_EQ(p.material.fy, 355);
  p.material.userDefined = 1;
  // With user values and fy40 0 the material is invalid. Only the 0x01 bit of the flags makes the
  // check look at it and return 1.
  p.material.fy40 = 0;
  EXPECT_EQ(Check_Plate_Record(&p, nullptr, 0, 0x40, nullptr), 0);  // not part of the input
  EXPECT_EQ(Check_Plate_Record(&p, nullptr, 0, 0x41, nullptr), 1);
}

TEST_F(Plate, ThicknessOver80NeedsUserValues) {
  p.t = 80.05;
  // 80.05 mm is accepted without a message and stored as 80 mm.
  EXPECT_EQ(Check_Plate_Thickness_Over_80(&p, nullptr, 1), 0);
  EXPECT_EQ(p.t, 80);
  EXPECT_TRUE(Message_Lines.empty());
  p.t = 81;
  // At 81 mm the check returns 1, switches the material to user values and reports one message
  // starting with the prefix.
  EXPECT_EQ(Check_Plate_Thickness_Over_80(&p, "Blech 2: ", 1), 1);
  EXPECT_EQ(p.material.userDefined, 1);
  EXPECT_EQ(Message_Lines,
            std::vector<std::string>{"Blech 2: Blechdicke t = 81.0 mm > 80 mm -> Vorgabe der Stahlparameter notwendig"});
  // The user values set by the previous call now let 81 mm pass.
  EXPECT_EQ(Check_Plate_Thickness_Over_80(&p, nullptr, 1), 0);  // already user values
}

TEST_F(Plate, BlockReadsBackAndRefusesWhatIsMissing) {
  p.t = 12, p.b = 150, p.l = 300;
  p.material.grade = 2;
  // The strengths are set for t 12 before writing, so the read-back record can compare equal.
  Update_Material_Record(&p.material, p.t, nullptr, 0, nullptr);
  MemFile out;
  EXPECT_EQ(Write_Plate_Record(out.get(), &p), 0);
  const std::string text = out.Text();
  // Version 0 comes first, then t, b and l, each with six decimals.
  EXPECT_EQ(text.substr(0, 36), " 0\n 12.000000 150.000000 300.000000\n");
  FileWith f(text);
  PlateRecord back;
  Init_Plate_Record(&back);
  EXPECT_EQ(Read_Plate_Record(f.get(), &back), 0);
  EXPECT_EQ(Compare_Plate_Records(&p, &back), 1);
  // Lengths 0.02 mm apart already make the records compare unequal.
  back.l += 0.02;
  EXPECT_EQ(Compare_Plate_Records(&p, &back), 0);
  // Each input is refused: an empty file, version 1, a size line with only two numbers, and a
  // complete size line with nothing after it.
  for (const char* bad : {"", " 1\n 1 2 3\n", " 0\n 1 2\n", " 0\n 1 2 3\n"}) {
    FileWith b(bad);
    EXPECT_EQ(Read_Plate_Record(b.get(), &back), 1) << bad;
  }
}

TEST_F(Plate, PrintLineWithParametersAndUserValues) {
  p.t = 10, p.b = 200, p.l = 300;
  std::snprintf(p.material.label, sizeof p.material.label, "Blech");
  // The flags 0x70 print t, b and l, each with the index "p" as subscript. The material is left
  // out.
  EXPECT_EQ(Printed([&](OLIFile* f) { Print_Plate_Record(&p, f, 0x70, 1, "p"); }),
            Line("Dicke t\xCE\\p\xCEr = 10.0 mm,  Breite b\xCE\\p\xCEr = 200.0 mm,  L\x84nge l\xCE\\p\xCEr = 300.0 mm\n"));
  // With the material and its values: the grade goes on a line of its own.
  EXPECT_EQ(Printed([&](OLIFile* f) { Print_Plate_Record(&p, f, 0x47, 1, ""); }),
            Paragraph_Of({{0, "Dicke t\xCE\\\xCEr = 10.0 mm\n"},
                          {0, "Stahlg\x81te S235  (Blech), Rechenparameter:\n"},
                          {0.3, "char. Streckgrenze f\xCE\\y\xCEr = 235.0 N/mm\xFD\n"},
                          {0.3, "char. Zugfestigkeit f\xCE\\u\xCEr = 360.0 N/mm\xFD\n"},
                          {0.3, "Korrelationsbeiwert f\x81r Kehln\x84hte \xBB\xCE\\w\xCEr = 0.80\n"},
                          {0.3, "Elastizit\x84tsmodul E\xCE\\\xCEr = 210000.0 N/mm\xFD\n"}}));
  // With the flags 0 nothing is printed.
  EXPECT_EQ(Printed([&](OLIFile* f) { Print_Plate_Record(&p, f, 0, 1, ""); }), "");
}

// V_pl,Rd = hv t fy / (sqrt 3 gM0) = 200 * 10 * 235 / (1.7320508 * 1.0) = 470000 / 1.7320508 = 271354.6 N
// V_u,Rd = hvNet t fu / (sqrt 3 gM2) = 150 * 10 * 360 / (1.7320508 * 1.25) = 540000 / 2.1650635 = 249415.3 N
// V_Rd = min(V_pl,Rd, V_u,Rd) = 249415.3 N = 249.42 kN (the net section governs)
TEST_F(Plate, ShearResistanceIsTheSmallerOfGrossAndNetSection) {
  EXPECT_NEAR(Calc_Plate_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 1.25, nullptr, 0, nullptr), 249415.3, 0.1);
  // With gammaM2 0 the net section drops out, leaving the gross 271354.6 N.
  EXPECT_NEAR(Calc_Plate_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 0.0, nullptr, 0, nullptr), 271354.6, 0.1);
  const std::string text = Printed([](OLIFile* f) {
    // Detail 2 with the symbol "h" prints three lines: both sections with their areas, 200·10 =
    // 20.00 cm² and 150·10 = 15.00 cm², then the minimum.
    Calc_Plate_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 1.25, f, 2, "h");
  });
  EXPECT_EQ(text, Paragraph_Of({{0, "V\xCE\\pl,Rd\xCEr = (A\xCE\\v\xCEr" + kDot + "f\xCE\\y\xCEr) / (3\xCE/1/2\xCEr" + kDot +
                                        kGamma + "\xCE\\M0\xCEr) = 271.35 kN  mit A\xCE\\v\xCEr = h" + kDot +
                                        "t = 20.00 cm\xFD,  h = 200.0 mm\n"},
                                {0, "V\xCE\\u,Rd\xCEr = (A\xCE\\v,net\xCEr" + kDot + "f\xCE\\u\xCEr) / (3\xCE/1/2\xCEr" +
                                        kDot + kGamma + "\xCE\\M2\xCEr) = 249.42 kN  mit A\xCE\\v,net\xCEr = h\xCE\\net\xCEr" +
                                        kDot + "t = 15.00 cm\xFD,  h\xCE\\net\xCEr = 150.0 mm\n"},
                                {0, "Schubtragf\x84higkeit V\xCE\\Rd\xCEr = min(V\xCE\\pl,Rd\xCEr, V\xCE\\u,Rd\xCEr) = 249.42 kN\n"}}));
}

TEST_F(Plate, ShearWithOneOrNoResistance) {
  // At detail 0, with only the gross section, a single line carries the gross formula as the shear
  // resistance.
  EXPECT_EQ(Printed([](OLIFile* f) { Calc_Plate_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 0.0, f, 0, "ab"); }),
            Line("Schubtragf\x84higkeit V\xCE\\Rd\xCEr = (A\xCE\\v\xCEr" + kDot + "f\xCE\\y\xCEr) / (3\xCE/1/2\xCEr" +
                 kDot + kGamma + "\xCE\\M0\xCEr) = 271.35 kN\n"));
  // No resistance at all: the line ends with its value and the red marker.
  double result = -1;
  const std::string none = Printed([&](OLIFile* f) {
    // With both factors 0 the call returns 0 and prints 0.00 kN followed by the not-OK marker.
    result = Calc_Plate_Shear_Resistance(235, 360, 10, 200, 150, 0.0, 0.0, f, 2, nullptr);
  });
  EXPECT_EQ(result, 0.0);
  EXPECT_EQ(none, Line("Schubtragf\x84higkeit V\xCE\\Rd\xCEr = 0.00 kN  " + std::string(Get_Not_OK_Marker()) + "\n"));
}

// N_pl,Rd = b t fy / gM0 = 120 * 10 * 235 / 1.0 = 282000 N
// N_u,Rd = 0.9 bNet t fu / gM2 = 0.9 * 100 * 10 * 360 / 1.25 = 324000 / 1.25 = 259200 N
TEST_F(Plate, TensionResistanceOfGrossAndNetSection) {
  EXPECT_EQ(Printed([](OLIFile* f) {
              // Detail 1 prints both sections and their minimum without the areas. The net section
              // governs: 259200 N is less than 282000 N.
              EXPECT_NEAR(Calc_Plate_Tension_Resistance(235, 360, 10, 120, 100, 1.0, 1.25, f, 1), 259200, 1e-6);
            }),
            Paragraph_Of({{0, "N\xCE\\pl,Rd\xCEr = (A" + kDot + "f\xCE\\y\xCEr) / " + kGamma + "\xCE\\M0\xCEr = 282.00 kN\n"},
                          {0, "N\xCE\\u,Rd\xCEr = (0.9" + kDot + "A\xCE\\net\xCEr" + kDot + "f\xCE\\u\xCEr) / " + kGamma +
                                  "\xCE\\M2\xCEr = 259.20 kN\n"},
                          {0, "Zugtragf\x84higkeit N\xCE\\t,Rd\xCEr = min(N\xCE\\pl,Rd\xCEr, N\xCE\\u,Rd\xCEr) = 259.20 kN\n"}}));
  // Only the net section (gM0 0): the gamma index "Mu".
  EXPECT_EQ(Printed([](OLIFile* f) {
              // At detail 2 the single net-section line adds A_net = 100·10 = 1000 mm² = 10.00
              // cm², b_net and the factor 1.25.
              EXPECT_NEAR(Calc_Plate_Tension_Resistance(235, 360, 10, 120, 100, 0.0, 1.25, f, 2), 259200, 1e-6);
            }),
            Line("Zugtragf\x84higkeit N\xCE\\t,Rd\xCEr = N\xCE\\u,Rd\xCEr = (0.9" + kDot + "A\xCE\\net\xCEr" + kDot +
                 "f\xCE\\u\xCEr) / " + kGamma + "\xCE\\Mu\xCEr = 259.20 kN,  A\xCE\\net\xCEr = b\xCE\\net\xCEr" + kDot +
                 "t = 10.00 cm\xFD,  b\xCE\\net\xCEr = 100.0 mm,  " + kGamma + "\xCE\\Mu\xCEr = 1.25\n"));
  // Only the gross section (gM2 0).
  EXPECT_EQ(Printed([](OLIFile* f) { Calc_Plate_Tension_Resistance(235, 360, 10, 120, 100, 1.0, 0.0, f, 0); }),
            Line("Zugtragf\x84higkeit N\xCE\\t,Rd\xCEr = 282.00 kN\n"));
  EXPECT_EQ(Printed([](OLIFile* f) {
              // With both factors 0 the result is 0 and, unlike shear, nothing is printed.
              EXPECT_EQ(Calc_Plate_Tension_Resistance(235, 360, 10, 120, 100, 0.0, 0.0, f, 2), 0.0);
            }),
            "");
}

// W_t = t h^2 / 6 = 10 * 100^2 / 6 = 16666.67 mm3 = 16.67 cm3
// M_Rd = W_t fy / (sqrt 3 gM0) = 16666.67 * 235 / 1.7320508 = 3916666.7 / 1.7320508 = 2261288.6 Nmm
TEST_F(Plate, TorsionResistanceOfARectangle) {
  EXPECT_EQ(Printed([](OLIFile* f) {
              // Detail 2 prints only the W_t line: 10·100²/6 = 16.67 cm³ with b = 100.0 mm.
              EXPECT_NEAR(Calc_Plate_Torsion_Resistance(235, 10, 100, 1.0, f, 2, "b"), 2261288.6, 0.1);
            }),
            Line("Schubtragf\x84higkeit infolge Torsion M\xCE\\Rd\xCEr  mit W\xCE\\t\xCEr = t" + kDot +
                 "b\xFD/6 = 16.67 cm\xFA,  b = 100.0 mm\n"));
  // With gammaM0 0 the torsion resistance is 0.
  EXPECT_EQ(Calc_Plate_Torsion_Resistance(235, 10, 100, 0.0, nullptr, 0, nullptr), 0.0);
}

}  // namespace plate_test
