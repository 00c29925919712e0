// The prepared stress model of a section: from the check records of one
// section (checkrec.h) the section values in DWQB_Model.results and the
// stress points with their unit stresses in Section_Stress_Points, from
// which secstress.h forms the stresses of any set of forces.
//
// Sources: values produced directly (a flat, a round bar, or values handed
// in by the caller), a rolled profile from the catalogues, a parametric
// standard shape, or an imported section read from the block file.  Every
// request is described by a section key; a request whose key equals the
// previous one reuses the prepared section without any work.
//
// Preparation modes, for the stresses: 0 none, 1 and 3 forces as given,
// 2 rotated into the principal axes, 4 corrected for unsymmetric sections,
// 5 resultant shear, 6 rotated with resultant shear, 7 resultant moment and
// shear.  Values produced directly turn 1, 2 and 7 into 5, 6 and 7.
#pragma once

#include <cstdio>

struct SectionCheckShape;
struct SectionCheckData;
struct SectionCheckName;

// Bits of Section_Value_Options: the catalogue's values of a rolled profile
// and the closed formulas of a parametric shape replace computed ones.
enum {
  SECTION_VALUES_TABLE_SECTION = 0x2,   // area, centroid, principal values, moduli
  SECTION_VALUES_TABLE_IT = 0x4,
  SECTION_VALUES_TABLE_IW = 0x8,
  SECTION_VALUES_TABLE_WPL = 0x10,
  SECTION_VALUES_SHAPE_SECTION = 0x2000,
  SECTION_VALUES_SHAPE_IT = 0x4000,
  SECTION_VALUES_SHAPE_IW = 0x8000,     // never computed
  SECTION_VALUES_SHAPE_WPL = 0x10000,   // never computed
  SECTION_VALUES_ALL = 0x1E01E,
};

extern int Section_Value_Options;

// 0 success; 1 when the key equals the previous one whose preparation
// failed, or when a block of an imported section cannot be read; otherwise
// the status of the step that failed (the thin-walled model's status, 10 or
// 11 from storing the results).  placement: y and z offset (cm) and angle,
// or null; all three 0 count as none.  The block stream serves imported
// sections; the message stream, when given, receives one-line messages.
int Prepare_Section_Stress_Model(const double* placement, const SectionCheckShape* shape,
                                 const SectionCheckName* name, const SectionCheckData* data,
                                 int mode, FILE* block, FILE* messages);
int Prepare_Section_Stress_Model0(const SectionCheckShape* shape, const SectionCheckName* name,
                                  const SectionCheckData* data, int mode, FILE* block,
                                  FILE* messages);

// Mode, rows and counts 0, everything from the section reference on zeroed,
// principal cos 1; the plate-element codes of the lines stay.  Answers 0.
int Reset_Section_Stress_Points(void);
