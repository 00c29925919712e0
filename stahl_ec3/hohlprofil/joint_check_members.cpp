// The members' part of a joint's data check: the profile of each member in
// use against its kind, its sizes and thicknesses, its section values, and
// the sizes of the reinforcing plates in use.
#include "stahl_ec3/hohlprofil/joint_check_members.h"

#include <cstdio>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/profil_values.h"

enum { REFUSAL_SIZE = 160 };

// The refusal's line into the print list (indented, with the red marker)
// and its box; the line may carry print-list escapes, the box not.
static int Refuse(OLIFile* file, int boxes, const char* line, const char* box) {
  if (file) Write_OLI_Text(file, "%s%s  %s\n", OLI_Indent_Prefix, line, Get_Failed_Marker());
  if (boxes) PrintMessage(box);
  return 1;
}

/* ---- members ---- */

// A size of a profile type: its name, its letter and the subscript put
// before the member's number ("w" gives t_w,2).
struct MemberSize {
  const char* word;
  const char* letter;
  const char* sub;
  double ProfileRecord::*field;
};

// What each profile type of the member kinds cannot do without; ended by a
// null name.  (An I-section may have one of its flanges thin: the section
// check judges that.)
static const MemberSize Tube_Sizes[] = {
    {"Durchmesser", "d", "", &ProfileRecord::h}, {"Wanddicke", "t", "", &ProfileRecord::t_w}, {}};
static const MemberSize Box_Sizes[] = {{"Profilhöhe"_cp, "h", "", &ProfileRecord::h},
                                       {"Profilbreite", "b", "", &ProfileRecord::b_fo},
                                       {"Blechdicke", "t", "", &ProfileRecord::t_fo},
                                       {"Stegdicke", "t", "w", &ProfileRecord::t_w},
                                       {}};
static const MemberSize Flat_Sizes[] = {
    {"Höhe"_cp, "h", "", &ProfileRecord::h}, {"Dicke", "t", "", &ProfileRecord::t_w}, {}};
static const MemberSize I_Sizes[] = {{"Profilhöhe"_cp, "h", "", &ProfileRecord::h},
                                     {"Flanschbreite", "b", "f", &ProfileRecord::b_fo},
                                     {"Stegdicke", "t", "w", &ProfileRecord::t_w},
                                     {}};
static const MemberSize Channel_Sizes[] = {{"Profilhöhe"_cp, "h", "", &ProfileRecord::h},
                                           {"Flanschbreite", "b", "f", &ProfileRecord::b_fo},
                                           {"Stegdicke", "t", "w", &ProfileRecord::t_w},
                                           {"Flanschdicke", "t", "f", &ProfileRecord::t_fo},
                                           {}};
static const MemberSize No_Sizes[] = {{}};

static const MemberSize* Sizes_of_Type(int type) {
  if (type == PROFILE_CHS) return Tube_Sizes;
  if (type == PROFILE_RHS) return Box_Sizes;
  if (type == PROFILE_FLAT) return Flat_Sizes;
  if (Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type)) return I_Sizes;
  if (Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, type)) return Channel_Sizes;
  return No_Sizes;
}

static double Printed_Value(double v) { return v == 0.0 ? 0.0 : v; }  // no "-0.0"

static int Refuse_Member_Size(OLIFile* file, int boxes, const char* name, int member, const MemberSize& size,
                              double value) {
  char sub[16], line[REFUSAL_SIZE], box[REFUSAL_SIZE];
  if (size.sub[0])
    std::snprintf(sub, sizeof sub, "%s,%d", size.sub, member);
  else
    std::snprintf(sub, sizeof sub, "%d", member);
  std::snprintf(line, sizeof line, "%s: Fehler: %s %s╬\\%s╬r = %.1lf mm nicht größer als 0"_cp, name, size.word,
                size.letter, sub, Printed_Value(value));
  std::snprintf(box, sizeof box, "%s: Fehler: %s %s = %.1lf mm nicht größer als 0"_cp, name, size.word, size.letter,
                Printed_Value(value));
  return Refuse(file, boxes, line, box);
}

// 1 after the refusal of the first size of the profile not above 0.
static int Check_Member_Sizes(const ProfileRecord* p, OLIFile* file, int boxes, const char* name, int member) {
  if (p->source == PROFILE_SOURCE_IMPORTED) return 0;
  for (const MemberSize* size = Sizes_of_Type(p->type); size->word; ++size) {
    const double value = p->*size->field;
    if (!(value > 0.0)) return Refuse_Member_Size(file, boxes, name, member, *size, value);
  }
  return 0;
}

static int Refuse_Member_Kind(OLIFile* file, int boxes, const char* name, int member, int type) {
  char text[REFUSAL_SIZE];
  if (type == PROFILE_DEFAULT)
    std::snprintf(text, sizeof text, "%s: Fehler: kein Profil angegeben", name);
  else
    std::snprintf(text, sizeof text, "%s: Fehler: Profil passt nicht zum %s-Typ", name,
                  member == 0 ? "Gurt" : "Streben");
  return Refuse(file, boxes, text, text);
}

int Check_Joint_Member_Input(JointGeometryRecord* g, int member, OLIFile* file, int boxes) {
  if (!g || member < 0 || member > JOINT_BRACES) return 1;
  ProfileRecord* p = member == 0 ? &g->chord : &g->braces[member - 1].profile;
  const int kind = member == 0 ? g->chordKind : g->braceKind;
  char name[16];
  if (member == 0)
    std::snprintf(name, sizeof name, "Gurt");
  else
    std::snprintf(name, sizeof name, "Strebe %d", member);
  if (!Profile_Fits_Member_Kind(p->type, kind)) return Refuse_Member_Kind(file, boxes, name, member, p->type);
  if (Check_Member_Sizes(p, file, boxes, name, member)) return 1;
  return Calc_Profile_Section_Values(p, file, boxes, member == 0 ? "Gurt *** " : "Strebe *** ") ? 1 : 0;
}

/* ---- reinforcing plates ---- */

struct PlateSize {
  const char* word;
  const char* letter;
  double PlateRecord::*field;
};

enum { PLATE_T = 1, PLATE_B = 2, PLATE_L = 4 };

static const PlateSize Plate_Sizes[] = {
    {"Dicke", "t", &PlateRecord::t}, {"Breite", "b", &PlateRecord::b}, {"Länge"_cp, "l", &PlateRecord::l}};

// The sizes of `given` (PLATE_T | PLATE_B | PLATE_L) are the plate's input;
// 1 after the refusal of the first not above 0.
static int Check_Plate_Sizes(const PlateRecord* plate, const char* name, int given, OLIFile* file, int boxes) {
  for (int i = 0; i < 3; ++i) {
    const PlateSize& size = Plate_Sizes[i];
    const double value = plate->*size.field;
    if (!(given & (1 << i)) || value > 0.0) continue;
    char line[REFUSAL_SIZE], box[REFUSAL_SIZE];
    std::snprintf(line, sizeof line, "%s: Fehler: %s %s╬\\p╬r = %.1lf mm nicht größer als 0"_cp, name, size.word,
                  size.letter, Printed_Value(value));
    std::snprintf(box, sizeof box, "%s: Fehler: %s %s = %.1lf mm nicht größer als 0"_cp, name, size.word,
                  size.letter, Printed_Value(value));
    return Refuse(file, boxes, line, box);
  }
  return 0;
}

int Check_Joint_Plate_Input(const JointGeometryRecord* g, OLIFile* file, int boxes) {
  if (!g) return 1;
  const int type = g->jointType;
  if (type == JOINT_RE)
    return g->chordPlate ? Check_Plate_Sizes(&g->chordPlateData, "Aussteifung", PLATE_T, file, boxes) : 0;
  if (g->chordKind != MEMBER_RHS || g->spatial || (type != JOINT_TY && type != JOINT_X && type != JOINT_KN))
    return 0;
  int result = 0;
  if (g->chordPlate &&
      Check_Plate_Sizes(&g->chordPlateData, "Gurtlamelle", PLATE_T | PLATE_B | PLATE_L, file, boxes))
    result = 1;
  if (g->sidePlates && Check_Plate_Sizes(&g->sidePlateData, "Seitenlamellen", PLATE_T | PLATE_L, file, boxes))
    result = 1;  // their width is the chord's height
  return result;
}
