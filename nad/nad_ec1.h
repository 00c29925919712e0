// The EN 1991 (actions) block of a national annex: up to ten numeric tables
// for wind and snow loads and a few integer settings.  The table shapes come
// from the definition file "WUSL-Tabs.def" of the host data folder; the
// values of an annex are found by the annex's name in the built-in values
// file "WUSL-Tabs.val" or in the user's "WUSL-NADs.def".  The block is not
// part of annex files, and no check of this module reads it.
//
// Compare_NAD_EC1_Blocks answers 1 when the blocks DIFFER.
#pragma once

enum { NAD_EC1_TABLES = 10 };

struct NadEC1Table {  // heap
  char* title1;
  char* title2;
  char* valueTitle;   // from the values file
  char* extraWord;    // third item of the shape line, only carried
  int columns, rows;
  int set;            // 1 when values were read for the current annex
  int group1[4];      // carried from the definition file
  int group2[4];      // the first two stored minus those of group1
  double* values;     // columns * rows, row after row
};

struct NadEC1Block {
  int mode;           // 1 recommended variant, 2 national variant
  int setting1, setting2;
  int tab99[10];
  NadEC1Table* tables[NAD_EC1_TABLES];  // tables 1 to 10; null where none is defined
};

// Reads the definition file into fresh tables; the number of tables read.
// Tables the block held before are not freed: it runs once per run.
int Load_NAD_EC1_Shapes(NadEC1Block* block);
// The two settings 2 and the values of the built-in entry "EC-Standardparameter".
void Init_NAD_EC1_Block(NadEC1Block* block);
// The values of the named annex from the user values file (file number not
// 0) or the built-in one (0); what the entry does not mention stays.  Only
// a regular file is read: a pipe, a device or a folder under the name
// gives no values.
void Select_NAD_EC1_Values(int fileNumber, const char* name, NadEC1Block* block);
// The values of the built-in entry "DIN 1055-(4+5)" into the active annex's
// block.
void Select_NAD_EC1_DIN1055_Set(void);
// Mode 2 and table 9 off for a national variant, mode 1 and table 8 off
// otherwise.
void Set_NAD_EC1_Mode(NadEC1Block* block, int naVariant);

// Writes the block as the user's entry of the name, after the entries the
// user's values file holds (flag non-zero) or as its only entry; the file
// is replaced whole through a temporary file.  1 when written; 0, nothing
// changed, when the entries to keep cannot be read (the name is there but
// is no regular file, a link to nothing, or the read fails).
int Write_NAD_EC1_User_Values(int append, const char* name, const NadEC1Block* block);
int Compare_NAD_EC1_Blocks(const NadEC1Block* a, const NadEC1Block* b);
void Copy_NAD_EC1_Block(NadEC1Block* to, const NadEC1Block* from);
void Free_NAD_EC1_Tables(NadEC1Block* block);
