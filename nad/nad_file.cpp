// National annex files (writes and reads a whole annex record).
#include "nad/nad_file.h"

#include <sys/stat.h>

#include <cassert>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostread.h"
#include "host/hostreplace.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "nad/nad_search.h"

static const char Version_Line[] = "NAD/Version 1\n\n";

void Init_NAD_Record(NadRecord* r) {
  if (!r) return;
  r->flagPicture = 19;
  r->userAnnex = 0;
  r->naVariant = 0;
  Copy_String_Bounded(r->name, "EC-Standard", sizeof r->name);
  Init_NAD_EC0_Block(&r->ec0);
  Init_NAD_EC1_Block(&r->ec1);
  Init_NAD_EC2_Block(&r->ec2);
  Init_NAD_EC3_Block(&r->ec3);
  Init_NAD_EC5_Block(&r->ec5);
  Init_NAD_EC6_Block(&r->ec6);
  Init_NAD_EC9_Block(&r->ec9);
}

void Init_NAD_Record_German(NadRecord* r) {
  if (!r) return;
  Init_NAD_Record(r);
  r->flagPicture = 18;
  r->naVariant = 1;
  Copy_String_Bounded(r->name, "Deutschland", sizeof r->name);
  Init_NAD_EC2_Block_DE(&r->ec2);
  Init_NAD_EC3_Block_DE(&r->ec3);
  Init_NAD_EC5_Block_DE(&r->ec5);
  Init_NAD_EC6_Block_DE(&r->ec6);
  Init_NAD_EC9_Block_DE(&r->ec9);
}

int Write_NAD_Record(FILE* file, const NadRecord* r) {
  if (!file || !r) return 0;
  std::fputs(Version_Line, file);
  std::fprintf(file, " %d %c%s%c %d\n", r->flagPicture, CP850_LEFT_GUILLEMET, r->name,
               CP850_RIGHT_GUILLEMET, r->naVariant);
  std::fprintf(file, "\n\n#EC0\n");
  Write_NAD_EC0_Block(file, &r->ec0);
  std::fprintf(file, "\n\n#EC2\n");
  Write_NAD_EC2_Block(file, &r->ec2);
  std::fprintf(file, "\n\n#EC3\n");
  Write_NAD_EC3_Block(file, &r->ec3);
  std::fprintf(file, "\n\n#EC5\n");
  Write_NAD_EC5_Block(file, &r->ec5);
  std::fprintf(file, "\n\n#EC6\n");
  Write_NAD_EC6_Block(file, &r->ec6);
  std::fprintf(file, "\n\n#EC9\n");
  return Write_NAD_EC9_Block(file, &r->ec9);
}

// Finds a section from the start of the file; the file then stands after its
// keyword line.
static int Find_Section(FILE* file, const char* keyword) {
  return Find_Keyword_Line_Value(keyword, file, nullptr);
}

enum { SECTION_LINE_SIZE = 512 };

// The section keywords and their bits in the section masks, in file order.
struct SectionKeyword {
  const char* keyword;
  int bit;
};
static const SectionKeyword Section_Keywords[] = {
    {"#EC0", NAD_SECTION_EC0}, {"#EC2", NAD_SECTION_EC2}, {"#EC3", NAD_SECTION_EC3},
    {"#EC5", NAD_SECTION_EC5}, {"#EC6", NAD_SECTION_EC6}, {"#EC9", NAD_SECTION_EC9},
};

static const char* Section_Keyword(int bit) {
  for (const SectionKeyword& s : Section_Keywords)
    if (s.bit == bit) return s.keyword;
  assert(!"a section bit");
  return "";
}

enum { VALUE_TEXT_MAX = 40, LINE_TEXT_MAX = 60 };

// Where the last Read_NAD_Record found damage, for the reason of
// Load_NAD_File: the first section whose body was not read whole (0:
// none), where its reader stopped and the value it was at
// (Get_NAD_Value_Place), and the first line that opens a section no reader
// takes.
static struct {
  int section;
  long stop;          // where the reader stood, -1: not known
  const char* field;  // the value's name, null: none
  int number;         // its number in the section's body
  int atEnd;          // the file ended before it
  long unplaced;      // that line's number, 0: none
  char unplacedText[LINE_TEXT_MAX + 4];
} Damage;

// Whether some line opens a section that no reader takes (then noted in
// Damage): a '#' first (after blanks), but not one of the keywords alone
// on its line, or a keyword seen before.  The section readers find only
// lines that begin with their keyword exactly, once each, so such a
// section would be skipped and its values silently replaced by the
// defaults.
static int Has_Unplaced_Section(FILE* file) {
  std::rewind(file);
  char line[SECTION_LINE_SIZE];
  int seen = 0;
  long number = 0;
  const auto unplaced = [&] {
    Damage.unplaced = number;
    Copy_String_Bounded(Damage.unplacedText, line, LINE_TEXT_MAX + 1);
    if (std::strlen(line) > LINE_TEXT_MAX) std::strcat(Damage.unplacedText, "...");
    return 1;
  };
  for (int c; (c = std::getc(file)) != EOF;) {
    std::ungetc(c, file);
    Read_Line_Bounded(file, line, sizeof line);
    ++number;
    const char* p = line;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p != '#') continue;
    if (p != line) return unplaced();
    int placed = 0;
    for (const SectionKeyword& s : Section_Keywords) {
      const size_t n = std::strlen(s.keyword);
      if (std::strncmp(p, s.keyword, n) != 0) continue;
      const char* rest = p + n;
      while (*rest == ' ' || *rest == '\t' || *rest == '\r') ++rest;
      if (*rest != '\0' || (seen & s.bit)) return unplaced();
      seen |= s.bit;
      placed = 1;
      break;
    }
    if (!placed) return unplaced();
  }
  return 0;
}

int Read_NAD_Record(FILE* file, NadRecord* r, int* damaged, int* found) {
  if (damaged) *damaged = 0;
  if (found) *found = 0;
  if (!file || !r) return 0;
  Skip_Byte_Order_Mark(file);  // an editor that saved the file as UTF-8 put one first
  int version, after_head = -1;
  std::fscanf(file, "NAD/Version%n", &after_head);
  if (after_head < 0 || !Read_NAD_Ints(file, {&version})) return 0;  // beyond int: no annex file

  int flag, naVariant;
  char name[QUOTED_STRING_SIZE];
  if (Read_NAD_Ints(file, {&flag})) r->flagPicture = flag;
  Read_Quoted_String(file, name);
  Copy_String_Bounded(r->name, name, sizeof r->name);  // a longer name is cut
  if (Read_NAD_Ints(file, {&naVariant})) r->naVariant = naVariant;

  int bad = 0, there = 0;
  Damage = {0, -1, nullptr, 0, 0, 0, ""};
  // Finds the section and marks it found; its reader's values are counted
  // from its start.
  auto section = [&](int bit) {
    if (!Find_Section(file, Section_Keyword(bit))) return false;
    there |= bit;
    Restart_NAD_Value_Place();
    return true;
  };
  // Marks the section damaged, the first one with the value its reader
  // stopped at.
  auto damaged_at = [&](int bit) {
    bad |= bit;
    if (Damage.section) return;
    Damage.section = bit;
    Damage.stop = std::ftell(file);
    Damage.number = Get_NAD_Value_Place(&Damage.field, &Damage.atEnd);
  };
  if (section(NAD_SECTION_EC0) && !Read_NAD_EC0_Block(file, &r->ec0, 1)) damaged_at(NAD_SECTION_EC0);
  if (section(NAD_SECTION_EC2) && Read_NAD_EC2_Block(file, &r->ec2) < 0) damaged_at(NAD_SECTION_EC2);
  if (section(NAD_SECTION_EC3) && Read_NAD_EC3_Block(file, &r->ec3, 1) != 0) damaged_at(NAD_SECTION_EC3);
  if (section(NAD_SECTION_EC5) && Read_NAD_EC5_Block(file, &r->ec5, 1) < 0) damaged_at(NAD_SECTION_EC5);
  if (section(NAD_SECTION_EC6)) {
    const NadEC6Block before = r->ec6;
    if (Read_NAD_EC6_Block(file, &r->ec6) != 0) {  // its reader leaves zeros: keep what was there
      r->ec6 = before;
      damaged_at(NAD_SECTION_EC6);
    }
  }
  if (section(NAD_SECTION_EC9) && Read_NAD_EC9_Block(file, &r->ec9) != 0) damaged_at(NAD_SECTION_EC9);
  if (Has_Unplaced_Section(file)) bad |= NAD_SECTION_UNPLACED;
  if (damaged) *damaged = bad;
  if (found) *found = there;
  return 1;
}

// "die Datei PATH WHY" into reason (NAD_FILE_REASON_SIZE bytes, when given).
static void Note_Reason(char* reason, const char* path, const char* why) {
  if (reason) std::snprintf(reason, NAD_FILE_REASON_SIZE, "die Datei %s %s", path, why);
}

/* ---- where a file is damaged ---- */

// The line (1 the first) in which the byte at offset stands; the end of
// the file stands in its last line.
static long Line_At(FILE* file, long offset) {
  std::rewind(file);
  long line = 1;
  int last = EOF;
  for (long at = 0; at < offset; ++at) {
    const int c = std::getc(file);
    if (c == EOF) break;
    line += c == '\n';
    last = c;
  }
  if (last == '\n' && std::getc(file) == EOF) --line;  // after the last line end: no line of its own
  return line;
}

// Where the word begins that a reader stopping at offset stands at, in or
// right after (it passes the white space before a value, and takes a
// number whole, so that it never passes the white space after one).
static long Word_Start(FILE* file, long offset) {
  long start = offset;
  while (start > 0 && offset - start < VALUE_TEXT_MAX) {
    if (std::fseek(file, start - 1, SEEK_SET) != 0) break;
    const int c = std::getc(file);
    if (c == EOF || std::isspace(c)) break;
    --start;
  }
  return start;
}

// The text at offset up to white space (a longer one cut with "..."), in
// guillemets; "Dateiende" where the file ends.
static std::string Value_At(FILE* file, long offset) {
  if (std::fseek(file, offset, SEEK_SET) != 0) return "";
  std::string text;
  for (int c; (c = std::getc(file)) != EOF && !std::isspace(c);) {
    if (text.size() == VALUE_TEXT_MAX) return "«"_cp + text + "...»"_cp;
    text += char(c);
  }
  return text.empty() ? "Dateiende" : "«"_cp + text + "»"_cp;
}

// The sections the mask holds, "#EC5" or "#EC5, #EC6 und #EC9".
static std::string Section_List(int mask) {
  std::string list;
  int left = 0;
  for (const SectionKeyword& s : Section_Keywords) left += (mask & s.bit) != 0;
  for (const SectionKeyword& s : Section_Keywords) {
    if (!(mask & s.bit)) continue;
    list += s.keyword;
    --left;
    list += left > 1 ? ", " : left == 1 ? " und " : "";
  }
  return list;
}

// Why the file that Read_NAD_Record found damaged (damaged and found as it
// gave them) is: the value at which the first section's reader stopped, by
// its line, section and field (or its number in the section where the
// reader names none), else the sections missing, else the line that opens
// a section no reader takes.
static void Describe_Damage(FILE* file, const char* path, int damaged, int found, char* reason) {
  if (!reason) return;
  const int missing = NAD_SECTIONS_ALL & ~found;
  std::string why;
  if ((damaged & NAD_SECTIONS_ALL) && Damage.section && Damage.stop >= 0) {
    const long start = Damage.atEnd ? Damage.stop : Word_Start(file, Damage.stop);
    const std::string field = Damage.field ? std::string("Feld ") + Damage.field
                                           : "Wert " + std::to_string(Damage.number);
    why = ", Zeile " + std::to_string(Line_At(file, start)) + ", Abschnitt " + Section_Keyword(Damage.section) +
          ", " + field + ": " + Value_At(file, start);
  } else if ((damaged & NAD_SECTIONS_ALL) && Damage.section) {
    why = ", Abschnitt " + std::string(Section_Keyword(Damage.section));
  } else if (missing) {
    std::fseek(file, 0, SEEK_END);
    const long end = std::ftell(file);
    const bool several = (missing & (missing - 1)) != 0;
    why = " endet in Zeile " + std::to_string(Line_At(file, end)) +
          (several ? " ohne die Abschnitte " : " ohne den Abschnitt ") + Section_List(missing);
  } else if (Damage.unplaced > 0) {
    why = ", Zeile " + std::to_string(Damage.unplaced) + ": «"_cp + Damage.unplacedText +
          "» ist kein Abschnitt, den das Programm liest"_cp;
  }
  std::snprintf(reason, NAD_FILE_REASON_SIZE, "die Datei %s%s", path, why.c_str());
}

// Why the file is no annex file that Read_NAD_Record takes, into reason
// (when given): it is empty, or its first line (shown up to 60 letters)
// does not begin with "NAD/Version" and a number.
static void Describe_Head(FILE* file, const char* path, char* reason) {
  if (!reason) return;
  std::rewind(file);
  Skip_Byte_Order_Mark(file);
  const int c = std::getc(file);
  if (c == EOF) {
    Note_Reason(reason, path, "ist leer");
    return;
  }
  std::ungetc(c, file);
  char line[SECTION_LINE_SIZE], shown[LINE_TEXT_MAX + 4];
  Read_Line_Bounded(file, line, sizeof line);
  Copy_String_Bounded(shown, line, LINE_TEXT_MAX + 1);
  if (std::strlen(line) > LINE_TEXT_MAX) std::strcat(shown, "...");
  std::snprintf(reason, NAD_FILE_REASON_SIZE,
                "die Datei %s beginnt nicht mit «NAD/Version» und einer Zahl (Zeile 1: «%s»)"_cp, path, shown);
}

void Describe_NAD_File_Head(const char* path, char* reason) {
  if (!reason) return;
  reason[0] = '\0';
  FILE* file = Open_NAD_File(path, nullptr, reason);
  if (!file) return;
  if (Host_End_Requested()) {  // nothing is read any more: no fault of the file is known
    std::fclose(file);
    return;
  }
  int version, after_head = -1, flag;
  Skip_Byte_Order_Mark(file);
  std::fscanf(file, "NAD/Version%n", &after_head);
  if (after_head < 0 || !Read_NAD_Ints(file, {&version})) {
    Describe_Head(file, path, reason);
  } else {
    // The name as the list of annexes reads it: after the first line and
    // the flag.
    std::rewind(file);
    char line[SECTION_LINE_SIZE], name[QUOTED_STRING_SIZE];
    Read_Line_Bounded(file, line, sizeof line);
    Read_NAD_Ints(file, {&flag});
    if (Read_Quoted_String(file, name) <= 0 || !name[0]) Note_Reason(reason, path, "nennt in ihrem Kopf keinen Namen");
  }
  if (const int error = Host_Read_File_Error(file)) Note_Reason(reason, path, Host_Read_Failure_Text(error));
  std::fclose(file);
}

FILE* Open_NAD_File(const char* path, int* state, char* reason) {
  if (state) *state = NAD_FILE_UNREADABLE;
  if (reason) reason[0] = '\0';
  if (!path) return nullptr;
  int error = 0;
  FILE* file = Host_Open_Regular_File(path, &error);
  if (!file) error = Host_Read_Refusal(path, error);  // only a name not there at all is missing
  if (state)
    *state = file ? NAD_FILE_WHOLE : error == 0 ? NAD_FILE_MISSING : NAD_FILE_UNREADABLE;
  if (!file && error) Note_Reason(reason, path, Host_Read_Refusal_Text(path, error));
  return file;
}

// "%s/NADS/%d.NAD" of the user data folder, or "" without one.
static std::string User_Annex_Path(int fileNumber) {
  const char* dram = JOVGetEnv("DRAM");
  if (!dram) return std::string();
  return std::string(dram) + "/NADS/" + std::to_string(fileNumber) + ".NAD";
}

// The file of user annex n, or of the built-in annex of the name (n = 0);
// "" without a folder value.
static std::string Annex_Path(int fileNumber, const char* builtinName) {
  if (fileNumber != 0) return User_Annex_Path(fileNumber);
  const char* data = JOVGetEnv("DATA");
  return data && builtinName ? std::string(data) + "/NAD/" + builtinName + ".NAD" : std::string();
}

int Compose_NAD_File_Path(int fileNumber, const char* builtinName, char* path, int size) {
  if (!path || size < 1) return 0;
  const std::string composed = Annex_Path(fileNumber, builtinName);
  Copy_String_Bounded(path, composed.c_str(), size);
  return !composed.empty() && composed.size() < size_t(size);
}

int Load_NAD_File(int fileNumber, const char* builtinName, NadRecord* r, int* state, char* reason) {
  int found_state = NAD_FILE_MISSING;
  if (!state) state = &found_state;
  *state = NAD_FILE_MISSING;
  if (reason) reason[0] = '\0';
  if (!r) return 0;
  const std::string path = Annex_Path(fileNumber, builtinName);
  if (path.empty()) return 0;
  FILE* file = Open_NAD_File(path.c_str(), state, reason);
  if (!file) return 0;
  int damaged = 0, found = 0;
  const int read = Read_NAD_Record(file, r, &damaged, &found);
  // Every annex file holds every section: one that is missing was cut off.
  const bool whole = !damaged && found == NAD_SECTIONS_ALL;
  if (read && !whole) Describe_Damage(file, path.c_str(), damaged, found, reason);
  // A failed read ends a section as a cut would, and the bytes after it
  // may even be read: the file is not damaged, it was not read.
  if (const int error = Host_Read_File_Error(file)) {
    std::fclose(file);
    if (reason) reason[0] = '\0';
    *state = error == EINTR ? NAD_FILE_ENDED : NAD_FILE_UNREADABLE;  // only the end of the program sets EINTR
    if (error != EINTR) Note_Reason(reason, path.c_str(), Host_Read_Failure_Text(error));
    return 0;
  }
  if (!read) {  // no annex file at all: said why, unless the end of the program stopped the read
    if (!Host_End_Requested()) Describe_Head(file, path.c_str(), reason);
    std::fclose(file);
    *state = NAD_FILE_UNREADABLE;
    return 0;
  }
  *state = whole ? NAD_FILE_WHOLE : NAD_FILE_DAMAGED;
  r->userAnnex = fileNumber > 0 ? 1 : 0;
  Select_NAD_EC1_Values(fileNumber, r->name, &r->ec1);
  Set_NAD_EC1_Mode(&r->ec1, r->naVariant);
  Set_NAD_EC2_Variant(&r->ec2, r->naVariant);
  // The header's variant rules the concrete block as its reader would have
  // ruled it (the German fire values): a block left at the defaults by a
  // missing or damaged section holds then what saving and loading it again
  // gives, never other values.
  Check_NAD_EC2_Switches(&r->ec2, 0);
  Set_NAD_EC3_Variant(&r->ec3, r->naVariant);
  Set_NAD_EC5_Variant(&r->ec5, r->naVariant);
  Set_NAD_EC6_Variant(&r->ec6, r->naVariant);
  Set_NAD_EC9_Variant(&r->ec9, r->naVariant);
  std::fclose(file);
  return 1;
}

int Write_NAD_File(const char* path, const NadRecord* r) {
  if (!path || !r) return 0;
  FILE* file = Open_Replacing_File(path);
  if (!file) return 0;
  Write_NAD_Record(file, r);
  const int error = Finish_Replacing_File(file);
  if (error) errno = error;  // the caller may name the reason
  return error == 0;
}

int Save_New_User_NAD_File(const NadRecord* r) {
  const char* dram = JOVGetEnv("DRAM");
  if (!r || !dram) return 0;
  const std::string folder = std::string(dram) + "/NADS";
  if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return 0;
  // The temporary takes its number's name only where no name is: the first
  // number free takes it.  A refused name removes the temporary, so each
  // number tried is written anew; a name seen taken is not tried at all.
  for (int n = 1; n <= NAD_USER_ANNEX_MAX; ++n) {
    const std::string path = User_Annex_Path(n);
    struct stat status;
    if (lstat(path.c_str(), &status) == 0) continue;
    FILE* file = Open_Replacing_File(path.c_str());
    if (!file) return 0;
    Write_NAD_Record(file, r);
    const int error = Finish_Replacing_File_As_New(file, path.c_str());
    if (error == 0) return n;
    if (error != EEXIST) return 0;
  }
  return 0;
}

int Save_User_NAD_File(int fileNumber, const NadRecord* r) {
  if (fileNumber < 1) return 0;
  const std::string path = User_Annex_Path(fileNumber);
  if (path.empty()) return 0;
  if (!r) return std::remove(path.c_str()) == 0 ? 1 : 0;
  return Write_NAD_File(path.c_str(), r);
}

void Describe_NAD_File_Fault(char* text, int size, int state, const char* name, const char* tail,
                             const char* reason) {
  if (!text || size < 1) return;
  if (state == NAD_FILE_ENDED) {
    std::snprintf(text, size_t(size),
                  "Das Anwendungsdokument «%s» wurde nicht zu Ende gelesen, da das Programm beendet wird."_cp,
                  name ? name : "");
    return;
  }
  const bool why = reason && *reason;
  std::snprintf(text, size_t(size),
                state == NAD_FILE_DAMAGED   ? "Das Anwendungsdokument «%s» ist beschädigt%s%s%s"_cp
                : state == NAD_FILE_MISSING ? "Das Anwendungsdokument «%s» fehlt im Programmordner%s%s%s"_cp
                                            : "Das Anwendungsdokument «%s» kann nicht gelesen werden%s%s%s"_cp,
                name ? name : "", why ? ": " : "", why ? reason : "", tail ? tail : "");
}
