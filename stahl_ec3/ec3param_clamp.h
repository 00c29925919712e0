// Value callbacks of the numeric fields of the parameter editors and the
// module's pages: after the user's edit they put the value back into its
// range.  Each returns the field's address.
#pragma once

// A negative value (or one that is not a number) becomes 0.
double* Clamp_Not_Negative(double* value);
// The value is kept between 0 and 1 (not a number becomes 0).
double* Clamp_Zero_to_One(double* value);
