// Standard-shape section values by closed formulas: solid rectangles and
// circles (flats, round bars, tubes) completely, the parametric thin-walled
// shapes by area, centroid, principal values, moduli and torsion constant,
// and the St. Venant torsion of a solid rectangle.  Lengths in cm.
#pragma once

// Outputs of Calc_Simple_Shape_Section_Values.
enum SimpleShapeValueIndex {
  SSV_A = 0,
  SSV_WT = 1,       // torsion modulus
  SSV_WY_ZMAX = 2,  // I_y over the distance to the z-max edge
  SSV_WY_ZMIN = 3,  // I_y over the (negative) distance to the z-min edge
  SSV_WZ_YMAX = 4,
  SSV_WZ_YMIN = 5,
  SSV_AVZ = 6,  // shear area for V_z
  SSV_AVY = 7,
  SSV_IY = 8,
  SSV_IZ = 9,
  SSV_IT = 10,
  SSV_YS = 11,  // centroid y: 0
  SSV_ZS = 12,  // centroid z from the z-min edge
  SSV_YMIN = 13,
  SSV_YMAX = 14,
  SSV_ZMIN = 15,
  SSV_ZMAX = 16,
  SSV_COUNT = 17,
};

// Kinds of Calc_Simple_Shape_Section_Values.
enum {
  SIMPLE_SHAPE_RECTANGLE = 1,
  SIMPLE_SHAPE_TWO_RECTANGLES = 2,
  SIMPLE_SHAPE_THREE_RECTANGLES = 3,
  SIMPLE_SHAPE_CIRCLE = 4,
  SIMPLE_SHAPE_GIVEN_VALUES = 99,
};

// Flags of Calc_Shape_Descriptor_Values.
enum {
  SHAPE_VALUES_SECTION = 2,
  SHAPE_VALUES_TORSION = 4,
  SHAPE_VALUES_WARPING = 8,     // accepted, never computed
  SHAPE_VALUES_PLASTIC = 0x10,  // accepted, never computed
};

// The output record of Calc_Shape_Descriptor_Values (all 0 at the start).
struct ShapeDescriptorValues {
  int flags;  // SHAPE_VALUES_SECTION and SHAPE_VALUES_TORSION as computed
  double width, height;
  double A;
  double y_s, z_s;  // centroid about the centre of the bounding box
  double I_T;
  double alpha;                   // principal angle in radians, within ±π/4
  double I_eta, I_zeta;           // about the principal axis within 45° of y, and the other
  double W_eta_max, W_eta_min;    // I_eta over ζ_max and ζ_min (signed by side)
  double W_zeta_max, W_zeta_min;  // I_zeta over η_max and η_min
  double spare[3];
};

// W_T; I_T through the pointer (null skipped).  Both 0 unless both sides
// are positive.
double Calc_Rectangle_Torsion(double side1, double side2, double* I_T);
// Fills the first n (1 to 17) outputs; answers 0.
int Calc_Simple_Shape_Section_Values(int kind, const float* dimensions, double* out, int n);
// 1 when the shape has formulas: codes 1 I, 2 T, 3 channel, 4 rectangular
// hollow, 5 angle, 6 Z, 7 circular hollow, 13 I with unequal flanges; 0 for
// null arguments and every other code.
int Calc_Shape_Descriptor_Values(int code, const float* values, int flags,
                                 ShapeDescriptorValues* out);
