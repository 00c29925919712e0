// The EN 1992 (concrete) block of a national annex: the values that
// EN 1992-1-1, EN 1992-1-2 and EN 1992-2 leave to the national annex, and the
// mode switches that say whether a value is a fixed number (1) or the
// coefficient of the standard's formula (2).  Defaults, the DIN 1045-1 and
// German sets, copy, comparison, the switch check and the text form of the
// "#EC2" section in every body version from 0 to 20.  No check of this module
// reads it.
//
// Lengths marked cm are centimetres; every other value is a factor.
// Compare_NAD_EC2_Blocks answers 1 when the blocks DIFFER.
#pragma once

#include <cstdio>

enum {
  NAD_EC2_EXPOSURE_CLASSES = 12,  // ---, X0, XC1 to XC4, XD1 to XD3, XS1 to XS3
  NAD_EC2_INTERFACES = 4,         // verzahnt, rau, glatt, sehr glatt (6.2.5)
  NAD_EC2_SITUATIONS = 4,         // persistent/transient, fatigue, seismic, accidental
};

struct NadEC2Block {
  int naVariant;  // copy of the annex's national variant
  int version;    // body version as read; 20 after initialisation
  char exposureClass[NAD_EC2_EXPOSURE_CLASSES][5];
  char interfaceName[NAD_EC2_INTERFACES][11];
  char situationName[NAD_EC2_SITUATIONS][21];
  double cMinDur[NAD_EC2_EXPOSURE_CLASSES];         // 4.4.1.2(5), cm
  double deltaCDurGamma[NAD_EC2_EXPOSURE_CLASSES];  // 4.4.1.2(6), cm
  double gammaC[NAD_EC2_SITUATIONS];                // 2.4.2.4(1)
  double gammaS[NAD_EC2_SITUATIONS];
  double gammaCSls, gammaSSls;                      // 2.4.2.4(2)
  double deltaCDev;                                 // 4.4.1.3(1)P, cm
  double deltaCDurSt, deltaCDurAdd;                 // 4.4.1.2(7), (8), cm
  double alphaCC, alphaCT;                          // 3.1.6
  double alphaCCPl, alphaCTPl;                      // 12.3.1(1)
  double alphaLCC, alphaLCT;                        // 11.3.5
  double gammaCE;                                   // 5.8.6(3)
  double asMinBeam, asMinColumn, asVMinWall;        // 9.2.1.1(1), 9.5.2(2), 9.6.2(1)
  double asMinBeamLower, asMinColumnLower;
  double redistK1, redistK2, redistK3, redistK4, redistK5, redistK6;  // 5.5(4)
  double redistExtra;
  double cRdC, vMin, k1Shear;                       // 6.2.2(1)
  double nuV, nuT;                                  // 6.2.2(6), 6.3.2(4)
  double cLRdC, vLMin, kL1, nuL, nuLT;              // 11.6.1
  double cotThetaMin, cotThetaMax;                  // 6.2.3(2)
  double nu1, nu1L;                                 // 6.2.3(3), 11.6.2(1)
  double alphaCw;                                   // 6.2.3(3)
  double kFlange;                                   // 6.2.4(6)
  double cInterface[NAD_EC2_INTERFACES];            // 6.2.5(1)
  double muInterface[NAD_EC2_INTERFACES];
  double nuInterface[NAD_EC2_INTERFACES];
  double rhoWMin;                                   // 9.2.2(5)
  double cotThetaFz, cotThetaFd;                    // 6.2.4(4)
  double kP;                                        // 12.6.3(2)
  double k3Crack, k4Crack;                          // 7.3.4(3)
  double k1Fat, gammaFFat;                          // 6.8.7(1), 6.8.4(1)
  double kSystem[5];                                // 7.4.2(2)
  double k1Spacing;                                 // 8.2(2)
  double beta1, beta2;                              // 9.2.1.2(1), 9.2.1.4(1)
  double theta0Inv;                                 // 5.2(5)
  double gammaMFi;                                  // 1-2, 2.3(2)
  double lambdaCX;                                  // 1-2, 3.3.3(1)
  double kFireHsc, kmFireHsc;                       // 1-2, 6.4.2
  double lambdaLim;                                 // 5.8.3.1(1)
  double gammaCBridge[NAD_EC2_SITUATIONS];          // EN 1992-2 from here on
  double gammaSBridge[NAD_EC2_SITUATIONS];
  double alphaCCBridge, alphaCTBridge;
  double cRdCBridge, vMinBridge, k1ShearBridge;
  double cotThetaMinBridge, cotThetaMaxBridge;
  double alphaCwBridge, nu1Bridge, k1FatBridge;
  double k1Stress, k2Stress, k3Stress, k4Stress, k5Stress;  // 7.2
  double asMinColumnBridge, asMinColumnLowerBridge;
  double rSup[2], rInf[2];                          // 5.10.9(1)P: pre-tensioned, post-tensioned
  int asMinBeamMode, asMinColumnMode, asVMinWallMode;
  int k2Mode, k4Mode;
  int vMinMode, nuVMode, vLMinMode, nuLMode, nu1Mode, nu1LMode, rhoWMinMode;
  int lambdaCMode;  // 1: limit value of the design options, 2: interpolation
  int steelClassX;  // 0: class N, 1: class X
  int hscClass;     // 1 to 3
  int lambdaLimMode;
  int asMinColumnModeBridge, vMinModeBridge, nu1ModeBridge;
  double extraA, extraB;  // only carried
  int extraSwitch;        // 0 to 2, only carried
};

void Init_NAD_EC2_Block(NadEC2Block* block);
// Norm codes 4 and 21 (EN 1992-1-1, EN 1992-2): the defaults; any other: the
// set after DIN 1045-1 (the stress factors and scatter factors stay).
void Init_NAD_EC2_Block_For_Norm(int normCode, NadEC2Block* block);
// The EC2 block of the installed "Deutschland" annex, read once per run;
// without that file the built-in German set below.
void Init_NAD_EC2_Block_German(NadEC2Block* block);
// The built-in German set: the defaults with the national variant and the
// German bridge values that older German sections receive.
void Init_NAD_EC2_Block_DE(NadEC2Block* block);

void Copy_NAD_EC2_Block(NadEC2Block* to, const NadEC2Block* from);
void Copy_NAD_EC2_Block_Guarded(NadEC2Block* to, const NadEC2Block* from);
void Set_NAD_EC2_Variant(NadEC2Block* block, int naVariant);
int Compare_NAD_EC2_Blocks(const NadEC2Block* a, const NadEC2Block* b);
// Forces the fire values and counts the switches out of range (repairing
// them with a non-zero repair flag); 0 when all are in range.
int Check_NAD_EC2_Switches(NadEC2Block* block, int repair);

void Write_NAD_EC2_Block(FILE* file, const NadEC2Block* block);
// Reads a body of any version after the "#EC2" line.  The switch check's
// result after a complete read; -1 when a value failed (what was read stays,
// the rest keeps its defaults, the version stays 20) or for a null argument.
int Read_NAD_EC2_Block(FILE* file, NadEC2Block* block);
