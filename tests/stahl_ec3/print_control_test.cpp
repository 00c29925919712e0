// Print control record: the defaults of this application, the copy with its
// remark, the file block on exact bytes in every version, the checks of
// the remark read from a file, and the remark block of the proof.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "annexenv.h"
#include "stahl_ec3/oliprops.h"
#include "testutil.h"

namespace {

class PrintControl : public AnnexEnvironment {
 protected:
  void TearDown() override {
    Init_Print_Control(&record);  // frees the remark: a leak would fail the run
    AnnexEnvironment::TearDown();
  }
  // The block the record writes.
  static std::string Block(const PrintControlRecord& r) {
    MemFile out;
    EXPECT_EQ(Write_Print_Control(out.get(), &r), 0);
    return out.Text();
  }
  // Reads the bytes into the record; the reader's result.
  int Read(const std::string& bytes) {
    FileWith in(bytes);
    return Read_Print_Control(in.get(), &record);
  }
  PrintControlRecord record{};
};

// The defaults of the hollow-section application (170) as a block:
// graphic 1, additional 0, partial factors 1, input 1, result mode 3
// ("tabellarisch"), scale 0, annex 0, rules 1, design values 1,
// intermediate 1, sketches 1, detailed combination 1 (the governing one),
// no numbering 0, photorealistic 1, tolerance 0; no remark.
const char kDefaults[] = " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 1 0.000000\n 0\n";

}  // namespace

TEST_F(PrintControl, DefaultsOfThisApplicationWriteTheirBlock) {
  ASSERT_EQ(CurOb_Application_Number(), 170);
  Init_Print_Control(&record);
  EXPECT_EQ(record.remark, nullptr);
  EXPECT_EQ(Block(record), kDefaults);
  // The defaults free a remark the record held (the leak check watches).
  Set_Print_Remark(&record, "alte Bemerkung");
  Init_Print_Control(&record);
  EXPECT_EQ(record.remark, nullptr);
}

TEST_F(PrintControl, RemarkIsWrittenWithTildesAndReadBackWithItsBlanks) {
  Init_Print_Control(&record);
  Set_Print_Remark(&record, "Hallo Welt");
  const std::string block = Block(record);
  EXPECT_EQ(block, std::string(kDefaults, sizeof kDefaults - 4) + " 10 Hallo~Welt\n");
  EXPECT_STREQ(record.remark, "Hallo Welt");  // the record's own text is untouched

  PrintControlRecord back{};
  FileWith in(block);
  EXPECT_EQ(Read_Print_Control(in.get(), &back), 0);
  EXPECT_STREQ(back.remark, "Hallo Welt");
  EXPECT_EQ(Block(back), block);
  Init_Print_Control(&back);
  // A tilde the user typed stays one in the record (the file cannot tell
  // it from a blank).
  Set_Print_Remark(&record, "a~b c");
  const std::string written = Block(record);
  EXPECT_EQ(written.substr(written.size() - 9), " 5 a~b~c\n");
  EXPECT_STREQ(record.remark, "a~b c");
}

TEST_F(PrintControl, EveryFieldGoesThroughTheBlockInItsPlace) {
  const PrintControlRecord r{0, 1, 0, 0, 1, 0, 0, 0, 0, 2, -4, 1, 0, 250.0, 2.5, nullptr};
  const std::string block = Block(r);
  // Order of the second line: graphic, additional, partial factors, input,
  // result mode, scale, annex, rules, design values, intermediate,
  // sketches, detailed combination, no numbering, photorealistic, tolerance.
  EXPECT_EQ(block, " 7\n 0 1 0 0 2 250.000000 1 0 0 0 0 -4 1 0 2.500000\n 0\n");
  Init_Print_Control(&record);
  EXPECT_EQ(Read(block), 0);
  EXPECT_EQ(Block(record), block);
}

TEST_F(PrintControl, OlderBlocksKeepWhatTheyLackAndNewerOnesAreRefused) {
  const struct {
    const char* what;
    std::string block;
    int result;
    int intermediate, photorealistic;
    double tolerance;
    const char* remark;  // null: none
  } cases[] = {
      // Before reading: intermediate 7, photorealistic 7, tolerance 7, remark "vorher".
      {"version 0", " 0\n 0 0 0 0 2 0.0 0 0 0\n", 0, 7, 7, 7, "vorher"},
      {"version 4", " 4\n 0 0 0 0 2 0.0 0 0 0 0 0 0 1\n", 0, 0, 7, 7, "vorher"},
      {"version 5", " 5\n 0 0 0 0 2 0.0 0 0 0 0 0 0 1\n 3 a~b\n", 0, 0, 7, 7, "a b"},
      {"version 6", " 6\n 0 0 0 0 2 0.0 0 0 0 0 0 0 1 0\n 0\n", 0, 0, 0, 7, nullptr},
      {"version 7", " 7\n 0 0 0 0 2 0.0 0 0 0 0 0 0 1 0 3.5\n 4 neu!\n", 0, 0, 0, 3.5, "neu!"},
      {"version 8", " 8\n 0 0 0 0 2 0.0 0 0 0 0 0 0 1 0 3.5\n 0\n", 1, 7, 7, 7, "vorher"},
      {"eight items", " 0\n 0 0 0 0 2 0.0 0 0\n", 1, 7, 7, 7, "vorher"},
      {"no tolerance", " 7\n 0 0 0 0 2 0.0 0 0 0 0 0 0 1 0\n", 1, 0, 0, 7, "vorher"},
      {"empty file", "", 1, 7, 7, 7, "vorher"},
  };
  for (const auto& c : cases) {
    Init_Print_Control(&record);
    record.intermediateResults = record.photorealistic = 7;
    record.tolerance = 7;
    Set_Print_Remark(&record, "vorher");
    Message_Lines.clear();
    EXPECT_EQ(Read(c.block), c.result) << c.what;
    EXPECT_EQ(record.intermediateResults, c.intermediate) << c.what;
    EXPECT_EQ(record.photorealistic, c.photorealistic) << c.what;
    EXPECT_EQ(record.tolerance, c.tolerance) << c.what;
    if (c.remark) {
      EXPECT_STREQ(record.remark, c.remark) << c.what;
    } else {
      EXPECT_EQ(record.remark, nullptr) << c.what;
    }
    if (c.result == 0) {
      EXPECT_EQ(record.resultMode, 2) << c.what;
    }
  }
  // The newer block was refused with the message that says so.
  ASSERT_EQ(Message_Lines.size(), 0u);  // the last case said nothing
  Init_Print_Control(&record);
  Read(" 8\n");
  ASSERT_EQ(Message_Lines.size(), 1u);
  EXPECT_EQ(Message_Lines[0],
            "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
            "Bitte aktualisieren Sie das Programm.");
  EXPECT_EQ(Read_Print_Control(nullptr, &record), 1);
  EXPECT_EQ(Write_Print_Control(nullptr, &record), 1);
}

TEST_F(PrintControl, RemarkLengthIsCheckedBeforeTheTextIsTaken) {
  const std::string head = " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 1 0.0\n";
  const size_t limit = 1048576;  // the long-text limit, 1 MiB
  const struct {
    const char* what;
    std::string rest;
    int result;
    size_t kept;  // length of the remark afterwards; 6 is "vorher"
  } cases[] = {
      {"negative length", " -1 x\n", 1, 6},
      {"cut short by the end of the file", " 5 abc", 1, 6},
      {"only the blank before the text", " 5 ", 1, 6},
      {"no length", "", 1, 6},
      {"length 0", " 0\n", 0, 0},
      {"exactly the limit", " 1048576 " + std::string(limit, 'a') + "\n", 0, limit},
      {"one above the limit", " 1048577 " + std::string(limit + 1, 'a') + "\n", 1, 6},
      {"two million", " 2000000 " + std::string(2000000, 'a') + "\n", 1, 6},
  };
  for (const auto& c : cases) {
    Init_Print_Control(&record);
    Set_Print_Remark(&record, "vorher");
    EXPECT_EQ(Read(head + c.rest), c.result) << c.what;
    EXPECT_EQ(record.remark ? std::strlen(record.remark) : 0, c.kept) << c.what;
  }
}

TEST_F(PrintControl, CopyDuplicatesTheRemarkAndAnEmptyOneCopiesAsNone) {
  PrintControlRecord source{};
  Init_Print_Control(&source);
  source.resultMode = PRINT_RESULTS_DETAILED;
  source.tolerance = 4;
  Set_Print_Remark(&source, "Statik Halle 3");
  Set_Print_Remark(&record, "wird ersetzt");
  Copy_Print_Control(&source, &record);
  EXPECT_EQ(Block(record), Block(source));
  ASSERT_NE(record.remark, nullptr);
  EXPECT_NE(record.remark, source.remark);  // a copy of its own
  EXPECT_STREQ(record.remark, "Statik Halle 3");

  Copy_Print_Control(&record, &record);  // onto itself: nothing changes
  EXPECT_STREQ(record.remark, "Statik Halle 3");

  source.remark[0] = '\0';  // an empty remark
  Copy_Print_Control(&source, &record);
  EXPECT_EQ(record.remark, nullptr);
  Init_Print_Control(&source);
}

TEST_F(PrintControl, RemarksBlockHeadsTheProofWithTheRemarkAsPlainText) {
  MemFile out;
  Print_Remarks_Block(out.get(), "Hallo %s Welt");
  Write_OLI_Text(out.get(), "Eingabe\n");
  End_OLI_Text(out.get());
  // The bold heading, the remark as a line of its own, and the 0.3 cm
  // before the next paragraph in the closing record of the remark's one.
  EXPECT_EQ(out.Text(),
            "\n#SHOWPARA\n0x0\n4\n-1\n \xCEHVorbemerkungen\n Hallo %s Welt\n"
            "#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n Eingabe\n#END_OF_TEXT\n0x0\n-1\n");
  for (const char* nothing : {static_cast<const char*>(nullptr), ""}) {
    MemFile none;
    Print_Remarks_Block(none.get(), nothing);
    End_OLI_Text(none.get());
    EXPECT_EQ(none.Text(), "");
  }
  Print_Remarks_Block(nullptr, "ohne Druckliste");
}

TEST_F(PrintControl, ToleranceStaysBetween0And10Percent) {
  const struct {
    double typed, kept;
  } cases[] = {{12, 10}, {-1, 0}, {10, 10}, {0, 0}, {3.5, 3.5}, {NAN, 0}};
  for (const auto& c : cases) {
    double value = c.typed;
    EXPECT_EQ(Clamp_Tolerance(&value), &value);
    EXPECT_EQ(value, c.kept) << c.typed;
  }
}
