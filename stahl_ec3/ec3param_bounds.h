// Bounds of the numbers that the component data file holds and that the
// user types into the same fields: sizes, forces and moments, partial
// factors, strengths and the print scale.  A number read beyond its bound
// is damage, never a value; a typed one is put back into its range.
//
// Each bound lies far beyond any real joint, so that a real joint is never
// refused, yet low enough that nothing the checks compute from the numbers
// (products of forces and lengths, their squares, sums over members) can
// overflow into an infinity or a NaN, and that no number printed from them
// runs to hundreds of digits.
#pragma once

// Lengths in mm: section dimensions, radii and throats, plate and weld
// sizes, by magnitude.  The largest hollow sections made are about 2.5 m
// across; 100 m lies far beyond any section or plate.  Which sizes may be
// 0 or below is the business of each field: plates and welds take none
// below 0, and a section size of 0 or below is refused by the data check
// with a message that names it.
inline constexpr double SIZE_LIMIT = 1.0e5;
// The gap between braces (below 0 an overlap), by magnitude: the gap the
// program derives for a joint without eccentricity reaches some 15 times
// the chord's size at the flattest brace angle it takes (15°), so the
// bound lies a hundred times above the size bound.
inline constexpr double GAP_LIMIT = 100.0 * SIZE_LIMIT;

// Angles in degrees (brace to chord, the frame corner's legs, the planes
// of a spatial joint): 0 to 360.  The data check refuses a brace angle
// outside 0 to 180 with its own message and takes the others into its
// ranges; a bound beyond only keeps the numbers it prints short.
inline constexpr double ANGLE_LIMIT = 360.0;

// Forces in N and moments in Nmm of a load combination, by magnitude.  The
// plastic resistance of the heaviest hollow section is below 1e9 N and
// 1e12 Nmm: the bounds lie a hundred times above.
inline constexpr double FORCE_LIMIT = 1.0e11;
inline constexpr double MOMENT_LIMIT = 1.0e14;

// Partial factors: at least 0.01, since every resistance is divided by
// one (a factor of 0 would make it infinite, a tiny one resistances of
// hundreds of digits), and 0.01 is the least the factor fields show with
// their two decimals and the files keep; at most 10 (the standards' are
// between 1.0 and 1.5).
inline constexpr double PARTIAL_FACTOR_LEAST = 0.01;
inline constexpr double PARTIAL_FACTOR_LIMIT = 10.0;
// Whether g can be a partial factor (a NaN cannot).
inline bool Is_Partial_Factor(double g) { return g >= PARTIAL_FACTOR_LEAST && g <= PARTIAL_FACTOR_LIMIT; }

// Strengths and moduli in N/mm² (steels reach about 1000 N/mm², the
// modulus of elasticity is 210000 N/mm²), the thermal expansion in 1e-5
// per K (steel 1.2).
inline constexpr double STRENGTH_LIMIT = 1.0e4;
inline constexpr double MODULUS_LIMIT = 1.0e7;
inline constexpr double EXPANSION_LIMIT = 100.0;

// The scale 1 : n of the joint drawing: n from 0 (chosen by the program)
// to 1000, where a brace of a metre is drawn a millimetre long; the label
// "Maßstab 1:1000.0" stays short.
inline constexpr double PRINT_SCALE_LIMIT = 1000.0;
