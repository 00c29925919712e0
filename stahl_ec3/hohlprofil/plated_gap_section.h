// The cross section a rectangular chord has in the gap of a K or N joint
// where the plates the joint counts are welded on it: the chord with its
// side plates and its chord plate, checked elastically, each part against
// the yield strength of its own steel.  The chord's cross-section check
// takes the smaller utilisation of the bare chord and of this section: a
// plate can only add strength.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/chord_plates.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// The parts of the section: the chord's walls, the two side plates, the
// chord plate.
enum { GAP_PART_CHORD, GAP_PART_SIDE_PLATES, GAP_PART_CHORD_PLATE, GAP_PARTS };

// The section, z upwards from the bare chord's axis, the face under the
// braces on top (where a positive chord moment compresses).  Side plates
// stand on the side walls over the chord's depth h0 (the data check gives
// them that depth), the chord plate on the top face with its own width.
struct PlatedGapSection {
  const ProfileRecord* chord;  // the joint's: its walls are classified as they are
  bool has[GAP_PARTS];  // the chord always; a plate where the joint counts it
  double h0, b0, t0, tf0;  // the chord's depth, width, webs and flanges (mm)
  double ts;               // side plates: thickness (mm), each h0 deep
  double tp, bp;           // chord plate: thickness and width (mm)
  double A_part[GAP_PARTS];  // mm²: the chord's own (rounded corners and all), both side plates'
  double I_own[GAP_PARTS];   // mm⁴: each part's about its own centroid
  double z_part[GAP_PARTS];  // mm: each part's centroid
  double fy[GAP_PARTS];      // N/mm²
  const MaterialRecord* material[GAP_PARTS];  // the joint's, for the parts' classes
  double A, dz, I;  // the section's area, its centroid above the chord's axis, I_y about it
};

// Forms the gap section of the joint of geometry g with the plates that
// count there (Get_Gap_Section_Plates: those the joint's check counts for
// both braces by the tables it verifies them with in the combination,
// whether or not the joint is checked): false, with nothing formed, where
// none does.  The joint must be a K or N joint with a gap on an RHS
// chord.  The section's centroid must lie within the chord's webs.
bool Form_Plated_Gap_Section(const JointGeometryRecord* g, const GapPlates* plates, PlatedGapSection* section);

// The line of each plate of the joint that the gap section leaves out
// (plates: as Get_Gap_Section_Plates gives them), saying why: "Die
// Seitenlamellen werden im Spalt nicht angesetzt: sie erfüllen die
// Mindestmaße nach Tabelle 7.17 nicht für beide Streben", or of a chord
// plate that does not lie under the braces "Die Gurtlamelle wird im Spalt
// nicht angesetzt: sie liegt nicht unter den Streben".  Nothing where the
// gap counts every plate the joint has, or the joint is no K or N joint
// of tube braces on an RHS chord with a gap.
void Print_Gap_Plates_Left_Out(OLIFile* file, const JointGeometryRecord* g, const GapPlates* plates);

// The elastic check of the section under the gap's axial force N (N,
// tension positive), moment M (Nmm, positive compressing the top) and
// shear V (N), both acting at the bare chord's axis, with γM0 = gamma:
// the utilisation (the largest of every part's and of the classes'), -1
// where it is not determinable.  The lines from print level 2 derive the
// section's values, the fibres' stresses and the shear; the verdict lines
// of each part and of the classes stand at every level.
double Check_Plated_Gap_Section(const PlatedGapSection* s, double N, double M, double V, double gamma, OLIFile* file,
                                int level);

// The line that names the section: "Gurt mit
// Seitenlamellen 2 × 12.0 × 200.0 mm und Gurtlamelle 16.0 × 190.0 mm,
// elastisch, jedes Teil mit seiner Streckgrenze:".
void Print_Plated_Gap_Section(OLIFile* file, const PlatedGapSection* s);

// The gap section's utilisation, the smaller of the bare chord's and the
// plated section's (one not determinable counts as none), and its line.
double Judge_Plated_Gap_Section(double bare, double plated, OLIFile* file);
