// Start-up switch of the cross-section import and the reference count of
// imported sections, as far as the profile record needs them before the
// import itself exists: enabling the import sets its effect on the
// thin-walled model, the full analysis; no imported section can exist yet,
// so a reference leaves the section as it is.
#include "stahl_ec3/tavo_import_switch.h"

#include "zarnextr/dwqb.h"

void Enable_TAVO_Import(void) { DWQB_Model.full_analysis_switch = 1; }

ImportedSection* Add_Imported_Section_Reference(ImportedSection* section, int) { return section; }
