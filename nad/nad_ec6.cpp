// EN 1996-1-1 annex block (keeps the masonry partial factors of an annex).
#include "nad/nad_ec6.h"

#include "nad/nad_search.h"

// Keeps the masonry partial factors of an annex block: initialisation to the recommended or the
// German set, write and read as text, comparison and copy. Write puts a version line, the variant
// line and then the four factors, and Read expects them in that order. Read returns 0 on success
// and 1 on failure, while Equal returns 1 for equal blocks.
enum { EC6_VERSION = 1 };

NadEC6Block* Init_NAD_EC6_Block(NadEC6Block* b) {
  if (!b) return nullptr;
  *b = NadEC6Block{0, 1.5, 1.5, 1.5, 1.0};
  return b;
}

NadEC6Block* Init_NAD_EC6_Block_DE(NadEC6Block* b) {
  // The German set differs from the recommended one only in the variant flag and in the second and
  // third factor.
  if (!b) return nullptr;
  *b = NadEC6Block{1, 1.5, 1.3, 1.2, 1.0};
  return b;
}

void Set_NAD_EC6_Variant(NadEC6Block* b, int naVariant) {
  if (b) b->naVariant = naVariant;
}

int Write_NAD_EC6_Block(FILE* file, const NadEC6Block* b) {
  if (!file || !b) return 0;
  // The version line comes first, and Read refuses it unless it is positive.
  std::fprintf(file, " %d\n", EC6_VERSION);
  std::fprintf(file, " %d\n", b->naVariant);
  std::fprintf(file, " %lf %lf %lf", b->gMpersistent, b->gMaccidental, b->gMseismic);
  return std::fprintf(file, " %lf\n", b->gMserviceability);
}

int Read_NAD_EC6_Block(FILE* file, NadEC6Block* b) {
  if (!file || !b) return 1;
  *b = NadEC6Block{0, 0, 0, 0, 0};
  int version, naVariant;
  // The version refused before the next field is read, so that the damage
  // is said at the version's place.
  if (!Read_NAD_Ints(file, {"version"}, {&version}) || version <= 0) return 1;
  if (!Read_NAD_Ints(file, {"naVariant"}, {&naVariant})) return 1;
  b->naVariant = naVariant;
  // Any failed number gives 1; the values read before it stay in the block.
  return Read_NAD_Doubles(file, {"gMpersistent", "gMaccidental", "gMseismic", "gMserviceability"},
                          {&b->gMpersistent, &b->gMaccidental, &b->gMseismic, &b->gMserviceability})
             ? 0
             : 1;
}

int Equal_NAD_EC6_Blocks(const NadEC6Block* a, const NadEC6Block* b) {
  // A null block compares unequal; the variant must match exactly, while the factors are compared
  // through NAD_Values_Differ.
  if (!a || !b || a->naVariant != b->naVariant) return 0;
  return !NAD_Values_Differ(a->gMpersistent, b->gMpersistent) &&
         !NAD_Values_Differ(a->gMaccidental, b->gMaccidental) &&
         !NAD_Values_Differ(a->gMseismic, b->gMseismic) &&
         !NAD_Values_Differ(a->gMserviceability, b->gMserviceability);
}

void Copy_NAD_EC6_Block(NadEC6Block* to, const NadEC6Block* from) {
  if (to && from) *to = *from;
}
