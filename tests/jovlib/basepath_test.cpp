// The component base, paths composed from it, working-file names, temporary
// files and rows of numbers.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "testutil.h"

// The temporary stream closes at the end of the statement, so the file is on disk before the next
// check runs.
static void Touch(const std::string& path) { std::ofstream(path, std::ios::binary) << "x"; }

static bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Counts regular files only, so a directory in the folder adds nothing.
static int Count_Files(const std::string& folder) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) n += entry.is_regular_file();
  return n;
}

class BasePaths : public ::testing::Test {
 protected:
  // A null name leaves the base empty, so no test inherits another test's base.
  void TearDown() override { Set_Base_Name(nullptr); }
};

TEST_F(BasePaths, BaseAndFolder) {
  // The folder is everything before the last slash: "/p/OBJ" gives "/p", and "/OBJ" keeps "/"
  // rather than an empty string.
  EXPECT_STREQ(Set_Base_Name("/p/OBJ"), "/p/OBJ");
  EXPECT_STREQ(Get_Base_Name(), "/p/OBJ");
  EXPECT_STREQ(Get_Base_Folder(), "/p");
  EXPECT_STREQ(Make_Base_Path("_03.INP"), "/p/OBJ_03.INP");
  EXPECT_STREQ(Make_Base_Path(nullptr), "/p/OBJ");

  Set_Base_Name("/OBJ");
  EXPECT_STREQ(Get_Base_Folder(), "/");

  Set_Base_Name("OBJ");  // no folder: the current one
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_STREQ(Get_Base_Folder(), cwd);

  // "/p/" plus 297 characters is 300; the stored base keeps only its first 260.
  const std::string long_base = "/p/" + std::string(297, 'B');  // 300 characters
  EXPECT_EQ(std::string(Set_Base_Name(long_base.c_str())), long_base.substr(0, 260));

  EXPECT_STREQ(Set_Base_Name(nullptr), "");
}

TEST_F(BasePaths, ComposeCutsAtTheBuffer) {
  Set_Base_Name("/p/OBJ12");  // 8 characters
  char path[16];
  // Base plus suffix plus terminator needs 8 + 3 + 1 = 12. A buffer of 10 gets the first 9
  // characters and nullptr is returned, while 12 fits exactly and the buffer itself comes back.
  EXPECT_EQ(Compose_Base_Path(path, "abc", 10), nullptr);
  EXPECT_STREQ(path, "/p/OBJ12a");  // the first 9 characters
  EXPECT_EQ(Compose_Base_Path(path, "abc", 12), path);
  EXPECT_STREQ(path, "/p/OBJ12abc");
  EXPECT_EQ(Compose_Base_Path(nullptr, "abc", 12), nullptr);
}

TEST_F(BasePaths, PathsBeyond260CharactersTouchNoFile) {
  TempDir dir(200);
  ASSERT_LT(dir.path().size(), 200u);
  // The folder, one slash and 249 minus the folder's length of filler make exactly 250 characters.
  const std::string base = dir.path() + "/" + std::string(249 - dir.path().size(), 'B');
  ASSERT_EQ(base.size(), 250u);
  Set_Base_Name(base.c_str());

  // At 261 characters, one past the limit, every call below refuses and leaves the disk as it is,
  // so the file Touch made survives.
  const char* too_long = "_03.INP.bak";  // 250 + 11 = 261
  Touch(base + too_long);
  EXPECT_EQ(Open_Base_File(too_long, "r"), nullptr);
  EXPECT_EQ(Base_File_Exists(too_long), 0);
  EXPECT_EQ(Remove_Base_File(too_long), 1);
  EXPECT_EQ(Delete_Base_Files("_03.INP.ba*"), -1);
  // The source fits at 259 characters; the 261-character target alone causes the refusal.
  EXPECT_EQ(Copy_Base_File("_03.INP.b", too_long, 0), 0);
  EXPECT_EQ(Rename_Base_File(too_long, "_03.INP.b"), 0);
  EXPECT_EQ(Make_Base_Path(too_long), nullptr);
  EXPECT_TRUE(Exists(base + too_long));

  // Exactly 260 characters is accepted.
  const char* fits = "_03.INP.ba";  // 250 + 10 = 260
  FILE* f = Open_Base_File(fits, "w");
  ASSERT_NE(f, nullptr);
  std::fputs("Daten", f);
  std::fclose(f);
  EXPECT_EQ(Base_File_Exists(fits), 1);
  EXPECT_EQ(Copy_Base_File(fits, "_03.INP.cp", 0), 1);
  EXPECT_EQ(Rename_Base_File("_03.INP.cp", "_03.INP.mv"), 1);
  EXPECT_EQ(Base_File_Exists("_03.INP.cp"), 0);
  EXPECT_EQ(Base_File_Exists("_03.INP.mv"), 1);
  // Remove_Base_File answers 0 for success and 1 for failure, the reverse of the calls before it.
  EXPECT_EQ(Remove_Base_File(fits), 0);
  EXPECT_EQ(Base_File_Exists(fits), 0);
  EXPECT_EQ(Remove_Base_File(fits), 1);  // nothing left to remove
  EXPECT_EQ(Delete_Base_Files("_03.INP.m*"), 1);
  // The copy was renamed and then deleted by the wildcard, and the 260-character file was removed,
  // so only the file Touch made is left.
  EXPECT_EQ(Count_Files(dir.path()), 1);  // the 261-character file only
}

TEST_F(BasePaths, WildcardDeleteTakesMatchingFilesOnly) {
  TempDir dir;
  const std::string base = dir.File("OBJ");
  Set_Base_Name(base.c_str());
  // Only names that start with the whole base match, so "XOBJ_03.TMP" stays; a directory whose
  // name matches is left alone and not counted.
  for (const char* name : {"OBJ_03.TMP", "obj_03b.tmp", "OBJ_04.TMP", "XOBJ_03.TMP"})
    Touch(dir.File(name));
  mkdir(dir.File("OBJ_03D.TMP").c_str(), 0700);
  EXPECT_EQ(Delete_Base_Files("_03*.TMP"), 2);  // matched without regard to case
  EXPECT_FALSE(Exists(dir.File("OBJ_03.TMP")));
  EXPECT_FALSE(Exists(dir.File("obj_03b.tmp")));
  EXPECT_TRUE(Exists(dir.File("OBJ_04.TMP")));
  EXPECT_TRUE(Exists(dir.File("XOBJ_03.TMP")));
  EXPECT_TRUE(Exists(dir.File("OBJ_03D.TMP")));
  // No match gives 0, distinct from the -1 of a refused pattern.
  EXPECT_EQ(Delete_Base_Files("_99*"), 0);
}

TEST_F(BasePaths, EmptyBaseRefusesRemoveAndWildcardDelete) {
  TempDir dir;
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // Running in the temporary folder means the only file a bare suffix could reach here is
  // "_03.TMP".
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  Touch("_03.TMP");
  Set_Base_Name("");
  EXPECT_EQ(Remove_Base_File("_03.TMP"), 1);
  EXPECT_EQ(Delete_Base_Files("*"), -1);
  EXPECT_TRUE(Exists("_03.TMP"));
  ASSERT_EQ(chdir(cwd), 0);
}

TEST_F(BasePaths, FileSuffixAndSceneNames) {
  const struct {
    int id;
    const char* suffix;
  } cases[] = {{3, "_03"}, {12, "_12"}, {123, "_123"}, {0, "_00"}, {-1, "_-1"}};
  // The number is padded to at least two places: 3 gives "_03", 123 gives "_123", and -1 fills
  // both places as "_-1".
  for (const auto& c : cases) {
    Module_File_Context.file_id = c.id;
    EXPECT_STREQ(Get_File_Suffix(), c.suffix);
    EXPECT_STREQ(Module_File_Context.suffix, c.suffix);
  }

  Set_Base_Name("/p/OBJ");
  Module_File_Context.file_id = 3;
  char name[SCENE_NAME_SIZE];
  EXPECT_EQ(Make_Scene_File_Name(name), 14);  // "/p/OBJ" 6 + "_03" 3 + ".json" 5
  EXPECT_STREQ(name, "/p/OBJ_03.json");
  // The picture name is the scene name plus ".png", yet the returned length stops before ".png".
  EXPECT_EQ(Make_Scene_Picture_Name(name), 14);  // the length before ".png"
  EXPECT_STREQ(name, "/p/OBJ_03.json.png");
}

TEST(TempFiles, FiveOpenAtATimeAndRemovedOnClose) {
  TempDir temp;
  ScopedEnv env("TEMP", temp.path().c_str());
  FILE* files[5];
  for (FILE*& f : files) {
    f = Open_Temp_File("w+");
    ASSERT_NE(f, nullptr);
  }
  EXPECT_EQ(Count_Files(temp.path()), 5);
  for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
    EXPECT_EQ(entry.path().filename().string().substr(0, 3), "JOV");
  // At most five of these files are open at once; the sixth request fails before any file is made.
  EXPECT_EQ(Open_Temp_File("w"), nullptr);  // the sixth
  EXPECT_EQ(Count_Files(temp.path()), 5);   // and no file made for it

  EXPECT_EQ(Close_Temp_File(files[2]), 1);
  EXPECT_EQ(Count_Files(temp.path()), 4);
  files[2] = Open_Temp_File("w");  // the freed slot
  ASSERT_NE(files[2], nullptr);

  FILE* other = std::tmpfile();
  // A file the library did not open gets 0 and stays writable; nullptr also gets 0.
  EXPECT_EQ(Close_Temp_File(other), 0);  // not ours: left open
  EXPECT_GT(std::fputs("still open", other), 0);
  std::fclose(other);
  EXPECT_EQ(Close_Temp_File(nullptr), 0);

  for (FILE* f : files) EXPECT_EQ(Close_Temp_File(f), 1);
  EXPECT_EQ(Count_Files(temp.path()), 0);
}

TEST(TempFiles, NamesAreNewFilesKeptForTheCaller) {
  TempDir temp;
  ScopedEnv env("TEMP", temp.path().c_str());
  char first[TEMP_NAME_SIZE], second[TEMP_NAME_SIZE];
  // Each call fills the caller's buffer with a fresh name under TEMP and returns that buffer; the
  // empty file is already made.
  ASSERT_EQ(Make_Temp_File_Name(first), first);
  ASSERT_EQ(Make_Temp_File_Name(second), second);
  EXPECT_STRNE(first, second);
  EXPECT_EQ(std::string(first).rfind(temp.path() + "/JOV", 0), 0u);
  EXPECT_TRUE(Exists(first));  // made and kept: no other process can take the name
  EXPECT_EQ(std::filesystem::file_size(first), 0u);
  EXPECT_EQ(Make_Temp_File_Name(nullptr), nullptr);

  // A 256-character folder leaves no room for the name, so naming and opening both fail.
  const std::string deep = "/" + std::string(255, 'T');  // no room for the name
  ScopedEnv too_long("TEMP", deep.c_str());
  EXPECT_EQ(Make_Temp_File_Name(first), nullptr);
  EXPECT_EQ(Open_Temp_File("w"), nullptr);
}

TEST(NumberRows, OneLineUpToTheFirstNonNumber) {
  // Each call takes numbers from the start of one line: "x" ends the row after 1.5, "12abc" still
  // gives 12 with the 5 after it, numbers beyond the count are dropped and empty places get 0.
  FileWith f("1.5 x 7\n  2 3 4 5\r\n12abc 5\n" + std::string("1") + std::string(198, ' ') +
             "7\n8\n");
  // In the fourth line the 7 stands as the 200th character; it is not taken, nor does it come back
  // as a row, since the next call gives 8.
  const double expected[][3] = {{1.5, 0, 0}, {2, 3, 4}, {12, 5, 0}, {1, 0, 0}, {8, 0, 0}};
  for (const auto& row : expected) {
    double v[3] = {-1, -1, -1};
    EXPECT_EQ(Read_Double_Row(f.get(), v, 3), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(v[i], row[i]) << row[0] << " " << i;
  }
  double v[3] = {-1, -1, -1};
  // At the end of the file 0 is returned and the array is still cleared.
  EXPECT_EQ(Read_Double_Row(f.get(), v, 3), 0);  // the end of the file
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[2], 0);
  EXPECT_EQ(Read_Double_Row(nullptr, v, 3), 0);

  FileWith g("0x1A 017 -9\nskipped\n");
  int n[4];
  // A "0x" prefix reads hex and a leading 0 reads octal.
  EXPECT_EQ(Read_Int_Row(g.get(), n, 4), 1);
  EXPECT_EQ(n[0], 26);  // 0x1A
  EXPECT_EQ(n[1], 15);  // 017 octal: 8 + 7
  EXPECT_EQ(n[2], -9);
  EXPECT_EQ(n[3], 0);
  // A count of 0 still consumes a line and returns 1.
  EXPECT_EQ(Read_Int_Row(g.get(), n, 0), 1);  // a line is read, nothing stored
  EXPECT_EQ(Read_Int_Row(g.get(), n, 2), 0);
}

// A number that is no value ends a row as a word does: an integer beyond
// int was cut to INT_MAX (4294967298 = 2^32 + 2 read as 2147483647), a NaN
// or an infinity was taken as a number.
TEST(NumberRows, NumbersBeyondIntOrNotFiniteEndTheRow) {
  // The out-of-range number ends its row, so the 9 after it is dropped; INT_MAX and INT_MIN
  // themselves are accepted.
  FileWith f("7 4294967298 9\n0x100000000 9\n-2147483649 9\n2147483647 -0x80000000\n");
  const int expected[][3] = {{7, 0, 0}, {0, 0, 0}, {0, 0, 0}, {INT_MAX, INT_MIN, 0}};
  for (const auto& row : expected) {
    int n[3] = {-1, -1, -1};
    EXPECT_EQ(Read_Int_Row(f.get(), n, 3), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(n[i], row[i]) << row[0] << " " << i;
  }
  FileWith g("1.5 nan 3\n-inf\n1e999 2\n");
  const double values[][2] = {{1.5, 0}, {0, 0}, {0, 0}};
  for (const auto& row : values) {
    double v[2] = {-1, -1};
    EXPECT_EQ(Read_Double_Row(g.get(), v, 2), 1);
    EXPECT_EQ(v[0], row[0]);
    EXPECT_EQ(v[1], row[1]);
  }
  FileWith h("1 4294967298 3\n");
  int n[3] = {-1, -1, -1};
  EXPECT_EQ(Scan_Ints(h.get(), n, 3), 1);
  EXPECT_EQ(n[1], 0);
  FileWith k("1.5 inf 3\n");
  double v[3] = {-1, -1, -1};
  EXPECT_EQ(Scan_Doubles(k.get(), v, 3), 1);
  EXPECT_EQ(v[1], 0);
}

TEST(NumberRows, ScansAcrossLineBreaks) {
  FileWith f("1 2\n3\n");
  int n[4] = {-1, -1, -1, -1};
  // Scan_Ints reads across line ends until it has n numbers or meets a non-number, and returns the
  // count: 3 here, with the fourth place zeroed.
  EXPECT_EQ(Scan_Ints(f.get(), n, 4), 3);
  EXPECT_EQ(n[0], 1);
  EXPECT_EQ(n[1], 2);
  EXPECT_EQ(n[2], 3);
  EXPECT_EQ(n[3], 0);

  FileWith g("1.5\r\n\n-2e3 x 4");
  double v[3] = {-1, -1, -1};
  // The CRLF and the blank line count as white space; "x" ends the scan, so the 4 is never read.
  EXPECT_EQ(Scan_Doubles(g.get(), v, 3), 2);
  EXPECT_EQ(v[0], 1.5);
  EXPECT_EQ(v[1], -2000);
  EXPECT_EQ(v[2], 0);
  EXPECT_EQ(Scan_Doubles(nullptr, v, 3), 0);
  // A count of 0 returns 0, where Read_Int_Row returns 1.
  EXPECT_EQ(Scan_Ints(f.get(), n, 0), 0);
}
