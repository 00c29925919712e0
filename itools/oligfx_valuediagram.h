// Value diagrams along a member in the print-list graphic: the ordinates of
// a distribution of values (section forces, stresses) stand across the
// member axis at their stations; the area is filled and outlined, the ends
// and every local extremum are labelled, the extremes carry a "+" or "-"
// mark, and a dashed fibre line marks the side of the positive values.
#pragma once

enum { OLI_DIAGRAM_NAME_SIZE = 12 };

struct OLIValueDiagram {
  char name[OLI_DIAGRAM_NAME_SIZE];  // copied with the record, not drawn
  int fill_pattern;                  // negative: no pattern record
  double x1, y1, x2, y2;             // the member axis, drawing units
  int fibre_line;                    // nonzero: the dashed fibre line
  int reserved_count;                // carried and copied
  int n;                             // stations
  double* positions;                 // n distances from the start point, owned
  double* values;                    // n values, owned
  double value_scale;                // drawing units per unit of value
  double label_offset;               // cm on paper between an ordinate and its label
  int decimals;                      // of the labels
  int side;                          // nonzero: positive values right of the axis direction
};

// Defaults (pattern 11, fibre line on, scale 1, offset 0.3 cm, 2 decimals,
// right side) and n stations of zeros; n <= 0 leaves both arrays null.
void Init_OLI_Value_Diagram(OLIValueDiagram* diagram, int n);
// Everything of source into target; the target's arrays are resized (or
// released for n < 1).
void Copy_OLI_Value_Diagram(OLIValueDiagram* target, const OLIValueDiagram* source);
void Free_OLI_Value_Diagram(OLIValueDiagram* diagram);
// Nothing for n < 1 or an axis shorter than 0.1 cm on paper (y scale).
// Stations beyond the axis length are drawn at its end.
void Draw_OLI_Value_Diagram(const OLIValueDiagram* diagram);
