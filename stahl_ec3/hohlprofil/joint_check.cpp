// The data check of a joint ("Datencheck"): the common grade and weld
// spread to the members, the options normalised by joint type and chord
// kind, zero throats refused and the throats compared with what the joint's
// rotation capacity asks for, then the geometry pass.
#include "stahl_ec3/hohlprofil/joint_check.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "itools/ioliwrt.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "nad/nad_active.h"
#include "stahl_ec3/hohlprofil/member_welds.h"
#include "stahl_ec3/weld_limits.h"
#include "stahl_ec3/weld_resistance.h"

static bool Is_Full_Penetration(const WeldRecord* w) { return w->kind == WELD_BUTT && w->throughWelded; }

// Below 0.001 mm (or no number); a full-penetration butt weld has none.
static bool Has_Zero_Throat(const WeldRecord* w) { return !Is_Full_Penetration(w) && !(w->throat >= 0.001); }

static bool Is_Library_RHS(const ProfileRecord* p) {
  return p->source == PROFILE_SOURCE_LIBRARY && p->type == PROFILE_RHS;
}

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

// The common weld is every member's weld where the welds are uniform, and
// no weld otherwise: its rules name themselves in the advice only where no
// member's own check names them, the legs of a frame corner, which have no
// braces.
static void Spread_Common_Weld(JointRecord* r, EC3AdviceRecord* advice) {
  const bool unnamed = r->uniformWelds && Get_Braces_In_Use(&r->geometry) == 0;
  Check_Weld_Constructive_Limits(&r->weld, 0.0, 0.0, WELD_BOTH_SIDES, 0, nullptr, 0, "Schweißnähte: "_cp, 0,
                                 unnamed ? advice : nullptr);
  if (!r->uniformWelds) return;
  JointGeometryRecord* g = &r->geometry;
  for (int k = 0; k < Get_Braces_In_Use(g); ++k) {
    Copy_Weld_Record(&r->weld, &g->braces[k].weld);
    g->braces[k].stiffenerWeld = r->weld.throat;
  }
  Copy_Weld_Record(&r->weld, &g->chordWeld);
}

// What the joint type and chord kind exclude: spatial joints of DY, DK,
// frame corners and open-section chords; brace moments, inclined braces
// and reinforcing plates of spatial joints; turned sections that are not
// library RHS.
static void Normalise_Options(JointRecord* r) {
  JointGeometryRecord* g = &r->geometry;
  const int type = g->jointType;
  if (type == JOINT_DY || type == JOINT_DK || type == JOINT_RE || g->chordKind == MEMBER_IH ||
      g->chordKind == MEMBER_CHANNEL) {
    g->spatial = 0;
  } else if (g->spatial) {
    for (int i = 0; r->loads && i < r->loadCount; ++i) {
      LoadCaseRow* row = &r->loads[i];
      row->Mip1 = row->Vip1 = row->Mop1 = row->Vop1 = 0.0;
    }
    for (int k = 0; k < Get_Braces_In_Use(g); ++k)
      if (Is_Spatial_Right_Angle_Brace(g, k)) g->braces[k].angle = 90.0;
    if (g->chordKind == MEMBER_RHS || type == JOINT_X) g->spatialAngle = 90.0;
    g->sidePlates = g->chordPlate = 0;
  }
  if (!Is_Library_RHS(&g->chord)) g->chordTurned = 0;
  for (int k = 0; k < Get_Braces_In_Use(g); ++k)
    if (!Is_Library_RHS(&g->braces[k].profile)) g->braces[k].turned = 0;
}

JointBraceAngles Get_Joint_Brace_Angles(const JointGeometryRecord* g) {
  JointBraceAngles a{};
  if (g)
    for (int k = 0; k < JOINT_BRACES; ++k) a.angle[k] = g->braces[k].angle;
  return a;
}

void Put_Joint_Brace_Angles(JointGeometryRecord* g, const JointBraceAngles* a) {
  if (!g || !a) return;
  for (int k = 0; k < JOINT_BRACES; ++k) g->braces[k].angle = a->angle[k];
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

double Calc_Rotation_Weld_Throat(double t, double betaW, double fy, double fu, double gM2, double gM0) {
  return t * betaW * std::sqrt(2.0) * fy / fu * gM2 / gM0;
}

// f_u and β_w of brace k's weld as its check takes them: those of the
// weaker of the part it is welded to (the chord wall or a plate) and the
// brace wall of thickness t.  Into part the index their symbols carry: "0"
// the chord wall, "p" a plate, the brace's number its wall.
static void Get_Brace_Weld_Material(const JointRecord* r, int k, const MaterialRecord* brace, double t, double* fu,
                                    double* betaW, char part[16]) {
  PlateRecord welded, braceWall;
  const int on = Set_Joint_Weld_Part(r, k, &welded);
  Init_Plate_Record(&braceWall);
  Copy_Material_Record(brace, &braceWall.material);
  braceWall.t = t;
  Update_Material_Record(&braceWall.material, t, nullptr, 0, nullptr);
  if (Get_Weld_Plate_Material(&welded, &braceWall, fu, betaW) != &welded)
    std::snprintf(part, 16, "%d", k + 1);
  else
    std::snprintf(part, 16, "%s", on == WELDED_TO_PLATE ? "p" : "0");
}

// erf a/t = β_w·√2·f_y/f_u·γM2/γM0 of {β_w, f_y, f_u, γM2, γM0}: the one
// formula of the factor and of its line.
static double Rotation_Throat_Factor(const double* x, const void*) {
  return Calc_Rotation_Weld_Throat(1.0, x[0], x[1], x[2], x[3], x[4]);
}

// erf a = factor·t of {t}, the factor as printed.
static double Rotation_Throat(const double* x, const void* factor) {
  return *static_cast<const double*>(factor) * x[0];
}

// The end of brace i's line from "erf a": the factor of t_i with the digits
// that make erf a recompute from it, and at mode 2 and more before it the
// formula, in which f_u and β_w carry the index of the part they are taken
// of (0 the chord wall, p a plate, i the brace wall), and its numbers, t_i's
// with them.
static void Print_Rotation_Throat(OLIFile* f, int mode, int i, const char* part, const double x[5], double t,
                                  double need) {
  const char* dot = OLI_Mult_Dot;
  FormulaNumber factor = {Rotation_Throat_Factor(x, nullptr), 3, {}};
  const LinearFormula per_t = {0.0, t};
  const FormulaUse use = {Linear_Formula_Value, &per_t, 2};
  Format_Used_Number(&factor, &use, 1);
  if (mode >= 2) {
    FormulaNumber n[5] = {{x[0], 2, {}}, {x[1], 1, {}}, {x[2], 1, {}}, {x[3], 2, {}}, {x[4], 2, {}}};
    Format_Formula_Numbers(n, 5, &factor, Rotation_Throat_Factor, nullptr);
    const double shown = std::strtod(factor.text, nullptr);
    FormulaNumber thick = {t, 1, {}}, result = {need, 2, {}};
    Format_Formula_Numbers(&thick, 1, &result, Rotation_Throat, &shown);
    Write_OLI_Text(f,
                   " = " OLI_BETA "╬\\w,%s╬r%s2╬/1/2╬r%sf╬\\y%d╬r/f╬\\u%s╬r%s" OLI_GAMMA "╬\\M2╬r/" OLI_GAMMA
                   "╬\\M0╬r%st╬\\%d╬r = %s%s2╬/1/2╬r%s%s/%s%s%s/%s%s%s"_cp,
                   part, dot, dot, i, part, dot, dot, i, n[0].text, dot, dot, n[1].text, n[2].text, dot, n[3].text,
                   n[4].text, dot, thick.text);
  }
  Write_OLI_Text(f, " = %s%st╬\\%d╬r"_cp, factor.text, dot, i);
}

// The throat each brace weld needs for the joint's rotation capacity
// (EN 1993-1-8 7.3.1(6), developed for a one-sided fillet weld by 4.5.3.2):
// the brace wall's t·f_y/γM0 against the weld's a·f_u/(√2·β_w·γM2), f_u and
// β_w of the weaker part as in the weld's own check.  Advice only; true
// when a line with the ok marker was printed.
static bool Check_Rotation_Welds(const JointRecord* r, OLIFile* f, int mode, EC3AdviceRecord* advice) {
  const JointGeometryRecord* g = &r->geometry;
  if (g->braceKind == MEMBER_PLATE || g->braceKind == MEMBER_IH) return false;
  const double gM0 = r->factors.gM0, gM2 = r->factors.gM2;
  bool printed_ok = false;
  for (int k = 0; k < Get_Braces_In_Use(g); ++k) {
    const WeldRecord* w = &g->braces[k].weld;
    const ProfileRecord* p = &g->braces[k].profile;
    const MaterialRecord* m = &p->material;
    const double a = w->throat, t = Get_Member_Thickness(p, g->plateOrientation);
    if (Is_Full_Penetration(w) || !(a > 0.1)) continue;
    if (!(t > 0.001) || !(gM0 > 0.001)) continue;
    double fu = 0.0, betaW = 0.0;
    char part[16];
    Get_Brace_Weld_Material(r, k, m, t, &fu, &betaW, part);
    if (!(fu > 0.001)) continue;
    const double need = Calc_Rotation_Weld_Throat(t, betaW, m->fy, fu, gM2, gM0);
    if (!f || mode < 1 || !std::isfinite(need)) continue;
    const int i = k + 1;
    Write_OLI_Text(f, "%sStrebe %d: a = %.1lf mm %s erf a", OLI_Indent_Prefix, i, a, Get_Greater_Sign_GE(a, need));
    const double x[5] = {betaW, m->fy, fu, gM2, gM0};
    Print_Rotation_Throat(f, mode, i, part, x, t, need);
    const bool kept = !(a < need - 0.01);
    if (kept) {
      printed_ok = true;
    } else {
      Request_EC3_1_8_Advice(advice, "Strebe %d: a = %.1lf mm < erf a = %.2lf mm für die Strebenwand t╬\\%d╬r = %.1lf mm"_cp,
                             i, a, need, i, t);
    }
    Write_OLI_Text(f, " = %.2lf mm  %s╬r"_cp, need, kept ? Get_OK_Marker() : Get_EC3_Condition_Marker());
    if (mode >= 2) Write_OLI_Text(f, "  (s. EC 3-1-8, 4.9(6))");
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
  }
  const int annex = Check_Active_Annex(f);
  const int result = Check_Zero_Throats(r, f, boxes) | annex;
  const bool rotation_ok = Check_Rotation_Welds(r, f, mode, advice);
  int printed_ok = 0;
  if (Check_Joint_Plausibility_With_Ok(&r->geometry, f, mode, boxes, advice, &printed_ok)) return 1;
  if (!f || result) return result;
  if (!printed_ok && !advice->pending && !rotation_ok)
    Write_OLI_Text(f, "%s%s\n", OLI_Indent_Prefix, Get_OK_Marker());
  return result;
}
