// Typed parameter lists: the named headers and the lists of integers,
// doubles and texts in which components of the host desktop exchange data,
// and their text form (also the core of the export block format).
//
// A list owns its three arrays and every text in them; a header owns its name
// and comment.  An all-zero record is a valid empty header or list.  Texts
// handed out by the getters belong to the list (or are the shared empty
// text): callers neither change nor release them.
//
// Readers take their counts from files written by other programs: a count
// outside 0 to JOVPARAM_COUNT_MAX is a read error, names are cut at 199
// characters and list texts at 99.
#pragma once

#include <cstdio>

#include "itools/textblob.h"

struct JOVParamHeader {
  int type;         // written in hexadecimal
  int number;       // running number
  int id;
  char* name;       // may be null
  TextBlob comment; // may be null
};

struct JOVParamList {
  int int_count;
  int double_count;
  int text_count;
  int* ints;        // null when int_count is 0
  double* doubles;  // null when double_count is 0
  char** texts;     // a slot may be null
};

enum {
  JOVPARAM_NAME_MAX = 199,      // characters of a header name read from a file
  JOVPARAM_COUNT_MAX = 100000,  // values of one kind that a file may announce
};

// Bit of the Read_JOVParamList flags: size the list by the file's counts.
enum { JOVPARAM_SIZE_FROM_FILE = 1 };

/* ---- headers ---- */
int Init_JOVParamHeader(JOVParamHeader* header);
int Set_JOVParamHeader(int type, int number, int id, const char* name, JOVParamHeader* header);
void Free_JOVParamHeader_Parts(JOVParamHeader* header);
int Set_JOVParamHeader_Comment(TextBlob comment, JOVParamHeader* header);
int Read_JOVParamHeader(FILE* file, JOVParamHeader* header);
int Write_JOVParamHeader(FILE* file, const JOVParamHeader* header);

/* ---- lists ---- */
int Init_JOVParamList(JOVParamList* list);
int Resize_JOVParamList(JOVParamList* list, int int_count, int double_count, int text_count);
void Free_JOVParamList(JOVParamList* list);
void Clear_JOVParamList(JOVParamList* list);
int Is_JOVParamList_Set(const JOVParamList* list);
int Copy_JOVParamList(JOVParamList* destination, const JOVParamList* source);
// Texts are handed out as pointers into the list; a null slot and a slot
// beyond the list's count without a default give the empty text.
int Get_JOVParamList_Values(const JOVParamList* list, int* ints, const int* int_defaults,
                            int int_count, double* doubles, const double* double_defaults,
                            int double_count, const char** texts,
                            const char* const* text_defaults, int text_count);
// For each kind with a source array: value source[source_map[i]] (or [i]) goes
// to target_map[i] (or i); negative indexes skip the mapping.  The list grows
// to hold every target and never shrinks.
int Set_JOVParamList_Mapped(JOVParamList* list, const int* ints, const int* int_source_map,
                            int int_mappings, const int* int_target_map, const double* doubles,
                            const int* double_source_map, int double_mappings,
                            const int* double_target_map, const char* const* texts,
                            const int* text_source_map, int text_mappings,
                            const int* text_target_map);
int Get_JOVParam_Int(const JOVParamList* list, int index);
double Get_JOVParam_Double(const JOVParamList* list, int index);
const char* Get_JOVParam_String(const JOVParamList* list, int index);
// A negative count means that the file holds no count of that kind.
int Read_JOVParamList(FILE* file, int int_count, int double_count, int text_count,
                      JOVParamList* list, int flags);
int Write_JOVParamList(FILE* file, const JOVParamList* list);
