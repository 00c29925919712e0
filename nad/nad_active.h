// The active national annex: the one annex record the module computes with,
// the registry of the annexes that can be chosen (the built-ins
// "EC-Standardparameter" and "Deutschland", then the user's annex files),
// activation by name, the lazy getters through which everything else reads
// the parameter blocks, and the "ACTIV_NADNAME" block of component data
// files.  "Deutschland" is the fallback whenever no annex or an unknown one
// is named; an unknown name a data file gives is kept beside it, for the
// print list to say and the save to write back.
#pragma once

#include <cstdio>

#include "nad/nad_file.h"

enum { NAD_REGISTRY_MAX = 300 };

// The user annexes fill the registry beside the two built-ins.
static_assert(NAD_USER_ANNEX_MAX == NAD_REGISTRY_MAX - 2);

// How old data files name the German annex, "Deutschland".
inline constexpr char NAD_LOCAL_NAME[] = "lokale Definitionen";

// Rebuilds the registry (after the one-time migration of the old annex
// collection); returns the active name, or null without a user data folder.
const char* Scan_NAD_Registry(void);
// Activates the active name (an unknown name silently becomes
// "Deutschland"): the record is reset to the built-in defaults and the
// annex file read over them.  1 when the file was read, 0 when the record
// stays at the defaults.  A file read whose section #EC3 lacks a sub-block
// keeps that block's recommended values, and the activation says so in a
// message for each: "Im Anwendungsdokument «NAME» (Datei PATH) fehlt der
// Block «EC3-8 Parameter»; es gelten seine empfohlenen Werte, unter ihnen
// gM3 = 1.25, ... ." (Describe_NAD_EC3_Factors).  An annex file that exists but cannot be read
// whole leaves the defaults and makes the annex faulty (see
// Get_Active_NAD_Fault), which is said in a message box (on standard error
// in batch mode); so does a read that the end of the program cut short,
// said as that alone (Describe_NAD_File_Fault).  So does an unknown name
// while a user annex file could not be read for its name: it may be that
// annex's.
int Activate_NAD(void);
// Activates the annex a data file names; an unknown name activates
// "Deutschland" in its place (Get_Replaced_NAD_Name) and shows the
// missing-annex warning (a line on standard error in batch mode, naming
// where the annex was looked for), unless a user annex file could not be
// read for its name (see Activate_NAD), or the same name stands replaced
// already: the warning was shown, and a window reads the file it saved
// again.  "lokale Definitionen" means "Deutschland".  A
// built-in annex whose file is missing from the program folder makes the
// annex faulty as a file that cannot be read does (NAD_FILE_MISSING), said
// the same way: the data file's proof must not take the recommended values
// for it.
int Activate_NAD_by_Name(const char* name);
// Activates "Deutschland" when nothing was chosen yet.
void Ensure_Active_NAD(void);

// The annex a data file named that is not installed, while "Deutschland"
// stands in for it (Activate_NAD_by_Name): the proof computes with
// "Deutschland" and says so, and a save writes the name back
// (Write_ACTIV_NADNAME), so that the file keeps the annex it asks for.
// It stands until another name is activated from a data file or the user
// chooses an annex (Keep_Chosen_NAD).  "" when none stands; line breaks
// and the print-list escape byte removed (static buffer).
const char* Get_Replaced_NAD_Name(void);
// Where it was looked for, completing "nicht gefunden (...)": "weder
// eingebaut noch im Ordner PATH/NADS/", or without a user data folder
// "nicht eingebaut; kein Ordner für eigene Anwendungsdokumente"; "" when
// none stands (static buffer, print breaks removed).
const char* Get_Replaced_NAD_Search(void);
// The folder of the user's annexes searched, "PATH/NADS/", or "" (static
// buffer, print breaks removed).
const char* Get_Replaced_NAD_Folder(void);
// The annex active now is the user's choice (the selection sheet ended
// with OK): a replacement no longer stands, and a save names the active
// annex.
void Keep_Chosen_NAD(void);
// Back to the built-in defaults of every block; no file is read.
void Reset_Active_NAD_Record(void);

const char* Get_Active_NAD_Name(void);
// The name for print-outs: the built-ins as they are, a user annex with
// " (benutzerdefiniert)" appended (static buffer; line breaks and the
// print-list escape byte removed).  "EC-Standardparameter" when a built-in
// annex file that is not there left the defaults in use.
const char* Get_Active_NAD_Display_Name(void);
int Get_Active_NAD_Flag(void);

// The blocks of the active annex; never null.
NadEC0Block* Get_NAD_EC0_Block(void);
NadEC1Block* Get_NAD_EC1_Block(void);
NadEC2Block* Get_NAD_EC2_Block(void);
NadEC3Block* Get_NAD_EC3_Block(void);
NadEC5Block* Get_NAD_EC5_Block(void);
NadEC6Block* Get_NAD_EC6_Block(void);
NadEC9Block* Get_NAD_EC9_Block(void);
int Get_NAD_Variant(void);

// Whether the last activation read the annex file.  When it did not, the
// blocks hold the built-in recommended values although the active name may
// say otherwise, and print-outs must say so.
int Is_Active_NAD_File_Read(void);
// The name of the values in use, as print-outs head them: the active name
// when its file was read, else "EC-Standardparameter"; line breaks and the
// print-list escape byte removed (static buffer).
const char* Get_Active_NAD_Print_Name(void);
// When the annex file could not be read: one print-list table row (raw
// text, without line end) saying so, with the advice marker; else "".
const char* Get_NAD_File_Advice_Row(void);
// When the annex file read lacked the EC 3 sub-block of bit
// (NAD_EC3_1_DEFAULTED or NAD_EC3_8_DEFAULTED, nad_ec3.h), whose
// recommended values then stand in the record (said at the activation,
// with the file and the values): one print-list table row (raw text,
// without line end) saying so with the file and the advice marker; else "".
// Static buffer.
const char* Get_NAD_Defaulted_Block_Row(int bit);
// The same as a text of its own, for the print list of a proof that
// computes with those values, which names them: "Block «EC3-8 Parameter»
// fehlt in der Datei PATH: es gelten seine empfohlenen Werte, unter ihnen
// γM3 = 1.25, ..., γM5 = 1.00, ..." (γ and its lowered index in the print
// list's font); "" when the block was read.  Static buffer.
const char* Get_NAD_Defaulted_Block_Note(int bit);
// 0 when the active annex may be computed with; NAD_FILE_UNREADABLE or
// NAD_FILE_DAMAGED (nad_file.h) when its file exists but could not be read
// whole, NAD_FILE_ENDED when the end of the program cut its read short,
// NAD_FILE_MISSING when a data file named a built-in annex whose file is
// not there: then nothing may be proved until another annex is activated.
int Get_Active_NAD_Fault(void);
// With a fault, the words that say so with the annex's name ("Das
// Anwendungsdokument «NAME» ist beschädigt"; line breaks and the print-list
// escape byte removed); else "".  Static buffer.
const char* Get_Active_NAD_Fault_Text(void);

// The annex block of the component data file.  Reading activates the annex
// found (or "Deutschland") as Activate_NAD_by_Name does and returns the
// activation's result; the name is read between guillemets of code page
// 850 or of UTF-8, as an editor that saved the file as UTF-8 left it.
// Writing names the annex a data file asked for while "Deutschland" stands
// in for it (Get_Replaced_NAD_Name), else the active one; it returns 0
// when written, 1 on a write error.
int Read_ACTIV_NADNAME(FILE* file);
int Write_ACTIV_NADNAME(FILE* file);
// The same section read, nothing activated: the name into name (100
// bytes, QUOTED_STRING_SIZE; empty when none is read) and what was found:
// NAD_SECTION_NAMED (also a name ended by its line, one cut after 100
// letters, an empty one, or none where something else follows the key
// line), NAD_SECTION_NONE (no key line), NAD_SECTION_CUT (the file ends in
// the section: in its key line, before its name opens or inside it).
// Only with last_line is the file's end looked at: *last_line is then the
// line in which the file ends (1 the first), and a file cut in the key
// line is told from one without it (NONE without last_line).  The file's
// position is after the line that holds the name (or after what stands in
// its place), where the text that follows the section begins.
int Read_NAD_Section(FILE* file, char* name, long* last_line);
enum { NAD_SECTION_NAMED, NAD_SECTION_NONE, NAD_SECTION_CUT };
// Activates the annex of a name read from a data file as Read_ACTIV_NADNAME
// does: an empty one (or null) is "Deutschland".
int Activate_Data_File_NAD_Name(const char* name);
int Write_Active_NAD_Name(FILE* file);

// The selection sheet (button 8 of the button bar): the result of the
// activation it ends with.  Without a sheet the active annex is activated
// again.
int Select_NAD(void);
// Installs the selection sheet and the missing-annex warning (nad_sheets.h);
// main calls it once after the screen is set up, never in batch mode.
void NAD_Startup_Hook(void);
// Writes the active record as annex file text to path + "_EC2.NAD"; 1 when
// written, 0 otherwise.
int Save_Active_NAD_Copy(const char* path);

// The registry as the selection sheet lists it.
int Get_NAD_Registry_Count(void);
const char* Get_NAD_Registry_Name(int index);  // null outside the registry
int Get_NAD_Registry_Flag(int index);          // -1 outside the registry
// The file number of an entry: 0 for the built-ins, n for user annex n;
// -1 outside the registry.
int Get_NAD_Registry_File(int index);
// Makes a copy of name the active name (activated by the next Activate_NAD).
void Set_Active_NAD_Name(const char* name);

// The sheets of the annex selection, installed by their owner.  The warning
// gets the requested and the active name and answers 1 when the user asks
// to choose another annex; the sheet answers the result of its activation.
// Without them (and always in batch mode) the warning is a line on standard
// error and no sheet opens.
typedef int (*NadMissingWarning)(const char* requested, const char* active);
typedef int (*NadSelectionSheet)(void);
void Set_NAD_Selection_Sheets(NadMissingWarning warning, NadSelectionSheet sheet);

// What the message of an annex that cannot be used (Activate_NAD) says
// after its fault of the proofs: by default "; mit ihm wird nichts
// nachgewiesen.", which holds where nothing reads the annex again (a batch
// run, the read-back of a save); the window, which reads it anew at its
// selection and at the save, says so (line breaks split the message into
// lines).  With the default, the fallback that the first look at the annex
// activates (Ensure_Active_NAD), which a data file's annex then activates
// anew, says "; bis es neu gelesen wird, wird mit ihm nichts
// nachgewiesen."; when the same annex is then read, "Das
// Anwendungsdokument «NAME» wurde neu gelesen; mit ihm wird nachgewiesen."
// follows.  A read that the end of the program cut short takes no words:
// nothing is read anew or proved after it.  Null puts back the default;
// the words are kept, not copied.
void Set_NAD_Fault_Consequence(const char* words);

// Forgets the active annex and the registry: the state of a new run.
void Restart_Active_NAD(void);
