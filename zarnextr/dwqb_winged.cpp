// Winged-edge topology of the full analysis: the lines at each node linked
// to their angular neighbours, the connected parts, the faces of the planar
// graph classed as closed cells or outer boundaries, the cell buffer in which
// the cells of a part are collected for their shear-flow system, and the
// walks over those cells.
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "itools/trackmem.h"
#include "zarnextr/dwqb_topology.h"

enum { NODE_IN_PART = 0x2000 };

static const DWQBNode* angle_node;  // the node whose lines are being sorted

// The direction in which a line leaves the node, reduced into [0, 2 pi).
static double Angle_At_Node(const DWQBLine* line, const DWQBNode* node) {
  const DWQBLineGeometry* g = &line->geometry;
  double angle = line->start == node ? g->direction + g->phi : g->direction + M_PI - g->phi;
  angle = std::fmod(angle, 2.0 * M_PI);
  return angle < 0.0 ? angle + 2.0 * M_PI : angle;
}

int Compare_DWQB_Line_Angles(const DWQBLine* a, const DWQBLine* b) {
  assert(angle_node);
  double x = Angle_At_Node(a, angle_node), y = Angle_At_Node(b, angle_node);
  return x < y ? -1 : x > y ? 1 : 0;
}

static int Compare_Entries(const void* a, const void* b) {
  return Compare_DWQB_Line_Angles(*static_cast<DWQBLine* const*>(a),
                                  *static_cast<DWQBLine* const*>(b));
}

static void Link_Lines_At_Node(DWQBNode* node) {
  static DWQBLine* lines[DWQB_MAX_LINES_AT_NODE];
  int k = 0;
  for (DWQBLine* line = DWQB_Model.line_head; line && k < DWQB_MAX_LINES_AT_NODE; line = line->next)
    if (line->start == node || line->end == node) lines[k++] = line;
  if (k == 0) return;
  angle_node = node;
  std::qsort(lines, size_t(k), sizeof lines[0], Compare_Entries);
  for (int j = 0; j < k; ++j) {
    DWQBLine* line = lines[j];
    DWQBLine* before = lines[(j + k - 1) % k];
    DWQBLine* after = lines[(j + 1) % k];
    if (line->start == node) {  // a line from the node to itself: at its start only
      line->start_prev = before;
      line->start_next = after;
    } else {
      line->end_prev = before;
      line->end_next = after;
    }
  }
}

static int Touches_Part(const DWQBLine* line) {
  return (line->start && (line->start->flags & NODE_IN_PART)) ||
         (line->end && (line->end->flags & NODE_IN_PART));
}

static void Join_Part(DWQBLine* line, DWQBLine* head) {
  line->part = head;
  if (line->start) line->start->flags |= NODE_IN_PART;
  if (line->end) line->end->flags |= NODE_IN_PART;
}

// Every line joins the part of the first line it is connected with.
static int Find_Parts(void) {
  int parts = 0;
  for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next) node->flags &= ~NODE_IN_PART;
  for (DWQBLine* head = DWQB_Model.line_head; head; head = head->next) {
    if (head->part) continue;
    parts += 1;
    Join_Part(head, head);
    for (int added = 1; added;) {
      added = 0;
      for (DWQBLine* line = head->next; line; line = line->next) {
        if (line->part || !Touches_Part(line)) continue;
        Join_Part(line, head);
        added = 1;
      }
    }
  }
  return parts;
}

// A face side takes the class of the face it belongs to.
static void Take_Face_Class(const DWQBLine* line, DWQBLine* face, uint32_t* flags,
                            const char* side_name) {
  if (!face) {
    std::printf("_Winged_Edge_Structure: Line[%d,%s] nicht verknuepft.\n", line->id, side_name);
    return;
  }
  uint32_t from = 0;
  if (*flags & DWQB_FACE_BEGUN_ON_1)
    from = face->side1_flags;
  else if (*flags & DWQB_FACE_BEGUN_ON_2)
    from = face->side2_flags;
  *flags |= from & (DWQB_FACE_CELL | DWQB_FACE_OUTER);
}

void _Winged_Edge_Structure(void) {
  int n_lines = 0, n_nodes = 0, n_cells = 0;
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next, ++n_lines) {
    line->start_next = line->start_prev = line->end_prev = line->end_next = nullptr;
    line->side1_flags = line->side2_flags = 0;
    line->side1_face = line->side2_face = nullptr;
    line->part = nullptr;
  }
  for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next, ++n_nodes)
    if (node->use_count > 1) Link_Lines_At_Node(node);
  int n_parts = Find_Parts();
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (!line->start || !line->end) continue;  // a line without nodes bounds no face
    if (!line->side1_face) {
      _Winged_Edge_Outline(line, DWQB_WALK_SIDE_1);
      if (line->side1_flags & DWQB_FACE_CELL) n_cells += 1;
    }
    if (!line->side2_face) {
      _Winged_Edge_Outline(line, DWQB_WALK_SIDE_2);
      if (line->side2_flags & DWQB_FACE_CELL) n_cells += 1;
    }
  }
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    Take_Face_Class(line, line->side1_face, &line->side1_flags, "links");
    Take_Face_Class(line, line->side2_face, &line->side2_flags, "rechts");
  }
  if (n_nodes + n_cells - n_lines != n_parts)
    std::printf("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = "
                "%d + %d - %d - %d = %d != 0\n",
                n_nodes, n_cells, n_lines, n_parts, n_nodes + n_cells - n_lines - n_parts);
}

// Signed area swept by the centreline from the origin: the chord, or the
// polygon through the points of an arc.
static double Centreline_Area(const DWQBLine* line) {
  const DWQBLineGeometry* g = &line->geometry;
  double sums[DWQB_SECTION_SUMS] = {};
  int first = 0;
  int chords = g->pieces < 1 ? 1 : g->pieces;
  double y0 = g->ya, z0 = g->za;
  for (int k = 1; k <= chords; ++k) {
    double y1 = g->ye, z1 = g->ze;
    if (k < chords) Get_DWQB_Line_Point(-1.0 + 2.0 * k / chords, 0.0, g, &y1, &z1);
    Add_Polygon_Edge_Moments(sums, &first, y0, z0, y1, z1);
    y0 = y1;
    z0 = z1;
  }
  return sums[DWQB_S_A];
}

static int Same_Face(DWQBLine* face, uint32_t flags, const DWQBLine* start, uint32_t start_flags) {
  return face == start && (flags & DWQB_FACE_BEGUN) == (start_flags & DWQB_FACE_BEGUN);
}

// The walk keeps the face on its left: at every node it turns into the line
// that precedes the arriving one in angle order, and back along the line
// itself at a free end.
void _Winged_Edge_Outline(DWQBLine* start, uint32_t flags) {
  assert(start && (flags & (DWQB_SIDE_1 | DWQB_SIDE_2)));
  const uint32_t start_flags = flags;
  DWQBLine* line = start;
  int count = 0;
  double area = 0.0;
  for (;;) {
    int on_1 = (flags & DWQB_SIDE_1) != 0;
    DWQBLine** face = on_1 ? &line->side1_face : &line->side2_face;
    if (*face) {
      std::printf("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
      return;
    }
    *face = start;
    (on_1 ? line->side1_flags : line->side2_flags) = flags;
    if (on_1 ? Same_Face(line->side2_face, line->side2_flags, start, start_flags)
             : Same_Face(line->side1_face, line->side1_flags, start, start_flags))
      count -= 1;  // both sides of the line lie in this face
    else
      count += 1;
    area += on_1 ? Centreline_Area(line) : -Centreline_Area(line);

    const DWQBNode* node = on_1 ? line->end : line->start;
    DWQBLine* next = on_1 ? line->end_prev : line->start_prev;
    uint32_t side;
    if (!next) {
      next = line;
      side = on_1 ? DWQB_SIDE_2 : DWQB_SIDE_1;
    } else if (next->start == node) {
      side = DWQB_SIDE_1;
    } else if (next->end == node) {
      side = DWQB_SIDE_2;
    } else {
      std::printf("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", line->id,
                  unsigned(flags));
      std::printf("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
      return;
    }
    line = next;
    flags = (flags & ~uint32_t(DWQB_SIDE_1 | DWQB_SIDE_2)) | side;
    if (line == start && flags == start_flags) break;
  }
  uint32_t face_class = count == 0 || area < 0.0 ? DWQB_FACE_OUTER : DWQB_FACE_CELL;
  (start_flags & DWQB_SIDE_1 ? start->side1_flags : start->side2_flags) |= face_class;
}

// ---------------------------------------------------------------------------
// Cell buffer

DWQBCellBuffer DWQB_Cell_Buffer;
static void* cell_block;

static size_t Cell_Block_Bytes(int cells) {
  size_t n = size_t(cells);
  return n * sizeof(DWQBCellPair) + (n * n + 3 * n) * sizeof(double);
}

int REALLOC_DWQB_CELLS_BUFFER(DWQBLine* line, uint32_t flags) {
  DWQBCellBuffer* b = &DWQB_Cell_Buffer;
  int n = b->count + 1;
  if (n > b->capacity) {
    int capacity = b->count + 11;
    void* grown =
        Tracked_Realloc(__FILE__, __LINE__, "null", cell_block, Cell_Block_Bytes(capacity));
    if (!grown) {
      // Without all its cells a part would get the open torsion constant.
      std::printf("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n);
      std::fflush(stdout);
      Abort_Out_Of_Memory();
    }
    cell_block = grown;
    b->capacity = capacity;
  }
  static_assert(sizeof(DWQBCellPair) % alignof(double) == 0, "matrix aligned after the pairs");
  b->cells = static_cast<DWQBCellPair*>(cell_block);
  b->matrix = reinterpret_cast<double*>(b->cells + n);
  b->vectors = b->matrix + size_t(n) * size_t(n);
  b->doubles = n * n + 3 * n;
  b->count = n;
  b->cells[n - 1].line = line;
  b->cells[n - 1].flags = flags;
  return 1;
}

// ---------------------------------------------------------------------------
// Walks over the cells of a part

static int Is_Cell_Of(const DWQBLine* face, uint32_t flags, const DWQBLine* line) {
  return face == line && (flags & DWQB_FACE_CELL);
}

int Walk_DWQB_Cell_Lines(DWQBResultNode** records, int count, DWQBLine* cell, uint32_t flags,
                         const DWQBCellWalker* walker) {
  if (!walker) return 0;
  if (walker->cell_begin && !walker->cell_begin(cell, flags)) return 0;
  if (walker->line) {
    for (int i = 0; i < count; ++i) {
      DWQBLine* line = records[i] ? records[i]->line : nullptr;
      if (!line) continue;
      // Selected by the representative alone: a line with the cell on both
      // sides is visited twice.
      if (Is_Cell_Of(line->side1_face, line->side1_flags, cell) &&
          !walker->line(line, line->side1_flags))
        return 0;
      if (Is_Cell_Of(line->side2_face, line->side2_flags, cell) &&
          !walker->line(line, line->side2_flags))
        return 0;
    }
  }
  if (walker->cell_end) return walker->cell_end(cell, flags) != 0;
  return 1;
}

int Walk_DWQB_Cells(DWQBResultNode* part, const DWQBCellWalker* walker) {
  if (!part || !walker || part->kind != DWQB_RECORD_GROUP) return 0;
  for (int i = 0; i < part->count; ++i) {
    DWQBLine* line = part->members[i] ? part->members[i]->line : nullptr;
    if (!line) continue;
    int cell_1 = Is_Cell_Of(line->side1_face, line->side1_flags, line);
    int cell_2 = Is_Cell_Of(line->side2_face, line->side2_flags, line);
    if (cell_1 &&
        !Walk_DWQB_Cell_Lines(part->members, part->count, line, line->side1_flags, walker))
      return 0;
    if (cell_2 && cell_1 &&
        (line->side1_flags & DWQB_FACE_BEGUN) == (line->side2_flags & DWQB_FACE_BEGUN))
      continue;  // one face on both sides, visited once
    if (cell_2 &&
        !Walk_DWQB_Cell_Lines(part->members, part->count, line, line->side2_flags, walker))
      return 0;
  }
  return 1;
}

int Code_DWQB_Chain_Entry(DWQBShearPair* entry, void* code) {
  DWQBChainCode* c = static_cast<DWQBChainCode*>(code);
  assert(entry && c);
  c->code += 1;
  if (entry->line != c->line) return 1;
  int reversed = (entry->flags & DWQB_CHAIN_REVERSED) != 0;
  c->direction = reversed ? -1 : 1;
  if (entry->flags & 0x20000) c->code += 1000;  // begun at a free end or at a junction
  if (entry->flags & DWQB_CHAIN_END) c->code += 2000;
  if (entry->flags & DWQB_CHAIN_GROUP) c->code += 10000;
  if (reversed) c->code = -c->code;
  return 0;
}
