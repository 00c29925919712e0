// The window's save and its messages: the files the command line names,
// saving and leaving (over a damaged data file, or one read in UTF-8),
// leaving without saving, closing the window, a script used up, and a data
// file that cannot be written, is write-protected, was changed since it
// was read or cannot be checked for a change, cannot be opened or read, or
// whose component another run holds: each said, nothing of the user's lost.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shell_files.h"
#include "host/cp850.h"
#include "host/hostfileerror.h"
#include "host/hostreplace.h"
#include "otherrun.h"
#include "shell_loop_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace shell_loop_save_test {

using namespace shell_loop;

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

/* ---- nothing of the user's lost ---- */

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
// A change made in place that kept the size within the same second (a
// file system with whole seconds, an editor that writes in place) was
// saved over without a word, and so was one whose time was put back: the
// bytes are compared too, and a file whose size, inode and times are as
// they were is known as changed by them.  The file as it was read saves
// without the question.
TEST_F(ShellRun, ADataFileChangedSinceItWasReadIsOverwrittenOnlyWhenTheUserSaysSo) {
  const std::string other = Example_Bytes("KHPT_01.INP");  // another run's save
  enum Change { NONE, REPLACED, REWRITTEN, IN_PLACE_TIMES_KEPT };
  const struct {
    const char* how;
    Change change;
    int answer;  // -1: none, the default
  } cases[] = {
      {"replaced, no answer", REPLACED, -1},
      {"written in place, no answer", REWRITTEN, -1},
      {"replaced, yes", REPLACED, 1},
      {"one byte changed in place, size, inode and times kept, no answer", IN_PLACE_TIMES_KEPT, -1},
      {"one byte changed in place, size, inode and times kept, yes", IN_PLACE_TIMES_KEPT, 1},
      {"not changed", NONE, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Start_Component_Afresh();
    std::string on_disk = Read_File_Bytes(File("BAUT_03.INP"));
    At_Tick([&] {
      if (c.change == REPLACED) {
        Write_File_Bytes(File("saved.tmp"), other);
        std::filesystem::rename(File("saved.tmp"), File("BAUT_03.INP"));
        on_disk = other;
      } else if (c.change == REWRITTEN) {
        Write_File_Bytes(File("BAUT_03.INP"), other);
        on_disk = other;
      } else if (c.change == IN_PLACE_TIMES_KEPT) {
        // One digit of the file one higher, written over itself, and the
        // times of access and modification put back as they were.
        const size_t at = on_disk.find_first_of("12345678");
        ASSERT_NE(at, std::string::npos);
        on_disk[at] = char(on_disk[at] + 1);
        struct stat before, after;
        const int fd = open(File("BAUT_03.INP").c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(fstat(fd, &before), 0);
        EXPECT_EQ(pwrite(fd, &on_disk[at], 1, off_t(at)), 1);
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        EXPECT_EQ(futimens(fd, times), 0);
        EXPECT_EQ(fstat(fd, &after), 0);
        close(fd);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), on_disk);
      }
    });
    if (c.answer >= 0) Host_Push_Answer(c.answer);
    Leave(true);
    const bool asked = c.change != NONE;
    if (asked && c.answer < 0) Leave(false);  // still in the window: leave without saving
    EXPECT_EQ(Run_Interactive_Shell(), !asked || c.answer == 1 ? 1 : 0);
    EXPECT_TRUE(tick_actions.empty());
    const std::vector<std::string> question = {
        "Die Eingabedatei", File("BAUT_03.INP"),
        "wurde seit dem Öffnen von einem anderen Programm geändert."_cp,
        "Soll sie mit den aktuellen Eingabedaten überschrieben werden?"_cp};
    EXPECT_EQ(std::search(Message_Lines.begin(), Message_Lines.end(), question.begin(), question.end()) !=
                  Message_Lines.end(),
              asked);
    if (!asked || c.answer == 1) {
      EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), Data_File_Text(&Joint_Data));
      EXPECT_TRUE(Exists("BAUT_03.OLI"));
    } else {
      EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), on_disk);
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

// A look at the data file at the start that failed (an I/O error, no
// permission) after its open had looked at it was not said, and left the
// file read unmarked: "speichern und beenden" then said that another
// program had changed it since it was read, which nobody had.  The file
// read is marked by its open's own look.  Each call of the start on the
// data file, failing in turn, is said at once with the file and the
// reason (the window then ends without saving), or the save that follows
// writes the file without a word of a change.
TEST_F(ShellRun, ACallOnTheDataFileThatFailsAtTheStartIsSaidThenAndNoSaveClaimsAChangeNobodyMade) {
  std::optional<OpenFault> fault;
  Start_Component_Afresh();
  fault.emplace(File("BAUT_03.INP"), OpenCall::OPEN, 0);  // counted only
  OpenCallCounts counts;
  At_Tick([&] {
    counts = OpenFault::Counts();
    fault.reset();
  });
  Leave(true);
  EXPECT_EQ(Run_Interactive_Shell(), 1);
  EXPECT_EQ(counts[OpenCall::OPEN], 1);
  EXPECT_EQ(counts[OpenCall::LOOK], 1);
  for (const auto& [call, nth] : Each_Open_Call(counts)) {
    for (const int error : {EIO, EACCES}) {
      SCOPED_TRACE(std::string(Open_Call_Name(call)) + " " + std::to_string(nth) + ", " + std::strerror(error));
      Start_Component_Afresh();
      const std::string data = Read_File_Bytes(File("BAUT_03.INP"));
      fault.emplace(File("BAUT_03.INP"), call, nth, error);
      At_Tick([&] { fault.reset(); });  // the start is over
      Leave(true);
      const int status = Run_Interactive_Shell();
      fault.reset();
      EXPECT_TRUE(OpenFault::Met());
      EXPECT_EQ(Said_Count("wurde seit dem Öffnen"_cp), 0);
      EXPECT_EQ(Said_Count("Es kann nicht geprüft werden"_cp), 0);
      if (status == 0) {  // said at the start
        tick_actions.clear();
        // A call of the open, or a seek of the reading.
        const std::string reason = std::string(call == OpenCall::SEEK ? "kann nicht gelesen werden ("
                                                                      : "kann nicht geöffnet werden ("_cp) +
                                   File_Error_Text(error) + ")";
        EXPECT_EQ(Message_Lines, (std::vector<std::string>{"Die Eingabedatei", File("BAUT_03.INP"), reason,
                                                           "Es wurde nichts berechnet und nichts geschrieben."}));
        EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), data);
        EXPECT_FALSE(Exists("BAUT_03.OLI"));
      } else {
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(Message_Lines.empty());
        EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), Data_File_Text(&Joint_Data));
        EXPECT_TRUE(Exists("BAUT_03.OLI"));
      }
    }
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

}  // namespace shell_loop_save_test
