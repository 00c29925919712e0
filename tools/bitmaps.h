// What the files of the bitmap generator share: the BMP writer, canvases,
// the button cell look and the writers of each file.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

enum CellState { NORMAL, HOVER, INACTIVE, PRESSED };

struct Rgb {
  double r, g, b;
};

Rgb Rgb8(int r, int g, int b);

// A cairo image as an uncompressed 24-bit BMP.
bool Write_BMP(cairo_surface_t* s, const std::string& path);
// A canvas painted in one colour, without antialiasing (key colours stay
// exact); the crisp one draws its texts without antialiasing too.
cairo_t* Canvas(cairo_surface_t* s, double r, double g, double b);
cairo_t* Crisp_Canvas(cairo_surface_t* s, double r, double g, double b);
void Rounded_Rect(cairo_t* cr, double x, double y, double w, double h, double r);
// The small key of the page buttons: a 14 x 14 canvas on white (their key
// colour) with a rounded face and its edge; the symbol is drawn on it.
cairo_t* Small_Key(cairo_surface_t* s, Rgb face, Rgb edge);
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width, Rgb c,
          CellState state);
// A bold text of the size, centred on (x, y) or starting there.
void Text(cairo_t* cr, double x, double y, double size, const char* text, Rgb c, CellState state,
          bool centred = true);
// A button cell: the face of the state with the symbol on it, no pixel of
// the face in the key colour.
void Button_Cell(cairo_t* cr, int x, int y, int w, int h, CellState state,
                 void (*symbol)(cairo_t*, double, double, CellState), int kind, uint32_t key);

// bitmaps_buttons.cpp: Buttons.bmp, act_but.bmp, Glory3.bmp, UComment.bmp
// and NAD/Buttons.bmp.
bool Write_Menu_Bar(const std::string& folder);
bool Write_Action_Button(const std::string& folder);
bool Write_Dialog_Buttons(const std::string& folder);
bool Write_Comment_Picture(const std::string& folder);
bool Write_Annex_Buttons(const std::string& folder);
// bitmaps_flags.cpp: NAD/EuroFlags.bmp.
bool Write_Euro_Flags(const std::string& folder);

// bitmaps_form.cpp
bool Write_Text_Button_Faces(const std::string& folder);
bool Write_Desk_Buttons(const std::string& folder);

// bitmaps_annex.cpp: the formula pictures of the EC2 page, the buildings and
// bridge tables of the EC0 page and the help cells of the EC5 page, into
// FOLDER/NAD.
bool Write_Annex_Pictures(const std::string& folder);

// bitmaps_material.cpp
bool Write_Material_Pictures(const std::string& folder);
bool Write_Notice_Button(const std::string& folder);
// bitmaps_shell.cpp: work_but.bmp and updown_but.bmp.
bool Write_Shell_Buttons(const std::string& folder);
// bitmaps_loads.cpp: the column titles, units and sign conventions of the
// loads page, EC3_hohllasten_*.bmp.
bool Write_Load_Pictures(const std::string& folder);
// bitmaps_profile.cpp: bmp_t/Prof_ManagerS.bmp and bmp_t/but_options.bmp.
bool Write_Profile_Input_Pictures(const std::string& folder);
// bitmaps_pages.cpp: ok_but.bmp, SniGrImportButton.bmp and Sni9V.bmp.
bool Write_Page_Pictures(const std::string& folder);
