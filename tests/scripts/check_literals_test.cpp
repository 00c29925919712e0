// The check that every text literal beyond ASCII is converted to code page
// 850: the source tree keeps it, and a literal planted in a small tree
// without its _cp suffix is named by file and line, with the literal as
// the compiler joins it, macros of literals included.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "script_run.h"

namespace {

class LiteralCheck : public ::testing::Test {
 protected:
  int Run(const std::string& root, std::string* out) {
    return Run_Tree_Check("check-literals", root, scratch.File("out.txt"), out);
  }
  // A file of a small tree of its own, with the symbol macros every case
  // may use: one letter beyond ASCII, an alias of it, and a macro whose
  // literal carries the suffix.
  std::string Tree_With(const std::string& path, const std::string& text) {
    trees.emplace_back(std::make_unique<TempDir>());
    const TempDir& tree = *trees.back();
    std::filesystem::create_directories(tree.File("m"));
    Write_File_Bytes(tree.File("m/sym.h"),
                     "#pragma once\n"
                     "#define SYM_BETA \"╗\"  // 0xBB beta\n"
                     "#define SYM_ARROW SYM_BETA\n"
                     "#define SYM_GAMMA(i) \"└╬\\\\\" i \"╬r\"_cp\n"
                     "#define SYM_PLAIN \"x\"\n");
    std::filesystem::create_directories(std::filesystem::path(tree.File(path)).parent_path());
    Write_File_Bytes(tree.File(path), text);
    return tree.path();
  }
  TempDir scratch;
  std::vector<std::unique_ptr<TempDir>> trees;
};

}  // namespace

TEST_F(LiteralCheck, TheSourceTreeConvertsEveryLiteralBeyondAscii) {
  std::string out;
  EXPECT_EQ(Run(HP_SOURCE_DIR, &out), 0);
  EXPECT_EQ(out, "");
}

TEST_F(LiteralCheck, ALiteralBeyondAsciiWithoutTheSuffixIsNamed) {
  struct Case {
    const char* what;
    const char* path;
    const char* text;
    const char* named;  // the output; empty when the file passes
  };
  const Case cases[] = {
      {"converted", "m/a.cpp", "#include \"sym.h\"\nconst char* t = \"Prüfung\"_cp;\n", ""},
      {"not converted", "m/a.cpp", "#include \"sym.h\"\nconst char* t = \"Prüfung\";\n",
       "m/a.cpp:2: \"Prüfung\"\n"},
      {"ASCII needs nothing", "m/a.cpp", "const char* t = \"Pruefung\" SYM_PLAIN;\n", ""},
      {"in comments", "m/a.cpp", "// Prüfung\n/* Größe\n   ß */ int x;\n", ""},
      {"joined with a symbol, converted", "m/a.cpp",
       "const char* t = \"Beiwert \" SYM_BETA\n    \" = %.3lf\"_cp;\n", ""},
      {"joined with a symbol, not converted", "m/a.h",
       "int x;\nvoid f() {\n  g(\"Beiwert \" SYM_BETA\n    \" = %.3lf\");\n}\n",
       "m/a.h:3: \"Beiwert \" SYM_BETA \" = %.3lf\"\n"},
      {"an alias of a symbol alone", "m/a.cpp", "void f() { g(\"  \" SYM_ARROW \"  \"); }\n",
       "m/a.cpp:1: \"  \" SYM_ARROW \"  \"\n"},
      {"a macro that converts", "m/a.cpp", "const char* t = \"Sicherheit \" SYM_GAMMA(\"M5\");\n", ""},
      {"a macro of the symbols, used converted", "m/a.cpp",
       "#define LINE SYM_BETA \" = %.3lf\"\nconst char* t = \"Beiwert \" LINE \"\\n\"_cp;\n", ""},
      {"in the body of another macro", "m/a.cpp", "#define SAY(f) g(f, \"Größe\")\n",
       "m/a.cpp:1: \"Größe\"\n"},
      {"a character", "m/a.cpp", "char c = 'ä';\nchar d = '\\x84';\nint n = 1'000;\n",
       "m/a.cpp:1: 'ä'\n"},
      {"a raw literal", "m/a.cpp", "const char* t = R\"(Maß)\";\nconst char* u = R\"x(Maß)x\"_cp;\n",
       "m/a.cpp:1: R\"(Maß)\"\n"},
      {"a test compares with UTF-8", "tests/m/a_test.cpp", "const char* t = \"Prüfung\";\n", ""},
      {"cairo draws the bitmaps in UTF-8", "tools/bitmaps_annex.cpp", "const char* t = \"ψ_0\";\n", ""},
      {"not UTF-8", "m/a.cpp", "const char* t = \"Pr\x81" "fung\";\n", "m/a.cpp:1: not UTF-8\n"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(Run(Tree_With(c.path, c.text), &out), *c.named ? 1 : 0) << c.what;
    EXPECT_EQ(out, c.named) << c.what;
  }
}
