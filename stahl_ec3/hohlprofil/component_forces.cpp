// The section forces of another component into the loads page's table:
// cut points by joint type, the geometry check of the exported members,
// the forces in the members' axes, the import protocol and the rows.
#include "stahl_ec3/hohlprofil/component_forces.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "itools/strops.h"
#include "itools/trackmem.h"
#include "jovlib/beamcut.h"
#include "jovlib/jovexport.h"
#include "jovlib/jovexputil.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/loadnotes.h"
#include "stahl_ec3/hohlprofil/loads_page_intern.h"
#include "widgets/edittable.h"
#include "widgets/shelldlg.h"
#include "widgets/sketchpal.h"
#include "widgets/viewarea.h"

enum {
  IMPORT_VALUES = 10000,  // the value buffer: six per cut point and record
  IMPORT_NAME_SIZE = LOAD_CASE_NAME_LENGTH + 1,
  COMPONENTS = 6,
};

static const double DEG = M_PI / 180.0;

// The components of a cut point's record: 1 N, 2 out-of-plane shear, 3 V,
// 4 (never taken), 5 M, 6 out-of-plane moment.
enum { C_N = 0, C_VOP = 1, C_V = 2, C_4 = 3, C_M = 4, C_MOP = 5 };

/* ---- cut points ---- */

struct CutPoints {
  int n;                  // cut points
  int m;                  // values taken per combination
  const char* names[LOAD_TABLE_CUT_POINTS];
};

static CutPoints Cut_Points_Of_Page(void) {
  const LoadsPageState& s = Loads_Page;
  switch (s.jointType) {
    case JOINT_RE: return {2, 6, {"links", "rechts"}};
    case JOINT_TY:
    case JOINT_X: return {3, s.planeTYX ? 11 : s.jointType == JOINT_TY ? 9 : 7, {"Gurt links", "Gurt rechts", "Strebe 1"}};
    case JOINT_KT: return {5, 9, {"Gurt links", "Gurt rechts", "Strebe 1", "Strebe 2", "Strebe 3"}};
    default: return {4, 8, {"Gurt links", "Gurt rechts", "Strebe 1", "Strebe 2"}};  // K/N, DY, DK
  }
}

/* ---- texts ---- */

void Show_Component_Import_Text(int area, int x, int* y, void* data) {
  const int* d = static_cast<const int*>(data);
  if (!d || d[0] <= 0) return;
  const SketchPalette& p = Sketch_Palette;
  const int n = d[0], m = d[1], top = *y;
  const int font = p.normal_font, bold = p.normal_font_bold, c = p.brown;
  char line[120];
  Add_Text_Item_to_Area(area, x, top, "Es werden die einwirkenden Schnittgrößen importiert."_cp, font, c, 0);
  Add_Text_Item_to_Area(area, x, top + 18, "Sie sind auf die Querschnittsachsen bezogen.", font, c, 0);
  int last = top + 59;
  if (n == 1) {
    Add_Text_Item_to_Area(area, x, top + 41, "Dazu muss im exportierenden 9V-Programm", font, c, 0);
    Add_Text_Item_to_Area(area, x, top + 59, "ein Schnitt festgelegt sein.", bold, c, 0);
  } else {
    Add_Text_Item_to_Area(area, x, top + 41, "Dazu müssen im exportierenden 9V-Programm"_cp, font, c, 0);
    std::snprintf(line, sizeof line, "%d Schnitte", n);
    Add_Text_Item_to_Area(area, x, top + 59, line, bold, c, 0);
    const bool chord_only = n == 2;
    Add_Text_Item_to_Area(area, x + 65, top + 59,
                          chord_only ? "(links und rechts vom Knoten)" : "(Gurt links und rechts vom Knoten sowie", font, c, 0);
    Add_Text_Item_to_Area(area, x, top + 77,
                          chord_only ? "nach der Anschluss-Definition festgelegt sein."
                                     : "die beteiligten Streben) nach der Anschluss-Definition", font, c, 0);
    Add_Text_Item_to_Area(area, x, top + 95,
                          chord_only ? "Sie müssen in einer Ebene liegen."_cp
                                     : "festgelegt sein. Sie müssen in einer Ebene liegen."_cp, font, c, 0);
    last = top + 95;
  }
  std::snprintf(line, sizeof line, "Es können maximal %d Lastkombinationen"_cp, d[2]);
  Add_Text_Item_to_Area(area, x, last + 23, line, font, c, 0);
  Add_Text_Item_to_Area(area, x, last + 41, "mit je               in die Tabelle übernommen werden."_cp, font, c, 0);
  std::snprintf(line, sizeof line, "%d Wert%s", m, m > 1 ? "en" : "");
  Add_Text_Item_to_Area(area, x + 37, last + 41, line, bold, c, 0);
  *y = last + 41;
}

// "Export:" or "Import:" with the terms of the braces whose own angle is
// not 0; symbol is the byte before the brace's number.
static void Angle_Line(char* out, size_t size, const char* head, char symbol, const double angles[3],
                       const double compared[3]) {
  int used = std::snprintf(out, size, "%s", head);
  for (int k = 0; k < 3; ++k) {
    if (std::fabs(compared[k]) <= 0.01 || used < 0 || size_t(used) >= size) continue;
    used += std::snprintf(out + used, size - size_t(used), "  %c%d = %.1lf\xF8", symbol, k + 1, angles[k]);
  }
}

void Show_Geometry_Mismatch_Text(int area, int x, int* y, void* data) {
  const GeometryCheckResult* r = static_cast<const GeometryCheckResult*>(data);
  if (!r || (r->plane && r->notStraight && r->angles && r->onePoint)) return;
  const SketchPalette& p = Sketch_Palette;
  const int font = p.normal_font, c = p.brown;
  int at = *y;
  Add_Text_Item_to_Area(area, x, at, "Bitte kontrollieren Sie die Anschlussgeometrie im exportierenden Programm.",
                        p.normal_font_bold, c, 0);
  at += 22;
  if (!r->plane) {
    Add_Text_Item_to_Area(area, x, at, "Die gewählten Stäbe liegen nicht in einer Ebene."_cp, font, c, 0);
    at += 18;
  }
  if (!r->notStraight) {
    Add_Text_Item_to_Area(area, x, at, "Die gewählten Stäbe liegen auf einer Geraden."_cp, font, c, 0);
    at += 18;
  }
  if (!r->angles) {
    char line[160];
    Add_Text_Item_to_Area(area, x, at, "Die Winkel zwischen den gewählten Stäben stimmen nicht mit den Winkeln"_cp, font, c, 0);
    Add_Text_Item_to_Area(area, x, at + 14, "zwischen den Anschlussstäben in 9V-VO3RI überein."_cp, font, c, 0);
    Angle_Line(line, sizeof line, "Export:", '\xBA', r->exported, r->compared);
    Add_Text_Item_to_Area(area, x, at + 28, line, font, c, 0);
    Angle_Line(line, sizeof line, "Import:", '\xB0', r->compared, r->compared);
    Add_Text_Item_to_Area(area, x, at + 42, line, font, c, 0);
    at += 60;
  }
  if (!r->onePoint) {
    Add_Text_Item_to_Area(area, x, at, "Die gewählten Stäbe schließen nicht an einen einheitlichen Punkt an."_cp, font, c, 0);
    at += 18;
  }
  Add_Text_Item_to_Area(area, x, at, "Die Schnittgrößen werden trotzdem importiert!"_cp, p.normal_font_bold, p.red, 0);
  *y = at + 22;
}

void Show_Unusable_Forces_Text(int area, int x, int* y, void*) {
  const SketchPalette& p = Sketch_Palette;
  Add_Text_Item_to_Area(area, x, *y, "Im exportierenden Programm stehen Schnittgrößen bereit,"_cp, p.normal_font, p.brown, 0);
  Add_Text_Item_to_Area(area, x, *y + 18, "die nicht berücksichtigt werden können."_cp, p.normal_font, p.brown, 0);
  Add_Text_Item_to_Area(area, x, *y + 40, "Nicht verwertbare Schnittgrößen werden ignoriert!"_cp, p.normal_font_bold, p.red, 0);
  *y += 62;
}

/* ---- geometry ---- */

// The sign class of a sine or cosine: -1, 0 or 1 about ±0.001.
static int Sign_Class(double v) { return v < -0.001 ? -1 : v > 0.001 ? 1 : 0; }

// The state of one import's geometry: the cut points' descriptors, the
// joint's frame with its normal as y axis, the members' frames and the
// transforms of their forces.
struct ImportGeometry {
  int n;
  JOVExportObject* points[LOAD_TABLE_CUT_POINTS];
  JOVExportFrame frame;
  double deviation;
  JOVExportTransformList* transforms;
  JOVExportFrame members[LOAD_TABLE_CUT_POINTS];
};

// Each member's forces into axes that keep the member's own axis and turn
// its y axis onto the joint's normal: then component 2 is the shear and 6
// the moment out of the joint's plane, 3 and 5 the shear and the moment in
// it, whatever the member's roll.  (The joint-local frames that take the
// chord's direction as every member's x axis would give a brace's force
// along the chord as its N and leave no z axis for the chord itself.)
static int Calc_Transforms(ImportGeometry* g) {
  if (!Ensure_JOVExportTransformList(&g->transforms, g->n)) return 0;
  for (int k = 0; k < g->n; ++k) {
    JOVExportFrame own, local = g->frame;
    Get_Export_Object_Frame(g->points[k], &own, EXPORT_FRAME_AXES, 1);
    std::memcpy(local.x, own.x, sizeof local.x);
    const double* x = local.x;
    const double* y = local.y;
    const double z[3] = {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
    std::memcpy(local.z, z, sizeof local.z);
    Calc_Member_Transform(&local, g->points[k], &g->transforms->items[k]);
  }
  return 1;
}

// The direction angle of cut point k in the joint frame, in degrees.
static double Angle_Of(const ImportGeometry* g, int k) {
  return Calc_Direction_Angle_In_Frame(&g->frame, g->members[k].x) / DEG;
}

// Turns the frame once when a brace points to the other side of the chord
// than the joint's own braces.
static void Orient_Frame(ImportGeometry* g) {
  for (int k = 2; k < g->n; ++k) {
    const double a = (180 - Angle_Of(g, k)) * DEG, theta = Loads_Page.comparedAngles[k] * DEG;
    if (Sign_Class(std::sin(a)) != Sign_Class(std::sin(theta)) || Sign_Class(std::cos(a)) != Sign_Class(std::cos(theta))) {
      Flip_Frame_YZ_Axes(&g->frame);
      return;
    }
  }
}

static GeometryCheckResult Check_Geometry(const ImportGeometry* g) {
  GeometryCheckResult r = {};
  const bool frame_corner = Loads_Page.jointType == JOINT_RE;
  const double a1 = Angle_Of(g, 0);
  r.plane = g->deviation <= 0.01;
  r.notStraight = frame_corner;
  r.angles = 1;
  for (int k = 2; k < g->n; ++k) {
    const double a = (a1 + 180 - Angle_Of(g, k)) * DEG, theta = Loads_Page.comparedAngles[k] * DEG;
    if (std::fabs(std::sin(a)) >= 0.01 || std::fabs(1 - std::cos(a)) >= 0.01) r.notStraight = 1;
    if (!frame_corner && (std::fabs(std::sin(a) - std::sin(theta)) >= 0.01 || std::fabs(std::cos(a) - std::cos(theta)) >= 0.01))
      r.angles = 0;
    r.exported[k - 2] = a / DEG;
  }
  double distance = 0;
  for (int k = 1; k < g->n; ++k) {
    double d2 = 0;
    for (int i = 0; i < 3; ++i) d2 += std::pow(g->members[k].origin[i] - g->members[0].origin[i], 2);
    distance += std::sqrt(d2);
  }
  r.onePoint = distance <= 0.01;
  for (int k = 0; k < 3; ++k) r.compared[k] = Loads_Page.comparedAngles[k + 2];
  return r;
}

static void Report_Geometry(const GeometryCheckResult* r) {
  const int passed = r->plane + r->notStraight + r->angles + r->onePoint;
  if (passed == 4) return;
  const int height = (4 - passed) * 18 + 70 + (r->angles ? 0 : 28);
  Ask_Query_Sheet(-1, 470, height, nullptr, const_cast<GeometryCheckResult*>(r), Show_Geometry_Mismatch_Text);
}

/* ---- rows ---- */

// Whether a cut point's component is left out of the row (chord ends: the
// out-of-plane forces and component 4; brace 1 of T/Y and X: component 4;
// every other brace: all but N).
static bool Not_Taken(int k, int component) {
  if (k < 2) return component == C_VOP || component == C_MOP || component == C_4;
  if (k == 2 && (Loads_Page.jointType == JOINT_TY || Loads_Page.jointType == JOINT_X)) return component == C_4;
  return component != C_N;
}

static bool Has_Unusable_Forces(const double* values, int records, int n) {
  if (Loads_Page.spatial) return false;
  for (int r = 0; r < records; ++r)
    for (int k = 0; k < n; ++k)
      for (int c = 0; c < COMPONENTS; ++c)
        if (Not_Taken(k, c) && std::fabs(values[(r * n + k) * COMPONENTS + c]) > 0.1) return true;
  return false;
}

// One record's row in display units from kN and kNm.
static void Make_Row(const double* v, int n, const char* name, LoadTableRow* row) {
  const LoadsPageState& s = Loads_Page;
  double force, moment;
  Get_Display_Unit_Factors(s.unit, &force, &moment);
  force *= 1000, moment *= 1000000;
  *row = LoadTableRow{};
  Copy_String_Bounded(row->name, name, IMPORT_NAME_SIZE);
  Pad_String(row->name, IMPORT_NAME_SIZE);
  for (int k = 0; k < n; ++k) {
    const double* c = v + k * COMPONENTS;
    switch (k) {
      case 0: row->N0l = c[C_N] * force, row->M0l = c[C_M] * moment, row->V0l = c[C_V] * force; break;
      case 1: row->N0r = c[C_N] * force, row->M0r = c[C_M] * moment, row->V0r = c[C_V] * force; break;
      case 2:
        row->N1 = c[C_N] * force;
        if (s.planeTYX || (s.jointType == JOINT_TY && s.spatial)) {
          row->Mip1 = c[C_M] * moment, row->Vip1 = c[C_V] * force;
        }
        if (s.planeTYX) row->Mop1 = c[C_MOP] * moment, row->Vop1 = c[C_VOP] * force;
        break;
      case 3: row->N2 = c[C_N] * force; break;
      default: row->N3 = c[C_N] * force; break;
    }
  }
}

// Empty rows from the first on are overwritten, the rest appended; the
// records that found no place.
static int Place_Rows(const double* values, const char* names, int records, int n) {
  int r = 0;
  for (void* p = Get_First_Edit_Table_Row(Loads_Page.shownTable); p && r < records;
       p = Get_Next_Edit_Table_Row(Loads_Page.shownTable), ++r) {
    LoadTableRow* row = static_cast<LoadTableRow*>(p);
    if (!Is_Empty_Load_Table_Row(row)) break;
    Make_Row(values + r * n * COMPONENTS, n, names + r * IMPORT_NAME_SIZE, row);
  }
  for (; r < records; ++r) {
    LoadTableRow row;
    Make_Row(values + r * n * COMPONENTS, n, names + r * IMPORT_NAME_SIZE, &row);
    if (!Append_Load_Table_Row(&row)) break;
  }
  return records - r;
}

/* ---- the import ---- */

static void Write_Protocol_Head(FILE* protocol, const ComponentSelection* component, const ImportGeometry* g,
                                const CutPoints* cuts) {
  std::fprintf(protocol, "JOV-Export-Bauteil: %s", component->name);
  std::fprintf(protocol, " (letzte Aktion: %s)\n", component->last_action);
  std::fprintf(protocol, "Kontrollpunkte:\n");
  for (int k = 0; k < g->n; ++k) {
    const char* text = g->points[k] ? Get_JOVExportObject_Comment(g->points[k]) : nullptr;
    if (text && *text) std::fprintf(protocol, "%s: %s\n", cuts->names[k], text);
  }
}

static void Write_Protocol_End(FILE* protocol) {
  const std::time_t now = std::time(nullptr);
  std::tm t = {};
  localtime_r(&now, &t);
  std::fprintf(protocol, "Import erfolgreich: %2.2d.%2.2d.%2.2d %2.2d:%2.2d\n", t.tm_mday, t.tm_mon + 1,
               t.tm_year % 100, t.tm_hour, t.tm_min);
  std::fprintf(protocol, "----------------------\n");
}

// The record as read, for the protocol: its values, "%g" each.
static std::string Record_Line(int r, const double* raw, int count) {
  char text[40];
  std::snprintf(text, sizeof text, "Import Lk %d:", r + 1);
  std::string line = text;
  for (int i = 0; i < count; ++i) {
    std::snprintf(text, sizeof text, " %g", raw[i]);
    line += text;
  }
  return line;
}

// Reads, turns and keeps the records while the value buffer has room; how
// many records were looked at.  A record is refused, its line noted, when
// one of its values is not finite or one of its row's values lies outside
// the table's range: the joint keeps only what its data file reads back.
static int Take_Records(const ImportGeometry* g, int count, double* values, char* names, int* kept,
                        std::vector<std::string>* refused) {
  const int per_record = g->n * COMPONENTS;
  const int fit = IMPORT_VALUES / per_record;
  int r = 0;
  *kept = 0;
  for (; r < count && *kept < fit; ++r) {
    double raw[BEAMCUT_VALUES_MAX] = {};
    Get_BeamCut_Values(r, raw);
    double* turned = values + *kept * per_record;
    bool finite = true;
    for (int i = 0; i < per_record; ++i) finite = finite && std::isfinite(raw[i]);
    LoadTableRow row;
    if (finite) {
      Transform_Export_Force_Vectors(g->transforms, raw, turned);
      Make_Row(turned, g->n, "", &row);
    }
    if (!finite || !Is_Load_Table_Row_In_Range(&row)) {
      refused->push_back(Record_Line(r, raw, per_record));
      continue;
    }
    std::snprintf(names + *kept * IMPORT_NAME_SIZE, IMPORT_NAME_SIZE, "Import Lk %d", r + 1);
    ++*kept;
  }
  return r;
}

void Import_Component_Forces(void) {
  if (Loads_Page.shownTable < 0) return;
  const CutPoints cuts = Cut_Points_Of_Page();
  int data[3] = {cuts.n, cuts.m, IMPORT_VALUES};
  if (!Ask_Query_Sheet(1, 340, 170, nullptr, data, Show_Component_Import_Text)) return;

  FILE* protocol = Open_Import_Protocol(0, 0);
  auto* values = static_cast<double*>(Tracked_Calloc(__FILE__, __LINE__, "null", IMPORT_VALUES, sizeof(double)));
  auto* names = static_cast<char*>(Tracked_Calloc(__FILE__, __LINE__, "null", IMPORT_VALUES, IMPORT_NAME_SIZE));
  if (!values || !names) Abort_Out_Of_Memory();
  ImportGeometry g = {};
  g.n = cuts.n;
  int count = 0, looked = 0, taken = 0;
  std::vector<std::string> refused;  // "Import Lk N: values" of each record refused
  bool imported = false;

  const ComponentSelection* component = Run_Pelkorin(3);
  if (component) count = Import_BeamCutMultiResults0(component, 10000, 28735, 0, 58, cuts.n, cuts.names);
  if (count >= 1) {
    bool complete = true;
    for (int k = 0; k < g.n; ++k)
      if (!(g.points[k] = Get_BeamCut_Point(k))) complete = false;
    if (protocol) Write_Protocol_Head(protocol, component, &g, &cuts);
    for (int k = 0; complete && k < g.n; ++k)
      Get_Export_Object_Frame(g.points[k], &g.members[k], EXPORT_FRAME_ROLLED_AXES, 1);
    const bool framed = complete && Calc_Export_Joint_Frame(g.points, g.n, 1, &g.frame, &g.deviation);
    if (framed) Orient_Frame(&g);
    if (framed && Calc_Transforms(&g)) {
      const GeometryCheckResult check = Check_Geometry(&g);
      Report_Geometry(&check);
      looked = Take_Records(&g, count, values, names, &taken, &refused);
      if (protocol) Write_Protocol_End(protocol);
      imported = true;
    }
  }
  Free_BeamCut_Results();
  if (protocol) Close_Import_Protocol(protocol);
  Free_JOVExportTransformList(&g.transforms);

  if (imported) {
    if (Has_Unusable_Forces(values, taken, cuts.n))
      Ask_Query_Sheet(-1, 360, 70, nullptr, nullptr, Show_Unusable_Forces_Text);
    Report_Load_Rows_Left_Out(int(refused.size()),
                              "In ihnen steht eine Schnittgröße, die keine endliche Zahl ist oder jenseits jeder möglichen "
                              "Schnittgröße liegt (über 100 Mio. kN bzw. kNm; siehe Importprotokoll)."_cp,
                              &refused);
    char reason[160];
    std::snprintf(reason, sizeof reason, "Der Import fasst höchstens %d Kombinationen von je %d Schnitten."_cp,
                  IMPORT_VALUES / (cuts.n * COMPONENTS), cuts.n);
    Report_Load_Rows_Left_Out(count - looked, reason);
    Report_Load_Rows_Left_Out(Place_Rows(values, names, taken, cuts.n),
                              "Die Tabelle fasst höchstens 10000 Lastkombinationen."_cp);
  }
  Tracked_Free(__FILE__, __LINE__, "null", names);
  Tracked_Free(__FILE__, __LINE__, "null", values);
}
