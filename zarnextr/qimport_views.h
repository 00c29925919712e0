// Further services on imported sections (qimport.h): the outline of a
// thin-walled section, cached face geometry for extruded bodies and the
// body writer, renaming and print marks (qimport_faces.cpp); the screen
// preview from the section's picture part, the dimension mark and the
// print-list pages (qimport_print.cpp).
//
// Parts of the content read here besides NODES, LINES and NEWLINES:
// "PICTURE" (a count line, then for thin-walled sections count rows
// "y1 z1 y2 z2 t", for thick-walled ones count + 1 polygons of a point
// count line and rows "y z"), "POLYS" (count + 1 polygons of a point count
// line and rows "id y z w"), "NEWPOLYS" (polygons each opened by a row
// "-k n" and followed by rows "id y z rise") and the "VALUES" keys.  Every
// count, and every polygon's point count, lies within 0 to
// IMPORTED_PART_COUNT_MAX, the bound of the block file: a larger or a
// negative one refuses the part before anything is allocated.
//
// Coordinates read here are shifted by the centroid (".EY_", ".EZ_"; 0 when
// absent).
#pragma once

#include <cstdio>

#include "zarnextr/dwqb.h"

struct ImportedSection;
struct SectionOutline;

enum { IMPORTED_PART_COUNT_MAX = DWQB_FLAT_ROWS };

// The count after the keyword when the part exists and its count lies
// within 0 to IMPORTED_PART_COUNT_MAX (the line cursor then stands on its
// first row); 0 otherwise.
int Find_Imported_Section_Part(const ImportedSection* section, const char* keyword, int* count);

// The outline of a thin-walled content from its NODES and its NEWLINES rows
// of line type 0; null when a part is missing, a row does not scan or a
// count exceeds the bound.
SectionOutline* Build_Imported_Section_Outline(const ImportedSection* section);

// Face geometry of one section at a time.  Lines and faces are counted
// from 0; faces of a line's rectangle: 0 the right side, 1 the end, 2 the
// left side, 3 the start (4 is face 0 again).  Results 1 done, 0 not.
int Prepare_Imported_Line_Geometry(const ImportedSection* section);
int Get_Imported_Line_Face_Count(const ImportedSection* section, int line);
int Get_Imported_Line_Face_Normal(const ImportedSection* section, int line, int face, double out[2]);
// The corner where the face begins and the direction halfway between the
// face and the one before it; *flag 1.
int Get_Imported_Line_Face_Corner(const ImportedSection* section, int line, int face, int* flag,
                                  double point[2], double direction[2]);
int Prepare_Imported_Polygon_Geometry(const ImportedSection* section);
// Forgets what was prepared of section, which is being deleted: a section
// made later at its address is one not yet prepared.
void Forget_Imported_Section_Geometry(const ImportedSection* section);
int Get_Imported_Polygon_Count(const ImportedSection* section);
int Get_Imported_Polygon_Point_Count(const ImportedSection* section, int polygon);
int Get_Imported_Polygon_Point(const ImportedSection* section, int polygon, int point, double* y,
                               double* z, double* w);
// The edge from the point to the next one (the last closes to the first):
// the unit normal to its right and its length.
int Get_Imported_Polygon_Face(const ImportedSection* section, int polygon, int point,
                              double normal[2], double* length);

// The section extruded as Write_Section_Body does (secoutline.h): a
// thin-walled one from its outline, any other from its NEWPOLYS polygons.
// The number of faces written; 0 when the section gives no contour.
int Write_Imported_Section_Body(FILE* body, const ImportedSection* section, int body_id, int mode,
                                const double start[3], const double end[3], const double axes[2][3]);

void Mark_Imported_Section(ImportedSection* section);
void Clear_Imported_Section_Marks(void);
// The name field becomes the first 24 characters of the name padded with
// blanks; the name between « and » of the OBJECT head is rewritten with it
// (cut or padded to the room between them).  1 when the content was
// rewritten, 0 otherwise (also for no section or no name).
int Rename_Imported_Section(ImportedSection* section, const char* name);

/* ---- qimport_print.cpp ---- */

// The picture part fitted into the rectangle, on a light background.  Type
// filter: the section's type, or 3 for both.
void Draw_Imported_Section_Picture(const ImportedSection* section, int x0, int y0, int x1, int y1,
                                   int margin, int type_filter);
// A dimension arrow from the point to the second point with its label
// beyond the head; coordinates times the scale, the label kept inside the
// bounds (xmin, ymin, xmax, ymax) when they are given.
void Plot_Dimension_Mark(FILE* graphic, const double point[2], const double second[2],
                         const char* label, const double* bounds, double scale, double size);
void Set_Imported_Graphic_Scale(double n);
// Option bits: 1 the thin-walled page (else the graphic), 4 without the
// head, 8 dimensions in mm.  0 written, -1 when a write failed or there is
// nothing to print.
int Print_Imported_Section_Graphic(FILE* print, const ImportedSection* section, int options);
int Print_Imported_Thin_Section(FILE* print, const ImportedSection* section, int options);
int Print_Imported_Thick_Section(FILE* print, const ImportedSection* section);
int Print_Imported_Section(FILE* print, const ImportedSection* section, int options);
int Print_Imported_Section(FILE* print, const ImportedSection* section);
int Print_Marked_Imported_Sections(FILE* print, int options);
int Print_Marked_Imported_Sections(FILE* print);
