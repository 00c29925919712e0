// What the normalisation of the input and the data check take otherwise
// than given: the changes with their notes, the data check's lines that
// say them with their reasons, and the final result's list of them.
#include "stahl_ec3/hohlprofil/input_taken.h"

#include <cassert>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/cp850.h"
#include "itools/strops.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"
#include "nad/nad_active.h"
#include "stahl_ec3/hohlprofil/brace_angle_text.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/hohlprofil/joint_load_values.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/last_hohlprofil.h"
#include "stahl_ec3/profil_library.h"
#include "stahl_ec3/profil_values.h"

// Normalises a joint's input by replacing values the proof cannot use (brace angles, the spatial
// angle, the frame corner angle, plate proportions, turned flags, library names, the spatial,
// plate and CIDECT options, and brace 1's bending loads), keeping each given value in
// geometry.taken, per brace or member as a bit in a mask. The Stands_ predicates check each note
// against the record as it now is, so a note is printed only while the replacement still holds.
// Print_Input_Taken writes the data check's lines with reasons and advice, and
// Print_Input_Taken_Summary writes the final result's list under one heading. The Take_ functions
// must run before either printer, which read both the notes and the changed values.
enum { TEXT_SIZE = 1000 };  // a print-list line: room for a folder's path

// Tests bit k of a note mask: for bits = 5 (binary 101), k = 2 gives true and k = 1 gives false.
static bool Is_Noted(int bits, int k) { return (bits >> k & 1) != 0; }

/* ---- the changes ---- */

void Take_Spatial_Right_Angles(JointGeometryRecord* g) {
  // Only the braces in use are visited; a brace already at exactly 90° gets no note, so the mask
  // holds only real changes.
  for (int k = 0; k < Get_Braces_In_Use(g); ++k) {
    double& angle = g->braces[k].angle;
    if (!Is_Spatial_Right_Angle_Brace(g, k) || angle == 90.0) continue;
    // The bit marks brace k as changed and braceAngle[k] keeps its typed angle, which the printers
    // read back.
    g->taken.braceAngles |= 1 << k;
    g->taken.braceAngle[k] = angle;
    angle = 90.0;
  }
}

// The note is set only when the joint really was spatial, but the flag is cleared in every case.
void Take_Plane_Joint(JointGeometryRecord* g) {
  if (g->spatial) g->taken.spatial = 1;
  g->spatial = 0;
}

// The note is set only when a chord plate was asked for, so clearing an already absent plate
// leaves no line.
void Drop_Chord_Plate(JointGeometryRecord* g) {
  if (g->chordPlate) g->taken.chordPlate = 1;
  g->chordPlate = 0;
}

void Drop_Side_Plates(JointGeometryRecord* g) {
  if (g->sidePlates) g->taken.sidePlates = 1;
  g->sidePlates = 0;
}

// A spatial angle is fixed at 90° on a rectangular hollow section chord or in an X joint;
// Take_Spatial_Angle and Get_Taken_Spatial_Angle both rely on this test.
bool Has_Right_Spatial_Angle(const JointGeometryRecord* g) {
  return g->chordKind == MEMBER_RHS || g->jointType == JOINT_X;
}

// Nothing is noted when the rule does not apply or the angle is already 90°, so the note means the
// input really differed.
void Take_Spatial_Angle(JointGeometryRecord* g) {
  if (!Has_Right_Spatial_Angle(g) || g->spatialAngle == 90.0) return;
  g->taken.spatialAngleTaken = 1;
  g->taken.spatialAngle = g->spatialAngle;
  g->spatialAngle = 90.0;
}

// A value of brace 1 that the load table shows: Zero_Small_Loads keeps it.
static bool Shows(double value, int moment, int unit) { return !Is_Small_Load_Value(value, moment, unit); }

// A row counts when any one of brace 1's four bending and shear values would show in the table's
// unit; moments and shears are judged as moments (1) and forces (0) respectively.
static bool Shows_Brace_Moments(const LoadCaseRow* row, int unit) {
  return Shows(row->Mip1, 1, unit) || Shows(row->Vip1, 0, unit) || Shows(row->Mop1, 1, unit) ||
         Shows(row->Vop1, 0, unit);
}

// Clears brace 1's bending and shear values in every load row. Only the first row in which such
// values show is kept, with its index and values, together with how many rows showed any.
void Take_Without_Brace_Moments(JointRecord* r) {
  JointInputTaken* t = &r->geometry.taken;
  int cases = 0;
  // A null loads pointer gives no rows, so nothing is zeroed and nothing is noted.
  for (int i = 0; r->loads && i < r->loadCount; ++i) {
    LoadCaseRow* row = &r->loads[i];
    // The post-increment is 0 only for the first showing row, so later rows add to the count but
    // do not overwrite the kept values.
    if (Shows_Brace_Moments(row, r->loadUnit) && cases++ == 0) {
      t->momentCase = i;
      t->Mip1 = row->Mip1, t->Vip1 = row->Vip1, t->Mop1 = row->Mop1, t->Vop1 = row->Vop1;
    }
    // Every row is zeroed, even one whose values were too small to show, so no remainder reaches
    // the proof.
    row->Mip1 = row->Vip1 = row->Mop1 = row->Vop1 = 0.0;
  }
  if (cases) t->momentCases = cases;  // an earlier note stays where these rows held none
}

// Whether the section turned by 90° about its axis is another one: not a
// tube, nor a square box of equal walls.
static bool Turning_Changes(const ProfileRecord* p) {
  // A circular section looks the same however it is turned, so turning it changes nothing.
  if (p->type == PROFILE_CHS) return false;
  // A rectangular section is unchanged by turning only when it is square with equal walls; for
  // example h = b_fo = 200 and t_w = t_fo = 10 gives false.
  return !(p->type == PROFILE_RHS && p->h == p->b_fo && p->t_w == p->t_fo);
}

// Clears every turned flag except on a turned library rectangular section. A note is kept only
// where turning would have changed the section, so a cleared flag on a tube passes silently.
void Take_Unturned_Sections(JointGeometryRecord* g) {
  if (g->chordTurned && !Is_Turned_Library_RHS(&g->chord, 1)) {
    if (Turning_Changes(&g->chord)) g->taken.chordTurned = 1;
    g->chordTurned = 0;
  }
  for (int k = 0; k < Get_Braces_In_Use(g); ++k) {
    MemberRecord* b = &g->braces[k];
    if (!b->turned || Is_Turned_Library_RHS(&b->profile, 1)) continue;
    // Braces are noted per bit, with bit k for brace k, which matches the member index k + 1 that
    // Stands_Unturned uses.
    if (Turning_Changes(&b->profile)) g->taken.braceTurned |= 1 << k;
    b->turned = 0;
  }
}

// The member's profile: 0 the chord, k + 1 brace k.
static ProfileRecord* Member_Profile(JointGeometryRecord* g, int member) {
  // Member numbers run from 0 (the chord) to JOINT_BRACES, so the highest member is brace
  // JOINT_BRACES - 1.
  assert(member >= 0 && member <= JOINT_BRACES);
  return member == 0 ? &g->chord : &g->braces[member - 1].profile;
}
static const ProfileRecord* Member_Profile(const JointGeometryRecord* g, int member) {
  // Both overloads share one lookup; the result goes back as a pointer to const, so callers of
  // this overload cannot change the profile through it.
  return Member_Profile(const_cast<JointGeometryRecord*>(g), member);
}

void Take_Catalogue_Names(JointGeometryRecord* g) {
  // braceCount is clamped to the range 0 to JOINT_BRACES, so a negative or oversized count cannot
  // index past the braces.
  const int braces = g->braceCount < 0 ? 0 : g->braceCount < JOINT_BRACES ? g->braceCount : int(JOINT_BRACES);
  // The bound is inclusive because member 0 is the chord; three braces give members 0 to 3.
  for (int member = 0; member <= braces; ++member) {
    ProfileRecord* p = Member_Profile(g, member);
    char found[PROFILE_NAME_SIZE];
    // Only library profiles whose name the catalogue resolves to a known name are renamed; other
    // outcomes leave the name and the note untouched.
    if (p->source != PROFILE_SOURCE_LIBRARY || Find_Catalogue_Profile_Name(p->name, found) != CATALOGUE_NAME_FOUND)
      continue;
    // The given name is stored trimmed, so later comparisons and printed lines carry no padding
    // blanks.
    char* given = g->taken.catalogueName[member];
    Copy_String_Bounded(given, p->name, PROFILE_NAME_SIZE);
    Trim_String(given);
    g->taken.catalogueNames |= 1 << member;
    // The catalogue's name replaces the given one and is padded again to the field's width, so the
    // stored name keeps the padded form the rest of the record uses.
    Copy_String_Bounded(p->name, found, PROFILE_NAME_SIZE);
    Pad_String(p->name, PROFILE_NAME_SIZE);
  }
}

// Clamps a frame corner's chord angle to the range 15° to 165°; for example 170° becomes 165° and
// 170 is kept as the given angle.
void Take_Frame_Corner_Angle(JointGeometryRecord* g) {
  const double given = g->chordAngle;
  if (g->chordAngle > 165.0) g->chordAngle = 165.0;
  if (g->chordAngle < 15.0) g->chordAngle = 15.0;
  // Exact equality after clamping means the angle was already in range, so no note is made.
  if (g->chordAngle == given) return;
  g->taken.chordAngleTaken = 1;
  g->taken.chordAngle = given;
}

void Take_Without_CIDECT(JointRecord* r) {
  // The note keeps the fact that CIDECT was asked for after useCidect is cleared, because
  // Print_CIDECT_Taken needs it.
  if (r->useCidect) r->geometry.taken.cidect = 1;
  r->useCidect = 0;
}

// Raises the smaller size of brace k's plate to 1.5 times the other when the two are close. It
// returns false when neither size lies just above the other and below 1.5 times it.
bool Take_Plate_Proportion(JointGeometryRecord* g, int k) {
  ProfileRecord* p = &g->braces[k].profile;
  const double h = p->h, t = p->t_w;
  // thick is false only when h lies between t + 0.001 and 1.5·t; for h = 10 and t = 8, thick is
  // false and h becomes 1.5·8 = 12.
  const bool thick = !(h > t + 0.001 && h < 1.5 * t);
  // With thick true, t must lie between h + 0.001 and 1.5·h; when sizes within 0.001 of each other
  // or far apart fail both tests, nothing changes.
  if (thick && !(t > h + 0.001 && t < 1.5 * h)) return false;
  double& size = thick ? p->t_w : p->h;
  const double given = size;
  // h and t are copies taken before the write, so the reference can change either size without
  // altering the other factor.
  size = 1.5 * (thick ? h : t);
  // A size the data file kept of one raised so, six decimals of 1.5·t,
  // may come back below it by a last bit: raised again, it is no change.
  if (Compare_To_Limit(given, size) == LIMIT_BELOW) {
    // plateThick tells which size was raised, and the printers read it back to choose the
    // thickness or the height.
    g->taken.plateThick[k] = thick, g->taken.plateSize[k] = given;
    g->taken.plateSizes |= 1 << k;
  }
  return true;
}

/* ---- what stands ---- */

double Get_Taken_Spatial_Angle(const JointGeometryRecord* g) {
  // Gives the angle the proof uses: 90° whenever the right-angle rule applies, whatever is stored,
  // or otherwise the stored angle.
  return Has_Right_Spatial_Angle(g) ? 90.0 : g->spatialAngle;
}

// φ taken at 90° in place of the angle noted, and still so.
static bool Stands_Spatial_Angle(const JointGeometryRecord* g) {
  // Each condition must still hold, so a note from an earlier run that the current input no longer
  // matches is not reported.
  return g->taken.spatialAngleTaken && g->spatial && Has_Right_Spatial_Angle(g) && g->spatialAngle == 90.0;
}

double Get_Given_Spatial_Angle(const JointGeometryRecord* g) {
  // Returns the typed angle only while its note still stands, or otherwise the current one.
  return Stands_Spatial_Angle(g) ? g->taken.spatialAngle : g->spatialAngle;
}

static bool Stands_Chord_Angle(const JointGeometryRecord* g) {
  // The note stands only for a frame corner joint whose angle still sits exactly on a clamp limit.
  return g->taken.chordAngleTaken && g->jointType == JOINT_RE && (g->chordAngle == 15.0 || g->chordAngle == 165.0);
}

double Get_Given_Chord_Angle(const JointGeometryRecord* g) {
  return Stands_Chord_Angle(g) ? g->taken.chordAngle : g->chordAngle;
}

static bool Stands_Plane_Joint(const JointGeometryRecord* g) {
  // The plane replacement stands only while the joint still may not be spatial; once spatial
  // joints are allowed, the old note is ignored.
  return g->taken.spatial && !g->spatial && !Allows_Spatial_Joint(g);
}

static bool Stands_Chord_Plate(const JointGeometryRecord* g) {
  // Frame corner joints are excluded here but not in the side-plate test below.
  return g->taken.chordPlate && !g->chordPlate && g->jointType != JOINT_RE && !Offers_Reinforcing_Plates(g);
}

static bool Stands_Side_Plates(const JointGeometryRecord* g) {
  return g->taken.sidePlates && !g->sidePlates && !Offers_Reinforcing_Plates(g);
}

// The moment note counts only for a spatial joint, which is when Take_Without_Brace_Moments has
// cleared those rows.
bool Has_Brace_Moments_Taken(const JointGeometryRecord* g) { return g->taken.momentCases > 0 && g->spatial; }

// The plate brace's size raised, and still standing so: the other size
// times 1.5.
static bool Stands_Plate_Size(const JointGeometryRecord* g, int k) {
  // Only plate braces in use can stand; other kinds, or a brace beyond the count, drop the note.
  if (!Is_Noted(g->taken.plateSizes, k) || g->braceKind != MEMBER_PLATE || k >= Get_Braces_In_Use(g)) return false;
  const ProfileRecord* p = &g->braces[k].profile;
  // The raised size must still equal 1.5 times the other within Compare_To_Limit's tolerance, the
  // same comparison that decided the note.
  return g->taken.plateThick[k] ? Compare_To_Limit(p->t_w, 1.5 * p->h) == LIMIT_ON
                                : Compare_To_Limit(p->h, 1.5 * p->t_w) == LIMIT_ON;
}

// A library name taken as the catalogue's, and the member's name still the
// catalogue's name of the one given.
static bool Stands_Catalogue_Name(const JointGeometryRecord* g, int member) {
  // The bound is inclusive because member 0 is the chord; braces beyond those in use are ignored.
  if (!Is_Noted(g->taken.catalogueNames, member) || member > Get_Braces_In_Use(g)) return false;
  const ProfileRecord* p = Member_Profile(g, member);
  const char* given = g->taken.catalogueName[member];
  char name[PROFILE_NAME_SIZE];
  Copy_String_Bounded(name, p->name, sizeof name);
  Trim_String(name);
  // The current name must differ in text yet name the same catalogue section, so a name the user
  // has since changed no longer counts.
  return p->source == PROFILE_SOURCE_LIBRARY && std::strcmp(name, given) != 0 &&
         Same_Catalogue_Profile_Name(name, given);
}

// A turned flag cleared, and the section still one that turning changes
// and the flag does not turn: member 0 the chord, k + 1 brace k.
static bool Stands_Unturned(const JointGeometryRecord* g, int member) {
  // For the chord, the note is a single flag rather than a bit in braceTurned.
  if (member == 0)
    return g->taken.chordTurned && !g->chordTurned && !Is_Turned_Library_RHS(&g->chord, 1) &&
           Turning_Changes(&g->chord);
  // Brace members are numbered from 1, so the bit index and the braces array index are member - 1.
  const int k = member - 1;
  const MemberRecord* b = &g->braces[k];
  // The in-use check runs before b's fields are used in the verdict, so an unused brace's leftover
  // flags are never reported.
  return Is_Noted(g->taken.braceTurned, k) && k < Get_Braces_In_Use(g) && !b->turned &&
         !Is_Turned_Library_RHS(&b->profile, 1) && Turning_Changes(&b->profile);
}

bool Has_CIDECT_Formulas(const JointGeometryRecord* g) {
  // CIDECT formulas exist only for a joint that is not a frame corner and whose chord is a
  // circular or rectangular hollow section.
  return g->jointType != JOINT_RE && (g->chordKind == MEMBER_CHS || g->chordKind == MEMBER_RHS);
}

bool Takes_CIDECT_Formulas(const JointRecord* r) { return r->useCidect && Has_CIDECT_Formulas(&r->geometry); }

/* ---- the data check's lines ---- */

// A line of the print list: the indent, the text formatted, the line end.
static void Line(OLIFile* f, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The text is formatted into a TEXT_SIZE buffer first, then written with the print list's indent
// and a line end.
static void Line(OLIFile* f, const char* format, ...) {
  char text[TEXT_SIZE];
  va_list args;
  va_start(args, format);
  Format_OLI_Va(text, sizeof text, format, args);
  va_end(args);
  Write_OLI_Text(f, "%s%s\n", OLI_Indent_Prefix, text);
}

static const char* Type_Name(const JointGeometryRecord* g) { return Get_Joint_Type_Print_Name(g->jointType); }

static bool Is_K_Type(int type) { return type == JOINT_KN || type == JOINT_KT || type == JOINT_DK; }

// 180° - given = its supplement, of the angle as printed: the three
// numbers recompute.
static void Format_Supplement(const char* given, char* out, size_t size) {
  // The number is read back from the printed text rather than from the double, so for a printed
  // 120.5 the result is 180 − 120.5 = 59.5 and the printed sum checks.
  const int decimals = Count_Printed_Decimals(given);
  Format_OLI_Fixed(out, size, 180.0 - std::strtod(given, nullptr), decimals);
}

// Prints brace k's angle change and a reason chosen in order: the spatial right-angle rule, then a
// raise (taken above given), otherwise a cut to 90°. Does nothing when there is no file.
void Print_Brace_Angle_Taken(OLIFile* f, const JointGeometryRecord* g, int k, double given, double taken) {
  if (!f) return;
  assert(k >= 0 && k < JOINT_BRACES);
  char a[BRACE_ANGLE_TEXT_SIZE], b[BRACE_ANGLE_TEXT_SIZE];
  Format_Angle_Pair(given, taken, a, b, sizeof a);
  const int i = k + 1, type = g->jointType;
  // The brace number is printed twice, once in the label and once as the angle's subscript.
  Line(f, "Strebe %d: Winkel " OLI_THETA "╬\\%d╬r = %s°  " OLI_ARROW "  %s°  %s"_cp, i, i, a, b, Get_Advice_Marker());
  if (Is_Spatial_Right_Angle_Brace(g, k)) {
    if (type == JOINT_KT)
      Line(f, "Grund: im räumlichen KT-Knoten wird Strebe 3 senkrecht zum Gurt angesetzt"_cp);
    else
      Line(f, "Grund: im räumlichen %s-Knoten werden die Streben senkrecht zum Gurt angesetzt"_cp, Type_Name(g));
  } else if (taken > given) {
    // A taken angle above the given one can only come from the raise to the lower limit of 15°.
    Line(f, "Grund: Strebenwinkel unter 15° werden mit 15° angesetzt; die Tabellen gelten erst ab größeren "
            "Winkeln (Gültigkeitsbereich)"_cp);
  } else {
    // 180° less the angle typed, as printed: the acute angle on the other
    // side of the brace.
    char supplement[BRACE_ANGLE_TEXT_SIZE];
    Format_Supplement(a, supplement, sizeof supplement);
    // In K-type joints braces 1 and 2 lean toward each other, so the advice names the other one: k
    // = 0 gives brace 2 and k = 1 gives brace 1.
    if (Is_K_Type(type) && k < 2) {
      Line(f, "Grund: über 90° neigte sich Strebe %d über Strebe %d; im %s-Knoten werden die Streben 1 und 2 mit "
              "höchstens 90° angesetzt"_cp,
           i, 2 - k, Type_Name(g));
      Line(f, "Abhilfe: falls der Winkel von der anderen Seite gemessen ist, " OLI_THETA
              "╬\\%d╬r = 180° - %s° = %s° eingeben"_cp,
           i, a, supplement);
    } else {
      Line(f, "Grund: EC 3-1-8 rechnet mit dem Winkel zwischen Strebe und Gurt bis 90°; ein größerer wird mit 90° "
              "angesetzt"_cp);
      Line(f, "Abhilfe: den Knoten gespiegelt eingeben, mit " OLI_THETA "╬\\%d╬r = 180° - %s° = %s°"_cp, i, a,
           supplement);
    }
  }
}

// The plate's size as given and as taken, with as many decimals as tell
// them apart; its word and letter.
struct PlateSizeText {
  char given[BRACE_ANGLE_TEXT_SIZE], taken[BRACE_ANGLE_TEXT_SIZE];
  const char* word;
  const char* letter;
};

// Formats the size that was raised (thickness when plateThick, else height) next to its given
// value. The caller must have checked that the note stands.
static PlateSizeText Plate_Size_Text(const JointGeometryRecord* g, int k) {
  PlateSizeText s;
  const bool thick = g->taken.plateThick[k] != 0;
  const ProfileRecord* p = &g->braces[k].profile;
  // Format_Angle_Pair serves here for millimetres too: it formats the two numbers so their printed
  // forms differ.
  Format_Angle_Pair(g->taken.plateSize[k], thick ? p->t_w : p->h, s.given, s.taken, sizeof s.given);
  s.word = thick ? "Dicke" : "Höhe"_cp;
  s.letter = thick ? "t" : "h";
  return s;
}

void Print_Plate_Size_Taken(OLIFile* f, const JointGeometryRecord* g, int k) {
  // Prints nothing unless the raise still stands, so a stale note stays silent.
  if (!f || !Stands_Plate_Size(g, k)) return;
  const PlateSizeText s = Plate_Size_Text(g, k);
  const int i = k + 1;
  Line(f, "Strebe %d: %s des Blechs %s╬\\%d╬r = %s mm  " OLI_ARROW "  %s mm  %s"_cp, i, s.word, s.letter, i, s.given,
       s.taken, Get_Advice_Marker());
  Line(f, "Grund: ein Blech wird mindestens 1,5-mal so hoch wie dick oder so dick wie hoch angesetzt; ein fast "
          "quadratischer Stab ist weder quer noch längs angeschweißtes Blech"_cp);
}

// A value of a load row: its field, whether it is a moment, its symbol.
struct LoadValue {
  // A pointer to a member lets one table drive formatting for any row, read as row->*field.
  double LoadCaseRow::*field;
  int moment;
  const char* symbol;
};

// The four bending and shear values of brace 1, in the order the lines print them; moments are
// flagged 1 and shears 0.
static const LoadValue Brace_Bending[] = {{&LoadCaseRow::Mip1, 1, "M╬\\ip,1,Ed╬r"_cp},
                                          {&LoadCaseRow::Vip1, 0, "V╬\\ip,1,Ed╬r"_cp},
                                          {&LoadCaseRow::Mop1, 1, "M╬\\op,1,Ed╬r"_cp},
                                          {&LoadCaseRow::Vop1, 0, "V╬\\op,1,Ed╬r"_cp}};
// Indexed by brace: entry k is brace k + 1's normal force, so Print_Unused_Loads can pass
// &Brace_Forces[k] with a count of 1.
static const LoadValue Brace_Forces[JOINT_BRACES] = {{&LoadCaseRow::N1, 0, "N╬\\1,Ed╬r"_cp},
                                                     {&LoadCaseRow::N2, 0, "N╬\\2,Ed╬r"_cp},
                                                     {&LoadCaseRow::N3, 0, "N╬\\3,Ed╬r"_cp}};
enum { BENDING_VALUES = sizeof Brace_Bending / sizeof Brace_Bending[0] };

// "M_ip,1,Ed = 12.00 kNm, V_ip,1,Ed = 5.00 kN" of the values of row that
// show in the table's unit.
static void Format_Load_Values(const JointRecord* r, const LoadCaseRow* row, const LoadValue* values, int count,
                               char* out, size_t size) {
  double force, moment;
  // The values are stored in a base unit and scaled here by the display factor, with moments and
  // forces scaled separately.
  Get_Display_Unit_Factors(r->loadUnit, &force, &moment);
  const char *force_unit, *moment_unit;
  Get_Load_Unit_Names(r->loadUnit, &force_unit, &moment_unit);
  // The output starts empty, so where no value shows the result is an empty string.
  out[0] = '\0';
  for (int k = 0; k < count; ++k) {
    const LoadValue& v = values[k];
    const double value = row->*v.field;
    if (!Shows(value, v.moment, r->loadUnit)) continue;
    const size_t used = std::strlen(out);
    // Each value is appended after what is already written, with ", " before every value but the
    // first; the remaining room shrinks by the used length.
    Format_OLI_Text(out + used, size - used, "%s%s = %.2lf %s", used ? ", " : "", v.symbol,
                    value * (v.moment ? moment : force), v.moment ? moment_unit : force_unit);
  }
}

// "; dazu 2 weitere Lastkombinationen" of the combinations beyond the
// first; empty where there are none.
static void Format_Other_Cases(int cases, char* out, size_t size) {
  // Counts the cases beyond the first: 3 cases give "2 weitere …kombinationen" in the plural, 2
  // give the singular, and 0 or 1 give nothing.
  const int others = cases - 1;
  out[0] = '\0';
  if (others > 0)
    std::snprintf(out, size, "; dazu %d weitere Lastkombination%s", others, others > 1 ? "en" : "");
}

static void Print_Brace_Moments_Taken(const JointRecord* r, OLIFile* f) {
  const JointGeometryRecord* g = &r->geometry;
  const JointInputTaken* t = &g->taken;
  char values[TEXT_SIZE / 2], more[64];
  // The rows are already zeroed, so the kept values are put into a blank row, which lets
  // Format_Load_Values format them like any other row.
  LoadCaseRow noted{};
  noted.Mip1 = t->Mip1, noted.Vip1 = t->Vip1, noted.Mop1 = t->Mop1, noted.Vop1 = t->Vop1;
  Format_Load_Values(r, &noted, Brace_Bending, BENDING_VALUES, values, sizeof values);
  Format_Other_Cases(t->momentCases, more, sizeof more);
  // momentCase is 0-based, so it is printed + 1 to match the load table's numbering.
  Line(f, "räumlicher %s-Knoten: Biegemomente und Querkräfte der Strebe 1 werden zu 0 gesetzt (Lk %d: %s%s)  %s"_cp,
       Type_Name(g), t->momentCase + 1, values, more, Get_Advice_Marker());
  Line(f, "Grund: die Abminderungsfaktoren " OLI_MU " räumlicher Knoten (EC 3-1-8, Tabellen 7.7 und 7.15) gelten "
          "für Normalkräfte in den Streben"_cp);
}

// Every kind not listed, hollow sections among them, falls back to the hollow section name.
static const char* Chord_Kind_Name(int kind) {
  switch (kind) {
    case MEMBER_IH: return "I-Profil";
    case MEMBER_CHANNEL: return "U-Profil";
    case MEMBER_PLATE: return "Blech";
    default: return "Hohlprofil";
  }
}

static void Print_Plane_Joint_Taken(const JointGeometryRecord* g, OLIFile* f) {
  const int type = g->jointType;
  if (type == JOINT_RE)
    Line(f, "räumlicher Anschluss entfällt  " OLI_ARROW "  Nachweis als Rahmeneckknoten  %s"_cp, Get_Advice_Marker());
  else
    Line(f, "räumlicher Anschluss entfällt  " OLI_ARROW "  Nachweis als ebener %s-Knoten  %s"_cp, Type_Name(g),
         Get_Advice_Marker());
  // Only these joint types have spatial forms, so only for them is the chord the reason and a
  // hollow section chord the remedy.
  if (type == JOINT_TY || type == JOINT_X || type == JOINT_KN || type == JOINT_KT) {
    Line(f, "Grund: EC 3-1-8 regelt räumliche Knoten (Tabellen 7.7 und 7.15) nur auf Gurten aus Rund- oder "
            "Rechteckhohlprofil, nicht auf einem Gurt aus %s"_cp,
         Chord_Kind_Name(g->chordKind));
    Line(f, "Abhilfe: ein Gurt aus Rund- oder Rechteckhohlprofil");
  } else {
    Line(f, "Grund: räumliche Anschlüsse werden nur als T-, Y-, X-, K-, N- und KT-Knoten nachgewiesen"_cp);
  }
}

static void Print_Spatial_Angle_Taken(const JointGeometryRecord* g, OLIFile* f) {
  char a[BRACE_ANGLE_TEXT_SIZE], b[BRACE_ANGLE_TEXT_SIZE];
  Format_Angle_Pair(g->taken.spatialAngle, g->spatialAngle, a, b, sizeof a);
  Line(f, "räumlicher Anschluss: Winkel " OLI_PHI " = %s°  " OLI_ARROW "  %s°  %s"_cp, a, b, Get_Advice_Marker());
  if (g->chordKind == MEMBER_RHS)
    Line(f, "Grund: auf einem Gurt aus Rechteckhohlprofil stehen die Ebenen der Streben auf benachbarten "
            "Seitenflächen"_cp);
  else
    Line(f, "Grund: im räumlichen X-Knoten stehen die beiden Ebenen senkrecht zueinander"_cp);
}

// Both plate lines share one reason line, printed once and only if at least one of them stands.
static void Print_Plates_Taken(const JointGeometryRecord* g, OLIFile* f) {
  const bool chord = Stands_Chord_Plate(g), side = Stands_Side_Plates(g);
  if (!chord && !side) return;
  if (chord) Line(f, "Gurtlamelle entfällt  " OLI_ARROW "  Nachweis ohne Gurtlamelle  %s"_cp, Get_Advice_Marker());
  if (side)
    Line(f, "Seitenlamellen entfallen  " OLI_ARROW "  Nachweis ohne Seitenlamellen  %s"_cp, Get_Advice_Marker());
  Line(f, "Grund: Gurt- und Seitenlamellen werden nur bei ebenen T-, Y-, X-, K- und N-Knoten auf einem Gurt aus "
          "Rechteckhohlprofil nachgewiesen (EC 3-1-8, Tabellen 7.17 und 7.18)");
}

static void Print_Chord_Angle_Taken(const JointGeometryRecord* g, OLIFile* f) {
  char a[BRACE_ANGLE_TEXT_SIZE], b[BRACE_ANGLE_TEXT_SIZE];
  Format_Angle_Pair(g->taken.chordAngle, g->chordAngle, a, b, sizeof a);
  Line(f, "Rahmeneckknoten: Anschlusswinkel " OLI_THETA " = %s°  " OLI_ARROW "  %s°  %s"_cp, a, b,
       Get_Advice_Marker());
  Line(f, "Grund: der Rahmeneckknoten wird mit Anschlusswinkeln von 15° bis 165° nachgewiesen"_cp);
}

static void Print_CIDECT_Taken(const JointRecord* r, OLIFile* f) {
  const JointGeometryRecord* g = &r->geometry;
  // Prints when CIDECT was asked for, or was cleared by Take_Without_CIDECT, and the joint has no
  // CIDECT formulas.
  if (!(r->useCidect || g->taken.cidect) || Has_CIDECT_Formulas(g)) return;
  char what[48];
  if (g->jointType == JOINT_RE)
    std::snprintf(what, sizeof what, "den Rahmeneckknoten");
  else
    std::snprintf(what, sizeof what, "einen Gurt aus %s", Chord_Kind_Name(g->chordKind));
  Line(f, "CIDECT-Handbuch: keine Formeln für %s  " OLI_ARROW "  Nachweis nach EC 3-1-8  %s"_cp, what,
       Get_Advice_Marker());
}

// The annex the input names is not installed: the proof takes
// "Deutschland" in its place (said where it was looked for), and what
// helps.
static void Print_Annex_Taken(OLIFile* f) {
  const char* asked = Get_Replaced_NAD_Name();
  // An empty name means no annex was replaced, so nothing is printed.
  if (!*asked) return;
  Line(f, "nationaler Anhang «%s»  " OLI_ARROW "  «%s»  %s"_cp, asked, Get_Active_NAD_Print_Name(),
       Get_Advice_Marker());
  Line(f, "Grund: «%s» ist nicht installiert (%s)"_cp, asked, Get_Replaced_NAD_Search());
  // The advice on where to place the file is given only when a folder is known; otherwise only
  // choosing another document is suggested.
  if (const char* folder = Get_Replaced_NAD_Folder(); *folder)
    Line(f, "Abhilfe: die Datei des Anwendungsdokuments unter der ersten freien Nummer (1.NAD, 2.NAD, ...) "
            "in den Ordner %s legen oder im Fenster ein anderes Anwendungsdokument wählen"_cp,
         folder);
  else
    Line(f, "Abhilfe: im Fenster ein anderes Anwendungsdokument wählen"_cp);
}

// A size of a section as the lines print it: its digits, at least one
// decimal.
struct SizeText {
  char text[LIMIT_TEXT_SIZE];
};
// Returns the text by value, so several sizes can be formatted inside one call's argument list.
static SizeText Size(double value) {
  SizeText s;
  Format_Kept_Number(s.text, sizeof s.text, value, 1);
  return s;
}

// "b0 = 200.0 mm, h0 = 120.0 mm" of the member (0 the chord, k + 1 brace k)
// as it stands, not turned.
static void Format_Member_Sizes(const JointGeometryRecord* g, int member, char* out, size_t size) {
  const ProfileRecord* p = Member_Profile(g, member);
  // The chord is always measured with orientation 0, and braces with the joint's plate
  // orientation.
  const int across = member == 0 ? 0 : g->plateOrientation;
  Format_OLI_Text(out, size, "b╬\\%d╬r = %s mm, h╬\\%d╬r = %s mm"_cp, member,
                  Size(Get_Member_Width(p, across, 0)).text, member, Size(Get_Member_Height(p, across, 0)).text);
}

// member 0 gives "Gurt" and k + 1 gives "Strebe k+1", the same numbering as Member_Profile.
static void Member_Name(int member, char* out, size_t size) {
  assert(member >= 0 && member <= JOINT_BRACES);
  if (member == 0)
    std::snprintf(out, size, "Gurt");
  else
    std::snprintf(out, size, "Strebe %d", member);
}

// The member's library name without the blanks that pad it.
static void Trimmed_Name(const ProfileRecord* p, char out[PROFILE_NAME_SIZE]) {
  Copy_String_Bounded(out, p->name, PROFILE_NAME_SIZE);
  Trim_String(out);
}

static void Print_Catalogue_Name(const JointGeometryRecord* g, int member, OLIFile* f) {
  char name[24], taken[PROFILE_NAME_SIZE];
  Member_Name(member, name, sizeof name);
  Trimmed_Name(Member_Profile(g, member), taken);
  Line(f, "%s: Profil %s  " OLI_ARROW "  %s  %s"_cp, name, g->taken.catalogueName[member], taken, Get_Advice_Marker());
  Line(f, "Grund: die Profiltabelle führt den Querschnitt unter dem Namen %s, unter dem ihn der Querschnittsnachweis "
          "sucht"_cp,
       taken);
}

// A library profile of a member in use whose name no catalogue section
// goes by: the cross-section check, which takes the catalogue's section,
// cannot check it.
static void Print_Unknown_Catalogue_Name(const JointRecord* r, int member, OLIFile* f) {
  // Reports only when the cross-section check is on and the profile comes from the library.
  const ProfileRecord* p = Member_Profile(&r->geometry, member);
  if (!r->checkSections || p->source != PROFILE_SOURCE_LIBRARY) return;
  char found[PROFILE_NAME_SIZE];
  // Only a name the catalogue reports as unknown is printed; found names are handled by
  // Take_Catalogue_Names.
  if (Find_Catalogue_Profile_Name(p->name, found) != CATALOGUE_NAME_UNKNOWN) return;
  char name[24], given[PROFILE_NAME_SIZE];
  Member_Name(member, name, sizeof name);
  Trimmed_Name(p, given);
  Line(f, "%s: Profil %s steht nicht in der Profiltabelle  " OLI_ARROW "  kein Querschnittsnachweis  %s"_cp, name,
       given, Get_Advice_Marker());
  Line(f, "Grund: der Querschnittsnachweis rechnet ein Profil der Profiltabelle mit deren Querschnitt");
  Line(f, "Abhilfe: ein Profil der Profiltabelle wählen, oder das Profil nach seinen Abmessungen eingeben"_cp);
}

static void Print_Unturned(const JointGeometryRecord* g, int member, OLIFile* f) {
  char name[24], sizes[TEXT_SIZE / 2];
  Member_Name(member, name, sizeof name);
  Format_Member_Sizes(g, member, sizes, sizeof sizes);
  Line(f, "%s: um 90° gedreht entfällt  " OLI_ARROW "  Nachweis mit %s wie eingegeben  %s"_cp, name, sizes,
       Get_Advice_Marker());
  Line(f, "Grund: um 90° gedreht wird nur ein Rechteckhohlprofil der Profiltabelle; jedes andere Profil steht so, "
          "wie seine Abmessungen eingegeben sind"_cp);
  const ProfileRecord* p = Member_Profile(g, member);
  // The swap advice makes sense only for rectangular hollow sections; other profiles get reason
  // lines only.
  if (p->type != PROFILE_RHS) return;
  // Its height and width exchanged, and its walls with them where they
  // differ: the section turned.
  char walls[TEXT_SIZE / 4] = "";
  // Walls are named only when they differ, and swapped with the sides: the web thickness prints
  // t_fo and the flange thickness prints t_w, just as height prints b_fo and width prints h.
  if (p->t_w != p->t_fo)
    Format_OLI_Text(walls, sizeof walls, ", Stegdicke %s mm, Flanschdicke %s mm", Size(p->t_fo).text,
                    Size(p->t_w).text);
  Line(f, "Abhilfe: Höhe und Breite vertauscht eingeben: Höhe %s mm, Breite %s mm%s"_cp, Size(p->b_fo).text,
       Size(p->h).text, walls);
}

// The joint's name as the lines of load values say it, with an article or
// without; an X joint's with its plane or space, which decide its braces.
static void Joint_Name(const JointGeometryRecord* g, bool article, char* out, size_t size) {
  // With an article, the X joint's adjective takes the form that follows "der" (räumliche/ebene);
  // without one it takes the bare form (räumlicher/ebener).
  if (g->jointType == JOINT_RE)
    std::snprintf(out, size, "%sRahmeneckknoten", article ? "der " : "");
  else if (g->jointType == JOINT_X)
    std::snprintf(out, size, "%s%s X-Knoten"_cp, article ? "der " : "",
                  g->spatial ? (article ? "räumliche"_cp : "räumlicher"_cp) : (article ? "ebene" : "ebener"));
  else
    std::snprintf(out, size, "%s%s-Knoten", article ? "der " : "", Type_Name(g));
}

// The first combination (0-based) in which one of the values shows, and
// how many do; -1 and 0 where none does.
struct ShownCases {
  int first, cases;
};
static ShownCases Cases_Showing(const JointRecord* r, const LoadValue* values, int count) {
  // Starts at -1 and 0, which the caller reads as no showing case.
  ShownCases c{-1, 0};
  for (int i = 0; r->loads && i < r->loadCount; ++i) {
    bool shows = false;
    // Stops at the first value of the row that shows; one is enough to count the row.
    for (int k = 0; k < count && !shows; ++k) shows = Shows(r->loads[i].*values[k].field, values[k].moment, r->loadUnit);
    if (!shows) continue;
    if (c.cases++ == 0) c.first = i;
  }
  return c;
}

// The brace forces the joint has no brace for, and the moments and shears
// of brace 1 where it proves none (those of a spatial joint are set to 0
// by the data check, and said so, before).
static bool Takes_No_Force(const JointGeometryRecord* g, int k) {
  // The brace-1 load bit shifted by k selects brace k + 1's normal-force bit from the joint's load
  // mask.
  return !(Get_Joint_Load_Values(g) & (JOINT_LOAD_N1 << k));
}
// Spatial joints are excluded because their bending values were zeroed and reported through
// Has_Brace_Moments_Taken.
static bool Takes_No_Bending(const JointGeometryRecord* g) { return !g->spatial && !Takes_Brace_Bending(g); }

static void Print_Unused_Values(const JointRecord* r, const LoadValue* values, int count, const char* what,
                                OLIFile* f) {
  // Returns early when no row shows, so the caller's reason line should follow only when cases >
  // 0, as Print_Unused_Loads checks beforehand.
  const ShownCases c = Cases_Showing(r, values, count);
  if (c.cases == 0) return;
  char name[48], shown[TEXT_SIZE / 2], more[64];
  Joint_Name(&r->geometry, false, name, sizeof name);
  // Shows the values of the first showing case, with the count of the others appended.
  Format_Load_Values(r, &r->loads[c.first], values, count, shown, sizeof shown);
  Format_Other_Cases(c.cases, more, sizeof more);
  Line(f, "%s: %s nicht angesetzt (Lk %d: %s%s)  %s", name, what, c.first + 1, shown, more, Get_Advice_Marker());
}

static void Print_Unused_Loads(const JointRecord* r, OLIFile* f) {
  const JointGeometryRecord* g = &r->geometry;
  char the_joint[48], what[48];
  Joint_Name(g, true, the_joint, sizeof the_joint);
  for (int k = 0; k < JOINT_BRACES; ++k) {
    // A brace force is reported only when the joint has no such brace and some row carries a value
    // that shows.
    if (!Takes_No_Force(g, k) || Cases_Showing(r, &Brace_Forces[k], 1).cases == 0) continue;
    std::snprintf(what, sizeof what, "Normalkraft der Strebe %d wird", k + 1);
    Print_Unused_Values(r, &Brace_Forces[k], 1, what, f);
    if (g->jointType == JOINT_RE)
      Line(f, "Grund: %s hat keine Streben", the_joint);
    else
      Line(f, "Grund: %s hat keine Strebe %d", the_joint, k + 1);
  }
  // Brace 1's bending is reported only for a plane joint that does not take bending and has a
  // showing row.
  if (!Takes_No_Bending(g) || Cases_Showing(r, Brace_Bending, BENDING_VALUES).cases == 0) return;
  Print_Unused_Values(r, Brace_Bending, BENDING_VALUES, "Biegemomente und Querkräfte der Strebe 1 werden"_cp, f);
  if (g->jointType == JOINT_RE)
    Line(f, "Grund: %s hat keine Streben", the_joint);
  else
    Line(f, "Grund: EC 3-1-8 gibt Biegetragfähigkeiten der Streben nur für ebene T-, Y- und X-Knoten an; %s wird "
            "für die Normalkräfte seiner Streben nachgewiesen"_cp,
         the_joint);
}

// Writes the data check's lines in a fixed order: annex, plane joint, spatial angle, plates, brace
// moments, chord angle, CIDECT, then per member and unused loads. Returns at once on a null record
// or file.
void Print_Input_Taken(const JointRecord* r, OLIFile* f) {
  if (!r || !f) return;
  const JointGeometryRecord* g = &r->geometry;
  Print_Annex_Taken(f);
  if (Stands_Plane_Joint(g)) Print_Plane_Joint_Taken(g, f);
  if (Stands_Spatial_Angle(g)) Print_Spatial_Angle_Taken(g, f);
  Print_Plates_Taken(g, f);
  if (Has_Brace_Moments_Taken(g)) Print_Brace_Moments_Taken(r, f);
  if (Stands_Chord_Angle(g)) Print_Chord_Angle_Taken(g, f);
  Print_CIDECT_Taken(r, f);
  // Runs over every member index; the Stands_ checks and the in-use test below keep unused braces
  // out.
  for (int member = 0; member <= JOINT_BRACES; ++member) {
    if (Stands_Unturned(g, member)) Print_Unturned(g, member, f);
    if (Stands_Catalogue_Name(g, member)) Print_Catalogue_Name(g, member, f);
    // The comparison is inclusive because member 0 is the chord and braces in use are 1 to
    // Get_Braces_In_Use.
    if (member <= Get_Braces_In_Use(g)) Print_Unknown_Catalogue_Name(r, member, f);
  }
  Print_Unused_Loads(r, f);
}

/* ---- the final result ---- */

// One purple line of the list, its heading before the first.
struct Summary {
  // headed becomes true at the first line, so the heading is written once and never when no line
  // follows.
  OLIFile* file;
  bool headed;
};

static void Summary_Line(Summary* s, const char* format, ...) __attribute__((format(printf, 2, 3)));
static void Summary_Line(Summary* s, const char* format, ...) {
  const char* purple = Get_OLI_Purple_On();
  const char* off = Get_OLI_Colour_Off();
  // The heading is written lazily, just before the first line, so a result with no changes prints
  // nothing.
  if (!s->headed)
    Write_OLI_Text(s->file, "%s%sNachgewiesen abweichend von der Eingabe (s. Datencheck):%s\n", OLI_Indent_Prefix,
                   purple, off);
  s->headed = true;
  char text[TEXT_SIZE];
  va_list args;
  va_start(args, format);
  Format_OLI_Va(text, sizeof text, format, args);
  va_end(args);
  Write_OLI_Text(s->file, "%s%s  %s%s\n", OLI_Indent_Prefix, purple, text, off);
}

// Lists what the proof used in place of the input, in the same order of rules as the data check,
// each line backed by the same Stands_ or load test so that it matches the data check's lines.
void Print_Input_Taken_Summary(const JointRecord* r, OLIFile* f) {
  if (!r || !f) return;
  const JointGeometryRecord* g = &r->geometry;
  // Starts unheaded; Summary_Line adds the heading before the first entry.
  Summary s = {f, false};
  if (const char* asked = Get_Replaced_NAD_Name(); *asked)
    Summary_Line(&s, "mit dem nationalen Anhang «%s» (Eingabe «%s», nicht gefunden)"_cp, Get_Active_NAD_Print_Name(),
                 asked);
  if (Stands_Plane_Joint(g)) {
    if (g->jointType == JOINT_RE)
      Summary_Line(&s, "%s", "Rahmeneckknoten (Eingabe räumlich)"_cp);
    else
      Summary_Line(&s, "ebener %s-Knoten (Eingabe räumlich)"_cp, Type_Name(g));
  }
  if (Stands_Chord_Angle(g)) {
    char a[BRACE_ANGLE_TEXT_SIZE], b[BRACE_ANGLE_TEXT_SIZE];
    Format_Angle_Pair(g->taken.chordAngle, g->chordAngle, a, b, sizeof a);
    Summary_Line(&s, "Rahmeneckknoten mit " OLI_THETA " = %s° (Eingabe %s°)"_cp, b, a);
  }
  for (int k = 0; k < Get_Braces_In_Use(g); ++k) {
    char taken[BRACE_ANGLE_TEXT_SIZE], typed[BRACE_ANGLE_TEXT_SIZE];
    // Format_Typed_Brace_Angle fills both texts, and the line is printed only when it returns
    // true.
    if (Format_Typed_Brace_Angle(g, k, taken, typed, sizeof taken))
      Summary_Line(&s, "Strebe %d mit " OLI_THETA "╬\\%d╬r = %s° (Eingabe %s°)"_cp, k + 1, k + 1, taken, typed);
    if (Stands_Plate_Size(g, k)) {
      const PlateSizeText t = Plate_Size_Text(g, k);
      Summary_Line(&s, "Strebe %d mit %s╬\\%d╬r = %s mm (Eingabe %s mm)"_cp, k + 1, t.letter, k + 1, t.taken,
                   t.given);
    }
  }
  if (Stands_Spatial_Angle(g)) {
    char a[BRACE_ANGLE_TEXT_SIZE], b[BRACE_ANGLE_TEXT_SIZE];
    Format_Angle_Pair(g->taken.spatialAngle, g->spatialAngle, a, b, sizeof a);
    Summary_Line(&s, "räumlicher Anschluss mit " OLI_PHI " = %s° (Eingabe %s°)"_cp, b, a);
  }
  if (Stands_Chord_Plate(g)) Summary_Line(&s, "%s", "ohne Gurtlamelle");
  if (Stands_Side_Plates(g)) Summary_Line(&s, "%s", "ohne Seitenlamellen");
  for (int member = 0; member <= JOINT_BRACES; ++member) {
    if (!Stands_Unturned(g, member)) continue;
    char name[24], sizes[TEXT_SIZE / 2];
    Member_Name(member, name, sizeof name);
    Format_Member_Sizes(g, member, sizes, sizeof sizes);
    Summary_Line(&s, "%s nicht gedreht mit %s (Eingabe um 90° gedreht)"_cp, name, sizes);
  }
  // Repeats Print_Unused_Loads' test per brace, so each missing brace force gets exactly one line
  // here.
  for (int k = 0; k < JOINT_BRACES; ++k)
    if (Takes_No_Force(g, k) && Cases_Showing(r, &Brace_Forces[k], 1).cases > 0)
      Summary_Line(&s, "ohne die Normalkraft der Strebe %d", k + 1);
  // The spatial case (noted and zeroed) and the plane case (not taken) give the same line, printed
  // at most once.
  if (Has_Brace_Moments_Taken(g) ||
      (Takes_No_Bending(g) && Cases_Showing(r, Brace_Bending, BENDING_VALUES).cases > 0))
    Summary_Line(&s, "%s", "ohne die Biegemomente und Querkräfte der Strebe 1"_cp);
}
