// The load combinations of a joint: the table's size, its block in the
// component data file, values too small to show, and the "Schnittgrößen"
// block of the proof.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "joint_fixture.h"
#include "jovlib/modctx.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

namespace {

class LoadTable : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Reset_Joint_Data(&j);
  }
  void TearDown() override {
    Free_Joint_Data(&j);
    JointTest::TearDown();
  }
  std::string Written() {
    MemFile out;
    EXPECT_EQ(Write_Load_Table(out.get(), &j), 0);
    return out.Text();
  }
  int Read(const std::string& bytes) {
    FILE* in = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r");
    const int result = Read_Load_Table(in, &j);
    std::fclose(in);
    return result;
  }
  std::string Print() {
    return Printed([this](OLIFile* f) { Print_Load_Table(&j, f); });
  }
  JointRecord j{};
};

const std::string kZeros = " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"
                           " 0.000000 0.000000 0.000000 0.000000\n";

}  // namespace

TEST_F(LoadTable, ResizeToNothingKeepsOneBlankRowInKilonewtons) {
  for (const int n : {0, -4}) {
    j.loadUnit = 2;
    Resize_Load_Table(&j, n);
    ASSERT_EQ(j.loadCount, 1) << n;
    EXPECT_STREQ(j.loads[0].name, " ");
    EXPECT_EQ(j.loadUnit, 0);
  }
  Resize_Load_Table(&j, 3);
  EXPECT_EQ(j.loadCount, 3);
  EXPECT_STREQ(j.loads[2].name, " ");
  Resize_Load_Table(nullptr, 3);
}

TEST_F(LoadTable, NamesAreOneWordOfFortyCharactersAndReadBackTrimmed) {
  Resize_Load_Table(&j, 2);
  std::strcpy(j.loads[0].name, "Lk 1 Eigengewicht");
  j.loads[0].N0l = -300e3;
  j.loads[0].Vop1 = 2.5;
  j.loads[1].name[0] = '\0';
  j.loadUnit = 1;
  const std::string text = Written();
  EXPECT_EQ(text, " 1\n 1\n 2\n Lk~1~Eigengewicht" + std::string(23, '~') +
                      "\n -300000.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"
                      " 0.000000 0.000000 0.000000 2.500000\n " +
                      std::string(40, '~') + "\n" + kZeros);
  EXPECT_STREQ(j.loads[0].name, "Lk 1 Eigengewicht");  // the row keeps its name
  Reset_Joint_Data(&j);
  ASSERT_EQ(Read(text), 0);
  ASSERT_EQ(j.loadCount, 2);
  EXPECT_EQ(j.loadUnit, 1);
  EXPECT_STREQ(j.loads[0].name, "Lk 1 Eigengewicht");
  EXPECT_EQ(j.loads[0].N0l, -300e3);
  EXPECT_EQ(j.loads[0].Vop1, 2.5);
  EXPECT_STREQ(j.loads[1].name, "");
}

TEST_F(LoadTable, OldBlocksLackTheOutOfPlaneValues) {
  ASSERT_EQ(Read(" 0\n 2\n 1\n A~~\n 1 2 3 4 5 6 7 8 9 10 11\n"), 0);
  const LoadCaseRow& r = j.loads[0];
  EXPECT_STREQ(r.name, "A");
  EXPECT_EQ(j.loadUnit, 2);
  EXPECT_EQ(r.N0l, 1);
  EXPECT_EQ(r.V0r, 6);
  EXPECT_EQ(r.N1, 7);
  EXPECT_EQ(r.N3, 9);
  EXPECT_EQ(r.Vip1, 11);
  EXPECT_EQ(r.Mop1, 0);
  EXPECT_EQ(r.Vop1, 0);
}

TEST_F(LoadTable, DamagedBlocksAreReadErrors) {
  Batch_Mode_Flag = 1;  // the version message goes to standard error
  const std::string row = " " + std::string(40, 'x') + "\n" + kZeros;
  const struct {
    std::string bytes;
    int result;
  } cases[] = {
      {" 1\n 0\n 1\n" + row, 0},
      {" 1\n 0\n 0\n", 1},      // no row
      {" 1\n 0\n 10001\n", 1},  // more than the loads page admits, refused before allocating
      {" 1\n 0\n -3\n", 1},
      {" 1\n 0\n 1\n x" + std::string(40, 'x') + "\n" + kZeros, 1},  // a name of 41 characters
      {" 1\n 0\n 2\n" + row, 1},                                     // cut in the second row
      {" 1\n 0\n 1\n" + row.substr(0, row.size() - 10), 1},
      {" 1\n 0\n 1\n A\n nan 0 0 0 0 0 0 0 0 0 0 0 0\n", 1},
      {" 3\n 0\n 1\n" + row, 1},  // newer than the program
      {" -1\n 0\n 1\n" + row, 1},
      {"", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.bytes), c.result) << c.bytes;
  Batch_Mode_Flag = 0;
}

TEST_F(LoadTable, ValuesThatWouldShowAsZeroBecomeZero) {
  Resize_Load_Table(&j, 1);
  LoadCaseRow& r = j.loads[0];
  EXPECT_FALSE(Has_Load_Values(&r));
  r.M0l = 9000;   // 0.009 kNm, 9 Nm
  r.N1 = 9;       // 0.009 kN, 9 N
  r.N2 = 11;      // 0.011 kN
  r.Mip1 = 11e3;  // 0.011 kNm
  EXPECT_TRUE(Has_Load_Values(&r));
  LoadCaseRow kept = r;
  Zero_Small_Loads(&j);
  EXPECT_EQ(r.M0l, 0.0);
  EXPECT_EQ(r.N1, 0.0);
  EXPECT_EQ(r.N2, 11.0);
  EXPECT_EQ(r.Mip1, 11e3);
  r = kept;
  j.loadUnit = 2;
  Zero_Small_Loads(&j);
  EXPECT_EQ(r.M0l, 9000.0);
  EXPECT_EQ(r.N1, 9.0);
  r = LoadCaseRow{};
  r.V0r = 0.001;
  EXPECT_FALSE(Has_Load_Values(&r));
  r.V0r = 0.0011;
  EXPECT_TRUE(Has_Load_Values(&r));
}

TEST_F(LoadTable, SmallLoadsAreFoundWhereZeroingWouldChangeThem) {
  // Unit 0 shows kN and kNm: 9 N is 0.009 kN, 9000 Nmm 0.009 kNm (both
  // below 0.01); 10 N and 10 000 Nmm show as 0.01.  A zero changes only
  // when it is negative.
  Resize_Load_Table(&j, 3);
  const struct {
    double LoadCaseRow::*field;
    double value;
    int small;
  } cases[] = {
      {&LoadCaseRow::N1, 9.0, 1},       {&LoadCaseRow::N1, -9.0, 1},
      {&LoadCaseRow::N1, 10.0, 0},      {&LoadCaseRow::V0r, 9.0, 1},
      {&LoadCaseRow::Mip1, 9000.0, 1},  {&LoadCaseRow::Mip1, 10e3, 0},
      {&LoadCaseRow::M0r, 9.0, 1},      {&LoadCaseRow::N0l, 0.0, 0},
      {&LoadCaseRow::N0l, -0.0, 1},
  };
  for (const auto& c : cases) {
    Resize_Load_Table(&j, 3);
    j.loads[0].N2 = 50e3;
    j.loads[2].*c.field = c.value;  // the last row counts as the first
    EXPECT_EQ(Has_Small_Loads(&j), c.small) << c.value;
  }
  // Each of the 13 values is read: 9 N and 9 Nmm show as 0.
  for (double LoadCaseRow::*field :
       {&LoadCaseRow::N1, &LoadCaseRow::N2, &LoadCaseRow::N3, &LoadCaseRow::Mip1, &LoadCaseRow::Vip1,
        &LoadCaseRow::Mop1, &LoadCaseRow::Vop1, &LoadCaseRow::N0l, &LoadCaseRow::M0l, &LoadCaseRow::V0l,
        &LoadCaseRow::N0r, &LoadCaseRow::M0r, &LoadCaseRow::V0r}) {
    Resize_Load_Table(&j, 1);
    j.loads[0].*field = 9.0;
    EXPECT_EQ(Has_Small_Loads(&j), 1);
  }
  // Each value at its own factor: a force of 20 N shows as 0.02 kN, a
  // moment of 9000 Nmm as 0.009 kNm does not (the other factor would
  // find 20e-6 kNm small and 9 kN shown).
  const struct {
    double LoadCaseRow::*field;
    bool moment;
  } fields[] = {{&LoadCaseRow::N1, false},   {&LoadCaseRow::N2, false},  {&LoadCaseRow::N3, false},
                {&LoadCaseRow::Mip1, true},  {&LoadCaseRow::Vip1, false}, {&LoadCaseRow::Mop1, true},
                {&LoadCaseRow::Vop1, false}, {&LoadCaseRow::N0l, false},  {&LoadCaseRow::M0l, true},
                {&LoadCaseRow::V0l, false},  {&LoadCaseRow::N0r, false},  {&LoadCaseRow::M0r, true},
                {&LoadCaseRow::V0r, false}};
  for (const auto& f : fields) {
    Resize_Load_Table(&j, 1);
    j.loads[0].*f.field = f.moment ? 9000.0 : 20.0;
    EXPECT_EQ(Has_Small_Loads(&j), f.moment ? 1 : 0) << f.moment;
  }
  // In N and Nm (unit 2) 9 N and 9000 Nmm = 9 Nm show.
  Resize_Load_Table(&j, 1);
  j.loadUnit = 2;
  j.loads[0].N1 = 9.0;
  j.loads[0].M0l = 9000.0;
  EXPECT_EQ(Has_Small_Loads(&j), 0);
  j.loads[0].N1 = 0.009;
  EXPECT_EQ(Has_Small_Loads(&j), 1);
  EXPECT_EQ(Has_Small_Loads(nullptr), 0);
}

TEST_F(LoadTable, FiveRowsPrintATableOfTheColumnsThatCarryValues) {
  j.geometry.jointType = JOINT_TY;
  j.print.sketches = 0;
  Resize_Load_Table(&j, 5);
  for (int i = 0; i < 5; ++i) {
    j.loads[i].name[0] = '\0';
    j.loads[i].N0l = -300e3 + 1e3 * i;
    j.loads[i].N1 = -150e3;
    j.loads[i].N2 = 50e3;  // a T joint has no brace 2
  }
  // Two columns: 9·2 + 5 = 23.0 cm.
  EXPECT_EQ(Print(), Lines_Of("\xCEHSchnittgr\x94\xE1" "en\n") +
                         "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2 0 0 0 0 0 0 0 0\n4.5 23.0\n"
                         " Lk      N\xCE\\0l,Ed\xCEr    N\xCE\\1,Ed\xCEr \n"
                         "           kN       kN   \n"
                         " 1     -300.00  -150.00\n"
                         " 2     -299.00  -150.00\n"
                         " 3     -298.00  -150.00\n"
                         " 4     -297.00  -150.00\n"
                         " 5     -296.00  -150.00\n"
                         "#END_OF_TEXT\n");
}

TEST_F(LoadTable, FewRowsPrintParagraphsAndEmptyTablesNothing) {
  j.geometry.jointType = JOINT_TY;
  j.print.sketches = 0;
  j.print.resultMode = 1;
  EXPECT_EQ(Print(), "");  // one row without loads
  Resize_Load_Table(&j, 4);
  std::strcpy(j.loads[0].name, "Druck");
  j.loads[0].N0l = -300e3;
  j.loads[0].N1 = -150e3;
  j.loads[2].name[0] = '\0';
  j.loads[2].N0l = 200e3;
  j.loads[2].M0r = 12.5e6;  // 12.50 kNm
  const std::string text = Print();
  EXPECT_EQ(text.find("#SHOWTABLE"), std::string::npos);
  EXPECT_NE(text.find("Lk 1: \xCEt"), std::string::npos) << text;
  EXPECT_NE(text.find("Druck"), std::string::npos);
  EXPECT_NE(text.find("N\xCE\\0l,Ed\xCEr = -300.00 kN, N\xCE\\1,Ed\xCEr = -150.00 kN"), std::string::npos) << text;
  EXPECT_NE(text.find("Lk 3: \xCEtN\xCE\\0l,Ed\xCEr = 200.00 kN, M\xCE\\0r,Ed\xCEr = 12.50 kNm"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("Lk 2"), std::string::npos);  // no loads
  EXPECT_EQ(text.find("Lk 4"), std::string::npos);
}

TEST_F(LoadTable, SpatialXJointsNeverShowBraceMoments) {
  j.geometry.jointType = JOINT_X;
  j.geometry.spatial = 1;
  j.print.sketches = 0;
  Resize_Load_Table(&j, 5);
  for (int i = 0; i < 5; ++i) {
    j.loads[i].name[0] = '\0';
    j.loads[i].N1 = -10e3;
    j.loads[i].N2 = -20e3;
    j.loads[i].Mip1 = 1e6;
    j.loads[i].Mop1 = 1e6;
  }
  const std::string text = Print();
  EXPECT_NE(text.find("   N\xCE\\1,Ed\xCEr    N\xCE\\2,Ed\xCEr \n"), std::string::npos) << text;
  EXPECT_EQ(text.find("ip,1"), std::string::npos);
  EXPECT_EQ(text.find("Index"), std::string::npos);
}

TEST_F(LoadTable, ValueLinesStayClearOfTheSketchAndTheRightMargin) {
  // Six values of one row: three to a line without the sign-convention
  // sketch, two to a line beside it, so that no line runs into the sketch
  // at 13.5 cm or past the right margin back under the row's label.
  j.geometry.jointType = JOINT_TY;
  j.print.resultMode = 1;
  Resize_Load_Table(&j, 1);
  j.loads[0].name[0] = '\0';
  j.loads[0].N0l = -300e3;
  j.loads[0].M0l = 10e6;
  j.loads[0].N0r = -300e3;
  j.loads[0].M0r = -10e6;
  j.loads[0].N1 = -150e3;
  j.loads[0].Mip1 = 5e6;
  const std::string n0l = "N\xCE\\0l,Ed\xCEr = -300.00 kN", m0l = "M\xCE\\0l,Ed\xCEr = 10.00 kNm";
  const std::string n0r = "N\xCE\\0r,Ed\xCEr = -300.00 kN", m0r = "M\xCE\\0r,Ed\xCEr = -10.00 kNm";
  const std::string n1 = "N\xCE\\1,Ed\xCEr = -150.00 kN", mip = "M\xCE\\ip,1,Ed\xCEr = 5.00 kNm";
  // The paragraph of the values, led by the heading's paragraph (and the
  // sketch, when there is one): tabs every 5 cm, a blank at each line start.
  const std::string values = "\n#SHOWPARA\n0x0\n4\n-1\n \xCEHSchnittgr\x94\xE1" "en\n";
  const std::string row = "#END_OF_TEXT\n0x4\n0x40\n4\n0x2\n2 5\n-1\n Lk 1: \xCEt";
  j.print.sketches = 0;
  EXPECT_EQ(Print(), values + " \xCESIndex ip: Biegung in der Betrachtungsebene\n" + row + n0l + ", " + m0l + ", " +
                         n0r + "\n  \xCEt" + m0r + ", " + n1 + ", " + mip + "\n#END_OF_TEXT\n0x0\n-1\n");
  // With the sketch (a graphic block at 13.5 cm, drawn as the load sketch's
  // tests show) the values follow where it began.
  j.print.sketches = 1;
  const std::string printed = Print();
  const std::string sketch = "#OLI_storeYPosition 1\n#OLI_setMarginsCM 1 13.500000 0.000000\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
                             "0 3.500000 0 2.500000\n";
  const std::string back = "\n -1\n#OLI_restoreYPosition 1\n#OLI_setMarginsCM 1 0.000000 0.000000\n";
  ASSERT_EQ(printed.rfind(sketch, 0), 0u) << printed;
  const size_t end = printed.find(back);
  ASSERT_NE(end, std::string::npos) << printed;
  EXPECT_EQ(printed.substr(end + back.size()), values + row + n0l + ", " + m0l + "\n  \xCEt" + n0r + ", " + m0r +
                                                   "\n  \xCEt" + n1 + ", " + mip + "\n#END_OF_TEXT\n0x0\n-1\n");
}
