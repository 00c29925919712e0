// Buttons of form pages: text, framed and picture buttons with their
// rollovers, option and check pictures, and the import buttons of load
// pages.
#include <cstdio>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "itools/feedback.h"
#include "itools/rounding.h"
#include "jovlib/modctx.h"
#include "widgets/form_intern.h"
#include "widgets/formhover.h"
#include "widgets/formtext.h"
#include "widgets/viewarea.h"

// BOLD_BIT is the same flag that FormRollover's font field reads as "text drawn a second time 1 px
// to the right". TEXT_BUFFER bounds the label of the file import button, and snprintf cuts off
// longer labels.
enum { BUTTON_HEIGHT = 18, HAND_CURSOR = 18, BOLD_BIT = 0x10000, TEXT_BUFFER = 256 };

// The face bitmap becomes a picture item of the area. The normal and rollover names only go into
// the FormRollover record, for the hover to draw back or over the button.
static const char kTextButtonFace[] = "textbuttonbg.bmp";
static const char kTextButton[] = "TextButtonBg.bmp";
static const char kTextButtonRollover[] = "TextButtonBg_ro.bmp";
// An inactive text button uses this one bitmap as both its face and its normal bitmap.
static const char kTextButtonInactive[] = "TextButtonBgInaktive.bmp";
static const char kTextButtonInactiveRollover[] = "TextButtonBgInaktive_ro.bmp";
static const char kImportStrip[] = "SniGrImportButton.bmp";

// The activities the import buttons point to while their page lives.
static int support_force_enabled = 0;
// Every build overwrites these values, so all import buttons of one kind on a page share one
// value.
static int file_import_enabled = 0;

// A null activity counts as active. Otherwise only exactly 1 does, so an activity of 2 gives an
// inactive control.
static bool Is_Active(const int* activity) { return !activity || *activity == 1; }

// Top-left corner of a control of w x h pixels placed by its anchors.
static void Anchor(double x, double y, int w, int h, int vertical, int horizontal, int* x0,
                   int* y0) {
  // Horizontal 1 puts the right edge on x, 4 centres on x, anything else puts the left edge on x;
  // vertical 2 and 4 do the same for the bottom and the centre. For example, x 100.4, w 50 and
  // horizontal 4 give 100 - 25 = 75.
  const int ax = Round_To_Int(x), ay = Round_To_Int(y);
  *x0 = horizontal == 1 ? ax - w : horizontal == 4 ? ax - w / 2 : ax;
  *y0 = vertical == 2 ? ay - h : vertical == 4 ? ay - h / 2 : ay;
}

// Four line items, one per edge, each starting at the corner where the previous one ended.
static void Frame(int area, int x0, int y0, int x1, int y1, int colour) {
  Add_Line_Item_to_Area(area, x0, y0, x1, y0, colour);
  Add_Line_Item_to_Area(area, x1, y0, x1, y1, colour);
  Add_Line_Item_to_Area(area, x1, y1, x0, y1, colour);
  Add_Line_Item_to_Area(area, x0, y1, x0, y0, colour);
}

// An inactive control gets no hot spot and no hand cursor, so clicking it does nothing.
static void Hot_Spot(int area, int x0, int y0, int x1, int y1, void* data, void** result,
                     const int* activity) {
  if (!Is_Active(activity)) return;
  Add_Hot_Spot_to_Area(area, x0, y0, x1, y1, data, result);
  Set_Hot_Spot_Cursor(area, HAND_CURSOR);
}

// Recorded for active and inactive controls alike, together with the caller's activity pointer
// rather than its value.
static void Last_Control(int x0, int x1, int y0, int y1, const int* activity) {
  Set_Form_Last_Control(x0, x1, y0, y1);
  Set_Form_Last_Control_Activity(activity);
}

// The geometry shared by text and framed buttons: frame, centred text in
// font 0, hot spot; returns the rollover record (null without hover).
static FormRollover* Text_Button(int area, double x, double y, double width, int vertical,
                                 int horizontal, const char* text, void* data, void** result,
                                 const int* activity, const char* face, const char* normal,
                                 const char* rollover, int text_colour, int frame_colour) {
  const bool active = Is_Active(activity);
  const int w = Round_To_Int(width);
  int x0 = 0, y0 = 0;
  // Anchoring with w - 1 and 17 puts a right or bottom anchor on the last pixel. For example, x
  // 200, w 80 and horizontal 1 give x0 = 121 and x1 = 200.
  Anchor(x, y, w - 1, BUTTON_HEIGHT - 1, vertical, horizontal, &x0, &y0);
  const int x1 = x0 + w - 1, y1 = y0 + BUTTON_HEIGHT - 1;
  // Framed buttons pass no face, so only their frame and text are drawn.
  if (face) Add_Picture_Item_to_Area(area, face, x0, y0, x1, y1, Nearest_RGB_Color(255, 255, 255));
  Frame(area, x0, y0, x1, y1, frame_colour);
  // Only active buttons get the bold flag, both in the text item and in the rollover record.
  const int font = active ? BOLD_BIT : 0;
  const bool empty = !text || !*text;
  const int tw = empty ? 0 : Get_Text_Pixel_Width_In_Font(text, 0);
  // The text is centred by its width plus 3. For example, w 80 and tw 40 give (79 - 43) / 2 = 18,
  // so tx = x0 + 18. An empty text only fixes tx at the middle; it adds no item and no rollover
  // text.
  const int tx = x0 + (empty ? (w - 1) / 2 : (w - 1 - (tw + 3)) / 2), ty = y0 + 14;
  if (!empty) Add_Text_Item_to_Area(area, tx, ty, text, font, text_colour, 0);
  Hot_Spot(area, x0, y0, x1, y1, data, result, activity);
  Last_Control(x0, x1, y0, y1, activity);
  // The rollover rectangle stops one column left of the frame's x1. With no bitmaps and no text,
  // Add_Form_Rollover returns null.
  return Add_Form_Rollover(normal, rollover, x0, x0 + w - 2, y0, y1,
                           Nearest_RGB_Color(255, 255, 255), empty ? nullptr : text, font, tx, ty,
                           text_colour);
}

FormRollover* Add_Form_Text_Button(int area, double x, double y, double width, int vertical,
                                   int horizontal, const char* text, void* data, void** result,
                                   const int* activity) {
  // Without the hover, the button adds no item at all.
  if (!Form_Hover_Is_On()) return nullptr;
  // Active: black text in a frame of grey 144.
  if (Is_Active(activity))
    return Text_Button(area, x, y, width, vertical, horizontal, text, data, result, activity,
                       kTextButtonFace, kTextButton, kTextButtonRollover,
                       Nearest_RGB_Color(0, 0, 0), Nearest_RGB_Color(144, 144, 144));
  // Inactive: the form's inactive colour in a lighter frame of grey 196.
  return Text_Button(area, x, y, width, vertical, horizontal, text, data, result, activity,
                     kTextButtonInactive, kTextButtonInactive, kTextButtonInactiveRollover,
                     Get_Form_Inactive_Color(), Nearest_RGB_Color(196, 196, 196));
}

// The unnamed int is ignored. Unlike text buttons, framed buttons are drawn even without the
// hover; then only the rollover record is missing.
FormRollover* Add_Form_Framed_Button(int area, double x, double y, double width, int vertical,
                                     int horizontal, int text_colour, int frame_colour, int,
                                     const char* text, void* data, void** result,
                                     const int* activity) {
  // When inactive, the inactive colours replace the caller's text and frame colours.
  const bool active = Is_Active(activity);
  return Text_Button(area, x, y, width, vertical, horizontal, text, data, result, activity,
                     nullptr, nullptr, nullptr, active ? text_colour : Get_Form_Inactive_Color(),
                     active ? frame_colour : Nearest_RGB_Color(196, 196, 196));
}

// A picture over its rectangle with a hot spot; the rectangle's corners.
static void Picture(int area, double x, double y, double height, double width, int vertical,
                    int horizontal, const char* picture, int background, void* data,
                    void** result, const int* activity, int* x0, int* y0, int* x1, int* y1) {
  // Unlike Text_Button, this anchors with the full w and h. For example, horizontal 1 at x 100
  // with w 20 gives x0 = 80 and x1 = 99.
  const int w = Round_To_Int(width), h = Round_To_Int(height);
  Anchor(x, y, w, h, vertical, horizontal, x0, y0);
  *x1 = *x0 + w - 1;
  *y1 = *y0 + h - 1;
  Add_Picture_Item_to_Area(area, picture, *x0, *y0, *x1, *y1, background);
  Hot_Spot(area, *x0, *y0, *x1, *y1, data, result, activity);
  Last_Control(*x0, *x1, *y0, *y1, activity);
}

FormRollover* Add_Form_Picture_Button(int area, double x, double y, double height, double width,
                                      int vertical, int horizontal, const char* picture,
                                      const char* inactive_picture, const char* rollover,
                                      const char* inactive_rollover, int background,
                                      void* data, void** result, const int* activity) {
  // Without the hover, neither the picture nor the hot spot is added.
  if (!Form_Hover_Is_On()) return nullptr;
  const bool active = Is_Active(activity);
  const char* shown = active ? picture : inactive_picture;
  int x0, y0, x1, y1;
  Picture(area, x, y, height, width, vertical, horizontal, shown, background, data, result,
          activity, &x0, &y0, &x1, &y1);
  // The picture shown is also the normal bitmap, so leaving the button draws back the variant that
  // matches its activity.
  return Add_Form_Rollover(shown, active ? rollover : inactive_rollover, x0, x1, y0, y1,
                           background, nullptr, 0, 0, 0, 0);
}

// Draws and hot-spots like a picture button, but draws even without the hover and records no
// rollover.
void Add_Form_Picture_Hot_Spot(int area, double x, double y, double height, double width,
                               int vertical, int horizontal, const char* picture,
                               const char* inactive_picture, int background, void* data,
                               void** result, const int* activity) {
  // The corners are only needed as outputs of Picture and are not used afterwards.
  int x0, y0, x1, y1;
  Picture(area, x, y, height, width, vertical, horizontal,
          Is_Active(activity) ? picture : inactive_picture, background, data, result, activity,
          &x0, &y0, &x1, &y1);
}

// The 12 x 12 picture of an option or check by selection and activity.
static void Choice_Picture(int area, int x, int y, bool selected, const int* activity,
                           const char* selected_active, const char* unselected_active,
                           const char* selected_inactive, const char* unselected_inactive) {
  const bool active = Is_Active(activity);
  // There are four pictures, one for each combination of selected and active.
  const char* picture = selected ? (active ? selected_active : selected_inactive)
                                 : (active ? unselected_active : unselected_inactive);
  // The picture spans x to x + 12 and y - 10 to y + 2, so y works as a text baseline. Last_Control
  // records the same rectangle.
  Add_Picture_Item_to_Area(area, picture, x, y - 10, x + 12, y + 2,
                           Nearest_RGB_Color(255, 255, 255));
  Last_Control(x, x + 12, y - 10, y + 2, activity);
}

void Add_Form_Option_Picture(int area, double x, double y, int own_value, int* variable,
                             const char* selected, const char* unselected,
                             const char* selected_inactive, const char* unselected_inactive,
                             int* activity) {
  const int ix = Round_To_Int(x), iy = Round_To_Int(y);
  // The option item with an empty label, 20 px to the right, holds own_value and the variable. The
  // picture beside it only shows the selection at build time.
  Add_Option_Item_to_Area(area, ix + 20, iy, "", Get_Form_Text_Font(), Get_Form_Text_Color(),
                          own_value, variable, Form_Enabled_Cell(Is_Active(activity)));
  // With a null variable, the picture is unselected.
  Choice_Picture(area, ix, iy, variable && *variable == own_value, activity, selected, unselected,
                 selected_inactive, unselected_inactive);
}

void Add_Form_Check_Picture(int area, double x, double y, int* variable, const char* selected,
                            const char* unselected, const char* selected_inactive,
                            const char* unselected_inactive, int* activity) {
  const int ix = Round_To_Int(x), iy = Round_To_Int(y);
  // As with options, the check item holds the variable. Its picture shows it selected when the
  // variable is nonzero.
  Add_Check_Item_to_Area(area, ix + 20, iy, "", Get_Form_Text_Font(), Get_Form_Text_Color(),
                         variable, Form_Enabled_Cell(Is_Active(activity)));
  Choice_Picture(area, ix, iy, variable && *variable != 0, activity, selected, unselected,
                 selected_inactive, unselected_inactive);
}

// --- Import buttons ------------------------------------------------------------------------------

int Add_Load_Delete_Button(int x, int y, const char* tool_tip, int value, int* clicked,
                           int* activity) {
  const int area = Get_Form_Text_Area();
  // Without a form text area, no item is added and the width is 0.
  if (area < 0) return 0;
  Add_Bitmap_Button_to_Area(area, x, y, 51, 36, kImportStrip, 36, Nearest_RGB_Color(198, 222, 228),
                            HAND_CURSOR, tool_tip, value, clicked, activity);
  // Returns what Add_Form_Text returns for the text placed right of the 51 px button.
  return Add_Form_Text(x + 51, y + 12, ".... alle Lastkollektive löschen"_cp, activity);
}

int Add_Support_Force_Import_Button(int x, int y, const char* label, int value, int* clicked,
                                    int* activity) {
  const int area = Get_Form_Text_Area();
  if (area < 0) return 0;
  // Any nonzero activity counts as wanted here, not only 1.
  const bool wanted = activity && *activity;
  // Enabled only if Is_Murtavex_Available also holds. Every part except the picture or "9V-" text
  // reads this static.
  support_force_enabled = wanted && Is_Murtavex_Available() ? 1 : 0;
  const int lw = Add_Form_Text(x, y, label ? label : "Lagergrößen importieren aus "_cp,
                               &support_force_enabled);
  const int xp = x + lw;
  // When not wanted, a text with a disabled cell replaces the picture. Either way the next text
  // starts 21 px further on.
  if (wanted)
    Add_Picture_Item_to_Area(area, "Sni9V.bmp", xp, y - 12, xp + 55, y + 2,
                             Nearest_RGB_Color(255, 255, 255));
  else
    Add_Form_Text(xp, y, "9V-", Form_Enabled_Cell(0));
  const int end = xp + 21 + Add_Form_Text(xp + 21, y, "Programmen ...", &support_force_enabled);
  // The button starts 3 px after the last text and is 51 px wide.
  Add_Bitmap_Button_to_Area(area, end + 3, y - 23, 51, 33, kImportStrip, 0,
                            Nearest_RGB_Color(255, 255, 255), HAND_CURSOR,
                            "Werte aus JOV-Bauteil\nimportieren", value, clicked,
                            &support_force_enabled);
  // The width from x to one past the button's right edge. For example, x 10, lw 150 and a last
  // text of 90 give end 271 and a return of 315.
  return end - x + 54;
}

int Add_Load_File_Import_Button(int x, int y, const char* label, int value, int* clicked,
                                int* activity) {
  const int area = Get_Form_Text_Area();
  if (area < 0) return 0;
  // Here a null activity gives 0, so the button is disabled, while the label text below still gets
  // the caller's pointer.
  file_import_enabled = activity ? *activity : 0;
  char text[TEXT_BUFFER];
  // Without a label, the built-in wording is used. Longer texts are cut off at 255 chars.
  std::snprintf(text, sizeof text, "%s Datei ...", label ? label : "Lastkollektive importieren aus");
  const int end = x + Add_Form_Text(x, y, text, activity);
  Add_Bitmap_Button_to_Area(area, end + 3, y - 16, 51, 36, kImportStrip, 76,
                            Nearest_RGB_Color(255, 255, 255), HAND_CURSOR,
                            "Werte aus ASCII-Datei\nimportieren", value, clicked,
                            &file_import_enabled);
  // The same width rule as the support force import button.
  return end - x + 54;
}

int Add_Explorer_Button(int x, int y, int value, int* clicked, int* activity) {
  const int area = Get_Form_Text_Area();
  if (area < 0) return 0;
  Add_Bitmap_Button_to_Area(area, x, y, 38, 38, "deskbuts.bmp", 250,
                            Nearest_RGB_Color(255, 251, 240), HAND_CURSOR,
                            "Aufruf Eplorer um Datei zu finden", value, clicked, activity);
  // Returns 0 rather than a width.
  return 0;
}
