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
