// Partial safety factor record (fills the factors from the active annex,
// stores them in the component data file and prints them).
#include "stahl_ec3/ec3param_factors.h"

#include <climits>
#include <cmath>

#include "host/cp850.h"
#include "itools/textfile.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "nad/nad_active.h"
#include "stahl_ec3/ec3param_bounds.h"

// Written at the head of each block; Read_Safety_Factor_Record reads the later fields only from
// versions that have them.
enum { FACTOR_VERSION = 3 };

// Factors closer than this count as equal in Compare_Safety_Factor_Records.
static const double Compare_Tolerance = 0.01;

// The nine factors that come from the annex, in record order.
static double SafetyFactorRecord::* const Annex_Factors[NAD_SAFETY_FACTOR_COUNT] = {
    &SafetyFactorRecord::gM0, &SafetyFactorRecord::gM1,    &SafetyFactorRecord::gM2,
    &SafetyFactorRecord::gM3, &SafetyFactorRecord::gM4,    &SafetyFactorRecord::gM5,
    &SafetyFactorRecord::gM6ser, &SafetyFactorRecord::gM7, &SafetyFactorRecord::gM3ser};

int Init_Safety_Factor_Record(SafetyFactorRecord* r) {
  // Value-initialisation sets every factor and fromCode to 0.
  if (r) *r = SafetyFactorRecord{};
  return 0;
}

void Copy_Safety_Factor_Record(const SafetyFactorRecord* from, SafetyFactorRecord* to) {
  if (!to) return;
  Init_Safety_Factor_Record(to);
  // A null source leaves the destination zeroed.
  if (from) *to = *from;
}

int Compare_Safety_Factor_Records(const SafetyFactorRecord* a, const SafetyFactorRecord* b) {
  // The source field is not compared, only fromCode and the eleven factors.
  if (!a || !b || a->fromCode != b->fromCode) return 0;
  for (double SafetyFactorRecord::*f : Annex_Factors)
    if (!(std::fabs(a->*f - b->*f) <= Compare_Tolerance)) return 0;
  return std::fabs(a->gMser - b->gMser) <= Compare_Tolerance &&
         std::fabs(a->gMfi - b->gMfi) <= Compare_Tolerance;
}

// The values array must hold NAD_SAFETY_FACTOR_COUNT entries; the returned pointer is the block
// used, or null.
const void* Get_NAD_Safety_Factors(int source, double values[NAD_SAFETY_FACTOR_COUNT]) {
  if (source == SAFETY_FACTORS_FROM_EC3) {
    const NadEC3Block* ec3 = Get_NAD_EC3_Block();
    if (ec3 && values) {
      const NadEC3_1Block& b1 = ec3->ec3_1;
      const NadEC3_8Block& b8 = ec3->ec3_8;
      const double annex[NAD_SAFETY_FACTOR_COUNT] = {b1.gM0,    b1.gM1, b1.gM2,
                                                     b8.gM3,    b8.gM4, b8.gM5,
                                                     b8.gM6ser, b8.gM7, b8.gM3ser};
      for (int i = 0; i < NAD_SAFETY_FACTOR_COUNT; ++i) values[i] = annex[i];
    }
    return ec3;
  }
  if (source == SAFETY_FACTORS_FROM_EC9) {
    const NadEC9Block* ec9 = Get_NAD_EC9_Block();
    if (ec9 && values) {
      // EC9 supplies only gM0 and gM1; the other entries keep whatever the caller put in.
      values[0] = ec9->gM0;
      values[1] = ec9->gM1;
    }
    return ec9;
  }
  // An unknown source zeroes all nine values.
  if (values)
    for (int i = 0; i < NAD_SAFETY_FACTOR_COUNT; ++i) values[i] = 0.0;
  return nullptr;
}

void Reload_Safety_Factors_from_NAD(SafetyFactorRecord* r) {
  if (!r || r->fromCode == 0) return;
  double values[NAD_SAFETY_FACTOR_COUNT];
  // The array starts with the record's own factors so that entries an EC9 block does not supply
  // stay as they were.
  for (int i = 0; i < NAD_SAFETY_FACTOR_COUNT; ++i) values[i] = r->*Annex_Factors[i];
  Get_NAD_Safety_Factors(r->source, values);
  for (int i = 0; i < NAD_SAFETY_FACTOR_COUNT; ++i) r->*Annex_Factors[i] = values[i];
  // gMser and gMfi always come from the EC3 block, whatever the source, and become 0 when there is
  // none.
  r->gMser = Get_NAD_gMser();
  r->gMfi = Get_NAD_gMfi();
}

double Get_NAD_gMser(void) {
  const NadEC3Block* ec3 = Get_NAD_EC3_Block();
  return ec3 ? ec3->ec3_8.gMser : 0.0;
}

double Get_NAD_gMfi(void) {
  const NadEC3Block* ec3 = Get_NAD_EC3_Block();
  return ec3 ? ec3->ec3_1.gMfi : 0.0;
}

/* ---- file block ---- */

int Write_Safety_Factor_Record(FILE* file, const SafetyFactorRecord* r) {
  if (!file || !r) return 1;
  // Each failed fprintf sets the failure flag, but writing goes on to the end.
  int failed = std::fprintf(file, " %d\n", FACTOR_VERSION) < 0;
  failed |= std::fprintf(file, " %d\n", r->fromCode) < 0;
  for (double SafetyFactorRecord::*f : Annex_Factors) failed |= std::fprintf(file, " %lf", r->*f) < 0;
  // The nine annex factors share one line with gMser, gMfi and the reserved 0, in the order of
  // Factor_Names.
  failed |= std::fprintf(file, " %lf %lf %lf\n", r->gMser, r->gMfi, 0.0) < 0;  // one value reserved
  return failed ? 1 : 0;
}

// The file's names of the factors, in file order: those of the annex,
// then gMser and gMfi.
static const char* const Factor_Names[NAD_SAFETY_FACTOR_COUNT + 2] = {
    "gM0", "gM1", "gM2", "gM3", "gM4", "gM5", "gM6ser", "gM7", "gM3ser", "gMser", "gMfi"};

// A factor divides resistances: taken only within its bounds.
static int Read_Factor(FILE* file, const char* name, double* factor) {
  // Read_Double_Field is given these two bounds for every factor, so a value outside them makes
  // the read fail.
  return Read_Double_Field(file, name, factor, PARTIAL_FACTOR_LEAST, PARTIAL_FACTOR_LIMIT);
}

int Read_Safety_Factor_Record(FILE* file, SafetyFactorRecord* r) {
  if (!file || !r) return 1;
  int version;
  // Any int is taken here; Check_Data_Version decides whether it is acceptable.
  if (!Read_Int_Field(file, "Version", &version, INT_MIN, INT_MAX)) return 1;
  if (!Check_Data_Version(version, FACTOR_VERSION, 0)) return 1;
  // Only 0 or 1 is taken for fromCode.
  if (!Read_Int_Field(file, "fromCode", &r->fromCode, 0, 1)) return 1;
  for (int i = 0; i < NAD_SAFETY_FACTOR_COUNT; ++i)
    if (!Read_Factor(file, Factor_Names[i], &(r->*Annex_Factors[i]))) return 1;
  // Version 0 blocks have no gMser and keep the record's value; gMfi came with 2 and the reserved
  // value with 3.
  if (version >= 1 && !Read_Factor(file, Factor_Names[NAD_SAFETY_FACTOR_COUNT], &r->gMser)) return 1;
  if (version >= 2 && !Read_Factor(file, Factor_Names[NAD_SAFETY_FACTOR_COUNT + 1], &r->gMfi)) return 1;
  double reserved;
  if (version >= 3 && !Read_Double_Field(file, "reserviert", &reserved, -HUGE_VAL, HUGE_VAL)) return 1;
  // The factors' line ends where the version ends it: a factor of a newer
  // version left on it would be taken for the next block's values.
  return Read_Line_End(file) ? 0 : 1;
}

/* ---- print lines ---- */

// Which flags select a line, its text and its factor, in print order.
struct FactorLine {
  int flags;
  const char* format;
  double SafetyFactorRecord::*factor;
};

// Builds the gamma symbol with the given index through the OLI sequences, then the factor to two
// decimals and a newline.
#define GAMMA_M(index) OLI_GAMMA "╬\\M" index "╬r = %.2lf\n"_cp

// Flag bits and order match Rows in the editor; 0x154 and 0x073 are the same bit sets as the gM0
// and gM2 conditions there.
static const FactorLine Factor_Lines[] = {
    {0x154, "%sBeanspruchbarkeit von Querschnitten " GAMMA_M("0"), &SafetyFactorRecord::gM0},
    {0x008, "%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen " GAMMA_M("1"),
     &SafetyFactorRecord::gM1},
    {0x073, "%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung " GAMMA_M("2"),
     &SafetyFactorRecord::gM2},
    {0x100, "%sGleitfestigkeit (Kategorie C) " GAMMA_M("3"), &SafetyFactorRecord::gM3},
    {0x080, "%sGleitfestigkeit im GZG (Kategorie B) " GAMMA_M("3,ser"), &SafetyFactorRecord::gM3ser},
    {0x020, "%sLochleibungsbeanspruchbarkeit von Injektionsschrauben " GAMMA_M("4"),
     &SafetyFactorRecord::gM4},
    {0x040, "%sBeanspruchbarkeit von Bolzen im GZG " GAMMA_M("6,ser"), &SafetyFactorRecord::gM6ser},
    {0x1000, "%sBeanspruchbarkeit von Hohlprofilverbindungen " GAMMA_M("5"), &SafetyFactorRecord::gM5},
    {0x200, "%sVorspannung hochfester Schrauben " GAMMA_M("7"), &SafetyFactorRecord::gM7},
    {0x400, "%sGebrauchstauglichkeit " GAMMA_M(",ser"), &SafetyFactorRecord::gMser},
    {0x800, "%sBeanspruchbarkeit von Bauteilen im Brandfall " GAMMA_M(",fi"), &SafetyFactorRecord::gMfi},
};

// Without flags: every line but gM5's, in the same order.
static const int Usual_Set = 0xFFF;

// With fromCode 0 a heading notes that the factors are set apart from the Eurocode; each chosen
// line then gets the indent prefix and its factor.
void Print_Safety_Factors(const SafetyFactorRecord* r, OLIFile* pl, int flags) {
  if (!r || !pl) return;
  if (r->fromCode == 0)
    Write_OLI_Text(pl, "%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n"_cp,
                   OLI_Indent_Prefix);
  // Flags 0 take Usual_Set, which leaves out only gM5's 0x1000 bit.
  const int chosen = flags ? flags : Usual_Set;
  for (const FactorLine& line : Factor_Lines)
    if (chosen & line.flags) Write_OLI_Text(pl, line.format, OLI_Indent_Prefix, r->*line.factor);
}
