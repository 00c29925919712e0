// The reference page of the national annex file against the program: the
// section #EC3 it quotes is the one the program writes into the built-in
// German annex, line for line, and a copy of that file changed as the page
// tells (a name of its own in the header, γM5 as the fourth number of the
// line of "EC3-8 Parameter") is read with that γM5.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "nad/nad_active.h"
#include "testutil.h"

namespace {

// The lines of the first code block after the line that begins with head.
std::string Quoted_After(const std::string& page, const std::string& head) {
  const size_t at = page.find(head);
  if (at == std::string::npos) return "";
  const size_t open = page.find("```\n", at);
  const size_t close = page.find("```\n", open + 4);
  if (open == std::string::npos || close == std::string::npos) return "";
  return page.substr(open + 4, close - open - 4);
}

}  // namespace

TEST(AnnexFileReference, TheQuotedSteelSectionIsTheBuiltInGermanAnnexsAndTheRecipeGivesItsJointFactor) {
  const std::string page = Read_File_Bytes(HP_SOURCE_DIR "/docs/annex-file.md");
  const std::string quoted = Quoted_After(page, "As `Deutschland.NAD` holds it:");
  ASSERT_FALSE(quoted.empty());
  EXPECT_EQ(quoted.rfind("#EC3\n EC3-1 Parameter\n", 0), 0u) << quoted;
  const std::string file = Read_File_Bytes(HP_EXEC_DIR "/NAD/Deutschland.NAD");
  EXPECT_NE(file.find(quoted + "\n\n#EC5\n"), std::string::npos) << quoted;

  // The page's recipe: the file copied to NADS/1.NAD, its header "18
  // «Deutschland» 1" made "5 «Büro Nord» 1" and its γM5, the fourth number
  // of the line of "EC3-8 Parameter", made 1.10: read with that γM5, not
  // as γM6,ser.
  TempDir dram;
  ScopedEnv dram_env("DRAM", dram.path().c_str());
  ScopedEnv data_env("DATA", HP_EXEC_DIR);
  std::string annex = Read_File_Bytes(HP_EXEC_DIR "/NAD/Deutschland.NAD");
  const std::string header = " 18 \xAE" "Deutschland\xAF 1\n";
  const std::string joints = " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n";
  ASSERT_NE(annex.find(header), std::string::npos);
  ASSERT_NE(annex.find(joints), std::string::npos);
  annex.replace(annex.find(header), header.size(), " 5 \xAE" "B\x81ro Nord\xAF 1\n");
  annex.replace(annex.find(joints), joints.size(), " 4 1.250000 1.000000 1.10 1.000000 1.100000 1.100000\n");
  std::filesystem::create_directories(dram.File("NADS"));
  Write_File_Bytes(dram.File("NADS/1.NAD"), annex);
  Restart_Active_NAD();
  EXPECT_EQ(Activate_NAD_by_Name("B\x81ro Nord"), 0);
  EXPECT_STREQ(Get_Active_NAD_Name(), "B\x81ro Nord");
  EXPECT_EQ(Get_Active_NAD_Fault(), 0);
  EXPECT_STREQ(Get_Replaced_NAD_Name(), "");
  EXPECT_EQ(Get_NAD_EC3_Block()->ec3_8.gM5, 1.1);
  EXPECT_EQ(Get_NAD_EC3_Block()->ec3_8.gM6ser, 1.0);
  EXPECT_EQ(Get_NAD_Variant(), 1);
  Restart_Active_NAD();
}
