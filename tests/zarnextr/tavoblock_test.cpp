// The block reader of imported sections and the names of the parametric
// shapes: a block written by the block writer read into the thin-walled
// model's flat tables, its limits and failures, the extended rows and preset
// values that the model tool's blocks carry.
#include "zarnextr/tavoblock.h"

#include <filesystem>

#include "itools/textfile.h"
#include "qimport_fixture.h"

namespace {

// Holds what one call of Read_TAVO_EIN_Block returned and wrote. result and option_bits start at
// -1, so a check can show that the reader set them; every failing block in the tests below still
// reads back option_bits 0.
struct BlockRead {
  int result = -1;
  int types[DWQB_FLAT_ROWS];
  DWQBLineParams params[DWQB_FLAT_ROWS];
  int option_bits = -1;
  std::string messages;
};

// Feeds the text to the reader as a file and collects the messages it prints. types is filled with
// -1 first, so a row the reader never writes stays recognisable.
BlockRead Read_Block_Text(const std::string& text) {
  BlockRead r;
  std::fill(std::begin(r.types), std::end(r.types), -1);
  FileWith block(text);
  MemFile messages;
  r.result = Read_TAVO_EIN_Block(block.get(), messages.get(), r.types, r.params, &r.option_bits);
  r.messages = messages.Text();
  return r;
}

// Writes a count line followed by n node rows. Node i sits at y = i, z = 0, so Node_Rows(2) gives
// node 1 at y 1 and node 2 at y 2.
std::string Node_Rows(int n) {
  std::string rows = " " + std::to_string(n) + " /\n";
  for (int i = 1; i <= n; ++i) rows += " " + std::to_string(i) + " " + std::to_string(i) + ".000000 0.000000 /\n";
  return rows;
}

// Node 1 at the origin and node 2 at y = 10, enough for one line to join.
const std::string kTwoNodes = " 2 /\n 1 0.000000 0.000000 /\n 2 10.000000 0.000000 /\n";

}  // namespace

using SectionBlocks = ImportedSections;

TEST_F(SectionBlocks, TheBlockOfASectionLoadsItsNodesAndLinesIntoTheFlatTables) {
  Write_Test_Section();
  ASSERT_EQ(Write_TAVO_EIN(), 0);
  FILE* file = Open_TAVO_EIN_File();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(Seek_Keyword_Line(file, "#Q000001", 1), 1);
  DWQB_Model.options = DWQB_OPT_PRESET_VALUES;  // left from an earlier section
  int types[DWQB_FLAT_ROWS];
  DWQBLineParams params[DWQB_FLAT_ROWS];
  int bits = -1;
  // The message file may be null here; the reader then reports nothing and still fills the tables.
  EXPECT_EQ(Read_TAVO_EIN_Block(file, nullptr, types, params, &bits), 0);
  std::fclose(file);

  const DWQBFlatTables& t = DWQB_Model.flat;
  ASSERT_EQ(t.node_count, 2);
  EXPECT_EQ(t.node_id[1], 2);
  EXPECT_EQ(t.node_y[1], 10.0f);
  EXPECT_EQ(t.node_z[1], 0.0f);
  ASSERT_EQ(t.line_count, 1);
  EXPECT_EQ(t.line_id[0], 1);
  // Lines store node positions in the flat node table, not node ids: ids 1 and 2 become indices 0
  // and 1.
  EXPECT_EQ(t.start_index[0], 0);
  EXPECT_EQ(t.end_index[0], 1);
  EXPECT_EQ(t.thickness[0], 1.0f);
  EXPECT_EQ(types[0], 0);
  EXPECT_EQ(params[0].ta, 1.0);
  EXPECT_EQ(params[0].te, 1.0);
  EXPECT_EQ(params[0].rise, 0.0);
  EXPECT_EQ(params[0].radius_end_1, 0.0);
  EXPECT_EQ(DWQB_Model.section_number, 1);  // the section's type
  EXPECT_EQ(DWQB_Model.descriptor[0], 0);
  EXPECT_EQ(DWQB_Model.descriptor[1], 0);
  EXPECT_STREQ(DWQB_Model.name, "TEST                    ");
  EXPECT_EQ(DWQB_Model.options, 0u);
  EXPECT_EQ(bits, 0);
}

// One hundred rows is the most each table takes; the 101st node or line makes the whole block fail
// with its own message.
TEST_F(SectionBlocks, AHundredNodesOrLinesAreReadAndOneMoreIsRefused) {
  const std::string head = " 1 0 /\n 'VIELE' /\n";
  std::string hundred_lines = " 100 /\n";
  for (int i = 1; i <= 100; ++i) hundred_lines += " " + std::to_string(i) + " 1 2 0.5 /\n";
  struct Case {
    std::string rows;
    int result;
    std::string said;
  } cases[] = {
      {Node_Rows(100) + hundred_lines, 0, ""},
      {Node_Rows(101), 1, " Es sind zuviele Knoten im 9V-TAVO-Profil vorhanden.\n"},
      {Node_Rows(100) + " 101 /\n", 1, " Es sind zuviele Kanten im 9V-TAVO-Profil vorhanden.\n"},
  };
  for (const Case& c : cases) {
    const BlockRead r = Read_Block_Text(head + c.rows);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.messages, c.said);
    // A refused block leaves both counts at 0 instead of the rows read up to the limit.
    EXPECT_EQ(DWQB_Model.flat.node_count, c.result ? 0 : 100);
    EXPECT_EQ(DWQB_Model.flat.line_count, c.result ? 0 : 100);
  }
  EXPECT_EQ(DWQB_Model.flat.end_index[99], 1);
  int types[1];
  DWQBLineParams params[1];
  FileWith block(head + Node_Rows(101));
  // The node table overflows before any line is reached, so arrays of one row are enough. A null
  // message file and a null option pointer are both accepted.
  EXPECT_EQ(Read_TAVO_EIN_Block(block.get(), nullptr, types, params, nullptr), 1);  // nothing said
}

TEST_F(SectionBlocks, ABlockThatDoesNotReadWholeLeavesTheTablesEmpty) {
  const std::string lines = " 1 /\n 1 1 2 1.000000 /\n";
  const std::string cases[] = {
      "",
      " /\n 'X' /\n" + kTwoNodes + lines,                                        // no type
      " 1 0 /\n",                                                                 // ends after the type
      " 1 0 /\n 'X' /\n -1\n",                                                    // a section without nodes
      " 1 0 /\n 'X' /\n 2 /\n 1 0.000000 0.000000 /\n",                           // ends inside the nodes
      " 1 0 /\n 'X' /\n 2 /\n 1 0.000000 /\n 2 10.000000 0.000000 /\n" + lines,  // a node row short
      " 1 0 /\n 'X' /\n" + kTwoNodes + " -1\n",
      " 1 0 /\n 'X' /\n" + kTwoNodes + " 1 /\n 1 1 3 1.000000 /\n",               // node 3 is not there
      " 1 0 /\n 'X' /\n" + kTwoNodes + " 1 /\n 1 1 2 /\n",
      " 1 0 /\n 'X' /\n" + kTwoNodes + " 2 /\n 1 1 2 1.000000 /\n",               // ends inside the lines
      // "%d" wrapped 4294967298 = 2^32 + 2 into 2 (nodes, the node 2), "%f"
      // took NaN and 1e39 as float infinity.
      " 1 0 /\n 'X' /\n 4294967298 /\n 1 0.000000 0.000000 /\n 2 10.000000 0.000000 /\n" + lines,
      " 1 0 /\n 'X' /\n" + kTwoNodes + " 1 /\n 1 1 4294967298 1.000000 /\n",
      " 1 0 /\n 'X' /\n 2 /\n 1 0.000000 0.000000 /\n 2 nan 0.000000 /\n" + lines,
      " 1 0 /\n 'X' /\n" + kTwoNodes + " 1 /\n 1 1 2 1e39 /\n",
  };
  for (const std::string& text : cases) {
    // The counts are set to 5 before each read, so reading back 0 proves the failed read cleared
    // them rather than never touching them.
    DWQB_Model.flat.node_count = DWQB_Model.flat.line_count = 5;
    const BlockRead r = Read_Block_Text(text);
    EXPECT_EQ(r.result, 1) << text;
    EXPECT_EQ(DWQB_Model.flat.node_count, 0) << text;
    EXPECT_EQ(DWQB_Model.flat.line_count, 0) << text;
    EXPECT_EQ(r.option_bits, 0);
  }
  int types[1];
  DWQBLineParams params[1];
  DWQB_Model.section_number = 7;
  // A null file fails at once but still sets the header defaults. The section number 7 set just
  // before becomes 1, descriptor[0] becomes -1, and the name becomes the placeholder.
  EXPECT_EQ(Read_TAVO_EIN_Block(nullptr, nullptr, types, params, nullptr), 1);
  EXPECT_EQ(DWQB_Model.section_number, 1);
  EXPECT_EQ(DWQB_Model.descriptor[0], -1);
  EXPECT_STREQ(DWQB_Model.name, " ?????");
}

TEST_F(SectionBlocks, TheNameIsTakenBetweenItsQuotesAndCutTo27Characters) {
  const struct {
    const char* line;
    const char* name;
  } cases[] = {
      {" 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123' /", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0"},
      {" 'OFFEN", "OFFEN"},
      {" OHNE /", ""},
  };
  for (const auto& c : cases) {
    // Each block has a type line with a single number, the name line, two nodes and a line count
    // of 0. A block that ends after that count reads whole.
    EXPECT_EQ(Read_Block_Text(std::string(" 1\n") + c.line + "\n" + kTwoNodes + " 0 /\n").result, 0);
    // A name longer than 27 characters is cut to its first 27. A name with no closing quote runs
    // to the end of the line. A line with no quote at all gives an empty name.
    EXPECT_STREQ(DWQB_Model.name, c.name);
  }
}

TEST_F(SectionBlocks, WithTheModelToolTheExtendedRowsAndThePresetValuesAreRead) {
  Install_Model_Tool();
  Enable_TAVO_Import();
  // The second number on the type line flags a block written with the model tool. Such a block
  // carries extended rows and a FEM line after its plain lines.
  const std::string head = " 1 1 /\n 'FEM' /\n" + kTwoNodes + " 1 /\n 1 1 2 1.000000 /\n";
  const std::string row = " 1 /\n 3 1 1 2 1.0 2.0 0.5 4.0 5.0 6.0 7.0 1.5708 -0.7854 /\n";
  // A FEM line of zeros: no bit set, so no preset values.
  BlockRead r = Read_Block_Text(head + row + " 0 0 0 0 0 0 0 0 0 /\n");
  ASSERT_EQ(r.result, 0);
  EXPECT_EQ(r.types[0], 3);
  const DWQBLineParams& p = r.params[0];  // rows carry p0 p1 p2 p5 p6 p7 p8 p3 p4
  EXPECT_EQ(p.ta, 1.0);
  EXPECT_EQ(p.te, 2.0);
  EXPECT_EQ(p.rise, 0.5);
  EXPECT_EQ(p.radius_start_2, 4.0);
  EXPECT_EQ(p.radius_start_1, 5.0);
  EXPECT_EQ(p.radius_end_2, 6.0);
  EXPECT_EQ(p.radius_end_1, 7.0);
  EXPECT_EQ(p.cut_start, 1.5708);
  EXPECT_EQ(p.cut_end, -0.7854);
  EXPECT_EQ(DWQB_Model.flat.thickness[0], 1.0f);  // the tables keep the block's thickness
  EXPECT_EQ(DWQB_Model.options, 0u);

  // The first number of a FEM line is a bit word; the values after it fill the results
  // positionally. 4 presets the torsion constant, 8 the warping constant, and 32 the shear-centre
  // group. With 36 there are too few values, so only the torsion constant is kept.
  struct Case {
    std::string fem;
    uint32_t options;
    double it, iw, iw_s, ym, zm, r_omega, p_z, p_y;
  } cases[] = {
      {" 4 7.5 0 0 0 0 0 0 0 /", DWQB_OPT_PRESET_IT, 7.5, 0, 0, 0, 0, 0, 0, 0},
      {" 12 7.5 3.25 0 0 0 0 0 0 /", DWQB_OPT_PRESET_IT | DWQB_OPT_PRESET_IW, 7.5, 3.25, 0, 0, 0, 0, 0, 0},
      {" 44 1 2 3 4 5 6 7 8 /", DWQB_OPT_PRESET_IT | DWQB_OPT_PRESET_IW | DWQB_OPT_PRESET_SHEAR_CENTRE, 1, 2,
       3, 4, 5, 6, 7, 8},
      {" 36 1 2 3 /", DWQB_OPT_PRESET_IT, 1, 0, 0, 0, 0, 0, 0, 0},  // too few values for the rest
      {" 4 /", 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {" 0 1 2 3 4 5 6 7 8 /", 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The results are cleared so each case shows only what its own read stored.
    DWQB_Model.results = DWQBResults{};
    r = Read_Block_Text(head + row + c.fem + "\n");
    ASSERT_EQ(r.result, 0) << c.fem;
    EXPECT_EQ(DWQB_Model.options, c.options) << c.fem;
    const double* v = DWQB_Model.results.value;
    EXPECT_EQ(v[DWQB_R_IT], c.it);
    EXPECT_EQ(v[DWQB_R_IW], c.iw);
    EXPECT_EQ(v[DWQB_R_IW_S], c.iw_s);
    EXPECT_EQ(v[DWQB_R_YM], c.ym);
    EXPECT_EQ(v[DWQB_R_ZM], c.zm);
    EXPECT_EQ(v[DWQB_R_R_OMEGA], c.r_omega);
    EXPECT_EQ(v[DWQB_R_P_Z], c.p_z);
    EXPECT_EQ(v[DWQB_R_P_Y], c.p_y);
    // option_bits stays 0 whatever the FEM line presets; the presets go to DWQB_Model.options.
    EXPECT_EQ(r.option_bits, 0);
  }
  EXPECT_EQ(Read_Block_Text(head + " -1\n 4 7.5 /\n").types[0], 0);  // no extended rows
  EXPECT_EQ(Read_Block_Text(head + " 5 /\n 3 1 1 2 1 2 0 0 0 0 0 0 0 /\n 0 /\n").types[0], 3);  // one line only
  EXPECT_EQ(Read_Block_Text(head + row).result, 1);  // no FEM line
  EXPECT_EQ(Read_Block_Text(head + " 1 /\n 3 1 1 2 1 2 /\n 0 /\n").result, 1);  // a short row
  std::string only_type = head;
  only_type.replace(0, 7, " 1\n");  // without the tool's flag the block ends after its lines
  // The text after the lines is never read, so the block still reads whole.
  EXPECT_EQ(Read_Block_Text(only_type + "anything\n").result, 0);
}

TEST_F(SectionBlocks, APresetTorsionConstantTravelsFromTheTransferTextToTheModel) {
  Install_Model_Tool();
  Enable_TAVO_Import();
  Write_File_Bytes(dir_.File("TESTBAUXPRT.TMP"), kTestText + "FEMVALUES\n1 7.5\n");
  Read_XPRT_Object(New_Imported_Section());
  ASSERT_EQ(Write_TAVO_EIN(), 0);
  FILE* file = Open_TAVO_EIN_File();
  ASSERT_EQ(Seek_Keyword_Line(file, "#Q000001", 1), 1);
  int types[DWQB_FLAT_ROWS];
  DWQBLineParams params[DWQB_FLAT_ROWS];
  EXPECT_EQ(Read_TAVO_EIN_Block(file, nullptr, types, params, nullptr), 0);
  std::fclose(file);
  EXPECT_EQ(DWQB_Model.options, static_cast<uint32_t>(DWQB_OPT_PRESET_IT));
  EXPECT_EQ(DWQB_Model.results.value[DWQB_R_IT], 7.5);
  // The extended row written for the test section keeps its thickness as te.
  EXPECT_EQ(params[0].te, 1.0);

  // The import switched off again: a block written with the tool is read
  // without its extended part.
  Reset_TAVO_Import_State();
  DWQB_Model.results = DWQBResults{};
  file = Open_TAVO_EIN_File();
  ASSERT_EQ(Seek_Keyword_Line(file, "#Q000001", 1), 1);
  EXPECT_EQ(Read_TAVO_EIN_Block(file, nullptr, types, params, nullptr), 0);
  std::fclose(file);
  // After Reset_TAVO_Import_State the tool's flag in the block is ignored, so the FEM line's bits
  // never reach the model.
  EXPECT_EQ(DWQB_Model.options, 0u);
  EXPECT_EQ(DWQB_Model.results.value[DWQB_R_IT], 0.0);
}

TEST(ShapeSectionNames, EachShapeTakesItsValuesAndItsDisplayName) {
  // The eight source values. Each shape copies its first count entries into values and leaves the
  // rest of values untouched.
  const float d[8] = {20.0f, 10.5f, 1.0f, 1.5f, 5.0f, 6.0f, 7.0f, 8.0f};
  struct Case {
    int shape;
    int count;
    const char* name;
  } cases[] = {
      {1, 4, "I-Querschnitt  "}, {14, 4, "I-Querschnitt  "}, {2, 4, "T-Querschnitt  "},
      {3, 4, "U-Querschnitt  "}, {4, 4, "M-Querschnitt  "},  {5, 4, "L-Querschnitt  "},
      {7, 4, "R-Querschnitt  "}, {8, 8, "Q31  "},            {9, 8, "Q23  "},
      {10, 8, "Q24  "},          {13, 6, "Q22  "},           {0, 4, ""},
      {11, 4, ""},
  };
  for (const Case& c : cases) {
    float values[8];
    std::fill(std::begin(values), std::end(values), -1.0f);
    // name starts as "alt", so the empty names of shapes 0 and 11 show that the function clears
    // it.
    char name[SHAPE_NAME_SIZE] = "alt";
    // The return value is the number of values the shape takes. The unknown shapes 0 and 11 still
    // take four.
    EXPECT_EQ(Get_Shape_Section_Name(c.shape, values, d, name), c.count) << c.shape;
    EXPECT_STREQ(name, c.name);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(values[i], i < c.count ? d[i] : -1.0f) << c.shape << " " << i;
  }
  // A Z keeps (b + t_w)/2 as its width: 2 * 10.5 - 1 gives back the flange width 20.
  float values[4];
  char name[SHAPE_NAME_SIZE];
  // Shape 6 stores 2 · d[1] − d[2] = 2 · 10.5 − 1 = 20 in values[1]; its other values are copied
  // as they are.
  EXPECT_EQ(Get_Shape_Section_Name(6, values, d, name), 4);
  EXPECT_EQ(values[1], 20.0f);
  EXPECT_EQ(values[0], 20.0f);
  EXPECT_EQ(values[2], 1.0f);
  EXPECT_EQ(values[3], 1.5f);
  EXPECT_STREQ(name, "Z-Querschnitt  ");
}
