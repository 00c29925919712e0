// Section forces of other components, taken over through the host's
// section-force set selection: the request (component, exchange file, tool
// run), the reading of its result file TEMP/Murtavex.res and the accessors
// through which the loads page takes the records over.
//
// Multi-cut result file:
//     MULTICUT [number]
//     n                          the cut points of the request
//     n export blocks            one descriptor per cut point
//     RESULTS
//     n counts                   records per cut point, each 0 to 10000,
//                                together 1 to 10000
//     per record: 6 n reals, an integer and a real, two «»-framed texts
// The import state lives from one request to the next; every request first
// frees the previous one.  The component of the last request is kept for
// the run and offered again at the next request.
#pragma once

#include "jovlib/hosttools.h"

struct JOVExportObject;

enum {
  BEAMCUT_RECORDS_MAX = 10000,  // records of one request, also per cut point
  BEAMCUT_VALUES_MAX = 6 * BEAMCUT_POINTS_MAX,  // values of one record
  BEAMCUT_TEXTS = 7,
};

// One imported section-force record.
struct BeamCutRecord {
  int number;
  double value;
  double* forces;               // the values of the record, in the tool's order, as read
  char* texts[BEAMCUT_TEXTS];   // null: none (an empty text is none)
};

// The request for n cut points (1 to 10) named by names, with the four
// integers passed to the tool.  component: the component to take the forces
// from, or null to offer the one of the previous request (a question) or to
// let the user pick one.  The number of records imported, 0 when nothing
// was imported.
int Import_BeamCutMultiResults0(const ComponentSelection* component, int a, int b, int c, int d, int n,
                                const char* const* names);
int Import_BeamCutMultiResults_Ask(int a, int b, int c, int d, int n, const char* const* names);
// The single-set request: the tool's command line ends after d; its result
// file holds "V:version", the record count and the values per record (1 to
// 60), the records (values, an integer and a real, two texts), then
// "count Info" and five texts per record (texts 3 to 7).
int Import_BeamCutResults(const ComponentSelection* component, int a, int b, int c, int d);
int Import_BeamCutResults_Ask(int a, int b, int c, int d);

// The accessors give 0 or null without a valid import or for an index out
// of range.  Values: the values of record k into out (which holds as many as
// a record of the request has, 6 n); 1 done.
int Get_BeamCut_Values(int k, double* out);
JOVExportObject* Get_BeamCut_Point(int k);  // descriptor of cut point k
int Get_BeamCut_Point_Count(int k);          // records of cut point k
int Get_BeamCut_Int(int k);
double Get_BeamCut_Real(int k);
const char* Get_BeamCut_Text1(int k);
const char* Get_BeamCut_Text2(int k);
const char* Get_BeamCut_Text3(int k);
const char* Get_BeamCut_Text4(int k);
const char* Get_BeamCut_Text5(int k);
const char* Get_BeamCut_Text6(int k);
const char* Get_BeamCut_Text7(int k);
// The path of the component of the last request; null before any.
const char* Get_BeamCut_Component_Path(void);
// Frees the records and the descriptors; the import is invalid afterwards.
void Free_BeamCut_Results(void);
// Test fixtures: the import freed and no component remembered, as at the
// start of the run.
void Restart_BeamCut_Import(void);
