// Export objects and export blocks: the structural data that components of
// the host desktop hand to each other (member lines, frames, result records),
// in memory and in the export file format.
//
// An export object is a named header, a typed parameter list, an optional
// object comment and an optional payload reached through its payload
// operations.  Blocks are divided into sections by marker lines and closed by
// an end object.  Whoever creates or reads an object owns it and releases it
// with Free_JOVExportObject.
#pragma once

#include <cstdio>

#include "itools/textblob.h"
#include "jovlib/jovparam.h"
#include "jovlib/ptrarr.h"

struct JOVExportObject;
struct JOVExportPayloadOps;

typedef void* (*JOVExportPayloadCreate)(JOVExportObject* object);
typedef void (*JOVExportPayloadRelease)(void* payload, const JOVExportPayloadOps* ops);
typedef void* (*JOVExportPayloadRead)(FILE* file, JOVExportObject* object);
typedef int (*JOVExportPayloadWrite)(FILE* file, void* payload, const JOVExportPayloadOps* ops);

struct JOVExportPayloadOps {
  int payload_type;  // 0: no payload
  JOVExportPayloadCreate create;
  JOVExportPayloadRelease release;
  JOVExportPayloadRead read;
  JOVExportPayloadWrite write;
};

struct JOVExportObject {
  JOVParamHeader header;
  JOVParamList parameters;
  const JOVExportPayloadOps* payload_ops;  // null: no payload handling
  void* payload;                           // owned through payload_ops
  TextBlob comment;                        // the object comment
};

// Payload type 1: flag bit 0 set means that a parameter list follows.
struct JOVExportParamPayload {
  int flags;
  JOVParamList parameters;
};

enum {
  EXPORT_PAYLOAD_NONE = 0,
  EXPORT_PAYLOAD_PARAM = 1,
  EXPORT_PAYLOAD_PARAM_LIST = 1,        // the payload flag: a list follows
  EXPORT_OBJECT_COMMENT_BIT = 0x10000000,  // in the payload-type word
};

// Object types.
enum {
  EXPORT_TYPE_END = 1,
  EXPORT_TYPE_HEADER = 2,
  EXPORT_TYPE_MEMBER_LINE = 3,
  EXPORT_TYPE_FRAME = 4,
};

// Sections of a block, by index.
enum {
  EXPORT_SECTION_HEADER = 1,
  EXPORT_SECTION_EINWNCHW = 2,
  EXPORT_SECTION_OBJECTS = 3,
  EXPORT_SECTION_PARAM = 4,
};

// An export block in memory: the objects are borrowed by the array.
struct JOVExportBlock {
  int number;
  PtrArr objects;
};

// The values of a member line's payload.
struct JOVExportMemberData {
  int ints[5];
  double doubles[8];
  char text[100];  // cut at 99 characters
};

/* ---- result keys and records ---- */

enum { EXPORT_KEY_SIZE = 7 };

// -1 in a filter stands for any value; the last integer is a record's kind.
struct JOVExportResultKey {
  int values[EXPORT_KEY_SIZE];
};

struct JOVExportKeyRecord {
  JOVExportResultKey key;
  JOVParamList parameters;
};

// One named double of a result record; the row's position is the index of
// the double in the record's list.
struct JOVExportValueEntry {
  const char* name;
  const char* unit;
  int value_id;
};

struct JOVExportValueTable {
  int count;
  const JOVExportValueEntry* entries;
};

struct JOVExportResultRecord {
  JOVExportResultKey key;
  JOVParamList parameters;
  int reserved[3];
  const JOVExportValueTable* table;
};

// Bytes of the print-list font in the value tables' names and units.
inline constexpr char EXPORT_PER_MILLE_SIGN = '\x89';
inline constexpr char EXPORT_INDEX_Y = '\xC1';  // "V" and "M" with it: Vy, My
inline constexpr char EXPORT_INDEX_Z = '\xD3';  // Vz, Mz

/* ---- objects ---- */
JOVExportObject* Create_JOVExportObject(int type, int number, int id, const char* name,
                                        int payload_type, void* payload);
void Free_JOVExportObject(JOVExportObject* object);
JOVExportObject* Read_JOVExportObject(FILE* file);
int Write_JOVExportObject(FILE* file, const JOVExportObject* object);
int Set_JOVExportObject_Comment(JOVExportObject* object, const char* text);
const char* Get_JOVExportObject_Comment(const JOVExportObject* object);
int Get_JOVExportObject_Int(const JOVExportObject* object, int type, int index);
double Get_JOVExportObject_Double(const JOVExportObject* object, int type, int index);
const char* Get_JOVExportObject_String(const JOVExportObject* object, int type, int index);
int Get_JOVExportObject_Third_Int(const JOVExportObject* object);
int Get_Export_Member_Data(const JOVExportObject* object, JOVExportMemberData* data);
int Set_Export_Member_Data(JOVExportObject* object, const JOVExportMemberData* data);

/* ---- the parameter payload (payload type 1) ---- */
void* Create_Export_Param_Payload(JOVExportObject* object);
void* Read_Export_Param_Payload(FILE* file, JOVExportObject* object);
int Write_Export_Param_Payload(FILE* file, void* payload, const JOVExportPayloadOps* ops);
void Free_Export_Param_Payload(void* payload, const JOVExportPayloadOps* ops);

/* ---- blocks and sections ---- */
const char* Get_Export_Section_Name(int section);
int Write_Export_Section_Marker(FILE* file, int section);
int Seek_Export_Section(FILE* file, int section, int rewind_first);
JOVExportObject* Create_JOVExportObject_Header(void);
int Write_JOVExportObject_Header(FILE* file, const JOVExportObject* header);
JOVExportObject* Read_JOVExportObject_Header(FILE* file);
int Write_End_Of_JOVExportBlock(FILE* file, int block_number);
// key[0] the id, key[1] the type.
JOVExportObject* Find_JOVExportParam_Obj(const int* key, const JOVExportBlock* block);
JOVExportObject* Find_JOVExportObject(int type, int id, const JOVExportBlock* block);
int Match_JOVExportObject_Key(const JOVExportObject* object, const int* key);

/* ---- result records and keys ---- */
int Write_Export_Key_Marker(FILE* file);
int Seek_Export_Key_Marker(FILE* file, int rewind_first);
int Write_Export_Key_Line(FILE* file, const JOVExportResultKey* key);
int Read_Export_Key_Line(FILE* file, JOVExportResultKey* key);
int Get_Export_Key_Value(const JOVExportResultKey* key, int index);
int Match_Export_Key(const JOVExportResultKey* key, const JOVExportResultKey* filter);
int Init_JOVExportKeyRecord(JOVExportKeyRecord* record);
int Resize_JOVExportKeyRecord(JOVExportKeyRecord* record, int int_count, int double_count,
                              int text_count);
void Free_JOVExportKeyRecord_List(JOVExportKeyRecord* record);
int Read_JOVExportKeyRecord(FILE* file, const JOVExportResultKey* filter,
                            JOVExportKeyRecord* record);
int Write_JOVExportKeyRecord(FILE* file, const JOVExportKeyRecord* record);
JOVExportResultRecord* Create_JOVExportResultRecord(void);
int Init_JOVExportResultRecord(JOVExportResultRecord* record);
int Resize_JOVExportResultRecord(JOVExportResultRecord* record, int int_count, int double_count,
                                 int text_count);
void Free_JOVExportResultRecord_List(JOVExportResultRecord* record);
void Free_JOVExportResultRecord(JOVExportResultRecord* record);
const JOVExportValueTable* Get_Export_Value_Table(int kind);
const JOVExportValueTable* Get_Record_Value_Table(const JOVExportResultRecord* record);
int Find_Export_Value_Index(const JOVExportValueTable* table, int value_id);
const JOVExportValueEntry* Find_Export_Value_Entry(const JOVExportValueTable* table,
                                                   int value_id);
int Get_Export_Result_Values(const JOVExportResultRecord* record, const int* value_ids,
                             int count, double* values);
double Get_Export_Result_Kmod(const JOVExportResultRecord* record);
int Get_Export_Result_First_Int(const JOVExportResultRecord* record);
int Get_Export_Result_Int(const JOVExportResultRecord* record, int index);
double Get_Export_Result_Double(const JOVExportResultRecord* record, int index);
const char* Get_Export_Result_String(const JOVExportResultRecord* record, int index);
