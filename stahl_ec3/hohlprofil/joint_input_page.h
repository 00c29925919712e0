// The joint input page: one two-column form of view-area items bound
// straight to the fields of a joint record -- partial factors, common grade
// and weld, the data exchange buttons, joint type and options, plates, gap
// and overlap, the chord and the braces with their angles, welds and web
// stiffeners on the left; the check options and the sketch of the joint on
// the right.
//
// The page keeps no state of its own beyond the choice tables, the last
// library profile that fitted each member kind and the two data requests.
// After every event the caller clears the area and builds the form again,
// then runs Input_Page_Action_Hook and Normalize_Joint_Input, so that every
// build shows the consequences of the last change:
//     Clear_View_Area(area);
//     Reset_PS_Field_Id_Table();
//     Reset_Profile_Input_Counter(0);
//     Set_Grade_Editor_Counter(0);
//     int y = 10;
//     Build_Joint_Input_Form(&Joint_Data, area, 20, &y, 22, 18, width - 40, 1);
//     Show_View_Area(area);
//     Input_Page_Action_Hook();
//     Normalize_Joint_Input(&Joint_Data);
#pragma once

#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "widgets/viewarea.h"

// Adds the form to the area with its left column at x from *y on and
// leaves *y below it.  step and shortStep are the two line heights (22
// and 18 on the module's page), width the usable width; the column split
// lies at width / 2.  Without editable every item is grey and cannot be
// changed.  The build writes chordTurned := 0 unless the chord is a library
// RHS, the profiles the library carry-over puts back when a member's kind
// changes, and parametric plate profiles; the switches the page does not
// show (checkJoint, noEccentricityMoment) stay as the record holds them.
void Build_Joint_Input_Form(JointRecord* joint, int area, int x, int* y, int step, int shortStep, int width,
                            int editable);

// The import and the export of the component's data that the page's two
// buttons ask for; the program registers them at start (null: nothing is
// run).
typedef void (*JointDataExchangeFct)(void);
void Set_Joint_Data_Exchange(JointDataExchangeFct importData, JointDataExchangeFct exportData);
// Runs a requested import, then a requested export, and clears both
// requests.  Called after every build of the page and after every event in
// its area.
void Input_Page_Action_Hook(void);

// Value callbacks: the angle between the planes of a spatial joint stays
// between 60° and 90° (90° for a value that is not a number); the user's
// reduction factor below 0.001 or above 1 (or not a number) becomes 1.
// Each returns the field.
double* Clamp_Spatial_Angle(double* value);
double* Clamp_Reduction_Factor(double* value);

// The requests of the page's two buttons (1 from the click until the next
// Input_Page_Action_Hook).
struct JointPageRequests {
  int exportData;
  int importData;
};
extern JointPageRequests Joint_Page_Requests;

// Test fixtures: tables, last library profiles, requests and exchange
// functions as at program start.
void Restart_Joint_Input_Page(void);
