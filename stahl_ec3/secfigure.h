// Print-list cross-section figure: one member cross-section drawn into the
// print list as graphic records, with its filled outline, the roundings or
// weld marks, optional stiffeners and side plates, optional dimension
// lines, and the axis cross at the centroid with the markers "S" (centroid)
// and "M" (shear centre).
//
// Automatic mode (scale below 1e-8): the figure chooses a scale that fits
// the section into 15.2 cm × 4.2 cm of paper, opens and closes a graphic
// block of its own and moves the print position.  Placed mode: the caller
// has a block open; the figure adds one group at the caller's reference
// point, scale and rotation.
//
// Drawing coordinates are mm of the section, x to the right, y downwards;
// a scale is mm of section per cm of paper.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/ec3param_plate.h"
#include "stahl_ec3/profil.h"

struct SectionFigureOptions {
  double originX, originY;      // the profile's reference point, mm (placed mode)
  double reserved[2];
  double scale;                 // mm per cm; below 1e-8: automatic mode
  int fillColour;               // plot colour index; negative: no fill
  int outlineWidth;             // width code of the outline edges
  int outlineColour;            // plot colour index of edges and seam marks
  int verticalFlip;             // angles, T and ½I upside down
  int horizontalMirror;         // flat bars, angles and channels left to right
  const ProfileRecord* profile;  // not owned
  // Plates of I-like, T and ½I sections (secplates.h).
  int sidePlates;               // 1: on the web's left face; 2 or more: on both faces
  const PlateRecord* sidePlate;  // thickness and height; no side plates without it
  int sidePlateWeldKind;        // 2: welds of the plate's and the web's thickness; else fillet welds
  double sidePlateWeldSize;     // throat of the fillet welds, mm
  int stiffeners;               // positive: a stiffener on each side of the web between the flanges
  const PlateRecord* stiffenerPlate;  // width, length, thickness
  double stiffenerCornerCut;    // mm; 0.001 or less: 1.5 times the root size of that flange
  int stiffenerAtTop;           // a short stiffener hangs from the top flange instead of standing on the bottom one
  double rotation;              // degrees about the reference point
};

// Axes modes of Plot_Section_Figure.
enum {
  SECTION_AXES_NONE = 0,
  SECTION_AXES_LABELLED = 1,  // axis cross "z", "y" of 0.5 cm and the markers
  SECTION_AXES_PLAIN = 2,     // axis cross of 1.0 cm without labels and the markers
  SECTION_AXES_DISC = 3,      // a disc at the centroid and the markers
};

// Every field 0; returns options.
SectionFigureOptions* Init_Section_Figure_Options(SectionFigureOptions* options);
// Draws the figure (flags of secoutline.h) and returns the scale used: the
// chosen one in automatic mode, the option's otherwise (also when nothing was
// drawn).  Nothing is drawn for an imported section, a type outside 1..17,
// an automatic call without a print list, or a section narrower or lower
// than 1 mm in automatic mode.
double Plot_Section_Figure(const SectionFigureOptions* options, OLIFile* file, int flags, int axesMode,
                           int dimensions);
// The size of the labelled axis cross (axes mode 1) in tenths of a
// centimetre, trunc(value); 5 until set.  No caller in the module sets it.
void Set_Figure_Label_Base(double value);
// Width and height of the section's box in the figure (an angle lies on
// its first leg: h wide, b_fo high), mm.
void Get_Section_Figure_Extent(const ProfileRecord* profile, double* w, double* h);
