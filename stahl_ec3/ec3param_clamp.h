// Value callbacks of the numeric fields of the parameter editors and the
// module's pages: after the user's edit they put the value back into its
// range.  Each returns the field's address.
#pragma once

// A negative value (or one that is not a number) becomes 0.
double* Clamp_Not_Negative(double* value);
// The value is kept between 0 and 1 (not a number becomes 0).
double* Clamp_Zero_to_One(double* value);
// A value below 1 (or one that is not a number) becomes 1.
double* Clamp_At_Least_One(double* value);
// A negative value becomes its magnitude (one that is not a number, 0).
double* Make_Not_Negative(double* value);

// Fields whose numbers the component data file keeps, each within its
// bound (stahl_ec3/ec3param_bounds.h), so that the file a joint is saved
// to is always read back.
// A size from 0 to the size bound (not a number, 0).
double* Clamp_Size(double* value);
// A negative size becomes its magnitude, then as Clamp_Size.
double* Make_Size(double* value);
// A gap (below 0 an overlap) within its bound by magnitude (not a number,
// 0).
double* Clamp_Gap(double* value);
// An angle from 0 to 360 degrees (not a number, 0).
double* Clamp_Angle(double* value);
// A partial factor from 0.01, the least the factor fields show, to 10 (not
// a number, 0.01): a factor of 0 would make a resistance infinite.
double* Clamp_Partial_Factor(double* value);
// A strength from 0 to its bound (not a number, 0).
double* Clamp_Strength(double* value);
// A modulus from 0 to its bound (not a number, 0).
double* Clamp_Modulus(double* value);
// A thermal expansion from 0 to its bound (not a number, 0).
double* Clamp_Expansion(double* value);
// The print scale's n of 1 : n from 0 (chosen by the program) to its bound
// (not a number, 0).
double* Clamp_Print_Scale(double* value);
