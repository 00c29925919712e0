// Application registry (keeps which annex rules each application shows).
#include "nad/nad_appreg.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/hostenv.h"
#include "host/hostproc.h"
#include "host/hostread.h"
#include "host/hostsvc.h"
#include "itools/textfile.h"
#include "itools/trackmem.h"

// Longer words are cut to 511 characters by Read_Word.
enum { RULE_WORD_SIZE = 512 };

// Starts at 1 so that every rule shows until a lookup finds the running application.
// Find_Current_Application and Set_NAD_Display_Options keep it as the inverse of Found.
int NadShowAllRules = 1;

// Only slots below Entry_Count are in use. Their strings come from Copy_Text and are released only
// by Drop_Last_Entry.
static ApplicationEntry Entries[NAD_APPLICATIONS_MAX];
static int Entry_Count = 0;
// Set only after a scan that had an EXEC folder, so a call without one lets a later call scan
// again.
static int Scan_Done = 0;
static int Found = 0;          // 1 when the running application has an entry
static int Found_Index = 0;
// Caches the lookup, including a result of 0. Only -1 makes Find_Current_Application search
// Entries again.
static int Number_In_Use = -1; // -1: not looked up yet

static char* Copy_Text(const char* text) {
  char* copy = Tracked_Strdup(__FILE__, __LINE__, "null", text);
  // Copy_Text never returns null, because a failed copy aborts.
  if (!copy) Abort_Out_Of_Memory();
  return copy;
}

// One whitespace-separated word, its first size - 1 characters kept; 0 at
// the end of the file.
static int Read_Word(FILE* file, char* word, int size) {
  // Characters past size - 1 are still read, so the file ends up after the whole word. With size
  // 4, "10110" stores "101".
  int c = Skip_White_Space_Char(file);
  if (c == EOF) return 0;
  int n = 0;
  for (; c != EOF && !std::isspace(c); c = std::getc(file))
    if (n < size - 1) word[n++] = static_cast<char>(c);
  word[n] = '\0';
  return 1;
}

// The quoted text after a keyword line, or "" when the keyword is missing.
static std::string Keyword_Text(FILE* file, const char* keyword, int skipLine) {
  char text[QUOTED_STRING_SIZE];
  if (!Find_Keyword_Line_Value(keyword, file, nullptr)) return std::string();
  if (skipLine) Skip_Rest_Of_Line(file);
  Read_Quoted_String(file, text);
  return text;
}

static void Read_Rule_Strings(FILE* file, ApplicationEntry* e) {
  char word[RULE_WORD_SIZE];
  // One word is read per part, in order. Each kept word sets bit "part" of nadsValue: the words "0
  // 1101 0" keep only part 1, so nadsValue is 2.
  e->nadsValue = 0;
  e->rulesGiven = 1;
  for (int part = 0; part < NAD_EUROCODE_PARTS; ++part) {
    // An early end of file leaves the later parts null, and those parts show all their rules.
    if (!Read_Word(file, word, sizeof word)) break;
    if (std::strlen(word) > 1 || std::strcmp(word, "1") == 0) {  // a lone "0" is no rule string
      e->rules[part] = Copy_Text(word);
      e->nadsValue += 1 << part;
    }
  }
}

static void Drop_Last_Entry(void) {
  assert(Entry_Count > 0);
  ApplicationEntry* e = &Entries[--Entry_Count];
  Tracked_Free(__FILE__, __LINE__, "null", e->name);
  Tracked_Free(__FILE__, __LINE__, "null", e->service);
  for (char* rule : e->rules) Tracked_Free(__FILE__, __LINE__, "null", rule);
  *e = ApplicationEntry{};
}

static void Add_Entry(FILE* file, int nads, int number, const char* folder) {
  // A skipped entry leaves Entry_Count unchanged, which Scan_Folder's "before" check relies on.
  if (Entry_Count >= NAD_APPLICATIONS_MAX) return;  // a full table takes no more
  ApplicationEntry* e = &Entries[Entry_Count++];
  *e = ApplicationEntry{};
  e->applicationNumber = number;
  // A negative "#NADS" means rule strings follow. A positive one is kept as is, and
  // Has_NAD_Rule_Strings then answers 0.
  if (nads < 0) {
    Read_Rule_Strings(file, e);
  } else {
    e->nadsValue = nads;
    e->rulesGiven = 0;
  }
  std::string name = Keyword_Text(file, "#NAME", 0);
  if (name.empty()) name = folder;
  // The unsigned char cast keeps toupper defined for bytes above 127.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  e->name = Copy_Text(name.c_str());
  std::string service = Keyword_Text(file, "#GROUP", 1);
  if (service.empty()) service = Keyword_Text(file, "#SERVICE", 0);
  if (service.empty()) service = "Bauteil";
  e->service = Copy_Text(service.c_str());
}

static void Scan_Folder(const std::string& exec, const char* folder) {
  DOSFindRecord find;
  const std::string pattern = exec + "/" + folder + "/APP*.DEF";
  for (int left = DOSFindFirstFile(pattern.c_str(), &find); left == 0; left = DOSFindNext(&find)) {
    int number;
    // The name + 3 skips "APP", so "APP0042.DEF" gives 42. A name without digits, or with 0, is
    // skipped, since 0 means "no application".
    if (std::sscanf(find.name + 3, "%4d", &number) != 1 || number <= 0) continue;
    // Read only as a regular file: a pipe in the program folder would hold
    // up every run.  A description whose read fails describes nothing.
    FILE* file = Host_Open_Regular_File((exec + "/" + folder + "/" + find.name).c_str(), nullptr);
    if (!file) continue;
    int nads = 0;
    // Without the keyword, nads stays 0 and the file adds nothing.
    Find_Keyword_Line_Value("#NADS", file, &nads);
    if (nads != 0 && !Host_Read_File_Error(file)) {
      const int before = Entry_Count;
      Add_Entry(file, nads, number, folder);
      // Drops an entry whose read failed part-way. The count check keeps a full table from
      // dropping an entry that an earlier file added.
      if (Entry_Count > before && Host_Read_File_Error(file)) Drop_Last_Entry();
    }
    std::fclose(file);
  }
  DOSFindClose(&find);
}

void Scan_Application_Registry(void) {
  if (Scan_Done) return;
  const char* exec = JOVGetEnv("EXEC");
  if (!exec) return;
  const std::string folder(exec);
  DOSFindRecord find;
  // Entries follow folder, then file order. For duplicate numbers the lookup takes the first.
  for (int left = DOSFindFirstDirectory((folder + "/*.*").c_str(), &find); left == 0;
       left = DOSFindNext(&find))
    Scan_Folder(folder, find.name);
  DOSFindClose(&find);
  // Clears the cache so the lookup sees the new entries.
  Number_In_Use = -1;
  Find_Current_Application();
  Scan_Done = 1;
}

int Find_Current_Application(void) {
  if (Number_In_Use >= 0) return Number_In_Use;
  const int number = CurOb_Application_Number();
  // The number 0 skips the search and shows all rules.
  for (int i = 0; number != 0 && i < Entry_Count; ++i)
    if (Entries[i].applicationNumber == number) {
      Found = 1;
      Found_Index = i;
      NadShowAllRules = 0;
      return Number_In_Use = number;
    }
  Found = 0;
  Found_Index = 0;
  NadShowAllRules = 1;
  return Number_In_Use = 0;
}

int Is_NAD_Rule_Visible(int part, int rule) {
  // Without a found application, or for a part outside 0 to 9, every rule shows.
  if (!Found || part < 0 || part >= NAD_EUROCODE_PARTS) return 1;
  const char* rules = Entries[Found_Index].rules[part];
  if (!rules) return 1;
  // A rule past the end of the string is hidden, and any character but '0' shows it. With "101",
  // rule 1 and rule 3 are hidden, and rule 2 shows.
  return rule >= 0 && rule < static_cast<int>(std::strlen(rules)) && rules[rule] != '0';
}

int Has_NAD_Rule_Strings(void) { return Found ? Entries[Found_Index].rulesGiven : 1; }

int Get_Application_Entry_Count(void) { return Entry_Count; }

const ApplicationEntry* Get_Application_Entry(int index) {
  return index >= 0 && index < Entry_Count ? &Entries[index] : nullptr;
}

void Set_NAD_Display_Options(int optimise, int entryIndex) {
  Found = optimise && entryIndex >= 0 && entryIndex < Entry_Count;
  Found_Index = Found ? entryIndex : 0;
  // A cached number of 0 or more makes Find_Current_Application keep this choice instead of
  // searching again.
  Number_In_Use = Found ? Entries[entryIndex].applicationNumber : 0;
  NadShowAllRules = Found ? 0 : 1;
}

int Get_NAD_Display_Options(int* entryIndex) {
  // Found_Index is 0 whenever Found is 0.
  if (entryIndex) *entryIndex = Found_Index;
  return Found;
}

void Reset_Application_Registry(void) {
  while (Entry_Count > 0) Drop_Last_Entry();
  Scan_Done = 0;
  Found = 0;
  Found_Index = 0;
  // -1 makes the next lookup search the entries again.
  Number_In_Use = -1;
  NadShowAllRules = 1;
}
