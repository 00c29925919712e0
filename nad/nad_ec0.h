// The EN 1990 block of a national annex: the partial factors for actions and
// the combination factors psi for buildings (Annex A1) and bridges (Annex A2:
// road bridges, footbridges, railway bridges), with their defaults and their
// text form in the "#EC0" section of annex files and in the load factors of
// the old annex collection.  No check of this module reads it.
//
// Compare_NAD_EC0_Blocks answers 1 when the blocks DIFFER.
#pragma once

#include <cstdio>

enum {
  NAD_EC0_SITUATIONS = 4,        // persistent/transient, accidental, seismic, serviceability/fatigue
  NAD_EC0_BUILDING_ACTIONS = 7,
  NAD_EC0_BUILDING_ROWS = 12,
  NAD_EC0_BRIDGE_ACTIONS = 15,
  NAD_EC0_ROAD_ROWS = 14,
  NAD_EC0_FOOT_ROWS = 7,
  NAD_EC0_RAIL_ROWS = 31,
};

struct NadEC0Block {
  int version;  // as read (2 for a section without one); 0 after initialisation
  // [situation][action][0 = gamma sup, 1 = gamma inf]
  double building[NAD_EC0_SITUATIONS][NAD_EC0_BUILDING_ACTIONS][2];
  double buildingPsi[NAD_EC0_BUILDING_ROWS][4];  // psi0, psi1, psi2, psi2,E
  double bridge[NAD_EC0_SITUATIONS][NAD_EC0_BRIDGE_ACTIONS][2];
  double roadPsi[NAD_EC0_ROAD_ROWS][3];          // psi0, psi1, psi2
  double footPsi[NAD_EC0_FOOT_ROWS][3];
  double railPsi[NAD_EC0_RAIL_ROWS][3];          // psi1 of rows 1, 2 and 9 is a marker
  double tracks[3];                              // psi of one, two, three or more loaded tracks
};

NadEC0Block* Init_NAD_EC0_Block(NadEC0Block* block);
// Returns the result of the last print (0 for a null file or block).
int Write_NAD_EC0_Block(FILE* file, const NadEC0Block* block);
// Reads over the block's values.  status 1: an annex file, positioned after
// the "#EC0" line; 0: a record of the old collection (the body is searched
// from its " Lastfaktoren" line).  1 when everything the section holds was
// read, 0 when a number failed or the old record has no load factors.
int Read_NAD_EC0_Block(FILE* file, NadEC0Block* block, int status);
int Compare_NAD_EC0_Blocks(const NadEC0Block* a, const NadEC0Block* b);
void Copy_NAD_EC0_Block(NadEC0Block* to, const NadEC0Block* from);
