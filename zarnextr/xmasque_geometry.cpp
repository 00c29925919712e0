// Mask geometry: nodes, edges between two nodes, and the groups that give the
// geometry area and a material (point groups, faces, circles, line groups),
// with their items, factors and initial strain planes.
#include <cstring>

#include "itools/trackmem.h"
#include "zarnextr/xmasque.h"

// The factors given to every new group, and returned by the factor getter and by the swap when no
// group is given.
static const XMasqueGroupFactors default_group_factors = {0, 0, 1.0};

// Tracked_Calloc zeroes the node. The turned coordinates ty and tz, read by the range and hull
// code, start equal to y and z.
XMasqueNode* New_XMasque_Node(int id, double y, double z) {
  XMasqueNode* n = static_cast<XMasqueNode*>(
      Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(XMasqueNode)));
  if (!n) return nullptr;
  Init_XMasque_Header(n, &XMasque_Node_Kind, id, 0);
  n->y = n->ty = y;
  n->z = n->tz = z;
  return n;
}

void Free_XMasque_Node(XMasqueNode* node) { Tracked_Free(__FILE__, __LINE__, "null", node); }

// Only y and z change; ty and tz keep their old values.
int Set_XMasque_Node_Coords(XMasqueNode* node, double y, double z) {
  if (!node) return 0;
  node->y = y;
  node->z = z;
  return 1;
}

// The edge takes a reference on each node, which Free_XMasque_Edge releases. A null node returns
// null before any allocation.
XMasqueEdge* New_XMasque_Edge(int id, XMasqueNode* start, XMasqueNode* end, double rise) {
  if (!start || !end) return nullptr;
  XMasqueEdge* e = static_cast<XMasqueEdge*>(
      Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(XMasqueEdge)));
  if (!e) return nullptr;
  Init_XMasque_Header(e, &XMasque_Edge_Kind, id, 0);
  e->anf = static_cast<XMasqueNode*>(Ref_XMasque_Object(start));
  e->end = static_cast<XMasqueNode*>(Ref_XMasque_Object(end));
  Set_XMasque_Edge_Rise(e, rise);
  return e;
}

void Free_XMasque_Edge(XMasqueEdge* edge) {
  if (!edge) return;
  Unref_XMasque_Object(edge->anf);
  Unref_XMasque_Object(edge->end);
  Tracked_Free(__FILE__, __LINE__, "null", edge);
}

// The rise is stored in stich, and type becomes 1 exactly when the rise is non-zero.
int Set_XMasque_Edge_Rise(XMasqueEdge* edge, double rise) {
  if (!edge) return 0;
  edge->stich = rise;
  edge->type = rise != 0.0 ? 1 : 0;
  return 1;
}

// ---------------------------------------------------------------------------
// Groups

static XMasqueGroup* New_Group(int id, int subtype, XMasqueMaterial* material) {
  // Every group must have a material; it takes a reference on it, which Free_XMasque_Group
  // releases.
  if (!material) return nullptr;
  XMasqueGroup* g = static_cast<XMasqueGroup*>(
      Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(XMasqueGroup)));
  if (!g) return nullptr;
  Init_XMasque_Header(g, &XMasque_Group_Kind, id, 0);
  g->subtype = subtype;
  g->material = static_cast<XMasqueMaterial*>(Ref_XMasque_Object(material));
  g->factors = default_group_factors;
  return g;
}

static XMasqueGroup* New_Listed_Group(int id, int subtype, XMasqueMaterial* material) {
  XMasqueGroup* g = New_Group(id, subtype, material);
  if (!g) return nullptr;
  g->members = Create_PtrArr(0);
  // Free_XMasque_Group copes with the null member array (it counts 0 members) and releases the
  // material reference.
  if (!g->members) {
    Free_XMasque_Group(g);
    return nullptr;
  }
  return g;
}

XMasqueGroup* New_XMasque_Point_Group(int id, XMasqueMaterial* material) {
  return New_Listed_Group(id, XMASQUE_POINT_GROUP, material);
}

XMasqueGroup* New_XMasque_Face(int id, XMasqueMaterial* material) {
  return New_Listed_Group(id, XMASQUE_FACE, material);
}

XMasqueGroup* New_XMasque_Thick_Line_Group(int id, XMasqueMaterial* material) {
  return New_Listed_Group(id, XMASQUE_LINE_GROUP, material);
}

// A circle has no member array, so the count and get accessors give 0 and null for it.
XMasqueGroup* New_XMasque_Circle(int id, XMasqueMaterial* material, XMasqueNode* centre,
                                 double radius) {
  if (!centre) return nullptr;
  XMasqueGroup* g = New_Group(id, XMASQUE_CIRCLE, material);
  if (!g) return nullptr;
  g->centre = static_cast<XMasqueNode*>(Ref_XMasque_Object(centre));
  g->radius = radius;
  return g;
}

void Free_XMasque_Group(XMasqueGroup* group) {
  if (!group) return;
  const int n = group->members ? group->members->count : 0;
  for (int i = 0; i < n; ++i) {
    void* member = group->members->items[i];
    // Point and line members are items that each hold one reference, on a node or an edge, and are
    // freed here. Face members are edges referenced directly.
    if (group->subtype == XMASQUE_POINT_GROUP || group->subtype == XMASQUE_LINE_GROUP) {
      XMasqueItem* item = static_cast<XMasqueItem*>(member);
      if (!item) continue;
      Unref_XMasque_Object(group->subtype == XMASQUE_POINT_GROUP ? static_cast<void*>(item->node)
                                                                 : item->edge);
      Tracked_Free(__FILE__, __LINE__, "null", item);
    } else if (group->subtype == XMASQUE_FACE) {
      Unref_XMasque_Object(member);
    }
  }
  Free_PtrArr(group->members);
  if (group->subtype == XMASQUE_CIRCLE) Unref_XMasque_Object(group->centre);
  Unref_XMasque_Object(group->material);
  Tracked_Free(__FILE__, __LINE__, "null", group);
}

int Set_XMasque_Group_Material(XMasqueGroup* group, XMasqueMaterial* material) {
  if (!group || !material) return 0;
  // When the same material is set again, nothing happens; it is neither released nor referenced
  // once more.
  if (material != group->material) {
    Unref_XMasque_Object(group->material);
    group->material = static_cast<XMasqueMaterial*>(Ref_XMasque_Object(material));
  }
  return 1;
}

// Appends a member; true when the slot reads back as the member.
static bool Append_Member(XMasqueGroup* group, void* member) {
  // The new slot is at index count, which relies on Set_PtrArr_Item placing it past the current
  // end.
  const int index = group->members->count;
  Set_PtrArr_Item(group->members, index, member);
  return Get_PtrArr_Item(group->members, index) == member;
}

static XMasqueItem* Add_Item(XMasqueGroup* group, int subtype, XMasqueNode* node,
                             XMasqueEdge* edge, double value) {
  if (!group || group->subtype != subtype || !group->members || (!node && !edge)) return nullptr;
  XMasqueItem* item = static_cast<XMasqueItem*>(
      Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(XMasqueItem)));
  if (!item) return nullptr;
  item->node = node;
  item->edge = edge;
  item->value = value;
  // The reference is taken only after a successful append, so a failed append frees the item and
  // leaves the reference counts unchanged.
  if (!Append_Member(group, item)) {
    Tracked_Free(__FILE__, __LINE__, "null", item);
    return nullptr;
  }
  // The public wrappers pass either a node or an edge, never both; the node is preferred.
  Ref_XMasque_Object(node ? static_cast<void*>(node) : edge);
  return item;
}

// For points the item value is the area, and for line groups it is the thickness.
XMasqueItem* Add_Node_to_XMasque_Point_Group(XMasqueGroup* group, XMasqueNode* node, double area) {
  return node ? Add_Item(group, XMASQUE_POINT_GROUP, node, nullptr, area) : nullptr;
}

XMasqueItem* Add_Edge_to_XMasque_Thick_Line_Group(XMasqueGroup* group, XMasqueEdge* edge,
                                                  double thickness) {
  return edge ? Add_Item(group, XMASQUE_LINE_GROUP, nullptr, edge, thickness) : nullptr;
}

// A face stores the edge itself, with no item and no value.
int Add_Edge_to_XMasque_Face(XMasqueGroup* group, XMasqueEdge* edge) {
  if (!group || group->subtype != XMASQUE_FACE || !group->members || !edge) return 0;
  if (!Append_Member(group, edge)) return 0;
  Ref_XMasque_Object(edge);
  return 1;
}

// A group of another subtype counts as empty, so loops over a mismatched group run no iterations.
static int Count_Members(const XMasqueGroup* group, int subtype) {
  if (!group || group->subtype != subtype || !group->members) return 0;
  return group->members->count;
}

static void* Get_Member(const XMasqueGroup* group, int subtype, int index) {
  if (!group || group->subtype != subtype || !group->members) return nullptr;
  return Get_PtrArr_Item(group->members, index);
}

int Count_XMasque_Point_Group_Items(const XMasqueGroup* group) {
  return Count_Members(group, XMASQUE_POINT_GROUP);
}
XMasqueItem* Get_XMasque_Point_Group_Item(const XMasqueGroup* group, int index) {
  return static_cast<XMasqueItem*>(Get_Member(group, XMASQUE_POINT_GROUP, index));
}
int Count_XMasque_Face_Edges(const XMasqueGroup* group) {
  return Count_Members(group, XMASQUE_FACE);
}
XMasqueEdge* Get_XMasque_Face_Edge(const XMasqueGroup* group, int index) {
  return static_cast<XMasqueEdge*>(Get_Member(group, XMASQUE_FACE, index));
}
int Count_XMasque_Thick_Line_Items(const XMasqueGroup* group) {
  return Count_Members(group, XMASQUE_LINE_GROUP);
}
XMasqueItem* Get_XMasque_Thick_Line_Item(const XMasqueGroup* group, int index) {
  return static_cast<XMasqueItem*>(Get_Member(group, XMASQUE_LINE_GROUP, index));
}

int Set_XMasque_Item_Value(XMasqueItem* item, double value) {
  if (!item) return 0;
  item->value = value;
  return 1;
}

int Set_XMasque_Circle_Radius(XMasqueGroup* group, double radius) {
  if (!group || group->subtype != XMASQUE_CIRCLE) return 0;
  group->radius = radius;
  return 1;
}

// A null block gives null; a null group gives the default factors.
XMasqueGroupFactors* Get_XMasque_Group_Factors(XMasqueGroupFactors* block,
                                               const XMasqueGroup* group) {
  if (block) *block = group ? group->factors : default_group_factors;
  return block;
}

// The previous factors are returned; with no group or no block nothing changes, and the defaults
// are returned.
XMasqueGroupFactors* Swap_XMasque_Group_Factors(XMasqueGroupFactors* result, XMasqueGroup* group,
                                                const XMasqueGroupFactors* block) {
  XMasqueGroupFactors previous = default_group_factors;
  if (group && block) {
    previous = group->factors;
    group->factors = *block;
  }
  if (result) *result = previous;
  return result;
}

int Set_XMasque_Group_Prestrain(XMasqueGroup* group, const StrainPlane* plane) {
  if (!group) return 0;
  // A plane that Has_Initial_Strain_Plane rejects clears the group's initial strain to zero.
  if (Has_Initial_Strain_Plane(plane))
    group->initial = *plane;
  else
    std::memset(&group->initial, 0, sizeof group->initial);
  return 1;
}
