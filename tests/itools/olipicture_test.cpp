// Pictures in the print list: picture records with their options, embedded
// pictures as hex lines, the picture-information record, the probe through
// the picture-information tool on PNG and BMP files, and graphic headers.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/cp850.h"
#include "itools/olipicture.h"
#include "testutil.h"

namespace {

// Appends v most significant byte first, as PNG stores its lengths and IHDR fields; 0x00000104
// gives 00 00 01 04.
void Put32Be(std::string& s, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
}

// Least significant byte first, as BMP stores its 32-bit fields; 54 gives 36 00 00 00.
void Put32Le(std::string& s, uint32_t v) {
  for (int shift = 0; shift <= 24; shift += 8) s += static_cast<char>((v >> shift) & 0xFF);
}

// Two bytes, low byte first, for the BMP planes and bit-count fields.
void Put16Le(std::string& s, uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}

// A chunk without a checked CRC (the probe reads only the headers).
void Chunk(std::string& png, const char* type, const std::string& data) {
  // Each chunk is a 4-byte length, a 4-character type, the data and a 4-byte CRC written as zero,
  // so it adds 12 + data.size() bytes to the file.
  Put32Be(png, static_cast<uint32_t>(data.size()));
  png += type;
  png += data;
  Put32Be(png, 0);
}

// A PNG header: IHDR, pHYs when dots_per_metre > 0, a text chunk of
// text_bytes, IEND.
std::string Png(uint32_t width, uint32_t height, uint32_t dots_per_metre, size_t text_bytes = 0) {
  // The 8-byte PNG signature, with its length given explicitly.
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  Put32Be(ihdr, width);
  Put32Be(ihdr, height);
  // The remaining IHDR bytes are bit depth 8, colour type 2 (truecolour), and compression, filter
  // and interlace 0. That makes 13 data bytes and a 25-byte chunk.
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);
  Chunk(png, "IHDR", ihdr);
  if (dots_per_metre) {
    std::string phys;
    Put32Be(phys, dots_per_metre);
    Put32Be(phys, dots_per_metre);
    // Unit byte 1 makes the pHYs values dots per metre; the 9 data bytes give a 21-byte chunk.
    phys += '\x01';
    Chunk(png, "pHYs", phys);
  }
  // A filler chunk of text_bytes 'a' characters, used only to bring the file to an exact size.
  if (text_bytes) Chunk(png, "tEXt", std::string(text_bytes, 'a'));
  Chunk(png, "IEND", "");
  return png;
}

// A BMP file header and information header, no pixels needed.
std::string Bmp(int32_t width, int32_t height, uint32_t dots_per_metre) {
  // The 14-byte file header ("BM", size, reserved, pixel offset 54) is followed by a 40-byte
  // information header. That header holds signed width and height (a negative height means
  // top-down rows), 1 plane and 24 bits, for 54 bytes in all. Byte 14 is the first byte of the
  // information-header size.
  std::string bmp = "BM";
  Put32Le(bmp, 54);
  Put32Le(bmp, 0);
  Put32Le(bmp, 54);
  Put32Le(bmp, 40);
  Put32Le(bmp, static_cast<uint32_t>(width));
  Put32Le(bmp, static_cast<uint32_t>(height));
  Put16Le(bmp, 1);
  Put16Le(bmp, 24);
  Put32Le(bmp, 0);
  Put32Le(bmp, 0);
  Put32Le(bmp, dots_per_metre);
  Put32Le(bmp, dots_per_metre);
  Put32Le(bmp, 0);
  Put32Le(bmp, 0);
  return bmp;
}

// Lowercase hex, high nibble first, two digits per byte, in the form the embedded picture lines
// use.
std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 0xF];
  }
  return hex;
}

// dir holds the picture files. temp is set as TEMP so the tests can check that the probe leaves no
// files behind. EXEC points at the folder holding the picture-information tool for the fixture's
// lifetime.
class PictureRecords : public ::testing::Test {
 protected:
  // Writes in binary mode so the bytes land unchanged, and returns the full path for the call
  // under test.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir.File(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Counts only regular files in the temporary folder, the ones a probe could leave there.
  int Files_In_Temp() {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(temp.path())) n += e.is_regular_file();
    return n;
  }
  TempDir dir, temp;
  ScopedEnv exec{"EXEC", HP_EXEC_DIR};
  ScopedEnv temp_env{"TEMP", temp.path().c_str()};
  MemFile out;
};

TEST_F(PictureRecords, RecordWithDefaultsAndWithEveryOption) {
  // Without options the record carries only the two numbers and the framed name; the function
  // returns 0.
  EXPECT_EQ(Write_OLI_Picture_Ref(out.get(), 1.5, 2, "bilder/ansicht.png", nullptr), 0);
  OLIPictureRef all = OLI_Default_Picture_Ref;
  // 0x20 | 0x1 | 0x4 is 37, the flag value the record shows. The second number, 12.3456789, prints
  // with six significant digits as 12.3457.
  all.flags = 0x20 | 0x1 | 0x4;
  all.first[0] = 0.25;
  Write_OLI_Picture_Ref(out.get(), 0, 12.3456789, "p", &all);
  EXPECT_EQ(out.Text(),
            "75 0 1.5 2 «bilder/ansicht.png»\n"
            "75 37 0 12.3457 300 0.25 1 10 10 «p»\n"_cp);
  // A null file is refused with -1.
  EXPECT_EQ(Write_OLI_Picture_Ref(nullptr, 0, 0, "p", nullptr), -1);
}

TEST_F(PictureRecords, EmbeddedPictureOf130BytesWithItsInformationRecord) {
  // 8 signature + 25 IHDR + 21 pHYs + 64 text chunk + 12 IEND = 130 bytes;
  // 4 x 2 pixels at 3780 dots per metre = 96 dpi (3780 x 0.0254 = 96.01):
  // 4 x 2.54 / 96 = 0.1058 cm, 2 x 2.54 / 96 = 0.0529 cm.
  const std::string png = Png(4, 2, 3780, 52);
  ASSERT_EQ(png.size(), 130u);
  const std::string path = Write("ansicht.png", png);
  OLI_GRAPHIC_Picture_Info info;
  ASSERT_EQ(Probe_Picture_Info(path.c_str(), &info), 1);
  EXPECT_EQ(Write_OLI_Picture_Info(out.get(), &info), 1);
  OLIPictureRef ref = OLI_Default_Picture_Ref;
  // 0x1020 is 4128. Its 0x1000 part embeds the file, so the record names only the extension. The
  // resolution taken from the probe (96) is written as the record's extra value.
  ref.flags = 0x1020;
  ref.integer = info.resolution;
  EXPECT_EQ(Write_OLI_Picture_Ref(out.get(), 0, 0, path.c_str(), &ref), 0);
  // The hex runs 64 bytes per line between braces; 130 = 64 + 64 + 2, so the last short line
  // closes with the brace on the same line.
  EXPECT_EQ(out.Text(), "OLI_GRAPHIC_Picture_Info\n«ansicht.png»\n4 2\n96\n0.1058 0.0529\n"
                        "75 4128 0 0 96 «.png»\n{"_cp +
                            Hex(png.substr(0, 64)) + "\n" + Hex(png.substr(64, 64)) + "\n" +
                            Hex(png.substr(128)) + "}\n");
}

TEST_F(PictureRecords, EmbeddedPictureOfWholeLinesEndsWithALoneBrace) {
  // 128 bytes fill exactly two hex lines, so the closing brace stands on a line of its own.
  const std::string bytes(128, '\x5a');
  const std::string path = Write("b.bmp", bytes);
  OLIPictureRef ref = OLI_Default_Picture_Ref;
  ref.flags = 0x1000;
  EXPECT_EQ(Write_OLI_Picture_Ref(out.get(), 0, 0, path.c_str(), &ref), 0);
  EXPECT_EQ(out.Text(), "75 4096 0 0 «.bmp»\n{"_cp + Hex(bytes.substr(0, 64)) + "\n" +
                            Hex(bytes.substr(64)) + "\n}\n");
}

TEST_F(PictureRecords, PictureThatCannotBeReadLeavesTheRecordWithoutData) {
  OLIPictureRef ref = OLI_Default_Picture_Ref;
  ref.flags = 0x1000;
  // The record line is written before the file is read, so it stays in the output when the read
  // fails and -1 is returned.
  EXPECT_EQ(Write_OLI_Picture_Ref(out.get(), 0, 0, dir.File("fehlt.png").c_str(), &ref), -1);
  EXPECT_EQ(out.Text(), "75 4096 0 0 «.png»\n"_cp);
}

// A pipe under the picture's name held the proof at its open, in the
// probe and in the embedding alike; a link to /dev/zero was embedded
// without end.  The picture is read only as a regular file: neither is
// probed nor embedded.
TEST_F(PictureRecords, APictureThatIsAPipeOrADeviceIsNeitherProbedNorEmbedded) {
  for (const SpecialFile& special : {kNamedPipe, kDeviceLink}) {
    SCOPED_TRACE(special.what);
    const std::string path = dir.File("ansicht.png");
    // The file left by the previous pass is removed so that special.make can create its kind of
    // file under the same name.
    std::filesystem::remove(path);
    special.make(path);
    EXPECT_TRUE(Ends_In_Child([&] {
      OLI_GRAPHIC_Picture_Info info;
      OLIPictureRef ref = OLI_Default_Picture_Ref;
      ref.flags = 0x1000;
      MemFile record;
      // The lambda returns 0 only when the probe fails, the embedding fails, and the record holds
      // no data.
      const bool refused = Probe_Picture_Info(path.c_str(), &info) == 0 &&
                           Write_OLI_Picture_Ref(record.get(), 0, 0, path.c_str(), &ref) == -1 &&
                           record.Text() == "75 4096 0 0 «.png»\n"_cp;
      return refused ? 0 : 1;
    }));
  }
}

// The cases cover a PNG with pHYs, a PNG without it (falling back to 300 dpi), and a top-down BMP
// whose negative height is reported as positive.
TEST_F(PictureRecords, ProbeReportsSizeAndResolutionOfPngAndBmp) {
  struct Case {
    std::string name, bytes;
    int width, height, dpi;
    double width_cm, height_cm;
  } cases[] = {
      // 3780 dots per metre = 96 dpi: 200 x 2.54 / 96 = 5.2917, 100 -> 2.6458.
      {"ansicht.png", Png(200, 100, 3780), 200, 100, 96, 5.2917, 2.6458},
      // No resolution: 300 dpi, 600 x 2.54 / 300 = 5.08.
      {"ohne.png", Png(600, 300, 0), 600, 300, 300, 5.08, 2.54},
      // 2835 dots per metre = 72 dpi: 144 x 2.54 / 72 = 5.08; top-down rows.
      {"knoten.bmp", Bmp(144, -72, 2835), 144, 72, 72, 5.08, 2.54},
  };
  for (const Case& c : cases) {
    OLI_GRAPHIC_Picture_Info info;
    ASSERT_EQ(Probe_Picture_Info(Write(c.name, c.bytes).c_str(), &info), 1) << c.name;
    // info.name holds the file name without its folder, although the probe is given the full path.
    EXPECT_STREQ(info.name, c.name.c_str());
    EXPECT_EQ(info.pixels[0], c.width) << c.name;
    EXPECT_EQ(info.pixels[1], c.height) << c.name;
    EXPECT_EQ(info.resolution, c.dpi) << c.name;
    EXPECT_DOUBLE_EQ(info.size[0], c.width_cm) << c.name;
    EXPECT_DOUBLE_EQ(info.size[1], c.height_cm) << c.name;
  }
  // A successful probe leaves no files behind in TEMP.
  EXPECT_EQ(Files_In_Temp(), 0);  // the result files are gone
}

TEST_F(PictureRecords, ProbeFailuresKeepTheDefaults) {
  OLI_GRAPHIC_Picture_Info info;
  const std::string text = Write("notiz.txt", "kein Bild");
  EXPECT_EQ(Probe_Picture_Info(text.c_str(), &info), 0);
  EXPECT_STREQ(info.name, "???");
  EXPECT_EQ(info.resolution, 300);
  EXPECT_EQ(Probe_Picture_Info(nullptr, &info), 0);
  // Damaged headers: cut in the middle of IHDR, a chunk length beyond any
  // file, a BMP with an unknown information header.
  const std::string png = Png(8, 8, 0);
  // The damaged cases are 20 bytes (signature, IHDR length and type, and only 4 bytes of the
  // width); a first chunk claiming 0xFFFFFFF0 bytes; and a BMP whose information-header size byte
  // is changed from 40 to 7.
  std::string huge = png.substr(0, 8);
  Put32Be(huge, 0xFFFFFFF0u);
  huge += "IHDR";
  const std::string damaged[] = {png.substr(0, 20), huge, Bmp(4, 4, 0).replace(14, 1, "\x07")};
  for (const std::string& bytes : damaged) {
    EXPECT_EQ(Probe_Picture_Info(Write("kaputt", bytes).c_str(), &info), 0);
    EXPECT_EQ(info.resolution, 300);
  }
  {
    // With EXEC pointing at a missing folder the tool cannot run, so even a valid PNG yields 0 and
    // zero pixels.
    ScopedEnv nowhere("EXEC", dir.File("nirgends").c_str());
    EXPECT_EQ(Probe_Picture_Info(Write("a.png", Png(2, 2, 0)).c_str(), &info), 0);
    EXPECT_EQ(info.pixels[0], 0);
  }
  EXPECT_EQ(Files_In_Temp(), 0);
}

TEST_F(PictureRecords, ProbeRefusesSidesBeyondWhatAPictureMayHave) {
  // A PNG side is at most 2^31 - 1 pixels; a BMP height of -2^31 is no
  // top-down height of 2^31.
  const struct {
    std::string bytes;
    // A width of 0 marks a refused case, in which Probe_Picture_Info returns 0 and both pixel
    // counts stay at their default 0.
    int width, height;  // 0 0: refused, the defaults stay
  } cases[] = {
      {Png(0x80000000u, 1, 0), 0, 0},
      {Png(1, 0xFFFFFFFFu, 0), 0, 0},
      {Png(0, 1, 0), 0, 0},
      {Bmp(1, INT32_MIN, 0), 0, 0},
      {Bmp(INT32_MIN, 1, 0), 0, 0},
      {Png(0x7FFFFFFFu, 1, 0), 2147483647, 1},
      {Bmp(1, -INT32_MAX, 0), 1, 2147483647},
  };
  for (const auto& c : cases) {
    OLI_GRAPHIC_Picture_Info info;
    const int got = Probe_Picture_Info(Write("gross", c.bytes).c_str(), &info);
    EXPECT_EQ(got, c.width > 0 ? 1 : 0) << c.width;
    EXPECT_EQ(info.pixels[0], c.width);
    EXPECT_EQ(info.pixels[1], c.height);
    // Accepted or not, the sizes in cm never turn negative.
    EXPECT_GE(info.size[0], 0.0);
    EXPECT_GE(info.size[1], 0.0);
  }
}

TEST_F(PictureRecords, InformationRecordRefusesValuesOutOfTheirRange) {
  const struct {
    const char* values;  // the three lines after the name
    int result;
  } cases[] = {
      {"2147483647 1\n300\n1 1\n", 1},
      {"0 0\n300\n0 0\n", 1},           // the defaults read back
      {"2147483648 1\n300\n1 1\n", 0},  // would wrap to a negative width
      {"1 4294967297\n300\n1 1\n", 0},  // would wrap to 1
      {"99999999999999999999 1\n300\n1 1\n", 0},
      {"-1 1\n300\n1 1\n", 0},
      {"1 1\n0\n1 1\n", 0},
      {"1 1\n-300\n1 1\n", 0},
      {"1 1\n1000000\n1 1\n", 0},
      {"1 1\n300\n-1 1\n", 0},
      {"1 1\n300\n1 nan\n", 0},
      {"1 1\n300\n1 inf\n", 0},
  };
  for (const auto& c : cases) {
    // Each case puts its three value lines after the keyword and the framed name, so only the
    // numbers differ.
    FileWith in(std::string("OLI_GRAPHIC_Picture_Info\n«a»\n"_cp) + c.values);
    OLI_GRAPHIC_Picture_Info back;
    EXPECT_EQ(Read_OLI_Picture_Info(in.get(), &back), c.result) << c.values;
    // A refused record leaves the defaults in place rather than a partly read value.
    if (c.result == 0) {
      EXPECT_EQ(back.pixels[0], 0) << c.values;  // the defaults
      EXPECT_EQ(back.resolution, 300) << c.values;
    }
  }
}

TEST_F(PictureRecords, InformationRecordReadsBackAndRefusesOtherKeywords) {
  OLI_GRAPHIC_Picture_Info info = OLI_Default_Picture_Info;
  std::snprintf(info.name, sizeof info.name, "Knoten 3D");
  info.pixels[0] = 1024;
  info.pixels[1] = 768;
  info.resolution = 150;
  info.size[0] = 17.3397;
  info.size[1] = 13.0048;
  FileWith file("");
  // The record written by Write_OLI_Picture_Info must read back field by field after a rewind.
  ASSERT_EQ(Write_OLI_Picture_Info(file.get(), &info), 1);
  std::rewind(file.get());
  OLI_GRAPHIC_Picture_Info back;
  ASSERT_EQ(Read_OLI_Picture_Info(file.get(), &back), 1);
  EXPECT_STREQ(back.name, "Knoten 3D");
  EXPECT_EQ(back.pixels[1], 768);
  EXPECT_EQ(back.resolution, 150);
  EXPECT_DOUBLE_EQ(back.size[0], 17.3397);

  struct Case {
    const char* what;
    std::string text;
    int result;
    const char* name;
  } cases[] = {
      {"other keyword", "OLI_GRAPHIC_Picture_Size\n«a»\n1 2\n3\n4 5\n"_cp, 0, "???"},
      {"long keyword", std::string(200, 'O') + "\n«a»\n1 2\n3\n4 5\n"_cp, 0, "???"},
      {"unframed name", "OLI_GRAPHIC_Picture_Info\na\n1 2\n3\n4 5\n", 0, "???"},
      {"cut short", "OLI_GRAPHIC_Picture_Info\n«a»\n1 2\n3\n4\n"_cp, 0, "???"},
      {"long name", "OLI_GRAPHIC_Picture_Info «abcdefghijklmnopqrstuvwxyz»1 2 3 4 5"_cp, 1,
       "abcdefghijklmnopqrst"},
  };
  for (const Case& c : cases) {
    FileWith in(c.text);
    EXPECT_EQ(Read_OLI_Picture_Info(in.get(), &back), c.result) << c.what;
    EXPECT_STREQ(back.name, c.name) << c.what;
  }
}

TEST_F(PictureRecords, ToolPathInTheProgramFolder) {
  char path[PICTURE_TOOL_PATH_SIZE];
  // The tool path is the folder, a '/', and "imgprobe", written into the caller's buffer, which is
  // also returned.
  EXPECT_STREQ(Format_Picture_Tool_Path(path, "/opt/exec"), "/opt/exec/imgprobe");
  const std::string deep(PICTURE_TOOL_PATH_SIZE, 'd');
  // A folder as long as the whole buffer leaves no room for the name, and the function returns
  // nullptr.
  EXPECT_EQ(Format_Picture_Tool_Path(path, deep.c_str()), nullptr);
}

// A title writer prints its own record lines and returns 1 to report success.
int Write_Title(FILE* file, void* data) {
  std::fprintf(file, "1 0 0\n %s\n", static_cast<const char*>(data));
  return 1;
}

// A writer that returns 0 makes Write_OLI_Graphic_Header fail with -1, as the final call shows.
int Refuse(FILE*, void*) { return 0; }

TEST_F(PictureRecords, GraphicHeadersWrittenByHand) {
  // A null header writes the default window and returns 0.
  EXPECT_EQ(Write_OLI_Graphic_Header(out.get(), nullptr), 0);
  OLIGraphicHeader h = OLI_Default_Graphic_Header;
  // The second-window flag adds the "-999 65536 3" and "1.5 0 0 0" lines. The title writer's lines
  // take the place of the empty title.
  h.flags = OLI_HEADER_SECOND_WINDOW;
  h.mode = 3;
  h.title_writer = Write_Title;
  h.data = const_cast<char*>("Ansicht");
  h.second_window[0] = 1.5;
  EXPECT_EQ(Write_OLI_Graphic_Header(out.get(), &h), 0);
  EXPECT_EQ(Write_OLI_Graphic_Header_End(out.get()), 0);
  EXPECT_EQ(out.Text(),
            "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n"
            "\n\n#SHOWGRAFIC\n1 0 0\n Ansicht\n0 0 0\n-999 65536 3\n1.5 0 0 0\n0 10 0 5\n50\n"
            "0\n\n");
  h.footer_writer = Refuse;
  EXPECT_EQ(Write_OLI_Graphic_Header(out.get(), &h), -1);
}

}  // namespace
