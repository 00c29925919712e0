// EN 1995-1-1 annex block (keeps the timber values of an annex).
#include "nad/nad_ec5.h"

#include "nad/nad_search.h"

// Written as the first number of every section. The reader accepts any version and reads only the
// fields that version holds.
enum { EC5_VERSION = 17 };

// Searched for in records read with status 0, stopping at the next "#NAD" keyword.
static const char EC5_Old_Heading[] = " EC5 Parameter";
static const char Record_Stop[] = "#NAD";

// The value-initialisation zeroes every field first, so any field not set below, such as the na
// flags and naVariant, starts at 0. Returns b so callers can chain it; a null b gives null.
NadEC5Block* Init_NAD_EC5_Block(NadEC5Block* b) {
  if (!b) return nullptr;
  *b = NadEC5Block{};
  b->version = EC5_VERSION;
  b->gMLvl = 1.20;  // EN 1995-1-1 table 2.3
  b->gMParticleboard = b->gMHardFibreboard = b->gMMediumFibreboard = 1.30;
  b->gMMdfFibreboard = b->gMSoftFibreboard = b->gMConnections = 1.30;
  b->gMNailPlates = 1.25;
  b->gMSteel = b->gMPlasterboard = 1.30;
  b->fireFlag = 1;
  b->gMSolid = b->gMGlulam = 1.30;
  b->gMAccidental = b->gMFire = 1.00;
  // Table 3.1: permanent, long-term, medium-term, short-term, instantaneous.
  static const double kmod[NAD_EC5_DURATION_CLASSES][NAD_EC5_SERVICE_CLASSES] = {
      {0.60, 0.60, 0.50}, {0.70, 0.70, 0.55}, {0.80, 0.80, 0.65}, {0.90, 0.90, 0.70}, {1.10, 1.10, 0.90}};
  for (int d = 0; d < NAD_EC5_DURATION_CLASSES; ++d)
    for (int s = 0; s < NAD_EC5_SERVICE_CLASSES; ++s) b->kmod[d][s] = kmod[d][s];
  b->kdef[0] = 0.60;  // table 3.2
  b->kdef[1] = 0.80;
  b->kdef[2] = 2.00;
  // Three rows of two limits each, copied as deflection[w][k].
  static const double limits[3][2] = {{300, 150}, {200, 100}, {300, 150}};  // table 7.2
  for (int w = 0; w < 3; ++w)
    for (int k = 0; k < 2; ++k) b->deflection[w][k] = limits[w][k];
  b->kcrOption = 1;
  b->netDeflectionOption = 1;
  b->kcrSolid = 0.67;
  b->kcrOther = 1.00;
  b->kshapeFactor = 0.15;
  b->kshapeMax = 2.00;
  b->nciFactor = 1.00;
  b->gMClt = 1.30;
  return b;
}

// The values that a German section lacking them derives from its variant.
static void Set_German_Rules(NadEC5Block* b, int version) {
  // Each na flag is held from a certain section version on. For older sections it is derived from
  // naVariant. Example: at version 12, na21 and na20 stay as read, while na816, na7, kshapeFactor
  // and kshapeMax are derived, giving 0.05 and 1.3 for a German variant.
  const int german = b->naVariant != 0;
  if (version < 11) b->na21 = german;
  if (version < 12) b->na20 = german;
  if (version < 13) b->na816 = german;
  if (version < 14) b->na7 = german;
  if (version < 15) {
    b->kshapeFactor = german ? 0.05 : 0.15;
    b->kshapeMax = german ? 1.3 : 2.0;
  }
}

NadEC5Block* Init_NAD_EC5_Block_DE(NadEC5Block* b) {
  if (!Init_NAD_EC5_Block(b)) return nullptr;
  b->naVariant = 1;
  // Version 0 derives every rule, so with naVariant 1 all four flags become 1 and the kshape
  // values become 0.05 and 1.3.
  Set_German_Rules(b, 0);
  return b;
}

void Set_NAD_EC5_Variant(NadEC5Block* b, int naVariant) {
  if (b) b->naVariant = naVariant;
}

int Write_NAD_EC5_Block(FILE* file, const NadEC5Block* b) {
  if (!file || !b) return 0;
  int failed = 0, last = 0;
  // Keeps the first negative fprintf result and the latest result, so one failed line is still
  // reported after later lines succeed.
  auto keep = [&](int result) {
    if (result < 0 && failed == 0) failed = result;
    last = result;
  };
  keep(std::fprintf(file, " %d\n", EC5_VERSION));
  keep(std::fprintf(file, " %d\n", b->naVariant));
  keep(std::fprintf(file, " %d\n", b->na1));
  // The reader skips all four values of this line.
  keep(std::fprintf(file, " %d %lf %lf %lf\n", b->kcrOption == 0 ? 1 : 0, b->kcrSolid, b->kcrSolid,
                    b->kcrOther));
  keep(std::fprintf(file, " %d\n", b->na11));
  keep(std::fprintf(file, " %lf %lf %lf %lf %lf %lf\n", b->gMSolid, b->gMGlulam, b->gMLvl,
                    b->gMParticleboard, b->gMHardFibreboard, b->gMMediumFibreboard));
  keep(std::fprintf(file, " %lf %lf %lf %lf %lf\n", b->gMMdfFibreboard, b->gMSoftFibreboard,
                    b->gMConnections, b->gMNailPlates, b->gMAccidental));
  keep(std::fprintf(file, " %lf %lf\n", b->gMSteel, b->gMPlasterboard));
  keep(std::fprintf(file, " %d\n", b->na4));
  keep(std::fprintf(file, " %d\n", b->na15));
  keep(std::fprintf(file, " %d\n", b->threadedRods));
  keep(std::fprintf(file, " %d %d\n", b->lateralBuckling, b->simplifiedFasteners));
  keep(std::fprintf(file, " %d %.2f %.2f %.2f\n", b->na1b, b->gMSolid, b->gMGlulam, b->gMAccidental));
  // Written per service class with the five duration values on each line, i.e. transposed against
  // the array; Read_EC5_Body reads in the same order.
  for (int s = 0; s < NAD_EC5_SERVICE_CLASSES; ++s)
    keep(std::fprintf(file, " %.2f %.2f %.2f %.2f %.2f\n", b->kmod[0][s], b->kmod[1][s], b->kmod[2][s],
                      b->kmod[3][s], b->kmod[4][s]));
  keep(std::fprintf(file, " %.2f %.2f %.2f\n", b->kdef[0], b->kdef[1], b->kdef[2]));
  // These values up to fireFlag share one text line, in the order the reader takes them for
  // versions 7 to 10.
  keep(std::fprintf(file, " %.0f %.0f %.0f", b->deflection[0][0], b->deflection[1][0], b->deflection[2][0]));
  keep(std::fprintf(file, " %.0f %.0f %.0f", b->deflection[0][1], b->deflection[1][1], b->deflection[2][1]));
  keep(std::fprintf(file, " %d %.2f %.2f", b->kcrOption, b->kcrSolid, b->kcrOther));
  keep(std::fprintf(file, " %d", b->netDeflectionOption));
  keep(std::fprintf(file, " %d %.2f\n", b->fireFlag, b->gMFire));
  // One flag per line in the order the reader expects for versions 11 to 14.
  for (int na : {b->na21, b->na20, b->na816, b->na7}) keep(std::fprintf(file, " %d  \n", na));
  keep(std::fprintf(file, " %f %f %f\n", b->kshapeFactor, b->kshapeMax, b->nciFactor));
  keep(std::fprintf(file, " %lf \n", b->gMClt));
  // A negative result if any write failed, otherwise the character count of the last write.
  return failed ? failed : last;
}

// Values the writer writes with two decimals, or none: taken as that text
// of them reads back, so that a section read and written again keeps its
// values.
static int Read_Two_Decimals(FILE* file, std::initializer_list<double*> targets) {
  return Read_NAD_Doubles_As(file, "%.2f", targets);
}

// 1 when everything the section's version holds was read.
static int Read_EC5_Body(FILE* file, NadEC5Block* b) {
  int v;
  double skipped[4];
  if (!Read_NAD_Ints(file, {&v, &b->naVariant})) return 0;
  // Keeps the file's version, not EC5_VERSION, so Set_German_Rules and Compare_NAD_EC5_Blocks see
  // what the section really held.
  b->version = v;
  // A version-0 section holds one extra number, which is read and dropped before stopping.
  if (v == 0 && !Read_NAD_Doubles(file, {&skipped[0]})) return 0;
  if (v < 1) return 1;
  if (!Read_NAD_Ints(file, {&b->na1}) ||
      !Read_NAD_Doubles(file, {&skipped[0], &skipped[1], &skipped[2], &skipped[3]}))
    return 0;
  if (v >= 2 && !Read_NAD_Ints(file, {&b->na11})) return 0;
  // Solid timber, glulam and accidental gamma_M of these lines are for older
  // readers: version 7 on repeats them further down.
  if (v >= 3 && !(Read_NAD_Doubles(file, {&skipped[0], &skipped[1], &b->gMLvl, &b->gMParticleboard,
                                          &b->gMHardFibreboard, &b->gMMediumFibreboard}) &&
                  Read_NAD_Doubles(file, {&b->gMMdfFibreboard, &b->gMSoftFibreboard, &b->gMConnections,
                                          &b->gMNailPlates, &skipped[2]}) &&
                  Read_NAD_Doubles(file, {&b->gMSteel, &b->gMPlasterboard}) &&
                  Read_NAD_Ints(file, {&b->na4})))
    return 0;
  if (v >= 4 && !Read_NAD_Ints(file, {&b->na15})) return 0;
  if (v >= 5 && !Read_NAD_Ints(file, {&b->threadedRods})) return 0;
  if (v >= 6 && !Read_NAD_Ints(file, {&b->lateralBuckling, &b->simplifiedFasteners})) return 0;
  // From version 7 on, the values written with two decimals are read through Read_Two_Decimals,
  // matching the writer's "%.2f" and "%.0f" text.
  if (v >= 7) {
    if (!Read_NAD_Ints(file, {&b->na1b}) ||
        !Read_Two_Decimals(file, {&b->gMSolid, &b->gMGlulam, &b->gMAccidental}))
      return 0;
    for (int s = 0; s < NAD_EC5_SERVICE_CLASSES; ++s)
      if (!Read_Two_Decimals(file, {&b->kmod[0][s], &b->kmod[1][s], &b->kmod[2][s], &b->kmod[3][s],
                                    &b->kmod[4][s]}))
        return 0;
    if (!Read_Two_Decimals(file, {&b->kdef[0], &b->kdef[1], &b->kdef[2]}) ||
        !Read_NAD_Doubles_As(file, "%.0f", {&b->deflection[0][0], &b->deflection[1][0], &b->deflection[2][0],
                                            &b->deflection[0][1], &b->deflection[1][1], &b->deflection[2][1]}))
      return 0;
  }
  if (v >= 8 && !(Read_NAD_Ints(file, {&b->kcrOption}) && Read_Two_Decimals(file, {&b->kcrSolid, &b->kcrOther})))
    return 0;
  if (v >= 9 && !Read_NAD_Ints(file, {&b->netDeflectionOption})) return 0;
  if (v >= 10 && !(Read_NAD_Ints(file, {&b->fireFlag}) && Read_Two_Decimals(file, {&b->gMFire})))
    return 0;
  if (v >= 11 && !Read_NAD_Ints(file, {&b->na21})) return 0;
  if (v >= 12 && !Read_NAD_Ints(file, {&b->na20})) return 0;
  if (v >= 13 && !Read_NAD_Ints(file, {&b->na816})) return 0;
  if (v >= 14 && !Read_NAD_Ints(file, {&b->na7})) return 0;
  if (v >= 15 && !Read_NAD_Doubles(file, {&b->kshapeFactor, &b->kshapeMax})) return 0;
  if (v >= 16 && !Read_NAD_Doubles(file, {&b->nciFactor})) return 0;
  if (v >= 17 && !Read_NAD_Doubles(file, {&b->gMClt})) return 0;
  return 1;
}

int Read_NAD_EC5_Block(FILE* file, NadEC5Block* b, int status) {
  if (!b) return 0;
  if (!file) {
    // Version 0 makes Compare_NAD_EC5_Blocks treat this block as too old to tell.
    b->version = 0;
    return 0;
  }
  // Initialising before reading means that fields the section's version lacks keep their defaults.
  Init_NAD_EC5_Block(b);
  if (status == 0 && Find_Block_Keyword(file, EC5_Old_Heading, Record_Stop, nullptr) != 1)
    return 0;  // an old record without timber values keeps the defaults
  // Failure returns -1 and leaves the block partly read, without deriving the German rules.
  if (!Read_EC5_Body(file, b)) {
    if (NadTraceSwitch) std::printf(" EC5:              (failed)\n");
    return -1;
  }
  // Fills in the rules the read version lacked; for version 15 and later it changes nothing.
  Set_German_Rules(b, b->version);
  if (NadTraceSwitch) std::printf(" EC5: version=%2d  (ok)\n", b->version);
  return 0;
}

// Returns 1 when either block is missing or any listed field differs, using exact floating-point
// equality, and 0 otherwise. version itself is not compared.
int Compare_NAD_EC5_Blocks(const NadEC5Block* a, const NadEC5Block* b) {
  if (!a || !b) return 1;
  if (a->version < 10 || b->version < 10) return 0;  // too old to tell
  static const int NadEC5Block::* const switches[] = {
      &NadEC5Block::naVariant, &NadEC5Block::na1,       &NadEC5Block::na11,
      &NadEC5Block::na4,       &NadEC5Block::na15,      &NadEC5Block::threadedRods,
      &NadEC5Block::lateralBuckling, &NadEC5Block::simplifiedFasteners, &NadEC5Block::na1b,
      &NadEC5Block::kcrOption, &NadEC5Block::netDeflectionOption, &NadEC5Block::na20,
      &NadEC5Block::na21,      &NadEC5Block::na816,     &NadEC5Block::na7};
  for (auto s : switches)
    if (a->*s != b->*s) return 1;
  static const double NadEC5Block::* const values[] = {
      &NadEC5Block::gMLvl,           &NadEC5Block::gMParticleboard, &NadEC5Block::gMHardFibreboard,
      &NadEC5Block::gMMediumFibreboard, &NadEC5Block::gMMdfFibreboard, &NadEC5Block::gMSoftFibreboard,
      &NadEC5Block::gMConnections,   &NadEC5Block::gMNailPlates,    &NadEC5Block::gMSteel,
      &NadEC5Block::gMPlasterboard,  &NadEC5Block::gMSolid,         &NadEC5Block::gMGlulam,
      &NadEC5Block::gMAccidental,    &NadEC5Block::kcrSolid,        &NadEC5Block::kcrOther,
      &NadEC5Block::kshapeFactor,    &NadEC5Block::kshapeMax,       &NadEC5Block::nciFactor,
      &NadEC5Block::gMClt};
  for (auto v : values)
    if (a->*v != b->*v) return 1;
  for (int d = 0; d < NAD_EC5_DURATION_CLASSES; ++d)
    for (int s = 0; s < NAD_EC5_SERVICE_CLASSES; ++s)
      if (a->kmod[d][s] != b->kmod[d][s]) return 1;
  for (int s = 0; s < NAD_EC5_SERVICE_CLASSES; ++s)
    if (a->kdef[s] != b->kdef[s]) return 1;
  for (int w = 0; w < 3; ++w)
    if (a->deflection[w][0] != b->deflection[w][0] || a->deflection[w][1] != b->deflection[w][1]) return 1;
  return 0;
}

void Copy_NAD_EC5_Block(NadEC5Block* to, const NadEC5Block* from) {
  if (!to || !from) return;
  // Every field is copied except version, which the destination keeps. Example: copying a
  // version-17 block into a version-9 one gives the newer values, but Compare_NAD_EC5_Blocks still
  // returns 0 for the result because 9 is below 10.
  const int version = to->version;
  *to = *from;
  to->version = version;
}
