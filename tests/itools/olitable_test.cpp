// The generic table writer: the block byte for byte, sentinels and sums,
// row reduction, marked values, footnotes, groups, the column check and the
// value table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "itools/olitable.h"
#include "itools/toolsmsg.h"
#include "oliwriters.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace olitable_test {

namespace {

// Holds every text the host message sink hands to Collect. SetUp clears it, so a test sees only
// the messages raised by its own calls.
std::vector<std::string> messages;
// Sink for Set_Host_Message_Sink. Each text is copied into a std::string, so the writer's buffer
// may be reused after the call.
void Collect(const char* text) { messages.push_back(text); }

// Each test gets a null columns pointer and an empty MemFile. TearDown frees the columns and puts
// the writers and the message sink back, so nothing set here reaches the next test of the batch.
class TableWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    // Brings the print-list writers back to their starting state before each test, so output
    // expected byte for byte does not depend on which tests ran earlier.
    Restart_Print_List_Writers();
    messages.clear();
  }
  void TearDown() override {
    Free_OLI_Table_Columns(&columns);
    Restart_Print_List_Writers();
    // Without this reset, messages from later tests would still go into this file's vector.
    Set_Host_Message_Sink(nullptr);
  }
  // Stores the allocation in the fixture, where TearDown releases it. Tests that leave column 0 as
  // allocated get the "Nr" column of row numbers 1, 2, 3 in the output.
  OLITableColumn* Columns(int n) {
    Alloc_OLI_Table_Columns(n, &columns);
    return columns;
  }
  // snprintf cuts each text to its field and always ends it with a terminator. Only the pointer to
  // values is stored, so the array must still exist when OliTabelle runs.
  static void Numeric(OLITableColumn& c, const char* header, const char* unit, int width,
                      int decimals, const double* values) {
    std::snprintf(c.header, sizeof c.header, "%s", header);
    std::snprintf(c.type, sizeof c.type, "%s", unit);
    c.width = width;
    c.decimals = decimals;
    c.values = values;
  }
  // The data rows of a table block: the lines after the unit row up to the
  // block end.
  static std::vector<std::string> Data_Rows(const std::string& text, int header_lines) {
    std::vector<std::string> rows;
    size_t at = text.find("#SHOWTABLE\n");
    for (int i = 0; i < 4 + header_lines; ++i) at = text.find('\n', at) + 1;
    while (text.compare(at, 12, "#END_OF_TEXT") != 0) {
      const size_t end = text.find('\n', at);
      rows.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return rows;
  }
  OLITableColumn* columns = nullptr;
  MemFile out;
};

// In the first test the 2e100 prints as "n.e." and also makes the column sum "n.e." instead of
// 12.5 - 3.4 = 9.1.
const double kThree[] = {12.5, -3.4, 2e100};
// Three fixed records of 8 characters, the width that Name_Column sets, padded with NULs: "Gurt"
// takes 4 characters, "Strebe" and "Knoten" 6 each.
const char kNames[] = "Gurt\0\0\0\0Strebe\0\0Knoten\0\0";

void Name_Column(OLITableColumn& c) {
  // The header row shows this as "Name" without the leading minus, and the texts come out
  // left-aligned ("Gurt  "), while the numbers are right-aligned.
  std::snprintf(c.header, sizeof c.header, "-Name");
  std::snprintf(c.type, sizeof c.type, "TXT");
  c.width = 8;  // also the record length of the texts
  c.values = kNames;
}

}  // namespace

TEST_F(TableWriter, BlockWithUnitRowSeparatorsAndANotDeterminableSum) {
  OLITableColumn* c = Columns(3);
  Numeric(c[1], "N", "kN", 6, 1, kThree);
  // Adds a sum row after the data rows. Because one value is 2e100, that row shows "n.e." instead
  // of a number.
  c[1].sum_flag = 1;
  Name_Column(c[2]);
  // Flags 0 keeps the unit row and the y moves: the block is framed by a move of 0.1 before it and
  // a move of -0.4 after it, which the NO_MOVES tests do not have.
  EXPECT_EQ(OliTabelle(out.get(), 3, 3, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr),
            0);
  // Widths: "Nr" 4 (given), N 6 (given; header 1+1, unit 2+1), Name 8.
  // Separators after 4+1 = 5 and 5+6+1 = 12 characters.  The header "N"
  // centred in 6 starts at 3 and is moved to end one decimal before the
  // edge (start 4); the unit "kN" likewise (start 3).
  const std::string expected =
      "#OLI_setYPositionCM 1 0.100000\n"
      "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 5.000000 12.000000\n" +
      std::string("   ╬rNr      ╬rN   ╬rName   \n"_cp) +
      "          ╬rkN          \n"_cp +
      "     1   12.5   Gurt  \n"
      "     2   -3.4   Strebe\n"
      "     3   n.e.   Knoten\n" +
      "     \xB2" + "  n.e.           ╬{╬L 0 -1 -1 0.000000 0.000000 }\n"_cp +
      "#END_OF_TEXT\n#OLI_setYPositionCM 1 -0.400000\n";
  EXPECT_EQ(out.Text(), expected);
}

TEST_F(TableWriter, SumsSkipDashesAutoAndEmptyCells) {
  // -2e100 prints as "---", 3e100 as "auto" and -3e100 as an empty cell. None of them enters the
  // sum, so only 12.5, -3.4 and 1.0 are added.
  const double values[] = {12.5, -3.4, -2e100, 3e100, -3e100, 1.0};
  OLITableColumn* c = Columns(2);
  Numeric(c[1], "N", "kN", 6, 1, values);
  c[1].sum_flag = 1;
  // With column 1's separator off, the positions line keeps only 5.000000 (after "Nr"), and the
  // count line ends in 1 instead of 2.
  c[1].separator_flag = 0;
  // Without the unit row and the moves, the output starts directly at "#SHOWTABLE" and ends at
  // "#END_OF_TEXT".
  OliTabelle(out.get(), 2, 6, c, nullptr, nullptr, 0, OLI_TABLE_NO_UNIT_ROW | OLI_TABLE_NO_MOVES,
             nullptr, nullptr, 0, nullptr);
  // 12.5 - 3.4 + 1.0 = 10.1
  EXPECT_EQ(out.Text(),
            "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 5.000000\n" + std::string("   ╬rNr      ╬rN \n"_cp) +
                "     1   12.5\n     2   -3.4\n     3    ---\n     4   auto\n     5       \n"
                "     6    1.0\n" +
                "     \xB2" + "   10.1 ╬{╬L 0 -1 -1 0.000000 0.000000 }\n"_cp + "#END_OF_TEXT\n");
}

TEST_F(TableWriter, SentinelsAreNeverGoverning) {
  // 2e100, -2e100 and -1e100 print as "n.e.", "---" and a special cell. The expected rows show
  // that none of them is marked, although each would be the extreme by plain value.
  const double values[] = {1.0, 2e100, 3.0, -2e100, -1e100};
  OLITableColumn* c = Columns(2);
  Numeric(c[1], "x", "m", 5, 0, values);
  c[1].underline_mode = 1;  // the largest: 3, not 2e100
  c[1].bold_mode = -2;      // the smallest absolute: 1, not -2e100
  // NO_HEADER_WIDTHS keeps the given width 5, so the header "x" and the unit "m" do not widen the
  // column.
  OliTabelle(out.get(), 2, 5, c, nullptr, nullptr, 0,
             OLI_TABLE_NO_UNIT_ROW | OLI_TABLE_NO_MOVES | OLI_TABLE_NO_HEADER_WIDTHS, nullptr,
             nullptr, 0, nullptr);
  const std::vector<std::string> expected = {
      "     1 ╬b    1╬r"_cp, "     2  n.e.", "     3 ╬u    3╬r"_cp, "     4   ---",
      "     5   -\xEC "};
  EXPECT_EQ(Data_Rows(out.Text(), 1), expected);
}

TEST_F(TableWriter, ReductionKeepsFirstLastExtremesTurnsAndSignChanges) {
  const double rising[] = {2, 4, 7, 5, 3, 2.2};    // turns at row 2 (also its maximum)
  const double signs[] = {1, 1, 1, -1, -1, -1};    // changes sign between rows 3 and 4
  OLITableColumn* c = Columns(3);
  Numeric(c[1], "a", "m", 4, 0, rising);
  Numeric(c[2], "b", "m", 4, 0, signs);
  // Rows kept: row 1 (first row, and the 2 that is column a's smallest), row 3 (the 7 where a
  // turns), row 4 (where b becomes -1) and row 6 (last row, where 2.2 prints as 2 with 0
  // decimals). Rows 2 and 5 are dropped.
  OliTabelle(out.get(), 3, 6, c, nullptr, nullptr, 0,
             OLI_TABLE_REDUCE | OLI_TABLE_EXTREMES_ONLY | OLI_TABLE_NO_MOVES, nullptr, nullptr, 0,
             nullptr);
  const std::vector<std::string> expected = {"     1    2    1", "     3    7    1",
                                             "     4    5   -1", "     6    2   -1"};
  EXPECT_EQ(Data_Rows(out.Text(), 2), expected);

  MemFile extremes;  // 0x100 alone: each column's largest and smallest only
  // Without REDUCE only rows holding an extreme stay: row 1 (a = 2 smallest, b = 1 largest, the
  // first of them), row 3 (a = 7) and row 4 (the first b = -1). Row 6 goes, because 2.2 is above
  // 2.
  OliTabelle(extremes.get(), 3, 6, c, nullptr, nullptr, 0,
             OLI_TABLE_EXTREMES_ONLY | OLI_TABLE_NO_MOVES, nullptr, nullptr, 0, nullptr);
  const std::vector<std::string> only = {"     1    2    1", "     3    7    1",
                                         "     4    5   -1"};
  EXPECT_EQ(Data_Rows(extremes.Text(), 2), only);
}

TEST_F(TableWriter, GoverningSelectorMarksOverAllNumericColumns) {
  const double a[] = {1, 8, 3};
  const double b[] = {-4, 8, 2};
  OLITableColumn* c = Columns(3);
  Numeric(c[1], "a", "m", 4, 0, a);
  Numeric(c[2], "b", "m", 4, 0, b);
  const int flags = OLI_TABLE_NO_UNIT_ROW | OLI_TABLE_NO_MOVES;
  // With selector 999 only one cell is bold: the 8 of column a in row 2.
  OliTabelle(out.get(), 3, 3, c, nullptr, nullptr, 999, flags, nullptr, nullptr, 0, nullptr);
  // 8 in both columns: the first column wins the tie
  const std::vector<std::string> bold = {"     1    1   -4", "     2 ╬b   8╬r    8"_cp,
                                         "     3    3    2"};
  EXPECT_EQ(Data_Rows(out.Text(), 1), bold);
  MemFile both;
  // With 9999 the marks become underlines, and the overall smallest value, -4 in column b, is
  // marked as well as the 8.
  OliTabelle(both.get(), 3, 3, c, nullptr, nullptr, 9999, flags, nullptr, nullptr, 0, nullptr);
  const std::vector<std::string> underlined = {"     1    1 ╬u  -4╬r"_cp,
                                               "     2 ╬u   8╬r    8"_cp, "     3    3    2"};
  EXPECT_EQ(Data_Rows(both.Text(), 1), underlined);
  MemFile within;  // a selector within the column count marks nothing
  OliTabelle(within.get(), 3, 3, c, nullptr, nullptr, 2, flags, nullptr, nullptr, 0, nullptr);
  // No marker character may appear in any row.
  for (const std::string& row : Data_Rows(within.Text(), 1))
    EXPECT_EQ(row.find("╬"_cp), std::string::npos) << row;
}

TEST_F(TableWriter, SeparatorLinesOfOneAndTwoColumns) {
  const double v[] = {1, 2};
  OLITableColumn* c = Columns(2);
  Numeric(c[0], "a", "m", 4, 0, v);
  const int flags = OLI_TABLE_NO_UNIT_ROW | OLI_TABLE_NO_MOVES;
  // With one column there is no boundary between columns, so the count line ends in 0 and no
  // positions line follows. The header row comes directly after the count line.
  OliTabelle(out.get(), 1, 2, c, nullptr, nullptr, 0, flags, nullptr, nullptr, 0, nullptr);
  EXPECT_EQ(out.Text(), "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n" + std::string("    ╬ra \n"_cp) +
                            "     1\n     2\n#END_OF_TEXT\n");
  c[0].separator_flag = 0;
  MemFile two;
  OliTabelle(two.get(), 2, 2, c, nullptr, nullptr, 0, flags, nullptr, nullptr, 0, nullptr);
  // With two columns and column 0's separator off, the count line also ends in 0, but an empty
  // line follows it. Only these first 33 characters are compared.
  EXPECT_EQ(two.Text().substr(0, 33), "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n\n ");
}

TEST_F(TableWriter, TooFewAllocatedColumnsGiveAMessageAndARedLine) {
  // Installs Collect, so the one host message of the failure can be checked below.
  Set_Host_Message_Sink(Collect);
  const double v[] = {1, 2};
  OLITableColumn* c = Columns(3);
  Numeric(c[0], "a", "m", 4, 0, v);
  // Asking for 4 columns when 3 are allocated returns -1 and writes no table. Instead the output
  // is a paragraph in style 4, framed as Para in oliwriters.h frames it.
  EXPECT_EQ(OliTabelle(out.get(), 4, 2, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr),
            -1);
  const std::string red = "\xCE{C 1 230 0 0}", off = "\xCE{C 768}";
  const std::string line = red + "Tabelle kann nicht ausgegeben werden: zu wenig Spalten allociert" +
                           off + " ";
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n " + line + red + "\xCEH!!" + off +
                            "\n#END_OF_TEXT\n0x0\n-1\n");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch");

  // With the markers off the marker is empty, and the red line stays.
  OLI_Markers_Off = 1;
  MemFile quiet;
  EXPECT_EQ(OliTabelle(quiet.get(), 4, 2, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr),
            -1);
  EXPECT_EQ(quiet.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n " + line + "\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(TableWriter, ColumnsWidenedToTheirValuesMeasureEachCellAsItIsPrinted) {
  const struct {
    std::vector<double> values;
    int width, decimals;
    std::vector<std::string> rows;  // a blank before each row and each cell
  } cases[] = {
      // Widest "-2.25" is 5 characters, plus 1: the given 6 stays; 1e100 is
      // the infinity sign " \xEC ", not a number of a hundred digits.
      {{1.5, 1e100, -2.25}, 6, 2, {"    1.50", "      \xEC ", "   -2.25"}},
      // The widest cell is the negative one, not the largest magnitude:
      // "-1.50" 5 + 1 = 6.
      {{-1.5, 9.9}, 2, 2, {"   -1.50", "    9.90"}},
      // "n.e." 4 + 1 = 5; a NaN prints as "n.e." as well.
      {{2e100, 1.0, NAN}, 1, 0, {"   n.e.", "      1", "   n.e."}},
  };
  // Each case allocates one fresh column and writes into its own MemFile, so the cases share no
  // output.
  for (const auto& k : cases) {
    MemFile f;
    OLITableColumn* c = Columns(1);
    Numeric(c[0], "a", "m", k.width, k.decimals, k.values.data());
    c[0].separator_flag = 0;
    // WIDEN_TO_VALUES with NO_HEADER_WIDTHS sizes the column from its printed cells alone; the
    // header "a" and the unit "m" play no part.
    OliTabelle(f.get(), 1, static_cast<int>(k.values.size()), c, nullptr, nullptr, 0,
               OLI_TABLE_WIDEN_TO_VALUES | OLI_TABLE_NO_UNIT_ROW | OLI_TABLE_NO_MOVES |
                   OLI_TABLE_NO_HEADER_WIDTHS,
               nullptr, nullptr, 0, nullptr);
    // One column without separators has no positions line, so header_lines 0 skips just the header
    // row as the fourth line. The first value is streamed to identify a failing case.
    EXPECT_EQ(Data_Rows(f.Text(), 0), k.rows) << k.values[0];
  }
}

TEST_F(TableWriter, NothingWithoutFileRowsOrSwitchButTheClosingFlags) {
  const double v[] = {1};
  OLITableColumn* c = Columns(1);
  Numeric(c[0], "a", "m", 4, 0, v);
  // Zero rows still returns 0, and no table block is written.
  EXPECT_EQ(OliTabelle(out.get(), 1, 0, c, nullptr, nullptr, 0, OLI_TABLE_KEEP_TOGETHER, nullptr,
                       nullptr, 0, nullptr),
            0);
  Set_OLI_Table_Switch(0);
  OliTabelle(out.get(), 1, 1, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  // After both calls, zero rows with KEEP_TOGETHER and then one row with the switch at 0, the
  // whole output is this single flags line.
  EXPECT_EQ(out.Text(), "#OLI_setFlags 896\n");
}

TEST_F(TableWriter, FootnoteMarksWidenTheColumnAndFollowTheTable) {
  // Returns the new footnote's number, counted from 1 in order of adding. A repeated key or a
  // repeated mark gives 0 and adds nothing.
  EXPECT_EQ(Add_OLI_Table_Footnote(7, "a)", "nach Tabelle 7.2"), 1);
  EXPECT_EQ(Add_OLI_Table_Footnote(7, "b)", "anders"), 0);  // known key
  EXPECT_EQ(Add_OLI_Table_Footnote(8, "a)", "anders"), 0);  // known mark
  EXPECT_EQ(Add_OLI_Table_Footnote(9, "c)", "nie benutzt"), 2);
  const double v[] = {1.5, 2.5};
  // Row 1 refers to footnote key 7; the 0 gives row 2 no footnote.
  const int keys[] = {7, 0};
  OLITableColumn* c = Columns(2);
  Numeric(c[1], "x", "m", 5, 1, v);
  c[1].footnote_keys = keys;
  // The moves stay on, so reserve-space and y-position lines frame the footnote paragraph after
  // the block. Only a) is printed, because no row refers to key 9.
  OliTabelle(out.get(), 2, 2, c, nullptr, nullptr, 0, OLI_TABLE_NO_UNIT_ROW, nullptr, nullptr, 0,
             nullptr);
  // width 5 + 2 for the widest mark; the value keeps its place
  const std::string text = out.Text();
  const std::vector<std::string> rows = {"     1   1.5╬/a)╬r"_cp, "     2   2.5  "};
  EXPECT_EQ(Data_Rows(text, 1), rows);
  EXPECT_NE(text.find(" 1 0 -1 -1 1\n 5.000000\n"), std::string::npos);
  const std::string after =
      "#END_OF_TEXT\n#OLI_setYPositionCM 1 -0.400000\n#OLI_reserveSpaceCM 0.572000\n"
      "#OLI_setYPositionCM 1 -0.114000\n"
      "\n#SHOWPARA\n0x0\n3\n-1\n" +
      std::string(" ╬/a)╬r nach Tabelle 7.2\n"_cp) +
      "#END_OF_TEXT\n0x0\n-1\n#OLI_setYPositionCM 1 0.228000\n"
      "#OLI_setMarginsCM 1 0.000000 0.000000\n";
  EXPECT_EQ(text.substr(text.find("#END_OF_TEXT")), after);
  // The footnote list outlives the table call: it still holds both entries until it is cleared.
  EXPECT_EQ(Get_OLI_Table_Footnote_Count(), 2);
  Clear_OLI_Table_Footnotes();
  EXPECT_EQ(Get_OLI_Table_Footnote_Count(), 0);
}

TEST_F(TableWriter, GroupRowOverJoinedColumns) {
  const double v[] = {1};
  OLITableColumn* c = Columns(3);
  Numeric(c[1], "N", "kN", 3, 0, v);
  Numeric(c[2], "M", "kNm", 4, 0, v);
  std::snprintf(c[1].group_title, sizeof c[1].group_title, "Schnittkraefte");
  // The title "=" joins column 2 to the group opened by column 1, so one title spans both columns.
  std::snprintf(c[2].group_title, sizeof c[2].group_title, "=");
  OliTabelle(out.get(), 3, 1, c, nullptr, nullptr, 0, OLI_TABLE_NO_MOVES, nullptr, nullptr, 0,
             nullptr);
  // The title (14) needs 14 + 2 over the two columns: 4 + 4 grow in turn to
  // 8 + 8, spanning 8 + 1 + 8 = 17 characters; left gap round(1.5) = 2.
  EXPECT_EQ(out.Text(), "#SHOWTABLE\n 0 0 0\n 2 1 -1 -1 2\n 5.000000 14.000000\n" +
                            std::string("         ╬rSchnittkraefte \n"_cp) +
                            "   ╬rNr      ╬rN        ╬rM   \n"_cp +
                            "          ╬rkN       ╬rkNm  \n"_cp +
                            "     1        1        1\n#END_OF_TEXT\n");
}

TEST_F(TableWriter, OptionsReverseLeaveOutAndDrawLines) {
  const double v[] = {1, 2, 3};
  OLITableColumn* c = Columns(2);
  Numeric(c[1], "a", "m", 4, 0, v);
  OLITableOptions options;
  // Init sizes the per-row arrays for 3 rows, so row_print can be indexed from 0 to 2. Setting
  // row_print[1] to 0 leaves out row 2.
  Init_OLI_Table_Options(&options, 3);
  options.flags = OLI_TABLE_NO_UNIT_ROW | OLI_TABLE_NO_MOVES | OLI_TABLE_REVERSED;
  options.row_print[1] = 0;
  const int separators[] = {1, 1, 1};
  const int group_lines[] = {1, 0, 0};
  options.separators = separators;
  // Only pointers are stored in options, so the two arrays must exist until the call below
  // returns.
  options.group_lines = group_lines;
  OliTabelle_With_Options(out.get(), 3, 2, c, &options);
  // Free releases the row array and sets it to null, which the next line checks.
  Free_OLI_Table_Options(&options);
  EXPECT_EQ(options.row_print, nullptr);
  // Output position 0 is row 3: the group line of its own, then the
  // separator; row 1 is the last output and gets no separator.
  const std::vector<std::string> rows = {"     3    3", " ╬{╬L 0 -1 -1 0.500000 0.500000 } ╬{╬L 0 -1 -1 1.000000 1.000000 }"_cp,
                                         "     1    1"};
  EXPECT_EQ(Data_Rows(out.Text(), 1), rows);
  MemFile plain;  // the group lines were handed over for that call only
  // Null options means no reversal, no left-out rows and no extra lines. With the unit row back
  // (header_lines 2), all three rows are printed plainly.
  OliTabelle_With_Options(plain.get(), 3, 2, c, nullptr);
  EXPECT_EQ(Data_Rows(plain.Text(), 2).size(), 3u);
}

TEST_F(TableWriter, ValueTableOfNumbersAndBars) {
  const double forces[] = {1.5, -2.25};
  const OLITableBar bars[] = {{2, 6, 0}, {3, 7, 2}};  // 2 x 20 mm, 3 x 25 mm in bundles of 2
  // The unit "GEW" selects bar cells, as in CellsOfEveryType, so the second item formats
  // OLITableBar values instead of doubles.
  const OLIValueTableItem items[] = {{"N", "kN", forces, 5, 2, 1.0},
                                     {"Stäbe"_cp, "GEW", bars, 12, 0, 1.0}};
  Write_OLI_Value_Table(out.get(), 2, 2, items);
  // names 5 wide, units 2 wide, values 16 wide (the bundle text):
  // positions 5 + 1, 5 + 2 + 3, 10 + 16 + 1
  const std::string bar1 = " ╬b ╬b2 "_cp + std::string(1, '\x8C') + " 20╬r         ╬r"_cp;
  const std::string bar2 = " ╬b ╬b3 "_cp + std::string(1, '\x8C') + " 25 2er Bnd.╬r╬r"_cp;
  EXPECT_EQ(out.Text(), "#OLI_setYPositionCM 1 0.100000\n"
                        "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 6.000000 10.000000 27.000000\n" +
                            std::string(" ╬bN╬r      kN╬r             1.50            -2.25"_cp) +
                            " ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"_cp +
                            " ╬u╬bStäbe╬r╬u  ╬r  "_cp + bar1 + bar2 + "\n" +
                            "#END_OF_TEXT\n#OLI_setYPositionCM 1 -0.400000\n");
}

TEST_F(TableWriter, CellsOfEveryType) {
  OLITableColumn* c = Columns(1);
  char cell[OLI_TABLE_CELL_SIZE];
  std::snprintf(c[0].type, sizeof c[0].type, "CHAR");
  // "CHAR" reads one character per row, so row 1 of "xy" is 'y'. The two ints before the buffer
  // choose underline and bold, as the 1s in the later calls show.
  EXPECT_STREQ(Format_OLI_Table_Cell(c, "xy", 1, 5, 5, 0, 1.0, 0, 0, cell, nullptr), "   y  ");
  std::snprintf(c[0].type, sizeof c[0].type, "cm╬/2"_cp);
  const double tiny[] = {1e-9, 2.0};
  // 1e-9 rounds to zero at 2 decimals and is printed as a dash.
  EXPECT_STREQ(Format_OLI_Table_Cell(c, tiny, 0, 5, 5, 2, 1.0, 0, 0, cell, nullptr), "   -  ");
  EXPECT_STREQ(Format_OLI_Table_Cell(c, tiny, 1, 5, 5, 2, 10.0, 0, 1, cell, nullptr),
               " ╬b20.00╬r"_cp);  // times the scale factor
  std::snprintf(c[0].type, sizeof c[0].type, "ZZ");
  EXPECT_STREQ(Format_OLI_Table_Cell(c, nullptr, 2, 3, 3, 5, 1.0, 1, 0, cell, nullptr),
               " ╬u  7╬r"_cp);  // row 2 from the first number 5
  std::snprintf(c[0].type, sizeof c[0].type, "GEW");
  const OLITableBar bars[] = {{-1, 0, 0}, {0, 0, 0}, {1, 99, 0}};
  EXPECT_STREQ(Format_OLI_Table_Cell(c, bars, 0, 6, 6, 0, 1.0, 0, 0, cell, nullptr), " ---   ");
  EXPECT_STREQ(Format_OLI_Table_Cell(c, bars, 1, 6, 6, 0, 1.0, 0, 0, cell, nullptr), "       ");
  EXPECT_STREQ(Format_OLI_Table_Cell(c, bars, 2, 6, 6, 0, 1.0, 0, 0, cell, nullptr), " ???   ");
}

TEST_F(TableWriter, TextCellsStayInsideTheirRecords) {
  struct Member {
    char name[6];
    double length;
  };
  Member members[] = {{"Gurt", 1.0}, {"", 2.0}};
  std::memcpy(members[1].name, "Strebe", 6);  // fills its record, no terminator
  OLITableColumn* c = Columns(1);
  std::snprintf(c[0].type, sizeof c[0].type, "TXT");
  // A stride of sizeof(Member) steps from one name to the next over the double between them. The
  // fifth argument, 6, matches the name array, so "Strebe" without a terminator comes out as
  // exactly its six characters.
  c[0].stride = sizeof(Member);
  char cell[OLI_TABLE_CELL_SIZE];
  EXPECT_STREQ(Format_OLI_Table_Cell(c, members, 1, 10, 6, 0, 1.0, 0, 0, cell, nullptr),
               "   Strebe  ");
  EXPECT_STREQ(Format_OLI_Table_Cell(c, members, 0, 5, 6, 0, 1.0, 0, 0, cell, nullptr),
               "   Gur");  // cut to the column
  std::vector<char> long_text(1200, 'x');
  long_text[1100] = '\0';
  c[0].stride = -1;
  EXPECT_STREQ(Format_OLI_Table_Cell(c, long_text.data(), 0, 6, 1200, 0, 1.0, 0, 0, cell, nullptr),
               "   ??? ");
}

TEST(TableSearches, BestValueSkipsNotDeterminableAndEmptyValues) {
  const double v[] = {3, -5, 2e100, 1, -3e100};
  // Modes on {3, -5, 2e100, 1, -3e100}: 0 picks the largest (3), 1 the smallest (-5), 2 the
  // largest magnitude (-5), 3 the smallest magnitude (1). The two sentinels are never chosen.
  EXPECT_EQ(Find_Best_Value_Index(0, 5, v, nullptr), 0);
  EXPECT_EQ(Find_Best_Value_Index(1, 5, v, nullptr), 1);
  EXPECT_EQ(Find_Best_Value_Index(2, 5, v, nullptr), 1);
  EXPECT_EQ(Find_Best_Value_Index(3, 5, v, nullptr), 3);
  const int flags[] = {1, 0, 1, 0, 1};
  // The zero flags leave out -5 and 1, so the smallest value left is the 3 at index 0.
  EXPECT_EQ(Find_Best_Value_Index(1, 5, v, flags), 0);
  const double only[] = {2e100, -2e100, 3e100};
  // When only sentinels are present there is no value to pick, and the result is -1.
  EXPECT_EQ(Find_Best_Value_Index(0, 3, only, nullptr), -1);
  const double ties[] = {4, 4, -4};
  EXPECT_EQ(Find_Best_Value_Index(2, 3, ties, nullptr), 0);  // the first on ties
}

TEST(TableSearches, VisibleWidthCountsRaisedCharactersSmaller) {
  EXPECT_EQ(Visible_Text_Width("f╬\\yk╬r"_cp), 2);       // 3 - 0.4
  EXPECT_EQ(Visible_Text_Width("x╬/123456╬r"_cp), 5);   // 7 - 1.2
  // The markers around "Nr" add no width; only the two letters count.
  EXPECT_EQ(Visible_Text_Width("╬bNr╬r"_cp), 2);
  EXPECT_EQ(Visible_Text_Width(nullptr), 0);
}

}  // namespace olitable_test
