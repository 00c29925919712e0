// Stresses over the plates of a profile: for the top flange, the bottom
// flange and the web of a profile under N, My and Mz, the compressed
// fraction α of the plate and its largest compressive stress in the elastic
// distribution, and α in the fully plastic one, as the width-to-thickness
// classification needs them.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/profil.h"

// The least force (N) and moment (Nmm) the stress ratios count: below it a
// force leaves every plate uncompressed, a moment counts as none.
inline constexpr double PART_STRESS_LEAST_FORCE = 0.1;

// α: 0 no compression, 0.01 < α <= 1 partly compressed, above 1 fully
// compressed with a gradient, 1000 uniformly compressed; negative for an
// angle leg, a T stem or a channel's flange whose compression is largest
// at its root.  A channel's flange slot is its more compressed flange.  σ in
// N/mm², compression-positive: the largest compressive stress of the part,
// over its width and its thickness (a flange's at its more compressed
// face, EN 1993-1-1 5.5.2(9)).
// N in N (compression positive), My and Mz in Nmm.  The top and bottom
// outputs may be null; every given output is set to 0 first.  oli, when
// given, receives only the note that α was found elastically.  bent, when
// given, receives for the top, the bottom and the web whether the plate
// holds the centroid within its thickness (an I web, a T stem, a flat bar)
// and the distribution compresses some of its thickness but nothing of its
// mid-line: bent through its thickness, also where its mid-line is in
// tension, and so no tension part, though its α is 0.
void Calc_Part_Stress_Ratios(const ProfileRecord* profile, double* alpha_top, double* alpha_bottom,
                             double N, double My, double Mz, double* alpha_web,
                             double* sigma_top, double* sigma_bottom, double* sigma_web,
                             OLIFile* oli, int bent[3] = nullptr);

// α of the three slots at the plastic limit: fully plastic stress blocks of
// the strength f (N/mm²) on both sides of the axis where they carry N and
// the moments in their ratio (EN 1993-1-1 Table 5.2, classes 1 and 2),
// each plate read at its mid-line, or within the compressed layer of the
// flange whose outer face is the section's most compressed fibre where
// that layer does not reach through it (a flange under a tension beyond
// N_pl·(1 − b t_f/A) with bending): Plastic_Reading_Offset.  0 to 1,
// negative as above for a signed plate whose root is the more compressed
// end.  Answers 1, or 0 with every given output 0 where the plastic
// distribution adds nothing: no moment, a round bar, a tube, a Z (always
// classified in uniform compression) or a type without plates.  bent as
// above, of the plastic distribution.
int Calc_Part_Plastic_Ratios(const ProfileRecord* profile, double f, double N, double My,
                             double Mz, double* alpha_top, double* alpha_bottom,
                             double* alpha_web, int bent[3] = nullptr);
