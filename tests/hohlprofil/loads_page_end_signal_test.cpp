// The text import of the loads page ended by SIGTERM: while the import
// file is read, nothing of it is taken and the notice says that the
// program ends; while the import protocol is written, the notice of the
// combinations left out says that the protocol was not written.
#include "end_signal.h"
#include "loads_page_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace loads_page_end_signal_test {

using namespace loads_page;

namespace {

// A K joint's file: line 2 taken; line 3 ("nan") and line 4 (1e39 kN
// beyond 10^12) not readable numbers; line 5 (2e8 kN) beyond any section
// force.
const char kImportFile[] = "#S\n"
                           "1 0 0 1 0 0 1 1 gut\n"
                           "nan 0 0 1 0 0 1 1 nan\n"
                           "1 0 0 1 0 0 1e39 1 zu gross\n"
                           "2e8 0 0 1 0 0 1 1 Kraft\n";

}  // namespace

// A SIGTERM while the import file was read said "Die Datei: ... kann nicht
// gelesen werden (unterbrochen); es wird nichts übernommen." and then
// reported the row refused before it ("1 Lastkombination wurde nicht
// übernommen: ...") and wrote it into the protocol, of a file of which
// nothing was taken.  One while the protocol's old lines were read sent
// the user to the protocol ("siehe Importprotokoll") that was not
// written.  Now the file cut short is said as that alone, and a protocol
// not written is said in the notice; the protocol keeps its old line.
// The file's reads go 16 bytes at a time: the signal comes before its
// fourth read, after line 3 (bytes 23 to 44) was refused.
TEST_F(LoadsPage, AnEndSignalDuringTheTextImportIsSaidAndNothingNotDoneIsReported) {
  const std::string file = dir_.File("lasten.txt"), protocol = dir_.File("R01_03.EXP");
  const std::string unreadable = "2 Lastkombinationen wurden nicht übernommen:\n"_cp + Unreadable_Reason;
  const std::string beyond = "1 Lastkombination wurde nicht übernommen:\nIn ihren Zeilen steht ein Wert jenseits "
                             "jeder möglichen Schnittgröße (siehe Importprotokoll)."_cp;
  const std::string not_written = "\nDas Importprotokoll wurde nicht geschrieben, da das Programm beendet wird.";
  const struct {
    const char* what;
    bool at_protocol;  // else at the import file
    size_t rows;       // the table's, its empty first row included
    std::vector<std::string> said;
  } cases[] = {
      {"the import file read", false, 1,
       {"Die Datei: " + file + " wurde nicht zu Ende gelesen, da das Programm beendet wird; es wird nichts übernommen."_cp}},
      {"the protocol's old lines read", true, 2, {unreadable + not_written, beyond + not_written}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart_Loads_Page();
    Restart_Edit_Tables();
    Host_Reset_Events();
    Joint_Type(JOINT_KN);
    Build();
    Write_File_Bytes(protocol, "alt\n");
    Write_File_Bytes(file, kImportFile);
    Loads_Page_Requests.textImport = 1;
    Click_Query(410, 230, true);
    Choose_File(file);
    Tool_Messages.clear();
    {
      CaughtEndSignals caught;
      EndSignalAtCall signal(c.at_protocol ? 1 : 4, c.at_protocol ? protocol : file, c.at_protocol ? 0 : 16);
      Handle_Loads_Page_Event();
      EXPECT_TRUE(EndSignalAtCall::Sent());
    }
    EXPECT_TRUE(Host_End_Requested());
    EXPECT_EQ(Rows().size(), c.rows);
    EXPECT_EQ(Tool_Messages, c.said);
    EXPECT_EQ(Read_File_Bytes(protocol), "alt\n");
    Host_Reset_Events();
  }
}

}  // namespace loads_page_end_signal_test
