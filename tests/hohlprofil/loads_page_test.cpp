// The loads page's table: its rows in the chosen display unit and back in N
// and Nmm, its columns and pictures by joint type, the clear request, the
// text-file import, the section-force import from another component
// through the stand-in tools (geometry worked out by hand below), the
// limits of the table and of the import, and the question before many
// load collectives are printed.  Sheets are answered by scripted clicks on
// a headless 1024 x 768 screen.
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "itools/feedback.h"
#include "jovlib/basepath.h"
#include "jovlib/beamcut.h"
#include "jovlib/hosttoolstest.h"
#include "jovlib/jovexport.h"
#include "stahl_ec3/hohlprofil/edit_hohllasten.h"
#include "stahl_ec3/hohlprofil/last_hohlprofil.h"
#include "stahl_ec3/hohlprofil/loadnotes.h"
#include "widgets/edittable.h"
#include "widgets/shelldlg.h"
#include "widgets/sketchpal.h"
#include "widgets/viewarea.h"

namespace {

const double r = std::sqrt(0.5);  // cos 45° = sin 45°

// The texts of every view area, taken at each scripted tick while a sheet
// waits: what the sheet's body wrote.
std::vector<std::string> Sheet_Texts;
void Answer_Open_Query(void);
void Take_Sheet_Texts(void*, unsigned, unsigned, unsigned long) {
  for (int slot = 0; slot < MAX_VIEW_AREAS; ++slot)
    if (const ScrollableViewArea* a = View_Area_Record(slot))
      for (const ViewAreaItem* it = a->first; it; it = it->next)
        if (it->type == VA_TEXT) Sheet_Texts.push_back(it->text);
  Answer_Open_Query();
}
bool Shown(const std::string& text) {
  for (const std::string& t : Sheet_Texts)
    if (t == text) return true;
  return false;
}

// The answers that scripted ticks give the query sheets, in order: at a
// tick while a sheet runs, its body's texts are read and the next answer
// clicks OK (50 pixels left of its right edge) or cancel (30 right of its
// left), 28 pixels above its bottom.  The sheet is found where it stands:
// it is as wide as its longest line needs.
std::deque<bool> Query_Answers;
void Answer_Open_Query(void) {
  int x0, y0, x1, y1;
  if (Query_Answers.empty() || !Open_Query_Sheet_Box(&x0, &y0, &x1, &y1)) return;
  // Every line of the body ends inside the sheet's body area.
  for (int slot = 0; slot < MAX_VIEW_AREAS; ++slot) {
    const ScrollableViewArea* a = View_Area_Record(slot);
    if (!a || a->left < x0 || a->right > x1 || a->top < y0 || a->bottom > y1) continue;
    for (const ViewAreaItem* it = a->first; it; it = it->next) {
      if (it->type != VA_TEXT) continue;
      EXPECT_LE(it->x0 + Get_Text_Pixel_Width_In_Font(it->text, it->font) + (it->x1 == 1 ? 1 : 0),
                a->right - a->left)
          << it->text;
    }
  }
  const bool ok = Query_Answers.front();
  Query_Answers.pop_front();
  const int x = ok ? x1 - 50 + 16 : x0 + 30 + 16, y = y1 - 28 + 12;
  Host_Push_Front_Mouse_Button(1, 0, x, y);  // taken before whatever was queued behind the tick
  Host_Push_Front_Mouse_Button(1, 1, x, y);
}
// The asked size stays in the calls to say which sheet is answered.
void Click_Query(int, int, bool ok) {
  Query_Answers.push_back(ok);
  Host_Push_Tick();  // the body's texts are read first
}

// The file-name sheet (430 x 123) centred on 1024 x 768 stands at (297, 322);
// its name field spans (12, 50)-(384, 70) of it.
void Choose_File(const std::string& path) {
  Host_Push_Click(297 + 100, 322 + 60);
  Host_Push_Keys(path.c_str());
  Host_Push_Key(13);
}

// A member line as the frame program exports a cut point: its axes given
// as the member's x, y and z axis (stored as the columns the reader
// transposes), reference point, position factor t and length L.
std::string Member(const char* name, const char* comment, const double at[3], const double x[3],
                   const double y[3], double t, double length) {
  JOVExportObject* o = Create_JOVExportObject(EXPORT_TYPE_MEMBER_LINE, 1, 7, name, EXPORT_PAYLOAD_NONE, nullptr);
  const double z[3] = {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
  double d[16] = {0};
  for (int k = 0; k < 3; ++k) d[1 + k] = at[k];
  for (int row = 0; row < 3; ++row) {
    d[4 + 3 * row] = x[row];
    d[5 + 3 * row] = y[row];
    d[6 + 3 * row] = z[row];
  }
  d[14] = t;
  d[15] = length;
  Set_JOVParamList_Mapped(&o->parameters, nullptr, nullptr, 0, nullptr, d, nullptr, 16, nullptr, nullptr,
                          nullptr, 0, nullptr);
  if (comment) Set_JOVExportObject_Comment(o, comment);
  char* text = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&text, &size);
  Write_JOVExportObject(f, o);
  std::fclose(f);
  std::string out(text, size);
  free(text);
  Free_JOVExportObject(o);
  return out;
}

const double O[3] = {0, 0, 0}, X[3] = {1, 0, 0}, Y[3] = {0, 1, 0}, Zdown[3] = {0, 0, -1};
// The chord along x through the joint at the origin: the left part ends
// there (t = 1), the right part starts there.
const std::string Chord_Left = Member("Gurt links", nullptr, O, X, Y, 1, 2);
const std::string Chord_Right = Member("Gurt rechts", nullptr, O, X, Y, 0, 2);
// The legs of a frame corner, laid out the same way.
const std::string Leg_Left = Member("links", nullptr, O, X, Y, 1, 2);
const std::string Leg_Right = Member("rechts", nullptr, O, X, Y, 0, 2);

// Six components a cut point, kN and kNm: N, Vy, Vz, Mx, My, Mz.
typedef std::vector<double> Record;

std::string Result_File(const std::vector<std::string>& points, const std::vector<Record>& records) {
  std::string out = "MULTICUT 1\n" + std::to_string(points.size()) + "\n";
  for (const std::string& p : points) out += p;
  out += "RESULTS\n" + std::to_string(records.size());
  for (size_t k = 1; k < points.size(); ++k) out += " 0";
  out += "\n";
  for (const Record& rec : records) {
    char number[32];
    for (double v : rec) {
      std::snprintf(number, sizeof number, "%g ", v);
      out += number;
    }
    out += "100 0.5 \xAE\xAF \xAE\xAF\n";
  }
  return out;
}

const std::string Unreadable_Reason =
    "In ihren Zeilen steht ein Wert, der keine lesbare endliche Zahl ist oder dem Betrag nach 10¹² übersteigt "
    "(siehe Importprotokoll)."_cp;
// The reason of records of the section-force import that are not taken.
const std::string Unusable_Record_Reason =
    "In ihnen steht eine Schnittgröße, die keine endliche Zahl ist oder jenseits jeder möglichen Schnittgröße liegt "
    "(über 100 Mio. kN bzw. kNm; siehe Importprotokoll)."_cp;

class LoadsPage : public HostTools {
 protected:
  void SetUp() override {
    HostTools::SetUp();
    Host_Set_Screen_Size(1024, 768);
    Init_Sketch_Palette();
    Restart_View_Areas();
    Restart_Edit_Tables();
    Restart_Shell_Dialogs();
    Restart_Loads_Page();
    Restart_BeamCut_Import();
    Set_Base_Name(dir_.File("R01").c_str());
    Module_File_Context.file_id = 3;
    Reset_Joint_Data(&joint);
    area = Reserve_View_Area_Slot();
    Sheet_Texts.clear();
    Query_Answers.clear();
    SetTimer(nullptr, 4712, 100000, Take_Sheet_Texts);
    Write_File_Bytes(pelkorin_result, "3 7 \xAERahmen\xAF \xAE" "a\xAF \xAE" "Export\xAF \xAE/p/R01\xAF \xAE\xAF \xAE\xAF 0");
  }
  void TearDown() override {
    KillTimer(nullptr, 4712);
    EXPECT_TRUE(Query_Answers.empty()) << "a query sheet that was to be answered never ran";
    Query_Answers.clear();
    Restart_Loads_Page();
    Restart_Edit_Tables();
    Restart_View_Areas();
    Restart_Shell_Dialogs();
    Restart_BeamCut_Import();
    Free_Joint_Data(&joint);
    Set_Base_Name("");
    Module_File_Context.file_id = 0;
    Host_Reset_Events();
    HostTools::TearDown();
  }
  void Joint_Type(int type, int spatial = 0) {
    joint.geometry.jointType = type;
    joint.geometry.spatial = spatial;
  }
  void Build() {
    int y = 100;
    Add_Load_Table_to_Page(&joint, area, 10, &y);
    EXPECT_EQ(y, 100);
    Show_Load_Table();
  }
  std::vector<LoadTableRow> Rows() const {
    std::vector<LoadTableRow> rows;
    const int t = Shown_Table();
    for (void* p = Get_First_Edit_Table_Row(t); p; p = Get_Next_Edit_Table_Row(t))
      rows.push_back(*static_cast<LoadTableRow*>(p));
    return rows;
  }
  // The slot of the table the page shows: the only one in use.
  static int Shown_Table() {
    for (int t = 0; t < MAX_EDIT_TABLES; ++t)
      if (Count_Edit_Table_Rows(t) > 0) return t;
    return -1;
  }
  // The section-force import, the explanation answered with OK; then the
  // answers of the info sheets that are to follow.
  int Import(const std::string& result, const std::function<void()>& then = nullptr) {
    Write_File_Bytes(murtavex_result, result);
    Loads_Page_Requests.componentImport = 1;
    Click_Query(340, 170, true);
    if (then) then();
    return Handle_Loads_Page_Event();
  }
  // The text import of a file with the text, the explanation answered with
  // OK; the messages of the import alone are left in Tool_Messages.
  void Import_Text(const std::string& text) {
    const std::string file = dir_.File("lasten.txt");
    Write_File_Bytes(file, text);
    Loads_Page_Requests.textImport = 1;
    Click_Query(410, 230, true);
    Choose_File(file);
    Tool_Messages.clear();
    Handle_Loads_Page_Event();
  }
  // The joint's load table saved as its block of the data file and read
  // back into the other joint: the reader's result, 0 when it takes it.
  int Saved_And_Read_Back(JointRecord* other) {
    const std::string path = dir_.File("lasten.blk");
    FILE* out = std::fopen(path.c_str(), "w");
    EXPECT_EQ(Write_Load_Table(out, &joint), 0);
    std::fclose(out);
    FILE* in = std::fopen(path.c_str(), "r");
    const int result = Read_Load_Table(in, other);
    std::fclose(in);
    return result;
  }
  // The eight values of a K joint's row in the order of the text import.
  static std::vector<double> K_Values(const LoadTableRow& t) {
    return {t.N0l, t.M0l, t.V0l, t.N0r, t.M0r, t.V0r, t.N1, t.N2};
  }
  // The notice of count rows refused and the protocol that names them
  // (the protocol deleted before the import).
  void Expect_Refused(int count, const std::string& reason, const std::vector<std::string>& lines) {
    const std::string head = std::to_string(count) + " Lastkombinationen wurden nicht übernommen:"_cp;
    EXPECT_EQ(Tool_Messages, std::vector<std::string>{head + "\n" + reason});
    std::string protocol = head + " " + reason + "\n";
    for (const std::string& line : lines) protocol += "  " + line + "\n";
    EXPECT_EQ(Read_File_Bytes(dir_.File("R01_03.EXP")), protocol);
  }
  static std::string Name(const char* text) {
    char padded[LOAD_CASE_NAME_SIZE];
    std::snprintf(padded, sizeof padded, "%-40s", text);
    return padded;
  }

  JointRecord joint = {};
  int area = -1;
  std::string murtavex_result = dir_.File("murtavex.res");
  std::string pelkorin_result = dir_.File("pelkorin.res");
  ScopedEnv murtavex_scripted_{"HOHLPROFIL_MURTAVEX_RESULT", murtavex_result.c_str()};
  ScopedEnv pelkorin_scripted_{"HOHLPROFIL_PELKORIN_RESULT", pelkorin_result.c_str()};
};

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
// the name is.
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
    EXPECT_EQ(Tool_Messages,
              (std::vector<std::string>{"Die Datei: " + file + " " + cp850::From_Utf8(c.what) +
                                            "; sie wird nicht gelesen.",
                                        "Es wurden keine Schnittgrößenkombinationen eingelesen.\n"
                                        "Bitte überprüfen Sie das Dateiformat."_cp}));
  }
  std::filesystem::remove_all(file);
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

/* ---- the section-force import ---- */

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
