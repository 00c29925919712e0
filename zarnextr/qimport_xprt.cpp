// The transfer file of imported sections: its writers (from callbacks, from
// the older callbacks, from arrays), its reader and its name.
#include <climits>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostread.h"
#include "host/hostreplace.h"
#include "host/hostsvc.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "itools/trackmem.h"
#include "jovlib/basepath.h"
#include "zarnextr/qimport.h"

enum { PATH_SIZE = BASE_PATH_MAX + 1 };

static char XPRT_File_Name[IMPORTED_SETTING_MAX + 1] = "XPRT.TMP";

const char* Set_XPRT_File_Name(const char* name) {
  if (!name) return nullptr;
  return Copy_String_Bounded(XPRT_File_Name, name, sizeof XPRT_File_Name);
}

char* Get_XPRT_File_Path(char* buffer, int size) {
  return Compose_Base_Path(buffer, XPRT_File_Name, size);
}

/* ---- writing ---- */

// Creates the transfer file for a source with positive counts and both
// callbacks, and writes its head up to the "NODES" line.  It is written
// under a temporary name and put in place only whole (host/hostreplace.h):
// a link at its name is replaced, never written through.
static FILE* Begin_XPRT_Object(const char* name, int number, int node_count, int line_count, bool callbacks) {
  if (node_count < 1 || line_count < 1 || !callbacks) return nullptr;
  char path[PATH_SIZE];
  if (!Get_XPRT_File_Path(path, sizeof path)) return nullptr;
  FILE* file = Open_Replacing_File(path);
  if (!file) return nullptr;
  if (!name || !*name) name = CurOb_Basicname();
  if (!name || !*name) name = "QImport";
  char padded[IMPORTED_NAME_LENGTH + 1];
  std::snprintf(padded, sizeof padded, "%-24.24s", name);
  std::fprintf(file, "\nOBJECT\n1 %d %d\n", number > 0 ? number - 1 : 1000, number > 0 ? number : 1001);
  Write_Quoted_String(file, padded);
  std::fprintf(file, "\n\nNODES %d\n", node_count);
  return file;
}

// Puts the file in place when everything was written and appends the
// section read back from it; a file not complete is dropped, and an old
// transfer file stays.
static ImportedSection* Close_and_Read_Back(FILE* file, bool complete) {
  if (!complete) {
    Abandon_Replacing_File(file);
    return nullptr;
  }
  if (Finish_Replacing_File(file) != 0) return nullptr;
  ImportedSection* section = New_Imported_Section();
  if (!section) return nullptr;
  Read_XPRT_Object(section);
  if (section->type == IMPORTED_EMPTY) {  // no memory: nothing usable was made
    Delete_Imported_Section(section);
    return nullptr;
  }
  return section;
}

ImportedSection* Write_XPRT_Object(const XPRTObjectSource* source) {
  if (!source) return nullptr;
  FILE* file = Begin_XPRT_Object(source->name, source->number, source->node_count, source->line_count,
                                 source->node && source->line);
  if (!file) return nullptr;
  bool ok = true;
  for (int i = 0; ok && i < source->node_count; ++i) {
    XPRTNodeRecord n = {};
    ok = source->node(i, &n, source->user) != 0;
    if (ok) std::fprintf(file, "%d %.6g %.6g\n", n.id, n.y, n.z);
  }
  if (ok) std::fprintf(file, "\nLINES %d\n", source->line_count);
  for (int i = 0; ok && i < source->line_count; ++i) {
    XPRTLineRecord l = {};
    ok = source->line(i, &l, source->user) != 0;
    if (ok) std::fprintf(file, "%d %d %d %.6g\n", l.id, l.start, l.end, (l.p[0] + l.p[1]) / 2);
  }
  if (ok) std::fprintf(file, "\nNEWLINES\n");
  for (int i = 0; ok && i < source->line_count; ++i) {
    XPRTLineRecord l = {};
    ok = source->line(i, &l, source->user) != 0;
    const double* p = l.p;
    if (ok)
      std::fprintf(file, "%d %d %d 0 0 %.6g %.6g %.6g %d %.6g %.6g %.6g %.6g 1 %.6g %.6g 0\n", l.id,
                   l.start, l.end, p[0], p[1], p[2], l.type, p[5], p[6], p[7], p[8], p[3], p[4]);
  }
  if (ok) std::fprintf(file, " -1\n");
  if (ok && source->values) {
    XPRTValuesRecord v = {};
    ok = source->values(&v, source->user) != 0;
    if (ok) {
      std::fprintf(file, "%d", v.count);
      for (int i = 0; i < v.count && i < XPRT_VALUES_MAX; ++i) std::fprintf(file, " %.6g", v.values[i]);
      std::fprintf(file, "\n");
    }
  }
  return Close_and_Read_Back(file, ok);
}

ImportedSection* Write_XPRT_Object_Basic(const XPRTBasicSource* source) {
  if (!source) return nullptr;
  FILE* file = Begin_XPRT_Object(source->name, source->number, source->node_count, source->line_count,
                                 source->node && source->line);
  if (!file) return nullptr;
  bool ok = true;
  for (int i = 0; ok && i < source->node_count; ++i) {
    int id = 0;
    double y = 0, z = 0;
    ok = source->node(i, &id, &y, &z, source->user) != 0;
    if (ok) std::fprintf(file, "%d %.6g %.6g\n", id, y, z);
  }
  if (ok) std::fprintf(file, "\nLINES %d\n", source->line_count);
  for (int i = 0; ok && i < source->line_count; ++i) {
    int id = 0, start = 0, end = 0;
    double t = 0;
    ok = source->line(i, &id, &start, &end, &t, source->user) != 0;
    if (ok) std::fprintf(file, "%d %d %d %.6g\n", id, start, end, t);
  }
  return Close_and_Read_Back(file, ok);
}

int Copy_XPRT_Node(int index, XPRTNodeRecord* node, void* source) {
  const XPRTArraySource* s = static_cast<const XPRTArraySource*>(source);
  if (!s || !node || !s->nodes || index < 0 || index >= s->node_count) return 0;
  *node = s->nodes[index];
  return 1;
}

int Copy_XPRT_Line(int index, XPRTLineRecord* line, void* source) {
  const XPRTArraySource* s = static_cast<const XPRTArraySource*>(source);
  if (!s || !line || !s->lines || index < 0 || index >= s->line_count) return 0;
  *line = s->lines[index];
  return 1;
}

int Copy_XPRT_Values(XPRTValuesRecord* values, void* source) {
  const XPRTArraySource* s = static_cast<const XPRTArraySource*>(source);
  if (!values) return 0;
  *values = XPRTValuesRecord{};
  if (!s || !s->values) return 0;
  values->count = s->values->count < XPRT_VALUES_MAX ? s->values->count : XPRT_VALUES_MAX;
  for (int i = 0; i < values->count; ++i) values->values[i] = s->values->values[i];
  return 1;
}

ImportedSection* Write_XPRT_Object_from_Arrays(const XPRTArraySource* source) {
  if (!source) return nullptr;
  XPRTObjectSource s = {source->name, source->number, source->node_count, source->line_count,
                        Copy_XPRT_Node, Copy_XPRT_Line, nullptr, const_cast<XPRTArraySource*>(source)};
  if (source->values && source->values->count >= 1) s.values = Copy_XPRT_Values;
  return Write_XPRT_Object(&s);
}

/* ---- reading ---- */

// The whole file from its first byte, zero-terminated; its length with the
// terminator in *length.  Null when it cannot be read or held.
static char* Read_Whole_File(FILE* file, int* length) {
  if (std::fseek(file, 0, SEEK_END) != 0) return nullptr;
  const long size = std::ftell(file);
  if (size < 0 || size >= INT_MAX) return nullptr;
  std::rewind(file);
  char* text = static_cast<char*>(Tracked_Malloc(__FILE__, __LINE__, "null", size + 1));
  if (!text) return nullptr;
  const size_t n = std::fread(text, 1, size, file);
  text[n] = '\0';
  *length = static_cast<int>(n) + 1;
  return text;
}

static void Say_Transfer_Not_Read(const char* path, int error, int read_failed) {
  Host_Say_File_Not_Read("Die Übergabedatei des Querschnitts"_cp, path, error, read_failed,
                         "der Querschnitt wird nicht übernommen."_cp);
}

void Read_XPRT_Object(ImportedSection* section) {
  if (!section) return;
  Tracked_Free(__FILE__, __LINE__, "null", section->content);
  section->content = nullptr;
  section->type = IMPORTED_EMPTY;
  section->length = 0;
  section->name[0] = '\0';
  char path[PATH_SIZE];
  if (!Get_XPRT_File_Path(path, sizeof path)) return;
  int error = 0;
  FILE* file = Host_Open_Regular_File(path, &error);
  if (!file) {
    if ((error = Host_Read_Refusal(path, error)) != 0) Say_Transfer_Not_Read(path, error, 0);
    return;
  }
  int type = 0, number = 0, next = 0, length = 0;
  char name[QUOTED_STRING_SIZE];
  char* content = nullptr;
  if (Seek_Keyword_Line(file, "OBJECT", 0) && Read_Int_Within(file, &type, INT_MIN, INT_MAX) &&
      Read_Int_Within(file, &number, INT_MIN, INT_MAX) && Read_Int_Within(file, &next, INT_MIN, INT_MAX) &&
      Read_Quoted_String(file, name) == IMPORTED_NAME_LENGTH)
    content = Read_Whole_File(file, &length);
  error = Host_Read_File_Error(file);
  std::fclose(file);
  if (error) {  // the text would not be the file's
    Tracked_Free(__FILE__, __LINE__, "null", content);
    Say_Transfer_Not_Read(path, error, 1);
    return;
  }
  if (!content) return;
  section->type = type;
  std::memcpy(section->name, name, IMPORTED_NAME_LENGTH + 1);
  section->content = content;
  section->length = length;
}
