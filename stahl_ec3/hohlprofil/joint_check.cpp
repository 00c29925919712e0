// The data check of a joint ("Datencheck"): the common grade and weld
// spread to the members, the options normalised by joint type and chord
// kind, zero throats refused, the geometry pass, and then the throats
// compared with what the joint's rotation capacity asks for.
#include "stahl_ec3/hohlprofil/joint_check.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "itools/ioliwrt.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "nad/nad_active.h"
#include "stahl_ec3/hohlprofil/brace_weld_faces.h"
#include "stahl_ec3/hohlprofil/input_taken.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/hohlprofil/member_welds.h"
#include "stahl_ec3/profil_values.h"
#include "stahl_ec3/weld_limits.h"
#include "stahl_ec3/weld_resistance.h"
#include "stahl_ec3/weld_symbols.h"

static bool Is_Full_Penetration(const WeldRecord* w) { return w->kind == WELD_BUTT && w->throughWelded; }

// Below 0.001 mm (or no number); a full-penetration butt weld has none.
static bool Has_Zero_Throat(const WeldRecord* w) { return !Is_Full_Penetration(w) && !(w->throat >= 0.001); }

// The common grade is completed from its table first; with a uniform
// grade every part then takes its strengths for its own thickness, since
// f_y falls with the thickness and the thickest element of a part governs.
// Without one each part's own grade is completed for its thickness.
void Complete_Joint_Materials(JointRecord* r) {
  MaterialRecord* common = &r->commonMaterial;
  common->kind = MATERIAL_KIND_GRADE_TABLE;
  Update_Material_Record(common, 0.0, nullptr, 0, "");
  JointGeometryRecord* g = &r->geometry;
  auto complete = [r, common](MaterialRecord* m, double t) {
    if (r->uniformGrade)
      Copy_Material_Record_for_Thickness(common, m, t);
    else
      Update_Material_Record(m, t, nullptr, 0, "");
  };
  complete(&g->chord.material, Get_Max_Element_Thickness(&g->chord));
  for (int k = 0; k < Get_Braces_In_Use(g); ++k) {
    ProfileRecord* p = &g->braces[k].profile;
    complete(&p->material, Get_Max_Element_Thickness(p));
  }
  for (PlateRecord* plate : {&g->chordPlateData, &g->sidePlateData}) complete(&plate->material, plate->t);
}

// Where the welds are uniform, the common weld is the weld of every brace
// in use and of the frame corner, and its throat that of the stiffeners.
static void Copy_Common_Weld(JointRecord* r) {
  if (!r->uniformWelds) return;
  JointGeometryRecord* g = &r->geometry;
  for (int k = 0; k < Get_Braces_In_Use(g); ++k) {
    Copy_Weld_Record(&r->weld, &g->braces[k].weld);
    g->braces[k].stiffenerWeld = r->weld.throat;
  }
  Copy_Weld_Record(&r->weld, &g->chordWeld);
}

// The common weld is every member's weld where the welds are uniform, and
// no weld otherwise: its rules name themselves in the advice only where no
// member's own check names them, the legs of a frame corner, which have no
// braces.
static void Spread_Common_Weld(JointRecord* r, EC3AdviceRecord* advice) {
  const bool unnamed = r->uniformWelds && Get_Braces_In_Use(&r->geometry) == 0;
  Check_Weld_Constructive_Limits(&r->weld, 0.0, 0.0, WELD_BOTH_SIDES, 0, nullptr, 0, "Schweißnähte: "_cp, 0,
                                 unnamed ? advice : nullptr);
  Copy_Common_Weld(r);
}

// What the joint type and chord kind exclude: spatial joints of DY, DK,
// frame corners and open-section chords; brace moments, inclined braces
// and reinforcing plates of spatial joints; turned sections that are not
// library RHS.  Each change of a value given is noted, for the lines that
// say it (input_taken.h).
static void Normalise_Options(JointRecord* r) {
  JointGeometryRecord* g = &r->geometry;
  if (!Allows_Spatial_Joint(g)) {
    Take_Plane_Joint(g);
  } else if (g->spatial) {
    Take_Without_Brace_Moments(r);
    Take_Spatial_Right_Angles(g);
    Take_Spatial_Angle(g);
    Drop_Side_Plates(g);
    Drop_Chord_Plate(g);
  }
  Take_Unturned_Sections(g);
}

JointBraceAngles Get_Joint_Brace_Angles(const JointGeometryRecord* g) {
  JointBraceAngles a{};
  if (g)
    for (int k = 0; k < JOINT_BRACES; ++k) a.angle[k] = g->braces[k].angle;
  return a;
}

void Put_Joint_Brace_Angles(JointGeometryRecord* g, const JointBraceAngles* a) {
  if (!g || !a) return;
  for (int k = 0; k < JOINT_BRACES; ++k) {
    g->braces[k].angle = a->angle[k];
    g->braces[k].givenAngle = 0.0;  // the angles given stand in their fields again
  }
}

JointKeptFields Get_Joint_Kept_Fields(const JointRecord* r) {
  JointKeptFields k{};
  if (!r) return k;
  const JointGeometryRecord* g = &r->geometry;
  for (int i = 0; i < JOINT_BRACES; ++i) {
    const MemberRecord& b = g->braces[i];
    k.braceWeld[i] = b.weld;
    k.stiffenerWeld[i] = b.stiffenerWeld;
    k.braceRolled[i] = b.profile.rolled;
    std::memcpy(k.braceLabel[i], b.profile.material.label, MATERIAL_LABEL_SIZE);
  }
  k.chordWeld = g->chordWeld;
  k.chordRolled = g->chord.rolled;
  std::memcpy(k.chordLabel, g->chord.material.label, MATERIAL_LABEL_SIZE);
  std::memcpy(k.plateLabel[0], g->chordPlateData.material.label, MATERIAL_LABEL_SIZE);
  std::memcpy(k.plateLabel[1], g->sidePlateData.material.label, MATERIAL_LABEL_SIZE);
  k.avoidEccentricity = g->avoidEccentricity;
  return k;
}

void Put_Joint_Kept_Fields(JointRecord* r, const JointKeptFields* k) {
  if (!r || !k) return;
  JointGeometryRecord* g = &r->geometry;
  // Braces beyond the count are no check's business: they hold what they
  // hold (the reader's initial ones for those it dropped).
  for (int i = 0; i < Get_Braces_In_Use(g); ++i) {
    MemberRecord& b = g->braces[i];
    if (r->uniformWelds)
      b.weld = k->braceWeld[i];
    else
      b.weld.openingAngle = k->braceWeld[i].openingAngle;
    b.stiffenerWeld = k->stiffenerWeld[i];
    b.profile.rolled = k->braceRolled[i];
    std::memcpy(b.profile.material.label, k->braceLabel[i], MATERIAL_LABEL_SIZE);
  }
  if (r->uniformWelds) g->chordWeld = k->chordWeld;
  g->chord.rolled = k->chordRolled;
  std::memcpy(g->chord.material.label, k->chordLabel, MATERIAL_LABEL_SIZE);
  std::memcpy(g->chordPlateData.material.label, k->plateLabel[0], MATERIAL_LABEL_SIZE);
  std::memcpy(g->sidePlateData.material.label, k->plateLabel[1], MATERIAL_LABEL_SIZE);
  g->avoidEccentricity = k->avoidEccentricity;
}

void Derive_Joint_Kept_Fields(JointRecord* r) {
  if (!r) return;
  JointGeometryRecord* g = &r->geometry;
  Copy_Common_Weld(r);
  Normalise_Profile_Making(&g->chord);
  for (int i = 0; i < Get_Braces_In_Use(g); ++i) {
    MemberRecord& b = g->braces[i];
    Normalise_Profile_Making(&b.profile);
    b.weld.openingAngle = Get_Checked_Brace_Angle(g, i);
  }
}

int Is_Spatial_Right_Angle_Brace(const JointGeometryRecord* g, int k) {
  if (!g || !g->spatial) return 0;
  const int type = g->jointType;
  return type == JOINT_TY || type == JOINT_X || (type == JOINT_KT && k == 2);
}

// A zero throat: the red line, the message box, the result 1.  label
// names the weld ("Strebe 2: ", "Fehler: " for the common one, "" for the
// corner's).
static int Refuse_Zero_Throat(OLIFile* f, int boxes, const char* label) {
  if (f) Write_OLI_Text(f, "%s%sSchweißnahtdicke = 0 %s\n"_cp, OLI_Indent_Prefix, label, Get_Failed_Marker());
  if (boxes) {
    char text[64];
    std::snprintf(text, sizeof text, "%sSchweißnahtdicke = 0"_cp, label);
    PrintMessage(text);
  }
  return 1;
}

// Its box was shown when the annex was activated.
int Check_Active_Annex(OLIFile* f) {
  if (!Get_Active_NAD_Fault()) return 0;
  if (f) Write_OLI_Text(f, "%s%s %s\n", OLI_Indent_Prefix, Get_Active_NAD_Fault_Text(), Get_Failed_Marker());
  return 1;
}

static int Check_Zero_Throats(const JointRecord* r, OLIFile* f, int boxes) {
  const JointGeometryRecord* g = &r->geometry;
  if (r->uniformWelds) return Has_Zero_Throat(&r->weld) ? Refuse_Zero_Throat(f, boxes, "Fehler: ") : 0;
  int result = 0;
  for (int k = 0; k < Get_Braces_In_Use(g); ++k) {
    if (!Has_Zero_Throat(&g->braces[k].weld)) continue;
    char label[24];
    std::snprintf(label, sizeof label, "Strebe %d: ", k + 1);
    result = Refuse_Zero_Throat(f, boxes, label);
  }
  if (g->jointType == JOINT_RE && Has_Zero_Throat(&g->chordWeld)) result = Refuse_Zero_Throat(f, boxes, "");
  return result;
}

// erf a/t of one condition of EN 1993-1-8 4.5.3.2(6), 1 or 2, at the
// faces' angle (Check_Rotation_Welds below).
static double Rotation_Throat_per_t(int condition, double betaW, double fy, double fu, double gM2, double gM0,
                                    double angle) {
  const double per_t = fy / fu * gM2 / gM0;
  if (condition == 2) return Sin_Degrees(angle / 2.0) / 0.9 * per_t;
  return betaW * std::sqrt(2.0 + Cos_Degrees(angle)) * per_t;
}

double Calc_Rotation_Weld_Throat(double t, double betaW, double fy, double fu, double gM2, double gM0, double angle,
                                 int* condition) {
  const double combined = Rotation_Throat_per_t(1, betaW, fy, fu, gM2, gM0, angle);
  const double normal = Rotation_Throat_per_t(2, betaW, fy, fu, gM2, gM0, angle);
  if (condition) *condition = normal > combined ? 2 : 1;
  return t * std::fmax(combined, normal);
}

// f_u and β_w of brace k's weld as its check takes them: those of the
// weaker of what it is welded to (the chord wall, a plate or the
// overlapped brace's wall) and the brace wall of thickness t.  Into index
// what their symbols carry: "0" the chord wall, "p" a plate, a
// brace's number its wall.
static void Get_Brace_Weld_Material(const JointRecord* r, int k, const MaterialRecord* brace, double t, double* fu,
                                    double* betaW, char index[16]) {
  PlateRecord welded, braceWall;
  const int on = Set_Joint_Weld_Part(r, k, &welded);
  Set_Welded_Part(brace, t, &braceWall);
  if (Get_Weld_Plate_Material(&welded, &braceWall, fu, betaW) != &welded)
    std::snprintf(index, 16, "%d", k + 1);
  else
    Name_Joint_Weld_Part(&r->geometry, k, on, index);
}

// erf a/t of the numbers as printed, the one formula of the factor and of
// its line: condition 1 of {β_w, f_y, f_u, γM2, γM0, φ}, condition 2 of
// the same numbers without β_w.
static double Rotation_Throat_Factor(const double* x, const void* condition) {
  return Rotation_Throat_per_t(*static_cast<const int*>(condition), x[0], x[1], x[2], x[3], x[4], x[5]);
}

// The element of a brace whose yield force per length a face's weld
// develops: a hollow section's wall, welded on its outer face alone, or a
// flange, a web or a plate, welded on both faces, where each of the two
// welds takes half of it.
enum RotationWall { WALL_HOLLOW, WALL_FLANGE, WALL_WEB, WALL_PLATE };

// erf a = factor·t/n of {t}, {factor as printed, n}.
struct ShownFactor {
  double factor;
  int sides;
};
static double Rotation_Throat(const double* x, const void* shown) {
  const ShownFactor* s = static_cast<const ShownFactor*>(shown);
  return s->factor * x[0] / s->sides;
}

// The face of a brace's weld whose throat the rotation capacity asks most
// of, its angle, and the element its weld develops with the strengths the
// weld takes.
struct RotationFace {
  const char* place;  // null: every face at the right angle, as a box on a flat face
  double angle;
  int condition;      // 1 or 2 of EN 1993-1-8 4.5.3.2(6)
  int wall;           // RotationWall
  double t;           // the element's thickness
  int sides;          // the faces it is welded on: 1 or 2
  double fu, betaW;   // of the weaker of what it is welded to and the element
  char index[16];     // the index f_u and β_w carry
  double need;        // erf a
};

// The brace's element whose force per length the weld on face develops;
// false for a face on an element's edge (a plate's ends, an I section's
// flange tips), whose weld develops no element's force per length.  An I section's toe lies
// at its upper flange (line 1 outside, 2 and 3 inside), its heel at its
// lower flange (8 outside, 6 and 7 inside), its web on lines 4 and 5; a
// plate's faces are its lines 2 and 3.
static bool Face_Wall(const JointGeometryRecord* g, int k, const BraceWeldFace* face, RotationFace* r) {
  const ProfileRecord* p = &g->braces[k].profile;
  const int code = std::countr_zero(face->lines) + 1;
  r->sides = 2;
  if (p->type == PROFILE_CHS || p->type == PROFILE_RHS) {
    r->wall = WALL_HOLLOW, r->t = Get_Member_Thickness(p, g->plateOrientation), r->sides = 1;
  } else if (p->type == PROFILE_FLAT) {
    if (code != 2 && code != 3) return false;
    r->wall = WALL_PLATE, r->t = p->t_w;
  } else if (Is_Profile_Type_of_Family(PROFILE_FAMILY_I, p->type)) {
    if (code >= 1 && code <= 3)
      r->wall = WALL_FLANGE, r->t = p->t_fo;
    else if (code >= 6 && code <= 8)
      r->wall = WALL_FLANGE, r->t = p->t_fu > 0.001 ? p->t_fu : p->t_fo;
    else if (code == 4 || code == 5)
      r->wall = WALL_WEB, r->t = p->t_w;
    else
      return false;
  } else {
    return false;
  }
  return r->t > 0.001;
}

// The symbol of the face's element for brace i: "t1" of a hollow section's
// wall or a plate, "t_f,1" of a flange, "t_w,1" of a web.
static void Wall_Symbol(const RotationFace* face, int i, char* out, size_t size) {
  const char* kind = face->wall == WALL_FLANGE ? "f," : face->wall == WALL_WEB ? "w," : "";
  std::snprintf(out, size, "t╬\\%s%d╬r"_cp, kind, i);
}

// The end of brace i's line from "erf a": the factor of t_i (of t_i/2 for
// an element welded on both faces) with the digits that make erf a, printed
// with decimals, recompute from it, and at mode 2 and more before it the
// formula, in which f_u and β_w carry the index of what they are taken of
// (0 the chord wall, p a plate, a brace's number its wall), and its
// numbers, t_i's with them; the formula of the condition that governs at
// the face's angle φ, (2 + cos φ)^½ of condition 1 written √2 at the right
// angle.
static void Print_Rotation_Throat(OLIFile* f, int mode, int i, const double x[6], const RotationFace* face,
                                  int decimals) {
  const char* dot = OLI_Mult_Dot;
  const char* of = face->index;
  const bool normal = face->condition == 2, square = std::fabs(x[5] - 90.0) < 1e-9;
  char t[32];
  Wall_Symbol(face, i, t, sizeof t);
  const char* half = face->sides == 2 ? "/2" : "";
  FormulaNumber factor = {Rotation_Throat_Factor(x, &face->condition), 3, {}};
  const LinearFormula per_t = {0.0, face->t / face->sides};
  const FormulaUse use = {Linear_Formula_Value, &per_t, decimals};
  Format_Used_Number(&factor, &use, 1);
  if (mode >= 2) {
    FormulaNumber n[6] = {{x[0], 2, {}}, {x[1], 1, {}}, {x[2], 1, {}}, {x[3], 2, {}}, {x[4], 2, {}}, {x[5], 1, {}}};
    Format_Formula_Numbers(n, 6, &factor, Rotation_Throat_Factor, &face->condition);
    const ShownFactor shown = {std::strtod(factor.text, nullptr), face->sides};
    FormulaNumber thick = {face->t, 1, {}}, result = {face->need, decimals, {}};
    Format_Formula_Numbers(&thick, 1, &result, Rotation_Throat, &shown);
    if (normal)
      Write_OLI_Text(f, " = sin(" WELD_ANGLE_SIGN "/2)/0.9%sf╬\\y%d╬r/f╬\\u%s╬r%s" OLI_GAMMA "╬\\M2╬r/" OLI_GAMMA
                        "╬\\M0╬r%s%s%s = sin(%s°/2)/0.9%s%s/%s%s%s/%s%s%s%s"_cp,
                     dot, i, of, dot, dot, t, half, n[5].text, dot, n[1].text, n[2].text, dot, n[3].text, n[4].text,
                     dot, thick.text, half);
    else if (square)
      Write_OLI_Text(f,
                     " = " OLI_BETA "╬\\w,%s╬r%s2╬/1/2╬r%sf╬\\y%d╬r/f╬\\u%s╬r%s" OLI_GAMMA "╬\\M2╬r/" OLI_GAMMA
                     "╬\\M0╬r%s%s%s = %s%s2╬/1/2╬r%s%s/%s%s%s/%s%s%s%s"_cp,
                     of, dot, dot, i, of, dot, dot, t, half, n[0].text, dot, dot, n[1].text, n[2].text, dot,
                     n[3].text, n[4].text, dot, thick.text, half);
    else
      Write_OLI_Text(f,
                     " = " OLI_BETA "╬\\w,%s╬r%s(2 + cos " WELD_ANGLE_SIGN ")╬/1/2╬r%sf╬\\y%d╬r/f╬\\u%s╬r%s" OLI_GAMMA
                     "╬\\M2╬r/" OLI_GAMMA "╬\\M0╬r%s%s%s = %s%s(2 + cos %s°)╬/1/2╬r%s%s/%s%s%s/%s%s%s%s"_cp,
                     of, dot, dot, i, of, dot, dot, t, half, n[0].text, dot, n[5].text, dot, n[1].text, n[2].text,
                     dot, n[3].text, n[4].text, dot, thick.text, half);
  }
  Write_OLI_Text(f, " = %s%s%s%s", factor.text, dot, t, half);
}

// The face of brace k's weld that needs the thickest throat: of every
// welded face at its own angle, with the element its weld develops and the
// strengths of the weaker of that element and what it is welded to, the
// condition that asks most.  A face found first keeps a tie.  False when no
// face asks for a throat (a profile without weld lines, a throat that
// cannot be formed).
static bool Rotation_Face(const JointRecord* r, int k, RotationFace* best) {
  const JointGeometryRecord* g = &r->geometry;
  const MaterialRecord* m = &g->braces[k].profile.material;
  BraceWeldFace faces[BRACE_WELD_FACES];
  const int count = Get_Brace_Weld_Faces(g, k, faces, true);
  bool found = false;
  for (int n = 0; n < count; ++n) {
    RotationFace face{};
    if (!faces[n].welded || !Face_Wall(g, k, &faces[n], &face)) continue;
    Get_Brace_Weld_Material(r, k, m, face.t, &face.fu, &face.betaW, face.index);
    if (!(face.fu > 0.001)) continue;
    face.angle = faces[n].angle;
    face.place = Get_Brace_Weld_Place_Text(faces[n].place);
    face.need = Calc_Rotation_Weld_Throat(face.t / face.sides, face.betaW, m->fy, face.fu, r->factors.gM2,
                                          r->factors.gM0, face.angle, &face.condition);
    if (!std::isfinite(face.need) || (found && !(face.need > best->need + 1e-9))) continue;
    *best = face;
    found = true;
  }
  // The right angle's throat, as every face of a box on a flat face asks:
  // no face to name.
  if (found && best->condition == 1 && std::fabs(best->angle - 90.0) < 1e-9) best->place = nullptr;
  return found;
}

// The advice of a throat below the one the rotation capacity asks for,
// naming the face and the brace's element: the throat and erf a as the
// line of the check prints them.
static void Request_Rotation_Advice(EC3AdviceRecord* advice, int i, const char* a, const char* need,
                                    const RotationFace* face) {
  const char* whose = face->wall == WALL_FLANGE ? "den Flansch"
                      : face->wall == WALL_WEB  ? "den Steg"
                      : face->wall == WALL_PLATE ? "das Blech"
                                                 : "die Strebenwand";
  char t[32], where[96] = "", wall[LIMIT_TEXT_SIZE];
  Wall_Symbol(face, i, t, sizeof t);
  if (face->place) std::snprintf(where, sizeof where, " %s, " WELD_ANGLE_SIGN " = %.1lf°,"_cp, face->place, face->angle);
  Format_Kept_Number(wall, sizeof wall, face->t, 1);  // the wall erf a is formed of, all its digits
  Request_EC3_1_8_Advice(advice, "Strebe %d: a = %s mm < erf a = %s mm%s für %s %s = %s mm"_cp, i, a, need, where,
                         whose, t, wall);
}

// The throat each brace weld needs to be as strong as the brace's element
// (EN 1993-1-8 7.3.1(4), which 7.3.1(6) waives for a smaller weld
// justified for resistance, deformation and rotation capacity): the weld
// develops the yield force per length of the brace's element F =
// t·f_y/γM0 across its throat, a hollow section's wall with one weld, a
// flange, web or plate with a weld on each face, each taking F/2; σ_w =
// F/a (F/(2·a)), split at the angle φ at which the element's face meets
// the face it stands on into σ⊥ = σ_w·sin(φ/2) and τ⊥ = σ_w·cos(φ/2)
// (4.5.3.2):
//   condition 1: σ_w·(2 + cos φ)^½ ≤ f_u/(β_w·γM2)
//       → erf a = β_w·(2 + cos φ)^½·f_y/f_u·γM2/γM0·t (·t/2)
//   condition 2: σ_w·sin(φ/2) ≤ 0.9·f_u/γM2
//       → erf a = sin(φ/2)/0.9·f_y/f_u·γM2/γM0·t (·t/2)
// at every welded face of the brace (brace_weld_faces.h), the one that needs
// most deciding: at 90° condition 1, β_w·√2·f_y/f_u·γM2/γM0·t; at the acute
// heel of an inclined brace more, at 30° (2 + cos 30°)^½/√2 = 1.1971 times
// as much; an I section's flanges outside and inside at the angles of
// their faces.  f_u and β_w of the weaker steel as in the weld's own check.
// A throat is kept or not as the numbers are, with no slack beyond the
// precision at which the data file keeps them (limit_compare.h): 6.0 mm
// against an erf a of 6.008 mm is too thin, and the line prints the throat
// with the digits it has (6.443 mm, not 6.4 mm) and erf a with those that
// show the side the throat lies on ("a = 6.010 mm > erf a = 6.008 mm"
// where two decimals would print them alike).  Advice only; true when a
// line with the ok marker was printed.
static bool Check_Rotation_Welds(const JointRecord* r, OLIFile* f, int mode, EC3AdviceRecord* advice) {
  const JointGeometryRecord* g = &r->geometry;
  const double gM0 = r->factors.gM0, gM2 = r->factors.gM2;
  bool printed_ok = false;
  for (int k = 0; k < Get_Braces_In_Use(g); ++k) {
    const WeldRecord* w = &g->braces[k].weld;
    const MaterialRecord* m = &g->braces[k].profile.material;
    const double a = w->throat;
    if (Is_Full_Penetration(w) || !(a > 0.1) || !(gM0 > 0.001)) continue;
    RotationFace face;
    if (!Rotation_Face(r, k, &face)) continue;
    const double x[6] = {face.betaW, m->fy, face.fu, gM2, gM0, face.angle};
    face.need = face.t / face.sides * Rotation_Throat_Factor(x, &face.condition);
    if (!f || mode < 1 || !std::isfinite(face.need)) continue;
    const int i = k + 1;
    const LimitSide side = Compare_To_Limit(a, face.need);
    const bool kept = side == LIMIT_ON || side == LIMIT_ABOVE;
    LimitNumber throat = {a, Get_Kept_Decimals(a, 1), {}}, need = {face.need, 2, {}};
    Format_Limit_Numbers(&throat, &need, 1);
    Write_OLI_Text(f, "%sStrebe %d: a = %s mm %s erf a", OLI_Indent_Prefix, i, throat.text,
                   Get_Relation_Sign(side, false));
    Print_Rotation_Throat(f, mode, i, x, &face, Count_Printed_Decimals(need.text));
    if (kept)
      printed_ok = true;
    else
      Request_Rotation_Advice(advice, i, throat.text, need.text, &face);
    Write_OLI_Text(f, " = %s mm", need.text);
    if (face.place) Write_OLI_Text(f, " %s, " WELD_ANGLE_SIGN " = %.1lf°"_cp, face.place, face.angle);
    Write_OLI_Text(f, "  %s╬r"_cp, kept ? Get_OK_Marker() : Get_EC3_Condition_Marker());
    if (mode >= 2) Write_OLI_Text(f, "  (s. EC 3-1-8, 7.3.1(4); kleinere Naht nur mit Nachweis nach 7.3.1(6))");
    Write_OLI_Text(f, "\n");
  }
  return printed_ok;
}

int Check_Joint_Input_Data(JointRecord* r, OLIFile* f, int mode, int boxes) {
  if (!r) return 1;
  EC3AdviceRecord own_advice{};  // outside a proof the check still needs to know whether it gave advice
  EC3AdviceRecord* advice = r->advicePending ? r->advicePending : &own_advice;
  Complete_Joint_Materials(r);
  Reload_Joint_Factors(r);
  Spread_Common_Weld(r, advice);
  Normalise_Options(r);
  if (f) {
    Reserve_OLI_Lines(f, 3);  // the space, the heading and its first line on one page
    Add_OLI_Space_Before(0.3);
    Write_OLI_Text(f, "%s╬_Datencheck\n"_cp, OLI_Indent_Prefix);
    Print_Input_Taken(r, f);
  }
  const int annex = Check_Active_Annex(f);
  const int result = Check_Zero_Throats(r, f, boxes) | annex;
  // The geometry first: the throats are formed at the angles it leaves
  // (a brace above 90° lowered to 90°) and on the faces of the gap or
  // overlap it derives, as the proof takes them; of a joint it refuses
  // none is formed.
  int printed_ok = 0;
  if (Check_Joint_Plausibility_With_Ok(&r->geometry, f, mode, boxes, advice, &printed_ok)) return 1;
  const bool rotation_ok = Check_Rotation_Welds(r, f, mode, advice);
  if (!f || result) return result;
  if (!printed_ok && !advice->pending && !rotation_ok)
    Write_OLI_Text(f, "%s%s\n", OLI_Indent_Prefix, Get_OK_Marker());
  return result;
}
