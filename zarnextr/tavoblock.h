// Two services of the section-values code: the reader that loads one block
// of the imported sections' block file (format in qimport_files.h) into the
// thin-walled model's flat tables, and the names and model values of the
// parametric shapes.
#pragma once

#include <cstdio>

#include "zarnextr/dwqb.h"

enum { SHAPE_NAME_SIZE = 16 };  // the longest display name with its two blanks

// Reads the block at the stream's position (the line after its "#Q%06d"
// line) into DWQB_Model: its header (section number the block's type, name
// at most 27 characters, option word with the presets the block carries),
// the flat tables of at most 100 nodes and 100 lines, and per line its type
// and nine parameters (line_types and params hold DWQB_FLAT_ROWS entries).
// 0 read; 1 failed, with flat-table counts 0: a line that does not scan,
// more than 100 or fewer than 0 nodes or lines (the first two said on the
// message stream when one is given), a line naming a node the block lacks,
// or a stream ending inside the block or failing to read.  *option_bits is
// set to 0.
int Read_TAVO_EIN_Block(FILE* block, FILE* messages, int line_types[], DWQBLineParams params[],
                        int* option_bits);

// The values a parametric shape's model is built from and its display name
// (two trailing blanks; empty for codes without one) from the eight
// dimensions d of the check data: codes 8, 9, 10 ("Q31", "Q23", "Q24") take
// eight values, 13 ("Q22") six, a Z (6) turns its stored width back into the
// flange width 2 d1 - d2, every other code takes four.  Returns the count.
int Get_Shape_Section_Name(int shape, float values[], const float d[], char name[SHAPE_NAME_SIZE]);
