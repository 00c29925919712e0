// The calculation of thin-walled sections: the statuses of the model checks,
// the line model and the full analysis of an I, a channel, a rectangular
// tube and a circular tube against their closed forms, worked out by hand,
// and the presets a caller keeps.
#include <cmath>
#include <string>

#include "dwqb_fixture.h"
#include "zarnextr/dwqb_full.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace dwqb_calc_test {

namespace {

class Calculation : public ThinWalled {
 protected:
  const double* r = DWQB_Model.results.value;

  // The calculation with its standard output.
  int Run(uint32_t options, std::string* out = nullptr) {
    DWQB_Model.options = options;
    testing::internal::CaptureStdout();
    int status = Calc_DWQB_Model();
    std::string text = testing::internal::GetCapturedStdout();
    if (out)
      *out = text;
    else
      EXPECT_EQ(text, "");
    return status;
  }
};

// I-section: flanges 10 x 1 at z = ±10 split at the web, web t = 0.5.
void Build_I() { Build_Test_I(); }

// Channel: web (0,5)-(0,-5), flanges from its ends to y = 5, all t = 0.5.
void Build_Channel() {
  Build_Test_Section({{1, 5, 5}, {2, 0, 5}, {3, 0, -5}, {4, 5, -5}},
                     {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}});
}

// Walls t = 1 on a centre-line rectangle 10 wide and 20 high, counter-clockwise.
void Build_Tube() {
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}, {3, 10, 20}, {4, 0, 20}},
                     {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}, {3, 3, 4, 1.0}, {4, 4, 1, 1.0}});
}

// Square tube side 10, t 0.5.
void Build_Square_Tube() {
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}, {3, 10, 10}, {4, 0, 10}},
                     {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 1}});
}

// Two semicircles of centre-line diameter 10 about the origin, t = 0.5.
void Build_Circle() {
  Add_DWQB_Node(1, -5.0, 0.0);
  Add_DWQB_Node(2, 5.0, 0.0);
  DWQBLineParams p = {};
  p.ta = p.te = 0.5;
  p.rise = 5.0;
  Add_DWQB_Line(1, 0, 1, 2, &p);  // bulges to the left of (1, 0): upwards
  Add_DWQB_Line(2, 0, 2, 1, &p);  // and back below
}

// ---------------------------------------------------------------------------
// Statuses

TEST_F(Calculation, StatusesOfTheModelChecksAreReturnedAndKept) {
  // One node and no line: 1, and 1 again at once.
  Add_DWQB_Node(1, 0, 0);
  EXPECT_EQ(Run(0), DWQB_NO_NODE_OR_LINE);
  EXPECT_EQ(Run(0), DWQB_NO_NODE_OR_LINE);
  EXPECT_EQ(DWQB_Model.status, DWQB_NO_NODE_OR_LINE);

  struct Case {
    const char* what;
    double ye;            // end of the second line
    int null_params;      // the second line without a parameter block
    int missing_node;     // the second line names node 9
    int status;
  };
  for (const Case& c : {Case{"zero length", 0.0, 0, 0, DWQB_ZERO_LENGTH},
                        Case{"no thickness", 20.0, 1, 0, DWQB_NO_THICKNESS},
                        Case{"missing node", 20.0, 0, 1, DWQB_MISSING_NODE}}) {
    for (uint32_t options : {0u, uint32_t(DWQB_OPT_FULL_ANALYSIS)}) {
      Reset_DWQB();
      Add_DWQB_Node(1, 0, 0);
      Add_DWQB_Node(2, 10, 0);
      Add_DWQB_Node(3, c.ye == 0.0 ? 10.0 : c.ye, 0);
      Add_DWQB_Line_Const(1, 1, 2, 1.0);
      if (c.null_params)
        Add_DWQB_Line(2, 0, 2, 3, nullptr);
      else
        Add_DWQB_Line_Const(2, 2, c.missing_node ? 9 : 3, 1.0);
      EXPECT_EQ(Run(options), c.status) << c.what;
      EXPECT_EQ(Run(options), c.status) << c.what << ", again";
      EXPECT_EQ(r[DWQB_R_A], 0.0) << c.what;  // nothing was written
    }
  }
}

TEST_F(Calculation, TwoSeparatePlatesAreNoSectionForTheLineModelButTwoPartsForTheFullAnalysis) {
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}, {3, 0, 10}, {4, 0, 20}},
                     {{1, 1, 2, 1.0}, {2, 3, 4, 1.0}});
  EXPECT_EQ(Run(0), DWQB_NODE_WITHOUT_PART);
  Free_DWQB_Model();
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}, {3, 0, 10}, {4, 0, 20}},
                     {{1, 1, 2, 1.0}, {2, 3, 4, 1.0}});
  EXPECT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  const DWQBResultNode* root = Get_DWQB_Result_Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->count, 2);
  EXPECT_EQ(root->members[0]->count, 1);
  EXPECT_EQ(root->members[0]->members[0]->line->id, 1);
  EXPECT_EQ(root->members[1]->members[0]->line->id, 2);
  // Two plates 10 x 1: A = 20; centroid of (5, 0) and (0, 15).
  EXPECT_NEAR(r[DWQB_R_A], 20.0, 1e-9);
  EXPECT_NEAR(r[DWQB_R_YS], 2.5, 1e-9);
  EXPECT_NEAR(r[DWQB_R_ZS], 7.5, 1e-9);
}

TEST_F(Calculation, ASectionWithoutBendingStiffnessReturnsFiveWithItsValuesReadable) {
  // A strip 10 x 1 as a thin line has I_y = 0.
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0}});
  EXPECT_EQ(Run(0), DWQB_NO_BENDING_STIFFNESS);
  EXPECT_NEAR(r[DWQB_R_A], 10.0, 1e-12);
  EXPECT_NEAR(r[DWQB_R_IZ], 1000.0 / 12.0, 1e-9);
  EXPECT_EQ(Run(0), DWQB_NO_BENDING_STIFFNESS);
  // With the plate's own stiffness I_y = 10/12: usable.
  Reset_DWQB();
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0}});
  EXPECT_EQ(Run(DWQB_OPT_PLATE_STIFFNESS), DWQB_OK);
}

TEST_F(Calculation, ALineThatFindsNoPlaceInTheTreeStopsTheFullAnalysisWithSeven) {
  // A node whose line ends are used up before its line is placed: the tree
  // is incomplete, the section values stay empty and the status says so.
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0}});
  DWQB_Model.node_head->next->use_count = 0;
  std::string out;
  EXPECT_EQ(Run(DWQB_OPT_FULL_ANALYSIS, &out), DWQB_TREE_INCOMPLETE);
  EXPECT_EQ(out,
            "_Init_Result_Buffer: Linie 1 kann nicht in Schub-Gruppe eingefuegt werden\n"
            "_Init_Result_Buffer: (1 Teile, 1 Linien, 0 Schub-Linien) != "
            "(1 Teile, 1 Linien, 1 Schub-Linien)\n");
  EXPECT_EQ(r[DWQB_R_A], 0.0);
  EXPECT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_TREE_INCOMPLETE);
}

TEST_F(Calculation, ThePublicEntryInvalidatesTheSectionModelCache) {
  Build_I();
  Section_Model_Cache_Key.kind = 7;
  EXPECT_EQ(Calc_DWQB(), DWQB_OK);
  EXPECT_EQ(Section_Model_Cache_Key.kind, DWQB_KEY_NO_SECTION);
}

// ---------------------------------------------------------------------------
// Full analysis against closed forms

// Area, centroid and second moments from the outlines; torsion, shear
// centre and warping from the centre lines.
struct ClosedForm {
  const char* section;
  void (*build)();
  double a, ys, zs, iy, iz, it, iw, ym, zm;
  int cells;
};

const ClosedForm closed_forms[] = {
    // I: outlines of the flanges 2·10·1 and of the web between them 19·0.5;
    // I_y = 2·(10·1³/12 + 10·10²) + 0.5·19³/12, I_z = 2·1·10³/12 + 19·0.5³/12;
    // I_T = 2·10·1/3 + 20·0.5³/3; I_ω = t b³ h²/24 = 1000·400/24.
    {"I", Build_I, 29.5, 0.0, 0.0, 2287.4583333, 166.8645833, 7.5, 16666.666667, 0.0, 0.0, 0},
    // Channel: web 0.5 × 10.5 over the full height, flanges 0.5 × 4.75 beyond
    // it, y_s = 4.75·(0.25 + 5)/2/10; on the centre lines (as the line model)
    // e = 3b²/(6b + h) = 75/40 behind the web, I_ω = t b³ h² (3b + 2h)/(12 (6b + h))
    // = 0.5·125·100·35/480, I_T = 20·0.5³/3.  I_y = 0.5·10.5³/12 + 2·4.75·(0.5³/12
    // + 0.5·5²), I_z of the web and flanges about y_s.
    {"channel", Build_Channel, 10.0, 1.246875, 0.0,
     0.5 * 10.5 * 10.5 * 10.5 / 12.0 + 2.0 * 4.75 * (0.125 / 12.0 + 0.5 * 25.0),
     10.5 * 0.125 / 12.0 + 5.25 * 1.246875 * 1.246875 +
         2.0 * 0.5 * (4.75 * 4.75 * 4.75 / 12.0 + 4.75 * (2.625 - 1.246875) * (2.625 - 1.246875)),
     0.125 * 20.0 / 3.0, 455.7291667, -1.875, 0.0, 0},
    // Tube: outlines 11 x 21 less 9 x 19, I_y = (11·21³ - 9·19³)/12, I_z =
    // (21·11³ - 19·9³)/12; Bredt 4·200²/60 plus Σ L t³/3 = 60/3.  A closed
    // rectangle warps unless it is square: the ordinates about the centre are
    // ±(b h/4)(h - b)/(h + b) = ±50/3 at the corners, linear between, so
    // I_ω = Σ L t ω_c²/3 = 60·(50/3)²/3 = t b² h² (h - b)²/(24 (b + h)).
    {"tube", Build_Tube, 60.0, 5.0, 10.0, 3345.0, 1175.0, 2686.6666667, 5555.5555556, 5.0, 10.0,
     1},
    // Square tube side 10, t 0.5: Bredt 4·100²/40 plus 40·0.5³/3; its computed
    // warping constant lies below 1e-6 A I_T and is stored as 0.
    {"square tube", Build_Square_Tube, 10.5 * 10.5 - 9.5 * 9.5, 5.0, 5.0,
     (std::pow(10.5, 4) - std::pow(9.5, 4)) / 12.0, (std::pow(10.5, 4) - std::pow(9.5, 4)) / 12.0,
     500.0 + 5.0 / 3.0, 0.0, 5.0, 5.0, 1},
    // Circle: faces as regular 80-gons of circumradius R = 5 ± 0.25, A =
    // (N/2) R² sin(2π/N), I = (N R⁴/24) sin(2π/N)(2 + cos(2π/N)); I_T =
    // 2π·5³·0.5 (Bredt) + 2π·5·0.5³/3.
    {"circle", Build_Circle, 15.6918191, 0.0, 0.0, 196.4360521, 196.4360521,
     2.0 * M_PI * 62.5 + 2.0 * M_PI * 5.0 * 0.125 / 3.0, 0.0, 0.0, 0.0, 1},
};

TEST_F(Calculation, SectionValuesOfTheFullAnalysisAgainstClosedForms) {
  for (const ClosedForm& c : closed_forms) {
    Reset_DWQB();
    c.build();
    EXPECT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK) << c.section;
    EXPECT_NEAR(r[DWQB_R_A], c.a, 1e-6) << c.section;
    EXPECT_NEAR(r[DWQB_R_YS], c.ys, 1e-9) << c.section;
    EXPECT_NEAR(r[DWQB_R_ZS], c.zs, 1e-9) << c.section;
    EXPECT_NEAR(r[DWQB_R_IY], c.iy, 1e-5) << c.section;
    EXPECT_NEAR(r[DWQB_R_IZ], c.iz, 1e-5) << c.section;
    EXPECT_NEAR(r[DWQB_R_IYZ], 0.0, 1e-9) << c.section;
    EXPECT_NEAR(r[DWQB_R_IT], c.it, 1e-6) << c.section;
    EXPECT_NEAR(r[DWQB_R_IW], c.iw, 1e-6) << c.section;
    EXPECT_NEAR(r[DWQB_R_YM], c.ym, 1e-9) << c.section;
    EXPECT_NEAR(r[DWQB_R_ZM], c.zm, 1e-9) << c.section;
    EXPECT_EQ(DWQB_Model.cell_count, c.cells) << c.section;
  }
}

TEST_F(Calculation, ISectionWarpingAndExtentAndItsLineModel) {
  Build_I();
  EXPECT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  // About the shear centre at the centroid: ±(h/2)(b/2) = ±50 at the tips,
  // the same warping constant about the centroid, r_ω 0 by symmetry.
  EXPECT_NEAR(r[DWQB_R_OMEGA_MIN], -50.0, 1e-9);
  EXPECT_NEAR(r[DWQB_R_OMEGA_MAX], 50.0, 1e-9);
  EXPECT_NEAR(r[DWQB_R_IW_S], 16666.666667, 1e-5);
  EXPECT_NEAR(r[DWQB_R_R_OMEGA], 0.0, 1e-9);
  EXPECT_NEAR(r[DWQB_R_I1], 2287.4583333, 1e-6);
  EXPECT_NEAR(r[DWQB_R_Y_MIN], -5.0, 1e-9);
  EXPECT_NEAR(r[DWQB_R_Z_MAX], 10.5, 1e-9);
  EXPECT_EQ(r[DWQB_R_T_MAX], 1.0);

  // The line model of the same section: chords with their mean thickness.
  Reset_DWQB();
  Build_I();
  EXPECT_EQ(Run(0), DWQB_OK);
  EXPECT_NEAR(r[DWQB_R_A], 30.0, 1e-12);
  EXPECT_NEAR(r[DWQB_R_IY], 2333.3333333, 1e-6);  // 2000 + 0.5·20³/12
}

TEST_F(Calculation, TubeRecordSplitsTorsionAndPerimeters) {
  Build_Tube();
  EXPECT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  EXPECT_NEAR(r[DWQB_R_OMEGA_MAX], 50.0 / 3.0, 1e-9);
  DWQBSectionRecord rec;
  ASSERT_EQ(Calc_DWQB_Section_Record(&rec), 1);
  EXPECT_EQ(rec.slot[0].count[0], 1);
  EXPECT_EQ(rec.slot[0].count[1], 1);
  // Perimeters: outer 2·(11 + 21), inner 2·(9 + 19); torsion: open Σ L t³/3,
  // closed Bredt.
  EXPECT_NEAR(rec.slot[19].value, 64.0, 1e-9);
  EXPECT_NEAR(rec.slot[20].value, 56.0, 1e-9);
  EXPECT_NEAR(rec.slot[71].value, 20.0, 1e-9);
  EXPECT_NEAR(rec.slot[72].value, 8000.0 / 3.0, 1e-6);
  EXPECT_NEAR(rec.slot[70].value, 8060.0 / 3.0, 1e-6);
}

TEST_F(Calculation, TwoCellsSharingAWallCirculateTogether) {
  // Two squares 10 x 10 side by side, t 1.  For a unit rate of twist each
  // cell's ∮ q/t ds: 40 x - 10 x = 2·100, x = 20/3; the shared wall carries
  // x - x = 0, and M = 2·200·20/3 = 2666.67 as for the single 20 x 10 cell;
  // plus Σ L t³/3 = 70/3.
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 20, 10}, {5, 10, 10}, {6, 0, 10}},
                     {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}, {3, 3, 4, 1.0}, {4, 4, 5, 1.0},
                      {5, 5, 6, 1.0}, {6, 6, 1, 1.0}, {7, 2, 5, 1.0}});
  EXPECT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  EXPECT_EQ(DWQB_Model.cell_count, 2);
  EXPECT_NEAR(r[DWQB_R_IT], 8000.0 / 3.0 + 70.0 / 3.0, 1e-8);
  EXPECT_NEAR(Find_DWQB_Line(7)->record->values[DWQB_L_QT_RAW], 0.0, 1e-12);
  EXPECT_NEAR(std::fabs(Find_DWQB_Line(1)->record->values[DWQB_L_QT_RAW]), 20.0 / 3.0, 1e-12);
  EXPECT_NEAR(r[DWQB_R_YM], 10.0, 1e-9);
  EXPECT_NEAR(r[DWQB_R_ZM], 5.0, 1e-9);
}

TEST_F(Calculation, SeparatePartsWarpAboutACommonShearCentre) {
  // Two plates 10 x 1 upright at y = 0 and y = 10: each turns about the
  // common centre (5, 0) with ω = ±5 z, so I_ω = 2·25·10³/12.
  Build_Test_Section({{1, 0, -5}, {2, 0, 5}, {3, 10, -5}, {4, 10, 5}},
                     {{1, 1, 2, 1.0}, {2, 3, 4, 1.0}});
  EXPECT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  EXPECT_EQ(Get_DWQB_Result_Root()->count, 2);
  EXPECT_NEAR(r[DWQB_R_YM], 5.0, 1e-9);
  EXPECT_NEAR(r[DWQB_R_ZM], 0.0, 1e-9);
  EXPECT_NEAR(r[DWQB_R_IW], 50.0 * 1000.0 / 12.0, 1e-6);
}

TEST_F(Calculation, ABareLineCountsOnlyAlongItsCentreLine) {
  // Plate (0,0)-(10,0), t 1, with a bare line (10,0)-(10,5), t 0.5.
  Build_Test_Plate_With_Bare_Line();
  EXPECT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  const DWQBResultNode* bare = Find_DWQB_Line(2)->record;
  EXPECT_EQ(bare->kind, DWQB_RECORD_BARE_LINE);
  const double* s = Get_DWQB_Result_Root()->sums;
  // The plate's outline alone (its end at the bare line is free) ...
  EXPECT_NEAR(s[DWQB_S_A], 10.0, 1e-9);
  EXPECT_NEAR(s[DWQB_S_Z_MAX], 0.5, 1e-9);
  EXPECT_NEAR(r[DWQB_R_A], 10.0, 1e-9);
  // ... but both centre lines: 10 + 5·0.5.
  EXPECT_NEAR(s[DWQB_S_CENTRE_LINE + DWQB_S_A], 12.5, 1e-9);
  EXPECT_EQ(Find_DWQB_Line(2)->element_kind, -2);
}

TEST_F(Calculation, TheLineModelKeepsNoRecordOfAnEarlierFullAnalysis) {
  Build_I();
  EXPECT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  EXPECT_NE(Find_DWQB_Line(1)->record, nullptr);
  EXPECT_EQ(Run(0), DWQB_OK);
  EXPECT_EQ(Get_DWQB_Result_Root(), nullptr);
  EXPECT_EQ(DWQB_Reference_Points.values, nullptr);
  for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next)
    EXPECT_EQ(line->record, nullptr);
}

TEST_F(Calculation, PresetsOfTheCallerStayWithTheirOptionBits) {
  Build_I();
  double* w = DWQB_Model.results.value;
  w[DWQB_R_IT] = 12.5;
  w[DWQB_R_IW] = 20000.0;
  w[DWQB_R_WPL_Y] = 300.0;
  w[DWQB_R_WPL_Z] = 60.0;
  EXPECT_EQ(Run(DWQB_OPT_FULL_ANALYSIS | DWQB_OPT_PRESET_IT | DWQB_OPT_PRESET_IW |
                DWQB_OPT_PRESET_WPL),
            DWQB_OK);
  EXPECT_EQ(r[DWQB_R_IT], 12.5);
  EXPECT_EQ(r[DWQB_R_IW], 20000.0);
  // About the centroid: the larger of the preset and the preset moved from
  // the shear centre, which coincides with the centroid here.
  EXPECT_NEAR(r[DWQB_R_IW_S], 20000.0, 1e-6);
  EXPECT_EQ(r[DWQB_R_WPL_Y], 300.0);
  EXPECT_EQ(r[DWQB_R_WPL_Z], 60.0);

  // Area, centroid and principal values with alpha 0 at the origin: the
  // moments about the axes are the principal values.
  Reset_DWQB();
  Build_I();
  w[DWQB_R_A] = 31.0;
  w[DWQB_R_I1] = 2400.0;
  w[DWQB_R_I2] = 170.0;
  EXPECT_EQ(Run(DWQB_OPT_FULL_ANALYSIS | DWQB_OPT_PRESET_VALUES), DWQB_OK);
  EXPECT_EQ(r[DWQB_R_A], 31.0);
  EXPECT_EQ(r[DWQB_R_IY], 2400.0);
  EXPECT_EQ(r[DWQB_R_SZZ], 2400.0);
  EXPECT_EQ(r[DWQB_R_IZ], 170.0);
  EXPECT_EQ(r[DWQB_R_IYZ], 0.0);
  EXPECT_EQ(r[DWQB_R_IP], 2570.0);
  EXPECT_NEAR(r[DWQB_R_IP2], 2570.0 / 31.0, 1e-12);

  // The shear centre and its warping values as given.
  Reset_DWQB();
  Build_I();
  w[DWQB_R_YM] = 1.0;
  w[DWQB_R_ZM] = 2.0;
  w[DWQB_R_IW_S] = 123.0;
  w[DWQB_R_P_Z] = 4.0;
  w[DWQB_R_R_OMEGA] = 5.0;
  EXPECT_EQ(Run(DWQB_OPT_FULL_ANALYSIS | DWQB_OPT_PRESET_SHEAR_CENTRE), DWQB_OK);
  EXPECT_EQ(r[DWQB_R_YM], 1.0);
  EXPECT_EQ(r[DWQB_R_ZM], 2.0);
  EXPECT_EQ(r[DWQB_R_IW_S], 123.0);
  EXPECT_EQ(r[DWQB_R_P_Z], 4.0);
  EXPECT_EQ(r[DWQB_R_R_OMEGA], 5.0);
  EXPECT_NEAR(r[DWQB_R_IW], 16666.666667, 1e-5);  // computed
}

}  // namespace

}  // namespace dwqb_calc_test
