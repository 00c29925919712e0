// The sections layer's state as at the start of a run, in one call: each
// file resets what it keeps; this calls them all, so that a caller (a test
// run, above all) cannot forget one.
#include "zarnextr/sectionsreset.h"

#include "zarnextr/checkrec.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/dwqb_analysis.h"
#include "zarnextr/dwqb_stress_table.h"
#include "zarnextr/dwqb_topology.h"
#include "zarnextr/profil.h"
#include "zarnextr/profildb.h"
#include "zarnextr/qimport.h"
#include "zarnextr/qimport_views.h"
#include "zarnextr/stressmodel.h"
#include "zarnextr/xmasque.h"
#include "zarnextr/xmasque_rc.h"

void Reset_Sections_Layer(void) {
  Reset_DWQB();
  DWQB_Model.full_analysis_switch = 0;  // a reset of the model keeps them
  DWQB_Model.plate_stiffness_switch = 0;
  Clear_DWQB_Result_Tree();
  Reset_DWQB_Reference_Points();
  Reset_DWQB_Chain_Links();
  Section_Stress_Points = SectionStressPoints{};
  Reset_Section_Stress_Points();
  Clear_Current_XMasque();
  Reset_XMasque_Engine_State();
  Reset_Section_Database_State();
  Reset_Profile_Table_State();
  Reset_Check_Settings();
  Reset_TAVO_Import_State();
  Clear_Imported_Section_Marks();
}
