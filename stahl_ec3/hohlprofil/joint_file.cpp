// The joint block of the component data file, its reader for every stored
// version and the save that never leaves a half-written file.
//
// What each version adds to the one before: 1 view3D (older files had the
// 3D view on); 2 avoidEccentricity, spatial and spatialAngle; 3
// validityOnly; 4 reductionFactor; 5 userReduction; 6 validityEnforced;
// 7 useCidect; 8 hiddenToeWelded; 9 the frame corner's chordAngle and
// chordWeld.
#include "stahl_ec3/hohlprofil/joint_file.h"

#include <climits>
#include <cmath>

#include "itools/toolsfile.h"
#include "jovlib/olitext.h"
#include "nad/nad_active.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/profil_file.h"

int Import_File_Flag = 0;

static int Refused_As_Newer = 0;
static int Refused_For_Load_Count = 0;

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
  const int count = g->braceCount < 0 ? 0 : g->braceCount > JOINT_BRACES ? JOINT_BRACES : g->braceCount;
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

// One integer; within [low, high] where the value counts or indexes.
static bool Read_Int(FILE* f, int* value, int low = INT_MIN, int high = INT_MAX) {
  int v;
  if (std::fscanf(f, "%d", &v) != 1 || v < low || v > high) return false;
  *value = v;
  return true;
}

static bool Read_Double(FILE* f, double* value) {
  double v;
  if (std::fscanf(f, "%lf", &v) != 1 || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

enum { KIND_MAX = MEMBER_CHANNEL, TYPE_MAX = JOINT_RE };

static bool Read_Brace(FILE* f, MemberRecord* b) {
  return !Read_Profile(f, &b->profile) && Read_Int(f, &b->turned) && Read_Double(f, &b->angle) &&
         Read_Int(f, &b->stiffeners) && Read_Double(f, &b->stiffenerThickness) &&
         Read_Double(f, &b->stiffenerWeld) && !Read_Weld_Record(f, &b->weld);
}

static bool Read_Geometry(FILE* f, JointGeometryRecord* g, int version) {
  if (!Read_Int(f, &g->braceKind, 0, KIND_MAX) || !Read_Int(f, &g->plateOrientation) ||
      !Read_Int(f, &g->braceCount, 0, JOINT_BRACES))
    return false;
  for (int k = 0; k < g->braceCount; ++k)
    if (!Read_Brace(f, &g->braces[k])) return false;
  if (!Read_Int(f, &g->chordKind, 0, KIND_MAX) || !Read_Int(f, &g->chordTurned)) return false;
  if (Read_Profile(f, &g->chord)) return false;
  if (!Read_Int(f, &g->jointType, 0, TYPE_MAX) || !Read_Double(f, &g->gap) || !Read_Int(f, &g->overlappedBrace, 0, 1))
    return false;
  if (Read_Plate_Record(f, &g->chordPlateData) || Read_Plate_Record(f, &g->sidePlateData)) return false;
  if (!Read_Int(f, &g->chordPlate) || !Read_Int(f, &g->sidePlates) || !Read_Int(f, &g->chordDistortionPrevented))
    return false;
  if (version > 1 &&
      (!Read_Int(f, &g->avoidEccentricity) || !Read_Int(f, &g->spatial) || !Read_Double(f, &g->spatialAngle)))
    return false;
  if (version > 3 && !Read_Double(f, &g->reductionFactor)) return false;
  if (version > 4 && !Read_Int(f, &g->userReduction)) return false;
  if (version > 7 && !Read_Int(f, &g->hiddenToeWelded)) return false;
  if (version > 8 && (!Read_Double(f, &g->chordAngle) || Read_Weld_Record(f, &g->chordWeld))) return false;
  return true;
}

static bool Read_Options(FILE* f, JointRecord* r) {
  int header[11];
  for (int& v : header)
    if (!Read_Int(f, &v)) return false;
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
  if (!Read_Int(f, &r->view3D)) return false;
  if (version > 2 && !Read_Int(f, &r->validityOnly)) return false;
  if (version > 5 && !Read_Int(f, &r->validityEnforced)) return false;
  if (version > 6 && !Read_Int(f, &r->useCidect)) return false;
  return true;
}

// 0, 1 or 2 as Read_Joint_Data answers.
static int Read_Block(FILE* f, JointRecord* r) {
  int version;
  if (std::fscanf(f, "%d", &version) != 1) return 1;
  if (version < 0) {
    Set_Default_Joint_Data(r);
    return 2;
  }
  if (!Check_Data_Version(version, JOINT_DATA_VERSION, Import_File_Flag)) return 1;
  if (version > JOINT_DATA_VERSION) version = JOINT_DATA_VERSION;  // above 9998
  if (!Read_Options(f, r)) return 1;
  if (Read_Safety_Factor_Record(f, &r->factors) || Read_Material_Record(f, &r->commonMaterial) ||
      Read_Weld_Record(f, &r->weld))
    return 1;
  Init_Joint_Geometry(&r->geometry);
  if (!Read_Geometry(f, &r->geometry, version)) return 1;
  // The checks here only derive; the angles stay as given, for the proof to
  // show how its data check raises or lowers them.
  JointBraceAngles given = Get_Joint_Brace_Angles(&r->geometry);
  Check_Joint_Plausibility(&r->geometry, nullptr, 0, 0, nullptr);  // section values and derived geometry
  Put_Joint_Brace_Angles(&r->geometry, &given);
  if (Read_Load_Table(f, r) || Read_Print_Control(f, &r->print)) return 1;
  if (!Read_Late_Options(f, r, version)) return 1;
  r->checkWeldThickness = 1;
  Normalize_Joint_Record(r, nullptr);  // the joint the window would make of it
  given = Get_Joint_Brace_Angles(&r->geometry);
  Check_Joint_Input_Data(r, nullptr, 0, 0);  // spreads grade and weld, normalises the options
  Put_Joint_Brace_Angles(&r->geometry, &given);
  return 0;
}

int Read_Joint_Data(FILE* f, JointRecord* r) {
  Refused_As_Newer = Refused_For_Load_Count = 0;
  if (!r) return 1;
  Reset_Joint_Data(r);
  if (!f) return 1;
  Data_Version_Refused = Load_Count_Refused = 0;
  const int result = Read_Block(f, r);
  Refused_As_Newer = result == 1 && Data_Version_Refused;
  Refused_For_Load_Count = result == 1 && !Refused_As_Newer && Load_Count_Refused;
  r->checkWeldThickness = 1;
  return result;
}

/* ---- saving ---- */

static int Write_Data_File(FILE* f, const void* data) {
  const JointRecord* r = static_cast<const JointRecord*>(data);
  return Write_Joint_Data(f, r) || Write_Active_NAD_Name(f) ? 1 : 0;
}

int Save_Joint_Data_File(const char* path, const JointRecord* r) {
  if (!path || !r) return 1;
  return Replace_File_Contents(path, Write_Data_File, r);
}
