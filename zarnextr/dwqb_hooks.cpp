// The extension point of the thin-walled model (one evaluation object per
// section, kept in DWQB_Model.extension) and small queries on lines.
#include <cmath>

#include "zarnextr/dwqb_hooks.h"
#include "zarnextr/dwqb_topology.h"

static int Full_Analysis_On(void) {
  return (DWQB_Model.options & DWQB_OPT_FULL_ANALYSIS) || DWQB_Model.full_analysis_switch;
}

DWQBExtensionTable* Set_DWQB_Extension_Table(DWQBExtensionTable* table) {
  DWQBExtensionTable* previous = DWQB_Model.extension.table;
  DWQB_Model.extension.table = table;
  return previous;
}

DWQBExtensionTable* Get_DWQB_Extension_Table(void) { return DWQB_Model.extension.table; }

void* Get_DWQB_Extension_Object(const double* key_record) {
  DWQBExtensionState* x = &DWQB_Model.extension;
  if (!key_record || !Full_Analysis_On()) return nullptr;
  // Keys within 1e-8 count as the same; a different key releases the old object through the
  // table's release slot, when there is one, before a fresh creation is tried.
  if (std::fabs(key_record[0] - x->key) > 1e-8) {
    if (x->object && x->table && x->table->release) x->table->release(x->object, x->table->context);
    x->object = nullptr;
    x->key = key_record[0];
  } else {
    // A creation that failed for this key is remembered, so no new attempt is made until the key
    // changes.
    if (x->failed) return nullptr;
    if (x->object) return x->object;
  }
  // The failed flag is set before the attempt and cleared only when create returns an object, so a
  // missing table or create slot also counts as a failure.
  x->failed = 1;
  if (x->table && x->table->create) {
    x->object = x->table->create(key_record, x->table->context);
    if (x->object) x->failed = 0;
  }
  return x->object;
}

void* Get_DWQB_Current_Extension_Object(void) {
  const DWQBExtensionState* x = &DWQB_Model.extension;
  return Full_Analysis_On() && !x->failed ? x->object : nullptr;
}

int Call_DWQB_Extension(void* a, void* b, void* c, void* d, void* e, void* f) {
  const DWQBExtensionTable* t = DWQB_Model.extension.table;
  if (!t || !t->evaluate) return 0;
  return t->evaluate(a, b, c, d, e, f, t->context);
}

int Walk_DWQB_Line_Segments(const DWQBLineGeometry* g, int n, DWQBSegmentCallback callback,
                            void* user) {
  if (!g || !callback) return 0;
  // With n < 0 the geometry's arc pieces are used; a straight line has no pieces, so the clamp
  // gives it one segment.
  int m = n < 0 ? g->pieces : n;
  if (m < 1) m = 1;
  double y0 = g->ya, z0 = g->za, xi0 = -1.0;
  int result = 0;
  for (int i = 1; i <= m; ++i) {
    // The last segment ends at the stored end point, not a recomputed one; for example m = 4 gives
    // ends at xi -1, -0.5, 0, 0.5 and 1.
    double y1 = g->ye, z1 = g->ze, xi1 = 1.0;
    if (i < m) {
      xi1 = -1.0 + 2.0 * i / m;
      Get_DWQB_Line_Point(xi1, 0.0, g, &y1, &z1);
    }
    result = callback(y0, z0, y1, z1, xi0, xi1, user);
    if (!result) return 0;
    y0 = y1;
    z0 = z1;
    xi0 = xi1;
  }
  return result;
}

int Get_DWQB_Line_Chain_Code(int id, int* direction) {
  DWQBLine* line = Find_DWQB_Line(id);
  if (!line) {
    if (direction) *direction = 0;
    return 0;
  }
  DWQBChainCode code = {line, 0, 1};
  DWQBWalker w = {};
  w.chain_entry = Code_DWQB_Chain_Entry;
  w.entry_data = &code;
  // Every section is walked with only the chain-entry slot set, and Code_DWQB_Chain_Entry fills
  // code and direction for the line.
  Walk_DWQB_Sections(&w);
  if (direction) *direction = code.direction;
  return code.code;
}

int Get_DWQB_Line_Type(const DWQBLine* line) { return line ? line->type : 0; }
