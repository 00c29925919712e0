// The block file and the section store of the imported sections: exact
// bytes of both, the parts a section may lack, the store replaced only by a
// complete write, and a damaged store read up to its damage.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "itools/textfile.h"
#include "zarnextr/tavoblock.h"

#include "qimport_fixture.h"

namespace {

// A section read from a transfer text written by hand.
ImportedSection* Section_From_Text(const TempDir& dir, const std::string& text) {
  Write_File_Bytes(dir.File("TESTBAUXPRT.TMP"), text);
  ImportedSection* s = New_Imported_Section();
  Read_XPRT_Object(s);
  return s;
}

std::string Head(int type, const std::string& name) {
  return "\nOBJECT\n" + std::to_string(type) + " 0 1\n\xAE" + name + std::string(24 - name.size(), ' ') +
         "\xAF\n";
}

std::string Zeros(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += " 0.000000";
  return s;
}

const std::string kTestBlockHead = "\n#Q000001\n 1 0 /\n 'TEST                    ' /\n";
const std::string kTestBlockRows =
    " 2 /\n 1 0.000000 0.000000 /\n 2 10.000000 0.000000 /\n 1 /\n 1 1 2 1.000000 /\n";
const std::string kTestStore = "KALMU-TAVO-ConversionFile V.1\n\n@SYNC1@\n1 129 \xAETEST                    \xAF" +
                               kTestText + "\n";

std::vector<std::string> Files_In(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

using ImportedSectionFiles = ImportedSections;

TEST_F(ImportedSectionFiles, ABlockCarriesTheNodesAndLinesAndWithTheModelToolTheirFullForm) {
  Write_Test_Section();
  EXPECT_EQ(Write_TAVO_EIN(), 0);
  EXPECT_EQ(Read_File_Bytes(dir_.File("TESTBAUTAVO.EIN")), kTestBlockHead + kTestBlockRows);

  Install_Model_Tool();  // decided when the file is written
  EXPECT_EQ(Write_TAVO_EIN(), 0);
  std::string head = kTestBlockHead;
  head.replace(head.find(" 1 0 /"), 6, " 1 1 /");
  EXPECT_EQ(Read_File_Bytes(dir_.File("TESTBAUTAVO.EIN")),
            head + kTestBlockRows + " 1 /\n 0 1 1 2 1.000000 1.000000" + Zeros(7) + " /\n 0" + Zeros(8) + " /\n");

  Set_TAVO_EIN_File_Name("_07.TIN");
  EXPECT_EQ(Write_TAVO_EIN(), 0);
  FILE* file = Open_TAVO_EIN_File();
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  EXPECT_TRUE(std::filesystem::exists(dir_.File("TESTBAU_07.TIN")));
}

TEST_F(ImportedSectionFiles, TheFemValuesBecomeACodeOfTheValuesThatHoldData) {
  Install_Model_Tool();
  const std::string body = "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2 1\nNEWLINES\n";
  struct Case {
    std::string fem;  // the FEMVALUES part, if any
    std::string line;
  } cases[] = {
      {"FEMVALUES\n1 2.5\n", " 4 2.500000" + Zeros(7)},
      {"FEMVALUES\n1 2.5 3.5\n", " 4 2.500000" + Zeros(7)},
      {"FEMVALUES\n2 2.5 3.5\n", " 12 2.500000 3.500000" + Zeros(6)},
      {"FEMVALUES\n5 1 2 3 4 5 6 7 8 9 10\n", " 12 1.000000 2.000000" + Zeros(6)},
      {"FEMVALUES\n10 1 2 3 4 5 6 7 8 9 10\n",  // F3 and F4 are left out
       " 44 1.000000 2.000000 5.000000 6.000000 7.000000 8.000000 9.000000 10.000000"},
      {"FEMVALUES\n0 1 2\n", " 0" + Zeros(8)},
      {"FEMVALUES\n\n", " 0" + Zeros(8)},
      {"", " 0" + Zeros(8)},
  };
  for (const Case& c : cases) {
    Empty_Imported_Sections();
    Section_From_Text(dir_, Head(1, "FEM") + body + "1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n" + c.fem);
    ASSERT_EQ(Write_TAVO_EIN(), 0);
    const std::string block = Read_File_Bytes(dir_.File("TESTBAUTAVO.EIN"));
    EXPECT_EQ(block.substr(block.rfind("/\n", block.size() - 3) + 2), c.line + " /\n") << c.fem;
  }
}

TEST_F(ImportedSectionFiles, PartsASectionLacksAreMarkedAndRowsThatDoNotReadLeftOut) {
  Install_Model_Tool();
  struct Case {
    std::string text;  // after the head
    std::string rows;  // after the block's name line
  } cases[] = {
      {"LINES 1\n1 1 2 1\n", " -1\n"},
      {"NODES 2\n1 0 0\n2 10 0\n", " 2 /\n 1 0.000000 0.000000 /\n 2 10.000000 0.000000 /\n -1\n"},
      {"NODES 2\n1 0\n2 10 0\nLINES 1\n1 1 2 1\n",  // a node row short of its z
       " 2 /\n 2 10.000000 0.000000 /\n 1 /\n 1 1 2 1.000000 /\n -1\n 0" + Zeros(8) + " /\n"},
      // Numbers that "%d" wrapped (4294967297 = 2^32 + 1 into the node 1) and
      // "%lf" took as NaN or infinity do not read either.
      {"NODES 2\n4294967297 0 0\n2 nan 0\nLINES 2\n1 1 4294967298 1\n2 1 2 inf\n",
       " 2 /\n 2 /\n -1\n 0" + Zeros(8) + " /\n"},
      {"NODES 4294967298\n1 0 0\n2 10 0\n", " -1\n"},  // a count beyond int: no part
      {"NODES 1\n1 0 0\nLINES 1\n1 1 1 1.5\nNEWLINES\n1 1 1 0 0 1 2 0.5 3 4 5 6 7 1 90 -45 0\n -1\n",
       " 1 /\n 1 0.000000 0.000000 /\n 1 /\n 1 1 1 1.500000 /\n 1 /\n"
       " 3 1 1 1 1.000000 2.000000 0.500000 4.000000 5.000000 6.000000 7.000000 1.570796 -0.785398 /\n"
       " 0" + Zeros(8) + " /\n"},
  };
  for (const Case& c : cases) {
    Empty_Imported_Sections();
    Section_From_Text(dir_, Head(1, "TEIL") + c.text);
    ASSERT_EQ(Write_TAVO_EIN(), 0);
    EXPECT_EQ(Read_File_Bytes(dir_.File("TESTBAUTAVO.EIN")),
              "\n#Q000001\n 1 1 /\n 'TEIL                    ' /\n" + c.rows)
        << c.text;
  }
}

TEST_F(ImportedSectionFiles, PolygonSectionsWriteTheirPolygonsAndOtherTypesTheirHeadOnly) {
  struct Case {
    std::string text;
    std::string rows;
  } cases[] = {
      {"POLYS 1\n2\n1 0 0 1\n2 1 0 1\n1\n3 0.5 2 0\n",
       " 1 /\n 2 /\n 1 0.000000 0.000000 1.000000 /\n 2 1.000000 0.000000 1.000000 /\n 1 /\n"
       " 3 0.500000 2.000000 0.000000 /\n"},
      {"POLYS 0\n1\n1 0 0 1\n", " 0 /\n 1 /\n 1 0.000000 0.000000 1.000000 /\n"},  // one polygon
      {"POLYS -1\n", " -1 /\n"},
      {"NEWPOLYS 1\n", " -1\n"},
  };
  for (const Case& c : cases) {
    Empty_Imported_Sections();
    Section_From_Text(dir_, Head(2, "POLY") + c.text);
    ASSERT_EQ(Write_TAVO_EIN(), 0);
    EXPECT_EQ(Read_File_Bytes(dir_.File("TESTBAUTAVO.EIN")),
              "\n#Q000001\n 2 0 /\n 'POLY                    ' /\n" + c.rows)
        << c.text;
  }
  Empty_Imported_Sections();
  Section_From_Text(dir_, Head(3, "ANDERS") + "NODES 1\n1 0 0\n");
  Write_Test_Section();
  ASSERT_EQ(Write_TAVO_EIN(), 0);
  EXPECT_EQ(Read_File_Bytes(dir_.File("TESTBAUTAVO.EIN")),
            "\n#Q000001\n 3 0 /\n 'ANDERS                  ' /\n"
            "\n#Q000002\n 1 0 /\n 'TEST                    ' /\n" + kTestBlockRows);
}

TEST_F(ImportedSectionFiles, AnEmptyListLeavesAnEmptyBlockFileAndNoStore) {
  Write_File_Bytes(dir_.File("TESTBAU.KTV"), "alt");
  EXPECT_EQ(Write_TAVO_EIN(), 0);
  EXPECT_EQ(Save_Imported_Sections_KTV(-1), 0);
  EXPECT_EQ(Files_In(dir_), std::vector<std::string>{"TESTBAUTAVO.EIN"});
  EXPECT_EQ(Read_File_Bytes(dir_.File("TESTBAUTAVO.EIN")), "");

  Set_Base_Name(dir_.File("fehlt/TESTBAU").c_str());  // the block file cannot be made
  EXPECT_EQ(Write_TAVO_EIN(), -1);
  const std::vector<std::string> said = {"Dateier\x94" "ffnungsfehler:", "", "Die Querschnittsdatei",
                                         dir_.File("fehlt/TESTBAUTAVO.EIN"),
                                         "kann nicht erzeugt werden (Datei oder Ordner nicht vorhanden)!"};
  EXPECT_EQ(Import_Messages, said);
}

// A pipe, a socket or a folder at the name of the block file or the store
// was said as "Die Querschnittsdatei kann nicht erzeugt werden!" (or that
// the sections cannot be saved), with neither the file nor the reason; a
// folder at the block file's name was not said at all.  Each names both,
// and what stands there stays.
TEST_F(ImportedSectionFiles, ASpecialFileAtTheBlockFilesOrTheStoresNameIsSaidWithTheFileAndTheReason) {
  Write_Test_Section();
  const std::string open_failed = "Dateier\x94" "ffnungsfehler:";
  const std::string pipe = "unter dem Namen steht keine Datei, sondern eine benannte Pipe (FIFO)";
  const std::string socket = "unter dem Namen steht keine Datei, sondern ein Socket";
  const std::string folder = "ein Ordner tr\x84gt diesen Namen";
  const auto block = [&](const std::string& why, bool opened) {
    std::vector<std::string> lines = {"Die Querschnittsdatei", dir_.File("TESTBAUTAVO.EIN"),
                                      "kann nicht erzeugt werden (" + why + ")!"};
    if (!opened) lines.insert(lines.begin(), {open_failed, ""});
    return lines;
  };
  const auto store = [&](const std::string& why, bool opened) {
    std::vector<std::string> lines = {"Die aus 9V-TAVO importierten", "Querschnitte k\x94nnen nicht in",
                                      dir_.File("TESTBAU.KTV"), "gesichert werden (" + why + ")!"};
    if (!opened) lines.insert(lines.begin(), open_failed);
    return lines;
  };
  const struct {
    const char* name;
    void (*make)(const std::string& path);
    std::vector<std::string> said;
  } cases[] = {
      {"TESTBAUTAVO.EIN", Make_Named_Pipe, block(pipe, false)},
      {"TESTBAUTAVO.EIN", Make_Socket, block(socket, false)},
      {"TESTBAUTAVO.EIN", Make_Folder, block(folder, true)},
      {"TESTBAU.KTV", Make_Named_Pipe, store(pipe, false)},
      {"TESTBAU.KTV", Make_Socket, store(socket, false)},
      {"TESTBAU.KTV", Make_Folder, store(folder, true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said.back());
    const std::string path = dir_.File(c.name);
    c.make(path);
    Import_Messages.clear();
    const bool block_file = std::string(c.name).ends_with(".EIN");
    if (block_file)
      EXPECT_EQ(Write_TAVO_EIN(), c.said.size() == 3 ? EOF : -1);
    else
      EXPECT_EQ(Save_Imported_Sections_KTV(-1), 1);
    EXPECT_EQ(Import_Messages, c.said);
    EXPECT_NE(Kind_At(path), std::filesystem::file_type::regular);
    std::filesystem::remove(path);
  }
}

// The block file was opened with fopen: a symbolic link at its name was
// written through, into whatever it pointed to.  The block file and the
// store are put in place whole under their names, a link there replaced
// and its target as it was.
TEST_F(ImportedSectionFiles, ALinkAtTheBlockFilesOrTheStoresNameIsReplacedNotWrittenThrough) {
  Write_Test_Section();
  const struct {
    const char* name;
    int (*write)();
  } cases[] = {
      {"TESTBAUTAVO.EIN", [] { return Write_TAVO_EIN(); }},
      {"TESTBAU.KTV", [] { return Save_Imported_Sections_KTV(-1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string target = dir_.File("fremd.txt"), path = dir_.File(c.name);
    Write_File_Bytes(target, "fremde Datei\n");
    ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
    EXPECT_EQ(c.write(), 0);
    EXPECT_EQ(Kind_At(path), std::filesystem::file_type::regular);
    EXPECT_EQ(Read_File_Bytes(target), "fremde Datei\n");
    EXPECT_EQ(Read_File_Bytes(path).substr(0, 10), c.name[7] == '.' ? kTestStore.substr(0, 10) : kTestBlockHead.substr(0, 10));
    std::filesystem::remove(path);
  }
}

TEST_F(ImportedSectionFiles, TheStoreKeepsEachTextAfterItsHeadAndLoadsBackEqual) {
  Write_Test_Section();
  ASSERT_EQ(Save_Imported_Sections_KTV(-1), 0);
  // 30 header, 9 sync line, 6 + 26 head and name, 128 text, 1 line feed.
  EXPECT_EQ(kTestStore.size(), 200u);
  EXPECT_EQ(Read_File_Bytes(dir_.File("TESTBAU.KTV")), kTestStore);
  ASSERT_EQ(Save_Imported_Sections_KTV(2), 0);
  EXPECT_EQ(Read_File_Bytes(dir_.File("TESTBAU2.KTV")), kTestStore);
  Set_KTV_File_Suffix("_07.KTV");
  Write_Test_Section("ZWEI", 4);
  ASSERT_EQ(Save_Imported_Sections_KTV(-1), 0);
  EXPECT_EQ(Read_File_Bytes(dir_.File("TESTBAU_07.KTV")).substr(0, 200), kTestStore);

  Add_Imported_Section_Reference(Get_Imported_Section_by_Index(1), 1);
  Load_Imported_Sections_KTV(-1);  // every section goes, held or not
  ASSERT_EQ(Count_Imported_Sections(), 2);
  const ImportedSection* first = Get_Imported_Section_by_Index(1);
  EXPECT_EQ(first->type, 1);
  EXPECT_EQ(first->length, 129);
  EXPECT_EQ(first->refs, 0);
  EXPECT_STREQ(first->name, "TEST                    ");
  EXPECT_EQ(std::string(first->content), kTestText);
  EXPECT_STREQ(Get_Imported_Section_by_Index(2)->name, "ZWEI                    ");
  EXPECT_EQ(Files_In(dir_), (std::vector<std::string>{"TESTBAU.KTV", "TESTBAU2.KTV", "TESTBAUXPRT.TMP", "TESTBAU_07.KTV"}));

  Load_Imported_Sections_KTV(5);  // no such store: an empty list
  EXPECT_EQ(Count_Imported_Sections(), 0);
}

// On a file system whose calls a signal can interrupt (a network share,
// FUSE), a store whose open was so interrupted once was said as "nicht zu
// Ende gelesen, da das Programm beendet wird", though nothing ended, and
// one whose question where it stands (after each section's head) was
// interrupted lost that section and those after it without a word.  Each
// call is made again: both sections are loaded, nothing is said.  One
// that fails for another reason (an I/O error) loads nothing and is said
// with the file and the reason.
TEST_F(ImportedSectionFiles, AStoreWhoseOpenOrSeekASignalInterruptedOnceIsLoadedWhole) {
  Write_Test_Section();
  Write_Test_Section("ZWEI", 4);
  ASSERT_EQ(Save_Imported_Sections_KTV(-1), 0);
  const std::string store = dir_.File("TESTBAU.KTV");
  const auto load = [&](OpenCall call, int nth, int error) {
    Import_Messages.clear();
    OpenFault fault(store, call, nth, error);
    Load_Imported_Sections_KTV(-1);
    EXPECT_EQ(OpenFault::Met(), nth > 0);
    return OpenFault::Counts();
  };
  const OpenCallCounts counts = load(OpenCall::SEEK, 0, EINTR);
  EXPECT_EQ(counts[OpenCall::OPEN], 1);
  EXPECT_GE(counts[OpenCall::SEEK], 2);  // where each section's text begins
  for (const auto& [call, nth] : Each_Open_Call(counts)) {
    SCOPED_TRACE(std::string(Open_Call_Name(call)) + " " + std::to_string(nth));
    load(call, nth, EINTR);
    EXPECT_EQ(Import_Messages, std::vector<std::string>{});
    ASSERT_EQ(Count_Imported_Sections(), 2);
    EXPECT_EQ(std::string(Get_Imported_Section_by_Index(1)->content), kTestText);
    EXPECT_STREQ(Get_Imported_Section_by_Index(2)->name, "ZWEI                    ");
    load(call, nth, EIO);
    EXPECT_EQ(Count_Imported_Sections(), 0);
    EXPECT_EQ(Import_Messages, std::vector<std::string>{"Die Datei der importierten Querschnitte " + store +
                                                        " kann nicht gelesen werden (Ein-/Ausgabefehler); es wird "
                                                        "kein Querschnitt \x81" "bernommen."});
  }
}

TEST_F(ImportedSectionFiles, AStoreThatCannotBeWrittenWholeKeepsTheOldOne) {
  Write_Test_Section();
  ASSERT_EQ(Save_Imported_Sections_KTV(-1), 0);
  for (int i = 0; i < 5; ++i) Write_Test_Section("MEHR", 5 + i);
  // Files may not grow past 300 bytes: the new store breaks off in its
  // second section.  Held for the save alone.
  int result = -1;
  {
    FileSizeLimit limit(300);
    result = Save_Imported_Sections_KTV(-1);
  }
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Read_File_Bytes(dir_.File("TESTBAU.KTV")), kTestStore);
  EXPECT_EQ(Files_In(dir_), (std::vector<std::string>{"TESTBAU.KTV", "TESTBAUXPRT.TMP"}));  // no half store
  const std::vector<std::string> said = {"Die aus 9V-TAVO importierten", "Querschnitte k\x94nnen nicht in",
                                         dir_.File("TESTBAU.KTV"), "gesichert werden (die Datei wird zu gro\xE1)!"};
  EXPECT_EQ(Import_Messages, said);
}

TEST_F(ImportedSectionFiles, ADamagedStoreYieldsTheSectionsBeforeTheDamage) {
  const std::string header = "KALMU-TAVO-ConversionFile V.1\n";
  const std::string good = "\n@SYNC1@\n1 129 \xAETEST                    \xAF" + kTestText + "\n";
  struct Case {
    std::string second;  // what follows the first, sound section
    int sections;
  } cases[] = {
      {"\n@SYNC2@\n1 129 \xAETEST                    \xAF" + kTestText + "\n", 2},
      {"\n@SYNC3@\n1 129 \xAETEST                    \xAF" + kTestText + "\n", 1},  // out of turn
      {"\n@SYNC2@\n1 0 \xAETEST                    \xAF\n", 1},                     // no text at all
      {"\n@SYNC2@\n1 -5 \xAETEST                    \xAF" + kTestText + "\n", 1},
      {"\n@SYNC2@\n1 2000000000 \xAETEST                    \xAF" + kTestText + "\n", 1},  // beyond the end
      {"\n@SYNC2@\n1 130 \xAETEST                    \xAF" + kTestText, 1},  // one byte short
      {"\n@SYNC2@\n1 129 \xAETEST                   \xAF" + kTestText + "\n", 1},  // 23 characters
      {"\n@SYNC2@\n1 x \xAETEST                    \xAF" + kTestText + "\n", 1},
      // "%d" wrapped 4294967425 = 2^32 + 129 into the length 129, 2^32 + 1
      // into the type 1
      {"\n@SYNC2@\n1 4294967425 \xAETEST                    \xAF" + kTestText + "\n", 1},
      {"\n@SYNC2@\n4294967297 129 \xAETEST                    \xAF" + kTestText + "\n", 1},
  };
  for (const Case& c : cases) {
    Write_File_Bytes(dir_.File("TESTBAU.KTV"), header + good + c.second);
    Load_Imported_Sections_KTV(-1);
    EXPECT_EQ(Count_Imported_Sections(), c.sections) << c.second.substr(0, 20);
    ASSERT_GE(Count_Imported_Sections(), 1);
    EXPECT_EQ(std::string(Get_Imported_Section_by_Index(1)->content), kTestText);
  }
  Write_File_Bytes(dir_.File("TESTBAU.KTV"), header + "\n@SYNC1@\n1 129 \xAETEST                    \xAF" + kTestText);
  Load_Imported_Sections_KTV(-1);  // the last byte is enough: the line feed after it is not read
  EXPECT_EQ(Count_Imported_Sections(), 1);
}

// The working files of the imported sections were opened with fopen: a
// pipe under the store's, the transfer file's or the block file's name held
// the run at the open, a link to /dev/zero in a read without end, a link
// to nothing was taken for no file, and a read that failed for the end of
// the file, so that the sections read before it stood for the store.  Each
// is read only as a regular file: the store and the transfer file say why
// nothing is taken of them, and the block of a block file whose read fails
// does not read.  The store holds two sections, the transfer file the test
// section followed by 300 empty lines, the block file two blocks.
TEST_F(ImportedSectionFiles, WorkingFilesThatAreThereButCannotBeReadGiveNothingAndAreSaid) {
  Write_Test_Section();
  Write_Test_Section("ZWEI", 4);
  ASSERT_EQ(Save_Imported_Sections_KTV(-1), 0);
  ASSERT_EQ(Write_TAVO_EIN(), 0);
  const std::string store = dir_.File("TESTBAU.KTV"), transfer = dir_.File("TESTBAUXPRT.TMP");
  const std::string block = dir_.File("TESTBAUTAVO.EIN");
  const std::string store_bytes = Read_File_Bytes(store), block_bytes = Read_File_Bytes(block);
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;  // what stands at the name
    std::string why;  // of the store; the transfer file's is alike
  } cases[] = {
      {"a pipe", Make_Named_Pipe, "ist eine benannte Pipe (FIFO) und keine Datei"},
      {"a link to /dev/zero", Make_Device_Link, "ist ein Ger\x84t und keine Datei"},
      {"a link to nothing", Make_Link_To_Nothing,
       "ist eine symbolische Verkn\x81pfung, deren Ziel " + store + ".Ziel/fehlt nicht vorhanden ist"},
      {"a read failing from byte 256 on", nullptr, "kann nicht gelesen werden (Ein-/Ausgabefehler)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& path : {store, transfer, block}) std::filesystem::remove(path);
    std::unique_ptr<ReadFault> store_fault, transfer_fault, block_fault;
    if (c.make) {
      for (const std::string& path : {store, transfer, block}) c.make(path);
    } else {
      Write_File_Bytes(store, store_bytes);
      Write_File_Bytes(transfer, kTestText + std::string(300, '\n'));
      Write_File_Bytes(block, block_bytes);
    }
    auto from_256 = [](int, off_t at) { return at >= 256; };
    // In a child first: a read that does not end fails the test instead of holding it.
    const bool ends = Ends_In_Child([&] {
      if (!c.make) store_fault = std::make_unique<ReadFault>(store, from_256, 64);
      Load_Imported_Sections_KTV(-1);
      FILE* file = Open_TAVO_EIN_File();
      if (file) std::fclose(file);
      if (!c.make) transfer_fault = std::make_unique<ReadFault>(transfer, from_256, 64);
      ImportedSection* section = New_Imported_Section();
      Read_XPRT_Object(section);
      return Count_Imported_Sections() == 1 && section->type == IMPORTED_EMPTY && (!file || !c.make) ? 0 : 1;
    });
    if (!ends) {
      ADD_FAILURE() << "a read did not end, or took what it should not";
      continue;
    }
    Import_Messages.clear();
    if (!c.make) store_fault = std::make_unique<ReadFault>(store, from_256, 64);
    Load_Imported_Sections_KTV(-1);
    store_fault.reset();
    EXPECT_EQ(Count_Imported_Sections(), 0);
    if (!c.make) transfer_fault = std::make_unique<ReadFault>(transfer, from_256, 64);
    ImportedSection* section = New_Imported_Section();
    Read_XPRT_Object(section);
    transfer_fault.reset();
    EXPECT_EQ(section->type, IMPORTED_EMPTY);
    EXPECT_EQ(section->content, nullptr);
    std::string transfer_why = c.why;
    if (transfer_why.find(store) != std::string::npos) transfer_why.replace(transfer_why.find(store), store.size(), transfer);
    EXPECT_EQ(Import_Messages,
              (std::vector<std::string>{
                  "Die Datei der importierten Querschnitte " + store + " " + c.why +
                      "; es wird kein Querschnitt \x81" "bernommen.",
                  "Die \x9A" "bergabedatei des Querschnitts " + transfer + " " + transfer_why +
                      "; der Querschnitt wird nicht \x81" "bernommen."}));
    Delete_Imported_Section(section);

    // The block file is read byte by byte, and the read of the blank before
    // the closing "/" of its last row fails once: the row's numbers were
    // all read before it, and read again the rest of the file is whole.
    const off_t last = off_t(block_bytes.rfind(" /\n"));
    auto once = [last, failed = false](int, off_t at) mutable { return at == last && !failed && (failed = true); };
    if (!c.make) block_fault = std::make_unique<ReadFault>(block, once, 1);
    FILE* file = Open_TAVO_EIN_File();
    if (c.make) {
      EXPECT_EQ(file, nullptr);
      continue;
    }
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(Seek_Keyword_Line(file, "#Q000002", 1), 1);
    int types[DWQB_FLAT_ROWS];
    DWQBLineParams params[DWQB_FLAT_ROWS];
    EXPECT_EQ(Read_TAVO_EIN_Block(file, nullptr, types, params, nullptr), 1);
    EXPECT_EQ(DWQB_Model.flat.node_count, 0);
    std::fclose(file);
  }
}

// The store and the transfer file were named by the first four characters
// of the base: the component "TESTBAU" wrote over those of "TEST", and the
// numbered stores it removed were any beginning with "TEST".  Each is named
// by the whole base, and nothing of another component is touched.
TEST_F(ImportedSectionFiles, TheStoreAndTheTransferFileAreTheComponentsOwn) {
  const std::vector<std::string> others = {"TEST.KTV", "TEST1.KTV", "TESTBAUM.KTV", "TESTBAUMXPRT.TMP",
                                           "TESTXPRT.TMP"};
  for (const std::string& name : others) Write_File_Bytes(dir_.File(name), "fremd");
  ASSERT_NE(Write_Test_Section(), nullptr);
  ASSERT_EQ(Save_Imported_Sections_KTV(-1), 0);
  EXPECT_EQ(Read_File_Bytes(dir_.File("TESTBAU.KTV")), kTestStore);
  EXPECT_EQ(Read_File_Bytes(dir_.File("TESTBAUXPRT.TMP")), kTestText);
  Remove_Numbered_KTV_Files();
  Remove_Imported_Section_Files();
  std::vector<std::string> left = others;
  left.push_back("TESTBAUXPRT.TMP");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(Files_In(dir_), left);
  for (const std::string& name : others) EXPECT_EQ(Read_File_Bytes(dir_.File(name)), "fremd") << name;
}

TEST_F(ImportedSectionFiles, NumberedStoresAreRemovedOrPromotedAndTheShellRemovesBothFiles) {
  for (const char* name : {"TESTBAU.KTV", "TESTBAU1.KTV", "TESTBAU22.KTV", "TESTBAUTAVO.EIN", "TESTBAUXPRT.TMP"})
    Write_File_Bytes(dir_.File(name), name);
  EXPECT_EQ(Promote_Numbered_KTV_File(1), 0);
  EXPECT_EQ(Read_File_Bytes(dir_.File("TESTBAU.KTV")), "TESTBAU1.KTV");
  EXPECT_NE(Promote_Numbered_KTV_File(3), 0);  // not there: the store stays
  EXPECT_EQ(Read_File_Bytes(dir_.File("TESTBAU.KTV")), "TESTBAU1.KTV");
  Remove_Numbered_KTV_Files();
  EXPECT_EQ(Files_In(dir_), (std::vector<std::string>{"TESTBAU.KTV", "TESTBAUTAVO.EIN", "TESTBAUXPRT.TMP"}));
  Remove_Imported_Section_Files();
  EXPECT_EQ(Files_In(dir_), std::vector<std::string>{"TESTBAUXPRT.TMP"});

  char path[300];
  ASSERT_NE(Get_KTV_File_Path(path, sizeof path, 12), nullptr);
  EXPECT_EQ(std::string(path), dir_.File("TESTBAU12.KTV"));
  EXPECT_EQ(Get_KTV_File_Path(path, 10, 12), nullptr);  // does not fit
  char key[KTV_SYNC_KEY_SIZE];
  Format_KTV_Sync_Key(key, 17);
  EXPECT_STREQ(key, "@SYNC17@");
}
