// The beginning of the joint proof after its title: the echo of the input
// ("Eingabeprotokoll": the joint drawing, steel, partial factors, geometry
// with chord, plates and braces, welds, the checks asked for and the
// forces) and the hints on what the proof does not cover; the description
// of one brace, which the echo and the exchange of K-joint braces print;
// and the proof's level-1 headings.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// A heading of the proof's top level (1): the open text ended, 3 cm
// reserved when reserve is set.  kind is the bookmark kind of the heading
// (0: the heading numbering's own).  Answers the level of the headings
// that follow it (2), so that the checks number theirs below it.
int Print_Proof_Heading(OLIFile* file, int reserve, int kind, const char* title);

// "Strebe N:  Anschlusswinkel θ = ...,  " (N the brace's printed number:
// exchanged braces keep their own; the angle the proof takes, and where
// the brace was typed at another, "90.00° (Eingabe 120.00°)" as the drawing
// labels it) with the brace's position, plate
// orientation, profile (Print_Profile with the result mode, detail flag and
// material bits), web stiffeners on an I-section chord and, unless
// no_weld is set, its weld.
void Print_Brace_Description(JointGeometryRecord* geometry, int brace, OLIFile* file,
                             int result_mode, int detail, int material_bits, int no_weld);

// The material bits of the echo writers: 0 when the joint has one steel,
// 7 when every part prints its own.
int Get_Echo_Material_Bits(const JointRecord* joint);

// The input echo of the joint, as its print control asks: the whole echo
// under "Eingabeprotokoll", the drawing alone when only the graphic is
// wanted.  Returns 1 when the echo's heading was printed; *heading_level
// then gets the level of the headings that follow it and is left alone
// otherwise.  *plot_result gets the drawing's result (either may be null;
// without plot_result the drawing goes into the print list only, the plot
// file is not touched).
int Print_Joint_Input_Echo(JointRecord* joint, OLIFile* file, int* heading_level, int* plot_result);

// The hints after the echo: "Hinweis" or "Hinweise" and the lines that
// apply to the joint and its options.
void Print_Joint_Hints(const JointRecord* joint, OLIFile* file);
