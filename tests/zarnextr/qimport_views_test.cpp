// Imported sections as geometry and in print: renaming, the outline of a
// thin-walled section, face geometry of lines and polygons, extruded bodies,
// bounded part counts and the printed value table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/cp850.h"
#include "itools/trackmem.h"
#include "tests/testutil.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/profoutline.h"
#include "zarnextr/qimport.h"
#include "zarnextr/qimport_views.h"
#include "zarnextr/secoutline.h"

class ImportedViews : public ::testing::Test {
 protected:
  void SetUp() override { Reset_DWQB(); }
  void TearDown() override {
    while (ImportedSection* s = Get_Imported_Section_by_Index(1)) Delete_Imported_Section(s);
    Free_Contour_Set();
    Reset_DWQB();
  }
  // A listed section of the type holding the text.
  static ImportedSection* Section(int type, const std::string& text) {
    ImportedSection* s = New_Imported_Section();
    s->type = type;
    s->length = static_cast<int>(text.size()) + 1;
    s->content = static_cast<char*>(Tracked_Malloc(__FILE__, __LINE__, "null", s->length));
    std::memcpy(s->content, text.c_str(), s->length);
    std::memcpy(s->name, "Old name                ", IMPORTED_NAME_LENGTH + 1);
    return s;
  }
};

// A flat bar of 10 x 1 cm from node 1 (0, 0) to node 2 (10, 0), centroid
// (5, 0).
static const std::string Thin_Bar =
    "\nOBJECT\n1 0 1\n\xAEOld name                \xAF\n\nNODES 2\n1 0 0\n2 10 0\n\n"
    "LINES 1\n1 1 2 1\n\nVALUES\n.EY_ 5\n.EZ_ 0\n";

TEST_F(ImportedViews, RenamePadsTheNameAndRewritesTheObjectHead) {
  ImportedSection* s = Section(IMPORTED_THIN_WALLED, Thin_Bar);
  EXPECT_EQ(Rename_Imported_Section(s, "Neu"), 1);
  EXPECT_STREQ(s->name, "Neu                     ");
  EXPECT_NE(std::string(s->content).find("\n\xAENeu                     \xAF\n\nNODES 2\n"), std::string::npos);
  // A longer name is cut to 24 characters in the field and in the text.
  EXPECT_EQ(Rename_Imported_Section(s, "Ein sehr langer Name fuer den Querschnitt"), 1);
  EXPECT_STREQ(s->name, "Ein sehr langer Name fue");
  EXPECT_NE(std::string(s->content).find("\xAE" "Ein sehr langer Name fue\xAF"), std::string::npos);
  EXPECT_EQ(Rename_Imported_Section(s, ""), 1);
  EXPECT_STREQ(s->name, "                        ");
  EXPECT_EQ(Rename_Imported_Section(nullptr, "X"), 0);
  EXPECT_EQ(Rename_Imported_Section(s, nullptr), 0);
  // Without an OBJECT head only the field changes.
  ImportedSection* bare = Section(IMPORTED_THIN_WALLED, "\nNODES 0\n");
  EXPECT_EQ(Rename_Imported_Section(bare, "B"), 0);
  EXPECT_STREQ(bare->name, "B                       ");
  EXPECT_STREQ(bare->content, "\nNODES 0\n");
}

TEST_F(ImportedViews, APreparedLineHasFourFacesAroundItsRectangle) {
  ImportedSection* s = Section(IMPORTED_THIN_WALLED, Thin_Bar);
  ImportedSection* other = Section(IMPORTED_THIN_WALLED, Thin_Bar);
  EXPECT_EQ(Get_Imported_Line_Face_Count(s, 0), 0);  // not yet prepared
  ASSERT_EQ(Prepare_Imported_Line_Geometry(s), 1);
  EXPECT_EQ(Get_Imported_Line_Face_Count(s, 0), 4);
  EXPECT_EQ(Get_Imported_Line_Face_Count(s, 1), 0);
  EXPECT_EQ(Get_Imported_Line_Face_Count(other, 0), 0);
  // Along +y: face 0 the right normal (0, -1), 1 (1, 0), 2 (0, 1), 3 (-1, 0).
  const double expected[5][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (int face = 0; face <= 4; ++face) {
    double n[2];
    ASSERT_EQ(Get_Imported_Line_Face_Normal(s, 0, face, n), 1);
    EXPECT_NEAR(n[0], expected[face][0], 1e-15) << face;
    EXPECT_NEAR(n[1], expected[face][1], 1e-15) << face;
  }
  // Face 0 begins at the start (0 - 5, 0) moved right by t/2: (-5, -0.5);
  // its corner direction (0, -1) + (-1, 0) times 0.7071067811865475.
  int flag = 0;
  double p[2], d[2];
  ASSERT_EQ(Get_Imported_Line_Face_Corner(s, 0, 0, &flag, p, d), 1);
  EXPECT_NEAR(p[0], -5.0, 1e-12);
  EXPECT_NEAR(p[1], -0.5, 1e-12);
  EXPECT_NEAR(d[0], -0.7071067811865475, 1e-15);
  EXPECT_NEAR(d[1], -0.7071067811865475, 1e-15);
  ASSERT_EQ(Get_Imported_Line_Face_Corner(s, 0, 2, &flag, p, d), 1);
  EXPECT_NEAR(p[0], 5.0, 1e-12);  // end (10 - 5, 0) moved left: (5, 0.5)
  EXPECT_NEAR(p[1], 0.5, 1e-12);
  EXPECT_EQ(Get_Imported_Line_Face_Normal(s, 0, 5, p), 0);
  // Preparing another section replaces the cache.
  ASSERT_EQ(Prepare_Imported_Line_Geometry(other), 1);
  EXPECT_EQ(Get_Imported_Line_Face_Count(s, 0), 0);
}

// A section deleted after its faces were prepared leaves none prepared: a
// section made later at its address (the allocator hands it out again)
// is not yet prepared.  Only the address is compared, never read.
TEST_F(ImportedViews, ADeletedSectionLeavesNoFacesForOneMadeAtItsAddress) {
  ImportedSection* s = Section(IMPORTED_THIN_WALLED, Thin_Bar);
  ASSERT_EQ(Prepare_Imported_Line_Geometry(s), 1);
  const ImportedSection* address = s;
  Delete_Imported_Section(s);
  EXPECT_EQ(Get_Imported_Line_Face_Count(address, 0), 0);
}

TEST_F(ImportedViews, LinesWhoseNodesAreMissingAreDropped) {
  ImportedSection* s = Section(IMPORTED_THIN_WALLED,
                               "\nOBJECT\nNODES 2\n1 0 0\n2 10 0\nLINES 2\n1 1 7 1\n2 1 2 0.5\n");
  ASSERT_EQ(Prepare_Imported_Line_Geometry(s), 1);
  EXPECT_EQ(Get_Imported_Line_Face_Count(s, 0), 4);
  EXPECT_EQ(Get_Imported_Line_Face_Count(s, 1), 0);
}

// "%d" wrapped numbers beyond int into others (4294967298 = 2^32 + 2 was
// the node 2 and a count of 2), "%lf" took NaN and infinities: such a row
// or count does not read, and a centroid that is not finite is none.
TEST_F(ImportedViews, NumbersBeyondIntOrNotFiniteDoNotReadAsGeometry) {
  const char* const texts[] = {
      "\nNODES 4294967298\n1 0 0\n2 10 0\nLINES 1\n1 1 2 1\n",
      "\nNODES 2\n1 0 0\n4294967298 10 0\nLINES 1\n1 1 2 1\n",
      "\nNODES 2\n1 0 0\n2 nan 0\nLINES 1\n1 1 2 1\n",
      "\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 4294967298 1\n",
      "\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2 -inf\n",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Prepare_Imported_Line_Geometry(Section(IMPORTED_THIN_WALLED, text)), 0);
  }
  EXPECT_EQ(Prepare_Imported_Polygon_Geometry(Section(IMPORTED_THICK_WALLED, "\nPOLYS 0\n4294967299\n1 0 0 0\n2 1 0 0\n3 0 1 0\n")), 0);
  EXPECT_EQ(Prepare_Imported_Polygon_Geometry(Section(IMPORTED_THICK_WALLED, "\nPOLYS 0\n3\n1 0 0 0\n2 1 0 0\n3 0 1e999 0\n")), 0);
  EXPECT_EQ(Build_Imported_Section_Outline(
                Section(IMPORTED_THIN_WALLED, "\nNODES 2\n1 0 0\n2 10 0\nNEWLINES\n1 1 2 0 0 1 1 nan 0 0 0 0 0 1 0 0 0\n -1\n")),
            nullptr);
  MemFile print;
  for (const char* text : {"\nNODES 2\n1 0 0\n2 nan 0\nLINES 1\n1 1 2 1\n", "\nNODES 2\n1 0 0\n2 1 0\nLINES 1\n1 1 2 inf\n"})
    EXPECT_EQ(Print_Imported_Section_Graphic(print.get(), Section(IMPORTED_THIN_WALLED, text), 0), -1) << text;
  EXPECT_EQ(print.Text(), "");
  double ey = 7;
  ImportedSection* centroid = Section(IMPORTED_THIN_WALLED, "\nVALUES\n.EY_ nan\n.EZ_ 4294967298\n");
  EXPECT_EQ(Get_Imported_Section_Value(centroid, ".EY_", &ey), 0);
  EXPECT_EQ(ey, 7);
  EXPECT_EQ(Get_Imported_Section_Value(centroid, ".EZ_", &ey), 1);  // a number, and finite
  EXPECT_EQ(ey, 4294967298.0);
}

TEST_F(ImportedViews, PartCountsBeyondTheBlockFileBoundAreRefusedBeforeReading) {
  // A count of 10^9 or a negative one is refused at once; 100 is the most.
  const char* const texts[] = {
      "\nNODES 1000000000\n1 0 0\nLINES 0\n", "\nNODES -1\nLINES 0\n", "\nNODES 101\nLINES 0\n",
      "\nNODES 1\n1 0 0\nLINES 1000000000\n1 1 1 1\n"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    ImportedSection* s = Section(IMPORTED_THIN_WALLED, text);
    EXPECT_EQ(Prepare_Imported_Line_Geometry(s), 0);
    EXPECT_EQ(Get_Imported_Line_Face_Count(s, 0), 0);
  }
  ImportedSection* big = Section(IMPORTED_THIN_WALLED, "\nNODES 1000000000\nNEWLINES\n -1\n");
  EXPECT_EQ(Build_Imported_Section_Outline(big), nullptr);
  ImportedSection* polys = Section(IMPORTED_THICK_WALLED, "\nPOLYS 1000000000\n3\n");
  EXPECT_EQ(Prepare_Imported_Polygon_Geometry(polys), 0);
  ImportedSection* points = Section(IMPORTED_THICK_WALLED, "\nPOLYS 0\n1000000000\n1 0 0 0\n");
  EXPECT_EQ(Prepare_Imported_Polygon_Geometry(points), 0);
  const double start[3] = {0, 0, 0}, end[3] = {1, 0, 0}, axes[2][3] = {{0, 1, 0}, {0, 0, 1}};
  MemFile out;
  ImportedSection* newpolys = Section(IMPORTED_THICK_WALLED, "\nNEWPOLYS 1000000000\n-1 3\n");
  EXPECT_EQ(Write_Imported_Section_Body(out.get(), newpolys, 1, 0, start, end, axes), 0);
  // The node count that the block file takes is read.
  std::string hundred = "\nNODES 100\n";
  for (int i = 1; i <= 100; ++i) hundred += std::to_string(i) + " " + std::to_string(i) + " 0\n";
  hundred += "LINES 1\n1 1 100 1\n";
  ASSERT_EQ(Prepare_Imported_Line_Geometry(Section(IMPORTED_THIN_WALLED, hundred)), 1);
  EXPECT_EQ(out.Text(), "");
}

TEST_F(ImportedViews, ThinWalledOutlineTakesNodesLessTheCentroidAndTypeZeroLines) {
  // NEWLINES rows: id start end 0 0 p0 p1 p2 type p5 p6 p7 p8 1 p3 p4 0.
  ImportedSection* s = Section(
      IMPORTED_THIN_WALLED,
      "\nOBJECT\nNODES 3\n1 0 0\n2 10 0\n3 10 8\n\nNEWLINES\n"
      "1 1 2 0 0 1 1.2 0 0 0.1 0.2 0.3 0.4 1 5 6 0\n"
      "9 2 3 0 0 0.5 0.5 0 1 0 0 0 0 1 0 0 0\n"
      "2 2 3 0 0 0.8 0.8 0.25 0 0 0 0 0 1 0 0 0\n -1\n"
      "VALUES\n.EY_ 4\n.EZ_ 1\n");
  SectionOutline* o = Build_Imported_Section_Outline(s);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->node_count, 3);
  EXPECT_EQ(o->line_count, 2);  // the type-1 line is left out
  EXPECT_EQ(o->nodes[1].y, 6.0);
  EXPECT_EQ(o->nodes[1].z, -1.0);
  const SectionOutlineLine& a = o->lines[0];
  EXPECT_EQ(a.start, 0);
  EXPECT_EQ(a.end, 1);
  EXPECT_EQ(a.t_a, 1.0);
  EXPECT_EQ(a.t_e, 1.2);
  EXPECT_EQ(a.angle_a, 5.0);
  EXPECT_EQ(a.angle_e, 6.0);
  EXPECT_EQ(a.r1a, 0.1);  // p5
  EXPECT_EQ(a.r2a, 0.2);  // p6
  EXPECT_EQ(a.r1e, 0.3);  // p7
  EXPECT_EQ(a.r2e, 0.4);  // p8
  EXPECT_EQ(o->lines[1].rise, 0.25);
  EXPECT_EQ(o->nodes[1].use, 2);
  Free_Section_Outline(o);
  // Without the closing row the part is not trusted.
  ImportedSection* open = Section(IMPORTED_THIN_WALLED,
                                  "\nNODES 2\n1 0 0\n2 1 0\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n");
  EXPECT_EQ(Build_Imported_Section_Outline(open), nullptr);
}

TEST_F(ImportedViews, PolygonGeometryAndBodyOfAThickWalledSection) {
  ImportedSection* s = Section(IMPORTED_THICK_WALLED,
                               "\nPOLYS 0\n4\n1 0 0 0\n2 4 0 0\n3 4 3 0\n4 0 3 0\n"
                               "NEWPOLYS 1\n-1 3\n1 0 0 0\n2 100 0 0\n3 0 100 0\n");
  ASSERT_EQ(Prepare_Imported_Polygon_Geometry(s), 1);
  EXPECT_EQ(Get_Imported_Polygon_Count(s), 1);
  EXPECT_EQ(Get_Imported_Polygon_Point_Count(s, 0), 4);
  double y, z, w, n[2], length;
  ASSERT_EQ(Get_Imported_Polygon_Point(s, 0, 2, &y, &z, &w), 1);
  EXPECT_EQ(y, 4.0);
  EXPECT_EQ(z, 3.0);
  ASSERT_EQ(Get_Imported_Polygon_Face(s, 0, 3, n, &length), 1);  // (0,3) back to (0,0)
  EXPECT_NEAR(n[0], -1.0, 1e-15);
  EXPECT_NEAR(n[1], 0.0, 1e-15);
  EXPECT_EQ(length, 3.0);
  EXPECT_EQ(Get_Imported_Polygon_Point(s, 1, 0, &y, &z, &w), 0);
  // The triangle's three side faces and its two ends.
  const double start[3] = {0, 0, 0}, end[3] = {2, 0, 0}, axes[2][3] = {{0, 1, 0}, {0, 0, 1}};
  MemFile out;
  EXPECT_EQ(Write_Imported_Section_Body(out.get(), s, 3, 0, start, end, axes), 5);
  EXPECT_EQ(out.Text().rfind("4 3 1\n", 0), 0u);
  // A thin-walled section goes through its outline.
  ImportedSection* thin = Section(
      IMPORTED_THIN_WALLED,
      "\nNODES 2\n1 0 0\n2 10 0\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n");
  MemFile bar;
  EXPECT_EQ(Write_Imported_Section_Body(bar.get(), thin, 3, 0, start, end, axes), 6);
}

TEST_F(ImportedViews, ThickWalledTablePrintsItsPresentValues) {
  ImportedSection* s = Section(IMPORTED_THICK_WALLED,
                               "\nOBJECT\nVALUES\n.A__ 12.5\n.I11 100.126\n.W2- 7\n");
  MemFile out;
  ASSERT_EQ(Print_Imported_Thick_Section(out.get(), s), 0);
  EXPECT_EQ(out.Text(),
            "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Old name                \n"
            " importiert aus dem Programm \xCEH9V-TAVO\xCEr,  Typ: dickwandig (ohne Abbildung)\n"
            " Kennwerte\n"
            " A\xCEt       12.50 cm\xFD\n"
            " I\xCE\\1\xCEr\xCEt      100.13 cm4\n"
            " W\xCE\\2-\xCEr\xCEt        7.00 cm\xFA\n"
            "#END_OF_TEXT\n");
}

TEST_F(ImportedViews, MarkedSectionsArePrintedByTheirType) {
  ImportedSection* thick = Section(IMPORTED_THICK_WALLED, "\nVALUES\n.A__ 1\n");
  Section(IMPORTED_THICK_WALLED, "\nVALUES\n.A__ 2\n");
  Mark_Imported_Section(thick);
  MemFile out;
  ASSERT_EQ(Print_Marked_Imported_Sections(out.get()), 0);
  const std::string text = out.Text();
  EXPECT_NE(text.find("        1.00"), std::string::npos);
  EXPECT_EQ(text.find("        2.00"), std::string::npos);
  Clear_Imported_Section_Marks();
  MemFile none;
  Print_Marked_Imported_Sections(none.get());
  EXPECT_EQ(none.Text(), "");
}
