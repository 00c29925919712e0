// The layer check of the source tree: the tree keeps the rule, and an
// include of a higher layer, or of a lower layer that the including layer
// does not depend on, planted in a small copy is named by file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "script_run.h"

namespace {

class LayerCheck : public ::testing::Test {
 protected:
  // Runs the check on a tree: its exit status, its output in *out.
  int Run(const std::string& root, std::string* out) {
    return Run_Tree_Check("check-layers", root, scratch.File("out.txt"), out);
  }
  // A file of the small tree.
  void Put(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(tree.File(path)).parent_path());
    Write_File_Bytes(tree.File(path), text);
  }
  // The tree's own layer list.
  void CopyLayerList() {
    std::filesystem::create_directories(tree.File("cmake"));
    std::filesystem::copy_file(HP_SOURCE_DIR "/cmake/layers.cmake", tree.File("cmake/layers.cmake"));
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
  CopyLayerList();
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

TEST_F(LayerCheck, AnIncludeOfALowerLayerOutsideTheDependenciesIsNamed) {
  // The scene stands above the joints but is built from sections,
  // parameters and support only; support brings host with it.
  CopyLayerList();
  Put("host/hostthing.h", "#pragma once\n");
  Put("zarnextr/xmasque.h", "#pragma once\n");
  Put("stahl_ec3/hohlprofil/joint.h", "#pragma once\n");
  Put("stahl_ec3/hohlprofil/joint.cpp", "#include \"joint.h\"\n");
  Put("JOVDraw3d/JOVDraw3dThing.cpp",
      "#include \"host/hostthing.h\"\n#include \"zarnextr/xmasque.h\"\n");
  std::string out;
  EXPECT_EQ(Run(tree.path(), &out), 0);
  EXPECT_EQ(out, "");

  Put("JOVDraw3d/JOVDraw3dThing.cpp",
      "#include \"host/hostthing.h\"\n#include \"zarnextr/xmasque.h\"\n"
      "#include \"stahl_ec3/hohlprofil/joint.h\"\n");
  EXPECT_EQ(Run(tree.path(), &out), 1);
  EXPECT_EQ(out,
            "JOVDraw3d/JOVDraw3dThing.cpp:3: includes stahl_ec3/hohlprofil/joint.h of the layer "
            "joints that its own layer scene does not depend on\n");
}

TEST_F(LayerCheck, ALayerDependingOnNoLayerBelowItMakesTheListUnreadable) {
  struct Case {
    const char* list;
    const char* message;
  };
  const Case cases[] = {
      {"hp_layer(low DEPS high SOURCES ${CMAKE_SOURCE_DIR}/low/*.cpp)\n"
       "hp_layer(high DEPS low SOURCES ${CMAKE_SOURCE_DIR}/high/*.cpp)\n",
       "the layer low depends on high, which is no layer below it"},
      {"hp_layer(low SOURCES ${CMAKE_SOURCE_DIR}/low/*.cpp)\n"
       "hp_layer(high DEPS high low SOURCES ${CMAKE_SOURCE_DIR}/high/*.cpp)\n",
       "the layer high depends on high, which is no layer below it"},
      {"hp_layer(low SOURCES ${CMAKE_SOURCE_DIR}/low/*.cpp)\n"
       "hp_layer(high DEPS lwo SOURCES ${CMAKE_SOURCE_DIR}/high/*.cpp)\n",
       "the layer high depends on lwo, which is no layer below it"},
  };
  Put("low/low.cpp", "\n");
  Put("high/high.cpp", "\n");
  for (const Case& c : cases) {
    Put("cmake/layers.cmake", c.list);
    std::string out;
    EXPECT_EQ(Run(tree.path(), &out), 2) << c.list;
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
  }
}

TEST_F(LayerCheck, ATreeWithoutItsLayerListCannotBeChecked) {
  std::string out;
  EXPECT_EQ(Run(tree.path(), &out), 2);
  EXPECT_NE(out.find("layers.cmake"), std::string::npos);
}
