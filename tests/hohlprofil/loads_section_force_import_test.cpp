// The loads page's section-force import from another component through
// the stand-in tools (geometry worked out by hand in the fixture), its
// limits and refused records, and the question before many load
// collectives are printed.  Sheets are answered by scripted clicks on a
// headless 1024 x 768 screen.
#include "loads_page_fixture.h"

namespace {

using namespace loads_page;

// A K joint of braces at 45° on either side of the normal, the braces of
// the export below the chord (global z down):
//   brace 1 along (-r, 0, -r), brace 2 along (r, 0, -r), each from the joint.
// Joint frame (Newell over the far ends (-2,0,0), (2,0,0), (-r,0,-r),
// (r,0,-r) and the mean of the near ends, 0): N.y = r(2 - r) - r² =
// 2r(1 - r) > 0, so y = (0,1,0), x = (1,0,0) along the left chord towards
// the joint, z = (0,0,1).  Angles atan2(-d.z, d.x): brace 1 135°, brace 2
// 45°; 180 - 135 = 45 = θ1 and 180 - 45 = 135 = 180 - θ2: no turn, and
// every check passes.  Each member's axes are x along itself, y = (0,1,0):
// the forces are taken as they stand.
//   Above the chord (z up) the same frame finds brace 1 at -135°: 180 +
// 135 = 315° lies on the other side of θ1, the frame is turned once (y and
// z negated) and the chord's y and z components change sign.
TEST_F(LoadsPage, AKJointTakesChordAndBraceForcesAndTurnsTheFrameOnceForBracesOnTheOtherSide) {
  Joint_Type(JOINT_KN);
  joint.geometry.braces[0].angle = 45;
  joint.geometry.braces[1].angle = 45;
  Build();
  const double b1_down[3] = {-r, 0, -r}, b2_down[3] = {r, 0, -r};
  const double b1_up[3] = {-r, 0, r}, b2_up[3] = {r, 0, r};
  const Record record = {-100, 0, 5, 0, 12.5, 0,   -80, 0, -5, 0, 2.5, 0,
                         30,   0, 0, 0, 0,    0,   -40, 0, 0,  0, 0,   0};
  ASSERT_EQ(Import(Result_File({Chord_Left, Chord_Right, Member("Strebe 1", "Stab 12, x = 0.00 m", O, b1_down, Y, 0, 1),
                                Member("Strebe 2", nullptr, O, b2_down, Y, 0, 1)},
                               {record})),
            -1);
  EXPECT_EQ(Started("Murtavex"), Exec() + "/Murtavex\n/p/R01.EX2\n10000\n28735\n0\n58\n4\nGurt links\n"
                                          "Gurt rechts\nStrebe 1\nStrebe 2\n--\n");
  EXPECT_EQ(Started("Pelkorin"), Exec() + "/Pelkorin\n3\n--\n");
  EXPECT_FALSE(std::filesystem::exists(Temp() + "/Pelkorin.tmp"));
  EXPECT_TRUE(Shown("Es werden die einwirkenden Schnittgrößen importiert."_cp));
  EXPECT_TRUE(Shown("mit je               in die Tabelle übernommen werden."_cp));
  EXPECT_TRUE(Shown("8 Werten"));
  EXPECT_FALSE(Shown("Die Schnittgrößen werden trotzdem importiert!"_cp));

  std::vector<LoadTableRow> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);  // the empty row was taken
  LoadTableRow t = rows[0];
  EXPECT_EQ(std::string(t.name), Name("Import Lk 1"));
  EXPECT_DOUBLE_EQ(t.N0l, -100);
  EXPECT_DOUBLE_EQ(t.V0l, 5);
  EXPECT_DOUBLE_EQ(t.M0l, 12.5);
  EXPECT_DOUBLE_EQ(t.N0r, -80);
  EXPECT_DOUBLE_EQ(t.V0r, -5);
  EXPECT_DOUBLE_EQ(t.M0r, 2.5);
  EXPECT_NEAR(t.N1, 30, 1e-4);  // the file keeps r to six decimals
  EXPECT_NEAR(t.N2, -40, 1e-4);
  EXPECT_EQ(t.N3 + t.Mip1 + t.Vip1 + t.Mop1 + t.Vop1, 0);

  const std::string protocol = Read_File_Bytes(dir_.File("R01_03.EXP"));
  const std::regex expected(
      "JOV-Export-Bauteil: Rahmen \\(letzte Aktion: Export\\)\n"
      "Kontrollpunkte:\n"
      "Strebe 1: Stab 12, x = 0.00 m\n"
      "Import erfolgreich: [0-3][0-9]\\.[01][0-9]\\.[0-9][0-9] [0-2][0-9]:[0-5][0-9]\n"
      "----------------------\n");
  EXPECT_TRUE(std::regex_match(protocol, expected)) << protocol;

  // The braces above the chord: the second record goes into a new row.
  ASSERT_EQ(Import(Result_File({Chord_Left, Chord_Right, Member("Strebe 1", nullptr, O, b1_up, Y, 0, 1),
                                Member("Strebe 2", nullptr, O, b2_up, Y, 0, 1)},
                               {record})),
            -1);
  rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  t = rows[1];
  EXPECT_DOUBLE_EQ(t.N0l, -100);
  EXPECT_DOUBLE_EQ(t.V0l, -5);    // turned once, not twice
  EXPECT_DOUBLE_EQ(t.M0l, -12.5);
  EXPECT_DOUBLE_EQ(t.V0r, 5);
  EXPECT_DOUBLE_EQ(t.M0r, -2.5);
  EXPECT_NEAR(t.N1, 30, 1e-4);  // the file keeps r to six decimals
  EXPECT_NEAR(t.N2, -40, 1e-4);
  EXPECT_FALSE(Shown("Die Schnittgrößen werden trotzdem importiert!"_cp));
}

// A frame corner asks for "links" and "rechts" and takes N, V and M of
// each: the two legs along x, frame y = the left leg's y axis (0,1,0), the
// forces as they stand.  12.5 kNm shows as 1250 kNcm, 2.5 kN as 2500 N.
TEST_F(LoadsPage, AFrameCornerTakesSixValuesInTheTablesUnit) {
  Joint_Type(JOINT_RE);
  const std::string legs =
      Result_File({Leg_Left, Leg_Right},
                  {{2.5, 0.5, 1, 0.5, 12.5, 0.5, -2.5, 0, -1, 0, 3, 0}});
  const struct {
    int unit;
    double N, V, M, Nr, Mr;
  } cases[] = {{0, 2.5, 1, 12.5, -2.5, 3}, {1, 2.5, 1, 1250, -2.5, 300}, {2, 2500, 1000, 12500, -2500, 3000}};
  for (const auto& c : cases) {
    Get_Load_Table_from_Page(&joint);
    Resize_Load_Table(&joint, 1);
    joint.loadUnit = c.unit;
    Build();
    Sheet_Texts.clear();
    // the forces out of the plane and the torsion are not taken
    ASSERT_EQ(Import(legs, [] { Click_Query(360, 70, false); }), -1);
    const std::vector<LoadTableRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1u) << c.unit;
    EXPECT_DOUBLE_EQ(rows[0].N0l, c.N) << c.unit;
    EXPECT_DOUBLE_EQ(rows[0].V0l, c.V) << c.unit;
    EXPECT_DOUBLE_EQ(rows[0].M0l, c.M) << c.unit;
    EXPECT_DOUBLE_EQ(rows[0].N0r, c.Nr) << c.unit;
    EXPECT_DOUBLE_EQ(rows[0].M0r, c.Mr) << c.unit;
    EXPECT_TRUE(Shown("Nicht verwertbare Schnittgrößen werden ignoriert!"_cp)) << c.unit;
    EXPECT_TRUE(Shown("(links und rechts vom Knoten)")) << c.unit;
    EXPECT_TRUE(Shown("6 Werten")) << c.unit;
  }
  const std::string started = Started("Murtavex");
  EXPECT_EQ(started.substr(started.rfind(Exec())),
            Exec() + "/Murtavex\n/p/R01.EX2\n10000\n28735\n0\n58\n2\nlinks\nrechts\n--\n");
}

TEST_F(LoadsPage, EmptyFirstRowsAreOverwrittenAndTheRestAppended) {
  Joint_Type(JOINT_RE);
  Resize_Load_Table(&joint, 4);
  joint.loads[2].N0l = 1000;  // 1 kN: the third row holds a value
  joint.loads[3].M0r = 5000;  // 0.005 kNm shows as 0.01 and counts as empty, but the walk stopped before it
  Build();
  const std::string legs = Result_File(
      {Leg_Left, Leg_Right},
      {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
  ASSERT_EQ(Import(legs), -1);
  const std::vector<LoadTableRow> rows = Rows();
  ASSERT_EQ(rows.size(), 5u);
  const double N[] = {1, 2, 1, 0, 3};
  const char* names[] = {"Import Lk 1", "Import Lk 2", "", "", "Import Lk 3"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(rows[size_t(i)].N0l, N[i]) << i;
    EXPECT_EQ(std::string(rows[size_t(i)].name), Name(names[i])) << i;
  }
}

// A plane T joint, its brace along (0,0,-1) from the joint: frame y =
// (0,1,0) (N.y = (0 + 1)(2 + 0) = 2 > 0), brace angle atan2(1, 0) = 90°,
// 180 - 90 = 90 = θ1.  The brace's forces as they stand: N 20, Vy 1.5
// (out of the plane), Vz 2, torsion 0.5, My 3, Mz 4 (out of the plane).
TEST_F(LoadsPage, APlaneTJointTakesTheBracesMomentsAndNamesItsTorsionAsUnusable) {
  Joint_Type(JOINT_TY);
  joint.geometry.braces[0].angle = 90;
  Build();
  ASSERT_EQ(Import(Result_File({Chord_Left, Chord_Right, Member("Strebe 1", nullptr, O, Zdown, Y, 0, 1)},
                               {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 1.5, 2, 0.5, 3, 4}}),
                   [] { Click_Query(360, 70, false); }),
            -1);
  const LoadTableRow t = Rows()[0];
  EXPECT_DOUBLE_EQ(t.N1, 20);
  EXPECT_DOUBLE_EQ(t.Vop1, 1.5);
  EXPECT_DOUBLE_EQ(t.Vip1, 2);
  EXPECT_DOUBLE_EQ(t.Mip1, 3);
  EXPECT_DOUBLE_EQ(t.Mop1, 4);
  EXPECT_TRUE(Shown("Im exportierenden Programm stehen Schnittgrößen bereit,"_cp));
  EXPECT_TRUE(Shown("11 Werten"));
  EXPECT_TRUE(Shown("(Gurt links und rechts vom Knoten sowie"));
}

// The same T joint entered at θ1 = 60°: 180 - 90 = 90 has a cosine of
// class 0 where cos 60° is positive, so the frame is turned; then the
// brace lies at atan2(-1, 0) = -90° and a'3 = 0 + 180 + 90 = 270°, whose
// sine -1 is far from sin 60°: the angles do not match, the other three
// checks pass, and the forces come in anyway.
TEST_F(LoadsPage, BraceAnglesThatDoNotMatchAreShownAndTheForcesImportedAnyway) {
  Joint_Type(JOINT_TY);
  joint.geometry.braces[0].angle = 60;
  Build();
  ASSERT_EQ(Import(Result_File({Chord_Left, Chord_Right, Member("Strebe 1", nullptr, O, Zdown, Y, 0, 1)},
                               {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0}}),
                   [] { Click_Query(470, 1 * 18 + 70 + 28, false); }),
            -1);
  EXPECT_TRUE(Shown("Bitte kontrollieren Sie die Anschlussgeometrie im exportierenden Programm."));
  EXPECT_TRUE(Shown("Die Winkel zwischen den gewählten Stäben stimmen nicht mit den Winkeln"_cp));
  EXPECT_TRUE(Shown("Export:  \xBA" "1 = 270.0\xF8"));
  EXPECT_TRUE(Shown("Import:  \xB0" "1 = 60.0\xF8"));
  EXPECT_FALSE(Shown("Die gewählten Stäbe liegen nicht in einer Ebene."_cp));
  EXPECT_FALSE(Shown("Die gewählten Stäbe liegen auf einer Geraden."_cp));
  EXPECT_TRUE(Shown("Die Schnittgrößen werden trotzdem importiert!"_cp));
  EXPECT_DOUBLE_EQ(Rows()[0].N1, 20);
}

// The tool's values were read as floats: a member's axial force of 7e201
// kN became an infinity in the table, which the joint saved and its data
// file then refused to read.  They are read in double precision, and a
// record is refused, counted and protocolled with its values when one of
// them is not finite or its row lies beyond the data file's bounds (1e11 N,
// 1e14 Nmm: 1e8 kN and kNm).  A
// frame corner in kN and kNm (factors 1): the legs along x, the forces as
// they stand (N, Vy, Vz, Mx, My, Mz a leg; the row takes N, Vz and My).
//   record 1: N0l = 1, N0r = 2: taken, into the empty first row;
//   record 2: N0l = 7e201: refused;   record 3: V0r not a number: refused;
//   record 4: N0r = -4e7 kN: taken, appended; stored -4e10 N;
//   record 5: M0l = 2e12 kNm: refused;  record 6: M0l = 1.5e8 kNm: refused;
//   record 7: N0l = 1e8 kN, M0l = -1e8 kNm, N0r = -1e8 kN, at the bounds:
//   taken; stored 1e11 N, -1e14 Nmm, -1e11 N.
TEST_F(LoadsPage, AnImportedRecordThatIsNotFiniteOrOutOfRangeIsRefusedAndProtocolled) {
  Joint_Type(JOINT_RE);
  Build();
  Open_Import_Protocol(1, 0);
  const double nan = std::nan("");
  const std::vector<Record> records = {{1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0},
                                       {7e201, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                       {0, 0, 0, 0, 0, 0, 0, 0, nan, 0, 0, 0},
                                       {0, 0, 0, 0, 0, 0, -4e7, 0, 0, 0, 0, 0},
                                       {0, 0, 0, 0, 2e12, 0, 0, 0, 0, 0, 0, 0},
                                       {0, 0, 0, 0, 1.5e8, 0, 0, 0, 0, 0, 0, 0},
                                       {1e8, 0, 0, 0, -1e8, 0, -1e8, 0, 0, 0, 0, 0}};
  Tool_Messages.clear();
  ASSERT_EQ(Import(Result_File({Leg_Left, Leg_Right}, records)), -1);
  const std::vector<LoadTableRow> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(std::string(rows[0].name), Name("Import Lk 1"));
  EXPECT_EQ(rows[0].N0l, 1);
  EXPECT_EQ(rows[0].N0r, 2);
  EXPECT_EQ(std::string(rows[1].name), Name("Import Lk 4"));
  EXPECT_EQ(rows[1].N0r, -4e7);
  EXPECT_EQ(std::string(rows[2].name), Name("Import Lk 7"));
  EXPECT_EQ(rows[2].N0l, 1e8);
  EXPECT_EQ(rows[2].M0l, -1e8);
  EXPECT_EQ(rows[2].N0r, -1e8);
  const std::string reason = Unusable_Record_Reason;
  EXPECT_EQ(Tool_Messages, std::vector<std::string>{"4 Lastkombinationen wurden nicht übernommen:\n"_cp + reason});
  const std::string protocol = Read_File_Bytes(dir_.File("R01_03.EXP"));
  const std::string refused = "4 Lastkombinationen wurden nicht übernommen: "_cp + reason +
                              "\n  Import Lk 2: 7e+201 0 0 0 0 0 0 0 0 0 0 0"
                              "\n  Import Lk 3: 0 0 0 0 0 0 0 0 nan 0 0 0"
                              "\n  Import Lk 5: 0 0 0 0 2e+12 0 0 0 0 0 0 0"
                              "\n  Import Lk 6: 0 0 0 0 1.5e+08 0 0 0 0 0 0 0\n";
  ASSERT_GE(protocol.size(), refused.size());
  EXPECT_EQ(protocol.substr(protocol.size() - refused.size()), refused);
  EXPECT_NE(protocol.find("----------------------\n" + refused), std::string::npos) << protocol;

  Get_Load_Table_from_Page(&joint);
  ASSERT_EQ(joint.loadCount, 3);
  EXPECT_EQ(joint.loads[1].N0r, -4e10);
  EXPECT_EQ(joint.loads[2].N0l, 1e11);
  EXPECT_EQ(joint.loads[2].M0l, -1e14);
  JointRecord read = {};
  Reset_Joint_Data(&read);
  EXPECT_EQ(Saved_And_Read_Back(&read), 0);
  ASSERT_EQ(read.loadCount, 3);
  EXPECT_EQ(read.loads[1].N0r, -4e10);
  EXPECT_EQ(read.loads[2].M0l, -1e14);
  Free_Joint_Data(&read);
}

TEST_F(LoadsPage, RecordsBeyondTheImportsValuesAreLeftOutWithANotice) {
  // Two cut points of six values: 10000 / 12 = 833 records fit.
  Joint_Type(JOINT_RE);
  Build();
  std::vector<Record> records(834, Record{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  Tool_Messages.clear();
  ASSERT_EQ(Import(Result_File({Leg_Left, Leg_Right},
                               records)),
            -1);
  EXPECT_EQ(Rows().size(), 833u);
  EXPECT_EQ(std::string(Rows().back().name), Name("Import Lk 833"));
  EXPECT_EQ(Tool_Messages, (std::vector<std::string>{"1 Lastkombination wurde nicht übernommen:\n"
                                                     "Der Import fasst höchstens 833 Kombinationen von je 2 Schnitten."_cp}));
}

TEST_F(LoadsPage, NothingIsImportedWhenTheUserCancelsOrTheToolsLeaveNothing) {
  Joint_Type(JOINT_KN);
  Build();
  Loads_Page_Requests.componentImport = 1;
  Click_Query(340, 170, false);
  EXPECT_EQ(Handle_Loads_Page_Event(), -1);
  EXPECT_EQ(Started("Pelkorin"), "");
  EXPECT_FALSE(std::filesystem::exists(dir_.File("R01_03.EXP")));

  // No component picked: the protocol stays empty.
  std::filesystem::remove(pelkorin_result);
  ASSERT_EQ(Import(Result_File({Chord_Left, Chord_Right}, {{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}})), -1);
  EXPECT_EQ(Started("Murtavex"), "");
  EXPECT_EQ(Read_File_Bytes(dir_.File("R01_03.EXP")), "");
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Has_Load_Values(&joint.loads[0]), 0);
}

/* ---- before printing ---- */

TEST_F(LoadsPage, MoreThanTenCombinationsAreQuestionedOnceUnlessTheResultsAreTabular) {
  Reset_Joint_Data(&Joint_Data);
  Resize_Load_Table(&Joint_Data, 11);
  Joint_Data.print.resultMode = PRINT_RESULTS_STANDARD;
  int ask = 1;
  Click_Query(390, 115, false);
  EXPECT_EQ(Confirm_Many_Load_Collectives(&ask), 0);
  EXPECT_EQ(ask, 0);
  EXPECT_TRUE(Shown("Es sind mehr als 10 Lastkollektive zu berechnen."));
  EXPECT_EQ(Confirm_Many_Load_Collectives(&ask), 1);  // not asked again in this session

  ask = 1;
  Click_Query(390, 115, true);
  EXPECT_EQ(Confirm_Many_Load_Collectives(&ask), 1);
  for (int mode : {int(PRINT_RESULTS_TABULAR), int(PRINT_RESULTS_GOVERNING), 5}) {
    ask = 1;
    Joint_Data.print.resultMode = mode;
    EXPECT_EQ(Confirm_Many_Load_Collectives(&ask), 1);
    EXPECT_EQ(ask, 1);
  }
  // The count is the page's: a table of ten rows on the page wins.
  Joint_Data.print.resultMode = PRINT_RESULTS_STANDARD;
  Resize_Load_Table(&Joint_Data, 10);
  int y = 0;
  Add_Load_Table_to_Page(&Joint_Data, area, 0, &y);
  Resize_Load_Table(&Joint_Data, 11);
  EXPECT_EQ(Confirm_Many_Load_Collectives(&ask), 1);
  EXPECT_EQ(Joint_Data.loadCount, 10);
  EXPECT_EQ(ask, 1);
  EXPECT_FALSE(Host_Events_Exhausted());
  Free_Joint_Data(&Joint_Data);
}

}  // namespace
