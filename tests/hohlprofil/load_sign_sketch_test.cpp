// The sign-convention sketch beside the forces of a plane T, Y or X joint:
// brace 1 drawn at the angle the proof computes with, an X joint's braces
// both carrying N1 (the joint has no N2), the same figure as the symbol
// drawing at 90°, and the symbol drawings kept for the other joint types.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/oliview_read.h"
#include "joint_fixture.h"
#include "stahl_ec3/hohlprofil/joint_load_values.h"
#include "stahl_ec3/hohlprofil/load_sign_sketch.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace load_sign_sketch_test {

namespace {

const std::string kN1 = "\xAEN\xCE\\1\xCEr\xAF", kN2 = "\xAEN\xCE\\2\xCEr\xAF";

// The drawn lines (" 1 x1 y1 x2 y2") and labels (" 9 x y x y code «text»")
// of a figure's records, each as its numbers and its text, sorted: what
// the figure shows, whatever the order of its pen settings.
struct Mark {
  std::vector<double> numbers;
  std::string text;
  bool operator<(const Mark& o) const { return numbers != o.numbers ? numbers < o.numbers : text < o.text; }
};

std::vector<Mark> Marks(const std::string& records) {
  std::vector<Mark> marks;
  std::istringstream in(records);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    int code = 0;
    if (!(words >> code) || (code != 1 && code != 9)) continue;
    Mark m;
    const int count = code == 1 ? 4 : 5;
    for (int i = 0; i < count; ++i) {
      double v = 0;
      words >> v;
      m.numbers.push_back(v);
    }
    if (code == 9) m.text = line.substr(line.find('\xAE'));
    marks.push_back(m);
  }
  std::sort(marks.begin(), marks.end());
  return marks;
}

class LoadSignSketch : public JointTest {
 protected:
  static std::string Sketch(int type, double angle, int spatial = 0) {
    JointGeometryRecord g{};
    g.jointType = type;
    g.spatial = spatial;
    g.braceCount = 1;
    g.braces[0].angle = angle;
    MemFile out;
    Write_Load_Sign_Sketch(out.get(), &g);
    return out.Text();
  }
};

}  // namespace

// At 90° the drawn sketch shows what the symbol drawings of the T and the
// X joint show (made by hand in cm: chord faces at ±0.125 about its axis,
// braces 0.2 wide, 1.1 long in the T joint and 0.8 in the X joint, arrows
// 0.3 and at the chord ends 0.25 long), line for line and label for label.
TEST_F(LoadSignSketch, AtARightAngleItIsTheSymbolDrawingOfItsJointType) {
  const struct {
    int type;
    const char* symbol;
    const char* window;
  } cases[] = {{JOINT_TY, "hohllasten_T.ocm", "0 3.500000 0 2.500000\n"},
               {JOINT_X, "hohllasten_X.ocm", "0 3.500000 0 3.000000\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbol);
    const std::string drawn = Sketch(c.type, 90);
    EXPECT_EQ(drawn.rfind("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n" + std::string(c.window), 0), 0u) << drawn;
    EXPECT_EQ(drawn.substr(drawn.size() - 4), " -1\n");
    const std::vector<Mark> mine = Marks(drawn.substr(drawn.find(c.window) + std::strlen(c.window)));
    const std::string symbol = Read_File_Bytes(std::string(HP_SOURCE_DIR "/data/FONT/") + c.symbol);
    const std::vector<Mark> theirs = Marks(symbol.substr(symbol.find('\n', symbol.find('\n') + 1) + 1));
    ASSERT_EQ(mine.size(), theirs.size());
    for (size_t i = 0; i < mine.size(); ++i) {
      ASSERT_EQ(mine[i].numbers.size(), theirs[i].numbers.size()) << i;
      for (size_t k = 0; k < mine[i].numbers.size(); ++k)
        EXPECT_NEAR(mine[i].numbers[k], theirs[i].numbers[k], 0.0005) << i << " " << k;
      EXPECT_EQ(mine[i].text, theirs[i].text) << i;
    }
  }
}

// An X joint at θ = 60°: brace 1 leans to the left above the chord, as in
// the joint drawing, and stands point-symmetric below it; both carry N1.
// In cm, cos 60° = 0.5, sin 60° = 0.866025, u = (-0.5, 0.866025) along
// the upper brace, r = (0.866025, 0.5) to the right of it:
//   upper foot (1.75, 1.5 + 0.125 = 1.625), top = foot + 0.8 u =
//     (1.35, 2.317820); sides from 1.75 ∓ 0.1/sin 60° = 1.634530 and
//     1.865470 on the face to top ∓ 0.1 (0.866025, 0.5) =
//     (1.263397, 2.267820) and (1.436603, 2.367820);
//   arrow to top + 0.3 u = (1.2, 2.577628), heads 0.09 back and 0.043
//     aside: (1.245 ∓ 0.037239, 2.499686 ∓ 0.0215) = (1.207761,
//     2.478186) and (1.282239, 2.521186);
//   label at top + 0.45 u + 0.18 r = (1.280885, 2.797532);
//   lower foot (1.75, 1.375), top (2.15, 0.682180), arrow to (2.3,
//     0.422372), label at (2.375 + 0.155885, 0.292468 + 0.09) =
//     (2.530885, 0.382468).
TEST_F(LoadSignSketch, AnXJointsBracesStandAtItsAngleAndBothCarryN1) {
  const std::string s = Sketch(JOINT_X, 60);
  const std::string upper =
      " 6 0.030\n"
      " 1  1.635 1.625 1.263 2.268\n"
      " 1  1.865 1.625 1.437 2.368\n"
      " 6 0.010\n 38 4 0.2 0.04 0.02 0.04 0\n"
      " 1  1.750 1.625 1.350 2.318\n"
      " 38 0 0\n 6 0.015\n"
      " 1  1.350 2.318 1.200 2.578\n"
      " 1  1.200 2.578 1.208 2.478\n"
      " 1  1.200 2.578 1.282 2.521\n"
      " 9 1.281 2.798 1.281 2.798 210 " + kN1 + "\n";
  const std::string lower =
      " 6 0.030\n"
      " 1  1.865 1.375 2.237 0.732\n"
      " 1  1.635 1.375 2.063 0.632\n"
      " 6 0.010\n 38 4 0.2 0.04 0.02 0.04 0\n"
      " 1  1.750 1.375 2.150 0.682\n"
      " 38 0 0\n 6 0.015\n"
      " 1  2.150 0.682 2.300 0.422\n"
      " 1  2.300 0.422 2.292 0.522\n"
      " 1  2.300 0.422 2.218 0.479\n"
      " 9 2.531 0.382 2.531 0.382 210 " + kN1 + "\n";
  EXPECT_NE(s.find(upper + lower + " -1\n"), std::string::npos) << s;
  EXPECT_EQ(s.find(kN2), std::string::npos);
}

// Brace 1 is drawn at the angle the proof computes with: its data check
// raises an angle below 15° to 15° and lowers one above 90° to 90°.  Drawn
// as stored, 1e-300° gave coordinates of some 300 digits, 4.9e-324° an
// infinity; a Y joint at 135° leaned to the right while the proof took 90°.
//   15°: u = (-cos 15°, sin 15°) = (-0.965926, 0.258819), foot (1.75,
//   0.725), top = foot + 1.1 u = (0.687482, 1.009701), arrow tip = top +
//   0.3 u = (0.397704, 1.087347).
//   90°: top (1.75, 1.825), arrow tip (1.75, 2.125).
TEST_F(LoadSignSketch, BraceOneStandsAtTheAngleTheProofComputesWith) {
  const std::string at_15 = Sketch(JOINT_TY, 15), at_90 = Sketch(JOINT_TY, 90);
  EXPECT_NE(at_15.find("\n 1  1.750 0.725 0.687 1.010\n"), std::string::npos) << at_15;
  EXPECT_NE(at_15.find("\n 1  0.687 1.010 0.398 1.087\n"), std::string::npos) << at_15;
  EXPECT_NE(at_90.find("\n 1  1.750 0.725 1.750 1.825\n"), std::string::npos) << at_90;
  EXPECT_NE(at_90.find("\n 1  1.750 1.825 1.750 2.125\n"), std::string::npos) << at_90;
  const struct {
    double stored;
    const std::string* drawn;
  } cases[] = {{1e-300, &at_15}, {4.9e-324, &at_15}, {10, &at_15}, {14.999, &at_15},
               {135, &at_90},    {90.5, &at_90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(Sketch(JOINT_TY, c.stored), *c.drawn);
  }
  EXPECT_EQ(Sketch(JOINT_X, 1e-300), Sketch(JOINT_X, 15));
  size_t labels = 0;  // a Y joint's only force is N1
  for (size_t at = at_90.find(kN1); at != std::string::npos; at = at_90.find(kN1, at + 1)) ++labels;
  EXPECT_EQ(labels, 1u);
  EXPECT_EQ(at_90.find(kN2), std::string::npos);
}

// Only plane T, Y and X joints are drawn here; an angle the data check
// would refuse is drawn upright rather than along the chord.
TEST_F(LoadSignSketch, OtherJointsKeepTheirSymbolAndAnImpossibleAngleStandsUpright) {
  for (const int type : {JOINT_KN, JOINT_KT, JOINT_DY, JOINT_DK, JOINT_RE}) EXPECT_EQ(Sketch(type, 60), "") << type;
  EXPECT_EQ(Sketch(JOINT_TY, 60, 1), "");
  EXPECT_EQ(Sketch(JOINT_X, 60, 1), "");
  for (const double angle : {0.0, 180.0, -30.0, double(NAN)}) EXPECT_EQ(Sketch(JOINT_X, angle), Sketch(JOINT_X, 90)) << angle;
  Write_Load_Sign_Sketch(nullptr, nullptr);
}

// The forces block of the proof shows a plane X joint's sketch drawn, the
// upper brace at its 60° (axis as worked out above), not the symbol with
// its upright braces and N2; a spatial X joint keeps its symbol drawing.
TEST_F(LoadSignSketch, TheForcesBlockOfAPlaneXJointShowsItsBracesAtTheirAngle) {
  JointRecord j = Joint(JOINT_X, MEMBER_CHS, 1, MEMBER_CHS);
  j.geometry.braces[0].angle = 60;
  j.print.sketches = 1;
  j.loads[0].N1 = -100e3;
  const std::string plane = Printed([&](OLIFile* f) { Print_Load_Table(&j, f); });
  EXPECT_NE(plane.find("\n 1  1.750 1.625 1.350 2.318\n"), std::string::npos) << plane;
  EXPECT_EQ(plane.find("hohllasten_X.ocm"), std::string::npos) << plane;
  EXPECT_EQ(plane.find(kN2), std::string::npos) << plane;
  // The forces block of a joint whose stored angle is 1e-300° draws brace
  // 1 at the proof's 15°, as the sketch alone draws it.
  j.geometry.braces[0].angle = 1e-300;
  const std::string flat = Printed([&](OLIFile* f) { Print_Load_Table(&j, f); });
  const std::string sketch_15 = Sketch(JOINT_X, 15);
  EXPECT_NE(flat.find(sketch_15.substr(sketch_15.find("\n 1 "))), std::string::npos) << flat;
  j.geometry.spatial = 1;
  j.geometry.braceCount = 2;
  const std::string spatial = Printed([&](OLIFile* f) { Print_Load_Table(&j, f); });
  EXPECT_NE(spatial.find("\n27 0 3.000000 %FONT%\\hohllasten_XX.ocm\n"), std::string::npos) << spatial;
}

// The sign convention beside the forces of every joint type, drawn or a
// symbol drawing of the program folder, names exactly the forces the type
// takes: the chord's N0l and N0r and the brace forces its load table
// takes, no force of another joint (a DY joint's mirrored brace carries
// N1, a DK joint's mirrored braces N1 and N2, both planes of a spatial T
// joint N1, the second plane of a spatial X joint N2, the frame corner's
// upright leg N0r).  A symbol drawing is placed at its own height.
TEST_F(LoadSignSketch, EverySignConventionNamesExactlyTheForcesItsJointTypeTakes) {
  const struct {
    const char* what;
    int type, spatial, braces;
  } cases[] = {
      {"T", JOINT_TY, 0, 1},  {"X", JOINT_X, 0, 1},  {"TT", JOINT_TY, 1, 1},  {"XX", JOINT_X, 1, 2},
      {"K", JOINT_KN, 0, 2},  {"KK", JOINT_KN, 1, 2}, {"KT", JOINT_KT, 0, 3}, {"spatial KT", JOINT_KT, 1, 3},
      {"DY", JOINT_DY, 0, 1}, {"DK", JOINT_DK, 0, 2}, {"RE", JOINT_RE, 0, 0},
  };
  const std::string N = "N\xCE\\", r = "\xCEr";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Joint(c.type, MEMBER_CHS, c.braces, MEMBER_CHS);
    j.geometry.spatial = c.spatial;
    j.print.sketches = 1;
    j.loads[0].N0l = -100e3;
    const std::string block = Printed([&](OLIFile* f) { Print_Load_Table(&j, f); });
    std::set<std::string> named;
    const size_t symbol = block.find("%FONT%\\");
    if (symbol == std::string::npos) {  // drawn into the print list
      for (const Mark& m : Marks(block))
        if (!m.text.empty()) named.insert(m.text.substr(1, m.text.size() - 2));
    } else {
      const size_t end = block.find('\n', symbol);
      const std::string file = block.substr(symbol + 7, end - symbol - 7);  // after "%FONT%\\"
      const size_t placed = block.rfind("\n27 0 ", symbol);
      ASSERT_NE(placed, std::string::npos);
      auto drawing = OLIView_Read_Symbol((HP_EXEC_DIR "/FONT/" + file).c_str());
      ASSERT_NE(drawing, nullptr) << file;
      EXPECT_EQ(drawing->window[3], std::stod(block.substr(placed + 6))) << file << ": its height";
      for (const OLIViewRecord& record : drawing->records)
        if (record.code == 9) named.insert(record.text);
    }
    std::set<std::string> taken = {N + "0l" + r, N + "0r" + r};
    const int values = Get_Joint_Load_Values(&j.geometry);
    for (int k = 0; k < 3; ++k)
      if (values & (JOINT_LOAD_N1 << k)) taken.insert(N + std::to_string(k + 1) + r);
    EXPECT_EQ(named, taken);
  }
}

}  // namespace load_sign_sketch_test
