// The two calls of the cross-section import that the profile record needs:
// the start-up switch of the import and the reference count of an imported
// section.  The import itself lives in the section library; until it is
// there, tavo_import_switch.cpp holds these two.
#pragma once

struct ImportedSection;

// Switches the import on: from now on the thin-walled model runs its full
// analysis.
void Enable_TAVO_Import(void);
// Adds delta (+1 or -1) to the section's count of holders; the section.
ImportedSection* Add_Imported_Section_Reference(ImportedSection* section, int delta);
