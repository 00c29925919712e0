// Imported sections: cross sections that the standard shapes cannot describe,
// brought in from the cross-section program 9V-TAVO or written by the
// module's own thin-walled export.  Each travels as a text object in the
// transfer file and lives in the run as an ImportedSection, a reference-
// counted holder of the object's whole text kept in one list.  A section's
// 1-based position in the list is its number in the block file and the
// section store (qimport_files.h).
//
// The transfer file is the component base followed by "XPRT.TMP": the whole
// base, so that components whose bases begin alike ("RHSK", "RHSKA") never
// share it, and the lock on the base covers it.  Its text, in the module's
// code page, every line ending in a line feed, numbers as "%.6g":
//
//     (empty)
//     OBJECT
//     1 NUMBER-1 NUMBER            (1000 1001 without a positive number)
//     «NAME»                        the name padded or cut to 24 characters
//     (empty)
//     NODES n                       then n rows "id y z"
//     (empty)
//     LINES m                       then m rows "id start end (ta+te)/2"
//     (empty)
//     NEWLINES                      then m rows "id start end 0 0 p0 p1 p2
//                                   type p5 p6 p7 p8 1 p3 p4 0"
//      -1
//     COUNT V1 ... V10              only with a values callback
//
// p0 to p8 are the line parameters in the order of XPRTLineRecord.  Files of
// 9V-TAVO may carry further parts ("VALUES", "PICTURE", "POLYS", "NEWPOLYS",
// "FEMVALUES").
#pragma once

enum {
  IMPORTED_NAME_LENGTH = 24,  // characters of a name in the files
  IMPORTED_NAME_SIZE = 28,
  IMPORTED_SETTING_MAX = 99,  // characters of a file name or caller name setting
  XPRT_PARAMS = 9,
  XPRT_VALUES_MAX = 10,
};

// Section types; Run_TAVO_Program takes them as a bit mask.
enum { IMPORTED_EMPTY = 0, IMPORTED_THIN_WALLED = 1, IMPORTED_THICK_WALLED = 2 };

// Section values a section's maker gives in place of those its lines
// integrate to, in the frame of its nodes (cm, cm², cm³, cm⁴, radians): the
// area, the centroid, the principal angle and second moments (the first
// axis within 45° of y) and the moduli of the extreme fibres, each I over
// the fibre's signed distance from the centroid (W1 across the first axis,
// along z when alpha is 0; W2 across the second).  The module's export
// gives them to a section whose lines leave part of it out, so that its
// stresses are those of the whole section: the plates of a rolled channel
// without the root fillets.  given 0: none, as for every section read from
// a file or edited.
struct ImportedSectionValues {
  int given;
  double A, y_s, z_s, alpha, I_1, I_2, W1_max, W1_min, W2_max, W2_min;
};

struct ImportedSection {
  int type;
  int length;  // bytes of the content with its terminating zero; 0 without content
  int refs;    // descriptors and profiles that hold the section
  int mark;    // selected for printing
  char name[IMPORTED_NAME_SIZE];  // always the 24 characters read from the file
  char* content;                  // the whole transfer text, zero-terminated
  ImportedSectionValues values;   // its maker's, or none
  ImportedSection* prev;
  ImportedSection* next;
};

// What the writer asks its source for.  Line parameters, all in the units
// of the model: p0 thickness at the start, p1 at the end, p2 arc rise (0
// straight), p3 and p4 end-cut angles at the start and the end in degrees,
// p5 and p6 the corner radii on side 1 (left of the direction) and side 2
// at the start, p7 and p8 those at the end.
struct XPRTNodeRecord {
  int id;
  double y, z;
};
struct XPRTLineRecord {
  int id, start, end, type;
  double p[XPRT_PARAMS];
};
struct XPRTValuesRecord {
  int count;
  double values[XPRT_VALUES_MAX];
};

// Callbacks answer nonzero on success.
typedef int (*XPRTNodeFct)(int index, XPRTNodeRecord* node, void* user);
typedef int (*XPRTLineFct)(int index, XPRTLineRecord* line, void* user);
typedef int (*XPRTValuesFct)(XPRTValuesRecord* values, void* user);

struct XPRTObjectSource {
  const char* name;  // null: the host's current object name, else "QImport"
  int number;
  int node_count;    // both positive
  int line_count;
  XPRTNodeFct node;  // both required
  XPRTLineFct line;
  XPRTValuesFct values;  // optional
  void* user;
};

// The older writer's source: the file up to the LINES rows.
typedef int (*XPRTBasicNodeFct)(int index, int* id, double* y, double* z, void* user);
typedef int (*XPRTBasicLineFct)(int index, int* id, int* start, int* end, double* t, void* user);
struct XPRTBasicSource {
  const char* name;
  int number;
  int node_count;
  int line_count;
  XPRTBasicNodeFct node;
  XPRTBasicLineFct line;
  void* user;
};

// A source whose nodes, lines and values stand in arrays.
struct XPRTArraySource {
  const char* name;
  int number;
  int node_count;
  int line_count;
  const XPRTNodeRecord* nodes;
  const XPRTLineRecord* lines;
  const XPRTValuesRecord* values;  // or null
};

// ---------------------------------------------------------------------------
// The transfer file

// Writes the transfer file and appends a new section (reference count 0)
// read back from it.  The file is written under a temporary name and put
// in place only whole, a link at its name replaced, not written through.
// Null for a missing source, a count that is not positive or a required
// callback missing, when the file cannot be made, when a write or a
// callback fails (nothing is put in place, an old file stays), or when the
// file does not read back.
ImportedSection* Write_XPRT_Object(const XPRTObjectSource* source);
ImportedSection* Write_XPRT_Object_Basic(const XPRTBasicSource* source);
ImportedSection* Write_XPRT_Object_from_Arrays(const XPRTArraySource* source);
// Callbacks over an XPRTArraySource (the user pointer): 0 outside the arrays.
int Copy_XPRT_Node(int index, XPRTNodeRecord* node, void* source);
int Copy_XPRT_Line(int index, XPRTLineRecord* line, void* source);
int Copy_XPRT_Values(XPRTValuesRecord* values, void* source);

// Fills the section from the transfer file: its type from the OBJECT head,
// its name (exactly 24 characters), the whole file as its content.  Any
// failure leaves the section empty (type 0, name "", no content).  The
// file is read only as a regular file, opened without waiting on a pipe or
// device; one that is there but cannot be opened (a link whose target is
// not there too), and one whose read fails, is said with the reason.
void Read_XPRT_Object(ImportedSection* section);

// The transfer file's name part (default "XPRT.TMP") and the caller name
// handed to 9V-TAVO (default "9V-MOLV"); at most 99 characters are kept.
const char* Set_XPRT_File_Name(const char* name);
const char* Set_TAVO_Caller_Name(const char* name);
// The transfer file's path into buffer; null when it does not fit.
char* Get_XPRT_File_Path(char* buffer, int size);

// ---------------------------------------------------------------------------
// The cross-section program (EXEC/9V-TAVO/T) and its model tool (Tessiform)

// Runs 9V-TAVO on a copy of the section's text (when its type is in the
// mask) and waits for it; returns the section re-read from the transfer
// file it leaves (a new one when none was given), else the given section
// unchanged: only when no name is left at the transfer file's place, not
// even a link, did the program leave none.  A missing program says so and
// returns null.
ImportedSection* Run_TAVO_Program(int type_mask, ImportedSection* section);
// Sets the import switch and the thin-walled model's full analysis.
void Enable_TAVO_Import(void);
// 1 when the program and its model tool are installed; tested every call.
int Is_TAVO_Model_Tool_Available(void);
// 0 while the import is not enabled; otherwise the availability, tested
// once per run.
int Get_TAVO_Model_Tool_Flag(void);
// Whether the model tool alone is installed, tested once per run.
int Is_TAVO_Model_Tool_Installed(void);
// Forgets the import switch and the installation tests, as at the start of
// a run.
void Reset_TAVO_Import_State(void);

// ---------------------------------------------------------------------------
// The list and the references

ImportedSection* New_Imported_Section(void);  // empty, at the tail; null without memory
void Delete_Imported_Section(ImportedSection* section);
// A copy of type, length, name and content at the tail, reference count 0:
// an edited section, which keeps no values of its maker.
ImportedSection* Copy_Imported_Section(const ImportedSection* section);
void Free_Unused_Imported_Sections(void);  // deletes every section nobody holds
ImportedSection* Add_Imported_Section_Reference(ImportedSection* section, int delta);
// 0 when type, length, name, content and the maker's values are equal,
// else 1.
int Compare_Imported_Sections(const ImportedSection* a, const ImportedSection* b);
// The first other section equal to it takes its references and it is
// deleted; the section itself when it has no twin.
ImportedSection* Merge_Imported_Section(ImportedSection* section);

int Get_Imported_Section_Type(const ImportedSection* section);         // 0 for null
const char* Get_Imported_Section_Name(const ImportedSection* section);  // null for null
int Get_Imported_Section_Index(const ImportedSection* section);        // 1-based; 0 unlisted
ImportedSection* Get_Imported_Section_by_Index(int n);                 // null for 0 or beyond
int Count_Imported_Sections(void);

// ---------------------------------------------------------------------------
// Reading a section's text

// 1 when a line of the content (after a line feed: never the first line)
// begins with the keyword; the number after it goes into *count (0 when
// there is none), and the line cursor stands on the next line (none when
// the keyword line is the last).  One cursor serves the run.  A count
// beyond int is no count of the part: 0, as for a part not there.
int Find_Imported_Section_Keyword(const ImportedSection* section, const char* keyword, int* count);
// The line at the cursor (a pointer into the content that runs to its line
// feed), and the cursor moved on; null when no line is left.
const char* Next_Imported_Section_Line(void);
// The same line copied into buffer without its line end (cut to size - 1
// characters), so that a scan of it cannot run on into the next line.
char* Take_Imported_Section_Line(char* buffer, int size);
// The value of a 4-character key (".A__", ".I11", ...) in the part after
// the first "VALUES" line: 1 found and read, else 0.
int Get_Imported_Section_Value(const ImportedSection* section, const char* key, double* value);
