// EN 1999-1-1 annex block (keeps the aluminium partial factors of an annex).
#include "nad/nad_ec9.h"

#include "nad/nad_search.h"

enum { EC9_VERSION = 5 };

NadEC9Block* Init_NAD_EC9_Block(NadEC9Block* b) {
  if (!b) return nullptr;
  *b = NadEC9Block{0, EC9_VERSION, 1.1, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};
  return b;
}

NadEC9Block* Init_NAD_EC9_Block_DE(NadEC9Block* b) {
  if (Init_NAD_EC9_Block(b)) b->naVariant = 1;
  return b;
}

void Set_NAD_EC9_Variant(NadEC9Block* b, int naVariant) {
  if (b) b->naVariant = naVariant;
}

// gM1 comes last: it was added after the others.
int Write_NAD_EC9_Block(FILE* file, const NadEC9Block* b) {
  if (!file || !b) return 0;
  std::fprintf(file, " %d\n", EC9_VERSION);
  std::fprintf(file, " %d\n", b->naVariant);
  std::fprintf(file, " %lf %lf", b->gM0, b->gM2);
  std::fprintf(file, " %lf %lf %lf %lf %lf %lf %lf", b->gMp, b->gMw, b->gMsser, b->gMsult, b->gMa,
               b->gMpser, b->C);
  return std::fprintf(file, " %lf\n", b->gM1);
}

// 1 when the body was read to the end of its version.  The partial
// factors are held to 0.01 ... 10 as those of steel: a refused one keeps
// the standard value and damages the section.
static int Read_EC9_Body(FILE* file, NadEC9Block* b) {
  int version, naVariant;
  if (!Read_NAD_Ints(file, {"version"}, {&version})) return 0;
  b->version = version;
  // Nothing usable: the defaults stay, the damage said at the version.
  if (version <= 0) return 0;
  if (!Read_NAD_Ints(file, {"naVariant"}, {&naVariant})) return 0;
  b->naVariant = naVariant;
  if (!Read_NAD_Partial_Factors(file, {"gM0"}, {&b->gM0})) return 0;
  if (version == 4) {
    if (!Read_NAD_Partial_Factors(file, {"gM1"}, {&b->gM1})) return 0;
  } else {
    b->gM1 = b->gM0;  // until a version 5 body gives its own
  }
  if (!Read_NAD_Partial_Factors(file, {"gM2", "gMp"}, {&b->gM2, &b->gMp})) return 0;
  if (version == 1) return 1;
  if (!Read_NAD_Partial_Factors(file, {"gMw", "gMsser", "gMsult", "gMa", "gMpser"},
                                {&b->gMw, &b->gMsser, &b->gMsult, &b->gMa, &b->gMpser}))
    return 0;
  if (version == 2) return 1;
  if (!Read_NAD_Doubles(file, {"C"}, {&b->C})) return 0;  // a coefficient, no partial factor
  if (version <= 4) return 1;
  NadEC9Block standard;  // a refused gM1 is the standard one, not gM0's stand-in
  Init_NAD_EC9_Block(&standard);
  double gM1 = standard.gM1;
  const int read = Read_NAD_Partial_Factors(file, {"gM1"}, {&gM1});
  b->gM1 = gM1;
  return read;
}

int Read_NAD_EC9_Block(FILE* file, NadEC9Block* b) {
  if (!file || !b) return 1;
  Init_NAD_EC9_Block(b);
  return Read_EC9_Body(file, b) ? 0 : 1;
}

int Equal_NAD_EC9_Blocks(const NadEC9Block* a, const NadEC9Block* b) {
  if (!a || !b || a->naVariant != b->naVariant) return 0;
  const double NadEC9Block::* const values[] = {
      &NadEC9Block::gM0,    &NadEC9Block::gM1,    &NadEC9Block::gM2, &NadEC9Block::gMp,
      &NadEC9Block::gMw,    &NadEC9Block::gMsser, &NadEC9Block::gMsult, &NadEC9Block::gMa,
      &NadEC9Block::gMpser, &NadEC9Block::C};
  for (auto v : values)
    if (NAD_Values_Differ(a->*v, b->*v)) return 0;
  return 1;
}

void Copy_NAD_EC9_Block(NadEC9Block* to, const NadEC9Block* from) {
  if (!to || !from) return;
  const int version = to->version;
  *to = *from;
  to->version = version;
}
