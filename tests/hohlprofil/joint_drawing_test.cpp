// The joint drawn to scale into the print list and the plot file: the block's
// window and scale, the chosen scale, the plot file beside it, the joint
// types' elevations (X on both faces, the overlapping brace of a K joint,
// the braces of a K joint meeting below an I chord's centroidal axis, the
// frame corner) and the drawings that are not made.
#include "stahl_ec3/hohlprofil/joint_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "stahl_ec3/figure_fixture.h"
#include "itools/ioliplot.h"
#include "itools/oligraphic.h"
#include "jovlib/modctx.h"
#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/joint_check.h"

namespace {

class JointDrawing : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Restart_OLI_Graphic();
    saved_ = Module_File_Context;
  }
  void TearDown() override {
    Module_File_Context = saved_;
    Restart_OLI_Graphic();
    JointTest::TearDown();
  }

  // A K joint of RHS 120 × 120 × 6 at 45°, gap 60, on a welded I of
  // unequal flanges: top 150 × 10 (the braces' face), web 400 × 12, bottom
  // 300 × 20.
  JointRecord Unequal_I_K_Joint() {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_IH);
    JointGeometryRecord& g = j.geometry;
    ProfileRecord chord = Parametric(PROFILE_I);
    chord.h = 430, chord.t_w = 12;
    chord.b_fo = 150, chord.t_fo = 10;
    chord.b_fu = 300, chord.t_fu = 20;
    g.chord = Computed(chord);
    g.braces[0].profile = g.braces[1].profile = Computed(Box(120, 120, 6));
    g.braces[0].angle = g.braces[1].angle = 45;
    g.gap = 60;
    return j;
  }

  // A T joint: RHS 50 × 50 × 4 at 90° on a square RHS 100 × 100 × 5.
  JointRecord T_Joint() {
    JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS);
    j.geometry.chord = Computed(Box(100, 100, 5));
    j.geometry.braces[0].profile = Computed(Box(50, 50, 4));
    return j;
  }

  // The T joint with its chord imported, which is not drawn, and
  // yesterday's drawing in the plot file the context names in dir.
  JointRecord Undrawable_Joint_Beside_Yesterdays_Plot(const TempDir& dir) {
    const std::string plot = dir.File("KN120012.SPF");
    std::snprintf(Module_File_Context.plot_path, sizeof Module_File_Context.plot_path, "%s", plot.c_str());
    Write_File_Bytes(plot, "die Zeichnung von gestern\n");
    JointRecord j = T_Joint();
    j.geometry.chord.source = PROFILE_SOURCE_IMPORTED;
    return j;
  }

  // The drawing of the joint as the proof's working copy.
  std::string Drawn(const JointRecord& j, double scale, int plot = 0, int* result = nullptr) {
    Test_Proof_Run.work = j;
    MemFile out;
    const int r = Plot_Joint_Drawing(&Test_Proof_Run.work, out.get(), plot, scale);
    if (result) *result = r;
    Test_Proof_Run.work = JointRecord{};
    return out.Text();
  }

  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  static std::vector<std::string> Starting(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& l : Record_Lines(text))
      if (l.rfind(prefix, 0) == 0) found.push_back(l);
    return found;
  }

  // The lines of each dash-dotted stretch of the drawing, in order: the
  // numbers of each line record (x1, y1, x2, y2 in cm).
  static std::vector<std::vector<std::vector<double>>> Dash_Dot_Lines(const std::string& text) {
    std::vector<std::vector<std::vector<double>>> blocks;
    bool dash_dot = false;
    for (const std::string& l : Record_Lines(text)) {
      if (l.rfind(" 38 ", 0) == 0) {
        dash_dot = l.rfind(" 38 4 ", 0) == 0;
        if (dash_dot) blocks.emplace_back();
      } else if (dash_dot && l.rfind(" 1  ", 0) == 0) {
        blocks.back().push_back(Record_Numbers(l));
      }
    }
    return blocks;
  }

  // The aligned texts that end in a degree sign, or in the angle typed
  // after it ("90.0° (Eingabe 120.0°)").
  static std::vector<std::string> Angle_Labels(const std::string& text) {
    std::vector<std::string> labels;
    for (const std::string& l : Starting(text, " 9 "))
      if (l.find("\xF8\xAF") != std::string::npos || l.find("\xF8)\xAF") != std::string::npos) labels.push_back(l);
    return labels;
  }

  ModuleFileContext saved_;
};

}  // namespace

// B = D = 100: L = 8·100 = 800, H = 4·100 = 400, n = 1.  Scale 1:10:
// f = 0.1/10 = 0.01 cm/mm, u = 100, m = 40, G = 50.  Window: x from -40 to
// 800 + 40 + (100 + 50) = 990, y from 440 to -40, times f.
TEST_F(JointDrawing, AUserScaleSetsTheWindowAndPrintsTheScale) {
  const std::string d = Drawn(T_Joint(), 10);
  const std::string head =
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.400000 9.900000 4.400000 -0.400000\n"
      " 30\n 52\n 8 6\n 7 9\n 4 1\n 38 0   0\n";
  EXPECT_EQ(d.substr(0, head.size()), head);
  // The scale text in green (30, 150, 30) at (0, -m), bottom left.
  EXPECT_NE(d.find("\n50 30 150 30\n 9 0.000000 -0.400000 0.000000 -0.400000 201 "
                   "\xAEMa\xE1stab 1:10.0\xAF\n"),
            std::string::npos);
  const std::string tail = " 31\n 53\n -1\n#OLI_setYPositionCM 1 -0.500000\n";
  ASSERT_GE(d.size(), tail.size());
  EXPECT_EQ(d.substr(d.size() - tail.size()), tail);
}

// Scale 0: 900 mm on 15.2 - 0.5 = 14.7 cm gives 100·900/14.7 = 6122.45,
// 400 mm on 21.2 cm gives 1886.8; N = int(6122.45 + 0.999) = 6123 and
// f = 100/6123.  u = 61.23, m = 24.492, G = 30.615: the window runs to
// 800 + 24.492 + 100 + 30.615 = 955.107 mm and up to 424.492 mm.
TEST_F(JointDrawing, WithoutAScaleTheDrawingFitsThePageAndPrintsNoScale) {
  const std::string d = Drawn(T_Joint(), 0);
  const double f = 100.0 / 6123;
  char window[128];
  std::snprintf(window, sizeof window, "%lf %lf %lf %lf\n", -24.492 * f, 955.107 * f,
                424.492 * f, -24.492 * f);
  EXPECT_NE(d.find(std::string("-1\n") + window), std::string::npos) << d.substr(0, 120);
  EXPECT_EQ(d.find("Ma\xE1stab"), std::string::npos);
}

TEST_F(JointDrawing, ThePlotFileHoldsTheSameDrawing) {
  TempDir dir;
  std::snprintf(Module_File_Context.plot_path, sizeof Module_File_Context.plot_path, "%s",
                dir.File("KN120012.SPF").c_str());
  std::snprintf(Module_File_Context.position_number, sizeof Module_File_Context.position_number,
                "12");
  std::snprintf(Module_File_Context.position_title, sizeof Module_File_Context.position_title,
                "Halle");
  const std::string alone = Drawn(T_Joint(), 10);
  int result = -1;
  const std::string with_plot = Drawn(T_Joint(), 10, 1, &result);
  EXPECT_EQ(result, JOINT_DRAWING_DONE);
  EXPECT_EQ(with_plot, alone);
  const std::string plot = Read_File_Bytes(dir.File("KN120012.SPF"));
  EXPECT_EQ(plot.rfind("zarn-Linorama (1.0)A\n12: Halle\n", 0), 0u) << plot.substr(0, 80);
  EXPECT_NE(plot.find("*ENTITIES\n"), std::string::npos);
  EXPECT_GT(Count(plot, "-line "), 20);
  EXPECT_EQ(Count(plot, "\xAEMa\xE1stab 1:10.0\xAF"), 1);
  EXPECT_EQ(plot.substr(plot.size() - 6), "*EOI\n\n");

  // A second drawing empties the file and writes it anew.
  Drawn(T_Joint(), 10, 1);
  EXPECT_EQ(Read_File_Bytes(dir.File("KN120012.SPF")), plot);
}

TEST_F(JointDrawing, APlotFileThatCannotBeOpenedLeavesTheBlockAndIsReported) {
  TempDir dir;
  std::snprintf(Module_File_Context.plot_path, sizeof Module_File_Context.plot_path, "%s",
                dir.File("fehlt/KN120012.SPF").c_str());
  const std::string alone = Drawn(T_Joint(), 10);
  int result = -1;
  EXPECT_EQ(Drawn(T_Joint(), 10, 1, &result), alone);
  EXPECT_EQ(result, JOINT_DRAWING_PLOT_FAILED);
}

TEST_F(JointDrawing, AnImportedOrUndrawableChordWritesNothingAndNoPlotFile) {
  TempDir dir;
  std::snprintf(Module_File_Context.plot_path, sizeof Module_File_Context.plot_path, "%s",
                dir.File("KN120012.SPF").c_str());
  JointRecord j = T_Joint();
  j.geometry.chord.source = PROFILE_SOURCE_IMPORTED;
  EXPECT_EQ(Drawn(j, 10, 1), "");
  j = T_Joint();
  j.geometry.chord.type = PROFILE_BOX;
  EXPECT_EQ(Drawn(j, 10, 1), "");
  j = T_Joint();
  j.geometry.chord.b_fo = 0.5;  // narrower than 1 mm
  EXPECT_EQ(Drawn(j, 10, 1), "");
  EXPECT_FALSE(std::filesystem::exists(dir.File("KN120012.SPF")));
}

// A plot file asked for and not written whole, or of a joint that is not
// drawn, was left as it was: yesterday's drawing passed for today's.
TEST_F(JointDrawing, AnOlderPlotFileNeverPassesForADrawingNotWritten) {
  TempDir dir;
  const std::string plot = dir.File("KN120012.SPF");
  const JointRecord undrawable = Undrawable_Joint_Beside_Yesterdays_Plot(dir);
  int result = -1;
  Drawn(undrawable, 10, 1, &result);
  EXPECT_EQ(result, JOINT_DRAWING_DONE);
  EXPECT_FALSE(std::filesystem::exists(plot));
  // Without a plot file asked for, none is touched.
  Write_File_Bytes(plot, "die Zeichnung von gestern\n");
  Drawn(undrawable, 10, 0);
  Drawn(T_Joint(), 10, 0);
  EXPECT_EQ(Read_File_Bytes(plot), "die Zeichnung von gestern\n");
}

// The plot file of a joint that is not drawn was removed at once, also
// while it was held back to go with its print list: a print list that was
// then not put in place left the old one without its drawing.  Held, it
// goes only with the put.
TEST_F(JointDrawing, AHeldPlotFileOfAJointNotDrawnGoesOnlyWithItsPut) {
  TempDir dir;
  const std::string plot = dir.File("KN120012.SPF");
  const JointRecord undrawable = Undrawable_Joint_Beside_Yesterdays_Plot(dir);
  for (const int put : {0, 1}) {
    SCOPED_TRACE(put);
    Hold_Plot_File();
    Drawn(undrawable, 10, 1);
    EXPECT_EQ(Read_File_Bytes(plot), "die Zeichnung von gestern\n");
    EXPECT_EQ(Put_Held_Plot_File(put), 0);
    EXPECT_EQ(std::filesystem::exists(plot), put == 0);
  }
}

// A plot file that failed on the way was removed, the old drawing with it,
// and one at a link was written into the link's target.  Now the plot file
// takes the old one's place only whole: after a failure, reported with its
// reason, the old one is there as it was, and a link is replaced.
TEST_F(JointDrawing, APlotFileThatFailsLeavesTheOldOneAndALinkIsReplaced) {
  TempDir dir;
  const std::string plot = dir.File("KN120012.SPF");
  std::snprintf(Module_File_Context.plot_path, sizeof Module_File_Context.plot_path, "%s", plot.c_str());
  Write_File_Bytes(plot, "die Zeichnung von gestern\n");
  int result = -1;
  {
    FileSizeLimit limit(4096);  // the drawing's plot file is some 20 kB
    Drawn(T_Joint(), 10, 1, &result);
  }
  EXPECT_EQ(result, JOINT_DRAWING_PLOT_FAILED);
  EXPECT_EQ(Get_Plot_File_Error(), EFBIG);
  EXPECT_EQ(Read_File_Bytes(plot), "die Zeichnung von gestern\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary

  const std::string target = dir.File("fremd.SPF");
  Write_File_Bytes(target, "eine fremde Datei\n");
  std::filesystem::remove(plot);
  ASSERT_EQ(symlink(target.c_str(), plot.c_str()), 0);
  Drawn(T_Joint(), 10, 1, &result);
  EXPECT_EQ(result, JOINT_DRAWING_DONE);
  EXPECT_FALSE(std::filesystem::is_symlink(plot));
  EXPECT_EQ(Read_File_Bytes(plot).substr(0, 21), "zarn-Linorama (1.0)A\n");
  EXPECT_EQ(Read_File_Bytes(target), "eine fremde Datei\n");
}

// X joint: brace at 60° on a 100 mm chord, k = 7: H = 700, the chord's
// middle at y = 350.  The brace is drawn above and below the chord, point-
// symmetric about (x_m, 350) with x_m = 100 + 50 + 400 = 550; the number,
// the name and the angle label appear once.
TEST_F(JointDrawing, AnXJointDrawsItsBraceOnBothFacesWithOneLabel) {
  JointRecord j = Joint(JOINT_X, MEMBER_RHS, 1, MEMBER_RHS);
  j.geometry.chord = Computed(Box(100, 100, 5));
  j.geometry.braces[0].profile = Computed(Box(50, 50, 4));
  j.geometry.braces[0].angle = 60;
  j.geometry.braces[0].turned = 1;
  std::snprintf(j.geometry.braces[0].profile.name, PROFILE_NAME_SIZE, "QR 50 x 4");
  const std::string d = Drawn(j, 10);
  EXPECT_EQ(Count(d, "\xAEQR50x4\xAF"), 1);
  EXPECT_EQ(Count(d, "\xAE" "60.0\xF8\xAF"), 1);
  EXPECT_EQ(Count(d, "\xAE" "1\xAF"), 2);  // the elevation and the section view

  // The elevation's brace polygons: four points each, after the fill
  // pattern of braces; their centres are point-symmetric.
  std::vector<std::vector<double>> braces;
  const std::vector<std::string> lines = Record_Lines(d);
  for (size_t i = 1; i < lines.size(); ++i)
    if (lines[i - 1] == " 20  26" && lines[i].rfind(" 18 4 ", 0) == 0)
      braces.push_back(Record_Numbers(lines[i]));
  // Two stubs in the section view and two braces in the elevation.
  ASSERT_EQ(braces.size(), 4u);
  auto centre = [](const std::vector<double>& v, int axis) {
    return (v[1 + axis] + v[3 + axis] + v[5 + axis] + v[7 + axis]) / 4;
  };
  const std::vector<double>& above = braces[2];
  const std::vector<double>& below = braces[3];
  EXPECT_NEAR(centre(above, 0) + centre(below, 0), 2 * 5.5, 1e-5);
  EXPECT_NEAR(centre(above, 1) + centre(below, 1), 2 * 3.5, 1e-5);
}

// DY and DK joints mirror their braces about the chord axis, as their
// checks take them (D = 2·(N1·cos θ1 - N2·cos θ2) of a DK joint): each
// brace below the chord is its brace above turned over the axis, point
// by point, with unequal angles (50° and 65°) too.  k = 7: H = 700, the
// chord's axis at y = 350 mm, 3.5 cm at 1:10; the elevation runs from
// x = B + G = 150 to 150 + 8·100 = 950 mm, the section views beside it.
TEST_F(JointDrawing, DYAndDKJointsMirrorTheirBracesAboutTheChordAxis) {
  const struct {
    const char* what;
    int type, braces;
  } cases[] = {{"DY", JOINT_DY, 1}, {"DK", JOINT_DK, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Joint(c.type, MEMBER_RHS, c.braces, MEMBER_RHS);
    j.geometry.chord = Computed(Box(100, 100, 5));
    const double angles[] = {50, 65};
    for (int k = 0; k < c.braces; ++k) {
      j.geometry.braces[k].profile = Computed(Box(50, 50, 4));
      j.geometry.braces[k].angle = angles[k];
    }
    j.geometry.gap = 30;
    const std::vector<std::string> lines = Record_Lines(Drawn(j, 10));
    std::vector<std::vector<double>> braces;  // the elevation's brace polygons, in drawing order
    for (size_t i = 1; i < lines.size(); ++i) {
      if (lines[i - 1] != " 20  26" || lines[i].rfind(" 18 4 ", 0) != 0) continue;
      const std::vector<double> v = Record_Numbers(lines[i]);
      bool in_elevation = true;
      for (int p = 0; p < 4; ++p) in_elevation = in_elevation && v[1 + 2 * p] > 1.5 && v[1 + 2 * p] < 9.5;
      if (in_elevation) braces.push_back(v);
    }
    ASSERT_EQ(braces.size(), size_t(2 * c.braces));
    for (size_t k = 0; k < braces.size(); k += 2) {
      const std::vector<double>& above = braces[k];
      const std::vector<double>& below = braces[k + 1];
      for (int p = 0; p < 4; ++p) {
        EXPECT_NEAR(below[1 + 2 * p], above[1 + 2 * p], 1e-5) << "x of point " << p;
        EXPECT_NEAR(below[2 + 2 * p] + above[2 + 2 * p], 2 * 3.5, 1e-5) << "y of point " << p;
      }
      EXPECT_LT(above[2], 3.5);  // above the chord (y grows downwards)
    }
  }
}

// K joint with g = -20: brace 2 overlaps brace 1 (overlappedBrace 0) and
// is cut along it: a five-point outline.  The overlap is dimensioned with
// 20; e = 0 gives no eccentricity dimension.
TEST_F(JointDrawing, AKJointWithOverlapCutsTheOverlappingBraceAndDimensionsTheOverlap) {
  JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
  JointGeometryRecord& g = j.geometry;
  g.chord = Computed(Box(100, 100, 5));
  g.braces[0].profile = g.braces[1].profile = Computed(Box(50, 50, 4));
  g.braces[0].angle = g.braces[1].angle = 45;
  g.gap = -20;
  g.overlappedBrace = 0;
  g.eccentricity = 0;
  const std::string d = Drawn(j, 10);
  EXPECT_EQ(Starting(d, " 18 5 ").size(), 1u);
  // Dimension values are turned texts, centred.
  std::vector<std::string> values;
  for (const std::string& l : Starting(d, " 10 "))
    if (l.find(" 210 \xAE") != std::string::npos && l.find("\xAE" "1\xAF") == std::string::npos &&
        l.find("\xAE" "2\xAF") == std::string::npos)
      values.push_back(l.substr(l.find('\xAE')));
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0], "\xAE" "20\xAF");
  // With an eccentricity of 15 mm its dimension follows.
  g.eccentricity = 15;
  EXPECT_NE(Drawn(j, 10).find("\xAE" "15\xAF"), std::string::npos);
}

// Angle labels stand in their angle, off its lines: 0.1 cm of paper above
// the chord face (bottom at the point, code 0xC0 + 0x08 + 4 = 204 with the
// right end at it for the braces on the left, + 1 = 201 with the left end
// for brace 2 of a K joint), their near end beyond the arc (radius m/2 =
// 20 mm at 1:10) and 0.1 cm on, or where the brace leans over the label
// (0.1 + 0.25) cm·u/tan θ out, so that a label 0.25 cm high stays under
// the brace's edge.  At 1:10 u = 100 mm and the face lies at y = 300 in
// all three joints, so the labels stand at y = 290.
//   T, 50 wide at 90° on the 100 chord: x_m = 150 + 400 = 550, foot
//     575, arc at 575 - 50 = 525, label at 525 - (20 + 10) = 495.
//   X at 60°: foot 550 - (cos 60°·100 - 50)/(2 sin 60°) = 550, arc at
//     550 - 50/sin 60° = 492.264973; 35/tan 60° = 20.207259 > 20, label
//     at 492.264973 - 30.207259 = 462.057714.
//   K at 45° with g = -20: feet 550 ± 10; arcs at 560 - 70.710678 =
//     489.289322 and 540 + 70.710678 = 610.710678; 35/tan 45° = 35,
//     labels at 489.289322 - 45 = 444.289322 and 610.710678 + 45 =
//     655.710678.
TEST_F(JointDrawing, AngleLabelsStandInTheirAngleOffItsLines) {
  JointRecord x = Joint(JOINT_X, MEMBER_RHS, 1, MEMBER_RHS);
  x.geometry.chord = Computed(Box(100, 100, 5));
  x.geometry.braces[0].profile = Computed(Box(50, 50, 4));
  x.geometry.braces[0].angle = 60;
  JointRecord k = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
  k.geometry.chord = Computed(Box(100, 100, 5));
  k.geometry.braces[0].profile = k.geometry.braces[1].profile = Computed(Box(50, 50, 4));
  k.geometry.braces[0].angle = k.geometry.braces[1].angle = 45;
  k.geometry.gap = -20;
  const struct {
    const char* what;
    JointRecord joint;
    std::vector<std::string> labels;
  } cases[] = {
      {"T", T_Joint(), {" 9 4.950000 2.900000 4.950000 2.900000 204 \xAE" "90.0\xF8\xAF"}},
      {"X", x, {" 9 4.620577 2.900000 4.620577 2.900000 204 \xAE" "60.0\xF8\xAF"}},
      {"K", k,
       {" 9 4.442893 2.900000 4.442893 2.900000 204 \xAE" "45.0\xF8\xAF",
        " 9 6.557107 2.900000 6.557107 2.900000 201 \xAE" "45.0\xF8\xAF"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Angle_Labels(Drawn(c.joint, 10)), c.labels);
  }
}

// The braces stand at the angles the proof takes, read back from the
// elevation's brace outlines (each the polygon foot, toe, far end, far
// corner; its side from the toe up the brace leans at θ from the face),
// and the label of each angle says the angle drawn and, where the proof
// takes another than the one typed, that one beside it, as the data
// check's line gives the two ("θ2 = 120.0° → 90.0°").  The data check
// takes braces 1 and 2 at most at 90°; the drawing, made from the proof's
// working copy before that check, drew the typed angle: brace 2 of a K
// joint at 120° leaning over brace 1.  RHS 50 × 50 × 4 on RHS 100 × 100 × 5
// with a gap of 30, and a T joint; braces entered in either order; on the
// limit, 90° exactly, the label is bare, 0.04° beyond it tells the two
// apart with two decimals.
TEST_F(JointDrawing, BracesStandAtTheAnglesTheProofTakesWithTheTypedOneBeside) {
  const struct {
    int type, braces;
    double typed[2], drawn[2];
    std::vector<std::string> labels;  // brace 1's, brace 2's
  } cases[] = {
      {JOINT_KN, 2, {90, 120}, {90, 90}, {"90.0\xF8", "90.0\xF8 (Eingabe 120.0\xF8)"}},
      {JOINT_KN, 2, {120, 90}, {90, 90}, {"90.0\xF8 (Eingabe 120.0\xF8)", "90.0\xF8"}},
      {JOINT_KN, 2, {45, 60}, {45, 60}, {"45.0\xF8", "60.0\xF8"}},
      {JOINT_KN, 2, {90, 90.04}, {90, 90}, {"90.0\xF8", "90.00\xF8 (Eingabe 90.04\xF8)"}},
      {JOINT_TY, 1, {120, 0}, {90, 0}, {"90.0\xF8 (Eingabe 120.0\xF8)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.typed[0] << "° and " << c.typed[1] << "°");
    JointRecord j = Joint(c.type, MEMBER_RHS, c.braces, MEMBER_RHS);
    JointGeometryRecord& g = j.geometry;
    g.chord = Computed(Box(100, 100, 5));
    for (int k = 0; k < c.braces; ++k) {
      g.braces[k].profile = Computed(Box(50, 50, 4));
      g.braces[k].angle = c.typed[k];
    }
    g.gap = 30;
    const std::string d = Drawn(j, 10);
    // The elevation's brace polygons in drawing order (the section views
    // stand left of x = 1.5 cm and right of 9.5 cm).
    const std::vector<std::string> lines = Record_Lines(d);
    std::vector<std::vector<double>> braces;
    for (size_t i = 1; i < lines.size(); ++i) {
      if (lines[i - 1] != " 20  26" || lines[i].rfind(" 18 4 ", 0) != 0) continue;
      const std::vector<double> v = Record_Numbers(lines[i]);
      if (v[1] > 1.5 && v[1] < 9.5) braces.push_back(v);
    }
    ASSERT_EQ(braces.size(), size_t(c.braces));
    for (int k = 0; k < c.braces; ++k) {
      const std::vector<double>& v = braces[k];
      // The toe (v[3], v[4]) and the far end (v[5], v[6]); brace 2 of a K
      // joint leans the other way.
      const double up = v[4] - v[6], along = k == 1 ? v[5] - v[3] : v[3] - v[5];
      EXPECT_NEAR(std::atan2(up, along) * 180 / M_PI, c.drawn[k], 1e-4) << k + 1;  // cm to 6 decimals
    }
    std::vector<std::string> labels;
    for (const std::string& l : Angle_Labels(d)) {
      const size_t open = l.find('\xAE');
      labels.push_back(l.substr(open + 1, l.rfind('\xAF') - open - 1));
    }
    EXPECT_EQ(labels, c.labels);
  }
}

// Frame corner: α = 90°, w = 100: L = 2·100·1 + 100 + 0 = 300 and
// H = max(0 + 100, 100·cot 45°) + 200 = 300.
TEST_F(JointDrawing, AFrameCornerIsOneOutlineWithItsAngleAndNoSectionView) {
  JointRecord j = Joint(JOINT_RE, MEMBER_RHS, 0, MEMBER_RHS);
  j.geometry.chord = Computed(Box(100, 100, 5));
  j.geometry.chordAngle = 90;
  const std::string d = Drawn(j, 10);
  EXPECT_EQ(Starting(d, " 18 6 ").size(), 1u);
  EXPECT_EQ(Starting(d, " 18 ").size(), 1u);
  EXPECT_EQ(Count(d, " 20  26"), 0);  // no brace and no stub
  EXPECT_EQ(Count(d, "\xAE" "90.00\xF8\xAF"), 1);
  // Window: m = 40, from -40 to 340 and 340 to -40.
  EXPECT_NE(d.find("-1\n-0.400000 3.400000 3.400000 -0.400000\n"), std::string::npos);
  // A mitre plate only with a stiffening plate thicker than 0.1 mm.
  EXPECT_EQ(Count(d, " 20  43"), 0);
  j.geometry.chordPlate = 1;
  j.geometry.chordPlateData.t = 10;
  EXPECT_GT(Count(Drawn(j, 10), " 20  43"), 0);
}

// The corner's label hangs from the bisector (top at the point, left end:
// code 0xC0 + 0x20 + 1 = 225), 0.1 cm of paper beyond the arc of radius
// w/4, so that it stands off the arc and both faces.  At 1:10 (u = 100):
//   α = 90°, w = 100, H = 300: P2 = (100, 100), reach 25 + 10 = 35 along
//     45°: (100 + 24.748737, 100 + 24.748737).
//   α = 60°: H = max(2·100·sin(-30°) + 100·cos 30°, 100·cot 30°) + 200 =
//     373.205081, P2 = (100, 173.205081).  The face above slopes down by
//     30°: the label's far end, 6 characters of 0.15 cm = 90 mm out, keeps
//     clear of it from sin 30°·90/sin 30° = 90 mm on, 100 with the 10 of
//     clearance; along 60°: (100 + 50, 173.205081 + 86.602540).
TEST_F(JointDrawing, TheFrameCornersAngleLabelHangsBeyondItsArc) {
  const struct {
    double angle;
    const char* label;
  } cases[] = {
      {90, " 9 1.247487 1.247487 1.247487 1.247487 225 \xAE" "90.00\xF8\xAF"},
      {60, " 9 1.500000 2.598076 1.500000 2.598076 225 \xAE" "60.00\xF8\xAF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    JointRecord j = Joint(JOINT_RE, MEMBER_RHS, 0, MEMBER_RHS);
    j.geometry.chord = Computed(Box(100, 100, 5));
    j.geometry.chordAngle = c.angle;
    EXPECT_EQ(Angle_Labels(Drawn(j, 10)), std::vector<std::string>{c.label});
  }
}

// Every joint type labels the angles of the braces of its elevation, each
// once, all at one height just above the chord face, and nothing else: no
// angle stands on the chord, and a brace across the plane (spatial joints)
// or a brace's other face (X, DY, DK) has none.  The braces stand at 50°,
// 65° and 80°, so that each label names its brace; the brace of a spatial
// X joint stands at 90°, as the proof takes every brace of a spatial T, Y
// or X joint, its label "90.0° (Eingabe 50.0°)".
TEST_F(JointDrawing, OnlyTheBracesOfTheElevationCarryAnAngleLabel) {
  const struct {
    const char* what;
    int type, braces, spatial;
    std::vector<std::string> angles;
  } cases[] = {
      {"T", JOINT_TY, 1, 0, {"50.0"}},         {"X", JOINT_X, 1, 0, {"50.0"}},
      {"K", JOINT_KN, 2, 0, {"50.0", "65.0"}}, {"KT", JOINT_KT, 3, 0, {"50.0", "65.0", "80.0"}},
      {"DY", JOINT_DY, 1, 0, {"50.0"}},        {"DK", JOINT_DK, 2, 0, {"50.0", "65.0"}},
      {"spatial X", JOINT_X, 2, 1, {"90.0"}},  {"spatial KT", JOINT_KT, 3, 1, {"50.0", "65.0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Joint(c.type, MEMBER_RHS, c.braces, MEMBER_RHS);
    j.geometry.spatial = c.spatial;
    j.geometry.chord = Computed(Box(100, 100, 5));
    const double angles[] = {50, 65, 80};
    for (int k = 0; k < 3; ++k) {
      j.geometry.braces[k].profile = Computed(Box(50, 50, 4));
      j.geometry.braces[k].angle = angles[k];
    }
    j.geometry.gap = 30;
    const std::vector<std::string> labels = Angle_Labels(Drawn(j, 10));
    std::vector<std::string> shown;
    for (const std::string& l : labels) {
      const size_t open = l.find('\xAE');
      shown.push_back(l.substr(open + 1, l.find('\xF8') - open - 1));
      EXPECT_EQ(Record_Numbers(l)[1], Record_Numbers(labels[0])[1]) << l;  // one height
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, c.angles);
  }
}

// The braces of a K joint on a welded I with unequal flanges meet on their
// system lines e below the chord's axis, which the drawing draws through
// the centroid: top flange 150 × 10, web 400 × 12, bottom flange 300 × 20,
// z_s = (1500·5 + 4800·210 + 6000·420)/12300 = 287.439024 mm below the
// face the braces 120 × 120 × 6 stand on at 45°, gap 60.  The data check
// derives e = (60 + 2·84.852814)·0.5 − 287.439024 = −172.586211 mm, so
// that both system lines end 287.439024 − 172.586211 = 114.852813 mm below
// the face, at the joint's centre x_m, where the axes from the brace feet
// meet: (60/2 + 84.852814)/tan 45° = 114.852814 mm.  At 1:10 the chord's
// axis and that point are 1.7258621 cm apart.
TEST_F(JointDrawing, TheBracesOfAnIChordsKJointMeetTheEccentricityBelowItsCentroidalAxis) {
  JointRecord j = Unequal_I_K_Joint();
  JointGeometryRecord& g = j.geometry;
  ASSERT_EQ(Check_Joint_Plausibility(&g, nullptr, 0, 0, nullptr), 0);
  EXPECT_NEAR(g.eccentricity, -172.586211, 1e-6);
  // The dash-dotted lines: the chord's axis, then each brace's system line
  // and its part from the foot down to where it meets the others.
  const std::vector<std::vector<std::vector<double>>> blocks = Dash_Dot_Lines(Drawn(j, 10));
  ASSERT_EQ(blocks.size(), 3u);
  ASSERT_EQ(blocks[0].size(), 1u);
  const double axis = blocks[0][0][1];
  EXPECT_NEAR(blocks[0][0][3], axis, 1e-9) << "the chord's axis runs along it";
  // x_m = (B + G + L/2)·f = (300 + 50 + 8·430/2)·0.01 = 20.7 cm.
  for (size_t k = 1; k < 3; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(blocks[k].size(), 2u);
    EXPECT_NEAR(blocks[k][1][2], 20.7, 2e-6);
    EXPECT_NEAR(axis - blocks[k][1][3], 1.7258621, 2e-6);
  }
}

// Braces 100 × 100 × 5 at 85° and 90° with a gap of 40 mm on an RHS 200 ×
// 200 × 8 stand 5° apart: their axes meet 1602.39 mm below the face (d =
// 100/(2·sin 85°) + 50 = 100.19099, (d + 40)·sin 85°/sin 175° =
// 1602.39), e = 1502.39 mm, far below the chord's far face 100 mm under
// its axis, which is the drawing's lower edge.  The system lines end on
// that face, 1 cm below the axis at 1:10 (before, 15.02 cm, over the text
// below the drawing), brace 2's straight down, brace 1's 200·cot 85° =
// 17.4977 mm = 0.174977 cm aside; the eccentricity, which the drawing
// cannot show, has no dimension.  Braces standing parallel (100° and 95°
// typed, both taken at 90°) never meet (e stays 0): their system lines
// run straight down to the far face too, each on its own brace, d + g =
// 100 + 40 mm = 1.4 cm apart (before, they stopped at the chord's axis,
// where e = 0 would have them meet).
TEST_F(JointDrawing, BracesMeetingFarBelowTheChordOrNeverDrawTheirAxesToItsFarFace) {
  const struct {
    double theta1, theta2, e;
    double aside[2];
  } cases[] = {{85, 90, 1502.39037, {0.174977, 0.0}}, {100, 95, 0.0, {0.0, 0.0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.theta1);
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
    JointGeometryRecord& g = j.geometry;
    g.chord = Computed(Box(200, 200, 8));
    g.braces[0].profile = g.braces[1].profile = Computed(Box(100, 100, 5));
    g.braces[0].angle = c.theta1;
    g.braces[1].angle = c.theta2;
    g.gap = 40;
    ASSERT_EQ(Check_Joint_Plausibility(&g, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(g.eccentricity, c.e, 1e-5);
    const std::string d = Drawn(j, 10);
    const std::vector<std::vector<std::vector<double>>> blocks = Dash_Dot_Lines(d);
    ASSERT_EQ(blocks.size(), 3u);
    ASSERT_EQ(blocks[0].size(), 1u);
    const double axis = blocks[0][0][1];
    for (size_t k = 1; k < 3; ++k) {
      SCOPED_TRACE(k);
      ASSERT_EQ(blocks[k].size(), 2u);
      const std::vector<double>& down = blocks[k][1];
      EXPECT_NEAR(down[3] - axis, 1.0, 2e-6);
      EXPECT_NEAR(std::fabs(down[2] - down[0]), c.aside[k - 1], 2e-6);
    }
    if (c.e == 0.0) {
      EXPECT_NEAR(std::fabs(blocks[1][1][0] - blocks[2][1][0]), 1.4, 2e-6);
    }
    EXPECT_EQ(d.find("\xAE" "1502"), std::string::npos) << d;
  }
}

// Brace 3 of a spatial KT joint stands across the plane where braces 1 and
// 2 meet.  At 95° and 85° (angles above 90° stay in space) they stand
// nearly parallel; with e = 10⁷ mm they meet (50 + 10⁷)/tan 85° = 875 000
// mm aside, far beyond the drawn chord (800 mm long): brace 3's section and
// its number are left out there, and drawn where they meet on the chord
// (e = 0: 50/tan 85° = 4.4 mm from brace 2's axis).  Tubes 50 × 4 on a
// tube 100 × 5.
TEST_F(JointDrawing, AnOutOfPlaneBraceWhoseNodeLiesOffTheChordIsLeftOut) {
  JointRecord j = Joint(JOINT_KT, MEMBER_CHS, 3, MEMBER_CHS);
  JointGeometryRecord& g = j.geometry;
  g.spatial = 1;
  g.chord = Computed(Tube(100, 5));
  for (MemberRecord& b : g.braces) b.profile = Computed(Tube(50, 4));
  g.braces[0].angle = 95, g.braces[1].angle = 85, g.braces[2].angle = 90;
  g.gap = 20;
  g.eccentricity = 0;
  const int near = Count(Drawn(j, 10), "\xAE" "3\xAF");
  g.eccentricity = 1e7;
  EXPECT_EQ(Count(Drawn(j, 10), "\xAE" "3\xAF"), near - 1);
}

// The flanges of a welded I chord with unequal flanges are drawn as they
// stand: the top flange 150 × 10, on which the braces stand, 10 mm inside
// that face, the bottom flange 300 × 20 20 mm inside the other.  The chord's
// lines run along its whole length; at the drawing's 0.01 cm per mm the
// face lies z_s = 287.439024 mm = 2.87439024 cm from the axis drawn through
// the centroid, the other face 430 mm = 4.3 cm beyond it: the inner flange
// lines 0.1 cm inside the face and 0.2 cm inside the other, none at 0.2 and
// 0.1.
TEST_F(JointDrawing, AnIChordsFlangesAreDrawnEachOnItsOwnFace) {
  JointRecord j = Unequal_I_K_Joint();
  JointGeometryRecord& g = j.geometry;
  ASSERT_EQ(Check_Joint_Plausibility(&g, nullptr, 0, 0, nullptr), 0);
  double axis = NAN;
  std::vector<double> along;  // the heights of the other lines along the chord
  bool dash_dot = false;
  for (const std::string& l : Record_Lines(Drawn(j, 10))) {
    if (l.rfind(" 38 ", 0) == 0) {
      dash_dot = l.rfind(" 38 4 ", 0) == 0;
    } else if (l.rfind(" 1  ", 0) == 0) {
      const std::vector<double> n = Record_Numbers(l);
      if (n.size() < 4 || n[1] != n[3] || std::fabs(n[2] - n[0]) < 15) continue;  // the chord's, not a figure's
      if (!dash_dot) along.push_back(n[1]);
      else if (std::isnan(axis)) axis = n[1];
    }
  }
  ASSERT_FALSE(std::isnan(axis));
  const double face = axis - 2.87439024, other = face + 4.3;
  const auto drawn = [&](double y) {
    return std::any_of(along.begin(), along.end(), [&](double a) { return std::fabs(a - y) < 1e-6; });
  };
  EXPECT_TRUE(drawn(face));
  EXPECT_TRUE(drawn(other));
  EXPECT_TRUE(drawn(face + 0.1)) << "the top flange's inner face";
  EXPECT_TRUE(drawn(other - 0.2)) << "the bottom flange's inner face";
  EXPECT_FALSE(drawn(face + 0.2));
  EXPECT_FALSE(drawn(other - 0.1));
}
