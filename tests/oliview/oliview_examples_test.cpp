// Print lists of whole proofs render to the same pages as they did when
// their references were taken: the number of pages, the text poppler reads
// from each page and the outline.  This holds the viewer's drawing to what
// it showed before its texts and lines went to cairo in runs.
//
// The print lists in tests/fixtures/oliview/ are the module's batch proofs
// of the shipped examples, as scripts/demo wrote them when the references
// were taken (RHSK at position 200, KHPT at 100); they hold the viewer, not
// the proof, and stay as they were when an example changes (the RHS K
// example's chord forces have since been exchanged between its ends).
// The references beside them were made from those print lists, once, with
// the viewer as it was before:
//   oliview NAME_01.OLI -o NAME_01.pdf
//   pdftotext -layout NAME_01.pdf NAME_01.txt
//   pdftohtml -xml -i -q NAME_01.pdf outline   (NAME_01.outline: each
//       <item> of the outline as a line "depth title", depth 0 at the top)
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/oliview_read.h"
#include "host/oliview_render.h"
#include "oliview/oliview_testutil.h"
#include "testutil.h"

namespace {

struct ExampleCase {
  const char* name;
  int pages;  // the reference's pages
};

// The reference outline file: "depth title" lines.
std::vector<OutlineItem> Reference_Outline(const std::string& text) {
  std::vector<OutlineItem> items;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    const std::size_t blank = line.find(' ');
    if (blank != std::string::npos) items.push_back({std::atoi(line.c_str()), line.substr(blank + 1)});
    at = end + 1;
  }
  return items;
}

}  // namespace

TEST(ViewerExamples, WholeProofsRenderTheSamePagesTextAndOutlineAsTheirReference) {
  if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils missing";
  const ExampleCase cases[] = {{"RHSK_01", 4}, {"KHPT_01", 3}};
  for (const ExampleCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    Make_Program_Folder(dir);
    ScopedEnv exec("EXEC", dir.path().c_str());
    const std::string fixture = std::string(HP_FIXTURES_DIR "/oliview/") + c.name;
    OLIViewDoc doc;
    ASSERT_EQ(OLIView_Read_File((fixture + ".OLI").c_str(), &doc), 1);
    OLIViewResult result;
    const std::string pdf = dir.File("proof.pdf");
    ASSERT_EQ(OLIView_Write_PDF(&doc, pdf.c_str(), &result), 1);
    EXPECT_EQ(result.pages, c.pages);
    const std::vector<std::string> pages = Pdf_Pages(pdf, dir);
    const std::vector<std::string> reference = Pages(Read_File_Bytes(fixture + ".txt"));
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(c.pages));
    ASSERT_EQ(reference.size(), pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i], reference[i]) << "page " << i + 1;
    const std::vector<OutlineItem> outline = Pdf_Outline(pdf, dir);
    const std::vector<OutlineItem> expected = Reference_Outline(Read_File_Bytes(fixture + ".outline"));
    ASSERT_EQ(outline.size(), expected.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
      EXPECT_EQ(outline[i].depth, expected[i].depth) << "entry " << i;
      EXPECT_EQ(outline[i].title, expected[i].title) << "entry " << i;
    }
  }
}
