// The EN 1996-1-1 (masonry) block of a national annex: gamma_M for the
// persistent and transient, accidental and seismic design situations and the
// serviceability limit state, with its text form in the "#EC6" section.
// No check of this module reads it.
//
// Equal_NAD_EC6_Blocks answers 1 when the blocks are EQUAL.
#pragma once

#include <cstdint>
#include <cstdio>

struct NadEC6Block {
  int32_t naVariant;
  double gMpersistent;  // persistent and transient design situations
  double gMaccidental;
  double gMseismic;
  double gMserviceability;
};

NadEC6Block* Init_NAD_EC6_Block(NadEC6Block* block);
NadEC6Block* Init_NAD_EC6_Block_DE(NadEC6Block* block);
void Set_NAD_EC6_Variant(NadEC6Block* block, int naVariant);
// The result of the last print: negative on a write error, 0 for a null file
// or block.
int Write_NAD_EC6_Block(FILE* file, const NadEC6Block* block);
// Starts from zeros, not from the defaults: a damaged section leaves zeros
// in what it lacks.  0 when all was read, 1 otherwise.
int Read_NAD_EC6_Block(FILE* file, NadEC6Block* block);
int Equal_NAD_EC6_Blocks(const NadEC6Block* a, const NadEC6Block* b);
void Copy_NAD_EC6_Block(NadEC6Block* to, const NadEC6Block* from);
