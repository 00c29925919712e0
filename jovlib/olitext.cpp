// Text tools, the data-version check, verdict markers and relation signs of
// the print list.
#include "jovlib/olitext.h"

#include <cctype>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "jovlib/olifmt.h"
#include "jovlib/modctx.h"

int OLI_Markers_Off = 0;
int Data_Version_Refused = 0;
const char* OLI_Indent_Prefix = "";
const char* OLI_Multiplication_Sign = "╬/.╬r"_cp;
const char* OLI_Mult_Dot = "╬/.╬r"_cp;
const char* OLI_Sub_Perp = "s";
const char* OLI_Sub_Par = "p";

enum { MARKED_TEXT_MAX = 200, RESULT_BUFFER = 256 };

/* ---- data files and fixed-width texts ---- */

int Check_Data_Version(int stored, int supported, int import_file) {
  if (stored <= supported || stored > 9998) return 1;
  Data_Version_Refused = 1;
  if (!Batch_Mode_Flag) {
    if (import_file)
      PrintMessage(
          "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
          "Bitte fordern Sie eine neue Programmversion an.");
    else
      PrintMessage(
          "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
          "Bitte aktualisieren Sie das Programm.");
  }
  return 0;
}

int Tilde_To_Blank(char* text) {
  int other = 0;
  for (char* p = text; *p; ++p) {
    if (*p == '~')
      *p = ' ';
    else
      other = 1;
  }
  return other;
}

int Blank_To_Tilde(char* text) {
  for (char* p = text; *p; ++p)
    if (*p == ' ') *p = '~';
  return 1;
}

int Trim_String(char* text) {
  if (!*text) return 0;
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
  size_t lead = 0;
  while (text[lead] == ' ') ++lead;
  if (lead) std::memmove(text, text + lead, n - lead + 1);
  return 1;
}

int Remove_Blanks(char* text) {
  Trim_String(text);
  if (!*text) return 0;
  char* out = text;
  for (const char* p = text; *p; ++p)
    if (*p != ' ') *out++ = *p;
  *out = '\0';
  return 1;
}

int Pad_String(char* text, int size) {
  if (!text) return 0;
  if (size < 1) return 1;
  const size_t want = static_cast<size_t>(size - 1);
  size_t n = strnlen(text, want);
  while (n < want) text[n++] = ' ';
  text[want] = '\0';
  return 1;
}

void Upper_String(char* text) {
  if (!text) return;
  for (char* p = text; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x80) *p = static_cast<char>(std::toupper(c));
  }
}

void Replace_Field_Text(char* target, const char* source, int size) {
  if (size <= 1 || !target || !source || !*target || !*source) return;
  std::snprintf(target, static_cast<size_t>(size), "%s", source);
}

/* ---- colours ---- */

// The colour escapes are fixed texts: composing them (and the markers built
// from them) anew for every check line cost more than the check itself.
#define GREY_ON "╬{C 1 110 110 110}"
#define PURPLE_ON "╬{C 1 165 75 165}"
#define BLUE_ON "╬{C 1 40 140 255}"
#define RED_ON "╬{C 1 230 0 0}"
#define COLOUR_OFF "╬{C 768}"

const char* Get_OLI_Grey_On(void) { return GREY_ON ""_cp; }
const char* Get_OLI_Purple_On(void) { return PURPLE_ON ""_cp; }
const char* Get_OLI_Blue_On(void) { return BLUE_ON ""_cp; }
const char* Get_OLI_Red_On(void) { return RED_ON ""_cp; }
const char* Get_OLI_Colour_Off(void) { return COLOUR_OFF ""_cp; }

/* ---- verdict markers ---- */

// colour + word + colour off.
static const char* Marker(const char* marker) { return OLI_Markers_Off ? "" : marker; }

const char* Get_OK_Marker(void) { return Marker(BLUE_ON "╬Hok" COLOUR_OFF ""_cp); }
const char* Get_Not_OK_Marker(void) { return Marker(RED_ON "╬Hnicht ok !!" COLOUR_OFF ""_cp); }

const char* Get_EC3_Condition_Marker(void) {
  return Marker(PURPLE_ON "EC 3-Bedingung !!" COLOUR_OFF ""_cp);
}

const char* Get_Failed_Marker(void) { return Marker(RED_ON "╬H!!" COLOUR_OFF ""_cp); }
const char* Get_Advice_Marker(void) { return Marker(PURPLE_ON "╬H!!" COLOUR_OFF ""_cp); }

/* ---- coloured texts ---- */

const char* Mark_Text_Failed(const char* text) {
  static char buf[RESULT_BUFFER];
  if (std::strlen(text) > MARKED_TEXT_MAX) return Get_Not_OK_Marker();
  Format_OLI_Text(buf, sizeof buf, "%s╬H%s !!%s"_cp, Get_OLI_Red_On(), text, Get_OLI_Colour_Off());
  return buf;
}

static const char* Wrap_In_Colour(char* buf, size_t size, const char* colour, const char* text) {
  if (std::strlen(text) > MARKED_TEXT_MAX) return Get_Not_OK_Marker();
  Format_OLI_Text(buf, size, "%s%s%s", colour, text, Get_OLI_Colour_Off());
  return buf;
}

const char* Mark_Text_Purple(const char* text) {
  static char buf[RESULT_BUFFER];
  return Wrap_In_Colour(buf, sizeof buf, Get_OLI_Purple_On(), text);
}

const char* Mark_Text_Grey(const char* text) {
  static char buf[RESULT_BUFFER];
  return Wrap_In_Colour(buf, sizeof buf, Get_OLI_Grey_On(), text);
}

const char* Get_Proof_Passed_Text(void) { return BLUE_ON "Nachweis erbracht" COLOUR_OFF ""_cp; }

const char* Get_Capacity_Failed_Text(void) {
  return RED_ON "Tragfähigkeit nicht gewährleistet !!" COLOUR_OFF ""_cp;
}

/* ---- relation signs ---- */

#define RED_GREATER RED_ON "╬H>╬r" COLOUR_OFF
#define RED_LESS RED_ON "╬H<╬r" COLOUR_OFF

// A value that cannot be determined (NaN) or an infinite one never makes a
// relation hold: the red sign of the failed relation.
const char* Get_Failed_LE_Sign(void) { return RED_GREATER ""_cp; }

const char* Get_Failed_GE_Sign(void) { return RED_LESS ""_cp; }

const char* Get_LE_Check_Sign(double value, double limit) {
  if (!std::isfinite(value) || !std::isfinite(limit)) return Get_Failed_LE_Sign();
  if (value < limit - 0.001) return "<";
  if (value <= limit + 0.001) return "=";
  return RED_GREATER ""_cp;
}

const char* Get_GE_Check_Sign(double value, double limit) {
  if (!std::isfinite(value) || !std::isfinite(limit)) return Get_Failed_GE_Sign();
  if (value > limit + 0.001) return ">";
  if (value >= limit - 0.001) return "=";
  return RED_LESS ""_cp;
}

const char* Get_Less_Sign_LE(float value, float limit) {
  static const char less_equal[2] = {OLI_FONT_LESS_EQUAL, '\0'};
  if (!std::isfinite(value) || !std::isfinite(limit)) return Get_Failed_LE_Sign();
  if (value < limit) return "<";
  if (value > limit) return ">";
  return less_equal;
}

const char* Get_Greater_Sign_GE(float value, float limit) {
  static const char greater_equal[2] = {OLI_FONT_GREATER_EQUAL, '\0'};
  if (!std::isfinite(value) || !std::isfinite(limit)) return Get_Failed_GE_Sign();
  if (value > limit) return ">";
  if (value < limit) return "<";
  return greater_equal;
}

/* ---- result lines ---- */

int Print_OK_Line(OLIFile* file, const char* text) {
  if (!file) return -1;
  return Write_OLI_Text(file, "%s%s  %s\n", OLI_Indent_Prefix, text, Get_OK_Marker());
}

int Print_Failed_Line(OLIFile* file, const char* text) {
  if (!file) return -1;
  Write_OLI_Text(file, "%s%s%s%s", OLI_Indent_Prefix, Get_OLI_Red_On(), text,
                 Get_OLI_Colour_Off());
  return Write_OLI_Text(file, " %s\n", Get_Failed_Marker());
}

static int Print_Error_Line(OLIFile* file, const char* what, const char* text) {
  Write_OLI_Text(file, "%s╬H%s%s"_cp, OLI_Indent_Prefix, Get_OLI_Red_On(), what);
  if (text && *text) Write_OLI_Text(file, " %s", text);
  return Write_OLI_Text(file, "%s %s\n", Get_OLI_Colour_Off(), Get_Failed_Marker());
}

int Print_Calc_Error_Line(OLIFile* file, const char* text) {
  if (!file) return -1;
  return Print_Error_Line(file, "Fehler bei der Berechnung", text);
}

int Print_Data_Check_Error_Line(OLIFile* file, const char* text) {
  if (!file) return -1;
  return Print_Error_Line(file, "Fehler beim Datencheck", text);
}

int Print_Proof_Not_Done_Line(OLIFile* file, const char* reference) {
  if (!file) return -1;
  Write_OLI_Text(file, "%s╬HDer Nachweis konnte nicht erbracht werden"_cp, OLI_Indent_Prefix);
  if (reference && *reference) Write_OLI_Text(file, ", s. %s", reference);
  return Write_OLI_Text(file, " %s\n", Get_Failed_Marker());
}

int Print_Not_Calculated_Line(OLIFile* file, const char* text) {
  if (!file) return -1;
  Write_OLI_Text(file, "%s", OLI_Indent_Prefix);
  if (text && *text) Write_OLI_Text(file, "%s: ", text);
  return Write_OLI_Text(file, "Berechnung nicht durchgeführt %s\n"_cp, Get_Advice_Marker());
}

int Print_Advice_Line(OLIFile* file, const char* message) {
  if (!file) return -1;
  return Write_OLI_Text(file, "%s%s%s !%s\n", OLI_Indent_Prefix, Get_OLI_Purple_On(), message,
                        Get_OLI_Colour_Off());
}

// Whether the conditions hold this one already, as a line of their own.
static bool Has_Condition(const char* conditions, const char* condition, size_t length) {
  for (const char* at = conditions; *at;) {
    const char* end = std::strchr(at, '\n');
    if (!end) break;
    if (size_t(end - at) == length && std::memcmp(at, condition, length) == 0) return true;
    at = end + 1;
  }
  return false;
}

void Request_EC3_1_8_Advice(EC3AdviceRecord* advice, const char* format, ...) {
  if (!advice) return;
  advice->pending = 1;
  char condition[EC3_ADVICE_TEXT_SIZE];
  va_list ap;
  va_start(ap, format);
  const int n = Format_OLI_Va(condition, sizeof condition, format, ap);
  va_end(ap);
  if (n <= 0) return;
  // A line break would split the condition: it is one line.
  for (char* p = condition; *p; ++p)
    if (*p == '\n' || *p == '\r') *p = ' ';
  const size_t length = std::strlen(condition);
  if (Has_Condition(advice->conditions, condition, length)) return;
  const size_t used = strnlen(advice->conditions, sizeof advice->conditions);
  if (used + length + 2 > sizeof advice->conditions) {
    ++advice->omitted;
    return;
  }
  std::memcpy(advice->conditions + used, condition, length);
  advice->conditions[used + length] = '\n';
  advice->conditions[used + length + 1] = '\0';
}

int Print_EC3_1_8_Advice(OLIFile* file, EC3AdviceRecord* advice) {
  if (!file || !advice || !advice->pending) return 0;
  const char* purple = Get_OLI_Purple_On();
  const char* off = Get_OLI_Colour_Off();
  const bool named = advice->conditions[0] != '\0';
  int result = Write_OLI_Text(file, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden%s%s\n", OLI_Indent_Prefix,
                              purple, named ? ":" : "", off);
  for (const char* at = advice->conditions; *at;) {
    const char* end = std::strchr(at, '\n');
    if (!end) break;
    char condition[EC3_ADVICE_TEXT_SIZE];
    std::memcpy(condition, at, size_t(end - at));
    condition[end - at] = '\0';
    result = Write_OLI_Text(file, "%s%s  %s%s\n", OLI_Indent_Prefix, purple, condition, off);
    at = end + 1;
  }
  if (advice->omitted > 0)
    result = Write_OLI_Text(file, "%s%s  und %d weitere (s. oben)%s\n", OLI_Indent_Prefix, purple, advice->omitted, off);
  *advice = EC3AdviceRecord{};
  return result;
}

/* ---- text cleaning ---- */

// Code page 850 to code page 1252; characters that 1252 lacks take a near sign.
static unsigned char Cp850_To_Cp1252(unsigned char b) {
  switch (b) {
    case 0x0F: return 0xA4;
    case 0x14: return 0xB6;
    case 0x15: return 0xA7;
    case 0xB0: case 0xB1: case 0xB2: case 0xDB: case 0xDC: case 0xF2: case 0xFE:
      return '_';
    case 0xB3: case 0xB4: case 0xB9: case 0xBA: case 0xCC:
      return 0xA6;
    case 0xBB: case 0xBC: case 0xBF: case 0xC0: case 0xC3: case 0xC5: case 0xC8: case 0xC9:
    case 0xCE: case 0xD9: case 0xDA:
      return '+';
    case 0xC1: case 0xC2: case 0xC4: case 0xCA: case 0xCB: case 0xCD:
      return '-';
    case 0xD5: return 'i';
    case 0xDF: return 0xB7;
    case 0xFF: return ' ';
    default: break;
  }
  if (b < 0x80) return b;
  const char32_t cp = cp850::Code_Point_Of(b);
  if (cp == 0x0192) return 0x83;  // the florin sign
  return static_cast<unsigned char>(cp);  // every other one is Latin-1
}

void Strip_OLI_Escapes(char* text, int strip, int convert) {
  if (!text) return;
  if (strip) {
    char* out = text;
    const char* p = text;
    while (*p) {
      if (static_cast<unsigned char>(*p) != OLI_ESCAPE_BYTE) {
        *out++ = *p++;
        continue;
      }
      ++p;
      if (*p == '{') {
        while (*p && *p != '}' && *p != '\n') ++p;
        if (*p == '}') ++p;  // a line feed stays
      } else if (*p) {
        ++p;
      }
    }
    *out = '\0';
  }
  if (convert)
    for (char* p = text; *p; ++p)
      *p = static_cast<char>(Cp850_To_Cp1252(static_cast<unsigned char>(*p)));
}

void Set_OLI_Markers_Off(int off) { OLI_Markers_Off = off; }

void Get_Values_18_24(int, double* first, double* second) {
  *first = 18.0;
  *second = 24.0;
}
