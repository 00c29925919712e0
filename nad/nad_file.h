// National annex files: the record of one annex with all its parameter
// blocks, and the text file that holds it ("NAD/Version 1", the header line
// with flag picture, «name» and national variant, then the sections "#EC0",
// "#EC2", "#EC3", "#EC5", "#EC6" and "#EC9").  The built-in annexes lie in
// the folder NAD of the host data folder (Standard.NAD, Deutschland.NAD),
// the user's annexes in the folder NADS of the user data folder, numbered
// 1, 2, ... without gaps.
#pragma once

#include <cstdio>

#include "nad/nad_ec0.h"
#include "nad/nad_ec1.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec6.h"
#include "nad/nad_ec9.h"

enum {
  NAD_NAME_SIZE = 28,
  NAD_USER_ANNEX_MAX = 298,  // the registry's room beside the two built-ins
};

struct NadRecord {
  int flagPicture;  // flag cell: 19 EC standard, 18 Germany; -1 before the first reset
  int userAnnex;    // 1 when loaded from a user annex file
  int naVariant;    // 0 recommended values, non-zero German national rules
  char name[NAD_NAME_SIZE];  // from the file header, cut to 27 characters
  NadEC0Block ec0;
  NadEC1Block ec1;
  NadEC2Block ec2;
  NadEC3Block ec3;
  NadEC5Block ec5;
  NadEC6Block ec6;
  NadEC9Block ec9;
};

// Bits of the section masks of Read_NAD_Record.
enum {
  NAD_SECTION_EC0 = 1,
  NAD_SECTION_EC2 = 2,
  NAD_SECTION_EC3 = 4,
  NAD_SECTION_EC5 = 8,
  NAD_SECTION_EC6 = 16,
  NAD_SECTION_EC9 = 32,
  NAD_SECTIONS_ALL = 63,
  // In the damaged mask only: a line that opens a section the reader cannot
  // place ("#ec3", " #EC3", "#EC7", a keyword with more after it, or one of
  // the six keywords a second time), whose values would be lost unread.
  NAD_SECTION_UNPLACED = 64,
};

// What Load_NAD_File found of an annex file.
enum {
  NAD_FILE_WHOLE = 0,       // read, every section there and read whole
  NAD_FILE_MISSING = 1,     // no name at all, not even a link, or no folder value to look in
  NAD_FILE_UNREADABLE = 2,  // not a regular file, not opened, a read failed, or no annex file at all
  NAD_FILE_DAMAGED = 3,     // an annex file, but cut short: a section missing or not read whole
  NAD_FILE_ENDED = 4,       // its read cut short by the end of the program: nothing known of the file
};

// Room for the reason of an unreadable annex file: its path and why.
constexpr int NAD_FILE_REASON_SIZE = 600;  // cut beyond: the print list takes a line of 1000 bytes

// The built-in defaults: flag 19, name "EC-Standard", variant 0 and every
// block at its recommended values.  The EC1 tables the record holds are kept
// (their values are reset), so a record must start zeroed ("NadRecord r{}").
void Init_NAD_Record(NadRecord* record);
// The defaults with the header " 18 «Deutschland» 1" and the German sets.
void Init_NAD_Record_German(NadRecord* record);

// The result of the last section writer.
int Write_NAD_Record(FILE* file, const NadRecord* record);
// Reads the header and every section found over the values the record holds:
// 1 when the file begins with "NAD/Version" and a number (a UTF-8 byte
// order mark before it passed over), else 0 and nothing is read.  A section whose body is damaged is marked in *damaged (when
// given); its block then holds what could be read and the defaults for the
// rest, never zeros.  A section line the reader cannot place marks
// NAD_SECTION_UNPLACED.  The sections found are marked in *found (when given).
int Read_NAD_Record(FILE* file, NadRecord* record, int* damaged = nullptr, int* found = nullptr);
// Opens an annex file for reading: a regular file only, opened without
// waiting on a pipe or device.  Null when it cannot be read, with *state
// (when given) NAD_FILE_MISSING when no file has the name, not even a
// symbolic link, else NAD_FILE_UNREADABLE; a link whose target is not there
// is unreadable (its annex is out of reach, not gone).  reason (when given,
// NAD_FILE_REASON_SIZE bytes) gets the file and why it is unreadable ("die
// Datei PATH ist eine benannte Pipe (FIFO) und keine Datei"), else "".
FILE* Open_NAD_File(const char* path, int* state = nullptr, char* reason = nullptr);
// Why the list of annexes takes no name from the user annex file at path,
// into reason (NAD_FILE_REASON_SIZE bytes): it cannot be opened (as
// Open_NAD_File says), it is empty, its first line does not begin with
// "NAD/Version" and a number ("die Datei PATH beginnt nicht mit
// «NAD/Version» und einer Zahl (Zeile 1: «...»)"), it names no annex, or
// reading it failed; "" when it names one now, or when the end of the
// program was asked (nothing is read then).
void Describe_NAD_File_Head(const char* path, char* reason);
// The path of the file of user annex n (n > 0) in the folder NADS of the
// user data folder, or of the built-in annex of the given name (n = 0) in
// the folder NAD of the host data folder, into path (size bytes): 1, or 0
// without the folder's value or when it does not fit (then cut).
int Compose_NAD_File_Path(int fileNumber, const char* builtinName, char* path, int size);
// Loads user annex n (n > 0) or the built-in annex of the given name (n = 0);
// 1 when the file was opened and read (what could be read of a damaged one
// over the values the record held).  *state (when given) says what was found:
// one of NAD_FILE_WHOLE ... NAD_FILE_ENDED.  A read of the file that
// failed is no damage: the file is unreadable (0), whatever was read; one
// that the end of the program cut short (host/hostread.h) is NAD_FILE_ENDED
// (0), with no reason.  reason as for Open_NAD_File, also for a read that
// failed ("die Datei PATH kann nicht gelesen werden (Ein-/Ausgabefehler)")
// and for a file that is no annex file (empty, or a first line that does
// not begin with "NAD/Version" and a number).
int Load_NAD_File(int fileNumber, const char* builtinName, NadRecord* record, int* state = nullptr,
                  char* reason = nullptr);
// The words for an annex file that cannot be used, with the annex's name:
// "Das Anwendungsdokument «NAME» ist beschädigt" (NAD_FILE_DAMAGED), "...
// fehlt im Programmordner" (NAD_FILE_MISSING, a built-in annex) or "...
// kann nicht gelesen werden" (any other state), followed by ": " and the
// reason when one is given, then tail; cut to size.  A read that the end of
// the program cut short (NAD_FILE_ENDED) says only that: "Das
// Anwendungsdokument «NAME» wurde nicht zu Ende gelesen, da das Programm
// beendet wird." - no fault of the file, and nothing follows from it, so
// that neither reason nor tail is added.
void Describe_NAD_File_Fault(char* text, int size, int state, const char* name, const char* tail,
                             const char* reason = nullptr);
// Writes the record to user annex n, or deletes that file for a null record;
// 1 on success, 0 otherwise (no "DRAM" value, the file cannot be written).
int Save_User_NAD_File(int fileNumber, const NadRecord* record);
// Writes the record as a new user annex under the first number that no file
// of the folder NADS takes (the folder is made when missing), at most
// NAD_USER_ANNEX_MAX; the number, or 0 when nothing was written.  The file
// appears whole or not at all, and never in place of another: it is
// written under a temporary name and then given its number's name only
// while no file has that name, so two saves never take one number.
int Save_New_User_NAD_File(const NadRecord* record);
// Writes the record to path through a temporary file in the same folder, so
// that a failed write leaves no file behind; 1 on success.
int Write_NAD_File(const char* path, const NadRecord* record);
