// Section descriptors in files: the descriptor's text block, and the
// imported sections' working files kept up to date as descriptors take,
// drop and edit their sections.
#include <cfloat>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "itools/strops.h"
#include "itools/textfile.h"
#include "zarnextr/qimport.h"
#include "zarnextr/qimport_files.h"
#include "zarnextr/secdesc.h"

enum { DESCRIPTOR_WORDS = 10 };

// The ten words from parametric to code3, in the order of the block.
static int32_t* Descriptor_Words(SectionDescriptor* desc) { return &desc->parametric; }
static const int32_t* Descriptor_Words(const SectionDescriptor* desc) { return &desc->parametric; }
static_assert(offsetof(SectionDescriptor, code3) ==
                  offsetof(SectionDescriptor, parametric) + (DESCRIPTOR_WORDS - 1) * sizeof(int32_t),
              "the words from parametric to code3 lie in a row");

static int Write_Values(FILE* file, const double* values, int n) {
  for (int i = 0; i < n; ++i)
    if (std::fprintf(file, " %lf", values[i]) < 0) return 0;
  return std::fputc('\n', file) != EOF;
}

int Write_Section_Descriptor(FILE* file, const SectionDescriptor* desc) {
  if (!file || !desc) return 0;
  if (std::fprintf(file, "%d %d %d\n", desc->type, desc->material, desc->code2) < 0) return 0;
  const int32_t* words = Descriptor_Words(desc);
  for (int i = 0; i < DESCRIPTOR_WORDS; ++i)
    if (std::fprintf(file, " %d", words[i]) < 0) return 0;
  if (std::fputc('\n', file) == EOF) return 0;
  if (!Write_Values(file, desc->extra, SECTION_EXTRA_SIZE) ||
      !Write_Values(file, desc->start, SECTION_GROUP_SIZE) ||
      !Write_Values(file, desc->end, SECTION_GROUP_SIZE))
    return 0;
  if (Write_Quoted_String(file, desc->name) != 0 || std::fputc('\n', file) == EOF) return 0;
  return std::fprintf(file, "%d\n", Get_Imported_Section_Index(desc->imported)) >= 0;
}

// Values taken as the writer's " %lf" writes them back; a NaN or an
// infinity is none.
static int Read_Values(FILE* file, double* values, int n) {
  for (int i = 0; i < n; ++i)
    if (!Read_Double_Within(file, &values[i], -DBL_MAX, DBL_MAX)) return 0;
  return 1;
}

// Integers within the range of int: one beyond is not wrapped into one.
static int Read_Ints(FILE* file, int32_t* values, int n) {
  for (int i = 0; i < n; ++i)
    if (!Read_Int_Within(file, &values[i], INT32_MIN, INT32_MAX)) return 0;
  return 1;
}

int Read_Section_Descriptor(FILE* file, SectionDescriptor* desc) {
  if (!file || !desc) return 0;
  if (!Read_Ints(file, &desc->type, 1) || !Read_Ints(file, &desc->material, 1) || !Read_Ints(file, &desc->code2, 1))
    return 0;
  if (!Read_Ints(file, Descriptor_Words(desc), DESCRIPTOR_WORDS)) return 0;
  if (!Read_Values(file, desc->extra, SECTION_EXTRA_SIZE) ||
      !Read_Values(file, desc->start, SECTION_GROUP_SIZE) ||
      !Read_Values(file, desc->end, SECTION_GROUP_SIZE))
    return 0;
  char name[QUOTED_STRING_SIZE];
  if (Read_Quoted_String(file, name) < 1) return 0;
  Copy_String_Bounded(desc->name, name, sizeof desc->name);
  int position;
  if (!Read_Int_Within(file, &position, INT_MIN, INT_MAX)) return 0;
  ImportedSection* section = Get_Imported_Section_by_Index(position);
  desc->imported = Add_Imported_Section_Reference(section, 1);
  return section || desc->type != SECTION_TYPE_IMPORTED || position == 0;
}

/* ---- the imported sections' files ---- */

int Update_Imported_Section_Files(void) {
  Free_Unused_Imported_Sections();
  const int saved = Save_Imported_Sections_KTV(-1);
  const int written = Write_TAVO_EIN();
  return saved == 0 && written == 0;
}

// Reloading replaces every listed section: a section still held by a
// descriptor or profile would be freed under its holder.
int Reload_Imported_Sections(void) {
  for (int k = 1; const ImportedSection* s = Get_Imported_Section_by_Index(k); ++k)
    if (s->refs > 0) return 0;
  Load_Imported_Sections_KTV(-1);
  return Write_TAVO_EIN() == 0;
}

int Edit_Descriptor_Imported_Section(SectionDescriptor* desc) {
  if (!desc || desc->type != SECTION_TYPE_IMPORTED) return 0;
  ImportedSection* old = desc->imported;
  ImportedSection* copy = Copy_Imported_Section(old);
  if (copy) {
    ImportedSection* result = Run_TAVO_Program(IMPORTED_THIN_WALLED | IMPORTED_THICK_WALLED, copy);
    // A run that left nothing readable keeps the section the descriptor had.
    if (result && result->type != IMPORTED_EMPTY) {
      result = Merge_Imported_Section(result);
      if (result != old) {
        Add_Imported_Section_Reference(result, 1);
        Add_Imported_Section_Reference(old, -1);
        desc->imported = result;
      }
    }
  }
  Free_Unused_Imported_Sections();
  Write_TAVO_EIN();
  return 1;
}
