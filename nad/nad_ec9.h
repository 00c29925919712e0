// The EN 1999-1-1 (aluminium) block of a national annex: the partial factors
// of members and connections and the constant C of equation (6.15), with
// their defaults and their text form in the "#EC9" section of annex files.
//
// Equal_NAD_EC9_Blocks answers 1 when the blocks are EQUAL.
#pragma once

#include <cstdint>
#include <cstdio>

struct NadEC9Block {
  int32_t naVariant;  // copy of the annex's national variant
  int version;        // format version as read; 5 after initialisation
  double gM0, gM1, gM2;     // cross sections, members, tension fracture
  double gMp, gMw;          // pins, welds
  double gMsser, gMsult;    // slip resistance, serviceability and ultimate
  double gMa, gMpser;       // bonded joints, pins at serviceability
  double C;                 // constant of equation (6.15)
};

NadEC9Block* Init_NAD_EC9_Block(NadEC9Block* block);
NadEC9Block* Init_NAD_EC9_Block_DE(NadEC9Block* block);
void Set_NAD_EC9_Variant(NadEC9Block* block, int naVariant);
// Returns the result of the last print (0 for a null file or block).
int Write_NAD_EC9_Block(FILE* file, const NadEC9Block* block);
// 0 when the body was read to its version's end, 1 otherwise; what was read
// stays in the block either way.
int Read_NAD_EC9_Block(FILE* file, NadEC9Block* block);
int Equal_NAD_EC9_Blocks(const NadEC9Block* a, const NadEC9Block* b);
void Copy_NAD_EC9_Block(NadEC9Block* to, const NadEC9Block* from);
