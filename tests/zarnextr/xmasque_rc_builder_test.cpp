// The reinforced-concrete builder: the outline becomes one concrete face
// closed back to its first point, every bar its own point group, the
// materials clones of the given ones or of "B25" and "BSt 500 SA".
#include <string>

#include "xmasque_fixture.h"
#include "zarnextr/xmasque_rc.h"

using RcBuilder = MaskEngine;

namespace {

const double kY[4] = {-0.15, 0.15, 0.15, -0.15};
const double kZ[4] = {0.0, 0.0, 0.5, 0.5};
const double kBarY[2] = {-0.1, 0.1};
const double kBarZ[2] = {0.05, 0.05};
const double kBarA[2] = {0.0005, 0.0005};

}  // namespace

TEST_F(RcBuilder, AnOutlineOfFourPointsBecomesOneFaceClosedBackToItsFirstPoint) {
  const XMasqueMaterial* c30 = Find_Builtin_Material("C30/37");
  const XMasqueMaterial* bst = Find_Builtin_Material("BSt 500 S");
  XMasque* m = Build_RC_XMasque(7, 4, kY, kZ, 0, nullptr, nullptr, nullptr, c30, bst);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->header.id, 7);
  ASSERT_EQ(Count_XMasque_Materials(m), 2);
  const XMasqueMaterial* concrete = Get_XMasque_Material(m, 0);
  EXPECT_NE(concrete, c30);  // a clone, not the built-in record
  EXPECT_STREQ(concrete->name, "C30/37");
  EXPECT_EQ(concrete->law.betaD, 30000);
  EXPECT_STREQ(Get_XMasque_Material(m, 1)->name, "BSt 500 S");
  EXPECT_EQ(Count_XMasque_Nodes(m), 4);
  EXPECT_EQ(Count_XMasque_Edges(m), 4);
  ASSERT_EQ(Count_XMasque_Groups(m), 1);  // no point group
  const XMasqueGroup* face = Get_XMasque_Group(m, 0);
  EXPECT_EQ(face->subtype, XMASQUE_FACE);
  EXPECT_EQ(face->header.id, 1);
  EXPECT_EQ(face->material, concrete);
  ASSERT_EQ(Count_XMasque_Face_Edges(face), 4);
  // Edge i runs from node i to node i + 1, edge 4 back to node 1.
  const int ends[4][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
  for (int i = 0; i < 4; ++i) {
    const XMasqueEdge* e = Get_XMasque_Face_Edge(face, i);
    EXPECT_EQ(e->header.id, i + 1);
    EXPECT_EQ(e->anf->header.id, ends[i][0]);
    EXPECT_EQ(e->end->header.id, ends[i][1]);
    EXPECT_EQ(e->type, 0);
    EXPECT_EQ(e->anf->y, kY[ends[i][0] - 1]);
    EXPECT_EQ(e->anf->z, kZ[ends[i][0] - 1]);
  }
  Free_XMasque(m);
}

TEST_F(RcBuilder, EveryBarIsItsOwnPointGroupOnTheReinforcement) {
  XMasque* m = Build_RC_XMasque(1, 4, kY, kZ, 2, kBarY, kBarZ, kBarA,
                                Find_Builtin_Material("B25"), Find_Builtin_Material("BSt 500 SA"));
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(Count_XMasque_Groups(m), 3);
  EXPECT_EQ(Count_XMasque_Nodes(m), 6);
  for (int j = 0; j < 2; ++j) {
    const XMasqueGroup* g = Get_XMasque_Group(m, j + 1);
    EXPECT_EQ(g->subtype, XMASQUE_POINT_GROUP);
    EXPECT_EQ(g->header.id, j + 2);
    EXPECT_EQ(g->material, Get_XMasque_Material(m, 1));
    ASSERT_EQ(Count_XMasque_Point_Group_Items(g), 1);
    const XMasqueItem* item = Get_XMasque_Point_Group_Item(g, 0);
    EXPECT_EQ(item->node->header.id, j + 1);  // repeats the outline's ids
    EXPECT_EQ(item->node->y, kBarY[j]);
    EXPECT_EQ(item->node->z, kBarZ[j]);
    EXPECT_EQ(item->value, kBarA[j]);
  }
  Free_XMasque(m);
}

TEST_F(RcBuilder, MissingMaterialsAreRefusedOnlyWhereTheyAreNeeded) {
  const XMasqueMaterial* c30 = Find_Builtin_Material("C30/37");
  const XMasqueMaterial* bst = Find_Builtin_Material("BSt 500 S");
  struct Case {
    const char* what;
    int n, m;
    const XMasqueMaterial *concrete, *steel;
    const char* first;  // names of the two materials, null when refused
    const char* second;
  };
  const Case cases[] = {
      {"three points without concrete", 3, 0, nullptr, bst, nullptr, nullptr},
      {"two points without concrete", 2, 0, nullptr, nullptr, "B25", "BSt 500 SA"},
      {"two bars without reinforcement", 4, 2, c30, nullptr, nullptr, nullptr},
      {"no bars without reinforcement", 4, 0, c30, nullptr, "C30/37", "BSt 500 SA"},
      {"bars alone", 0, 2, nullptr, bst, "B25", "BSt 500 S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    XMasque* m = Build_RC_XMasque(1, c.n, kY, kZ, c.m, kBarY, kBarZ, kBarA, c.concrete, c.steel);
    if (!c.first) {
      EXPECT_EQ(m, nullptr);
      continue;
    }
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(Count_XMasque_Materials(m), 2);
    EXPECT_STREQ(Get_XMasque_Material(m, 0)->name, c.first);
    EXPECT_STREQ(Get_XMasque_Material(m, 1)->name, c.second);
    EXPECT_EQ(Count_XMasque_Groups(m), (c.n > 2 ? 1 : 0) + c.m);
    Free_XMasque(m);
  }
  // Bars without their arrays are refused even with a material.
  EXPECT_EQ(Build_RC_XMasque(1, 0, nullptr, nullptr, 1, kBarY, nullptr, kBarA, c30, bst), nullptr);
}

TEST_F(RcBuilder, MaterialsTakenFromAnotherMaskAreNumberedAnewAndLeaveItsReferencesBehind) {
  // Two materials that carry the same number in their own masks would
  // otherwise share it here, and a group would find the wrong one by number.
  XMasque* other = New_XMasque(2, 0);
  XMasqueMaterial* c = Clone_XMasque_Material(Find_Builtin_Material("C30/37"));
  XMasqueMaterial* s = Clone_XMasque_Material(Find_Builtin_Material("BSt 500 S"));
  Add_Material_to_XMasque(other, c);
  Set_XMasque_Number(s, c->header.number);
  Set_XMasque_Material_Reference(s, c, 0.5);
  const int refs_before = Get_XMasque_Ref_Count(c);
  XMasque* m = Build_RC_XMasque(1, 4, kY, kZ, 2, kBarY, kBarZ, kBarA, c, s);
  ASSERT_NE(m, nullptr);
  const XMasqueMaterial* mc = Get_XMasque_Material(m, 0);
  const XMasqueMaterial* ms = Get_XMasque_Material(m, 1);
  EXPECT_EQ(mc->header.number, 1);
  EXPECT_EQ(ms->header.number, 2);
  EXPECT_EQ(ms->reference, nullptr);
  EXPECT_EQ(Get_XMasque_Ref_Count(c), refs_before);  // the clone of s let go of it again
  EXPECT_EQ(Find_XMasque_Material_by_Number(m, Get_XMasque_Group(m, 1)->material->header.number),
            ms);
  Free_XMasque(m);
  Free_XMasque_Material(s);
  Free_XMasque(other);
}

TEST_F(RcBuilder, TheTextReadersLookupFindsTheBuiltInRecordItself) {
  EXPECT_EQ(Lookup_Builtin_Material("C30/37"), Find_Builtin_Material("C30/37"));
  EXPECT_NE(Lookup_Builtin_Material("C30/37"), nullptr);
  EXPECT_EQ(Lookup_Builtin_Material("c30/37"), nullptr);
  EXPECT_EQ(Lookup_Builtin_Material(nullptr), nullptr);
}
