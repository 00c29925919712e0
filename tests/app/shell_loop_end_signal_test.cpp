// Each end signal (SIGTERM, SIGINT, SIGHUP) at every moment of the
// window's reading and writing: at its start (the data file and the annex
// it names), in "speichern und beenden" and in the preview's print list.
// Whatever it cut short is said as cut short by the end of the program,
// never as a file that cannot be read or written, nothing is said to be
// read anew or proved later, and the run ends as nothing done unless every
// file it had to write is in place.  And every call of the save's check
// interrupted by a signal (as a network share or FUSE lets one interrupt
// it), with the end of the program asked by it or without: the call is
// made again, and the data file is saved as a save without it saves it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell_files.h"
#include "end_signal.h"
#include "host/cp850.h"
#include "host/hostread.h"
#include "host/hostreplace.h"
#include "shell_loop_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace shell_loop_end_signal_test {

using namespace shell_loop;

namespace {

// What a run with the signal at one call ended with.
struct EndedRun {
  int at;
  int status;
  std::vector<std::string> lines;  // said, in order
  std::string err;                 // written to standard error besides
};

const char kEndQuestion[] = "Aktuelle Bearbeitung abbrechen?";  // the close a used-up script takes

// The line of an annex whose read the end cut short.
std::string Annex_Not_Read(const char* name) {
  return std::string("Das Anwendungsdokument «"_cp) + name + "» wurde nicht zu Ende gelesen, da das Programm beendet wird."_cp;
}

// lines without a first line equal to one of firsts (when it is one).
std::vector<std::string> Without_First(const std::vector<std::string>& lines, const std::vector<std::string>& firsts) {
  for (const std::string& first : firsts)
    if (!lines.empty() && lines[0] == first) return std::vector<std::string>(lines.begin() + 1, lines.end());
  return lines;
}

bool Starts_With(const std::vector<std::string>& lines, const std::string& first) {
  return !lines.empty() && lines[0] == first;
}

// The calls of the save's check whether the data file may be replaced and
// was changed since it was read (the protection look, the look for a
// change and the digest of its bytes, the look of the replace), and of
// the replace that follows it, that a test makes fail, each kind counted
// in the order the save makes its calls.
enum CallKind {
  STAT,         // stat(2) of the data file (Replacing_File_Protection, following a link)
  LSTAT,        // lstat(2) of it (the replace's protection look, the mode the new file takes)
  ACCESS,       // access(2) of it
  INPUT_LOOK,   // the look at it for a change (Set_Input_File_Stat_Call)
  OPEN,         // the open of it (Host_Open_Regular)
  OPEN_LOOK,    // the look at it opened (fstat(2) of Host_Open_Regular)
  DIGEST_READ,  // a read of its digest
  TEMPORARY_OPEN, TEMPORARY_LOCK, TEMPORARY_MARK, TEMPORARY_LINK,  // the making of a temporary
  WRITE, SYNC, CLOSE,                                              // its writing
  TEMPORARY_MODE, RENAME, UNMARK,  // its finish: the mode it takes, its rename, its mark removed
  CALL_KINDS
};

struct SaveCall {
  const char* name;
  CallKind kind;
  int nth;  // of its kind
};

// Every call of the check in the order of the save (the test below proves
// that no call of it before the data file is written is missing), then
// those of the replace (the making of the temporary, its write, its sync,
// the mode it takes, its close, its rename over the data file and the
// removal of its mark from the file put in place) and the look at the file
// saved.
const SaveCall kSaveCalls[] = {
    {"the protection look", STAT, 1},
    {"the protection's access", ACCESS, 1},
    {"the look for a change", INPUT_LOOK, 1},
    {"the digest's open", OPEN, 1},
    {"the digest's look at the file opened", OPEN_LOOK, 1},
    {"the digest's read", DIGEST_READ, 1},
    {"the digest's read that finds the end", DIGEST_READ, 2},
    {"the replace's look", LSTAT, 1},
    {"the replace's access", ACCESS, 2},
    {"the look for the mode the new file takes", LSTAT, 2},
    {"the temporary's open", TEMPORARY_OPEN, 1},
    {"the temporary's lock", TEMPORARY_LOCK, 1},
    {"the temporary's mark", TEMPORARY_MARK, 1},
    {"the temporary's name", TEMPORARY_LINK, 1},
    {"the temporary's write", WRITE, 1},
    {"the temporary's sync", SYNC, 1},
    {"the mode the temporary takes", TEMPORARY_MODE, 1},
    {"the temporary's close", CLOSE, 1},
    {"the temporary's rename over the data file", RENAME, 1},
    {"the removal of the mark from the data file saved", UNMARK, 1},
    {"the look at the file saved", INPUT_LOOK, 2},
};

// For the lifetime of the object the calls of the save are counted, each
// kind from 1: those on the data file at path (found by that path, or, for
// a call on an open file, by the inode the file has now) and all those of
// the temporaries (the data file's is the first one made).  The call fail
// (null: none), when it comes, gets the signal right before it (0: none)
// and, with interrupted, fails once as a call that a signal interrupted
// (EINTR): not made, but for a close, which has let go of its descriptor
// all the same.
class CallsOfTheSave {
 public:
  CallsOfTheSave(const std::string& path, const SaveCall* fail, int signal, bool interrupted) {
    struct stat st;
    path_ = path;
    inode_ = stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    fail_ = fail;
    signal_ = signal;
    interrupted_ = interrupted;
    met_ = false;
    counts_ = {};
    check_counts_ = {};
    Set_Replacing_File_Look_Calls(Stat, Lstat);
    Set_Replacing_File_Access_Call(Access);
    Set_Input_File_Stat_Call(Input_Look);
    Set_Regular_File_Open_Calls(Open, Open_Look);
    Set_File_Digest_Read_Call(Digest_Read);
    TemporaryMakingCalls making = {};
    making.open_unnamed = Temporary_Open;
    making.lock = Temporary_Lock;
    making.mark = Temporary_Mark;
    making.link = Temporary_Link;
    Set_Temporary_Making_Calls(&making);
    Set_Replacing_File_Calls(Write, Sync, Close);
    const TemporaryFinishingCalls finishing = {Temporary_Mode, Rename, Unmark};
    Set_Temporary_Finishing_Calls(&finishing);
  }
  ~CallsOfTheSave() {
    Set_Replacing_File_Look_Calls(nullptr, nullptr);
    Set_Replacing_File_Access_Call(nullptr);
    Set_Input_File_Stat_Call(nullptr);
    Set_Regular_File_Open_Calls(nullptr, nullptr);
    Set_File_Digest_Read_Call(nullptr);
    Set_Temporary_Making_Calls(nullptr);
    Set_Replacing_File_Calls(nullptr, nullptr, nullptr);
    Set_Temporary_Finishing_Calls(nullptr);
  }
  CallsOfTheSave(const CallsOfTheSave&) = delete;
  CallsOfTheSave& operator=(const CallsOfTheSave&) = delete;
  // Whether the call to fail came.
  static bool Met() { return met_; }
  // The calls of each kind made before the first write of a temporary:
  // those of the check, before the data file is written.
  static const std::array<int, CALL_KINDS>& Check_Counts() { return check_counts_; }

 private:
  // Counts the call: whether it fails, having got the signal.
  static bool Fails(CallKind kind) {
    if (kind == WRITE && counts_[WRITE] == 0) check_counts_ = counts_;
    if (!Count_Call_Of_Kind(counts_.data(), kind, fail_ ? int(fail_->kind) : -1, fail_ ? fail_->nth : 0)) return false;
    met_ = true;
    if (signal_) Send_End_Signal(signal_, std::string("at ") + fail_->name);
    return interrupted_;
  }
  static int Interrupted() {
    errno = EINTR;
    return -1;
  }
  static bool Data_File(const char* path) { return path_ == path; }
  static bool Data_File(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 && st.st_ino == inode_;
  }
  static int Stat(const char* path, struct stat* st) {
    return Data_File(path) && Fails(STAT) ? Interrupted() : stat(path, st);
  }
  static int Lstat(const char* path, struct stat* st) {
    return Data_File(path) && Fails(LSTAT) ? Interrupted() : lstat(path, st);
  }
  static int Access(const char* path, int mode) {
    return Data_File(path) && Fails(ACCESS) ? Interrupted() : access(path, mode);
  }
  static int Input_Look(const char* path, struct stat* st) {
    return Data_File(path) && Fails(INPUT_LOOK) ? Interrupted() : stat(path, st);
  }
  static int Open(const char* path, int flags) {
    return Data_File(path) && Fails(OPEN) ? Interrupted() : open(path, flags);
  }
  static int Open_Look(int fd, struct stat* st) {
    return Data_File(fd) && Fails(OPEN_LOOK) ? Interrupted() : fstat(fd, st);
  }
  static ssize_t Digest_Read(int fd, void* bytes, size_t count) {
    return Data_File(fd) && Fails(DIGEST_READ) ? Interrupted() : read(fd, bytes, count);
  }
  static int Temporary_Open(const char* folder, int flags, mode_t mode) {
    return Fails(TEMPORARY_OPEN) ? Interrupted() : open(folder, flags, mode);
  }
  static int Temporary_Lock(int fd, int operation) {
    return Fails(TEMPORARY_LOCK) ? Interrupted() : flock(fd, operation);
  }
  static int Temporary_Mark(int fd, const char* name, const void* value, size_t size, int flags) {
    return Fails(TEMPORARY_MARK) ? Interrupted() : fsetxattr(fd, name, value, size, flags);
  }
  static int Temporary_Link(int from_folder, const char* from, int to_folder, const char* to, int flags) {
    return Fails(TEMPORARY_LINK) ? Interrupted() : linkat(from_folder, from, to_folder, to, flags);
  }
  static ssize_t Write(int fd, const void* bytes, size_t count) {
    return Fails(WRITE) ? Interrupted() : write(fd, bytes, count);
  }
  static int Sync(int fd) { return Fails(SYNC) ? Interrupted() : fsync(fd); }
  static int Close(int fd) {
    if (!Fails(CLOSE)) return close(fd);
    close(fd);  // Linux lets go of the descriptor of an interrupted close
    return Interrupted();
  }
  static int Temporary_Mode(int fd, mode_t mode) { return Fails(TEMPORARY_MODE) ? Interrupted() : fchmod(fd, mode); }
  static int Rename(const char* from, const char* to) {
    return to == path_ && Fails(RENAME) ? Interrupted() : rename(from, to);
  }
  static int Unmark(int fd, const char* name) { return Fails(UNMARK) ? Interrupted() : fremovexattr(fd, name); }
  inline static std::string path_;
  inline static ino_t inode_ = 0;
  inline static const SaveCall* fail_ = nullptr;
  inline static int signal_ = 0;
  inline static bool interrupted_ = false, met_ = false;
  inline static std::array<int, CALL_KINDS> counts_ = {}, check_counts_ = {};
};

// What a save of the edit left.
struct SavedEdit {
  int status;
  std::vector<std::string> lines;  // said, in order
  std::string bytes;               // of the data file
  mode_t mode;                     // of the data file
  bool marked;                     // the data file carries a temporary's mark
  bool met;                        // the call to fail came
  bool proved;                     // the print list is there
};

const std::vector<std::string> kEndBox = {"Die Eingabedaten wurden gespeichert.",
                                          "Der Nachweis wurde abgebrochen, da das Programm beendet wird.",
                                          "Druckliste und Plotdatei wurden nicht geschrieben."};

class SaveRun : public ShellRun {
 protected:
  // The component started afresh, its data file 0640 (a new file would be
  // 0644), "Lk 1" typed to "Lk 1x" on the loads page and saved with
  // "speichern und beenden", the call fail of the save (null: none)
  // getting the signal right before it (0: none) and, with interrupted,
  // failing once as interrupted by it.
  SavedEdit Save_The_Edit(const SaveCall* fail, int signal, bool interrupted) {
    Start_Component_Afresh();
    EXPECT_EQ(chmod(File("BAUT_03.INP").c_str(), 0640), 0);
    std::unique_ptr<CallsOfTheSave> calls;
    At_Tick([&] { calls = std::make_unique<CallsOfTheSave>(File("BAUT_03.INP"), fail, signal, interrupted); });
    Click(kLoadsTab);
    At_Tick([] {
      Type_At_The_End_Of_The_First_Combination_Name();
      Leave(true);
    });
    const int status = Run_Interactive_Shell();
    calls.reset();
    struct stat st = {};
    stat(File("BAUT_03.INP").c_str(), &st);
    char mark[64];
    const bool marked = getxattr(File("BAUT_03.INP").c_str(), "user.hohlprofil.temporary", mark, sizeof mark) >= 0;
    return {status, Message_Lines, Read_File_Bytes(File("BAUT_03.INP")), st.st_mode & 07777, marked,
            CallsOfTheSave::Met(), Exists("BAUT_03.OLI")};
  }
  // The edit saved without any call failing or a signal: as the example,
  // "Lk 1" made "Lk 1x" (written with '~' for each blank up to 40
  // characters), 0640 as it was.
  SavedEdit Save_Uninterrupted() {
    const SavedEdit saved = Save_The_Edit(nullptr, 0, false);
    const std::string name = "\n Lk~1" + std::string(36, '~') + "\n";
    EXPECT_EQ(saved.bytes, Replaced(Example_Bytes("RHSK_01.INP"), name, "\n Lk~1x" + std::string(35, '~') + "\n"));
    EXPECT_EQ(saved.mode, 0640u);
    EXPECT_FALSE(saved.marked);
    EXPECT_EQ(saved.status, 1);
    EXPECT_EQ(saved.lines, std::vector<std::string>{});
    return saved;
  }

  DefaultHangUp hang_up_;  // a hang-up sent ends the test program unless caught
};

class EndSignalRun : public SaveRun, public testing::WithParamInterface<int> {
 protected:
  // Runs the window once for each call of its reading and writing, with
  // the signal of the test (its parameter) at that call, until a run
  // makes fewer calls; the runs that got it.  start starts the component of a run; the calls are counted
  // from the run's start, or with events from a first tick, which those
  // events (queued by events) follow.  check looks at a run's files: it
  // gets the call, whether the signal came and the run's exit status.
  // With only_path the reads of that file alone are counted (as it is at
  // the first tick), chunk bytes at most each (all that are asked: 0).
  std::vector<EndedRun> Signal_At_Each_Call(const std::function<void()>& start, const std::function<void()>& events,
                                            const std::function<void(int, bool, int)>& check,
                                            const std::string& only_path = "", size_t chunk = 0) {
    std::vector<EndedRun> runs;
    std::unique_ptr<EndSignalAtCall> signal;
    for (int at = 1; at < 1000; ++at) {
      start();
      if (events) {
        At_Tick([&] { signal = std::make_unique<EndSignalAtCall>(at, only_path, chunk, GetParam()); });
        events();
      } else {
        signal = std::make_unique<EndSignalAtCall>(at, only_path, chunk, GetParam());
      }
      testing::internal::CaptureStderr();
      const int status = Run_Interactive_Shell();
      const std::string err = testing::internal::GetCapturedStderr();
      const bool sent = EndSignalAtCall::Sent();
      signal.reset();
      check(at, sent, status);
      if (!sent) return runs;
      EXPECT_TRUE(Host_End_Requested());
      runs.push_back({at, status, Message_Lines, err});
    }
    ADD_FAILURE() << "the runs make ever more calls";
    return runs;
  }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(EachEndSignal, EndSignalRun, testing::ValuesIn(kEndSignals),
                         [](const testing::TestParamInfo<int>& info) { return End_Signal_Name(info.param); });

// A SIGTERM while the window read at its start the annex the data file
// names was said as "Das Anwendungsdokument «Deutschland» kann nicht
// gelesen werden: die Datei ... kann nicht gelesen werden (unterbrochen);
// bis es neu gelesen wird, wird mit ihm nichts nachgewiesen." followed by
// "\"speichern und beenden\" liest es neu ...", though the program was
// ending; one while it read the data file as a file that cannot be read.
// At every read of the start (the data file, the German annex or the
// user's annex "Meine" it names, its header read for the registry) the
// read cut short is said as that, the run ends as nothing done and no file
// of the component changes.
TEST_P(EndSignalRun, AnEndSignalAtAnyReadOfTheStartIsSaidAsTheEndOfTheProgram) {
  for (const char* annex : {"Deutschland", "Meine"}) {
    SCOPED_TRACE(annex);
    std::string data;
    const auto begin = [&] {
      Start_Component_Afresh();
      if (std::string(annex) == "Meine") {
        Write_File_Bytes(dram.File("NADS/1.NAD"), Read_File_Bytes(HP_FIXTURES_DIR "/nad/Meine.NAD"));
        std::string text = Read_File_Bytes(File("BAUT_03.INP"));
        const std::string german = "ACTIV_NADNAME\n\xAE" "Deutschland\xAF";
        ASSERT_NE(text.find(german), std::string::npos);
        Write_File_Bytes(File("BAUT_03.INP"), text.replace(text.find(german), german.size(), "ACTIV_NADNAME\n\xAEMeine\xAF"));
      }
      data = Read_File_Bytes(File("BAUT_03.INP"));
    };
    const auto check = [&](int at, bool, int) {
      EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), data) << at;
      EXPECT_EQ(folder.Names(), (std::vector<std::string>{"BAUT_03.INP", "BAUT_03.TXT"})) << at;
    };
    const std::vector<std::string> input_not_read = {
        "Die Eingabedatei", File("BAUT_03.INP"), "wurde nicht zu Ende gelesen, da das Programm beendet wird",
        "Es wurde nichts berechnet und nichts geschrieben."};
    int annex_cut = 0, input_cut = 0;
    for (const EndedRun& r : Signal_At_Each_Call(begin, nullptr, check)) {
      SCOPED_TRACE(r.at);
      EXPECT_EQ(r.status, 0);
      // The German annex is read before the data file names another.
      const std::vector<std::string> rest = Without_First(r.lines, {Annex_Not_Read("Deutschland"), Annex_Not_Read(annex)});
      annex_cut += Starts_With(r.lines, Annex_Not_Read(annex));
      input_cut += rest == input_not_read;
      if (rest != input_not_read) {
        EXPECT_EQ(rest, std::vector<std::string>{kEndQuestion});
      }
    }
    EXPECT_GT(annex_cut, 0);  // every moment was met
    EXPECT_GT(input_cut, 0);
  }
}

// A SIGTERM during "speichern und beenden" was said, while the annex was
// read back, as an annex that cannot be read ("...; mit ihm wird nichts
// nachgewiesen."), while the data file was read back as a saved file that
// "kann nicht wieder gelesen werden (unterbrochen)".  At every read and
// write after the data file is saved the end is said as what it is: the
// proof broken off, the print list and the plot file not written (both
// kept as they were) and the run ended as nothing done; or, once both are
// in place, nothing is said and the run ends as done.
TEST_P(EndSignalRun, AnEndSignalAtAnyMomentOfTheSaveIsSaidAsTheEndOfTheProgram) {
  ino_t before = 0;
  const auto begin = [&] {
    Start_Component_Afresh();
    Write_File_Bytes(File("BAUT_03.OLI"), "die Druckliste von gestern\n");
    Write_File_Bytes(File("BAUT0012.SPF"), "die Plotdatei von gestern\n");
    before = Inode(File("BAUT_03.INP"));
  };
  const auto check = [&](int at, bool, int status) {
    EXPECT_NE(Inode(File("BAUT_03.INP")), before) << at;  // saved whenever the end came
    const bool kept = Read_File_Bytes(File("BAUT_03.OLI")) == "die Druckliste von gestern\n";
    EXPECT_EQ(Read_File_Bytes(File("BAUT0012.SPF")) == "die Plotdatei von gestern\n", kept) << at;
    EXPECT_EQ(status, kept ? 0 : 1) << at;  // done only with both in place
  };
  const std::vector<std::string> box = {"Die Eingabedaten wurden gespeichert.",
                                        "Der Nachweis wurde abgebrochen, da das Programm beendet wird.",
                                        "Druckliste und Plotdatei wurden nicht geschrieben."};
  int annex_cut = 0, broken_off = 0, done = 0;
  for (const EndedRun& r : Signal_At_Each_Call(begin, [] { Leave(true); }, check)) {
    SCOPED_TRACE(r.at);
    if (r.status == 1) {  // both were in place
      EXPECT_EQ(r.lines, std::vector<std::string>{});
      ++done;
      continue;
    }
    EXPECT_EQ(r.status, 0);
    annex_cut += Starts_With(r.lines, Annex_Not_Read("Deutschland"));
    broken_off += r.lines == box;
    EXPECT_EQ(Without_First(r.lines, {Annex_Not_Read("Deutschland")}), box);
  }
  EXPECT_GT(annex_cut, 0);  // every moment was met
  EXPECT_GT(broken_off, 0);
  EXPECT_GT(done, 0);
}

namespace {

// The look at the data file before a save, counted with the reads of the
// sweep; with Interrupted_Look the signal that comes right before it
// interrupts it, as it may a look at a file on a network.
bool Interrupted_Look = false;
int Look_Counted(const char* path, struct stat* status) {
  if (EndSignalAtCall::Count_Call() && Interrupted_Look) {
    errno = EINTR;
    return -1;
  }
  return stat(path, status);
}

}  // namespace

// A SIGTERM while the save compared the data file with the one read at the
// start (from the look at it to the end of its digest) made that read
// fail: the save asked "Es kann nicht geprüft werden, ob die Eingabedatei
// ... (Systemfehler 125). Soll sie ... überschrieben werden?", which no
// one answers while the program ends, and its default no dropped the
// edits typed in the window.  At every call of the check, with the look
// interrupted by the signal or not, the check is finished and the data
// file saved with the edit ("Lk 1" typed to "Lk 1x", written with '~' for
// each blank up to 40 characters); the proof that follows is broken off
// by the end and said so, and nothing is asked.
TEST_P(EndSignalRun, AnEndSignalDuringTheSavesCheckForAChangeKeepsTheEditsTypedInTheWindow) {
  const std::string example = Example_Bytes("RHSK_01.INP");
  const std::string name = "\n Lk~1" + std::string(36, '~') + "\n";
  ASSERT_NE(example.find(name), std::string::npos);
  const std::string edited = Replaced(example, name, "\n Lk~1x" + std::string(35, '~') + "\n");
  const std::vector<std::string> box = {"Die Eingabedaten wurden gespeichert.",
                                        "Der Nachweis wurde abgebrochen, da das Programm beendet wird.",
                                        "Druckliste und Plotdatei wurden nicht geschrieben."};
  for (const bool interrupted : {false, true}) {
    SCOPED_TRACE(interrupted ? "the look interrupted" : "the look done");
    Interrupted_Look = interrupted;
    const auto begin = [&] { Start_Component_Afresh(); };
    const auto events = [] {
      At_Tick([] { Set_Input_File_Stat_Call(Look_Counted); });
      Click(kLoadsTab);
      At_Tick([] {
        Type_At_The_End_Of_The_First_Combination_Name();
        Leave(true);
      });
    };
    const auto check = [&](int at, bool sent, int status) {
      Set_Input_File_Stat_Call(nullptr);
      EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), edited) << at;
      EXPECT_EQ(Exists("BAUT_03.OLI"), !sent) << at;  // proved only without the end
      EXPECT_EQ(status, sent ? 0 : 1) << at;
    };
    const std::vector<EndedRun> runs = Signal_At_Each_Call(begin, events, check, File("BAUT_03.INP"), 256);
    for (const EndedRun& r : runs) {
      SCOPED_TRACE(r.at);
      EXPECT_EQ(Without_First(r.lines, {Annex_Not_Read("Deutschland")}), box);
    }
    // Every call of the check was met: the look, a read for each 256
    // bytes of the file and the one that finds its end (then the look at
    // the file saved).
    EXPECT_GE(runs.size(), 1 + (example.size() + 255) / 256 + 1);
  }
  Interrupted_Look = false;
}

// A SIGTERM while the preview's print list was read to be shown said "Die
// Druckliste ... ist nicht vorhanden." of the file just written (and the
// viewer noted "cannot read the file" on standard error); one while it was
// written, that it "kann nicht geschrieben werden (unterbrochen)".  At
// every read and write of the preview either is said as cut short by the
// end, and nothing is shown.
TEST_P(EndSignalRun, AnEndSignalAtAnyMomentOfThePreviewIsSaidAsTheEndOfTheProgram) {
  const auto begin = [&] { Start_Component_Afresh(); };
  const auto check = [&](int at, bool, int) {
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"BAUT_03.INP", "BAUT_03.TXT"})) << at;
  };
  const std::string path = File("BAUT_03_DV.OLI");
  const std::string not_written = "Die Druckliste " + path +
                                  " wurde nicht geschrieben, da das Programm beendet wird; "
                                  "sie wird weder angezeigt noch gedruckt.";
  const std::string not_read = "Die Druckliste " + path + " wurde nicht zu Ende gelesen, da das Programm beendet wird.";
  int written_cut = 0, read_cut = 0;
  for (const EndedRun& r : Signal_At_Each_Call(begin, [] { Click_Bar(kPreview); }, check)) {
    SCOPED_TRACE(r.at);
    EXPECT_EQ(r.status, 0);
    written_cut += Starts_With(r.lines, not_written);
    read_cut += Starts_With(r.lines, not_read);
    EXPECT_EQ(Without_First(r.lines, {not_written, not_read}), std::vector<std::string>{kEndQuestion});
    // The viewer's own note of the file it did not read to the end.
    if (Starts_With(r.lines, not_read)) {
      EXPECT_EQ(r.err, "oliview: " + path + ": not read to the end: the program ends\n");
    }
    EXPECT_EQ(r.err.find("cannot read"), std::string::npos);
  }
  EXPECT_GT(written_cut, 0);  // every moment was met
  EXPECT_GT(read_cut, 0);
}

// On a file system whose calls a signal can interrupt (a network share,
// FUSE), a call of the save's check that failed as interrupted (EINTR)
// lost the window's edit: the digest's look at the file opened made the
// save ask whether to overwrite a file that could not be checked, which
// no one answers while the program ends; the protection look, the
// replace's look and its access refused the save "(unterbrochen)".  Each
// call of the check, and of the replace after it, interrupted once is made
// again: the data file is saved byte for byte as a save without the
// interruption saves it, with its mode and without the mark of a
// temporary, nothing is asked or said, and the proof follows.  No call of
// the check before the data file is written is left out of the table.
TEST_F(SaveRun, ACallOfTheSaveInterruptedOnceIsMadeAgainAndTheEditIsSavedWhole) {
  const SavedEdit uninterrupted = Save_Uninterrupted();
  const std::array<int, CALL_KINDS> check = CallsOfTheSave::Check_Counts();
  EXPECT_GT(check[DIGEST_READ], 0);
  for (int kind = 0; kind < CALL_KINDS; ++kind) {
    int rows = 0;
    for (const SaveCall& call : kSaveCalls) rows += call.kind == kind && call.nth <= check[kind];
    EXPECT_EQ(rows, check[kind]) << "the calls of kind " << kind << " in the check";
  }
  for (const SaveCall& call : kSaveCalls) {
    SCOPED_TRACE(call.name);
    const SavedEdit saved = Save_The_Edit(&call, 0, true);
    EXPECT_TRUE(saved.met);
    EXPECT_EQ(saved.bytes, uninterrupted.bytes);
    EXPECT_EQ(saved.mode, uninterrupted.mode);
    EXPECT_FALSE(saved.marked);
    EXPECT_EQ(saved.lines, std::vector<std::string>{});  // nothing asked, nothing refused
    EXPECT_EQ(saved.status, 1);
    EXPECT_TRUE(saved.proved);
  }
}

// A hang-up (SIGHUP: the terminal the window was started from closed) at
// a call of the save's check ended the program with status 129, and the
// window's edit was gone; a SIGTERM that interrupted the call on a file
// system that lets it lost the edit as the interruption alone did.  Each
// end signal right before each call of the check, and of the replace after
// it, the call made or failing as interrupted by it, ends the run as the
// end does: the data file saved as a save without the signal saves it,
// the proof broken off and said so, nothing asked.
TEST_P(EndSignalRun, AnEndSignalAtAnyCallOfTheSaveKeepsTheEditWhetherItInterruptsTheCallOrNot) {
  const SavedEdit uninterrupted = Save_Uninterrupted();
  for (const SaveCall& call : kSaveCalls)
    for (const bool interrupted : {false, true}) {
      SCOPED_TRACE(std::string(call.name) + (interrupted ? ", interrupted by the signal" : ", made"));
      const SavedEdit saved = Save_The_Edit(&call, GetParam(), interrupted);
      EXPECT_TRUE(saved.met);
      EXPECT_EQ(saved.bytes, uninterrupted.bytes);
      EXPECT_EQ(saved.mode, uninterrupted.mode);
      EXPECT_FALSE(saved.marked);
      EXPECT_EQ(Without_First(saved.lines, {Annex_Not_Read("Deutschland")}), kEndBox);
      EXPECT_EQ(saved.status, 0);
      EXPECT_FALSE(saved.proved);
    }
}

}  // namespace shell_loop_end_signal_test
