// The EC2 annex editor page: the rows of the module's rule groups, every
// section and value with all groups, the closed fire section, a read-only
// page, the switches between a value and its formula, the German annex's
// own rules and its fixed fire factors.
#include "nad/nad_ec2_edit.h"

#include <string>
#include <vector>

#include "host/cp850.h"
#include "nad/nad_ec2_groups.h"
#include "nadpage.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace nad_ec2_edit_test {

namespace {

class EC2EditorPage : public AnnexPageTest {
 protected:
  void SetUp() override {
    AnnexPageTest::SetUp();
    Restart_NAD_EC2_Editor();
    Init_NAD_EC2_Block(&block);
  }
  void TearDown() override {
    Restart_NAD_EC2_Editor();
    AnnexPageTest::TearDown();
  }
  void Build(int editable = 1) { EXPECT_EQ(Build_NAD_EC2_Editor_Page(slot, &block, editable), 1); }
  // The running application with the EC2 rule groups given.
  void Groups(std::initializer_list<int> groups) {
    std::string rules(NAD_EC2_RULE_GROUPS, '0');
    for (int k : groups) rules[static_cast<size_t>(k)] = '1';
    Describe_Application(exec, 170, "#NADS -1\n0 0 " + rules + "\n");
    Run_As(170);
  }
  // The option items of a switch, upper (value 1) first.
  std::vector<const ViewAreaItem*> Options(const int* mode) {
    std::vector<const ViewAreaItem*> options = Switches(mode);
    EXPECT_EQ(options.size(), 2u);
    return options;
  }

  NadEC2Block block;
};

const std::string kBuildings = "EN 1992-1-1 (Eurocode 2, Hochbau)";
const std::string kFire = "EN 1992-1-2 (Eurocode 2, Brandfall)";
const std::string kBridges =
    "EN 1992-2 (Eurocode 2, Betonbr\x81"
    "cken)";

TEST_F(EC2EditorPage, TheModuleSeesPartialFactorsAndAlphaCcOnly) {
  Describe_Application(exec, 170, "#NADS 4\n");
  Run_As(170);  // groups 0, 2 and 30
  Build();
  EXPECT_EQ(Section_Titles(), std::vector<std::string>{kBuildings});
  const std::vector<const double*> fields = {&block.gammaC[0], &block.gammaS[0], &block.gammaCSls, &block.gammaSSls,
                                             &block.alphaCC};
  EXPECT_EQ(Items(VA_FLOAT_FIELD).size(), fields.size());
  for (const double* v : fields) {
    ASSERT_NE(Field(v), nullptr);
    EXPECT_STREQ(Field(v)->text, "%5.2f");
    EXPECT_TRUE(Is_View_Area_Item_Enabled(Field(v)));
  }
  // gamma_c and gamma_s in their columns, the persistent row above the
  // serviceability row, alpha_cc below both.
  EXPECT_EQ(Field(&block.gammaC[0])->x0, 76);
  EXPECT_EQ(Field(&block.gammaS[0])->x0, 136);
  EXPECT_LT(Field(&block.gammaC[0])->y0, Field(&block.gammaCSls)->y0);
  EXPECT_LT(Field(&block.gammaCSls)->y0, Field(&block.alphaCC)->y0);
  for (const char* text : {"2.4.2.4", "3.1.6", "(1)P", "Kapitel", "Parameter", "ständig und vorübergehend"_cp})
    EXPECT_TRUE(Has_Text(text)) << text;
  EXPECT_FALSE(Has_Text("Ermüdung"_cp));
  EXPECT_FALSE(Has_Text("(2)P"));
  const ViewAreaItem* heads = Item_With_Text(VA_TEXT, "Kapitel");
  ASSERT_NE(heads, nullptr);
  EXPECT_EQ(heads->y0, 50);
}

TEST_F(EC2EditorPage, EveryGroupWithTheFireSectionClosedAtFirst) {
  Build();
  EXPECT_EQ(Section_Titles(), (std::vector<std::string>{kBuildings, kFire, kBridges}));
  EXPECT_EQ(Field(&block.gammaMFi), nullptr);  // closed: its bar only
  for (const double* v : {&block.gammaC[3],
                          &block.alphaCT,
                          &block.alphaLCC,
                          &block.alphaCTPl,
                          &block.cMinDur[11],
                          &block.deltaCDurGamma[0],
                          &block.deltaCDev,
                          &block.theta0Inv,
                          &block.redistK6,
                          &block.lambdaLim,
                          &block.gammaCE,
                          &block.cRdC,
                          &block.vMin,
                          &block.nuV,
                          &block.nuT,
                          &block.cLRdC,
                          &block.vLMin,
                          &block.kL1,
                          &block.nuL,
                          &block.nuLT,
                          &block.kP,
                          &block.cotThetaMax,
                          &block.alphaCw,
                          &block.nu1,
                          &block.nu1L,
                          &block.kFlange,
                          &block.nuInterface[3],
                          &block.gammaFFat,
                          &block.k1Fat,
                          &block.k4Crack,
                          &block.kSystem[4],
                          &block.k1Spacing,
                          &block.asMinBeam,
                          &block.beta1,
                          &block.beta2,
                          &block.rhoWMin,
                          &block.asMinColumn,
                          &block.asMinColumnLower,
                          &block.asVMinWall,
                          &block.gammaSBridge[3],
                          &block.rInf[1],
                          &block.alphaCTBridge,
                          &block.vMinBridge,
                          &block.nu1Bridge,
                          &block.k1FatBridge,
                          &block.k5Stress,
                          &block.asMinColumnLowerBridge})
    EXPECT_NE(Field(v), nullptr);
  EXPECT_EQ(Field(&block.theta0Inv)->x0, 141);
  EXPECT_STREQ(Field(&block.theta0Inv)->text, "%5.0f");
  EXPECT_EQ(Field(&block.kSystem[0])->x0, 141);
  EXPECT_EQ(Field(&block.cotThetaMin)->x0, 142);
  EXPECT_STREQ(Field(&block.k4Crack)->text, "%5.3f");
  EXPECT_TRUE(Has_Text("Querkraftbemesung, Bauteile ohne"));
  EXPECT_TRUE(Has_Text("Faktor fü Stahlspannung"_cp));
}

TEST_F(EC2EditorPage, TheClosedFireSectionOpensByItsTitle) {
  Groups({NAD_EC2_FIRE, NAD_EC2_BUILDINGS});
  Build();
  EXPECT_EQ(Section_Titles(), (std::vector<std::string>{kBuildings, kFire}));
  EXPECT_TRUE(Items(VA_FLOAT_FIELD).empty());
  // The fire section's bar 17 px below the end of the first section (the
  // column heads at 50, the rows from 80).
  const ViewAreaItem* fire = Item_With_Text(VA_CHECK, kFire);
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->y0, 80 + 30);
  EXPECT_EQ(Click_Section_Switch(fire->y0), 1);
  Build();
  ASSERT_NE(Field(&block.gammaMFi), nullptr);
  EXPECT_FALSE(Is_View_Area_Item_Enabled(Field(&block.gammaMFi)));  // never edited
  EXPECT_EQ(Field(&block.kFireHsc), nullptr);                       // group 28 is not used
  // lambda_c by the limit value of the design options has no value; by the
  // interpolation its factor stands on the lower line.
  EXPECT_EQ(Field(&block.lambdaCX), nullptr);
  EXPECT_NE(Item_With_Text(VA_TEXT, "=  Grenzwert"), nullptr);
  block.lambdaCMode = 2;
  Build();
  ASSERT_NE(Field(&block.lambdaCX), nullptr);
  EXPECT_EQ(Field(&block.lambdaCX)->y0, Switches(&block.lambdaCMode)[1]->y0);
  EXPECT_EQ(Switches(&block.steelClassX).size(), 2u);
  EXPECT_EQ(Switches(&block.hscClass).size(), 3u);
}

TEST_F(EC2EditorPage, AReadOnlyPageAddsTheTableNotesAndLocksEverything) {
  Build(0);
  EXPECT_TRUE(Has_Text("für die Anforderungsklasse S4"_cp));
  EXPECT_TRUE(Has_Text("(vgl. Tabelle 4.4N)"));
  EXPECT_TRUE(Has_Text("(vgl. Tabelle 7.4N)"));
  EXPECT_FALSE(Items(VA_FLOAT_FIELD).empty());
  for (const ViewAreaItem* f : Items(VA_FLOAT_FIELD)) EXPECT_FALSE(Is_View_Area_Item_Enabled(f));
  for (const ViewAreaItem* o : Items(VA_OPTION)) EXPECT_FALSE(Is_View_Area_Item_Enabled(o));
  for (const ViewAreaItem* c : Items(VA_CHECK)) EXPECT_TRUE(Is_View_Area_Item_Enabled(c));  // the section bars
  Build(1);
  EXPECT_FALSE(Has_Text("(vgl. Tabelle 7.4N)"));
  // The torsion values follow the switches of shear: their own never react.
  for (const int* mode : {&block.nuVMode, &block.nuLMode}) {
    int locked = 0;
    for (const ViewAreaItem* o : Switches(mode)) locked += !Is_View_Area_Item_Enabled(o);
    EXPECT_EQ(Switches(mode).size(), 4u);
    EXPECT_EQ(locked, 2);
  }
}

TEST_F(EC2EditorPage, SwitchingAValueToItsFormulaMovesItsFieldToTheLowerLine) {
  Groups({NAD_EC2_REDISTRIBUTION, NAD_EC2_BUILDINGS});
  block.k2Mode = 1;
  Build();
  const ViewAreaItem* field = Field(&block.redistK2);
  ASSERT_NE(field, nullptr);
  const int upper = field->y0;
  std::vector<const ViewAreaItem*> options = Options(&block.k2Mode);
  EXPECT_EQ(options[0]->y0, upper);
  EXPECT_EQ(options[1]->y0, upper + 18);
  const ViewAreaItem* ignored = Item_With_Text(VA_TEXT, "(Funktion wird ignoriert)");
  ASSERT_NE(ignored, nullptr);
  EXPECT_EQ(ignored->y0, upper + 18);
  EXPECT_EQ(ignored->x0, 82);
  // A click on the lower option chooses the formula.
  Host_Push_Click(SX(55 - 14), SY(upper + 18 - 4));
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(block.k2Mode, 2);
  Build();
  EXPECT_EQ(Field(&block.redistK2)->y0, upper + 18);
  const ViewAreaItem* function = Item_With_Text(VA_TEXT, "= Funktion von x");
  ASSERT_NE(function, nullptr);
  EXPECT_EQ(function->y0, upper);
  EXPECT_EQ(function->x0, 87);
  EXPECT_EQ(Item_With_Text(VA_TEXT, "   mit x =")->y0, upper + 18);
  // k4 still shows its formula: one "(Funktion wird ignoriert)" left at most.
  EXPECT_EQ(Item_With_Text(VA_TEXT, "(Funktion wird ignoriert)"), nullptr);
  // The picture of the formula beside the two lines.
  const ViewAreaItem* picture = Item_With_Text(VA_PICTURE, "NAD/NAD_Func1.bmp");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->x0, 206);
  EXPECT_EQ(picture->x1, 382);
  EXPECT_EQ(picture->y1 - picture->y0, 70);
}

TEST_F(EC2EditorPage, TheGermanAnnexGivesItsOwnRulesAndFixesTheFireFactors) {
  Init_NAD_EC2_Block_DE(&block);
  block.naVariant = 1;
  block.kFireHsc = 1.1;
  block.kmFireHsc = 0.9;
  block.asMinBeamMode = block.rhoWMinMode = block.asVMinWallMode = 2;
  Build();
  EXPECT_EQ(block.kFireHsc, 1.0);
  EXPECT_EQ(block.kmFireHsc, 1.0);
  for (const double* v : {&block.asMinBeam, &block.rhoWMin, &block.asVMinWall, &block.lambdaLim, &block.kP})
    EXPECT_EQ(Field(v), nullptr);
  int references = 0;
  for (const ViewAreaItem* it : Items(VA_TEXT)) references += std::string(it->text) == "s. NA-DE";
  EXPECT_EQ(references, 5);  // 5.8.3.1, 12.6.3, 9.2.1.1, 9.2.2, 9.6.2
  EXPECT_NE(Item_With_Text(VA_TEXT, "(Fkt. wird ignoriert)"), nullptr);
  // With the switch at 1 the value stands; 9.2.1.1 and 9.2.2 without "x".
  block.asMinBeamMode = block.rhoWMinMode = block.asVMinWallMode = 1;
  Build();
  EXPECT_NE(Field(&block.asMinBeam), nullptr);
  int xs = 0;
  for (const ViewAreaItem* it : Items(VA_TEXT)) xs += std::string(it->text) == "   x    ";
  block.naVariant = 0;
  Build();
  block.naVariant = 1;
  int recommended_xs = 0;
  for (const ViewAreaItem* it : Items(VA_TEXT)) recommended_xs += std::string(it->text) == "   x    ";
  EXPECT_EQ(recommended_xs - xs, 2);
  // The fire factors of the German annex are never edited.
  Groups({NAD_EC2_FIRE, NAD_EC2_FIRE_COLUMNS, NAD_EC2_FIRE_BEAMS, NAD_EC2_BUILDINGS});
  Build();
  EXPECT_EQ(Click_Section_Switch(Item_With_Text(VA_CHECK, kFire)->y0), 1);
  Build();
  ASSERT_NE(Field(&block.kFireHsc), nullptr);
  EXPECT_FALSE(Is_View_Area_Item_Enabled(Field(&block.kFireHsc)));
  EXPECT_FALSE(Is_View_Area_Item_Enabled(Field(&block.kmFireHsc)));
}

TEST_F(EC2EditorPage, BarsAndBoxesOnTheScreen) {
  Describe_Application(exec, 170, "#NADS 4\n");
  Run_As(170);
  Build();
  Redraw_View_Area(slot);
  // The section bar (content 4..382, 7..26) right of its title; the boxes of
  // the clause and explanation columns beside the row of 2.4.2.4 (80).
  EXPECT_EQ(Pixel(SX(375), SY(15)), 0xCDFEF4);
  EXPECT_EQ(Pixel(SX(6), SY(90)), 0xEAFFFB);
  EXPECT_EQ(Pixel(SX(380), SY(90)), 0xEAFFFB);
  EXPECT_NE(Pixel(SX(120), SY(90)), 0xEAFFFB);  // the parameter column has none
}

TEST_F(EC2EditorPage, WithoutABlockNothingIsBuilt) {
  Build();
  const size_t items = Items(VA_TEXT).size();
  EXPECT_EQ(Build_NAD_EC2_Editor_Page(slot, nullptr, 1), 0);
  EXPECT_EQ(Items(VA_TEXT).size(), items);
}

}  // namespace

}  // namespace nad_ec2_edit_test
