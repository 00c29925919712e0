// The two working files of the imported sections: the block file, from
// which the section code rebuilds a section's model, and the section store,
// which keeps every section's transfer text so that the list can be rebuilt.
// Both are rewritten whole whenever the list changes; the shell names them
// at start and removes them when it leaves (Remove_Imported_Section_Files).
//
// Block file: the component base followed by its name part ("TAVO.EIN"
// until the shell sets "_NN.TIN").  Per section k = 1, 2, ... in list order,
// every line ending in a line feed, "%f" with six decimals:
//
//     (empty)
//     #Q00000k
//      TYPE TOOL /                 TOOL 1 when the model tool is installed
//      'NAME' /                    the 24-character name
//   type 1 (thin-walled):
//      n /                         then n rows " id y z /"; " -1" without NODES
//      m /                         then m rows " id start end t /"; " -1" without LINES
//   only with TOOL 1:
//      m /                         " -1" without NEWLINES; then m rows
//                                  " type id start end p0 p1 p2 p5 p6 p7 p8 p3 p4 /"
//                                  with the end-cut angles p3, p4 in radians
//      CODE F F F F F F F F /      the FEMVALUES line: code 44 (F1 F2 F5..F10),
//                                  12 (F1 F2), 4 (F1) or 0; zeros fill up
//   type 2 (polygons):
//      P /                         P + 1 polygons (" -1" without POLYS), each
//      q /                         with q rows " id y z w /"
//
// Section store: the component base (the whole base, as for every working
// file, so that no other component shares it), an optional store number and
// the suffix (".KTV" until the shell sets "_NN.KTV"):
//
//     KALMU-TAVO-ConversionFile V.1
//     per section k: (empty), "@SYNCk@", then "TYPE LENGTH «NAME»"
//     directly followed by the LENGTH - 1 bytes of the text and a line feed
#pragma once

#include <cstdio>

enum { KTV_SYNC_KEY_SIZE = 24 };

// Name part of the block file and suffix of the store; at most 99
// characters are kept.  Null (nothing changed) for null.
const char* Set_TAVO_EIN_File_Name(const char* name);
const char* Set_KTV_File_Suffix(const char* suffix);

// The block file opened for reading, as a regular file only and without
// waiting on a pipe or device (Open_Base_File_To_Read); null when it cannot
// be opened.  The section code takes a read of it that fails as a block
// that does not read.
FILE* Open_TAVO_EIN_File(void);
// Writes every section as a block, into a temporary file renamed over the
// block file only whole (host/hostreplace.h: a link at its name is
// replaced, not written through): 0 written, EOF when a write failed (the
// old file stays), -1 when the file could not be made; either after the
// message box that names the file and the reason.
int Write_TAVO_EIN(void);

// Replaces the store (number -1: the unnumbered one) with the list, through
// a temporary file renamed over it (host/hostreplace.h), so that a failed
// write keeps the old store and a link at its name is replaced, not written
// through; an empty list removes it.  0 saved, 1 failed (after the message
// that names the file and the reason).
int Save_Imported_Sections_KTV(int number);
// Deletes every section of the list, then appends the stored ones; a store
// that breaks off yields the sections read before the break.  A store that
// is there but is no regular file, cannot be opened or whose read fails
// yields none, said with the file and the reason; only a name that is not
// there at all, not even as a link, is no store.
void Load_Imported_Sections_KTV(int number);
// "@SYNC%d@" into buffer (KTV_SYNC_KEY_SIZE bytes).
void Format_KTV_Sync_Key(char* buffer, int k);
// The store's path into buffer; null when it does not fit.
char* Get_KTV_File_Path(char* buffer, int size, int number);
// Deletes the numbered stores (the base, digits, the suffix), keeping the
// unnumbered one and the stores of other components whose bases begin with
// this one's.
void Remove_Numbered_KTV_Files(void);
// Makes the numbered store n the unnumbered one: 0 done, else the failed
// test's or rename's result.
int Promote_Numbered_KTV_File(int n);

// Removes the store and the block file (a missing file is no error): the
// shell's part when it removes the component's working files.
void Remove_Imported_Section_Files(void);
