// Plate elements of the width-to-thickness checks: lines that continue one
// another in a straight line through nodes joining only these two form one
// element; an end is supported where another line is joined, free where the
// element ends alone.  In the full analysis the ends are cut back by the
// joints, as far as the line's faces are covered by the faces of the
// neighbours (or, for a section of two elements, lengthened out to the
// outer corner).
#include <cassert>
#include <cmath>

#include "zarnextr/dwqb_analysis.h"

// The undirected direction of a line in (0, pi].
static double Plate_Direction(const DWQBLine* line) {
  double d = std::atan2(line->end->y - line->start->y, line->end->z - line->start->z);
  return d > 0.0 ? d : d + M_PI;
}

static int Has_Nodes(const DWQBLine* line) { return line->start && line->end; }

DWQBLine* Next_DWQB_Plate_Line(const DWQBLine* first, const DWQBLine* current,
                               const DWQBNode* node) {
  assert(first && node);
  if (!Has_Nodes(first)) return nullptr;
  double df = Plate_Direction(first);
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (line == current || !Has_Nodes(line)) continue;
    if (line->start != node && line->end != node) continue;
    if ((line->start == first->start && line->end == first->end) ||
        (line->start == first->end && line->end == first->start))
      continue;
    double d = std::fabs(df - Plate_Direction(line));
    if (d < 0.1 || d > M_PI - 0.1) return line;
  }
  return nullptr;
}

static int Row_Of(const DWQBLine* line) {
  int row = 0;
  for (const DWQBLine* l = DWQB_Model.line_head; l && l != line; l = l->next) ++row;
  return row;
}

// Follows the element from the node over collinear lines through nodes of
// two lines; the last line reached, *node the element's end there.
static DWQBLine* Extend(DWQBLine* first, const DWQBNode** node, int number) {
  DWQBLine* last = first;
  for (int guard = 0; (*node)->use_count == 2 && guard < 100000; ++guard) {
    DWQBLine* next = Next_DWQB_Plate_Line(first, last, *node);
    if (!next || next->element_number) break;  // a ring of lines in line, or another element's
    next->element_number = number;
    *node = next->start == *node ? next->end : next->start;
    last = next;
  }
  return last;
}

// The length cut off an end, as a fraction of the end line: how far the
// computed faces stop short of the node (rule 0, the largest) or reach past
// it (rule 1, the most negative).
static double End_Setback(const DWQBLine* x, int at_start, int rule) {
  const DWQBLineOutline* face2 = &x->outlines[2];
  const DWQBLineOutline* face7 = &x->outlines[7];
  double q = 0.0;
  if (face2->flags & DWQB_OUTLINE_COMPUTED) {
    double s = at_start ? (face2->xi1 + 1.0) * 0.5 : (1.0 - face2->xi2) * 0.5;
    q = rule == 0 ? std::fmax(q, s) : std::fmin(q, s);
  }
  if (face7->flags & DWQB_OUTLINE_COMPUTED) {
    double s = at_start ? (face7->xi2 + 1.0) * 0.5 : (1.0 - face7->xi1) * 0.5;
    q = rule == 0 ? std::fmax(q, s) : std::fmin(q, s);
  }
  return q;
}

struct Element {
  double length;     // ΣL
  double area;       // ΣL t
  double cut[2];     // reductions at start and end
};

// Takes the cut of one end off the element's sums.
static void Cut_End(Element* e, const DWQBLine* x, const DWQBNode* node, int rule, double uncut,
                    double* cut) {
  int at_start = x->start == node;
  double q = End_Setback(x, at_start, rule);
  if (q == 0.0) return;
  double lx = x->length;
  double near = at_start ? x->param.ta : x->param.te, far = at_start ? x->param.te : x->param.ta;
  e->length -= q * lx;
  e->area -= q * lx * (near * (2.0 - q) + q * far) * 0.5;
  *cut = q * lx / uncut;
}

int Calc_DWQB_Plate_Elements(int full, int rule) {
  if (!DWQB_Model.line_head) return 0;
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    line->element_number = 0;
    line->mark = 0;
  }
  int number = 1;
  for (DWQBLine* r = DWQB_Model.line_head; r; r = r->next) {
    if (r->element_number || r->mark || !Has_Nodes(r)) continue;
    if (full && r->type == 1) {
      r->element_kind = -2;
      r->mark = 1;  // visited, but starts no element
      continue;
    }
    r->element_number = number;
    const DWQBNode* p = r->start;
    const DWQBNode* q = r->end;
    const DWQBLine* s = Extend(r, &p, number);
    const DWQBLine* e = Extend(r, &q, number);

    Element el = {};
    for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
      if (line->element_number != number) continue;
      el.length += line->length;
      el.area += line->length * line->tm;
    }
    int start_held = p->use_count != 1, end_held = q->use_count != 1;
    int kind = (start_held ? 1 : 0) + (end_held ? 2 : 0);
    double thickness = el.length > 0.0 ? el.area / el.length : 1e-6;
    double length = el.length > 0.0 ? el.length : 0.0;
    if (full && el.length > 0.0) {
      double uncut = el.length;
      if (start_held) Cut_End(&el, s, p, rule, uncut, &el.cut[0]);
      if (end_held) Cut_End(&el, e, q, rule, uncut, &el.cut[1]);
      if (el.cut[0] != 0.0 || el.cut[1] != 0.0) {
        length = el.length > 0.0 ? el.length : 0.0;
        thickness = el.length > 0.0 ? el.area / el.length : 1e-6;
      }
    }
    if (thickness < 1e-6) thickness = 1e-6;

    int start_row = Row_Of(s), end_row = Row_Of(e);
    int first_seen = 0;
    for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
      if (line->element_number != number) continue;
      line->element_kind = first_seen ? -kind : kind;
      first_seen = 1;
      line->element_start_at_end = p == s->end;
      line->element_end_at_end = q == e->end;
      line->element_start_row = start_row;
      line->element_end_row = end_row;
      line->element_thickness = thickness;
      line->element_length = length;
      line->element_start_cut = el.cut[0];
      line->element_end_cut = el.cut[1];
    }
    number += 1;
  }
  return number - 1;
}
