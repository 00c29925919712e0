// The print list of the component: its header byte for byte, closing and a
// full disk, the position text file, module codes, cells and the symbol
// graphic.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "itools/ioliwrt.h"
#include "itools/oligraphic.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "jovlib/olifile.h"
#include "jovlib/oliheading.h"
#include "jovlib/olipara.h"
#include "jovlib/olitext.h"
#include "printlist_reset.h"
#include "testutil.h"

namespace {

class PrintListFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Restart_Print_List_Writers();
    Set_Base_Name(dir.File("Bauteil").c_str());
    std::snprintf(Module_File_Context.print_list_name, sizeof Module_File_Context.print_list_name,
                  "_%02d.OLI", 1);
    std::snprintf(Module_File_Context.text_file_name, sizeof Module_File_Context.text_file_name,
                  "_%02d.TXT", 1);
  }
  void TearDown() override { Set_Base_Name(""); }
  std::string List() { return Read_File_Bytes(dir.File("Bauteil_01.OLI")); }
  // A program folder whose module folder holds VERSION.
  void Version(const std::string& first_line) {
    mkdir(dir.File("9Z-AR320").c_str(), 0700);
    Write_File_Bytes(dir.File("9Z-AR320/VERSION"), first_line + "\n");
  }

  TempDir dir;
};

}  // namespace

TEST_F(PrintListFile, HeaderWithContentsLineAndModuleTitle) {
  ScopedEnv exec("EXEC", dir.path().c_str());
  Version("9Z-AR3?? Hohlprofilknoten 1.0");  // characters 7 and 8 become the module code
  OLIFile* f = Open_OLI_File("12", "Knoten A", 1, 6.0, 0);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Close_OLI_File(f), 0);
  EXPECT_EQ(List(), "#OLI_reserveSpaceCM 6.000000\n#CONTENTS\n POS. 12: Knoten A\n"
                    "#OLI_storeYPosition 1\n#OLI_setMarginsCM 1 13.000000 0.000000\n"
                    "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n" +
                        std::string(" ╬S9Z-AR3YJ Hohlprofilknoten 1.0\n"_cp) +
                        "#END_OF_TEXT\n#OLI_restoreYPosition 1\n"
                        "#OLI_setMarginsCM 1 0.000000 0.000000\n");
}

TEST_F(PrintListFile, ContentsLineVariantsAndNoTitleWithoutVersion) {
  ScopedEnv exec("EXEC", nullptr);
  const struct {
    const char *number, *title, *line;
  } cases[] = {
      {"12", "Knoten A", " POS. 12: Knoten A"},
      {"12", "", " POS. 12"},
      {"", "Knoten A", " Knoten A"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    OLIFile* f = Open_OLI_File(c.number, c.title, 1, 16.0, 0);
    ASSERT_NE(f, nullptr);
    Close_OLI_File(f);
    EXPECT_EQ(List(), std::string("#OLI_reserveSpaceCM 16.000000\n#CONTENTS\n") + c.line + "\n");
  }
}

TEST_F(PrintListFile, LaterPrintsBeginWithAPageBreak) {
  OLIFile* f = Open_OLI_File("1", "x", 0, 6.0, 0);
  ASSERT_NE(f, nullptr);
  Close_OLI_File(f);
  EXPECT_EQ(List().substr(0, 38), "#NEWPAGE\n#OLI_reserveSpaceCM 6.000000\n");
}

TEST_F(PrintListFile, ABlockLeftOpenBeforeIsNotClosedIntoTheNewFile) {
  MemFile old;
  Write_OLI_Text(old.get(), "offen");
  OLIFile* f = Open_OLI_File("1", "x", 1, 6.0, 0);
  ASSERT_NE(f, nullptr);
  Write_OLI_Text(f, "neu\n");
  Close_OLI_File(f);
  EXPECT_EQ(List(), "#OLI_reserveSpaceCM 6.000000\n#CONTENTS\n POS. 1: x\n"
                    "\n#SHOWPARA\n0x0\n4\n-1\n neu\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(PrintListFile, HeadingsRestartAfterANewFile) {
  for (int print = 0; print < 2; ++print) {
    OLIFile* f = Open_OLI_File("1", "x", print == 0, 6.0, 0);
    ASSERT_NE(f, nullptr);
    Print_OLI_Heading(f, 1, "A");
    Print_OLI_Heading(f, 2, "B");
    Print_OLI_Heading(f, 2, "C");
    Print_OLI_Heading(f, 1, "D");
    EXPECT_STREQ(Get_OLI_Heading_Number(), "2.");
    Close_OLI_File(f);
    const std::string list = List();
    std::vector<std::string> kinds;
    for (size_t at = list.find("#OLI_setBookmark "); at != std::string::npos;
         at = list.find("#OLI_setBookmark ", at + 1))
      kinds.push_back(list.substr(at + 17, 2));
    EXPECT_EQ(kinds, (std::vector<std::string>{"16", "0 ", "0 ", "17", "16"}));
    EXPECT_NE(list.find("#OLI_setBookmark 0 «╬@1.2. C»\n"_cp), std::string::npos);
    EXPECT_NE(list.find(" ╬H╬@1.1. B╬r\n"_cp), std::string::npos);  // a blank, no tab
  }
}

TEST_F(PrintListFile, NoFileWhenItCannotBeOpened) {
  Set_Base_Name(dir.File("fehlt/Bauteil").c_str());
  errno = 0;
  EXPECT_EQ(Open_OLI_File("1", "x", 1, 6.0, 0), nullptr);
  EXPECT_EQ(errno, ENOENT);  // the reason the shell names
  EXPECT_EQ(Open_OLI_File_Simple("1", "x", 1), nullptr);
  Set_Base_Name((dir.path() + "/" + std::string(250, 'b')).c_str());
  errno = 0;
  EXPECT_EQ(Open_OLI_File("1", "x", 1, 6.0, 0), nullptr);
  EXPECT_EQ(errno, ENAMETOOLONG);
}

TEST_F(PrintListFile, CloseEndsTheOpenBlock) {
  OLIFile* f = Open_OLI_File("", "", 1, 6.0, 0);
  Write_OLI_Text(f, "Text");
  EXPECT_EQ(Close_OLI_File(f), 0);
  const std::string list = List();
  EXPECT_EQ(list.substr(list.size() - 26), " Text\n#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_EQ(Close_OLI_File(nullptr), 0);
}

TEST_F(PrintListFile, AFullDiskIsReportedByTheClose) {
  for (int lines : {1, 2000}) {  // failing in the close, and already while writing
    OLIFile* f = std::fopen("/dev/full", "w");
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < lines; ++i) Write_OLI_Text(f, "Zeile %d des Nachweises\n", i);
    EXPECT_EQ(Close_OLI_File(f), EOF) << lines;
  }
}

// The print list was written in place: a write that failed left a torn
// list where the old one had been.  Now it is written beside it and put in
// place only whole.
TEST_F(PrintListFile, APrintListNotWrittenWholeLeavesTheOldOneAndSaysWhy) {
  const std::string old = "die Druckliste von gestern\n";
  Write_File_Bytes(dir.File("Bauteil_01.OLI"), old);
  int closed = 0, error = 0;
  {
    FileSizeLimit limit(4096);
    OLIFile* f = Open_OLI_File("1", "x", 1, 6.0, 0);
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 2000; ++i) Write_OLI_Text(f, "Zeile %d des Nachweises\n", i);
    errno = 0;
    closed = Close_OLI_File(f);
    error = errno;
  }
  EXPECT_EQ(closed, EOF);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(List(), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary

  // Written whole, it takes the old one's place; so it does of a link,
  // whose target stays as it was.
  Write_File_Bytes(dir.File("fremd.OLI"), old);
  std::filesystem::remove(dir.File("Bauteil_01.OLI"));
  ASSERT_EQ(symlink(dir.File("fremd.OLI").c_str(), dir.File("Bauteil_01.OLI").c_str()), 0);
  for (bool simple : {false, true}) {
    OLIFile* f = simple ? Open_OLI_File_Simple("1", "x", 1) : Open_OLI_File("1", "x", 1, 6.0, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Close_OLI_File(f), 0);
    EXPECT_FALSE(std::filesystem::is_symlink(dir.File("Bauteil_01.OLI")));
    EXPECT_EQ(List().substr(0, 10), simple ? "#OLI_setFl" : "#OLI_reser");
  }
  EXPECT_EQ(Read_File_Bytes(dir.File("fremd.OLI")), old);
}

TEST_F(PrintListFile, ShortHeader) {
  OLIFile* f = Open_OLI_File_Simple("12", "", 0);
  ASSERT_NE(f, nullptr);
  Close_OLI_File(f);
  EXPECT_EQ(List(), "#NEWPAGE\n#OLI_setFlags 896\n#OLI_setLayout 4115\n#CONTENTS\n POS. 12: \n");
}

TEST_F(PrintListFile, PositionTextFile) {
  const struct {
    const char* bytes;
    int result;
    const char *number, *title;
  } cases[] = {
      {"Kopf\n12\nKnoten A\n", 0, "12", "Knoten A"},
      {"Kopf\r\n7\r\nRahmen\r\n", 0, "7", "Rahmen"},
      {"12a:Rahmenecke\n", 0, "12a", "Rahmenecke"},
      {"1234567890:x\n", 0, "123456", "x"},
      {"Kopf\n1234567\nT\n", 0, "123456", "T"},
      {"Kopf\n12345678901234\nTitel\n", 0, "123456", "Titel"},  // the rest of line 2 is passed over
      {"Kopf\n12\n", 1, "12", ""},
      {"", 1, "", ""},
  };
  for (const auto& c : cases) {
    Write_File_Bytes(dir.File("Baut_01.TXT"), c.bytes);
    std::snprintf(Module_File_Context.position_title, 51, "alt");
    EXPECT_EQ(Read_Position_Title(dir.File("Bauteil").c_str()), c.result) << c.bytes;
    EXPECT_STREQ(Module_File_Context.position_number, c.number) << c.bytes;
    EXPECT_STREQ(Module_File_Context.position_title, c.title) << c.bytes;
  }
  Write_File_Bytes(dir.File("Baut_01.TXT"), "Kopf\n1\n" + std::string(60, 't') + "\n");
  EXPECT_EQ(Read_Position_File(dir.File("Baut_01.TXT").c_str()), 0);
  EXPECT_EQ(std::string(Module_File_Context.position_title), std::string(50, 't'));
  EXPECT_EQ(Read_Position_File(dir.File("fehlt.TXT").c_str()), 1);
  EXPECT_STREQ(Module_File_Context.position_number, "");
}

TEST_F(PrintListFile, APositionTextInUtf8IsReadAsItsLettersInCodePage850) {
  const std::string a = "\xC3\xA4", u = "\xC3\xBC";  // ä and ü in UTF-8
  const struct {
    std::string bytes;
    const char *number, *title;
  } cases[] = {
      {"Position\n200\nTr" + a + "ger " + u + "ber St" + u + "tze\n", "200", "Träger über Stütze"_cp},
      {"Position\n200\nTr\x84ger \x81" "ber St\x81tze\n", "200", "Träger über Stütze"_cp},  // code page 850
      {"12" + a + ":St" + u + "tze\n", "12ä"_cp, "Stütze"_cp},
      {"\xEF\xBB\xBFPosition\n7\nTr" + a + "ger\n", "7", "Träger"_cp},  // with a byte order mark
      {"\xEF\xBB\xBF" "7:Rahmen\n", "7", "Rahmen"},
      {"\xEF\xBB\xBF" "7:Tr\x84ger\n", "7", "Träger"_cp},  // a mark before code page 850 is no letter either
      // The lines of a file share one encoding: a code page 850 letter
      // anywhere makes the whole file code page 850.
      {"K\x94pfzeile\n1\nTr" + a + "ger\n", "1", "Tr\xC3\xA4ger"},
      // A character that code page 850 lacks.
      {"Position\n1\nTr" + a + "ger \xE2\x82\xAC\n", "1", "Träger ?"_cp},
  };
  for (const auto& c : cases) {
    Write_File_Bytes(dir.File("Baut_01.TXT"), c.bytes);
    EXPECT_EQ(Read_Position_Title(dir.File("Bauteil").c_str()), 0) << c.bytes;
    EXPECT_EQ(std::string(Module_File_Context.position_number), c.number) << c.bytes;
    EXPECT_EQ(std::string(Module_File_Context.position_title), c.title) << c.bytes;
  }
}

TEST_F(PrintListFile, APositionTitleInUtf8IsCutToFiftyLettersNotBytes) {
  std::string umlauts;
  for (int i = 0; i < 60; ++i) umlauts += "\xC3\xA4";
  Write_File_Bytes(dir.File("Baut_01.TXT"), "Kopf\n1\n" + umlauts + "\n");
  EXPECT_EQ(Read_Position_File(dir.File("Baut_01.TXT").c_str()), 0);
  EXPECT_EQ(std::string(Module_File_Context.position_title), std::string(50, '\x84'));

  // A first line of 403 bytes is cut within its 149th "ä"; the letters kept
  // (the first 100 characters: "1", ":", "x" and 97 "ä") lie before the cut,
  // and the cut does not make the file code page 850.
  std::string line = "1:x";
  for (int i = 0; i < 200; ++i) line += "\xC3\xA4";
  Write_File_Bytes(dir.File("Baut_01.TXT"), line + "\n");
  EXPECT_EQ(Read_Position_File(dir.File("Baut_01.TXT").c_str()), 0);
  EXPECT_STREQ(Module_File_Context.position_number, "1");
  EXPECT_EQ(std::string(Module_File_Context.position_title), "x" + std::string(49, '\x84'));
}

// A byte order mark took 3 bytes of the first line's bound of 100
// three-byte letters, so that a title reaching the 100th character lost
// its last letter to "?".  "─" (U+2500, 3 bytes in UTF-8) is 0xC4 in code
// page 850, "ä" (2 bytes) is 0x84.  A line of 49 letters, ":" and 60 more
// keeps the first 100 characters: the number is the first six, the title
// the 50 after the colon, up to the 100th character.
TEST_F(PrintListFile, AByteOrderMarkCostsTheFirstLineNoneOfItsLetters) {
  std::string bars49, bars60;
  for (int i = 0; i < 49; ++i) bars49 += "\xE2\x94\x80";
  for (int i = 0; i < 60; ++i) bars60 += "\xE2\x94\x80";
  const std::string mark = "\xEF\xBB\xBF", a = "\xC3\xA4";
  const struct {
    const char* what;
    std::string bytes;
    std::string number, title;
  } cases[] = {
      {"with a mark", mark + bars49 + ":" + bars60 + "\n", std::string(6, '\xC4'), std::string(50, '\xC4')},
      {"without a mark", bars49 + ":" + bars60 + "\n", std::string(6, '\xC4'), std::string(50, '\xC4')},
      {"a two-byte letter first", mark + a + bars49.substr(3) + ":" + bars60 + "\n", "\x84" + std::string(5, '\xC4'),
       std::string(50, '\xC4')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write_File_Bytes(dir.File("Baut_01.TXT"), c.bytes);
    EXPECT_EQ(Read_Position_File(dir.File("Baut_01.TXT").c_str()), 0);
    EXPECT_EQ(std::string(Module_File_Context.position_number), c.number);
    EXPECT_EQ(std::string(Module_File_Context.position_title), c.title);
  }
}

TEST_F(PrintListFile, PositionFileNamedFromTheBasesFileName) {
  // Four characters of the file name, not of the path, in the base's folder.
  mkdir(dir.File("Projektordner").c_str(), 0700);
  Write_File_Bytes(dir.File("Projektordner/ab_01.TXT"), "1:kurz\n");
  EXPECT_EQ(Read_Position_Title(dir.File("Projektordner/ab").c_str()), 0);
  EXPECT_STREQ(Module_File_Context.position_title, "kurz");
  EXPECT_EQ(Read_Position_Title(std::string(300, 'a').c_str()), 1);
  EXPECT_EQ(Read_Position_Title(nullptr), 1);
}

// Four characters, not four bytes: on Linux the base's name is UTF-8, in
// which "Knöt" takes five bytes; a name in code page 850 has one byte a
// letter.  Four bytes read "Knö_01.TXT" and cut the "ö" in two.
TEST_F(PrintListFile, PositionFileNamedFromTheFirstFourLettersOfAUtf8Name) {
  const struct {
    std::string base, text;
  } cases[] = {
      {"Kn\xC3\xB6tchen", "Kn\xC3\xB6t_01.TXT"},          // Knötchen
      {"\xC3\x9C\xC3\x9F\xC3\xA4\xC3\xB6x", "\xC3\x9C\xC3\x9F\xC3\xA4\xC3\xB6_01.TXT"},  // Üßäöx
      {"Tr\xE2\x82\xACger", "Tr\xE2\x82\xACg_01.TXT"},   // a letter of three bytes
      {"Kn\x94tchen", "Kn\x94t_01.TXT"},                  // code page 850
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Write_File_Bytes(dir.File(c.text), "1:vier Zeichen\n");
    EXPECT_EQ(Read_Position_Title(dir.File(c.base).c_str()), 0);
    EXPECT_STREQ(Module_File_Context.position_title, "vier Zeichen");
    char path[300];
    EXPECT_EQ(std::string(Compose_Short_Base_Path(path, dir.File(c.base).c_str(), "_01.TXT", sizeof path)),
              dir.File(c.text));
  }
}

// A pipe under the text's name blocked every run on its open, /dev/zero fed
// the line reader without end.  Neither is read: the run goes on without a
// title, with one line that names the file and what it is.
TEST_F(PrintListFile, APositionTextThatIsAPipeADeviceOrAFolderIsNotRead) {
  static std::vector<std::string> said;
  said.clear();
  Set_Host_Message_Sink([](const char* text) { said.push_back(text); });
  const std::string text = dir.File("Baut_01.TXT");
  ASSERT_EQ(mkfifo(text.c_str(), 0600), 0);
  EXPECT_EQ(Read_Position_Title(dir.File("Bauteil").c_str()), 1);
  unlink(text.c_str());
  ASSERT_EQ(symlink("/dev/zero", text.c_str()), 0);
  EXPECT_EQ(Read_Position_Title(dir.File("Bauteil").c_str()), 1);
  unlink(text.c_str());
  ASSERT_EQ(mkdir(text.c_str(), 0700), 0);
  EXPECT_EQ(Read_Position_Title(dir.File("Bauteil").c_str()), 1);
  rmdir(text.c_str());
  Set_Host_Message_Sink(nullptr);
  EXPECT_STREQ(Module_File_Context.position_number, "");
  EXPECT_STREQ(Module_File_Context.position_title, "");
  const std::string head = "Der Positionstext " + text + " ";
  EXPECT_EQ(said, (std::vector<std::string>{
                      head + "ist eine benannte Pipe (FIFO) und keine Datei; er wird nicht gelesen.",
                      head + "ist ein Gerät und keine Datei; er wird nicht gelesen."_cp,
                      head + "ist ein Ordner und keine Datei; er wird nicht gelesen."}));
}

// A missing position text left the print list's head without position
// and no word about it.  A name that is not there at all is missing: the
// context notes it for the proof, which says so, and the run goes on
// without number and title, with nothing on standard error.  A link whose
// target is gone is no missing text and is said as such, with its target.
TEST_F(PrintListFile, AMissingPositionTextIsNotedForTheProofAndTheRunGoesOn) {
  static std::vector<std::string> said;
  said.clear();
  Set_Host_Message_Sink([](const char* text) { said.push_back(text); });
  const std::string text = dir.File("Baut_01.TXT");
  std::snprintf(Module_File_Context.position_number, sizeof Module_File_Context.position_number, "alt");
  EXPECT_EQ(Read_Position_Title(dir.File("Bauteil").c_str()), 1);
  EXPECT_TRUE(Module_File_Context.position_text_missing);
  EXPECT_STREQ(Module_File_Context.position_number, "");
  EXPECT_TRUE(said.empty());
  ASSERT_EQ(symlink(dir.File("weg.TXT").c_str(), text.c_str()), 0);
  EXPECT_EQ(Read_Position_Title(dir.File("Bauteil").c_str()), 1);
  EXPECT_FALSE(Module_File_Context.position_text_missing);
  unlink(text.c_str());
  Write_File_Bytes(text, "Kopf\n12\nKnoten A\n");
  EXPECT_EQ(Read_Position_Title(dir.File("Bauteil").c_str()), 0);
  EXPECT_FALSE(Module_File_Context.position_text_missing);
  Set_Host_Message_Sink(nullptr);
  EXPECT_EQ(said, (std::vector<std::string>{"Der Positionstext " + text +
                                            " ist eine symbolische Verknüpfung, deren Ziel "_cp + dir.File("weg.TXT") +
                                            " nicht vorhanden ist; er wird nicht gelesen."}));
}

// A position text whose read failed gave the lines read so far, or empty
// ones, as number and title without a word (the heading read "POS.
// Positi", the free first line taken for "number:title").  The failure is
// said with the file and the reason, and neither field is taken.  The
// memory file of the reading process is a regular file whose first read
// fails with an I/O error.
TEST_F(PrintListFile, APositionTextWhoseReadFailsIsSaidAndNotTaken) {
  static std::vector<std::string> said;
  said.clear();
  Set_Host_Message_Sink([](const char* text) { said.push_back(text); });
  const std::string text = dir.File("Baut_01.TXT");
  ASSERT_EQ(symlink("/proc/self/mem", text.c_str()), 0);
  std::snprintf(Module_File_Context.position_number, sizeof Module_File_Context.position_number, "alt");
  EXPECT_EQ(Read_Position_Title(dir.File("Bauteil").c_str()), 1);
  Set_Host_Message_Sink(nullptr);
  EXPECT_STREQ(Module_File_Context.position_number, "");
  EXPECT_STREQ(Module_File_Context.position_title, "");
  EXPECT_EQ(said, std::vector<std::string>{"Der Positionstext " + text + " kann nicht gelesen werden "
                                           "(Ein-/Ausgabefehler); Positionsnummer und Titel bleiben leer."});
}

TEST(ModuleCodes, ThisModuleAndTheOthers) {
  char code[3];
  Get_Module_Code(code);
  EXPECT_STREQ(code, "YJ");
  Get_Module_Number_Code(code);
  EXPECT_STREQ(code, "20");
  Get_Group_Letter_Code(code);
  EXPECT_STREQ(code, "??");
  Get_Group_Number_Code(code);
  EXPECT_STREQ(code, "??");
}

TEST(FileFolder, FolderOfTheFullPath) {
  EXPECT_STREQ(Get_File_Folder("/a/b/c.txt"), "/a/b/");
  EXPECT_STREQ(Get_File_Folder(nullptr), "");
  char cwd[300];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_EQ(std::string(Get_File_Folder("c.txt")), std::string(cwd) + "/");
}

TEST(TextFileCopy, CopiesOrSaysWhyNot) {
  TempDir dir;
  Write_File_Bytes(dir.File("a.txt"), "eins\nzwei\n");
  EXPECT_EQ(Copy_Text_File(dir.File("a.txt").c_str(), dir.File("b.txt").c_str()), 0);
  EXPECT_EQ(Read_File_Bytes(dir.File("b.txt")), "eins\nzwei\n");
  EXPECT_EQ(Copy_Text_File(dir.File("fehlt.txt").c_str(), dir.File("c.txt").c_str()), 1);
  EXPECT_EQ(Copy_Text_File(dir.File("a.txt").c_str(), dir.File("no/c.txt").c_str()), 1);
  EXPECT_EQ(Copy_Text_File(dir.File("a.txt").c_str(), "/dev/full"), 1);  // not reported as copied
}

TEST(SymbolGraphic, OneSymbolBlockOrNothing) {
  MemFile out;
  Write_OLI_Symbol_Graphic(out.get(), "Knoten", 2.0, 1.5);
  EXPECT_EQ(out.Text(),
            "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 2.000000 0 1.500000\n"
            "27 0 1.500000 %FONT%\\Knoten.ocm\n-1\n");
  MemFile none;
  Write_OLI_Symbol_Graphic(none.get(), "Knoten", 0.9, 1.5);
  Write_OLI_Symbol_Graphic(none.get(), "Knoten", 2.0, 0.4);
  Write_OLI_Symbol_Graphic(none.get(), "", 2.0, 1.5);
  Write_OLI_Symbol_Graphic(none.get(), nullptr, 2.0, 1.5);
  EXPECT_EQ(none.Text(), "");
}

TEST(TableCells, CellsOfThreeALine) {
  Restart_OLI_Para_Writer();
  MemFile out;
  const char* cells[] = {"a", "b", "50%", "d"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Write_OLI_Cell(out.get(), i, 0, cells[i]), 0);
  EXPECT_EQ(Write_OLI_Cell(out.get(), 7, 3, ""), 7);
  EXPECT_EQ(Write_OLI_Cell(nullptr, 5, 3, "x"), 5);
  End_OLI_Text(out.get());
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a;  b;  50%\n d\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST(TableCells, UtilisationAndValueCells) {
  const std::string red = Get_OLI_Red_On(), off = Get_OLI_Colour_Off();
  const struct {
    void (*write)(OLIFile*, double, double);
    double governing, value;
    std::string text;
  } cases[] = {
      {Write_OLI_Utilisation_Cell, 1.2, 1.2, " " + red + "╬u  1.200╬r"_cp + off},
      {Write_OLI_Utilisation_Cell, 1.2, 0.8, "   0.800"},
      {Write_OLI_Utilisation_Cell, 0.8, 0.8, " ╬u  0.800╬r"_cp},
      {Write_OLI_Utilisation_Cell, 1.2, 0.0, "   ---  "},
      {Write_OLI_Utilisation_Cell, 1.2, -1.0, red + "  Fehler" + off},
      {Write_OLI_Utilisation_Cell, -2.0, -1.0, "  -1.000"},  // no governing value
      // red exactly when the value shown lies above 1: 1.0004 shows 1.000,
      // 1.0005 shows 1.001; one not determinable is an error
      {Write_OLI_Utilisation_Cell, 1.2, 1.0004, "   1.000"},
      {Write_OLI_Utilisation_Cell, 1.2, 1.0005, " " + red + "  1.001" + off},
      {Write_OLI_Utilisation_Cell, 1.2, std::nan(""), red + "  Fehler" + off},
      {Write_OLI_Utilisation_Cell, 1.2, INFINITY, red + "  Fehler" + off},
      {Write_OLI_Value_Cell, 1.0, 1.5, "    1.50"},              // never red
      {Write_OLI_Value_Cell, 1.5, 1.5, " ╬u   1.50╬r"_cp},
      {Write_OLI_Value_Cell, 1.5, 0.00005, "    --- "},
      {Write_OLI_Value_Cell, 1.5, -0.5, red + "  Fehler" + off},
  };
  for (const auto& c : cases) {
    MemFile out;
    c.write(out.get(), c.governing, c.value);
    EXPECT_EQ(out.Text(), c.text) << c.governing << " " << c.value;
  }
}

TEST(TableCells, ExtremesAndFixedFormats) {
  MemFile out;
  Write_OLI_Extreme_Cell(out.get(), 1.0, 5.0, 5.0005);  // within 0.001 of the maximum
  Write_OLI_Extreme_Cell(out.get(), 1.0, 5.0, 3.0);
  Write_OLI_Extreme_Cell_Fine(out.get(), 1.0, 5.0, 5.0002);  // not within 0.0001
  Write_OLI_Extreme_Cell_Fine(out.get(), 1.0, 5.0, 1.00005);
  Write_OLI_Cell_8_1(out.get(), 3.14159);
  Write_OLI_Cell_7_1(out.get(), 3.14159);
  Write_OLI_Cell_6_1(out.get(), 3.14159);
  Write_OLI_Cell_4_1(out.get(), 3.14159);
  Write_OLI_Cell_9_2(out.get(), 3.14159);
  Write_OLI_Cell_9_2(nullptr, 1.0);
  EXPECT_EQ(out.Text(), " ╬u    5.00╬r     3.00    5.000 ╬u   1.000╬r"_cp +
                            std::string("      3.1     3.1    3.1  3.1      3.14"));
}

TEST(DirectiveLines, ADirectiveEndsTheOpenTextLineAndTheTextGoesOn) {
  Restart_OLI_Para_Writer();
  MemFile out;
  Write_OLI_Text(out.get(), "Zeile");
  OLI_setYPositionCM(out.get(), 1, -0.5f);
  OLI_setFlags(out.get(), 640);  // the line is ended once only
  Write_OLI_Text(out.get(), "weiter\n");
  OLI_setFlags(out.get(), 896);  // at the start of a line nothing is added
  End_OLI_Text(out.get());
  EXPECT_EQ(out.Text(),
            "\n#SHOWPARA\n0x0\n4\n-1\n Zeile\n#OLI_setYPositionCM 1 -0.500000\n"
            "#OLI_setFlags 640\n weiter\n#OLI_setFlags 896\n#END_OF_TEXT\n0x0\n-1\n");
}
