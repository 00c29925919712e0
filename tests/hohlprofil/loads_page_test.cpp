// The loads page's table: its rows in the chosen display unit and back in N
// and Nmm, its columns and pictures by joint type, the clear request, the
// bounds of the values it stores, and the text-file import.  Sheets are
// answered by scripted clicks on a headless 1024 x 768 screen.
#include "loads_page_fixture.h"

namespace {

using namespace loads_page;

/* ---- the table and the joint's rows ---- */

TEST_F(LoadsPage, RowsShowInTheDisplayUnitAndGoBackInNewtonAndNmm) {
  Joint_Type(JOINT_KN);
  joint.loads[0].N1 = 7000, joint.loads[0].M0l = 2500000, joint.loads[0].Vip1 = 300, joint.loads[0].Mop1 = 4000;
  std::snprintf(joint.loads[0].name, sizeof joint.loads[0].name, "Lk 1");
  Build();
  // kN and kNm: 7000 N = 7 kN, 2.5e6 Nmm = 2.5 kNm; Vip1 and Mop1 keep
  // their own places in the table's order.
  std::vector<LoadTableRow> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_DOUBLE_EQ(rows[0].N1, 7);
  EXPECT_DOUBLE_EQ(rows[0].M0l, 2.5);
  EXPECT_DOUBLE_EQ(rows[0].Vip1, 0.3);
  EXPECT_DOUBLE_EQ(rows[0].Mop1, 0.004);
  EXPECT_EQ(std::string(rows[0].name), Name("Lk 1"));

  // kN and kNcm at the next build: the shown numbers stay and mean kNcm.
  joint.loadUnit = 1;
  Build();
  EXPECT_DOUBLE_EQ(joint.loads[0].N1, 7000);      // 7 kN
  EXPECT_DOUBLE_EQ(joint.loads[0].M0l, 25000);    // 2.5 kNcm = 25000 Nmm
  EXPECT_DOUBLE_EQ(Rows()[0].M0l, 2.5);
  // N and Nm: 7 shown stays 7 and is 7 N now.
  joint.loadUnit = 2;
  Build();
  Get_Load_Table_from_Page(&joint);
  EXPECT_DOUBLE_EQ(joint.loads[0].N1, 7);
  EXPECT_DOUBLE_EQ(joint.loads[0].M0l, 2500);     // 2.5 Nm
  EXPECT_DOUBLE_EQ(joint.loads[0].Vip1, 0.3);
  EXPECT_EQ(joint.loadUnit, 2);
  EXPECT_EQ(joint.loadCount, 1);
  EXPECT_EQ(Shown_Table(), -1);  // stored and freed
  EXPECT_EQ(Handle_Loads_Page_Event(), 0);
}

TEST_F(LoadsPage, ColumnsPicturesAndNameFieldsFollowTheJointType) {
  const struct {
    int type, spatial, unit;
    std::vector<std::string> pictures;  // in the order put on the page
    int value_fields, name_x, name_length;
  } cases[] = {
      {JOINT_TY, 0, 2, {"EC3_hohllasten_m3.bmp", "EC3_hohllasten_m3_3.bmp", "EC3_hohllasten_T_pic.bmp"}, 11, 949, 40},
      {JOINT_TY, 1, 0, {"EC3_hohllasten_n1.bmp", "EC3_hohllasten_1.bmp", "EC3_hohllasten_TT_pic.bmp"}, 7, 621, 37},
      {JOINT_X, 1, 1, {"EC3_hohllasten_n2.bmp", "EC3_hohllasten_2.bmp", "EC3_hohllasten_XX_pic.bmp"}, 8, 703, 27},
      {JOINT_KT, 0, 0, {"EC3_hohllasten_n3.bmp", "EC3_hohllasten_1.bmp", "EC3_hohllasten_KT_pic.bmp"}, 9, 785, 17},
      {JOINT_RE, 0, 0, {"EC3_hohllasten_n0.bmp", "EC3_hohllasten_1.bmp", "EC3_hohllasten_RE_pic.bmp"}, 6, 539, 40},
  };
  for (const auto& c : cases) {
    Joint_Type(c.type, c.spatial);
    joint.loadUnit = c.unit;
    Clear_View_Area(area);
    Build();
    std::vector<std::string> pictures;
    int fields = 0, name_x = -1, name_length = -1;
    for (const ViewAreaItem* it = View_Area_Record(area)->first; it; it = it->next) {
      if (it->type == VA_PICTURE) pictures.push_back(it->text);
      if (it->type == VA_FLOAT_FIELD) {
        ++fields;
        EXPECT_EQ(it->y0, 100 + 70 + 10);
      }
      if (it->type == VA_TEXT_FIELD) {
        name_x = it->x0, name_length = it->y1;
        EXPECT_EQ(it->aux, 40);
      }
    }
    EXPECT_EQ(pictures, c.pictures) << c.type;
    EXPECT_EQ(fields, c.value_fields) << c.type;
    EXPECT_EQ(name_x, 10 + 5 + c.name_x) << c.type;  // the table starts 5 right of the page's x
    EXPECT_EQ(name_length, c.name_length) << c.type;
  }
}

TEST_F(LoadsPage, ClearingLeavesOneBlankRowAndNoProtocol) {
  Joint_Type(JOINT_KN);
  Resize_Load_Table(&joint, 3);
  joint.loads[1].N1 = 5000;
  Build();
  Write_File_Bytes(dir_.File("R01_03.EXP"), "JOV-Export-Bauteil: Rahmen (letzte Aktion: Export)\n");
  Loads_Page_Requests.clearTable = 1;
  EXPECT_EQ(Handle_Loads_Page_Event(), -1);
  EXPECT_EQ(Loads_Page_Requests.clearTable, 0);
  EXPECT_FALSE(std::filesystem::exists(dir_.File("R01_03.EXP")));
  Get_Load_Table_from_Page(&joint);
  ASSERT_EQ(joint.loadCount, 1);
  EXPECT_EQ(std::string(joint.loads[0].name), Name(""));
  EXPECT_EQ(Has_Load_Values(&joint.loads[0]), 0);
}

/* ---- the text-file import ---- */

TEST_F(LoadsPage, ATextFileOfAKJointAppendsItsCombinationsInTheTablesUnit) {
  Joint_Type(JOINT_KN);
  Build();
  const std::string file = dir_.File("lasten.txt");
  const struct {
    const char* what;
    std::string text;
    std::vector<std::vector<double>> rows;  // N0l M0l V0l N0r M0r V0r N1 N2 as read
    std::vector<std::string> names;
  } cases[] = {
      {"one line", "Vorspann\n#S\n1 2 3 4 5 6 7 8 Lk A\n", {{1, 2, 3, 4, 5, 6, 7, 8}}, {"Lk A"}},
      {"decimal comma, semicolons, no name", "#S\n1,5;2;3;4;5;6;7;8\n", {{1.5, 2, 3, 4, 5, 6, 7, 8}}, {""}},
      {"a line continued", "#S\n1 2 3 4\n5 6 7 8 B\n", {{1, 2, 3, 4, 5, 6, 7, 8}}, {"B"}},
      // its row is refused (and protocolled, see below); the rows after it are taken
      {"a word among the numbers", "#S\n1 2 3 4 5 6 7 8 gut\n1 2 Wort 4 5 6 7 8\n9 9 9 9 9 9 9 9\n",
       {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 9, 9, 9, 9, 9, 9, 9}}, {"gut", ""}},
  };
  size_t before = Rows().size();
  for (const auto& c : cases) {
    Write_File_Bytes(file, c.text);
    Loads_Page_Requests.textImport = 1;
    Click_Query(410, 230, true);
    Choose_File(file);
    EXPECT_EQ(Handle_Loads_Page_Event(), -1) << c.what;
    EXPECT_EQ(Loads_Page_Requests.textImport, 0);
    const std::vector<LoadTableRow> rows = Rows();
    ASSERT_EQ(rows.size(), before + c.rows.size()) << c.what;
    for (size_t i = 0; i < c.rows.size(); ++i) {
      const LoadTableRow& t = rows[before + i];
      EXPECT_EQ(K_Values(t), c.rows[i]) << c.what;
      EXPECT_EQ(std::string(t.name), Name(c.names[i].c_str())) << c.what;
      EXPECT_EQ(t.N3 + t.Mip1 + t.Mop1 + t.Vip1 + t.Vop1, 0) << c.what;
    }
    before = rows.size();
  }
  EXPECT_TRUE(Shown("mit genau 8 Werten je Kombination eingelesen werden."));
  EXPECT_TRUE(Shown("Es können maximal 10000 Lastkombinationen"_cp));

  // Stored in kN and kNm: the first imported row (after the empty one).
  Get_Load_Table_from_Page(&joint);
  ASSERT_EQ(joint.loadCount, 6);
  const LoadCaseRow& a = joint.loads[1];
  EXPECT_DOUBLE_EQ(a.N0l, 1000);
  EXPECT_DOUBLE_EQ(a.M0l, 2000000);
  EXPECT_DOUBLE_EQ(a.V0l, 3000);
  EXPECT_DOUBLE_EQ(a.N0r, 4000);
  EXPECT_DOUBLE_EQ(a.M0r, 5000000);
  EXPECT_DOUBLE_EQ(a.V0r, 6000);
  EXPECT_DOUBLE_EQ(a.N1, 7000);
  EXPECT_DOUBLE_EQ(a.N2, 8000);
  EXPECT_EQ(std::string(a.name), Name("Lk A"));
  EXPECT_DOUBLE_EQ(joint.loads[2].N0l, 1500);
}

// "1.000,5" was read as 1.0 and its row kept without a word.  A number is
// read whole: German thousands points before a decimal comma are passed
// over, and a row with a value that is no whole number is refused, counted
// as not taken and named with its line in the import protocol; the rows
// after it are read on.  K joint, 8 numbers a row, in kN and kNm:
//   line 2: N0l = 1000.5, N0r = 2500000.25 (thousands points), taken;
//   line 3: "1.000.5" (two points, no comma) is no number: refused;
//   line 4: "3,5x" is no number: refused, with the 7 numbers before it;
//   line 5: a row continued from line 4 is not, it starts anew: taken.
TEST_F(LoadsPage, ANumberIsReadWholeOrItsRowIsRefusedAndProtocolled) {
  Joint_Type(JOINT_KN);
  Build();
  Open_Import_Protocol(1, 0);
  Import_Text("#S\n"
              "1.000,5 0 0 2.500.000,25 0 0 -300 300 Tausender\n"
              "1.000.5 0 0 1 0 0 1 1 zwei Punkte\n"
              "1 2 3 4 5 6 7 3,5x kein Name\n"
              "10 20 30 40 50 60 -70 80 gut\n");
  const std::vector<LoadTableRow> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);  // the empty row and two taken
  EXPECT_EQ(K_Values(rows[1]), (std::vector<double>{1000.5, 0, 0, 2500000.25, 0, 0, -300, 300}));
  EXPECT_EQ(std::string(rows[1].name), Name("Tausender"));
  EXPECT_EQ(rows[2].N1, -70);
  EXPECT_EQ(std::string(rows[2].name), Name("gut"));
  Expect_Refused(2, Unreadable_Reason,
                 {"Zeile 3: 1.000.5 0 0 1 0 0 1 1 zwei Punkte", "Zeile 4: 1 2 3 4 5 6 7 3,5x kein Name"});
  // In the joint in N: 1000.5 kN and 2 500 000.25 kN.
  Get_Load_Table_from_Page(&joint);
  ASSERT_EQ(joint.loadCount, 3);
  EXPECT_EQ(joint.loads[1].N0l, 1000500);
  EXPECT_EQ(joint.loads[1].N0r, 2500000250);
}

// A file whose last combination lacks a number ("600,5 1 0 200 0 0 -30",
// seven of a K joint's eight) left that combination out without a word,
// at the end of the file as before the next key line, with a line end or
// without.  It is refused as a row with a word is: counted in the notice,
// named with its line in the protocol.
TEST_F(LoadsPage, ACombinationThatTheFileCutsShortIsRefusedWithItsLine) {
  const std::string reason = "In ihrer Zeile stehen weniger als die 8 Zahlen einer Kombination, und keine Zeile "
                             "setzt sie fort (siehe Importprotokoll).";
  for (const char* end : {"", "\n", "\n#E\n1 2 3 4 5 6 7 8 anderer Block\n"}) {
    SCOPED_TRACE(end);
    Restart_Loads_Page();
    Restart_Edit_Tables();
    Joint_Type(JOINT_KN);
    Build();
    Open_Import_Protocol(1, 0);
    Import_Text(std::string("#S\n1 0 0 1 0 0 -1 1 Lk 1\n600,5 1 0 200 0 0 -30") + end);
    const std::vector<LoadTableRow> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);  // the empty row and Lk 1
    EXPECT_EQ(std::string(rows[1].name), Name("Lk 1"));
    const std::string head = "1 Lastkombination wurde nicht übernommen:"_cp;
    EXPECT_EQ(Tool_Messages, std::vector<std::string>{head + "\n" + reason});
    EXPECT_EQ(Read_File_Bytes(dir_.File("R01_03.EXP")), head + " " + reason + "\n  Zeile 3: 600,5 1 0 200 0 0 -30\n");
  }
}

// A combination short of a number runs into the next line: it takes that
// line's first number and the rest as its name, and the next combination
// is lost in the name.  Such a name, and any other that begins with a
// number, is said with the line in which its combination begins (for a
// combination on two lines the short one); the combination is taken, as
// the name may be meant so.  A name that only begins with a digit
// ("1.OG") is no number; a combination refused for its values is said
// for those alone.  K joint, 8 numbers:
//   lines 2-3: 600.5 1 0 200 0 0 -30 and 100, named "2 0 0 0 0 0 -40 Lk 2";
//   line 4: eight numbers, then "9 Lk 3";  line 5: named "1.OG Wind";
//   line 6: 2e8 kN beyond any section force, named "5 Kraft".
TEST_F(LoadsPage, ACombinationWhoseNameBeginsWithANumberIsSaidWithItsLine) {
  Joint_Type(JOINT_KN);
  Build();
  Open_Import_Protocol(1, 0);
  Import_Text("#S\n"
              "600,5 1 0 200 0 0 -30\n"
              "100 2 0 0 0 0 0 -40 Lk 2\n"
              "1 2 3 4 5 6 7 8 9 Lk 3\n"
              "1 0 0 1 0 0 -1 1 1.OG Wind\n"
              "2e8 0 0 1 0 0 1 1 5 Kraft\n");
  const std::vector<LoadTableRow> rows = Rows();
  ASSERT_EQ(rows.size(), 4u);  // the empty row and three taken
  EXPECT_EQ(K_Values(rows[1]), (std::vector<double>{600.5, 1, 0, 200, 0, 0, -30, 100}));
  EXPECT_EQ(std::string(rows[1].name), Name("2 0 0 0 0 0 -40 Lk 2"));
  EXPECT_EQ(std::string(rows[2].name), Name("9 Lk 3"));
  EXPECT_EQ(std::string(rows[3].name), Name("1.OG Wind"));
  const std::string beyond = "1 Lastkombination wurde nicht übernommen: In ihren Zeilen steht ein Wert jenseits jeder "
                             "möglichen Schnittgröße (siehe Importprotokoll)."_cp;
  const std::string named = "2 Lastkombinationen wurden mit einem Namen übernommen, der mit einer Zahl beginnt"_cp;
  const std::string why = "Fehlt in der Zeile einer Kombination eine Zahl, nimmt sie die erste Zahl der nächsten "
                          "Zeile und deren Rest als Namen. Bitte prüfen Sie diese Kombinationen (siehe "
                          "Importprotokoll)."_cp;
  ASSERT_EQ(Tool_Messages.size(), 2u);
  EXPECT_EQ(Tool_Messages[1], named + ":\n" + why);
  EXPECT_EQ(Read_File_Bytes(dir_.File("R01_03.EXP")),
            beyond + "\n  Kombination 4: 5 Kraft\n" + named + ": " + why +
                "\n  Zeile 2: 600,5 1 0 200 0 0 -30\n  Zeile 4: 1 2 3 4 5 6 7 8 9 Lk 3\n");
}

// The numbers were read as floats: 1e39 became an infinity in the table,
// which the joint saved and its data file then refused to read.  They are
// read in double precision; a row with a value that is not finite or
// exceeds 10^12 in the table's unit is refused like a row with a word.
// K joint, kN and kNm, 8 numbers a row:
//   line 2: 0.1 and 123456.789 exactly; 1e8 and -1e8 kN at the data file's
//   bound of 1e11 N: taken;
//   lines 3 to 6: 1e39 and 1e13 beyond the reader's bound, "nan", and 1e400
//   beyond a double: refused.
// Stored in N: 0.1 / 0.001 = 100, 123456.789 / 0.001 = 123456789,
// 1e8 / 0.001 = 1e11; the saved table reads back as it was.
TEST_F(LoadsPage, ATextImportReadsDoublesAndRefusesARowOutsideTheTablesRange) {
  Joint_Type(JOINT_KN);
  Build();
  Open_Import_Protocol(1, 0);
  Import_Text("#S\n"
              "0,1 0 0 123456,789 0 0 1e8 -1e8 genau\n"
              "1e39 0 0 0 0 0 0 0 gross\n"
              "0 0 0 0 0 0 1e13 0 knapp\n"
              "0 nan 0 0 0 0 0 0 keine Zahl\n"
              "0 0 0 0 0 1e400 0 0 jenseits\n");
  const std::vector<LoadTableRow> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);  // the empty row and one taken
  EXPECT_EQ(K_Values(rows[1]), (std::vector<double>{0.1, 0, 0, 123456.789, 0, 0, 1e8, -1e8}));
  Expect_Refused(4, Unreadable_Reason,
                 {"Zeile 3: 1e39 0 0 0 0 0 0 0 gross", "Zeile 4: 0 0 0 0 0 0 1e13 0 knapp",
                  "Zeile 5: 0 nan 0 0 0 0 0 0 keine Zahl", "Zeile 6: 0 0 0 0 0 1e400 0 0 jenseits"});
  Get_Load_Table_from_Page(&joint);
  ASSERT_EQ(joint.loadCount, 2);
  EXPECT_EQ(joint.loads[1].N0l, 100);
  EXPECT_EQ(joint.loads[1].N0r, 123456789);
  EXPECT_EQ(joint.loads[1].N1, 1e11);
  EXPECT_EQ(joint.loads[1].N2, -1e11);
  JointRecord read = {};
  Reset_Joint_Data(&read);
  EXPECT_EQ(Saved_And_Read_Back(&read), 0);
  ASSERT_EQ(read.loadCount, 2);
  EXPECT_EQ(read.loads[1].N0r, 123456789);
  EXPECT_EQ(read.loads[1].N1, 1e11);
  EXPECT_EQ(read.loads[1].N2, -1e11);
  Free_Joint_Data(&read);
}

// A NaN, an infinity or a number beyond 10^12 is no readable number; a
// finite value beyond any section force (1e11 N, 1e14 Nmm: in kN and kNm
// 1e8) leaves its row out with a reason of its own, named in the protocol by
// its place among the rows read.
TEST_F(LoadsPage, ValuesThatAreNoNumbersOrBeyondAnySectionForceLeaveTheirRowsOut) {
  Joint_Type(JOINT_KN);
  Build();
  Open_Import_Protocol(1, 0);
  Import_Text("#S\n"
              "1 0 0 1 0 0 1 1 gut\n"
              "nan 0 0 1 0 0 1 1 nan\n"
              "1 0 0 inf 0 0 1 1 inf\n"
              "1 0 0 1 0 0 1e39 1 zu gross\n"
              "2e8 0 0 1 0 0 1 1 Kraft\n"
              "1 -1.5e8 0 1 0 0 1 1 Moment\n"
              "-100000000 100000000 0 1 0 0 1 1 an der Grenze\n");
  const std::vector<LoadTableRow> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);  // the empty row and two taken
  EXPECT_EQ(std::string(rows[1].name), Name("gut"));
  EXPECT_EQ(std::string(rows[2].name), Name("an der Grenze"));
  EXPECT_EQ(rows[2].N0l, -1e8);
  EXPECT_EQ(rows[2].M0l, 1e8);
  const std::string unreadable = Unreadable_Reason;
  const std::string beyond = "In ihren Zeilen steht ein Wert jenseits jeder möglichen Schnittgröße (siehe Importprotokoll)."_cp;
  EXPECT_EQ(Tool_Messages, (std::vector<std::string>{"3 Lastkombinationen wurden nicht übernommen:\n"_cp + unreadable,
                                                     "2 Lastkombinationen wurden nicht übernommen:\n"_cp + beyond}));
  EXPECT_EQ(Read_File_Bytes(dir_.File("R01_03.EXP")),
            "3 Lastkombinationen wurden nicht übernommen: "_cp + unreadable +
                "\n  Zeile 3: nan 0 0 1 0 0 1 1 nan\n  Zeile 4: 1 0 0 inf 0 0 1 1 inf"
                "\n  Zeile 5: 1 0 0 1 0 0 1e39 1 zu gross\n"
                "2 Lastkombinationen wurden nicht übernommen: "_cp + beyond +
                "\n  Kombination 2: Kraft\n  Kombination 3: Moment\n");
}

// A read of the import file that failed ended the file there: the
// combinations before it were appended as the whole file, or, with the
// read tried again, the file's bytes after a failure taken as they came.
// Nothing of such a file is taken, and the notice names the file and the
// reason instead of the file's format.  The file's reads go 16 bytes at a
// time; its third read fails once.
TEST_F(LoadsPage, ATextImportWhoseReadFailsTakesNothingAndSaysWhy) {
  Joint_Type(JOINT_KN);
  Build();
  const std::string file = dir_.File("lasten.txt");
  Write_File_Bytes(file, "#S\n1 2 3 4 5 6 7 8 Lk 1\n1 2 3 4 5 6 7 8 Lk 2\n1 2 3 4 5 6 7 8 Lk 3\n");
  ReadFault fault(file, [](int call, off_t) { return call == 3; }, 16);
  Loads_Page_Requests.textImport = 1;
  Click_Query(410, 230, true);
  Choose_File(file);
  Tool_Messages.clear();
  Handle_Loads_Page_Event();
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Tool_Messages, (std::vector<std::string>{"Die Datei: " + file + " kann nicht gelesen werden "
                                                     "(Ein-/Ausgabefehler); es wird nichts übernommen."_cp}));
}

// On a file system whose calls a signal can interrupt (a network share,
// FUSE), a text import whose open, look at the file opened or end of its
// non-blocking mode a signal interrupted once was refused as a file "nicht
// zu Ende gelesen, da das Programm beendet wird" though nothing ended, and
// one whose seek (back to the first row, after the look at its code page)
// was so interrupted took the file from a wrong place.  Each call is made
// again: the file's combination is appended as without the signal, with
// its name in UTF-8, and nothing is said.
TEST_F(LoadsPage, ATextImportWhoseOpenOrSeekASignalInterruptedOnceIsReadWhole) {
  Joint_Type(JOINT_KN);
  const std::string file = dir_.File("lasten.txt");
  const std::string text = "#S\n1 2 3 4 5 6 7 8 Lk \xC3\x84\xC3\x96\xC3\x9C\n";
  const auto import_once = [&](OpenCall call, int nth) {
    Restart_Loads_Page();
    Restart_Edit_Tables();
    Build();
    Write_File_Bytes(file, text);
    OpenFault fault(file, call, nth);
    Loads_Page_Requests.textImport = 1;
    Click_Query(410, 230, true);
    Choose_File(file);
    Tool_Messages.clear();
    Handle_Loads_Page_Event();
    EXPECT_EQ(OpenFault::Met(), nth > 0);
    EXPECT_TRUE(Tool_Messages.empty());
    const std::vector<LoadTableRow> rows = Rows();
    EXPECT_EQ(rows.size(), 2u);
    if (rows.size() == 2) {
      EXPECT_EQ(std::string(rows[1].name), Name("Lk \x8E\x99\x9A"));
      EXPECT_EQ(K_Values(rows[1]), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
    return OpenFault::Counts();
  };
  const OpenCallCounts counts = import_once(OpenCall::SEEK, 0);
  EXPECT_EQ(counts[OpenCall::OPEN], 1);
  EXPECT_GE(counts[OpenCall::SEEK], 2);  // where the rows begin, and back there after the look at the code page
  for (const auto& [call, nth] : Each_Open_Call(counts)) {
    SCOPED_TRACE(std::string(Open_Call_Name(call)) + " " + std::to_string(nth));
    import_once(call, nth);
  }
}

// A call of the import's open that fails for another reason (an I/O
// error) is said with the file and the reason; a seek that fails so is a
// read that failed: nothing is taken, and the notice names the file and
// the reason, not the file's format.
TEST_F(LoadsPage, ATextImportWhoseOpenOrSeekFailsTakesNothingAndSaysWhy) {
  Joint_Type(JOINT_KN);
  const std::string file = dir_.File("lasten.txt");
  Write_File_Bytes(file, "#S\n1 2 3 4 5 6 7 8 Lk \xC3\x84\n");
  const std::string unread = "Die Datei: " + file + " kann nicht gelesen werden (Ein-/Ausgabefehler)";
  const std::string not_opened = unread + ".", not_read = unread + "; es wird nichts übernommen."_cp;
  const struct {
    OpenCall call;
    int nth;
    std::string said;
  } cases[] = {
      {OpenCall::OPEN, 1, not_opened}, {OpenCall::LOOK, 1, not_opened}, {OpenCall::GET_FLAGS, 1, not_opened},
      {OpenCall::SET_FLAGS, 1, not_opened}, {OpenCall::SEEK, 1, not_read}, {OpenCall::SEEK, 2, not_read},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Open_Call_Name(c.call)) + " " + std::to_string(c.nth));
    Restart_Loads_Page();
    Restart_Edit_Tables();
    Build();
    OpenFault fault(file, c.call, c.nth, EIO);
    Loads_Page_Requests.textImport = 1;
    Click_Query(410, 230, true);
    Choose_File(file);
    Tool_Messages.clear();
    Handle_Loads_Page_Event();
    EXPECT_TRUE(OpenFault::Met());
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Tool_Messages, std::vector<std::string>{c.said});
  }
}

// A value typed or filled into the table beyond any section force became an
// infinite force in Nmm (1e303 kNm = 1e309 Nmm), which the data file saved
// and then refused as damaged.  Whatever the table shows, the joint takes
// values within the bounds the data file keeps (1e11 N, 1e14 Nmm): a number
// typed beyond them, or one that comes to mean more than them when the unit
// changes, is set to 0 with a notice, so that no number is cut silently.
TEST_F(LoadsPage, StoredValuesStayWithinTheBoundsOfTheDataFile) {
  Joint_Type(JOINT_KN);
  joint.loadUnit = 2;  // N and Nm
  joint.loads[0].N1 = 5e10;
  Build();
  auto* row = static_cast<LoadTableRow*>(Get_First_Edit_Table_Row(Shown_Table()));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->N1, 5e10);
  row->N2 = -1e300;  // as typed
  row->M0l = 1e300;
  row->V0l = NAN;
  row->N0l = 1e11;
  row->N0r = 1e8;
  joint.loadUnit = 0;  // kN and kNm: 5e10 shown now means 5e13 N
  Tool_Messages.clear();
  Get_Load_Table_from_Page(&joint);
  EXPECT_EQ(Tool_Messages, std::vector<std::string>{"5 Wert(e) der Lasttabelle liegen jenseits jeder möglichen "
                                                    "Schnittgröße (über 100 Mio. kN bzw. kNm) und wurde(n) auf 0 "
                                                    "gesetzt."_cp});
  EXPECT_EQ(joint.loads[0].N1, 0);
  EXPECT_EQ(joint.loads[0].N2, 0);
  EXPECT_EQ(joint.loads[0].M0l, 0);
  EXPECT_EQ(joint.loads[0].V0l, 0.0);
  EXPECT_EQ(joint.loads[0].N0l, 0);      // 1e11 kN = 1e14 N
  EXPECT_EQ(joint.loads[0].N0r, 1e11);   // 1e8 kN, the bound itself
  JointRecord read = {};
  Reset_Joint_Data(&read);
  EXPECT_EQ(Saved_And_Read_Back(&read), 0);
  EXPECT_EQ(read.loads[0].N0r, 1e11);
  Free_Joint_Data(&read);
}

// A pipe blocked the import on its open, /dev/zero fed the reader without
// end, a folder read as an empty file.  None is read; the notice says what
// the name is, and no other notice blames the format of a file not read.
TEST_F(LoadsPage, AnImportFileThatIsAPipeADeviceOrAFolderIsNotRead) {
  Joint_Type(JOINT_KN);
  Build();
  const std::string file = dir_.File("lasten.txt");
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"ist eine benannte Pipe (FIFO) und keine Datei", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"ist ein Gerät und keine Datei", [&] { ASSERT_EQ(symlink("/dev/zero", file.c_str()), 0); }},
      {"ist ein Ordner und keine Datei", [&] { ASSERT_TRUE(std::filesystem::create_directory(file)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(file);
    c.make();
    Loads_Page_Requests.textImport = 1;
    Click_Query(410, 230, true);
    Choose_File(file);
    Tool_Messages.clear();
    EXPECT_EQ(Handle_Loads_Page_Event(), -1);
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Tool_Messages, (std::vector<std::string>{"Die Datei: " + file + " " + cp850::From_Utf8(c.what) +
                                                         "; sie wird nicht gelesen."}));
  }
  std::filesystem::remove_all(file);
}

// A file that is not there was said as "kann nicht geöffnet werden",
// followed by the advice to check the format of a file that was never
// read; it is said as not there, and that alone.  "~" in the name typed is
// the home folder, as in a terminal.
TEST_F(LoadsPage, AMissingImportFileIsSaidAsNotThereAndTildeIsTheHomeFolder) {
  Joint_Type(JOINT_KN);
  Build();
  ScopedEnv home("HOME", dir_.path().c_str());
  Write_File_Bytes(dir_.File("lasten.txt"), "#S\n1 2 3 4 5 6 7 8 Lk A\n");
  const struct {
    const char* typed;
    std::vector<std::string> said;
    size_t rows;  // the empty row and the rows read
  } cases[] = {
      {"~/lasten.txt", {}, 2},
      {"~/fehlt.txt", {"Die Datei: " + dir_.File("fehlt.txt") + " ist nicht vorhanden."}, 2},
      {"~/fehlt/lasten.txt", {"Die Datei: " + dir_.File("fehlt/lasten.txt") + " ist nicht vorhanden."}, 2},
      {"~", {"Die Datei: " + dir_.path() + " ist ein Ordner und keine Datei; sie wird nicht gelesen."}, 2},
      {"~/lasten.txt  ", {}, 3},  // blanks after the name are cut
      {"lasten~.txt", {"Die Datei: lasten~.txt ist nicht vorhanden."}, 3},  // only a leading "~"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Loads_Page_Requests.textImport = 1;
    Click_Query(410, 230, true);
    Choose_File(c.typed);
    Tool_Messages.clear();
    EXPECT_EQ(Handle_Loads_Page_Event(), -1);
    EXPECT_EQ(Tool_Messages, c.said);
    EXPECT_EQ(Rows().size(), c.rows);
  }
}

// A file written on Linux is UTF-8: its names were read as code page 850,
// so "Ä" became "├ä" in the table and the data file.  A file that is UTF-8
// throughout (with a letter beyond ASCII) is read as UTF-8, any other as
// code page 850, as the position text is; the table keeps code page 850
// (Ä 0x8E, Ö 0x99, Ü 0x9A, ä 0x84, ö 0x94, ß 0xE1).  A line holds 255
// characters, not bytes: 235 digits of the first number, 15 characters
// of the other seven, and the five letters of the name, ten bytes in UTF-8.
TEST_F(LoadsPage, ATextFileInUtf8IsReadAsUtf8AndAnyOtherAsCodePage850) {
  Joint_Type(JOINT_KN);
  const std::string long_line = std::string(234, '0') + "1 2 3 4 5 6 7 8 \xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\n";
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> names;
  } cases[] = {
      {"UTF-8", "Schnittgr\xC3\xB6\xC3\x9F" "en\n#S\n1 2 3 4 5 6 7 8 Lk \xC3\x84\xC3\x96\xC3\x9C\n",
       {"Lk \x8E\x99\x9A"}},
      {"code page 850", "#S\n1 2 3 4 5 6 7 8 Lk \x8E\x99\x9A\n", {"Lk \x8E\x99\x9A"}},
      {"ASCII", "#S\n1 2 3 4 5 6 7 8 Lk 1\n", {"Lk 1"}},
      // a code page 850 letter in one line makes the whole file code page 850
      {"UTF-8 and code page 850 mixed",
       "#S\n1 2 3 4 5 6 7 8 \xC3\x84\n1 2 3 4 5 6 7 8 \x8E\n",
       {"\xC3\x84", "\x8E"}},
      {"a line of 255 characters in UTF-8", "#S\n" + long_line, {"\x8E\x99\x9A\x84\x94"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart_Loads_Page();
    Restart_Edit_Tables();
    Build();
    Import_Text(c.text);
    const std::vector<LoadTableRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1 + c.names.size());
    for (size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(std::string(rows[1 + i].name), Name(c.names[i].c_str()));
    EXPECT_TRUE(Tool_Messages.empty());
  }
  EXPECT_EQ(Rows()[1].N0l, 1);  // 234 zeros and a 1
  EXPECT_TRUE(Shown("Die Schnittgrößen werden aus einer Textdatei in UTF-8 oder Codepage 850"_cp));

  // Refused lines go to the protocol in code page 850.
  Open_Import_Protocol(1, 0);
  Import_Text("#S\n1 2 drei 4 5 6 7 8 Gr\xC3\xB6\xC3\x9F" "e\n1 2 3 4 5 6 7 x \xC3\x84\n");
  Expect_Refused(2, Unreadable_Reason,
                 {"Zeile 2: 1 2 drei 4 5 6 7 8 Gr\x94\xE1" "e", "Zeile 3: 1 2 3 4 5 6 7 x \x8E"});
}

TEST_F(LoadsPage, ASpatialTJointKeepsItsBraceMomentsAndAFileWithoutRowsIsNamed) {
  Joint_Type(JOINT_TY, 1);
  Build();
  const std::string file = dir_.File("lasten.txt");
  Write_File_Bytes(file, "#S\n1 2 3 4 5 6 7 8 9\n");  // N1, Mip1, Vip1 after the chord
  Loads_Page_Requests.textImport = 1;
  Click_Query(410, 230, true);
  Choose_File(file);
  Handle_Loads_Page_Event();
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Rows()[1].N1, 7);
  EXPECT_EQ(Rows()[1].Mip1, 8);
  EXPECT_EQ(Rows()[1].Vip1, 9);

  Tool_Messages.clear();
  Write_File_Bytes(file, "#X\n1 2 3 4 5 6 7 8 9\n");
  Loads_Page_Requests.textImport = 1;
  Click_Query(410, 230, true);
  Choose_File(file);
  Handle_Loads_Page_Event();
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Tool_Messages, (std::vector<std::string>{"Es wurden keine Schnittgrößenkombinationen eingelesen.\n"
                                                     "Bitte überprüfen Sie das Dateiformat."_cp}));

  // Cancelled: no file is asked for.
  Loads_Page_Requests.textImport = 1;
  Click_Query(410, 230, false);
  EXPECT_EQ(Handle_Loads_Page_Event(), -1);
  EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(LoadsPage, RowsBeyondTheTablesLimitAreLeftOutWithANotice) {
  Joint_Type(JOINT_RE);
  Resize_Load_Table(&joint, 9999);
  Build();
  Import_Text("#S\n1 2 3 4 5 6 a\n1 2 3 4 5 6 b\n1 2 3 4 5 6 c\n");
  EXPECT_EQ(Rows().size(), 10000u);
  EXPECT_EQ(std::string(Rows().back().name), Name("a"));
  EXPECT_EQ(Tool_Messages, (std::vector<std::string>{"2 Lastkombinationen wurden nicht übernommen:\n"
                                                     "Die Tabelle fasst höchstens 10000 Lastkombinationen."_cp}));
}

// The reader stops at the table's 10000 rows; every row of the file beyond
// them counts as not taken, in the notice and in the import protocol.  The
// table starts with its one empty row, so 9999 rows of the file are taken.
TEST_F(LoadsPage, EveryRowOfTheFileThatIsNotTakenIsCountedAndProtocolled) {
  const struct {
    int rows;
    std::string count;
  } cases[] = {{10002, "3 Lastkombinationen wurden"}, {100000, "90001 Lastkombinationen wurden"},
               {10000, "1 Lastkombination wurde"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    Restart_Loads_Page();
    Restart_Edit_Tables();
    Open_Import_Protocol(1, 0);
    Joint_Type(JOINT_RE);
    Resize_Load_Table(&joint, 1);
    Build();
    std::string text = "#S\n";
    for (int i = 0; i < c.rows; ++i) text += "1 2 3 4 5 6 r" + std::to_string(i + 1) + "\n";
    Import_Text(text + "#E\n1 2 3 4 5 6 anderer Block\n");  // the other block's row is none of them
    EXPECT_EQ(Rows().size(), 10000u);
    EXPECT_EQ(std::string(Rows().back().name), Name("r9999"));
    const std::string reason = "Die Tabelle fasst höchstens 10000 Lastkombinationen."_cp;
    EXPECT_EQ(Tool_Messages, std::vector<std::string>{c.count + " nicht übernommen:\n"_cp + reason});
    EXPECT_EQ(Read_File_Bytes(dir_.File("R01_03.EXP")), c.count + " nicht übernommen: "_cp + reason + "\n");
  }
}

}  // namespace
