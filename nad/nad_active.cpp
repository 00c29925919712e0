// Active national annex (keeps the one annex record of the run, the
// registry of annexes and the active name).
#include "nad/nad_active.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "itools/trackmem.h"
#include "jovlib/modctx.h"
#include "jovlib/olitext.h"
#include "nad/nad_appreg.h"
#include "nad/nad_legacy.h"
#include "nad/nad_search.h"
#include "nad/nad_sheets.h"

enum { HEADER_LINE_SIZE = 200, PRINT_TEXT_SIZE = 400, CONSEQUENCE_SIZE = 400 };

static const char Standard_Name[] = "EC-Standardparameter";
static const char Germany_Name[] = "Deutschland";
static const int Standard_Flag = 19;
static const int Germany_Flag = 18;

static NadRecord Initial_Record(void) {
  NadRecord r{};
  r.flagPicture = r.userAnnex = r.naVariant = -1;
  return r;
}

static NadRecord ActiveNadRecord = Initial_Record();
static char* ActiveNadName = nullptr;
static int ActiveNadFlagPicture = -1;
static int NadEC1TablesPending = 1;
static int Active_File_Read = 0;
static int Active_Fault = 0;  // a NAD_FILE_ state but NAD_FILE_WHOLE: nothing may be proved
static char Active_Fault_Reason[NAD_FILE_REASON_SIZE];  // the file and why it is unreadable, or ""
// The file read, while it lacked an EC 3 sub-block (ec3.defaulted), or "".
static char Defaulted_File[NAD_FILE_REASON_SIZE];

static char* Registry_Name[NAD_REGISTRY_MAX];
static int Registry_Flag[NAD_REGISTRY_MAX];
static int Registry_File[NAD_REGISTRY_MAX];
static int Registry_Count = 0;

// The name a data file asked for that is not installed, while
// "Deutschland" stands in for it, and the folder of user annexes searched
// for it ("" without a user data folder); null when none stands.
static char* Replaced_Name = nullptr;
static char Replaced_Folder[NAD_FILE_REASON_SIZE];

static NadMissingWarning Missing_Warning = nullptr;
static NadSelectionSheet Selection_Sheet = nullptr;

static char* Copy_Text(const char* text) {
  char* copy = Tracked_Strdup(__FILE__, __LINE__, "null", text);
  if (!copy) Abort_Out_Of_Memory();
  return copy;
}

static void Free_Text(char*& text) {
  Tracked_Free(__FILE__, __LINE__, "null", text);
  text = nullptr;
}

// ActiveNadName is replaced, never edited in place.
static void Replace_Active_Name(const char* name) {
  char* copy = Copy_Text(name);
  Free_Text(ActiveNadName);
  ActiveNadName = copy;
}

static void Add_Registry_Entry(const char* name, int flag, int fileNumber) {
  Registry_Name[Registry_Count] = Copy_Text(name);
  Registry_Flag[Registry_Count] = flag;
  Registry_File[Registry_Count] = fileNumber;
  ++Registry_Count;
}

// Header of user annex n: the version line, the flag picture and the name.
// 0 when there is no such file.  A file that cannot be read gives flag 0
// and an empty name.
static int Read_User_Annex_Header(const std::string& path, int* flag, char* name) {
  int state;
  FILE* file = Open_NAD_File(path.c_str(), &state);
  *flag = 0;
  name[0] = '\0';
  if (!file) return state != NAD_FILE_MISSING;
  char line[HEADER_LINE_SIZE];
  if (std::fgets(line, sizeof line, file) && !std::strchr(line, '\n')) Skip_Rest_Of_Line(file);
  if (!Read_NAD_Ints(file, {flag})) *flag = 0;
  Read_Quoted_String(file, name);
  std::fclose(file);
  return 1;
}

const char* Scan_NAD_Registry(void) {
  Safeguard_Proper_Version();
  if (Registry_Count == 0) {
    Add_Registry_Entry(Standard_Name, Standard_Flag, 0);
    Add_Registry_Entry(Germany_Name, Germany_Flag, 0);
  } else {
    for (int i = 2; i < Registry_Count; ++i) Free_Text(Registry_Name[i]);
    Registry_Count = 2;
  }
  const char* dram = JOVGetEnv("DRAM");
  if (!dram) return nullptr;
  const std::string folder = std::string(dram) + "/NADS/";
  // The numbers are dense: the first missing one ends the list.  A full
  // registry takes no more annexes.
  for (int n = 1; Registry_Count < NAD_REGISTRY_MAX; ++n) {
    int flag;
    char name[QUOTED_STRING_SIZE];
    if (!Read_User_Annex_Header(folder + std::to_string(n) + ".NAD", &flag, name)) break;
    Add_Registry_Entry(name, flag, n);
  }
  if (!ActiveNadName) ActiveNadName = Copy_Text(Germany_Name);
  return ActiveNadName;
}

static int Find_Registry_Entry(const char* name) {
  if (!name) return -1;
  for (int i = 0; i < Registry_Count; ++i)
    if (std::strcmp(Registry_Name[i], name) == 0) return i;
  return -1;
}

// A user annex whose file could not be read for its name: any name not
// found may be its.
static int Find_Unnamed_User_Annex(void) {
  for (int i = 2; i < Registry_Count; ++i)
    if (Registry_Name[i][0] == '\0') return i;
  return -1;
}

static const char Default_Fault_Consequence[] = "; mit ihm wird nichts nachgewiesen.";
static const char* Fault_Consequence = Default_Fault_Consequence;
// The default words hold only where nothing reads the annex again.  The
// first look at the annex activates the fallback before a data file names
// its annex, which then reads it anew: a fault of that first read is said
// with words that stay true when the new read succeeds.
static const char Fallback_Fault_Consequence[] = "; bis es neu gelesen wird, wird mit ihm nichts nachgewiesen.";
static int Activating_Fallback = 0;  // set while Ensure_Active_NAD activates
// The name of the annex whose fault was said with the fallback's words,
// or null: a new read of it that succeeds says so.
static char* Fallback_Fault_Name = nullptr;

void Set_NAD_Fault_Consequence(const char* words) {
  Fault_Consequence = words ? words : Default_Fault_Consequence;
}

// An annex file that exists but cannot be read whole: the record keeps the
// built-in defaults, which must not pass for the annex's values, and the
// proofs refuse to run (Get_Active_NAD_Fault).  Said at every activation,
// an unreadable file with the reason (Open_NAD_File), whose line breaks and
// escape byte would break the print list's record.  A read that the end of
// the program cut short is said as that alone: the file may be whole, and
// nothing is read anew or proved any more.
static int Refuse_Active_Annex(int fault, const char* reason) {
  assert(fault == NAD_FILE_MISSING || fault == NAD_FILE_UNREADABLE || fault == NAD_FILE_DAMAGED ||
         fault == NAD_FILE_ENDED);
  Reset_Active_NAD_Record();
  Active_File_Read = 0;
  Active_Fault = fault;
  Copy_String_Bounded(Active_Fault_Reason, reason, sizeof Active_Fault_Reason);
  Remove_Print_Breaks(Active_Fault_Reason);
  const bool fallback = Activating_Fallback && Fault_Consequence == Default_Fault_Consequence;
  char text[PRINT_TEXT_SIZE + NAD_FILE_REASON_SIZE + CONSEQUENCE_SIZE];
  Describe_NAD_File_Fault(text, sizeof text, fault, ActiveNadName,
                          fallback ? Fallback_Fault_Consequence : Fault_Consequence, Active_Fault_Reason);
  PrintMessage(text);
  Free_Text(Fallback_Fault_Name);
  if (fallback && fault != NAD_FILE_ENDED) Fallback_Fault_Name = Copy_Text(ActiveNadName);
  return 0;
}

// A read that succeeds after the fault of the annex was said with the
// fallback's words: said, since the run goes on to prove with it.
static void Say_Annex_Read_Anew(void) {
  if (!Fallback_Fault_Name) return;
  if (Active_File_Read && std::strcmp(Fallback_Fault_Name, ActiveNadName) == 0) {
    char text[PRINT_TEXT_SIZE];
    std::snprintf(text, sizeof text, "Das Anwendungsdokument «%s» wurde neu gelesen; mit ihm wird nachgewiesen."_cp,
                  ActiveNadName);
    PrintMessage(text);
  }
  Free_Text(Fallback_Fault_Name);
}

// Why user annex n gave the list no name, into reason (NAD_FILE_REASON_SIZE
// bytes); "" when it names one now.
static void Find_Unreadable_Reason(int fileNumber, char* reason) {
  reason[0] = '\0';
  const char* dram = JOVGetEnv("DRAM");
  if (!dram) return;
  const std::string path = std::string(dram) + "/NADS/" + std::to_string(fileNumber) + ".NAD";
  Describe_NAD_File_Head(path.c_str(), reason);
}

// An annex file older than an EC 3 sub-block is read with that block's
// recommended values, which the annex's name must not pass for: said at
// each activation, with the file and the values taken.
static void Say_Defaulted_Blocks(int fileNumber, const char* builtin) {
  Defaulted_File[0] = '\0';
  const NadEC3Block& ec3 = ActiveNadRecord.ec3;
  if (!Active_File_Read || !ec3.defaulted) return;
  Compose_NAD_File_Path(fileNumber, builtin, Defaulted_File, sizeof Defaulted_File);
  for (const int bit : {NAD_EC3_1_DEFAULTED, NAD_EC3_8_DEFAULTED}) {
    if (!(ec3.defaulted & bit)) continue;
    char values[PRINT_TEXT_SIZE];
    Describe_NAD_EC3_Factors(&ec3, bit, values, sizeof values);
    char text[2 * PRINT_TEXT_SIZE + NAD_FILE_REASON_SIZE];
    std::snprintf(text, sizeof text,
                  "Im Anwendungsdokument «%s» (Datei %s) fehlt der Block «%s»; es gelten seine empfohlenen Werte, "
                  "unter ihnen %s."_cp,
                  ActiveNadName, Defaulted_File, NAD_EC3_Sub_Block_Name(bit), values);
    PrintMessage(text);
  }
}

void Reset_Active_NAD_Record(void) {
  if (NadEC1TablesPending) Load_NAD_EC1_Shapes(&ActiveNadRecord.ec1);
  Init_NAD_Record(&ActiveNadRecord);
  NadEC1TablesPending = 0;
}

// Set while the annex a data file names is activated: a built-in annex
// file that is missing then refuses the annex, since the file's proof would
// otherwise take the recommended values for the annex it names.
static int Named_By_Data_File = 0;

int Activate_NAD(void) {
  int index = Find_Registry_Entry(ActiveNadName);
  const int unnamed = index < 0 && ActiveNadName ? Find_Unnamed_User_Annex() : -1;
  int fileNumber = 0;
  Active_Fault = 0;
  if (index >= 0) {
    ActiveNadFlagPicture = Registry_Flag[index];
    fileNumber = Registry_File[index];
  } else if (unnamed >= 0) {
    // Not "Deutschland" in its place: the annex named may be the one that
    // could not be read.
    ActiveNadFlagPicture = Registry_Flag[unnamed];
    char reason[NAD_FILE_REASON_SIZE];
    Find_Unreadable_Reason(Registry_File[unnamed], reason);
    // A file that opens now was not read for its name because the end of
    // the program stopped every read: no fault of the file is known.
    if (!reason[0] && Host_End_Requested()) return Refuse_Active_Annex(NAD_FILE_ENDED, reason);
    return Refuse_Active_Annex(NAD_FILE_UNREADABLE, reason);
  } else {
    if (NadTraceSwitch)
      std::printf("Can't find %s, taking Deutschland instead\n", ActiveNadName ? ActiveNadName : "");
    Replace_Active_Name(Germany_Name);
    index = 1;
    const int known = Registry_Count > 1;
    ActiveNadFlagPicture = known ? Registry_Flag[1] : Germany_Flag;
    fileNumber = known ? Registry_File[1] : 0;
  }
  const char* builtin = index == 0 ? "Standard" : Germany_Name;
  Reset_Active_NAD_Record();
  int state;
  char reason[NAD_FILE_REASON_SIZE];
  Active_File_Read = Load_NAD_File(fileNumber, builtin, &ActiveNadRecord, &state, reason);
  // A user annex was there when the registry was scanned: gone now, it
  // cannot be read.  A built-in file that is missing leaves the defaults in
  // use, and the print-outs name them, unless a data file named the annex.
  if (state == NAD_FILE_MISSING && fileNumber > 0) state = NAD_FILE_UNREADABLE;
  if (state == NAD_FILE_UNREADABLE || state == NAD_FILE_DAMAGED || state == NAD_FILE_ENDED ||
      (state == NAD_FILE_MISSING && Named_By_Data_File))
    return Refuse_Active_Annex(state, reason);
  Say_Annex_Read_Anew();
  Say_Defaulted_Blocks(fileNumber, builtin);
  return Active_File_Read;
}

void Ensure_Active_NAD(void) {
  if (ActiveNadName) return;
  Scan_NAD_Registry();
  Replace_Active_Name(Germany_Name);
  if (NadTraceSwitch) std::printf("\nSET: Preparing %s ...\n", ActiveNadName);
  Activating_Fallback = 1;
  Activate_NAD();
  Activating_Fallback = 0;
}

// Where an annex not found was looked for, into text: the built-ins and
// the folder of the user's annexes.
static void Describe_Search(const char* folder, char* text, size_t size) {
  if (folder[0])
    std::snprintf(text, size, "weder eingebaut noch im Ordner %s", folder);
  else
    std::snprintf(text, size, "%s", "nicht eingebaut; kein Ordner für eigene Anwendungsdokumente"_cp);
}

// Batch runs and runs without the warning sheet say it on standard error,
// with where the annex was looked for.
static int Warn_Missing_Annex(const char* requested) {
  if (!Batch_Mode_Flag && Missing_Warning) {
    if (Missing_Warning(requested, ActiveNadName) && Selection_Sheet) return Selection_Sheet();
    return 0;
  }
  char search[NAD_FILE_REASON_SIZE + 64];
  Describe_Search(Replaced_Folder, search, sizeof search);
  char line[PRINT_TEXT_SIZE + sizeof search];
  std::snprintf(line, sizeof line,
                "Das mit dem Programm verknüpfte NAD «%s» kann nicht gefunden werden (%s); "
                "es wird auf das NAD «%s» umgeschaltet."_cp,
                requested, search, ActiveNadName);
  Host_Message_Line(line);
  return 0;
}

// "Deutschland" stands in for the annex of the name: noted with the folder
// searched for it.
static void Note_Replaced_Annex(const char* name) {
  Free_Text(Replaced_Name);
  Replaced_Name = Copy_Text(name);
  const char* dram = JOVGetEnv("DRAM");
  Replaced_Folder[0] = '\0';
  if (dram) std::snprintf(Replaced_Folder, sizeof Replaced_Folder, "%s/NADS/", dram);
}

// Activate_NAD for the annex a data file names.
static int Activate_Data_File_NAD(void) {
  Named_By_Data_File = 1;
  const int read = Activate_NAD();
  Named_By_Data_File = 0;
  return read;
}

int Activate_NAD_by_Name(const char* name) {
  Scan_NAD_Registry();
  // The same name replaced already was said when it was first read: a
  // window reads the data file it saved again.
  const bool said = name && Replaced_Name && std::strcmp(Replaced_Name, name) == 0;
  Free_Text(Replaced_Name);
  Free_Text(ActiveNadName);
  if (!name) {
    ActiveNadName = Copy_Text(Germany_Name);
    return Activate_Data_File_NAD();
  }
  const int local = std::strcmp(name, NAD_LOCAL_NAME) == 0;
  ActiveNadName = Copy_Text(local ? Germany_Name : name);
  Activate_Data_File_NAD();
  if (local || std::strcmp(ActiveNadName, name) == 0) return 0;
  Note_Replaced_Annex(name);
  return said ? 0 : Warn_Missing_Annex(name);
}

const char* Get_Replaced_NAD_Name(void) {
  static char text[QUOTED_STRING_SIZE];
  Copy_String_Bounded(text, Replaced_Name ? Replaced_Name : "", sizeof text);
  Remove_Print_Breaks(text);
  return text;
}

const char* Get_Replaced_NAD_Folder(void) {
  static char text[NAD_FILE_REASON_SIZE];
  Copy_String_Bounded(text, Replaced_Name ? Replaced_Folder : "", sizeof text);
  Remove_Print_Breaks(text);
  return text;
}

const char* Get_Replaced_NAD_Search(void) {
  static char text[NAD_FILE_REASON_SIZE + 64];
  text[0] = '\0';
  if (Replaced_Name) Describe_Search(Get_Replaced_NAD_Folder(), text, sizeof text);
  return text;
}

void Keep_Chosen_NAD(void) { Free_Text(Replaced_Name); }

/* ---- names ---- */

// Line breaks and the escape byte would break a print-list record.
static const char* Printable_Name(const char* name) {
  static char text[QUOTED_STRING_SIZE];
  Copy_String_Bounded(text, name, sizeof text);
  Remove_Print_Breaks(text);
  return text;
}

const char* Get_Active_NAD_Name(void) {
  Scan_Application_Registry();
  Ensure_Active_NAD();
  return ActiveNadName;
}

const char* Get_Active_NAD_Display_Name(void) {
  static char display[QUOTED_STRING_SIZE + 24];
  const char* name = Get_Active_NAD_Name();
  // The defaults in place of a built-in file that is not there are what the
  // checks use: the proof names them, not the annex that was meant.
  if (!Is_Active_NAD_File_Read() && !Active_Fault) return Standard_Name;
  if (std::strcmp(name, Germany_Name) == 0 || std::strcmp(name, Standard_Name) == 0) return name;
  std::snprintf(display, sizeof display, "%s (benutzerdefiniert)", Printable_Name(name));
  return display;
}

int Get_Active_NAD_Flag(void) {
  Scan_Application_Registry();
  Ensure_Active_NAD();
  return ActiveNadFlagPicture;
}

int Is_Active_NAD_File_Read(void) {
  Get_Active_NAD_Name();
  return Active_File_Read;
}

const char* Get_Active_NAD_Print_Name(void) {
  const char* name = Get_Active_NAD_Name();
  return Printable_Name(Is_Active_NAD_File_Read() ? name : Standard_Name);
}

int Get_Active_NAD_Fault(void) {
  Get_Active_NAD_Name();
  return Active_Fault;
}

const char* Get_Active_NAD_Fault_Text(void) {
  static char text[PRINT_TEXT_SIZE + NAD_FILE_REASON_SIZE];
  if (!Get_Active_NAD_Fault()) return "";
  Describe_NAD_File_Fault(text, sizeof text, Active_Fault, Printable_Name(ActiveNadName), "", Active_Fault_Reason);
  return text;
}

const char* Get_NAD_File_Advice_Row(void) {
  static char row[PRINT_TEXT_SIZE];
  if (Is_Active_NAD_File_Read()) return "";
  std::snprintf(row, sizeof row,
                " Datei des nationalen Anhangs %s nicht lesbar: es gelten die %s  %s",
                Printable_Name(ActiveNadName), Standard_Name, Get_Advice_Marker());
  return row;
}

// "Block «NAME» fehlt in der Datei PATH: es gelten seine empfohlenen Werte"
// of the sub-block of bit into text, when the annex file read lacked it;
// else "" and false.
static bool Say_Defaulted_Block(int bit, char* text, size_t size) {
  text[0] = '\0';
  if (!Is_Active_NAD_File_Read() || Active_Fault || !(ActiveNadRecord.ec3.defaulted & bit)) return false;
  char file[NAD_FILE_REASON_SIZE];
  Copy_String_Bounded(file, Defaulted_File, sizeof file);
  Remove_Print_Breaks(file);
  std::snprintf(text, size, "Block «%s» fehlt in der Datei %s: es gelten seine empfohlenen Werte"_cp,
                NAD_EC3_Sub_Block_Name(bit), file);
  return true;
}

constexpr int SAID_SIZE = int(PRINT_TEXT_SIZE) + NAD_FILE_REASON_SIZE;

const char* Get_NAD_Defaulted_Block_Row(int bit) {
  static char row[SAID_SIZE + 64];
  char said[SAID_SIZE];
  if (!Say_Defaulted_Block(bit, said, sizeof said)) return "";
  std::snprintf(row, sizeof row, " %s  %s", said, Get_Advice_Marker());
  return row;
}

const char* Get_NAD_Defaulted_Block_Note(int bit) {
  static char note[SAID_SIZE + int(PRINT_TEXT_SIZE) + 16];
  char said[SAID_SIZE];
  if (!Say_Defaulted_Block(bit, said, sizeof said)) return "";
  char values[PRINT_TEXT_SIZE];
  Describe_NAD_EC3_Factors(&ActiveNadRecord.ec3, bit, values, sizeof values, true);
  std::snprintf(note, sizeof note, "%s, unter ihnen %s", said, values);
  return note;
}

/* ---- blocks ---- */

static NadRecord* Active_Record(void) {
  Scan_Application_Registry();
  Ensure_Active_NAD();
  if (ActiveNadRecord.flagPicture < 0) Reset_Active_NAD_Record();
  return &ActiveNadRecord;
}

NadEC0Block* Get_NAD_EC0_Block(void) { return &Active_Record()->ec0; }
NadEC1Block* Get_NAD_EC1_Block(void) { return &Active_Record()->ec1; }
NadEC2Block* Get_NAD_EC2_Block(void) { return &Active_Record()->ec2; }
NadEC3Block* Get_NAD_EC3_Block(void) { return &Active_Record()->ec3; }
NadEC5Block* Get_NAD_EC5_Block(void) { return &Active_Record()->ec5; }
NadEC6Block* Get_NAD_EC6_Block(void) { return &Active_Record()->ec6; }
NadEC9Block* Get_NAD_EC9_Block(void) { return &Active_Record()->ec9; }
int Get_NAD_Variant(void) { return Active_Record()->naVariant; }

/* ---- the annex block of component data files ---- */

static const char Section_Key[] = "ACTIV_NADNAME";

// The line in which the file ends (1 the first; a line end, LF, CR LF or
// CR alone, ends the line it stands in), and whether that line, ended by
// the file instead of a line end, begins the section's key line: a file
// cut in it.
static long Last_Line(FILE* file, bool* in_key) {
  std::rewind(file);
  const size_t key = sizeof Section_Key - 1;
  long line = 1;
  size_t at = 0;  // of the key's letters, those the last line begins with
  bool key_so_far = true, ended_line = false, any = false;
  for (int c, last = EOF; (c = std::getc(file)) != EOF; last = c) {
    if (c == '\n' && last == '\r') continue;  // the CR ended the line
    if (ended_line) ++line, at = 0, key_so_far = true;
    ended_line = c == '\n' || c == '\r';
    any = true;
    if (ended_line) continue;
    key_so_far = key_so_far && at < key && c == Section_Key[at];
    ++at;
  }
  *in_key = any && !ended_line && key_so_far && at > 0;
  return line;
}

int Read_NAD_Section(FILE* file, char* name, long* last_line) {
  assert(name);
  name[0] = '\0';
  if (!file) return NAD_SECTION_NONE;
  int found = NAD_SECTION_NAMED;
  if (!Find_Keyword_Line_Value(Section_Key, file, nullptr)) {
    found = NAD_SECTION_NONE;
  } else {
    int ended = QUOTED_NAME_NOT_OPENED;
    Read_Quoted_Name(file, name, &ended);
    if (ended == QUOTED_NAME_FILE_ENDED) found = NAD_SECTION_CUT;
    if (ended != QUOTED_NAME_FILE_ENDED && ended != QUOTED_NAME_LINE_ENDED) Skip_Rest_Of_Line(file);
  }
  if (!last_line) return found;
  bool in_key = false;
  const long at = std::ftell(file);
  const long line = Last_Line(file, &in_key);
  std::fseek(file, at, SEEK_SET);
  *last_line = line;
  return found == NAD_SECTION_NONE && in_key ? NAD_SECTION_CUT : found;
}

int Activate_Data_File_NAD_Name(const char* name) {
  if (name && name[0]) return Activate_NAD_by_Name(name);
  Scan_NAD_Registry();
  Free_Text(Replaced_Name);
  Replace_Active_Name(Germany_Name);
  return Activate_Data_File_NAD();
}

int Read_ACTIV_NADNAME(FILE* file) {
  char name[QUOTED_STRING_SIZE];
  Read_NAD_Section(file, name, nullptr);
  return Activate_Data_File_NAD_Name(name);
}

int Write_ACTIV_NADNAME(FILE* file) {
  if (!file) return 1;
  Ensure_Active_NAD();
  // What the reader took, the writer writes back: the annex asked for,
  // not the one that stands in for it.
  const char* name = Replaced_Name ? Replaced_Name : ActiveNadName;
  if (std::fprintf(file, "\n\nACTIV_NADNAME\n") < 0) return 1;
  if (std::fprintf(file, "%c%s%c\n", CP850_LEFT_GUILLEMET, name, CP850_RIGHT_GUILLEMET) < 0) return 1;
  return 0;
}

int Write_Active_NAD_Name(FILE* file) { return Write_ACTIV_NADNAME(file); }

/* ---- selection ---- */

int Select_NAD(void) {
  Ensure_Active_NAD();
  if (!Batch_Mode_Flag && Selection_Sheet) return Selection_Sheet();
  return Activate_NAD();
}

// Main calls this once the screen is there: from then on a missing annex
// and the annex button open their sheets.
void NAD_Startup_Hook(void) { Set_NAD_Selection_Sheets(Show_NAD_Missing_Warning, Edit_NAD_Selection_Sheet); }

int Save_Active_NAD_Copy(const char* path) {
  if (!path) return 0;
  return Write_NAD_File((std::string(path) + "_EC2.NAD").c_str(), Active_Record());
}

int Get_NAD_Registry_Count(void) { return Registry_Count; }

const char* Get_NAD_Registry_Name(int index) {
  return index >= 0 && index < Registry_Count ? Registry_Name[index] : nullptr;
}

int Get_NAD_Registry_Flag(int index) {
  return index >= 0 && index < Registry_Count ? Registry_Flag[index] : -1;
}

int Get_NAD_Registry_File(int index) {
  return index >= 0 && index < Registry_Count ? Registry_File[index] : -1;
}

void Set_Active_NAD_Name(const char* name) {
  if (name) Replace_Active_Name(name);
}

void Set_NAD_Selection_Sheets(NadMissingWarning warning, NadSelectionSheet sheet) {
  Missing_Warning = warning;
  Selection_Sheet = sheet;
}

void Restart_Active_NAD(void) {
  for (int i = 0; i < Registry_Count; ++i) Free_Text(Registry_Name[i]);
  Registry_Count = 0;
  Free_Text(ActiveNadName);
  Free_Text(Replaced_Name);
  Replaced_Folder[0] = '\0';
  Free_NAD_EC1_Tables(&ActiveNadRecord.ec1);
  ActiveNadRecord = Initial_Record();
  ActiveNadFlagPicture = -1;
  NadEC1TablesPending = 1;
  Active_File_Read = 0;
  Active_Fault = 0;
  Fault_Consequence = Default_Fault_Consequence;
  Free_Text(Fallback_Fault_Name);
  Defaulted_File[0] = '\0';
}
