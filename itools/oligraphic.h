// Print-list graphic block: the "#SHOWGRAFIC" block, the one graphic state
// that every drawing call shares, graphic groups, colours, fills and dash
// styles.
//
// A block, one item a line:
//   #SHOWGRAFIC
//    H1 H2 H3      1 for each heading line present, then " %s" for each
//    F1 F2 F3      the same for the footer lines
//   -1
//   X1 X2 Y1 Y2    the window in cm: x1, x2 times the x scale, y1, y2 times
//                  the y scale, in the caller's order (y1 > y2: y points up)
//   records        one a line, coordinates in cm on paper
//    -1            closes the block (written by the caller)
// Records written here (other drawing calls write the rest of the table):
//    20  K         fill pattern K for the following fills (0: none)
//   20 0           fill definition with patterns off
//    30 / 31       a group begins / ends
//    52 / 53       right after 30 / 31 in colour mode
//    38 N LENGTHS 0   dash list: N dash and gap lengths (cm); 0 with one
//                  blank: solid
//   50 R G B       pen colour (lines and texts), colour mode only
//   51 R G B       fill colour, colour mode only
//   61, 62 A, 59, 60   a fill definition (begin, parameter, pattern
//                  follows, end), colour mode only
//
// How a drawing call writes: it takes drawing units, turns each point by
// the drawing rotation (OLI_Graphic_Position) and writes it in cm on paper
// into the graphic stream; with a plot file open (ioliplot.h) it writes the
// matching entity at the turned, unscaled point with y mirrored
// (OLI_Plot_Position).  Lines and fills widen the drawing extent by their
// points before turning; texts do not.  Nothing is written while the
// graphic stream is null.
#pragma once

#include <cstdio>

struct OLIGraphicState {
  FILE* stream;        // the print list receiving records; null: nothing is written
  FILE* kept_stream;   // kept by Redirect_OLI_Graphic_Stream
  double x_scale;      // cm on paper per drawing unit
  double y_scale;
  double larger_scale;
  double rotation;     // radians; every point is turned by it
  double text_angle;   // radians, already times the angle sign
  int y_mirror;        // 2 when the window's y1 >= y2: the plot gets y_sum - y
  double y_sum;        // y1 + y2 of the window
  int y_down;          // 1 when the window's y2 is not above y1
  int x_order;         // 1 when the window's x2 > x1, else 3
  double angle_sign;   // +1 when (x2 > x1) and (y2 > y1) agree, else -1
  double extent[4];    // xmin, ymin, xmax, ymax in drawing units before turning
  int colour_mode;     // 0: no records 50 to 53, 59 to 62
  int fill_patterns;   // 0: every fill pattern is written as 0
  int pen_rgb[3];      // pen base colour, before the lightness
  double pen_lightness;  // percent
  int fill_rgb[3];
  double fill_lightness;
  int fill_definition;  // first argument of the last Set_OLI_Fill_Definition
  double saved_rotation;    // kept by a group
  double saved_text_angle;
  int dimension_ends;         // end flags of the dimension lines
  int dimension_alternation;  // switch: raised texts alternate between two heights
  int alternation_state;      // cleared by Begin_OLI_Graphic
  int heading_mode;           // above 334: headings as text, else as graphics
  int chart_valid;            // chart switch of the chart frame
};

extern OLIGraphicState OLI_Graphic;

// Six title lines of 80 characters: three heading lines, then three footer
// lines; a line whose first character is zero is absent.
enum { OLI_TITLE_SIZE = 80 };
struct OLIGraphicTitles {
  char lines[6][OLI_TITLE_SIZE];
};

// Packed colours: red + green * 256 + blue * 65536; Pack_RGB clamps each
// part to 0..255, Unpack_RGB's outputs are optional.
int Pack_RGB(int r, int g, int b);
void Unpack_RGB(int packed, int* r, int* g, int* b);

// Block and state.
void Begin_OLI_Graphic(FILE* stream, double x1, double y1, double x2, double y2, double x_scale,
                       double y_scale, double rotation, const OLIGraphicTitles* titles);
void Begin_OLI_Graphic_Uniform(FILE* stream, double x1, double y1, double x2, double y2,
                               double scale, double rotation, const OLIGraphicTitles* titles);
void Redirect_OLI_Graphic_Stream(FILE* file);  // one level
void Restore_OLI_Graphic_Stream(void);
void Set_OLI_Text_Angle(double radians);
double Get_OLI_Text_Angle(void);
void Reset_OLI_Graphic_Extent(void);
void Get_OLI_Graphic_Extent(double* xmin, double* ymin, double* xmax, double* ymax);
void Widen_OLI_Graphic_Extent(double x, double y);
void CM_To_OLI_Graphic_Units(double cm, double* x, double* y);
// The point turned by the drawing rotation, times the scales (cm on paper).
void OLI_Graphic_Position(double x, double y, double* px, double* py);
// The point turned by the drawing rotation, y mirrored as the window asks:
// where the plot file receives it.
void OLI_Plot_Position(double x, double y, double* px, double* py);
// The point turned by the drawing rotation, in place (drawing units).
void Turn_OLI_Graphic_Point(double* x, double* y);
// A y already turned (or meant unturned), mirrored for the plot file when
// the window's y axis points up.
double OLI_Plot_Y(double y);
// The first i for which the drawing fits at 1 : list[i]; -1 with a message
// when none does.
int Choose_OLI_Scale(double width, double height, double model_width, double model_height, int n,
                     const double list[]);
void Set_OLI_Heading_Mode(int mode);
int Get_OLI_Heading_Mode(void);

// A record into the graphic stream (nothing while it is null).
void Write_OLI_Graphic_Record(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Groups, colours and fills.
void Begin_OLI_Graphic_Group(void);
void End_OLI_Graphic_Group(void);
void Set_OLI_Colour_Mode(int on);
int Get_OLI_Colour_Mode(void);
void Set_OLI_Fill_Patterns_On(int on);
void Set_OLI_Fill_Pattern(int pattern);
void Set_OLI_Fill_Definition(int parameter, int pattern);
void Write_OLI_Record_61(void);
void Write_OLI_Record_59(void);
void Write_OLI_Record_60(void);
void Set_OLI_Pen_RGB(int r, int g, int b);
void Set_OLI_Pen_Colour(int packed);
void Set_OLI_Pen_Lightness(double percent);
void Set_OLI_Fill_RGB(int r, int g, int b);
void Set_OLI_Fill_Colour(int packed);
void Set_OLI_Fill_Lightness(double percent);
void Set_OLI_Dash_Style(int preset);
// The colour lightened (or darkened, negative percent) by the HSL model, as
// the host's nearest colour number.  One operation under two names.
int Lighten_To_Host_Colour(int packed, double percent);
// The same as a packed colour, each part held to 0..255.
int Lighten_Packed_RGB(int packed, double percent);
int Shade_To_Host_Colour(int packed, double percent);

// Comparators of doubles, and of records whose second member is a double,
// for the standard sorts and Sort_PtrArr: -1, 0, 1.
int Compare_Doubles_Descending(const void* a, const void* b);
int Compare_Doubles_Ascending(const void* a, const void* b);
int Compare_Second_Double_Descending(const void* a, const void* b);
int Compare_Second_Double_Ascending(const void* a, const void* b);

// Back to the state of a new process (tests).
void Restart_OLI_Graphic(void);
