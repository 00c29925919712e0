// Imported sections: the run's one list of sections, their reference counts
// and the reading of a section's text by keywords and lines.
#include "zarnextr/qimport.h"

#include <cassert>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstring>

#include "itools/numscan.h"
#include "itools/trackmem.h"
#include "zarnextr/qimport_views.h"

static ImportedSection* Section_Head = nullptr;
static ImportedSection* Section_Tail = nullptr;

// The line cursor of Find_Imported_Section_Keyword and its readers: a
// position in one section's content, or null.
static const char* Line_Cursor = nullptr;
static const ImportedSection* Cursor_Section = nullptr;

/* ---- the list ---- */

ImportedSection* New_Imported_Section(void) {
  ImportedSection* s = static_cast<ImportedSection*>(
      Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(ImportedSection)));
  if (!s) return nullptr;
  s->prev = Section_Tail;
  if (Section_Tail)
    Section_Tail->next = s;
  else
    Section_Head = s;
  Section_Tail = s;
  return s;
}

void Delete_Imported_Section(ImportedSection* section) {
  if (!section) return;
  if (section == Cursor_Section) {  // the cursor would point into freed text
    Line_Cursor = nullptr;
    Cursor_Section = nullptr;
  }
  Forget_Imported_Section_Geometry(section);  // its faces are no other section's
  if (section->prev)
    section->prev->next = section->next;
  else if (Section_Head == section)
    Section_Head = section->next;
  if (section->next)
    section->next->prev = section->prev;
  else if (Section_Tail == section)
    Section_Tail = section->prev;
  Tracked_Free(__FILE__, __LINE__, "null", section->content);
  Tracked_Free(__FILE__, __LINE__, "null", section);
}

ImportedSection* Copy_Imported_Section(const ImportedSection* section) {
  if (!section) return nullptr;
  char* content = nullptr;
  if (section->content && section->length > 0) {
    content = static_cast<char*>(Tracked_Malloc(__FILE__, __LINE__, "null", section->length));
    if (!content) return nullptr;
    std::memcpy(content, section->content, section->length);
    content[section->length - 1] = '\0';
  }
  ImportedSection* copy = New_Imported_Section();
  if (!copy) {
    Tracked_Free(__FILE__, __LINE__, "null", content);
    return nullptr;
  }
  copy->type = section->type;
  copy->length = content ? section->length : 0;
  std::memcpy(copy->name, section->name, sizeof copy->name);
  copy->content = content;
  return copy;
}

void Free_Unused_Imported_Sections(void) {
  for (ImportedSection* s = Section_Head; s;) {
    ImportedSection* next = s->next;
    if (s->refs == 0) Delete_Imported_Section(s);
    s = next;
  }
}

ImportedSection* Add_Imported_Section_Reference(ImportedSection* section, int delta) {
  if (section) section->refs += delta;
  return section;
}

static bool Same_Values(const ImportedSectionValues* a, const ImportedSectionValues* b) {
  if (a->given != b->given) return false;
  if (!a->given) return true;
  const double x[] = {a->A, a->y_s, a->z_s, a->alpha, a->I_1, a->I_2, a->W1_max, a->W1_min, a->W2_max, a->W2_min};
  const double y[] = {b->A, b->y_s, b->z_s, b->alpha, b->I_1, b->I_2, b->W1_max, b->W1_min, b->W2_max, b->W2_min};
  for (size_t k = 0; k < sizeof x / sizeof x[0]; ++k)
    if (x[k] != y[k]) return false;
  return true;
}

int Compare_Imported_Sections(const ImportedSection* a, const ImportedSection* b) {
  if (!a || !b) return a == b ? 0 : 1;
  if (a->type != b->type || a->length != b->length ||
      std::strncmp(a->name, b->name, sizeof a->name) != 0 || !Same_Values(&a->values, &b->values))
    return 1;
  if (a->length <= 0) return 0;
  if (!a->content || !b->content) return a->content == b->content ? 0 : 1;
  return std::memcmp(a->content, b->content, a->length) == 0 ? 0 : 1;
}

ImportedSection* Merge_Imported_Section(ImportedSection* section) {
  if (!section) return nullptr;
  for (ImportedSection* s = Section_Head; s; s = s->next) {
    if (s == section || Compare_Imported_Sections(s, section) != 0) continue;
    s->refs += section->refs;
    Delete_Imported_Section(section);
    return s;
  }
  return section;
}

int Get_Imported_Section_Type(const ImportedSection* section) { return section ? section->type : 0; }

const char* Get_Imported_Section_Name(const ImportedSection* section) {
  return section ? section->name : nullptr;
}

int Get_Imported_Section_Index(const ImportedSection* section) {
  int n = 1;
  for (const ImportedSection* s = Section_Head; s; s = s->next, ++n)
    if (s == section) return n;
  return 0;
}

ImportedSection* Get_Imported_Section_by_Index(int n) {
  if (n < 1) return nullptr;
  ImportedSection* s = Section_Head;
  for (int i = 1; s && i < n; ++i) s = s->next;
  return s;
}

int Count_Imported_Sections(void) {
  int n = 0;
  for (const ImportedSection* s = Section_Head; s; s = s->next) ++n;
  return n;
}

/* ---- reading the text ---- */

// The start of the first line after a line feed that begins with the key
// (compared on its length), from the text onwards; null when none.
static const char* Find_Line_Starting(const char* text, const char* key) {
  const size_t length = std::strlen(key);
  for (const char* p = std::strchr(text, '\n'); p; p = std::strchr(p + 1, '\n'))
    if (std::strncmp(p + 1, key, length) == 0) return p + 1;
  return nullptr;
}

int Find_Imported_Section_Keyword(const ImportedSection* section, const char* keyword, int* count) {
  if (!section || !section->content || !keyword || !*keyword) return 0;
  const char* line = Find_Line_Starting(section->content, keyword);
  if (!line) return 0;
  if (count) {
    char number[32];  // the count stands right after the keyword on its line
    const char* rest = line + std::strlen(keyword);
    const size_t n = std::strcspn(rest, "\n");
    std::snprintf(number, sizeof number, "%.*s", static_cast<int>(n < 31 ? n : 31), rest);
    const char* p = number;
    if (!Scan_Int_Within(&p, count, INT_MIN, INT_MAX)) {
      *count = 0;
      const char* digit = number + std::strspn(number, " \t+-");
      if (std::isdigit(static_cast<unsigned char>(*digit))) return 0;  // beyond int: never wrapped into a count
    }
  }
  const char* end = std::strchr(line, '\n');
  Line_Cursor = end ? end + 1 : nullptr;
  Cursor_Section = section;
  return 1;
}

const char* Next_Imported_Section_Line(void) {
  if (!Line_Cursor || !*Line_Cursor) return nullptr;
  const char* line = Line_Cursor;
  const char* end = std::strchr(line, '\n');
  Line_Cursor = end ? end + 1 : nullptr;
  return line;
}

char* Take_Imported_Section_Line(char* buffer, int size) {
  assert(buffer && size > 0);
  const char* line = Next_Imported_Section_Line();
  if (!line) return nullptr;
  size_t n = std::strcspn(line, "\n");
  if (n > 0 && line[n - 1] == '\r') --n;
  if (n > static_cast<size_t>(size - 1)) n = size - 1;
  std::memcpy(buffer, line, n);
  buffer[n] = '\0';
  return buffer;
}

int Get_Imported_Section_Value(const ImportedSection* section, const char* key, double* value) {
  if (!section || !section->content || !key || strnlen(key, 4) < 4) return 0;
  const char* values = Find_Line_Starting(section->content, "VALUES");
  if (!values) return 0;
  for (const char* line = values; (line = std::strchr(line, '\n')) != nullptr;) {
    ++line;
    if (std::strncmp(line, key, 4) != 0) continue;
    char number[64];  // scanned from its own line only
    const size_t n = std::strcspn(line + 4, "\n");
    std::snprintf(number, sizeof number, "%.*s", static_cast<int>(n < 63 ? n : 63), line + 4);
    const char* p = number;
    double v;
    if (!Scan_Double_Within(&p, &v, -DBL_MAX, DBL_MAX)) continue;  // a NaN or an infinity is no value
    if (value) *value = v;
    return 1;
  }
  return 0;
}
