// The members' part of a joint's data check: the profile of each member in
// use against its kind, its sizes and thicknesses, its section values, and
// the sizes of the reinforcing plates in use.
#include "stahl_ec3/hohlprofil/joint_check_members.h"

#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/profil_values.h"

enum { REFUSAL_SIZE = 160, REASON_SIZE = 256 };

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

/* ---- kinds the joint type does not take ---- */

// The member kind of a profile type, -1 for a type of none.
static int Kind_Of_Profile(int type) {
  for (int kind = MEMBER_CHS; kind <= MEMBER_CHANNEL; ++kind)
    if (Profile_Fits_Member_Kind(type, kind)) return kind;
  return -1;
}

// After "aus": "Blech", "I-Profil", ...; CHS and RHS together "Hohlprofil".
static const char* const Kind_Names[] = {"Rundhohlprofil", "Rechteckhohlprofil", "Blech", "I-Profil", "U-Profil"};

// The joint types by the groups the normalisation keeps its kinds by, each
// with one type that stands for it.
static const struct {
  int type;
  const char* name;
} Type_Groups[] = {{JOINT_TY, "T-/Y-"}, {JOINT_X, "X-"}, {JOINT_KN, "K-/N-"}, {JOINT_KT, "KT-, DY- oder DK-"}};

// The EC 3-1-8 table whose family here takes braces of the kind on a
// chord of the kind, "" for none named.
static const char* Brace_Table(int chord, int brace) {
  if (chord == MEMBER_RHS && (brace == MEMBER_PLATE || brace == MEMBER_IH)) return "7.13";
  if (chord == MEMBER_CHS && brace == MEMBER_PLATE) return "7.3";
  if (chord == MEMBER_CHS && (brace == MEMBER_RHS || brace == MEMBER_IH)) return "7.4";
  return "";
}

// Whether the normalisation keeps the chord kind and the brace kind (or
// -1: any) in a joint of the type.
static bool Keeps(int type, int chord, int brace) {
  int c, b;
  Get_Kept_Member_Kinds(type, chord, brace < 0 ? MEMBER_CHS : brace, &c, &b);
  return c == chord && (brace < 0 || b == brace);
}

// "A, B oder C" of the names picked, CHS and RHS named together.
static void List_Names(const char* const* names, int count, char* out, size_t size) {
  out[0] = '\0';
  for (int n = 0; n < count; ++n) {
    const size_t used = std::strlen(out);
    std::snprintf(out + used, size - used, "%s%s", n == 0 ? "" : n == count - 1 ? " oder " : ", ", names[n]);
  }
}

static int Kinds_Kept(int type, int chord, bool braces, const char* names[5]) {
  int count = 0;
  const bool hollow = braces ? Keeps(type, chord, MEMBER_CHS) && Keeps(type, chord, MEMBER_RHS)
                             : Keeps(type, MEMBER_CHS, -1) && Keeps(type, MEMBER_RHS, -1);
  for (int kind = MEMBER_CHS; kind <= MEMBER_CHANNEL; ++kind) {
    if (!(braces ? Keeps(type, chord, kind) : Keeps(type, kind, -1))) continue;
    if (hollow && kind == MEMBER_RHS) continue;
    names[count++] = hollow && kind == MEMBER_CHS ? "Hohlprofil" : Kind_Names[kind];
  }
  return count;
}

// Why the joint type does not take a brace (member > 0) or chord of the
// profile's kind, which the normalisation then replaced so that the
// profile fits no more, and what helps: into why and help ("" where the
// kind is one the joint takes, and the profile alone does not fit).
static void Explain_Kind(const JointGeometryRecord* g, int member, int kind, char* why, char* help, size_t size) {
  why[0] = help[0] = '\0';
  const int type = g->jointType, chord = g->chordKind;
  if (kind < 0) return;
  if (type == JOINT_RE && member == 0 && kind != MEMBER_RHS) {  // its legs are taken as RHS
    std::snprintf(why, size, "Grund: ein Rahmeneckknoten wird nur aus Rechteckhohlprofil nachgewiesen (EC 3-1-8, "
                  "Tabelle 7.16), nicht aus %s", Kind_Names[kind]);
    std::snprintf(help, size, "Abhilfe: ein Rechteckhohlprofil");
    return;
  }
  if (type < 0 || type >= JOINT_RE) return;
  const char* type_name = Get_Joint_Type_Print_Name(type);
  const char* names[5];
  char groups[80], list[80];
  int count = 0;
  if (member > 0) {
    if (Keeps(type, chord, kind)) return;
    for (const auto& t : Type_Groups)
      if (Keeps(t.type, chord, kind)) names[count++] = t.name;
    List_Names(names, count, groups, sizeof groups);
    const char* table = Brace_Table(chord, kind);
    char cited[40] = "";
    if (table[0]) std::snprintf(cited, sizeof cited, " (EC 3-1-8, Tabelle %s)", table);
    if (count)
      std::snprintf(why, size, "Grund: Streben aus %s werden auf einem Gurt aus %s nur im %sKnoten nachgewiesen%s, "
                    "nicht im %s-Knoten", Kind_Names[kind], Kind_Names[chord], groups, cited, type_name);
    else
      std::snprintf(why, size, "Grund: Streben aus %s werden auf einem Gurt aus %s nicht nachgewiesen",
                    Kind_Names[kind], Kind_Names[chord]);
    List_Names(names, Kinds_Kept(type, chord, true, names), list, sizeof list);
    std::snprintf(help, size, "Abhilfe: Streben aus %s", list);
    // The chords that take the braces in the joint, the table where one.
    int chords[MEMBER_CHANNEL + 1], others = 0;
    for (int other = MEMBER_CHS; other <= MEMBER_CHANNEL; ++other)
      if (other != chord && Keeps(type, other, kind)) chords[others] = other, names[others++] = Kind_Names[other];
    if (others == 0) return;
    List_Names(names, others, list, sizeof list);
    const size_t used = std::strlen(help);
    std::snprintf(help + used, size - used, ", oder ein Gurt aus %s", list);
    const char* other_table = others == 1 ? Brace_Table(chords[0], kind) : "";
    if (other_table[0]) {
      const size_t at = std::strlen(help);
      std::snprintf(help + at, size - at, " (EC 3-1-8, Tabelle %s)", other_table);
    }
    return;
  }
  if (Keeps(type, kind, -1)) return;
  for (const auto& t : Type_Groups)
    if (Keeps(t.type, kind, -1)) names[count++] = t.name;
  List_Names(names, count, groups, sizeof groups);
  if (count)
    std::snprintf(why, size, "Grund: ein Gurt aus %s wird nur im %sKnoten nachgewiesen, nicht im %s-Knoten",
                  Kind_Names[kind], groups, type_name);
  else
    std::snprintf(why, size, "Grund: EC 3-1-8, Kap. 7 enthält keine Formeln für einen Gurt aus %s"_cp,
                  Kind_Names[kind]);
  List_Names(names, Kinds_Kept(type, chord, false, names), list, sizeof list);
  std::snprintf(help, size, "Abhilfe: ein Gurt aus %s", list);
}

static int Refuse_Member_Kind(const JointGeometryRecord* g, OLIFile* file, int boxes, const char* name, int member,
                              int type) {
  char text[REFUSAL_SIZE];
  if (type == PROFILE_DEFAULT)
    std::snprintf(text, sizeof text, "%s: Fehler: kein Profil angegeben", name);
  else
    std::snprintf(text, sizeof text, "%s: Fehler: Profil passt nicht zum %s-Typ", name,
                  member == 0 ? "Gurt" : "Streben");
  if (!file && !boxes) return 1;
  char why[REASON_SIZE], help[REASON_SIZE];
  Explain_Kind(g, member, type == PROFILE_DEFAULT ? -1 : Kind_Of_Profile(type), why, help, sizeof why);
  if (!why[0]) return Refuse(file, boxes, text, text);
  if (file) {
    Write_OLI_Text(file, "%s%s  %s\n", OLI_Indent_Prefix, text, Get_Failed_Marker());
    Write_OLI_Text(file, "%s%s\n%s%s\n", OLI_Indent_Prefix, why, OLI_Indent_Prefix, help);
  }
  if (boxes) {
    char box[REFUSAL_SIZE + 2 * REASON_SIZE];
    std::snprintf(box, sizeof box, "%s\n%s\n%s", text, why, help);
    PrintMessage(box);
  }
  return 1;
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
  if (!Profile_Fits_Member_Kind(p->type, kind)) return Refuse_Member_Kind(g, file, boxes, name, member, p->type);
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
