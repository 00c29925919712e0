// Mask geometry: nodes, edges, the four kinds of groups with their items,
// the reference counts they hold, group factors and initial strain planes.
#include <cstring>

#include "xmasque_fixture.h"

using MaskGeometry = MaskEngine;

// Each edge takes one reference on each of its end nodes, and its type is 1 whenever its rise is
// nonzero and 0 when the rise is zero, whether that rise is given at construction or through
// Set_XMasque_Edge_Rise.
TEST_F(MaskGeometry, EdgesCountTheirNodesAndKnowWhetherTheyAreArcs) {
  XMasqueNode* a = New_XMasque_Node(1, 0.1, 0.2);
  XMasqueNode* b = New_XMasque_Node(2, 0.3, 0.4);
  // The constructor's two coordinates land in ty and tz, which Set_XMasque_Node_Coords later
  // leaves untouched.
  EXPECT_EQ(a->ty, 0.1);
  EXPECT_EQ(a->tz, 0.2);
  XMasqueEdge* e = New_XMasque_Edge(7, a, b, 0.0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->header.kind, &XMasque_Edge_Kind);
  EXPECT_EQ(e->anf, a);
  EXPECT_EQ(e->end, b);
  EXPECT_EQ(e->type, 0);
  // The new edge adds one count to each end: a and b both go from 0 to 1.
  EXPECT_EQ(Get_XMasque_Ref_Count(a), 1);
  EXPECT_EQ(Get_XMasque_Ref_Count(b), 1);
  // A negative rise still counts as an arc: -0.02 is stored in stich and type becomes 1, then a
  // zero rise brings type back to 0.
  ASSERT_EQ(Set_XMasque_Edge_Rise(e, -0.02), 1);
  EXPECT_EQ(e->type, 1);
  EXPECT_EQ(e->stich, -0.02);
  Set_XMasque_Edge_Rise(e, 0.0);
  EXPECT_EQ(e->type, 0);
  EXPECT_EQ(Set_XMasque_Edge_Rise(nullptr, 1.0), 0);

  XMasqueEdge* loop = New_XMasque_Edge(8, a, a, 0.5);  // a closed edge counts its node twice
  EXPECT_EQ(loop->type, 1);
  // a holds 1 from e plus 2 from the closed edge, which names it as both ends.
  EXPECT_EQ(Get_XMasque_Ref_Count(a), 3);
  Free_XMasque_Edge(loop);
  Free_XMasque_Edge(e);
  // Freeing the edges gives back every count they took and leaves both nodes alive at zero; the
  // nodes are freed separately below.
  EXPECT_EQ(Get_XMasque_Ref_Count(a), 0);
  EXPECT_EQ(Get_XMasque_Ref_Count(b), 0);
  // Either end missing makes the constructor refuse and return null, so no count is taken on the
  // other node.
  EXPECT_EQ(New_XMasque_Edge(9, a, nullptr, 0.0), nullptr);
  EXPECT_EQ(New_XMasque_Edge(9, nullptr, b, 0.0), nullptr);

  ASSERT_EQ(Set_XMasque_Node_Coords(a, 5.0, 6.0), 1);  // input coordinates only
  EXPECT_EQ(a->y, 5.0);
  EXPECT_EQ(a->z, 6.0);
  EXPECT_EQ(a->ty, 0.1);
  EXPECT_EQ(Set_XMasque_Node_Coords(nullptr, 1.0, 1.0), 0);
  Free_XMasque_Node(a);
  Free_XMasque_Node(b);
  // Both free functions accept null and do nothing.
  Free_XMasque_Node(nullptr);
  Free_XMasque_Edge(nullptr);
}

// Each add function checks the group's subtype and refuses a group of another kind or a null
// member, and only an accepted member gains a reference.
TEST_F(MaskGeometry, GroupsTakeMembersOnlyOfTheirOwnKind) {
  XMasqueMaterial* mat = New_Test_Material(1, 2);
  XMasqueNode* a = New_XMasque_Node(1, 0.0, 0.0);
  XMasqueNode* b = New_XMasque_Node(2, 1.0, 0.0);
  XMasqueEdge* e = New_XMasque_Edge(1, a, b, 0.0);

  XMasqueGroup* face = New_XMasque_Face(1, mat);
  XMasqueGroup* lines = New_XMasque_Thick_Line_Group(2, mat);
  XMasqueGroup* points = New_XMasque_Point_Group(3, mat);
  ASSERT_TRUE(face && lines && points);
  EXPECT_EQ(face->subtype, XMASQUE_FACE);
  EXPECT_EQ(lines->subtype, XMASQUE_LINE_GROUP);
  EXPECT_EQ(points->subtype, XMASQUE_POINT_GROUP);
  // Each group constructor takes one reference on its material, so three groups give the count 3.
  EXPECT_EQ(Get_XMasque_Ref_Count(mat), 3);

  EXPECT_EQ(Add_Edge_to_XMasque_Face(lines, e), 0);
  EXPECT_EQ(Add_Edge_to_XMasque_Thick_Line_Group(face, e, 0.01), nullptr);
  EXPECT_EQ(Add_Node_to_XMasque_Point_Group(face, a, 0.01), nullptr);
  EXPECT_EQ(Add_Edge_to_XMasque_Face(face, nullptr), 0);
  EXPECT_EQ(Add_Node_to_XMasque_Point_Group(points, nullptr, 0.01), nullptr);
  EXPECT_EQ(Get_XMasque_Ref_Count(e), 0);  // nothing counted by the refusals
  // The 1 on a comes from the edge e, not from any group.
  EXPECT_EQ(Get_XMasque_Ref_Count(a), 1);

  ASSERT_EQ(Add_Edge_to_XMasque_Face(face, e), 1);
  XMasqueItem* line = Add_Edge_to_XMasque_Thick_Line_Group(lines, e, 0.01);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->edge, e);
  EXPECT_EQ(line->value, 0.01);
  XMasqueItem* point = Add_Node_to_XMasque_Point_Group(points, a, 0.0004);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->node, a);
  // e is counted once by the face and once by the thick line item; a is counted by e and by the
  // point item.
  EXPECT_EQ(Get_XMasque_Ref_Count(e), 2);
  EXPECT_EQ(Get_XMasque_Ref_Count(a), 2);

  // Index accessors return null for an index outside the list (1 with one edge, or -1), and counts
  // return 0 for a group of the wrong kind or a null group.
  EXPECT_EQ(Count_XMasque_Face_Edges(face), 1);
  EXPECT_EQ(Get_XMasque_Face_Edge(face, 0), e);
  EXPECT_EQ(Get_XMasque_Face_Edge(face, 1), nullptr);
  EXPECT_EQ(Count_XMasque_Face_Edges(lines), 0);
  EXPECT_EQ(Get_XMasque_Face_Edge(lines, 0), nullptr);
  EXPECT_EQ(Count_XMasque_Thick_Line_Items(lines), 1);
  EXPECT_EQ(Get_XMasque_Thick_Line_Item(lines, 0), line);
  EXPECT_EQ(Count_XMasque_Thick_Line_Items(face), 0);
  EXPECT_EQ(Count_XMasque_Point_Group_Items(points), 1);
  EXPECT_EQ(Get_XMasque_Point_Group_Item(points, 0), point);
  EXPECT_EQ(Get_XMasque_Point_Group_Item(points, -1), nullptr);
  EXPECT_EQ(Count_XMasque_Point_Group_Items(nullptr), 0);

  // The value given when the item was added (0.0004) is replaced by 0.0009.
  ASSERT_EQ(Set_XMasque_Item_Value(point, 0.0009), 1);
  EXPECT_EQ(point->value, 0.0009);
  EXPECT_EQ(Set_XMasque_Item_Value(nullptr, 1.0), 0);

  // Freeing a group releases what it counted and frees its own items, not
  // the nodes and edges.
  Free_XMasque_Group(face);
  // The face gives back its one of e's two counts; the thick line item still holds the other.
  EXPECT_EQ(Get_XMasque_Ref_Count(e), 1);
  Free_XMasque_Group(lines);
  EXPECT_EQ(Get_XMasque_Ref_Count(e), 0);
  Free_XMasque_Group(points);
  EXPECT_EQ(Get_XMasque_Ref_Count(a), 1);  // the edge's count remains
  // The material's count falls to 0 only after all three groups that took it are freed.
  EXPECT_EQ(Get_XMasque_Ref_Count(mat), 0);
  // Members and the material are freed after the groups, whose frees give back the counts held on
  // them.
  Free_XMasque_Edge(e);
  Free_XMasque_Node(a);
  Free_XMasque_Node(b);
  Free_XMasque_Material(mat);
  Free_XMasque_Group(nullptr);
}

TEST_F(MaskGeometry, CirclesAndMaterialChangesKeepTheCounts) {
  XMasqueMaterial* m1 = New_Test_Material(1, 1);
  XMasqueMaterial* m2 = New_Test_Material(2, 2);
  XMasqueNode* centre = New_XMasque_Node(1, 0.0, 0.2);
  // A circle needs both a material and a centre, and a refused constructor takes no count, which
  // is why m1 stays at 0.
  EXPECT_EQ(New_XMasque_Circle(1, nullptr, centre, 0.1), nullptr);
  EXPECT_EQ(New_XMasque_Circle(1, m1, nullptr, 0.1), nullptr);
  EXPECT_EQ(New_XMasque_Face(1, nullptr), nullptr);
  EXPECT_EQ(Get_XMasque_Ref_Count(m1), 0);

  XMasqueGroup* c = New_XMasque_Circle(1, m1, centre, 0.1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->subtype, XMASQUE_CIRCLE);
  EXPECT_EQ(c->centre, centre);
  EXPECT_EQ(c->radius, 0.1);
  // The circle counts its centre node once and its material once.
  EXPECT_EQ(Get_XMasque_Ref_Count(centre), 1);
  EXPECT_EQ(Get_XMasque_Ref_Count(m1), 1);
  // The radius setter stores a negative radius as given; the integration tests treat such a circle
  // as a disk that subtracts.
  ASSERT_EQ(Set_XMasque_Circle_Radius(c, -0.1), 1);
  EXPECT_EQ(c->radius, -0.1);

  ASSERT_EQ(Set_XMasque_Group_Material(c, m1), 1);  // the same material: no change
  EXPECT_EQ(Get_XMasque_Ref_Count(m1), 1);
  // Changing to m2 gives back m1's count and takes one on m2; a null material is refused and the
  // group keeps m2.
  ASSERT_EQ(Set_XMasque_Group_Material(c, m2), 1);
  EXPECT_EQ(Get_XMasque_Ref_Count(m1), 0);
  EXPECT_EQ(Get_XMasque_Ref_Count(m2), 1);
  EXPECT_EQ(Set_XMasque_Group_Material(c, nullptr), 0);
  EXPECT_EQ(c->material, m2);

  XMasqueGroup* f = New_XMasque_Line_Group(4, m1);  // the other name of a face
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->subtype, XMASQUE_FACE);
  // The radius setter refuses any group that is not a circle and returns 0.
  EXPECT_EQ(Set_XMasque_Circle_Radius(f, 1.0), 0);
  XMasqueNode* other = New_XMasque_Node(2, 1.0, 0.0);
  XMasqueEdge* e = New_XMasque_Edge(1, centre, other, 0.0);
  // Add_Edge_to_XMasque_Line_Group puts the edge into the face's edge list, as the face count of 1
  // shows.
  EXPECT_EQ(Add_Edge_to_XMasque_Line_Group(f, e), 1);
  EXPECT_EQ(Count_XMasque_Face_Edges(f), 1);

  Free_XMasque_Group(c);
  EXPECT_EQ(Get_XMasque_Ref_Count(centre), 1);  // the edge's
  EXPECT_EQ(Get_XMasque_Ref_Count(m2), 0);
  // f still holds a count on m1, so it is freed before the materials.
  Free_XMasque_Group(f);
  Free_XMasque_Edge(e);
  for (XMasqueNode* n : {centre, other}) Free_XMasque_Node(n);
  Free_XMasque_Material(m1);
  Free_XMasque_Material(m2);
}

TEST_F(MaskGeometry, GroupFactorsAreReadAndSwapped) {
  // f starts filled with 5s so the checks show that the getter overwrites the fields.
  XMasqueGroupFactors f = {5, 5, 5.0};
  // A null group yields the defaults: designable 0 and contribution 1.0.
  Get_XMasque_Group_Factors(&f, nullptr);
  EXPECT_EQ(f.designable, 0);
  EXPECT_EQ(f.contribution, 1.0);

  XMasqueMaterial* mat = New_Test_Material(1, 2);
  XMasqueGroup* g = New_XMasque_Point_Group(1, mat);
  // A new group starts with the same defaults.
  Get_XMasque_Group_Factors(&f, g);
  EXPECT_EQ(f.designable, 0);
  EXPECT_EQ(f.contribution, 1.0);

  const XMasqueGroupFactors designable = {1, 0, 0.5};
  XMasqueGroupFactors previous = {7, 7, 7.0};
  // The swap writes the group's current factors into previous and returns that pointer; with a
  // null group it writes the defaults and installs nothing.
  ASSERT_EQ(Swap_XMasque_Group_Factors(&previous, nullptr, &designable), &previous);
  EXPECT_EQ(previous.designable, 0);  // the defaults, and nothing changed
  EXPECT_EQ(previous.contribution, 1.0);
  // Here the defaults come back in previous and the designable factors (1, 0.5) are installed on
  // g.
  Swap_XMasque_Group_Factors(&previous, g, &designable);
  EXPECT_EQ(previous.designable, 0);
  EXPECT_EQ(previous.contribution, 1.0);
  EXPECT_EQ(g->factors.designable, 1);
  EXPECT_EQ(g->factors.contribution, 0.5);
  const XMasqueGroupFactors back = {0, 0, 1.0};
  // Swapping back returns the factors installed before, so a caller can restore a group after a
  // temporary change.
  Swap_XMasque_Group_Factors(&previous, g, &back);
  EXPECT_EQ(previous.designable, 1);
  EXPECT_EQ(previous.contribution, 0.5);
  EXPECT_EQ(Get_XMasque_Group_Factors(nullptr, g), nullptr);
  Free_XMasque_Group(g);
  Free_XMasque_Material(mat);
}

TEST_F(MaskGeometry, InitialStrainPlanesAreStoredOnlyWhileTheSwitchIsOn) {
  XMasqueMaterial* mat = New_Test_Material(1, 2);
  XMasqueGroup* g = New_XMasque_Face(1, mat);
  // The first three values are read back below as SP_EPS0 = 0.5, SP_KY = 1.0 and SP_KZ = -2.0, and
  // the plane is marked STRAIN_PLANE_GIVEN.
  StrainPlane plane = {{0.5, 1.0, -2.0, 0.0}, STRAIN_PLANE_GIVEN, 0};
  // The setter returns 1 even while the engine switch is off, though what it stores is then a zero
  // plane with no flags.
  ASSERT_EQ(Set_XMasque_Group_Prestrain(g, &plane), 1);
  for (double v : g->initial.v) EXPECT_EQ(v, 0.0);  // engine switch off: zero
  EXPECT_EQ(g->initial.flags, 0);

  Set_XMasque_Engine_Flags(XMASQUE_ENGINE_INITIAL_STRAINS);
  ASSERT_EQ(Set_XMasque_Group_Prestrain(g, &plane), 1);
  EXPECT_EQ(g->initial.v[SP_EPS0], 0.5);
  EXPECT_EQ(g->initial.v[SP_KY], 1.0);
  EXPECT_EQ(g->initial.v[SP_KZ], -2.0);
  EXPECT_EQ(g->initial.flags, STRAIN_PLANE_GIVEN);

  StrainPlane zero = {{0, 0, 0, 0}, STRAIN_PLANE_GIVEN, 0};
  Set_XMasque_Group_Prestrain(g, &zero);  // a zero plane clears
  EXPECT_EQ(g->initial.v[SP_KY], 0.0);
  EXPECT_EQ(g->initial.flags, 0);
  Set_XMasque_Group_Prestrain(g, &plane);
  Set_XMasque_Group_Prestrain(g, nullptr);  // so does none
  EXPECT_EQ(g->initial.v[SP_EPS0], 0.0);
  // A null group is refused with 0.
  EXPECT_EQ(Set_XMasque_Group_Prestrain(nullptr, &plane), 0);
  Free_XMasque_Group(g);
  Free_XMasque_Material(mat);
}
