// Print control record: its defaults, copy, file block and the remark
// block that heads the proof.
#include "stahl_ec3/oliprops.h"

#include <climits>
#include <cstring>
#include <initializer_list>

#include "host/hostsvc.h"
#include "itools/textfile.h"
#include "itools/trackmem.h"
#include "itools/versfile.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_bounds.h"
#include "widgets/usercomment.h"

enum {
  HOLLOW_SECTION_APPLICATION = 170,
  PRINT_CONTROL_VERSION = 7,  // version of the block written
};

static void Free_Remark(PrintControlRecord* r) {
  Tracked_Free(__FILE__, __LINE__, "null", r->remark);
  r->remark = nullptr;
}

// A zero-filled text of length + 1 bytes; out of memory ends the process.
static char* New_Remark(size_t length) {
  char* text = static_cast<char*>(Tracked_Calloc(__FILE__, __LINE__, "null", length + 1, 1));
  if (!text) Abort_Out_Of_Memory();
  return text;
}

void Init_Print_Control(PrintControlRecord* r) {
  if (!r) return;
  Free_Remark(r);
  *r = PrintControlRecord{};
  r->graphic = 1;
  r->partialFactors = 1;
  r->inputParameters = 1;
  r->rules = 1;
  r->designValues = 1;
  r->intermediateResults = 1;
  r->sketches = 1;
  r->resultMode = PRINT_RESULTS_STANDARD;
  r->detailedCase = 1;
  if (CurOb_Application_Number() == HOLLOW_SECTION_APPLICATION) {
    r->resultMode = PRINT_RESULTS_TABULAR;
    r->detailedCase = 1;
    r->photorealistic = 1;
  }
}

void Set_Print_Remark(PrintControlRecord* r, const char* text) {
  if (!r) return;
  const size_t length = text ? std::strlen(text) : 0;
  char* copy = length > 0 ? New_Remark(length) : nullptr;  // before the old one goes: text may be it
  if (copy) std::memcpy(copy, text, length);
  Free_Remark(r);
  r->remark = copy;
}

void Copy_Print_Control(const PrintControlRecord* source, PrintControlRecord* target) {
  if (!source || !target || source == target) return;  // the defaults would free the source's remark
  Init_Print_Control(target);
  *target = *source;
  target->remark = nullptr;
  Set_Print_Remark(target, source->remark);
}

/* ---- file block ---- */

int Write_Print_Control(FILE* f, const PrintControlRecord* r) {
  if (!f || !r) return 1;
  const size_t length = r->remark ? std::strlen(r->remark) : 0;
  if (length > VERSIONED_LONG_TEXT_MAX) return 1;  // no reader could take it back
  if (std::fprintf(f, " %d\n", static_cast<int>(PRINT_CONTROL_VERSION)) < 0) return 1;
  if (std::fprintf(f, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", r->graphic, r->additionalInfo,
                   r->partialFactors, r->inputParameters, r->resultMode, r->scale, r->annexParameters,
                   r->rules, r->designValues, r->intermediateResults, r->sketches, r->detailedCase,
                   r->noNumbering, r->photorealistic, r->tolerance) < 0)
    return 1;
  if (std::fprintf(f, " %d", static_cast<int>(length)) < 0) return 1;
  if (length > 0) {
    // Blanks go out as '~' byte by byte: the record's own text is not
    // touched, so a '~' that the user typed stays one in the record.
    std::fputc(' ', f);
    for (size_t i = 0; i < length; ++i) std::fputc(r->remark[i] == ' ' ? '~' : r->remark[i], f);
  }
  std::fputc('\n', f);
  return std::ferror(f) ? 1 : 0;
}

// The remark of a block: its length, the blank before it and exactly that
// many characters, in the encoding of the file (its length counts the
// characters, which a file in UTF-8 may write in more bytes).  The length
// is checked before anything is allocated; on an error the record keeps
// the remark it had.
static int Read_Remark(FILE* f, PrintControlRecord* r) {
  int length;
  if (!Read_Int_Field(f, "remark", &length, 0, VERSIONED_LONG_TEXT_MAX)) return 1;
  if (length == 0) {
    Free_Remark(r);
    return 0;
  }
  char* text = New_Remark(static_cast<size_t>(length));
  const int c = std::fgetc(f);  // the blank before the text
  if (c == EOF || Read_Text_Chars(f, text, length) != TEXT_READ) {
    Tracked_Free(__FILE__, __LINE__, "null", text);
    return 1;
  }
  Tilde_To_Blank(text);
  Free_Remark(r);
  r->remark = text;
  return 0;
}

// Print settings as the print-control sheet makes them: switches 0 or 1,
// the result modes of the sheet, a scale from 0 to its bound, the detailed case
// 0, 1 or -n for a combination n the sheet's number field takes, the
// tolerance 0 to 10 percent.  Anything else is damage: an infinite scale
// or a case number that cannot be negated must not reach the proof.
enum { DETAILED_CASE_LOWEST = -999999 };

// An integer field of the block: the block version it came with, its name
// and its range (switches 0 or 1).
struct IntField {
  int version;
  const char* name;
  int* value;
  int low, high;
};

static int Read_Int_Fields(FILE* f, int version, std::initializer_list<IntField> fields) {
  for (const IntField& d : fields)
    if (version >= d.version && !Read_Int_Field(f, d.name, d.value, d.low, d.high)) return 0;
  return 1;
}

int Read_Print_Control(FILE* f, PrintControlRecord* r) {
  if (!f || !r) return 1;
  int version;
  if (!Read_Int_Field(f, "Version", &version, INT_MIN, INT_MAX)) return 1;
  if (!Check_Data_Version(version, PRINT_CONTROL_VERSION, 0)) return 1;
  if (!Read_Int_Fields(f, version,
                       {{0, "graphic", &r->graphic, 0, 1},
                        {0, "additionalInfo", &r->additionalInfo, 0, 1},
                        {0, "partialFactors", &r->partialFactors, 0, 1},
                        {0, "inputParameters", &r->inputParameters, 0, 1},
                        {0, "resultMode", &r->resultMode, PRINT_RESULTS_MINIMAL, PRINT_RESULTS_GOVERNING}}) ||
      !Read_Double_Field(f, "scale", &r->scale, 0.0, PRINT_SCALE_LIMIT) ||
      !Read_Int_Fields(f, version,
                       {{0, "annexParameters", &r->annexParameters, 0, 1},
                        {0, "rules", &r->rules, 0, 1},
                        {0, "designValues", &r->designValues, 0, 1},
                        {1, "intermediateResults", &r->intermediateResults, 0, 1},
                        {2, "sketches", &r->sketches, 0, 1},
                        {3, "detailedCase", &r->detailedCase, DETAILED_CASE_LOWEST, 1},
                        {4, "noNumbering", &r->noNumbering, 0, 1},
                        {6, "photorealistic", &r->photorealistic, 0, 1}}))
    return 1;
  if (version >= 7 && !Read_Double_Field(f, "tolerance", &r->tolerance, 0.0, 10.0)) return 1;
  // The settings' line ends where the block's version ends it: the values
  // of a newer version left on it would be taken for the remark or the
  // fields after the block.
  if (!Read_Line_End(f)) return 1;
  if (version < 5) return 0;
  return Read_Remark(f, r);
}

/* ---- print list ---- */

void Print_Remarks_Block(OLIFile* file, const char* remark) {
  if (!file || !remark || !*remark) return;
  Write_OLI_Text(file, "%s", "\xCEHVorbemerkungen\n");
  Print_User_Comment(file, remark);  // the user's text goes in as text, never as a format
  Add_OLI_Space_Before(0.3);
}

double* Clamp_Tolerance(double* value) {
  if (!value) return value;
  if (!(*value >= 0.0)) *value = 0.0;
  if (*value > 10.0) *value = 10.0;
  return value;
}
