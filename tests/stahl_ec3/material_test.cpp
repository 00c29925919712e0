// The module's material record: strengths by thickness from the grade
// table, the steel catalogue and the aluminium catalogue, the weld factor
// of the German annex, plausibility of user values, copy and compare, the
// file block and the grade names.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annexenv.h"
#include "host/cp850.h"
#include "itools/textfile.h"
#include "stahl_ec3/ec3param_material.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace material_test {

namespace {

class Material : public AnnexEnvironment {
 protected:
  void SetUp() override {
    AnnexEnvironment::SetUp();
    Init_Material_Record(&m);
  }
  // Kind and grade, updated for thickness t.
  void Grade(int kind, int grade, double t) {
    m.kind = kind;
    m.grade = grade;
    EXPECT_EQ(Update_Material_Record(&m, t, nullptr, 0, nullptr), 0);
  }
  MaterialRecord m;
};

std::string Written(const MaterialRecord& m) {
  MemFile out;
  EXPECT_EQ(Write_Material_Record(out.get(), &m), 0);
  return out.Text();
}

}  // namespace

TEST_F(Material, GradeTableStrengthsByThickness) {
  struct Case {
    int grade;
    double t, fy, fu;
  } const cases[] = {
      {2, 40.0, 355, 490},     // S355 up to 40 mm
      {2, 40.0005, 335, 470},  // just above 40 mm: the values for 40 < t <= 80
      {2, 40.002, 335, 470},
      {2, 120.0, 335, 470},    // beyond 80 mm taken as 80 mm
      {0, 10.0, 235, 360},
      {22, 50.0, 0, 0},        // S275 MH/MLH has no values above 40 mm
      {47, 50.0, 420, 530},
  };
  for (const Case& c : cases) {
    Grade(MATERIAL_KIND_GRADE_TABLE, c.grade, c.t);
    EXPECT_EQ(m.fy, c.fy) << c.grade << " " << c.t;
    EXPECT_EQ(m.fu, c.fu) << c.grade << " " << c.t;
  }
  Grade(MATERIAL_KIND_GRADE_TABLE, 2, 10.0);
  EXPECT_EQ(m.fy40, 355);
  EXPECT_EQ(m.fyOver80, 335);  // the row's 40-80 value
  EXPECT_EQ(m.fuOver80, 470);
  EXPECT_EQ(m.E, 210000);
  EXPECT_EQ(m.nu, 0.3);
  EXPECT_NEAR(m.G, 80769.2308, 1e-4);  // 210000 / 2.6
  EXPECT_EQ(m.alphaT, 1.2);
  EXPECT_EQ(m.refGrade, 2);
  EXPECT_TRUE(Message_Lines.empty());
}

TEST_F(Material, GermanAnnexLowersTheWeldFactorOfHighStrengthGrades) {
  struct Case {
    const char* annex;
    int grade;
    double betaW;
  } const cases[] = {
      {"Deutschland", 7, 0.85}, {"Deutschland", 6, 0.88}, {"Deutschland", 21, 0.85},
      {"Deutschland", 2, 0.9},  {"EC-Standardparameter", 7, 1.0}, {"EC-Standardparameter", 6, 1.0},
  };
  for (const Case& c : cases) {
    Activate_NAD_by_Name(c.annex);
    Grade(MATERIAL_KIND_GRADE_TABLE, c.grade, 10.0);
    EXPECT_EQ(m.betaW, c.betaW) << c.annex << " " << c.grade;
  }
}

TEST_F(Material, NegativeGradeBecomesS235AndIsInvalid) {
  m.grade = -3;
  EXPECT_EQ(Update_Material_Record(&m, 10.0, nullptr, 0, nullptr), 1);
  EXPECT_EQ(m.grade, 0);
  EXPECT_EQ(m.fy, 235);
}

// Grade 2 maps to catalogue row 7, read in the DIN 18800 value set:
// "S355 (St52)" with fy 360 up to 40 mm, 335 above, fu 490, betaW 0.8.
// Grades 3, 7 and 11 are lowered by one first: 7 becomes 6, row 33
// "S420 N/NL" with fy 420 (t <= 40 mm), fu 520, betaW 0.6.
TEST_F(Material, CatalogueGradesTakeTheDin18800Values) {
  Grade(MATERIAL_KIND_CATALOGUE, 2, 50.0);
  EXPECT_EQ(m.fy, 335);
  EXPECT_EQ(m.fy40, 360);
  EXPECT_EQ(m.fy80, 335);
  EXPECT_EQ(m.fyOver80, 335);
  EXPECT_EQ(m.fu, 490);
  EXPECT_EQ(m.fu40, 490);
  EXPECT_EQ(m.fuOver80, 490);
  EXPECT_EQ(m.betaW, 0.8);
  EXPECT_EQ(m.E, 210000);
  EXPECT_EQ(m.alphaT, 1.2);
  Grade(MATERIAL_KIND_CATALOGUE, 7, 10.0);
  EXPECT_EQ(m.grade, 6);
  EXPECT_EQ(m.fy, 420);
  EXPECT_EQ(m.fu, 520);
  EXPECT_EQ(m.betaW, 0.6);
  Grade(MATERIAL_KIND_CATALOGUE, 3, 10.0);  // S450 becomes S355
  EXPECT_EQ(m.grade, 2);
  EXPECT_EQ(m.fy, 360);
}

TEST_F(Material, AluminiumAlloyValues) {
  Grade(MATERIAL_KIND_ALUMINIUM, 86, 30.0);  // 6082 T6 > 20: f0 260, fu 310, class A
  EXPECT_EQ(m.fy, 260);
  EXPECT_EQ(m.fyOver80, 260);
  EXPECT_EQ(m.fu, 310);
  EXPECT_EQ(m.bucklingClass, 0);
  EXPECT_EQ(m.E, 70000);
  EXPECT_EQ(m.alphaT, 2.3);
  EXPECT_NEAR(m.G, 26923.0769, 1e-4);  // 70000 / 2.6
  Grade(MATERIAL_KIND_ALUMINIUM, 81, 10.0);  // 6082 T4: class B
  EXPECT_EQ(m.bucklingClass, 1);
}

TEST_F(Material, UserSteelValuesAreCheckedAndReported) {
  m.userDefined = 1;
  m.fy40 = 300;
  m.fu40 = 299.9995;  // within 0.001 of fy: raised to fy without a message
  EXPECT_EQ(Update_Material_Record(&m, 20, nullptr, 1, "Blech: "), 0);
  EXPECT_EQ(m.fu, 300);
  EXPECT_TRUE(Message_Lines.empty());

  m.fu40 = 299.99;
  MemFile pl;
  EXPECT_EQ(Update_Material_Record(&m, 20, pl.get(), 1, "Blech: "), 1);
  End_OLI_Text(pl.get());
  EXPECT_EQ(pl.Text(), Paragraph_Of({{0, "Blech: Zugfestigkeit f\xCE\\u\xCEr = 300.0 N/mm\xFD < Streckgrenze "
                                         "f\xCE\\y\xCEr = 300.0 N/mm\xFD  " +
                                             std::string(Get_Not_OK_Marker()) + "\n"}}));
  ASSERT_EQ(Message_Lines.size(), 1u);
  EXPECT_EQ(Message_Lines[0], "Blech: Zugfestigkeit fu = 300.0 N/mm² < Streckgrenze fy = 300.0 N/mm²"_cp);
}

TEST_F(Material, UserValuesFailingEveryCheck) {
  struct Case {
    int kind;
    double fy40, fu40, E;
    const char* box;
  } const cases[] = {
      {0, 0.5, 300, 210000, "Streckgrenze fy = 0.5 N/mm² < 1 N/mm²"_cp},
      {0, NAN, 300, 210000, "Streckgrenze fy = nan N/mm² < 1 N/mm²"_cp},  // not a number: refused
      {0, 235, 360, 0.5, "E-Modul E = 0.5 N/mm² < 1.0 N/mm²"_cp},
      {2, 0.5, 300, 70000, "0,2%-Dehngrenze fo = 0.5 N/mm² < 1 N/mm²"_cp},
      {2, 200, 198, 70000, "Zugfestigkeit fu = 198.0 N/mm² < fo = 200 N/mm²"_cp},
      // A tensile strength that is not a number is no strength either.
      {0, 300, NAN, 210000, "Zugfestigkeit fu = nan N/mm² < Streckgrenze fy = 300.0 N/mm²"_cp},
      {2, 200, NAN, 70000, "Zugfestigkeit fu = nan N/mm² < fo = 200 N/mm²"_cp},
  };
  for (const Case& c : cases) {
    Message_Lines.clear();
    Init_Material_Record(&m);
    m.kind = c.kind;
    m.userDefined = 1;
    m.fy40 = c.fy40;
    m.fu40 = c.fu40;
    m.E = c.E;
    EXPECT_EQ(Update_Material_Record(&m, 20, nullptr, 1, nullptr), 1) << c.box;
    ASSERT_EQ(Message_Lines.size(), 1u) << c.box;
    EXPECT_EQ(Message_Lines[0], c.box);
  }
  // Aluminium: fu half a unit below f0 is raised to f0 without a message.
  Message_Lines.clear();
  m.fy40 = 200;
  m.fu40 = 199.5;
  EXPECT_EQ(Update_Material_Record(&m, 20, nullptr, 1, nullptr), 0);
  EXPECT_EQ(m.fu, 200);
  EXPECT_TRUE(Message_Lines.empty());
}

TEST_F(Material, UserValuesFindTheNearestGradeRow) {
  m.userDefined = 1;
  m.fy40 = 356;  // S355 (355) is 1 away
  m.fu40 = 500;
  Update_Material_Record(&m, 20, nullptr, 0, nullptr);
  EXPECT_EQ(m.refGrade, 2);
  m.fy80 = 255;  // rows 1, 4, 8, 16 and 18 all hold 255: the lowest wins
  m.fu80 = 400;
  Update_Material_Record(&m, 50, nullptr, 0, nullptr);
  EXPECT_EQ(m.fy, 255);
  EXPECT_EQ(m.refGrade, 1);
}

TEST_F(Material, CopyForThicknessTakesTheRangeAbove80) {
  Reset_Material_Record(&m);
  m.userDefined = 1;
  m.fyOver80 = 195;
  m.fuOver80 = 340;
  MaterialRecord thick;
  Copy_Material_Record_for_Thickness(&m, &thick, 100);
  EXPECT_EQ(thick.fy, 195);
  EXPECT_EQ(thick.fu, 340);
  Copy_Material_Record_for_Thickness(&m, &thick, 60);
  EXPECT_EQ(thick.fy, 215);
  Copy_Material_Record_for_Thickness(&m, &thick, 40.0005);
  EXPECT_EQ(thick.fy, 215);
  Copy_Material_Record_for_Thickness(&m, &thick, 40.0);
  EXPECT_EQ(thick.fy, 235);
  Update_Material_Record(&m, 100, nullptr, 0, nullptr);  // the record itself stops at 80
  EXPECT_EQ(m.fy, 215);
  Copy_Material_Record_for_Thickness(nullptr, &thick, 100);  // initialised
  EXPECT_EQ(thick.betaW, 0.8);
  EXPECT_EQ(thick.fy, 0);
}

TEST_F(Material, CompareWithinTheTolerance) {
  Reset_Material_Record(&m);
  MaterialRecord other;
  Copy_Material_Record(&m, &other);
  EXPECT_EQ(Compare_Material_Records(&m, &other), 1);
  other.fy += 0.009;
  other.fy40 += 5;  // grade values: the ranges are not compared
  std::snprintf(other.label, sizeof other.label, "anders");
  EXPECT_EQ(Compare_Material_Records(&m, &other), 1);
  other.userDefined = m.userDefined = 1;
  EXPECT_EQ(Compare_Material_Records(&m, &other), 0);
  Copy_Material_Record(&m, &other);
  other.fu = NAN;
  EXPECT_EQ(Compare_Material_Records(&m, &other), 0);
  other.fu = m.fu;
  other.kind = 2;
  EXPECT_EQ(Compare_Material_Records(&m, &other), 0);
  EXPECT_EQ(Compare_Material_Records(&m, nullptr), 0);
}

TEST_F(Material, ResetRecordIsWrittenAsItsBlock) {
  Reset_Material_Record(&m);
  EXPECT_EQ(Written(m),
            " 3\n"
            " 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000"
            " 235.000000 360.000000 215.000000 360.000000 215.000000 360.000000\n"
            " ~~~~~~~~~~~~~~~~~~~~~~~~~\n"
            " 0\n");
  EXPECT_STREQ(m.label, "                         ");  // the writer leaves the label as it was
}

TEST_F(Material, BlockReadsBackWithItsLabelAndUserValues) {
  m.userDefined = 1;
  m.fy40 = 300, m.fu40 = 400, m.fy80 = 280, m.fu80 = 390, m.fyOver80 = 260, m.fuOver80 = 380;
  std::snprintf(m.label, sizeof m.label, "Mein Stahl");
  m.bucklingClass = 1;
  Update_Material_Record(&m, 10, nullptr, 0, nullptr);
  FileWith f(Written(m));
  MaterialRecord back;
  Init_Material_Record(&back);
  EXPECT_EQ(Read_Material_Record(f.get(), &back), 0);
  EXPECT_STREQ(back.label, "Mein Stahl               ");
  EXPECT_EQ(back.fyOver80, 260);
  EXPECT_EQ(back.bucklingClass, 1);
  EXPECT_EQ(Compare_Material_Records(&m, &back), 1);
}

TEST_F(Material, OlderAndDamagedBlocks) {
  MaterialRecord back;
  // Version 0: the two reserved values are fy and fu of every range.
  Init_Material_Record(&back);
  back.userDefined = 1;
  FileWith v0(" 0\n 2 1 240 360 0.8 210000 0.3 80769 1.2\n");
  EXPECT_EQ(Read_Material_Record(v0.get(), &back), 0);
  EXPECT_EQ(back.fy40, 240);
  EXPECT_EQ(back.fy80, 240);
  EXPECT_EQ(back.fuOver80, 360);
  EXPECT_EQ(back.fy, 240);
  // Grade values replace the stored strengths once read.
  FileWith grade(" 1\n 2 0 0 0 0.8 210000 0.3 80769 1.2 1 2 3 4 5 6\n");
  EXPECT_EQ(Read_Material_Record(grade.get(), &back), 0);
  EXPECT_EQ(back.fy40, 355);
  // A label of 25 letters reads, blanks after it aside; one of more is
  // refused (it was cut to 25 letters without a word, so that a file saved
  // of it held another designation).  So is one whose letters beyond the
  // 25 follow blanks: 25 letters, two tildes and a "y" read as the 25
  // letters.
  const std::string head = " 3\n 0 0 0 0 0.8 210000 0.3 80769 1.2 1 2 3 4 5 6\n ";
  FileWith full(head + std::string(25, 'x') + "~~\n 1\n");
  EXPECT_EQ(Read_Material_Record(full.get(), &back), 0);
  EXPECT_EQ(std::string(back.label), std::string(25, 'x'));
  EXPECT_EQ(back.bucklingClass, 1);
  for (const std::string& word : {std::string(26, 'x'), std::string(40, 'x'), std::string(25, 'x') + "~~y"}) {
    FileWith longLabel(head + word + "\n 1\n");
    EXPECT_EQ(Read_Material_Record(longLabel.get(), &back), 1) << word;
    EXPECT_STREQ(Get_Read_Field(), "label") << word;
  }

  for (const char* bad : {"", " 3\n 0 0 0 0\n", " 3\n 0 0 0 0 0.8 210000 0.3 80769 1.2 1 2 3\n",
                          " 3\n 0 0 0 0 0.8 210000 0.3 80769 1.2 1 2 3 4 5 6\n label\n"}) {
    FileWith f(bad);
    EXPECT_EQ(Read_Material_Record(f.get(), &back), 1) << bad;
  }
  FileWith newer(" 4\n");
  EXPECT_EQ(Read_Material_Record(newer.get(), &back), 1);
}

TEST_F(Material, GradeNamesRotateThroughTenBuffers) {
  EXPECT_STREQ(Get_Material_Grade_Name(0, 14), "S460 Q/QL/QL1");
  EXPECT_STREQ(Get_Material_Grade_Name(0, 48), "");
  EXPECT_STREQ(Get_Material_Grade_Name(1, 2), "");
  const char* first = Get_Material_Grade_Name(0, 2);
  for (int i = 0; i < 9; ++i) Get_Material_Grade_Name(0, 0);
  EXPECT_STREQ(first, "S355");  // valid for the next nine calls
  Get_Material_Grade_Name(0, 0);
  EXPECT_STREQ(first, "S235");
}

TEST_F(Material, GradeMappingsAndFamilies) {
  for (int grade = 0; grade < MATERIAL_EDITOR_GRADES; ++grade) {
    const int row = Map_Material_Grade_to_Catalogue_Index(grade);
    ASSERT_GE(row, 0) << grade;
    // Each catalogue row maps back to the first grade of its group.
    EXPECT_EQ(Map_Material_Grade_to_Catalogue_Index(Map_Catalogue_Index_to_Material_Grade(row)), row);
  }
  EXPECT_EQ(Map_Material_Grade_to_Catalogue_Index(26), -1);
  EXPECT_EQ(Map_Material_Grade_to_Catalogue_Index(-1), -1);
  EXPECT_EQ(Map_Catalogue_Index_to_Material_Grade(32), 3);
  EXPECT_EQ(Map_Catalogue_Index_to_Material_Grade(14), -1);
  EXPECT_FALSE(Is_S275_Grade(8));  // S275 M/ML is not in the family
  EXPECT_TRUE(Is_S460_Grade(14));
  EXPECT_TRUE(Is_Grade_Group_4(39));
  EXPECT_NEAR(Calc_Design_Shear_Strength(235, 1.0), 135.677, 1e-3);  // 235 / sqrt 3
  EXPECT_EQ(Calc_Design_Strength(355, 1.1), 355 / 1.1);
}

}  // namespace material_test
