// SIGTERM at every moment of the window's reading and writing: at its
// start (the data file and the annex it names), in "speichern und beenden"
// and in the preview's print list.  Whatever it cut short is said as cut
// short by the end of the program, never as a file that cannot be read or
// written, nothing is said to be read anew or proved later, and the run
// ends as nothing done unless every file it had to write is in place.
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "end_signal.h"
#include "host/cp850.h"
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

class EndSignalRun : public ShellRun {
 protected:
  // Runs the window once for each call of its reading and writing, with
  // the signal at that call, until a run makes fewer calls; the runs that
  // got it.  start starts the component of a run; the calls are counted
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
        At_Tick([&] { signal = std::make_unique<EndSignalAtCall>(at, only_path, chunk); });
        events();
      } else {
        signal = std::make_unique<EndSignalAtCall>(at, only_path, chunk);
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
TEST_F(EndSignalRun, AnEndSignalAtAnyReadOfTheStartIsSaidAsTheEndOfTheProgram) {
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
TEST_F(EndSignalRun, AnEndSignalAtAnyMomentOfTheSaveIsSaidAsTheEndOfTheProgram) {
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
TEST_F(EndSignalRun, AnEndSignalDuringTheSavesCheckForAChangeKeepsTheEditsTypedInTheWindow) {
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
TEST_F(EndSignalRun, AnEndSignalAtAnyMomentOfThePreviewIsSaidAsTheEndOfTheProgram) {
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

}  // namespace shell_loop_end_signal_test
