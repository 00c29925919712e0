// Print control of the joint proof: what the print list contains and in how
// much detail (the joint graphic and its scale, the blocks of the input
// echo, the result mode with its detailed load combination, intermediate
// results, sketches, section numbering, the tolerance of the final result
// and a remark that heads the proof).
#pragma once

#include <cstdio>

#include "jovlib/olipara.h"

// Result modes.
enum {
  PRINT_RESULTS_MINIMAL = 0,     // "minimal"
  PRINT_RESULTS_STANDARD = 1,    // "standard"
  PRINT_RESULTS_DETAILED = 2,    // "ausführlich"
  PRINT_RESULTS_TABULAR = 3,     // "tabellarisch"
  PRINT_RESULTS_GOVERNING = 4,   // "maßgebende Lastkombination"
  PRINT_RESULTS_ONE_COMBINATION = 5,  // the combination of detailedCase alone (results page)
};

struct PrintControlRecord {
  int graphic;              // "Grafik"
  int additionalInfo;       // "zusätzliche Informationen"
  int partialFactors;       // "Materialsicherheitsbeiwerte"
  int inputParameters;      // "Eingabeparameter"
  int annexParameters;      // "Parameter des nationalen Anhangs"
  int rules;                // "Vorschriften"
  int designValues;         // "Bemessungsgrößen"
  int intermediateResults;  // "Zwischenergebnisse"
  int sketches;             // "Erläuterungsskizzen"
  int resultMode;           // PRINT_RESULTS_*
  int detailedCase;         // 0 none, 1 the governing combination, -n combination n
  int noNumbering;          // "Abschnittsnummerierung unterdrücken"
  int photorealistic;       // "fotorealistische Darstellung"
  double scale;             // n of the graphic's scale 1 : n, 0 = automatic
  double tolerance;         // percent allowed above 1 in the final result, 0 to 10
  char* remark;             // "Vorbemerkungen": owned, zero-terminated, or null
};

// --- Record ---------------------------------------------------------------------

// The defaults of the application the host reports; frees the remark the
// record held.
void Init_Print_Control(PrintControlRecord* record);
// The target gets the defaults (its old remark freed), then every field of
// the source, with a copy of its remark (an empty remark copies as none).
// Running out of memory ends the process.
void Copy_Print_Control(const PrintControlRecord* source, PrintControlRecord* target);
// Replaces the remark by a copy of the text; null or an empty text leaves
// the record without one.  Running out of memory ends the process.
void Set_Print_Remark(PrintControlRecord* record, const char* text);

// --- File block ------------------------------------------------------------------

// 0 success, 1 error (also for a null file or record).  The reader leaves
// the fields that an older block lacks as they were; a remark whose length
// is negative or above the long-text limit, or that the file cuts short, is
// an error that leaves the remark as it was.
int Write_Print_Control(FILE* file, const PrintControlRecord* record);
int Read_Print_Control(FILE* file, PrintControlRecord* record);

// --- Dialog -------------------------------------------------------------------------

// The sheet "Ausdrucksteuerung"; the edits stay whether it is left by OK or
// by cancel.  Returns 0 at once in batch mode.
int Edit_Print_Control(PrintControlRecord* record);
// The dialog's page in a view area: every item bound to the record.
void Build_Print_Control_Sheet(PrintControlRecord* record, int slot);
// The remark action, run before every page build: opens the remark editor
// when the page's "Vorbemerkungen" button was clicked (1: the page is to be
// built again, else 0), breaks over-long remark lines at blanks and counts
// the lines for the page.
int Edit_Print_Remarks(PrintControlRecord* record);
// The tolerance field's callback: the value kept between 0 and 10 %.
double* Clamp_Tolerance(double* value);
// Test fixtures: the dialog's place and its remembered state as at program
// start.
void Restart_Print_Control_Dialog(void);

// --- Print list ----------------------------------------------------------------------

// The remark block that heads the proof; nothing without a print list or
// for an empty remark.
void Print_Remarks_Block(OLIFile* file, const char* remark);
