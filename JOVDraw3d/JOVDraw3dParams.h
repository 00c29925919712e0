// Parameters of welds, bolts and reinforcing mats, whose meaning only the 3D
// viewer knows: a type (0 none, 1 standard) and for type 1 an array of
// integers and one of reals, filled from the records below.  Also the plate's
// thickness rows.
#pragma once

#include <cstdint>

// Reals [w0 ... w7], integers [i0].  w3 is an angle in degrees.
struct JOVDraw3dWeldParameters {
  double w[8];
  int32_t i0;
};

// Reals [b0 ... b17], integers [i0, i1].
struct JOVDraw3dBoltParameters {
  double b[18];
  int32_t i[2];
};

// Reals [m0 ... m5, m6], integers [c2, c3, c0, c1]: the last two integers of
// the record come first.
struct JOVDraw3dMatParameters {
  double m[6];
  int32_t c0, c1;
  double m6;
  int32_t c2, c3;
};

// One reference row of a plate's thickness: a point and two values.
struct JOVDraw3dPlateThicknessRow {
  double x, y, z;
  double first, second;
};

extern const JOVDraw3dWeldParameters JOVDraw3d_Weld_Defaults;
extern const JOVDraw3dBoltParameters JOVDraw3d_Bolt_Defaults;
extern const JOVDraw3dMatParameters JOVDraw3d_Mat_Defaults;

// The parameter counts of a type: 1 for types 0 (none) and 1, 0 for any
// other type (outputs untouched); either output may be null.
int Get_JOVDraw3dWeld_Param_Counts(int32_t type, int* integers, int* reals);
int Get_JOVDraw3dBolt_Param_Counts(int32_t type, int* integers, int* reals);
int Get_JOVDraw3dMat_Param_Counts(int32_t type, int* integers, int* reals);

// Both integers equal and every real within the tolerance.
bool Compare_JOVDraw3dBolt_Params(const JOVDraw3dBoltParameters& a,
                                  const JOVDraw3dBoltParameters& b, double tolerance);
