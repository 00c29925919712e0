// Pictures in the viewer: a header that declares too many pixels is refused
// before anything is decoded, a picture referenced again and again is
// decoded once, and a large one is kept reduced yet printed at its size.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <string>

#include "host/oliview_read.h"
#include "host/oliview_render.h"
#include "host/oliview_table.h"
#include "oliview/oliview_testutil.h"
#include "testutil.h"

namespace {

void Put32(std::string& s, uint32_t v, bool big_endian) {
  for (int i = 0; i < 4; ++i) {
    const int shift = big_endian ? 24 - 8 * i : 8 * i;
    s += static_cast<char>((v >> shift) & 0xFF);
  }
}

// A PNG that is only its signature and the start of IHDR: enough to
// declare a size, nothing to decode.
std::string Png_Header(uint32_t width, uint32_t height) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  Put32(png, 13, true);
  png += "IHDR";
  Put32(png, width, true);
  Put32(png, height, true);
  png += std::string("\x08\x02\x00\x00\x00", 5);
  Put32(png, 0, true);  // the check sum is never looked at
  return png;
}

// A BMP file header and information header of a 24-bit picture, no pixels.
std::string Bmp_Header(int32_t width, int32_t height) {
  std::string bmp = "BM";
  for (uint32_t v : {54u, 0u, 54u, 40u, static_cast<uint32_t>(width), static_cast<uint32_t>(height)})
    Put32(bmp, v, false);
  bmp += std::string("\x01\x00\x18\x00", 4);
  for (int i = 0; i < 6; ++i) Put32(bmp, 0, false);
  return bmp;
}

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) hex += std::string{digits[c >> 4], digits[c & 0xF]};
  return hex;
}

// A figure of 17 x 12 cm holding the picture records.
std::string Figure(const std::string& records) {
  return "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 17 0 12\n" + records + " -1\n";
}

std::string Named(const std::string& name, int times) {
  std::string records;
  for (int i = 0; i < times; ++i) records += "75 0 0.5 11 \xAE" + name + "\xAF\n";
  return records;
}

std::string Embedded(const std::string& bytes, int times) {
  std::string records;
  for (int i = 0; i < times; ++i) records += "75 4096 0.5 11 \xAE.png\xAF\n{" + Hex(bytes) + "}\n";
  return records;
}

class ViewerPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    Warnings().clear();
    OLIView_Set_Warning_Sink(Collect_Warning);
  }
  void TearDown() override { OLIView_Set_Warning_Sink(nullptr); }
  // The print list written beside the pictures and read.
  void Read(const std::string& text) {
    Write_File_Bytes(dir.File("liste.OLI"), text);
    ASSERT_EQ(OLIView_Read_File(dir.File("liste.OLI").c_str(), &doc), 1);
  }
  TempDir dir;
  OLIViewDoc doc;
  OLIViewResult result;
};

}  // namespace

TEST_F(ViewerPictures, AHeaderDeclaringTooManyPixelsIsRefusedBeforeDecoding) {
  // 5000 x 5000 = 25 000 000 pixels, more than 16 777 216.
  Write_File_Bytes(dir.File("gross.png"), Png_Header(5000, 5000));
  Read(Figure(Named("gross.png", 20) + Embedded(Bmp_Header(5000, -5000), 20)));
  OLIView_Lay_Out(&doc, &result);
  EXPECT_EQ(doc.pictures_decoded, 0);
  // Each reference is named at the line its record begins: the first at
  // line 6, the last embedded one at 6 + 20 + 19 x 2 = 64.
  ASSERT_EQ(Warnings().size(), 40u);
  const std::string path = dir.File("liste.OLI");
  EXPECT_EQ(Warnings()[0], "oliview: " + path + ":6: picture gross.png declares 5000 x 5000 pixels, "
                           "more than 16777216 are not drawn (a crossed box stands for it)");
  EXPECT_EQ(Warnings()[39], "oliview: " + path + ":64: picture .png declares 5000 x 5000 pixels, "
                            "more than 16777216 are not drawn (a crossed box stands for it)");
}

TEST_F(ViewerPictures, APictureReferencedAgainAndAgainIsDecodedOnce) {
  Green_Png(dir.File("gruen.png"), 4, 4);
  const std::string bytes = Read_File_Bytes(dir.File("gruen.png"));
  Read(Figure(Named("gruen.png", 30) + Embedded(bytes, 30)));
  ASSERT_EQ(OLIView_Write_PDF(&doc, dir.File("liste.pdf").c_str(), &result), 1);
  EXPECT_EQ(Warnings().size(), 0u);
  EXPECT_EQ(doc.pictures_decoded, 2);  // the named file and the embedded bytes, both passes
  EXPECT_EQ(doc.picture_pixels_kept, 2 * 16);
}

// A pipe named by a print list's picture held the viewer at its open.  A
// picture file is read only as a regular file: neither a pipe nor a link
// to /dev/zero is decoded, and the pages are laid out.
TEST_F(ViewerPictures, APictureThatIsAPipeOrADeviceIsNotRead) {
  for (const SpecialFile& special : {kNamedPipe, kDeviceLink}) {
    SCOPED_TRACE(special.what);
    std::filesystem::remove(dir.File("bild.png"));
    special.make(dir.File("bild.png"));
    Read(Figure(Named("bild.png", 1)));
    EXPECT_TRUE(Ends_In_Child([&] {
      OLIView_Lay_Out(&doc, &result);
      return doc.pictures_decoded == 0 && result.pages == 1 ? 0 : 1;
    }));
  }
}

TEST_F(ViewerPictures, ALargePictureIsKeptReducedAndPrintedAtItsSize) {
  // 2100 x 2000 = 4 200 000 pixels, more than the 4 194 304 kept.  At 600
  // dpi it is 2100 / 600 x 2.54 = 8.89 cm wide and 2000 / 600 x 2.54 =
  // 8.467 cm high: at 50 dpi 175 x 166.7 pixels on the page.
  Green_Png(dir.File("gross.png"), 2100, 2000);
  Read(Figure("75 16 0.5 11 600 \xAEgross.png\xAF\n"));
  const std::string pages = dir.File("seiten");
  ASSERT_EQ(OLIView_Write_PNG(&doc, pages.c_str(), 50, &result), 1);
  EXPECT_EQ(doc.pictures_decoded, 1);
  EXPECT_GT(doc.picture_pixels_kept, 0);
  EXPECT_LE(doc.picture_pixels_kept, OLIV_MAX_KEPT_PICTURE_PIXELS);
  Png page(pages + "/page-001.png");
  ASSERT_TRUE(page.ok());
  int left = page.width(), right = -1, top = page.height(), bottom = -1;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (page.Near(x, y, 0, 160, 0, 12)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  EXPECT_NEAR(right - left + 1, 175, 2);
  EXPECT_NEAR(bottom - top + 1, 167, 2);
}
