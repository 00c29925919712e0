// Topology of the thin-walled section and the outlines of its lines.
//
// The full analysis treats the section as a planar graph: the lines at every
// node are linked to their angular neighbours, every face of the graph is
// walked and classed as a closed cell or an outer boundary, and the closed
// cells of a part are collected in the cell buffer for their shear-flow
// systems.  The line model finds its cells instead as rings of a spanning
// tree of the node graph.  With the neighbours known, every line gets its
// true outline: the two faces cut where they meet the faces of the
// neighbouring lines, rounded where the caller asks for it, and cut square
// or rotated at free ends.
#pragma once

#include <cstdint>

#include "zarnextr/dwqb.h"
#include "zarnextr/dwqb_analysis.h"

// ---------------------------------------------------------------------------
// Faces of the planar graph
//
// Side 1 of a line is met when the line is travelled from its start to its
// end node in a face walk, which keeps the face on its left; side 2 when it is
// travelled back.  A face is named by the line from which it was walked (its
// representative) together with the bits DWQB_FACE_BEGUN.

enum : uint32_t {
  DWQB_SIDE_1 = 0x1,
  DWQB_SIDE_2 = 0x2,
  DWQB_FACE_BEGUN_ON_2 = 0x10,
  DWQB_FACE_BEGUN_ON_1 = 0x20,
  DWQB_FACE_BEGUN = 0x30,
  DWQB_FACE_CELL = 0x10000,
  DWQB_FACE_OUTER = 0x20000,
  DWQB_WALK_SIDE_1 = 0x29,  // start flags of a walk on side 1
  DWQB_WALK_SIDE_2 = 0x16,
};

enum { DWQB_MAX_LINES_AT_NODE = 100 };  // further lines at a node stay unlinked

// Links every line to its angular neighbours at both nodes, finds the
// connected parts (DWQBLine.part), walks and classes every face and checks
// Euler's relation.  Inconsistencies are reported on standard output.
void _Winged_Edge_Structure(void);
// Walks one face from a side of a line that no face has claimed yet.
void _Winged_Edge_Outline(DWQBLine* start, uint32_t flags);
// Order of two lines by their angle at the node being linked.
int Compare_DWQB_Line_Angles(const DWQBLine* a, const DWQBLine* b);

// The closed cells of the part being processed: the pairs (representative,
// side flags) first, then a count × count matrix and three vectors of count.
struct DWQBCellPair {
  DWQBLine* line;
  uint32_t flags;
};
struct DWQBCellBuffer {
  int count;              // users set it to 0 before they collect a part's cells
  int capacity;           // cells the allocation holds
  DWQBCellPair* cells;
  double* matrix;         // row by row
  double* vectors;        // three vectors of count, one after the other
  int doubles;            // count² + 3 count
};
extern DWQBCellBuffer DWQB_Cell_Buffer;

// Appends a cell, growing the buffer by eleven cells when full.  Returns 1;
// when memory runs out the process ends after one line on standard output.
int REALLOC_DWQB_CELLS_BUFFER(DWQBLine* line, uint32_t flags);

// Callbacks of a walk over the closed cells of a part; an empty slot is
// skipped and the first 0 returned ends the walk.
struct DWQBCellWalker {
  int (*cell_begin)(DWQBLine* cell, uint32_t flags);
  int (*line)(DWQBLine* line, uint32_t side_flags);  // the flags of the side facing the cell
  int (*cell_end)(DWQBLine* cell, uint32_t flags);
};
int Walk_DWQB_Cells(DWQBResultNode* part, const DWQBCellWalker* walker);
int Walk_DWQB_Cell_Lines(DWQBResultNode** records, int count, DWQBLine* cell, uint32_t flags,
                         const DWQBCellWalker* walker);

// Position of a line in a chain, as a chain-entry callback of a section walk:
// code is the 1-based position plus 1000 at a chain begun at a free end, 2000
// at its last entry and 10000 at the first of a group, negated for a reversed
// entry.  Returns 0 (ending the walk) at the line asked for.
struct DWQBChainCode {
  DWQBLine* line;  // the line asked for
  int code;
  int direction;   // 1, or -1 for a reversed entry
};
int Code_DWQB_Chain_Entry(DWQBShearPair* entry, void* code);

// ---------------------------------------------------------------------------
// Cells of the line model: one ring per line that closes a cycle of the
// spanning tree of the node graph

// One item of a ring, consistently oriented: the ring runs from a to b.
struct DWQBCellItem {
  DWQBNode* a;
  DWQBNode* b;
  DWQBLine* line;  // the line joining a and b
  DWQBCellItem* prev;
  DWQBCellItem* next;
};

// Sets DWQB_Model.cell_count to the number of rings, or -1 when the node
// graph is not connected.  The rings of an earlier search are released first.
void Find_DWQB_Cells(void);
// The ring of a cell (its first item), null outside 0 .. cell count - 1.
DWQBCellItem* Get_DWQB_Cell_Ring(int cell);
// Returns every ring item to the free list; the cell count is left alone.
void Release_DWQB_Cell_Rings(void);

// Cursor over the lines of a ring, or over those it shares with a second.
struct DWQBCellCursor {
  DWQBCellItem* ring;
  DWQBCellItem* item;  // the next item to look at; null when done
  int other;           // the second cell, or -1
};
void Start_DWQB_Cell_Cursor(DWQBCellCursor* cursor, int cell, int other);
// The next line and its sign: +1 when the ring runs along the line from its
// start to its end; with a second cell, +1 when both rings run along it the
// same way.  Null at the end of the ring.
DWQBLine* Next_DWQB_Cell_Line(double* sign, DWQBCellCursor* cursor);

// Chains of the line model's static moments: every search record gets back
// its links before a new set of chains.
void Reset_DWQB_Chain_Links(void);
// The node at which the next chain starts, with the line to try first in
// *hint (or null); null when no chain is left.
DWQBNode* Find_DWQB_Chain_Start(DWQBLine** hint);

// ---------------------------------------------------------------------------
// Outlines of the lines

// Outline side codes of a corner: bit 0x2 selects side 2 (offset +1).
enum { DWQB_OUTLINE_SIDE_1 = 5, DWQB_OUTLINE_SIDE_2 = 10 };

// Builds the ten outline pieces of every line; needs the winged-edge links.
void _Set_Line_Outlines(void);
// One corner at a node: the arriving line l1 (or null) with its transition
// and end-face pieces, the leaving line l2 (or null) with its end-face and
// transition pieces.  A null line makes the other's end a free end.
void _Line_Outline(DWQBNode* node, DWQBLine* l1, int side1, DWQBLineOutline* transition1,
                   DWQBLineOutline* end_face1, DWQBLine* l2, int side2,
                   DWQBLineOutline* end_face2, DWQBLineOutline* transition2);
// Where the line through the node at the angle theta + pi/2 meets the face
// of the line at offset c; *xi is the start value and the answer.  1 found.
int _Calc_Line_Node_Rot_Outline(const DWQBNode* node, double theta, double* xi,
                                const DWQBLine* line, double c);
// A point at the depth d in [-1, 1] between the centreline (0) and the
// side-1 (-1) or side-2 (+1) outline, at xi in [-1, 1].
void Get_DWQB_Line_Depth_Point(const DWQBLine* line, double xi, double d, double* y, double* z);
