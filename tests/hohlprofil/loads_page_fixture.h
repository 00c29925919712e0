// The loads page's test fixture: a headless 1024 x 768 screen whose query
// sheets are answered by scripted clicks, the stand-in tools of the
// section-force import with a result file of cut points and records worked
// out by hand, and the page's table with its protocol.
#pragma once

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

namespace loads_page {

inline const double r = std::sqrt(0.5);  // cos 45° = sin 45°

// The texts of every view area, taken at each scripted tick while a sheet
// waits: what the sheet's body wrote.
inline std::vector<std::string> Sheet_Texts;
inline void Answer_Open_Query(void);
inline void Take_Sheet_Texts(void*, unsigned, unsigned, unsigned long) {
  for (int slot = 0; slot < MAX_VIEW_AREAS; ++slot)
    if (const ScrollableViewArea* a = View_Area_Record(slot))
      for (const ViewAreaItem* it = a->first; it; it = it->next)
        if (it->type == VA_TEXT) Sheet_Texts.push_back(it->text);
  Answer_Open_Query();
}
inline bool Shown(const std::string& text) {
  for (const std::string& t : Sheet_Texts)
    if (t == text) return true;
  return false;
}

// The answers that scripted ticks give the query sheets, in order: at a
// tick while a sheet runs, its body's texts are read and the next answer
// clicks OK (50 pixels left of its right edge) or cancel (30 right of its
// left), 28 pixels above its bottom.  The sheet is found where it stands:
// it is as wide as its longest line needs.
inline std::deque<bool> Query_Answers;
inline void Answer_Open_Query(void) {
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
inline void Click_Query(int, int, bool ok) {
  Query_Answers.push_back(ok);
  Host_Push_Tick();  // the body's texts are read first
}

// The file-name sheet (430 x 123) centred on 1024 x 768 stands at (297, 322);
// its name field spans (12, 50)-(384, 70) of it.
inline void Choose_File(const std::string& path) {
  Host_Push_Click(297 + 100, 322 + 60);
  Host_Push_Keys(path.c_str());
  Host_Push_Key(13);
}

// A member line as the frame program exports a cut point: its axes given
// as the member's x, y and z axis (stored as the columns the reader
// transposes), reference point, position factor t and length L.
inline std::string Member(const char* name, const char* comment, const double at[3], const double x[3],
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

inline const double O[3] = {0, 0, 0}, X[3] = {1, 0, 0}, Y[3] = {0, 1, 0}, Zdown[3] = {0, 0, -1};
// The chord along x through the joint at the origin: the left part ends
// there (t = 1), the right part starts there.
inline const std::string Chord_Left = Member("Gurt links", nullptr, O, X, Y, 1, 2);
inline const std::string Chord_Right = Member("Gurt rechts", nullptr, O, X, Y, 0, 2);
// The legs of a frame corner, laid out the same way.
inline const std::string Leg_Left = Member("links", nullptr, O, X, Y, 1, 2);
inline const std::string Leg_Right = Member("rechts", nullptr, O, X, Y, 0, 2);

// Six components a cut point, kN and kNm: N, Vy, Vz, Mx, My, Mz.
typedef std::vector<double> Record;

inline std::string Result_File(const std::vector<std::string>& points, const std::vector<Record>& records) {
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

inline const std::string Unreadable_Reason =
    "In ihren Zeilen steht ein Wert, der keine lesbare endliche Zahl ist oder dem Betrag nach 10¹² übersteigt "
    "(siehe Importprotokoll)."_cp;
// The reason of records of the section-force import that are not taken.
inline const std::string Unusable_Record_Reason =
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

}  // namespace loads_page
