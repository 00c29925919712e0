// The widgets layer's state as at the start of a run, in one call: each
// file resets what it keeps; this calls them all, so that a caller (a test
// run, above all) cannot forget one.
#include "widgets/widgetsreset.h"

#include "widgets/buttonbar.h"
#include "widgets/dlgdraw.h"
#include "widgets/edittable.h"
#include "widgets/formsheet.h"
#include "widgets/formtext.h"
#include "widgets/msgdraw.h"
#include "widgets/noticepanel.h"
#include "widgets/plotcolours.h"
#include "widgets/progress.h"
#include "widgets/rebars.h"
#include "widgets/shelldlg.h"
#include "widgets/sketchpal.h"
#include "widgets/usercomment.h"
#include "widgets/viewarea.h"

void Reset_Widgets_Layer(void) {
  Init_Sketch_Palette();
  Reset_PS_Field_Id_Table();
  Init_Plot_Colour_Table();
  Reset_Level_Color_Scale();
  Set_World_Transform(0, 0, 0, 1, 1);
  Set_World_Line_Width(1);
  Set_World_Line_Style(0);
  Restart_View_Areas();
  Restart_Edit_Tables();
  Restart_Form_Sheets();
  Restart_Button_Bar();
  Restart_Shell_Dialogs();
  Restart_User_Comment();
  Restart_Notice_Sheet();
  Restart_Notice_Reactivation_Panel();
  Restart_Progress_Feedback();
  Restart_Bar_Area_Sheet();
}
