// The EN 1993 (steel) block of a national annex: the national variant and
// the two parameter sub-blocks, EC3_1 (EN 1993-1-1 and -1-2) and EC3_8
// (EN 1993-1-8, -1-5, -1-9 and -6), with their defaults, their text form in
// the "#EC3" section of annex files (and the older forms of the old annex
// collection), comparison and copy.
//
// The sub-block readers answer 0 when the body was read and 1 when it was
// not; the compare functions of this block answer 1 when the blocks DIFFER.
#pragma once

#include <cstdint>
#include <cstdio>

struct NadEC3_1Block {
  int version;
  double gM0, gM1, gM2;           // cross sections, members, tension fracture
  double gM0acc, gM1acc, gM2acc;  // the same in the accidental design situation
  int applyF;                     // 1: modify chiLT by f in the general case
  double gMfi;                    // fire situation
  double lambdaLT0, betaLT;       // plateau slenderness and factor of (6.57)
  int fGiven;                     // 1: f is given below, 0: computed
  double f;
  int kcFromTable;                // 1: kc from table 6.6, 0: given below
  double kc;
  double e0Elastic[5];            // L/e0 of the bow imperfection, curves a0, a, b, c, d
  double e0Plastic[5];
};

struct NadEC3_8Block {
  int version;
  double gM3, gM4, gM5, gM6ser, gM7, gM3ser;  // joints
  int shearLagNote;                           // which note (2 or 3) governs shear lag
  double eta;                                 // shear buckling factor
  double gMf[4];                              // fatigue: damage tolerant / safe life, low / high consequence
  double gMser;                               // crane runways, serviceability
};

struct NadEC3Block {
  int32_t naVariant;  // 0: recommended values; non-zero: German national rules
  NadEC3_1Block ec3_1;
  NadEC3_8Block ec3_8;
};

NadEC3_1Block* Init_NAD_EC3_1_Block(NadEC3_1Block* block);
NadEC3_1Block* Init_NAD_EC3_1_Block_DE(NadEC3_1Block* block);
NadEC3_8Block* Init_NAD_EC3_8_Block(NadEC3_8Block* block);
NadEC3_8Block* Init_NAD_EC3_8_Block_DE(NadEC3_8Block* block);

// Writers return the result of their last print (0 for a null file or block).
int Write_NAD_EC3_1_Block(FILE* file, const NadEC3_1Block* block);
int Read_NAD_EC3_1_Block(FILE* file, NadEC3_1Block* block);
int Write_NAD_EC3_8_Block(FILE* file, const NadEC3_8Block* block);
int Read_NAD_EC3_8_Block(FILE* file, NadEC3_8Block* block);

int Compare_NAD_EC3_1_Blocks(const NadEC3_1Block* a, const NadEC3_1Block* b);
int Compare_NAD_EC3_8_Blocks(const NadEC3_8Block* a, const NadEC3_8Block* b);
void Copy_NAD_EC3_1_Block(NadEC3_1Block* to, const NadEC3_1Block* from);
void Copy_NAD_EC3_8_Block(NadEC3_8Block* to, const NadEC3_8Block* from);

int Trace_NAD_EC3_1(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Trace_NAD_EC3_8(const char* format, ...) __attribute__((format(printf, 1, 2)));
int NAD_EC3_1_Noop(void);
int NAD_EC3_8_Noop(void);

// The container.  Read status: 1 annex file, 0 old annex collection.
NadEC3Block* Init_NAD_EC3_Block(NadEC3Block* block);
NadEC3Block* Init_NAD_EC3_Block_DE(NadEC3Block* block);
void Set_NAD_EC3_Variant(NadEC3Block* block, int naVariant);
int Write_NAD_EC3_Block(FILE* file, const NadEC3Block* block);
int Read_NAD_EC3_Block(FILE* file, NadEC3Block* block, int status);
int Compare_NAD_EC3_Blocks(const NadEC3Block* a, const NadEC3Block* b);
void Copy_NAD_EC3_Block(NadEC3Block* to, const NadEC3Block* from);
