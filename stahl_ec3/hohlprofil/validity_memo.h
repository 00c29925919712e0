// The range-of-validity verdicts a proof keeps: a proof tests the same
// table on the same joint in every combination, and without a print list
// all a test gives is its verdict.  Most rows measure the geometry alone
// and read the forces only by their signs (tension, compression, none);
// their verdict is kept per table, geometry and signs.  A kept verdict
// also holds the joint's fields the rows read besides the geometry: the
// CIDECT switch and γM5, with which the class rows classify.  The rows that read
// a force's size (the classes of compressed members) are kept as the list
// of rows to test again in each combination, with their verdict where the
// class they found holds for every compression (Is_Class_Of_Any_Compression):
// under such a compression the row is not tested again.
#pragma once

#include "stahl_ec3/hohlprofil/case_geometry.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

struct ValidityRow;

enum { VALIDITY_KEPT_TABLES = 8, VALIDITY_KEPT_ROWS = 24 };

struct ValidityKeptRun {
  const ValidityRow* rows;      // the table
  int count;
  bool squareChord;
  int useCidect;
  double gammaM5;               // the joint's γM5, which the class rows read
  unsigned forceSigns;          // two bits for N0 and each brace's N
  JointGeometryRecord geometry;  // the geometry's bytes
  bool proofGeometry;           // the geometry was a fixed proof's case copy (JointRecord)
  CaseGeometryWitness witness;  // one its geometry was found equal to (of a fixed proof's only)
  bool failed;                  // a row that reads no force's size broke its bounds
  int loadedCount;              // the rows to test again: row index and brace
  short loadedRow[VALIDITY_KEPT_ROWS];
  signed char loadedBrace[VALIDITY_KEPT_ROWS];
  signed char loadedVerdict[VALIDITY_KEPT_ROWS];  // 0 kept, 1 broken under every compression; -1 none
};

struct ValidityMemo {
  ValidityKeptRun kept[VALIDITY_KEPT_TABLES];
  int count;
  int next;  // the entry replaced next once all are taken
};
