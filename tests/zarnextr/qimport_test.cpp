// Imported sections: the transfer file written and read back, the run's list
// with its references, copies and merges, the reading of a section's text,
// the installation tests and the run of the cross-section program.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "host/hostsvc.h"
#include "qimport_fixture.h"

namespace {

std::string Padded(const std::string& name) { return name + std::string(24 - name.size(), ' '); }

std::string Transfer_File_Bytes(const TempDir& dir) { return Read_File_Bytes(dir.File("TESTBAUXPRT.TMP")); }

}  // namespace

TEST_F(ImportedSections, TheTransferFileOfASectionHoldsItsObjectNodesAndLines) {
  ImportedSection* s = Write_Test_Section();
  ASSERT_NE(s, nullptr);
  // 8 + 6 head, 26 name, 10 + 6 + 7 nodes, 9 + 8 lines, 10 + 34 + 4 new lines.
  EXPECT_EQ(kTestText.size(), 128u);
  EXPECT_EQ(Transfer_File_Bytes(dir_), kTestText);  // in the base's folder, short name
  EXPECT_EQ(s->type, IMPORTED_THIN_WALLED);
  EXPECT_EQ(s->length, 129);
  EXPECT_EQ(std::string(s->content), kTestText);  // the whole text, head included
  EXPECT_EQ(std::string(s->name), Padded("TEST"));
  EXPECT_EQ(s->refs, 0);
  EXPECT_EQ(s->mark, 0);
  EXPECT_EQ(Count_Imported_Sections(), 1);
  EXPECT_EQ(Get_Imported_Section_Index(s), 1);
}

TEST_F(ImportedSections, TheHeadLineAndTheNameFollowTheSourceAndTheHostObject) {
  struct Case {
    const char* name;
    const char* host_object;  // the component whose file name the host reports
    int number;
    std::string head;         // the number line and the name line
  } cases[] = {
      {"TEST", "", 0, "1 1000 1001\n\xAE" + Padded("TEST") + "\xAF\n"},
      {"TEST", "", -2, "1 1000 1001\n\xAE" + Padded("TEST") + "\xAF\n"},
      {"TEST", "", 1, "1 0 1\n\xAE" + Padded("TEST") + "\xAF\n"},
      {nullptr, "", 14, "1 13 14\n\xAE" + Padded("QImport") + "\xAF\n"},
      {"", "/daten/Knoten A", 3, "1 2 3\n\xAE" + Padded("Knoten A") + "\xAF\n"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "", 3, "1 2 3\n\xAE" "ABCDEFGHIJKLMNOPQRSTUVWX\xAF\n"},
  };
  for (const Case& c : cases) {
    Set_CurOb_Component(c.host_object);
    ImportedSection* s = Write_Test_Section(c.name, c.number);
    ASSERT_NE(s, nullptr) << c.head;
    EXPECT_EQ(Transfer_File_Bytes(dir_).substr(8, c.head.size()), c.head);
    EXPECT_EQ(std::string(s->name), c.head.substr(c.head.find('\xAE') + 1, 24));
  }
  Set_CurOb_Component("");
}

TEST_F(ImportedSections, AValuesCallbackAddsItsCountAndAtMostTenValues) {
  struct Case {
    int count;
    std::string line;
  } cases[] = {
      {12, "12 1 2 3 4 5 6 7 8 9 10\n"},  // two values more than the file carries
      {3, "3 1 2 3\n"},
      {0, "0\n"},
      {-1, "-1\n"},
  };
  for (const Case& c : cases) {
    TestSectionData data;
    data.values.count = c.count;
    for (int i = 0; i < XPRT_VALUES_MAX; ++i) data.values.values[i] = i + 1;
    XPRTObjectSource source = Test_Source(&data);
    source.values = Test_Values;
    ASSERT_NE(Write_XPRT_Object(&source), nullptr) << c.count;
    EXPECT_EQ(Transfer_File_Bytes(dir_), kTestText + c.line);
    EXPECT_EQ(data.values_calls, 1);
  }
}

TEST_F(ImportedSections, AnIncompleteSourceOrAFailingCallbackWritesNoSection) {
  TestSectionData data;
  const XPRTObjectSource good = Test_Source(&data);
  XPRTObjectSource no_nodes = good, no_lines = good, no_node_fct = good, no_line_fct = good;
  no_nodes.node_count = 0;
  no_lines.line_count = -1;
  no_node_fct.node = nullptr;
  no_line_fct.line = nullptr;
  for (const XPRTObjectSource* s : {&no_nodes, &no_lines, &no_node_fct, &no_line_fct})
    EXPECT_EQ(Write_XPRT_Object(s), nullptr);
  EXPECT_EQ(Write_XPRT_Object(nullptr), nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir_.File("TESTBAUXPRT.TMP")));

  XPRTObjectSource failing = good;  // the second node cannot be given
  failing.node = [](int i, XPRTNodeRecord* node, void* user) { return i == 0 ? Test_Node(i, node, user) : 0; };
  EXPECT_EQ(Write_XPRT_Object(&failing), nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir_.File("TESTBAUXPRT.TMP")));  // put in place only whole
  EXPECT_EQ(Count_Imported_Sections(), 0);

  std::filesystem::create_directory(dir_.File("sub"));
  Set_Base_Name(dir_.File("sub/missing/TESTBAU").c_str());  // the file cannot be made
  EXPECT_EQ(Write_XPRT_Object(&good), nullptr);
  EXPECT_EQ(Count_Imported_Sections(), 0);
}

// The transfer file was opened with fopen: a symbolic link at its name was
// written through, into whatever it pointed to.  It is put in place whole now, the
// link replaced and its target as it was.
TEST_F(ImportedSections, ALinkAtTheTransferFilesNameIsReplacedNotWrittenThrough) {
  const std::string target = dir_.File("fremd.txt"), path = dir_.File("TESTBAUXPRT.TMP");
  Write_File_Bytes(target, "fremde Datei\n");
  ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
  ImportedSection* s = Write_Test_Section();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Kind_At(path), std::filesystem::file_type::regular);
  EXPECT_EQ(Transfer_File_Bytes(dir_), kTestText);
  EXPECT_EQ(Read_File_Bytes(target), "fremde Datei\n");
}

TEST_F(ImportedSections, ATransferFileThatDoesNotReadLeavesTheSectionEmpty) {
  const std::string name24 = "\xAE" + Padded("PROFIL") + "\xAF";
  struct Case {
    std::string text;
    int type;  // 0: refused
  } cases[] = {
      {"VALUES\nOBJECT\n2 0 1\n" + name24 + "\nPOLYS 0\n", 2},
      {"\nOBJECT\n2 0 1\n\xAE" "PROFIL\xAF\n", 0},  // a name of 6 characters
      {"\nOBJECT\n2 0 1\n\xAE" + std::string(25, 'X') + "\xAF\n", 0},
      {"\nOBJECT\n2 0\n" + name24 + "\n", 0},  // two numbers
      {"\nOBJEKT\n2 0 1\n" + name24 + "\n", 0},
      {"", 0},
      // "%d" wrapped 4294967298 = 2^32 + 2 into the type 2
      {"\nOBJECT\n4294967298 0 1\n" + name24 + "\nPOLYS 0\n", 0},
      {"\nOBJECT\n2 -4294967296 1\n" + name24 + "\nPOLYS 0\n", 0},
  };
  for (const Case& c : cases) {
    Write_File_Bytes(dir_.File("TESTBAUXPRT.TMP"), c.text);
    ImportedSection* s = New_Imported_Section();
    ASSERT_NE(s, nullptr);
    Read_XPRT_Object(s);
    EXPECT_EQ(s->type, c.type) << c.text;
    if (c.type) {
      EXPECT_EQ(std::string(s->content), c.text);
      EXPECT_EQ(s->length, static_cast<int>(c.text.size()) + 1);
      EXPECT_EQ(std::string(s->name), Padded("PROFIL"));
    } else {
      EXPECT_EQ(s->content, nullptr);
      EXPECT_EQ(s->length, 0);
      EXPECT_STREQ(s->name, "");
    }
    Delete_Imported_Section(s);
  }
  std::filesystem::remove(dir_.File("TESTBAUXPRT.TMP"));
  ImportedSection* s = Write_Test_Section();  // read again from a file that is gone
  std::filesystem::remove(dir_.File("TESTBAUXPRT.TMP"));
  Read_XPRT_Object(s);
  EXPECT_EQ(s->type, IMPORTED_EMPTY);
  EXPECT_EQ(s->content, nullptr);
}

TEST_F(ImportedSections, TheOlderAndTheArrayWritersWriteTheSameFile) {
  static const XPRTNodeRecord nodes[2] = {{1, 0.0, 0.0}, {2, 10.0, 0.0}};
  XPRTBasicSource basic = {"TEST", 3, 2, 1, nullptr, nullptr, nullptr};
  basic.node = [](int i, int* id, double* y, double* z, void*) {
    *id = nodes[i].id;
    *y = nodes[i].y;
    *z = nodes[i].z;
    return 1;
  };
  basic.line = [](int, int* id, int* start, int* end, double* t, void*) {
    *id = *start = 1;
    *end = 2;
    *t = 1.0;
    return 1;
  };
  ASSERT_NE(Write_XPRT_Object_Basic(&basic), nullptr);
  EXPECT_EQ(Transfer_File_Bytes(dir_), kTestText.substr(0, 80));  // up to the LINES rows

  TestSectionData data;
  XPRTValuesRecord values = {12, {1.5, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
  XPRTArraySource arrays = {"TEST", 3, 2, 1, data.nodes, data.lines, nullptr};
  ASSERT_NE(Write_XPRT_Object_from_Arrays(&arrays), nullptr);
  EXPECT_EQ(Transfer_File_Bytes(dir_), kTestText);  // without a values record no values line
  arrays.values = &values;  // the array callback passes ten of the twelve
  ASSERT_NE(Write_XPRT_Object_from_Arrays(&arrays), nullptr);
  EXPECT_EQ(Transfer_File_Bytes(dir_), kTestText + "10 1.5 2 3 4 5 6 7 8 9 10\n");
  XPRTNodeRecord node;
  EXPECT_EQ(Copy_XPRT_Node(2, &node, &arrays), 0);  // outside the array
  EXPECT_EQ(Count_Imported_Sections(), 3);
}

TEST_F(ImportedSections, KeywordsAreFoundAfterALineFeedAndTheirLinesReadInTurn) {
  ImportedSection* s = Write_Test_Section();
  int count = -7;
  ASSERT_EQ(Find_Imported_Section_Keyword(s, "NODES", &count), 1);
  EXPECT_EQ(count, 2);
  char line[8];
  EXPECT_STREQ(Take_Imported_Section_Line(line, sizeof line), "1 0 0");
  EXPECT_STREQ(Take_Imported_Section_Line(line, sizeof line), "2 10 0");
  EXPECT_STREQ(Take_Imported_Section_Line(line, sizeof line), "");
  const char* next = Next_Imported_Section_Line();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(std::string(next, 8), "LINES 1\n");  // a pointer into the content
  ASSERT_EQ(Find_Imported_Section_Keyword(s, "NEWLINES", &count), 1);
  EXPECT_EQ(count, 0);  // no number after the keyword
  EXPECT_STREQ(Take_Imported_Section_Line(line, 4), "1 1");  // cut to the buffer
  EXPECT_STREQ(Take_Imported_Section_Line(line, sizeof line), " -1");
  EXPECT_EQ(Take_Imported_Section_Line(line, sizeof line), nullptr);  // past the last line

  ImportedSection* plain = New_Imported_Section();
  const char text[] = "VALUES\n.A__ 99\nPOLYS 3\nVALUES\n.A__ 12.5\n.I11x\n.I11 3e2\nEND";
  plain->content = static_cast<char*>(std::malloc(sizeof text));
  std::memcpy(plain->content, text, sizeof text);
  plain->length = sizeof text;
  EXPECT_EQ(Find_Imported_Section_Keyword(plain, "VALUES", nullptr), 1);
  EXPECT_STREQ(Take_Imported_Section_Line(line, sizeof line), ".A__ 12"); // the second: never the first line
  EXPECT_EQ(Find_Imported_Section_Keyword(plain, "END", nullptr), 1);
  EXPECT_EQ(Next_Imported_Section_Line(), nullptr);  // the keyword line was the last
  EXPECT_EQ(Find_Imported_Section_Keyword(plain, "NODES", nullptr), 0);
  double value = 0;
  EXPECT_EQ(Get_Imported_Section_Value(plain, ".A__", &value), 1);
  EXPECT_EQ(value, 12.5);
  EXPECT_EQ(Get_Imported_Section_Value(plain, ".I11", &value), 1);  // a line that does not read is passed
  EXPECT_EQ(value, 300.0);
  EXPECT_EQ(Get_Imported_Section_Value(plain, ".I22", &value), 0);
  EXPECT_EQ(Get_Imported_Section_Value(s, ".A__", &value), 0);  // no VALUES part

  EXPECT_EQ(Find_Imported_Section_Keyword(plain, "POLYS", &count), 1);
  Delete_Imported_Section(plain);  // the cursor does not outlive the text
  EXPECT_EQ(Next_Imported_Section_Line(), nullptr);
}

TEST_F(ImportedSections, ReferencesDecideWhichSectionsStayAndTwinsMergeIntoOne) {
  ImportedSection* first = Add_Imported_Section_Reference(Write_Test_Section(), 2);
  ImportedSection* unused = Write_Test_Section("ANDERS");
  ImportedSection* twin = Add_Imported_Section_Reference(Write_Test_Section(), 1);
  ASSERT_TRUE(first && unused && twin);
  EXPECT_EQ(Compare_Imported_Sections(first, twin), 0);
  EXPECT_EQ(Compare_Imported_Sections(first, unused), 1);
  EXPECT_EQ(Get_Imported_Section_by_Index(3), twin);

  EXPECT_EQ(Merge_Imported_Section(twin), first);
  EXPECT_EQ(first->refs, 3);
  EXPECT_EQ(Count_Imported_Sections(), 2);
  EXPECT_EQ(Merge_Imported_Section(unused), unused);  // no twin
  EXPECT_EQ(Merge_Imported_Section(nullptr), nullptr);

  ImportedSection* copy = Copy_Imported_Section(first);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Compare_Imported_Sections(copy, first), 0);
  EXPECT_NE(copy->content, first->content);
  EXPECT_EQ(copy->refs, 0);
  EXPECT_EQ(Get_Imported_Section_Index(copy), 3);

  Free_Unused_Imported_Sections();  // the unused one and the copy go
  EXPECT_EQ(Count_Imported_Sections(), 1);
  EXPECT_EQ(Get_Imported_Section_by_Index(1), first);
  EXPECT_EQ(Get_Imported_Section_Index(unused), 0);
  EXPECT_EQ(Get_Imported_Section_by_Index(0), nullptr);
  EXPECT_EQ(Get_Imported_Section_by_Index(2), nullptr);
  EXPECT_EQ(Add_Imported_Section_Reference(nullptr, 1), nullptr);
  EXPECT_EQ(Get_Imported_Section_Type(nullptr), 0);
  EXPECT_EQ(Get_Imported_Section_Name(nullptr), nullptr);
  EXPECT_EQ(Get_Imported_Section_Type(first), IMPORTED_THIN_WALLED);
  EXPECT_EQ(Copy_Imported_Section(nullptr), nullptr);

  // The same text with its maker's section values (the module's export of
  // a rolled channel) is no twin of the text without them, nor of one with
  // other values; an edited copy keeps none.
  ImportedSection* made = Add_Imported_Section_Reference(Write_Test_Section(), 1);
  ASSERT_NE(made, nullptr);
  made->values = ImportedSectionValues{1, 32.86, 1.57, 10.0, 0.0, 1968.9, 171.28, 196.9, -196.9, 78.5, -32.2};
  EXPECT_EQ(Compare_Imported_Sections(made, first), 1);
  ASSERT_EQ(Merge_Imported_Section(made), made);  // else it was deleted
  ImportedSection* other = Add_Imported_Section_Reference(Write_Test_Section(), 1);
  ASSERT_NE(other, nullptr);
  other->values = made->values;
  EXPECT_EQ(Compare_Imported_Sections(other, made), 0);
  other->values.I_2 = 171.3;
  EXPECT_EQ(Compare_Imported_Sections(other, made), 1);
  ImportedSection* edited = Copy_Imported_Section(made);
  ASSERT_NE(edited, nullptr);
  EXPECT_EQ(edited->values.given, 0);
}

TEST_F(ImportedSections, TheModelToolCountsOnlyWithTheProgramAndOnlyOnceImportIsEnabled) {
  EXPECT_EQ(Is_TAVO_Model_Tool_Available(), 0);
  std::filesystem::create_directory(Exec() + "/9V-TAVO");
  Write_File_Bytes(Exec() + "/9V-TAVO/Tessiform", "");
  EXPECT_EQ(Is_TAVO_Model_Tool_Available(), 0);  // the model tool without the program
  EXPECT_EQ(Is_TAVO_Model_Tool_Installed(), 1);
  Install_Model_Tool();
  EXPECT_EQ(Is_TAVO_Model_Tool_Available(), 1);
  EXPECT_EQ(Get_TAVO_Model_Tool_Flag(), 0);  // the import is not enabled
  Enable_TAVO_Import();
  EXPECT_EQ(DWQB_Model.full_analysis_switch, 1);
  EXPECT_EQ(Get_TAVO_Model_Tool_Flag(), 1);
  std::filesystem::remove_all(Exec() + "/9V-TAVO");
  EXPECT_EQ(Get_TAVO_Model_Tool_Flag(), 1);  // tested once per run
  EXPECT_EQ(Is_TAVO_Model_Tool_Installed(), 1);
  EXPECT_EQ(Is_TAVO_Model_Tool_Available(), 0);  // tested every time
}

TEST_F(ImportedSections, TheCrossSectionProgramRunsOnTheSectionAndItsResultIsReadBack) {
  ImportedSection* s = Write_Test_Section();
  EXPECT_EQ(Run_TAVO_Program(1, s), nullptr);  // not installed
  const std::vector<std::string> said = {"INSTALLATIONSFEHLER ?", std::string(21, '\xDF'),
                                         "Das Programm 9V-TAVO", "ist nicht verf\x81gbar."};
  EXPECT_EQ(Import_Messages, said);

  // A program that changes nothing: the text handed over comes back.
  Install_Model_Tool();
  std::filesystem::copy_file("/bin/true", Exec() + "/9V-TAVO/T",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(dir_.File("TESTBAUXPRT.TMP"));
  EXPECT_EQ(Run_TAVO_Program(1, s), s);
  EXPECT_EQ(Transfer_File_Bytes(dir_), kTestText);
  EXPECT_EQ(std::string(s->content), kTestText);
  EXPECT_EQ(Count_Imported_Sections(), 1);

  // A section outside the mask is not handed over; nothing comes back.
  EXPECT_EQ(Run_TAVO_Program(2, s), s);
  EXPECT_FALSE(std::filesystem::exists(dir_.File("TESTBAUXPRT.TMP")));
  EXPECT_EQ(std::string(s->content), kTestText);
  EXPECT_EQ(Run_TAVO_Program(3, nullptr), nullptr);
  EXPECT_EQ(Count_Imported_Sections(), 1);
}

// A link whose target is not there, left at the transfer file's place,
// was taken for no answer of the program: the old section stood without a
// word.  The name is there, so the program answered; its answer cannot be
// read, which is said, and nothing of it is taken.
TEST_F(ImportedSections, ALinkToNothingLeftByTheCrossSectionProgramIsSaidAndTakesNothing) {
  ImportedSection* s = Write_Test_Section();
  Install_Model_Tool();
  const std::string program = Exec() + "/9V-TAVO/T";  // called as T MASK TRANSFER CALLER MODEL
  Write_File_Bytes(program, "#!/bin/sh\nrm -f \"$2\"\nln -s \"$2.Ziel/fehlt\" \"$2\"\n");
  ASSERT_EQ(chmod(program.c_str(), 0755), 0);
  Import_Messages.clear();
  EXPECT_EQ(Run_TAVO_Program(1, s), s);
  const std::string transfer = dir_.File("TESTBAUXPRT.TMP");
  EXPECT_EQ(s->type, IMPORTED_EMPTY);
  EXPECT_NE(std::find(Import_Messages.begin(), Import_Messages.end(),
                      "Die \x9A" "bergabedatei des Querschnitts " + transfer + " ist eine symbolische Verkn\x81pfung, "
                      "deren Ziel " + transfer + ".Ziel/fehlt nicht vorhanden ist; der Querschnitt wird nicht \x81"
                      "bernommen."),
            Import_Messages.end());
}
