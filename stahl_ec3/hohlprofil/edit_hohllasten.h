// The loads page's table of load combinations: an edit table in the display
// unit the user picked, built anew from the joint record at every build of
// the page and stored back into it (in N and Nmm) before the next build and
// before every computation or save; the page's click handler with its three
// requests (clear the table, import a text file, import the section forces
// of another component) and the text-file import.
//
// A page build calls Add_Load_Table_to_Page, then Show_Load_Table; the main
// loop hands clicks in the page area to Handle_Loads_Page_Event and stores
// the table through Get_Load_Table_from_Page.
#pragma once

#include "stahl_ec3/hohlprofil/hohlprofil.h"

// One row of the table: the name (40 characters padded with blanks) and
// the 13 values in display units, Mop1 and Vip1 in the opposite order to
// the joint's LoadCaseRow.
struct LoadTableRow {
  char name[LOAD_CASE_NAME_SIZE];
  double N1, N2, N3;
  double Mip1, Mop1, Vip1, Vop1;
  double N0l, M0l, V0l;
  double N0r, M0r, V0r;
};

// The requests that the page frame's buttons set to 1 and the click
// handler clears when it has carried them out.
struct LoadsPageRequests {
  int clearTable;
  int textImport;
  int componentImport;
};

extern LoadsPageRequests Loads_Page_Requests;

// The pictures of the joint type and a new table of the joint's rows at
// (x, *y + 70) of the area; a table of the previous build is stored into
// the joint first.  *y stays.  Nothing for a null joint.
void Add_Load_Table_to_Page(JointRecord* joint, int area, int x, int* y);
// Draws the table of the last Add_Load_Table_to_Page and makes it the one
// the click handler works on.
void Show_Load_Table(void);
// The built table into the joint, then freed.  Nothing for a null joint or
// without a built table.
void Get_Load_Table_from_Page(JointRecord* joint);
// The rows of the table into the joint (at least one row), converted with
// the factors of the joint's loadUnit, which stays.  Running out of memory
// ends the process.
void Store_Load_Table_Rows(int table, JointRecord* joint);
// The row callback of the table: the value fields of the joint type's
// columns and the name field.
void Draw_Load_Table_Row(int mode, int area, int x, int y, void* row);
// 0 without a shown table (the click belongs to the view area); -1 after a
// request was carried out or after a value changed in the table; 2 after
// the table's own buttons added or removed rows; 0 when the click did
// nothing to the table.
int Handle_Loads_Page_Event(void);
// The requests alone, as the handler carries them out first: -1 after one
// was carried out, else 0.  The main loop calls it after a click that the
// page frame took, so that its button acts at once and not at the next
// event, which may be long in coming.
int Handle_Loads_Page_Requests(void);
// Body of the question before the text-file import; data is {1, n, 10000}
// (n the numbers per combination).  Nothing when the first is not above 0.
void Show_Text_Import_Text(int area, int x, int* y, void* data);

// Test fixtures: no table built or shown, no request, as at program start.
void Restart_Loads_Page(void);
