// The block file and the section store of the imported sections: their
// names, the block writer, the store's writer and reader, and the handling
// of numbered stores.
#include "zarnextr/qimport_files.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostfileerror.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "host/hostread.h"
#include "host/hostreplace.h"
#include "itools/numscan.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "itools/trackmem.h"
#include "jovlib/basepath.h"
#include "zarnextr/qimport.h"

enum {
  PATH_SIZE = BASE_PATH_MAX + 1,
  ROW_SIZE = 256,  // a content row as the block writer scans it
  FEM_FIELDS = 10,
  FEM_WRITTEN = 8,
};

static const double kDegree = 0.017453292519943295;  // radians per degree
static const char Store_Header[] = "KALMU-TAVO-ConversionFile V.1\n";

static char TAVO_EIN_Name[IMPORTED_SETTING_MAX + 1] = "TAVO.EIN";
static char KTV_Suffix[IMPORTED_SETTING_MAX + 1] = ".KTV";

const char* Set_TAVO_EIN_File_Name(const char* name) {
  if (!name) return nullptr;
  return Copy_String_Bounded(TAVO_EIN_Name, name, sizeof TAVO_EIN_Name);
}

const char* Set_KTV_File_Suffix(const char* suffix) {
  if (!suffix) return nullptr;
  return Copy_String_Bounded(KTV_Suffix, suffix, sizeof KTV_Suffix);
}

FILE* Open_TAVO_EIN_File(void) { return Open_Base_File_To_Read(TAVO_EIN_Name, nullptr); }

/* ---- the block file ---- */

// The FEMVALUES line of the section as the code and eight values that the
// block reader takes: which values hold data is said by the code's bits.
static void Write_FEM_Line(FILE* file, const ImportedSection* s) {
  char row[ROW_SIZE];
  double f[FEM_FIELDS] = {};
  int n = 0, c = 0;
  if (Find_Imported_Section_Keyword(s, "FEMVALUES", nullptr) && Take_Imported_Section_Line(row, sizeof row))
    c = Scan_Numbers(row, {&n, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9]});
  double out[FEM_WRITTEN] = {};
  int code = 0;
  if (c == 11 && n >= 10) {  // F3 and F4 are the program's own
    code = 44;
    const int taken[FEM_WRITTEN] = {0, 1, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < FEM_WRITTEN; ++i) out[i] = f[taken[i]];
  } else if (c >= 3 && n >= 2) {
    code = 12;
    out[0] = f[0];
    out[1] = f[1];
  } else if ((c == 2 && n >= 1) || (c >= 3 && n == 1)) {
    code = 4;
    out[0] = f[0];
  }
  std::fprintf(file, " %d", code);
  for (double v : out) std::fprintf(file, " %f", v);
  std::fprintf(file, " /\n");
}

// Finds the part's keyword and writes its count line; a part the section
// lacks is written " -1" and nothing of it follows.
static bool Begin_Part(FILE* file, const ImportedSection* s, const char* keyword, int* count) {
  *count = 0;
  if (!Find_Imported_Section_Keyword(s, keyword, count)) {
    std::fprintf(file, " -1\n");
    return false;
  }
  std::fprintf(file, " %d /\n", *count);
  return true;
}

// Rows that do not scan are left out: the block then no longer reads, and
// the section code refuses it instead of using numbers that were not there.
static void Write_Node_and_Line_Rows(FILE* file, const ImportedSection* s, int with_tool) {
  char row[ROW_SIZE];
  int n, m;
  if (!Begin_Part(file, s, "NODES", &n)) return;
  for (int i = 0; i < n && Take_Imported_Section_Line(row, sizeof row); ++i) {
    int id;
    double y, z;
    if (Scan_Numbers(row, {&id, &y, &z}) == 3) std::fprintf(file, " %d %f %f /\n", id, y, z);
  }
  if (!Begin_Part(file, s, "LINES", &m)) return;
  for (int i = 0; i < m && Take_Imported_Section_Line(row, sizeof row); ++i) {
    int id, start, end;
    double t;
    if (Scan_Numbers(row, {&id, &start, &end, &t}) == 4) std::fprintf(file, " %d %d %d %f /\n", id, start, end, t);
  }
  if (!with_tool) return;
  if (Find_Imported_Section_Keyword(s, "NEWLINES", nullptr)) {
    std::fprintf(file, " %d /\n", m);
    for (int i = 0; i < m && Take_Imported_Section_Line(row, sizeof row); ++i) {
      int id, start, end, type;
      double p[9];  // p0 to p8 as the transfer file names them
      if (Scan_Numbers(row, {&id, &start, &end, Skipped_Int(), Skipped_Int(), &p[0], &p[1], &p[2], &type, &p[5],
                             &p[6], &p[7], &p[8], Skipped_Int(), &p[3], &p[4]}) == 16)
        std::fprintf(file, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", type, id, start, end, p[0], p[1],
                     p[2], p[5], p[6], p[7], p[8], p[3] * kDegree, p[4] * kDegree);
    }
  } else {
    std::fprintf(file, " -1\n");
  }
  Write_FEM_Line(file, s);
}

static void Write_Polygon_Rows(FILE* file, const ImportedSection* s) {
  char row[ROW_SIZE];
  int last;
  if (!Begin_Part(file, s, "POLYS", &last)) return;
  for (long k = 0; k <= last; ++k) {
    int q;
    if (!Take_Imported_Section_Line(row, sizeof row) || Scan_Numbers(row, {&q}) != 1) return;
    std::fprintf(file, " %d /\n", q);
    for (int i = 0; i < q && Take_Imported_Section_Line(row, sizeof row); ++i) {
      int id;
      double a, b, c;
      if (Scan_Numbers(row, {&id, &a, &b, &c}) == 4)
        std::fprintf(file, " %d %f %f %f /\n", id, a, b, c);
    }
  }
}

// The block file that could not be made (error an errno value, or one of
// host/hostfileerror.h for what stands at its name): which file and why;
// opened when the file was made and its writing failed.
static void Say_Block_File_Not_Made(int error, bool opened) {
  char path[PATH_SIZE], why[200];
  if (!Compose_Base_Path(path, TAVO_EIN_Name, sizeof path)) path[0] = '\0';
  std::snprintf(why, sizeof why, "kann nicht erzeugt werden (%s)!", File_Error_Text(error));
  Init_Message();
  if (!opened) {
    Fill_Message("Dateieröffnungsfehler:"_cp);
    Fill_Message("");
  }
  Fill_Message("Die Querschnittsdatei");
  Fill_Message(path);
  Fill_Message(why);
  Draw_Message();
}

int Write_TAVO_EIN(void) {
  FILE* file = Open_Replacing_Base_File(TAVO_EIN_Name);  // put in place whole, a link replaced
  if (!file) {
    Say_Block_File_Not_Made(errno, false);
    return -1;
  }
  const int with_tool = Is_TAVO_Model_Tool_Available();  // one value for every block
  int k = 1;
  for (const ImportedSection* s = Get_Imported_Section_by_Index(1); s; s = s->next, ++k) {
    std::fprintf(file, "\n#Q%06d\n %d %d /\n '%s' /\n", k, s->type, with_tool, s->name);
    if (s->type == IMPORTED_THIN_WALLED)
      Write_Node_and_Line_Rows(file, s, with_tool);
    else if (s->type == IMPORTED_THICK_WALLED)
      Write_Polygon_Rows(file, s);
  }
  const int error = Finish_Replacing_File(file);
  if (error == 0) return 0;
  Say_Block_File_Not_Made(error, true);
  return EOF;
}

/* ---- the section store ---- */

char* Get_KTV_File_Path(char* buffer, int size, int number) {
  char tail[IMPORTED_SETTING_MAX + 16];
  if (number >= 0)
    std::snprintf(tail, sizeof tail, "%d%s", number, KTV_Suffix);
  else
    std::snprintf(tail, sizeof tail, "%s", KTV_Suffix);
  return Compose_Base_Path(buffer, tail, size);
}

void Format_KTV_Sync_Key(char* buffer, int k) {
  if (buffer) std::snprintf(buffer, KTV_SYNC_KEY_SIZE, "@SYNC%d@", k);
}

// The store not saved at path (empty when its name is too long), error an
// errno value or one of host/hostfileerror.h for what stands at its name;
// opened when the file was made and its writing failed.
static int Report_Store_Failure(const char* path, int error, bool opened) {
  char why[200];
  std::snprintf(why, sizeof why, "gesichert werden (%s)!", File_Error_Text(error));
  Init_Message();
  if (!opened) Fill_Message("Dateieröffnungsfehler:"_cp);
  Fill_Message("Die aus 9V-TAVO importierten");
  Fill_Message("Querschnitte können nicht in"_cp);
  Fill_Message(path);
  Fill_Message(why);
  Draw_Message();
  return 1;
}

static void Write_Store(FILE* file) {
  std::fputs(Store_Header, file);
  int k = 1;
  for (const ImportedSection* s = Get_Imported_Section_by_Index(1); s; s = s->next, ++k) {
    char key[KTV_SYNC_KEY_SIZE];
    Format_KTV_Sync_Key(key, k);
    std::fprintf(file, "\n%s\n%d %d ", key, s->type, s->length);
    Write_Quoted_String(file, s->name);
    if (s->content && s->length > 1) std::fwrite(s->content, 1, s->length - 1, file);
    std::fputc('\n', file);
  }
}

int Save_Imported_Sections_KTV(int number) {
  char path[PATH_SIZE];
  const bool named = Get_KTV_File_Path(path, sizeof path, number) != nullptr;
  if (Count_Imported_Sections() == 0) {
    if (named) std::remove(path);
    return 0;
  }
  if (!named) return Report_Store_Failure("", ENAMETOOLONG, false);
  FILE* file = Open_Replacing_File(path);
  if (!file) return Report_Store_Failure(path, errno, false);
  Write_Store(file);
  const int error = Finish_Replacing_File(file);
  return error == 0 ? 0 : Report_Store_Failure(path, error, true);
}

static void Say_Store_Not_Read(const char* path, int error, int read_failed) {
  Host_Say_File_Not_Read("Die Datei der importierten Querschnitte", path, error, read_failed,
                         "es wird kein Querschnitt übernommen."_cp);
}

void Load_Imported_Sections_KTV(int number) {
  while (ImportedSection* s = Get_Imported_Section_by_Index(1)) Delete_Imported_Section(s);
  char path[PATH_SIZE];
  if (!Get_KTV_File_Path(path, sizeof path, number)) return;
  int error = 0;
  long long size = 0;  // at the open
  FILE* file = Host_Open_Regular_File(path, &error, &size);
  if (!file) {
    if ((error = Host_Read_Refusal(path, error)) != 0) Say_Store_Not_Read(path, error, 0);
    return;
  }
  for (int k = 1; size >= 0; ++k) {
    char key[KTV_SYNC_KEY_SIZE];
    Format_KTV_Sync_Key(key, k);
    int type, length;
    char name[QUOTED_STRING_SIZE];
    if (!Seek_Keyword_Line(file, key, 0) || !Read_Int_Within(file, &type, INT_MIN, INT_MAX) ||
        !Read_Int_Within(file, &length, 1, INT_MAX) || Read_Quoted_String(file, name) != IMPORTED_NAME_LENGTH)
      break;
    const long here = std::ftell(file);
    if (here < 0 || length - 1L > size - here) break;  // checked before anything is held
    char* content = static_cast<char*>(Tracked_Calloc(__FILE__, __LINE__, "null", length, 1));
    ImportedSection* s = content ? New_Imported_Section() : nullptr;
    if (!s) {
      Tracked_Free(__FILE__, __LINE__, "null", content);
      break;
    }
    std::fread(content, 1, length - 1, file);  // zero-filled: a short read stays terminated
    s->type = type;
    s->length = length;
    std::memcpy(s->name, name, IMPORTED_NAME_LENGTH + 1);
    s->content = content;
  }
  // A read that failed is no break of the store: what was read before it
  // is not the store, and a section after it may be bytes read again.
  error = Host_Read_File_Error(file);
  std::fclose(file);
  if (!error) return;
  while (ImportedSection* s = Get_Imported_Section_by_Index(1)) Delete_Imported_Section(s);
  Say_Store_Not_Read(path, error, 1);
}

// Whether name is the base's file name, a store number and the suffix: the
// wildcard between them also matches the store of another component whose
// base begins with this one's ("BAU" and "BAUM").
static bool Is_Numbered_Store_Name(const char* name, const char* base_name) {
  const size_t base_length = std::strlen(base_name), suffix_length = std::strlen(KTV_Suffix);
  const size_t length = std::strlen(name);
  if (length <= base_length + suffix_length || std::strncmp(name, base_name, base_length) != 0 ||
      std::strcmp(name + length - suffix_length, KTV_Suffix) != 0)
    return false;
  for (size_t i = base_length; i < length - suffix_length; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

void Remove_Numbered_KTV_Files(void) {
  char pattern[PATH_SIZE];
  char tail[IMPORTED_SETTING_MAX + 2];
  std::snprintf(tail, sizeof tail, "*%s", KTV_Suffix);
  if (!Get_Base_Name()[0] || !Compose_Base_Path(pattern, tail, sizeof pattern)) return;
  const char* slash = std::strrchr(pattern, '/');
  const int folder_length = slash ? static_cast<int>(slash - pattern) + 1 : 0;
  DOSFindRecord find;
  for (int rc = DOSFindFirstFile(pattern, &find); rc == 0; rc = DOSFindNext(&find)) {
    char path[PATH_SIZE];
    const int n = std::snprintf(path, sizeof path, "%.*s%s", folder_length, pattern, find.name);
    if (n < 0 || n >= PATH_SIZE || !Is_Numbered_Store_Name(find.name, Get_Base_File_Name())) continue;
    std::remove(path);
  }
  DOSFindClose(&find);
}

int Promote_Numbered_KTV_File(int n) {
  char numbered[PATH_SIZE], store[PATH_SIZE];
  if (!Get_KTV_File_Path(numbered, sizeof numbered, n) || !Get_KTV_File_Path(store, sizeof store, -1))
    return -1;
  const int found = access(numbered, F_OK);
  if (found != 0) return found;
  std::remove(store);
  return std::rename(numbered, store);
}

void Remove_Imported_Section_Files(void) {
  char store[PATH_SIZE];
  if (!Get_Base_Name()[0]) return;  // the names would point into the current folder
  if (Get_KTV_File_Path(store, sizeof store, -1)) std::remove(store);
  Remove_Base_File(TAVO_EIN_Name);
}
