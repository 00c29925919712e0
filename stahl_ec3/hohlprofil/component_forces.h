// The section forces of another component of the project into the loads
// page's table: the explanation, the host's component and force-set
// selection, the check that the exported members match the joint (one
// plane, not one straight line, the brace angles, one common point), the
// forces turned into the members' axes, the import protocol and one table
// row per imported force set in the table's display unit.  A force set
// with a value that is not finite, or whose row would exceed the table's
// range, is refused and named in the protocol with its values.
#pragma once

// The import into the shown table of the loads page.  Nothing without a
// shown table, in a batch run, or when the user cancels.
void Import_Component_Forces(void);

// Bodies of the question and info sheets, each advancing *y.
// data {n, m, 10000}: n cut points, m values per combination.
void Show_Component_Import_Text(int area, int x, int* y, void* data);
// data: a GeometryCheckResult.
void Show_Geometry_Mismatch_Text(int area, int x, int* y, void* data);
void Show_Unusable_Forces_Text(int area, int x, int* y, void* data);

// What the geometry check found: 1 passed, 0 failed, and the angles shown
// when the brace angles do not match (degrees; exported a'_3 to a'_5 and
// the joint's own angles of the three braces).
struct GeometryCheckResult {
  int plane, notStraight, angles, onePoint;
  double exported[3];
  double compared[3];
};
