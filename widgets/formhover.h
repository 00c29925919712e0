// The hover of form sheets: tool tips beside controls while the mouse
// rests on them, rollover pictures over text and picture buttons, the
// buttons that use them and the ready-made import buttons of load pages.
//
// While a form sheet waits for input the hover painter runs before every
// event (the host's always-called function, and the view area's tracking).
// It works on the registry of view areas on screen, which the sheet runner
// fills, and on the tool-tip and rollover lists that each page build fills
// (Select_Form_Text_Area empties them).  Without a registered area the
// hover is off: tool tips are ignored and text and picture buttons are not
// added.
#pragma once

// --- Area registry (20 records) ------------------------------------------------------------

struct FormAreaRecord {
  int escape_id;   // the sheet escape area around the view area
  int view_area;   // view-area slot
  int x0, y0, x1, y1;  // the area's window on screen
  int* dx;         // the running sheet's displacement
  int* dy;
};

// Appends a record (nothing beyond 20); the first one switches the hover on.
void Register_Form_Area(int escape_id, int view_area, int x0, int y0, int x1, int y1, int* dx,
                        int* dy);
// Removes the last record; the hover goes off with the last one.  Returns
// the number left.
int Unregister_Form_Area(void);
// The last record of a view area; 0 when there is none.
int Find_Form_Area_Record(int view_area, FormAreaRecord* record);
// Switches the painter on (while the hover is on) or off.
void Enable_Form_Hover(int on);
// The hover painter, one call (see the comment at the top).
void Paint_Form_Hover(void);

// --- Tool tips -------------------------------------------------------------------------------

// Attaches a tool tip to the last control (formtext.h) when it is active:
// a line feed or 99 characters end a line, at most 5 lines.  below: the box
// below the control, else above; placement 3: the box ends at the control's
// centre, else it starts there.
void Set_Form_Tool_Tip(const char* text, int below, int placement);

// --- Buttons ---------------------------------------------------------------------------------
//
// Positions are content pixels of the area.  Vertical anchor 2 puts the
// bottom at y, 4 centres on y, others the top; horizontal anchor 1 puts the
// right end at x, 4 centres on x, others start at x.  A click on an active
// button stores data into *result; activity 1 is active.

struct FormRollover;

// A text button 18 pixels high on the bitmaps "TextButtonBg.bmp" (or
// "TextButtonBgInaktive.bmp" while inactive) with their "_ro" rollovers;
// null without hover.
FormRollover* Add_Form_Text_Button(int area, double x, double y, double width, int vertical,
                                   int horizontal, const char* text, void* data, void** result,
                                   const int* activity);
// The same as a framed text in the given colours.
FormRollover* Add_Form_Framed_Button(int area, double x, double y, double width, int vertical,
                                     int horizontal, int text_colour, int frame_colour,
                                     int unused, const char* text, void* data, void** result,
                                     const int* activity);
// A picture with a rollover picture; the background colour's RGB is the
// pictures' transparent colour.  Null without hover.
FormRollover* Add_Form_Picture_Button(int area, double x, double y, double height, double width,
                                      int vertical, int horizontal, const char* picture,
                                      const char* inactive_picture, const char* rollover,
                                      const char* inactive_rollover, int background,
                                      void* data, void** result, const int* activity);
void Add_Form_Picture_Hot_Spot(int area, double x, double y, double height, double width,
                               int vertical, int horizontal, const char* picture,
                               const char* inactive_picture, int background, void* data,
                               void** result, const int* activity);
// An option (check) without text bound to the variable, shown as a 12 x 12
// picture by selection and activity.
void Add_Form_Option_Picture(int area, double x, double y, int own_value, int* variable,
                             const char* selected, const char* unselected,
                             const char* selected_inactive, const char* unselected_inactive,
                             int* activity);
void Add_Form_Check_Picture(int area, double x, double y, int* variable, const char* selected,
                            const char* unselected, const char* selected_inactive,
                            const char* unselected_inactive, int* activity);

// --- Import buttons of load pages (in the current form area) --------------------------------
//
// Bitmap buttons of "SniGrImportButton.bmp" (and "deskbuts.bmp"): a click
// sets *clicked to the button value.

int Add_Load_Delete_Button(int x, int y, const char* tool_tip, int value, int* clicked,
                           int* activity);
// Enabled only while the activity is set and the section-force selection
// tool is installed.
int Add_Support_Force_Import_Button(int x, int y, const char* label, int value, int* clicked,
                                    int* activity);
int Add_Load_File_Import_Button(int x, int y, const char* label, int value, int* clicked,
                                int* activity);
int Add_Explorer_Button(int x, int y, int value, int* clicked, int* activity);
