// The component data file: the joint record as a versioned text block (the
// writer writes version 9, the reader takes every version from 0 on and any
// above 9998), and the save of the whole file (joint block and active annex
// name) that replaces the old file only when everything was written.  The
// export file of the component's data has the same layout.
#pragma once

#include <cstdio>
#include <string>

#include "stahl_ec3/hohlprofil/hohlprofil.h"

enum { JOINT_DATA_VERSION = 9 };

// Set while the component's data are imported from the export file: a file
// too new for the program is then reported as an import file.  The import
// sets it; nothing resets it.
extern int Import_File_Flag;

// 0 after a complete write; 1 for a null argument or as soon as one write
// fails (the block then ends after the last item written).
int Write_Joint_Data(FILE* file, const JointRecord* joint);
// Resets the record, then reads the block: 0 read (normalised as the
// window normalises a joint, Normalize_Joint_Record, and the geometry pass
// and the data check have run on it, without print list or boxes, the brace
// angles and the fields of JointKeptFields left as stored); 1 for a read
// error or a refused version (the record holds what was read so far on top
// of the reset); a version that is negative or beyond the integers is
// damage.  checkWeldThickness is 1 after every read.  Counts, kinds, types and names outside their ranges,
// and numbers that are not finite, are read errors, found before anything
// is allocated or indexed by them.  Every number is taken as the writer
// writes it back, rounded to six decimals, so that what is read is written
// back to the same value.  A UTF-8 byte order mark before the block is
// passed over.  Its texts are read in code page 850 or, in a file that an
// editor saved in UTF-8, in UTF-8, as Decide_Text_Encoding
// (itools/textfile.h) decides from the whole file; a text that is neither,
// or one in UTF-8 in a file of code page 850, refuses the file like damage.
int Read_Joint_Data(FILE* file, JointRecord* joint);
// 1 when the last Read_Joint_Data refused the file (or one of its blocks)
// as newer than the program, 0 when it read it or found it damaged: a file
// refused as newer must not be overwritten with defaults.
int Joint_Data_Refused_As_Newer(void);
// 1 when the last Read_Joint_Data refused the file for a load table of
// more than 10000 combinations, more than the module takes: a reason of
// its own, not damage.
int Joint_Data_Refused_For_Load_Count(void);

// Where the last Read_Joint_Data found the file damaged, for the message
// that says so: "Zeile 27, Block 11 (Lastkombinationen), Feld N1", "Zeile
// 12, Block 6 (Strebe 2), Feld angle", "Zeile 9, Block 6 (Strebe 1,
// Profil), Feld h": the line of the file (1 the first) at which reading
// stopped, the block as the reference of the data file numbers them, the
// brace, the record read inside the block, and the field, whether the
// joint block reads it itself or the reader of that record.  Cut to size -
// 1 characters; empty when nothing is known.
void Describe_Joint_Data_Damage(char* text, int size);
// Why the last Read_Joint_Data refused a file that was neither newer nor
// of too many combinations, with the place as above: "Datei beschädigt in
// PLACE"; for a text of a file in UTF-8 that code page 850 cannot hold
// "Text in PLACE nicht in Codepage 850 und nicht UTF-8"; for a text in
// UTF-8 in a file of code page 850 (Read_Text_Word) "Zeichenkodierung
// gemischt: Text in PLACE in UTF-8, Zeile N nicht in UTF-8", N the line
// of the first byte that decided the file against UTF-8.  Cut to size - 1
// characters; empty when the place is not known.
void Describe_Joint_Data_Refusal(char* text, int size);

// Writes the joint block and the active annex name into a temporary file
// in the folder of path, then the bytes of tail (when given: the text that
// followed the annex section of the file read, kept as it was), and
// renames it over the old file.  0 saved; 1 when anything failed, the old
// file then as it was.
int Save_Joint_Data_File(const char* path, const JointRecord* joint, const std::string* tail = nullptr);
