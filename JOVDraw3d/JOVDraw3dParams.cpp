// Parameters of welds, bolts and reinforcing mats (type, integer and real
// arrays, their defaults and records), the placement of a weld by its
// direction, and the thickness rows of plates.
#include "JOVDraw3d/JOVDraw3dParams.h"

#include <cmath>

#include "JOVDraw3d/JOVDraw3dObject.h"

const JOVDraw3dWeldParameters JOVDraw3d_Weld_Defaults = {
    {1.0, 0.0, 6.0, 60.0, 0.0, 0.0, 0.0, 0.001}, 0};
const JOVDraw3dBoltParameters JOVDraw3d_Bolt_Defaults = {
    {20, 20, 13, 16, 32, 37, 4, 6, 0, 50, 1, 2.5, 0, 0, 3, 2, 0.5, 0.001}, {23, 2}};
const JOVDraw3dMatParameters JOVDraw3d_Mat_Defaults = {
    {150, 150, 25, 75, 6, 6}, 16, 40, 0.001, 0, 0};

// The counts of type 1; type 0 has none, other types are unknown.
static int Param_Counts(int32_t type, int n_int, int n_real, int* integers, int* reals) {
  if (type != 0 && type != 1) return 0;
  if (integers) *integers = type == 1 ? n_int : 0;
  if (reals) *reals = type == 1 ? n_real : 0;
  return 1;
}

enum { WELD_INTS = 1, WELD_REALS = 8, BOLT_INTS = 2, BOLT_REALS = 18, MAT_INTS = 4, MAT_REALS = 7 };

int Get_JOVDraw3dWeld_Param_Counts(int32_t type, int* integers, int* reals) {
  return Param_Counts(type, WELD_INTS, WELD_REALS, integers, reals);
}

int Get_JOVDraw3dBolt_Param_Counts(int32_t type, int* integers, int* reals) {
  return Param_Counts(type, BOLT_INTS, BOLT_REALS, integers, reals);
}

int Get_JOVDraw3dMat_Param_Counts(int32_t type, int* integers, int* reals) {
  return Param_Counts(type, MAT_INTS, MAT_REALS, integers, reals);
}

// Type 1 with arrays of the given lengths, or type 0 without arrays.
static void Set_Param_Type(JOVDraw3dPartParams* p, int32_t type, int n_int, int n_real) {
  p->type = type == 1 ? 1 : 0;
  p->iparam.assign(p->type == 1 ? n_int : 0, 0);
  p->rparam.assign(p->type == 1 ? n_real : 0, 0.0);
}

// Whether the arrays hold what type 1 needs, so that a record can be copied.
static bool Has_Type1_Arrays(const JOVDraw3dPartParams& p, size_t n_int, size_t n_real) {
  return p.type == 1 && p.iparam.size() == n_int && p.rparam.size() == n_real;
}

static void Free_Params(JOVDraw3dPartParams* p) {
  p->iparam.clear();
  p->iparam.shrink_to_fit();
  p->rparam.clear();
  p->rparam.shrink_to_fit();
}

/*
** Welds
*/

static void Weld_To_Arrays(const JOVDraw3dWeldParameters& r, JOVDraw3dPartParams* p) {
  for (int i = 0; i < WELD_REALS; ++i) p->rparam[i] = r.w[i];
  p->iparam[0] = r.i0;
}

JOVDraw3dWeld::JOVDraw3dWeld(int32_t object_id, const char* object_name)
    : JOVDraw3dPart(object_id, object_name, Get_JOVDraw3dClassInfo(14)) {
  setWeldType(1);
}

bool JOVDraw3dWeld::isA(int32_t class_id) const {
  return class_id == 14 || JOVDraw3dPart::isA(class_id);
}

void JOVDraw3dWeld::setWeldType(int32_t type) {
  Set_Param_Type(&params, type, WELD_INTS, WELD_REALS);
  if (params.type == 1) Weld_To_Arrays(JOVDraw3d_Weld_Defaults, &params);
}

int JOVDraw3dWeld::setParams(const JOVDraw3dWeldParameters& record) {
  if (params.type != 1) setWeldType(1);
  if (!Has_Type1_Arrays(params, WELD_INTS, WELD_REALS)) return 0;
  Weld_To_Arrays(record, &params);
  return 1;
}

int JOVDraw3dWeld::getParams(JOVDraw3dWeldParameters* record) const {
  if (!Has_Type1_Arrays(params, WELD_INTS, WELD_REALS)) return 0;
  for (int i = 0; i < WELD_REALS; ++i) record->w[i] = params.rparam[i];
  record->i0 = params.iparam[0];
  return 1;
}

void JOVDraw3dWeld::freeParams() { Free_Params(&params); }

// The weld's frame (X along u, Y along v, Z along w) as one turn about its
// origin.
static void Place_Weld(JOVDraw3dWeld* weld, const JOVDraw3dVector& origin,
                       const JOVDraw3dVector& u, const JOVDraw3dVector& v,
                       const JOVDraw3dVector& w) {
  JOVDraw3dQuaternion q;
  JOVDraw3dQuaternion::fromFrame(&q, u, v, w, 0);
  weld->origin = origin;
  weld->clearTransform();
  weld->addRotation(q, origin);
}

int JOVDraw3dWeld::setGeometry(const JOVDraw3dWeldParameters& record,
                               const JOVDraw3dVector& at, const JOVDraw3dVector& direction,
                               const JOVDraw3dVector& reference) {
  JOVDraw3dVector u, v, w;
  Get_JOVDraw3dUnit_Vector(&u, direction);
  Get_JOVDraw3dUnit_Vector(&v, Cross_JOVDraw3dVector(reference, direction));
  Get_JOVDraw3dUnit_Vector(&w, Cross_JOVDraw3dVector(u, v));
  Place_Weld(this, at, u, v, w);
  return setParams(record);
}

int JOVDraw3dWeld::setGeometryBetween(const JOVDraw3dWeldParameters& record,
                                      const JOVDraw3dVector& at, const JOVDraw3dVector& a,
                                      const JOVDraw3dVector& b) {
  JOVDraw3dVector u, v, w;
  Get_JOVDraw3dUnit_Vector(&u, Cross_JOVDraw3dVector(b, a));
  Get_JOVDraw3dUnit_Vector(&w, {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5});
  Get_JOVDraw3dUnit_Vector(&v, Cross_JOVDraw3dVector(w, u));
  Place_Weld(this, at, u, v, w);
  JOVDraw3dWeldParameters between = record;
  between.w[3] = Get_JOVDraw3dVector_Angle(a, b) * JOVDraw3d_Rad_To_Deg;
  return setParams(between);
}

/*
** Bolts
*/

static void Bolt_To_Arrays(const JOVDraw3dBoltParameters& r, JOVDraw3dPartParams* p) {
  for (int i = 0; i < BOLT_REALS; ++i) p->rparam[i] = r.b[i];
  p->iparam[0] = r.i[0];
  p->iparam[1] = r.i[1];
}

JOVDraw3dBolt::JOVDraw3dBolt(int32_t object_id, const char* object_name)
    : JOVDraw3dPart(object_id, object_name, Get_JOVDraw3dClassInfo(13)), dir(JOVDraw3d_Axis_X) {
  setBoltType(1);
}

bool JOVDraw3dBolt::isA(int32_t class_id) const {
  return class_id == 13 || JOVDraw3dPart::isA(class_id);
}

void JOVDraw3dBolt::setBoltType(int32_t type) {
  Set_Param_Type(&params, type, BOLT_INTS, BOLT_REALS);
  if (params.type == 1) Bolt_To_Arrays(JOVDraw3d_Bolt_Defaults, &params);
}

int JOVDraw3dBolt::setParams(const JOVDraw3dBoltParameters& record) {
  if (params.type != 1) setBoltType(1);
  if (!Has_Type1_Arrays(params, BOLT_INTS, BOLT_REALS)) return 0;
  Bolt_To_Arrays(record, &params);
  return 1;
}

int JOVDraw3dBolt::getParams(JOVDraw3dBoltParameters* record) const {
  if (!Has_Type1_Arrays(params, BOLT_INTS, BOLT_REALS)) return 0;
  for (int i = 0; i < BOLT_REALS; ++i) record->b[i] = params.rparam[i];
  record->i[0] = params.iparam[0];
  record->i[1] = params.iparam[1];
  return 1;
}

void JOVDraw3dBolt::freeParams() { Free_Params(&params); }

bool Compare_JOVDraw3dBolt_Params(const JOVDraw3dBoltParameters& a,
                                  const JOVDraw3dBoltParameters& b, double tolerance) {
  if (a.i[0] != b.i[0] || a.i[1] != b.i[1]) return false;
  for (int i = 0; i < BOLT_REALS; ++i)
    if (!(std::fabs(a.b[i] - b.b[i]) <= tolerance)) return false;
  return true;
}

/*
** Reinforcing mats
*/

static void Mat_To_Arrays(const JOVDraw3dMatParameters& r, JOVDraw3dPartParams* p) {
  for (int i = 0; i < 6; ++i) p->rparam[i] = r.m[i];
  p->rparam[6] = r.m6;
  p->iparam[0] = r.c2;
  p->iparam[1] = r.c3;
  p->iparam[2] = r.c0;
  p->iparam[3] = r.c1;
}

JOVDraw3dReinforcingMat::JOVDraw3dReinforcingMat(int32_t object_id, const char* object_name)
    : JOVDraw3dReinforcingMat(object_id, object_name, Get_JOVDraw3dClassInfo(15)) {}

JOVDraw3dReinforcingMat::JOVDraw3dReinforcingMat(int32_t object_id, const char* object_name,
                                                 const JOVDraw3dClassInfo* info)
    : JOVDraw3dPart(object_id, object_name, info) {
  setMatType(1);
}

bool JOVDraw3dReinforcingMat::isA(int32_t class_id) const {
  return class_id == 15 || JOVDraw3dPart::isA(class_id);
}

void JOVDraw3dReinforcingMat::setMatType(int32_t type) {
  Set_Param_Type(&params, type, MAT_INTS, MAT_REALS);
  if (params.type == 1) Mat_To_Arrays(JOVDraw3d_Mat_Defaults, &params);
}

int JOVDraw3dReinforcingMat::setParams(const JOVDraw3dMatParameters& record) {
  if (params.type != 1) setMatType(1);
  if (!Has_Type1_Arrays(params, MAT_INTS, MAT_REALS)) return 0;
  Mat_To_Arrays(record, &params);
  return 1;
}

int JOVDraw3dReinforcingMat::getParams(JOVDraw3dMatParameters* record) const {
  if (!Has_Type1_Arrays(params, MAT_INTS, MAT_REALS)) return 0;
  for (int i = 0; i < 6; ++i) record->m[i] = params.rparam[i];
  record->m6 = params.rparam[6];
  record->c2 = params.iparam[0];
  record->c3 = params.iparam[1];
  record->c0 = params.iparam[2];
  record->c1 = params.iparam[3];
  return 1;
}

void JOVDraw3dReinforcingMat::freeParams() { Free_Params(&params); }

JOVDraw3dReinforcingMatPolygon::JOVDraw3dReinforcingMatPolygon(int32_t object_id,
                                                               const char* object_name)
    : JOVDraw3dReinforcingMat(object_id, object_name, Get_JOVDraw3dClassInfo(16)) {}

bool JOVDraw3dReinforcingMatPolygon::isA(int32_t class_id) const {
  return class_id == 16 || JOVDraw3dReinforcingMat::isA(class_id);
}

/*
** Plates
*/

JOVDraw3dPlate::JOVDraw3dPlate(int32_t object_id, const char* object_name)
    : JOVDraw3dExtrusion(object_id, object_name, Get_JOVDraw3dClassInfo(17)) {
  initThickness();
}

bool JOVDraw3dPlate::isA(int32_t class_id) const {
  return class_id == 17 || JOVDraw3dExtrusion::isA(class_id);
}

void JOVDraw3dPlate::initThickness() {
  thickness[0] = JOVDraw3d_Zero_Vector;
  thickness[1] = JOVDraw3d_Axis_X;
  thickness[2] = JOVDraw3d_Axis_Y;
  thickness[3] = {1.0, 1.0, 1.0};
  thickness[4] = {0.5, 0.5, 0.5};
}

void JOVDraw3dPlate::setThicknessRows(const JOVDraw3dPlateThicknessRow& row0,
                                      const JOVDraw3dPlateThicknessRow& row1,
                                      const JOVDraw3dPlateThicknessRow& row2) {
  const JOVDraw3dPlateThicknessRow* rows[3] = {&row0, &row1, &row2};
  for (int i = 0; i < 3; ++i) thickness[i] = {rows[i]->x, rows[i]->y, rows[i]->z};
  thickness[3] = {row0.first, row1.first, row2.first};
  thickness[4] = {row0.second, row1.second, row2.second};
}

void JOVDraw3dPlate::getThicknessRows(JOVDraw3dPlateThicknessRow rows[3]) const {
  const double first[3] = {thickness[3].x, thickness[3].y, thickness[3].z};
  const double second[3] = {thickness[4].x, thickness[4].y, thickness[4].z};
  for (int i = 0; i < 3; ++i)
    rows[i] = {thickness[i].x, thickness[i].y, thickness[i].z, first[i], second[i]};
}

void JOVDraw3dPlate::setThicknessFromPoint(const JOVDraw3dPlateThicknessRow& row) {
  JOVDraw3dPlateThicknessRow row1 = row, row2 = row;
  row1.x += 1.0;
  row2.y += 1.0;
  setThicknessRows(row, row1, row2);
}
