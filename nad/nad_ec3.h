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

// The sub-blocks that a section read lacked (NadEC3Block::defaulted).
enum { NAD_EC3_1_DEFAULTED = 1, NAD_EC3_8_DEFAULTED = 2 };

struct NadEC3Block {
  int32_t naVariant;  // 0: recommended values; non-zero: German national rules
  NadEC3_1Block ec3_1;
  NadEC3_8Block ec3_8;
  // NAD_EC3_*_DEFAULTED bits of the sub-blocks whose heading the section
  // read lacked: they hold the recommended values, as older files need.
  int defaulted;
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

// The container.  Read status: 1 annex file, 0 old annex collection.  A
// sub-block whose heading the section lacks (in an annex file up to the
// next section's line) keeps its recommended values and is marked in
// defaulted; the other is read all the same.  An annex file's section is
// read by its lines: blank lines, " EC3-1 Parameter" and its lines, " EC3-8
// Parameter" and its lines, in this order, and nothing else; each line of
// a sub-block ends after the last value its version gives it (a value may
// move to the next line, none may follow), and a version beyond the
// program's is refused.  What else stands there would be passed over or
// read into another field: it is damage (1), named at its value as
// "Zeilenende nach gM3ser", "EC3-8 Parameter" (the heading expected there)
// or "Abschnittsende nach gMser" (Note_NAD_Value).  The old collection is
// read as a sequence of values.
NadEC3Block* Init_NAD_EC3_Block(NadEC3Block* block);
NadEC3Block* Init_NAD_EC3_Block_DE(NadEC3Block* block);
void Set_NAD_EC3_Variant(NadEC3Block* block, int naVariant);
int Write_NAD_EC3_Block(FILE* file, const NadEC3Block* block);
int Read_NAD_EC3_Block(FILE* file, NadEC3Block* block, int status);
int Compare_NAD_EC3_Blocks(const NadEC3Block* a, const NadEC3Block* b);
void Copy_NAD_EC3_Block(NadEC3Block* to, const NadEC3Block* from);

// The heading of the sub-block of bit (NAD_EC3_1_DEFAULTED or
// NAD_EC3_8_DEFAULTED) without its leading blank, "EC3-8 Parameter".
const char* NAD_EC3_Sub_Block_Name(int bit);
// The partial factors of that sub-block as the block holds them, by their
// names in the file: "gM0 = 1.00, gM1 = 1.00, gM2 = 1.25", "gM3 = 1.25,
// gM3,ser = 1.10, gM4 = 1.00, gM5 = 1.00, gM6,ser = 1.00, gM7 = 1.10";
// printed, by their symbols in the print list's font (γ with its index
// lowered, "γM5 = 1.00"); cut to size.
void Describe_NAD_EC3_Factors(const NadEC3Block* block, int bit, char* text, int size, bool printed = false);
