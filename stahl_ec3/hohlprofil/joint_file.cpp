// The joint block of the component data file, its reader for every stored
// version and the save that never leaves a half-written file.
//
// What each version adds to the one before: 1 view3D (older files had the
// 3D view on); 2 avoidEccentricity, spatial and spatialAngle; 3
// validityOnly; 4 reductionFactor; 5 userReduction; 6 validityEnforced;
// 7 useCidect; 8 hiddenToeWelded; 9 the frame corner's chordAngle and
// chordWeld.  The two lines those versions lengthen end where the file's
// version ends them: a value left over is damage, as in the blocks of the
// other records.
#include "stahl_ec3/hohlprofil/joint_file.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/cp850.h"
#include "host/hostevent.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "itools/toolsfile.h"
#include "jovlib/olitext.h"
#include "nad/nad_active.h"
#include "stahl_ec3/ec3param_bounds.h"
#include "stahl_ec3/hohlprofil/input_taken.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/profil_file.h"

int Import_File_Flag = 0;

static int Refused_As_Newer = 0;
static int Refused_For_Load_Count = 0;

// Where the reader stands, kept for the message that names the place of a
// damaged file: the block (numbered as the reference of the data file
// numbers them), the brace whose blocks it reads, the record of another
// file it reads inside the block (a profile, a weld, ...) and the field,
// read here or by the reader of that record: the one the number readers
// noted last (Get_Read_Field) when reading stopped.
enum {
  BLOCK_OPTIONS = 1, BLOCK_FACTORS, BLOCK_MATERIAL, BLOCK_WELD, BLOCK_MEMBERS, BLOCK_BRACE, BLOCK_CHORD,
  BLOCK_TYPE, BLOCK_PLATES, BLOCK_GEOMETRY, BLOCK_LOADS, BLOCK_PRINT, BLOCK_LATE, BLOCKS_END
};
static const char* const Block_Names[BLOCKS_END] = {
    "",         "Knotenoptionen", "Teilsicherheitsbeiwerte", "Material",   "Schweißnaht"_cp,
    "Stäbe"_cp, "Strebe",         "Gurt",                    "Knotentyp und Spalt", "Bleche",
    "Geometrieoptionen",          "Lastkombinationen",       "Druckeinstellungen", "letzte Optionen"};
static struct {
  int block;
  int brace;         // 1 to 3 in the blocks of a brace, else 0
  const char* part;  // a record read inside the block, or null
  const char* field;  // of the damage, taken when reading stopped
  long line;         // of the damage; 0 when not known
  int neither;       // a text there is neither code page 850 nor UTF-8
  int mixed;         // ... but UTF-8 in a file of code page 850
  long not_utf8_line;  // of the byte that decided the file against UTF-8; 0 when not known
} Place;

static void At(int block) {
  Place.block = block;
  Place.part = nullptr;
}

static void In(int block, const char* part = nullptr) {
  Place.block = block;
  Place.part = part;
  Note_Read_Field(nullptr);
}

int Joint_Data_Refused_As_Newer(void) { return Refused_As_Newer; }
int Joint_Data_Refused_For_Load_Count(void) { return Refused_For_Load_Count; }

/* ---- writing ---- */

static int Write_Brace(FILE* f, const MemberRecord* b) {
  if (Write_Profile(f, &b->profile)) return 1;
  if (std::fprintf(f, " %d %lf", b->turned, b->angle) < 0) return 1;
  if (std::fprintf(f, " %d %lf %lf\n", b->stiffeners, b->stiffenerThickness, b->stiffenerWeld) < 0) return 1;
  return Write_Weld_Record(f, &b->weld);
}

static int Write_Geometry(FILE* f, const JointGeometryRecord* g) {
  const int count = Get_Braces_In_Use(g);
  if (std::fprintf(f, " %d %d %d\n", g->braceKind, g->plateOrientation, count) < 0) return 1;
  for (int k = 0; k < count; ++k)
    if (Write_Brace(f, &g->braces[k])) return 1;
  if (std::fprintf(f, " %d %d\n", g->chordKind, g->chordTurned) < 0) return 1;
  if (Write_Profile(f, &g->chord)) return 1;
  if (std::fprintf(f, " %d %lf %d\n", g->jointType, g->gap, g->overlappedBrace) < 0) return 1;
  if (Write_Plate_Record(f, &g->chordPlateData) || Write_Plate_Record(f, &g->sidePlateData)) return 1;
  if (std::fprintf(f, " %d %d %d %d %d %lf %lf %d %d", g->chordPlate, g->sidePlates, g->chordDistortionPrevented,
                   g->avoidEccentricity, g->spatial, g->spatialAngle, g->reductionFactor, g->userReduction,
                   g->hiddenToeWelded) < 0)
    return 1;
  if (std::fprintf(f, " %lf\n", g->chordAngle) < 0) return 1;
  return Write_Weld_Record(f, &g->chordWeld);
}

int Write_Joint_Data(FILE* f, const JointRecord* r) {
  if (!f || !r) return 1;
  if (std::fprintf(f, " %d\n", static_cast<int>(JOINT_DATA_VERSION)) < 0) return 1;
  if (std::fprintf(f, " %d %d %d %d %d %d %d %d %d %d %d\n", 0, r->uniformGrade, r->checkJoint,
                   r->validityNotChecked, r->noEccentricityMoment, r->checkSections, r->sectionMethod,
                   r->checkWelds, r->weldMethod, r->checkWeldThickness, r->uniformWelds) < 0)
    return 1;
  if (Write_Safety_Factor_Record(f, &r->factors) || Write_Material_Record(f, &r->commonMaterial) ||
      Write_Weld_Record(f, &r->weld))
    return 1;
  if (Write_Geometry(f, &r->geometry)) return 1;
  if (Write_Load_Table(f, r) || Write_Print_Control(f, &r->print)) return 1;
  return std::fprintf(f, " %d %d %d %d\n", r->view3D, r->validityOnly, r->validityEnforced, r->useCidect) < 0;
}

/* ---- reading ---- */

enum { KIND_MAX = MEMBER_CHANNEL, TYPE_MAX = JOINT_RE, SECTION_METHOD_MAX = 2 };

// One integer of the field named within [low, high]: a switch 0 or 1
// unless a range is given, a count, kind or index within what it counts
// or indexes.
static bool Int_Field(FILE* f, int block, const char* field, int* value, int low = 0, int high = 1) {
  At(block);
  return Read_Int_Field(f, field, value, low, high) != 0;
}

// One number of the field named within [low, high]; never a NaN or an
// infinity.
static bool Double_Field(FILE* f, int block, const char* field, double* value, double low, double high) {
  At(block);
  return Read_Double_Field(f, field, value, low, high) != 0;
}

// The end of a line whose fields the block's version decides: a value of
// a newer version left on it is refused there.
static bool Line_End(FILE* f, int block) {
  At(block);
  return Read_Line_End(f) != 0;
}

// The end of the joint block, after its late options: what follows is
// the annex section ("ACTIV_NADNAME", in old files "ACTIV_NAD_EC2"), after
// empty lines, or the end of the file (also one cut in the section's key,
// which the annex reader takes as no section).  Anything else, such as a
// second line of late options, no field reads and a save does not write
// back: it is refused where it stands, "Blockende nach" the field read
// last.  Read without asking the file for its position; the annex reader
// looks for its section from the file's start.
static bool Block_End(FILE* f) {
  static const char key[] = "ACTIV_NAD";
  static char field[80];
  int c;
  do c = std::getc(f);
  while (c != EOF && std::isspace(c));
  long matched = 0;  // of the key's letters
  while (c != EOF && matched < long(sizeof key - 1) && c == key[matched])
    if (++matched < long(sizeof key - 1)) c = std::getc(f);
  if (c == EOF || matched == long(sizeof key - 1)) return true;
  std::fseek(f, std::ftell(f) - (matched + 1), SEEK_SET);  // at the first letter of the text
  const char* last = Get_Read_Field();
  if (last != field) std::snprintf(field, sizeof field, "Blockende nach %s", last ? last : "");
  Note_Read_Field(field);
  return false;
}

static bool Read_Brace(FILE* f, MemberRecord* b) {
  In(BLOCK_BRACE, "Profil");
  if (Read_Profile(f, &b->profile)) return false;
  const int o = BLOCK_BRACE;
  if (!Int_Field(f, o, "turned", &b->turned) || !Double_Field(f, o, "angle", &b->angle, 0.0, ANGLE_LIMIT) ||
      !Int_Field(f, o, "stiffeners", &b->stiffeners) ||
      !Double_Field(f, o, "stiffenerThickness", &b->stiffenerThickness, 0.0, SIZE_LIMIT) ||
      !Double_Field(f, o, "stiffenerWeld", &b->stiffenerWeld, 0.0, SIZE_LIMIT))
    return false;
  In(BLOCK_BRACE, "Schweißnaht"_cp);
  return !Read_Weld_Record(f, &b->weld);
}

static bool Read_Geometry(FILE* f, JointGeometryRecord* g, int version) {
  if (!Int_Field(f, BLOCK_MEMBERS, "braceKind", &g->braceKind, 0, KIND_MAX) ||
      !Int_Field(f, BLOCK_MEMBERS, "plateOrientation", &g->plateOrientation) ||
      !Int_Field(f, BLOCK_MEMBERS, "braceCount", &g->braceCount, 0, JOINT_BRACES))
    return false;
  for (int k = 0; k < g->braceCount; ++k) {
    Place.brace = k + 1;
    if (!Read_Brace(f, &g->braces[k])) return false;
  }
  Place.brace = 0;
  if (!Int_Field(f, BLOCK_CHORD, "chordKind", &g->chordKind, 0, KIND_MAX) ||
      !Int_Field(f, BLOCK_CHORD, "chordTurned", &g->chordTurned))
    return false;
  In(BLOCK_CHORD, "Profil");
  if (Read_Profile(f, &g->chord)) return false;
  if (!Int_Field(f, BLOCK_TYPE, "jointType", &g->jointType, 0, TYPE_MAX) ||
      !Double_Field(f, BLOCK_TYPE, "gap", &g->gap, -GAP_LIMIT, GAP_LIMIT) ||  // below 0 an overlap
      !Int_Field(f, BLOCK_TYPE, "overlappedBrace", &g->overlappedBrace))
    return false;
  In(BLOCK_PLATES, "Gurtlamelle");
  if (Read_Plate_Record(f, &g->chordPlateData)) return false;
  In(BLOCK_PLATES, "Seitenlamellen");
  if (Read_Plate_Record(f, &g->sidePlateData)) return false;
  const int o = BLOCK_GEOMETRY;
  if (!Int_Field(f, o, "chordPlate", &g->chordPlate) || !Int_Field(f, o, "sidePlates", &g->sidePlates) ||
      !Int_Field(f, o, "chordDistortionPrevented", &g->chordDistortionPrevented))
    return false;
  if (version > 1 &&
      (!Int_Field(f, o, "avoidEccentricity", &g->avoidEccentricity) || !Int_Field(f, o, "spatial", &g->spatial) ||
       !Double_Field(f, o, "spatialAngle", &g->spatialAngle, 0.0, ANGLE_LIMIT)))
    return false;
  // The window takes a reduction factor from 0.001 to 1.
  if (version > 3 && !Double_Field(f, o, "reductionFactor", &g->reductionFactor, 0.0, 1.0)) return false;
  if (version > 4 && !Int_Field(f, o, "userReduction", &g->userReduction)) return false;
  if (version > 7 && !Int_Field(f, o, "hiddenToeWelded", &g->hiddenToeWelded)) return false;
  if (version > 8 && !Double_Field(f, o, "chordAngle", &g->chordAngle, 0.0, ANGLE_LIMIT)) return false;
  if (!Line_End(f, o)) return false;
  In(o, "Schweißnaht der Rahmenecke"_cp);
  if (version > 8 && Read_Weld_Record(f, &g->chordWeld)) return false;
  return true;
}

static bool Read_Options(FILE* f, JointRecord* r) {
  static const char* const names[11] = {"reserviert",  "uniformGrade",  "checkJoint",   "validityNotChecked",
                                        "noEccentricityMoment", "checkSections", "sectionMethod", "checkWelds",
                                        "weldMethod",  "checkWeldThickness", "uniformWelds"};
  int header[11];
  for (int k = 0; k < 11; ++k) {
    // All switches but the reserved value and the section method, 0
    // elastic or 2 plastic.
    const int low = k == 0 ? INT_MIN : 0, high = k == 0 ? INT_MAX : k == 6 ? SECTION_METHOD_MAX : 1;
    if (!Int_Field(f, BLOCK_OPTIONS, names[k], &header[k], low, high)) return false;
  }
  // header[0] is reserved.
  r->uniformGrade = header[1];
  r->checkJoint = header[2];
  r->validityNotChecked = header[3];
  r->noEccentricityMoment = header[4];
  r->checkSections = header[5];
  r->sectionMethod = header[6];
  r->checkWelds = header[7];
  r->weldMethod = header[8];
  r->checkWeldThickness = header[9];
  r->uniformWelds = header[10];
  return true;
}

static bool Read_Late_Options(FILE* f, JointRecord* r, int version) {
  if (version < 1) {
    r->view3D = 1;  // files before the switch showed the 3D view
    return true;
  }
  if (!Int_Field(f, BLOCK_LATE, "view3D", &r->view3D)) return false;
  if (version > 2 && !Int_Field(f, BLOCK_LATE, "validityOnly", &r->validityOnly)) return false;
  if (version > 5 && !Int_Field(f, BLOCK_LATE, "validityEnforced", &r->validityEnforced)) return false;
  if (version > 6 && !Int_Field(f, BLOCK_LATE, "useCidect", &r->useCidect)) return false;
  return Line_End(f, BLOCK_LATE) && Block_End(f);
}

// A file may hold more braces than its joint type has (the count is
// stored before the type).  Those beyond the type's count go back to their
// initial state: the writer writes only the type's count, so a joint read
// back from the file written of it is the joint that was read.
static void Drop_Braces_Beyond_Count(JointGeometryRecord* g) {
  for (int k = g->braceCount < 0 ? 0 : g->braceCount; k < JOINT_BRACES; ++k) Init_Member_Record(&g->braces[k], k);
}

// What the profile reader derived on the way is forgotten: a library
// profile of a block of version 1 or older is loaded from the catalogue
// with its section values and the strengths for its wall thickness, which
// the file saved of it does not bring back.  The members are then as a
// file of the newest versions reads, and the normalisation works out the
// values of each profile that fits its member's kind.
static void Forget_Derived_Profile_Values(JointGeometryRecord* g) {
  for (int member = 0; member <= JOINT_BRACES; ++member) {
    ProfileRecord* p = member == 0 ? &g->chord : &g->braces[member - 1].profile;
    Clear_Profile_Section_Values(p);
    Update_Material_Record(&p->material, 0.0, nullptr, 0, "");  // as the material reader leaves it
  }
}

// 0 or 1 as Read_Joint_Data answers.
static int Read_Block(FILE* f, JointRecord* r) {
  int version;
  // A version that is negative or beyond the integers is damage like any
  // other field: taken for a new component, the file would be replaced by
  // the default joint.
  if (!Int_Field(f, BLOCK_OPTIONS, "Version", &version, 0, INT_MAX)) return 1;
  if (!Check_Data_Version(version, JOINT_DATA_VERSION, Import_File_Flag)) return 1;
  if (version > JOINT_DATA_VERSION) version = JOINT_DATA_VERSION;  // above 9998
  if (!Read_Options(f, r)) return 1;
  In(BLOCK_FACTORS);
  if (Read_Safety_Factor_Record(f, &r->factors)) return 1;
  In(BLOCK_MATERIAL);
  if (Read_Material_Record(f, &r->commonMaterial)) return 1;
  In(BLOCK_WELD);
  if (Read_Weld_Record(f, &r->weld)) return 1;
  Init_Joint_Geometry(&r->geometry);
  if (!Read_Geometry(f, &r->geometry, version)) return 1;
  In(BLOCK_LOADS);
  if (Read_Load_Table(f, r)) return 1;
  In(BLOCK_PRINT);
  if (Read_Print_Control(f, &r->print)) return 1;
  if (!Read_Late_Options(f, r, version)) return 1;
  r->checkWeldThickness = 1;
  // A catalogue section named as engineers write it is named as the
  // catalogue does, for every check that looks it up, and so saved.
  Take_Catalogue_Names(&r->geometry);
  // What the data check derives for the proof the record keeps as read.
  const JointKeptFields kept = Get_Joint_Kept_Fields(r);
  // Nothing is derived before the record is normalised: section values,
  // gap, eccentricity and weld angles worked out for member kinds or a
  // brace count that the normalisation then replaces would stay in the
  // joint read, and the file saved of it, read again, would prove and
  // draw another joint.
  Forget_Derived_Profile_Values(&r->geometry);
  Normalize_Joint_Record(r, nullptr);  // the joint the window would make of it
  Drop_Braces_Beyond_Count(&r->geometry);
  // The data check spreads grade and weld, normalises the options and
  // derives the section values and the geometry; the angles stay as given,
  // for the proof to show how its data check raises or lowers them.
  const JointBraceAngles given = Get_Joint_Brace_Angles(&r->geometry);
  // The check takes the factors of the annex active now; the annex the
  // file names follows the joint block, and its reader's caller activates
  // it and reloads them from it.  Until then they stay as the file holds
  // them: an annex that cannot be read keeps them so (a save writes them
  // back unchanged).
  const SafetyFactorRecord factors = r->factors;
  Check_Joint_Input_Data(r, nullptr, 0, 0);
  r->factors = factors;
  Put_Joint_Brace_Angles(&r->geometry, &given);
  Put_Joint_Kept_Fields(r, &kept);
  return 0;
}

// The line of the file at offset (1 the first), counted from its start
// as the reader ends lines: at LF, CR LF or a CR alone; the position is
// left at offset.  At the end of the file it is the last line that holds
// anything, however many empty lines end the file.  0 when the file cannot
// be gone through again, or the end of the program was asked meanwhile.
static long Line_At(FILE* f, long offset) {
  if (offset < 0 || std::fseek(f, 0, SEEK_SET) != 0) return 0;
  long line = 1, filled = 1;  // filled: the last line holding more than white space
  bool after_cr = false;      // the LF of a CR LF ends no line of its own
  char buffer[4096];
  for (long at = 0; at < offset;) {
    if (Host_End_Requested()) {
      std::fseek(f, offset, SEEK_SET);
      return 0;
    }
    const size_t want = offset - at < long(sizeof buffer) ? size_t(offset - at) : sizeof buffer;
    const size_t n = std::fread(buffer, 1, want, f);
    if (n == 0) break;
    for (size_t i = 0; i < n; ++i) {
      const char c = buffer[i];
      if (c == '\r' || (c == '\n' && !after_cr))
        ++line;
      else if (!std::isspace(static_cast<unsigned char>(c)))
        filled = line;
      after_cr = c == '\r';
    }
    at += long(n);
  }
  if (std::getc(f) == EOF) line = filled;  // values missing at the end
  std::fseek(f, offset, SEEK_SET);
  return line;
}

int Read_Joint_Data(FILE* f, JointRecord* r) {
  Refused_As_Newer = Refused_For_Load_Count = 0;
  Place = {};
  Note_Read_Field(nullptr);
  if (!r) return 1;
  Reset_Joint_Data(r);
  if (!f) return 1;
  Data_Version_Refused = Load_Count_Refused = 0;
  // passing over the byte order mark that a UTF-8 editor may put first
  const int encoding = Decide_Text_Encoding(f);
  const int result = Read_Block(f, r);
  const int neither = Text_Neither_Found();
  const long long not_utf8_at = Text_Not_Utf8_At();
  Set_Text_Encoding(TEXT_AS_BYTES);  // the records of other files are read as before
  if (result == 1) {
    Place.field = Get_Read_Field();
    Place.line = Line_At(f, std::ftell(f));
    Place.neither = neither;
    Place.mixed = neither && encoding == TEXT_CP850;
    if (Place.mixed && not_utf8_at >= 0 && not_utf8_at <= LONG_MAX) {
      const long at = std::ftell(f);
      Place.not_utf8_line = Line_At(f, long(not_utf8_at));
      std::fseek(f, at, SEEK_SET);
    }
  }
  Refused_As_Newer = result == 1 && Data_Version_Refused;
  Refused_For_Load_Count = result == 1 && !Refused_As_Newer && Load_Count_Refused;
  r->checkWeldThickness = 1;
  return result;
}

void Describe_Joint_Data_Damage(char* text, int size) {
  if (!text || size < 1) return;
  text[0] = '\0';
  std::string place;
  if (Place.line > 0) place = "Zeile " + std::to_string(Place.line);
  if (Place.block > 0 && Place.block < BLOCKS_END) {
    if (!place.empty()) place += ", ";
    place += "Block " + std::to_string(Place.block) + " (" + Block_Names[Place.block];
    if (Place.brace > 0) place += " " + std::to_string(Place.brace);
    if (Place.part) place += std::string(", ") + Place.part;
    place += ")";
  }
  if (Place.field) place += std::string(", Feld ") + Place.field;
  Copy_String_Bounded(text, place.c_str(), size);
}

void Describe_Joint_Data_Refusal(char* text, int size) {
  if (!text || size < 1) return;
  char place[160];
  Describe_Joint_Data_Damage(place, sizeof place);
  if (!place[0]) {
    text[0] = '\0';
  } else if (Place.mixed) {
    // The word in UTF-8, and where the file is not: either may be the
    // one the editor garbled.
    char not_utf8[48] = "";
    if (Place.not_utf8_line > 0)
      std::snprintf(not_utf8, sizeof not_utf8, ", Zeile %ld nicht in UTF-8", Place.not_utf8_line);
    std::snprintf(text, size, "Zeichenkodierung gemischt: Text in %s in UTF-8%s", place, not_utf8);
  } else if (Place.neither) {
    std::snprintf(text, size, "Text in %s nicht in Codepage 850 und nicht UTF-8", place);
  } else {
    std::snprintf(text, size, "Datei beschädigt in %s"_cp, place);
  }
}

/* ---- saving ---- */

// What a save writes: the joint, then the active annex's name and the
// text that followed the annex section of the file read.
struct DataFileContents {
  const JointRecord* joint;
  const std::string* tail;
};

static int Write_Data_File(FILE* f, const void* data) {
  const DataFileContents* c = static_cast<const DataFileContents*>(data);
  if (Write_Joint_Data(f, c->joint) || Write_Active_NAD_Name(f)) return 1;
  const std::string* tail = c->tail;
  return tail && !tail->empty() && std::fwrite(tail->data(), 1, tail->size(), f) != tail->size() ? 1 : 0;
}

int Save_Joint_Data_File(const char* path, const JointRecord* r, const std::string* tail) {
  if (!path || !r) return 1;
  const DataFileContents contents = {r, tail};
  return Replace_File_Contents(path, Write_Data_File, &contents);
}
