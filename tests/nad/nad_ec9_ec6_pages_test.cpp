// EC9 and EC6 annex print-outs and editor pages: the tables on exact bytes,
// the rows the running application's rules choose, and the fields the
// pages bind to the blocks.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_ec6_page.h"
#include "nad/nad_ec9_page.h"
#include "nadpage.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace nad_ec9_ec6_pages_test {

namespace {

// A factor row: gamma with its index in a column of 11, the value in one of
// 5, the meaning in one of 40.
std::string Factor(const std::string& index, const std::string& value, const std::string& meaning) {
  const std::string label = "\xC0\xCE\\" + index + "\xCEr";
  return "              " + label + std::string(11 - label.size(), ' ') + " = " + value +
         std::string(5 - value.size(), ' ') + "               " + meaning + std::string(40 - meaning.size(), ' ') +
         "\n";
}

using EC9Print = AnnexTest;

const std::string kEC9Head = "#OLI_setFlags 896\n#OLI_reserveSpaceCM 6.000000\n#SHOWTABLE\n0 0 1\n EN 1999-1-1 (EC 9)\n"
                             "0 0 -1 -1\n#END_OF_TEXT\n" +
                             kSetY + kColumns;
const std::string kConstantRows =
    " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
    "              C       = 1.20                Konstante, ANMERKUNG 2                  \n";

TEST_F(EC9Print, EveryRuleWithTheGermanValues) {
  // gamma_M0 = gamma_M1 = 1.10, gamma_M2 = 1.25, C = 1.2 (the German annex).
  MemFile out;
  EXPECT_GT(Print_NAD_EC9_Block(out.get()), 0);
  EXPECT_EQ(out.Text(), kEC9Head +
                            " 6.1.3(1)     Teilsicherheitsbeiwerte f\x81r   Querschnitte / Bauteile \n"
                            "              \xC0\xCE\\M0\xCEr     = 1.10                Querschnittsversagen" +
                            std::string(20, ' ') + "\n" + Factor("M1", "1.10", "Stabilit\x84tsversagen") +
                            Factor("M2", "1.25", "Bruchversagen infolge Zug") + kConstantRows +
                            " 8.1.1(2)     Teilsicherheitsbeiwerte f\x81r   Anschl\x81sse\n" +
                            Factor("Mp", "1.25", "Bolzenverbindungen") + Factor("Mw", "1.25", "Schwei\xE1verbindungen") +
                            Factor("Ms,ser", "1.10", "Gleitwiderstand im GZ d. Gebrauchst.") +
                            Factor("Ms,ult", "1.25", "Gleitwiderstand im GZ d. Tragf.") +
                            Factor("Ma", "3.00", "Geklebte Verbindungen") +
                            Factor("Mp,ser", "1.00", "Bolzen im GZ d. Gebrauchst.") + "\n" + kEnd);
  EXPECT_EQ(Print_NAD_EC9_Block(nullptr), 0);
}

TEST_F(EC9Print, RulesOfTheApplicationLeaveOutRows) {
  const struct {
    const char* rules;
    std::string rows;
  } cases[] = {
      // Without gamma_M2 and without chapter 8.
      {"100", " 6.1.3(1)     Teilsicherheitsbeiwerte f\x81r   Querschnitte / Bauteile \n" +
                  Factor("M0", "1.10", "Querschnittsversagen") + Factor("M1", "1.10", "Stabilit\x84tsversagen") +
                  kConstantRows},
      // Without the partial factors chapter 8 goes too: the constant alone.
      {"011", kConstantRows},
  };
  for (const auto& c : cases) {
    Reset_Application_Registry();
    Describe_Application(exec, 170, std::string("#NADS -1\n0 0 0 0 0 0 0 0 0 ") + c.rules + "\n");
    Run_As(170);
    EXPECT_EQ(Printed(Print_NAD_EC9_Block), kEC9Head + c.rows + "\n" + kEnd) << c.rules;
  }
}

using EC6Print = AnnexTest;

TEST_F(EC6Print, TheModuleShowsThePersistentAndServiceabilityRows) {
  Describe_Application(exec, 170, "#NADS 64\n");
  Run_As(170);
  const std::string head =
      "#OLI_setFlags 896\n#OLI_reserveSpaceCM 6.000000\n"
      "#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n"
      "#END_OF_TEXT\n" +
      kSetY + "#SHOWTABLE\n0 0 1\n EN 1996-1-1 (EC 6)\n0 0 -1 -1\n#END_OF_TEXT\n" + kSetY +
      "#OLI_setMarginsCM 1 0.000000 0.000000\n" + kColumns +
      " 2.4.3                                      Teilsicherheitsbeiwerte f\x81r Mauerwerk\n"
      "                                            im Grenzzustand der Tragf\x84higkeit f\x81r die\n";
  // The German annex: gamma_M 1.5 persistent, 1.3 accidental, 1.2 seismic,
  // 1.0 in the serviceability limit state.  The meanings stand in the column
  // of "Bedeutung" (44): a value field of 5 and 20 blanks.
  const std::string persistent =
      "              \xC0\xCE\\M\xCEr = 1.50                     - st\x84ndige und vor\x81" "bergehende Bemessungssituation\n";
  const std::string serviceability =
      " 2.4.4        \xC0\xCE\\M\xCEr = 1.00                     im Grenzzustand der Gebrauchstauglichkeit\n";
  EXPECT_EQ(Printed(Print_NAD_EC6_Parameters), head + persistent + serviceability + kEnd);
  // The masonry applications 94 and 100 also show the accidental and
  // seismic situations.
  Describe_Application(exec, 94, "#NADS 64\n");
  Reset_Application_Registry();
  Run_As(94);
  EXPECT_EQ(Printed(Print_NAD_EC6_Parameters),
            head + persistent +
                "              \xC0\xCE\\M\xCEr = 1.30                     - au\xE1" "ergew\x94hnliche Bemessungssituation\n"
                "              \xC0\xCE\\M\xCEr = 1.20                     - Erdbeben-Bemessungssituation\n" +
                serviceability + kEnd);
  // A rule string without rule 0 leaves the table empty.
  Describe_Application(exec, 170, "#NADS -1\n0 0 0 0 0 0 01\n");
  Reset_Application_Registry();
  Run_As(170);
  EXPECT_EQ(Printed(Print_NAD_EC6_Parameters), head.substr(0, head.find(" 2.4.3")) + kEnd);
}

class EC9EC6Page : public AnnexPageTest {
 protected:
  void SetUp() override {
    AnnexPageTest::SetUp();
    Restart_NAD_EC6_Editor();
    ec9 = *Get_NAD_EC9_Block();
    ec6 = *Get_NAD_EC6_Block();
  }
  void TearDown() override {
    Restart_NAD_EC6_Editor();
    AnnexPageTest::TearDown();
  }
  NadEC9Block ec9;
  NadEC6Block ec6;
};

TEST_F(EC9EC6Page, EC9PageBindsEveryFactorAndFollowsTheRules) {
  EXPECT_EQ(Edit_NAD_EC9_Page(slot, &ec9, 1), 1);
  for (const double* v : {&ec9.gM0, &ec9.gM1, &ec9.gM2, &ec9.gMp, &ec9.gMw, &ec9.gMsser, &ec9.gMsult, &ec9.gMa,
                          &ec9.gMpser, &ec9.C}) {
    const ViewAreaItem* f = Field(v);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->x0, 136);
    EXPECT_STREQ(f->text, "%5.2f");
    EXPECT_TRUE(Is_View_Area_Item_Enabled(f));
  }
  // The factors of members from y 105, 18 px apart.
  EXPECT_EQ(Field(&ec9.gM0)->y0, 105);
  EXPECT_EQ(Field(&ec9.gM2)->y0, 141);
  EXPECT_TRUE(Has_Text("Kapitel"));
  EXPECT_TRUE(Has_Text("Konstante C, Gleichung 6.15"));
  // Read-only: nothing can be edited.
  EXPECT_EQ(Edit_NAD_EC9_Page(slot, &ec9, 0), 1);
  for (const ViewAreaItem* f : Items(VA_FLOAT_FIELD)) EXPECT_FALSE(Is_View_Area_Item_Enabled(f));
  // Without rule 0 the constant C stands alone, in the row below 6.2.
  Describe_Application(exec, 170, "#NADS -1\n0 0 0 0 0 0 0 0 0 011\n");
  Run_As(170);
  EXPECT_EQ(Edit_NAD_EC9_Page(slot, &ec9, 1), 1);
  EXPECT_EQ(Items(VA_FLOAT_FIELD).size(), 1u);
  EXPECT_EQ(Field(&ec9.C)->y0, 83 + 23);
  EXPECT_EQ(Edit_NAD_EC9_Page(slot, nullptr, 1), 0);
}

TEST_F(EC9EC6Page, AValueTypedIntoTheEC9PageReachesTheBlock) {
  Edit_NAD_EC9_Page(slot, &ec9, 1);
  const ViewAreaItem* f = Field(&ec9.gMw);
  ASSERT_NE(f, nullptr);
  ASSERT_LT(f->y0, 400);  // in the window
  EXPECT_EQ(Type_Into(f, "1,3"), 1);
  EXPECT_EQ(ec9.gMw, 1.3);
}

TEST_F(EC9EC6Page, EC6PageShowsTheSituationsOfTheApplicationAndCloses) {
  EXPECT_EQ(Edit_NAD_EC6_Block(slot, &ec6, 1), 1);
  EXPECT_EQ(Section_Titles(), std::vector<std::string>{"EN 1996-1-1 (Eurocode 6)"});
  for (const double* v : {&ec6.gMpersistent, &ec6.gMaccidental, &ec6.gMseismic, &ec6.gMserviceability}) {
    ASSERT_NE(Field(v), nullptr);
    EXPECT_EQ(Field(v)->x0, 106);
  }
  EXPECT_EQ(Field(&ec6.gMaccidental)->y0 - Field(&ec6.gMpersistent)->y0, 18);
  EXPECT_TRUE(Has_Text("Erdbeben"));
  // The module (170 without rule strings): the persistent situation only.
  Describe_Application(exec, 170, "#NADS 64\n");
  Run_As(170);
  Edit_NAD_EC6_Block(slot, &ec6, 0);
  EXPECT_EQ(Field(&ec6.gMaccidental), nullptr);
  ASSERT_NE(Field(&ec6.gMserviceability), nullptr);
  EXPECT_FALSE(Is_View_Area_Item_Enabled(Field(&ec6.gMserviceability)));
  // The section switch stays usable on a read-only page.
  EXPECT_EQ(Click_Section_Switch(20), 1);
  Edit_NAD_EC6_Block(slot, &ec6, 0);
  EXPECT_TRUE(Items(VA_FLOAT_FIELD).empty());
  EXPECT_FALSE(Has_Text("Kapitel"));
  EXPECT_EQ(Edit_NAD_EC6_Block(slot, nullptr, 1), 0);
}

}  // namespace

}  // namespace nad_ec9_ec6_pages_test
