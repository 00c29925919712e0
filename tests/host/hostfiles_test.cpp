// File copies and folder scans with DOS wildcards.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/hostfiles.h"
#include "testutil.h"

static void Write_File(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

static std::string File_Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(HostFileCopy, ReplacesOrKeepsTheDestination) {
  TempDir dir;
  const std::string source = dir.File("a.INP"), copy = dir.File("b.INP");
  Write_File(source, std::string(70000, 'x') + "end");  // more than one copy buffer
  EXPECT_NE(JOVCopyFile(source.c_str(), copy.c_str(), 0), 0);
  EXPECT_EQ(File_Text(copy), File_Text(source));

  Write_File(copy, "old");
  EXPECT_EQ(JOVCopyFile(source.c_str(), copy.c_str(), 1), 0);
  EXPECT_EQ(File_Text(copy), "old");
  EXPECT_NE(JOVCopyFile(source.c_str(), copy.c_str(), 0), 0);
  EXPECT_EQ(File_Text(copy), File_Text(source));

  EXPECT_EQ(JOVCopyFile(dir.File("none").c_str(), copy.c_str(), 0), 0);
  EXPECT_EQ(JOVCopyFile(nullptr, copy.c_str(), 0), 0);
}

TEST(HostFileCopy, CopyOntoItselfFailsAndKeepsTheFile) {
  TempDir dir;
  const std::string source = dir.File("a.INP"), other_name = dir.File("b.INP");
  Write_File(source, "inhalt");
  ASSERT_EQ(link(source.c_str(), other_name.c_str()), 0);
  for (const std::string& destination : {source, other_name, dir.path() + "/./a.INP"}) {
    EXPECT_EQ(JOVCopyFile(source.c_str(), destination.c_str(), 0), 0) << destination;
    EXPECT_EQ(File_Text(source), "inhalt") << destination;
  }
}

static std::vector<std::string> Found(const std::string& pattern) {
  std::vector<std::string> names;
  DOSFindRecord find;
  for (int rc = DOSFindFirstFile(pattern.c_str(), &find); rc == 0; rc = DOSFindNext(&find))
    names.push_back(find.name);
  DOSFindClose(&find);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(HostFolderScan, DosWildcardsWithoutRegardToCase) {
  TempDir dir;
  for (const char* name : {"OBJ_03.TMP", "obj_03b.tmp", "OBJ_04.TMP", "abc", "abbc", "axxbyyc"})
    Write_File(dir.File(name), "");
  mkdir(dir.File("OBJ_03D.TMP").c_str(), 0700);  // folders are not files

  using Names = std::vector<std::string>;
  EXPECT_EQ(Found(dir.File("OBJ_03*.TMP")), (Names{"OBJ_03.TMP", "obj_03b.tmp"}));
  EXPECT_EQ(Found(dir.File("A?C")), (Names{"abc"}));
  EXPECT_EQ(Found(dir.File("a*b*c")), (Names{"abbc", "abc", "axxbyyc"}));
  EXPECT_EQ(Found(dir.File("*")).size(), 6u);
  EXPECT_EQ(Found(dir.File("none*")), Names{});
  EXPECT_EQ(Found(dir.File("missing/*")), Names{});
}
