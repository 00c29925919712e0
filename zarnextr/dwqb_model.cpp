// The thin-walled model record: emptying and resetting it, adding nodes and
// lines (recycled through free lists), the flat tables and the lookups of
// lines by id with their one-entry cache.
#include <cassert>
#include <cstring>

#include "itools/trackmem.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/dwqb_analysis.h"
#include "zarnextr/xmasque.h"

// At program start the model is empty, as after a reset.
DWQBModel DWQB_Model = {
    " ", -1, {-1, -1}, 0, {}, 0, {}, 0, 0, DWQB_OK,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, {}, {}};

// A cleared record from the free list, or a new one; nodes and lines alike.
template <class Record>
static Record* Take_Record(Record** free_list) {
  // Pops the head of the free list when there is one, so records freed by Release_List are reused
  // before any new allocation; out of memory aborts, so callers never receive null.
  Record* r = *free_list;
  if (r) {
    *free_list = r->next;
  } else {
    r = static_cast<Record*>(Tracked_Malloc(__FILE__, __LINE__, "null", sizeof(Record)));
    if (!r) Abort_Out_Of_Memory();
  }
  *r = Record{};
  return r;
}

// Links the record after the current tail; its next stays null from the clearing in Take_Record,
// so it must be called only on a freshly taken record.
template <class Record>
static void Append_Record(Record* r, Record** head, Record** tail) {
  r->prev = *tail;
  if (*tail)
    (*tail)->next = r;
  else
    *head = r;
  *tail = r;
}

// The whole list goes in front of the free list in one step.
template <class Record>
static void Release_List(Record** head, Record** tail, Record** free_list) {
  // Splices the whole chain in front of the free list through the tail's next, with no walk over
  // the records; prev pointers keep their old values until Take_Record clears them.
  if (*head) {
    (*tail)->next = *free_list;
    *free_list = *head;
  }
  *head = *tail = nullptr;
}

static void Release_Extension_Object(void) {
  DWQBExtensionState* x = &DWQB_Model.extension;
  // The release callback runs only when an object, a table and a callback are all present; the
  // object pointer is cleared in every case.
  if (x->object && x->table && x->table->release) x->table->release(x->object, x->table->context);
  x->object = nullptr;
  x->failed = 0;  // the key stays: a request with it creates afresh
}

void Free_DWQB_Model(void) {
  DWQBModel* m = &DWQB_Model;
  m->status = DWQB_OK;
  Release_List(&m->line_head, &m->line_tail, &m->line_free);
  Release_List(&m->node_head, &m->node_tail, &m->node_free);
  // The cache would otherwise point into the free list, and a later lookup of the same id would
  // return a recycled record.
  m->cached_line_id = 0;
  m->cached_line = nullptr;
  for (DWQBMaskSlot& slot : m->masks) {
    if (slot.mask) Free_XMasque(slot.mask);
    slot.mask = nullptr;
    slot.built = 0;
    slot.failed = 0;
  }
  Release_Extension_Object();
  // The line records of the tree now lie on the free list.
  Clear_DWQB_Result_Tree();
}

void Reset_DWQB(void) {
  DWQBModel* m = &DWQB_Model;
  // Frees the lists, masks and extension object first, then restores the same defaults as the
  // static initialiser.
  Free_DWQB_Model();
  std::strcpy(m->name, " ");
  m->options = 0;
  m->results = DWQBResults{};
  m->section_number = -1;
  m->descriptor[0] = m->descriptor[1] = -1;
  m->flat.node_count = 0;
  m->flat.line_count = 0;
  m->cell_count = 0;
}

// Ids are not checked for duplicates; the node is appended at the tail, so list order is insertion
// order.
DWQBNode* Add_DWQB_Node(int id, double y, double z) {
  DWQBModel* m = &DWQB_Model;
  DWQBNode* node = Take_Record(&m->node_free);
  node->id = id;
  node->y = y;
  node->z = z;
  Append_Record(node, &m->node_head, &m->node_tail);
  return node;
}

DWQBLine* Add_DWQB_Line(int id, int type, int start_id, int end_id, const DWQBLineParams* params) {
  DWQBModel* m = &DWQB_Model;
  DWQBLine* line = Take_Record(&m->line_free);
  for (DWQBLineOutline& piece : line->outlines) piece.flags = DWQB_OUTLINE_INVALID;
  line->geometry.cos = 1.0;
  line->geometry.tolerance = 0.001;
  Append_Record(line, &m->line_head, &m->line_tail);
  line->id = id;
  line->type = type;
  if (params) line->param = *params;
  // The mean thickness comes from the parameters, or from the zeroed defaults when params is null.
  line->tm = (line->param.ta + line->param.te) * 0.5;
  // With duplicate ids the last node links, and every matching node counts.
  for (DWQBNode* node = m->node_head; node; node = node->next) {
    if (node->id == start_id) {
      line->start = node;
      node->use_count += 1;
    }
    if (node->id == end_id) {
      line->end = node;
      node->use_count += 1;
    }
  }
  // The line stays in the list with a null node; the later loops skip such lines, and the missing
  // node is reported only through the status.
  if (!line->start || !line->end) {
    m->status = DWQB_MISSING_NODE;
    return line;
  }
  Calc_DWQB_Line_Geometry(line->start->y, line->start->z, line->end->y, line->end->z,
                          line->param.rise, line->param.ta, line->param.te, 0.001,
                          &line->geometry);
  return line;
}

void Add_DWQB_Line_Const(int id, int start_id, int end_id, double t) {
  DWQBLineParams p = {};
  p.ta = p.te = t;
  Add_DWQB_Line(id, 0, start_id, end_id, &p);
}

int Fill_DWQB_Flat_Tables(void) {
  DWQBFlatTables* t = &DWQB_Model.flat;
  t->node_count = 0;
  t->line_count = 0;
  int row = 0;
  // Each node receives its row as index, which the line rows then use. With 101 nodes, rows 0 to
  // 99 are filled, the 101st node gets index 100, and the function returns 1 with node_count 100
  // and line_count 0.
  for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next, ++row) {
    node->index = row;
    if (row == DWQB_FLAT_ROWS) return 1;  // the index 100 names no row
    t->node_id[row] = node->id;
    t->node_y[row] = float(node->y);
    t->node_z[row] = float(node->z);
    t->node_count = row + 1;
  }
  row = 0;
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next, ++row) {
    if (row == DWQB_FLAT_ROWS) {
      t->line_count = row;
      return 1;
    }
    t->line_id[row] = line->id;
    // A line without a node gets the row index -1.
    t->start_index[row] = line->start ? line->start->index : -1;
    t->end_index[row] = line->end ? line->end->index : -1;
    t->thickness[row] = float(line->tm);
  }
  t->line_count = row;
  return 0;
}

DWQBLine* Find_DWQB_Line(int id) {
  DWQBModel* m = &DWQB_Model;
  // The cached pointer must also be non-null, so the id 0 left by a reset never hits. With
  // duplicate ids, the first line in list order is found and cached, and a failed search leaves
  // the cache as it was.
  if (m->cached_line && m->cached_line_id == id) return m->cached_line;
  for (DWQBLine* line = m->line_head; line; line = line->next) {
    if (line->id == id) {
      m->cached_line = line;
      m->cached_line_id = id;
      return line;
    }
  }
  return nullptr;
}

DWQBLineOutline* Get_DWQB_Line_Outlines(int id) {
  DWQBLine* line = Find_DWQB_Line(id);
  return line ? line->outlines : nullptr;
}

int Get_DWQB_Line_Warping(int id, double* omega_a, double* omega_e) {
  const DWQBLine* line = Find_DWQB_Line(id);
  if (!line) return 0;
  if (omega_a) *omega_a = line->omega_a;
  if (omega_e) *omega_e = line->omega_e;
  return 1;
}

// Returns 0 for an unknown id; either array may be null and is then skipped.
int Get_DWQB_Line_Codes(int id, int codes[5], double values[4]) {
  const DWQBLine* line = Find_DWQB_Line(id);
  if (!line) return 0;
  if (codes) {
    codes[0] = line->element_start_at_end;
    codes[1] = line->element_end_at_end;
    codes[2] = line->element_start_row;
    codes[3] = line->element_end_row;
    codes[4] = line->element_kind;
  }
  if (values) {
    values[0] = line->element_thickness;
    values[1] = line->element_length;
    values[2] = line->element_start_cut;
    values[3] = line->element_end_cut;
  }
  return 1;
}
