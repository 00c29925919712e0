// Builder of reinforced-concrete masks: one concrete face along a closed
// outline and one point group per reinforcing bar, on clones of the given
// materials or of the built-in "B25" and "BSt 500 SA".
#include "zarnextr/xmasque_rc.h"

const XMasqueMaterial* Lookup_Builtin_Material(const char* name) {
  return Find_Builtin_Material(name);
}

// A clone that belongs to the new mask alone: unattached and numbered by the
// mask, so that two materials taken from other masks cannot share a number,
// and without a reference into another mask.
static XMasqueMaterial* Add_Material_Clone(XMasque* mask, const XMasqueMaterial* source) {
  XMasqueMaterial* clone = Clone_XMasque_Material(source);
  if (!clone) return nullptr;
  clone->header.number = 0;
  clone->header.refs = 0;
  Set_XMasque_Material_Reference(clone, nullptr, -1.0);
  if (!Add_Material_to_XMasque(mask, clone)) {
    Free_XMasque_Material(clone);
    return nullptr;
  }
  return clone;
}

static XMasqueNode* Add_Node(XMasque* mask, int id, double y, double z) {
  XMasqueNode* node = New_XMasque_Node(id, y, z);
  if (node && !Add_Node_to_XMasque(mask, node)) {
    Free_XMasque_Node(node);
    return nullptr;
  }
  return node;
}

static bool Add_Face_Edge(XMasque* mask, XMasqueGroup* face, int id, XMasqueNode* from,
                          XMasqueNode* to) {
  XMasqueEdge* edge = New_XMasque_Edge(id, from, to, 0.0);
  if (!edge) return false;
  if (!Add_Edge_to_XMasque(mask, edge)) {
    Free_XMasque_Edge(edge);
    return false;
  }
  return Add_Edge_to_XMasque_Face(face, edge) != 0;
}

static bool Add_Outline(XMasque* mask, XMasqueMaterial* concrete, int n, const double* y,
                        const double* z) {
  XMasqueGroup* face = New_XMasque_Face(1, concrete);
  if (!face) return false;
  if (!Add_Group_to_XMasque(mask, face)) {
    Free_XMasque_Group(face);
    return false;
  }
  XMasqueNode* first = Add_Node(mask, 1, y[0], z[0]);
  if (!first) return false;
  XMasqueNode* previous = first;
  for (int i = 1; i < n; ++i) {
    XMasqueNode* node = Add_Node(mask, i + 1, y[i], z[i]);
    if (!node || !Add_Face_Edge(mask, face, i, previous, node)) return false;
    previous = node;
  }
  return Add_Face_Edge(mask, face, n, previous, first);
}

static bool Add_Bar(XMasque* mask, XMasqueMaterial* steel, int j, double y, double z,
                    double area) {
  XMasqueNode* node = Add_Node(mask, j + 1, y, z);
  if (!node) return false;
  XMasqueGroup* group = New_XMasque_Point_Group(j + 2, steel);
  if (!group) return false;
  if (!Add_Group_to_XMasque(mask, group)) {
    Free_XMasque_Group(group);
    return false;
  }
  return Add_Node_to_XMasque_Point_Group(group, node, area) != nullptr;
}

XMasque* Build_RC_XMasque(int id, int n, const double* y, const double* z, int m,
                          const double* bar_y, const double* bar_z, const double* bar_area,
                          const XMasqueMaterial* concrete, const XMasqueMaterial* reinforcement) {
  if (n > 2 && (!y || !z || !concrete)) return nullptr;
  if (m >= 1 && (!bar_y || !bar_z || !bar_area || !reinforcement)) return nullptr;
  XMasque* mask = New_XMasque(id, 0);
  if (!mask) return nullptr;

  XMasqueMaterial* c = Add_Material_Clone(mask, concrete ? concrete : Find_Builtin_Material("B25"));
  XMasqueMaterial* s =
      c ? Add_Material_Clone(mask, reinforcement ? reinforcement
                                                 : Find_Builtin_Material("BSt 500 SA"))
        : nullptr;
  bool ok = c && s;
  if (ok && n > 2) ok = Add_Outline(mask, c, n, y, z);
  for (int j = 0; ok && j < m; ++j) ok = Add_Bar(mask, s, j, bar_y[j], bar_z[j], bar_area[j]);
  if (!ok) {
    Free_XMasque(mask);
    return nullptr;
  }
  return mask;
}
