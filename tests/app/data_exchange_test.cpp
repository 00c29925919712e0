// Copying a joint between components through the export file in TEMP: the
// joint, its loads and its annex name arrive whole; a link at the fixed name
// is never followed; a failed write says so and leaves no file; a file that
// cannot be read leaves the joint as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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

TEST_F(DataExchange, ALinkAtTheExportNameIsNeitherWrittenThroughNorRead) {
  Load_Rectangular_Example();
  const std::string before = Data_File_Text(&Joint_Data);
  Write_File_Bytes(temp.File("fremd"), "unberührt\n");
  ASSERT_EQ(symlink(temp.File("fremd").c_str(), Export_File().c_str()), 0);
  Export_Joint_Data();
  Import_Joint_Data();
  EXPECT_EQ(Read_File_Bytes(temp.File("fremd")), "unberührt\n");
  EXPECT_TRUE(std::filesystem::is_symlink(Export_File()));
  EXPECT_EQ(Data_File_Text(&Joint_Data), before);
  EXPECT_EQ(Message_Lines,
            (std::vector<std::string>{"Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!"_cp,
                                      "Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!"_cp}));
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
// the default joint.
TEST_F(DataExchange, AnExportFileThatCannotBeReadLeavesTheJointAndAnnexAsTheyWere) {
  Load_Rectangular_Example();
  const std::string before = Data_File_Text(&Joint_Data);
  const std::string example = Example_Bytes("KHPT_01.INP");
  const std::string box = "Die Daten können nicht gelesen werden!"_cp;
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {example.substr(0, example.find(" Zug~")), {box, "Die Eingabedaten bleiben unverändert."_cp}},
      {" 10" + example.substr(2),
       {"!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
        "Bitte fordern Sie eine neue Programmversion an.",
        box, "Die Eingabedaten bleiben unverändert."_cp}},
  };
  for (const auto& c : cases) {
    Message_Lines.clear();
    Write_File_Bytes(Export_File(), c.text);
    Import_Joint_Data();
    EXPECT_EQ(Data_File_Text(&Joint_Data), before);
    EXPECT_EQ(Message_Lines, c.lines);
  }
}
