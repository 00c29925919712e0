// Closed cells of the line model.  A breadth-first spanning tree of the node
// graph is grown from the first node; every line that joins two nodes
// already in the tree closes a cycle, which becomes the ring of one cell.
// The search records stay after the search: the static moments of the line
// model start their chains at them once no free end is left.
//
// The rings are oriented: each item runs from its node a to its node b and
// the next item begins where it ends, so that the sign of a line in a ring
// says in which sense the cell's circulating flow runs along it.
#include <cassert>
#include <cstring>

#include "itools/trackmem.h"
#include "zarnextr/dwqb_topology.h"

// A line of a search record: the parent's tree line first, then every line
// that closed a cycle at the record's node.
struct SearchLink {
  int record;
  DWQBLine* line;
};

struct SearchRecord {
  DWQBNode* node;
  int parent;           // -1 at the root
  DWQBLine* tree_line;  // the line from the parent
  SearchLink* links;    // grown as needed and kept for the next search
  size_t link_bytes;
  int link_count;
  int free_links;       // links not yet taken as chain starts
  int path_mark;
};

static SearchRecord* records;
static size_t record_bytes;
static int record_slots;  // records initialised so far
static int record_count;  // records filled by the last search
static int path_stamp;

static DWQBCellItem** rings;
static size_t ring_bytes;
static int last_ring = -1;  // the ring counter: rings 0 .. last_ring exist
static DWQBCellItem* free_items;

static DWQBCellItem* New_Item(DWQBNode* a, DWQBNode* b, DWQBLine* line) {
  DWQBCellItem* item = free_items;
  if (item) {
    free_items = item->next;
  } else {
    item = static_cast<DWQBCellItem*>(
        Tracked_Malloc(__FILE__, __LINE__, "null", sizeof(DWQBCellItem)));
    if (!item) Abort_Out_Of_Memory();
  }
  item->a = a;
  item->b = b;
  item->line = line;
  item->prev = item->next = item;
  return item;
}

// Puts item into the ring in front of at.
static void Insert_Before(DWQBCellItem* at, DWQBCellItem* item) {
  item->next = at;
  item->prev = at->prev;
  at->prev->next = item;
  at->prev = item;
}

void Release_DWQB_Cell_Rings(void) {
  for (int i = 0; i <= last_ring; ++i) {
    DWQBCellItem* head = rings[i];
    head->prev->next = free_items;  // the ring, opened behind its last item
    free_items = head;
  }
  last_ring = -1;
}

DWQBCellItem* Get_DWQB_Cell_Ring(int cell) {
  return cell >= 0 && cell <= last_ring ? rings[cell] : nullptr;
}

static void Store_Ring(DWQBCellItem* head) {
  size_t needed = size_t(last_ring + 2) * sizeof(DWQBCellItem*);
  rings = static_cast<DWQBCellItem**>(Grow_DWQB_Block(rings, &ring_bytes, needed));
  rings[++last_ring] = head;
}

static void Add_Link(SearchRecord* r, int record, DWQBLine* line) {
  size_t needed = size_t(r->link_count + 1) * sizeof(SearchLink);
  r->links = static_cast<SearchLink*>(Grow_DWQB_Block(r->links, &r->link_bytes, needed));
  r->links[r->link_count].record = record;
  r->links[r->link_count].line = line;
  r->link_count += 1;
}

static void Add_Record(DWQBNode* node, int parent, DWQBLine* tree_line) {
  SearchRecord* r = &records[record_count];
  r->node = node;
  r->parent = parent;
  r->tree_line = tree_line;
  if (parent >= 0) Add_Link(r, parent, tree_line);
  node->flags = ++record_count;  // the record of a node, counted from 1
}

// The line joining record p to record q closes a cycle.  The ring runs from
// p to q along that line, from q along q's latest link to record r, up the
// tree from r to the first record x on p's way to the root, and down from x
// to p.  Each ring thus holds a line that no earlier ring holds.
static void Close_Cycle(int p, int q, DWQBLine* line) {
  DWQBNode* pn = records[p].node;
  DWQBNode* qn = records[q].node;
  DWQBCellItem* head = New_Item(pn, qn, line);
  if (p != q) {  // not a line from the node to itself
    path_stamp += 1;
    for (int k = p; k >= 0; k = records[k].parent) records[k].path_mark = path_stamp;
    const SearchRecord* rq = &records[q];
    int c = q;
    if (rq->link_count > 0) {
      const SearchLink* last = &rq->links[rq->link_count - 1];
      c = last->record;
      Insert_Before(head, New_Item(qn, records[c].node, last->line));
    }
    for (; records[c].path_mark != path_stamp; c = records[c].parent)
      Insert_Before(head, New_Item(records[c].node, records[records[c].parent].node,
                                   records[c].tree_line));
    DWQBCellItem* before = head;  // the way down, found from its lower end
    for (int k = p; k != c; k = records[k].parent) {
      DWQBCellItem* item = New_Item(records[records[k].parent].node, records[k].node,
                                    records[k].tree_line);
      Insert_Before(before, item);
      before = item;
    }
  }
  Store_Ring(head);
  Add_Link(&records[q], p, line);
}

static void Clear_Records(int n) {
  size_t needed = size_t(n > 0 ? n : 1) * sizeof(SearchRecord);
  records = static_cast<SearchRecord*>(Grow_DWQB_Block(records, &record_bytes, needed));
  for (; record_slots < n; ++record_slots) records[record_slots] = SearchRecord{};
  for (int i = 0; i < n; ++i) {
    SearchRecord* r = &records[i];
    r->node = nullptr;
    r->parent = -1;
    r->tree_line = nullptr;
    r->link_count = r->free_links = 0;
    r->path_mark = 0;
  }
  record_count = 0;
}

void Find_DWQB_Cells(void) {
  DWQBModel* m = &DWQB_Model;
  Release_DWQB_Cell_Rings();
  int nodes = 0;
  for (DWQBNode* node = m->node_head; node; node = node->next, ++nodes) node->flags = 0;
  for (DWQBLine* line = m->line_head; line; line = line->next) line->mark = 0;
  Clear_Records(nodes);
  m->cell_count = 0;
  if (!m->node_head) return;
  Add_Record(m->node_head, -1, nullptr);
  for (int p = 0; p < record_count; ++p) {
    DWQBNode* pn = records[p].node;
    for (DWQBLine* line = m->line_head; line; line = line->next) {
      if (line->mark || !line->start || !line->end) continue;
      if (line->start != pn && line->end != pn) continue;
      line->mark = 1;
      DWQBNode* other = line->start == pn ? line->end : line->start;
      if (other->flags == 0)
        Add_Record(other, p, line);
      else
        Close_Cycle(p, other->flags - 1, line);
    }
  }
  m->cell_count = record_count < nodes ? -1 : last_ring + 1;
}

void Start_DWQB_Cell_Cursor(DWQBCellCursor* cursor, int cell, int other) {
  assert(cursor);
  cursor->ring = Get_DWQB_Cell_Ring(cell);
  cursor->item = cursor->ring;
  cursor->other = other;
}

static const DWQBCellItem* Find_Item(const DWQBCellItem* ring, const DWQBLine* line) {
  if (!ring) return nullptr;
  const DWQBCellItem* item = ring;
  do {
    if (item->line == line) return item;
    item = item->next;
  } while (item != ring);
  return nullptr;
}

DWQBLine* Next_DWQB_Cell_Line(double* sign, DWQBCellCursor* cursor) {
  assert(sign && cursor);
  while (cursor->item) {
    const DWQBCellItem* item = cursor->item;
    cursor->item = item->next == cursor->ring ? nullptr : item->next;
    if (cursor->other < 0) {
      *sign = item->a == item->line->start ? 1.0 : -1.0;
      return item->line;
    }
    const DWQBCellItem* shared = Find_Item(Get_DWQB_Cell_Ring(cursor->other), item->line);
    if (shared) {
      *sign = shared->a == item->a ? 1.0 : -1.0;
      return item->line;
    }
  }
  return nullptr;
}

void Reset_DWQB_Chain_Links(void) {
  for (int i = 0; i < record_count; ++i) records[i].free_links = records[i].link_count;
}

// The remaining line count of a node is kept in its index.
DWQBNode* Find_DWQB_Chain_Start(DWQBLine** hint) {
  assert(hint);
  *hint = nullptr;
  for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next)
    if (node->index == 1) return node;
  for (int i = 0; i < record_count; ++i) {
    SearchRecord* r = &records[i];
    if (r->free_links <= 1) continue;
    r->free_links -= 1;
    *hint = r->links[r->free_links].line;
    return r->node;
  }
  // Only closed cells are left whose nodes took no closing line: cut them
  // at the first line not yet walked rather than leave it without values.
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (line->mark == 0 && line->start && line->end) {
      *hint = line;
      return line->start;
    }
  }
  return nullptr;
}
