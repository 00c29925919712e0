// Copying a joint between components through the export file in TEMP: the
// joint, its loads and its annex name arrive whole; a link at the fixed name
// is never followed; a failed write says so and leaves no file; a file that
// cannot be read leaves the joint as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/data_exchange.h"
#include "app/shell_files.h"
#include "host/cp850.h"
#include "nad/nad_active.h"
#include "stahl_ec3/ec3param_factors.h"
#include "shell_fixture.h"

namespace {

class DataExchange : public ShellTest {
 protected:
  std::string Export_File() const { return temp.File("9V-VO3RI#export.dat"); }
  // The RHS K example loaded as the current component, then switched to
  // the recommended values of the standard as the annex button does.
  void Load_Rectangular_Example() {
    Copy_Example("RHSK", "RHSK");
    ASSERT_EQ(Load_Input(), LOAD_INPUT_READ);
    Activate_NAD_by_Name("EC-Standardparameter");
    Reload_Safety_Factors_from_NAD(&Joint_Data.factors);
  }
  TempDir temp;
  ScopedEnv tempEnv{"TEMP", temp.path().c_str()};
};

}  // namespace

TEST_F(DataExchange, AJointExportedFromOneComponentIsImportedWholeIntoAnother) {
  Load_Rectangular_Example();
  const std::string exported = Data_File_Text(&Joint_Data);
  ASSERT_NE(exported.find("\xAE" "EC-Standardparameter\xAF\n"), std::string::npos);
  ASSERT_EQ(Joint_Data.factors.gM1, 1.0);  // the standard's value; the German annex has 1.1
  Export_Joint_Data();
  EXPECT_EQ(Read_File_Bytes(Export_File()), exported);

  Empty_Joint_Data();
  Copy_Example("KHPT", "KHPT");
  ASSERT_EQ(Load_Input(), LOAD_INPUT_READ);
  ASSERT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  Import_Joint_Data();
  EXPECT_EQ(Data_File_Text(&Joint_Data), exported);  // joint, loads and annex name
  EXPECT_EQ(Joint_Data.geometry.jointType, JOINT_KN);
  EXPECT_STREQ(Joint_Data.loads[0].name, "Lk 1");
  EXPECT_EQ(Import_File_Flag, 1);
  EXPECT_EQ(Message_Lines, (std::vector<std::string>{"Die Daten wurden erfolgreich exportiert.",
                                                     "Die Daten wurden erfolgreich importiert."}));
}

// The import's look at the name that its open refused (a link it does not
// follow) is made again when a signal interrupted it (a network share,
// FUSE): the notice says the link, not the open's "too many levels".
TEST_F(DataExchange, ALinkAtTheExportNameIsNeitherWrittenThroughNorRead) {
  Load_Rectangular_Example();
  const std::string before = Data_File_Text(&Joint_Data);
  Write_File_Bytes(temp.File("fremd"), "unberührt\n");
  ASSERT_EQ(symlink(temp.File("fremd").c_str(), Export_File().c_str()), 0);
  Export_Joint_Data();
  Import_Joint_Data();
  {
    OpenFault fault(Export_File(), OpenCall::PATH_LOOK, 1);
    Import_Joint_Data();
    EXPECT_TRUE(OpenFault::Met());
  }
  EXPECT_EQ(Read_File_Bytes(temp.File("fremd")), "unberührt\n");
  EXPECT_TRUE(std::filesystem::is_symlink(Export_File()));
  EXPECT_EQ(Data_File_Text(&Joint_Data), before);
  const std::string refused = "Die Datei " + Export_File() +
                              " ist eine symbolische Verknüpfung und wird nicht gelesen.\n"
                              "Die Daten können nicht importiert werden!"_cp;
  EXPECT_EQ(Message_Lines,
            (std::vector<std::string>{"Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!"_cp,
                                      refused, refused}));
}

// An import with no export file said only that the data cannot be
// imported; it names the file that is not there.
TEST_F(DataExchange, AnImportWithoutAnExportFileNamesTheFileThatIsNotThere) {
  Load_Rectangular_Example();
  const std::string before = Data_File_Text(&Joint_Data);
  Import_Joint_Data();
  EXPECT_EQ(Data_File_Text(&Joint_Data), before);
  EXPECT_EQ(Message_Lines, std::vector<std::string>{"Die Datei " + Export_File() +
                                                    " ist nicht vorhanden.\n"
                                                    "Die Daten k\x94nnen nicht importiert werden!"});
}

// A pipe at the export name blocked the import on its open; a folder is
// no file either.  Neither is read, the notice says what it is, and the
// joint stays.
TEST_F(DataExchange, APipeOrAFolderAtTheExportNameIsNotRead) {
  Load_Rectangular_Example();
  const std::string before = Data_File_Text(&Joint_Data);
  kNamedPipe.make(Export_File());
  Import_Joint_Data();
  std::filesystem::remove(Export_File());
  kFolder.make(Export_File());
  Import_Joint_Data();
  EXPECT_EQ(Data_File_Text(&Joint_Data), before);
  const std::string tail = ".\nDie Daten können nicht importiert werden!"_cp;
  EXPECT_EQ(Message_Lines, (std::vector<std::string>{
                               "Die Datei " + Export_File() + " ist eine benannte Pipe (FIFO) und keine Datei" + tail,
                               "Die Datei " + Export_File() + " ist ein Ordner und keine Datei" + tail}));
}

TEST_F(DataExchange, WithoutAUsableTempFolderNothingIsExportedOrImported) {
  Load_Rectangular_Example();
  const std::string before = Data_File_Text(&Joint_Data);
  const std::string too_long(EXCHANGE_PATH_SIZE, 't');
  ScopedEnv unusable("TEMP", too_long.c_str());
  Export_Joint_Data();
  Import_Joint_Data();
  EXPECT_EQ(Data_File_Text(&Joint_Data), before);
  EXPECT_EQ(Message_Lines, (std::vector<std::string>{"Die Daten können nicht exportiert werden!"_cp,
                                                     "Die Daten können nicht importiert werden!"_cp}));
}

// A write that fails once the file is open was reported as a successful
// export, and the half-written file was left for an import elsewhere.
TEST_F(DataExchange, AWriteThatFailsSaysTheDataCannotBeExportedAndLeavesNoFile) {
  Load_Rectangular_Example();
  {
    FileSizeLimit limit(100);  // bytes; the joint block is longer
    Export_Joint_Data();
  }
  EXPECT_EQ(Message_Lines, (std::vector<std::string>{"Die Daten können nicht exportiert werden!"_cp}));
  EXPECT_FALSE(std::filesystem::exists(Export_File()));
}

// The import of a damaged or too new file replaced the engineer's joint by
// the default joint.  It is refused, and the box names the file and says
// why, with the place where the file is damaged (the combinations' count
// says 2, the second's name is missing: the last line holding anything,
// line 60 of the example), as the data file's reader says it.
TEST_F(DataExchange, AnExportFileThatCannotBeReadLeavesTheJointAndAnnexAsTheyWere) {
  Load_Rectangular_Example();
  const std::string before = Data_File_Text(&Joint_Data);
  const std::string example = Example_Bytes("KHPT_01.INP");
  const std::string box = "Die Daten können nicht gelesen werden!"_cp;
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {example.substr(0, example.find(" Zug~")),
       {box, "Die Datei", Export_File(),
        "kann nicht gelesen werden (Datei beschädigt in Zeile 60, Block 11 (Lastkombinationen), Feld Name)."_cp,
        "Die Eingabedaten bleiben unverändert."_cp}},
      {" 10" + example.substr(2),
       {"!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
        "Bitte fordern Sie eine neue Programmversion an.",
        box, "Die Datei", Export_File(), "ist aktueller als die Programmversion.",
        "Die Eingabedaten bleiben unverändert."_cp}},
  };
  for (const auto& c : cases) {
    Message_Lines.clear();
    Write_File_Bytes(Export_File(), c.text);
    Import_Joint_Data();
    EXPECT_EQ(Data_File_Text(&Joint_Data), before);
    EXPECT_EQ(Message_Lines, c.lines);
  }
}

namespace {

// The joint of the tube example with the German annex, into which the RHS
// example exported with the standard's values is imported.
class DataImport : public DataExchange {
 protected:
  void SetUp() override {
    DataExchange::SetUp();
    Load_Rectangular_Example();
    Export_Joint_Data();
    exported = Read_File_Bytes(Export_File());
    ASSERT_NE(exported.find("\xAE" "EC-Standardparameter\xAF\n"), std::string::npos);
    Empty_Joint_Data();
    Copy_Example("KHPT", "KHPT");
    ASSERT_EQ(Load_Input(), LOAD_INPUT_READ);
    ASSERT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    before = Data_File_Text(&Joint_Data);
  }
  // The box of a refused import whose reason is why.
  std::vector<std::string> Refused(const std::string& why) const {
    return {"Die Daten können nicht gelesen werden!"_cp, "Die Datei", Export_File(), why,
            "Die Eingabedaten bleiben unverändert."_cp};
  }
  // The line (1 the first) of the byte at offset at of text.
  static long Line_Of(const std::string& text, size_t at) {
    return 1 + long(std::count(text.begin(), text.begin() + long(at), '\n'));
  }
  void Expect_Unchanged() {
    EXPECT_EQ(Data_File_Text(&Joint_Data), before);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  }
  std::string exported, before;
};

}  // namespace

// An I/O error of a read from the fourth on (in the annex lines, or in the
// joint block read again for them) took the joint with the current annex
// "Deutschland" and said "Die Daten wurden erfolgreich importiert.".  At
// every read, of 512 bytes each, the import is refused: the joint and the
// annex stay, and the box says the I/O error and the line in which the
// read that failed began (the line of its first byte).
TEST_F(DataImport, AReadThatFailsAtAnyReadOfTheFileRefusesTheImportWithItsLine) {
  int failing = 0;
  for (int at = 1; at < 200; ++at) {
    SCOPED_TRACE(at);
    Message_Lines.clear();
    off_t failed_at = -1;
    {
      ReadFault fault(Export_File(), [&](int call, off_t offset) {
        if (call != at) return false;
        failed_at = offset;
        return true;
      });
      Import_Joint_Data();
    }
    if (failed_at < 0) {  // no read left to fail: imported
      EXPECT_EQ(Message_Lines, std::vector<std::string>{"Die Daten wurden erfolgreich importiert."});
      EXPECT_STREQ(Get_Active_NAD_Name(), "EC-Standardparameter");
      break;
    }
    ++failing;
    Expect_Unchanged();
    EXPECT_EQ(Message_Lines, Refused("kann nicht gelesen werden (Ein-/Ausgabefehler in Zeile " +
                                     std::to_string(Line_Of(exported, size_t(failed_at))) + ")."));
  }
  EXPECT_GT(failing, 4);
}

// On a file system whose calls a signal can interrupt (a network share,
// FUSE), an import whose open, look at the file opened or end of its
// non-blocking mode a signal interrupted once was refused with "Fehler bei
// der Dateiöffnung", naming neither the file nor the reason, and one whose
// seek was so interrupted was read from a wrong place and refused as
// damaged ("Datei beschädigt in Zeile 70").  Each call is made again: the
// joint and its annex are imported whole, as without the signal.
TEST_F(DataImport, AnImportWhoseOpenOrSeekASignalInterruptedOnceIsMadeAgain) {
  const auto import_afresh = [&](OpenCall call, int nth) {
    Message_Lines.clear();
    Empty_Joint_Data();
    Copy_Example("KHPT", "KHPT");
    EXPECT_EQ(Load_Input(), LOAD_INPUT_READ);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    OpenFault fault(Export_File(), call, nth);
    Import_Joint_Data();
    EXPECT_EQ(OpenFault::Met(), nth > 0);
    EXPECT_EQ(Message_Lines, std::vector<std::string>{"Die Daten wurden erfolgreich importiert."});
    EXPECT_STREQ(Get_Active_NAD_Name(), "EC-Standardparameter");
    return OpenFault::Counts();
  };
  const OpenCallCounts counts = import_afresh(OpenCall::SEEK, 0);
  const std::string imported = Data_File_Text(&Joint_Data);
  EXPECT_EQ(imported, exported);
  EXPECT_EQ(counts[OpenCall::OPEN], 1);
  EXPECT_GE(counts[OpenCall::SEEK], 2);  // the encoding's scan goes back to the start; the annex's search
  for (const auto& [call, nth] : Each_Open_Call(counts)) {
    SCOPED_TRACE(std::string(Open_Call_Name(call)) + " " + std::to_string(nth));
    import_afresh(call, nth);
    EXPECT_EQ(Data_File_Text(&Joint_Data), imported);
  }
}

// A call of the import's open that fails for another reason than a signal
// (an I/O error) refuses the import naming the file and the reason; a seek
// that fails so is a read that failed, not damage: refused with the
// reason, in no line.  The joint and its annex stay either way.
TEST_F(DataImport, AnOpenOrSeekOfTheFileThatFailsRefusesTheImportWithTheFileAndTheReason) {
  for (const OpenCall call : kOpenCalls) {
    SCOPED_TRACE(Open_Call_Name(call));
    Message_Lines.clear();
    {
      OpenFault fault(Export_File(), call, 1, EIO);
      Import_Joint_Data();
    }
    Expect_Unchanged();
    EXPECT_EQ(Message_Lines, std::vector<std::string>{"Die Datei " + Export_File() +
                                                      " kann nicht gelesen werden (Ein-/Ausgabefehler).\n"
                                                      "Die Daten können nicht importiert werden!"_cp});
  }
  int seeks = 0;
  {
    OpenFault counted(Export_File(), OpenCall::SEEK, 0);
    Import_Joint_Data();
    seeks = OpenFault::Count(OpenCall::SEEK);
  }
  for (int nth = 1; nth <= seeks; ++nth) {
    SCOPED_TRACE("seek " + std::to_string(nth));
    Message_Lines.clear();
    Empty_Joint_Data();
    Copy_Example("KHPT", "KHPT");
    ASSERT_EQ(Load_Input(), LOAD_INPUT_READ);
    {
      OpenFault fault(Export_File(), OpenCall::SEEK, nth, EIO);
      Import_Joint_Data();
    }
    Expect_Unchanged();
    EXPECT_EQ(Message_Lines, Refused("kann nicht gelesen werden (Ein-/Ausgabefehler)."));
  }
}

// An exchange file that ends in its annex lines (cut at any byte from the
// end of its joint block to the closing guillemet of the annex's name)
// took the joint with "Deutschland".  It is refused, the line in which the
// file ends named (that of its last byte), and where: before the section
// or in it.  Cut after the closing guillemet, the name is whole.
TEST_F(DataImport, AFileThatEndsInItsAnnexLinesRefusesTheImport) {
  const size_t key = exported.find("ACTIV_NADNAME");
  ASSERT_NE(key, std::string::npos);
  const size_t joint_end = key - 2;  // after the joint block's last line end
  ASSERT_EQ(exported.substr(joint_end - 9, 11), " 0 0 0 0\n\n\n");
  ASSERT_EQ(exported.back(), '\n');
  for (size_t n = joint_end; n <= exported.size(); ++n) {
    SCOPED_TRACE(n);
    Message_Lines.clear();
    Write_File_Bytes(Export_File(), exported.substr(0, n));
    Import_Joint_Data();
    if (n >= exported.size() - 1) {
      EXPECT_EQ(Message_Lines, std::vector<std::string>{"Die Daten wurden erfolgreich importiert."});
      EXPECT_STREQ(Get_Active_NAD_Name(), "EC-Standardparameter");
      Empty_Joint_Data();
      Copy_Example("KHPT", "KHPT");
      ASSERT_EQ(Load_Input(), LOAD_INPUT_READ);
      continue;
    }
    Expect_Unchanged();
    const std::string where = n > key ? "im Abschnitt" : "vor dem Abschnitt";
    EXPECT_EQ(Message_Lines, Refused("kann nicht gelesen werden (Datei endet in Zeile " +
                                     std::to_string(Line_Of(exported, n - 1)) + " " + where +
                                     " des Anwendungsdokuments ACTIV_NADNAME)."));
  }
}
