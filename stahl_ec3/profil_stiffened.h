// Flat plates with welded-on stiffeners: the stiffener, plate-segment and
// stress-point lists that the thin-walled line model of a profile takes
// besides the profile, the lines of one stiffener, and the stiffened
// section that holds a plate with its lists, computes its section values
// and the stresses at its points, and prints its values.
//
// Frame of a stiffened plate: the plate is the flat bar's own line model,
// its centre line on y = 0 from z = 0 to z = h (mm, y to the left, z down).
// Stiffeners stand on a face of the plate, a/2 from its centre line (a the
// plate thickness), and reach out in ±y.  The module itself never builds
// such a section.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/profil.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/dwqb_stress_point.h"

enum {
  STIFFENER_ENTRY_COUNT = 20,  // stiffeners on one plate
  PLATE_SEGMENT_COUNT = 21,
  STIFFENED_POINT_COUNT = 128,
};

// One stiffener of the list: its distance along the plate from the one
// before it (the first from the plate's start, z = 0) and the face it
// stands on: +1 the left face (y > 0), -1 the right one; 0 counts as +1.
struct StiffenerEntry {
  double spacing;  // mm
  int side;
};

// Stiffeners of one kind: count entries, all of the one profile.
struct ProfileStiffenerList {
  int count;
  ProfileRecord stiffener;
  StiffenerEntry entry[STIFFENER_ENTRY_COUNT];
};

// Parts of the plate, for example effective widths: the plate line is split
// at both edges of every segment that lies on the plate.
struct PlateSegmentList {
  int count;
  double position[PLATE_SEGMENT_COUNT];  // mm along the plate, where the segment starts
  double width[PLATE_SEGMENT_COUNT];     // mm
};

// A point of the section where stresses are wanted.  line_id: -1 leaves
// the point out; 0 or above asks for it, and the build of the model writes
// the line the point lies on (0 when it lies on none).
struct ProfileSectionPoint {
  double y, z;  // mm, frame of the plate
  int line_id;
  DWQBStressPoint unit;         // stresses per unit section force
  double sigma, tau, sigma_v;   // N/mm² of the last forces
};

// A plate (a flat bar profile) with its stiffeners, plate segments and
// stress points.
struct StiffenedSection {
  ProfileRecord plate;
  ProfileStiffenerList stiffeners;
  PlateSegmentList segments;
  int point_count;
  ProfileSectionPoint points[STIFFENED_POINT_COUNT];
  int prepared;  // the points hold the unit stresses of the section as it is
};

// Adds the lines of one stiffener standing at the plate's attachment node,
// on the face given by side (±1), of a vertical plate (flag 0: centre line
// on y = 0, position along z) or a horizontal one (flag 1: on z = 0,
// position along y).  *node_id and *line_id are the last ids used and are
// counted on.  params is a scratch buffer.  Flat bars, L, T and half-I
// stand on the face, joined to the attachment node by a link without
// material; C, U and trapezoid troughs stand on two plate nodes, the
// attachment node and the one numbered below it, their legs running on to
// the plate's centre line.  0 for a stiffener type that cannot stand on a
// plate, else 1.
int Add_Stiffener_Lines(DWQBLineParams* params, const ProfileRecord* stiffener, int* node_id,
                        int* line_id, double plate_thickness, int attachment_node,
                        double position, int side, int horizontal);
// The stiffened plate into the emptied thin-walled model: the plate split
// at the stiffeners and the segment edges, then the stiffeners.  Either
// list may be null.  1 built; 0, with the model left empty, when the plate
// is no flat bar or the lists do not fit it: too many entries, a stiffener
// off the plate or of a type that cannot stand on it, a trough over
// another stiffener.
int Build_Stiffened_Plate_Model(const ProfileRecord* plate, const ProfileStiffenerList* stiffeners,
                                const PlateSegmentList* segments);
// Writes into every point that asks for a line (line_id 0 or above) the
// first line of the built model whose wall holds it, 0 when none does.
// Points on the bare links of stiffeners are not taken by the links.
void Find_Section_Point_Lines(int point_count, ProfileSectionPoint* points);

// A flat plate without stiffeners, segments and points.
void Init_Stiffened_Section(StiffenedSection* section);
void Clear_Stiffener_Entry(StiffenerEntry* entry);
// Without forces: builds the section with its points and sets every point
// up for stresses (a failed build is reported in the print list, which may
// be null).  With forces {N, M_y, M_z, V_y, V_z, T} in N and Nmm: the
// stresses of every point in N/mm² (0 when every force is below 0.001).
// 0 success, 1 failure.
int Calc_Stiffened_Section_Stresses(StiffenedSection* section, const double* forces, OLIFile* oli);
// Computes the plate (null: the section's own) with the section's lists and
// prints area, centroid and second moments (print_mode 1 on one line after
// "Querschnittswerte: ", above 1 under an underlined heading, 0 nothing),
// with with_plastic also the plastic moduli.  The error of the plate's own
// check, 1 when the section cannot be computed, else 0.
int Print_Stiffened_Section_Values(StiffenedSection* section, ProfileRecord* profile, OLIFile* oli,
                                   int print_mode, int with_plastic);
