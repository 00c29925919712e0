// The active annex: the first getter activates "Deutschland", the registry
// of built-in and user annexes, activation by name with its fallbacks and
// warning, the "ACTIV_NADNAME" block, an annex file that cannot be read, the
// selection entry and the DIN 1055 wind and snow set.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "end_signal.h"
#include "host/cp850.h"
#include "host/hostmsg.h"
#include "jovlib/modctx.h"
#include "jovlib/olitext.h"
#include "nad/nad_active.h"
#include "nad/nad_appreg.h"
#include "nad/nad_search.h"
#include "nadtext.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace nad_active_test {

namespace {

std::vector<std::string> Messages;
void Collect(const char* line) { Messages.push_back(line); }

std::string Warned_Requested, Warned_Active;
int Warning_Answer = 0;
int Sheet_Calls = 0;
int Warning(const char* requested, const char* active) {
  Warned_Requested = requested;
  Warned_Active = active;
  return Warning_Answer;
}
int Sheet(void) {
  ++Sheet_Calls;
  return 7;
}

class ActiveAnnex : public ::testing::Test {
 protected:
  void SetUp() override {
    Restart_Active_NAD();
    Reset_Application_Registry();
    Set_NAD_Selection_Sheets(nullptr, nullptr);
    Set_Host_Message_Sink(Collect);
    Messages.clear();
    Warned_Requested.clear();
    Warning_Answer = 0;
    Sheet_Calls = 0;
    Batch_Mode_Flag = 0;
    mkdir((dram.path() + "/NADS").c_str(), 0755);  // no migration to do
  }
  void TearDown() override {
    Restart_Active_NAD();
    Reset_Application_Registry();
    Set_NAD_Selection_Sheets(nullptr, nullptr);
    Set_Host_Message_Sink(nullptr);
    Batch_Mode_Flag = 0;
  }

  // User annex n with the given header and gamma_M0.
  std::string User_Annex(int n, const char* name, int flag, double gM0) {
    NadRecord r{};
    Init_NAD_Record(&r);
    Copy_Name(r, name);
    r.flagPicture = flag;
    r.ec3.ec3_1.gM0 = gM0;
    const std::string path = dram.File("NADS/" + std::to_string(n) + ".NAD");
    EXPECT_EQ(Write_NAD_File(path.c_str(), &r), 1);
    return path;
  }
  static void Copy_Name(NadRecord& r, const char* name) {
    std::strncpy(r.name, name, sizeof r.name - 1);
  }
  // text with the first from in it made to (said when there is none).
  static std::string Changed(const std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : std::string(text).replace(at, from.size(), to);
  }
  // The annex text as user annex 1 "Meine", activated: refused as damaged,
  // the fault and its one message naming the file and why; the record
  // keeps the defaults (γM5 1.00), not the file's values.
  void Expect_Damaged(const std::string& annex, const std::string& why) {
    const std::string path = dram.File("NADS/1.NAD");
    Messages.clear();
    Write_File(path, annex);
    EXPECT_EQ(Activate_NAD_by_Name("Meine"), 0);
    EXPECT_EQ(Get_Active_NAD_Fault(), NAD_FILE_DAMAGED);
    const std::string fault = "Das Anwendungsdokument «Meine» ist beschädigt: die Datei "_cp + path + ", " + why;
    EXPECT_EQ(Get_Active_NAD_Fault_Text(), fault);
    EXPECT_EQ(Messages, std::vector<std::string>{fault + "; mit ihm wird nichts nachgewiesen."});
    EXPECT_EQ(Get_NAD_EC3_Block()->ec3_8.gM5, 1.0);
  }

  TempDir dram, exec;
  ScopedEnv dataEnv{"DATA", HP_EXEC_DIR};
  ScopedEnv dramEnv{"DRAM", dram.path().c_str()};
  ScopedEnv execEnv{"EXEC", exec.path().c_str()};  // no application descriptions
};

}  // namespace

TEST_F(ActiveAnnex, FirstGetterActivatesGermanyFromItsBuiltInFile) {
  const NadEC3Block* ec3 = Get_NAD_EC3_Block();
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  EXPECT_STREQ(Get_Active_NAD_Display_Name(), "Deutschland");
  EXPECT_EQ(Get_Active_NAD_Flag(), 18);
  EXPECT_EQ(Is_Active_NAD_File_Read(), 1);
  // The German values differ from the defaults: the shipped file was read.
  EXPECT_EQ(ec3->ec3_1.gM1, 1.1);
  EXPECT_EQ(ec3->naVariant, 1);
  EXPECT_EQ(Get_NAD_Variant(), 1);
  EXPECT_EQ(Get_NAD_EC9_Block()->naVariant, 1);
  EXPECT_STREQ(Get_Active_NAD_Print_Name(), "Deutschland");
  EXPECT_STREQ(Get_NAD_File_Advice_Row(), "");
  EXPECT_EQ(Get_NAD_Registry_Count(), 2);
  EXPECT_STREQ(Get_NAD_Registry_Name(0), "EC-Standardparameter");
  EXPECT_EQ(Get_NAD_Registry_Flag(0), 19);
}

TEST_F(ActiveAnnex, RegistryScanStopsAtTheFirstMissingUserFile) {
  User_Annex(1, "Meine", 5, 1.05);
  User_Annex(3, "Dahinter", 6, 1.2);
  EXPECT_STREQ(Scan_NAD_Registry(), "Deutschland");
  ASSERT_EQ(Get_NAD_Registry_Count(), 3);
  EXPECT_STREQ(Get_NAD_Registry_Name(2), "Meine");
  EXPECT_EQ(Get_NAD_Registry_Flag(2), 5);
  EXPECT_EQ(Get_NAD_Registry_Name(3), nullptr);
  EXPECT_EQ(Get_NAD_Registry_Flag(3), -1);
  // A rescan rebuilds the user entries.
  std::remove(dram.File("NADS/1.NAD").c_str());
  Scan_NAD_Registry();
  EXPECT_EQ(Get_NAD_Registry_Count(), 2);
}

TEST_F(ActiveAnnex, UserAnnexIsActivatedByNameAndShownAsUserDefined) {
  User_Annex(1, "Meine", 5, 1.05);
  EXPECT_EQ(Activate_NAD_by_Name("Meine"), 0);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Meine");
  EXPECT_STREQ(Get_Active_NAD_Display_Name(), "Meine (benutzerdefiniert)");
  EXPECT_EQ(Get_Active_NAD_Flag(), 5);
  EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM0, 1.05);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(ActiveAnnex, WrittenBlockReadsBackToTheSameAnnex) {
  MemFile german;
  EXPECT_EQ(Write_ACTIV_NADNAME(german.get()), 0);
  EXPECT_EQ(german.Text(), "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");

  User_Annex(1, "Meine", 5, 1.05);
  Activate_NAD_by_Name("Meine");
  FileWith data("joint data before\n");
  std::fseek(data.get(), 0, SEEK_END);
  EXPECT_EQ(Write_Active_NAD_Name(data.get()), 0);
  std::fprintf(data.get(), "\njoint data after\n");

  Restart_Active_NAD();
  EXPECT_EQ(Read_ACTIV_NADNAME(data.get()), 0);  // the block may stand anywhere
  EXPECT_STREQ(Get_Active_NAD_Name(), "Meine");
  EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM0, 1.05);
}

TEST_F(ActiveAnnex, DataFileWithoutANameActivatesGermany) {
  User_Annex(1, "Meine", 5, 1.05);
  for (const char* text : {"no annex block\n", "ACTIV_NADNAME\n\xAE\xAF\n", "ACTIV_NADNAME\n"}) {
    Activate_NAD_by_Name("Meine");
    FileWith data(text);
    EXPECT_EQ(Read_ACTIV_NADNAME(data.get()), 1) << text;  // Germany's file was read
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland") << text;
  }
  Activate_NAD_by_Name("Meine");
  EXPECT_EQ(Activate_NAD_by_Name(nullptr), 1);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  EXPECT_TRUE(Messages.empty());
}

TEST_F(ActiveAnnex, LocalDefinitionsActivateGermanyWithoutAWarning) {
  Set_NAD_Selection_Sheets(Warning, Sheet);
  EXPECT_EQ(Activate_NAD_by_Name("lokale Definitionen"), 0);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  EXPECT_EQ(Get_NAD_EC3_Block()->naVariant, 1);
  EXPECT_TRUE(Warned_Requested.empty());
  EXPECT_TRUE(Messages.empty());
}

TEST_F(ActiveAnnex, UnknownNameInBatchModeFallsBackWithALineOnStandardError) {
  Set_NAD_Selection_Sheets(Warning, Sheet);
  Batch_Mode_Flag = 1;
  // Letter case counts: "deutschland" is not a registry name.
  EXPECT_EQ(Activate_NAD_by_Name("deutschland"), 0);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  EXPECT_EQ(Is_Active_NAD_File_Read(), 1);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Das mit dem Programm verknüpfte NAD «deutschland» kann nicht gefunden werden "
                         "(weder eingebaut noch im Ordner "_cp +
                             dram.path() + "/NADS/); es wird auf das NAD «Deutschland» umgeschaltet."_cp);
  EXPECT_TRUE(Warned_Requested.empty());  // no sheet in batch mode
  EXPECT_EQ(Sheet_Calls, 0);
}

TEST_F(ActiveAnnex, UnknownNameShowsTheWarningAndMayOpenTheSelection) {
  Set_NAD_Selection_Sheets(Warning, Sheet);
  EXPECT_EQ(Activate_NAD_by_Name("Verschwunden"), 0);
  EXPECT_EQ(Warned_Requested, "Verschwunden");
  EXPECT_EQ(Warned_Active, "Deutschland");
  EXPECT_EQ(Sheet_Calls, 0);
  Warning_Answer = 1;  // the user asks to choose another annex
  Activate_NAD_by_Name("Deutschland");  // another data file: the warning is shown anew
  EXPECT_EQ(Activate_NAD_by_Name("Verschwunden"), 7);
  EXPECT_EQ(Sheet_Calls, 1);
  EXPECT_TRUE(Messages.empty());
}

// A data file names an annex that is not installed: "Deutschland" stands
// in for it, and the name asked for and the folder searched are kept for
// the print list (the print list's escape byte removed),
// while a save writes the name back as it was read: what the reader takes,
// the writer writes back.  It was written as "Deutschland", and the file
// then passed for one proved to the German annex.  The same name read
// again while it stands (a window reads the file it saved) is not said
// again; the user's choice, a name found, a file without the section and
// a new run end it.
TEST_F(ActiveAnnex, AnAnnexNotFoundIsKeptForThePrintListAndWrittenBackAsAsked) {
  User_Annex(1, "Meine", 5, 1.05);
  Batch_Mode_Flag = 1;
  const auto saved = [] {
    MemFile out;
    EXPECT_EQ(Write_ACTIV_NADNAME(out.get()), 0);
    return out.Text();
  };
  const std::string asked = "At\xCElantis", folder = dram.path() + "/NADS/";
  const std::string section = "\n\nACTIV_NADNAME\n\xAE" + asked + "\xAF\n";
  const struct {
    const char* what;
    std::function<void()> end;
    const char* active;
  } ends[] = {
      {"the user's choice", [] { Keep_Chosen_NAD(); }, "Deutschland"},
      {"a name found", [] { Activate_NAD_by_Name("Meine"); }, "Meine"},
      {"a file without the section", [] { Activate_Data_File_NAD_Name(""); }, "Deutschland"},
      {"the old name of the German annex", [] { Activate_NAD_by_Name("lokale Definitionen"); }, "Deutschland"},
      {"a new run", [] { Restart_Active_NAD(); }, "Deutschland"},
  };
  for (const auto& e : ends) {
    SCOPED_TRACE(e.what);
    Messages.clear();
    EXPECT_EQ(Activate_NAD_by_Name(asked.c_str()), 0);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM1, 1.1);  // the German file was read
    EXPECT_STREQ(Get_Replaced_NAD_Name(), "Atlantis");
    EXPECT_EQ(Get_Replaced_NAD_Folder(), folder);
    EXPECT_EQ(Get_Replaced_NAD_Search(), "weder eingebaut noch im Ordner " + folder);
    EXPECT_EQ(saved(), section);
    FileWith data("ACTIV_NADNAME\n\xAE" + asked + "\xAF\n");
    Read_ACTIV_NADNAME(data.get());
    EXPECT_STREQ(Get_Replaced_NAD_Name(), "Atlantis");
    EXPECT_EQ(Messages.size(), 1u);  // said when first read
    e.end();
    EXPECT_STREQ(Get_Replaced_NAD_Name(), "");
    EXPECT_STREQ(Get_Replaced_NAD_Folder(), "");
    EXPECT_STREQ(Get_Replaced_NAD_Search(), "");
    EXPECT_EQ(saved(), std::string("\n\nACTIV_NADNAME\n\xAE") + e.active + "\xAF\n");
  }
}

// Without a user data folder only the built-ins were looked at: the line
// says so.
TEST_F(ActiveAnnex, AnAnnexNotFoundWithoutAUserDataFolderSaysWhereItWasLookedFor) {
  ScopedEnv no_dram("DRAM", ""), no_home("HOME", nullptr);
  Batch_Mode_Flag = 1;
  EXPECT_EQ(Activate_NAD_by_Name("Atlantis"), 0);
  EXPECT_STREQ(Get_Replaced_NAD_Folder(), "");
  EXPECT_EQ(std::string(Get_Replaced_NAD_Search()), "nicht eingebaut; kein Ordner für eigene Anwendungsdokumente"_cp);
  ASSERT_FALSE(Messages.empty());
  EXPECT_EQ(Messages.front(), "Der Benutzerdatenordner (DRAM) ist nicht angegeben und HOME nicht gesetzt; eigene NAD "
                              "werden nicht gelesen.");
  EXPECT_EQ(Messages.back(), std::string{"Das mit dem Programm verknüpfte NAD «Atlantis» kann nicht gefunden werden "
                                         "(nicht eingebaut; kein Ordner für eigene Anwendungsdokumente); es wird "
                                         "auf das NAD «Deutschland» umgeschaltet."_cp});
}

TEST_F(ActiveAnnex, SelectionReactivatesTheAnnexWithoutASheet) {
  User_Annex(1, "Meine", 5, 1.05);
  Activate_NAD_by_Name("Meine");
  Get_NAD_EC3_Block()->ec3_1.gM0 = 3.0;  // the file is read again
  EXPECT_EQ(Select_NAD(), 1);
  EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM0, 1.05);
  Set_NAD_Selection_Sheets(Warning, Sheet);
  EXPECT_EQ(Select_NAD(), 7);
  Batch_Mode_Flag = 1;
  EXPECT_EQ(Select_NAD(), 1);
  EXPECT_EQ(Sheet_Calls, 1);
}

TEST_F(ActiveAnnex, SectionMissingFromTheUserFileKeepsTheBuiltInDefaults) {
  NadRecord r{};
  Init_NAD_Record(&r);
  Copy_Name(r, "Ohne EC6");
  r.ec6.gMpersistent = 9.0;
  MemFile text;
  Write_NAD_Record(text.get(), &r);
  std::string file = text.Text();
  const size_t from = file.find("\n\n#EC6\n"), to = file.find("\n\n#EC9\n");
  file.erase(from, to - from);
  Write_File(dram.File("NADS/1.NAD"), file);
  User_Annex(2, "Mit EC6", 5, 1.0);

  Activate_NAD_by_Name("Mit EC6");
  Get_NAD_EC6_Block()->gMpersistent = 5.0;
  Activate_NAD_by_Name("Ohne EC6");
  NadEC6Block defaults{};
  Init_NAD_EC6_Block(&defaults);
  EXPECT_EQ(Get_NAD_EC6_Block()->gMpersistent, defaults.gMpersistent);
}

TEST_F(ActiveAnnex, UnreadableAnnexFileKeepsTheDefaultsAndSaysSo) {
  TempDir emptyData;
  ScopedEnv noFiles("DATA", emptyData.path().c_str());
  const NadEC3Block* ec3 = Get_NAD_EC3_Block();
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  EXPECT_EQ(Is_Active_NAD_File_Read(), 0);
  EXPECT_EQ(ec3->ec3_1.gM1, 1.0);  // the recommended value, not Germany's 1.1
  EXPECT_EQ(ec3->naVariant, 0);
  EXPECT_STREQ(Get_Active_NAD_Print_Name(), "EC-Standardparameter");
  EXPECT_STREQ(Get_Active_NAD_Display_Name(), "EC-Standardparameter");  // the values in use
  EXPECT_EQ(Get_Active_NAD_Fault(), 0);  // a built-in file that is not there is no fault
  EXPECT_EQ(std::string(Get_NAD_File_Advice_Row()),
            std::string(" Datei des nationalen Anhangs Deutschland nicht lesbar: es gelten die "
                        "EC-Standardparameter  ") +
                Get_Advice_Marker());
}

// A data file naming a built-in annex whose file is not in the program
// folder was proved with the recommended values without a word.  Whatever
// way a data file asks for a built-in annex (by its name, by a name not
// found, which falls back to "Deutschland", or by no annex block at all),
// the annex is faulty without its file, as one that cannot be read is, and
// each activation says so.  The first getter's "Deutschland", which no
// data file asked for, keeps the defaults and names them (above).
TEST_F(ActiveAnnex, ABuiltInAnnexADataFileAsksForIsFaultyWithoutItsFile) {
  TempDir emptyData;
  ScopedEnv noFiles("DATA", emptyData.path().c_str());
  const struct {
    const char* asked;  // null: a data file without an annex block
    const char* active;
  } cases[] = {
      {"Deutschland", "Deutschland"},
      {"EC-Standardparameter", "EC-Standardparameter"},
      {"Atlantis", "Deutschland"},
      {nullptr, "Deutschland"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked ? c.asked : "(none)");
    Messages.clear();
    if (c.asked) {
      Activate_NAD_by_Name(c.asked);
    } else {
      FileWith data("no annex block\n");
      Read_ACTIV_NADNAME(data.get());
    }
    const std::string fault = std::string("Das Anwendungsdokument «"_cp) + c.active + "» fehlt im Programmordner"_cp;
    EXPECT_STREQ(Get_Active_NAD_Name(), c.active);
    EXPECT_EQ(Get_Active_NAD_Fault(), NAD_FILE_MISSING);
    EXPECT_EQ(std::string(Get_Active_NAD_Fault_Text()), fault);
    EXPECT_EQ(Is_Active_NAD_File_Read(), 0);
    std::vector<std::string> said = {fault + "; mit ihm wird nichts nachgewiesen."};
    if (c.asked && std::strcmp(c.asked, c.active) != 0)
      said.push_back("Das mit dem Programm verknüpfte NAD «Atlantis» kann nicht gefunden werden "
                     "(weder eingebaut noch im Ordner "_cp +
                     dram.path() + "/NADS/); es wird auf das NAD «Deutschland» umgeschaltet."_cp);
    EXPECT_EQ(Messages, said);
  }
}

// User annex 1 is "Meine" (γM0 1.10, German rules) as the annex editor
// writes it, cut short; user annex 2 is whole.  The cut annex's γM0 must
// not stand in its record, nor its header's national variant 1: the
// record holds the built-in defaults, and the annex is faulty until another
// is activated.  Each activation says so, with the file and the line in
// which it ends and the sections it lacks (in the fixture "#EC3" stands
// in line 196, " EC3-8 Parameter" in line 201, "#EC9" in line 241: each
// cut ends in the line before).
TEST_F(ActiveAnnex, AnAnnexCutShortIsFaultyWithTheDefaultsAndSaidAtEachActivation) {
  const std::string whole = Read_File(HP_FIXTURES_DIR "/nad/Meine.NAD");
  User_Annex(2, "Andere", 6, 1.05);
  const std::string path = dram.File("NADS/1.NAD");
  const struct {
    std::string cut, why;
  } cases[] = {
      {whole.substr(0, whole.find("#EC3")), "endet in Zeile 195 ohne die Abschnitte #EC3, #EC5, #EC6 und #EC9"},
      // EC 3-1 read, the joint factors and the sections after them missing
      {whole.substr(0, whole.find(" EC3-8 Parameter")), "endet in Zeile 200 ohne die Abschnitte #EC5, #EC6 und #EC9"},
      {whole.substr(0, whole.find("#EC9")), "endet in Zeile 240 ohne den Abschnitt #EC9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Messages.clear();
    Write_File(path, c.cut);
    EXPECT_EQ(Activate_NAD_by_Name("Meine"), 0);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Meine");
    EXPECT_EQ(Get_Active_NAD_Fault(), NAD_FILE_DAMAGED);
    const std::string fault = "Das Anwendungsdokument «Meine» ist beschädigt: die Datei "_cp + path + " " + c.why;
    EXPECT_EQ(Get_Active_NAD_Fault_Text(), fault);
    EXPECT_EQ(Is_Active_NAD_File_Read(), 0);
    EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM0, 1.0);
    EXPECT_EQ(Get_NAD_Variant(), 0);
    EXPECT_EQ(Select_NAD(), 0);  // activated again: said again
    const std::string said = fault + "; mit ihm wird nichts nachgewiesen.";
    EXPECT_EQ(Messages, (std::vector<std::string>{said, said}));

    EXPECT_EQ(Activate_NAD_by_Name("Andere"), 0);
    EXPECT_EQ(Get_Active_NAD_Fault(), 0);
    EXPECT_STREQ(Get_Active_NAD_Fault_Text(), "");
    EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM0, 1.05);
    EXPECT_EQ(Messages.size(), 2u);
  }
  Write_File(path, whole);
  EXPECT_EQ(Activate_NAD_by_Name("Meine"), 0);
  EXPECT_EQ(Get_Active_NAD_Fault(), 0);
  EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM0, 1.1);
  EXPECT_EQ(Get_NAD_Variant(), 1);
}

// A damaged annex was refused with "Das Anwendungsdokument «Meine» ist
// beschädigt" alone.  The refusal names the file and where: the line, the
// section, the field (by its name where the section's reader names it,
// else by its number among the section's values) and the text found
// there, as the data file's refusals do.  The fixture "Meine", changed in
// one place each (line numbers of the fixture):
//   line 202, γM5 (the third value of the EC 3-8 factors) "1,1x": a number
//   is taken whole, so "1" is not γM5 and the fault not the next field's;
//   line 198, γM0 0 (below 0.01) and applyF 2 (switch 0 or 1);
//   line 202 cut after γM4: γM5 meets the end of the file;
//   line 214, the third value "x": the 11th of the timber section (its
//   version, variant, na1, four values, na11, then the line's values);
//   line 238, γM,seismic "nan"; a line "#ec3" appended as line 245;
//   lines 236 and 242, the masonry and aluminium sections' version 0.
TEST_F(ActiveAnnex, ADamagedAnnexIsRefusedWithItsFileLineFieldAndValue) {
  const std::string whole = Read_File(HP_FIXTURES_DIR "/nad/Meine.NAD");
  const auto changed = [&](const std::string& from, const std::string& to) { return Changed(whole, from, to); };
  const std::string joints = " EC3-8 Parameter\n 4 1.250000 1.000000 1.000000 ";
  const std::string steel = " EC3-1 Parameter\n 5 1.100000 1.100000 1.300000 1.000000 1.000000 1.150000 1 ";
  const struct {
    std::string annex, why;
  } cases[] = {
      {changed(joints, " EC3-8 Parameter\n 4 1.250000 1.000000 1,1x "),
       "Zeile 202, Abschnitt #EC3, Feld gM5: «1,1x»"_cp},
      {changed(steel, " EC3-1 Parameter\n 5 0.000000 1.100000 1.300000 1.000000 1.000000 1.150000 1 "),
       "Zeile 198, Abschnitt #EC3, Feld gM0: «0.000000»"_cp},
      {changed(steel, " EC3-1 Parameter\n 5 1.100000 1.100000 1.300000 1.000000 1.000000 1.150000 2 "),
       "Zeile 198, Abschnitt #EC3, Feld applyF: «2»"_cp},
      {whole.substr(0, whole.find(joints) + joints.size() - 10), "Zeile 202, Abschnitt #EC3, Feld gM5: Dateiende"},
      {changed(" 1.300000 1.300000 1.200000 1.300000 1.300000 1.300000\n",
               " 1.300000 1.300000 x 1.300000 1.300000 1.300000\n"),
       "Zeile 214, Abschnitt #EC5, Wert 11: «x»"_cp},
      {changed(" 1.500000 1.300000 1.200000 1.000000\n", " 1.500000 1.300000 nan 1.000000\n"),
       "Zeile 238, Abschnitt #EC6, Feld gMseismic: «nan»"_cp},
      {whole + "#ec3\n", "Zeile 245: «#ec3» ist kein Abschnitt, den das Programm liest"_cp},
      // A version of 0 is the version's fault, not the next field's.
      {changed("#EC6\n 1\n 1\n", "#EC6\n 0\n 1\n"), "Zeile 236, Abschnitt #EC6, Feld version: «0»"_cp},
      {changed("#EC9\n 5\n 1\n", "#EC9\n 0\n 1\n"), "Zeile 242, Abschnitt #EC9, Feld version: «0»"_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Expect_Damaged(c.annex, c.why);
  }
}

// The steel section #EC3 was read as a sequence of values and searched for
// its two headings: a value too many or too few on a line was read into
// the next field or passed over, and so was a value of a lowered version,
// a line of its own and a block out of its order, all without a word.  The
// section is read by its lines now, and each of these refuses the annex
// with the place of the value.  The fixture "Meine" with γM5 1.10 (line
// 197 " EC3-1 Parameter", 198 to 200 its values, 201 " EC3-8 Parameter",
// 202 γM3 1.25, γM4 1.00, γM5 1.10, γM6,ser 1.00, γM7 1.10, γM3,ser 1.10,
// 203 to 205 the rest, 208 "#EC5"), changed in one place each; what the
// old reader took:
//   line 202 with a 2 after γM3,ser: the shear lag note 2, η 3, γMf 1.2,
//   1.0, 1.15, 1.15, γM,ser 1.35, the last 1.0 passed over;
//   line 199 with 0.9 after k_c: L/e0 of curve a0 0.9 and each curve the
//   next one's, 150 passed over; line 200 without its first value: each
//   curve the one before's, the last at its default;
//   the EC3-8 version lowered to 1, its lines kept: η, γMf and γM,ser at
//   their defaults, the file's passed over;
//   versions beyond the program's (EC3-1 6, EC3-8 5): read as the newest;
//   "1.10" as a line of its own after the block, before the first heading:
//   passed over;
//   the EC3-8 block before the EC3-1 block: said missing, γM5 1.00;
//   a note between the blocks: passed over.
TEST_F(ActiveAnnex, ASteelValueThatWouldBeReadIntoAnotherFieldOrPassedOverRefusesTheAnnex) {
  const std::string whole = Meine_Annex_With_Joint_Factor_1_10();
  const auto changed = [&](const std::string& from, const std::string& to) { return Changed(whole, from, to); };
  const std::string factors = " 4 1.250000 1.000000 1.100000 1.000000 1.100000 1.100000\n";
  const std::string ec3_1 = whole.substr(whole.find(" EC3-1 Parameter\n"),
                                         whole.find(" EC3-8 Parameter\n") - whole.find(" EC3-1 Parameter\n"));
  const std::string ec3_8 = whole.substr(whole.find(" EC3-8 Parameter\n"),
                                         whole.find("\n\n#EC5") - whole.find(" EC3-8 Parameter\n"));
  const struct {
    std::string annex, why;
  } cases[] = {
      {changed(factors, " 4 1.250000 1.000000 1.100000 1.000000 1.100000 1.100000 2\n"),
       "Zeile 202, Abschnitt #EC3, Feld Zeilenende nach gM3ser: \xAE" "2\xAF"},
      {changed(" 0 1.000000 1 1.000000\n", " 0 1.000000 1 1.000000 0.9\n"), "Zeile 199, Abschnitt #EC3, Feld Zeilenende nach kc: \xAE" "0.9\xAF"},
      {changed(" 600.000000 550.000000", " 550.000000"),
       "Zeile 201, Abschnitt #EC3, Feld e0Plastic[4]: \xAE" "EC3-8\xAF"},
      {changed(factors, " 1 1.250000 1.000000 1.100000 1.000000 1.100000 1.100000\n"),
       "Zeile 203, Abschnitt #EC3, Feld Abschnittsende nach gM3ser: \xAE" "3\xAF"},
      {changed(factors, " 5 1.250000 1.000000 1.100000 1.000000 1.100000 1.100000\n"),
       "Zeile 202, Abschnitt #EC3, Feld version: \xAE" "5\xAF"},
      {changed(" 5 1.100000 1.100000 1.300000", " 6 1.100000 1.100000 1.300000"),
       "Zeile 198, Abschnitt #EC3, Feld version: \xAE" "6\xAF"},
      {changed(" 1.000000\n\n\n#EC5", " 1.000000\n 1.10\n\n#EC5"),
       "Zeile 206, Abschnitt #EC3, Feld Abschnittsende nach gMser: \xAE" "1.10\xAF"},
      {changed("#EC3\n", "#EC3\n 1.10\n"), "Zeile 197, Abschnitt #EC3, Feld EC3-1 Parameter: \xAE" "1.10\xAF"},
      {changed(ec3_1 + ec3_8, ec3_8 + ec3_1), "Zeile 202, Abschnitt #EC3, Feld Abschnittsende nach gMser: \xAE" "EC3-1\xAF"},
      {changed(" EC3-8 Parameter\n", "Anmerkung: gM5 nach NA\n EC3-8 Parameter\n"),
       "Zeile 201, Abschnitt #EC3, Feld EC3-8 Parameter: \xAE" "Anmerkung:\xAF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Expect_Damaged(c.annex, c.why);  // its γM5 1.10 not taken
  }
  // The file as the editor writes it, with its lines ended by CR LF, with
  // blank lines between the blocks, and with a line's values moved to the
  // next line: read, γM5 1.10.
  std::string crlf;
  for (const char ch : whole) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  for (const std::string& annex :
       {whole, crlf, changed(" EC3-8 Parameter\n", "\n \n EC3-8 Parameter\n"),
        changed(factors, " 4 1.250000 1.000000\n 1.100000 1.000000 1.100000\n 1.100000\n")}) {
    Messages.clear();
    Write_File(dram.File("NADS/1.NAD"), annex);
    EXPECT_EQ(Activate_NAD_by_Name("Meine"), 0);
    EXPECT_EQ(Get_Active_NAD_Fault(), 0);
    EXPECT_EQ(Get_NAD_EC3_Block()->ec3_8.gM5, 1.1);
    EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM0, 1.1);
    EXPECT_TRUE(Messages.empty());
  }
}

// A user annex older than an EC 3 sub-block was read with that block's
// recommended values under the user's name without a word.  It is still
// read so, and each activation says so with the file and the values
// taken; the annex print-outs' heading row says so with the file.  User
// annex 1 "Meine" (γM0 1.10, German rules) with γM5 1.10, lacking the
// " EC3-8 Parameter" block, then the " EC3-1 Parameter" block: γM5 then
// 1.00, γM0 then 1.00 and γM1 1.00 (not Germany's 1.10), the other block
// the file's.
TEST_F(ActiveAnnex, AnAnnexLackingASubBlockIsReadWithItsRecommendedValuesAndSaysSo) {
  const std::string whole = Meine_Annex_With_Joint_Factor_1_10();
  ASSERT_FALSE(whole.empty());
  const std::string path = dram.File("NADS/1.NAD");
  const struct {
    std::string annex;
    int bit;
    std::string values;
    double gM0, gM1, gM5;
  } cases[] = {
      {Meine_Annex_With_Joint_Factor_1_10(NAD_EC3_8_DEFAULTED), NAD_EC3_8_DEFAULTED,
       "gM3 = 1.25, gM3,ser = 1.10, gM4 = 1.00, gM5 = 1.00, gM6,ser = 1.00, gM7 = 1.10", 1.1, 1.1, 1.0},
      {Meine_Annex_With_Joint_Factor_1_10(NAD_EC3_1_DEFAULTED), NAD_EC3_1_DEFAULTED, "gM0 = 1.00, gM1 = 1.00, gM2 = 1.25", 1.0,
       1.0, 1.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bit);
    Messages.clear();
    Write_File(path, c.annex);
    EXPECT_EQ(Activate_NAD_by_Name("Meine"), 0);
    EXPECT_EQ(Get_Active_NAD_Fault(), 0);
    EXPECT_EQ(Is_Active_NAD_File_Read(), 1);
    EXPECT_EQ(Get_NAD_Variant(), 1);
    const NadEC3Block* ec3 = Get_NAD_EC3_Block();
    EXPECT_EQ(ec3->ec3_1.gM0, c.gM0);
    EXPECT_EQ(ec3->ec3_1.gM1, c.gM1);
    EXPECT_EQ(ec3->ec3_8.gM5, c.gM5);
    const std::string block = c.bit == NAD_EC3_1_DEFAULTED ? "EC3-1 Parameter" : "EC3-8 Parameter";
    EXPECT_EQ(Messages, std::vector<std::string>{"Im Anwendungsdokument «Meine» (Datei "_cp + path +
                                                 ") fehlt der Block «"_cp + block +
                                                 "»; es gelten seine empfohlenen Werte, unter ihnen "_cp + c.values +
                                                 "."});
    EXPECT_EQ(std::string(Get_NAD_Defaulted_Block_Row(c.bit)),
              " Block «"_cp + block + "» fehlt in der Datei "_cp + path +
                  ": es gelten seine empfohlenen Werte  ╬{C 1 165 75 165}╬H!!╬{C 768}"_cp);
    EXPECT_STREQ(Get_NAD_Defaulted_Block_Row(3 - c.bit), "");
    EXPECT_EQ(Select_NAD(), 1);  // activated again: said again
    EXPECT_EQ(Messages.size(), 2u);
  }
  Messages.clear();
  Write_File(path, whole);
  EXPECT_EQ(Activate_NAD_by_Name("Meine"), 0);
  EXPECT_EQ(Get_NAD_EC3_Block()->ec3_8.gM5, 1.1);
  EXPECT_EQ(Messages, std::vector<std::string>{});
  EXPECT_STREQ(Get_NAD_Defaulted_Block_Row(NAD_EC3_8_DEFAULTED), "");
}

// A user annex file that is no regular file yields no name: the name a data
// file gives may be its, so no other annex stands in for it, and no
// missing-annex warning is shown.  The annex after it is still listed: a
// link whose target is not there (a share not mounted) is not missing
// either, where it ended the list as the first number missing.  The
// refusal names the file and why.
TEST_F(ActiveAnnex, AnAnnexFileWithoutANameMayBeTheOneNamedAndNothingStandsInForIt) {
  Set_NAD_Selection_Sheets(Warning, Sheet);
  const std::string path = dram.File("NADS/1.NAD");
  const struct {
    SpecialFile special;
    std::string why;
  } cases[] = {
      {kFolder, "ist ein Ordner und keine Datei"},
      {kNamedPipe, "ist eine benannte Pipe (FIFO) und keine Datei"},
      {kLinkToNothing, "ist eine symbolische Verknüpfung, deren Ziel "_cp + path + ".Ziel/fehlt nicht vorhanden ist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special.what);
    Messages.clear();
    Restart_Active_NAD();
    c.special.make(path);
    User_Annex(2, "Andere", 6, 1.05);
    Scan_NAD_Registry();
    ASSERT_EQ(Get_NAD_Registry_Count(), 4);
    EXPECT_STREQ(Get_NAD_Registry_Name(2), "");
    EXPECT_STREQ(Get_NAD_Registry_Name(3), "Andere");

    EXPECT_EQ(Activate_NAD_by_Name("Meine"), 0);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Meine");
    EXPECT_EQ(Get_Active_NAD_Fault(), NAD_FILE_UNREADABLE);
    EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM1, 1.0);  // not Germany's 1.1
    const std::string fault = "Das Anwendungsdokument «Meine» kann nicht gelesen werden: die Datei "_cp + path + " " + c.why;
    EXPECT_EQ(Get_Active_NAD_Fault_Text(), fault);
    EXPECT_EQ(Messages, (std::vector<std::string>{fault + "; mit ihm wird nichts nachgewiesen."}));
    EXPECT_TRUE(Warned_Requested.empty());

    EXPECT_EQ(Activate_NAD_by_Name("Andere"), 0);
    EXPECT_EQ(Get_Active_NAD_Fault(), 0);
    std::filesystem::remove_all(path);
  }
}

// An empty annex file, and one whose first line is not "NAD/Version" with
// a number, were refused without file or reason ("Das Anwendungsdokument
// «Meine» kann nicht gelesen werden; mit ihm wird nichts nachgewiesen."),
// as was one that names no annex.  Each is refused naming its file and
// why, whether the list of annexes took its name (the damaged first line
// of a whole annex "Meine") or not (then any name not found may be its).
TEST_F(ActiveAnnex, AnEmptyAnnexOrOneWhoseFirstLineIsDamagedIsRefusedWithItsFileAndWhy) {
  const std::string whole = Read_File(HP_FIXTURES_DIR "/nad/Meine.NAD");
  ASSERT_EQ(whole.rfind("NAD/Version 1\n", 0), 0u);
  const std::string body = whole.substr(std::strlen("NAD/Version 1"));
  const std::string path = dram.File("NADS/1.NAD");
  const std::string long_line = "NAD-Version " + std::string(60, 'x');
  const struct {
    const char* what;
    std::string text, listed, why;
  } cases[] = {
      {"empty", "", "", "ist leer"},
      {"a damaged first line", "NAD-Version 1" + body, "Meine",
       "beginnt nicht mit «NAD/Version» und einer Zahl (Zeile 1: «NAD-Version 1»)"_cp},
      {"a first line without its number", "NAD/Version\nx" + body, "",
       "beginnt nicht mit «NAD/Version» und einer Zahl (Zeile 1: «NAD/Version»)"_cp},
      {"a damaged first line of 72 letters, nothing after it", long_line + "\n", "",
       "beginnt nicht mit «NAD/Version» und einer Zahl (Zeile 1: «"_cp + long_line.substr(0, 60) + "...»)"_cp},
      {"no name", "NAD/Version 1\n\n 19 0\n", "", "nennt in ihrem Kopf keinen Namen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Messages.clear();
    Restart_Active_NAD();
    Write_File(path, c.text);
    Scan_NAD_Registry();
    ASSERT_EQ(Get_NAD_Registry_Count(), 3);
    EXPECT_EQ(std::string(Get_NAD_Registry_Name(2)), c.listed);
    EXPECT_EQ(Activate_NAD_by_Name("Meine"), 0);
    EXPECT_EQ(Get_Active_NAD_Fault(), NAD_FILE_UNREADABLE);
    EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM0, 1.0);  // the defaults, not the annex's 1.10
    const std::string fault = "Das Anwendungsdokument «Meine» kann nicht gelesen werden: die Datei "_cp + path + " " + c.why;
    EXPECT_EQ(Get_Active_NAD_Fault_Text(), fault);
    EXPECT_EQ(Messages, (std::vector<std::string>{fault + "; mit ihm wird nichts nachgewiesen."}));
  }
}

// A read of the annex file that failed made it "beschädigt", with the
// sections read before the failure in the record for a proof to refuse.
// It is unreadable, named with its file and the reason, and its values
// stay out of the record.  User annex 1 is "Meine" (γM0 1.10) whole; every
// read of it from its EC 3 section on fails.
TEST_F(ActiveAnnex, AnAnnexWhoseReadFailsIsUnreadableNotDamaged) {
  const std::string whole = Read_File(HP_FIXTURES_DIR "/nad/Meine.NAD");
  const std::string path = dram.File("NADS/1.NAD");
  Write_File(path, whole);
  const off_t ec3 = off_t(whole.find("#EC3"));
  ReadFault fault(path, [ec3](int, off_t at) { return at >= ec3; });
  EXPECT_EQ(Activate_NAD_by_Name("Meine"), 0);
  EXPECT_EQ(Get_Active_NAD_Fault(), NAD_FILE_UNREADABLE);
  EXPECT_EQ(Is_Active_NAD_File_Read(), 0);
  EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM0, 1.0);
  EXPECT_EQ(Get_NAD_Variant(), 0);
  EXPECT_EQ(Messages, (std::vector<std::string>{"Das Anwendungsdokument «Meine» kann nicht gelesen werden: die Datei "_cp +
                                                path + " kann nicht gelesen werden (Ein-/Ausgabefehler); mit ihm wird "
                                                "nichts nachgewiesen."}));
}

// An annex read that the end of the program (SIGTERM in the window) cut
// short was said as an annex that cannot be read, with the window's words
// that the save reads it anew ("Das Anwendungsdokument «Meine» kann nicht
// gelesen werden: die Datei ... kann nicht gelesen werden (unterbrochen);
// bis es neu gelesen wird, ..."), or, cut in the header read of the list
// of annexes, without a reason.  It is said as cut short by the end alone,
// with no words of what follows, and proves nothing (its values stay
// out).  User annex 1 "Meine" (γM0 1.10), read 64 bytes at a time: the
// signal before the first read (the header's), or before the sixth (the
// header takes one read, the body's fifth begins at byte 256).
TEST_F(ActiveAnnex, AnAnnexReadThatTheEndOfTheProgramCutShortIsSaidAsThat) {
  const std::string path = dram.File("NADS/1.NAD");
  Write_File(path, Read_File(HP_FIXTURES_DIR "/nad/Meine.NAD"));
  Set_NAD_Fault_Consequence("; bis es neu gelesen wird, wird mit ihm nichts nachgewiesen.");
  for (const int at : {1, 6}) {
    SCOPED_TRACE(at);
    Restart_Active_NAD();
    Set_NAD_Fault_Consequence("; bis es neu gelesen wird, wird mit ihm nichts nachgewiesen.");
    Messages.clear();
    {
      CaughtEndSignals caught;
      EndSignalAtCall signal(at, path, 64);
      EXPECT_EQ(Activate_NAD_by_Name("Meine"), 0);
      EXPECT_TRUE(EndSignalAtCall::Sent());
    }
    Host_Reset_Events();
    EXPECT_EQ(Get_Active_NAD_Fault(), NAD_FILE_ENDED);
    EXPECT_EQ(Is_Active_NAD_File_Read(), 0);
    EXPECT_EQ(Get_NAD_EC3_Block()->ec3_1.gM0, 1.0);
    EXPECT_EQ(Messages, std::vector<std::string>{"Das Anwendungsdokument «Meine» wurde nicht zu Ende gelesen, da das "
                                                 "Programm beendet wird."_cp});
  }
  Set_NAD_Fault_Consequence(nullptr);
}

TEST_F(ActiveAnnex, PrintAndDisplayNamesLoseLineBreaksAndTheEscapeByte) {
  User_Annex(1, "Zwei\nZeilen\xCE" "H", 5, 1.0);
  Activate_NAD_by_Name("Zwei\nZeilen\xCE" "H");
  EXPECT_STREQ(Get_Active_NAD_Print_Name(), "ZweiZeilenH");
  EXPECT_STREQ(Get_Active_NAD_Display_Name(), "ZweiZeilenH (benutzerdefiniert)");
}

TEST_F(ActiveAnnex, CopyOfTheActiveRecordIsAnAnnexFile) {
  User_Annex(1, "Meine", 5, 1.05);
  Activate_NAD_by_Name("Meine");
  EXPECT_EQ(Save_Active_NAD_Copy(dram.File("kopie").c_str()), 1);
  NadRecord back{};
  Init_NAD_Record(&back);
  FILE* f = std::fopen(dram.File("kopie_EC2.NAD").c_str(), "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Read_NAD_Record(f, &back), 1);
  std::fclose(f);
  EXPECT_STREQ(back.name, "Meine");
  EXPECT_EQ(back.ec3.ec3_1.gM0, 1.05);
  EXPECT_EQ(Save_Active_NAD_Copy(dram.File("no/such/folder/x").c_str()), 0);
}

TEST_F(ActiveAnnex, DIN1055SetIsReadIntoTheActiveAnnex) {
  TempDir data;
  mkdir((data.path() + "/NAD").c_str(), 0755);
  NadRecord german{};
  Init_NAD_Record_German(&german);
  ASSERT_EQ(Write_NAD_File(data.File("NAD/Deutschland.NAD").c_str(), &german), 1);
  Write_File(data.File("NAD/WUSL-Tabs.def"), "#TAB1\nWind\nvb\n 0 0 0 0\n 0 0 0 0\n 2 1 w\n");
  Write_File(data.File("NAD/WUSL-Tabs.val"),
             "#NAD\nEC-Standardparameter\n1\n~TAB1\nEmpfehlung\n 1 2\n"
             "#NAD\nDIN 1055-(4+5)\n2\n~TAB1\nDIN 1055-4\n 24 27\n");
  ScopedEnv dataEnv2("DATA", data.path().c_str());
  const NadEC1Table* wind = Get_NAD_EC1_Block()->tables[0];
  ASSERT_NE(wind, nullptr);  // the shapes were loaded at the first reset
  EXPECT_EQ(wind->values[1], 2);  // Germany has no entry: the defaults stay
  Select_NAD_EC1_DIN1055_Set();
  EXPECT_EQ(wind->values[0], 24);
  EXPECT_EQ(wind->values[1], 27);
  EXPECT_STREQ(wind->valueTitle, "DIN 1055-4");
  EXPECT_EQ(Get_NAD_EC1_Block()->mode, 2);
}

TEST_F(ActiveAnnex, TraceSwitchReportsPreparationAndFallback) {
  std::fflush(stdout);
  FILE* capture = std::tmpfile();
  const int saved = dup(fileno(stdout));
  dup2(fileno(capture), fileno(stdout));
  NadTraceSwitch = 1;
  Get_NAD_EC3_Block();
  Set_Active_NAD_Name("Niemand");
  Activate_NAD();
  NadTraceSwitch = 0;
  std::fflush(stdout);
  dup2(saved, fileno(stdout));
  close(saved);
  std::rewind(capture);
  std::string text;
  for (int c; (c = std::getc(capture)) != EOF;) text += static_cast<char>(c);
  std::fclose(capture);
  EXPECT_NE(text.find("\nSET: Preparing Deutschland ...\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Can't find Niemand, taking Deutschland instead\n"), std::string::npos) << text;
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
}

}  // namespace nad_active_test
