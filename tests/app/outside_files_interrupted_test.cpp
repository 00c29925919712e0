// The outside files of a batch proof (the component data file, the
// position text, the annex file the data file names) on a file system
// whose calls a signal can interrupt (a network share, FUSE): every call
// of their opens and every seek of their streams interrupted once is made
// again, and the proof is the one made without the interruption; a call
// that fails for another reason is said with the file and the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell_files.h"
#include "app/shell_start.h"
#include "host/cp850.h"
#include "shell_fixture.h"

namespace outside_files_interrupted_test {

namespace {

// What a batch proof left: its status, what it said, its print list.
struct BatchRun {
  int status;
  std::vector<std::string> lines;
  std::string print_list;
};

class InterruptedBatch : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Write_File_Bytes(exec.File("VERSION"), "");  // no module title beside the contents line
  }
  // The tube example proved in a batch run from a fresh copy (its annex
  // read anew), while a
  // fault of the calls on the file at path (the file at that name
  // when the fault is made) is set: the kind call, the nth of its kind
  // failing with error (nth 0: none).  counts (when given) takes how many
  // calls of each kind were made on the file.
  BatchRun Prove(const std::string& path, OpenCall call, int nth, int error = EINTR, OpenCallCounts* counts = nullptr) {
    Message_Lines.clear();
    Empty_Joint_Data();
    Restart_Shell_Files();
    Restart_Active_NAD();  // its annex is read anew
    std::filesystem::remove(File("KHPT_01.OLI"));
    BatchRun run;
    {
      OpenFault fault(path, call, nth, error);
      Copy_Example("KHPT", "KHPT", true, text_head);  // which reads the position text
      run.status = Run_Batch_Proof();
      EXPECT_EQ(OpenFault::Met(), nth != 0);
      if (counts) *counts = OpenFault::Counts();
    }
    run.lines = Message_Lines;
    run.print_list = Read_File_Bytes(File("KHPT_01.OLI"));
    return run;
  }
  // Each call of an open of the file at path, and each of its stream's
  // seeks, failing once as interrupted by a signal: the proof is the one
  // made without it.  What the uninterrupted proof counted of each kind
  // is checked: at least one open.
  void Expect_Every_Call_Made_Again(const std::string& path) {
    OpenCallCounts counts;
    const BatchRun plain = Prove(path, OpenCall::OPEN, 0, EINTR, &counts);
    EXPECT_EQ(plain.status, MODULE_STATUS_DONE);
    EXPECT_EQ(plain.lines, std::vector<std::string>{});
    EXPECT_NE(plain.print_list.find("Nachweis erbracht"), std::string::npos);
    EXPECT_GE(counts[OpenCall::OPEN], 1);
    for (const auto& [call, nth] : Each_Open_Call(counts)) {
      SCOPED_TRACE(std::string(Open_Call_Name(call)) + " " + std::to_string(nth));
      const BatchRun run = Prove(path, call, nth);
      EXPECT_EQ(run.status, plain.status);
      EXPECT_EQ(run.lines, plain.lines);
      EXPECT_EQ(run.print_list, plain.print_list);
    }
  }
  std::string Annex_File() const { return std::string(HP_EXEC_DIR) + "/NAD/Deutschland.NAD"; }
  std::string text_head;  // before the example's position text
};

}  // namespace

// A data file whose open, look at the file opened or end of its
// non-blocking mode a signal interrupted once was refused ("kann nicht
// geöffnet werden (unterbrochen)"), and one whose seek (back to its start
// after the look at its code page) was so interrupted was read from its
// end and refused as damaged.  Each is made again.
TEST_F(InterruptedBatch, TheDataFileIsReadWholeWhateverCallOfItASignalInterrupts) {
  Expect_Every_Call_Made_Again(File("KHPT_01.INP"));
}

// A position text so interrupted was not read: the print list lost its
// position number and title.
TEST_F(InterruptedBatch, ThePositionTextIsReadWholeWhateverCallOfItASignalInterrupts) {
  Expect_Every_Call_Made_Again(File("KHPT_01.TXT"));
}

// An annex file so interrupted was said "nicht zu Ende gelesen, da das
// Programm beendet wird", though nothing ended, and the proof proved
// nothing with it.
TEST_F(InterruptedBatch, TheAnnexFileIsReadWholeWhateverCallOfItASignalInterrupts) {
  Expect_Every_Call_Made_Again(Annex_File());
}

// A call of the open of each file that fails for another reason (an I/O
// error), and a seek of its stream that fails so, are said with the file
// and the reason, as a read that fails is: never as a file missing or
// damaged.
TEST_F(InterruptedBatch, ACallOfTheOpenOrASeekThatFailsIsSaidWithTheFileAndTheReason) {
  const std::string data = File("KHPT_01.INP"), text = File("KHPT_01.TXT");
  const std::string nothing = "; es wurde nichts berechnet und nichts geschrieben.";
  for (const OpenCall call : kOpenCalls) {
    SCOPED_TRACE(Open_Call_Name(call));
    BatchRun run = Prove(data, call, 1, EIO);
    EXPECT_EQ(run.status, MODULE_STATUS_NOTHING_DONE);
    EXPECT_EQ(run.lines, std::vector<std::string>{"Die Eingabedatei " + data +
                                                  " kann nicht geöffnet werden (Ein-/Ausgabefehler)"_cp + nothing});
    run = Prove(text, call, 1, EIO);
    EXPECT_EQ(run.status, MODULE_STATUS_DONE);
    EXPECT_EQ(run.lines, std::vector<std::string>{"Der Positionstext " + text +
                                                  " kann nicht gelesen werden (Ein-/Ausgabefehler); er wird nicht "
                                                  "gelesen."});
    run = Prove(Annex_File(), call, -1, EIO);  // at each open
    EXPECT_EQ(run.status, MODULE_STATUS_NOTHING_DONE);
    const std::string annex = "Das Anwendungsdokument \xAE" "Deutschland\xAF kann nicht gelesen werden: die Datei " +
                              Annex_File() + " kann nicht gelesen werden (Ein-/Ausgabefehler)";
    // Said at its first activation, which the data file's reads anew, and
    // at the data file's.
    EXPECT_EQ(run.lines, (std::vector<std::string>{annex + "; bis es neu gelesen wird, wird mit ihm nichts nachgewiesen.",
                                                   annex + "; mit ihm wird nichts nachgewiesen."}));
    EXPECT_EQ(run.print_list.find("Nachweis erbracht"), std::string::npos);
  }
  const BatchRun run = Prove(data, OpenCall::SEEK, 1, EIO);
  EXPECT_EQ(run.status, MODULE_STATUS_NOTHING_DONE);
  EXPECT_EQ(run.lines, std::vector<std::string>{"Die Eingabedatei " + data +
                                                " kann nicht gelesen werden (Ein-/Ausgabefehler)" + nothing});
}

// The annex is read at the first look at it (the German fallback, before
// the data file names its annex) and again where the data file names it.
// Its open failing with an I/O error at the first read alone said "mit ihm
// wird nichts nachgewiesen" on standard error, and then the proof proved
// everything with it, as read the second time.  The first line says what
// holds: nothing is proved with it until it is read anew; the second read
// then says that it was read, and the proof is the one made without the
// failure.  Failing at the second read alone, the first read was whole:
// the data file's read says that nothing is proved with it, and nothing
// is.
TEST_F(InterruptedBatch, AnAnnexReadThatFailsOnceAndIsReadAnewSaysOnlyWhatHolds) {
  const BatchRun plain = Prove(Annex_File(), OpenCall::OPEN, 0);
  ASSERT_EQ(plain.status, MODULE_STATUS_DONE);
  const std::string cannot = "Das Anwendungsdokument \xAE" "Deutschland\xAF kann nicht gelesen werden: die Datei " +
                             Annex_File() + " kann nicht gelesen werden (Ein-/Ausgabefehler)";
  const BatchRun retried = Prove(Annex_File(), OpenCall::OPEN, 1, EIO);
  EXPECT_EQ(retried.status, MODULE_STATUS_DONE);
  EXPECT_EQ(retried.lines,
            (std::vector<std::string>{cannot + "; bis es neu gelesen wird, wird mit ihm nichts nachgewiesen.",
                                      "Das Anwendungsdokument \xAE" "Deutschland\xAF wurde neu gelesen; mit ihm wird "
                                      "nachgewiesen."}));
  EXPECT_TRUE(retried.print_list == plain.print_list);
  for (const std::string& line : retried.lines) EXPECT_EQ(line.find("mit ihm wird nichts"), std::string::npos);

  const BatchRun second = Prove(Annex_File(), OpenCall::OPEN, 2, EIO);
  EXPECT_EQ(second.status, MODULE_STATUS_NOTHING_DONE);
  EXPECT_EQ(second.lines, std::vector<std::string>{cannot + "; mit ihm wird nichts nachgewiesen."});
  EXPECT_EQ(second.print_list.find("Nachweis erbracht"), std::string::npos);
}

// A position text that begins with the byte order mark of UTF-8: a failed
// look where its stream stands before the mark (a seek) was asked of no
// one, and the mark stayed in the title without a word.  It is a read
// that failed: the line says so, number and title stay empty.  Interrupted
// once, each seek is made again, and the text is read whole, the mark
// taken off.
TEST_F(InterruptedBatch, ASeekOfAPositionTextWithAByteOrderMarkThatFailsIsSaid) {
  const std::string text = File("KHPT_01.TXT");
  const BatchRun without_mark = Prove(text, OpenCall::SEEK, 0);
  ASSERT_NE(without_mark.print_list.find("T-Knoten Rundrohr"), std::string::npos);
  text_head = "\xEF\xBB\xBF";
  OpenCallCounts counts;
  const BatchRun plain = Prove(text, OpenCall::SEEK, 0, EINTR, &counts);
  EXPECT_EQ(plain.status, MODULE_STATUS_DONE);
  EXPECT_EQ(plain.lines, std::vector<std::string>{});
  EXPECT_TRUE(plain.print_list == without_mark.print_list);
  EXPECT_GE(counts[OpenCall::SEEK], 1);  // where the stream stands before the mark
  for (int nth = 1; nth <= counts[OpenCall::SEEK]; ++nth) {
    SCOPED_TRACE("seek " + std::to_string(nth));
    BatchRun run = Prove(text, OpenCall::SEEK, nth);
    EXPECT_EQ(run.status, MODULE_STATUS_DONE);
    EXPECT_EQ(run.lines, std::vector<std::string>{});
    EXPECT_TRUE(run.print_list == plain.print_list);
    run = Prove(text, OpenCall::SEEK, nth, EIO);
    EXPECT_EQ(run.status, MODULE_STATUS_DONE);
    EXPECT_EQ(run.lines, std::vector<std::string>{"Der Positionstext " + text +
                                                  " kann nicht gelesen werden (Ein-/Ausgabefehler); Positionsnummer "
                                                  "und Titel bleiben leer."});
    EXPECT_EQ(run.print_list.find("T-Knoten Rundrohr"), std::string::npos);
    EXPECT_NE(run.print_list.find("Nachweis erbracht"), std::string::npos);
  }
}

}  // namespace outside_files_interrupted_test
