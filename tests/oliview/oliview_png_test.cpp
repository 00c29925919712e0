// PNG pages: written quickly compressed (zlib's fastest level), as 8-bit
// RGB pictures whose pixels are the page as drawn, colours in their order.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/oliview_read.h"
#include "host/oliview_render.h"
#include "oliview/oliview_testutil.h"
#include "testutil.h"

namespace {

uint32_t Big_Endian(const std::string& bytes, std::size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// The data of the first chunk of the type, empty when there is none.
std::string Chunk(const std::string& png, const char* type) {
  std::size_t at = 8;  // after the signature
  while (at + 8 <= png.size()) {
    const uint32_t length = Big_Endian(png, at);
    if (png.compare(at + 4, 4, type) == 0) return png.substr(at + 8, length);
    at += 12 + static_cast<std::size_t>(length);
  }
  return std::string();
}

}  // namespace

TEST(ViewerPng, PagesAreQuicklyCompressedRgbPicturesOfThePageAsDrawn) {
  TempDir dir;
  // A line 0.2 cm wide in (200, 30, 10) at y = 1 of a window 3 cm high:
  // 2.0 + (3 - 1) = 4.0 cm below the top edge, from 2.5 + 1 = 3.5 to
  // 2.5 + 8 = 10.5 cm across.
  const std::string list =
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 3\n 50 200 30 10\n 6 0.2\n 1 1 1 8 1\n -1\n";
  OLIViewResult result;
  const std::string first = Write_PNG_Pages(list, dir.File("seiten"), &result);
  ASSERT_FALSE(first.empty());
  const std::string png = Read_File_Bytes(first);
  ASSERT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
  const std::string header = Chunk(png, "IHDR");
  ASSERT_EQ(header.size(), 13u);
  EXPECT_EQ(Big_Endian(header, 0), 2100u);  // 21 cm
  EXPECT_EQ(Big_Endian(header, 4), 2970u);  // 29.7 cm
  EXPECT_EQ(header[8], 8);                  // bits a sample
  EXPECT_EQ(header[9], 2);                  // RGB, no alpha
  const std::string data = Chunk(png, "IDAT");
  ASSERT_GE(data.size(), 2u);
  EXPECT_EQ(data[0] & 0x0F, 8);                                 // deflate
  EXPECT_EQ(static_cast<unsigned char>(data[1]) >> 6, 0) << "zlib level mark of a slower level";
  Png page(first);
  ASSERT_TRUE(page.ok());
  EXPECT_TRUE(page.Near(700, 400, 200, 30, 10, 0));
  EXPECT_TRUE(page.Near(700, 380, 255, 255, 255, 0));  // paper above the line
  EXPECT_TRUE(page.Near(300, 400, 255, 255, 255, 0));  // and left of it
}

// A colour command stays open into the next lines of its paragraph, so
// one text can stand in two colours: the same line, laid out once before
// the red command and once after it, is drawn black and then red.
TEST(ViewerPng, TheSameLineTakesTheColourItStartsIn) {
  TempDir dir;
  const std::string list =
      "#SHOWPARA\n0x0\n5\n-1\n"
      " Wort\n"
      " \xCE{C 1 230 0 0}rot\n"
      " Wort\n"
      "#END_OF_TEXT\n0x0\n-1\n";
  OLIViewResult result;
  const std::string first = Write_PNG_Pages(list, dir.File("seiten"), &result);
  ASSERT_FALSE(first.empty());
  Png page(first);
  ASSERT_TRUE(page.ok());
  std::vector<std::pair<int, int>> colours;  // dark and red pixels over each "Wort"
  for (const OLIViewTextItem& t : result.texts) {
    if (t.text != "Wort") continue;
    int dark = 0, red = 0;
    for (int y = static_cast<int>((t.y - 0.3) * 100); y <= static_cast<int>(t.y * 100); ++y)
      for (int x = static_cast<int>(t.x * 100); x <= static_cast<int>(t.x_end * 100); ++x) {
        dark += page.Near(x, y, 0, 0, 0, 60);
        red += page.Near(x, y, 230, 0, 0, 60);
      }
    colours.push_back({dark, red});
  }
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_GT(colours[0].first, 20);
  EXPECT_EQ(colours[0].second, 0);
  EXPECT_EQ(colours[1].first, 0);
  EXPECT_GT(colours[1].second, 20);
}

// The texts of the pages are kept unless the caller says it will not read
// them; the pages are the same either way.
TEST(ViewerPng, PagesWrittenWithoutTheirTextsAreTheSamePages) {
  TempDir dir;
  const std::string list = "#SHOWPARA\n0x0\n5\n-1\n Wort\n Satz mit Worten\n#END_OF_TEXT\n0x0\n-1\n";
  OLIViewDoc doc;
  ASSERT_EQ(OLIView_Read_Buffer(list.data(), list.size(), "liste.OLI", &doc), 1);
  OLIViewResult kept, dropped;
  dropped.keep_texts = false;
  ASSERT_EQ(OLIView_Write_PNG(&doc, dir.File("mit").c_str(), 50, &kept), 1);
  ASSERT_EQ(OLIView_Write_PNG(&doc, dir.File("ohne").c_str(), 50, &dropped), 1);
  EXPECT_EQ(kept.pages, 1);
  EXPECT_EQ(dropped.pages, 1);
  std::vector<std::string> words;
  for (const OLIViewTextItem& t : kept.texts) words.push_back(t.text);
  EXPECT_EQ(words, (std::vector<std::string>{"Wort", "Satz", "mit", "Worten", "Seite 1 von 1"}));
  EXPECT_TRUE(dropped.texts.empty());
  EXPECT_FALSE(dropped.keep_texts);
  EXPECT_EQ(Read_File_Bytes(dir.File("mit/page-001.png")), Read_File_Bytes(dir.File("ohne/page-001.png")));
}

// The pages were written with fopen: a link at a page's name was written
// through into its target, and a disk that filled up left the old page cut
// short.  Each page is written under a temporary name and put in place
// whole: the link is replaced and its target stays, and a page that does
// not fit leaves the old one as it was, with no temporary beside it.
TEST(ViewerPng, APageIsPutInPlaceWholeAndALinkAtItsNameIsReplaced) {
  TempDir dir;
  const std::string list = "#SHOWPARA\n0x0\n5\n-1\n Wort\n#END_OF_TEXT\n0x0\n-1\n";
  OLIViewDoc doc;
  ASSERT_EQ(OLIView_Read_Buffer(list.data(), list.size(), "liste.OLI", &doc), 1);
  const std::string folder = dir.File("seiten"), page = folder + "/page-001.png";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  Write_File_Bytes(dir.File("ziel.png"), "fremd");
  ASSERT_EQ(symlink(dir.File("ziel.png").c_str(), page.c_str()), 0);
  OLIViewResult result;
  ASSERT_EQ(OLIView_Write_PNG(&doc, folder.c_str(), 50, &result), 1);
  EXPECT_EQ(Read_File_Bytes(dir.File("ziel.png")), "fremd");
  EXPECT_EQ(Kind_At(page), std::filesystem::file_type::regular);
  const std::string old = Read_File_Bytes(page);
  ASSERT_EQ(old.substr(1, 3), "PNG");

  // Files may not grow past 100 bytes: the page fails, and the old one stays.
  int written = -1;
  {
    FileSizeLimit limit(100);
    written = OLIView_Write_PNG(&doc, folder.c_str(), 60, &result);
  }
  EXPECT_EQ(written, 0);
  EXPECT_EQ(Read_File_Bytes(page), old);
  EXPECT_EQ(Sorted_Names(folder), std::vector<std::string>{"page-001.png"});
}
