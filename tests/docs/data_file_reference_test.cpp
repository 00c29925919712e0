// The reference page of the component data file against the program: every
// line it quotes from an example file stands in that file, in the order
// quoted (the T joint example is quoted whole), its sample file of the
// loads page's text import reads as the page says, the K joint loads of
// both keep the equilibrium that the page's sign convention states, and
// its example of every joint type keeps the chord in equilibrium with the
// braces as the program forms their components along the chord.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "itools/keyblock.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "testutil.h"

namespace {

const std::string Reference = HP_SOURCE_DIR "/docs/data-file.md";

std::vector<std::string> Split_Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The fenced blocks that follow the comment line `marker` in the page, in
// code page 850 (the page is UTF-8, the data files are code page 850) or
// as the page has them.
std::vector<std::vector<std::string>> Quoted_Blocks(const std::string& marker, bool cp850 = true) {
  const std::vector<std::string> page = Split_Lines(Read_File_Bytes(Reference));
  std::vector<std::vector<std::string>> blocks;
  for (size_t i = 0; i < page.size(); ++i) {
    if (page[i] != marker) continue;
    EXPECT_LT(i + 1, page.size());
    if (i + 1 >= page.size()) break;
    EXPECT_EQ(page[i + 1], "```") << "no block after " << marker << " in line " << i + 1;
    std::vector<std::string> block;
    size_t k = i + 2;
    for (; k < page.size() && page[k] != "```"; ++k)
      block.push_back(cp850 ? cp850::From_Utf8(page[k].c_str()) : page[k]);
    EXPECT_LT(k, page.size()) << "an open block after line " << i + 1;
    blocks.push_back(block);
    i = k;
  }
  return blocks;
}

// Where the block stands in lines at or after from; npos when it does not.
size_t Find_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block, size_t from) {
  for (size_t p = from; p + block.size() <= lines.size(); ++p)
    if (std::equal(block.begin(), block.end(), lines.begin() + long(p))) return p;
  return std::string::npos;
}

struct QuotedExample {
  const char* file;
  bool whole;  // the blocks quote every line, one after the other
};

}  // namespace

TEST(DataFileReference, EveryQuotedExampleLineStandsInItsExampleFileInTheOrderQuoted) {
  const QuotedExample examples[] = {{"KHPT_01.INP", true}, {"RHSK_01.INP", false}};
  for (const QuotedExample& e : examples) {
    SCOPED_TRACE(e.file);
    const std::vector<std::string> lines = Split_Lines(Read_File_Bytes(std::string(HP_SOURCE_DIR "/examples/") + e.file));
    ASSERT_FALSE(lines.empty());
    const std::vector<std::vector<std::string>> blocks = Quoted_Blocks(std::string("<!-- example: ") + e.file + " -->");
    ASSERT_GE(blocks.size(), 5u);
    size_t next = 0;
    for (const std::vector<std::string>& block : blocks) {
      ASSERT_FALSE(block.empty());
      const size_t at = Find_Block(lines, block, next);
      ASSERT_NE(at, std::string::npos) << "not in the file after line " << next << ": " << block.front();
      if (e.whole) {
        EXPECT_EQ(at, next) << "lines left out before: " << block.front();
      }
      next = at + block.size();
    }
    if (e.whole) {
      EXPECT_EQ(next, lines.size()) << "the last lines are not quoted";
    }
  }
}

TEST(DataFileReference, TheSampleTextImportReadsAsTwoCombinationsWithTheirNames) {
  const std::vector<std::vector<std::string>> blocks = Quoted_Blocks("<!-- text import: K joint -->");
  ASSERT_EQ(blocks.size(), 1u);
  std::string text;
  for (const std::string& line : blocks[0]) text += line + "\n";
  FileWith file(text);
  enum { K_NUMBERS = 8, ROWS = 4, NAME = 41 };
  double values[K_NUMBERS * ROWS] = {};
  char names[ROWS][NAME] = {};
  int rows = 0;
  EXPECT_EQ(Read_Keyword_Block_Rows(file.get(), values, K_NUMBERS, K_NUMBERS, K_NUMBERS * ROWS, names[0], NAME, 'S',
                                    &rows),
            1);
  ASSERT_EQ(rows, 2);
  // N0,l, M0,l, V0,l, N0,r, M0,r, V0,r, N1, N2 in kN and kNm as written,
  // in double precision.
  const double first[K_NUMBERS] = {524.26, 0, 0, 100, 0, 0, -300, 300};
  const double second[K_NUMBERS] = {629.12, 0, 0, 120, 0, 0, -360, 360};
  for (int i = 0; i < K_NUMBERS; ++i) {
    EXPECT_EQ(values[i], first[i]) << i;
    EXPECT_EQ(values[K_NUMBERS + i], second[i]) << i;
  }
  EXPECT_STREQ(names[0], "Lk 1");
  EXPECT_STREQ(names[1], "Lk 2 Schnee");
}

// The sign convention of the page: brace 1 leans towards the left chord
// end, brace 2 towards the right one, forces positive in tension, so the
// right end carries D = N1·cos θ1 − N2·cos θ2 more than the left one.  The
// K joint example and the sample import (both braces at 45°, cos 45° =
// 0.70711) keep it:
//   example:  D = (−300000 − 300000)·0.70711 = −424264.07 N,
//             N0,r − N0,l = 100000 − 524264.069 = −424264.069 N
//   import:   D = (−300 − 300)·0.70711 = −424.26 kN, 100 − 524.26 = −424.26;
//             D = (−360 − 360)·0.70711 = −509.12 kN, 120 − 629.12 = −509.12
// (within the six decimals the file keeps and the two the import shows).
TEST(DataFileReference, TheKJointLoadsKeepTheChordInEquilibriumWithTheBraces) {
  const double cos45 = 0.70710678118654752;
  struct Row {
    const char* what;
    double N0l, N0r, N1, N2, tolerance;
  };
  std::vector<Row> rows;
  // The example's one combination: the line after its name.
  const std::vector<std::string> lines = Split_Lines(Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.INP"));
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].rfind(" Lk~1~", 0) != 0) continue;
    double v[8] = {};
    ASSERT_EQ(std::sscanf(lines[i + 1].c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3],
                          &v[4], &v[5], &v[6], &v[7]),
              8);
    rows.push_back({"RHSK_01.INP", v[0], v[3], v[6], v[7], 0.001});
  }
  ASSERT_EQ(rows.size(), 1u);
  // The sample import, in kN.
  const std::vector<std::vector<std::string>> blocks = Quoted_Blocks("<!-- text import: K joint -->");
  ASSERT_EQ(blocks.size(), 1u);
  std::string text;
  for (const std::string& line : blocks[0]) text += line + "\n";
  FileWith file(text);
  double values[16] = {};
  char names[2][41] = {};
  int count = 0;
  ASSERT_EQ(Read_Keyword_Block_Rows(file.get(), values, 8, 8, 16, names[0], 41, 'S', &count), 1);
  ASSERT_EQ(count, 2);
  for (int k = 0; k < 2; ++k)
    rows.push_back({names[k], values[8 * k], values[8 * k + 3], values[8 * k + 6], values[8 * k + 7], 0.005});
  for (const Row& r : rows) {
    const double D = r.N1 * cos45 - r.N2 * cos45;
    EXPECT_NEAR(r.N0r - r.N0l, D, r.tolerance) << r.what;
  }
}

namespace {

// The values of an example of the chord's equilibrium, "name value" pairs
// separated by blanks over the lines of its block.
std::map<std::string, std::string> Example_Values(const std::vector<std::string>& block) {
  std::map<std::string, std::string> values;
  for (const std::string& line : block) {
    std::istringstream in(line);
    for (std::string name, value; in >> name;) {
      EXPECT_TRUE(in >> value) << "no value for " << name << " in " << line;
      EXPECT_TRUE(values.emplace(name, value).second) << name << " twice";
    }
  }
  return values;
}

// The joint type and spatial switch the page names: T, Y, X, K, N, KT, DY,
// DK, RE, or TT, XX, KK for the spatial T, X and K joints; a given angle φ
// between the planes makes any of them spatial.
struct NamedType {
  const char* name;
  int type, spatial;
};
const NamedType kNamedTypes[] = {{"T", JOINT_TY, 0},  {"Y", JOINT_TY, 0},  {"X", JOINT_X, 0},   {"K", JOINT_KN, 0},
                                 {"N", JOINT_KN, 0},  {"KT", JOINT_KT, 0}, {"DY", JOINT_DY, 0}, {"DK", JOINT_DK, 0},
                                 {"RE", JOINT_RE, 0}, {"TT", JOINT_TY, 1}, {"XX", JOINT_X, 1},  {"KK", JOINT_KN, 1}};

// The brace count the reader gives the joint type.
int Brace_Count(int type, int spatial) {
  switch (type) {
    case JOINT_TY: case JOINT_DY: return 1;
    case JOINT_X: return spatial ? 2 : 1;
    case JOINT_KN: case JOINT_DK: return 2;
    case JOINT_KT: return 3;
    default: return 0;
  }
}

}  // namespace

// The page's example of every joint type under "D by joint type", each a
// block of values in kN and degrees: the braces' forces and angles, N0,l,
// D, N0,r, the end that governs and N_p.  Its arithmetic holds (N0,r -
// N0,l = D), and the program, from the joint and the load row alone, forms
// the same D for the chord (as the load-case driver sets it for every
// computation of the combination, and as a check forms it from the
// joint's own braces), lets the same end govern, and takes the force of
// the other end as N_p.  A frame corner forms none of them.
TEST(DataFileReference, EveryJointTypesExampleKeepsTheChordInEquilibriumAsTheProgramFormsIt) {
  const char* examples[] = {"Y", "X", "K", "KT", "DY", "DK", "TT", "XX", "KK", "KT spatial", "RE"};
  const double kN = 1e3;
  for (const char* example : examples) {
    SCOPED_TRACE(example);
    const std::vector<std::vector<std::string>> blocks =
        Quoted_Blocks(std::string("<!-- chord equilibrium: ") + example + " -->", false);
    ASSERT_EQ(blocks.size(), 1u);
    std::map<std::string, std::string> v = Example_Values(blocks[0]);
    auto number = [&](const char* name, double otherwise = NAN) {
      const auto it = v.find(name);
      if (it == v.end()) return otherwise;
      char* end = nullptr;
      const double x = std::strtod(it->second.c_str(), &end);
      EXPECT_EQ(*end, '\0') << name << " " << it->second;
      return x;
    };

    JointRecord j{};
    JointGeometryRecord* g = &j.geometry;
    const NamedType* named = nullptr;
    for (const NamedType& t : kNamedTypes)
      if (v["type"] == t.name) named = &t;
    ASSERT_NE(named, nullptr) << v["type"];
    g->jointType = named->type;
    g->spatial = named->spatial || v.count("φ") ? 1 : 0;
    g->spatialAngle = number("φ", 90);
    g->braceCount = Brace_Count(g->jointType, g->spatial);
    const char* angles[JOINT_BRACES] = {"θ1", "θ2", "θ3"};
    for (int k = 0; k < JOINT_BRACES; ++k) g->braces[k].angle = number(angles[k], 90);
    // Chord CHS 219.1 × 10: A0 = π/4·(219.1² - 199.1²) = 6569.07 mm².
    g->chord.A = M_PI / 4 * (219.1 * 219.1 - 199.1 * 199.1);
    g->chord.I_y = M_PI / 64 * (std::pow(219.1, 4) - std::pow(199.1, 4)), g->chord.z_s = 219.1 / 2;
    LoadCaseRow load{};
    load.N1 = number("N1", 0) * kN, load.N2 = number("N2", 0) * kN, load.N3 = number("N3", 0) * kN;
    load.N0l = number("N0,l", 0) * kN, load.N0r = number("N0,r", 0) * kN;
    load.M0l = number("M0,l", 0) * 1e6, load.M0r = number("M0,r", 0) * 1e6;
    JointResultRecord row{};
    j.loads = &load, j.results = &row, j.loadCount = j.resultCount = 1;
    PrestressTerm terms[JOINT_CHORD_BRACE_TERMS];
    const double N[JOINT_BRACES] = {load.N1, load.N2, load.N3};

    if (g->jointType == JOINT_RE) {
      EXPECT_EQ(Get_Chord_Brace_Terms(g, N, terms), 0);
      Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
      EXPECT_EQ(row.node.braceTerms, 0);
      EXPECT_EQ(row.value[RESULT_N_ED], 0.0);  // a frame corner's legs carry no braces
      continue;
    }
    // The page's own arithmetic, in the two decimals it shows.
    const double D = number("D"), N0l = number("N0,l"), N0r = number("N0,r"), Np = number("N_p");
    EXPECT_NEAR(N0r - N0l, D, 0.006);
    const std::string governs = v["governs"];
    ASSERT_TRUE(governs == "left" || governs == "right" || governs == "both") << governs;
    if (governs == "both") {
      EXPECT_NEAR(N0l, N0r, 0.006);
    }

    Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
    const ChordNodeRecord* node = &row.node;
    EXPECT_EQ(Get_Chord_Design_Forces(node).N, (governs == "right" ? N0r : N0l) * kN);
    EXPECT_NEAR(node->D / kN, D, 0.005);
    const double program_Np = Get_Chord_Prestress(node).Np / kN;
    EXPECT_NEAR(program_Np, Np, 0.01);
    EXPECT_NEAR(program_Np, governs == "left" ? N0r : N0l, 0.01);  // the end that does not govern
  }
}
