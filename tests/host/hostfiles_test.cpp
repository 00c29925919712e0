// File copies and removals, folder scans with DOS wildcards.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "host/hostfiles.h"
#include "testutil.h"

TEST(HostFileCopy, ReplacesOrKeepsTheDestination) {
  TempDir dir;
  const std::string source = dir.File("a.INP"), copy = dir.File("b.INP");
  Write_File_Bytes(source, std::string(70000, 'x') + "end");  // more than one copy buffer
  EXPECT_NE(JOVCopyFile(source.c_str(), copy.c_str(), 0), 0);
  EXPECT_EQ(Read_File_Bytes(copy), Read_File_Bytes(source));

  Write_File_Bytes(copy, "old");
  EXPECT_EQ(JOVCopyFile(source.c_str(), copy.c_str(), 1), 0);
  EXPECT_EQ(Read_File_Bytes(copy), "old");
  EXPECT_NE(JOVCopyFile(source.c_str(), copy.c_str(), 0), 0);
  EXPECT_EQ(Read_File_Bytes(copy), Read_File_Bytes(source));

  EXPECT_EQ(JOVCopyFile(dir.File("none").c_str(), copy.c_str(), 0), 0);
  EXPECT_EQ(JOVCopyFile(nullptr, copy.c_str(), 0), 0);
}

TEST(HostFileCopy, CopyOntoItselfFailsAndKeepsTheFile) {
  TempDir dir;
  const std::string source = dir.File("a.INP"), other_name = dir.File("b.INP");
  Write_File_Bytes(source, "inhalt");
  ASSERT_EQ(link(source.c_str(), other_name.c_str()), 0);
  for (const std::string& destination : {source, other_name, dir.path() + "/./a.INP"}) {
    EXPECT_EQ(JOVCopyFile(source.c_str(), destination.c_str(), 0), 0) << destination;
    EXPECT_EQ(Read_File_Bytes(source), "inhalt") << destination;
  }
}

TEST(HostFileCopy, RemoveAndCopyWithoutFollowingLinks) {
  TempDir dir;
  Write_File_Bytes(dir.File("a.txt"), "inhalt");
  Write_File_Bytes(dir.File("ziel.txt"), "alt");
  ASSERT_EQ(symlink(dir.File("ziel.txt").c_str(), dir.File("link.txt").c_str()), 0);
  EXPECT_EQ(JOVCopyFile(dir.File("a.txt").c_str(), dir.File("link.txt").c_str(), 0), 0);
  EXPECT_EQ(Read_File_Bytes(dir.File("ziel.txt")), "alt");
  EXPECT_EQ(JOVRemoveFile(dir.File("a.txt").c_str()), 1);
  EXPECT_EQ(JOVRemoveFile(dir.File("a.txt").c_str()), 0);
}

TEST(HostFolderScan, DosWildcardsMatchWithoutRegardToCase) {
  struct Case { const char* pattern; const char* name; int match; } cases[] = {
      {"*", "abc", 1},          {"*.*", "ohne_punkt", 1}, {"APP*.DEF", "app0170.def", 1},
      {"APP*.DEF", "APP.DEF", 1}, {"APP*.DEF", "APP12.DEX", 0}, {"?BC", "abc", 1},
      {"?BC", "bc", 0},         {"a*b*c", "axxbyyc", 1},  {"a*b*c", "axxbyy", 0},
      {"*_03.KTV", "B001_03.ktv", 1}, {"x", "X", 1},     {"", "a", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DOS_Name_Matches(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

// The names a scan finds, in the order it gives them.
static std::vector<std::string> Scan(int (*first)(const char*, DOSFindRecord*),
                                     const std::string& pattern) {
  std::vector<std::string> names;
  DOSFindRecord find;
  for (int rc = first(pattern.c_str(), &find); rc == 0; rc = DOSFindNext(&find))
    names.push_back(find.name);
  DOSFindClose(&find);
  return names;
}

TEST(HostFolderScan, FilesAndFoldersAreFoundApartInByteOrder) {
  TempDir dir;
  for (const char* name :
       {"APP0170.DEF", "app0145.def", "readme.txt", "OBJ_03.TMP", "obj_03b.tmp", "OBJ_04.TMP"})
    Write_File_Bytes(dir.File(name), "x");
  for (const char* name : {"NAD", "Deutschland", "OBJ_03D.TMP"}) mkdir(dir.File(name).c_str(), 0700);

  using Names = std::vector<std::string>;
  EXPECT_EQ(Scan(DOSFindFirstFile, dir.File("APP*.DEF")), (Names{"APP0170.DEF", "app0145.def"}));
  EXPECT_EQ(Scan(DOSFindFirstFile, dir.File("OBJ_03*.TMP")), (Names{"OBJ_03.TMP", "obj_03b.tmp"}));
  EXPECT_EQ(Scan(DOSFindFirstDirectory, dir.File("*.*")),
            (Names{"Deutschland", "NAD", "OBJ_03D.TMP"}));
  EXPECT_EQ(Scan(DOSFindFirst, dir.File("*")).size(), 9u);
  EXPECT_EQ(Scan(DOSFindFirstFile, dir.path() + "\\*.TXT"), (Names{"readme.txt"}));
  EXPECT_EQ(Scan(DOSFindFirstFile, dir.File("nichts*")), Names{});
  EXPECT_EQ(Scan(DOSFindFirstFile, dir.File("fehlt/*")), Names{});
}

// A symbolic link is found as what it leads to; one that leads nowhere is
// neither a file nor a folder.
TEST(HostFolderScan, LinksAreFoundAsWhatTheyLeadTo) {
  TempDir dir;
  Write_File_Bytes(dir.File("text.txt"), "x");
  mkdir(dir.File("NAD").c_str(), 0700);
  ASSERT_EQ(symlink("NAD", dir.File("Ordner").c_str()), 0);
  ASSERT_EQ(symlink("text.txt", dir.File("verweis.txt").c_str()), 0);
  ASSERT_EQ(symlink("fehlt", dir.File("tot.txt").c_str()), 0);
  using Names = std::vector<std::string>;
  EXPECT_EQ(Scan(DOSFindFirstDirectory, dir.File("*")), (Names{"NAD", "Ordner"}));
  EXPECT_EQ(Scan(DOSFindFirstFile, dir.File("*")), (Names{"text.txt", "verweis.txt"}));
  EXPECT_EQ(Scan(DOSFindFirst, dir.File("*")), (Names{"NAD", "Ordner", "text.txt", "verweis.txt"}));
}
