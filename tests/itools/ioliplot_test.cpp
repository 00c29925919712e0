// Plot file writer: the header tables, the entities with their numbering,
// the selections and the close that reports a failed write.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "itools/ioliplot.h"
#include "testutil.h"

namespace {

// A plot file in memory; the plot writer owns and closes it.
class PlotFile : public ::testing::Test {
 protected:
  void SetUp() override { file_ = open_memstream(&buf_, &size_); }
  void TearDown() override {
    if (Is_Plot_File_Open()) Close_Plot_File();
    if (!closed_) std::fclose(file_);
    std::free(buf_);
  }
  FILE* Start(double x1, double y1, double x2, double y2, double scale) {
    Open_Plot_Drawing(file_, x1, y1, x2, y2, scale, 0.0, "Knoten %d", 7);
    closed_ = true;  // from here the writer closes it
    return file_;
  }
  std::string Text() {
    std::fflush(file_);
    return std::string(buf_, size_);
  }
  std::string Close() {
    EXPECT_EQ(Close_Plot_File(), 0);
    return std::string(buf_, size_);
  }
  // Everything after the start of the entities.
  std::string Entities() {
    const std::string text = Text();
    const std::string start = "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n";
    const size_t at = text.find(start);
    return at == std::string::npos ? "" : text.substr(at + start.size());
  }

  FILE* file_ = nullptr;
  char* buf_ = nullptr;
  size_t size_ = 0;
  bool closed_ = false;
};

std::string Pen_Lines(int colours) {
  static const char* widths[] = {"0.180000", "0.200000", "0.350000", "0.500000",
                                 "0.750000", "1.000000", "0.020000"};
  std::string lines;
  for (int c = 0; c <= colours; ++c)
    for (int w = 0; w < 7; ++w)
      lines += " " + std::to_string(7 * c + w) + "  " + widths[w] + " " + std::to_string(c) + "\n";
  return lines;
}

const char* kLayers =
    "-layers 5\n"
    " 0 «Folie 1» 1 1 «Schnitt»\n"
    " 1 «Folie 2» 1 1 «Bewehrung»\n"
    " 2 «Folie 3» 1 1 «Vermaßung»\n"
    " 3 «Folie 4» 1 1 «Schraffur»\n"
    " 4 «Folie 5» 1 1 «Texte»\n"
    "*EOT\n\n"_cp;

}  // namespace

TEST_F(PlotFile, ColourHeaderAndStartOfTheEntities) {
  // Window 2..22 x 1..11 at plot scale 0.5: 10 x 5 on paper, origin
  // (-2, -1) times 0.5, scale text 1:(100 / 0.5).
  Start(2, 1, 22, 11, 0.5);
  std::string fillings;
  for (int c = 0; c <= 5; ++c) {
    const std::string n = std::to_string(3 * c), hatch = std::to_string(7 * c + 6);
    fillings += " " + n + " -45.000000 1   0 1.000000 " + hatch + " 0\n";
    fillings += " " + std::to_string(3 * c + 1) + " 45.000000 2   0 1.000000 " + hatch +
                " 0    1 1.000000 " + hatch + " 1 \n";
    fillings += " " + std::to_string(3 * c + 2) + " 0.000000 1   0 0.010000 " +
                std::to_string(7 * c) + " 0\n";
  }
  const std::string expected =
      "zarn-Linorama (1.0)A\nKnoten 7\n10.000000 5.000000\n0\n\n*TABLES\n"
      "-colors 5\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n"
      "-pens 42\n" +
      Pen_Lines(5) +
      "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n" +
      "-fonts 12\n"_cp +
      " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1\n"
      " 1 « 0.18  kursiv  » 0 0 1.800000 0.700000 3.000000 15.000000 1\n"
      " 2 « 0.20  normal  » 0 0 2.000000 0.700000 3.000000 0.000000 1\n"
      " 3 « 0.20  kursiv  » 0 0 2.000000 0.700000 3.000000 15.000000 1\n"
      " 4 « 0.35  normal  » 0 1 3.500000 0.700000 3.000000 0.000000 1\n"
      " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1\n"
      " 6 « 0.50  normal  » 0 0 5.000000 0.700000 3.000000 0.000000 1\n"
      " 7 « 0.50  kursiv  » 0 0 5.000000 0.700000 3.000000 15.000000 1\n"
      " 8 « 0.70  normal  » 0 1 7.000000 0.700000 3.000000 0.000000 1\n"
      " 9 « 0.70  kursiv  » 0 1 7.000000 0.700000 3.000000 15.000000 1\n"
      " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
      " 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"_cp +
      "-fillings 18\n" + fillings + "-coordinates 1\n" +
      " 0 «1:200» 200 0 -1.000000 -0.500000 0 0.0 0.0 0 0.0 0.0\n"_cp + kLayers +
      "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n";
  EXPECT_EQ(Text(), expected);
}

TEST_F(PlotFile, GreyHeaderDiffersInColoursPensLineTypesFontsAndFillings) {
  Open_Plot_Drawing_Grey(file_, 0, 0, 4, 2, 1.0, 0.0, "%s", "grau");
  closed_ = true;
  const std::string text = Text();
  const std::string expected_start =
      "zarn-Linorama (1.0)A\ngrau\n4.000000 2.000000\n0\n\n*TABLES\n"
      "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
      " 5  230 230 230\n-pens 43\n" +
      Pen_Lines(5) + " 42  0.0001 5\n\n" +
      "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
      "4 1 0 0.1 20.0\n-fonts 12\n" +
      "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1\n"_cp;
  EXPECT_EQ(text.substr(0, expected_start.size()), expected_start);
  EXPECT_NE(text.find("  9 « 0.70  kursiv  » 0 1  7.000000 0.700000 3.000000 15.000000 1\n"
                      " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
                      " 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"
                      "-fillings 8\n"
                      " 0 00.0 1 0 0.20000 2 0\n 1 00.0 1 0 0.20000 9 0\n"
                      " 2 00.0 1 0 0.20000 16 0\n 3 00.0 1 0 0.20000 23 0\n"
                      " 4 00.0 1 0 0.20000 30 0\n 5 00.0 1 0 0.20000 37 0\n"
                      " 6 0.000000 1   0 1.000000 1 0\n"
                      " 7 0.000000 1   0 10000.000000 1 4\n"
                      "-coordinates 1\n 0 «1:100» 100 0 -0.000000 -0.000000"_cp),
            std::string::npos);
}

TEST_F(PlotFile, TurnedWindowGivesSizeAndOrigin) {
  // Window 0..4 x 0..2 turned by 90 degrees: x' = y, y' = -x, so x' runs
  // 0..2 and y' -4..0; size 2 x 4 at scale 1, origin (0, 4).
  Open_Plot_Drawing(file_, 0, 0, 4, 2, 1.0, M_PI / 2, "t");
  closed_ = true;
  const std::string text = Text();
  EXPECT_EQ(text.substr(0, 44), "zarn-Linorama (1.0)A\nt\n2.000000 4.000000\n0\n\n");
  EXPECT_NE(text.find(" 0 «1:100» 100 0 -0.000000 4.000000 "_cp), std::string::npos);
}

TEST_F(PlotFile, LinesNumberTheirEntitiesAndPoints) {
  Start(0, 0, 10, 10, 1.0);
  Write_Plot_Line(0, 0, 1, 2);
  Set_Plot_Pen(3);
  Set_Plot_Linetype(2);
  Write_Plot_Line(1, 2, 5, 5);
  EXPECT_EQ(Entities(),
            "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n"
            "-point @2 1.000000 2.000000\n"
            "-line @2 ( @3 1.000000 2.000000 ) #4 3 2 1 0.0\n"
            "-point @4 5.000000 5.000000\n");
  EXPECT_EQ(Close().substr(size_ - 6), "*EOI\n\n");
}

TEST_F(PlotFile, AreasFormClosedChainsOfEdges) {
  Start(0, 0, 10, 10, 1.0);
  Set_Plot_Filling(2);
  Set_Plot_Pen(1);
  const double x[] = {0, 4, 4, 0}, y[] = {0, 0, 3, 3};
  ASSERT_EQ(Begin_Plot_Area(0), 1);
  Write_Plot_Outline(4, x, y, PLOT_EDGE_POLYGON);
  ASSERT_EQ(Begin_Plot_Area(1), 1);
  Write_Plot_Outline(4, x, y, PLOT_EDGE_RECTANGLE);  // edges 5..8, points 5..8
  Write_Plot_Circle_Outline(2, 1.5, 0.5);            // edges 9, 10
  EXPECT_EQ(Entities(),
            "-area / 0 2\n"
            " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 1 0 1 0.0 )\n"
            " 0 ( @2 ( @2 4.000000 0.000000 ) #3 1 0 1 0.0 )\n"
            " 0 ( @3 ( @3 4.000000 3.000000 ) #4 1 0 1 0.0 )\n"
            " 0 ( @4 ( @4 0.000000 3.000000 ) #1 1 0 1 0.0 )\n"
            "-area / 1 2\n"
            " 4 0 ( @5 ( @5 0.000000 0.000000 ) #6 1 0 0 0.0 )\n"
            " 0 ( @6 ( @6 4.000000 0.000000 ) #7 1 0 0 0.0 )\n"
            " 0 ( @7 ( @7 4.000000 3.000000 ) #8 1 0 0 0.0 )\n"
            " 0 ( @8 ( @8 0.0000 3.0000 ) #5 1 0 0 0.0 )\n"
            " 2 0 ( @9 ( @9 2.000000 2.000000 ) #10 1 0 0 0.500000 )\n"
            " 0 ( @10 ( @10 2.000000 1.000000 ) #9 1 0 0 0.500000 )\n");
}

TEST_F(PlotFile, NoFillingNoArea) {
  Start(0, 0, 10, 10, 1.0);
  Set_Plot_Filling(-5);
  EXPECT_EQ(Get_Plot_Filling(), -1);
  EXPECT_EQ(Begin_Plot_Area(0), 0);
  EXPECT_EQ(Entities(), "");
}

TEST_F(PlotFile, TextsGroupsAndLayers) {
  Start(0, 0, 10, 10, 1.0);
  Set_Plot_Font(4);
  Write_Plot_Group_Open();
  Write_Plot_Text(1, 2, 5, 30.0, "AB");
  Write_Plot_Text_Upright(1, 2, 7, 0, "x");
  Write_Plot_Text_Upright(1, 2, 5, 90, "");
  Write_Plot_Group_Close();
  Set_Plot_Layer(7);
  EXPECT_EQ(Entities(),
            "-opengroup\n"
            "-text / 1 3 4 2 1 5 1.000000 2.000000 30.000000 1.2 0. 0.\n    «AB»\n"
            "-text / 1 2 4 2 1 7 1.000000 2.000000 0. 1.2 0. 0.\n    «x»\n"
            "-text / 1 1 4 2 1 5 1.000000 2.000000 90. 1.2 0. 0.\n    «»\n"
            "-closegroup\n"
            "-setlayer 4\n"_cp);
}

TEST(PlotSelections, ClampedToTheirTables) {
  const struct {
    void (*set)(int);
    int (*get)(void);
    int value, taken;
  } cases[] = {
      {Set_Plot_Pen, Get_Plot_Pen, 100, 41},       // 7 x 5 colours + 6
      {Set_Plot_Pen, Get_Plot_Pen, -3, 0},
      {Set_Plot_Filling, Get_Plot_Filling, 99, 17},  // 3 x 5 + 2
      {Set_Plot_Filling, Get_Plot_Filling, -5, -1},
      {Set_Plot_Linetype, Get_Plot_Linetype, 9, 3},
      {Set_Plot_Linetype, Get_Plot_Linetype, -1, 0},
      {Set_Plot_Font, Get_Plot_Font, 20, 11},
      {Set_Plot_Font, Get_Plot_Font, 6, 6},
  };
  for (const auto& c : cases) {
    c.set(c.value);
    EXPECT_EQ(c.get(), c.taken) << c.value;
  }
}

TEST(PlotSelections, AGroupKeepsThemAroundItsContent) {
  Set_Plot_Pen(2);
  Set_Plot_Filling(4);
  Save_Plot_Selections();
  Set_Plot_Pen(9);
  Set_Plot_Filling(-1);
  Restore_Plot_Selections();
  EXPECT_EQ(Get_Plot_Pen(), 2);
  EXPECT_EQ(Get_Plot_Filling(), 4);
}

TEST(PlotClose, NothingOpenNothingWritten) {
  Open_Plot_Drawing(nullptr, 0, 0, 1, 1, 0.25, 0.0, "x");
  EXPECT_EQ(Is_Plot_File_Open(), 0);
  EXPECT_EQ(Get_Plot_Scale(), 0.25);
  Write_Plot_Line(0, 0, 1, 1);  // skipped
  EXPECT_EQ(Close_Plot_File(), 0);
  EXPECT_EQ(Close_Plot_File(), 0);
}

TEST(PlotClose, AFullDiskIsReportedAsFailure) {
  for (int lines : {0, 500}) {  // failing in the close, and already while writing
    FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    Open_Plot_Drawing(full, 0, 0, 1, 1, 1.0, 0.0, "voll");
    for (int i = 0; i < lines; ++i) Write_Plot_Line(0, 0, i, i);
    EXPECT_EQ(Close_Plot_File(), EOF) << lines;
    EXPECT_EQ(Is_Plot_File_Open(), 0);
  }
}

// A plot file of Open_Plot_File takes the old one's place only whole; the
// reason of a failure is kept for the message that names it.
TEST(PlotClose, APlotFileIsPutInPlaceOnlyWhole) {
  TempDir dir;
  const std::string path = dir.File("B0012.SPF"), old = "die Zeichnung von gestern\n";
  Write_File_Bytes(path, old);
  int closed = 0;
  {
    FileSizeLimit limit(4096);
    FILE* file = Open_Plot_File(path.c_str());
    ASSERT_NE(file, nullptr);
    Open_Plot_Drawing(file, 0, 0, 1, 1, 1.0, 0.0, "voll");
    for (int i = 0; i < 500; ++i) Write_Plot_Line(0, 0, i, i);
    closed = Close_Plot_File();
  }
  EXPECT_EQ(closed, EOF);
  EXPECT_EQ(Get_Plot_File_Error(), EFBIG);
  EXPECT_EQ(Read_File_Bytes(path), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary

  FILE* file = Open_Plot_File(path.c_str());
  ASSERT_NE(file, nullptr);
  Open_Plot_Drawing(file, 0, 0, 1, 1, 1.0, 0.0, "ganz");
  EXPECT_EQ(Read_File_Bytes(path), old);
  EXPECT_EQ(Close_Plot_File(), 0);
  EXPECT_EQ(Get_Plot_File_Error(), 0);
  const std::string text = Read_File_Bytes(path);
  EXPECT_EQ(text.substr(0, 26), "zarn-Linorama (1.0)A\nganz\n");
  EXPECT_EQ(text.substr(text.size() - 6), "*EOI\n\n");

  EXPECT_EQ(Open_Plot_File(dir.File("fehlt/B0012.SPF").c_str()), nullptr);
  EXPECT_EQ(Get_Plot_File_Error(), ENOENT);
}

// A plot file held back is closed without being put in place, and so is a
// removal of it: the put does both, or neither and the old one stays.  A
// write that failed while it was held is said at the put.
TEST(PlotClose, AHeldPlotFileIsPutInPlaceOrRemovedOnlyByItsPut) {
  const struct {
    const char* what;
    bool removed, put, full;
    int closed;  // the put's result
    const char* after;  // the file at the end, null when none
  } cases[] = {
      {"written, put", false, true, false, 0, "zarn-Linorama (1.0)A\nheute\n"},
      {"written, not put", false, false, false, 0, "die Zeichnung von gestern\n"},
      {"removed, put", true, true, false, 0, nullptr},
      {"removed, not put", true, false, false, 0, "die Zeichnung von gestern\n"},
      {"a write failed, put", false, true, true, EOF, "die Zeichnung von gestern\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.File("B0012.SPF");
    Write_File_Bytes(path, "die Zeichnung von gestern\n");
    Hold_Plot_File();
    if (c.removed) {
      Remove_Plot_File(path.c_str());
    } else {
      std::unique_ptr<FileSizeLimit> limit;
      if (c.full) limit = std::make_unique<FileSizeLimit>(4096);  // the drawing is some 20 kB
      FILE* file = Open_Plot_File(path.c_str());
      ASSERT_NE(file, nullptr);
      Open_Plot_Drawing(file, 0, 0, 1, 1, 1.0, 0.0, "heute");
      for (int i = 0; i < 500; ++i) Write_Plot_Line(0, 0, i, i);
      EXPECT_EQ(Close_Plot_File(), 0);
    }
    EXPECT_EQ(Read_File_Bytes(path), "die Zeichnung von gestern\n");
    EXPECT_EQ(Put_Held_Plot_File(c.put), c.closed);
    if (c.full || (!c.put && !c.removed)) {
      EXPECT_EQ(Get_Plot_File_Error(), c.full ? EFBIG : ECANCELED);
    }
    EXPECT_EQ(std::filesystem::exists(path), c.after != nullptr);
    if (c.after) {
      EXPECT_EQ(Read_File_Bytes(path).substr(0, std::strlen(c.after)), c.after);
    }
    EXPECT_EQ(dir.Names(), c.after ? std::vector<std::string>{"B0012.SPF"} : std::vector<std::string>{});
  }
  // Without a hold both act at once.
  TempDir dir;
  Write_File_Bytes(dir.File("B0012.SPF"), "die Zeichnung von gestern\n");
  Remove_Plot_File(dir.File("B0012.SPF").c_str());
  EXPECT_FALSE(std::filesystem::exists(dir.File("B0012.SPF")));
  EXPECT_EQ(Put_Held_Plot_File(1), 0);
}
