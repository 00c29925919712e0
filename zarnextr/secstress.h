// Stresses of the prepared section (stressmodel.h) and transformations of
// section forces: normal, shear and von Mises stresses at every stress
// point for one set of forces with their extremes, the end stresses of the
// plate elements for the width-to-thickness checks, and the forces moved
// between axis systems.
//
// Forces, wherever eight are passed, in the order N, Vy, Vz, T (St. Venant
// torque), My, Mz, Tw (warping torque), B (bimoment), in kN, kNcm, kNcm²;
// stresses in kN/cm².
#pragma once

struct SectionStressPoints;

// The stresses at all points of Section_Stress_Points with their extremes,
// the forces first transformed as the stored preparation mode says.  An
// unsymmetric section (mode 4) without a second moment I_y keeps its forces.
// Answers 0.
int Calc_Section_Point_Stresses(double N, double Vy, double Vz, double T, double My, double Mz,
                                double Tw, double B);
int Calc_Section_Point_Stresses_No_Warping(double N, double Vy, double Vz, double T, double My,
                                           double Mz, double B);

// The plate element of a line row: c/t ratio (at least 1) and the normal
// stresses at its start and end point in N/mm², shifted towards each other
// by the clippings at the two ends.  Answers the c/t kind, or -2 with all
// outputs 0 for a row or point outside the table or a line without element.
// Null outputs are skipped.
int Get_Line_End_Stresses(int row, double* ratio, double* start, double* end);
// The same for a row of the given table.
int Get_Table_Line_End_Stresses(const SectionStressPoints* table, int row, double* ratio,
                                double* start, double* end);

// Modes: 0 and any outside 1 to 7 zero all forces; 1, 3, 4 keep them;
// 2 rotates moments and shears by the angle; 5 takes the resultant shear as
// Vz and |T|; 6 rotates the moments, then takes the resultant shear; 7 the
// resultant moment as My and the resultant shear.  Answers 1.
int Transform_Section_Forces(double* N, double* Vy, double* Vz, double* T, double* My,
                             double* Mz, double* Tw, double* B, double angle, int mode);
// Forces about a reference point (y0, z0) moved to the centroid (yS, zS)
// and the shear centre (yM, zM) and turned into the principal axes; c is the
// offset whose product with N adds to the bimoment.  The inverse undoes
// each step in reverse order.  Both answer 0.
int Transform_Section_Forces_to_Principal(double y0, double z0, double c, double angle, double yS,
                                          double zS, double yM, double zM, double* N, double* Vy,
                                          double* Vz, double* T, double* My, double* Mz,
                                          double* Tw, double* B);
int Transform_Section_Forces_from_Principal(double y0, double z0, double c, double angle,
                                            double yS, double zS, double yM, double zM, double* N,
                                            double* Vy, double* Vz, double* T, double* My,
                                            double* Mz, double* Tw, double* B);
