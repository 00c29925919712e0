// The reinforcing plates of a rectangular chord and what the joint makes
// of them: whether the braces stand on the chord plate, the minima of
// EN 1993-1-8 Table 7.17 (T, Y and X joints) and Table 7.18 (K and N
// joints), and which plates the joint's check counts, brace by brace and
// in the gap between two braces.  One rule for the data check's
// eccentricity, the welds, the drawings, the runs of the reinforced chord
// with their lines, and the gap section.
#pragma once

#include <cstddef>

#include "stahl_ec3/hohlprofil/hohlprofil.h"

// The tables a joint's plates are judged by, as bits: Table 7.17 where its
// braces are verified as T, Y or X joints, Table 7.18 where as a K or N
// joint.
enum { PLATE_TABLE_717 = 1, PLATE_TABLE_718 = 2 };

// The table the braces of geometry g are verified with: 7.18 of a K or N
// joint, 7.17 of a T, Y or X joint (also of the braces of a K joint that
// the load-case driver verifies one by one as T joints).
int Get_Plate_Table(const JointGeometryRecord* g);

// A dimension against its minimum, as the numbers are (Compare_To_Limit):
// short by no more than the data file's precision it meets it, short by
// more it does not, however little.
bool Meets_Plate_Minimum(double value, double minimum);

// The minima of the plates under brace i by the table (PLATE_TABLE_717 or
// PLATE_TABLE_718, the latter of a geometry with two braces); b and t 0
// where the table asks none.  Table 7.17's length stands about the brace,
// on which it centres the plate; plates under two braces lie centred
// under both with their gap, and reach as far past the toes of either
// only where they are longer by the rest of the pair: the gap and the
// other footprint (a chord plate h_i/sin θi + (b_p·(b_p - b_i))^½ + g +
// h_j/sin θj, side plates 1.5·h_i/sin θi + g + h_j/sin θj).
struct PlateMinima {
  double l, b, t;
};
PlateMinima Get_Chord_Plate_Minima(const JointGeometryRecord* g, int i, int table);
PlateMinima Get_Side_Plate_Minima(const JointGeometryRecord* g, int i, int table);

// The length Table 7.17 asks of the chord plate (chord_plate) or of the
// side plates under brace i of a pair, with its formula and numbers, the
// braces by their printed numbers: "h1/sin θ1 + (b_p·(b_p-b1))^½ + g +
// h2/sin θ2 = 173.21 + 135.65 + 30.00 + 173.21 = 512.06 mm" into text, and
// true; false (text empty) of a brace that stands alone.
bool Format_Pair_Plate_Length(const JointGeometryRecord* g, int i, bool chord_plate, char* text, size_t size);

// β_p = b_i/b_p of the chord plate under brace i, and whether it keeps to
// 0.85 as the numbers are (Compare_To_Limit), as Table 7.17 asks.
double Get_Chord_Plate_Beta(const JointGeometryRecord* g, int i);
bool Is_Chord_Plate_Beta_Within(double beta_p);

// Whether the braces stand on the chord plate: an RHS chord of a plane T,
// Y, X, K or N joint with its chord plate, which lies under the braces:
// as wide as the widest of them, and as long as the footprint of a T, Y
// or X joint's brace (h1/sin θ1) or as both footprints of a K or N joint
// with the gap between them (h1/sin θ1 + g + h2/sin θ2; with the
// eccentricity avoided, the gap the data check derives on the plate's
// face), each judged as the numbers are (Meets_Plate_Minimum).  A brace
// of a K joint computed alone (pairedBrace) stands where the pair stands.
// Where the plate does not lie under them, the braces stand on the chord's
// face and the plate counts for nothing.
bool Braces_Stand_On_Chord_Plate(const JointGeometryRecord* g);

// Where the chord plate is there but does not lie under the braces: the
// text saying so after the plate's name, with the dimensions that fall
// short, "liegt nicht unter den Streben: l_p = 100.0 mm < h1/sin θ1 + g +
// h2/sin θ2 = 254.56 + 20.00 + 254.56 = 529.12 mm", into text, and true;
// false (text empty) where the braces stand on it or there is no such
// plate.  With the eccentricity avoided the gap on the plate is not the
// joint's (derived on the chord's face): the text names it g_p, "... +
// g_p + ... = ... mm,  g_p = Abstand der Streben auf der Gurtlamelle mit
// e = 0".
bool Format_Chord_Plate_Off_Braces(const JointGeometryRecord* g, char* text, size_t size);

// Whether the joint is one of the reinforced chord's check: a T, Y, X, K
// or N joint of tube braces on an RHS chord.
bool Is_Reinforced_Chord_Joint(const JointGeometryRecord* g);

// Whether the joint's check counts its chord plate, or its side plates,
// for brace i by the table (one of the PLATE_TABLE bits): the plates are
// there on an RHS chord under tube braces of a T, Y, X, K or N joint, the
// braces stand on the chord plate, and the plates meet the table's minima
// (a chord plate by Table 7.17 β_p <= 0.85 as well; side plates of an
// overlap joint by Table 7.18 never).  The lines of the reinforced chord
// judge the plates by the same test.
bool Is_Chord_Plate_Counted_By(const JointGeometryRecord* g, int i, int table);
bool Are_Side_Plates_Counted_By(const JointGeometryRecord* g, int i, int table);
// The same by the table the geometry's braces are verified with.
bool Is_Chord_Plate_Counted(const JointGeometryRecord* g, int i);
bool Are_Side_Plates_Counted(const JointGeometryRecord* g, int i);
// Whether the check counts a plate, either of them, for any of braces 1
// and 2 of the geometry: where none, the joint is verified as the bare
// joint, by the bare chord's table.
bool Counts_Any_Reinforcing_Plate(const JointGeometryRecord* g);

// The line of a plate's dimension against its minimum into text, "b_p =
// 183.995 mm < 184.0 mm": the dimension with the digits it has, the
// minimum with as many as it takes to show the side (512.047 mm < 512.1
// mm, 495.65 mm > 495.647 mm; never 512.0 mm ≥ 512.0 mm of a slack in the
// plate's favour), judged as Meets_Plate_Minimum judges it, whose answer
// it returns.
bool Format_Plate_Minimum(char* text, size_t size, const char* symbol, double value, double minimum);

// The chord plate's β_p = b_i/b_p against the 0.85 of Table 7.17 for
// brace i into text, "β_p = b1/b_p = 0.8504 > 0.85", with the digits that
// show its side (not 0.850 > 0.85); whether it keeps the limit
// (Is_Chord_Plate_Beta_Within).
bool Format_Chord_Plate_Beta(char* text, size_t size, const JointGeometryRecord* g, int i);

// Why the check leaves out the chord plate (chord_plate) or the side
// plates that lie under the braces: each minimum of the tables (PLATE_TABLE
// bits) they miss for brace 1 or 2 (brace 0 or 1 alone, or -1 both), as
// Format_Plate_Minimum and the reinforced chord's lines give it ("b_p =
// 183.995 mm < 184.0 mm", of a chord plate by Table 7.17 also "β_p =
// b1/b_p = 0.870 > 0.85"), of both braces those alike for both once, the
// others after the brace's number ("Strebe 2: l_p = ..."), each after its
// table where two are in play, joined by ",  "; empty where the plates
// meet every minimum.
void Format_Plate_Shortfalls(const JointGeometryRecord* g, bool chord_plate, int tables, int brace, char* text,
                             size_t size);

// The plates of the gap section of a K or N joint with a gap in the
// combination of row: those the joint's check counts for both braces by
// every table it verifies them with in that combination (tables): Table
// 7.17 where the sign rule of K joints makes its braces T joints (their
// forces of one sign, or one of them without), else Table 7.18, and 7.17
// as well where a wide gap or a large eccentricity, or a share of a brace
// that the other does not balance across the chord, verifies them as T
// joints too (7.17 named only where the joint has a plate).  The same
// whether the joint is checked or not.  Neither plate where the joint is
// no such joint on an RHS chord under tube braces.
struct GapPlates {
  bool chordPlate, sidePlates;  // counted in the gap
  int tables;                   // PLATE_TABLE bits the joint's braces are verified with
};
GapPlates Get_Gap_Section_Plates(const JointRecord* joint, const JointResultRecord* row);
