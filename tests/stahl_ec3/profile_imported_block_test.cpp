// The imported block of a profile read from its section's transfer text:
// nodes and lines or polygon points and the section values in mm, moved so
// that the section's largest y and z are 0; counts above 10000 refused
// before anything is allocated; any failure empties the block, drops the
// section and says why.
#include <gtest/gtest.h>

#include <string>

#include "host/cp850.h"
#include "profile_files_fixture.h"
#include "stahl_ec3/profil_import.h"
#include "stahl_ec3/profil_values.h"

namespace {

class ImportedBlock : public ProfileFiles {
 protected:
  // A listed section read from the transfer text, held by the profile.
  ImportedSection* Hold(ProfileRecord* p, const std::string& text) {
    Write_File_Bytes(Transfer_File(), text);
    ImportedSection* s = New_Imported_Section();
    Read_XPRT_Object(s);
    p->source = PROFILE_SOURCE_IMPORTED;
    p->imported_section = Add_Imported_Section_Reference(s, 1);
    return s;
  }
};

const std::string kHead = "\nOBJECT\n1 0 1\n\xAE" "TEST                    \xAF\n\n";

// Two nodes and a line whose record carries thicknesses 1 and 1.2 cm, rise
// 0.1 and radii 0.5 to 0.8; a second record of type 1 that is skipped.
std::string Thin_Walled(const std::string& nodes, const std::string& lines,
                        const std::string& records) {
  return kHead + nodes + "\n" + lines + "\nNEWLINES\n" + records + " -1\n" +
         "\nVALUES\n.A__ 5.5\n.U__ 12\n.EY_ 0.5\n.EZ_ 0.5\n.I11 20\n.I22 0.5\n.ALF 0.1\n"
         ".IT_ 1.5\n.CM_ 0.25\n.YM_ 0.6\n.ZM_ 0.4\n.YMX 3\n.YMN -2\n.ZMX 1\n.ZMN 0\n";
}
const std::string kNodes = "NODES 2\n1 -2 0.5\n2 3 0.5\n";
const std::string kLines = "LINES 1\n1 1 2 1\n";
const std::string kRecords =
    "1 1 2 0 0 1 1.2 0.1 0 0.5 0.6 0.7 0.8 1 0 0 0\n"
    "2 1 2 0 0 1 1 0 1 0 0 0 0 1 0 0 0\n";

}  // namespace

// In mm, moved by y_ref = 3·10 = 30 and z_ref = 1·10 = 10: node 1 at
// (−20 − 30, 5 − 10) = (−50, −5), node 2 at (0, −5); centroid (−25, −5),
// shear centre (6 − 30, 4 − 10) = (−24, −6) since I_T = 15 000 > 0;
// A = 550, U = 120, I11 = 200 000, I22 = 5000, α = 0.1 rad = 5.729578°,
// C_M = 0.25·10⁶, width (3 + 2)·10 = 50, height 10.
TEST_F(ImportedBlock, AThinWalledSectionIsReadInMillimetresFromItsLargestCorner) {
  ProfileRecord p = Parametric(PROFILE_DEFAULT);
  ImportedSection* s = Hold(&p, Thin_Walled(kNodes, kLines, kRecords));
  ASSERT_EQ(Read_Imported_Profile_Block(&p, 1), 0);
  EXPECT_EQ(p.imp_polygons, 0);
  EXPECT_EQ(p.imp_head2, 0);
  EXPECT_EQ(p.imp_head3, 1);
  ASSERT_EQ(p.imp_node_count, 2);
  EXPECT_EQ(p.imp_nodes[0].id, 1);
  EXPECT_DOUBLE_EQ(p.imp_nodes[0].y, -50.0);
  EXPECT_DOUBLE_EQ(p.imp_nodes[0].z, -5.0);
  EXPECT_DOUBLE_EQ(p.imp_nodes[1].y, 0.0);
  ASSERT_EQ(p.imp_line_count, 1);
  const ImportedLine& l = p.imp_lines[0];
  EXPECT_EQ(l.number, 1);
  EXPECT_EQ(l.start, 1);
  EXPECT_EQ(l.end, 2);
  EXPECT_DOUBLE_EQ(l.t_start, 10.0);
  EXPECT_DOUBLE_EQ(l.t_end, 12.0);
  const double further[5] = {1, 5, 6, 7, 8};
  for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(l.further[k], further[k]) << k;
  EXPECT_DOUBLE_EQ(p.imp_A, 550.0);
  EXPECT_DOUBLE_EQ(p.imp_U, 120.0);
  EXPECT_DOUBLE_EQ(p.imp_EY, -25.0);
  EXPECT_DOUBLE_EQ(p.imp_EZ, -5.0);
  EXPECT_DOUBLE_EQ(p.imp_I11, 200000.0);
  EXPECT_DOUBLE_EQ(p.imp_I22, 5000.0);
  EXPECT_NEAR(p.imp_ALF, 5.729578, 1e-6);
  EXPECT_DOUBLE_EQ(p.imp_IT, 15000.0);
  EXPECT_DOUBLE_EQ(p.imp_CM, 250000.0);
  EXPECT_DOUBLE_EQ(p.imp_YM, -24.0);
  EXPECT_DOUBLE_EQ(p.imp_ZM, -6.0);
  EXPECT_DOUBLE_EQ(p.imp_width, 50.0);
  EXPECT_DOUBLE_EQ(p.imp_height, 10.0);
  EXPECT_DOUBLE_EQ(p.imp_y_ref, 30.0);
  EXPECT_DOUBLE_EQ(p.imp_z_ref, 10.0);
  EXPECT_EQ(Find_Imported_Node(&p, 2), 1);
  EXPECT_EQ(Find_Imported_Node(&p, 3), -1);
  EXPECT_EQ(s->refs, 1);
  EXPECT_TRUE(Message_Lines.empty());

  // Read again, the block is replaced, not added to.
  ASSERT_EQ(Read_Imported_Profile_Block(&p, 1), 0);
  EXPECT_EQ(p.imp_node_count, 2);
  EXPECT_EQ(p.imp_line_count, 1);
  // Without its section the block is emptied.
  Add_Imported_Section_Reference(p.imported_section, -1);
  p.imported_section = nullptr;
  EXPECT_EQ(Read_Imported_Profile_Block(&p, 0), 1);
  EXPECT_EQ(p.imp_nodes, nullptr);
  EXPECT_EQ(p.imp_lines, nullptr);
}

// Polygon 1 of kind 1 is numbered −1, the next of kind 0 is 1; points in mm
// less y_ref = 4 and z_ref = 3.
TEST_F(ImportedBlock, APolygonSectionNumbersItsOutlinesAndHoles) {
  ProfileRecord p = Parametric(PROFILE_DEFAULT);
  Hold(&p, "\nOBJECT\n2 0 1\n\xAE" "POLY                    \xAF\n\nNEWPOLYS\n"
           "1 3\n1 0 0 0 0\n2 4 0 0 0\n3 0 3 0 0\n0 2\n4 1 1 0 0\n5 2 1 0\n"
           "\nVALUES\n.YMX 0.4\n.ZMX 0.3\n");
  ASSERT_EQ(Read_Imported_Profile_Block(&p, 1), 0);
  EXPECT_EQ(p.imp_polygons, 1);
  EXPECT_EQ(p.imp_line_count, 0);
  ASSERT_EQ(p.imp_node_count, 5);
  const int polygon[5] = {-1, -1, -1, 1, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(p.imp_nodes[i].polygon, polygon[i]) << i;
  EXPECT_DOUBLE_EQ(p.imp_nodes[1].y, 40.0 - 4.0);
  EXPECT_DOUBLE_EQ(p.imp_nodes[2].z, 30.0 - 3.0);
  EXPECT_DOUBLE_EQ(p.imp_nodes[4].y, 20.0 - 4.0);
  Add_Imported_Section_Reference(p.imported_section, -1);
  p.imported_section = nullptr;
  EXPECT_EQ(Read_Imported_Profile_Block(&p, 0), 1);
}

TEST_F(ImportedBlock, ABadBlockIsRefusedEmptiedAndItsSectionDropped) {
  struct Case {
    const char* what;
    std::string text;
    std::string message;
  };
  const std::string general = "9V-TAVO - allgemeiner Fehler: Querschnitt kann nicht importiert werden";
  const Case cases[] = {
      {"too many nodes", Thin_Walled("NODES 10001\n1 0 0\n", kLines, kRecords),
       "9V-TAVO: Querschnitte mit mehr als 10000 Knoten können nicht importiert werden"_cp},
      {"too many lines", Thin_Walled(kNodes, "LINES 10001\n", kRecords),
       "9V-TAVO: Querschnitte mit mehr als 10000 Linien können nicht importiert werden"_cp},
      {"a node without its z", Thin_Walled("NODES 2\n1 -2 0.5\n2 3\n", kLines, kRecords), general},
      {"more lines than announced",
       Thin_Walled(kNodes, kLines, kRecords + "3 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"), general},
      {"a record cut short", Thin_Walled(kNodes, kLines, "1 1 2 0 0 1 1.2\n"), general},
      {"no polygon points", "\nOBJECT\n2 0 1\n\xAE" "POLY                    \xAF\n\nNEWPOLYS\n\n",
       general},
      {"polygon points beyond 10000",
       "\nOBJECT\n2 0 1\n\xAE" "POLY                    \xAF\n\nNEWPOLYS\n1 10001\n",
       "9V-TAVO: Querschnitte mit mehr als 10000 Knoten können nicht importiert werden"_cp},
      // "%d" wrapped numbers beyond int into others (4294967297 = 2^32 + 1
      // was the node 1, 4294967298 the line's end node 2), "%lf" took NaN
      // and infinities; a coordinate of 1e300 cm became an infinity in mm.
      {"a node id beyond int", Thin_Walled("NODES 2\n4294967297 -2 0.5\n2 3 0.5\n", kLines, kRecords), general},
      {"a node coordinate not finite", Thin_Walled("NODES 2\n1 -2 nan\n2 3 0.5\n", kLines, kRecords), general},
      {"a node beyond the size bound", Thin_Walled("NODES 2\n1 -2 1e300\n2 3 0.5\n", kLines, kRecords), general},
      {"a line's end beyond int",
       Thin_Walled(kNodes, kLines, "1 1 4294967298 0 0 1 1.2 0.1 0 0.5 0.6 0.7 0.8 1 0 0 0\n"), general},
      {"a thickness not finite", Thin_Walled(kNodes, kLines, "1 1 2 0 0 inf 1.2 0.1 0 0.5 0.6 0.7 0.8 1 0 0 0\n"),
       general},
      {"a value infinite in mm", Replaced(Thin_Walled(kNodes, kLines, kRecords), ".CM_ 0.25", ".CM_ 1e305"), general},
      {"a polygon point not finite",
       "\nOBJECT\n2 0 1\n\xAE" "POLY                    \xAF\n\nNEWPOLYS\n1 3\n1 0 0 0 0\n2 4 -inf 0 0\n3 0 3 0 0\n",
       general},
      {"an object type beyond int", "\nOBJECT\n4294967298 0 1\n\xAE" "POLY                    \xAF\n\nNEWPOLYS\n"
       "1 3\n1 0 0 0 0\n2 4 0 0 0\n3 0 3 0 0\n", general},
  };
  for (const Case& c : cases) {
    for (int show : {1, 0}) {
      Message_Lines.clear();
      ProfileRecord p = Parametric(PROFILE_DEFAULT);
      ImportedSection* s = Hold(&p, c.text);
      EXPECT_EQ(Read_Imported_Profile_Block(&p, show), 1) << c.what;
      EXPECT_EQ(p.imp_nodes, nullptr) << c.what;
      EXPECT_EQ(p.imp_lines, nullptr) << c.what;
      EXPECT_EQ(p.imp_node_count + p.imp_line_count, 0) << c.what;
      EXPECT_EQ(p.imp_A, 0.0) << c.what;
      EXPECT_EQ(p.imported_section, nullptr) << c.what;
      EXPECT_EQ(s->refs, 0) << c.what;
      if (show) {
        ASSERT_EQ(Message_Lines.size(), 1u) << c.what;
        EXPECT_EQ(Message_Lines[0], c.message) << c.what;
      } else {
        EXPECT_TRUE(Message_Lines.empty()) << c.what;
      }
    }
  }
}

// The profile's values come from its block: with I11 = 200 000, I22 = 5000
// and α = 0.1 rad, I_y = (205 000 + 195 000 cos 0.2)/2 = 198 056.50,
// I_z = (205 000 − 195 000 cos 0.2)/2 = 6943.51, I_yz = 97 500 sin(−0.2)
// = −19 370.26; the shear centre 6 − 5 = 1 right of and 4 − 5 = −1 above
// the centroid (in cm × 10).
TEST_F(ImportedBlock, AnImportedProfileTakesTheValuesOfItsBlock) {
  ProfileRecord p = Parametric(PROFILE_DEFAULT);
  Hold(&p, Thin_Walled(kNodes, kLines, kRecords));
  ASSERT_EQ(Read_Imported_Profile_Block(&p, 0), 0);
  p.d_w = 9;
  ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, nullptr), 0);
  EXPECT_DOUBLE_EQ(p.A, 550.0);
  EXPECT_DOUBLE_EQ(p.U, 120.0);
  EXPECT_DOUBLE_EQ(p.y_s, -25.0);
  EXPECT_DOUBLE_EQ(p.z_s, -5.0);
  EXPECT_DOUBLE_EQ(p.y_M, 1.0);
  EXPECT_DOUBLE_EQ(p.z_M, -1.0);
  EXPECT_NEAR(p.I_y, 198056.49, 0.01);
  EXPECT_NEAR(p.I_z, 6943.51, 0.01);
  EXPECT_NEAR(p.I_yz, -19370.26, 0.01);
  EXPECT_NEAR(p.alpha, 5.729578, 1e-6);
  EXPECT_DOUBLE_EQ(p.I_T, 15000.0);
  EXPECT_DOUBLE_EQ(p.I_w, 250000.0);
  EXPECT_EQ(p.d_w, 0.0);
  EXPECT_EQ(p.symmetric, 0);
  // The steel takes the largest line thickness, (10 + 12)/2 = 11 mm.
  EXPECT_EQ(p.material.fy, 235.0);

  // Lines in a polygon section do not fit: nothing is taken.
  p.imp_polygons = 1;
  p.A = 7;
  EXPECT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, nullptr), 1);
  EXPECT_EQ(p.A, 7.0);
  p.imp_polygons = 0;
  Add_Imported_Section_Reference(p.imported_section, -1);
  p.imported_section = nullptr;
  EXPECT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, nullptr), 1);
  EXPECT_EQ(Read_Imported_Profile_Block(&p, 0), 1);  // empties the block
}
