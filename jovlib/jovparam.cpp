// Typed parameter lists and named headers, in memory and in their text form.
#include "jovlib/jovparam.h"

#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstring>

#include "host/cp850.h"
#include "itools/textfile.h"
#include "itools/trackmem.h"
#include "jovlib/basepath.h"

// Keeps parameter lists of ints, doubles and owned texts, and headers with a type, number, id,
// owned name and optional comment, and reads and writes both as lines of text. Every block goes
// through the tracked allocator. The Set, Resize and Free routines free or reallocate whatever
// pointers a list or header holds, so each must be initialised before its first use. Getters check
// bounds and answer 0 or the shared empty text instead of failing. Reading expects the layout the
// writers produce: a header line with the type in hex and the name between guillemets, and for a
// list a line of three counts followed by the values.
static const char empty_text[] = "";

static char* Copy_Text(const char* text) {
  return Tracked_Strdup(__FILE__, __LINE__, "null", text);
}

static void Free_Block(void* block) { Tracked_Free(__FILE__, __LINE__, "null", block); }

/* ---- numbers from files ---- */

// One number of a file that must fit 32 bits; fscanf into an int would
// leave an out-of-range number undefined.
static int Scan_Int(FILE* file, const char* format, int* value) {
  // Reading into a long first lets the range check reject numbers that do not fit an int; a failed
  // scan answers 0.
  long v;
  if (std::fscanf(file, format, &v) != 1 || v < INT_MIN || v > INT_MAX) return 0;
  *value = int(v);
  return 1;
}

// The type is written as "0x%x", so a negative type comes back as a number
// above INT_MAX: it is taken modulo 2^32.
static int Scan_Type(FILE* file, int* value) {
  long v;
  // %li also accepts the 0x prefix. For example, 0xffffffff reads as 4294967295, passes the bound
  // and becomes -1 as an int.
  if (std::fscanf(file, " %li", &v) != 1 || v < INT_MIN || v > long(UINT32_MAX)) return 0;
  *value = int(uint32_t(v));
  return 1;
}

static int Scan_Count(FILE* file, int* count) {
  // Counts outside 0 to JOVPARAM_COUNT_MAX are rejected, which also bounds the allocation a
  // damaged file can ask for.
  return Scan_Int(file, " %ld", count) && *count >= 0 && *count <= JOVPARAM_COUNT_MAX;
}

/* ---- headers ---- */

int Init_JOVParamHeader(JOVParamHeader* header) {
  if (!header) return 0;
  // Zeroing drops any held name or comment without freeing them.
  std::memset(header, 0, sizeof *header);
  return 1;
}

int Set_JOVParamHeader(int type, int number, int id, const char* name, JOVParamHeader* header) {
  if (!header) return 0;
  header->type = type;
  header->number = number;
  header->id = id;
  // The old name is freed first, so the header must be initialised, and a null name leaves none.
  // If the copy fails, 0 is answered with the name null but the numbers already set.
  Free_Block(header->name);
  header->name = nullptr;
  if (name && !(header->name = Copy_Text(name))) return 0;
  return 1;
}

void Free_JOVParamHeader_Parts(JOVParamHeader* header) {
  if (!header) return;
  // Only the owned name and comment are released; type, number and id stay.
  Free_Block(header->name);
  Free_Text_Blob(header->comment);
  header->name = nullptr;
  header->comment = nullptr;
}

int Set_JOVParamHeader_Comment(TextBlob comment, JOVParamHeader* header) {
  if (!header) return 0;
  // The header takes ownership of the new comment and frees the one it held.
  Free_Text_Blob(header->comment);
  header->comment = comment;
  return 1;
}

int Read_JOVParamHeader(FILE* file, JOVParamHeader* header) {
  if (!file || !header) return 0;
  // Init zeroes the header without freeing, so a header that already holds a name or comment
  // should be freed first.
  Init_JOVParamHeader(header);
  // If either the type or the number fails, 0 is answered while the header is still empty.
  if (!Scan_Type(file, &header->type) || !Scan_Int(file, "%ld", &header->number)) return 0;
  char name[JOVPARAM_NAME_MAX + 1];
  Read_Delimited_String(file, name, sizeof name, CP850_LEFT_GUILLEMET, CP850_RIGHT_GUILLEMET);
  if (std::feof(file)) return 0;  // the name ran into the end of the file: cut off
  if (!(header->name = Copy_Text(name))) return 0;
  int row[2];
  Read_Int_Row(file, row, 2);  // both 0 when the rest of the line holds no numbers
  header->id = row[0];
  // Bit 0 of the second number says a comment follows; the reader then skips to the #EOC line that
  // ends it.
  if (row[1] & 1) {
    header->comment = Read_Text_Blob(file);
    Seek_Keyword_Line(file, "#EOC", 0);
  }
  return 1;
}

int Write_JOVParamHeader(FILE* file, const JOVParamHeader* header) {
  if (!file || !header) return 0;
  // The type goes out as unsigned hex, which Scan_Type reads back, negative types included. The
  // last number is the comment flag that the reader tests.
  std::fprintf(file, "0x%x %d %c%s%c %d %d\n", unsigned(header->type), header->number,
               CP850_LEFT_GUILLEMET, header->name ? header->name : "", CP850_RIGHT_GUILLEMET,
               header->id, header->comment ? 1 : 0);
  if (header->comment) {
    // A nonzero answer from Write_Text_Blob means failure; the #EOC line closes the comment for
    // the reader.
    if (Write_Text_Blob(file, header->comment) != 0) return 0;
    std::fputs("#EOC\n", file);
  }
  return std::ferror(file) ? 0 : 1;
}

/* ---- lists ---- */

int Init_JOVParamList(JOVParamList* list) {
  if (!list) return 0;
  // Zeroing gives null arrays and zero counts, the state the other routines start from.
  std::memset(list, 0, sizeof *list);
  return 1;
}

// Resizes one array to n entries (n > 0), zero-filling new ones.
template <typename T>
static int Resize_Array(T** array, int old_count, int n) {
  // On failure the array and its entries stay as they were. On success, entries from old_count
  // onwards are value-initialised to 0, 0.0 or null.
  T* grown = static_cast<T*>(
      Tracked_Realloc(__FILE__, __LINE__, "null", *array, sizeof(T) * size_t(n)));
  if (!grown) return 0;
  for (int i = old_count; i < n; ++i) grown[i] = T();
  *array = grown;
  return 1;
}

template <typename T>
static int Set_Kind_Count(T** array, int* count, int n) {
  // Negative counts mean 0, and an unchanged count does nothing.
  if (n < 0) n = 0;
  if (n == *count) return 1;
  // 0 frees the array. Otherwise a null array counts as holding no entries, so every new entry is
  // initialised. The count changes only on success.
  if (n == 0) {
    Free_Block(*array);
    *array = nullptr;
  } else if (!Resize_Array(array, *array ? *count : 0, n)) {
    return 0;
  }
  *count = n;
  return 1;
}

static void Free_Texts(JOVParamList* list, int from) {
  // Texts from index from onwards are freed and nulled. The count stays, so the caller must resize
  // afterwards.
  if (!list->texts) return;
  for (int i = from; i < list->text_count; ++i) {
    Free_Block(list->texts[i]);
    list->texts[i] = nullptr;
  }
}

int Resize_JOVParamList(JOVParamList* list, int int_count, int double_count, int text_count) {
  if (!list) return 0;
  // Kinds are resized in the order ints, doubles, texts, and a failure leaves the kinds before it
  // already resized.
  if (!Set_Kind_Count(&list->ints, &list->int_count, int_count)) return 0;
  if (!Set_Kind_Count(&list->doubles, &list->double_count, double_count)) return 0;
  // Texts past the new count are freed before the array shrinks, so none are lost; for example, 5
  // texts cut to 2 free indexes 2 to 4.
  if (text_count < list->text_count) Free_Texts(list, text_count < 0 ? 0 : text_count);
  return Set_Kind_Count(&list->texts, &list->text_count, text_count);
}

void Free_JOVParamList(JOVParamList* list) {
  if (!list) return;
  Free_Texts(list, 0);
  Free_Block(list->ints);
  Free_Block(list->doubles);
  Free_Block(list->texts);
  // The list ends zeroed and can be reused at once.
  Init_JOVParamList(list);
}

void Clear_JOVParamList(JOVParamList* list) {
  if (!list) return;
  // Sizes are kept; the numbers are zeroed and the texts freed to null.
  for (int i = 0; list->ints && i < list->int_count; ++i) list->ints[i] = 0;
  for (int i = 0; list->doubles && i < list->double_count; ++i) list->doubles[i] = 0;
  Free_Texts(list, 0);
}

int Is_JOVParamList_Set(const JOVParamList* list) {
  if (!list) return 0;
  // Any nonzero number, or any text present even if empty, marks the list as set.
  for (int i = 0; list->ints && i < list->int_count; ++i)
    if (list->ints[i] != 0) return 1;
  for (int i = 0; list->doubles && i < list->double_count; ++i)
    if (list->doubles[i] != 0) return 1;
  for (int i = 0; list->texts && i < list->text_count; ++i)
    if (list->texts[i]) return 1;
  return 0;
}

int Copy_JOVParamList(JOVParamList* destination, const JOVParamList* source) {
  if (!destination) return 0;
  // Copying a list onto itself does nothing, and a null source empties the destination.
  if (destination == source) return 1;
  if (!source) {
    Free_JOVParamList(destination);
    return 1;
  }
  // The destination's texts are freed first, so the copies below fill null slots and nothing
  // leaks.
  Free_Texts(destination, 0);
  // A kind whose array is null in the source is copied as empty.
  if (!Resize_JOVParamList(destination, source->ints ? source->int_count : 0,
                           source->doubles ? source->double_count : 0,
                           source->texts ? source->text_count : 0))
    return 0;
  for (int i = 0; i < destination->int_count; ++i) destination->ints[i] = source->ints[i];
  for (int i = 0; i < destination->double_count; ++i)
    destination->doubles[i] = source->doubles[i];
  for (int i = 0; i < destination->text_count; ++i)
    if (source->texts[i] && !(destination->texts[i] = Copy_Text(source->texts[i]))) return 0;
  return 1;
}

int Get_JOVParamList_Values(const JOVParamList* list, int* ints, const int* int_defaults,
                            int int_count, double* doubles, const double* double_defaults,
                            int double_count, const char** texts,
                            const char* const* text_defaults, int text_count) {
  if (!list) return 0;
  // Each index takes the list's value when it exists, otherwise the default, otherwise 0. Texts
  // are never null; they fall back to the empty text.
  for (int i = 0; ints && i < int_count; ++i)
    ints[i] = i < list->int_count ? Get_JOVParam_Int(list, i) : int_defaults ? int_defaults[i] : 0;
  for (int i = 0; doubles && i < double_count; ++i)
    doubles[i] = i < list->double_count ? Get_JOVParam_Double(list, i)
                 : double_defaults      ? double_defaults[i]
                                        : 0;
  for (int i = 0; texts && i < text_count; ++i) {
    const char* text = i < list->text_count ? Get_JOVParam_String(list, i)
                       : text_defaults      ? text_defaults[i]
                                            : empty_text;
    texts[i] = text ? text : empty_text;
  }
  return 1;
}

// The size a mapped copy needs: the largest target plus 1, or the count.
static int Required_Size(int mappings, const int* target_map) {
  // Without a target map, the count itself is needed, with negatives as 0. With a map, the largest
  // target plus 1 is needed; for example, targets {3, 0, 7} need 8.
  if (!target_map) return mappings < 0 ? 0 : mappings;
  int size = 0;
  for (int i = 0; i < mappings; ++i)
    if (target_map[i] + 1 > size) size = target_map[i] + 1;
  return size;
}

// A null map is the identity.
static int Mapped_Index(const int* map, int i) { return map ? map[i] : i; }

int Set_JOVParamList_Mapped(JOVParamList* list, const int* ints, const int* int_source_map,
                            int int_mappings, const int* int_target_map, const double* doubles,
                            const int* double_source_map, int double_mappings,
                            const int* double_target_map, const char* const* texts,
                            const int* text_source_map, int text_mappings,
                            const int* text_target_map) {
  if (!list) return 0;
  // The list only grows: each kind is raised to what its targets need, and a kind whose values
  // array is null is left as it is.
  int ni = list->int_count, nd = list->double_count, nt = list->text_count;
  if (ints && Required_Size(int_mappings, int_target_map) > ni)
    ni = Required_Size(int_mappings, int_target_map);
  if (doubles && Required_Size(double_mappings, double_target_map) > nd)
    nd = Required_Size(double_mappings, double_target_map);
  if (texts && Required_Size(text_mappings, text_target_map) > nt)
    nt = Required_Size(text_mappings, text_target_map);
  if (!Resize_JOVParamList(list, ni, nd, nt)) return 0;

  // A negative index skips an entry. Source indexes are not bounds-checked, so each source array
  // must hold every index its map names. For example, ints {10, 20} with targets {2, 5} grow a
  // 3-int list to 6 and set ints[2] = 10 and ints[5] = 20.
  for (int i = 0; ints && i < int_mappings; ++i) {
    const int to = Mapped_Index(int_target_map, i), from = Mapped_Index(int_source_map, i);
    if (to >= 0 && from >= 0) list->ints[to] = ints[from];
  }
  for (int i = 0; doubles && i < double_mappings; ++i) {
    const int to = Mapped_Index(double_target_map, i), from = Mapped_Index(double_source_map, i);
    if (to >= 0 && from >= 0) list->doubles[to] = doubles[from];
  }
  for (int i = 0; texts && i < text_mappings; ++i) {
    const int to = Mapped_Index(text_target_map, i), from = Mapped_Index(text_source_map, i);
    if (to < 0 || from < 0) continue;
    // The old text is freed before the copy, and a null source text leaves the slot null.
    Free_Block(list->texts[to]);
    list->texts[to] = nullptr;
    if (texts[from] && !(list->texts[to] = Copy_Text(texts[from]))) return 0;
  }
  return 1;
}

int Get_JOVParam_Int(const JOVParamList* list, int index) {
  // A missing list or array, or an index out of range, answers 0.
  if (!list || !list->ints || index < 0 || index >= list->int_count) return 0;
  return list->ints[index];
}

double Get_JOVParam_Double(const JOVParamList* list, int index) {
  if (!list || !list->doubles || index < 0 || index >= list->double_count) return 0;
  return list->doubles[index];
}

const char* Get_JOVParam_String(const JOVParamList* list, int index) {
  // A null slot also gives the empty text, so callers never get null.
  if (!list || !list->texts || index < 0 || index >= list->text_count || !list->texts[index])
    return empty_text;
  return list->texts[index];
}

int Read_JOVParamList(FILE* file, int int_count, int double_count, int text_count,
                      JOVParamList* list, int flags) {
  if (!file || !list) return 0;
  // The list is freed first, so it must be initialised or already valid.
  Free_JOVParamList(list);
  const int wanted[3] = {int_count, double_count, text_count};
  int in_file[3] = {0, 0, 0};
  // A negative wanted count means that count is not in the file, and nothing of that kind is read.
  for (int k = 0; k < 3; ++k)
    if (wanted[k] >= 0 && !Scan_Count(file, &in_file[k])) return 0;
  // With JOVPARAM_SIZE_FROM_FILE the file's counts size the list; otherwise the wanted counts do,
  // with negatives as 0.
  const int* size = (flags & JOVPARAM_SIZE_FROM_FILE) ? in_file : wanted;
  if (!Resize_JOVParamList(list, size[0], size[1], size[2])) return 0;

  // Every value in the file is read to stay in step, but only those within the list's size are
  // kept. For example, 2 wanted ints with 4 in the file reads 4 and keeps the first 2; values the
  // file lacks stay 0.
  for (int i = 0; i < in_file[0]; ++i) {
    int value;
    if (!Scan_Int(file, " %ld", &value)) return 0;
    if (i < list->int_count) list->ints[i] = value;
  }
  for (int i = 0; i < in_file[1]; ++i) {
    double value;  // as the list's " %.6e" writes it back; a NaN or an infinity is damage
    if (!Read_Double_As_Written(file, "%.6e", &value, -DBL_MAX, DBL_MAX)) return 0;
    if (i < list->double_count) list->doubles[i] = value;
  }
  for (int i = 0; i < in_file[2]; ++i) {
    char text[QUOTED_STRING_SIZE];
    Read_Quoted_String(file, text);  // a missing opening guillemet gives the empty text
    if (std::feof(file)) return 0;    // no text left, or one cut off by the end of the file
    if (i < list->text_count && !(list->texts[i] = Copy_Text(text))) return 0;
  }
  return 1;
}

int Write_JOVParamList(FILE* file, const JOVParamList* list) {
  if (!file || !list) return 0;
  const int ni = list->ints ? list->int_count : 0;
  const int nd = list->doubles ? list->double_count : 0;
  const int nt = list->texts ? list->text_count : 0;
  // Null arrays write a count of 0; the layout matches Read_JOVParamList with all three counts
  // present.
  std::fprintf(file, "%d %d %d\n", ni, nd, nt);
  for (int i = 0; i < ni; ++i) std::fprintf(file, " %d", list->ints[i]);
  // Each kind takes one line, which is left out when the kind is empty; each text takes a line of
  // its own.
  if (ni > 0) std::fputc('\n', file);
  for (int i = 0; i < nd; ++i) std::fprintf(file, " %.6e", list->doubles[i]);
  if (nd > 0) std::fputc('\n', file);
  for (int i = 0; i < nt; ++i) {
    Write_Quoted_String(file, list->texts[i]);
    std::fputc('\n', file);
  }
  return std::ferror(file) ? 0 : 1;
}
