// Concrete and reinforcing-steel classes: the built-in rows, the formulas
// worked by hand, the class blocks of data files (older blocks without a
// version line, newer ones refused, names cut to their field) and the
// values taken from the active annex.
#include "stahl_ec3/ec3param_concrete.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "annexenv.h"
#include "host/cp850.h"
#include "itools/versfile.h"
#include "nad/nad_active.h"

namespace {

// The return value is the clamped row plus five: 7 is clamped to row 4 and gives 9 with B55, and
// -3 is clamped to row 0 and gives 5 with B15.
TEST(ConcreteClasses, DinRowsAreClampedToTheirTables) {
  DinConcreteRecord concrete;
  EXPECT_EQ(Init_DIN_Concrete(&concrete, 7), 9);  // counts as index 4
  EXPECT_STREQ(concrete.name, "B55");
  EXPECT_EQ(concrete.nominal, 55000);
  EXPECT_EQ(concrete.modulus, 39000000);
  EXPECT_EQ(Init_DIN_Concrete(&concrete, -3), 5);
  EXPECT_STREQ(concrete.name, "B15");
  DinSteelRecord steel;
  // Row 5 of the steel table is BSt 500 S, and its factor 1.4 is compared exactly.
  Init_DIN_Steel(&steel, 5);
  EXPECT_STREQ(steel.name, "BSt 500 S");
  EXPECT_EQ(steel.factor, 1.4);
}

TEST(ConcreteClasses, TheDefaultDinClassesSayWhyOnStandardOutput) {
  DinConcreteRecord concrete;
  DinSteelRecord steel;
  // The capture has to start before both calls. GetCapturedStdout ends it, so it is read only
  // once, after the two messages have been printed.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Init_Default_DIN_Concrete(&concrete), 1);
  EXPECT_EQ(Init_Default_DIN_Steel(&steel), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Freie Betondef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit B25.\n"
            "Freie Stahldef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit BSt 500 S.\n"_cp);
  EXPECT_STREQ(concrete.name, "B25");
  EXPECT_STREQ(steel.name, "BSt 500 S");
}

TEST(ConcreteClasses, ModuliAndTensileStrengthsWorkedByHand) {
  // 9 500 000 x 38^(1/3) x (0.8 + 0.2 x 38 / 88) = 9 500 000 x 3.361975 x 0.886364.
  EXPECT_NEAR(Concrete_Ecm(30000), 28309361.1, 0.1);
  EXPECT_NEAR(Concrete_Ec0m(30000), 31938766.0, 1);
  EXPECT_NEAR(Concrete_Ecm(90000), 43799144.8, 0.1);  // alpha_i 1 from 80 MN/m²: 9 500 000 x 98^(1/3)
  struct Case {
    double fck, density, mean;
  } cases[] = {
      {30000, 2200, 2900},  // 0.3 x 30^(2/3) = 2.896 -> 2.9
      {60000, 2200, 4400},  // 2.12 ln(1 + 68 / 10) = 4.355 -> 4.4
      {20000, 1800, 1960},  // 0.3 x 20^(2/3) = 2.210 -> 2.2, eta1 = 0.4 + 0.6 x 1800/2200 = 0.890909
  };
  // The mean is rounded to 0.1 MN/m² before the lightweight factor is applied. For 20000 at 1800
  // kg/m³: 2.2 x 0.890909 = 1.96, which gives 1960.
  for (const Case& c : cases) EXPECT_NEAR(Concrete_Tensile_Mean(c.fck, c.density), c.mean, 1e-9) << c.fck;
  // The 5% value is 0.7 times the rounded mean.
  EXPECT_NEAR(Concrete_Tensile_5(30000, 2200), 2030, 1e-9);  // 2.9 x 700
}

TEST(ConcreteClasses, AgeAndPartialFactorsWorkedByHand) {
  EXPECT_NEAR(Concrete_Age_Factor(7, 2), 0.778801, 1e-6);  // exp(0.25 (1 - 2))
  EXPECT_DOUBLE_EQ(Concrete_Age_Factor(28, 1), 1);
  EXPECT_NEAR(Concrete_Age_Factor(7, 9), 0.810584, 1e-6);  // exp(-0.21)
  // 60000 / 500000 = 0.12, so the divisor is 1.1 - 0.12 = 0.98 and 1.5 is raised to 1.530612. In
  // situation 1 the divisor 1.04 would lower the 1.3, so it stays. In situation 4 the base 1.0
  // over 0.98 gives 1.020408.
  EXPECT_NEAR(Concrete_Partial_Factor(60000, 0), 1.530612, 1e-6);  // 1.5 / (1.1 - 0.12)
  EXPECT_DOUBLE_EQ(Concrete_Partial_Factor(30000, 1), 1.3);      // 1 / 1.04 is below 1
  EXPECT_NEAR(Concrete_Partial_Factor(60000, 4), 1.020408, 1e-6);
  EXPECT_EQ(Steel_Partial_Factor(1), 1.0);
  EXPECT_EQ(Steel_Partial_Factor(0), 1.15);
  // A third argument of 4 gives -(2 x 3) / 4 = -1.5. A third argument near zero gives 0 instead of
  // a huge ratio.
  EXPECT_DOUBLE_EQ(Negative_Ratio(2, 3, 4), -1.5);
  EXPECT_EQ(Negative_Ratio(2, 3, 1e-6), 0);
  // 0.4 + 0.6 x 2200 / 2200 = 1, so normal-weight density leaves the strength unchanged.
  EXPECT_DOUBLE_EQ(Lightweight_Factor_Eta1(2200), 1);
}

TEST(ConcreteClasses, YoungConcreteHasNotReachedItsStrength) {
  // One day, class 2: exp(0.25 (1 - sqrt(28))) = exp(-1.072876).
  EXPECT_NEAR(Concrete_Age_Factor(1, 2), 0.342024, 1e-6);
  EXPECT_NEAR(Concrete_Age_Factor(0.5, 2), 0.197735, 1e-6);  // exp(0.25 (1 - 7.483315))
  // At age zero the factor is 0 itself, not the limit of the exponential.
  EXPECT_EQ(Concrete_Age_Factor(0, 2), 0);
  // 600000 / 500000 = 1.2 exceeds 1.1, so the divisor is negative and -1 is returned in place of a
  // factor.
  EXPECT_EQ(Concrete_Partial_Factor(600000, 0), -1);  // 1.1 - 1.2: no factor
}

TEST(ConcreteClasses, StrainsAreInterpolatedBetweenNeighbouringClasses) {
  struct Case {
    double fck, c1, c1u;
  } cases[] = {
      {57500, -0.002675, -0.00335},  // halfway between C55/67 and C60/75
      {60000, -0.0027, -0.0033},     // on a class
      {12000, -0.0018, -0.0035},
      {5000, -0.0018, -0.0035},
      {100500, -0.003, -0.003},
  };
  for (const Case& c : cases) {
    double c1 = 0, c1u = 0;
    Interpolate_Concrete_Strains(&c1, &c1u, c.fck);
    EXPECT_NEAR(c1, c.c1, 1e-12) << c.fck;
    EXPECT_NEAR(c1u, c.c1u, 1e-12) << c.fck;
  }
}

TEST(ConcreteClasses, ClassesFromTheTables) {
  ConcreteClassRecord c{};
  // The arguments are the table row, 0 for normal or 1 for lightweight, and a density. For normal
  // weight the density given, 1500, is replaced by 2200.
  Init_Concrete_Class(&c, 3, 0, 1500);
  EXPECT_STREQ(c.name, "C25/30");
  EXPECT_EQ(c.density, 2200);  // normal weight whatever the density given
  EXPECT_EQ(c.alpha, 0.85);
  EXPECT_EQ(c.eps_c1, -0.0022);
  EXPECT_EQ(c.eps_c2u, -0.0035);
  EXPECT_EQ(c.flag, 1);
  EXPECT_NEAR(c.Ecm, 26662629.1, 0.1);  // 9 500 000 x 33^(1/3) x 0.875
  // LC20/22 of 1800 kg/m³: flcm = 28 MN/m², eps = 1.2 x 28 / (9500 x 28^(1/3))
  // = 33.6 / 28847.60; Ecm = 24 913 832 x (1800 / 2200)².
  Init_Concrete_Class(&c, 2, 1, 1800);
  EXPECT_STREQ(c.name, "LC20/22");
  EXPECT_EQ(c.alpha, 0.8);
  EXPECT_EQ(c.density, 1800);
  EXPECT_NEAR(c.eps_c1, -0.00116474, 1e-8);
  EXPECT_EQ(c.eps_c1u, c.eps_c1);
  EXPECT_NEAR(c.Ecm, 16677855, 1);
  // Beyond the tables only the weight changes.
  Init_Concrete_Class(&c, 11, 1, 1600);
  EXPECT_STREQ(c.name, "LC20/22");
  EXPECT_EQ(c.fck, 20000);
  EXPECT_EQ(c.density, 1600);
  // Row 15 is out of range, so fck keeps the 20000 of the previous lightweight record. The
  // normal-weight alpha 0.85 is set all the same.
  Init_Concrete_Class(&c, 15, 0, 0);
  EXPECT_EQ(c.fck, 20000);
  EXPECT_EQ(c.alpha, 0.85);
  // B35 as a class of the newer kind: fck = 0.78125 x 35000 = 27343.75,
  // eps_c1 = -0.0022 - 0.0001 x 2343.75 / 5000.
  Init_Concrete_Class_From_DIN(&c, 2);
  EXPECT_STREQ(c.name, "B35 (nicht mehr genormt!)");
  EXPECT_EQ(c.fck, 27343.75);
  EXPECT_NEAR(c.eps_c1, -0.002246875, 1e-12);
  EXPECT_EQ(c.Ecm, 34000000);
  ConcreteClassRecord copy{};
  // The name is filled with 60 characters. The copy keeps only 49 of them, fewer than the 55 that
  // reading keeps in AnOverlongNameIsCutToItsField.
  std::snprintf(c.name, sizeof c.name, "%s", std::string(60, 'x').c_str());
  Copy_Concrete_Class(&copy, &c);
  EXPECT_EQ(std::string(copy.name), std::string(49, 'x'));
  EXPECT_EQ(copy.fck, c.fck);
}

TEST(ConcreteClasses, SteelClasses) {
  SteelClassRecord s{};
  Init_Steel_Class(&s, 1);
  EXPECT_STREQ(s.name, "BSt 500 (B)");
  EXPECT_EQ(s.fyk, 500000);
  EXPECT_EQ(s.ftk, 525000);
  EXPECT_EQ(s.eps_uk, 0.025);
  EXPECT_EQ(s.Es, 200000000);
  Init_Steel_Class_B500(&s, 0);
  EXPECT_STREQ(s.name, "B500A");
  // No B500 row 2 exists, so the record keeps the B500A that row 0 wrote.
  Init_Steel_Class_B500(&s, 2);  // no such row
  EXPECT_STREQ(s.name, "B500A");
  // DIN row 0 maps to an older class with its own modulus of 210000000, not the 200000000 of the
  // current rows.
  Init_Steel_Class_From_DIN(&s, 0);
  EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
  EXPECT_EQ(s.ftk, 340000);
  EXPECT_EQ(s.Es, 210000000);
}

// --- Class blocks ------------------------------------------------------------------------------

class ClassBlocks : public ::testing::Test {
 protected:
  // Both versioned streams are reset after each test, so the next test starts with neither file
  // attached.
  void TearDown() override {
    Open_Versioned_Input(nullptr, 0);
    Open_Versioned_Output(nullptr, 0);
  }
  // Opens the bytes behind a data version line as a data file of version 1.
  void Input(const std::string& body) { Input_File(kDataVersion + body); }
  // The file is kept in the fixture because reading happens after this helper returns. The ASSERT
  // only leaves this helper, so a failed open still lets the calling test run on.
  void Input_File(const std::string& bytes) {
    in = std::make_unique<FileWith>(bytes);
    ASSERT_EQ(Open_Versioned_Input(in->get(), 1), 0);
  }
  const std::string kDataVersion = " 1.000000  # Datenversionsnummer\n";
  std::unique_ptr<FileWith> in;
};

TEST_F(ClassBlocks, AConcreteClassIsWrittenAndReadBack) {
  ConcreteClassRecord c{};
  Init_Concrete_Class(&c, 3, 0, 2200);
  MemFile out;
  Open_Versioned_Output(out.get(), 1);
  EXPECT_EQ(Write_Concrete_Class(&c), 0);
  EXPECT_EQ(out.Text(),
            kDataVersion + " 1.200000 # Strukturversionsnummer\n"
            " C25/30  2.500000e+04  8.500000e-01  -2.000000e-03  -3.500000e-03  2.000000e+00 "
            " 0  2.200000e+03  0.000000e+00  1  2.666263e+07 \n");
  // The trailing 4711 serves as a marker: reading it next proves that Read_Concrete_Class consumed
  // exactly its block.
  Input_File(out.Text() + " 4711\n");
  ConcreteClassRecord back{};
  EXPECT_EQ(Read_Concrete_Class(&back), 0);
  EXPECT_STREQ(back.name, "C25/30");
  EXPECT_EQ(back.fck, 25000);
  EXPECT_EQ(back.flag, 1);
  EXPECT_NEAR(back.Ecm, 26662630, 1);  // as printed: 7 digits
  EXPECT_EQ(back.eps_c1, -0.0022);     // not stored: follows fck
  // The block's structure version 1.2 has been popped, leaving the data version 1.
  EXPECT_EQ(Get_Structure_Version(), 1);
  EXPECT_EQ(Read_Current_Int_Field(), 4711);  // the block was read to its end
}

TEST_F(ClassBlocks, AnOlderConcreteBlockWithoutVersionLineComputesItsModulus) {
  // Neither block has a structure version line, and neither stores a modulus, so each modulus is
  // computed from fck and the weight kind.
  Input(" C30/37 3.0e4 0.85 -0.002 -0.0035 2 0 1500 0\n"
        " LC20/22 2.0e4 0.8 -0.002 -0.0035 2 1 1800 0\n 4711\n");
  ConcreteClassRecord c{};
  // The flag is cleared first, so the 1 read back shows that the reader set it rather than that it
  // was left over.
  c.flag = 0;
  EXPECT_EQ(Read_Concrete_Class(&c), 0);
  EXPECT_STREQ(c.name, "C30/37");
  EXPECT_EQ(c.flag, 1);
  EXPECT_EQ(c.density, 2200);                 // normal weight
  EXPECT_NEAR(c.Ecm, 28309361.1, 0.1);        // Concrete_Ecm(30000), worked above
  EXPECT_EQ(Read_Concrete_Class(&c), 0);
  EXPECT_EQ(c.density, 1800);                 // lightweight keeps its density
  EXPECT_NEAR(c.Ecm, 16677855, 1);            // 24 913 832 x (1800 / 2200)²
  EXPECT_EQ(Get_Structure_Version(), 1);      // nothing left on the stack
  EXPECT_EQ(Read_Current_Int_Field(), 4711);
}

TEST_F(ClassBlocks, ABlockOfVersionOnePointOneTakesTheFlagsDefault) {
  // A version 1.1 block stores the modulus but has no flag field, so the flag takes its default of
  // 1.
  Input(" 1.1 # Strukturversionsnummer\n C35/45 3.5e4 0.85 -0.002 -0.0035 2 0 2200 0 3.4e7\n 4711\n");
  ConcreteClassRecord c{};
  EXPECT_EQ(Read_Concrete_Class(&c), 0);
  EXPECT_EQ(c.flag, 1);
  EXPECT_EQ(c.Ecm, 3.4e7);  // stored since 1.1
  EXPECT_EQ(Read_Current_Int_Field(), 4711);
}

TEST_F(ClassBlocks, ANewerBlockIsRefused) {
  // The sink swallows the refusal messages, and it is reset to null at the end so later tests
  // print again.
  Set_Host_Message_Sink([](const char*) {});
  Input(" 1.3 # Strukturversionsnummer\n C25/30 2.5e4 0.85 -0.002 -0.0035 2 0 2200 0 1 3e7\n");
  ConcreteClassRecord c{};
  EXPECT_EQ(Read_Concrete_Class(&c), 1);
  EXPECT_EQ(Get_Structure_Version(), 1);  // its version is off the stack again
  // Steel blocks already refuse version 1.1, which concrete blocks still accept.
  Input(" 1.1 # Strukturversionsnummer\n BSt~500 5e5 5.25e5 0.025 2e8 0\n");
  SteelClassRecord s{};
  EXPECT_EQ(Read_Steel_Class(&s), 1);
  Set_Host_Message_Sink(nullptr);
}

TEST_F(ClassBlocks, AnOverlongNameIsCutToItsField) {
  const std::string name(70, 'N');
  Input(" " + name + " 3.0e4 0.85 -0.002 -0.0035 2 0 2200 0\n 4711\n");
  ConcreteClassRecord c{};
  EXPECT_EQ(Read_Concrete_Class(&c), 0);
  EXPECT_EQ(std::string(c.name), std::string(55, 'N'));
  EXPECT_EQ(c.fck, 30000);
  EXPECT_EQ(Read_Current_Int_Field(), 4711);
}

TEST_F(ClassBlocks, ASteelClassIsWrittenAndReadBack) {
  SteelClassRecord s{};
  Init_Steel_Class(&s, 0);
  MemFile out;
  Open_Versioned_Output(out.get(), 1);
  EXPECT_EQ(Write_Steel_Class(&s), 0);
  // Spaces in the steel name are written as byte 0x8C, and reading turns them back into spaces.
  EXPECT_EQ(out.Text(), kDataVersion + " 1.000000 # Strukturversionsnummer\n"
                        " BSt\x8C" "500\x8C(A)  5.000000e+05  5.250000e+05  2.500000e-02 "
                        " 2.000000e+08  0.000000e+00 \n");
  // The appended steel block has no version line, so it is read as an older block after the
  // versioned one.
  Input_File(out.Text() + " BSt\x8C" "420\x8CS 4.2e5 4.2e5 0.005 2.1e8 0\n");
  SteelClassRecord back{};
  EXPECT_EQ(Read_Steel_Class(&back), 0);
  EXPECT_STREQ(back.name, "BSt 500 (A)");
  EXPECT_EQ(back.ftk, 525000);
  EXPECT_EQ(Read_Steel_Class(&back), 0);  // an older block without version line
  EXPECT_STREQ(back.name, "BSt 420 S");
  EXPECT_EQ(back.Es, 2.1e8);
  EXPECT_EQ(Get_Structure_Version(), 1);
}

// --- Values of the active annex -------------------------------------------------------------

using AnnexMaterialValues = AnnexEnvironment;

TEST_F(AnnexMaterialValues, TheAnnexFactorsAreTakenBySituation) {
  // The block is changed in place and then loaded. It holds four situations, while the tables have
  // five, with accidental in both 1 and 4.
  NadEC2Block* block = Get_NAD_EC2_Block();
  block->naVariant = 3;
  // In the block's order: persistent, fatigue, earthquake, accidental.
  const double gc[] = {1.4, 1.6, 1.7, 1.1}, gs[] = {1.1, 1.2, 1.3, 1.05};
  for (int i = 0; i < 4; ++i) {
    block->gammaC[i] = gc[i];
    block->gammaS[i] = gs[i];
  }
  block->alphaCCPl = 0.7;
  block->alphaLCC = 0.75;
  block->asMinColumn = 0.12;
  block->redistK2 = 1.3;
  EXPECT_EQ(Load_EC2_Material_Values(), block);
  // Tables: 0 persistent, 1 accidental, 2 earthquake, 3 fatigue, 4 accidental.
  const double concrete[] = {1.4, 1.1, 1.7, 1.6, 1.1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Get_EC2_Concrete_Factor(i), concrete[i]) << i;
  // The first five values are gammaS mapped like the concrete table. They are followed by
  // alphaCCPl, alphaLCC, asMinColumn and redistK2.
  const double values[] = {1.1, 1.05, 1.3, 1.2, 1.05, 0.7, 0.75, 0.12, 1.3};
  const double* loaded = Get_EC2_Material_Values();
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(loaded[i], values[i]) << i;
    EXPECT_EQ(Get_EC2_Material_Value(i), values[i]) << i;
  }
  // Index 9 lies past the nine values and yields 0.
  EXPECT_EQ(Get_EC2_Material_Value(9), 0);
  EXPECT_EQ(Get_EC2_Block_Id(), 3);
  EXPECT_NEAR(EC2_Design_Strength(30000, 0), 2571.428571, 1e-6);  // 30000 x 0.12 / 1.4
  // Situation 5 lies past the table, so -1 is returned.
  EXPECT_EQ(EC2_Design_Strength(30000, 5), -1);
  // Every accessor follows the annex as it is now.
  block->gammaC[1] = 2.0;
  EXPECT_EQ(Get_EC2_Block_Id(), 3);
  EXPECT_EQ(Get_EC2_Concrete_Factor(3), 2.0);
}

}  // namespace
