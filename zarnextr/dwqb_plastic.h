// Plastic capacity of the thin-walled section through the section mask
// engine.  The line outlines of the full analysis become the edges of a
// mask, every line a group of its own with one bilinear steel law, and the
// warping distribution of the section enters as each group's initial strain
// plane.  The model keeps two masks (DWQB_Model.masks): slot 0 for the
// plastic section moduli, built with the default law, and slot 1 for the
// plastic procedure, built with the caller's law.  A slot whose build
// failed stays failed until its inputs change or the model is emptied.
//
// Everything here needs the full analysis.  Mask units: m, kN/m², strains
// in per mille; the model's cm are multiplied by 0.01.  The warping
// ordinates are referred to the shear centre of the calculation.
#pragma once

#include "zarnextr/dwqb_analysis.h"
#include "zarnextr/xmasque.h"

// One limit state of the mask for a moment about the axis at `angle`.
enum {
  XMLR_Y0 = 0, XMLR_Z0 = 1,  // reference point of the mask (m)
  XMLR_ANGLE = 2,            // of the moment axis (rad)
  XMLR_MODULUS = 3,          // ultimate load factor × 1e6 (cm³); -1.0 without a limit state
  XMLR_AXIS_Y = 4, XMLR_AXIS_Z = 5,  // a point of the neutral axis (cm)
  XMLR_AXIS_ANGLE = 6,       // direction of the neutral axis in the mask's system
  XMLR_MZ = 7,               // 1e6 × the limit state's moment across, over f (cm³)
  XMLR_WARPING = 8,          // 1e8 × its warping resultant, over f (cm⁴)
  XMLR_KAPPA = 9,            // curvature of the limit strain plane (polar)
  XMLR_W = 10,               // its warping value
  XMLR_VALUES = 11,
};
struct XMasqueLimitResult {
  double value[XMLR_VALUES];
};

// Working record of one mask build.
struct DWQBMaskBuild {
  XMasque* mask;
  XMasqueGroup* group;        // of the line being added
  XMasqueNode* first;         // first and last node of its outline
  XMasqueNode* last;
  const XMasqueMaterialLaw* law;
  int mask_id;
  int lines;                  // lines added
  int nodes;                  // node and edge counters, over the whole mask
  int edges;
  double y0, z0;              // pole of the warping ordinates (cm)
  double target;              // Σ∫ω'² dA of the lines' warping ordinates
  double fitted;              // Σ∫ω̂² dA of the fitted planes
  double resultants[3];       // Σ∫ω̂, Σ∫y ω̂, Σ∫z ω̂ dA
};

// Slot 1 with the law, slot 0 with the default law (law null).  1 built,
// 0 failed.  The engine flags are restored on every return.
int Build_DWQB_XMasque(const XMasqueMaterialLaw* law);
// Slots of the walk that builds a mask: the root-enter slot creates the
// mask (0 when it cannot), the chain-entry slot adds a line's material,
// group, outline and initial strain plane (0 on a failure that spoils the
// mask), the root-leave slot balances the initial strain planes (1).
int Begin_DWQB_XMasque(DWQBResultNode* root, void* build);
int Add_DWQB_Line_to_XMasque(DWQBShearPair* entry, void* build);
int Balance_DWQB_XMasque_Prestrain(DWQBResultNode* root, void* build);
// The stress of the default law at its ultimate strain (kN/m²), as the last
// build of slot 0 formed the law.
double Get_DWQB_Default_Law_Strength(void);

// The plastic moduli about the centroidal axes at 0, π/2, α and α + π/2:
// results 0 to 3 from a start plane, 4 to 7 from the engine's own start.
// 1 computed; 0 without the full analysis or a mask (every value 3 -1.0).
int Calc_DWQB_Plastic_Moduli(XMasqueLimitResult out[8]);
// Results 0 and 1 alone, searched as above: the moduli about y and z that a
// profile's section values take, at a quarter of the searches.
int Calc_DWQB_Main_Plastic_Moduli(XMasqueLimitResult out[2]);
// The limit states of a mask for a moment f about the axis at angle through
// (y0, z0) in cm, from the start plane (mode 0) and from the engine's own
// start (mode 1; not searched when mode1 is null).  The mask's reference
// system is restored.
void Calc_DWQB_XMasque_Limit_Pair(XMasque* mask, XMasqueLimitResult* mode0,
                                  XMasqueLimitResult* mode1, double f, double y0, double z0,
                                  double angle);
// One limit state in the mask's present reference system (y0, z0 in m are
// recorded); the options and the factor set are those to restore.  The
// engine flags, the mask options and the factor set are restored on every
// return.
void Calc_DWQB_XMasque_Limit(XMasque* mask, XMasqueLimitResult* out,
                             const XMasqueOptions* options, double f, double y0, double z0,
                             double angle, const double* factors, int mode);

// The mask of the plastic procedure for {f_y, E (kN/cm²), ultimate strain
// (per mille, 0 or less: 150), hardening ratio, option value}: rebuilt when
// a value changed by more than 1e-8, else the mask built before (null when
// that build failed).  Null without the full analysis.
XMasque* Build_DWQB_PLO_XMasque(const double in[5]);
// Slot 1's mask; null without the full analysis, after a failed build or
// before the first.
XMasque* Get_DWQB_PLO_XMasque(void);
// The group of a line in a mask; null for a null mask.
XMasqueGroup* Find_DWQB_XMasque_Group(XMasque* mask, int line_id);
