// Operations of the joint record: reset, the default joint of a new
// component, release, copy, the comparison of two geometries that tells
// whether the 3D scene is stale, and the picture of that scene.
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cmath>
#include <cstring>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "itools/trackmem.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "nad/nad_active.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/profil_library.h"

// Values within 0.01 count as equal; the small addition keeps 90.01
// against 90, whose binary difference lies a hair above 0.01, equal too.
static const double Compare_Tolerance = 0.01 + 1e-9;

// Out of line and opaque to the optimiser: where the compiler sees the
// size of a clear, it clears a row with a string store, which costs an
// instruction per word in the benchmark's count, and a loop of rows with
// one string store over the whole table; the C library clears a row with
// a few wide stores.
[[gnu::noipa]] static void Clear_Bytes(void* bytes, size_t size) { std::memset(bytes, 0, size); }

void Clear_Joint_Result_Row(JointResultRecord* row) { Clear_Bytes(row, sizeof *row); }

void Renew_Joint_Results(JointRecord* r) {
  // Rows of the same number are cleared in place: a new block of that size
  // would come from fresh pages, and faulting them in costs more than the
  // whole computation of a row.  They are cleared one at a time
  // (Clear_Joint_Result_Row).
  if (r->results && r->resultCount == r->loadCount && r->resultCount > 0) {
    for (int i = 0; i < r->resultCount; ++i) Clear_Joint_Result_Row(&r->results[i]);
    return;
  }
  Tracked_Free(__FILE__, __LINE__, "null", r->results);
  r->resultCount = r->loadCount;
  r->results = static_cast<JointResultRecord*>(
      Tracked_Calloc(__FILE__, __LINE__, "null", static_cast<size_t>(r->resultCount), sizeof *r->results));
  if (!r->results && r->resultCount > 0) Abort_Out_Of_Memory();
}

void Init_Member_Record(MemberRecord* b, int k) {
  assert(b && k >= 0 && k < JOINT_BRACES);
  *b = MemberRecord{};
  Init_Profile(&b->profile);
  b->angle = k < 2 ? 40.0 : 90.0;
  Init_Weld_Record(&b->weld);
}

void Init_Joint_Geometry(JointGeometryRecord* g) {
  if (!g) return;
  *g = JointGeometryRecord{};
  for (int k = 0; k < JOINT_BRACES; ++k) Init_Member_Record(&g->braces[k], k);
  Init_Profile(&g->chord);
  g->chordAngle = 90.0;
  Init_Weld_Record(&g->chordWeld);
  g->hiddenToeWelded = 1;
  Init_Plate_Record(&g->chordPlateData);
  Init_Plate_Record(&g->sidePlateData);
  g->spatialAngle = 90.0;
  g->reductionFactor = 1.0;
  g->braceOnly = -1;
}

void Reset_Joint_Data(JointRecord* r) {
  if (!r) return;
  Init_Safety_Factor_Record(&r->factors);
  r->uniformGrade = 0;
  Init_Material_Record(&r->commonMaterial);
  r->checkJoint = r->useCidect = r->validityOnly = r->validityNotChecked = 0;
  r->validityEnforced = r->noEccentricityMoment = r->checkSections = r->sectionMethod = 0;
  r->uniformWelds = 0;
  Init_Weld_Record(&r->weld);
  r->checkWelds = 0;
  r->weldMethod = 0;
  r->checkWeldThickness = 1;
  r->view3D = 0;
  Init_Joint_Geometry(&r->geometry);
  Resize_Load_Table(r, 0);
  Init_Print_Control(&r->print);
  r->governingCase = -1;
  r->failed = 0;
  r->maxUtilisation = 0.0;
  Renew_Joint_Results(r);
  r->loadedCaseCount = 0;
  r->validityMemo = nullptr;
  r->rhsValuesMemo = nullptr;
  r->advicePending = nullptr;
  r->sectionStore = nullptr;
  r->betaUses = nullptr;
  r->shownRatios = nullptr;
  r->proofGeometry = 0;
  r->parallelFoot = 0;
  r->parallelUse = PARALLEL_FOR_JOINT;
}

void Free_Joint_Data(JointRecord* r) {
  if (!r) return;
  Tracked_Free(__FILE__, __LINE__, "null", r->loads);
  Tracked_Free(__FILE__, __LINE__, "null", r->results);
  r->loads = nullptr;
  r->results = nullptr;
  r->loadCount = r->resultCount = 0;
  Set_Print_Remark(&r->print, nullptr);
}

// The default library tubes have the same names with and without the
// section manager.
static void Set_Default_Tube(ProfileRecord* p, const char* name) {
  Set_Default_Library_Profile(p, PROFILE_CHS, name, name);
}

void Reload_Joint_Factors(JointRecord* r) {
  if (!r) return;
  r->factors.source = SAFETY_FACTORS_FROM_EC3;
  if (Get_Active_NAD_Fault()) return;  // a save writes back what was read
  Reload_Safety_Factors_from_NAD(&r->factors);
}

void Set_Default_Joint_Data(JointRecord* r) {
  if (!r) return;
  Reset_Joint_Data(r);
  // A new joint has no factors of its own to keep: it takes the values the
  // annex blocks hold, whether read from the annex file or not.
  r->factors.fromCode = 1;
  r->factors.source = SAFETY_FACTORS_FROM_EC3;
  Reload_Safety_Factors_from_NAD(&r->factors);
  r->uniformGrade = 1;
  Reset_Material_Record(&r->commonMaterial);
  r->checkJoint = 1;
  r->checkWelds = 0;
  r->uniformWelds = 1;
  Init_Weld_Record_Default(&r->weld);
  r->checkSections = 1;
  r->sectionMethod = 2;
  r->weld.throat = 5.0;

  JointGeometryRecord* g = &r->geometry;
  Init_Joint_Geometry(g);
  g->jointType = JOINT_KN;
  g->avoidEccentricity = 1;
  g->braceCount = 2;
  g->braceKind = g->chordKind = MEMBER_CHS;
  const double angle = g->jointType > JOINT_X ? 40.0 : 90.0;
  for (int k = 0; k < 2; ++k) {
    Set_Default_Tube(&g->braces[k].profile, "R 88.9 x 5.0(w)");
    g->braces[k].angle = angle;
  }
  Set_Default_Tube(&g->braces[2].profile, "R 60.3 x 4.0(w)");
  g->braces[2].angle = 90.0;
  Set_Default_Tube(&g->chord, "R 168.3 x 10.0(w)");
  Check_Joint_Plausibility(g, nullptr, 0, 0, nullptr);
  r->print.scale = 0.0;
}

/* ---- copy ---- */

void Copy_Joint_Data(const JointRecord* from, JointRecord* to) {
  if (!from || !to) return;
  Copy_Joint_Record(from, to);
}

// Plain values are assigned; the profiles are the geometry's only parts
// that own memory.
static void Copy_Joint_Geometry(const JointGeometryRecord* from, JointGeometryRecord* to) {
  *to = *from;
  for (int k = 0; k < JOINT_BRACES; ++k) Copy_Profile(&from->braces[k].profile, &to->braces[k].profile);
  Copy_Profile(&from->chord, &to->chord);
}

// Every field but the load table; to is reset.
static void Copy_Joint_Fields(const JointRecord* from, JointRecord* to) {
  Reset_Joint_Data(to);
  Copy_Safety_Factor_Record(&from->factors, &to->factors);
  to->uniformGrade = from->uniformGrade;
  Copy_Material_Record(&from->commonMaterial, &to->commonMaterial);
  to->checkJoint = from->checkJoint;
  to->useCidect = from->useCidect;
  to->validityOnly = from->validityOnly;
  to->validityNotChecked = from->validityNotChecked;
  to->validityEnforced = from->validityEnforced;
  to->noEccentricityMoment = from->noEccentricityMoment;
  to->checkSections = from->checkSections;
  to->sectionMethod = from->sectionMethod;
  to->checkWelds = from->checkWelds;
  to->weldMethod = from->weldMethod;
  to->checkWeldThickness = from->checkWeldThickness;
  to->uniformWelds = from->uniformWelds;
  Copy_Weld_Record(&from->weld, &to->weld);
  Copy_Joint_Geometry(&from->geometry, &to->geometry);
  Copy_Print_Control(&from->print, &to->print);
  to->view3D = from->view3D;
  to->loadedCaseCount = from->loadedCaseCount;
}

void Copy_Joint_Record(const JointRecord* from, JointRecord* to) {
  if (!from || !to || from == to) return;  // the reset would empty the source
  Copy_Joint_Fields(from, to);
  Copy_Load_Table(from, to);
}

void Copy_Joint_Settings(const JointRecord* from, JointRecord* to) {
  if (!from || !to || from == to) return;
  Copy_Joint_Fields(from, to);
  Tracked_Free(__FILE__, __LINE__, "null", to->loads);
  Tracked_Free(__FILE__, __LINE__, "null", to->results);
  to->loads = nullptr;
  to->results = nullptr;
  to->loadCount = to->resultCount = 0;
  to->loadUnit = from->loadUnit;
}

/* ---- comparison ---- */

static bool Near(double a, double b) { return std::fabs(a - b) <= Compare_Tolerance; }

static bool Equal_Braces(const MemberRecord* a, const MemberRecord* b) {
  return Compare_Profiles(&a->profile, &b->profile) && Near(a->angle, b->angle) &&
         Near(a->stiffenerThickness, b->stiffenerThickness) && Near(a->stiffenerWeld, b->stiffenerWeld) &&
         a->stiffeners == b->stiffeners && a->turned == b->turned && Equal_Weld_Records(&a->weld, &b->weld);
}

int Compare_Joint_Geometry(const JointGeometryRecord* a, const JointGeometryRecord* b) {
  if (!a || !b) return 0;
  if (a->braceKind != b->braceKind || a->plateOrientation != b->plateOrientation ||
      a->braceCount != b->braceCount)
    return 0;
  for (int k = 0; k < JOINT_BRACES; ++k)  // braces beyond the count too: they come back with it
    if (!Equal_Braces(&a->braces[k], &b->braces[k])) return 0;
  if (a->chordKind != b->chordKind || !Near(a->chordAngle, b->chordAngle) ||
      !Equal_Weld_Records(&a->chordWeld, &b->chordWeld) || !Compare_Profiles(&a->chord, &b->chord))
    return 0;
  if (!Near(a->gap, b->gap) || a->chordTurned != b->chordTurned || a->jointType != b->jointType ||
      a->overlappedBrace != b->overlappedBrace || a->hiddenToeWelded != b->hiddenToeWelded ||
      a->chordPlate != b->chordPlate || a->sidePlates != b->sidePlates)
    return 0;
  if (!Compare_Plate_Records(&a->chordPlateData, &b->chordPlateData) ||
      !Compare_Plate_Records(&a->sidePlateData, &b->sidePlateData))
    return 0;
  return Near(a->spatialAngle, b->spatialAngle) && a->spatial == b->spatial &&
         a->userReduction == b->userReduction && Near(a->reductionFactor, b->reductionFactor);
}

/* ---- picture of the 3D scene ---- */

int Has_3D_Viewer_Photo(void) {
  char path[SCENE_NAME_SIZE];
  Make_Scene_Picture_Name(path);
  struct stat status;
  return stat(path, &status) == 0 ? 1 : 0;
}

void Remove_3D_Viewer_Photo(void) {
  char path[SCENE_NAME_SIZE];
  Make_Scene_Picture_Name(path);
  struct stat status;
  if (stat(path, &status) != 0) return;
  unlink(path);
  if (!Batch_Mode_Flag)
    PrintMessage(
        "### 3D-Viewer ###\nSystemänderungen vorhanden\n"
        "Das für das Druckdokument vorgesehene Foto muss neu erstellt werden !"_cp);
}
