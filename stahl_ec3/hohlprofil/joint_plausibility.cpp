// The geometry pass of the joint's data check: what the chord and the
// braces must fulfil before any joint formula can apply, and the values it
// derives on the way (gap or eccentricity of K, N, KT and DK joints, the
// transverse gaps of spatial joints on circular chords, plate sizes).
// Where braces 1 and 2 stand against each other, which the proof's rules
// read as well, is brace_axes.cpp's.
#include <cassert>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/brace_angle_text.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/chord_node.h"
#include "stahl_ec3/hohlprofil/chord_plates.h"
#include "stahl_ec3/hohlprofil/input_taken.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_check_members.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/member_welds.h"
#include "stahl_ec3/hohlprofil/node_levers.h"
#include "stahl_ec3/profil_values.h"
#include "stahl_ec3/weld_limits.h"

enum { BOX_TEXT_SIZE = 160, LINE_SIZE = 400 };

// The state of one pass.
struct Pass {
  JointGeometryRecord* g;
  OLIFile* file;
  int mode;
  int boxes;
  EC3AdviceRecord* advice;  // the caller's EC 3 advice, null: not collected
  bool print;     // check lines: a print list and mode 1 or more
  bool printedOk;
  int result;
  bool impossible;  // a member or an angle that no joint can have: nothing derived
  bool offPlate;    // the chord plate's line said the braces stand on the chord's face
};

// An error's message box, formatted.
static void Show_Box(const Pass* s, const char* format, ...) __attribute__((format(printf, 2, 3)));
static void Show_Box(const Pass* s, const char* format, ...) {
  if (!s->boxes) return;
  char text[BOX_TEXT_SIZE];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  PrintMessage(text);
}

// The marker of a condition that holds.
static const char* Kept_Marker(Pass* s) {
  s->printedOk = true;
  return Get_OK_Marker();
}

// A condition that should hold, on a line of its own: its text formatted
// once, ending in ok or, where it is not kept, in the advice marker, the
// EC 3-1-8 advice made pending with the text.
static void Print_Condition(Pass* s, bool kept, const char* format, ...) __attribute__((format(printf, 3, 4)));
static void Print_Condition(Pass* s, bool kept, const char* format, ...) {
  char line[LINE_SIZE];
  va_list args;
  va_start(args, format);
  Format_OLI_Va(line, sizeof line, format, args);
  va_end(args);
  if (!kept) Request_EC3_1_8_Advice(s->advice, "%s", line);
  Write_OLI_Text(s->file, "%s%s  %s\n", OLI_Indent_Prefix, line, kept ? Kept_Marker(s) : Get_EC3_Condition_Marker());
}

static const char* Type_Name(const JointGeometryRecord* g) { return Get_Joint_Type_Print_Name(g->jointType); }

static double Brace_Height(const JointGeometryRecord* g, int k) {
  return Get_Member_Height(&g->braces[k].profile, g->plateOrientation, g->braces[k].turned);
}
static double Brace_Width(const JointGeometryRecord* g, int k) {
  return Get_Member_Width(&g->braces[k].profile, g->plateOrientation, g->braces[k].turned);
}
static double Brace_Thickness(const JointGeometryRecord* g, int k) {
  return Get_Member_Thickness(&g->braces[k].profile, g->plateOrientation);
}
// The wall of a brace, or a plate brace's own thickness whichever way it
// stands: Brace_Thickness gives a plate across the chord its width.
static double Brace_Wall(const JointGeometryRecord* g, int k) { return Get_Member_Thickness(&g->braces[k].profile, 0); }
static double Chord_Height(const JointGeometryRecord* g) { return Get_Member_Height(&g->chord, 0, g->chordTurned); }
static double Chord_Width(const JointGeometryRecord* g) { return Get_Member_Width(&g->chord, 0, g->chordTurned); }

/* ---- members ---- */

static void Check_Members(Pass* s) {
  JointGeometryRecord* g = s->g;
  for (int member = 0; member <= Get_Braces_In_Use(g); ++member)
    if (Check_Joint_Member_Input(g, member, s->file, s->boxes)) s->impossible = true;
  if (Check_Joint_Plate_Input(g, s->file, s->boxes)) s->impossible = true;
  if (s->impossible) s->result = 1;
}

// A plate brace is kept clearly wider than thick, or clearly thicker than
// wide: a nearly square bar is neither a plate across nor along the chord.
static void Proportion_Plate(Pass* s, int k) {
  if (s->g->braceKind != MEMBER_PLATE) return;
  if (Take_Plate_Proportion(s->g, k))
    Calc_Profile_Section_Values(&s->g->braces[k].profile, nullptr, 0, "");  // its values follow the new size
  Print_Plate_Size_Taken(s->file, s->g, k);
}

static double Supplement(const double* x, const void*) { return 180.0 - x[0]; }

// A relation sign of a box, which has no font for "≥": "<", ">", and on
// the limit ">=", as Get_Relation_Sign(side, false) prints it.
static const char* Box_Relation_Sign(LimitSide side) {
  return side == LIMIT_BELOW ? "<" : side == LIMIT_ABOVE ? ">" : side == LIMIT_ON ? ">=" : "?";
}

// Brace 3 of a KT joint stands between braces 1 and 2: θ1 < θ3 < 180° − θ2,
// as the numbers are, else refused with the angles that break it:
// "θ1 = 45.0° < θ3 = 170.0° > 180° - θ2 = 180° - 45.0° = 135.0°".
static void Check_Middle_Brace_Angle(Pass* s) {
  const JointGeometryRecord* g = s->g;
  const double t1 = g->braces[0].angle, t2 = g->braces[1].angle, t3 = g->braces[2].angle;
  if (!Is_Possible_Brace_Angle(t1) || !Is_Possible_Brace_Angle(t2)) return;  // refused already
  const LimitSide low = Compare_To_Limit(t1, t3), high = Compare_To_Limit(t3, 180.0 - t2);
  if (low == LIMIT_BELOW && high == LIMIT_BELOW) return;
  LimitNumber middle{t3, 1, ""}, bounds[2] = {{t1, 1, ""}, {180.0 - t2, 1, ""}};
  Format_Limit_Numbers(&middle, bounds, 2);
  FormulaNumber x = {t2, Count_Printed_Decimals(bounds[1].text), {}};
  FormulaNumber upper = {bounds[1].value, x.decimals, {}};
  Format_Formula_Numbers(&x, 1, &upper, Supplement, nullptr);
  if (s->file)
    Write_OLI_Text(s->file,
                   "%sFehler beim Winkel der Mittelstrebe: " OLI_THETA "╬\\1╬r = %s° %s " OLI_THETA "╬\\3╬r = %s° %s "
                   "180° - " OLI_THETA "╬\\2╬r = 180° - %s° = %s°  %s\n"_cp,
                   OLI_Indent_Prefix, bounds[0].text, Get_Relation_Sign(low, false), middle.text,
                   Get_Relation_Sign(high, false), x.text, upper.text, Get_Failed_Marker());
  // The box has no font for θ and "≥": the angles by their braces'
  // numbers.
  Show_Box(s, "Fehler beim Winkel der Mittelstrebe: Winkel 1 = %s° %s Winkel 3 = %s° %s 180° - Winkel 2 = 180° - %s° = %s°"_cp,
           bounds[0].text, Box_Relation_Sign(low), middle.text, Box_Relation_Sign(high), x.text, upper.text);
  s->result = 1;
}

static void Refuse_Brace_Angle(Pass* s, int k, double angle) {
  const int i = k + 1;
  if (s->file)
    Write_OLI_Text(s->file,
                   "%sStrebe %d: Fehler: Winkel " OLI_THETA "╬\\%d╬r = %.1lf° nicht zwischen 0° und 180°  %s\n"_cp,
                   OLI_Indent_Prefix, i, i, angle, Get_Failed_Marker());
  Show_Box(s, "Strebe %d: Fehler: Winkel = %.1lf° nicht zwischen 0° und 180°"_cp, i, angle);
  s->result = 1;
  s->impossible = true;
}

static void Check_Brace_Angle(Pass* s, int k) {
  JointGeometryRecord* g = s->g;
  double& angle = g->braces[k].angle;
  const double given = angle;
  angle = Get_Checked_Brace_Angle(g, k);
  // A spatial joint's brace stands at a right angle whatever its field
  // held: that is how it is given, and the angle typed is noted
  // (Take_Spatial_Right_Angles), which the line says.
  const bool spatial = Is_Spatial_Right_Angle_Brace(g, k);
  g->braces[k].givenAngle = angle != given && !spatial ? given : 0.0;
  if (spatial) {
    const double typed = Get_Typed_Brace_Angle(g, k);
    if (typed != angle) Print_Brace_Angle_Taken(s->file, g, k, typed, angle);
    return;
  }
  if (!Is_Possible_Brace_Angle(angle)) {
    Refuse_Brace_Angle(s, k, angle);
    return;
  }
  if (k == 2) Check_Middle_Brace_Angle(s);
  if (std::fabs(angle - given) > 1e-9) Print_Brace_Angle_Taken(s->file, g, k, given, angle);
}

// The faces of the chord brace k of a spatial joint stands on: bit 1 the
// face of braces 1 and 2 (width b0), bit 2 the side wall (width h0).  A
// spatial T, Y or K joint repeats its braces on both, a spatial X joint has
// brace 2 on the wall, a spatial KT joint brace 3; a plane joint's braces
// stand on the face alone.
static int Brace_Faces(const JointGeometryRecord* g, int k) {
  if (!g->spatial) return 1;
  switch (g->jointType) {
    case JOINT_TY: case JOINT_KN: return 3;
    case JOINT_X: return k == 1 ? 2 : 1;
    case JOINT_KT: return k == Get_Braces_In_Use(g) - 1 ? 2 : 1;
    default: return 1;
  }
}

// The brace must not be wider than the face it stands on (a brace on the
// side wall of a spatial joint, as brace 3 of a spatial KT joint, not
// wider than the chord's height there: its width b across the chord, its
// height h along it, as the T joint of its plane takes them): compared as
// the numbers are, printed with the digits that show the side.
static void Check_Brace_Size(Pass* s, int k) {
  const JointGeometryRecord* g = s->g;
  const int i = k + 1;
  const int faces = Brace_Faces(g, k);
  const double brace = Brace_Width(g, k);
  for (const bool wall : {false, true}) {
    if (!(faces & (wall ? 2 : 1))) continue;
    const double chord = wall ? Chord_Height(g) : Chord_Width(g);
    if (Compare_To_Limit(chord, brace) != LIMIT_BELOW) continue;
    LimitNumber c{chord, 1, ""}, b{brace, 1, ""};
    Format_Limit_Numbers(&c, &b, 1);
    if (wall) {
      if (s->file)
        Write_OLI_Text(s->file, "%sFehler: Gurthöhe h╬\\0╬r = %s mm < Strebenbreite b╬\\%d╬r = %s mm  %s\n"_cp,
                       OLI_Indent_Prefix, c.text, i, b.text, Get_Failed_Marker());
      Show_Box(s, "Fehler: Gurthöhe h0 = %s mm < Breite der Strebe %d b%d = %s mm"_cp, c.text, i, i, b.text);
    } else {
      if (s->file)
        Write_OLI_Text(s->file, "%sFehler: Gurtbreite b╬\\0╬r = %s mm < Strebenbreite b╬\\%d╬r = %s mm  %s\n"_cp,
                       OLI_Indent_Prefix, c.text, i, b.text, Get_Failed_Marker());
      Show_Box(s, "Fehler: Gurtbreite b0 = %s mm < Breite der Strebe %d b%d = %s mm", c.text, i, i, b.text);
    }
    s->result = 1;
    return;
  }
}

/* ---- gap, eccentricity and overlap ---- */

static void Refuse_Overlapping_Braces(Pass* s, const char* type) {
  if (s->file)
    Write_OLI_Text(s->file, "%s%s-Knoten: Fehler: Streben überlappen sich %s\n"_cp, OLI_Indent_Prefix, type,
                   Get_Failed_Marker());
  Show_Box(s, "%s-Knoten: Fehler: Streben überlappen sich"_cp, type);
  s->result = 1;
}

// DK joints: the braces of each plane meet on the chord axis.
static void Derive_DK_Gap(Pass* s) {
  JointGeometryRecord* g = s->g;
  g->avoidEccentricity = 1;
  const double s1 = Sin_Degrees(g->braces[0].angle), s2 = Sin_Degrees(g->braces[1].angle);
  if (!(s1 > 0.0) || !(s2 > 0.0)) return;
  const double c1 = Cos_Degrees(g->braces[0].angle), c2 = Cos_Degrees(g->braces[1].angle);
  double gap = 0.5 * ((c1 / s1 + c2 / s2) * Chord_Height(g) - (Brace_Height(g, 0) / s1 + Brace_Height(g, 1) / s2));
  const bool overlap = Is_Overlap_Gap(gap);
  if (s->print) {
    Write_OLI_Text(s->file, "%s%s-Knoten: Abstand g = %.2lf mm", OLI_Indent_Prefix, Type_Name(g), gap);
    if (overlap)
      Write_OLI_Text(s->file, " < 0  %s\n", Get_Failed_Marker());
    else
      Write_OLI_Text(s->file, " " OLI_GREATER_EQUAL " 0  %s\n"_cp, Kept_Marker(s));
  }
  if (overlap) {
    if (s->file && s->mode == 0)
      Write_OLI_Text(s->file, "%sDK-Knoten: Fehler: Streben überlappen sich %s\n"_cp, OLI_Indent_Prefix,
                     Get_Failed_Marker());
    Show_Box(s, "%s", "DK-Knoten: Fehler: Streben überlappen sich"_cp);
    s->result = 1;
  }
  if (gap < 0.001) gap = 0.0;
  g->gap = gap;
}

// The distance from the chord axis to the face the braces stand on: the
// chord plate's where it lies under them, else the chord's.  The
// eccentricity is measured from the chord's centroidal axis (EN 1993-1-8
// Figure 5.3): an I-section chord whose flanges differ has it off
// mid-depth, z_s below its top flange's face.
static double Chord_Face_Distance(const JointGeometryRecord* g) {
  double r = 0.5 * Chord_Height(g);
  if (g->chordKind == MEMBER_CHANNEL) r = -g->chord.y_s;  // the web's back to the centroid
  if (g->chordKind == MEMBER_IH) {
    assert(g->chord.z_s > 0.0 && g->chord.z_s < g->chord.h);  // its section values are computed
    r = g->chord.z_s;
  }
  if (Braces_Stand_On_Chord_Plate(g)) r += g->chordPlateData.t;
  return r;
}

// The eccentricity e of the braces' node on face `face` of the chord
// (Get_Face_Eccentricity) against its limits, judged by the rule the
// chord's node takes them by (Get_Face_Eccentricity_Limit_Side); what the
// line is of names the joint type and, of the other face, its plane.
static void Print_Eccentricity_Limits(Pass* s, int face, const char* what) {
  const JointGeometryRecord* g = s->g;
  const double h0 = face == 1 ? Chord_Width(g) : Chord_Height(g), e = Get_Face_Eccentricity(g, face);
  if (!s->print || !(h0 > 0.0)) return;
  // -0.55 <= e/h0 <= 0.25 as the numbers are; the printed ratio shows it.
  LimitNumber ratio{e / h0, 3, ""}, limits[2] = {{-0.55, -1, ""}, {0.25, -1, ""}};
  Format_Limit_Numbers(&ratio, limits, 2);
  // e and h0 with the decimals that make the printed ratio recompute.
  FormulaNumber x[2] = {{e, 2, {}}, {h0, 1, {}}}, shown = {ratio.value, Count_Printed_Decimals(ratio.text), {}};
  Format_Formula_Numbers(x, 2, &shown, Quotient, nullptr);
  const int side = Get_Face_Eccentricity_Limit_Side(g, face);
  if (side > 0)
    Print_Condition(s, false, "%s: e/h╬\\0╬r = %s/%s = %s > 0.25"_cp, what, x[0].text, x[1].text, ratio.text);
  else if (side < 0)
    Print_Condition(s, false, "%s: e/h╬\\0╬r = %s/%s = %s < -0.55"_cp, what, x[0].text, x[1].text, ratio.text);
  else
    Print_Condition(s, true, "%s: -0.55 " OLI_LESS_EQUAL " e/h╬\\0╬r = %s/%s = %s " OLI_LESS_EQUAL " 0.25"_cp, what,
                    x[0].text, x[1].text, ratio.text);
}

// A spatial K joint on a rectangular chord repeats its braces on the
// chord's other face: the same braces with the one gap meet there at the
// eccentricity that face's depth gives (Get_Face_Eccentricity), which its
// own lines give with its limits, after those of the first face.
static void Print_Other_Face_Eccentricity(Pass* s) {
  const JointGeometryRecord* g = s->g;
  if (!s->print || !Has_Other_Face_Node(g) || Are_Braces_Parallel(g)) return;
  double exact = NAN;
  const double e = Get_Face_Eccentricity(g, 1, &exact);
  char what[64];
  std::snprintf(what, sizeof what, "%s-Knoten, Ebene 2", Type_Name(g));
  Write_OLI_Text(s->file,
                 "%s%s auf der Gurtseite b╬\\0╬r = %.1lf mm, h╬\\0╬r = %.1lf mm: Knotenexzentrizität e = %.2lf mm%s\n"_cp,
                 OLI_Indent_Prefix, what, Chord_Height(g), Chord_Width(g), exact,
                 e == 0.0 && exact != 0.0 ? " < 1 mm  " OLI_ARROW "  e = 0"_cp : "");
  Print_Eccentricity_Limits(s, 1, what);
}

// Two braces standing parallel whose footprints overlap lie in each
// other over their whole length: no overlap ratio describes them.  Where
// the avoided eccentricity made the overlap, the line names the option.
static void Refuse_Parallel_Overlapping_Braces(Pass* s) {
  const JointGeometryRecord* g = s->g;
  const char* option = g->avoidEccentricity ? " durch \"Knotenexzentrizität vermeiden\""_cp : "";
  if (s->file)
    Write_OLI_Text(s->file,
                   "%s%s-Knoten: Fehler: Streben parallel (" OLI_THETA "╬\\1╬r = %.1lf°, " OLI_THETA
                   "╬\\2╬r = %.1lf°) und überlappen sich%s %s\n"_cp,
                   OLI_Indent_Prefix, Type_Name(g), g->braces[0].angle, g->braces[1].angle, option, Get_Failed_Marker());
  Show_Box(s, "%s-Knoten: Fehler: Streben parallel und überlappen sich%s"_cp, Type_Name(g), option);
  s->result = 1;
}

// Braces 1 and 2 less than 10° apart whose footprints overlap lie in each
// other over a length that grows as they close to parallel; the overlap
// joint's formulas assume braces that meet at the chord.  Refused with
// the angle between them worked from the angles as printed.  True when
// refused.
static bool Refuse_Close_Overlapping_Braces(Pass* s) {
  const JointGeometryRecord* g = s->g;
  char text[LINE_SIZE], angles[64];
  if (!Is_Overlap_Gap(g->gap) || !Format_Close_Braces(g, text, sizeof text, angles, sizeof angles)) return false;
  if (s->file)
    Write_OLI_Text(s->file, "%s%s-Knoten: Fehler: %s und überlappen sich %s\n"_cp, OLI_Indent_Prefix, Type_Name(g), text,
                   Get_Failed_Marker());
  Show_Box(s, "%s-Knoten: Fehler: Streben fast parallel (Winkel %s) und überlappen sich"_cp, Type_Name(g), angles);
  s->result = 1;
  return true;
}

// The line of a chord plate that does not lie under the braces, which
// then stand on the chord's face (Braces_Stand_On_Chord_Plate).
static void Tell_Braces_Off_Chord_Plate(Pass* s) {
  char text[LINE_SIZE];
  if (!s->print || !Format_Chord_Plate_Off_Braces(s->g, text, sizeof text)) return;
  s->offPlate = true;
  Write_OLI_Text(s->file, "%sGurtlamelle %s  " OLI_ARROW "  %s\n"_cp, OLI_Indent_Prefix, text,
                 Get_Braces_In_Use(s->g) >= 2 ? "die Streben stehen auf der Gurtfläche"_cp
                                              : "die Strebe steht auf der Gurtfläche"_cp);
}

// Braces standing parallel with a gap have no eccentricity: their axes
// never meet, which lies beyond every limit of e/h0 (e stays 0 in the
// record).  No gap brings them within it, so the line gives no advice to
// keep it.  The chord's node takes a limit of braces closing to parallel,
// whose lever is the distance s of their axes along the chord's axis: its
// line follows.
static void Print_Parallel_Braces(Pass* s) {
  if (!s->print) return;
  char text[LINE_SIZE];
  Format_Parallel_Braces(s->g, text, sizeof text);
  Write_OLI_Text(s->file, "%s%s-Knoten: %s: Achsen ohne Schnittpunkt, e/h╬\\0╬r > 0.25\n"_cp, OLI_Indent_Prefix,
                 Type_Name(s->g), text);
  if (!Is_Overlap_Gap(s->g->gap)) Print_Parallel_Braces_Distance(s->file, s->g);
}

// K, N and KT joints: the eccentricity from the gap, or with the
// eccentricity avoided the gap from e = 0.  Braces standing parallel have
// no eccentricity (with it avoided, their gap lies them on each other);
// nothing where a brace lies on the chord.
static void Derive_Gap_Or_Eccentricity(Pass* s, double r) {
  JointGeometryRecord* g = s->g;
  const bool meet = Do_Brace_Axes_Meet(g->braces[0].angle, g->braces[1].angle);
  if (!meet && !Are_Braces_Parallel(g)) return;
  if (!meet && !g->avoidEccentricity) {
    Print_Parallel_Braces(s);
    return;
  }
  if (!g->avoidEccentricity) {
    double e = Get_Brace_Axes_Depth(g) - r;
    const bool small = std::fabs(e) < 1.0;
    if (s->print) {
      Write_OLI_Text(s->file, "%s%s-Knoten: Knotenexzentrizität e = %.2lf mm"_cp, OLI_Indent_Prefix,
                     Type_Name(g), e);
      Write_OLI_Text(s->file, "%s\n", small ? " < 1 mm  " OLI_ARROW "  e = 0"_cp : "");
    }
    if (small) e = 0.0;
    g->eccentricity = e;
    char what[32];
    std::snprintf(what, sizeof what, "%s-Knoten", Type_Name(g));
    Print_Eccentricity_Limits(s, 0, what);
    Print_Other_Face_Eccentricity(s);
    return;
  }
  double gap = NAN;
  g->gap = Get_Centred_Brace_Gap(g, r, &gap);
  // Beside the chord plate's line, whose gap is the one on the plate, the
  // gap says it is the one on the chord's face.
  if (s->print)
    Write_OLI_Text(s->file, "%s%s-Knoten: Knotenexzentrizität e = 0  " OLI_ARROW "  Abstand g = %.2lf mm%s%s\n"_cp,
                   OLI_Indent_Prefix, Type_Name(g), gap, s->offPlate ? " auf der Gurtfläche"_cp : "",
                   g->gap == 0.0 ? " < 1 mm  " OLI_ARROW "  g = 0"_cp : "");
  Print_Other_Face_Eccentricity(s);
}

void Get_KT_Side_Gaps(const JointGeometryRecord* g, double gaps[2]) {
  assert(g && gaps);
  gaps[0] = gaps[1] = NAN;
  const double R = Chord_Face_Distance(g) + g->eccentricity;
  // The braces as entered: brace 1 leans towards the left, brace 3's cos θ3
  // towards brace 2.
  const int first = g->bracesExchanged ? 1 : 0, second = 1 - first;
  const int at[3] = {first, second, 2};
  double sn[3], cs[3], h[3];
  for (int e = 0; e < 3; ++e) {
    sn[e] = Sin_Degrees(g->braces[at[e]].angle);
    cs[e] = Cos_Degrees(g->braces[at[e]].angle);
    h[e] = Brace_Height(g, at[e]);
    if (!(sn[e] > 1e-9)) return;
  }
  gaps[0] = (cs[0] * R - h[0] / 2) / sn[0] - (cs[2] * R + h[2] / 2) / sn[2];
  gaps[1] = (cs[1] * R - h[1] / 2) / sn[1] - (h[2] / 2 - cs[2] * R) / sn[2];
}

// Brace 3 of a plane KT joint must fit between braces 1 and 2 on the chord
// face; the gap beside it should take its footprint and two walls.
static void Check_KT_Middle_Brace(Pass* s) {
  const JointGeometryRecord* g = s->g;
  double gaps[2];
  Get_KT_Side_Gaps(g, gaps);
  if (std::isnan(gaps[0]) || std::isnan(gaps[1])) return;
  if (gaps[0] < 0.0 || gaps[1] < 0.0) {
    Refuse_Overlapping_Braces(s, "KT");
    return;
  }
  const double sn3 = Sin_Degrees(g->braces[2].angle), h3 = Brace_Height(g, 2);
  const double need = h3 / sn3 + 2.0 * Brace_Thickness(g, 2);
  if (Compare_To_Limit(g->gap, need) != LIMIT_BELOW) return;  // as the numbers are
  LimitNumber gap{g->gap, 2, ""}, room{need, 1, ""};
  Format_Limit_Numbers(&gap, &room, 1);
  const char* letter = g->braceKind == MEMBER_CHS ? "d" : "h";
  if (s->file)
    Write_OLI_Text(s->file,
                   "%sKT-Knoten: Fehler: Spaltbreite g = %s mm < %s╬\\3╬r/sin(" OLI_THETA
                   "╬\\3╬r)+2%st╬\\3╬r = %s mm  %s\n"_cp,
                   OLI_Indent_Prefix, gap.text, letter, OLI_Mult_Dot, room.text, Get_Failed_Marker());
  Show_Box(s, "KT-Knoten: Fehler: Spaltbreite g = %s mm zu klein für Strebe 3 (%s mm)"_cp, gap.text, room.text);
  s->result = 1;
}

// A condition of the overlapped brace j over the overlapping one, a >= b
// as the numbers are: "überlappte Strebe n: <left> = a <sign> <right> = b"
// with one decimal, or as many more as it takes to show the side.
static void Print_Overlapped_At_Least(Pass* s, int j, const char* left, double a, const char* right, double b,
                                      const char* unit) {
  LimitNumber value{a, 1, ""}, bound{b, 1, ""};
  Format_Limit_Numbers(&value, &bound, 1);
  const LimitSide side = Compare_To_Limit(a, b);
  Print_Condition(s, side == LIMIT_ABOVE || side == LIMIT_ON,
                  "K-Knoten mit Überlappung: überlappte Strebe %d: %s = %s%s %s %s = %s%s"_cp, j + 1, left, value.text,
                  unit, Get_Relation_Sign(side, false), right, bound.text, unit);
}

// Rectangular braces of an overlap joint less high (in the joint's plane)
// than wide: EN 1993-1-8 7.1.2(6) then asks for the shear of the braces'
// connection to the chord face, which no check here makes, so the joint is
// refused as an overlap beyond its limit is.  h < b as the numbers are.
static void Refuse_Wide_Overlap_Braces(Pass* s) {
  const JointGeometryRecord* g = s->g;
  if (g->braceKind != MEMBER_RHS) return;
  for (int k = 0; k < 2; ++k) {
    const double h = Brace_Height(g, k), b = Brace_Width(g, k);
    if (Compare_To_Limit(h, b) != LIMIT_BELOW) continue;
    const int i = k + 1;
    if (s->file) {
      LimitNumber height{h, 1, ""}, width{b, 1, ""};
      Format_Limit_Numbers(&height, &width, 1);
      Write_OLI_Text(s->file,
                     "%sK-Knoten mit Überlappung: Fehler: Strebe %d: h╬\\%d╬r = %s mm < b╬\\%d╬r = %s mm, "
                     "Abscheren zwischen Streben und Gurtfläche nicht nachgewiesen (EC 3-1-8, 7.1.2(6)) %s\n"_cp,
                     OLI_Indent_Prefix, i, i, height.text, i, width.text, Get_Failed_Marker());
    }
    Show_Box(s, "K-Knoten mit Überlappung: Fehler: Strebe %d: h < b, Abscheren zwischen Streben und Gurtfläche "
                "nicht nachgewiesen"_cp, i);
    s->result = 1;
  }
}

// The overlap q = -g lies on the chord face below the overlapped brace j
// (EN 1993-1-8 Figure 1.3): longer than that brace's footprint,
// h_j/sin θ_j (d_j/sin θ_j of a tube), the overlapping brace would cover
// the whole footprint and the overlapped brace stand nowhere on the
// chord, whatever ratio λ_ov = q/p its own footprint p gives.  q > h_j/sin
// θ_j as the numbers are; on it the toes meet and the joint stands.
static void Refuse_Overlap_Beyond_Footprint(Pass* s) {
  const JointGeometryRecord* g = s->g;
  const int j = g->overlappedBrace ? 1 : 0;
  const double sj = Sin_Degrees(g->braces[j].angle);
  if (!(sj > 0.0)) return;  // refused with its angle
  const double q = -g->gap, foot = Brace_Height(g, j) / sj;
  if (Compare_To_Limit(q, foot) != LIMIT_ABOVE) return;
  LimitNumber overlap{q, 2, ""}, length{foot, 2, ""};
  Format_Limit_Numbers(&overlap, &length, 1);
  const int n = j + 1;
  const char* letter = g->braceKind == MEMBER_CHS ? "d" : "h";
  if (s->file)
    Write_OLI_Text(s->file,
                   "%sK-Knoten mit Überlappung: Fehler: Überlappung q = -g = %s mm > Länge der überlappten Strebe %d "
                   "auf dem Gurt %s╬\\%d╬r/sin(" OLI_THETA "╬\\%d╬r) = %s mm %s\n"_cp,
                   OLI_Indent_Prefix, overlap.text, n, letter, n, n, length.text, Get_Failed_Marker());
  Show_Box(s, "K-Knoten mit Überlappung: Fehler: Überlappung q = %s mm > Länge der überlappten Strebe %d auf dem "
              "Gurt = %s mm"_cp, overlap.text, n, length.text);
  s->result = 1;
}

// An overlapping K or N joint: the overlap ratio within its limit (80 %
// with the hidden toe welded, else 60 %), rectangular braces at least as
// high as wide, and the overlapping brace the weaker (t·f_y) and the
// narrower one.
static void Check_Overlap(Pass* s) {
  JointGeometryRecord* g = s->g;
  double lambda = Calc_Overlap_Ratio(g, nullptr);
  if (lambda < 0.0) {  // the overlapping brace has no height or no angle
    Calc_Overlap_Ratio(g, s->file);
    Show_Box(s, "%s", "K-Knoten mit Überlappung: Fehler: Überlappungsverhältnis nicht ermittelbar"_cp);
    s->result = 1;
    return;
  }
  if (s->mode >= 2 && s->file) Calc_Overlap_Ratio(g, s->file);
  const double limit = g->hiddenToeWelded ? 80.0 : 60.0;
  if (Compare_To_Limit(lambda, limit) == LIMIT_ABOVE) {
    LimitNumber value = {lambda, 3, ""}, bound = {limit, -1, ""};
    Format_Limit_Numbers(&value, &bound, 1);
    if (s->file)
      Write_OLI_Text(s->file,
                     "%sK-Knoten mit Überlappung: Fehler: Überlappungsverhältnis " OLI_LAMBDA_BAR
                     "╬\\ov╬r = %s%% > " OLI_LAMBDA_BAR "╬\\ov,limit╬r = %.0lf%% %s\n"_cp,
                     OLI_Indent_Prefix, value.text, limit, Get_Failed_Marker());
    Show_Box(s, "K-Knoten mit Überlappung: Fehler: Überlappungsverhältnis %s%% > %.0lf%%"_cp, value.text, limit);
    s->result = 1;
  }
  Refuse_Overlap_Beyond_Footprint(s);
  Refuse_Wide_Overlap_Braces(s);
  if (!s->print) return;
  const int j = g->overlappedBrace ? 1 : 0, i = 1 - j;  // overlapped, overlapping
  const double tfj = Brace_Thickness(g, j) * g->braces[j].profile.material.fy;
  const double tfi = Brace_Thickness(g, i) * g->braces[i].profile.material.fy;
  const char* dot = OLI_Mult_Dot;
  char left[32], right[32];
  std::snprintf(left, sizeof left, "t╬\\%d╬r%sf╬\\y,%d╬r"_cp, j + 1, dot, j + 1);
  std::snprintf(right, sizeof right, "t╬\\%d╬r%sf╬\\y,%d╬r"_cp, i + 1, dot, i + 1);
  Print_Overlapped_At_Least(s, j, left, tfj, right, tfi, " N/mm");
  const char* letter = g->braceKind == MEMBER_CHS ? "d" : "b";
  std::snprintf(left, sizeof left, "%s╬\\%d╬r"_cp, letter, j + 1);
  std::snprintf(right, sizeof right, "%s╬\\%d╬r"_cp, letter, i + 1);
  Print_Overlapped_At_Least(s, j, left, Brace_Width(g, j), right, Brace_Width(g, i), " mm");
}

// Braces 1 and 2 of a spatial KT joint standing parallel have no node at
// which brace 3 would stand (those of a plane one leave it no angle between
// them, which Check_Middle_Brace_Angle refuses).
static void Refuse_KT_Parallel_Braces(Pass* s) {
  char text[LINE_SIZE];
  Format_Parallel_Braces(s->g, text, sizeof text);
  if (s->file)
    Write_OLI_Text(s->file, "%sKT-Knoten: Fehler: %s, kein Knotenpunkt für Strebe 3 %s\n"_cp, OLI_Indent_Prefix,
                   text, Get_Failed_Marker());
  Show_Box(s, "%s", "KT-Knoten: Fehler: Streben 1 und 2 parallel, kein Knotenpunkt für Strebe 3"_cp);
  s->result = 1;
}

static void Check_K_Joint(Pass* s) {
  JointGeometryRecord* g = s->g;
  if (g->jointType == JOINT_KT && g->spatial && Are_Braces_Parallel(g)) {
    Refuse_KT_Parallel_Braces(s);
    return;
  }
  // An overlap entered is refused before its eccentricity is printed; one
  // that the avoided eccentricity derives after the gap's line, which
  // shows where it comes from.
  const bool avoided = g->avoidEccentricity != 0;
  if (!avoided && Are_Braces_Parallel_Overlapping(g)) {
    Refuse_Parallel_Overlapping_Braces(s);
    return;
  }
  if (!avoided && Refuse_Close_Overlapping_Braces(s)) return;
  const double r = Chord_Face_Distance(g);
  Derive_Gap_Or_Eccentricity(s, r);
  if (avoided && Are_Braces_Parallel_Overlapping(g)) {
    Refuse_Parallel_Overlapping_Braces(s);
    return;
  }
  if (avoided && Refuse_Close_Overlapping_Braces(s)) return;
  if (!Is_Overlap_Gap(g->gap)) {
    if (g->jointType == JOINT_KT && !g->spatial && Get_Braces_In_Use(g) == 3) Check_KT_Middle_Brace(s);
  } else if (g->jointType == JOINT_KT) {
    Refuse_Overlapping_Braces(s, "KT");
  } else {
    Check_Overlap(s);
  }
}

/* ---- plates, spatial joints, strengths, welds ---- */

// The clear distances across a circular chord between the braces of the
// planes of a spatial joint.
static void Derive_Transverse_Gaps(Pass* s) {
  JointGeometryRecord* g = s->g;
  if (!g->spatial || g->chordKind != MEMBER_CHS) return;
  for (MemberRecord& b : g->braces) b.transverseDistance = 0.0;
  if (g->jointType == JOINT_KT) return;
  const double d0 = Chord_Width(g);
  const int count = g->jointType == JOINT_X ? 1 : Get_Braces_In_Use(g);
  for (int k = 0; k < count; ++k) {
    const int i = k + 1;
    const double bi = g->jointType == JOINT_X ? 0.5 * (Brace_Width(g, 0) + Brace_Width(g, 1)) : Brace_Width(g, k);
    if (!(d0 > 0.0) || !(bi / d0 <= 1.0)) continue;  // a brace wider than the chord is refused above
    double gap = d0 * std::sin(g->spatialAngle * M_PI / 360.0 - std::asin(bi / d0));
    g->braces[k].transverseDistance = gap;
    if (gap < -1.0) {
      if (s->file)
        Write_OLI_Text(s->file,
                       "%sräumlicher Anschluss: Abstand der Streben %d quer zum Gurt g╬\\%d╬r' = %.2lf mm < 0  %s\n"_cp,
                       OLI_Indent_Prefix, i, i, gap, Get_Failed_Marker());
      Show_Box(s, "räumlicher Anschluss: Fehler beim Abstand der Streben %d quer zum Gurt g%d' = %.2lf mm < 0"_cp, i, i,
               gap);
      s->result = 1;
      continue;
    }
    if (gap < 0.0) gap = g->braces[k].transverseDistance = 0.0;
    if (!s->print) continue;
    // Twice the wall as the numbers are, with the digits that show the side.
    const LimitSide side = Compare_To_Limit(gap, 2.0 * Brace_Wall(g, k));
    LimitNumber apart{gap, 2, ""}, walls{2.0 * Brace_Wall(g, k), 1, ""};
    Format_Limit_Numbers(&apart, &walls, 1);
    Print_Condition(s, side == LIMIT_ON || side == LIMIT_ABOVE,
                    "räumlicher Anschluss: Abstand der Streben %d g╬\\%d╬r' = %s mm %s 2%st╬\\%d╬r = %s mm"_cp, i, i,
                    apart.text, Get_Relation_Sign(side, false), OLI_Mult_Dot, i, walls.text);
  }
}

// A yield strength above 460 N/mm² as the numbers are, printed with the
// digits that show it (into text, which the line holds).
static bool Is_Above_460(double fy, char text[LIMIT_TEXT_SIZE]) {
  if (Compare_To_Limit(fy, 460.0) != LIMIT_ABOVE) return false;
  LimitNumber value{fy, 1, ""}, limit{460.0, -1, ""};
  Format_Limit_Numbers(&value, &limit, 1);
  std::memcpy(text, value.text, LIMIT_TEXT_SIZE);
  return true;
}

static void Print_Strength_Advice(Pass* s) {
  if (!s->print) return;
  const JointGeometryRecord* g = s->g;
  char fy[LIMIT_TEXT_SIZE];
  if (Is_Above_460(g->chord.material.fy, fy))
    Print_Condition(s, false, "Gurt: f╬\\y0╬r = %s N/mm² > 460 N/mm²"_cp, fy);
  for (int k = 0; k < Get_Braces_In_Use(g); ++k)
    if (Is_Above_460(g->braces[k].profile.material.fy, fy))
      Print_Condition(s, false, "Strebe %d: f╬\\y%d╬r = %s N/mm² > 460 N/mm²"_cp, k + 1, k + 1, fy);
}

static bool Is_Hollow_Kind(int kind) { return kind == MEMBER_CHS || kind == MEMBER_RHS; }

// The rules of each brace's weld between the brace's wall and the
// thickest part the weld touches, as the weld check takes it
// (Get_Geometry_Weld_Limit_Part): the chord's wall, or the chord plate the
// braces stand on, whose thickness the German least throat takes (a = 3.2
// mm < √16 - 0.5 = 3.50 mm on a plate of 16 mm where the chord's wall of
// 10 mm asked 2.66 mm), and not the weaker part the resistance takes (an
// overlapped brace of 6 mm on a chord wall of 16 mm).  The lines name the
// brace's wall by its number and the other part by its index ("0" the
// chord, "p" a plate, the overlapped brace's number).
static void Check_Brace_Welds(Pass* s) {
  JointGeometryRecord* g = s->g;
  const bool hollow = Is_Hollow_Kind(g->braceKind) || Is_Hollow_Kind(g->chordKind);
  for (int k = 0; k < Get_Braces_In_Use(g); ++k) {
    MemberRecord* b = &g->braces[k];
    const int i = k + 1;
    b->weld.openingAngle = b->angle;
    char label[32];
    std::snprintf(label, sizeof label, "Strebe %d: ", i);
    char index[2][WELD_PART_INDEX_SIZE];
    const double t = Get_Geometry_Weld_Limit_Part(g, k, index[0]);
    std::snprintf(index[1], sizeof index[1], "%d", i);
    const char* names[2] = {index[0], index[1]};
    if (Check_Named_Weld_Constructive_Limits(&b->weld, t, Get_Min_Element_Thickness(&b->profile), names,
                                             WELD_BOTH_SIDES, hollow, s->file, s->boxes, label, s->mode >= 2,
                                             s->advice))
      s->result = 1;
    if (g->chordKind == MEMBER_IH) {
      if (g->spatial) {
        b->stiffeners = 0;
      } else if (s->print && b->stiffeners && Compare_To_Limit(b->stiffenerThickness, g->chord.t_w) == LIMIT_BELOW) {
        // Thinner than the web as the numbers are, with the digits that show it.
        LimitNumber stiffener{b->stiffenerThickness, Get_Kept_Decimals(b->stiffenerThickness, 1), ""},
            web{g->chord.t_w, 1, ""};
        Format_Limit_Numbers(&stiffener, &web, 1);
        Print_Condition(s, false,
                        "Strebe %d: Dicke der Stegsteifen t╬\\s╬r = %s mm < Stegdicke des Gurts t╬\\w╬r = %s mm"_cp, i,
                        stiffener.text, web.text);
      }
    }
    // Across a circular chord the welds of neighbouring braces need room:
    // twice the throat as the numbers are, with the digits that show it.
    const double gap = b->transverseDistance, a = b->weld.throat;
    const bool full_penetration = b->weld.kind == WELD_BUTT && b->weld.throughWelded;
    if (g->spatial && g->chordKind == MEMBER_CHS && gap > 0.001 && !full_penetration &&
        Compare_To_Limit(gap, 2.0 * a) == LIMIT_BELOW) {
      LimitNumber room{gap, 2, ""}, welds{2.0 * a, Get_Kept_Decimals(2.0 * a, 1), ""};
      Format_Limit_Numbers(&room, &welds, 1);
      if (s->file)
        Write_OLI_Text(s->file,
                       "%sFehler: Strebe %d: Spaltbreite quer zum Gurt g╬\\%d╬r' = %s mm < 2%sa╬\\w╬r = %s mm  %s\n"_cp,
                       OLI_Indent_Prefix, i, i, room.text, OLI_Mult_Dot, welds.text, Get_Failed_Marker());
      Show_Box(s, "Fehler: Strebe %d: Spaltbreite quer zum Gurt zu gering (Schweißnaht): g%d' = %s mm < 2*aw = %s mm"_cp,
               i, i, room.text, welds.text);
      s->result = 1;
    }
  }
}

int Check_Joint_Plausibility(JointGeometryRecord* g, OLIFile* file, int mode, int boxes, EC3AdviceRecord* advice_pending) {
  return Check_Joint_Plausibility_With_Ok(g, file, mode, boxes, advice_pending, nullptr);
}

int Check_Joint_Plausibility_With_Ok(JointGeometryRecord* g, OLIFile* file, int mode, int boxes,
                                     EC3AdviceRecord* advice_pending, int* printed_ok) {
  if (printed_ok) *printed_ok = 0;
  if (!g) return 1;
  Pass s{g, file, mode, boxes, advice_pending, file && mode >= 1, false, 0, false, false};
  Check_Members(&s);
  const bool members = !s.impossible;  // their sizes can be compared
  Take_Spatial_Right_Angles(g);
  for (int k = 0; k < Get_Braces_In_Use(g); ++k) {
    if (members) Proportion_Plate(&s, k);
    Check_Brace_Angle(&s, k);
    if (members) Check_Brace_Size(&s, k);
  }
  g->eccentricity = 0.0;
  if (s.impossible) return 1;  // what follows would derive from it
  Tell_Braces_Off_Chord_Plate(&s);
  if (g->jointType == JOINT_DK && Get_Braces_In_Use(g) >= 2) Derive_DK_Gap(&s);
  if ((g->jointType == JOINT_KN || g->jointType == JOINT_KT) && Get_Braces_In_Use(g) >= 2) Check_K_Joint(&s);
  Derive_Transverse_Gaps(&s);
  Print_Strength_Advice(&s);
  Check_Brace_Welds(&s);
  if (s.result) return 1;
  const int type = g->jointType;
  if (g->chordKind == MEMBER_RHS && g->sidePlates &&
      (type == JOINT_TY || type == JOINT_X || type == JOINT_KN))
    g->sidePlateData.b = Chord_Height(g);
  if (printed_ok) *printed_ok = s.printedOk ? 1 : 0;
  return 0;
}
