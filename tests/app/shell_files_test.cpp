// The shell's files: the data file read at start (a new component, a joint
// read whole with the factors of the annex it names, a damaged or too new
// file refused in a batch run without touching anything, a file that
// exists but cannot be opened or read, or a link to nothing, refused in
// every run), the protocol backup
// and its restore, the working files removed at the end, and the batch
// run held back while another run has the component.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/shell_files.h"
#include "app/shell_start.h"
#include "host/cp850.h"
#include "jovlib/basepath.h"
#include "nad/nad_active.h"
#include "otherrun.h"
#include "shell_fixture.h"
#include "zarnextr/qimport_fixture.h"

namespace {

class ShellFiles : public ShellTest {
 protected:
  // The example's data file as it stands, cut in its load table, or with
  // the version of a newer program.
  std::string Cut_In_Load_Table() {
    const std::string text = Example_Bytes("RHSK_01.INP");
    return text.substr(0, text.find(" Lk~1~") + 10);
  }
  std::string Newer() { return " 10" + Example_Bytes("RHSK_01.INP").substr(2); }
  bool Exists(const std::string& name) { return std::filesystem::exists(File(name)); }
  // The data file text is refused as damaged, with the reason said: the
  // batch run says it in one line and touches nothing; the window says it
  // in its box, keeps a copy of the file before anything can replace it and
  // starts from the default joint.
  void Expect_Refused_As_Damage(const std::string& text, const std::string& reason) {
    for (const bool batch : {true, false}) {
      SCOPED_TRACE(batch ? "batch" : "window");
      Message_Lines.clear();
      Empty_Joint_Data();
      const std::string base = Use_Component("RHSK", batch);
      Write_File_Bytes(File("RHSK_01.INP"), text);
      if (batch) {
        EXPECT_EQ(Load_Input(), LOAD_INPUT_REFUSED);
        EXPECT_EQ(Message_Lines, std::vector<std::string>{"Die Eingabedatei " + base + "_01.INP kann nicht gelesen "
                                                          "werden (" + reason + "); es wurde nichts berechnet und "
                                                          "nichts geschrieben."});
        EXPECT_FALSE(Exists("RHSK_01.INP.~1~"));
      } else {
        EXPECT_EQ(Load_Input(), LOAD_INPUT_DEFAULTS);
        EXPECT_EQ(Message_Lines, (std::vector<std::string>{"Die Eingabedaten können nicht gelesen werden!"_cp,
                                                           reason, "Der Datenzustand wird auf",
                                                           "voreingestellte Werte gesetzt!",
                                                           "Die Datei wurde gesichert als", base + "_01.INP.~1~"}));
        EXPECT_EQ(Read_File_Bytes(File("RHSK_01.INP.~1~")), text);
        std::filesystem::remove(File("RHSK_01.INP.~1~"));
      }
      EXPECT_EQ(Read_File_Bytes(File("RHSK_01.INP")), text);
      EXPECT_EQ(Input_File_Refused_As_Newer(), 0);
    }
  }
};

}  // namespace

// On a file system whose calls a signal can interrupt (a network share,
// FUSE), the look whether the name that opened nothing is free, which a
// signal interrupted once, refused the new component ("kann nicht
// geöffnet werden (unterbrochen)"): the look is made again.
TEST_F(ShellFiles, AMissingDataFileGivesTheDefaultJointOfANewComponentWithoutLoads) {
  for (const int interrupted : {0, 1}) {  // the look at the name
    SCOPED_TRACE(interrupted);
    Message_Lines.clear();
    Empty_Joint_Data();
    Use_Component("NEU1");
    Write_File_Bytes(File("NEU1_01.EXP"), "Protokoll\n");
    {
      OpenFault fault(File("NEU1_01.INP"), OpenCall::PATH_LOOK, interrupted);
      EXPECT_EQ(Load_Input(), LOAD_INPUT_READ);
      EXPECT_EQ(OpenFault::Counts()[OpenCall::PATH_LOOK], 1 + interrupted);
    }
    EXPECT_EQ(Joint_Data.geometry.jointType, JOINT_KN);  // the default K joint of tubes
    EXPECT_EQ(Joint_Data.geometry.chord.h, 168.3);
    EXPECT_EQ(Joint_Data.factors.gM5, 1.0);
    ASSERT_EQ(Joint_Data.loadCount, 1);
    EXPECT_STREQ(Joint_Data.loads[0].name, " ");
    EXPECT_EQ(Joint_Data.loads[0].N1, 0.0);
    EXPECT_EQ(Joint_Data.governingCase, -1);
    EXPECT_FALSE(Exists("NEU1_01_TMP.EXP"));  // nothing to restore a new component to
    EXPECT_TRUE(Message_Lines.empty());
    std::filesystem::remove(File("NEU1_01.EXP"));
  }
}

TEST_F(ShellFiles, TheDataFileIsReadWithItsAnnexAndTheProtocolIsBackedUp) {
  Copy_Example("RHSK", "RHSK");
  Write_File_Bytes(File("RHSK_01.EXP"), "JOV-Export-Bauteil: Rahmen\n");
  Activate_NAD_by_Name("EC-Standardparameter");
  EXPECT_EQ(Load_Input(), LOAD_INPUT_READ);
  EXPECT_EQ(Joint_Data.geometry.jointType, JOINT_KN);
  ASSERT_EQ(Joint_Data.loadCount, 1);
  EXPECT_EQ(Joint_Data.loads[0].N1, -300e3);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01_TMP.EXP")), "JOV-Export-Bauteil: Rahmen\n");
  EXPECT_EQ(Input_File_Refused_As_Newer(), 0);
  EXPECT_TRUE(Message_Lines.empty());
}

// The data file keeps the factors of its last save (γM0 1.00, γM2 1.25);
// the annex it names ("Meine" of the fixtures) has γM0 1.10 and γM2 1.30.
// The joint read holds the annex's, in a batch run as in the window.
TEST_F(ShellFiles, TheJointReadTakesItsFactorsFromTheAnnexItNames) {
  Write_File_Bytes(dram.File("NADS/1.NAD"), Read_File_Bytes(HP_FIXTURES_DIR "/nad/Meine.NAD"));
  for (const bool batch : {true, false}) {
    SCOPED_TRACE(batch);
    Copy_Example("RHSK", "RHSK", batch);
    std::string data = Read_File_Bytes(File("RHSK_01.INP"));
    const std::string german = "ACTIV_NADNAME\n\xAE" "Deutschland\xAF";
    ASSERT_NE(data.find(german), std::string::npos);
    data.replace(data.find(german), german.size(), "ACTIV_NADNAME\n\xAEMeine\xAF");
    Write_File_Bytes(File("RHSK_01.INP"), data);
    ASSERT_NE(data.find(" 1\n 1.000000 1.100000 1.250000 1.250000 1.000000 1.000000"), std::string::npos);
    EXPECT_EQ(Load_Input(), LOAD_INPUT_READ);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Meine");
    const SafetyFactorRecord& f = Joint_Data.factors;
    EXPECT_EQ(f.gM0, 1.1);
    EXPECT_EQ(f.gM1, 1.1);
    EXPECT_EQ(f.gM2, 1.3);
    EXPECT_EQ(f.gM5, 1.0);
    Empty_Joint_Data();
  }
  EXPECT_TRUE(Message_Lines.empty());
}

// A version of -1 marked a new component, and one beyond the integers read
// as negative: the window then saved the default joint over the file and
// kept no copy.  The version is damage like any other field: the batch run
// refuses the file, the window keeps a copy of it before anything can
// replace it.
TEST_F(ShellFiles, AVersionThatCannotBeReadIsDamageAndNeverANewComponent) {
  const std::string body = Example_Bytes("RHSK_01.INP").substr(2);  // after " 9"
  const std::string damaged = "Datei beschädigt in Zeile 1, Block 1 (Knotenoptionen), Feld Version"_cp;
  for (const char* version : {" -1", " 2147483648"}) {
    SCOPED_TRACE(version);
    Expect_Refused_As_Damage(version + body, damaged);
  }
}

// A text that is neither code page 850 nor UTF-8, an en dash in a file in
// UTF-8, refuses the file as damage does, and the message says so with its
// place.
TEST_F(ShellFiles, ATextNeitherInCodePage850NorInUtf8IsRefusedAsDamageIs) {
  Expect_Refused_As_Damage(
      Replaced(cp850::To_Utf8(Example_Bytes("RHSK_01.INP").c_str()), " Lk~1~", " Lk~\xE2\x80\x93~"),
      "Text in Zeile 73, Block 11 (Lastkombinationen), Feld Name nicht in Codepage 850 und nicht UTF-8");
}

// A name in UTF-8 that fits its field as bytes ("Lk Größe"), in a file
// that a Latin-1 "ä" in line 75 makes one of code page 850, was proved as
// "Lk Gr├Â├ƒe", and the window saved it so.  The batch run refuses the
// file and writes nothing; the window keeps a copy of it and starts from
// the default joint, so that no save writes the garbled name.
TEST_F(ShellFiles, ANameInUtf8InAFileOfCodePage850IsRefusedAsDamageIs) {
  const std::string values = "\n 524264.069000 0.000000 0.000000 100000.000000 0.000000 0.000000 -300000.000000 "
                             "300000.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
  Expect_Refused_As_Damage(
      Replaced(Example_Bytes("RHSK_01.INP"), " 1\n Lk~1" + std::string(36, '~') + values,
               " 2\n Lk~Gr\xC3\xB6\xC3\x9F" "e" + std::string(30, '~') + values + " Lk~M\xE4rz" +
                   std::string(33, '~') + values),
      "Zeichenkodierung gemischt: Text in Zeile 73, Block 11 (Lastkombinationen), Feld Name in UTF-8, Zeile 75 "
      "nicht in UTF-8");
}

// A batch run must not compute a joint that was not read whole, nor change
// any file of the component: one line names the file and the reason.
TEST_F(ShellFiles, ABatchRunRefusesADamagedOrNewerFileWithOneLineAndTouchesNothing) {
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      // the file ends in line 73, in the name of the first combination,
      // before its first value
      {Cut_In_Load_Table(), "kann nicht gelesen werden (Datei beschädigt in Zeile 73, Block 11 (Lastkombinationen), Feld N0,l)"},
      {Newer(), "ist aktueller als die Programmversion"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    Message_Lines.clear();
    const std::string base = Use_Component("RHSK", true);
    Write_File_Bytes(File("RHSK_01.INP"), c.text);
    Write_File_Bytes(File("RHSK_01.EXP"), "Protokoll\n");
    EXPECT_EQ(Load_Input(), LOAD_INPUT_REFUSED);
    ASSERT_EQ(Message_Lines.size(), 1u);
    EXPECT_EQ(Message_Lines[0], "Die Eingabedatei " + base + "_01.INP " + cp850::From_Utf8(c.reason) +
                                    "; es wurde nichts berechnet und nichts geschrieben.");
    EXPECT_EQ(Read_File_Bytes(File("RHSK_01.INP")), c.text);
    EXPECT_FALSE(Exists("RHSK_01_TMP.EXP"));
    EXPECT_EQ(Input_File_Refused_As_Newer(), c.reason[0] == 'i' ? 1 : 0);
  }
}

namespace {

// While it lives, this process may open no file at all: every open fails
// with "too many open files".
class NoFileMayBeOpened {
 public:
  NoFileMayBeOpened() {
    getrlimit(RLIMIT_NOFILE, &old_);
    const struct rlimit none = {0, old_.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
  }
  ~NoFileMayBeOpened() { setrlimit(RLIMIT_NOFILE, &old_); }

 private:
  struct rlimit old_;
};

// A data file that exists but could not be opened was taken for a missing
// one: the batch run proved the default joint over the user's print list.
// Only "no such file" is a new component; any other error is named with
// the file, and nothing is read, backed up or computed.
class UnopenedDataFile : public ShellFiles {
 protected:
  // Load_Input in a batch run on the example RHSK with its protocol, the
  // fault made by make (no_files: while this process may open no file at
  // all): refused with one line that names the file and the reason.
  void Expect_Refused(const char* reason, const std::function<void(const std::string&)>& make,
                      bool no_files = false) {
    SCOPED_TRACE(reason);
    Message_Lines.clear();
    Empty_Joint_Data();
    const std::string base = Copy_Example("RHSK", "RHSK", true);
    Write_File_Bytes(File("RHSK_01.EXP"), "Protokoll\n");
    make(File("RHSK_01.INP"));
    int loaded;
    if (no_files) {
      NoFileMayBeOpened limit;
      loaded = Load_Input();
    } else {
      loaded = Load_Input();
    }
    EXPECT_EQ(loaded, LOAD_INPUT_REFUSED);
    EXPECT_EQ(Message_Lines, std::vector<std::string>{"Die Eingabedatei " + base + "_01.INP " +
                                                      "kann nicht geöffnet werden ("_cp + cp850::From_Utf8(reason) +
                                                      "); es wurde nichts berechnet und nichts geschrieben."});
    EXPECT_EQ(Joint_Data.loadCount, 0);  // no default joint to prove
    EXPECT_FALSE(Exists("RHSK_01_TMP.EXP"));
  }
};

}  // namespace

TEST_F(UnopenedDataFile, ALinkToItselfOrTooManyOpenFilesAreNamedAndNothingIsRead) {
  Expect_Refused("zu viele symbolische Verknüpfungen", [](const std::string& data) {
    std::filesystem::remove(data);
    std::filesystem::create_symlink(std::filesystem::path(data).filename(), data);  // a link to itself
  });
  Expect_Refused("zu viele offene Dateien", [](const std::string&) {}, true);
}

TEST_F(UnopenedDataFile, AFileWithoutReadPermissionIsNamedAndNothingIsRead) {
  PermissionsHold held;  // as the root user, who reads past the permission, too
  ASSERT_TRUE(held.Ok());
  Expect_Refused("keine Berechtigung", [](const std::string& data) { chmod(data.c_str(), 0); });
}

// A base below a file (a part of the path that is no folder) was taken for
// a new component, as a missing file is, and the default joint was proved.
// Only "no such file" is a new component.
TEST_F(UnopenedDataFile, ABaseBelowAFileIsNamedAndNotTakenForANewComponent) {
  Write_File_Bytes(File("TEIL"), "eine Datei\n");
  const std::string base = Use_Component("TEIL/RHSK", true);
  EXPECT_EQ(Load_Input(), LOAD_INPUT_REFUSED);
  EXPECT_EQ(Message_Lines, std::vector<std::string>{"Die Eingabedatei " + base +
                                                    "_01.INP kann nicht geöffnet werden (ein Teil des Pfades ist "
                                                    "kein Ordner); es wurde nichts berechnet und nichts "
                                                    "geschrieben."_cp});
  EXPECT_EQ(Joint_Data.geometry.chord.h, 0.0);  // no default joint to prove
}

// A link at the data file's name whose target is missing (a share that is
// not mounted) was taken for a new component: the batch run proved the
// default joint over the print list, and the window replaced the link by
// the default joint.  A name that exists is never a new component: the
// link is named with its target, and nothing is read, backed up or
// computed, in either run.  A target deep in a share is named whole: the
// reason was cut short.
TEST_F(ShellFiles, ALinkWhoseTargetIsMissingIsRefusedInEveryRun) {
  for (const bool batch : {true, false}) {
    SCOPED_TRACE(batch ? "batch" : "window");
    Message_Lines.clear();
    Empty_Joint_Data();
    const std::string base = Use_Component("RHSK", batch);
    const std::string target = File("Netz/" + Deep_Folders() + "RHSK_01.INP");
    std::filesystem::remove(File("RHSK_01.INP"));
    std::filesystem::create_symlink(target, File("RHSK_01.INP"));
    Write_File_Bytes(File("RHSK_01.EXP"), "Protokoll\n");
    EXPECT_EQ(Load_Input(), LOAD_INPUT_REFUSED);
    const std::string why = "ist eine symbolische Verknüpfung, deren Ziel "_cp + target + " nicht vorhanden ist";
    if (batch)
      EXPECT_EQ(Message_Lines, std::vector<std::string>{"Die Eingabedatei " + base + "_01.INP " + why +
                                                        "; es wurde nichts berechnet und nichts geschrieben."});
    else
      EXPECT_EQ(Message_Lines, (std::vector<std::string>{"Die Eingabedatei", base + "_01.INP", why,
                                                         "Es wurde nichts berechnet und nichts geschrieben."}));
    EXPECT_EQ(Joint_Data.loadCount, 0);  // no default joint to prove or save
    EXPECT_EQ(Input_File_Kept_In_Place(), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(File("RHSK_01.INP")));
    EXPECT_FALSE(Exists("RHSK_01_TMP.EXP"));
  }
}

// An I/O error on one read of the data file was reported as damage ("Datei
// beschädigt in ..."), or not at all when the reader went on with the bytes
// after it; the window then saved the default joint over the intact file.
// A read error is not damage: it is said with the file and the reason, the
// batch run proves nothing and the window ends at once, and nothing is
// backed up or left behind.  The fault is made on the first read, on one
// in the middle of the joint, and on the search of the annex name after
// the joint was read whole.
TEST_F(ShellFiles, AReadErrorOfTheDataFileIsNamedWithItsReasonAndNothingIsProvedOrSaved) {
  const struct {
    const char* what;
    ReadFault::Fails fails;
  } cases[] = {
      {"the first read", [](int call, off_t) { return call == 1; }},
      {"a read in the middle", [](int call, off_t) { return call == 3; }},
      {"the search of the annex name", [](int call, off_t at) { return call > 1 && at == 0; }},
  };
  for (const auto& c : cases)
    for (const bool batch : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (batch ? ", batch" : ", window"));
      Message_Lines.clear();
      Empty_Joint_Data();
      const std::string base = Copy_Example("RHSK", "RHSK", batch);
      const std::string data = Read_File_Bytes(File("RHSK_01.INP"));
      Write_File_Bytes(File("RHSK_01.OLI"), "die Druckliste von gestern\n");
      Write_File_Bytes(File("RHSK_01.EXP"), "Protokoll\n");
      ReadFault fault(File("RHSK_01.INP"), c.fails);
      const std::string why = "kann nicht gelesen werden (Ein-/Ausgabefehler)";
      if (batch) {
        EXPECT_EQ(Run_Batch_Proof(), MODULE_STATUS_NOTHING_DONE);
        EXPECT_EQ(Message_Lines, std::vector<std::string>{"Die Eingabedatei " + base + "_01.INP " + why +
                                                          "; es wurde nichts berechnet und nichts geschrieben."});
      } else {
        EXPECT_EQ(Load_Input(), LOAD_INPUT_REFUSED);
        EXPECT_EQ(Message_Lines, (std::vector<std::string>{"Die Eingabedatei", base + "_01.INP", why,
                                                           "Es wurde nichts berechnet und nichts geschrieben."}));
      }
      EXPECT_EQ(Input_File_Kept_In_Place(), 1);
      EXPECT_EQ(Read_File_Bytes(File("RHSK_01.INP")), data);
      EXPECT_EQ(Read_File_Bytes(File("RHSK_01.OLI")), "die Druckliste von gestern\n");
      EXPECT_EQ(Read_File_Bytes(File("RHSK_01.EXP")), "Protokoll\n");
      EXPECT_EQ(folder.Names(), (std::vector<std::string>{"RHSK_01.EXP", "RHSK_01.INP", "RHSK_01.OLI",
                                                         "RHSK_01.TXT"}));
    }
}

// A read error in the search of the annex name, after the joint was read
// whole, made the batch run put back a protocol it had never copied
// aside: it removed the protocol.  A batch run leaves the protocol as it
// is, whatever ends it.  (The reader's first read takes the byte order
// mark, the second the start of the joint; the search starts at the top
// again.)
TEST_F(ShellFiles, ABatchRunStoppedByAReadErrorInTheAnnexSearchKeepsTheProtocol) {
  const std::string base = Copy_Example("RHSK", "RHSK", true);
  Write_File_Bytes(File("RHSK_01.EXP"), "Protokoll\n");
  ReadFault fault(File("RHSK_01.INP"), [](int call, off_t at) { return call > 2 && at == 0; });
  EXPECT_EQ(Run_Batch_Proof(), MODULE_STATUS_NOTHING_DONE);
  EXPECT_EQ(Message_Lines, std::vector<std::string>{"Die Eingabedatei " + base +
                                                    "_01.INP kann nicht gelesen werden (Ein-/Ausgabefehler); "
                                                    "es wurde nichts berechnet und nichts geschrieben."});
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.EXP")), "Protokoll\n");
}

// Two batch runs on one component mixed one print list.  A run waits for
// the other one's end: it proves once the other one ended during its wait,
// and says that the component is in use, touching nothing, when it did not.
// The temporaries a killed run left are removed only by the run that holds
// the component.
TEST_F(ShellFiles, ABatchRunWaitsForAnotherRunOnTheComponentOrSaysItIsInUse) {
  const std::string base = Copy_Example("RHSK", "RHSK", true);
  Write_File_Bytes(File("RHSK_01.OLI"), "die Druckliste des anderen Laufs\n");
  const std::string leftover = Leave_Killed_Writers_Temporary(File("RHSK_01.OLI"));  // nothing holds it
  ASSERT_FALSE(leftover.empty());
  OtherRun other(base);
  ASSERT_TRUE(other.Holds());
  LockPauses::Start();
  EXPECT_EQ(Run_Batch_Proof(), MODULE_STATUS_NOTHING_DONE);
  EXPECT_EQ(LockPauses::waited, BASE_LOCK_WAIT_MS);
  EXPECT_EQ(Message_Lines, std::vector<std::string>{"Das Bauteil " + base + " wird gerade von einem anderen "
                                                    "Programm bearbeitet; es wurde nichts berechnet und nichts "
                                                    "geschrieben."});
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.OLI")), "die Druckliste des anderen Laufs\n");
  EXPECT_FALSE(Exists("RHSK0100.SPF"));
  EXPECT_TRUE(Exists(leftover));
  EXPECT_TRUE(Exists("RHSK.LCK"));  // the other run's

  Message_Lines.clear();
  Empty_Joint_Data();
  LockPauses::Start(&other, 2);
  EXPECT_EQ(Run_Batch_Proof(), MODULE_STATUS_DONE);
  EXPECT_EQ(LockPauses::count, 2);
  EXPECT_TRUE(Message_Lines.empty());
  EXPECT_NE(Read_File_Bytes(File("RHSK_01.OLI")).find(" ╬B╬{C 1 40 140 255}Nachweis erbracht (ohne Schweißnahtnachweis)╬{C 768}\n"_cp),
            std::string::npos);
  EXPECT_FALSE(Exists("RHSK.LCK"));  // let go and removed at its end
  EXPECT_FALSE(Exists(leftover));
}

TEST_F(ShellFiles, AWindowRunSetsTheDefaultJointAfterTheReadErrorBoxAndKeepsANewerFile) {
  for (const bool newer : {false, true}) {
    SCOPED_TRACE(newer);
    Message_Lines.clear();
    const std::string base = Copy_Example("RHSK", "RHSK");
    Write_File_Bytes(File("RHSK_01.INP"), newer ? Newer() : Cut_In_Load_Table());
    Write_File_Bytes(File("RHSK_01.EXP"), "Protokoll\n");
    EXPECT_EQ(Load_Input(), LOAD_INPUT_DEFAULTS);
    std::vector<std::string> lines = {"Die Eingabedaten können nicht gelesen werden!"_cp,
                                      "Der Datenzustand wird auf", "voreingestellte Werte gesetzt!"};
    if (!newer) lines.insert(lines.begin() + 1, "Datei beschädigt in Zeile 73, Block 11 (Lastkombinationen), Feld N0,l"_cp);
    if (newer)
      lines.insert(lines.begin(), "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                                  "Bitte aktualisieren Sie das Programm.");
    else  // the damaged file is kept beside itself before anything can replace it
      lines.insert(lines.end(), {"Die Datei wurde gesichert als", base + "_01.INP.~1~"});
    EXPECT_EQ(Message_Lines, lines);
    EXPECT_EQ(Exists("RHSK_01.INP.~1~"), !newer);
    if (!newer) {
      EXPECT_EQ(Read_File_Bytes(File("RHSK_01.INP.~1~")), Cut_In_Load_Table());
    }
    EXPECT_EQ(Input_File_Kept_In_Place(), newer ? 1 : 0);
    std::filesystem::remove(File("RHSK_01.INP.~1~"));
    EXPECT_EQ(Joint_Data.geometry.chord.h, 168.3);  // the default joint
    EXPECT_EQ(Input_File_Refused_As_Newer(), newer ? 1 : 0);
    EXPECT_EQ(Read_File_Bytes(File("RHSK_01_TMP.EXP")), "Protokoll\n");
    std::filesystem::remove(File("RHSK_01_TMP.EXP"));
  }
}

// Every damaged file read gets a backup of its own: an earlier one is never
// overwritten.  A table of more than 10000 combinations is named as such.
TEST_F(ShellFiles, EachUnreadFileIsBackedUpUnderTheNextNumberAndTheReasonIsNamed) {
  Use_Component("RHSK");
  Write_File_Bytes(File("RHSK_01.INP.~1~"), "eine frühere Sicherung\n");
  std::string many = Example_Bytes("RHSK_01.INP");
  many.replace(many.find(" 1\n 0\n 1\n Lk~1~"), 9, " 1\n 0\n 10001\n");
  const struct {
    std::string text;
    std::vector<std::string> reason;
    std::string backup;
  } cases[] = {
      {Cut_In_Load_Table(),
       {"Die Eingabedaten können nicht gelesen werden!"_cp,
        "Datei beschädigt in Zeile 73, Block 11 (Lastkombinationen), Feld N0,l"_cp},
       "RHSK_01.INP.~2~"},
      {many, {"Die Eingabedaten enthalten mehr als 10000 Lastkombinationen!"}, "RHSK_01.INP.~3~"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.backup);
    Message_Lines.clear();
    Write_File_Bytes(File("RHSK_01.INP"), c.text);
    EXPECT_EQ(Load_Input(), LOAD_INPUT_DEFAULTS);
    std::vector<std::string> lines = c.reason;
    lines.insert(lines.end(), {"Der Datenzustand wird auf", "voreingestellte Werte gesetzt!",
                               "Die Datei wurde gesichert als", File(c.backup)});
    EXPECT_EQ(Message_Lines, lines);
    EXPECT_EQ(Read_File_Bytes(File(c.backup)), c.text);
    EXPECT_EQ(Input_File_Kept_In_Place(), 0);
  }
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.INP.~1~")), "eine frühere Sicherung\n");

  // No backup can be made (every number up to 999 is taken): the file stays
  // as it is and is never overwritten.
  for (int n = 4; n <= 999; ++n) Write_File_Bytes(File("RHSK_01.INP.~" + std::to_string(n) + "~"), "");
  Message_Lines.clear();
  EXPECT_EQ(Load_Input(), LOAD_INPUT_DEFAULTS);
  EXPECT_EQ(Message_Lines.back(), "und wird nicht überschrieben."_cp);
  EXPECT_EQ(Input_File_Kept_In_Place(), 1);
}

// A backup cut short by a full disk stayed under its "~N~" name, a torn
// copy that passed for the file.  A backup is now there only whole: this
// one is said not to be made, and the file stays in place, never
// overwritten.
TEST_F(ShellFiles, ABackupNotWrittenWholeLeavesNoTornCopy) {
  Use_Component("RHSK");
  const std::string damaged = Cut_In_Load_Table();
  ASSERT_GT(damaged.size(), 1024u);
  Write_File_Bytes(File("RHSK_01.INP"), damaged);
  int loaded = -1;
  {
    FileSizeLimit limit(1024);
    loaded = Load_Input();
  }
  EXPECT_EQ(loaded, LOAD_INPUT_DEFAULTS);
  EXPECT_EQ(Message_Lines,
            (std::vector<std::string>{"Die Eingabedaten können nicht gelesen werden!"_cp,
                                      "Datei beschädigt in Zeile 73, Block 11 (Lastkombinationen), Feld N0,l"_cp,
                                      "Der Datenzustand wird auf", "voreingestellte Werte gesetzt!",
                                      "Die Datei konnte nicht gesichert werden", "und wird nicht überschrieben."_cp}));
  EXPECT_EQ(Input_File_Kept_In_Place(), 1);
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.INP")), damaged);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"RHSK_01.INP"});
}

// A pipe, a device or a folder under the data file's name is never read: a
// pipe blocked the open, /dev/zero fed the reader and the backup without
// end.  A batch run stops with one line, the window says what the name is
// and starts from the default joint without a backup, never overwriting
// the name.
TEST_F(ShellFiles, ADataFileThatIsAPipeADeviceOrAFolderIsRefusedAtOnce) {
  for (const SpecialFile& c : {kNamedPipe, kDeviceLink, kFolder}) {
    for (const bool batch : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (batch ? " batch" : " window"));
      Message_Lines.clear();
      const std::string base = Use_Component("RHSK", batch);
      std::filesystem::remove_all(File("RHSK_01.INP"));
      c.make(File("RHSK_01.INP"));
      Write_File_Bytes(File("RHSK_01.EXP"), "Protokoll\n");
      const std::string said = "Die Eingabedatei " + base + "_01.INP " + cp850::From_Utf8(c.what);
      if (batch) {
        EXPECT_EQ(Load_Input(), LOAD_INPUT_REFUSED);
        EXPECT_EQ(Message_Lines,
                  std::vector<std::string>{said + "; es wurde nichts berechnet und nichts geschrieben."});
      } else {
        EXPECT_EQ(Load_Input(), LOAD_INPUT_DEFAULTS);
        EXPECT_EQ(Message_Lines, (std::vector<std::string>{said + ".", "Der Datenzustand wird auf",
                                                           "voreingestellte Werte gesetzt!",
                                                           "Sie wird nicht überschrieben."_cp}));
        EXPECT_EQ(Joint_Data.geometry.chord.h, 168.3);  // the default joint
      }
      EXPECT_EQ(Input_File_Kept_In_Place(), 1);
      EXPECT_FALSE(Exists("RHSK_01.INP.~1~"));
      // The protocol is kept aside for the window's leaving without saving;
      // a batch run touches nothing.
      EXPECT_EQ(Exists("RHSK_01_TMP.EXP"), !batch);
      if (!batch) {
        Write_File_Bytes(File("RHSK_01.EXP"), "Protokoll\nImport\n");
        Restore_Import_Protocol();
      }
      EXPECT_EQ(Read_File_Bytes(File("RHSK_01.EXP")), "Protokoll\n");
      Empty_Joint_Data();
    }
  }
}

// The protocol is copied aside at the start of every run: a pipe under its
// name blocked the copy's open.  It is not copied, and the run goes on.
TEST_F(ShellFiles, APipeUnderTheProtocolsNameIsNotCopied) {
  for (const bool batch : {true, false}) {
    SCOPED_TRACE(batch);
    Copy_Example("RHSK", "RHSK", batch);
    std::filesystem::remove(File("RHSK_01.EXP"));
    ASSERT_EQ(mkfifo(File("RHSK_01.EXP").c_str(), 0600), 0);
    EXPECT_EQ(Load_Input(), LOAD_INPUT_READ);
    EXPECT_EQ(Joint_Data.loads[0].N1, -300e3);
    EXPECT_FALSE(Exists("RHSK_01_TMP.EXP"));
    Empty_Joint_Data();
  }
}

// A protocol that could not be copied aside at the start (here a folder
// stands under the copy's name; an end of the program asked stops the copy
// as well) was lost by leaving without saving, which removes it to put
// the copy back: it stays as it is.
TEST_F(ShellFiles, AProtocolNotCopiedAsideAtTheStartStaysWhenLeavingWithoutSaving) {
  Copy_Example("RHSK", "RHSK");
  Write_File_Bytes(File("RHSK_01.EXP"), "Protokoll\n");
  ASSERT_TRUE(std::filesystem::create_directory(File("RHSK_01_TMP.EXP")));
  EXPECT_EQ(Load_Input(), LOAD_INPUT_READ);
  Restore_Import_Protocol();
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.EXP")), "Protokoll\n");
  std::filesystem::remove(File("RHSK_01_TMP.EXP"));
}

TEST_F(ShellFiles, LeavingWithoutSavingPutsTheProtocolBackAsAtStart) {
  Copy_Example("RHSK", "RHSK");
  Write_File_Bytes(File("RHSK_01.EXP"), "vorher\n");
  ASSERT_EQ(Load_Input(), LOAD_INPUT_READ);
  Write_File_Bytes(File("RHSK_01.EXP"), "vorher\nnachher\n");  // a force import appended
  Restore_Import_Protocol();
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.EXP")), "vorher\n");
  EXPECT_FALSE(Exists("RHSK_01_TMP.EXP"));

  // Without a protocol at start, the one an import made goes.
  std::filesystem::remove(File("RHSK_01.EXP"));
  ASSERT_EQ(Load_Input(), LOAD_INPUT_READ);
  Write_File_Bytes(File("RHSK_01.EXP"), "nachher\n");
  Restore_Import_Protocol();
  EXPECT_FALSE(Exists("RHSK_01.EXP"));
  EXPECT_FALSE(Exists("RHSK_01_TMP.EXP"));
}

// A copy of the protocol that this run did not make is the last copy of a
// protocol (left by a run that did not end as it should): it stays.
TEST_F(ShellFiles, TheEndOfARunRemovesTheWorkingFilesAndKeepsTheComponentsOwn) {
  Use_Component("RHSK");
  for (const char* name : {"RHSK_01.INP", "RHSK_01.OLI", "RHSK_01.EXP", "RHSK_01_TMP.EXP", "RHSK_01.XPR",
                           "RHSK_01.KTV", "RHSK_01.TIN", "RHSK_02.TIN"})
    Write_File_Bytes(File(name), "x");
  Remove_Work_Files();
  for (const char* name : {"RHSK_01.XPR", "RHSK_01.KTV", "RHSK_01.TIN"})
    EXPECT_FALSE(Exists(name)) << name;
  for (const char* name : {"RHSK_01.INP", "RHSK_01.OLI", "RHSK_01.EXP", "RHSK_01_TMP.EXP", "RHSK_02.TIN"})
    EXPECT_TRUE(Exists(name)) << name;
  Remove_Work_Files();  // nothing left to remove is no error
  EXPECT_TRUE(Message_Lines.empty());
}

// The section store was named by the first four characters of the base:
// the run on "RHSKA" wrote over the store of "RHSK" and, removing
// "RHSKA_01.KTV" at its end, left its own behind.  Its store and transfer
// file are named by the whole base, and the end of its run removes them.
TEST_F(ShellFiles, TheSectionStoreIsTheComponentsOwnAndGoesAtTheEndOfItsRun) {
  Use_Component("RHSKA");
  Set_KTV_File_Suffix("_01.KTV");  // as the program names it after the file id
  for (const char* name : {"RHSK_01.KTV", "RHSKXPRT.TMP"}) Write_File_Bytes(File(name), "von RHSK\n");
  ImportedSection* section = Write_Test_Section();
  ASSERT_NE(section, nullptr);
  ASSERT_EQ(Save_Imported_Sections_KTV(-1), 0);
  EXPECT_EQ(Read_File_Bytes(File("RHSKA_01.KTV")).substr(0, 30), "KALMU-TAVO-ConversionFile V.1\n");
  EXPECT_EQ(Read_File_Bytes(File("RHSKAXPRT.TMP")), kTestText);
  Remove_Work_Files();
  EXPECT_FALSE(Exists("RHSKA_01.KTV"));
  for (const char* name : {"RHSK_01.KTV", "RHSKXPRT.TMP"}) EXPECT_EQ(Read_File_Bytes(File(name)), "von RHSK\n");
  Delete_Imported_Section(section);
  Set_KTV_File_Suffix(".KTV");
}

// Leaving without saving removed the protocol, then renamed its copy over
// it: a rename that failed lost both (the end of the run removed the
// copy).  The one rename puts it back; when it fails the protocol stays as
// the import left it, the copy stays, said, and no later run writes over
// it: it is the last copy of the protocol as it was.  The rename fails
// with the protocol a regular file (an I/O error), which the old order
// would have removed first, or with a folder at the protocol's name.
static int Rename_Failing_With_An_IO_Error(const char*, const char*) {
  errno = EIO;
  return -1;
}

TEST_F(ShellFiles, AProtocolThatCannotBePutBackKeepsItsCopyAndSaysWhere) {
  const std::string base = Copy_Example("RHSK", "RHSK");
  Write_File_Bytes(File("RHSK_01.EXP"), "vorher\n");
  ASSERT_EQ(Load_Input(), LOAD_INPUT_READ);
  Write_File_Bytes(File("RHSK_01.EXP"), "vorher\nimportiert\n");
  Set_Base_File_Rename_Call(Rename_Failing_With_An_IO_Error);
  Restore_Import_Protocol();
  Set_Base_File_Rename_Call(nullptr);
  Remove_Work_Files();
  const std::vector<std::string> said = {"Das Importprotokoll", base + "_01.EXP",
                                         "kann nicht auf den Stand beim Start zurückgesetzt werden "
                                         "(Ein-/Ausgabefehler)."_cp,
                                         "Der Stand beim Start bleibt erhalten in", base + "_01_TMP.EXP"};
  EXPECT_EQ(Message_Lines, said);
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.EXP")), "vorher\nimportiert\n");
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01_TMP.EXP")), "vorher\n");
  std::filesystem::remove(File("RHSK_01_TMP.EXP"));

  Message_Lines.clear();
  Empty_Joint_Data();
  Write_File_Bytes(File("RHSK_01.EXP"), "vorher\n");
  ASSERT_EQ(Load_Input(), LOAD_INPUT_READ);
  ASSERT_TRUE(std::filesystem::remove(File("RHSK_01.EXP")));
  ASSERT_TRUE(std::filesystem::create_directory(File("RHSK_01.EXP")));
  Write_File_Bytes(File("RHSK_01.EXP/darin"), "");
  Restore_Import_Protocol();
  Remove_Work_Files();
  EXPECT_EQ(Message_Lines, (std::vector<std::string>{"Das Importprotokoll", base + "_01.EXP",
                                                     "kann nicht auf den Stand beim Start zurückgesetzt werden "
                                                     "(ein Ordner trägt diesen Namen)."_cp,
                                                     "Der Stand beim Start bleibt erhalten in",
                                                     base + "_01_TMP.EXP"}));
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01_TMP.EXP")), "vorher\n");

  // The next session finds the copy: it is not written over, and leaving
  // without saving leaves the protocol as it is.
  std::filesystem::remove_all(File("RHSK_01.EXP"));
  Write_File_Bytes(File("RHSK_01.EXP"), "vorher\nnachher\n");
  Message_Lines.clear();
  Empty_Joint_Data();
  ASSERT_EQ(Load_Input(), LOAD_INPUT_READ);
  EXPECT_EQ(Message_Lines, (std::vector<std::string>{"Das Importprotokoll kann nicht gesichert werden:",
                                                     base + "_01_TMP.EXP ist schon vorhanden und wird nicht "
                                                     "überschrieben."_cp,
                                                     "Beim Beenden ohne Speichern bleibt es, wie es ist."}));
  Restore_Import_Protocol();
  Remove_Work_Files();
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.EXP")), "vorher\nnachher\n");
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01_TMP.EXP")), "vorher\n");
}

// A run killed between removing the protocol and renaming its copy left
// the copy alone, which the next batch run or save removed.  A copy that a
// run did not make itself is never removed by it.
TEST_F(ShellFiles, ACopyOfTheProtocolLeftAloneIsNeverRemoved) {
  for (const bool batch : {true, false}) {
    SCOPED_TRACE(batch);
    Copy_Example("RHSK", "RHSK", batch);
    std::filesystem::remove(File("RHSK_01.EXP"));
    Write_File_Bytes(File("RHSK_01_TMP.EXP"), "vorher\n");
    ASSERT_EQ(Load_Input(), LOAD_INPUT_READ);
    Remove_Work_Files();
    EXPECT_EQ(Read_File_Bytes(File("RHSK_01_TMP.EXP")), "vorher\n");
    EXPECT_FALSE(Exists("RHSK_01.EXP"));
    Empty_Joint_Data();
  }
  EXPECT_TRUE(Message_Lines.empty());
}

// A pipe under the copy's name blocked the window at its start in the
// copy's open, holding the component's lock; an end signal then ended it
// with the message that the annex could not be read.  The window starts,
// says why the protocol is not copied, leaves it as it is on leaving
// without saving, and the pipe stays.
TEST_F(ShellFiles, APipeUnderTheCopysNameNeitherBlocksTheStartNorIsWritten) {
  const std::string base = Copy_Example("RHSK", "RHSK");
  Write_File_Bytes(File("RHSK_01.EXP"), "Protokoll\n");
  ASSERT_EQ(mkfifo(File("RHSK_01_TMP.EXP").c_str(), 0600), 0);
  ASSERT_TRUE(Ends_In_Child([] { return Load_Input() == LOAD_INPUT_READ ? 0 : 1; }));
  ASSERT_EQ(Load_Input(), LOAD_INPUT_READ);
  EXPECT_EQ(Joint_Data.loads[0].N1, -300e3);
  EXPECT_EQ(Message_Lines, (std::vector<std::string>{"Das Importprotokoll kann nicht gesichert werden:",
                                                     base + "_01_TMP.EXP ist eine benannte Pipe (FIFO) und "
                                                     "keine Datei.",
                                                     "Beim Beenden ohne Speichern bleibt es, wie es ist."}));
  Write_File_Bytes(File("RHSK_01.EXP"), "Protokoll\nImport\n");
  Restore_Import_Protocol();
  Remove_Work_Files();
  EXPECT_EQ(Read_File_Bytes(File("RHSK_01.EXP")), "Protokoll\nImport\n");
  EXPECT_EQ(Kind_At(File("RHSK_01_TMP.EXP")), std::filesystem::file_type::fifo);
}
