// The EN 1992 annex block: defaults and the other default sets, the text form
// of the current version, every older version with its adjustments, the
// switch check, comparison (1 = the blocks differ) and copy.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "nad/nad_ec2.h"
#include "nad/nad_editions.h"
#include "nad/nad_search.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace nad_ec2_test {

namespace {

// The version-20 body of the recommended values, line by line.
const char* const kDefaultLines[30] = {
    " 2 2 2 2 2 2 2 2 2 1.000000 0.000000 0.000000 1.000000 1.000000",
    " 0.260000 0.080000 1.000000 1.200000 0.440000 1.250000 0.540000 1.250000",
    " 0.700000 0.800000 0.600000 0.180000 0.052500 0.150000 0.600000 0.150000 0.042000 0.150000",
    " 0.500000 1.000000 2.500000 0.000000 0.600000 1.000000 0.400000 0.850000 3.400000 0.425000",
    " 0.500000 0.900000 0.400000 0.700000 0.200000 0.600000 0.050000 0.500000",
    " 0.000000 1.000000 1.500000 2.500000 2.500000 3.000000 3.500000 4.000000 4.500000 3.500000"
    " 4.000000 4.500000",
    " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"
    " 0.000000 0.000000",
    " 20",
    " 2 0.500000 0.000000",                                  // 9: version 1 on
    " 2 0.100000 2 0.002000",                                // 10: 2
    " 1 0.500000 0",                                         // 11: 3
    " 1.000000 1.300000 1.500000 1.200000 0.400000",         // 12: 4
    " 1.000000 0.800000 0.800000",                           // 13: 5
    " 1.500000",                                             // 14: 6
    " 0.150000 0.500000 1.000000 0.250000 1.000000 1.000000 0.002000 0.001300",  // 15: 7
    " 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.200000 1.000000",
    " 0 0",
    " 0.600000 0.600000 0.600000 0.600000",
    " 0.850000 0.850000",
    " 1 1.100000",                                           // 20: 8
    " 1.200000",                                             // 21: 9
    " 0.950000",                                             // 22: 10
    " 2 10.780000",                                          // 23: 11
    " 0.700000",                                             // 24: 12
    " 0.850000 1.000000 0.180000 0.052500 0.150000 1.000000 2.500000 1.000000 0.600000 0.850000"
    " 0.100000 0.002000",                                    // 25: 15
    " 2 2 2",
    " 0.600000  0.450000  0.800000  1.000000 0.650000",      // 27: 16
    " 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.200000 1.000000",  // 28: 17
    " 1.050000 0.950000 1.100000 0.900000",
    " 200.000000 1.000000",                                  // 30: 18 and 20
};

// Lines first to last (1-based) of the default body.
std::string Lines(int first, int last) {
  std::string s;
  for (int i = first; i <= last; ++i) s += std::string(kDefaultLines[i - 1]) + "\n";
  return s;
}

// A body of the given version: the values in front of the version token, the
// token, then the default lines 9 to `last` (and extra text).
std::string Body(int version, int last, const std::string& extra = "") {
  return Lines(1, 7) + " " + std::to_string(version) + "\n" + (last >= 9 ? Lines(9, last) : "") + extra;
}

// The body with its whitespace-separated value number `index` (0-based)
// replaced.
std::string With_Value(const std::string& body, int index, const std::string& value) {
  size_t pos = 0;
  for (int i = 0;; ++i) {
    pos = body.find_first_not_of(" \n", pos);
    const size_t end = body.find_first_of(" \n", pos);
    if (i == index) return body.substr(0, pos) + value + body.substr(end);
    pos = end;
  }
}

// Positions of values in front of the version token.
enum { V_NUT = 24, V_VMIN = 26, V_NUV = 28, V_NUL = 32, V_EXTRAB = 35, V_LAST_COVER = 73,
       V_EXTRAA = 77, V_GAMMA_C_SLS = 98, V_GAMMA_S_SLS = 99, V_NA_VARIANT = 111,
       V_KM_FIRE = 121, V_BRIDGE_FIRST = 125, V_BRIDGE_LAST_MODE = 139, V_GAMMA_M_FI = 158 };

NadEC2Block Read(const std::string& body, int* result = nullptr) {
  NadEC2Block b;
  FileWith f(body);
  const int r = Read_NAD_EC2_Block(f.get(), &b);
  if (result) *result = r;
  return b;
}

class EC2Block : public ::testing::Test {
 protected:
  void TearDown() override {
    NadTraceSwitch = 0;
    Set_DIN1045_Edition_Flag(1);
  }
};

}  // namespace

TEST_F(EC2Block, DefaultBodyIsWrittenExactly) {
  NadEC2Block b;
  Init_NAD_EC2_Block(&b);
  MemFile out;
  Write_NAD_EC2_Block(out.get(), &b);
  EXPECT_EQ(out.Text(), Lines(1, 30));
  EXPECT_EQ(b.version, 20);
  EXPECT_STREQ(b.exposureClass[1], "X0 ");
  EXPECT_STREQ(b.interfaceName[3], "sehr glatt");
  EXPECT_STREQ(b.situationName[0], "ständig/veränderlich"_cp);
}

TEST_F(EC2Block, WrittenDefaultsReadBackEqual) {
  NadEC2Block defaults;
  Init_NAD_EC2_Block(&defaults);
  int result = -2;
  NadEC2Block b = Read(Lines(1, 30), &result);
  EXPECT_EQ(result, 0);  // every switch in range
  EXPECT_EQ(b.version, 20);
  EXPECT_EQ(b.gammaMFi, 1.0);
  EXPECT_EQ(b.asMinBeamMode, 2);
  EXPECT_EQ(b.lambdaCMode, 1);
  EXPECT_EQ(Compare_NAD_EC2_Blocks(&defaults, &b), 0);
}

TEST_F(EC2Block, NewerVersionReadsLikeTheCurrentOne) {
  NadEC2Block b = Read(Body(25, 30));
  EXPECT_EQ(b.version, 25);
  EXPECT_EQ(b.theta0Inv, 200);
  EXPECT_EQ(b.rInf[1], 0.9);
}

TEST_F(EC2Block, BodyWithoutVersionFailsAndKeepsWhatWasRead) {
  const std::string body = With_Value(With_Value(Lines(1, 7), V_LAST_COVER, "0.7"), 0, "1");
  NadTraceSwitch = 1;
  testing::internal::CaptureStdout();
  int result = 0;
  NadEC2Block b = Read(body, &result);
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " EC2:              (failed)\n");
  EXPECT_EQ(result, -1);
  EXPECT_EQ(b.k2Mode, 1);
  EXPECT_EQ(b.deltaCDurGamma[11], 0.7);
  EXPECT_EQ(b.version, 20);
  EXPECT_EQ(b.nu1L, 0.5);
  EXPECT_EQ(b.theta0Inv, 200);
}

TEST_F(EC2Block, WordInPlaceOfTheExtraValueIsDroppedOnlyByVersionTwelve) {
  // Version 12 also held words in place of extraA and of both
  // serviceability factors.
  std::string v12 = With_Value(Body(12, 24), V_EXTRAB, "Bemerkung");
  v12 = With_Value(v12, V_EXTRAA, "xa");
  v12 = With_Value(v12, V_GAMMA_C_SLS, "gcs");
  v12 = With_Value(v12, V_GAMMA_S_SLS, "gss");
  int result = -1;
  NadEC2Block b = Read(v12, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(b.version, 12);
  EXPECT_EQ(b.extraA, 0);
  EXPECT_EQ(b.extraB, 0);
  EXPECT_EQ(b.gammaCSls, 1.0);
  EXPECT_EQ(b.gammaSSls, 1.0);
  EXPECT_EQ(b.redistExtra, 0.7);

  for (int version : {11, 13, 20}) {
    Read(With_Value(Body(version, 24), V_EXTRAB, "Bemerkung"), &result);
    EXPECT_EQ(result, -1) << version;
  }
  // A word longer than the 511 characters of the buffer fails too.
  Read(With_Value(Body(12, 24), V_EXTRAB, std::string(600, 'w')), &result);
  EXPECT_EQ(result, -1);
}

TEST_F(EC2Block, ExtraValueIsConvertedOnceTheVersionIsKnown) {
  NadEC2Block b = Read(With_Value(Body(20, 30), V_EXTRAB, "2.5"));
  EXPECT_EQ(b.extraB, 2.5);
}

TEST_F(EC2Block, GermanVariantForcesTheFireValues) {
  std::string body = With_Value(Body(20, 30), V_NA_VARIANT, "1");
  body = With_Value(body, V_KM_FIRE, "1.1");
  body = With_Value(body, V_GAMMA_M_FI, "1.2");
  NadEC2Block b = Read(body);
  EXPECT_EQ(b.naVariant, 1);
  EXPECT_EQ(b.kFireHsc, 1.0);
  EXPECT_EQ(b.kmFireHsc, 1.0);
  EXPECT_EQ(b.gammaMFi, 1.0);
  b = Read(With_Value(Body(20, 30), V_KM_FIRE, "0.9"));
  EXPECT_EQ(b.kmFireHsc, 0.9);  // the recommended variant keeps them
  EXPECT_EQ(b.kFireHsc, 1.1);
}

TEST_F(EC2Block, VersionZeroScalesVminAndTakesTheTorsionFactorsFromShear) {
  std::string body = With_Value(Body(0, 0), V_VMIN, "0.035");
  body = With_Value(body, V_NUT, "0.3");
  body = With_Value(body, V_NUV, "0.55");
  body = With_Value(body, V_NUL, "0.45");
  NadEC2Block b = Read(body);
  EXPECT_EQ(b.version, 0);
  EXPECT_DOUBLE_EQ(b.vMin, 0.0525);  // 0.035 * 1.5
  EXPECT_EQ(b.nuT, 0.55);
  EXPECT_EQ(b.nuLT, 0.45);
  EXPECT_EQ(b.nu1L, 0.5);  // held from version 1 on: default
  b = Read(With_Value(Body(7, 19), V_VMIN, "0.035"));
  EXPECT_EQ(b.vMin, 0.035);
}

TEST_F(EC2Block, ServiceabilityFactorsAreForcedUpToVersionThirteen) {
  const std::string v13 = With_Value(With_Value(Body(13, 24), V_GAMMA_C_SLS, "1.1"), V_GAMMA_S_SLS, "1.2");
  NadEC2Block b = Read(v13);
  EXPECT_EQ(b.gammaCSls, 1.0);
  EXPECT_EQ(b.gammaSSls, 1.0);
  const std::string v14 = With_Value(With_Value(Body(14, 24), V_GAMMA_C_SLS, "1.1"), V_GAMMA_S_SLS, "1.2");
  b = Read(v14);
  EXPECT_EQ(b.gammaCSls, 1.1);
  EXPECT_EQ(b.gammaSSls, 1.2);
}

TEST_F(EC2Block, OlderGermanBodiesReceiveTheGermanBridgeValues) {
  // Version 15 with naVariant 1 holds the twelve bridge values and modes.
  std::string v15 = With_Value(Body(15, 26), V_NA_VARIANT, "1");
  v15 = With_Value(v15, V_BRIDGE_FIRST, "0.95");  // alphaCCBridge
  v15 = With_Value(v15, V_BRIDGE_LAST_MODE, "1");  // nu1ModeBridge
  NadEC2Block b = Read(v15);
  EXPECT_EQ(b.alphaCCBridge, 0.95);
  EXPECT_EQ(b.cotThetaMaxBridge, 2.5);
  EXPECT_EQ(b.nu1ModeBridge, 1);
  EXPECT_EQ(b.k1Stress, 0.6);
  EXPECT_EQ(b.k5Stress, 0.65);
  EXPECT_EQ(b.gammaCBridge[3], 1.3);
  EXPECT_EQ(b.gammaSBridge[3], 1.0);
  EXPECT_EQ(b.rSup[1], 1.10);
  EXPECT_EQ(b.rInf[1], 0.90);

  // Version 14 of the German variant: the bridge values of the German annex.
  b = Read(With_Value(Body(14, 24), V_NA_VARIANT, "1"));
  EXPECT_EQ(b.cRdCBridge, 0.15);
  EXPECT_EQ(b.k1ShearBridge, 0.12);
  EXPECT_EQ(b.cotThetaMaxBridge, 1.75);
  EXPECT_EQ(b.asMinColumnLowerBridge, 0.003);
  EXPECT_EQ(b.nu1ModeBridge, 1);
}

TEST_F(EC2Block, OlderRecommendedBodiesGetUnitScatterFactors) {
  NadEC2Block b = Read(Body(16, 27));
  EXPECT_EQ(b.rSup[0], 1.0);
  EXPECT_EQ(b.rSup[1], 1.0);
  EXPECT_EQ(b.rInf[0], 1.0);
  EXPECT_EQ(b.rInf[1], 1.0);
  EXPECT_EQ(b.gammaCBridge[3], 1.2);
  // A version-6 body holds no naVariant: always the recommended branch.
  b = Read(Body(6, 14));
  EXPECT_EQ(b.naVariant, 0);
  EXPECT_EQ(b.rSup[1], 1.0);
  b = Read(Body(17, 29));
  EXPECT_EQ(b.rSup[1], 1.10);
}

TEST_F(EC2Block, VersionNineteenHeldTheFireFactorAfterTheSteelClass) {
  // Lines 9 and 10, line 11 followed by gammaMFi, lines 12 to 29, theta0Inv.
  const std::string v19 = Lines(1, 7) + " 19\n" + Lines(9, 10) + " 1 0.500000 1 0.5\n" + Lines(12, 29) +
                          " 150\n";
  NadEC2Block b = Read(v19);
  EXPECT_EQ(b.version, 19);
  EXPECT_EQ(b.steelClassX, 1);
  EXPECT_EQ(b.gammaMFi, 1.0);  // forced by the check after reading
  EXPECT_EQ(b.kSystem[0], 1.0);
  EXPECT_EQ(b.theta0Inv, 150);

  // The current order under the token 19 is read one place shifted.  The
  // 84 values after the token are numbered 1 to 84, so every field shows
  // the place it was read from: 11 is the first kSystem value of the
  // current order, 83 theta0Inv and 84 gammaMFi.
  std::string numbered;
  for (int i = 1; i <= 84; ++i) numbered += " " + std::to_string(i);
  b = Read(Lines(1, 7) + " 20\n" + numbered + "\n");
  EXPECT_EQ(b.kSystem[0], 11);
  EXPECT_EQ(b.theta0Inv, 83);
  b = Read(Lines(1, 7) + " 19\n" + numbered + "\n");
  EXPECT_EQ(b.steelClassX, 10);
  EXPECT_EQ(b.kSystem[0], 12);
  EXPECT_EQ(b.theta0Inv, 84);
}

TEST_F(EC2Block, SwitchCheckCountsAndRepairs) {
  NadEC2Block b;
  Init_NAD_EC2_Block(&b);
  b.nu1ModeBridge = 3;
  b.steelClassX = 2;
  b.hscClass = 0;
  b.extraSwitch = 5;
  b.lambdaCMode = 7;  // not tested
  b.gammaMFi = 1.3;
  EXPECT_EQ(Check_NAD_EC2_Switches(&b, 0), 4);
  EXPECT_EQ(b.gammaMFi, 1.0);
  EXPECT_EQ(b.nu1ModeBridge, 3);
  EXPECT_EQ(Check_NAD_EC2_Switches(&b, 1), 4);
  EXPECT_EQ(b.nu1ModeBridge, 2);
  EXPECT_EQ(b.steelClassX, 0);
  EXPECT_EQ(b.hscClass, 1);
  EXPECT_EQ(b.extraSwitch, 1);
  EXPECT_EQ(b.lambdaCMode, 7);
  EXPECT_EQ(Check_NAD_EC2_Switches(&b, 0), 0);
  EXPECT_EQ(Check_NAD_EC2_Switches(nullptr, 1), 0);
  // Out-of-range switches read from a file stay as read.
  int result = 0;
  b = Read(With_Value(Body(20, 30), 0, "5"), &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(b.k2Mode, 5);
}

TEST_F(EC2Block, CompareAnswersOneWhenTheBlocksDiffer) {
  NadEC2Block a, b;
  Init_NAD_EC2_Block(&a);
  Init_NAD_EC2_Block(&b);
  b.cInterface[3] = 0.0501;  // 0.0001 apart: equal
  EXPECT_EQ(Compare_NAD_EC2_Blocks(&a, &b), 0);
  b.cInterface[3] = 0.05011;
  EXPECT_EQ(Compare_NAD_EC2_Blocks(&a, &b), 1);
  Init_NAD_EC2_Block(&b);
  b.extraA = b.extraB = 9;  // not compared
  b.version = 3;
  EXPECT_EQ(Compare_NAD_EC2_Blocks(&a, &b), 0);
  b.lambdaCMode = 2;
  EXPECT_EQ(Compare_NAD_EC2_Blocks(&a, &b), 1);
  b.version = 0;  // too old to tell
  b.theta0Inv = 1;
  EXPECT_EQ(Compare_NAD_EC2_Blocks(&a, &b), 0);
  EXPECT_EQ(Compare_NAD_EC2_Blocks(&a, nullptr), 1);
}

TEST_F(EC2Block, CopyKeepsTheTargetsVersionAndExtraValues) {
  NadEC2Block from, to;
  Init_NAD_EC2_Block_DE(&from);
  from.version = 7;
  from.extraA = from.extraB = 3;
  from.extraSwitch = 2;
  Init_NAD_EC2_Block(&to);
  to.extraA = 1;
  Copy_NAD_EC2_Block(&to, &from);
  EXPECT_EQ(to.version, 20);
  EXPECT_EQ(to.extraA, 1);
  EXPECT_EQ(to.extraB, 0);
  EXPECT_EQ(to.extraSwitch, 2);
  EXPECT_EQ(to.naVariant, 1);
  EXPECT_EQ(to.cotThetaMaxBridge, 1.75);
  Copy_NAD_EC2_Block_Guarded(&to, nullptr);
  Copy_NAD_EC2_Block_Guarded(nullptr, &from);
  Set_NAD_EC2_Variant(&to, 0);
  EXPECT_EQ(to.naVariant, 0);
}

TEST_F(EC2Block, NormDefaultsAfterDin1045KeepTheStressFactors) {
  NadEC2Block b;
  Init_NAD_EC2_Block(&b);
  b.k3Stress = 0.7;
  b.rInf[0] = 0.8;
  b.alphaCC = 0.5;
  Init_NAD_EC2_Block_For_Norm(4, &b);  // EN 1992-1-1: the defaults
  EXPECT_EQ(b.k3Stress, 0.8);
  EXPECT_EQ(b.alphaCC, 1.0);
  b.k3Stress = 0.7;
  b.rInf[0] = 0.8;
  Init_NAD_EC2_Block_For_Norm(5, &b);
  EXPECT_EQ(b.k3Stress, 0.7);
  EXPECT_EQ(b.rInf[0], 0.8);
  EXPECT_EQ(b.alphaCC, 0.85);
  EXPECT_EQ(b.deltaCDurGamma[6], 1.0);  // XD1
  EXPECT_EQ(b.deltaCDurGamma[10], 0.5);  // XS2
  EXPECT_DOUBLE_EQ(b.k4Crack, 5.0 / 18.0);
  EXPECT_EQ(b.cInterface[0], 2.4);
  EXPECT_EQ(b.k2Mode, 1);
  EXPECT_EQ(b.redistK5, 0.7);  // not part of the set
  Set_DIN1045_Edition_Flag(0);
  Init_NAD_EC2_Block_For_Norm(5, &b);
  EXPECT_EQ(b.cInterface[0], 0.5);
  EXPECT_EQ(b.nuInterface[2], 0.2);
}

}  // namespace nad_ec2_test
