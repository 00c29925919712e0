// The text form of a mask: exact bytes of the writers, round trips through
// the readers, the older material form, refused input (unknown subtypes,
// over-long tokens and names, counts out of range), and the readable print.
#include <array>
#include <cstring>
#include <string>

#include "testutil.h"
#include "xmasque_fixture.h"
#include "zarnextr/xmasque_rc.h"
#include "zarnextr/xmasque_text.h"

using MaskText = MaskEngine;

namespace {

// The rectangle 0.3 × 0.5 with one bar, as the builder numbers it:
// materials 1 and 2, the face 3, the outline nodes 4, 5, 7, 9 with the
// edges 6, 8, 10, 11 between them, the bar's node 12 and its group 13.
XMasque* New_Rectangle_with_Bar() {
  // The corners in this order become the node lines N 1 to N 4 of kRectangleText. Changing their
  // order changes both the numbers the builder assigns and the expected bytes.
  const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {0, 0, 0.5, 0.5};
  // One bar at y = 0, z = 0.05 with area 0.0005. These values reappear as the node line "0 0.05"
  // and the point item "12 0.0005".
  const double by[1] = {0}, bz[1] = {0.05}, ba[1] = {0.0005};
  // Id 7 becomes the header "Q 7 0". Both materials are built-in ones, so they are written by name
  // only, as "M -25 1" and "M -5001 2", with no value line.
  return Build_RC_XMasque(7, 4, y, z, 1, by, bz, ba, Find_Builtin_Material("B25"),
                          Find_Builtin_Material("BSt 500 SA"));
}

// Each object is a header line (kind letter, id, number) followed by its data, and each list is
// preceded by its count: five nodes, four edges, two materials, two groups. Edges, faces and point
// items name other objects by their number, not their id, so the builder's numbering must match
// exactly.
const char kRectangleText[] =
    "Q 7 0\n"
    "5\n"
    "N 1 4\n-0.15 0\n"
    "N 2 5\n0.15 0\n"
    "N 3 7\n0.15 0.5\n"
    "N 4 9\n-0.15 0.5\n"
    "N 1 12\n0 0.05\n"
    "4\n"
    "E 1 6\n0 4 5 0\n"
    "E 2 8\n0 5 7 0\n"
    "E 3 10\n0 7 9 0\n"
    "E 4 11\n0 9 4 0\n"
    "2\n"
    "M -25 1\n4227073 \xAE" "B25\xAF\n"
    "M -5001 2\n4227074 \xAE" "BSt 500 SA\xAF\n"
    "2\n"
    "G 1 3\n1 1\n4\n6\n8\n10\n11\n"
    "G 2 13\n0 2\n1\n12 0.0005\n";

// The writer must return 1. The text is taken either way, so a failed write shows up as both a
// failed expectation and a text mismatch.
std::string Written(const XMasque* m) {
  MemFile out;
  EXPECT_EQ(Write_XMasque(out.get(), m), 1);
  return out.Text();
}

// Returns the mask, or null when the reader refuses the input. The caller owns a non-null result
// and must free it.
XMasque* Read_Text(const std::string& text) {
  FileWith in(text);
  return Read_XMasque(in.get());
}

// The 14 law values in their order.
std::array<double, 14> Values(const XMasqueMaterialLaw& law) {
  // Copies the law byte for byte, so one comparison covers every field in declaration order.
  // sizeof law must equal 14 doubles for the copy to fill the array exactly.
  std::array<double, 14> v;
  std::memcpy(v.data(), &law, sizeof law);
  return v;
}

// 1 to 14, with a compressive strain at the compressive strength.
XMasqueMaterialLaw Law_1_to_14() {
  // Distinct values make a swapped, dropped or zeroed field visible in a Values comparison. The
  // third value, epsD, is -3.
  const double v[14] = {1, 2, -3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  XMasqueMaterialLaw law;
  std::memcpy(&law, v, sizeof law);
  return law;
}

}  // namespace

TEST_F(MaskText, AnExternMaterialIsWrittenAsItsNameAndReadBackWithTheBuiltInLaw) {
  XMasqueMaterialLaw zero = {};
  // The law passed in is all zero. For this type the writer emits only the name, so the law never
  // reaches the text.
  XMasqueMaterial* c = New_XMasque_Material(5, 0x8001, "C30/37", &zero);
  // The number 3 appears as the second field of the header "M 5 3".
  Set_XMasque_Number(c, 3);
  MemFile out;
  ASSERT_EQ(Write_XMasque_Material(out.get(), c), 1);
  // 0x8001 with the count bit 0x400000 is 4227073.
  EXPECT_EQ(out.Text(), "M 5 3\n4227073 \xAE" "C30/37\xAF\n");
  Free_XMasque_Material(c);

  // Read without a mask: there is no reference to resolve, and the result is owned here and freed
  // directly.
  FileWith in("M 5 3\n4227073 \xAE" "C30/37\xAF\n");
  XMasqueMaterial* r = Read_XMasque_Material(in.get(), nullptr);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->type, 0x8001);
  EXPECT_EQ(r->header.id, 5);
  EXPECT_EQ(r->header.number, 3);
  EXPECT_STREQ(r->name, "C30/37");
  // betaD 30000 and epsu -3.5 come from the built-in law found by the name "C30/37", not from the
  // text.
  EXPECT_EQ(r->law.betaD, 30000);
  EXPECT_EQ(r->law.epsu, -3.5);
  EXPECT_EQ(r->reference, nullptr);
  // Without the reference bit in the type word, there is no reference and the value is -1.
  EXPECT_EQ(r->reference_value, -1.0);
  Free_XMasque_Material(r);
}

TEST_F(MaskText, AnInternMaterialWritesItsFourteenValuesAndItsReference) {
  XMasque* m = New_XMasque(1, 0);
  const XMasqueMaterialLaw law = Law_1_to_14();
  XMasqueMaterial* a = New_XMasque_Material(3, 2, "S 355", &law);
  XMasqueMaterial* b = New_XMasque_Material(4, 2, nullptr, &law);
  Add_Material_to_XMasque(m, a);
  Add_Material_to_XMasque(m, b);
  // Set after both materials were added, so a already has number 1. That 1 is the number written
  // on b's reference line.
  Set_XMasque_Material_Reference(b, a, 0.5);
  MemFile out;
  ASSERT_EQ(Write_XMasque_Material(out.get(), a), 1);
  ASSERT_EQ(Write_XMasque_Material(out.get(), b), 1);
  // 2 | 0x400000 = 4194306; with the reference bit 0x800000: 12582914.
  EXPECT_EQ(out.Text(),
            "M 3 1\n4194306 \xAE" "S 355\xAF\n 14 1 2 -3 4 5 6 7 8 9 10 11 12 13 14\n"
            "M 4 2\n12582914 \xAE???\xAF\n 14 1 2 -3 4 5 6 7 8 9 10 11 12 13 14\n 0.500000 1\n");

  // Reading into back lets b's reference number 1 resolve against ra, which the first read added.
  // ra must therefore be read before rb.
  XMasque* back = New_XMasque(1, 0);
  FileWith in(out.Text());
  XMasqueMaterial* ra = Read_XMasque_Material(in.get(), back);
  XMasqueMaterial* rb = Read_XMasque_Material(in.get(), back);
  ASSERT_NE(ra, nullptr);
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(ra->type, 2);
  EXPECT_EQ(rb->type, 2);
  EXPECT_EQ(Values(ra->law), Values(law));
  EXPECT_STREQ(rb->name, "???");
  EXPECT_EQ(rb->reference, ra);
  EXPECT_EQ(rb->reference_value, 0.5);
  // The only holder of ra is rb's reference.
  EXPECT_EQ(Get_XMasque_Ref_Count(ra), 1);
  Free_XMasque(back);
  Free_XMasque(m);
}

TEST_F(MaskText, AReferenceSetBeforeItsMaterialWasAddedIsWrittenWithItsNumber) {
  XMasque* m = New_XMasque(1, 0);
  const XMasqueMaterialLaw law = Law_1_to_14();
  XMasqueMaterial* a = New_XMasque_Material(3, 2, "a", &law);
  XMasqueMaterial* b = New_XMasque_Material(4, 2, "b", &law);
  // The reference stores the object, not a number, so the writer must use a's number as it stands
  // at write time (1), not at the time of the call.
  Set_XMasque_Material_Reference(b, a, 0.25);  // a has no number yet
  Add_Material_to_XMasque(m, a);
  Add_Material_to_XMasque(m, b);
  const std::string text = Written(m);
  EXPECT_NE(text.find(" 0.250000 1\n"), std::string::npos);
  XMasque* r = Read_Text(text);
  ASSERT_NE(r, nullptr);
  // After reading, material 1 references material 0: the number resolved to the right object.
  EXPECT_EQ(Get_XMasque_Material(r, 1)->reference, Get_XMasque_Material(r, 0));
  Free_XMasque(r);
  Free_XMasque(m);
}

TEST_F(MaskText, TheOlderMaterialFormReadsTenValuesAndZerosTheRest) {
  // Type word 2 lacks the count bit 0x400000. The ten values therefore follow the name directly,
  // without a count.
  FileWith in("M 1 1\n2 \xAEold\xAF 1 2 3 4 5 6 7 8 9 10\n");
  XMasqueMaterial* r = Read_XMasque_Material(in.get(), nullptr);
  ASSERT_NE(r, nullptr);
  const std::array<double, 14> v = Values(r->law);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(v[i], i + 1);
  for (int i = 10; i < 14; ++i) EXPECT_EQ(v[i], 0.0);
  Free_XMasque_Material(r);

  // A counted form keeps the first fourteen of more values and zeros what
  // is missing below fourteen; a count of 0 gives the zero law.
  FileWith more("M 1 1\n4194306 \xAEmore\xAF 15 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n"
                "M 1 2\n4194306 \xAE" "few\xAF 2 7 8\n"
                "M 1 3\n4194306 \xAEnone\xAF 0\n");
  XMasqueMaterial* m15 = Read_XMasque_Material(more.get(), nullptr);
  // That the second read succeeds shows the fifteenth value was consumed and not left in front of
  // the next header.
  XMasqueMaterial* m2 = Read_XMasque_Material(more.get(), nullptr);
  XMasqueMaterial* m0 = Read_XMasque_Material(more.get(), nullptr);
  ASSERT_TRUE(m15 && m2 && m0);
  EXPECT_EQ(Values(m15->law)[13], 14);
  EXPECT_EQ(m2->law.betaD, 7);
  EXPECT_EQ(m2->law.betaZ, 8);
  // Only two values were given, so epsD and every later field are zero.
  EXPECT_EQ(m2->law.epsD, 0);
  EXPECT_EQ(m0->law.betaD, 0);
  Free_XMasque_Material(m15);
  Free_XMasque_Material(m2);
  Free_XMasque_Material(m0);
}

TEST_F(MaskText, AReinforcedConcreteMaskIsWrittenByteForByte) {
  XMasque* m = New_Rectangle_with_Bar();
  ASSERT_NE(m, nullptr);
  // The whole text must match, including number formatting, line breaks and the name delimiters.
  EXPECT_EQ(Written(m), kRectangleText);
  Free_XMasque(m);
}

TEST_F(MaskText, AMaskReadBackKeepsNumbersIdsCoordinatesLawsAndMembers) {
  XMasque* m = New_Rectangle_with_Bar();
  ASSERT_NE(m, nullptr);
  // One of every further kind: an intern law, a circle and a thick line,
  // coordinates with more than six digits, and settings the form leaves out.
  const XMasqueMaterialLaw law = Law_1_to_14();
  // An intern law, so its fourteen values and no name lookup pass through the round trip.
  XMasqueMaterial* steel = New_XMasque_Material(9, 2, "S 235", &law);
  Add_Material_to_XMasque(m, steel);
  XMasqueNode* centre = New_XMasque_Node(20, 0.123456789, -0.5);
  XMasqueNode* far = New_XMasque_Node(21, 1, 2);
  Add_Node_to_XMasque(m, centre);
  Add_Node_to_XMasque(m, far);
  XMasqueEdge* arc = New_XMasque_Edge(22, centre, far, 0.01);
  Add_Edge_to_XMasque(m, arc);
  XMasqueGroup* circle = New_XMasque_Circle(23, steel, centre, -0.05);
  Add_Group_to_XMasque(m, circle);
  XMasqueGroup* line = New_XMasque_Thick_Line_Group(24, steel);
  Add_Group_to_XMasque(m, line);
  Add_Edge_to_XMasque_Thick_Line_Group(line, arc, 0.012);
  XMasqueGroupFactors designable = {1, 0, 0.5};
  Swap_XMasque_Group_Factors(nullptr, line, &designable);
  Set_XMasque_Reference(m, 1, 2, 0.3, 0);

  const std::string text = Written(m);
  XMasque* r = Read_Text(text);
  ASSERT_NE(r, nullptr);
  // Writing the read mask again reproduces the text. Numbers, ids, cross references and values
  // therefore all came back consistently.
  EXPECT_EQ(Written(r), text);  // the same numbers, ids, values and references
  EXPECT_EQ(r->header.id, 7);
  EXPECT_EQ(r->highest_number, m->highest_number);
  // Five nodes from the builder plus the centre and far node.
  ASSERT_EQ(Count_XMasque_Nodes(r), 7);
  // Coordinates are written with six significant digits, so 0.123456789 comes back as 0.123457.
  // The same rounded value is found in ty.
  EXPECT_EQ(Get_XMasque_Node(r, 5)->y, 0.123457);  // six significant digits
  EXPECT_EQ(Get_XMasque_Node(r, 5)->ty, 0.123457);
  ASSERT_EQ(Count_XMasque_Edges(r), 5);
  // Edge 4 is the arc. Its nonzero rise 0.01 makes its type 1.
  EXPECT_EQ(Get_XMasque_Edge(r, 4)->type, 1);
  EXPECT_EQ(Get_XMasque_Edge(r, 4)->stich, 0.01);
  ASSERT_EQ(Count_XMasque_Materials(r), 3);
  // Only the name B25 was written, so 17500 is the built-in value restored by the reader.
  EXPECT_EQ(Get_XMasque_Material(r, 0)->law.betaD, 17500);  // the built-in B25
  EXPECT_EQ(Values(Get_XMasque_Material(r, 2)->law), Values(law));
  // Face, bar group, circle and thick line, in the order they were added.
  ASSERT_EQ(Count_XMasque_Groups(r), 4);
  const XMasqueGroup* face = Get_XMasque_Group(r, 0);
  EXPECT_EQ(face->material, Get_XMasque_Material(r, 0));
  ASSERT_EQ(Count_XMasque_Face_Edges(face), 4);
  // The last face edge ends at the first outline node, so the outline closes.
  EXPECT_EQ(Get_XMasque_Face_Edge(face, 3)->end, Get_XMasque_Node(r, 0));
  const XMasqueGroup* rc = Get_XMasque_Group(r, 2);
  EXPECT_EQ(rc->subtype, XMASQUE_CIRCLE);
  EXPECT_EQ(rc->header.id, 23);
  EXPECT_EQ(rc->centre, Get_XMasque_Node(r, 5));
  EXPECT_EQ(rc->radius, -0.05);
  const XMasqueGroup* rl = Get_XMasque_Group(r, 3);
  ASSERT_EQ(Count_XMasque_Thick_Line_Items(rl), 1);
  EXPECT_EQ(Get_XMasque_Thick_Line_Item(rl, 0)->edge, Get_XMasque_Edge(r, 4));
  EXPECT_EQ(Get_XMasque_Thick_Line_Item(rl, 0)->value, 0.012);
  // Left out of the form: factors and the reference system come back as
  // defaults.
  EXPECT_EQ(rl->factors.designable, 0);
  EXPECT_EQ(rl->factors.contribution, 1.0);
  EXPECT_EQ(r->reference[2], 0.0);
  // The counts follow the references of the read mask.
  EXPECT_EQ(Get_XMasque_Ref_Count(Get_XMasque_Node(r, 0)), 2);
  // The steel S 235 is held by the circle and by the thick line.
  EXPECT_EQ(Get_XMasque_Ref_Count(Get_XMasque_Material(r, 2)), 2);
  Free_XMasque(r);
  Free_XMasque(m);
}

TEST_F(MaskText, AnEdgeTakesItsTypeFromTheRise) {
  XMasque* m = New_XMasque(1, 0);
  Add_Node_to_XMasque(m, New_XMasque_Node(1, 0, 0));
  Add_Node_to_XMasque(m, New_XMasque_Node(2, 1, 0));
  // The first field of each edge line is not what sets the type: "1 ... 0" gives type 0 and "0 ...
  // 0.25" gives type 1. The node fields 1 and 2 are the numbers the two nodes received when added.
  FileWith in("E 3 7\n1 1 2 0\nE 4 8\n0 2 1 0.25\n");
  XMasqueEdge* straight = Read_XMasque_Edge(in.get(), m);
  XMasqueEdge* arc = Read_XMasque_Edge(in.get(), m);
  ASSERT_NE(straight, nullptr);
  ASSERT_NE(arc, nullptr);
  EXPECT_EQ(straight->type, 0);
  EXPECT_EQ(arc->type, 1);
  EXPECT_EQ(straight->anf, Get_XMasque_Node(m, 0));
  EXPECT_EQ(straight->header.number, 7);
  // The reader adds each accepted edge to m.
  EXPECT_EQ(Count_XMasque_Edges(m), 2);
  Free_XMasque(m);
}

TEST_F(MaskText, UnreadableOrUnresolvableObjectsAreRefusedAndFreed) {
  struct Case {
    const char* what;
    std::string text;
    int kind;  // 0 node, 1 edge, 2 material, 3 group
  };
  const std::string long_name(100, 'x');
  const Case cases[] = {
      {"a group of subtype 7", "G 1 5\n7 1\n", 3},
      {"a group of a missing material", "G 1 5\n1 9\n1\n1\n", 3},
      {"a face edge that is missing", "G 1 5\n1 1\n2\n3\n99\n", 3},
      {"a point group item count of -1", "G 1 5\n0 1\n-1\n", 3},
      {"an edge to a missing node", "E 1 5\n0 1 99 0\n", 1},
      {"a node of the wrong kind", "E 1 5\n0 0\n", 0},
      {"a kind token of 21 characters", std::string(21, 'N') + " 1 5\n0 0\n", 0},
      {"a coordinate that is not a number", "N 1 5\n0 nan\n", 0},
      {"a coordinate cut off", "N 1 5\n0", 0},
      {"an unknown built-in name", "M 1 5\n32769 \xAEX99\xAF\n", 2},
      {"a name of 100 characters", "M 1 5\n4194306 \xAE" + long_name + "\xAF 0\n", 2},
      {"a name without its end", "M 1 5\n2 \xAEopen", 2},
      {"a value count of 1001", "M 1 5\n4194306 \xAEv\xAF 1001 1\n", 2},
      {"a reference to a missing material", "M 1 5\n12582914 \xAEr\xAF 0\n 0.5 7\n", 2},
      {"a type word beyond an int", "M 1 5\n99999999999 \xAEr\xAF 0\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    XMasque* m = New_XMasque(1, 0);
    XMasqueNode* n1 = New_XMasque_Node(1, 0, 0);
    XMasqueNode* n2 = New_XMasque_Node(2, 1, 0);
    Add_Node_to_XMasque(m, n1);
    Add_Node_to_XMasque(m, n2);
    XMasqueMaterialLaw law = {};
    // The material is renumbered from 3 to 1 so the group cases that name material 1 find it and
    // fail only on the part under test.
    Add_Material_to_XMasque(m, New_XMasque_Material(1, 1, "c", &law));  // number 3
    Set_XMasque_Number(Get_XMasque_Material(m, 0), 1);
    XMasqueEdge* e = New_XMasque_Edge(1, n1, n2, 0);
    Add_Edge_to_XMasque(m, e);  // number 4
    // The edge is renumbered to 3 so the face case resolves its first edge, 3, and only then fails
    // on 99. This checks that references already taken are released.
    Set_XMasque_Number(e, 3);
    FileWith in(c.text);
    const void* read = nullptr;
    switch (c.kind) {
      case 0: read = Read_XMasque_Node(in.get(), m); break;
      case 1: read = Read_XMasque_Edge(in.get(), m); break;
      case 2: read = Read_XMasque_Material(in.get(), m); break;
      default: read = Read_XMasque_Group(in.get(), m); break;
    }
    // Every case must return null, leave all four lists unchanged and release what it took.
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(Count_XMasque_Nodes(m), 2);
    EXPECT_EQ(Count_XMasque_Edges(m), 1);
    EXPECT_EQ(Count_XMasque_Materials(m), 1);
    EXPECT_EQ(Count_XMasque_Groups(m), 0);
    // n1 stays held only by edge e, and the material by nothing.
    EXPECT_EQ(Get_XMasque_Ref_Count(n1), 1);  // the refused objects let go again
    EXPECT_EQ(Get_XMasque_Ref_Count(Get_XMasque_Material(m, 0)), 0);
    Free_XMasque(m);
  }
}

TEST_F(MaskText, ANameOfNinetyNineCharactersIsTakenWhole) {
  const std::string name(99, 'y');
  FileWith in("M 1 5\n4194306 \xAE" + name + "\xAF 0\n");
  XMasqueMaterial* r = Read_XMasque_Material(in.get(), nullptr);
  ASSERT_NE(r, nullptr);
  // 99 characters are kept whole; 100 are refused, which places the limit between the two.
  EXPECT_EQ(std::string(r->name), name);
  Free_XMasque_Material(r);
}

TEST_F(MaskText, ACountOutOfRangeIsRefusedBeforeAnythingFollowingIsRead) {
  // The count 1000000000 is out of range. The reader stops right after it, as the unread rest
  // shows.
  FileWith in("Q 1 0\n1000000000\nN 1 1\n0 0\n");
  EXPECT_EQ(Read_XMasque(in.get()), nullptr);
  EXPECT_EQ(in.Rest(), "\nN 1 1\n0 0\n");

  // A mask that breaks off in its groups is refused as a whole.
  std::string cut = kRectangleText;
  // These ten characters are "12 0.0005\n", so the point group is left without its one item.
  cut.resize(cut.size() - 10);  // the bar's item
  EXPECT_EQ(Read_Text(cut), nullptr);
  EXPECT_EQ(Read_Text("Q 1 0\n-1\n"), nullptr);
  // The header letter is M, not Q, so this is refused at the very first line.
  EXPECT_EQ(Read_Text("M 1 0\n0\n"), nullptr);  // not a mask
}

TEST_F(MaskText, AHeaderIsReadWhenItsLetterMatches) {
  XMasqueHeader h = {};
  FileWith in("G -4 17\nN 1 2\n");
  ASSERT_EQ(Read_XMasque_Header(in.get(), &XMasque_Group_Kind, &h), 1);
  EXPECT_EQ(h.kind, &XMasque_Group_Kind);
  EXPECT_EQ(h.id, -4);
  EXPECT_EQ(h.number, 17);
  // The next header starts with N, which does not match the edge kind, so the read returns 0.
  EXPECT_EQ(Read_XMasque_Header(in.get(), &XMasque_Edge_Kind, &h), 0);
  EXPECT_EQ(Read_XMasque_Header(nullptr, &XMasque_Edge_Kind, &h), 0);
}

TEST_F(MaskText, WritersRefuseMissingObjectsAndEntries) {
  MemFile out;
  EXPECT_EQ(Write_XMasque(out.get(), nullptr), 0);
  EXPECT_EQ(Write_XMasque_Node(nullptr, nullptr), 0);
  XMasque* m = New_Rectangle_with_Bar();
  XMasqueGroup* odd = New_XMasque_Point_Group(1, Get_XMasque_Material(m, 0));
  // Subtype 7 has no written form, so the writer returns 0. The subtype is restored before
  // Free_XMasque_Group is called.
  odd->subtype = 7;  // no form for it
  EXPECT_EQ(Write_XMasque_Group(out.get(), odd), 0);
  odd->subtype = XMASQUE_POINT_GROUP;
  Free_XMasque_Group(odd);
  // A node list with an empty slot before its last node.
  Set_PtrArr_Item(m->nodes, Count_XMasque_Nodes(m) + 1, New_XMasque_Node(8, 0, 0));
  // The mask writer returns 0 on meeting the empty slot.
  EXPECT_EQ(Write_XMasque(out.get(), m), 0);
  Free_XMasque(m);
}

TEST_F(MaskText, ThePrintShowsEveryObjectWithItsNamesAndCounts) {
  const double by[1] = {0}, bz[1] = {0.05}, ba[1] = {0.0005};
  // No outline and a null concrete material, yet the print below still lists B25 as material 1,
  // with no references. The highest number 4 counts the two materials, the bar's node and its
  // group.
  XMasque* m = Build_RC_XMasque(9, 0, nullptr, nullptr, 1, by, bz, ba, nullptr,
                                Find_Builtin_Material("BSt 500 SA"));
  ASSERT_NE(m, nullptr);
  MemFile out;
  ASSERT_EQ(Print_XMasque(out.get(), m), 1);
  // Each object line shows its id, then its number and reference count in parentheses. For
  // example, node 1 is (3, R1) because only the point group holds it.
  EXPECT_EQ(out.Text(),
            " Querschnitt 9 (0, R0)\n"
            " Groesste interne Elementnummer: 4\n"
            " *** 1 Querschnittsknoten ***\n"
            " Querschnittsknoten 1 (3, R1)\n"
            "     y = 0, z = 0.05\n"
            " *** 0 Querschnittskanten ***\n"
            " *** 2 Spannungsdehnungslinien ***\n"
            " Spannungsdehnungslinie -25 (1, R0)\n"
            "     typ = 1, fkt = 0 (extern)\n"
            "     name = B25\n"
            "     betaD = 17500 (Druckfestigkeit in kN/m2)\n"
            "     betaZ = 0 (Zugfestigkeit in kN/m2)\n"
            "     epsD = -2 (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n"
            "     epsZ = 0 (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n"
            "     epsu = -3.5 (Grenzdehnung in mm/m)\n"
            "     epsV = 0 (Vordehnung in mm/m)\n"
            "     exponent = 2 (Exponent bis zum Erreichen der Rechenfestigkeit)\n"
            "     steigung = 0 (Steigung ftd/fyk)\n"
            " Spannungsdehnungslinie -5001 (2, R1)\n"
            "     typ = 2, fkt = 0 (extern)\n"
            "     name = BSt 500 SA\n"
            "     betaD = 500000 (Druckfestigkeit in kN/m2)\n"
            "     betaZ = 500000 (Zugfestigkeit in kN/m2)\n"
            "     epsD = -2.5 (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n"
            "     epsZ = 2.5 (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n"
            "     epsu = 25 (Grenzdehnung in mm/m)\n"
            "     epsV = 0 (Vordehnung in mm/m)\n"
            "     exponent = 1 (Exponent bis zum Erreichen der Rechenfestigkeit)\n"
            "     steigung = 0 (Steigung ftd/fyk)\n"
            " *** 1 Querschnittsgruppen ***\n"
            " Querschnittsgruppe 2 (4, R0)\n"
            " Spannungsdehnungslinie -5001 (2, R1)\n"
            " Querschnittspunktgruppe mit 1 Punkten:\n"
            " Flaeche 0.0005 bei  Querschnittsknoten 1 (3, R1)\n");
  Free_XMasque(m);
}

TEST_F(MaskText, ThePrintOfEdgesCirclesAndLinesNamesTheirNodesAndEdges) {
  XMasque* m = New_XMasque(1, 0);
  XMasqueMaterial* s = New_Test_Material(3, 2);
  Add_Material_to_XMasque(m, s);
  XMasqueNode* a = New_XMasque_Node(11, 0, 0);
  XMasqueNode* b = New_XMasque_Node(12, 0.5, 0.25);
  Add_Node_to_XMasque(m, a);
  Add_Node_to_XMasque(m, b);
  XMasqueEdge* e = New_XMasque_Edge(13, a, b, -0.02);
  Add_Edge_to_XMasque(m, e);
  XMasqueGroup* circle = New_XMasque_Circle(14, s, b, 0.1);
  XMasqueGroup* line = New_XMasque_Thick_Line_Group(15, s);
  Add_Group_to_XMasque(m, circle);
  Add_Group_to_XMasque(m, line);
  Add_Edge_to_XMasque_Thick_Line_Group(line, e, 0.008);
  XMasqueGroup* face = New_XMasque_Face(16, s);
  Add_Group_to_XMasque(m, face);
  Add_Edge_to_XMasque_Face(face, e);
  MemFile out;
  ASSERT_EQ(Print_XMasque_Edge(out.get(), e), 1);
  ASSERT_EQ(Print_XMasque_Group_Body(out.get(), circle), 1);
  ASSERT_EQ(Print_XMasque_Group_Body(out.get(), line), 1);
  ASSERT_EQ(Print_XMasque_Group_Body(out.get(), face), 1);
  // Edge 13 is R2, held by the thick line and the face. Node 12 is R2, held as the edge's end and
  // as the circle's centre.
  EXPECT_EQ(out.Text(),
            " Querschnittskante 13 (4, R2)\n"
            "     type = 1, anf = 11, end = 12, stich = -0.02\n"
            " Querschnittskreis mit Radius 0.1 und  Querschnittsknoten 12 (3, R2)\n"
            " Querschnittsliniengruppe mit 1 Linien:\n"
            " Dicke 0.008 bei  Querschnittskante 13 (4, R2)\n"
            " Querschnittsflaeche mit 1 Kanten:\n"
            " Querschnittskante 13 (4, R2)\n");
  // A null material or a null file makes the print return 0.
  EXPECT_EQ(Print_XMasque_Material(out.get(), nullptr), 0);
  EXPECT_EQ(Print_XMasque(nullptr, m), 0);
  Free_XMasque(m);
}
