// The result table that closes the joint proof: present columns only, the
// governing utilisation marked, the joint-rotation control, the legend.
#include <gtest/gtest.h>

#include "joint_fixture.h"
#include "stahl_ec3/hohlprofil/result_table.h"

namespace {

class ResultTable : public JointTest {
 protected:
  std::string Table() { return Printed([](OLIFile* f) { Print_Joint_Result_Table(&Test_Proof_Run.work, f); }); }
  // Row r's node: both chord ends with the design forces N0 and M0 (the
  // left one governing) and, where N_gap is given, a gap section I-I that
  // carries it with the moment M_gap.
  static void Node(JointResultRecord& r, double N0, double M0, double N_gap = 0, double M_gap = 0) {
    ChordNodeRecord& node = r.node;
    node = ChordNodeRecord{};
    node.count = 2, node.end = -1, node.gap = node.tension = -1;
    node.section[CHORD_LEFT_END] = node.section[CHORD_RIGHT_END] = {N0, M0, 0, 0, 0};
    if (N_gap == 0 && M_gap == 0) return;
    node.count = 3, node.gap = CHORD_INNER;
    node.section[CHORD_INNER] = node.gapSection = {N_gap, M_gap, 0, 0, 0};
  }
};

const std::string kTitle = "#OLI_setFlags 640\n\n#SHOWPARA\n0x0\n4\n-1\n \xCEHSchnittgr\x94\xE1" "en und Ausnutzungen\n"
                           "#END_OF_TEXT\n0x0\n-1\n";
// The legend after the block: one paragraph of style 3 whose close carries
// the 0.3 cm space before the next paragraph.
// After the cells the key of the marks: "*" always, "!" where a
// utilisation above 1 carries it.
std::string Legend(const std::string& cells, bool exceeded = false) {
  return "#OLI_setYPositionCM 1 -0.500000\n#OLI_setFlags 896\n\n#SHOWPARA\n0x0\n3\n-1\n " + cells +
         "\n \xCEH*\xCEr) maximale Ausnutzung\n" +
         (exceeded ? " " + kRedOn + "\xCEH!\xCEr) Ausnutzung gr\x94\xE1" "er als 1: Nachweis nicht erbracht" + kColourOff +
                         "\n"
                   : "") +
         "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n";
}

}  // namespace

TEST_F(ResultTable, ChordAndBraceForceWithTheGoverningUtilisation) {
  JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, 2);
  std::snprintf(j.loads[0].name, sizeof j.loads[0].name, "Lk A");
  Node(j.results[0], -500e3, 0), j.results[0].value[RESULT_N_ED] = -100e3;
  j.results[0].value[RESULT_U_TOTAL] = 0.8;
  Node(j.results[1], -400e3, 0), j.results[1].value[RESULT_N_ED] = 50e3;
  j.results[1].value[RESULT_U_TOTAL] = 0.5;
  j.maxUtilisation = 0.8;
  Test_Proof_Run.work = j;
  // Columns N0, N1 and U: x1 = 4.5 + 10, x2 = 4.5 + 20, x3 = 4.4 + 20,
  // x4 = 4.6 + 20, x5 = 24.6 + 8, x6 = 12.6 + 20 + 8.
  EXPECT_EQ(Table(), kTitle +
                         "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8\n4.4 4.6 14.5 24.5 24.4 24.6 32.6 40.6\n"
                         " Lk       N\xCE\\0,Ed\xCEr     N\xCE\\1,Ed\xCEr    U   \n"
                         " --       kN        kN           \n"
                         " 1     -500.00   -100.00 \xCE{C 1 40 140 255}  0.800\xCEH*\xCEr\xCE{C 768}  Lk A\n"
                         " 2     -400.00     50.00   0.500 \xCE{C 768}\n"
                         "#END_OF_TEXT\n" +
                         Legend("N\xCE\\0,Ed\xCEr: Schnittgr\x94\xE1" "en im Gurt;  N\xCE\\1,Ed\xCEr: Normalkraft in den "
                                "Streben;  U: Gesamtausnutzung"));
}

// A frame corner's legs are each checked with their own forces: its table
// names no chord force, though its rows hold the legs as the node's ends.
TEST_F(ResultTable, AFrameCornerShowsNoChordForces) {
  JointRecord j = Joint(JOINT_RE, MEMBER_CHS, 0, MEMBER_RHS, 1);
  Node(j.results[0], -300e3, 60e6);
  j.results[0].value[RESULT_U_TOTAL] = 0.7;
  j.maxUtilisation = 0.7;
  Test_Proof_Run.work = j;
  const std::string table = Table();
  EXPECT_EQ(table.find("N\xCE\\0,Ed"), std::string::npos) << table;
  EXPECT_EQ(table.find("M\xCE\\0,Ed"), std::string::npos) << table;
  EXPECT_NE(table.find("0.700"), std::string::npos) << table;
}

TEST_F(ResultTable, NewtonsShowSmallForcesAndExceededUtilisationsAreRed) {
  JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, 3);
  j.loadUnit = 2;  // N and Nm
  std::snprintf(j.loads[0].name, sizeof j.loads[0].name, "A");
  std::snprintf(j.loads[2].name, sizeof j.loads[2].name, "  B  ");
  JointResultRecord* r = j.results;
  // N0: -500 N; M0: 0.5 Nm is a present column's "---" (|M|·1e-6 ≤ 0.001),
  // 2 Nm prints; the gap's M of 9 Nm is present in Nm; 0.8 N prints "---".
  Node(r[0], -500, 500, 0, 9000);
  Node(r[1], 0, 2000, 1500);
  Node(r[2], 0.8, 0);
  // 1.2 governs and exceeds (red, "*!"), 1.05 exceeds (red, "!"), -1 was
  // not verifiable: red "n.e." with the failed marker.  The rotation check
  // passed in combination 1 and failed in 2; combination 3, whose joint
  // could not be verified, had none: a dash, not the failed marker.  The
  // governing one carried the star alone, though above 1 as the other,
  // and the key explained no "!".
  r[0].value[RESULT_U_TOTAL] = 1.2, r[1].value[RESULT_U_TOTAL] = 1.05, r[2].value[RESULT_U_TOTAL] = -1;
  r[0].rotationOk = 1, r[1].rotationOk = -1, r[2].rotationOk = 0;
  j.maxUtilisation = 1.2;
  Test_Proof_Run.work = j;
  // m1 = 2, m2 = 0, m3 = 2, e = 1, the U column 7 + 2 marks wide:
  // x1 = x2 = 24.5, x3 = 44.4, x4 = 44.6, x5 = 44.6 + 9 = 53.6, x6 =
  // 12.6 + 40 + 9 = 61.6; every cell of it one blank wider than its one
  // mark or none.
  const std::string dash = "     ---  ";
  EXPECT_EQ(Table(), kTitle +
                         "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8\n4.4 4.6 24.5 24.5 44.4 44.6 53.6 61.6\n"
                         " Lk       N\xCE\\0,Ed\xCEr     M\xCE\\0,Ed\xCEr    N\xCE/I\xCE\\0,Ed\xCEr    M\xCE/I\xCE\\0,Ed\xCEr    U      GelRot\n"
                         " --  " "     N    " "     Nm   " "     N    " "     Nm   " "         " "        " "\n"
                         " 1     -500.00 " + dash + dash + "     9.00 " + kRedOn + "  1.200\xCEH*!\xCEr" + kColourOff +
                         "    " + kOk + "    A\n"
                         " 2   " + dash + "     2.00   1500.00 " + dash + kRedOn + "  1.050\xCEH!\xCEr " + kColourOff +
                         "    " + kFailed + "  \n"
                         " 3   " + dash + dash + dash + dash + kRedOn + "  n.e.\xCEH!!\xCEr " + kColourOff +
                         "    -     B\n"
                         "#END_OF_TEXT\n" +
                         Legend("N\xCE\\0,Ed\xCEr,M\xCE\\0,Ed\xCEr: Schnittgr\x94\xE1" "en im Gurt;  "
                                "N\xCE/I\xCE\\0,Ed\xCEr,M\xCE/I\xCE\\0,Ed\xCEr: Schnittgr\x94\xE1" "en im Schnitt I-I im Spalt;  "
                                "U: Gesamtausnutzung;  GelRot: Kontrolle der Gelenkrotation",
                                true));
}

// Mop,1 = 2 kNm and Vop,1 = 3 kN of brace 1 (the shear from the load row):
// the legend names them as the forces at right angles to the truss plane.
TEST_F(ResultTable, TheLegendOfTheOutOfPlaneForcesSaysRechtwinklig) {
  JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS);
  j.results[0].value[RESULT_MOP1_ED] = 2e6;
  j.loads[0].Vop1 = 3e3;
  j.results[0].value[RESULT_U_TOTAL] = 0.5;
  j.maxUtilisation = 0.5;
  Test_Proof_Run.work = j;
  const std::string legend =
      Legend("M\xCE\\op,1,Ed\xCEr,V\xCE\\op,1,Ed\xCEr: Schnittgr\x94\xE1" "en (rechtwinklig zur Ebene des "
             "Fachwerks) in Strebe 1;  U: Gesamtausnutzung");
  const std::string table = Table();
  ASSERT_GE(table.size(), legend.size());
  EXPECT_EQ(table.substr(table.size() - legend.size()), legend);
}

TEST_F(ResultTable, ACombinationNotVerifiedOrOutsideItsRangeIsMarkedRed) {
  // Combination 1 outside its range of validity with the ranges not
  // enforced: its numbers are there, its utilisation red and marked "G",
  // explained below the table.  Combination 2 outside with the ranges
  // enforced was not verified (-1): red "n.e.".  Combination 3 is sound.
  // A combination outside its range keeps the marks of its number: the
  // largest computed (0.9, beside one not verified; 1.3) is starred, one
  // above 1 (1.3, 1.1) marked "!", in the order of the key, "*!G"; they
  // lost them ("1.300G"), though the final result names that combination
  // with that maximum.  The column is as wide as the most marks of a cell,
  // and the key explains "!" before "G".
  const struct {
    double U[3];
    int outside[3];
    std::string first, second, third;  // the cells of the combinations
    std::string header, units;         // the U column's head and unit cell
    std::string x56;                   // its right edges x5 and x6
    bool exceeded;
  } cases[] = {
      // Two marks at most: x5 = 4.6 + 9 = 13.6, x6 = 12.6 + 9 = 21.6.
      {{0.9, -1, 0.5}, {1, 1, 0}, kRedOn + "  0.900\xCEH*G\xCEr" + kColourOff,
       kRedOn + "  n.e.\xCEH!!\xCEr " + kColourOff, "  0.500  " + kColourOff, "    U    ", "         ", "13.6 21.6",
       false},
      // Three marks: x5 = 4.6 + 10 = 14.6, x6 = 12.6 + 10 = 22.6.
      {{1.3, 1.1, 0.5}, {1, 0, 0}, kRedOn + "  1.300\xCEH*!G\xCEr" + kColourOff,
       kRedOn + "  1.100\xCEH!\xCEr  " + kColourOff, "  0.500   " + kColourOff, "    U     ", "          ",
       "14.6 22.6", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.U[0]);
    JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, 3);
    for (int i = 0; i < 3; ++i) j.results[i].value[RESULT_U_TOTAL] = c.U[i], j.results[i].validityViolated = c.outside[i];
    j.maxUtilisation = c.U[0];
    Test_Proof_Run.work = j;
    const std::string exceeded_key =
        c.exceeded ? kRedOn + "\xCEH!\xCEr) Ausnutzung gr\x94\xE1" "er als 1: Nachweis nicht erbracht" + kColourOff + "\n "
                   : "";
    // Only U: x1 = x2 = 4.5, x3 = 4.4, x4 = 4.6.
    EXPECT_EQ(Table(), "#OLI_setFlags 640\n\n#SHOWPARA\n0x0\n4\n-1\n \xCEH" "Ausnutzungen\n"
                       "#END_OF_TEXT\n0x0\n-1\n"
                       "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8\n4.4 4.6 4.5 4.5 4.4 4.6 " + c.x56 + "\n"
                       " Lk  " + c.header + "\n"
                       " --  " + c.units + "\n"
                       " 1   " + c.first + "\n"
                       " 2   " + c.second + "\n"
                       " 3   " + c.third + "\n"
                       "#END_OF_TEXT\n"
                       "#OLI_setYPositionCM 1 -0.500000\n#OLI_setFlags 896\n\n#SHOWPARA\n0x0\n3\n-1\n "
                       "U: Gesamtausnutzung\n \xCEH*\xCEr) maximale Ausnutzung\n " + exceeded_key +
                       kRedOn + "\xCEHG\xCEr) G\x81ltigkeitsbereich der Tabelle nicht eingehalten" + kColourOff +
                       "\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
  }
}

// A joint whose ranges alone were checked ("NUR Gültigkeitsbereich der
// Tabellen überprüfen") holds no resistance of the joint in its
// utilisations: the key says so in red, last.  A joint whose check is off
// holds none either, with or without that option, and the key says why.
// Where the switch "Gültigkeitsbereich der Tabellen NICHT überprüfen"
// stays set under that option, not even the ranges were checked: the key
// said they were.
TEST_F(ResultTable, TheKeyOfAJointWhoseResistancesWereNotCheckedSaysItsJointIsNotProved) {
  const std::string tail = kColourOff + "\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n";
  const std::string ranges = " " + kRedOn +
                             "Anschlusstragf\x84higkeit nicht nachgewiesen (NUR G\x81ltigkeitsbereich der Tabellen "
                             "\x81" "berpr\x81" "ft)" + tail;
  const std::string no_ranges = " " + kRedOn +
                                "Anschlusstragf\x84higkeit nicht nachgewiesen (G\x81ltigkeitsbereich der Tabellen "
                                "NICHT \x81" "berpr\x81" "ft)" + tail;
  const std::string off = " " + kRedOn + "Anschlusstragf\x84higkeit nicht nachgewiesen (Knotennachweis ausgeschaltet)" + tail;
  const struct {
    int check_joint, validity_only, not_checked;
    const std::string* said;
  } cases[] = {{1, 1, 0, &ranges}, {1, 1, 1, &no_ranges}, {0, 1, 0, &off}, {0, 0, 0, &off}, {1, 0, 0, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.check_joint) + " " + std::to_string(c.validity_only) + " " +
                 std::to_string(c.not_checked));
    JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, 1);
    j.results[0].value[RESULT_U_TOTAL] = 0.8;
    j.maxUtilisation = 0.8;
    j.checkJoint = c.check_joint;
    j.validityOnly = c.validity_only;
    j.validityNotChecked = c.not_checked;
    Test_Proof_Run.work = j;
    const std::string table = Table();
    EXPECT_NE(table.find(" \xCEH*\xCEr) maximale Ausnutzung\n"), std::string::npos);
    EXPECT_EQ(table.find("nicht nachgewiesen") != std::string::npos, c.said != nullptr) << table;
    if (!c.said) continue;
    ASSERT_GE(table.size(), c.said->size());
    EXPECT_EQ(table.substr(table.size() - c.said->size()), *c.said) << table;
  }
}

TEST_F(ResultTable, WideOrLongTablesAskForTheSmallLayout) {
  // 21 combinations with only a chord force: 1 column and U.
  JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, 21);
  for (int i = 0; i < 21; ++i) Node(j.results[i], -1e3 * (i + 1), 0);
  Test_Proof_Run.work = j;
  std::string table = Table();
  EXPECT_NE(table.find("\n1 1 -1 -1 8 0 0 0 0 0 0 0 2\n4.4 4.6 14.5 14.5 14.4 14.6 14.6 22.6\n"), std::string::npos);
  // Only forces: the title names them alone.
  EXPECT_EQ(table.find(kTitle), std::string::npos);
  EXPECT_NE(table.find(" \xCEHSchnittgr\x94\xE1" "en\n"), std::string::npos);
  // Twenty: the ordinary layout.
  j.loadCount = j.resultCount = 20;
  Test_Proof_Run.work = j;
  EXPECT_NE(Table().find("\n1 1 -1 -1 8\n"), std::string::npos);

  // One combination with nine force columns, U and the rotation control:
  // 11 columns after "Lk".
  j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, 1);
  const int fields[] = {RESULT_N_ED, RESULT_MIP1_ED, RESULT_MOP1_ED, RESULT_N_ED + 1, RESULT_N_ED + 2};
  for (int f : fields) j.results[0].value[f] = 1e6;
  Node(j.results[0], 1e6, 1e6, 1e6, 1e6);
  j.results[0].value[RESULT_U_TOTAL] = 0.5, j.results[0].rotationOk = 1;
  Test_Proof_Run.work = j;
  table = Table();
  // m1 = 2, m2 = 5, m3 = 2: 4.5 + 20, 4.5 + 70, 4.4 + 90, 4.6 + 90, 94.6 + 8, 12.6 + 98
  EXPECT_NE(table.find("\n1 1 -1 -1 8 0 0 0 0 0 0 0 2\n4.4 4.6 24.5 74.5 94.4 94.6 102.6 110.6\n"),
            std::string::npos);
}

TEST_F(ResultTable, NothingWithoutAPrintListOrWhenRowsAndCombinationsDiffer) {
  JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, 2);
  j.results[0].value[RESULT_U_TOTAL] = 0.5;
  j.resultCount = 1;
  Test_Proof_Run.work = j;
  EXPECT_EQ(Table(), "");
  j.resultCount = 2;
  Test_Proof_Run.work = j;
  Print_Joint_Result_Table(&Test_Proof_Run.work, nullptr);
  // Utilisations alone: the title names them alone and no force column.
  const std::string table = Table();
  EXPECT_NE(table.find(" \xCEH" "Ausnutzungen\n"), std::string::npos);
  EXPECT_NE(table.find("\n Lk      U   \n --          \n"), std::string::npos);
}

// The name stands last, after two blanks.  Without the rotation column it
// takes that column's place, 8 characters wide, whose closing rule
// (x6 = 12.6 + 8 = 20.6 with U alone) follows it: the name keeps to
// 8 - 2 = 6 characters, ends in no blank and carries no escape byte or
// line break of its own.  After the rotation column no rule follows and
// the name keeps its length.
TEST_F(ResultTable, ANameIsCutToItsColumnSoThatTheClosingRuleCrossesNoLetter) {
  JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, 4);
  const char* names[] = {"LK1 Volllast", "  ABCDEF  ", "Lk 12 Schnee", "A\xCEHB\nC"};
  for (int i = 0; i < 4; ++i) {
    std::snprintf(j.loads[i].name, sizeof j.loads[i].name, "%s", names[i]);
    j.results[i].value[RESULT_U_TOTAL] = 0.5 - 0.1 * i;
  }
  j.maxUtilisation = 0.5;
  Test_Proof_Run.work = j;
  const std::string governing = "\xCE{C 1 40 140 255}  0.500\xCEH*\xCEr\xCE{C 768}";
  EXPECT_EQ(Table(), "#OLI_setFlags 640\n\n#SHOWPARA\n0x0\n4\n-1\n \xCEH" "Ausnutzungen\n"
                     "#END_OF_TEXT\n0x0\n-1\n"
                     "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8\n4.4 4.6 4.5 4.5 4.4 4.6 12.6 20.6\n"
                     " Lk      U   \n"
                     " --          \n"
                     " 1   " + governing + "  LK1 Vo\n"
                     " 2     0.400 \xCE{C 768}  ABCDEF\n"
                     " 3     0.300 \xCE{C 768}  Lk 12\n"
                     " 4     0.200 \xCE{C 768}  AHBC\n"
                     "#END_OF_TEXT\n"
                     "#OLI_setYPositionCM 1 -0.500000\n#OLI_setFlags 896\n\n#SHOWPARA\n0x0\n3\n-1\n "
                     "U: Gesamtausnutzung\n \xCEH*\xCEr) maximale Ausnutzung\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");

  // With the rotation column in that place (closed by the same rule) the
  // names follow the rule and stand whole.
  for (int i = 0; i < 4; ++i) j.results[i].rotationOk = 1;
  Test_Proof_Run.work = j;
  const std::string table = Table();
  EXPECT_NE(table.find("\n4.4 4.6 4.5 4.5 4.4 4.6 12.6 20.6\n"), std::string::npos);
  EXPECT_NE(table.find(governing + "    " + kOk + "    LK1 Volllast\n"), std::string::npos);
  EXPECT_NE(table.find("    " + kOk + "    Lk 12 Schnee\n"), std::string::npos);
  EXPECT_NE(table.find("    " + kOk + "    AHBC\n"), std::string::npos);
}
