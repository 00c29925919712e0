// EN 1993 annex block (keeps the EC3_1 and EC3_8 parameters of an annex).
#include "nad/nad_ec3.h"

#include <cassert>
#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "host/cp850.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "jovlib/olifont.h"
#include "nad/nad_search.h"

enum { EC3_1_VERSION = 5, EC3_8_VERSION = 4 };

static const char EC3_1_Heading[] = " EC3-1 Parameter";
static const char EC3_8_Heading[] = " EC3-8 Parameter";
static const char EC3_Old_Heading[] = " EC3 Parameter";
static const char Record_Stop[] = "#NAD";  // next record of the old collection
static const char Section_Stop[] = "#";    // next section of an annex file

/* ---- EC3_1: EN 1993-1-1 and EN 1993-1-2 ---- */

NadEC3_1Block* Init_NAD_EC3_1_Block(NadEC3_1Block* b) {
  if (!b) return nullptr;
  *b = NadEC3_1Block{EC3_1_VERSION, 1.0, 1.0, 1.25, 1.0, 1.0, 1.25, 0, 1.0, 0.4, 0.75, 0, 1.0, 1, 1.0,
                     {350, 300, 250, 200, 150}, {300, 250, 200, 150, 100}};
  return b;
}

NadEC3_1Block* Init_NAD_EC3_1_Block_DE(NadEC3_1Block* b) {
  if (!b) return nullptr;
  *b = NadEC3_1Block{EC3_1_VERSION, 1.0, 1.1, 1.25, 1.0, 1.0, 1.15, 1, 1.0, 0.4, 0.75, 0, 1.0, 1, 1.0,
                     {600, 550, 350, 250, 150}, {600, 550, 350, 250, 150}};
  return b;
}

int Write_NAD_EC3_1_Block(FILE* file, const NadEC3_1Block* b) {
  if (!file || !b) return 0;
  std::fprintf(file, " %d %lf %lf %lf %lf %lf %lf %d %lf\n", EC3_1_VERSION, b->gM0, b->gM1, b->gM2,
               b->gM0acc, b->gM1acc, b->gM2acc, b->applyF, b->gMfi);
  std::fprintf(file, " %lf %lf %d %lf %d %lf\n", b->lambdaLT0, b->betaLT, b->fGiven, b->f,
               b->kcFromTable, b->kc);
  for (double v : b->e0Elastic) std::fprintf(file, " %lf", v);
  for (double v : b->e0Plastic) std::fprintf(file, " %lf", v);
  return std::fprintf(file, "\n");
}

// An integer of the block, within the range of int, with its field's name.
static int Read_Int(FILE* file, const char* name, int* value) {
  return Read_NAD_Int_Within(file, name, value, INT_MIN, INT_MAX);
}

// The sub-blocks of an annex file are read by their lines (strict): each
// line ends after the last value its block's version gives it, and a
// version beyond the program's is refused, since its values would be read
// into other fields or passed over.  The old annex collection, whose lines
// are not known, is read as a sequence of values.
static int Read_Version(FILE* file, bool strict, int newest, int* version) {
  return strict ? Read_NAD_Int_Within(file, "version", version, 0, newest) : Read_Int(file, "version", version);
}

static int Ends_Line(FILE* file, bool strict, const char* field) { return !strict || Read_NAD_Line_End(file, field); }

// The bow imperfections L/e0 came last and may be missing (the defaults
// stay); one that stands there must read.  In an annex file they stand
// all ten on their line or not at all: of a line cut short the values
// would fall on the wrong curves.  Where they end, the file is put back
// before the white space looked over, so that the next line, the heading
// of the sub-block "EC3-8 Parameter", begins with its blank and is found.
static int Read_Imperfections(FILE* file, NadEC3_1Block* b, bool strict) {
  static const char* const names[10] = {"e0Elastic[0]", "e0Elastic[1]", "e0Elastic[2]", "e0Elastic[3]",
                                        "e0Elastic[4]", "e0Plastic[0]", "e0Plastic[1]", "e0Plastic[2]",
                                        "e0Plastic[3]", "e0Plastic[4]"};
  for (int i = 0; i < 10; ++i) {
    const long at = std::ftell(file);
    if ((i == 0 || !strict) && !NAD_Number_Follows(file)) {
      std::fseek(file, at, SEEK_SET);
      return 1;
    }
    if (!Read_NAD_Doubles(file, {names[i]}, {i < 5 ? &b->e0Elastic[i] : &b->e0Plastic[i - 5]})) return 0;
  }
  return Ends_Line(file, strict, names[9]);
}

// 1 when every value that the stored version must hold was read.  The
// switches are those of the editor's check and option items, 0 or 1 (the
// shear lag note 2 or 3): anything else is damage.
static int Read_EC3_1_Body(FILE* file, NadEC3_1Block* b, bool strict) {
  if (!Read_Version(file, strict, EC3_1_VERSION, &b->version)) return 0;
  if (!Read_NAD_Partial_Factors(file, {"gM0", "gM1", "gM2"}, {&b->gM0, &b->gM1, &b->gM2})) return 0;
  if (b->version >= 1 &&
      !Read_NAD_Partial_Factors(file, {"gM0acc", "gM1acc", "gM2acc"}, {&b->gM0acc, &b->gM1acc, &b->gM2acc}))
    return 0;
  if (b->version >= 2 && !Read_NAD_Int_Within(file, "applyF", &b->applyF, 0, 1)) return 0;
  if (b->version >= 3 && !Read_NAD_Partial_Factors(file, {"gMfi"}, {&b->gMfi})) return 0;
  const char* last = b->version >= 3 ? "gMfi" : b->version >= 2 ? "applyF" : b->version >= 1 ? "gM2acc" : "gM2";
  if (!Ends_Line(file, strict, last)) return 0;
  // The editor takes any finite number for these: the reader refuses a
  // NaN or an infinity only.
  if (b->version >= 4 && !(Read_NAD_Doubles(file, {"lambdaLT0", "betaLT"}, {&b->lambdaLT0, &b->betaLT}) &&
                           Read_NAD_Int_Within(file, "fGiven", &b->fGiven, 0, 1) &&
                           Read_NAD_Doubles(file, {"f"}, {&b->f}) &&
                           Read_NAD_Int_Within(file, "kcFromTable", &b->kcFromTable, 0, 1) &&
                           Read_NAD_Doubles(file, {"kc"}, {&b->kc}) && Ends_Line(file, strict, "kc")))
    return 0;
  if (b->version >= 5) return Read_Imperfections(file, b, strict);
  return 1;
}

// The sub-block's body with its defaults for what it does not hold, as
// Read_NAD_EC3_1_Block.
static int Read_EC3_1_Block(FILE* file, NadEC3_1Block* b, bool strict) {
  if (!file || !b) return 1;
  Init_NAD_EC3_1_Block(b);
  b->version = 0;
  if (!Read_EC3_1_Body(file, b, strict)) {
    if (NadTraceSwitch) Trace_NAD_EC3_1(" EC3_1:              (failed)\n");
    return 1;
  }
  if (NadTraceSwitch) Trace_NAD_EC3_1(" EC3_1: version=%2d  (ok)\n", b->version);
  return 0;
}

int Read_NAD_EC3_1_Block(FILE* file, NadEC3_1Block* b) { return Read_EC3_1_Block(file, b, false); }

int Compare_NAD_EC3_1_Blocks(const NadEC3_1Block* a, const NadEC3_1Block* b) {
  if (!a || !b) return 1;
  if (a->version < 2 || b->version < 2) return 0;  // too old to tell
  if (a->applyF != b->applyF || a->fGiven != b->fGiven || a->kcFromTable != b->kcFromTable) return 1;
  const double NadEC3_1Block::* const values[] = {
      &NadEC3_1Block::gM0,    &NadEC3_1Block::gM1,       &NadEC3_1Block::gM2,
      &NadEC3_1Block::gM0acc, &NadEC3_1Block::gM1acc,    &NadEC3_1Block::gM2acc,
      &NadEC3_1Block::gMfi,   &NadEC3_1Block::lambdaLT0, &NadEC3_1Block::betaLT,
      &NadEC3_1Block::f,      &NadEC3_1Block::kc};
  for (auto v : values)
    if (NAD_Values_Differ(a->*v, b->*v)) return 1;
  for (int i = 0; i < 5; ++i)
    if (NAD_Values_Differ(a->e0Elastic[i], b->e0Elastic[i]) ||
        NAD_Values_Differ(a->e0Plastic[i], b->e0Plastic[i]))
      return 1;
  return 0;
}

void Copy_NAD_EC3_1_Block(NadEC3_1Block* to, const NadEC3_1Block* from) {
  if (!to || !from) return;
  const int version = to->version;
  *to = *from;
  to->version = version;
}

/* ---- EC3_8: EN 1993-1-8, -1-5, -1-9 and -6 ---- */

NadEC3_8Block* Init_NAD_EC3_8_Block(NadEC3_8Block* b) {
  if (!b) return nullptr;
  *b = NadEC3_8Block{EC3_8_VERSION, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 3, 1.2, {1.0, 1.15, 1.15, 1.35}, 1.0};
  return b;
}

NadEC3_8Block* Init_NAD_EC3_8_Block_DE(NadEC3_8Block* b) { return Init_NAD_EC3_8_Block(b); }

int Write_NAD_EC3_8_Block(FILE* file, const NadEC3_8Block* b) {
  if (!file || !b) return 0;
  std::fprintf(file, " %d %lf %lf %lf %lf %lf %lf\n", EC3_8_VERSION, b->gM3, b->gM4, b->gM5,
               b->gM6ser, b->gM7, b->gM3ser);
  std::fprintf(file, " %d %lf\n", b->shearLagNote, b->eta);
  std::fprintf(file, " %lf %lf %lf %lf\n", b->gMf[0], b->gMf[1], b->gMf[2], b->gMf[3]);
  return std::fprintf(file, " %lf\n", b->gMser);
}

// The joint factors in the order of the file: γM3, γM4, γM5, γM6,ser, γM7,
// γM3,ser.
static int Read_EC3_8_Factors(FILE* file, NadEC3_8Block* b) {
  return Read_NAD_Partial_Factors(file, {"gM3", "gM4", "gM5", "gM6ser", "gM7", "gM3ser"},
                                  {&b->gM3, &b->gM4, &b->gM5, &b->gM6ser, &b->gM7, &b->gM3ser});
}

static int Read_EC3_8_Body(FILE* file, NadEC3_8Block* b, int* version, bool strict) {
  if (!Read_Version(file, strict, EC3_8_VERSION, version)) return 0;
  if (!Read_EC3_8_Factors(file, b) || !Ends_Line(file, strict, "gM3ser")) return 0;
  if (*version >= 2 && !(Read_NAD_Int_Within(file, "shearLagNote", &b->shearLagNote, 2, 3) &&
                         Read_NAD_Doubles(file, {"eta"}, {&b->eta}) && Ends_Line(file, strict, "eta")))
    return 0;
  if (*version >= 3 && !(Read_NAD_Partial_Factors(file, {"gMf[0]", "gMf[1]", "gMf[2]", "gMf[3]"},
                                                  {&b->gMf[0], &b->gMf[1], &b->gMf[2], &b->gMf[3]}) &&
                         Ends_Line(file, strict, "gMf[3]")))
    return 0;
  if (*version >= 4 && !(Read_NAD_Partial_Factors(file, {"gMser"}, {&b->gMser}) && Ends_Line(file, strict, "gMser")))
    return 0;
  return 1;
}

// The sub-block's body with its defaults for what it does not hold, as
// Read_NAD_EC3_8_Block.
static int Read_EC3_8_Block(FILE* file, NadEC3_8Block* b, bool strict) {
  if (!file || !b) return 1;
  Init_NAD_EC3_8_Block(b);
  b->version = 0;
  int version = 0;
  if (!Read_EC3_8_Body(file, b, &version, strict)) {
    if (NadTraceSwitch) Trace_NAD_EC3_8(" EC3_8:              (failed)\n");
    return 1;
  }
  b->version = version;
  if (NadTraceSwitch) Trace_NAD_EC3_8(" EC3_8: version=%2d  (ok)\n", b->version);
  return 0;
}

int Read_NAD_EC3_8_Block(FILE* file, NadEC3_8Block* b) { return Read_EC3_8_Block(file, b, false); }

int Compare_NAD_EC3_8_Blocks(const NadEC3_8Block* a, const NadEC3_8Block* b) {
  if (!a || !b) return 1;
  if (a->version < 1 || b->version < 1) return 0;  // too old to tell
  if (a->shearLagNote != b->shearLagNote) return 1;
  const double NadEC3_8Block::* const values[] = {
      &NadEC3_8Block::gM3, &NadEC3_8Block::gM4,    &NadEC3_8Block::gM5, &NadEC3_8Block::gM6ser,
      &NadEC3_8Block::gM7, &NadEC3_8Block::gM3ser, &NadEC3_8Block::eta, &NadEC3_8Block::gMser};
  for (auto v : values)
    if (NAD_Values_Differ(a->*v, b->*v)) return 1;
  for (int i = 0; i < 4; ++i)
    if (NAD_Values_Differ(a->gMf[i], b->gMf[i])) return 1;
  return 0;
}

void Copy_NAD_EC3_8_Block(NadEC3_8Block* to, const NadEC3_8Block* from) {
  if (!to || !from) return;
  const int version = to->version;
  *to = *from;
  to->version = version;
}

static int Trace_Line(const char* format, va_list args) {
  const int n = std::vprintf(format, args);
  std::fflush(stdout);
  return n;
}

int Trace_NAD_EC3_1(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = Trace_Line(format, args);
  va_end(args);
  return n;
}

int Trace_NAD_EC3_8(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = Trace_Line(format, args);
  va_end(args);
  return n;
}

int NAD_EC3_1_Noop(void) { return 0; }
int NAD_EC3_8_Noop(void) { return 0; }

/* ---- the container ---- */

NadEC3Block* Init_NAD_EC3_Block(NadEC3Block* block) {
  if (!block) return nullptr;
  block->naVariant = 0;
  Init_NAD_EC3_1_Block(&block->ec3_1);
  Init_NAD_EC3_8_Block(&block->ec3_8);
  block->defaulted = 0;
  return block;
}

NadEC3Block* Init_NAD_EC3_Block_DE(NadEC3Block* block) {
  if (!block) return nullptr;
  block->naVariant = 1;
  Init_NAD_EC3_1_Block_DE(&block->ec3_1);
  Init_NAD_EC3_8_Block_DE(&block->ec3_8);
  block->defaulted = 0;
  return block;
}

void Set_NAD_EC3_Variant(NadEC3Block* block, int naVariant) {
  if (block) block->naVariant = naVariant;
}

int Write_NAD_EC3_Block(FILE* file, const NadEC3Block* block) {
  if (!file || !block) return 0;
  std::fprintf(file, "%s\n", EC3_1_Heading);
  Write_NAD_EC3_1_Block(file, &block->ec3_1);
  std::fprintf(file, "%s\n", EC3_8_Heading);
  return Write_NAD_EC3_8_Block(file, &block->ec3_8);
}

// Both sub-blocks under their headings, as annex files and the newer form
// of the old collection hold them, each looked for up to stop.  Files
// older than a sub-block lack its heading: it keeps the recommended values
// and is marked, and the other is read all the same (its values are the
// file's).
static int Read_EC3_Sub_Blocks(FILE* file, NadEC3Block* block, const char* stop) {
  if (Find_Block_Keyword(file, EC3_1_Heading, stop, nullptr) == 1) {
    const int result = Read_NAD_EC3_1_Block(file, &block->ec3_1);
    if (result != 0) return result;
  } else {
    block->defaulted |= NAD_EC3_1_DEFAULTED;
  }
  if (Find_Block_Keyword(file, EC3_8_Heading, stop, nullptr) == 1) return Read_NAD_EC3_8_Block(file, &block->ec3_8);
  block->defaulted |= NAD_EC3_8_DEFAULTED;
  return 0;
}

enum { SECTION_LINE_SIZE = 300 };

static bool Is_Blank(const char* line) {
  for (; *line; ++line)
    if (!std::isspace(static_cast<unsigned char>(*line))) return false;
  return true;
}

// What the next line of an annex file's section #EC3 that is not blank
// holds: the heading of a sub-block that may follow here (NAD_EC3_*_DEFAULTED
// bits in headings), the file after its line; 0 for the section's end (the
// next section's line, the file before it, or the end of the file); -1
// for anything else, a heading out of its place too, which is noted as the
// field expected there (Note_NAD_Value, the file at its first word).
static int Next_EC3_Line(FILE* file, int headings, const char* expected) {
  char line[SECTION_LINE_SIZE];
  for (;;) {
    const long at = std::ftell(file);
    if (!std::fgets(line, sizeof line, file)) return 0;
    if (!std::strchr(line, '\n')) Skip_Rest_Of_Line(file);  // a longer line is still one line
    if (Is_Blank(line)) continue;
    for (const int bit : {NAD_EC3_1_DEFAULTED, NAD_EC3_8_DEFAULTED})
      if ((headings & bit) && NAD_Line_Begins_With(line, bit == NAD_EC3_1_DEFAULTED ? EC3_1_Heading : EC3_8_Heading))
        return bit;
    std::fseek(file, at, SEEK_SET);
    if (NAD_Line_Begins_With(line, Section_Stop)) return 0;
    Note_NAD_Value(file, expected);
    return -1;
  }
}

// The section #EC3 of an annex file, read by its lines: blank lines, the
// sub-block "EC3-1 Parameter" with its values, the sub-block "EC3-8
// Parameter" with its values, in this order, each of them or none, and
// nothing else up to the next section.  A sub-block missing keeps its
// recommended values and is marked.  Anything else that stands there (a
// value too many, a sub-block twice or out of order) is damage: it was
// passed over, and the sub-block it was meant for took its defaults.
static int Read_EC3_Section(FILE* file, NadEC3Block* block) {
  int next = Next_EC3_Line(file, NAD_EC3_1_DEFAULTED | NAD_EC3_8_DEFAULTED, EC3_1_Heading + 1);
  if (next == NAD_EC3_1_DEFAULTED) {
    if (Read_EC3_1_Block(file, &block->ec3_1, true) != 0) return 1;
    next = Next_EC3_Line(file, NAD_EC3_8_DEFAULTED, EC3_8_Heading + 1);
  } else if (next == 0 || next == NAD_EC3_8_DEFAULTED) {
    block->defaulted |= NAD_EC3_1_DEFAULTED;
  }
  if (next == NAD_EC3_8_DEFAULTED) {
    if (Read_EC3_8_Block(file, &block->ec3_8, true) != 0) return 1;
    const int version = block->ec3_8.version;
    // The section's end after the last field the version holds; kept for
    // the message of the damage, which names it.
    static char expected[48];
    std::snprintf(expected, sizeof expected, "Abschnittsende nach %s",
                  version >= 4 ? "gMser" : version >= 3 ? "gMf[3]" : version >= 2 ? "eta" : "gM3ser");
    next = Next_EC3_Line(file, 0, expected);
  } else if (next == 0) {
    block->defaulted |= NAD_EC3_8_DEFAULTED;
  }
  return next == 0 ? 0 : 1;
}

int Read_NAD_EC3_Block(FILE* file, NadEC3Block* block, int status) {
  if (!file || !block) return status;
  Init_NAD_EC3_Block(block);
  block->ec3_1.version = 0;
  block->ec3_8.version = 0;
  if (status == 1) return Read_EC3_Section(file, block);

  if (Find_Block_Keyword(file, EC3_Old_Heading, Record_Stop, nullptr) == 1) {
    if (!Read_Int(file, "naVariant", &block->naVariant)) return 1;
    return Read_EC3_Sub_Blocks(file, block, Record_Stop);
  }
  // The oldest form: the variant, an EC3_1 body and the six joint factors.
  const int found = Find_Block_Keyword(file, EC3_8_Heading, Record_Stop, nullptr);
  if (found != 1) return found;
  if (!Read_Int(file, "naVariant", &block->naVariant)) return 1;
  const int result = Read_NAD_EC3_1_Block(file, &block->ec3_1);
  if (result != 0) return result;
  Read_EC3_8_Factors(file, &block->ec3_8);
  return 0;
}

int Compare_NAD_EC3_Blocks(const NadEC3Block* a, const NadEC3Block* b) {
  if (!a || !b) return 1;
  return a->naVariant != b->naVariant || Compare_NAD_EC3_1_Blocks(&a->ec3_1, &b->ec3_1) ||
         Compare_NAD_EC3_8_Blocks(&a->ec3_8, &b->ec3_8);
}

void Copy_NAD_EC3_Block(NadEC3Block* to, const NadEC3Block* from) {
  if (!to || !from) return;
  Copy_NAD_EC3_1_Block(&to->ec3_1, &from->ec3_1);
  Copy_NAD_EC3_8_Block(&to->ec3_8, &from->ec3_8);
}

/* ---- the sub-blocks a section lacked ---- */

const char* NAD_EC3_Sub_Block_Name(int bit) {
  assert(bit == NAD_EC3_1_DEFAULTED || bit == NAD_EC3_8_DEFAULTED);
  return (bit == NAD_EC3_1_DEFAULTED ? EC3_1_Heading : EC3_8_Heading) + 1;
}

void Describe_NAD_EC3_Factors(const NadEC3Block* block, int bit, char* text, int size, bool printed) {
  if (!text || size < 1) return;
  text[0] = '\0';
  if (!block) return;
  const NadEC3_1Block& a = block->ec3_1;
  const NadEC3_8Block& b = block->ec3_8;
  const struct {
    const char* index;
    double value;
  } ec3_1[] = {{"0", a.gM0}, {"1", a.gM1}, {"2", a.gM2}},
    ec3_8[] = {{"3", b.gM3}, {"3,ser", b.gM3ser}, {"4", b.gM4}, {"5", b.gM5}, {"6,ser", b.gM6ser}, {"7", b.gM7}};
  const bool first = bit == NAD_EC3_1_DEFAULTED;
  const size_t count = first ? std::size(ec3_1) : std::size(ec3_8);
  std::string out;
  for (size_t k = 0; k < count; ++k) {
    const auto& f = first ? ec3_1[k] : ec3_8[k];
    char factor[48];
    std::snprintf(factor, sizeof factor, printed ? OLI_GAMMA "╬\\M%s╬r = %.2f"_cp : "gM%s = %.2f", f.index, f.value);
    out += (k ? ", " : "") + std::string(factor);
  }
  Copy_String_Bounded(text, out.c_str(), size);
}
