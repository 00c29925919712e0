// The result tree of the full analysis: one group per connected part with
// the records of its lines, the chains along which the static moments of
// each part are accumulated, and the integrals of every line: exact area
// integrals of its outline, the box, the perimeters facing closed cells or
// not, the centre-line integrals and its torsion constants.
//
// A chain starts at a free end where there is one, otherwise at a line of a
// closed cell, and runs on as long as the node it reaches has exactly one
// line end left; a junction ends it, and the static moments that arrive
// there are picked up by the chain that leaves the junction last.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "zarnextr/dwqb_full.h"
#include "zarnextr/dwqb_topology.h"

// ---------------------------------------------------------------------------
// Chains

static int Is_Cell_Side(const DWQBLine* face, uint32_t flags) {
  return face && (flags & DWQB_FACE_CELL);
}

static int Same_Face(const DWQBLine* a, uint32_t fa, const DWQBLine* b, uint32_t fb) {
  return a == b && (fa & DWQB_FACE_BEGUN) == (fb & DWQB_FACE_BEGUN);
}

// 1 when a placed line of the part borders the face.
static int Face_Entered(const DWQBResultNode* part, const DWQBLine* face, uint32_t flags) {
  for (int i = 0; i < part->count; ++i) {
    const DWQBLine* l = part->members[i]->line;
    if (!l || !l->mark) continue;
    if ((Is_Cell_Side(l->side1_face, l->side1_flags) &&
         Same_Face(l->side1_face, l->side1_flags, face, flags)) ||
        (Is_Cell_Side(l->side2_face, l->side2_flags) &&
         Same_Face(l->side2_face, l->side2_flags, face, flags)))
      return 1;
  }
  return 0;
}

// Sort key of a start line inside closed cells: lines bordering a cell
// before those bordering none, then fewer cells, then fewer cells already
// entered by the part's placed lines, then fewer line ends left at a node.
static int Cell_Rank(const DWQBResultNode* part, const DWQBLine* line) {
  int cells = 0, entered = 0;
  if (Is_Cell_Side(line->side1_face, line->side1_flags)) {
    cells += 1;
    entered += Face_Entered(part, line->side1_face, line->side1_flags);
  }
  if (Is_Cell_Side(line->side2_face, line->side2_flags)) {
    cells += 1;
    entered += Face_Entered(part, line->side2_face, line->side2_flags);
  }
  int ends = std::min(std::min(line->start->index, line->end->index), 999);
  return (cells == 0 ? 1000 : cells * 10 + entered) * 1000 + ends;
}

// The line and node at which the next chain starts: a free end first, else
// the best ranked line at its node with fewer line ends left.
static DWQBLine* Find_Chain_Start(const DWQBResultNode* part, DWQBNode** node) {
  for (int i = 0; i < part->count; ++i) {
    DWQBLine* l = part->members[i]->line;
    if (!l || l->mark) continue;
    if (l->start->index == 1 || l->end->index == 1) {
      *node = l->start->index == 1 ? l->start : l->end;
      return l;
    }
  }
  DWQBLine* best = nullptr;
  int best_rank = 0;
  for (int i = 0; i < part->count; ++i) {
    DWQBLine* l = part->members[i]->line;
    if (!l || l->mark) continue;
    int rank = Cell_Rank(part, l);
    if (!best || rank < best_rank) {
      best = l;
      best_rank = rank;
    }
  }
  if (best) *node = best->end->index < best->start->index ? best->end : best->start;
  return best;
}

static DWQBLine* Unplaced_Line_At(const DWQBResultNode* part, const DWQBNode* node) {
  for (int i = 0; i < part->count; ++i) {
    DWQBLine* l = part->members[i]->line;
    if (l && !l->mark && (l->start == node || l->end == node)) return l;
  }
  return nullptr;
}

// Places the line as the part's next chain entry, entered at `from`; the
// node where the walk goes on, or null when a node has no line end left.
static DWQBNode* Place_Line(DWQBResultNode* part, DWQBLine* line, DWQBNode* from, uint32_t code) {
  line->mark = 1;  // handled, placed or not
  int loop = line->start == line->end;
  if (line->start->index < 1 + loop || line->end->index < 1) {
    std::printf("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
                line->id);
    return nullptr;
  }
  line->start->index -= 1;
  line->end->index -= 1;
  DWQBShearPair* entry = &part->chain[part->chain_count++];
  entry->line = line;
  int reversed = from == line->end && !loop;
  entry->flags = code | (reversed ? DWQB_CHAIN_REVERSED : DWQB_CHAIN_FORWARD);
  line->record->chain = entry;
  return reversed ? line->start : line->end;
}

// 0 when a line of the part could not be placed.
static int Place_Chains(DWQBResultNode* part) {
  int complete = 1;
  for (int i = 0; i < part->count; ++i)
    if (part->members[i]->line) part->members[i]->line->mark = 0;
  for (;;) {
    DWQBNode* node = nullptr;
    DWQBLine* line = Find_Chain_Start(part, &node);
    if (!line) break;
    uint32_t code = node->index > 1 ? DWQB_CHAIN_AT_JUNCTION : DWQB_CHAIN_AT_FREE_END;
    int placed = 0;
    while (line) {
      node = Place_Line(part, line, node, code);
      if (!node) {
        complete = 0;
        break;
      }
      placed += 1;
      code = 0;
      line = node->index == 1 ? Unplaced_Line_At(part, node) : nullptr;
    }
    if (placed) part->chain[part->chain_count - 1].flags |= DWQB_CHAIN_END;
  }
  return complete;
}

int Build_DWQB_Result_Tree(void) {
  int lines = 0, parts = 0;
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    lines += 1;
    if (line->part == line) parts += 1;
  }
  DWQBResultNode* root = Prepare_DWQB_Result_Buffer(parts, lines);
  for (DWQBLine* head = DWQB_Model.line_head; head; head = head->next) {
    if (head->part != head) continue;
    DWQBResultNode* part = Add_DWQB_Result_Part();
    for (DWQBLine* line = head; line; line = line->next)
      if (line->part == head) Add_DWQB_Result_Line(part, line);
  }
  int complete = 1, entries = 0;
  for (int i = 0; i < root->count; ++i) {
    complete &= Place_Chains(root->members[i]);
    entries += root->members[i]->chain_count;
  }
  DWQBResultNode* shear = Get_DWQB_Shear_Root();
  shear->chain_count = entries;
  if (root->count != parts || shear->count != lines || entries != lines) {
    std::printf("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != "
                "(%d Teile, %d Linien, %d Schub-Linien)\n",
                root->count, shear->count, entries, parts, lines, lines);
    complete = 0;
  }
  return complete;
}

// ---------------------------------------------------------------------------
// Integrals of a line

double Measure_DWQB_Outline(const DWQBLineOutline* piece, double* sums, int* first) {
  int chords = Count_DWQB_Outline_Chords(piece);
  double length = 0.0, y0, z0;
  Get_DWQB_Outline_Point(-1.0, piece, &y0, &z0);
  for (int k = 1; k <= chords; ++k) {
    double y1, z1;
    Get_DWQB_Outline_Point(k == chords ? 1.0 : -1.0 + 2.0 * k / chords, piece, &y1, &z1);
    if (sums) Add_Polygon_Edge_Moments(sums, first, y0, z0, y1, z1);
    length += std::hypot(y1 - y0, z1 - z0);
    y0 = y1;
    z0 = z1;
  }
  return length;
}

// Whether an outline piece faces a closed cell, and whether it counts for
// the perimeter at all: the end faces only at a free end.  The outline's
// side 1 lies in the line's side-2 face of the topology.
static int Piece_Faces_Cell(const DWQBLine* line, int k, int* counts) {
  int free_start = !line->start_prev && !line->start_next;
  int free_end = !line->end_prev && !line->end_next;
  *counts = (k == 0 || k == 9) ? free_start : (k == 4 || k == 5) ? free_end : 1;
  int side_2 = (k >= 1 && k <= 3) || k == 0 || k == 9;
  return side_2 ? Is_Cell_Side(line->side2_face, line->side2_flags)
                : Is_Cell_Side(line->side1_face, line->side1_flags);
}

static double Thickness_At(const DWQBLine* line, double xi) {
  return line->tm + xi * (line->param.te - line->param.ta) * 0.5;
}

static void Integrate_Line(DWQBResultNode* record) {
  double* s = record->sums;
  for (double& x : record->sums) x = 0.0;
  const DWQBLine* line = record->line;
  const DWQBLineGeometry* g = &line->geometry;
  int first = 0;
  for (int k = 0; k < DWQB_OUTLINE_COUNT; ++k) {
    const DWQBLineOutline* piece = &line->outlines[k];
    if (!Is_DWQB_Outline_Valid(piece)) continue;
    double length = Measure_DWQB_Outline(piece, s, &first);
    int counts;
    int inner = Piece_Faces_Cell(line, k, &counts);
    if (record->kind == DWQB_RECORD_LINE && counts)
      s[inner ? DWQB_S_INNER_PERIMETER : DWQB_S_OUTER_PERIMETER] += length;
  }
  s[DWQB_S_T_MIN] = std::fmin(line->param.ta, line->param.te);
  s[DWQB_S_T_MAX] = std::fmax(line->param.ta, line->param.te);

  double* c = s + DWQB_S_CENTRE_LINE;
  Calc_DWQB_Line_Part_Values(line, 1.0, &c[DWQB_S_A], &c[DWQB_S_Y], &c[DWQB_S_Z], &c[DWQB_S_YY],
                             &c[DWQB_S_ZZ], &c[DWQB_S_YZ]);
  double xi[DWQB_GAUSS_MAX_POINTS], w[DWQB_GAUSS_MAX_POINTS];
  int n = Get_DWQB_Gauss_Points(Count_DWQB_Subintervals(g), xi, w);
  for (int k = 0; k < n; ++k) {
    double y, z;
    Get_DWQB_Line_Point(xi[k], 0.0, g, &y, &z);
    double f = w[k] * Thickness_At(line, xi[k]) * g->length;
    c[DWQB_S_YYY] += f * y * y * y;
    c[DWQB_S_YYZ] += f * y * y * z;
    c[DWQB_S_YZZ] += f * y * z * z;
    c[DWQB_S_ZZZ] += f * z * z * z;
  }
  s[DWQB_S_IT_OPEN] = Calc_DWQB_Strip_Torsion_Constant(line);
  Calc_DWQB_Line_Torsion_Constant(line, &s[DWQB_S_IT_JOINTS]);
}

void Integrate_DWQB_Line_Records(void) {
  const DWQBResultNode* shear = Get_DWQB_Shear_Root();
  if (!shear) return;
  for (int i = 0; i < shear->count; ++i) {
    DWQBResultNode* r = shear->members[i];
    if (r && (r->kind == DWQB_RECORD_LINE || r->kind == DWQB_RECORD_BARE_LINE) && r->count == 1 &&
        r->line)
      Integrate_Line(r);
  }
}

void Get_DWQB_Centre_Line_Sums(const DWQBResultNode* record, DWQBSectionSums* out) {
  assert(record && out);
  for (int i = 0; i < 10; ++i) out->value[i] = record->sums[DWQB_S_CENTRE_LINE + i];
  for (int i = DWQB_S_Y_MIN; i <= DWQB_S_T_MAX; ++i) out->value[i] = record->sums[i];
}
