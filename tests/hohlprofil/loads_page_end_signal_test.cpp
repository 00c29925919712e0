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

// The notices of the rows of the file left out, each saying that the
// protocol was not written.
std::vector<std::string> Notices_Without_Protocol(void) {
  const std::string not_written = "\nDas Importprotokoll wurde nicht geschrieben, da das Programm beendet wird.";
  return {"2 Lastkombinationen wurden nicht übernommen:\n"_cp + Unreadable_Reason + not_written,
          "1 Lastkombination wurde nicht übernommen:\nIn ihren Zeilen steht ein Wert jenseits jeder möglichen "
          "Schnittgröße (siehe Importprotokoll)."_cp +
              not_written};
}

class LoadsPageEnd : public LoadsPage {
 protected:
  // The text import of kImportFile asked for and its file chosen, up to
  // the page's event that reads it; the protocol holds one old line.
  void Ask_Import(void) {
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
  }
  const std::string file = dir_.File("lasten.txt"), protocol = dir_.File("R01_03.EXP");
};

}  // namespace

// A SIGTERM while the import file was read said "Die Datei: ... kann nicht
// gelesen werden (unterbrochen); es wird nichts übernommen." and then
// reported the rows refused before it ("2 Lastkombinationen wurden nicht
// übernommen: ...") and wrote them into the protocol, of a file of which
// nothing was taken.  At every read of the file (16 bytes each; it is read
// once to tell its code page, then for its rows) the file cut short is
// said as that alone, nothing is taken and the protocol keeps its old
// line.  The signal before the read that finds the end of the file comes
// once the file is read whole: its combination is taken, and the notices
// say that the protocol was not written (its old line cannot be read).
TEST_F(LoadsPageEnd, AnEndSignalWhileTheImportFileIsReadTakesNothingAndSaysThatTheProgramEnds) {
  const std::vector<std::string> said = {
      "Die Datei: " + file + " wurde nicht zu Ende gelesen, da das Programm beendet wird; es wird nichts übernommen."_cp};
  int cut = 0, whole = 0;
  for (int at = 1;; ++at) {
    SCOPED_TRACE(at);
    Ask_Import();
    bool sent = false;
    {
      CaughtEndSignals caught;
      EndSignalAtCall signal(at, file, 16);
      Handle_Loads_Page_Event();
      sent = EndSignalAtCall::Sent();
    }
    const bool ended = Host_End_Requested();
    Host_Reset_Events();
    if (!sent) break;
    EXPECT_TRUE(ended);
    EXPECT_EQ(Read_File_Bytes(protocol), "alt\n");
    if (Tool_Messages == said) {
      EXPECT_EQ(Rows().size(), 1u);  // the empty row alone
      ++cut;
    } else {
      EXPECT_EQ(Rows().size(), 2u);  // the empty row and line 2
      EXPECT_EQ(Tool_Messages, Notices_Without_Protocol());
      ++whole;
    }
    ASSERT_LT(at, 100);
  }
  EXPECT_GT(cut, 10);  // both passes over the file's 97 bytes were cut
  EXPECT_EQ(whole, 1);
}

// A SIGTERM while the protocol's old lines were read, to be written again
// with the new ones, left the protocol as it was, and the notices of the
// combinations left out sent the user to it ("siehe Importprotokoll").
// Each notice now says that the protocol was not written; the protocol
// keeps its old line.  The combination of line 2 is taken.
TEST_F(LoadsPageEnd, AnEndSignalWhileTheProtocolIsReadIsSaidInTheNotices) {
  Ask_Import();
  {
    CaughtEndSignals caught;
    EndSignalAtCall signal(1, protocol);
    Handle_Loads_Page_Event();
    EXPECT_TRUE(EndSignalAtCall::Sent());
  }
  EXPECT_TRUE(Host_End_Requested());
  Host_Reset_Events();
  EXPECT_EQ(Rows().size(), 2u);  // the empty row and line 2
  EXPECT_EQ(Tool_Messages, Notices_Without_Protocol());
  EXPECT_EQ(Read_File_Bytes(protocol), "alt\n");
}

}  // namespace loads_page_end_signal_test
