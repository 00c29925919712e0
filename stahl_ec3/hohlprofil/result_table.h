// The result table that closes the joint proof: per load combination the
// design forces, the total utilisation as its verdict shows it with the
// largest computed one marked (a combination not verified red "n.e.", one
// outside its range of validity red with "G") and the joint-rotation
// control, in the columns that carry a value in at least one combination,
// followed by a legend of the columns.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Writes the table of the proof's working joint; nothing without a print
// list or when the numbers of load combinations and result rows differ.
void Print_Joint_Result_Table(const JointRecord* work, OLIFile* file);
