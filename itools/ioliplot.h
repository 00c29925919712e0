// Plot file writer: a drawing for the plan-editing tool Linorama, written
// beside the print-list graphic while a plot file is open.
//
// A plot file holds one drawing:
//   zarn-Linorama (1.0)A        banner
//   TITLE                       at most 254 characters
//   WIDTH HEIGHT                the drawing on paper (window x plot scale)
//   0, an empty line
//   *TABLES                     -colors, -pens, -linetypes, -fonts,
//                               -fillings, -coordinates, -layers
//   *EOT, an empty line
//   *ENTITIES                   -setcoorsys 0, -setlayer 0, then entities
//   *EOI, an empty line
// Entities (E the next entity number, P the next point number):
//   -line @E ( @P X1 Y1 ) #P+1 PEN LINETYPE 1 0.0    a line, followed by
//   -point @P+1 X2 Y2                                its end point
//   -text / 1 LEN+1 FONT 2 1 ANCHOR X Y ANGLE 1.2 0. 0.   a text (angle in
//       «TEXT»                   degrees, or "0." / "90."), then the text
//                                after four blanks
//   -area / INNER FILLING       an area with INNER inner outlines; each
//    N 0 ( @E ( @P X Y ) #NEXT PEN 0 1 0.0 )   outline: its edge count,
//                                then one edge a line (a closed chain: the
//                                last edge ends at the first edge's point);
//                                half circles carry their radius last
//   -opengroup / -closegroup    around the entities of one round shape
//   -setlayer L                 layer 0..4
// Coordinates are the drawing's coordinates turned by the drawing rotation
// and mirrored in y when the print-list window's y axis points down; they
// are not multiplied by the plot scale.  Numbers are "%lf" unless said.
//
// Selections (pen, filling, line type, font) are remembered and go into
// each entity when it is written.  Without an open plot file every writer
// writes nothing.  A failed write is remembered until Close_Plot_File,
// which then reports the failure.
#pragma once

#include <cstdio>

enum {
  PLOT_COLOUR_COUNT = 5,  // colours of the header; 7 pens and 3 fillings each, and colour 0
  PLOT_TITLE_SIZE = 255,
};

// Caller-supplied header: (file, title, origin x, origin y, width, height).
typedef void (*PlotHeaderWriter)(FILE* file, const char* title, double origin_x, double origin_y,
                                 double width, double height);

// Starts a drawing on file (the writer owns it until Close_Plot_File): the
// header for the turned window (x1, y1)-(x2, y2), "*ENTITIES" and the
// selections pen 0, filling 0, line type 0, font 0.  A null file only
// stores the plot scale and leaves the writer closed.
void Open_Plot_Drawing(FILE* file, double x1, double y1, double x2, double y2, double plot_scale,
                       double angle, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));
void Open_Plot_Drawing_Grey(FILE* file, double x1, double y1, double x2, double y2,
                            double plot_scale, double angle, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));
void Open_Plot_Drawing_With_Header(FILE* file, double x1, double y1, double x2, double y2,
                                   double plot_scale, double angle, const char* title,
                                   PlotHeaderWriter header);
// The colour and the grey header; the origin is given in drawing units and
// written times the plot scale.
void Write_Plot_Header(FILE* file, const char* title, double origin_x, double origin_y,
                       double width, double height);
void Write_Plot_Header_Grey(FILE* file, const char* title, double origin_x, double origin_y,
                            double width, double height);
// Writes "*EOI" and closes the file: 0 when everything reached the file,
// EOF when a write, the flush, the sync, the close or the rename failed
// (Get_Plot_File_Error tells why); 0 without a plot file.
// A plot file of Open_Plot_File is put in place only now (while held,
// Hold_Plot_File below, at Put_Held_Plot_File), and only whole: after a
// failure the old one stays as it was.
int Close_Plot_File(void);
// The plot file at path, written under a temporary name beside the old one
// until Close_Plot_File puts it in place; null when no temporary can be
// made.  Hand it to Open_Plot_Drawing.
FILE* Open_Plot_File(const char* path);
// Removes the plot file at path (a drawing that is not made has none).
void Remove_Plot_File(const char* path);
// From now on until Put_Held_Plot_File, the plot file is held back: its
// Close_Plot_File writes its end and answers 0, and a Remove_Plot_File
// waits, so that the caller puts the plot file in place only together
// with the file it was written beside (the print list), or neither.
void Hold_Plot_File(void);
// Ends the hold: with put, the plot file closed meanwhile is put in place
// whole and the one removed is removed, as Close_Plot_File and
// Remove_Plot_File would have done (0, or EOF with Get_Plot_File_Error
// telling why); without, neither is done, the old plot file stays as it
// was, and 0 (Get_Plot_File_Error ECANCELED when one was held).
int Put_Held_Plot_File(int put);
// The error number (errno value) of the last plot file that could not be
// opened or closed whole; 0 after one that was written.
int Get_Plot_File_Error(void);

// Selections, clamped to their tables.
void Set_Plot_Pen(int pen);            // 0 .. 7 x colours + 6
void Set_Plot_Filling(int filling);    // -1 (no areas) .. 3 x colours + 2
void Set_Plot_Linetype(int linetype);  // 0 .. 3
void Set_Plot_Font(int font);          // 0 .. 11
void Set_Plot_Layer(int layer);        // writes "-setlayer", 0 .. 4
int Get_Plot_Pen(void);
int Get_Plot_Filling(void);
int Get_Plot_Linetype(void);
int Get_Plot_Font(void);
double Get_Plot_Scale(void);
int Is_Plot_File_Open(void);
// The copies a print-list graphic group keeps around its content.
void Save_Plot_Selections(void);
void Restore_Plot_Selections(void);

// Entities, in plot coordinates (turned and mirrored by the caller).
void Write_Plot_Line(double x1, double y1, double x2, double y2);
void Write_Plot_Text(double x, double y, int anchor, double angle_degrees, const char* text);
// The same with the angle written as "0." (upright 0) or "90." (upright 90).
void Write_Plot_Text_Upright(double x, double y, int anchor, int upright, const char* text);
void Write_Plot_Group_Open(void);
void Write_Plot_Group_Close(void);

// Areas: Begin_Plot_Area writes "-area / INNER FILLING" and returns 1, or
// returns 0 and writes nothing without a plot file or with filling -1; the
// outlines follow only after a 1.
enum PlotEdgeKind {
  PLOT_EDGE_POLYGON,    // " 0 ( @E ( @P X Y ) #NEXT PEN 0 1 0.0 )"
  PLOT_EDGE_STRAIGHT,   // the same with "0 0 0.0"
  PLOT_EDGE_RECTANGLE,  // as straight; the last edge's point with "%.4f"
};
int Begin_Plot_Area(int inner_outlines);
void Write_Plot_Outline(int n, const double x[], const double y[], PlotEdgeKind kind);
// " 2" and two half-circle edges: (x, y + r) to (x, y - r) and back.
void Write_Plot_Circle_Outline(double x, double y, double r);
