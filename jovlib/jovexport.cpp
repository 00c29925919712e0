// Export objects, their parameter payload, block sections, the header and end
// objects, and result records keyed by seven integers.
#include "jovlib/jovexport.h"

#include <climits>
#include <cstring>

#include "host/hostsvc.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "itools/trackmem.h"

// Stands in for a text where none is available: the start value for a member line's text, and what
// Get_Export_Result_String returns for a null record.
static const char empty_text[] = "";
// Closes an object's comment text in the file; Read_JOVExportObject searches forward past this
// line after reading the comment.
static const char end_of_comment[] = "#DXP_OBJECT_EOC";
// Written after the payload of any object whose payload type is not 0; reading seeks past it,
// which also passes over payloads of types this module cannot read.
static const char end_of_data[] = "#DXP_OBJECT_EOD";
// Written on its own line before each key line, so that Read_JOVExportKeyRecord can find the next
// record by searching for it.
static const char key_marker[] = "<DXP";

// The one operations table for payload type 1, shared by every object that carries such a payload;
// objects keep only its address, and Param_Payload recognises the payload type through it.
static const JOVExportPayloadOps param_payload_ops = {
    EXPORT_PAYLOAD_PARAM,      Create_Export_Param_Payload, Free_Export_Param_Payload,
    Read_Export_Param_Payload, Write_Export_Param_Payload,
};

// Reads one " %d" that must fit 32 bits.
static int Scan_Int(FILE* file, int* value) {
  // Reading into a long lets a number outside the int range be refused with 0 instead of being
  // cut; on any failure *value is left unchanged.
  long v;
  if (std::fscanf(file, " %ld", &v) != 1 || v < INT_MIN || v > INT_MAX) return 0;
  *value = int(v);
  return 1;
}

// The parameter payload of an object, or null when it has none of type 1.
static JOVExportParamPayload* Param_Payload(const JOVExportObject* object) {
  // The cast is made only when the operations say type 1, because a payload without operations or
  // of another type has a layout this module does not know.
  if (!object || !object->payload || !object->payload_ops ||
      object->payload_ops->payload_type != EXPORT_PAYLOAD_PARAM)
    return nullptr;
  return static_cast<JOVExportParamPayload*>(object->payload);
}

/* ---- objects ---- */

static JOVExportObject* New_Object(void) {
  // Zeroed storage leaves the payload, its operations and the comment null, which the failure
  // paths rely on when they hand a half-built object to Free_JOVExportObject.
  return static_cast<JOVExportObject*>(
      Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(JOVExportObject)));
}

JOVExportObject* Create_JOVExportObject(int type, int number, int id, const char* name,
                                        int payload_type, void* payload) {
  JOVExportObject* object = New_Object();
  if (!object) return nullptr;
  if (!Set_JOVParamHeader(type, number, id, name, &object->header)) {
    Free_JOVExportObject(object);
    return nullptr;
  }
  // For type 1 the object adopts a payload the caller passes, or else gets a new zeroed one whose
  // flags 0 mean no list; in both cases the object then owns it.
  if (payload_type == EXPORT_PAYLOAD_PARAM) {
    object->payload = payload ? payload : Create_Export_Param_Payload(object);
    if (!object->payload) {
      Free_JOVExportObject(object);
      return nullptr;
    }
    object->payload_ops = &param_payload_ops;
  } else {
    // Stored without operations, such a payload is neither released nor written:
    // Write_JOVExportObject then writes payload type 0.
    object->payload = payload;  // without operations nobody releases it
  }
  return object;
}

void Free_JOVExportObject(JOVExportObject* object) {
  if (!object) return;
  // Only the payload's operations know how to release it, so a payload without operations is left
  // to whoever made it.
  if (object->payload && object->payload_ops && object->payload_ops->release)
    object->payload_ops->release(object->payload, object->payload_ops);
  Free_JOVParamHeader_Parts(&object->header);
  Free_JOVParamList(&object->parameters);
  Free_Text_Blob(object->comment);
  Tracked_Free(__FILE__, __LINE__, "null", object);
}

// Reads in the order Write_JOVExportObject writes: header, payload-type word, parameter list,
// optional comment up to its end line, then the payload up to the end-of-data line. A payload of
// type 1 that fails to read leaves payload null while its operations stay set, and the object is
// still returned.
JOVExportObject* Read_JOVExportObject(FILE* file) {
  if (!file) return nullptr;
  JOVExportObject* object = New_Object();
  if (!object) return nullptr;
  int word;
  if (!Read_JOVParamHeader(file, &object->header) || !Scan_Int(file, &word)) {
    Free_JOVExportObject(object);
    return nullptr;
  }
  // The word packs both facts: for example 268435457 (0x10000001) means a comment follows and
  // payload type 1.
  const bool has_comment = (word & EXPORT_OBJECT_COMMENT_BIT) != 0;
  const int payload_type = word & ~EXPORT_OBJECT_COMMENT_BIT;
  if (!Read_JOVParamList(file, 0, 0, 0, &object->parameters, JOVPARAM_SIZE_FROM_FILE)) {
    Free_JOVExportObject(object);
    return nullptr;
  }
  if (has_comment) {
    object->comment = Read_Text_Blob(file);
    // Searching forward from the current position moves past the end-of-comment line, so that the
    // payload is read from the line after it.
    Seek_Keyword_Line(file, end_of_comment, 0);
  }
  if (payload_type == EXPORT_PAYLOAD_PARAM) {
    object->payload_ops = &param_payload_ops;
    object->payload = param_payload_ops.read(file, object);
  }
  // For type 1 this moves past the end-of-data line that follows the payload; for any other
  // nonzero type it passes over the unread payload as well.
  if (payload_type != EXPORT_PAYLOAD_NONE) Seek_Keyword_Line(file, end_of_data, 0);  // passes over payloads of other types
  return object;
}

int Write_JOVExportObject(FILE* file, const JOVExportObject* object) {
  if (!file || !object) return 0;
  // The leading newline puts each object's header on a fresh line after whatever the previous
  // object left.
  std::fputc('\n', file);
  if (!Write_JOVParamHeader(file, &object->header)) return 0;
  const JOVExportPayloadOps* ops = object->payload_ops;
  const int payload_type = ops ? ops->payload_type : EXPORT_PAYLOAD_NONE;
  // Example: a type-1 payload with a comment writes 268435457; no operations and no comment writes
  // 0.
  std::fprintf(file, "%d\n", payload_type | (object->comment ? EXPORT_OBJECT_COMMENT_BIT : 0));
  if (!Write_JOVParamList(file, &object->parameters)) return 0;
  if (object->comment) {
    // Write_Text_Blob reports success with 0 here, so any other value fails the whole object.
    if (Write_Text_Blob(file, object->comment) != 0) return 0;
    std::fprintf(file, "%s\n", end_of_comment);
  }
  // A payload writer must return exactly 1 for the object to count as written.
  if (ops && ops->write && ops->write(file, object->payload, ops) != 1) return 0;
  if (payload_type != EXPORT_PAYLOAD_NONE) std::fprintf(file, "\n%s\n", end_of_data);
  // Catches errors from the earlier fprintf calls, whose results are not checked one by one.
  return std::ferror(file) ? 0 : 1;
}

int Set_JOVExportObject_Comment(JOVExportObject* object, const char* text) {
  if (!object) return 0;
  // The old comment is released first, so a failed Create_Text_Blob leaves the object with no
  // comment at all and returns 0.
  Free_Text_Blob(object->comment);
  object->comment = nullptr;
  // A null or empty text means no comment; the object is then written without the comment bit.
  if (!text || !*text) return 1;
  object->comment = Create_Text_Blob(text, int(std::strlen(text)));
  return object->comment ? 1 : 0;
}

const char* Get_JOVExportObject_Comment(const JOVExportObject* object) {
  return object ? object->comment : nullptr;
}

// Gives the object's own list, not the payload's, and only when some payload exists and the header
// type matches; otherwise the getters below receive null.
static const JOVParamList* Typed_List(const JOVExportObject* object, int type) {
  if (!object || !object->payload || object->header.type != type) return nullptr;
  return &object->parameters;
}

int Get_JOVExportObject_Int(const JOVExportObject* object, int type, int index) {
  return Get_JOVParam_Int(Typed_List(object, type), index);
}

double Get_JOVExportObject_Double(const JOVExportObject* object, int type, int index) {
  return Get_JOVParam_Double(Typed_List(object, type), index);
}

const char* Get_JOVExportObject_String(const JOVExportObject* object, int type, int index) {
  return Get_JOVParam_String(Typed_List(object, type), index);
}

// Index 2 of the object's own list, for member lines and frames only; 0 for every other type.
int Get_JOVExportObject_Third_Int(const JOVExportObject* object) {
  if (!object || (object->header.type != EXPORT_TYPE_MEMBER_LINE &&
                  object->header.type != EXPORT_TYPE_FRAME))
    return 0;
  return Get_JOVParam_Int(&object->parameters, 2);
}

int Get_Export_Member_Data(const JOVExportObject* object, JOVExportMemberData* data) {
  if (!data) return 0;
  // Zeroing first means that every case without member values yields all zeros; the result is 1
  // even when the payload is not of type 1 or carries no list.
  std::memset(data, 0, sizeof *data);
  if (!object || !object->payload) return 0;
  const JOVExportParamPayload* payload = Param_Payload(object);
  if (object->header.type == EXPORT_TYPE_MEMBER_LINE && payload &&
      (payload->flags & EXPORT_PAYLOAD_PARAM_LIST)) {
    // Starts at the empty text, which is what gets copied unless the call below sets it.
    const char* text = empty_text;
    // Fills data from the payload's list, not the object's own: 5 ints, 8 doubles, 1 text.
    Get_JOVParamList_Values(&payload->parameters, data->ints, nullptr, 5, data->doubles, nullptr,
                            8, &text, nullptr, 1);
    Copy_String_Bounded(data->text, text, sizeof data->text);
  }
  return 1;
}

int Set_Export_Member_Data(JOVExportObject* object, const JOVExportMemberData* data) {
  JOVExportParamPayload* payload = Param_Payload(object);
  if (!payload || object->header.type != EXPORT_TYPE_MEMBER_LINE) return 0;
  // Null data empties the list and clears the flag, so the payload is later written as flags
  // without a list.
  if (!data) {
    Clear_JOVParamList(&payload->parameters);
    payload->flags &= ~EXPORT_PAYLOAD_PARAM_LIST;
    return 1;
  }
  const char* texts[1] = {data->text};
  if (!Set_JOVParamList_Mapped(&payload->parameters, data->ints, nullptr, 5, nullptr,
                               data->doubles, nullptr, 8, nullptr, texts, nullptr, 1, nullptr))
    return 0;
  // The flag is set only after the list has been filled, so a failed fill leaves the earlier flag
  // state.
  payload->flags |= EXPORT_PAYLOAD_PARAM_LIST;
  return 1;
}

/* ---- the parameter payload ---- */

void* Create_Export_Param_Payload(JOVExportObject* object) {
  // Zeroed, so a new payload has flags 0 and an empty list; the object is only checked for null.
  if (!object) return nullptr;
  return Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(JOVExportParamPayload));
}

void* Read_Export_Param_Payload(FILE* file, JOVExportObject* object) {
  if (!file) return nullptr;
  auto* payload = static_cast<JOVExportParamPayload*>(Create_Export_Param_Payload(object));
  if (!payload) return nullptr;
  // The list is read only when flag bit 0 is set; any failure releases the partly read payload and
  // returns null.
  if (!Scan_Int(file, &payload->flags) ||
      ((payload->flags & EXPORT_PAYLOAD_PARAM_LIST) &&
       !Read_JOVParamList(file, 0, 0, 0, &payload->parameters, JOVPARAM_SIZE_FROM_FILE))) {
    Free_Export_Param_Payload(payload, &param_payload_ops);
    return nullptr;
  }
  return payload;
}

// A payload that could not be read is written as flags 0, so that the file
// stays readable.
int Write_Export_Param_Payload(FILE* file, void* payload, const JOVExportPayloadOps*) {
  if (!file) return 0;
  const auto* p = static_cast<const JOVExportParamPayload*>(payload);
  std::fprintf(file, "%d\n", p ? p->flags : 0);
  if (p && (p->flags & EXPORT_PAYLOAD_PARAM_LIST) && !Write_JOVParamList(file, &p->parameters))
    return 0;
  return std::ferror(file) ? 0 : 1;
}

void Free_Export_Param_Payload(void* payload, const JOVExportPayloadOps*) {
  if (!payload) return;
  Free_JOVParamList(&static_cast<JOVExportParamPayload*>(payload)->parameters);
  Tracked_Free(__FILE__, __LINE__, "null", payload);
}

/* ---- blocks and sections ---- */

const char* Get_Export_Section_Name(int section) {
  // An unknown index yields the placeholder name, which is then written or searched for like any
  // other.
  switch (section) {
    case EXPORT_SECTION_HEADER: return "#DXP_HEADER";
    case EXPORT_SECTION_EINWNCHW: return "#DXP_EINWNCHW";
    case EXPORT_SECTION_OBJECTS: return "#DXP_OBJECTS";
    case EXPORT_SECTION_PARAM: return "#DXP_PARAM";
    default: return "#DXP_??????";
  }
}

int Write_Export_Section_Marker(FILE* file, int section) {
  if (!file) return 0;
  // 1 only when the marker was written and the stream shows no error.
  return std::fprintf(file, "\n%s\n", Get_Export_Section_Name(section)) > 0 && !std::ferror(file);
}

// With rewind_first 0 the search continues from the current position.
int Seek_Export_Section(FILE* file, int section, int rewind_first) {
  return Seek_Keyword_Line(file, Get_Export_Section_Name(section), rewind_first);
}

JOVExportObject* Create_JOVExportObject_Header(void) {
  JOVExportObject* header = Create_JOVExportObject(EXPORT_TYPE_HEADER, 1, 0,
                                                   "JOVExportObject_Header", EXPORT_PAYLOAD_NONE,
                                                   nullptr);
  if (!header) return nullptr;
  // The header's list holds 3 ints (1, the current application number, the current object id) and
  // 6 texts taken from the current object.
  const int ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
  const char* texts[6] = {CurOb_Filername(),    CurOb_Basicname(),     CurOb_Suffixname(),
                          CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
  if (!Set_JOVParamList_Mapped(&header->parameters, ints, nullptr, 3, nullptr, nullptr, nullptr,
                               0, nullptr, texts, nullptr, 6, nullptr)) {
    Free_JOVExportObject(header);
    return nullptr;
  }
  return header;
}

int Write_JOVExportObject_Header(FILE* file, const JOVExportObject* header) {
  // A given header is written as it is; otherwise one is built from the current object, written
  // and released at once.
  if (header) return Write_JOVExportObject(file, header);
  JOVExportObject* made = Create_JOVExportObject_Header();
  if (!made) return 0;
  const int written = Write_JOVExportObject(file, made);
  Free_JOVExportObject(made);
  return written;
}

JOVExportObject* Read_JOVExportObject_Header(FILE* file) {
  JOVExportObject* header = Read_JOVExportObject(file);
  // Any other object type, or a failing resize to the 3 ints, 0 doubles and 6 texts that
  // Create_JOVExportObject_Header sets, discards what was read and gives null.
  if (header && (header->header.type != EXPORT_TYPE_HEADER ||
                 !Resize_JOVParamList(&header->parameters, 3, 0, 6))) {
    Free_JOVExportObject(header);
    return nullptr;
  }
  return header;
}

int Write_End_Of_JOVExportBlock(FILE* file, int block_number) {
  // Made once, with the first block number passed, and never released; each call only renumbers
  // it, so blocks 1 then 2 write the same object numbered 1, then 2.
  static JOVExportObject* end_object = nullptr;  // kept for the run
  if (!file) return 0;
  if (!end_object)
    end_object = Create_JOVExportObject(EXPORT_TYPE_END, block_number, -1,
                                        "End_Of_JOVExportBlock", EXPORT_PAYLOAD_NONE, nullptr);
  if (!end_object) return 0;
  end_object->header.number = block_number;
  return Write_JOVExportObject(file, end_object);
}

int Match_JOVExportObject_Key(const JOVExportObject* object, const int* key) {
  // The key holds the id first and the type second, the reverse of Find_JOVExportObject's
  // parameters.
  return object && key && object->header.id == key[0] && object->header.type == key[1];
}

JOVExportObject* Find_JOVExportObject(int type, int id, const JOVExportBlock* block) {
  if (!block) return nullptr;
  const int key[2] = {id, type};
  // Linear scan in array order; the first object with matching id and type wins, and null entries
  // never match.
  for (int i = 0; i < Get_PtrArr_Count(&block->objects); ++i) {
    auto* object = static_cast<JOVExportObject*>(Get_PtrArr_Item(&block->objects, i));
    if (Match_JOVExportObject_Key(object, key)) return object;
  }
  return nullptr;
}

JOVExportObject* Find_JOVExportParam_Obj(const int* key, const JOVExportBlock* block) {
  if (!key || !block) return nullptr;
  JOVExportObject* object = Find_JOVExportObject(key[1], key[0], block);
  // A miss is reported on standard output as well as returned as null.
  if (!object) std::printf("Find_JOVExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
  return object;
}

/* ---- result keys ---- */

int Write_Export_Key_Marker(FILE* file) {
  if (!file) return 0;
  return std::fprintf(file, "\n%s\n", key_marker) > 0 && !std::ferror(file);
}

int Seek_Export_Key_Marker(FILE* file, int rewind_first) {
  return Seek_Keyword_Line(file, key_marker, rewind_first);
}

int Write_Export_Key_Line(FILE* file, const JOVExportResultKey* key) {
  if (!file || !key) return 0;
  // Seven integers joined by '|': for example {5,0,0,1,-1,3,2} becomes "5|0|0|1|-1|3|2".
  for (int i = 0; i < EXPORT_KEY_SIZE; ++i)
    std::fprintf(file, i ? "|%d" : "%d", key->values[i]);
  std::fputc('\n', file);
  return std::ferror(file) ? 0 : 1;
}

int Read_Export_Key_Line(FILE* file, JOVExportResultKey* key) {
  if (!file || !key) return 0;
  // Every value starts at -1, so a line that ends early leaves the rest as -1, the value a filter
  // treats as any.
  for (int& value : key->values) value = -1;
  for (int i = 0; i < EXPORT_KEY_SIZE; ++i) {
    long v;
    char c;
    // Each number must be followed by exactly one character: '|' continues, a line end stops,
    // anything else fails; for example "1|2|3\n" gives 1,2,3 and four -1, and succeeds.
    if (std::fscanf(file, "%ld%c", &v, &c) != 2 || v < INT_MIN || v > INT_MAX) return 0;
    key->values[i] = int(v);
    if (c == '\r') {  // CRLF files
      const int next = std::getc(file);
      if (next == '\n') return 1;
      // A lone '\r' fails; the character after it is put back.
      if (next != EOF) std::ungetc(next, file);
      return 0;
    }
    if (c == '\n') return 1;
    if (c != '|') return 0;
  }
  // After the seventh value a further '|' starts values that are not kept, so the rest of the line
  // is skipped.
  Skip_Rest_Of_Line(file);
  return 1;
}

int Get_Export_Key_Value(const JOVExportResultKey* key, int index) {
  // A null key or an index outside 0 to 6 gives 0, which cannot be told from a stored 0.
  if (!key || index < 0 || index >= EXPORT_KEY_SIZE) return 0;
  return key->values[index];
}

int Match_Export_Key(const JOVExportResultKey* key, const JOVExportResultKey* filter) {
  // A null filter matches every key.
  if (!filter) return 1;
  if (!key) return 0;
  for (int i = 0; i < EXPORT_KEY_SIZE; ++i)
    if (filter->values[i] != -1 && filter->values[i] != key->values[i]) return 0;
  return 1;
}

/* ---- key records ---- */

static void Reset_Key(JOVExportResultKey* key) {
  for (int& value : key->values) value = -1;
}

int Init_JOVExportKeyRecord(JOVExportKeyRecord* record) {
  if (!record) return 0;
  // The key becomes all -1, which as a filter matches anything.
  Reset_Key(&record->key);
  return Init_JOVParamList(&record->parameters);
}

int Resize_JOVExportKeyRecord(JOVExportKeyRecord* record, int int_count, int double_count,
                              int text_count) {
  return record ? Resize_JOVParamList(&record->parameters, int_count, double_count, text_count)
                : 0;
}

void Free_JOVExportKeyRecord_List(JOVExportKeyRecord* record) {
  // Releases only the list; the record's own storage belongs to the caller.
  if (record) Free_JOVParamList(&record->parameters);
}

int Read_JOVExportKeyRecord(FILE* file, const JOVExportResultKey* filter,
                            JOVExportKeyRecord* record) {
  if (!file || !record) return 0;
  for (;;) {
    // Each pass seeks the next marker forward; records whose key does not match are passed over
    // without reading their lists. 0 when no marker remains or a key line is malformed, with
    // record->key holding the last key read.
    if (!Seek_Export_Key_Marker(file, 0) || !Read_Export_Key_Line(file, &record->key)) return 0;
    if (Match_Export_Key(&record->key, filter))
      return Read_JOVParamList(file, 0, 0, 0, &record->parameters, JOVPARAM_SIZE_FROM_FILE);
  }
}

int Write_JOVExportKeyRecord(FILE* file, const JOVExportKeyRecord* record) {
  if (!file || !record) return 0;
  // Stops at the first part that fails, so a failure can leave a record written only in part.
  return Write_Export_Key_Marker(file) && Write_Export_Key_Line(file, &record->key) &&
         Write_JOVParamList(file, &record->parameters);
}

/* ---- result records ---- */

JOVExportResultRecord* Create_JOVExportResultRecord(void) {
  auto* record = static_cast<JOVExportResultRecord*>(
      Tracked_Malloc(__FILE__, __LINE__, "null", sizeof(JOVExportResultRecord)));
  // Init_JOVExportResultRecord zeroes the list, the reserved ints and the table pointer and sets
  // the key to all -1.
  if (record) Init_JOVExportResultRecord(record);
  return record;
}

int Init_JOVExportResultRecord(JOVExportResultRecord* record) {
  if (!record) return 0;
  std::memset(record, 0, sizeof *record);
  Reset_Key(&record->key);
  return 1;
}

int Resize_JOVExportResultRecord(JOVExportResultRecord* record, int int_count, int double_count,
                                 int text_count) {
  return record ? Resize_JOVParamList(&record->parameters, int_count, double_count, text_count)
                : 0;
}

void Free_JOVExportResultRecord_List(JOVExportResultRecord* record) {
  if (record) Free_JOVParamList(&record->parameters);
}

// Frees the record itself as well, so it is meant for records from Create_JOVExportResultRecord;
// records held elsewhere use Free_JOVExportResultRecord_List.
void Free_JOVExportResultRecord(JOVExportResultRecord* record) {
  if (!record) return;
  Free_JOVParamList(&record->parameters);
  Tracked_Free(__FILE__, __LINE__, "null", record);
}

static const char mm[] = "mm", kn[] = "kN", knm[] = "kN/m", none[] = "-";
// Names and units made from print-list font bytes are built as character arrays, since the bytes
// are constants, not string literals.
static const char per_mille[] = {EXPORT_PER_MILLE_SIGN, '\0'};
static const char v_y[] = {'V', EXPORT_INDEX_Y, '\0'}, v_z[] = {'V', EXPORT_INDEX_Z, '\0'};
static const char m_y[] = {'M', EXPORT_INDEX_Y, '\0'}, m_z[] = {'M', EXPORT_INDEX_Z, '\0'};

// Kinds 0 and 2.
static const JOVExportValueEntry left_values[] = {
    {"ul", mm, 0},        {"um", mm, 1},        {"un", mm, 2},    {"vl", per_mille, 3},
    {"vm", per_mille, 4}, {"vn", per_mille, 5}, {"N", kn, 6},     {v_y, kn, 7},
    {v_z, kn, 8},         {"T", knm, 9},        {m_y, knm, 10},   {m_z, knm, 11},
    {"kmod", none, 24},
};
// Kinds 1 and 3.
static const JOVExportValueEntry right_values[] = {
    {"ur", mm, 12},        {"us", mm, 13},        {"ut", mm, 14},    {"vr", per_mille, 15},
    {"vs", per_mille, 16}, {"vt", per_mille, 17}, {"APr", kn, 18},   {"APs", kn, 19},
    {"APt", kn, 20},       {"AMr", knm, 21},      {"AMs", knm, 22},  {"AMt", knm, 23},
    {"kmod", none, 24},
};
// Both counts come from the arrays' sizes, 13 rows each.
static const JOVExportValueTable value_tables[2] = {
    {int(sizeof left_values / sizeof left_values[0]), left_values},
    {int(sizeof right_values / sizeof right_values[0]), right_values},
};

const JOVExportValueTable* Get_Export_Value_Table(int kind) {
  switch (kind) {
    // Kinds 0 and 2 share a table, and so do 1 and 3; any other kind has none.
    case 0: case 2: return &value_tables[0];
    case 1: case 3: return &value_tables[1];
    default: return nullptr;
  }
}

static int Record_Kind(const JOVExportResultRecord* record) {
  // The kind is the last of the seven key values.
  return record->key.values[EXPORT_KEY_SIZE - 1];
}

const JOVExportValueTable* Get_Record_Value_Table(const JOVExportResultRecord* record) {
  return record ? Get_Export_Value_Table(Record_Kind(record)) : nullptr;
}

// Gives the row, which is also the index of the double in the record's list, or -1 when no row has
// the id.
int Find_Export_Value_Index(const JOVExportValueTable* table, int value_id) {
  if (!table) return -1;
  for (int i = 0; i < table->count; ++i)
    if (table->entries[i].value_id == value_id) return i;
  return -1;
}

const JOVExportValueEntry* Find_Export_Value_Entry(const JOVExportValueTable* table,
                                                   int value_id) {
  const int i = Find_Export_Value_Index(table, value_id);
  return i < 0 ? nullptr : &table->entries[i];
}

int Get_Export_Result_Values(const JOVExportResultRecord* record, const int* value_ids,
                             int count, double* values) {
  if (!values) return 0;
  // Zeroing first means ids without a row, and the failing cases, leave 0 in their slots.
  for (int i = 0; i < count; ++i) values[i] = 0;
  if (!record) return 0;
  if (!value_ids) {
    // Without ids the first count doubles are copied by position.
    for (int i = 0; i < count; ++i) values[i] = Get_JOVParam_Double(&record->parameters, i);
    return 1;
  }
  // A table set on the record takes precedence over the one chosen by kind; example: a kind-1
  // record asked for id 15 finds row 3 of the right table and returns the double at index 3.
  const JOVExportValueTable* table = record->table ? record->table : Get_Record_Value_Table(record);
  if (!table) return 0;
  for (int i = 0; i < count; ++i) {
    const int index = Find_Export_Value_Index(table, value_ids[i]);
    if (index >= 0) values[i] = Get_JOVParam_Double(&record->parameters, index);
  }
  return 1;
}

static bool Has_Kmod(const JOVExportResultRecord* record) {
  // Only kinds 2 and 3 have a kmod value and a meaningful first int.
  return record && (Record_Kind(record) == 2 || Record_Kind(record) == 3);
}

double Get_Export_Result_Kmod(const JOVExportResultRecord* record) {
  // Index 12 is kmod's row in both tables; kinds 0 and 1 give 0.
  return Has_Kmod(record) ? Get_JOVParam_Double(&record->parameters, 12) : 0;
}

int Get_Export_Result_First_Int(const JOVExportResultRecord* record) {
  return Has_Kmod(record) ? Get_JOVParam_Int(&record->parameters, 0) : 0;
}

int Get_Export_Result_Int(const JOVExportResultRecord* record, int index) {
  return record ? Get_JOVParam_Int(&record->parameters, index) : 0;
}

double Get_Export_Result_Double(const JOVExportResultRecord* record, int index) {
  return record ? Get_JOVParam_Double(&record->parameters, index) : 0;
}

const char* Get_Export_Result_String(const JOVExportResultRecord* record, int index) {
  // A null record gives the empty text, never null.
  return record ? Get_JOVParam_String(&record->parameters, index) : empty_text;
}
