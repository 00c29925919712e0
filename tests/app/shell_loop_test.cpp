// The window run driven by scripted events on a headless 1280 x 1024
// screen: the files named by the command line, preview and print with the
// question about many combinations, leaving with and without saving, an
// end of the program asked while a save is proved, a data file or print
// list that cannot be written, the results computed on entry
// to the results page only, a button of the loads page acting at its
// click, typing at the end of a combination name, the proof of one
// combination in a print list of its own, the 3D view switched off when the
// viewer is killed, help by page, closing the window, and the annex the
// data file names: its factors in the first proof, or, cut short, said in a
// box and nothing proved.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "JOVDraw3d/JOVDraw3dViewer.h"
#include "app/combination_proof.h"
#include "app/shell_files.h"
#include "app/shell_loop.h"
#include "app/shell_pages.h"
#include "app/shell_start.h"
#include "host/cp850.h"
#include "host/hostevent.h"
#include "host/hostreplace.h"
#include "host/hostwin.h"
#include "otherrun.h"
#include "shell_fixture.h"
#include "stahl_ec3/hohlprofil/edit_hohllasten.h"
#include "stahl_ec3/hohlprofil/joint_input_page.h"
#include "stahl_ec3/hohlprofil/joint_result.h"
#include "stahl_ec3/hohlprofil/loads_page_intern.h"
#include "widgets/buttonbar.h"
#include "widgets/edittable.h"
#include "widgets/shelldlg.h"
#include "widgets/viewarea.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace shell_loop_test {

namespace {

// Screen points of the sheet on 1280 x 1024.  The bar stands from x 852;
// its buttons are 42 (the 3D button 45) wide and 37 high, 6 below its top
// at y 3.
struct Point {
  int x, y;
};
constexpr Point Bar_Button(int x_in_bar, int width = 42) { return {852 + x_in_bar + width / 2, 3 + 6 + 18}; }
constexpr Point k3DButton = Bar_Button(100, 45), kPreview = Bar_Button(245), kPrint = Bar_Button(290),
                kHelp = Bar_Button(335), kLeave = Bar_Button(380);
// The register's tabs: pages 1, 4 and 5.
constexpr Point kInputTab = {40, 42}, kLoadsTab = {110, 42}, kResultsTab = {180, 42};
// The leave dialog, centred: 260 x 155 from (510, 435); its OK button and
// the option "beenden ohne zu speichern".
constexpr Point kLeaveOk = {719 + 16, 561 + 12}, kWithoutSaving = {580, 531};

const char* const kQuestion = "Sollen wirklich alle Lastkollektive ausgedruckt werden ?";

std::deque<std::function<void()>> tick_actions;  // one per scripted tick, in order
void Run_Tick_Action(void*, unsigned, unsigned, unsigned long) {
  if (tick_actions.empty()) return;
  const std::function<void()> action = tick_actions.front();
  tick_actions.pop_front();
  action();
}

int exit_status = -1;
void Record_Exit(int status) { exit_status = status; }

// Whether any view area shows the text now.
bool Any_Area_Shows(const char* text) {
  for (int slot = 0; slot < MAX_VIEW_AREAS; ++slot)
    if (const ScrollableViewArea* a = View_Area_Record(slot))
      for (const ViewAreaItem* it = a->first; it; it = it->next)
        if (it->type == VA_TEXT && std::string(it->text) == text) return true;
  return false;
}

// The screen point (dx, dy) from the corner of the first item of the type
// that the pages show (with the int, when one is given); (-1, -1) for none.
Point Item_Point(int type, const int* value, int dx, int dy) {
  for (int slot = 0; slot < MAX_VIEW_AREAS; ++slot)
    if (const ScrollableViewArea* a = View_Area_Record(slot))
      for (const ViewAreaItem* it = a->first; it; it = it->next) {
        if (it->type != type || (value && it->int_value != value)) continue;
        int ox = 0, oy = 0, sx = 0, sy = 0;
        Get_View_Area_Screen_Origin(slot, &ox, &oy);
        Get_View_Area_Scroll_Position(slot, &sx, &sy);
        return {ox - sx + it->x0 + dx, oy - sy + it->y0 + dy};
      }
  return {-1, -1};
}

class ShellRun : public ShellTest {
 protected:
  static constexpr unsigned kTestTimer = 4713;

  void SetUp() override {
    ShellTest::SetUp();
    Host_Set_Screen_Size(1280, 1024);
    Restart_All();
    tick_actions.clear();
    exit_status = -1;
    Host_Set_Exit_Function(Record_Exit);
    SetTimer(nullptr, kTestTimer, 100000, Run_Tick_Action);
  }
  void TearDown() override {
    KillTimer(nullptr, kTestTimer);
    tick_actions.clear();
    Close_JOVDraw3dViewer();
    Restart_All();
    Host_Set_Exit_Function(nullptr);
    ShellTest::TearDown();
  }
  static void Restart_All() {
    Host_Reset_State();
    Restart_View_Areas();
    Restart_Shell();
    Restart_Shell_Pages();
    Restart_Shell_Dialogs();
    Restart_Button_Bar();
    Restart_Loads_Page();
    Restart_Edit_Tables();
    Restart_Joint_Input_Page();
  }

  // The example RHSK as the component "BAUT" with file id 3 and position
  // id 12, started with the fifth argument given.
  std::string Start_Component(const char* fifth = nullptr) {
    Write_File_Bytes(File("BAUT_03.INP"), Example_Bytes("RHSK_01.INP"));
    Write_File_Bytes(File("BAUT_03.TXT"), Example_Bytes("RHSK_01.TXT"));
    const std::string base = File("BAUT");
    const char* argv[] = {"hohlprofil", base.c_str(), "0", "3", "12", fifth, nullptr};
    Set_CurOb_Component(base.c_str());
    EXPECT_EQ(Init_Module_File_Context(fifth ? 6 : 5, argv), MODULE_CONTEXT_READY);
    return base;
  }
  // The same as the next case of a test: the state of a new run, the
  // folder emptied.
  std::string Start_Component_Afresh() {
    Restart_All();
    Message_Lines.clear();
    Empty_Joint_Data();
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directory(folder.path());
    return Start_Component();
  }
  // The data file with n copies of the example's load combination.
  void Use_Combinations(int n) {
    JointRecord j{};
    FileWith file(Example_Bytes("RHSK_01.INP"));
    ASSERT_EQ(Read_Joint_Data(file.get(), &j), 0);
    std::vector<LoadCaseRow> rows(static_cast<size_t>(n), j.loads[0]);
    LoadCaseRow* own = j.loads;
    j.loads = rows.data();
    j.loadCount = n;
    j.print.resultMode = PRINT_RESULTS_STANDARD;
    EXPECT_EQ(Save_Joint_Data_File(File("BAUT_03.INP").c_str(), &j), 0);
    j.loads = own;
    j.loadCount = 1;
    Free_Joint_Data(&j);
  }

  static void Click(Point p) { Host_Push_Click(p.x, p.y); }
  // The bar takes over the mouse when it enters; a button is clicked after
  // the mouse rested on it.
  static void Click_Bar(Point p) {
    Host_Push_Mouse_Move(p.x, p.y);
    Host_Push_Click(p.x, p.y);
  }
  static void At_Tick(std::function<void()> action) {
    tick_actions.push_back(std::move(action));
    Host_Push_Tick();
  }
  // At a tick, the cancel button of the query sheet that runs then (30
  // right of its left edge, 28 above its bottom), clicked before whatever
  // is queued behind the tick; the sheet is as wide as its longest line.
  static void Cancel_Question() {
    At_Tick([] {
      int x0, y0, x1, y1;
      ASSERT_TRUE(Open_Query_Sheet_Box(&x0, &y0, &x1, &y1)) << "no question";
      Host_Push_Front_Mouse_Button(1, 0, x0 + 30 + 16, y1 - 28 + 12);
      Host_Push_Front_Mouse_Button(1, 1, x0 + 30 + 16, y1 - 28 + 12);
    });
  }
  static void Leave(bool save) {
    Click_Bar(kLeave);
    if (!save) Click(kWithoutSaving);
    Click(kLeaveOk);
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
  bool Said(const std::string& line) const {
    for (const std::string& m : Message_Lines)
      if (m == line) return true;
    return false;
  }
  int Said_Count(const std::string& start) const {
    int n = 0;
    for (const std::string& m : Message_Lines) n += m.rfind(start, 0) == 0;
    return n;
  }

  ScopedEnv exec_{"EXEC", HP_EXEC_DIR};
  ScopedEnv temp_{"TEMP", folder.path().c_str()};
  ScopedEnv path_{"PATH", folder.path().c_str()};  // no desktop viewer: the viewer says where the PDF is
  ScopedEnv headless_{"HOHLPROFIL_HEADLESS", "1"};
  ScopedEnv viewer_log_{"HOHLPROFIL_STAGELUX_LOG", folder.File("stagelux.log").c_str()};
};

}  // namespace

TEST_F(ShellRun, TheCommandLineNamesTheFilesAndACapitalRefreshRunsInTheWindow) {
  Start_Component("-Refresh");
  EXPECT_EQ(Batch_Mode_Flag, 0);
  EXPECT_STREQ(Module_File_Context.input_name, "_03.INP");
  EXPECT_STREQ(Module_File_Context.print_list_name, "_03.OLI");
  EXPECT_EQ(std::string(Module_File_Context.plot_path), File("BAUT0012.SPF"));
  Click_Bar(kPreview);
  At_Tick([&] {
    EXPECT_TRUE(Exists("BAUT_03_DV.OLI"));
    EXPECT_TRUE(Said("Die Druckliste liegt als PDF vor: " + File("BAUT_03_DV.pdf")));
  });
  Leave(true);
  EXPECT_EQ(Run_Interactive_Shell(), 1);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_EQ(exit_status, -1);  // ended by "Ende", not by the host
  EXPECT_TRUE(Exists("BAUT_03.OLI"));
  EXPECT_TRUE(Exists("BAUT0012.SPF"));  // the print list's drawing
}

TEST_F(ShellRun, SavingAndLeavingEndsWithOneAndTheDataFileReadsBackEqualToTheJoint) {
  Start_Component();
  Write_File_Bytes(File("BAUT_03.EXP"), "vorher\n");
  Leave(true);
  EXPECT_EQ(Run_Interactive_Shell(), 1);
  JointRecord read{};
  FileWith saved(Read_File_Bytes(File("BAUT_03.INP")));
  ASSERT_EQ(Read_Joint_Data(saved.get(), &read), 0);
  EXPECT_EQ(Data_File_Text(&read), Data_File_Text(&Joint_Data));
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), Data_File_Text(&Joint_Data));
  Free_Joint_Data(&read);
  EXPECT_TRUE(Exists("BAUT_03.OLI"));  // the print list is written before saving
  EXPECT_FALSE(Exists("BAUT_03_TMP.EXP"));
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.EXP")), "vorher\n");
}

// A data file that could not be read was overwritten with the default
// joint on "speichern und beenden": its bytes are kept beside it first.
// A version of -1, or one beyond the integers, made the file a new
// component's, replaced with no copy kept: it is damage like any other.
TEST_F(ShellRun, SavingOverADamagedDataFileKeepsItsBytesInABackup) {
  const std::string example = Example_Bytes("RHSK_01.INP");
  const std::string cases[] = {
      example.substr(0, example.find(" Lk~1~") + 10),  // cut in the load table
      " -1" + example.substr(2),                       // the version " 9" replaced
      " 2147483648" + example.substr(2),
  };
  for (const std::string& damaged : cases) {
    SCOPED_TRACE(damaged.substr(0, 12));
    const std::string base = Start_Component_Afresh();
    Write_File_Bytes(File("BAUT_03.INP"), damaged);
    Leave(true);
    EXPECT_EQ(Run_Interactive_Shell(), 1);
    EXPECT_TRUE(Said(base + "_03.INP.~1~"));
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP.~1~")), damaged);
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), Data_File_Text(&Joint_Data));  // the default joint, saved
    EXPECT_EQ(Joint_Data.geometry.chord.h, 168.3);
  }
}

// The data file that a Linux editor saved in UTF-8, its first combination
// named "Lk ü", is read as the same file in code page 850, which
// "speichern und beenden" writes: the bytes of the file in code page 850.
TEST_F(ShellRun, SavingADataFileReadInUtf8WritesItInCodePage850) {
  const std::string in_cp850 = Replaced(Example_Bytes("RHSK_01.INP"), " Lk~1" + std::string(36, '~') + "\n",
                                        " Lk~\x81" + std::string(36, '~') + "\n");
  Start_Component();
  Write_File_Bytes(File("BAUT_03.INP"), cp850::To_Utf8(in_cp850.c_str()));
  Leave(true);
  EXPECT_EQ(Run_Interactive_Shell(), 1);
  EXPECT_TRUE(Message_Lines.empty());
  EXPECT_STREQ(Joint_Data.loads[0].name, "Lk \x81");
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), in_cp850);
}

TEST_F(ShellRun, LeavingWithoutSavingEndsWithZeroAndPutsTheProtocolBack) {
  Start_Component();
  const std::string data = Read_File_Bytes(File("BAUT_03.INP"));
  Write_File_Bytes(File("BAUT_03.EXP"), "vorher\n");
  // An import during the run appends to the protocol.
  At_Tick([&] { Write_File_Bytes(File("BAUT_03.EXP"), "vorher\nimportiert\n"); });
  Click_Bar(k3DButton);  // a change that must not reach the data file
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), data);
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.EXP")), "vorher\n");
  EXPECT_FALSE(Exists("BAUT_03_TMP.EXP"));
  EXPECT_FALSE(Exists("BAUT_03.OLI"));
}

namespace {

ssize_t Full_Disk(int, const void*, size_t) {
  errno = ENOSPC;
  return -1;
}

// Another program holds the lock of every new temporary.
int Lock_Held_Elsewhere(int, int) {
  errno = EWOULDBLOCK;
  return -1;
}

}  // namespace

// Saving said nothing and ended with 1 when the data file could not be
// written: the user's input was lost while the host took it as saved.  And
// the print list was written before the data file, so that it proved
// input that was never saved.  Then a failed save said only that it
// failed, naming neither the file nor the reason, and an I/O error of the
// look whether the file may be written was called write protection.  The
// save that fails names both; the old file stays, and the run goes on.  A
// temporary whose lock another program held was said as "Systemfehler 11".
TEST_F(ShellRun, ADataFileThatCannotBeWrittenIsSaidWithItsReasonAndTheRunGoesOn) {
  const struct {
    const char* what;
    std::function<void()> fault;  // at the first tick
    const char* reason;
  } cases[] = {
      {"a folder in its place",
       [&] {
         std::filesystem::remove(File("BAUT_03.INP"));
         std::filesystem::create_directory(File("BAUT_03.INP"));
         Write_File_Bytes(File("BAUT_03.INP/x"), "");
         Host_Push_Answer(1);  // no longer the file read: overwrite it all the same
       },
       "ein Ordner trägt diesen Namen"},
      {"a full disk", [] { Set_Replacing_File_Calls(Full_Disk, nullptr, nullptr); },
       "kein Platz mehr auf dem Datenträger"},
      {"an I/O error of the look at it", [] { AccessFault::Set(EIO); }, "Ein-/Ausgabefehler"},
      {"a lock held by another program",
       [] {
         TemporaryMakingCalls calls = {};
         calls.lock = Lock_Held_Elsewhere;
         Set_Temporary_Making_Calls(&calls);
       },
       "die Datei ist von einem anderen Programm gesperrt"},
  };
  AccessFault access_fault;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start_Component_Afresh();
    const std::string data = Read_File_Bytes(File("BAUT_03.INP"));
    Write_File_Bytes(File("BAUT_03.OLI"), "die Druckliste von gestern\n");
    At_Tick(c.fault);
    Leave(true);
    At_Tick([&] {
      AccessFault::Set(0);
      Set_Replacing_File_Calls(nullptr, nullptr, nullptr);
      Set_Temporary_Making_Calls(nullptr);
    });
    Leave(false);
    EXPECT_EQ(Run_Interactive_Shell(), 0);
    EXPECT_TRUE(tick_actions.empty());
    const std::string said = "Die Eingabedatei " + File("BAUT_03.INP") + " konnte nicht geschrieben werden (" +
                             cp850::From_Utf8(c.reason) +
                             "); eine vorhandene bleibt unverändert.\nDie Eingabedaten konnten nicht gespeichert "
                             "werden!"_cp;
    EXPECT_EQ(Said_Count(said), 1);
    EXPECT_EQ(Said_Count("Die Eingabedatei " + File("BAUT_03.INP") + " ist schreibgeschützt"_cp), 0);
    if (std::filesystem::is_directory(File("BAUT_03.INP")))
      EXPECT_TRUE(Exists("BAUT_03.INP/x"));
    else
      EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), data);
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) {  // no temporary file left
      EXPECT_EQ(e.path().filename().string().find("BAUT_03.INP."), std::string::npos) << e.path();
      EXPECT_NE(e.path().filename().string().rfind(".hohlprofil-tmp-", 0), 0u) << e.path();
    }
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")), "die Druckliste von gestern\n");
  }
}

// Preview and print showed an older proof when the print list could not be
// written; then the message named neither the file nor the reason.
TEST_F(ShellRun, APrintListThatCannotBeWrittenIsNeitherShownNorPrinted) {
  Start_Component();
  std::filesystem::create_directory(File("BAUT_03_DV.OLI"));
  Write_File_Bytes(File("BAUT_03_DV.OLI/x"), "");
  Write_File_Bytes(File("BAUT_03_DV.pdf"), "%PDF von gestern");
  Click_Bar(kPreview);
  Click_Bar(kPrint);
  At_Tick([&] { EXPECT_EQ(Read_File_Bytes(File("BAUT_03_DV.pdf")), "%PDF von gestern"); });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_EQ(Said_Count("Die Druckliste " + File("BAUT_03_DV.OLI") + " kann nicht geschrieben werden (ein Ordner "
                       "trägt diesen Namen); sie wird weder angezeigt noch gedruckt."_cp),
            2);
  EXPECT_EQ(Said_Count("Die Druckliste liegt als PDF vor"), 0);
  EXPECT_EQ(Said_Count("Kein Druckbefehl gefunden"), 0);
}

// "Vorschau" and "drucken" wrote the component's print list and plot file
// from input not saved yet, so that after "beenden ohne zu speichern" the
// print list proved input the data file did not hold.  They write a print
// list of their own, removed at the end; the component's files stay as
// they were.
TEST_F(ShellRun, PreviewAndPrintLeaveThePrintListAndPlotFileOfTheComponentAsTheyWere) {
  Start_Component();
  Write_File_Bytes(File("BAUT_03.OLI"), "die Druckliste von gestern\n");
  Write_File_Bytes(File("BAUT0012.SPF"), "die Plotdatei von gestern\n");
  Click_Bar(kPreview);
  Click_Bar(kPrint);
  At_Tick([&] {
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")), "die Druckliste von gestern\n");
    EXPECT_EQ(Read_File_Bytes(File("BAUT0012.SPF")), "die Plotdatei von gestern\n");
    EXPECT_TRUE(Exists("BAUT_03_DV.pdf"));
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_TRUE(Said("Die Druckliste liegt als PDF vor: " + File("BAUT_03_DV.pdf")));
  EXPECT_TRUE(Said("Kein Druckbefehl gefunden; die Druckliste liegt als PDF vor: " + File("BAUT_03_DV.pdf")));
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")), "die Druckliste von gestern\n");
  EXPECT_EQ(Read_File_Bytes(File("BAUT0012.SPF")), "die Plotdatei von gestern\n");
  EXPECT_FALSE(Exists("BAUT_03_DV.OLI"));
  EXPECT_FALSE(Exists("BAUT_03_DV.pdf"));
  EXPECT_FALSE(Exists("BAUT_03.pdf"));
}

// What the preview shows is the proof the save writes, drawing included:
// the same bytes.
TEST_F(ShellRun, ThePreviewShowsTheProofThatSavingWritesIntoThePrintList) {
  Start_Component();
  std::string shown;
  Click_Bar(kPreview);
  At_Tick([&] { shown = Read_File_Bytes(File("BAUT_03_DV.OLI")); });
  Leave(true);
  EXPECT_EQ(Run_Interactive_Shell(), 1);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_NE(shown.find("#SHOWGRAFIC"), std::string::npos);  // the joint drawing
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")), shown);
  EXPECT_TRUE(Exists("BAUT0012.SPF"));
}

// "speichern und beenden" proved the record as typed, which may hold more
// decimals than the data file keeps (six), so that its print list could
// differ from the one a batch run of the saved file writes: a brace angle
// typed as 29.9999996° lies below the 30° of the range of validity, the
// file keeps 30.000000°, which meets it.  The print list proves the input
// as saved, byte for byte the batch run's, and the record is the file's.
TEST_F(ShellRun, SavingProvesTheInputAsTheSavedDataFileHoldsIt) {
  const std::string base = Start_Component();
  At_Tick([&] {
    Joint_Data.geometry.braces[0].angle = 29.9999996;  // kept as 30.000000
    Joint_Data.loads[0].N1 = 524264.0690004;         // kept as 524264.069000
  });
  Leave(true);
  EXPECT_EQ(Run_Interactive_Shell(), 1);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_EQ(Joint_Data.geometry.braces[0].angle, 30.0);
  EXPECT_EQ(Joint_Data.loads[0].N1, 524264.069);
  const std::string saved = Read_File_Bytes(File("BAUT_03.INP"));
  EXPECT_NE(saved.find(" 30.000000 "), std::string::npos);
  const std::string window = Read_File_Bytes(File("BAUT_03.OLI"));

  // The batch run of the saved file.
  Empty_Joint_Data();
  Restart_All();
  const char* argv[] = {"hohlprofil", base.c_str(), "0", "3", "12", "-refresh", nullptr};
  ASSERT_EQ(Init_Module_File_Context(6, argv), MODULE_CONTEXT_READY);
  ASSERT_EQ(Run_Batch_Proof(), MODULE_STATUS_DONE);
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), saved);
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")), window);
}

namespace {

// While set, reads of the file at this path fail with EIO, whatever its
// inode: the data file just saved is a new file under the old name.
std::string Unreadable_Path;
bool Is_Unreadable_Path(int fd) {
  char link[64], target[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, target, sizeof target);
  return n > 0 && std::string(target, static_cast<size_t>(n)) == Unreadable_Path;
}
ssize_t Read_Unless_At_Unreadable_Path(int fd, void* bytes, size_t count) {
  if (Is_Unreadable_Path(fd)) {
    errno = EIO;
    return -1;
  }
  return read(fd, bytes, count);
}
// The end of the program asked (as by SIGTERM) while the file at the path
// is read: its first 64 bytes are read, then the end is asked.
ssize_t Read_Until_The_End_Is_Asked(int fd, void* bytes, size_t count) {
  if (!Is_Unreadable_Path(fd)) return read(fd, bytes, count);
  Host_Request_End();
  return read(fd, bytes, count < 64 ? count : 64);
}

}  // namespace

// A data file saved that does not read back proves nothing: the print list
// and the plot file stay as they were, the box says why, status 0.  It
// said "kann nicht wieder gelesen werden;" and no reason after it.  Here
// the record holds a brace angle of 400°, which the file takes and its
// reader refuses (beyond 360°): brace 1's angle, on the line that holds it;
// or every read of the file saved fails with an I/O error; or the end of
// the program is asked (SIGTERM) while the file is read back, which was
// said as damage of its first field ("beschädigt in Block 1
// (Knotenoptionen), Feld Version") of a file that is whole.
TEST_F(ShellRun, ASavedDataFileThatDoesNotReadBackProvesNothingAndSaysWhy) {
  const struct {
    const char* what;
    bool damaged;
    RegularFileRead read_call;
    const char* why;
  } cases[] = {{"damaged", true, nullptr, ""},
               {"an I/O error", false, Read_Unless_At_Unreadable_Path, "Ein-/Ausgabefehler"},
               {"interrupted", false, Read_Until_The_End_Is_Asked, "unterbrochen"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string base = Start_Component_Afresh();
    Write_File_Bytes(File("BAUT_03.OLI"), "die Druckliste von gestern\n");
    At_Tick([&] {
      if (c.damaged) {
        Joint_Data.geometry.braces[0].angle = 400.0;
      } else {
        Unreadable_Path = File("BAUT_03.INP");
        Set_Regular_File_Read_Call(c.read_call);
      }
    });
    Leave(true);
    EXPECT_EQ(Run_Interactive_Shell(), 0);
    Set_Regular_File_Read_Call(nullptr);
    EXPECT_TRUE(tick_actions.empty());
    const std::string saved = Read_File_Bytes(File("BAUT_03.INP"));
    std::string why = c.why;
    if (c.damaged) {
      const size_t at = saved.find(" 400.000000 ");
      ASSERT_NE(at, std::string::npos);
      const long line = 1 + std::count(saved.begin(), saved.begin() + static_cast<long>(at), '\n');
      why = "Datei beschädigt in Zeile "_cp + std::to_string(line) + ", Block 6 (Strebe 1), Feld angle";
    }
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")), "die Druckliste von gestern\n");
    EXPECT_FALSE(Exists("BAUT0012.SPF"));
    const std::vector<std::string> box = {
        "Die Eingabedaten wurden gespeichert.",
        "Die Eingabedatei " + base + "_03.INP kann nicht wieder gelesen werden (" + why + ").",
        "Druckliste und Plotdatei wurden nicht geschrieben."};
    EXPECT_NE(std::search(Message_Lines.begin(), Message_Lines.end(), box.begin(), box.end()), Message_Lines.end());
  }
}

TEST_F(ShellRun, PreviewTwiceWithElevenCombinationsAsksOnceAndCancellingWritesNothing) {
  Start_Component();
  Use_Combinations(11);
  int questions = 0;
  Click(kLoadsTab);  // the table the page shows goes into the joint before the question
  Click_Bar(kPreview);
  At_Tick([&] { questions += Any_Area_Shows(kQuestion); });
  Cancel_Question();
  At_Tick([&] { EXPECT_FALSE(Exists("BAUT_03_DV.OLI")); });
  Click_Bar(kPreview);
  At_Tick([&] {
    questions += Any_Area_Shows(kQuestion);
    EXPECT_TRUE(Exists("BAUT_03_DV.OLI"));
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(Said_Count("Die Druckliste liegt als PDF vor"), 1);
}

namespace {

// User annex 1 "Meine" of the fixtures (γM0 1.10), cut before the section
// keyword when one is given, named by the component's data file.
void Name_User_Annex(const TempDir& dram, const std::string& data_file, const char* cut_before = nullptr) {
  std::string annex = Read_File_Bytes(HP_FIXTURES_DIR "/nad/Meine.NAD");
  if (cut_before) annex = annex.substr(0, annex.find(cut_before));
  Write_File_Bytes(dram.File("NADS/1.NAD"), annex);
  std::string data = Read_File_Bytes(data_file);
  const std::string german = "ACTIV_NADNAME\n\xAE" "Deutschland\xAF";
  ASSERT_NE(data.find(german), std::string::npos);
  data.replace(data.find(german), german.size(), "ACTIV_NADNAME\n\xAEMeine\xAF");
  Write_File_Bytes(data_file, data);
}

// Where line n (1 the first) of the text begins.
size_t Line_Start(const std::string& text, int n) {
  size_t at = 0;
  for (int line = 1; line < n && at != std::string::npos; ++line) {
    at = text.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  return at;
}

}  // namespace

// The window takes the factors of the annex the data file names before its
// first proof, as the batch run does: chord A = 5344 mm², fy = 355 N/mm²,
// N_pl,Rd = 5344·355/1.10 = 1724.65 kN.
TEST_F(ShellRun, TheWindowProvesWithTheFactorsOfTheAnnexTheDataFileNames) {
  Start_Component();
  Name_User_Annex(dram, File("BAUT_03.INP"));
  Click_Bar(kPreview);
  At_Tick([&] {
    const std::string list = Read_File_Bytes(File("BAUT_03_DV.OLI"));
    EXPECT_NE(list.find("\n Beanspruchbarkeit von Querschnitten \xC0\xCE\\M0\xCEr = 1.10\n"), std::string::npos);
    EXPECT_NE(list.find("\xC0\xCE\\M0\xCEr = 1724.65 kN\n"), std::string::npos);
    EXPECT_NE(list.find(" ╬B╬{C 1 40 140 255}Nachweis erbracht╬{C 768}\n"_cp), std::string::npos);
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_EQ(Joint_Data.factors.gM0, 1.1);
}

// An annex cut short is said in a box when the data file activates it, and
// the window proves nothing with the defaults in its place: the results
// are not determinable and the print list says why.
TEST_F(ShellRun, AnAnnexCutShortIsSaidInABoxAndTheWindowProvesNothing) {
  Start_Component();
  Name_User_Annex(dram, File("BAUT_03.INP"), "#EC3");
  Click_Bar(kPreview);
  At_Tick([&] {
    EXPECT_EQ(Joint_Data.maxUtilisation, RESULT_NOT_DETERMINABLE);
    const std::string list = Read_File_Bytes(File("BAUT_03_DV.OLI"));
    EXPECT_NE(list.find("\n Das Anwendungsdokument «Meine» ist beschädigt ╬{C 1 230 0 0}╬H!!╬{C 768}\n"_cp),
              std::string::npos);
    EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_EQ(Said_Count("Das Anwendungsdokument «Meine» ist beschädigt; mit ihm wird nichts nachgewiesen."_cp), 1);
}

// With an annex that cannot be used (cut short, or a pipe under its
// file's name), "speichern und beenden" ended with 1 although the print
// list proves nothing, as the batch run ends with 0.  The data file is
// saved, naming the annex, the print list says why nothing was proved, and
// the run ends as nothing done, said in the box of the save.
TEST_F(ShellRun, SavingWithAnAnnexThatCannotBeUsedEndsAsNothingDone) {
  const struct {
    bool pipe;
    std::string fault;
  } cases[] = {
      {false, "Das Anwendungsdokument «Meine» ist beschädigt"_cp},
      {true, "Das Anwendungsdokument «Meine» kann nicht gelesen werden: die Datei "_cp + dram.File("NADS/1.NAD") +
                 " ist eine benannte Pipe (FIFO) und keine Datei"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    Start_Component_Afresh();
    Name_User_Annex(dram, File("BAUT_03.INP"), c.pipe ? nullptr : "#EC3");
    if (c.pipe) {
      std::filesystem::remove(dram.File("NADS/1.NAD"));
      ASSERT_EQ(mkfifo(dram.File("NADS/1.NAD").c_str(), 0600), 0);
    }
    Leave(true);
    EXPECT_EQ(Run_Interactive_Shell(), 0);
    EXPECT_NE(Read_File_Bytes(File("BAUT_03.INP")).find("ACTIV_NADNAME\n\xAEMeine\xAF\n"), std::string::npos);
    const std::string list = Read_File_Bytes(File("BAUT_03.OLI"));
    EXPECT_NE(list.find("\n " + c.fault + " ╬{C 1 230 0 0}╬H!!╬{C 768}\n"_cp), std::string::npos);
    EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
    const std::vector<std::string> box = {"Die Eingabedaten wurden gespeichert.",
                                          c.fault + "; mit ihm wird nichts nachgewiesen."};
    EXPECT_NE(std::search(Message_Lines.begin(), Message_Lines.end(), box.begin(), box.end()), Message_Lines.end());
    std::filesystem::remove(dram.File("NADS/1.NAD"));
  }
}

// With an annex that cannot be read the window proves nothing, and its
// blocks hold the recommended values in its place: "speichern und beenden"
// of a joint nobody changed wrote those over the partial factors read
// (γM1 1.000000 for the file's 1.100000).  The factors stay as the file
// holds them, and the batch run of the saved file proves nothing either.
// The annex is the German one, its file in the program folder a pipe, or
// the user's annex "Meine", cut short, whose γM0 1.10 the file holds.
TEST_F(ShellRun, SavingWithAnAnnexThatCannotBeReadKeepsThePartialFactorsAsRead) {
  TempDir data;  // the program folder's data, its German annex a pipe
  for (const auto& entry : std::filesystem::directory_iterator(HP_EXEC_DIR))
    if (entry.path().filename() != "NAD") std::filesystem::create_symlink(entry.path(), data.File(entry.path().filename()));
  std::filesystem::create_directory(data.File("NAD"));
  for (const auto& entry : std::filesystem::directory_iterator(std::string(HP_EXEC_DIR) + "/NAD"))
    if (entry.path().filename() != "Deutschland.NAD")
      std::filesystem::create_symlink(entry.path(), data.File("NAD/" + entry.path().filename().string()));
  ASSERT_EQ(mkfifo(data.File("NAD/Deutschland.NAD").c_str(), 0600), 0);
  // Line 5 of the example: γM0 to γM3ser, γMser, γMfi and one reserved value.
  const std::string german = " 1.000000 1.100000 1.250000 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000 "
                             "1.000000 1.000000 0.000000\n";
  const std::string own = " 1.100000 1.100000 1.300000 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000 "
                          "1.000000 1.000000 0.000000\n";
  const struct {
    const char* what;
    bool pipe;
    std::string factors;
  } cases[] = {{"the German annex a pipe", true, german}, {"the user's annex cut short", false, own}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string base = Start_Component_Afresh();
    Restart_Active_NAD();  // as a new run starts
    std::unique_ptr<ScopedEnv> data_env;
    if (c.pipe) {
      data_env = std::make_unique<ScopedEnv>("DATA", data.path().c_str());
    } else {
      Name_User_Annex(dram, File("BAUT_03.INP"), "#EC3");
      std::string text = Read_File_Bytes(File("BAUT_03.INP"));
      ASSERT_EQ(text.find(german), Line_Start(text, 5));
      Write_File_Bytes(File("BAUT_03.INP"), text.replace(Line_Start(text, 5), german.size(), c.factors));
    }
    Leave(true);
    EXPECT_EQ(Run_Interactive_Shell(), 0);  // the annex proves nothing
    const std::string saved = Read_File_Bytes(File("BAUT_03.INP"));
    EXPECT_EQ(saved.substr(Line_Start(saved, 5), c.factors.size()), c.factors);

    Empty_Joint_Data();
    Restart_All();
    Restart_Active_NAD();  // as a new run starts
    const char* argv[] = {"hohlprofil", base.c_str(), "0", "3", "12", "-refresh", nullptr};
    ASSERT_EQ(Init_Module_File_Context(6, argv), MODULE_CONTEXT_READY);
    EXPECT_EQ(Run_Batch_Proof(), MODULE_STATUS_NOTHING_DONE);
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), saved);
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")).find("Nachweis erbracht"), std::string::npos);
    std::filesystem::remove(dram.File("NADS/1.NAD"));
  }
}

TEST_F(ShellRun, TheResultsAreComputedOnEntryToTheResultsPageOnly) {
  Start_Component();
  const double sentinel = 123.0;
  At_Tick([&] {
    EXPECT_GT(Joint_Data.maxUtilisation, 0.0);  // computed at start
    Joint_Data.maxUtilisation = sentinel;
  });
  Click(kLoadsTab);
  At_Tick([&] {
    EXPECT_EQ(Shell_Page_State.currentPage, 4);
    EXPECT_EQ(Joint_Data.maxUtilisation, sentinel);
  });
  Click(kInputTab);
  At_Tick([&] {
    EXPECT_EQ(Shell_Page_State.currentPage, 1);
    EXPECT_EQ(Joint_Data.maxUtilisation, sentinel);
  });
  Click(kResultsTab);
  At_Tick([&] {
    EXPECT_EQ(Shell_Page_State.currentPage, 5);
    EXPECT_NE(Joint_Data.maxUtilisation, sentinel);
    EXPECT_GT(Joint_Data.maxUtilisation, 0.0);
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
}

// A button of the loads page only set its request, which waited for the
// next event: a user who clicked "Schnittgrößen aus Text-Datei einlesen"
// after ending a load cell with Return, and then held the mouse still, saw
// nothing happen.  The question before the import now shows at the click;
// "Tabelle löschen" clears the table at once.
TEST_F(ShellRun, AButtonOfTheLoadsPageActsAtItsClick) {
  for (const bool clear : {false, true}) {
    SCOPED_TRACE(clear ? "Tabelle löschen" : "Text-Datei einlesen");
    Start_Component_Afresh();
    Click(kLoadsTab);
    bool asked = false;
    int rows_with_values = -1;
    At_Tick([&] {
      const Point cell = Item_Point(VA_FLOAT_FIELD, nullptr, 4, -4);
      int* request = clear ? &Loads_Page_Requests.clearTable : &Loads_Page_Requests.textImport;
      const Point button = Item_Point(VA_BITMAP_BUTTON, request, 20, 15);
      ASSERT_GE(cell.x, 0);
      ASSERT_GE(button.x, 0);
      Click(cell);
      Host_Push_Keys("5");
      Host_Push_Key(13);
      Click(button);  // no move after it
      At_Tick([&] {
        int x0, y0, x1, y1;
        asked = Open_Query_Sheet_Box(&x0, &y0, &x1, &y1) != 0;
        if (asked) {  // the cancel button
          Host_Push_Front_Mouse_Button(1, 0, x0 + 30 + 16, y1 - 28 + 12);
          Host_Push_Front_Mouse_Button(1, 1, x0 + 30 + 16, y1 - 28 + 12);
        }
        rows_with_values = 0;
        for (void* row = Get_First_Edit_Table_Row(Loads_Page.shownTable); row;
             row = Get_Next_Edit_Table_Row(Loads_Page.shownTable))
          rows_with_values += !Is_Empty_Load_Table_Row(static_cast<LoadTableRow*>(row));
      });
      Leave(false);
    });
    EXPECT_EQ(Run_Interactive_Shell(), 0);
    EXPECT_TRUE(tick_actions.empty());
    EXPECT_EQ(asked, !clear);
    EXPECT_EQ(rows_with_values, clear ? 0 : 1);  // the example's one combination, its N0,l now 5
  }
}

// The name of a combination read from the data file ("Lk 1") kept the
// blanks that pad it to its 40 characters in its field: End went behind
// them, and what was typed there was dropped without a word.  End goes to
// the name's end, and the saved name is "Lk 1x", written with '~' for each
// blank up to 40 characters.
TEST_F(ShellRun, TypingAtTheEndOfACombinationNameReadFromTheFileIsTaken) {
  Start_Component();
  Click(kLoadsTab);
  At_Tick([&] {
    const Point name = Item_Point(VA_TEXT_FIELD, nullptr, 4, -4);
    ASSERT_GE(name.x, 0);
    Click(name);
    Host_Push_Key(335);  // End
    Host_Push_Keys("x");
    Host_Push_Key(13);
    Leave(true);
  });
  EXPECT_EQ(Run_Interactive_Shell(), 1);
  EXPECT_TRUE(tick_actions.empty());
  const std::string saved = Read_File_Bytes(File("BAUT_03.INP"));
  EXPECT_NE(saved.find("\n Lk~1x" + std::string(35, '~') + "\n"), std::string::npos);
}

// The proof of one combination overwrote the component's print list, so a
// run ended without saving left an incomplete proof behind.
TEST_F(ShellRun, TheResultsPageShowsOneCombinationInAPrintListOfItsOwn) {
  Start_Component();
  Write_File_Bytes(File("BAUT_03.OLI"), "der vollständige Nachweis\n");
  Click(kResultsTab);
  // The button on combination 1 (row y 80): its hot spot from content
  // (535, 71); the view area's content starts at (9, 55).
  Click({9 + 545, 55 + 78});
  At_Tick([&] {
    EXPECT_TRUE(Exists("BAUT_03_LK.OLI"));
    EXPECT_TRUE(Said("Die Druckliste liegt als PDF vor: " + File("BAUT_03_LK.pdf")));
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")), "der vollständige Nachweis\n");
    const std::string text = Read_File_Bytes(File("BAUT_03_LK.OLI"));
    EXPECT_EQ(text.rfind("#OLI_reserveSpaceCM 6.000000\n#CONTENTS\n POS. 200: K-Knoten Rechteckrohr\n", 0), 0u)
        << text.substr(0, 200);
    EXPECT_EQ(Joint_Data.print.resultMode, PRINT_RESULTS_TABULAR);  // the settings are the user's again
    EXPECT_EQ(Joint_Data.print.graphic, 1);
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_FALSE(Exists("BAUT_03_LK.OLI"));
  EXPECT_FALSE(Exists("BAUT_03_LK.pdf"));
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")), "der vollständige Nachweis\n");
}

TEST_F(ShellRun, KillingTheViewerSwitchesTheViewOffWithinOneTimerPass) {
  Start_Component();
  Click_Bar(k3DButton);
  At_Tick([&] {
    const int32_t pid = Is_JOVDraw3dViewer_Running();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(Joint_Data.view3D, 1);
    EXPECT_EQ(Main_Button_Bar.buttons[0].normal_x, BAR_3D_ON_COLUMN);
    // It has read its job once it wrote its picture.
    for (int i = 0; i < 3000 && !std::filesystem::exists(File("BAUT_03.json.png")); ++i) usleep(10000);
    kill(pid, SIGKILL);
    for (int i = 0; i < 3000 && Is_JOVDraw3dViewer_Running() > 0; ++i) usleep(10000);
  });
  At_Tick([&] {
    EXPECT_EQ(Joint_Data.view3D, 0);
    for (int cell : {Main_Button_Bar.buttons[0].normal_x, Main_Button_Bar.buttons[0].hover_x,
                     Main_Button_Bar.buttons[0].inactive_x, Main_Button_Bar.buttons[0].pressed_x})
      EXPECT_EQ(cell, BAR_3D_OFF_COLUMN);
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
}

TEST_F(ShellRun, ClosingTheWindowDiscardsTheInputAfterTheQuestion) {
  Start_Component();
  const std::string data = Read_File_Bytes(File("BAUT_03.INP"));
  Write_File_Bytes(File("BAUT_03.EXP"), "vorher\n");
  At_Tick([&] { Write_File_Bytes(File("BAUT_03.EXP"), "vorher\nimportiert\n"); });
  Host_Push_Answer(0);  // "no": the run goes on
  Host_Push_Close();
  At_Tick([&] {
    EXPECT_EQ(exit_status, -1);
    EXPECT_TRUE(Said("Aktuelle Bearbeitung abbrechen?"));
  });
  Host_Push_Close();  // the default yes
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_EQ(exit_status, 0);
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), data);
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.EXP")), "vorher\n");
  EXPECT_FALSE(Exists("BAUT_03_TMP.EXP"));
}

TEST_F(ShellRun, AUsedUpScriptEndsTheRunWithZeroAndNothingSaved) {
  Start_Component();
  const std::string data = Read_File_Bytes(File("BAUT_03.INP"));
  Click_Bar(k3DButton);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_EQ(exit_status, 0);
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), data);
  EXPECT_EQ(Is_JOVDraw3dViewer_Running() > 0, false);  // the working files' end closes the viewer
}

TEST_F(ShellRun, AProofOfOneCombinationThatCannotBeWrittenIsSaidAndNotShown) {
  Start_Component();
  ASSERT_EQ(Load_Input(), LOAD_INPUT_READ);
  Set_Print_Remark(&Joint_Data.print, "Vorbemerkung");
  MemFile before, after;
  Write_Print_Control(before.get(), &Joint_Data.print);
  std::filesystem::create_directory(File("BAUT_03_LK.OLI"));
  Show_Load_Combination_Print_List(1);
  EXPECT_EQ(Message_Lines, std::vector<std::string>{"Die Druckliste konnte nicht geschrieben werden!"});
  EXPECT_FALSE(Exists("BAUT_03_LK.pdf"));
  Write_Print_Control(after.get(), &Joint_Data.print);
  EXPECT_EQ(after.Text(), before.Text());  // the user's print settings, remark included
  std::filesystem::remove(File("BAUT_03_LK.OLI"));
}

TEST_F(ShellRun, HelpShowsTheTopicOfTheCurrentPage) {
  Start_Component();
  Click_Bar(kHelp);
  Click(kLoadsTab);
  Click_Bar(kHelp);
  Click(kResultsTab);
  Click_Bar(kHelp);
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  std::vector<std::string> titles;
  for (const std::string& m : Message_Lines)
    if (m == "Eingabe des Knotens" || m == "Belastung" || m == "Ergebnisse") titles.push_back(m);
  EXPECT_EQ(titles, (std::vector<std::string>{"Eingabe des Knotens", "Belastung", "Ergebnisse"}));
}

/* ---- nothing of the user's lost ---- */

namespace {

// The identity of a file: a save through a temporary file gives it a new
// one.
ino_t Inode(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// "speichern und beenden" ended with 1 when the print list or the plot
// file failed, and a failed plot file went without a word.  The data file
// is saved first; a print list or plot file that is not written is said in
// the box of the save, with its reason and that the old one stays, and the
// run ends as nothing done.  A write-protected print list or plot file was
// replaced without a word, while a write-protected data file was kept:
// each is kept, and said so.
TEST_F(ShellRun, SavingEndsWithOneOnlyWhenPrintListAndPlotFileAreWrittenToo) {
  const struct {
    const char* failing;
    bool protect;  // write-protected (0444), else its place taken by a folder
    std::string line;
  } cases[] = {
      {"BAUT_03.OLI", false,
       "Die Druckliste " + File("BAUT_03.OLI") +
           " konnte nicht vollständig geschrieben werden (ein Ordner trägt diesen Namen); "
           "eine vorhandene bleibt unverändert."_cp},
      {"BAUT0012.SPF", false,
       "Die Plotdatei " + File("BAUT0012.SPF") +
           " konnte nicht geschrieben werden (ein Ordner trägt diesen Namen); "
           "eine vorhandene bleibt unverändert."_cp},
      {"BAUT_03.OLI", true,
       "Die Druckliste " + File("BAUT_03.OLI") +
           " ist schreibgeschützt und wird nicht überschrieben; es wurde nichts gedruckt."_cp},
      {"BAUT0012.SPF", true,
       "Die Plotdatei " + File("BAUT0012.SPF") + " ist schreibgeschützt und wird nicht überschrieben."_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Start_Component_Afresh();
    const ino_t before = Inode(File("BAUT_03.INP"));
    if (c.protect) {
      Write_File_Bytes(File(c.failing), "von gestern\n");
      ASSERT_EQ(chmod(File(c.failing).c_str(), 0444), 0);
    } else {
      std::filesystem::create_directory(File(c.failing));
      Write_File_Bytes(File(c.failing) + "/x", "");
    }
    Leave(true);
    EXPECT_EQ(Run_Interactive_Shell(), 0);
    EXPECT_NE(Inode(File("BAUT_03.INP")), before);  // saved anew
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), Data_File_Text(&Joint_Data));
    const std::vector<std::string> box = {"Die Eingabedaten wurden gespeichert.", c.line};
    EXPECT_NE(std::search(Message_Lines.begin(), Message_Lines.end(), box.begin(), box.end()), Message_Lines.end());
    if (c.protect) {
      EXPECT_EQ(Read_File_Bytes(File(c.failing)), "von gestern\n");
      struct stat st;
      ASSERT_EQ(stat(File(c.failing).c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0444u);
    } else {
      EXPECT_TRUE(std::filesystem::is_directory(File(c.failing)));
    }
    EXPECT_FALSE(Exists("BAUT.LCK"));
  }
}

namespace {

// The end of the program asked (as by SIGTERM) at one moment of the proof
// that follows a save: while the annex is read back, while the plot file
// is written, or while the print list is synced.
enum EndPoint { END_AT_ANNEX_READ, END_AT_PLOT_WRITE, END_AT_PRINT_LIST_SYNC };
int print_list_fd = -1;  // the temporary that took the print list's first bytes

bool Starts_With(const void* bytes, size_t count, const char* text) {
  const size_t n = std::strlen(text);
  return count >= n && std::memcmp(bytes, text, n) == 0;
}
ssize_t Write_Until_The_Plot_File(int fd, const void* bytes, size_t count) {
  if (Starts_With(bytes, count, "zarn-Linorama")) Host_Request_End();
  return write(fd, bytes, count);
}
ssize_t Write_Noting_The_Print_List(int fd, const void* bytes, size_t count) {
  if (Starts_With(bytes, count, "#OLI_reserveSpaceCM")) print_list_fd = fd;
  return write(fd, bytes, count);
}
int Sync_Until_The_Print_List(int fd) {
  if (fd == print_list_fd) Host_Request_End();
  return fsync(fd);
}
ssize_t Write_Until_The_Print_List(int fd, const void* bytes, size_t count) {
  if (Starts_With(bytes, count, "#OLI_reserveSpaceCM")) Host_Request_End();
  return write(fd, bytes, count);
}

}  // namespace

// An end of the program asked while the window proved the data file just
// saved and read its annex back was said as an annex that cannot be read
// ("kann nicht gelesen werden (unterbrochen); mit ihm wird nichts
// nachgewiesen"), and a print list that proved nothing went over the
// last valid one, with a new plot file.  Asked at any moment of the proof
// (the annex read, the plot file written, the print list synced just
// before its rename), the end keeps the old print list and plot file byte
// for byte, as it does at the read-back of the data file; the data file
// stays saved, and the run ends as nothing done.
TEST_F(ShellRun, AnEndAskedDuringTheProofOfASavedDataFileKeepsTheOldPrintListAndPlotFile) {
  const struct {
    const char* what;
    EndPoint at;
  } cases[] = {{"the annex read", END_AT_ANNEX_READ},
               {"the plot file written", END_AT_PLOT_WRITE},
               {"the print list synced", END_AT_PRINT_LIST_SYNC}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start_Component_Afresh();
    Write_File_Bytes(File("BAUT_03.OLI"), "die Druckliste von gestern\n");
    Write_File_Bytes(File("BAUT0012.SPF"), "die Plotdatei von gestern\n");
    const ino_t before = Inode(File("BAUT_03.INP"));
    print_list_fd = -1;
    At_Tick([&] {
      if (c.at == END_AT_ANNEX_READ) {
        Unreadable_Path = std::filesystem::canonical(std::string(HP_EXEC_DIR) + "/NAD/Deutschland.NAD");
        Set_Regular_File_Read_Call(Read_Until_The_End_Is_Asked);
      } else if (c.at == END_AT_PLOT_WRITE) {
        Set_Replacing_File_Calls(Write_Until_The_Plot_File, nullptr, nullptr);
      } else {
        Set_Replacing_File_Calls(Write_Noting_The_Print_List, Sync_Until_The_Print_List, nullptr);
      }
    });
    Leave(true);
    EXPECT_EQ(Run_Interactive_Shell(), 0);
    Set_Regular_File_Read_Call(nullptr);
    Set_Replacing_File_Calls(nullptr, nullptr, nullptr);
    EXPECT_TRUE(tick_actions.empty());
    EXPECT_TRUE(Host_End_Requested());
    EXPECT_NE(Inode(File("BAUT_03.INP")), before);  // saved anew
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), Data_File_Text(&Joint_Data));
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")), "die Druckliste von gestern\n");
    EXPECT_EQ(Read_File_Bytes(File("BAUT0012.SPF")), "die Plotdatei von gestern\n");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"BAUT0012.SPF", "BAUT_03.INP", "BAUT_03.OLI", "BAUT_03.TXT"}));
    const std::vector<std::string> box = {"Die Eingabedaten wurden gespeichert.",
                                          "Der Nachweis wurde abgebrochen, da das Programm beendet wird.",
                                          "Druckliste und Plotdatei wurden nicht geschrieben."};
    EXPECT_NE(std::search(Message_Lines.begin(), Message_Lines.end(), box.begin(), box.end()), Message_Lines.end());
  }
}

// The print list of the preview is not put in place either once the end is
// asked while it is written, and what is not written is not shown.
TEST_F(ShellRun, APreviewWhosePrintListAnEndBrokeOffIsNotShown) {
  Start_Component();
  At_Tick([] { Set_Replacing_File_Calls(Write_Until_The_Print_List, nullptr, nullptr); });
  Click_Bar(kPreview);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  Set_Replacing_File_Calls(nullptr, nullptr, nullptr);
  EXPECT_TRUE(Said("Die Druckliste " + File("BAUT_03_DV.OLI") +
                   " kann nicht geschrieben werden (unterbrochen); sie wird weder angezeigt noch gedruckt."));
  EXPECT_EQ(Said_Count("Die Druckliste liegt als PDF vor"), 0);
  EXPECT_FALSE(Exists("BAUT_03_DV.OLI"));
  EXPECT_FALSE(Exists("BAUT_03_DV.pdf"));
}

// A write-protected data file was replaced by the save without a word.
// Like an editor, the window refuses to save over it, and the run goes on.
TEST_F(ShellRun, AWriteProtectedDataFileIsNotSavedOverAndTheRunGoesOn) {
  Start_Component();
  const std::string data = Read_File_Bytes(File("BAUT_03.INP"));
  const ino_t before = Inode(File("BAUT_03.INP"));
  ASSERT_EQ(chmod(File("BAUT_03.INP").c_str(), 0444), 0);
  Leave(true);
  At_Tick([&] {
    EXPECT_TRUE(Said("Die Eingabedatei " + File("BAUT_03.INP") +
                     " ist schreibgeschützt und wird nicht überschrieben.\n"
                     "Die Eingabedaten konnten nicht gespeichert werden!"_cp));
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_EQ(Inode(File("BAUT_03.INP")), before);
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), data);
  EXPECT_FALSE(Exists("BAUT_03.OLI"));  // nothing proved of input not saved
}

// Of two sessions, the later save silently dropped the earlier one's.
// A data file changed on disk since it was read is not saved over unasked;
// the default answer (a run without a user takes it) keeps the other save.
TEST_F(ShellRun, ADataFileChangedSinceItWasReadIsOverwrittenOnlyWhenTheUserSaysSo) {
  const std::string other = Example_Bytes("KHPT_01.INP");  // another run's save
  const struct {
    const char* how;
    bool replaced;  // saved through a new file, else written in place
    int answer;     // -1: none, the default
  } cases[] = {
      {"replaced, no answer", true, -1},
      {"written in place, no answer", false, -1},
      {"replaced, yes", true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Start_Component_Afresh();
    At_Tick([&] {
      if (c.replaced) {
        Write_File_Bytes(File("saved.tmp"), other);
        std::filesystem::rename(File("saved.tmp"), File("BAUT_03.INP"));
      } else {
        Write_File_Bytes(File("BAUT_03.INP"), other);
      }
    });
    if (c.answer >= 0) Host_Push_Answer(c.answer);
    Leave(true);
    if (c.answer < 0) Leave(false);  // still in the window: leave without saving
    EXPECT_EQ(Run_Interactive_Shell(), c.answer == 1 ? 1 : 0);
    EXPECT_TRUE(tick_actions.empty());
    const std::vector<std::string> question = {
        "Die Eingabedatei", File("BAUT_03.INP"),
        "wurde seit dem Öffnen von einem anderen Programm geändert."_cp,
        "Soll sie mit den aktuellen Eingabedaten überschrieben werden?"_cp};
    EXPECT_NE(std::search(Message_Lines.begin(), Message_Lines.end(), question.begin(), question.end()),
              Message_Lines.end());
    if (c.answer == 1) {
      EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), Data_File_Text(&Joint_Data));
      EXPECT_TRUE(Exists("BAUT_03.OLI"));
    } else {
      EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), other);
      EXPECT_FALSE(Exists("BAUT_03.OLI"));
    }
  }
}

namespace {

int Stat_Failing(const char*, struct stat*) {
  errno = EIO;
  return -1;
}

}  // namespace

// A look at the data file that failed (an I/O error) when the save asks
// whether another program changed it since it was read was said as a
// change by another program.  It is still asked before the file is
// overwritten, but the question says that the file could not be checked,
// and why; the default answer keeps the file.
TEST_F(ShellRun, ADataFileThatCannotBeCheckedForAChangeIsSaidSoAndOverwrittenOnlyWhenTheUserSaysSo) {
  for (const int answer : {-1, 1}) {  // -1: none, the default
    SCOPED_TRACE(answer);
    Start_Component_Afresh();
    const std::string data = Read_File_Bytes(File("BAUT_03.INP"));
    At_Tick([] { Set_Input_File_Stat_Call(Stat_Failing); });
    if (answer >= 0) Host_Push_Answer(answer);
    Leave(true);
    if (answer < 0) Leave(false);  // still in the window: leave without saving
    EXPECT_EQ(Run_Interactive_Shell(), answer == 1 ? 1 : 0);
    Set_Input_File_Stat_Call(nullptr);
    EXPECT_TRUE(tick_actions.empty());
    const std::vector<std::string> question = {
        "Es kann nicht geprüft werden, ob die Eingabedatei"_cp, File("BAUT_03.INP"),
        "seit dem Öffnen von einem anderen Programm geändert wurde (Ein-/Ausgabefehler)."_cp,
        "Soll sie mit den aktuellen Eingabedaten überschrieben werden?"_cp};
    EXPECT_NE(std::search(Message_Lines.begin(), Message_Lines.end(), question.begin(), question.end()),
              Message_Lines.end());
    EXPECT_EQ(Said_Count("wurde seit dem Öffnen"_cp), 0);
    if (answer == 1) {
      EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), Data_File_Text(&Joint_Data));
      EXPECT_TRUE(Exists("BAUT_03.OLI"));
    } else {
      EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), data);
      EXPECT_FALSE(Exists("BAUT_03.OLI"));
    }
  }
}

// A data file that could not be opened was taken for a new component, and
// the save put the default joint in its place; so was a link whose target
// is missing (a share not mounted), which the save replaced.  A read that
// failed in the middle was called damage, and the save put the default
// joint over the intact file.  The window says so and ends: nothing
// computed, nothing written, whatever the script asks.
TEST_F(ShellRun, ADataFileThatCannotBeOpenedOrReadIsSaidAndTheWindowEndsWithoutSaving) {
  const struct {
    const char* what;
    const char* link_target;  // null: the file itself, its third read failing
    std::string why;
  } cases[] = {
      {"a link to itself", "BAUT_03.INP", "kann nicht geöffnet werden (zu viele symbolische Verknüpfungen)"_cp},
      {"a link to a missing target", "Netz/BAUT_03.INP",
       "ist eine symbolische Verknüpfung, deren Ziel Netz/BAUT_03.INP nicht vorhanden ist"_cp},
      {"a read error", nullptr, "kann nicht gelesen werden (Ein-/Ausgabefehler)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start_Component_Afresh();
    const bool link = c.link_target != nullptr;
    if (link) {
      std::filesystem::remove(File("BAUT_03.INP"));
      std::filesystem::create_symlink(c.link_target, File("BAUT_03.INP"));
    }
    const std::string data = link ? "" : Read_File_Bytes(File("BAUT_03.INP"));
    Write_File_Bytes(File("BAUT_03.EXP"), "vorher\n");
    Leave(true);
    {
      ReadFault fault(File("BAUT_03.INP"), [&](int call, off_t) { return !link && call == 3; });
      EXPECT_EQ(Run_Interactive_Shell(), 0);
    }
    EXPECT_EQ(Message_Lines, (std::vector<std::string>{"Die Eingabedatei", File("BAUT_03.INP"), c.why,
                                                       "Es wurde nichts berechnet und nichts geschrieben."}));
    EXPECT_EQ(std::filesystem::is_symlink(File("BAUT_03.INP")), link);
    if (!link) {
      EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), data);
    }
    EXPECT_FALSE(Exists("BAUT_03.OLI"));
    EXPECT_FALSE(Exists("BAUT_03_TMP.EXP"));
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.EXP")), "vorher\n");
    EXPECT_FALSE(Exists("BAUT.LCK"));
  }
}

// A window session holds the component: another run on it that does not
// end within the wait is said, and this one does nothing, not even remove
// the temporaries a killed run left, which the next session that holds
// the component removes.
TEST_F(ShellRun, AComponentInUseByAnotherRunIsSaidAndTheWindowDoesNothing) {
  const std::string base = Start_Component();
  const std::string data = Read_File_Bytes(File("BAUT_03.INP"));
  const std::string leftover = Leave_Killed_Writers_Temporary(File("BAUT_03.OLI"));  // nothing holds it
  ASSERT_FALSE(leftover.empty());
  OtherRun other(base);
  ASSERT_TRUE(other.Holds());
  LockPauses::Start();
  Leave(true);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_EQ(Message_Lines, (std::vector<std::string>{"Das Bauteil", base,
                                                     "wird gerade von einem anderen Programm bearbeitet",
                                                     "Es wurde nichts berechnet und nichts geschrieben."}));
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), data);
  EXPECT_FALSE(Exists("BAUT_03.OLI"));
  EXPECT_TRUE(Exists("BAUT.LCK"));  // the other run's
  EXPECT_TRUE(Exists(leftover));

  other.End();
  Restart_All();
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_FALSE(Exists(leftover));
  EXPECT_FALSE(Exists("BAUT.LCK"));
}

}  // namespace shell_loop_test
