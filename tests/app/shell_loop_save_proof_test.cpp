// The proof that follows a save in the window: the input proved as the
// saved data file holds it, a saved data file that does not read back, a
// print list or plot file that cannot be written, and an end of the
// program asked during the proof, or while the preview's print list is
// written, which keeps the old print list and plot file.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell_start.h"
#include "host/cp850.h"
#include "host/hostreplace.h"
#include "shell_loop_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace shell_loop_save_proof_test {

using namespace shell_loop;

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
// (Knotenoptionen), Feld Version") of a file that is whole, and then as a
// file that "kann nicht wieder gelesen werden (unterbrochen)": the file is
// whole, and the box says that the proof was broken off by the end.
TEST_F(ShellRun, ASavedDataFileThatDoesNotReadBackProvesNothingAndSaysWhy) {
  const struct {
    const char* what;
    bool damaged;
    RegularFileRead read_call;
    const char* why;  // empty for the end of the program
  } cases[] = {{"damaged", true, nullptr, ""},
               {"an I/O error", false, Read_Unless_At_Unreadable_Path, "Ein-/Ausgabefehler"},
               {"interrupted", false, Read_Until_The_End_Is_Asked, nullptr}};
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
    std::string why = c.why ? c.why : "";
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
        c.why ? "Die Eingabedatei " + base + "_03.INP kann nicht wieder gelesen werden (" + why + ")."
              : "Der Nachweis wurde abgebrochen, da das Programm beendet wird.",
        "Druckliste und Plotdatei wurden nicht geschrieben."};
    EXPECT_NE(std::search(Message_Lines.begin(), Message_Lines.end(), box.begin(), box.end()), Message_Lines.end());
    EXPECT_EQ(Said_Count("Die Eingabedatei " + base + "_03.INP kann nicht wieder gelesen werden (unterbrochen)"), 0);
  }
}

namespace {

// What a window run that saved left: its status, what it said, its data
// file and print list.
struct SavedRun {
  int status;
  std::vector<std::string> lines;
  std::string data_file, print_list;
};

}  // namespace

// On a file system whose calls a signal can interrupt (a network share,
// FUSE), the read of the data file just saved, for the proof that follows
// the save, failed when a signal interrupted its open once: "kann nicht
// wieder geöffnet werden (unterbrochen)", and neither print list nor plot
// file was written.  Every call of an open of the data file in the run
// (its read at the start, the save's check, the read back) and every seek
// of its streams, interrupted once, is made again: the run is the one
// without the interruption, the data file saved and proved, nothing said.
// One that fails for another reason (an I/O error) in the read back is
// said with the file and the reason, and proves nothing.
TEST_F(ShellRun, ASaveWhoseReadBackASignalInterruptedOnceIsProvedAsWithoutIt) {
  const auto save = [&](OpenCall call, int nth, int error, OpenCallCounts* counts) {
    Start_Component_Afresh();
    Write_File_Bytes(File("BAUT_03.OLI"), "die Druckliste von gestern\n");
    SavedRun run;
    {
      OpenFault fault(File("BAUT_03.INP"), call, nth, error);
      Leave(true);
      run.status = Run_Interactive_Shell();
      EXPECT_EQ(OpenFault::Met(), nth > 0);
      if (counts) *counts = OpenFault::Counts();
    }
    run.lines = Message_Lines;
    run.data_file = Read_File_Bytes(File("BAUT_03.INP"));
    run.print_list = Read_File_Bytes(File("BAUT_03.OLI"));
    return run;
  };
  OpenCallCounts counts;
  const SavedRun plain = save(OpenCall::OPEN, 0, EINTR, &counts);
  EXPECT_EQ(plain.status, 1);
  EXPECT_EQ(plain.lines, std::vector<std::string>{});
  EXPECT_EQ(plain.data_file, Example_Bytes("RHSK_01.INP"));
  EXPECT_NE(plain.print_list.find("Nachweis erbracht"), std::string::npos);
  // The start, the save's check, its look at the file saved, the read back.
  EXPECT_EQ(counts[OpenCall::OPEN], 4);
  for (const auto& [call, nth] : Each_Open_Call(counts)) {
    SCOPED_TRACE(std::string(Open_Call_Name(call)) + " " + std::to_string(nth));
    const SavedRun run = save(call, nth, EINTR, nullptr);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.lines, plain.lines);
    EXPECT_EQ(run.data_file, plain.data_file);
    EXPECT_TRUE(run.print_list == plain.print_list);
  }
  const std::string path = File("BAUT_03.INP");
  const struct {
    OpenCall call;
    int nth;
    std::string why;
  } failures[] = {
      {OpenCall::OPEN, 4, "kann nicht wieder geöffnet werden (Ein-/Ausgabefehler)"_cp},
      {OpenCall::SET_FLAGS, 4, "kann nicht wieder geöffnet werden (Ein-/Ausgabefehler)"_cp},
      {OpenCall::SEEK, counts[OpenCall::SEEK], "kann nicht wieder gelesen werden (Ein-/Ausgabefehler)"},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(std::string(Open_Call_Name(f.call)) + " " + std::to_string(f.nth) + " failing");
    const SavedRun run = save(f.call, f.nth, EIO, nullptr);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.data_file, plain.data_file);
    EXPECT_TRUE(run.print_list == "die Druckliste von gestern\n");
    EXPECT_EQ(run.lines, (std::vector<std::string>{"Die Eingabedaten wurden gespeichert.",
                                                   "Die Eingabedatei " + path + " " + f.why + ".",
                                                   "Druckliste und Plotdatei wurden nicht geschrieben."}));
  }
}

/* ---- nothing of the user's lost ---- */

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
// stays saved, and the run ends as nothing done.  What is said is the end
// alone: the annex read it cut short as that, and the proof broken off.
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
    std::vector<std::string> said = {"Die Eingabedaten wurden gespeichert.",
                                     "Der Nachweis wurde abgebrochen, da das Programm beendet wird.",
                                     "Druckliste und Plotdatei wurden nicht geschrieben."};
    if (c.at == END_AT_ANNEX_READ)
      said.insert(said.begin(), "Das Anwendungsdokument «Deutschland» wurde nicht zu Ende gelesen, da das Programm "
                                "beendet wird."_cp);
    EXPECT_EQ(Message_Lines, said);
  }
}

// The print list of the preview is not put in place either once the end is
// asked while it is written, and what is not written is not shown; the
// message says that the end broke it off (it said "kann nicht geschrieben
// werden (unterbrochen)", as of a file that cannot be written).
TEST_F(ShellRun, APreviewWhosePrintListAnEndBrokeOffIsNotShown) {
  Start_Component();
  At_Tick([] { Set_Replacing_File_Calls(Write_Until_The_Print_List, nullptr, nullptr); });
  Click_Bar(kPreview);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  Set_Replacing_File_Calls(nullptr, nullptr, nullptr);
  EXPECT_TRUE(Said("Die Druckliste " + File("BAUT_03_DV.OLI") +
                   " wurde nicht geschrieben, da das Programm beendet wird; sie wird weder angezeigt noch gedruckt."));
  EXPECT_EQ(Said_Count("Die Druckliste liegt als PDF vor"), 0);
  EXPECT_FALSE(Exists("BAUT_03_DV.OLI"));
  EXPECT_FALSE(Exists("BAUT_03_DV.pdf"));
}

}  // namespace shell_loop_save_proof_test
