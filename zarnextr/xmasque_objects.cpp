// Mask object model: object headers and kinds, the mask record with its four
// lists, numbering on add, and creating and destroying a mask.
#include "itools/trackmem.h"
#include "zarnextr/xmasque.h"

// Each kind holds a long name, a one-letter tag and an index; the indices run 0 to 4 in the order
// material, node, edge, group, mask.
const XMasqueKind XMasque_Material_Kind = {"Spannungsdehnungslinie", "M", 0};
const XMasqueKind XMasque_Node_Kind = {"Querschnittsknoten", "N", 1};
const XMasqueKind XMasque_Edge_Kind = {"Querschnittskante", "E", 2};
const XMasqueKind XMasque_Group_Kind = {"Querschnittsgruppe", "G", 3};
const XMasqueKind XMasque_Mask_Kind = {"Querschnitt", "Q", 4};

// Flag word of a new mask; nothing in the module changes it.
static const int default_mask_flags = 0;

// Every object handed to these helpers must begin with an XMasqueHeader, since the header is
// reached by a plain cast of the object pointer.
static XMasqueHeader* Header_Of(void* object) { return static_cast<XMasqueHeader*>(object); }

static const XMasqueHeader* Header_Of(const void* object) {
  return static_cast<const XMasqueHeader*>(object);
}

// The number is reset to 0 so that Number_Object gives the object a fresh number when it is first
// added to a mask; a null object yields null.
void* Init_XMasque_Header(void* object, const XMasqueKind* kind, int id, int refs) {
  if (!object) return nullptr;
  XMasqueHeader* h = Header_Of(object);
  h->kind = kind;
  h->id = id;
  h->number = 0;
  h->refs = refs;
  return object;
}

// The whole header is copied, including kind, id, number and reference count; with a null object
// or header the object is returned untouched.
void* Copy_XMasque_Header(void* object, const XMasqueHeader* header) {
  if (!object || !header) return object;
  *Header_Of(object) = *header;
  return object;
}

void* Set_XMasque_Number(void* object, int number) {
  if (object) Header_Of(object)->number = number;
  return object;
}

// The count is only adjusted here; it has no lower bound, and neither this nor
// Unref_XMasque_Object frees anything.
void* Ref_XMasque_Object(void* object) {
  if (object) Header_Of(object)->refs += 1;
  return object;
}

void* Unref_XMasque_Object(void* object) {
  if (object) Header_Of(object)->refs -= 1;
  return object;
}

// Null objects read as count 0, id 0 and number 0, so a null cannot be told apart from an
// unnumbered object by these getters alone.
int Get_XMasque_Ref_Count(const void* object) { return object ? Header_Of(object)->refs : 0; }

int Get_XMasque_Id(const void* object) { return object ? Header_Of(object)->id : 0; }

int Get_XMasque_Number(const void* object) { return object ? Header_Of(object)->number : 0; }

const XMasqueKind* Get_XMasque_Kind(const void* object) {
  return object ? Header_Of(object)->kind : nullptr;
}

// Matches by pointer identity: the key is the object itself, not an id.
int Match_XMasque_Object(const void* object, const void* key) {
  return object && key && object == key;
}

// The key must point to an int holding the wanted number; Match_XMasque_Id reads its key the same
// way but compares the id given at initialisation.
int Match_XMasque_Number(const void* object, const void* key) {
  if (!object || !key) return 0;
  return Header_Of(object)->number == *static_cast<const int*>(key);
}

int Match_XMasque_Id(const void* object, const void* key) {
  if (!object || !key) return 0;
  return Header_Of(object)->id == *static_cast<const int*>(key);
}

// ---------------------------------------------------------------------------
// Creating and destroying

// Frees the objects of every list, each exactly once whatever its count.
// References are released while every object is still alive: a material may
// refer to a material later in its list.
static void Destroy_XMasque(XMasque* mask) {
  // Groups go first; each holds a material pointer (group->material), so the materials still exist
  // while the groups are freed.
  if (mask->groups) {
    for (int i = 0; i < mask->groups->count; ++i)
      Free_XMasque_Group(static_cast<XMasqueGroup*>(mask->groups->items[i]));
    Free_PtrArr(mask->groups);
    mask->groups = nullptr;
  }
  if (mask->materials) {
    for (int i = 0; i < mask->materials->count; ++i)
      Set_XMasque_Material_Reference(static_cast<XMasqueMaterial*>(mask->materials->items[i]),
                                     nullptr, -1.0);
    for (int i = 0; i < mask->materials->count; ++i)
      Free_XMasque_Material(static_cast<XMasqueMaterial*>(mask->materials->items[i]));
    Free_PtrArr(mask->materials);
    mask->materials = nullptr;
  }
  if (mask->edges) {
    for (int i = 0; i < mask->edges->count; ++i)
      Free_XMasque_Edge(static_cast<XMasqueEdge*>(mask->edges->items[i]));
    Free_PtrArr(mask->edges);
    mask->edges = nullptr;
  }
  if (mask->nodes) {
    for (int i = 0; i < mask->nodes->count; ++i)
      Free_XMasque_Node(static_cast<XMasqueNode*>(mask->nodes->items[i]));
    Free_PtrArr(mask->nodes);
    mask->nodes = nullptr;
  }
  // The hull buffer is freed together with the record; the optional extra area lies inside the
  // record's allocation and needs no call of its own.
  Tracked_Free(__FILE__, __LINE__, "null", mask->hull);
  Tracked_Free(__FILE__, __LINE__, "null", mask);
}

// The record is zero-filled by the calloc, so highest_number, reference, options and hull all
// start at zero; extra_size bytes follow the record and are reached through Get_XMasque_Extra.
XMasque* New_XMasque(int id, int extra_size) {
  if (extra_size < 0) extra_size = 0;  // a negative size would shrink the record
  XMasque* mask = static_cast<XMasque*>(Tracked_Calloc(
      __FILE__, __LINE__, "null", 1, sizeof(XMasque) + static_cast<size_t>(extra_size)));
  if (!mask) return nullptr;
  Init_XMasque_Header(mask, &XMasque_Mask_Kind, id, 0);
  mask->nodes = Create_PtrArr(0);
  mask->edges = Create_PtrArr(0);
  mask->materials = Create_PtrArr(0);
  mask->groups = Create_PtrArr(0);
  mask->flags = default_mask_flags;
  mask->extra_size = extra_size;
  // If any list could not be created, the partly built mask is taken apart; Destroy_XMasque skips
  // the lists that are null.
  if (!mask->nodes || !mask->edges || !mask->materials || !mask->groups) {
    // With default_mask_flags at 0 the XMASQUE_KEPT bit is clear here, so the record is always
    // destroyed on this path.
    if (!(mask->flags & XMASQUE_KEPT)) Destroy_XMasque(mask);
    return nullptr;
  }
  return mask;
}

void Free_XMasque(XMasque* mask) {
  // A mask with XMASQUE_KEPT set is left alive by this call.
  if (!mask || (mask->flags & XMASQUE_KEPT)) return;
  Destroy_XMasque(mask);
}

// The extra area starts directly after sizeof(XMasque); a mask created with extra_size 0 yields
// null.
void* Get_XMasque_Extra(XMasque* mask) {
  if (!mask || mask->extra_size <= 0) return nullptr;
  return reinterpret_cast<char*>(mask) + sizeof(XMasque);
}

// ---------------------------------------------------------------------------
// The four lists

// Numbers the object for the mask; numbers are never reused.
static void Number_Object(XMasque* mask, void* object) {
  XMasqueHeader* h = Header_Of(object);
  // Example: with highest_number 5, an object numbered 0 becomes 6; one already numbered 9 keeps 9
  // and raises highest_number to 9; one numbered 3 keeps 3. A preset number is kept even if
  // another object already carries it.
  if (h->number < 1)
    h->number = ++mask->highest_number;
  else if (h->number > mask->highest_number)
    mask->highest_number = h->number;
}

static int List_Add(XMasque* mask, PtrArr* list, void* object) {
  if (!mask || !list || !object) return 0;
  // The number is assigned before the append, so highest_number has already advanced if the append
  // then fails.
  Number_Object(mask, object);
  const int index = list->count;
  // Writing at index count appends; reading the slot back is the only check that the append
  // succeeded, giving 1 or 0.
  Set_PtrArr_Item(list, index, object);
  return Get_PtrArr_Item(list, index) == object;
}

static void* List_Remove(PtrArr* list, int index) {
  return list ? Remove_PtrArr_Item(list, index) : nullptr;
}

static int List_Count(const PtrArr* list) { return list ? list->count : 0; }

// Identity search through Match_XMasque_Object; -1 means the object is not in the list or the list
// or object is null.
static int List_Index(const PtrArr* list, const void* object) {
  if (!list || !object) return -1;
  int index = -1;
  return Find_PtrArr_Item(list, object, Match_XMasque_Object, &index) ? index : -1;
}

static void* List_Get(const PtrArr* list, int index) {
  return list ? Get_PtrArr_Item(list, index) : nullptr;
}

// The key is copied into a local so its address can be passed to the matcher; the found item is
// returned and its index is discarded.
static void* List_Find(const PtrArr* list, int key, PtrArrMatch match) {
  if (!list) return nullptr;
  int index = 0;
  return Find_PtrArr_Item(list, &key, match, &index);
}

int Add_Node_to_XMasque(XMasque* mask, XMasqueNode* node) {
  return mask ? List_Add(mask, mask->nodes, node) : 0;
}
int Add_Edge_to_XMasque(XMasque* mask, XMasqueEdge* edge) {
  return mask ? List_Add(mask, mask->edges, edge) : 0;
}
int Add_Material_to_XMasque(XMasque* mask, XMasqueMaterial* material) {
  return mask ? List_Add(mask, mask->materials, material) : 0;
}
int Add_Group_to_XMasque(XMasque* mask, XMasqueGroup* group) {
  return mask ? List_Add(mask, mask->groups, group) : 0;
}

XMasqueNode* Remove_XMasque_Node(XMasque* mask, int index) {
  return mask ? static_cast<XMasqueNode*>(List_Remove(mask->nodes, index)) : nullptr;
}
XMasqueEdge* Remove_XMasque_Edge(XMasque* mask, int index) {
  return mask ? static_cast<XMasqueEdge*>(List_Remove(mask->edges, index)) : nullptr;
}
XMasqueMaterial* Remove_XMasque_Material(XMasque* mask, int index) {
  return mask ? static_cast<XMasqueMaterial*>(List_Remove(mask->materials, index)) : nullptr;
}
XMasqueGroup* Remove_XMasque_Group(XMasque* mask, int index) {
  return mask ? static_cast<XMasqueGroup*>(List_Remove(mask->groups, index)) : nullptr;
}

int Count_XMasque_Nodes(const XMasque* mask) { return mask ? List_Count(mask->nodes) : 0; }
int Count_XMasque_Edges(const XMasque* mask) { return mask ? List_Count(mask->edges) : 0; }
int Count_XMasque_Materials(const XMasque* mask) { return mask ? List_Count(mask->materials) : 0; }
int Count_XMasque_Groups(const XMasque* mask) { return mask ? List_Count(mask->groups) : 0; }

int Index_of_XMasque_Node(const XMasque* mask, const XMasqueNode* node) {
  return mask ? List_Index(mask->nodes, node) : -1;
}
int Index_of_XMasque_Edge(const XMasque* mask, const XMasqueEdge* edge) {
  return mask ? List_Index(mask->edges, edge) : -1;
}
int Index_of_XMasque_Material(const XMasque* mask, const XMasqueMaterial* material) {
  return mask ? List_Index(mask->materials, material) : -1;
}
int Index_of_XMasque_Group(const XMasque* mask, const XMasqueGroup* group) {
  return mask ? List_Index(mask->groups, group) : -1;
}

XMasqueNode* Get_XMasque_Node(const XMasque* mask, int index) {
  return mask ? static_cast<XMasqueNode*>(List_Get(mask->nodes, index)) : nullptr;
}
XMasqueEdge* Get_XMasque_Edge(const XMasque* mask, int index) {
  return mask ? static_cast<XMasqueEdge*>(List_Get(mask->edges, index)) : nullptr;
}
XMasqueMaterial* Get_XMasque_Material(const XMasque* mask, int index) {
  return mask ? static_cast<XMasqueMaterial*>(List_Get(mask->materials, index)) : nullptr;
}
XMasqueGroup* Get_XMasque_Group(const XMasque* mask, int index) {
  return mask ? static_cast<XMasqueGroup*>(List_Get(mask->groups, index)) : nullptr;
}

// Find by id compares the id given at creation; the _by_Number variants below compare the number
// given on add.
XMasqueNode* Find_XMasque_Node(const XMasque* mask, int id) {
  return mask ? static_cast<XMasqueNode*>(List_Find(mask->nodes, id, Match_XMasque_Id)) : nullptr;
}
XMasqueEdge* Find_XMasque_Edge(const XMasque* mask, int id) {
  return mask ? static_cast<XMasqueEdge*>(List_Find(mask->edges, id, Match_XMasque_Id)) : nullptr;
}
XMasqueMaterial* Find_XMasque_Material(const XMasque* mask, int id) {
  return mask ? static_cast<XMasqueMaterial*>(List_Find(mask->materials, id, Match_XMasque_Id))
              : nullptr;
}
XMasqueGroup* Find_XMasque_Group(const XMasque* mask, int id) {
  return mask ? static_cast<XMasqueGroup*>(List_Find(mask->groups, id, Match_XMasque_Id))
              : nullptr;
}

XMasqueNode* Find_XMasque_Node_by_Number(const XMasque* mask, int number) {
  return mask ? static_cast<XMasqueNode*>(List_Find(mask->nodes, number, Match_XMasque_Number))
              : nullptr;
}
XMasqueEdge* Find_XMasque_Edge_by_Number(const XMasque* mask, int number) {
  return mask ? static_cast<XMasqueEdge*>(List_Find(mask->edges, number, Match_XMasque_Number))
              : nullptr;
}
XMasqueMaterial* Find_XMasque_Material_by_Number(const XMasque* mask, int number) {
  return mask ? static_cast<XMasqueMaterial*>(
                    List_Find(mask->materials, number, Match_XMasque_Number))
              : nullptr;
}
XMasqueGroup* Find_XMasque_Group_by_Number(const XMasque* mask, int number) {
  return mask ? static_cast<XMasqueGroup*>(List_Find(mask->groups, number, Match_XMasque_Number))
              : nullptr;
}
