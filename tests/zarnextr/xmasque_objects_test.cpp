// Mask objects: headers, numbering across the four lists, list access, and
// freeing a mask with everything in it exactly once.
#include <cstring>

#include "xmasque_fixture.h"

using MaskObjects = MaskEngine;

// A fresh mask has id 7, number 0, no flags, empty lists and zeroed options and reference.
TEST_F(MaskObjects, AFreshMaskIsEmpty) {
  XMasque* m = New_XMasque(7, 0);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(Get_XMasque_Kind(m), &XMasque_Mask_Kind);
  EXPECT_STREQ(Get_XMasque_Kind(m)->name, "Querschnitt");
  EXPECT_STREQ(Get_XMasque_Kind(m)->letter, "Q");
  EXPECT_EQ(Get_XMasque_Id(m), 7);
  EXPECT_EQ(Get_XMasque_Number(m), 0);
  EXPECT_EQ(m->highest_number, 0);
  EXPECT_EQ(m->flags, 0);
  EXPECT_EQ(m->hull, nullptr);
  EXPECT_EQ(Count_XMasque_Nodes(m), 0);
  EXPECT_EQ(Count_XMasque_Edges(m), 0);
  EXPECT_EQ(Count_XMasque_Materials(m), 0);
  EXPECT_EQ(Count_XMasque_Groups(m), 0);
  EXPECT_EQ(m->options.flags, 0);
  EXPECT_EQ(m->options.value, 0.0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m->reference[i], 0.0);
  EXPECT_EQ(Get_XMasque_Extra(m), nullptr);
  Free_XMasque(m);

  // Asking for 24 extra bytes gives a zero-filled area reachable through Get_XMasque_Extra.
  XMasque* e = New_XMasque(0, 24);
  ASSERT_NE(e, nullptr);
  unsigned char* extra = static_cast<unsigned char*>(Get_XMasque_Extra(e));
  ASSERT_NE(extra, nullptr);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(extra[i], 0);
  std::memset(extra, 0xAB, 24);  // the whole area is the caller's (ASan checks the bounds)
  Free_XMasque(e);

  XMasque* n = New_XMasque(0, -8);  // a negative size is no size
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->extra_size, 0);
  EXPECT_EQ(Get_XMasque_Extra(n), nullptr);
  Free_XMasque(n);
}

// Each kind has its name, its letter and a code from 0 to 4.
TEST_F(MaskObjects, KindsHaveTheirNamesLettersAndCodes) {
  struct Row {
    const XMasqueKind* kind;
    const char* name;
    const char* letter;
    int code;
  } rows[] = {
      {&XMasque_Material_Kind, "Spannungsdehnungslinie", "M", 0},
      {&XMasque_Node_Kind, "Querschnittsknoten", "N", 1},
      {&XMasque_Edge_Kind, "Querschnittskante", "E", 2},
      {&XMasque_Group_Kind, "Querschnittsgruppe", "G", 3},
      {&XMasque_Mask_Kind, "Querschnitt", "Q", 4},
  };
  for (const Row& r : rows) {
    EXPECT_STREQ(r.kind->name, r.name);
    EXPECT_STREQ(r.kind->letter, r.letter);
    EXPECT_EQ(r.kind->code, r.code);
  }
}

// The header operations work on any object through its common header.
TEST_F(MaskObjects, HeaderOperationsTakeAnyObjectAndIgnoreNull) {
  XMasqueNode* node = New_XMasque_Node(12, 0.0, 0.0);
  EXPECT_EQ(Get_XMasque_Kind(node), &XMasque_Node_Kind);
  EXPECT_EQ(Get_XMasque_Id(node), 12);
  // Ref returns its argument. A new node starts at 0, so ref, ref, unref leaves 1.
  EXPECT_EQ(Ref_XMasque_Object(node), node);
  Ref_XMasque_Object(node);
  Unref_XMasque_Object(node);
  EXPECT_EQ(Get_XMasque_Ref_Count(node), 1);
  EXPECT_EQ(Set_XMasque_Number(node, 9), node);
  EXPECT_EQ(Get_XMasque_Number(node), 9);
  // The initializer order is kind, id, number and refs, as the getters below confirm.
  XMasqueHeader h = {&XMasque_Edge_Kind, -4, 33, 5};
  // Copying a header overwrites all four fields, including the kind.
  Copy_XMasque_Header(node, &h);
  EXPECT_EQ(Get_XMasque_Kind(node), &XMasque_Edge_Kind);
  EXPECT_EQ(Get_XMasque_Id(node), -4);
  EXPECT_EQ(Get_XMasque_Number(node), 33);
  EXPECT_EQ(Get_XMasque_Ref_Count(node), 5);
  // Init sets kind, id 3 and refs 2, and resets the number to 0.
  Init_XMasque_Header(node, &XMasque_Node_Kind, 3, 2);
  EXPECT_EQ(Get_XMasque_Number(node), 0);
  EXPECT_EQ(Get_XMasque_Ref_Count(node), 2);
  Free_XMasque_Node(node);

  // Each header operation tolerates null and returns null or 0.
  EXPECT_EQ(Init_XMasque_Header(nullptr, &XMasque_Node_Kind, 1, 0), nullptr);
  EXPECT_EQ(Ref_XMasque_Object(nullptr), nullptr);
  EXPECT_EQ(Unref_XMasque_Object(nullptr), nullptr);
  EXPECT_EQ(Set_XMasque_Number(nullptr, 3), nullptr);
  EXPECT_EQ(Get_XMasque_Ref_Count(nullptr), 0);
  EXPECT_EQ(Get_XMasque_Id(nullptr), 0);
  EXPECT_EQ(Get_XMasque_Number(nullptr), 0);
  EXPECT_EQ(Get_XMasque_Kind(nullptr), nullptr);
  int key = 0;
  EXPECT_EQ(Match_XMasque_Number(nullptr, &key), 0);
  EXPECT_EQ(Match_XMasque_Id(nullptr, &key), 0);
  EXPECT_EQ(Match_XMasque_Object(nullptr, nullptr), 0);
}

// One counter, highest_number, numbers the objects of all four lists: node 1, edge 2, material 3,
// group 4.
TEST_F(MaskObjects, NumbersRunAcrossTheListsAndKeepPresets) {
  XMasque* m = New_XMasque(0, 0);
  XMasqueNode* a = New_XMasque_Node(1, 0.0, 0.0);
  XMasqueNode* b = New_XMasque_Node(2, 1.0, 0.0);
  // The edge uses b before b is in the mask, and b is added later with a preset number.
  XMasqueEdge* e = New_XMasque_Edge(1, a, b, 0.0);
  XMasqueMaterial* mat = New_Test_Material(1, 2);
  XMasqueGroup* g = New_XMasque_Face(1, mat);
  ASSERT_EQ(Add_Node_to_XMasque(m, a), 1);
  ASSERT_EQ(Add_Edge_to_XMasque(m, e), 1);
  ASSERT_EQ(Add_Material_to_XMasque(m, mat), 1);
  ASSERT_EQ(Add_Group_to_XMasque(m, g), 1);
  EXPECT_EQ(Get_XMasque_Number(a), 1);
  EXPECT_EQ(Get_XMasque_Number(e), 2);
  EXPECT_EQ(Get_XMasque_Number(mat), 3);
  EXPECT_EQ(Get_XMasque_Number(g), 4);

  Set_XMasque_Number(b, 17);  // a preset number is kept ...
  ASSERT_EQ(Add_Node_to_XMasque(m, b), 1);
  EXPECT_EQ(Get_XMasque_Number(b), 17);
  XMasqueNode* c = New_XMasque_Node(3, 0.0, 1.0);
  ASSERT_EQ(Add_Node_to_XMasque(m, c), 1);
  EXPECT_EQ(Get_XMasque_Number(c), 18);  // ... and the next one follows it
  XMasqueNode* d = New_XMasque_Node(4, 1.0, 1.0);
  Set_XMasque_Number(d, 5);  // a lower preset neither moves the highest nor is checked
  ASSERT_EQ(Add_Node_to_XMasque(m, d), 1);
  EXPECT_EQ(Get_XMasque_Number(d), 5);
  // The lower preset 5 leaves the highest at 18.
  EXPECT_EQ(m->highest_number, 18);

  // Failed adds do not advance the counter.
  EXPECT_EQ(Add_Node_to_XMasque(m, nullptr), 0);
  EXPECT_EQ(Add_Node_to_XMasque(nullptr, c), 0);
  EXPECT_EQ(m->highest_number, 18);
  Free_XMasque(m);
}

// Index access and Index_of work by position and by pointer identity.
TEST_F(MaskObjects, ListsAreReadInInsertionOrder) {
  XMasque* m = New_XMasque(0, 0);
  XMasqueNode* n[3];
  for (int i = 0; i < 3; ++i) {
    // Ids are 10 to 12, and the adds number the nodes 1 to 3.
    n[i] = New_XMasque_Node(10 + i, i, 0.0);
    ASSERT_EQ(Add_Node_to_XMasque(m, n[i]), 1);
  }
  EXPECT_EQ(Count_XMasque_Nodes(m), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Get_XMasque_Node(m, i), n[i]);
    EXPECT_EQ(Index_of_XMasque_Node(m, n[i]), i);
  }
  EXPECT_EQ(Get_XMasque_Node(m, -1), nullptr);
  EXPECT_EQ(Get_XMasque_Node(m, 3), nullptr);
  // The stranger shares n[0]'s id 10 yet is not found, so Index_of compares pointers, not ids.
  XMasqueNode* stranger = New_XMasque_Node(10, 0.0, 0.0);
  EXPECT_EQ(Index_of_XMasque_Node(m, stranger), -1);
  EXPECT_EQ(Index_of_XMasque_Node(m, nullptr), -1);
  EXPECT_EQ(Index_of_XMasque_Node(nullptr, n[0]), -1);
  EXPECT_EQ(Count_XMasque_Nodes(nullptr), 0);
  EXPECT_EQ(Get_XMasque_Node(nullptr, 0), nullptr);

  // A search by id (11 finds n[1]) differs from a search by number (3 finds n[2]).
  EXPECT_EQ(Find_XMasque_Node(m, 11), n[1]);
  EXPECT_EQ(Find_XMasque_Node(m, 99), nullptr);
  EXPECT_EQ(Find_XMasque_Node_by_Number(m, 3), n[2]);
  EXPECT_EQ(Find_XMasque_Node_by_Number(m, 4), nullptr);

  // A removed object keeps its number and becomes the caller's.
  XMasqueNode* removed = Remove_XMasque_Node(m, 0);
  EXPECT_EQ(removed, n[0]);
  EXPECT_EQ(Get_XMasque_Number(removed), 1);
  EXPECT_EQ(Count_XMasque_Nodes(m), 2);
  // The remaining nodes move down one index.
  EXPECT_EQ(Get_XMasque_Node(m, 0), n[1]);
  // An out-of-range or null removal gives null.
  EXPECT_EQ(Remove_XMasque_Node(m, 5), nullptr);
  EXPECT_EQ(Remove_XMasque_Node(nullptr, 0), nullptr);
  // The mask no longer owns removed, and stranger was never added, so both are freed here.
  Free_XMasque_Node(removed);
  Free_XMasque_Node(stranger);
  Free_XMasque(m);
}

// Two groups share id 8. The material takes number 1, and the groups take 2 and 3.
TEST_F(MaskObjects, FindingByIdReturnsTheFirstAdded) {
  XMasque* m = New_XMasque(0, 0);
  XMasqueMaterial* mat = New_Test_Material(5, 2);
  ASSERT_EQ(Add_Material_to_XMasque(m, mat), 1);
  XMasqueGroup* first = New_XMasque_Face(8, mat);
  XMasqueGroup* second = New_XMasque_Face(8, mat);
  ASSERT_EQ(Add_Group_to_XMasque(m, first), 1);
  ASSERT_EQ(Add_Group_to_XMasque(m, second), 1);
  EXPECT_EQ(Find_XMasque_Group(m, 8), first);
  EXPECT_EQ(Find_XMasque_Group_by_Number(m, 3), second);
  EXPECT_EQ(Find_XMasque_Material(m, 5), mat);
  EXPECT_EQ(Find_XMasque_Material_by_Number(m, 1), mat);
  EXPECT_EQ(Index_of_XMasque_Group(m, second), 1);
  EXPECT_EQ(Count_XMasque_Groups(m), 2);
  EXPECT_EQ(Get_XMasque_Group(m, 1), second);
  // Removing index 1 returns second, which the caller must then free.
  EXPECT_EQ(Remove_XMasque_Group(m, 1), second);
  Free_XMasque_Group(second);
  Free_XMasque(m);
}

TEST_F(MaskObjects, FreeingAMaskFreesSharedNodesOnce) {
  // The fixture builds four nodes, four edges, one material and one face.
  XMasque* m = New_Square_Face_Mask();
  const XMasqueMaterial* material = Get_XMasque_Material(m, 0);
  ASSERT_EQ(Count_XMasque_Nodes(m), 4);
  ASSERT_EQ(Count_XMasque_Edges(m), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Get_XMasque_Ref_Count(Get_XMasque_Node(m, i)), 2);  // two edges each
    EXPECT_EQ(Get_XMasque_Ref_Count(Get_XMasque_Edge(m, i)), 1);  // the face
  }
  // The material's single reference comes from the face.
  EXPECT_EQ(Get_XMasque_Ref_Count(material), 1);
  EXPECT_EQ(Count_XMasque_Face_Edges(Get_XMasque_Group(m, 0)), 4);
  Free_XMasque(m);  // the sanitizer reports a second free or a leak
}

// a and b refer to each other and a refers to itself. Freeing the mask must release these
// references without reading a material that is already freed.
TEST_F(MaskObjects, FreeingAMaskWithMaterialReferencesTouchesNoFreedRecord) {
  XMasque* m = New_XMasque(0, 0);
  XMasqueMaterial* a = New_Test_Material(1, 1);
  XMasqueMaterial* b = New_Test_Material(2, 2);
  Add_Material_to_XMasque(m, a);
  Add_Material_to_XMasque(m, b);
  Set_XMasque_Material_Reference(b, a, 0.5);  // b refers back to a material freed before it
  Set_XMasque_Material_Reference(a, b, 2.0);
  Set_XMasque_Material_Reference(a, a, 1.0);  // and to itself
  Free_XMasque(m);
}

// Freeing null does nothing. The XMASQUE_KEPT flag makes Free_XMasque leave the mask intact.
TEST_F(MaskObjects, AKeptMaskIsLeftAlone) {
  Free_XMasque(nullptr);
  XMasque* m = New_XMasque(0, 0);
  XMasqueNode* n = New_XMasque_Node(1, 0.0, 0.0);
  Add_Node_to_XMasque(m, n);
  m->flags |= XMASQUE_KEPT;
  Free_XMasque(m);
  EXPECT_EQ(Get_XMasque_Node(m, 0), n);  // still there: a freed record would fail here
  // Once the flag is cleared, the same mask is really freed.
  m->flags &= ~XMASQUE_KEPT;
  Free_XMasque(m);
}
