// The layer check of the source tree: the tree keeps the rule, and an
// include of a higher layer planted in a small copy is named by file and
// line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/hostproc.h"
#include "testutil.h"

namespace {

class LayerCheck : public ::testing::Test {
 protected:
  // Runs the check on a tree: its exit status, its output in *out.
  int Run(const std::string& root, std::string* out) {
    std::string python = "python3", script = HP_SOURCE_DIR "/scripts/check-layers", where = root;
    char* argv[] = {python.data(), script.data(), where.data(), nullptr};
    const std::string output = scratch.File("out.txt");
    const int status = Host_Run_Program("/usr/bin/python3", argv, output.c_str());
    *out = Read_File_Bytes(output);
    return status;
  }
  // A file of the small tree.
  void Put(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(tree.File(path)).parent_path());
    Write_File_Bytes(tree.File(path), text);
  }
  TempDir scratch, tree;
};

}  // namespace

TEST_F(LayerCheck, TheSourceTreeKeepsTheRule) {
  std::string out;
  EXPECT_EQ(Run(HP_SOURCE_DIR, &out), 0);
  EXPECT_EQ(out, "");
}

TEST_F(LayerCheck, AnIncludeOfAHigherLayerIsNamedByFileAndLine) {
  // The tree's own layer list over a few files: host below support, and
  // the grade catalogue of zarnextr (parameters) below the mask engine of
  // the same folder (sections).
  std::filesystem::create_directories(tree.File("cmake"));
  std::filesystem::copy_file(HP_SOURCE_DIR "/cmake/layers.cmake", tree.File("cmake/layers.cmake"));
  Put("host/hostthing.h", "#pragma once\n");
  Put("host/hostthing.cpp", "// a host file\n#include \"host/hostthing.h\"\n#include <cstdio>\n");
  Put("itools/tool.h", "#pragma once\n#include \"host/hostthing.h\"\n");
  Put("itools/tool.cpp", "#include \"tool.h\"\n");
  Put("zarnextr/stguete.h", "#pragma once\n");
  Put("zarnextr/stguete.cpp", "#include \"zarnextr/stguete.h\"\n");
  Put("zarnextr/xmasque.h", "#pragma once\n#include \"zarnextr/stguete.h\"\n");
  Put("zarnextr/xmasque.cpp", "#include \"xmasque.h\"\n");
  std::string out;
  EXPECT_EQ(Run(tree.path(), &out), 0);  // every include goes down or stays
  EXPECT_EQ(out, "");

  Put("host/hostthing.cpp",
      "// a host file\n#include \"host/hostthing.h\"\n#include <cstdio>\n#include \"itools/tool.h\"\n");
  Put("zarnextr/stguete.h", "#pragma once\n  #  include \"xmasque.h\"\n");
  EXPECT_EQ(Run(tree.path(), &out), 1);
  EXPECT_EQ(out,
            "host/hostthing.cpp:4: includes itools/tool.h of the layer support above its own "
            "layer host\n"
            "zarnextr/stguete.h:2: includes zarnextr/xmasque.h of the layer sections above its "
            "own layer parameters\n");
}

TEST_F(LayerCheck, ATreeWithoutItsLayerListCannotBeChecked) {
  std::string out;
  EXPECT_EQ(Run(tree.path(), &out), 2);
  EXPECT_NE(out.find("layers.cmake"), std::string::npos);
}
